#include "caches/cache_vent_hersteller.h"

#include "db_base.h"
#include "query_x.h"
#include "schema_database_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TVENTHERSTELLER Maker(const QString& Key, const QString& Name, int Category, const QString& Mask,
                      const QString& Country = QString())
{
    TVENTHERSTELLER r;
    r.Init();
    r.vh_Kennung = Key;
    r.vh_Hersteller = Name;
    r.vh_Category = Category;
    r.vh_BidMuster = Mask;
    r.vh_CCODE = Country;
    r.vh_ReviRegister = 3;
    return r;
}

class VentHerstellerTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        FDatabase = OpenSchemaDatabase(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
        FCache = std::make_unique<TDCacheVentHersteller>(FDatabase->DBBase(), FRegistry);
        FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("ABC"), QStringLiteral("Abc valves"), 1,
                                           QStringLiteral("AYYMMSSSS")));
        FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("GHI"), QStringLiteral("Ghi"), 1,
                                           QStringLiteral("A1YMMSSSS")));
        FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("DEF"), QStringLiteral("Def"), 2,
                                           QStringLiteral("9YYYYMMSS")));
        FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("LOW"), QStringLiteral("Low"), 2, QStringLiteral("bmmss")));
        FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("NOM"), QStringLiteral("No mask"), 2, QString()));
        FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("AUT"), QStringLiteral("Austria"), 1,
                                           QStringLiteral("ZSSSS"), QStringLiteral("AT")));
    }
    void Exec(const QString& SQL) const { ExecSQL(FDatabase->DBBase(), SQL); }

    std::unique_ptr<TTestDatabase> FDatabase;
    TTabChangeRegistry FRegistry;
    std::unique_ptr<TDCacheVentHersteller> FCache;
};

TEST_P(VentHerstellerTest, DecodesScansByTheFirstFittingMask)
{
    struct Case {
        const char* Scan;
        const char* Key;
        const char* BauJahr;
        const char* Serial;
    };
    const Case cases[] = {
        {"A19051234", "GHI", "905", "1234"},      // both A masks fit: "A1Y..." sorts first
        {"A29051234", "ABC", "202905", "1234"},   // two year characters get "20" in front
        {"a29051234", "", "", ""},                // fixed letters are exact
        {"A290512345", "", "", ""},               // longer than every mask
        {"9201911AB", "DEF", "201911", "AB"},     // four year characters stay
        {"B0312", "LOW", "03", "12"},             // lower-case placeholders; no year: the month alone
        {"Z1234", "", "", ""},                    // another country's manufacturer
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scan);
        const TAccHerstNr r = FCache->DecodeValveManuBid(QString::fromLatin1(c.Scan));
        EXPECT_EQ(r.HerstKey.Content().toStdString(), c.Key);
        EXPECT_EQ(r.BauJahr.Content().toStdString(), c.BauJahr);
        EXPECT_EQ(r.HerstNum.Content().toStdString(), c.Serial);
        EXPECT_TRUE(r.CCode.Content().isEmpty());
    }
    // Lines of the masks: padded to 30 characters, tab, key; the manufacturer without a
    // mask has none.
    const QStringList lines = FCache->BidPatterns();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("9YYYYMMSS").leftJustified(30) + u"\tDEF"_qs);

    // A new manufacturer's mask is used at the next decoding.
    FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("NEW"), QStringLiteral("New"), 1, QStringLiteral("QSSS")));
    EXPECT_EQ(FCache->DecodeValveManuBid(QStringLiteral("Q123")).HerstKey.Content(), QStringLiteral("NEW"));
}

