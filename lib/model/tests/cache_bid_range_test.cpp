#include "caches/cache_bid_range.h"

#include "db_base.h"
#include "exceptions.h"
#include "query_x.h"
#include "storage/bid_klassifikation.h"
#include "schema_database_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

TBidRangeCCODE Range(const QString& Text, const QString& Country, int Length, bool Active = true,
                     const QString& SAP = QString())
{
    TBidRangeCCODE r;
    r.Init();
    r.bcc_Range = Text;
    r.bcc_CCODE = Country;
    r.bcc_Length = Length;
    r.bcc_AktivInDB = Active;
    r.bcc_SAPCode = SAP;
    return r;
}

std::string Country(const TBidRangeCCODE& r)
{
    return r.bcc_CCODE.Content().toStdString();
}

// Two programs on one database: this one, whose cache serves the scans, and another that
// edits the ranges. Each has its own change registry and clock.
class BidRangeCacheTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        FDatabase = OpenSchemaDatabase(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FRegistry = std::make_unique<TTabChangeRegistry>(FClock.Clock());
        FRegistry->SetGlobalLoadKey(QStringLiteral("DE"));
        FCache = std::make_unique<TDCacheBidRangeCCODE>(FDatabase->DBBase(), *FRegistry);
        FOtherRegistry = std::make_unique<TTabChangeRegistry>(FOtherClock.Clock());
        FOtherRegistry->SetGlobalLoadKey(QStringLiteral("DE"));
        FOther = std::make_unique<TDCacheBidRangeCCODE>(FDatabase->DBBase(), *FOtherRegistry);
    }
    void TearDown() override
    {
        SetCheckBehaelterPalettenBID(nullptr);
        FCache.reset();
        FOther.reset();
    }
    int Rows(const QString& Where) const
    {
        return SelectColumn(FDatabase->DBBase(), u"select count(*) from BidRangeCCODE "_qs + Where).value(0).toInt();
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    TShiftedClock FClock;
    TShiftedClock FOtherClock;
    std::unique_ptr<TTabChangeRegistry> FRegistry;
    std::unique_ptr<TTabChangeRegistry> FOtherRegistry;
    std::unique_ptr<TDCacheBidRangeCCODE> FCache;
    std::unique_ptr<TDCacheBidRangeCCODE> FOther;
};

TEST_P(BidRangeCacheTest, SearchesInRangeOrderByLengthAndStart)
{
    // Inserted out of order: the list is sorted in memory, "40" before "4[0-9]".
    FOther->Insert(Range(QStringLiteral("4[0-9]"), QStringLiteral("AT"), 14, true, QStringLiteral("AUT")));
    FOther->Insert(Range(QStringLiteral("40"), QStringLiteral("DE"), 14, true, QStringLiteral("DEU")));
    FOther->Insert(Range(QStringLiteral("5"), QStringLiteral("NL"), -1, false, QStringLiteral("NLD")));

    struct Case {
        const char* Bid;
        const char* Country;
    };
    const Case cases[] = {
        {"40123456789012", "DE"},      // both match: the first in range order wins
        {"  40123456789012 ", "DE"},   // trimmed before length and expressions
        {"41123456789012", "AT"},
        {"401234567890123", ""},       // 15 characters: no range of that length
        {"5", "NL"},                   // any length
        {"x40123456789012", ""},       // matched at the start only
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bid);
        EXPECT_EQ(FCache->GetCountryCodeFromBID(QString::fromLatin1(c.Bid)).toStdString(), c.Country);
    }
    EXPECT_EQ(FCache->AssignList().Count(), 3);
    EXPECT_EQ(Country(FCache->SelectCache(QStringLiteral("4[0-9]"))), "AT");
    EXPECT_EQ(Country(FCache->SelectCache(QStringLiteral("4"))), "");
    EXPECT_EQ(FCache->SelectCacheCCODE(QStringLiteral("NL")).bcc_Range.Content(), QStringLiteral("5"));
    EXPECT_EQ(FCache->MapSAPCountry(QStringLiteral("AT")), QStringLiteral("AUT"));
    EXPECT_EQ(FCache->MapSAPCountry(QStringLiteral("XX")), QString());
    EXPECT_FALSE(FCache->SelectCache(QStringLiteral("5")).bcc_AktivInDB);

    // Detail texts: the whole range text, or its part before the first "[".
    EXPECT_EQ(Country(FCache->GetCCRangeFromDetail(QStringLiteral("40-ABC"))), "DE");
    EXPECT_EQ(Country(FCache->GetCCRangeFromDetail(QStringLiteral("4x"))), "AT");
    EXPECT_EQ(Country(FCache->GetCCRangeFromDetail(QStringLiteral(" 5 "))), "NL");
    EXPECT_EQ(Country(FCache->GetCCRangeFromDetail(QStringLiteral("9"))), "");

    // From the database.
    EXPECT_EQ(Country(FCache->Select(QStringLiteral("40"))), "DE");
    TArrayBidRangeCCode de;
    FCache->SelectCCode(QStringLiteral("AT"), de);
    ASSERT_EQ(de.Count(), 1);
    EXPECT_EQ(de.Items[0].bcc_SAPCode.Content(), QStringLiteral("AUT"));
    EXPECT_EQ(de.Items[0].bcc_Length, 14);
}

