#include "time_zones.h"

#include "date_formats.h"
#include "exceptions.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TDateTime UTC(int Y, int M, int D, int h, int n, int s = 0, int z = 0)
{
    return EncodeDateTime(Y, M, D, h, n, s, z);
}

// The Central European zone as the zone table holds it.
TTimeZoneInformation CentralEurope()
{
    TTimeZoneInformation z;
    z.tz_ID = 1;
    z.tz_NameReg = u"W. Europe Standard Time"_qs;
    z.tz_Bias = 60;
    z.tz_DaylightBias = 60;
    z.tz_DaylightDateMonth = 3;
    z.tz_DaylightDateDOW = 0;
    z.tz_DaylightDateDay = 5;
    z.tz_DaylightDateTime = EncodeTime(2, 0, 0, 0);
    z.tz_StandardDateMonth = 10;
    z.tz_StandardDateDOW = 0;
    z.tz_StandardDateDay = 5;
    z.tz_StandardDateTime = EncodeTime(3, 0, 0, 0);
    return z;
}

TTimeZoneInformation Fixed(std::int32_t ID, std::int16_t Bias, const QString& Name)
{
    TTimeZoneInformation z;
    z.tz_ID = ID;
    z.tz_Bias = Bias;
    z.tz_Name = Name;
    return z;
}

// The offset that the system's zone data give at a UTC moment.
int SystemOffset(const QTimeZone& Zone, TDateTime At)
{
    const QDateTime utc(DateTimeToQDate(At), DateTimeToQTime(At), Qt::UTC);
    return Zone.offsetFromUtc(utc) / 60;
}

}  // namespace

TEST(TimeZoneRule, CentralEuropeanChangesAreExclusiveBounds)
{
    const TTimeZoneInformation z = CentralEurope();
    EXPECT_EQ(z.GetOffset(UTC(2024, 3, 31, 0, 59, 59)), 60);
    EXPECT_EQ(z.GetOffset(UTC(2024, 3, 31, 1, 0, 0)), 60);  // the start itself is still standard time
    EXPECT_EQ(z.GetOffset(UTC(2024, 3, 31, 1, 0, 1)), 120);
    EXPECT_EQ(z.GetOffset(UTC(2024, 10, 27, 0, 59, 59)), 120);
    EXPECT_EQ(z.GetOffset(UTC(2024, 10, 27, 1, 0, 0)), 60);
    EXPECT_DOUBLE_EQ(z.GetDSTStart(2024), UTC(2024, 3, 31, 1, 0));
    EXPECT_DOUBLE_EQ(z.GetDSTStop(2024), UTC(2024, 10, 27, 1, 0));
    EXPECT_DOUBLE_EQ(z.tz_DaylightDateTimeUTC(), EncodeTime(1, 0, 0, 0));
    EXPECT_DOUBLE_EQ(z.tz_StandardDateTimeUTC(), EncodeTime(1, 0, 0, 0));

    EXPECT_DOUBLE_EQ(z.GetOffsetValidUntil(UTC(2024, 1, 10, 12, 0)), UTC(2024, 3, 31, 1, 0));
    EXPECT_DOUBLE_EQ(z.GetOffsetValidUntil(UTC(2024, 7, 10, 12, 0)), UTC(2024, 10, 27, 1, 0));
    EXPECT_DOUBLE_EQ(z.GetOffsetValidUntil(UTC(2024, 11, 10, 12, 0)), UTC(2025, 3, 30, 1, 0));
}

TEST(TimeZoneRule, ChangeDaysFollowOccurrenceWeekdayAndMonth)
{
    TTimeZoneInformation z = CentralEurope();
    z.tz_DaylightDateMonth = 12;  // the last Sunday of December: from the 31st backwards
    EXPECT_DOUBLE_EQ(z.GetDSTStart(2024), UTC(2024, 12, 29, 1, 0));
    z.tz_DaylightDateMonth = 3;
    z.tz_DaylightDateDay = 2;  // the second Sunday of March
    EXPECT_DOUBLE_EQ(z.GetDSTStart(2024), UTC(2024, 3, 10, 1, 0));
    z.tz_DaylightDateTime = EncodeTime(0, 30, 0, 0);  // 23:30 UTC of the day before
    EXPECT_DOUBLE_EQ(z.GetDSTStart(2024), UTC(2024, 3, 9, 23, 30));
    z.tz_DaylightDateDOW = 9;  // no weekday: no instant, never a hang
    EXPECT_DOUBLE_EQ(z.GetDSTStart(2024), 0);
}

