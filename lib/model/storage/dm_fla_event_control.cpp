// The output control and acetoning rows of the event module, and the two checks that the
// acetoning and incoming-control functions run before they book.

#include "query_x.h"
#include "storage/dm_fla_event.h"
#include "storage/dm_fla_event_sql.h"

#include <cmath>

using namespace fla_event_detail;

namespace {

TAUSGABEKONTROLLE ReadAusgabeKontrolle(const TQueryX& q)
{
    const TFields& f = q.Fields();
    TAUSGABEKONTROLLE r;
    r.Init();
    r.AGKID = f[0].AsInteger();
    r.EVENTID = f[1].AsInteger();
    r.DATUM = ReadDateTimeEx(f[2]);
    r.FUELLER = f[3].AsString();
    r.FUELLMENGE = f[4].AsFloat();
    r.MEFuellMenge = f[5].AsString();
    r.Stelle = f[6].AsInteger();
    r.Werk = f[7].AsInteger();
    return r;
}

bool IsOne(const TField& Field)
{
    return Field.AsInteger() == 1;
}

}  // namespace

// AUSGABEKONTROLLE ----------------------------------------------------------------------------

TAUSGABEKONTROLLE TDFlaEvent::SelectAUSGABEKONTROLLE(std::int32_t EVENTID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select AGKID,EVENTID,DATUM,FUELLER,FUELLMENGE,MEFuellMenge,"),
                          QStringLiteral("Stelle,Werk,DATUM_TZO"), QStringLiteral("from AUSGABEKONTROLLE"),
                          QStringLiteral("where EVENTID = ") + Num(EVENTID)};
    return SelectOne(q, &ReadAusgabeKontrolle);
}

std::int32_t TDFlaEvent::InsertAUSGABEKONTROLLEQuery(TQueryX& q, const TAUSGABEKONTROLLE& Satz, std::int32_t _TZID)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("AUSGABEKONTROLLE"));
    q.AddIdentity(QStringLiteral("EVENTID"), Satz.EVENTID, QStringLiteral("@FLAEVENT_ID"));
    q.AddDateTimeEx(QStringLiteral("DATUM"), WithoutMilliSeconds(Satz.DATUM), _TZID, msNoMilliSeconds);
    q.AddStr(QStringLiteral("FUELLER"), Satz.FUELLER);
    q.AddNum(QStringLiteral("FUELLMENGE"), Satz.FUELLMENGE);
    q.AddStr(QStringLiteral("MEFuellMenge"), Satz.MEFuellMenge);
    q.AddLong(QStringLiteral("Stelle"), Satz.Stelle);
    q.AddLong(QStringLiteral("Werk"), Satz.Werk);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("AGKID"));
}

bool TDFlaEvent::UpdateAUSGABEKONTROLLE(const TAUSGABEKONTROLLE& Backup, const TAUSGABEKONTROLLE& EdSatz,
                                        std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("AUSGABEKONTROLLE"));
    q.AddHistLong0(QStringLiteral("EVENTID"), EdSatz.EVENTID, Backup.EVENTID);
    q.AddHistDateTimeEx0(QStringLiteral("DATUM"), WithoutMilliSeconds(EdSatz.DATUM), WithoutMilliSeconds(Backup.DATUM),
                         _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("FUELLER"), EdSatz.FUELLER, Backup.FUELLER);
    q.AddHistNum0(QStringLiteral("FUELLMENGE"), EdSatz.FUELLMENGE, Backup.FUELLMENGE);
    q.AddHistStr0(QStringLiteral("MEFuellMenge"), EdSatz.MEFuellMenge, Backup.MEFuellMenge);
    q.AddHistLong0(QStringLiteral("Stelle"), EdSatz.Stelle, Backup.Stelle);
    q.AddHistLong0(QStringLiteral("Werk"), EdSatz.Werk, Backup.Werk);
    return ExecHistUpdate(q, QStringLiteral("AGKID"), Backup.AGKID, Backup.AGKID);
}

// ACETONIERUNG ------------------------------------------------------------------------------------

