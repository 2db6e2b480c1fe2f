// Filling bookings as the filling stations send them: per booking one batch with the event
// (and what the database does on a new event), its filling row and the cylinder's status
// row; and the filling permission asked before each booking. Compare the bookings/s with
// the raw-insert floor of db_bench (BM_PreparedFloor).

#include "caches/cache_einheiten.h"
#include "caches/tab_change_ctrl.h"
#include "db_base.h"
#include "query_x.h"
#include "schema/create_database.h"
#include "storage/dm_fla_event.h"
#include "test_database.h"
#include "tests/fla_event_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBookings = 1000;
constexpr int kCylinders = 200;

std::unique_ptr<TTestDatabase> FreshSchemaDatabase(benchmark::State& State, TTestDBKind Kind)
{
    RegisterSQLiteDatabaseFunctions();
    auto db = std::make_unique<TTestDatabase>(Kind);
    if (!db->Ready()) {
        State.SkipWithError((db->SkipReason() + db->Error()).toStdString().c_str());
        return nullptr;
    }
    TCreateDatabaseOptions options;
    options.CountryCode = QStringLiteral("DE");
    CreateDatabase(db->DBBase(), options);
    TQueryX q(db->DBBase());
    q.StartTransaction();
    for (int i = 1; i <= kCylinders; ++i) {
        q.SQL() = QStringList{QStringLiteral("insert into BehStatus (FLAID) values (%1)").arg(i)};
        q.ExecSQL();
    }
    q.CommitTransaction();
    return db;
}

// Fillings of 200 cylinders in turn, each a millisecond apart.
void BookFillings(TQueryX& q, int& N)
{
    const TDateTime start = EncodeDateTime(2026, 1, 1, 6, 0, 0, 0);
    for (int i = 0; i < kBookings; ++i, ++N) {
        const std::int32_t flaid = N % kCylinders + 1;
        const TDateTimeEx when = EventTime(IncLinearMSecs(start, N), 60);
        BookFilling(q, flaid, when, MakeFilling(flaid, when));
    }
}

void BM_FillingBookings(benchmark::State& State, TTestDBKind Kind)
{
    const auto db = FreshSchemaDatabase(State, Kind);
    if (!db)
        return;
    TQueryX q(db->DBBase());
    int n = 0;
    for (auto _ : State)
        BookFillings(q, n);
    State.counters["bookings/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

// The permission check of one cylinder among 200 with five fillings each.
void BM_FillingPermission(benchmark::State& State, TTestDBKind Kind)
{
    const auto db = FreshSchemaDatabase(State, Kind);
    if (!db)
        return;
    TQueryX q(db->DBBase());
    int n = 0;
    BookFillings(q, n);
    TTabChangeRegistry registry;
    TDCacheEinheiten units(db->DBBase(), registry);
    TDFlaEvent events(db->DBBase(), &units);
    int checks = 0;
    for (auto _ : State) {
        TFlaEvent last;
        benchmark::DoNotOptimize(events.FillingAllowed(checks % kCylinders + 1, 8, false, last, true));
        ++checks;
    }
    State.counters["checks/s"] = benchmark::Counter(static_cast<double>(checks), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_FillingBookings, SQLite, TTestDBKind::SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FillingBookings, MariaDB, TTestDBKind::MariaDB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FillingPermission, SQLite, TTestDBKind::SQLite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FillingPermission, MariaDB, TTestDBKind::MariaDB)->Unit(benchmark::kMicrosecond);
