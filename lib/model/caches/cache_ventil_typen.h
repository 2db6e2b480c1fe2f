#ifndef MODEL_CACHES_CACHE_VENTIL_TYPEN_H
#define MODEL_CACHES_CACHE_VENTIL_TYPEN_H

#include "catalogue_cache.h"
#include "catalogue_rows.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The valve types (table VENTILTYPEN) of the installation's country code.
class TDCacheVentilTypen : public TDCatalogueCache<TArrayVentilTypen> {
public:
    TDCacheVentilTypen(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TVENTILTYPEN> Description();

    TVENTILTYPEN SelectVENTILTYPENCache(std::int32_t Key);
    TVENTILTYPEN SelectVENTILTYPEN(std::int32_t Key);
    bool InsertVENTILTYPEN(const TVENTILTYPEN& Satz) { return Insert(Satz); }
    bool UpdateVENTILTYPEN(const TVENTILTYPEN& Backup, const TVENTILTYPEN& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteVENTILTYPEN(const TVENTILTYPEN& Satz) { Delete(Satz); }
    // Cylinders with the valve type, and accessories of that type text in categories whose
    // flag KZ_1 is not 0.
    int SelectCountReferences(std::int32_t _Key);
    // Lines by mode: 0 description; 1 key blank description; 2 number, description and
    // register, each followed by a tab; 4 number blank description; 5 "0", number, key and
    // description separated by tabs; other modes none.
    void SDLVentilTypen(QStringList& _Ls, int _Mode);
    // The valve numbers of a material group, each followed by ";"; remembered until the
    // next load. Group 0 gives the empty text.
    QString GetRangePerMaterial(std::int32_t MatGruppe);
    // Every valve type of every country for the XML export, with a line of field names.
    void LoadForXML(QStringList& _Liste);

protected:
    void PrepareCache() override;

private:
    TMaterialRange FRange;
};

#endif
