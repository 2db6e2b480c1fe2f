#include "fla_event_kind_test.h"
#include "storage/dm_fla_event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FlaEventBookingsTest : public FlaEventKindTest {
protected:
    // An event of the kind with no detail row.
    std::int32_t PlainEvent(std::int32_t FlaID, const QString& Kind, const TDateTimeEx& When)
    {
        TQueryX q(DB());
        return InsertEventQuery(q, MakeEvent(FlaID, Kind, 0, When));
    }
};

TEST_P(FlaEventBookingsTest, ExitReturnAndControlRowsTravelWithTheirEvent)
{
    TQueryX q(DB());
    TWerkAbgang exit;
    exit.Init();
    exit.FLAID = 7;
    exit.Datum = AtDay(10, 8, 0, 0, 640);
    exit.KundeNr = QStringLiteral("K'100");
    exit.LFNummer = QStringLiteral("LF-1");
    exit.MZKenn = 1;
    exit.RBuchung = true;
    exit.RefKey = QStringLiteral("R");
    exit.PaletteNr = QStringLiteral("PAL-9");
    exit.Vermerk1 = QStringLiteral("not stored");
    const std::int32_t exitId = BookEvent(q, MakeEvent(7, QStringLiteral("L"), 0, exit.Datum),
                                          [&](TQueryX& b) { TDFlaEvent::InsertWERKABGANGQuery(b, exit, 0); });
    ASSERT_GT(exitId, 0);
    const TWerkAbgang exitBack = FEvents->SelectWERKABGANG(exitId);
    EXPECT_EQ(exitBack.EVID, exitId);
    EXPECT_EQ(QString(exitBack.KundeNr), QStringLiteral("K'100"));
    EXPECT_EQ(QString(exitBack.PaletteNr), QStringLiteral("PAL-9"));
    EXPECT_EQ(Value(QStringLiteral("select FlaNum from WERKABGANG where EVID = %1").arg(exitId)), QStringLiteral("PAL-9"));
    EXPECT_TRUE(exitBack.RBuchung);
    EXPECT_EQ(MSecs(exitBack.Datum), MSecs(AtDay(10, 8, 0)));  // stored without milliseconds
    EXPECT_EQ(exitBack.Datum.GetTZO(), 60);
    EXPECT_TRUE(QString(exitBack.Vermerk1).isEmpty());

    TWerkruecklauf ret;
    ret.Init();
    ret.FLAID = 7;
    ret.Datum = AtDay(12, 9, 30, 0, 250);
    ret.KundeNr = QStringLiteral("K'100");
    ret.StockNr = 1;
    ret.KZ_Miete = 8;
    ret.OrderPosNr = QStringLiteral("000010");
    const std::int32_t retId = BookEvent(q, MakeEvent(7, QStringLiteral("Z"), 0, ret.Datum),
                                         [&](TQueryX& b) { TDFlaEvent::InsertWERKRUECKLAUFQuery(b, ret, 0); });
    const TWerkruecklauf retBack = FEvents->SelectWerkruecklauf(retId);
    EXPECT_EQ(retBack.EVID, retId);
    EXPECT_EQ(retBack.FLAID, 7);
    EXPECT_EQ(retBack.StockNr, 1);
    EXPECT_EQ(Value(QStringLiteral("select VollRet from Werkruecklauf where EVID = %1").arg(retId)).toInt(), 1);
    EXPECT_EQ(MSecs(retBack.Datum), MSecs(ret.Datum));  // with milliseconds
    EXPECT_EQ(QString(retBack.OrderPosNr), QStringLiteral("000010"));
    EXPECT_TRUE(FEvents->BehIstGefuellt(7, EncodeDateTime(2026, 12, 13, 0, 0, 0, 0)));

    TKONTROLLBUCHUNG control;
    control.Init();
    control.FLAID = 7;
    control.KSNum.Nr = QStringLiteral("KS-1");
    control.KSNum.Datum = AtDay(14, 11, 0, 0, 999);
    control.KundeVon = QStringLiteral("4711");
    control.KundeAn = QStringLiteral("4711");
    control.KontLogin = QStringLiteral("ANNA");
    const std::int32_t controlId = BookEvent(q, MakeEvent(7, QStringLiteral("K"), 0, control.KSNum.Datum),
                                             [&](TQueryX& b) { TDFlaEvent::InsertKONTROLLBUCHUNGQuery(b, control, 0); });
    TKONTROLLBUCHUNG controlBack;
    controlBack.Init();
    controlBack.Vermerk1 = QStringLiteral("remark");
    FEvents->SelectKONTROLLBUCHUNG(controlId, controlBack);
    EXPECT_EQ(controlBack.EVID, controlId);
    EXPECT_EQ(QString(controlBack.KSNum.Nr), QStringLiteral("KS-1"));
    EXPECT_TRUE(QString(controlBack.KundeVon).isEmpty());
    EXPECT_EQ(QString(controlBack.KundeAn), QStringLiteral("4711"));
    EXPECT_EQ(QString(controlBack.Vermerk1), QStringLiteral("remark"));
    EXPECT_EQ(MSecs(controlBack.KSNum.Datum), MSecs(AtDay(14, 11, 0)));
    FEvents->SelectKONTROLLBUCHUNG(controlId + 1000, controlBack);
    EXPECT_EQ(controlBack.EVID, 0);
    EXPECT_TRUE(QString(controlBack.KundeAn).isEmpty());
    EXPECT_EQ(QString(controlBack.Vermerk1), QStringLiteral("remark"));
}

