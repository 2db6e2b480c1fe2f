#include "fla_event_kind_test.h"
#include "storage/dm_fla_event.h"

#include <cmath>
#include <memory>

namespace {

class FlaEventPoolsTest : public FlaEventKindTest {
protected:    int HistoryCount(const QString& Table) const
    {
        return Value(QStringLiteral("select count(*) from HistKopf where hk_tabname = '%1'").arg(Table)).toInt();
    }

    // A pool head as the booking of fillings opens it (collected into q's batch when it
    // collects one).
    static std::int32_t InsertPool(TQueryX& q, const TRunningAnaPoolNo& Pool)
    {
        q.ClearAdd();
        q.SetTableName(QStringLiteral("RunningAnaPoolNo"));
        q.AddDateTimeEx(QStringLiteral("rap_TimeStamp"), Pool.rap_TimeStamp, 0, msWithMilliSeconds);
        q.AddLongZ(QStringLiteral("rap_Status"), Pool.rap_Status);
        q.AddStr(QStringLiteral("rap_PrintedBID"), Pool.rap_PrintedBID);
        q.AddStr(QStringLiteral("rap_ApprovedLogin"), Pool.rap_ApprovedLogin);
        q.AddLong(QStringLiteral("rap_ApprovedLocation"), Pool.rap_ApprovedLocation);
        q.AddDateTimeEx(QStringLiteral("rap_ApprovedTimeStamp"), Pool.rap_ApprovedTimeStamp, 0, msWithMilliSeconds);
        q.AddDateTimeEx(QStringLiteral("rap_ClosedTimeStamp"), Pool.rap_ClosedTimeStamp, 0, msWithMilliSeconds);
        q.AddLong(QStringLiteral("rap_Location"), Pool.rap_Location);
        return q.ExecInsert(QUERY_ID, QStringLiteral("rap_ID"));
    }

    TRunningAnaPoolNo AddPool(std::int32_t Status, const QString& ApprovedLogin = QString())
    {
        TRunningAnaPoolNo p;
        p.Init();
        p.rap_TimeStamp = At(8, 0, 0, 125);
        p.rap_Status = Status;
        p.rap_PrintedBID = QStringLiteral("LOT-0001");
        p.rap_ApprovedLogin = ApprovedLogin;
        p.rap_Location = 3;
        return FEvents->SelectRunningAnaPoolNo(InsertPool(*FQuery, p));
    }

