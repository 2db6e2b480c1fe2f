#ifndef MODEL_CACHES_CACHE_VALVE_PART_H
#define MODEL_CACHES_CACHE_VALVE_PART_H

#include "dm_cache.h"

#include "records/records_catalogue.h"

// The valve parts (table ValvePart, without a country code) by part number. Writes signal
// the change of "VALVEPART" to every program like the other catalogues.
class TDCacheValvepart : public TDCache {
public:
    TDCacheValvepart(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static TValvePart GetValvepartSQL(const TQueryX& xSQL);
    // A number longer than 20 characters is not found.
    TValvePart SelectValvepartCache(const QString& Key);
    TValvePart SelectValvepart(const QString& Key);

    void InsertValvepart(const TValvePart& Satz);
    bool UpdateValvepart(const TValvePart& Backup, const TValvePart& EdSatz);
    void DeleteValvepart(const TValvePart& Satz);
    // Cylinders, and accessories of categories whose flag KZ_2 is not 0, with the part.
    int SelectCountReferences(const QString& _Valvepart);
    TValvePart GetLoopRecord() const;

protected:
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void LoadFromQuery(TQueryX& Query) override;
    void PrepareCache() override { VDaten.SortByNumber(); }
    void ClearCache() override { VDaten.Init(); }
    int GetCacheCount() const override { return VDaten.Count(); }

private:
    TArrayValvePart VDaten;
};

#endif
