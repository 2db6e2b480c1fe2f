// A catalogue cache of 10 000 rows on SQLite: a lookup by key from memory, and a full
// reload (one select of the country's rows, sorted in memory).

#include "caches/cache_einheiten.h"

#include "db_base.h"
#include "mariadb_test_server.h"
#include "query_x.h"
#include "test_database.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 10000;

// A catalogue keyed by a number text, in the units' shape (the key column is wider here).
struct TBenchCatalogue {
    std::unique_ptr<TTestDatabase> Database;
    TTabChangeRegistry Registry;
    std::unique_ptr<TDCatalogueCache<TArrayGasChem>> Cache;

    bool Open(benchmark::State& State)
    {
        Database = std::make_unique<TTestDatabase>(TTestDBKind::SQLite);
        if (!Database->Ready()) {
            State.SkipWithError((Database->SkipReason() + Database->Error()).toStdString().c_str());
            return false;
        }
        TQueryX q(Database->DBBase());
        q.SQL() = QStringList{QStringLiteral("CREATE TABLE TABCHANGE (tab_name VARCHAR(30) NOT NULL PRIMARY KEY, "
                                             "lzt_time DATETIME, pc_name VARCHAR(30), lzt_time_tzo INT)")};
        q.ExecSQL();
        q.SQL() = QStringList{QStringLiteral("CREATE TABLE GASCHEM (KurzBez VARCHAR(10) NOT NULL, Formel VARCHAR(12), "
                                             "Bezeichnung VARCHAR(40), VolumenLiter DOUBLE PRECISION, "
                                             "Gewicht DOUBLE PRECISION, CCODE VARCHAR(2) NOT NULL, "
                                             "PRIMARY KEY (CCODE, KurzBez))")};
        q.ExecSQL();
        q.StartTransaction();
        for (int i = 0; i < kRows; ++i) {
            q.SQL() = QStringList{QStringLiteral("INSERT INTO GASCHEM (KurzBez, Bezeichnung, Gewicht, CCODE) "
                                                 "VALUES ('G%1', 'Gas %1', %2, 'DE')")
                                      .arg(i)
                                      .arg(i % 17)};
            q.ExecSQL();
        }
        q.CommitTransaction();
        TCatalogueDesc<TGASCHEM> d;
        d.Table = QStringLiteral("GASCHEM");
        d.Columns = {{"KurzBez", "KurzBez"}, {"Formel", "Formel"},           {"Bezeichnung", "Bezeichnung"},
                     {"VolumenLiter", "VolumenLiter"}, {"Gewicht", "Gewicht"}, {"CCODE", "CCODE"}};
        d.CountryField = "CCODE";
        d.KeyFields = {"KurzBez"};
        d.OrderBy = QStringLiteral("KurzBez");
        d.Compare = CmpGasChemKurzBez;
        Registry.SetGlobalLoadKey(QStringLiteral("DE"));
        Cache = std::make_unique<TDCatalogueCache<TArrayGasChem>>(Database->DBBase(), Registry, d);
        Cache->SetTabChange();  // the table's change row exists, as in every running installation
        return true;
    }
};

void BM_CatalogueLookup(benchmark::State& State)
{
    TBenchCatalogue c;
    if (!c.Open(State))
        return;
    TGASCHEM probe;
    probe.Init();
    int i = 0;
    for (auto _ : State) {
        probe.KurzBez = QStringLiteral("G%1").arg(i++ % kRows);
        benchmark::DoNotOptimize(c.Cache->SelectCache(probe));
    }
}

void BM_CatalogueReload(benchmark::State& State)
{
    TBenchCatalogue c;
    if (!c.Open(State))
        return;
    for (auto _ : State) {
        c.Cache->Reload();
        benchmark::DoNotOptimize(c.Cache->CacheCount());
    }
}

}  // namespace

BENCHMARK(BM_CatalogueLookup);
BENCHMARK(BM_CatalogueReload)->Unit(benchmark::kMillisecond);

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
