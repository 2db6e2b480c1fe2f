#ifndef MODEL_CACHES_CACHE_MASSE_LOESUNGSMITTEL_H
#define MODEL_CACHES_CACHE_MASSE_LOESUNGSMITTEL_H

#include "dm_cache.h"

#include "records/records_catalogue.h"

// The filling data of each porous mass with each solvent (table MASSELOESUNGSMITTEL, all
// rows: the table has no country code).
class TDCacheMasseLoesungsmittel : public TDCache {
public:
    TDCacheMasseLoesungsmittel(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static TMASSELOESUNGSMITTEL GetMasseLoesungsmittelSQL(const TQueryX& xSQL);
    TMASSELOESUNGSMITTEL SelectMasseLoesungsmittel(std::int32_t KeyMasse, std::int32_t KeyMittel);
    // The last row of the mass and the solvent; initialised when there is none.
    TMASSELOESUNGSMITTEL SelectMasseLoesungsmittelCache(std::int32_t KeyMasse, std::int32_t KeyMittel);

    void InsertMasseLoesungsmittel(const TMASSELOESUNGSMITTEL& Satz);
    bool UpdateMasseLoesungsmittel(const TMASSELOESUNGSMITTEL& Backup, const TMASSELOESUNGSMITTEL& EdSatz);
    // Solvent 0: every solvent of the mass.
    void DeleteMasseLoesungsmittel(std::int32_t KeyMasse, std::int32_t KeyMittel);
    TMASSELOESUNGSMITTEL GetLoopRecord() const;

protected:
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void LoadFromQuery(TQueryX& Query) override;
    void PrepareCache() override {}
    void ClearCache() override { VDaten.Init(); }
    int GetCacheCount() const override { return VDaten.Count(); }

private:
    TArrayMasseLoesungsMittel VDaten;
};

#endif
