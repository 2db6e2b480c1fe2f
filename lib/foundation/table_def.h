#ifndef FOUNDATION_TABLE_DEF_H
#define FOUNDATION_TABLE_DEF_H

#include <QString>

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// The description of one table row (or of one in-memory record) as plain data: its
// columns with kind, length and flags, and the parts of its change-history key. The
// record types, their generic operations and the CREATE statements of every database
// kind are all derived from one such description; nothing here knows SQL.

enum class TColumnKind : std::uint8_t {
    Int32,       // 32-bit integer
    Int64,       // 64-bit integer
    Double,      // floating point
    Bool,        // flag, stored as 0/1
    Char,        // one character
    String,      // text of fixed capacity (Length UTF-16 units)
    Text,        // text of unbounded length
    DateTime,    // plain date-time (day number)
    DateTimeEx,  // date-time with the writer's zone offset; a column gets a twin <name>_TZO
    Enum,        // enumeration, stored as its ordinal
    Set,         // set of enumeration members, stored as a bit mask
    Record,      // nested record (its own description in Nested); its columns are not described here
    Array,       // array of records (element description in Nested); never a column
    Control,     // reference to a user-interface control; never a column, never written
};

// Column flags.
enum : std::uint32_t {
    cfKey = 1u << 0,             // part of the primary key
    cfIdentity = 1u << 1,        // number drawn by the database on insert
    cfNotNull = 1u << 2,         // the column never holds null (keys and identities never do)
    cfDateOnly = 1u << 3,        // date-time that carries a date alone
    cfNoCompare = 1u << 4,       // the record's Compare leaves the field out
    cfNoLine = 1u << 5,          // the record's text line leaves the field out
    cfLineNoDecimals = 1u << 6,  // the text line writes the number without decimals
    cfEmbedded = 1u << 7,        // a nested record whose fields are columns of this table,
                                 // under the column names of the nested description; the
                                 // record field's column text is a prefix put before each
                                 // of them, optionally followed by ":" and the last nested
                                 // column taken ("ed_:LAGNR": ed_FLAID ... ed_LAGNR)
};

struct TTableDef;
using TTableDefFunc = const TTableDef& (*)();

struct TColumnDef {
    const char* FieldName;   // name of the record field
    const char* ColumnName;  // name of the table column; "" the field name; nullptr not a column
    TColumnKind Kind;
    int Length;              // capacity of String columns, else 0
    std::uint32_t Flags;
    TTableDefFunc Nested;    // description of a Record field or of an Array's elements

    bool IsColumn() const
    {
        return ColumnName != nullptr && Kind != TColumnKind::Record && Kind != TColumnKind::Array
            && Kind != TColumnKind::Control;
    }
    QString Column() const
    {
        if (ColumnName == nullptr)
            return QString();
        return QString::fromLatin1(*ColumnName ? ColumnName : FieldName);
    }
    bool HasTZOTwin() const { return Kind == TColumnKind::DateTimeEx && IsColumn(); }
    QString TZOColumn() const { return HasTZOTwin() ? Column() + QStringLiteral("_TZO") : QString(); }
    bool IsKey() const { return (Flags & cfKey) != 0; }
    bool IsIdentity() const { return (Flags & cfIdentity) != 0; }
    bool IsNullable() const { return (Flags & (cfKey | cfIdentity | cfNotNull)) == 0; }
};

// How a number enters the history key.
enum class THistoryKeyFormat : std::uint8_t {
    Plain,       // decimal (texts as they are)
    EmptyZero,   // decimal, 0 gives an empty part
    Decimals2,   // exactly two decimals
    Shortest,    // the fewest decimals that give the value back
    ZeroPad4,    // four digits with leading zeros
};

// One part of a history key: a field (FieldName set) or a literal text.
struct THistoryKeyPart {
    const char* FieldName;
    const char* Literal;
    THistoryKeyFormat Format;
};

struct TTableDef {
    const char* RecordName;  // name of the record type
    const char* TableName;   // table (or view) the record mirrors; nullptr: in memory only
    bool IsView;
    std::span<const TColumnDef> Columns;
    std::span<const THistoryKeyPart> HistoryKey;  // empty: the record has no history key

    bool IsTable() const { return TableName != nullptr && !IsView; }
    bool HasHistoryKey() const { return !HistoryKey.empty(); }
    const TColumnDef* FindField(const char* FieldName) const
    {
        for (const TColumnDef& c : Columns)
            if (std::strcmp(c.FieldName, FieldName) == 0)
                return &c;
        return nullptr;
    }
    // The identity column, an embedded record's included (see TableColumns), or null.
    const TColumnDef* IdentityColumn() const;
};

// The columns of a table in order; the fields of an embedded nested record stand in its
// place (under their prefixed names). Table is a description that lives as long as the
// program (the list is kept per description); so do the entries.
std::vector<const TColumnDef*> TableColumns(const TTableDef& Table);

#endif
