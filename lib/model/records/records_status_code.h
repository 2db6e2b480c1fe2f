#ifndef MODEL_RECORDS_RECORDS_STATUS_CODE_H
#define MODEL_RECORDS_RECORDS_STATUS_CODE_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_catalogue.h"

// One technical status code
#define TTechnicalStatusCode_FIELDS(C) \
    C(tsc_Key, Int32, 0, "", cfKey) \
    C(tsc_Short, String, 10, "", 0) \
    C(tsc_Description, String, 40, "", 0) \
    C(tsc_ChangeDate, DateTimeEx, 0, "", 0) \
    C(tsc_ChangeLogin, String, 10, "", 0) \
    C(tsc_ChangePlant, Int32, 0, "", 0) \
    C(tsc_CCODE, String, 2, "", 0) \
    C(tsc_SAPMapping, Int32, 0, "", 0) \
    C(tsc_CheckFE, Bool, 0, "", 0) \
    C(tsc_PermissionTo, String, 10, "", 0) \
    C(tsc_PermissionFrom, String, 10, "", 0) \
    C(tsc_AllowedAccTSC, String, 100, "", 0) \
    C(tsc_ForbidAccTSC, String, 100, "", 0) \
    C(tsc_EnterNote, Int32, 0, "", 0) \
    C(tsc_ReqGasType, Int32, 0, "", 0) \
    C(tsc_PalTSC, Int32, 0, "", 0) \
    C(tsc_FillAble, Bool, 0, "", 0) \
    C(tsc_BehavOnPalletisedCyl, Enum, TTSCCBehaviorOnPalletisedCylinder, "", 0)

struct TTechnicalStatusCode {
    VREK_RECORD(TTechnicalStatusCode, TTechnicalStatusCode_FIELDS)
    VREK_DECLARE_INIT
    VREK_DECLARE_COMPARE(TTechnicalStatusCode)
    VREK_DECLARE_LINE
    // Empties the texts and the change time.
    void ClearString();
    // The code as a row of lookup table 1.
    TSTAMMSUB ToStammSub() const;
};

using TTechnicalStatusCodeFilterFunc = TRecordArray<TTechnicalStatusCode>::TFilterFunc;
int CmpTechnicalStatusCodeKey(const TTechnicalStatusCode& _a, const TTechnicalStatusCode& _b);

class TArrayTechnicalStatusCode : public TRecordArray<TTechnicalStatusCode> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    TTechnicalStatusCode Find(std::int32_t _Key) const;
};

// One parent of a gas code
#define TGascodeRelation_FIELDS(C) \
    C(gr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(gr_Gascode, String, 9, "", 0) \
    C(gr_ParentCode, String, 9, "", 0)

struct TGascodeRelation {
    VREK_RECORD(TGascodeRelation, TGascodeRelation_FIELDS)
    VREK_COMMON_OPS(TGascodeRelation)
};

using TGascodeRelationFilterFunc = TRecordArray<TGascodeRelation>::TFilterFunc;
int CmpGascodeRelationParent(const TGascodeRelation& _a, const TGascodeRelation& _b);
int CmpGascodeRelationGascode(const TGascodeRelation& _a, const TGascodeRelation& _b);

class TArrayGascodeRelation : public TRecordArray<TGascodeRelation> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    TGascodeRelation Find(const QString& _Key, int& _idx) const;
    void SortByGascode();
    // The relations of one gas code, exactly as given (array in SortByGascode order): each
    // names a parent of the code.
    TArrayGascodeRelation FindParents(const QString& _Key) const;
};

// The SAP identity of cylinders of one test specification in one technical status
#define TBehTestSAPMapping_FIELDS(C) \
    C(bsm_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bsm_BehTestID, Int32, 0, "", 0) \
    C(bsm_TSC, Int32, 0, "", 0) \
    C(bsm_SAPGasPra, String, 9, "", 0) \
    C(bsm_SAPBehKla, String, 4, "", 0) \
    C(bsm_SAPBEHTYP, String, 9, "", 0) \
    C(bsm_SAPMaterial, String, 18, "", 0)

struct TBehTestSAPMapping {
    VREK_RECORD(TBehTestSAPMapping, TBehTestSAPMapping_FIELDS)
    VREK_COMMON_OPS(TBehTestSAPMapping)
};

using TBehTestSAPMappingFilterFunc = TRecordArray<TBehTestSAPMapping>::TFilterFunc;
int CmpBehTestSAPMapping(const TBehTestSAPMapping& _a, const TBehTestSAPMapping& _b);

class TArrayBehTestSAPMapping : public TRecordArray<TBehTestSAPMapping> {
public:
    using TRecordArray::Assign;
    TBehTestSAPMapping BinSearchByKey(std::int32_t _BehTestID, std::int32_t _TSC) const;
};

#endif
