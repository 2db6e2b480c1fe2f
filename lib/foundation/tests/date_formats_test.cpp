#include "date_formats.h"

#include "date_settings_fixture.h"
#include "exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const TDateTime Sample = EncodeDateTime(2024, 3, 5, 10, 20, 30, 123);

std::int16_t PlantAt120(std::int32_t, const TDateTimeEx&)
{
    return 120;
}

}  // namespace

class DateFormatsTest : public PinnedDateSettings {};

TEST_F(DateFormatsTest, FormatDateTimeFollowsThePatternLetters)
{
    const TFormatSettings de = TFormatSettings::German();
    const TFormatSettings us = TFormatSettings::US();
    const TDateTime afternoon = EncodeDateTime(2024, 3, 5, 13, 5, 7, 9);
    const TDateTime midnight = EncodeDateTime(2024, 3, 5, 0, 5, 0, 0);
    struct Case {
        const char* Format;
        TDateTime Value;
        const TFormatSettings& Settings;
        const char* Expected;
    } cases[] = {
        {"dd/mm/yyyy", Sample, de, "05.03.2024"},
        {"M/d/yyyy", Sample, us, "3/5/2024"},
        {"d.m.yy", Sample, de, "5.3.24"},
        {"hh:nn:ss", Sample, de, "10:20:30"},
        {"hh:mm", Sample, de, "10:20"},  // m right after h is the minute
        {"h:nn:ss AMPM", afternoon, us, "1:05:07 PM"},
        {"h:nn AMPM", midnight, us, "12:05 AM"},
        {"hh am/pm", afternoon, us, "01 pm"},
        {"h A/P", afternoon, us, "1 P"},
        {"s.z|ss.zzz", afternoon, de, "7.9|07.009"},
        {"yyyy'-'mm'-'dd'T'hh':'nn", Sample, us, "2024-03-05T10:20"},
        {"\"at\" hh", Sample, de, "at 10"},
        {"ddd dddd mmm mmmm", Sample, de, "Tue Tuesday Mar March"},
        {"c", Sample, de, "05.03.2024 10:20:30"},
        {"c", EncodeDate(2024, 3, 5), de, "05.03.2024"},
        {"ddddd tt", afternoon, us, "3/5/2024 1:05:07 PM"},
        {"YYYY-MM-DD HH:NN", Sample, de, "2024-03-05 10:20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.Format), c.Value, c.Settings), QString::fromUtf8(c.Expected))
            << c.Format;
}

TEST_F(DateFormatsTest, FormatDateTimeOfValuesWithoutDateIsEmpty)
{
    for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           EncodeDate(9999, 12, 31) + 1.0, -700000.0, 1e300})
        EXPECT_TRUE(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), v).isEmpty()) << v;
    // A format that refers to itself ends instead of recursing forever.
    TFormatSettings s = TFormatSettings::German();
    s.ShortDateFormat = QStringLiteral("c");
    s.LongTimeFormat = QStringLiteral("tt");
    EXPECT_FALSE(FormatDateTime(QStringLiteral("c"), Sample, s).isEmpty());
}

TEST_F(DateFormatsTest, DateOrderOfAFormat)
{
    EXPECT_EQ(GetDateOrder(QStringLiteral("dd/mm/yyyy")), doDMY);
    EXPECT_EQ(GetDateOrder(QStringLiteral("M/d/yyyy")), doMDY);
    EXPECT_EQ(GetDateOrder(QStringLiteral("yyyy-MM-dd")), doYMD);
    EXPECT_EQ(GetDateOrder(QStringLiteral("ee/mm/dd")), doYMD);
    EXPECT_EQ(GetDateOrder(QString()), doMDY);
}

