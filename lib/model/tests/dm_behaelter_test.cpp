#include "storage/dm_behaelter.h"

#include "caches/cache_beh_test.h"
#include "caches/cache_beh_test_zu_beh.h"
#include "caches/cache_gas_code.h"
#include "caches/cache_technical_status_code.h"
#include "caches/dm_dienste.h"
#include "caches/dm_stamm_sub.h"
#include "dm_para.h"
#include "exceptions.h"
#include "caches/tab_change_ctrl.h"
#include "records/firmenstamm.h"
#include "schema/schema_tables.h"
#include "schema_database_fixture.h"
#include "start_environment.h"
#include "dm_msg.h"
#include "msg_table.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

TBEHAELTER Cylinder(const QString& Bid, const QString& Art, const QString& Nummer, double Size)
{
    TBEHAELTER b;
    b.Init();
    b.b_BIDNR = Bid;
    b.b_CCODE = u"DE"_s;
    b.b_BEHART = Art;
    b.b_NUMMER = Nummer;
    b.b_BEHGR = Size;
    b.b_GASPRA = u"OX"_s;
    b.b_HERSKZ = u"MAN"_s;
    b.b_HERSNR = u"H-"_s + Nummer;
    b.b_HERSJH = u"201503"_s;
    b.b_ANZBEH = 1;
    return b;
}

// A catalogue that knows a few texts and notes what it is asked, with the default given.
class TFakeCatalogue : public IMsgBase {
public:
    QMap<QPair<int, int>, QString> Texts;
    QMap<QPair<int, int>, QString> Asked;
    QMap<int, QString> Comments;

    QString XMsgStr(int FormNr, int TextNr, const QString& Default) override
    {
        Asked.insert({FormNr, TextNr}, Default);
        return Texts.value({FormNr, TextNr}, Default);
    }
    void XMsgComment(int FormNr, int, const QString& Default) override { Comments.insert(FormNr, Default); }
    void SendIDToTranslate(int) override {}
    QString FormatMsg(int, int, const QStringList&) override { return QString(); }
};

// Installs the fake catalogue for the life of the object.
struct TCatalogueScope {
    TFakeCatalogue Catalogue;
    TCatalogueScope() { SetMsgBase(&Catalogue); }
    ~TCatalogueScope() { SetMsgBase(nullptr); }
};

class BehaelterTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        FDatabase = OpenSchemaDatabase(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FirmenStamm().SetDefaultCCode(u"DE"_s);
        FRegistry = std::make_unique<TTabChangeRegistry>(FClock.Clock());
        FBeh = std::make_unique<TDBehaelter>(DB(), *FRegistry);
    }

    TDDBBase& DB() const { return FDatabase->DBBase(); }
    int Count(const QString& Sql) const { return SelectColumn(DB(), Sql).value(0).toInt(); }
    std::int32_t Insert(TBEHAELTER& b) { return FBeh->InsertBehaelter(b, true, 0); }
    std::int32_t Insert(TBEHAELTER&& b) { return FBeh->InsertBehaelter(b, true, 0); }
    // An emptied status record of a cylinder stored with the barcode.
    TBEHSTATUS StatusOfNewCylinder(const QString& Bid)
    {
        TBEHSTATUS status;
        status.Init();
        status.FLAID = Insert(Cylinder(Bid, u"A"_s, u"1"_s, 10));
        return status;
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    TShiftedClock FClock;
    std::unique_ptr<TTabChangeRegistry> FRegistry;
    std::unique_ptr<TDBehaelter> FBeh;
};

