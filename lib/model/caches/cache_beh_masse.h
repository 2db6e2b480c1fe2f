#ifndef MODEL_CACHES_CACHE_BEH_MASSE_H
#define MODEL_CACHES_CACHE_BEH_MASSE_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

#include <QStringList>

class TDCacheMasseLoesungsmittel;

// The porous masses of acetylene cylinders (table BEHMASSE) of the installation's country
// code. Deleting a mass deletes its solvent rows through the mass-solvent cache.
class TDCacheBehMasse : public TDCatalogueCache<TArrayBehMasse> {
public:
    // Exception "TDCacheBehMasse.Create: DCacheMasseLoesungsmittel is nil" without it.
    TDCacheBehMasse(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheMasseLoesungsmittel* MasseLoesungsmittel);
    static TCatalogueDesc<TBEHMASSE> Description();

    TBEHMASSE SelectBEHMASSECache(std::int32_t _Key);
    TBEHMASSE SelectBEHMASSE(std::int32_t Key);
    bool InsertBEHMASSE(const TBEHMASSE& Satz) { return Insert(Satz); }
    bool UpdateBEHMASSE(const TBEHMASSE& Backup, const TBEHMASSE& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteBEHMASSE(const TBEHMASSE& Satz);
    // Cylinders with the mass.
    int SelectCountReferences(std::int32_t _Key);
    // "number key description" per mass.
    void SDLBehMasse(QStringList& Ls);

private:
    TDCacheMasseLoesungsmittel& FMasseLoesungsmittel;
};

#endif
