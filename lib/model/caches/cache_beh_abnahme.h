#ifndef MODEL_CACHES_CACHE_BEH_ABNAHME_H
#define MODEL_CACHES_CACHE_BEH_ABNAHME_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The approval codes of cylinders (table BehAbnahme) of the installation's country code.
class TDCacheBehAbnahme : public TDCatalogueCache<TArrayBehAbnahme> {
public:
    TDCacheBehAbnahme(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TBEHABNAHME> Description();

    TBEHABNAHME SelectBEHABNAHMECache(std::int32_t Key);
    TBEHABNAHME SelectBEHABNAHME(std::int32_t Key);
    bool InsertBEHABNAHME(const TBEHABNAHME& Satz) { return Insert(Satz); }
    bool UpdateBEHABNAHME(const TBEHABNAHME& Backup, const TBEHABNAHME& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteBEHABNAHME(const TBEHABNAHME& Satz) { Delete(Satz); }
    // Cylinders and accessories that carry the approval code.
    int SelectCountReferences(std::int32_t _Key);
    // Lines by mode (see CatalogueListLine).
    void SDLBehAbnahme(QStringList& _Ls, int _Mode);
    // Sub-master-data lines: KeyWert the code, KZ_1 "1" for PI-compatible codes.
    void FillStammSub(QStringList& _SSubListe);
};

#endif
