#include "fla_event_kind_test.h"
#include "storage/dm_fla_event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FlaEventServiceTest : public FlaEventKindTest {};

TFillingControl Control(const QString& Step, const TDateTimeEx& Stamp)
{
    TFillingControl c;
    c.Init();
    c.fc_Step = Step;
    c.fc_TimeStamp = Stamp;
    return c;
}

TFillingControl_Values ControlValue(const QString& Name, double Value, std::int32_t ControlID = 0)
{
    TFillingControl_Values v;
    v.Init();
    v.fcv_FillingControlID = ControlID;
    v.fcv_Name = Name;
    v.fcv_Value = Value;
    v.fcv_ValueText = QString::number(Value);
    v.fcv_Unit = QStringLiteral("BA");
    return v;
}

TEST_P(FlaEventServiceTest, FieldListsJoinWithOtherTables)
{
    QStringList sql{QStringLiteral("select E.EVENTID")};
    TDFlaEvent::CreateSelectBundleChangeDetail(sql, QStringLiteral(","));
    EXPECT_EQ(sql.first(), QStringLiteral("select E.EVENTID"));
    EXPECT_FALSE(sql.last().contains(QStringLiteral("from")));
    TDFlaEvent::CreateSelectBundleChangeDetail(sql, QStringLiteral("select "));
    EXPECT_TRUE(sql.first().startsWith(QStringLiteral("select bce_EventID,")));
    EXPECT_EQ(sql.last(), QStringLiteral("from BundleChangeDetail"));

    // One joined row read with the readers one after another, each moving the position on.
    TQueryX q(DB());
    const std::int32_t evid = BookEvent(q, MakeEvent(4, QStringLiteral("B"), 0, At(9, 0)), [](TQueryX& b) {
        TBundleChangeDetail d;
        d.Init();
        d.bce_FlaID = 44;
        d.bce_LastFillDate = At(8, 0, 0, 321);
        TDFlaEvent::InsertBundleChangeDetail(b, d, 0);
        TDFlaEvent::InsertFillingControl(b, Control(QStringLiteral("PREP"), At(9, 1, 0, 5)), 0);
    });
    q.SQL().clear();
    TDFlaEvent::CreateSelectBundleChangeDetail(q.SQL(), QStringLiteral("select "));
    q.SQL().removeLast();
    TDFlaEvent::CreateFillingControlFieldsOnly(QStringLiteral(","), q.SQL());
    TDFlaEvent::CreateFLAEVENTFieldsOnly(QStringLiteral(","), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from BundleChangeDetail, FillingControl, FLAEVENT E")
            << QStringLiteral("where bce_EventID = fc_EVID and E.EVENTID = fc_EVID and fc_EVID = %1").arg(evid);
    q.Open();
    ASSERT_FALSE(q.Eof());
    int pos = 0;
    const TBundleChangeDetail d = TDFlaEvent::GetBundleChangeDetailSQL(q, pos);
    EXPECT_EQ(pos, 13);
    const TFillingControl c = TDFlaEvent::GetFillingControlSQL(q, pos);
    EXPECT_EQ(pos, 18);
    const TFlaEvent e = TDFlaEvent::GetFlaEvent(q, pos, false);
    q.Close();
    EXPECT_EQ(d.bce_FlaID, 44);
    EXPECT_EQ(MSecs(d.bce_LastFillDate), MSecs(At(8, 0, 0, 321)));
    EXPECT_EQ(d.bce_LastFillDate.GetTZO(), 60);
    EXPECT_EQ(QString(c.fc_Step), QStringLiteral("PREP"));
    EXPECT_EQ(c.fc_TimeStamp.GetTZO(), 60);
    EXPECT_EQ(e.feEVENTID, evid);
}

TEST_P(FlaEventServiceTest, BundleChangeDetailRoundTrip)
{
    TBundleChangeDetail d;
    d.Init();
    d.bce_LinkType = 1;
    d.bce_FlaID = 77;
    d.bce_Full = 1;
    d.bce_BatchNo = QStringLiteral("B'14");
    d.bce_GasPra = QStringLiteral("O2");
    d.bce_BehClass = QStringLiteral("K1");
    d.bce_BehTyp = QStringLiteral("T50");
    d.bce_TSC = 3;
    d.bce_ValveCode = 9;
    d.bce_LastFillDate = At(7, 30, 15, 450);
    d.bce_GUID = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    TQueryX q(DB());
    const std::int32_t evid = BookEvent(q, MakeEvent(70, QStringLiteral("B"), 0, At(9, 0)),
                                        [&](TQueryX& b) { TDFlaEvent::InsertBundleChangeDetail(b, d, 0); });
    TBundleChangeDetail expected = d;
    expected.bce_EventID = evid;
    const TBundleChangeDetail back = FEvents->SelectBundleChangeDetail(evid);
    EXPECT_TRUE(back.Compare(expected)) << back.ToString().toStdString() << "\n" << expected.ToString().toStdString();
    EXPECT_EQ(FEvents->SelectBundleChangeDetail(evid + 1).bce_EventID, 0);

    EXPECT_FALSE(FEvents->UpdateBundleChangeDetail(back, back, 0));
    TBundleChangeDetail changed = back;
    changed.bce_Full = 0;
    changed.bce_LastFillDate = At(7, 31, 0, 1);
    EXPECT_TRUE(FEvents->UpdateBundleChangeDetail(back, changed, 0));
    EXPECT_TRUE(FEvents->SelectBundleChangeDetail(evid).Compare(changed));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from BundleChangeDetail where bce_Full is null")), QStringLiteral("1"));
    EXPECT_EQ(HistoryKeys(QStringLiteral("BundleChangeDetail")), QStringList{QString::number(evid)});

    FEvents->DeleteBundleChangeDetail(evid);
    EXPECT_EQ(FEvents->SelectBundleChangeDetail(evid).bce_EventID, 0);
    EXPECT_EQ(HistoryKeys(QStringLiteral("BundleChangeDetail")).size(), 2);
}

TEST_P(FlaEventServiceTest, StartFillCountHistoryOnlyForAKnownEvent)
{
    TStartFillCount count;
    count.Init();
    count.se_Value = 1;
    count.se_CurrFillCount = 17;
    count.se_CTSFillings = 20;
    count.se_CurrAddFillings = 2;
    TQueryX q(DB());
    const std::int32_t linked = BookEvent(q, MakeEvent(8, QStringLiteral("O"), 0, At(9, 0)),
                                          [&](TQueryX& b) { TDFlaEvent::InsertStartFillCount(b, count); });
    EXPECT_TRUE(HistoryKeys(QStringLiteral("StartFillCount")).isEmpty());
    TStartFillCount expected = count;
    expected.se_EVID = linked;
    EXPECT_TRUE(FEvents->SelectStartFillCount(linked).Compare(expected));

    const std::int32_t known = InsertEventQuery(q, MakeEvent(8, QStringLiteral("O"), 0, At(10, 0)));
    count.se_EVID = known;
    count.se_Value = 2;
    TDFlaEvent::InsertStartFillCount(q, count);
    EXPECT_EQ(HistoryKeys(QStringLiteral("StartFillCount")), QStringList{QString::number(known)});
    EXPECT_EQ(FEvents->SelectStartFillCount(known).se_Value, 2);
    // The event view reads the count's value as the event's mark.
    EXPECT_EQ(Value(QStringLiteral("select se_Value from StartFillCount where se_EVID = %1").arg(known)), QStringLiteral("2"));

    FEvents->DeleteStartFillCount(known);
    EXPECT_EQ(FEvents->SelectStartFillCount(known).se_EVID, 0);
    EXPECT_EQ(FEvents->SelectStartFillCount(linked).se_EVID, linked);
}

TEST_P(FlaEventServiceTest, ServiceStepValueOnTheModulesOwnQuery)
{
    TServiceStepValue v;
    v.Init();
    v.ssv_BuchID = 12;
    v.ssv_LaufNr = 3;
    v.ssv_ServiceStep = 4;
    v.ssv_ResID = 1.25;
    v.ssv_Lowerlimit = 1;
    v.ssv_Upperlimit = 2.5;
    v.ssv_Unit = QStringLiteral("KG");
    v.ssv_Classification = 2;
    const std::int32_t id = FEvents->InsertServiceStepValue(v);
    ASSERT_GT(id, 0);
    TServiceStepValue expected = v;
    expected.ssv_ID = id;
    const TServiceStepValue back = FEvents->SelectServiceStepValue(id);
    EXPECT_TRUE(back.Compare(expected)) << back.ToString().toStdString();

    TServiceStepValue changed = back;
    changed.ssv_Classification = 0;
    changed.ssv_Upperlimit = 3;
    EXPECT_TRUE(FEvents->UpdateServiceStepValue(back, changed));
    EXPECT_TRUE(FEvents->SelectServiceStepValue(id).Compare(changed));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ServiceStepValue where ssv_Classification is null")),
              QStringLiteral("1"));
    EXPECT_EQ(HistoryKeys(QStringLiteral("ServiceStepValue")), QStringList{QString::number(id)});
    FEvents->DeleteServiceStepValue(id);
    EXPECT_EQ(FEvents->SelectServiceStepValue(id).ssv_ID, 0);
}

