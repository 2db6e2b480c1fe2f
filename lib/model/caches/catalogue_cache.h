#ifndef MODEL_CACHES_CATALOGUE_CACHE_H
#define MODEL_CACHES_CATALOGUE_CACHE_H

#include "dm_cache.h"

#include "date_time_ex.h"
#include "fields.h"
#include "history.h"
#include "query_x.h"
#include "records/data_texts.h"
#include "records/record_base.h"
#include "string_types.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QString>
#include <QStringList>

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

// One column of a catalogue: the record field and the table column it is read
// from and written to. Fields that no entry names are neither read nor written.
struct TCatalogueColumn {
    const char* Field;
    const char* Column;
};

// A translatable text of a catalogue: the record field and its field id in the
// translation module (1 the description, 2 a short identifier).
struct TCatalogueText {
    const char* Field;
    int FID;
};

// What makes one catalogue cache: its table, its columns in select order, the
// country column, the key, the order of the full load, the check interval and
// the history key.
template <class TRec>
struct TCatalogueDesc {
    QString Table;
    std::vector<TCatalogueColumn> Columns;
    // The field of the country-code column; none: the table has no country code
    // and the cache holds, reads and writes every row.
    const char* CountryField = nullptr;
    std::vector<const char*> KeyFields;  // the key within a country code
    QString OrderBy;                     // the order of the full load ("KurzBez")
    int TranslationID = 0;               // the table id of the texts' translations
    double CheckInterval = 0;            // days; 0 keeps the base's interval
    // The order of the rows in memory and of the key search (ordinal,
    // case-insensitive for text keys; never trusted to the database's collation).
    std::function<int(const TRec&, const TRec&)> Compare;
    // The texts translated under TranslationID while translation is on
    // (MultiLanguage and a translation module set on the cache), each cut to its
    // field's capacity.
    std::vector<TCatalogueText> Texts;
    // Whether the rows in memory hold the translated texts (most catalogues);
    // false: only the single-row reads translate.
    bool TranslateOnLoad = true;
    // The translation key of a row; unset: the key fields' texts, a number as
    // TDLang::IntID.
    std::function<QString(const TRec&)> TranslationKey;
    // The change-history key of a row; unset: the record's GetHistoryKey.
    std::function<QString(const TRec&)> HistoryKey;
    // Whether an update keeps its history under the old row's key (Backup's)
    // rather than the new one's.
    bool UpdateHistoryOfBackup = false;
    // Whether an update signals the change also when no column differed (nothing
    // is written).
    bool SignalEveryUpdate = false;
    // Fields that are read but never written (an identity the database assigns).
    std::vector<const char*> ReadOnlyFields;
};

