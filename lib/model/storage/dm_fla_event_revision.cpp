// The revision tables of the event module: the one-row table VIVUREVE, the head and line
// tables VIVUREVEKOPF and VIVUREVEZEILE, the protocol numbers of the retest reports and
// the last storage number of a cylinder.

#include "conversions.h"
#include "query_x.h"
#include "storage/dm_fla_event.h"
#include "storage/dm_fla_event_sql.h"

#include <algorithm>

using namespace fla_event_detail;

namespace {

// Lists of keys in one in-list are cut into chunks of this many values.
constexpr int kInListChunk = 4001;

// The reals of a revision row are kept with three decimals.
double Round3(const TField& Field)
{
    return Runde(Field.AsFloat(), 3);
}

TVIVUREVE ReadVivureve(const TQueryX& q)
{
    const TFields& f = q.Fields();
    TVIVUREVE r;
    r.Init();
    r.REVID = f[0].AsInteger();
    r.EVENTID = f[1].AsInteger();
    r.DATUM = ReadDateTimeEx(f[2]);
    r.FUELLER = f[3].AsString();
    r.ALTTARA = Round3(f[4]);
    r.NEUTARA = Round3(f[5]);
    r.ALTERZEUGGEW = Round3(f[6]);
    r.NEUERZEUGGEW = Round3(f[7]);
    r.ALTGEWOHNEVENT = Round3(f[8]);
    r.NEUGEWOHNEVENT = Round3(f[9]);
    r.ALTPRUEFDRUCK = Round3(f[10]);
    r.NEUPRUEFDRUCK = Round3(f[11]);
    r.ALTLITER = Round3(f[12]);
    r.NEULITER = Round3(f[13]);
    r.WAAGENNUMMER = f[14].AsInteger();
    r.ALTPruefDatum = f[15].AsString();
    r.NEUPruefDatum = f[16].AsString();
    r.AltQualitaet = f[17].AsString();
    r.NeuQualitaet = f[18].AsString();
    r.AltGasart = f[19].AsString();
    r.NeuGasart = f[20].AsString();
    r.AltType = f[21].AsString();
    r.NeuType = f[22].AsString();
    r.AltGasPra = f[23].AsString();
    r.NeuGasPra = f[24].AsString();
    r.AltKlasse = f[25].AsString();
    r.NeuKlasse = f[26].AsString();
    r.AltVentil = f[27].AsInteger();
    r.NeuVentil = f[28].AsInteger();
    r.AltLack = f[29].AsInteger();
    r.NeuLAck = f[30].AsInteger();
    r.AltMasse = f[31].AsInteger();
    r.NeuMasse = f[32].AsInteger();
    r.LagerNr = f[33].AsString();
    return r;
}

// Texts as SQL string literals, separated by ",".
QString TextInList(const TQueryX& q, const QStringList& Texts)
{
    QStringList quoted;
    quoted.reserve(Texts.size());
    for (const QString& text : Texts)
        quoted << SQLText(q, text);
    return quoted.join(u',');
}

// The pieces of a list of at most kInListChunk entries each.
template <class List>
QList<List> Chunks(const List& Values)
{
    QList<List> chunks;
    for (qsizetype start = 0; start < Values.size(); start += kInListChunk)
        chunks << Values.mid(start, kInListChunk);
    return chunks;
}

QList<QList<std::int32_t>> IdChunks(const TIntList& Ids)
{
    QList<std::int32_t> values;
    values.reserve(Ids.Count());
    for (std::int32_t i = 0; i < Ids.Count(); ++i)
        values << Ids[i];
    return Chunks(values);
}

QString IdInList(const QList<std::int32_t>& Ids)
{
    QStringList texts;
    texts.reserve(Ids.size());
    for (const std::int32_t id : Ids)
        texts << Num(id);
    return texts.join(u',');
}

// Runs every statement that Build puts into q for each chunk, all in one transaction.
template <class ChunkList, class F>
void ExecChunks(TQueryX& q, const ChunkList& Pieces, F&& Build)
{
    q.StartTransaction();
    try {
        for (const auto& piece : Pieces) {
            q.SQL().clear();
            Build(piece);
            q.ExecSQL();
        }
        q.CommitTransaction();
    } catch (...) {
        q.Rollback();
        throw;
    }
}

// The lines "<number>\t<count>" of the protocol numbers given; Lines build the statement
// of one chunk of numbers.
template <class F>
void CountPerProtocol(TQueryX& q, const QStringList& Numbers, QStringList& Liste, F&& Lines)
{
    Liste.clear();
    for (const QStringList& piece : Chunks(Numbers)) {
        q.SQL() = Lines(TextInList(q, piece));
        q.LoadToStringList(Liste, false);
    }
}

}  // namespace

