#ifndef MODEL_CACHES_CATALOGUE_ROWS_H
#define MODEL_CACHES_CATALOGUE_ROWS_H

#include "catalogue_cache.h"

#include <cstring>
#include <initializer_list>

// Reading and collecting the columns of a record for the caches whose table does not fit
// the catalogue description (no country code, another history key). Each column has the
// name of its record field.
namespace CatalogueRows {

// Calls F(name, member pointer) for each named field of TRec, in the order given.
template <class TRec, class F>
void ForFields(std::initializer_list<const char*> Fields, F&& f)
{
    for (const char* field : Fields)
        TRec::ForEachField([&](const char* name, auto member, std::uint32_t) {
            if (std::strcmp(name, field) == 0)
                f(QString::fromLatin1(name), member);
        });
}

// The current row of an open query whose select list is Fields.
template <class TRec>
TRec Read(const TQueryX& q, std::initializer_list<const char*> Fields)
{
    TRec rec;
    rec.Init();
    int index = 0;
    for (const char* field : Fields) {
        const TField& value = q.Fields()[index++];
        ForFields<TRec>({field}, [&](const QString&, auto member) {
            if constexpr (requires { CatalogueField::Read(value, rec.*member); })
                CatalogueField::Read(value, rec.*member);
        });
    }
    return rec;
}

// The select list of Fields.
inline QString SelectList(std::initializer_list<const char*> Fields)
{
    QStringList names;
    for (const char* field : Fields)
        names << QString::fromLatin1(field);
    return names.join(u',');
}

// Collects the columns of an insert.
template <class TRec>
void AddColumns(TQueryX& q, const TRec& Rec, std::initializer_list<const char*> Fields)
{
    ForFields<TRec>(Fields, [&](const QString& column, auto member) {
        if constexpr (requires { CatalogueField::Add(q, column, Rec.*member); })
            CatalogueField::Add(q, column, Rec.*member);
    });
}

// Collects the columns in which New differs from Old, with their old values for the history.
template <class TRec>
void AddHistColumns(TQueryX& q, const TRec& New, const TRec& Old, std::initializer_list<const char*> Fields)
{
    ForFields<TRec>(Fields, [&](const QString& column, auto member) {
        if constexpr (requires { CatalogueField::AddHist(q, column, New.*member, Old.*member); })
            CatalogueField::AddHist(q, column, New.*member, Old.*member);
    });
}

// Runs the collected update of the row of Condition with change history; true when a
// column differed and was written.
inline bool ExecUpdateHistory(TQueryX& q, const QString& Condition, const QString& HistoryKey)
{
    q.SetWhereClause(u"where "_qs + Condition);
    q.SetHistoryKey(HistoryKey);
    q.SetHistoryWhere(Condition);
    q.SetStoreHistory(true);
    bool written = false;
    try {
        written = q.ExecUpdate();
    } catch (...) {
        q.SetStoreHistory(false);
        throw;
    }
    q.SetStoreHistory(false);
    return written;
}

// Writes the rows of Where to the change history, then deletes them.
inline void ExecDeleteHistory(TQueryX& q, const QString& Table, const QString& Where, const QString& HistoryKey)
{
    q.ClearAdd();
    q.SetTableName(Table);
    q.SetWhereClause(Where);
    q.SetHistoryKey(HistoryKey);
    q.SetStoreHistory(true);
    try {
        q.DeleteToHistory(Table, Where);
        q.SQL().clear();
        q.SQL() << u"delete from "_qs + Table << Where;
        q.ExecSQL();
    } catch (...) {
        q.SetStoreHistory(false);
        throw;
    }
    q.SetStoreHistory(false);
}

}  // namespace CatalogueRows

#endif
