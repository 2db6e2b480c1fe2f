#ifndef MODEL_CACHES_CACHE_VENT_HERSTELLER_H
#define MODEL_CACHES_CACHE_VENT_HERSTELLER_H

#include "catalogue_cache.h"

#include "records/records_catalogue.h"
#include "records/records_cylinder_note.h"

#include <QStringList>

#include <vector>

// The valve (and accessory) manufacturers of the installation's country code (table
// VENTHERSTELLER), filtered by category where asked, with the input masks of the
// manufacturers' own barcodes: a scanned code that fits a mask gives the manufacturer,
// the date of manufacture and the serial number.
class TDCacheVentHersteller : public TDCatalogueCache<TArrayVentHersteller> {
public:
    TDCacheVentHersteller(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static TCatalogueDesc<TVENTHERSTELLER> Description();

    // The manufacturer of the key, from memory; initialised when there is none.
    TVENTHERSTELLER SelectVENTHERSTELLERCache(const QString& _Key);
    // The same, found only when the category is _Cat too.
    TVENTHERSTELLER SelectVENTHERSTELLERCacheWithCategory(const QString& _Key, std::int32_t _Cat);
    // One manufacturer read from the database.
    TVENTHERSTELLER SelectVENTHERSTELLER(const QString& Key);

    bool InsertVENTHERSTELLER(const TVENTHERSTELLER& Satz) { return Insert(Satz); }
    bool UpdateVENTHERSTELLER(const TVENTHERSTELLER& Backup, const TVENTHERSTELLER& EdSatz)
    {
        return Update(Backup, EdSatz);
    }
    void DeleteVENTHERSTELLER(const TVENTHERSTELLER& Satz) { Delete(Satz); }

    // The cylinders and the counted accessories that name the manufacturer.
    int SelectCountReferences(const QString& _Key);

    // The manufacturers of a category (0: all), in memory order.
    void AssignVentHersteller(TArrayVentHersteller& ls, std::int32_t _AccessoryCategory);
    // Lines for drop-downs and grids: mode 0 the name; 1 key, blank, name; 2 key, name,
    // register and inactive flag, each followed by a tab.
    void SDLVentHersteller(QStringList& Ls, int Mode, std::int32_t _AccessoryCategory);
    // Sub-master-data lines of the manufacturers of a category.
    void FillStammSub(QStringList& _SSubListe, bool _Clear, std::int32_t _AccessoryCategory);

    // The manufacturer key, date of manufacture and serial number of a scanned
    // manufacturer barcode; initialised (empty HerstKey) when no mask fits.
    TAccHerstNr DecodeValveManuBid(const QString& _ScannedBID);
    // The mask lines in the order they are tried: mask padded to 30, tab, key.
    QStringList BidPatterns();

protected:
    void PrepareCache() override;

private:
    struct TBidPattern {
        QString Line;  // mask padded to 30 characters, tab, key
        QString Mask;  // upper case, without trailing blanks
        QString Key;
    };
    std::vector<TBidPattern> VBidPattern;
};

#endif
