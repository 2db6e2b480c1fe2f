#include "x_property.h"

#include "conversions.h"
#include "date_formats.h"
#include "date_time_ex.h"
#include "string_types.h"

#include <QDateTime>
#include <QMetaEnum>
#include <QMetaProperty>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

QMetaProperty FindProperty(const QObject* Instance, const QString& PropName)
{
    if (Instance == nullptr || PropName.isEmpty())
        return {};
    const QMetaObject* mo = Instance->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (QLatin1String(p.name()).compare(PropName, Qt::CaseInsensitive) == 0)
            return p;
    }
    return {};
}

template <int... Ns>
bool TStringContent(const QVariant& Value, QString& Text, std::integer_sequence<int, Ns...>)
{
    return ((Value.metaType() == QMetaType::fromType<TString<Ns>>() ? (Text = Value.value<TString<Ns>>().Content(), true)
                                                                    : false) ||
            ...);
}

template <int... Ns>
bool MakeTString(int Capacity, const QString& Text, QVariant& Value, std::integer_sequence<int, Ns...>)
{
    return ((Capacity == Ns ? (Value = QVariant::fromValue(TString<Ns>(Text)), true) : false) || ...);
}

// The type name of a property: the value of a class info entry named after the property when
// the class has one (Qt resolves aliases such as TDateTime to their underlying type), else the
// name of its meta type.
QByteArray DeclaredTypeName(const QObject* Instance, const QMetaProperty& P)
{
    const QMetaObject* mo = Instance->metaObject();
    const int info = mo->indexOfClassInfo(P.name());
    return QByteArray(info >= 0 ? mo->classInfo(info).value() : P.typeName());
}

bool IsTStringProperty(const QByteArray& TypeName)
{
    return TypeName.startsWith("TString");
}

// The capacity that the digits of a type name such as "TString18" or "TString<18>" give.
int CapacityOfTypeName(const QByteArray& TypeName)
{
    int n = 0;
    for (const char c : TypeName) {
        if (c >= '0' && c <= '9' && n < 100000)
            n = n * 10 + (c - '0');
    }
    return n;
}

bool IsDateTimeEx(QMetaType Type)
{
    return Type == QMetaType::fromType<TDateTimeEx>();
}