TEST_P(BehaelterTest, InsertFillsDefaultsAndReadsBackByEveryKey)
{
    TBEHAELTER b = Cylinder(u"BI'D1"_s, u"A"_s, u"12'3"_s, 10.5);
    b.b_CCODE = u""_s;
    b.b_ANZBEH = 0;
    b.b_STATKZ = u" "_s;
    b.b_MapFlaID = 1234567890123LL;
    b.b_BEHPRU = u"0324"_s;
    const std::int32_t id = FBeh->InsertBehaelter(b, true, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(b.b_FLAID, id);
    EXPECT_EQ(b.b_ANZBEH, 1);
    EXPECT_EQ(b.b_CCODE.Content(), u"DE"_s);

    const TBEHAELTER byBid = FBeh->GetBehaelterBID(TString18(u"BI'D1"_s));
    EXPECT_EQ(byBid.b_FLAID, id);
    EXPECT_EQ(byBid.b_NUMMER.Content(), u"12'3"_s);
    EXPECT_EQ(byBid.b_BEHGR, 10.5);
    EXPECT_EQ(byBid.b_MapFlaID, 1234567890123LL);
    EXPECT_TRUE(byBid.b_ERFAM.Assigned());
    EXPECT_EQ(SelectColumn(DB(), u"select BEHNUM from BEHAELTER"_s).value(0).toInt(), 123);

    EXPECT_EQ(FBeh->GetBehaelterFLAID(id).b_BIDNR.Content(), u"BI'D1"_s);
    EXPECT_EQ(FBeh->GetBehaelterNum(TDMDienste::KopfToNum(byBid), true).b_FLAID, id);
    bool doppel = true;
    TFlascheNum noSize = TDMDienste::KopfToNum(byBid);
    noSize.Groesse = 0;
    EXPECT_EQ(FBeh->GetBehaelterANR(noSize, doppel, true).b_FLAID, id);
    EXPECT_FALSE(doppel);
    EXPECT_EQ(FBeh->GetBehaelterNum(noSize, true).b_FLAID, 0);  // looks for size 0
    EXPECT_EQ(FBeh->GetBehaelterHNr(TDMDienste::KopfToHNR(byBid), true, true).b_FLAID, id);
    EXPECT_EQ(FBeh->SeekBidNrFLAID(TString18(u"BI'D1"_s)), id);
    TString6 tuev;
    EXPECT_EQ(FBeh->SeekBidNrFLAID_TUEV(TString18(u"BI'D1"_s), tuev), id);
    EXPECT_EQ(tuev.Content(), u"0324"_s);
    EXPECT_EQ(FBeh->GetBehaelterBID(TString18(u"nothing"_s)).b_FLAID, 0);
    EXPECT_EQ(FBeh->SeekFlaNum_FLAID(id).Nummer.Content(), u"12'3"_s);
}

TEST_P(BehaelterTest, UpdateWritesOnlyChangedColumns)
{
    TBEHAELTER b = Cylinder(u"OLD"_s, u"A"_s, u"1"_s, 10);
    Insert(b);
    const TBEHAELTER stored = FBeh->GetBehaelterFLAID(b.b_FLAID);

    TBEHAELTER same = stored;
    FBeh->UpdateBehaelter_AENDD(stored, same, true, 0);
    EXPECT_EQ(FBeh->GetBehaelterFLAID(b.b_FLAID).b_AENDD.GetLocal(), stored.b_AENDD.GetLocal());

    TBEHAELTER changed = stored;
    changed.b_BIDNR = u"NEW"_s;
    FBeh->UpdateBehaelter_AENDD(stored, changed, true, 0);
    const TBEHAELTER after = FBeh->GetBehaelterFLAID(b.b_FLAID);
    EXPECT_EQ(after.b_BIDNR.Content(), u"NEW"_s);
    EXPECT_EQ(after.b_BIDALT.Content(), u"OLD"_s);
}

TEST_P(BehaelterTest, BundleNumbersAreDrawnByTheDatabaseAndGivenUp)
{
    TBEHAELTER first = Cylinder(u"B1"_s, u"A"_s, u"1"_s, 10);
    first.b_ANZBEH = 12;
    TBEHAELTER second = Cylinder(u"B2"_s, u"A"_s, u"2"_s, 10);
    second.b_ANZBEH = 12;
    TBEHAELTER single = Cylinder(u"S1"_s, u"A"_s, u"3"_s, 10);
    // A second program draws between the two bundles of this one.
    auto other = FDatabase->Connect();
    TTabChangeRegistry otherRegistry;
    TDBehaelter otherBeh(*other, otherRegistry);
    Insert(first);
    otherBeh.InsertBehaelter(second, true, 0);
    Insert(single);
    const int n1 = FBeh->GetBehaelterFLAID(first.b_FLAID).b_SBUENDEL;
    const int n2 = FBeh->GetBehaelterFLAID(second.b_FLAID).b_SBUENDEL;
    EXPECT_GT(n1, 0);
    EXPECT_GT(n2, 0);
    EXPECT_NE(n1, n2);
    EXPECT_EQ(FBeh->GetBehaelterFLAID(single.b_FLAID).b_SBUENDEL, 0);

    const TBEHAELTER bundle = FBeh->GetBehaelterFLAID(first.b_FLAID);
    TBEHAELTER unbundled = bundle;
    unbundled.b_ANZBEH = 1;
    FBeh->UpdateBehaelter_AENDD(bundle, unbundled, true, 0);
    EXPECT_EQ(FBeh->GetBehaelterFLAID(first.b_FLAID).b_SBUENDEL, 0);
}

TEST_P(BehaelterTest, TwoWritersCannotStoreOneBarcodeTwice)
{
    auto other = FDatabase->Connect();
    TTabChangeRegistry otherRegistry;
    TDBehaelter otherBeh(*other, otherRegistry);
    Insert(Cylinder(u"AB0000000000000041"_s, u"A"_s, u"1"_s, 10));
    const TString18 mine = FBeh->NaechsteFreieBID(u"AB"_s);
    const TString18 theirs = otherBeh.NaechsteFreieBID(u"AB"_s);
    EXPECT_EQ(mine.Content(), u"AB0000000000000042"_s);
    ASSERT_EQ(theirs.Content(), mine.Content());
    Insert(Cylinder(mine.Content(), u"A"_s, u"2"_s, 10));
    TBEHAELTER late = Cylinder(theirs.Content(), u"A"_s, u"3"_s, 10);
    EXPECT_ANY_THROW(otherBeh.InsertBehaelter(late, true, 0));
    EXPECT_EQ(Count(u"select count(*) from BEHAELTER where BIDNR = 'AB0000000000000042'"_s), 1);
    EXPECT_EQ(FBeh->NaechsteFreieBID(u"ZZ"_s).Content(), u"ZZ0000000000000001"_s);
}

TEST_P(BehaelterTest, BookingBatchWritesCylinderStatusAndSapMarkTogether)
{
    TQueryX& q = FBeh->qSQL();
    q.SetCollectSQL(true);
    q.SetCollectUpdateSQL(true);
    TBEHAELTER b = Cylinder(u"BATCH1"_s, u"A"_s, u"1"_s, 10);
    EXPECT_EQ(FBeh->InsertBehaelterQuery(q, b, true, 0), 0);
    ASSERT_TRUE(q.IsSQLVarDefined(u"@BEHAELTER_ID"_s));
    q.SQLBuffer().AddStatement(u"insert into SAP_BehTrigger (FlaID, Gueltig) values (@BEHAELTER_ID, 0)"_s);
    TBEHAELTER empty;
    empty.Init();
    TBEHAELTER marked = b;
    marked.b_FLAID = 0;
    TBEHAELTER before = marked;
    marked.b_BatchKZ = 1;
    FBeh->UpdateBehaelter_AENDDQuery(q, before, marked, false, 0);
    TBEHSTATUS status;
    status.Init();
    status.BehImWerk = true;
    status.AKunde = u"K1"_s;
    EXPECT_TRUE(FBeh->InsertBEHSTATUS(q, status, QString(), 0, false));
    q.FlushBuffer();

    const std::int32_t id = SelectColumn(DB(), u"select FLAID from BEHAELTER where BIDNR = 'BATCH1'"_s).value(0).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Count(u"select count(*) from SAP_BehTrigger where Gueltig = 1 and FlaID = "_s + QString::number(id)), 1);
    TBEHSTATUS read;
    const TBEHAELTER withStatus = FBeh->GetBehaelterWithStatusFLAID(id, read);
    EXPECT_EQ(withStatus.b_BatchKZ, 1);
    EXPECT_EQ(read.FLAID, id);
    EXPECT_TRUE(read.BehImWerk);
    EXPECT_EQ(read.AKunde.Content(), u"K1"_s);
    EXPECT_TRUE(read.ChangeDate.Assigned());
}

TEST_P(BehaelterTest, FailedBookingLeavesNothing)
{
    TQueryX& q = FBeh->qSQL();
    q.SetCollectSQL(true);
    q.SetCollectUpdateSQL(true);
    TBEHAELTER b = Cylinder(u"FAIL1"_s, u"A"_s, u"1"_s, 10);
    FBeh->InsertBehaelterQuery(q, b, true, 0);
    TBEHSTATUS status;
    status.Init();
    FBeh->InsertBEHSTATUS(q, status, QString(), 0, false);
    FBeh->InsertBEHSTATUS(q, status, QString(), 0, false);  // the same key twice: refused
    EXPECT_ANY_THROW(q.FlushBuffer());
    EXPECT_EQ(Count(u"select count(*) from BEHAELTER"_s), 0);
    EXPECT_EQ(Count(u"select count(*) from BEHSTATUS"_s), 0);
}

TEST_P(BehaelterTest, StatusWritesAloneReportFailureAndSkipUnchangedRows)
{
    TBEHSTATUS status = StatusOfNewCylinder(u"ST1"_s);
    const TBEHAELTER b = FBeh->GetBehaelterFLAID(status.FLAID);
    status.FillCounter = 3;
    ASSERT_TRUE(FBeh->InsertBEHSTATUS(status, QString(), 0, false));
    EXPECT_FALSE(FBeh->InsertBEHSTATUS(status, QString(), 0, false));

    const TBEHSTATUS stored = FBeh->SelectBEHSTATUS(b.b_FLAID);
    EXPECT_EQ(stored.FillCounter, 3);
    TBEHSTATUS onlyEvent = stored;
    onlyEvent.LztEvent.SetLocal(46000.5);
    EXPECT_TRUE(FBeh->UpdateBEHSTATUS(stored, onlyEvent, QString(), 0, false));
    EXPECT_EQ(FBeh->SelectBEHSTATUS(b.b_FLAID).ChangeDate.GetLocal(), stored.ChangeDate.GetLocal());

    TBEHSTATUS counted = stored;
    counted.FillCounter = 4;
    EXPECT_TRUE(FBeh->UpdateBEHSTATUS(stored, counted, QString(), 0, false));
    EXPECT_EQ(FBeh->SelectBEHSTATUS(b.b_FLAID).FillCounter, 4);

    TBEHSTATUS none;
    TBEHAELTER without = Cylinder(u"ST2"_s, u"A"_s, u"2"_s, 10);
    Insert(without);
    EXPECT_EQ(FBeh->GetBehaelterWithStatusBID(TString18(u"ST2"_s), none).b_FLAID, without.b_FLAID);
    EXPECT_EQ(none.FLAID, 0);

    TArrayBehStatus list;
    FBeh->SelectBEHSTATUSFromFlaIDs({without.b_FLAID, b.b_FLAID}, QString(), QString(), list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items[0].FLAID, b.b_FLAID);
}

