#include "schema/create_database.h"
#include "schema/password_hash.h"
#include "schema/schema_tables.h"

#include "date_time.h"
#include "db_base.h"
#include "fields.h"
#include "program_functions.h"
#include "query_x.h"
#include "schema_ddl.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <thread>

using namespace Qt::Literals::StringLiterals;

// A database is only created once the schema describes every column its views read.
#define SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS()                                                                    \
    if (!MissingViewColumns().isEmpty())                                                                             \
    GTEST_SKIP() << "The schema does not describe yet: " << MissingViewColumns().join(u", "_s).toStdString()

namespace {

// A small table of every column form, described as the records describe theirs.
constexpr TColumnDef SampleColumns[] = {
    {"ID", "", TColumnKind::Int32, 0, cfIdentity, nullptr},
    {"Klasse", "", TColumnKind::String, 30, cfKey, nullptr},
    {"Nr", "", TColumnKind::Int32, 0, cfKey, nullptr},
    {"Wert", "", TColumnKind::Double, 0, 0, nullptr},
    {"Aktiv", "", TColumnKind::Bool, 0, cfNotNull, nullptr},
    {"Datum", "", TColumnKind::DateTimeEx, 0, 0, nullptr},
    {"Notiz", "", TColumnKind::Text, 0, 0, nullptr},
    {"Memo", nullptr, TColumnKind::String, 10, 0, nullptr},
};
constexpr TTableDef SampleTable{"TSample", "Sample", false, SampleColumns, {}};
constexpr TColumnDefault SampleDefaults[] = {{"Sample", "Aktiv", "1"}, {"Sample", "Datum", "CURRENT_TIMESTAMP"},
                                             {"Other", "Wert", "2"}};
constexpr TIndexDef SampleIndex{"Sample", "Sample_Datum", "Datum DESC, Nr", false};

TEST(SchemaDDL, SQLServerTextOfADescribedTable)
{
    const auto ddl = CreateSchemaDDL(SQL_MSSQL);
    EXPECT_EQ(ddl->CreateTableSQL(SampleTable, SampleDefaults),
              u"CREATE TABLE [Sample] (\n"
              "\t[ID] int IDENTITY(1,1) NOT NULL,\n"
              "\t[Klasse] nvarchar(30) NOT NULL,\n"
              "\t[Nr] int NOT NULL,\n"
              "\t[Wert] float NULL,\n"
              "\t[Aktiv] bit NOT NULL DEFAULT 1,\n"
              "\t[Datum] datetime2(3) NULL DEFAULT getdate(),\n"
              "\t[Datum_TZO] smallint NULL,\n"
              "\t[Notiz] nvarchar(max) NULL,\n"
              "\tCONSTRAINT [PK_Sample] PRIMARY KEY ([Klasse], [Nr])\n"
              ")"_s);
    EXPECT_EQ(ddl->CreateIndexSQL(SampleIndex, &SampleTable), u"CREATE INDEX [Sample_Datum] ON [Sample] ([Datum] DESC, [Nr])"_s);
}

TEST(SchemaDDL, UniqueIndexesOnNullableColumnsRefuseTheSameDuplicatesOnEveryKind)
{
    // SQL Server lets a unique index hold one null only: rows with a null stay out of it,
    // as they stay out of the comparison on the other kinds.
    const struct {
        TIndexDef Index;
        TSQLType Kind;
        const char16_t* Expected;
    } cases[] = {
        {{"Sample", "Sample_U", "Klasse,Wert", true}, SQL_MSSQL,
         u"CREATE UNIQUE INDEX [Sample_U] ON [Sample] ([Klasse], [Wert]) WHERE [Wert] IS NOT NULL"},
        {{"Sample", "Sample_U", "Wert,Datum DESC", true}, SQL_MSSQL,
         u"CREATE UNIQUE INDEX [Sample_U] ON [Sample] ([Wert], [Datum] DESC) WHERE [Wert] IS NOT NULL AND [Datum] IS NOT NULL"},
        {{"Sample", "Sample_U", "Klasse,Aktiv", true}, SQL_MSSQL, u"CREATE UNIQUE INDEX [Sample_U] ON [Sample] ([Klasse], [Aktiv])"},
        {{"Sample", "Sample_U", "Wert", false}, SQL_MSSQL, u"CREATE INDEX [Sample_U] ON [Sample] ([Wert])"},
        {{"Sample", "Sample_U", "Wert", true}, SQL_SQLITE, u"CREATE UNIQUE INDEX \"Sample_U\" ON \"Sample\" (\"Wert\")"},
        {{"Sample", "Sample_U", "Wert", true}, SQL_MYSQL, u"CREATE UNIQUE INDEX `Sample_U` ON `Sample` (`Wert`)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateSchemaDDL(c.Kind)->CreateIndexSQL(c.Index, &SampleTable), QString::fromUtf16(c.Expected));
}

TEST(SchemaDDL, EachKindWritesIdentityKeysAndTypesItsWay)
{
    const QString sqlite = CreateSchemaDDL(SQL_SQLITE)->CreateTableSQL(SampleTable, SampleDefaults);
    EXPECT_TRUE(sqlite.contains(u"\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT"_s)) << sqlite.toStdString();
    EXPECT_TRUE(sqlite.contains(u"\"Klasse\" VARCHAR(30) COLLATE NOCASE NOT NULL"_s));
    EXPECT_TRUE(sqlite.contains(u"UNIQUE (\"Klasse\", \"Nr\")"_s));
    const QString maria = CreateSchemaDDL(SQL_MYSQL)->CreateTableSQL(SampleTable, SampleDefaults);
    EXPECT_TRUE(maria.contains(u"`ID` INT NOT NULL AUTO_INCREMENT"_s)) << maria.toStdString();
    EXPECT_TRUE(maria.contains(u"`Datum` DATETIME(3) NULL DEFAULT CURRENT_TIMESTAMP(3)"_s));
    EXPECT_TRUE(maria.contains(u"PRIMARY KEY (`Klasse`, `Nr`)"_s));
    EXPECT_TRUE(maria.contains(u"UNIQUE KEY (`ID`)"_s));
    EXPECT_TRUE(maria.endsWith(u"ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci ROW_FORMAT=DYNAMIC"_s));
    // The field that is no column is left out everywhere.
    EXPECT_FALSE(sqlite.contains(u"Memo"_s));
    EXPECT_FALSE(maria.contains(u"Memo"_s));
}

TEST(SchemaDDL, RefusesNamesThatAreNoIdentifiers)
{
    const TIndexDef bad{"Sample", "Sample_X", "Nr; DROP TABLE Sample", false};
    EXPECT_THROW(CreateSchemaDDL(SQL_SQLITE)->CreateIndexSQL(bad, &SampleTable), EDatabaseError);
    const TIndexDef unknownTable{"Nowhere", "Nowhere_Nr", "Nr", false};
    EXPECT_THROW(CreateSchemaDDL(SQL_SQLITE)->CreateSchemaSQL({}, std::span(&unknownTable, 1), {}), EDatabaseError);
}

TEST(SchemaDDL, SQLiteIndexNamesNeverMeetATableOrAnotherIndex)
{
    const TIndexDef indexes[] = {{"Sample", "Sample", "Nr", false}, {"Sample", "Sample_Datum", "Datum", false},
                                 {"Sample", "Sample_Datum", "Nr", true}};
    const TTableDefFunc tables[] = {[]() -> const TTableDef& { return SampleTable; }};
    const QStringList sqlite = CreateSchemaDDL(SQL_SQLITE)->CreateSchemaSQL(tables, indexes, {});
    ASSERT_EQ(sqlite.size(), 4);
    EXPECT_EQ(sqlite[1], u"CREATE INDEX \"Sample_Sample\" ON \"Sample\" (\"Nr\")"_s);
    EXPECT_EQ(sqlite[2], u"CREATE INDEX \"Sample_Datum\" ON \"Sample\" (\"Datum\")"_s);
    EXPECT_EQ(sqlite[3], u"CREATE UNIQUE INDEX \"Sample_Sample_Datum\" ON \"Sample\" (\"Nr\")"_s);
    // SQL Server keeps the names its statements use in table hints.
    const QStringList mssql = CreateSchemaDDL(SQL_MSSQL)->CreateSchemaSQL(tables, indexes, {});
    EXPECT_EQ(mssql[1], u"CREATE INDEX [Sample] ON [Sample] ([Nr])"_s);
}

TEST(SchemaDDL, SQLServerScriptOfTheRealSchema)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    const QStringList script = CreateDatabaseScript(SQL_MSSQL);
    const QString all = script.join(u"\n"_s);
    EXPECT_TRUE(all.contains(u"CREATE TABLE [BEHAELTER] (\n\t[FLAID] int IDENTITY(1,1) NOT NULL"_s));
    EXPECT_TRUE(all.contains(u"CREATE FUNCTION dbo.GenerateNewBundleID() RETURNS int"_s));
    EXPECT_TRUE(all.contains(u"CREATE VIEW [VFlaKonto] AS"_s));
    EXPECT_FALSE(all.contains(u"AUTO_INCREMENT"_s));
    // Bundle numbers are unique where they are given; many rows may have none.
    EXPECT_TRUE(script.contains(
        u"CREATE UNIQUE INDEX [BuendelNummer_SBUENDEL] ON [BuendelNummer] ([bn_SBUENDEL]) WHERE [bn_SBUENDEL] IS NOT NULL"_s));
}

TEST(ProgramFunctions, DigitsOfATextAsNumber)
{
    const struct {
        const char* Text;
        std::int64_t Number;
    } cases[] = {{"", 0}, {"abc", 0}, {"a1b-2c3", 123}, {"-5", 5}, {"007", 7},
                 {"99999999999999999999", 9223372036854775807LL}, {"9223372036854775807", 9223372036854775807LL}};
    for (const auto& c : cases)
        EXPECT_EQ(SQLDigitsToNumber(QString::fromLatin1(c.Text)), c.Number) << c.Text;
}

TEST(PasswordHash, SaltedArgon2idThatVerifies)
{
    const QString a = HashUserPassword(u"geheim ä"_s);
    const QString b = HashUserPassword(u"geheim ä"_s);
    EXPECT_TRUE(a.startsWith(u"$argon2id$"_s));
    EXPECT_NE(a, b);
    EXPECT_LE(a.size(), PasswordHashMaxLength);
    EXPECT_TRUE(VerifyUserPassword(a, u"geheim ä"_s));
    EXPECT_FALSE(VerifyUserPassword(a, u"geheim a"_s));
    EXPECT_FALSE(VerifyUserPassword(u"not a hash"_s, u"geheim ä"_s));
}

// A fresh, empty database of one kind per test.
class CreateDatabaseTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        RegisterSQLiteDatabaseFunctions();
        FDatabase = std::make_unique<TTestDatabase>(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
    }

    TDDBBase& DB() const { return FDatabase->DBBase(); }

    void Create(const QString& Password = QString()) const
    {
        TCreateDatabaseOptions options;
        options.CountryCode = u"de"_s;
        options.AdminPassword = Password;
        CreateDatabase(DB(), options);
    }

    QString Scalar(const QString& SQL) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList{SQL};
        q.Open();
        return q.Eof() ? QString() : q.Fields()[0].AsString();
    }

