#ifndef DB_SQL_SECRETS_H
#define DB_SQL_SECRETS_H

#include <QString>
#include <QStringList>

// What stands in for a secret value in the logs and in the change history.
QString SecretMask();

// Whether a name (of a column, of a setting's class, section or key, or a text that names
// a row) names a secret: it contains "password", "passwort", "passwd", "pwd", "kennwort",
// "token", "secret" or "crypt", or the word "WEP" (the WLAN key of older rows).
bool IsSecretName(const QString& Name);

// Whether the values of a column of a table row are secrets: the column names a secret,
// or it is the value column of a key/value table (the settings in Parameter, the lines of
// the change history) and one of RowTexts (the row's naming values, its key or its
// condition) names a secret.
bool IsSecretColumn(const QString& Table, const QString& Column, const QStringList& RowTexts);
// Whether the column names the rows of a key/value table (class, section and key of a
// setting; the column of a history line).
bool IsNamingColumn(const QString& Table, const QString& Column);

// The SQL text with the literals of secret values replaced by '***': values compared with
// or assigned to a secret column, inserted into one, the values of settings whose class,
// section or key names a secret, and passwords of logins; inside the other literals and
// comments what MaskSecrets hides.
QString MaskSQLSecrets(const QString& SQL, bool BackslashEscapes = false);

// The values of one result row with those of secrets replaced: columns that name a
// secret, and the value of a setting (or history line) whose naming values name one.
void MaskSecretFields(const QStringList& Names, QStringList& Values);

#endif
