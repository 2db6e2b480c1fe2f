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

// Integers to text: right-aligned with blanks in Width characters, never cut; the ...0
// forms give Width blanks for 0.
QString itoa(std::int32_t Value, int Width = 0);
QString itoa0(std::int32_t Value, int Width = 0);
QString ltoa(std::int32_t Value, int Width = 0);
QString ltoa0(std::int32_t Value, int Width = 0);
QString ltoa64(std::int64_t Value, int Width = 0);
// As itoa, then blanks among the first Width characters become Fill (-7, 3, '0': "0-7").
QString itoasub(std::int32_t Value, int Width, QChar Fill);
// Octal digits of a positive value; 0 and negative values give an empty text.
QString IntToOct(std::int32_t Value);
QString BoolStr(bool Flag, const QString& TrueText, const QString& FalseText);

// Texts to integers: every character but "-" and digits is dropped; never throws. A minus
// behind a digit ends reading and the digits so far count without sign ("-12-3": 12);
// reading stops before a digit that would leave the range.
std::int32_t atoi(const QString& Text);
std::int32_t atol(const QString& Text);
std::int64_t atol64(const QString& Text);
std::uint8_t atob(const QString& Text);

// Texts to floating point. None throws; what is no number reads as 0.
// TryStrToRk: "," counts as "."; true with the value when the text is empty (0) or one
// number of "-", ".", digits and "E"; otherwise false with 0.
bool TryStrToRk(const QString& Text, double& Value);
// Keeps "-", ".", digits and "E" and reads the number at the start of the rest ("1,5": 15).
double ator(const QString& Text);
// As ator, with every "," taken as ".".
double atork(const QString& Text);
// The last "," or "." is the decimal separator of the format settings, other separators
// are dropped (German: "1.234,5" is 1234.5); a text that is then no number gives 0.
double atorl(const QString& Text);
// "," when the program's decimal separator is ".", else ".".
QString AlternativeCommaSeparator();

// Floating point to text. Decimals -1 (or below): the fewest decimals up to 10 that give the
// value back exactly, else 11. NaN and infinities are written "NAN", "INF", "-INF"; a value
// that rounds to zero has no sign. The rtoa family writes ".", right-aligned in Width, never
// cut; the k/ex forms write ","; rtoa0/rtoex0 give Width blanks and rtoak0 an empty text for 0.
QString rtoa(double Value, int Width, int Decimals);
QString rtoa0(double Value, int Width, int Decimals);
QString rtoak(double Value, int Width, int Decimals);
QString rtoak0(double Value, int Width, int Decimals);
QString rtoex(double Value, int Width, int Decimals);
QString rtoex0(double Value, int Width, int Decimals);
// With the format settings' decimal separator, no padding, rounded to at most Width + Decimals
// significant digits (15 when Width is 0, never more than 15); a value with more integer
// digits than that is written in scientific notation ("1.5E20").
QString rtoal(double Value, int Width, int Decimals, bool EmptyForZero = false);
QString rtoal(double Value, int Width, int Decimals, const TFormatSettings& Settings, bool EmptyForZero = false);
// As rtoal, with the thousands separator of the format settings.
QString rtoafl(double Value, int Width, int Decimals, bool EmptyForZero = false);
// The value rounded through its fixed-point text with Decimals decimals.
double Runde(double Value, int Decimals);

// Text editing
// Trailing blanks (code 32) removed.
QString KillSp(const QString& Text);
// Leading blanks removed.
QString NoSpace(const QString& Text);
// Every blank and tab removed.
QString DelSpace(const QString& Text);
QString sblank(const QString& Text, QChar Ch);
QString SubChar(const QString& Text, QChar Old, QChar New);
// Replaces Old by New scanning from the left; after a replacement the scan goes on at
// position + length(New) - length(Old) + 1, so a longer Old may match again over the
// inserted text ("aabb", "ab", "a": "aa"). An empty Old changes nothing.
QString SubString(const QString& Text, const QString& Old, const QString& New);
QString KtoP(const QString& Text);
// Tab, line feed and carriage return become blanks, then trailing blanks go.
QString KillInvalidCharDB(const QString& Text);
QString KillInvalidCharDBWideString(const QString& Text);
// " * / : < > ? | become "_", then trailing blanks go; the backslash stays.
QString KillInvalidCharFileName(const QString& Text);
// Padded on the right to Length, never cut.
QString dsfill(const QString& Text, QChar Fill, int Length);
// Cut or padded with blanks to exactly Length characters.
QString dslen(const QString& Text, int Length);
// As dslen; with RaiseError a longer text throws Exception
// "dsmax: string (<cut text>) to long, length:<length>, maxlen:<Length>".
QString dsmax(const QString& Text, int Length, bool RaiseError = false);
QString AlignRight(const QString& Text, int Length, QChar Fill);
// A text of at most Width characters is padded on the left to Width + 1 characters.
QString Rechtsb(const QString& Text, int Width, QChar Fill);
// Centred in Width characters, an odd remainder of fill on the right; longer texts unchanged.
QString StrCenter(const QString& Text, int Width, QChar Fill);
// Upper case character by character (the length never changes).
QString StrUpCase(const QString& Text);
// Only A-Z, Ä, Ö and Ü are lowered.
QChar ChrLowCase(QChar Ch);
QString StrLowCase(const QString& Text);
// First character a-z raised, every further one through ChrLowCase.
QString StrUpLowCase(const QString& Text);
// Only A-Z, a-z, Ä, Ö and Ü remain.
QString NurAlfa(const QString& Text);
// First character, a blank for an empty text.
QChar StrToChar(const QString& Text);
// Keeps the characters with a code up to 255 that are in the set.
QString FilterString(const QString& Text, const TCharSet& Set);
// Keeps the characters not in the set (codes above 255 always stay).
QString FilterStringNegative(const QString& Text, const TCharSet& Set);

// Splitting and joining. Explode: an empty text or a negative Count gives no parts, an empty
// separator the whole text; Count > 0 makes the Count-th part the whole rest; a separator at
// the very end adds no empty part.
void Explode(const QString& Separator, const QString& Text, int Count, QStringList& Parts);
void ExplodeToInt(const QString& Separator, const QString& Text, int Count, QList<std::int32_t>& Parts);
QString Implode(const QString& Glue, const QStringList& Parts);
// "72,105" with "," gives "Hi": one character per field (its code is atoi of the field),
// up to the first empty field. StringToNum is the reverse.
QString NumToString(const QString& Text, QChar Separator);
QString StringToNum(const QString& Text);

#endif
