#include "records_cylinder.h"

#include "record_keys.h"

#include "record_company.h"

VREK_DEFINE_DEF(TBEHAELTER, TBEHAELTER_FIELDS, "BEHAELTER")
VREK_DEFINE_INIT(TBEHAELTER)
VREK_DEFINE_CLEARSTRING(TBEHAELTER)
VREK_DEFINE_LINE(TBEHAELTER)

bool TBEHAELTER::Compare(const TBEHAELTER& _CmpRec, TCylChangeIgnoreFields _IgnoreFields) const
{
    static const char* const ScrappingFields[] = {"b_TEILBST", "b_SENDE", nullptr};
    const bool ignoreScrapping = _IgnoreFields == CIF_IGNORE_SCRAPPINGFIELDS && b_SENDE == 1
        && b_TEILBST == RecordCompany()->GetTSCAusgeschieden();
    return RecordEqual(*this, _CmpRec, ignoreScrapping ? ScrappingFields : nullptr);
}

void TBEHAELTER::ClearScrappingFields()
{
    b_TEILBST = 0;
    b_SENDE = 0;
}

bool TBEHAELTER::IsForeignCylinder() const
{
    return b_MapFlaID != 0 && b_CCODE.Content() != RecordCompany()->DefaultCCode();
}

TBEHAELTER TBEHAELTER::Empty()
{
    TBEHAELTER r;
    r.Init();
    return r;
}

VREK_DEFINE_DEF(TBEHSTATUS, TBEHSTATUS_FIELDS, "BehStatus")
VREK_DEFINE_COMMON_OPS(TBEHSTATUS)

VREK_DEFINE_DEF(TBehTyp, TBehTyp_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehTyp)

VREK_DEFINE_DEF(TLoadOption, TLoadOption_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TLoadOption)

VREK_DEFINE_DEF(TCheckBehStatus, TCheckBehStatus_FIELDS, "CheckBehStatus")
VREK_DEFINE_COMMON_OPS(TCheckBehStatus)

VREK_DEFINE_DEF(TBehSperre, TBehSperre_FIELDS, "BehSperre")
VREK_DEFINE_COMMON_OPS(TBehSperre)

int CmpBehaelterBID(const TBEHAELTER& _a, const TBEHAELTER& _b)
{
    return CmpKeyExact(_a.b_BIDNR, _b.b_BIDNR);
}

int CmpBehaelterFlaID(const TBEHAELTER& _a, const TBEHAELTER& _b)
{
    return CmpKeyNumber(_a.b_FLAID, _b.b_FLAID);
}

int CmpBehaelterGKT(const TBEHAELTER& _a, const TBEHAELTER& _b)
{
    if (const int c = CmpKeyText(_a.b_GASPRA, _b.b_GASPRA))
        return c;
    if (const int c = CmpKeyText(_a.b_BEHKLA, _b.b_BEHKLA))
        return c;
    return CmpKeyText(_a.b_BEHTYP, _b.b_BEHTYP);
}

TBEHAELTER TArrayBehaelter::BinSearchByBID(const TString18& _BID) const
{
    TBEHAELTER probe = Probe();
    probe.b_BIDNR = _BID;
    return Search(probe, CmpBehaelterBID);
}

void TArrayBehaelter::SortByBID()
{
    SortWith(CmpBehaelterBID);
}

TBEHAELTER TArrayBehaelter::BinSearchByFlaID(std::int32_t _FlaID) const
{
    TBEHAELTER probe = Probe();
    probe.b_FLAID = _FlaID;
    return Search(probe, CmpBehaelterFlaID);
}

void TArrayBehaelter::SortByFlaID()
{
    SortWith(CmpBehaelterFlaID);
}

void TArrayBehaelter::SortByGKT()
{
    SortWith(CmpBehaelterGKT);
}

int CmpBehStatusFlaID(const TBEHSTATUS& _a, const TBEHSTATUS& _b)
{
    return CmpKeyNumber(_a.FLAID, _b.FLAID);
}

void TArrayBehStatus::SortByFlaID()
{
    SortWith(CmpBehStatusFlaID);
}

TBEHSTATUS TArrayBehStatus::BinSearchByFlaID(std::int32_t _FlaID) const
{
    TBEHSTATUS probe = Probe();
    probe.FLAID = _FlaID;
    return Search(probe, CmpBehStatusFlaID);
}