TEST(TimeZoneRule, ZonesWithoutRuleAndOffsetTexts)
{
    TTimeZoneInformation z = Fixed(3, -210, u"Newfoundland"_qs);
    EXPECT_FALSE(z.HasDSTChange());
    EXPECT_EQ(z.GetOffset(UTC(2024, 7, 1, 0, 0)), -210);
    EXPECT_DOUBLE_EQ(z.GetOffsetValidUntil(UTC(2024, 7, 1, 0, 0)), TZ_VALID_FOREVER);
    EXPECT_EQ(z.CurrentOffsetToStr(), u"-03:30"_qs);
    EXPECT_EQ(Fixed(4, 0, QString()).CurrentOffsetToStr(), u"+00:00"_qs);
    EXPECT_EQ(Fixed(5, 60, QString()).CurrentOffsetToStr(), u"+01:00"_qs);
    EXPECT_EQ(CentralEurope().ToStr().count(u'\t'), 16);
    EXPECT_TRUE(CentralEurope().ToStr().startsWith(u"1\t\tW. Europe Standard Time\t\t\t60\t10\t0\t5\t"_qs));

    TTimeZoneInformation a = CentralEurope();
    EXPECT_TRUE(a.Compare(CentralEurope()));
    a.tz_DaylightName = u"x"_qs;
    EXPECT_FALSE(a.Compare(CentralEurope()));
    a.Init();
    EXPECT_TRUE(a.Compare(TTimeZoneInformation()));
}

// The rules that the system's zone data give for a year reproduce the system's offsets at
// every moment of that year, in a northern and a southern zone.
TEST(TimeZoneRule, RulesFromTheSystemMatchItsTransitions)
{
    const struct {
        const char16_t* Name;
        int Year;
        const char16_t* Iana;
        std::int16_t Bias, DaylightBias, DltMonth, DltDay, StdMonth, StdDay;
        TDateTime DltTime, StdTime;
    } cases[] = {
        {u"W. Europe Standard Time", 2024, u"Europe/Berlin", 60, 60, 3, 5, 10, 5, EncodeTime(2, 0, 0, 0), EncodeTime(3, 0, 0, 0)},
        {u"Europe/Berlin", 2018, u"Europe/Berlin", 60, 60, 3, 5, 10, 5, EncodeTime(2, 0, 0, 0), EncodeTime(3, 0, 0, 0)},
        {u"E. South America Standard Time", 2018, u"America/Sao_Paulo", -180, 60, 11, 1, 2, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
        const TTimeZoneInformation z = TimeZoneInfoFromSystem(QString::fromUtf16(c.Name), c.Year);
        EXPECT_EQ(z.tz_NameReg.Content(), QString::fromUtf16(c.Name).contains(u'/') ? u"W. Europe Standard Time"_qs
                                                                                   : QString::fromUtf16(c.Name));
        EXPECT_EQ(z.tz_Bias, c.Bias);
        EXPECT_EQ(z.tz_DaylightBias, c.DaylightBias);
        EXPECT_EQ(z.tz_DaylightDateMonth, c.DltMonth);
        EXPECT_EQ(z.tz_DaylightDateDOW, 0);
        EXPECT_EQ(z.tz_DaylightDateDay, c.DltDay);
        EXPECT_DOUBLE_EQ(z.tz_DaylightDateTime, c.DltTime);
        EXPECT_EQ(z.tz_StandardDateMonth, c.StdMonth);
        EXPECT_EQ(z.tz_StandardDateDay, c.StdDay);
        EXPECT_DOUBLE_EQ(z.tz_StandardDateTime, c.StdTime);

        const QTimeZone system(QString::fromUtf16(c.Iana).toUtf8());
        int mismatches = 0;
        for (TDateTime t = UTC(c.Year, 1, 1, 0, 30); t < UTC(c.Year + 1, 1, 1, 0, 0); t += 1.0 / 24)
            mismatches += z.GetOffset(t) != SystemOffset(system, t);
        EXPECT_EQ(mismatches, 0);
    }

    // Sao Paulo 2018: daylight saving from 4 November 00:00 to 18 February 00:00 local time.
    const TTimeZoneInformation sp = TimeZoneInfoFromSystem(u"E. South America Standard Time"_qs, 2018);
    EXPECT_DOUBLE_EQ(sp.GetDSTStart(2018), UTC(2018, 11, 4, 3, 0));
    EXPECT_DOUBLE_EQ(sp.GetDSTStop(2018), UTC(2018, 2, 18, 2, 0));
    EXPECT_EQ(sp.GetOffset(UTC(2018, 1, 15, 12, 0)), -120);  // start of the previous year, stop of this one
    EXPECT_EQ(sp.GetOffset(UTC(2018, 6, 15, 12, 0)), -180);
    EXPECT_EQ(sp.GetOffset(UTC(2018, 11, 4, 3, 0)), -180);  // exactly at the start
    EXPECT_EQ(sp.GetOffset(UTC(2018, 11, 4, 3, 0, 1)), -120);
    EXPECT_DOUBLE_EQ(sp.GetOffsetValidUntil(UTC(2018, 1, 15, 12, 0)), UTC(2018, 2, 18, 2, 0));
    EXPECT_DOUBLE_EQ(sp.GetOffsetValidUntil(UTC(2018, 6, 15, 12, 0)), UTC(2018, 11, 4, 3, 0));

    // Today Sao Paulo has no daylight saving; an unknown name gives an empty record.
    EXPECT_FALSE(TimeZoneInfoFromSystem(u"America/Sao_Paulo"_qs, 2023).HasDSTChange());
    EXPECT_EQ(TimeZoneInfoFromSystem(u"America/Sao_Paulo"_qs, 2023).tz_Bias, -180);
    EXPECT_TRUE(TimeZoneInfoFromSystem(u"No Such Standard Time"_qs, 2024).Compare(TTimeZoneInformation()));
}

namespace {

// A zone module with a fixed list, as the database version gives it.
class TFixedZones : public TDTimeZoneInformation {
public:
    void LoadTimeZones() override
    {
        const std::unique_lock<std::shared_mutex> lock(VSync);
        VTZList.Init();
        VTZList.Add(Fixed(7, -300, u"Eastern"_qs));
        VTZList.Add(CentralEurope());
        VTZList.Add(Fixed(3, 330, u"India"_qs));
        ListLoaded();
    }
};

class TOtherZones : public TFixedZones {};

class TimeZoneModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeTimeZones();
        SetUseThisTDTimeZoneInformationClass(TimeZoneInformationClassOf<TFixedZones>());
    }
    void TearDown() override
    {
        FreeTimeZones();
        EXPECT_EQ(OnGetLocalTZO.load(), nullptr);
        SetUseThisTDTimeZoneInformationClass(TimeZoneInformationClassOf<TDTimeZoneInformation>());
    }
};

}  // namespace

