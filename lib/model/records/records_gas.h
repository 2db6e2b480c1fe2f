#ifndef MODEL_RECORDS_RECORDS_GAS_H
#define MODEL_RECORDS_RECORDS_GAS_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_cylinder.h"
#include "records_event.h"

// One unit of measure
#define TMEEINHEIT_FIELDS(C) \
    C(me_MeKey, String, 2, "MeKey", cfKey) \
    C(me_Bezeichnung, String, 15, "Bezeichnung", 0) \
    C(me_KleinGrenze, Double, 0, "KleinGrenze", 0) \
    C(me_Berichtseinheit, String, 2, "Berichtseinheit", 0) \
    C(me_CCODE, String, 2, "CCODE", cfKey) \
    C(me_SAPCode, String, 3, "SAPCode", 0) \
    C(me_PhysUnit, Enum, TUnitType, "PhysUnit", 0) \
    C(mw_IsReferenz, Bool, 0, "IsReferenz", 0) \
    C(mw_Factor, Double, 0, "Factor", 0)

struct TMEEINHEIT {
    VREK_RECORD(TMEEINHEIT, TMEEINHEIT_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TMEEINHEIT)
};

using TMEEINHEITFilterFunc = TRecordArray<TMEEINHEIT>::TFilterFunc;
int CmpMEEinheit(const TMEEINHEIT& _a, const TMEEINHEIT& _b);

class TArrayMEEinheit : public TRecordArray<TMEEINHEIT> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByMeEinheit();
    TMEEINHEIT BinSearchByKey(const TString2& _Key) const;
};

// One chemical gas component
#define TGASCHEM_FIELDS(C) \
    C(KurzBez, String, 10, "", cfKey) \
    C(Formel, String, 12, "", 0) \
    C(Bezeichnung, String, 40, "", 0) \
    C(VolumenLiter, Double, 0, "", 0) \
    C(Gewicht, Double, 0, "", 0) \
    C(CCODE, String, 2, "", cfKey) \
    C(SPSID, Int32, 0, "", 0)

struct TGASCHEM {
    VREK_RECORD(TGASCHEM, TGASCHEM_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TGASCHEM)
};

using TGASCHEMFilterFunc = TRecordArray<TGASCHEM>::TFilterFunc;
int CmpGasChemKurzBez(const TGASCHEM& _a, const TGASCHEM& _b);

class TArrayGasChem : public TRecordArray<TGASCHEM> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByKurzBez();
    TGASCHEM BinSearchByKurzBez(const TString2& _CC, const TString10& _Key, int& _idx) const;
};