    std::unique_ptr<TTestDatabase> FDatabase;
};

// A value for each column of a row, by its kind and width.
struct TSampleValue {
    std::int64_t Number = 0;
    double Real = 0;
    QString Text;
    TDateTime When = 0;
};

TSampleValue SampleFor(const TColumnDef& c, int Index)
{
    TSampleValue v;
    v.Number = 3 + Index;
    switch (c.Kind) {
    case TColumnKind::Int64: v.Number = 10000000000LL + Index; break;
    case TColumnKind::Double: v.Real = 2.5 + Index; break;
    case TColumnKind::Bool: v.Number = 1; break;
    case TColumnKind::Char: v.Text = u"ä"_s; break;
    case TColumnKind::String: v.Text = QString(c.Length, u'ä'); break;
    case TColumnKind::Text: v.Text = QString(300, u'ü'); break;
    case TColumnKind::DateTime:
    case TColumnKind::DateTimeEx:
        v.When = (c.Flags & cfDateOnly) ? EncodeDate(2024, 3, 5) : EncodeDateTime(2024, 3, 5, 6, 7, 8, 9 + Index);
        break;
    default: break;
    }
    return v;
}

void AddSample(TQueryX& q, const TColumnDef& c, const TSampleValue& v)
{
    const QString name = c.Column();
    switch (c.Kind) {
    case TColumnKind::Int64: q.AddInt64Z(name, v.Number); break;
    case TColumnKind::Double: q.AddNumZ(name, v.Real); break;
    case TColumnKind::Bool: q.AddBool(name, v.Number != 0); break;
    case TColumnKind::Char:
    case TColumnKind::String:
    case TColumnKind::Text: q.AddStr0(name, v.Text); break;
    case TColumnKind::DateTime: q.AddDateTime(name, v.When, msWithMilliSeconds); break;
    case TColumnKind::DateTimeEx:
        q.AddDateTime(name, v.When, msWithMilliSeconds);
        q.AddLongZ(c.TZOColumn(), 60);
        break;
    default: q.AddLongZ(name, static_cast<std::int32_t>(v.Number)); break;
    }
}

