#ifndef MODEL_CACHES_CACHE_LEISTUNG_H
#define MODEL_CACHES_CACHE_LEISTUNG_H

#include "catalogue_cache.h"

#include "records/records_event.h"

#include <QStringList>

// The catalogue of cylinder services (table FlaschenLeistung) of the installation's
// country code, by service number. Writes touch the rows of that country code only.
class TDCacheLeistung : public TDCatalogueCache<TArrayFlaschenLeistung> {
public:
    TDCacheLeistung(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    static TCatalogueDesc<TFlaschenLeistung> Description();

    TFlaschenLeistung GetFlaschenLeistungSQL(const TQueryX& xSQL) const { return ReadRow(xSQL); }
    TFlaschenLeistung SelectFlaschenLeistungCache(std::int32_t Key);
    // One service read from the database by number, or the first by article number.
    TFlaschenLeistung SelectFlaschenLeistung(std::int32_t Key);
    TFlaschenLeistung FlaLeistungVonArtNr(const QString& _artnr);

    // An empty country code becomes the cache's.
    void InsertFlaschenLeistung(const TFlaschenLeistung& Satz) { Insert(Satz); }
    // The row of Backup's number and country code. The change is signalled also when no
    // column differed.
    void UpdateFlaschenLeistung(const TFlaschenLeistung& Backup, const TFlaschenLeistung& EdSatz)
    {
        Update(Backup, EdSatz);
    }
    void DeleteFlaschenLeistung(const TFlaschenLeistung& Satz) { Delete(Satz); }

    void AssignFlaschenLeistung(TArrayFlaschenLeistung& ls);
    // The services of one revision register, in number order.
    void LoadLeistungPerRegister(std::int32_t _ReviRegister, TArrayFlaschenLeistung& _Liste);
    // "number short-text", with " (article)" when the service has an article number.
    void GetListeSDL(QStringList& _ls);

private:
    std::int32_t VReviRegisterLoad = 0;
};

#endif
