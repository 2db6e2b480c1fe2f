#include "schema_tables.h"

#include "records/records_all.h"
#include "tables_base.h"
#include "tables_exchange.h"
#include "tables_indexes.h"
#include "tables_system.h"
#include "time_zone_table.h"

#include <vector>

namespace {

// The tables that no record type mirrors.
constexpr TTableDefFunc OwnTables[] = {
    &TSchemaParameter::Def,
    &TSchemaParamBeschreibung::Def,
    &TSchemaHistKopf::Def,
    &TSchemaHistZeile::Def,
    &TSchemaTabChange::Def,
    &TSchemaEditLock::Def,
    &TimeZoneInformationTable,
};

std::vector<TTableDefFunc> CollectTables()
{
    std::vector<TTableDefFunc> tables;
    for (const TTableDefFunc def : AllRecordDefs())
        if (def().IsTable())
            tables.push_back(def);
    for (const TTableDefFunc def : OwnTables)
        tables.push_back(def);
    for (const TTableDefFunc def : BaseSchemaTables())
        tables.push_back(def);
    for (const TTableDefFunc def : ExchangeSchemaTables())
        tables.push_back(def);
    return tables;
}

}  // namespace

std::span<const TTableDefFunc> AllSchemaTables()
{
    static const std::vector<TTableDefFunc> tables = CollectTables();
    return tables;
}

std::span<const TIndexDef> AllSchemaIndexes()
{
    return SchemaIndexList();
}

std::span<const TColumnDefault> AllColumnDefaults()
{
    static const std::vector<TColumnDefault> defaults = [] {
        std::vector<TColumnDefault> all(SchemaDefaultList().begin(), SchemaDefaultList().end());
        all.insert(all.end(), TimeZoneInformationDefaults().begin(), TimeZoneInformationDefaults().end());
        return all;
    }();
    return defaults;
}
