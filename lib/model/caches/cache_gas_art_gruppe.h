#ifndef MODEL_CACHES_CACHE_GAS_ART_GRUPPE_H
#define MODEL_CACHES_CACHE_GAS_ART_GRUPPE_H

#include "catalogue_cache.h"

#include "records/records_gas.h"

#include <QStringList>

// The gas-type groups (table GASARTGRUPPE) of the installation's country code.
class TDCacheGasArtGruppe : public TDCatalogueCache<TArrayGasArtGruppe> {
public:
    TDCacheGasArtGruppe(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TGASARTGRUPPE> Description();

    // A key longer than 4 characters is not found.
    TGASARTGRUPPE SelectGASARTGRUPPECache(const QString& _Key);
    TGASARTGRUPPE SelectGASARTGRUPPE(const QString& Key);
    bool InsertGASARTGRUPPE(const TGASARTGRUPPE& Satz) { return Insert(Satz); }
    bool UpdateGASARTGRUPPE(const TGASARTGRUPPE& Backup, const TGASARTGRUPPE& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteGASARTGRUPPE(const TGASARTGRUPPE& Satz) { Delete(Satz); }
    // One line per group, key, blank and description; an empty first line when asked.
    void SDLGasartGruppe(QStringList& Ls, bool EmptyLine);
};

#endif
