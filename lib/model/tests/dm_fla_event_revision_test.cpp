#include "fla_event_kind_test.h"
#include "int_list.h"
#include "storage/dm_fla_event.h"

#include <cmath>
#include <memory>

namespace {

class FlaEventRevisionTest : public FlaEventKindTest {
protected:
    std::int32_t AddEvent(std::int32_t FlaID, const QString& Kind, const TDateTimeEx& When)
    {
        return InsertEventQuery(*FQuery, MakeEvent(FlaID, Kind, 0, When));
    }

    // A revision head of the cylinder in the lot, booked with its event.
    std::int32_t AddHead(std::int32_t FlaID, std::int32_t Lot, const QString& Proto1 = QString(),
                         const QString& Proto2 = QString())
    {
        TVIVUREVEKOPF k;
        k.Init();
        k.rk_EVENTID = AddEvent(FlaID, QStringLiteral("R"), At(9, 0, 0, 0));
        k.rk_DATUM = At(9, 0, 0, 0);
        k.rk_PruefLosID = Lot;
        k.rk_ProtoNr_1 = Proto1;
        k.rk_ProtoNr_2 = Proto2;
        return TDFlaEvent::InsertVIVUREVEKOPF(*FQuery, k, 0);
    }

    // A row of the one-row revision table for the event.
    void AddVivureve(std::int32_t EventID, const QString& LagerNr, double NeuTara = 0)
    {
        TQueryX& q = *FQuery;
        q.ClearAdd();
        q.SetTableName(QStringLiteral("VIVUREVE"));
        q.AddLong(QStringLiteral("EVENTID"), EventID);
        q.AddDateTimeEx(QStringLiteral("DATUM"), At(8, 30, 0, 0), 0, msNoMilliSeconds);
        q.AddStr(QStringLiteral("FUELLER"), QStringLiteral("ANNA"));
        q.AddNum(QStringLiteral("ALTTARA"), 50.12345);
        q.AddNum(QStringLiteral("NEUTARA"), NeuTara);
        q.AddLong(QStringLiteral("WAAGENNUMMER"), 4);
        q.AddStr(QStringLiteral("NeuGasart"), QStringLiteral("O2"));
        q.AddLong(QStringLiteral("NeuLAck"), 12);
        q.AddStr(QStringLiteral("LagerNr"), LagerNr);
        q.ExecInsert(NO_ID);
    }
};

TEST_P(FlaEventRevisionTest, OneRowRevisionReadsRoundedAndUpdatesWithHistory)
{
    EXPECT_EQ(FEvents->SelectVIVUREVE(4711).REVID, 0);
    const std::int32_t evid = AddEvent(5, QStringLiteral("8"), At(8, 30, 0, 0));
    AddVivureve(evid, QStringLiteral("L-1"), 49.8765432);
    const TVIVUREVE r = FEvents->SelectVIVUREVE(evid);
    ASSERT_GT(r.REVID, 0);
    EXPECT_EQ(r.EVENTID, evid);
    EXPECT_DOUBLE_EQ(r.ALTTARA, 50.123);
    EXPECT_DOUBLE_EQ(r.NEUTARA, 49.877);
    EXPECT_EQ(r.WAAGENNUMMER, 4);
    EXPECT_EQ(QString(r.NeuGasart), QStringLiteral("O2"));
    EXPECT_EQ(r.NeuLAck, 12);
    EXPECT_EQ(r.DATUM.GetTZO(), 60);

    EXPECT_FALSE(FEvents->UpdateVIVUREVE(r, r, 0));
    TVIVUREVE changed = r;
    changed.NEUTARA = 48.5;
    changed.LagerNr = QString();
    EXPECT_TRUE(FEvents->UpdateVIVUREVE(r, changed, 0));
    const TVIVUREVE back = FEvents->SelectVIVUREVE(evid);
    EXPECT_DOUBLE_EQ(back.NEUTARA, 48.5);
    EXPECT_TRUE(QString(back.LagerNr).isEmpty());
    EXPECT_EQ(HistoryKeys(QStringLiteral("VIVUREVE")), QStringList{QString::number(r.REVID)});
}

TEST_P(FlaEventRevisionTest, HeadAndLinesBookedInOneBatch)
{
    TQueryX& q = *FQuery;
    q.SetCollectSQL(true);
    InsertEventQuery(q, MakeEvent(9, QStringLiteral("R"), 0, At(10, 0, 0, 0)));
    TVIVUREVEKOPF k;
    k.Init();
    k.rk_DATUM = At(10, 0, 5, 678);
    k.rk_FUELLER = QStringLiteral("O'NEIL");
    k.rk_WAAGENNUMMER = 2;
    k.rk_LagerNr = QStringLiteral("NOT WRITTEN");
    k.rk_PruefLosID = 33;
    k.rk_EndeGrund = 4;
    EXPECT_EQ(TDFlaEvent::InsertVIVUREVEKOPF(q, k, 0), 0);
    for (const int field : {3, 7, 20}) {
        TVIVUREVEZEILE z;
        z.Init();
        z.rz_FELDNR = field;
        z.rz_AltWert = QStringLiteral("old %1").arg(field);
        z.rz_NeuWert = QStringLiteral("new %1").arg(field);
        z.rz_Einheit = QStringLiteral("kg");
        TDFlaEvent::InsertVIVUREVEZEILE(q, z);
    }
    const QList<std::int32_t> ids = q.FlushBuffer(QStringList{QStringLiteral("@FLAEVENT_ID"), QStringLiteral("@VIVUREVEKOPF_ID")});
    ASSERT_EQ(ids.size(), 2);
    const std::int32_t evid = ids[0];
    const std::int32_t revid = ids[1];
    ASSERT_GT(revid, 0);

    const TVIVUREVEKOPF head = FEvents->SelectVIVUREVEKOPFNachEvID(evid);
    EXPECT_EQ(head.rk_REVID, revid);
    EXPECT_EQ(QString(head.rk_FUELLER), QStringLiteral("O'NEIL"));
    EXPECT_EQ(DateTimeToMSecs(head.rk_DATUM.GetLocal()), DateTimeToMSecs(At(10, 0, 5, 0).GetLocal()));
    EXPECT_EQ(head.rk_DATUM.GetTZO(), 60);
    EXPECT_TRUE(QString(head.rk_LagerNr).isEmpty());
    EXPECT_EQ(head.rk_PruefLosID, 33);
    EXPECT_EQ(head.rk_EndeGrund, 4);
    EXPECT_EQ(FEvents->SelectVIVUREVEKOPF(revid).rk_EVENTID, evid);
    EXPECT_EQ(FEvents->SelectVIVUREVEKOPF(revid + 1000).rk_REVID, 0);

    const TVIVUREVEZEILE seven = FEvents->SelectVIVUREVEZEILE(revid, 7);
    EXPECT_EQ(QString(seven.rz_NeuWert), QStringLiteral("new 7"));
    EXPECT_EQ(QString(seven.rz_Einheit), QStringLiteral("kg"));
    EXPECT_EQ(FEvents->SelectVIVUREVEZEILE(revid, 8).rz_REVID, 0);

    TIntList some;
    some.Add(3);
    some.Add(7);
    const TArrayVivureveZeile chosen = FEvents->SelectVIVUREVEZEILEbyModi(revid, some);
    EXPECT_TRUE(FEvents->qSQL().SQL().contains(QStringLiteral("and rz_Feldnr in (3,7)")));
    ASSERT_EQ(chosen.Count(), 2);
    EXPECT_EQ(chosen.Items[0].rz_FELDNR + chosen.Items[1].rz_FELDNR, 10);
    EXPECT_EQ(FEvents->SelectVIVUREVEZEILEbyModi(revid, TIntList()).Count(), 3);
    EXPECT_EQ(FEvents->SelectVIVUREVEZEILEListe(revid).Count(), 3);
    EXPECT_EQ(FEvents->SelectVIVUREVEZEILEListe(revid + 1000).Count(), 0);
}

TEST_P(FlaEventRevisionTest, HeadReadsBehindTheEventColumnsOfAJoinedRow)
{
    const std::int32_t revid = AddHead(14, 6, QStringLiteral("D1"), QStringLiteral("W1"));
    TQueryX joined(DB());
    joined.SQL().clear();
    TDFlaEvent::CreateFLAEVENTFieldsOnly(QStringLiteral("select"), joined.SQL(), QStringLiteral("E"));
    TDFlaEvent::CreateVivureveKopfFieldsOnly(QStringLiteral(","), joined.SQL());
    joined.SQL() << QStringLiteral("from FLAEVENT E, VIVUREVEKOPF R") << QStringLiteral("where R.rk_EVENTID = E.EVENTID")
                 << QStringLiteral("and R.rk_REVID = %1").arg(revid);
    joined.Open();
    ASSERT_FALSE(joined.Eof());
    int pos = 0;
    const TFlaEvent event = TDFlaEvent::GetFlaEvent(joined, pos, true);
    const TVIVUREVEKOPF head = TDFlaEvent::GetVIVUREVEKOPFSQL(joined, pos);
    EXPECT_EQ(pos, 36);
    joined.Close();
    EXPECT_EQ(event.feFLAID, 14);
    EXPECT_TRUE(head.Compare(FEvents->SelectVIVUREVEKOPF(revid)));
    EXPECT_EQ(head.rk_EVENTID, event.feEVENTID);
    EXPECT_EQ(QString(head.rk_ProtoNr_2), QStringLiteral("W1"));
    EXPECT_EQ(head.rk_DATUM.GetTZO(), 60);
}

TEST_P(FlaEventRevisionTest, HeadWithoutDateTakesTheServerTime)
{
    TVIVUREVEKOPF k;
    k.Init();
    k.rk_EVENTID = AddEvent(9, QStringLiteral("R"), At(10, 0, 0, 0));
    const std::int32_t revid = TDFlaEvent::InsertVIVUREVEKOPF(*FQuery, k, 0);
    ASSERT_GT(revid, 0);
    const TVIVUREVEKOPF head = FEvents->SelectVIVUREVEKOPF(revid);
    ASSERT_NE(head.rk_DATUM.GetLocal(), 0);
    // The server's clock, in whatever zone the server keeps: within a day of now.
    EXPECT_LT(std::fabs(head.rk_DATUM.GetLocal() - NowUTCDateTime()), 1.0);
}

TEST_P(FlaEventRevisionTest, HeadAndLineUpdatesWithHistoryDeletesWithout)
{
    const std::int32_t revid = AddHead(11, 5, QStringLiteral("D1"));
    TVIVUREVEZEILE z;
    z.Init();
    z.rz_REVID = revid;
    z.rz_FELDNR = 21;
    z.rz_AltWert = QStringLiteral("K1");
    z.rz_NeuWert = QStringLiteral("K2");
    TDFlaEvent::InsertVIVUREVEZEILE(*FQuery, z);

    const TVIVUREVEKOPF head = FEvents->SelectVIVUREVEKOPF(revid);
    EXPECT_FALSE(FEvents->UpdateVIVUREVEKOPF(head, head, 0));
    TVIVUREVEKOPF renumbered = head;
    renumbered.rk_ProtoNr_2 = QStringLiteral("W'7");
    EXPECT_TRUE(FEvents->UpdateVIVUREVEKOPF(head, renumbered, 0));
    EXPECT_EQ(QString(FEvents->SelectVIVUREVEKOPF(revid).rk_ProtoNr_2), QStringLiteral("W'7"));

    const TVIVUREVEZEILE line = FEvents->SelectVIVUREVEZEILE(revid, 21);
    TVIVUREVEZEILE corrected = line;
    corrected.rz_NeuWert = QStringLiteral("K3");
    EXPECT_TRUE(FEvents->UpdateVIVUREVEZEILE(line, corrected));
    EXPECT_EQ(QString(FEvents->SelectVIVUREVEZEILE(revid, 21).rz_NeuWert), QStringLiteral("K3"));
    EXPECT_EQ(HistoryKeys(QStringLiteral("VIVUREVEKOPF")), QStringList{QString::number(revid)});
    EXPECT_EQ(HistoryKeys(QStringLiteral("VIVUREVEZEILE")), QStringList{QString::number(revid) + QStringLiteral("-21")});

    const QString historyBefore = Value(QStringLiteral("select count(*) from HistKopf"));
    FEvents->DeleteVIVUREVEZEILE(revid);
    FEvents->DeleteVIVUREVEKOPF(head);
    EXPECT_EQ(FEvents->SelectVIVUREVEZEILEListe(revid).Count(), 0);
    EXPECT_EQ(FEvents->SelectVIVUREVEKOPF(revid).rk_REVID, 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HistKopf")), historyBefore);
}

TEST_P(FlaEventRevisionTest, ProtocolNumbersOfALot)
{
    // Cylinder 1 has two heads in lot 10, cylinder 2 one, cylinder 3 is in lot 11.
    const std::int32_t a1 = AddHead(1, 10);
    const std::int32_t a2 = AddHead(1, 10);
    const std::int32_t b = AddHead(2, 10);
    const std::int32_t c = AddHead(3, 11);
    const auto proto1 = [&](std::int32_t RevID) { return QString(FEvents->SelectVIVUREVEKOPF(RevID).rk_ProtoNr_1); };

    FEvents->UpdateVivureveKopfProto1(TIntList(), QStringLiteral("D0"), 10);
    EXPECT_TRUE(proto1(a1).isEmpty());

    TIntList cylinders;
    cylinders.Add(1);
    cylinders.Add(2);
    cylinders.Add(3);
    FEvents->UpdateVivureveKopfProto1(cylinders, QStringLiteral("D'1"), 10);
    EXPECT_EQ(proto1(a1), QStringLiteral("D'1"));
    EXPECT_EQ(proto1(a2), QStringLiteral("D'1"));
    EXPECT_EQ(proto1(b), QStringLiteral("D'1"));
    EXPECT_TRUE(proto1(c).isEmpty());

    // More cylinders than one in-list takes: the ones at the end are reached too.
    TIntList many;
    for (std::int32_t id = 100; id < 100 + 4100; ++id)
        many.Add(id);
    many.Add(3);
    FEvents->UpdateVivureveKopfProto1(many, QStringLiteral("D2"), 11);
    EXPECT_EQ(proto1(c), QStringLiteral("D2"));

    FEvents->UpdateVivureveKopfProto2(QStringList(), QStringLiteral("W0"));
    FEvents->UpdateVivureveKopfProto2(QStringList{QStringLiteral("D'1")}, QStringLiteral("W1"));
    EXPECT_EQ(QString(FEvents->SelectVIVUREVEKOPF(a2).rk_ProtoNr_2), QStringLiteral("W1"));
    EXPECT_TRUE(QString(FEvents->SelectVIVUREVEKOPF(c).rk_ProtoNr_2).isEmpty());

    struct TCountCase {
        const char* Name;
        bool Weekly;
        QStringList Numbers;
        QStringList Lines;
    };
    const TCountCase cases[] = {
        {"empty list", false, {}, {}},
        {"daily, a number without heads gives no line", false, {"D'1", "NONE"}, {"D'1\t2"}},
        {"daily, two numbers in order", false, {"D2", "D'1"}, {"D'1\t2", "D2\t1"}},
        {"weekly counts a cylinder once", true, {"W1"}, {"W1\t2"}},
        {"a number is a value, never SQL", false, {"x') or ('1'='1"}, {}},
    };
    for (const TCountCase& t : cases) {
        SCOPED_TRACE(t.Name);
        QStringList lines{QStringLiteral("left over")};
        if (t.Weekly)
            FEvents->CountBehPerProto2(t.Numbers, lines);
        else
            FEvents->CountBehPerProto1(t.Numbers, lines);
        EXPECT_EQ(lines, t.Lines);
    }
    EXPECT_EQ(FEvents->CountBehPerEinzelProto2(QStringLiteral("W1")), 2);
    EXPECT_EQ(FEvents->CountBehPerEinzelProto2(QStringLiteral("W9")), 0);
    EXPECT_EQ(FEvents->CountBehPerEinzelProto2(QString()), 0);
}

TEST_P(FlaEventRevisionTest, TakingACylinderOutOfALotClearsOnlyItsHeadsOfThatLot)
{
    const std::int32_t a1 = AddHead(1, 10, QStringLiteral("D1"), QStringLiteral("W1"));
    const std::int32_t a2 = AddHead(1, 10, QStringLiteral("D1"), QStringLiteral("W1"));
    const std::int32_t other = AddHead(1, 11, QStringLiteral("D5"));
    const std::int32_t neighbour = AddHead(2, 10, QStringLiteral("D1"));

    FEvents->DelPruefLosIDFromVivureveKopf(1, 10, 0);
    for (const std::int32_t revid : {a1, a2}) {
        const TVIVUREVEKOPF h = FEvents->SelectVIVUREVEKOPF(revid);
        EXPECT_EQ(h.rk_PruefLosID, 0);
        EXPECT_TRUE(QString(h.rk_ProtoNr_1).isEmpty());
        EXPECT_TRUE(QString(h.rk_ProtoNr_2).isEmpty());
        EXPECT_EQ(Value(QStringLiteral("select count(*) from VIVUREVEKOPF where rk_REVID = %1 and rk_PruefLosID is null "
                                       "and rk_ProtoNr_1 is null")
                            .arg(revid)),
                  QStringLiteral("1"));
    }
    EXPECT_EQ(FEvents->SelectVIVUREVEKOPF(other).rk_PruefLosID, 11);
    EXPECT_EQ(FEvents->SelectVIVUREVEKOPF(neighbour).rk_PruefLosID, 10);
    EXPECT_EQ(HistoryKeys(QStringLiteral("VIVUREVEKOPF")), (QStringList{QString::number(a1), QString::number(a2)}));
}

TEST_P(FlaEventRevisionTest, LastStorageNumberIsTheLatestRevisionThatHasOne)
{
    EXPECT_TRUE(FEvents->LadeLastLagerNr(20).isEmpty());
    AddVivureve(AddEvent(20, QStringLiteral("8"), At(8, 0, 0, 0)), QStringLiteral("OLD"));
    AddVivureve(AddEvent(20, QStringLiteral("8"), At(9, 0, 0, 0)), QStringLiteral("NEWER"));
    AddVivureve(AddEvent(20, QStringLiteral("8"), At(10, 0, 0, 0)), QString());
    AddVivureve(AddEvent(21, QStringLiteral("8"), At(11, 0, 0, 0)), QStringLiteral("OTHER"));
    EXPECT_EQ(FEvents->LadeLastLagerNr(20), QStringLiteral("NEWER"));
}

FLA_EVENT_KIND_TESTS(FlaEventRevisionTest);

}  // namespace
