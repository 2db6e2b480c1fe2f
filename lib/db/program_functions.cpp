#include "program_functions.h"

#include <sqlite3.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Lines(const QStringList& L)
{
    return L.join(u'\n');
}

class TProgramFunctionsMySQL : public TProgramFunctionsSQL {
public:
    QStringList CreateSQL() const override
    {
        return {
            u"CREATE TABLE BundleIDCounter (bc_ID tinyint NOT NULL, bc_LastNumber int NOT NULL, PRIMARY KEY (bc_ID)) "
            "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"_s,
            u"INSERT INTO BundleIDCounter (bc_ID, bc_LastNumber) VALUES (1, 0)"_s,
            Lines({u"CREATE FUNCTION atoi(pStr varchar(4000)) RETURNS bigint"_s, u"DETERMINISTIC NO SQL"_s,
                   u"BEGIN"_s, u"\tDECLARE vDigits varchar(4000);"_s, u"\tIF pStr IS NULL THEN"_s,
                   u"\t\tRETURN NULL;"_s, u"\tEND IF;"_s, u"\tSET vDigits = TRIM(LEADING '0' FROM REGEXP_REPLACE(pStr, '[^0-9]', ''));"_s,
                   u"\tIF vDigits = '' THEN"_s, u"\t\tRETURN 0;"_s, u"\tEND IF;"_s,
                   u"\tIF LENGTH(vDigits) > 19 OR (LENGTH(vDigits) = 19 AND vDigits > '9223372036854775807') THEN"_s, u"\t\tRETURN 9223372036854775807;"_s, u"\tEND IF;"_s,
                   u"\tRETURN CAST(vDigits AS SIGNED);"_s, u"END"_s}),
            // The counter row stays locked until the caller's transaction ends, so a
            // second caller waits and then sees the number drawn before.
            Lines({u"CREATE FUNCTION GenerateNewBundleID() RETURNS int"_s, u"NOT DETERMINISTIC MODIFIES SQL DATA"_s,
                   u"BEGIN"_s, u"\tDECLARE vMax, vNumber int;"_s,
                   u"\tSELECT COALESCE(MAX(SBUENDEL), 0) INTO vMax FROM BEHAELTER;"_s,
                   u"\tUPDATE BundleIDCounter SET bc_LastNumber = GREATEST(bc_LastNumber, vMax) + 1 WHERE bc_ID = 1;"_s,
                   u"\tSELECT bc_LastNumber INTO vNumber FROM BundleIDCounter WHERE bc_ID = 1;"_s,
                   u"\tRETURN vNumber;"_s, u"END"_s}),
        };
    }
};

class TProgramFunctionsMSSQL : public TProgramFunctionsSQL {
public:
    QStringList CreateSQL() const override
    {
        return {
            Lines({u"CREATE FUNCTION dbo.atoi(@str VarChar(4000)) RETURNS bigint"_s, u"AS"_s, u"BEGIN"_s,
                   u"\tif @str is null return null"_s,
                   u"\twhile patindex('%[^0-9]%', @str) > 0"_s,
                   u"\t\tset @str = stuff(@str, patindex('%[^0-9]%', @str), 1, '')"_s,
                   u"\tif @str = '' return 0"_s, u"\treturn cast(@str as bigint)"_s, u"END"_s}),
            Lines({u"CREATE FUNCTION dbo.GenerateNewBundleID() RETURNS int"_s, u"AS"_s, u"BEGIN"_s,
                   u"\tdeclare @result int"_s,
                   u"\tselect @result = isnull(max(SBUENDEL), 0) + 1 from dbo.Behaelter with (updlock, holdlock)"_s,
                   u"\treturn @result"_s, u"END"_s}),
        };
    }
};

void SQLiteAtoi(sqlite3_context* Context, int, sqlite3_value** Args)
{
    if (sqlite3_value_type(Args[0]) == SQLITE_NULL) {
        sqlite3_result_null(Context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(Args[0]));
    sqlite3_result_int64(Context, SQLDigitsToNumber(QString::fromUtf8(text ? text : "")));
}

// Runs in the statement that calls it, on its connection: inside an insert the connection
// holds the write lock, so no other writer can draw the same number meanwhile.
void SQLiteNewBundleID(sqlite3_context* Context, int, sqlite3_value**)
{
    sqlite3* db = sqlite3_context_db_handle(Context);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(SBUENDEL), 0) + 1 FROM BEHAELTER", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            sqlite3_result_int64(Context, sqlite3_column_int64(stmt, 0));
    }
    if (rc != SQLITE_ROW)
        sqlite3_result_error(Context, sqlite3_errmsg(db), -1);
    sqlite3_finalize(stmt);
}

int SQLiteAutoExtension(sqlite3* Db, const char**, const sqlite3_api_routines*)
{
    return RegisterSQLiteProgramFunctions(Db);
}

}  // namespace

std::unique_ptr<TProgramFunctionsSQL> CreateProgramFunctionsSQL(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return std::make_unique<TProgramFunctionsMSSQL>();
    case SQL_MYSQL: return std::make_unique<TProgramFunctionsMySQL>();
    case SQL_SQLITE:
    case SQL_ACCESS: break;
    }
    return std::make_unique<TProgramFunctionsSQL>();
}

int RegisterSQLiteProgramFunctions(sqlite3* Handle)
{
    int rc = sqlite3_create_function_v2(Handle, "atoi", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &SQLiteAtoi,
                                        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(Handle, "GenerateNewBundleID", 0, SQLITE_UTF8, nullptr, &SQLiteNewBundleID,
                                        nullptr, nullptr, nullptr);
    return rc;
}

void RegisterSQLiteProgramFunctions()
{
    // void (*)(void) is SQLite's generic type for the entry point.
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(&SQLiteAutoExtension));
}

std::int64_t SQLDigitsToNumber(const QString& Text)
{
    std::int64_t result = 0;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    for (const QChar c : Text) {
        if (c < u'0' || c > u'9')
            continue;
        const int digit = c.unicode() - u'0';
        if (result > (max - digit) / 10)
            return max;
        result = result * 10 + digit;
    }
    return result;
}
