#ifndef MODEL_RECORDS_RECORDS_CATALOGUE_H
#define MODEL_RECORDS_RECORDS_CATALOGUE_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

// A cylinder manufacturer
#define THERSTELLER_FIELDS(C) \
    C(hs_ISOKennung, String, 5, "ISOKennung", cfKey) \
    C(hs_Kennung, String, 3, "Kennung", 0) \
    C(hs_Hersteller, String, 40, "Hersteller", 0) \
    C(hs_CCODE, String, 2, "CCODE", cfKey) \
    C(hs_ReviRegister, Int32, 0, "ReviRegister", 0) \
    C(hs_AutoNummer, Bool, 0, "AutoNummer", 0) \
    C(hs_Art, Int32, 0, "Art", 0) \
    C(hs_RechtReq, Bool, 0, "RechtReq", 0) \
    C(hs_Inactive, Bool, 0, "Inactive", 0)

struct THERSTELLER {
    VREK_RECORD(THERSTELLER, THERSTELLER_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(THERSTELLER)
};

using THERSTELLERFilterFunc = TRecordArray<THERSTELLER>::TFilterFunc;
int CmpHerstellerISOKennung(const THERSTELLER& _a, const THERSTELLER& _b);

class TArrayHersteller : public TRecordArray<THERSTELLER> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByISOKennung();
    THERSTELLER BinSearchByISOKennung(const QString& _Key) const;
};

// A valve (or accessory) manufacturer
#define TVENTHERSTELLER_FIELDS(C) \
    C(vh_Kennung, String, 5, "", cfKey) \
    C(vh_Hersteller, String, 40, "", 0) \
    C(vh_CCODE, String, 2, "", cfKey) \
    C(vh_ReviRegister, Int32, 0, "", 0) \
    C(vh_InputMaskBJ, String, 10, "", 0) \
    C(vh_Category, Int32, 0, "", 0) \
    C(vh_BidMuster, String, 30, "", 0) \
    C(vh_Inactive, Bool, 0, "", 0)

struct TVENTHERSTELLER {
    VREK_RECORD(TVENTHERSTELLER, TVENTHERSTELLER_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TVENTHERSTELLER)
};

using TVENTHERSTELLERFilterFunc = TRecordArray<TVENTHERSTELLER>::TFilterFunc;
int CmpVentHerstellerKennung(const TVENTHERSTELLER& _a, const TVENTHERSTELLER& _b);
int CmpVentHerstellerKennungCat(const TVENTHERSTELLER& _a, const TVENTHERSTELLER& _b);

class TArrayVentHersteller : public TRecordArray<TVENTHERSTELLER> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    TVENTHERSTELLER BinSearchByKennung(const QString& _Key) const;
    TVENTHERSTELLER BinSearchByKennungCat(const QString& _Key, std::int32_t _Cat) const;
};

// A valve type
#define TVENTILTYPEN_FIELDS(C) \
    C(vt_VentNr, Int32, 0, "", cfKey) \
    C(vt_Kennung, String, 12, "", 0) \
    C(vt_Beschreibung, String, 50, "", 0) \
    C(vt_CCODE, String, 2, "", cfKey) \
    C(vt_ReviRegister, Int32, 0, "", 0) \
    C(vt_MatVentilTyp, String, 5, "", 0) \
    C(vt_Restdruck, Int32, 0, "", 0) \
    C(vt_Material, Int32, 0, "", 0) \
    C(vt_Fuelldruck, Double, 0, "", 0) \
    C(vt_Inactive, Bool, 0, "", 0)

struct TVENTILTYPEN {
    VREK_RECORD(TVENTILTYPEN, TVENTILTYPEN_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TVENTILTYPEN)
};

using TVENTILTYPENFilterFunc = TRecordArray<TVENTILTYPEN>::TFilterFunc;
int CmpVentilTypenNr(const TVENTILTYPEN& _a, const TVENTILTYPEN& _b);

