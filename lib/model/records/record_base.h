#ifndef MODEL_RECORDS_RECORD_BASE_H
#define MODEL_RECORDS_RECORD_BASE_H

#include "date_time.h"
#include "date_time_ex.h"
#include "string_types.h"
#include "table_def.h"

#include <QChar>
#include <QString>

#include <bit>
#include <cstdint>
#include <type_traits>

class QWidget;

// The generic machinery of the record types. Every record is declared from one field
// list, an X-macro of entries
//     C(FieldName, Kind, Arg, Column, Flags)
// Kind is a member of TColumnKind; Arg is the capacity of a String field, the C++ type
// of an Enum, Set, Record or Array field, and 0 otherwise; Column is the table column
// ("" the field name, nullptr not a column); Flags are cf... flags of table_def.h.
// From that list come the struct's fields (VREK_RECORD), its description (Def) and the
// generic Init, ClearString, Compare, ToString, FromString and GetHistoryKey.

// C++ type, capacity and nested description of each kind.
#define VREK_FTYPE_Int32(A) std::int32_t
#define VREK_FTYPE_Int64(A) std::int64_t
#define VREK_FTYPE_Double(A) double
#define VREK_FTYPE_Bool(A) bool
#define VREK_FTYPE_Char(A) QChar
#define VREK_FTYPE_String(A) TString<A>
#define VREK_FTYPE_Text(A) QString
#define VREK_FTYPE_DateTime(A) TDateTime
#define VREK_FTYPE_DateTimeEx(A) TDateTimeEx
#define VREK_FTYPE_Enum(A) A
#define VREK_FTYPE_Set(A) A
#define VREK_FTYPE_Record(A) A
#define VREK_FTYPE_Array(A) A
#define VREK_FTYPE_Control(A) QWidget*

#define VREK_FLEN_Int32(A) 0
#define VREK_FLEN_Int64(A) 0
#define VREK_FLEN_Double(A) 0
#define VREK_FLEN_Bool(A) 0
#define VREK_FLEN_Char(A) 1
#define VREK_FLEN_String(A) A
#define VREK_FLEN_Text(A) 0
#define VREK_FLEN_DateTime(A) 0
#define VREK_FLEN_DateTimeEx(A) 0
#define VREK_FLEN_Enum(A) 0
#define VREK_FLEN_Set(A) 0
#define VREK_FLEN_Record(A) 0
#define VREK_FLEN_Array(A) 0
#define VREK_FLEN_Control(A) 0

#define VREK_FNEST_Int32(A) nullptr
#define VREK_FNEST_Int64(A) nullptr
#define VREK_FNEST_Double(A) nullptr
#define VREK_FNEST_Bool(A) nullptr
#define VREK_FNEST_Char(A) nullptr
#define VREK_FNEST_String(A) nullptr
#define VREK_FNEST_Text(A) nullptr
#define VREK_FNEST_DateTime(A) nullptr
#define VREK_FNEST_DateTimeEx(A) nullptr
#define VREK_FNEST_Enum(A) nullptr
#define VREK_FNEST_Set(A) nullptr
#define VREK_FNEST_Record(A) &A::Def
#define VREK_FNEST_Array(A) &A::ItemType::Def
#define VREK_FNEST_Control(A) nullptr

