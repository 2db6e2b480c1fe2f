// The lookup of a cylinder test specification on the filling path: 2 000 specifications on
// SQLite, every key read once before the measurement, then lookups of present keys and of
// keys that have no specification (both answered from memory).

#include "caches/cache_beh_test.h"
#include "caches/cache_beh_test_zu_beh.h"
#include "caches/cache_technical_status_code.h"

#include "db_base.h"
#include "query_x.h"
#include "schema/create_database.h"
#include "test_database.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSpecs = 2000;

struct TBenchSpecs {
    std::unique_ptr<TTestDatabase> Database;
    TTabChangeRegistry Registry;
    std::unique_ptr<TDCacheBehTestZuBehRange> Range;
    std::unique_ptr<TDCacheBehTestZuBeh> ZuBeh;
    std::unique_ptr<TDCacheTechnicalStatusCode> TSC;
    std::unique_ptr<TDCacheBehTest> Cache;
    struct TKey {
        QString Gas, Class, Type;
    };
    std::vector<TKey> Present, Missing;

    bool Open(benchmark::State& State)
    {
        RegisterSQLiteDatabaseFunctions();
        Database = std::make_unique<TTestDatabase>(TTestDBKind::SQLite);
        if (!Database->Ready()) {
            State.SkipWithError((Database->SkipReason() + Database->Error()).toStdString().c_str());
            return false;
        }
        TCreateDatabaseOptions options;
        options.CountryCode = QStringLiteral("DE");
        CreateDatabase(Database->DBBase(), options);
        Registry.SetGlobalLoadKey(QStringLiteral("DE"));
        TQueryX q(Database->DBBase());
        q.StartTransaction();
        for (int i = 0; i < kSpecs; ++i) {
            const TKey key{QStringLiteral("G%1").arg(i / 20), QString::number(i % 4), QString::number(10 + i % 5)};
            Present.push_back(key);
            Missing.push_back({key.Gas, key.Class, QStringLiteral("9%1").arg(i % 5)});
            q.SQL() = QStringList{QStringLiteral("insert into BEHTEST (GasPra, BEHKLA, BEHTYP, Beschreibung) values "
                                                 "('%1', '%2', '%3', 'Spec %4')")
                                      .arg(key.Gas, key.Class, key.Type)
                                      .arg(i)};
            q.ExecSQL();
        }
        q.CommitTransaction();
        Range = std::make_unique<TDCacheBehTestZuBehRange>(Database->DBBase(), Registry);
        ZuBeh = std::make_unique<TDCacheBehTestZuBeh>(Database->DBBase(), Registry, *Range);
        TSC = std::make_unique<TDCacheTechnicalStatusCode>(Database->DBBase(), Registry);
        Cache = std::make_unique<TDCacheBehTest>(Database->DBBase(), Registry, *ZuBeh, *TSC);
        Cache->SetTabChange();  // the table's change row exists, as in every running installation
        for (const auto* keys : {&Present, &Missing})
            for (const TKey& k : *keys)
                Cache->SelectBEHTestCache(k.Gas, k.Class, k.Type);
        return true;
    }
};

void Lookup(benchmark::State& State, bool Hits)
{
    TBenchSpecs s;
    if (!s.Open(State))
        return;
    const auto& keys = Hits ? s.Present : s.Missing;
    const int reads = s.Cache->KeyReads();
    std::size_t i = 0;
    for (auto _ : State) {
        const auto& k = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(s.Cache->SelectBEHTestCache(k.Gas, k.Class, k.Type));
    }
    if (s.Cache->KeyReads() != reads)
        State.SkipWithError("a lookup read the database");
}

void BM_TestSpecLookupHit(benchmark::State& State)
{
    Lookup(State, true);
}

void BM_TestSpecLookupCachedMiss(benchmark::State& State)
{
    Lookup(State, false);
}

}  // namespace

BENCHMARK(BM_TestSpecLookupHit);
BENCHMARK(BM_TestSpecLookupCachedMiss);
