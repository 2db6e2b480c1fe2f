#ifndef MODEL_RECORDS_RECORDS_EVENT_H
#define MODEL_RECORDS_RECORDS_EVENT_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_cylinder.h"

// One event of one cylinder
#define TFlaEvent_FIELDS(C) \
    C(feEVENTID, Int32, 0, "EVENTID", cfIdentity | cfKey) \
    C(feFLAID, Int32, 0, "FLAID", 0) \
    C(feEVENTART, String, 1, "EVENTART", 0) \
    C(feEVENTNUM, Int32, 0, "EVENTNUM", 0) \
    C(feDATUM, DateTimeEx, 0, "DATUM", 0) \
    C(feINFO, String, 20, "INFO", 0) \
    C(feBuchDatum, DateTimeEx, 0, "BuchDatum", 0) \
    C(feUserLogin, String, 10, "UserLogin", 0) \
    C(feWerk, Int32, 0, "Werk", 0) \
    C(feAnSAP, DateTimeEx, 0, "AnSAP", 0) \
    C(feUngueltig, Int32, 0, "Ungueltig", 0) \
    C(feBestVL, Int32, 0, "BestVL", 0) \
    C(feVirtBU, Bool, 0, "VirtBU", 0) \
    C(Vermerk1, String, 60, nullptr, 0) \
    C(Vermerk2, String, 60, nullptr, 0) \
    C(feSFKZ, String, 1, "SFKZ", 0) \
    C(feBatchKZ, String, 1, "BATCHKZ", 0) \
    C(feSperre, String, 1, "Sperre", 0) \
    C(feAnaPoolNr, Int32, 0, "AnaPoolNr", 0) \
    C(feAnaEVID, Int32, 0, "AnaEVID", 0) \
    C(feTeilBst, Int32, 0, "TeilBst", 0) \
    C(feLoginWerk, Int32, 0, "LoginWerk", 0)

struct TFlaEvent {
    VREK_RECORD(TFlaEvent, TFlaEvent_FIELDS)
    VREK_COMMON_OPS(TFlaEvent)
    // The booking user's login, with "/" and the login plant when that differs from the event's plant.
    QString GetUserInfo() const;
};

using TFlaEventFilterFunc = TRecordArray<TFlaEvent>::TFilterFunc;
int CmpFlaEventFlaID(const TFlaEvent& _a, const TFlaEvent& _b);

class TArrayFlaEvent : public TRecordArray<TFlaEvent> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    TFlaEvent BinSearchByFlaID(std::int32_t _FlaID) const;
    void SortByFlaID();
};

