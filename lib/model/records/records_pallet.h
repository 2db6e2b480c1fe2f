#ifndef MODEL_RECORDS_RECORDS_PALLET_H
#define MODEL_RECORDS_RECORDS_PALLET_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_cylinder.h"

// A pallet
#define TPaletten_FIELDS(C) \
    C(PALID, Int32, 0, "", cfKey) \
    C(Aendd, DateTimeEx, 0, "", 0) \
    C(Erfam, DateTimeEx, 0, "", 0) \
    C(LztScan, DateTimeEx, 0, "", 0) \
    C(TeilBst, Int32, 0, "", 0) \
    C(ScannID, String, 6, "", 0) \
    C(BIDNR, String, 18, "", 0) \
    C(BIDAlt, String, 18, "", 0) \
    C(PalArt, String, 4, "", 0) \
    C(PalTyp, String, 4, "", 0) \
    C(HersKZ, String, 5, "", 0) \
    C(HersNr, String, 15, "", 0) \
    C(HersJH, String, 8, "", 0) \
    C(CCode, String, 2, "", 0) \
    C(PalOwner, String, 2, "", 0) \
    C(OwnerNumber, String, 14, "", 0) \
    C(Gewicht, Double, 0, "", 0) \
    C(MeGewicht, String, 2, "", 0) \
    C(BatchKZ, Int32, 0, "", 0) \
    C(RetestDate, String, 6, "", 0) \
    C(MapPalID, Int64, 0, "", 0) \
    C(evBuchDatum, DateTimeEx, 0, nullptr, 0) \
    C(evPalStatus, Enum, TPalStatus, nullptr, 0) \
    C(TagString, Text, 0, nullptr, cfNoCompare)

struct TPaletten {
    VREK_RECORD(TPaletten, TPaletten_FIELDS)
    VREK_DECLARE_CLEARSTRING
    VREK_DECLARE_COMPARE(TPaletten)
    VREK_DECLARE_LINE
    // The empty pallet of the company's default country code.
    void Init();
    static TPaletten Empty();
};

using TPalettenFilterFunc = TRecordArray<TPaletten>::TFilterFunc;
int CmpPalBID(const TPaletten& _a, const TPaletten& _b);

class TArrayPaletten : public TRecordArray<TPaletten> {
public:
    using TRecordArray::Assign;
    void SortByBID();
    TPaletten BinSearchByBID(const QString& _BID) const;
    // Appends the pallet and keeps the array in barcode order.
    void Add(const TPaletten& _Reco);
};

// A pallet type
#define TPalettenTyp_FIELDS(C) \
    C(PalTyp, String, 4, "", 0) \
    C(Besch, String, 80, "", 0) \
    C(TaraDef, Double, 0, "", 0) \
    C(MLaenge, Double, 0, "", 0) \
    C(MBreite, Double, 0, "", 0) \
    C(MHoehe, Double, 0, "", 0) \
    C(FixZahl, Bool, 0, "", 0) \
    C(Anzahl, Int32, 0, "", 0) \
    C(SAPArtNr, String, 18, "", 0) \
    C(SapGasart, String, 9, "", 0) \
    C(SapBEHTYP, String, 9, "", 0)

struct TPalettenTyp {
    VREK_RECORD(TPalettenTyp, TPalettenTyp_FIELDS)
    VREK_COMMON_OPS(TPalettenTyp)
};

using TPalettenTypFilterFunc = TRecordArray<TPalettenTyp>::TFilterFunc;
int CmpPalettenTyp(const TPalettenTyp& _a, const TPalettenTyp& _b);

class TArrayPalettenTyp : public TRecordArray<TPalettenTyp> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByPalettenTyp();
    TPalettenTyp BinSearchPalettenTyp(const QString& _PalTyp) const;
};

