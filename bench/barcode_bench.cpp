// The classification of scanned barcodes against 100 identifier ranges: the work of every
// scan on every terminal. Items per second are classifications per second.

#include "caches/cache_bid_range.h"

#include "db_base.h"
#include "query_x.h"
#include "schema/create_database.h"
#include "storage/bid_klassifikation.h"
#include "test_database.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRanges = 100;

// Ranges as installations keep them: a two- or three-digit start with a class of digits,
// most for 14-character identifiers, some for any length with a country code.
TBidRangeCCODE BenchRange(int i)
{
    TBidRangeCCODE r;
    r.Init();
    if (i % 4 == 3) {
        r.bcc_Range = QStringLiteral("D%1\\.[0-9]").arg(i, 2, 10, QLatin1Char('0'));
        r.bcc_Length = -1;
    } else {
        r.bcc_Range = QStringLiteral("%1[0-9]{2}").arg(100 + i);
        r.bcc_Length = 14;
    }
    r.bcc_CCODE = QStringLiteral("DE");
    r.bcc_AktivInDB = true;
    return r;
}

TArrayBidRangeCCode BenchRanges()
{
    TArrayBidRangeCCode ranges;
    for (int i = 0; i < kRanges; ++i)
        ranges.Items.push_back(BenchRange(i));
    ranges.SortByRange();
    return ranges;
}

void InstallPublishedList()
{
    UpdateGlobalBidRangeCCList(BenchRanges());
    SetCheckBehaelterPalettenBID([](const QString& Bid) { return GlobalGetRangeFromBID(Bid).bcc_AktivInDB; });
    SetIsPalettenBarcodeFkt([](const QString& Bid) { return Bid.startsWith(u"PAL"); });
    SetForceBIDCCode(false);
}

void Classify(benchmark::State& State, TBCFunctionSet Expected, const QString& Scan, TBCFunktion Wanted)
{
    TBIDKlassifikation k;
    k.SetAllowAlfaInArticleProc([] { return false; });
    for (auto _ : State) {
        k.SetExpectedBCFunctions(Expected);
        k.SetReadedBid(Scan);
        benchmark::DoNotOptimize(k.BCFunktion());
    }
    if (k.BCFunktion() != Wanted)
        State.SkipWithError("unexpected classification");
    State.SetItemsProcessed(State.iterations());
}

// The identifier lies in the range that sorts last: every range of its length is tried.
void BM_ClassifyCylinderLastRange(benchmark::State& State)
{
    InstallPublishedList();
    Classify(State, {bct_Behaelter, bct_Palette}, QStringLiteral("19812345678901-4"), bct_Behaelter);
}

// An identifier in no range: every range of its length is tried and none matches.
void BM_ClassifyCylinderNoRange(benchmark::State& State)
{
    InstallPublishedList();
    Classify(State, {bct_Behaelter}, QStringLiteral("99912345678901-4"), bct_Unknown);
}

// A gas code at a filling place that expects a cylinder or a gas code.
void BM_ClassifyGasCode(benchmark::State& State)
{
    InstallPublishedList();
    Classify(State, {bct_Gasart, bct_Behaelter}, QStringLiteral("5500123"), bct_Gasart);
}

// A scan without expectations: no range is searched.
void BM_ClassifyWithoutExpectation(benchmark::State& State)
{
    InstallPublishedList();
    Classify(State, {}, QStringLiteral("12345678901234"), bct_Behaelter);
}

// The whole road of a running program: the check installed by a range cache on SQLite,
// which looks at the table's change signal (once a minute) before each search.
void BM_ClassifyThroughCache(benchmark::State& State)
{
    RegisterSQLiteDatabaseFunctions();
    TTestDatabase database(TTestDBKind::SQLite);
    if (!database.Ready()) {
        State.SkipWithError((database.SkipReason() + database.Error()).toStdString().c_str());
        return;
    }
    TCreateDatabaseOptions options;
    options.CountryCode = QStringLiteral("DE");
    CreateDatabase(database.DBBase(), options);
    TTabChangeRegistry registry;
    registry.SetGlobalLoadKey(QStringLiteral("DE"));
    TDCacheBidRangeCCODE cache(database.DBBase(), registry);
    for (const TBidRangeCCODE& r : BenchRanges().Items)
        cache.Insert(r);
    cache.InstallClassifierCheck();
    SetIsPalettenBarcodeFkt([](const QString& Bid) { return Bid.startsWith(u"PAL"); });
    SetForceBIDCCode(false);
    Classify(State, {bct_Behaelter, bct_Palette}, QStringLiteral("19812345678901-4"), bct_Behaelter);
    SetCheckBehaelterPalettenBID(nullptr);
}

}  // namespace

BENCHMARK(BM_ClassifyCylinderLastRange);
BENCHMARK(BM_ClassifyCylinderNoRange);
BENCHMARK(BM_ClassifyGasCode);
BENCHMARK(BM_ClassifyWithoutExpectation);
BENCHMARK(BM_ClassifyThroughCache);