void TDFlaEvent::CreateAcetonierungFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" A.FLAID,A.EVID,A.Datum,A.Gasart,A.BehKla,A.BehTyp,")
        << QStringLiteral(" A.Stelle,A.Werk,A.Tara,A.RefDruckInnen,A.RefDruckAussen,A.RefTempInnen,")
        << QStringLiteral(" A.RefTempAusssen,A.BehaelterDruck,A.BehaelterTemp,A.RechAcetonGesamt,A.RechRestC2H2,A.RechSollGewicht,")
        << QStringLiteral(" A.RechAcetonMenge,A.VorGewicht,A.KeineDosierung,A.EndGewicht,A.Fehler,A.RefQuelle,A.Gefuellt,")
        << QStringLiteral(" A.RealAcetone,A.RealAcetylene,A.AppropriateFillingEVID,A.AcetoneReturn,A.AcetyleneReturn,")
        << QStringLiteral(" A.Datum_TZO");
}

TACETONIERUNG TDFlaEvent::GetAcetonierungSQL(const TQueryX& q, int& Pos)
{
    const TFields& f = q.Fields();
    const int p = Pos;
    TACETONIERUNG r;
    r.Init();
    r.FLAID = f[p].AsInteger();
    r.EVID = f[p + 1].AsInteger();
    r.Datum = ReadDateTimeEx(f[p + 2]);
    r.Gasart = f[p + 3].AsString();
    r.BehKla = f[p + 4].AsString();
    r.BehTyp = f[p + 5].AsString();
    r.Stelle = f[p + 6].AsInteger();
    r.Werk = f[p + 7].AsInteger();
    r.Tara = f[p + 8].AsFloat();
    r.RefDruckInnen = f[p + 9].AsFloat();
    r.RefDruckAussen = f[p + 10].AsFloat();
    r.RefTempInnen = f[p + 11].AsFloat();
    r.RefTempAusssen = f[p + 12].AsFloat();
    r.BehaelterDruck = f[p + 13].AsFloat();
    r.BehaelterTemp = f[p + 14].AsFloat();
    r.RechAcetonGesamt = f[p + 15].AsFloat();
    r.RechRestC2H2 = f[p + 16].AsFloat();
    r.RechSollGewicht = f[p + 17].AsFloat();
    r.RechAcetonMenge = f[p + 18].AsFloat();
    r.VorGewicht = f[p + 19].AsFloat();
    r.Dosierung = IsOne(f[p + 20]);
    r.EndGewicht = f[p + 21].AsFloat();
    r.Fehler = f[p + 22].AsInteger();
    r.RefQuelle = f[p + 23].AsString();
    r.Gefuellt = IsOne(f[p + 24]);
    r.RealAcetone = f[p + 25].AsFloat();
    r.RealAcetylene = f[p + 26].AsFloat();
    r.AppropriateFillingEVID = f[p + 27].AsInteger();
    r.AcetoneReturn = f[p + 28].AsFloat();
    r.AcetyleneReturn = f[p + 29].AsFloat();
    Pos += 31;
    return r;
}

TACETONIERUNG TDFlaEvent::SelectAcetonierung(std::int32_t EVID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateAcetonierungFieldsOnly(QStringLiteral("select "), q.SQL());
    q.SQL() << QStringLiteral("from ACETONIERUNG A") << QStringLiteral("where EVID = ") + Num(EVID);
    return SelectOne<TACETONIERUNG>(q, [](const TQueryX& x) {
        int pos = 0;
        return GetAcetonierungSQL(x, pos);
    });
}

