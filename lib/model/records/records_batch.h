#ifndef MODEL_RECORDS_RECORDS_BATCH_H
#define MODEL_RECORDS_RECORDS_BATCH_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_cylinder.h"
#include "records_pallet.h"

// One dependency between two batch definitions
#define TLinkUsedBatches_FIELDS(C) \
    C(ub_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ub_CCode, String, 2, "", 0) \
    C(ub_BatchID, Int32, 0, "", 0) \
    C(ub_AlternToCounter, Int32, 0, "", 0) \
    C(ub_BatchMandatory, Bool, 0, "", 0) \
    C(ub_UsedBatchID, Int32, 0, "", 0)

struct TLinkUsedBatches {
    VREK_RECORD(TLinkUsedBatches, TLinkUsedBatches_FIELDS)
    VREK_COMMON_OPS(TLinkUsedBatches)
};

using TLinkUsedBatchesFilterFunc = TRecordArray<TLinkUsedBatches>::TFilterFunc;
int CmpLinkUsedBatchesSingle(const TLinkUsedBatches& _a, const TLinkUsedBatches& _b);
int CmpLinkUsedBatchesListUsedBatchID(const TLinkUsedBatches& _a, const TLinkUsedBatches& _b);
int CmpLinkUsedBatchesListBatchID(const TLinkUsedBatches& _a, const TLinkUsedBatches& _b);

class TArrayLinkUsedBatches : public TRecordArray<TLinkUsedBatches> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    TLinkUsedBatches BinSearchByKey(const TString2& _CCode, std::int32_t _BatchID, std::int32_t _UsedBatchID) const;
    void SortByKey();
    void SortByUsedBatchID();
    // The links of one using definition (array in SortByKey order) into _Result.
    void GetUsedBatches(std::int32_t _BatchID, const QString& _CCode, TArrayLinkUsedBatches& _Result) const;
    // The links of one used definition (array in SortByUsedBatchID order) into _Result.
    void GetUsedFromBatches(std::int32_t _BatchID, const QString& _CCode, TArrayLinkUsedBatches& _Result) const;
    void ClearString();
};

// One batch definition
#define TBatchesDef_FIELDS(C) \
    C(bd_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bd_CCode, String, 2, "", 0) \
    C(bd_Plant, Int32, 0, "", 0) \
    C(bd_Gascode, String, 9, "", 0) \
    C(bd_TypeOrigin, String, 10, "", 0) \
    C(bd_TypeBatch, String, 10, "", 0) \
    C(bd_DefStatus, String, 10, "", 0) \
    C(bd_HoursValid, Int32, 0, "", 0) \
    C(bd_BatchCreation, Int32, 0, "", 0) \
    C(bd_FillingArea, String, 20, "", 0) \
    C(bd_FADefault, Bool, 0, "", 0) \
    C(bd_UsedBatches, Array, TArrayLinkUsedBatches, nullptr, 0) \
    C(bd_UsedFromBatches, Array, TArrayLinkUsedBatches, nullptr, cfNoCompare)

struct TBatchesDef {
    VREK_RECORD(TBatchesDef, TBatchesDef_FIELDS)
    VREK_COMMON_OPS(TBatchesDef)
    // An independent copy of _Source, its link lists included.
    void Assign(const TBatchesDef& _Source);
};

using TBatchesDefFilterFunc = TRecordArray<TBatchesDef>::TFilterFunc;
int CmpBatchesDefID(const TBatchesDef& _a, const TBatchesDef& _b);
int CmpBatchesDef(const TBatchesDef& _a, const TBatchesDef& _b);

class TArrayBatchesDef : public TRecordArray<TBatchesDef> {
public:
    using TRecordArray::Assign;
    void SortByID();
    TBatchesDef binSearchByID(std::int32_t _ID) const;
    void SortByKey();
    TBatchesDef BinSearchByKey(const TString2& _CCode, std::int32_t _Plant, const TString9& _Gascode, const QString& _TypeOrigin, const QString& _TypeBatch, const QString& _FillingArea) const;
};

