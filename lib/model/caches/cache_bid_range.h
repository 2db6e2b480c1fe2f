#ifndef MODEL_CACHES_CACHE_BID_RANGE_H
#define MODEL_CACHES_CACHE_BID_RANGE_H

#include "catalogue_cache.h"

#include "records/records_identity.h"

#include <QString>

// The ranges of barcode identifiers (table BidRangeCCODE): each range is a regular
// expression matched at the start of an identifier, with the country it belongs to and
// the length of its identifiers. Every load also publishes the ranges, with their
// expressions compiled, in one list of the program guarded by a multi-reader,
// single-writer lock; the classification of every scan searches that list.
class TDCacheBidRangeCCODE : public TDCatalogueCache<TArrayBidRangeCCode> {
public:
    TDCacheBidRangeCCODE(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    ~TDCacheBidRangeCCODE() override;
    static TCatalogueDesc<TBidRangeCCODE> Description();

    // The range of the current row of a query with the cache's select list.
    TBidRangeCCODE GetSQL(const TQueryX& xSQL) const { return ReadRow(xSQL); }

    // The first range (in range order) of the identifier's length whose expression
    // matches the identifier at its start; an empty record when there is none.
    TBidRangeCCODE GetRangeFromBID(const QString& BidIn);
    // The country code of that range; empty when no range matches.
    QString GetCountryCodeFromBID(const QString& BidIn);
    // The first range whose text (or the part before its first "[") starts the detail
    // text. Searches the published list as it stands, without a reload check.
    TBidRangeCCODE GetCCRangeFromDetail(const QString& BidRangeDetail);
    // The range with exactly this text, from memory.
    TBidRangeCCODE SelectCache(const QString& Range);
    // The first range (in range order) of a country, from memory.
    TBidRangeCCODE SelectCacheCCODE(const QString& MeKey);
    // The ERP country code of a country; empty when the country has no range.
    QString MapSAPCountry(const QString& CC);

    // One range, or all ranges of a country, read from the database.
    TBidRangeCCODE Select(const QString& SKey);
    void SelectCCode(const QString& CCode, TArrayBidRangeCCode& Result);

    // Writes with change history. A range whose text is no usable expression is refused
    // with an Exception naming the fault, before anything is written.
    void Insert(const TBidRangeCCODE& Satz);
    // True when a column changed and was written.
    bool Update(const TBidRangeCCODE& Backup, const TBidRangeCCODE& EdSatz);

    // True when the identifier lies in a range that is active in this database. On the
    // cache's own thread the table's change signal is checked first, so ranges that other
    // programs saved are found without a restart; other threads search the list of the
    // last load.
    bool IsActiveRangeBID(const QString& Bid);
    // Installs IsActiveRangeBID as the classifier's cylinder-or-pallet check (removed again
    // when the cache is destroyed).
    void InstallClassifierCheck();

protected:
    void PrepareCache() override;

private:
    bool FCheckInstalled = false;
};

// Empty when Range is a usable range text (not empty, a valid expression), else the fault.
QString CheckBidRangePattern(const QString& Range);

// The published list (see TDCacheBidRangeCCODE); usable without a cache object. Before
// the first load of any cache the list is empty and every search finds nothing.
TBidRangeCCODE GlobalGetRangeFromBID(const QString& Bid);
TBidRangeCCODE GlobalGetCCRangeFromDetail(const QString& BidRangeDetail);
// Replaces the published list (expressions compiled here, once per range).
void UpdateGlobalBidRangeCCList(const TArrayBidRangeCCode& Ranges);
// A copy of the published ranges, in range order.
TArrayBidRangeCCode GlobalBidRangeCCList();

#endif