// One gas code
#define TGasart_FIELDS(C) \
    C(GasNum, String, 9, "", cfKey) \
    C(Bezeichnung, String, 40, "", 0) \
    C(SichBlattNr, String, 12, "", 0) \
    C(UnfallBlattNr, String, 12, "", 0) \
    C(GewichtFaktor, Double, 0, "", 0) \
    C(SubNr, Int32, 0, "", 0) \
    C(Kompress200, Double, 0, "", 0) \
    C(KostenStelle, Int32, 0, "", 0) \
    C(BerichtGruppe, String, 20, "", 0) \
    C(ChargeNr, Int32, 0, "", 0) \
    C(MengenMode, Int32, 0, "", 0) \
    C(MengeKlassen, String, 30, "", 0) \
    C(Rureduvgruppe, Int32, 0, "", 0) \
    C(VivureveRegister, Int32, 0, "", 0) \
    C(CCODE, String, 2, "", cfKey) \
    C(GasNumIndex, String, 9, "", 0) \
    C(DirektModus, Int32, 0, "", 0) \
    C(Kategorie, String, 10, "", 0) \
    C(FuellArt, Int32, 0, "", 0) \
    C(GasGruppe, String, 4, "", 0) \
    C(ENGruppe, String, 4, "", 0) \
    C(SPMatGrp, Int32, 0, "", 0) \
    C(SPVentAnsch, Int32, 0, "", 0) \
    C(SPVentMat, Int32, 0, "", 0) \
    C(SPPrDruck, Double, 0, "", 0) \
    C(Kompress150, Double, 0, "", 0) \
    C(Kompress300, Double, 0, "", 0) \
    C(FuellGrp, Int32, 0, "", 0) \
    C(BerichtGrp, Int32, 0, "", 0) \
    C(Mandant, String, 5, "", 0) \
    C(AnaPruefHaufigkeit, String, 1, "", 0) \
    C(ExpirationMode, Int32, 0, "", 0) \
    C(ExpirationDate, DateTime, 0, "", 0) \
    C(ExpirationPeriod, Int32, 0, "", 0) \
    C(AutoLogLeafLet, Bool, 0, "", 0) \
    C(AnaWerke, String, 255, "", 0) \
    C(NonCylinderAsset, Bool, 0, "", 0) \
    C(ExpUnit, Int32, 0, "", 0) \
    C(ExpRoundMode, Int32, 0, "", 0) \
    C(FirstDayOfWeek, Int32, 0, "", 0) \
    C(ForbidBCChange, Bool, 0, "", 0) \
    C(GascodeType, Int32, 0, "", 0) \
    C(BatchLabelPrint, Enum, TBatchLabelPrintStep, "", 0) \
    C(Aendd, DateTimeEx, 0, "", cfNoCompare | cfNoLine)

struct TGasart {
    VREK_RECORD(TGasart, TGasart_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TGasart)
};

using TGasartFilterFunc = TRecordArray<TGasart>::TFilterFunc;
int CmpGasart(const TGasart& _a, const TGasart& _b);

class TArrayGasart : public TRecordArray<TGasart> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void Sort();
    TGasart Find(const QString& _Key) const;
};

// One component of a gas code
#define TGASKOMPONENTE_FIELDS(C) \
    C(GasPra, String, 9, "", 0) \
    C(SubNr, Int32, 0, "", 0) \
    C(GasChem, String, 10, "", 0) \
    C(Prozentanteil, Double, 0, "", 0) \
    C(Gewicht, Double, 0, "", 0) \
    C(Fuellfolge, Int32, 0, "", 0) \
    C(Vakuum, Double, 0, "", 0) \
    C(ToleranzProz, Double, 0, "", 0)

