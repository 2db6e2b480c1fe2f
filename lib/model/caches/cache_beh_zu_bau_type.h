#ifndef MODEL_CACHES_CACHE_BEH_ZU_BAU_TYPE_H
#define MODEL_CACHES_CACHE_BEH_ZU_BAU_TYPE_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The construction types of accessories per accessory category (table BehZuBauType) of
// the installation's country code. Types compare exactly (case-sensitive).
class TDCacheBehZuBauType : public TDCatalogueCache<TArrayBehZuBauType> {
public:
    TDCacheBehZuBauType(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TBehZuBauType> Description();

    TBehZuBauType SelecTBehZuBauTypeCache(std::int32_t _Kat, const QString& _Key);
    TBehZuBauType SelecTBehZuBauType(std::int32_t _Kat, const QString& _Key);
    bool InserTBehZuBauType(const TBehZuBauType& Satz) { return Insert(Satz); }
    bool UpdateBehZuBauType(const TBehZuBauType& Backup, const TBehZuBauType& EdSatz) { return Update(Backup, EdSatz); }
    // Deletes the type of the category and the translations of the type text.
    void DeleteBehZuBauType(const TBehZuBauType& Satz);
    // Accessories of the type and category, in categories whose flag KZ_1 is 0.
    int SelectCountReferences(const QString& _Key, std::int32_t _Cat);
    // The types of a category (0: all); mode 0 description; 1 type blank description;
    // 2 type, description, "0" and the inactive flag, each followed by a tab.
    void SDLZuBehTypen(std::int32_t _Kategorie, QStringList& _Ls, int _Mode);
    void AssignBehZuBauType(TArrayBehZuBauType& ls) { ls = AssignList(); }
};

#endif
