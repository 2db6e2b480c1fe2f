#ifndef FOUNDATION_DATE_FORMATS_H
#define FOUNDATION_DATE_FORMATS_H

#include "date_time.h"
#include "date_time_ex.h"
#include "format_settings.h"

#include <QString>

#include <atomic>
#include <cstdint>

// Date-time values and TDateTimeEx values to texts and back: display texts in the program's
// format settings, fixed-pattern texts and the date and time fields of SAP records.

// ---- Process-wide display state ---------------------------------------------------------

// How TDateTimeEx texts are shown: 0 the local time as written, 1 the same with its offset,
// 2 UTC, 3 the local time of this computer's plant. Written by the GUI thread only.
extern std::atomic<std::uint8_t> DateTimeExViewSetting;
// Zone of this computer's plant (-2 is UTC) and its offset in minutes found at start-up.
extern std::atomic<std::int32_t> LocalTZID;
extern std::atomic<std::int16_t> LocalTZO;

// Offset in minutes (local minus UTC) of zone TZID at the moment of Value, with daylight
// saving. Set by the time-zone module when it starts; while it is empty, LocalTZO is used.
using TGetLocalTZOFunc = std::int16_t (*)(std::int32_t TZID, const TDateTimeEx& Value);
extern std::atomic<TGetLocalTZOFunc> OnGetLocalTZO;

// The display mode from the four menu marks: the first set mark wins (0 when none is set).
std::uint8_t GetDateTimeExViewSetting(bool WithTZO, bool WithoutTZO, bool UTC, bool LocalTime);

// ---- Patterns of the format settings ----------------------------------------------------

// Appends Value (negative as 0) with at least Digits digits, zero-filled on the left.
void AppendDigits(QString& Out, int Value, int Digits);

// Order of day, month and year in a short date format: the first "D" means day-month-year,
// the first "E" or "Y" year-month-day, the first "M" month-day-year (also without any).
enum TDateOrder { doMDY, doDMY, doYMD };
TDateOrder GetDateOrder(const QString& DateFormat);

// Writes Value in Format: d dd ddd dddd ddddd (short date) dddddd (long date), m mm mmm mmmm
// (minutes right after an h), yy yyyy, h hh, n nn, s ss, z zzz, t (short time), tt (long
// time), c (short date and, when not midnight, long time), am/pm a/p ampm (12-hour clock),
// "/" the date separator, ":" the time separator, quoted text as it stands. Letters are read
// without regard to case. A value that is not finite or outside the years 1..9999 gives "".
QString FormatDateTime(const QString& Format, TDateTime Value, const TFormatSettings& Settings);
QString FormatDateTime(const QString& Format, TDateTime Value);

// Strict readers of texts in the format settings. A date is two or three numbers separated
// by the date separator (or the separator that the short date format itself writes) in the
// order of the short date format; a missing year is the current year and a two-digit year
// lies within 50 years of it. A time is h[:n[:s[.z]]] with an optional AM/PM mark before or
// after it. Blanks around the text are allowed, nothing else.
bool TryStrToDate(const QString& Text, TDateTime& Value, const TFormatSettings& Settings);
bool TryStrToTime(const QString& Text, TDateTime& Value, const TFormatSettings& Settings);
// A date, optionally followed by a time, or a time alone (on day 0).
bool TryStrToDateTime(const QString& Text, TDateTime& Value, const TFormatSettings& Settings);
// The same; EConvertError "'<text>' is not a valid date" / "... time" / "... date and time".
TDateTime StrToDate(const QString& Text, const TFormatSettings& Settings);
TDateTime StrToTime(const QString& Text, const TFormatSettings& Settings);
TDateTime StrToDateTime(const QString& Text, const TFormatSettings& Settings);

// ---- Display texts ----------------------------------------------------------------------

// "" for 0; otherwise the short date and, when the time of day is not midnight, a blank and
// the long time. Values outside the years 1..9999 give "" as well.
QString XDateTimeToStr(TDateTime Value);
QString XDateTimeToStr(TDateTime Value, const TFormatSettings& Settings);
QString XDateToStr(TDateTime Value);
QString XTimeToStr(TDateTime Value);
// By DateTimeExViewSetting; an unassigned value gives "" in every mode.
QString XDateTimeToStr(const TDateTimeEx& Value);
QString XTimeToStr(const TDateTimeEx& Value);

// 0 for an empty (or blank) text, else the text read by StrToDateTime / StrToTime in the
// program's format settings (EConvertError when it is none).
TDateTime XStrToDateTime(const QString& Text);
TDateTime XStrtoTime(const QString& Text);
// Reads a display text with an optional trailing offset ("+01:00", "-0530"). The offset is
// taken when the text has more "+" or more "-" than the program's date and time formats.
// EConvertError when the date-time is none or the offset is not an offset.
void XStrToDateTimeEx(const QString& Text, TDateTimeEx& Result);

// ---- Fixed patterns ---------------------------------------------------------------------

// Reads Text at the positions of the pattern tokens YYYY (or YY), MM, DD, HH, NN, SS, ZZZ and
// TTTTTT (offset); every other pattern character is a filler. Without RaiseError impossible
// parts give 0; with it EConvertError is raised. Without DD, DefaultDay is the day.
void UnFormatDateEx(const QString& Pattern, const QString& Text, bool RaiseError, TDateTimeEx& Result,
                    std::int16_t DefaultDay = 0);
TDateTime UnFormatDate(const QString& Pattern, const QString& Text, bool RaiseError = false,
                       std::int16_t DefaultDay = 0);
// The upper-cased pattern with the first YYYY (or YY), MM, DD, HH, NN, SS, ZZZ and TTTTTT
// replaced by the value's parts as the display mode shows them.
QString FormatDateTimeEx(const QString& Pattern, const TDateTimeEx& Value);

// ---- SAP fields ----------------------------------------------------------------------

// "YYYYMMDDhhnnss" (missing parts 0) to a value without offset; cleared when impossible.
void SapDattoDateTime(const QString& Text, TDateTimeEx& Result);
QString DateTimeToSapDat(const TDateTimeEx& Value);   // "YYYYMMDD", eight blanks when empty
QString DateTimeToSapTime(const TDateTimeEx& Value);  // "hhnnss", six blanks when empty

#endif