TEST_P(BidRangeCacheTest, RangeThatIsNoExpressionIsRefused)
{
    EXPECT_THROW(FOther->Insert(Range(QStringLiteral("4[0-"), QStringLiteral("DE"), 14)), Exception);
    EXPECT_THROW(FOther->Insert(Range(QString(), QStringLiteral("DE"), 14)), Exception);
    EXPECT_EQ(Rows(QString()), 0);

    const TBidRangeCCODE good = Range(QStringLiteral("40"), QStringLiteral("DE"), 14);
    FOther->Insert(good);
    TBidRangeCCODE bad = good;
    bad.bcc_Range = QStringLiteral("(40");
    EXPECT_THROW(FOther->Update(good, bad), Exception);
    EXPECT_EQ(Rows(QStringLiteral("where bcc_Range = '40'")), 1);

    EXPECT_FALSE(FOther->Update(good, good));  // nothing changed: nothing written
    TBidRangeCCODE longer = good;
    longer.bcc_Length = -1;
    longer.bcc_AktivInDB = false;
    EXPECT_TRUE(FOther->Update(good, longer));
    const TBidRangeCCODE read = FOther->Select(QStringLiteral("40"));
    EXPECT_EQ(read.bcc_Length, -1);
    EXPECT_FALSE(read.bcc_AktivInDB);
}

TEST_P(BidRangeCacheTest, RunningClassifierSeesRangesOfOtherPrograms)
{
    SetForceBIDCCode(false);
    SetBIDCheckDigitSeparators(QStringLiteral("*-"));
    FCache->InstallClassifierCheck();
    TBIDKlassifikation k;
    const auto scan = [&] {
        k.SetExpectedBCFunktion(bct_Behaelter);
        k.SetReadedBid(QStringLiteral("60123456789012-5"));
        return k.BCFunktion();
    };
    EXPECT_EQ(scan(), bct_Unknown);  // loads: no range yet

    FOther->Insert(Range(QStringLiteral("6[0-9]"), QStringLiteral("DE"), 14));
    FClock.Shift += 2 * 60 * 1000;  // the next check of the change signal is due
    EXPECT_EQ(scan(), bct_Behaelter);
    EXPECT_EQ(k.BCWert(), QStringLiteral("60123456789012"));

    FOther->Delete(Range(QStringLiteral("6[0-9]"), QString(), 0));
    EXPECT_EQ(Rows(QString()), 0);
    FClock.Shift += 2 * 60 * 1000;
    EXPECT_EQ(scan(), bct_Unknown);

    // A destroyed cache leaves the check searching the ranges it last published.
    FOther->Insert(Range(QStringLiteral("6"), QStringLiteral("DE"), 14));
    FOther->GetRangeFromBID(QStringLiteral("6"));  // publishes the new list
    FCache.reset();
    EXPECT_EQ(scan(), bct_Behaelter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BidRangeCacheTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         [](const ::testing::TestParamInfo<TTestDBKind>& Info) {
                             return TestDBKindName(Info.param).toStdString();
                         });

TEST(BidRangeList, EmptyBeforeTheFirstLoad)
{
    UpdateGlobalBidRangeCCList(TArrayBidRangeCCode());
    EXPECT_EQ(GlobalGetRangeFromBID(QStringLiteral("40123456789012")).bcc_Range.Content(), QString());
    EXPECT_EQ(GlobalBidRangeCCList().Count(), 0);
}

TEST(BidRangeList, BacktrackingIsBoundedAndBadStoredRangesNeverMatch)
{
    TArrayBidRangeCCode ranges;
    ranges.Items = {Range(QStringLiteral("(a+)+b"), QStringLiteral("DE"), -1),
                    Range(QStringLiteral("[x"), QStringLiteral("AT"), -1),
                    Range(QStringLiteral("a"), QStringLiteral("NL"), -1)};
    UpdateGlobalBidRangeCCList(ranges);
    // Without a limit this scan would take 2^40 steps in the first range.
    EXPECT_EQ(Country(GlobalGetRangeFromBID(QString(40, u'a') + u'c')), "NL");
    EXPECT_EQ(Country(GlobalGetRangeFromBID(QStringLiteral("aab"))), "DE");
    EXPECT_EQ(Country(GlobalGetRangeFromBID(QStringLiteral("[x"))), "");
    EXPECT_EQ(GlobalBidRangeCCList().Count(), 3);
    EXPECT_FALSE(CheckBidRangePattern(QStringLiteral("[x")).isEmpty());
    EXPECT_TRUE(CheckBidRangePattern(QStringLiteral("DE\\.[0-9]{3}")).isEmpty());
}

// The list skips a range whose plain leading text the identifier does not begin with: the
// answer must be the expression's own for every kind of range text.
TEST(BidRangeList, LeadingTextShortcutAgreesWithTheExpression)
{
    const char* ranges[] = {"40[0-9]", "4?1", "12|34", "DE\\.4", "a{2}b", "7+8", "X\\d", "(?i)ab", "5[0-9]*x"};
    const char* bids[] = {"401", "1", "41", "34", "x34", "12", "DE.4", "DEx4", "aab", "ab", "778", "8",
                          "X1", "Xd", "AB", "ab", "5x", "5123x", "51"};
    for (const char* range : ranges) {
        TArrayBidRangeCCode list;
        list.Items = {Range(QString::fromLatin1(range), QStringLiteral("DE"), -1)};
        UpdateGlobalBidRangeCCList(list);
        const QRegularExpression re(u"^"_qs + QString::fromLatin1(range));
        for (const char* bid : bids) {
            SCOPED_TRACE(std::string(range) + " / " + bid);
            const bool expected = re.match(QString::fromLatin1(bid)).hasMatch();
            EXPECT_EQ(GlobalGetRangeFromBID(QString::fromLatin1(bid)).bcc_Range.Content().isEmpty(), !expected);
        }
    }
}

}  // namespace
