#include "msg_format.h"

#include "exceptions.h"
#include "format_settings.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace {

[[noreturn]] void FormatError(const QString& Format)
{
    throw EConvertError(u"Format '"_qs + Format + u"' invalid or incompatible with argument"_qs);
}

std::optional<qint64> ArgInteger(const QString& Arg)
{
    bool ok = false;
    const qint64 v = Arg.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<double> ArgFloat(const QString& Arg)
{
    QString s = Arg.trimmed();
    const QChar dec = FormatSettings().DecimalSeparator;
    if (dec != u'.' && !s.contains(u'.'))
        s.replace(dec, u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

QString WithDecimalSeparator(QString Text)
{
    const QChar dec = FormatSettings().DecimalSeparator;
    if (dec != u'.')
        Text.replace(u'.', dec);
    return Text;
}

// Groups the integer digits of a plain "-1234.50" text with the thousand separator.
QString WithThousands(const QString& Fixed)
{
    const qsizetype start = Fixed.startsWith(u'-') ? 1 : 0;
    qsizetype end = Fixed.indexOf(u'.');
    if (end < 0)
        end = Fixed.size();
    QString out = Fixed.left(start);
    const QString digits = Fixed.mid(start, end - start);
    const QChar sep = FormatSettings().ThousandSeparator;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && !sep.isNull())
            out += sep;
        out += digits[i];
    }
    return out + WithDecimalSeparator(Fixed.mid(end));
}

// "-d.ddddE+ddd" with Digits significant digits and at least three exponent digits.
QString Scientific(double Value, int Digits)
{
    const QString s = QString::number(Value, 'e', qMax(Digits, 1) - 1);  // "1.2340e+05"
    const qsizetype e = s.indexOf(u'e');
    const QString mantissa = s.left(e);
    const QChar sign = s[e + 1];
    const QString exponent = s.mid(e + 2).rightJustified(3, u'0');
    return WithDecimalSeparator(mantissa) + u'E' + sign + exponent;
}

// The scientific form of the general format: no trailing zeros, "E", the exponent as it is.
QString GeneralScientific(double Value, int Digits)
{
    const QString s = QString::number(Value, 'e', qMax(Digits, 1) - 1);
    const qsizetype e = s.indexOf(u'e');
    QString mantissa = s.left(e);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    const int exponent = s.mid(e + 1).toInt();
    return WithDecimalSeparator(mantissa) + u'E' + QString::number(exponent);
}

}  // namespace

QString FormatMsgText(const QString& Format, const QStringList& Args)
{
    QString out;
    qsizetype argIndex = 0;
    const qsizetype n = Format.size();
    qsizetype i = 0;

    auto nextArg = [&]() -> const QString& {
        if (argIndex < 0 || argIndex >= Args.size())
            FormatError(Format);
        return Args[argIndex++];
    };
    // Reads a decimal number or "*" (taken from the arguments); -1 when neither is there.
    auto readNumber = [&]() -> qint64 {
        if (i < n && Format[i] == u'*') {
            ++i;
            const auto v = ArgInteger(nextArg());
            if (!v || *v < 0 || *v > 100000)
                FormatError(Format);
            return *v;
        }
        qint64 v = -1;
        while (i < n && Format[i].isDigit() && Format[i].unicode() < 128) {
            v = (v < 0 ? 0 : v) * 10 + (Format[i].unicode() - u'0');
            if (v > 100000)
                FormatError(Format);
            ++i;
        }
        return v;
    };

    while (i < n) {
        const QChar c = Format[i++];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i < n && Format[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // Index, then alignment, width and precision.
        qint64 width = readNumber();
        if (i < n && Format[i] == u':') {
            ++i;
            argIndex = width < 0 ? 0 : width;
            width = -1;
        }
        bool left = false;
        if (width < 0 && i < n && Format[i] == u'-') {
            left = true;
            ++i;
        }
        if (width < 0)
            width = readNumber();
        qint64 precision = -1;
        if (i < n && Format[i] == u'.') {
            ++i;
            precision = readNumber();
            if (precision < 0)
                precision = 0;
        }
        if (i >= n)
            FormatError(Format);
        const QChar type = Format[i++].toLower();

        QString field;
        switch (type.unicode()) {
        case u'd':
        case u'u':
        case u'x': {
            const auto v = ArgInteger(nextArg());
            if (!v)
                FormatError(Format);
            qint64 value = *v;
            if (type != u'd' && value < 0 && value >= std::numeric_limits<qint32>::min())
                value = static_cast<quint32>(static_cast<qint32>(value));  // the 32-bit pattern, as unsigned
            QString digits = type == u'x' ? QString::number(static_cast<quint64>(value), 16).toUpper()
                                          : QString::number(value < 0 ? -static_cast<quint64>(value) : static_cast<quint64>(value));
            if (precision > digits.size())
                digits = digits.rightJustified(precision, u'0');
            field = (value < 0 && type == u'd' ? u"-"_qs : QString()) + digits;
            break;
        }
        case u's':
            field = nextArg();
            if (precision >= 0 && precision < field.size())
                field.truncate(precision);
            break;
        case u'f':
        case u'n':
        case u'e':
        case u'g': {
            const auto v = ArgFloat(nextArg());
            if (!v)
                FormatError(Format);
            if (type == u'f' || type == u'n') {
                const QString fixed = QString::number(*v, 'f', precision < 0 ? 2 : qMin<qint64>(precision, 18));
                field = type == u'n' ? WithThousands(fixed) : WithDecimalSeparator(fixed);
            } else if (type == u'e') {
                field = Scientific(*v, precision < 0 ? 15 : qMin<qint64>(precision, 18));
            } else {
                const int digits = precision < 0 ? 15 : qMax(1, static_cast<int>(qMin<qint64>(precision, 18)));
                const double magnitude = *v == 0 ? 0 : std::floor(std::log10(std::fabs(*v)));
                field = (magnitude >= digits || magnitude < -5) ? GeneralScientific(*v, digits)
                                                               : WithDecimalSeparator(QString::number(*v, 'g', digits));
            }
            break;
        }
        default:
            FormatError(Format);
        }
        if (width > field.size())
            field = left ? field.leftJustified(width, u' ') : field.rightJustified(width, u' ');
        out += field;
    }
    return out;
}
