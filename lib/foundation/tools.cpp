#include "tools.h"

#include "cipher.h"
#include "error_log.h"
#include "exceptions.h"
#include "ini_file.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

std::mutex g_argsMutex;
QStringList g_programArguments;

// The arguments of this process as the kernel keeps them.
QStringList OwnCommandLine()
{
    QFile f(u"/proc/self/cmdline"_qs);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList result;
    for (const QByteArray& part : f.readAll().split('\0'))
        result << QString::fromLocal8Bit(part);
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();  // the closing NUL
    return result;
}

QString WithSlash(const QString& Folder)
{
    return Folder.isEmpty() || Folder.endsWith(u'/') ? Folder : Folder + u'/';
}

// The file name with its last extension replaced ("a.b.exe" -> "a.b.INI", "prog" -> "prog.INI").
QString ChangeFileExt(const QString& FileName, const QString& Ext)
{
    const int slash = FileName.lastIndexOf(u'/');
    const int dot = FileName.lastIndexOf(u'.');
    return (dot > slash ? FileName.left(dot) : FileName) + Ext;
}

QString FileNameOf(const QString& Path)
{
    return Path.mid(Path.lastIndexOf(u'/') + 1);
}

// Folder (with trailing "/") when the program may write there, else the user's data folder.
QString WritableOr(const QString& Folder)
{
    if (!Folder.isEmpty()) {
        const QFileInfo info(Folder);
        if (info.isDir() && info.isWritable())
            return WithSlash(Folder);
    }
    return AppDataDir();
}

QString ProgramName()
{
    const QString name = FileNameOf(ExeFile());
    const int dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

}  // namespace

namespace {

// Field n (from 1) of a tab-separated line.
QString TabField(const QString& Line, int Field)
{
    QString result;
    int pos = 1;
    for (int i = 0; i < Field; ++i)
        IniParseString(Line, pos, u'\t', result);
    return result;
}

std::int32_t TabFieldNumber(const QString& Line, int Field)
{
    bool ok = false;
    const std::int32_t value = TabField(Line, Field).toInt(&ok);
    return ok ? value : 0;
}

int Sign(std::int64_t Value)
{
    return Value < 0 ? -1 : (Value > 0 ? 1 : 0);
}

// The collator of the current locale for this thread (QString::localeAwareCompare keeps one
// in thread storage that is never freed on the main thread).
const QCollator& LocaleCollator()
{
    thread_local std::unique_ptr<QCollator> collator;
    const QLocale locale;
    if (!collator || collator->locale() != locale)
        collator = std::make_unique<QCollator>(locale);
    return *collator;
}

// Newline, "[", "]" or "=" would change the meaning of an INI line.
bool BreaksIniLine(const QString& Text, bool IsName)
{
    if (Text.contains(u'\r') || Text.contains(u'\n'))
        return true;
    return IsName && (Text.contains(u'[') || Text.contains(u']') || Text.contains(u'='));
}

}  // namespace

// ---- Command line -----------------------------------------------------------------------

void SetProgramArguments(const QStringList& Arguments)
{
    const std::lock_guard<std::mutex> lock(g_argsMutex);
    g_programArguments = Arguments;
}

QStringList ProgramArguments()
{
    {
        const std::lock_guard<std::mutex> lock(g_argsMutex);
        if (!g_programArguments.isEmpty())
            return g_programArguments;
    }
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::arguments();
    return OwnCommandLine();
}

int ParamStrFind(const QString& Name, int First)
{
    const QStringList args = ProgramArguments();
    const QString wanted = Name.toUpper();
    if (First < 1)
        First = 1;
    for (int i = First; i < args.size(); ++i) {
        QString element = args.at(i).toUpper();
        if (element.startsWith(u'/') || element.startsWith(u'-'))
            element.remove(0, 1);
        if (element == wanted)
            return i;
        int cut = element.indexOf(u':');
        if (cut < 0)
            cut = element.indexOf(u'=');
        if (cut >= 0 && element.left(cut) == wanted)
            return i;
    }
    return -1;
}

QString ParamStrGetValue(int Position)
{
    const QStringList args = ProgramArguments();
    if (Position < 1 || Position >= args.size())
        return {};
    const QString& element = args.at(Position);
    int cut = element.indexOf(u':');
    if (cut < 0)
        cut = element.indexOf(u'=');
    return cut < 0 ? QString() : element.mid(cut + 1);
}

// ---- Program, folders and files ---------------------------------------------------------

