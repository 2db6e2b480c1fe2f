#include "conversions.h"

#include "exceptions.h"
#include "str_tools.h"
#include "string_types.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>

namespace {

// Upper bound for the decimals of the writers: more digits say nothing about a double.
constexpr int kMaxDecimals = 100;
// Significant digits that a double carries reliably; the default precision of rtoal.
constexpr int kDefaultPrecision = 15;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the minus sign and digits of a text, dropping everything else. Reading stops at a
// minus behind a digit (the digits read so far count, unsigned) and before a digit that
// would leave the range of T.
template <typename T>
T ReadInteger(const QString& Text)
{
    using U = std::make_unsigned_t<T>;
    constexpr U kMax = static_cast<U>(std::numeric_limits<T>::max());
    U magnitude = 0;
    bool negative = false;
    bool anyDigit = false;
    bool stoppedAtMinus = false;
    for (const QChar c : Text) {
        if (c == u'-') {
            if (anyDigit) {
                stoppedAtMinus = true;
                break;
            }
            negative = true;
            continue;
        }
        if (!IsDigit(c))
            continue;
        const U digit = static_cast<U>(c.unicode() - u'0');
        const U limit = negative ? kMax + 1 : kMax;
        if (magnitude > (limit - digit) / 10)
            break;
        magnitude = magnitude * 10 + digit;
        anyDigit = true;
    }
    if (stoppedAtMinus || !negative) {
        // Read without sign: a magnitude that only fits as a negative number loses its last digit.
        if (magnitude > kMax)
            magnitude /= 10;
        return static_cast<T>(magnitude);
    }
    if (magnitude == kMax + 1)
        return std::numeric_limits<T>::min();
    return -static_cast<T>(magnitude);
}

bool IsNumberChar(QChar c) { return IsDigit(c) || c == u'-' || c == u'.' || c == u'E'; }

// Reads a number with "." as decimal separator. Whole: the text must be one number,
// otherwise the longest number at its start is read. Out of range or no number: false.
bool ReadDouble(const std::string& Text, bool Whole, double& Value)
{
    Value = 0;
    if (Text.empty())
        return false;
    const char* first = Text.data();
    const char* last = first + Text.size();
    double v = 0;
    const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec != std::errc() || (Whole && ptr != last))
        return false;
    Value = v;
    return true;
}

// Keeps "-", ".", digits and "E" (and "," as "." when CommaIsPoint) and reads the longest
// number at the start of what remains.
double ReadFiltered(const QString& Text, bool CommaIsPoint)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(Text.size()));
    for (const QChar c : Text) {
        if (IsNumberChar(c))
            s.push_back(static_cast<char>(c.unicode()));
        else if (CommaIsPoint && c == u',')
            s.push_back('.');
    }
    double v = 0;
    ReadDouble(s, false, v);
    return v;
}

QString NonFiniteText(double Value)
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// "-0.00" and the like lose their sign: a value that rounds to zero is written as zero.
void DropSignOfZero(QString& Text)
{
    if (!Text.startsWith(u'-'))
        return;
    for (const QChar c : Text)
        if (c >= u'1' && c <= u'9')
            return;
    Text.remove(0, 1);
}

QString PadLeft(const QString& Text, int Width, QChar Fill)
{
    return Width > Text.size() ? QString(Width - Text.size(), Fill) + Text : Text;
}

QString PadRight(const QString& Text, int Width, QChar Fill)
{
    return Width > Text.size() ? Text + QString(Width - Text.size(), Fill) : Text;
}