class TArrayVentilTypen : public TRecordArray<TVENTILTYPEN> {
public:
    using TRecordArray::Assign;
    TVENTILTYPEN BinSearchByVentNr(std::int32_t _VentNr) const;
    void SortByVentNr();
};

// A valve inlet thread
#define TVentilGewinde_FIELDS(C) \
    C(vg_Key, String, 4, "", cfKey) \
    C(vg_Beschreibung, String, 40, "", 0) \
    C(vg_CCODE, String, 2, "", cfKey) \
    C(vg_ReviRegister, Int32, 0, "", 0) \
    C(vg_Inactive, Bool, 0, "", 0)

struct TVentilGewinde {
    VREK_RECORD(TVentilGewinde, TVentilGewinde_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TVentilGewinde)
};

using TVentilGewindeFilterFunc = TRecordArray<TVentilGewinde>::TFilterFunc;
int CmpVentilGewinde(const TVentilGewinde& _a, const TVentilGewinde& _b);

class TArrayVentilGewinde : public TRecordArray<TVentilGewinde> {
public:
    using TRecordArray::Assign;
    void Sort();
    TVentilGewinde Find(const QString& _Key) const;
};

// A valve outlet (side connection)
#define TSeitenstutzen_FIELDS(C) \
    C(vs_AnschNr, Int32, 0, "", cfKey) \
    C(vs_Kennung, String, 25, "", 0) \
    C(vs_Beschreibung, String, 50, "", 0) \
    C(vs_ReviRegister, Int32, 0, "", 0) \
    C(vs_CCODE, String, 2, "", cfKey) \
    C(vs_Inactive, Bool, 0, "", 0)

struct TSeitenstutzen {
    VREK_RECORD(TSeitenstutzen, TSeitenstutzen_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TSeitenstutzen)
};

using TSeitenstutzenFilterFunc = TRecordArray<TSeitenstutzen>::TFilterFunc;
int CmpSeitenstutzenAnschNr(const TSeitenstutzen& _a, const TSeitenstutzen& _b);

class TArraySeitenStutzen : public TRecordArray<TSeitenstutzen> {
public:
    using TRecordArray::Assign;
    TSeitenstutzen BinSearchByAnschNr(std::int32_t _Ansch) const;
};

// A varnishing
#define TLACKIERUNG_FIELDS(C) \
    C(lk_LackNr, Int32, 0, "", cfKey) \
    C(lk_Kennung, String, 5, "", 0) \
    C(lk_Beschreibung, String, 40, "", 0) \
    C(lk_CCODE, String, 2, "", cfKey) \
    C(lk_ReviRegister, Int32, 0, "", 0) \
    C(lk_Inactive, Bool, 0, "", 0)

struct TLACKIERUNG {
    VREK_RECORD(TLACKIERUNG, TLACKIERUNG_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TLACKIERUNG)
};

using TLACKIERUNGFilterFunc = TRecordArray<TLACKIERUNG>::TFilterFunc;
int CmpLackierungLackNr(const TLACKIERUNG& _a, const TLACKIERUNG& _b);

class TArrayLackierung : public TRecordArray<TLACKIERUNG> {
public:
    using TRecordArray::Assign;
    TLACKIERUNG BinSearchByLackNr(std::int32_t _LackNr) const;
};

// A cylinder material
#define TMATERIALCODE_FIELDS(C) \
    C(mc_MatKey, String, 3, "", cfKey) \
    C(mc_Beschreibung, String, 50, "", 0) \
    C(mc_MatGruppe, Int32, 0, "", 0) \
    C(mc_CCODE, String, 2, "", cfKey) \
    C(mc_ReviRegister, Int32, 0, "", 0) \
    C(mc_Inactive, Bool, 0, "", 0)

struct TMATERIALCODE {
    VREK_RECORD(TMATERIALCODE, TMATERIALCODE_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TMATERIALCODE)
};