struct TGASKOMPONENTE {
    VREK_RECORD(TGASKOMPONENTE, TGASKOMPONENTE_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_DECLARE_INIT
    VREK_DECLARE_CLEARSTRING
    VREK_DECLARE_LINE
    // The common comparison, with the weights equal when they differ by at most 0.001.
    bool Compare(const TGASKOMPONENTE& _CmpRec) const;
};

using TGASKOMPONENTEFilterFunc = TRecordArray<TGASKOMPONENTE>::TFilterFunc;
int CmpLadeKompoListe(const TGASKOMPONENTE& _a, const TGASKOMPONENTE& _b);

class TArrayGasKomponente : public TRecordArray<TGASKOMPONENTE> {
public:
    using TRecordArray::Assign;
    void SortKompoList();
};

// A gas group
#define TGASARTGRUPPE_FIELDS(C) \
    C(gg_GasKey, String, 4, "", 0) \
    C(gg_Beschreibung, String, 40, "", 0) \
    C(gg_CCODE, String, 2, "", 0) \
    C(gg_ReviRegister, Int32, 0, "", 0)

struct TGASARTGRUPPE {
    VREK_RECORD(TGASARTGRUPPE, TGASARTGRUPPE_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TGASARTGRUPPE)
};

using TGASARTGRUPPEFilterFunc = TRecordArray<TGASARTGRUPPE>::TFilterFunc;
int CmpGasartGruppe(const TGASARTGRUPPE& _a, const TGASARTGRUPPE& _b);

class TArrayGasArtGruppe : public TRecordArray<TGASARTGRUPPE> {
public:
    using TRecordArray::Assign;
    void Sort();
    TGASARTGRUPPE Find(const QString& _Key) const;
};

// A cylinder of gas code GasartFill may be filled with the lower gas code GasartLower, with the permission
// key RechtKey
#define TGasdowngrade_FIELDS(C) \
    C(GasartFill, String, 9, "", 0) \
    C(GasartLower, String, 9, "", 0) \
    C(CCODE, String, 2, "", 0) \
    C(RechtKey, String, 20, "", 0)

struct TGasdowngrade {
    VREK_RECORD(TGasdowngrade, TGasdowngrade_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TGasdowngrade)
};

using TGasdowngradeFilterFunc = TRecordArray<TGasdowngrade>::TFilterFunc;
int CmpGasDownGradeFillLower(const TGasdowngrade& _a, const TGasdowngrade& _b);

class TArrayGasDowngrade : public TRecordArray<TGasdowngrade> {
public:
    using TRecordArray::Assign;
    TGasdowngrade BinSearchByFillLower(const QString& _Fill, const QString& _Lower) const;
    void SortByFillLower();
};

// One step of a gas-code change, with the permission keys it needs
#define TGAWSchritt_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(CCODE, String, 2, "", 0) \
    C(Schritt, Int32, 0, "", 0) \
    C(KurzBez, String, 30, "", 0) \
    C(MitRecht, Bool, 0, "", 0) \
    C(RechKey, String, 20, "", 0) \
    C(MitRechtFG, Bool, 0, "", 0) \
    C(RechtKeyFG, String, 20, "", 0)

struct TGAWSchritt {
    VREK_RECORD(TGAWSchritt, TGAWSchritt_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TGAWSchritt)
};

using TGAWSchrittFilterFunc = TRecordArray<TGAWSchritt>::TFilterFunc;
int CmpGAWSchrittSchritt(const TGAWSchritt& _a, const TGAWSchritt& _b);

class TArrayGAWSchritt : public TRecordArray<TGAWSchritt> {
public:
    using TRecordArray::Assign;
    TGAWSchritt BinSearchBySchritt(std::int32_t _Schritt) const;
};

// The steps required to change from a gas category and group to another
#define TGAWRegel_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(FromKat, Int32, 0, "", 0) \
    C(FromGruppe, String, 4, "", 0) \
    C(ToKat, Int32, 0, "", 0) \
    C(ToGruppe, String, 4, "", 0) \
    C(Schritte, String, 255, "", 0)

struct TGAWRegel {
    VREK_RECORD(TGAWRegel, TGAWRegel_FIELDS)
    VREK_COMMON_OPS(TGAWRegel)
};

using TGAWRegelFilterFunc = TRecordArray<TGAWRegel>::TFilterFunc;
int CmpGAWRegelFromKatToKatFromGrpToGrp(const TGAWRegel& _a, const TGAWRegel& _b);

class TArrayGAWRegel : public TRecordArray<TGAWRegel> {
public:
    using TRecordArray::Assign;
    TGAWRegel BinSearchFromKatToKatFromGrpToGrp(std::int32_t _FromKat, std::int32_t _ToKat, const QString& _FromGrp, const QString& _ToGrp) const;
    void SortByFromKatToKatFromGrpToGrp();
};

// Eight volume values for a cylinder size and unit
#define TVOLUMENWERTE_FIELDS(C) \
    C(vw_BehGroesse, Double, 0, "", 0) \
    C(vw_MEinheit, String, 2, "", 0) \
    C(vw_VolWert1, Double, 0, "", 0) \
    C(vw_VolWert2, Double, 0, "", 0) \
    C(vw_VolWert3, Double, 0, "", 0) \
    C(vw_VolWert4, Double, 0, "", 0) \
    C(vw_VolWert5, Double, 0, "", 0) \
    C(vw_VolWert6, Double, 0, "", 0) \
    C(vw_VolWert7, Double, 0, "", 0) \
    C(vw_VolWert8, Double, 0, "", 0)

struct TVOLUMENWERTE {
    VREK_RECORD(TVOLUMENWERTE, TVOLUMENWERTE_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TVOLUMENWERTE)
};

using TVOLUMENWERTEFilterFunc = TRecordArray<TVOLUMENWERTE>::TFilterFunc;

class TArrayVolumenWerte : public TRecordArray<TVOLUMENWERTE> {
public:
    using TRecordArray::Assign;
};

// One impurity that analyses can measure
#define TGASVERUNREINIGUNG_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(CFormel, String, 9, "", 0) \
    C(Beschreibung, String, 60, "", 0) \
    C(Reihenfolge, Int32, 0, "", 0)

struct TGASVERUNREINIGUNG {
    VREK_RECORD(TGASVERUNREINIGUNG, TGASVERUNREINIGUNG_FIELDS)
    VREK_COMMON_OPS(TGASVERUNREINIGUNG)
};

using TGASVERUNREINIGUNGFilterFunc = TRecordArray<TGASVERUNREINIGUNG>::TFilterFunc;

class TArrayGasVerunreinigung : public TRecordArray<TGASVERUNREINIGUNG> {
public:
    using TRecordArray::Assign;
};

// One analysis specification of a gas code (component, target, limits)
#define TGASANALYSE_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(GasPra, String, 9, "", 0) \
    C(SubNr, Int32, 0, "", 0) \
    C(CFormel, String, 9, "", 0) \
    C(Sollwert, Double, 0, "", 0) \
    C(GrenzWertArt, Int32, 0, "", 0) \
    C(GrenzWert1, Double, 0, "", 0) \
    C(GrenzWert2, Double, 0, "", 0) \
    C(PflichtWert, Bool, 0, "", 0) \
    C(ZusatzInfo, String, 60, "", 0) \
    C(Warnung, Bool, 0, "", 0) \
    C(Warnwert, Double, 0, "", 0) \
    C(Toleranz, Double, 0, "", 0) \
    C(PruefungImLabor, Bool, 0, "", 0) \
    C(EinheitNeu, String, 2, "", 0)

struct TGASANALYSE {
    VREK_RECORD(TGASANALYSE, TGASANALYSE_FIELDS)
    VREK_COMMON_OPS(TGASANALYSE)
};

using TGASANALYSEFilterFunc = TRecordArray<TGASANALYSE>::TFilterFunc;
int CmpGasAnalyse(const TGASANALYSE& _a, const TGASANALYSE& _b);

class TArrayGasanalyse : public TRecordArray<TGASANALYSE> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByGasartCFormel();
    TGASANALYSE BinSearchByGasartCFormel(const TString9& _Gasart, const TString9& _CFormel) const;
};

