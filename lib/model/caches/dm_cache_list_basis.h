#ifndef MODEL_CACHES_DM_CACHE_LIST_BASIS_H
#define MODEL_CACHES_DM_CACHE_LIST_BASIS_H

#include "dm_cache.h"

#include "query_x.h"

#include <memory>
#include <vector>

// A cache that holds its rows as separately allocated records in load order, each made
// by the subclass from one row of the load. A record keeps its address until the next
// load replaces the list, so a subclass may keep further orders of pointers to the same
// records (rebuilt in PrepareCache, dropped in its ClearCache).
template <class TItem>
class TDCacheListBasis : public TDCache {
public:
    using TDCache::TDCache;

protected:
    // One record from the current row of the load; null leaves the row out.
    virtual std::unique_ptr<TItem> CreateItem(TQueryX& Query) = 0;

    void LoadFromQuery(TQueryX& Query) override
    {
        Query.Open();
        std::vector<std::unique_ptr<TItem>> items;
        if (const int count = Query.RecordCount(); count > 0)
            items.reserve(static_cast<std::size_t>(count));
        for (; !Query.Eof(); Query.Next())
            if (std::unique_ptr<TItem> item = CreateItem(Query))
                items.push_back(std::move(item));
        Query.Close();
        Query.UnPrepare();
        VData = std::move(items);
    }
    void ClearCache() override { VData.clear(); }
    int GetCacheCount() const override { return static_cast<int>(VData.size()); }

    // The records; read under the cache's read lock (ReadLocked).
    std::vector<std::unique_ptr<TItem>> VData;
};

#endif