using TMATERIALCODEFilterFunc = TRecordArray<TMATERIALCODE>::TFilterFunc;
int CmpMATERIALCODE(const TMATERIALCODE& _a, const TMATERIALCODE& _b);

class TArrayMaterialCode : public TRecordArray<TMATERIALCODE> {
public:
    using TRecordArray::Assign;
    void Sort();
    TMATERIALCODE Find(const QString& _Key) const;
};

// A bottom shape
#define TBODENFORM_FIELDS(C) \
    C(bf_BodenKey, String, 3, "BodenKey", cfKey) \
    C(bf_Beschreibung, String, 40, "Beschreibung", 0) \
    C(bf_CCODE, String, 2, "CCODE", cfKey) \
    C(bf_ReviRegister, Int32, 0, "ReviRegister", 0) \
    C(bf_ReportValue, String, 20, "ReportValue", 0) \
    C(bf_Inactive, Bool, 0, "Inactive", 0)

struct TBODENFORM {
    VREK_RECORD(TBODENFORM, TBODENFORM_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBODENFORM)
};

using TBODENFORMFilterFunc = TRecordArray<TBODENFORM>::TFilterFunc;
int CmpBodenformKey(const TBODENFORM& _a, const TBODENFORM& _b);

class TArrayBodenForm : public TRecordArray<TBODENFORM> {
public:
    using TRecordArray::Assign;
    void SortByBodenKey();
    TBODENFORM BinSearchByBodenKey(const TString3& _BodenKey) const;
};

// A neck ring
#define THALSRING_FIELDS(C) \
    C(hr_HalsKey, String, 3, "", cfKey) \
    C(hr_Beschreibung, String, 40, "", 0) \
    C(hr_CCode, String, 2, "", cfKey) \
    C(hr_ReviRegister, Int32, 0, "", 0) \
    C(hr_Inactive, Bool, 0, "", 0)

