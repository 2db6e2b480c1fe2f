#include "tables_base.h"

VREK_DEFINE_DEF(TSchemaUserModule, TSchemaUserModule_FIELDS, "USERMODULE")
VREK_DEFINE_DEF(TSchemaMnuGrpRechte, TSchemaMnuGrpRechte_FIELDS, "MnuGrpRechte")
VREK_DEFINE_DEF(TSchemaMenuRecht, TSchemaMenuRecht_FIELDS, "MENURECHT")
VREK_DEFINE_DEF(TSchemaSysRights, TSchemaSysRights_FIELDS, "sysrights")
VREK_DEFINE_DEF(TSchemaTextFileHeader, TSchemaTextFileHeader_FIELDS, "TextFileHeader")
VREK_DEFINE_DEF(TSchemaTextFileLine, TSchemaTextFileLine_FIELDS, "TextFileLine")
VREK_DEFINE_DEF(TSchemaBinFiles, TSchemaBinFiles_FIELDS, "BinFiles")
VREK_DEFINE_DEF(TSchemaTestPeriodRules, TSchemaTestPeriodRules_FIELDS, "TestPeriodRules")
VREK_DEFINE_DEF(TSchemaSysdelete, TSchemaSysdelete_FIELDS, "Sysdelete")
VREK_DEFINE_DEF(TSchemaLadungsPrKopf, TSchemaLadungsPrKopf_FIELDS, "LadungsPrKopf")
VREK_DEFINE_DEF(TSchemaLadungsPrZeile, TSchemaLadungsPrZeile_FIELDS, "LadungsPrZeile")
VREK_DEFINE_DEF(TSchemaChargenQuery, TSchemaChargenQuery_FIELDS, "ChargenQuery")
VREK_DEFINE_DEF(TSchemaUmstanz, TSchemaUmstanz_FIELDS, "UMSTANZ")
VREK_DEFINE_DEF(TSchemaPrAblauf, TSchemaPrAblauf_FIELDS, "PrAblauf")
VREK_DEFINE_DEF(TSchemaVermerke, TSchemaVermerke_FIELDS, "Vermerke")
VREK_DEFINE_DEF(TSchemaInventurBAK, TINVENTUR_FIELDS, "InventurBAK")
VREK_DEFINE_DEF(TSchemaAnalysenWerteTemp, TANALYSENWERTE_FIELDS, "ANALYSENWERTE_Temp")
VREK_DEFINE_DEF(TSchemaFuellstatistik, TSchemaFuellstatistik_FIELDS, "Fuellstatistik")
VREK_DEFINE_DEF(TSchemaSAPBehTrigger, TSchemaSAPBehTrigger_FIELDS, "SAP_BehTrigger")
VREK_DEFINE_DEF(TSchemaUniqueKey, TSchemaUniqueKey_FIELDS, "UniqueKey")
VREK_DEFINE_DEF(TSchemaSysValScripts, TSchemaSysValScripts_FIELDS, "SysValScripts")
VREK_DEFINE_DEF(TSchemaZeitReg, TSchemaZeitReg_FIELDS, "ZeitReg")
VREK_DEFINE_DEF(TSchemaUnknownBIDs, TSchemaUnknownBIDs_FIELDS, "UnknownBIDs")
VREK_DEFINE_DEF(TSchemaSysRunInfo, TSchemaSysRunInfo_FIELDS, "SysRunInfo")
VREK_DEFINE_DEF(TSchemaTerminalSession, TSchemaTerminalSession_FIELDS, "TerminalSession")
VREK_DEFINE_DEF(TSchemaBuendelNummer, TSchemaBuendelNummer_FIELDS, "BuendelNummer")
VREK_DEFINE_DEF(TSchemaAnaFuellungen, TSchemaAnaFuellungen_FIELDS, "ANAFUELLUNGEN")
VREK_DEFINE_DEF(TSchemaLoeschInfo, TSchemaLoeschInfo_FIELDS, "LoeschInfo")

namespace {

constexpr TTableDefFunc Tables[] = {
    &TSchemaUserModule::Def,
    &TSchemaMnuGrpRechte::Def,
    &TSchemaMenuRecht::Def,
    &TSchemaSysRights::Def,
    &TSchemaTextFileHeader::Def,
    &TSchemaTextFileLine::Def,
    &TSchemaBinFiles::Def,
    &TSchemaTestPeriodRules::Def,
    &TSchemaSysdelete::Def,
    &TSchemaLadungsPrKopf::Def,
    &TSchemaLadungsPrZeile::Def,
    &TSchemaChargenQuery::Def,
    &TSchemaUmstanz::Def,
    &TSchemaPrAblauf::Def,
    &TSchemaVermerke::Def,
    &TSchemaInventurBAK::Def,
    &TSchemaAnalysenWerteTemp::Def,
    &TSchemaFuellstatistik::Def,
    &TSchemaSAPBehTrigger::Def,
    &TSchemaUniqueKey::Def,
    &TSchemaSysValScripts::Def,
    &TSchemaZeitReg::Def,
    &TSchemaUnknownBIDs::Def,
    &TSchemaSysRunInfo::Def,
    &TSchemaTerminalSession::Def,
    &TSchemaBuendelNummer::Def,
    &TSchemaAnaFuellungen::Def,
    &TSchemaLoeschInfo::Def,
};

}  // namespace

std::span<const TTableDefFunc> BaseSchemaTables()
{
    return Tables;
}
