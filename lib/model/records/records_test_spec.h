#ifndef MODEL_RECORDS_RECORDS_TEST_SPEC_H
#define MODEL_RECORDS_RECORDS_TEST_SPEC_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

#include "fields.h"

// One test specification
#define TBEHTEST_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(GasPra, String, 9, "", 0) \
    C(BEHKLA, String, 4, "", 0) \
    C(BehKla02, String, 4, "", 0) \
    C(BEHTYP, String, 9, "", 0) \
    C(B_VOLUMEN, String, 50, "", 0) \
    C(B_PRDRU, String, 50, "", 0) \
    C(B_TARA, String, 50, "", 0) \
    C(B_ANZBEH, String, 50, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(BehGroesse, Double, 0, "", 0) \
    C(MeEinheit, String, 2, "", 0) \
    C(B_MASSE, String, 40, "", 0) \
    C(B_VENTILT, String, 120, "", 0) \
    C(B_BEHLACK, String, 40, "", 0) \
    C(MaxGewProz, Double, 0, "", 0) \
    C(Beschreibung, String, 80, "", 0) \
    C(ArtNummer, Int32, 0, "", 0) \
    C(Login, String, 10, "", 0) \
    C(AendD, DateTimeEx, 0, "", 0) \
    C(Erfassung, String, 1, "", 0) \
    C(MarkeSperre, String, 1, "", 0) \
    C(SperrText, String, 40, "", 0) \
    C(MarkeInaktiv, String, 1, "", 0) \
    C(BidBereich, Int32, 0, "", 0) \
    C(ErfassungsRegel, Int32, 0, "", 0) \
    C(B_SOLVENT, String, 40, "", 0) \
    C(B_Bodenform, String, 50, "", 0) \
    C(B_Halsring, String, 50, "", 0) \
    C(B_Material, String, 120, "", 0) \
    C(B_Abnahmemodus, String, 255, "", 0) \
    C(B_Fuelldruck, String, 50, "", 0) \
    C(B_LeerGewicht, String, 50, "", 0) \
    C(B_Durchmesser, String, 50, "", 0) \
    C(MengeErfassen, Bool, 0, "", 0) \
    C(b_FuellGr, Double, 0, "", 0) \
    C(b_FuellEinh, String, 2, "", 0) \
    C(B_FuellGrMinusTol, Double, 0, "", 0) \
    C(b_LockInsert, Bool, 0, "", 0) \
    C(b_ProzAufNr, Bool, 0, "", 0) \
    C(b_SapGasPra, String, 9, "SapGasPra", 0) \
    C(b_SapBEHKLA, String, 4, "SapBehKla", 0) \
    C(b_SapBEHTYP, String, 9, "SapBehTyp", 0) \
    C(b_Anschluss, String, 50, "", 0) \
    C(b_Tauchrohr, String, 50, "", 0) \
    C(b_StdArtikel, Bool, 0, "", 0) \
    C(b_Hersteller, String, 255, "", 0) \
    C(b_ArtikelNr, String, 18, "", 0) \
    C(ExpirationMode, Int32, 0, "", 0) \
    C(ExpirationDate, DateTime, 0, "", 0) \
    C(ExpirationPeriod, Int32, 0, "", 0) \
    C(ExpirationDef, Int32, 0, "", 0) \
    C(Fillcheck, Enum, TFillCheck, "", 0) \
    C(AnaTestFrequDef, Int32, 0, "", 0) \
    C(AnaTestFrequency, String, 1, "", 0) \
    C(ForeRunPeriodDef, Int32, 0, "", 0) \
    C(PruefFristVorlauf, Int32, 0, "", 0) \
    C(PruefFristVorlaufKUNDE, Int32, 0, "", 0) \
    C(FuellenImAblaufmonat, Bool, 0, "", 0) \
    C(CylEquivalent, Double, 0, "", 0) \
    C(DefPeriodVisual, Int32, 0, "", 0) \
    C(AnaWerke, String, 255, "", 0) \
    C(b_IntInspection, String, 50, "", 0) \
    C(b_ValvePart, String, 400, "", 0) \
    C(bcBundleRule, Int32, 0, "", 0) \
    C(bcRuleActive, Bool, 0, "", 0) \
    C(bcBundlePosition, Int32, 0, "", 0) \
    C(bcForcePosition, Bool, 0, "", 0) \
    C(bcFillCheckCyl, Bool, 0, "", 0) \
    C(bcShowCylKeyOnHH, Bool, 0, "", 0) \
    C(bcShowCylKeyOnTouch, Bool, 0, "", 0) \
    C(bcDestTSCDisAssBundleStr, String, 120, "", 0) \
    C(bcDestTSCDisAssCylStr, String, 120, "", 0) \
    C(NonKVQ, Bool, 0, "", 0) \
    C(ExpUnit, Int32, 0, "", 0) \
    C(ExpRoundMode, Int32, 0, "", 0) \
    C(FirstDayOfWeek, Int32, 0, "", 0) \
    C(bcDestTSCAssBundleStr, String, 120, "", 0) \
    C(bcBundleCylFillState, Int32, 0, "", 0) \
    C(VisInspection, Int32, 0, "", 0) \
    C(VisInspectionPeriod, Int32, 0, "", 0) \
    C(VisInspectionForeRun, Int32, 0, "", 0) \
    C(VisInspectionForeRunLock, Int32, 0, "", 0) \
    C(bcDestTSCAssCylStr, String, 120, "", 0) \
    C(BIDLabelQty, Int32, 0, "", 0) \
    C(AllowedFillCount, Int32, 0, "", 0) \
    C(StartPointQuestion, String, 200, "", 0) \
    C(bc_CalcTareOnAssembly, Bool, 0, "", 0) \
    C(bc_UseMinTare, Bool, 0, "", 0) \
    C(bc_UseBundlePassport, Bool, 0, "", 0) \
    C(FillLock, Bool, 0, "", 0) \
    C(B_FuellGrPlusTol, Double, 0, "", 0) \
    C(bc_PurgeOnFirstFill, Bool, 0, "", 0) \
    C(bc_PurgeCounter, Int32, 0, "", 0) \
    C(bc_PurgeAmount, Double, 0, "", 0) \
    C(bc_CheckFillPercent, Double, 0, "", 0) \
    C(RetestMethod, Int32, 0, "", cfNoCompare | cfNoLine) \
    C(UseBundlePassport, Int32, 0, "", cfNoCompare | cfNoLine) \
    C(bcDestTSCDisAssBundle, Int32, 0, "", cfNoCompare | cfNoLine) \
    C(bcDestTSCDisAssCyl, Int32, 0, "", cfNoCompare | cfNoLine) \
    C(bcDestTSCAssBundle, Int32, 0, "", cfNoCompare | cfNoLine)

struct TBEHTEST {
    VREK_RECORD(TBEHTEST, TBEHTEST_FIELDS)
    VREK_COMMON_OPS(TBEHTEST)
    // A stored specification (ID not 0) with its own fore-run period (ForeRunPeriodDef 1).
    bool DefForeRunPeriodInBehTest() const;
};

using TBEHTESTFilterFunc = TRecordArray<TBEHTEST>::TFilterFunc;

class TArrayBehTest : public TRecordArray<TBEHTEST> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
};