TEST_P(FlaEventBookingsTest, UpdatesWriteChangedColumnsWithHistory)
{
    TQueryX q(DB());
    TWerkAbgang exit;
    exit.Init();
    exit.FLAID = 3;
    exit.Datum = AtDay(10, 8, 0);
    exit.KundeNr = QStringLiteral("100");
    const std::int32_t exitId = BookEvent(q, MakeEvent(3, QStringLiteral("L"), 0, exit.Datum),
                                          [&](TQueryX& b) { TDFlaEvent::InsertWERKABGANGQuery(b, exit, 0); });
    TWerkruecklauf ret;
    ret.Init();
    ret.FLAID = 3;
    ret.Datum = AtDay(11, 8, 0);
    const std::int32_t retId = BookEvent(q, MakeEvent(3, QStringLiteral("Z"), 0, ret.Datum),
                                         [&](TQueryX& b) { TDFlaEvent::InsertWERKRUECKLAUFQuery(b, ret, 0); });
    TKONTROLLBUCHUNG control;
    control.Init();
    control.FLAID = 3;
    control.KundeAn = QStringLiteral("200");
    const std::int32_t controlId = BookEvent(q, MakeEvent(3, QStringLiteral("K"), 0, AtDay(12, 8, 0)),
                                             [&](TQueryX& b) { TDFlaEvent::InsertKONTROLLBUCHUNGQuery(b, control, 0); });

    const TWerkAbgang exitBack = FEvents->SelectWERKABGANG(exitId);
    const TWerkruecklauf retBack = FEvents->SelectWerkruecklauf(retId);
    TKONTROLLBUCHUNG controlBack;
    controlBack.Init();
    FEvents->SelectKONTROLLBUCHUNG(controlId, controlBack);
    EXPECT_FALSE(FEvents->UpdateWERKABGANG(exitBack, exitBack, 0));
    EXPECT_FALSE(FEvents->UpdateWERKRUECKLAUF(retBack, retBack, 0));
    EXPECT_FALSE(FEvents->UpdateKONTROLLBUCHUNG(controlBack, controlBack, 0));
    EXPECT_TRUE(HistoryKeys(QStringLiteral("WERKABGANG")).isEmpty());

    TWerkAbgang exitNew = exitBack;
    exitNew.PaletteNr = QStringLiteral("PAL-2");
    exitNew.MZKenn = 1;
    EXPECT_TRUE(FEvents->UpdateWERKABGANG(exitBack, exitNew, 0));
    EXPECT_EQ(QString(FEvents->SelectWERKABGANG(exitId).PaletteNr), QStringLiteral("PAL-2"));
    EXPECT_EQ(FEvents->SelectWERKABGANG(exitId).MZKenn, 1);
    EXPECT_EQ(HistoryKeys(QStringLiteral("WERKABGANG")), QStringList{QString::number(exitId)});

    TWerkruecklauf retNew = retBack;
    retNew.StockNr = 1;
    retNew.Datum = AtDay(11, 8, 0, 0, 500);
    EXPECT_TRUE(FEvents->UpdateWERKRUECKLAUF(retBack, retNew, 0));
    const TWerkruecklauf retAfter = FEvents->SelectWerkruecklauf(retId);
    EXPECT_EQ(retAfter.StockNr, 1);
    EXPECT_EQ(MSecs(retAfter.Datum), MSecs(retNew.Datum));
    EXPECT_EQ(HistoryKeys(QStringLiteral("Werkruecklauf")), QStringList{QString::number(retId)});

    TKONTROLLBUCHUNG controlNew = controlBack;
    controlNew.KSNum.Nr = QStringLiteral("KS-7");
    controlNew.KundeVon = QStringLiteral("100");
    EXPECT_TRUE(FEvents->UpdateKONTROLLBUCHUNG(controlBack, controlNew, 0));
    TKONTROLLBUCHUNG controlAfter;
    controlAfter.Init();
    FEvents->SelectKONTROLLBUCHUNG(controlId, controlAfter);
    EXPECT_EQ(QString(controlAfter.KSNum.Nr), QStringLiteral("KS-7"));
    EXPECT_EQ(QString(controlAfter.KundeVon), QStringLiteral("100"));
    EXPECT_EQ(HistoryKeys(QStringLiteral("KONTROLLBUCHUNG")), QStringList{QString::number(controlId)});
}

