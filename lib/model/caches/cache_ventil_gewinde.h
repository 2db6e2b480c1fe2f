#ifndef MODEL_CACHES_CACHE_VENTIL_GEWINDE_H
#define MODEL_CACHES_CACHE_VENTIL_GEWINDE_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The valve threads (table VentilGewinde) of the installation's country code. Deletes and
// updates touch the rows of that country code only.
class TDCacheVentilGewinde : public TDCatalogueCache<TArrayVentilGewinde> {
public:
    TDCacheVentilGewinde(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TVentilGewinde> Description();

    TVentilGewinde SelectVentilGewindeCache(const QString& _MeKey);
    TVentilGewinde SelectVentilGewinde(const QString& SKey);
    bool InserTVentilGewinde(const TVentilGewinde& Satz) { return Insert(Satz); }
    // The row of Backup's country code and key; the change history is kept under the old
    // key, so a renamed thread code is found under the name it had.
    bool UpdateVentilGewinde(const TVentilGewinde& Backup, const TVentilGewinde& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteVentilGewinde(const TVentilGewinde& Satz) { Delete(Satz); }
    // Cylinders and accessories with the thread.
    int SelectCountReferences(const QString& _Key);
    void SDLVentilGewinde(QStringList& Ls, int Mode);
    // Sub-master-data lines: KeyWert the position from 1.
    void FillStammSub(QStringList& _SSubListe);
};

#endif
