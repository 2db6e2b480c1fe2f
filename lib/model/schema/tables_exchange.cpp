#include "tables_exchange.h"

VREK_DEFINE_DEF(TSchemaAccTBSCheck, TSchemaAccTBSCheck_FIELDS, "AccTBSCheck")
VREK_DEFINE_DEF(TSchemaAppConnect, TSchemaAppConnect_FIELDS, "AppConnect")
VREK_DEFINE_DEF(TSchemaBatchJobData, TSchemaBatchJobData_FIELDS, "BatchJobData")
VREK_DEFINE_DEF(TSchemaBehQCDetail, TSchemaBehQCDetail_FIELDS, "BehQCDetail")
VREK_DEFINE_DEF(TSchemaBehQCLot, TSchemaBehQCLot_FIELDS, "BehQCLot")
VREK_DEFINE_DEF(TSchemaBlockByAnalyse, TSchemaBlockByAnalyse_FIELDS, "BlockByAnalyse")
VREK_DEFINE_DEF(TSchemaBundleCheckRule, TSchemaBundleCheckRule_FIELDS, "BundleCheckRule")
VREK_DEFINE_DEF(TSchemaBundleCylinder, TSchemaBundleCylinder_FIELDS, "BundleCylinder")
VREK_DEFINE_DEF(TSchemaBundlePosition, TSchemaBundlePosition_FIELDS, "BundlePosition")
VREK_DEFINE_DEF(TSchemaClientRoles, TSchemaClientRoles_FIELDS, "ClientRoles")
VREK_DEFINE_DEF(TSchemaFillingRow, TSchemaFillingRow_FIELDS, "FillingRow")
VREK_DEFINE_DEF(TSchemaFunctionCallback, TSchemaFunctionCallback_FIELDS, "FunctionCallback")
VREK_DEFINE_DEF(TSchemaFunctionCallbackData, TSchemaFunctionCallbackData_FIELDS, "FunctionCallbackData")
VREK_DEFINE_DEF(TSchemaImportMapping, TSchemaImportMapping_FIELDS, "ImportMapping")
VREK_DEFINE_DEF(TSchemaIsMasterNoEvent, TSchemaIsMasterNoEvent_FIELDS, "IsMasterNoEvent")
VREK_DEFINE_DEF(TSchemaKundeAbholer, TSchemaKundeAbholer_FIELDS, "KundeAbholer")
VREK_DEFINE_DEF(TSchemaKundenDepotZ, TSchemaKundenDepotZ_FIELDS, "KundenDepotZ")
VREK_DEFINE_DEF(TSchemaKVQStatistics, TSchemaKVQStatistics_FIELDS, "KVQStatistics")
VREK_DEFINE_DEF(TSchemaLookUp, TSchemaLookUp_FIELDS, "LookUp")
VREK_DEFINE_DEF(TSchemaManRentalHead, TSchemaManRentalHead_FIELDS, "ManRentalHead")
VREK_DEFINE_DEF(TSchemaManRentalLine, TSchemaManRentalLine_FIELDS, "ManRentalLine")
VREK_DEFINE_DEF(TSchemaPalAutoNr, TSchemaPalAutoNr_FIELDS, "PalAutoNr")
VREK_DEFINE_DEF(TSchemaPlvSession, TSchemaPlvSession_FIELDS, "PlvSession")
VREK_DEFINE_DEF(TSchemaPrintHistory, TSchemaPrintHistory_FIELDS, "PrintHistory")
VREK_DEFINE_DEF(TSchemaPruefExport, TSchemaPruefExport_FIELDS, "PruefExport")
VREK_DEFINE_DEF(TSchemaRentalCondition, TSchemaRentalCondition_FIELDS, "RentalCondition")
VREK_DEFINE_DEF(TSchemaRentalContract, TSchemaRentalContract_FIELDS, "RentalContract")
VREK_DEFINE_DEF(TSchemaRentalExportGroup, TSchemaRentalExportGroup_FIELDS, "RentalExportGroup")
VREK_DEFINE_DEF(TSchemaRentalGroup, TSchemaRentalGroup_FIELDS, "RentalGroup")
VREK_DEFINE_DEF(TSchemaRentalGroupCondition, TSchemaRentalGroupCondition_FIELDS, "RentalGroupCondition")
VREK_DEFINE_DEF(TSchemaRentalHead, TSchemaRentalHead_FIELDS, "RentalHead")
VREK_DEFINE_DEF(TSchemaRentalLine, TSchemaRentalLine_FIELDS, "RentalLine")
VREK_DEFINE_DEF(TSchemaRentalPromotion, TSchemaRentalPromotion_FIELDS, "RentalPromotion")
VREK_DEFINE_DEF(TSchemaRentalPromotionContracts, TSchemaRentalPromotionContracts_FIELDS, "RentalPromotionContracts")
VREK_DEFINE_DEF(TSchemaRentalPromotionGroups, TSchemaRentalPromotionGroups_FIELDS, "RentalPromotionGroups")
VREK_DEFINE_DEF(TSchemaRentContFreeDay, TSchemaRentContFreeDay_FIELDS, "RentContFreeDay")
VREK_DEFINE_DEF(TSchemaRunningBatchNo, TSchemaRunningBatchNo_FIELDS, "RunningBatchNo")
VREK_DEFINE_DEF(TSchemaSAP_AccPuffer, TSchemaSAP_AccPuffer_FIELDS, "SAP_AccPuffer")
VREK_DEFINE_DEF(TSchemaSap_AccRemove, TSchemaSap_AccRemove_FIELDS, "Sap_AccRemove")
VREK_DEFINE_DEF(TSchemaSAP_BehPuffer, TSchemaSAP_BehPuffer_FIELDS, "SAP_BehPuffer")
VREK_DEFINE_DEF(TSchemaSAP_Location, TSchemaSAP_Location_FIELDS, "SAP_Location")
VREK_DEFINE_DEF(TSchemaSap_PalTrigger, TSchemaSap_PalTrigger_FIELDS, "Sap_PalTrigger")
VREK_DEFINE_DEF(TSchemaSpecialGasOrder, TSchemaSpecialGasOrder_FIELDS, "SpecialGasOrder")
VREK_DEFINE_DEF(TSchemaStockTransitions, TSchemaStockTransitions_FIELDS, "StockTransitions")
VREK_DEFINE_DEF(TSchemaTourDocument, TSchemaTourDocument_FIELDS, "TourDocument")
VREK_DEFINE_DEF(TSchemaTourHead, TSchemaTourHead_FIELDS, "TourHead")
VREK_DEFINE_DEF(TSchemaTransBuchBID, TSchemaTransBuchBID_FIELDS, "TransBuchBID")
VREK_DEFINE_DEF(TSchemaTransBuchKopf, TSchemaTransBuchKopf_FIELDS, "TransBuchKopf")
VREK_DEFINE_DEF(TSchemaTransBuchZeile, TSchemaTransBuchZeile_FIELDS, "TransBuchZeile")
VREK_DEFINE_DEF(TSchemaTruck, TSchemaTruck_FIELDS, "Truck")
VREK_DEFINE_DEF(TSchemaWerkeReports, TSchemaWerkeReports_FIELDS, "WerkeReports")
VREK_DEFINE_DEF(TSchemaXMLInput, TSchemaXMLInput_FIELDS, "XMLInput")
VREK_DEFINE_DEF(TSchemaXMLMappingRules, TSchemaXMLMappingRules_FIELDS, "XMLMappingRules")
VREK_DEFINE_DEF(TSchemaKVQBelegKopf, TSchemaKVQBelegKopf_FIELDS, "KVQBelegKopf")
VREK_DEFINE_DEF(TSchemaKVQBelegZeile, TSchemaKVQBelegZeile_FIELDS, "KVQBelegZeile")
VREK_DEFINE_DEF(TSchemaXMLInputProcess, TSchemaXMLInputProcess_FIELDS, "XMLInputProcess")
VREK_DEFINE_DEF(TSchemaCustomerHours, TSchemaCustomerHours_FIELDS, "CustomerHours")
VREK_DEFINE_DEF(TSchemaSignaturePicture, TSchemaSignaturePicture_FIELDS, "SignaturePicture")
VREK_DEFINE_DEF(TSchemaADRDefinitions, TSchemaADRDefinitions_FIELDS, "ADRDefinitions")
VREK_DEFINE_DEF(TSchemaKVQRich, TSchemaKVQRich_FIELDS, "KVQRich")