// One analysis booked for an event, with its release
#define TANALYSENBUCHUNG_FIELDS(C) \
    C(ay_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ay_EVENTID, Int32, 0, "", 0) \
    C(ay_Zeitstempel, String, 14, "", 0) \
    C(ay_Chargennr, String, 14, "", 0) \
    C(ay_Messdauer, Double, 0, "", 0) \
    C(ay_Ergebnis, Bool, 0, "", 0) \
    C(ay_Info, String, 60, "", 0) \
    C(ay_Ablauf, String, 14, "", 0) \
    C(ay_Freigabe, Bool, 0, "", 0) \
    C(ay_FreigabeDatum, DateTimeEx, 0, "", 0) \
    C(ay_FreigabeLogin, String, 10, "", 0) \
    C(ay_FuellungID, Int32, 0, "", 0) \
    C(ay_FreigabeWerk, Int32, 0, "", 0)

struct TANALYSENBUCHUNG {
    VREK_RECORD(TANALYSENBUCHUNG, TANALYSENBUCHUNG_FIELDS)
    VREK_COMMON_OPS(TANALYSENBUCHUNG)
};

// An event with its analysis booking
#define TAnalysenbuchungFlaevent_FIELDS(C) \
    C(afFlaevent, Record, TFlaEvent, "", 0) \
    C(afAnalysenbuchung, Record, TANALYSENBUCHUNG, "", 0)