// VIVUREVE -------------------------------------------------------------------------------------

TVIVUREVE TDFlaEvent::SelectVIVUREVE(std::int32_t EVENTID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select REVID,EVENTID,DATUM,FUELLER,ALTTARA,NEUTARA,"),
                          QStringLiteral("ALTERZEUGGEW,NEUERZEUGGEW,ALTGEWOHNEVENT,NEUGEWOHNEVENT,ALTPRUEFDRUCK,NEUPRUEFDRUCK,"),
                          QStringLiteral("ALTLITER,NEULITER,WAAGENNUMMER,ALTPruefDatum,NEUPruefDatum,AltQualitaet,"),
                          QStringLiteral("NeuQualitaet,AltGasart,NeuGasart,AltType,NeuType,AltGasPra,"),
                          QStringLiteral("NeuGasPra,AltKlasse,NeuKlasse,AltVentil,NeuVentil,AltLack,"),
                          QStringLiteral("NeuLAck,AltMasse,NeuMasse,LagerNr,DATUM_TZO"),
                          QStringLiteral("from VIVUREVE"),
                          QStringLiteral("where EVENTID = ") + Num(EVENTID)};
    return SelectOne(q, &ReadVivureve);
}

bool TDFlaEvent::UpdateVIVUREVE(const TVIVUREVE& Backup, const TVIVUREVE& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("VIVUREVE"));
    q.AddHistLong0(QStringLiteral("REVID"), EdSatz.REVID, Backup.REVID);
    q.AddHistLong0(QStringLiteral("EVENTID"), EdSatz.EVENTID, Backup.EVENTID);
    q.AddHistDateTimeEx0(QStringLiteral("DATUM"), WithoutMilliSeconds(EdSatz.DATUM), WithoutMilliSeconds(Backup.DATUM),
                         _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("FUELLER"), EdSatz.FUELLER, Backup.FUELLER);
    q.AddHistNum0(QStringLiteral("ALTTARA"), EdSatz.ALTTARA, Backup.ALTTARA);
    q.AddHistNum0(QStringLiteral("NEUTARA"), EdSatz.NEUTARA, Backup.NEUTARA);
    q.AddHistNum0(QStringLiteral("ALTERZEUGGEW"), EdSatz.ALTERZEUGGEW, Backup.ALTERZEUGGEW);
    q.AddHistNum0(QStringLiteral("NEUERZEUGGEW"), EdSatz.NEUERZEUGGEW, Backup.NEUERZEUGGEW);
    q.AddHistNum0(QStringLiteral("ALTGEWOHNEVENT"), EdSatz.ALTGEWOHNEVENT, Backup.ALTGEWOHNEVENT);
    q.AddHistNum0(QStringLiteral("NEUGEWOHNEVENT"), EdSatz.NEUGEWOHNEVENT, Backup.NEUGEWOHNEVENT);
    q.AddHistNum0(QStringLiteral("ALTPRUEFDRUCK"), EdSatz.ALTPRUEFDRUCK, Backup.ALTPRUEFDRUCK);
    q.AddHistNum0(QStringLiteral("NEUPRUEFDRUCK"), EdSatz.NEUPRUEFDRUCK, Backup.NEUPRUEFDRUCK);
    q.AddHistNum0(QStringLiteral("ALTLITER"), EdSatz.ALTLITER, Backup.ALTLITER);
    q.AddHistNum0(QStringLiteral("NEULITER"), EdSatz.NEULITER, Backup.NEULITER);
    q.AddHistNum0(QStringLiteral("WAAGENNUMMER"), EdSatz.WAAGENNUMMER, Backup.WAAGENNUMMER);
    q.AddHistStr0(QStringLiteral("ALTPruefDatum"), EdSatz.ALTPruefDatum, Backup.ALTPruefDatum);
    q.AddHistStr0(QStringLiteral("NEUPruefDatum"), EdSatz.NEUPruefDatum, Backup.NEUPruefDatum);
    q.AddHistStr0(QStringLiteral("AltQualitaet"), EdSatz.AltQualitaet, Backup.AltQualitaet);
    q.AddHistStr0(QStringLiteral("NeuQualitaet"), EdSatz.NeuQualitaet, Backup.NeuQualitaet);
    q.AddHistStr0(QStringLiteral("AltGasart"), EdSatz.AltGasart, Backup.AltGasart);
    q.AddHistStr0(QStringLiteral("NeuGasart"), EdSatz.NeuGasart, Backup.NeuGasart);
    q.AddHistStr0(QStringLiteral("AltType"), EdSatz.AltType, Backup.AltType);
    q.AddHistStr0(QStringLiteral("NeuType"), EdSatz.NeuType, Backup.NeuType);
    q.AddHistStr0(QStringLiteral("AltGasPra"), EdSatz.AltGasPra, Backup.AltGasPra);
    q.AddHistStr0(QStringLiteral("NeuGasPra"), EdSatz.NeuGasPra, Backup.NeuGasPra);
    q.AddHistStr0(QStringLiteral("AltKlasse"), EdSatz.AltKlasse, Backup.AltKlasse);
    q.AddHistStr0(QStringLiteral("NeuKlasse"), EdSatz.NeuKlasse, Backup.NeuKlasse);
    q.AddHistLong0(QStringLiteral("AltVentil"), EdSatz.AltVentil, Backup.AltVentil);
    q.AddHistLong0(QStringLiteral("NeuVentil"), EdSatz.NeuVentil, Backup.NeuVentil);
    q.AddHistLong0(QStringLiteral("AltLack"), EdSatz.AltLack, Backup.AltLack);
    q.AddHistLong0(QStringLiteral("NeuLAck"), EdSatz.NeuLAck, Backup.NeuLAck);
    q.AddHistLong0(QStringLiteral("AltMasse"), EdSatz.AltMasse, Backup.AltMasse);
    q.AddHistLong0(QStringLiteral("NeuMasse"), EdSatz.NeuMasse, Backup.NeuMasse);
    q.AddHistStr0(QStringLiteral("LagerNr"), EdSatz.LagerNr, Backup.LagerNr);
    return ExecHistUpdate(q, QStringLiteral("EVENTID"), Backup.EVENTID, Backup.REVID);
}

