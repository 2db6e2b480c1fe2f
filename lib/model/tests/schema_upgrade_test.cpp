#include "schema/create_database.h"

#include "date_time.h"
#include "db_base.h"
#include "db_version.h"
#include "dm_para.h"
#include "prompt.h"
#include "query_x.h"
#include "start_db.h"
#include "start_environment.h"
#include "test_database.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The schema engine and the start-up checks on a whole, current database.
class SchemaUpgradeTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        if (!MissingViewColumns().isEmpty())
            GTEST_SKIP() << "The schema does not describe yet: " << MissingViewColumns().join(u", "_s).toStdString();
        RegisterSQLiteDatabaseFunctions();
        FDatabase = std::make_unique<TTestDatabase>(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        TCreateDatabaseOptions options;
        options.CountryCode = u"de"_s;
        CreateDatabase(DB(), options);
        FPara = std::make_unique<TDMPara>(DB());
    }

    TDDBBase& DB() const { return FDatabase->DBBase(); }

    QString Scalar(const QString& SQL) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList {SQL};
        q.Open();
        return q.Eof() ? QString() : q.Fields()[0].AsString();
    }
    void Exec(const QString& SQL) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList {SQL};
        q.ExecSQL();
    }
    QString Stored(const QString& Key) const
    {
        return Scalar(u"select Wert from Parameter where Abschnitt = 'Version' and Schluessel = '"_s + Key + u"'"_s);
    }

    // The two newest steps, as later steps plug in.
    static QList<TSchemaStep> Steps()
    {
        return {SchemaStepSQL(u"UpdatePlavrikTo_472"_s,
                    {{SQL_SQLITE, {u"create table Upgrade472 (a int)"_s}},
                        {SQL_MYSQL, {u"create table Upgrade472 (a int)"_s}}}),
            TSchemaStep {u"UpdatePlavrikTo_473"_s, [](TDDBVersion& E) {
                             if (!E.ExistField(u"Upgrade472"_s, u"b"_s))
                                 E.RunSQLScript(u"alter table Upgrade472 add b "_s + E.VarChar(10));
                         }}};
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    std::unique_ptr<TDMPara> FPara;
};

TEST_P(SchemaUpgradeTest, NewDatabaseIsCurrentAndAnOlderOneIsUpgraded)
{
    TDDBVersion engine(DB(), *FPara, Steps());
    EXPECT_EQ(engine.CurrentDBVersion(), NewestSchemaVersion);
    EXPECT_TRUE(engine.CheckDatabaseVersion());
    EXPECT_EQ(engine.LastResult(), TSchemaCheckResult::scCurrent);

    ASSERT_TRUE(FPara->XSetInteger(u"MANDANT"_s, u"VERSION"_s, u"CURRENTDB"_s, 471, false));
    TDDBVersion older(DB(), *FPara, Steps());
    EXPECT_TRUE(older.CheckDatabaseVersion()) << older.LastMessage().toStdString();
    EXPECT_EQ(Stored(u"CURRENTDB"_s), QString::number(NewestSchemaVersion));
    EXPECT_EQ(Stored(u"UPDATERUNNING"_s), u"0"_s);
    EXPECT_TRUE(older.ExistField(u"Upgrade472"_s, u"b"_s));
    // The version writes went into the change history.
    EXPECT_NE(Scalar(u"select count(*) from histkopf where hk_tabname = 'Parameter'"_s), u"0"_s);
}

TEST_P(SchemaUpgradeTest, LeftBehindLockIsTakenOverOnTheRealTable)
{
    ASSERT_TRUE(FPara->XSetInteger(u"MANDANT"_s, u"VERSION"_s, u"CURRENTDB"_s, 472, false));
    Exec(u"create table Upgrade472 (a int)"_s);
    TDDBVersion engine(DB(), *FPara, Steps());
    const TDateTime now = EncodeDateTime(2026, 5, 4, 12, 0, 0, 0);
    engine.SetClock([now] { return now; });
    engine.SetLockTimeoutMinutes(30);
    TQueryX q(DB());
    Exec(u"update Parameter set Wert = '1', ChangeDate = "_s + q.QDateTimeStr(IncLinearMSecs(now, -20 * 60000))
        + u" where Schluessel = 'UPDATERUNNING'"_s);
    EXPECT_FALSE(engine.CheckDatabaseVersion());
    EXPECT_EQ(engine.LastResult(), TSchemaCheckResult::scLocked);

    Exec(u"update Parameter set ChangeDate = "_s + q.QDateTimeStr(IncLinearMSecs(now, -40 * 60000))
        + u" where Schluessel = 'UPDATERUNNING'"_s);
    EXPECT_TRUE(engine.CheckDatabaseVersion()) << engine.LastMessage().toStdString();
    EXPECT_EQ(Stored(u"CURRENTDB"_s), u"473"_s);
    EXPECT_EQ(Stored(u"UPDATERUNNING"_s), u"0"_s);
}

