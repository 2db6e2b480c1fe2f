#ifndef DB_SQL_LOG_H
#define DB_SQL_LOG_H

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <functional>

// Per-object switches of the SQL log: log this object's statements whatever SQL.INI says,
// or keep them out of the SQL log (never out of the SQL error log).
enum TSQLLogSetting { slsForceSQLLog = 0x1, slsProhibitSQLLog = 0x2 };
Q_DECLARE_FLAGS(TSQLLogSettings, TSQLLogSetting)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSQLLogSettings)

// The switches of section [PROTO] of SQL.INI.
struct TSQLLogSwitches {
    bool Input = false;        // INPUT: log every statement
    bool QueryOutput = false;  // QUERYOUTPUT: log every statement and every result
    int Slow = 2000;           // SLOW: milliseconds from which a statement counts as slow; 0: off
};

// The switches of the process. SQL.INI (beside the program, like the configuration
// files) is looked at at most once every 60 seconds and read again when its date is newer
// than at the last reading or the day has changed; without the file the defaults hold.
// Now gets the local time of the log's clock that the look went by, which is the time of
// the entry being written.
TSQLLogSwitches SQLLogSwitches(QDateTime* Now = nullptr);
// The SQL log and the SQL error log: "SQL.LOG" and "SQL.ERR" named like the error log
// (with a log root below it, with the date part), as formed at the last reading.
QString SQLLogFileName();
QString SQLErrorLogFileName();

// Appends lines to a log file under the process's log lock, UTF-8 when Unicode is set,
// else in the ANSI code page (Windows-1252). When the file can be neither opened nor
// created, FailureText + the file name goes to the error log and the lines are dropped.
void AppendSQLLog(const QString& FileName, const QStringList& Lines, bool Unicode, const QString& FailureText);

// "2024.03.05/07:08:09(045ms)"
QString SQLLogTimeStamp(const QDateTime& Time);
// Elapsed time as minutes.seconds.milliseconds: "00.02.500".
QString SQLLogDuration(qint64 MSecs);

// Seams for tests and tools: SQL.INI at another place (empty: the usual place) and the
// clock of the log (nullptr: the system clock). Both make the next look read SQL.INI.
void SetSQLIniFileName(const QString& FileName);
void SetSQLLogClock(std::function<QDateTime()> Clock);

#endif
