#include "records_event.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TFlaEvent, TFlaEvent_FIELDS, "FLAEVENT")
VREK_DEFINE_COMMON_OPS(TFlaEvent)



VREK_DEFINE_DEF(TFUELLUNG, TFUELLUNG_FIELDS, "Fuellung")
VREK_DEFINE_COMMON_OPS(TFUELLUNG)

VREK_DEFINE_DEF(TFUELLUNGABLAUF, TFUELLUNGABLAUF_FIELDS, "FuellungAblauf")
VREK_DEFINE_COMMON_OPS(TFUELLUNGABLAUF)

VREK_DEFINE_DEF(TFUELLUNG202, TFUELLUNG202_FIELDS, "FUELLUNG202")
VREK_DEFINE_COMMON_OPS(TFUELLUNG202)

VREK_DEFINE_DEF(TFUELLSUMME, TFUELLSUMME_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TFUELLSUMME)

VREK_DEFINE_DEF(TACETONIERUNG, TACETONIERUNG_FIELDS, "ACETONIERUNG")
VREK_DEFINE_COMMON_OPS(TACETONIERUNG)

VREK_DEFINE_DEF(TCO2FUELL, TCO2FUELL_FIELDS, "CO2FUELL")
VREK_DEFINE_COMMON_OPS(TCO2FUELL)

VREK_DEFINE_DEF(TLeistungsbuchung, TLeistungsbuchung_FIELDS, "LeistungsBuchung")
VREK_DEFINE_COMMON_OPS(TLeistungsbuchung)

VREK_DEFINE_DEF(TLeistungsZeile, TLeistungsZeile_FIELDS, "LeistungsZeile")
VREK_DEFINE_COMMON_OPS(TLeistungsZeile)

VREK_DEFINE_DEF(TFlaKontoZeile, TFlaKontoZeile_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TFlaKontoZeile)

VREK_DEFINE_DEF(TFlaschenLeistung, TFlaschenLeistung_FIELDS, "FlaschenLeistung")
VREK_DEFINE_COMMON_OPS(TFlaschenLeistung)

VREK_DEFINE_DEF(TWerkAbgang, TWerkAbgang_FIELDS, "WERKABGANG")
VREK_DEFINE_COMMON_OPS(TWerkAbgang)

VREK_DEFINE_DEF(TWerkruecklauf, TWerkruecklauf_FIELDS, "Werkruecklauf")
VREK_DEFINE_COMMON_OPS(TWerkruecklauf)

VREK_DEFINE_DEF(TKontrollNr, TKontrollNr_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TKontrollNr)

VREK_DEFINE_DEF(TKONTROLLBUCHUNG, TKONTROLLBUCHUNG_FIELDS, "KONTROLLBUCHUNG")
VREK_DEFINE_COMMON_OPS(TKONTROLLBUCHUNG)

VREK_DEFINE_DEF(TAUSGABEKONTROLLE, TAUSGABEKONTROLLE_FIELDS, "AUSGABEKONTROLLE")
VREK_DEFINE_COMMON_OPS(TAUSGABEKONTROLLE)

VREK_DEFINE_DEF(TFuellWarteSchlange, TFuellWarteSchlange_FIELDS, "FuellWarteSchlange")
VREK_DEFINE_COMMON_OPS(TFuellWarteSchlange)

VREK_DEFINE_DEF(TFuellWarteSchlangeBeh, TFuellWarteSchlangeBeh_FIELDS, "FuellWarteSchlangeBeh")
VREK_DEFINE_COMMON_OPS(TFuellWarteSchlangeBeh)

VREK_DEFINE_DEF(TBehFws, TBehFws_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehFws)

VREK_DEFINE_DEF(TBehEventFuellung, TBehEventFuellung_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehEventFuellung)

VREK_DEFINE_DEF(TBehaelterFlaEvent, TBehaelterFlaEvent_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehaelterFlaEvent)

int CmpTFuellungEvID(const TFUELLUNG& _a, const TFUELLUNG& _b)
{
    return CmpKeyNumber(_a.EVID, _b.EVID);
}

TFUELLUNG TArrayFuellung::BinSearchByEventID(std::int32_t _EVID) const
{
    TFUELLUNG probe = Probe();
    probe.EVID = _EVID;
    return Search(probe, CmpTFuellungEvID);
}

int CmpFlaEventFlaID(const TFlaEvent& _a, const TFlaEvent& _b)
{
    return CmpKeyNumber(_a.feFLAID, _b.feFLAID);
}

TFlaEvent TArrayFlaEvent::BinSearchByFlaID(std::int32_t _FlaID) const
{
    TFlaEvent probe = Probe();
    probe.feFLAID = _FlaID;
    return Search(probe, CmpFlaEventFlaID);
}

void TArrayFlaEvent::SortByFlaID()
{
    SortWith(CmpFlaEventFlaID);
}

int CmpFlaschenLeistungNummer(const TFlaschenLeistung& _a, const TFlaschenLeistung& _b)
{
    return CmpKeyNumber(_a.fl_DNummer, _b.fl_DNummer);
}

TFlaschenLeistung TArrayFlaschenLeistung::BinSearchByNummer(std::int32_t _Nummer) const
{
    TFlaschenLeistung probe = Probe();
    probe.fl_DNummer = _Nummer;
    return Search(probe, CmpFlaschenLeistungNummer);
}

int CmpFuellWarteSchlangeBehFlaID(const TFuellWarteSchlangeBeh& _a, const TFuellWarteSchlangeBeh& _b)
{
    return CmpKeyNumber(_a.fwsb_FlaID, _b.fwsb_FlaID);
}

void TArrayFuellWarteSchlangeBeh::SortByFlaID()
{
    SortWith(CmpFuellWarteSchlangeBehFlaID);
}

int CmpAcetonierungEvID(const TACETONIERUNG& _a, const TACETONIERUNG& _b)
{
    return CmpKeyNumber(_a.EVID, _b.EVID);
}

int CmpAcetonierungFlaID(const TACETONIERUNG& _a, const TACETONIERUNG& _b)
{
    return CmpKeyNumber(_a.FLAID, _b.FLAID);
}

TACETONIERUNG TArrayAcetonierung::BinSearchByEvID(std::int32_t _EvID) const
{
    TACETONIERUNG probe = Probe();
    probe.EVID = _EvID;
    return Search(probe, CmpAcetonierungEvID);
}

TACETONIERUNG TArrayAcetonierung::BinSearchByFlaID(std::int32_t _FlaID) const
{
    TACETONIERUNG probe = Probe();
    probe.FLAID = _FlaID;
    return Search(probe, CmpAcetonierungFlaID);
}

QString TFlaEvent::GetUserInfo() const
{
    if (feLoginWerk != feWerk)
        return feUserLogin + QStringLiteral("/") + QString::number(feLoginWerk);
    return feUserLogin;
}

void TArrayBehEventFuellung::Add(const TBEHAELTER& _Beh, const TFlaEvent& _Event, const TFUELLUNG& _Fuell)
{
    TBehEventFuellung item;
    item.bplBehaelter = _Beh;
    item.bplFlaEvent = _Event;
    item.bplFuellung = _Fuell;
    TRecordArray::Add(item);
}
