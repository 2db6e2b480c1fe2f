#ifndef MODEL_CACHES_DM_CACHE_H
#define MODEL_CACHES_DM_CACHE_H

#include "tab_change_ctrl.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QThread;
class TDDBBase;
class TDLang;
class TQueryX;

// The base of every master-data cache: holds one table (or a filtered part of it) in
// memory, loads it on first use and reloads it when it was invalidated, when another
// program signalled a change of the table through TABCHANGE, or when the program's load
// key (the default country code) changed.
//
// Reads may come from several threads (the terminal server serves many terminals from one
// process): a subclass answers from its storage inside ReadLocked (or after CheckReload
// under the read lock), and a reload replaces the storage under the write lock, so a
// reader sees the old or the new rows, never a part. Checks, loads and writes run on the
// thread that created the cache (its query's connection belongs to that thread); reads on
// other threads answer from the rows as they stand, which the owner's reads keep current.
class TDCache {
public:
    // The subclass names its table here; the table-change control is created for it.
    TDCache(TDDBBase& DBBase, TTabChangeRegistry& Registry, const QString& TabName);
    virtual ~TDCache();
    TDCache(const TDCache&) = delete;
    TDCache& operator=(const TDCache&) = delete;

    // True when the cache is new, was marked for reload, or the table's change row is
    // newer than the load; both flags are cleared.
    bool CacheVeraltet();
    // CheckReload, then the iterator before the first row.
    void ResetIterator();
    // Advances the iterator; true while it stands on a row. Never reloads.
    bool Next();
    // Rows held, without a reload check.
    int CacheCount() const;
    // The statement the cache's query holds at the moment.
    QString GetCurrentSQL() const;

    void SetTabName(const QString& Value);
    const QString& TabName() const { return FTabName; }
    void SetRedirectCache(bool Value) { FRedirectCache = Value; }
    bool RedirectCache() const { return FRedirectCache; }

    // Loads when the cache is outdated or the load key changed.
    void CheckReload();
    // Loads the table now. A load that fails leaves the cache empty and marked for reload;
    // the error reaches the caller.
    void Reload();
    // Marks the cache for reload; the rows stay until the reload replaces them.
    void SetReloadRequired();
    bool ReloadRequired() const { return VReloadRequired; }

    // The end of every successful write on the table: the own copy is dropped and the
    // change is signalled to every program. False when the signal could not be written
    // (logged; the control tries again at its next check).
    bool AfterInsert();
    bool AfterUpdate();
    // The same, then the translations of the deleted key are removed (TabID 0 or an
    // empty key removes none).
    bool AfterDelete(int TabID, const QString& Key);
    // Runs the insert that the subclass collected on the cache's query, with change
    // history, then AfterInsert.
    bool ExecInsertHistory();

    // The check interval in days; 0 gives 10 minutes.
    void SetCacheZeitPruefIntervall(double Value);
    void SetDataRead(TDateTime T);
    // Signals a change of the table without dropping the own copy.
    bool SetTabChange();
    void CacheLoaded();

    // The translation module whose texts the cache translates on load and whose texts of a
    // deleted key AfterDelete removes (none: no translations are kept).
    void SetLang(TDLang* Lang) { FLang = Lang; }
    // The translation module of the cache's texts (also the one AfterDelete uses).
    TDLang* Lang() const { return FLang; }

    TTabChangeCtrl& TabChange() const { return *FTabChange; }
    TQueryX& Query() const { return *qSQL; }

protected:
    virtual bool CanLoad() { return true; }
    virtual void CreateSelectType(QStringList& SQL) = 0;
    virtual void CreateSelectSort(QStringList& SQL) = 0;
    // Sorts the storage for the searches and rebuilds what derives from it.
    virtual void PrepareCache() = 0;
    virtual void AfterLoad() {}
    // Reads every row of the opened statement into the storage.
    virtual void LoadFromQuery(TQueryX& Query) = 0;
    // Empties the storage after a load that failed (called under the write lock).
    virtual void ClearCache() = 0;
    virtual int GetCacheCount() const = 0;

    // Runs a read of the storage after CheckReload, under the read lock.
    template <class F>
    auto ReadLocked(F&& Read)
    {
        CheckReload();
        QReadLocker l(&FLock);
        return Read();
    }
    QReadWriteLock& Lock() const { return FLock; }
    // Held by every statement that a subclass runs on the cache's query.
    QRecursiveMutex& QueryLock() { return FLoadLock; }
    const TTabChangeRegistry& Registry() const { return FRegistry; }

    int VLoopIdx = -1;

private:
    TTabChangeRegistry& FRegistry;
    std::unique_ptr<TQueryX> qSQL;
    std::unique_ptr<TTabChangeCtrl> FTabChange;
    QString FTabName;
    QString LoadGlobalKey;
    bool FRedirectCache = false;
    TDLang* FLang = nullptr;
    std::atomic<bool> VInitialCheck{true};
    std::atomic<bool> VReloadRequired{false};
    mutable QReadWriteLock FLock{QReadWriteLock::Recursive};
    QThread* FOwnerThread;
    QRecursiveMutex FLoadLock;  // serialises checks, loads and writes through qSQL
};

#endif
