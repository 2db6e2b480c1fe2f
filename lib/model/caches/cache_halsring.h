#ifndef MODEL_CACHES_CACHE_HALSRING_H
#define MODEL_CACHES_CACHE_HALSRING_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

// The neck rings (table HALSRING) of the installation's country code.
class TDCacheHalsring : public TDCatalogueCache<TArrayHalsRing> {
public:
    TDCacheHalsring(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<THALSRING> Description();

    // Case-insensitive; a key longer than 3 characters is not found.
    THALSRING SelectHALSRINGCache(const QString& _Key);
    THALSRING SelectHALSRING(const QString& Key);
    bool InsertHALSRING(const THALSRING& Satz) { return Insert(Satz); }
    bool UpdateHALSRING(const THALSRING& Backup, const THALSRING& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteHALSRING(const THALSRING& Satz) { Delete(Satz); }
    // Cylinders with the neck ring.
    int SelectCountReferences(const QString& _Key);
};

#endif