struct THALSRING {
    VREK_RECORD(THALSRING, THALSRING_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(THALSRING)
};

using THALSRINGFilterFunc = TRecordArray<THALSRING>::TFilterFunc;
int CmpHalsRing(const THALSRING& _a, const THALSRING& _b);

class TArrayHalsRing : public TRecordArray<THALSRING> {
public:
    using TRecordArray::Assign;
    void Sort();
    THALSRING Find(const QString& _Key) const;
};

// An approval code
#define TBEHABNAHME_FIELDS(C) \
    C(ba_AbnahmeKey, Int32, 0, "", cfKey) \
    C(ba_Beschreibung, String, 100, "", 0) \
    C(ba_CCODE, String, 2, "", cfKey) \
    C(ba_ReviRegister, Int32, 0, "", 0) \
    C(ba_PIkompatibel, Bool, 0, "", 0) \
    C(ba_Inactive, Bool, 0, "", 0)

struct TBEHABNAHME {
    VREK_RECORD(TBEHABNAHME, TBEHABNAHME_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBEHABNAHME)
};

using TBEHABNAHMEFilterFunc = TRecordArray<TBEHABNAHME>::TFilterFunc;
int CmpBehAbnahmeKey(const TBEHABNAHME& _a, const TBEHABNAHME& _b);

class TArrayBehAbnahme : public TRecordArray<TBEHABNAHME> {
public:
    using TRecordArray::Assign;
    TBEHABNAHME BinSearchByAbnahmeKey(std::int32_t _AbnahmeKey) const;
};

// A cylinder class
#define TBEHKLASSE_FIELDS(C) \
    C(bk_Klasse, String, 4, "Klasse", cfKey) \
    C(bk_Beschreibung, String, 40, "Beschreibung", 0) \
    C(bk_Kundenflasche, Bool, 0, "Kundenflasche", 0) \
    C(bk_CCODE, String, 2, "CCODE", cfKey) \
    C(bk_AnERP, Bool, 0, "AnERP", 0) \
    C(bk_EnableBIDGen, Bool, 0, "EnableBIDGen", 0) \
    C(bk_BIDGenMask, String, 38, "BIDGenMask", 0) \
    C(bk_NoBIDReprint, Bool, 0, "NoBIDReprint", 0) \
    C(bk_ExchangeCyl, Bool, 0, "ExchangeCyl", 0) \
    C(bk_PalMode, Enum, TBehKlaPalMode, "PalMode", 0) \
    C(bk_NoCylinderReg, Bool, 0, "NoCylinderReg", 0)

struct TBEHKLASSE {
    VREK_RECORD(TBEHKLASSE, TBEHKLASSE_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBEHKLASSE)
};

using TBEHKLASSEFilterFunc = TRecordArray<TBEHKLASSE>::TFilterFunc;
int CmpBehKlasse(const TBEHKLASSE& _a, const TBEHKLASSE& _b);

class TArrayBehKlasse : public TRecordArray<TBEHKLASSE> {
public:
    using TRecordArray::Assign;
    void SortByBehKlasse();
    TBEHKLASSE BinSearchByBehKlasse(const TString4& _BehKlasse) const;
};

// A solvent
#define TLOESUNGSMITTEL_FIELDS(C) \
    C(lm_Mittel, Int32, 0, "Mittel", cfKey) \
    C(lm_Beschreibung, String, 40, "Beschreibung", 0) \
    C(lm_CCODE, String, 2, "CCODE", cfKey) \
    C(lm_ReviRegister, Int32, 0, "ReviRegister", 0) \
    C(lm_Inactive, Bool, 0, "Inactive", 0) \
    C(lm_FormulaPTFactor, String, 1024, "FormulaPTFactor", 0)

struct TLOESUNGSMITTEL {
    VREK_RECORD(TLOESUNGSMITTEL, TLOESUNGSMITTEL_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TLOESUNGSMITTEL)
};

using TLOESUNGSMITTELFilterFunc = TRecordArray<TLOESUNGSMITTEL>::TFilterFunc;
int CmpLoesungsMittel(const TLOESUNGSMITTEL& _a, const TLOESUNGSMITTEL& _b);

class TArrayLoesungsMittel : public TRecordArray<TLOESUNGSMITTEL> {
public:
    using TRecordArray::Assign;
    void Sort();
    TLOESUNGSMITTEL Find(std::int32_t _Key) const;
};

// The filling data of one porous mass with one solvent
#define TMASSELOESUNGSMITTEL_FIELDS(C) \
    C(ml_Massenr, Int32, 0, "Massenr", cfKey) \
    C(ml_Mittel, Int32, 0, "Mittel", cfKey) \
    C(ml_Fuellfaktor, Double, 0, "Fuellfaktor", 0) \
    C(ml_MittelProLiter, Double, 0, "MittelProLiter", 0) \
    C(ml_MenstruumBundleMin, Double, 0, "MenstruumBundleMin", 0) \
    C(ml_MenstruumBundleMax, Double, 0, "MenstruumBundleMax", 0)

struct TMASSELOESUNGSMITTEL {
    VREK_RECORD(TMASSELOESUNGSMITTEL, TMASSELOESUNGSMITTEL_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TMASSELOESUNGSMITTEL)
};

using TMASSELOESUNGSMITTELFilterFunc = TRecordArray<TMASSELOESUNGSMITTEL>::TFilterFunc;

class TArrayMasseLoesungsMittel : public TRecordArray<TMASSELOESUNGSMITTEL> {
public:
    using TRecordArray::Assign;
};

// A porous mass
#define TBEHMASSE_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity) \
    C(MasseNr, Int32, 0, "", cfKey) \
    C(Kennung, String, 5, "", 0) \
    C(Beschreibung, String, 40, "", 0) \
    C(FuellFaktor, Double, 0, "", 0) \
    C(AzetonProLiter, Double, 0, "", 0) \
    C(CCODE, String, 2, "", cfKey) \
    C(ReviRegister, Int32, 0, "", 0) \
    C(Inactive, Bool, 0, "", 0)

struct TBEHMASSE {
    VREK_RECORD(TBEHMASSE, TBEHMASSE_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBEHMASSE)
};

using TBEHMASSEFilterFunc = TRecordArray<TBEHMASSE>::TFilterFunc;
int CmpBehMasse(const TBEHMASSE& _a, const TBEHMASSE& _b);

class TArrayBehMasse : public TRecordArray<TBEHMASSE> {
public:
    using TRecordArray::Assign;
    void Sort();
    TBEHMASSE Find(std::int32_t _Key) const;
};

// A cylinder brand
#define TBEHMARKEN_FIELDS(C) \
    C(bm_Kennung, String, 2, "Kennung", cfKey) \
    C(bm_MarkeName, String, 30, "MarkeName", 0) \
    C(bm_CCODE, String, 2, "CCODE", cfKey) \
    C(bm_ReviRegister, Int32, 0, "ReviRegister", 0) \
    C(bm_Inactive, Bool, 0, "Inactive", 0)

struct TBEHMARKEN {
    VREK_RECORD(TBEHMARKEN, TBEHMARKEN_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBEHMARKEN)
};

int CmpBehMarkenKennung(const TBEHMARKEN& _a, const TBEHMARKEN& _b);

class TArrayBehMarken : public TRecordArray<TBEHMARKEN> {
public:
    void SortByKennung();
    TBEHMARKEN BinSearchByKennung(const QString& _Kennung) const;
};

// An accessory type of an accessory category
#define TBehZuBauType_FIELDS(C) \
    C(zb_Kategorie, Int32, 0, "", cfKey) \
    C(zb_ZuBehType, String, 30, "", cfKey) \
    C(zb_CCode, String, 2, "", cfKey) \
    C(zb_Beschreibung, String, 100, "", 0) \
    C(zb_Inactive, Bool, 0, "", 0)

struct TBehZuBauType {
    VREK_RECORD(TBehZuBauType, TBehZuBauType_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBehZuBauType)
};

using TBehZuBauTypeFilterFunc = TRecordArray<TBehZuBauType>::TFilterFunc;

class TArrayBehZuBauType : public TRecordArray<TBehZuBauType> {
public:
    using TRecordArray::Assign;
};

// A valve part number with its valve data
#define TValvePart_FIELDS(C) \
    C(vp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(vp_Number, String, 20, "", 0) \
    C(vp_Description, String, 60, "", 0) \
    C(vp_ValveCode, Int32, 0, "", 0) \
    C(vp_ValveManu, String, 6, "", 0) \
    C(vp_OutletThread, Int32, 0, "", 0) \
    C(vp_InletThread, String, 3, "", 0) \
    C(vp_Active, Bool, 0, "", 0) \
    C(vp_Register, Int32, 0, "", 0)

struct TValvePart {
    VREK_RECORD(TValvePart, TValvePart_FIELDS)
    VREK_COMMON_OPS(TValvePart)
};

using TValvePartFilterFunc = TRecordArray<TValvePart>::TFilterFunc;
int CmpValvePartNumber(const TValvePart& _a, const TValvePart& _b);

class TArrayValvePart : public TRecordArray<TValvePart> {
public:
    using TRecordArray::Assign;
    void SortByNumber();
    TValvePart BinSearchByNumber(const QString& _Number) const;
};

// One row of one of the 72 lookup tables of the generic lookup store
#define TSTAMMSUB_FIELDS(C) \
    C(TabID, Int32, 0, "", cfKey) \
    C(KeyWert, Int32, 0, "", cfKey) \
    C(Kurz, String, 20, "", 0) \
    C(Bezeichnung, String, 40, "", 0) \
    C(Aendd, DateTimeEx, 0, "", 0) \
    C(Login, String, 10, "", 0) \
    C(CCODE, String, 2, "", cfKey) \
    C(SapMapping, String, 20, "", 0) \
    C(KZ_1, String, 40, "", 0) \
    C(KZ_2, String, 40, "", 0) \
    C(KZ_3, String, 40, "", 0) \
    C(SKZ1, String, 100, "", 0) \
    C(SKZ2, String, 100, "", 0) \
    C(KZ_4, String, 40, "", 0)

struct TSTAMMSUB {
    VREK_RECORD(TSTAMMSUB, TSTAMMSUB_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TSTAMMSUB)
};

using TSTAMMSUBFilterFunc = TRecordArray<TSTAMMSUB>::TFilterFunc;
int CmpStammSubKey(const TSTAMMSUB& _a, const TSTAMMSUB& _b);

class TArrayStammSub : public TRecordArray<TSTAMMSUB> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByKeyWert();
    TSTAMMSUB BinSearchByKeyWert(std::int32_t _Key) const;
};

// The translation of one data text (table id, key, country code, field id)
#define TLang_FIELDS(C) \
    C(TID, Int32, 0, "", 0) \
    C(KY, String, 25, "", 0) \
    C(CC, String, 2, "", 0) \
    C(FID, Int32, 0, "", 0) \
    C(Txt, Text, 0, "", 0)

struct TLang {
    VREK_RECORD(TLang, TLang_FIELDS)
    VREK_COMMON_OPS(TLang)
};

using TLangFilterFunc = TRecordArray<TLang>::TFilterFunc;
int CmpLangTidKyFid(const TLang& _a, const TLang& _b);

class TArrayLang : public TRecordArray<TLang> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByTidKyFid();
    // Binary search; _idx becomes the index at which the key stands or would be inserted.
    // _idx stays unchanged when the array is empty or the key is longer than KY holds.
    TLang BinSearchByTidKyFid(std::int32_t _TabID, const QString& _Key, std::int32_t _FID, int& _idx) const;
};

