#ifndef MODEL_RECORDS_RECORDS_ACCESSORY_H
#define MODEL_RECORDS_RECORDS_ACCESSORY_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_event.h"

// An accessory
#define TBehZubehoer_FIELDS(C) \
    C(bz_ID, Int32, 0, "", cfKey) \
    C(bz_Flaid, Int32, 0, "", 0) \
    C(bz_CCode, String, 2, "", 0) \
    C(bz_Kategorie, Int32, 0, "", 0) \
    C(bz_LaufIdx, Int32, 0, "", 0) \
    C(bz_ZuBehType, String, 30, "", 0) \
    C(bz_Einbaudatum, DateTimeEx, 0, "", 0) \
    C(bz_Ausbaudatum, DateTimeEx, 0, "", 0) \
    C(bz_Pruefdatum, String, 8, "", 0) \
    C(bz_Prueffrist, Int32, 0, "", 0) \
    C(bz_Ablaufdatum, String, 8, "", 0) \
    C(bz_Pruefdruck, Double, 0, "", 0) \
    C(bz_MePruefdruck, String, 2, "", 0) \
    C(bz_Fuelldruck, Double, 0, "", 0) \
    C(bz_MeFuelldruck, String, 2, "", 0) \
    C(bz_Herstdatum, String, 8, "", 0) \
    C(bz_Herstkz, String, 5, "", 0) \
    C(bz_Herstnr, String, 15, "", 0) \
    C(bz_Gewicht, Double, 0, "", 0) \
    C(bz_MeGewicht, String, 2, "", 0) \
    C(bz_Abnahme, Int32, 0, "", 0) \
    C(bz_Material, String, 3, "", 0) \
    C(bz_AENDD, DateTimeEx, 0, "", 0) \
    C(bz_ERFAM, DateTimeEx, 0, "", 0) \
    C(bz_SCANID, String, 6, "", 0) \
    C(bz_VentGew, String, 4, "", 0) \
    C(bz_VentAnschluss, Int32, 0, "", 0) \
    C(bz_BatchKZ, Bool, 0, "", 0) \
    C(bz_AnSAP, DateTimeEx, 0, "", 0) \
    C(bz_StatKZ, String, 1, "", 0) \
    C(bz_TSC, Int32, 0, "", 0) \
    C(bz_ManuBatchNumber, String, 20, "", 0) \
    C(bz_ManuPartNumber, String, 20, "", 0) \
    C(bz_ManuRevNumber, String, 20, "", 0) \
    C(bz_RegelNr, Int32, 0, "", 0) \
    C(bz_LastBehBid, String, 18, "", 0) \
    C(bz_BIDNr, String, 18, "", 0) \
    C(bz_OLDBidNr, String, 18, "", 0) \
    C(bz_Status, Enum, D_BehZubehoerStatus, "", 0) \
    C(bz_Memo, String, 255, "", 0)

struct TBehZubehoer {
    VREK_RECORD(TBehZubehoer, TBehZubehoer_FIELDS)
    VREK_DECLARE_INIT
    VREK_DECLARE_CLEARSTRING
    VREK_DECLARE_LINE
    // The common comparison; with AIF_IGNORE_DISASSEMBLEFIELDS the six fields that a
    // disassembly resets are left out.
    bool Compare(const TBehZubehoer& _CmpRec, TAccChangeIgnoreFields _Ignore = AIF_NO_IGNORE) const;
    // Resets the cylinder id, the two dates, the change time, the status code and the status.
    void ClearFieldsChangedAtDisassemble();
    // Manufacturer, manufacturer number and manufacturer date are all given.
    bool HasManuKey() const;
};

using TBehZubehoerFilterFunc = TRecordArray<TBehZubehoer>::TFilterFunc;

class TArrayBehZubehoer : public TRecordArray<TBehZubehoer> {
public:
    using TRecordArray::Assign;
};

