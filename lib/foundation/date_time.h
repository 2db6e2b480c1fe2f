#ifndef FOUNDATION_DATE_TIME_H
#define FOUNDATION_DATE_TIME_H

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>

// The plain date-time of every record field and parameter: days since 1899-12-30
// with the time of day as fraction. 0 is the empty date. For values below 0 the
// integral part counts the days back and the fraction is still the time of day
// (-1.25 is 1899-12-29 06:00), as stored data written that way expects.
using TDateTime = double;

constexpr double MSecsPerDay = 86400000.0;
constexpr std::int64_t MSecsPerDayInt = 86400000;
constexpr double MinsPerDay = 1440.0;

// Builds a date; an impossible date gives false / 0.
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Result);
TDateTime EncodeDate(int Year, int Month, int Day);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Result);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);
bool TryEncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec, TDateTime& Result);
// Joins a date and a time of day as the stored representation does (before 1899-12-30 the
// time of day is subtracted from the negative day number).
TDateTime CombineDateTime(TDateTime Date, TDateTime Time);

// Splits a value; false (and all parts 0) when the value is outside the years 1..9999.
bool DecodeDateTime(TDateTime Value, int& Year, int& Month, int& Day, int& Hour, int& Min, int& Sec, int& MSec);
void DecodeDate(TDateTime Value, int& Year, int& Month, int& Day);
void DecodeTime(TDateTime Value, int& Hour, int& Min, int& Sec, int& MSec);

// Milliseconds since 1899-12-30 00:00, rounded to the nearest millisecond, and back.
std::int64_t DateTimeToMSecs(TDateTime Value);
TDateTime MSecsToDateTime(std::int64_t MSecs);

TDateTime DateOf(TDateTime Value);   // the start of the value's day
TDateTime TimeOf(TDateTime Value);   // the time of day alone
bool HasTimeOfDay(TDateTime Value);  // the time of day is not midnight (to the millisecond)

// Conversions to and from Qt values (the QDateTime is taken as it stands, without zone shifts).
QDate DateTimeToQDate(TDateTime Value);
QTime DateTimeToQTime(TDateTime Value);
QDateTime DateTimeToQDateTime(TDateTime Value);  // local-time QDateTime; invalid for 0 and out-of-range values
TDateTime QDateToDateTime(const QDate& Date);
TDateTime QDateTimeToDateTime(const QDateTime& Value);  // the wall-clock fields of Value; 0 when invalid

// Current local time and date of this computer, and the current UTC moment.
TDateTime Now();
TDateTime Date();
TDateTime NowUTCDateTime();

// Milliseconds since 1899-12-30 00:00 on one continuous scale, also before that day, where
// the stored value counts the days back while its fraction still runs forward (-1.25, that
// is 1899-12-29 06:00, gives -18 hours). Ordering, distances and shifts by milliseconds work
// on this scale. A value that is not finite or far outside the years 1..9999 gives 0.
std::int64_t DateTimeToLinearMSecs(TDateTime Value);
TDateTime LinearMSecsToDateTime(std::int64_t MSecs);
// Moves a value by whole milliseconds on that scale; a shift beyond the range of 64-bit
// milliseconds stops at its end (the result is then outside the years 1..9999).
TDateTime IncLinearMSecs(TDateTime Value, std::int64_t MSecs);

#endif