TEST_P(FlaEventBookingsTest, ServiceBookingWithLinesAndStepValueInOneBatch)
{
    TQueryX q(DB());
    TLeistungsbuchung booking;
    booking.Init();
    booking.lb_Fueller = QStringLiteral("BEN");
    booking.lb_Source = QStringLiteral("F");
    booking.lb_MainRule = 4;
    TLeistungsZeile first;
    first.Init();
    first.lz_LaufNr = 2;
    first.lz_LeistungsNr = 0;
    first.lz_ServiceStep = 11;
    first.lz_Result = true;
    first.lz_Description = QStringLiteral("valve 'changed'");
    TLeistungsZeile second = first;
    second.lz_LaufNr = 1;
    second.lz_LeistungsNr = 5;
    second.lz_Result = false;
    TServiceStepValue value;
    value.Init();
    value.ssv_LaufNr = 2;
    value.ssv_ServiceStep = 11;
    value.ssv_ResID = 3.5;
    value.ssv_Unit = QStringLiteral("BA");
    const TDateTime before = NowUTCDateTime();
    const std::int32_t evid = BookEvent(q, MakeEvent(9, QStringLiteral("S"), 0, AtDay(15, 10, 0)), [&](TQueryX& b) {
        EXPECT_EQ(TDFlaEvent::InsertLeistungsBuchungQuery(b, booking, 0), 0);  // the key stays in the batch
        TDFlaEvent::InsertLeistungsZeileQuery(b, first);
        TDFlaEvent::InsertLeistungsZeileQuery(b, second);
        TDFlaEvent::InsertServiceStepValueSQL(b, value);
    });

    const TLeistungsbuchung back = FEvents->SelectLeistungsBuchung(evid);
    ASSERT_GT(back.lb_ID, 0);
    EXPECT_EQ(back.lb_EVID, evid);
    EXPECT_EQ(QString(back.lb_Fueller), QStringLiteral("BEN"));
    EXPECT_EQ(back.lb_MainRule, 4);
    // An empty booking date takes the server's time.
    EXPECT_GT(back.lb_Datum.GetLocal(), 0);
    EXPECT_LT(std::abs(DateTimeToMSecs(back.lb_Datum.GetUTC()) - DateTimeToMSecs(before)), 120000);
    EXPECT_EQ(back.lb_Verrechnet.GetLocal(), 0);

    const TArrayLeistungsZeile lines = FEvents->SelectLeistungsZeilen(back.lb_ID);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Items[0].lz_LaufNr, 1);
    EXPECT_EQ(lines.Items[1].lz_LaufNr, 2);
    EXPECT_EQ(lines.Items[1].lz_BuchID, back.lb_ID);
    EXPECT_TRUE(lines.Items[1].lz_Result);
    EXPECT_EQ(QString(lines.Items[1].lz_Description), QStringLiteral("valve 'changed'"));
    // The service number 0 is written as 0; other zero integers stay null.
    const QString where = QStringLiteral(" from LeistungsZeile where lz_BuchID = %1 and lz_LaufNr = 2").arg(back.lb_ID);
    EXPECT_EQ(Value(QStringLiteral("select count(*)") + where + QStringLiteral(" and lz_LeistungsNr = 0")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select count(*)") + where + QStringLiteral(" and lz_SparePart is null")), QStringLiteral("1"));

    const QString ssvId = Value(QStringLiteral("select max(ssv_ID) from ServiceStepValue"));
    const TServiceStepValue valueBack = FEvents->SelectServiceStepValue(ssvId.toInt());
    EXPECT_EQ(valueBack.ssv_BuchID, back.lb_ID);
    EXPECT_DOUBLE_EQ(valueBack.ssv_ResID, 3.5);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ServiceStepValue where ssv_Classification is null")), QStringLiteral("1"));

    EXPECT_FALSE(FEvents->UpdateLeistungsZeile(lines.Items[0], lines.Items[0]));
    TLeistungsZeile changed = lines.Items[0];
    changed.lz_PartNo = QStringLiteral("P-1");
    EXPECT_TRUE(FEvents->UpdateLeistungsZeile(lines.Items[0], changed));
    EXPECT_EQ(QString(FEvents->SelectLeistungsZeilen(back.lb_ID).Items[0].lz_PartNo), QStringLiteral("P-1"));
    EXPECT_EQ(HistoryKeys(QStringLiteral("LeistungsZeile")), QStringList{QStringLiteral("%1-1").arg(back.lb_ID)});

    TLeistungsbuchung bookingNew = back;
    bookingNew.lb_Status = 2;
    EXPECT_TRUE(FEvents->UpdateLeistungsBuchung(back, bookingNew, 0));
    EXPECT_EQ(FEvents->SelectLeistungsBuchung(evid).lb_Status, 2);

    FEvents->DeleteLeistungsZeilen(back.lb_ID);
    EXPECT_EQ(FEvents->SelectLeistungsZeilen(back.lb_ID).Count(), 0);
    // Both deleted lines went to the change history before they were deleted.
    EXPECT_EQ(HistoryKeys(QStringLiteral("LeistungsZeile")).size(), 2);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HistZeile Z, HistKopf K where Z.hz_kopfID = K.hk_ID and "
                                   "upper(K.hk_tabname) = 'LEISTUNGSZEILE' and K.hk_funcID = 3 and "
                                   "upper(Z.hz_feld) = 'LZ_LAUFNR'")),
              QStringLiteral("2"));
}

