#include "caches/cache_einheiten.h"

#include "cache_fixture.h"

#include "db_base.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class UnitsCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDatabase = std::make_unique<TTestDatabase>(TTestDBKind::SQLite);
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FDatabase->CreateHistoryTables();
        Exec(QStringLiteral("CREATE TABLE TABCHANGE (tab_name VARCHAR(30) NOT NULL PRIMARY KEY, lzt_time DATETIME, "
                            "pc_name VARCHAR(30), lzt_time_tzo INT)"));
        Exec(QStringLiteral("CREATE TABLE MEEINHEIT (MeKey VARCHAR(2) NOT NULL, Bezeichnung VARCHAR(15), "
                            "KleinGrenze DOUBLE PRECISION, Berichtseinheit VARCHAR(2), CCODE VARCHAR(2) NOT NULL, "
                            "SAPCode VARCHAR(3), PhysUnit INT, IsReferenz INT, Factor DOUBLE PRECISION, "
                            "PRIMARY KEY (CCODE, MeKey))"));
        // Kilograms are the weight reference; grams 1000 per kilogram; tonnes with factor 0.
        Exec(QStringLiteral("INSERT INTO MEEINHEIT (MeKey, Bezeichnung, CCODE, SAPCode, PhysUnit, IsReferenz, Factor) VALUES "
                            "('KG', 'Kilogramm', 'DE', 'KGM', 1, 1, 1), ('GR', 'Gramm', 'DE', 'GRM', 1, 0, 1000), "
                            "('TO', 'Tonne', 'DE', 'TNE', 1, 0, 0), ('BA', 'bar', 'DE', 'BAR', 2, 0, 1), "
                            "('PS', 'psi', 'DE', 'PSI', 2, 0, 14.5), ('LI', 'Liter', 'DE', 'LTR', 4, 1, 1), "
                            "('ST', 'Stueck', 'DE', 'PCE', NULL, 0, 0), ('KG', 'Kilo AT', 'AT', 'KGM', 1, 1, 1)"));
        FRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
        FCache = std::make_unique<TDCacheEinheiten>(FDatabase->DBBase(), FRegistry);
    }
    void Exec(const QString& SQL) const
    {
        TQueryX q(FDatabase->DBBase());
        q.SQL() = QStringList{SQL};
        q.ExecSQL();
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    TTabChangeRegistry FRegistry;
    std::unique_ptr<TDCacheEinheiten> FCache;
};

TEST_F(UnitsCacheTest, ConvertUnitValue)
{
    struct Case {
        const char* From;
        const char* To;
        double Value;
        bool Ok;
        double Result;
    };
    const Case cases[] = {
        {"KG", "GR", 2, true, 2000},    // from the reference
        {"GR", "KG", 500, true, 0.5},   // to the reference
        {"XX", "XX", 7, true, 7},       // a unit to itself, even an unknown one
        {"KG", "LI", 3, false, 3},      // different kinds
        {"GR", "TO", 1000, false, 1},   // target factor 0: the value stays in reference units
        {"TO", "GR", 1, false, 1},      // source factor 0
        {"BA", "PS", 2, false, 2},      // no reference unit of the kind
        {"KG", "XX", 4, false, 4},      // unknown target
    };
    for (const Case& c : cases) {
        double result = -1;
        EXPECT_EQ(FCache->ConvertUnitValue(QString::fromLatin1(c.From), QString::fromLatin1(c.To), c.Value, result), c.Ok)
            << c.From << "->" << c.To;
        EXPECT_DOUBLE_EQ(result, c.Result) << c.From << "->" << c.To;
    }
    EXPECT_DOUBLE_EQ(FCache->CalcBaseValue(QStringLiteral("GR"), 500), 0.5);
    EXPECT_DOUBLE_EQ(FCache->CalcBaseValue(QStringLiteral("TO"), 3), 3);
}