// An accessory rule of a test specification (accessory category and rule text)
#define TBehTestZuBeh_FIELDS(C) \
    C(bt_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bt_Gasart, String, 9, "", 0) \
    C(bt_Klasse, String, 4, "", 0) \
    C(bt_Type, String, 9, "", 0) \
    C(bt_Kategorie, Int32, 0, "", 0) \
    C(bt_LaufNr, Int32, 0, "", 0) \
    C(bt_RegelNrUnUsed, Int32, 0, "", 0) \
    C(bt_RegelStr, String, 40, "", 0)

struct TBehTestZuBeh {
    VREK_RECORD(TBehTestZuBeh, TBehTestZuBeh_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBehTestZuBeh)
    // Equal rule text and category, whatever the other fields hold.
    bool CompareOnlyKategorieRegel(const TBehTestZuBeh& _CmpRec) const;
};

using TBehTestZuBehFilterFunc = TRecordArray<TBehTestZuBeh>::TFilterFunc;
int CmpBehTestZuBeh(const TBehTestZuBeh& _a, const TBehTestZuBeh& _b);

class TArrayBehTestZuBeh : public TRecordArray<TBehTestZuBeh> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    void Sort();
    // The last element of the category with the running number; _idx its index, or -1.
    TBehTestZuBeh Find(std::int32_t _Categorie, std::int32_t _LaufIdx, int& _idx) const;
    // Same count, and every element has one in _Array with the same rule text and category.
    bool IsIdentical(const TArrayBehTestZuBeh& _Array) const;
};

