#ifndef FOUNDATION_TOOLS_H
#define FOUNDATION_TOOLS_H

#include "date_time.h"
#include "text_file.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <ranges>

class QObject;

// The small routines every program links: command line, folders and files, computer and
// session names, data-source files, text helpers, searches and sorts, dates and numbers,
// check characters and the standard exception handler. Routines that read the system return
// empty results instead of raising. Positions in texts count from 1, as stored data and
// callers expect.

// ---- Command line -----------------------------------------------------------------------
// Element 0 is the program, the arguments follow from 1. The elements are the list given to
// SetProgramArguments when one was set (programs set it at start, tests inject their own;
// an empty list drops it), else QCoreApplication::arguments() when an application exists,
// else this process's own command line.
void SetProgramArguments(const QStringList& Arguments);
QStringList ProgramArguments();

// Position of the first element from First on (First below 1 counts as 1) that names the
// switch Name: case-insensitively, with or without a leading "/" or "-", with or without a
// value after ":" or "=" (the name ends at the first ":", or without one at the first "=").
// -1 when none does.
int ParamStrFind(const QString& Name, int First = 1);
// The value of element Position (1 .. count): the text after its first ":", or without one
// after its first "="; empty when it has neither or Position is out of range. Keeps its case.
QString ParamStrGetValue(int Position);

// ---- Program, folders and files ---------------------------------------------------------
// Folders are returned with a trailing "/" unless said otherwise.
QString ExeFile();  // full path of the running program
QString ExeDir();   // its folder
// The file that holds this code: the shared library when the code was linked into one,
// else the program.
QString GetModulFilename();
// The user's data folder of this program: XDG data home (QStandardPaths) plus the program
// name without extension; created when missing.
QString AppDataDir();
// Where files that belong "beside the program" go: the program folder when it is writable,
// else AppDataDir().
QString ProgramDataDir();
// The program's INI file: the program's file name with the extension ".INI", in AppDataDir()
// with the flag, else beside the module (GetModulFilename) when that folder is writable,
// else in AppDataDir().
QString IniFileName(bool InAppDataDir = false);
QString UserProfileDir();  // the home folder (HOME; WinDir() when that is empty)
QString XTempDir();        // the temporary folder (TMPDIR or /tmp)
QString WinDir();          // stand-in for the system folder: "/etc/"

// Shell folder identifiers that the system uses.
constexpr int CSIDL_PERSONAL = 0x0005;        // XDG documents folder
constexpr int CSIDL_APPDATA = 0x001A;         // XDG data home
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;   // XDG data home (Linux has no roaming split)
constexpr int CSIDL_COMMON_APPDATA = 0x0023;  // first shared XDG data folder (XDG_DATA_DIRS)
// The folder's path without trailing "/"; empty for every other identifier.
QString GetShellFolder(int CSIDL);

// The name of the folder that contains the file ("/a/b/c.txt" gives "b"); empty when the
// name has no folder part.
QString ExtractLastSubFolder(const QString& FileName);
// True when the file exists and can be opened for reading (folders give false).
bool ExistFile(const QString& FileName);
// Size in bytes, -1 when there is no such file.
std::int64_t GetFileSize(const QString& FileName);
// Appends Folder + name for the entries of Folder that match Mask (wildcards "*" and "?",
// case-insensitive; "*.*" matches every name). With PlainEntries: files and folders that are
// not hidden, without "." and ".."; without it: every entry, "." and ".." included when the
// mask matches them. With a RefDate other than 0 an entry is taken only when comparing
// RefDate with its modification time gives Relation (-1 RefDate earlier, 0 equal to the
// millisecond, 1 later). Recursive descends into the matching folders (never "." or "..",
// never through a symbolic link). True when the first folder had any matching entry.
bool FindFiles(const QString& Folder, const QString& Mask, QStringList& List, bool PlainEntries = false,
               bool Recursive = false, TDateTime RefDate = 0, int Relation = 0);
// Deletes the file and logs Reason + ":" (nothing when Reason is empty) and the file name in
// double quotes at level 0.
void DeleteFileWriteErrorLog(const QString& FileName, const QString& Reason);