TEST_P(BehaelterTest, CheckWorkList)
{
    FBeh->InsertCheckBehStatus(2, 7);
    FBeh->InsertCheckBehStatus(2, 7);
    FBeh->InsertCheckBehStatus(2, 8);
    FBeh->InsertCheckBehStatus(3, 9);
    EXPECT_TRUE(FBeh->IsCheckBehStatusNeeded(2, 7));
    EXPECT_FALSE(FBeh->IsCheckBehStatusNeeded(3, 7));
    QList<std::int32_t> ids;
    FBeh->SelectAllDistinctCheckBehStatusFlaIDs(2, ids, 0);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<std::int32_t>{7, 8}));
    FBeh->SelectAllDistinctCheckBehStatusFlaIDs(2, ids, 1);
    EXPECT_EQ(ids.size(), 1);
    FBeh->DeleteCheckBehStatus(2, 7);
    EXPECT_FALSE(FBeh->IsCheckBehStatusNeeded(2, 7));
}

TEST_P(BehaelterTest, KeyUniqueness)
{
    TBEHAELTER existing = Cylinder(u"K1"_s, u"A"_s, u"100"_s, 10);
    Insert(existing);

    struct TCase {
        const char* Name;
        QString Bid;
        QString Art;
        QString Nummer;
        double Size;
        QString HersJH;
        bool Self;
        TKeyCheckResult Expected;
    };
    const TCase cases[] = {
        {"another cylinder with all keys", u"K1"_s, u"A"_s, u"100"_s, 10, u"201503"_s, false,
         {ERR_BID, ERR_OWNERKEY, ERR_MANKEY}},
        {"the cylinder itself", u"K1"_s, u"A"_s, u"100"_s, 10, u"201503"_s, true, {}},
        {"owner key without size in DE", u"X"_s, u"A"_s, u"100"_s, 20, u"199912"_s, false, {ERR_OWNERKEY}},
        {"owner code # is never a duplicate", u"X"_s, u"#"_s, u"100"_s, 10, u"199912"_s, false, {}},
        {"manufacturer date equal in the year", u"X"_s, u"B"_s, u"100"_s, 10, u"201511"_s, false, {ERR_MANKEY}},
    };
    for (const TCase& c : cases) {
        TBEHAELTER probe = Cylinder(c.Bid, c.Art, c.Nummer, c.Size);
        probe.b_HERSNR = existing.b_HERSNR;
        probe.b_HERSJH = c.HersJH;
        if (c.Self)
            probe.b_FLAID = existing.b_FLAID;
        EXPECT_EQ(FBeh->CheckCylKeysUnique(probe, true, true, true), c.Expected) << c.Name;
    }
    EXPECT_TRUE(FBeh->CheckCylKeysUnique(existing, TChangedKeys{}).isEmpty());

    TBEHAELTER self = FBeh->GetBehaelterFLAID(existing.b_FLAID);
    EXPECT_FALSE(FBeh->EigentuemerSchonVorhanden(self));
    EXPECT_FALSE(FBeh->SeekDoubleFlaNum(self));
    TBEHAELTER twin = self;
    twin.b_FLAID = 0;
    EXPECT_TRUE(FBeh->EigentuemerSchonVorhanden(twin));
    EXPECT_TRUE(FBeh->SeekDoubleFlaNum(twin));

    FirmenStamm().SetDefaultCCode(u"AT"_s);  // the size is part of the owner key in AT
    FirmenStamm().ClearCache();
    TBEHAELTER otherSize = Cylinder(u"X"_s, u"A"_s, u"100"_s, 20);
    EXPECT_TRUE(FBeh->CheckCylKeysUnique(otherSize, true, false, false).isEmpty());
    FirmenStamm().SetDefaultCCode(u"DE"_s);
    FirmenStamm().ClearCache();
}

TEST_P(BehaelterTest, NextFreeNumbers)
{
    TFlascheNum key;
    key.Init();
    key.CCode = u"DE"_s;
    key.Art = u"A"_s;
    key.Nummer = u"5"_s;
    key.Groesse = 10;
    const QString chars = FirmenStamm().GetNeueNummerPraefix();
    ASSERT_EQ(chars, u"ACEFGHKNPSUVXY"_s);
    QStringList taken;
    for (const QChar c : chars)
        taken << u"5"_s + c;
    for (const QString& n : std::as_const(taken)) {
        EXPECT_EQ(FBeh->NaechsteFreieFlaNum(key, 0)->Nummer.Content(), n);
        Insert(Cylinder(u"N"_s + n, u"A"_s, n, 10));
    }
    EXPECT_EQ(FBeh->NaechsteFreieFlaNum(key, 0)->Nummer.Content(), u"5AA"_s);
    Insert(Cylinder(u"N5AA"_s, u"A"_s, u"5AA"_s, 10));
    EXPECT_EQ(FBeh->NaechsteFreieFlaNum(key, 0)->Nummer.Content(), u"5AC"_s);

    // Every candidate taken: no proposal at all.
    TQueryX q(DB());
    q.StartTransaction();
    for (const QChar c1 : chars)
        for (const QChar c2 : chars)
            if (QString(c1) + c2 != u"AA"_s)
                ExecSQL(DB(), u"insert into BEHAELTER (BIDNR, CCODE, BEHART, NUMMER, BEHGR, ANZBEH) values ('N5%1', "
                              "'DE', 'A', '5%1', 10, 1)"_s.arg(QString(c1) + c2));
    q.CommitTransaction();
    EXPECT_FALSE(FBeh->NaechsteFreieFlaNum(key, 0).has_value());

    THerstNr manu;
    manu.Init();
    manu.CCode = u"DE"_s;
    manu.HerstKey = u"MAN"_s;
    manu.HerstNum = u"H-5"_s;
    manu.BauJahr = u"201503"_s;
    const QStringList exclude{u"H-5AC"_s};
    EXPECT_EQ(FBeh->NaechsteFreieHerNum(manu, 0, true, &exclude).HerstNum.Content(), u"H-5AE"_s);
}

TEST_P(BehaelterTest, BlockValuesFollowChangesOfOtherPrograms)
{
    TBlockVal v;
    int idx = 0;
    QList<std::int32_t> keys;
    while (FBeh->ReadBlockVal(v, idx, 0))
        keys << v.bv_Key;
    EXPECT_EQ(keys, (QList<std::int32_t>{1, 2, 4, 8, 16, 32, 64}));

    idx = 0;
    ASSERT_TRUE(FBeh->ReadBlockVal(v, idx, 16));
    EXPECT_EQ(idx, 4);
    EXPECT_TRUE(v.bv_FHHFilling);
    EXPECT_FALSE(v.bv_FBaseData);
    ASSERT_TRUE(FBeh->ReadBlockVal(v, idx, 16));
    EXPECT_EQ(idx, 4);
    EXPECT_FALSE(FBeh->ReadBlockVal(v, idx, 5));
    EXPECT_EQ(v.bv_Key, 0);

    // Another program changes a message; this one sees it once its check interval passed.
    auto other = FDatabase->Connect();
    TTabChangeRegistry otherRegistry;
    TDBehaelter otherBeh(*other, otherRegistry);
    TBlockVal before;
    int otherIdx = 0;
    ASSERT_TRUE(otherBeh.ReadBlockVal(before, otherIdx, 16));
    TBlockVal after = before;
    after.bv_UserErrorMsg = u"Fill limit"_s;
    after.bv_FBaseData = true;
    otherBeh.UpdateBlockVal(before, after);
    FClock.Shift += 2 * 60 * 1000;
    idx = 0;
    ASSERT_TRUE(FBeh->ReadBlockVal(v, idx, 16));
    EXPECT_EQ(v.bv_UserErrorMsg.Content(), u"Fill limit"_s);
    EXPECT_TRUE(v.bv_FBaseData);
}

