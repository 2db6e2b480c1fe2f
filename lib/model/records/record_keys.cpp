#include "record_keys.h"

#include <algorithm>
#include <cmath>

namespace {

int Sign(int _v)
{
    return _v < 0 ? -1 : (_v > 0 ? 1 : 0);
}

char16_t AsciiUpper(char16_t _c)
{
    return (_c >= u'a' && _c <= u'z') ? static_cast<char16_t>(_c - u'a' + u'A') : _c;
}

}  // namespace

int CmpKeyDouble(double _a, double _b)
{
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(_a), std::fabs(_b)));
    if (std::fabs(_a - _b) <= tolerance)
        return 0;
    return _a < _b ? -1 : (_a > _b ? 1 : 0);
}

int CmpKeyText(const QString& _a, const QString& _b)
{
    return Sign(QString::compare(_a, _b, Qt::CaseInsensitive));
}

int CmpKeyExact(const QString& _a, const QString& _b)
{
    return Sign(QString::compare(_a, _b, Qt::CaseSensitive));
}

int CmpKeyASCII(const QString& _a, const QString& _b)
{
    const qsizetype n = std::min(_a.size(), _b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = AsciiUpper(_a.at(i).unicode());
        const char16_t cb = AsciiUpper(_b.at(i).unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return _a.size() < _b.size() ? -1 : (_a.size() > _b.size() ? 1 : 0);
}