namespace CatalogueField {

template <int N>
void Read(const TField& f, TString<N>& v)
{
    v = f.AsString();
}
inline void Read(const TField& f, QString& v) { v = f.AsString(); }
inline void Read(const TField& f, std::int32_t& v) { v = f.AsInteger(); }
inline void Read(const TField& f, double& v) { v = f.AsFloat(); }
inline void Read(const TField& f, bool& v) { v = f.AsInteger() == 1; }
inline void Read(const TField& f, TDateTimeEx& v) { FieldToDateTimeEx(f, v); }
template <class E>
requires std::is_enum_v<E>
void Read(const TField& f, E& v) { v = static_cast<E>(f.AsInteger()); }

template <int N>
QString Text(const TString<N>& v)
{
    return v.Content();
}
inline QString Text(const QString& v) { return v; }

template <int N>
void Add(TQueryX& q, const QString& c, const TString<N>& v)
{
    q.AddStr(c, v.Content());
}
inline void Add(TQueryX& q, const QString& c, const QString& v) { q.AddStr(c, v); }
inline void Add(TQueryX& q, const QString& c, std::int32_t v) { q.AddLong(c, v); }
inline void Add(TQueryX& q, const QString& c, double v) { q.AddNum(c, v); }
inline void Add(TQueryX& q, const QString& c, bool v) { q.AddBool(c, v); }
inline void Add(TQueryX& q, const QString& c, const TDateTimeEx& v) { q.AddDateTimeEx(c, v, 0); }
template <class E>
requires std::is_enum_v<E>
void Add(TQueryX& q, const QString& c, E v) { q.AddLong0(c, static_cast<std::int32_t>(v)); }

template <int N>
void AddHist(TQueryX& q, const QString& c, const TString<N>& v, const TString<N>& o)
{
    q.AddHistStr0(c, v.Content(), o.Content());
}
inline void AddHist(TQueryX& q, const QString& c, const QString& v, const QString& o) { q.AddHistStr0(c, v, o); }
inline void AddHist(TQueryX& q, const QString& c, std::int32_t v, std::int32_t o) { q.AddHistLong0(c, v, o); }
inline void AddHist(TQueryX& q, const QString& c, double v, double o) { q.AddHistNum0(c, v, o); }
inline void AddHist(TQueryX& q, const QString& c, bool v, bool o) { q.AddHistBool(c, v, o); }
inline void AddHist(TQueryX& q, const QString& c, const TDateTimeEx& v, const TDateTimeEx& o)
{
    q.AddHistDateTimeEx0(c, v, o, 0);
}
template <class E>
requires std::is_enum_v<E>
void AddHist(TQueryX& q, const QString& c, E v, E o)
{
    q.AddHistLong0(c, static_cast<std::int32_t>(v), static_cast<std::int32_t>(o));
}

// A key value as SQL text: texts as quoted literals, numbers in decimal.
template <class V>
QString Literal(const TQueryX& q, const V& v)
{
    if constexpr (std::is_same_v<V, std::int32_t> || std::is_enum_v<V>)
        return QString::number(static_cast<std::int32_t>(v));
    else if constexpr (std::is_same_v<V, double>)
        return QString::number(v, 'g', 17);
    else if constexpr (std::is_same_v<V, bool>)
        return q.QBoolStr(v);
    else if constexpr (std::is_same_v<V, TDateTimeEx>)
        return q.QDateTimeStr(v.GetLocal(), msWithMilliSeconds);
    else
        return Quoted(q, Text(v));
}

// A record field that is a table column (one the readers above know).
template <class V>
concept Column = requires(const TField& f, V& v)
{
    Read(f, v);
};

}  // namespace CatalogueField

