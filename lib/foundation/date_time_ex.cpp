#include "date_time_ex.h"

#include "conversions.h"
#include "date_formats.h"
#include "exceptions.h"
#include "str_tools.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::int64_t MSecsPerMinute = 60000;

// A short text built in place and turned into a QString with one allocation.
class TFixedText {
public:
    void Add(char16_t C)
    {
        if (FLen < Size)
            FData[FLen++] = C;
    }
    // Value zero-filled to Digits digits (the lowest ones when it has more).
    void Add(int Value, int Digits)
    {
        for (int i = Digits - 1; i >= 0; --i, Value /= 10)
            if (FLen + i < Size)
                FData[FLen + i] = static_cast<char16_t>(u'0' + Value % 10);
        FLen = std::min(FLen + Digits, Size);
    }
    void AddTZO(std::int16_t TZO, bool WithSeparator)
    {
        const int minutes = std::abs(static_cast<int>(TZO));
        const int hours = minutes / 60;
        Add(TZO < 0 ? u'-' : u'+');
        Add(hours, hours >= 100 ? 3 : 2);
        if (WithSeparator)
            Add(u':');
        Add(minutes % 60, 2);
    }
    QString ToString() const { return QString(reinterpret_cast<const QChar*>(FData), FLen); }

private:
    static constexpr int Size = 40;
    char16_t FData[Size] = {};
    int FLen = 0;
};

// Count units of UnitMSecs milliseconds; stops at the ends of the 64-bit range.
std::int64_t ScaledMSecs(std::int64_t Count, std::int64_t UnitMSecs)
{
    std::int64_t r = 0;
    if (__builtin_mul_overflow(Count, UnitMSecs, &r))
        return Count > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

// An offset read from a text; EConvertError when it does not fit the offset field.
std::int16_t CheckedTZO(std::int64_t Minutes, const QString& Text)
{
    if (Minutes < std::numeric_limits<std::int16_t>::min() || Minutes > std::numeric_limits<std::int16_t>::max())
        throw EConvertError(QStringLiteral("'%1' is not a valid time zone offset").arg(Text));
    return static_cast<std::int16_t>(Minutes);
}

// A decimal integer with an optional sign and nothing else.
bool IsIntegerText(const QString& Text)
{
    int i = (Text.startsWith(u'-') || Text.startsWith(u'+')) ? 1 : 0;
    if (i >= Text.size())
        return false;
    for (; i < Text.size(); ++i)
        if (Text.at(i) < u'0' || Text.at(i) > u'9')
            return false;
    return true;
}

// Reads an XML Schema date-time: YYYY-MM-DD, "T" or blank, hh:mm[:ss[.fraction]], then
// optionally "Z" or an offset +hh:mm / +hhmm. False for anything else.
bool ReadXMLDateTime(const QString& Text, TDateTime& Local, bool& HasTZO, int& TZO)
{
    int pos = 0;
    auto digits = [&](int Count, int& Value) {
        Value = 0;
        for (int k = 0; k < Count; ++k, ++pos) {
            if (pos >= Text.size() || Text.at(pos) < u'0' || Text.at(pos) > u'9')
                return false;
            Value = Value * 10 + (Text.at(pos).unicode() - u'0');
        }
        return true;
    };
    auto is = [&](QChar c) { return pos < Text.size() && Text.at(pos) == c; };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!digits(4, y) || !is(u'-') || (++pos, !digits(2, mo)) || !is(u'-') || (++pos, !digits(2, d)))
        return false;
    if (!is(u'T') && !is(u' '))
        return false;
    ++pos;
    if (!digits(2, h) || !is(u':') || (++pos, !digits(2, mi)))
        return false;
    if (is(u':')) {
        ++pos;
        if (!digits(2, s))
            return false;
        if (is(u'.') || is(u',')) {
            ++pos;
            int scale = 100, count = 0;
            while (pos < Text.size() && Text.at(pos) >= u'0' && Text.at(pos) <= u'9') {
                ms += (Text.at(pos).unicode() - u'0') * scale;
                scale /= 10;
                ++pos;
                ++count;
            }
            if (count == 0)
                return false;
        }
    }
    HasTZO = false;
    TZO = 0;
    if (is(u'Z') || is(u'z')) {
        ++pos;
        HasTZO = true;
    } else if (is(u'+') || is(u'-')) {
        const bool negative = is(u'-');
        ++pos;
        int th = 0, tm = 0;
        if (!digits(2, th))
            return false;
        if (is(u':'))
            ++pos;
        if (!digits(2, tm) || th > 23 || tm > 59)
            return false;
        HasTZO = true;
        TZO = negative ? -(th * 60 + tm) : th * 60 + tm;
    }
    return pos == Text.size() && TryEncodeDateTime(y, mo, d, h, mi, s, ms, Local);
}

}  // namespace

