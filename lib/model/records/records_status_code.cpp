#include "records_status_code.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TTechnicalStatusCode, TTechnicalStatusCode_FIELDS, "TechnicalStatusCode")
VREK_DEFINE_INIT(TTechnicalStatusCode)
VREK_DEFINE_COMPARE(TTechnicalStatusCode)
VREK_DEFINE_LINE(TTechnicalStatusCode)

void TTechnicalStatusCode::ClearString()
{
    RecordClearString(*this);
    tsc_ChangeDate = TDateTimeEx();
}

TSTAMMSUB TTechnicalStatusCode::ToStammSub() const
{
    TSTAMMSUB s;
    s.Init();
    s.TabID = 1;
    s.KeyWert = tsc_Key;
    s.Kurz = tsc_Short;
    s.Bezeichnung = tsc_Description;
    s.Aendd = tsc_ChangeDate;
    s.Login = tsc_ChangeLogin;
    s.CCODE = tsc_CCODE;
    s.SapMapping = QString::number(tsc_SAPMapping);
    s.KZ_1 = tsc_CheckFE ? QStringLiteral("1") : QStringLiteral("0");
    s.KZ_2 = tsc_PermissionTo;
    s.KZ_3 = tsc_PermissionFrom;
    s.KZ_4 = QString::number(tsc_EnterNote);
    s.SKZ1 = tsc_AllowedAccTSC;
    s.SKZ2 = tsc_ForbidAccTSC;
    return s;
}

VREK_DEFINE_DEF(TGascodeRelation, TGascodeRelation_FIELDS, "GascodeRelation")
VREK_DEFINE_COMMON_OPS(TGascodeRelation)

VREK_DEFINE_DEF(TBehTestSAPMapping, TBehTestSAPMapping_FIELDS, "BehTestSAPMapping")
VREK_DEFINE_COMMON_OPS(TBehTestSAPMapping)

int CmpBehTestSAPMapping(const TBehTestSAPMapping& _a, const TBehTestSAPMapping& _b)
{
    if (const int c = CmpKeyNumber(_a.bsm_BehTestID, _b.bsm_BehTestID))
        return c;
    return CmpKeyNumber(_a.bsm_TSC, _b.bsm_TSC);
}

TBehTestSAPMapping TArrayBehTestSAPMapping::BinSearchByKey(std::int32_t _BehTestID, std::int32_t _TSC) const
{
    TBehTestSAPMapping probe = Probe();
    probe.bsm_BehTestID = _BehTestID;
    probe.bsm_TSC = _TSC;
    return Search(probe, CmpBehTestSAPMapping);
}

int CmpTechnicalStatusCodeKey(const TTechnicalStatusCode& _a, const TTechnicalStatusCode& _b)
{
    return CmpKeyNumber(_a.tsc_Key, _b.tsc_Key);
}

TTechnicalStatusCode TArrayTechnicalStatusCode::Find(std::int32_t _Key) const
{
    TTechnicalStatusCode probe = Probe();
    probe.tsc_Key = _Key;
    return Search(probe, CmpTechnicalStatusCodeKey);
}

int CmpGascodeRelationParent(const TGascodeRelation& _a, const TGascodeRelation& _b)
{
    return CmpKeyText(_a.gr_ParentCode, _b.gr_ParentCode);
}

int CmpGascodeRelationGascode(const TGascodeRelation& _a, const TGascodeRelation& _b)
{
    return CmpKeyASCII(_a.gr_Gascode, _b.gr_Gascode);
}

TGascodeRelation TArrayGascodeRelation::Find(const QString& _Key, int& _idx) const
{
    TGascodeRelation probe = Probe();
    if (!SetKeyText(probe.gr_ParentCode, _Key)) {
        _idx = -1;
        return EmptyItem();
    }
    _idx = IndexOf(probe, CmpGascodeRelationParent);
    return ItemOrEmpty(_idx);
}

void TArrayGascodeRelation::SortByGascode()
{
    SortWith(CmpGascodeRelationGascode);
}

TArrayGascodeRelation TArrayGascodeRelation::FindParents(const QString& _Key) const
{
    TArrayGascodeRelation result;
    TGascodeRelation probe = Probe();
    if (Items.empty() || !SetKeyText(probe.gr_Gascode, _Key))
        return result;
    // Of the run of elements equal to the key without regard to ASCII case, those whose gas
    // code equals the key exactly: a code that differs in case only is another gas code.
    for (int i = IndexOf(probe, CmpGascodeRelationGascode); i >= 0 && i < Count(); ++i) {
        const TGascodeRelation& r = Items[static_cast<std::size_t>(i)];
        if (CmpGascodeRelationGascode(r, probe) != 0)
            break;
        if (r.gr_Gascode.Content() == _Key)
            result.Add(r);
    }
    return result;
}
