#include "schema/schema_tables.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// Column names of a table as stored, upper case, twins included.
QSet<QString> ColumnsOf(const TTableDef& Table)
{
    QSet<QString> cols;
    for (const TColumnDef* c : TableColumns(Table)) {
        cols.insert(c->Column().toUpper());
        if (c->HasTZOTwin())
            cols.insert(c->TZOColumn().toUpper());
    }
    return cols;
}

QHash<QString, QSet<QString>> TablesByName()
{
    QHash<QString, QSet<QString>> tables;
    for (const TTableDefFunc def : AllSchemaTables())
        tables.insert(QString::fromLatin1(def().TableName).toUpper(), ColumnsOf(def()));
    return tables;
}

TEST(SchemaTables, TableNamesAreUniqueAndEveryTableHasColumns)
{
    QSet<QString> names;
    for (const TTableDefFunc def : AllSchemaTables()) {
        const TTableDef& t = def();
        ASSERT_TRUE(t.IsTable()) << t.RecordName;
        const QString name = QString::fromLatin1(t.TableName).toUpper();
        EXPECT_FALSE(names.contains(name)) << "table described twice: " << t.TableName;
        names.insert(name);
        EXPECT_FALSE(ColumnsOf(t).isEmpty()) << t.TableName;
    }
    // The tables the programs need from their first start.
    for (const char* needed : {"PARAMETER", "PARAMBESCHREIBUNG", "HISTKOPF", "HISTZEILE", "TABCHANGE", "EDITLOCK",
                               "BEHAELTER", "FLAEVENT", "TERMINALSESSION", "KVQRICH"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(needed))) << needed;
}

TEST(SchemaTables, ColumnsAreUniqueWithinATableAndKeysAreSound)
{
    for (const TTableDefFunc def : AllSchemaTables()) {
        const TTableDef& t = def();
        QSet<QString> seen;
        int identities = 0;
        for (const TColumnDef* column : TableColumns(t)) {
            const TColumnDef& c = *column;
            QStringList names{c.Column().toUpper()};
            if (c.HasTZOTwin())
                names << c.TZOColumn().toUpper();
            for (const QString& n : names) {
                EXPECT_FALSE(seen.contains(n)) << t.TableName << "." << n.toStdString();
                seen.insert(n);
            }
            if (c.IsIdentity()) {
                ++identities;
                EXPECT_TRUE(c.Kind == TColumnKind::Int32 || c.Kind == TColumnKind::Int64) << t.TableName;
            }
            if (c.Kind == TColumnKind::String) {
                EXPECT_GT(c.Length, 0) << t.TableName << "." << c.FieldName;
            }
        }
        EXPECT_LE(identities, 1) << t.TableName;
    }
}

TEST(SchemaTables, IndexesNameExistingColumnsAndAreNamedOnce)
{
    const QHash<QString, QSet<QString>> tables = TablesByName();
    QSet<QString> names;  // index names are unique in the whole database on some kinds
    for (const TIndexDef& ix : AllSchemaIndexes()) {
        const QString table = QString::fromLatin1(ix.Table).toUpper();
        ASSERT_TRUE(tables.contains(table)) << "index " << ix.Name << " on unknown table " << ix.Table;
        const QString name = QString::fromLatin1(ix.Name).toUpper();
        EXPECT_FALSE(names.contains(name)) << "index named twice: " << ix.Name;
        names.insert(name);
        const QStringList cols = QString::fromLatin1(ix.Columns).split(u',');
        EXPECT_FALSE(cols.isEmpty()) << ix.Name;
        QSet<QString> inIndex;
        for (QString col : cols) {
            col = col.trimmed();
            if (col.endsWith(QStringLiteral(" DESC"), Qt::CaseInsensitive))
                col.chop(5);
            col = col.trimmed().toUpper();
            EXPECT_TRUE(tables[table].contains(col)) << ix.Name << ": no column " << col.toStdString();
            EXPECT_FALSE(inIndex.contains(col)) << ix.Name << ": column twice " << col.toStdString();
            inIndex.insert(col);
        }
    }
}

