#include "error_log.h"

#include "date_formats.h"
#include "exceptions.h"
#include "ini_file.h"
#include "settings.h"
#include "tools.h"
#include "version_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <backtrace.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <typeinfo>

namespace {

// ---- program, folders and names ------------------------------------------------------

QString WithDelimiter(const QString& Path)
{
    if (Path.isEmpty() || Path.endsWith(u'/') || Path.endsWith(u'\\'))
        return Path;
    return Path + u'/';
}

// Name with its extension (what follows the last "." of the file-name part) replaced;
// folders in Name stay.
QString ChangeFileExt(const QString& Name, const QString& Extension)
{
    const qsizetype slash = std::max(Name.lastIndexOf(u'/'), Name.lastIndexOf(u'\\'));
    const qsizetype dot = Name.lastIndexOf(u'.');
    return (dot > slash ? Name.left(dot) : Name) + Extension;
}

QString ProgramFileName()
{
    return QFileInfo(ExeFile()).fileName();
}

// A name from outside (a client name, a connection name) as one folder name: path
// separators and characters Windows forbids become "_", and "." / ".." cannot climb.
QString SafeFolderName(const QString& Name)
{
    QString result = Name.trimmed();
    for (QChar& c : result) {
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    if (result.isEmpty() || result == u"."_qs || result == u".."_qs)
        result = QStringLiteral("_");
    return result;
}

// ---- process-wide state --------------------------------------------------------------

struct TLogSeams {
    std::mutex Lock;
    std::function<QDateTime()> Clock;
    QString IniFile;
};

TLogSeams& Seams()
{
    static TLogSeams seams;
    return seams;
}

QDateTime LogClock()
{
    std::function<QDateTime()> clock;
    {
        const std::lock_guard<std::mutex> lock(Seams().Lock);
        clock = Seams().Clock;
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

QString LogIniFile()
{
    {
        const std::lock_guard<std::mutex> lock(Seams().Lock);
        if (!Seams().IniFile.isEmpty())
            return Seams().IniFile;
    }
    return IniFileName(false);
}

struct TLocation {
    std::shared_mutex Lock;
    QString LogRoot;  // empty: no root
    QString DatePattern = QStringLiteral("YYYYMMDD");
};

TLocation& Location()
{
    static TLocation location;
    return location;
}

struct TLevels {
    std::shared_mutex Lock;
    int Bits = 0;
    bool Looked = false;
    qint64 LastLookMs = 0;
    bool Read = false;
    QDateTime IniStamp;
};

TLevels& Levels()
{
    static TLevels levels;
    return levels;
}

struct TWriter {
    std::mutex Lock;
    QString FileName;
    QDate FileDay;
    bool UseFallback = false;
};

TWriter& Writer()
{
    static TWriter writer;
    return writer;
}

// A log routine reached again on the same thread while it works (through the INI reader,
// say) must not recurse into itself.
thread_local bool t_insideLog = false;

class TInsideLog {
public:
    TInsideLog() : FOuter(t_insideLog) { t_insideLog = true; }
    ~TInsideLog() { t_insideLog = FOuter; }
    TInsideLog(const TInsideLog&) = delete;
    TInsideLog& operator=(const TInsideLog&) = delete;
    bool Reentered() const { return FOuter; }

private:
    bool FOuter;
};

std::once_flag g_started;
std::atomic<bool> g_locationChecked{false};

// What the unit does at program start: location (unless the program has set it already)
// and level settings.
void EnsureStarted()
{
    std::call_once(g_started, [] {
        if (!g_locationChecked)
            TAppLogController::CheckLogPath();
        ReadErrorLogSettings();
    });
}

QString CurrentLogFileName(const QDate& Today)
{
    TWriter& w = Writer();
    if (w.FileName.isEmpty() || w.FileDay != Today) {
        w.FileName = TAppLogController::GetLogFileName(ProgramFileName(), QStringLiteral(".err"),
                                                       CHECK_USEREMOTESESSIONDIR, ADD_DATEPART, QString(), QString());
        w.FileDay = Today;
    }
    return w.FileName;
}

QString FallbackFileName(const QString& Extension)
{
    return AppDataDir() + ChangeFileExt(ProgramFileName(), Extension);
}

// One entry: the line is built inside the critical section, so its time stamp and its
// place in the file agree across threads.
void WriteEntry(const std::function<QString()>& BuildLine, const QString& FallbackExtension)
{
    TWriter& w = Writer();
    const std::lock_guard<std::mutex> lock(w.Lock);
    const QDateTime now = LogClock();
    const QByteArray bytes = BuildLine().toUtf8();
    if (!w.UseFallback) {
        if (AppendToLogFile(CurrentLogFileName(now.date()), bytes, true))
            return;
        w.UseFallback = true;  // for the rest of the process
    }
    AppendToLogFile(FallbackFileName(FallbackExtension), bytes, true);
}

// ---- stack traces --------------------------------------------------------------------

QString Demangle(const char* Name)
{
    return DemangledName(Name);
}

backtrace_state* TraceState()
{
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, [](void*, const char*, int) {}, nullptr);
    return state;
}

struct TFrameInfo {
    QStringList Lines;
    QString Address;
};

int OnFrame(void* Data, uintptr_t, const char* File, int Line, const char* Function)
{
    auto* info = static_cast<TFrameInfo*>(Data);
    if (File != nullptr && Line > 0 && Function != nullptr)
        info->Lines << info->Address + u' ' + Demangle(Function) + u" (Line "_qs + QString::number(Line) + u", \""_qs
                + QFileInfo(QString::fromUtf8(File)).fileName() + u"\")"_qs;
    return 0;
}

// "module(symbol+offset) [address]" with the symbol demangled.
QString SymbolText(const char* Raw)
{
    QString text = QString::fromUtf8(Raw);
    const qsizetype open = text.indexOf(u'(');
    const qsizetype plus = text.indexOf(u'+', open);
    if (open >= 0 && plus > open + 1)
        text = text.left(open + 1) + Demangle(text.mid(open + 1, plus - open - 1).toUtf8().constData()) + text.mid(plus);
    return text;
}

// The stack of the calling thread, one line per frame from the caller of the routine that
// asked for it on; frames with a source position read "[address] function (Line n, "file")".
__attribute__((noinline)) QStringList CaptureStackTrace()
{
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    if (count <= 0)
        return {};
    std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, count), std::free);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const auto pc = reinterpret_cast<uintptr_t>(frames[i]);
        TFrameInfo info;
        info.Address = u'[' + QString::number(pc, 16).rightJustified(16, u'0') + u']';
        if (TraceState() != nullptr)
            backtrace_pcinfo(TraceState(), i == 0 ? pc : pc - 1, OnFrame, [](void*, const char*, int) {}, &info);
        if (info.Lines.isEmpty() && TraceState() != nullptr) {
            // No source position: the name from the symbol table of the module.
            backtrace_syminfo(
                TraceState(), pc,
                [](void* Data, uintptr_t, const char* Symbol, uintptr_t, uintptr_t) {
                    auto* frame = static_cast<TFrameInfo*>(Data);
                    if (Symbol != nullptr)
                        frame->Lines << frame->Address + u' ' + Demangle(Symbol);
                },
                [](void*, const char*, int) {}, &info);
        }
        if (info.Lines.isEmpty())
            info.Lines << info.Address + u' ' + (symbols ? SymbolText(symbols.get()[i]) : u"?"_qs);
        lines << info.Lines;
    }
    // Drop the frames of the capture itself (and of the sanitizer's interceptor) and of the
    // log routine that asked for it: the trace starts at that routine's caller.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(u"CaptureStackTrace")) {
            lines.remove(0, std::min(i + 2, lines.size()));
            break;
        }
    }
    return lines;
}

