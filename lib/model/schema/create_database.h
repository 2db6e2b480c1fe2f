#ifndef MODEL_SCHEMA_CREATE_DATABASE_H
#define MODEL_SCHEMA_CREATE_DATABASE_H

#include "db_types.h"

#include <QString>
#include <QStringList>

class TDDBBase;

// The schema version a new database is created at: the newest step of the upgrade engine.
constexpr int NewestSchemaVersion = 473;

// What a new database gets besides its schema.
struct TCreateDatabaseOptions {
    QString CountryCode;     // the company's default country code (two letters)
    QString AdminLogin = QStringLiteral("ADMIN");
    QString AdminPassword;   // empty: the administrator sets it at the first login
    QString LegacyToken;     // API token of the legacy connection; empty: a new GUID
};

// Creates the whole current schema in an empty database: every described table with its
// indexes and defaults, the zone table and the SQL functions, the views; then the first
// rows: the schema version (with no upgrade running), the default country code, plant 1
// in this computer's zone, the administrators' group and the administrator, and the fixed
// rows of the schema (block reasons, the fixed lookup entries in the default country code,
// the barcode administrators' group, the legacy application connection). Raises
// EDatabaseError when the database already holds tables (nothing is touched then), when the
// options are not usable, or when a statement fails (naming it).
void CreateDatabase(TDDBBase& DB, const TCreateDatabaseOptions& Options);

// Every statement that creates the schema on a kind, in order (the script written for a
// database that is created by hand, e.g. on SQL Server). No rows.
QStringList CreateDatabaseScript(TSQLType Kind);

// The first rows as statements, for a script run by hand: the schema version with no update
// running, the default country code, plant 1 (in the server's zone), the administrators'
// group and the administrator, who sets the password at the first login (a password in
// Options is refused: a script keeps no secret), and the fixed rows; without a token in
// Options the server draws the legacy connection's token when the script runs.
QStringList CreateFirstRowsScript(TSQLType Kind, const TCreateDatabaseOptions& Options);

// The statements that create the views the programs read on a kind: VFlaKonto (the
// cylinder account) and VSapArtikel (the answered material queries).
QStringList CreateViewsSQL(TSQLType Kind);

// The table.column names that the views read and the schema does not describe (the
// database cannot be created while there are any).
QStringList MissingViewColumns();

// Makes every SQLite connection of this process carry the functions the schema relies on
// (the zone functions and the program functions). Call once at start-up, before connecting.
void RegisterSQLiteDatabaseFunctions();

#endif
