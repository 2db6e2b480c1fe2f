#ifndef MODEL_CACHES_CATALOGUE_ROWS_H
#define MODEL_CACHES_CATALOGUE_ROWS_H

#include "catalogue_cache.h"

#include <QMutex>
#include <QMutexLocker>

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

// Opens the statement of q and reads every row with Read into a new array.
template <class TArray, class FRead>
TArray ReadAll(TQueryX& q, FRead&& Read)
{
    q.Open();
    TArray rows;
    while (!q.Eof()) {
        rows.Items.push_back(Read(q));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    return rows;
}

// Opens the statement of q and reads its first row with Read; an initialised record when
// there is none.
template <class TRec, class FRead>
TRec ReadFirst(TQueryX& q, FRead&& Read)
{
    q.Open();
    TRec result;
    result.Init();
    if (!q.Eof())
        result = Read(q);
    q.Close();
    q.UnPrepare();
    return result;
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

// The keys of the rows of one material group as one text, each followed by ";", in row
// order; the answer for the last group asked is kept until the rows are loaded again.
class TMaterialRange {
public:
    // Group 0 gives the empty text. GroupOf and KeyOf read a row's group and key text.
    template <class TItems, class FGroup, class FKey>
    QString Get(std::int32_t MatGruppe, const TItems& Items, FGroup&& GroupOf, FKey&& KeyOf)
    {
        if (MatGruppe == 0)
            return QString();
        QMutexLocker l(&FLock);
        if (MatGruppe == LastMatGruppeRange)
            return LastRange;
        QString range;
        for (const auto& r : Items)
            if (GroupOf(r) == MatGruppe)
                range += KeyOf(r) + u';';
        LastMatGruppeRange = MatGruppe;
        LastRange = range;
        return range;
    }
    // After a load: the next request walks the new rows.
    void Forget()
    {
        QMutexLocker l(&FLock);
        LastMatGruppeRange = 0;
        LastRange.clear();
    }

private:
    QMutex FLock;
    std::int32_t LastMatGruppeRange = 0;
    QString LastRange;
};

#endif
