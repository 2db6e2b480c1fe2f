#ifndef MODEL_RECORDS_RECORD_KEYS_H
#define MODEL_RECORDS_RECORD_KEYS_H

#include "string_types.h"

#include <QString>

#include <cstdint>

// The kinds of key comparison of the record arrays. Each returns a negative number, 0 or
// a positive number as the left key sorts before, equal to or after the right one.

// Integers by value.
inline int CmpKeyNumber(std::int64_t _a, std::int64_t _b)
{
    return _a < _b ? -1 : (_a > _b ? 1 : 0);
}

// Doubles by value; equal when they differ by no more than the larger of 1E-12 and
// 1E-12 times the smaller magnitude.
int CmpKeyDouble(double _a, double _b);

// Texts without regard to case: ordinal comparison of the case-folded UTF-16 units, the
// same order on every computer (as the database's case-insensitive key collation).
int CmpKeyText(const QString& _a, const QString& _b);

// Texts character by character by UTF-16 code unit, case-sensitive.
int CmpKeyExact(const QString& _a, const QString& _b);

// As exact, except that the 26 ASCII letters compare without regard to case.
int CmpKeyASCII(const QString& _a, const QString& _b);

// Stores a search key into the probe's field; false when the key is longer than the
// field can hold (no element can then match).
template <int N>
bool SetKeyText(TString<N>& _Field, const QString& _Key)
{
    _Field = _Key;
    return _Field.Content().size() == _Key.size();
}

#endif