TEST_P(FlaEventBookingsTest, ServiceInformationOfAnAccessoryEvent)
{
    ExecSQL(DB(), QStringLiteral("insert into ServiceStepResult (ssr_StepID, ssr_Description, ssr_Unit) values (11, 'Pressure', 'BA')"));
    const std::int32_t ssrId = Value(QStringLiteral("select max(ssr_ID) from ServiceStepResult")).toInt();

    // The accessory event and its service booking in one batch: the booking's event link takes
    // the accessory event's key.
    TQueryX q(DB());
    q.SetCollectSQL(true);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("AccEvent"));
    q.AddStr(QStringLiteral("ac_Kind"), QStringLiteral("M"));
    q.ExecInsert(QUERY_ID, QStringLiteral("ac_EventID"));
    TLeistungsbuchung booking;
    booking.Init();
    booking.lb_Source = QStringLiteral("A");
    booking.lb_Datum = AtDay(16, 9, 0);
    TDFlaEvent::InsertLeistungsBuchungQuery(q, booking, 0);
    for (int line = 1; line <= 2; ++line) {
        TLeistungsZeile z;
        z.Init();
        z.lz_LaufNr = line;
        z.lz_ServiceStep = 11;
        TDFlaEvent::InsertLeistungsZeileQuery(q, z);
    }
    TServiceStepValue v;
    v.Init();
    v.ssv_LaufNr = 1;
    v.ssv_ServiceStep = ssrId;
    v.ssv_ResID = 200;
    TDFlaEvent::InsertServiceStepValueSQL(q, v);
    const std::int32_t accId = q.FlushBuffer(QStringLiteral("@ACCEVENT_ID"));
    ASSERT_GT(accId, 0);

    const TArrayLeistungService info = FEvents->GetServiceInfo(QStringLiteral("A"), accId);
    ASSERT_EQ(info.size(), 2);
    for (const TLeistungService& s : info) {
        EXPECT_EQ(s.ls_Leistung.lb_EVID, accId);
        EXPECT_EQ(s.ls_Zeile.lz_BuchID, s.ls_Leistung.lb_ID);
    }
    const auto& withValue = info[0].ls_Zeile.lz_LaufNr == 1 ? info[0] : info[1];
    const auto& withoutValue = info[0].ls_Zeile.lz_LaufNr == 1 ? info[1] : info[0];
    EXPECT_DOUBLE_EQ(withValue.ls_StepValue.ssv_ResID, 200);
    EXPECT_EQ(withValue.ls_Step.ssr_ID, ssrId);
    EXPECT_EQ(QString(withValue.ls_Step.ssr_Description), QStringLiteral("Pressure"));
    EXPECT_EQ(withoutValue.ls_StepValue.ssv_ID, 0);
    EXPECT_EQ(withoutValue.ls_Step.ssr_ID, 0);

    // Another source letter, or an accessory event without booking: the event row alone.
    for (const QString& mode : {QStringLiteral("F"), QStringLiteral("A'")}) {
        const TArrayLeistungService none = FEvents->GetServiceInfo(mode, accId);
        ASSERT_EQ(none.size(), 1) << mode.toStdString();
        EXPECT_EQ(none[0].ls_Leistung.lb_ID, 0);
        EXPECT_EQ(none[0].ls_Zeile.lz_BuchID, 0);
        EXPECT_EQ(none[0].ls_StepValue.ssv_ID, 0);
    }
    // Only events of kind M count.
    ExecSQL(DB(), QStringLiteral("insert into AccEvent (ac_Kind) values ('X')"));
    EXPECT_TRUE(FEvents->GetServiceInfo(QStringLiteral("A"), Value(QStringLiteral("select max(ac_EventID) from AccEvent")).toInt())
                    .isEmpty());
}

