#include "storage/event_print_data.h"

#include "caches/cache_einheiten.h"
#include "conversions.h"
#include "date_formats.h"

namespace {

QString PersonName(const TMASTAMM& Ma)
{
    return QString(Ma.VORNAME) + u' ' + QString(Ma.NACHNAME);
}

QString Real2(double Value)
{
    return rtoa(Value, 0, 2).trimmed();
}

QString Real2OrEmpty(double Value)
{
    return Value == 0 ? QString() : Real2(Value);
}

QString RealExact(double Value)
{
    return rtoa(Value, 0, -1).trimmed();
}

QString DateTimeText(const TDateTimeEx& Value)
{
    return Value.GetLocal() == 0 ? QString() : XDateTimeToStr(Value);
}

// Tare plus filled quantity in the reference weight unit; 0 when the units do not allow it.
double TaraPlusFillAmount(const TFUELLUNG& F, const TBEHAELTER& B, TDCacheEinheiten& Units)
{
    const QString tareUnit = B.b_METARA;
    const QString fillUnit = F.MEFuellMenge;
    if (!Units.IsWeightUnit(tareUnit) || !Units.IsWeightUnit(fillUnit))
        return 0;
    const TMEEINHEIT reference = Units.SearchReference(Units.SelectMEEINHEITCache(tareUnit));
    const QString target = reference.me_MeKey;
    if (target.isEmpty())
        return 0;
    double tare = 0;
    double fill = 0;
    if (!Units.ConvertUnitValue(tareUnit, target, B.b_TARA, tare))
        tare = 0;
    if (!Units.ConvertUnitValue(fillUnit, target, F.Fuellmenge, fill))
        fill = 0;
    return tare + fill;
}

}  // namespace

void WriteFlaEventSatzToFTX(IEventPrintTarget& _Proto, const TFlaEvent& _Event, const TMASTAMM& _MaSatz,
                            bool _WithFormAdr, const QString& _Praefix)
{
    const auto text = [&](const char* Name, const QString& Value) {
        _Proto.WriteToProto(_Praefix + QLatin1String(Name), Value, _WithFormAdr);
    };
    const auto date = [&](const char* Name, const TDateTimeEx& Value) {
        _Proto.WriteTDateTimeExToProto(_Praefix + QLatin1String(Name), Value, _WithFormAdr);
    };
    const QString block = _Event.feSperre;
    text("EV_EVENTID", itoa0(_Event.feEVENTID));
    text("EV_FLAID", itoa0(_Event.feFLAID));
    text("EV_EVENTART", _Event.feEVENTART);
    date("EV_DATE", _Event.feDATUM);
    text("EV_INFO", _Event.feINFO);
    date("EV_BOOKDATE", _Event.feBuchDatum);
    text("EV_USER", _Event.feUserLogin);
    text("EV_USERNAME", PersonName(_MaSatz));
    text("EV_USERLOCATION", itoa(_Event.feLoginWerk));
    text("EV_LOCATION", itoa(_Event.feWerk));
    date("EV_TOSAP", _Event.feAnSAP);
    text("EV_VIRTUAL", _Event.feVirtBU ? QStringLiteral("X") : QString());
    text("EV_BLOCKMARK", block == u"P" ? QStringLiteral("Q") : block);
    text("EV_ANAPOOLNO", itoa0(_Event.feAnaPoolNr));
    text("EV_ANAEVID", itoa0(_Event.feAnaEVID));
    text("EV_ISANAFILLING", _Event.feEVENTID == _Event.feAnaEVID ? QStringLiteral("X") : QString());
}

