#include "conversions.h"
#include "format_settings.h"

#include <benchmark/benchmark.h>

// The conversions a booking calls for every record: reading numbers from scanned or typed
// texts, writing fixed-width fields and cleaning texts before they reach the database.

static void BM_atoi(benchmark::State& state)
{
    const QString text = QStringLiteral(" 1 234567 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(atoi(text));
}
BENCHMARK(BM_atoi);

static void BM_atoi_Date(benchmark::State& state)
{
    const QString text = QStringLiteral("2024-03-05");
    for (auto _ : state)
        benchmark::DoNotOptimize(atoi(text));
}
BENCHMARK(BM_atoi_Date);

static void BM_ator(benchmark::State& state)
{
    const QString text = QStringLiteral("200.5 bar");
    for (auto _ : state)
        benchmark::DoNotOptimize(ator(text));
}
BENCHMARK(BM_ator);

static void BM_atork(benchmark::State& state)
{
    const QString text = QStringLiteral("-12,375");
    for (auto _ : state)
        benchmark::DoNotOptimize(atork(text));
}
BENCHMARK(BM_atork);

static void BM_itoa(benchmark::State& state)
{
    std::int32_t v = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(itoa(++v & 0xFFFFF, 8));
}
BENCHMARK(BM_itoa);

// Typical measured values of a filling record: weights, pressures, volumes.
static const double kValues[] = {50.1, 12.75, 200, 0.35, 1234.5, 79.96, 3.0, 10.125};
static constexpr std::size_t kValueCount = sizeof kValues / sizeof kValues[0];

// Decimals given (the common case) and -1 (fewest exact decimals, one trial text per decimal).
static void BM_rtoa(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rtoa(kValues[i++ % kValueCount], 10, decimals));
}
BENCHMARK(BM_rtoa)->Arg(2)->Arg(-1);

static void BM_rtoa_NoExactText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rtoa(1.0 / 3, 0, -1));
}
BENCHMARK(BM_rtoa_NoExactText);

static void BM_rtoal(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    const TFormatSettings settings = TFormatSettings::German();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rtoal(kValues[i++ % kValueCount], 8, decimals, settings));
}
BENCHMARK(BM_rtoal)->Arg(3)->Arg(-1);

static void BM_dslen(benchmark::State& state)
{
    const QString shortText = QStringLiteral("ABC123");
    const QString longText = QStringLiteral("Stickstoff 5.0 technisch, 200 bar, 50 l");
    for (auto _ : state) {
        benchmark::DoNotOptimize(dslen(shortText, 20));
        benchmark::DoNotOptimize(dslen(longText, 20));
    }
}
BENCHMARK(BM_dslen);

static void BM_KillInvalidCharDB(benchmark::State& state)
{
    const QString clean = QStringLiteral("Flasche geprueft, Ventil neu");
    const QString dirty = QStringLiteral("Flasche geprueft\r\nVentil\tneu   ");
    for (auto _ : state) {
        benchmark::DoNotOptimize(KillInvalidCharDB(clean));
        benchmark::DoNotOptimize(KillInvalidCharDB(dirty));
    }
}
BENCHMARK(BM_KillInvalidCharDB);
