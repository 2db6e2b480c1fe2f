#ifndef MODEL_RECORDS_RECORDS_RETEST_H
#define MODEL_RECORDS_RECORDS_RETEST_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

// The detail row of a retest event
#define TPRUEFUNG_FIELDS(C) \
    C(EVENTID, Int32, 0, "", 0) \
    C(PRUEFID, Int32, 0, "", 0) \
    C(LZTPRUEFDATUM, String, 6, "", 0) \
    C(NewPruefDatum, String, 6, "", 0) \
    C(AltTeilBst, Int32, 0, "", 0) \
    C(NewTeilBst, Int32, 0, "", 0) \
    C(Pruefbuchtext, String, 50, "", 0) \
    C(PruefLos, String, 25, "", 0) \
    C(ProtoNr_1, String, 25, "", 0) \
    C(ProtoNr_2, String, 25, "", 0) \
    C(RetestMethod, String, 1, "", 0)

struct TPRUEFUNG {
    VREK_RECORD(TPRUEFUNG, TPRUEFUNG_FIELDS)
    VREK_COMMON_OPS(TPRUEFUNG)
};

// The pressure course of a hydraulic test together with the values of its retest booking (I_ fields)
#define TPruefAblaufSatz_FIELDS(C) \
    C(pr_PRUEFID, Int32, 0, "", 0) \
    C(pr_DATUM, DateTimeEx, 0, "", 0) \
    C(pr_NDrAnstieg, Double, 0, "", 0) \
    C(pr_PruefDruck, Double, 0, "", 0) \
    C(pr_IstDruck, Double, 0, "", 0) \
    C(pr_HalteDauer, Double, 0, "", 0) \
    C(pr_PruefBeginn, DateTimeEx, 0, "", 0) \
    C(pr_PruefEnde, DateTimeEx, 0, "", 0) \
    C(pr_GrafikDatei, String, 40, "", 0) \
    C(pr_Pruefer, Int32, 0, "", 0) \
    C(pr_Ergebnis, String, 1, "", 0) \
    C(pr_ChargeNr, Int32, 0, "", 0) \
    C(pr_Stelle, Int32, 0, "", 0) \
    C(I_LztDatum, String, 8, "", 0) \
    C(I_NewPruefDatum, String, 8, "", 0) \
    C(I_AltTeilBst, Int32, 0, "", 0) \
    C(I_NewTeilBst, Int32, 0, "", 0) \
    C(I_Pruefbuchtext, String, 50, "", 0) \
    C(I_PruefLos, String, 25, "", 0) \
    C(I_ProtoNr_1, String, 25, "", 0) \
    C(I_ProtoNr_2, String, 25, "", 0)

struct TPruefAblaufSatz {
    VREK_RECORD(TPruefAblaufSatz, TPruefAblaufSatz_FIELDS)
    VREK_COMMON_OPS(TPruefAblaufSatz)
};

// One pressure course of a test station
#define TDruckAblaufSatz_FIELDS(C) \
    C(ab_ID, Int32, 0, "", cfIdentity) \
    C(ab_Datum, DateTimeEx, 0, "", 0) \
    C(ab_NennAnstieg, Double, 0, "", 0) \
    C(ab_Pruefdruck, Int32, 0, "", 0) \
    C(ab_IstDruck, Double, 0, "", 0) \
    C(ab_Haltedauer, Double, 0, "", 0) \
    C(ab_Pruefbeginn, DateTimeEx, 0, "", 0) \
    C(ab_Pruefende, DateTimeEx, 0, "", 0) \
    C(ab_GrafikName, String, 60, "", 0) \
    C(ab_Pruefer, Int32, 0, "", 0) \
    C(ab_Ergebnis, Bool, 0, "", 0) \
    C(ab_Stelle, Int32, 0, "", 0)

struct TDruckAblaufSatz {
    VREK_RECORD(TDruckAblaufSatz, TDruckAblaufSatz_FIELDS)
    VREK_COMMON_OPS(TDruckAblaufSatz)
};

// One retest-period rule: a number, a short name, the rule expression and the resulting period in months
#define TAblaufRegel_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity) \
    C(Nr, Int32, 0, "", 0) \
    C(Kurzbez, String, 30, "", 0) \
    C(Ausdruck, String, 4000, "", 0) \
    C(Monate, Int32, 0, "", 0) \
    C(Method, Int32, 0, "", 0) \
    C(VisInspectionPeriod, Int32, 0, "", 0)

