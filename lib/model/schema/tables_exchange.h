#ifndef MODEL_SCHEMA_TABLES_EXCHANGE_H
#define MODEL_SCHEMA_TABLES_EXCHANGE_H

#include "records/record_base.h"

#include <span>

// Tables of the voucher box, the exchange with the ERP and SAP, rentals, bundles,
// maintenance and the other functions added to the schema over time, as far as no record
// type of the model mirrors them. Column names are the table's own; a column named like a
// C++ keyword gets a field with a trailing underscore.

// Every table described here.
std::span<const TTableDefFunc> ExchangeSchemaTables();

#define TSchemaAccTBSCheck_FIELDS(C) \
    C(tr_WerkGruppe, Int32, 0, "", cfNotNull) \
    C(tr_Mode, Int32, 0, "", cfNotNull) \
    C(tr_CCODE, String, 2, "", cfNotNull) \
    C(tr_TBSVon, Int32, 0, "", 0) \
    C(tr_TBSAn, Int32, 0, "", 0)

struct TSchemaAccTBSCheck {
    VREK_RECORD(TSchemaAccTBSCheck, TSchemaAccTBSCheck_FIELDS)
};

#define TSchemaAppConnect_FIELDS(C) \
    C(ac_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ac_Title, String, 255, "", cfNotNull) \
    C(ac_Token, String, 255, "", cfNotNull) \
    C(ac_Active, Int32, 0, "", 0) \
    C(ac_Default, Int32, 0, "", 0) \
    C(ac_DefPlant, Int32, 0, "", 0) \
    C(ac_DefUser, Int32, 0, "", 0) \
    C(ac_SapMapping, Int32, 0, "", 0) \
    C(ac_ApplyBatchKZ, Int32, 0, "", 0)

struct TSchemaAppConnect {
    VREK_RECORD(TSchemaAppConnect, TSchemaAppConnect_FIELDS)
};

#define TSchemaBatchJobData_FIELDS(C) \
    C(bj_GUID, String, 40, "", cfNotNull) \
    C(bj_JobKind, String, 20, "", cfNotNull) \
    C(bj_LinkID, Int32, 0, "", cfNotNull) \
    C(bj_Parameter, Text, 0, "", 0) \
    C(bj_Created, DateTimeEx, 0, "", 0) \
    C(bj_Done, DateTimeEx, 0, "", 0)

struct TSchemaBatchJobData {
    VREK_RECORD(TSchemaBatchJobData, TSchemaBatchJobData_FIELDS)
};

#define TSchemaBehQCDetail_FIELDS(C) \
    C(qcd_KopfID, Int32, 0, "", cfNotNull) \
    C(qcd_EventidStamp, Int32, 0, "", cfNotNull) \
    C(qcd_ScannedBID, String, 18, "", cfNotNull)

struct TSchemaBehQCDetail {
    VREK_RECORD(TSchemaBehQCDetail, TSchemaBehQCDetail_FIELDS)
};

