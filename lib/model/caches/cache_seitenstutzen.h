#ifndef MODEL_CACHES_CACHE_SEITENSTUTZEN_H
#define MODEL_CACHES_CACHE_SEITENSTUTZEN_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The valve connections (side ports, table Seitenstutzen) of the installation's country
// code. A connection keeps its number: an update never changes it.
class TDCacheSeitenstutzen : public TDCatalogueCache<TArraySeitenStutzen> {
public:
    TDCacheSeitenstutzen(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TSeitenstutzen> Description();

    TSeitenstutzen SelectCacheKey(std::int32_t SKey);
    TSeitenstutzen SelectKey(std::int32_t SKey);
    bool InsertSeitenstutzen(const TSeitenstutzen& Satz) { return Insert(Satz); }
    bool UpdateSeitenstutzen(const TSeitenstutzen& Backup, const TSeitenstutzen& EdSatz);
    void DeleteSeitenstutzen(const TSeitenstutzen& Satz) { Delete(Satz); }
    // Cylinders and accessories with the connection.
    int SelectCountReferences(std::int32_t _Key);
    // "number description" per connection.
    void ListBoxVentAnschluss(QStringList& ls);
    // Mode 0 description; 1 number blank description; 2 (connections not on the hidden
    // register) number, key, description, register and inactive flag.
    void SDLSeitenstutzen(QStringList& Ls, int Mode);
    // Sub-master-data lines: KeyWert the number, Kurz the key.
    void FillStammSub(QStringList& _SSubListe);
};

#endif