// VIVUREVEKOPF -----------------------------------------------------------------------------------

void TDFlaEvent::CreateVivureveKopfFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" R.rk_REVID,R.rk_EVENTID,R.rk_DATUM,R.rk_FUELLER,")
        << QStringLiteral("R.rk_WAAGENNUMMER,R.rk_LagerNr,R.rk_PruefCharge,R.rk_PruefLosID,")
        << QStringLiteral("R.rk_ProtoNr_1,R.rk_ProtoNr_2,R.rk_EndeGrund,R.rk_NextVPeriod,")
        << QStringLiteral("R.rk_DATUM_TZO");
}

void TDFlaEvent::CreateSelectVivureveKopf(QStringList& SQL)
{
    SQL.clear();
    CreateVivureveKopfFieldsOnly(QStringLiteral("select"), SQL);
    SQL << QStringLiteral("from VIVUREVEKOPF R");
}

TVIVUREVEKOPF TDFlaEvent::GetVIVUREVEKOPFSQL(const TQueryX& q, int& Pos)
{
    const TFields& f = q.Fields();
    const int p = Pos;
    TVIVUREVEKOPF r;
    r.Init();
    r.rk_REVID = f[p].AsInteger();
    r.rk_EVENTID = f[p + 1].AsInteger();
    r.rk_DATUM = ReadDateTimeEx(f[p + 2]);
    r.rk_FUELLER = f[p + 3].AsString();
    r.rk_WAAGENNUMMER = f[p + 4].AsInteger();
    r.rk_LagerNr = f[p + 5].AsString();
    r.rk_PruefCharge = f[p + 6].AsInteger();
    r.rk_PruefLosID = f[p + 7].AsInteger();
    r.rk_ProtoNr_1 = f[p + 8].AsString();
    r.rk_ProtoNr_2 = f[p + 9].AsString();
    r.rk_EndeGrund = f[p + 10].AsInteger();
    r.rk_NextVPeriod = f[p + 11].AsInteger();
    Pos += 13;
    return r;
}

