#include "para_tables.h"

#include "db_version.h"
#include "dm_para.h"
#include "log_fixture.h"
#include "update_info.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Progress that calls back on every step (to act while an upgrade runs).
class TStepHook : public IUpdateInfo {
public:
    std::function<void(const QString&)> OnStep;
    QStringList Steps;
    void AddSteps(int) override { }
    void Step(const QString& Text) override
    {
        Steps << Text;
        if (OnStep)
            OnStep(Text);
    }
    void UpdateText(const QString&) override { }
};

}  // namespace

class DBVersionTest : public ParaDbTest {
protected:
    void SetUp() override
    {
        ParaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FPara = std::make_unique<TDMPara>(DB());
        ASSERT_TRUE(FScriptDir.isValid());
    }

    void TearDown() override
    {
        FPara.reset();
        ParaDbTest::TearDown();
    }

    // Four steps after version 4: two tables, a column, a row. Each records its number,
    // the stored version and the lock flag as it found them.
    QList<TSchemaStep> Steps(int UpTo = 8)
    {
        QList<TSchemaStep> steps {
            SchemaStepSQL(u"UpdateTestTo_5"_s,
                {{SQL_SQLITE, {u"create table T5 (a int)"_s}}, {SQL_MYSQL, {u"create table T5 (a int)"_s}}}),
            TSchemaStep {u"UpdateTestTo_6"_s,
                [](TDDBVersion& E) {
                    if (!E.ExistField(u"T5"_s, u"b"_s))
                        E.RunSQLScript(u"alter table T5 add b "_s + E.VarChar(20));
                }},
            TSchemaStep {u"UpdateTestTo_7"_s, [](TDDBVersion& E) { E.RunSQLScript(u"create table T7 (c int)"_s); }},
            TSchemaStep {
                u"UpdateTestTo_8"_s, [](TDDBVersion& E) { E.RunSQLScript(u"insert into T7 (c) values (8)"_s); }},
        };
        QList<TSchemaStep> result;
        for (TSchemaStep& s : steps) {
            if (SchemaStepNumber(s.Name) > UpTo)
                continue;
            auto inner = s.Run;
            const int n = SchemaStepNumber(s.Name);
            s.Run = [this, inner, n](TDDBVersion& E) {
                FRan.push_back(n);
                FVersionSeen.push_back(StoredVersion());
                FLockSeen.push_back(Stored(u"Updaterunning"_s) == u"1"_s);
                inner(E);
            };
            result << s;
        }
        return result;
    }

    std::unique_ptr<TDDBVersion> Engine(QList<TSchemaStep> List, TDMPara* Para = nullptr)
    {
        auto e = std::make_unique<TDDBVersion>(DB(), Para ? *Para : *FPara, std::move(List), 4);
        e->SetScriptFolder(FScriptDir.path());
        return e;
    }

