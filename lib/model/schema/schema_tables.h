#ifndef MODEL_SCHEMA_SCHEMA_TABLES_H
#define MODEL_SCHEMA_SCHEMA_TABLES_H

#include "schema_def.h"
#include "table_def.h"

#include <span>

// The whole current schema of the shared database as data: every table (those mirrored by
// a record type and those without one), their indexes and column defaults.
std::span<const TTableDefFunc> AllSchemaTables();
std::span<const TIndexDef> AllSchemaIndexes();
std::span<const TColumnDefault> AllColumnDefaults();

#endif