    // A detail of the cylinder's filling in the pool; returns its key.
    std::int32_t AddDetail(std::int32_t Pool, std::int32_t FlaID, std::int32_t ApproveBy = 0,
                           const QString& ScanID = QString(), bool Invalid = false, std::int32_t FuellArt = 0)
    {
        TPoolDetail d;
        d.Init();
        d.pd_PoolNo = Pool;
        d.pd_FlaID = FlaID;
        d.pd_FillEventID = 1000 + FlaID;
        d.pd_FuellArt = FuellArt;
        d.pd_ApproveBy = ApproveBy;
        d.pd_ApproveScanID = ScanID;
        d.pd_Invalid = Invalid;
        TDFlaEvent::InsertPoolDetail(*FQuery, d, 0);
        return Value(QStringLiteral("select max(pd_ID) from PoolDetail")).toInt();
    }
};

bool NearNow(const TDateTimeEx& Value)
{
    // The server's clock in whatever zone the server keeps: within a day of now.
    return Value.GetLocal() != 0 && std::fabs(Value.GetLocal() - NowUTCDateTime()) < 1.0;
}

TEST_P(FlaEventPoolsTest, PoolAndDetailBookedWithTheFilling)
{
    TQueryX& q = *FQuery;
    q.SetCollectSQL(true);
    InsertEventQuery(q, MakeEvent(61, QStringLiteral("F"), 0, At(9, 0, 0, 0)));
    TRunningAnaPoolNo pool;
    pool.Init();
    pool.rap_TimeStamp = At(9, 0, 0, 250);
    pool.rap_Location = 3;
    InsertPool(q, pool);
    TPoolDetail d;
    d.Init();
    d.pd_FlaID = 61;
    d.pd_AfterLotClose = true;
    d.pd_AnSAP = At(9, 30, 0, 750);
    d.pd_ReasonManual = 2;
    TDFlaEvent::InsertPoolDetail(q, d, 0);
    const QList<std::int32_t> ids = q.FlushBuffer(QStringList{QStringLiteral("@FLAEVENT_ID"), QStringLiteral("@RunningAnaPoolNo_id")});
    ASSERT_EQ(ids.size(), 2);

    const TRunningAnaPoolNo head = FEvents->SelectRunningAnaPoolNo(ids[1]);
    EXPECT_EQ(head.rap_ID, ids[1]);
    EXPECT_EQ(head.rap_Status, 0);
    EXPECT_EQ(DateTimeToMSecs(head.rap_TimeStamp.GetLocal()), DateTimeToMSecs(pool.rap_TimeStamp.GetLocal()));
    EXPECT_EQ(head.rap_TimeStamp.GetTZO(), 60);
    EXPECT_EQ(FEvents->SelectRunningAnaPoolNo(ids[1] + 1000).rap_ID, 0);

    const TPoolDetail back = FEvents->SelectPoolDetail2Approve(ids[1], 61);
    ASSERT_GT(back.pd_ID, 0);
    EXPECT_EQ(back.pd_PoolNo, ids[1]);
    EXPECT_EQ(back.pd_FillEventID, ids[0]);
    EXPECT_TRUE(back.pd_AfterLotClose);
    EXPECT_FALSE(back.pd_Invalid);
    EXPECT_EQ(DateTimeToMSecs(back.pd_AnSAP.GetLocal()), DateTimeToMSecs(d.pd_AnSAP.GetLocal()));
    EXPECT_EQ(back.pd_ReasonManual, 2);
    EXPECT_TRUE(NearNow(back.pd_Timestamp));
    EXPECT_TRUE(FEvents->SelectPoolDetail(back.pd_ID).Compare(back));
    EXPECT_EQ(FEvents->SelectPoolDetail2Approve(ids[1], 62).pd_ID, 0);

    // Approval of the detail; the hand-over time loses its milliseconds, the insertion time stays.
    EXPECT_FALSE(FEvents->UpdatePoolDetail(back, back));
    TPoolDetail approved = back;
    approved.pd_ApproveBy = 1;
    approved.pd_ApproveScanID = QStringLiteral("S'1");
    approved.pd_AnSAP = At(10, 0, 0, 999);
    EXPECT_TRUE(FEvents->UpdatePoolDetail(back, approved));
    const TPoolDetail after = FEvents->SelectPoolDetail(back.pd_ID);
    EXPECT_EQ(QString(after.pd_ApproveScanID), QStringLiteral("S'1"));
    EXPECT_EQ(DateTimeToMSecs(after.pd_AnSAP.GetLocal()), DateTimeToMSecs(At(10, 0, 0, 0).GetLocal()));
    EXPECT_TRUE(after.pd_Timestamp == back.pd_Timestamp);
    EXPECT_EQ(HistoryCount(QStringLiteral("PoolDetail")), 1);

    FEvents->DeletePoolDetail(back.pd_ID);
    EXPECT_EQ(FEvents->SelectPoolDetail(back.pd_ID).pd_ID, 0);
    EXPECT_EQ(HistoryCount(QStringLiteral("PoolDetail")), 2);
}

TEST_P(FlaEventPoolsTest, HeadAndDetailReadFromOneJoinedRow)
{
    const TRunningAnaPoolNo pool = AddPool(2, QStringLiteral("ANNA"));
    const std::int32_t id = AddDetail(pool.rap_ID, 12, 1, QStringLiteral("S1"));
    TQueryX joined(DB());
    joined.SQL().clear();
    TDFlaEvent::CreateSelectRunningAnaPoolNoFieldsOnly(QStringLiteral("select"), joined.SQL());
    TDFlaEvent::CreateSelectPoolDetailFieldsOnly(QStringLiteral(","), joined.SQL());
    joined.SQL() << QStringLiteral("from RunningAnaPoolNo, PoolDetail") << QStringLiteral("where pd_PoolNo = rap_ID")
                 << QStringLiteral("and pd_ID = %1").arg(id);
    joined.Open();
    ASSERT_FALSE(joined.Eof());
    int pos = 0;
    const TRunningAnaPoolNo head = TDFlaEvent::GetRunningAnaPoolNoSQL(joined, pos);
    EXPECT_EQ(pos, 16);
    const TPoolDetail detail = TDFlaEvent::GetPoolDetailSQL(joined, pos);
    EXPECT_EQ(pos, 31);
    joined.Close();
    EXPECT_TRUE(head.Compare(pool));
    EXPECT_EQ(head.rap_TimeStamp.GetTZO(), 60);
    EXPECT_TRUE(detail.Compare(FEvents->SelectPoolDetail(id)));
    EXPECT_EQ(QString(detail.pd_ApproveScanID), QStringLiteral("S1"));
}

struct TStampCase {
    const char* Name;
    std::int32_t FromStatus;
    std::int32_t ToStatus;
    bool GivenClosedTime;
    const char* GivenLogin;  // approval login already in the new record
    bool Written;
    bool ClosedFromServer;
    const char* Login;  // approval login afterwards
    std::int32_t Location;
    bool ApprovedFromServer;
};

TEST_P(FlaEventPoolsTest, StatusStampsOfAPoolUpdate)
{
    const TDateTimeEx givenClosed = At(11, 0, 0, 500);
    const TDateTimeEx givenApproved = At(11, 30, 0, 0);
    const TStampCase cases[] = {
        {"closing takes the server's time", 0, 1, false, "", true, true, "", 0, false},
        {"a given closing time is kept", 0, 1, true, "", true, false, "", 0, false},
        {"approval by the operation's user", 2, 5, false, "", true, false, "OPERATOR", 7, true},
        {"an approval already signed is kept", 2, 5, false, "ANNA", true, false, "ANNA", 9, false},
        {"approving an open pool", 0, 5, false, "", true, false, "OPERATOR", 7, true},
        {"an edit of an approved pool stamps nothing", 5, 5, false, "", false, false, "", 0, false},
        {"parking", 3, 4, false, "", true, false, "", 0, false},
    };
    for (const TStampCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRunningAnaPoolNo backup = AddPool(c.FromStatus);
        TRunningAnaPoolNo edited = backup;
        edited.rap_Status = c.ToStatus;
        if (c.GivenClosedTime)
            edited.rap_ClosedTimeStamp = givenClosed;
        if (*c.GivenLogin) {
            edited.rap_ApprovedLogin = QString::fromLatin1(c.GivenLogin);
            edited.rap_ApprovedLocation = 9;
            edited.rap_ApprovedTimeStamp = givenApproved;
        }
        const int history = HistoryCount(QStringLiteral("RunningAnaPoolNo"));
        EXPECT_EQ(FEvents->UpdateRunningAnaPoolNo(backup, edited, QStringLiteral("OPERATOR"), 7, 0), c.Written);
        EXPECT_EQ(HistoryCount(QStringLiteral("RunningAnaPoolNo")), history + (c.Written ? 1 : 0));
        EXPECT_EQ(QString(edited.rap_ApprovedLogin), QString::fromLatin1(c.Login));

        const TRunningAnaPoolNo stored = FEvents->SelectRunningAnaPoolNo(backup.rap_ID);
        EXPECT_EQ(stored.rap_Status, c.ToStatus);
        EXPECT_EQ(QString(stored.rap_ApprovedLogin), QString::fromLatin1(c.Login));
        EXPECT_EQ(stored.rap_ApprovedLocation, c.Location);
        if (c.ClosedFromServer)
            EXPECT_TRUE(NearNow(stored.rap_ClosedTimeStamp));
        else if (c.GivenClosedTime)
            EXPECT_TRUE(stored.rap_ClosedTimeStamp == givenClosed);
        else
            EXPECT_EQ(stored.rap_ClosedTimeStamp.GetLocal(), 0);
        if (c.ApprovedFromServer)
            EXPECT_TRUE(NearNow(stored.rap_ApprovedTimeStamp));
        else if (*c.GivenLogin)
            EXPECT_TRUE(stored.rap_ApprovedTimeStamp == givenApproved);
        else
            EXPECT_EQ(stored.rap_ApprovedTimeStamp.GetLocal(), 0);
    }
}

TEST_P(FlaEventPoolsTest, ReopeningAPoolStoresTheOpenState)
{
    const TRunningAnaPoolNo closed = AddPool(1);
    TRunningAnaPoolNo reopened = closed;
    reopened.rap_Status = 0;
    EXPECT_TRUE(FEvents->UpdateRunningAnaPoolNo(closed, reopened, QStringLiteral("OPERATOR"), 7, 0));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from RunningAnaPoolNo where rap_ID = %1 and rap_Status < 5").arg(closed.rap_ID)),
              QStringLiteral("1"));
}