TEST_F(TimeZoneModuleTest, OffsetsOfZonesBeforeAndAfterTheModuleStarts)
{
    EXPECT_EQ(GetTimeZoneOffset(TZID_UTC), 0);
    EXPECT_EQ(GetTimeZoneOffset(TZID_LOCAL), QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()) / 60);
    try {
        GetTimeZoneOffset(7);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"TimeZoneGetCurOffsetFunc = nil"_qs);
    }

    TDTimeZoneInformation& zones = TimeZones();
    EXPECT_EQ(GetTimeZoneOffset(7), -300);
    EXPECT_EQ(GetTimeZoneOffset(3), 330);
    EXPECT_EQ(GetTimeZoneOffset(99), GetTimeZoneOffset(TZID_LOCAL));  // unknown: this computer's
    EXPECT_EQ(zones.SelectTimeZoneInformation(3).tz_Name.Content(), u"India"_qs);
    EXPECT_EQ(zones.SelectTimeZoneInformation(99).tz_ID, 0);
    EXPECT_EQ(zones.Item(2).tz_ID, 3);
    EXPECT_EQ(zones.Item(3).tz_ID, 0);  // outside the list

    const TDateTimeEx now = NowEx(3);
    EXPECT_EQ(now.GetTZO(), 330);
    EXPECT_NEAR(now.GetLocal() - NowUTC(), 330 / MinsPerDay, 1.0 / 86400);

    SetUseThisTDTimeZoneInformationClass(TimeZoneInformationClassOf<TOtherZones>());
    try {
        TimeZones();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"DTimeZoneInformation.ClassType <> UseThisTDTimeZoneInformationClass"_qs);
    }
}