// ---- Computer, user and session ---------------------------------------------------------
QString XGetComputerName();  // the host name
QString XGetUsername();      // the account the process runs as
// True in a remote session: an SSH login (SSH_CONNECTION, SSH_CLIENT) or an xrdp session
// (XRDP_SESSION).
bool XIsRemoteSession();
// Key "UseClientName" of section "Session" of the program INI file (IniFileName()); default true.
bool UseClientNameInRemoteSession();
// The computer a user sits at: in a remote session with UseClientNameInRemoteSession the
// environment variable CLIENTNAME when it is not empty, in every other case XGetComputerName.
QString XGetClientName();
QString XGetEnv(const QString& Name);  // empty when not set
// The moment the computer started: now minus the whole seconds of /proc/uptime; 0 when unknown.
TDateTime GetBootTime();

// One-line message text of an errno code, "Unknown error code: <code>" when the system has none.
QString GetLastErrorText(int Code);

// An account to start programs under. FPassword holds the password enciphered with the
// installation's cipher key as hexadecimal text; it is never logged.
struct TWindowsCredential {
    QString FUsername;
    QString FPassword;
    QString FDomain;
    QString FAlias;

    static TWindowsCredential Empty();
    void SetClearTextPassword(const QString& _pw);
    void SetEncryptedPassword(const QString& _pw);  // an enciphered hex text, stored as it is
    QString GetClearTextPassword() const;
    // Empty for a user principal name ("user@domain"), else FDomain, "." when that is empty.
    QString GetCorrectDomain() const;
    // User name, password and GetCorrectDomain all set, or a user principal name with a password.
    bool IsValid() const;
};

// Writes an ODBC data source for Microsoft SQL Server through FreeTDS as a section of
// unixODBC's odbc.ini: the user file (ODBCINI, else ~/.odbc.ini) when UserDSN is 1, else
// the system file ($ODBCSYSINI/odbc.ini, else /etc/odbc.ini). Server may be "host",
// "host,port" or "host\instance". Names or values that would break the file are refused.
// Failure is logged; the result tells whether the data source was written.
bool Create_MSSQL_ODBC(int UserDSN, const QString& DSN, const QString& Database, const QString& Description,
                       const QString& Server);


// ---- Text -------------------------------------------------------------------------------
// The field from Pos up to the next Separator; Pos moves behind the separator's first
// character (length + 1 when there is none).
void ParseStr(const QString& Text, int& Pos, const QString& Separator, QString& Field);
// The same with a one-character separator; from a position beyond the end it returns an
// empty field and leaves the position.
void IniParseString(const QString& Text, int& Pos, QChar Separator, QString& Field);
// Splits Text at Separator into List (cleared first with Clear). Empty fields are kept only
// with KeepEmpty and never after the last separator: "a;;b" gives a, "", b with it and only
// a without it.
void FromOneStr(const QString& Text, QStringList& List, QChar Separator, bool Clear = true, bool KeepEmpty = false);
// True when a field of the separated list equals Item; the search ends at the first empty field.
bool IsMemberOfStr(const QString& ListText, const QString& Item, QChar Separator, bool IgnoreCase = false);
int CountCharFromStr(const QString& Text, QChar Ch);  // 0 for the character #0
// Occurrences of Ch; with an Escape other than #0 an occurrence right after it is not counted.
int CountChar(const QString& Text, QChar Ch, QChar Escape = QChar());
// Position of the first Ch (0 when none) and the length of the run of Ch starting there.
void CountCharInStr(const QString& Text, QChar Ch, int& Pos, int& Count);
// The same from Pos on; Pos becomes the position of the run's last character (0 when none).
void CountCharInStrEx(const QString& Text, QChar Ch, int& Pos, int& Count);
// The text between the first "<" and the first ">" when it has both, else the whole text.
QString GetPrintKey(const QString& Text);
// Position of the ")" that closes the first bracket level (the count of "(" minus ")" drops
// to 0 there); length + 1 when there is none; 0 for an empty text.
int GetClosingBracketIdx(const QString& Text);
QString StrCopy(const QString& Text, int Start, int Count = 0);  // Count 0: to the end
int PosEx(const QString& Pattern, const QString& Text, int Start = 1);  // 0 when absent
bool CompStrList(const QStringList& A, const QStringList& B);  // same lines, case-sensitive
void StringListAdd(QStringList& Target, const QStringList& Source);
// The encoding of new text files: UTF-8 with BOM, else the system's single-byte code page.
TTextEncoding GetEncoding(bool Utf8);

