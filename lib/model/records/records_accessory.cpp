#include "records_accessory.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TBehZubehoer, TBehZubehoer_FIELDS, "BehZubehoer")
VREK_DEFINE_INIT(TBehZubehoer)
VREK_DEFINE_CLEARSTRING(TBehZubehoer)
VREK_DEFINE_LINE(TBehZubehoer)

bool TBehZubehoer::Compare(const TBehZubehoer& _CmpRec, TAccChangeIgnoreFields _Ignore) const
{
    static const char* const DisassembleFields[] = {"bz_Flaid", "bz_Einbaudatum", "bz_Ausbaudatum", "bz_AENDD",
                                                    "bz_TSC", "bz_Status", nullptr};
    return RecordEqual(*this, _CmpRec, _Ignore == AIF_IGNORE_DISASSEMBLEFIELDS ? DisassembleFields : nullptr);
}

void TBehZubehoer::ClearFieldsChangedAtDisassemble()
{
    bz_Flaid = 0;
    bz_Einbaudatum = TDateTimeEx();
    bz_Ausbaudatum = TDateTimeEx();
    bz_AENDD = TDateTimeEx();
    bz_TSC = 0;
    bz_Status = bzs_Unknown;
}

bool TBehZubehoer::HasManuKey() const
{
    return !bz_Herstkz.Content().isEmpty() && !bz_Herstnr.Content().isEmpty() && !bz_Herstdatum.Content().isEmpty();
}

VREK_DEFINE_DEF(TAccEvent, TAccEvent_FIELDS, "AccEvent")
VREK_DEFINE_COMMON_OPS(TAccEvent)

VREK_DEFINE_DEF(TAccVivureveHead, TAccVivureveHead_FIELDS, "AccVivureveHead")
VREK_DEFINE_COMMON_OPS(TAccVivureveHead)

VREK_DEFINE_DEF(TAccVivureveDetail, TAccVivureveDetail_FIELDS, "AccVivureveDetail")
VREK_DEFINE_COMMON_OPS(TAccVivureveDetail)

VREK_DEFINE_DEF(TAccBatch, TAccBatch_FIELDS, "AccBatch")
VREK_DEFINE_COMMON_OPS(TAccBatch)

VREK_DEFINE_DEF(TAccLockReason, TAccLockReason_FIELDS, "AccLockReason")
VREK_DEFINE_COMMON_OPS(TAccLockReason)

VREK_DEFINE_DEF(TSparePart, TSparePart_FIELDS, "SparePart")
VREK_DEFINE_COMMON_OPS(TSparePart)

VREK_DEFINE_DEF(TMaintBids, TMaintBids_FIELDS, "MaintBids")
VREK_DEFINE_COMMON_OPS(TMaintBids)

VREK_DEFINE_DEF(TServiceStep, TServiceStep_FIELDS, "ServiceStep")
VREK_DEFINE_COMMON_OPS(TServiceStep)

VREK_DEFINE_DEF(TServiceStepResult, TServiceStepResult_FIELDS, "ServiceStepResult")
VREK_DEFINE_COMMON_OPS(TServiceStepResult)

VREK_DEFINE_DEF(TServiceStepValue, TServiceStepValue_FIELDS, "ServiceStepValue")
VREK_DEFINE_COMMON_OPS(TServiceStepValue)

VREK_DEFINE_DEF(TMaintenanceSteps, TMaintenanceSteps_FIELDS, "MaintenanceSteps")
VREK_DEFINE_COMMON_OPS(TMaintenanceSteps)

VREK_DEFINE_DEF(TMaintenanceRule, TMaintenanceRule_FIELDS, "MaintenanceRule")
VREK_DEFINE_COMMON_OPS(TMaintenanceRule)

int CmpAccBatch(const TAccBatch& _a, const TAccBatch& _b)
{
    return CmpKeyNumber(_a.ba_ID, _b.ba_ID);
}

TAccBatch TArrayAccBatch::BinSearchByID(std::int32_t _ID) const
{
    TAccBatch probe = Probe();
    probe.ba_ID = _ID;
    return Search(probe, CmpAccBatch);
}

int CmpServiceStepResults(const TServiceStepResult& _a, const TServiceStepResult& _b)
{
    return CmpKeyText(_a.ssr_Description, _b.ssr_Description);
}

void TArrayServiceStepResult::Sort()
{
    SortWith(CmpServiceStepResults);
}

TServiceStepResult TArrayServiceStepResult::Find(const QString& _Key) const
{
    TServiceStepResult probe = Probe();
    if (!SetKeyText(probe.ssr_Description, _Key))
        return EmptyItem();
    return Search(probe, CmpServiceStepResults);
}

int CmpAccLockReasonReasonKey(const TAccLockReason& _a, const TAccLockReason& _b)
{
    return CmpKeyNumber(_a.al_ReasonKey, _b.al_ReasonKey);
}

TAccLockReason TArrayAccLockReason::BinSearchByReasonKey(std::int32_t _ReasonKey, int& _idx) const
{
    TAccLockReason probe = Probe();
    probe.al_ReasonKey = _ReasonKey;
    _idx = IndexOf(probe, CmpAccLockReasonReasonKey);
    return ItemOrEmpty(_idx);
}

void TMaintenanceSteps::Assign(const TMaintenanceSteps& _Source)
{
    // Records hold their lists by value: a copy never shares elements with its source.
    *this = _Source;
}

void TMaintenanceRule::Assign(const TMaintenanceRule& _Source)
{
    if (&_Source == this)
        return;
    Init();
    *this = _Source;
}
