#include "caches/cache_einheiten.h"
#include "caches/tab_change_ctrl.h"
#include "schema_database_fixture.h"
#include "storage/event_print_data.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// Records what the print data writes, as the engine would receive it.
struct TRecordingTarget : IEventPrintTarget {
    QMap<QString, QString> Texts;
    QMap<QString, TDateTimeEx> Dates;
    QStringList Order;
    bool AllWithFormAdr = true;
    void WriteToProto(const QString& Name, const QString& Value, bool WithFormAdr) override
    {
        if (Value.isEmpty())
            return;
        Texts.insert(Name, Value);
        Order << Name;
        AllWithFormAdr = AllWithFormAdr && WithFormAdr;
    }
    void WriteTDateTimeExToProto(const QString& Name, const TDateTimeEx& Value, bool WithFormAdr) override
    {
        if (Value.GetLocal() == 0)
            return;
        Dates.insert(Name, Value);
        Order << Name;
        AllWithFormAdr = AllWithFormAdr && WithFormAdr;
    }
};

TMASTAMM Person(const QString& First, const QString& Last)
{
    TMASTAMM m;
    m.Init();
    m.VORNAME = First;
    m.NACHNAME = Last;
    return m;
}

TEST(EventPrintData, EventVariables)
{
    TFlaEvent e;
    e.Init();
    e.feEVENTID = 15;
    e.feEVENTART = QStringLiteral("F");
    e.feWerk = 12;
    e.feSperre = QStringLiteral("P");
    e.feAnaEVID = 15;
    e.feDATUM.SetLocal(EncodeDateTime(2026, 12, 17, 10, 0, 0, 0));
    TRecordingTarget t;
    WriteFlaEventSatzToFTX(t, e, Person(QStringLiteral("Ann"), QStringLiteral("Lee")), true, QStringLiteral("F"));
    EXPECT_EQ(t.Texts.value(QStringLiteral("FEV_EVENTID")), QStringLiteral("15"));
    EXPECT_EQ(t.Texts.value(QStringLiteral("FEV_BLOCKMARK")), QStringLiteral("Q"));
    EXPECT_EQ(t.Texts.value(QStringLiteral("FEV_USERLOCATION")), QStringLiteral("0"));
    EXPECT_EQ(t.Texts.value(QStringLiteral("FEV_USERNAME")), QStringLiteral("Ann Lee"));
    EXPECT_EQ(t.Texts.value(QStringLiteral("FEV_ISANAFILLING")), QStringLiteral("X"));
    EXPECT_FALSE(t.Texts.contains(QStringLiteral("FEV_ANAPOOLNO")));
    EXPECT_FALSE(t.Texts.contains(QStringLiteral("FEV_FLAID")));
    EXPECT_TRUE(t.Dates.contains(QStringLiteral("FEV_DATE")));
    EXPECT_FALSE(t.Dates.contains(QStringLiteral("FEV_TOSAP")));
    EXPECT_TRUE(t.AllWithFormAdr);
    EXPECT_EQ(t.Order.first(), QStringLiteral("FEV_EVENTID"));

    e.feSperre = QStringLiteral("X");
    TRecordingTarget x;
    WriteFlaEventSatzToFTX(x, e, TMASTAMM(), false, QString());
    EXPECT_EQ(x.Texts.value(QStringLiteral("EV_BLOCKMARK")), QStringLiteral("X"));
}

TEST(EventPrintData, FillingVariablesWithGrossWeight)
{
    auto database = OpenSchemaDatabase(TTestDBKind::SQLite);
    ASSERT_TRUE(database->Ready());
    ExecSQL(database->DBBase(),
            QStringLiteral("INSERT INTO MEEINHEIT (MeKey, Bezeichnung, CCODE, PhysUnit, IsReferenz, Factor) VALUES "
                           "('KG', 'kg', 'DE', 1, 1, 1), ('GR', 'g', 'DE', 1, 0, 1000), ('LT', 'Liter', 'DE', 4, 1, 1)"));
    TTabChangeRegistry registry;
    registry.SetGlobalLoadKey(QStringLiteral("DE"));
    TDCacheEinheiten units(database->DBBase(), registry);
    const QString kg = units.MengenKeyAusText(QStringLiteral("kg"));
    ASSERT_FALSE(kg.isEmpty());

    TFUELLUNG f;
    f.Init();
    f.Gasart = QStringLiteral("O2");
    f.BehKla = QStringLiteral("K1");
    f.Fuellmenge = 10500;  // grams, added in the reference unit kilogram
    f.MEFuellMenge = QStringLiteral("GR");
    TBEHAELTER b;
    b.Init();
    b.b_TARA = 50;
    b.b_METARA = kg;
    TRecordingTarget t;
    WriteFuellungSatzToFTX(t, f, TMASTAMM(), TMASTAMM(), b, false, units);
    EXPECT_EQ(t.Texts.value(QStringLiteral("FGASART")), QStringLiteral("K1"));  // the class, as templates expect
    EXPECT_EQ(t.Texts.value(QStringLiteral("FFUELLMENGE")), QStringLiteral("10500.00"));
    EXPECT_FALSE(t.Texts.contains(QStringLiteral("FTARA")));
    EXPECT_EQ(t.Texts.value(QStringLiteral("FADDTARAFILLAMOUNT")), QStringLiteral("60.50"));
    f.Fuellmenge = 0;
    f.MEFuellMenge = QStringLiteral("LT");
    TRecordingTarget z;
    WriteFuellungSatzToFTX(z, f, TMASTAMM(), TMASTAMM(), b, true, units);
    EXPECT_EQ(z.Texts.value(QStringLiteral("FFUELLMENGE")), QStringLiteral("0.00"));
    EXPECT_FALSE(z.Texts.contains(QStringLiteral("FADDTARAFILLAMOUNT")));
}

TEST(EventPrintData, PressureTestRow)
{
    TPruefAblaufSatz a;
    a.Init();
    a.pr_PRUEFID = 3;
    a.pr_PruefDruck = 300.25;
    a.pr_PruefBeginn.SetLocal(EncodeDateTime(2026, 12, 17, 10, 0, 0, 0));
    TRecordingTarget t;
    WritePruefAblaufSatzToFTX(t, a);
    EXPECT_EQ(t.Texts.value(QStringLiteral("EV_TESTPRESSURE")), QStringLiteral("300.25"));
    EXPECT_TRUE(t.Texts.contains(QStringLiteral("EV_TESTBEGIN")));
    EXPECT_FALSE(t.Texts.contains(QStringLiteral("EV_TESTEND")));
    EXPECT_FALSE(t.Texts.contains(QStringLiteral("EV_OLDTSC")));
    EXPECT_TRUE(t.AllWithFormAdr);
}

}  // namespace
