#include "fla_event_kind_test.h"
#include "records/records_cylinder.h"
#include "storage/dm_fla_event.h"

#include <memory>

namespace {

// The fixed "now" of the permission tests: 2026-12-17 12:00 UTC.
const TDateTime kNowUTC = EncodeDateTime(2026, 12, 17, 12, 0, 0, 0);

TBEHAELTER Cylinder(std::int32_t FlaID)
{
    TBEHAELTER b;
    b.Init();
    b.b_FLAID = FlaID;
    return b;
}

class FlaEventControlTest : public FlaEventKindTest {
protected:
    void SetUp() override
    {
        FlaEventKindTest::SetUp();
        if (FEvents)
            FEvents->SetClock([] { return kNowUTC; });
    }

    // An event whose UTC moment lies Hours before kNowUTC, stored as local time of a zone
    // TZO minutes east of UTC.
    std::int32_t AddEventHoursAgo(std::int32_t FlaID, const QString& Kind, std::int32_t Num, double Hours,
                                  std::int16_t TZO = 0)
    {
        const TDateTime utc = IncLinearMSecs(kNowUTC, -static_cast<std::int64_t>(Hours * 3600000.0));
        const TDateTimeEx when = EventTime(IncLinearMSecs(utc, static_cast<std::int64_t>(TZO) * 60000), TZO);
        return InsertEventQuery(*FQuery, MakeEvent(FlaID, Kind, Num, when));
    }
};

TEST_P(FlaEventControlTest, OutputControlBookedWithItsEvent)
{
    TQueryX& q = *FQuery;
    q.SetCollectSQL(true);
    InsertEventQuery(q, MakeEvent(31, QStringLiteral("G"), 2, At(9, 0, 0, 0)));
    TAUSGABEKONTROLLE k;
    k.Init();
    k.DATUM = At(9, 0, 1, 456);
    k.FUELLER = QStringLiteral("BEN");
    k.FUELLMENGE = 10.25;
    k.MEFuellMenge = QStringLiteral("KG");
    k.Stelle = 3;
    k.Werk = 2;
    EXPECT_EQ(TDFlaEvent::InsertAUSGABEKONTROLLEQuery(q, k, 0), 0);
    const std::int32_t evid = q.FlushBuffer(QStringLiteral("@FLAEVENT_ID"));

    const TAUSGABEKONTROLLE r = FEvents->SelectAUSGABEKONTROLLE(evid);
    ASSERT_GT(r.AGKID, 0);
    EXPECT_EQ(r.EVENTID, evid);
    EXPECT_EQ(DateTimeToMSecs(r.DATUM.GetLocal()), DateTimeToMSecs(At(9, 0, 1, 0).GetLocal()));
    EXPECT_EQ(r.DATUM.GetTZO(), 60);
    EXPECT_DOUBLE_EQ(r.FUELLMENGE, 10.25);
    EXPECT_EQ(QString(r.MEFuellMenge), QStringLiteral("KG"));
    EXPECT_EQ(r.Werk, 2);
    EXPECT_EQ(FEvents->SelectAUSGABEKONTROLLE(evid + 1000).AGKID, 0);

    EXPECT_FALSE(FEvents->UpdateAUSGABEKONTROLLE(r, r, 0));
    TAUSGABEKONTROLLE more = r;
    more.FUELLMENGE = 11;
    EXPECT_TRUE(FEvents->UpdateAUSGABEKONTROLLE(r, more, 0));
    EXPECT_DOUBLE_EQ(FEvents->SelectAUSGABEKONTROLLE(evid).FUELLMENGE, 11);
    EXPECT_EQ(HistoryKeys(QStringLiteral("AUSGABEKONTROLLE")),
              QStringList{QString::number(r.AGKID)});
}

TEST_P(FlaEventControlTest, AcetoningRowRoundTripsAndReadsFromAJoinedRow)
{
    TQueryX& q = *FQuery;
    q.SetCollectSQL(true);
    InsertEventQuery(q, MakeEvent(55, QStringLiteral("A"), 0, At(9, 0, 0, 0)));
    TACETONIERUNG a;
    a.Init();
    a.FLAID = 55;
    a.Datum = At(9, 5, 0, 321);
    a.Gasart = QStringLiteral("C2H2");
    a.BehKla = QStringLiteral("K1");
    a.BehTyp = QStringLiteral("T40");
    a.Stelle = 1;
    a.Werk = 2;
    a.Tara = 60.5;
    a.RefTempAusssen = 18.5;
    a.VorGewicht = 70.25;
    a.Dosierung = true;
    a.EndGewicht = 71;
    a.Fehler = 3;
    a.RefQuelle = QStringLiteral("M");
    a.Gefuellt = false;
    a.RealAcetone = 0.75;
    a.RealAcetylene = 0.5;
    a.AppropriateFillingEVID = 99;
    a.AcetyleneReturn = 0.125;
    TDFlaEvent::InsertACETONIERUNGQuery(q, a, 0);
    const std::int32_t evid = q.FlushBuffer(QStringLiteral("@FLAEVENT_ID"));
    a.EVID = evid;

    const TACETONIERUNG r = FEvents->SelectAcetonierung(evid);
    EXPECT_TRUE(r.Compare(a)) << r.ToString().toStdString() << "\n" << a.ToString().toStdString();
    EXPECT_EQ(DateTimeToMSecs(r.Datum.GetLocal()), DateTimeToMSecs(a.Datum.GetLocal()));
    EXPECT_EQ(Value(QStringLiteral("select KeineDosierung from ACETONIERUNG where EVID = %1").arg(evid)), QStringLiteral("1"));
    EXPECT_EQ(FEvents->SelectAcetonierung(evid + 1000).EVID, 0);

    // Behind five columns of the event head.
    TQueryX joined(DB());
    joined.SQL() = QStringList{QStringLiteral("select E.EVENTID,E.FLAID,E.EVENTART,E.EVENTNUM,E.Werk")};
    TDFlaEvent::CreateAcetonierungFieldsOnly(QStringLiteral(","), joined.SQL());
    joined.SQL() << QStringLiteral("from FLAEVENT E, ACETONIERUNG A") << QStringLiteral("where A.EVID = E.EVENTID")
                 << QStringLiteral("and E.EVENTID = %1").arg(evid);
    joined.Open();
    ASSERT_FALSE(joined.Eof());
    int pos = 5;
    const TACETONIERUNG fromJoin = TDFlaEvent::GetAcetonierungSQL(joined, pos);
    EXPECT_EQ(pos, 36);
    EXPECT_TRUE(fromJoin.Compare(a));
    EXPECT_EQ(fromJoin.Datum.GetTZO(), 60);
    joined.Close();

    TACETONIERUNG changed = r;
    changed.Dosierung = false;
    changed.Gefuellt = true;
    EXPECT_TRUE(FEvents->UpdateACETONIERUNG(r, changed, 0));
    EXPECT_EQ(Value(QStringLiteral("select KeineDosierung from ACETONIERUNG where EVID = %1").arg(evid)), QStringLiteral("0"));
    const TACETONIERUNG back = FEvents->SelectAcetonierung(evid);
    EXPECT_FALSE(back.Dosierung);
    EXPECT_TRUE(back.Gefuellt);
    EXPECT_EQ(SelectColumn(DB(), QStringLiteral("select hz_feld from HistZeile Z, HistKopf K where Z.hz_kopfID = K.hk_ID "
                                                "and K.hk_tabname = 'ACETONIERUNG' order by hz_feld")),
              (QStringList{QStringLiteral("Gefuellt"), QStringLiteral("KeineDosierung")}));
    EXPECT_FALSE(FEvents->UpdateACETONIERUNG(back, back, 0));
}

enum class TCheck { Acetoning, Empty };

struct TPermissionCase {
    const char* Name;
    TCheck Check;
    // The events of the cylinder: kind, number, hours before now, offset in minutes.
    struct TEv {
        const char* Kind;
        std::int32_t Num;
        double HoursAgo;
        std::int16_t TZO;
    };
    std::vector<TEv> Events;
    std::int32_t Duration;
    bool Allowed;
};

TEST_P(FlaEventControlTest, AcetoningPermissionDecisionTable)
{
    const TPermissionCase cases[] = {
        {"no acetoning at all", TCheck::Acetoning, {}, 1000, true},
        {"acetoned 2 h ago, 3 h", TCheck::Acetoning, {{"A", 0, 2, 0}}, 3, false},
        {"acetoned 4 h ago, 3 h", TCheck::Acetoning, {{"A", 0, 4, 0}}, 3, true},
        {"acetoned exactly 3 h ago, 3 h", TCheck::Acetoning, {{"A", 0, 3, 0}}, 3, false},
        {"acetoned 1 h ago, no duration", TCheck::Acetoning, {{"A", 0, 1, 0}}, 0, true},
        {"only the latest acetoning counts", TCheck::Acetoning, {{"A", 0, 5, 0}, {"A", 0, 1, 0}}, 3, false},
        {"other kinds do not count", TCheck::Acetoning, {{"G", 2, 1, 0}, {"F", 0, 1, 0}}, 3, true},
        {"4 h ago written at +10:00", TCheck::Acetoning, {{"A", 0, 4, 600}}, 3, true},
        {"2 h ago written at -05:00", TCheck::Acetoning, {{"A", 0, 2, -300}}, 3, false},
        {"no output control", TCheck::Empty, {{"A", 0, 1, 0}}, 3, true},
        {"control number 1 is ignored", TCheck::Empty, {{"G", 1, 1, 0}}, 3, true},
        {"control number 2, 1 h ago", TCheck::Empty, {{"G", 2, 1, 0}}, 3, false},
        {"control number 3, 1 h ago", TCheck::Empty, {{"G", 3, 1, 0}}, 3, false},
        {"control number 2, 5 h ago", TCheck::Empty, {{"G", 2, 5, 0}}, 3, true},
        {"latest of numbers 2 and 3", TCheck::Empty, {{"G", 2, 5, 0}, {"G", 3, 2, 0}, {"G", 1, 0.5, 0}}, 3, false},
        {"control 2 h ago written at +13:00", TCheck::Empty, {{"G", 2, 2, 780}}, 3, false},
    };
    std::int32_t flaid = 500;
    for (const TPermissionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ++flaid;
        for (const TPermissionCase::TEv& e : c.Events)
            AddEventHoursAgo(flaid, QString::fromLatin1(e.Kind), e.Num, e.HoursAgo, e.TZO);
        const bool allowed = c.Check == TCheck::Acetoning ? FEvents->AcetoningAllowed(Cylinder(flaid), c.Duration)
                                                          : FEvents->AcetoningEmptyAllowed(Cylinder(flaid), c.Duration);
        EXPECT_EQ(allowed, c.Allowed);
    }
    const QStringList sql = FEvents->qSQL().SQL();
    EXPECT_FALSE(sql.join(u' ').contains(QStringLiteral("top 1")));
    EXPECT_EQ(sql.last().trimmed(), QStringLiteral("limit 1"));
}

TEST_P(FlaEventControlTest, AcetoningChecksAcrossTheEndOfSummerTime)
{
    // 2026-10-25: at 01:00 UTC the plant's clocks go back from 03:00 (+02:00) to 02:00 (+01:00).
    // The first event, 02:50 summer time, was at 00:50 UTC; the second, 02:10 winter time, at
    // 01:10 UTC. By local time the first looks the later one.
    const TDateTime now = EncodeDateTime(2026, 10, 25, 1, 55, 0, 0);
    FEvents->SetClock([now] { return now; });
    const TDateTimeEx summer = EventTime(EncodeDateTime(2026, 10, 25, 2, 50, 0, 0), 120);
    const TDateTimeEx winter = EventTime(EncodeDateTime(2026, 10, 25, 2, 10, 0, 0), 60);
    InsertEventQuery(*FQuery, MakeEvent(71, QStringLiteral("A"), 0, summer));
    InsertEventQuery(*FQuery, MakeEvent(71, QStringLiteral("A"), 0, winter));
    InsertEventQuery(*FQuery, MakeEvent(72, QStringLiteral("G"), 2, summer));
    InsertEventQuery(*FQuery, MakeEvent(72, QStringLiteral("G"), 3, winter));
    // One hour back from 01:55 UTC is 00:55 UTC: only the summer-time event lies before it.
    EXPECT_FALSE(FEvents->AcetoningAllowed(Cylinder(71), 1));
    EXPECT_FALSE(FEvents->AcetoningEmptyAllowed(Cylinder(72), 1));
    InsertEventQuery(*FQuery, MakeEvent(73, QStringLiteral("A"), 0, summer));
    EXPECT_TRUE(FEvents->AcetoningAllowed(Cylinder(73), 1));
}

FLA_EVENT_KIND_TESTS(FlaEventControlTest);

}  // namespace
