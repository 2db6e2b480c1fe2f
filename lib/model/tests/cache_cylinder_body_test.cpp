#include "caches/cache_beh_klasse.h"
#include "caches/cache_beh_marken.h"
#include "caches/cache_beh_masse.h"
#include "caches/cache_bodenform.h"
#include "caches/cache_loesungsmittel.h"
#include "caches/cache_masse_loesungsmittel.h"

#include "db_base.h"
#include "exceptions.h"
#include "query_x.h"
#include "schema_database_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CylinderBodyCachesTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        FDatabase = OpenSchemaDatabase(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
    }
    TDDBBase& DB() const { return FDatabase->DBBase(); }
    int Count(const QString& SQL) const { return SelectColumn(DB(), SQL).value(0).toInt(); }

    std::unique_ptr<TTestDatabase> FDatabase;
    TTabChangeRegistry FRegistry;
};

TEST(BehKlasseRules, ManufacturerSerialInMask)
{
    struct Case {
        const char* Mask;
        bool Uses;
    };
    const Case cases[] = {{"S", true}, {"/S", false}, {"/SS", true}, {"AB/Ss", true}, {"s", true},
                          {"", false}, {"YYNNNN", false}, {"X/S/S", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mask);
        EXPECT_EQ(TDCacheBehKlasse::UseManSerNoForBIDGenByMask(QString::fromLatin1(c.Mask)), c.Uses);
    }
}

TEST_P(CylinderBodyCachesTest, ClassesDecideIdentifierGeneration)
{
    TDCacheBehKlasse cache(DB(), FRegistry);
    const auto kind = [](const char* Key, bool Generate, const char* Mask) {
        TBEHKLASSE k;
        k.Init();
        k.bk_Klasse = QString::fromLatin1(Key);
        k.bk_Beschreibung = QStringLiteral("Class");
        k.bk_EnableBIDGen = Generate;
        k.bk_BIDGenMask = QString::fromLatin1(Mask);
        k.bk_PalMode = pm_PALBYOWNER_KEY;
        return k;
    };
    cache.InsertBEHKLASSE(kind("01", false, "SSSS"));
    cache.InsertBEHKLASSE(kind("02", true, "SSSS"));
    cache.InsertBEHKLASSE(kind("03", true, "SSSS"));
    cache.InsertBEHKLASSE(kind("04", true, "/SNNNN"));
    EXPECT_FALSE(cache.UseManSerNoForBIDGen(QStringLiteral("01")));
    EXPECT_TRUE(cache.UseManSerNoForBIDGen(QStringLiteral("02")));
    EXPECT_FALSE(cache.UseManSerNoForBIDGen(QStringLiteral("04")));
    EXPECT_FALSE(cache.UseManSerNoForBIDGen(QStringLiteral("99")));
    EXPECT_FALSE(cache.KindChangeRequiresBIDGen(QStringLiteral("02"), QStringLiteral("02")));
    EXPECT_TRUE(cache.KindChangeRequiresBIDGen(QStringLiteral("01"), QStringLiteral("02")));
    EXPECT_FALSE(cache.KindChangeRequiresBIDGen(QStringLiteral("02"), QStringLiteral("01")));
    EXPECT_FALSE(cache.KindChangeRequiresBIDGen(QStringLiteral("02"), QStringLiteral("03")));
    EXPECT_TRUE(cache.KindChangeRequiresBIDGen(QStringLiteral("02"), QStringLiteral("04")));
    EXPECT_EQ(cache.SelectBEHKLASSECache(QStringLiteral("02")).bk_PalMode, pm_PALBYOWNER_KEY);
    EXPECT_TRUE(cache.SelectBEHKLASSECache(QStringLiteral("04XYZ")).bk_Klasse.Content().isEmpty());
    cache.InsertBEHKLASSE(kind("05AB", false, ""));
    EXPECT_EQ(cache.SelectBEHKLASSECache(QStringLiteral("05ABC")).bk_Klasse.Content(), QStringLiteral("05AB"));
    QStringList lines;
    cache.SDLBehKlassen(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                            QStringLiteral("05AB")}));
}

