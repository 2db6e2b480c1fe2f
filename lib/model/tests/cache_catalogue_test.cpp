#include "caches/catalogue_cache.h"

#include "cache_fixture.h"

#include "records/records_catalogue.h"
#include "records/records_gas.h"

#include <memory>

namespace {

// The chemical gases as the sample catalogue: key KurzBez within the country code.
TCatalogueDesc<TGASCHEM> GasChemDesc()
{
    TCatalogueDesc<TGASCHEM> d;
    d.Table = QStringLiteral("GASCHEM");
    d.Columns = {{"KurzBez", "KurzBez"}, {"Formel", "Formel"},           {"Bezeichnung", "Bezeichnung"},
                 {"VolumenLiter", "VolumenLiter"}, {"Gewicht", "Gewicht"}, {"CCODE", "CCODE"}};
    d.CountryField = "CCODE";
    d.KeyFields = {"KurzBez"};
    d.OrderBy = QStringLiteral("KurzBez");
    d.TranslationID = 3;
    d.CheckInterval = 0.9993055555555556;
    d.Compare = CmpGasChemKurzBez;
    return d;
}

TGASCHEM Gas(const QString& Key, const QString& Text, double Weight = 0, const QString& Country = QString())
{
    TGASCHEM g;
    g.Init();
    g.KurzBez = Key;
    g.Bezeichnung = Text;
    g.Gewicht = Weight;
    g.CCODE = Country;
    return g;
}

class CatalogueCacheTest : public CacheDBTest {
protected:
    void SetUp() override
    {
        CacheDBTest::SetUp();
        if (Stopped())
            return;
        FDatabase->CreateHistoryTables();
        Exec(QStringLiteral("CREATE TABLE GASCHEM (KurzBez VARCHAR(10) NOT NULL, Formel VARCHAR(12), "
                            "Bezeichnung VARCHAR(40), VolumenLiter DOUBLE PRECISION, Gewicht DOUBLE PRECISION, "
                            "CCODE VARCHAR(2) NOT NULL, PRIMARY KEY (CCODE, KurzBez))"));
        Exec(QStringLiteral("INSERT INTO GASCHEM (KurzBez, Bezeichnung, Gewicht, CCODE) VALUES "
                            "('N2', 'Stickstoff', 1.25, 'DE'), ('AR', 'Argon', 1.78, 'DE'), ('AR', 'Argon AT', 1.78, 'AT')"));
        FRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
        FCache = std::make_unique<TDCatalogueCache<TArrayGasChem>>(FDatabase->DBBase(), FRegistry, GasChemDesc());
    }
    QString Cached(const QString& Key) { return FCache->SelectCache(Gas(Key, QString())).Bezeichnung.Content(); }

    TTabChangeRegistry FRegistry;
    std::unique_ptr<TDCatalogueCache<TArrayGasChem>> FCache;
};

// The cache loads at its first lookup, holds only the rows of the country code, in key
// order, and answers a missing key with the initialised record.
TEST_P(CatalogueCacheTest, LoadsTheCountrysRowsAtTheFirstLookup)
{
    EXPECT_EQ(FCache->CacheCount(), 0);
    EXPECT_EQ(Cached(QStringLiteral("ar")), QStringLiteral("Argon"));  // keys compare case-insensitively
    EXPECT_EQ(FCache->CacheCount(), 2);
    const TGASCHEM none = FCache->SelectCache(Gas(QStringLiteral("XE"), QString()));
    EXPECT_TRUE(none.KurzBez.Content().isEmpty());
    EXPECT_EQ(none.Gewicht, 0.0);

    QStringList keys;
    FCache->ResetIterator();
    while (FCache->Next())
        keys << FCache->GetLoopRecord().KurzBez.Content();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("AR"), QStringLiteral("N2")}));

    FRegistry.SetGlobalLoadKey(QStringLiteral("AT"));
    EXPECT_EQ(Cached(QStringLiteral("AR")), QStringLiteral("Argon AT"));
    EXPECT_EQ(FCache->CacheCount(), 1);
}

