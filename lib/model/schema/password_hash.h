#ifndef MODEL_SCHEMA_PASSWORD_HASH_H
#define MODEL_SCHEMA_PASSWORD_HASH_H

#include <QString>

// User login passwords are stored as salted Argon2id hashes (libsodium's string form,
// "$argon2id$v=19$m=...", at most PasswordHashMaxLength characters).
constexpr int PasswordHashMaxLength = 127;

// The hash of a password; raises Exception when the library cannot be used or runs out of memory.
QString HashUserPassword(const QString& Password);
// True when Password matches a hash made by HashUserPassword.
bool VerifyUserPassword(const QString& Hash, const QString& Password);

#endif