void TDFlaEvent::InsertACETONIERUNGQuery(TQueryX& q, const TACETONIERUNG& Satz, std::int32_t _TZID)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("ACETONIERUNG"));
    q.AddIdentity(QStringLiteral("EVID"), Satz.EVID, QStringLiteral("@FLAEVENT_ID"));
    q.AddIdentity(QStringLiteral("FLAID"), Satz.FLAID, QStringLiteral("@BEHAELTER_ID"));
    q.AddDateTimeEx(QStringLiteral("Datum"), Satz.Datum, _TZID, msWithMilliSeconds);
    q.AddStr(QStringLiteral("Gasart"), Satz.Gasart);
    q.AddStr(QStringLiteral("BehKla"), Satz.BehKla);
    q.AddStr(QStringLiteral("BehTyp"), Satz.BehTyp);
    q.AddLong(QStringLiteral("Stelle"), Satz.Stelle);
    q.AddLong(QStringLiteral("Werk"), Satz.Werk);
    q.AddNum(QStringLiteral("Tara"), Satz.Tara);
    q.AddNum(QStringLiteral("RefDruckInnen"), Satz.RefDruckInnen);
    q.AddNum(QStringLiteral("RefDruckAussen"), Satz.RefDruckAussen);
    q.AddNum(QStringLiteral("RefTempInnen"), Satz.RefTempInnen);
    q.AddNum(QStringLiteral("RefTempAusssen"), Satz.RefTempAusssen);
    q.AddNum(QStringLiteral("BehaelterDruck"), Satz.BehaelterDruck);
    q.AddNum(QStringLiteral("BehaelterTemp"), Satz.BehaelterTemp);
    q.AddNum(QStringLiteral("RechAcetonGesamt"), Satz.RechAcetonGesamt);
    q.AddNum(QStringLiteral("RechRestC2H2"), Satz.RechRestC2H2);
    q.AddNum(QStringLiteral("RechSollGewicht"), Satz.RechSollGewicht);
    q.AddNum(QStringLiteral("RechAcetonMenge"), Satz.RechAcetonMenge);
    q.AddNum(QStringLiteral("VorGewicht"), Satz.VorGewicht);
    q.AddBool(QStringLiteral("KeineDosierung"), Satz.Dosierung);
    q.AddNum(QStringLiteral("EndGewicht"), Satz.EndGewicht);
    q.AddLong(QStringLiteral("Fehler"), Satz.Fehler);
    q.AddStr(QStringLiteral("RefQuelle"), Satz.RefQuelle);
    q.AddBool(QStringLiteral("Gefuellt"), Satz.Gefuellt);
    q.AddNum(QStringLiteral("RealAcetone"), Satz.RealAcetone);
    q.AddNum(QStringLiteral("RealAcetylene"), Satz.RealAcetylene);
    q.AddLong(QStringLiteral("AppropriateFillingEVID"), Satz.AppropriateFillingEVID);
    q.AddNum(QStringLiteral("AcetoneReturn"), Satz.AcetoneReturn);
    q.AddNum(QStringLiteral("AcetyleneReturn"), Satz.AcetyleneReturn);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateACETONIERUNG(const TACETONIERUNG& Backup, const TACETONIERUNG& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("ACETONIERUNG"));
    q.AddHistLong0(QStringLiteral("FLAID"), EdSatz.FLAID, Backup.FLAID);
    q.AddHistLong0(QStringLiteral("EVID"), EdSatz.EVID, Backup.EVID);
    q.AddHistDateTimeEx0(QStringLiteral("Datum"), EdSatz.Datum, Backup.Datum, _TZID, msWithMilliSeconds);
    q.AddHistStr0(QStringLiteral("Gasart"), EdSatz.Gasart, Backup.Gasart);
    q.AddHistStr0(QStringLiteral("BehKla"), EdSatz.BehKla, Backup.BehKla);
    q.AddHistStr0(QStringLiteral("BehTyp"), EdSatz.BehTyp, Backup.BehTyp);
    q.AddHistLong0(QStringLiteral("Stelle"), EdSatz.Stelle, Backup.Stelle);
    q.AddHistLong0(QStringLiteral("Werk"), EdSatz.Werk, Backup.Werk);
    q.AddHistNum0(QStringLiteral("Tara"), EdSatz.Tara, Backup.Tara);
    q.AddHistNum0(QStringLiteral("RefDruckInnen"), EdSatz.RefDruckInnen, Backup.RefDruckInnen);
    q.AddHistNum0(QStringLiteral("RefDruckAussen"), EdSatz.RefDruckAussen, Backup.RefDruckAussen);
    q.AddHistNum0(QStringLiteral("RefTempInnen"), EdSatz.RefTempInnen, Backup.RefTempInnen);
    q.AddHistNum0(QStringLiteral("RefTempAusssen"), EdSatz.RefTempAusssen, Backup.RefTempAusssen);
    q.AddHistNum0(QStringLiteral("BehaelterDruck"), EdSatz.BehaelterDruck, Backup.BehaelterDruck);
    q.AddHistNum0(QStringLiteral("BehaelterTemp"), EdSatz.BehaelterTemp, Backup.BehaelterTemp);
    q.AddHistNum0(QStringLiteral("RechAcetonGesamt"), EdSatz.RechAcetonGesamt, Backup.RechAcetonGesamt);
    q.AddHistNum0(QStringLiteral("RechRestC2H2"), EdSatz.RechRestC2H2, Backup.RechRestC2H2);
    q.AddHistNum0(QStringLiteral("RechSollGewicht"), EdSatz.RechSollGewicht, Backup.RechSollGewicht);
    q.AddHistNum0(QStringLiteral("RechAcetonMenge"), EdSatz.RechAcetonMenge, Backup.RechAcetonMenge);
    q.AddHistNum0(QStringLiteral("VorGewicht"), EdSatz.VorGewicht, Backup.VorGewicht);
    q.AddHistBool(QStringLiteral("KeineDosierung"), EdSatz.Dosierung, Backup.Dosierung);
    q.AddHistNum0(QStringLiteral("EndGewicht"), EdSatz.EndGewicht, Backup.EndGewicht);
    q.AddHistLong0(QStringLiteral("Fehler"), EdSatz.Fehler, Backup.Fehler);
    q.AddHistStr0(QStringLiteral("RefQuelle"), EdSatz.RefQuelle, Backup.RefQuelle);
    q.AddHistBool(QStringLiteral("Gefuellt"), EdSatz.Gefuellt, Backup.Gefuellt);
    q.AddHistNum0(QStringLiteral("RealAcetone"), EdSatz.RealAcetone, Backup.RealAcetone);
    q.AddHistNum0(QStringLiteral("RealAcetylene"), EdSatz.RealAcetylene, Backup.RealAcetylene);
    q.AddHistLong0(QStringLiteral("AppropriateFillingEVID"), EdSatz.AppropriateFillingEVID, Backup.AppropriateFillingEVID);
    q.AddHistNum0(QStringLiteral("AcetoneReturn"), EdSatz.AcetoneReturn, Backup.AcetoneReturn);
    q.AddHistNum0(QStringLiteral("AcetyleneReturn"), EdSatz.AcetyleneReturn, Backup.AcetyleneReturn);
    return ExecHistUpdate(q, QStringLiteral("EVID"), Backup.EVID, Backup.EVID);
}

