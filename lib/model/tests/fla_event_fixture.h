#ifndef MODEL_TESTS_FLA_EVENT_FIXTURE_H
#define MODEL_TESTS_FLA_EVENT_FIXTURE_H

#include "caches/cache_einheiten.h"
#include "caches/tab_change_ctrl.h"
#include "date_time.h"
#include "date_time_ex.h"
#include "query_x.h"
#include "records/records_event.h"
#include "storage/dm_fla_event.h"
#include "storage/fla_event_triggers.h"
#include "test_database.h"

#include <cstdint>
#include <memory>

// Rows of events and fillings as the event booking writes them, for tests and benchmarks.

inline TDateTimeEx EventTime(TDateTime Local, std::int16_t TZO = 60)
{
    TDateTimeEx t;
    t.SetLocal(Local);
    t.SetTZO(TZO);
    return t;
}

inline TFlaEvent MakeEvent(std::int32_t FlaID, const QString& Kind, std::int32_t Num, const TDateTimeEx& Datum)
{
    TFlaEvent e;
    e.Init();
    e.feFLAID = FlaID;
    e.feEVENTART = Kind;
    e.feEVENTNUM = Num;
    e.feDATUM = Datum;
    e.feBuchDatum = Datum;
    e.feUserLogin = QStringLiteral("TEST");
    e.feWerk = 1;
    return e;
}

// The head row's insert into q (run at once, or collected into q's batch where the new key
// is captured as "@FLAEVENT_ID"); Num 0 is written as null, as bookings of fillings do.
inline std::int32_t InsertEventQuery(TQueryX& q, const TFlaEvent& e)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddIdentity(QStringLiteral("FLAID"), e.feFLAID, QStringLiteral("@BEHAELTER_ID"));
    q.AddStr(QStringLiteral("EVENTART"), e.feEVENTART);
    q.AddLong(QStringLiteral("EVENTNUM"), e.feEVENTNUM);
    q.AddDateTimeEx(QStringLiteral("DATUM"), e.feDATUM, 0, msWithMilliSeconds);
    q.AddStr(QStringLiteral("INFO"), e.feINFO);
    q.AddDateTimeEx(QStringLiteral("BuchDatum"), e.feBuchDatum, 0, msWithMilliSeconds);
    q.AddStr(QStringLiteral("UserLogin"), e.feUserLogin);
    q.AddLong(QStringLiteral("Werk"), e.feWerk);
    q.AddLong(QStringLiteral("Ungueltig"), e.feUngueltig);
    q.AddLong(QStringLiteral("BestVL"), e.feBestVL);
    q.AddLongZ(QStringLiteral("VirtBU"), e.feVirtBU ? 1 : 0);
    q.AddStr(QStringLiteral("Sperre"), e.feSperre);
    q.AddLong(QStringLiteral("AnaPoolNr"), e.feAnaPoolNr);
    q.AddLong(QStringLiteral("LoginWerk"), e.feLoginWerk);
    const std::int32_t id = q.ExecInsert(QUERY_ID, QStringLiteral("EVENTID"));
    TFlaEvent inserted = e;
    inserted.feEVENTID = id;
    AddFlaEventInsertEffects(q, inserted);
    return id;
}

inline TFUELLUNG MakeFilling(std::int32_t FlaID, const TDateTimeEx& Datum, const QString& Mode = QStringLiteral("F"))
{
    TFUELLUNG f;
    f.Init();
    f.FLAID = FlaID;
    f.Datum = Datum;
    f.Gasart = QStringLiteral("O2");
    f.BehKla = QStringLiteral("K1");
    f.BehTyp = QStringLiteral("T50");
    f.ChargenNr = QStringLiteral("CH1");
    f.AblaufTimeStamp = QStringLiteral("20261217100000");
    f.Stelle = 3;
    f.Werk = 1;
    f.Fuellmenge = 10.5;
    f.MEFuellMenge = QStringLiteral("KG");
    f.ModusKZ = Mode;
    return f;
}

// One filling booking as one batch: the event, its filling row and the cylinder's status
// row; all or nothing. Gives the new event's key.
inline std::int32_t BookFilling(TQueryX& q, std::int32_t FlaID, const TDateTimeEx& Datum, TFUELLUNG Filling)
{
    q.SetCollectSQL(true);
    try {
        const TFlaEvent e = MakeEvent(FlaID, QStringLiteral("F"), 0, Datum);
        InsertEventQuery(q, e);
        Filling.FLAID = FlaID;
        Filling.EVID = 0;
        TDFlaEvent::InsertFUELLUNGQuery(q, Filling, 0);
        q.ClearAdd();
        q.SetTableName(QStringLiteral("BehStatus"));
        q.AddLongZ(QStringLiteral("BehImWerk"), 1);
        q.AddLong(QStringLiteral("OrtKunde"), Filling.Werk);
        q.SetWhereClause(QStringLiteral("where FLAID = ") + QString::number(FlaID));
        q.ExecUpdate();
    } catch (...) {
        q.SetCollectSQL(false);
        throw;
    }
    return q.FlushBuffer(QStringLiteral("@FLAEVENT_ID"));
}

// The event module on a fresh database of the kind with the whole current schema.
struct TFlaEventDatabase {
    std::unique_ptr<TTestDatabase> Database;
    TTabChangeRegistry Registry;
    std::unique_ptr<TDCacheEinheiten> Einheiten;
    std::unique_ptr<TDFlaEvent> Events;

    // False when the kind cannot be had here (SkipReason) or the database failed (Error).
    bool Open(std::unique_ptr<TTestDatabase> Db)
    {
        Database = std::move(Db);
        if (!Database->Ready())
            return false;
        Registry.SetGlobalLoadKey(QStringLiteral("DE"));
        Einheiten = std::make_unique<TDCacheEinheiten>(Database->DBBase(), Registry);
        Events = std::make_unique<TDFlaEvent>(Database->DBBase(), Einheiten.get());
        return true;
    }
};

// One event booking as one batch: the head row, then whatever Details adds to the batch (its
// link columns left 0 take "@FLAEVENT_ID" and the keys captured after it); all or nothing.
// Gives the new event's key.
template <class F>
std::int32_t BookEvent(TQueryX& q, const TFlaEvent& e, F&& Details)
{
    q.SetCollectSQL(true);
    try {
        InsertEventQuery(q, e);
        Details(q);
    } catch (...) {
        q.SetCollectSQL(false);
        throw;
    }
    return q.FlushBuffer(QStringLiteral("@FLAEVENT_ID"));
}

// The history keys written for a table, oldest first.
inline QStringList HistoryKeys(TDDBBase& DB, const QString& Table)
{
    TQueryX q(DB);
    q.SQL() = QStringList{QStringLiteral("select hk_key from HistKopf where upper(hk_tabname) = upper('") + Table +
                          QStringLiteral("') order by hk_ID")};
    q.Open();
    QStringList keys;
    while (!q.Eof()) {
        keys << q.Fields()[0].AsString();
        q.Next();
    }
    q.Close();
    return keys;
}

#endif
