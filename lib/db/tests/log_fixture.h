#ifndef DB_TESTS_LOG_FIXTURE_H
#define DB_TESTS_LOG_FIXTURE_H

#include "error_log.h"
#include "sql_log.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// The logs of one test in a folder of their own: the error log, the SQL log and the SQL
// error log go below a log root in a temporary folder, and SQL.INI is read from there.
class TLogFolder {
public:
    TLogFolder()
    {
        qputenv("VREK_SETTINGS_FILE", FDir.filePath(QStringLiteral("settings.ini")).toLocal8Bit());
        {
            QSettings s(FDir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("LOGGING/ROOT"), FDir.filePath(QStringLiteral("logs")));
        }
        TAppLogController::CheckLogPath(QStringLiteral("TEST"));
        SetSQLIniFileName(SQLIni());
    }
    ~TLogFolder()
    {
        SetSQLLogClock(nullptr);
        SetSQLIniFileName(QString());
        qunsetenv("VREK_SETTINGS_FILE");
        TAppLogController::CheckLogPath();
    }
    TLogFolder(const TLogFolder&) = delete;
    TLogFolder& operator=(const TLogFolder&) = delete;

    QString SQLIni() const { return FDir.filePath(QStringLiteral("SQL.INI")); }
    // Writes SQL.INI and makes the SQL log read it at its next entry.
    void WriteSQLIni(const QByteArray& Text) const
    {
        QFile f(SQLIni());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(Text);
        f.close();
        SetSQLIniFileName(SQLIni());
    }

    static QByteArray Bytes(const QString& FileName)
    {
        QFile f(FileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString Text(const QString& FileName)
    {
        QByteArray b = Bytes(FileName);
        if (b.startsWith("\xEF\xBB\xBF"))
            b.remove(0, 3);
        return QString::fromUtf8(b);
    }
    QString ErrorLog() const { return Text(ErrorFileName(QStringLiteral(".ERR"), false)); }
    QString SQLLog() const { return Text(SQLLogFileName()); }
    QString SQLErrorLog() const { return Text(SQLErrorLogFileName()); }

private:
    QTemporaryDir FDir;
};

#endif
