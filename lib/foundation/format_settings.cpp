#include "format_settings.h"

#include <QLocale>

#include <mutex>

namespace {

TFormatSettings& Current()
{
    static TFormatSettings settings = TFormatSettings::FromSystemLocale();
    return settings;
}

}  // namespace

TFormatSettings TFormatSettings::German()
{
    TFormatSettings s;
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    s.DateSeparator = u'.';
    s.TimeSeparator = u':';
    s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, d. mmmm yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.TimeAMString.clear();
    s.TimePMString.clear();
    return s;
}

TFormatSettings TFormatSettings::US()
{
    TFormatSettings s;
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u',';
    s.DateSeparator = u'/';
    s.TimeSeparator = u':';
    s.ShortDateFormat = QStringLiteral("M/d/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    s.ShortTimeFormat = QStringLiteral("h:nn AMPM");
    s.LongTimeFormat = QStringLiteral("h:nn:ss AMPM");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    return s;
}

TFormatSettings TFormatSettings::FromSystemLocale()
{
    const QLocale loc = QLocale::system();
    if (loc.language() == QLocale::German)
        return German();
    if (loc.language() == QLocale::C || loc.territory() == QLocale::UnitedStates)
        return US();
    TFormatSettings s = US();
    s.DecimalSeparator = loc.decimalPoint().isEmpty() ? QChar(u'.') : loc.decimalPoint().at(0);
    s.ThousandSeparator = loc.groupSeparator().isEmpty() ? QChar(u',') : loc.groupSeparator().at(0);
    return s;
}

const TFormatSettings& FormatSettings()
{
    return Current();
}

void SetFormatSettings(const TFormatSettings& Settings)
{
    Current() = Settings;
}