QString ExeFile()
{
    if (QCoreApplication::instance() != nullptr) {
        const QString path = QCoreApplication::applicationFilePath();
        if (!path.isEmpty())
            return path;
    }
    return QFileInfo(u"/proc/self/exe"_qs).symLinkTarget();
}

QString ExeDir()
{
    const QString exe = ExeFile();
    return exe.isEmpty() ? QString() : WithSlash(QFileInfo(exe).absolutePath());
}

QString GetModulFilename()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&GetModulFilename), &info) != 0 && info.dli_fname != nullptr) {
        const QFileInfo module(QString::fromLocal8Bit(info.dli_fname));
        // The program itself shows up under the name it was started with; only a library's
        // absolute name is taken from here.
        if (module.isAbsolute() && module.exists() && module.canonicalFilePath() != QFileInfo(ExeFile()).canonicalFilePath())
            return module.canonicalFilePath();
    }
    return ExeFile();
}

QString AppDataDir()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = WinDir();
    const QString dir = WithSlash(base) + ProgramName() + u'/';
    QDir().mkpath(dir);
    return dir;
}

QString ProgramDataDir()
{
    return WritableOr(ExeDir());
}

QString IniFileName(bool InAppDataDir)
{
    const QString module = GetModulFilename();
    const QString name = ChangeFileExt(FileNameOf(module), u".INI"_qs);
    if (InAppDataDir)
        return AppDataDir() + name;
    return WritableOr(QFileInfo(module).absolutePath()) + name;
}

QString UserProfileDir()
{
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? WinDir() : WithSlash(home);
}

QString XTempDir()
{
    return WithSlash(QDir::tempPath());
}

QString WinDir()
{
    return u"/etc/"_qs;
}

QString GetShellFolder(int CSIDL)
{
    switch (CSIDL) {
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case CSIDL_PERSONAL:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case CSIDL_COMMON_APPDATA: {
        // The shared folders follow the user's own one in the list.
        const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        return dirs.size() > 1 ? dirs.at(1) : QString();
    }
    default:
        return {};
    }
}

QString ExtractLastSubFolder(const QString& FileName)
{
    const int slash = FileName.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    QString folder = FileName.left(slash);
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return folder.mid(folder.lastIndexOf(u'/') + 1);
}

bool ExistFile(const QString& FileName)
{
    if (FileName.isEmpty() || QFileInfo(FileName).isDir())
        return false;
    QFile f(FileName);
    return f.open(QIODevice::ReadOnly);
}

std::int64_t GetFileSize(const QString& FileName)
{
    const QFileInfo info(FileName);
    return !FileName.isEmpty() && info.isFile() ? info.size() : -1;
}

bool FindFiles(const QString& Folder, const QString& Mask, QStringList& List, bool PlainEntries, bool Recursive,
               TDateTime RefDate, int Relation)
{
    const QString folder = WithSlash(Folder);
    const QDir dir(folder);
    if (Folder.isEmpty() || !dir.exists())
        return false;
    const QString pattern = Mask == u"*.*"_qs ? u"*"_qs : Mask;
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern), QRegularExpression::CaseInsensitiveOption);

    QStringList names{u"."_qs, u".."_qs};
    names += dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

    bool foundAny = false;
    for (const QString& name : std::as_const(names)) {
        if (!match.match(name).hasMatch())
            continue;
        const bool dotEntry = name == u"."_qs || name == u".."_qs;
        if (PlainEntries && !dotEntry && name.startsWith(u'.'))
            continue;  // hidden entries are not plain entries
        foundAny = true;
        if (PlainEntries && dotEntry)
            continue;
        const QString path = folder + name;
        const QFileInfo info(path);
        bool take = true;
        if (RefDate != 0) {
            const TDateTime stamp = QDateTimeToDateTime(info.lastModified().toLocalTime());
            take = Sign(DateTimeToMSecs(RefDate) - DateTimeToMSecs(stamp)) == Relation;
        }
        if (take)
            List << path;
        if (Recursive && !dotEntry && info.isDir() && !info.isSymLink())
            FindFiles(path, Mask, List, PlainEntries, Recursive, RefDate, Relation);
    }
    return foundAny;
}

void DeleteFileWriteErrorLog(const QString& FileName, const QString& Reason)
{
    try {
        QFile::remove(FileName);
        ToErrorLog((Reason.isEmpty() ? QString() : Reason + u':') + u'"' + FileName + u'"', LOG_EXCEPTIONS);
    } catch (const std::exception& e) {
        ToErrorLog(u"Tools:DeleteFileWriteErrorLog: \""_qs + FileName + u"\" - \""_qs + Reason + u"\": "_qs + ExceptionMessage(e),
                   LOG_EXCEPTIONS);
    }
}

