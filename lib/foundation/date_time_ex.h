#ifndef FOUNDATION_DATE_TIME_EX_H
#define FOUNDATION_DATE_TIME_EX_H

#include "date_time.h"
#include "format_settings.h"

#include <QMetaType>
#include <QString>
#include <QTextStream>

#include <cstdint>

enum TDateTimeExTimeSpanResult { raYear, raMonth, raDay, raHour, raMinute, raSecond, raMilliSecond };

// A date-time as the writing plant saw it, with that plant's offset from UTC in
// minutes (local minus UTC), or the stand-in for "now on the server".
class TDateTimeEx {
public:
    TDateTimeEx() = default;

    void Init(bool _ForceServerDateTime = false);
    static TDateTimeEx Empty();
    bool Assigned() const;
    TDateTimeEx DateOf() const;

    TDateTime GetLocal() const { return FOriginalLocalDate; }
    void SetLocal(TDateTime Value) { FOriginalLocalDate = Value; }
    std::int16_t GetTZO() const { return FTZO; }
    void SetTZO(std::int16_t Value)
    {
        FTZO = Value;
        FTZODefined = true;
        FIgnoreTZO = false;
    }
    bool GetForceServerDate() const { return FForceServerDate; }
    void SetForceServerDate(bool Value) { FForceServerDate = Value; }
    bool GetIgnoreTZO() const { return FIgnoreTZO; }
    void SetIgnoreTZO(bool Value) { FIgnoreTZO = Value; }
    bool TZODefined() const { return FTZODefined; }

    // The UTC moment; _DefBias (minutes) stands in for the offset when none is defined. A
    // server-date value gives the current UTC time of this computer, an empty value 0.
    TDateTime GetUTC(std::int16_t _DefBias = 0) const;

    // Copies with the local value moved (offset and flags unchanged, no daylight-saving step).
    TDateTimeEx IncDay(std::int32_t _Days) const;
    TDateTimeEx IncHour(std::int64_t _Hrs) const;
    TDateTimeEx IncMinute(std::int64_t _Minutes) const;
    TDateTimeEx IncSecond(std::int64_t _Seconds) const;
    TDateTimeEx IncMilliSecond(std::int64_t _ms) const;
    // Distance of the UTC moments in whole units, never negative (years of 365.25 days,
    // months of 30.4375 days).
    std::int64_t TimeSpan(const TDateTimeEx& _Between, TDateTimeExTimeSpanResult _ResultAs) const;

    // "+01:00" ("+0100" without separator); "+00:00" for 0.
    QString TZOToString(bool _WithSeparator = true) const;
    // Sets the offset (always as defined) from "+01:30" or "+0130"; a text of any other length
    // gives 0. Hours are the characters 2-3, minutes the last two characters.
    void StringToTZO(const QString& _TZO, bool _WithSeparator = true);
    QString LocalToString() const;
    QString LocalToString(const TFormatSettings& _FormatSettings) const;
    QString LocalWithTZOToString() const;
    QString UTCToString() const;
    QString UTCWithTZOToString() const;
    // "YYYYMMDDhhnnsszzz", followed by the offset when one is defined and it is not midnight.
    QString ToNormDateTimeString() const;
    // The local text, a tab and the offset in decimal minutes.
    QString ToStringTab() const;
    // Reads the two tab-separated fields written by ToStringTab from the 0-based cursor _px.
    // Throws EConvertError (the value unchanged) when a field is not a date-time or offset.
    void ParseString(const QString& _s, int& _px);
    // Reads "<date-time> <offset minutes>"; without a number after the last blank the whole
    // text is the date-time and no offset is set. Throws EConvertError like ParseString.
    void FromString(const QString& _s);
    // "2024-03-05T10:20:30.123+01:00" ("Z" for offset 0); "" when not assigned or out of range.
    QString ToXMLTimeString() const;
    // Reads an XML date-time ("T" or blank between date and time, fraction and zone optional);
    // other texts are read at the fixed positions of ToXMLTimeString. Never throws.
    void FromXMLTimeString(const QString& _XMLT);
    // Writes the five print variables B + C + suffix + A = value.
    void WriteFTX(QTextStream& F, const QString& A, const QString& B, const QString& C) const;

    friend bool operator==(const TDateTimeEx& _a, const TDateTimeEx& _b);
    friend bool operator!=(const TDateTimeEx& _a, const TDateTimeEx& _b) { return !(_a == _b); }
    friend bool operator>(const TDateTimeEx& _a, const TDateTimeEx& _b);
    friend bool operator<(const TDateTimeEx& _a, const TDateTimeEx& _b);
    friend bool operator>=(const TDateTimeEx& _a, const TDateTimeEx& _b) { return _a > _b || _a == _b; }
    friend bool operator<=(const TDateTimeEx& _a, const TDateTimeEx& _b) { return _a < _b || _a == _b; }

private:
    // The UTC moment as continuous milliseconds (see DateTimeToLinearMSecs).
    std::int64_t UTCMSecs(std::int16_t _DefBias) const;

    bool FTZODefined = false;
    bool FForceServerDate = false;
    std::int16_t FTZO = 0;
    TDateTime FOriginalLocalDate = 0;
    bool FIgnoreTZO = false;
};

// An offset in minutes as TZOToString writes it.
QString FormatTZO(std::int16_t TZO, bool WithSeparator = true);

Q_DECLARE_METATYPE(TDateTimeEx)

#endif
