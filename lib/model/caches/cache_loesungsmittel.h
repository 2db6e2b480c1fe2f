#ifndef MODEL_CACHES_CACHE_LOESUNGSMITTEL_H
#define MODEL_CACHES_CACHE_LOESUNGSMITTEL_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

// The solvents of acetylene cylinders (table LOESUNGSMITTEL) of the installation's
// country code.
class TDCacheLoesungsmittel : public TDCatalogueCache<TArrayLoesungsMittel> {
public:
    TDCacheLoesungsmittel(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TLOESUNGSMITTEL> Description();

    TLOESUNGSMITTEL SelectLOESUNGSMITTELCache(std::int32_t _Key);
    TLOESUNGSMITTEL SelectLOESUNGSMITTEL(std::int32_t Key);
    bool InsertLOESUNGSMITTEL(const TLOESUNGSMITTEL& Satz) { return Insert(Satz); }
    bool UpdateLOESUNGSMITTEL(const TLOESUNGSMITTEL& Backup, const TLOESUNGSMITTEL& EdSatz)
    {
        return Update(Backup, EdSatz);
    }
    void DeleteLOESUNGSMITTEL(const TLOESUNGSMITTEL& Satz) { Delete(Satz); }
    // Cylinders filled with the solvent.
    int SelectCountReferences(std::int32_t _Key);
    // The rows as they stand, without a reload check.
    TArrayLoesungsMittel GetCache() const;
};

#endif