TEST_P(BehaelterTest, BundlesAndLists)
{
    TBEHAELTER bundle = Cylinder(u"BU1"_s, u"A"_s, u"900"_s, 50);
    bundle.b_ANZBEH = 12;
    Insert(bundle);
    const TBEHAELTER stored = FBeh->GetBehaelterFLAID(bundle.b_FLAID);
    TBEHAELTER inner1 = Cylinder(u"IN1"_s, u"A"_s, u"901"_s, 50);
    inner1.b_SBUENDEL = stored.b_SBUENDEL;
    Insert(inner1);
    TBEHAELTER inner2 = Cylinder(u"IN2"_s, u"A"_s, u"902"_s, 50);
    Insert(inner2);
    for (const auto& [cyl, valid] : {std::pair{inner1.b_FLAID, 1}, std::pair{inner2.b_FLAID, 0}})
        ExecSQL(DB(), u"insert into BundleCylinder (bcy_BundleID, bcy_CylID, bcy_Valid) values (%1, %2, %3)"_s
                          .arg(bundle.b_FLAID)
                          .arg(cyl)
                          .arg(valid));

    EXPECT_EQ(FBeh->SelectBUENDELNUMMER(stored.b_SBUENDEL).b_FLAID, bundle.b_FLAID);
    EXPECT_EQ(FBeh->SeekBehFLAIDBuendel(stored.b_SBUENDEL), bundle.b_FLAID);
    EXPECT_EQ(FBeh->BehAnzahlZuBuendelNr(stored.b_SBUENDEL, bundle.b_FLAID), 1);
    EXPECT_EQ(FBeh->BehAnzahlZuBuendelNr(0, 0), 0);
    TArrayBehaelter inside;
    FBeh->LadeBuendelBehaelter(bundle.b_FLAID, inside);
    ASSERT_EQ(inside.Count(), 1);
    EXPECT_EQ(inside.Items[0].b_FLAID, inner1.b_FLAID);

    QStringList errors;
    EXPECT_FALSE(FBeh->BuendelInBuendel(stored, stored, errors));  // keeps its own number
    TBEHAELTER foreign = Cylinder(u"BU2"_s, u"A"_s, u"777"_s, 50);
    foreign.b_ANZBEH = 12;
    foreign.b_SBUENDEL = stored.b_SBUENDEL;
    TBEHAELTER foreignBefore = foreign;
    EXPECT_TRUE(FBeh->BuendelInBuendel(foreign, foreignBefore, errors));
    EXPECT_EQ(errors, QStringList{u"It is not allowed to build in a bundle in another bundle!"_s});

    TArrayBehaelter byId;
    FBeh->SelectBehaelterFromFlaIDs({inner2.b_FLAID, inner1.b_FLAID, bundle.b_FLAID}, byId);
    ASSERT_EQ(byId.Count(), 3);
    EXPECT_EQ(byId.Items[0].b_FLAID, bundle.b_FLAID);
    EXPECT_EQ(byId.Items[2].b_FLAID, inner2.b_FLAID);
    TArrayBehaelter byBid;
    FBeh->SelectBehaelterFromBIDs({u"IN2"_s, u"x'; delete from BEHAELTER; --"_s, u"BU1"_s}, byBid);
    ASSERT_EQ(byBid.Count(), 2);
    EXPECT_EQ(byBid.Items[0].b_BIDNR.Content(), u"BU1"_s);
    EXPECT_EQ(Count(u"select count(*) from BEHAELTER"_s), 3);

    EXPECT_EQ(FBeh->GetInStrGasart(u" OX , N 2"_s), u"('OX','N2')"_s);
    EXPECT_EQ(FBeh->GetInStrGasart(u"O'X"_s), u"('O''X')"_s);
    EXPECT_EQ(FBeh->GetInStrGasart(QString()), QString());
    TQueryX q(DB());
    q.SQL().clear();
    TDBehaelter::AddFilterListeInt(q, u"3,0,5"_s, u"TEILBST"_s);
    EXPECT_EQ(q.SQL(), QStringList{u"and TEILBST in (3)"_s});
    TDBehaelter::AddFilterListeInt(q, u"1) or (1=1"_s, u"TEILBST"_s);
    EXPECT_EQ(q.SQL().last(), u"and TEILBST in (111)"_s);  // digits only: no SQL of the caller
}

TEST_P(BehaelterTest, BarcodeDefaultData)
{
    TBasedataDefBID def;
    def.Init();
    def.bd_Bid = u"DEF1"_s;
    def.bd_Description = u"Oxygen 10"_s;
    def.bd_Term = u"gaspra=OX;BEHGR=10;NEXTPRDAT=202801;FOO=1"_s;
    def.bd_ID = FBeh->InsertBasedataDefBID(def);
    ASSERT_GT(def.bd_ID, 0);

    TBEHAELTER b;
    b.Init();
    FBeh->FillBehWithBenDefBid(u"DEF1"_s, b);
    EXPECT_EQ(b.b_GASPRA.Content(), u"OX"_s);
    EXPECT_EQ(b.b_BEHGR, 10);
    EXPECT_EQ(b.b_NextPrDat.Content(), u"202801"_s);

    QMap<QString, QString> items;
    EXPECT_FALSE(FBeh->CompareBenDefDataWithCylinder(TString18(u"DEF1"_s), b, items));
    b.b_BEHGR = 20;
    EXPECT_TRUE(FBeh->CompareBenDefDataWithCylinder(TString18(u"DEF1"_s), b, items));
    EXPECT_EQ(items.value(u"BEHGR"_s), u"10\t"_s + QChar(28) + u"20"_s);
    EXPECT_EQ(items.value(u"GASPRA"_s), u"OX"_s);

    TBEHAELTER untouched;
    untouched.Init();
    FBeh->FillBehWithBenDefBid(u"NONE"_s, untouched);
    EXPECT_EQ(untouched.b_GASPRA.Content(), QString());
    EXPECT_FALSE(FBeh->CompareBenDefDataWithCylinder(TString18(u"NONE"_s), untouched, items));
    EXPECT_TRUE(items.isEmpty());

    // A change by another program reaches this one once the change signal was read.
    auto other = FDatabase->Connect();
    TTabChangeRegistry otherRegistry;
    TDBehaelter otherBeh(*other, otherRegistry);
    TBasedataDefBID changed = def;
    changed.bd_Term = u"GASPRA=N2"_s;
    otherBeh.UpdateBasedataDefBID(def, changed);
    FClock.Shift += 31 * 60 * 1000;
    EXPECT_EQ(FBeh->SelectBasedataDefByBidCache(u"DEF1"_s).bd_Term.Content(), u"GASPRA=N2"_s);
    otherBeh.DeleteBasedataDefBID(def.bd_ID);
    FClock.Shift += 31 * 60 * 1000;
    EXPECT_EQ(FBeh->SelectBasedataDefByBidCache(u"DEF1"_s).bd_ID, 0);
}

bool IsTextType(TFieldType t)
{
    return t == ftString || t == ftWideString || t == ftMemo || t == ftWideMemo;
}

bool IsNumberType(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftFloat || t == ftBCD || t == ftFMTBcd;
}

