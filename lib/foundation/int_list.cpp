#include "int_list.h"

#include "conversions.h"
#include "tools.h"

#include <algorithm>

std::int32_t TIntList::Add(std::int32_t _wert)
{
    FListe.append(_wert);
    return Count() - 1;
}

void TIntList::Assign(const TIntList& _list)
{
    if (&_list != this)
        FListe = _list.FListe;
}

void TIntList::Clear() { FListe.clear(); }

void TIntList::Delete(std::int32_t _wert)
{
    const qsizetype i = FListe.indexOf(_wert);
    if (i >= 0)
        FListe.removeAt(i);
}

void TIntList::Remove(std::int32_t _Index)
{
    if (_Index >= 0 && _Index < Count())
        FListe.removeAt(_Index);
}

void TIntList::CheckIndex(std::int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

std::int32_t TIntList::GetItem(std::int32_t Index) const
{
    CheckIndex(Index);
    return FListe.at(Index);
}

void TIntList::SetItem(std::int32_t Index, std::int32_t Value)
{
    CheckIndex(Index);
    FListe[Index] = Value;
}

std::int32_t TIntList::IndexOf(std::int32_t _wert) const { return static_cast<std::int32_t>(FListe.indexOf(_wert)); }

void TIntList::Sort() { std::sort(FListe.begin(), FListe.end()); }

QString TIntList::ToString() const
{
    QString out;
    for (qsizetype i = 0; i < FListe.size(); ++i) {
        if (i > 0)
            out += u',';
        out += QString::number(FListe.at(i));
    }
    return out;
}

void TIntList::ParseString(const QString& _Str, QChar _Trenn)
{
    Clear();
    const QString separator(_Trenn);
    int pos = 1;
    QString field;
    for (;;) {
        ParseStr(_Str, pos, separator, field);
        if (field.isEmpty())
            break;
        Add(atoi(field));
    }
}

void TIntList::SetCapacity(std::int32_t Value)
{
    if (Value < Count())
        throw EListError(QStringLiteral("List capacity out of bounds (%1)").arg(Value));
    FListe.reserve(Value);
}