namespace {

constexpr TTableDefFunc Tables[] = {
    &TSchemaAccTBSCheck::Def,
    &TSchemaAppConnect::Def,
    &TSchemaBatchJobData::Def,
    &TSchemaBehQCDetail::Def,
    &TSchemaBehQCLot::Def,
    &TSchemaBlockByAnalyse::Def,
    &TSchemaBundleCheckRule::Def,
    &TSchemaBundleCylinder::Def,
    &TSchemaBundlePosition::Def,
    &TSchemaClientRoles::Def,
    &TSchemaFillingRow::Def,
    &TSchemaFunctionCallback::Def,
    &TSchemaFunctionCallbackData::Def,
    &TSchemaImportMapping::Def,
    &TSchemaIsMasterNoEvent::Def,
    &TSchemaKundeAbholer::Def,
    &TSchemaKundenDepotZ::Def,
    &TSchemaKVQStatistics::Def,
    &TSchemaLookUp::Def,
    &TSchemaManRentalHead::Def,
    &TSchemaManRentalLine::Def,
    &TSchemaPalAutoNr::Def,
    &TSchemaPlvSession::Def,
    &TSchemaPrintHistory::Def,
    &TSchemaPruefExport::Def,
    &TSchemaRentalCondition::Def,
    &TSchemaRentalContract::Def,
    &TSchemaRentalExportGroup::Def,
    &TSchemaRentalGroup::Def,
    &TSchemaRentalGroupCondition::Def,
    &TSchemaRentalHead::Def,
    &TSchemaRentalLine::Def,
    &TSchemaRentalPromotion::Def,
    &TSchemaRentalPromotionContracts::Def,
    &TSchemaRentalPromotionGroups::Def,
    &TSchemaRentContFreeDay::Def,
    &TSchemaRunningBatchNo::Def,
    &TSchemaSAP_AccPuffer::Def,
    &TSchemaSap_AccRemove::Def,
    &TSchemaSAP_BehPuffer::Def,
    &TSchemaSAP_Location::Def,
    &TSchemaSap_PalTrigger::Def,
    &TSchemaSpecialGasOrder::Def,
    &TSchemaStockTransitions::Def,
    &TSchemaTourDocument::Def,
    &TSchemaTourHead::Def,
    &TSchemaTransBuchBID::Def,
    &TSchemaTransBuchKopf::Def,
    &TSchemaTransBuchZeile::Def,
    &TSchemaTruck::Def,
    &TSchemaWerkeReports::Def,
    &TSchemaXMLInput::Def,
    &TSchemaXMLMappingRules::Def,
    &TSchemaKVQBelegKopf::Def,
    &TSchemaKVQBelegZeile::Def,
    &TSchemaXMLInputProcess::Def,
    &TSchemaCustomerHours::Def,
    &TSchemaSignaturePicture::Def,
    &TSchemaADRDefinitions::Def,
    &TSchemaKVQRich::Def,
};

}  // namespace

std::span<const TTableDefFunc> ExchangeSchemaTables()
{
    return Tables;
}