// Insert, update and delete write history, refresh the own copy and signal the change; a
// key with a quote is a key like any other.
TEST_P(CatalogueCacheTest, WritesRefreshTheCopyAndSignal)
{
    EXPECT_EQ(FCache->CacheCount(), 0);
    const QString key = QStringLiteral("O'2");
    ASSERT_TRUE(FCache->Insert(Gas(key, QStringLiteral("Sauerstoff"), 1.43)));
    EXPECT_EQ(Scalar(QStringLiteral("select CCODE from GASCHEM where KurzBez = 'O''2'")), QStringLiteral("DE"));
    EXPECT_EQ(Cached(key), QStringLiteral("Sauerstoff"));
    const std::int64_t afterInsert = FCache->TabChange().TabChangeState().lzt_time;
    EXPECT_NE(afterInsert, 0);

    TGASCHEM backup = FCache->SelectCache(Gas(key, QString()));
    TGASCHEM edited = backup;
    edited.Bezeichnung = QStringLiteral("Oxygen");
    EXPECT_TRUE(FCache->Update(backup, edited));
    EXPECT_EQ(Cached(key), QStringLiteral("Oxygen"));
    EXPECT_EQ(FCache->SelectLang(Gas(key, QString())).Bezeichnung.Content(), QStringLiteral("Oxygen"));
    EXPECT_GE(FCache->TabChange().TabChangeState().lzt_time, afterInsert);

    // An update without a changed column writes and signals nothing.
    const std::int64_t signalled = FCache->TabChange().TabChangeState().lzt_time;
    const QString heads = Scalar(QStringLiteral("select count(*) from histkopf"));
    EXPECT_FALSE(FCache->Update(edited, edited));
    EXPECT_EQ(FCache->TabChange().TabChangeState().lzt_time, signalled);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from histkopf")), heads);

    // The translations of the deleted key go with it.
    TTestLang lang(FDatabase->DBBase(), FRegistry, QStringLiteral("(3, 'O''2', 'EN', 1, 'Oxygen'), (3, 'N2', 'EN', 1, 'Nitrogen')"));
    FCache->SetLang(lang.get());
    FCache->Delete(edited);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Lang")), QStringLiteral("1"));
    EXPECT_TRUE(FCache->SelectCache(Gas(key, QString())).KurzBez.Content().isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from GASCHEM where KurzBez = 'O''2'")), QStringLiteral("0"));
    EXPECT_GE(Scalar(QStringLiteral("select count(*) from histkopf where hk_tabname = 'GASCHEM'")).toInt(), 3);
}

// An update names the row by Backup's country code; a Backup without one (a record the
// caller built by hand) names the row of the cache's country code, never no row at all.
TEST_P(CatalogueCacheTest, UpdateNamesTheRowByItsCountry)
{
    const auto text = [&](const QString& Country) {
        return Scalar(QStringLiteral("select Bezeichnung from GASCHEM where KurzBez = 'AR' and CCODE = '%1'").arg(Country));
    };
    struct Case {
        const char* Name;
        QString BackupCountry;
        QString Written;  // the country whose row takes the new text
    };
    for (const Case& c : {Case{"own country", QStringLiteral("DE"), QStringLiteral("DE")},
                          Case{"other country", QStringLiteral("AT"), QStringLiteral("AT")},
                          Case{"no country", QString(), QStringLiteral("DE")}}) {
        SCOPED_TRACE(c.Name);
        const QString before = c.Written == QStringLiteral("DE") ? text(QStringLiteral("AT")) : text(QStringLiteral("DE"));
        const TGASCHEM backup = Gas(QStringLiteral("AR"), text(c.Written), 1.78, c.BackupCountry);
        TGASCHEM edited = backup;
        edited.Bezeichnung = text(c.Written) + u'+';
        EXPECT_TRUE(FCache->Update(backup, edited));
        EXPECT_EQ(text(c.Written), edited.Bezeichnung.Content());
        EXPECT_EQ(c.Written == QStringLiteral("DE") ? text(QStringLiteral("AT")) : text(QStringLiteral("DE")), before);
    }
    EXPECT_EQ(Cached(QStringLiteral("AR")), QStringLiteral("Argon++"));
}

// With translation on, a catalogue that translates on load holds its texts in the user's
// language; one that does not keeps them as stored in memory, and only its single-row
// reads translate. Keys without a translation keep the stored text.
TEST_P(CatalogueCacheTest, TextsAreTranslatedWhereTheCatalogueSaysSo)
{
    TTestLang lang(FDatabase->DBBase(), FRegistry, QStringLiteral("(3, 'N2', 'EN', 1, 'Nitrogen'), (3, 'N2', 'FR', 1, 'Azote')"));
    TMultiLanguageOn on;
    const TGASCHEM n2 = Gas(QStringLiteral("N2"), QString());
    const TGASCHEM ar = Gas(QStringLiteral("AR"), QString());

    for (const bool onLoad : {true, false}) {
        SCOPED_TRACE(onLoad);
        TCatalogueDesc<TGASCHEM> d = GasChemDesc();
        d.Texts = {{"Bezeichnung", 1}};
        d.TranslateOnLoad = onLoad;
        TDCatalogueCache<TArrayGasChem> cache(FDatabase->DBBase(), FRegistry, d);
        cache.SetLang(lang.get());
        EXPECT_EQ(cache.SelectCache(n2).Bezeichnung.Content(), onLoad ? QStringLiteral("Nitrogen") : QStringLiteral("Stickstoff"));
        EXPECT_EQ(cache.SelectCache(ar).Bezeichnung.Content(), QStringLiteral("Argon"));
        EXPECT_EQ(cache.SelectLang(n2).Bezeichnung.Content(), QStringLiteral("Nitrogen"));
        EXPECT_EQ(cache.SelectLang(n2, false).Bezeichnung.Content(), QStringLiteral("Stickstoff"));
    }

    // Without a text to translate, or with translation off, the texts stay as stored.
    FCache->SetLang(lang.get());
    EXPECT_EQ(FCache->SelectLang(n2).Bezeichnung.Content(), QStringLiteral("Stickstoff"));
    SetMultiLanguage(false);
    TCatalogueDesc<TGASCHEM> d = GasChemDesc();
    d.Texts = {{"Bezeichnung", 1}};
    TDCatalogueCache<TArrayGasChem> off(FDatabase->DBBase(), FRegistry, d);
    off.SetLang(lang.get());
    EXPECT_EQ(off.SelectCache(n2).Bezeichnung.Content(), QStringLiteral("Stickstoff"));
}

// A catalogue with a numeric key keeps its translations under TDLang::IntID of the number:
// they are found on load and removed with the row.
TEST_P(CatalogueCacheTest, NumericKeysTranslateUnderTheirIntID)
{
    Exec(QStringLiteral("CREATE TABLE LOESUNGSMITTEL (Mittel INT NOT NULL, Beschreibung VARCHAR(40), "
                        "CCODE VARCHAR(2) NOT NULL, PRIMARY KEY (CCODE, Mittel))"));
    Exec(QStringLiteral("INSERT INTO LOESUNGSMITTEL (Mittel, Beschreibung, CCODE) VALUES (7, 'Aceton', 'DE')"));
    TTestLang lang(FDatabase->DBBase(), FRegistry, QStringLiteral("(22, '0000000007', 'EN', 1, 'Acetone')"));
    TMultiLanguageOn on;

    TCatalogueDesc<TLOESUNGSMITTEL> d;
    d.Table = QStringLiteral("LOESUNGSMITTEL");
    d.Columns = {{"lm_Mittel", "Mittel"}, {"lm_Beschreibung", "Beschreibung"}, {"lm_CCODE", "CCODE"}};
    d.CountryField = "lm_CCODE";
    d.KeyFields = {"lm_Mittel"};
    d.OrderBy = QStringLiteral("Mittel");
    d.TranslationID = 22;
    d.Compare = CmpLoesungsMittel;
    d.Texts = {{"lm_Beschreibung", 1}};
    TDCatalogueCache<TArrayLoesungsMittel> cache(FDatabase->DBBase(), FRegistry, d);
    cache.SetLang(lang.get());
    TLOESUNGSMITTEL probe;
    probe.Init();
    probe.lm_Mittel = 7;
    EXPECT_EQ(cache.SelectCache(probe).lm_Beschreibung.Content(), QStringLiteral("Acetone"));
    cache.Delete(probe);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Lang")), QStringLiteral("0"));
}

INSTANTIATE_DB_TEST_SUITE(CatalogueCacheTest);

}  // namespace
