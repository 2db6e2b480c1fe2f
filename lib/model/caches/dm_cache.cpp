#include "dm_cache.h"

#include "query_x.h"
#include "records/data_texts.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

namespace {

constexpr double TenMinutes = 0.006944444444444444;

}  // namespace

TDCache::TDCache(TDDBBase& DBBase, TTabChangeRegistry& Registry, const QString& TabName)
    : FRegistry(Registry),
      qSQL(std::make_unique<TQueryX>(DBBase)),
      FTabChange(std::make_unique<TTabChangeCtrl>(*qSQL, Registry, TabName)),
      FTabName(TabName.toUpper()),
      FOwnerThread(QThread::currentThread())
{
}

TDCache::~TDCache() = default;

void TDCache::SetTabName(const QString& Value)
{
    if (Value == FTabName)
        return;
    FTabChange->SetTabName(Value);
    FTabName = Value.toUpper();
}

bool TDCache::CacheVeraltet()
{
    QMutexLocker l(&FLoadLock);
    bool result = VInitialCheck || VReloadRequired;
    VInitialCheck = false;
    VReloadRequired = false;
    if (!result) {
        try {
            result = FTabChange->CacheVeraltet();
        } catch (...) {
            // The check did not complete: ask again next time.
            VReloadRequired = true;
            throw;
        }
    }
    return result;
}

void TDCache::CheckReload()
{
    // A connection belongs to the thread that created it: other threads read the rows as
    // they stand, and the owner's reads keep them current.
    if (QThread::currentThread() != FOwnerThread)
        return;
    QMutexLocker l(&FLoadLock);
    if (CacheVeraltet() || LoadGlobalKey != FRegistry.GlobalLoadKey())
        Reload();
}

void TDCache::Reload()
{
    QMutexLocker l(&FLoadLock);
    if (!CanLoad()) {
        VReloadRequired = false;
        return;
    }
    const QString key = FRegistry.GlobalLoadKey();
    QWriteLocker w(&FLock);
    try {
        FTabChange->BeginLoad();
        CreateSelectType(qSQL->SQL());
        CreateSelectSort(qSQL->SQL());
        LoadFromQuery(*qSQL);
        FTabChange->CacheGeladen();
        AfterLoad();
        PrepareCache();
    } catch (...) {
        // Never "loaded" with rows missing: empty and asked for again at the next read.
        ClearCache();
        VReloadRequired = true;
        throw;
    }
    LoadGlobalKey = key;
    VReloadRequired = false;
}

void TDCache::SetReloadRequired()
{
    // The rows stay until the reload replaces them: the owner's next read reloads first,
    // and readers on other threads keep answering from the last complete load.
    VReloadRequired = true;
}

void TDCache::ResetIterator()
{
    CheckReload();
    VLoopIdx = -1;
}

bool TDCache::Next()
{
    ++VLoopIdx;
    return VLoopIdx < CacheCount();
}

int TDCache::CacheCount() const
{
    QReadLocker r(&FLock);
    return GetCacheCount();
}

QString TDCache::GetCurrentSQL() const
{
    return qSQL->SQL().join(u'\n');
}

bool TDCache::AfterInsert()
{
    SetReloadRequired();
    QMutexLocker l(&FLoadLock);
    return FTabChange->SetChange();
}

bool TDCache::AfterUpdate()
{
    return AfterInsert();
}

bool TDCache::AfterDelete(int TabID, const QString& Key)
{
    const bool signalled = AfterInsert();
    if (FLang && TabID != 0 && !Key.isEmpty()) {
        QMutexLocker l(&FLoadLock);
        FLang->DeleteLang(TabID, Key);
    }
    return signalled;
}

bool TDCache::ExecInsertHistory()
{
    {
        QMutexLocker l(&FLoadLock);
        qSQL->SetStoreHistory(true);
        try {
            qSQL->ExecInsert(NO_ID);
            if (!qSQL->HistoryKey().isEmpty())
                qSQL->InsertHistory();
        } catch (...) {
            qSQL->SetHistoryKey(QString());
            qSQL->SetStoreHistory(false);
            throw;
        }
        qSQL->SetHistoryKey(QString());
        qSQL->SetStoreHistory(false);
    }
    return AfterInsert();
}

void TDCache::SetCacheZeitPruefIntervall(double Value)
{
    FTabChange->SetCacheZeitPruefIntervall(Value);
    if (FTabChange->CacheZeitPruefIntervall() == 0)
        FTabChange->SetCacheZeitPruefIntervall(TenMinutes);
}

void TDCache::SetDataRead(TDateTime T)
{
    QMutexLocker l(&FLoadLock);
    FTabChange->DatenGelesen(T);
}

bool TDCache::SetTabChange()
{
    QMutexLocker l(&FLoadLock);
    return FTabChange->SetChange();
}

void TDCache::CacheLoaded()
{
    QMutexLocker l(&FLoadLock);
    FTabChange->CacheGeladen();
}
