#include "date_time_ex.h"

#include "date_formats.h"
#include "date_settings_fixture.h"
#include "exceptions.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <limits>

namespace {

TDateTime At(int Hour, int Min)
{
    return EncodeDateTime(2024, 3, 5, Hour, Min, 0, 0);
}

std::int64_t MSecs(TDateTime Value)
{
    return DateTimeToMSecs(Value);
}

}  // namespace

class DateTimeExTest : public PinnedDateSettings {};

TEST_F(DateTimeExTest, EmptyAndServerDate)
{
    EXPECT_FALSE(TDateTimeEx::Empty().Assigned());
    EXPECT_EQ(TDateTimeEx::Empty().GetUTC(60), 0);
    EXPECT_FALSE(MakeEx(std::numeric_limits<double>::quiet_NaN(), 0).Assigned());

    TDateTimeEx v = MakeEx(At(10, 0), 60);
    v.SetIgnoreTZO(true);
    v.Init(true);
    EXPECT_TRUE(v.Assigned());
    EXPECT_EQ(v.GetLocal(), 0);
    EXPECT_FALSE(v.TZODefined());
    EXPECT_FALSE(v.GetIgnoreTZO());
    const std::int64_t now = MSecs(QDateTimeToDateTime(QDateTime::currentDateTimeUtc()));
    EXPECT_LE(std::llabs(MSecs(v.GetUTC(60)) - now), 5000);

    TDateTimeEx w;
    w.SetIgnoreTZO(true);
    w.SetTZO(30);
    EXPECT_TRUE(w.TZODefined());
    EXPECT_FALSE(w.GetIgnoreTZO());
}

TEST_F(DateTimeExTest, UTCUsesTheOffsetOrTheDefaultBias)
{
    EXPECT_EQ(MSecs(MakeEx(At(10, 0), 0, false).GetUTC(60)), MSecs(At(9, 0)));
    EXPECT_EQ(MSecs(MakeEx(At(10, 0), 120).GetUTC(60)), MSecs(At(8, 0)));
    EXPECT_EQ(MSecs(MakeEx(At(10, 0), 0, false).GetUTC()), MSecs(At(10, 0)));
    EXPECT_EQ(MSecs(MakeEx(At(0, 30), -300).GetUTC()), MSecs(At(5, 30)));
    // Before 1899-12-30 the day counts back while the time of day runs forward.
    EXPECT_EQ(MSecs(MakeEx(-1.25, 60).GetUTC()), MSecs(-1.2083333333333333));
}

TEST_F(DateTimeExTest, ComparisonsFollowLocalValueAndOffset)
{
    const TDateTimeEx a = MakeEx(At(10, 0), 60);
    const TDateTimeEx sameMomentUTC = MakeEx(At(9, 0), 0);
    const TDateTimeEx undefined930 = MakeEx(At(9, 30), 0, false);
    // Equality does not look at the defined flags: an undefined offset is 0.
    const TDateTimeEx a0 = MakeEx(At(10, 0), 0);
    const TDateTimeEx sameMSecUndefined = MakeEx(At(10, 0) + 0.3 / MSecsPerDay, 0, false);
    struct Case {
        const char* Name;
        const TDateTimeEx& A;
        const TDateTimeEx& B;
        bool Eq, Gt, Lt, Ge, Le;
    } cases[] = {
        {"same moment, other local", a, sameMomentUTC, false, false, false, false, false},
        {"one offset undefined", a, undefined930, false, true, false, true, false},
        {"one offset undefined, reversed", undefined930, a, false, false, true, false, true},
        {"same millisecond", a0, sameMSecUndefined, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.A == c.B, c.Eq) << c.Name;
        EXPECT_EQ(c.A != c.B, !c.Eq) << c.Name;
        EXPECT_EQ(c.A > c.B, c.Gt) << c.Name;
        EXPECT_EQ(c.A < c.B, c.Lt) << c.Name;
        EXPECT_EQ(c.A >= c.B, c.Ge) << c.Name;
        EXPECT_EQ(c.A <= c.B, c.Le) << c.Name;
    }
    // Both with offsets: the UTC moment decides, whatever the local values say.
    EXPECT_TRUE(MakeEx(At(10, 0), 120) < MakeEx(At(9, 30), 60));
    // Before 1899-12-30 a later time of day is still later.
    EXPECT_TRUE(MakeEx(-1.25, 0, false) > MakeEx(-1.0, 0, false));
}

