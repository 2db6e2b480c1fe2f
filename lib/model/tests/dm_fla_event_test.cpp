#include "caches/cache_einheiten.h"
#include "caches/tab_change_ctrl.h"
#include "exceptions.h"
#include "fla_event_kind_test.h"
#include "storage/dm_fla_event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixed "now" of the permission tests: 2026-12-17 12:00 UTC.
const TDateTime kNowUTC = EncodeDateTime(2026, 12, 17, 12, 0, 0, 0);

TDateTime HoursBefore(double Hours)
{
    return IncLinearMSecs(kNowUTC, -static_cast<std::int64_t>(Hours * 3600000.0));
}

class FlaEventTest : public FlaEventKindTest {
protected:
    void SetUp() override
    {
        FlaEventKindTest::SetUp();
        if (FEvents)
            FEvents->SetClock([] { return kNowUTC; });
    }

    // An event written at once (with the effects the kind's triggers leave to the program).
    std::int32_t AddEvent(std::int32_t FlaID, const QString& Kind, std::int32_t Num, TDateTime LocalUTC,
                          std::int32_t Ungueltig = 0, bool Virtual = false, TDateTime BookedUTC = 0)
    {
        TFlaEvent e = MakeEvent(FlaID, Kind, Num, EventTime(LocalUTC, 0));
        if (BookedUTC != 0)
            e.feBuchDatum = EventTime(BookedUTC, 0);
        e.feUngueltig = Ungueltig;
        e.feVirtBU = Virtual;
        return InsertEventQuery(*FQuery, e);
    }

    QString Value(const QString& SQL) const
    {
        const QStringList v = SelectColumn(DB(), SQL);
        return v.isEmpty() ? QStringLiteral("<none>") : v.first();
    }
};

TEST(FlaEventModule, RefusesCreationWithoutUnitsCache)
{
    auto database = OpenSchemaDatabase(TTestDBKind::SQLite);
    ASSERT_TRUE(database->Ready());
    EXPECT_THROW(TDFlaEvent(database->DBBase(), nullptr), Exception);
}

TEST(FlaEventModule, EventNumberListsAreNumbersOnly)
{
    EXPECT_EQ(EventNumberList(QStringLiteral("2, 4")).ToString(), QStringLiteral("2,4"));
    EXPECT_EQ(EventNumberList(QString()).Count(), 0);
    EXPECT_THROW(EventNumberList(QStringLiteral("2) or (1=1")), EConvertError);
}