// An event of an accessory; ac_Kind is the accessory event letter
#define TAccEvent_FIELDS(C) \
    C(ac_EventID, Int32, 0, "", cfIdentity | cfKey) \
    C(ac_AccID, Int32, 0, "", 0) \
    C(ac_FlaID, Int32, 0, "", 0) \
    C(ac_Kind, String, 1, "", 0) \
    C(ac_Date, DateTimeEx, 0, "", 0) \
    C(ac_UserLogin, String, 10, "", 0) \
    C(ac_Location, Int32, 0, "", 0) \
    C(ac_Info, String, 50, "", 0) \
    C(ac_RepMark, String, 5, "", 0) \
    C(ac_MaintRuleID, Int32, 0, "", 0) \
    C(ac_BatchKZ, String, 1, "", 0)

struct TAccEvent {
    VREK_RECORD(TAccEvent, TAccEvent_FIELDS)
    VREK_COMMON_OPS(TAccEvent)
};

using TAccEventFilterFunc = TRecordArray<TAccEvent>::TFilterFunc;

class TArrayAccEvent : public TRecordArray<TAccEvent> {
public:
    using TRecordArray::Assign;
};

// The head of an accessory revision
#define TAccVivureveHead_FIELDS(C) \
    C(rh_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rh_EventID, Int32, 0, "", 0)

struct TAccVivureveHead {
    VREK_RECORD(TAccVivureveHead, TAccVivureveHead_FIELDS)
    VREK_COMMON_OPS(TAccVivureveHead)
};

// One changed field of an accessory revision (field number of the accessory capture panel, )
#define TAccVivureveDetail_FIELDS(C) \
    C(rd_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rd_HeadID, Int32, 0, "", 0) \
    C(rd_FieldNumber, Int32, 0, "", 0) \
    C(rd_OldValue, String, 30, "", 0) \
    C(rd_NewValue, String, 30, "", 0)

struct TAccVivureveDetail {
    VREK_RECORD(TAccVivureveDetail, TAccVivureveDetail_FIELDS)
    VREK_COMMON_OPS(TAccVivureveDetail)
};

using TAccVivureveDetailFilterFunc = TRecordArray<TAccVivureveDetail>::TFilterFunc;

class TArrayAccVivureveDetail : public TRecordArray<TAccVivureveDetail> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
};

// A manufacturer batch of accessories and its lock state
#define TAccBatch_FIELDS(C) \
    C(ba_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ba_Category, Int32, 0, "", 0) \
    C(ba_Manufacturer, String, 5, "", 0) \
    C(ba_BatchNo, String, 20, "", 0) \
    C(ba_Count, Int32, 0, "", 0) \
    C(ba_TSC, Int32, 0, "", 0) \
    C(ba_CCODE, String, 2, "", 0) \
    C(ba_Blocked, Bool, 0, "", 0) \
    C(ba_StatKZ, String, 1, "", 0)

struct TAccBatch {
    VREK_RECORD(TAccBatch, TAccBatch_FIELDS)
    VREK_COMMON_OPS(TAccBatch)
};

using TAccBatchFilterFunc = TRecordArray<TAccBatch>::TFilterFunc;
int CmpAccBatch(const TAccBatch& _a, const TAccBatch& _b);

class TArrayAccBatch : public TRecordArray<TAccBatch> {
public:
    using TRecordArray::Assign;
    TAccBatch BinSearchByID(std::int32_t _ID) const;
};

