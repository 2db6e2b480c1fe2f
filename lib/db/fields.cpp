#include "fields.h"

#include "conversions.h"
#include "db_types.h"

#include <QDateTime>

TField::TField(TResultSet& Owner, int Index, const QString& Name, const QString& Origin, TFieldType Type)
    : FOwner(Owner), FIndex(Index), FName(Name), FOrigin(Origin), FType(Type)
{
}

const TFields& TField::Siblings() const
{
    return FOwner.Fields();
}

bool TField::IsText() const
{
    return FType == ftString || FType == ftWideString || FType == ftMemo || FType == ftWideMemo;
}

bool TField::IsNull() const
{
    return Value().isNull();
}

QVariant TField::Value() const
{
    return FOwner.Value(FIndex);
}

QString TField::AsString() const
{
    const QString raw = AsRawString();
    return IsText() ? KillInvalidCharDB(raw) : raw;
}

QString TField::AsRawString() const
{
    const QVariant v = Value();
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

std::int32_t TField::AsInteger() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return atoi(v.toString());
    return static_cast<std::int32_t>(v.toLongLong());
}

std::int64_t TField::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return atol64(v.toString());
    return v.toLongLong();
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || (atoi(s) != 0);
    }
    return v.toLongLong() != 0;
}

TDateTime TField::AsDateTime() const
{
    return VariantToDateTime(Value());
}

QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

void TField::SetValue(const QVariant& Value)
{
    FOwner.SetValue(FIndex, Value);
}

TField* TFields::FindField(const QString& Name) const
{
    for (const auto& f : FFields)
        if (f->FieldName().compare(Name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

TField& TFields::FieldByName(const QString& Name) const
{
    TField* f = FindField(Name);
    if (!f)
        throw EDatabaseError(QStringLiteral("Field '") + Name + QStringLiteral("' not found"));
    return *f;
}

QStringList TFields::Names() const
{
    QStringList names;
    for (const auto& f : FFields)
        names.append(f->FieldName());
    return names;
}

void TResultSet::Assign(const QList<TColumn>& Columns, QList<QVariantList>&& Rows)
{
    FFields.FFields.clear();
    QStringList used;
    for (int i = 0; i < Columns.size(); ++i) {
        const QString origin = Columns[i].Name;
        QString name = origin;
        for (int n = 1; used.contains(name, Qt::CaseInsensitive); ++n)
            name = origin + u'_' + QString::number(n);
        used.append(name);
        FFields.FFields.push_back(std::make_unique<TField>(*this, i, name, origin, Columns[i].Type));
    }
    FRows = std::move(Rows);
    FActive = true;
    First();
}

void TResultSet::Clear()
{
    FFields.FFields.clear();
    FRows.clear();
    FRow = -1;
    FBof = FEof = true;
    FActive = false;
}

void TResultSet::First()
{
    FRow = FRows.isEmpty() ? -1 : 0;
    FBof = true;
    FEof = FRows.isEmpty();
}

void TResultSet::Last()
{
    FRow = static_cast<int>(FRows.size()) - 1;
    FBof = FRows.isEmpty();
    FEof = true;
}

void TResultSet::Next()
{
    if (FRows.isEmpty() || FRow >= FRows.size() - 1) {
        FEof = true;
        return;
    }
    ++FRow;
    FBof = false;
    FEof = false;
}

void TResultSet::Prior()
{
    if (FRow <= 0) {
        FBof = true;
        return;
    }
    --FRow;
    FBof = false;
    FEof = false;
}

QVariant TResultSet::Value(int Column) const
{
    if (FRow < 0 || FRow >= FRows.size())
        return QVariant();
    return FRows[FRow].value(Column);
}

void TResultSet::SetValue(int Column, const QVariant& Value)
{
    if (FRow < 0 || FRow >= FRows.size() || Column < 0 || Column >= FRows[FRow].size())
        throw EDatabaseError(QStringLiteral("No current row to change"));
    FRows[FRow][Column] = Value;
}

namespace {

// The wall-clock fields, also of a local time that falls into a daylight-saving gap of
// this computer's zone (Qt marks such a value invalid but keeps its fields).
TDateTime WallClock(const QDate& Date, const QTime& Time)
{
    if (!Date.isValid())
        return 0;
    const QTime t = Time.isValid() ? Time : QTime(0, 0);
    TDateTime result = 0;
    if (!TryEncodeDateTime(Date.year(), Date.month(), Date.day(), t.hour(), t.minute(), t.second(), t.msec(), result))
        return 0;
    return result;
}

}  // namespace

TDateTime VariantToDateTime(const QVariant& Value)
{
    if (Value.isNull())
        return 0;
    switch (Value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = Value.toDateTime();
        return WallClock(dt.date(), dt.time());
    }
    case QMetaType::QDate:
        return QDateToDateTime(Value.toDate());
    case QMetaType::QTime: {
        const QTime t = Value.toTime();
        return t.isValid() ? t.msecsSinceStartOfDay() / MSecsPerDay : 0;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = Value.toString().trimmed();
        const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (!d.isValid())
            return 0;
        if (s.size() == 10)
            return QDateToDateTime(d);
        if (s.size() < 16 || (s.at(10) != u' ' && s.at(10) != u'T'))
            return 0;
        const QTime t = QTime::fromString(s.mid(11), Qt::ISODateWithMs);
        if (!t.isValid())
            return 0;
        return WallClock(d, t);
    }
    default:
        return 0;
    }
}