void CheckSample(const TQueryX& q, const TColumnDef& c, const TSampleValue& v)
{
    const QString name = c.Column();
    SCOPED_TRACE(name.toStdString());
    const TField& f = q.FieldByName(name);
    switch (c.Kind) {
    case TColumnKind::Int64: EXPECT_EQ(f.AsLargeInt(), v.Number); break;
    case TColumnKind::Double: EXPECT_DOUBLE_EQ(f.AsFloat(), v.Real); break;
    case TColumnKind::Bool: EXPECT_TRUE(f.AsInteger() != 0); break;
    case TColumnKind::Char:
    case TColumnKind::String:
    case TColumnKind::Text: EXPECT_EQ(f.AsString(), v.Text); break;
    case TColumnKind::DateTimeEx:
        EXPECT_EQ(q.FieldByName(c.TZOColumn()).AsInteger(), 60);
        [[fallthrough]];
    case TColumnKind::DateTime: EXPECT_NEAR(f.AsDateTime(), v.When, 0.5 / 86400000.0); break;
    default: EXPECT_EQ(f.AsInteger(), v.Number); break;
    }
}

TEST_P(CreateDatabaseTest, EveryTableTakesAndGivesBackARow)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    ASSERT_NO_THROW(Create());
    QStringList names;
    DB().GetTableNames(names, false);
    QSet<QString> existing;
    for (const QString& n : names)
        existing.insert(n.toLower());
    for (const TTableDefFunc def : AllSchemaTables()) {
        const TTableDef& table = def();
        const QString tableName = QString::fromLatin1(table.TableName);
        SCOPED_TRACE(tableName.toStdString());
        ASSERT_TRUE(existing.contains(tableName.toLower()));
        TQueryX q(DB());
        // The first rows leave some tables filled: the row read back is the one written here.
        q.SQL() = QStringList{u"delete from "_s + tableName};
        q.ExecSQL();
        q.ClearAdd();
        q.SetTableName(tableName);
        int index = 0;
        for (const TColumnDef* c : TableColumns(table)) {
            ++index;
            if (!c->IsIdentity())
                AddSample(q, *c, SampleFor(*c, index));
        }
        try {
            q.ExecInsert();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        q.SQL() = QStringList{u"select * from "_s + tableName};
        q.Open();
        ASSERT_FALSE(q.Eof());
        index = 0;
        for (const TColumnDef* c : TableColumns(table)) {
            ++index;
            if (!c->IsIdentity())
                CheckSample(q, *c, SampleFor(*c, index));
        }
        q.Close();
    }
}