TEST_F(DateFormatsTest, StrToDateTimeReadsTheOrderOfTheShortDateFormat)
{
    const TFormatSettings de = TFormatSettings::German();
    const TFormatSettings us = TFormatSettings::US();
    TFormatSettings iso = TFormatSettings::German();
    iso.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    iso.DateSeparator = u'-';
    const int thisYear = QDate::currentDate().year();
    struct Case {
        const char* Text;
        const TFormatSettings& Settings;
        TDateTime Expected;
    } cases[] = {
        {"05.03.2024", de, EncodeDate(2024, 3, 5)},
        {" 5.3.2024 10:20 ", de, EncodeDateTime(2024, 3, 5, 10, 20, 0, 0)},
        {"05.03.2024 10:20:30", de, EncodeDateTime(2024, 3, 5, 10, 20, 30, 0)},
        {"05.03.2024 10:20:30,123", de, EncodeDateTime(2024, 3, 5, 10, 20, 30, 123)},
        {"05.03.24", de, EncodeDate(2024, 3, 5)},
        {"5.3", de, EncodeDate(thisYear, 3, 5)},
        {"10:20", de, EncodeTime(10, 20, 0, 0)},
        {"3/5/2024", us, EncodeDate(2024, 3, 5)},
        {"3/5/2024 1:05:07 PM", us, EncodeDateTime(2024, 3, 5, 13, 5, 7, 0)},
        {"3/5/2024 12:00 AM", us, EncodeDate(2024, 3, 5)},
        {"3/5/2024 PM 12:30", us, EncodeDateTime(2024, 3, 5, 12, 30, 0, 0)},
        {"2024-03-05 10:00", iso, EncodeDateTime(2024, 3, 5, 10, 0, 0, 0)},
        {"29.12.1899 06:00", de, -1.25},
    };
    for (const Case& c : cases) {
        const TDateTime v = StrToDateTime(QString::fromUtf8(c.Text), c.Settings);
        EXPECT_EQ(DateTimeToMSecs(v), DateTimeToMSecs(c.Expected)) << c.Text;
    }
    // A two-digit year lies within 50 years of this year.
    const int twoDigit = (thisYear + 30) % 100;
    int y = 0, m = 0, d = 0;
    DecodeDate(StrToDateTime(QStringLiteral("01.01.%1").arg(twoDigit, 2, 10, QChar(u'0')), de), y, m, d);
    EXPECT_EQ(y, thisYear + 30);
    DecodeDate(StrToDateTime(QStringLiteral("01.01.%1").arg((thisYear - 60) % 100, 2, 10, QChar(u'0')), de), y, m, d);
    EXPECT_EQ(y, thisYear + 40);
}

TEST_F(DateFormatsTest, StrToDateTimeRefusesEverythingElse)
{
    const TFormatSettings de = TFormatSettings::German();
    for (const char* text : {"", " ", "abc", "31.02.2024", "05.03.2024 25:00", "05.03.2024 10:60",
                             "05.03.2024 10:20 xyz", "05-03-2024", "05.03.2024T10:20", "12345.03.2024",
                             "05.03.2024 10:20:30,1234", "05.03.x", "0.0.0", "10:"}) {
        const QString t = QString::fromUtf8(text);
        try {
            StrToDateTime(t, de);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid date and time").arg(t));
        }
    }
    const TFormatSettings us = TFormatSettings::US();
    TDateTime v = 7;
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("3/5/2024 13:00 PM"), v, us));
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("3/5/2024 0:30 AM"), v, us));
    EXPECT_EQ(v, 7);
    EXPECT_THROW(StrToDate(QStringLiteral("05.03.2024 10:00"), TFormatSettings::German()), EConvertError);
    // Day and month with the trailing separator that German users type: this year.
    EXPECT_EQ(StrToDate(QStringLiteral("05.03."), de), EncodeDate(QDate::currentDate().year(), 3, 5));
    EXPECT_THROW(StrToTime(QStringLiteral("05.03.2024"), TFormatSettings::German()), EConvertError);
}

