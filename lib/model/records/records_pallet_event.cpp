#include "records_pallet_event.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TPalEventLines, TPalEventLines_FIELDS, "PalEventLines")
VREK_DEFINE_COMMON_OPS(TPalEventLines)

VREK_DEFINE_DEF(TPalEventLineBehaelter, TPalEventLineBehaelter_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TPalEventLineBehaelter)

VREK_DEFINE_DEF(TPalletizing, TPalletizing_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TPalletizing)

VREK_DEFINE_DEF(TPalReturnEvent, TPalReturnEvent_FIELDS, "PalReturnEvent")
VREK_DEFINE_COMMON_OPS(TPalReturnEvent)

VREK_DEFINE_DEF(TPalDeliveryEvent, TPalDeliveryEvent_FIELDS, "PalDeliveryEvent")
VREK_DEFINE_COMMON_OPS(TPalDeliveryEvent)

VREK_DEFINE_DEF(TPalEventRetest, TPalEventRetest_FIELDS, "PalEventRetest")
VREK_DEFINE_COMMON_OPS(TPalEventRetest)

VREK_DEFINE_DEF(TPalTestPeriodRules, TPalTestPeriodRules_FIELDS, "PalTestPeriodRules")
VREK_DEFINE_COMMON_OPS(TPalTestPeriodRules)

VREK_DEFINE_DEF(TPalTypeConstraints, TPalTypeConstraints_FIELDS, "PalTypeConstraints")
VREK_DEFINE_COMMON_OPS(TPalTypeConstraints)

int CmpPalTypeContraints(const TPalTypeConstraints& _a, const TPalTypeConstraints& _b)
{
    if (const int c = CmpKeyText(_a.ptc_PalType, _b.ptc_PalType))
        return c;
    if (const int c = CmpKeyText(_a.ptc_GasCode, _b.ptc_GasCode))
        return c;
    if (const int c = CmpKeyText(_a.ptc_CylKind, _b.ptc_CylKind))
        return c;
    return CmpKeyText(_a.ptc_CylType, _b.ptc_CylType);
}

TPalTypeConstraints TArrayPalTypeConstraints::Find(const QString& _PalType, const QString& _Gascode, const QString& _CylKind, const QString& _CylType) const
{
    TPalTypeConstraints probe = Probe();
    if (!SetKeyText(probe.ptc_PalType, _PalType))
        return EmptyItem();
    if (!SetKeyText(probe.ptc_GasCode, _Gascode))
        return EmptyItem();
    if (!SetKeyText(probe.ptc_CylKind, _CylKind))
        return EmptyItem();
    if (!SetKeyText(probe.ptc_CylType, _CylType))
        return EmptyItem();
    return Search(probe, CmpPalTypeContraints);
}

void TArrayPalTypeConstraints::Sort()
{
    SortWith(CmpPalTypeContraints);
}

int CmpAblaufRegelNrKurzBezPal(const TPalTestPeriodRules& _a, const TPalTestPeriodRules& _b)
{
    if (const int c = CmpKeyNumber(_a.Nr, _b.Nr))
        return c;
    return CmpKeyText(_a.Kurzbez, _b.Kurzbez);
}

void TArrayPalTestPeriodRules::SortByNrKurzBez()
{
    SortWith(CmpAblaufRegelNrKurzBezPal);
}

int CmpPalEventLinesBIDGasart(const TPalEventLines& _a, const TPalEventLines& _b)
{
    return CmpPalletLineOrder(_a.BIDNr, _a.GasPra, _a.pel_ArtNo, _b.BIDNr, _b.GasPra, _b.pel_ArtNo);
}

bool TArrayPalEventLines::ContainsFlaID(std::int32_t _FlaID) const
{
    return std::any_of(Items.begin(), Items.end(), [&](const TPalEventLines& l) { return l.pel_FlaID == _FlaID; });
}

bool TArrayPalEventLines::ContainsNonKVQ(const QString& _ArticleNo) const
{
    const TString18 article(_ArticleNo);
    return std::any_of(Items.begin(), Items.end(), [&](const TPalEventLines& l) { return l.pel_ArtNo == article; });
}

int TArrayPalEventLines::DeleteByFlaID(std::int32_t _FlaID)
{
    return static_cast<int>(std::erase_if(Items, [&](const TPalEventLines& l) { return l.pel_FlaID == _FlaID; }));
}

int TArrayPalEventLines::GetQuantity() const
{
    int quantity = 0;
    for (const TPalEventLines& l : Items)
        quantity += l.pel_FlaID != 0 ? 1 : l.pel_Qty;
    return quantity;
}

int TArrayPalEventLines::SubtractNonKVQ(const QString& _ArticleNo, std::int32_t _Qty)
{
    const TString18 article(_ArticleNo);
    std::int64_t rest = _Qty;
    int removed = 0;
    for (int i = Count() - 1; i >= 0 && rest > 0; --i) {
        TPalEventLines& line = Items[static_cast<std::size_t>(i)];
        if (line.pel_ArtNo != article)
            continue;
        if (line.pel_Qty < rest) {
            rest -= line.pel_Qty;
            Items.erase(Items.begin() + i);
            ++removed;
            continue;
        }
        line.pel_Qty = static_cast<std::int32_t>(line.pel_Qty - rest);
        rest = 0;
        if (line.pel_Qty == 0) {
            Items.erase(Items.begin() + i);
            ++removed;
        }
    }
    return removed;
}

void TArrayPalEventLines::SortByBIDGasart()
{
    SortWith(CmpPalEventLinesBIDGasart);
}