// ---- Binary searches over sorted tab-separated lines ------------------------------------
// Field n of a line is read by IniParseString with a tab, n times from position 1. The list
// must be sorted by that field. Each returns whether the key was found; Line is the found
// line, else empty. Index is the position found; when the key is missing it holds the last
// position compared (left as it was for an empty list).
bool BinSearchStr2GetIdx(const QStringList& List, const QString& Key, int Field, int& Index, QString& Line);
bool BinSearchStrGetIdx(const QStringList& List, const QString& Key, int& Index, QString& Line);
bool BinSearchStr(const QStringList& List, const QString& Key, QString& Line);
QString BinSearchStr(const QStringList& List, const QString& Key);
// The field is read as a whole number (0 when it is not one). When the key is missing,
// Index holds the last position compared whose number was greater than the key (left as
// it was when there was none).
bool BinSearchLongGetIdx(const QStringList& List, std::int32_t Key, int Field, int& Index, QString& Line);
bool BinSearchLong(const QStringList& List, std::int32_t Key, int Field, QString& Line);
// Lines sorted by field 1 and within it by field 2: finds the line with both keys. When Key1
// is present, Index is a position inside (or, when every line of the group is below Key2,
// just behind) the group of lines with Key1.
bool BinSearchLong2GetIdx(const QStringList& List, std::int32_t Key1, std::int32_t Key2, int& Index, QString& Line);
bool BinSearchLong2(const QStringList& List, std::int32_t Key1, std::int32_t Key2, QString& Line);

namespace tools_detail {
// Whether a compare routine is given (a null function pointer or an empty std::function is not).
template <class F>
bool HasTarget(const F&)
{
    return true;
}
template <class R, class... A>
bool HasTarget(R (*F)(A...))
{
    return F != nullptr;
}
template <class Sig>
bool HasTarget(const std::function<Sig>& F)
{
    return static_cast<bool>(F);
}
// The binary search of the list searches: Compare(i) < 0 when the key sorts before element i.
// OnGreaterOnly sets Index only at elements above the key. Returns the position or -1.
template <class CompareAt>
int MidpointSearch(int Count, CompareAt&& Compare, int& Index, bool OnGreaterOnly)
{
    if (Count <= 0)
        return -1;
    int lo = 0;
    int hi = Count - 1;
    int mid = (lo + hi) / 2;
    for (;;) {
        const int c = Compare(mid);
        if (c == 0) {
            Index = mid;
            return mid;
        }
        if (c < 0) {
            hi = mid - 1;
            Index = mid;
        } else {
            lo = mid + 1;
            if (!OnGreaterOnly)
                Index = mid;
        }
        const int next = (lo + hi) / 2;  // rounds toward zero
        if (next == mid || next < 0 || next >= Count)
            return -1;
        mid = next;
    }
}
}  // namespace tools_detail

// Binary search over a sorted list with Compare(Item, element) < 0, 0, > 0: the position of
// an equal element, -1 when there is none (also for an empty list).
template <std::ranges::random_access_range Range, class Item, class Compare>
int BinSearchList(const Range& List, const Item& It, Compare&& Cmp)
{
    if (!tools_detail::HasTarget(Cmp))
        return -1;
    int index = -1;
    const auto first = std::ranges::begin(List);
    return tools_detail::MidpointSearch(
        static_cast<int>(std::ranges::size(List)), [&](int i) { return Cmp(It, first[i]); }, index, false);
}

