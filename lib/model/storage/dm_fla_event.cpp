#include "storage/dm_fla_event.h"

#include "caches/cache_einheiten.h"
#include "conversions.h"
#include "db_base.h"
#include "exceptions.h"
#include "query_x.h"
#include "sql_dialect.h"
#include "storage/dm_fla_event_sql.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace fla_event_detail;

namespace {

// Lists of keys in one in-list are cut into chunks of this many values.
constexpr int kInListChunk = 4001;

const QString kFillingKinds = QStringLiteral("'7','F'");

// The index hint after a table name; only SQL Server reads it.
QString IndexHint(const TQueryX& q, const QString& Index)
{
    return q.dbType() == SQL_MSSQL ? QStringLiteral(" with(index(") + Index + QStringLiteral("))") : QString();
}

// The columns of the filling row's phase and quantity unit, as the table description names them.
QString FuellungColumn(const char* Field)
{
    return TFUELLUNG::Def().FindField(Field)->Column();
}

const QString& ColSubNr()
{
    static const QString name = FuellungColumn("Phase");
    return name;
}

const QString& ColMEFuellMange()
{
    static const QString name = FuellungColumn("MEFuellMenge");
    return name;
}

}  // namespace

TIntList EventNumberList(const QString& _EvNums)
{
    TIntList list;
    const QString text = _EvNums.trimmed();
    if (text.isEmpty())
        return list;
    for (const QString& piece : text.split(u',')) {
        bool ok = false;
        const int value = piece.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a list of event numbers").arg(_EvNums));
        list.Add(value);
    }
    return list;
}

TDFlaEvent::TDFlaEvent(TDDBBase& DBBase, TDCacheEinheiten* Einheiten)
    : FSQL(std::make_unique<TQueryX>(DBBase)), FEinheiten(Einheiten)
{
    if (!FEinheiten)
        throw Exception(QStringLiteral("TDFlaEvent.Create: DCacheEinheiten nil-assigned "));
}

TDFlaEvent::~TDFlaEvent() = default;

TDateTime TDFlaEvent::NowUTC() const
{
    return FClock ? FClock() : NowUTCDateTime();
}

// Head rows ---------------------------------------------------------------------------------

void TDFlaEvent::CreateFLAEVENT_FO_SF(const QString& _PreStr, QStringList& _SQL, const QString& _AnSapField,
                                      const QString& _Praefix)
{
    const QString p = _Praefix.isEmpty() ? QString() : _Praefix + u'.';
    const QString a = _AnSapField.isEmpty() ? QStringLiteral("AnSAP") : _AnSapField;
    _SQL << _PreStr + u' ' + p + QStringLiteral("EVENTID,") + p + QStringLiteral("FLAID,") + p + QStringLiteral("EVENTART,");
    _SQL << p + QStringLiteral("EVENTNUM,") + p + QStringLiteral("DATUM,") + p + QStringLiteral("INFO,") + p +
                QStringLiteral("BuchDatum,");
    _SQL << p + QStringLiteral("UserLogin,") + p + QStringLiteral("Werk,") + p + a + u',' + p + QStringLiteral("Ungueltig,");
    _SQL << p + QStringLiteral("BestVL,") + p + QStringLiteral("VirtBU,") + p + QStringLiteral("SFKZ,") + p +
                QStringLiteral("BATCHKZ,");
    _SQL << p + QStringLiteral("Sperre,") + p + QStringLiteral("AnaPoolNr,") + p + QStringLiteral("AnaEVID,") + p +
                QStringLiteral("TeilBst,");
    _SQL << p + QStringLiteral("LoginWerk,");
    _SQL << p + QStringLiteral("DATUM_TZO,") + p + QStringLiteral("BuchDatum_TZO,") + p + a + QStringLiteral("_TZO");
}

void TDFlaEvent::CreateFLAEVENTFieldsOnly(const QString& PreStr, QStringList& SQL, const QString& _Praefix)
{
    CreateFLAEVENT_FO_SF(PreStr, SQL, QStringLiteral("AnSAP"), _Praefix);
}

TFlaEvent TDFlaEvent::GetFlaEvent(const TQueryX& xSQL, int& Pos, bool _TruncMilliSeconds)
{
    const TFields& f = xSQL.Fields();
    const int p = Pos;
    TFlaEvent e;
    e.Init();
    e.feEVENTID = f[p].AsInteger();
    e.feFLAID = f[p + 1].AsInteger();
    e.feEVENTART = f[p + 2].AsString();
    e.feEVENTNUM = f[p + 3].AsInteger();
    e.feDATUM = ReadDateTimeEx(f[p + 4]);
    e.feINFO = f[p + 5].AsString();
    e.feBuchDatum = ReadDateTimeEx(f[p + 6]);
    e.feUserLogin = f[p + 7].AsString();
    e.feWerk = f[p + 8].AsInteger();
    e.feAnSAP = ReadDateTimeEx(f[p + 9]);
    e.feUngueltig = f[p + 10].AsInteger();
    e.feBestVL = f[p + 11].AsInteger();
    e.feVirtBU = f[p + 12].AsInteger() == 1;
    e.feSFKZ = f[p + 13].AsString();
    e.feBatchKZ = f[p + 14].AsString();
    e.feSperre = f[p + 15].AsString();
    e.feAnaPoolNr = f[p + 16].AsInteger();
    e.feAnaEVID = f[p + 17].AsInteger();
    e.feTeilBst = f[p + 18].AsInteger();
    e.feLoginWerk = f[p + 19].AsInteger();
    if (_TruncMilliSeconds) {
        CutMilliSeconds(e.feDATUM);
        CutMilliSeconds(e.feBuchDatum);
    }
    if (e.feLoginWerk == 0)
        e.feLoginWerk = e.feWerk;
    Pos += 23;
    return e;
}

TFlaEvent TDFlaEvent::GetFlaEvent(const TQueryX& xSQL, bool _TruncMilliSeconds)
{
    int pos = 0;
    return GetFlaEvent(xSQL, pos, _TruncMilliSeconds);
}

TFlaEvent TDFlaEvent::OpenFirstEvent(bool _TruncMilliSeconds)
{
    TQueryX& q = *FSQL;
    q.Open();
    TFlaEvent e;
    e.Init();
    if (!q.Eof())
        e = GetFlaEvent(q, _TruncMilliSeconds);
    q.Close();
    q.UnPrepare();
    return e;
}

TFlaEvent TDFlaEvent::SelectFLAEVENT(std::int32_t _EVID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select"), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FLAEVENT E") << QStringLiteral("where EVENTID = ") + Num(_EVID);
    return OpenFirstEvent(true);
}

TFlaEvent TDFlaEvent::SelectFlaEventPoolNummer(std::int32_t _FlaID, std::int32_t _PoolNummer)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select"), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FLAEVENT E") << QStringLiteral("where FLAID = ") + Num(_FlaID)
            << QStringLiteral("and AnaPoolNr = ") + Num(_PoolNummer);
    return OpenFirstEvent(true);
}

bool TDFlaEvent::UpdateFLAEVENT(const TFlaEvent& Backup, const TFlaEvent& EdSatz, bool AutoDatum, bool IsNeu,
                                std::int32_t _TZID)
{
    return UpdateFLAEVENTQuery(*FSQL, Backup, EdSatz, AutoDatum, IsNeu, _TZID);
}

bool TDFlaEvent::UpdateFLAEVENTQuery(TQueryX& xSQL, const TFlaEvent& Backup, const TFlaEvent& EdSatz, bool AutoDatum,
                                     bool IsNeu, std::int32_t _TZID)
{
    TQueryX& q = xSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddHistLong(QStringLiteral("FLAID"), EdSatz.feFLAID, Backup.feFLAID);
    q.AddHistStr(QStringLiteral("EVENTART"), EdSatz.feEVENTART, Backup.feEVENTART);
    q.AddHistLong(QStringLiteral("EVENTNUM"), EdSatz.feEVENTNUM, Backup.feEVENTNUM);
    q.AddHistDateTimeEx0(QStringLiteral("DATUM"), WithoutMilliSeconds(EdSatz.feDATUM), WithoutMilliSeconds(Backup.feDATUM),
                         _TZID, msNoMilliSeconds);
    q.AddHistStr(QStringLiteral("INFO"), EdSatz.feINFO, Backup.feINFO);
    q.AddHistStr(QStringLiteral("UserLogin"), EdSatz.feUserLogin, Backup.feUserLogin);
    q.AddHistLong(QStringLiteral("Werk"), EdSatz.feWerk, Backup.feWerk);
    q.AddHistDateTimeEx0(QStringLiteral("AnSAP"), WithoutMilliSeconds(EdSatz.feAnSAP), WithoutMilliSeconds(Backup.feAnSAP),
                         _TZID, msNoMilliSeconds);
    q.AddHistLong(QStringLiteral("Ungueltig"), EdSatz.feUngueltig, Backup.feUngueltig);
    q.AddHistLong(QStringLiteral("BestVL"), EdSatz.feBestVL, Backup.feBestVL);
    q.AddHistBool(QStringLiteral("VirtBU"), EdSatz.feVirtBU, Backup.feVirtBU);
    q.AddHistStr(QStringLiteral("SFKZ"), EdSatz.feSFKZ, Backup.feSFKZ);
    q.AddHistStr(QStringLiteral("BatchKZ"), EdSatz.feBatchKZ, Backup.feBatchKZ);
    q.AddHistStr(QStringLiteral("Sperre"), EdSatz.feSperre, Backup.feSperre);
    q.AddHistLong(QStringLiteral("AnaPoolNr"), EdSatz.feAnaPoolNr, Backup.feAnaPoolNr);
    q.AddHistLong(QStringLiteral("AnaEVID"), EdSatz.feAnaEVID, Backup.feAnaEVID);
    q.AddHistLong(QStringLiteral("TeilBst"), EdSatz.feTeilBst, Backup.feTeilBst);
    q.AddHistLong(QStringLiteral("LoginWerk"), EdSatz.feLoginWerk != 0 ? EdSatz.feLoginWerk : EdSatz.feWerk,
                  Backup.feLoginWerk);
    bool result = true;
    if (AutoDatum) {
        if (IsNeu || q.FieldUpdateCount() > 0)
            q.AddServerDateTime(QStringLiteral("BuchDatum"), _TZID);
        else
            result = false;
    } else {
        q.AddHistDateTimeEx0(QStringLiteral("BuchDatum"), WithoutMilliSeconds(EdSatz.feBuchDatum),
                             WithoutMilliSeconds(Backup.feBuchDatum), _TZID,
                             msNoMilliSeconds);
    }
    const QString key = Num(Backup.feEVENTID);
    q.SetHistoryKey(key);
    q.SetWhereClause(QStringLiteral("where EVENTID = ") + key);
    q.SetHistoryWhere(QStringLiteral("EVENTID = ") + key);
    ExecUpdateWithHistory(q, true);
    return result;
}

// Last-event queries ------------------------------------------------------------------------

TFlaEvent TDFlaEvent::LadeLastEvent(std::int32_t FLAID)
{
    return LadeLastEventFromEventArt(FLAID, QString(), 0, true);
}

TFlaEvent TDFlaEvent::LadeLastEventFromEventArt(std::int32_t _FlaID, const QString& _EventArt,
                                                std::int32_t _MaxEvID, bool _TruncMiliseconds)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FLAEVENT E") + IndexHint(q, QStringLiteral("FlaEvent_FLAID"));
    q.SQL() << QStringLiteral("where E.FLAID = ") + Num(_FlaID);
    if (!_EventArt.isEmpty())
        q.SQL() << QStringLiteral("and E.EventArt = ") + SQLText(q, _EventArt);
    if (_MaxEvID != 0)
        q.SQL() << QStringLiteral("and E.EventID < ") + Num(_MaxEvID);
    q.SQL() << QStringLiteral("order by E.EVENTID desc");
    AddLimit1(q);
    return OpenFirstEvent(_TruncMiliseconds);
}