// The allowed values of an accessory of a category under a test specification
#define TBehTestZuBehRange_FIELDS(C) \
    C(btz_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(btz_Gasart, String, 9, "", 0) \
    C(btz_Klasse, String, 4, "", 0) \
    C(btz_Type, String, 9, "", 0) \
    C(btz_Kategorie, Int32, 0, "", 0) \
    C(btz_RType, String, 50, "", 0) \
    C(btz_RPeriod, String, 50, "", 0) \
    C(btz_RPruefDruck, String, 50, "", 0) \
    C(btz_RFuellDruck, String, 50, "", 0) \
    C(btz_RManuKZ, String, 50, "", 0) \
    C(btz_RGewicht, String, 50, "", 0) \
    C(btz_RAbnahme, String, 50, "", 0) \
    C(btz_RVentGew, String, 50, "", 0) \
    C(btz_RVentAnschluss, String, 50, "", 0) \
    C(btz_RMaterial, String, 50, "", 0) \
    C(btz_RValvePart, String, 400, "", 0)

struct TBehTestZuBehRange {
    VREK_RECORD(TBehTestZuBehRange, TBehTestZuBehRange_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBehTestZuBehRange)
};

using TBehTestZuBehRangeFilterFunc = TRecordArray<TBehTestZuBehRange>::TFilterFunc;
int CmpBehTestZuBehRange(const TBehTestZuBehRange& _a, const TBehTestZuBehRange& _b);

class TArrayBehTestZuBehRange : public TRecordArray<TBehTestZuBehRange> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    void Sort();
};

// An allowed change of the technical status code from tr_TBSVon to tr_TBSAn for a plant group, mode and kind
// of item
#define TTBSCheck_FIELDS(C) \
    C(tr_WerkGruppe, Int32, 0, "", 0) \
    C(tr_Mode, Int32, 0, "", 0) \
    C(tr_CCODE, String, 2, "", 0) \
    C(tr_TBSVon, Int32, 0, "", 0) \
    C(tr_TBSAn, Int32, 0, "", 0) \
    C(tr_BehKat, Enum, TbSMode, "", 0)

struct TTBSCheck {
    VREK_RECORD(TTBSCheck, TTBSCheck_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TTBSCheck)
};

using TTBSCheckFilterFunc = TRecordArray<TTBSCheck>::TFilterFunc;

class TArrayTBSCheck : public TRecordArray<TTBSCheck> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
};

// A capture rule (its number and description)
#define TERFASSUNGSREGEL_FIELDS(C) \
    C(er_RegelNr, Int32, 0, "", 0) \
    C(er_Beschreibung, String, 50, "", 0) \
    C(er_CCODE, String, 2, "", 0)

struct TERFASSUNGSREGEL {
    VREK_RECORD(TERFASSUNGSREGEL, TERFASSUNGSREGEL_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TERFASSUNGSREGEL)
};

using TERFASSUNGSREGELFilterFunc = TRecordArray<TERFASSUNGSREGEL>::TFilterFunc;
int CmpErfassungsregel(const TERFASSUNGSREGEL& _a, const TERFASSUNGSREGEL& _b);

class TArrayErfassungsregel : public TRecordArray<TERFASSUNGSREGEL> {
public:
    using TRecordArray::Assign;
    TERFASSUNGSREGEL BinSearchByRegelNr(std::int32_t _RegelNr) const;
};

