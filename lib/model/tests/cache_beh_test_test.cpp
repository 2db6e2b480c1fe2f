#include "caches/cache_beh_test.h"
#include "caches/cache_beh_test_zu_beh.h"
#include "caches/cache_sap_material.h"
#include "caches/cache_technical_status_code.h"

#include "test_spec_fixture.h"

#include <QStringList>

namespace {

using TSC = TDCacheTechnicalStatusCode;

TEST(TechnicalStatusCodeLists, WalksOverCodeLists)
{
    struct Case {
        const char* Quelle;
        const char* Verfuegbar;
        const char* Reduced;
    };
    const Case reduce[] = {{"3,5,7", "7,3,9", "7,3"}, {"3,3", "3", "3,3"}, {"", "1,2", ""}, {"1,2", "1,0,2", "1"}};
    for (const Case& c : reduce)
        EXPECT_EQ(TSC::ReduceTeilbestandStr(QString::fromLatin1(c.Quelle), QString::fromLatin1(c.Verfuegbar)),
                  QString::fromLatin1(c.Reduced))
            << c.Quelle << " / " << c.Verfuegbar;

    EXPECT_TRUE(TSC::TeilbestandErlaubt(QStringLiteral("1,2,0,5"), 2));
    EXPECT_FALSE(TSC::TeilbestandErlaubt(QStringLiteral("1,2,0,5"), 5));  // the walk ends at 0
    EXPECT_FALSE(TSC::TeilbestandErlaubt(QStringLiteral("1,x,5"), 5));

    struct Ref {
        int Code;
        const char* Source;
        const char* Target;
        int Result;
    };
    const Ref refs[] = {
        {5, "1,5,9", "11,15,19", 15},
        {1, "1,5,9", "11,15,19", 11},
        {9, "1,5,9", "11", 0},        // the target list is shorter
        {4, "1,5,9", "11,15,19", 0},  // not in the source list: no position, no target
        {5, "", "11", 0},
    };
    for (const Ref& r : refs)
        EXPECT_EQ(TSC::ReferenzTeilbestand(r.Code, QString::fromLatin1(r.Source), QString::fromLatin1(r.Target)), r.Result)
            << r.Code << " in " << r.Source;
}

class TestSpecCacheTest : public SpecDatabaseTest {
protected:
    void SetUp() override
    {
        SpecDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FRange = std::make_unique<TDCacheBehTestZuBehRange>(DB(), FRegistry);
        FZuBeh = std::make_unique<TDCacheBehTestZuBeh>(DB(), FRegistry, *FRange);
        FTSC = std::make_unique<TSC>(DB(), FRegistry);
        TBehTestSettings settings;
        settings.ArticleSuffixFilling = QChar(u'F');
        settings.ArticleSuffixQOB = QChar(u'E');
        FCache = std::make_unique<TDCacheBehTest>(DB(), FRegistry, *FZuBeh, *FTSC, settings);
    }

    std::int32_t AddSpec(const QString& Gas, const QString& Class, const QString& Type, const QString& Article = QString(),
                         const QString& Blocked = QString())
    {
        TBEHTEST b;
        b.Init();
        b.GasPra = Gas;
        b.BEHKLA = Class;
        b.BEHTYP = Type;
        b.Beschreibung = Gas + u'/' + Class + u'/' + Type;
        b.b_ArtikelNr = Article;
        b.MarkeSperre = Blocked;
        b.BehGroesse = 50;
        b.MeEinheit = QStringLiteral("LI");
        return FCache->InsertBEHTest(b, true, 0);
    }

