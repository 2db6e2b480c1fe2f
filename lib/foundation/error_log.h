#ifndef FOUNDATION_ERROR_LOG_H
#define FOUNDATION_ERROR_LOG_H

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>

// Level bits of the error log. A line is written when all bits of its level are
// enabled; level 0 is always written.
enum TErrorLogLevel : int {
    LOG_EXCEPTIONS = 0,
    LOG_CACHE = 2,
    LOG_TIME = 4,
    LOG_LOGIN = 8,
    LOG_SAPCALL = 16,
    LOG_INFO = 64,
    LOG_BARCODE = 128,
    LOG_IPCOMM = 256,
    LOG_DBCONNECT = 512,
    LOG_VERBOSE = 1024,
    LOG_DEBUGALL = 2147483647,
};

enum TUseRemoteSessionLogDir { NO_REMOTESESSIONDIR, CHECK_USEREMOTESESSIONDIR };
enum TAddDatePartToLogFile { NO_DATEPART, ADD_DATEPART };

// Where the logs of this program go. Without a configured log root they lie in the
// program folder; with one (settings "LOGGING/ROOT", or section LOGGING of the program
// INI file) below root/environment/subfolder, one file per day.
class TAppLogController {
public:
    TAppLogController() = delete;

    // (Re)reads the location settings; _EnvironmentKey is the name of the database
    // connection (empty: LOGGING/DEFENVIRONMENT, default "Default"). Clears the cached
    // log file name.
    static void CheckLogPath(const QString& _EnvironmentKey = QString());
    // With a log root: root + "/" + _AppendInRootPath; without: program folder +
    // _AppendInExedir; always with a trailing "/".
    static QString GetLogPath(const QString& _AppendInExedir, const QString& _AppendInRootPath);
    // Full name of a log file: _Prefix with its extension replaced by the date part (with a
    // root and ADD_DATEPART) and _Extension; in a remote session without a root below
    // "Logs/<client>" of the program folder. The folder is created.
    static QString GetLogFileName(const QString& _Prefix, const QString& _Extension,
                                  TUseRemoteSessionLogDir _UseRemoteSessionDir, TAddDatePartToLogFile _DatePart,
                                  const QString& _AppendInExedir, const QString& _AppendInRootPath);
    // Program folder + _FileName, or the per-client copy under "Logs/<client>" when it exists
    // (remote session, no log root, CHECK_USEREMOTESESSIONDIR).
    static QString GetConfFileName(const QString& _FileName, TUseRemoteSessionLogDir _UseRemoteSessionDir);
};

// Writes one entry to the program's error log when Level is enabled. Never throws; an
// entry that cannot be written is dropped.
void ToErrorLog(const QString& Text, int Level = 0, bool Unused = false);
// The same without the level field; only the fallback file takes the extension ".ERX".
void ToExceptionLog(const QString& Text, int Level = 0);

// The enabled level bits (refreshed first, see ReadErrorLogSettings).
int DebugLevel();
// Whether all bits of Level are enabled: cheap enough for every scan. It takes the level
// of the last look at the settings and looks again at most once a second (steady time)
// or after the log's clock or settings file was replaced; DebugLevel looks on every call.
bool LogLevelEnabled(int Level);
// Rereads DEBUG/LEVEL and DEBUG/KEYS of the program INI file when 60 seconds have passed
// since the last look and the file changed since the last reading.
void ReadErrorLogSettings();
// "|" + name padded to 12 + "|" for the levels 2 ... 512; empty for every other value.
QString DebugLevelToStr(int Level);
// The current local time as SystemTimeToStr gives it.
QString TimeStamp();
// 2024.03.05/09:07:03-045
QString SystemTimeToStr(const QDateTime& Time);
// The file the next entry goes to: the cached log file name, or with Fallback the
// program's name with Extension in the user's application-data folder.
QString ErrorFileName(const QString& Extension, bool Fallback);
// Appends Bytes to a log file in one write under an exclusive advisory lock (other
// processes append to the same files); the file is created when missing, and a new file
// starts with the UTF-8 byte order mark when Utf8Bom is set. False when it cannot be written.
bool AppendToLogFile(const QString& FileName, const QByteArray& Bytes, bool Utf8Bom);
// Replaces the cached log file name for today.
void SetLogName(const QString& Name);

// Only with the VERBOSE bit: the stack of the calling thread as one entry at level 1024.
void ToErrorLogStackTrace();
// The stack of the calling thread as one entry at Level, headed by Format filled with Args
// ("%1" ... "%9") and the program version. OnlyLinesWithLineNumbers keeps the frames that
// carry a source position ("(Line").
void ToErrorLogStackTrace(const QString& Format, const QStringList& Args, bool OnlyLinesWithLineNumbers, int Level);
// Writes an exception with its class name, message and the stack where it was caught, at
// level 0. Never throws.
void ExceptionLogging(const std::exception& E);
// "Facility: Win32 Code: 5"
QString HResultToStr(std::uint32_t Code);

// Hides the values of secrets (keys naming a password, pwd, token or secret, in the forms
// key=value, key: value, key = 'value', "key": "value", and the password of a URL) behind
// "***". Every log writer of the system passes its texts through it.
QString MaskSecrets(const QString& Text);

// Program version texts; the numbers come from the build (major.minor.release.build).
QString GetVersionStr();           // 4.7/03 05.03.2024
QString GetVersionStrWithBuild();  // 4.07/03 05.03.2024 Build: 120
std::int32_t GetVersionNr();       // 40703
// key=value lines of the version data; true when there is any.
bool GetFileInfo(QStringList& Strings);

// Seams for tests and tools: the clock the log reads (nullptr: the system clock) and the
// program INI file it takes its settings from (empty: the program INI file).
void SetErrorLogClock(std::function<QDateTime()> Clock);
void SetErrorLogIniFileName(const QString& FileName);

#endif