TEST_P(FlaEventServiceTest, FillingControlsWithTheirValues)
{
    TQueryX q(DB());
    // Two controls with three values each and one without values, booked with the event.
    const std::int32_t evid = BookEvent(q, MakeEvent(9, QStringLiteral("0"), 0, At(9, 0)), [](TQueryX& b) {
        TDFlaEvent::InsertFillingControl(b, Control(QStringLiteral("PREPARE"), At(9, 1, 0, 10)), 0);
        for (int i = 1; i <= 3; ++i)
            TDFlaEvent::InsertFillingControl_Values(b, ControlValue(QStringLiteral("P%1").arg(i), i));
        TDFlaEvent::InsertFillingControl(b, Control(QStringLiteral("FINISH"), At(9, 2, 0, 20)), 0);
        for (int i = 4; i <= 6; ++i)
            TDFlaEvent::InsertFillingControl_Values(b, ControlValue(QStringLiteral("P%1").arg(i), i));
        TDFlaEvent::InsertFillingControl(b, Control(QStringLiteral("O'CHECK"), At(9, 3)), 0);
    });
    const TArrayFillingControl all = FEvents->SelectFillingControlAndValuesByEventID(evid, QString());
    ASSERT_EQ(all.Count(), 3);
    EXPECT_EQ(QString(all.Items[0].fc_Step), QStringLiteral("PREPARE"));
    EXPECT_EQ(all.Items[0].fc_EVID, evid);
    EXPECT_EQ(MSecs(all.Items[0].fc_TimeStamp), MSecs(At(9, 1, 0, 10)));
    ASSERT_EQ(all.Items[0].Values.Count(), 3);
    ASSERT_EQ(all.Items[1].Values.Count(), 3);
    EXPECT_EQ(all.Items[1].Values.Items[0].fcv_FillingControlID, all.Items[1].fc_ID);
    EXPECT_EQ(QString(all.Items[1].Values.Items[2].fcv_Name), QStringLiteral("P6"));
    EXPECT_EQ(all.Items[2].Values.Count(), 0);

    // Values added later to the first control still group with it.
    TDFlaEvent::InsertFillingControl_Values(q, ControlValue(QStringLiteral("LATE"), 7, all.Items[0].fc_ID));
    const TArrayFillingControl again = FEvents->SelectFillingControlAndValuesByEventID(evid, QString());
    ASSERT_EQ(again.Count(), 3);
    EXPECT_EQ(again.Items[0].Values.Count(), 4);

    const struct {
        const char* Step;
        int Controls;
        int Values;
    } steps[] = {{"FINISH", 1, 3}, {"O'CHECK", 1, 0}, {"NONE", 0, 0}, {"x' or '1'='1", 0, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Step);
        const TArrayFillingControl one = FEvents->SelectFillingControlAndValuesByEventID(evid, QString::fromUtf8(s.Step));
        ASSERT_EQ(one.Count(), s.Controls);
        if (s.Controls > 0) {
            EXPECT_EQ(one.Items[0].Values.Count(), s.Values);
        }
    }
    EXPECT_EQ(FEvents->SelectFillingControlAndValuesByEventID(evid + 1, QString()).Count(), 0);

    const TFillingControl first = FEvents->SelectFillingControl(all.Items[0].fc_ID);
    EXPECT_EQ(QString(first.fc_Step), QStringLiteral("PREPARE"));
    EXPECT_EQ(first.Values.Count(), 0);
    EXPECT_FALSE(FEvents->UpdateFillingControl(first, first, 0));
    TFillingControl renamed = first;
    renamed.fc_Step = QStringLiteral("PREPARED");
    EXPECT_TRUE(FEvents->UpdateFillingControl(first, renamed, 0));
    EXPECT_EQ(QString(FEvents->SelectFillingControl(first.fc_ID).fc_Step), QStringLiteral("PREPARED"));
    // The control's history is kept under its event.
    EXPECT_EQ(HistoryKeys(QStringLiteral("FillingControl")), QStringList{QString::number(evid)});

    const TFillingControl_Values value = FEvents->SelectFillingControl_Values(all.Items[0].Values.Items[0].fcv_ID);
    EXPECT_DOUBLE_EQ(value.fcv_Value, 1);
    TFillingControl_Values revalued = value;
    revalued.fcv_Value = 1.5;
    revalued.fcv_ValueText = QStringLiteral("1.5");
    EXPECT_TRUE(FEvents->UpdateFillingControl_Values(value, revalued));
    EXPECT_TRUE(FEvents->SelectFillingControl_Values(value.fcv_ID).Compare(revalued));
    FEvents->DeleteFillingControl_Values(value.fcv_ID);
    EXPECT_EQ(FEvents->SelectFillingControl_Values(value.fcv_ID).fcv_ID, 0);

    // Deleting the event's controls leaves their value rows.
    const int values = Value(QStringLiteral("select count(*) from FillingControl_Values")).toInt();
    FEvents->DeleteFillingControl(evid);
    EXPECT_EQ(FEvents->SelectFillingControlAndValuesByEventID(evid, QString()).Count(), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from FillingControl_Values")).toInt(), values);
}

FLA_EVENT_KIND_TESTS(FlaEventServiceTest);

}  // namespace
