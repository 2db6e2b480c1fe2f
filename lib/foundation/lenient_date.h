#ifndef FOUNDATION_LENIENT_DATE_H
#define FOUNDATION_LENIENT_DATE_H

#include "date_time.h"

#include <QString>

// Dates and times as users type them: "." for today or now, "+3" for three days ahead,
// "1503" for 15 March, "0830" for half past eight, or a full text in the program's format
// settings. The date order (GetDateOrder) comes from the short date format.

// A date (no time part) from Text; BaseDate (today when 0 or when Text contains ".") gives
// the parts Text leaves out. EConvertError "'<text>' is not a valid date" when no reading fits.
TDateTime ExStrToDate(const QString& Text, TDateTime BaseDate);
// A time of day from Text; unreadable text gives 00:00, or with RaiseError the
// EConvertError "'<text>' is not a valid time".
TDateTime ExStrToTime(const QString& Text, bool RaiseError);
// A time of day with hours above 23 and minutes or seconds above 59 cut to the highest.
TDateTime EncodeTimeX(int Hour, int Minute, int Second);
// Midnight of the last FirstDayOfWeek (1 Monday ... 7 Sunday) on or before Value.
TDateTime StartOfTheWeek(int FirstDayOfWeek, TDateTime Value);
// 23:59:59.999 of the sixth day after StartOfTheWeek.
TDateTime EndOfTheWeek(int FirstDayOfWeek, TDateTime Value);

#endif