TFlaEvent TDFlaEvent::LadeLastEventFromEventArtAndPlant(std::int32_t _FlaID, const QString& _EventArt,
                                                        std::int32_t _Plant, std::int32_t _MaxEvID,
                                                        std::int32_t _EvSub)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FLAEVENT E") << QStringLiteral("where E.FLAID = ") + Num(_FlaID);
    if (!_EventArt.isEmpty())
        q.SQL() << QStringLiteral("and E.EventArt = ") + SQLText(q, _EventArt);
    if (_EvSub != -1)
        q.SQL() << QStringLiteral("and ") + q.NullTo0(QStringLiteral("E.EVENTNUM")) + QStringLiteral(" = ") + Num(_EvSub);
    if (_Plant != 0)
        q.SQL() << QStringLiteral("and E.Werk = ") + Num(_Plant);
    if (_MaxEvID != 0)
        q.SQL() << QStringLiteral("and E.EventID < ") + Num(_MaxEvID);
    q.SQL() << QStringLiteral("order by E.EVENTID desc");
    AddLimit1(q);
    return OpenFirstEvent(true);
}

TFlaEvent TDFlaEvent::LadeLastEventFromEventArten(std::int32_t _FlaID, const QStringList& _EventArt)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FLAEVENT E") << QStringLiteral("where E.FLAID = ") + Num(_FlaID);
    if (!_EventArt.isEmpty()) {
        QStringList kinds;
        for (const QString& kind : _EventArt)
            kinds << SQLText(q, kind);
        q.SQL() << QStringLiteral("and E.EventArt in (") + kinds.join(u',') + u')';
    }
    q.SQL() << QStringLiteral("order by E.EVENTID desc");
    AddLimit1(q);
    return OpenFirstEvent(true);
}

TFlaEvent TDFlaEvent::LadeLastBCAssignmentEvent(std::int32_t _FlaID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FLAEVENT E, BCZuordnung B") << QStringLiteral("where E.FLAID = ") + Num(_FlaID)
            << QStringLiteral("and E.EVENTID = B.EVENTID")
            << QStringLiteral("and B.NEUBID <> ") + q.NullToX(QStringLiteral("B.ALTBID"), QStringLiteral("''"))
            << QStringLiteral("and E.EventArt = ") + SQLText(q, QStringLiteral("6"))
            << QStringLiteral("order by E.EVENTID desc");
    AddLimit1(q);
    return OpenFirstEvent(true);
}

TFlaEvent TDFlaEvent::LadeLetzteVivureve(std::int32_t _FlaID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select"), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FLAEVENT E") << QStringLiteral("where E.FLAID = ") + Num(_FlaID)
            << QStringLiteral("and E.eventart = ") + SQLText(q, QStringLiteral("R")) << QStringLiteral("and E.eventid = ")
            << QStringLiteral("(select max(E2.eventid)") << QStringLiteral("from flaevent E2")
            << QStringLiteral("where E2.flaid = ") + Num(_FlaID)
            << QStringLiteral("and eventart = ") + SQLText(q, QStringLiteral("R")) + u')';
    return OpenFirstEvent(true);
}

TArrayFlaEvent TDFlaEvent::LadeLastEventByFlaIDs(const TIntList& _FlaIDs, const QString& _EventArt)
{
    TArrayFlaEvent result;
    TQueryX& q = *FSQL;
    for (int start = 0; start < _FlaIDs.Count(); start += kInListChunk) {
        QStringList ids;
        for (int i = start; i < std::min(_FlaIDs.Count(), start + kInListChunk); ++i)
            ids << Num(_FlaIDs[i]);
        q.SQL().clear();
        CreateFLAEVENTFieldsOnly(QStringLiteral("select"), q.SQL(), QStringLiteral("E"));
        q.SQL() << QStringLiteral("from FlaEvent E") << QStringLiteral("where E.EVENTID in (")
                << QStringLiteral("select max(Eventid) from FlaEvent e1 where e1.Flaid = E.FlaID");
        if (!_EventArt.isEmpty())
            q.SQL() << QStringLiteral("and EventArt = ") + SQLText(q, _EventArt);
        q.SQL() << QStringLiteral(")") << QStringLiteral("and E.Flaid in (") + ids.join(u',') + u')'
                << QStringLiteral("order by E.FlaID");
        q.Open();
        while (!q.Eof()) {
            result.Items.push_back(GetFlaEvent(q, true));
            q.Next();
        }
        q.Close();
        q.UnPrepare();
    }
    result.SortByFlaID();
    return result;
}

// History questions --------------------------------------------------------------------------

QString TDFlaEvent::LadeEndeGrund(std::int32_t FLAID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select EventNum from FLAEVENT"), QStringLiteral("where FLAID = ") + Num(FLAID),
                          QStringLiteral("and EventArt = ") + SQLText(q, QStringLiteral("2"))};
    q.Open();
    QString result;
    if (!q.Eof())
        result = Num(q.Fields()[0].AsInteger());
    q.Close();
    q.UnPrepare();
    return result;
}

bool TDFlaEvent::RetestEventExists(std::int32_t _FlaID, std::int32_t _Location, const TDateTimeEx& _Date)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("SELECT"), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("FROM FLAEVENT E") << QStringLiteral("WHERE E.FLAID = ") + Num(_FlaID)
            << QStringLiteral("AND E.EVENTART = ") + SQLText(q, QStringLiteral("1"))
            << QStringLiteral("AND E.DATUM = ") + q.QDateTimeStr(_Date.GetLocal(), msWithMilliSeconds)
            << QStringLiteral("AND E.Werk = ") + Num(_Location);
    return OpenFirstEvent(false).feEVENTID != 0;
}

namespace {

// The newest of the given kinds up to RefDat (key and kind, 0 when none).
std::pair<std::int32_t, QChar> NewestOfKinds(TQueryX& q, std::int32_t FlaID, TDateTime RefDat, const QString& Kinds)
{
    q.SQL() = EventsUpToStatement(q, FlaID, RefDat, Kinds);
    q.Open();
    std::pair<std::int32_t, QChar> result{0, QChar(u' ')};
    if (!q.Eof()) {
        const QString kind = q.Fields()[1].AsString();
        result = {q.Fields()[0].AsInteger(), kind.isEmpty() ? QChar(u' ') : kind.at(0)};
    }
    q.Close();
    q.UnPrepare();
    return result;
}

}  // namespace

bool TDFlaEvent::BehIstImWerk(std::int32_t FlaID, TDateTime RefDat)
{
    return NewestOfKinds(*FSQL, FlaID, RefDat, QStringLiteral("'L','Z'")).second == u'Z';
}

bool TDFlaEvent::BehIstGefuellt(std::int32_t FlaID, TDateTime RefDat)
{
    TQueryX& q = *FSQL;
    const auto [evid, kind] = NewestOfKinds(q, FlaID, RefDat, QStringLiteral("'7','F','L','Z'"));
    // A filling as the newest of these events means filled (nothing has left the plant since).
    if (kind == u'7' || kind == u'F')
        return true;
    if (kind != u'Z')
        return false;
    q.SQL() = QStringList{QStringLiteral("select EVID,VollRet from Werkruecklauf"), QStringLiteral("where EVID = ") + Num(evid)};
    q.Open();
    const bool full = !q.Eof() && q.Fields()[1].AsInteger() == 1;
    q.Close();
    q.UnPrepare();
    return full;
}

bool TDFlaEvent::BehHatEineFuellung(std::int32_t FlaID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select ") + Top1(q) + QStringLiteral("EventID from FlaEvent E"),
                          QStringLiteral("where FLAID = ") + Num(FlaID),
                          QStringLiteral("AND E.EventArt in (") + kFillingKinds + u')'};
    AddLimit1(q);
    return ReadFirst<std::int32_t>(q, 0, [](const TField& f) { return f.AsInteger(); }) != 0;
}

std::int32_t TDFlaEvent::SelectMaxFlaEventID(TDateTime _MaxDatum)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select max(EventID) from FlaEvent")};
    if (_MaxDatum != 0)
        q.SQL() << QStringLiteral("where Datum <= ") + q.QDateTimeStr(_MaxDatum, msWithMilliSeconds);
    return ReadFirst<std::int32_t>(q, 0, [](const TField& f) { return f.AsInteger(); });
}

// FUELLUNG -----------------------------------------------------------------------------------

void TDFlaEvent::CreateFuellungFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" F.FLAID,F.EVID,F.Datum,F.Gasart,F.BehKla,F.BehTyp,")
        << QStringLiteral("F.") + ColSubNr() + QStringLiteral(",F.ChargenNr,F.AblaufTimeStamp,F.Stelle,F.Werk,F.PalettenFuellung,")
        << QStringLiteral("F.Fuellmenge,F.") + ColMEFuellMange() + QStringLiteral(",F.FuellerNr,F.Tara,F.Sperre, F.FreigabeDatum,")
        << QStringLiteral("F.FreigabeLogin,F.ProcAufNr,F.ModusKZ,F.FuellWert,F.FEinheit,F.WerkKZ,")
        << QStringLiteral("F.TankNr,F.TankZert,F.VorBereitNr,F.ProtoNr,F.LokalCharge,F.AlibiID,F.AlibiGewicht,")
        << QStringLiteral("F.ExpirationDate,F.FreigabeWerk,F.ProductionDate,F.ValveType,F.Datum_TZO,"
                          "F.FreigabeDatum_TZO,F.ProductionDate_TZO");
}

void TDFlaEvent::CreateSelectFuellung(QStringList& SQL)
{
    SQL.clear();
    CreateFuellungFieldsOnly(QStringLiteral("select "), SQL);
    SQL << QStringLiteral("from FUELLUNG F");
}

TFUELLUNG TDFlaEvent::GetFuellungSQL(const TQueryX& _qSQL, int& Pos)
{
    const TFields& f = _qSQL.Fields();
    const int p = Pos;
    TFUELLUNG r;
    r.Init();
    r.FLAID = f[p].AsInteger();
    r.EVID = f[p + 1].AsInteger();
    r.Datum = ReadDateTimeEx(f[p + 2]);
    r.Gasart = f[p + 3].AsString();
    r.BehKla = f[p + 4].AsString();
    r.BehTyp = f[p + 5].AsString();
    r.Phase = f[p + 6].AsInteger();
    r.ChargenNr = f[p + 7].AsString();
    r.AblaufTimeStamp = f[p + 8].AsString();
    r.Stelle = f[p + 9].AsInteger();
    r.Werk = f[p + 10].AsInteger();
    r.PalettenFuellung = f[p + 11].AsInteger();
    r.Fuellmenge = f[p + 12].AsFloat();
    r.MEFuellMenge = f[p + 13].AsString();
    r.FuellerNr = f[p + 14].AsString();
    r.Tara = f[p + 15].AsFloat();
    r.Sperre = f[p + 16].AsInteger();
    r.FreigabeDatum = ReadDateTimeEx(f[p + 17]);
    r.FreigabeLogin = f[p + 18].AsString();
    r.ProcAufNr = f[p + 19].AsString();
    r.ModusKZ = f[p + 20].AsString();
    r.FuellWert = f[p + 21].AsFloat();
    r.FEinheit = f[p + 22].AsString();
    r.WerkKZ = f[p + 23].AsString();
    r.TankNr = f[p + 24].AsString();
    r.TankZert = f[p + 25].AsString();
    r.VorBereitNr = f[p + 26].AsInteger();
    r.ProtoNr = f[p + 27].AsInteger();
    r.LokalCharge = f[p + 28].AsString();
    r.AlibiID = f[p + 29].AsString();
    r.AlibiGewicht = f[p + 30].AsFloat();
    r.ExpirationDate = f[p + 31].IsNull() ? 0.0 : f[p + 31].AsDateTime();
    r.FreigabeWerk = f[p + 32].AsInteger();
    r.ProductionDate = ReadDateTimeEx(f[p + 33]);
    r.ValveType = f[p + 34].AsInteger();
    Pos += 38;
    return r;
}