// Acetoning permission ------------------------------------------------------------------------------

namespace {

// The latest event of the cylinder that the conditions select, by its UTC moment (an event
// stored without offset counts as UTC); an empty value when there is none.
TDateTimeEx LatestEventTime(TQueryX& q, std::int32_t FlaID, const QStringList& Conditions)
{
    q.SQL() = QStringList{QStringLiteral("select ") + Top1(q) + QStringLiteral("E.DATUM, E.DATUM_TZO from FlaEvent E"),
                          QStringLiteral("where e.flaid = ") + Num(FlaID)};
    q.SQL() << Conditions;
    // Ordered by the UTC moment: across a change of the clock the local times of two
    // events may stand in the wrong order.
    q.SQL() << QStringLiteral("order by ") + UTCExpression(q, QStringLiteral("E.DATUM")) + QStringLiteral(" desc");
    AddLimit1(q);
    q.Open();
    TDateTimeEx result;
    if (!q.Eof())
        result = ReadDateTimeEx(q.Fields()[0]);
    q.Close();
    q.UnPrepare();
    return result;
}

// True when there is no such event or it lies more than Duration hours before NowUTC.
bool LongEnoughAgo(const TDateTimeEx& Last, TDateTime NowUTC, std::int32_t Duration)
{
    if (Last.GetLocal() == 0)
        return true;
    const std::int64_t limit = DateTimeToLinearMSecs(NowUTC) - static_cast<std::int64_t>(Duration) * 3600000;
    return DateTimeToLinearMSecs(Last.GetUTC(0)) < limit;
}

}  // namespace

bool TDFlaEvent::AcetoningAllowed(const TBEHAELTER& BehSatz, std::int32_t Duration)
{
    const TDateTimeEx last =
        LatestEventTime(*FSQL, BehSatz.b_FLAID, {QStringLiteral("and e.eventart ='A'")});
    return LongEnoughAgo(last, NowUTC(), Duration);
}

bool TDFlaEvent::AcetoningEmptyAllowed(const TBEHAELTER& BehSatz, std::int32_t Duration)
{
    const TDateTimeEx last = LatestEventTime(
        *FSQL, BehSatz.b_FLAID, {QStringLiteral("and e.eventart ='G'"), QStringLiteral("and e.EVENTNUM in (2,3)")});
    return LongEnoughAgo(last, NowUTC(), Duration);
}
