#include "date_formats.h"

#include "conversions.h"
#include "exceptions.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

std::atomic<std::uint8_t> DateTimeExViewSetting{0};
std::atomic<std::int32_t> LocalTZID{-2};
std::atomic<std::int16_t> LocalTZO{0};
std::atomic<TGetLocalTZOFunc> OnGetLocalTZO{nullptr};

namespace {

// Two-digit years lie within this many years before the current year, or after it.
constexpr int TwoDigitYearCenturyWindow = 50;

// Nested formats (c, t, ddddd ...) are expanded this deep at most.
constexpr int MaxFormatLevel = 2;

struct TParts {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
};

bool SplitParts(TDateTime Value, TParts& P)
{
    return DecodeDateTime(Value, P.Year, P.Month, P.Day, P.Hour, P.Min, P.Sec, P.MSec);
}

QString DigitText(int Value, int Count)
{
    QString s;
    AppendDigits(s, Value, Count);
    return s;
}

char16_t UpperAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - 32) : u;
}

bool IsAsciiLetter(char16_t u)
{
    return u >= u'A' && u <= u'Z';
}

// Number of characters from I on that equal the character at I (ignoring case).
int RunLength(const QString& Format, int I)
{
    const char16_t c = UpperAscii(Format.at(I));
    int n = 1;
    while (I + n < Format.size() && UpperAscii(Format.at(I + n)) == c)
        ++n;
    return n;
}

bool StartsWithAt(const QString& Text, int I, QStringView Word)
{
    return QStringView(Text).mid(I).startsWith(Word, Qt::CaseInsensitive);
}

bool UsesTwelveHourClock(const QString& Format)
{
    for (int i = 0; i < Format.size(); ++i) {
        if (UpperAscii(Format.at(i)) == u'A' &&
            (StartsWithAt(Format, i, u"AMPM") || StartsWithAt(Format, i, u"AM/PM") || StartsWithAt(Format, i, u"A/P")))
            return true;
    }
    return false;
}