// One resolved dependency of a batch, built in memory by the batch dependency loader from a link and the
// batch found for it
#define TBatchDependencies_FIELDS(C) \
    C(Level, Int32, 0, "", 0) \
    C(Mandatory, Bool, 0, "", 0) \
    C(Alternative, Int32, 0, "", 0) \
    C(BatchReco, Record, TChargengueltigkeit, "", 0) \
    C(UsedFrom, Bool, 0, "", 0)

struct TBatchDependencies {
    VREK_RECORD(TBatchDependencies, TBatchDependencies_FIELDS)
    VREK_COMMON_OPS(TBatchDependencies)
};

class TArrayDependencies : public TRecordArray<TBatchDependencies> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
};

// One query of a batch's status sent to SAP
#define TBatchStatusQuery_FIELDS(C) \
    C(bsq_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bsq_BatchID, Int32, 0, "", 0) \
    C(bsq_QueryTimeStamp, DateTime, 0, "", 0) \
    C(bsq_QueryStatus, Int32, 0, "", 0) \
    C(bsq_SAPReturn, Int32, 0, "", 0) \
    C(bsq_BatchStatus, String, 10, "", 0)

struct TBatchStatusQuery {
    VREK_RECORD(TBatchStatusQuery, TBatchStatusQuery_FIELDS)
    VREK_COMMON_OPS(TBatchStatusQuery)
};

// One query of a batch's production and expiry dates sent to SAP
#define TBatchExpirationQuery_FIELDS(C) \
    C(beq_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(beq_BatchID, Int32, 0, "", 0) \
    C(beq_QueryTimeStamp, DateTime, 0, "", 0) \
    C(beq_QueryStatus, Int32, 0, "", 0) \
    C(beq_SAPReturn, Int32, 0, "", 0) \
    C(beq_ProdDate, DateTimeEx, 0, "", 0) \
    C(beq_ExpDate, DateTimeEx, 0, "", 0) \
    C(beq_SAPMaterial, String, 18, "", 0)

struct TBatchExpirationQuery {
    VREK_RECORD(TBatchExpirationQuery, TBatchExpirationQuery_FIELDS)
    VREK_COMMON_OPS(TBatchExpirationQuery)
};

// The batch number that a filling run uses or is to generate, with the cylinder criteria of that batch; held
// in memory only
#define TBatchNo_FIELDS(C) \
    C(BatchNo, String, 14, "", 0) \
    C(BatchMode, Int32, 0, "", 0) \
    C(BatchProdDate, DateTimeEx, 0, "", 0) \
    C(BatchExpirationDate, DateTimeEx, 0, "", 0) \
    C(BatchOrigin, Text, 0, "", 0) \
    C(BatchGasPra, Text, 0, "", 0) \
    C(BatchCylKind, Text, 0, "", 0) \
    C(BatchCylType, Text, 0, "", 0) \
    C(MustGenerate, Bool, 0, "", 0)

struct TBatchNo {
    VREK_RECORD(TBatchNo, TBatchNo_FIELDS)
    VREK_COMMON_OPS(TBatchNo)
    // Whether the cylinder may be filled into this batch: always without a batch number;
    // else each criterion given (gas code, kind, type, cut to their fields) must equal the
    // cylinder's exactly.
    bool IsCylinderMatchingToBatch(const TBEHAELTER& _Cyl) const;
};

// The cylinders of one material (gas code, cylinder kind and type) for batch labels; held in memory only
#define TBatchLabelMaterialCount_FIELDS(C) \
    C(Gasart, String, 9, "", 0) \
    C(BehKla, String, 4, "", 0) \
    C(BehTyp, String, 9, "", 0) \
    C(Count, Int32, 0, "", 0) \
    C(ExpDate, DateTimeEx, 0, "", 0) \
    C(FillDate, DateTimeEx, 0, "", 0) \
    C(ProdDate, DateTimeEx, 0, "", 0)

struct TBatchLabelMaterialCount {
    VREK_RECORD(TBatchLabelMaterialCount, TBatchLabelMaterialCount_FIELDS)
    VREK_COMMON_OPS(TBatchLabelMaterialCount)
};

#endif
