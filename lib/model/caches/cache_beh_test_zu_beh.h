#ifndef MODEL_CACHES_CACHE_BEH_TEST_ZU_BEH_H
#define MODEL_CACHES_CACHE_BEH_TEST_ZU_BEH_H

#include "tab_change_ctrl.h"

#include "records/records_test_spec.h"

#include <QHash>
#include <QRecursiveMutex>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

class TDDBBase;
class TQueryX;
struct TCatalogueColumn;

// What the two accessory caches of a test specification share: the rows of each
// specification asked for, read once per specification and kept by its key (gas code, class,
// type), the specifications without rows remembered as such, and all of it forgotten when
// the table changed.
template <class TArray>
class TDCacheBehTestZuBehBasis {
public:
    using TRec = typename TArray::ItemType;

    virtual ~TDCacheBehTestZuBehBasis();
    TDCacheBehTestZuBehBasis(const TDCacheBehTestZuBehBasis&) = delete;
    TDCacheBehTestZuBehBasis& operator=(const TDCacheBehTestZuBehBasis&) = delete;

    // The rows of the specification, in the order of category (and sequence number).
    void SelectZuGKT(const QString& _Gasart, const QString& _Klasse, const QString& _Type, TArray& _Liste);
    // The key of the specification in the cache (gas code 9, class 4, type 9 characters,
    // upper case); whether the database had no rows for it.
    bool SearchNoZubehoerDefined(const QString& _Gasart, const QString& _Klasse, const QString& _Type,
                                 QString& _NotDefinedKey);
    // Deletes every row of the specification with change history.
    void DeleteGTK(const QString& _Gasart, const QString& _Klasse, const QString& _Type);
    // Adds the change history and the delete of the specification's rows to the batch of q;
    // the caller runs the batch and then calls DeletedGTK.
    void AddDeleteGTK(TQueryX& q, const QString& _Gasart, const QString& _Klasse, const QString& _Type) const;
    // After a delete run elsewhere: the copy is dropped and the change signalled.
    void DeletedGTK();

    // Empties the copy and the list of specifications without rows.
    void ClearCache();
    int DatabaseReads() const { return FReads; }
    TTabChangeCtrl& TabChange() const { return *FTabChange; }
    static QString CacheKey(const QString& _Gasart, const QString& _Klasse, const QString& _Type);

protected:
    TDCacheBehTestZuBehBasis(TDDBBase& DBBase, TTabChangeRegistry& Registry, const QString& Table,
                             const QString& Prefix, const QString& OrderBy);
    virtual const std::vector<TCatalogueColumn>& Columns() const = 0;
    // " and btz_Klasse = 'x'"... the condition of one specification.
    QString KeyCondition(const QString& _Gasart, const QString& _Klasse, const QString& _Type) const;
    void Changed();
    // Runs a write collected on the query with change history, then Changed.
    void RunWithHistory(const std::function<bool(TQueryX&)>& Write);

    std::unique_ptr<TQueryX> qSQL;
    std::unique_ptr<TTabChangeCtrl> FTabChange;
    QString FTable;
    QString FPrefix;
    QString FOrderBy;
    QHash<QString, TArray> FCache;  // an empty array: the specification has no rows
    QRecursiveMutex FLock;
    int FReads = 0;
};

class TDCacheBehTestZuBehRange;

// The accessories a test specification requires, with their capture rules (BehTestZuBeh).
class TDCacheBehTestZuBeh : public TDCacheBehTestZuBehBasis<TArrayBehTestZuBeh> {
public:
    // Range: the range module, whose rows of a specification go with it.
    TDCacheBehTestZuBeh(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheBehTestZuBehRange& Range);

    static const std::vector<TCatalogueColumn>& ColumnList();

    // The row of these keys read from the database; an empty record when a key part is empty.
    TBehTestZuBeh SelectDirektDB(const QString& _Gasart, const QString& _Klasse, const QString& _Type,
                                 std::int32_t _Kategorie, std::int32_t _LaufNr);
    // Returns the new bt_ID.
    std::int32_t Insert(const TBehTestZuBeh& Satz);
    void Update(const TBehTestZuBeh& Backup, const TBehTestZuBeh& EdSatz);
    void Delete(const TBehTestZuBeh& Satz);
    // Deletes the specification's rows and its range rows in one transaction.
    void DeleteGTK(const QString& _Gasart, const QString& _Klasse, const QString& _Type);
    // Adds both deletes (range rows first) to the batch of q; after the batch ran, DeletedGTK.
    void AddDeleteGTK(TQueryX& q, const QString& _Gasart, const QString& _Klasse, const QString& _Type) const;
    void DeletedGTK();

protected:
    const std::vector<TCatalogueColumn>& Columns() const override { return ColumnList(); }

private:
    TDCacheBehTestZuBehRange& FRange;
};

// The allowed values of the accessories of a test specification per category
// (BehTestZuBehRange).
class TDCacheBehTestZuBehRange : public TDCacheBehTestZuBehBasis<TArrayBehTestZuBehRange> {
public:
    TDCacheBehTestZuBehRange(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static const std::vector<TCatalogueColumn>& ColumnList();

    // The first row of the specification with that category, or an empty record.
    TBehTestZuBehRange SelectFeldRange(const QString& _Gasart, const QString& _Klasse, const QString& _Type,
                                       std::int32_t _Kategorie);
    void Insert(const TBehTestZuBehRange& Satz);
    void Update(const TBehTestZuBehRange& Backup, const TBehTestZuBehRange& EdSatz);
    void Delete(const TBehTestZuBehRange& Satz);

protected:
    const std::vector<TCatalogueColumn>& Columns() const override { return ColumnList(); }
};

#endif
