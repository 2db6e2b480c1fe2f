#ifndef MODEL_RECORDS_RECORDS_CYLINDER_H
#define MODEL_RECORDS_RECORDS_CYLINDER_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

// One row of the cylinder table: identity keys and technical data of one cylinder
#define TBEHAELTER_FIELDS(C) \
    C(b_FLAID, Int32, 0, "FLAID", cfIdentity | cfKey) \
    C(b_BIDNR, String, 18, "BIDNR", 0) \
    C(b_BIDALT, String, 18, "BIDALT", 0) \
    C(b_CCODE, String, 2, "CCODE", 0) \
    C(b_BEHART, String, 2, "BEHART", 0) \
    C(b_BEHNUM_O, Double, 0, "BEHNUM", cfLineNoDecimals) \
    C(b_NUMMER, String, 14, "NUMMER", 0) \
    C(b_BEHGR, Double, 0, "BEHGR", 0) \
    C(b_MEBEHG, String, 2, "MEBEHG", 0) \
    C(b_GASPRA, String, 9, "GASPRA", 0) \
    C(b_BEHKLA, String, 4, "BEHKLA", 0) \
    C(b_BEHTYP, String, 9, "BEHTYP", 0) \
    C(b_ANZBEH, Int32, 0, "ANZBEH", 0) \
    C(b_BEHPRU, String, 6, "BEHPRU", 0) \
    C(b_KDNR, String, 12, "KDNR", 0) \
    C(b_PRDRU, Double, 0, "PRDRU", 0) \
    C(b_MEPRDR, String, 2, "MEPRDR", 0) \
    C(b_HERSJH, String, 8, "HERSJH", 0) \
    C(b_HERSKZ, String, 5, "HERSKZ", 0) \
    C(b_HERSNR, String, 18, "HERSNR", 0) \
    C(b_SVOLUMEN, Double, 0, "SVOLUMEN", 0) \
    C(b_MEVOL, String, 2, "MEVOL", 0) \
    C(b_LEER, Double, 0, "LEER", 0) \
    C(b_MELEER, String, 2, "MELEER", 0) \
    C(b_SERZGEW, Double, 0, "SERZGEW", 0) \
    C(b_MEERZG, String, 2, "MEERZG", 0) \
    C(b_TARA, Double, 0, "TARA", 0) \
    C(b_METARA, String, 2, "METARA", 0) \
    C(b_VENTILT, Int32, 0, "VENTILT", 0) \
    C(b_VTID, String, 15, "VTID", 0) \
    C(b_VTMANCO, String, 6, "VTMANCO", 0) \
    C(b_VTMANDT, String, 8, "VTMANDT", 0) \
    C(b_MASSE, Int32, 0, "MASSE", 0) \
    C(b_SOLVCO, Int32, 0, "SOLVCO", 0) \
    C(b_FDRUCK, Double, 0, "FDRUCK", 0) \
    C(b_MEFDRU, String, 2, "MEFDRU", 0) \
    C(b_CPRUEF, Int32, 0, "CPRUEF", 0) \
    C(b_CFAM, String, 4, "CFAM", 0) \
    C(b_CMATER, String, 3, "CMATER", 0) \
    C(b_TEILBST, Int32, 0, "TEILBST", 0) \
    C(b_CSHAPE, String, 3, "CSHAPE", 0) \
    C(b_CNECK, String, 3, "CNECK", 0) \
    C(b_BEHLEN, Double, 0, "BEHLEN", 0) \
    C(b_MEBLEN, String, 2, "MEBLEN", 0) \
    C(b_BEHDUR, Double, 0, "BEHDUR", 0) \
    C(b_MEBDUR, String, 2, "MEBDUR", 0) \
    C(b_BEHDIC, Double, 0, "BEHDIC", 0) \
    C(b_MEBDIC, String, 2, "MEBDIC", 0) \
    C(b_STATKZ, String, 1, "STATKZ", 0) \
    C(b_AENDD, DateTimeEx, 0, "AENDD", 0) \
    C(b_ERFAM, DateTimeEx, 0, "ERFAM", 0) \
    C(b_SCANID, String, 6, "SCANID", 0) \
    C(b_SBUENDEL, Int32, 0, "SBUENDEL", 0) \
    C(b_SENDE, Int32, 0, "SENDE", 0) \
    C(b_BEHLACK, Int32, 0, "BEHLACK", 0) \
    C(b_SUMSTANZ, Int32, 0, "SUMSTANZ", 0) \
    C(B_LAGNR, String, 15, "LAGNR", 0) \
    C(b_VGEWIN, String, 4, "VGEWIN", 0) \
    C(b_ANSCHLUSS, Int32, 0, "ANSCHLUSS", 0) \
    C(b_TAUCHROHR, Int32, 0, "TAUCHROHR", 0) \
    C(b_NextPrDat, String, 8, "NextPrDat", 0) \
    C(b_BatchKZ, Int32, 0, "BatchKZ", 0) \
    C(b_IntInspection, Int32, 0, "IntInspection", 0) \
    C(b_ValvePart, String, 20, "ValvePart", 0) \
    C(b_MapFlaID, Int64, 0, "MapFlaID", cfNoLine) \
    C(fk_isneu, Bool, 0, nullptr, cfNoLine) \
    C(fk_UserIn, String, 20, nullptr, cfNoLine) \
    C(fk_Code, Int32, 0, nullptr, cfNoLine)

