#ifndef MODEL_CACHES_CACHE_MATERIAL_CODE_H
#define MODEL_CACHES_CACHE_MATERIAL_CODE_H

#include "catalogue_cache.h"
#include "catalogue_rows.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The material codes (table MATERIALCODE) of the installation's country code, with their
// material groups.
class TDCacheMaterialCode : public TDCatalogueCache<TArrayMaterialCode> {
public:
    TDCacheMaterialCode(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TMATERIALCODE> Description();

    // A key longer than 3 characters is not found.
    TMATERIALCODE SelectMATERIALCODECache(const QString& _Key);
    TMATERIALCODE SelectMATERIALCODE(const QString& Key);
    bool InsertMATERIALCODE(const TMATERIALCODE& Satz) { return Insert(Satz); }
    bool UpdateMATERIALCODE(const TMATERIALCODE& Backup, const TMATERIALCODE& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteMATERIALCODE(const TMATERIALCODE& Satz) { Delete(Satz); }
    // Cylinders, and accessories of categories whose flag KZ_1 is 0, of the material code.
    int SelectCountReferences(const QString& _Key);
    void SDLMaterialcode(QStringList& Ls, int _Mode);
    // Sub-master-data lines: KeyWert the position from 1, KZ_1 the material group.
    void FillStammSub(QStringList& _SSubListe);
    // The codes of a material group, each followed by ";", in key order; the last answer
    // is remembered until the next load. Group 0 gives the empty text.
    QString GetRangePerMaterial(std::int32_t MatGruppe);

protected:
    void PrepareCache() override;

private:
    TMaterialRange FRange;
};

#endif