QString FormatTZO(std::int16_t TZO, bool WithSeparator)
{
    TFixedText r;
    r.AddTZO(TZO, WithSeparator);
    return r.ToString();
}

void TDateTimeEx::Init(bool _ForceServerDateTime)
{
    *this = TDateTimeEx();
    FForceServerDate = _ForceServerDateTime;
}

TDateTimeEx TDateTimeEx::Empty()
{
    return TDateTimeEx();
}

bool TDateTimeEx::Assigned() const
{
    return DateTimeToMSecs(FOriginalLocalDate) != 0 || FForceServerDate;
}

TDateTimeEx TDateTimeEx::DateOf() const
{
    TDateTimeEx r = *this;
    r.FOriginalLocalDate = ::DateOf(FOriginalLocalDate);
    return r;
}

std::int64_t TDateTimeEx::UTCMSecs(std::int16_t _DefBias) const
{
    if (FForceServerDate)
        return DateTimeToLinearMSecs(NowUTCDateTime());
    if (!Assigned())
        return 0;
    const std::int16_t bias = FTZODefined ? FTZO : _DefBias;
    return DateTimeToLinearMSecs(FOriginalLocalDate) - bias * MSecsPerMinute;
}

TDateTime TDateTimeEx::GetUTC(std::int16_t _DefBias) const
{
    if (FForceServerDate)
        return NowUTCDateTime();
    if (!Assigned())
        return 0;
    return LinearMSecsToDateTime(UTCMSecs(_DefBias));
}

bool operator==(const TDateTimeEx& _a, const TDateTimeEx& _b)
{
    return DateTimeToLinearMSecs(_a.FOriginalLocalDate) == DateTimeToLinearMSecs(_b.FOriginalLocalDate) &&
           _a.FTZO == _b.FTZO;
}

bool operator>(const TDateTimeEx& _a, const TDateTimeEx& _b)
{
    if (_a.FTZODefined && _b.FTZODefined)
        return _a.UTCMSecs(0) > _b.UTCMSecs(0);
    return DateTimeToLinearMSecs(_a.FOriginalLocalDate) > DateTimeToLinearMSecs(_b.FOriginalLocalDate);
}

bool operator<(const TDateTimeEx& _a, const TDateTimeEx& _b)
{
    return _b > _a;
}

TDateTimeEx TDateTimeEx::IncDay(std::int32_t _Days) const
{
    return IncMilliSecond(ScaledMSecs(_Days, MSecsPerDayInt));
}

TDateTimeEx TDateTimeEx::IncHour(std::int64_t _Hrs) const
{
    return IncMilliSecond(ScaledMSecs(_Hrs, 60 * MSecsPerMinute));
}

TDateTimeEx TDateTimeEx::IncMinute(std::int64_t _Minutes) const
{
    return IncMilliSecond(ScaledMSecs(_Minutes, MSecsPerMinute));
}

TDateTimeEx TDateTimeEx::IncSecond(std::int64_t _Seconds) const
{
    return IncMilliSecond(ScaledMSecs(_Seconds, 1000));
}

TDateTimeEx TDateTimeEx::IncMilliSecond(std::int64_t _ms) const
{
    TDateTimeEx r = *this;
    r.FOriginalLocalDate = IncLinearMSecs(FOriginalLocalDate, _ms);
    return r;
}

std::int64_t TDateTimeEx::TimeSpan(const TDateTimeEx& _Between, TDateTimeExTimeSpanResult _ResultAs) const
{
    const std::int64_t a = UTCMSecs(0);
    const std::int64_t b = _Between.UTCMSecs(0);
    const std::int64_t ms = a > b ? a - b : b - a;
    switch (_ResultAs) {
    case raYear:
        return ms / 31557600000LL;  // 365.25 days
    case raMonth:
        return ms / 2629800000LL;  // 30.4375 days
    case raDay:
        return ms / MSecsPerDayInt;
    case raHour:
        return ms / 3600000;
    case raMinute:
        return ms / MSecsPerMinute;
    case raSecond:
        return ms / 1000;
    case raMilliSecond:
        break;
    }
    return ms;
}

QString TDateTimeEx::TZOToString(bool _WithSeparator) const
{
    return FormatTZO(FTZO, _WithSeparator);
}

void TDateTimeEx::StringToTZO(const QString& _TZO, bool _WithSeparator)
{
    int offset = 0;
    if (_TZO.size() == 5 || (_TZO.size() == 6 && _WithSeparator)) {
        // The minutes are the last two characters: "+01:30" and "+0130" both give 90.
        offset = atoi(_TZO.mid(1, 2)) * 60 + atoi(_TZO.right(2));
        if (_TZO.at(0) == u'-')
            offset = -offset;
    }
    SetTZO(static_cast<std::int16_t>(offset));
}