TEST_F(DateFormatsTest, DisplayTextsReadBackToTheSameValue)
{
    for (const TFormatSettings& s : {TFormatSettings::German(), TFormatSettings::US()}) {
        SetFormatSettings(s);
        for (const TDateTime v : {EncodeDate(2024, 3, 5), EncodeDateTime(2024, 12, 31, 23, 59, 59, 0),
                                  EncodeDateTime(2024, 1, 1, 0, 0, 1, 0), EncodeDateTime(2024, 7, 1, 12, 0, 0, 0),
                                  EncodeDateTime(1, 1, 2, 11, 0, 0, 0), EncodeDate(9999, 12, 31)}) {
            const QString text = XDateTimeToStr(v);
            EXPECT_EQ(DateTimeToMSecs(XStrToDateTime(text)), DateTimeToMSecs(v)) << text.toStdString();
        }
    }
}

TEST_F(DateFormatsTest, DisplayTextsOfPlainValues)
{
    EXPECT_EQ(XDateTimeToStr(0), QString());
    EXPECT_EQ(XDateTimeToStr(EncodeDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    EXPECT_EQ(XDateTimeToStr(Sample), QStringLiteral("05.03.2024 10:20:30"));
    EXPECT_EQ(XDateTimeToStr(Sample, TFormatSettings::US()), QStringLiteral("3/5/2024 10:20:30 AM"));
    EXPECT_EQ(XDateToStr(Sample), QStringLiteral("05.03.2024"));
    EXPECT_EQ(XTimeToStr(Sample), QStringLiteral("10:20:30"));
    EXPECT_EQ(XDateToStr(0), QString());
    EXPECT_EQ(XTimeToStr(0), QString());
    EXPECT_EQ(XDateTimeToStr(std::numeric_limits<double>::quiet_NaN()), QString());
    EXPECT_EQ(XDateTimeToStr(EncodeDate(9999, 12, 31) + 1.5), QString());
    EXPECT_EQ(XStrToDateTime(QString()), 0);
    EXPECT_EQ(XStrToDateTime(QStringLiteral("  ")), 0);
    EXPECT_EQ(XStrtoTime(QString()), 0);
    EXPECT_EQ(DateTimeToMSecs(XStrtoTime(QStringLiteral("10:20:30"))), DateTimeToMSecs(EncodeTime(10, 20, 30, 0)));
    EXPECT_THROW(XStrtoTime(QStringLiteral("05.03.2024")), EConvertError);
}

TEST_F(DateFormatsTest, DisplayModesOfValuesWithOffset)
{
    const TDateTimeEx v = MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), 60);
    const TDateTimeEx noOffset = MakeEx(v.GetLocal(), 0, false);
    const TDateTimeEx midnight = MakeEx(EncodeDate(2024, 3, 5), 60);
    LocalTZO = 120;
    struct Case {
        std::uint8_t Mode;
        const TDateTimeEx& Value;
        const char* DateTime;
        const char* Time;
    } cases[] = {
        {0, v, "05.03.2024 10:20:30", "10:20:30"},
        {1, v, "05.03.2024 10:20:30+01:00", "10:20:30+01:00"},
        {2, v, "05.03.2024 09:20:30 (UTC)", "09:20:30 (UTC)"},
        {3, v, "05.03.2024 11:20:30", "11:20:30"},
        {1, noOffset, "05.03.2024 10:20:30", "10:20:30"},
        {2, noOffset, "05.03.2024 10:20:30", "10:20:30"},
        {1, midnight, "05.03.2024", "00:00:00"},
        {2, midnight, "04.03.2024 23:00:00", "23:00:00"},
        {3, TDateTimeEx::Empty(), "", ""},
        {2, TDateTimeEx::Empty(), "", ""},
    };
    for (const Case& c : cases) {
        DateTimeExViewSetting = c.Mode;
        EXPECT_EQ(XDateTimeToStr(c.Value), QString::fromUtf8(c.DateTime)) << int(c.Mode) << " " << c.DateTime;
        EXPECT_EQ(XTimeToStr(c.Value), QString::fromUtf8(c.Time)) << int(c.Mode) << " " << c.Time;
    }
}

