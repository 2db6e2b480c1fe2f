#include "tables_indexes.h"

namespace {

constexpr TIndexDef Indexes[] = {
    // Cylinders: the barcode and the manufacturer key identify one cylinder. The owner key
    // (country, owner, number, size) is unique too except for owner "#", so its uniqueness
    // stays with the program's check and the index only serves the search.
    {"BEHAELTER", "Behaelter_BID", "BIDNR", true},
    {"BEHAELTER", "Behaelter_HKey", "CCODE,HERSJH,HERSKZ,HERSNR", true},
    {"BEHAELTER", "Behaelter_Nummer", "CCODE,BEHART,NUMMER,BEHGR", false},
    {"FLAEVENT", "FlaEvent_FLAID", "FLAID", false},
    // Change history and settings.
    {"HistKopf", "HistKopf_Key", "hk_tabname,hk_key", false},
    {"HistKopf", "HistKopf_Datum", "hk_datum", false},
    {"HistZeile", "HistZeile_Kopfid", "hz_kopfID", false},
    {"editlock", "EditLock_Key", "Tabelle,SatzID", false},
};

constexpr TColumnDefault Defaults[] = {
    {"Parameter", "InsertDate", "CURRENT_TIMESTAMP"},
    {"Parameter", "InsertDate_TZO", "0"},
    {"Parameter", "ChangeDate", "CURRENT_TIMESTAMP"},
    {"Parameter", "ChangeDate_TZO", "0"},
    {"Parameter", "Mandant", "0"},
    {"ParamBeschreibung", "Mandant", "0"},
};

}  // namespace

std::span<const TIndexDef> SchemaIndexList()
{
    return Indexes;
}

std::span<const TColumnDefault> SchemaDefaultList()
{
    return Defaults;
}