struct TAblaufRegel {
    VREK_RECORD(TAblaufRegel, TAblaufRegel_FIELDS)
    VREK_COMMON_OPS(TAblaufRegel)
};

using TAblaufRegelFilterFunc = TRecordArray<TAblaufRegel>::TFilterFunc;
int CmpAblaufRegelNrKurzBez(const TAblaufRegel& _a, const TAblaufRegel& _b);

class TArrayAblaufRegel : public TRecordArray<TAblaufRegel> {
public:
    using TRecordArray::Assign;
    void SortByNrKurzBez();
};

// The old and new values of one revision in one row
#define TVIVUREVE_FIELDS(C) \
    C(REVID, Int32, 0, "", cfIdentity | cfKey) \
    C(EVENTID, Int32, 0, "", 0) \
    C(DATUM, DateTimeEx, 0, "", 0) \
    C(FUELLER, String, 10, "", 0) \
    C(ALTTARA, Double, 0, "", 0) \
    C(NEUTARA, Double, 0, "", 0) \
    C(ALTERZEUGGEW, Double, 0, "", 0) \
    C(NEUERZEUGGEW, Double, 0, "", 0) \
    C(ALTGEWOHNEVENT, Double, 0, "", 0) \
    C(NEUGEWOHNEVENT, Double, 0, "", 0) \
    C(ALTPRUEFDRUCK, Double, 0, "", 0) \
    C(NEUPRUEFDRUCK, Double, 0, "", 0) \
    C(ALTLITER, Double, 0, "", 0) \
    C(NEULITER, Double, 0, "", 0) \
    C(WAAGENNUMMER, Int32, 0, "", 0) \
    C(ALTPruefDatum, String, 6, "", 0) \
    C(NEUPruefDatum, String, 6, "", 0) \
    C(AltQualitaet, String, 20, "", 0) \
    C(NeuQualitaet, String, 20, "", 0) \
    C(AltGasart, String, 5, "", 0) \
    C(NeuGasart, String, 5, "", 0) \
    C(AltType, String, 9, "", 0) \
    C(NeuType, String, 9, "", 0) \
    C(AltGasPra, String, 9, "", 0) \
    C(NeuGasPra, String, 9, "", 0) \
    C(AltKlasse, String, 4, "", 0) \
    C(NeuKlasse, String, 4, "", 0) \
    C(AltVentil, Int32, 0, "", 0) \
    C(NeuVentil, Int32, 0, "", 0) \
    C(AltLack, Int32, 0, "", 0) \
    C(NeuLAck, Int32, 0, "", 0) \
    C(AltMasse, Int32, 0, "", 0) \
    C(NeuMasse, Int32, 0, "", 0) \
    C(LagerNr, String, 15, "", 0)

struct TVIVUREVE {
    VREK_RECORD(TVIVUREVE, TVIVUREVE_FIELDS)
    VREK_COMMON_OPS(TVIVUREVE)
};

// The head of a revision
#define TVIVUREVEKOPF_FIELDS(C) \
    C(rk_REVID, Int32, 0, "", cfIdentity | cfKey) \
    C(rk_EVENTID, Int32, 0, "", 0) \
    C(rk_DATUM, DateTimeEx, 0, "", 0) \
    C(rk_FUELLER, String, 10, "", 0) \
    C(rk_WAAGENNUMMER, Int32, 0, "", 0) \
    C(rk_PruefCharge, Int32, 0, "", 0) \
    C(rk_LagerNr, String, 15, "", 0) \
    C(rk_PruefLosID, Int32, 0, "", 0) \
    C(rk_ProtoNr_1, String, 25, "", 0) \
    C(rk_ProtoNr_2, String, 25, "", 0) \
    C(rk_EndeGrund, Int32, 0, "", 0) \
    C(rk_NextVPeriod, Int32, 0, "", 0)

struct TVIVUREVEKOPF {
    VREK_RECORD(TVIVUREVEKOPF, TVIVUREVEKOPF_FIELDS)
    VREK_COMMON_OPS(TVIVUREVEKOPF)
};

class TArrayVivureveKopf : public TRecordArray<TVIVUREVEKOPF> {
public:
};

// One changed field of a revision, old and new value as texts; rz_FELDNR is the field number (FModus) of the
// capture panel
#define TVIVUREVEZEILE_FIELDS(C) \
    C(rz_REVID, Int32, 0, "", 0) \
    C(rz_FELDNR, Int32, 0, "", 0) \
    C(rz_AltWert, String, 20, "", 0) \
    C(rz_NeuWert, String, 20, "", 0) \
    C(rz_Einheit, String, 2, "", 0)