TVIVUREVEKOPF TDFlaEvent::GetVIVUREVEKOPFSQL(const TQueryX& q)
{
    int pos = 0;
    return GetVIVUREVEKOPFSQL(q, pos);
}

TVIVUREVEKOPF TDFlaEvent::SelectVIVUREVEKOPF(std::int32_t REVID)
{
    CreateSelectVivureveKopf(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where rk_REVID = ") + Num(REVID);
    return SelectOne<TVIVUREVEKOPF>(*FSQL, &GetVIVUREVEKOPFSQL);
}

TVIVUREVEKOPF TDFlaEvent::SelectVIVUREVEKOPFNachEvID(std::int32_t EVENTID)
{
    CreateSelectVivureveKopf(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where rk_EVENTID = ") + Num(EVENTID);
    return SelectOne<TVIVUREVEKOPF>(*FSQL, &GetVIVUREVEKOPFSQL);
}

std::int32_t TDFlaEvent::InsertVIVUREVEKOPF(TQueryX& q, const TVIVUREVEKOPF& Satz, std::int32_t _TZID)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("VIVUREVEKOPF"));
    q.AddIdentity(QStringLiteral("rk_EVENTID"), Satz.rk_EVENTID, QStringLiteral("@FLAEVENT_ID"));
    if (Satz.rk_DATUM.GetLocal() != 0)
        q.AddDateTimeEx(QStringLiteral("rk_DATUM"), WithoutMilliSeconds(Satz.rk_DATUM), _TZID, msNoMilliSeconds);
    else
        q.AddServerDateTime(QStringLiteral("rk_DATUM"), _TZID);
    q.AddStr(QStringLiteral("rk_FUELLER"), Satz.rk_FUELLER);
    q.AddLong(QStringLiteral("rk_WAAGENNUMMER"), Satz.rk_WAAGENNUMMER);
    q.AddLong(QStringLiteral("rk_PruefCharge"), Satz.rk_PruefCharge);
    q.AddLong(QStringLiteral("rk_PruefLosID"), Satz.rk_PruefLosID);
    q.AddStr(QStringLiteral("rk_ProtoNr_1"), Satz.rk_ProtoNr_1);
    q.AddStr(QStringLiteral("rk_ProtoNr_2"), Satz.rk_ProtoNr_2);
    q.AddLong(QStringLiteral("rk_EndeGrund"), Satz.rk_EndeGrund);
    q.AddLong(QStringLiteral("rk_NextVPeriod"), Satz.rk_NextVPeriod);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("rk_REVID"));
}