TEST_P(CylinderBodyCachesTest, BrandsBottomFormsAndSolvents)
{
    TDCacheBehMarken brands(DB(), FRegistry);
    TBEHMARKEN brand;
    brand.Init();
    brand.bm_Kennung = QStringLiteral("LG");
    brand.bm_MarkeName = QStringLiteral("Linde Gas");
    brands.InsertBEHMARKEN(brand);
    EXPECT_EQ(brands.SelectBEHMARKENCache(QStringLiteral("lg")).bm_MarkeName.Content(), QStringLiteral("Linde Gas"));
    EXPECT_EQ(brands.SelectBEHMARKENCache(QStringLiteral("LGX")).bm_Kennung.Content(), QString());
    EXPECT_EQ(brands.SelectCountReferences(QStringLiteral("LG")), 0);
    QStringList lines;
    brands.ListBoxBehMarken(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("LG Linde Gas")});

    TDCacheBodenform forms(DB(), FRegistry);
    TBODENFORM form;
    form.Init();
    form.bf_BodenKey = QStringLiteral("KON");
    form.bf_ReportValue = QStringLiteral("concave");
    forms.InsertBODENFORM(form);
    EXPECT_EQ(forms.SelectBODENFORMCache(QStringLiteral("konvex")).bf_ReportValue.Content(), QStringLiteral("concave"));
    EXPECT_EQ(forms.SelectCountReferences(QStringLiteral("KON")), 0);

    TDCacheLoesungsmittel solvents(DB(), FRegistry);
    TLOESUNGSMITTEL solvent;
    solvent.Init();
    solvent.lm_Mittel = 2;
    solvent.lm_Beschreibung = QStringLiteral("Aceton");
    solvents.InsertLOESUNGSMITTEL(solvent);
    EXPECT_EQ(solvents.GetCache().Count(), 0);  // not loaded yet: no reload check
    EXPECT_EQ(solvents.SelectLOESUNGSMITTELCache(2).lm_Beschreibung.Content(), QStringLiteral("Aceton"));
    EXPECT_EQ(solvents.GetCache().Count(), 1);
}

TEST_P(CylinderBodyCachesTest, DeletingAMassDeletesItsSolventRows)
{
    EXPECT_THROW(TDCacheBehMasse(DB(), FRegistry, nullptr), Exception);
    TDCacheMasseLoesungsmittel massSolvents(DB(), FRegistry);
    TDCacheBehMasse masses(DB(), FRegistry, &massSolvents);
    TBEHMASSE mass;
    mass.Init();
    mass.MasseNr = 5;
    mass.Kennung = QStringLiteral("PM5");
    mass.Beschreibung = QStringLiteral("Porous mass");
    masses.InsertBEHMASSE(mass);
    const auto row = [](int Masse, int Mittel, double Factor) {
        TMASSELOESUNGSMITTEL r;
        r.Init();
        r.ml_Massenr = Masse;
        r.ml_Mittel = Mittel;
        r.ml_Fuellfaktor = Factor;
        return r;
    };
    massSolvents.InsertMasseLoesungsmittel(row(5, 1, 0.5));
    massSolvents.InsertMasseLoesungsmittel(row(5, 2, 0.6));
    massSolvents.InsertMasseLoesungsmittel(row(6, 1, 0.7));
    EXPECT_DOUBLE_EQ(massSolvents.SelectMasseLoesungsmittelCache(5, 2).ml_Fuellfaktor, 0.6);
    EXPECT_TRUE(massSolvents.UpdateMasseLoesungsmittel(row(5, 2, 0.6), row(5, 2, 0.65)));
    EXPECT_DOUBLE_EQ(massSolvents.SelectMasseLoesungsmittel(5, 2).ml_Fuellfaktor, 0.65);
    QStringList lines;
    masses.SDLBehMasse(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("5 PM5 Porous mass")});

    masses.DeleteBEHMASSE(mass);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from MASSELOESUNGSMITTEL where Massenr = 5")), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from MASSELOESUNGSMITTEL")), 1);
    EXPECT_EQ(massSolvents.SelectMasseLoesungsmittelCache(5, 1).ml_Massenr, 0);
    EXPECT_EQ(masses.SelectBEHMASSECache(5).MasseNr, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CylinderBodyCachesTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         [](const ::testing::TestParamInfo<TTestDBKind>& Info) {
                             return TestDBKindName(Info.param).toStdString();
                         });

}  // namespace