TFUELLUNG TDFlaEvent::GetFuellungSQL(const TQueryX& _qSQL)
{
    int pos = 0;
    return GetFuellungSQL(_qSQL, pos);
}

namespace {

TFUELLUNG ReadFirstFuellung(TQueryX& q)
{
    q.Open();
    TFUELLUNG r;
    r.Init();
    if (!q.Eof())
        r = TDFlaEvent::GetFuellungSQL(q);
    q.Close();
    q.UnPrepare();
    return r;
}

}  // namespace

TFUELLUNG TDFlaEvent::SelectFUELLUNG(std::int32_t SKey)
{
    TQueryX& q = *FSQL;
    CreateSelectFuellung(q.SQL());
    q.SQL() << QStringLiteral("where EVID = ") + Num(SKey);
    return ReadFirstFuellung(q);
}

void TDFlaEvent::InsertFUELLUNGQuery(TQueryX& _SQL, const TFUELLUNG& Satz, std::int32_t _TZID)
{
    TQueryX& q = _SQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FUELLUNG"));
    q.AddIdentity(QStringLiteral("EVID"), Satz.EVID, QStringLiteral("@FLAEVENT_ID"));
    q.AddIdentity(QStringLiteral("FLAID"), Satz.FLAID, QStringLiteral("@BEHAELTER_ID"));
    q.AddDateTimeEx(QStringLiteral("Datum"), Satz.Datum, _TZID, msWithMilliSeconds);
    q.AddStr(QStringLiteral("Gasart"), Satz.Gasart);
    q.AddStr(QStringLiteral("BehKla"), Satz.BehKla);
    q.AddStr(QStringLiteral("BehTyp"), Satz.BehTyp);
    q.AddLong(ColSubNr(), Satz.Phase);
    q.AddStr(QStringLiteral("ChargenNr"), Satz.ChargenNr);
    q.AddStr(QStringLiteral("AblaufTimeStamp"), Satz.AblaufTimeStamp);
    q.AddLong(QStringLiteral("Stelle"), Satz.Stelle);
    q.AddLong(QStringLiteral("Werk"), Satz.Werk);
    q.AddLong(QStringLiteral("PalettenFuellung"), Satz.PalettenFuellung);
    q.AddNum(QStringLiteral("Fuellmenge"), Satz.Fuellmenge);
    q.AddStr(ColMEFuellMange(), Satz.MEFuellMenge);
    q.AddStr(QStringLiteral("FuellerNr"), Satz.FuellerNr);
    q.AddNum(QStringLiteral("Tara"), Satz.Tara);
    q.AddNum(QStringLiteral("Sperre"), Satz.Sperre);
    q.AddDateTimeEx(QStringLiteral("FreigabeDatum"), Satz.FreigabeDatum, _TZID, msWithMilliSeconds);
    q.AddStr(QStringLiteral("FreigabeLogin"), Satz.FreigabeLogin);
    q.AddStr(QStringLiteral("ProcAufNr"), Satz.ProcAufNr);
    q.AddStr(QStringLiteral("ModusKZ"), Satz.ModusKZ);
    q.AddNum(QStringLiteral("FuellWert"), Satz.FuellWert);
    q.AddStr(QStringLiteral("FEinheit"), Satz.FEinheit);
    q.AddStr(QStringLiteral("WerkKZ"), Satz.WerkKZ);
    q.AddStr(QStringLiteral("TankNr"), Satz.TankNr);
    q.AddStr(QStringLiteral("TankZert"), Satz.TankZert);
    q.AddLong(QStringLiteral("VorBereitNr"), Satz.VorBereitNr);
    q.AddLong(QStringLiteral("ProtoNr"), Satz.ProtoNr);
    q.AddStr(QStringLiteral("LokalCharge"), Satz.LokalCharge);
    q.AddStr(QStringLiteral("AlibiID"), Satz.AlibiID);
    q.AddNum(QStringLiteral("AlibiGewicht"), Satz.AlibiGewicht);
    q.AddDate(QStringLiteral("ExpirationDate"), Satz.ExpirationDate);
    q.AddLong(QStringLiteral("FreigabeWerk"), Satz.FreigabeWerk);
    q.AddDateTimeEx(QStringLiteral("ProductionDate"), Satz.ProductionDate, _TZID, msWithMilliSeconds);
    q.AddLong(QStringLiteral("ValveType"), Satz.ValveType);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateFUELLUNG(const TFUELLUNG& Backup, const TFUELLUNG& EdSatz, bool _WithHistory,
                                std::int32_t _TZID)
{
    return UpdateFUELLUNGQuery(*FSQL, Backup, EdSatz, _WithHistory, _TZID);
}

bool TDFlaEvent::UpdateFUELLUNGQuery(TQueryX& _qSQL, const TFUELLUNG& Backup, const TFUELLUNG& EdSatz,
                                     bool _WithHistory, std::int32_t _TZID)
{
    TQueryX& q = _qSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FUELLUNG"));
    q.AddHistIdentity(QStringLiteral("EVID"), EdSatz.EVID, Backup.EVID, QStringLiteral("@FlaEvent_id"));
    q.AddHistDateTimeEx0(QStringLiteral("Datum"), EdSatz.Datum, Backup.Datum, _TZID, msWithMilliSeconds);
    q.AddHistStr(QStringLiteral("Gasart"), EdSatz.Gasart, Backup.Gasart);
    q.AddHistStr(QStringLiteral("BehKla"), EdSatz.BehKla, Backup.BehKla);
    q.AddHistStr(QStringLiteral("BehTyp"), EdSatz.BehTyp, Backup.BehTyp);
    q.AddHistLong(ColSubNr(), EdSatz.Phase, Backup.Phase);
    q.AddHistStr(QStringLiteral("ChargenNr"), EdSatz.ChargenNr, Backup.ChargenNr);
    q.AddHistStr(QStringLiteral("AblaufTimeStamp"), EdSatz.AblaufTimeStamp, Backup.AblaufTimeStamp);
    q.AddHistLong(QStringLiteral("Stelle"), EdSatz.Stelle, Backup.Stelle);
    q.AddHistLong(QStringLiteral("Werk"), EdSatz.Werk, Backup.Werk);
    q.AddHistLong(QStringLiteral("PalettenFuellung"), EdSatz.PalettenFuellung, Backup.PalettenFuellung);
    q.AddHistNum(QStringLiteral("Fuellmenge"), EdSatz.Fuellmenge, Backup.Fuellmenge);
    q.AddHistStr(ColMEFuellMange(), EdSatz.MEFuellMenge, Backup.MEFuellMenge);
    q.AddHistStr(QStringLiteral("FuellerNr"), EdSatz.FuellerNr, Backup.FuellerNr);
    q.AddHistNum(QStringLiteral("Tara"), EdSatz.Tara, Backup.Tara);
    q.AddHistLong(QStringLiteral("Sperre"), EdSatz.Sperre, Backup.Sperre);
    q.AddHistDateTimeEx0(QStringLiteral("FreigabeDatum"), EdSatz.FreigabeDatum, Backup.FreigabeDatum, _TZID,
                         msWithMilliSeconds);
    q.AddHistStr(QStringLiteral("FreigabeLogin"), EdSatz.FreigabeLogin, Backup.FreigabeLogin);
    q.AddHistStr(QStringLiteral("ProcAufNr"), EdSatz.ProcAufNr, Backup.ProcAufNr);
    q.AddHistStr(QStringLiteral("ModusKZ"), EdSatz.ModusKZ, Backup.ModusKZ);
    q.AddHistNum(QStringLiteral("FuellWert"), EdSatz.FuellWert, Backup.FuellWert);
    q.AddHistStr(QStringLiteral("FEinheit"), EdSatz.FEinheit, Backup.FEinheit);
    q.AddHistStr(QStringLiteral("WerkKZ"), EdSatz.WerkKZ, Backup.WerkKZ);
    q.AddHistStr(QStringLiteral("TankNr"), EdSatz.TankNr, Backup.TankNr);
    q.AddHistStr(QStringLiteral("TankZert"), EdSatz.TankZert, Backup.TankZert);
    q.AddHistLong(QStringLiteral("VorBereitNr"), EdSatz.VorBereitNr, Backup.VorBereitNr);
    q.AddHistLong(QStringLiteral("ProtoNr"), EdSatz.ProtoNr, Backup.ProtoNr);
    q.AddHistStr(QStringLiteral("LokalCharge"), EdSatz.LokalCharge, Backup.LokalCharge);
    q.AddHistDate(QStringLiteral("ExpirationDate"), EdSatz.ExpirationDate, Backup.ExpirationDate);
    q.AddHistLong(QStringLiteral("FreigabeWerk"), EdSatz.FreigabeWerk, Backup.FreigabeWerk);
    q.AddHistDateTimeEx0(QStringLiteral("ProductionDate"), EdSatz.ProductionDate, Backup.ProductionDate, _TZID,
                         msWithMilliSeconds);
    q.AddHistLong(QStringLiteral("ValveType"), EdSatz.ValveType, Backup.ValveType);

    QString where = QStringLiteral("EVID = ") + Num(Backup.EVID);
    if (Backup.FLAID == 0 && q.IsSQLVarDefined(QStringLiteral("@BEHAELTER_ID")))
        where += QStringLiteral(" and FlaID = @BEHAELTER_ID");
    else
        where += QStringLiteral(" and FlaID = ") + Num(Backup.FLAID);
    where += QStringLiteral(" and AblaufTimeStamp = ") + SQLText(q, Backup.AblaufTimeStamp);
    q.SetWhereClause(QStringLiteral("where ") + where);
    q.SetHistoryWhere(where);
    q.SetHistoryKey(Num(EdSatz.EVID));
    return ExecUpdateWithHistory(q, _WithHistory);
}

TFUELLUNG TDFlaEvent::SeekFuellung(std::int32_t _FlaID, const QString& _GasArt, const QString& _BehKla,
                                   const QString& _BehTyp, const TDateTimeEx& _FuellDatum, const QString& _ModusKZ)
{
    TQueryX& q = *FSQL;
    CreateSelectFuellung(q.SQL());
    const QString noLock = q.WithNoLock().trimmed();
    if (!noLock.isEmpty())
        q.SQL() << noLock;
    const TDateTime local = _FuellDatum.GetLocal();
    q.SQL() << QStringLiteral("where F.FLAID = ") + Num(_FlaID) << QStringLiteral("and F.Gasart = ") + SQLText(q, _GasArt)
            << QStringLiteral("and F.BehKla = ") + SQLText(q, _BehKla) << QStringLiteral("and F.BehTyp = ") + SQLText(q, _BehTyp)
            << QStringLiteral("and F.Datum >= ") + q.QDateTimeStr(IncLinearMSecs(local, -1000), msWithMilliSeconds)
            << QStringLiteral("and F.Datum <= ") + q.QDateTimeStr(IncLinearMSecs(local, 1000), msWithMilliSeconds)
            << QStringLiteral("and F.ModusKZ = ") + SQLText(q, _ModusKZ);
    return ReadFirstFuellung(q);
}

void TDFlaEvent::SucheFuellungenZuChargennr(const QString& x_eventart, const QString& charge, const QString& ablauf,
                                            QStringList& Liste)
{
    TQueryX& q = *FSQL;
    Liste.clear();
    if (x_eventart == u"7") {
        q.SQL() = QStringList{QStringLiteral("select ID,AblaufTimStamp,Stueckzahl,Gasart,BehGroesse,BehKlasse,"),
                              QStringLiteral(" BehType,FuellDatum,ChargenNummer,Teilbestand,Fueller,Fuellmenge,"),
                              QStringLiteral(" MEFuellmenge,Stelle,Werk,BuchDatum,"), QStringLiteral(" BuchDatum_TZO"),
                              QStringLiteral("from FUELLUNG202"),
                              QStringLiteral("where ChargenNummer = ") + SQLText(q, charge),
                              QStringLiteral("and FreigabeLogin IS NULL")};
    } else if (x_eventart == u"F") {
        CreateSelectFuellung(q.SQL());
        q.SQL() << QStringLiteral("where ((ChargenNr = ") + SQLText(q, charge) + u')'
                << QStringLiteral("OR (AblaufTimeStamp = ") + SQLText(q, ablauf) + QStringLiteral("))")
                << QStringLiteral("and FreigabeLogin IS NULL");
    } else {
        return;
    }
    q.LoadToStringList(Liste, true);
    q.Close();
    q.UnPrepare();
}

void TDFlaEvent::LoadInvalidFillings(std::int32_t _Location, TDateTime _From, TDateTime _Until, TFillingBIDArray& _List)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFuellungFieldsOnly(QStringLiteral("Select ah_BIDNR,"), q.SQL());
    q.SQL() << QStringLiteral("from FUELLUNG F left join Artikelhist H") << QStringLiteral("on (ah_FlaID = F.FlaID")
            << QStringLiteral("and ah_GueltigAb = (select max(ah_GueltigAb) from Artikelhist b where b.ah_Flaid = H.ah_FlaID")
            << QStringLiteral("and b.ah_GueltigAb < F.Datum))")
            << QStringLiteral("where ModusKZ = ") + SQLText(q, QStringLiteral("F"))
            << QStringLiteral("and Werk = ") + Num(_Location)
            << QStringLiteral("and Datum >= ") + q.QDateTimeStr(_From, msNoMilliSeconds)
            << QStringLiteral("and Datum <= ") + q.QDateTimeStr(_Until, msNoMilliSeconds)
            << QStringLiteral("order by ") + UTCExpression(q, QStringLiteral("F.Datum"));
    _List.clear();
    q.Open();
    while (!q.Eof()) {
        TFillingBID row;
        row.BIDNr = q.Fields()[0].AsString();
        int pos = 1;
        row.Filling = GetFuellungSQL(q, pos);
        _List.append(row);
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

TFUELLUNG TDFlaEvent::FuellWarteschlangeToFuellReco(const TFuellWarteSchlange& _fws, const TFlaEvent& _Event,
                                                     const TBEHAELTER& _Beh)
{
    TFUELLUNG r;
    r.Init();
    r.EVID = _Event.feEVENTID;
    r.ModusKZ = QStringLiteral("E");
    r.Datum = _fws.fws_ScanDatum;
    r.Gasart = _fws.fws_Gasart;
    r.BehKla = _Beh.b_BEHKLA;
    r.BehTyp = _Beh.b_BEHTYP;
    r.ChargenNr = _fws.fws_Charge;
    r.AblaufTimeStamp = DateTimeToQDateTime(_fws.fws_ScanDatum.GetLocal()).toString(QStringLiteral("yyyyMMddHHmmss"));
    r.Stelle = _fws.fws_FStelle;
    r.Werk = _fws.fws_Werk;
    r.VorBereitNr = _fws.fws_ID;
    return r;
}

// CO2FUELL -----------------------------------------------------------------------------------

void TDFlaEvent::CreateCO2FuellFieldsOnly(const QString& _PreStr, QStringList& _SQL, const QString& _FP)
{
    const auto line = [&_FP](const QStringList& names) {
        QString s;
        for (const QString& n : names)
            s += _FP + n + u',';
        return s;
    };
    _SQL << _PreStr + u' ' +
                line({QStringLiteral("FUELLID"), QStringLiteral("EVENTID"), QStringLiteral("DATUM"), QStringLiteral("FUELLER"),
                      QStringLiteral("GEWICHTVORFUELLUNG"), QStringLiteral("ISTFUELLGEWICHT")});
    _SQL << u' ' + line({QStringLiteral("GEWICHTNACHFUELLUNG"), QStringLiteral("WAAGENNUMMER"), QStringLiteral("Marke"),
                         QStringLiteral("ChargeNr"), QStringLiteral("Werk"), QStringLiteral("Verbrauch")});
    _SQL << u' ' + line({QStringLiteral("Sperre"), QStringLiteral("FreigabeDatum"), QStringLiteral("FreigabeLogin"),
                         QStringLiteral("AblaufStamp"), QStringLiteral("BGasart"), QStringLiteral("BKlasse")});
    _SQL << u' ' + line({QStringLiteral("BType"), QStringLiteral("ProcAufNr"), QStringLiteral("ModusKZ"),
                         QStringLiteral("FuellWert"), QStringLiteral("FEinheit"), QStringLiteral("WerkKZ")});
    _SQL << u' ' + line({QStringLiteral("TankNr"), QStringLiteral("TankZert"), QStringLiteral("VorBereitNr"),
                         QStringLiteral("ProtoNr"), QStringLiteral("LokalCharge")});
    _SQL << u' ' + _FP + QStringLiteral("Datum_TZO,") + _FP + QStringLiteral("FreigabeDatum_TZO");
}

void TDFlaEvent::CreateSelectCO2FUELL(QStringList& SQL)
{
    SQL.clear();
    CreateCO2FuellFieldsOnly(QStringLiteral("select "), SQL, QString());
    SQL << QStringLiteral("from CO2FUELL");
}

TCO2FUELL TDFlaEvent::GetCO2FuellSQL(const TQueryX& _qSQL, int& _px)
{
    const TFields& f = _qSQL.Fields();
    const int p = _px;
    TCO2FUELL r;
    r.Init();
    r.FUELLID = f[p].AsInteger();
    r.EVENTID = f[p + 1].AsInteger();
    r.DATUM = ReadDateTimeEx(f[p + 2]);
    r.FUELLER = f[p + 3].AsString();
    r.GEWICHTVORFUELLUNG = Runde(f[p + 4].AsFloat(), 3);
    r.ISTFUELLGEWICHT = Runde(f[p + 5].AsFloat(), 3);
    r.GEWICHTNACHFUELLUNG = Runde(f[p + 6].AsFloat(), 3);
    r.WAAGENNUMMER = f[p + 7].AsInteger();
    r.Marke = f[p + 8].AsInteger();
    r.ChargeNr = f[p + 9].AsString();
    r.Werk = f[p + 10].AsInteger();
    r.Verbrauch = Runde(f[p + 11].AsFloat(), 3);
    r.Sperre = f[p + 12].AsInteger();
    r.FreigabeDatum = ReadDateTimeEx(f[p + 13]);
    r.FreigabeLogin = f[p + 14].AsString();
    r.AblaufStamp = f[p + 15].AsString();
    r.BGasart = f[p + 16].AsString();
    r.BKlasse = f[p + 17].AsString();
    r.BType = f[p + 18].AsString();
    r.ProcAufNr = f[p + 19].AsString();
    r.ModusKZ = f[p + 20].AsString();
    r.FuellWert = f[p + 21].AsFloat();
    r.FEinheit = f[p + 22].AsString();
    r.WerkKZ = f[p + 23].AsString();
    r.TankNr = f[p + 24].AsString();
    r.TankZert = f[p + 25].AsString();
    r.VorBereitNr = f[p + 26].AsInteger();
    r.ProtoNr = f[p + 27].AsInteger();
    r.LokalCharge = f[p + 28].AsString();
    _px += 31;
    return r;
}

TCO2FUELL TDFlaEvent::SelectCO2FUELL(std::int32_t EVID)
{
    TQueryX& q = *FSQL;
    CreateSelectCO2FUELL(q.SQL());
    q.SQL() << QStringLiteral("where EVENTID = ") + Num(EVID);
    q.Open();
    TCO2FUELL r;
    r.Init();
    if (!q.Eof()) {
        int pos = 0;
        r = GetCO2FuellSQL(q, pos);
    }
    q.Close();
    q.UnPrepare();
    return r;
}

bool TDFlaEvent::UpdateCO2FUELL(const TCO2FUELL& Backup, const TCO2FUELL& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("CO2FUELL"));
    q.AddHistDateTimeEx0(QStringLiteral("DATUM"), EdSatz.DATUM, Backup.DATUM, _TZID, msWithMilliSeconds);
    q.AddHistStr(QStringLiteral("FUELLER"), EdSatz.FUELLER, Backup.FUELLER);
    q.AddHistNum(QStringLiteral("GEWICHTVORFUELLUNG"), EdSatz.GEWICHTVORFUELLUNG, Backup.GEWICHTVORFUELLUNG);
    q.AddHistNum(QStringLiteral("ISTFUELLGEWICHT"), EdSatz.ISTFUELLGEWICHT, Backup.ISTFUELLGEWICHT);
    q.AddHistNum(QStringLiteral("GEWICHTNACHFUELLUNG"), EdSatz.GEWICHTNACHFUELLUNG, Backup.GEWICHTNACHFUELLUNG);
    q.AddHistLong(QStringLiteral("WAAGENNUMMER"), EdSatz.WAAGENNUMMER, Backup.WAAGENNUMMER);
    q.AddHistLong(QStringLiteral("Marke"), EdSatz.Marke, Backup.Marke);
    q.AddHistStr(QStringLiteral("ChargeNr"), EdSatz.ChargeNr, Backup.ChargeNr);
    q.AddHistLong(QStringLiteral("Werk"), EdSatz.Werk, Backup.Werk);
    q.AddHistNum(QStringLiteral("Verbrauch"), EdSatz.Verbrauch, Backup.Verbrauch);
    q.AddHistLong(QStringLiteral("Sperre"), EdSatz.Sperre, Backup.Sperre);
    q.AddHistDateTimeEx0(QStringLiteral("FreigabeDatum"), EdSatz.FreigabeDatum, Backup.FreigabeDatum, _TZID,
                         msWithMilliSeconds);
    q.AddHistStr(QStringLiteral("FreigabeLogin"), EdSatz.FreigabeLogin, Backup.FreigabeLogin);
    q.AddHistStr(QStringLiteral("AblaufStamp"), EdSatz.AblaufStamp, Backup.AblaufStamp);
    q.AddHistStr(QStringLiteral("BGasart"), EdSatz.BGasart, Backup.BGasart);
    q.AddHistStr(QStringLiteral("BKlasse"), EdSatz.BKlasse, Backup.BKlasse);
    q.AddHistStr(QStringLiteral("BType"), EdSatz.BType, Backup.BType);
    q.AddHistStr(QStringLiteral("ProcAufNr"), EdSatz.ProcAufNr, Backup.ProcAufNr);
    q.AddHistStr(QStringLiteral("ModusKZ"), EdSatz.ModusKZ, Backup.ModusKZ);
    q.AddHistNum(QStringLiteral("FuellWert"), EdSatz.FuellWert, Backup.FuellWert);
    q.AddHistStr(QStringLiteral("FEinheit"), EdSatz.FEinheit, Backup.FEinheit);
    q.AddHistStr(QStringLiteral("WerkKZ"), EdSatz.WerkKZ, Backup.WerkKZ);
    q.AddHistStr(QStringLiteral("TankNr"), EdSatz.TankNr, Backup.TankNr);
    q.AddHistStr(QStringLiteral("TankZert"), EdSatz.TankZert, Backup.TankZert);
    q.AddHistLong(QStringLiteral("VorBereitNr"), EdSatz.VorBereitNr, Backup.VorBereitNr);
    q.AddHistLong(QStringLiteral("ProtoNr"), EdSatz.ProtoNr, Backup.ProtoNr);
    q.AddHistStr(QStringLiteral("LokalCharge"), EdSatz.LokalCharge, Backup.LokalCharge);
    const QString key = Num(Backup.FUELLID);
    q.SetWhereClause(QStringLiteral("where FUELLID = ") + key);
    q.SetHistoryWhere(QStringLiteral("FUELLID = ") + key);
    q.SetHistoryKey(key);
    return ExecUpdateWithHistory(q, true);
}

TFUELLUNG TDFlaEvent::ConvertCO2FuellToFuellung(const TCO2FUELL& _CO2) const
{
    TFUELLUNG r;
    r.Init();
    r.EVID = _CO2.EVENTID;
    r.Datum = _CO2.DATUM;
    r.Gasart = _CO2.BGasart;
    r.BehKla = _CO2.BKlasse;
    r.BehTyp = _CO2.BType;
    r.ChargenNr = _CO2.ChargeNr;
    r.AblaufTimeStamp = _CO2.AblaufStamp;
    r.Stelle = _CO2.WAAGENNUMMER;
    r.Werk = _CO2.Werk;
    r.Fuellmenge = _CO2.ISTFUELLGEWICHT;
    r.MEFuellMenge = FEinheiten->MengenKeyAusText(QStringLiteral("kg"));
    r.FuellerNr = QString(_CO2.FUELLER).left(2);
    r.Sperre = _CO2.Sperre;
    r.FreigabeDatum = _CO2.FreigabeDatum;
    r.FreigabeLogin = _CO2.FreigabeLogin;
    r.ProcAufNr = _CO2.ProcAufNr;
    r.ModusKZ = _CO2.ModusKZ;
    r.FuellWert = _CO2.FuellWert;
    r.FEinheit = _CO2.FEinheit;
    r.WerkKZ = _CO2.WerkKZ;
    r.TankNr = _CO2.TankNr;
    r.TankZert = _CO2.TankZert;
    r.VorBereitNr = _CO2.VorBereitNr;
    r.ProtoNr = _CO2.ProtoNr;
    r.LokalCharge = _CO2.LokalCharge;
    r.FreigabeWerk = _CO2.Werk;
    return r;
}

// Filling permission and last fillings --------------------------------------------------------

bool TDFlaEvent::FillingAllowed(std::int32_t _FlaID, double _FillingDurationHours, bool _AbFrageAufBuchdatum,
                                TFlaEvent& _EventSatz, bool _DoDateRestriction)
{
    TQueryX& q = *FSQL;
    const TDateTime nowUTC = NowUTC();
    const QString column = _AbFrageAufBuchdatum ? QStringLiteral("e.BuchDatum") : QStringLiteral("e.Datum");
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from Flaevent e");
    const QString noLock = q.WithNoLock().trimmed();
    if (!noLock.isEmpty())
        q.SQL() << noLock;
    q.SQL() << QStringLiteral("where e.flaid = ") + Num(_FlaID)
            << QStringLiteral("and ") + q.NullTo0(QStringLiteral("e.Virtbu")) + QStringLiteral(" = 0")
            << QStringLiteral("and e.ungueltig is null") << QStringLiteral("and ((e.eventnum is null)")
            << QStringLiteral("or (e.eventnum IN (4,2)))")
            << QStringLiteral("and e.eventart in (") + kFillingKinds + u')';
    if (_FillingDurationHours != 0) {
        // The window bound: the current UTC time minus W hours, compared with the stored value.
        const double window = _DoDateRestriction ? _FillingDurationHours + 24 : 8760.0;
        const TDateTime bound = IncLinearMSecs(nowUTC, -static_cast<std::int64_t>(std::llround(window * 3600000.0)));
        q.SQL() << QStringLiteral("and ") + column + QStringLiteral(" >= ") + q.QDateTimeStr(bound, msWithMilliSeconds);
    }
    q.SQL() << QStringLiteral("order by ") + column + QStringLiteral(" desc, e.EVENTID desc");
    AddLimit1(q);
    _EventSatz = OpenFirstEvent(true);
    const TDateTimeEx& t = _AbFrageAufBuchdatum ? _EventSatz.feBuchDatum : _EventSatz.feDATUM;
    if (t.GetLocal() == 0)
        return true;
    const std::int64_t duration = std::llround(_FillingDurationHours * 3600000.0);
    return DateTimeToLinearMSecs(t.GetUTC(0)) < DateTimeToLinearMSecs(nowUTC) - duration;
}

bool TDFlaEvent::DefaultFillingAllowed(std::int32_t _FlaID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select ") + Top1(q) + QStringLiteral("EventID from Flaevent"),
                          QStringLiteral("where FlaID = ") + Num(_FlaID),
                          QStringLiteral("and Eventart IN (") + kFillingKinds + u')',
                          QStringLiteral("and ((EventNum is null)"), QStringLiteral("or (EventNum = 4))")};
    AddLimit1(q);
    return ReadFirst<std::int32_t>(q, 0, [](const TField& f) { return f.AsInteger(); }) == 0;
}