TEST_P(FlaEventTest, FillingBookingRoundTripsWithItsDetailRow)
{
    const TDateTimeEx when = EventTime(EncodeDateTime(2026, 12, 17, 10, 15, 30, 789), 60);
    TFUELLUNG f = MakeFilling(41, when);
    f.Tara = 50;
    f.ProcAufNr = QStringLiteral("PO'1");
    f.ExpirationDate = EncodeDate(2028, 1, 31);
    f.ProductionDate = EventTime(EncodeDateTime(2026, 12, 16, 8, 0, 0, 0), 60);
    ExecSQL(DB(), QStringLiteral("insert into BehStatus (FLAID) values (41)"));
    const std::int32_t evid = BookFilling(*FQuery, 41, when, f);
    ASSERT_GT(evid, 0);

    const TFlaEvent e = FEvents->SelectFLAEVENT(evid);
    EXPECT_EQ(e.feFLAID, 41);
    EXPECT_EQ(QString(e.feEVENTART), QStringLiteral("F"));
    EXPECT_EQ(e.feDATUM.GetTZO(), 60);
    EXPECT_EQ(DateTimeToMSecs(e.feDATUM.GetLocal()), DateTimeToMSecs(EncodeDateTime(2026, 12, 17, 10, 15, 30, 0)));
    EXPECT_EQ(e.feLoginWerk, 1);  // no login plant: the event's plant

    const TFUELLUNG back = FEvents->SelectFUELLUNG(evid);
    EXPECT_EQ(back.EVID, evid);
    EXPECT_EQ(back.FLAID, 41);
    EXPECT_EQ(DateTimeToMSecs(back.Datum.GetLocal()), DateTimeToMSecs(when.GetLocal()));  // with milliseconds
    EXPECT_EQ(back.Datum.GetTZO(), 60);
    EXPECT_EQ(QString(back.ProcAufNr), QStringLiteral("PO'1"));
    EXPECT_DOUBLE_EQ(back.Tara, 50);
    EXPECT_EQ(DateTimeToMSecs(back.ExpirationDate), DateTimeToMSecs(EncodeDate(2028, 1, 31)));
    EXPECT_EQ(back.ProductionDate.GetTZO(), 60);

    // The status row of the booking and the time the event stamped on it.
    EXPECT_EQ(Value(QStringLiteral("select OrtKunde from BehStatus where FLAID = 41")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select LztEvent_TZO from BehStatus where FLAID = 41")), QStringLiteral("60"));

    // The lookups of the last filling find it.
    TFUELLUNG bs;
    TFlaEvent ev;
    EXPECT_TRUE(FEvents->GetLastFillingRecord(41, bs, ev, false, TIntList(), 0, 0));
    EXPECT_EQ(ev.feEVENTID, evid);
    EXPECT_EQ(QString(bs.ChargenNr), QStringLiteral("CH1"));
    EXPECT_EQ(FEvents->GetLetzteChargenNummer(41), QStringLiteral("CH1"));
    EXPECT_DOUBLE_EQ(FEvents->LadeFuellGewicht(evid, QStringLiteral("F")), 10.5);
    EXPECT_EQ(FEvents->SelectLastFuellung(41).EVID, evid);
    TArrayFuellung byOrder;
    FEvents->SucheFuellungenZuProcOrderNo(QStringLiteral("PO'1"), byOrder);
    ASSERT_EQ(byOrder.Items.size(), 1u);

    // SeekFuellung: one second either side, same mode only.
    EXPECT_EQ(FEvents->SeekFuellung(41, QStringLiteral("O2"), QStringLiteral("K1"), QStringLiteral("T50"),
                                    EventTime(IncLinearMSecs(when.GetLocal(), 900)), QStringLiteral("F"))
                  .EVID,
              evid);
    EXPECT_EQ(FEvents->SeekFuellung(41, QStringLiteral("O2"), QStringLiteral("K1"), QStringLiteral("T50"),
                                    EventTime(IncLinearMSecs(when.GetLocal(), 1500)), QStringLiteral("F"))
                  .EVID,
              0);
    EXPECT_EQ(FEvents->SeekFuellung(41, QStringLiteral("O2"), QStringLiteral("K1"), QStringLiteral("T50"), when,
                                    QStringLiteral("E"))
                  .EVID,
              0);
}

TEST_P(FlaEventTest, TheSameFillingBookedTwiceFailsAsAWhole)
{
    const TDateTimeEx when = EventTime(EncodeDateTime(2026, 12, 17, 10, 0, 0, 123), 60);
    ASSERT_GT(BookFilling(*FQuery, 42, when, MakeFilling(42, when)), 0);
    EXPECT_ANY_THROW(BookFilling(*FQuery, 42, when, MakeFilling(42, when)));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from FLAEVENT where FLAID = 42")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from FUELLUNG where FLAID = 42")), QStringLiteral("1"));
    // Another moment of the same cylinder is another filling.
    EXPECT_GT(BookFilling(*FQuery, 42, when.IncSecond(1), MakeFilling(42, when.IncSecond(1))), 0);
}

TEST_P(FlaEventTest, UpdateFillingWritesOnlyChangedColumns)
{
    const TDateTimeEx when = EventTime(EncodeDateTime(2026, 12, 17, 9, 0, 0, 0), 60);
    const std::int32_t evid = BookFilling(*FQuery, 43, when, MakeFilling(43, when));
    const TFUELLUNG before = FEvents->SelectFUELLUNG(evid);
    TFUELLUNG changed = before;
    changed.AlibiGewicht = 12;  // not written by an update
    EXPECT_FALSE(FEvents->UpdateFUELLUNG(before, changed, false, 0));
    changed.FreigabeLogin = QStringLiteral("QS");
    EXPECT_TRUE(FEvents->UpdateFUELLUNG(before, changed, true, 0));
    EXPECT_EQ(QString(FEvents->SelectFUELLUNG(evid).FreigabeLogin), QStringLiteral("QS"));
}