// One cylinder field of a capture rule for one technical status code
#define TERFASSUNGSREGELFELD_FIELDS(C) \
    C(er_RegelNr, Int32, 0, "RegelNr", 0) \
    C(er_TeilBst, Int32, 0, "TeilBst", 0) \
    C(er_Feld, String, 30, "Feld", 0) \
    C(er_EditFolge, Int32, 0, "EditFolge", 0) \
    C(er_Mussfeld, Bool, 0, "Mussfeld", 0) \
    C(er_SubFeldType, Int32, 0, "SubFeldType", 0) \
    C(er_VonWaage, Bool, 0, "VonWaage", 0) \
    C(er_Aktiv, Bool, 0, "Aktiv", 0) \
    C(er_Doppelpruefung, Bool, 0, "Doppelpruefung", 0) \
    C(er_MussEingabe, Bool, 0, "MussEingabe", 0) \
    C(er_LotAssign, Bool, 0, "LotAssign", 0) \
    C(er_QualityCheck, Bool, 0, "QualityCheck", 0) \
    C(er_QCOrder, Int32, 0, "QCOrder", 0) \
    C(er_FillCheck, Bool, 0, "FillCheck", 0)

struct TERFASSUNGSREGELFELD {
    VREK_RECORD(TERFASSUNGSREGELFELD, TERFASSUNGSREGELFELD_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TERFASSUNGSREGELFELD)
};

using TERFASSUNGSREGELFELDFilterFunc = TRecordArray<TERFASSUNGSREGELFELD>::TFilterFunc;
int CmpErfassungsregelFeldEditFolge(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b);
int CmpErfassungsregelFeld(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b);
int CmpQCErfRegelFeld(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b);
int CmpErfassungsregelFeldRegelTSCFeld(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b);

class TArrayErfassungsRegelFeld : public TRecordArray<TERFASSUNGSREGELFELD> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    void SortByEditFolge();
    void SortByFeld();
    TERFASSUNGSREGELFELD BinSearchByFeld(const QString& _Feld) const;
    void SortByQCOrderSubType();
    void SortByRegelTSCFeld();
    TERFASSUNGSREGELFELD BinSearchByFeldRegelTSCFeld(std::int32_t _RegelNr, std::int32_t _TeilBst, const QString& _Feld) const;
    // Index of the first element equal by the comparator that _SortedBy names (0 rule, status
    // code and field; 1 field; 2 input order; 3 quality-check order), or -1. The array must
    // be sorted by that key.
    int GetIndex(const TERFASSUNGSREGELFELD& _ErfRegFeld, std::int16_t _SortedBy) const;
    void RemoveInactiveErfassungsRegeln();  // removes the fields not active in their rule
    void RemoveInactiveFillCheckRegeln();   // removes the fields that are no part of the fill check
};

// A capture rule of accessories of one category
#define TErfRegelZubehoer_FIELDS(C) \
    C(rz_RegelNr, Int32, 0, "", 0) \
    C(rz_Kategorie, Int32, 0, "", 0) \
    C(rz_Beschreibung, String, 50, "", 0) \
    C(rz_CCODE, String, 2, "", 0)

struct TErfRegelZubehoer {
    VREK_RECORD(TErfRegelZubehoer, TErfRegelZubehoer_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TErfRegelZubehoer)
};

using TErfRegelZubehoerFilterFunc = TRecordArray<TErfRegelZubehoer>::TFilterFunc;
int CmpErfRegelZubehoer(const TErfRegelZubehoer& _a, const TErfRegelZubehoer& _b);

class TArrayErfRegelZubehoer : public TRecordArray<TErfRegelZubehoer> {
public:
    using TRecordArray::Assign;
    TErfRegelZubehoer BinSearchErfRegelZubehoer(std::int32_t _Regel, std::int32_t _Kategorie) const;
};