    QString Stored(const QString& Key, const QString& Column = u"Wert"_s) const
    {
        return Scalar(
            u"select "_s + Column + u" from Parameter where Abschnitt = 'Version' and Schluessel = '"_s + Key + u"'"_s);
    }
    int StoredVersion() const { return Stored(u"CURRENTDB"_s).toInt(); }
    void SetStoredVersion(int V)
    {
        ASSERT_TRUE(FPara->XSetInteger(u"MANDANT"_s, u"VERSION"_s, u"CURRENTDB"_s, V, false));
    }
    void SetLockRow(const QString& Wert, const QString& ChangeDate)
    {
        Exec(u"delete from Parameter where Schluessel = 'Updaterunning'"_s);
        Exec(u"insert into Parameter (Klasse, Abschnitt, Schluessel, Wert, ChangeDate, Mandant) values "
             u"('Mandant', 'Version', 'Updaterunning', '"_s
            + Wert + u"', "_s + ChangeDate + u", 0)"_s);
    }
    QString Literal(TDateTime T) const
    {
        TQueryX q(DB());
        return q.QDateTimeStr(T, msNoMilliSeconds);
    }
    bool TableExists(const QString& Name) const
    {
        try {
            Scalar(u"select count(*) from "_s + Name);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    void Reset()
    {
        FRan.clear();
        FVersionSeen.clear();
        FLockSeen.clear();
    }

    TLogFolder FLogs;
    QTemporaryDir FScriptDir;
    std::unique_ptr<TDMPara> FPara;
    std::vector<int> FRan;
    std::vector<int> FVersionSeen;
    std::vector<bool> FLockSeen;
};

TEST_P(DBVersionTest, UpgradesFromEveryStoredVersionStepByStep)
{
    for (int from = 4; from <= 8; ++from) {
        SCOPED_TRACE(from);
        Exec(u"drop table if exists T5"_s);
        Exec(u"drop table if exists T7"_s);
        // The schema of version "from": the steps up to it.
        SetStoredVersion(4);
        ASSERT_TRUE(Engine(Steps(from))->CheckDatabaseVersion());
        ASSERT_EQ(StoredVersion(), from);
        Reset();

        auto engine = Engine(Steps());
        EXPECT_TRUE(engine->CheckDatabaseVersion());
        EXPECT_EQ(engine->LastResult(), from == 8 ? TSchemaCheckResult::scCurrent : TSchemaCheckResult::scUpgraded);
        std::vector<int> expected;
        std::vector<int> versions;
        for (int n = from + 1; n <= 8; ++n) {
            expected.push_back(n);
            versions.push_back(n - 1);  // the version stored after the step before
        }
        EXPECT_EQ(FRan, expected);
        EXPECT_EQ(FVersionSeen, versions);
        EXPECT_EQ(FLockSeen, std::vector<bool>(expected.size(), true));
        EXPECT_EQ(StoredVersion(), 8);
        EXPECT_EQ(engine->DataBaseVersion(), 8);
        EXPECT_EQ(Stored(u"Updaterunning"_s), u"0"_s);
        EXPECT_EQ(Scalar(u"select count(*) from T7 where c = 8"_s), u"1"_s);
        EXPECT_TRUE(engine->ExistField(u"T5"_s, u"b"_s));
    }
}

TEST_P(DBVersionTest, CurrentDatabaseIsLeftAlone)
{
    SetStoredVersion(8);
    SetLockRow(u"0"_s, u"null"_s);
    auto engine = Engine(Steps());
    EXPECT_TRUE(engine->CheckDatabaseVersion());
    EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scCurrent);
    EXPECT_TRUE(FRan.empty());
    EXPECT_EQ(Stored(u"Updaterunning"_s, u"ChangeDate"_s), QString());
}

TEST_P(DBVersionTest, DatabaseOlderThanTheFirstStepIsNotTouched)
{
    SetStoredVersion(2);
    auto engine = Engine(Steps());
    EXPECT_FALSE(engine->CheckDatabaseVersion());
    EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scTooOld);
    EXPECT_TRUE(engine->LastMessage().contains(u"version 2"_s));
    EXPECT_TRUE(FRan.empty());
    EXPECT_EQ(StoredVersion(), 2);
}

TEST_P(DBVersionTest, FailingStepStopsTheUpgradeAtTheLastStepThatSucceeded)
{
    // A failing statement, and an error raised by the step itself.
    const QList<std::function<void(TDDBVersion&)>> failures {
        [](TDDBVersion& E) {
            E.RunSQLScript(u"create table T6 (x int)"_s);
            E.RunSQLScript(u"alter table NoSuchTable add y int"_s);
        },
        [](TDDBVersion& E) {
            E.RunSQLScript(u"create table T6 (x int)"_s);
            throw EDatabaseError(u"catalogue query failed"_s);
        },
    };
    for (const auto& failure : failures) {
        Exec(u"drop table if exists T5"_s);
        Exec(u"drop table if exists T6"_s);
        Exec(u"drop table if exists T7"_s);
        SetStoredVersion(4);
        Reset();
        QList<TSchemaStep> steps = Steps();
        steps[1].Run = failure;

        auto engine = Engine(steps);
        EXPECT_FALSE(engine->CheckDatabaseVersion());
        EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scStepFailed);
        EXPECT_TRUE(engine->LastMessage().contains(u"UpdateTestTo_6"_s)) << engine->LastMessage().toStdString();
        EXPECT_EQ(FRan, std::vector<int> {5});
        EXPECT_EQ(StoredVersion(), 5);
        EXPECT_EQ(engine->DataBaseVersion(), 5);
        EXPECT_EQ(Stored(u"Updaterunning"_s), u"0"_s);
        if (DB().DBType() == SQL_SQLITE) {
            EXPECT_FALSE(TableExists(u"T6"_s)) << "the failed step is rolled back where the kind can";
        }

        // The next start runs the failed step again.
        Reset();
        Exec(u"drop table if exists T6"_s);
        auto again = Engine(Steps());
        EXPECT_TRUE(again->CheckDatabaseVersion()) << again->LastMessage().toStdString();
        EXPECT_EQ(FRan, (std::vector<int> {6, 7, 8}));
        EXPECT_EQ(StoredVersion(), 8);
    }
}

