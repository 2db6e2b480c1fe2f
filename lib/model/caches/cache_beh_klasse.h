#ifndef MODEL_CACHES_CACHE_BEH_KLASSE_H
#define MODEL_CACHES_CACHE_BEH_KLASSE_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"

#include <QStringList>

// The cylinder classes (table BEHKLASSE) of the installation's country code, and the rules
// by which a class generates the barcode identifiers of its cylinders.
class TDCacheBehKlasse : public TDCatalogueCache<TArrayBehKlasse> {
public:
    TDCacheBehKlasse(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TBEHKLASSE> Description();

    // The key is cut to 4 characters.
    TBEHKLASSE SelectBEHKLASSECache(const QString& Key);
    TBEHKLASSE SelectBEHKLASSE(const QString& Key);
    bool InsertBEHKLASSE(const TBEHKLASSE& Satz) { return Insert(Satz); }
    bool UpdateBEHKLASSE(const TBEHKLASSE& Backup, const TBEHKLASSE& EdSatz) { return Update(Backup, EdSatz); }
    void DeleteBEHKLASSE(const TBEHKLASSE& Satz) { Delete(Satz); }
    // One line per class: the class key.
    void SDLBehKlassen(QStringList& _List);

    // True when the mask holds an "S" (the manufacturer's serial number) that is not the
    // literal "/S".
    static bool UseManSerNoForBIDGenByMask(const QString& _Mask);
    // Whether the class generates identifiers from the manufacturer's serial number.
    bool UseManSerNoForBIDGen(const QString& _CylKind);
    // Whether a change of class needs a newly generated identifier.
    bool KindChangeRequiresBIDGen(const QString& _OldKind, const QString& _NewKind);
};

#endif