TEST_F(DateTimeExTest, ArithmeticMovesOnlyTheLocalValue)
{
    TDateTimeEx v = MakeEx(EncodeDateTime(2024, 3, 30, 12, 0, 0, 0), 60);
    v.SetIgnoreTZO(true);
    struct Case {
        TDateTimeEx Result;
        TDateTime Expected;
    } cases[] = {
        {v.IncHour(24), EncodeDateTime(2024, 3, 31, 12, 0, 0, 0)},
        {v.IncDay(-30), EncodeDateTime(2024, 2, 29, 12, 0, 0, 0)},
        {v.IncMinute(-721), EncodeDateTime(2024, 3, 29, 23, 59, 0, 0)},
        {v.IncSecond(3600 * 12), EncodeDateTime(2024, 3, 31, 0, 0, 0, 0)},
        {v.IncMilliSecond(1), EncodeDateTime(2024, 3, 30, 12, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MSecs(c.Result.GetLocal()), MSecs(c.Expected));
        EXPECT_EQ(c.Result.GetTZO(), 60);
        EXPECT_TRUE(c.Result.TZODefined());
        EXPECT_TRUE(c.Result.GetIgnoreTZO());
    }
    EXPECT_EQ(MSecs(MakeEx(-1.25, 0).IncHour(1).GetLocal()), MSecs(EncodeDateTime(1899, 12, 29, 7, 0, 0, 0)));
    EXPECT_EQ(MSecs(MakeEx(-1.25, 0).IncDay(1).GetLocal()), MSecs(EncodeDateTime(1899, 12, 30, 6, 0, 0, 0)));
    // Absurd steps end outside the date range instead of overflowing.
    for (const std::int64_t step : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(XDateTimeToStr(v.IncHour(step).GetLocal()), QString());
}

TEST_F(DateTimeExTest, TimeSpanInWholeUnitsOfTheUTCDistance)
{
    const TDateTimeEx a = MakeEx(At(0, 0), 0);
    const TDateTimeEx b = MakeEx(At(11, 59), 0);
    const std::pair<TDateTimeExTimeSpanResult, std::int64_t> expected[] = {
        {raYear, 0}, {raMonth, 0}, {raDay, 0}, {raHour, 11}, {raMinute, 719}, {raSecond, 43140}, {raMilliSecond, 43140000},
    };
    for (const auto& [unit, span] : expected) {
        EXPECT_EQ(a.TimeSpan(b, unit), span) << unit;
        EXPECT_EQ(b.TimeSpan(a, unit), span) << unit;
    }
    EXPECT_EQ(MakeEx(At(10, 0), 60).TimeSpan(MakeEx(At(9, 0), 0), raMilliSecond), 0);
    const TDateTimeEx later = MakeEx(EncodeDate(2025, 3, 5) + 0.25, 0);
    EXPECT_EQ(a.TimeSpan(later, raYear), 1);
    EXPECT_EQ(a.TimeSpan(MakeEx(EncodeDate(2025, 3, 5), 0), raYear), 0);  // 365 days < 365.25
    EXPECT_EQ(a.TimeSpan(MakeEx(EncodeDate(2024, 4, 4) + 0.5, 0), raMonth), 1);
}

TEST_F(DateTimeExTest, OffsetTexts)
{
    const struct {
        std::int16_t TZO;
        const char* With;
        const char* Without;
    } cases[] = {
        {60, "+01:00", "+0100"}, {-90, "-01:30", "-0130"}, {0, "+00:00", "+0000"},
        {-330, "-05:30", "-0530"}, {6000, "+100:00", "+10000"}, {-32768, "-546:08", "-54608"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeEx(At(1, 0), c.TZO).TZOToString(true), QString::fromUtf8(c.With));
        EXPECT_EQ(MakeEx(At(1, 0), c.TZO).TZOToString(false), QString::fromUtf8(c.Without));
    }
}

TEST_F(DateTimeExTest, StringToTZOAlwaysDefinesTheOffset)
{
    const struct {
        const char* Text;
        bool WithSeparator;
        std::int16_t Expected;
    } cases[] = {
        {"+0130", false, 90}, {"+01:30", true, 90}, {"-01:30", true, -90}, {"+01:30", false, 0},
        {"+0130", true, 90},  {"x0200", false, 120}, {"abc", true, 0},     {"", true, 0},
        {"+ab:cd", true, 0},  {"-99:99", true, -6039},
    };
    for (const auto& c : cases) {
        TDateTimeEx v = MakeEx(At(1, 0), 0, false);
        v.SetIgnoreTZO(true);
        v.StringToTZO(QString::fromUtf8(c.Text), c.WithSeparator);
        EXPECT_EQ(v.GetTZO(), c.Expected) << c.Text;
        EXPECT_TRUE(v.TZODefined()) << c.Text;
        EXPECT_FALSE(v.GetIgnoreTZO()) << c.Text;
    }
}

TEST_F(DateTimeExTest, DisplayTexts)
{
    const TDateTimeEx v = MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 45), 60);
    const TDateTimeEx midnight = MakeEx(EncodeDate(2024, 3, 5), 60);
    const TDateTimeEx undefined = MakeEx(v.GetLocal(), 0, false);
    EXPECT_EQ(v.LocalToString(), QStringLiteral("05.03.2024 10:20:30"));
    EXPECT_EQ(v.LocalToString(TFormatSettings::US()), QStringLiteral("3/5/2024 10:20:30 AM"));
    EXPECT_EQ(v.LocalWithTZOToString(), QStringLiteral("05.03.2024 10:20:30 +01:00"));
    EXPECT_EQ(midnight.LocalWithTZOToString(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(undefined.LocalWithTZOToString(), QStringLiteral("05.03.2024 10:20:30"));
    EXPECT_EQ(v.UTCToString(), QStringLiteral("05.03.2024 09:20:30"));
    EXPECT_EQ(v.UTCWithTZOToString(), QStringLiteral("05.03.2024 09:20:30 (UTC)"));
    EXPECT_EQ(v.ToNormDateTimeString(), QStringLiteral("20240305102030045+01:00"));
    EXPECT_EQ(midnight.ToNormDateTimeString(), QStringLiteral("20240305000000000"));
    EXPECT_EQ(undefined.ToNormDateTimeString(), QStringLiteral("20240305102030045"));
    EXPECT_EQ(MakeEx(std::numeric_limits<double>::quiet_NaN(), 0).ToNormDateTimeString(),
              QStringLiteral("00000000000000000"));
    EXPECT_EQ(v.ToStringTab(), QStringLiteral("05.03.2024 10:20:30\t60"));
    EXPECT_EQ(TDateTimeEx::Empty().ToStringTab(), QStringLiteral("\t0"));
    EXPECT_EQ(v.DateOf().GetLocal(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(v.DateOf().GetTZO(), 60);
}

TEST_F(DateTimeExTest, ParseStringReadsWhatToStringTabWrote)
{
    const TDateTimeEx v = MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), -330);
    const QString line = QStringLiteral("head\t") + v.ToStringTab() + QStringLiteral("\ttail");
    int px = 5;
    TDateTimeEx r;
    r.Init(true);
    r.ParseString(line, px);
    EXPECT_TRUE(r == v);
    EXPECT_TRUE(r.TZODefined());
    EXPECT_FALSE(r.GetForceServerDate());
    EXPECT_EQ(line.mid(px), QStringLiteral("tail"));

    px = 0;
    r.ParseString(QStringLiteral("\t"), px);
    EXPECT_FALSE(r.Assigned());
    EXPECT_TRUE(r.TZODefined());

    for (const char* bad : {"31.02.2024\t60", "05.03.2024\t99999"}) {
        px = 0;
        r = v;
        EXPECT_THROW(r.ParseString(QString::fromUtf8(bad), px), EConvertError) << bad;
        EXPECT_TRUE(r == v) << bad;
    }
}

TEST_F(DateTimeExTest, FromStringSplitsAtTheLastBlank)
{
    const struct {
        const char* Text;
        TDateTime Local;
        bool Defined;
        std::int16_t TZO;
    } cases[] = {
        {"05.03.2024 10:20:30 60", EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), true, 60},
        {"05.03.2024 -300", EncodeDate(2024, 3, 5), true, -300},
        {"05.03.2024 10:20:30", EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), false, 0},
        {"05.03.2024", EncodeDate(2024, 3, 5), false, 0},
        {"", 0, false, 0},
    };
    for (const auto& c : cases) {
        TDateTimeEx r = MakeEx(At(1, 0), 15);
        r.FromString(QString::fromUtf8(c.Text));
        EXPECT_EQ(MSecs(r.GetLocal()), MSecs(c.Local)) << c.Text;
        EXPECT_EQ(r.TZODefined(), c.Defined) << c.Text;
        EXPECT_EQ(r.GetTZO(), c.TZO) << c.Text;
    }
    TDateTimeEx r;
    EXPECT_THROW(r.FromString(QStringLiteral("garbage 60")), EConvertError);
    EXPECT_THROW(r.FromString(QStringLiteral("05.03.2024 10:20:30 40000")), EConvertError);
}