// True when the value lies exactly halfway between two texts with Decimals decimals. Its
// exact decimal expansion has as many fractional digits as the double has fractional bits,
// the last one a 5: a tie when that digit is the first one cut off.
bool IsHalfway(double Magnitude, int Decimals)
{
    if (Magnitude == 0)
        return false;
    int exponent = 0;
    const double fraction = std::frexp(Magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int fractionalBits = 53 - exponent - std::countr_zero(mantissa);
    return fractionalBits == Decimals + 1;
}

// Room for the longest fixed-point text: sign, 309 integer digits, point, kMaxDecimals + 1.
constexpr int kFixedBuffer = 512;

// Writes the fixed-point text of a finite value with "." and exactly Decimals decimals
// (0 ... kMaxDecimals) into Buffer, correctly rounded from the double's exact value with
// halves away from zero; returns its length.
int FixedChars(double Value, int Decimals, char* Buffer)
{
    if (!IsHalfway(std::fabs(Value), Decimals))
        return static_cast<int>(std::to_chars(Buffer, Buffer + kFixedBuffer, Value, std::chars_format::fixed, Decimals).ptr - Buffer);
    // to_chars would round the half to even: write the exact text with one more decimal (it
    // ends in 5), drop that digit and round the magnitude up.
    int length = static_cast<int>(std::to_chars(Buffer, Buffer + kFixedBuffer, Value, std::chars_format::fixed, Decimals + 1).ptr - Buffer);
    length -= Decimals == 0 ? 2 : 1;
    for (int i = length - 1; i >= 0; --i) {
        if (Buffer[i] == '.')
            continue;
        if (Buffer[i] == '-')
            break;
        if (Buffer[i] != '9') {
            ++Buffer[i];
            return length;
        }
        Buffer[i] = '0';
    }
    const int at = Buffer[0] == '-' ? 1 : 0;  // all nines: one more integer digit
    std::memmove(Buffer + at + 1, Buffer + at, static_cast<std::size_t>(length - at));
    Buffer[at] = '1';
    return length + 1;
}

// Fixed-point text with "." and exactly Decimals decimals (clamped to 0 ... kMaxDecimals),
// right-aligned with blanks in Width characters; built in one allocation.
QString FixedText(double Value, int Decimals, int Width = 0)
{
    if (!std::isfinite(Value))
        return PadLeft(NonFiniteText(Value), Width, u' ');
    char buffer[kFixedBuffer];
    const char* text = buffer;
    int length = FixedChars(Value, std::clamp(Decimals, 0, kMaxDecimals), buffer);
    if (buffer[0] == '-' && std::none_of(buffer, buffer + length, [](char c) { return c >= '1' && c <= '9'; })) {
        ++text;  // a value that rounds to zero has no sign
        --length;
    }
    const int size = std::max(Width, length);
    QString out(size, u' ');
    QChar* p = out.data() + (size - length);
    for (int i = 0; i < length; ++i)
        p[i] = QChar(static_cast<char16_t>(text[i]));
    return out;
}

// Decimal text of an integer right-aligned with blanks in Width characters, built at once.
QString IntegerText(std::int64_t Value, int Width)
{
    char16_t digits[24];
    int n = 0;
    std::uint64_t magnitude = Value < 0 ? 0 - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
    do {
        digits[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (Value < 0)
        digits[n++] = u'-';
    const int size = std::max(Width, n);
    QString out(size, u' ');
    QChar* p = out.data() + size;
    for (int i = 0; i < n; ++i)
        *--p = QChar(digits[i]);
    return out;
}

// The fewest decimals (0 ... 10) whose fixed-point text reads back (as ator reads it) as
// exactly the value; 11 when there are none.
int FewestExactDecimals(double Value)
{
    if (!std::isfinite(Value))
        return 0;
    char buffer[kFixedBuffer];
    for (int d = 0; d <= 10; ++d) {
        // The text holds only "-", digits and ".", all of which ator keeps.
        const int length = FixedChars(Value, d, buffer);
        double back = 0;
        if (std::from_chars(buffer, buffer + length, back).ec == std::errc() && back == Value)
            return d;
    }
    return 11;
}

int EffectiveDecimals(double Value, int Decimals)
{
    return Decimals < 0 ? FewestExactDecimals(Value) : std::min(Decimals, kMaxDecimals);
}

QString InsertThousands(const QString& Digits, QChar Separator)
{
    if (Separator.isNull() || Digits.size() <= 3)
        return Digits;
    QString out;
    out.reserve(Digits.size() + Digits.size() / 3);
    const int lead = Digits.size() % 3;
    for (int i = 0; i < Digits.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0)
            out += Separator;
        out += Digits.at(i);
    }
    return out;
}

// Writes the value with the given settings: fixed notation with Decimals decimals, rounded
// to at most Precision significant digits; a value with more integer digits than Precision
// in scientific notation ("1.5E20"). With Thousands the integer digits are grouped.
QString FormatSettingsText(double Value, int Precision, int Decimals, const TFormatSettings& Settings, bool Thousands)
{
    if (!std::isfinite(Value))
        return NonFiniteText(Value);
    const QChar point = Settings.DecimalSeparator;
    const bool negative = Value < 0;
    const double magnitude = std::fabs(Value);

    QString intPart;
    QString fracPart;
    const QString fixed = FixedText(magnitude, Decimals);
    const int dot = fixed.indexOf(u'.');
    const int intDigits = dot < 0 ? fixed.size() : dot;
    int significant = 0;  // digits from the first one that is not zero
    for (const QChar c : fixed)
        if (c != u'.' && (significant > 0 || c != u'0'))
            ++significant;
    if (intDigits <= Precision && significant <= Precision) {
        // The precision does not bind: plain rounding to the decimals.
        intPart = fixed.left(intDigits);
        fracPart = dot < 0 ? QString() : fixed.mid(dot + 1);
    } else {
        // Digits and exponent of the value rounded to Precision significant digits.
        const QString e = QString::number(magnitude, 'e', Precision - 1);
        const int ePos = e.indexOf(u'e');
        QString digits = e.left(ePos);
        digits.remove(u'.');
        const int exponent = e.mid(ePos + 1).toInt();
        if (exponent + 1 > Precision) {
            while (digits.size() > 1 && digits.endsWith(u'0'))
                digits.chop(1);
            QString text = digits.left(1);
            if (digits.size() > 1)
                text += point + digits.mid(1);
            text += u'E' + QString::number(exponent);
            return negative ? u'-' + text : text;
        }
        if (exponent >= 0) {
            intPart = digits.left(exponent + 1);
            fracPart = PadRight(digits.mid(exponent + 1), Decimals, u'0');
        } else {
            intPart = QStringLiteral("0");
            fracPart = PadRight(QString(-exponent - 1, u'0') + digits, Decimals, u'0');
        }
    }
    if (Thousands)
        intPart = InsertThousands(intPart, Settings.ThousandSeparator);
    QString text = fracPart.isEmpty() ? intPart : intPart + point + fracPart;
    if (negative)
        text.prepend(u'-');
    DropSignOfZero(text);
    return text;
}

QString SettingsText(double Value, int Width, int Decimals, const TFormatSettings& Settings, bool EmptyForZero, bool Thousands)
{
    if (EmptyForZero && Value == 0)
        return {};
    const int decimals = EffectiveDecimals(Value, Decimals);
    const std::int64_t precision = Width > 0 ? static_cast<std::int64_t>(Width) + decimals : kDefaultPrecision;
    return FormatSettingsText(Value, static_cast<int>(std::clamp<std::int64_t>(precision, 1, kDefaultPrecision)), decimals, Settings, Thousands);
}

// Replaces the characters of Text for which the predicate holds by Replacement; the text
// is only copied when something changes.
template <typename Pred>
QString ReplaceChars(const QString& Text, Pred pred, QChar Replacement)
{
    const auto first = std::find_if(Text.cbegin(), Text.cend(), pred);
    if (first == Text.cend())
        return Text;
    QString out = Text;
    for (auto it = out.begin() + (first - Text.cbegin()); it != out.end(); ++it)
        if (pred(*it))
            *it = Replacement;
    return out;
}

QString ChopBlanks(const QString& Text)
{
    int n = Text.size();
    while (n > 0 && Text.at(n - 1) == u' ')
        --n;
    return n == Text.size() ? Text : Text.left(n);
}

template <typename Keep>
QString KeepChars(const QString& Text, Keep keep)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text)
        if (keep(c))
            out += c;
    return out;
}

}  // namespace