// ---- Computer, user and session ---------------------------------------------------------

QString XGetComputerName()
{
    return QSysInfo::machineHostName();
}

QString XGetUsername()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr && found->pw_name != nullptr)
        return QString::fromLocal8Bit(found->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

bool XIsRemoteSession()
{
    return !qEnvironmentVariableIsEmpty("SSH_CONNECTION") || !qEnvironmentVariableIsEmpty("SSH_CLIENT") ||
           !qEnvironmentVariableIsEmpty("XRDP_SESSION");
}

bool UseClientNameInRemoteSession()
{
    try {
        const TIniFile ini(IniFileName(false), false);
        return ini.ReadBool(u"Session"_qs, u"UseClientName"_qs, true);
    } catch (...) {
        return true;
    }
}

QString XGetClientName()
{
    if (XIsRemoteSession() && UseClientNameInRemoteSession()) {
        const QString client = XGetEnv(u"CLIENTNAME"_qs);
        if (!client.isEmpty())
            return client;
    }
    return XGetComputerName();
}

QString XGetEnv(const QString& Name)
{
    return Name.isEmpty() ? QString() : qEnvironmentVariable(Name.toLocal8Bit().constData());
}

TDateTime GetBootTime()
{
    QFile f(u"/proc/uptime"_qs);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const double seconds = QString::fromLatin1(f.readAll()).section(u' ', 0, 0).toDouble(&ok);
    if (!ok || seconds < 0)
        return 0;
    return IncLinearMSecs(Now(), -static_cast<std::int64_t>(std::floor(seconds)) * 1000);
}

QString GetLastErrorText(int Code)
{
    const char* text = strerrordesc_np(Code);
    if (text == nullptr)
        return QStringLiteral("Unknown error code: %1").arg(Code);
    return QString::fromLocal8Bit(text).simplified();
}

// ---- Credential -------------------------------------------------------------------------

TWindowsCredential TWindowsCredential::Empty()
{
    return {};
}

void TWindowsCredential::SetClearTextPassword(const QString& _pw)
{
    FPassword = EncryptStoredPassword(_pw);
}

void TWindowsCredential::SetEncryptedPassword(const QString& _pw)
{
    FPassword = _pw;
}

QString TWindowsCredential::GetClearTextPassword() const
{
    return DecryptStoredPassword(FPassword);
}

QString TWindowsCredential::GetCorrectDomain() const
{
    if (FUsername.contains(u'@'))
        return {};
    return FDomain.isEmpty() ? u"."_qs : FDomain;
}

bool TWindowsCredential::IsValid() const
{
    if (FUsername.isEmpty() || FPassword.isEmpty())
        return false;
    return FUsername.contains(u'@') || !GetCorrectDomain().isEmpty();
}

// ---- ODBC data source -------------------------------------------------------------------

bool Create_MSSQL_ODBC(int UserDSN, const QString& DSN, const QString& Database, const QString& Description,
                       const QString& Server)
{
    QString file;
    if (UserDSN == 1) {
        file = qEnvironmentVariable("ODBCINI");
        if (file.isEmpty())
            file = UserProfileDir() + u".odbc.ini"_qs;
    } else {
        const QString sysDir = qEnvironmentVariable("ODBCSYSINI");
        file = WithSlash(sysDir.isEmpty() ? u"/etc"_qs : sysDir) + u"odbc.ini"_qs;
    }
    const QString what = u"ODBC data source <"_qs + DSN + u"> in "_qs + file;
    if (DSN.trimmed().isEmpty() || DSN.trimmed() != DSN || BreaksIniLine(DSN, true) || BreaksIniLine(Database, false) ||
        BreaksIniLine(Description, false) || BreaksIniLine(Server, false) || Server.trimmed().isEmpty()) {
        ToErrorLog(what + u" not created: invalid name or value"_qs, LOG_EXCEPTIONS);
        return false;
    }
    try {
        QString host = Server.trimmed();
        QString port;
        const int comma = host.indexOf(u',');
        if (comma >= 0) {
            port = host.mid(comma + 1).trimmed();
            host = host.left(comma).trimmed();
        } else if (!host.contains(u'\\')) {
            port = u"1433"_qs;  // a named instance finds its port through the browser service
        }
        if (!QFileInfo::exists(file)) {
            // unixODBC does not read a file that starts with a byte-order mark, which new
            // INI files get: start from an empty plain UTF-8 file.
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile empty(file);
            if (!empty.open(QIODevice::WriteOnly)) {
                ToErrorLog(what + u" not created: "_qs + empty.errorString(), LOG_EXCEPTIONS);
                return false;
            }
        }
        TIniFile ini(file, false);
        ini.WriteString(DSN, u"Driver"_qs, u"FreeTDS"_qs);
        ini.WriteString(DSN, u"Description"_qs, Description);
        ini.WriteString(DSN, u"Server"_qs, host);
        if (port.isEmpty())
            ini.DeleteKey(DSN, u"Port"_qs);
        else
            ini.WriteString(DSN, u"Port"_qs, port);
        ini.WriteString(DSN, u"Database"_qs, Database);
        ini.WriteString(DSN, u"TDS_Version"_qs, u"auto"_qs);
        ini.WriteString(DSN, u"Trusted_Connection"_qs, u"No"_qs);
        if (!ini.UpdateFile()) {
            ToErrorLog(what + u" not created"_qs, LOG_EXCEPTIONS);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        ToErrorLog(what + u" not created: "_qs + ExceptionMessage(e), LOG_EXCEPTIONS);
        return false;
    }
}

// ---- Text -------------------------------------------------------------------------------

void ParseStr(const QString& Text, int& Pos, const QString& Separator, QString& Field)
{
    if (Pos < 1)
        Pos = 1;
    const int from = Pos - 1;
    const int p = Separator.isEmpty() || from > Text.size() ? -1 : Text.indexOf(Separator, from);
    if (p < 0) {
        Field = from < Text.size() ? Text.mid(from) : QString();
        Pos = Text.size() + 1;
        return;
    }
    Field = Text.mid(from, p - from);
    Pos = p + 2;  // behind the separator's first character
}

void IniParseString(const QString& Text, int& Pos, QChar Separator, QString& Field)
{
    if (Pos < 1)
        Pos = 1;
    if (Pos > Text.size()) {
        Field.clear();
        return;
    }
    const int from = Pos - 1;
    const int p = Text.indexOf(Separator, from);
    if (p < 0) {
        Field = Text.mid(from);
        Pos = Text.size() + 1;
        return;
    }
    Field = Text.mid(from, p - from);
    Pos = p + 2;
}

void FromOneStr(const QString& Text, QStringList& List, QChar Separator, bool Clear, bool KeepEmpty)
{
    if (Clear)
        List.clear();
    const QString separator(Separator);
    int pos = 1;
    for (;;) {
        const int before = pos;
        QString field;
        ParseStr(Text, pos, separator, field);
        if (!field.isEmpty())
            List << field;
        else if (KeepEmpty && before <= Text.size())
            List << QString();
        else
            break;
    }
}

bool IsMemberOfStr(const QString& ListText, const QString& Item, QChar Separator, bool IgnoreCase)
{
    const QString separator(Separator);
    const Qt::CaseSensitivity cs = IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int pos = 1;
    for (;;) {
        QString field;
        ParseStr(ListText, pos, separator, field);
        if (field.isEmpty())
            return false;
        if (field.compare(Item, cs) == 0)
            return true;
    }
}

int CountCharFromStr(const QString& Text, QChar Ch)
{
    return Ch.isNull() ? 0 : static_cast<int>(Text.count(Ch));
}

int CountChar(const QString& Text, QChar Ch, QChar Escape)
{
    int count = 0;
    for (int i = 0; i < Text.size(); ++i) {
        if (Text.at(i) != Ch)
            continue;
        if (!Escape.isNull() && i > 0 && Text.at(i - 1) == Escape)
            continue;
        ++count;
    }
    return count;
}

void CountCharInStr(const QString& Text, QChar Ch, int& Pos, int& Count)
{
    Pos = 1;
    CountCharInStrEx(Text, Ch, Pos, Count);
    if (Count > 0)
        Pos -= Count - 1;  // back to the run's first character
}

void CountCharInStrEx(const QString& Text, QChar Ch, int& Pos, int& Count)
{
    const int from = Pos < 1 ? 0 : Pos - 1;
    const int first = from < Text.size() ? Text.indexOf(Ch, from) : -1;
    if (first < 0) {
        Pos = 0;
        Count = 0;
        return;
    }
    int last = first;
    while (last + 1 < Text.size() && Text.at(last + 1) == Ch)
        ++last;
    Count = last - first + 1;
    Pos = last + 1;
}

QString GetPrintKey(const QString& Text)
{
    const int open = Text.indexOf(u'<');
    const int close = Text.indexOf(u'>');
    if (open < 0 || close < 0)
        return Text;
    return close > open ? Text.mid(open + 1, close - open - 1) : QString();
}

int GetClosingBracketIdx(const QString& Text)
{
    if (Text.isEmpty())
        return 0;
    int depth = 0;
    for (int i = 0; i < Text.size(); ++i) {
        if (Text.at(i) == u'(') {
            ++depth;
        } else if (Text.at(i) == u')') {
            if (--depth == 0)
                return i + 1;
        }
    }
    return Text.size() + 1;
}

QString StrCopy(const QString& Text, int Start, int Count)
{
    if (Start < 1)
        Start = 1;
    if (Count < 0 || Start > Text.size())
        return {};
    return Count == 0 ? Text.mid(Start - 1) : Text.mid(Start - 1, Count);
}

int PosEx(const QString& Pattern, const QString& Text, int Start)
{
    if (Pattern.isEmpty() || Start < 1 || Start > Text.size())
        return 0;
    return static_cast<int>(Text.indexOf(Pattern, Start - 1)) + 1;
}

bool CompStrList(const QStringList& A, const QStringList& B)
{
    return A == B;
}

void StringListAdd(QStringList& Target, const QStringList& Source)
{
    Target += Source;
}

TTextEncoding GetEncoding(bool Utf8)
{
    return Utf8 ? TTextEncoding::Utf8Bom : TTextEncoding::Windows1252;
}

// ---- Binary searches --------------------------------------------------------------------

bool BinSearchStr2GetIdx(const QStringList& List, const QString& Key, int Field, int& Index, QString& Line)
{
    Line.clear();
    const QCollator& collator = LocaleCollator();
    const int at = tools_detail::MidpointSearch(
        static_cast<int>(List.size()), [&](int i) { return collator.compare(Key, TabField(List.at(i), Field)); }, Index, false);
    if (at < 0)
        return false;
    Line = List.at(at);
    return true;
}

bool BinSearchStrGetIdx(const QStringList& List, const QString& Key, int& Index, QString& Line)
{
    return BinSearchStr2GetIdx(List, Key, 1, Index, Line);
}

bool BinSearchStr(const QStringList& List, const QString& Key, QString& Line)
{
    int index = -1;
    return BinSearchStr2GetIdx(List, Key, 1, index, Line);
}

QString BinSearchStr(const QStringList& List, const QString& Key)
{
    QString line;
    BinSearchStr(List, Key, line);
    return line;
}

bool BinSearchLongGetIdx(const QStringList& List, std::int32_t Key, int Field, int& Index, QString& Line)
{
    Line.clear();
    const int at = tools_detail::MidpointSearch(
        static_cast<int>(List.size()),
        [&](int i) {
            const std::int32_t value = TabFieldNumber(List.at(i), Field);
            return Key < value ? -1 : (Key > value ? 1 : 0);
        },
        Index, true);
    if (at < 0)
        return false;
    Line = List.at(at);
    return true;
}

bool BinSearchLong(const QStringList& List, std::int32_t Key, int Field, QString& Line)
{
    int index = -1;
    return BinSearchLongGetIdx(List, Key, Field, index, Line);
}

bool BinSearchLong2GetIdx(const QStringList& List, std::int32_t Key1, std::int32_t Key2, int& Index, QString& Line)
{
    if (!BinSearchLongGetIdx(List, Key1, 1, Index, Line))
        return false;
    int first = Index;
    while (first > 0 && TabFieldNumber(List.at(first - 1), 1) == Key1)
        --first;
    QStringList group;
    for (int i = first; i < List.size() && TabFieldNumber(List.at(i), 1) == Key1; ++i)
        group << List.at(i);
    int inner = static_cast<int>(group.size());  // behind the group when no line is above Key2
    const bool found = BinSearchLongGetIdx(group, Key2, 2, inner, Line);
    Index = first + inner;
    return found;
}

bool BinSearchLong2(const QStringList& List, std::int32_t Key1, std::int32_t Key2, QString& Line)
{
    int index = -1;
    return BinSearchLong2GetIdx(List, Key1, Key2, index, Line);
}

// ---- Dates and numbers ------------------------------------------------------------------

TDateTime Date0101(TDateTime Value)
{
    return EncodeDate(YearofDate(Value), 1, 1);
}

TDateTime Date3112(TDateTime Value)
{
    return EncodeDate(YearofDate(Value), 12, 31);
}

int YearofDate(TDateTime Value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Value, y, m, d);
    return y;
}

int MonthofDate(TDateTime Value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Value, y, m, d);
    return m;
}