struct TAssignmentCase {
    const char* Name;
    const char* Query;
    const char* ReplacedBy;  // SucheInBCZuordnung
    bool Checked;            // HasBCZuordnungChecked
};

TEST_P(FlaEventBookingsTest, BarcodeAssignmentLookups)
{
    // ALTBID, NEUBID, Unchecked (null when empty)
    const char* const rows[][3] = {
        {"OLD1", "NEW1", "0"},  {"SAME", "SAME", ""},   {"OLD2", "NEW2", "1"},  {"", "NEW3", ""},
        {"OLD4", "NEW4", "1"},  {"OLD5", "NEW4", ""},   {"O'6", "N'6", "0"},
    };
    for (const auto& r : rows) {
        const QString alt = r[0][0] ? QStringLiteral("'") + QString::fromUtf8(r[0]).replace(u'\'', QStringLiteral("''")) + u'\''
                                    : QStringLiteral("null");
        const QString neu = QStringLiteral("'") + QString::fromUtf8(r[1]).replace(u'\'', QStringLiteral("''")) + u'\'';
        const QString unchecked = r[2][0] ? QString::fromUtf8(r[2]) : QStringLiteral("null");
        ExecSQL(DB(), QStringLiteral("insert into BCZuordnung (EVENTID, ALTBID, NEUBID, Unchecked) values (1, %1, %2, %3)")
                          .arg(alt, neu, unchecked));
    }
    const TAssignmentCase cases[] = {
        {"replaced and checked", "NEW1", "", true},
        {"old identifier", "OLD1", "NEW1", false},
        {"same old and new", "SAME", "", false},
        {"only unchecked", "NEW2", "", false},
        {"old of unchecked", "OLD2", "NEW2", false},
        {"no old identifier", "NEW3", "", true},
        {"one of two rows checked", "NEW4", "", true},
        {"quotes", "N'6", "", true},
        {"old with quotes", "O'6", "N'6", false},
        {"unknown", "NOPE", "", false},
        {"injection attempt", "x' or '1'='1", "", false},
    };
    for (const TAssignmentCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FEvents->SucheInBCZuordnung(QString::fromUtf8(c.Query)), QString::fromUtf8(c.ReplacedBy));
        EXPECT_EQ(FEvents->HasBCZuordnungChecked(QString::fromUtf8(c.Query)), c.Checked);
    }

    const std::int32_t barid = Value(QStringLiteral("select min(BARID) from BCZuordnung")).toInt();
    const TBCZUORDNUNG b = FEvents->SelectBCZuordnung(1);
    EXPECT_EQ(b.EVENTID, 1);
    EXPECT_EQ(FEvents->SelectBCZuordnung(2).BARID, 0);
    TBCZUORDNUNG first;
    {
        TQueryX q(DB());
        TDFlaEvent::CreateSelectBCZuordnung(q.SQL());
        q.SQL() << QStringLiteral("where BARID = %1").arg(barid);
        q.Open();
        first = TDFlaEvent::GetBCZuordnungSQL(q);
        q.Close();
    }
    EXPECT_FALSE(FEvents->UpdateBCZuordnung(first, first, 0));
    TBCZUORDNUNG changed = first;
    changed.Unchecked = true;
    changed.DATUM = AtDay(17, 8, 0, 0, 125);
    EXPECT_TRUE(FEvents->UpdateBCZuordnung(first, changed, 0));
    EXPECT_FALSE(FEvents->HasBCZuordnungChecked(QStringLiteral("NEW1")));
    EXPECT_EQ(HistoryKeys(QStringLiteral("BCZuordnung")), QStringList{QString::number(barid)});
}