bool TDFlaEvent::UpdateVIVUREVEKOPF(const TVIVUREVEKOPF& Backup, const TVIVUREVEKOPF& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("VIVUREVEKOPF"));
    q.AddHistLong0(QStringLiteral("rk_EVENTID"), EdSatz.rk_EVENTID, Backup.rk_EVENTID);
    q.AddHistDateTimeEx0(QStringLiteral("rk_DATUM"), WithoutMilliSeconds(EdSatz.rk_DATUM),
                         WithoutMilliSeconds(Backup.rk_DATUM), _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("rk_FUELLER"), EdSatz.rk_FUELLER, Backup.rk_FUELLER);
    q.AddHistLong0(QStringLiteral("rk_WAAGENNUMMER"), EdSatz.rk_WAAGENNUMMER, Backup.rk_WAAGENNUMMER);
    q.AddHistLong0(QStringLiteral("rk_PruefCharge"), EdSatz.rk_PruefCharge, Backup.rk_PruefCharge);
    q.AddHistLong0(QStringLiteral("rk_PruefLosID"), EdSatz.rk_PruefLosID, Backup.rk_PruefLosID);
    q.AddHistStr0(QStringLiteral("rk_ProtoNr_1"), EdSatz.rk_ProtoNr_1, Backup.rk_ProtoNr_1);
    q.AddHistStr0(QStringLiteral("rk_ProtoNr_2"), EdSatz.rk_ProtoNr_2, Backup.rk_ProtoNr_2);
    q.AddHistLong0(QStringLiteral("rk_EndeGrund"), EdSatz.rk_EndeGrund, Backup.rk_EndeGrund);
    q.AddHistLong0(QStringLiteral("rk_NextVPeriod"), EdSatz.rk_NextVPeriod, Backup.rk_NextVPeriod);
    return ExecHistUpdate(q, QStringLiteral("rk_REVID"), Backup.rk_REVID, EdSatz.rk_REVID);
}

void TDFlaEvent::DeleteVIVUREVEKOPF(const TVIVUREVEKOPF& Satz)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("delete from VIVUREVEKOPF"), QStringLiteral("where rk_REVID = ") + Num(Satz.rk_REVID)};
    q.ExecSQL();
}

// VIVUREVEZEILE ----------------------------------------------------------------------------------

void TDFlaEvent::CreateSelectVivureveZeile(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select rz_REVID, rz_FELDNR,rz_AltWert,rz_NeuWert,rz_Einheit"),
                      QStringLiteral("from VIVUREVEZEILE")};
}

TVIVUREVEZEILE TDFlaEvent::GetVIVUREVEZEILESQL(const TQueryX& q)
{
    const TFields& f = q.Fields();
    TVIVUREVEZEILE r;
    r.Init();
    r.rz_REVID = f[0].AsInteger();
    r.rz_FELDNR = f[1].AsInteger();
    r.rz_AltWert = f[2].AsString();
    r.rz_NeuWert = f[3].AsString();
    r.rz_Einheit = f[4].AsString();
    return r;
}

