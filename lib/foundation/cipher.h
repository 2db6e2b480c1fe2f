#ifndef FOUNDATION_CIPHER_H
#define FOUNDATION_CIPHER_H

#include <QString>

#include <cstdint>

// The reversible character cipher of stored passwords that must be sent on, and the
// hexadecimal text forms. It hides a password from casual reading; it is no protection
// against an attacker (user login passwords are hashed instead).

// Rotates the low byte of every character by (sum of the key's codes + code of the key
// character at that position, or position + 1 without key) mod 8 bits, odd and even positions
// in opposite directions. Writers pass Reverse true, readers false; characters above 255
// keep only their low byte.
void EncryptionWithPassword(const QString& Text, const QString& Key, bool Reverse, QString& Result);
QString EncryptionWithPassword(const QString& Text, const QString& Key, bool Reverse);
// The low byte rotated by |Amount| mod 8 bits: left for a negative Amount, else right.
std::uint16_t RotateBits(std::uint16_t Value, std::int32_t Amount);

// Two upper-case hexadecimal digits per character (its low byte).
QString StrToHex(const QString& Text);
// One character per pair of hexadecimal digits of either case; a final odd digit is
// ignored; a pair that is not hexadecimal repeats the previous code (0 for the first).
QString HexToStr(const QString& Hex);
// As HexToStr, but the text ends before the first pair that is not hexadecimal.
QString HexStrToString(const QString& Hex);
QString HexB(std::uint8_t Value);
// "1"-"9" and "A"-"F" give their value; everything else ("0", lower case) gives 0.
std::uint8_t HexCToW(QChar Ch);
// 16 x HexCToW(first) + HexCToW(second) ("ff" gives 0); one character: its HexCToW.
std::int32_t Hex2toi(const QString& Text);

// The installation's cipher key (setting "Security/CipherKey" of the system settings). It is
// the same for every program of an installation; there is no built-in key, so without the
// setting the key is the empty text. Values stored under a key must be read with that key.
QString InstallationCipherKey();

// Stored form of a password: hex text of the enciphered password under the installation's key.
QString EncryptStoredPassword(const QString& Password);
QString DecryptStoredPassword(const QString& Stored);

#endif
