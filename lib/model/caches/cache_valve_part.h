#ifndef MODEL_CACHES_CACHE_VALVE_PART_H
#define MODEL_CACHES_CACHE_VALVE_PART_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

// The valve parts (table ValvePart, without a country code) by part number. Writes signal
// the change of "VALVEPART" to every program like the other catalogues.
class TDCacheValvepart : public TDCatalogueCache<TArrayValvePart> {
public:
    TDCacheValvepart(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TValvePart> Description();

    TValvePart GetValvepartSQL(const TQueryX& xSQL) const { return ReadRow(xSQL); }
    // A number longer than 20 characters is not found.
    TValvePart SelectValvepartCache(const QString& Key);
    TValvePart SelectValvepart(const QString& Key) { return SelectValvepartLang(Key, true); }
    TValvePart SelectValvepartLang(const QString& Key, bool MitTranslation);

    // The database assigns vp_ID.
    void InsertValvepart(const TValvePart& Satz) { Insert(Satz); }
    bool UpdateValvepart(const TValvePart& Backup, const TValvePart& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteValvepart(const TValvePart& Satz) { Delete(Satz); }
    // Cylinders, and accessories of categories whose flag KZ_2 is not 0, with the part.
    int SelectCountReferences(const QString& _Valvepart);
};

#endif
