#ifndef DB_FIELDS_H
#define DB_FIELDS_H

#include "date_time.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

// Data type of a result column, as the readers of the query object tell them apart.
enum TFieldType {
    ftUnknown,
    ftString,
    ftWideString,
    ftMemo,
    ftWideMemo,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftFMTBcd,
    ftDate,
    ftTime,
    ftDateTime,
    ftTimeStamp,
    ftBlob,
};

class TFields;
class TResultSet;

// One column of a materialised result; its value is that of the current row.
class TField {
public:
    TField(TResultSet& Owner, int Index, const QString& Name, const QString& Origin, TFieldType Type);

    const QString& FieldName() const { return FName; }
    // The column the field was read from: the name without the "_" + number that a
    // second selection of the same name gets.
    const QString& Origin() const { return FOrigin; }
    TFieldType DataType() const { return FType; }
    int Index() const { return FIndex; }
    bool IsBlob() const { return FType == ftBlob; }
    // The fields of the same result.
    const TFields& Siblings() const;
    bool IsText() const;

    bool IsNull() const;
    QVariant Value() const;
    // Text with tabs and line breaks turned into blanks and trailing blanks removed, so
    // that tab-separated lines built from results stay intact.
    QString AsString() const;
    // Text as stored.
    QString AsRawString() const;
    std::int32_t AsInteger() const;
    std::int64_t AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    // 0 for null and for texts that are no date-time.
    TDateTime AsDateTime() const;
    QByteArray AsBytes() const;

    // Changes the value of the current row in memory (not in the database).
    void SetValue(const QVariant& Value);

private:
    TResultSet& FOwner;
    int FIndex;
    QString FName;
    QString FOrigin;
    TFieldType FType;
};

// The fields of a result, by position and by name (names compare case-insensitively).
class TFields {
public:
    int Count() const { return static_cast<int>(FFields.size()); }
    TField& operator[](int Index) const { return *FFields.at(static_cast<std::size_t>(Index)); }
    TField* FindField(const QString& Name) const;
    // Raises EDatabaseError when there is no field of that name.
    TField& FieldByName(const QString& Name) const;
    QStringList Names() const;

private:
    friend class TResultSet;
    std::vector<std::unique_ptr<TField>> FFields;
};

// A result read completely into memory, with a cursor that moves both ways.
// Bof: at the first row (or the result is empty); Eof: a move went past the last row
// (or the result is empty).
class TResultSet {
public:
    struct TColumn {
        QString Name;
        TFieldType Type = ftUnknown;
    };

    TResultSet() = default;
    TResultSet(const TResultSet&) = delete;
    TResultSet& operator=(const TResultSet&) = delete;

    // Replaces the result; repeated names get "_1", "_2" ... as the second, third
    // selection of a column does.
    void Assign(const QList<TColumn>& Columns, QList<QVariantList>&& Rows);
    void Clear();
    bool Active() const { return FActive; }

    const TFields& Fields() const { return FFields; }
    int RecordCount() const { return static_cast<int>(FRows.size()); }
    int RecNo() const { return FRow; }  // 0-based, -1 when there is no row
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    void First();
    void Last();
    void Next();
    void Prior();

    QVariant Value(int Column) const;
    void SetValue(int Column, const QVariant& Value);

private:
    TFields FFields;
    QList<QVariantList> FRows;
    int FRow = -1;
    bool FBof = true;
    bool FEof = true;
    bool FActive = false;
};

// Reads a date-time from a value as the drivers deliver it: a date-time, a date, or an
// ISO text "YYYY-MM-DD[ hh:nn[:ss[.zzz]]]" (SQLite). 0 for anything else.
TDateTime VariantToDateTime(const QVariant& Value);

#endif