TEST_P(FlaEventBookingsTest, CylinderNotesAndTheLastNoteEvent)
{
    EXPECT_EQ(FEvents->LadeLastCylinderNoteEvent(5).cne_Event.feEVENTID, 0);
    TQueryX q(DB());
    TCylinderNote note;
    note.Init();
    note.cn_Target = QStringLiteral("TSC");
    note.cn_TSC = 12;
    note.cn_Note = QString(2048, u'x');
    const std::int32_t firstId = BookEvent(q, MakeEvent(5, QStringLiteral("N"), 0, AtDay(10, 8, 0)),
                                           [&](TQueryX& b) { TDFlaEvent::InsertCylinderNote(b, note); });
    // Linked through the batch: no history line.
    EXPECT_TRUE(HistoryKeys(QStringLiteral("CylinderNote")).isEmpty());
    const TCylinderNote firstBack = FEvents->SelectCylinderNote(firstId);
    EXPECT_EQ(firstBack.cn_EventID, firstId);
    EXPECT_EQ(firstBack.cn_TSC, 12);
    EXPECT_EQ(QString(firstBack.cn_Note).size(), 2048);

    // With its event key the insert writes its history line.
    const std::int32_t secondId = PlainEvent(5, QStringLiteral("N"), AtDay(11, 8, 0));
    TCylinderNote second = note;
    second.cn_EventID = secondId;
    second.cn_Note = QStringLiteral("valve 'replaced'");
    TDFlaEvent::InsertCylinderNote(q, second);
    EXPECT_EQ(HistoryKeys(QStringLiteral("CylinderNote")), QStringList{QString::number(secondId)});

    // A newer note event without a note row, and a newer event of another kind.
    const std::int32_t thirdId = PlainEvent(5, QStringLiteral("N"), AtDay(9, 8, 0));
    PlainEvent(5, QStringLiteral("F"), AtDay(12, 8, 0));
    TCylinderNoteEvent last = FEvents->LadeLastCylinderNoteEvent(5);
    EXPECT_EQ(last.cne_Event.feEVENTID, thirdId);  // the highest key, whatever its date
    EXPECT_EQ(last.cne_Note.cn_EventID, 0);
    EXPECT_TRUE(QString(last.cne_Note.cn_Note).isEmpty());

    FEvents->DeleteCylinderNote(secondId);
    EXPECT_EQ(FEvents->SelectCylinderNote(secondId).cn_EventID, 0);
    ExecSQL(DB(), QStringLiteral("delete from FLAEVENT where EVENTID = %1").arg(thirdId));
    last = FEvents->LadeLastCylinderNoteEvent(5);
    EXPECT_EQ(last.cne_Event.feEVENTID, secondId);
    EXPECT_EQ(last.cne_Note.cn_EventID, 0);

    TCylinderNote changed = firstBack;
    changed.cn_Note = QStringLiteral("short");
    EXPECT_FALSE(FEvents->UpdateCylinderNote(firstBack, firstBack));
    EXPECT_TRUE(FEvents->UpdateCylinderNote(firstBack, changed));
    EXPECT_EQ(QString(FEvents->SelectCylinderNote(firstId).cn_Note), QStringLiteral("short"));
}