TEST_P(DBVersionTest, ToleratedStatementFailureIsLoggedAndTheStepCounts)
{
    SetStoredVersion(7);
    Exec(u"create table T7 (c int)"_s);
    QList<TSchemaStep> steps = Steps();
    steps[3].Run = [](TDDBVersion& E) {
        E.RunSQLScript(u"create table T7 (c int)"_s, slsForceSQLLog, sfLogAndGoOn);  // there already
        E.RunSQLScript(u"insert into T7 (c) values (8)"_s);
    };
    auto engine = Engine(steps);
    EXPECT_TRUE(engine->CheckDatabaseVersion());
    EXPECT_EQ(StoredVersion(), 8);
    EXPECT_TRUE(FLogs.ErrorLog().contains(u"Exception: Db-Version (8):"_s));
    EXPECT_EQ(Scalar(u"select count(*) from T7"_s), u"1"_s);
}

TEST_P(DBVersionTest, SecondProgramRefusesWhileTheFirstUpgrades)
{
    SetStoredVersion(4);
    std::unique_ptr<TDDBBase> otherDB = FDatabase->Connect();
    ASSERT_TRUE(otherDB && otherDB->ValidDB());
    TDMPara otherPara(*otherDB);
    int checks = 0;
    TSchemaCheckResult seen = TSchemaCheckResult::scCurrent;
    std::vector<int> otherRan;

    TStepHook hook;
    hook.OnStep = [&](const QString& Text) {
        if (!Text.endsWith(u"6"_s))
            return;
        // The second program starts while the first is between steps 5 and 6.
        QList<TSchemaStep> steps {TSchemaStep {u"UpdateTestTo_8"_s, [&](TDDBVersion&) { otherRan.push_back(8); }}};
        TDDBVersion other(*otherDB, otherPara, steps, 4);
        ++checks;
        EXPECT_FALSE(other.CheckDatabaseVersion());
        seen = other.LastResult();
        EXPECT_EQ(other.LastMessage(), u"Lock mark is set in database ( MANDANT, VERSION, UPDATERUNNING)"_s);
    };
    auto engine = Engine(Steps());
    EXPECT_TRUE(engine->CheckDatabaseVersion(&hook)) << engine->LastMessage().toStdString();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(seen, TSchemaCheckResult::scLocked);
    EXPECT_TRUE(otherRan.empty());
    EXPECT_EQ(FRan, (std::vector<int> {5, 6, 7, 8}));
    EXPECT_EQ(Stored(u"Updaterunning"_s), u"0"_s);

    // Once the first is done, the second finds the database current.
    otherPara.ClearCache();
    TDDBVersion later(*otherDB, otherPara, {TSchemaStep {u"UpdateTestTo_8"_s, {}}}, 4);
    EXPECT_TRUE(later.CheckDatabaseVersion());
    EXPECT_EQ(later.LastResult(), TSchemaCheckResult::scCurrent);
}