bool TDFlaEvent::GetLastFillingRecord(std::int32_t _flaid, TFUELLUNG& BSatz, TFlaEvent& EvReco, bool _WithPreFill,
                                      const TIntList& _EvNums, double _MaxHoursSinceEvent, std::int32_t _MaxEvID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL(), QStringLiteral("E"));
    q.SQL() << QStringLiteral("from FlaEvent E");
    const QString noLock = q.WithNoLock().trimmed();
    if (!noLock.isEmpty())
        q.SQL() << noLock;
    q.SQL() << QStringLiteral("where E.FlaID = ") + Num(_flaid)
            << QStringLiteral("and ((E.Eventart IN (") + kFillingKinds + u')';
    if (_EvNums.Count() > 0) {
        QStringList nums;
        for (int i = 0; i < _EvNums.Count(); ++i)
            nums << Num(_EvNums[i]);
        q.SQL() << QStringLiteral("and ") + q.NullTo0(QStringLiteral("E.EventNum")) + QStringLiteral(" IN ( ") +
                       nums.join(u',') + QStringLiteral(" )");
    } else {
        q.SQL() << QStringLiteral("and E.Ungueltig is null");
    }
    q.SQL() << QStringLiteral(")");
    if (_WithPreFill)
        q.SQL() << QStringLiteral("or E.Eventart = ") + SQLText(q, QStringLiteral("P"));
    q.SQL() << QStringLiteral(")");
    if (_MaxHoursSinceEvent > 0) {
        const double window = _MaxHoursSinceEvent + 24;
        const TDateTime bound = IncLinearMSecs(NowUTC(), -static_cast<std::int64_t>(std::llround(window * 3600000.0)));
        q.SQL() << QStringLiteral("and E.Datum >= ") + q.QDateTimeStr(bound, msWithMilliSeconds);
    }
    if (_MaxEvID > 0)
        q.SQL() << QStringLiteral("and E.EventID <= ") + Num(_MaxEvID);
    q.SQL() << QStringLiteral("order by E.Datum desc, E.EventID desc");
    AddLimit1(q);
    EvReco = OpenFirstEvent(true);
    if (EvReco.feEVENTID == 0)
        return false;
    const QString kind = EvReco.feEVENTART;
    if (kind == u"7") {
        BSatz.Init();
        const TCO2FUELL co2 = SelectCO2FUELL(EvReco.feEVENTID);
        if (co2.FUELLID == 0)
            return false;
        BSatz = ConvertCO2FuellToFuellung(co2);
        return true;
    }
    if (kind == u"P") {
        BSatz.Init();
        return true;
    }
    BSatz = SelectFUELLUNG(EvReco.feEVENTID);
    return BSatz.FLAID == _flaid;
}