TEST_F(DateFormatsTest, PlantModeAsksTheZoneHookForDateTimesOnly)
{
    const TDateTimeEx v = MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), 60);
    DateTimeExViewSetting = 3;
    LocalTZO = 60;
    OnGetLocalTZO = &PlantAt120;
    EXPECT_EQ(XDateTimeToStr(v), QStringLiteral("05.03.2024 11:20:30"));
    EXPECT_EQ(XTimeToStr(v), QStringLiteral("10:20:30"));
    EXPECT_EQ(FormatDateTimeEx(QStringLiteral("HH:NN TTTTTT"), v), QStringLiteral("11:20 +02:00"));
}

TEST_F(DateFormatsTest, ViewSettingFromMenuMarks)
{
    EXPECT_EQ(GetDateTimeExViewSetting(true, true, true, true), 1);
    EXPECT_EQ(GetDateTimeExViewSetting(false, true, true, true), 0);
    EXPECT_EQ(GetDateTimeExViewSetting(false, false, true, true), 2);
    EXPECT_EQ(GetDateTimeExViewSetting(false, false, false, true), 3);
    EXPECT_EQ(GetDateTimeExViewSetting(false, false, false, false), 0);
}

TEST_F(DateFormatsTest, XStrToDateTimeExReadsATrailingOffset)
{
    struct Case {
        const char* Text;
        TDateTime Local;
        bool Defined;
        std::int16_t TZO;
    } cases[] = {
        {"05.03.2024 10:00:00-05:00", EncodeDateTime(2024, 3, 5, 10, 0, 0, 0), true, -300},
        {"05.03.2024 10:20:30+01:00", EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), true, 60},
        {"05.03.2024 10:20:30 +01:30", EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), true, 90},
        {"05.03.2024 10:20 -0530", EncodeDateTime(2024, 3, 5, 10, 20, 0, 0), true, -330},
        {"05.03.2024 +02", EncodeDate(2024, 3, 5), true, 120},
        {"05.03.2024 10:20:30", EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), false, 0},
        {"", 0, false, 0},
    };
    for (const Case& c : cases) {
        TDateTimeEx r = MakeEx(1, 5);
        XStrToDateTimeEx(QString::fromUtf8(c.Text), r);
        EXPECT_EQ(DateTimeToMSecs(r.GetLocal()), DateTimeToMSecs(c.Local)) << c.Text;
        EXPECT_EQ(r.TZODefined(), c.Defined) << c.Text;
        EXPECT_EQ(r.GetTZO(), c.TZO) << c.Text;
    }
    // A date format with "-" of its own: only a further "-" is an offset.
    TFormatSettings iso = TFormatSettings::German();
    iso.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    iso.DateSeparator = u'-';
    SetFormatSettings(iso);
    TDateTimeEx r;
    XStrToDateTimeEx(QStringLiteral("2024-03-05 10:00"), r);
    EXPECT_FALSE(r.TZODefined());
    EXPECT_EQ(DateTimeToMSecs(r.GetLocal()), DateTimeToMSecs(EncodeDateTime(2024, 3, 5, 10, 0, 0, 0)));
    XStrToDateTimeEx(QStringLiteral("2024-03-05 10:00-04:00"), r);
    EXPECT_EQ(r.GetTZO(), -240);
}

TEST_F(DateFormatsTest, XStrToDateTimeExRefusesMalformedOffsets)
{
    for (const char* text : {"05.03.2024 10:00+", "05.03.2024 10:00+1:3", "05.03.2024 10:00+25:00",
                             "05.03.2024 10:00+01:75", "05.03.2024 10:00+01:00x", "05.03.2024 10:00+ab:cd",
                             "+01:00", "31.02.2024 10:00+01:00"}) {
        TDateTimeEx r = MakeEx(Sample, 60);
        EXPECT_THROW(XStrToDateTimeEx(QString::fromUtf8(text), r), EConvertError) << text;
    }
}