TEST_P(FlaEventPoolsTest, RemainingAndApprovedFillingsOfAPool)
{
    const std::int32_t pool = AddPool(1).rap_ID;
    const std::int32_t other = AddPool(1).rap_ID;
    AddDetail(pool, 1);                                                  // valid, not approved
    const std::int32_t byS1 = AddDetail(pool, 2, 1, QStringLiteral("S1"));
    const std::int32_t byEmpty = AddDetail(pool, 3, 2);
    ExecSQL(DB(), QStringLiteral("update PoolDetail set pd_ApproveScanID = '' where pd_ID = %1").arg(byEmpty));
    const std::int32_t byNull = AddDetail(pool, 4, 3);
    AddDetail(pool, 5, 1, QStringLiteral("S1"), true);                   // invalid
    AddDetail(pool, 6, 1, QStringLiteral("S1"), false, 2);               // not a filling of the pool
    AddDetail(other, 7, 1, QStringLiteral("S1"));

    EXPECT_EQ(FEvents->SelectCountPoolDetailRemaining(pool, false), 4);
    EXPECT_EQ(FEvents->SelectCountPoolDetailRemaining(pool, true), 1);
    EXPECT_EQ(FEvents->SelectCountPoolDetailRemaining(pool + 1000, false), 0);

    const auto keys = [](const TArrayPoolDetail& Details) {
        QList<std::int32_t> k;
        for (const TPoolDetail& d : Details.Items)
            k << d.pd_ID;
        std::sort(k.begin(), k.end());
        return k;
    };
    TArrayPoolDetail details;
    FEvents->SelectPoolDetailAlreadyApproved(pool, details);
    EXPECT_EQ(keys(details), (QList<std::int32_t>{byS1, byEmpty, byNull}));
    FEvents->SelectPoolDetailAlreadyApproved(pool, QStringLiteral("S1"), details);
    EXPECT_EQ(keys(details), QList<std::int32_t>{byS1});

    QStringList lines{QStringLiteral("left over")};
    FEvents->SelectPoolDetailAlreadyApproved(pool, QStringLiteral("S1"), lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].section(u'\t', 0, 0), QString::number(byS1));
    FEvents->SelectPoolDetailAlreadyApproved(pool, QString(), lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].section(u'\t', 0, 0), QString::number(byEmpty));
    FEvents->SelectPoolDetailAlreadyApproved(pool, QStringLiteral("S1' or '1'='1"), lines);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_P(FlaEventPoolsTest, CancellingAPoolOnlyWhenNoFillingRemains)
{
    const TRunningAnaPoolNo kept = AddPool(1);
    AddDetail(kept.rap_ID, 1, 1, QStringLiteral("S1"));  // approved and valid: still in the pool
    FEvents->StornoPool(kept, QStringLiteral("OPERATOR"), 7, 0);
    EXPECT_EQ(FEvents->SelectRunningAnaPoolNo(kept.rap_ID).rap_Status, 1);

    const TRunningAnaPoolNo emptied = AddPool(1);
    AddDetail(emptied.rap_ID, 2, 0, QString(), true);
    AddDetail(emptied.rap_ID, 3, 0, QString(), false, 4);
    FEvents->StornoPool(emptied, QStringLiteral("OPERATOR"), 7, 0);
    EXPECT_EQ(FEvents->SelectRunningAnaPoolNo(emptied.rap_ID).rap_Status, 7);
    EXPECT_EQ(HistoryCount(QStringLiteral("RunningAnaPoolNo")), 1);
}

