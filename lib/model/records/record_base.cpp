#include "record_base.h"

#include "conversions.h"
#include "date_formats.h"
#include "tools.h"

namespace {

// The fixed patterns of date-times in the text line.
const QString& LinePattern()
{
    static const QString pattern = QStringLiteral("YYYY.MM.DD HH:NN:SS.ZZZ");
    return pattern;
}

const QString& LinePatternWithOffset()
{
    static const QString pattern = QStringLiteral("YYYY.MM.DD HH:NN:SS.ZZZ TTTTTT");
    return pattern;
}

}  // namespace

QString RecordDoubleText(double Value, int Decimals)
{
    return rtoa(Value, 0, Decimals);
}

double RecordTextToDouble(const QString& Text)
{
    return ator(Text);
}

// The stored local time as it stands: a record line means the same on every computer,
// whatever display mode the program shows date-times in.
QString RecordDateTimeText(TDateTime Value)
{
    if (Value == 0)
        return QString();
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    DecodeDateTime(Value, y, m, d, h, n, s, z);
    return QString::asprintf("%04d.%02d.%02d %02d:%02d:%02d.%03d", y, m, d, h, n, s, z);
}

TDateTime RecordTextToDateTime(const QString& Text)
{
    return UnFormatDate(LinePattern(), Text, false);
}

QString RecordDateTimeExText(const TDateTimeEx& Value)
{
    if (Value.GetLocal() == 0 && !Value.TZODefined())
        return QString();
    return RecordDateTimeText(Value.GetLocal()) + QStringLiteral(" ") + Value.TZOToString(true);
}

void RecordTextToDateTimeEx(const QString& Text, TDateTimeEx& Value)
{
    UnFormatDateEx(LinePatternWithOffset(), Text, false, Value);
}

std::int32_t RecordTextToInt32(const QString& Text)
{
    return atoi(Text);
}

std::int64_t RecordTextToInt64(const QString& Text)
{
    return atol64(Text);
}

QString TRecordLineReader::Next()
{
    QString field;
    if (FPos > FText.size())
        return field;
    ParseStr(FText, FPos, QStringLiteral("\t"), field);
    return field;
}

namespace RecordField {

QString HistoryNumber(std::int64_t Value, THistoryKeyFormat Format)
{
    switch (Format) {
    case THistoryKeyFormat::EmptyZero:
        return Value == 0 ? QString() : QString::number(Value);
    case THistoryKeyFormat::ZeroPad4:
        // Right-aligned in four places, blanks turned into zeros ("-7" gives "00-7").
        return itoasub(static_cast<std::int32_t>(Value), 4, u'0');
    case THistoryKeyFormat::Decimals2:
        return RecordDoubleText(static_cast<double>(Value), 2);
    default:
        return QString::number(Value);
    }
}

QString HistoryNumber(double Value, THistoryKeyFormat Format)
{
    switch (Format) {
    case THistoryKeyFormat::Decimals2:
        return RecordDoubleText(Value, 2);
    case THistoryKeyFormat::EmptyZero:
        return Value == 0 ? QString() : RecordDoubleText(Value, -1);
    default:
        return RecordDoubleText(Value, -1);
    }
}

}  // namespace RecordField
