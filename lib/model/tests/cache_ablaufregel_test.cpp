#include "caches/cache_ablaufregel.h"
#include "caches/dm_stamm_sub.h"
#include "exceptions.h"

#include "db_base.h"
#include "query_x.h"
#include "schema/create_database.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A rule expression of another kind, to see that the cache builds what the factory makes.
class TMarkedRuleExpression : public TPeriodRuleExpression {
public:
    bool Marked = true;
};

class AblaufregelCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSQLiteDatabaseFunctions();
        FDatabase = std::make_unique<TTestDatabase>(TTestDBKind::SQLite);
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        TCreateDatabaseOptions options;
        options.CountryCode = u"DE"_qs;
        CreateDatabase(FDatabase->DBBase(), options);
        FRegistry.SetGlobalLoadKey(u"DE"_qs);
        FStammSub = std::make_unique<TDStammSub>(FDatabase->DBBase(), FRegistry);
        FGaspra = std::make_unique<TDCacheGaspra>(FDatabase->DBBase(), FRegistry, *FStammSub);
        FCache = std::make_unique<TDCacheAblaufregel>(FDatabase->DBBase(), FRegistry, FGaspra.get(), [] {
            return std::make_unique<TMarkedRuleExpression>();
        });
    }

    static TAblaufRegel Rule(int Nr, const char* Title, const char* Condition, int Months, int Method = 0)
    {
        TAblaufRegel r;
        r.Init();
        r.Nr = Nr;
        r.Kurzbez = QString::fromLatin1(Title);
        r.Ausdruck = QString::fromLatin1(Condition);
        r.Monate = Months;
        r.Method = Method;
        r.VisInspectionPeriod = Months / 2;
        return r;
    }

    int Count(const QString& SQL) const
    {
        TQueryX q(FDatabase->DBBase());
        q.SQL() = QStringList{SQL};
        q.Open();
        return q.Fields()[0].AsInteger();
    }

    // The titles of the rules whose condition the object meets, in walk order.
    QStringList Matching(const IPruefObject& Object)
    {
        QStringList titles;
        for (bool more = FCache->StartCheckAblaufRegel(); more; more = FCache->CheckNext())
            if (FCache->GetPruefExpression()->CheckExpression(&Object, true))
                titles << FCache->GetPruefExpression()->Title();
        return titles;
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    TTabChangeRegistry FRegistry;
    std::unique_ptr<TDStammSub> FStammSub;
    std::unique_ptr<TDCacheGaspra> FGaspra;
    std::unique_ptr<TDCacheAblaufregel> FCache;
};

TEST_F(AblaufregelCacheTest, WalksTheRulesInOrder)
{
    EXPECT_FALSE(FCache->StartCheckAblaufRegel());
    EXPECT_EQ(FCache->GetPruefExpression(), nullptr);
    EXPECT_EQ(FCache->GetAblaufRegel().ID, 0);

    const int co2 = FCache->InsertAblaufRegel(Rule(2, "co2", "(GASART = 'CO2')", 60));
    FCache->InsertAblaufRegel(Rule(2, "Acetylene", "(GASART = 'C2H2')", 120, 3));
    FCache->InsertAblaufRegel(Rule(1, "Without condition", "", 12));
    FCache->InsertAblaufRegel(Rule(3, "Old", "(BUILDYEAR < 1970) OR (GASART = 'CO2')", 24));
    EXPECT_GT(co2, 0);

    ASSERT_TRUE(FCache->StartCheckAblaufRegel());
    // The row without a condition is loaded but has no expression.
    EXPECT_EQ(FCache->CacheCount(), 4);
    QStringList titles;
    QList<int> methods;
    do {
        TPeriodRuleExpression* e = FCache->GetPruefExpression();
        ASSERT_NE(e, nullptr);
        EXPECT_NE(dynamic_cast<TMarkedRuleExpression*>(e), nullptr);
        EXPECT_EQ(FCache->GetAblaufRegel().Kurzbez.Content() + u" ("_qs + QString::number(FCache->GetAblaufRegel().Nr)
                      + u')',
                  e->Title());
        EXPECT_EQ(e->Tag(), FCache->GetAblaufRegel().Monate);
        EXPECT_EQ(e->RetestMonth(), FCache->GetAblaufRegel().Monate);
        EXPECT_EQ(e->VisInspectionMonth(), FCache->GetAblaufRegel().VisInspectionPeriod);
        titles << e->Title();
        methods << e->Methods();
    } while (FCache->CheckNext());
    // Same number: by title without regard to case.
    EXPECT_EQ(titles, (QStringList{u"Acetylene (2)"_qs, u"co2 (2)"_qs, u"Old (3)"_qs}));
    EXPECT_EQ(methods, (QList<int>{3, 1, 1}));
    EXPECT_EQ(FCache->GetPruefExpression(), nullptr);
    EXPECT_EQ(FCache->GetAblaufRegel().ID, 0);

    // Every matching rule contributes.
    TPruefPropertyBag cylinder;
    cylinder.SetValue(u"GASART"_qs, TExprValue::FromText(u"co2"_qs));
    cylinder.SetValue(u"BUILDYEAR"_qs, TExprValue::FromInt(1990));
    EXPECT_EQ(Matching(cylinder), (QStringList{u"co2 (2)"_qs, u"Old (3)"_qs}));

    const TAblaufRegel read = FCache->SelectAblaufRegel(co2);
    EXPECT_EQ(read.Kurzbez.Content(), u"co2"_qs);
    EXPECT_EQ(read.Ausdruck.Content(), u"(GASART = 'CO2')"_qs);
    EXPECT_EQ(read.Monate, 60);
    EXPECT_EQ(FCache->SelectAblaufRegel(co2 + 100).ID, 0);
}

