#include "sql_log.h"

#include "error_log.h"
#include "ini_file.h"
#include "text_file.h"

#include <QFileInfo>

#include <mutex>
#include <shared_mutex>

namespace {

struct TSQLLogState {
    std::shared_mutex SettingsLock;  // the switches, the file names and the settings check
    TSQLLogSwitches Switches;
    QString LogFile;
    QString ErrorFile;
    QDateTime LastCheck;  // invalid: never looked
    QDateTime IniDate;    // file date at the last reading
    QString IniFileName;  // empty: the usual place
    std::function<QDateTime()> Clock;
    std::mutex FileLock;  // the log files
};

TSQLLogState& State()
{
    static TSQLLogState state;
    return state;
}

QDateTime Now(const TSQLLogState& s)
{
    return s.Clock ? s.Clock() : QDateTime::currentDateTime();
}

void ReadSettings(TSQLLogState& s, const QDateTime& Now)
{
    const bool dayChanged = !s.LastCheck.isValid() || s.LastCheck.date() != Now.date();
    const QString ini =
        s.IniFileName.isEmpty() ? TAppLogController::GetConfFileName(QStringLiteral("SQL.INI"), CHECK_USEREMOTESESSIONDIR)
                                : s.IniFileName;
    const QFileInfo info(ini);
    // A missing file counts as dated at the first look, so the defaults apply.
    const QDateTime fileDate = info.exists() ? info.lastModified() : (s.IniDate.isValid() ? s.IniDate : Now);
    if (s.IniDate.isValid() && !(fileDate > s.IniDate) && !dayChanged) {
        s.LastCheck = Now;
        return;
    }
    TSQLLogSwitches sw;
    if (info.exists()) {
        const TIniFile file(ini, false);
        sw.Input = file.ReadBool(QStringLiteral("PROTO"), QStringLiteral("INPUT"), false);
        sw.QueryOutput = file.ReadBool(QStringLiteral("PROTO"), QStringLiteral("QUERYOUTPUT"), false);
        sw.Slow = file.ReadInteger(QStringLiteral("PROTO"), QStringLiteral("SLOW"), 2000);
    }
    s.Switches = sw;
    s.LogFile = TAppLogController::GetLogFileName(QStringLiteral("SQL"), QStringLiteral(".LOG"), CHECK_USEREMOTESESSIONDIR,
                                                  ADD_DATEPART, QString(), QString());
    s.ErrorFile = TAppLogController::GetLogFileName(QStringLiteral("SQL"), QStringLiteral(".ERR"), CHECK_USEREMOTESESSIONDIR,
                                                    ADD_DATEPART, QString(), QString());
    s.IniDate = fileDate;
    s.LastCheck = Now;
}

// Looks at SQL.INI when 60 seconds have passed or the day has changed; gives the time
// of the clock it went by.
QDateTime CheckSettings(TSQLLogState& s)
{
    QDateTime now;
    {
        const std::shared_lock<std::shared_mutex> lock(s.SettingsLock);
        now = Now(s);
        if (s.LastCheck.isValid() && s.LastCheck.date() == now.date() && s.LastCheck.msecsTo(now) < 60000
            && s.LastCheck <= now)
            return now;
    }
    const std::unique_lock<std::shared_mutex> lock(s.SettingsLock);
    ReadSettings(s, now);
    return now;
}

QString Padded(qint64 Value, int Width)
{
    return QStringLiteral("%1").arg(Value, Width, 10, QChar(u'0'));
}

}  // namespace

TSQLLogSwitches SQLLogSwitches(QDateTime* Now)
{
    TSQLLogState& s = State();
    const QDateTime now = CheckSettings(s);
    if (Now)
        *Now = now;
    const std::shared_lock<std::shared_mutex> lock(s.SettingsLock);
    return s.Switches;
}

QString SQLLogFileName()
{
    TSQLLogState& s = State();
    const std::shared_lock<std::shared_mutex> lock(s.SettingsLock);
    return s.LogFile;
}

QString SQLErrorLogFileName()
{
    TSQLLogState& s = State();
    const std::shared_lock<std::shared_mutex> lock(s.SettingsLock);
    return s.ErrorFile;
}

void AppendSQLLog(const QString& FileName, const QStringList& Lines, bool Unicode, const QString& FailureText)
{
    QString text;
    for (const QString& line : Lines)
        text += line + u'\n';
    const QByteArray bytes = Unicode ? text.toUtf8() : EncodeText(text, TTextEncoding::Windows1252);
    bool written;
    {
        const std::lock_guard<std::mutex> lock(State().FileLock);
        written = AppendToLogFile(FileName, bytes, Unicode);
    }
    if (!written)
        ToErrorLog(FailureText + FileName);
}

QString SQLLogTimeStamp(const QDateTime& Time)
{
    const QDate d = Time.date();
    const QTime t = Time.time();
    return Padded(d.year(), 4) + u'.' + Padded(d.month(), 2) + u'.' + Padded(d.day(), 2) + u'/' + Padded(t.hour(), 2) + u':'
        + Padded(t.minute(), 2) + u':' + Padded(t.second(), 2) + u'(' + Padded(t.msec(), 3) + QStringLiteral("ms)");
}

QString SQLLogDuration(qint64 MSecs)
{
    if (MSecs < 0)
        MSecs = 0;
    return Padded(MSecs / 60000, 2) + u'.' + Padded(MSecs / 1000 % 60, 2) + u'.' + Padded(MSecs % 1000, 3);
}

void SetSQLIniFileName(const QString& FileName)
{
    TSQLLogState& s = State();
    const std::unique_lock<std::shared_mutex> lock(s.SettingsLock);
    s.IniFileName = FileName;
    s.LastCheck = QDateTime();
    s.IniDate = QDateTime();
}

void SetSQLLogClock(std::function<QDateTime()> Clock)
{
    TSQLLogState& s = State();
    const std::unique_lock<std::shared_mutex> lock(s.SettingsLock);
    s.Clock = std::move(Clock);
    s.LastCheck = QDateTime();
    s.IniDate = QDateTime();
}