TEST_F(UnitsCacheTest, TextsKeysAndLists)
{
    EXPECT_EQ(FCache->MEStr(QStringLiteral("KG")), QStringLiteral("Kilogramm"));
    EXPECT_EQ(FCache->MEStrDefault(QStringLiteral("XX"), QStringLiteral("LI")), QStringLiteral("Liter"));
    EXPECT_EQ(FCache->MapSAPUnit(QStringLiteral("GR")), QStringLiteral("GRM"));
    EXPECT_EQ(FCache->StrToEinheit(QStringLiteral("kilogramm")), QStringLiteral("KG"));
    EXPECT_EQ(FCache->StrToEinheit(QStringLiteral("Pfund")), QStringLiteral("??"));
    EXPECT_EQ(FCache->MengenKeyAusText(QStringLiteral("kilogramm")), QString());
    EXPECT_EQ(FCache->MengenKeyAusText(QStringLiteral("Kilogramm")), QStringLiteral("KG"));
    EXPECT_EQ(FCache->GenMehrMEBezStr(QStringLiteral("KG,XX,LI")), QStringLiteral("Kilogramm, Liter"));
    EXPECT_TRUE(FCache->IsWeightUnit(QStringLiteral("GR")));
    EXPECT_FALSE(FCache->IsWeightUnit(QStringLiteral("BA")));
    EXPECT_TRUE(FCache->IsPressureUnit(QStringLiteral("PS")));
    EXPECT_EQ(FCache->GetReferenceUnit(umWeight).me_MeKey.Content(), QStringLiteral("KG"));
    EXPECT_EQ(FCache->SelectMEEINHEITCache(QStringLiteral("ST")).me_PhysUnit, umOther);

    TUnitsDefault d;
    d.Init();
    d.bd_DefaultKey = QStringLiteral("KG");
    d.bd_SelectValues = QStringLiteral(",GR");
    EXPECT_EQ(TDCacheEinheiten::GetDefaultUnit(d), QStringLiteral("KG"));
    d.bd_InputMode = static_cast<decltype(d.bd_InputMode)>(1);
    EXPECT_EQ(TDCacheEinheiten::GetDefaultUnit(d), QStringLiteral("KG"));
    d.bd_SelectValues = QStringLiteral("GR,KG");
    EXPECT_EQ(TDCacheEinheiten::GetDefaultUnit(d), QStringLiteral("GR"));

    QStringList lines;
    QStringList keys;
    FCache->SDLMeEinheit(lines, 1, QSet<TUnitType>{umWeight, umVolume}, &keys);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("GR"), QStringLiteral("KG"), QStringLiteral("LI"), QStringLiteral("TO")}));
    EXPECT_EQ(lines.first(), QStringLiteral("GR Gramm"));
    FCache->SDLMeEinheit(lines, 0, umOther);
    EXPECT_EQ(lines.size(), 7);
}

// A unit written through the cache is there at the next lookup; LoadForXML always reads
// the table again.
TEST_F(UnitsCacheTest, WritesAndLoadForXML)
{
    TMEEINHEIT u;
    u.Init();
    u.me_MeKey = QStringLiteral("MB");
    u.me_Bezeichnung = QStringLiteral("mbar");
    u.me_PhysUnit = umPressure;
    u.mw_Factor = 1000;
    ASSERT_TRUE(FCache->Insert(u));
    EXPECT_EQ(FCache->SelectMEEINHEITCache(QStringLiteral("MB")).me_CCODE.Content(), QStringLiteral("DE"));

    QStringList xml;
    FCache->LoadForXML(xml);
    EXPECT_EQ(xml.first(), QStringLiteral("Key\tUnit"));
    EXPECT_EQ(xml.size(), 9);
    Exec(QStringLiteral("DELETE FROM MEEINHEIT WHERE MeKey = 'MB'"));
    FCache->LoadForXML(xml);
    EXPECT_EQ(xml.size(), 8);

    // Redirect mode: a unit missing in memory is read from the database and kept.
    FCache->SetRedirectCache(true);
    Exec(QStringLiteral("INSERT INTO MEEINHEIT (MeKey, Bezeichnung, CCODE, PhysUnit, IsReferenz, Factor) "
                        "VALUES ('ML', 'Milliliter', 'DE', 4, 0, 1000)"));
    EXPECT_EQ(FCache->SelectMEEINHEITCache(QStringLiteral("ML")).me_Bezeichnung.Content(), QStringLiteral("Milliliter"));
    EXPECT_EQ(FCache->CacheCount(), 8);
}

// With translation on, the names in memory are in the user's language (table id 2, key
// MeKey), cut to the name's 15 characters; the single-row read keeps the stored name when
// asked to.
TEST_F(UnitsCacheTest, NamesAreTranslated)
{
    TTestLang lang(FDatabase->DBBase(), FRegistry,
                   QStringLiteral("(2, 'KG', 'EN', 1, 'kilogram'), (2, 'LI', 'EN', 1, 'litre of liquid at rest')"));
    TMultiLanguageOn on;
    FCache->SetLang(lang.get());
    EXPECT_EQ(FCache->MEStr(QStringLiteral("KG")), QStringLiteral("kilogram"));
    EXPECT_EQ(FCache->MEStr(QStringLiteral("LI")), QStringLiteral("litre of liquid"));
    EXPECT_EQ(FCache->MEStr(QStringLiteral("GR")), QStringLiteral("Gramm"));
    EXPECT_EQ(FCache->StrToEinheit(QStringLiteral("KILOGRAM")), QStringLiteral("KG"));
    EXPECT_EQ(FCache->SelectMEEINHEIT(QStringLiteral("KG")).me_Bezeichnung.Content(), QStringLiteral("kilogram"));
    EXPECT_EQ(FCache->SelectMEEINHEITLang(QStringLiteral("KG"), false).me_Bezeichnung.Content(), QStringLiteral("Kilogramm"));
}

}  // namespace