TEST_F(TimeZoneModuleTest, OffsetsAtMomentsAndMovesBetweenZones)
{
    TDTimeZoneInformation& zones = TimeZones();
    TDateTimeEx summer;
    summer.SetLocal(UTC(2024, 7, 1, 12, 0));  // no offset: read as standard time of the zone
    EXPECT_EQ(zones.GetOffset(1, summer), 120);
    TDateTimeEx winter;
    winter.SetLocal(UTC(2024, 1, 1, 12, 0));
    EXPECT_EQ(zones.GetOffset(1, winter), 60);
    EXPECT_EQ(zones.GetOffset(99, summer), 0);
    ASSERT_NE(OnGetLocalTZO.load(), nullptr);  // the date displays ask the module
    EXPECT_EQ(OnGetLocalTZO.load()(1, summer), 120);
    EXPECT_EQ(zones.GetOffset(TZID_UTC, summer), 0);
    TDateTimeEx noonUTC;
    noonUTC.SetLocal(UTC(2024, 7, 1, 12, 0));
    noonUTC.SetTZO(0);
    EXPECT_EQ(zones.GetOffset(TZID_LOCAL, noonUTC),  // 0 is this computer's zone, never a list entry
              QTimeZone::systemTimeZone().offsetFromUtc(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC)) / 60);

    TDateTimeEx ten;
    ten.SetLocal(UTC(2024, 3, 5, 10, 0));
    ten.SetTZO(60);
    const TDateTimeEx moved = zones.MoveTimezone(ten, 120);
    EXPECT_DOUBLE_EQ(moved.GetLocal(), UTC(2024, 3, 5, 11, 0));
    EXPECT_EQ(moved.GetTZO(), 120);
    EXPECT_TRUE(moved.TZODefined());
    const TDateTimeEx eastern = zones.MoveTimezoneToZone(ten, 7);
    EXPECT_DOUBLE_EQ(eastern.GetLocal(), UTC(2024, 3, 5, 4, 0));
    EXPECT_EQ(eastern.GetTZO(), -300);
}

TEST_F(TimeZoneModuleTest, ZoneNamesForPickersWithAndWithoutFilter)
{
    TDTimeZoneInformation& zones = TimeZones();
    QStringList names;
    QList<int> positions;
    zones.TimezonesToTStrings(names, positions, true);  // empty filter: every zone
    EXPECT_EQ(names, (QStringList{u"Eastern"_qs, QString(), u"India"_qs}));
    EXPECT_EQ(positions, (QList<int>{0, 1, 2}));

    zones.AddFilterTZID(3);
    zones.AddFilterTZID(7);
    zones.AddFilterTZID(3);
    EXPECT_EQ(zones.HowManyTimeZones(), 2);
    zones.TimezonesToTStrings(names, positions, true);
    EXPECT_EQ(names, (QStringList{u"Eastern"_qs, u"India"_qs}));
    EXPECT_EQ(positions, (QList<int>{0, 2}));
    zones.TimezonesToTStrings(names, positions, false);
    EXPECT_EQ(names.size(), 3);
}

TEST(TimeZoneList, TheSystemListHoldsTheWindowsZones)
{
    TDTimeZoneInformation zones;
    zones.LoadTimeZones();
    EXPECT_GT(zones.Count(), 100);
    bool berlin = false;
    for (int i = 0; i < zones.Count(); ++i) {
        const TTimeZoneInformation z = zones.Item(i);
        if (z.tz_NameReg.Content() == u"W. Europe Standard Time") {
            berlin = true;
            EXPECT_EQ(z.tz_Bias, 60);
            EXPECT_TRUE(z.HasDSTChange());
        }
    }
    EXPECT_TRUE(berlin);
}

TEST(TimeZoneList, ArrayOperations)
{
    TArrayTimeZoneInfoList list;
    list.Add(Fixed(5, 60, u"a"_qs));
    list.Add(Fixed(2, -300, u"b"_qs));
    list.Add(Fixed(9, 0, u"c"_qs));
    list.SortByBias();
    EXPECT_EQ(list[0].tz_ID, 2);
    list.SortByID();
    EXPECT_EQ(list.FindByID(9).tz_Name.Content(), u"c"_qs);
    EXPECT_EQ(list.FindByID(4).tz_ID, 0);
    list.Delete(0);
    list.Delete(7);
    EXPECT_EQ(list.Count(), 2);
    TArrayTimeZoneInfoList copy;
    copy.Assign(list);
    EXPECT_EQ(copy[0].tz_ID, 5);
}