namespace CatalogueRows {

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

// Opens the statement of q and reads its first row with Read; an initialised
// record when there is none.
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

// Runs the collected update of the row of Condition with change history; true
// when a column differed and was written.
inline bool ExecUpdateHistory(TQueryX& q, const QString& Condition, const QString& HistoryKey)
{
    q.SetWhereClause(u"where "_qs + Condition);
    q.SetHistoryKey(HistoryKey);
    q.SetHistoryWhere(Condition);
    return ExecUpdateWithHistory(q);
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

// The standard catalogue cache: the rows of the installation's country code
// (the load key of the program) in memory as a record array, lookups by key
// from memory, single rows from the database, and inserts, updates and deletes
// with change history that refresh the own copy and signal the change to every
// program. A member is its description plus its own rules.
template <class TArray>
class TDCatalogueCache : public TDCache {
public:
    using TRec = typename TArray::ItemType;

    TDCatalogueCache(TDDBBase& DBBase, TTabChangeRegistry& Registry, TCatalogueDesc<TRec> Desc)
        : TDCache(DBBase, Registry, Desc.Table)
        , FDesc(std::move(Desc))
    {
        if (FDesc.CheckInterval != 0)
            SetCacheZeitPruefIntervall(FDesc.CheckInterval);
    }

    // The country code whose rows the cache holds.
    QString CountryCode() const { return Registry().GlobalLoadKey(); }

    // The row with the key of Probe (its key fields; the country code is the
    // cache's), from memory; an initialised record when there is none.
    TRec SelectCache(const TRec& Probe)
    {
        TRec key = Probe;
        SetCountry(key, CountryCode());
        return ReadLocked([&] {
            const auto& items = FData.Items;
            if (!FDesc.Compare) {  // rows in the query's order: the last row of the key
                TRec found = Empty();
                for (const TRec& r : items)
                    if (SameKey(r, key))
                        found = r;
                return found;
            }
            const auto it = std::lower_bound(
                items.begin(), items.end(), key, [&](const TRec& a, const TRec& b) { return FDesc.Compare(a, b) < 0; });
            if (it != items.end() && FDesc.Compare(*it, key) == 0)
                return *it;
            return Empty();
        });
    }

    // The row with the key of Probe read from the database, not from memory, its
    // texts translated.
    TRec SelectLang(const TRec& Probe) { return SelectLang(Probe, true); }
    // The same; MitTranslation false keeps the texts as stored.
    TRec SelectLang(const TRec& Probe, bool MitTranslation)
    {
        TRec key = Probe;
        SetCountry(key, CountryCode());
        return SelectWhere(KeyCondition(Query(), key), MitTranslation);
    }

    // A copy of every row, in memory order.
    TArray AssignList()
    {
        return ReadLocked([&] { return FData; });
    }
    // The row at the iterator (after ResetIterator and a Next that answered
    // true).
    TRec GetLoopRecord() const
    {
        QReadLocker l(&Lock());
        return FData.Items.at(static_cast<std::size_t>(VLoopIdx));
    }

    // Inserts the row (an empty country code becomes the cache's) with change
    // history.
    bool Insert(const TRec& Satz)
    {
        TRec copy = Satz;
        if (HasCountry() && CountryText(copy).isEmpty())
            SetCountry(copy, CountryCode());
        {
            QMutexLocker l(&QueryLock());
            TQueryX& q = Query();
            q.ClearAdd();
            q.SetTableName(FDesc.Table);
            ForEachWrittenColumn(copy,
                [&](const QString& column, const auto& value, const auto&) { CatalogueField::Add(q, column, value); });
            q.SetHistoryKey(HistoryKeyOf(copy));
            q.SetHistoryWhere(KeyCondition(q, copy));
        }
        return ExecInsertHistory();
    }

    // Writes the columns in which EdSatz differs from Backup to Backup's row,
    // with change history. The row is named by Backup's key and country code; a
    // Backup without a country code names the row of the cache's country code,
    // the one it was read from. True when a column was written; nothing is
    // written or signalled otherwise.
    bool Update(const TRec& Backup, const TRec& EdSatz)
    {
        TRec row = Backup;
        if (HasCountry() && CountryText(row).isEmpty())
            SetCountry(row, CountryCode());
        return UpdateWhere(
            Backup, EdSatz, KeyCondition(Query(), row), HistoryKeyOf(FDesc.UpdateHistoryOfBackup ? Backup : EdSatz));
    }

    // Deletes the row of Satz's key in the cache's country code, with change
    // history.
    void Delete(const TRec& Satz)
    {
        TRec key = Satz;
        SetCountry(key, CountryCode());
        DeleteWhere(u"where "_qs + KeyCondition(Query(), key), HistoryKeyOf(Satz), TranslationKeyOf(key));
    }

    const TCatalogueDesc<TRec>& Desc() const { return FDesc; }

protected:
    // The one update of the family: collects the written columns in which EdSatz
    // differs from Backup and writes them to the rows of Condition with change
    // history under HistoryKey; the own copy is refreshed and the change
    // signalled when a column was written (or always, where the catalogue says
    // so).
    bool UpdateWhere(const TRec& Backup, const TRec& EdSatz, const QString& Condition, const QString& HistoryKey)
    {
        bool written = false;
        {
            QMutexLocker l(&QueryLock());
            TQueryX& q = Query();
            q.ClearAdd();
            q.SetTableName(FDesc.Table);
            ForEachWrittenColumn(EdSatz, [&](const QString& column, const auto& value, auto member) {
                CatalogueField::AddHist(q, column, value, Backup.*member);
            });
            written = CatalogueRows::ExecUpdateHistory(q, Condition, HistoryKey);
        }
        if (written || FDesc.SignalEveryUpdate)
            AfterUpdate();
        return written;
    }
    // The one delete of the family: writes the rows of Where ("where ...") to the
    // change history under HistoryKey and deletes them; then the own copy is
    // refreshed, the change signalled and the translations of TranslationKey
    // removed.
    void DeleteWhere(const QString& Where, const QString& HistoryKey, const QString& TranslationKey)
    {
        {
            QMutexLocker l(&QueryLock());
            CatalogueRows::ExecDeleteHistory(Query(), FDesc.Table, Where, HistoryKey);
        }
        AfterDelete(FDesc.TranslationID, TranslationKey);
    }
    // The first row of Condition ("KurzBez = 'AR'"), read from the database with
    // the cache's select list, its texts translated when Translated is set; the
    // initialised record when there is none.
    TRec SelectWhere(const QString& Condition, bool Translated)
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        CreateSelectType(q.SQL());
        q.SQL() << u"where "_qs + Condition;
        q.Open();
        TRec result = Empty();
        const bool found = !q.Eof();
        if (found)
            result = ReadRow(q);
        q.Close();
        q.UnPrepare();
        if (found && Translated && Translating())
            Translate(result);
        return result;
    }
    // The history key of a row: the catalogue's, else the record's own.
    QString HistoryKeyOf(const TRec& Rec) const
    {
        if (FDesc.HistoryKey)
            return FDesc.HistoryKey(Rec);
        if constexpr (requires { Rec.GetHistoryKey(); })
            return Rec.GetHistoryKey();
        else
            return KeyText(Rec);
    }
    bool HasCountry() const { return FDesc.CountryField != nullptr; }
    // "CCODE = 'DE' and KurzBez = 'AR'": the row of Rec's key (and country code).
    QString KeyCondition(const TQueryX& q, const TRec& Rec) const
    {
        QStringList parts;
        ForEachKey(Rec, [&](const QString& column, const auto& value) {
            parts << column + u" = "_qs + CatalogueField::Literal(q, value);
        });
        return parts.join(u" and "_qs);
    }

    void CreateSelectType(QStringList& SQL) override
    {
        QStringList columns;
        for (const TCatalogueColumn& c : FDesc.Columns)
            columns << QString::fromLatin1(c.Column);
        SQL.clear();
        SQL << u"select "_qs + columns.join(u',') << u"from "_qs + FDesc.Table;
    }
    void CreateSelectSort(QStringList& SQL) override
    {
        if (HasCountry())
            SQL << u"where "_qs + CountryColumn() + u" = "_qs + Quoted(Query(), CountryCode());
        if (!FDesc.OrderBy.isEmpty())
            SQL << u"order by "_qs + FDesc.OrderBy;
    }
    void LoadFromQuery(TQueryX& q) override
    {
        q.Open();
        const bool translate = FDesc.TranslateOnLoad && Translating();
        if (translate)
            Lang()->LadeTabID(FDesc.TranslationID);  // one read for all rows
        TArray rows;
        const int count = q.RecordCount();
        if (count > 0)
            rows.Items.reserve(static_cast<std::size_t>(count));
        while (!q.Eof()) {
            rows.Items.push_back(ReadRow(q));
            if (translate)
                Translate(rows.Items.back());
            q.Next();
        }
        q.Close();
        q.UnPrepare();
        FData = std::move(rows);
    }
    void PrepareCache() override
    {
        if (FDesc.Compare)
            FData.SortWith(FDesc.Compare);
    }
    void ClearCache() override { FData.Init(); }
    int GetCacheCount() const override { return FData.Count(); }

    // Calls F(member pointer) for the field of TRec named Field when it is a
    // column.
    template <class F>
    static void ForField(const char* Field, F&& f)
    {
        TRec::ForEachField([&](const char* name, auto member, std::uint32_t) {
            if constexpr (CatalogueField::Column<std::remove_cvref_t<decltype(std::declval<TRec&>().*member)>>)
                if (std::strcmp(name, Field) == 0)
                    f(member);
        });
    }

    // The current row of an open query with the cache's select list.
    TRec ReadRow(const TQueryX& q) const
    {
        TRec rec = Empty();
        int index = 0;
        for (const TCatalogueColumn& c : FDesc.Columns) {
            const TField& field = q.Fields()[index++];
            ForField(c.Field, [&](auto member) { CatalogueField::Read(field, rec.*member); });
        }
        return rec;
    }

    static TRec Empty()
    {
        TRec rec;
        rec.Init();
        return rec;
    }

    // Whether texts are translated now: the catalogue has translatable texts, a
    // translation module is set and translation is on.
    bool Translating() const { return Lang() && MultiLanguage() && FDesc.TranslationID != 0 && !FDesc.Texts.empty(); }
    // Replaces the translatable texts of the row by their translations (the
    // stored text where there is none), each cut to its field's capacity.
    void Translate(TRec& Rec) const
    {
        const QString key = TranslationKeyOf(Rec);
        for (const TCatalogueText& t : FDesc.Texts)
            ForField(t.Field, [&](auto member) {
                if constexpr (requires {
                                  CatalogueField::Text(Rec.*member);
                                  Rec.*member = QString();
                              })
                    Rec.*member = Lang()->TransTxt(FDesc.TranslationID, key, t.FID, CatalogueField::Text(Rec.*member));
            });
    }
    // The key under which the translation module keeps the row's texts.
    QString TranslationKeyOf(const TRec& Rec) const
    {
        return FDesc.TranslationKey ? FDesc.TranslationKey(Rec) : KeyText(Rec);
    }

    TArray FData;

private:
    const char* ColumnOf(const char* Field) const
    {
        for (const TCatalogueColumn& c : FDesc.Columns)
            if (std::strcmp(c.Field, Field) == 0)
                return c.Column;
        return Field;
    }
    QString CountryColumn() const { return QString::fromLatin1(ColumnOf(FDesc.CountryField)); }

    // Calls F(column, value) for each described column of Rec, in select order.
    template <class F>
    static void VisitColumns(const TCatalogueDesc<TRec>& Desc, const TRec& Rec, F&& f)
    {
        for (const TCatalogueColumn& c : Desc.Columns)
            ForField(c.Field, [&](auto member) { f(c, Rec.*member, member); });
    }
    // Calls F(column, value, member) for each described column of Rec that is
    // written.
    template <class F>
    void ForEachWrittenColumn(const TRec& Rec, F&& f) const
    {
        VisitColumns(FDesc, Rec, [&](const TCatalogueColumn& c, const auto& value, auto member) {
            for (const char* field : FDesc.ReadOnlyFields)
                if (std::strcmp(field, c.Field) == 0)
                    return;
            f(QString::fromLatin1(c.Column), value, member);
        });
    }
    // Calls F(column, value) for the country column and the key columns of Rec.
    template <class F>
    void ForEachKey(const TRec& Rec, F&& f) const
    {
        std::vector<const char*> fields;
        if (HasCountry())
            fields.push_back(FDesc.CountryField);
        fields.insert(fields.end(), FDesc.KeyFields.begin(), FDesc.KeyFields.end());
        for (const char* field : fields)
            ForField(field, [&](auto member) { f(QString::fromLatin1(ColumnOf(field)), Rec.*member); });
    }
    // Whether the two rows have the same key (and country code).
    bool SameKey(const TRec& A, const TRec& B) const
    {
        bool same = true;
        ForEachKey(A, [&](const QString& column, const auto& value) {
            ForEachKey(B, [&](const QString& other, const auto& otherValue) {
                if constexpr (std::is_same_v<decltype(value), decltype(otherValue)>)
                    if (column == other && !(value == otherValue))
                        same = false;
            });
        });
        return same;
    }
    // The key of the row as the translation module knows it: the key fields'
    // texts, a number as TDLang::IntID.
    QString KeyText(const TRec& Rec) const
    {
        QStringList parts;
        for (const char* field : FDesc.KeyFields)
            ForField(field, [&](auto member) {
                {
                    using V = std::remove_cvref_t<decltype(Rec.*member)>;
                    if constexpr (std::is_same_v<V, std::int32_t>)
                        parts << TDLang::IntID(Rec.*member);
                    else if constexpr (requires { CatalogueField::Text(Rec.*member); })
                        parts << CatalogueField::Text(Rec.*member).trimmed();
                }
            });
        return parts.join(QString());
    }
    QString CountryText(const TRec& Rec) const
    {
        QString result;
        if (!HasCountry())
            return result;
        ForEachKey(Rec, [&](const QString& column, const auto& value) {
            if (column == CountryColumn())
                if constexpr (requires { CatalogueField::Text(value); })
                    result = CatalogueField::Text(value).trimmed();
        });
        return result;
    }
    void SetCountry(TRec& Rec, const QString& Code) const
    {
        if (!HasCountry())
            return;
        ForField(FDesc.CountryField, [&](auto member) {
            if constexpr (requires { Rec.*member = Code; })
                Rec.*member = Code;
        });
    }

    TCatalogueDesc<TRec> FDesc;
};

#endif