TEST_P(BehaelterTest, FieldNamesFromTheTableStructureAndTheCatalogue)
{
    TCatalogueScope scope;
    TFakeCatalogue& catalogue = scope.Catalogue;
    // GASPRA is the tenth column of the structure select: its text is number 11.
    catalogue.Texts.insert({800, 11}, u"Gasart"_s);

    EXPECT_EQ(FBeh->GetFieldType(u"BEHAELTER"_s, u"GASPRA"_s), ftUnknown) << "types are not loaded on demand";
    EXPECT_EQ(FBeh->GetUserFieldName(u"gaspra"_s, u"Behaelter"_s), u"Gasart"_s);  // loads the names
    EXPECT_EQ(FBeh->GetUserFieldName(u"BIDNR"_s, QString()), u"Barcode"_s);
    EXPECT_EQ(FBeh->GetUserFieldName(u"BEHNUM"_s, QString()), QString()) << "no default, not its neighbour's";
    EXPECT_EQ(FBeh->GetUserFieldName(u"NoColumn"_s, QString()), u"NoColumn"_s);
    EXPECT_EQ(FBeh->GetUserFieldName(u"bz_tsc"_s, u"BEHZUBEHOER"_s), u"Technical status code"_s);
    EXPECT_EQ(FBeh->GetUserFieldName(u"OrtKunde"_s, u"behstatus"_s), u"Last plant no."_s);
    EXPECT_EQ(FBeh->GetUserFieldName(u"KSOhneR"_s, u"BEHSTATUS"_s), u"KSOhneR"_s) << "not among the named columns";
    EXPECT_EQ(FBeh->GetUserFieldName(u"importid"_s, QString()), u"IMPORTID"_s);

    // The numbers: columns from 2, the three further names after the count of names.
    EXPECT_EQ(catalogue.Asked.value({800, 2}), u"Database ID"_s);
    EXPECT_EQ(catalogue.Asked.value({800, 66}), u"Mapped Source-FlaID"_s);
    EXPECT_EQ(catalogue.Asked.value({800, 68}), u"IMPORTID"_s);
    EXPECT_EQ(catalogue.Asked.value({800, 70}), u"IMPORTDATUM"_s);
    EXPECT_EQ(catalogue.Asked.value({800, 72}), u"USEDPERID"_s);
    EXPECT_FALSE(catalogue.Asked.contains({800, 67}));
    EXPECT_EQ(catalogue.Asked.value({801, 40}), u"Memo"_s);
    EXPECT_EQ(catalogue.Asked.value({831, 50}), u"Filling mode of last filling"_s);
    EXPECT_EQ(catalogue.Comments.value(800), u"user data field names"_s);
    EXPECT_EQ(catalogue.Comments.value(801), u"user data field names accessory"_s);
    EXPECT_EQ(catalogue.Comments.value(831), u"user data field names cylinder status"_s);

    // The lists: 30 characters, a tab and the other name; sorted.
    EXPECT_EQ(FBeh->GetBehDBFields().size(), 68);
    EXPECT_EQ(FBeh->GetBehZubehoerDBFields().size(), 39);
    EXPECT_EQ(FBeh->GetBehStatusDBFields().size(), 49);
    EXPECT_TRUE(FBeh->GetBehUserFields().contains(u"Gasart"_s.leftJustified(30) + u"\tGASPRA"_s));
    EXPECT_TRUE(FBeh->GetBehDBFields().contains(u"GASPRA"_s.leftJustified(30) + u"\tGasart"_s));
    for (const QStringList* list : {&FBeh->GetBehUserFields(), &FBeh->GetBehDBFields(),
                                    &FBeh->GetBehStatusUserFields(), &FBeh->GetBehZubehoerDBFields()})
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));

    // The types the database reports.
    EXPECT_TRUE(IsTextType(FBeh->GetFieldType(u"BEHAELTER"_s, u"gaspra"_s)));
    EXPECT_TRUE(IsNumberType(FBeh->GetFieldType(u"anything"_s, u"BEHGR"_s)));
    EXPECT_TRUE(IsNumberType(FBeh->GetFieldType(u"BEHZUBEHOER"_s, u"BZ_TSC"_s)));
    EXPECT_TRUE(IsNumberType(FBeh->GetFieldTypeBehStatus(u"ortkunde"_s)));
    EXPECT_NE(FBeh->GetFieldType(u"BEHSTATUS"_s, u"ADatum"_s), ftUnknown);
    EXPECT_EQ(FBeh->GetFieldType(u"BEHSTATUS"_s, u"GASPRA"_s), ftUnknown);

    // Another language: the lists are built anew, not appended to.
    catalogue.Texts.insert({800, 11}, u"Gas code (fr)"_s);
    FBeh->LoadMessages();
    EXPECT_EQ(FBeh->GetUserFieldName(u"GASPRA"_s, QString()), u"Gas code (fr)"_s);
    EXPECT_EQ(FBeh->GetBehDBFields().size(), 68);

    FirmenStamm().OldFlaNumInDB = true;
    FBeh->GetBehaelterStruktur();
    EXPECT_FALSE(FirmenStamm().OldFlaNumInDB);
}


TEST_P(BehaelterTest, PalletListIsCompletedFromTheCylinders)
{
    TBEHAELTER a = Cylinder(u"PAL-A"_s, u"A"_s, u"1"_s, 10);
    a.b_GASPRA = u"123456789"_s;
    a.b_BEHKLA = u"ABCD"_s;
    a.b_BEHTYP = u"TYPE12345"_s;
    a.b_MapFlaID = 77;
    Insert(a);
    TBEHAELTER b = Cylinder(u"PAL-B"_s, u"A"_s, u"2"_s, 10);
    b.b_BEHKLA = u"K1"_s;
    b.b_BEHTYP = u"T1"_s;
    Insert(b);

    const auto line = [](std::int32_t FlaID, const QString& Bid) {
        TZPALETTE z;
        z.Init();
        z.FLAID = FlaID;
        z.BehBID = Bid;
        return z;
    };
    TArrayZPalette pal;
    pal.Add(line(a.b_FLAID, QString()));        // by id: gets its barcode
    pal.Add(line(0, u"PAL-B"_s));               // by barcode: gets its id
    pal.Add(line(a.b_FLAID + b.b_FLAID, u"KEEP"_s));  // an id that is no cylinder: left alone
    pal.Add(line(0, u"UNKNOWN"_s));
    pal.Add(line(0, QString()));
    FBeh->CompleteZPalette(pal);

    const TZPALETTE& byId = pal.Items[0];
    EXPECT_EQ(byId.BehBID.Content(), u"PAL-A"_s);
    EXPECT_EQ(byId.beh_Gasart.Content(), u"123456789"_s);
    EXPECT_EQ(byId.ArticleNo.Content(), u"123456789ABCDTYPE1"_s) << "cut to 18";
    EXPECT_EQ(byId.MapFlaid, 77);
    const TZPALETTE& byBid = pal.Items[1];
    EXPECT_EQ(byBid.FLAID, b.b_FLAID);
    EXPECT_EQ(byBid.ArticleNo.Content(), u"OXK1T1"_s);
    EXPECT_EQ(byBid.MapFlaid, 0);
    EXPECT_EQ(pal.Items[2].BehBID.Content(), u"KEEP"_s);
    EXPECT_TRUE(pal.Items[2].beh_Gasart.Content().isEmpty());
    EXPECT_EQ(pal.Items[3].FLAID, 0);
    EXPECT_TRUE(pal.Items[3].ArticleNo.Content().isEmpty());
    EXPECT_EQ(pal.Items[4].FLAID, 0);
}

TEST_P(BehaelterTest, ExpirationDateKeepsItsOffsetTwin)
{
    TBEHSTATUS status = StatusOfNewCylinder(u"EXP"_s);
    status.ExpirationDate = EncodeDate(2030, 6, 30);
    status.ExpirationDate_TZO = 60;
    ASSERT_TRUE(FBeh->InsertBEHSTATUS(status, QString(), 0, false));
    const QString twin = u"select ExpirationDate_TZO from BehStatus where FLAID = "_s + QString::number(status.FLAID);
    EXPECT_EQ(SelectColumn(DB(), twin).value(0), u"60"_s);
    const TBEHSTATUS stored = FBeh->SelectBEHSTATUS(status.FLAID);
    EXPECT_EQ(stored.ExpirationDate_TZO, 60);
    EXPECT_EQ(DateTimeToMSecs(stored.ExpirationDate), DateTimeToMSecs(EncodeDate(2030, 6, 30)));

    TBEHSTATUS changed = stored;
    changed.ExpirationDate_TZO = -120;
    ASSERT_TRUE(FBeh->UpdateBEHSTATUS(stored, changed, QString(), 0, false));
    EXPECT_EQ(SelectColumn(DB(), twin).value(0), u"-120"_s);
    TArrayBeh_Status joined;
    FBeh->GetBehaelterWithStatusFLAIDs({status.FLAID}, joined);
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined[0].Status.ExpirationDate_TZO, -120);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BehaelterTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         [](const auto& Info) { return TestDBKindName(Info.param).toStdString(); });