// ---- Integers to text -----------------------------------------------------------------

QString itoa(std::int32_t Value, int Width) { return IntegerText(Value, Width); }
QString itoa0(std::int32_t Value, int Width) { return Value == 0 ? QString(std::max(Width, 0), u' ') : itoa(Value, Width); }
QString ltoa(std::int32_t Value, int Width) { return itoa(Value, Width); }
QString ltoa0(std::int32_t Value, int Width) { return itoa0(Value, Width); }
QString ltoa64(std::int64_t Value, int Width) { return IntegerText(Value, Width); }

QString itoasub(std::int32_t Value, int Width, QChar Fill)
{
    QString s = itoa(Value, Width);
    const int n = std::min<int>(std::max(Width, 0), s.size());
    for (int i = 0; i < n; ++i)
        if (s.at(i) == u' ')
            s[i] = Fill;
    return s;
}

QString IntToOct(std::int32_t Value) { return Value > 0 ? QString::number(Value, 8) : QString(); }

QString BoolStr(bool Flag, const QString& TrueText, const QString& FalseText) { return Flag ? TrueText : FalseText; }

// ---- Texts to integers ----------------------------------------------------------------

std::int32_t atoi(const QString& Text) { return ReadInteger<std::int32_t>(Text); }
std::int32_t atol(const QString& Text) { return ReadInteger<std::int32_t>(Text); }
std::int64_t atol64(const QString& Text) { return ReadInteger<std::int64_t>(Text); }
std::uint8_t atob(const QString& Text) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(ReadInteger<std::int32_t>(Text)) & 0xFF); }

