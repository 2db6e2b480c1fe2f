#ifndef MODEL_RECORDS_RECORDS_COST_H
#define MODEL_RECORDS_RECORDS_COST_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

// A cost centre
#define TKOSTENSTELLE_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ks_Stelle, Int32, 0, "", 0) \
    C(ks_HauptGruppe, Int32, 0, "", 0) \
    C(ks_Kurz, String, 10, "", 0) \
    C(ks_Bezeichnung, String, 40, "", 0) \
    C(ks_Aendd, DateTimeEx, 0, "", 0) \
    C(ks_Login, String, 10, "", 0)

struct TKOSTENSTELLE {
    VREK_RECORD(TKOSTENSTELLE, TKOSTENSTELLE_FIELDS)
    VREK_COMMON_OPS(TKOSTENSTELLE)
};

using TKOSTENSTELLEFilterFunc = TRecordArray<TKOSTENSTELLE>::TFilterFunc;
int CmpKostenStelleStelle(const TKOSTENSTELLE& _a, const TKOSTENSTELLE& _b);

class TArrayKostenstelle : public TRecordArray<TKOSTENSTELLE> {
public:
    using TRecordArray::Assign;
    TKOSTENSTELLE BinSearchByStelle(std::int32_t _Key) const;
};

// A main group of cost centres
#define TKOSTENHAUPTGRUPPE_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(kh_Gruppe, Int32, 0, "", 0) \
    C(kh_Varname, String, 10, "", 0) \
    C(kh_Bezeichnung, String, 40, "", 0) \
    C(kh_Aendd, DateTimeEx, 0, "", 0) \
    C(kh_Login, String, 10, "", 0)

struct TKOSTENHAUPTGRUPPE {
    VREK_RECORD(TKOSTENHAUPTGRUPPE, TKOSTENHAUPTGRUPPE_FIELDS)
    VREK_COMMON_OPS(TKOSTENHAUPTGRUPPE)
};

using TKOSTENHAUPTGRUPPEFilterFunc = TRecordArray<TKOSTENHAUPTGRUPPE>::TFilterFunc;
int CmpKostenHauptGruppeGruppe(const TKOSTENHAUPTGRUPPE& _a, const TKOSTENHAUPTGRUPPE& _b);

class TArrayKostenhauptGruppe : public TRecordArray<TKOSTENHAUPTGRUPPE> {
public:
    using TRecordArray::Assign;
    TKOSTENHAUPTGRUPPE BinSearchByGruppe(std::int32_t _Key) const;
};

// Hours booked on a cost centre in a month of a plant
#define TZEITERFASSUNG_FIELDS(C) \
    C(zf_jahr, Int32, 0, "", 0) \
    C(zf_Werk, Int32, 0, "", 0) \
    C(zf_Monat, Int32, 0, "", 0) \
    C(zf_KStelle, Int32, 0, "", 0) \
    C(zf_Stunden, Double, 0, "", 0)

struct TZEITERFASSUNG {
    VREK_RECORD(TZEITERFASSUNG, TZEITERFASSUNG_FIELDS)
    VREK_COMMON_OPS(TZEITERFASSUNG)
};

using TZEITERFASSUNGFilterFunc = TRecordArray<TZEITERFASSUNG>::TFilterFunc;

class TArrayZeitErfassung : public TRecordArray<TZEITERFASSUNG> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
};

// The definition of a resource key figure (how it is captured and shown)
#define TRESSOURCENDEF_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rd_Kennzahl, Int32, 0, "", 0) \
    C(rd_Kurz, String, 10, "", 0) \
    C(rd_Bezeichnung, String, 60, "", 0) \
    C(rd_Einheit, String, 10, "", 0) \
    C(rd_Aendd, DateTimeEx, 0, "", 0) \
    C(rd_Login, String, 10, "", 0) \
    C(rd_Erfart, String, 1, "", 0) \
    C(rd_Geld, Bool, 0, "", 0) \
    C(rd_Info, String, 255, "", 0) \
    C(rd_MeKey, String, 2, "", 0) \
    C(rd_Register, Int32, 0, "", 0) \
    C(rd_CapAlt, String, 30, "", 0) \
    C(rd_CapNeu, String, 30, "", 0) \
    C(rd_OneValue, Bool, 0, "", 0) \
    C(rd_NotCalcVisible, Bool, 0, "", 0) \
    C(rd_Aktiv, Bool, 0, "", 0) \
    C(rd_RechtKey, String, 20, "", 0) \
    C(rd_VisibleOld, Bool, 0, "", 0) \
    C(rd_VisibleNew, Bool, 0, "", 0) \
    C(rd_VisibleRelative, Bool, 0, "", 0) \
    C(rd_CapRelative, String, 30, "", 0) \
    C(rd_CapNotRelevant, String, 30, "", 0) \
    C(rd_ValueComma, Int32, 0, "", 0)

