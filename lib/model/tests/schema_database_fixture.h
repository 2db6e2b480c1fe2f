#ifndef MODEL_TESTS_SCHEMA_DATABASE_FIXTURE_H
#define MODEL_TESTS_SCHEMA_DATABASE_FIXTURE_H

#include "caches/tab_change_ctrl.h"
#include "date_time.h"
#include "db_base.h"
#include "query_x.h"
#include "schema/create_database.h"
#include "test_database.h"

#include <QStringList>

#include <memory>

// A program's clock that a test moves on (milliseconds).
struct TShiftedClock {
    std::int64_t Shift = 0;
    TUTCClock Clock()
    {
        return [this] { return IncLinearMSecs(NowUTCDateTime(), Shift); };
    }
};

// A fresh database of the kind with the whole current schema (country code DE), when the
// kind can be had here; the caller skips on SkipReason and asserts Ready.
inline std::unique_ptr<TTestDatabase> OpenSchemaDatabase(TTestDBKind Kind)
{
    RegisterSQLiteDatabaseFunctions();
    auto database = std::make_unique<TTestDatabase>(Kind);
    if (database->Ready()) {
        TCreateDatabaseOptions options;
        options.CountryCode = QStringLiteral("DE");
        CreateDatabase(database->DBBase(), options);
    }
    return database;
}

// The first column of every row of a select.
inline QStringList SelectColumn(TDDBBase& DB, const QString& SQL)
{
    TQueryX q(DB);
    q.SQL() = QStringList{SQL};
    q.Open();
    QStringList values;
    while (!q.Eof()) {
        values << q.Fields()[0].AsString();
        q.Next();
    }
    return values;
}

inline void ExecSQL(TDDBBase& DB, const QString& SQL)
{
    TQueryX q(DB);
    q.SQL() = QStringList{SQL};
    q.ExecSQL();
}

#endif
