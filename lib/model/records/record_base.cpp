#include "record_base.h"

#include "conversions.h"
#include "tools.h"

#include <cmath>
#include <cstdlib>

namespace {

// Field positions of "YYYY.MM.DD HH:NN:SS.ZZZ +HH:MM".
constexpr TDateTimePositions LinePositions{0, 5, 8, 11, 14, 17, 20};
constexpr int PosOffset = 24;

QString FixedText(double Value, int Decimals)
{
    return QString::number(Value, 'f', Decimals);
}

}  // namespace

bool RecordReadDateTimeAt(const QString& Text, const TDateTimePositions& Pos, TDateTime& Value)
{
    const auto part = [&](int p, int n) { return p < 0 ? 0 : atoi(Text.mid(p, n)); };
    const int year = part(Pos.Year, 4);
    const int month = part(Pos.Month, 2);
    const int day = part(Pos.Day, 2);
    TDateTime date = 0;
    if (year == 0 || month == 0 || day == 0 || !TryEncodeDate(year, month, day, date))
        date = 0;
    TDateTime time = 0;
    if (!TryEncodeTime(part(Pos.Hour, 2), part(Pos.Minute, 2), part(Pos.Second, 2), part(Pos.MSec, 3), time))
        time = 0;
    Value = date >= 0 ? date + time : date - time;
    return date != 0 || time != 0;
}

QString RecordDoubleText(double Value, int Decimals)
{
    if (Decimals >= 0)
        return FixedText(Value, Decimals);
    for (int d = 0; d <= 10; ++d) {
        const QString text = FixedText(Value, d);
        if (text.toDouble() == Value)
            return text;
    }
    return FixedText(Value, 11);
}

double RecordTextToDouble(const QString& Text)
{
    bool ok = false;
    const double v = Text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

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
    TDateTime v = 0;
    RecordReadDateTimeAt(Text, LinePositions, v);
    return v;
}

QString RecordDateTimeExText(const TDateTimeEx& Value)
{
    if (Value.GetLocal() == 0 && !Value.TZODefined())
        return QString();
    const int tzo = Value.GetTZO();
    const int magnitude = std::abs(tzo);
    return RecordDateTimeText(Value.GetLocal())
        + QString::asprintf(" %c%02d:%02d", tzo < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

void RecordTextToDateTimeEx(const QString& Text, TDateTimeEx& Value)
{
    Value = TDateTimeEx();
    TDateTime local = 0;
    const bool any = RecordReadDateTimeAt(Text, LinePositions, local);
    Value.SetLocal(local);
    if (any && PosOffset < Text.size()) {
        int offset = atoi(Text.mid(PosOffset + 1, 2)) * 60 + atoi(Text.mid(PosOffset + 4, 2));
        if (Text.at(PosOffset) == u'-')
            offset = -offset;
        Value.SetTZO(static_cast<std::int16_t>(offset));
    }
}

QString RecordNumberPadded(std::int64_t Value, int Width, QChar Fill)
{
    QString text = QString::number(Value);
    if (text.size() < Width)
        text = QString(Width - text.size(), Fill) + text;
    return text;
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
    case THistoryKeyFormat::ZeroPad4: {
        // Right-aligned in four places, blanks turned into zeros ("-7" gives "00-7").
        return RecordNumberPadded(Value, 4, u'0');
    }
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
