#include "schema_tables.h"

#include "records/records_all.h"

#include <vector>

namespace {

std::vector<TTableDefFunc> CollectTables()
{
    std::vector<TTableDefFunc> tables;
    for (const TTableDefFunc def : AllRecordDefs())
        if (def().IsTable())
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
    return {};
}

std::span<const TColumnDefault> AllColumnDefaults()
{
    return {};
}
