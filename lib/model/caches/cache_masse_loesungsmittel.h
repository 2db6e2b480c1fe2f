#ifndef MODEL_CACHES_CACHE_MASSE_LOESUNGSMITTEL_H
#define MODEL_CACHES_CACHE_MASSE_LOESUNGSMITTEL_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

// The filling data of each porous mass with each solvent (table MASSELOESUNGSMITTEL, all
// rows: the table has no country code), in the order of the solvent; nothing translates.
class TDCacheMasseLoesungsmittel : public TDCatalogueCache<TArrayMasseLoesungsMittel> {
public:
    TDCacheMasseLoesungsmittel(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TMASSELOESUNGSMITTEL> Description();

    TMASSELOESUNGSMITTEL GetMasseLoesungsmittelSQL(const TQueryX& xSQL) const { return ReadRow(xSQL); }
    TMASSELOESUNGSMITTEL SelectMasseLoesungsmittel(std::int32_t KeyMasse, std::int32_t KeyMittel);
    // The last row of the mass and the solvent; initialised when there is none.
    TMASSELOESUNGSMITTEL SelectMasseLoesungsmittelCache(std::int32_t KeyMasse, std::int32_t KeyMittel);

    void InsertMasseLoesungsmittel(const TMASSELOESUNGSMITTEL& Satz) { Insert(Satz); }
    // The change history is kept under Backup's key.
    bool UpdateMasseLoesungsmittel(const TMASSELOESUNGSMITTEL& Backup, const TMASSELOESUNGSMITTEL& EdSatz)
    {
        return Update(Backup, EdSatz);
    }
    // Solvent 0: every solvent of the mass.
    void DeleteMasseLoesungsmittel(std::int32_t KeyMasse, std::int32_t KeyMittel);

private:
    static TMASSELOESUNGSMITTEL Probe(std::int32_t KeyMasse, std::int32_t KeyMittel);
};

#endif
