#ifndef MODEL_CACHES_DM_CACHE_BASIS_H
#define MODEL_CACHES_DM_CACHE_BASIS_H

#include "dm_cache.h"

#include <QStringList>

// A cache that holds its rows as text lines: one line per row, the columns in select order
// separated by tab characters. A subclass writes the select and PrepareCache.
class TDCacheBasis : public TDCache {
public:
    using TDCache::TDCache;

protected:
    void LoadFromQuery(TQueryX& Query) override;
    void ClearCache() override { Liste.clear(); }
    int GetCacheCount() const override { return static_cast<int>(Liste.size()); }

    // The rows; read under the cache's read lock (ReadLocked).
    QStringList Liste;
};

#endif