// One event of a pallet
#define TPalEvent_FIELDS(C) \
    C(pe_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pe_PalID, Int32, 0, "", 0) \
    C(pe_Datum, DateTimeEx, 0, "", 0) \
    C(pe_EventArt, String, 1, "", 0) \
    C(pe_EventSub, Int32, 0, "", 0) \
    C(pe_BuchText, String, 50, "", 0) \
    C(pe_Login, String, 10, "", 0) \
    C(pe_Werk, Int32, 0, "", 0) \
    C(pe_ScannerID, String, 6, "", 0) \
    C(pe_PalStatus, Enum, TPalStatus, "", 0) \
    C(pe_AnSap, DateTimeEx, 0, "", 0) \
    C(pe_SAPResultCode, Int32, 0, "", 0) \
    C(pe_BatchKZ, String, 1, "", 0)

struct TPalEvent {
    VREK_RECORD(TPalEvent, TPalEvent_FIELDS)
    VREK_COMMON_OPS(TPalEvent)
};

using TPalEventFilterFunc = TRecordArray<TPalEvent>::TFilterFunc;

class TArrayPalEvent : public TRecordArray<TPalEvent> {
public:
    using TRecordArray::Assign;
};

// The head of a pallet revision
#define TPalReviKopf_FIELDS(C) \
    C(prk_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(prk_EventID, Int32, 0, "", 0)

struct TPalReviKopf {
    VREK_RECORD(TPalReviKopf, TPalReviKopf_FIELDS)
    VREK_COMMON_OPS(TPalReviKopf)
};

// One changed field of a pallet revision; prz_FeldNr is the field number of the pallet capture panel
#define TPalReviZeile_FIELDS(C) \
    C(prz_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(prz_KopfID, Int32, 0, "", 0) \
    C(prz_FeldNr, Int32, 0, "", 0) \
    C(prz_AltWert, String, 20, "", 0) \
    C(prz_NeuWert, String, 20, "", 0)

struct TPalReviZeile {
    VREK_RECORD(TPalReviZeile, TPalReviZeile_FIELDS)
    VREK_COMMON_OPS(TPalReviZeile)
};

using TPalReviZeileFilterFunc = TRecordArray<TPalReviZeile>::TFilterFunc;

class TArrayPalReviZeile : public TRecordArray<TPalReviZeile> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
};

// A service booked on a pallet event
#define TPalLeistung_FIELDS(C) \
    C(pl_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pl_EventID, Int32, 0, "", 0) \
    C(pl_Nummer, Int32, 0, "", 0)

struct TPalLeistung {
    VREK_RECORD(TPalLeistung, TPalLeistung_FIELDS)
    VREK_COMMON_OPS(TPalLeistung)
};

using TPalLeistungFilterFunc = TRecordArray<TPalLeistung>::TFilterFunc;

class TArrayPalLeistung : public TRecordArray<TPalLeistung> {
public:
    using TRecordArray::Assign;
};

// A cylinder on a pallet (palletisation)
#define TZPALETTE_FIELDS(C) \
    C(BuchDatum, DateTimeEx, 0, "", 0) \
    C(PalBid, String, 18, "", 0) \
    C(BehBID, String, 18, "", 0) \
    C(Voll, String, 1, "", 0) \
    C(Standort, String, 4, "", 0) \
    C(ScannerID, String, 6, "", 0) \
    C(AnSAP, DateTimeEx, 0, "", 0) \
    C(EventID, Int32, 0, "", 0) \
    C(ArticleNo, String, 18, "", 0) \
    C(FLAID, Int32, 0, "", 0) \
    C(beh_Gasart, String, 9, "", 0) \
    C(MapFlaid, Int64, 0, "", 0)

struct TZPALETTE {
    VREK_RECORD(TZPALETTE, TZPALETTE_FIELDS)
    VREK_COMMON_OPS(TZPALETTE)
};

using TZPALETTEFilterFunc = TRecordArray<TZPALETTE>::TFilterFunc;

// The order of pallet lines: cylinder lines (with a barcode) before article lines;
// cylinder lines by gas code, then barcode; article lines by article number; all exact.
int CmpPalletLineOrder(const QString& _BidA, const QString& _GasA, const QString& _ArticleA, const QString& _BidB,
                       const QString& _GasB, const QString& _ArticleB);
int CmpBIDGasart(const TZPALETTE& _a, const TZPALETTE& _b);

class TArrayZPalette : public TRecordArray<TZPALETTE> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByBIDGasart();
};

