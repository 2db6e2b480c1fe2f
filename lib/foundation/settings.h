#ifndef FOUNDATION_SETTINGS_H
#define FOUNDATION_SETTINGS_H

#include <QString>
#include <QVariant>

// The few installation values that live outside the database and the INI files
// (log root and date pattern, the cipher key ...): one place over QSettings in its
// native format, organisation "VREK". Keys are paths such as "LOGGING/ROOT".
// The environment variable VREK_SETTINGS_FILE names an INI file to use instead
// (tests and installations without a user configuration folder).
class TSystemSettings {
public:
    static QVariant Value(const QString& Key, const QVariant& Default = QVariant());
    static QString String(const QString& Key, const QString& Default = QString());
    static void SetValue(const QString& Key, const QVariant& Value);
    static void Remove(const QString& Key);
};

#endif