TEST(SchemaTables, TheKeysTheProgramsRelyOnHaveTheirIndexes)
{
    struct Expected {
        const char* Name;
        const char* Table;
        const char* Columns;
        bool Unique;
    };
    // Index hints of the statements and the unique keys of cylinders and vouchers.
    const Expected cases[] = {
        {"Behaelter_BID", "BEHAELTER", "BIDNR", true},
        {"Behaelter_HKey", "BEHAELTER", "CCODE,HERSJH,HERSKZ,HERSNR", true},
        {"Behaelter_Nummer", "BEHAELTER", "CCODE,BEHART,NUMMER,BEHGR", false},
        {"FlaEvent_FLAID", "FLAEVENT", "FLAID", false},
        {"AppConnect_Token", "AppConnect", "ac_Token", true},
        {"BuendelNummer_SBUENDEL", "BuendelNummer", "bn_SBUENDEL", true},
        {"KVQRich_TabRecoID", "KVQRich", "ri_TABID,ri_RECOID", false},
    };
    for (const Expected& e : cases) {
        const TIndexDef* found = nullptr;
        for (const TIndexDef& ix : AllSchemaIndexes())
            if (QString::fromLatin1(ix.Name).compare(QString::fromLatin1(e.Name), Qt::CaseInsensitive) == 0)
                found = &ix;
        ASSERT_NE(found, nullptr) << e.Name;
        EXPECT_EQ(QString::fromLatin1(found->Table).toUpper(), QString::fromLatin1(e.Table).toUpper()) << e.Name;
        EXPECT_EQ(QString::fromLatin1(found->Columns).toUpper(), QString::fromLatin1(e.Columns).toUpper()) << e.Name;
        EXPECT_EQ(found->Unique, e.Unique) << e.Name;
    }
}

TEST(SchemaTables, EmbeddedRecordsGiveTheirColumnsUnderTheNamesOfTheTable)
{
    const QHash<QString, QSet<QString>> tables = TablesByName();
    const struct {
        const char* Table;
        const char* Column;
        bool Present;
    } cases[] = {
        {"KONTROLLBUCHUNG", "KSNummer", true},
        {"UMSTANZHNR", "EVENTID", true},
        {"UMSTANZHNR", "AltCCODE", true},
        {"UMSTANZHNR", "NeuBaujahr", true},
        {"UMSTANZHNR", "AltHerstISO", true},
        {"UMSTANZHNR", "NeuHerstNum", true},
        {"UMSTANZHNR", "CCode", false},
        {"Externdaten", "ed_UsedPerID", true},
        {"Externdaten", "ed_FLAID", true},
        {"Externdaten", "ed_BIDNR", true},
        {"Externdaten", "ed_LAGNR", true},
        {"Externdaten", "ed_VGEWIN", false},  // the cylinder columns end with LAGNR
        {"Externdaten", "BIDNR", false},
        {"MaintenanceSteps", "ss_Key", false},  // the linked service step is held in memory only
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables.value(QString::fromLatin1(c.Table).toUpper()).contains(QString::fromLatin1(c.Column).toUpper()),
                  c.Present)
            << c.Table << "." << c.Column;
    // The identity of an embedded record is the table's identity.
    for (const TTableDefFunc def : AllSchemaTables())
        if (QString::fromLatin1(def().TableName) == u"Externdaten") {
            ASSERT_NE(def().IdentityColumn(), nullptr);
            EXPECT_EQ(def().IdentityColumn()->Column(), QStringLiteral("ed_FLAID"));
        }
}

TEST(SchemaTables, DefaultsNameExistingColumnsOnce)
{
    const QHash<QString, QSet<QString>> tables = TablesByName();
    QSet<QString> seen;
    for (const TColumnDefault& d : AllColumnDefaults()) {
        const QString table = QString::fromLatin1(d.Table).toUpper();
        const QString col = QString::fromLatin1(d.Column).toUpper();
        ASSERT_TRUE(tables.contains(table)) << d.Table;
        EXPECT_TRUE(tables[table].contains(col)) << d.Table << "." << d.Column;
        EXPECT_FALSE(seen.contains(table + u'.' + col)) << d.Table << "." << d.Column;
        seen.insert(table + u'.' + col);
        EXPECT_STRNE(d.Value, "") << d.Table << "." << d.Column;
    }
}

}  // namespace