// Month and day names (the program's format settings carry none).
QString MonthName(int Month, int Letters)
{
    return QLocale::c().monthName(Month, Letters == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString DayName(const TParts& P, int Letters)
{
    const int dow = QDate(P.Year, P.Month, P.Day).dayOfWeek();
    return QLocale::c().dayName(dow, Letters == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
}

void AppendFormat(QString& Out, const QString& Format, const TParts& P, const TFormatSettings& S, int Level)
{
    if (Level > MaxFormatLevel)
        return;
    const bool twelveHour = UsesTwelveHourClock(Format);
    char16_t lastToken = u' ';
    int i = 0;
    while (i < Format.size()) {
        const QChar starter = Format.at(i);
        char16_t token = UpperAscii(starter);
        if (IsAsciiLetter(token)) {
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        switch (token) {
        case u'Y': {
            const int n = RunLength(Format, i);
            if (n <= 2)
                AppendDigits(Out, P.Year % 100, 2);
            else
                AppendDigits(Out, P.Year, 4);
            i += n;
            break;
        }
        case u'M': {
            const int n = RunLength(Format, i);
            if (n <= 2)
                AppendDigits(Out, P.Month, n);
            else
                Out += MonthName(P.Month, n);
            i += n;
            break;
        }
        case u'D': {
            const int n = RunLength(Format, i);
            if (n <= 2) {
                AppendDigits(Out, P.Day, n);
            } else if (n <= 4) {
                Out += DayName(P, n);
            } else {
                AppendFormat(Out, n == 5 ? S.ShortDateFormat : S.LongDateFormat, P, S, Level + 1);
            }
            i += n;
            break;
        }
        case u'H': {
            const int n = RunLength(Format, i);
            int h = P.Hour;
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            AppendDigits(Out, h, n == 1 ? 1 : 2);
            i += n;
            break;
        }
        case u'N':
        case u'S': {
            const int n = RunLength(Format, i);
            AppendDigits(Out, token == u'N' ? P.Min : P.Sec, n == 1 ? 1 : 2);
            i += n;
            break;
        }
        case u'Z': {
            const int n = RunLength(Format, i);
            AppendDigits(Out, P.MSec, n <= 2 ? 1 : 3);
            i += n;
            break;
        }
        case u'T': {
            const int n = RunLength(Format, i);
            AppendFormat(Out, n == 1 ? S.ShortTimeFormat : S.LongTimeFormat, P, S, Level + 1);
            i += n;
            break;
        }
        case u'C': {
            i += RunLength(Format, i);
            AppendFormat(Out, S.ShortDateFormat, P, S, Level + 1);
            if (P.Hour != 0 || P.Min != 0 || P.Sec != 0 || P.MSec != 0) {
                Out += u' ';
                AppendFormat(Out, S.LongTimeFormat, P, S, Level + 1);
            }
            break;
        }
        case u'A': {
            const bool pm = P.Hour >= 12;
            if (StartsWithAt(Format, i, u"AMPM")) {
                Out += pm ? S.TimePMString : S.TimeAMString;
                i += 4;
            } else if (StartsWithAt(Format, i, u"AM/PM")) {
                Out += Format.mid(pm ? i + 3 : i, 2);
                i += 5;
            } else if (StartsWithAt(Format, i, u"A/P")) {
                Out += Format.at(pm ? i + 2 : i);
                i += 3;
            } else {
                Out += starter;
                ++i;
            }
            break;
        }
        case u'/':
            Out += S.DateSeparator;
            ++i;
            break;
        case u':':
            Out += S.TimeSeparator;
            ++i;
            break;
        case u'\'':
        case u'"': {
            const int end = Format.indexOf(starter, i + 1);
            const int stop = end < 0 ? Format.size() : end;
            Out += QStringView(Format).mid(i + 1, stop - i - 1);
            i = end < 0 ? Format.size() : end + 1;
            break;
        }
        default:
            Out += starter;
            ++i;
            break;
        }
    }
}

// ---- Reading ----------------------------------------------------------------------------

class TScanner {
public:
    explicit TScanner(const QString& Text) : FText(Text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    int Pos() const { return FPos; }
    void SetPos(int Pos) { FPos = Pos; }

    void SkipBlanks()
    {
        while (FPos < FText.size() && FText.at(FPos).isSpace())
            ++FPos;
    }

    // Reads 1 to MaxDigits decimal digits; further digits are refused, or with StopAtMax left
    // for the next read.
    bool Number(int& Value, int& Count, int MaxDigits, bool StopAtMax = false)
    {
        Value = 0;
        Count = 0;
        while (FPos < FText.size() && FText.at(FPos) >= u'0' && FText.at(FPos) <= u'9') {
            if (Count == MaxDigits && StopAtMax)
                break;
            if (++Count > MaxDigits)
                return false;
            Value = Value * 10 + (FText.at(FPos).unicode() - u'0');
            ++FPos;
        }
        return Count > 0;
    }

    bool Char(QChar C)
    {
        if (FPos < FText.size() && !C.isNull() && FText.at(FPos) == C) {
            ++FPos;
            return true;
        }
        return false;
    }

    bool Word(const QString& W)
    {
        if (W.isEmpty() || !StartsWithAt(FText, FPos, W))
            return false;
        FPos += W.size();
        return true;
    }

private:
    const QString& FText;
    int FPos = 0;
};

// The separator that the short date format itself writes between its numbers, when it is
// not "/" (which stands for the date separator).
QChar LiteralDateSeparator(const QString& DateFormat)
{
    for (const QChar c : DateFormat) {
        const char16_t u = UpperAscii(c);
        if (!IsAsciiLetter(u) && u != u'/' && u != u'\'' && u != u'"' && !c.isSpace())
            return c;
    }
    return {};
}

int ExpandTwoDigitYear(int Year)
{
    const int base = QDate::currentDate().year() - TwoDigitYearCenturyWindow;
    Year += base / 100 * 100;
    if (Year < base)
        Year += 100;
    return Year;
}

bool ScanDate(TScanner& Sc, const TFormatSettings& S, TDateTime& Date)
{
    const QChar literal = LiteralDateSeparator(S.ShortDateFormat);
    auto separator = [&] { return Sc.Char(S.DateSeparator) || Sc.Char(literal); };
    Sc.SkipBlanks();
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!Sc.Number(n1, l1, 4) || !separator() || !Sc.Number(n2, l2, 4))
        return false;
    // A separator after day and month without a year ("5.3.") is how many users type a
    // date of this year.
    const bool three = separator() && Sc.Number(n3, l3, 4);
    int y = 0, m = 0, d = 0, yearDigits = 4;
    const TDateOrder order = GetDateOrder(S.ShortDateFormat);
    if (!three) {
        y = QDate::currentDate().year();
        if (order == doDMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    } else if (order == doMDY) {
        m = n1, d = n2, y = n3, yearDigits = l3;
    } else if (order == doDMY) {
        d = n1, m = n2, y = n3, yearDigits = l3;
    } else {
        y = n1, m = n2, d = n3, yearDigits = l1;
    }
    if (yearDigits <= 2)
        y = ExpandTwoDigitYear(y);
    return TryEncodeDate(y, m, d, Date);
}

bool ScanAmPm(TScanner& Sc, const TFormatSettings& S, int& BaseHour)
{
    if (Sc.Word(S.TimeAMString) || Sc.Word(QStringLiteral("AM")))
        BaseHour = 0;
    else if (Sc.Word(S.TimePMString) || Sc.Word(QStringLiteral("PM")))
        BaseHour = 12;
    else
        return false;
    return true;
}

bool ScanTime(TScanner& Sc, const TFormatSettings& S, TDateTime& Time)
{
    Sc.SkipBlanks();
    int baseHour = -1;
    if (ScanAmPm(Sc, S, baseHour))
        Sc.SkipBlanks();
    int h = 0, n = 0, s = 0, z = 0, len = 0;
    if (!Sc.Number(h, len, 2))
        return false;
    if (Sc.Char(S.TimeSeparator)) {
        if (!Sc.Number(n, len, 2))
            return false;
        if (Sc.Char(S.TimeSeparator)) {
            if (!Sc.Number(s, len, 2))
                return false;
            if ((Sc.Char(S.DecimalSeparator) || Sc.Char(u'.')) && !Sc.Number(z, len, 3))
                return false;
        }
    }
    if (baseHour < 0) {
        Sc.SkipBlanks();
        ScanAmPm(Sc, S, baseHour);
    }
    if (baseHour >= 0) {
        if (h == 0 || h > 12)
            return false;
        if (h == 12)
            h = 0;
        h += baseHour;
    }
    Sc.SkipBlanks();
    return TryEncodeTime(h, n, s, z, Time);
}

[[noreturn]] void RaiseConvertError(const QString& Text, const char* What)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(Text, QLatin1String(What)));
}

bool IsBlank(const QString& Text)
{
    for (const QChar c : Text)
        if (!c.isSpace())
            return false;
    return true;
}

// ---- Display modes of TDateTimeEx -------------------------------------------------------

// The offset of this computer's plant at the moment of Value.
std::int16_t PlantTZO(const TDateTimeEx& Value, bool AskHook)
{
    const TGetLocalTZOFunc hook = OnGetLocalTZO.load();
    if (AskHook && hook != nullptr)
        return hook(LocalTZID.load(), Value);
    return LocalTZO.load();
}

// The date-time that the display mode shows for Value, and the offset of the zone that it
// is expressed in: the value's own (modes 0, 1), UTC (mode 2), the plant's zone (mode 3,
// the UTC moment moved into that zone). An empty value stays as it is.
struct TShown {
    TDateTime Value = 0;
    std::int16_t TZO = 0;
};

TShown ShownMoment(const TDateTimeEx& Value, std::uint8_t Mode, bool AskHook)
{
    if (!Value.Assigned() || (Mode != 2 && Mode != 3))
        return {Value.GetLocal(), Value.GetTZO()};
    if (Mode == 2)
        return {Value.GetUTC(0), 0};
    const std::int16_t tzo = PlantTZO(Value, AskHook);
    return {IncLinearMSecs(Value.GetUTC(0), std::int64_t{tzo} * 60000), tzo};
}

QString WithModeSuffix(QString Text, const TDateTimeEx& Value, std::uint8_t Mode)
{
    if (Text.isEmpty() || !Value.TZODefined() || !HasTimeOfDay(Value.GetLocal()))
        return Text;
    if (Mode == 1)
        Text += Value.TZOToString(true);
    else if (Mode == 2)
        Text += QStringLiteral(" (UTC)");
    return Text;
}

// Position of the first occurrence of Token in Pattern, -1 when none (patterns and tokens
// are short: a plain scan beats the general search).
int TokenPos(const QString& Pattern, QStringView Token)
{
    const qsizetype last = Pattern.size() - Token.size();
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype k = 0;
        while (k < Token.size() && Pattern.at(i + k) == Token.at(k))
            ++k;
        if (k == Token.size())
            return static_cast<int>(i);
    }
    return -1;
}

int ReadAt(const QString& Text, int Pos, int Count)
{
    if (Pos < 0 || Pos >= Text.size())
        return 0;
    return atoi(QString::fromRawData(Text.constData() + Pos, std::min<qsizetype>(Count, Text.size() - Pos)));
}

// Replaces the first Token by Value written with as many digits as the token has letters.
void ReplaceFirstByDigits(QString& Text, QStringView Token, int Value)
{
    const int p = TokenPos(Text, Token);
    if (p < 0)
        return;
    QChar* d = Text.data() + p;
    for (int i = static_cast<int>(Token.size()) - 1; i >= 0; --i, Value /= 10)
        d[i] = QLatin1Char(static_cast<char>('0' + (Value < 0 ? 0 : Value % 10)));
}

}  // namespace

void AppendDigits(QString& Out, int Value, int Digits)
{
    char16_t buf[16];
    int n = 0;
    unsigned v = Value < 0 ? 0U : static_cast<unsigned>(Value);
    do {
        buf[15 - n++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (; n < Digits && n < 16; ++n)
        buf[15 - n] = u'0';
    Out.append(reinterpret_cast<const QChar*>(buf + 16 - n), n);
}

// ---- Patterns of the format settings ----------------------------------------------------

TDateOrder GetDateOrder(const QString& DateFormat)
{
    for (const QChar c : DateFormat) {
        switch (UpperAscii(c)) {
        case u'D':
            return doDMY;
        case u'E':
        case u'Y':
            return doYMD;
        case u'M':
            return doMDY;
        default:
            break;
        }
    }
    return doMDY;
}

QString FormatDateTime(const QString& Format, TDateTime Value, const TFormatSettings& Settings)
{
    TParts p;
    if (!SplitParts(Value, p))
        return {};
    QString out;
    out.reserve(Format.size() + 8);
    AppendFormat(out, Format, p, Settings, 0);
    return out;
}

QString FormatDateTime(const QString& Format, TDateTime Value)
{
    return FormatDateTime(Format, Value, FormatSettings());
}

bool TryStrToDate(const QString& Text, TDateTime& Value, const TFormatSettings& Settings)
{
    TScanner sc(Text);
    TDateTime d = 0;
    if (!ScanDate(sc, Settings, d))
        return false;
    sc.SkipBlanks();
    if (!sc.AtEnd())
        return false;
    Value = d;
    return true;
}

bool TryStrToTime(const QString& Text, TDateTime& Value, const TFormatSettings& Settings)
{
    TScanner sc(Text);
    TDateTime t = 0;
    if (!ScanTime(sc, Settings, t) || !sc.AtEnd())
        return false;
    Value = t;
    return true;
}

bool TryStrToDateTime(const QString& Text, TDateTime& Value, const TFormatSettings& Settings)
{
    TScanner sc(Text);
    TDateTime d = 0;
    if (ScanDate(sc, Settings, d)) {
        sc.SkipBlanks();
        if (sc.AtEnd()) {
            Value = d;
            return true;
        }
        TDateTime t = 0;
        if (ScanTime(sc, Settings, t) && sc.AtEnd()) {
            Value = CombineDateTime(d, t);
            return true;
        }
    }
    return TryStrToTime(Text, Value, Settings);
}

TDateTime StrToDate(const QString& Text, const TFormatSettings& Settings)
{
    TDateTime v = 0;
    if (!TryStrToDate(Text, v, Settings))
        RaiseConvertError(Text, "date");
    return v;
}

TDateTime StrToTime(const QString& Text, const TFormatSettings& Settings)
{
    TDateTime v = 0;
    if (!TryStrToTime(Text, v, Settings))
        RaiseConvertError(Text, "time");
    return v;
}

TDateTime StrToDateTime(const QString& Text, const TFormatSettings& Settings)
{
    TDateTime v = 0;
    if (!TryStrToDateTime(Text, v, Settings))
        RaiseConvertError(Text, "date and time");
    return v;
}

// ---- Display texts ----------------------------------------------------------------------

std::uint8_t GetDateTimeExViewSetting(bool WithTZO, bool WithoutTZO, bool UTC, bool LocalTime)
{
    if (WithTZO)
        return 1;
    if (WithoutTZO)
        return 0;
    if (UTC)
        return 2;
    if (LocalTime)
        return 3;
    return 0;
}

QString XDateTimeToStr(TDateTime Value, const TFormatSettings& Settings)
{
    TParts p;
    if (DateTimeToMSecs(Value) == 0 || !SplitParts(Value, p))
        return {};
    QString out;
    out.reserve(24);
    AppendFormat(out, Settings.ShortDateFormat, p, Settings, 0);
    if (p.Hour != 0 || p.Min != 0 || p.Sec != 0 || p.MSec != 0) {
        out += u' ';
        AppendFormat(out, Settings.LongTimeFormat, p, Settings, 0);
    }
    return out;
}

QString XDateTimeToStr(TDateTime Value)
{
    return XDateTimeToStr(Value, FormatSettings());
}

QString XDateToStr(TDateTime Value)
{
    if (DateTimeToMSecs(Value) == 0)
        return {};
    return FormatDateTime(FormatSettings().ShortDateFormat, Value);
}

QString XTimeToStr(TDateTime Value)
{
    if (DateTimeToMSecs(Value) == 0)
        return {};
    return FormatDateTime(FormatSettings().LongTimeFormat, Value);
}

QString XDateTimeToStr(const TDateTimeEx& Value)
{
    const std::uint8_t mode = DateTimeExViewSetting.load();
    return WithModeSuffix(XDateTimeToStr(ShownMoment(Value, mode, true).Value), Value, mode);
}

QString XTimeToStr(const TDateTimeEx& Value)
{
    // Mode 3 takes the plant's offset found at start-up here, without asking the zone module.
    const std::uint8_t mode = DateTimeExViewSetting.load();
    return WithModeSuffix(XTimeToStr(ShownMoment(Value, mode, false).Value), Value, mode);
}

TDateTime XStrToDateTime(const QString& Text)
{
    if (IsBlank(Text))
        return 0;
    return StrToDateTime(Text, FormatSettings());
}

TDateTime XStrtoTime(const QString& Text)
{
    if (IsBlank(Text))
        return 0;
    return StrToTime(Text, FormatSettings());
}

void XStrToDateTimeEx(const QString& Text, TDateTimeEx& Result)
{
    Result.Init(false);
    if (IsBlank(Text))
        return;
    const TFormatSettings& s = FormatSettings();
    const QString formats = QString(s.ShortDateFormat).replace(u'/', s.DateSeparator) +
                            QString(s.LongTimeFormat).replace(u'/', s.TimeSeparator);
    const bool hasOffset = Text.count(u'+') > formats.count(u'+') || Text.count(u'-') > formats.count(u'-');
    if (!hasOffset) {
        Result.SetLocal(XStrToDateTime(Text));
        return;
    }
    const int p = std::max(Text.lastIndexOf(u'+'), Text.lastIndexOf(u'-'));
    TDateTime local = 0;
    if (!TryStrToDateTime(Text.left(p), local, s))
        RaiseConvertError(Text, "date and time");
    // The offset: hours, then minutes with or without ":" ("+01:00", "+0100", "+1").
    TScanner sc(Text);
    sc.SetPos(p + 1);
    int hours = 0, minutes = 0, len = 0;
    bool ok = sc.Number(hours, len, 2, true);
    sc.SkipBlanks();
    if (ok && !sc.AtEnd()) {
        sc.Char(u':');
        ok = sc.Number(minutes, len, 2) && len == 2;
    }
    sc.SkipBlanks();
    if (!ok || !sc.AtEnd() || hours > 23 || minutes > 59)
        RaiseConvertError(Text, "date and time");
    const int offset = hours * 60 + minutes;
    Result.SetLocal(local);
    Result.SetTZO(static_cast<std::int16_t>(Text.at(p) == u'-' ? -offset : offset));
}

// ---- Fixed patterns ---------------------------------------------------------------------

void UnFormatDateEx(const QString& Pattern, const QString& Text, bool RaiseError, TDateTimeEx& Result,
                    std::int16_t DefaultDay)
{
    Result.Init(false);
    QString pattern = Pattern.toUpper();
    while (!pattern.isEmpty() && pattern.back() == u' ')
        pattern.chop(1);

    int year = 0;
    if (const int p = TokenPos(pattern, u"YYYY"); p >= 0) {
        year = ReadAt(Text, p, 4);
    } else if (const int q = TokenPos(pattern, u"YY"); q >= 0) {
        year = ReadAt(Text, q, 2);
        year += year < 40 ? 2000 : 1900;
    }
    const int pm = TokenPos(pattern, u"MM");
    const int month = pm >= 0 ? ReadAt(Text, pm, 2) : 0;
    const int pd = TokenPos(pattern, u"DD");
    const int day = pd >= 0 ? ReadAt(Text, pd, 2) : DefaultDay;

    TDateTime date = 0;
    if (year != 0 && month != 0 && day != 0) {
        if (!TryEncodeDate(year, month, day, date)) {
            date = 0;
            if (RaiseError)
                throw EConvertError(QStringLiteral("Invalid argument to date encode"));
        }
    } else if (RaiseError) {
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    }

    TDateTime time = 0;
    const int hours = ReadAt(Text, TokenPos(pattern, u"HH"), 2);
    const int minutes = ReadAt(Text, TokenPos(pattern, u"NN"), 2);
    const int seconds = ReadAt(Text, TokenPos(pattern, u"SS"), 2);
    const int msecs = ReadAt(Text, TokenPos(pattern, u"ZZZ"), 3);
    if (!TryEncodeTime(hours, minutes, seconds, msecs, time)) {
        time = 0;
        if (RaiseError)
            throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    }

    const int pt = TokenPos(pattern, u"TTTTTT");
    if ((date != 0 || time != 0) && pt >= 0 && pt < Text.size()) {
        const int offset = ReadAt(Text, pt + 1, 2) * 60 + ReadAt(Text, pt + 4, 2);
        Result.SetTZO(static_cast<std::int16_t>(Text.at(pt) == u'-' ? -offset : offset));
    }
    Result.SetLocal(CombineDateTime(date, time));
}

TDateTime UnFormatDate(const QString& Pattern, const QString& Text, bool RaiseError, std::int16_t DefaultDay)
{
    TDateTimeEx r;
    UnFormatDateEx(Pattern, Text, RaiseError, r, DefaultDay);
    return r.GetLocal();
}

QString FormatDateTimeEx(const QString& Pattern, const TDateTimeEx& Value)
{
    // Mode 3 writes the plant's local time, as the display texts show it. In modes 2 and 3
    // TTTTTT is the offset of the zone the time is written in (+00:00 for UTC), so that the
    // text still names the value's moment when it is read back.
    const TShown shown = ShownMoment(Value, DateTimeExViewSetting.load(), true);
    TParts p;
    SplitParts(shown.Value, p);  // all parts 0 when the value is out of range

    QString r = Pattern.toUpper();
    if (TokenPos(r, u"YYYY") >= 0)
        ReplaceFirstByDigits(r, u"YYYY", p.Year);
    else
        ReplaceFirstByDigits(r, u"YY", p.Year % 100);
    ReplaceFirstByDigits(r, u"MM", p.Month);
    ReplaceFirstByDigits(r, u"DD", p.Day);
    ReplaceFirstByDigits(r, u"HH", p.Hour);
    ReplaceFirstByDigits(r, u"NN", p.Min);
    ReplaceFirstByDigits(r, u"SS", p.Sec);
    ReplaceFirstByDigits(r, u"ZZZ", p.MSec);
    if (const int t = TokenPos(r, u"TTTTTT"); t >= 0)
        r.replace(t, 6, FormatTZO(shown.TZO, true));
    return r;
}

// ---- SAP fields ----------------------------------------------------------------------

void SapDattoDateTime(const QString& Text, TDateTimeEx& Result)
{
    Result.Init(false);
    TDateTime v = 0;
    if (TryEncodeDateTime(atol(Text.mid(0, 4)), atol(Text.mid(4, 2)), atol(Text.mid(6, 2)), atol(Text.mid(8, 2)),
                          atol(Text.mid(10, 2)), atol(Text.mid(12, 2)), 0, v))
        Result.SetLocal(v);
}

QString DateTimeToSapDat(const TDateTimeEx& Value)
{
    TParts p;
    if (DateTimeToMSecs(Value.GetLocal()) == 0 || !SplitParts(Value.GetLocal(), p))
        return QString(8, u' ');
    return DigitText(p.Year, 4) + DigitText(p.Month, 2) + DigitText(p.Day, 2);
}

QString DateTimeToSapTime(const TDateTimeEx& Value)
{
    TParts p;
    if (DateTimeToMSecs(Value.GetLocal()) == 0 || !SplitParts(Value.GetLocal(), p))
        return QString(6, u' ');
    return DigitText(p.Hour, 2) + DigitText(p.Min, 2) + DigitText(p.Sec, 2);
}