struct TBEHAELTER {
    VREK_RECORD(TBEHAELTER, TBEHAELTER_FIELDS)
    VREK_DECLARE_INIT
    VREK_DECLARE_CLEARSTRING
    VREK_DECLARE_LINE

    // The common comparison; with CIF_IGNORE_SCRAPPINGFIELDS and Self scrapped (b_SENDE 1 and
    // b_TEILBST the scrapped status code) b_TEILBST and b_SENDE are left out on both sides.
    bool Compare(const TBEHAELTER& _CmpRec, TCylChangeIgnoreFields _IgnoreFields = CIF_NO_IGNORE) const;
    void ClearScrappingFields();
    // The cylinder was taken over from another system and belongs to another country.
    bool IsForeignCylinder() const;
    static TBEHAELTER Empty();
};

using TBEHAELTERFilterFunc = TRecordArray<TBEHAELTER>::TFilterFunc;
int CmpBehaelterBID(const TBEHAELTER& _a, const TBEHAELTER& _b);
int CmpBehaelterFlaID(const TBEHAELTER& _a, const TBEHAELTER& _b);
int CmpBehaelterGKT(const TBEHAELTER& _a, const TBEHAELTER& _b);

class TArrayBehaelter : public TRecordArray<TBEHAELTER> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    TBEHAELTER BinSearchByBID(const TString18& _BID) const;
    void SortByBID();
    TBEHAELTER BinSearchByFlaID(std::int32_t _FlaID) const;
    void SortByFlaID();
    void SortByGKT();
};

// The status of one cylinder that the system derives from its events and keeps beside the cylinder row
#define TBEHSTATUS_FIELDS(C) \
    C(FLAID, Int32, 0, "", cfKey) \
    C(BehImWerk, Bool, 0, "", 0) \
    C(LastWerk, Int32, 0, "OrtKunde", 0) \
    C(ADatum, DateTimeEx, 0, "", 0) \
    C(AKunde, String, 12, "", 0) \
    C(ARefNum, String, 18, "", 0) \
    C(VorDatum, DateTimeEx, 0, "", 0) \
    C(VorKunde, String, 12, "", 0) \
    C(VorRefnum, String, 18, "", 0) \
    C(KSDatum, DateTimeEx, 0, "", 0) \
    C(KSKunde, String, 12, "", 0) \
    C(KSNr, String, 18, "", 0) \
    C(RDatum, DateTimeEx, 0, "", 0) \
    C(RKunde, String, 12, "", 0) \
    C(RRefNum, String, 18, "", 0) \
    C(KSOhneR, Bool, 0, "", 0) \
    C(MultiBID, Int32, 0, "", 0) \
    C(BehIstVoll, Bool, 0, "", 0) \
    C(LztEvent, DateTimeEx, 0, "", 0) \
    C(LztVivureve, DateTimeEx, 0, "", 0) \
    C(LztHaendler, String, 12, "", 0) \
    C(AnSAP, DateTimeEx, 0, "", 0) \
    C(ASNextPrDat, String, 6, "", 0) \
    C(ASGasartgruppe, String, 4, "", 0) \
    C(ASGasart, String, 9, "", 0) \
    C(ASBehKla, String, 4, "", 0) \
    C(ASBehTyp, String, 9, "", 0) \
    C(AsVentilTyp, String, 5, "", 0) \
    C(ASTeilBestand, Int32, 0, "", 0) \
    C(ArticleNo, String, 18, "", 0) \
    C(ChargeNo, String, 14, "", 0) \
    C(LztFuellung, DateTimeEx, 0, "", 0) \
    C(TAFuellung, Int32, 0, "", 0) \
    C(LztRetest, DateTimeEx, 0, "", 0) \
    C(TARetest, Int32, 0, "", 0) \
    C(TABID, Int32, 0, "", 0) \
    C(BlockAnalyse, String, 1, "", 0) \
    C(SAPLocation, String, 4, "", 0) \
    C(LocFromSAP, DateTimeEx, 0, "", 0) \
    C(LastRetestH, String, 6, "", 0) \
    C(LastRetestU, String, 6, "", 0) \
    C(LastRetestV, String, 8, "", 0) \
    C(RetestPeriodV, Int32, 0, "", 0) \
    C(LastCalcDate, DateTimeEx, 0, "", 0) \
    C(ScrapReason, Int32, 0, "", 0) \
    C(BlockStatus, Int32, 0, "", 0) \
    C(ExpirationDate, DateTime, 0, "", 0) \
    C(NextRetest, String, 8, "", 0) \
    C(ChangeDate, DateTimeEx, 0, "", 0) \
    C(LastFillMode, Int32, 0, "", 0) \
    C(LastFillingGascode, String, 9, "", 0) \
    C(LastPalletisation, DateTimeEx, 0, "", 0) \
    C(LastPalID, Int32, 0, "", 0) \
    C(IsAssignedToPal, Bool, 0, "", 0) \
    C(LastVisInspection, String, 6, "", 0) \
    C(LastBundleNo, Int32, 0, "", 0) \
    C(FillCounter, Int32, 0, "", 0) \
    C(LastFillCountDate, DateTimeEx, 0, "", 0) \
    C(AdditionalFillings, Int32, 0, "", 0) \
    C(LastVivureve, DateTimeEx, 0, "", 0) \
    C(PlvOffScanChangeDat, DateTime, 0, "", cfNoCompare | cfNoLine) \
    C(ExpirationDate_TZO, Int32, 0, "", cfNoLine)