    std::unique_ptr<TDCacheBehTestZuBehRange> FRange;
    std::unique_ptr<TDCacheBehTestZuBeh> FZuBeh;
    std::unique_ptr<TSC> FTSC;
    std::unique_ptr<TDCacheBehTest> FCache;
};

TEST_P(TestSpecCacheTest, LookupByKeyReadsEachKeyOnce)
{
    AddSpec(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"));
    AddSpec(QStringLiteral("N2"), QStringLiteral("12"), QStringLiteral("10"));
    AddSpec(QStringLiteral("N2"), QStringLiteral("123"), QStringLiteral("10"));
    AddSpec(QStringLiteral("N2"), QStringLiteral("124"), QStringLiteral("10"));
    AddSpec(QStringLiteral("O'2"), QStringLiteral("1"), QStringLiteral("10"));

    struct Case {
        const char* Gas;
        const char* Class;
        const char* Type;
        const char* Found;  // description, empty: none
    };
    const Case cases[] = {
        {"N2", "1", "10", "N2/1/10"},
        {"N2", "12", "10", "N2/12/10"},
        // Classes longer than the configured length keep their own specification.
        {"N2", "123", "10", "N2/123/10"},
        {"N2", "124", "10", "N2/124/10"},
        {"n2", "1", "10", "N2/1/10"},  // keys compare without regard to case
        {"O'2", "1", "10", "O'2/1/10"},
        {"N2", "2", "10", ""},
        {"N2", "1", "", ""},
        {"", "1", "10", ""},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            const TBEHTEST b = FCache->SelectBEHTestCache(QString::fromLatin1(c.Gas), QString::fromLatin1(c.Class),
                                                          QString::fromLatin1(c.Type));
            EXPECT_EQ(b.Beschreibung.Content(), QString::fromLatin1(c.Found)) << c.Gas << "/" << c.Class << "/" << c.Type;
            EXPECT_EQ(b.ID != 0, *c.Found != 0);
        }
    // One read per distinct key with all parts given (the second round and the case
    // variant answer from memory, the misses too).
    EXPECT_EQ(FCache->KeyReads(), 6);

    // An own write drops the copy and the missing keys: the next lookups read again.
    const std::int32_t id = AddSpec(QStringLiteral("N2"), QStringLiteral("2"), QStringLiteral("10"));
    EXPECT_EQ(FCache->SelectBEHTestCache(QStringLiteral("N2"), QStringLiteral("2"), QStringLiteral("10")).ID, id);
    EXPECT_EQ(FCache->KeyReads(), 7);
}

TEST_P(TestSpecCacheTest, UpdateAndTabToMemory)
{
    AddSpec(QStringLiteral("AR"), QStringLiteral("1"), QStringLiteral("10"));
    const TBEHTEST before = FCache->SelectBEHTestCache(QStringLiteral("AR"), QStringLiteral("1"), QStringLiteral("10"));
    TBEHTEST edited = before;
    edited.Beschreibung = QStringLiteral("Argon 50");
    FCache->UpdateBEHTest(before, edited, true, 0);
    EXPECT_EQ(FCache->SelectBEHTestCache(QStringLiteral("AR"), QStringLiteral("1"), QStringLiteral("10")).Beschreibung.Content(),
              QStringLiteral("Argon 50"));
    EXPECT_EQ(FCache->SelectBEHTest(before.ID).Beschreibung.Content(), QStringLiteral("Argon 50"));

    // With the whole table in memory, keys are answered without single reads.
    FCache->SetTabToMemory(true);
    FCache->Reload();
    const int reads = FCache->KeyReads();
    EXPECT_NE(FCache->SelectBEHTestCache(QStringLiteral("AR"), QStringLiteral("1"), QStringLiteral("10")).ID, 0);
    EXPECT_EQ(FCache->SelectBEHTestCache(QStringLiteral("XX"), QStringLiteral("1"), QStringLiteral("10")).ID, 0);
    EXPECT_EQ(FCache->KeyReads(), reads);
}

TEST_P(TestSpecCacheTest, ChecksAndLists)
{
    AddSpec(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"));
    AddSpec(QStringLiteral("AR"), QStringLiteral("1"), QStringLiteral("10"), QString(), QStringLiteral("X"));
    AddSpec(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("20"));

    QString error;
    EXPECT_FALSE(FCache->CheckGKT(QStringLiteral("N2"), QStringLiteral("123"), QString(), error, true));
    EXPECT_EQ(error.count(u"\r\n"_qs), 1);
    EXPECT_FALSE(FCache->CheckGKT(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("12345"), error, true));
    EXPECT_TRUE(error.contains(u"Only 4 characters"_qs)) << error.toStdString();
    EXPECT_FALSE(FCache->CheckGKT(QStringLiteral("N2"), QStringLiteral("2"), QStringLiteral("10"), error, true));
    EXPECT_TRUE(error.startsWith(u"\r\nNo CTS for N2, 2, 10 found!"_qs)) << error.toStdString();
    EXPECT_TRUE(FCache->CheckGKT(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), error, true));
    EXPECT_TRUE(error.isEmpty());

    QStringList gases{QStringLiteral("AR"), QStringLiteral("N2"), QStringLiteral("HE")};
    FCache->ReduceGascodeListToCTS(gases, QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(gases, QStringList{QStringLiteral("N2")});

    QStringList types;
    FCache->TypListeFuerVivureve(QStringLiteral("N2"), QStringLiteral("1"), 0, types);
    EXPECT_EQ(types, (QStringList{u"10\tN2/1/10"_qs, u"20\tN2/1/20"_qs}));

    TArrayBehTest rows;
    FCache->SelectBehTestArray(QStringLiteral("N2"), QString(), QString(), rows, false);
    EXPECT_EQ(rows.Count(), 2);

    // Scrapped cylinders do not count.
    Exec(u"insert into BEHAELTER (gaspra, behkla, behtyp, sende) values ('N2', '1', '10', NULL), ('N2', '1', '10', 0), "
         "('N2', '1', '10', 3), ('N2', '1', '20', 3)"_qs);
    EXPECT_EQ(FCache->HasBehTestBehaelter(rows.Items[0], false), 2);
    EXPECT_EQ(FCache->HasBehTestBehaelter(rows.Items[0], true), 1);
    EXPECT_EQ(FCache->HasBehTestBehaelter(rows.Items[1], true), 0);
}

// The specification and its accessory rows go in one transaction.
TEST_P(TestSpecCacheTest, DeleteTakesTheAccessoryRows)
{
    AddSpec(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"));
    TBehTestZuBeh z;
    z.Init();
    z.bt_Gasart = QStringLiteral("N2");
    z.bt_Klasse = QStringLiteral("1");
    z.bt_Type = QStringLiteral("10");
    z.bt_Kategorie = 3;
    z.bt_RegelStr = QStringLiteral("12,15");
    ASSERT_NE(FZuBeh->Insert(z), 0);
    TBehTestZuBehRange r;
    r.Init();
    r.btz_Gasart = QStringLiteral("N2");
    r.btz_Klasse = QStringLiteral("1");
    r.btz_Type = QStringLiteral("10");
    r.btz_Kategorie = 3;
    r.btz_RType = QStringLiteral("V1");
    FRange->Insert(r);
    EXPECT_EQ(Scalar(u"select bt_RegelNrUnUsed from BehTestZuBeh"_qs), u"12"_qs);

    TArrayBehTestZuBeh list;
    FZuBeh->SelectZuGKT(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), list);
    ASSERT_EQ(list.Count(), 1);

    const TBEHTEST spec = FCache->SelectBEHTestCache(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"));
    FCache->DeleteBEHTest(spec);
    EXPECT_EQ(Scalar(u"select count(*) from BEHTEST"_qs), u"0"_qs);
    EXPECT_EQ(Scalar(u"select count(*) from BehTestZuBeh"_qs), u"0"_qs);
    EXPECT_EQ(Scalar(u"select count(*) from BehTestZuBehRange"_qs), u"0"_qs);
    FZuBeh->SelectZuGKT(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(FRange->SelectFeldRange(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), 3).btz_ID, 0);
    EXPECT_EQ(FCache->SelectBEHTestCache(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10")).ID, 0);
}

// When the delete of the specification fails, its accessory rows stay too.
TEST_P(TestSpecCacheTest, AFailedDeleteKeepsEverything)
{
    AddSpec(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"));
    Exec(u"insert into BehTestZuBeh (bt_Gasart, bt_Klasse, bt_Type, bt_Kategorie, bt_LaufNr) values ('N2', '1', '10', 1, 1)"_qs);
    Exec(u"insert into BehTestZuBehRange (btz_Gasart, btz_Klasse, btz_Type, btz_Kategorie) values ('N2', '1', '10', 1)"_qs);
    if (DB().DBType() == SQL_MYSQL)
        Exec(u"create trigger KeepSpec before delete on BEHTEST for each row signal sqlstate '45000' set message_text = 'kept'"_qs);
    else
        Exec(u"create trigger KeepSpec before delete on BEHTEST begin select raise(abort, 'kept'); end"_qs);
    const TBEHTEST spec = FCache->SelectBEHTestCache(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_ANY_THROW(FCache->DeleteBEHTest(spec));
    EXPECT_EQ(Scalar(u"select count(*) from BEHTEST"_qs), u"1"_qs);
    EXPECT_EQ(Scalar(u"select count(*) from BehTestZuBeh"_qs), u"1"_qs);
    EXPECT_EQ(Scalar(u"select count(*) from BehTestZuBehRange"_qs), u"1"_qs);
}

TEST_P(TestSpecCacheTest, AccessoryRowsAreReadOncePerSpecification)
{
    Exec(u"insert into BehTestZuBeh (bt_Gasart, bt_Klasse, bt_Type, bt_Kategorie, bt_LaufNr, bt_RegelStr) values "
         "('CO2', '1', '10', 2, 1, '7'), ('CO2', '1', '10', 1, 2, '8'), ('CO2', '1', '10', 1, 1, '9')"_qs);
    TArrayBehTestZuBeh list;
    FZuBeh->SelectZuGKT(QStringLiteral("CO2"), QStringLiteral("1"), QStringLiteral("10"), list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items[0].bt_RegelStr.Content(), u"9"_qs);  // category, then sequence number
    EXPECT_EQ(list.Items[2].bt_RegelStr.Content(), u"7"_qs);
    FZuBeh->SelectZuGKT(QStringLiteral("co2"), QStringLiteral("1"), QStringLiteral("10"), list);
    EXPECT_EQ(list.Count(), 3);
    FZuBeh->SelectZuGKT(QStringLiteral("HE"), QStringLiteral("1"), QStringLiteral("10"), list);
    FZuBeh->SelectZuGKT(QStringLiteral("HE"), QStringLiteral("1"), QStringLiteral("10"), list);
    FZuBeh->SelectZuGKT(QStringLiteral("HE"), QString(), QStringLiteral("10"), list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(FZuBeh->DatabaseReads(), 2);
    QString key;
    EXPECT_TRUE(FZuBeh->SearchNoZubehoerDefined(QStringLiteral("he"), QStringLiteral("1"), QStringLiteral("10"), key));
    EXPECT_FALSE(FZuBeh->SearchNoZubehoerDefined(QStringLiteral("CO2"), QStringLiteral("1"), QStringLiteral("10"), key));
}

TEST_P(TestSpecCacheTest, ArticleNumbersUnmapExactly)
{
    AddSpec(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1234567E"));
    AddSpec(QStringLiteral("AR"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("555"));
    struct Case {
        const char* ArtNr;
        const char* Gas;  // empty: not found
    };
    const Case cases[] = {
        {"1234567F", "N2"}, {"1234567E", "N2"}, {"1234567", "N2"}, {"555", "AR"}, {"555F", "AR"},
        {"5%", ""},   // no pattern from outside text
        {"55_", ""},  // nor a single-character wildcard
        {"999", ""},  {"", ""},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            QString g, k, t;
            const bool found = FCache->UnmapArtikelNr(QString::fromLatin1(c.ArtNr), 0, QString(), g, k, t);
            EXPECT_EQ(found, *c.Gas != 0) << c.ArtNr;
            EXPECT_EQ(g, QString::fromLatin1(c.Gas)) << c.ArtNr;
            EXPECT_EQ(found, !g.isEmpty()) << "never true with an empty key: " << c.ArtNr;
        }
}

TEST_P(TestSpecCacheTest, ErpMaterialPerStatusCode)
{
    TTechnicalStatusCode t;
    t.Init();
    t.tsc_Key = 7;
    t.tsc_Description = QStringLiteral("Kunde");
    t.tsc_SAPMapping = 70;
    FTSC->Insert(t, 0);
    const std::int32_t withArticle = AddSpec(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("4711"));
    Exec(u"insert into BehTestSAPMapping (bsm_BehTestID, bsm_TSC, bsm_SAPMaterial) values (%1, 7, 'M7')"_qs.arg(withArticle));
    AddSpec(QStringLiteral("201"), QStringLiteral("01"), QStringLiteral("51"));

    EXPECT_EQ(FCache->GetArtikelNr(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), 7), u"M7"_qs);
    EXPECT_EQ(FCache->GetArtikelNr(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"), 3), u"4711"_qs);
    EXPECT_EQ(FCache->GetArtikelNr(QStringLiteral("201"), QStringLiteral("01"), QStringLiteral("51"), 0), u"2010151"_qs);
    EXPECT_EQ(FCache->GetArtikelNr(QStringLiteral("N2"), QString(), QStringLiteral("10"), 7), QString());
    TFindSapMaterial* map = FCache->GetArtikelNrMap(QStringLiteral("N2"), QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_NE(map, nullptr);
    map->SetInlTeilBst(7);
    EXPECT_EQ(map->SapTeilBst(), 70);
    EXPECT_EQ(map->SapGaspra(), u"N2"_qs);
}

TEST_P(TestSpecCacheTest, StatusCodesWriteAndList)
{
    TTechnicalStatusCode t;
    t.Init();
    t.tsc_Key = 20;
    t.tsc_Short = QStringLiteral("LEER");
    t.tsc_FillAble = true;
    FTSC->Insert(t, 0);
    t.tsc_Key = 10;
    t.tsc_Short = QStringLiteral("VOLL");
    t.tsc_Description = QStringLiteral("Gefuellt");
    t.tsc_FillAble = false;
    FTSC->Insert(t, 0);

    EXPECT_EQ(FTSC->GetKeyStr(), u"10,20"_qs);
    EXPECT_TRUE(FTSC->SelectID(20).tsc_FillAble);
    EXPECT_EQ(FTSC->SelectID(30).tsc_Key, 0);
    QStringList lines;
    FTSC->GetTSCSAPMappingList(lines);
    EXPECT_EQ(lines, (QStringList{u"\t10\t\tGefuellt"_qs, u"\t20\t\tLEER"_qs}));

    // An update without a changed field still writes the change date and signals.
    TTechnicalStatusCode same = FTSC->SelectID(10);
    Exec(u"update TechnicalStatusCode set tsc_ChangeDate = NULL"_qs);
    FTSC->Update(same, same, 0);
    EXPECT_FALSE(Scalar(u"select tsc_ChangeDate from TechnicalStatusCode where tsc_Key = 10"_qs).isEmpty());
    EXPECT_EQ(Scalar(u"select count(*) from TABCHANGE where tab_name = 'TECHNICALSTATUSCODE'"_qs), u"1"_qs);

    FTSC->Delete(same);
    EXPECT_EQ(same.tsc_Key, 0);
    EXPECT_EQ(FTSC->GetKeyStr(), u"20"_qs);
}

// A specification another program adds is found once the change check ran again; until
// then the remembered miss answers.
TEST_P(TestSpecCacheTest, AnotherProgramsChangeIsSeenAtTheNextCheck)
{
    TDateTime now = NowUTCDateTime();
    TTabChangeRegistry registry([&] { return now; });
    registry.SetGlobalLoadKey(QStringLiteral("DE"));
    TDCacheBehTestZuBehRange range(DB(), registry);
    TDCacheBehTestZuBeh zuBeh(DB(), registry, range);
    TSC tsc(DB(), registry);
    TDCacheBehTest mine(DB(), registry, zuBeh, tsc);
    mine.SetTabChange();
    for (int i = 0; i < 2; ++i)  // the second lookup runs the first change check
        EXPECT_EQ(mine.SelectBEHTestCache(u"HE"_qs, u"1"_qs, u"10"_qs).ID, 0);
    const int reads = mine.KeyReads();

    const std::unique_ptr<TDDBBase> other = FDatabase->Connect();
    TTabChangeRegistry otherRegistry;
    otherRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
    TDCacheBehTestZuBehRange otherRange(*other, otherRegistry);
    TDCacheBehTestZuBeh otherZuBeh(*other, otherRegistry, otherRange);
    TSC otherTsc(*other, otherRegistry);
    TDCacheBehTest theirs(*other, otherRegistry, otherZuBeh, otherTsc);
    TBEHTEST b;
    b.Init();
    b.GasPra = u"HE"_qs;
    b.BEHKLA = u"1"_qs;
    b.BEHTYP = u"10"_qs;
    const std::int32_t id = theirs.InsertBEHTest(b, true, 0);

    EXPECT_EQ(mine.SelectBEHTestCache(u"HE"_qs, u"1"_qs, u"10"_qs).ID, 0);
    EXPECT_EQ(mine.KeyReads(), reads);
    now += 2.0 / 1440;  // two minutes: past the check interval
    EXPECT_EQ(mine.SelectBEHTestCache(u"HE"_qs, u"1"_qs, u"10"_qs).ID, id);
}

SPEC_DATABASE_KINDS(TestSpecCacheTest);

}  // namespace