bool IsIntegerType(QMetaType Type)
{
    switch (Type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool IsUnsignedType(QMetaType Type)
{
    switch (Type.id()) {
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool IsFloatType(QMetaType Type)
{
    return Type.id() == QMetaType::Double || Type.id() == QMetaType::Float;
}

bool IsEnumeration(const QMetaProperty& P)
{
    return P.isEnumType() || P.metaType().id() == QMetaType::Bool ||
           (P.metaType().flags() & QMetaType::IsEnumeration) != 0;
}

// The ordinal of an enumeration or bool value, read from its storage.
qint64 Ordinal(const QVariant& Value)
{
    const void* data = Value.constData();
    switch (Value.metaType().sizeOf()) {
    case 1: {
        std::int8_t v = 0;
        std::memcpy(&v, data, 1);
        return Value.metaType().id() == QMetaType::Bool ? (v != 0 ? 1 : 0) : v;
    }
    case 2: {
        std::int16_t v = 0;
        std::memcpy(&v, data, 2);
        return v;
    }
    case 4: {
        std::int32_t v = 0;
        std::memcpy(&v, data, 4);
        return v;
    }
    case 8: {
        std::int64_t v = 0;
        std::memcpy(&v, data, 8);
        return v;
    }
    default:
        return 0;
    }
}

// A value of the enumeration type Type with the given ordinal.
QVariant EnumerationValue(QMetaType Type, qint64 Ordinal)
{
    if (Type.id() == QMetaType::Bool)
        return QVariant(Ordinal != 0);
    QVariant v(Type);
    switch (Type.sizeOf()) {
    case 1: {
        const auto o = static_cast<std::int8_t>(Ordinal);
        std::memcpy(v.data(), &o, 1);
        break;
    }
    case 2: {
        const auto o = static_cast<std::int16_t>(Ordinal);
        std::memcpy(v.data(), &o, 2);
        break;
    }
    case 4: {
        const auto o = static_cast<std::int32_t>(Ordinal);
        std::memcpy(v.data(), &o, 4);
        break;
    }
    case 8:
        std::memcpy(v.data(), &Ordinal, 8);
        break;
    default:
        return {};
    }
    return v;
}

QString EnumerationName(const QMetaProperty& P, const QVariant& Value)
{
    const qint64 ordinal = Ordinal(Value);
    if (P.metaType().id() == QMetaType::Bool)
        return ordinal != 0 ? QStringLiteral("True") : QStringLiteral("False");
    const QMetaEnum e = P.enumerator();
    if (e.isValid()) {
        if (e.isFlag())
            return QString::fromLatin1(e.valueToKeys(static_cast<int>(ordinal)));
        if (const char* key = e.valueToKey(static_cast<int>(ordinal)))
            return QString::fromLatin1(key);
    }
    return QString::number(ordinal);
}

// The text of a value: a TString's content, a TDateTimeEx's local text, a bool as "True" or
// "False", else Qt's text form.
QString PlainText(const QVariant& Value)
{
    QString text;
    if (TStringContent(Value, text, TStringCapacities{}))
        return text;
    if (IsDateTimeEx(Value.metaType()))
        return Value.value<TDateTimeEx>().LocalToString();
    if (Value.metaType().id() == QMetaType::Bool)
        return Value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return Value.toString();
}

// The text shown for a property value: numbers with the program's decimal separator, a
// property of type TDateTime as its date-time text.
QString DisplayText(const QVariant& Value, const QByteArray& TypeName)
{
    if (IsFloatType(Value.metaType())) {
        const double d = Value.toDouble();
        if (TypeName == "TDateTime")
            return XDateTimeToStr(d);
        return QString::number(d, 'g', 15).replace(u'.', FormatSettings().DecimalSeparator);
    }
    return PlainText(Value);
}

bool IsNumber(const QVariant& Value)
{
    return IsIntegerType(Value.metaType()) || IsFloatType(Value.metaType());
}

// Integers: the text read strictly, else its minus sign and digits; a number that does not
// fit the property's type leaves it unchanged.
void WriteInteger(QObject* Instance, const QMetaProperty& P, const QString& Text)
{
    const QMetaType type = P.metaType();
    bool ok = false;
    qint64 v = Text.trimmed().toLongLong(&ok);
    if (!ok)
        v = type.sizeOf() > 4 ? atol64(Text) : atoi(Text);
    const int bits = type.sizeOf() * 8;
    if (bits < 64) {
        const qint64 lo = IsUnsignedType(type) ? 0 : -(qint64{1} << (bits - 1));
        const qint64 hi = IsUnsignedType(type) ? (qint64{1} << bits) - 1 : (qint64{1} << (bits - 1)) - 1;
        if (v < lo || v > hi)
            return;
    } else if (IsUnsignedType(type) && v < 0) {
        return;
    }
    P.write(Instance, QVariant(v));
}

// Floating point: for a TDateTime property an ISO 8601 text (one with "T") in the local time
// of this computer, else the number of the text; an unreadable number gives NaN.
void WriteFloat(QObject* Instance, const QMetaProperty& P, const QVariant& Value, const QString& Text)
{
    double v = std::numeric_limits<double>::quiet_NaN();
    if (IsNumber(Value)) {
        v = Value.toDouble();
    } else if (DeclaredTypeName(Instance, P) == "TDateTime" && Text.contains(u'T')) {
        const QDateTime iso = QDateTime::fromString(Text.trimmed(), Qt::ISODateWithMs);
        v = iso.isValid() ? QDateTimeToDateTime(iso.toLocalTime()) : atorl(Text);
    } else {
        double r = 0;
        if (TryStrToRk(Text, r))
            v = r;
    }
    P.write(Instance, QVariant(v));
}

}  // namespace

void GetXPropValue(const QObject* Instance, const QString& PropName, bool AsText, QVariant& Value)
{
    const QMetaProperty p = FindProperty(Instance, PropName);
    if (!p.isValid())
        return;
    const QVariant v = p.read(Instance);
    if (IsEnumeration(p)) {
        Value = AsText ? QVariant(EnumerationName(p, v)) : QVariant(Ordinal(v));
    } else if (IsDateTimeEx(p.metaType())) {
        const TDateTimeEx dt = v.value<TDateTimeEx>();
        Value = AsText ? QVariant(dt.LocalToString()) : QVariant(dt.GetLocal());
    } else if (IsTStringProperty(DeclaredTypeName(Instance, p))) {
        Value = PlainText(v);
    } else {
        Value = AsText ? QVariant(DisplayText(v, DeclaredTypeName(Instance, p))) : v;
    }
}

bool SetXPropValue(QObject* Instance, const QString& PropName, const QVariant& Value)
{
    const QMetaProperty p = FindProperty(Instance, PropName);
    if (!p.isValid())
        return false;
    const QMetaType type = p.metaType();
    const QString text = PlainText(Value);
    if (IsIntegerType(type)) {
        WriteInteger(Instance, p, text);
    } else if (IsEnumeration(p)) {
        if (text == u"True")
            p.write(Instance, EnumerationValue(type, 1));
        else if (text == u"False")
            p.write(Instance, EnumerationValue(type, 0));
    } else if (IsFloatType(type)) {
        WriteFloat(Instance, p, Value, text);
    } else if (IsDateTimeEx(type)) {
        const double local = IsDateTimeEx(Value.metaType()) ? Value.value<TDateTimeEx>().GetLocal()
                             : IsNumber(Value)                 ? Value.toDouble()
                                                               : XStrToDateTime(text);
        if (std::isfinite(local)) {
            TDateTimeEx dt = p.read(Instance).value<TDateTimeEx>();
            dt.SetLocal(local);
            p.write(Instance, QVariant::fromValue(dt));
        }
    } else if (const QByteArray typeName = DeclaredTypeName(Instance, p); IsTStringProperty(typeName)) {
        QVariant content;
        if (MakeTString(CapacityOfTypeName(typeName), text, content, TStringCapacities{}))
            p.write(Instance, content);
    } else if (type.id() == QMetaType::QString) {
        p.write(Instance, QVariant(text));
    }
    return true;
}