// A cylinder with its palletisation row and status row
#define TBehPalette_FIELDS(C) \
    C(Behaelter, Record, TBEHAELTER, "", 0) \
    C(Palette, Record, TZPALETTE, "", 0) \
    C(BehStatus, Record, TBEHSTATUS, "", 0)

struct TBehPalette {
    VREK_RECORD(TBehPalette, TBehPalette_FIELDS)
    VREK_COMMON_OPS(TBehPalette)
};

using TBehPaletteFilterFunc = TRecordArray<TBehPalette>::TFilterFunc;

class TArrayBehPalette : public TRecordArray<TBehPalette> {
public:
    using TRecordArray::Assign;
};

// A batch of a gas code and its validity
#define TChargengueltigkeit_FIELDS(C) \
    C(cg_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(cg_Gasart, String, 9, "", 0) \
    C(cg_Werk, Int32, 0, "", 0) \
    C(cg_Charge, String, 14, "", 0) \
    C(cg_GueltigVon, DateTimeEx, 0, "", 0) \
    C(cg_GueltigBis, DateTimeEx, 0, "", 0) \
    C(cg_Login, String, 10, "", 0) \
    C(cg_AenderDat, DateTimeEx, 0, "", 0) \
    C(cg_VonSAP, DateTimeEx, 0, "", 0) \
    C(cg_CCode, String, 2, "", 0) \
    C(cg_FillingArea, String, 20, "", 0) \
    C(cg_Type, Int32, 0, "", 0) \
    C(cg_TypeOrigin, String, 10, "", 0) \
    C(cg_TypeBatch, String, 10, "", 0) \
    C(cg_Status, String, 10, "", 0) \
    C(cg_Shift, String, 20, "", 0) \
    C(cg_VendorAccount, String, 20, "", 0) \
    C(cg_VendorBatch, String, 30, "", 0) \
    C(cg_DateProduced, DateTimeEx, 0, "", 0) \
    C(cg_EndDate, DateTimeEx, 0, "", 0) \
    C(cg_Deleted, Bool, 0, "", 0) \
    C(cg_AnSAP, DateTime, 0, "", 0) \
    C(cg_Created, DateTimeEx, 0, "", 0)

struct TChargengueltigkeit {
    VREK_RECORD(TChargengueltigkeit, TChargengueltigkeit_FIELDS)
    VREK_COMMON_OPS(TChargengueltigkeit)
};

using TChargengueltigkeitFilterFunc = TRecordArray<TChargengueltigkeit>::TFilterFunc;

class TArrayChargenGueltigkeit : public TRecordArray<TChargengueltigkeit> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

// A label printer of a location and its class (TLabelPrinterClass: lpc_BIDandBatch, lpc_BIDPrinter,
// lpc_BatchPrinter, lpc_DocPrinter)
#define TBatchPrinterDef_FIELDS(C) \
    C(bpd_Key, String, 20, "", 0) \
    C(bpd_Desc, String, 80, "", 0) \
    C(bpd_PrinterSystemKey, String, 100, "", 0) \
    C(bpd_CCode, String, 2, "", 0) \
    C(bpd_Location, Int32, 0, "", 0) \
    C(bpd_PrinterClass, Enum, TLabelPrinterClass, "", 0) \
    C(bpd_PrinterIndex, Int32, 0, "", 0)

struct TBatchPrinterDef {
    VREK_RECORD(TBatchPrinterDef, TBatchPrinterDef_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBatchPrinterDef)
};

using TBatchPrinterDefFilterFunc = TRecordArray<TBatchPrinterDef>::TFilterFunc;
int CmpBatchPrinterDef(const TBatchPrinterDef& _a, const TBatchPrinterDef& _b);

class TArrayBatchPrinterDef : public TRecordArray<TBatchPrinterDef> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByLocationKey();
    TBatchPrinterDef BinSearchByLocationKey(std::int32_t _Location, const QString& _Key) const;
};

