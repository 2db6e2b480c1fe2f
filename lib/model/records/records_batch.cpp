#include "records_batch.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TBatchesDef, TBatchesDef_FIELDS, "BatchesDef")
VREK_DEFINE_COMMON_OPS(TBatchesDef)

VREK_DEFINE_DEF(TLinkUsedBatches, TLinkUsedBatches_FIELDS, "LinkUsedBatches")
VREK_DEFINE_COMMON_OPS(TLinkUsedBatches)

VREK_DEFINE_DEF(TBatchDependencies, TBatchDependencies_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBatchDependencies)

VREK_DEFINE_DEF(TBatchStatusQuery, TBatchStatusQuery_FIELDS, "BatchStatusQuery")
VREK_DEFINE_COMMON_OPS(TBatchStatusQuery)

VREK_DEFINE_DEF(TBatchExpirationQuery, TBatchExpirationQuery_FIELDS, "BatchExpirationQuery")
VREK_DEFINE_COMMON_OPS(TBatchExpirationQuery)

VREK_DEFINE_DEF(TBatchNo, TBatchNo_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBatchNo)

VREK_DEFINE_DEF(TBatchLabelMaterialCount, TBatchLabelMaterialCount_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBatchLabelMaterialCount)

int CmpLinkUsedBatchesSingle(const TLinkUsedBatches& _a, const TLinkUsedBatches& _b)
{
    if (const int c = CmpKeyText(_a.ub_CCode, _b.ub_CCode))
        return c;
    if (const int c = CmpKeyNumber(_a.ub_BatchID, _b.ub_BatchID))
        return c;
    return CmpKeyNumber(_a.ub_UsedBatchID, _b.ub_UsedBatchID);
}

int CmpLinkUsedBatchesListUsedBatchID(const TLinkUsedBatches& _a, const TLinkUsedBatches& _b)
{
    if (const int c = CmpKeyText(_a.ub_CCode, _b.ub_CCode))
        return c;
    return CmpKeyNumber(_a.ub_UsedBatchID, _b.ub_UsedBatchID);
}

int CmpLinkUsedBatchesListBatchID(const TLinkUsedBatches& _a, const TLinkUsedBatches& _b)
{
    if (const int c = CmpKeyText(_a.ub_CCode, _b.ub_CCode))
        return c;
    return CmpKeyNumber(_a.ub_BatchID, _b.ub_BatchID);
}

TLinkUsedBatches TArrayLinkUsedBatches::BinSearchByKey(const TString2& _CCode, std::int32_t _BatchID, std::int32_t _UsedBatchID) const
{
    TLinkUsedBatches probe = Probe();
    probe.ub_CCode = _CCode;
    probe.ub_BatchID = _BatchID;
    probe.ub_UsedBatchID = _UsedBatchID;
    return Search(probe, CmpLinkUsedBatchesSingle);
}

void TArrayLinkUsedBatches::SortByKey()
{
    SortWith(CmpLinkUsedBatchesSingle);
}

void TArrayLinkUsedBatches::SortByUsedBatchID()
{
    SortWith(CmpLinkUsedBatchesListUsedBatchID);
}

int CmpBatchesDefID(const TBatchesDef& _a, const TBatchesDef& _b)
{
    return CmpKeyNumber(_a.bd_ID, _b.bd_ID);
}

int CmpBatchesDef(const TBatchesDef& _a, const TBatchesDef& _b)
{
    if (const int c = CmpKeyText(_a.bd_CCode, _b.bd_CCode))
        return c;
    if (const int c = CmpKeyNumber(_a.bd_Plant, _b.bd_Plant))
        return c;
    if (const int c = CmpKeyText(_a.bd_Gascode, _b.bd_Gascode))
        return c;
    if (const int c = CmpKeyText(_a.bd_TypeOrigin, _b.bd_TypeOrigin))
        return c;
    if (const int c = CmpKeyText(_a.bd_TypeBatch, _b.bd_TypeBatch))
        return c;
    return CmpKeyText(_a.bd_FillingArea, _b.bd_FillingArea);
}

void TArrayBatchesDef::SortByID()
{
    SortWith(CmpBatchesDefID);
}

TBatchesDef TArrayBatchesDef::binSearchByID(std::int32_t _ID) const
{
    TBatchesDef probe = Probe();
    probe.bd_ID = _ID;
    return Search(probe, CmpBatchesDefID);
}

void TArrayBatchesDef::SortByKey()
{
    SortWith(CmpBatchesDef);
}

TBatchesDef TArrayBatchesDef::BinSearchByKey(const TString2& _CCode, std::int32_t _Plant, const TString9& _Gascode, const QString& _TypeOrigin, const QString& _TypeBatch, const QString& _FillingArea) const
{
    TBatchesDef probe = Probe();
    probe.bd_CCode = _CCode;
    probe.bd_Plant = _Plant;
    probe.bd_Gascode = _Gascode;
    if (!SetKeyText(probe.bd_TypeOrigin, _TypeOrigin))
        return EmptyItem();
    if (!SetKeyText(probe.bd_TypeBatch, _TypeBatch))
        return EmptyItem();
    if (!SetKeyText(probe.bd_FillingArea, _FillingArea))
        return EmptyItem();
    return Search(probe, CmpBatchesDef);
}

void TBatchesDef::Assign(const TBatchesDef& _Source)
{
    // Records hold their lists by value: the copy shares no element with its source.
    *this = _Source;
}

bool TBatchNo::IsCylinderMatchingToBatch(const TBEHAELTER& _Cyl) const
{
    if (BatchNo.Content().isEmpty())
        return true;
    if (!BatchGasPra.isEmpty() && TString9(BatchGasPra) != _Cyl.b_GASPRA)
        return false;
    if (!BatchCylKind.isEmpty() && TString4(BatchCylKind) != _Cyl.b_BEHKLA)
        return false;
    if (!BatchCylType.isEmpty() && TString9(BatchCylType) != _Cyl.b_BEHTYP)
        return false;
    return true;
}

void TArrayLinkUsedBatches::GetUsedBatches(std::int32_t _BatchID, const QString& _CCode, TArrayLinkUsedBatches& _Result) const
{
    _Result.Init();
    TLinkUsedBatches probe = Probe();
    probe.ub_BatchID = _BatchID;
    if (Items.empty() || !SetKeyText(probe.ub_CCode, _CCode))
        return;
    const int found = IndexOf(probe, CmpLinkUsedBatchesListBatchID);
    _Result.Items = Neighbours(found, [&](const TLinkUsedBatches& l) { return l.ub_BatchID == _BatchID; });
}

void TArrayLinkUsedBatches::GetUsedFromBatches(std::int32_t _BatchID, const QString& _CCode,
                                               TArrayLinkUsedBatches& _Result) const
{
    _Result.Init();
    TLinkUsedBatches probe = Probe();
    probe.ub_UsedBatchID = _BatchID;
    if (Items.empty() || !SetKeyText(probe.ub_CCode, _CCode))
        return;
    const int found = IndexOf(probe, CmpLinkUsedBatchesListUsedBatchID);
    _Result.Items = Neighbours(found, [&](const TLinkUsedBatches& l) { return l.ub_UsedBatchID == _BatchID; });
}

void TArrayLinkUsedBatches::ClearString()
{
    for (TLinkUsedBatches& l : Items)
        l.ClearString();
}