QString TDateTimeEx::LocalToString() const
{
    return XDateTimeToStr(FOriginalLocalDate);
}

QString TDateTimeEx::LocalToString(const TFormatSettings& _FormatSettings) const
{
    return XDateTimeToStr(FOriginalLocalDate, _FormatSettings);
}

QString TDateTimeEx::LocalWithTZOToString() const
{
    QString r = LocalToString();
    if (FTZODefined && HasTimeOfDay(FOriginalLocalDate))
        r += u' ' + TZOToString(true);
    return r;
}

QString TDateTimeEx::UTCToString() const
{
    return XDateTimeToStr(GetUTC(0));
}

QString TDateTimeEx::UTCWithTZOToString() const
{
    return UTCToString() + QStringLiteral(" (UTC)");
}

QString TDateTimeEx::ToNormDateTimeString() const
{
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    DecodeDateTime(FOriginalLocalDate, y, m, d, h, n, s, z);  // all parts 0 when out of range
    TFixedText r;
    r.Add(y, 4);
    for (const int part : {m, d, h, n, s})
        r.Add(part, 2);
    r.Add(z, 3);
    if (FTZODefined && HasTimeOfDay(FOriginalLocalDate))
        r.AddTZO(FTZO, true);
    return r.ToString();
}

QString TDateTimeEx::ToStringTab() const
{
    return LocalToString() + u'\t' + QString::number(FTZO);
}

void TDateTimeEx::ParseString(const QString& _s, int& _px)
{
    const QString dateText = TStrTools::Parse(_s, _px, u'\t');
    const QString tzoText = TStrTools::Parse(_s, _px, u'\t');
    const TDateTime local = XStrToDateTime(dateText);
    const std::int16_t tzo = CheckedTZO(atol64(tzoText), tzoText);
    Init(false);
    FOriginalLocalDate = local;
    SetTZO(tzo);
}

void TDateTimeEx::FromString(const QString& _s)
{
    const QString text = _s.trimmed();
    const int blank = text.lastIndexOf(u' ');
    const QString tail = blank >= 0 ? text.mid(blank + 1) : QString();
    if (blank >= 0 && IsIntegerText(tail)) {
        const TDateTime local = XStrToDateTime(text.left(blank));
        const std::int16_t tzo = CheckedTZO(atol64(tail), tail);
        Init(false);
        FOriginalLocalDate = local;
        SetTZO(tzo);
        return;
    }
    // No offset after the last blank (or no blank): the whole text is the date-time.
    const TDateTime local = XStrToDateTime(text);
    Init(false);
    FOriginalLocalDate = local;
}

QString TDateTimeEx::ToXMLTimeString() const
{
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    if (!Assigned() || !DecodeDateTime(FOriginalLocalDate, y, m, d, h, n, s, z))
        return {};
    TFixedText r;
    r.Add(y, 4);
    r.Add(u'-');
    r.Add(m, 2);
    r.Add(u'-');
    r.Add(d, 2);
    r.Add(u'T');
    r.Add(h, 2);
    r.Add(u':');
    r.Add(n, 2);
    r.Add(u':');
    r.Add(s, 2);
    r.Add(u'.');
    r.Add(z, 3);
    if (FTZO == 0)
        r.Add(u'Z');
    else
        r.AddTZO(FTZO, true);
    return r.ToString();
}

void TDateTimeEx::FromXMLTimeString(const QString& _XMLT)
{
    Init(false);
    if (_XMLT.isEmpty())
        return;
    TDateTime local = 0;
    bool hasTZO = false;
    int tzo = 0;
    if (ReadXMLDateTime(_XMLT, local, hasTZO, tzo)) {
        FOriginalLocalDate = local;
        if (hasTZO)
            SetTZO(static_cast<std::int16_t>(tzo));
        return;
    }
    UnFormatDateEx(QStringLiteral("YYYY-MM-DD HH:NN:SS.ZZZTTTTTT"), _XMLT, false, *this, 0);
}

void TDateTimeEx::WriteFTX(QTextStream& F, const QString& A, const QString& B, const QString& C) const
{
    const auto line = [&](const char* Suffix, const QString& Value) {
        F << B << C << Suffix << A << '=' << Value << '\n';
    };
    line("", LocalToString());
    line("_TZO", TZOToString(true));
    line("_UTC", UTCToString());
    line("_UTCTZO", UTCWithTZOToString());
    line("_WTZO", LocalWithTZOToString());
}