TEST_P(CreateDatabaseTest, FirstRowsAndNoBuiltInPassword)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    ASSERT_NO_THROW(Create());
    EXPECT_EQ(Scalar(u"select Wert from Parameter where Klasse = 'MANDANT' and Abschnitt = 'VERSION' and Schluessel = 'CURRENTDB'"_s),
              QString::number(NewestSchemaVersion));
    EXPECT_EQ(Scalar(u"select Wert from Parameter where Klasse = 'MANDANT' and Abschnitt = 'VERSION' and Schluessel = 'UPDATERUNNING'"_s),
              u"0"_s);
    EXPECT_EQ(Scalar(u"select Wert from Parameter where Klasse = 'DEFAULTS' and Schluessel = 'CCode'"_s), u"DE"_s);
    EXPECT_EQ(Scalar(u"select count(*) from WERKE"_s), u"1"_s);
    EXPECT_EQ(Scalar(u"select lm_Gruppe from LinkMaGruppe where lm_MAID = 1"_s), u"ADMIN"_s);
    EXPECT_EQ(Scalar(u"select NeuesPasswort from MaStamm where Login = 'ADMIN'"_s), u"1"_s);
    EXPECT_EQ(Scalar(u"select sum(bv_Key) from BlockVal"_s), u"127"_s);
    EXPECT_EQ(Scalar(u"select count(*) from BlockVal where bv_Key = 2 and bv_FBaseData is null and bv_FHH_Pallet = 1"_s), u"1"_s);
    EXPECT_EQ(Scalar(u"select coalesce(SPasswort, '') from MaStamm where Login = 'ADMIN'"_s), QString());
    // The fixed rows of the schema steps.
    const struct {
        const char* Query;
        const char* Expected;
    } fixed[] = {
        {"select count(*) from STAMMSUB where CCODE = 'DE'", "39"},
        {"select count(*) from STAMMSUB where TabID = 46 and KZ_1 = 'CHANGE'", "3"},
        {"select Kurz from STAMMSUB where TabID = 62 and KeyWert = 2 and KZ_1 = '1' and KZ_4 = '1'", "Q"},
        {"select count(*) from STAMMSUB where TabID = 66 and KZ_1 is null", "2"},
        {"select Bezeichnung from STAMMSUB where TabID = 68 and KeyWert = 4", "Visual - Acetylen"},
        {"select count(*) from STAMMSUB where TabID = 70 and Login = 'batch' and Aendd is not null and Aendd_TZO = 0", "4"},
        {"select count(*) from STAMMSUB where TabID = 67 and Aendd is null and Login is null", "3"},
        {"select bg_Level from BENUTZERGRP where bg_Gruppe = 'BCADMIN'", "20"},
        {"select count(*) from AppConnect where ac_Title = 'LEGACY' and ac_Active = 1 and ac_Default = 1", "1"},
    };
    for (const auto& f : fixed)
        EXPECT_EQ(Scalar(QString::fromLatin1(f.Query)), QString::fromLatin1(f.Expected)) << f.Query;
    const QString token = Scalar(u"select ac_Token from AppConnect"_s);
    EXPECT_EQ(token.size(), 38) << token.toStdString();
    EXPECT_TRUE(token.startsWith(u'{') && token.endsWith(u'}')) << token.toStdString();
}