TEST_F(DateTimeExTest, XMLTimeTexts)
{
    EXPECT_EQ(MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 123), 60).ToXMLTimeString(),
              QStringLiteral("2024-03-05T10:20:30.123+01:00"));
    EXPECT_EQ(MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 123), 0).ToXMLTimeString(),
              QStringLiteral("2024-03-05T10:20:30.123Z"));
    EXPECT_EQ(MakeEx(EncodeDateTime(2024, 1, 2, 3, 4, 5, 6), -330).ToXMLTimeString(),
              QStringLiteral("2024-01-02T03:04:05.006-05:30"));
    EXPECT_EQ(MakeEx(EncodeDate(2024, 1, 2), 0, false).ToXMLTimeString(), QStringLiteral("2024-01-02T00:00:00.000Z"));
    EXPECT_EQ(TDateTimeEx::Empty().ToXMLTimeString(), QString());
    EXPECT_EQ(MakeEx(1e7, 60).ToXMLTimeString(), QString());
}

TEST_F(DateTimeExTest, FromXMLTimeStringReadsXMLDateTimes)
{
    const TDateTime full = EncodeDateTime(2024, 3, 5, 10, 20, 30, 123);
    const TDateTime seconds = EncodeDateTime(2024, 3, 5, 10, 20, 30, 0);
    const struct {
        const char* Text;
        TDateTime Local;
        bool Defined;
        std::int16_t TZO;
    } cases[] = {
        {"2024-03-05T10:20:30.123+01:00", full, true, 60},
        {"2024-03-05T10:20:30.123Z", full, true, 0},
        {"2024-03-05T10:20:30.123-05:30", full, true, -330},
        {"2024-03-05T10:20:30+01:00", seconds, true, 60},
        {"2024-03-05T10:20:30.1234567+0100", full, true, 60},
        {"2024-03-05T10:20:30.5Z", seconds + 500 / MSecsPerDay, true, 0},
        {"2024-03-05T10:20:30", seconds, false, 0},
        {"2024-03-05 10:20:30.123+01:00", full, true, 60},
        {"2024-03-05", EncodeDate(2024, 3, 5), false, 0},
        {"", 0, false, 0},
        {"garbage", 0, false, 0},
        {"2024-02-30T10:20:30Z", EncodeTime(10, 20, 30, 0), false, 0},
    };
    for (const auto& c : cases) {
        TDateTimeEx r = MakeEx(At(1, 0), 15);
        r.FromXMLTimeString(QString::fromUtf8(c.Text));
        EXPECT_EQ(MSecs(r.GetLocal()), MSecs(c.Local)) << c.Text;
        EXPECT_EQ(r.TZODefined(), c.Defined) << c.Text;
        EXPECT_EQ(r.GetTZO(), c.TZO) << c.Text;
    }
    for (const TDateTimeEx& v : {MakeEx(EncodeDateTime(2024, 1, 2, 3, 4, 5, 6), -330),
                                 MakeEx(EncodeDateTime(1, 1, 2, 23, 59, 59, 999), 840),
                                 MakeEx(EncodeDateTime(9999, 12, 31, 0, 0, 0, 1), 0)}) {
        TDateTimeEx r;
        r.FromXMLTimeString(v.ToXMLTimeString());
        EXPECT_TRUE(r == v) << v.ToXMLTimeString().toStdString();
    }
}

TEST_F(DateTimeExTest, WriteFTXWritesFivePrintVariables)
{
    QString out;
    QTextStream f(&out);
    MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), 60).WriteFTX(f, QStringLiteral("A"), QStringLiteral("B"),
                                                                   QStringLiteral("C"));
    f.flush();
    EXPECT_EQ(out, QStringLiteral("BCA=05.03.2024 10:20:30\n"
                                  "BC_TZOA=+01:00\n"
                                  "BC_UTCA=05.03.2024 09:20:30\n"
                                  "BC_UTCTZOA=05.03.2024 09:20:30 (UTC)\n"
                                  "BC_WTZOA=05.03.2024 10:20:30 +01:00\n"));
}