// A lock reason linked to an accessory row; Kurz and Bezeichnung are the texts of the reason's lookup row,
// read with it
#define TAccLockReason_FIELDS(C) \
    C(al_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(al_LinkID, Int32, 0, "", 0) \
    C(al_LinkTab, Int32, 0, "", 0) \
    C(al_ReasonKey, Int32, 0, "", 0) \
    C(Kurz, Text, 0, nullptr, 0) \
    C(Bezeichnung, Text, 0, nullptr, 0)

struct TAccLockReason {
    VREK_RECORD(TAccLockReason, TAccLockReason_FIELDS)
    VREK_COMMON_OPS(TAccLockReason)
};

using TAccLockReasonFilterFunc = TRecordArray<TAccLockReason>::TFilterFunc;
int CmpAccLockReasonReasonKey(const TAccLockReason& _a, const TAccLockReason& _b);

class TArrayAccLockReason : public TRecordArray<TAccLockReason> {
public:
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    TAccLockReason BinSearchByReasonKey(std::int32_t _ReasonKey, int& _idx) const;
};

// A spare part
#define TSparePart_FIELDS(C) \
    C(sp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(sp_Key, String, 20, "", 0) \
    C(sp_Description, String, 100, "", 0) \
    C(sp_PartNo, String, 20, "", 0) \
    C(sp_Category, Int32, 0, "", 0) \
    C(sp_RevReg, Int32, 0, "", 0) \
    C(sp_Used, Bool, 0, "", 0) \
    C(sp_SerialIn, String, 30, "", cfNoCompare) \
    C(sp_SerialMandatory, Bool, 0, "", 0) \
    C(sp_WinCtl, Control, 0, nullptr, 0) \
    C(sp_WinCtl2, Control, 0, nullptr, 0)

struct TSparePart {
    VREK_RECORD(TSparePart, TSparePart_FIELDS)
    VREK_COMMON_OPS(TSparePart)
};

using TSparePartFilterFunc = TRecordArray<TSparePart>::TFilterFunc;

class TArraySparePart : public TRecordArray<TSparePart> {
public:
    using TRecordArray::Assign;
    using TRecordArray::Compare;
};

// A barcode identifier listed under a maintenance rule
#define TMaintBids_FIELDS(C) \
    C(mbl_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(mbl_RuleID, Int32, 0, "", 0) \
    C(mbl_BID, String, 18, "", 0) \
    C(mbl_Target, String, 1, "", 0) \
    C(mbl_RefID, Int32, 0, "", 0) \
    C(mbl_Date, DateTimeEx, 0, "", 0) \
    C(mbl_Status, Int32, 0, "", 0)

struct TMaintBids {
    VREK_RECORD(TMaintBids, TMaintBids_FIELDS)
    VREK_COMMON_OPS(TMaintBids)
};

using TMaintBidsFilterFunc = TRecordArray<TMaintBids>::TFilterFunc;

class TArrayMaintBIDs : public TRecordArray<TMaintBids> {
public:
    using TRecordArray::Assign;
    using TRecordArray::Compare;
};

// One result definition of a service step (limits, unit, default result)
#define TServiceStepResult_FIELDS(C) \
    C(ssr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ssr_StepID, Int32, 0, "", 0) \
    C(ssr_Description, String, 100, "", 0) \
    C(ssr_Classifcation, Int32, 0, "", 0) \
    C(ssr_Order, Int32, 0, "", 0) \
    C(ssr_Value, Double, 0, "", 0) \
    C(ssr_Lowerlimit, Double, 0, "", 0) \
    C(ssr_Upperlimit, Double, 0, "", 0) \
    C(ssr_Unit, String, 2, "", 0) \
    C(ssr_DefResult, String, 20, "", 0) \
    C(ssr_UserIn, Double, 0, "", 0) \
    C(ssr_InRange, Bool, 0, "", 0) \
    C(ssr_WinCtl, Control, 0, nullptr, 0)

struct TServiceStepResult {
    VREK_RECORD(TServiceStepResult, TServiceStepResult_FIELDS)
    VREK_COMMON_OPS(TServiceStepResult)
};

using TServiceStepResultFilterFunc = TRecordArray<TServiceStepResult>::TFilterFunc;
int CmpServiceStepResults(const TServiceStepResult& _a, const TServiceStepResult& _b);

class TArrayServiceStepResult : public TRecordArray<TServiceStepResult> {
public:
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    void Sort();
    TServiceStepResult Find(const QString& _Key) const;
};

// A service step with its result definitions (ss_Results, filled from ServiceStepResult)
#define TServiceStep_FIELDS(C) \
    C(ss_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ss_Key, String, 20, "", 0) \
    C(ss_Description, String, 100, "", 0) \
    C(ss_Register, String, 20, "", 0) \
    C(ss_ReqiredTSC, Int32, 0, "", 0) \
    C(ss_TargetKind, String, 1, "", 0) \
    C(ss_Results, Array, TArrayServiceStepResult, nullptr, 0)

struct TServiceStep {
    VREK_RECORD(TServiceStep, TServiceStep_FIELDS)
    VREK_COMMON_OPS(TServiceStep)
};

using TServiceStepFilterFunc = TRecordArray<TServiceStep>::TFilterFunc;

class TArrayServiceStep : public TRecordArray<TServiceStep> {
public:
    using TRecordArray::Assign;
};

// A result value booked for a service step
#define TServiceStepValue_FIELDS(C) \
    C(ssv_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ssv_BuchID, Int32, 0, "", 0) \
    C(ssv_LaufNr, Int32, 0, "", 0) \
    C(ssv_ServiceStep, Int32, 0, "", 0) \
    C(ssv_ResID, Double, 0, "", 0) \
    C(ssv_Lowerlimit, Double, 0, "", 0) \
    C(ssv_Upperlimit, Double, 0, "", 0) \
    C(ssv_Unit, String, 2, "", 0) \
    C(ssv_Classification, Int32, 0, "", 0)

struct TServiceStepValue {
    VREK_RECORD(TServiceStepValue, TServiceStepValue_FIELDS)
    VREK_COMMON_OPS(TServiceStepValue)
};

// One step of a maintenance rule (ms_Action: msa_Undefined, msa_CylinderService, msa_ServiceStep,
// msa_SparePart)
#define TMaintenanceSteps_FIELDS(C) \
    C(ms_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ms_RuleID, Int32, 0, "", 0) \
    C(ms_Order, Int32, 0, "", 0) \
    C(ms_Action, Enum, TmsAction, "", 0) \
    C(ms_Description, String, 100, "", 0) \
    C(ms_Link, String, 20, "", 0) \
    C(ms_Serial, Bool, 0, "", 0) \
    C(ms_DefaultYes, Bool, 0, "", 0) \
    C(ms_AvailableIn, Int32, 0, "", 0) \
    C(ms_Mandatory, Bool, 0, "", 0) \
    C(ms_ed_SerStep, Record, TServiceStep, nullptr, 0) \
    C(ms_ed_SparePart, Array, TArraySparePart, nullptr, 0) \
    C(ms_ed_Service, Array, TArrayFlaschenLeistung, nullptr, 0)

struct TMaintenanceSteps {
    VREK_RECORD(TMaintenanceSteps, TMaintenanceSteps_FIELDS)
    VREK_COMMON_OPS(TMaintenanceSteps)
    // Copies every field; the lists become copies of their own.
    void Assign(const TMaintenanceSteps& _Source);
};

using TMaintenanceStepsFilterFunc = TRecordArray<TMaintenanceSteps>::TFilterFunc;

class TArrayMaintenanceSteps : public TRecordArray<TMaintenanceSteps> {
public:
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
};

// A maintenance rule
#define TMaintenanceRule_FIELDS(C) \
    C(mr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(mr_No, Int32, 0, "", 0) \
    C(mr_Target, String, 1, "", 0) \
    C(mr_Description, String, 100, "", 0) \
    C(mr_BlockKind, Int32, 0, "", 0) \
    C(mr_ExpType, Int32, 0, "", 0) \
    C(mr_Expression, Text, 0, "", 0) \
    C(mr_TargetTSC, Int32, 0, "", 0) \
    C(mr_Application, Set, TProcessTypes, "", 0) \
    C(mr_Status, Int32, 0, "", 0) \
    C(mr_ChangeDate, DateTimeEx, 0, "", 0) \
    C(mr_ChangeUser, String, 10, "", 0) \
    C(mr_Once, Bool, 0, "", 0) \
    C(mr_Period, Int32, 0, "", 0) \
    C(mr_SetNextDate, Bool, 0, "", 0) \
    C(mr_TargetTSCFailed, Int32, 0, "", 0) \
    C(mr_SetNextRetest, Bool, 0, "", 0) \
    C(mr_BIDs, Array, TArrayMaintBIDs, nullptr, 0) \
    C(mr_Steps, Array, TArrayMaintenanceSteps, nullptr, 0)

struct TMaintenanceRule {
    VREK_RECORD(TMaintenanceRule, TMaintenanceRule_FIELDS)
    VREK_COMMON_OPS(TMaintenanceRule)
    // Copies every field; the lists and the steps' lists become copies of their own.
    void Assign(const TMaintenanceRule& _Source);
};

using TMaintenanceRuleFilterFunc = TRecordArray<TMaintenanceRule>::TFilterFunc;

class TArrayMaintenanceRule : public TRecordArray<TMaintenanceRule> {
public:
    using TRecordArray::Assign;
};

#endif