TEST_P(CreateDatabaseTest, TheScriptOfTheKindBuildsTheSameDatabase)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    TCreateDatabaseOptions options;
    options.CountryCode = u"de"_s;
    TQueryX q(DB());
    for (const QString& sql : CreateDatabaseScript(DB().DBType()) + CreateFirstRowsScript(DB().DBType(), options)) {
        q.SQL() = QStringList{sql};
        ASSERT_NO_THROW(q.ExecSQL()) << sql.toStdString();
    }
    EXPECT_EQ(Scalar(u"select count(*) from STAMMSUB where CCODE = 'DE'"_s), u"39"_s);
    EXPECT_EQ(Scalar(u"select count(*) from STAMMSUB where TabID = 70 and Aendd is not null and Aendd_TZO = 0"_s), u"4"_s);
    EXPECT_EQ(Scalar(u"select count(*) from STAMMSUB where TabID = 66 and KZ_1 is null"_s), u"2"_s);
    EXPECT_EQ(Scalar(u"select NeuesPasswort from MaStamm where Login = 'ADMIN'"_s), u"1"_s);
    const QString token = Scalar(u"select ac_Token from AppConnect where ac_Title = 'LEGACY'"_s);
    EXPECT_TRUE(QRegularExpression(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$"_s)
                    .match(token)
                    .hasMatch())
        << token.toStdString();
    // A token of the installation is taken as given.
    options.LegacyToken = u"{0123}"_s;
    EXPECT_TRUE(CreateFirstRowsScript(SQL_MSSQL, options).join(u"\n"_s).contains(u"N'{0123}'"_s));
}