// One print of batch labels
#define TPrinterLog_FIELDS(C) \
    C(pl_Kind, String, 1, "", 0) \
    C(pl_Location, Int32, 0, "", 0) \
    C(pl_Login, String, 10, "", 0) \
    C(pl_Date, DateTimeEx, 0, "", 0) \
    C(pl_Gascode, String, 9, "", 0) \
    C(pl_BatchNo, String, 14, "", 0) \
    C(pl_Quantity, Int32, 0, "", 0) \
    C(pl_PrintReason, String, 80, "", 0) \
    C(pl_Reprint, Bool, 0, "", 0) \
    C(pl_FillingRowStamp, String, 14, "", 0) \
    C(pl_CCode, String, 2, "", 0) \
    C(pl_CylKind, String, 4, "", 0) \
    C(pl_CylType, String, 9, "", 0) \
    C(pl_ExpirationDate, DateTimeEx, 0, "", 0) \
    C(pl_ProductionDate, DateTimeEx, 0, "", 0) \
    C(pl_Error, Bool, 0, "", 0) \
    C(pl_ExceptionMsg, String, 2048, "", 0) \
    C(pl_PreFillQueueID, Int32, 0, "", 0)

struct TPrinterLog {
    VREK_RECORD(TPrinterLog, TPrinterLog_FIELDS)
    VREK_COMMON_OPS(TPrinterLog)
};

using TPrinterLogFilterFunc = TRecordArray<TPrinterLog>::TFilterFunc;
int CmpPrintLogPlantBatchGKT(const TPrinterLog& _a, const TPrinterLog& _b);

class TArrayPrinterLog : public TRecordArray<TPrinterLog> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByPlantBatchGKT();
    TPrinterLog BinSearchByPlantBatchGKT(std::int32_t _Location, const QString& _Kind, const QString& _BatchNo, const QString& _Gascode, const QString& _CylKind, const QString& _CylType) const;
};

// One line of a daily retest report of a plant
#define TFRDailyReport_FIELDS(C) \
    C(fd_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fd_Werk, Int32, 0, "", 0) \
    C(fd_PruefDatum, DateTimeEx, 0, "", 0) \
    C(fd_InsertDatum, DateTimeEx, 0, "", 0) \
    C(fd_Nummer, Int32, 0, "", 0) \
    C(fd_ProtoNo, String, 25, "", 0) \
    C(fd_PruefLos, String, 25, "", 0) \
    C(fd_BehGr, Double, 0, "", 0) \
    C(fd_PrDru, Double, 0, "", 0) \
    C(fd_PI, Bool, 0, "", 0) \
    C(fd_WeeklyProtoNo, String, 25, "", 0) \
    C(fd_Material, Int32, 0, "", 0) \
    C(fd_Valid, Bool, 0, "", 0) \
    C(fd_Deleted, Bool, 0, "", 0) \
    C(fd_UWerkID, Int32, 0, "", 0)

struct TFRDailyReport {
    VREK_RECORD(TFRDailyReport, TFRDailyReport_FIELDS)
    VREK_COMMON_OPS(TFRDailyReport)
};

using TFRDailyReportFilterFunc = TRecordArray<TFRDailyReport>::TFilterFunc;

class TArrayFRDailyReport : public TRecordArray<TFRDailyReport> {
public:
    using TRecordArray::Assign;
};

// One line of a weekly retest report of a plant
#define TFRWeeklyReport_FIELDS(C) \
    C(fw_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fw_Werk, Int32, 0, "", 0) \
    C(fw_PruefDatum, DateTimeEx, 0, "", 0) \
    C(fw_InsertDatum, DateTimeEx, 0, "", 0) \
    C(fw_Nummer, Int32, 0, "", 0) \
    C(fw_ProtoNo, String, 25, "", 0) \
    C(fw_BehGr, Double, 0, "", 0) \
    C(fw_PrDru, Double, 0, "", 0) \
    C(fw_PI, Bool, 0, "", 0) \
    C(fw_Material, Int32, 0, "", 0) \
    C(fw_UWerkID, Int32, 0, "", 0)

struct TFRWeeklyReport {
    VREK_RECORD(TFRWeeklyReport, TFRWeeklyReport_FIELDS)
    VREK_COMMON_OPS(TFRWeeklyReport)
};

using TFRWeeklyReportFilterFunc = TRecordArray<TFRWeeklyReport>::TFilterFunc;

class TArrayFRWeeklyReport : public TRecordArray<TFRWeeklyReport> {
public:
    using TRecordArray::Assign;
};

#endif