struct TAnalysenbuchungFlaevent {
    VREK_RECORD(TAnalysenbuchungFlaevent, TAnalysenbuchungFlaevent_FIELDS)
    VREK_COMMON_OPS(TAnalysenbuchungFlaevent)
};

using TAnalysenbuchungFlaeventFilterFunc = TRecordArray<TAnalysenbuchungFlaevent>::TFilterFunc;

class TArrayAnalysenBuchungFlaEvent : public TRecordArray<TAnalysenbuchungFlaevent> {
public:
    using TRecordArray::Assign;
    // Appends one element made of the two records.
    void Add(const TFlaEvent& _Event, const TANALYSENBUCHUNG& _Ana);
};

// One measured value of an analysis booking
#define TANALYSENWERTE_FIELDS(C) \
    C(aw_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(aw_BUCHID, Int32, 0, "", 0) \
    C(aw_CFormel, String, 9, "", 0) \
    C(aw_GeraeteID, Int32, 0, "", 0) \
    C(aw_Messwert, Double, 0, "", 0) \
    C(aw_Messstelle, Int32, 0, "", 0) \
    C(aw_Einzelergebnis, Bool, 0, "", 0) \
    C(aw_Info, String, 60, "", 0) \
    C(aw_Einheit, String, 2, "", 0) \
    C(aw_LimitStr, String, 40, "", 0) \
    C(aw_BidNr, String, 18, "", 0) \
    C(aw_IsNull, Bool, 0, "", 0)

struct TANALYSENWERTE {
    VREK_RECORD(TANALYSENWERTE, TANALYSENWERTE_FIELDS)
    VREK_COMMON_OPS(TANALYSENWERTE)
};

using TANALYSENWERTEFilterFunc = TRecordArray<TANALYSENWERTE>::TFilterFunc;

class TArrayAnalysenWerte : public TRecordArray<TANALYSENWERTE> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

// A cylinder waiting for analysis at an analysis device
#define TAnaWarteSchlange_FIELDS(C) \
    C(BIDNR, String, 18, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(Stelle, Int32, 0, "", 0) \
    C(GeraeteID, String, 14, "", 0) \
    C(DatumZeit, DateTimeEx, 0, "", 0) \
    C(Login, String, 10, "", 0) \
    C(AendDat, DateTimeEx, 0, "", 0) \
    C(Status, Int32, 0, "", 0) \
    C(Ergebnis, Bool, 0, "", 0) \
    C(SubNr, Int32, 0, "", 0) \
    C(ConnectionPoint, Int32, 0, "", 0)

struct TAnaWarteSchlange {
    VREK_RECORD(TAnaWarteSchlange, TAnaWarteSchlange_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TAnaWarteSchlange)
};

// An analysis pool (a group of filled cylinders released by one analysis)
#define TRunningAnaPoolNo_FIELDS(C) \
    C(rap_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rap_TimeStamp, DateTimeEx, 0, "", 0) \
    C(rap_Status, Int32, 0, "", 0) \
    C(rap_PrintedBID, String, 20, "", 0) \
    C(rap_ApprovedLogin, String, 10, "", 0) \
    C(rap_ApprovedLocation, Int32, 0, "", 0) \
    C(rap_ApprovedTimeStamp, DateTimeEx, 0, "", 0) \
    C(rap_ClosedTimeStamp, DateTimeEx, 0, "", 0) \
    C(rap_CheckReportDate, DateTimeEx, 0, "", 0) \
    C(rap_ToSAP, DateTimeEx, 0, "", 0) \
    C(rap_Location, Int32, 0, "", 0)

struct TRunningAnaPoolNo {
    VREK_RECORD(TRunningAnaPoolNo, TRunningAnaPoolNo_FIELDS)
    VREK_COMMON_OPS(TRunningAnaPoolNo)
};

// One filled cylinder of an analysis pool
#define TPoolDetail_FIELDS(C) \
    C(pd_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pd_PoolNo, Int32, 0, "", 0) \
    C(pd_FlaID, Int32, 0, "", 0) \
    C(pd_FillEventID, Int32, 0, "", 0) \
    C(pd_FuellArt, Int32, 0, "", 0) \
    C(pd_AfterLotClose, Bool, 0, "", 0) \
    C(pd_ApproveBy, Int32, 0, "", 0) \
    C(pd_ApproveScanID, String, 6, "", 0) \
    C(pd_ApproveEventID, Int32, 0, "", 0) \
    C(pd_AnSAP, DateTimeEx, 0, "", 0) \
    C(pd_Invalid, Bool, 0, "", 0) \
    C(pd_Timestamp, DateTimeEx, 0, "", 0) \
    C(pd_ReasonManual, Int32, 0, "", 0) \
    C(PrintGroup, Text, 0, nullptr, cfNoCompare)

struct TPoolDetail {
    VREK_RECORD(TPoolDetail, TPoolDetail_FIELDS)
    VREK_COMMON_OPS(TPoolDetail)
};

using TPoolDetailFilterFunc = TRecordArray<TPoolDetail>::TFilterFunc;

class TArrayPoolDetail : public TRecordArray<TPoolDetail> {
public:
    using TRecordArray::Assign;
};

// A pool number with the cylinder, event, filling, pool and pool detail rows of one pooled filling
#define TBehEventFuellungPoolNoDetail_FIELDS(C) \
    C(PoolNo, Int32, 0, "", 0) \
    C(Beh, Record, TBEHAELTER, "", 0) \
    C(Event, Record, TFlaEvent, "", 0) \
    C(Fuellung, Record, TFUELLUNG, "", 0) \
    C(AnaPool, Record, TRunningAnaPoolNo, "", 0) \
    C(PoolDetail, Record, TPoolDetail, "", 0) \
    C(PrintGroup, Text, 0, "", 0)

struct TBehEventFuellungPoolNoDetail {
    VREK_RECORD(TBehEventFuellungPoolNoDetail, TBehEventFuellungPoolNoDetail_FIELDS)
    VREK_COMMON_OPS(TBehEventFuellungPoolNoDetail)
};

using TBehEventFuellungPoolNoDetailFilterFunc = TRecordArray<TBehEventFuellungPoolNoDetail>::TFilterFunc;

class TArrayBehEventfuellungPoolNoDetail : public TRecordArray<TBehEventFuellungPoolNoDetail> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
};

// One status of an analysis pool with the permission keys needed to move to the next and to the previous
// status
#define TPoolStatus_FIELDS(C) \
    C(pvalue, Int32, 0, "", 0) \
    C(pString, Text, 0, "", 0) \
    C(RechtKeyNext, Text, 0, "", 0) \
    C(RechtKeyPrev, Text, 0, "", 0) \
    C(PermissionNext, Bool, 0, "", 0) \
    C(PermissionPrev, Bool, 0, "", 0)

struct TPoolStatus {
    VREK_RECORD(TPoolStatus, TPoolStatus_FIELDS)
    VREK_COMMON_OPS(TPoolStatus)
};

constexpr int PoolStatusCount = 8;
// The statuses of an analysis pool in order: open, closed, checked, scan, parked,
// approved, transferred, Storno, with the permission keys to move on and back.
const std::vector<TPoolStatus>& PoolStatusTable();

#endif
