#include "date_time.h"

#include <cmath>
#include <limits>

namespace {

// 0001-01-01 and 10000-01-01: the range of dates the system can hold.
constexpr double MinDateTimeValue = -693594.0;  // exclusive: 0001-01-01 is -693593 and runs to -693593.999...
constexpr double MaxDateTimeValue = 2958466.0;
// Beyond this, milliseconds no longer fit comfortably into 64 bits.
constexpr double MaxDateTimeMagnitude = 1.0e9;

const QDate& BaseDate()
{
    static const QDate base(1899, 12, 30);
    return base;
}

// Splits a value into whole days (relative to the base) and milliseconds of the day.
void SplitValue(TDateTime Value, std::int64_t& Days, std::int64_t& MSecOfDay)
{
    const std::int64_t ms = DateTimeToMSecs(Value);
    if (ms >= 0) {
        Days = ms / MSecsPerDayInt;
        MSecOfDay = ms % MSecsPerDayInt;
    } else {
        // Negative values: the integral part is the day, the fraction the time of day.
        const std::int64_t abs = -ms;
        Days = -(abs / MSecsPerDayInt);
        MSecOfDay = abs % MSecsPerDayInt;
    }
}

}  // namespace

std::int64_t DateTimeToMSecs(TDateTime Value)
{
    if (!std::isfinite(Value) || std::fabs(Value) > MaxDateTimeMagnitude)
        return 0;
    return static_cast<std::int64_t>(std::llround(Value * MSecsPerDay));
}

TDateTime MSecsToDateTime(std::int64_t MSecs)
{
    return static_cast<double>(MSecs) / MSecsPerDay;
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Result)
{
    if (Year < 1 || Year > 9999 || !QDate::isValid(Year, Month, Day))
        return false;
    Result = static_cast<double>(BaseDate().daysTo(QDate(Year, Month, Day)));
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day)
{
    TDateTime r = 0;
    return TryEncodeDate(Year, Month, Day, r) ? r : 0;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Result)
{
    if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
        return false;
    Result = ((Hour * 3600.0 + Min * 60.0 + Sec) * 1000.0 + MSec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec)
{
    TDateTime r = 0;
    return TryEncodeTime(Hour, Min, Sec, MSec, r) ? r : 0;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec)
{
    TDateTime r = 0;
    return TryEncodeDateTime(Year, Month, Day, Hour, Min, Sec, MSec, r) ? r : 0;
}

bool TryEncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec, TDateTime& Result)
{
    TDateTime d = 0;
    TDateTime t = 0;
    if (!TryEncodeDate(Year, Month, Day, d) || !TryEncodeTime(Hour, Min, Sec, MSec, t))
        return false;
    Result = CombineDateTime(d, t);
    return true;
}

TDateTime CombineDateTime(TDateTime Date, TDateTime Time)
{
    return Date >= 0 ? Date + Time : Date - Time;
}

bool DecodeDateTime(TDateTime Value, int& Year, int& Month, int& Day, int& Hour, int& Min, int& Sec, int& MSec)
{
    Year = Month = Day = Hour = Min = Sec = MSec = 0;
    if (!std::isfinite(Value) || Value <= MinDateTimeValue || Value >= MaxDateTimeValue)
        return false;
    std::int64_t days = 0;
    std::int64_t msOfDay = 0;
    SplitValue(Value, days, msOfDay);
    const QDate d = BaseDate().addDays(days);
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return false;
    Year = d.year();
    Month = d.month();
    Day = d.day();
    Hour = static_cast<int>(msOfDay / 3600000);
    Min = static_cast<int>(msOfDay / 60000 % 60);
    Sec = static_cast<int>(msOfDay / 1000 % 60);
    MSec = static_cast<int>(msOfDay % 1000);
    return true;
}

void DecodeDate(TDateTime Value, int& Year, int& Month, int& Day)
{
    int h = 0, n = 0, s = 0, z = 0;
    DecodeDateTime(Value, Year, Month, Day, h, n, s, z);
}

void DecodeTime(TDateTime Value, int& Hour, int& Min, int& Sec, int& MSec)
{
    std::int64_t days = 0;
    std::int64_t msOfDay = 0;
    SplitValue(Value, days, msOfDay);
    Hour = static_cast<int>(msOfDay / 3600000);
    Min = static_cast<int>(msOfDay / 60000 % 60);
    Sec = static_cast<int>(msOfDay / 1000 % 60);
    MSec = static_cast<int>(msOfDay % 1000);
}

TDateTime DateOf(TDateTime Value)
{
    std::int64_t days = 0;
    std::int64_t msOfDay = 0;
    SplitValue(Value, days, msOfDay);
    return static_cast<double>(days);
}

TDateTime TimeOf(TDateTime Value)
{
    std::int64_t days = 0;
    std::int64_t msOfDay = 0;
    SplitValue(Value, days, msOfDay);
    return static_cast<double>(msOfDay) / MSecsPerDay;
}

bool HasTimeOfDay(TDateTime Value)
{
    std::int64_t days = 0;
    std::int64_t msOfDay = 0;
    SplitValue(Value, days, msOfDay);
    return msOfDay != 0;
}

QDate DateTimeToQDate(TDateTime Value)
{
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    if (!DecodeDateTime(Value, y, m, d, h, n, s, z))
        return {};
    return QDate(y, m, d);
}

QTime DateTimeToQTime(TDateTime Value)
{
    int h = 0, n = 0, s = 0, z = 0;
    DecodeTime(Value, h, n, s, z);
    return QTime(h, n, s, z);
}

QDateTime DateTimeToQDateTime(TDateTime Value)
{
    if (Value == 0)
        return {};
    const QDate d = DateTimeToQDate(Value);
    if (!d.isValid())
        return {};
    return QDateTime(d, DateTimeToQTime(Value));
}

TDateTime QDateToDateTime(const QDate& Date)
{
    if (!Date.isValid())
        return 0;
    return EncodeDate(Date.year(), Date.month(), Date.day());
}

TDateTime QDateTimeToDateTime(const QDateTime& Value)
{
    if (!Value.isValid())
        return 0;
    const QDate d = Value.date();
    const QTime t = Value.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

TDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return QDateToDateTime(QDate::currentDate());
}

TDateTime NowUTCDateTime()
{
    return QDateTimeToDateTime(QDateTime::currentDateTimeUtc());
}

std::int64_t DateTimeToLinearMSecs(TDateTime Value)
{
    std::int64_t days = 0;
    std::int64_t msOfDay = 0;
    SplitValue(Value, days, msOfDay);
    return days * MSecsPerDayInt + msOfDay;
}

TDateTime LinearMSecsToDateTime(std::int64_t MSecs)
{
    std::int64_t days = MSecs / MSecsPerDayInt;
    std::int64_t msOfDay = MSecs % MSecsPerDayInt;
    if (msOfDay < 0) {
        --days;
        msOfDay += MSecsPerDayInt;
    }
    const double fraction = static_cast<double>(msOfDay) / MSecsPerDay;
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

TDateTime IncLinearMSecs(TDateTime Value, std::int64_t MSecs)
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(DateTimeToLinearMSecs(Value), MSecs, &result))
        result = MSecs > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return LinearMSecsToDateTime(result);
}