TEST_F(AblaufregelCacheTest, WritesSignalAndReload)
{
    TAblaufRegel rule = Rule(5, "Nitrogen", "(GASART = 'N2')", 60);
    rule.ID = FCache->InsertAblaufRegel(rule);
    TPruefPropertyBag cylinder;
    cylinder.SetValue(u"GASART"_qs, TExprValue::FromText(u"O2"_qs));
    EXPECT_TRUE(Matching(cylinder).isEmpty());
    EXPECT_EQ(Count(u"select count(*) from TABCHANGE where tab_name = 'TESTPERIODRULES'"_qs), 1);

    // Nothing changed: no statement, no signal.
    EXPECT_FALSE(FCache->UpdateAblaufRegel(rule, rule));

    TAblaufRegel edited = rule;
    edited.Ausdruck = u"(GASART IN N2,O2)"_qs;
    edited.VisInspectionPeriod = 0;
    EXPECT_TRUE(FCache->UpdateAblaufRegel(rule, edited));
    EXPECT_EQ(Matching(cylinder), QStringList{u"Nitrogen (5)"_qs});
    EXPECT_EQ(Count(u"select count(*) from TestPeriodRules where VisInspectionPeriod is null"_qs), 1);

    FCache->DeleteAblaufRegel(edited);
    EXPECT_EQ(Count(u"select count(*) from TestPeriodRules"_qs), 0);
    // Insert, update and delete each left their change history under the rule's ID.
    EXPECT_EQ(Count(u"select count(*) from histkopf where hk_tabname = 'TestPeriodRules' and hk_key = '"_qs
                    + QString::number(rule.ID) + u"'"_qs),
              3);
    EXPECT_FALSE(FCache->StartCheckAblaufRegel());
}

// The rules need the gas code cache: without it creation fails with a clear message.
TEST_F(AblaufregelCacheTest, CreationNeedsTheGasCodeCache)
{
    try {
        TDCacheAblaufregel cache(FDatabase->DBBase(), FRegistry, nullptr);
        FAIL() << "created without the gas code cache";
    } catch (const Exception& e) {
        EXPECT_EQ(ExceptionMessage(e), u"TDCacheAblaufregel.Create: DCacheGaspra is nil"_qs);
    }
}

// A second program's cache sees the change at its next check.
TEST_F(AblaufregelCacheTest, AnotherProgramReloadsAfterTheSignal)
{
    TTabChangeRegistry otherRegistry;
    otherRegistry.SetGlobalLoadKey(u"DE"_qs);
    TDCacheAblaufregel other(FDatabase->DBBase(), otherRegistry, FGaspra.get());
    other.SetCacheZeitPruefIntervall(1e-9);
    EXPECT_FALSE(other.StartCheckAblaufRegel());
    FCache->InsertAblaufRegel(Rule(1, "Any", "(A = 1)", 6));
    EXPECT_TRUE(other.StartCheckAblaufRegel());
}

}  // namespace