TEST_P(FlaEventTest, UpdateEventStampsTheBookingTimeOnlyForAChange)
{
    const std::int32_t id = AddEvent(44, QStringLiteral("N"), 0, HoursBefore(1));
    const TFlaEvent before = FEvents->SelectFLAEVENT(id);
    EXPECT_FALSE(FEvents->UpdateFLAEVENT(before, before, true, false, 0));
    TFlaEvent changed = before;
    changed.feINFO = QStringLiteral("note");
    EXPECT_TRUE(FEvents->UpdateFLAEVENT(before, changed, true, false, 0));
    const TFlaEvent after = FEvents->SelectFLAEVENT(id);
    EXPECT_EQ(QString(after.feINFO), QStringLiteral("note"));
    EXPECT_NE(DateTimeToMSecs(after.feBuchDatum.GetLocal()), DateTimeToMSecs(before.feBuchDatum.GetLocal()));
}

TEST_P(FlaEventTest, LastEventQueries)
{
    const TDateTime t = HoursBefore(5);
    const std::int32_t a = AddEvent(50, QStringLiteral("L"), 0, t);
    const std::int32_t b = AddEvent(50, QStringLiteral("Z"), 0, t);  // same date, higher key
    const std::int32_t c = AddEvent(50, QStringLiteral("L"), 3, HoursBefore(10));
    EXPECT_EQ(FEvents->LadeLastEvent(50).feEVENTID, c);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArt(50, QStringLiteral("L"), 0, true).feEVENTID, c);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArt(50, QStringLiteral("L"), c, true).feEVENTID, a);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArt(50, QString(), c, true).feEVENTID, b);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArtAndPlant(50, QStringLiteral("L"), 1, 0, 0).feEVENTID, a);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArtAndPlant(50, QStringLiteral("L"), 1, 0, -1).feEVENTID, c);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArtAndPlant(50, QStringLiteral("L"), 2, 0, -1).feEVENTID, 0);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArten(50, {QStringLiteral("Z"), QStringLiteral("X'")}).feEVENTID, b);
    EXPECT_EQ(FEvents->LadeLastEventFromEventArten(50, {}).feEVENTID, c);
    EXPECT_EQ(FEvents->LadeLastEvent(999).feEVENTID, 0);
    // In the plant at a date: the newest exit or return decides.
    EXPECT_TRUE(FEvents->BehIstImWerk(50, kNowUTC));
    EXPECT_FALSE(FEvents->BehIstImWerk(50, HoursBefore(7)));
    EXPECT_FALSE(FEvents->BehIstImWerk(51, kNowUTC));
    EXPECT_EQ(FEvents->SelectMaxFlaEventID(0), c);
    EXPECT_EQ(FEvents->SelectMaxFlaEventID(HoursBefore(20)), 0);

    TIntList ids;
    ids.Add(52);
    ids.Add(50);
    ids.Add(53);
    AddEvent(52, QStringLiteral("L"), 0, t);
    AddEvent(53, QStringLiteral("Z"), 0, t);
    const TArrayFlaEvent last = FEvents->LadeLastEventByFlaIDs(ids, QStringLiteral("L"));
    ASSERT_EQ(last.Items.size(), 2u);
    EXPECT_EQ(last.Items[0].feFLAID, 50);
    EXPECT_EQ(last.Items[0].feEVENTID, c);
    EXPECT_EQ(last.Items[1].feFLAID, 52);
    EXPECT_TRUE(FEvents->LadeLastEventByFlaIDs(TIntList(), QString()).Items.empty());
}

