#include "cipher.h"

#include "settings.h"

namespace {

// Value of a hexadecimal digit of either case, -1 for any other character.
int HexDigit(QChar Ch)
{
    const char16_t c = Ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Value of the hexadecimal pair at Index, -1 when it is not two hexadecimal digits.
int HexPair(const QString& Hex, int Index)
{
    const int high = HexDigit(Hex.at(Index));
    const int low = HexDigit(Hex.at(Index + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

std::uint16_t RotateBits(std::uint16_t Value, std::int32_t Amount)
{
    const unsigned byte = Value & 0xFFu;
    const unsigned n = static_cast<unsigned>(Amount < 0 ? -(Amount % 8) : Amount % 8);
    if (n == 0)
        return static_cast<std::uint16_t>(byte);
    const unsigned rotated = Amount < 0 ? (byte << n) | (byte >> (8 - n)) : (byte >> n) | (byte << (8 - n));
    return static_cast<std::uint16_t>(rotated & 0xFFu);
}

void EncryptionWithPassword(const QString& Text, const QString& Key, bool Reverse, QString& Result)
{
    std::int64_t sum = 0;
    for (const QChar c : Key)
        sum += c.unicode();
    QString out = Text;
    int k = 0;
    for (int i = 0; i < Text.size(); ++i) {
        const int p = i + 1;
        const std::int64_t t = Key.isEmpty() ? p + 1 : Key.at(k).unicode();
        const auto r = static_cast<std::int32_t>((sum + t) % 8);
        // Odd positions turn left when deciphering, even ones right; enciphering the reverse.
        const bool left = (p % 2 == 1) != Reverse;
        out[i] = QChar(RotateBits(Text.at(i).unicode(), left ? -r : r));
        if (!Key.isEmpty() && ++k >= Key.size())
            k = 0;
    }
    Result = out;
}

QString EncryptionWithPassword(const QString& Text, const QString& Key, bool Reverse)
{
    QString result;
    EncryptionWithPassword(Text, Key, Reverse, result);
    return result;
}

QString StrToHex(const QString& Text)
{
    QString out;
    out.reserve(Text.size() * 2);
    for (const QChar c : Text)
        out += HexB(static_cast<std::uint8_t>(c.unicode() & 0xFF));
    return out;
}

QString HexToStr(const QString& Hex)
{
    QString out;
    out.reserve(Hex.size() / 2);
    int previous = 0;
    for (int i = 0; i + 1 < Hex.size(); i += 2) {
        const int value = HexPair(Hex, i);
        if (value >= 0)
            previous = value;
        out += QChar(static_cast<char16_t>(previous));
    }
    return out;
}

QString HexStrToString(const QString& Hex)
{
    QString out;
    out.reserve(Hex.size() / 2);
    for (int i = 0; i + 1 < Hex.size(); i += 2) {
        const int value = HexPair(Hex, i);
        if (value < 0)
            break;
        out += QChar(static_cast<char16_t>(value));
    }
    return out;
}

QString HexB(std::uint8_t Value)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    const QChar pair[2] = {QChar(digits[Value >> 4]), QChar(digits[Value & 0x0F])};
    return QString(pair, 2);
}

std::uint8_t HexCToW(QChar Ch)
{
    // "0" and lower-case letters give 0 like any foreign character; Hex2toi relies on it.
    const char16_t c = Ch.unicode();
    if (c >= u'1' && c <= u'9')
        return static_cast<std::uint8_t>(c - u'0');
    if (c >= u'A' && c <= u'F')
        return static_cast<std::uint8_t>(c - u'A' + 10);
    return 0;
}

std::int32_t Hex2toi(const QString& Text)
{
    if (Text.isEmpty())
        return 0;
    if (Text.size() == 1)
        return HexCToW(Text.at(0));
    return 16 * HexCToW(Text.at(0)) + HexCToW(Text.at(1));
}

QString InstallationCipherKey()
{
    return TSystemSettings::String(QStringLiteral("Security/CipherKey"), QString());
}

QString EncryptStoredPassword(const QString& Password)
{
    return StrToHex(EncryptionWithPassword(Password, InstallationCipherKey(), true));
}

QString DecryptStoredPassword(const QString& Stored)
{
    return EncryptionWithPassword(HexToStr(Stored), InstallationCipherKey(), false);
}