struct TBEHSTATUS {
    VREK_RECORD(TBEHSTATUS, TBEHSTATUS_FIELDS)
    VREK_COMMON_OPS(TBEHSTATUS)
};

using TBEHSTATUSFilterFunc = TRecordArray<TBEHSTATUS>::TFilterFunc;
int CmpBehStatusFlaID(const TBEHSTATUS& _a, const TBEHSTATUS& _b);

class TArrayBehStatus : public TRecordArray<TBEHSTATUS> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByFlaID();
    TBEHSTATUS BinSearchByFlaID(std::int32_t _FlaID) const;
};

// One cylinder type of the short list that selection boxes show (not a table row of its own)
#define TBehTyp_FIELDS(C) \
    C(BehTyp, Text, 0, "", 0) \
    C(Beschreibung, Text, 0, "", 0)

struct TBehTyp {
    VREK_RECORD(TBehTyp, TBehTyp_FIELDS)
    VREK_COMMON_OPS(TBehTyp)
};

using TBehTypFilterFunc = TRecordArray<TBehTyp>::TFilterFunc;

class TArrayBehTyp : public TRecordArray<TBehTyp> {
public:
    using TRecordArray::Assign;
};

// The options with which a cylinder's event account is loaded (which runs, up to which date or booking, with
// or without details)
#define TLoadOption_FIELDS(C) \
    C(AlleLaufe, Bool, 0, "", 0) \
    C(AnzahlLauf, Int32, 0, "", 0) \
    C(NurPM1, Bool, 0, "", 0) \
    C(RefDatum, DateTimeEx, 0, "", 0) \
    C(GrenzDatum, DateTime, 0, "", cfDateOnly) \
    C(NurBisMiete, Bool, 0, "", 0) \
    C(NurLaufX, Bool, 0, "", 0) \
    C(ABuchEVID, Int32, 0, "", 0) \
    C(NurRLauf, Bool, 0, "", 0) \
    C(NurBisAbuch, Bool, 0, "", 0) \
    C(RBuchID, Int32, 0, "", 0) \
    C(OhneDetail, Bool, 0, "", 0) \
    C(OhneARKS, Bool, 0, "", 0) \
    C(NurBisGrenzdatum, Bool, 0, "", 0) \
    C(Monate, Int32, 0, "", 0) \
    C(DatumSort, Bool, 0, "", 0)

struct TLoadOption {
    VREK_RECORD(TLoadOption, TLoadOption_FIELDS)
    VREK_COMMON_OPS(TLoadOption)
};

// A cylinder whose status row must be worked out again
#define TCheckBehStatus_FIELDS(C) \
    C(cbs_CheckType, Int32, 0, "", 0) \
    C(cbs_FlaID, Int32, 0, "", 0) \
    C(cbs_TimeStamp, DateTimeEx, 0, "", 0)

struct TCheckBehStatus {
    VREK_RECORD(TCheckBehStatus, TCheckBehStatus_FIELDS)
    VREK_COMMON_OPS(TCheckBehStatus)
};

// A lock request for a cylinder that arrives from an outside system (the bs_In fields are the values
// received) and its processing
#define TBehSperre_FIELDS(C) \
    C(bs_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bs_EventID, Int32, 0, "", 0) \
    C(bs_System, Int32, 0, "", 0) \
    C(bs_InFlaIDSAP, Int64, 0, "", 0) \
    C(bs_InFlaID, Int32, 0, "", 0) \
    C(bs_InCCode, String, 3, "", 0) \
    C(bs_InCreateDate, DateTimeEx, 0, "", 0) \
    C(bs_InAendd, DateTimeEx, 0, "", 0) \
    C(bs_InOldStatus, String, 1, "", 0) \
    C(bs_InNewStatus, String, 1, "", 0) \
    C(bs_InReasonID, Int32, 0, "", 0) \
    C(bs_InReasonComment, String, 60, "", 0) \
    C(bs_Applied, Bool, 0, "", 0) \
    C(bs_SAPConfirmed, DateTimeEx, 0, "", 0) \
    C(bs_ErrorCode, Int32, 0, "", 0)

struct TBehSperre {
    VREK_RECORD(TBehSperre, TBehSperre_FIELDS)
    VREK_COMMON_OPS(TBehSperre)
};

#endif