TEST_P(FlaEventTest, FilledMeansANewerFillingOrAFullReturn)
{
    AddEvent(60, QStringLiteral("Z"), 0, HoursBefore(30));
    EXPECT_FALSE(FEvents->BehIstGefuellt(60, kNowUTC));  // returned, no return row
    AddEvent(60, QStringLiteral("F"), 0, HoursBefore(20));
    EXPECT_TRUE(FEvents->BehIstGefuellt(60, kNowUTC));
    EXPECT_FALSE(FEvents->BehIstGefuellt(60, HoursBefore(25)));
    AddEvent(60, QStringLiteral("L"), 0, HoursBefore(10));
    EXPECT_FALSE(FEvents->BehIstGefuellt(60, kNowUTC));
    const std::int32_t back = AddEvent(60, QStringLiteral("Z"), 0, HoursBefore(5));
    ExecSQL(DB(), QStringLiteral("insert into Werkruecklauf (EVID, FLAID, VollRet) values (%1, 60, 1)").arg(back));
    EXPECT_TRUE(FEvents->BehIstGefuellt(60, kNowUTC));
    EXPECT_TRUE(FEvents->BehHatEineFuellung(60));
    EXPECT_FALSE(FEvents->BehHatEineFuellung(61));
}

struct TPermissionCase {
    const char* Name;
    double HoursAgo;
    std::int32_t Num;
    std::int32_t Ungueltig;
    bool Virtual;
    double Duration;
    bool ByBookingDate;
    bool Narrow;
    double BookedHoursAgo;  // 0: booked when it happened
    bool Allowed;
};

TEST_P(FlaEventTest, FillingPermissionDecisionTable)
{
    const TPermissionCase cases[] = {
        {"7 h ago, 8 h duration", 7, 0, 0, false, 8, false, true, 0, false},
        {"9 h ago, 8 h duration", 9, 0, 0, false, 8, false, true, 0, true},
        {"no duration", 1, 0, 0, false, 0, false, true, 0, true},
        {"number 2 counts", 1, 2, 0, false, 8, false, true, 0, false},
        {"number 4 counts", 1, 4, 0, false, 8, false, true, 0, false},
        {"number 1 does not count", 1, 1, 0, false, 8, false, true, 0, true},
        {"number 3 does not count", 1, 3, 0, false, 8, false, true, 0, true},
        {"invalid does not count", 1, 0, 1, false, 8, false, true, 0, true},
        {"virtual does not count", 1, 0, 0, true, 8, false, true, 0, true},
        {"370 days, one-year window", 370 * 24, 0, 0, false, 9000, false, false, 0, true},
        {"300 days, one-year window", 300 * 24, 0, 0, false, 9000, false, false, 0, false},
        {"booked 2 h ago decides", 10, 0, 0, false, 8, true, true, 2, false},
        {"happened 10 h ago decides", 10, 0, 0, false, 8, false, true, 2, true},
    };
    std::int32_t flaid = 100;
    for (const TPermissionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ++flaid;
        const std::int32_t id = AddEvent(flaid, QStringLiteral("F"), c.Num, HoursBefore(c.HoursAgo), c.Ungueltig,
                                         c.Virtual, c.BookedHoursAgo != 0 ? HoursBefore(c.BookedHoursAgo) : 0);
        TFlaEvent last;
        EXPECT_EQ(FEvents->FillingAllowed(flaid, c.Duration, c.ByBookingDate, last, c.Narrow), c.Allowed);
        if (!c.Allowed) {
            EXPECT_EQ(last.feEVENTID, id);
        }
    }
    TFlaEvent none;
    EXPECT_TRUE(FEvents->FillingAllowed(99999, 8, false, none, true));
    EXPECT_EQ(none.feEVENTID, 0);
}

