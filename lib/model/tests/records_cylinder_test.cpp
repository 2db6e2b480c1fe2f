#include "records/record_company.h"
#include "records/records_cylinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TCompanyForTest : public TRecordCompanyDefaults {
public:
    QString DefaultCCode() override { return QStringLiteral("DE"); }
    std::int32_t GetTSCAusgeschieden() override { return 9; }
};

// Installs a company with country DE and scrapped status code 9 for one test.
class CylinderRecords : public ::testing::Test {
protected:
    void SetUp() override { SetRecordCompany(&FCompany); }
    void TearDown() override { SetRecordCompany(nullptr); }

    static TBEHAELTER Scrapped()
    {
        TBEHAELTER b = TBEHAELTER::Empty();
        b.b_FLAID = 7;
        b.b_BIDNR = QStringLiteral("A1");
        b.b_SENDE = 1;
        b.b_TEILBST = 9;
        return b;
    }

private:
    TCompanyForTest FCompany;
};

TEST_F(CylinderRecords, ScrappingFieldsAreLeftOutOnlyWhenSelfIsScrapped)
{
    TBEHAELTER other = Scrapped();
    other.b_SENDE = 0;
    other.b_TEILBST = 3;
    EXPECT_TRUE(Scrapped().Compare(other, CIF_IGNORE_SCRAPPINGFIELDS));
    EXPECT_FALSE(Scrapped().Compare(other, CIF_NO_IGNORE));
    EXPECT_FALSE(Scrapped().Compare(other));
    // Only Self is tested: the same pair the other way round differs.
    EXPECT_FALSE(other.Compare(Scrapped(), CIF_IGNORE_SCRAPPINGFIELDS));
    // Other fields still count.
    other.b_BIDNR = QStringLiteral("A2");
    EXPECT_FALSE(Scrapped().Compare(other, CIF_IGNORE_SCRAPPINGFIELDS));
}

TEST_F(CylinderRecords, ScrappedStatusCodeComesFromTheCompany)
{
    TBEHAELTER self = Scrapped();
    self.b_TEILBST = 5;  // the default code, but this company scraps with 9
    TBEHAELTER other = self;
    other.b_SENDE = 0;
    EXPECT_FALSE(self.Compare(other, CIF_IGNORE_SCRAPPINGFIELDS));
}

TEST_F(CylinderRecords, ClearScrappingFieldsResetsTheTwoFieldsOnly)
{
    TBEHAELTER b = Scrapped();
    b.ClearScrappingFields();
    EXPECT_EQ(b.b_SENDE, 0);
    EXPECT_EQ(b.b_TEILBST, 0);
    EXPECT_EQ(b.b_FLAID, 7);
    EXPECT_EQ(b.b_BIDNR.Content(), QStringLiteral("A1"));
}

TEST_F(CylinderRecords, ForeignCylinderNeedsAMappedIdAndAnotherCountry)
{
    struct Case {
        std::int64_t MapFlaID;
        const char* CCode;
        bool Foreign;
    };
    const Case cases[] = {{0, "AT", false}, {0, "DE", false}, {12, "DE", false}, {12, "AT", true}, {12, "", true}};
    for (const Case& c : cases) {
        TBEHAELTER b = TBEHAELTER::Empty();
        b.b_MapFlaID = c.MapFlaID;
        b.b_CCODE = QString::fromUtf8(c.CCode);
        EXPECT_EQ(b.IsForeignCylinder(), c.Foreign) << c.MapFlaID << " " << c.CCode;
    }
}

TEST(CylinderRecord, EmptyLineHasSixtyFourFields)
{
    const QString line = TBEHAELTER::Empty().ToString();
    EXPECT_EQ(line.count(u'\t'), 64);
    EXPECT_TRUE(line.startsWith(QStringLiteral("0\t\t\t\t\t0\t")));
}

TEST(CylinderRecord, LineWritesOwnerNumberWithoutDecimalsAndLeavesRegistrationFieldsOut)
{
    TBEHAELTER b = TBEHAELTER::Empty();
    b.b_FLAID = 12;
    b.b_BEHNUM_O = 4711;
    b.b_BEHGR = 10.5;
    b.b_MapFlaID = 99;
    b.fk_isneu = true;
    b.fk_UserIn = QStringLiteral("ADMIN");
    const QStringList fields = b.ToString().split(u'\t');
    EXPECT_EQ(fields.at(0), QStringLiteral("12"));
    EXPECT_EQ(fields.at(5), QStringLiteral("4711"));
    EXPECT_EQ(fields.at(7), QStringLiteral("10.5"));
    EXPECT_FALSE(b.ToString().contains(QStringLiteral("ADMIN")));

    TBEHAELTER back;
    back.FromString(b.ToString());
    EXPECT_EQ(back.b_MapFlaID, 0);
    EXPECT_FALSE(back.fk_isneu);
    EXPECT_EQ(back.b_BEHGR, 10.5);
}