TEST_P(FlaEventBookingsTest, HistoryOfAnInsertInAFailedBatchIsNotWritten)
{
    const std::int32_t evid = PlainEvent(6, QStringLiteral("N"), AtDay(10, 8, 0));
    TCylinderNote note;
    note.Init();
    note.cn_EventID = evid;
    note.cn_Note = QStringLiteral("first");
    {
        TQueryX q(DB());
        TDFlaEvent::InsertCylinderNote(q, note);
    }
    ASSERT_EQ(HistoryKeys(QStringLiteral("CylinderNote")).size(), 1);
    const int events = Value(QStringLiteral("select count(*) from FLAEVENT")).toInt();

    // A second note for the same event breaks the unique key: the whole batch fails, and
    // nothing of it, its history included, is left behind.
    TQueryX q(DB());
    TStartFillCount count;
    count.Init();
    count.se_EVID = evid;
    count.se_Value = 3;
    note.cn_Note = QStringLiteral("second");
    EXPECT_ANY_THROW(BookEvent(q, MakeEvent(6, QStringLiteral("N"), 0, AtDay(11, 8, 0)), [&](TQueryX& b) {
        TDFlaEvent::InsertStartFillCount(b, count);
        TDFlaEvent::InsertCylinderNote(b, note);
    }));
    EXPECT_EQ(HistoryKeys(QStringLiteral("CylinderNote")).size(), 1);
    EXPECT_TRUE(HistoryKeys(QStringLiteral("StartFillCount")).isEmpty());
    EXPECT_EQ(Value(QStringLiteral("select count(*) from FLAEVENT")).toInt(), events);
    EXPECT_EQ(FEvents->SelectStartFillCount(evid).se_EVID, 0);
    EXPECT_EQ(QString(FEvents->SelectCylinderNote(evid).cn_Note), QStringLiteral("first"));
}