TEST_P(FlaEventTest, DefaultPermissionAndLastFillingKinds)
{
    AddEvent(70, QStringLiteral("F"), 4, HoursBefore(3));
    EXPECT_FALSE(FEvents->DefaultFillingAllowed(70));
    AddEvent(71, QStringLiteral("F"), 2, HoursBefore(3));
    EXPECT_TRUE(FEvents->DefaultFillingAllowed(71));

    // A full bundle assembly counts as a filling when asked for.
    const std::int32_t filling = AddEvent(72, QStringLiteral("F"), 0, HoursBefore(5));
    TFlaEvent bundle = MakeEvent(72, QStringLiteral("B"), 0, EventTime(HoursBefore(1), 0));
    bundle.feBestVL = 1;
    const std::int32_t b = InsertEventQuery(*FQuery, bundle);
    QString kind;
    EXPECT_EQ(FEvents->GetLetzteFuellungIDEvArt(72, kind, false, true), b);
    EXPECT_EQ(kind, QStringLiteral("B"));
    EXPECT_EQ(FEvents->GetLetzteFuellungIDEvArt(72, kind, false, false), filling);
    EXPECT_EQ(FEvents->GetEventIDLetzteFuellung(72), filling);
    EXPECT_EQ(FEvents->GetLetzteChargenNummer(72), QString());  // no detail row

    // A "7" filling reads its CO2FUELL row.
    const std::int32_t co2 = AddEvent(73, QStringLiteral("7"), 0, HoursBefore(2));
    ExecSQL(DB(), QStringLiteral("insert into CO2FUELL (FUELLID, EVENTID, FUELLER, ISTFUELLGEWICHT, ChargeNr, Werk) "
                                 "values (1, %1, '4711', 12.34567, 'C7', 5)")
                      .arg(co2));
    EXPECT_EQ(FEvents->GetLetzteChargenNummer(73), QStringLiteral("C7"));
    TFUELLUNG bs;
    TFlaEvent ev;
    ASSERT_TRUE(FEvents->GetLastFillingRecord(73, bs, ev, false, TIntList(), 0, 0));
    EXPECT_DOUBLE_EQ(bs.Fuellmenge, 12.346);
    EXPECT_EQ(QString(bs.FuellerNr), QStringLiteral("47"));
    EXPECT_EQ(bs.FreigabeWerk, 5);

    // A pre-fill as newest event, and invalid fillings found through their numbers.
    AddEvent(74, QStringLiteral("F"), 2, HoursBefore(4), 1);
    EXPECT_FALSE(FEvents->GetLastFillingRecord(74, bs, ev, false, TIntList(), 0, 0));
    EXPECT_EQ(ev.feEVENTID, 0);
    // Found through its number; without a filling row the answer stays false.
    EXPECT_FALSE(FEvents->GetLastFillingRecord(74, bs, ev, false, EventNumberList(QStringLiteral("2,4")), 0, 0));
    EXPECT_NE(ev.feEVENTID, 0);
    AddEvent(74, QStringLiteral("P"), 0, HoursBefore(1));
    EXPECT_TRUE(FEvents->GetLastFillingRecord(74, bs, ev, true, TIntList(), 0, 0));
    EXPECT_EQ(QString(ev.feEVENTART), QStringLiteral("P"));
    EXPECT_EQ(bs.EVID, 0);
}

