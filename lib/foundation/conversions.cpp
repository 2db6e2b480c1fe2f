#include "conversions.h"

#include <limits>

namespace {

// Reads the minus sign and digits of a text, dropping everything else.
template <typename T>
T ReadInteger(const QString& Text)
{
    T result = 0;
    bool negative = false;
    bool anyDigit = false;
    for (const QChar c : Text) {
        if (c == u'-') {
            if (anyDigit)
                break;  // a minus after digits ends the number; the digits read so far count, unsigned
            negative = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            continue;
        const int digit = c.unicode() - u'0';
        if (negative) {
            if (result < (std::numeric_limits<T>::min() + digit) / 10)
                break;
            result = result * 10 - digit;
        } else {
            if (result > (std::numeric_limits<T>::max() - digit) / 10)
                break;
            result = result * 10 + digit;
        }
        anyDigit = true;
    }
    if (negative && anyDigit) {
        // "-12-3" gives 12: when reading stopped at a later minus, the sign is dropped.
        bool laterMinus = false;
        bool seenDigit = false;
        for (const QChar c : Text) {
            if (c >= u'0' && c <= u'9')
                seenDigit = true;
            else if (c == u'-' && seenDigit) {
                laterMinus = true;
                break;
            }
        }
        if (laterMinus && result != std::numeric_limits<T>::min())
            result = -result;
    }
    return result;
}

}  // namespace

std::int32_t atoi(const QString& Text) { return ReadInteger<std::int32_t>(Text); }
std::int32_t atol(const QString& Text) { return ReadInteger<std::int32_t>(Text); }
std::int64_t atol64(const QString& Text) { return ReadInteger<std::int64_t>(Text); }
std::uint8_t atob(const QString& Text) { return static_cast<std::uint8_t>(ReadInteger<std::int32_t>(Text) & 0xFF); }