bool SameDateTime(TDateTime A, TDateTime B, double Epsilon)
{
    return std::fabs(A - B) < Epsilon;
}

bool BetweenDT(TDateTime Value, TDateTime From, TDateTime To)
{
    return From < Value && Value < To;
}

double mround(int Digits, double Value)
{
    const double p = std::pow(10.0, Digits);
    double a = std::fabs(Value);
    const double scaled = Value * p;
    const double frac = scaled - std::trunc(scaled);  // keeps the sign
    if (std::nearbyint(frac * p) / p == 0.5)
        a += 0.01 / p;
    const double result = std::nearbyint(a * p) / p;
    return Value < 0 ? -result : result;
}

std::int32_t MyMod(std::int32_t a, std::int32_t b)
{
    if (b == 0)
        return a;
    const std::int64_t r = static_cast<std::int64_t>(a) % b;
    return static_cast<std::int32_t>(r != 0 && ((r < 0) != (b < 0)) ? r + b : r);
}

// ---- Check characters and counters ------------------------------------------------------

QString GetCheckCharISO7064Hybrid(const QString& Text, const QString& Alphabet)
{
    if (Text.isEmpty())
        return {};
    const int m = static_cast<int>(Alphabet.size());
    int p = m;
    for (const QChar ch : Text) {
        const int v = static_cast<int>(Alphabet.indexOf(ch));
        if (v < 0)
            throw Exception(QStringLiteral("GetCheckCharISO7064Hybrid: Character %1 not found (%2)").arg(QString(ch), Text));
        const int s = MyMod(p + v, m);
        p = MyMod(2 * (s == 0 ? m : s), m + 1);
    }
    const int c = MyMod(1 - p, m);
    if (MyMod(p + c, m) != MyMod(1, m))
        throw Exception(QStringLiteral("GetCheckCharISO7064Hybrid: Error During ISO 7064-CheckChar calculation for %1!").arg(Text));
    if (c < 0 || c >= m)
        throw Exception(QStringLiteral("GetCheckCharISO7064Hybrid: CheckCharOutOfBounds for %1").arg(Text));
    return QString(Alphabet.at(c));
}