#define TSchemaBehQCLot_FIELDS(C) \
    C(qcl_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(qcl_TimeStamp, DateTimeEx, 0, "", 0) \
    C(qcl_Location, Int32, 0, "", cfNotNull) \
    C(qcl_Login, String, 10, "", cfNotNull) \
    C(qcl_ScannerID, String, 6, "", 0) \
    C(qcl_Status, Int32, 0, "", 0) \
    C(qcl_GenNumber, String, 20, "", cfNotNull)

struct TSchemaBehQCLot {
    VREK_RECORD(TSchemaBehQCLot, TSchemaBehQCLot_FIELDS)
};

#define TSchemaBlockByAnalyse_FIELDS(C) \
    C(FlaID, Int32, 0, "", cfNotNull) \
    C(EventID, Int32, 0, "", cfNotNull) \
    C(PoolNo, Int32, 0, "", cfNotNull) \
    C(Time_Stamp, DateTimeEx, 0, "", 0) \
    C(Approved, Int32, 0, "", 0)

struct TSchemaBlockByAnalyse {
    VREK_RECORD(TSchemaBlockByAnalyse, TSchemaBlockByAnalyse_FIELDS)
};

#define TSchemaBundleCheckRule_FIELDS(C) \
    C(br_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(br_Number, Int32, 0, "", cfNotNull) \
    C(br_Expression, String, 1024, "", cfNotNull) \
    C(br_Description, String, 50, "", 0) \
    C(br_AutoGCC, Int32, 0, "", 0)

struct TSchemaBundleCheckRule {
    VREK_RECORD(TSchemaBundleCheckRule, TSchemaBundleCheckRule_FIELDS)
};

#define TSchemaBundleCylinder_FIELDS(C) \
    C(bcy_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bcy_BundleID, Int32, 0, "", 0) \
    C(bcy_CylID, Int32, 0, "", 0) \
    C(bcy_Row, Int32, 0, "", 0) \
    C(bcy_Line, Int32, 0, "", 0) \
    C(bcy_Valid, Int32, 0, "", 0)

struct TSchemaBundleCylinder {
    VREK_RECORD(TSchemaBundleCylinder, TSchemaBundleCylinder_FIELDS)
};

#define TSchemaBundlePosition_FIELDS(C) \
    C(bp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bp_Number, Int32, 0, "", cfNotNull) \
    C(bp_Rows, Int32, 0, "", cfNotNull) \
    C(bp_Cols, Int32, 0, "", cfNotNull) \
    C(bp_Description, String, 50, "", 0) \
    C(bp_FrontDef, String, 1024, "", 0)

struct TSchemaBundlePosition {
    VREK_RECORD(TSchemaBundlePosition, TSchemaBundlePosition_FIELDS)
};

#define TSchemaClientRoles_FIELDS(C) \
    C(clr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(clr_ClientName, String, 30, "", cfNotNull) \
    C(clr_Action, Int32, 0, "", cfNotNull) \
    C(clr_MelvornSegment, String, 30, "", 0) \
    C(clr_Description, String, 80, "", 0)

struct TSchemaClientRoles {
    VREK_RECORD(TSchemaClientRoles, TSchemaClientRoles_FIELDS)
};

#define TSchemaFillingRow_FIELDS(C) \
    C(fr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fr_InsertTime, DateTimeEx, 0, "", cfNotNull) \
    C(fr_MaxEventID, Int32, 0, "", cfNotNull) \
    C(fr_FillLoc, Int32, 0, "", cfNotNull) \
    C(fr_FillPlace, Int32, 0, "", cfNotNull) \
    C(fr_RowKey, String, 14, "", cfNotNull) \
    C(fr_Gasart, String, 9, "", 0) \
    C(fr_BehKla, String, 4, "", 0) \
    C(fr_BehTyp, String, 9, "", 0)

struct TSchemaFillingRow {
    VREK_RECORD(TSchemaFillingRow, TSchemaFillingRow_FIELDS)
};

#define TSchemaFunctionCallback_FIELDS(C) \
    C(fcb_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fcb_Function, String, 1, "", cfNotNull) \
    C(fcb_IP, String, 255, "", cfNotNull) \
    C(fcb_Port, Int32, 0, "", 0) \
    C(fcb_TimeStamp, DateTime, 0, "", 0) \
    C(fcb_Location, Int32, 0, "", 0) \
    C(fcb_Place, Int32, 0, "", 0) \
    C(fcb_User, String, 10, "", 0) \
    C(fcb_GUID, String, 40, "", 0)

struct TSchemaFunctionCallback {
    VREK_RECORD(TSchemaFunctionCallback, TSchemaFunctionCallback_FIELDS)
};

#define TSchemaFunctionCallbackData_FIELDS(C) \
    C(fcd_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fcd_URL, String, 255, "", cfNotNull) \
    C(fcd_Payload, String, 1024, "", cfNotNull) \
    C(fcd_TimeStamp, DateTime, 0, "", cfNotNull) \
    C(fcd_Result, Int32, 0, "", 0) \
    C(fcd_ReturnStr, String, 1024, "", 0)

struct TSchemaFunctionCallbackData {
    VREK_RECORD(TSchemaFunctionCallbackData, TSchemaFunctionCallbackData_FIELDS)
};

#define TSchemaImportMapping_FIELDS(C) \
    C(im_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(im_Profile, String, 80, "", cfNotNull) \
    C(im_TabName, String, 80, "", cfNotNull) \
    C(im_Source, String, 80, "", cfNotNull) \
    C(im_Destination, String, 80, "", 0) \
    C(im_Info, String, 100, "", 0) \
    C(im_Skip, Int32, 0, "", 0) \
    C(im_LockMark, String, 1, "", 0)

struct TSchemaImportMapping {
    VREK_RECORD(TSchemaImportMapping, TSchemaImportMapping_FIELDS)
};

#define TSchemaIsMasterNoEvent_FIELDS(C) \
    C(ne_FlaID, Int32, 0, "", cfNotNull) \
    C(ne_Timestamp, DateTimeEx, 0, "", 0)

struct TSchemaIsMasterNoEvent {
    VREK_RECORD(TSchemaIsMasterNoEvent, TSchemaIsMasterNoEvent_FIELDS)
};

#define TSchemaKundeAbholer_FIELDS(C) \
    C(kc_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(kc_KundenNr, String, 12, "", cfNotNull) \
    C(kc_KontakName, String, 50, "", cfNotNull) \
    C(kc_IDCardNo, String, 30, "", 0) \
    C(kc_FahrZeugNr, String, 30, "", 0) \
    C(kc_ValidTo, DateTime, 0, "", 0)

struct TSchemaKundeAbholer {
    VREK_RECORD(TSchemaKundeAbholer, TSchemaKundeAbholer_FIELDS)
};

#define TSchemaKundenDepotZ_FIELDS(C) \
    C(kwz_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(kwz_CustomerNo, String, 12, "", cfNotNull) \
    C(kwz_Depot, String, 12, "", cfNotNull)

struct TSchemaKundenDepotZ {
    VREK_RECORD(TSchemaKundenDepotZ, TSchemaKundenDepotZ_FIELDS)
};

#define TSchemaKVQStatistics_FIELDS(C) \
    C(is_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(is_FlaID, Int32, 0, "", cfNotNull) \
    C(is_BIDNr, String, 18, "", cfNotNull) \
    C(is_LocGrp, Int32, 0, "", cfNotNull) \
    C(is_ZuDate, DateTimeEx, 0, "", 0) \
    C(is_AbDate, DateTimeEx, 0, "", 0) \
    C(is_DateDif, Double, 0, "", 0) \
    C(is_ZuDocumentNo, String, 18, "", 0) \
    C(is_AbDocumentNo, String, 18, "", 0) \
    C(is_Stock, Int32, 0, "", cfNotNull) \
    C(is_ArticleNo, String, 18, "", 0) \
    C(is_Customer, String, 12, "", cfNotNull) \
    C(is_LastCustomer, String, 12, "", 0) \
    C(is_NextCustomer, String, 12, "", 0) \
    C(is_ZuVirtual, Int32, 0, "", 0) \
    C(is_AbVirtual, Int32, 0, "", 0) \
    C(is_ZuStock, Int32, 0, "", cfNotNull) \
    C(is_AbStock, Int32, 0, "", 0)

struct TSchemaKVQStatistics {
    VREK_RECORD(TSchemaKVQStatistics, TSchemaKVQStatistics_FIELDS)
};

#define TSchemaLookUp_FIELDS(C) \
    C(lu_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(lu_TabName, String, 80, "", cfNotNull) \
    C(lu_Source, String, 80, "", cfNotNull) \
    C(lu_Destination, String, 80, "", cfNotNull)

struct TSchemaLookUp {
    VREK_RECORD(TSchemaLookUp, TSchemaLookUp_FIELDS)
};

#define TSchemaManRentalHead_FIELDS(C) \
    C(mh_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(mh_Date, DateTimeEx, 0, "", cfNotNull) \
    C(mh_CustomerNo, String, 12, "", cfNotNull) \
    C(mh_AdressBlockID, Int32, 0, "", 0) \
    C(mh_ContractID, Int32, 0, "", cfNotNull) \
    C(mh_Status, Int32, 0, "", 0) \
    C(mh_DocumentNo, String, 18, "", cfNotNull) \
    C(mh_Login, String, 10, "", cfNotNull) \
    C(mh_Location, Int32, 0, "", cfNotNull) \
    C(mh_ChangeDate, DateTimeEx, 0, "", cfNotNull) \
    C(mh_ValidTo, DateTimeEx, 0, "", 0)

struct TSchemaManRentalHead {
    VREK_RECORD(TSchemaManRentalHead, TSchemaManRentalHead_FIELDS)
};

#define TSchemaManRentalLine_FIELDS(C) \
    C(ml_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ml_HeadID, Int32, 0, "", cfNotNull) \
    C(ml_RentalGroup, String, 6, "", cfNotNull) \
    C(ml_Days, Int32, 0, "", cfNotNull) \
    C(ml_DaysConsumed, Int32, 0, "", 0)

struct TSchemaManRentalLine {
    VREK_RECORD(TSchemaManRentalLine, TSchemaManRentalLine_FIELDS)
};

#define TSchemaPalAutoNr_FIELDS(C) \
    C(pa_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(pa_Datum, DateTimeEx, 0, "", cfNotNull)

struct TSchemaPalAutoNr {
    VREK_RECORD(TSchemaPalAutoNr, TSchemaPalAutoNr_FIELDS)
};

#define TSchemaPlvSession_FIELDS(C) \
    C(is_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(is_SessionStr, String, 40, "", cfNotNull) \
    C(is_Kind, Int32, 0, "", cfNotNull) \
    C(is_KeyStr, String, 50, "", 0) \
    C(is_CreatedAt, DateTimeEx, 0, "", cfNotNull) \
    C(is_ValidUntil, DateTimeEx, 0, "", 0) \
    C(is_Data, Text, 0, "", 0)

struct TSchemaPlvSession {
    VREK_RECORD(TSchemaPlvSession, TSchemaPlvSession_FIELDS)
};

#define TSchemaPrintHistory_FIELDS(C) \
    C(ph_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ph_Info, String, 100, "", 0) \
    C(ph_PrintTime, DateTimeEx, 0, "", cfNotNull) \
    C(ph_ClientName, String, 64, "", cfNotNull) \
    C(ph_NTLogin, String, 64, "", 0) \
    C(ph_Location, String, 10, "", 0) \
    C(ph_DefFile, Text, 0, "", 0) \
    C(ph_FtxFile, Text, 0, "", 0) \
    C(ph_PrintClass, Int32, 0, "", 0) \
    C(ph_Pages, Int32, 0, "", 0) \
    C(ph_Printed, Int32, 0, "", 0) \
    C(ph_MailReceiver, String, 80, "", 0) \
    C(ph_ReceiverName, String, 255, "", 0)

struct TSchemaPrintHistory {
    VREK_RECORD(TSchemaPrintHistory, TSchemaPrintHistory_FIELDS)
};

#define TSchemaPruefExport_FIELDS(C) \
    C(pe_ClientName, String, 40, "", cfNotNull) \
    C(pe_FLAID, Int32, 0, "", cfNotNull) \
    C(pe_AenddPlv, DateTimeEx, 0, "", 0) \
    C(pe_ExportDate, DateTimeEx, 0, "", cfNotNull)

struct TSchemaPruefExport {
    VREK_RECORD(TSchemaPruefExport, TSchemaPruefExport_FIELDS)
};

#define TSchemaRentalCondition_FIELDS(C) \
    C(rco_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rco_Number, String, 6, "", cfNotNull) \
    C(rco_Title, String, 30, "", cfNotNull) \
    C(rco_FirstDay, Int32, 0, "", 0) \
    C(rco_LastDay, Int32, 0, "", 0)

struct TSchemaRentalCondition {
    VREK_RECORD(TSchemaRentalCondition, TSchemaRentalCondition_FIELDS)
};

#define TSchemaRentalContract_FIELDS(C) \
    C(rc_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rc_Number, String, 10, "", cfNotNull) \
    C(rc_CustomerNo, String, 12, "", cfNotNull) \
    C(rc_StartDate, DateTimeEx, 0, "", cfNotNull) \
    C(rc_EndDate, DateTimeEx, 0, "", 0) \
    C(rc_Depot, String, 12, "", cfNotNull) \
    C(rc_StartRental, DateTimeEx, 0, "", cfNotNull) \
    C(rc_Conditions, Int32, 0, "", cfNotNull) \
    C(rc_AnlageDatum, DateTimeEx, 0, "", cfNotNull) \
    C(rc_AnlageLogin, String, 10, "", cfNotNull) \
    C(rc_AenderDatum, DateTimeEx, 0, "", 0) \
    C(rc_AenderLogin, String, 10, "", 0) \
    C(rc_AusgewertetBis, DateTimeEx, 0, "", 0) \
    C(rc_Rentalfree, Int32, 0, "", 0) \
    C(rc_OldContract, Int32, 0, "", 0) \
    C(rc_RentalFreeReason, Int32, 0, "", 0)

struct TSchemaRentalContract {
    VREK_RECORD(TSchemaRentalContract, TSchemaRentalContract_FIELDS)
};

#define TSchemaRentalExportGroup_FIELDS(C) \
    C(reg_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(reg_Title, String, 50, "", cfNotNull) \
    C(reg_LastExport, DateTimeEx, 0, "", 0) \
    C(reg_Depots, String, 100, "", 0) \
    C(reg_AttachFrom, Int32, 0, "", 0) \
    C(reg_AttachTo, Int32, 0, "", 0) \
    C(reg_ValueDaysFrom, Int32, 0, "", 0) \
    C(reg_ValueDaysTo, Int32, 0, "", 0) \
    C(reg_InvoiceType, Int32, 0, "", 0) \
    C(reg_DaysZero, Int32, 0, "", 0) \
    C(reg_SourceNumFrom, Int32, 0, "", 0) \
    C(reg_SourceNumTo, Int32, 0, "", 0)

struct TSchemaRentalExportGroup {
    VREK_RECORD(TSchemaRentalExportGroup, TSchemaRentalExportGroup_FIELDS)
};

#define TSchemaRentalGroup_FIELDS(C) \
    C(rg_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rg_Number, String, 6, "", cfNotNull) \
    C(rg_Title, String, 30, "", 0) \
    C(rg_ArtNoNorm, String, 18, "", 0) \
    C(rg_NormEnd, Int32, 0, "", cfNotNull) \
    C(rg_ArtNoLong, String, 18, "", 0) \
    C(rg_LongEnd, Int32, 0, "", cfNotNull) \
    C(rg_ArtNoExtra, String, 18, "", 0) \
    C(rg_ExtraEnd, Int32, 0, "", cfNotNull) \
    C(rg_ManInvArtNo, String, 18, "", 0)

struct TSchemaRentalGroup {
    VREK_RECORD(TSchemaRentalGroup, TSchemaRentalGroup_FIELDS)
};

#define TSchemaRentalGroupCondition_FIELDS(C) \
    C(rgc_ConditionID, Int32, 0, "", cfNotNull) \
    C(rgc_GroupID, Int32, 0, "", cfNotNull) \
    C(rgc_FreeDays, Int32, 0, "", 0)

struct TSchemaRentalGroupCondition {
    VREK_RECORD(TSchemaRentalGroupCondition, TSchemaRentalGroupCondition_FIELDS)
};

#define TSchemaRentalHead_FIELDS(C) \
    C(rh_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rh_Date, DateTimeEx, 0, "", cfNotNull) \
    C(rh_DeadLine, DateTimeEx, 0, "", cfNotNull) \
    C(rh_CustomerNo, String, 12, "", cfNotNull) \
    C(rh_AdressBlockID, Int32, 0, "", 0) \
    C(rh_ContractID, Int32, 0, "", cfNotNull) \
    C(rh_BelegNr, String, 18, "", 0) \
    C(rh_Checked, DateTimeEx, 0, "", 0) \
    C(rh_Released, DateTimeEx, 0, "", 0) \
    C(rh_Transfered, DateTimeEx, 0, "", 0) \
    C(rh_CheckedLogin, String, 10, "", 0) \
    C(rh_CheckedLocation, Int32, 0, "", 0) \
    C(rh_ReleasedLogin, String, 10, "", 0) \
    C(rh_ReleasedLocation, Int32, 0, "", 0) \
    C(rh_PrintRunNr, Int32, 0, "", 0) \
    C(rh_AttachCount, Int32, 0, "", 0) \
    C(rh_LinesCount, Int32, 0, "", 0) \
    C(rh_SourceNum, Int32, 0, "", 0) \
    C(rh_ValueDays, Int32, 0, "", 0) \
    C(rh_NonKVQ, Int32, 0, "", 0) \
    C(rh_Locked, DateTimeEx, 0, "", 0) \
    C(rh_LockedLogin, String, 10, "", 0) \
    C(rh_LockedLocation, Int32, 0, "", 0)

struct TSchemaRentalHead {
    VREK_RECORD(TSchemaRentalHead, TSchemaRentalHead_FIELDS)
};

#define TSchemaRentalLine_FIELDS(C) \
    C(rl_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rl_HeadID, Int32, 0, "", cfNotNull) \
    C(rl_FlaID, Int32, 0, "", 0) \
    C(rl_BID, String, 18, "", 0) \
    C(rl_ZuDate, DateTimeEx, 0, "", 0) \
    C(rl_ZuVon, String, 12, "", 0) \
    C(rl_AbDate, DateTimeEx, 0, "", 0) \
    C(rl_AbVon, String, 12, "", 0) \
    C(rl_InDays, Int32, 0, "", 0) \
    C(rl_DaysFree, Int32, 0, "", 0) \
    C(rl_ArtNoGas, String, 18, "", 0) \
    C(rl_DocumentNo, String, 18, "", 0) \
    C(rl_ArtNoRental, String, 18, "", 0) \
    C(rl_DaysRental, Int32, 0, "", 0) \
    C(rl_ArtNoRentalLong, String, 18, "", 0) \
    C(rl_DaysRentalLong, Int32, 0, "", 0) \
    C(rl_ArtNoRentalExtra, String, 18, "", 0) \
    C(rl_DaysRentalExtra, Int32, 0, "", 0) \
    C(rl_DaysExceed, Int32, 0, "", 0) \
    C(rl_RentalGroupID, Int32, 0, "", cfNotNull) \
    C(rl_price, Double, 0, "", 0) \
    C(rl_DocumentNoAb, String, 18, "", 0) \
    C(rl_BehKeyStr, String, 35, "", 0)

struct TSchemaRentalLine {
    VREK_RECORD(TSchemaRentalLine, TSchemaRentalLine_FIELDS)
};

#define TSchemaRentalPromotion_FIELDS(C) \
    C(rp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rp_Title, String, 255, "", cfNotNull) \
    C(rp_Duration, Int32, 0, "", 0) \
    C(rp_FreeCylinderCount, Int32, 0, "", 0) \
    C(rp_MinCylinders, Int32, 0, "", 0) \
    C(rp_MinMonths, Int32, 0, "", 0) \
    C(rp_Active, Int32, 0, "", 0)

struct TSchemaRentalPromotion {
    VREK_RECORD(TSchemaRentalPromotion, TSchemaRentalPromotion_FIELDS)
};

#define TSchemaRentalPromotionContracts_FIELDS(C) \
    C(rpc_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rpc_RentalPromotionID, Int32, 0, "", cfNotNull) \
    C(rpc_RentalContractID, Int32, 0, "", cfNotNull) \
    C(rpc_RentalPromotionStart, DateTime, 0, "", 0) \
    C(rpc_RentalPromotionStop, DateTime, 0, "", 0) \
    C(rpc_Active, Int32, 0, "", 0)

struct TSchemaRentalPromotionContracts {
    VREK_RECORD(TSchemaRentalPromotionContracts, TSchemaRentalPromotionContracts_FIELDS)
};

#define TSchemaRentalPromotionGroups_FIELDS(C) \
    C(rpg_RentalPromotionID, Int32, 0, "", cfKey) \
    C(rpg_RentalGroupID, Int32, 0, "", cfKey)

struct TSchemaRentalPromotionGroups {
    VREK_RECORD(TSchemaRentalPromotionGroups, TSchemaRentalPromotionGroups_FIELDS)
};

#define TSchemaRentContFreeDay_FIELDS(C) \
    C(rcf_ContractID, Int32, 0, "", cfNotNull) \
    C(rcf_GroupID, Int32, 0, "", cfNotNull) \
    C(rcf_FreeCylinder, Int32, 0, "", cfNotNull) \
    C(rcf_NonKVQRent, Int32, 0, "", 0) \
    C(rcf_RentalFree, Int32, 0, "", 0) \
    C(rcf_FlatRental, Int32, 0, "", 0)

struct TSchemaRentContFreeDay {
    VREK_RECORD(TSchemaRentContFreeDay, TSchemaRentContFreeDay_FIELDS)
};

#define TSchemaRunningBatchNo_FIELDS(C) \
    C(rb_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(rb_Year, Int32, 0, "", cfNotNull) \
    C(rb_BatchNo, String, 14, "", cfNotNull)

struct TSchemaRunningBatchNo {
    VREK_RECORD(TSchemaRunningBatchNo, TSchemaRunningBatchNo_FIELDS)
};

#define TSchemaSAP_AccPuffer_FIELDS(C) \
    C(sap_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(sap_Aendd, DateTimeEx, 0, "", cfNotNull) \
    C(sap_Flag, String, 1, "", cfNotNull) \
    C(UID, String, 38, "", cfNotNull) \
    C(TRANTOKEN, Int64, 0, "", 0) \
    C(bz_ID, Int32, 0, "", 0) \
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
    C(bz_BatchKZ, Int32, 0, "", 0) \
    C(bz_AnSAP, DateTimeEx, 0, "", 0) \
    C(bz_StatKZ, String, 1, "", 0) \
    C(bz_TSC, Int32, 0, "", 0) \
    C(bz_ManuBatchNumber, String, 20, "", 0) \
    C(bz_ManuPartNumber, String, 20, "", 0) \
    C(bz_ManuRevnumber, String, 20, "", 0) \
    C(bz_RegelNr, Int32, 0, "", 0) \
    C(bz_LastBehBid, String, 18, "", 0) \
    C(bz_BIDnr, String, 18, "", 0) \
    C(bz_OLDBIDnr, String, 18, "", 0) \
    C(bz_Memo, String, 255, "", 0)

struct TSchemaSAP_AccPuffer {
    VREK_RECORD(TSchemaSAP_AccPuffer, TSchemaSAP_AccPuffer_FIELDS)
};

#define TSchemaSap_AccRemove_FIELDS(C) \
    C(sar_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(sar_AccID, Int32, 0, "", cfNotNull) \
    C(sar_Flaid, Int32, 0, "", cfNotNull) \
    C(sar_Location, Int32, 0, "", 0) \
    C(sar_Timestamp, DateTime, 0, "", cfNotNull)

struct TSchemaSap_AccRemove {
    VREK_RECORD(TSchemaSap_AccRemove, TSchemaSap_AccRemove_FIELDS)
};

#define TSchemaSAP_BehPuffer_FIELDS(C) \
    C(sbp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(sbp_Aendd, DateTimeEx, 0, "", cfNotNull) \
    C(sbp_Flag, String, 1, "", cfNotNull) \
    C(UID, String, 38, "", cfNotNull) \
    C(FLAID, Int32, 0, "", cfNotNull) \
    C(BIDNR, String, 18, "", 0) \
    C(BIDALT, String, 18, "", 0) \
    C(CCODE, String, 2, "", 0) \
    C(BEHART, String, 2, "", 0) \
    C(NUMMER, String, 14, "", 0) \
    C(BEHNUM, Double, 0, "", 0) \
    C(BEHGR, Double, 0, "", 0) \
    C(MEBEHG, String, 2, "", 0) \
    C(GASPRA, String, 9, "", 0) \
    C(BEHKLA, String, 4, "", 0) \
    C(BEHTYP, String, 9, "", 0) \
    C(ANZBEH, Int32, 0, "", 0) \
    C(BEHPRU, String, 8, "", 0) \
    C(KDNR, String, 18, "", 0) \
    C(PRDRU, Double, 0, "", 0) \
    C(MEPRDR, String, 2, "", 0) \
    C(HERSJH, String, 8, "", 0) \
    C(HERSKZ, String, 5, "", 0) \
    C(HERSNR, String, 18, "", 0) \
    C(SVOLUMEN, Double, 0, "", 0) \
    C(MEVOL, String, 2, "", 0) \
    C(LEER, Double, 0, "", 0) \
    C(MELEER, String, 2, "", 0) \
    C(SERZGEW, Double, 0, "", 0) \
    C(MEERZG, String, 2, "", 0) \
    C(TARA, Double, 0, "", 0) \
    C(METARA, String, 2, "", 0) \
    C(VENTILT, Int32, 0, "", 0) \
    C(VTID, String, 15, "", 0) \
    C(VTMANCO, String, 6, "", 0) \
    C(VTMANDT, String, 8, "", 0) \
    C(MASSE, Int32, 0, "", 0) \
    C(SOLVCO, Int32, 0, "", 0) \
    C(FDRUCK, Double, 0, "", 0) \
    C(MEFDRU, String, 2, "", 0) \
    C(CPRUEF, Int32, 0, "", 0) \
    C(CFAM, String, 4, "", 0) \
    C(CMATER, String, 3, "", 0) \
    C(TEILBST, Int32, 0, "", 0) \
    C(CSHAPE, String, 3, "", 0) \
    C(CNECK, String, 3, "", 0) \
    C(BEHLEN, Double, 0, "", 0) \
    C(MEBLEN, String, 2, "", 0) \
    C(BEHDUR, Double, 0, "", 0) \
    C(MEBDUR, String, 2, "", 0) \
    C(BEHDIC, Double, 0, "", 0) \
    C(MEBDIC, String, 2, "", 0) \
    C(STATKZ, String, 1, "", 0) \
    C(AENDD, DateTimeEx, 0, "", 0) \
    C(ERFAM, DateTimeEx, 0, "", 0) \
    C(SCANID, String, 6, "", 0) \
    C(SBUENDEL, Int32, 0, "", 0) \
    C(SENDE, Int32, 0, "", 0) \
    C(BEHLACK, Int32, 0, "", 0) \
    C(SUMSTANZ, Int32, 0, "", 0) \
    C(LAGNR, String, 15, "", 0) \
    C(VGEWIN, String, 4, "", 0) \
    C(BATCHKZ, Int32, 0, "", 0) \
    C(ANSCHLUSS, Int32, 0, "", 0) \
    C(TAUCHROHR, Int32, 0, "", 0) \
    C(NextPrDat, String, 8, "", 0) \
    C(IntInspection, Int32, 0, "", 0) \
    C(VALVEPART, String, 20, "", 0) \
    C(sbp_Type, Int32, 0, "", 0) \
    C(MapFlaID, Int64, 0, "", 0) \
    C(TRANTOKEN, Int64, 0, "", 0)

struct TSchemaSAP_BehPuffer {
    VREK_RECORD(TSchemaSAP_BehPuffer, TSchemaSAP_BehPuffer_FIELDS)
};

#define TSchemaSAP_Location_FIELDS(C) \
    C(FlaID, Int32, 0, "", cfNotNull) \
    C(CCode, String, 3, "", cfNotNull) \
    C(BID, String, 18, "", cfNotNull) \
    C(Location, String, 4, "", 0) \
    C(Customer, String, 12, "", 0) \
    C(ScanTime, String, 14, "", 0)

struct TSchemaSAP_Location {
    VREK_RECORD(TSchemaSAP_Location, TSchemaSAP_Location_FIELDS)
};

#define TSchemaSap_PalTrigger_FIELDS(C) \
    C(PalID, Int32, 0, "", cfNotNull) \
    C(AENDD, DateTimeEx, 0, "", cfNotNull) \
    C(BatchKZ, String, 1, "", 0) \
    C(Gueltig, Int32, 0, "", 0) \
    C(WerksNr, Int32, 0, "", 0) \
    C(UID, String, 38, "", 0) \
    C(EventID, Int32, 0, "", 0)

struct TSchemaSap_PalTrigger {
    VREK_RECORD(TSchemaSap_PalTrigger, TSchemaSap_PalTrigger_FIELDS)
};

#define TSchemaSpecialGasOrder_FIELDS(C) \
    C(sgo_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(sgo_Article, String, 18, "", cfNotNull) \
    C(sgo_CustomerNo, String, 18, "", cfNotNull) \
    C(sgo_Cylinders, Int32, 0, "", cfNotNull) \
    C(sgo_Price, Double, 0, "", 0) \
    C(sgo_OrderNo, String, 18, "", 0) \
    C(sgo_ProcessOrderNo, String, 12, "", cfNotNull) \
    C(sgo_Created, DateTimeEx, 0, "", 0) \
    C(sgo_Exported, DateTimeEx, 0, "", 0) \
    C(sgo_SupplierNo, String, 10, "", 0) \
    C(sgo_Description2, String, 70, "", 0)

struct TSchemaSpecialGasOrder {
    VREK_RECORD(TSchemaSpecialGasOrder, TSchemaSpecialGasOrder_FIELDS)
};

#define TSchemaStockTransitions_FIELDS(C) \
    C(st_WerkGruppe, Int32, 0, "", cfNotNull) \
    C(st_Mode, Int32, 0, "", cfNotNull) \
    C(st_CCODE, String, 2, "", cfNotNull) \
    C(st_StockVon, Int32, 0, "", 0) \
    C(st_StockAn, Int32, 0, "", 0)

struct TSchemaStockTransitions {
    VREK_RECORD(TSchemaStockTransitions, TSchemaStockTransitions_FIELDS)
};

#define TSchemaTourDocument_FIELDS(C) \
    C(td_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(td_HeadID, Int32, 0, "", cfNotNull) \
    C(td_DocumentNo, String, 18, "", cfNotNull) \
    C(td_DocumentID, Int32, 0, "", cfNotNull) \
    C(td_Complete, Int32, 0, "", 0) \
    C(td_SortIdx, Int32, 0, "", 0)

struct TSchemaTourDocument {
    VREK_RECORD(TSchemaTourDocument, TSchemaTourDocument_FIELDS)
};

#define TSchemaTourHead_FIELDS(C) \
    C(th_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(th_TourNo, String, 18, "", cfNotNull) \
    C(th_Truck, String, 12, "", 0) \
    C(th_Description, String, 255, "", 0) \
    C(th_Created, DateTimeEx, 0, "", cfNotNull) \
    C(th_ValidUntil, DateTimeEx, 0, "", 0) \
    C(th_Location, Int32, 0, "", cfNotNull) \
    C(th_Login, String, 10, "", cfNotNull) \
    C(th_Modified, DateTimeEx, 0, "", 0) \
    C(th_Complete, Int32, 0, "", 0) \
    C(th_Closed, Int32, 0, "", 0)

struct TSchemaTourHead {
    VREK_RECORD(TSchemaTourHead, TSchemaTourHead_FIELDS)
};

#define TSchemaTransBuchBID_FIELDS(C) \
    C(tbb_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(tbb_ZeileID, Int32, 0, "", cfNotNull) \
    C(tbb_BID, String, 18, "", cfNotNull) \
    C(tbb_EventID, Int32, 0, "", 0) \
    C(tbb_FlaID, Int32, 0, "", 0)

struct TSchemaTransBuchBID {
    VREK_RECORD(TSchemaTransBuchBID, TSchemaTransBuchBID_FIELDS)
};

#define TSchemaTransBuchKopf_FIELDS(C) \
    C(tbk_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(tbk_BelegType, String, 15, "", cfNotNull) \
    C(tbk_BelegNr, String, 18, "", 0) \
    C(tbk_QuellKundennr, String, 12, "", 0) \
    C(tbk_QuellAdressBlockID, Int32, 0, "", 0) \
    C(tbk_ZielKundennr, String, 12, "", 0) \
    C(tbk_ZielAdressBlockID, Int32, 0, "", 0) \
    C(tbk_InfoText, String, 100, "", 0) \
    C(tbk_Belegdatum, DateTimeEx, 0, "", cfNotNull) \
    C(tbk_Lieferdatum, DateTimeEx, 0, "", 0) \
    C(tbk_ManBuchung, Int32, 0, "", 0) \
    C(tbk_BuchDat, DateTimeEx, 0, "", 0)

struct TSchemaTransBuchKopf {
    VREK_RECORD(TSchemaTransBuchKopf, TSchemaTransBuchKopf_FIELDS)
};

#define TSchemaTransBuchZeile_FIELDS(C) \
    C(tbz_ZID, Int32, 0, "", cfIdentity | cfKey) \
    C(tbz_KopfID, Int32, 0, "", cfNotNull) \
    C(tbz_BuchArt, String, 1, "", 0) \
    C(tbz_Datum, DateTimeEx, 0, "", cfNotNull) \
    C(tbz_ArtikelNr, String, 18, "", 0) \
    C(tbz_LeerGutNr, String, 18, "", 0) \
    C(tbz_Lagerort, Int32, 0, "", cfNotNull) \
    C(tbz_MengePlus, Int32, 0, "", 0) \
    C(tbz_MengeMinus, Int32, 0, "", 0) \
    C(tbz_KVQPlus, Int32, 0, "", 0) \
    C(tbz_KVQMinus, Int32, 0, "", 0) \
    C(tbz_ScannID, String, 6, "", 0) \
    C(tbz_Login, String, 10, "", cfNotNull) \
    C(tbz_Location, Int32, 0, "", cfNotNull) \
    C(tbz_VirtBu, Int32, 0, "", 0) \
    C(tbz_BuchDat, DateTimeEx, 0, "", 0)

struct TSchemaTransBuchZeile {
    VREK_RECORD(TSchemaTransBuchZeile, TSchemaTransBuchZeile_FIELDS)
};

#define TSchemaTruck_FIELDS(C) \
    C(tr_id, Int32, 0, "", cfIdentity | cfKey) \
    C(tr_TruckNo, String, 12, "", cfNotNull) \
    C(tr_Depot, String, 12, "", cfNotNull) \
    C(tr_External, Int32, 0, "", 0) \
    C(tr_OwnerCompany, String, 50, "", 0) \
    C(tr_Payload, Int32, 0, "", cfNotNull) \
    C(tr_Created, DateTimeEx, 0, "", cfNotNull) \
    C(tr_CreateLogin, String, 10, "", cfNotNull) \
    C(tr_ChangeDate, DateTimeEx, 0, "", 0) \
    C(tr_ChangeLogin, String, 10, "", 0) \
    C(tr_MaxLoadWeight, Double, 0, "", 0) \
    C(tr_LoadWeightUnit, String, 2, "", 0) \
    C(tr_VehicleSize, Int32, 0, "", 0)

struct TSchemaTruck {
    VREK_RECORD(TSchemaTruck, TSchemaTruck_FIELDS)
};

#define TSchemaWerkeReports_FIELDS(C) \
    C(UID, Int32, 0, "", cfIdentity | cfKey) \
    C(WerkNr, Int32, 0, "", cfNotNull) \
    C(Bezeichnung, String, 40, "", 0) \
    C(LocationNo, String, 10, "", 0) \
    C(Gruppe, Int32, 0, "", 0) \
    C(SapWerk, String, 4, "", 0) \
    C(FuellKZ, String, 1, "", 0) \
    C(Region, String, 40, "", 0) \
    C(Department, String, 40, "", 0) \
    C(Name1, String, 35, "", 0) \
    C(Name2, String, 35, "", 0) \
    C(Name3, String, 35, "", 0) \
    C(Strasse, String, 35, "", 0) \
    C(PLZ, String, 10, "", 0) \
    C(Ort, String, 35, "", 0) \
    C(CCODE, String, 3, "", 0) \
    C(ResponsibleVisit, String, 40, "", 0) \
    C(SupervisorRetest, String, 40, "", 0) \
    C(Inspector, String, 40, "", 0) \
    C(NotificationNoPi, String, 40, "", 0) \
    C(NotificationNoNonPi, String, 40, "", 0) \
    C(ShortLocCode, String, 5, "", 0) \
    C(MusterPI, String, 20, "", 0) \
    C(MusterNonPi, String, 20, "", 0) \
    C(Aendd, DateTimeEx, 0, "", 0) \
    C(QualityDoc, String, 30, "", 0) \
    C(Requestor, String, 50, "", 0) \
    C(RequestorInfo, String, 100, "", 0) \
    C(DepartmentNo, String, 10, "", 0) \
    C(Schicht1Start, String, 8, "", 0) \
    C(Schicht2Start, String, 8, "", 0) \
    C(Schicht3Start, String, 8, "", 0) \
    C(ZeitOffset, String, 8, "", 0) \
    C(SchichtMuster, String, 15, "", 0) \
    C(LoginAll, Int32, 0, "", 0) \
    C(LabelPrinterKey, Int32, 0, "", 0)

struct TSchemaWerkeReports {
    VREK_RECORD(TSchemaWerkeReports, TSchemaWerkeReports_FIELDS)
};

#define TSchemaXMLInput_FIELDS(C) \
    C(sci_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(sci_BelegNr, String, 50, "", 0) \
    C(sci_Werk, Int32, 0, "", cfNotNull) \
    C(sci_ScanID, String, 10, "", 0) \
    C(sci_UserLogin, String, 10, "", 0) \
    C(sci_TimeStamp, DateTimeEx, 0, "", cfNotNull) \
    C(sci_ProcessTime, DateTimeEx, 0, "", 0) \
    C(sci_DataClass, Int32, 0, "", cfNotNull) \
    C(sci_Data, Text, 0, "", 0) \
    C(sci_Antwort, Text, 0, "", 0) \
    C(sci_Neu, Bool, 0, "", 0) \
    C(sci_Processed, Bool, 0, "", 0) \
    C(sci_ErrorCode, Int32, 0, "", 0) \
    C(sci_Loesch, Bool, 0, "", 0) \
    C(sci_LoeschGrund, String, 100, "", 0) \
    C(sci_LoeschDate, DateTimeEx, 0, "", 0) \
    C(sci_ProcessLogin, String, 10, "", 0) \
    C(sci_ProcessWerk, Int32, 0, "", 0) \
    C(sci_DocHint, Int32, 0, "", 0) \
    C(sci_ExportKey, String, 30, "", 0)

struct TSchemaXMLInput {
    VREK_RECORD(TSchemaXMLInput, TSchemaXMLInput_FIELDS)
};

#define TSchemaXMLMappingRules_FIELDS(C) \
    C(xmr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(xmr_DataClass, Int32, 0, "", cfNotNull) \
    C(xmr_MapType, Int32, 0, "", cfNotNull) \
    C(xmr_MapRule, Text, 0, "", 0)

struct TSchemaXMLMappingRules {
    VREK_RECORD(TSchemaXMLMappingRules, TSchemaXMLMappingRules_FIELDS)
};

#define TSchemaKVQBelegKopf_FIELDS(C) \
    C(ibk_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ibk_Werk, Int32, 0, "", 0) \
    C(ibk_UserLogin, String, 10, "", 0) \
    C(ibk_BelegType, Int32, 0, "", 0) \
    C(ibk_PositionNr, String, 18, "", 0) \
    C(ibk_BelegNr, String, 18, "", 0) \
    C(ibk_Datum, DateTimeEx, 0, "", 0) \
    C(ibk_Buchdatum, DateTimeEx, 0, "", 0) \
    C(ibk_QuellKundennr, String, 12, "", 0) \
    C(ibk_QuellAdressBlockID, Int32, 0, "", 0) \
    C(ibk_ZielKundennr, String, 12, "", 0) \
    C(ibk_ZielAdressBlockID, Int32, 0, "", 0) \
    C(ibk_GesamtPreis, Double, 0, "", 0) \
    C(ibk_XMLInputID, Int32, 0, "", 0) \
    C(ibk_WeiterAn, Bool, 0, "", 0) \
    C(ibk_VorBelegNr, String, 18, "", 0) \
    C(ibk_ERPBelegnr, String, 18, "", 0) \
    C(ibk_Truck, String, 12, "", 0) \
    C(ibk_FahrKM, Double, 0, "", 0) \
    C(ibk_KontaktName, String, 50, "", 0) \
    C(ibk_IDCardNo, String, 30, "", 0) \
    C(ibk_FahrZeugNr, String, 30, "", 0) \
    C(ibk_PlanDatum, DateTimeEx, 0, "", 0) \
    C(ibk_NoERPTransfer, Bool, 0, "", 0) \
    C(ibk_PrintForm, Int32, 0, "", 0) \
    C(ibk_BucheAufLKW, Bool, 0, "", 0) \
    C(ibk_BelegMode, String, 20, "", 0) \
    C(ibk_LinkPreDoc, Int32, 0, "", 0) \
    C(ibk_Mirrored, Bool, 0, "", 0) \
    C(ibk_LieferKdnNr, String, 18, "", 0) \
    C(ibk_PaymentMethod, Int32, 0, "ibk_CashPaid", 0) \
    C(ibk_PaymentRef, String, 20, "", 0) \
    C(ibk_HWDoc, Int32, 0, "", 0) \
    C(ibk_Info1, String, 70, "", 0) \
    C(ibk_Info2, String, 70, "", 0) \
    C(ibk_CheckCredit, Int32, 0, "", 0) \
    C(ibk_ApproveLogin, String, 10, "", 0) \
    C(ibk_ApproveDate, DateTimeEx, 0, "", 0) \
    C(ibk_SignatureID, Int32, 0, "", 0) \
    C(ibk_ContractAction, Int32, 0, "", 0) \
    C(ibk_UnloadEquipment, Int32, 0, "", 0) \
    C(ibk_LieferAddressBlockID, Int32, 0, "", 0) \
    C(ibk_Weight, Double, 0, "", 0)

struct TSchemaKVQBelegKopf {
    VREK_RECORD(TSchemaKVQBelegKopf, TSchemaKVQBelegKopf_FIELDS)
};

#define TSchemaKVQBelegZeile_FIELDS(C) \
    C(ibz_ZID, Int32, 0, "", cfIdentity | cfKey) \
    C(ibz_KopfID, Int32, 0, "", 0) \
    C(ibz_ZNR, Int32, 0, "", 0) \
    C(ibz_ArtikelNr, String, 18, "", 0) \
    C(ibz_Beschreibung, String, 120, "", 0) \
    C(ibz_LagerOrt, Int32, 0, "", 0) \
    C(ibz_Anzahl, Int32, 0, "", 0) \
    C(ibz_Menge, Double, 0, "", 0) \
    C(ibz_Einheit, String, 2, "", 0) \
    C(ibz_SteuerGrp, Int32, 0, "", 0) \
    C(ibz_UnitPreis, Double, 0, "", 0)

struct TSchemaKVQBelegZeile {
    VREK_RECORD(TSchemaKVQBelegZeile, TSchemaKVQBelegZeile_FIELDS)
};

#define TSchemaXMLInputProcess_FIELDS(C) \
    C(scp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(scp_XMLInID, Int32, 0, "", 0) \
    C(scp_Done, Bool, 0, "", 0) \
    C(scp_DoneTime, DateTimeEx, 0, "", 0) \
    C(scp_DoneLogin, String, 10, "", 0) \
    C(scp_DoneLocation, Int32, 0, "", 0) \
    C(scp_ErrorCode, Int32, 0, "", 0) \
    C(scp_ClientRoleID, Int32, 0, "", 0)

struct TSchemaXMLInputProcess {
    VREK_RECORD(TSchemaXMLInputProcess, TSchemaXMLInputProcess_FIELDS)
};

#define TSchemaCustomerHours_FIELDS(C) \
    C(ch_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ch_CustomerID, Int32, 0, "", 0) \
    C(ch_DayOfWeek, String, 10, "", 0) \
    C(ch_OpenTime, DateTime, 0, "", 0) \
    C(ch_CloseTime, DateTime, 0, "", 0)

struct TSchemaCustomerHours {
    VREK_RECORD(TSchemaCustomerHours, TSchemaCustomerHours_FIELDS)
};

#define TSchemaSignaturePicture_FIELDS(C) \
    C(sp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(sp_RefKey, String, 50, "", 0) \
    C(sp_Timestamp, DateTimeEx, 0, "", 0)

struct TSchemaSignaturePicture {
    VREK_RECORD(TSchemaSignaturePicture, TSchemaSignaturePicture_FIELDS)
};

#define TSchemaADRDefinitions_FIELDS(C) \
    C(ad_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ad_Reference, Int32, 0, "", 0) \
    C(ad_RefID, Int32, 0, "", 0) \
    C(ad_Size, Double, 0, "", 0) \
    C(ad_SizeUnit, String, 2, "", 0) \
    C(ad_ArticleName, String, 100, "", 0) \
    C(ad_ArticleNameInt, String, 100, "", 0) \
    C(ad_Multiplier, Int32, 0, "", 0) \
    C(ad_UNNumber, String, 4, "", 0) \
    C(ad_HazardIDNo, String, 3, "", 0) \
    C(ad_Label, String, 10, "", 0) \
    C(ad_PackageClass, Int32, 0, "", 0) \
    C(ad_InsertDate, DateTimeEx, 0, "", 0) \
    C(ad_ChangeDate, DateTimeEx, 0, "", 0)

struct TSchemaADRDefinitions {
    VREK_RECORD(TSchemaADRDefinitions, TSchemaADRDefinitions_FIELDS)
};

// Formatted note (rich text) of a record of another table; table id 1 = voucher head
#define TSchemaKVQRich_FIELDS(C) \
    C(ri_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ri_TABID, Int32, 0, "", 0) \
    C(ri_RECOID, Int32, 0, "", 0) \
    C(ri_RichTxt, Text, 0, "", 0)

struct TSchemaKVQRich {
    VREK_RECORD(TSchemaKVQRich, TSchemaKVQRich_FIELDS)
};

#endif
