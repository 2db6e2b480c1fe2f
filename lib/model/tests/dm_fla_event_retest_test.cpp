#include "fla_event_kind_test.h"
#include "storage/dm_fla_event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FlaEventRetestTest : public FlaEventKindTest {};

TEST_P(FlaEventRetestTest, MethodRowsRoundTripWithTheirTimes)
{
    TUltrasonicRetest ur;
    ur.Init();
    ur.ur_StartTime = At(10, 0, 0, 250);
    ur.ur_EndTime = At(10, 5, 0, 750);
    ur.ur_Employee = QStringLiteral("O'NEIL");
    ur.ur_Location = 3;
    ur.ur_Place = 2;
    TQueryX q(DB());
    const std::int32_t uid = TDFlaEvent::InsertUltrasonicRetest(q, ur, 0);
    ASSERT_GT(uid, 0);
    const TUltrasonicRetest urBack = FEvents->SelectUltrasonicRetest(uid);
    EXPECT_EQ(DateTimeToMSecs(urBack.ur_EndTime.GetLocal()), DateTimeToMSecs(ur.ur_EndTime.GetLocal()));
    EXPECT_EQ(urBack.ur_StartTime.GetTZO(), 60);
    EXPECT_EQ(QString(urBack.ur_Employee), QStringLiteral("O'NEIL"));
    EXPECT_EQ(urBack.ur_Place, 2);

    TVisualRetest vr;
    vr.Init();
    vr.vr_Date = At(11, 0, 0, 999);
    vr.vr_Employee = QStringLiteral("ANNA");
    vr.vr_Location = 4;
    const std::int32_t vid = TDFlaEvent::InsertVisualRetest(q, vr, 0);
    const TVisualRetest vrBack = FEvents->SelectVisualRetest(vid);
    EXPECT_EQ(DateTimeToMSecs(vrBack.vr_Date.GetLocal()), DateTimeToMSecs(At(11, 0, 0, 0).GetLocal()));  // no ms
    EXPECT_FALSE(FEvents->UpdateVisualRetest(vrBack, vrBack, 0));
    TVisualRetest vrNew = vrBack;
    vrNew.vr_Location = 5;
    EXPECT_TRUE(FEvents->UpdateVisualRetest(vrBack, vrNew, 0));
    EXPECT_EQ(FEvents->SelectVisualRetest(vid).vr_Location, 5);

    TGenericRetest gr;
    gr.Init();
    gr.gr_Date = At(12, 0, 0, 0);
    gr.gr_Employee = QStringLiteral("BEN");
    gr.gr_Location = 1;
    const std::int32_t gid = TDFlaEvent::InsertGenericRetest(q, gr, 0);
    EXPECT_EQ(FEvents->SelectGenericRetest(gid).gr_Location, 1);
    const int before = Value(QStringLiteral("select count(*) from HistKopf")).toInt();
    FEvents->DeleteGenericRetest(gid);
    EXPECT_EQ(FEvents->SelectGenericRetest(gid).gr_id, 0);
    EXPECT_GT(Value(QStringLiteral("select count(*) from HistKopf")).toInt(), before);
}

TEST_P(FlaEventRetestTest, RetestAndRestampingRows)
{
    EXPECT_EQ(FEvents->SelectPruefAblaufSatz(12345).pr_PRUEFID, 0);
    ExecSQL(DB(), QStringLiteral("insert into FLAEVENT (FLAID, EVENTART, Werk) values (7, '1', 1)"));
    const QString evid = Value(QStringLiteral("select max(EVENTID) from FLAEVENT"));
    ExecSQL(DB(), QStringLiteral("insert into PrAblauf (PRUEFDRUCK, ISTDRUCK, ERGEBNIS, STELLE) values (300, 301.5, 'J', 2)"));
    const QString pruefid = Value(QStringLiteral("select max(PRUEFID) from PrAblauf"));
    ExecSQL(DB(), QStringLiteral("insert into Pruefung (EVENTID, PRUEFID, NewPruefDatum, PruefLos, RetestMethod) "
                                 "values (%1, %2, '1231', 'LOS1', '0')")
                      .arg(evid, pruefid));
    const TPRUEFUNG p = FEvents->SelectPRUEFUNG(evid.toInt());
    EXPECT_EQ(p.PRUEFID, pruefid.toInt());
    EXPECT_EQ(QString(p.PruefLos), QStringLiteral("LOS1"));
    const TPruefAblaufSatz a = FEvents->SelectPruefAblaufSatz(evid.toInt());
    EXPECT_EQ(a.pr_PRUEFID, pruefid.toInt());
    EXPECT_DOUBLE_EQ(a.pr_IstDruck, 301.5);
    EXPECT_EQ(QString(a.I_NewPruefDatum), QStringLiteral("1231"));
    EXPECT_EQ(a.pr_Stelle, 2);

    ExecSQL(DB(), QStringLiteral("insert into UMSTANZ (EVENTID, FLAID, AltCCODE, AltNummer, AltNum, NeuNum) "
                                 "values (%1, 7, 'DE', 'OTHER', '4711', '4712')")
                      .arg(evid));
    const TUmstanzSatz u = FEvents->SelectUMSTANZ(Value(QStringLiteral("select max(BUCHID) from UMSTANZ")).toInt());
    EXPECT_EQ(QString(u.us_VorNummer.Nummer), QStringLiteral("4711"));
    EXPECT_EQ(QString(u.us_NeuNummer.Nummer), QStringLiteral("4712"));
    EXPECT_EQ(QString(u.us_VorNummer.CCode), QStringLiteral("DE"));
}

