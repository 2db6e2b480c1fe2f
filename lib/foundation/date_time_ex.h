#ifndef FOUNDATION_DATE_TIME_EX_H
#define FOUNDATION_DATE_TIME_EX_H

#include "date_time.h"
#include "format_settings.h"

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

    // The UTC moment; _DefBias (minutes) stands in for the offset when none is defined.
    TDateTime GetUTC(std::int16_t _DefBias = 0) const;

    TDateTimeEx IncDay(std::int32_t _Days) const;
    TDateTimeEx IncHour(std::int64_t _Hrs) const;
    TDateTimeEx IncMinute(std::int64_t _Minutes) const;
    TDateTimeEx IncSecond(std::int64_t _Seconds) const;
    TDateTimeEx IncMilliSecond(std::int64_t _ms) const;
    std::int64_t TimeSpan(const TDateTimeEx& _Between, TDateTimeExTimeSpanResult _ResultAs) const;

    QString TZOToString(bool _WithSeparator = true) const;
    void StringToTZO(const QString& _TZO, bool _WithSeparator = true);
    QString LocalToString() const;
    QString LocalToString(const TFormatSettings& _FormatSettings) const;
    QString LocalWithTZOToString() const;
    QString UTCToString() const;
    QString UTCWithTZOToString() const;
    QString ToNormDateTimeString() const;
    QString ToStringTab() const;
    // Reads the two tab-separated fields written by ToStringTab from the 0-based cursor _px.
    // Throws EConvertError when the date-time field is not a date-time.
    void ParseString(const QString& _s, int& _px);
    void FromString(const QString& _s);
    QString ToXMLTimeString() const;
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
    bool FTZODefined = false;
    bool FForceServerDate = false;
    std::int16_t FTZO = 0;
    TDateTime FOriginalLocalDate = 0;
    bool FIgnoreTZO = false;
};

#endif