TEST(BehaelterText, ColumnListsAndChunks)
{
    QStringList sql;
    TDBehaelter::CreateBehaelterFieldsOnly(u"select"_s, sql, u"B"_s);
    EXPECT_EQ(sql.first(), u"select B.FLAID,B.BIDNR,B.BIDALT,B.CCODE,B.BEHART,0,B.NUMMER,"_s);
    EXPECT_EQ(sql.join(QString()).count(u','), 66);
    EXPECT_FALSE(sql.last().endsWith(u','));
    TDBehaelter::CreateBehaelterSelect(sql);
    EXPECT_EQ(sql.size(), 8);
    EXPECT_EQ(sql.join(QString()).count(u','), 66);

    QStringList status;
    TDBehaelter::CreateBEHSTATUSFieldsOnly(u","_s, status, u"AnSAPOther"_s);
    const QString joined = status.join(QString());
    EXPECT_EQ(joined.count(u','), 76);
    EXPECT_TRUE(joined.contains(u"S.AnSAPOther,"_s));
    EXPECT_TRUE(joined.contains(u"S.AnSAPOther_TZO,"_s));

    QList<std::int32_t> ids;
    for (int i = 4002; i >= 1; --i)
        ids << i;
    const QStringList chunks = IntInListChunks(ids);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].count(u',') + 1, 4001);
    EXPECT_TRUE(chunks[0].startsWith(u"1,2,3,"_s));
    EXPECT_EQ(chunks[1], u"4002"_s);
    EXPECT_EQ(IntInListChunks(ids.mid(1)).size(), 1);
    EXPECT_TRUE(IntInListChunks({}).isEmpty());
}

TEST(BehaelterText, FieldNamesAndSearchLists)
{
    EXPECT_EQ(TDBehaelter::GetUKDefFieldname(u"GASPRA"_s), u"Gascode"_s);
    EXPECT_EQ(TDBehaelter::GetUKDefFieldname(u"BEHNUM"_s), QString());
    EXPECT_EQ(TDBehaelter::GetLookupFromDefFieldNames(u"BEHZUBEHOER"_s, u"bz_tsc"_s),
              u"select KeyWert,Bezeichnung from STAMMSUB where TabID = 1"_s);
    EXPECT_EQ(TDBehaelter::GetLookupFromDefFieldNames(u"Behaelter"_s, u"gaspra"_s),
              u"select GasNum,Bezeichnung from GasPra"_s);
    EXPECT_EQ(TDBehaelter::GetLookupFromDefFieldNames(u"BEHSTATUS"_s, u"OrtKunde"_s),
              u"select WerkNr,Bezeichnung from Werke"_s);
    EXPECT_EQ(TDBehaelter::GetLookupFromDefFieldNames(u"Behaelter"_s, u"BIDNR"_s), QString());
    EXPECT_EQ(TDBehaelter::GetDefSQLFieldList(u"BehaelterSuche"_s, u"B"_s).split(u',').first(), u"B.BIDNR"_s);

    QTemporaryDir dir;
    qputenv("VREK_SETTINGS_FILE", dir.filePath(u"settings.ini"_s).toUtf8());
    EXPECT_EQ(TDBehaelter::LoadFieldListeAusReg(u"BehaelterSuche"_s),
              u"BIDNR,GASPRA,BEHKLA,BEHTYP,BEHART,Nummer,BEHGR,HERSKZ,HERSNR,HERSJH,BEHPRU,TEILBST"_s);
    TDBehaelter::SaveFieldListeBehSuche(u"BehaelterSuche"_s, u"BIDNR,KDNR"_s);
    EXPECT_EQ(TDBehaelter::LoadFieldListeAusReg(u"BehaelterSuche"_s), u"BIDNR,KDNR"_s);
    EXPECT_EQ(TDBehaelter::LoadFieldListeAusReg(QString()), QString());
    qunsetenv("VREK_SETTINGS_FILE");
}

TEST(BehaelterText, LockMarks)
{
    struct TCase {
        QString Mark;
        bool Set, Soft, Hard, Rekla;
    };
    const TCase cases[] = {
        {u""_s, false, false, false, false},   {u" "_s, false, false, false, false},
        {u"X"_s, true, true, false, false},    {u"x"_s, true, false, false, false},
        {u"U"_s, true, false, false, false},   {u"Y"_s, true, false, true, false},
        {u"R"_s, true, false, false, true},    {u"S"_s, true, true, false, false},
        {u"C"_s, true, true, false, false},
    };
    for (const TCase& c : cases) {
        TBEHAELTER b;
        b.Init();
        b.b_STATKZ = c.Mark;
        EXPECT_EQ(TDBehaelter::StatusKZGesetzt(b), c.Set) << c.Mark.toStdString();
        EXPECT_EQ(TDBehaelter::IsWeicheSperre(b), c.Soft) << c.Mark.toStdString();
        EXPECT_EQ(TDBehaelter::IsHarteSperre(b), c.Hard) << c.Mark.toStdString();
        EXPECT_EQ(TDBehaelter::IsReklaSperre(b), c.Rekla) << c.Mark.toStdString();
    }

    QStringList list;
    int idx = -1;
    TDBehaelter::SDL_StatKZ(list, u"Y"_s, idx, true, false);
    EXPECT_EQ(list.size(), 8);
    EXPECT_TRUE(list.first().isEmpty());
    EXPECT_EQ(idx, 4);
    idx = -1;
    TDBehaelter::SDL_StatKZ(list, QString(), idx, false, true);
    EXPECT_EQ(list.first(), u"0 Checked"_s);
    EXPECT_EQ(idx, 0);
    idx = 3;
    TDBehaelter::SDL_StatKZ(list, u"Q"_s, idx, true, false);
    EXPECT_EQ(idx, 4);
}

