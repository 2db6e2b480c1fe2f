#ifndef DB_SCHEMA_DDL_H
#define DB_SCHEMA_DDL_H

#include "db_types.h"
#include "schema_def.h"
#include "table_def.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>

// The CREATE statements of one database kind, written from the table descriptions
// (table_def.h) and the index and default lists (schema_def.h). One subclass per kind;
// callers never test the kind. Identifiers are quoted, so that a column named like a
// keyword is created as described.
class TSchemaDDL {
public:
    virtual ~TSchemaDDL() = default;

    virtual TSQLType Kind() const = 0;

    // CREATE TABLE of a described table with its columns (and "_TZO" twins), nullability,
    // identity, primary key and the defaults of Defaults that name this table.
    QString CreateTableSQL(const TTableDef& Table, std::span<const TColumnDefault> Defaults = {}) const;
    // CREATE [UNIQUE] INDEX; Table is the description of the indexed table (its column kinds
    // decide prefixes where a kind needs them), or null. Name replaces the index's name
    // when it is given.
    QString CreateIndexSQL(const TIndexDef& Index, const TTableDef* Table, const QString& Name = QString()) const;
    // Every table, then every index of the lists, in the order given. An index of a table
    // that is not in Tables raises EDatabaseError. Where index names share one namespace
    // with the tables and every other index (SQLite), a name already taken becomes
    // "<table>_<name>" (and a number if needed): only SQL Server's statements name indexes.
    QStringList CreateSchemaSQL(std::span<const TTableDefFunc> Tables, std::span<const TIndexDef> Indexes,
                                std::span<const TColumnDefault> Defaults) const;

    // The quoted identifier.
    virtual QString Quote(const QString& Name) const = 0;
    // The column type of a described column as the kind declares it (no nullability).
    virtual QString ColumnType(const TColumnDef& Column, const TTableDef& Table) const = 0;
    // The type of a "_TZO" twin.
    virtual QString TZOType() const { return QStringLiteral("smallint"); }
    // A portable default (a number, a quoted text, CURRENT_TIMESTAMP) in the kind's form.
    virtual QString DefaultValue(const QString& Portable) const;
    // The server's current UTC time as an expression of a script's statement.
    virtual QString UTCNowSQL() const = 0;
    // A new GUID in braces (38 characters, upper case) as an expression of a script's statement.
    virtual QString NewGUIDSQL() const = 0;

protected:
    // The whole declaration of the identity column; SoleKey: it is the table's only key.
    virtual QString IdentityDeclaration(const TColumnDef& Column, bool SoleKey) const = 0;
    // Text after the column type of a key text column (a collation), else empty.
    virtual QString KeyTextSuffix() const { return QString(); }
    // The constraint lines for the primary key (Keys) and the identity; empty lines skipped.
    virtual QStringList KeyConstraints(const TTableDef& Table, const QStringList& Keys,
                                       const TColumnDef* Identity) const = 0;
    // Whether index names must differ from every table and index name of the database.
    virtual bool IndexNamesAreGlobal() const { return false; }
    // Text after the closing parenthesis of CREATE TABLE.
    virtual QString TableOptions() const { return QString(); }
    // One indexed column as written in CREATE INDEX (Column null: not described).
    virtual QString IndexColumn(const QString& Name, const TColumnDef* Column, const TTableDef* Table) const;
    // Text after a unique index whose columns include nullable ones (Nullable, quoted):
    // where the kind treats nulls as equal, a filter that leaves rows with nulls out, so
    // that the index refuses the same duplicates on every kind.
    virtual QString UniqueNullableFilter(const QStringList&) const { return QString(); }
    // "a, b" from quoted names.
    QString QuotedList(const QStringList& Names) const;
};

std::unique_ptr<TSchemaDDL> CreateSchemaDDL(TSQLType Kind);

// The column of a described table by its column name (case ignored), or null.
const TColumnDef* FindColumn(const TTableDef& Table, const QString& ColumnName);

#endif