TEST_P(CreateDatabaseTest, AGivenPasswordIsStoredAsAHashOnly)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    const TTableDef* users = nullptr;
    for (const TTableDefFunc def : AllSchemaTables())
        if (QString::fromLatin1(def().TableName).compare(u"MaStamm"_s, Qt::CaseInsensitive) == 0)
            users = &def();
    ASSERT_NE(users, nullptr);
    const TColumnDef* column = FindColumn(*users, u"SPasswort"_s);
    if (!column || column->Length < PasswordHashMaxLength) {
        // Too narrow for a hash: refused before anything is written.
        EXPECT_THROW(Create(u"Start 123"_s), EDatabaseError);
        QStringList names;
        DB().GetTableNames(names, false);
        EXPECT_TRUE(names.isEmpty());
        return;
    }
    ASSERT_NO_THROW(Create(u"Start 123"_s));
    const QString stored = Scalar(u"select SPasswort from MaStamm where Login = 'ADMIN'"_s);
    EXPECT_TRUE(stored.startsWith(u"$argon2id$"_s)) << stored.toStdString();
    EXPECT_TRUE(VerifyUserPassword(stored, u"Start 123"_s));
    EXPECT_EQ(Scalar(u"select NeuesPasswort from MaStamm where Login = 'ADMIN'"_s), u"0"_s);
}

TEST_P(CreateDatabaseTest, RefusesADatabaseThatHoldsTables)
{
    TQueryX q(DB());
    q.SQL() = QStringList{u"CREATE TABLE Fremd (x int)"_s};
    q.ExecSQL();
    TCreateDatabaseOptions options;
    options.CountryCode = u"DE"_s;
    EXPECT_THROW(CreateDatabase(DB(), options), EDatabaseError);
    QStringList names;
    DB().GetTableNames(names, false);
    EXPECT_EQ(names.size(), 1);
}

TEST_P(CreateDatabaseTest, RefusesABadCountryCode)
{
    TCreateDatabaseOptions options;
    options.CountryCode = u"D'"_s;
    EXPECT_THROW(CreateDatabase(DB(), options), EDatabaseError);
    QStringList names;
    DB().GetTableNames(names, false);
    EXPECT_TRUE(names.isEmpty());
}

TEST_P(CreateDatabaseTest, ProgramFunctionsAnswer)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    ASSERT_NO_THROW(Create());
    EXPECT_EQ(Scalar(u"select atoi('a1b-2c3')"_s), u"123"_s);
    EXPECT_EQ(Scalar(u"select atoi('x')"_s), u"0"_s);
    EXPECT_EQ(Scalar(u"select GenerateNewBundleID()"_s), u"1"_s);
}

