#include "caches/cache_einheiten.h"
#include "caches/cache_gas_code.h"
#include "caches/cache_gas_komponente.h"
#include "caches/cache_service_step.h"
#include "caches/dm_stamm_sub.h"

#include "dm_para.h"
#include "exceptions.h"
#include "records/data_texts.h"
#include "records/records_test_spec.h"
#include "test_spec_fixture.h"

#include <QTextStream>

namespace {

class GasCodeCacheTest : public SpecDatabaseTest {
protected:
    void SetUp() override
    {
        SpecDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FStammSub = std::make_unique<TDStammSub>(DB(), FRegistry);
        FCache = std::make_unique<TDCacheGaspra>(DB(), FRegistry, *FStammSub);
    }
    // Gas codes of DE (and one of AT): code, product group, type bits, mapped code, category.
    void AddGases() const
    {
        Exec(u"insert into GASPRA (GasNum, CCODE, Bezeichnung, Rureduvgruppe, GascodeType, GasNumIndex, Kategorie, "
             "GewichtFaktor) values "
             "('A', 'DE', 'Alpha', 12, 1, NULL, NULL, 0), ('B', 'DE', 'Beta', 12, 2, NULL, 'SPG', 2), "
             "('C', 'DE', 'Gamma', 7, 3, 'A', NULL, 1), ('D', 'DE', 'Delta', 12, 4, 'A', 'SPG', 1), "
             "('E', 'DE', 'Epsilon', 0, 0, NULL, NULL, 1), ('A1', 'DE', 'Alpha 1', 7, 5, NULL, NULL, 1), "
             "('X', 'AT', 'Austria', 12, 1, NULL, NULL, 1)"_qs);
    }
    void Relate(const char* Parent, const char* Child) const
    {
        TGascodeRelation r;
        r.Init();
        r.gr_ParentCode = QString::fromLatin1(Parent);
        r.gr_Gascode = QString::fromLatin1(Child);
        FCache->Relations().InsertGascodeRelation(r);
    }
    QStringList Walk(const char* Code, TGascodeRelationDirection Dir, int Levels = 0) const
    {
        QStringList list;
        FCache->Relations().SelectGascodeRelationsCache(QString::fromLatin1(Code), list, Levels, Dir, true);
        return list;
    }