struct TVIVUREVEZEILE {
    VREK_RECORD(TVIVUREVEZEILE, TVIVUREVEZEILE_FIELDS)
    VREK_COMMON_OPS(TVIVUREVEZEILE)
};

using TVIVUREVEZEILEFilterFunc = TRecordArray<TVIVUREVEZEILE>::TFilterFunc;

class TArrayVivureveZeile : public TRecordArray<TVIVUREVEZEILE> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
};

// The detail of an ultrasonic retest
#define TUltrasonicRetest_FIELDS(C) \
    C(ur_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ur_StartTime, DateTimeEx, 0, "", 0) \
    C(ur_EndTime, DateTimeEx, 0, "", 0) \
    C(ur_Employee, String, 10, "", 0) \
    C(ur_Location, Int32, 0, "", 0) \
    C(ur_Place, Int32, 0, "", 0)

struct TUltrasonicRetest {
    VREK_RECORD(TUltrasonicRetest, TUltrasonicRetest_FIELDS)
    VREK_COMMON_OPS(TUltrasonicRetest)
};

// The detail of a visual retest
#define TVisualRetest_FIELDS(C) \
    C(vr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(vr_Date, DateTimeEx, 0, "", 0) \
    C(vr_Employee, String, 10, "", 0) \
    C(vr_Location, Int32, 0, "", 0)

struct TVisualRetest {
    VREK_RECORD(TVisualRetest, TVisualRetest_FIELDS)
    VREK_COMMON_OPS(TVisualRetest)
};

// The detail of a retest of another method
#define TGenericRetest_FIELDS(C) \
    C(gr_id, Int32, 0, "", cfIdentity | cfKey) \
    C(gr_Date, DateTimeEx, 0, "", 0) \
    C(gr_Employee, String, 10, "", 0) \
    C(gr_Location, Int32, 0, "", 0)

struct TGenericRetest {
    VREK_RECORD(TGenericRetest, TGenericRetest_FIELDS)
    VREK_COMMON_OPS(TGenericRetest)
};

// A retest lot
#define TPrueflos_FIELDS(C) \
    C(pl_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pl_Werk, Int32, 0, "", 0) \
    C(pl_Datum, String, 8, "", 0) \
    C(pl_Nummer, Int32, 0, "", 0) \
    C(pl_Beschreibung, String, 100, "", 0) \
    C(pl_Pruefdruck, Double, 0, "", 0) \
    C(pl_Status, Int32, 0, "", 0) \
    C(pl_Abgeschlossen, DateTimeEx, 0, "", 0) \
    C(pl_Gebucht, DateTimeEx, 0, "", 0) \
    C(pl_Teilbestand, Int32, 0, "", 0) \
    C(pl_PruefPlanDatum, DateTimeEx, 0, "", 0) \
    C(pl_Anlagedatum, DateTimeEx, 0, "", 0) \
    C(pl_BehInLot, Int32, 0, "", 0) \
    C(pl_ProtoBooked_1, Bool, 0, "", 0)

struct TPrueflos {
    VREK_RECORD(TPrueflos, TPrueflos_FIELDS)
    VREK_COMMON_OPS(TPrueflos)
};

using TPrueflosFilterFunc = TRecordArray<TPrueflos>::TFilterFunc;

class TArrayPrueflos : public TRecordArray<TPrueflos> {
public:
    using TRecordArray::Assign;
};

// A cylinder of a retest lot
#define TPruefLosBeh_FIELDS(C) \
    C(pb_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pb_PLID, Int32, 0, "", 0) \
    C(pb_FlaID, Int32, 0, "", 0) \
    C(pb_Aktion, String, 1, "", 0) \
    C(pb_AssignMitBID, Bool, 0, "", 0)

struct TPruefLosBeh {
    VREK_RECORD(TPruefLosBeh, TPruefLosBeh_FIELDS)
    VREK_COMMON_OPS(TPruefLosBeh)
};

using TPruefLosBehFilterFunc = TRecordArray<TPruefLosBeh>::TFilterFunc;
int CmpPruefLosBeh(const TPruefLosBeh& _a, const TPruefLosBeh& _b);

class TArrayPruefLosBeh : public TRecordArray<TPruefLosBeh> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    void SortByID();
};

#endif