// Fills %1 ... %9 in one pass (a filled-in value is never read again).
QString FillFormat(const QString& Format, const QStringList& Args)
{
    QString result;
    for (qsizetype i = 0; i < Format.size(); ++i) {
        const QChar c = Format.at(i);
        if (c == u'%' && i + 1 < Format.size() && Format.at(i + 1) >= u'1' && Format.at(i + 1) <= u'9') {
            const int n = Format.at(i + 1).unicode() - u'1';
            if (n < Args.size()) {
                result += Args.at(n);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// ---- versions ------------------------------------------------------------------------

QString ProgramFileDate()
{
    return QFileInfo(ExeFile()).lastModified().toString(QStringLiteral("dd.MM.yyyy"));
}

QString TwoDigits(int Value)
{
    return QString::number(Value).rightJustified(2, u'0');
}

}  // namespace

// Appends Bytes as one write under an exclusive advisory lock, so that entries of other
// processes on the same file neither interleave nor overwrite each other. The file is only
// ever opened for appending: nothing is truncated. A new (empty) file starts with the
// UTF-8 byte order mark when asked.
bool AppendToLogFile(const QString& FileName, const QByteArray& Bytes, bool Utf8Bom)
{
    const int fd = ::open(QFile::encodeName(FileName).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX) == 0;
    QByteArray data = Bytes;
    struct stat st {};
    if (Utf8Bom && ::fstat(fd, &st) == 0 && st.st_size == 0)
        data.prepend("\xEF\xBB\xBF");
    bool ok = true;
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += n;
    }
    if (locked)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return ok;
}


// ---- location ------------------------------------------------------------------------

void TAppLogController::CheckLogPath(const QString& _EnvironmentKey)
{
    const QString registryRoot = TSystemSettings::String(QStringLiteral("LOGGING/ROOT"));
    const QString registryDatePart = TSystemSettings::String(QStringLiteral("LOGGING/DATEPART"));
    const TIniFile ini(LogIniFile(), false);
    {
        TLocation& loc = Location();
        const std::unique_lock<std::shared_mutex> lock(loc.Lock);
        if (!registryDatePart.isEmpty())
            loc.DatePattern = registryDatePart;
        const QString root = ini.ReadString(QStringLiteral("LOGGING"), QStringLiteral("ROOT"), registryRoot);
        loc.DatePattern = ini.ReadString(QStringLiteral("LOGGING"), QStringLiteral("DATEPART"), loc.DatePattern);
        if (root.isEmpty()) {
            loc.LogRoot.clear();
        } else {
            const QString environment = !_EnvironmentKey.isEmpty()
                ? _EnvironmentKey
                : ini.ReadString(QStringLiteral("LOGGING"), QStringLiteral("DEFENVIRONMENT"), QStringLiteral("Default"));
            const QString subFolder =
                ini.ReadString(QStringLiteral("LOGGING"), QStringLiteral("SUBFOLDER"), ExtractLastSubFolder(ExeFile()));
            loc.LogRoot = WithDelimiter(root) + WithDelimiter(SafeFolderName(environment)) + subFolder;
        }
    }
    g_locationChecked = true;
    const std::lock_guard<std::mutex> lock(Writer().Lock);
    Writer().FileName.clear();
}

QString TAppLogController::GetLogPath(const QString& _AppendInExedir, const QString& _AppendInRootPath)
{
    TLocation& loc = Location();
    const std::shared_lock<std::shared_mutex> lock(loc.Lock);
    if (loc.LogRoot.isEmpty())
        return WithDelimiter(ExeDir() + _AppendInExedir);
    return WithDelimiter(WithDelimiter(loc.LogRoot) + _AppendInRootPath);
}

QString TAppLogController::GetLogFileName(const QString& _Prefix, const QString& _Extension,
                                          TUseRemoteSessionLogDir _UseRemoteSessionDir, TAddDatePartToLogFile _DatePart,
                                          const QString& _AppendInExedir, const QString& _AppendInRootPath)
{
    QString path = GetLogPath(_AppendInExedir, _AppendInRootPath);
    QString datePart;
    bool rooted;
    QString pattern;
    {
        TLocation& loc = Location();
        const std::shared_lock<std::shared_mutex> lock(loc.Lock);
        rooted = !loc.LogRoot.isEmpty();
        pattern = loc.DatePattern;
    }
    if (rooted) {
        if (_DatePart == ADD_DATEPART)
            datePart = u'-' + FormatDateTime(pattern, QDateToDateTime(LogClock().date()));
    } else if (path == ExeDir() && _UseRemoteSessionDir == CHECK_USEREMOTESESSIONDIR && XIsRemoteSession()) {
        path += u"Logs/"_qs + SafeFolderName(XGetClientName()) + u'/';
    }
    const QString result = path + ChangeFileExt(_Prefix, datePart + _Extension);
    QDir().mkpath(QFileInfo(result).absolutePath());
    return result;
}

QString TAppLogController::GetConfFileName(const QString& _FileName, TUseRemoteSessionLogDir _UseRemoteSessionDir)
{
    bool rooted;
    {
        TLocation& loc = Location();
        const std::shared_lock<std::shared_mutex> lock(loc.Lock);
        rooted = !loc.LogRoot.isEmpty();
    }
    if (_UseRemoteSessionDir == CHECK_USEREMOTESESSIONDIR && !rooted && XIsRemoteSession()) {
        const QString client = ExeDir() + u"Logs/"_qs + SafeFolderName(XGetClientName()) + u'/' + _FileName;
        if (QFileInfo::exists(client))
            return client;
    }
    return ExeDir() + _FileName;
}

// ---- levels --------------------------------------------------------------------------

void ReadErrorLogSettings()
{
    static constexpr struct {
        const char16_t* Key;
        int Bits;
    } keywords[] = {
        {u"EXCEPTIONS", LOG_EXCEPTIONS}, {u"CACHE", LOG_CACHE},     {u"TIME", LOG_TIME},
        {u"LOGIN", LOG_LOGIN},           {u"SAPCALL", LOG_SAPCALL}, {u"INFO", LOG_INFO},
        {u"BARCODE", LOG_BARCODE},       {u"IPCOMM", LOG_IPCOMM},   {u"DBCONNECT", LOG_DBCONNECT},
        {u"VERBOSE", LOG_VERBOSE},       {u"DEBUGALL", LOG_DEBUGALL},
    };
    try {
        TLevels& lv = Levels();
        const QDateTime now = LogClock();
        const qint64 nowMs = now.toMSecsSinceEpoch();
        // A clock set back counts as time passed.
        const auto due = [&] { return !lv.Looked || nowMs - lv.LastLookMs >= 60000 || nowMs < lv.LastLookMs; };
        {
            const std::shared_lock<std::shared_mutex> lock(lv.Lock);
            if (!due())
                return;
        }
        const std::unique_lock<std::shared_mutex> lock(lv.Lock);
        if (!due())
            return;
        lv.Looked = true;
        lv.LastLookMs = nowMs;
        const QString iniFile = LogIniFile();
        const QFileInfo info(iniFile);
        const QDateTime stamp = info.exists() ? info.lastModified() : (lv.Read ? lv.IniStamp : now);
        // Any change of the time stamp counts, also a file put back with an older one.
        if (lv.Read && stamp == lv.IniStamp)
            return;
        lv.Read = true;
        lv.IniStamp = stamp;
        const TIniFile ini(iniFile, false);
        int bits = ini.ReadInteger(QStringLiteral("DEBUG"), QStringLiteral("LEVEL"), 0);
        const QString keys = ini.ReadString(QStringLiteral("DEBUG"), QStringLiteral("KEYS"), QString()).toUpper();
        for (const auto& k : keywords) {
            if (keys.contains(QStringView(k.Key)))
                bits = k.Bits == LOG_DEBUGALL ? LOG_DEBUGALL : bits | k.Bits;
        }
        lv.Bits = bits;
    } catch (...) {
    }
}

int DebugLevel()
{
    ReadErrorLogSettings();
    TLevels& lv = Levels();
    const std::shared_lock<std::shared_mutex> lock(lv.Lock);
    return lv.Bits;
}

namespace {

// The level of the last look and the steady time (ms) of the next, for LogLevelEnabled.
std::atomic<int> CheapBits{0};
std::atomic<std::int64_t> CheapNextLook{0};

}  // namespace

bool LogLevelEnabled(int Level)
{
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    if (now >= CheapNextLook.load(std::memory_order_relaxed)) {
        CheapBits.store(DebugLevel(), std::memory_order_relaxed);
        CheapNextLook.store(now + 1000, std::memory_order_relaxed);
    }
    return (CheapBits.load(std::memory_order_relaxed) & Level) == Level;
}

QString DebugLevelToStr(int Level)
{
    const char16_t* name = nullptr;
    switch (Level) {
    case LOG_CACHE: name = u"CACHE"; break;
    case LOG_TIME: name = u"TIME"; break;
    case LOG_LOGIN: name = u"LOGIN"; break;
    case LOG_SAPCALL: name = u"SAPCALL"; break;
    case LOG_INFO: name = u"INFO"; break;
    case LOG_BARCODE: name = u"BARCODE"; break;
    case LOG_IPCOMM: name = u"IPCOMM"; break;
    case LOG_DBCONNECT: name = u"DBCONNECT"; break;
    default: return QString();
    }
    return u'|' + QString::fromUtf16(name).leftJustified(12, u' ') + u'|';
}

QString SystemTimeToStr(const QDateTime& Time)
{
    const QDate d = Time.date();
    const QTime t = Time.time();
    return QString::asprintf("%4d.%2d.%2d/%2d:%2d:%2d-%3d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second(), t.msec())
        .replace(u' ', u'0');
}

QString TimeStamp()
{
    return SystemTimeToStr(LogClock());
}

// ---- writer --------------------------------------------------------------------------

QString ErrorFileName(const QString& Extension, bool Fallback)
{
    if (Fallback)
        return FallbackFileName(Extension);
    TWriter& w = Writer();
    const std::lock_guard<std::mutex> lock(w.Lock);
    return CurrentLogFileName(LogClock().date());
}

void SetLogName(const QString& Name)
{
    EnsureStarted();
    TWriter& w = Writer();
    const std::lock_guard<std::mutex> lock(w.Lock);
    w.FileName = Name;
    w.FileDay = LogClock().date();
}

// Every entry passes MaskSecrets: it rewrites nothing but the values of keys that name a
// secret, and an entry is read by people, never parsed back, so masking can lose no data
// that anyone relies on.
void ToErrorLog(const QString& Text, int Level, bool)
{
    try {
        const TInsideLog inside;
        if (inside.Reentered())
            return;
        EnsureStarted();
        if ((DebugLevel() & Level) != Level)
            return;
        WriteEntry([&] { return XGetComputerName() + DebugLevelToStr(Level) + u':' + TimeStamp() + u':' + MaskSecrets(Text) + u'\n'; },
                   QStringLiteral(".ERR"));
    } catch (...) {
    }
}

void ToExceptionLog(const QString& Text, int Level)
{
    try {
        const TInsideLog inside;
        if (inside.Reentered())
            return;
        EnsureStarted();
        if ((DebugLevel() & Level) != Level)
            return;
        WriteEntry([&] { return XGetComputerName() + u':' + TimeStamp() + u':' + MaskSecrets(Text) + u'\n'; },
                   QStringLiteral(".ERX"));
    } catch (...) {
    }
}

// ---- stack traces and exceptions -----------------------------------------------------

void ToErrorLogStackTrace()
{
    try {
        if ((DebugLevel() & LOG_VERBOSE) != LOG_VERBOSE)
            return;
        const QStringList trace = CaptureStackTrace();
        if (trace.isEmpty()) {
            ToErrorLog(QStringLiteral("Cannot load stack trace..."), 0);
            return;
        }
        QStringList lines{QStringLiteral("Stack-Trace")};
        if (trace.size() > 4) {
            const QString& fifth = trace.at(4);
            const qsizetype blank = fifth.indexOf(u' ');
            lines << u"Procedure: "_qs + (blank >= 0 ? fifth.mid(blank) : QString());
        }
        lines << trace;
        ToErrorLog(lines.join(u'\n'), LOG_VERBOSE);
    } catch (...) {
    }
}

void ToErrorLogStackTrace(const QString& Format, const QStringList& Args, bool OnlyLinesWithLineNumbers, int Level)
{
    try {
        if ((DebugLevel() & Level) != Level)
            return;
        QStringList trace = CaptureStackTrace();
        if (trace.isEmpty()) {
            ToErrorLog(Format, Level);
            ToErrorLog(QStringLiteral("Cannot load stack trace..."), Level);
            return;
        }
        if (OnlyLinesWithLineNumbers)
            trace.removeIf([](const QString& l) { return !l.contains(u"(Line"); });
        QStringList lines{FillFormat(Format, Args)};
        try {
            lines << u"Version:"_qs + GetVersionStrWithBuild();
        } catch (const std::exception&) {
        }
        lines << QStringLiteral("---- Start stack trace ----") << trace << QStringLiteral("---- Stop  stack trace ----");
        ToErrorLog(lines.join(u'\n'), Level);
    } catch (...) {
    }
}

void ExceptionLogging(const std::exception& E)
{
    try {
        const auto* own = dynamic_cast<const Exception*>(&E);
        const QString message = own != nullptr ? own->Message() : QString::fromUtf8(E.what());
        QStringList lines{QStringLiteral(" "), u"Exception: "_qs + Demangle(typeid(E).name()) + u' ' + message};
        lines << CaptureStackTrace();
        ToErrorLog(lines.join(u'\n'), 0);
    } catch (...) {
    }
}

QString HResultToStr(std::uint32_t Code)
{
    static constexpr struct {
        std::uint32_t Facility;
        const char16_t* Name;
    } facilities[] = {
        {0, u"Null"},        {1, u"RPC"},          {2, u"Dispatch"},     {3, u"Storage"},   {4, u"ITF"},
        {7, u"Win32"},       {8, u"Windows"},      {9, u"SSPI"},         {10, u"Control"},  {11, u"Cert"},
        {12, u"Internet"},   {13, u"Media Server"}, {14, u"MSMQ"},        {15, u"Setup API"}, {16, u"SCard"},
        {17, u"MTS (?)"},    {109, u"Visual C++"}, {119, u"VDI (?)"},    {769, u"IC"},      {2047, u"Backup"},
        {2048, u"EDB"},      {2304, u"MDSI"},
    };
    const std::uint32_t facility = (Code >> 16) & 0x1FFF;
    const std::uint32_t code = Code & 0xFFFF;
    for (const auto& f : facilities) {
        if (f.Facility == facility)
            return u"Facility: "_qs + QString::fromUtf16(f.Name) + u" Code: "_qs + QString::number(code);
    }
    return u"Facility: "_qs + QString::number(facility, 16).toUpper().rightJustified(4, u'0') + u" Code: "_qs
        + QString::number(code);
}

// ---- secrets -------------------------------------------------------------------------

QString MaskSecrets(const QString& Text)
{
    static const QRegularExpression quick(QStringLiteral("pass|pwd|token|secret|kennwort|://"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!Text.contains(quick))
        return Text;
    // A key that names a secret (also inside a longer name: DBPassword, access_token), an
    // optional closing quote of the key, "=" or ":" (not "::"), and the value: quoted in
    // SQL or JSON style, after ":" the rest up to a separator, after "=" one word.
    static const QRegularExpression keyValue(
        QStringLiteral(R"(([\w.\-]*(?:password|passwort|passwd|pwd|kennwort|token|secret)[\w.\-]*['"]?\s*))"
                       R"((?:(=)|:(?!:))\s*)"
                       R"(('(?:[^']|'')*'?|"(?:[^"\\]|\\.)*"?|(?(2)[^\s;,&]+|[^;,&\r\n]+)))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression urlPassword(QStringLiteral(R"((://[^/\s:@]+:)([^@\s/]+)(@))"));
    QString result;
    qsizetype last = 0;
    for (auto it = keyValue.globalMatch(Text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString value = m.captured(3);
        QString masked = QStringLiteral("***");
        if (value.startsWith(u'\'') || value.startsWith(u'"'))
            masked = value.at(0) + masked + value.at(0);
        result += QStringView(Text).mid(last, m.capturedStart(3) - last);
        result += masked;
        last = m.capturedEnd(3);
    }
    result += QStringView(Text).mid(last);
    result.replace(urlPassword, QStringLiteral("\\1***\\3"));
    return result;
}

// ---- versions ------------------------------------------------------------------------

QString GetVersionStr()
{
    return QString::number(VREK_VERSION_MAJOR) + u'.' + QString::number(VREK_VERSION_MINOR) + u'/'
        + TwoDigits(VREK_VERSION_RELEASE) + u' ' + ProgramFileDate();
}

QString GetVersionStrWithBuild()
{
    return QString::number(VREK_VERSION_MAJOR) + u'.' + TwoDigits(VREK_VERSION_MINOR) + u'/'
        + TwoDigits(VREK_VERSION_RELEASE) + u' ' + ProgramFileDate() + u" Build: "_qs
        + QString::number(VREK_VERSION_BUILD);
}

std::int32_t GetVersionNr()
{
    return VREK_VERSION_MAJOR * 10000 + VREK_VERSION_MINOR * 100 + VREK_VERSION_RELEASE;
}

bool GetFileInfo(QStringList& Strings)
{
    const QString program = ProgramFileName();
    const QString version = QStringLiteral("%1.%2.%3.%4")
                                .arg(VREK_VERSION_MAJOR)
                                .arg(VREK_VERSION_MINOR)
                                .arg(VREK_VERSION_RELEASE)
                                .arg(VREK_VERSION_BUILD);
    const QString values[][2] = {
        {QStringLiteral("CompanyName"), QStringLiteral(VREK_COMPANY_NAME)},
        {QStringLiteral("FileDescription"), program},
        {QStringLiteral("FileVersion"), version},
        {QStringLiteral("LegalCopyright"), QString()},
        {QStringLiteral("OriginalFilename"), program},
        {QStringLiteral("ProductName"), QStringLiteral(VREK_PRODUCT_NAME)},
        {QStringLiteral("ProductVersion"), version},
        {QStringLiteral("BuildMachine"), QStringLiteral(VREK_BUILD_MACHINE)},
        {QStringLiteral("CompilerVersion"), QStringLiteral("g++ " __VERSION__)},
        {QStringLiteral("Published"), QString()},
        {QStringLiteral("VersionDescription"), QString()},
        {QStringLiteral("ReleaseDate"), QString()},
        {QStringLiteral("SpecialBuild"), QString()},
    };
    Strings.clear();
    for (const auto& kv : values) {
        const QString value = kv[1].trimmed();
        if (!value.isEmpty())
            Strings << kv[0] + u'=' + value;
    }
    return true;
}

// ---- seams ---------------------------------------------------------------------------

void SetErrorLogClock(std::function<QDateTime()> Clock)
{
    {
        const std::lock_guard<std::mutex> lock(Seams().Lock);
        Seams().Clock = std::move(Clock);
    }
    CheapNextLook.store(0, std::memory_order_relaxed);
}

void SetErrorLogIniFileName(const QString& FileName)
{
    {
        const std::lock_guard<std::mutex> lock(Seams().Lock);
        Seams().IniFile = FileName;
    }
    CheapNextLook.store(0, std::memory_order_relaxed);
    TLevels& lv = Levels();
    const std::unique_lock<std::shared_mutex> lock(lv.Lock);
    lv.Looked = false;
    lv.Read = false;
}