// ---- Texts to floating point ----------------------------------------------------------

bool TryStrToRk(const QString& Text, double& Value)
{
    Value = 0;
    if (Text.isEmpty())
        return true;
    std::string s;
    s.reserve(static_cast<std::size_t>(Text.size()));
    for (const QChar c : Text) {
        if (c == u',')
            s.push_back('.');
        else if (IsNumberChar(c))
            s.push_back(static_cast<char>(c.unicode()));
        else
            return false;
    }
    return ReadDouble(s, true, Value);
}

double ator(const QString& Text) { return ReadFiltered(Text, false); }
double atork(const QString& Text) { return ReadFiltered(Text, true); }

double atorl(const QString& Text)
{
    const QChar point = FormatSettings().DecimalSeparator;
    int last = -1;
    for (int i = Text.size() - 1; i >= 0; --i)
        if (Text.at(i) == u',' || Text.at(i) == u'.') {
            last = i;
            break;
        }
    std::string s;
    s.reserve(static_cast<std::size_t>(Text.size()));
    for (int i = 0; i < Text.size(); ++i) {
        const QChar c = i == last ? point : Text.at(i);
        if (c == point)
            s.push_back('.');
        else if (IsDigit(c) || c == u'-' || c == u'E')
            s.push_back(static_cast<char>(c.unicode()));
    }
    double v = 0;
    ReadDouble(s, true, v);
    return v;
}

QString AlternativeCommaSeparator() { return FormatSettings().DecimalSeparator == u'.' ? QStringLiteral(",") : QStringLiteral("."); }

// ---- Floating point to text -----------------------------------------------------------

