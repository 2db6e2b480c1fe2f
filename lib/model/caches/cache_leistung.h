#ifndef MODEL_CACHES_CACHE_LEISTUNG_H
#define MODEL_CACHES_CACHE_LEISTUNG_H

#include "dm_cache.h"

#include "records/records_event.h"

#include <QStringList>

// The catalogue of cylinder services (table FlaschenLeistung) of the installation's
// country code, by service number. Writes touch the rows of that country code only.
class TDCacheLeistung : public TDCache {
public:
    TDCacheLeistung(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static TFlaschenLeistung GetFlaschenLeistungSQL(const TQueryX& xSQL);
    TFlaschenLeistung SelectFlaschenLeistungCache(std::int32_t Key);
    // One service read from the database by number, or the first by article number.
    TFlaschenLeistung SelectFlaschenLeistung(std::int32_t Key);
    TFlaschenLeistung FlaLeistungVonArtNr(const QString& _artnr);

    // An empty country code becomes the cache's.
    void InsertFlaschenLeistung(const TFlaschenLeistung& Satz);
    // The change is signalled also when no column differed.
    void UpdateFlaschenLeistung(const TFlaschenLeistung& Backup, const TFlaschenLeistung& EdSatz);
    void DeleteFlaschenLeistung(const TFlaschenLeistung& Satz);

    void AssignFlaschenLeistung(TArrayFlaschenLeistung& ls);
    // The services of one revision register, in number order.
    void LoadLeistungPerRegister(std::int32_t _ReviRegister, TArrayFlaschenLeistung& _Liste);
    // "number short-text", with " (article)" when the service has an article number.
    void GetListeSDL(QStringList& _ls);
    TFlaschenLeistung GetLoopRecord() const;

protected:
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void LoadFromQuery(TQueryX& Query) override;
    void PrepareCache() override;
    void ClearCache() override { VListe.Init(); }
    int GetCacheCount() const override { return VListe.Count(); }

private:
    TFlaschenLeistung ReadOne(const QString& Condition);
    QString CountryCode() const { return Registry().GlobalLoadKey(); }

    TArrayFlaschenLeistung VListe;
    std::int32_t VReviRegisterLoad = 0;
};

#endif