TEST_P(FlaEventRetestTest, FillingRunAndCountFillingRows)
{
    TQueryX q(DB());
    for (int folge = 2; folge >= 1; --folge) {
        TFUELLUNGABLAUF a;
        a.Init();
        a.Werk = 1;
        a.Stelle = 4;
        a.AblaufTimeStamp = QStringLiteral("20261217100000");
        a.Fuellfolge = folge;
        a.Istgewicht = 10 + folge;
        a.StartZeit = At(10, folge, 0, 500);
        TDFlaEvent::InsertFUELLUNGABLAUF(q, a, 0);
    }
    const TArrayFuellungAblauf run = FEvents->SelectAblaufFromFuellung(QStringLiteral("20261217100000"), 1, 4);
    ASSERT_EQ(run.Items.size(), 2u);
    EXPECT_EQ(run.Items[0].Fuellfolge, 1);
    EXPECT_EQ(run.Items[0].StartZeit.GetTZO(), 60);
    const TFUELLUNGABLAUF second = FEvents->SelectFUELLUNGABLAUF(QStringLiteral("20261217100000"), 1, 4, 2);
    EXPECT_DOUBLE_EQ(second.Istgewicht, 12);
    EXPECT_FALSE(FEvents->UpdateFUELLUNGABLAUF(second, second, 0));
    TFUELLUNGABLAUF changed = second;
    changed.Qualitaet = QStringLiteral("OK");
    EXPECT_TRUE(FEvents->UpdateFUELLUNGABLAUF(second, changed, 0));
    EXPECT_EQ(QString(FEvents->SelectFUELLUNGABLAUF(QStringLiteral("20261217100000"), 1, 4, 2).Qualitaet),
              QStringLiteral("OK"));

    TFUELLUNG202 c;
    c.Init();
    c.AblaufTimStamp = QStringLiteral("20261217110000");
    c.Stueckzahl = 12;
    c.BehType = QStringLiteral("T'50");
    c.Stelle = 2;
    c.FuellDatum = EncodeDate(2026, 12, 17);
    c.BuchDatum = At(11, 0, 0, 0);
    const std::int32_t id = FEvents->InsertFUELLUNG202(c, 0);
    ASSERT_GT(id, 0);
    const TFUELLUNG202 found = FEvents->SeekFUELLUNG202(QStringLiteral("20261217110000"), QStringLiteral("T'50"), 2);
    EXPECT_EQ(found.ID, id);
    EXPECT_EQ(found.Stueckzahl, 12);
    EXPECT_EQ(FEvents->SeekFUELLUNG202(QStringLiteral("20261217110000"), QStringLiteral("T'50"), 3).ID, 0);
    TFUELLUNG202 more = found;
    more.Stueckzahl = 13;
    EXPECT_TRUE(FEvents->UpdateFUELLUNG202(found, more, 0));
    EXPECT_EQ(FEvents->SelectFUELLUNG202(id).Stueckzahl, 13);
    FEvents->DeleteFUELLUNG202(id);
    EXPECT_EQ(FEvents->SelectFUELLUNG202(id).ID, 0);
}

FLA_EVENT_KIND_TESTS(FlaEventRetestTest);

}  // namespace