TEST_P(DBVersionTest, UpgradeFinishedByAnotherProgramBeforeTheLockIsNotRepeated)
{
    SetStoredVersion(4);
    auto engine = Engine(Steps());
    bool done = false;
    engine->SetClock([&] {
        // The other program finishes its upgrade while this one reaches for the lock.
        if (!done)
            Exec(u"update Parameter set Wert = '8' where Schluessel = 'Currentdb'"_s);
        done = true;
        return EncodeDateTime(2026, 5, 4, 12, 0, 0, 0);
    });
    EXPECT_TRUE(engine->CheckDatabaseVersion()) << engine->LastMessage().toStdString();
    EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scCurrent);
    EXPECT_TRUE(FRan.empty());
    EXPECT_EQ(Stored(u"Updaterunning"_s), u"0"_s);
}

TEST_P(DBVersionTest, LockIsTakenOverOnlyWhenItsStampIsOlderThanTheTimeout)
{
    const TDateTime now = EncodeDateTime(2026, 5, 4, 12, 0, 0, 0);
    struct TCase {
        const char* Name;
        TDateTime Stamp;  // 0: no stamp
        bool TakenOver;
    };
    const TCase cases[] = {
        {"fresh lock", IncLinearMSecs(now, -10 * 60000), false},
        {"just inside the timeout", IncLinearMSecs(now, -59 * 60000), false},
        {"older than the timeout", IncLinearMSecs(now, -3 * 3600000), true},
        {"lock without a stamp", 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Exec(u"drop table if exists T7"_s);
        SetStoredVersion(6);
        Exec(u"create table T5 (a int, b int)"_s);
        const QString stamp = c.Stamp == 0 ? u"null"_s : Literal(c.Stamp);
        SetLockRow(u"1"_s, stamp);
        Reset();
        auto engine = Engine(Steps());
        engine->SetLockTimeoutMinutes(60);
        engine->SetClock([now] { return now; });
        EXPECT_EQ(engine->CheckDatabaseVersion(), c.TakenOver);
        if (c.TakenOver) {
            EXPECT_EQ(FRan, (std::vector<int> {7, 8}));
            EXPECT_EQ(Stored(u"Updaterunning"_s), u"0"_s);
        } else {
            EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scLocked);
            EXPECT_TRUE(FRan.empty());
            EXPECT_EQ(Stored(u"Updaterunning"_s), u"1"_s);
            EXPECT_EQ(Scalar(u"select count(*) from Parameter where Schluessel = 'Updaterunning' and ChangeDate = "_s
                          + Literal(c.Stamp)),
                u"1"_s)
                << "the stamp stays as it was";
        }
        Exec(u"drop table T5"_s);
    }
}

TEST_P(DBVersionTest, LockTakenOverDuringTheRunStopsItAndIsNotCleared)
{
    SetStoredVersion(4);
    TDateTime now = EncodeDateTime(2026, 5, 4, 12, 0, 0, 0);
    const QString otherStamp = Literal(EncodeDateTime(2026, 5, 4, 14, 0, 0, 0));
    TStepHook hook;
    hook.OnStep = [&](const QString& Text) {
        if (!Text.endsWith(u"6"_s))
            return;
        // Another program finds the lock stale and takes it over.
        Exec(u"update Parameter set ChangeDate = "_s + otherStamp + u" where Schluessel = 'Updaterunning'"_s);
        now = IncLinearMSecs(now, 60000);
    };
    auto engine = Engine(Steps());
    engine->SetClock([&now] { return now; });
    EXPECT_FALSE(engine->CheckDatabaseVersion(&hook));
    EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scStepFailed);
    EXPECT_TRUE(engine->LastMessage().contains(u"taken over"_s)) << engine->LastMessage().toStdString();
    EXPECT_EQ(StoredVersion(), 5);
    EXPECT_EQ(FRan, (std::vector<int> {5, 6}));
    EXPECT_EQ(Stored(u"Updaterunning"_s), u"1"_s) << "the other program's lock stays";
    EXPECT_EQ(
        Scalar(u"select count(*) from Parameter where Schluessel = 'Updaterunning' and ChangeDate = "_s + otherStamp),
        u"1"_s);
}