TVIVUREVEZEILE TDFlaEvent::SelectVIVUREVEZEILE(std::int32_t _KopfRevID, std::int32_t _FeldNr)
{
    CreateSelectVivureveZeile(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where rz_REVID = ") + Num(_KopfRevID) << QStringLiteral("and rz_Feldnr = ") + Num(_FeldNr);
    return SelectOne(*FSQL, &GetVIVUREVEZEILESQL);
}

TArrayVivureveZeile TDFlaEvent::SelectVIVUREVEZEILEbyModi(std::int32_t _KopfRevID, const TIntList& _KeyFields)
{
    TQueryX& q = *FSQL;
    CreateSelectVivureveZeile(q.SQL());
    q.SQL() << QStringLiteral("where rz_REVID = ") + Num(_KopfRevID);
    const QString fields = _KeyFields.ToString();
    if (!fields.isEmpty())
        q.SQL() << QStringLiteral("and rz_Feldnr in (") + fields + u')';
    TArrayVivureveZeile result;
    ReadAllRows(q, result.Items, &GetVIVUREVEZEILESQL);
    return result;
}

TArrayVivureveZeile TDFlaEvent::SelectVIVUREVEZEILEListe(std::int32_t _KopfRevID)
{
    TQueryX& q = *FSQL;
    CreateSelectVivureveZeile(q.SQL());
    q.SQL() << QStringLiteral("where rz_REVID = ") + Num(_KopfRevID) << QStringLiteral("order by rz_Revid");
    TArrayVivureveZeile result;
    ReadAllRows(q, result.Items, &GetVIVUREVEZEILESQL);
    return result;
}

void TDFlaEvent::InsertVIVUREVEZEILE(TQueryX& q, const TVIVUREVEZEILE& Satz)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("VIVUREVEZEILE"));
    q.AddIdentity(QStringLiteral("rz_REVID"), Satz.rz_REVID, QStringLiteral("@VIVUREVEKOPF_ID"));
    // The field number names the line together with its head: written also when 0.
    q.AddLongZ(QStringLiteral("rz_FELDNR"), Satz.rz_FELDNR);
    q.AddStr(QStringLiteral("rz_AltWert"), Satz.rz_AltWert);
    q.AddStr(QStringLiteral("rz_NeuWert"), Satz.rz_NeuWert);
    q.AddStr(QStringLiteral("rz_Einheit"), Satz.rz_Einheit);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateVIVUREVEZEILE(const TVIVUREVEZEILE& Backup, const TVIVUREVEZEILE& EdSatz)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("VIVUREVEZEILE"));
    q.AddHistLong0(QStringLiteral("rz_REVID"), EdSatz.rz_REVID, Backup.rz_REVID);
    q.AddHistLong0(QStringLiteral("rz_FELDNR"), EdSatz.rz_FELDNR, Backup.rz_FELDNR);
    q.AddHistStr0(QStringLiteral("rz_AltWert"), EdSatz.rz_AltWert, Backup.rz_AltWert);
    q.AddHistStr0(QStringLiteral("rz_NeuWert"), EdSatz.rz_NeuWert, Backup.rz_NeuWert);
    q.AddHistStr0(QStringLiteral("rz_Einheit"), EdSatz.rz_Einheit, Backup.rz_Einheit);
    q.SetWhereClause(QStringLiteral("where rz_REVID = ") + Num(Backup.rz_REVID) + QStringLiteral(" and rz_Feldnr = ") +
                     Num(Backup.rz_FELDNR));
    q.SetHistoryKey(Num(EdSatz.rz_REVID) + u'-' + Num(Backup.rz_FELDNR));
    return ExecUpdateWithHistory(q, true);
}

void TDFlaEvent::DeleteVIVUREVEZEILE(std::int32_t _KopfRevID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("delete from VIVUREVEZEILE"), QStringLiteral("where rz_REVID = ") + Num(_KopfRevID)};
    q.ExecSQL();
}

// Protocol numbers ---------------------------------------------------------------------------------

void TDFlaEvent::UpdateVivureveKopfProto1(const TIntList& _FlaIDs, const QString& _ProtoNo1, std::int32_t _PruefLosID)
{
    if (_FlaIDs.Count() == 0)
        return;
    TQueryX& q = *FSQL;
    ExecChunks(q, IdChunks(_FlaIDs), [&](const QList<std::int32_t>& Ids) {
        q.SQL() << QStringLiteral("update VivureveKopf") << QStringLiteral("set rk_ProtoNr_1 = ") + SQLText(q, _ProtoNo1)
                << QStringLiteral("where rk_PruefLosID = ") + Num(_PruefLosID)
                << QStringLiteral("and rk_EVENTID in (select eventid from flaevent where flaid in (") + IdInList(Ids) +
                       QStringLiteral("))");
    });
}

void TDFlaEvent::UpdateVivureveKopfProto2(const QStringList& _DailyNos, const QString& _ProtoNo2)
{
    if (_DailyNos.isEmpty())
        return;
    TQueryX& q = *FSQL;
    ExecChunks(q, Chunks(_DailyNos), [&](const QStringList& Numbers) {
        q.SQL() << QStringLiteral("update VivureveKopf") << QStringLiteral("set rk_ProtoNr_2 = ") + SQLText(q, _ProtoNo2)
                << QStringLiteral("where rk_ProtoNr_1 IN (") + TextInList(q, Numbers) + u')';
    });
}