TEST_P(CreateDatabaseTest, TwoWritersNeverDrawTheSameBundleNumber)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    ASSERT_NO_THROW(Create());
    constexpr int PerWriter = 15;
    QList<QString> errors;
    std::mutex lock;
    const auto writer = [&]() {
        try {
            std::unique_ptr<TDDBBase> db = FDatabase->Connect();
            TQueryX q(*db);
            for (int i = 0; i < PerWriter; ++i) {
                q.SQL() = QStringList{u"INSERT INTO BEHAELTER (ANZBEH, SBUENDEL) VALUES (2, GenerateNewBundleID())"_s};
                q.ExecSQL();
            }
        } catch (const std::exception& e) {
            std::lock_guard guard(lock);
            errors << QString::fromUtf8(e.what());
        }
    };
    std::thread a(writer), b(writer);
    a.join();
    b.join();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(Scalar(u"select count(*) from BEHAELTER"_s), QString::number(2 * PerWriter));
    EXPECT_EQ(Scalar(u"select count(distinct SBUENDEL) from BEHAELTER"_s), QString::number(2 * PerWriter));
}

TEST_P(CreateDatabaseTest, MaterialViewShowsTheAnsweredQueriesOnly)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    ASSERT_NO_THROW(Create());
    TQueryX q(DB());
    for (const QString& sql : {
             u"INSERT INTO SapMaterialQuery (smi_C_ID, smi_Gasart, smi_NewTest, smi_QDateTime_TZO) VALUES ('DE', 'O2', 0, 60)"_s,
             u"INSERT INTO SapMaterialQuery (smi_C_ID, smi_Gasart, smi_NewTest) VALUES ('DE', 'N2', 1)"_s,
             u"INSERT INTO SapMaterial (smo_qid, smo_sapmaterial, smo_Return) SELECT smi_ID, smi_Gasart, 4 FROM SapMaterialQuery"_s}) {
        q.SQL() = QStringList{sql};
        q.ExecSQL();
    }
    q.SQL() = QStringList{u"select * from VSapArtikel"_s};
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(u"smo_sapmaterial"_s).AsString(), u"O2"_s);
    EXPECT_EQ(q.FieldByName(u"smo_Return"_s).AsInteger(), 4);
    EXPECT_EQ(q.FieldByName(u"smi_QDateTime_TZO"_s).AsInteger(), 60);
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST_P(CreateDatabaseTest, CylinderAccountViewOnAFixture)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    ASSERT_NO_THROW(Create());
    const QStringList fixture{
        u"INSERT INTO FLAEVENT (EVENTID, FLAID, EVENTART, EVENTNUM, LoginWerk) VALUES (1, 7, 'Z', 0, 3)"_s,
        u"INSERT INTO Werkruecklauf (EVID, FLAID, KundeNr, RSNummer, VollRet, KZ_Miete) VALUES (1, 7, 'K1', 'RS1', 3, 1)"_s,
        u"INSERT INTO FLAEVENT (EVENTID, FLAID, EVENTART, EVENTNUM) VALUES (2, 7, 'L', 0)"_s,
        u"INSERT INTO WERKABGANG (EVID, FLAID, KundeNr, LFNummer, MZKenn) VALUES (2, 7, 'K2', 'LF2', 1)"_s,
        u"INSERT INTO FLAEVENT (EVENTID, FLAID, EVENTART, EVENTNUM) VALUES (3, 7, 'K', 0)"_s,
        u"INSERT INTO KONTROLLBUCHUNG (EVID, FLAID, KundeVon, KundeAn, KSNummer, MZKenn) VALUES (3, 7, 'KV', 'KA', 'KS3', 0)"_s,
        u"INSERT INTO FLAEVENT (EVENTID, FLAID, EVENTART, EVENTNUM) VALUES (4, 7, '1', 0)"_s,
        u"INSERT INTO Pruefung (EVENTID, PRUEFID) VALUES (4, 40)"_s,
        u"INSERT INTO PrAblauf (PRUEFID, ERGEBNIS) VALUES (40, 'B')"_s,
        u"INSERT INTO FLAEVENT (EVENTID, FLAID, EVENTART, EVENTNUM) VALUES (5, 7, '1', 2)"_s,
        u"INSERT INTO FLAEVENT (EVENTID, FLAID, EVENTART, EVENTNUM) VALUES (6, 7, 'F', 0)"_s,
        u"INSERT INTO FLAEVENT (EVENTID, FLAID, EVENTART, EVENTNUM) VALUES (7, 8, 'Z', 0)"_s,
    };
    TQueryX q(DB());
    for (const QString& sql : fixture) {
        q.SQL() = QStringList{sql};
        ASSERT_NO_THROW(q.ExecSQL()) << sql.toStdString();
    }
    q.SQL() = QStringList{u"select * from VFlaKonto where FlaID = 7 order by EventID"_s};
    q.Open();
    const QStringList order{u"EventID"_s, u"FlaID"_s, u"EventArt"_s, u"EventNum"_s, u"Datum"_s, u"Info"_s,
                            u"BuchDatum"_s, u"UserLogin"_s, u"Werk"_s, u"AnSAP"_s, u"UnGueltig"_s, u"BestVL"_s,
                            u"VirtBu"_s, u"SFKZ"_s, u"BatchKZ"_s, u"Sperre"_s, u"AnaPoolNr"_s, u"AnaEVID"_s,
                            u"KundeVon"_s, u"KundeAn"_s, u"RefNum"_s, u"KSNummer"_s, u"VollRet"_s, u"KZMiete"_s,
                            u"RetestResult"_s, u"LoginWerk"_s, u"Datum_TZO"_s, u"BuchDatum_TZO"_s, u"AnSap_TZO"_s};
    ASSERT_EQ(q.FieldCount(), order.size());
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(q.Fields()[i].FieldName().toLower(), order[i].toLower()) << i;
    struct TRow {
        const char *KundeVon, *KundeAn, *RefNum, *KSNummer;
        int VollRet;
        const char* Retest;
    };
    const TRow expected[] = {{"K1", "K1", "RS1", "0", 1, ""}, {"K2", "K2", "LF2", "0", 0, ""},
                             {"KV", "KA", "KS3", "KS3", 0, ""}, {nullptr, nullptr, nullptr, nullptr, 0, "B"},
                             {nullptr, nullptr, nullptr, nullptr, 0, ""}, {nullptr, nullptr, nullptr, nullptr, 0, ""}};
    for (const TRow& row : expected) {
        ASSERT_FALSE(q.Eof());
        SCOPED_TRACE(q.FieldByName(u"EventID"_s).AsInteger());
        const auto text = [&q](const char* Name) {
            const TField& f = q.FieldByName(QString::fromLatin1(Name));
            return f.IsNull() ? u"<null>"_s : f.AsString();
        };
        const auto expect = [](const char* v) { return v ? QString::fromUtf8(v) : u"<null>"_s; };
        EXPECT_EQ(text("KundeVon"), expect(row.KundeVon));
        EXPECT_EQ(text("KundeAn"), expect(row.KundeAn));
        EXPECT_EQ(text("RefNum"), expect(row.RefNum));
        EXPECT_EQ(text("KSNummer"), expect(row.KSNummer));
        EXPECT_EQ(q.FieldByName(u"VollRet"_s).AsInteger(), row.VollRet);
        EXPECT_EQ(text("RetestResult"), expect(row.Retest));
        q.Next();
    }
    EXPECT_TRUE(q.Eof());
}

std::string KindName(const ::testing::TestParamInfo<TTestDBKind>& Info)
{
    return TestDBKindName(Info.param).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, CreateDatabaseTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         KindName);

}  // namespace