QString IncChar(const QString& Text, int Keep, const QString& Alphabet)
{
    if (Keep < 0)
        Keep = 0;
    if (Keep > Text.size())
        return Text;
    if (Alphabet.isEmpty())
        throw Exception(QStringLiteral("IncChar: empty alphabet for %1").arg(Text));
    if (Keep == Text.size())
        return Text + Alphabet.at(0);
    QString tail = Text.mid(Keep);
    for (const QChar ch : tail) {
        if (!Alphabet.contains(ch))
            throw Exception(QStringLiteral("IncChar: Character %1 not found (%2)").arg(QString(ch), Text));
    }
    for (int i = static_cast<int>(tail.size()) - 1; i >= 0; --i) {
        const int v = static_cast<int>(Alphabet.indexOf(tail.at(i)));
        if (v + 1 < Alphabet.size()) {
            tail[i] = Alphabet.at(v + 1);
            return Text.left(Keep) + tail;
        }
        tail[i] = Alphabet.at(0);  // carry to the left
    }
    return Text.left(Keep) + Alphabet.at(0) + tail;
}

// ---- Exceptions -------------------------------------------------------------------------

void StandardExceptionDiv(QObject* Sender, const std::exception& E, const std::function<void(const QString&, bool)>& Callback,
                          bool StackTrace)
{
    try {
        const QString className = ExceptionClassName(E);
        QString text = className;
        if (Sender != nullptr) {
            const QObject* owner = Sender->parent();
            text += u" Sender: "_qs + Sender->objectName() + u' ' + QString::fromLatin1(Sender->metaObject()->className()) +
                    u" Owner: "_qs + (owner != nullptr ? owner->objectName() : QString());
        }
        if (StackTrace) {
            text += u' ' + ExceptionMessage(E);
            ToErrorLog(text, LOG_EXCEPTIONS);
            ExceptionLogging(E);
        } else {
            text += u' ' + className + u'\r' + ExceptionMessage(E);
            ToErrorLog(text, LOG_EXCEPTIONS);
        }
        if (Callback)
            Callback(text, true);
    } catch (...) {
    }
}
