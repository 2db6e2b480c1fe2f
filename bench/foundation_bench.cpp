#include "conversions.h"

#include <benchmark/benchmark.h>

static void BM_atoi(benchmark::State& state)
{
    const QString text = QStringLiteral(" 1 234567 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(atoi(text));
}
BENCHMARK(BM_atoi);
