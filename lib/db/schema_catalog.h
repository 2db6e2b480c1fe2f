#ifndef DB_SCHEMA_CATALOG_H
#define DB_SCHEMA_CATALOG_H

#include "db_types.h"

#include <QString>

#include <memory>

// The kinds of database objects the schema steps test for.
enum TDBObjectTypes { otTable, otTrigger, otPrimarykey, otStoredProcedure, otFunction, otIndex, otView };

// What the schema steps write differently per database kind: column type names, index
// forms, and the catalogue queries behind the existence tests. One subclass per kind; the
// schema engine asks it and never tests the kind. Names reach the catalogue queries as
// text literals that the caller has written with the dialect's quoting.
class TSchemaCatalogSQL {
public:
    virtual ~TSchemaCatalogSQL() = default;
    virtual TSQLType Kind() const = 0;

    // Type names and statement pieces ------------------------------------------------------
    virtual QString DbPreFix() const { return QString(); }
    // "nvarchar"/"varchar", for a length other than 0 followed by "(" length ") ".
    QString VarChar(int Length, bool UniCodeDB) const;
    QString TextSqlType(bool UniCodeDB) const;
    virtual QString LongTextSqlType(bool UniCodeDB) const;
    virtual QString XML() const { return QStringLiteral("text"); }
    virtual QString NumericSqlType(int Precision, int Scale) const;
    QString DateTimeSqlType() const { return QStringLiteral("datetime"); }
    virtual QString CreateAutoIncrement(const QString& Field, int Start, int Inc) const;
    virtual QString CreateTimestampField(const QString& Field) const;
    virtual QString AlterColumnClause() const { return QStringLiteral(" alter column "); }
    virtual QString GetDropIndexSQL(const QString& Table, const QString& Index) const;
    // The index as "drop index" names it on this kind (without the verb).
    virtual QString IndexReference(const QString& Table, const QString& Index) const;
    // Text after a re-created index (SQL Server's fill factor), else empty.
    virtual QString IndexFillFactor(int) const { return QString(); }

    // Catalogue -------------------------------------------------------------------------
    // The count query of ExistDBObject for a name (already a literal) in the schema
    // SchemaLiteral; empty when the kind cannot tell (the object counts as absent).
    virtual QString ExistObjectSelect(
        const QString& NameLiteral, TDBObjectTypes Type, const QString& SchemaLiteral) const = 0;
    // The count the query must give for the object to exist (exactly one on the servers).
    virtual bool CountMeansExists(int Count) const { return Count == 1; }
    // The select whose first column is 1 when the login may change the schema; empty:
    // every login may.
    virtual QString CanModifySelect() const { return QString(); }
    // SQL Server's triggers, procedures, views and default constraints: kinds without them
    // skip the statement builders that make them.
    virtual bool HasSchemaRoutines() const { return false; }
    // The count of a trigger on a table; empty: ExistDBObject decides.
    virtual QString TriggerOnTableSelect(const QString&, const QString&) const { return QString(); }
    // The count of a column; empty: the column is probed.
    virtual QString FieldCountSelect(const QString&, const QString&) const { return QString(); }
    // The select of is_disabled of a trigger; empty: triggers are always enabled.
    virtual QString TriggerDisabledSelect(const QString&, const QString&) const { return QString(); }
    // The indexes of a table that hold a column (name, type, is_unique, is_primary_key,
    // fill_factor, colname, is_descending_key); empty: none are read.
    virtual QString TableIndexesSelect(const QString&, const QString&, const QString&) const { return QString(); }
    // The name of the default constraint of a column (second column); SQL Server only.
    virtual QString DefaultConstraintSelect(const QString&, const QString&) const { return QString(); }
    // The server's version text; empty: "0.0.0.0".
    virtual QString ServerVersionSelect() const { return QString(); }
    // Whether schema statements can be undone by a rollback, so that a step runs as one
    // transaction with nothing half done when it fails.
    virtual bool TransactionalDDL() const { return false; }
};

std::unique_ptr<TSchemaCatalogSQL> CreateSchemaCatalogSQL(TSQLType Kind);

#endif