TEST(CylinderRecord, CompareIsExact)
{
    TBEHAELTER a = TBEHAELTER::Empty();
    a.b_GASPRA = QStringLiteral("o2");
    a.b_BEHGR = 10.0;
    TBEHAELTER b = a;
    EXPECT_TRUE(a.Compare(b));
    b.b_GASPRA = QStringLiteral("O2");
    EXPECT_FALSE(a.Compare(b)) << "texts differing in case";
    b = a;
    b.b_BEHGR = std::nextafter(10.0, 11.0);
    EXPECT_FALSE(a.Compare(b)) << "doubles differing in the last bit";
    b = a;
    b.b_AENDD.SetLocal(EncodeDateTime(2024, 3, 5, 10, 0, 0, 0));
    b.b_AENDD.SetTZO(60);
    a.b_AENDD.SetLocal(EncodeDateTime(2024, 3, 5, 11, 0, 0, 0));
    a.b_AENDD.SetTZO(120);
    EXPECT_FALSE(a.Compare(b)) << "the same instant with two offsets";
}

TEST(CylinderRecord, LineKeepsDateTimeAndOffset)
{
    TBEHAELTER b = TBEHAELTER::Empty();
    b.b_AENDD.SetLocal(EncodeDateTime(2024, 3, 5, 10, 20, 30, 123));
    b.b_AENDD.SetTZO(-330);
    const QStringList fields = b.ToString().split(u'\t');
    EXPECT_EQ(fields.at(49), QStringLiteral("2024.03.05 10:20:30.123 -05:30"));
    EXPECT_EQ(fields.at(50), QString()) << "an empty date-time is an empty field";
    TBEHAELTER back;
    back.FromString(b.ToString());
    EXPECT_TRUE(back.Compare(b));
    EXPECT_FALSE(back.b_ERFAM.TZODefined());
}

TEST(CylinderArrays, BarcodeSearchIsCaseSensitiveAndFindsTheLowestIndex)
{
    TArrayBehaelter a;
    const char* bids[] = {"b7", "B7", "A1", "B7", "ß"};
    for (int i = 0; i < 5; ++i) {
        TBEHAELTER b = TBEHAELTER::Empty();
        b.b_FLAID = i + 1;
        b.b_BIDNR = QString::fromUtf8(bids[i]);
        a.Add(b);
    }
    a.SortByBID();
    EXPECT_EQ(a.BinSearchByBID(QStringLiteral("B7")).b_FLAID, 2) << "of equal keys the first in order";
    EXPECT_EQ(a.BinSearchByBID(QStringLiteral("b7")).b_FLAID, 1);
    EXPECT_EQ(a.BinSearchByBID(QStringLiteral("SS")).b_FLAID, 0);
    EXPECT_EQ(a.BinSearchByBID(QStringLiteral("ß")).b_FLAID, 5);
}

TEST(CylinderArrays, GasClassTypeOrderIgnoresCase)
{
    TArrayBehaelter a;
    const char* gases[] = {"ÖL", "n2", "N2", "ar", "öl"};
    for (int i = 0; i < 5; ++i) {
        TBEHAELTER b = TBEHAELTER::Empty();
        b.b_FLAID = i;
        b.b_GASPRA = QString::fromUtf8(gases[i]);
        a.Add(b);
    }
    a.SortByGKT();
    QStringList order;
    for (const TBEHAELTER& b : a.Items)
        order << b.b_GASPRA.Content();
    // Equal keys keep their order; case does not separate them.
    EXPECT_EQ(order, (QStringList{"ar", "n2", "N2", "ÖL", "öl"}));
}

TEST(CylinderArrays, FamilyOperations)
{
    TArrayBehStatus a;
    EXPECT_EQ(a.BinSearchByFlaID(1).FLAID, 0) << "search in an empty array";
    for (int id : {5, 3, 9, 3}) {
        TBEHSTATUS s;
        s.Init();
        s.FLAID = id;
        s.LastWerk = a.Count();
        a.Add(s);
    }
    a.SortByFlaID();
    EXPECT_EQ(a.BinSearchByFlaID(3).LastWerk, 1);
    EXPECT_EQ(a.BinSearchByFlaID(4).FLAID, 0);

    TArrayBehStatus b;
    b.Assign(a, [](const TBEHSTATUS& s) { return s.FLAID != 3; });
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Items[0].FLAID, 5);
    b.Assign(a, [](const TBEHSTATUS&) { return false; });
    EXPECT_EQ(b.Count(), 0);
    b.Assign(a);
    EXPECT_EQ(b.Count(), 4);
    b.Delete(3);
    ASSERT_EQ(b.Count(), 3);
    EXPECT_EQ(b.Items[2].FLAID, 5);
    b.Delete(-1);
    b.Delete(3);
    EXPECT_EQ(b.Count(), 3) << "indexes outside the array are ignored";
    b.Items[0].AKunde = QStringLiteral("X");
    EXPECT_TRUE(a.Items[0].AKunde.Content().isEmpty()) << "Assign copies the elements";
}

}  // namespace
