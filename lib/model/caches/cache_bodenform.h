#ifndef MODEL_CACHES_CACHE_BODENFORM_H
#define MODEL_CACHES_CACHE_BODENFORM_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

// The bottom forms of cylinders (table BODENFORM) of the installation's country code.
class TDCacheBodenform : public TDCatalogueCache<TArrayBodenForm> {
public:
    TDCacheBodenform(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TBODENFORM> Description();

    // The key is cut to 3 characters.
    TBODENFORM SelectBODENFORMCache(const QString& Key);
    TBODENFORM SelectBODENFORM(const QString& Key);
    bool InsertBODENFORM(const TBODENFORM& Satz) { return Insert(Satz); }
    bool UpdateBODENFORM(const TBODENFORM& Backup, const TBODENFORM& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteBODENFORM(const TBODENFORM& Satz) { Delete(Satz); }
    // Cylinders with the bottom form.
    int SelectCountReferences(const QString& _Key);
};

#endif