TEST_P(VentHerstellerTest, CategoryFiltersAndLookups)
{
    EXPECT_EQ(FCache->SelectVENTHERSTELLERCache(QStringLiteral("def")).vh_Hersteller.Content(), QStringLiteral("Def"));
    EXPECT_EQ(FCache->SelectVENTHERSTELLERCache(QStringLiteral("AUT")).vh_Kennung.Content(), QString());
    EXPECT_EQ(FCache->SelectVENTHERSTELLERCache(QStringLiteral("ABCDEFG")).vh_Kennung.Content(), QString());
    EXPECT_EQ(FCache->SelectVENTHERSTELLERCacheWithCategory(QStringLiteral("ABC"), 1).vh_Hersteller.Content(),
              QStringLiteral("Abc valves"));
    EXPECT_EQ(FCache->SelectVENTHERSTELLERCacheWithCategory(QStringLiteral("ABC"), 2).vh_Kennung.Content(), QString());
    EXPECT_EQ(FCache->SelectVENTHERSTELLER(QStringLiteral("LOW")).vh_BidMuster.Content(), QStringLiteral("bmmss"));

    TArrayVentHersteller list;
    FCache->AssignVentHersteller(list, 2);
    EXPECT_EQ(list.Count(), 3);
    FCache->AssignVentHersteller(list, 0);
    EXPECT_EQ(list.Count(), 5);
    FCache->AssignVentHersteller(list, 7);
    EXPECT_EQ(list.Count(), 0);

    QStringList lines;
    FCache->SDLVentHersteller(lines, 1, 1);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("ABC Abc valves"), QStringLiteral("GHI Ghi")}));
    FCache->SDLVentHersteller(lines, 2, 1);
    EXPECT_EQ(lines.first(), QStringLiteral("ABC\tAbc valves\t3\t0\t"));
    FCache->SDLVentHersteller(lines, 9, 0);
    EXPECT_TRUE(lines.isEmpty());

    QStringList sub{QStringLiteral("kept")};
    FCache->FillStammSub(sub, false, 1);
    ASSERT_EQ(sub.size(), 3);
    EXPECT_EQ(sub[0], QStringLiteral("kept"));
    TSTAMMSUB s;
    s.Init();
    s.Kurz = QStringLiteral("ABC");
    s.Bezeichnung = QStringLiteral("Abc valves");
    s.CCODE = QStringLiteral("DE");
    EXPECT_EQ(sub[1], s.ToString());
    FCache->FillStammSub(sub, true, 2);
    EXPECT_EQ(sub.size(), 3);
}

TEST_P(VentHerstellerTest, DeleteKeepsTheCountryAndReferencesAreCounted)
{
    EXPECT_EQ(FCache->SelectCountReferences(QStringLiteral("ABC")), 0);
    Exec(QStringLiteral("INSERT INTO stammsub (TabID, KeyWert, Kurz, CCODE, KZ_3) VALUES "
                        "(36, 1, 'V', 'DE', '1'), (36, 2, 'C', 'DE', '0')"));
    Exec(QStringLiteral("INSERT INTO BehZubehoer (bz_ID, bz_Herstkz, bz_Kategorie) VALUES (1, 'ABC', 1), (2, 'ABC', 1), (3, 'ABC', 2)"));
    EXPECT_EQ(FCache->SelectCountReferences(QStringLiteral("ABC")), 2);

    // Another country's manufacturer of the same key stays.
    FCache->InsertVENTHERSTELLER(Maker(QStringLiteral("ABC"), QStringLiteral("Abc AT"), 1, QString(), QStringLiteral("AT")));
    FCache->DeleteVENTHERSTELLER(Maker(QStringLiteral("ABC"), QString(), 0, QString(), QStringLiteral("AT")));
    EXPECT_EQ(SelectColumn(FDatabase->DBBase(), QStringLiteral("select vh_CCODE from VENTHERSTELLER where vh_Kennung = 'ABC'")),
              QStringList{QStringLiteral("AT")});
    EXPECT_EQ(FCache->SelectVENTHERSTELLERCache(QStringLiteral("ABC")).vh_Kennung.Content(), QString());
    EXPECT_EQ(FCache->DecodeValveManuBid(QStringLiteral("A29051234")).HerstKey.Content(), QString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, VentHerstellerTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         [](const ::testing::TestParamInfo<TTestDBKind>& Info) {
                             return TestDBKindName(Info.param).toStdString();
                         });

}  // namespace
