#include "window_state.h"

#include "conversions.h"
#include "ini_file.h"
#include "tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include <algorithm>

namespace {

const QString WinSizeSection = QStringLiteral("WINSIZE");
const QString SplitterSizeSection = QStringLiteral("SPLITTERSIZE");

QString UserFormSizeFile()
{
    const QString name = QFileInfo(ExeFile()).completeBaseName() + u".INI"_qs;
    QString base = GetShellFolder(CSIDL_APPDATA);
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString dir = base + u"FormSize/"_qs;
    QDir().mkpath(dir);
    const QString file = dir + name;
    // A file of the older place moves to the new one (unless one is there already).
    const QString old = UserProfileDir() + u"FormSize/"_qs + name;
    if (QFileInfo::exists(old) && !QFileInfo::exists(file))
        QFile::rename(old, file);
    return file;
}

QMdiSubWindow* SubWindowOf(QWidget* Form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(Form))
        return sub;
    return qobject_cast<QMdiSubWindow*>(Form->parentWidget());
}

// The comma-separated numbers of an entry, read with atoi (missing ones are 0).
QStringList Fields(const QString& Value, int Count)
{
    QStringList fields;
    int pos = 1;
    for (int i = 0; i < Count; ++i) {
        QString field;
        ParseStr(Value, pos, u","_qs, field);
        fields << field;
    }
    return fields;
}

QString SplitterKey(const QString& Prefix, const QSplitter* Splitter, int Handle)
{
    QString key = Prefix + u'.' + Splitter->objectName();
    if (Handle > 1)
        key += u'_' + QString::number(Handle);
    return key;
}

// Position of handle Index (1 ...) along the splitter's orientation.
int HandlePos(const QSplitter* Splitter, const QList<int>& Sizes, int Index)
{
    int pos = 0;
    for (int i = 0; i < Index; ++i)
        pos += Sizes.at(i);
    return pos + (Index - 1) * Splitter->handleWidth();
}

}  // namespace

std::unique_ptr<TIniFile> OpenInifile(bool InUserFolder)
{
    return std::make_unique<TIniFile>(InUserFolder ? UserFormSizeFile() : IniFileName(false));
}

void SaveFormStatus(QWidget* Form, bool InUserFolder)
{
    if (Form == nullptr || Form->windowTitle().isEmpty())
        return;
    QMdiSubWindow* sub = SubWindowOf(Form);
    QWidget* frame = sub != nullptr ? sub : Form;
    if (frame->isMinimized() || (frame->isMaximized() && sub != nullptr))
        return;
    const QString value = QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(frame->x())
                              .arg(frame->y())
                              .arg(frame->width())
                              .arg(frame->height())
                              .arg(frame->isMaximized() ? u"X"_qs : u"N"_qs);
    OpenInifile(InUserFolder)->WriteString(WinSizeSection, Form->windowTitle(), value);
}

void RestoreFormStatus(QWidget* Form, bool InUserFolder)
{
    if (Form == nullptr || Form->windowTitle().isEmpty())
        return;
    const QString value = OpenInifile(InUserFolder)->ReadString(WinSizeSection, Form->windowTitle(), QString());
    if (value.isEmpty())
        return;
    const QStringList f = Fields(value, 5);
    const int left = atoi(f.at(0));
    const int top = atoi(f.at(1));
    const int width = atoi(f.at(2));
    const int height = atoi(f.at(3));
    const QChar state = f.at(4).isEmpty() ? QChar(u' ') : f.at(4).at(0);
    QMdiSubWindow* sub = SubWindowOf(Form);
    QWidget* frame = sub != nullptr ? sub : Form;
    if (state == u'X') {
        if (sub == nullptr)
            frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
        return;
    }
    // Qt windows have no designed position to keep: the saved place always applies.
    if (sub != nullptr) {
        const QMdiArea* area = sub->mdiArea();
        const QSize client = area != nullptr ? area->viewport()->size() : QSize();
        frame->move(left < client.width() ? left : frame->x(), top < client.height() ? top : frame->y());
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize desktop = screen != nullptr ? screen->virtualGeometry().size() : QSize(left + 100, top + 100);
        frame->move(std::min(left, desktop.width() - 100), std::min(top, desktop.height() - 100));
    }
    // An entry without a usable size (cut or edited by hand) keeps the designed size.
    if (width > 0 && height > 0)
        frame->resize(width, height);
}

void SaveSplitterPos(QWidget* Form, bool InUserFolder, const QString& KeyPrefix)
{
    if (Form == nullptr)
        return;
    const QString prefix = KeyPrefix.isEmpty() ? Form->windowTitle() : KeyPrefix;
    const std::unique_ptr<TIniFile> ini = OpenInifile(InUserFolder);
    for (const QSplitter* s : Form->findChildren<QSplitter*>()) {
        if (s->objectName().isEmpty())
            continue;
        const QList<int> sizes = s->sizes();
        for (int i = 1; i < sizes.size(); ++i) {
            const int pos = HandlePos(s, sizes, i);
            const bool horizontal = s->orientation() == Qt::Horizontal;
            ini->WriteString(SplitterSizeSection, SplitterKey(prefix, s, i),
                             QStringLiteral("%1,%2").arg(horizontal ? pos : 0).arg(horizontal ? 0 : pos));
        }
    }
}

void LoadSplitterPos(QWidget* Form, bool InUserFolder, const QString& KeyPrefix)
{
    if (Form == nullptr)
        return;
    const QString prefix = KeyPrefix.isEmpty() ? Form->windowTitle() : KeyPrefix;
    const std::unique_ptr<TIniFile> ini = OpenInifile(InUserFolder);
    for (QSplitter* s : Form->findChildren<QSplitter*>()) {
        if (s->objectName().isEmpty())
            continue;
        QList<int> sizes = s->sizes();
        for (int i = 1; i < sizes.size(); ++i) {
            const QString value = ini->ReadString(SplitterSizeSection, SplitterKey(prefix, s, i), QString());
            if (value.isEmpty())
                continue;
            const QStringList f = Fields(value, 2);
            const int left = atoi(f.at(0));
            const int top = atoi(f.at(1));
            if (std::abs(left) >= Form->width() || std::abs(top) >= Form->height())
                continue;
            const int saved = s->orientation() == Qt::Horizontal ? left : top;
            const int delta = HandlePos(s, sizes, i) - saved;
            const int before = sizes.at(i - 1) - delta;
            const int after = sizes.at(i) + delta;
            if (delta == 0 || before <= 29 || after <= 29)
                continue;
            sizes[i - 1] = before;
            sizes[i] = after;
        }
        s->setSizes(sizes);
    }
}