// One accessory field of an accessory capture rule
#define TErfRegelZubehoerFeld_FIELDS(C) \
    C(zf_Feld, String, 30, "", 0) \
    C(zf_RegelNr, Int32, 0, "", 0) \
    C(zf_Kategorie, Int32, 0, "", 0) \
    C(zf_TeilBst, Int32, 0, "", 0) \
    C(zf_EditFolge, Int32, 0, "", 0) \
    C(zf_Mussfeld, Bool, 0, "", 0) \
    C(zf_SubFeldType, Int32, 0, "", 0) \
    C(zf_Aktiv, Bool, 0, "", 0) \
    C(zf_Doppelpruefung, Bool, 0, "", 0) \
    C(zf_MussEingabe, Bool, 0, "", 0) \
    C(zf_QualityCheck, Bool, 0, "", 0) \
    C(zf_QCOrder, Int32, 0, "", 0)

struct TErfRegelZubehoerFeld {
    VREK_RECORD(TErfRegelZubehoerFeld, TErfRegelZubehoerFeld_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TErfRegelZubehoerFeld)
};

int CmpErfRegelZubehoerFeld(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b);
int CmpErfRegelZubehoerFeldEditFolge(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b);
int CmpErfRegelZubehoerFeldRegelKatTSC(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b);
int CmpQCErfRegelZubehFeld(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b);

using TErfRegelZubehoerFeldFilterFunc = TRecordArray<TErfRegelZubehoerFeld>::TFilterFunc;

class TArrayErfRegelZubehoerFeld : public TRecordArray<TErfRegelZubehoerFeld> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    void SortByFeld();
    TErfRegelZubehoerFeld BinSearchByFeld(const QString& _Feld) const;
    void SortByEditFolge();
    void SortByFeldRegelKatTeilBst();
    TErfRegelZubehoerFeld BinSearchByFeldRegelKatTeilBst(const QString& _Feld, std::int32_t _RegelNr, std::int32_t _Kategorie, std::int32_t _TeilBst) const;
    void SortByQCOrderSubType();
    // With a filter the elements of _Source it accepts; without one all elements, appended
    // behind the present ones when _Add is set.
    void Assign(const TArrayErfRegelZubehoerFeld& _Source, const TErfRegelZubehoerFeldFilterFunc& _FilterFunc = nullptr,
                bool _Add = false);
    // Every element of _Array is found here by its field (this array sorted by field) and is
    // equal to it; an inactive element of _Array may be missing here.
    bool Compare(const TArrayErfRegelZubehoerFeld& _Array) const;
};

// One field that can be captured for a cylinder, an accessory or a pallet: caption, column, field number,
// data type, length and flags
#define TErfassungsPanel_FIELDS(C) \
    C(CO, Int32, 0, "", 0) \
    C(FCaption, Text, 0, "", 0) \
    C(FName, Text, 0, "", 0) \
    C(FModus, Int32, 0, "", 0) \
    C(MvW, Bool, 0, "", 0) \
    C(Doppel, Bool, 0, "", 0) \
    C(FTyp, Enum, TFieldType, "", 0) \
    C(FLaenge, Int32, 0, "", 0) \
    C(Komma, Int32, 0, "", 0) \
    C(Intern, Bool, 0, "", 0) \
    C(DefAktiv, Bool, 0, "", 0) \
    C(ReqInp, Bool, 0, "", 0) \
    C(MandatoryTeplate, Bool, 0, "", 0) \
    C(TemplateMode, Enum, TRevAccTemplateMode, "", 0) \
    C(Mandatory, Bool, 0, "", 0)

struct TErfassungsPanel {
    VREK_RECORD(TErfassungsPanel, TErfassungsPanel_FIELDS)
    VREK_COMMON_OPS(TErfassungsPanel)
};

// The capture panels: every field that can be captured for a cylinder (45 fields, numbers
// 20 to 64), an accessory (26 fields, 20 to 45) and a pallet (15 fields, 20 to 34).
const std::vector<TErfassungsPanel>& ErfassungsPanelBehaelter();
const std::vector<TErfassungsPanel>& ErfassungsPanelZubehoer();
const std::vector<TErfassungsPanel>& ErfassungsPanelPalette();

#endif
