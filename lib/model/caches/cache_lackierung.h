#ifndef MODEL_CACHES_CACHE_LACKIERUNG_H
#define MODEL_CACHES_CACHE_LACKIERUNG_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

// The varnishes (table LACKIERUNG) of the installation's country code.
class TDCacheLackierung : public TDCatalogueCache<TArrayLackierung> {
public:
    TDCacheLackierung(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TLACKIERUNG> Description();

    TLACKIERUNG SelectLACKIERUNGCache(std::int32_t Key);
    TLACKIERUNG SelectLACKIERUNG(std::int32_t Key);
    bool InsertLACKIERUNG(const TLACKIERUNG& Satz) { return Insert(Satz); }
    bool UpdateLACKIERUNG(const TLACKIERUNG& Backup, const TLACKIERUNG& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteLACKIERUNG(const TLACKIERUNG& Satz) { Delete(Satz); }
    // Cylinders with the varnish.
    int SelectCountReferences(std::int32_t _Key);
};

#endif