struct TRESSOURCENDEF {
    VREK_RECORD(TRESSOURCENDEF, TRESSOURCENDEF_FIELDS)
    VREK_COMMON_OPS(TRESSOURCENDEF)
};

using TRESSOURCENDEFFilterFunc = TRecordArray<TRESSOURCENDEF>::TFilterFunc;
int CmpRessourcenDefKennzahl(const TRESSOURCENDEF& _a, const TRESSOURCENDEF& _b);

class TArrayRessourcenDef : public TRecordArray<TRESSOURCENDEF> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    TRESSOURCENDEF BinSearchByKennzahl(std::int32_t _Key) const;
};

// The value of a resource key figure in a month of a plant
#define TRESSOURCEN_FIELDS(C) \
    C(rs_jahr, Int32, 0, "", 0) \
    C(rs_Werk, Int32, 0, "", 0) \
    C(rs_Kennzahl, Int32, 0, "", 0) \
    C(rs_Monat, Int32, 0, "", 0) \
    C(rs_Wert, Double, 0, "", 0) \
    C(rs_GeldSumme, Double, 0, "", 0) \
    C(rs_VerbrauchSumme, Double, 0, "", 0)

struct TRESSOURCEN {
    VREK_RECORD(TRESSOURCEN, TRESSOURCEN_FIELDS)
    VREK_COMMON_OPS(TRESSOURCEN)
};

using TRESSOURCENFilterFunc = TRecordArray<TRESSOURCEN>::TFilterFunc;

class TArrayRessourcen : public TRecordArray<TRESSOURCEN> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
};

// One booking on a resource key figure in a month
#define TResMonatsBuch_FIELDS(C) \
    C(rm_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rm_jahr, Int32, 0, "", 0) \
    C(rm_Werk, Int32, 0, "", 0) \
    C(rm_Kennzahl, Int32, 0, "", 0) \
    C(rm_Monat, Int32, 0, "", 0) \
    C(rm_Datum, DateTimeEx, 0, "", 0) \
    C(rm_Login, String, 10, "", 0) \
    C(rm_BuchText, String, 100, "", 0) \
    C(rm_WertPlus, Double, 0, "", 0) \
    C(rm_WertMinus, Double, 0, "", 0) \
    C(rm_GeldPlus, Double, 0, "", 0) \
    C(rm_GeldMinus, Double, 0, "", 0) \
    C(rm_NotCalc, Bool, 0, "", 0) \
    C(rm_EnterRelative, Bool, 0, "", 0) \
    C(rm_RelativeValue, Double, 0, "", 0)

struct TResMonatsBuch {
    VREK_RECORD(TResMonatsBuch, TResMonatsBuch_FIELDS)
    VREK_COMMON_OPS(TResMonatsBuch)
};

using TResMonatsBuchFilterFunc = TRecordArray<TResMonatsBuch>::TFilterFunc;

class TArrayResMonatsBuch : public TRecordArray<TResMonatsBuch> {
public:
    using TRecordArray::Assign;
};