// A transaction type of stock bookings
#define TTransaktionsTyp_FIELDS(C) \
    C(Kennung, String, 5, "", 0) \
    C(Beschreibung, String, 50, "", 0) \
    C(KZStorno, Bool, 0, "", 0) \
    C(KZEntleerung, Bool, 0, "", 0) \
    C(DefFZuStand, Int32, 0, "", 0) \
    C(Reihenfolge, Int32, 0, "", 0) \
    C(HandheldBez, String, 25, "", 0)

struct TTransaktionsTyp {
    VREK_RECORD(TTransaktionsTyp, TTransaktionsTyp_FIELDS)
    VREK_COMMON_OPS(TTransaktionsTyp)
};

using TTransaktionsTypFilterFunc = TRecordArray<TTransaktionsTyp>::TFilterFunc;
int CmpTransaktionsTypKennung(const TTransaktionsTyp& _a, const TTransaktionsTyp& _b);
int CmpTransaktionsTypReihenfolge(const TTransaktionsTyp& _a, const TTransaktionsTyp& _b);

class TArrayTransaktionsTyp : public TRecordArray<TTransaktionsTyp> {
public:
    using TRecordArray::Assign;
    TTransaktionsTyp BinSearchByKennung(const QString& _Kennung) const;
    void SortByReihenFolge();
};

// A blocking value and where it blocks (base data, hand-held filling, invalid filling, technical status
// change, key change, pallet)
#define TBlockVal_FIELDS(C) \
    C(bv_Key, Int32, 0, "", 0) \
    C(bv_UserErrorMsg, String, 100, "", 0) \
    C(bv_FBaseData, Bool, 0, "", 0) \
    C(bv_FHHFilling, Bool, 0, "", 0) \
    C(bv_FHHInvalidFill, Bool, 0, "", 0) \
    C(bv_FHH_TSC, Bool, 0, "", 0) \
    C(bv_FHH_Keychange, Bool, 0, "", 0) \
    C(bv_FHH_Pallet, Bool, 0, "", 0)

struct TBlockVal {
    VREK_RECORD(TBlockVal, TBlockVal_FIELDS)
    VREK_COMMON_OPS(TBlockVal)
};

#endif