void TDFlaEvent::CountBehPerProto1(const QStringList& _ProtoNos1, QStringList& _Liste)
{
    CountPerProtocol(*FSQL, _ProtoNos1, _Liste, [](const QString& InList) {
        return QStringList{QStringLiteral("select distinct rk_ProtoNr_1, count(distinct flaid) from VivureveKopf, flaevent"),
                           QStringLiteral("where rk_eventid = eventid"),
                           QStringLiteral("and rk_ProtoNr_1 IN (") + InList + u')',
                           QStringLiteral("group by rk_ProtoNr_1"), QStringLiteral("order by rk_ProtoNr_1")};
    });
}

void TDFlaEvent::CountBehPerProto2(const QStringList& _ProtoNos2, QStringList& _Liste)
{
    CountPerProtocol(*FSQL, _ProtoNos2, _Liste, [](const QString& InList) {
        return QStringList{QStringLiteral("select distinct rk_ProtoNr_2, count(distinct flaid) from VivureveKopf, flaevent"),
                           QStringLiteral("where rk_eventid = eventid"),
                           QStringLiteral("and rk_ProtoNr_2 IN (") + InList + u')',
                           QStringLiteral("and rk_ProtoNr_1 is not NULL"), QStringLiteral("and rk_ProtoNr_2 is not NULL"),
                           QStringLiteral("group by rk_ProtoNr_2"), QStringLiteral("order by rk_ProtoNr_2")};
    });
}

std::int32_t TDFlaEvent::CountBehPerEinzelProto2(const QString& _ProtoNo2)
{
    if (_ProtoNo2.isEmpty())
        return 0;
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select count(distinct flaid) from VivureveKopf, flaevent"),
                          QStringLiteral("where rk_eventid = eventid"),
                          QStringLiteral("and rk_ProtoNr_2 = ") + SQLText(q, _ProtoNo2),
                          QStringLiteral("and rk_ProtoNr_1 is not NULL"), QStringLiteral("and rk_ProtoNr_2 is not NULL")};
    return ReadFirst<std::int32_t>(q, 0, [](const TField& f) { return f.AsInteger(); });
}

void TDFlaEvent::DelPruefLosIDFromVivureveKopf(std::int32_t _FlaID, std::int32_t _PruefLosID, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    CreateSelectVivureveKopf(q.SQL());
    q.SQL() << QStringLiteral(",FlaEvent") << QStringLiteral("where flaid = ") + Num(_FlaID)
            << QStringLiteral("and rk_PruefLosID = ") + Num(_PruefLosID) << QStringLiteral("and rk_EVENTID = EVENTID");
    std::vector<TVIVUREVEKOPF> heads;
    ReadAllRows(q, heads, [](const TQueryX& x) { return GetVIVUREVEKOPFSQL(x); });
    for (const TVIVUREVEKOPF& backup : heads) {
        TVIVUREVEKOPF changed = backup;
        changed.rk_PruefLosID = 0;
        changed.rk_ProtoNr_1 = QString();
        changed.rk_ProtoNr_2 = QString();
        UpdateVIVUREVEKOPF(backup, changed, _TZID);
    }
}

// Storage number -----------------------------------------------------------------------------------

QString TDFlaEvent::LadeLastLagerNr(std::int32_t FLAID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select F.Datum, LagerNr from VIVUREVE R, FlaEvent F"),
                          QStringLiteral("where F.FLAID = ") + Num(FLAID), QStringLiteral("and R.EVENTID = F.EVENTID"),
                          QStringLiteral("and LagerNr is NOT NULL"), QStringLiteral("order by F.Datum desc")};
    q.Open();
    QString result;
    if (!q.Eof())
        result = q.Fields()[1].AsString();
    q.Close();
    q.UnPrepare();
    return result;
}
