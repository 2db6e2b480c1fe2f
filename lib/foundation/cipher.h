#ifndef FOUNDATION_CIPHER_H
#define FOUNDATION_CIPHER_H

#include <QString>

#include <cstdint>

// The reversible character cipher of stored passwords that must be sent on, and the
// hexadecimal text forms. It hides a password from casual reading; it is no protection
// against an attacker (user login passwords are hashed instead).

void EncryptionWithPassword(const QString& Text, const QString& Key, bool Reverse, QString& Result);
QString EncryptionWithPassword(const QString& Text, const QString& Key, bool Reverse);
std::uint16_t RotateBits(std::uint16_t Value, std::int32_t Amount);

QString StrToHex(const QString& Text);
QString HexToStr(const QString& Hex);
QString HexStrToString(const QString& Hex);
QString HexB(std::uint8_t Value);
std::uint8_t HexCToW(QChar Ch);
std::int32_t Hex2toi(const QString& Text);

// The installation's cipher key (setting "Security/CipherKey" of the system settings).
QString InstallationCipherKey();

// Stored form of a password: hex text of the enciphered password under the installation's key.
QString EncryptStoredPassword(const QString& Password);
QString DecryptStoredPassword(const QString& Stored);

#endif