TEST_P(FlaEventPoolsTest, InvalidatingACylinderInAPool)
{
    const std::int32_t pool = AddPool(1).rap_ID;
    const std::int32_t other = AddPool(1).rap_ID;
    const std::int32_t plain = AddDetail(pool, 8);
    const std::int32_t approved = AddDetail(pool, 8, 1, QStringLiteral("S1"), false, 2);
    AddDetail(pool, 8, 0, QString(), true);
    const std::int32_t elsewhere = AddDetail(other, 8);
    const std::int32_t neighbour = AddDetail(pool, 9);

    FEvents->UpdatePoolDetailToInvalid(pool, 10);
    EXPECT_EQ(HistoryCount(QStringLiteral("PoolDetail")), 0);

    FEvents->UpdatePoolDetailToInvalid(pool, 8);
    EXPECT_TRUE(FEvents->SelectPoolDetail(plain).pd_Invalid);
    EXPECT_TRUE(FEvents->SelectPoolDetail(approved).pd_Invalid);
    EXPECT_FALSE(FEvents->SelectPoolDetail(elsewhere).pd_Invalid);
    EXPECT_FALSE(FEvents->SelectPoolDetail(neighbour).pd_Invalid);
    EXPECT_EQ(HistoryKeys(QStringLiteral("PoolDetail")),
              (QStringList{QString::number(plain), QString::number(approved)}));
}

FLA_EVENT_KIND_TESTS(FlaEventPoolsTest);

}  // namespace