TEST(BehaelterText, DefaultNamesAreKeyedExactly)
{
    struct TCase {
        QString (*Get)(const QString&);
        const char16_t* Name;
        const char16_t* Expected;
    };
    const TCase cases[] = {
        {&TDBehaelter::GetUKDefFieldname, u"GASPRA", u"Gascode"},
        {&TDBehaelter::GetUKDefFieldname, u"gaspra", u""},
        {&TDBehaelter::GetUKDefFieldname, u"BEHNUM", u""},
        {&TDBehaelter::GetUKDefFieldname, u"MAPFLAID", u"Mapped Source-FlaID"},
        {&TDBehaelter::GetUKDefFieldname, u"AENDD_TZO", u""},
        {&TDBehaelter::GetUKDefFieldnameAcc, u"BZ_TSC", u"Technical status code"},
        {&TDBehaelter::GetUKDefFieldnameAcc, u"BZ_ANSAP", u"Transfered to SAP"},
        {&TDBehaelter::GetUKDefFieldnameAcc, u"bz_memo", u""},
        {&TDBehaelter::GetUKDefFieldnameAcc, u"GASPRA", u""},
        {&TDBehaelter::GetUKDefFieldnameStatus, u"ORTKUNDE", u"Last plant no."},
        {&TDBehaelter::GetUKDefFieldnameStatus, u"LastPalID", u"Last pallet id"},
        {&TDBehaelter::GetUKDefFieldnameStatus, u"LASTPALID", u""},
        {&TDBehaelter::GetUKDefFieldnameStatus, u"KSOHNER", u""},
        {&TDBehaelter::GetUKDefFieldnameStatus, u"FILLCOUNTER", u""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Get(QString::fromUtf16(c.Name)), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Name).toStdString();
}

TEST(BehaelterText, WithoutADatabaseTheNamesStayEmpty)
{
    TDDBBase db;
    TTabChangeRegistry registry;
    TDBehaelter module(db, registry);
    module.LoadMessages();
    EXPECT_TRUE(module.GetBehDBFields().isEmpty());
    EXPECT_EQ(module.GetUserFieldName(u"gaspra"_s, QString()), u"gaspra"_s);
    EXPECT_EQ(module.GetFieldType(u"BEHAELTER"_s, u"GASPRA"_s), ftUnknown);
}

TEST(BehaelterText, RegisteredForTheCollectionOfAllTexts)
{
    // The register lives as long as the process: the instances it makes own what they use.
    RegisterBehaelterMessages([] {
        static TDDBBase noDatabase;
        static TTabChangeRegistry registry;
        return std::make_unique<TDBehaelter>(noDatabase, registry);
    });
    const QList<TMsgClass> classes = TMessageTranslate::RegisteredMsgClasses();
    const auto it = std::find_if(classes.begin(), classes.end(),
                                 [](const TMsgClass& c) { return c.ClassName == u"TDBehaelter"_s; });
    ASSERT_NE(it, classes.end());
    const TMsgObject made = it->Create();
    ASSERT_NE(dynamic_cast<TDBehaelter*>(made.Trans), nullptr);
    EXPECT_NO_THROW(made.Trans->LoadMessages());
}

TEST(BehaelterText, CapturePanelEntryOfAColumn)
{
    const TErfassungsPanel hkey = TDBehaelter::GetErfassungsPanelFromDBField(u"hkey"_s);
    EXPECT_EQ(hkey.FCaption, u"Manufacturer number"_s);
    EXPECT_EQ(hkey.FLaenge, 10);
    EXPECT_EQ(TDBehaelter::GetErfassungsPanelFromDBField(u"Gaspra"_s).FModus, 20);
    const TErfassungsPanel none = TDBehaelter::GetErfassungsPanelFromDBField(u"NOPANEL"_s);
    EXPECT_TRUE(none.FName.isEmpty());
    EXPECT_EQ(none.FModus, 0);
}

TEST(BehaelterText, BarcodeDefaultsAppliedFromAList)
{
    TBEHAELTER b;
    b.Init();
    b.b_TARA = 12.5;
    const QMap<QString, QString> items{{u"GASPRA"_s, u" OX "_s}, {u"BEHGR"_s, u"10.5"_s}, {u"NEXTPRDAT"_s, u"2031"_s},
                                       {u"STATKZ"_s, u"XY"_s},   {u"NOCOLUMN"_s, u"1"_s}};
    TDBehaelter::ApplyBenDefData(b, items);
    EXPECT_EQ(b.b_GASPRA.Content(), u"OX"_s);
    EXPECT_EQ(b.b_BEHGR, 10.5);
    EXPECT_EQ(b.b_NextPrDat.Content(), u"2031"_s);
    EXPECT_EQ(b.b_STATKZ.Content(), u"X"_s);
    EXPECT_EQ(b.b_TARA, 12.5) << "fields the list does not name stay";
}

TEST(BehaelterText, TheHintedBarcodeIndexIsInTheSchema)
{
    bool found = false;
    for (const TIndexDef& i : AllSchemaIndexes())
        found = found || (QLatin1String(i.Table) == u"BEHAELTER"_s && QLatin1String(i.Name) == u"Behaelter_BID"_s
                          && QLatin1String(i.Columns) == u"BIDNR"_s);
    EXPECT_TRUE(found);
}

class TTestMakers : public IHerstellerLookup {
public:
    THERSTELLER ByISOKennung(const QString& ISOKennung, bool) override
    {
        THERSTELLER h;
        h.Init();
        h.hs_ISOKennung = ISOKennung;
        h.hs_Kennung = u"MK"_s;
        return h;
    }
    THERSTELLER ByKennung(const QString& Kennung) override { return ByISOKennung(Kennung == u"MK" ? u"00123"_s : QString(), false); }
};

// The module with the modules the display key and the derived values need.
class BehaelterDerivedTest : public BehaelterTest {
protected:
    void SetUp() override
    {
        BehaelterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FPara = std::make_unique<TDMPara>(DB());
        FDienste = std::make_unique<TDMDienste>(&FMakers, FPara.get());
        FRange = std::make_unique<TDCacheBehTestZuBehRange>(DB(), *FRegistry);
        FZuBeh = std::make_unique<TDCacheBehTestZuBeh>(DB(), *FRegistry, *FRange);
        FTSC = std::make_unique<TDCacheTechnicalStatusCode>(DB(), *FRegistry);
        FSpecs = std::make_unique<TDCacheBehTest>(DB(), *FRegistry, *FZuBeh, *FTSC);
        FStammSub = std::make_unique<TDStammSub>(DB(), *FRegistry);
        FRegistry->SetGlobalLoadKey(u"DE"_s);  // the country whose catalogue rows the caches load
        FGas = std::make_unique<TDCacheGaspra>(DB(), *FRegistry, *FStammSub);
    }

    void Connect()
    {
        FBeh->SetDienste(FDienste.get());
        FBeh->SetCacheBehTest(FSpecs.get());
        FBeh->SetCacheGaspra(FGas.get());
        FBeh->SetPara(FPara.get());
    }

    void AddSpec(const QString& Type, const QString& Erfassung, std::int32_t AllowedFills)
    {
        TBEHTEST t;
        t.Init();
        t.GasPra = u"OX"_s;
        t.BEHKLA = u"K1"_s;
        t.BEHTYP = Type;
        t.Erfassung = Erfassung;
        t.AllowedFillCount = AllowedFills;
        t.Beschreibung = Type;
        FSpecs->InsertBEHTest(t, true, 0);
    }

    TBEHAELTER Typed(const QString& Type)
    {
        TBEHAELTER b = Cylinder(u"B1"_s, u"A"_s, u"4711"_s, 50);
        b.b_BEHKLA = u"K1"_s;
        b.b_BEHTYP = Type;
        b.b_HERSKZ = u"00123"_s;
        return b;
    }

    TTestMakers FMakers;
    std::unique_ptr<TDMPara> FPara;
    std::unique_ptr<TDMDienste> FDienste;
    std::unique_ptr<TDCacheBehTestZuBehRange> FRange;
    std::unique_ptr<TDCacheBehTestZuBeh> FZuBeh;
    std::unique_ptr<TDCacheTechnicalStatusCode> FTSC;
    std::unique_ptr<TDCacheBehTest> FSpecs;
    std::unique_ptr<TDStammSub> FStammSub;
    std::unique_ptr<TDCacheGaspra> FGas;
};

TEST_P(BehaelterDerivedTest, MissingModulesAreNamedInTheError)
{
    const TBEHAELTER b = Typed(u"T1"_s);
    TBEHSTATUS st;
    st.Init();
    const auto message = [](const auto& Call) {
        try {
            Call();
        } catch (const Exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(message([&] { FBeh->GetCylinderKey(b, false); }), u"TDBehaelter.GetCylinderKey: DMDienste is nil"_s);
    EXPECT_EQ(message([&] { FBeh->CalcGewichtBeh(b, true); }), u"TDBehaelter.CalcGewichtBeh: DCacheGaspra is nil"_s);
    EXPECT_EQ(message([&] { FBeh->CalcRemainingFillings(b, st); }),
              u"TDBehaelter.CalcRemainingFillings: DCacheBehTest is nil"_s);
    // A record without id needs no module when only stored cylinders are shown.
    EXPECT_TRUE(FBeh->GetCylinderKey(b, true).isEmpty());
}

TEST_P(BehaelterDerivedTest, CylinderKeyFollowsTheRegistrationOfItsSpecification)
{
    Connect();
    AddSpec(u"OWN"_s, u"E"_s, 0);
    AddSpec(u"MAN"_s, u"H"_s, 0);
    TBEHAELTER own = Typed(u"OWN"_s);
    EXPECT_EQ(FBeh->GetCylinderKey(own, false), TDMDienste::EigenKeyToStr(TDMDienste::KopfToNum(own), false));
    EXPECT_TRUE(FBeh->GetCylinderKey(own, false).contains(u"4711"_s));
    EXPECT_TRUE(FBeh->GetCylinderKey(own, true).isEmpty());
    Insert(own);
    EXPECT_EQ(FBeh->GetCylinderKey(own, true), FBeh->GetCylinderKey(own, false));

    for (const QString& type : {u"MAN"_s, u"NOSPEC"_s}) {
        const TBEHAELTER man = Typed(type);
        const QString key = FBeh->GetCylinderKey(man, false);
        EXPECT_EQ(key, FDienste->HerstKeyToStrUser(TDMDienste::KopfToHNR(man), false)) << type.toStdString();
        EXPECT_TRUE(key.contains(u"-MK-"_s)) << key.toStdString();
    }
}

TEST_P(BehaelterDerivedTest, RemainingFillingsCountTheAllowedAndAdditionalFillings)
{
    Connect();
    AddSpec(u"LIM"_s, u"E"_s, 10);
    AddSpec(u"FREE"_s, u"E"_s, 0);
    struct TCase {
        const char16_t* Type;
        std::int32_t Additional;
        std::int32_t Counter;
        std::int32_t Expected;
    };
    const TCase cases[] = {{u"LIM", 0, 3, 7}, {u"LIM", 2, 3, 9}, {u"LIM", 0, 10, 0}, {u"LIM", 0, 12, -2},
                           {u"FREE", 0, 99, 1}, {u"NOSPEC", 5, 99, 1}};
    for (const TCase& c : cases) {
        TBEHSTATUS st;
        st.Init();
        st.AdditionalFillings = c.Additional;
        st.FillCounter = c.Counter;
        EXPECT_EQ(FBeh->CalcRemainingFillings(Typed(QString::fromUtf16(c.Type)), st), c.Expected)
            << QString::fromUtf16(c.Type).toStdString() << ' ' << c.Counter;
    }
}

TEST_P(BehaelterDerivedTest, ExpectedWeightFromTareOrAverageWeightOfTheSize)
{
    Connect();
    ExecSQL(DB(), u"insert into GASPRA (GasNum, CCODE, Bezeichnung, GewichtFaktor) values ('OX', 'DE', 'Oxygen', 1.5)"_s);
    ASSERT_DOUBLE_EQ(FGas->SelectGasPraCache(u"OX"_s).GewichtFaktor, 1.5);
    const double cap = FirmenStamm().GetKappenGewicht();

    TBEHAELTER b = Typed(u"T1"_s);
    b.b_TARA = 60;
    EXPECT_DOUBLE_EQ(FBeh->CalcGewichtBeh(b, false), 60 + cap);
    EXPECT_DOUBLE_EQ(FBeh->CalcGewichtBeh(b, true), 60 + cap + 50 * 1.5);

    // Tare 0: the average weight of unit and size ("01" for no unit), remembered once found.
    b.b_TARA = 0;
    b.b_BEHGR = 50.7;
    b.b_MEBEHG = u""_s;
    EXPECT_DOUBLE_EQ(FBeh->CalcGewichtBeh(b, false), cap);  // not found: logged, counts as 0
    ASSERT_TRUE(FPara->XSetDouble(u"MANDANT"_s, u"DEFAULT"_s, u"01-50"_s, 55.5));
    EXPECT_DOUBLE_EQ(FBeh->CalcGewichtBeh(b, false), 55.5 + cap);
    EXPECT_DOUBLE_EQ(FBeh->CalcGewichtBeh(b, true), 55.5 + cap + 50.7 * 1.5);
    ASSERT_TRUE(FPara->XSetDouble(u"MANDANT"_s, u"DEFAULT"_s, u"03-05"_s, 7));
    b.b_MEBEHG = u"3"_s;
    b.b_BEHGR = 5;
    EXPECT_DOUBLE_EQ(FBeh->CalcGewichtBeh(b, false), 7 + cap);
}

TEST_P(BehaelterDerivedTest, ModulesAreCheckedInTheirOrder)
{
    QTemporaryDir dir;
    TDStartDB start(DB(), *FPara, {}, TestStartEnvironment(dir.path()));
    const auto failure = [](const TDBehaelter& Module) {
        try {
            Module.CheckModules();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    const std::function<void()> steps[] = {
        [&] { FBeh->SetPara(FPara.get()); },
        [&] { FBeh->SetDienste(FDienste.get()); },
        [&] { FBeh->SetCacheBehTest(FSpecs.get()); },
        [&] { FBeh->SetCacheGaspra(FGas.get()); },
        [&] { FBeh->SetStartDB(&start); },
    };
    const char16_t* expected[] = {u"DMPara", u"DMDienste", u"DCacheBehTest", u"DCacheGaspra", u"DStartDB"};
    // Set one after the other in their order: each time the next one is named.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(failure(*FBeh), u"TDBehaelter.Create: "_s + QString::fromUtf16(expected[i]) + u" is nil"_s)
            << failure(*FBeh).toStdString();
        steps[i]();
    }
    EXPECT_TRUE(failure(*FBeh).isEmpty()) << failure(*FBeh).toStdString();

    // The last ones set alone: the check still names the first missing one of its order.
    TDBehaelter collecting(DB(), *FRegistry);
    collecting.SetStartDB(&start);
    collecting.SetCacheGaspra(FGas.get());
    EXPECT_EQ(failure(collecting).toStdString(), "TDBehaelter.Create: DMPara is nil");
    SetMsgCreateRunning(true);  // all texts are being collected: no module is needed
    EXPECT_TRUE(failure(collecting).isEmpty());
    SetMsgCreateRunning(false);
}

TEST_P(BehaelterDerivedTest, BlockValueTextsAreOfferedFromSchemaVersion198On)
{
    QList<QPair<std::int32_t, QString>> rows;
    {
        TQueryX q(DB());
        q.SQL() = QStringList{u"select bv_Key, bv_UserErrorMsg from BlockVal order by bv_Key"_s};
        q.Open();
        for (; !q.Eof(); q.Next())
            rows << qMakePair(q.Fields()[0].AsInteger(), q.Fields()[1].AsString());
    }
    ASSERT_FALSE(rows.isEmpty());

    const auto offered = [&](TDStartDB* Start) {
        TCatalogueScope scope;
        FBeh->SetStartDB(Start);
        FBeh->LoadMessages();
        QStringList texts;
        for (auto it = scope.Catalogue.Asked.cbegin(); it != scope.Catalogue.Asked.cend(); ++it)
            if (it.key().first == 828)
                texts << QString::number(it.key().second) + u'=' + it.value();
        return texts;
    };
    QStringList expected;
    for (int i = 0; i < rows.size(); ++i)
        expected << QString::number(i + 1) + u'=' + rows[i].second;

    QTemporaryDir dir;
    TDStartDB current(DB(), *FPara, {}, TestStartEnvironment(dir.path()));
    current.DBVersion().CheckDatabaseVersion();
    ASSERT_GT(current.DbVersion(), 197);
    EXPECT_EQ(offered(&current), expected);
    EXPECT_TRUE(offered(nullptr).isEmpty()) << "without the start-up module the version is unknown";

    ASSERT_TRUE(FPara->XSetInteger(u"MANDANT"_s, u"VERSION"_s, u"CURRENTDB"_s, 197, false));
    TDMPara para(DB());
    TDStartDB old(DB(), para, {}, TestStartEnvironment(dir.path()));
    old.DBVersion().CheckDatabaseVersion();
    ASSERT_EQ(old.DbVersion(), 197);
    EXPECT_TRUE(offered(&old).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BehaelterDerivedTest,
                         ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         [](const auto& Info) { return TestDBKindName(Info.param).toStdString(); });

}  // namespace