void WriteFuellungSatzToFTX(IEventPrintTarget& _Proto, const TFUELLUNG& _Fuellung, const TMASTAMM& _MaSatz,
                            const TMASTAMM& _MaFreigabeSatz, const TBEHAELTER& _Behaelter, bool _InTable,
                            TDCacheEinheiten& Einheiten)
{
    const TFUELLUNG& f = _Fuellung;
    const auto text = [&](const char* Name, const QString& Value) {
        _Proto.WriteToProto(QLatin1String(Name), Value, _InTable);
    };
    const auto date = [&](const char* Name, const TDateTimeEx& Value) {
        _Proto.WriteTDateTimeExToProto(QLatin1String(Name), Value, _InTable);
    };
    date("FDATUM", f.Datum);
    text("FGASART", f.BehKla);  // the cylinder class, as the templates expect; no variable carries the gas code
    text("FBEHTYP", f.BehTyp);
    text("FUSERNAME", PersonName(_MaSatz));
    text("FCHARGENNR", f.ChargenNr);
    text("FABLAUFTIMESTAMP", f.AblaufTimeStamp);
    text("FSTELLE", itoa(f.Stelle));
    text("FWERK", itoa(f.Werk));
    text("FFUELLMENGE", Real2(f.Fuellmenge));
    text("FMEFUELLMENGE", f.MEFuellMenge);
    text("FTARA", Real2OrEmpty(f.Tara));
    text("FANARESULTOK", f.Sperre == 1 ? QStringLiteral("X") : QString());
    date("FFREIGABEDATUM", f.FreigabeDatum);
    text("FFREIGABELOGIN", f.FreigabeLogin);
    text("FFREIGABENAME", PersonName(_MaFreigabeSatz));
    text("APPROVALLOCATION", itoa(f.FreigabeWerk));
    text("EXPIRATIONDATE", f.ExpirationDate == 0 ? QString() : XDateToStr(f.ExpirationDate));
    text("EXPIRATIONDATETIME", f.ExpirationDate == 0 ? QString() : XDateTimeToStr(f.ExpirationDate));
    text("FPHASE", itoa(f.Phase));
    text("FALIBIID", f.AlibiID);
    text("FALIBIWEIGHT", Real2OrEmpty(f.AlibiGewicht));
    text("FTANKNO", f.TankNr);
    text("FTANKCERT", f.TankZert);
    text("FPREPARENO", itoa(f.VorBereitNr));
    text("FREPORTNO", itoa(f.ProtoNr));
    text("FNATBATCHNO", f.LokalCharge);
    text("PRODUCTIONDATE", DateTimeText(f.ProductionDate));
    text("VALVETYPE", itoa(f.ValveType));
    text("FADDTARAFILLAMOUNT", Real2OrEmpty(TaraPlusFillAmount(f, _Behaelter, Einheiten)));
}

void WritePruefAblaufSatzToFTX(IEventPrintTarget& _Proto, const TPruefAblaufSatz& _PASatz)
{
    const TPruefAblaufSatz& a = _PASatz;
    const auto text = [&](const char* Name, const QString& Value) { _Proto.WriteToProto(QLatin1String(Name), Value, true); };
    text("EV_ID", itoa0(a.pr_PRUEFID));
    text("EV_DATE", DateTimeText(a.pr_DATUM));
    text("EV_PRESSURERISE", RealExact(a.pr_NDrAnstieg));
    text("EV_TESTPRESSURE", RealExact(a.pr_PruefDruck));
    text("EV_ACTPRESSURE", RealExact(a.pr_IstDruck));
    text("EV_HOLDING", RealExact(a.pr_HalteDauer));
    text("EV_TESTBEGIN", DateTimeText(a.pr_PruefBeginn));
    text("EV_TESTEND", DateTimeText(a.pr_PruefEnde));
    text("EV_USER", itoa(a.pr_Pruefer));
    text("EV_RESULT", a.pr_Ergebnis);
    text("EV_BATCHNO", itoa(a.pr_ChargeNr));
    text("EV_LOCATION", itoa(a.pr_Stelle));
    text("EV_LASTRETEST", a.I_LztDatum);
    text("EV_NEWRETEST", a.I_NewPruefDatum);
    text("EV_OLDTSC", itoa0(a.I_AltTeilBst));
    text("EV_NEWTSC", itoa0(a.I_NewTeilBst));
    text("EV_BOOKINGTXT", a.I_Pruefbuchtext);
    text("EV_LOTID", a.I_PruefLos);
    text("EV_PROTO1", a.I_ProtoNr_1);
    text("EV_PROTO2", a.I_ProtoNr_2);
}
