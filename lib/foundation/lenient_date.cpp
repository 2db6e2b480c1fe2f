#include "lenient_date.h"

#include "date_formats.h"
#include "exceptions.h"
#include "format_settings.h"

#include <cmath>
#include <optional>

namespace {

QString DigitsOf(const QString& Text)
{
    QString digits;
    for (const QChar c : Text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

int Number(const QString& Digits, int From, int Count)
{
    return Digits.mid(From, Count).toInt();
}

std::optional<TDateTime> ValidDate(int Year, int Month, int Day)
{
    TDateTime value = 0;
    if (TryEncodeDate(Year, Month, Day, value))
        return value;
    return std::nullopt;
}

// The first valid date of the candidates (year, month, day).
std::optional<TDateTime> FirstValid(std::initializer_list<std::array<int, 3>> Candidates)
{
    for (const auto& c : Candidates) {
        if (const auto d = ValidDate(c[0], c[1], c[2]))
            return d;
    }
    return std::nullopt;
}

// "+n" / "-n" typed as such: the sign is the first character that is not blank.
std::optional<TDateTime> DayOffset(const QString& Text, TDateTime Base)
{
    const QString t = Text.trimmed();
    if (t.isEmpty() || (t.at(0) != u'+' && t.at(0) != u'-'))
        return std::nullopt;
    bool ok = false;
    int n = t.mid(1).trimmed().toInt(&ok);
    if (!ok)
        n = 1;
    return t.at(0) == u'+' ? Base + n : Base - n;
}

// Monday of ISO week Week of Year.
std::optional<TDateTime> IsoWeekMonday(int Year, int Week)
{
    const QDate jan4(Year, 1, 4);
    if (!jan4.isValid() || Week < 1)
        return std::nullopt;
    const QDate monday = jan4.addDays(1 - jan4.dayOfWeek()).addDays(qint64(Week - 1) * 7);
    int weekYear = 0;
    monday.weekNumber(&weekYear);
    if (weekYear != Year)
        return std::nullopt;
    return QDateToDateTime(monday);
}

std::optional<TDateTime> FromDigits(const QString& Text, const QString& D, TDateOrder Order, int BY, int BM, int BD)
{
    switch (D.size()) {
    case 2: {
        const int v = Number(D, 0, 2);
        if (Text.contains(u'w'))
            return v == 0 ? std::nullopt : IsoWeekMonday(BY, v);
        switch (Order) {
        case doMDY: return FirstValid({{BY, v, BD}, {BY, BM, v}, {v, BM, BD}});
        case doDMY: return FirstValid({{BY, BM, v}, {BY, v, BD}, {v, BM, BD}});
        case doYMD: return FirstValid({{v, BM, BD}, {BY, v, BD}, {BY, BM, v}});
        }
        return std::nullopt;
    }
    case 4: {
        const int ab = Number(D, 0, 2);
        const int cd = Number(D, 2, 2);
        return FirstValid({{BY, ab, cd}, {BY, cd, ab}, {ab, cd, 1}, {cd, ab, 1}, {Number(D, 0, 4), 1, 1}});
    }
    case 6: {
        const int ab = Number(D, 0, 2);
        const int cd = Number(D, 2, 2);
        const int ef = Number(D, 4, 2);
        switch (Order) {
        case doMDY: return ValidDate(ef, ab, cd);
        case doDMY: return FirstValid({{ef, cd, ab}, {Number(D, 2, 4), ab, 1}});
        case doYMD: return FirstValid({{ab, cd, ef}, {Number(D, 0, 4), ef, 1}});
        }
        return std::nullopt;
    }
    case 8: {
        const int a = Number(D, 0, 4);
        const int b = Number(D, 4, 4);
        const int current = QDate::currentDate().year();
        if ((a > 3112 && ValidDate(a, 1, 1)) || std::abs(a - current) < std::abs(b - current))
            return FirstValid({{a, Number(D, 4, 2), Number(D, 6, 2)}, {a, Number(D, 6, 2), Number(D, 4, 2)}});
        if (!ValidDate(b, 1, 1))
            return std::nullopt;
        return FirstValid({{b, Number(D, 2, 2), Number(D, 0, 2)}, {b, Number(D, 0, 2), Number(D, 2, 2)}});
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

TDateTime EncodeTimeX(int Hour, int Minute, int Second)
{
    return EncodeTime(std::clamp(Hour, 0, 23), std::clamp(Minute, 0, 59), std::clamp(Second, 0, 59), 0);
}

TDateTime ExStrToTime(const QString& Text, bool RaiseError)
{
    const QString digits = DigitsOf(Text);
    TDateTime result = 0;
    bool read = false;  // a step has read the text (midnight included)
    if (digits.size() == 2) {
        const int n = digits.toInt();
        if (n == 59) {
            result = EncodeTime(23, 59, 59, 999);
            read = true;
        } else if (n <= 22) {
            result = EncodeTime(n, 0, 0, 0);
            read = true;
        }
    } else if (digits.size() == 4) {
        result = EncodeTimeX(Number(digits, 0, 2), Number(digits, 2, 2), 0);
        read = true;
    } else if (digits.size() == 6) {
        result = EncodeTimeX(Number(digits, 0, 2), Number(digits, 2, 2), Number(digits, 4, 2));
        read = true;
    } else if (Text.trimmed() == u".") {
        result = TimeOf(Now());
        read = true;
    } else {
        TDateTime t = 0;
        read = TryStrToTime(digits, t, FormatSettings());
        result = read ? t : 0;
    }
    if (DateTimeToMSecs(result) == 0) {
        TDateTime t = 0;
        if (TryStrToTime(Text, t, FormatSettings())) {
            result = t;
            read = true;
        }
    }
    if (!read && RaiseError)
        throw EConvertError(u"'"_qs + Text + u"' is not a valid time"_qs);
    return TimeOf(result);
}

TDateTime ExStrToDate(const QString& Text, TDateTime BaseDate)
{
    TDateTime base = BaseDate;
    if (std::abs(base) < 0.9 || Text.contains(u'.'))
        base = Date();
    base = DateOf(base);
    const TDateOrder order = GetDateOrder(FormatSettings().ShortDateFormat);
    int by = 0, bm = 0, bd = 0;
    DecodeDate(base, by, bm, bd);

    std::optional<TDateTime> result;
    TDateTime parsed = 0;
    if (TryStrToDate(Text, parsed, FormatSettings()) && std::abs(parsed) >= 0.0001)
        result = parsed;
    if (!result)
        result = DayOffset(Text, base);
    if (!result)
        result = FromDigits(Text, DigitsOf(Text), order, by, bm, bd);
    if (!result && Text.contains(u'.'))
        result = Date();
    const TDateTime value = result ? DateOf(*result) : 0;
    if (std::abs(value) < 0.0001)
        throw EConvertError(u"'"_qs + Text + u"' is not a valid date"_qs);
    return value;
}

TDateTime StartOfTheWeek(int FirstDayOfWeek, TDateTime Value)
{
    const TDateTime day = DateOf(Value);
    const int dow = DateTimeToQDate(day).dayOfWeek();  // 1 Monday ... 7 Sunday
    return day - ((dow - FirstDayOfWeek + 7) % 7);
}

TDateTime EndOfTheWeek(int FirstDayOfWeek, TDateTime Value)
{
    return StartOfTheWeek(FirstDayOfWeek, Value) + 6 + EncodeTime(23, 59, 59, 999);
}
