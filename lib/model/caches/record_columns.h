#ifndef MODEL_CACHES_RECORD_COLUMNS_H
#define MODEL_CACHES_RECORD_COLUMNS_H

#include "catalogue_cache.h"

#include <QStringList>

#include <cstring>
#include <vector>

// Reading and writing a record through a list of (field, column) pairs, for the caches whose
// select list is not a catalogue's. Plain date-time fields are told from measured values by
// the record's description.
namespace RecordColumns {

// Calls F(column description, field description, value) for each pair, in list order.
template <class TRec, class F>
void Visit(const std::vector<TCatalogueColumn>& Columns, TRec& Rec, F&& f)
{
    const TTableDef& def = std::remove_const_t<TRec>::Def();
    for (const TCatalogueColumn& c : Columns) {
        int index = 0;
        std::remove_const_t<TRec>::ForEachField([&](const char* name, auto member, std::uint32_t) {
            const TColumnDef& col = def.Columns[index++];
            if (std::strcmp(name, c.Field) == 0)
                f(c, col, Rec.*member);
        });
    }
}

// The select list: the columns joined by ",", each behind Alias and "." when one is given.
inline QString SelectList(const std::vector<TCatalogueColumn>& Columns, const QString& Alias = QString())
{
    QStringList names;
    for (const TCatalogueColumn& c : Columns)
        names << (Alias.isEmpty() ? QString() : Alias + u'.') + QString::fromLatin1(c.Column);
    return names.join(u',');
}

// The fields of Rec from the current row, column i of the list at field First + i.
template <class TRec>
void Read(const TQueryX& q, const std::vector<TCatalogueColumn>& Columns, TRec& Rec, int First = 0)
{
    int i = First;
    const TFields& fields = q.Fields();
    for (const TCatalogueColumn& c : Columns) {
        const TField& f = fields[i++];
        const TTableDef& def = TRec::Def();
        int index = 0;
        TRec::ForEachField([&](const char* name, auto member, std::uint32_t) {
            const TColumnDef& col = def.Columns[index++];
            if (std::strcmp(name, c.Field) != 0)
                return;
            using V = std::remove_cvref_t<decltype(Rec.*member)>;
            if constexpr (std::is_same_v<V, double>) {
                if (col.Kind == TColumnKind::DateTime) {
                    Rec.*member = f.IsNull() ? 0.0 : f.AsDateTime();
                    return;
                }
            }
            if constexpr (requires { CatalogueField::Read(f, Rec.*member); })
                CatalogueField::Read(f, Rec.*member);
        });
    }
}

// Collects each column of the list for an insert (texts cut of trailing blanks, empty texts
// and zero numbers left out, Booleans as 0/1, date-times without milliseconds).
template <class TRec>
void Add(TQueryX& q, const std::vector<TCatalogueColumn>& Columns, const TRec& Rec)
{
    Visit(Columns, Rec, [&](const TCatalogueColumn& c, const TColumnDef& col, const auto& value) {
        const QString column = QString::fromLatin1(c.Column);
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<V, double>) {
            if (col.Kind == TColumnKind::DateTime) {
                if (value != 0)
                    q.AddDateTime(column, value);
                return;
            }
        }
        if constexpr (std::is_same_v<V, TDateTimeEx>) {
            if (value.GetLocal() != 0)
                q.AddDateTimeEx(column, value, 0);
            return;
        }
        if constexpr (requires { CatalogueField::Add(q, column, value); })
            CatalogueField::Add(q, column, value);
    });
}

// Collects each column in which New differs from Old, with both values for the history
// (zero and empty texts as null).
template <class TRec>
void AddHist(TQueryX& q, const std::vector<TCatalogueColumn>& Columns, const TRec& New, const TRec& Old)
{
    Visit(Columns, New, [&](const TCatalogueColumn& c, const TColumnDef& col, const auto& value) {
        const QString column = QString::fromLatin1(c.Column);
        using V = std::remove_cvref_t<decltype(value)>;
        const auto& old = [&]() -> const V& {
            const V* p = nullptr;
            Visit(std::vector<TCatalogueColumn>{c}, Old, [&](const TCatalogueColumn&, const TColumnDef&, const auto& o) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(o)>, V>)
                    p = &o;
            });
            return *p;
        }();
        if constexpr (std::is_same_v<V, double>) {
            if (col.Kind == TColumnKind::DateTime) {
                q.AddHistDateTime0(column, value, old);
                return;
            }
        }
        if constexpr (requires { CatalogueField::AddHist(q, column, value, old); })
            CatalogueField::AddHist(q, column, value, old);
    });
}

}  // namespace RecordColumns

#endif