TEST_P(DBVersionTest, VersionThatCannotBeStoredFailsTheStepAndTheLockIsStillCleared)
{
    SetStoredVersion(4);
    if (IsMySQL())
        Exec(u"CREATE TRIGGER RefuseVersion6 BEFORE UPDATE ON Parameter FOR EACH ROW BEGIN IF NEW.Wert = '6' AND "
             u"NEW.Schluessel = 'Currentdb' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"_s);
    else
        Exec(u"CREATE TRIGGER RefuseVersion6 BEFORE UPDATE ON Parameter WHEN NEW.Wert = '6' AND NEW.Schluessel = "
             u"'Currentdb' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // The clock moves on between the steps, so that every step renews the lock's stamp.
    TDateTime now = EncodeDateTime(2026, 5, 4, 12, 0, 0, 0);
    auto engine = Engine(Steps());
    engine->SetClock([&now] {
        now = IncLinearMSecs(now, 60000);
        return now;
    });
    EXPECT_FALSE(engine->CheckDatabaseVersion());
    EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scStepFailed);
    EXPECT_TRUE(engine->LastMessage().contains(u"could not be stored"_s)) << engine->LastMessage().toStdString();
    EXPECT_EQ(StoredVersion(), 5);
    EXPECT_EQ(Stored(u"Updaterunning"_s), u"0"_s);
}

TEST_P(DBVersionTest, WithoutTheRightTheStatementsGoToTheScript)
{
    SetStoredVersion(5);
    Exec(u"create table T5 (a int)"_s);
    SetLockRow(u"0"_s, u"null"_s);
    auto engine = Engine(Steps());
    engine->SetCanModifyOverride(false);
    TStepHook hook;
    EXPECT_FALSE(engine->CheckDatabaseVersion(&hook));
    EXPECT_EQ(engine->LastResult(), TSchemaCheckResult::scScriptWritten);
    EXPECT_EQ(FRan, (std::vector<int> {6, 7, 8}));
    EXPECT_EQ(FVersionSeen, (std::vector<int> {5, 5, 5})) << "no version is stored for statements that did not run";
    EXPECT_EQ(FLockSeen, (std::vector<bool> {false, false, false}));
    EXPECT_EQ(StoredVersion(), 5);
    EXPECT_FALSE(TableExists(u"T7"_s));
    EXPECT_EQ(hook.Steps.last(), u"No database permission for updating database to version 8!"_s);

    const QString script = TLogFolder::Text(QDir(FScriptDir.path()).filePath(u"dbupdates.txt"_s));
    const QString type = engine->VarChar(20);
    EXPECT_EQ(script,
        u"alter table T5 add b "_s + type
            + u"\r\nGO\r\n\r\n"_s
              u"create table T7 (c int)\r\nGO\r\n\r\n"
              u"insert into T7 (c) values (8)\r\nGO\r\n\r\n"
              u"update parameter set Wert = '8' where Klasse = 'Mandant' and Abschnitt = 'Version' and "
              u"Schluessel = 'CURRENTDB'\r\nGO\r\n"_s);
}

TEST_P(DBVersionTest, WithoutTheRightStepsThatSendNothingRaiseTheVersion)
{
    SetStoredVersion(6);
    auto engine = Engine({TSchemaStep {u"UpdateTestTo_7"_s, {}}, TSchemaStep {u"UpdateTestTo_8"_s, {}}});
    engine->SetCanModifyOverride(false);
    EXPECT_TRUE(engine->CheckDatabaseVersion());
    EXPECT_EQ(StoredVersion(), 8);
    EXPECT_FALSE(QFile::exists(QDir(FScriptDir.path()).filePath(u"dbupdates.txt"_s)));
}