TEST_P(FlaEventTest, TriggerEffectsOfANewEvent)
{
    ExecSQL(DB(), QStringLiteral("insert into BehStatus (FLAID, BlockStatus) values (80, 5)"));
    ExecSQL(DB(), QStringLiteral("insert into SAP_BehTrigger (FlaID, BatchKZ) values (80, 'X')"));

    const std::int32_t first = AddEvent(80, QStringLiteral("F"), 0, HoursBefore(30));
    const std::int32_t second = AddEvent(80, QStringLiteral("7"), 0, HoursBefore(20));
    // Superseded fillings are invalid, the newest stays valid.
    EXPECT_EQ(Value(QStringLiteral("select Ungueltig from FLAEVENT where EVENTID = %1").arg(first)), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from FLAEVENT where EVENTID = %1 and Ungueltig is null").arg(second)),
              QStringLiteral("1"));
    // The pending SAP row belongs to the first event after it.
    EXPECT_EQ(Value(QStringLiteral("select EventID from SAP_BehTrigger where FlaID = 80")), QString::number(first));
    EXPECT_EQ(Value(QStringLiteral("select Gueltig from SAP_BehTrigger where FlaID = 80")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CheckBehStatus where cbs_FlaID = 80")), QStringLiteral("2"));

    // Quality events set and clear block bit 2; others leave the bits.
    AddEvent(80, QStringLiteral("Q"), 1, HoursBefore(10));
    EXPECT_EQ(Value(QStringLiteral("select BlockStatus from BehStatus where FLAID = 80")), QStringLiteral("7"));
    AddEvent(80, QStringLiteral("N"), 1, HoursBefore(9));
    EXPECT_EQ(Value(QStringLiteral("select BlockStatus from BehStatus where FLAID = 80")), QStringLiteral("7"));
    AddEvent(80, QStringLiteral("Q"), 3, HoursBefore(8));
    EXPECT_EQ(Value(QStringLiteral("select BlockStatus from BehStatus where FLAID = 80")), QStringLiteral("5"));
    EXPECT_EQ(Value(QStringLiteral("select LztEvent_TZO from BehStatus where FLAID = 80")), QStringLiteral("0"));
}

TEST_P(FlaEventTest, AnalysisBlocksOfFillings)
{
    TFlaEvent blocked = MakeEvent(81, QStringLiteral("F"), 0, EventTime(HoursBefore(10), 60));
    blocked.feSperre = QStringLiteral("P");
    blocked.feAnaPoolNr = 7;
    const std::int32_t id = InsertEventQuery(*FQuery, blocked);
    EXPECT_EQ(Value(QStringLiteral("select PoolNo from BlockByAnalyse where EventID = %1").arg(id)), QStringLiteral("7"));
    EXPECT_EQ(Value(QStringLiteral("select Time_Stamp_TZO from BlockByAnalyse where EventID = %1").arg(id)),
              QStringLiteral("60"));

    // A failed filling (number 1) approves the blocks and frees the older events.
    InsertEventQuery(*FQuery, MakeEvent(81, QStringLiteral("F"), 1, EventTime(HoursBefore(5), 60)));
    EXPECT_EQ(Value(QStringLiteral("select Approved from BlockByAnalyse where EventID = %1").arg(id)), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from FLAEVENT where EVENTID = %1 and Sperre is null and AnaPoolNr is null")
                        .arg(id)),
              QStringLiteral("1"));

    // Approval with the movement: no block rows.
    ExecSQL(DB(), QStringLiteral("insert into Parameter (Klasse, Abschnitt, Schluessel, Wert) "
                                 "values ('MANDANT', 'STAMM', 'APPROVALWITHMOVEMENT', '1')"));
    blocked.feFLAID = 82;
    const std::int32_t free = InsertEventQuery(*FQuery, blocked);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from BlockByAnalyse where EventID = %1").arg(free)), QStringLiteral("0"));
}

TEST_P(FlaEventTest, CancelledFillingJobsInvalidateTheirPreFills)
{
    ExecSQL(DB(), QStringLiteral("insert into FuellWarteSchlange (fws_Werk, fws_Status) values (1, 2)"));
    const QString job = Value(QStringLiteral("select max(fws_ID) from FuellWarteSchlange"));
    const std::int32_t pre = AddEvent(90, QStringLiteral("P"), job.toInt(), HoursBefore(1));
    const QString invalid = QStringLiteral("select count(*) from FLAEVENT where EVENTID = %1 and Ungueltig = 1").arg(pre);
    ExecSQL(DB(), QStringLiteral("update FuellWarteSchlange set fws_Status = 4 where fws_ID = ") + job);
    EXPECT_EQ(Value(invalid), QStringLiteral("0"));
    ExecSQL(DB(), QStringLiteral("update FuellWarteSchlange set fws_Status = -1 where fws_ID = ") + job);
    EXPECT_EQ(Value(invalid), QStringLiteral("1"));

    ExecSQL(DB(), QStringLiteral("insert into FuellWarteSchlange (fws_Werk, fws_Status) values (1, 3)"));
    const QString job2 = Value(QStringLiteral("select max(fws_ID) from FuellWarteSchlange"));
    const std::int32_t pre2 = AddEvent(91, QStringLiteral("P"), job2.toInt(), HoursBefore(1));
    ExecSQL(DB(), QStringLiteral("delete from FuellWarteSchlange where fws_ID = ") + job2);
    EXPECT_EQ(Value(QStringLiteral("select Ungueltig from FLAEVENT where EVENTID = %1").arg(pre2)), QStringLiteral("1"));
}

TEST_P(FlaEventTest, BatchLabelCountsFollowTheLatestFilling)
{
    const auto fill = [this](std::int32_t FlaID, const QString& Batch, double HoursAgo, TDateTime Expiry,
                             const QString& Mode = QStringLiteral("F")) {
        const TDateTimeEx when = EventTime(HoursBefore(HoursAgo), 60);
        TFUELLUNG f = MakeFilling(FlaID, when, Mode);
        f.ChargenNr = Batch;
        f.ExpirationDate = Expiry;
        BookFilling(*FQuery, FlaID, when, f);
    };
    const TDateTime exp1 = EncodeDate(2028, 1, 1);
    const TDateTime exp2 = EncodeDate(2029, 1, 1);
    fill(201, QStringLiteral("X'1"), 10, exp1);
    fill(202, QStringLiteral("X'1"), 10, exp1);
    fill(203, QStringLiteral("X'1"), 10, exp2);
    fill(201, QStringLiteral("Y"), 5, exp1);                       // refilled in another batch
    fill(202, QStringLiteral("Z"), 4, exp1, QStringLiteral("T"));  // another mode: still counts in X'1

    TBatchLabelMaterialCountList list;
    FEvents->LoadBatchLabelCount(QStringLiteral("X'1"), 1, QStringLiteral("O2"), QStringLiteral("20261217100000"), list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Count, 1);
    EXPECT_EQ(DateTimeToMSecs(list[0].ExpDate.GetLocal()), DateTimeToMSecs(exp1));
    EXPECT_EQ(list[1].Count, 1);
    EXPECT_EQ(list[0].FillDate.GetTZO(), 60);
    FEvents->LoadBatchLabelCount(QStringLiteral("Y"), 1, QStringLiteral("O2"), QStringLiteral("20261217100000"), list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Count, 1);
    FEvents->LoadBatchLabelCount(QStringLiteral("none"), 1, QStringLiteral("O2"), QStringLiteral("x"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_P(FlaEventTest, BarcodeAssignmentsAndInvalidFillingsList)
{
    const std::int32_t self = AddEvent(300, QStringLiteral("6"), 0, HoursBefore(3));
    ExecSQL(DB(), QStringLiteral("insert into BCZuordnung (EVENTID, ALTBID, NEUBID) values (%1, 'TMP''1', 'TMP''1')").arg(self));
    EXPECT_EQ(FEvents->SelectTempTagReplacedBy(QStringLiteral("TMP'1")), QString());
    EXPECT_EQ(FEvents->LadeLastBCAssignmentEvent(300).feEVENTID, 0);  // the identifier did not change
    const std::int32_t real = AddEvent(300, QStringLiteral("6"), 0, HoursBefore(2));
    ExecSQL(DB(), QStringLiteral("insert into BCZuordnung (EVENTID, ALTBID, NEUBID) values (%1, 'TMP''1', 'BID300')").arg(real));
    EXPECT_EQ(FEvents->SelectTempTagReplacedBy(QStringLiteral("TMP'1")), QStringLiteral("BID300"));
    EXPECT_EQ(FEvents->LadeLastBCAssignmentEvent(300).feEVENTID, real);

    // Fillings of mode "F" of a plant in a period, with the identifier valid before each filling.
    const TDateTimeEx when = EventTime(EncodeDateTime(2026, 12, 10, 8, 0, 0, 0), 60);
    BookFilling(*FQuery, 301, when, MakeFilling(301, when));
    BookFilling(*FQuery, 302, when, MakeFilling(302, when));
    ExecSQL(DB(), QStringLiteral("insert into Artikelhist (ah_flaid, ah_BidNr, ah_GueltigAB) values (301, 'B301', '%1')")
                      .arg(QStringLiteral("2026-12-01 00:00:00")));
    TFillingBIDArray list;
    FEvents->LoadInvalidFillings(1, EncodeDate(2026, 12, 9), EncodeDate(2026, 12, 11), list);
    ASSERT_EQ(list.size(), 2);
    QStringList bids{list[0].BIDNr, list[1].BIDNr};
    bids.sort();
    EXPECT_EQ(bids, (QStringList{QString(), QStringLiteral("B301")}));
    FEvents->LoadInvalidFillings(1, EncodeDate(2026, 12, 11), EncodeDate(2026, 12, 12), list);
    EXPECT_TRUE(list.isEmpty());
}

FLA_EVENT_KIND_TESTS(FlaEventTest);

}  // namespace
