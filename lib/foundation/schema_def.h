#ifndef FOUNDATION_SCHEMA_DEF_H
#define FOUNDATION_SCHEMA_DEF_H

// Facts of the database schema that the table descriptions (table_def.h) do not carry:
// indexes and column defaults. Plain data, no SQL; the database layer writes the
// statements of each kind from them.

struct TIndexDef {
    const char* Table;    // table name as described
    const char* Name;     // index name as the schema steps create it
    const char* Columns;  // comma-separated column names, each optionally followed by " DESC"
    bool Unique;
};

struct TColumnDefault {
    const char* Table;
    const char* Column;
    const char* Value;  // portable SQL literal: a number, a quoted 'text', or CURRENT_TIMESTAMP
};

#endif