TEST_P(DBVersionTest, CatalogueTests)
{
    Exec(u"create table CatT (a int, b varchar(10))"_s);
    Exec(u"create index CatT_a on CatT (a)"_s);
    auto engine = Engine({});
    EXPECT_TRUE(engine->ExistDBTable(u"CatT"_s));
    EXPECT_TRUE(engine->ExistDBTable(u"catt"_s));
    EXPECT_FALSE(engine->ExistDBTable(u"NoSuch"_s));
    EXPECT_FALSE(engine->ExistDBTable(u"x' or '1' = '1"_s));
    EXPECT_TRUE(engine->ExistField(u"CatT"_s, u"b"_s));
    EXPECT_FALSE(engine->ExistField(u"CatT"_s, u"c"_s));
    EXPECT_FALSE(engine->ExistField(u"NoSuch"_s, u"a"_s));
    EXPECT_TRUE(engine->ExistIndex(u"CatT_a"_s));
    EXPECT_FALSE(engine->ExistIndex(u"CatT_b"_s));
    EXPECT_EQ(engine->SelectInteger(u"select count(*) from NoSuch"_s), 0);
    Exec(u"insert into CatT (a, b) values (7, 'x')"_s);
    EXPECT_EQ(engine->SelectCountByKeys(u"CatT"_s, u"b"_s, u"a"_s, u"x"_s), 7);
    EXPECT_EQ(engine->SelectCountByKeys(u"CatT"_s, u"a\tb"_s, QString(), u"7\tx"_s), 1);
    EXPECT_EQ(engine->SelectCountByKeys(u"CatT"_s, u"b"_s, QString(), u"y'"_s), 0);
    EXPECT_TRUE(engine->IsTriggerEnabled(u"any"_s, u"CatT"_s));

    TServerVersionData v;
    engine->GetServerVersion(v);
    EXPECT_EQ(v.DBMS, DB().DBType());
    if (DB().DBType() == SQL_MYSQL) {
        EXPECT_GE(v.Major, 10);
    } else {
        EXPECT_EQ(v.Major + v.Minor + v.Build, 0);
    }
}

TEST_P(DBVersionTest, StepListIsOrderedByNumber)
{
    auto engine = Engine({TSchemaStep {u"UpdatePlavrikto_100"_s, {}}, TSchemaStep {u"UpdatePlavrikto_99"_s, {}},
        TSchemaStep {u"UpdatePlavrikTo_8"_s, {}}, TSchemaStep {u"Helper_12"_s, {}}});
    EXPECT_EQ(engine->StepList(),
        (QStringList {u"   8\tUpdatePlavrikTo_8"_s, u"  99\tUpdatePlavrikto_99"_s, u" 100\tUpdatePlavrikto_100"_s}));
    EXPECT_EQ(engine->CurrentDBVersion(), 100);
}

TEST_P(DBVersionTest, OnlyOneOfTwoProgramsHoldsTheLock)
{
    SetLockRow(u"0"_s, u"null"_s);
    std::unique_ptr<TDDBBase> otherDB = FDatabase->Connect();
    ASSERT_TRUE(otherDB && otherDB->ValidDB());
    TDMPara otherPara(*otherDB);
    auto first = Engine({});
    TDDBVersion second(*otherDB, otherPara, {}, 4);
    EXPECT_TRUE(first->TakeUpdateLock());
    EXPECT_FALSE(second.TakeUpdateLock());
    second.ReleaseUpdateLock();  // holds nothing: clears nothing
    EXPECT_EQ(Stored(u"Updaterunning"_s), u"1"_s);
    first->ReleaseUpdateLock();
    EXPECT_EQ(Stored(u"Updaterunning"_s), u"0"_s);
    EXPECT_TRUE(second.TakeUpdateLock());
    second.ReleaseUpdateLock();
}

TEST_P(DBVersionTest, HistoryHeadGetsItsOffsetColumnBeforeTheFirstUpgrade)
{
    Exec(u"alter table histkopf drop column hk_datum_tzo"_s);
    SetStoredVersion(7);
    Exec(u"create table T7 (c int)"_s);
    auto engine = Engine(Steps());
    ASSERT_FALSE(engine->ExistField(u"HistKopf"_s, u"hk_datum_TZO"_s));
    EXPECT_TRUE(engine->CheckDatabaseVersion()) << engine->LastMessage().toStdString();
    EXPECT_TRUE(engine->ExistField(u"HistKopf"_s, u"hk_datum_TZO"_s));
    EXPECT_EQ(StoredVersion(), 8);
}