std::int32_t TDFlaEvent::GetLetzteFuellungIDEvArt(std::int32_t FlaID, QString& _EvArt, bool AuchFehlFuellung,
                                                  bool AuchVollBuendelZusammenbau)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select ") + Top1(q) + QStringLiteral("Eventid, EventArt from FlaEvent"),
                          QStringLiteral("where FlaID = ") + Num(FlaID)};
    if (AuchVollBuendelZusammenbau)
        q.SQL() << QStringLiteral("and (Eventart in (") + kFillingKinds + u')' << QStringLiteral("or (Eventart = ") +
                                                                                  SQLText(q, QStringLiteral("B")) +
                                                                                  QStringLiteral(" and BestVL = 1))");
    else
        q.SQL() << QStringLiteral("and Eventart in (") + kFillingKinds + u')';
    if (AuchFehlFuellung)
        q.SQL() << QStringLiteral("and Ungueltig is null");
    else
        q.SQL() << QStringLiteral("and ((EVENTNUM <> 1)") << QStringLiteral("or (eventnum is null))");
    q.SQL() << QStringLiteral("order by Datum desc, EventID desc");
    AddLimit1(q);
    q.Open();
    std::int32_t result = 0;
    _EvArt.clear();
    if (!q.Eof()) {
        result = q.Fields()[0].AsInteger();
        _EvArt = q.Fields()[1].AsString();
    }
    q.Close();
    q.UnPrepare();
    return result;
}

std::int32_t TDFlaEvent::GetEventIDLetzteFuellung(std::int32_t FlaID)
{
    QString kind;
    return GetLetzteFuellungIDEvArt(FlaID, kind, false, false);
}

QString TDFlaEvent::GetLetzteChargenNummer(std::int32_t FlaID)
{
    QString kind;
    const std::int32_t evid = GetLetzteFuellungIDEvArt(FlaID, kind, false, false);
    if (evid == 0)
        return QString();
    TQueryX& q = *FSQL;
    if (kind == u"7")
        q.SQL() = QStringList{QStringLiteral("select ChargeNr from CO2FUELL where EVENTID = ") + Num(evid)};
    else if (kind == u"F")
        q.SQL() = QStringList{QStringLiteral("select ChargenNr from FUELLUNG where EVID = ") + Num(evid)};
    else
        return QString();
    return ReadFirst<QString>(q, QString(), [](const TField& f) { return f.AsString(); }).left(14);
}

double TDFlaEvent::LadeFuellGewicht(std::int32_t feEVENTID, const QString& feEVENTART)
{
    TQueryX& q = *FSQL;
    if (feEVENTART == u"7")
        q.SQL() = QStringList{QStringLiteral("select ISTFUELLGEWICHT from CO2FUELL where EVENTID = ") + Num(feEVENTID)};
    else if (feEVENTART == u"F")
        q.SQL() = QStringList{QStringLiteral("select FuellMenge from Fuellung where EVID = ") + Num(feEVENTID)};
    else
        return 0;
    return ReadFirst<double>(q, 0.0, [](const TField& f) { return f.AsFloat(); });
}

TFUELLUNG TDFlaEvent::SelectLastFuellung(std::int32_t _FlaID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFuellungFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL());
    q.SQL() << QStringLiteral("from FUELLUNG F") << QStringLiteral("where FlaID = ") + Num(_FlaID)
            << QStringLiteral("order by Datum desc, EVID desc");
    AddLimit1(q);
    return ReadFirstFuellung(q);
}

// Batch labels and filling lookups -------------------------------------------------------------

