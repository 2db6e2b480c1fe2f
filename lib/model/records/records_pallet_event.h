#ifndef MODEL_RECORDS_RECORDS_PALLET_EVENT_H
#define MODEL_RECORDS_RECORDS_PALLET_EVENT_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_cylinder.h"
#include "records_pallet.h"

// One line of a pallet event, either one cylinder (pel_FlaID not 0) or a quantity of one article (pel_FlaID
// 0)
#define TPalEventLines_FIELDS(C) \
    C(pel_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pel_PalEvID, Int32, 0, "", 0) \
    C(pel_FlaID, Int32, 0, "", 0) \
    C(pel_FlaEvID, Int32, 0, "", 0) \
    C(pel_ArtNo, String, 18, "", 0) \
    C(pel_Qty, Int32, 0, "", 0) \
    C(pel_Status, Enum, TPalEvLineStatus, "", 0) \
    C(BIDNr, String, 18, nullptr, cfNoCompare) \
    C(ev_EventSub, Int32, 0, nullptr, 0) \
    C(GasPra, String, 9, nullptr, cfNoCompare) \
    C(BehKla, String, 4, nullptr, cfNoCompare) \
    C(BehTyp, String, 9, nullptr, cfNoCompare)

struct TPalEventLines {
    VREK_RECORD(TPalEventLines, TPalEventLines_FIELDS)
    VREK_COMMON_OPS(TPalEventLines)
};

using TPalEventLinesFilterFunc = TRecordArray<TPalEventLines>::TFilterFunc;

int CmpPalEventLinesBIDGasart(const TPalEventLines& _a, const TPalEventLines& _b);

class TArrayPalEventLines : public TRecordArray<TPalEventLines> {
public:
    using TRecordArray::Assign;
    bool ContainsFlaID(std::int32_t _FlaID) const;
    // Some line is of the article (exact, the number cut to 18 characters).
    bool ContainsNonKVQ(const QString& _ArticleNo) const;
    // Removes every line of the cylinder; the number removed.
    int DeleteByFlaID(std::int32_t _FlaID);
    // 1 per cylinder line plus the quantities of the article lines.
    int GetQuantity() const;
    // Takes _Qty pieces of the article off the pallet, from the last line towards the first;
    // the number of lines removed.
    int SubtractNonKVQ(const QString& _ArticleNo, std::int32_t _Qty);
    void SortByBIDGasart();
};

// A pallet line with its cylinder; held in memory only
#define TPalEventLineBehaelter_FIELDS(C) \
    C(PalEventLine, Record, TPalEventLines, "", 0) \
    C(Behaelter, Record, TBEHAELTER, "", 0)

struct TPalEventLineBehaelter {
    VREK_RECORD(TPalEventLineBehaelter, TPalEventLineBehaelter_FIELDS)
    VREK_COMMON_OPS(TPalEventLineBehaelter)
};

using TPalEventLineBehaelterFilterFunc = TRecordArray<TPalEventLineBehaelter>::TFilterFunc;

class TArrayPalEventLineBehaelter : public TRecordArray<TPalEventLineBehaelter> {
public:
    using TRecordArray::Assign;
};

// A pallet with its palletized contents; held in memory only
#define TPalletizing_FIELDS(C) \
    C(Pallet, Record, TPaletten, "", 0) \
    C(Palletizing, Array, TArrayZPalette, nullptr, 0)

struct TPalletizing {
    VREK_RECORD(TPalletizing, TPalletizing_FIELDS)
    VREK_COMMON_OPS(TPalletizing)
};

using TPalletizingFilterFunc = TRecordArray<TPalletizing>::TFilterFunc;

class TArrayPalletizing : public TRecordArray<TPalletizing> {
public:
    using TRecordArray::Assign;
};

// The extra data of a pallet return event
#define TPalReturnEvent_FIELDS(C) \
    C(pre_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pre_EvID, Int32, 0, "", 0) \
    C(pre_RSNumber, String, 20, "", 0) \
    C(pre_ScannerID, String, 6, "", 0) \
    C(pre_NoSAP, Bool, 0, "", 0) \
    C(pre_ProcessCode, String, 2, "", 0)

struct TPalReturnEvent {
    VREK_RECORD(TPalReturnEvent, TPalReturnEvent_FIELDS)
    VREK_COMMON_OPS(TPalReturnEvent)
};

// The extra data of a pallet delivery event
#define TPalDeliveryEvent_FIELDS(C) \
    C(pde_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pde_EvID, Int32, 0, "", 0) \
    C(pde_DocNumber, String, 20, "", 0) \
    C(pde_Stock, Int32, 0, "", 0)

struct TPalDeliveryEvent {
    VREK_RECORD(TPalDeliveryEvent, TPalDeliveryEvent_FIELDS)
    VREK_COMMON_OPS(TPalDeliveryEvent)
};

// The result of a pallet retest event
#define TPalEventRetest_FIELDS(C) \
    C(per_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(per_EventID, Int32, 0, "", 0) \
    C(per_Result, Bool, 0, "", 0) \
    C(per_OldTSC, Int32, 0, "", 0) \
    C(per_NewTSC, Int32, 0, "", 0) \
    C(per_OldRetestDate, String, 6, "", 0) \
    C(per_NewRetestDate, String, 6, "", 0) \
    C(per_Remark, String, 50, "", 0)

struct TPalEventRetest {
    VREK_RECORD(TPalEventRetest, TPalEventRetest_FIELDS)
    VREK_COMMON_OPS(TPalEventRetest)
};

// One rule that gives pallets matching its field conditions a retest period
#define TPalTestPeriodRules_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(Nr, Int32, 0, "", 0) \
    C(Kurzbez, String, 30, "", 0) \
    C(Ausdruck, String, 255, "", 0) \
    C(Monate, Int32, 0, "", 0)

struct TPalTestPeriodRules {
    VREK_RECORD(TPalTestPeriodRules, TPalTestPeriodRules_FIELDS)
    VREK_COMMON_OPS(TPalTestPeriodRules)
};

using TPalTestPeriodRulesFilterFunc = TRecordArray<TPalTestPeriodRules>::TFilterFunc;
int CmpAblaufRegelNrKurzBezPal(const TPalTestPeriodRules& _a, const TPalTestPeriodRules& _b);

class TArrayPalTestPeriodRules : public TRecordArray<TPalTestPeriodRules> {
public:
    using TRecordArray::Assign;
    void SortByNrKurzBez();
};

// How many cylinders of one gas code, class and type a pallet type holds
#define TPalTypeConstraints_FIELDS(C) \
    C(ptc_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ptc_PalType, String, 4, "", 0) \
    C(ptc_GasCode, String, 9, "", 0) \
    C(ptc_CylKind, String, 4, "", 0) \
    C(ptc_CylType, String, 9, "", 0) \
    C(ptc_Qty, Int32, 0, "", 0)

struct TPalTypeConstraints {
    VREK_RECORD(TPalTypeConstraints, TPalTypeConstraints_FIELDS)
    VREK_COMMON_OPS(TPalTypeConstraints)
};

using TPalTypeConstraintsFilterFunc = TRecordArray<TPalTypeConstraints>::TFilterFunc;
int CmpPalTypeContraints(const TPalTypeConstraints& _a, const TPalTypeConstraints& _b);

class TArrayPalTypeConstraints : public TRecordArray<TPalTypeConstraints> {
public:
    using TRecordArray::Assign;
    TPalTypeConstraints Find(const QString& _PalType, const QString& _Gascode, const QString& _CylKind, const QString& _CylType) const;
    void Sort();
};

#endif
