#ifndef MODEL_CACHES_CACHE_BEH_MARKEN_H
#define MODEL_CACHES_CACHE_BEH_MARKEN_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The cylinder brands (owner marks, table BEHMARKEN) of the installation's country code.
class TDCacheBehMarken : public TDCatalogueCache<TArrayBehMarken> {
public:
    TDCacheBehMarken(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TBEHMARKEN> Description();

    // A key longer than 2 characters is not found.
    TBEHMARKEN SelectBEHMARKENCache(const QString& _Key);
    TBEHMARKEN SelectBEHMARKEN(const QString& Key);
    bool InsertBEHMARKEN(const TBEHMARKEN& Satz) { return Insert(Satz); }
    bool UpdateBEHMARKEN(const TBEHMARKEN& Backup, const TBEHMARKEN& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteBEHMARKEN(const TBEHMARKEN& Satz) { Delete(Satz); }
    // Cylinders with the brand, and pallets of the brand that are not scrapped.
    int SelectCountReferences(const QString& _Key);
    // "key name" per brand.
    void ListBoxBehMarken(QStringList& ls);
};

#endif