#define VREK_DECLARE_FIELD(Name, Kind, Arg, Column, Flags) VREK_FTYPE_##Kind(Arg) Name{};
#define VREK_VISIT_FIELD(Name, Kind, Arg, Column, Flags) _f(#Name, &Self::Name, static_cast<std::uint32_t>(Flags));
#define VREK_COLUMN_DEF(Name, Kind, Arg, Column, Flags) \
    TColumnDef{#Name, Column, TColumnKind::Kind, VREK_FLEN_##Kind(Arg), static_cast<std::uint32_t>(Flags), VREK_FNEST_##Kind(Arg)},

// Inside a record struct: the fields, the description and the field visitor.
#define VREK_RECORD(T, FIELDS)                        \
    FIELDS(VREK_DECLARE_FIELD)                        \
    static const TTableDef& Def();                    \
    template <class F>                                \
    static void ForEachField(F&& _f)                  \
    {                                                 \
        using Self = T;                               \
        FIELDS(VREK_VISIT_FIELD)                      \
    }

// The common operations, each declared on its own so that a record can give its own form.
#define VREK_DECLARE_INIT void Init();
#define VREK_DECLARE_CLEARSTRING void ClearString();
#define VREK_DECLARE_COMPARE(T) bool Compare(const T& _CmpRec) const;
#define VREK_DECLARE_LINE       \
    QString ToString() const;   \
    void FromString(const QString& _Str);
#define VREK_DECLARE_HISTORY QString GetHistoryKey() const;
#define VREK_COMMON_OPS(T) VREK_DECLARE_INIT VREK_DECLARE_CLEARSTRING VREK_DECLARE_COMPARE(T) VREK_DECLARE_LINE

// Definitions in the family's source file.
#define VREK_DEFINE_INIT(T) \
    void T::Init() { RecordInit(*this); }
#define VREK_DEFINE_CLEARSTRING(T) \
    void T::ClearString() { RecordClearString(*this); }
#define VREK_DEFINE_COMPARE(T) \
    bool T::Compare(const T& _CmpRec) const { return RecordEqual(*this, _CmpRec); }
#define VREK_DEFINE_LINE(T)                                            \
    QString T::ToString() const { return RecordToLine(*this); }        \
    void T::FromString(const QString& _Str) { RecordFromLine(*this, _Str); }
#define VREK_DEFINE_HISTORY(T) \
    QString T::GetHistoryKey() const { return RecordHistoryKey(*this); }
#define VREK_DEFINE_COMMON_OPS(T) VREK_DEFINE_INIT(T) VREK_DEFINE_CLEARSTRING(T) VREK_DEFINE_COMPARE(T) VREK_DEFINE_LINE(T)

// The description; TABLE is the table or view name, or nullptr for an in-memory record.
#define VREK_DEFINE_DEF(T, FIELDS, TABLE)                                         \
    const TTableDef& T::Def()                                                     \
    {                                                                             \
        static constexpr TColumnDef Columns[] = {FIELDS(VREK_COLUMN_DEF)};        \
        static constexpr TTableDef D{#T, TABLE, false, Columns, {}};              \
        return D;                                                                 \
    }
#define VREK_DEFINE_VIEW_DEF(T, FIELDS, VIEW)                                     \
    const TTableDef& T::Def()                                                     \
    {                                                                             \
        static constexpr TColumnDef Columns[] = {FIELDS(VREK_COLUMN_DEF)};        \
        static constexpr TTableDef D{#T, VIEW, true, Columns, {}};                \
        return D;                                                                 \
    }
// The same with the parts of the history key (VREK_HK and VREK_HK_TEXT entries).
#define VREK_DEFINE_DEF_HISTORY(T, FIELDS, TABLE, ...)                            \
    const TTableDef& T::Def()                                                     \
    {                                                                             \
        static constexpr TColumnDef Columns[] = {FIELDS(VREK_COLUMN_DEF)};        \
        static constexpr THistoryKeyPart History[] = {__VA_ARGS__};               \
        static constexpr TTableDef D{#T, TABLE, false, Columns, History};         \
        return D;                                                                 \
    }
#define VREK_HK(Field, Format) THistoryKeyPart{#Field, nullptr, THistoryKeyFormat::Format}
#define VREK_HK_TEXT(Text) THistoryKeyPart{nullptr, Text, THistoryKeyFormat::Plain}

template <class T>
concept RecordType = requires { T::Def(); };

template <class T>
concept RecordArrayType = requires(T a) {
    typename T::ItemType;
    a.Items;
};

// Line and key texts of single values (record_base.cpp).
QString RecordDoubleText(double Value, int Decimals);  // Decimals -1: fewest that read back (at most 10)
double RecordTextToDouble(const QString& Text);
// Date-times in the text line: empty for an empty value, else "YYYY.MM.DD HH:NN:SS.ZZZ",
// with offset " +HH:MM" behind the stored local time (whatever the display mode).
QString RecordDateTimeText(TDateTime Value);
TDateTime RecordTextToDateTime(const QString& Text);
QString RecordDateTimeExText(const TDateTimeEx& Value);
void RecordTextToDateTimeEx(const QString& Text, TDateTimeEx& Value);
std::int32_t RecordTextToInt32(const QString& Text);
std::int64_t RecordTextToInt64(const QString& Text);

// A tab-separated line being written or read.
class TRecordLineWriter {
public:
    void Add(const QString& Value)
    {
        FLine += Value;
        FLine += QChar(u'\t');
    }
    const QString& Line() const { return FLine; }

private:
    QString FLine;
};

class TRecordLineReader {
public:
    explicit TRecordLineReader(const QString& Text) : FText(Text) {}
    QString Next();  // the next field; empty texts past the end
    bool AtEnd() const { return FPos > FText.size(); }

private:
    const QString& FText;
    int FPos = 1;
};

namespace RecordField {

// Equality of single fields by the common rule: texts exact, numbers by their stored
// value (doubles bit for bit), date-times with offset in every member.
inline bool Equal(std::int32_t a, std::int32_t b) { return a == b; }
inline bool Equal(std::int64_t a, std::int64_t b) { return a == b; }
inline bool Equal(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
inline bool Equal(bool a, bool b) { return a == b; }
inline bool Equal(QChar a, QChar b) { return a == b; }
inline bool Equal(const QString& a, const QString& b) { return a == b; }
template <int N>
bool Equal(const TString<N>& a, const TString<N>& b) { return a == b; }
inline bool Equal(const TDateTimeEx& a, const TDateTimeEx& b)
{
    return Equal(a.GetLocal(), b.GetLocal()) && a.GetTZO() == b.GetTZO() && a.TZODefined() == b.TZODefined()
        && a.GetForceServerDate() == b.GetForceServerDate() && a.GetIgnoreTZO() == b.GetIgnoreTZO();
}
inline bool Equal(QWidget* a, QWidget* b) { return a == b; }
template <class E>
    requires std::is_enum_v<E>
bool Equal(E a, E b) { return a == b; }
template <class S>
    requires requires(S s) { s.Bits; }
bool Equal(const S& a, const S& b) { return a.Bits == b.Bits; }
template <RecordType R>
bool Equal(const R& a, const R& b) { return a.Compare(b); }
template <RecordArrayType A>
bool Equal(const A& a, const A& b)
{
    if (a.Items.size() != b.Items.size())
        return false;
    for (std::size_t i = 0; i < a.Items.size(); ++i)
        if (!a.Items[i].Compare(b.Items[i]))
            return false;
    return true;
}

// Emptying of texts; nested records and array elements clear their own.
template <class V>
void ClearText(V&) {}
inline void ClearText(QString& v) { v.clear(); }
template <int N>
void ClearText(TString<N>& v) { v = QString(); }
template <RecordType R>
void ClearText(R& v) { v.ClearString(); }
template <RecordArrayType A>
void ClearText(A& v)
{
    for (auto& item : v.Items)
        item.ClearString();
}

}  // namespace RecordField

template <RecordType R>
void RecordWriteFields(TRecordLineWriter& Writer, const R& Rec);
template <RecordType R>
void RecordReadFields(TRecordLineReader& Reader, R& Rec);

namespace RecordField {

inline void Write(TRecordLineWriter& w, std::int32_t v, std::uint32_t) { w.Add(QString::number(v)); }
inline void Write(TRecordLineWriter& w, std::int64_t v, std::uint32_t) { w.Add(QString::number(v)); }
inline void Write(TRecordLineWriter& w, double v, std::uint32_t flags)
{
    w.Add(RecordDoubleText(v, (flags & cfLineNoDecimals) ? 0 : -1));
}
inline void Write(TRecordLineWriter& w, bool v, std::uint32_t) { w.Add(v ? QStringLiteral("1") : QStringLiteral("0")); }
inline void Write(TRecordLineWriter& w, QChar v, std::uint32_t) { w.Add(v.isNull() ? QString() : QString(v)); }
inline void Write(TRecordLineWriter& w, const QString& v, std::uint32_t) { w.Add(v); }
template <int N>
void Write(TRecordLineWriter& w, const TString<N>& v, std::uint32_t) { w.Add(v.Content()); }
inline void Write(TRecordLineWriter& w, const TDateTimeEx& v, std::uint32_t) { w.Add(RecordDateTimeExText(v)); }
inline void Write(TRecordLineWriter&, QWidget*, std::uint32_t) {}
template <class E>
    requires std::is_enum_v<E>
void Write(TRecordLineWriter& w, E v, std::uint32_t) { w.Add(QString::number(static_cast<int>(v))); }
template <class S>
    requires requires(S s) { s.Bits; }
void Write(TRecordLineWriter& w, const S& v, std::uint32_t) { w.Add(QString::number(v.Bits)); }
template <RecordType R>
void Write(TRecordLineWriter& w, const R& v, std::uint32_t) { RecordWriteFields(w, v); }
template <RecordArrayType A>
void Write(TRecordLineWriter& w, const A& v, std::uint32_t)
{
    w.Add(QString::number(v.Items.size()));
    for (const auto& item : v.Items)
        RecordWriteFields(w, item);
}

inline void Read(TRecordLineReader& r, std::int32_t& v, std::uint32_t) { v = RecordTextToInt32(r.Next()); }
inline void Read(TRecordLineReader& r, std::int64_t& v, std::uint32_t) { v = RecordTextToInt64(r.Next()); }
inline void Read(TRecordLineReader& r, double& v, std::uint32_t) { v = RecordTextToDouble(r.Next()); }
inline void Read(TRecordLineReader& r, bool& v, std::uint32_t) { v = RecordTextToInt32(r.Next()) != 0; }
inline void Read(TRecordLineReader& r, QChar& v, std::uint32_t)
{
    const QString s = r.Next();
    v = s.isEmpty() ? QChar() : s.at(0);
}
inline void Read(TRecordLineReader& r, QString& v, std::uint32_t) { v = r.Next(); }
template <int N>
void Read(TRecordLineReader& r, TString<N>& v, std::uint32_t) { v = r.Next(); }
inline void Read(TRecordLineReader& r, TDateTimeEx& v, std::uint32_t) { RecordTextToDateTimeEx(r.Next(), v); }
inline void Read(TRecordLineReader&, QWidget*&, std::uint32_t) {}
template <class E>
    requires std::is_enum_v<E>
void Read(TRecordLineReader& r, E& v, std::uint32_t) { v = static_cast<E>(RecordTextToInt32(r.Next())); }
template <class S>
    requires requires(S s) { s.Bits; }
void Read(TRecordLineReader& r, S& v, std::uint32_t) { v.Bits = static_cast<decltype(v.Bits)>(RecordTextToInt32(r.Next())); }
template <RecordType R>
void Read(TRecordLineReader& r, R& v, std::uint32_t) { RecordReadFields(r, v); }
template <RecordArrayType A>
void Read(TRecordLineReader& r, A& v, std::uint32_t)
{
    const int count = RecordTextToInt32(r.Next());
    v.Items.clear();
    // A damaged count never makes more elements than the line still holds.
    for (int i = 0; i < count && !r.AtEnd(); ++i) {
        typename A::ItemType item;
        item.Init();
        RecordReadFields(r, item);
        v.Items.push_back(item);
    }
}

// Numbers of history keys.
QString HistoryNumber(std::int64_t Value, THistoryKeyFormat Format);
QString HistoryNumber(double Value, THistoryKeyFormat Format);

}  // namespace RecordField

// Plain date-time fields are doubles like measured values; their list entries say which
// is which, so the line form of a date-time is chosen by the kind in the description.
template <RecordType R>
void RecordWriteFields(TRecordLineWriter& Writer, const R& Rec)
{
    const TTableDef& def = R::Def();
    int index = 0;
    R::ForEachField([&](const char*, auto Member, std::uint32_t Flags) {
        const TColumnDef& col = def.Columns[index++];
        if (Flags & cfNoLine)
            return;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Rec.*Member)>, double>) {
            if (col.Kind == TColumnKind::DateTime) {
                Writer.Add(RecordDateTimeText(Rec.*Member));
                return;
            }
        }
        RecordField::Write(Writer, Rec.*Member, Flags);
    });
}

template <RecordType R>
void RecordReadFields(TRecordLineReader& Reader, R& Rec)
{
    const TTableDef& def = R::Def();
    int index = 0;
    R::ForEachField([&](const char*, auto Member, std::uint32_t Flags) {
        const TColumnDef& col = def.Columns[index++];
        if (Flags & cfNoLine)
            return;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Rec.*Member)>, double>) {
            if (col.Kind == TColumnKind::DateTime) {
                Rec.*Member = RecordTextToDateTime(Reader.Next());
                return;
            }
        }
        RecordField::Read(Reader, Rec.*Member, Flags);
    });
}

// The empty row: every field at its value-initialised state.
template <RecordType R>
void RecordInit(R& Rec)
{
    Rec = R{};
}

template <RecordType R>
void RecordClearString(R& Rec)
{
    R::ForEachField([&](const char*, auto Member, std::uint32_t) { RecordField::ClearText(Rec.*Member); });
}

// True when every field but those marked cfNoCompare (and those in Skip, a list of field
// names ending with nullptr) is equal.
template <RecordType R>
bool RecordEqual(const R& a, const R& b, const char* const* Skip = nullptr)
{
    bool equal = true;
    R::ForEachField([&](const char* Name, auto Member, std::uint32_t Flags) {
        if (!equal || (Flags & cfNoCompare))
            return;
        if (Skip != nullptr)
            for (const char* const* s = Skip; *s != nullptr; ++s)
                if (std::strcmp(*s, Name) == 0)
                    return;
        equal = RecordField::Equal(a.*Member, b.*Member);
    });
    return equal;
}

template <RecordType R>
QString RecordToLine(const R& Rec)
{
    TRecordLineWriter w;
    RecordWriteFields(w, Rec);
    return w.Line();
}

template <RecordType R>
void RecordFromLine(R& Rec, const QString& Line)
{
    Rec.Init();
    TRecordLineReader r(Line);
    RecordReadFields(r, Rec);
}

template <RecordType R>
QString RecordHistoryKey(const R& Rec)
{
    QString key;
    for (const THistoryKeyPart& part : R::Def().HistoryKey) {
        if (part.FieldName == nullptr) {
            key += QString::fromLatin1(part.Literal);
            continue;
        }
        R::ForEachField([&](const char* Name, auto Member, std::uint32_t) {
            if (std::strcmp(Name, part.FieldName) != 0)
                return;
            using V = std::remove_cvref_t<decltype(Rec.*Member)>;
            if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>)
                key += RecordField::HistoryNumber(static_cast<std::int64_t>(Rec.*Member), part.Format);
            else if constexpr (std::is_same_v<V, double>)
                key += RecordField::HistoryNumber(Rec.*Member, part.Format);
            else if constexpr (std::is_same_v<V, QString>)
                key += Rec.*Member;
            else if constexpr (requires { (Rec.*Member).Content(); })
                key += (Rec.*Member).Content();
        });
    }
    return key;
}

#endif
