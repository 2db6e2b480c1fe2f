#ifndef FOUNDATION_CONVERSIONS_H
#define FOUNDATION_CONVERSIONS_H

#include "format_settings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <bitset>
#include <cstdint>

// Numbers to fixed-width texts and back, forgiving readers, and small text edits.
// All are pure functions of their arguments and the program's format settings.

using TCharSet = std::bitset<256>;

// Integers to text
QString itoa(std::int32_t Value, int Width = 0);
QString itoa0(std::int32_t Value, int Width = 0);
QString ltoa(std::int32_t Value, int Width = 0);
QString ltoa0(std::int32_t Value, int Width = 0);
QString ltoa64(std::int64_t Value, int Width = 0);
QString itoasub(std::int32_t Value, int Width, QChar Fill);
QString IntToOct(std::int32_t Value);
QString BoolStr(bool Flag, const QString& TrueText, const QString& FalseText);

// Texts to integers: every character but "-" and digits is dropped; never throws.
std::int32_t atoi(const QString& Text);
std::int32_t atol(const QString& Text);
std::int64_t atol64(const QString& Text);
std::uint8_t atob(const QString& Text);

// Texts to floating point
bool TryStrToRk(const QString& Text, double& Value);
double ator(const QString& Text);
double atork(const QString& Text);
double atorl(const QString& Text);
QString AlternativeCommaSeparator();

// Floating point to text
QString rtoa(double Value, int Width, int Decimals);
QString rtoa0(double Value, int Width, int Decimals);
QString rtoak(double Value, int Width, int Decimals);
QString rtoak0(double Value, int Width, int Decimals);
QString rtoex(double Value, int Width, int Decimals);
QString rtoex0(double Value, int Width, int Decimals);
QString rtoal(double Value, int Width, int Decimals, bool EmptyForZero = false);
QString rtoal(double Value, int Width, int Decimals, const TFormatSettings& Settings, bool EmptyForZero = false);
QString rtoafl(double Value, int Width, int Decimals, bool EmptyForZero = false);
double Runde(double Value, int Decimals);

// Text editing
QString KillSp(const QString& Text);
QString NoSpace(const QString& Text);
QString DelSpace(const QString& Text);
QString sblank(const QString& Text, QChar Ch);
QString SubChar(const QString& Text, QChar Old, QChar New);
QString SubString(const QString& Text, const QString& Old, const QString& New);
QString KtoP(const QString& Text);
QString KillInvalidCharDB(const QString& Text);
QString KillInvalidCharDBWideString(const QString& Text);
QString KillInvalidCharFileName(const QString& Text);
QString dsfill(const QString& Text, QChar Fill, int Length);
QString dslen(const QString& Text, int Length);
QString dsmax(const QString& Text, int Length, bool RaiseError = false);
QString AlignRight(const QString& Text, int Length, QChar Fill);
QString Rechtsb(const QString& Text, int Width, QChar Fill);
QString StrCenter(const QString& Text, int Width, QChar Fill);
QString StrUpCase(const QString& Text);
QChar ChrLowCase(QChar Ch);
QString StrLowCase(const QString& Text);
QString StrUpLowCase(const QString& Text);
QString NurAlfa(const QString& Text);
QChar StrToChar(const QString& Text);
QString FilterString(const QString& Text, const TCharSet& Set);
QString FilterStringNegative(const QString& Text, const TCharSet& Set);

// Splitting and joining
void Explode(const QString& Separator, const QString& Text, int Count, QStringList& Parts);
void ExplodeToInt(const QString& Separator, const QString& Text, int Count, QList<std::int32_t>& Parts);
QString Implode(const QString& Glue, const QStringList& Parts);
QString NumToString(const QString& Text, QChar Separator);
QString StringToNum(const QString& Text);

#endif
