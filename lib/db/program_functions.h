#ifndef DB_PROGRAM_FUNCTIONS_H
#define DB_PROGRAM_FUNCTIONS_H

#include "db_types.h"

#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

// The database functions that the programs' statements call besides the zone functions:
//   atoi(Text)             the digits of the text, every other character dropped, as a
//                          number; 0 for a text without digits, null for null
//   GenerateNewBundleID()  a new bundle number: the greatest SBUENDEL of BEHAELTER plus 1.
//                          Two writers never get the same number: SQLite writes one
//                          transaction at a time; MariaDB draws the number under the row
//                          lock of a counter (BundleIDCounter) that never goes back; SQL
//                          Server reads the greatest number with a range lock kept to the
//                          end of the transaction.
// SQL Server keeps them as T-SQL functions, MariaDB as stored functions; on SQLite they are
// application functions of this process (RegisterSQLiteProgramFunctions).
class TProgramFunctionsSQL {
public:
    virtual ~TProgramFunctionsSQL() = default;
    // The statements that create the functions (and what they need) in a new database.
    virtual QStringList CreateSQL() const { return {}; }
};

std::unique_ptr<TProgramFunctionsSQL> CreateProgramFunctionsSQL(TSQLType Kind);

// Makes every SQLite connection that this process opens from now on carry the functions
// (call once at start-up, before the database module connects).
void RegisterSQLiteProgramFunctions();
// Registers them on one open SQLite connection; SQLITE_OK or the SQLite error code.
int RegisterSQLiteProgramFunctions(sqlite3* Handle);

// The rule of the SQL function atoi: the digits of Text joined, as a number (0 without
// digits; digits beyond the range of the number keep the greatest value).
std::int64_t SQLDigitsToNumber(const QString& Text);

#endif