struct TCustomerCase {
    const char* Name;
    // The cylinder's events, oldest first: kind, day, hour and offset of the local time.
    struct TEv {
        const char* Kind;
        int Day;
        int Hour;
        std::int16_t TZO;
    };
    std::vector<TEv> Events;
    int RefDay;
    const char* Expected;  // the customer of the exit with that day, or empty
};

TEST_P(FlaEventBookingsTest, CustomerOfTheLastPlantExit)
{
    const TCustomerCase cases[] = {
        {"no events", {}, 20, ""},
        {"exit only", {{"L", 10, 8, 60}}, 20, "C10"},
        {"return after the exit", {{"L", 10, 8, 60}, {"Z", 11, 8, 60}}, 20, "C10"},
        {"filling after the exit", {{"L", 10, 8, 60}, {"F", 11, 8, 60}}, 20, ""},
        {"passed-over kinds", {{"L", 10, 8, 60}, {"K", 11, 8, 60}, {"M", 12, 8, 60}, {"4", 13, 8, 60}, {"9", 14, 8, 60}}, 20,
         "C10"},
        {"note ends the search", {{"L", 10, 8, 60}, {"N", 11, 8, 60}}, 20, ""},
        {"retest ends the search", {{"L", 10, 8, 60}, {"1", 11, 8, 60}}, 20, ""},
        {"the newer of two exits", {{"L", 10, 8, 60}, {"L", 12, 8, 60}, {"Z", 13, 8, 60}}, 20, "C12"},
        {"events after the reference date", {{"L", 10, 8, 60}, {"F", 15, 8, 60}}, 12, "C10"},
        {"exit after the reference date", {{"L", 15, 8, 60}}, 12, ""},
        // Local 10:00 at +120 is 08:00 UTC, before the filling at local 09:00 +0: the filling
        // is the newer event although its local time is earlier.
        {"newest by UTC", {{"L", 10, 10, 120}, {"F", 10, 9, 0}}, 20, ""},
        {"exit newest by UTC", {{"F", 10, 10, 120}, {"L", 10, 9, 0}}, 20, "C10"},
    };
    std::int32_t flaid = 100;
    for (const TCustomerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ++flaid;
        TQueryX q(DB());
        for (const TCustomerCase::TEv& e : c.Events) {
            const TDateTimeEx at = AtDay(e.Day, e.Hour, 0, 0, 0, e.TZO);
            const QString kind = QString::fromUtf8(e.Kind);
            if (kind == QStringLiteral("L")) {
                TWerkAbgang exit;
                exit.Init();
                exit.FLAID = flaid;
                exit.Datum = at;
                exit.KundeNr = QStringLiteral("C%1").arg(e.Day);
                BookEvent(q, MakeEvent(flaid, kind, 0, at), [&](TQueryX& b) { TDFlaEvent::InsertWERKABGANGQuery(b, exit, 0); });
            } else {
                PlainEvent(flaid, kind, at);
            }
        }
        EXPECT_EQ(FEvents->SucheAKunde(flaid, EncodeDateTime(2026, 12, c.RefDay, 23, 0, 0, 0)), QString::fromUtf8(c.Expected));
    }
}

FLA_EVENT_KIND_TESTS(FlaEventBookingsTest);

}  // namespace