// Sorts the elements Low..High of Items in place, ascending by Cmp(a, b) < 0. Items holds the
// elements from index FirstIndex on (element i is Items[i - FirstIndex]). False, and nothing
// changed, when High < Low, Cmp is missing or Low..High lies outside Items; High == Low is
// true without a comparison. The sort is stable and needs no work stack, so any length sorts
// completely; it stays in bounds even when Cmp is not a strict ordering.
template <std::ranges::random_access_range Range, class Compare>
bool SortArray(Range&& Items, int FirstIndex, int Low, int High, Compare&& Cmp)
{
    if (High < Low || !tools_detail::HasTarget(Cmp))
        return false;
    const auto size = static_cast<std::ptrdiff_t>(std::ranges::size(Items));
    const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(Low) - FirstIndex;
    const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(High) - FirstIndex;
    if (from < 0 || to >= size)
        return false;
    if (from == to)
        return true;
    const auto first = std::ranges::begin(Items);
    std::stable_sort(first + from, first + to + 1,
                     [&](const auto& a, const auto& b) { return Cmp(a, b) < 0; });
    return true;
}

// Binary search for the leftmost element with Cmp(element, Key) == 0 among the elements
// FirstIndex .. FirstIndex + HighestOffset (HighestOffset = count - 1; element i is
// Items[i - FirstIndex]). Index becomes the first element not below the key (the insertion
// point); the result tells whether an equal element was met. A HighestOffset beyond Items
// searches what Items holds.
template <std::ranges::random_access_range Range, class Key, class Compare>
bool FindInArray(const Range& Items, int FirstIndex, int HighestOffset, const Key& K, Compare&& Cmp, int& Index)
{
    Index = FirstIndex;
    if (!tools_detail::HasTarget(Cmp))
        return false;
    const int size = static_cast<int>(std::ranges::size(Items));
    if (HighestOffset > size - 1)
        HighestOffset = size - 1;
    const auto first = std::ranges::begin(Items);
    int lo = FirstIndex;
    int hi = FirstIndex + HighestOffset;
    bool found = false;
    while (hi >= lo) {
        const int mid = lo + (hi - lo) / 2;
        const int c = Cmp(first[mid - FirstIndex], K);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0)
                found = true;
        }
    }
    Index = lo;
    return found;
}

// ---- Dates and numbers ------------------------------------------------------------------
TDateTime Date0101(TDateTime Value);  // 1 January of the value's year
TDateTime Date3112(TDateTime Value);  // 31 December of the value's year
int YearofDate(TDateTime Value);
int MonthofDate(TDateTime Value);
bool SameDateTime(TDateTime A, TDateTime B, double Epsilon);  // |A - B| < Epsilon
bool BetweenDT(TDateTime Value, TDateTime From, TDateTime To);  // From < Value < To
// Rounds Value to Digits decimals. A positive value that lies half-way is nudged up by
// 0.01 / 10^Digits first when Digits >= 1 (2.345 gives 2.35); otherwise halves go to the even
// neighbour (2.5 to 0 digits gives 2, -0.125 to 2 digits gives -0.12), as stored values expect.
double mround(int Digits, double Value);
// a minus b times the floor of a / b: a remainder with the sign of b. b = 0 gives a.
std::int32_t MyMod(std::int32_t a, std::int32_t b);

// ---- Check characters and counters ------------------------------------------------------
// The check character of ISO/IEC 7064 hybrid MOD (M+1, M) over Alphabet (M characters, the
// value of a character is its position). Empty for an empty text. Throws Exception for a
// character that is not in the alphabet.
QString GetCheckCharISO7064Hybrid(const QString& Text, const QString& Alphabet);
// Counts Text up by one like an odometer with Alphabet as digits, keeping the first Keep
// characters as they are (Keep == length appends the first digit; Keep > length leaves the
// text; a carry out of the tail puts the first digit in front of the tail). Throws Exception
// for a tail character that is not in the alphabet or an empty alphabet.
QString IncChar(const QString& Text, int Keep, const QString& Alphabet);

// ---- Exceptions -------------------------------------------------------------------------
// Builds one message from the exception (and the sender's name, class and owner when there
// is a sender), logs it (with the stack trace when StackTrace is set) and hands it to
// Callback with true. Never throws.
void StandardExceptionDiv(QObject* Sender, const std::exception& E,
                          const std::function<void(const QString&, bool)>& Callback = {}, bool StackTrace = false);

#endif
