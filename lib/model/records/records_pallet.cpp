#include "records_pallet.h"

#include "record_company.h"
#include "record_keys.h"

VREK_DEFINE_DEF(TPaletten, TPaletten_FIELDS, "Paletten")
VREK_DEFINE_CLEARSTRING(TPaletten)
VREK_DEFINE_COMPARE(TPaletten)
VREK_DEFINE_LINE(TPaletten)

void TPaletten::Init()
{
    RecordInit(*this);
    CCode = RecordCompany()->DefaultCCode();
}

TPaletten TPaletten::Empty()
{
    TPaletten p;
    p.Init();
    return p;
}

VREK_DEFINE_DEF(TPalettenTyp, TPalettenTyp_FIELDS, "PalettenTyp")
VREK_DEFINE_COMMON_OPS(TPalettenTyp)

VREK_DEFINE_DEF(TPalEvent, TPalEvent_FIELDS, "PalEvent")
VREK_DEFINE_COMMON_OPS(TPalEvent)

VREK_DEFINE_DEF(TPalReviKopf, TPalReviKopf_FIELDS, "PalReviKopf")
VREK_DEFINE_COMMON_OPS(TPalReviKopf)

VREK_DEFINE_DEF(TPalReviZeile, TPalReviZeile_FIELDS, "PalReviZeile")
VREK_DEFINE_COMMON_OPS(TPalReviZeile)

VREK_DEFINE_DEF(TPalLeistung, TPalLeistung_FIELDS, "PalLeistung")
VREK_DEFINE_COMMON_OPS(TPalLeistung)

VREK_DEFINE_DEF(TZPALETTE, TZPALETTE_FIELDS, "ZPalette")
VREK_DEFINE_COMMON_OPS(TZPALETTE)

VREK_DEFINE_DEF(TBehPalette, TBehPalette_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehPalette)

VREK_DEFINE_DEF(TChargengueltigkeit, TChargengueltigkeit_FIELDS, "Chargengueltigkeit")
VREK_DEFINE_COMMON_OPS(TChargengueltigkeit)

VREK_DEFINE_DEF_HISTORY(TBatchPrinterDef, TBatchPrinterDef_FIELDS, "BatchPrinterDef",
    VREK_HK(bpd_CCode, Plain), VREK_HK_TEXT("-"), VREK_HK(bpd_Location, Plain), VREK_HK_TEXT("-"), VREK_HK(bpd_Key, Plain))
VREK_DEFINE_HISTORY(TBatchPrinterDef)
VREK_DEFINE_COMMON_OPS(TBatchPrinterDef)

VREK_DEFINE_DEF(TPrinterLog, TPrinterLog_FIELDS, "PrinterLog")
VREK_DEFINE_COMMON_OPS(TPrinterLog)

VREK_DEFINE_DEF(TFRDailyReport, TFRDailyReport_FIELDS, "FRDailyReport")
VREK_DEFINE_COMMON_OPS(TFRDailyReport)

VREK_DEFINE_DEF(TFRWeeklyReport, TFRWeeklyReport_FIELDS, "FRWeeklyReport")
VREK_DEFINE_COMMON_OPS(TFRWeeklyReport)

int CmpPalBID(const TPaletten& _a, const TPaletten& _b)
{
    return CmpKeyText(_a.BIDNR, _b.BIDNR);
}

void TArrayPaletten::SortByBID()
{
    SortWith(CmpPalBID);
}

TPaletten TArrayPaletten::BinSearchByBID(const QString& _BID) const
{
    TPaletten probe = Probe();
    probe.BIDNR = _BID;
    return Search(probe, CmpPalBID);
}

int CmpPalettenTyp(const TPalettenTyp& _a, const TPalettenTyp& _b)
{
    return CmpKeyText(_a.PalTyp, _b.PalTyp);
}

void TArrayPalettenTyp::SortByPalettenTyp()
{
    SortWith(CmpPalettenTyp);
}

