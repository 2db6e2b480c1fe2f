#include "record_samples.h"

#include "records/records_all.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstring>

namespace {

// Field by field equality of every member, the fields that Compare leaves out included.
template <RecordType R>
bool AllFieldsEqual(const R& a, const R& b)
{
    bool equal = true;
    R::ForEachField([&](const char*, auto Member, std::uint32_t) {
        if (equal)
            equal = RecordField::Equal(a.*Member, b.*Member);
    });
    return equal;
}

template <RecordType R>
void CheckRoundTrip(const char* Name)
{
    SCOPED_TRACE(Name);
    if constexpr (!requires(R r, QString s) { r.FromString(s); })
        return;  // a record whose text form is a key of its own, not its row
    else
    for (int seed = 1; seed <= 3; ++seed) {
        R rec;
        FillSample(rec, seed);
        const QString line = rec.ToString();
        EXPECT_TRUE(line.endsWith(u'\t')) << line.toStdString();
        R back;
        FillSample(back, seed + 50);  // FromString starts from an empty record
        back.FromString(line);
        EXPECT_TRUE(AllFieldsEqual(rec, back)) << line.toStdString();
        EXPECT_EQ(back.ToString(), line);
    }
}

template <RecordType R>
void CheckInitAndClearString(const char* Name)
{
    SCOPED_TRACE(Name);
    R rec;
    FillSample(rec, 4);
    R cleared = rec;
    cleared.ClearString();
    R::ForEachField([&](const char* Field, auto Member, std::uint32_t) {
        using V = std::remove_cvref_t<decltype(rec.*Member)>;
        if constexpr (std::is_same_v<V, QString>) {
            EXPECT_TRUE((cleared.*Member).isEmpty()) << Field;
        } else if constexpr (requires { (rec.*Member).Content(); }) {
            EXPECT_TRUE((cleared.*Member).Content().isEmpty()) << Field;
        } else if constexpr (!RecordType<V> && !RecordArrayType<V>) {
            // The status code's ClearString also empties its change time.
            if (std::strcmp(Name, "TTechnicalStatusCode") != 0 || std::strcmp(Field, "tsc_ChangeDate") != 0) {
                EXPECT_TRUE(RecordField::Equal(rec.*Member, cleared.*Member)) << Field << " is not a text";
            }
        }
    });
    rec.Init();
    R empty{};
    empty.Init();
    EXPECT_TRUE(AllFieldsEqual(rec, empty));
}

// Compare sees a change of every field it compares and ignores the fields it leaves out.
template <RecordType R>
void CheckCompareByField(const char* Name)
{
    SCOPED_TRACE(Name);
    R base;
    FillSample(base, 5);
    EXPECT_TRUE(base.Compare(base));
    int index = 0;
    R::ForEachField([&](const char* Field, auto Member, std::uint32_t Flags) {
        ++index;
        R changed = base;
        ChangeField(changed.*Member, index);
        if (Flags & cfNoCompare) {
            EXPECT_TRUE(base.Compare(changed)) << Field << " takes part in Compare";
        } else {
            EXPECT_FALSE(base.Compare(changed)) << Field << " is left out of Compare";
        }
    });
}

template <RecordType R>
void CheckDescription(const char* Name)
{
    SCOPED_TRACE(Name);
    const TTableDef& def = R::Def();
    EXPECT_STREQ(def.RecordName, Name);
    int fields = 0;
    R::ForEachField([&](const char* Field, auto, std::uint32_t) {
        ASSERT_LT(fields, static_cast<int>(def.Columns.size()));
        EXPECT_STREQ(def.Columns[static_cast<std::size_t>(fields)].FieldName, Field);
        ++fields;
    });
    EXPECT_EQ(fields, static_cast<int>(def.Columns.size()));

    QSet<QString> columns;
    for (const TColumnDef& col : def.Columns) {
        if (col.Kind == TColumnKind::String) {
            EXPECT_GT(col.Length, 0) << col.FieldName;
        }
        if (col.Kind == TColumnKind::Record || col.Kind == TColumnKind::Array) {
            EXPECT_NE(col.Nested, nullptr) << col.FieldName;
        }
        if (col.IsIdentity()) {
            EXPECT_EQ(col.Kind, TColumnKind::Int32) << col.FieldName;
        }
        if (!def.IsTable() || !col.IsColumn())
            continue;
        const QString column = col.Column().toLower();
        EXPECT_FALSE(columns.contains(column)) << "column twice: " << col.FieldName;
        columns.insert(column);
        if (col.HasTZOTwin()) {
            EXPECT_FALSE(columns.contains(col.TZOColumn().toLower())) << col.FieldName;
            columns.insert(col.TZOColumn().toLower());
        }
    }
    for (const THistoryKeyPart& part : def.HistoryKey) {
        if (part.FieldName == nullptr) {
            EXPECT_NE(part.Literal, nullptr);
            continue;
        }
        const TColumnDef* col = def.FindField(part.FieldName);
        ASSERT_NE(col, nullptr) << part.FieldName;
        EXPECT_TRUE(col->Kind == TColumnKind::Int32 || col->Kind == TColumnKind::Int64 || col->Kind == TColumnKind::Double
                    || col->Kind == TColumnKind::String)
            << part.FieldName;
    }
}

TEST(RecordTypes, EveryRecordTypeReadsBackItsTextLine)
{
#define VREK_CHECK(T) CheckRoundTrip<T>(#T);
    VREK_ALL_RECORDS(VREK_CHECK)
#undef VREK_CHECK
}

TEST(RecordTypes, InitEmptiesAndClearStringEmptiesOnlyTexts)
{
#define VREK_CHECK(T) CheckInitAndClearString<T>(#T);
    VREK_ALL_RECORDS(VREK_CHECK)
#undef VREK_CHECK
}

TEST(RecordTypes, CompareSeesEveryComparedField)
{
#define VREK_CHECK(T) CheckCompareByField<T>(#T);
    VREK_ALL_RECORDS(VREK_CHECK)
#undef VREK_CHECK
}

TEST(RecordTypes, DescriptionsAreConsistent)
{
#define VREK_CHECK(T) CheckDescription<T>(#T);
    VREK_ALL_RECORDS(VREK_CHECK)
#undef VREK_CHECK
    QSet<QString> records;
    QSet<QString> tables;
    for (const TTableDefFunc def : AllRecordDefs()) {
        const TTableDef& d = def();
        EXPECT_FALSE(records.contains(QString::fromLatin1(d.RecordName))) << d.RecordName;
        records.insert(QString::fromLatin1(d.RecordName));
        if (d.TableName == nullptr)
            continue;
        const QString table = QString::fromLatin1(d.TableName).toLower();
        EXPECT_FALSE(tables.contains(table)) << "table described twice: " << d.TableName;
        tables.insert(table);
    }
}

}  // namespace