void TDFlaEvent::LoadBatchLabelCount(const QString& _BatchNo, std::int32_t _Plant, const QString& _GasCode,
                                     const QString& _AblaufTimeStamp, TBatchLabelMaterialCountList& _Liste)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{
        QStringLiteral("with chargen as (\tselect * from fuellung"),
        QStringLiteral("  where ChargenNr = ") + SQLText(q, _BatchNo),
        QStringLiteral("  and AblaufTimeStamp = ") + SQLText(q, _AblaufTimeStamp),
        QStringLiteral("  and Werk = ") + Num(_Plant),
        QStringLiteral("  and Gasart = ") + SQLText(q, _GasCode) + u')',
        QStringLiteral("select Gasart, BehKla, BehTyp, Count(*), ExpirationDate, max(datum), max(ProductionDate), "
                       "max(datum_tzo), max(ProductionDate_tzo)"),
        QStringLiteral("from chargen where evid in"),
        QStringLiteral("(select max(evid) from fuellung where flaid in (select flaid from chargen)"),
        QStringLiteral("  and ModusKZ in ('E','F','S') group by flaid)"),
        QStringLiteral("group by Gasart, BehKla, BehTyp, ExpirationDate"),
        QStringLiteral("order by Gasart, BehKla, BehTyp, ExpirationDate")};
    _Liste.clear();
    q.Open();
    while (!q.Eof()) {
        const TFields& f = q.Fields();
        TBatchLabelMaterialCount r;
        r.Gasart = f[0].AsString();
        r.BehKla = f[1].AsString();
        r.BehTyp = f[2].AsString();
        r.Count = f[3].AsInteger();
        if (!f[4].IsNull())
            r.ExpDate.SetLocal(f[4].AsDateTime());
        if (!f[5].IsNull()) {
            r.FillDate.SetLocal(f[5].AsDateTime());
            if (!f[7].IsNull())
                r.FillDate.SetTZO(static_cast<std::int16_t>(f[7].AsInteger()));
        }
        if (!f[6].IsNull()) {
            r.ProdDate.SetLocal(f[6].AsDateTime());
            if (!f[8].IsNull())
                r.ProdDate.SetTZO(static_cast<std::int16_t>(f[8].AsInteger()));
        }
        _Liste.append(r);
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

void TDFlaEvent::LoadBatchLabelCountFromPreFill(std::int32_t _FwsID, TBatchLabelMaterialCountList& _Liste)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select fws_Gasart, BehKla,BehTyp, count(*), fwsb_ExpirationDate, max(fws_ScanDatum)"),
                          QStringLiteral("from FuellWarteSchlange join FuellWarteSchlangeBeh on fws_id = fwsb_KopfID"),
                          QStringLiteral("join Behaelter on Flaid = fwsb_FlaID"),
                          QStringLiteral("where fws_ID = ") + Num(_FwsID),
                          QStringLiteral("group by fws_Gasart, BehKla, BehTyp, fwsb_ExpirationDate"),
                          QStringLiteral("order by fws_Gasart, BehKla, BehTyp, fwsb_ExpirationDate")};
    _Liste.clear();
    q.Open();
    while (!q.Eof()) {
        const TFields& f = q.Fields();
        TBatchLabelMaterialCount r;
        r.Gasart = f[0].AsString();
        r.BehKla = f[1].AsString();
        r.BehTyp = f[2].AsString();
        r.Count = f[3].AsInteger();
        if (!f[4].IsNull())
            r.ExpDate.SetLocal(f[4].AsDateTime());
        if (!f[5].IsNull())
            r.FillDate.SetLocal(f[5].AsDateTime());
        r.ProdDate = r.FillDate;
        _Liste.append(r);
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

void TDFlaEvent::SucheFuellungenZuProcOrderNo(const QString& _ProcOrderNo, TArrayFuellung& _list)
{
    _list.Items.clear();
    const QString number = _ProcOrderNo.left(12);
    if (number.isEmpty())
        return;
    TQueryX& q = *FSQL;
    CreateSelectFuellung(q.SQL());
    q.SQL() << QStringLiteral("where ProcAufNr = ") + SQLText(q, number);
    q.Open();
    while (!q.Eof()) {
        _list.Items.push_back(GetFuellungSQL(q));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

QString TDFlaEvent::SelectTempTagReplacedBy(const QString& XBID)
{
    TQueryX& q = *FSQL;
    const QString tag = SQLText(q, XBID.left(18));
    q.SQL() = QStringList{
        QStringLiteral("select prz_NeuWert from PalEvent, PalReviKopf, PalReviZeile where pe_eventart = 'C'"),
        QStringLiteral("and pe_id = prk_EventID and prz_kopfid = prk_id"), QStringLiteral("and prz_feldnr = 28"),
        QStringLiteral("and prz_AltWert = ") + tag, QStringLiteral("union select NEUBID from BCZuordnung"),
        QStringLiteral("where AltBID = ") + tag, QStringLiteral("and NeuBID <> AltBID")};
    return ReadFirst<QString>(q, QString(), [](const TField& f) { return f.AsString(); }).left(18);
}

// Retest detail tables ----------------------------------------------------------------------------

void TDFlaEvent::DeleteWithHistory(const QString& Table, const QString& Where, const QString& Key)
{
    TQueryX& q = *FSQL;
    q.StartTransaction();
    try {
        q.SetStoreHistory(true);
        q.SetTableName(Table);
        q.SetHistoryKey(Key);
        q.DeleteToHistory(Table, Where);
        q.SQL() = QStringList{QStringLiteral("delete from ") + Table, Where};
        q.ExecSQL();
        q.SetStoreHistory(false);
        q.CommitTransaction();
    } catch (...) {
        q.SetStoreHistory(false);
        q.Rollback();
        throw;
    }
}

void TDFlaEvent::CreateSelectUltrasonicRetest(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select ur_ID,ur_StartTime,ur_EndTime,ur_Employee,ur_Location,"),
                      QStringLiteral("       ur_Place,ur_StartTime_TZO,ur_EndTime_TZO"), QStringLiteral("from UltrasonicRetest")};
}

TUltrasonicRetest TDFlaEvent::GetUltrasonicRetestSQL(const TQueryX& q)
{
    const TFields& f = q.Fields();
    TUltrasonicRetest r;
    r.Init();
    r.ur_ID = f[0].AsInteger();
    r.ur_StartTime = ReadDateTimeEx(f[1]);
    r.ur_EndTime = ReadDateTimeEx(f[2]);
    r.ur_Employee = f[3].AsString();
    r.ur_Location = f[4].AsInteger();
    r.ur_Place = f[5].AsInteger();
    return r;
}

TUltrasonicRetest TDFlaEvent::SelectUltrasonicRetest(std::int32_t ID)
{
    CreateSelectUltrasonicRetest(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where ur_ID = ") + Num(ID);
    return SelectOne(*FSQL, &GetUltrasonicRetestSQL);
}

std::int32_t TDFlaEvent::InsertUltrasonicRetest(TQueryX& q, const TUltrasonicRetest& Satz, std::int32_t _TZID)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("UltrasonicRetest"));
    q.AddDateTimeEx(QStringLiteral("ur_StartTime"), Satz.ur_StartTime, _TZID, msWithMilliSeconds);
    q.AddDateTimeEx(QStringLiteral("ur_EndTime"), Satz.ur_EndTime, _TZID, msWithMilliSeconds);
    q.AddStr(QStringLiteral("ur_Employee"), Satz.ur_Employee);
    q.AddLong(QStringLiteral("ur_Location"), Satz.ur_Location);
    q.AddLong(QStringLiteral("ur_Place"), Satz.ur_Place);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("ur_ID"));
}

bool TDFlaEvent::UpdateUltrasonicRetest(const TUltrasonicRetest& Backup, const TUltrasonicRetest& EdSatz,
                                        std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("UltrasonicRetest"));
    q.AddHistDateTimeEx0(QStringLiteral("ur_StartTime"), EdSatz.ur_StartTime, Backup.ur_StartTime, _TZID, msWithMilliSeconds);
    q.AddHistDateTimeEx0(QStringLiteral("ur_EndTime"), EdSatz.ur_EndTime, Backup.ur_EndTime, _TZID, msWithMilliSeconds);
    q.AddHistStr0(QStringLiteral("ur_Employee"), EdSatz.ur_Employee, Backup.ur_Employee);
    q.AddHistLong0(QStringLiteral("ur_Location"), EdSatz.ur_Location, Backup.ur_Location);
    q.AddHistLong0(QStringLiteral("ur_Place"), EdSatz.ur_Place, Backup.ur_Place);
    return ExecHistUpdate(q, QStringLiteral("ur_ID"), Backup.ur_ID, EdSatz.ur_ID);
}

void TDFlaEvent::DeleteUltrasonicRetest(std::int32_t ID)
{
    DeleteWithHistory(QStringLiteral("UltrasonicRetest"), QStringLiteral("where ur_ID = ") + Num(ID), Num(ID));
}

void TDFlaEvent::CreateSelectVisualRetest(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select vr_ID,vr_Date,vr_Employee,vr_Location,vr_Date_TZO"),
                      QStringLiteral("from VisualRetest")};
}

TVisualRetest TDFlaEvent::GetVisualRetestSQL(const TQueryX& q)
{
    const TFields& f = q.Fields();
    TVisualRetest r;
    r.Init();
    r.vr_ID = f[0].AsInteger();
    r.vr_Date = ReadDateTimeEx(f[1]);
    r.vr_Employee = f[2].AsString();
    r.vr_Location = f[3].AsInteger();
    return r;
}

TVisualRetest TDFlaEvent::SelectVisualRetest(std::int32_t ID)
{
    CreateSelectVisualRetest(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where vr_ID = ") + Num(ID);
    return SelectOne(*FSQL, &GetVisualRetestSQL);
}

std::int32_t TDFlaEvent::InsertVisualRetest(TQueryX& q, const TVisualRetest& Satz, std::int32_t _TZID)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("VisualRetest"));
    q.AddDateTimeEx(QStringLiteral("vr_Date"), WithoutMilliSeconds(Satz.vr_Date), _TZID, msNoMilliSeconds);
    q.AddStr(QStringLiteral("vr_Employee"), Satz.vr_Employee);
    q.AddLong(QStringLiteral("vr_Location"), Satz.vr_Location);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("vr_ID"));
}

bool TDFlaEvent::UpdateVisualRetest(const TVisualRetest& Backup, const TVisualRetest& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("VisualRetest"));
    q.AddHistDateTimeEx0(QStringLiteral("vr_Date"), WithoutMilliSeconds(EdSatz.vr_Date), WithoutMilliSeconds(Backup.vr_Date),
                         _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("vr_Employee"), EdSatz.vr_Employee, Backup.vr_Employee);
    q.AddHistLong0(QStringLiteral("vr_Location"), EdSatz.vr_Location, Backup.vr_Location);
    return ExecHistUpdate(q, QStringLiteral("vr_ID"), Backup.vr_ID, EdSatz.vr_ID);
}

void TDFlaEvent::DeleteVisualRetest(std::int32_t ID)
{
    DeleteWithHistory(QStringLiteral("VisualRetest"), QStringLiteral("where vr_ID = ") + Num(ID), Num(ID));
}

void TDFlaEvent::CreateSelectGenericRetest(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select gr_id,gr_Date,gr_Employee,gr_Location,gr_Date_TZO"),
                      QStringLiteral("from GenericRetest")};
}

TGenericRetest TDFlaEvent::GetGenericRetestSQL(const TQueryX& q)
{
    const TFields& f = q.Fields();
    TGenericRetest r;
    r.Init();
    r.gr_id = f[0].AsInteger();
    r.gr_Date = ReadDateTimeEx(f[1]);
    r.gr_Employee = f[2].AsString();
    r.gr_Location = f[3].AsInteger();
    return r;
}

