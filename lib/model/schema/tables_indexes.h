#ifndef MODEL_SCHEMA_TABLES_INDEXES_H
#define MODEL_SCHEMA_TABLES_INDEXES_H

#include "schema_def.h"

#include <span>

// The indexes of the current schema (those the upgrade steps create, those the statements
// name in index hints and the unique keys the system relies on) and the column defaults.
std::span<const TIndexDef> SchemaIndexList();
std::span<const TColumnDefault> SchemaDefaultList();

#endif