TPalettenTyp TArrayPalettenTyp::BinSearchPalettenTyp(const QString& _PalTyp) const
{
    TPalettenTyp probe = Probe();
    if (!SetKeyText(probe.PalTyp, _PalTyp))
        return EmptyItem();
    return Search(probe, CmpPalettenTyp);
}

int CmpPrintLogPlantBatchGKT(const TPrinterLog& _a, const TPrinterLog& _b)
{
    if (const int c = CmpKeyText(_a.pl_Kind, _b.pl_Kind))
        return c;
    if (const int c = CmpKeyNumber(_a.pl_Location, _b.pl_Location))
        return c;
    if (const int c = CmpKeyText(_a.pl_BatchNo, _b.pl_BatchNo))
        return c;
    if (const int c = CmpKeyText(_a.pl_Gascode, _b.pl_Gascode))
        return c;
    if (const int c = CmpKeyText(_a.pl_CylKind, _b.pl_CylKind))
        return c;
    return CmpKeyText(_a.pl_CylType, _b.pl_CylType);
}

void TArrayPrinterLog::SortByPlantBatchGKT()
{
    SortWith(CmpPrintLogPlantBatchGKT);
}

TPrinterLog TArrayPrinterLog::BinSearchByPlantBatchGKT(std::int32_t _Location, const QString& _Kind, const QString& _BatchNo, const QString& _Gascode, const QString& _CylKind, const QString& _CylType) const
{
    TPrinterLog probe = Probe();
    probe.pl_Location = _Location;
    if (!SetKeyText(probe.pl_Kind, _Kind))
        return EmptyItem();
    if (!SetKeyText(probe.pl_BatchNo, _BatchNo))
        return EmptyItem();
    if (!SetKeyText(probe.pl_Gascode, _Gascode))
        return EmptyItem();
    if (!SetKeyText(probe.pl_CylKind, _CylKind))
        return EmptyItem();
    if (!SetKeyText(probe.pl_CylType, _CylType))
        return EmptyItem();
    return Search(probe, CmpPrintLogPlantBatchGKT);
}

int CmpBatchPrinterDef(const TBatchPrinterDef& _a, const TBatchPrinterDef& _b)
{
    if (const int c = CmpKeyNumber(_a.bpd_Location, _b.bpd_Location))
        return c;
    return CmpKeyText(_a.bpd_Key, _b.bpd_Key);
}

void TArrayBatchPrinterDef::SortByLocationKey()
{
    SortWith(CmpBatchPrinterDef);
}

TBatchPrinterDef TArrayBatchPrinterDef::BinSearchByLocationKey(std::int32_t _Location, const QString& _Key) const
{
    TBatchPrinterDef probe = Probe();
    probe.bpd_Location = _Location;
    if (!SetKeyText(probe.bpd_Key, _Key))
        return EmptyItem();
    return Search(probe, CmpBatchPrinterDef);
}

void TArrayPaletten::Add(const TPaletten& _Reco)
{
    TRecordArray::Add(_Reco);
    SortByBID();
}

int CmpPalletLineOrder(const QString& _BidA, const QString& _GasA, const QString& _ArticleA, const QString& _BidB,
                       const QString& _GasB, const QString& _ArticleB)
{
    const bool cylinderA = !_BidA.isEmpty();
    const bool cylinderB = !_BidB.isEmpty();
    if (cylinderA != cylinderB)
        return cylinderA ? -1 : 1;
    if (!cylinderA)
        return CmpKeyExact(_ArticleA, _ArticleB);
    if (const int c = CmpKeyExact(_GasA, _GasB))
        return c;
    return CmpKeyExact(_BidA, _BidB);
}

int CmpBIDGasart(const TZPALETTE& _a, const TZPALETTE& _b)
{
    return CmpPalletLineOrder(_a.BehBID, _a.beh_Gasart, _a.ArticleNo, _b.BehBID, _b.beh_Gasart, _b.ArticleNo);
}

void TArrayZPalette::SortByBIDGasart()
{
    SortWith(CmpBIDGasart);
}