TGenericRetest TDFlaEvent::SelectGenericRetest(std::int32_t ID)
{
    CreateSelectGenericRetest(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where gr_id = ") + Num(ID);
    return SelectOne(*FSQL, &GetGenericRetestSQL);
}

std::int32_t TDFlaEvent::InsertGenericRetest(TQueryX& q, const TGenericRetest& Satz, std::int32_t _TZID)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("GenericRetest"));
    q.AddDateTimeEx(QStringLiteral("gr_Date"), WithoutMilliSeconds(Satz.gr_Date), _TZID, msNoMilliSeconds);
    q.AddStr(QStringLiteral("gr_Employee"), Satz.gr_Employee);
    q.AddLong(QStringLiteral("gr_Location"), Satz.gr_Location);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("gr_id"));
}

bool TDFlaEvent::UpdateGenericRetest(const TGenericRetest& Backup, const TGenericRetest& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("GenericRetest"));
    q.AddHistDateTimeEx0(QStringLiteral("gr_Date"), WithoutMilliSeconds(EdSatz.gr_Date), WithoutMilliSeconds(Backup.gr_Date),
                         _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("gr_Employee"), EdSatz.gr_Employee, Backup.gr_Employee);
    q.AddHistLong0(QStringLiteral("gr_Location"), EdSatz.gr_Location, Backup.gr_Location);
    return ExecHistUpdate(q, QStringLiteral("gr_id"), Backup.gr_id, EdSatz.gr_id);
}

void TDFlaEvent::DeleteGenericRetest(std::int32_t ID)
{
    DeleteWithHistory(QStringLiteral("GenericRetest"), QStringLiteral("where gr_id = ") + Num(ID), Num(ID));
}

void TDFlaEvent::CreatePruefungFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" P.EVENTID,P.PRUEFID,P.LZTPRUEFDATUM,P.NewPruefDatum,P.AltTeilBst,P.NewTeilBst,")
        << QStringLiteral("          P.Pruefbuchtext,P.PruefLos,P.ProtoNr_1,P.ProtoNr_2,P.RetestMethod");
}

void TDFlaEvent::CreateSelectPruefung(QStringList& SQL)
{
    SQL.clear();
    CreatePruefungFieldsOnly(QStringLiteral("select"), SQL);
    SQL << QStringLiteral("from Pruefung P");
}

TPRUEFUNG TDFlaEvent::GetPruefungSQL(const TQueryX& q, int& Pos)
{
    const TFields& f = q.Fields();
    const int p = Pos;
    TPRUEFUNG r;
    r.Init();
    r.EVENTID = f[p].AsInteger();
    r.PRUEFID = f[p + 1].AsInteger();
    r.LZTPRUEFDATUM = f[p + 2].AsString();
    r.NewPruefDatum = f[p + 3].AsString();
    r.AltTeilBst = f[p + 4].AsInteger();
    r.NewTeilBst = f[p + 5].AsInteger();
    r.Pruefbuchtext = f[p + 6].AsString();
    r.PruefLos = f[p + 7].AsString();
    r.ProtoNr_1 = f[p + 8].AsString();
    r.ProtoNr_2 = f[p + 9].AsString();
    r.RetestMethod = f[p + 10].AsString();
    Pos += 11;
    return r;
}

TPRUEFUNG TDFlaEvent::SelectPRUEFUNG(std::int32_t EVENTID)
{
    TQueryX& q = *FSQL;
    CreateSelectPruefung(q.SQL());
    q.SQL() << QStringLiteral("where EVENTID = ") + Num(EVENTID);
    return SelectOne<TPRUEFUNG>(q, [](const TQueryX& x) {
        int pos = 0;
        return GetPruefungSQL(x, pos);
    });
}

namespace {

const QStringList kPruefAblaufLines{QStringLiteral("A.ISTDRUCK,A.HALTEDAUER,A.PRUEFBEGINN,A.PRUEFENDE,"),
                                    QStringLiteral("A.GRAFIKDATEI,A.PRUEFER,A.ERGEBNIS,A.CHARGENNR,A.STELLE,"),
                                    QStringLiteral("P.LZTPRUEFDATUM, P.NewPruefDatum, P.AltTeilBst, P.NewTeilBst, P.Pruefbuchtext,")};

// The 21 columns from Pos; WithTwins: the three "_TZO" columns follow them.
TPruefAblaufSatz ReadPruefAblauf(const TQueryX& q, int Pos, bool WithTwins)
{
    const TFields& f = q.Fields();
    const int p = Pos;
    const auto date = [&](int i) { return WithTwins ? ReadDateTimeEx(f[i]) : ReadDateTimeExPlain(f[i]); };
    TPruefAblaufSatz r;
    r.Init();
    r.pr_PRUEFID = f[p].AsInteger();
    r.pr_DATUM = date(p + 1);
    r.pr_NDrAnstieg = f[p + 2].AsFloat();
    r.pr_PruefDruck = f[p + 3].AsFloat();
    r.pr_IstDruck = f[p + 4].AsFloat();
    r.pr_HalteDauer = f[p + 5].AsFloat();
    r.pr_PruefBeginn = date(p + 6);
    r.pr_PruefEnde = date(p + 7);
    r.pr_GrafikDatei = f[p + 8].AsString();
    r.pr_Pruefer = f[p + 9].AsInteger();
    r.pr_Ergebnis = f[p + 10].AsString();
    r.pr_ChargeNr = f[p + 11].AsInteger();
    r.pr_Stelle = f[p + 12].AsInteger();
    r.I_LztDatum = f[p + 13].AsString();
    r.I_NewPruefDatum = f[p + 14].AsString();
    r.I_AltTeilBst = f[p + 15].AsInteger();
    r.I_NewTeilBst = f[p + 16].AsInteger();
    r.I_Pruefbuchtext = f[p + 17].AsString();
    r.I_PruefLos = f[p + 18].AsString();
    r.I_ProtoNr_1 = f[p + 19].AsString();
    r.I_ProtoNr_2 = f[p + 20].AsString();
    return r;
}

}  // namespace

TPruefAblaufSatz TDFlaEvent::SelectPruefAblaufSatz(std::int32_t EVENTID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select A.PRUEFID,A.DATUM,A.NENNDRUCKANSTIEG,A.PRUEFDRUCK,")};
    q.SQL() << kPruefAblaufLines << QStringLiteral("P.PruefLos, P.ProtoNr_1, P.ProtoNr_2")
            << QStringLiteral("from FlaEvent E, Pruefung P, PrAblauf A") << QStringLiteral("where E.EventID = ") + Num(EVENTID)
            << QStringLiteral("and P.EventID = E.EventID") << QStringLiteral("and A.PruefID = P.PruefID");
    return SelectOne<TPruefAblaufSatz>(q, [](const TQueryX& x) { return ReadPruefAblauf(x, 0, false); });
}

void TDFlaEvent::CreateSelectPruefAblaufSatz(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral("  A.PRUEFID,A.DATUM,A.NENNDRUCKANSTIEG,A.PRUEFDRUCK,") << kPruefAblaufLines
        << QStringLiteral("P.PruefLos, P.ProtoNr_1, P.ProtoNr_2,") << QStringLiteral("A.DATUM_TZO,A.PRUEFBEGINN_TZO,A.PRUEFENDE_TZO");
}

TPruefAblaufSatz TDFlaEvent::GetPruefAblaufSatzSQL(const TQueryX& q, int& Pos)
{
    const TPruefAblaufSatz r = ReadPruefAblauf(q, Pos, true);
    Pos += 24;
    return r;
}

void TDFlaEvent::CreateSelectUMSTANZ(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select U.BUCHID,U.EVENTID,U.FLAID,U.Datum,U.FUELLER,U.AltCCODE,"),
                      QStringLiteral("  U.AltArt,U.AltGroesse,U.AltNummer,U.NeuCCODE,U.NeuArt,U.NeuGroesse,"),
                      QStringLiteral("  U.NeuNummer,U.AltNum,U.NeuNum"), QStringLiteral("from UMSTANZ U")};
}

TUmstanzSatz TDFlaEvent::GetUMSTANZSQL(const TQueryX& q)
{
    const TFields& f = q.Fields();
    TUmstanzSatz r;
    r.Init();
    r.us_BUCHID = f[0].AsInteger();
    r.us_EVENTID = f[1].AsInteger();
    r.us_FLAID = f[2].AsInteger();
    r.us_Datum = ReadDateTimeExPlain(f[3]);
    r.us_FUELLER = f[4].AsString();
    r.us_VorNummer.CCode = f[5].AsString();
    r.us_VorNummer.Art = f[6].AsString();
    r.us_VorNummer.Groesse = f[7].AsFloat();
    r.us_VorNummer.Nummer = f[13].AsString();
    r.us_NeuNummer.CCode = f[9].AsString();
    r.us_NeuNummer.Art = f[10].AsString();
    r.us_NeuNummer.Groesse = f[11].AsFloat();
    r.us_NeuNummer.Nummer = f[14].AsString();
    return r;
}