// The detail row of a filling event
#define TFUELLUNG_FIELDS(C) \
    C(FLAID, Int32, 0, "", 0) \
    C(EVID, Int32, 0, "", 0) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(Gasart, String, 9, "", 0) \
    C(BehKla, String, 4, "", 0) \
    C(BehTyp, String, 9, "", 0) \
    C(Phase, Int32, 0, "", 0) \
    C(ChargenNr, String, 14, "", 0) \
    C(AblaufTimeStamp, String, 14, "", 0) \
    C(Stelle, Int32, 0, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(PalettenFuellung, Int32, 0, "", 0) \
    C(Fuellmenge, Double, 0, "", 0) \
    C(MEFuellMenge, String, 2, "", 0) \
    C(FuellerNr, String, 2, "", 0) \
    C(Tara, Double, 0, "", 0) \
    C(Sperre, Int32, 0, "", 0) \
    C(FreigabeDatum, DateTimeEx, 0, "", 0) \
    C(FreigabeLogin, String, 10, "", 0) \
    C(ProcAufNr, String, 12, "", 0) \
    C(ModusKZ, String, 1, "", 0) \
    C(FuellWert, Double, 0, "", 0) \
    C(FEinheit, String, 2, "", 0) \
    C(WerkKZ, String, 1, "", 0) \
    C(TankNr, String, 6, "", 0) \
    C(TankZert, String, 14, "", 0) \
    C(VorBereitNr, Int32, 0, "", 0) \
    C(ProtoNr, Int32, 0, "", 0) \
    C(LokalCharge, String, 14, "", 0) \
    C(AlibiID, String, 30, "", 0) \
    C(AlibiGewicht, Double, 0, "", 0) \
    C(ExpirationDate, DateTime, 0, "", 0) \
    C(FreigabeWerk, Int32, 0, "", 0) \
    C(ProductionDate, DateTimeEx, 0, "", 0) \
    C(ValveType, Int32, 0, "", 0)

struct TFUELLUNG {
    VREK_RECORD(TFUELLUNG, TFUELLUNG_FIELDS)
    VREK_COMMON_OPS(TFUELLUNG)
};

int CmpTFuellungEvID(const TFUELLUNG& _a, const TFUELLUNG& _b);

class TArrayFuellung : public TRecordArray<TFUELLUNG> {
public:
    using TRecordArray::Add;
    TFUELLUNG BinSearchByEventID(std::int32_t _EVID) const;
};

// The measured course of one filling at a filling station
#define TFUELLUNGABLAUF_FIELDS(C) \
    C(Werk, Int32, 0, "", 0) \
    C(Stelle, Int32, 0, "", 0) \
    C(AblaufTimeStamp, String, 14, "", 0) \
    C(Qualitaet, String, 10, "", 0) \
    C(Fuellfolge, Int32, 0, "", 0) \
    C(VakuumDruck, Double, 0, "", 0) \
    C(SollGewicht, Double, 0, "", 0) \
    C(Istgewicht, Double, 0, "", 0) \
    C(SollDruck, Double, 0, "", 0) \
    C(IstDruck, Double, 0, "", 0) \
    C(TempAnfang, Double, 0, "", 0) \
    C(TempEnde, Double, 0, "", 0) \
    C(StartZeit, DateTimeEx, 0, "", 0) \
    C(Istverbrauch, Double, 0, "", 0) \
    C(Mindermenge, Double, 0, "", 0) \
    C(Toleranz, Double, 0, "", 0) \
    C(KontFileID, Int32, 0, "", 0)

struct TFUELLUNGABLAUF {
    VREK_RECORD(TFUELLUNGABLAUF, TFUELLUNGABLAUF_FIELDS)
    VREK_COMMON_OPS(TFUELLUNGABLAUF)
};

using TFUELLUNGABLAUFFilterFunc = TRecordArray<TFUELLUNGABLAUF>::TFilterFunc;

class TArrayFuellungAblauf : public TRecordArray<TFUELLUNGABLAUF> {
public:
    using TRecordArray::Assign;
};

// A quantity filling booked as a sum (gas code, class and type with number of pieces and fill value)
#define TFUELLUNG202_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(AblaufTimStamp, String, 14, "", 0) \
    C(Stueckzahl, Int32, 0, "", 0) \
    C(Gasart, String, 9, "", 0) \
    C(BehGroesse, Double, 0, "", 0) \
    C(BehKlasse, String, 4, "", 0) \
    C(BehType, String, 9, "", 0) \
    C(FuellDatum, DateTime, 0, "", cfDateOnly) \
    C(ChargenNummer, String, 14, "", 0) \
    C(Teilbestand, String, 2, "", 0) \
    C(Fueller, String, 2, "", 0) \
    C(Fuellmenge, Double, 0, "", 0) \
    C(MEFuellmenge, String, 2, "", 0) \
    C(Stelle, Int32, 0, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(BuchDatum, DateTimeEx, 0, "", 0)

struct TFUELLUNG202 {
    VREK_RECORD(TFUELLUNG202, TFUELLUNG202_FIELDS)
    VREK_COMMON_OPS(TFUELLUNG202)
};

using TFUELLUNG202FilterFunc = TRecordArray<TFUELLUNG202>::TFilterFunc;

class TArrayFuellung202 : public TRecordArray<TFUELLUNG202> {
public:
    using TRecordArray::Assign;
};

// One line of a filling summary (per gas code, class and type)
#define TFUELLSUMME_FIELDS(C) \
    C(BehGasart, String, 9, "", 0) \
    C(BehKlasse, String, 4, "", 0) \
    C(BehType, String, 9, "", 0) \
    C(Menge, Int32, 0, "", 0) \
    C(Groesse, Double, 0, "", 0) \
    C(MengeGroesse, Double, 0, "", 0) \
    C(Einheit, String, 2, "", 0) \
    C(EinzelBeh, Int32, 0, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(NennEinheit, String, 2, "", 0) \
    C(FuellWert, Double, 0, "", 0) \
    C(FEinheit, String, 2, "", 0) \
    C(CalcError, Text, 0, "", 0)

struct TFUELLSUMME {
    VREK_RECORD(TFUELLSUMME, TFUELLSUMME_FIELDS)
    VREK_COMMON_OPS(TFUELLSUMME)
};

// The acetone (solvent) filling of an acetylene cylinder with its measured and calculated values
#define TACETONIERUNG_FIELDS(C) \
    C(FLAID, Int32, 0, "", 0) \
    C(EVID, Int32, 0, "", 0) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(Gasart, String, 9, "", 0) \
    C(BehKla, String, 4, "", 0) \
    C(BehTyp, String, 9, "", 0) \
    C(Stelle, Int32, 0, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(Tara, Double, 0, "", 0) \
    C(RefDruckInnen, Double, 0, "", 0) \
    C(RefDruckAussen, Double, 0, "", 0) \
    C(RefTempInnen, Double, 0, "", 0) \
    C(RefTempAusssen, Double, 0, "", 0) \
    C(BehaelterDruck, Double, 0, "", 0) \
    C(BehaelterTemp, Double, 0, "", 0) \
    C(RechAcetonGesamt, Double, 0, "", 0) \
    C(RechRestC2H2, Double, 0, "", 0) \
    C(RechSollGewicht, Double, 0, "", 0) \
    C(RechAcetonMenge, Double, 0, "", 0) \
    C(VorGewicht, Double, 0, "", 0) \
    C(Dosierung, Bool, 0, "KeineDosierung", 0) \
    C(EndGewicht, Double, 0, "", 0) \
    C(Fehler, Int32, 0, "", 0) \
    C(RefQuelle, String, 1, "", 0) \
    C(Gefuellt, Bool, 0, "", 0) \
    C(RealAcetylene, Double, 0, "", 0) \
    C(RealAcetone, Double, 0, "", 0) \
    C(AppropriateFillingEVID, Int32, 0, "", 0) \
    C(AcetoneReturn, Double, 0, "", 0) \
    C(AcetyleneReturn, Double, 0, "", 0)

struct TACETONIERUNG {
    VREK_RECORD(TACETONIERUNG, TACETONIERUNG_FIELDS)
    VREK_COMMON_OPS(TACETONIERUNG)
};

using TACETONIERUNGFilterFunc = TRecordArray<TACETONIERUNG>::TFilterFunc;
int CmpAcetonierungEvID(const TACETONIERUNG& _a, const TACETONIERUNG& _b);
int CmpAcetonierungFlaID(const TACETONIERUNG& _a, const TACETONIERUNG& _b);

class TArrayAcetonierung : public TRecordArray<TACETONIERUNG> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    TACETONIERUNG BinSearchByEvID(std::int32_t _EvID) const;
    TACETONIERUNG BinSearchByFlaID(std::int32_t _FlaID) const;
};

// The detail row of a carbon dioxide filling
#define TCO2FUELL_FIELDS(C) \
    C(FUELLID, Int32, 0, "", 0) \
    C(EVENTID, Int32, 0, "", 0) \
    C(DATUM, DateTimeEx, 0, "", 0) \
    C(FUELLER, String, 10, "", 0) \
    C(GEWICHTVORFUELLUNG, Double, 0, "", 0) \
    C(ISTFUELLGEWICHT, Double, 0, "", 0) \
    C(GEWICHTNACHFUELLUNG, Double, 0, "", 0) \
    C(WAAGENNUMMER, Int32, 0, "", 0) \
    C(Marke, Int32, 0, "", 0) \
    C(ChargeNr, String, 14, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(Verbrauch, Double, 0, "", 0) \
    C(Sperre, Int32, 0, "", 0) \
    C(FreigabeDatum, DateTimeEx, 0, "", 0) \
    C(FreigabeLogin, String, 10, "", 0) \
    C(AblaufStamp, String, 14, "", 0) \
    C(BGasart, String, 9, "", 0) \
    C(BKlasse, String, 4, "", 0) \
    C(BType, String, 9, "", 0) \
    C(ProcAufNr, String, 12, "", 0) \
    C(ModusKZ, String, 1, "", 0) \
    C(FuellWert, Double, 0, "", 0) \
    C(FEinheit, String, 2, "", 0) \
    C(WerkKZ, String, 1, "", 0) \
    C(TankNr, String, 6, "", 0) \
    C(TankZert, String, 14, "", 0) \
    C(VorBereitNr, Int32, 0, "", 0) \
    C(ProtoNr, Int32, 0, "", 0) \
    C(LokalCharge, String, 14, "", 0) \
    C(BID, String, 18, "", 0)

struct TCO2FUELL {
    VREK_RECORD(TCO2FUELL, TCO2FUELL_FIELDS)
    VREK_COMMON_OPS(TCO2FUELL)
};

// A service booked on a cylinder event
#define TLeistungsbuchung_FIELDS(C) \
    C(lb_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(lb_EVID, Int32, 0, "", 0) \
    C(lb_Datum, DateTimeEx, 0, "", 0) \
    C(lb_Fueller, String, 10, "", 0) \
    C(lb_Verrechnet, DateTimeEx, 0, "", 0) \
    C(lb_Source, String, 1, "", cfNoCompare) \
    C(lb_MainRule, Int32, 0, "", 0) \
    C(lb_Status, Int32, 0, "", 0)

struct TLeistungsbuchung {
    VREK_RECORD(TLeistungsbuchung, TLeistungsbuchung_FIELDS)
    VREK_COMMON_OPS(TLeistungsbuchung)
};

// One service line of a service booking
#define TLeistungsZeile_FIELDS(C) \
    C(lz_BuchID, Int32, 0, "", 0) \
    C(lz_LaufNr, Int32, 0, "", 0) \
    C(lz_LeistungsNr, Int32, 0, "", 0) \
    C(lz_ServiceStep, Int32, 0, "", 0) \
    C(lz_Result, Bool, 0, "", 0) \
    C(lz_SparePart, Int32, 0, "", 0) \
    C(lz_SparePartSerial, String, 30, "", 0) \
    C(lz_Description, String, 100, "", 0) \
    C(lz_PartNo, String, 20, "", 0) \
    C(lz_Key, String, 20, "", 0)

struct TLeistungsZeile {
    VREK_RECORD(TLeistungsZeile, TLeistungsZeile_FIELDS)
    VREK_COMMON_OPS(TLeistungsZeile)
};

class TArrayLeistungsZeile : public TRecordArray<TLeistungsZeile> {
public:
    using TRecordArray::Add;
};

// One line of the account of a cylinder as the cylinder window shows it
#define TFlaKontoZeile_FIELDS(C) \
    C(Art, String, 20, "", 0) \
    C(EVID, Int32, 0, "", 0) \
    C(EvNum, Int32, 0, "", 0) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(Login, String, 10, "", 0) \
    C(BuchDatum, DateTimeEx, 0, "", 0) \
    C(WerkNum, Int32, 0, "", 0) \
    C(UnGueltig, Int32, 0, "", 0) \
    C(FLAID, Int32, 0, "", 0) \
    C(InfoText, String, 20, "", 0) \
    C(BestVL, Int32, 0, "", 0) \
    C(VirtBu, Bool, 0, "", 0) \
    C(KSNummer, String, 18, "", 0) \
    C(KundeVon, String, 12, "", 0) \
    C(KundeAn, String, 12, "", 0) \
    C(MieteVon, DateTime, 0, "", cfDateOnly) \
    C(MieteBis, DateTime, 0, "", cfDateOnly) \
    C(RefNum, String, 20, "", 0) \
    C(VollRet, Bool, 0, "", 0) \
    C(KZMiete, Int32, 0, "", 0) \
    C(BatchKZ, String, 1, "", 0) \
    C(Sperre, String, 1, "", 0) \
    C(RetestResult, String, 1, "", 0) \
    C(LoginWerk, Int32, 0, "", 0)

struct TFlaKontoZeile {
    VREK_RECORD(TFlaKontoZeile, TFlaKontoZeile_FIELDS)
    VREK_COMMON_OPS(TFlaKontoZeile)
};

using TFlaKontoZeileFilterFunc = TRecordArray<TFlaKontoZeile>::TFilterFunc;

class TArrayFlaKontoZeile : public TRecordArray<TFlaKontoZeile> {
public:
    using TRecordArray::Assign;
};

// One cylinder service that can be booked
#define TFlaschenLeistung_FIELDS(C) \
    C(fl_DNummer, Int32, 0, "", 0) \
    C(fl_WaagenText, String, 20, "", 0) \
    C(fl_ArtikelNummer, String, 18, "", 0) \
    C(fl_Beschreibung, String, 60, "", 0) \
    C(fl_Kennung, String, 6, "", 0) \
    C(fl_CCODE, String, 2, "", 0) \
    C(fl_Vivurevesregister, Int32, 0, "", cfNoCompare) \
    C(fl_IsDefault, Bool, 0, "", cfNoCompare) \
    C(fl_SetValveDate, Bool, 0, "", cfNoCompare) \
    C(fl_WebAuswahl, Int32, 0, "", cfNoCompare) \
    C(fl_UserDone, Bool, 0, "", cfNoCompare) \
    C(fl_WinCtl, Control, 0, nullptr, cfNoCompare)

struct TFlaschenLeistung {
    VREK_RECORD(TFlaschenLeistung, TFlaschenLeistung_FIELDS)
    VREK_COMMON_OPS(TFlaschenLeistung)
};

using TFlaschenLeistungFilterFunc = TRecordArray<TFlaschenLeistung>::TFilterFunc;
int CmpFlaschenLeistungNummer(const TFlaschenLeistung& _a, const TFlaschenLeistung& _b);

class TArrayFlaschenLeistung : public TRecordArray<TFlaschenLeistung> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    TFlaschenLeistung BinSearchByNummer(std::int32_t _Nummer) const;
};

// A dispatch of a cylinder from a plant
#define TWerkAbgang_FIELDS(C) \
    C(EVID, Int32, 0, "", 0) \
    C(FLAID, Int32, 0, "", 0) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(KundeNr, String, 12, "", 0) \
    C(LFNummer, String, 18, "", 0) \
    C(MZKenn, Int32, 0, "", 0) \
    C(RBuchung, Bool, 0, "", 0) \
    C(RefKey, String, 1, "", 0) \
    C(PaletteNr, String, 16, "FlaNum", 0) \
    C(Vermerk1, String, 60, nullptr, 0) \
    C(Vermerk2, String, 60, nullptr, 0)

struct TWerkAbgang {
    VREK_RECORD(TWerkAbgang, TWerkAbgang_FIELDS)
    VREK_COMMON_OPS(TWerkAbgang)
};

// A return of a cylinder to a plant
#define TWerkruecklauf_FIELDS(C) \
    C(EVID, Int32, 0, "", 0) \
    C(FLAID, Int32, 0, "", 0) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(KundeNr, String, 12, "", 0) \
    C(KZ_Miete, Int32, 0, "", 0) \
    C(RSNummer, String, 18, "", 0) \
    C(AufJournal, Int32, 0, "", 0) \
    C(Tournr, Int32, 0, "", 0) \
    C(StockNr, Int32, 0, "VollRet", 0) \
    C(Kappe, Int32, 0, "", 0) \
    C(AnWerkKdn, String, 12, "", 0) \
    C(RefKey, String, 1, "", 0) \
    C(FlaNum, String, 16, "", 0) \
    C(VorgangNr, String, 2, "", 0) \
    C(ChargenNr, String, 14, "", 0) \
    C(ScannerID, String, 6, "", 0) \
    C(Vermerk1, String, 60, nullptr, 0) \
    C(Vermerk2, String, 60, nullptr, 0) \
    C(OrderPosNr, String, 6, "", 0)

struct TWerkruecklauf {
    VREK_RECORD(TWerkruecklauf, TWerkruecklauf_FIELDS)
    VREK_COMMON_OPS(TWerkruecklauf)
};

// A control number with its date
#define TKontrollNr_FIELDS(C) \
    C(Nr, String, 18, "KSNummer", 0) \
    C(Datum, DateTimeEx, 0, "", 0)

struct TKontrollNr {
    VREK_RECORD(TKontrollNr, TKontrollNr_FIELDS)
    VREK_COMMON_OPS(TKontrollNr)
};

// A booking of a customer control voucher; KSNum is a TKontrollNr and is initialised, cleared and compared as
// such
#define TKONTROLLBUCHUNG_FIELDS(C) \
    C(EVID, Int32, 0, "", 0) \
    C(FLAID, Int32, 0, "", 0) \
    C(KSNum, Record, TKontrollNr, "", cfEmbedded) \
    C(KundeVon, String, 12, "", 0) \
    C(KundeAn, String, 12, "", 0) \
    C(SammelKSNummer, String, 18, "", 0) \
    C(MZKenn, Int32, 0, "", 0) \
    C(KontLogin, String, 10, "", 0) \
    C(KontDatum, DateTimeEx, 0, "", 0) \
    C(FlaNum, String, 18, "", 0) \
    C(Vermerk1, String, 60, nullptr, 0) \
    C(Vermerk2, String, 60, nullptr, 0)

struct TKONTROLLBUCHUNG {
    VREK_RECORD(TKONTROLLBUCHUNG, TKONTROLLBUCHUNG_FIELDS)
    VREK_COMMON_OPS(TKONTROLLBUCHUNG)
};

// An output control booking
#define TAUSGABEKONTROLLE_FIELDS(C) \
    C(AGKID, Int32, 0, "", cfIdentity | cfKey) \
    C(EVENTID, Int32, 0, "", 0) \
    C(DATUM, DateTimeEx, 0, "", 0) \
    C(FUELLER, String, 10, "", 0) \
    C(FUELLMENGE, Double, 0, "", 0) \
    C(MEFuellMenge, String, 2, "", 0) \
    C(Stelle, Int32, 0, "", 0) \
    C(Werk, Int32, 0, "", 0)

struct TAUSGABEKONTROLLE {
    VREK_RECORD(TAUSGABEKONTROLLE, TAUSGABEKONTROLLE_FIELDS)
    VREK_COMMON_OPS(TAUSGABEKONTROLLE)
};

// The head of a filling queue of a filling station
#define TFuellWarteSchlange_FIELDS(C) \
    C(fws_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fws_Werk, Int32, 0, "", 0) \
    C(fws_FStelle, Int32, 0, "", 0) \
    C(fws_Status, Int32, 0, "", 0) \
    C(fws_ScanDatum, DateTimeEx, 0, "", 0) \
    C(fws_ScanID, String, 6, "", 0) \
    C(fws_Gasart, String, 9, "", 0) \
    C(fws_Charge, String, 14, "", 0) \
    C(fws_Login, String, 10, "", 0) \
    C(fws_ComCheckVal, String, 40, "", 0) \
    C(fws_AnSPSStatus, Int32, 0, "", 0) \
    C(fws_QueueID, String, 30, "", 0) \
    C(fws_BatchProdDate, DateTimeEx, 0, "", 0) \
    C(fws_PalBid, String, 18, "", 0) \
    C(fws_ProcAufNr, String, 12, "", 0) \
    C(fws_FillPressure, Double, 0, "", 0)

struct TFuellWarteSchlange {
    VREK_RECORD(TFuellWarteSchlange, TFuellWarteSchlange_FIELDS)
    VREK_COMMON_OPS(TFuellWarteSchlange)
};

using TFuellWarteSchlangeFilterFunc = TRecordArray<TFuellWarteSchlange>::TFilterFunc;

class TArrayFuellWarteSchlange : public TRecordArray<TFuellWarteSchlange> {
public:
    using TRecordArray::Assign;
};

// One cylinder of a filling queue
#define TFuellWarteSchlangeBeh_FIELDS(C) \
    C(fwsb_KopfID, Int32, 0, "", 0) \
    C(fwsb_FlaID, Int32, 0, "", 0) \
    C(fwsb_ScannFolge, Int32, 0, "", 0) \
    C(fwsb_ByPassFilling, Bool, 0, "", 0) \
    C(fwsb_ExpirationDate, DateTime, 0, "", 0)

struct TFuellWarteSchlangeBeh {
    VREK_RECORD(TFuellWarteSchlangeBeh, TFuellWarteSchlangeBeh_FIELDS)
    VREK_COMMON_OPS(TFuellWarteSchlangeBeh)
};

using TFuellWarteSchlangeBehFilterFunc = TRecordArray<TFuellWarteSchlangeBeh>::TFilterFunc;
int CmpFuellWarteSchlangeBehFlaID(const TFuellWarteSchlangeBeh& _a, const TFuellWarteSchlangeBeh& _b);

class TArrayFuellWarteSchlangeBeh : public TRecordArray<TFuellWarteSchlangeBeh> {
public:
    using TRecordArray::Assign;
    void SortByFlaID();
};

// A cylinder row with its filling-queue row and status row
#define TBehFws_FIELDS(C) \
    C(Behaelter, Record, TBEHAELTER, "", 0) \
    C(FuellwarteschlangeBeh, Record, TFuellWarteSchlangeBeh, "", 0) \
    C(Status, Record, TBEHSTATUS, "", 0)

struct TBehFws {
    VREK_RECORD(TBehFws, TBehFws_FIELDS)
    VREK_COMMON_OPS(TBehFws)
};

// A cylinder row with an event and its filling row
#define TBehEventFuellung_FIELDS(C) \
    C(bplBehaelter, Record, TBEHAELTER, "", 0) \
    C(bplFlaEvent, Record, TFlaEvent, "", 0) \
    C(bplFuellung, Record, TFUELLUNG, "", 0)

struct TBehEventFuellung {
    VREK_RECORD(TBehEventFuellung, TBehEventFuellung_FIELDS)
    VREK_COMMON_OPS(TBehEventFuellung)
};

using TBehEventFuellungFilterFunc = TRecordArray<TBehEventFuellung>::TFilterFunc;

class TArrayBehEventFuellung : public TRecordArray<TBehEventFuellung> {
public:
    using TRecordArray::Assign;
    // Appends one element made of the three records.
    void Add(const TBEHAELTER& _Beh, const TFlaEvent& _Event, const TFUELLUNG& _Fuell);
};

// A cylinder row with one of its events, used where lists of events are shown with their cylinder
#define TBehaelterFlaEvent_FIELDS(C) \
    C(bfeBehaelter, Record, TBEHAELTER, "", 0) \
    C(bfeFlaEvent, Record, TFlaEvent, "", 0)

struct TBehaelterFlaEvent {
    VREK_RECORD(TBehaelterFlaEvent, TBehaelterFlaEvent_FIELDS)
    VREK_COMMON_OPS(TBehaelterFlaEvent)
};

using TBehaelterFlaEventFilterFunc = TRecordArray<TBehaelterFlaEvent>::TFilterFunc;

class TArrayBehaelterFlaEvent : public TRecordArray<TBehaelterFlaEvent> {
public:
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

#endif
