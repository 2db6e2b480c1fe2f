#include "lenient_date.h"

#include "date_formats.h"
#include "exceptions.h"
#include "format_settings.h"

#include <gtest/gtest.h>


#include <cmath>
#include <string>

namespace {

// German settings (day-month-year, "." and ":") for every case, restored afterwards.
class LenientDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = FormatSettings();
        SetFormatSettings(TFormatSettings::German());
    }
    void TearDown() override { SetFormatSettings(saved); }

    // Readable in failure messages.
    static std::string Text(TDateTime Value)
    {
        return DateTimeToQDateTime(Value).toString(u"yyyy-MM-dd hh:mm:ss.zzz"_qs).toStdString();
    }

    TFormatSettings saved;
};

template <class F>
std::string ErrorOf(F Call)
{
    try {
        Call();
    } catch (const EConvertError& e) {
        return e.Message().toStdString();
    }
    return std::string();
}

}  // namespace

TEST_F(LenientDateTest, TimesAsUsersTypeThem)
{
    const struct {
        const char16_t* In;
        int H, N, S, Z;
    } cases[] = {
        {u"0830", 8, 30, 0, 0},    {u"083015", 8, 30, 15, 0}, {u"59", 23, 59, 59, 999}, {u"07", 7, 0, 0, 0},
        {u"23", 23, 0, 0, 0},      {u"2575", 23, 59, 0, 0},   {u"8:30", 8, 30, 0, 0},   {u"17:45:10", 17, 45, 10, 0},
        {u"00", 0, 0, 0, 0},       {u"0000", 0, 0, 0, 0},     {u"9", 9, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.In).toStdString());
        EXPECT_EQ(Text(ExStrToTime(QString::fromUtf16(c.In), true)), Text(EncodeTime(c.H, c.N, c.S, c.Z)));
    }
    EXPECT_EQ(ExStrToTime(u"45"_qs, false), 0);
    EXPECT_EQ(ErrorOf([] { ExStrToTime(u"45"_qs, true); }), "'45' is not a valid time");
    EXPECT_EQ(ErrorOf([] { ExStrToTime(u"abc"_qs, true); }), "'abc' is not a valid time");
    const TDateTime before = TimeOf(Now());
    const TDateTime now = ExStrToTime(u"."_qs, false);
    EXPECT_LT(now, 1);
    EXPECT_GE(now + 1e-9, before - 1.0 / 86400);
}

TEST_F(LenientDateTest, DatesAsUsersTypeThemOnADayMonthYearLocale)
{
    const TDateTime base = EncodeDate(2024, 6, 10);
    const TDateTime today = Date();
    int ty, tm, td;
    DecodeDate(today, ty, tm, td);
    const struct {
        const char16_t* In;
        TDateTime Expected;
    } cases[] = {
        {u"15", EncodeDate(2024, 6, 15)},
        {u"1503", EncodeDate(2024, 3, 15)},
        {u"+2", EncodeDate(2024, 6, 12)},
        {u"-1", EncodeDate(2024, 6, 9)},
        {u"+", EncodeDate(2024, 6, 11)},
        {u"12w", EncodeDate(2024, 3, 18)},
        {u"20240301", EncodeDate(2024, 3, 1)},
        {u"01032024", EncodeDate(2024, 3, 1)},
        {u"010324", EncodeDate(24, 3, 1)},
        {u"05.03.2024", EncodeDate(2024, 3, 5)},
        {u"5.3", EncodeDate(ty, 3, 5)},
        {u"5.3.", EncodeDate(ty, 3, 5)},  // the trailing separator German users type
        {u"2024-01-05", EncodeDate(2024, 1, 5)},  // not "the day before the base date"
        {u"1324", EncodeDate(1324, 1, 1)},  // no month 13 or 24: the year
        {u".", today},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.In).toStdString());
        EXPECT_EQ(Text(ExStrToDate(QString::fromUtf16(c.In), base)), Text(c.Expected));
    }
    EXPECT_EQ(ExStrToDate(u"15"_qs, 0), EncodeDate(ty, tm, 15));  // no base: today's month
    EXPECT_EQ(ErrorOf([&] { ExStrToDate(QString(), base); }), "'' is not a valid date");
    EXPECT_EQ(ErrorOf([&] { ExStrToDate(u"00w"_qs, base); }), "'00w' is not a valid date");
    EXPECT_EQ(ErrorOf([&] { ExStrToDate(u"0000"_qs, base); }), "'0000' is not a valid date");
    EXPECT_EQ(ErrorOf([&] { ExStrToDate(u"1234567"_qs, base); }), "'1234567' is not a valid date");
}

TEST_F(LenientDateTest, DateOrderDecidesWhichPartTwoDigitsReplace)
{
    const TDateTime base = EncodeDate(2024, 6, 10);
    TFormatSettings us = TFormatSettings::US();
    SetFormatSettings(us);
    EXPECT_EQ(ExStrToDate(u"11"_qs, base), EncodeDate(2024, 11, 10));  // month first
    EXPECT_EQ(ExStrToDate(u"20"_qs, base), EncodeDate(2024, 6, 20));   // no month 20: the day
    EXPECT_EQ(ExStrToDate(u"031524"_qs, base), EncodeDate(24, 3, 15));
    us.ShortDateFormat = u"yyyy-mm-dd"_qs;
    us.DateSeparator = u'-';
    SetFormatSettings(us);
    EXPECT_EQ(ExStrToDate(u"11"_qs, base), EncodeDate(11, 6, 10));  // the year, as typed
    EXPECT_EQ(ExStrToDate(u"240315"_qs, base), EncodeDate(24, 3, 15));
    EXPECT_EQ(ExStrToDate(u"2024-03-15"_qs, base), EncodeDate(2024, 3, 15));
}

TEST_F(LenientDateTest, WeeksAndClampedTimes)
{
    const TDateTime wednesday = EncodeDateTime(2024, 6, 12, 15, 30, 0, 0);
    EXPECT_EQ(StartOfTheWeek(1, wednesday), EncodeDate(2024, 6, 10));
    EXPECT_EQ(Text(EndOfTheWeek(1, wednesday)), Text(EncodeDateTime(2024, 6, 16, 23, 59, 59, 999)));
    EXPECT_EQ(StartOfTheWeek(7, wednesday), EncodeDate(2024, 6, 9));
    EXPECT_EQ(StartOfTheWeek(3, wednesday), EncodeDate(2024, 6, 12));
    EXPECT_EQ(Text(EncodeTimeX(25, 61, 75)), Text(EncodeTime(23, 59, 59, 0)));
}