TUmstanzSatz TDFlaEvent::SelectUMSTANZ(std::int32_t BUCHID)
{
    CreateSelectUMSTANZ(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where BUCHID = ") + Num(BUCHID);
    return SelectOne(*FSQL, &GetUMSTANZSQL);
}

// FUELLUNGABLAUF and FUELLUNG202 -------------------------------------------------------------------

void TDFlaEvent::CreateSelectFuellungAblauf(QStringList& _SQL)
{
    _SQL = QStringList{QStringLiteral("select Werk,Stelle,AblaufTimeStamp,Qualitaet,Fuellfolge,VakuumDruck,"),
                       QStringLiteral("       SollGewicht,Istgewicht,SollDruck,IstDruck,TempAnfang,TempEnde,"),
                       QStringLiteral("       StartZeit,Istverbrauch,Mindermenge,Toleranz,KontFileID,"),
                       QStringLiteral("       StartZeit_TZO"), QStringLiteral("from FUELLUNGABLAUF")};
}

TFUELLUNGABLAUF TDFlaEvent::GetFuellungAblaufSQL(const TQueryX& _xSQL)
{
    const TFields& f = _xSQL.Fields();
    TFUELLUNGABLAUF r;
    r.Init();
    r.Werk = f[0].AsInteger();
    r.Stelle = f[1].AsInteger();
    r.AblaufTimeStamp = f[2].AsString();
    r.Qualitaet = f[3].AsString();
    r.Fuellfolge = f[4].AsInteger();
    r.VakuumDruck = f[5].AsFloat();
    r.SollGewicht = f[6].AsFloat();
    r.Istgewicht = f[7].AsFloat();
    r.SollDruck = f[8].AsFloat();
    r.IstDruck = f[9].AsFloat();
    r.TempAnfang = f[10].AsFloat();
    r.TempEnde = f[11].AsFloat();
    r.StartZeit = ReadDateTimeEx(f[12]);
    r.Istverbrauch = f[13].AsFloat();
    r.Mindermenge = f[14].AsFloat();
    r.Toleranz = f[15].AsFloat();
    r.KontFileID = f[16].AsInteger();
    return r;
}

TFUELLUNGABLAUF TDFlaEvent::SelectFUELLUNGABLAUF(const QString& ALTS, std::int32_t Werk, std::int32_t Stelle,
                                                 std::int32_t Folge)
{
    TQueryX& q = *FSQL;
    CreateSelectFuellungAblauf(q.SQL());
    q.SQL() << QStringLiteral("where AblaufTimeStamp = ") + SQLText(q, ALTS) + QStringLiteral(" and Werk = ") + Num(Werk) +
                   QStringLiteral(" and Stelle = ") + Num(Stelle) + QStringLiteral(" and FuellFolge = ") + Num(Folge);
    return SelectOne(q, &GetFuellungAblaufSQL);
}

TArrayFuellungAblauf TDFlaEvent::SelectAblaufFromFuellung(const QString& _ALTS, std::int32_t _Werk, std::int32_t _Stelle)
{
    TQueryX& q = *FSQL;
    CreateSelectFuellungAblauf(q.SQL());
    q.SQL() << QStringLiteral("where AblaufTimeStamp = ") + SQLText(q, _ALTS) + QStringLiteral(" and Werk = ") +
                   Num(_Werk) + QStringLiteral(" and Stelle = ") + Num(_Stelle)
            << QStringLiteral("order by FuellFolge");
    TArrayFuellungAblauf result;
    q.Open();
    while (!q.Eof()) {
        result.Items.push_back(GetFuellungAblaufSQL(q));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    return result;
}

void TDFlaEvent::InsertFUELLUNGABLAUF(TQueryX& _SQL, const TFUELLUNGABLAUF& Satz, std::int32_t _TZID)
{
    TQueryX& q = _SQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FUELLUNGABLAUF"));
    q.AddLong(QStringLiteral("Werk"), Satz.Werk);
    q.AddLong(QStringLiteral("Stelle"), Satz.Stelle);
    q.AddStr(QStringLiteral("AblaufTimeStamp"), Satz.AblaufTimeStamp);
    q.AddStr(QStringLiteral("Qualitaet"), Satz.Qualitaet);
    q.AddLong(QStringLiteral("Fuellfolge"), Satz.Fuellfolge);
    q.AddNum(QStringLiteral("VakuumDruck"), Satz.VakuumDruck);
    q.AddNum(QStringLiteral("SollGewicht"), Satz.SollGewicht);
    q.AddNum(QStringLiteral("Istgewicht"), Satz.Istgewicht);
    q.AddNum(QStringLiteral("SollDruck"), Satz.SollDruck);
    q.AddNum(QStringLiteral("IstDruck"), Satz.IstDruck);
    q.AddNum(QStringLiteral("TempAnfang"), Satz.TempAnfang);
    q.AddNum(QStringLiteral("TempEnde"), Satz.TempEnde);
    q.AddDateTimeEx(QStringLiteral("StartZeit"), Satz.StartZeit, _TZID, msWithMilliSeconds);
    q.AddNum(QStringLiteral("Istverbrauch"), Satz.Istverbrauch);
    q.AddNum(QStringLiteral("Mindermenge"), Satz.Mindermenge);
    q.AddNum(QStringLiteral("Toleranz"), Satz.Toleranz);
    q.AddLong(QStringLiteral("KontFileID"), Satz.KontFileID);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateFUELLUNGABLAUF(const TFUELLUNGABLAUF& Backup, const TFUELLUNGABLAUF& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FUELLUNGABLAUF"));
    q.AddHistLong0(QStringLiteral("Werk"), EdSatz.Werk, Backup.Werk);
    q.AddHistLong0(QStringLiteral("Stelle"), EdSatz.Stelle, Backup.Stelle);
    q.AddHistStr0(QStringLiteral("AblaufTimeStamp"), EdSatz.AblaufTimeStamp, Backup.AblaufTimeStamp);
    q.AddHistStr0(QStringLiteral("Qualitaet"), EdSatz.Qualitaet, Backup.Qualitaet);
    q.AddHistLong0(QStringLiteral("Fuellfolge"), EdSatz.Fuellfolge, Backup.Fuellfolge);
    q.AddHistNum0(QStringLiteral("VakuumDruck"), EdSatz.VakuumDruck, Backup.VakuumDruck);
    q.AddHistNum0(QStringLiteral("SollGewicht"), EdSatz.SollGewicht, Backup.SollGewicht);
    q.AddHistNum0(QStringLiteral("Istgewicht"), EdSatz.Istgewicht, Backup.Istgewicht);
    q.AddHistNum0(QStringLiteral("SollDruck"), EdSatz.SollDruck, Backup.SollDruck);
    q.AddHistNum0(QStringLiteral("IstDruck"), EdSatz.IstDruck, Backup.IstDruck);
    q.AddHistNum0(QStringLiteral("TempAnfang"), EdSatz.TempAnfang, Backup.TempAnfang);
    q.AddHistNum0(QStringLiteral("TempEnde"), EdSatz.TempEnde, Backup.TempEnde);
    q.AddHistDateTimeEx0(QStringLiteral("StartZeit"), WithoutMilliSeconds(EdSatz.StartZeit),
                         WithoutMilliSeconds(Backup.StartZeit), _TZID, msNoMilliSeconds);
    q.AddHistNum0(QStringLiteral("Istverbrauch"), EdSatz.Istverbrauch, Backup.Istverbrauch);
    q.AddHistNum0(QStringLiteral("Mindermenge"), EdSatz.Mindermenge, Backup.Mindermenge);
    q.AddHistNum0(QStringLiteral("Toleranz"), EdSatz.Toleranz, Backup.Toleranz);
    q.AddHistLong0(QStringLiteral("KontFileID"), EdSatz.KontFileID, Backup.KontFileID);
    q.SetWhereClause(QStringLiteral("where AblaufTimeStamp = ") + SQLText(q, Backup.AblaufTimeStamp) +
                     QStringLiteral(" and Werk = ") + Num(Backup.Werk) + QStringLiteral(" and Stelle = ") +
                     Num(Backup.Stelle) + QStringLiteral(" and Fuellfolge = ") + Num(Backup.Fuellfolge));
    return ExecUpdateWithHistory(q, false);
}

void TDFlaEvent::CreateSelectFuellung2O2(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select ID,AblaufTimStamp,Stueckzahl,Gasart,BehGroesse,BehKlasse,"),
                      QStringLiteral(" BehType,FuellDatum,ChargenNummer,Teilbestand,Fueller,Fuellmenge,"),
                      QStringLiteral(" MEFuellmenge,Stelle,Werk,BuchDatum,"), QStringLiteral(" BuchDatum_TZO"),
                      QStringLiteral("from FUELLUNG202")};
}

TFUELLUNG202 TDFlaEvent::GetFuellung202SQL(const TQueryX& _qSQL)
{
    const TFields& f = _qSQL.Fields();
    TFUELLUNG202 r;
    r.Init();
    r.ID = f[0].AsInteger();
    r.AblaufTimStamp = f[1].AsString();
    r.Stueckzahl = f[2].AsInteger();
    r.Gasart = f[3].AsString();
    r.BehGroesse = f[4].AsFloat();
    r.BehKlasse = f[5].AsString();
    r.BehType = f[6].AsString();
    r.FuellDatum = f[7].IsNull() ? 0.0 : f[7].AsDateTime();
    r.ChargenNummer = f[8].AsString();
    r.Teilbestand = f[9].AsString();
    r.Fueller = f[10].AsString();
    r.Fuellmenge = f[11].AsFloat();
    r.MEFuellmenge = f[12].AsString();
    r.Stelle = f[13].AsInteger();
    r.Werk = f[14].AsInteger();
    r.BuchDatum = ReadDateTimeEx(f[15]);
    return r;
}

TFUELLUNG202 TDFlaEvent::SelectFUELLUNG202(std::int32_t SKey)
{
    CreateSelectFuellung2O2(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where ID = ") + Num(SKey);
    return SelectOne(*FSQL, &GetFuellung202SQL);
}

std::int32_t TDFlaEvent::InsertFUELLUNG202(const TFUELLUNG202& Satz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FUELLUNG202"));
    q.AddLong(QStringLiteral("ID"), Satz.ID);
    q.AddStr(QStringLiteral("AblaufTimStamp"), Satz.AblaufTimStamp);
    q.AddLong(QStringLiteral("Stueckzahl"), Satz.Stueckzahl);
    q.AddStr(QStringLiteral("Gasart"), Satz.Gasart);
    q.AddNum(QStringLiteral("BehGroesse"), Satz.BehGroesse);
    q.AddStr(QStringLiteral("BehKlasse"), Satz.BehKlasse);
    q.AddStr(QStringLiteral("BehType"), Satz.BehType);
    q.AddDate(QStringLiteral("FuellDatum"), Satz.FuellDatum);
    q.AddStr(QStringLiteral("ChargenNummer"), Satz.ChargenNummer);
    q.AddStr(QStringLiteral("Teilbestand"), Satz.Teilbestand);
    q.AddStr(QStringLiteral("Fueller"), Satz.Fueller);
    q.AddNum(QStringLiteral("Fuellmenge"), Satz.Fuellmenge);
    q.AddStr(QStringLiteral("MEFuellmenge"), Satz.MEFuellmenge);
    q.AddLong(QStringLiteral("Stelle"), Satz.Stelle);
    q.AddLong(QStringLiteral("Werk"), Satz.Werk);
    q.AddDateTimeEx(QStringLiteral("BuchDatum"), Satz.BuchDatum, _TZID, msWithMilliSeconds);
    return q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
}

bool TDFlaEvent::UpdateFUELLUNG202(const TFUELLUNG202& Backup, const TFUELLUNG202& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FUELLUNG202"));
    q.AddHistStr0(QStringLiteral("AblaufTimStamp"), EdSatz.AblaufTimStamp, Backup.AblaufTimStamp);
    q.AddHistLong0(QStringLiteral("Stueckzahl"), EdSatz.Stueckzahl, Backup.Stueckzahl);
    q.AddHistStr0(QStringLiteral("Gasart"), EdSatz.Gasart, Backup.Gasart);
    q.AddHistNum0(QStringLiteral("BehGroesse"), EdSatz.BehGroesse, Backup.BehGroesse);
    q.AddHistStr0(QStringLiteral("BehKlasse"), EdSatz.BehKlasse, Backup.BehKlasse);
    q.AddHistStr0(QStringLiteral("BehType"), EdSatz.BehType, Backup.BehType);
    q.AddHistDate0(QStringLiteral("FuellDatum"), EdSatz.FuellDatum, Backup.FuellDatum);
    q.AddHistStr0(QStringLiteral("ChargenNummer"), EdSatz.ChargenNummer, Backup.ChargenNummer);
    q.AddHistStr0(QStringLiteral("Teilbestand"), EdSatz.Teilbestand, Backup.Teilbestand);
    q.AddHistStr0(QStringLiteral("Fueller"), EdSatz.Fueller, Backup.Fueller);
    q.AddHistNum0(QStringLiteral("Fuellmenge"), EdSatz.Fuellmenge, Backup.Fuellmenge);
    q.AddHistStr0(QStringLiteral("MEFuellmenge"), EdSatz.MEFuellmenge, Backup.MEFuellmenge);
    q.AddHistLong0(QStringLiteral("Stelle"), EdSatz.Stelle, Backup.Stelle);
    q.AddHistLong0(QStringLiteral("Werk"), EdSatz.Werk, Backup.Werk);
    q.AddHistDateTimeEx0(QStringLiteral("BuchDatum"), EdSatz.BuchDatum, Backup.BuchDatum, _TZID, msWithMilliSeconds);
    q.SetWhereClause(QStringLiteral("where ID = ") + Num(Backup.ID));
    return ExecUpdateWithHistory(q, false);
}

void TDFlaEvent::DeleteFUELLUNG202(std::int32_t ID)
{
    DeleteWithHistory(QStringLiteral("FUELLUNG202"), QStringLiteral("where ID = ") + Num(ID), Num(ID));
}

TFUELLUNG202 TDFlaEvent::SeekFUELLUNG202(const QString& ABTS, const QString& XBehTyp, std::int32_t Stelle)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select ID from FUELLUNG202"),
                          QStringLiteral("where AblaufTimStamp = ") + SQLText(q, ABTS),
                          QStringLiteral("and BehType = ") + SQLText(q, XBehTyp), QStringLiteral("and Stelle = ") + Num(Stelle)};
    const std::int32_t id = ReadFirst<std::int32_t>(q, 0, [](const TField& f) { return f.AsInteger(); });
    if (id != 0)
        return SelectFUELLUNG202(id);
    TFUELLUNG202 none;
    none.Init();
    return none;
}