QString rtoa(double Value, int Width, int Decimals) { return FixedText(Value, EffectiveDecimals(Value, Decimals), Width); }
QString rtoa0(double Value, int Width, int Decimals) { return Value == 0 ? QString(std::max(Width, 0), u' ') : rtoa(Value, Width, Decimals); }
QString rtoak(double Value, int Width, int Decimals) { return rtoa(Value, Width, Decimals).replace(u'.', u','); }
QString rtoak0(double Value, int Width, int Decimals) { return Value == 0 ? QString() : rtoak(Value, Width, Decimals); }
QString rtoex(double Value, int Width, int Decimals) { return rtoak(Value, Width, Decimals); }
QString rtoex0(double Value, int Width, int Decimals) { return Value == 0 ? QString(std::max(Width, 0), u' ') : rtoex(Value, Width, Decimals); }

QString rtoal(double Value, int Width, int Decimals, bool EmptyForZero) { return rtoal(Value, Width, Decimals, FormatSettings(), EmptyForZero); }

QString rtoal(double Value, int Width, int Decimals, const TFormatSettings& Settings, bool EmptyForZero)
{
    return SettingsText(Value, Width, Decimals, Settings, EmptyForZero, false);
}

QString rtoafl(double Value, int Width, int Decimals, bool EmptyForZero)
{
    return SettingsText(Value, Width, Decimals, FormatSettings(), EmptyForZero, true);
}

double Runde(double Value, int Decimals)
{
    if (!std::isfinite(Value))
        return Value;
    return ator(rtoa(Value, 0, Decimals));
}

// ---- Text editing ---------------------------------------------------------------------

QString KillSp(const QString& Text) { return ChopBlanks(Text); }

QString NoSpace(const QString& Text)
{
    int n = 0;
    while (n < Text.size() && Text.at(n) == u' ')
        ++n;
    return Text.mid(n);
}

QString DelSpace(const QString& Text) { return KeepChars(Text, [](QChar c) { return c != u' ' && c != u'\t'; }); }
QString sblank(const QString& Text, QChar Ch) { return SubChar(Text, u' ', Ch); }
QString SubChar(const QString& Text, QChar Old, QChar New) { return ReplaceChars(Text, [Old](QChar c) { return c == Old; }, New); }

QString SubString(const QString& Text, const QString& Old, const QString& New)
{
    if (Old.isEmpty())
        return Text;
    QString s = Text;
    const int shift = New.size() - Old.size();
    int pos = 1;
    int end = s.size();
    while (pos <= end) {
        if (QStringView(s).mid(pos - 1, Old.size()) == Old) {
            s.replace(pos - 1, Old.size(), New);
            pos = std::max(pos + shift + 1, 1);
            end += shift;
        } else {
            ++pos;
        }
    }
    return s;
}

QString KtoP(const QString& Text) { return SubChar(Text, u',', u'.'); }

QString KillInvalidCharDB(const QString& Text)
{
    return ChopBlanks(ReplaceChars(Text, [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; }, u' '));
}

QString KillInvalidCharDBWideString(const QString& Text) { return KillInvalidCharDB(Text); }

QString KillInvalidCharFileName(const QString& Text)
{
    static const QString invalid = QStringLiteral("\"*/:<>?|");
    return ChopBlanks(ReplaceChars(Text, [](QChar c) { return invalid.contains(c); }, u'_'));
}

QString dsfill(const QString& Text, QChar Fill, int Length) { return PadRight(Text, Length, Fill); }
QString dslen(const QString& Text, int Length)
{
    Length = std::max(Length, 0);
    if (Text.size() >= Length)
        return SetStrLength(Text, Length);
    QString out(Length, u' ');
    std::copy(Text.cbegin(), Text.cend(), out.begin());
    return out;
}

QString dsmax(const QString& Text, int Length, bool RaiseError)
{
    QString result = dslen(Text, Length);
    if (RaiseError && Text.size() > std::max(Length, 0))
        throw Exception(QStringLiteral("%1: string (%2) to long, length:%3, maxlen:%4").arg(u"dsmax"_qs, result).arg(Text.size()).arg(Length));
    return result;
}

