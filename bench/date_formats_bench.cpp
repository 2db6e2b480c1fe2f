// Date-time texts that the booking path writes and reads for every record.
#include "date_formats.h"
#include "date_time_ex.h"
#include "format_settings.h"

#include <benchmark/benchmark.h>

namespace {

TDateTimeEx SampleValue()
{
    TDateTimeEx v;
    v.SetLocal(EncodeDateTime(2024, 3, 5, 10, 20, 30, 123));
    v.SetTZO(60);
    return v;
}

void PinSettings(std::uint8_t Mode)
{
    SetFormatSettings(TFormatSettings::German());
    DateTimeExViewSetting = Mode;
    LocalTZO = 120;
}

}  // namespace

static void BM_XDateTimeToStr_DateTimeEx(benchmark::State& state)
{
    PinSettings(static_cast<std::uint8_t>(state.range(0)));
    const TDateTimeEx v = SampleValue();
    for (auto _ : state)
        benchmark::DoNotOptimize(XDateTimeToStr(v));
    DateTimeExViewSetting = 0;
}
BENCHMARK(BM_XDateTimeToStr_DateTimeEx)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

static void BM_FormatDateTimeEx_XMLPattern(benchmark::State& state)
{
    PinSettings(0);
    const TDateTimeEx v = SampleValue();
    const QString pattern = QStringLiteral("YYYY-MM-DDTHH:NN:SS.ZZZTTTTTT");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatDateTimeEx(pattern, v));
}
BENCHMARK(BM_FormatDateTimeEx_XMLPattern);

static void BM_UnFormatDateEx(benchmark::State& state)
{
    PinSettings(0);
    const QString pattern = QStringLiteral("YYYY.MM.DD HH:NN:SS.ZZZ TTTTTT");
    const QString text = QStringLiteral("2024.03.05 10:20:30.123 +01:00");
    TDateTimeEx r;
    for (auto _ : state) {
        UnFormatDateEx(pattern, text, false, r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_UnFormatDateEx);

static void BM_ToXMLTimeString(benchmark::State& state)
{
    const TDateTimeEx v = SampleValue();
    for (auto _ : state)
        benchmark::DoNotOptimize(v.ToXMLTimeString());
}
BENCHMARK(BM_ToXMLTimeString);

static void BM_XStrToDateTime(benchmark::State& state)
{
    PinSettings(0);
    const QString text = QStringLiteral("05.03.2024 10:20:30");
    for (auto _ : state)
        benchmark::DoNotOptimize(XStrToDateTime(text));
}
BENCHMARK(BM_XStrToDateTime);