TEST_F(DateFormatsTest, DisplayTextWithOffsetReadsBackToTheSameValue)
{
    DateTimeExViewSetting = 1;
    for (const TFormatSettings& s : {TFormatSettings::German(), TFormatSettings::US()}) {
        SetFormatSettings(s);
        for (const std::int16_t tzo : {std::int16_t{60}, std::int16_t{-330}, std::int16_t{0}}) {
            const TDateTimeEx v = MakeEx(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0), tzo);
            TDateTimeEx r;
            XStrToDateTimeEx(XDateTimeToStr(v), r);
            EXPECT_TRUE(r == v) << XDateTimeToStr(v).toStdString();
            EXPECT_TRUE(r.TZODefined());
        }
    }
}

TEST_F(DateFormatsTest, UnFormatDateExReadsFixedPositions)
{
    TDateTimeEx r;
    UnFormatDateEx(QStringLiteral("YYYY-MM-DD HH:NN:SS.ZZZTTTTTT"), QStringLiteral("2024-03-05T10:20:30.123+01:00"),
                   false, r);
    EXPECT_EQ(DateTimeToMSecs(r.GetLocal()), DateTimeToMSecs(Sample));
    EXPECT_TRUE(r.TZODefined());
    EXPECT_EQ(r.GetTZO(), 60);

    UnFormatDateEx(QStringLiteral("yyyy.mm.dd hh:nn:ss.zzz tttttt"), QStringLiteral("2024.03.05 10:20:30.123 -05:30"),
                   false, r);
    EXPECT_EQ(DateTimeToMSecs(r.GetLocal()), DateTimeToMSecs(Sample));
    EXPECT_EQ(r.GetTZO(), -330);

    struct Case {
        const char* Pattern;
        const char* Text;
        std::int16_t DefaultDay;
        TDateTime Expected;
    } cases[] = {
        {"YYYYMM", "202403", 1, EncodeDate(2024, 3, 1)},
        {"DD.MM.YY", "05.03.39", 0, EncodeDate(2039, 3, 5)},
        {"DD.MM.YY", "05.03.40", 0, EncodeDate(1940, 3, 5)},
        {"DD.MM.YYYY", "31.02.2024", 0, 0},
        {"YYYYMMDDhhnnss", "20240305102030", 0, EncodeDateTime(2024, 3, 5, 10, 20, 30, 0)},
        {"YYYYMMDDhhnnss", "20240305256130", 0, EncodeDate(2024, 3, 5)},
        {"HH:NN", "10:20", 0, EncodeTime(10, 20, 0, 0)},
        {"YYYY-MM-DD HH:NN:SS.ZZZTTTTTT", "", 0, 0},
        {"YYYY-MM-DD   ", "2024-03-05", 0, EncodeDate(2024, 3, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeToMSecs(UnFormatDate(QString::fromUtf8(c.Pattern), QString::fromUtf8(c.Text), false,
                                               c.DefaultDay)),
                  DateTimeToMSecs(c.Expected))
            << c.Pattern << " " << c.Text;
    }
    // No offset without a date or time, nor when the text ends before it.
    UnFormatDateEx(QStringLiteral("YYYYMMDDTTTTTT"), QStringLiteral("00000000+01:00"), false, r);
    EXPECT_FALSE(r.TZODefined());
    UnFormatDateEx(QStringLiteral("YYYYMMDDTTTTTT"), QStringLiteral("20240305"), false, r);
    EXPECT_FALSE(r.TZODefined());
}

TEST_F(DateFormatsTest, UnFormatDateExRaisesOnlyWhenAsked)
{
    TDateTimeEx r;
    EXPECT_THROW(UnFormatDateEx(QStringLiteral("DD.MM.YYYY"), QStringLiteral("31.02.2024"), true, r), EConvertError);
    EXPECT_THROW(UnFormatDateEx(QStringLiteral("YYYYMMDDHHNN"), QStringLiteral("202403052561"), true, r), EConvertError);
    try {
        UnFormatDateEx(QStringLiteral("YYYYMM"), QStringLiteral("202403"), true, r);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid argument to date encode"));
    }
    EXPECT_NO_THROW(UnFormatDateEx(QStringLiteral("YYYYMM"), QStringLiteral("202403"), true, r, 1));
}

TEST_F(DateFormatsTest, FormatDateTimeExWritesTheDisplayedMoment)
{
    const QString pattern = QStringLiteral("YYYY-MM-DDTHH:NN:SS.ZZZTTTTTT");
    const TDateTimeEx v = MakeEx(Sample, 60);
    EXPECT_EQ(FormatDateTimeEx(pattern, v), QStringLiteral("2024-03-05T10:20:30.123+01:00"));
    EXPECT_EQ(FormatDateTimeEx(QStringLiteral("yy/mm/dd x"), v), QStringLiteral("24/03/05 X"));
    EXPECT_EQ(FormatDateTimeEx(QStringLiteral("HHNN TTTTTT"), MakeEx(Sample, 0, false)), QStringLiteral("1020 +00:00"));
    EXPECT_EQ(FormatDateTimeEx(QStringLiteral("YYYYMMDD"), MakeEx(1e7, 0)), QStringLiteral("00000000"));
    DateTimeExViewSetting = 1;
    EXPECT_EQ(FormatDateTimeEx(pattern, v), QStringLiteral("2024-03-05T10:20:30.123+01:00"));
    DateTimeExViewSetting = 2;
    EXPECT_EQ(FormatDateTimeEx(pattern, v), QStringLiteral("2024-03-05T09:20:30.123+00:00"));
    DateTimeExViewSetting = 3;
    LocalTZO = -300;
    EXPECT_EQ(FormatDateTimeEx(pattern, v), QStringLiteral("2024-03-05T04:20:30.123-05:00"));
}

TEST_F(DateFormatsTest, FormatDateTimeExReadsBackToTheSameMomentInEveryMode)
{
    const QString pattern = QStringLiteral("YYYY.MM.DD HH:NN:SS.ZZZ TTTTTT");
    const TDateTimeEx v = MakeEx(Sample, 60);
    LocalTZO = -300;
    for (const std::uint8_t mode : {0, 1, 2, 3}) {
        DateTimeExViewSetting = mode;
        TDateTimeEx r;
        UnFormatDateEx(pattern, FormatDateTimeEx(pattern, v), false, r);
        EXPECT_EQ(DateTimeToMSecs(r.GetUTC()), DateTimeToMSecs(v.GetUTC())) << int(mode);
    }
}

TEST_F(DateFormatsTest, SapFields)
{
    TDateTimeEx r = MakeEx(Sample, 60);
    SapDattoDateTime(QStringLiteral("20240305102030"), r);
    EXPECT_EQ(DateTimeToMSecs(r.GetLocal()), DateTimeToMSecs(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0)));
    EXPECT_FALSE(r.TZODefined());
    SapDattoDateTime(QStringLiteral("20240305"), r);
    EXPECT_EQ(r.GetLocal(), EncodeDate(2024, 3, 5));
    for (const char* text : {"00000000", "", "2024030525", "20240230", "abcdefgh"}) {
        r = MakeEx(Sample, 60);
        SapDattoDateTime(QString::fromUtf8(text), r);
        EXPECT_FALSE(r.Assigned()) << text;
        EXPECT_FALSE(r.TZODefined()) << text;
    }
    EXPECT_EQ(DateTimeToSapDat(MakeEx(Sample, 60)), QStringLiteral("20240305"));
    EXPECT_EQ(DateTimeToSapTime(MakeEx(Sample, 60)), QStringLiteral("102030"));
    EXPECT_EQ(DateTimeToSapTime(MakeEx(EncodeDate(2024, 3, 5), 60)), QStringLiteral("000000"));
    EXPECT_EQ(DateTimeToSapDat(TDateTimeEx::Empty()), QStringLiteral("        "));
    EXPECT_EQ(DateTimeToSapTime(TDateTimeEx::Empty()), QStringLiteral("      "));
    EXPECT_EQ(DateTimeToSapDat(MakeEx(1e7, 0)), QStringLiteral("        "));
}