TEST_P(SchemaUpgradeTest, StartUpChecksOnAWholeDatabase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetProgramArguments({u"vodivur"_s});
    TUnattendedPrompt prompt;
    TStartEnvironment env = TestStartEnvironment(dir.path());
    env.Prompt = &prompt;
    QStringList started;
    env.StartProcess = [&started](const QString& Program, const QStringList&, const QString&) {
        started << Program;
        return true;
    };
    TDStartDB start(DB(), *FPara, Steps(), env);
    start.CheckVersion(50312, false, true);
    EXPECT_FALSE(start.ProgrammEnde());
    EXPECT_TRUE(started.isEmpty());  // no updater beside the program
    EXPECT_EQ(start.DbVersion(), NewestSchemaVersion);
    EXPECT_EQ(Scalar(u"select yi_LogonCount from SysRunInfo where yi_UserName = 'anna'"_s), u"1"_s);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"kivorellan.ini"_s)));  // a new database: update due
    SetProgramArguments({});
}

TEST_P(SchemaUpgradeTest, StoredTemplatesAndMappingRules)
{
    TDDBVersion engine(DB(), *FPara, Steps());
    auto lines = [this](const QString& File) {
        return Scalar(u"select count(*) from TextFileLine l join TextFileHeader h on h.th_ID = l.tl_KopfID "
                      u"where h.th_FileName = '"_s
            + File + u"'"_s);
    };
    // Three lines: one head and three lines numbered 1 to 3.
    const TSQLBatch first = engine.StoreTextfile(
        u"Print"_s, u"Label"_s, u"label.txt"_s, u"A label"_s, u"line 1\r\nit's line 2\r\n\r\n"_s, 0, OnlyInsert);
    ASSERT_FALSE(first.IsEmpty());
    engine.RunSQLBatch(first);
    EXPECT_EQ(lines(u"label.txt"_s), u"3"_s);
    EXPECT_EQ(Scalar(u"select tl_Inhalt from TextFileLine where tl_ZNum = 2"_s), u"it's line 2"_s);
    EXPECT_EQ(Scalar(u"select th_Beschreibung from TextFileHeader where th_FileName = 'label.txt'"_s), u"A label"_s);
    // Stored already: nothing again, whatever the content.
    EXPECT_TRUE(
        engine.StoreTextfile(u"Print"_s, u"Label"_s, u"label.txt"_s, u"other"_s, u"x"_s, 0, OnlyInsert).IsEmpty());
    // Replaced on demand.
    engine.RunSQLBatch(
        engine.StoreTextfile(u"Print"_s, u"Label"_s, u"label.txt"_s, u"New"_s, u"a\nb"_s, 0, AlwaysUpdate));
    EXPECT_EQ(lines(u"label.txt"_s), u"2"_s);
    EXPECT_EQ(Scalar(u"select count(*) from TextFileHeader where th_FileName = 'label.txt'"_s), u"1"_s);
    EXPECT_EQ(Scalar(u"select th_Beschreibung from TextFileHeader where th_FileName = 'label.txt'"_s), u"New"_s);
    // No content: the head alone.
    engine.RunSQLBatch(
        engine.StoreTextfile(u"Print"_s, u"Label"_s, u"empty.txt"_s, QString(), QString(), 0, OnlyInsert));
    EXPECT_EQ(Scalar(u"select count(*) from TextFileHeader where th_FileName = 'empty.txt'"_s), u"1"_s);
    EXPECT_EQ(lines(u"empty.txt"_s), u"0"_s);

    engine.RunSQLBatch(engine.StoreXMLMapping(5, 1, u"<map a='1'/>"_s, OnlyInsert));
    EXPECT_TRUE(engine.StoreXMLMapping(5, 1, u"<other/>"_s, OnlyInsert).IsEmpty());
    EXPECT_TRUE(engine.StoreXMLMapping(5, 1, u"<new/>"_s, AlwaysUpdate).IsEmpty());
    EXPECT_EQ(Scalar(u"select count(*) from XMLMappingRules where xmr_DataClass = 5"_s), u"1"_s);
    EXPECT_EQ(Scalar(u"select xmr_MapRule from XMLMappingRules where xmr_DataClass = 5"_s), u"<new/>"_s);

    // Read once: a change during the run is not seen.
    EXPECT_FALSE(engine.IsWurtelSystem());
    ASSERT_TRUE(FPara->XSetBoolean(u"MANDANT"_s, u"STAMM"_s, u"WURTELSYSTEM"_s, true, false));
    EXPECT_FALSE(engine.IsWurtelSystem());
    EXPECT_TRUE(TDDBVersion(DB(), *FPara, {}).IsWurtelSystem());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SchemaUpgradeTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
    [](const ::testing::TestParamInfo<TTestDBKind>& Info) { return TestDBKindName(Info.param).toStdString(); });
