#include "local_files.h"

#include "error_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool DeleteFile(const QString& FileName)
{
    if (FileName.isEmpty() || QFileInfo(FileName).isDir())
        return false;
    return QFile::remove(FileName);
}

void CreatePath(const QString& Path)
{
    const int slash = Path.lastIndexOf(u'/');
    if (slash < 0) {
        ToErrorLog(QStringLiteral("CreatePath: no folder in \"") + Path + u'"', LOG_EXCEPTIONS);
        return;
    }
    const QString folder = Path.left(slash + 1);
    if (!QDir().mkpath(folder))
        ToErrorLog(QStringLiteral("CreatePath: folder \"") + folder + QStringLiteral("\" could not be created"),
                   LOG_EXCEPTIONS);
}

QString MakeLocalEXETemp()
{
    const QString folder = ProgramDataDir() + QStringLiteral("TEMP/");
    CreatePath(folder + QStringLiteral("xx.xx"));
    return folder;
}

QString SafeFileName(const QString& Name)
{
    if (Name.isEmpty() || Name == u"." || Name == u"..")
        return QStringLiteral("_");
    QString result = Name;
    for (QChar& c : result) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    return result;
}