    std::unique_ptr<TDStammSub> FStammSub;
    std::unique_ptr<TDCacheGaspra> FCache;
};

TEST_P(GasCodeCacheTest, LookupsAndMappings)
{
    AddGases();
    EXPECT_EQ(FCache->SelectNurGasPraCache(u"A"_qs).GewichtFaktor, 0);
    EXPECT_EQ(FCache->SelectGasPraCache(u"A"_qs).GewichtFaktor, 1);
    EXPECT_EQ(FCache->SelectGasPraCache(u"B"_qs).GewichtFaktor, 2);
    EXPECT_TRUE(FCache->SelectGasPraCache(u"X"_qs).GasNum.Content().isEmpty());  // another country code
    EXPECT_TRUE(FCache->SelectGasPraCache(u"Q"_qs).GasNum.Content().isEmpty());
    EXPECT_EQ(FCache->SelectGasPraCache(u"A1xxxxxxxxx"_qs).GasNum.Content(), QString());
    EXPECT_EQ(FCache->FindMappedGasart(u"C"_qs), u"A"_qs);
    EXPECT_EQ(FCache->FindMappedGasart(u"B"_qs), u"B"_qs);
    EXPECT_EQ(FCache->FindMappedGasart(u"Q"_qs), u"Q"_qs);
    EXPECT_EQ(FCache->ListMapped(u"A"_qs), u"C D"_qs);
    TArrayGasart spg;
    FCache->GetSPGListe(spg);
    EXPECT_EQ(spg.Count(), 2);

    TTechnicalStatusCode tsc;
    tsc.Init();
    tsc.tsc_ReqGasType = 5;
    struct Case {
        const char* Gas;
        bool Allowed;
    };
    for (const Case& c : {Case{"A", true}, Case{"B", false}, Case{"D", true}, Case{"A1", true}, Case{"E", true},
                          Case{"C", false}, Case{"Q", false}})
        EXPECT_EQ(FCache->IsGasPraAllowedForTSC(tsc, QString::fromLatin1(c.Gas)), c.Allowed) << c.Gas;

    QStringList group;
    FCache->GetGasartFromSR1(12, group);
    EXPECT_EQ(group, (QStringList{u"A"_qs, u"B"_qs, u"D"_qs}));
    FCache->GetGasartFromSR1(0, group);
    EXPECT_EQ(group, QStringList{u"E"_qs});
    FCache->GetGasartFromSR1(99, group);
    EXPECT_TRUE(group.isEmpty());

    QStringList xml;
    FCache->LoadForXML(xml, u"SPG"_qs, QString());
    ASSERT_EQ(xml.size(), 3);
    EXPECT_TRUE(xml.first().startsWith(u"Gascode\tDescription\t"_qs)) << xml.first().toStdString();
    FCache->LoadForXML(xml, QString(), u"X"_qs);  // every country code
    EXPECT_EQ(xml.size(), 2);

    EXPECT_FALSE(FCache->LocalBatchDefined());
    Exec(u"update GASPRA set AnaPruefHaufigkeit = 'L' where GasNum = 'X'"_qs);
    EXPECT_TRUE(FCache->LocalBatchDefined());
}

TEST_P(GasCodeCacheTest, FillingStationLists)
{
    AddGases();
    struct Case {
        const char* Filter;
        const char* Blocked;
        const char* Codes;
        const char* Types;
    };
    const Case cases[] = {
        {"#12, A1:T", "A", "A1,B,D", "A1:T"},
        {"A,,B", "", "A", ""},
        {"B,A,B", "", "A,B", ""},
        {"", "#12,C", "A1,E", ""},
        {"#7", "A1", "C", ""},
    };
    for (const Case& c : cases) {
        TFUELLSTELLE s;
        s.Init();
        s.GasartFilter = QString::fromLatin1(c.Filter);
        s.GasartSperre = QString::fromLatin1(c.Blocked);
        QStringList list;
        QStringList types;
        FCache->GetGasartListZuStelleWithTypeList(s, list, &types);
        EXPECT_EQ(list.join(u','), QString::fromLatin1(c.Codes)) << c.Filter;
        EXPECT_EQ(types.join(u','), QString::fromLatin1(c.Types)) << c.Filter;
    }
    TFUELLSTELLE s;
    s.Init();
    s.GasartFilter = u"#12"_qs;
    QStringList types;
    EXPECT_TRUE(FCache->PasstGasartZuStelle(s, u"D"_qs, types));
    EXPECT_FALSE(FCache->PasstGasartZuStelle(s, u"C"_qs, types));
}

TEST_P(GasCodeCacheTest, WritesKeepTheCountryCode)
{
    TGasart g;
    g.Init();
    g.GasNum = u"O'2"_qs;
    g.Bezeichnung = u"Sauerstoff"_qs;
    FCache->InsertGASPRA(g, 0);
    EXPECT_EQ(g.CCODE.Content(), u"DE"_qs);
    EXPECT_EQ(FCache->SelectGasPraCache(u"O'2"_qs).Bezeichnung.Content(), u"Sauerstoff"_qs);
    TGasart edited = g;
    edited.Bezeichnung = u"Oxygen"_qs;
    FCache->UpdateGASPRA(g, edited, 0);
    EXPECT_EQ(FCache->SelectGasPraCache(u"O'2"_qs).Bezeichnung.Content(), u"Oxygen"_qs);
    FCache->DeleteGASPRA(edited);
    EXPECT_TRUE(FCache->SelectGasPraCache(u"O'2"_qs).GasNum.Content().isEmpty());
}

TEST_P(GasCodeCacheTest, DescriptionsInTheUsersLanguage)
{
    AddGases();
    SetMultiLanguage(true);
    struct TReset {
        ~TReset() { SetMultiLanguage(false); }
    } reset;
    TDMPara para(DB());
    TDLang lang(DB(), &para);
    lang.SetCCode(u"FR"_qs);
    lang.SaveTxt(4, u"A"_qs, 1, u"Alpha FR"_qs);
    FCache->SetLang(&lang);
    EXPECT_EQ(FCache->SelectGasPraCache(u"A"_qs).Bezeichnung.Content(), u"Alpha FR"_qs);
    EXPECT_EQ(FCache->SelectGasPraCache(u"B"_qs).Bezeichnung.Content(), u"Beta"_qs);
    EXPECT_EQ(FCache->SelectGASPRA(u"A"_qs).Bezeichnung.Content(), u"Alpha FR"_qs);
    EXPECT_EQ(FCache->SelectGASPRALang(u"A"_qs, false).Bezeichnung.Content(), u"Alpha"_qs);
}

TEST_P(GasCodeCacheTest, RelationWalks)
{
    AddGases();
    // The relations load at the first lookup, also while TABCHANGE has no row at all.
    Exec(u"insert into GascodeRelation (gr_Gascode, gr_ParentCode) values ('B', 'A')"_qs);
    Exec(u"delete from TABCHANGE"_qs);
    EXPECT_EQ(Walk("A", DIR_DOWN), QStringList{u"B"_qs});

    Relate("B", "C");
    struct Case {
        const char* Code;
        TGascodeRelationDirection Dir;
        int Levels;
        const char* Result;
    };
    const Case cases[] = {
        {"A", DIR_DOWN, 0, "B,C"},
        {"C", DIR_UP, 0, "B,A"},
        {"B", DIR_BOTH, 0, "A,C"},
        {"A", DIR_DOWN, 2, "B"},   // C (type 3) is not listed under level 2 ...
        {"A", DIR_DOWN, 3, "B,C"},
        {"Q", DIR_BOTH, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walk(c.Code, c.Dir, c.Levels).join(u','), QString::fromLatin1(c.Result)) << c.Code << " " << c.Dir;

    // ... but its children are still visited.
    Relate("C", "E");
    EXPECT_EQ(Walk("A", DIR_DOWN, 2).join(u','), u"B,E"_qs);

    // A code with two parents is listed once per path.
    Relate("A", "D");
    Relate("D", "E");
    EXPECT_EQ(Walk("A", DIR_DOWN).join(u','), u"B,C,E,D,E"_qs);

    // A relation that would make a code its own ancestor is refused.
    TGascodeRelation cycle;
    cycle.Init();
    cycle.gr_ParentCode = u"E"_qs;
    cycle.gr_Gascode = u"A"_qs;
    EXPECT_THROW(FCache->Relations().InsertGascodeRelation(cycle), Exception);
    cycle.gr_ParentCode = u"A"_qs;
    EXPECT_THROW(FCache->Relations().InsertGascodeRelation(cycle), Exception);
    EXPECT_EQ(Scalar(u"select count(*) from GascodeRelation"_qs), u"5"_qs);

    // A cycle written by another program is not followed.
    Exec(u"insert into GascodeRelation (gr_Gascode, gr_ParentCode) values ('A', 'C')"_qs);
    FCache->Relations().DeleteGascodeRelations(u"Q"_qs);  // a change signal of the table
    EXPECT_EQ(Walk("A", DIR_DOWN).join(u','), u"B,C,E,D,E"_qs);
    EXPECT_EQ(Walk("C", DIR_UP).join(u','), u"B,A"_qs);

    // Deleting a code's parent links leaves the links to its children.
    FCache->Relations().DeleteGascodeRelations(u"C"_qs);
    EXPECT_EQ(Walk("C", DIR_BOTH).join(u','), u"A,B,D,E,E"_qs);
}

TEST_P(GasCodeCacheTest, FillableCodesFollowTheLevels)
{
    AddGases();
    Relate("A", "B");
    Relate("A", "C");
    Relate("A", "D");
    // The levels of this fixture in place of the ones a new database starts with.
    Exec(u"delete from STAMMSUB where TabID = 66"_qs);
    Exec(u"insert into STAMMSUB (TabID, KeyWert, Kurz, CCODE, KZ_1) values (66, 2, 'L2', 'DE', '1'), "
         "(66, 4, 'L4', 'DE', '1'), (66, 1, 'L1', 'DE', '0')"_qs);
    TGasart a;
    a.Init();
    a.GasNum = u"A"_qs;
    QStringList list;
    FCache->SelectFillableGascodesCache(a, list);
    EXPECT_EQ(list, (QStringList{u"B"_qs, u"D"_qs}));
}

TEST_P(GasCodeCacheTest, ComponentsAndFillingAmounts)
{
    AddGases();
    Exec(u"update GASPRA set Kompress200 = 1, Kompress150 = 0.5, Kompress300 = 2 where GasNum = 'A'"_qs);
    Exec(u"insert into GasKomponente (GasPra, Fuellfolge, GasChem, Prozentanteil) values "
         "('A', 2, 'O2', 20), ('A', 1, 'N2', 80), ('B', 2, 'N2', 50), ('B', 3, 'O2', 50)"_qs);
    Exec(u"insert into MEEINHEIT (MeKey, Bezeichnung, CCODE, PhysUnit, IsReferenz, Factor, Berichtseinheit) values "
         "('01', 'm3', 'DE', 4, 0, 1000, NULL), ('02', 'Liter', 'DE', 4, 1, 1, '01'), ('03', 'kg', 'DE', 1, 1, 1, NULL), "
         "('10', 'bar', 'DE', 2, 1, 1, '01')"_qs);
    TDCacheGasKomponente komponenten(DB(), FRegistry);
    TDCacheEinheiten units(DB(), FRegistry);
    FCache->SetCalculationSources(&units, &komponenten, [](const QString& Gas) { return Gas == u"N2"_qs ? 1.25 : 1.5; });

    TArrayGasKomponente list;
    komponenten.LadeKompoListe(list, u"A"_qs);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items[0].GasChem.Content(), u"N2"_qs);
    komponenten.LadeKompoListe(list, u"B"_qs);
    EXPECT_EQ(list.Count(), 0);  // no component at filling place 1

    komponenten.LadeKompoListe(list, u"A"_qs);
    double gesGew = 0, sumM3 = 0;
    EXPECT_DOUBLE_EQ(FCache->CalcGasart(list, 200, 1.0, 10, gesGew, sumM3), 100);
    EXPECT_DOUBLE_EQ(sumM3, 10);
    EXPECT_DOUBLE_EQ(list.Items[0].Gewicht, 10);  // 10 m3 * 80 % * 1.25
    EXPECT_DOUBLE_EQ(gesGew, 13);

    TBEHTEST spec;
    spec.Init();
    spec.GasPra = u"A"_qs;
    spec.b_FuellEinh = u"10"_qs;
    spec.MeEinheit = u"02"_qs;
    spec.BehGroesse = 50;
    spec.b_FuellGr = 180;
    // 180 bar: the factor at 200 bar; 50 l of water capacity; SumM3 = 1 * 10 * 0.9 = 9.
    TWertUnit amount = FCache->CalcFillingAmount(2, 0, spec);
    EXPECT_EQ(amount.wu_Unit.Content(), u"01"_qs);
    EXPECT_DOUBLE_EQ(amount.wu_Value, 50 * (9.0 / 50) * 2);
    spec.b_FuellGr = 174.9;  // the factor at 150 bar
    EXPECT_DOUBLE_EQ(FCache->CalcFillingAmount(1, 0, spec).wu_Value, 50 * (0.5 * 10 * 174.9 / 200 / 50));
    spec.b_FuellEinh = QString();
    EXPECT_THROW(FCache->CalcFillingAmount(1, 0, spec), Exception);

    QString text;
    QTextStream out(&text);
    TDCacheGasKomponente::WriteGasKomponenteToFTX(out, u"_1"_qs, list.Items[0]);
    out.flush();
    EXPECT_TRUE(text.startsWith(u"GC_GASCODE_1=A\nGC_COMPONENT_1=N2\nGC_PERCENT_1=80\n"_qs)) << text.toStdString();
}

SPEC_DATABASE_KINDS(GasCodeCacheTest);

class ServiceStepCacheTest : public SpecDatabaseTest {};

TEST_P(ServiceStepCacheTest, StepsAndResults)
{
    TDCacheServiceStep cache(DB(), FRegistry);
    TServiceStep s;
    s.Init();
    s.ss_Key = u"b"_qs;
    s.ss_Description = u"lower"_qs;
    const std::int32_t lower = cache.Insert(s);
    s.ss_Key = u"B"_qs;
    s.ss_Description = u"upper"_qs;
    cache.Insert(s);
    EXPECT_EQ(cache.SelectCacheKey(u"B"_qs).ss_Description.Content(), u"upper"_qs);
    EXPECT_EQ(cache.SelectCacheKey(u"b"_qs).ss_ID, lower);
    cache.ResetIterator();
    ASSERT_TRUE(cache.Next());
    EXPECT_EQ(cache.CurrentItem().ss_Key.Content(), u"B"_qs);  // by character code
    EXPECT_EQ(cache.SelectCacheKey(u"none"_qs).ss_ID, 0);

    // Saved twice, a new result is written once.
    TArrayServiceStepResult edit, backup;
    TServiceStepResult r;
    r.Init();
    r.ssr_Description = u"Druck"_qs;
    r.ssr_Classifcation = 1;
    r.ssr_Upperlimit = 5;
    edit.Items = {r, r};
    cache.SaveResults(lower, edit, backup);
    EXPECT_NE(edit.Items[0].ssr_ID, 0);
    cache.SaveResults(lower, edit, backup);
    EXPECT_EQ(Scalar(u"select count(*) from ServiceStepResult"_qs), u"2"_qs);
    edit.Items.pop_back();
    edit.Items[0].ssr_Upperlimit = 6;
    cache.SaveResults(lower, edit, backup);
    EXPECT_EQ(Scalar(u"select count(*) from ServiceStepResult"_qs), u"1"_qs);
    EXPECT_EQ(cache.SelectID(lower).ss_Results.Items.at(0).ssr_Upperlimit, 6);
}

TEST(ServiceStepResults, Evaluation)
{
    struct Case {
        int Kind;
        double Value, Lower, Upper, Entered;
        bool Within;
        const char* Limits;
    };
    const Case cases[] = {
        {1, 0, 2, 5, 2, true, "2 - 5 "},       {1, 0, 2, 5, 5, true, "2 - 5 "},
        {1, 0, 2, 5, 5.01, false, "2 - 5 "},   {2, 10, -0.5, 0.5, 9.5, true, "10 (-0.5 to 0.5) "},
        {2, 10, -0.5, 0.5, 10.6, false, "10 (-0.5 to 0.5) "},
        {3, 0, 0, 0, 1, true, ""},             {3, 0, 0, 0, 0, false, ""},
        {9, 0, 0, 0, 0, true, "as before"},
    };
    TTestDatabase db(TTestDBKind::SQLite);
    ASSERT_TRUE(db.Ready());
    TTabChangeRegistry registry;
    TDCacheServiceStep cache(db.DBBase(), registry);
    for (const Case& c : cases) {
        TServiceStepResult r;
        r.Init();
        r.ssr_Classifcation = c.Kind;
        r.ssr_Value = c.Value;
        r.ssr_Lowerlimit = c.Lower;
        r.ssr_Upperlimit = c.Upper;
        r.ssr_UserIn = c.Entered;
        QString limits = u"as before"_qs;
        EXPECT_EQ(cache.BewerteResult(r, limits), c.Within) << c.Kind << " " << c.Entered;
        EXPECT_EQ(limits, QString::fromLatin1(c.Limits)) << c.Kind;
    }
}

SPEC_DATABASE_KINDS(ServiceStepCacheTest);

}  // namespace
