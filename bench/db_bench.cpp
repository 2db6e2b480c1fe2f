// Bookings through the query object's batches against the plainest possible writes.
//
// A booking is three linked rows: a cylinder, an event on it and a detail row of the
// event. BM_BookingBatches writes 1000 of them the way the programs do: each booking is
// one batch (one transaction, identities captured and substituted). BM_PreparedFloor
// writes the same rows with statements prepared once and one transaction around all of
// them: the floor no booking path can beat. The ratio of the two is the price of
// all-or-nothing bookings built as SQL text.

#include "db_base.h"
#include "db_connection.h"
#include "mariadb_test_server.h"
#include "prepared_statement.h"
#include "query_x.h"
#include "test_database.h"

#include <QCoreApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBookings = 1000;

std::unique_ptr<TTestDatabase> FreshDatabase(benchmark::State& State, TTestDBKind Kind)
{
    auto db = std::make_unique<TTestDatabase>(Kind);
    if (!db->Ready()) {
        State.SkipWithError((db->SkipReason() + db->Error()).toStdString().c_str());
        return nullptr;
    }
    db->CreateBookingTables();
    return db;
}

void BookOne(TQueryX& q, int N)
{
    q.SetCollectSQL(true);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("B%1").arg(N));
    q.AddNum(QStringLiteral("GEWICHT"), 50.5);
    q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_ID"));
    q.AddStr(QStringLiteral("ART"), QStringLiteral("FUELL"));
    q.AddServerDateTime(QStringLiteral("E_DATUM"), -2);
    q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENTDETAIL"));
    q.AddIdentity(QStringLiteral("FLAEVENT_ID"), 0, QStringLiteral("@FLAEVENT_ID"));
    q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_ID"));
    q.AddStr(QStringLiteral("WERT"), QStringLiteral("200 bar"));
    q.ExecInsert();
    q.FlushBuffer(QStringLiteral("@BEHAELTER_ID"));
}

void BM_BookingBatches(benchmark::State& State, TTestDBKind Kind)
{
    const auto db = FreshDatabase(State, Kind);
    if (!db)
        return;
    TQueryX q(db->DBBase());
    int n = 0;
    for (auto _ : State)
        for (int i = 0; i < kBookings; ++i)
            BookOne(q, ++n);
    State.counters["bookings/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

void BM_PreparedFloor(benchmark::State& State, TTestDBKind Kind)
{
    const auto db = FreshDatabase(State, Kind);
    if (!db)
        return;
    TDBConnection& c = *db->DBBase().Connection();
    TPreparedStatement cylinder(c, QStringLiteral("insert into BEHAELTER (BARCODE, GEWICHT) values (?, ?)"));
    TPreparedStatement event(c, QStringLiteral("insert into FLAEVENT (BEHAELTER_ID, ART, E_DATUM, E_DATUM_TZO) values (?, ?, ?, 0)"));
    TPreparedStatement detail(c, QStringLiteral("insert into FLAEVENTDETAIL (FLAEVENT_ID, BEHAELTER_ID, WERT) values (?, ?, ?)"));
    int n = 0;
    for (auto _ : State) {
        c.StartTransaction();
        for (int i = 0; i < kBookings; ++i) {
            const qlonglong id = cylinder.Exec({QStringLiteral("B%1").arg(++n), 50.5});
            const qlonglong ev = event.Exec({id, QStringLiteral("FUELL"), QDateTime::currentDateTimeUtc()});
            detail.Exec({ev, id, QStringLiteral("200 bar")});
        }
        c.Commit();
    }
    State.counters["bookings/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

// The same batches inside one transaction around all of them: what the batches cost
// beyond the commits of single bookings.
void BM_BookingBatchesOneTransaction(benchmark::State& State, TTestDBKind Kind)
{
    const auto db = FreshDatabase(State, Kind);
    if (!db)
        return;
    TQueryX q(db->DBBase());
    int n = 0;
    for (auto _ : State) {
        q.StartTransaction();
        for (int i = 0; i < kBookings; ++i)
            BookOne(q, ++n);
        q.CommitTransaction();
    }
    State.counters["bookings/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(BM_BookingBatches, SQLite, TTestDBKind::SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PreparedFloor, SQLite, TTestDBKind::SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BookingBatchesOneTransaction, SQLite, TTestDBKind::SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BookingBatches, MariaDB, TTestDBKind::MariaDB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PreparedFloor, MariaDB, TTestDBKind::MariaDB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BookingBatchesOneTransaction, MariaDB, TTestDBKind::MariaDB)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopSharedMariaDBServer();
    return 0;
}
