#ifndef FOUNDATION_FORMAT_SETTINGS_H
#define FOUNDATION_FORMAT_SETTINGS_H

#include <QChar>
#include <QString>

// The regional format settings that number and date texts follow. Date and time
// patterns use the letters d, m, y, h, n, s, z (m after h is the minute, as n is),
// "/" stands for DateSeparator and ":" for TimeSeparator.
struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("M/d/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    QString ShortTimeFormat = QStringLiteral("h:nn AMPM");
    QString LongTimeFormat = QStringLiteral("h:nn:ss AMPM");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");

    static TFormatSettings German();  // dd.mm.yyyy, hh:nn:ss, decimal ","
    static TFormatSettings US();      // M/d/yyyy, h:nn:ss AMPM, decimal "."
    static TFormatSettings FromSystemLocale();  // from this computer's locale
};

// The program's current format settings. Set once at start-up (tests pin their own);
// read by every thread.
const TFormatSettings& FormatSettings();
void SetFormatSettings(const TFormatSettings& Settings);

#endif