// A user-defined report
#define TExtendedReport_FIELDS(C) \
    C(erp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(erp_Name, String, 50, "", 0) \
    C(erp_Category, String, 50, "", 0) \
    C(erp_Description, String, 255, "", 0) \
    C(erp_XSLDef, Text, 0, "", 0) \
    C(erp_ShowInMenu, Bool, 0, "", 0)

struct TExtendedReport {
    VREK_RECORD(TExtendedReport, TExtendedReport_FIELDS)
    VREK_COMMON_OPS(TExtendedReport)
};

using TExtendedReportFilterFunc = TRecordArray<TExtendedReport>::TFilterFunc;

class TArrayExtendedReport : public TRecordArray<TExtendedReport> {
public:
    using TRecordArray::Assign;
};

// One SQL query of a user-defined report
#define TExtendedReportQuery_FIELDS(C) \
    C(erq_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(erq_ReportID, Int32, 0, "", 0) \
    C(erq_QueryName, String, 25, "", 0) \
    C(erq_Description, Text, 0, "", 0) \
    C(erq_Query, Text, 0, "", 0) \
    C(erq_Sort, Int32, 0, "", 0)

struct TExtendedReportQuery {
    VREK_RECORD(TExtendedReportQuery, TExtendedReportQuery_FIELDS)
    VREK_COMMON_OPS(TExtendedReportQuery)
};

using TExtendedReportQueryFilterFunc = TRecordArray<TExtendedReportQuery>::TFilterFunc;

class TArrayExtendedReportquery : public TRecordArray<TExtendedReportQuery> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

// One parameter of a user-defined report
#define TExtendedReportParam_FIELDS(C) \
    C(epm_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(epm_ReportID, Int32, 0, "", 0) \
    C(epm_Name, String, 50, "", 0) \
    C(epm_Type, Int32, 0, "", 0) \
    C(epm_TypeSelection, Text, 0, "", 0) \
    C(epm_DefaultValue, String, 255, "", 0)

struct TExtendedReportParam {
    VREK_RECORD(TExtendedReportParam, TExtendedReportParam_FIELDS)
    VREK_COMMON_OPS(TExtendedReportParam)
};

using TExtendedReportParamFilterFunc = TRecordArray<TExtendedReportParam>::TFilterFunc;

class TArrayExtendedReportParam : public TRecordArray<TExtendedReportParam> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

// A stored query text line
#define TABFRAGEANWEISUNG_FIELDS(C) \
    C(as_Name, String, 25, "", 0) \
    C(as_Mode, Int32, 0, "", 0) \
    C(as_ZNum, Int32, 0, "", 0) \
    C(as_Inhalt, String, 255, "", 0)

struct TABFRAGEANWEISUNG {
    VREK_RECORD(TABFRAGEANWEISUNG, TABFRAGEANWEISUNG_FIELDS)
    VREK_COMMON_OPS(TABFRAGEANWEISUNG)
};

// A query for the SAP material of a gas code, class and type
#define TSapMaterialQuery_FIELDS(C) \
    C(smi_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(smi_QDateTime, DateTimeEx, 0, "", 0) \
    C(smi_NewTest, Int32, 0, "", 0) \
    C(smi_C_ID, String, 3, "", 0) \
    C(smi_Gasart, String, 9, "", 0) \
    C(smi_BehKla, String, 4, "", 0) \
    C(smi_BehTyp, String, 9, "", 0) \
    C(smi_VCode, String, 5, "", 0) \
    C(smi_FEFlag, String, 1, "", 0) \
    C(smi_BatchReq, String, 1, "", 0) \
    C(smi_CheckFlag, String, 1, "", 0) \
    C(smi_KVQFullArtNo, String, 18, "", 0)

struct TSapMaterialQuery {
    VREK_RECORD(TSapMaterialQuery, TSapMaterialQuery_FIELDS)
    VREK_COMMON_OPS(TSapMaterialQuery)
};

// The answer to a material query
#define TSapMaterial_FIELDS(C) \
    C(smo_qid, Int32, 0, "", 0) \
    C(smo_sapmaterial, String, 18, "", 0) \
    C(smo_Return, Int32, 0, "", 0)

struct TSapMaterial {
    VREK_RECORD(TSapMaterial, TSapMaterial_FIELDS)
    VREK_COMMON_OPS(TSapMaterial)
};

// A material query joined with its answer
#define TVSapArtikel_FIELDS(C) \
    C(smi_QDateTime, DateTimeEx, 0, "", 0) \
    C(smi_C_ID, String, 3, "", 0) \
    C(smi_Gasart, String, 9, "", 0) \
    C(smi_BehKla, String, 4, "", 0) \
    C(smi_BehTyp, String, 9, "", 0) \
    C(smi_VCode, String, 5, "", 0) \
    C(smi_FEFlag, String, 1, "", 0) \
    C(smo_sapmaterial, String, 18, "", 0) \
    C(smo_Return, Int32, 0, "", 0) \
    C(smi_KVQFullArtNo, String, 18, "", 0)

struct TVSapArtikel {
    VREK_RECORD(TVSapArtikel, TVSapArtikel_FIELDS)
    VREK_COMMON_OPS(TVSapArtikel)
};

using TVSapArtikelFilterFunc = TRecordArray<TVSapArtikel>::TFilterFunc;

class TArrayVSapArtikel : public TRecordArray<TVSapArtikel> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

// The answer of an SAP call for one cylinder
#define TSAPResult_FIELDS(C) \
    C(xStatus, Text, 0, "", 0) \
    C(xBID, Text, 0, "", 0) \
    C(xVL, Text, 0, "", 0) \
    C(xWerk, Text, 0, "", 0) \
    C(xKunde, Text, 0, "", 0) \
    C(xErrMsg, Text, 0, "", 0) \
    C(QyID, Int32, 0, "", 0)

struct TSAPResult {
    VREK_RECORD(TSAPResult, TSAPResult_FIELDS)
    VREK_COMMON_OPS(TSAPResult)
};

// A non-individual article (counted, not registered one by one); nia_ArtikelTyp is a TArtikelTyp
#define TNIArtikel_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(nia_ArtikelNr, String, 18, "", 0) \
    C(nia_Bezeichnung, String, 80, "", 0) \
    C(nia_Einheit, String, 2, "", 0) \
    C(nia_ArtikelTyp, Enum, TArtikelTyp, "", 0) \
    C(nia_LeergutNr, String, 18, "", 0) \
    C(nia_VerkaufsNr, String, 18, "", 0) \
    C(nia_Shipment, Bool, 0, "", 0) \
    C(nia_Sperre, Bool, 0, "", 0) \
    C(nia_DefPreis, Double, 0, "", 0) \
    C(nia_ADRGroup, String, 35, "", 0) \
    C(nia_CylEquivalent, Double, 0, "", 0) \
    C(nia_ExportWithSerialNo, Bool, 0, "", 0) \
    C(nia_EmptyWeight, Double, 0, "", 0) \
    C(nia_EmptyWeightUnit, String, 2, "", 0) \
    C(nia_ContentWeight, Double, 0, "", 0) \
    C(nia_ContentWeightUnit, String, 2, "", 0) \
    C(nia_EANCode, String, 14, "", 0) \
    C(nia_DeliveryEquipment, Int32, 0, "", 0) \
    C(Aendd, DateTimeEx, 0, "", 0)

struct TNIArtikel {
    VREK_RECORD(TNIArtikel, TNIArtikel_FIELDS)
    VREK_COMMON_OPS(TNIArtikel)
};

using TNIArtikelFilterFunc = TRecordArray<TNIArtikel>::TFilterFunc;

class TArrayNIArtikel : public TRecordArray<TNIArtikel> {
public:
    using TRecordArray::Assign;
};

// A customer cylinder handed in for handling, with its voucher data
#define TCCH_Behaelter_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(beh_FlaID, Int32, 0, "", 0) \
    C(beh_BID, String, 18, "", 0) \
    C(beh_ScanZeit, DateTimeEx, 0, "", 0) \
    C(beh_Mandant, String, 2, "", 0) \
    C(beh_EmpfNr, String, 18, "", 0) \
    C(beh_EmpfTyp, Int32, 0, "", 0) \
    C(beh_KundenNr, String, 18, "", 0) \
    C(beh_BelegNr, String, 18, "", 0) \
    C(beh_Werk, Int32, 0, "", 0) \
    C(beh_MALogin, String, 10, "", 0) \
    C(beh_MAWerk, Int32, 0, "", 0) \
    C(beh_Erledigt, DateTimeEx, 0, "", 0) \
    C(beh_CCODE, String, 2, "", 0) \
    C(beh_Vollstaendig, Bool, 0, "", 0) \
    C(beh_GasArt, String, 9, "", 0) \
    C(beh_Klasse, String, 4, "", 0) \
    C(beh_Type, String, 9, "", 0) \
    C(beh_StartBelegNr, String, 18, "", 0) \
    C(beh_StartScanID, String, 6, "", 0) \
    C(beh_SAPOrt, String, 18, "", 0) \
    C(beh_Verrechnet, DateTimeEx, 0, "", 0) \
    C(beh_Gefuellt, DateTimeEx, 0, "", 0) \
    C(beh_Notiz, Text, 0, "", 0) \
    C(beh_BestellNr, String, 50, "", 0) \
    C(beh_KundeDirekt, Bool, 0, "", 0) \
    C(beh_LieferTermin, DateTimeEx, 0, "", 0) \
    C(beh_VerrechenFreigabe, DateTimeEx, 0, "", 0) \
    C(beh_Storno, Bool, 0, "", 0)

struct TCCH_Behaelter {
    VREK_RECORD(TCCH_Behaelter, TCCH_Behaelter_FIELDS)
    VREK_COMMON_OPS(TCCH_Behaelter)
};

using TCCH_BehaelterFilterFunc = TRecordArray<TCCH_Behaelter>::TFilterFunc;

class TArrayCCH_Behaelter : public TRecordArray<TCCH_Behaelter> {
public:
    using TRecordArray::Assign;
};

// A filter over customer cylinders: a TCCH_Behaelter with the wanted values and flags that make single
// conditions "any"
#define TCCH_BehaelterFilter_FIELDS(C) \
    C(FBeleg, Record, TCCH_Behaelter, "", 0) \
    C(FErledigtEgal, Bool, 0, "", 0) \
    C(FVollstdEgal, Bool, 0, "", 0) \
    C(FVerrechnetEgal, Bool, 0, "", 0) \
    C(FGefuelltEgal, Bool, 0, "", 0) \
    C(FVerBelegEgal, Bool, 0, "", 0) \
    C(FVerBelegNum, Bool, 0, "", 0) \
    C(FEndZeit, DateTimeEx, 0, "", 0) \
    C(FBesitzerStufe, Int32, 0, "", 0) \
    C(FTeilBst, Int32, 0, "", 0) \
    C(CompleteFilter, Bool, 0, "", 0)

struct TCCH_BehaelterFilter {
    VREK_RECORD(TCCH_BehaelterFilter, TCCH_BehaelterFilter_FIELDS)
    VREK_COMMON_OPS(TCCH_BehaelterFilter)
};

// An action (service) planned and done on a customer cylinder
#define TCCH_Aktion_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(akt_BehID, Int32, 0, "", 0) \
    C(akt_PlanZeit, DateTimeEx, 0, "", 0) \
    C(akt_FertigZeit, DateTimeEx, 0, "", 0) \
    C(akt_LeistungsNr, Int32, 0, "", 0) \
    C(akt_MALogin, String, 10, "", 0) \
    C(akt_MAWerk, Int32, 0, "", 0) \
    C(akt_Text, String, 255, "", 0) \
    C(akt_FertigLogin, String, 10, "", 0) \
    C(akt_FertigWerk, Int32, 0, "", 0) \
    C(akt_NichtDurchgefuehrt, Bool, 0, "", 0) \
    C(akt_Verrechnet, DateTimeEx, 0, "", 0) \
    C(akt_VerrechenLogin, String, 10, "", 0) \
    C(akt_VerrechenBelegNr, String, 18, "", 0) \
    C(akt_VerrechenWerk, Int32, 0, "", 0) \
    C(akt_VerrechenFreigabe, DateTimeEx, 0, "", 0)

struct TCCH_Aktion {
    VREK_RECORD(TCCH_Aktion, TCCH_Aktion_FIELDS)
    VREK_COMMON_OPS(TCCH_Aktion)
};

using TCCH_AktionFilterFunc = TRecordArray<TCCH_Aktion>::TFilterFunc;

class TArrayCCH_Aktion : public TRecordArray<TCCH_Aktion> {
public:
    using TRecordArray::Assign;
};

#endif