INSTANTIATE_PARA_TEST_SUITE(DBVersionTest);

TEST(SchemaCatalogSQL, TypeNamesAndIndexFormsPerKind)
{
    struct TCase {
        TSQLType Kind;
        const char16_t* AutoInc;
        const char16_t* Numeric;
        const char16_t* DropIndex;
        const char16_t* IndexRef;
        const char16_t* Alter;
        const char16_t* Prefix;
    };
    const TCase cases[] = {
        {SQL_MSSQL, u"th_ID int IDENTITY (1, 1) NOT NULL ,", u"numeric (10,2)",
            u"drop index PalEvent.PalEvent_EventartDatum", u"PalEvent.PalEvent_EventartDatum", u" alter column ",
            u"dbo."},
        {SQL_MYSQL, u"th_ID int(11) NOT NULL auto_increment,", u"float",
            u"drop index PalEvent_EventartDatum on PalEvent", u"PalEvent_EventartDatum on PalEvent", u" modify ", u""},
        {SQL_SQLITE, u"th_ID int IDENTITY (1, 1) NOT NULL ,", u"float",
            u"drop index PalEvent_EventartDatum on PalEvent", u"PalEvent.PalEvent_EventartDatum", u" alter column ",
            u""},
    };
    for (const TCase& c : cases) {
        const auto cat = CreateSchemaCatalogSQL(c.Kind);
        SCOPED_TRACE(int(c.Kind));
        EXPECT_EQ(cat->CreateAutoIncrement(u"th_ID"_s, 1, 1), QString::fromUtf16(c.AutoInc));
        EXPECT_EQ(cat->NumericSqlType(10, 2), QString::fromUtf16(c.Numeric));
        EXPECT_EQ(cat->GetDropIndexSQL(u"PalEvent"_s, u"PalEvent_EventartDatum"_s), QString::fromUtf16(c.DropIndex));
        EXPECT_EQ(cat->IndexReference(u"PalEvent"_s, u"PalEvent_EventartDatum"_s), QString::fromUtf16(c.IndexRef));
        EXPECT_EQ(cat->AlterColumnClause(), QString::fromUtf16(c.Alter));
        EXPECT_EQ(cat->DbPreFix(), QString::fromUtf16(c.Prefix));
        EXPECT_EQ(cat->VarChar(0, true), u"nvarchar"_s);
        EXPECT_EQ(cat->VarChar(50, false), u"varchar(50) "_s);
    }
    // The catalogue queries of SQL Server, as sent.
    const auto mssql = CreateSchemaCatalogSQL(SQL_MSSQL);
    EXPECT_EQ(mssql->ExistObjectSelect(u"'Behaelter'"_s, otTable, QString()),
        u"select count(*) cnt from\r\ndbo.sysobjects\r\nwhere id = object_id('Behaelter')\r\nand xtype = 'U'"_s);
    EXPECT_EQ(mssql->ExistObjectSelect(u"'Paletten_Bid'"_s, otIndex, QString()),
        u"select count(*) cnt from\r\ndbo.sysindexes\r\nwhere name = 'Paletten_Bid'"_s);
    EXPECT_EQ(mssql->CanModifySelect(), u"SELECT Is_Member('db_Owner') Cnt"_s);
    EXPECT_EQ(mssql->FieldCountSelect(u"'Werke'"_s, u"'TimeZoneID'"_s),
        u"select count(*) cnt from sys.columns where name = 'TimeZoneID' and object_id = object_id ('Werke')"_s);
    EXPECT_EQ(mssql->IndexFillFactor(90), u" with (FILLFACTOR=90)"_s);
    EXPECT_EQ(CreateSchemaCatalogSQL(SQL_MYSQL)->CanModifySelect(), QString());

    EXPECT_EQ(SchemaStepNumber(u"UpdatePlavrikto_08"_s), 8);
    EXPECT_EQ(SchemaStepNumber(u"UpdatePlavrikTo_452"_s), 452);
    EXPECT_EQ(SchemaStepNumber(u"UpdateNothing"_s), 0);
}