QString AlignRight(const QString& Text, int Length, QChar Fill) { return PadLeft(Text, Length, Fill); }

QString Rechtsb(const QString& Text, int Width, QChar Fill)
{
    if (Text.size() > Width)
        return Text;
    return PadLeft(Text, Width + 1, Fill);
}

QString StrCenter(const QString& Text, int Width, QChar Fill)
{
    if (Text.size() >= Width)
        return Text;
    const int left = (Width - Text.size()) / 2;
    return PadRight(QString(left, Fill) + Text, Width, Fill);
}

QString StrUpCase(const QString& Text)
{
    // Character by character, so that the length stays (no "ß" to "SS").
    QString out = Text;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

QChar ChrLowCase(QChar Ch)
{
    const char16_t u = Ch.unicode();
    if ((u >= u'A' && u <= u'Z') || u == u'Ä' || u == u'Ö' || u == u'Ü')
        return QChar(static_cast<char16_t>(u + 32));
    return Ch;
}

QString StrLowCase(const QString& Text)
{
    QString out = Text;
    for (QChar& c : out)
        c = ChrLowCase(c);
    return out;
}

QString StrUpLowCase(const QString& Text)
{
    QString out = StrLowCase(Text);
    if (!Text.isEmpty()) {
        const QChar first = Text.at(0);
        out[0] = first >= u'a' && first <= u'z' ? QChar(static_cast<char16_t>(first.unicode() - 32)) : first;
    }
    return out;
}

QString NurAlfa(const QString& Text)
{
    return KeepChars(Text, [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'Ä' || c == u'Ö' || c == u'Ü';
    });
}

QChar StrToChar(const QString& Text) { return Text.isEmpty() ? QChar(u' ') : Text.at(0); }

QString FilterString(const QString& Text, const TCharSet& Set)
{
    return KeepChars(Text, [&Set](QChar c) { return c.unicode() <= 255 && Set.test(c.unicode()); });
}

QString FilterStringNegative(const QString& Text, const TCharSet& Set)
{
    return KeepChars(Text, [&Set](QChar c) { return c.unicode() > 255 || !Set.test(c.unicode()); });
}

// ---- Splitting and joining ------------------------------------------------------------

void Explode(const QString& Separator, const QString& Text, int Count, QStringList& Parts)
{
    Parts.clear();
    if (Text.isEmpty() || Count < 0)
        return;
    if (Separator.isEmpty()) {
        Parts.append(Text);
        return;
    }
    int from = 0;
    while (from < Text.size()) {
        const int next = Text.indexOf(Separator, from);
        if (next < 0 || (Count > 0 && Parts.size() == Count - 1)) {
            Parts.append(Text.mid(from));
            return;
        }
        Parts.append(Text.mid(from, next - from));
        from = next + Separator.size();
    }
}

void ExplodeToInt(const QString& Separator, const QString& Text, int Count, QList<std::int32_t>& Parts)
{
    QStringList texts;
    Explode(Separator, Text, Count, texts);
    Parts.clear();
    Parts.reserve(texts.size());
    for (const QString& t : texts)
        Parts.append(atoi(t));
}

QString Implode(const QString& Glue, const QStringList& Parts) { return Parts.join(Glue); }

QString NumToString(const QString& Text, QChar Separator)
{
    QString out;
    int cursor = 0;
    for (;;) {
        const QString part = TStrTools::Parse(Text, cursor, Separator);
        if (part.isEmpty())
            break;
        // Codes beyond one UTF-16 unit keep their low 16 bits.
        out += QChar(static_cast<char16_t>(static_cast<std::uint32_t>(atoi(part)) & 0xFFFF));
    }
    return out;
}

QString StringToNum(const QString& Text)
{
    QString out;
    out.reserve(Text.size() * 4);
    for (int i = 0; i < Text.size(); ++i) {
        if (i > 0)
            out += u',';
        out += QString::number(Text.at(i).unicode());
    }
    return out;
}
