#include "settings.h"

#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<QSettings> Open()
{
    const QString file = qEnvironmentVariable("VREK_SETTINGS_FILE");
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("VREK"), QStringLiteral("VREK"));
}

}  // namespace

QVariant TSystemSettings::Value(const QString& Key, const QVariant& Default)
{
    return Open()->value(Key, Default);
}

QString TSystemSettings::String(const QString& Key, const QString& Default)
{
    return Value(Key, Default).toString();
}

void TSystemSettings::SetValue(const QString& Key, const QVariant& Value)
{
    Open()->setValue(Key, Value);
}

void TSystemSettings::Remove(const QString& Key)
{
    Open()->remove(Key);
}
