#ifndef MODEL_CACHES_CACHE_TECHNICAL_STATUS_CODE_H
#define MODEL_CACHES_CACHE_TECHNICAL_STATUS_CODE_H

#include "catalogue_cache.h"

#include "records/records_status_code.h"

#include <QStringList>

// The technical status codes (table TechnicalStatusCode), all of them whatever their country
// code, in memory by number; the lists of the dialogs and the ERP mapping; the walks over
// comma lists of codes that decide partial-stock changes.
class TDCacheTechnicalStatusCode : public TDCatalogueCache<TArrayTechnicalStatusCode> {
public:
    TDCacheTechnicalStatusCode(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static TCatalogueDesc<TTechnicalStatusCode> Description();

    // The code with that number, or an empty record (tsc_Key 0).
    TTechnicalStatusCode SelectID(std::int32_t ID);
    // Every code number in key order, joined by ",".
    QString GetKeyStr();
    // One line per code: number, blank, description.
    void SDLTechnicalStatusCode(QStringList& LS);
    // One line per code: tab, number, two tabs, the description (the short name when empty).
    void GetTSCSAPMappingList(QStringList& Liste);
    // The current row of a query with the cache's select list.
    TTechnicalStatusCode GetSQL(const TQueryX& xSQL) const { return ReadRow(xSQL); }

    // The change date is the server's time in zone tzid.
    void Insert(const TTechnicalStatusCode& Satz, std::int32_t tzid);
    // Writes the changed columns and always a new change date; signals the change.
    void Update(const TTechnicalStatusCode& Backup, const TTechnicalStatusCode& EdSatz, std::int32_t tzid);
    // Deletes the code with change history and empties Satz.
    void Delete(TTechnicalStatusCode& Satz);

    // The codes of Verfuegbar that also occur in Quelle, in the order of Verfuegbar.
    static QString ReduceTeilbestandStr(const QString& Quelle, const QString& Verfuegbar);
    // Whether PruefTBST occurs in the list before the list ends.
    static bool TeilbestandErlaubt(const QString& Verfuegbar, std::int32_t PruefTBST);
    // The code of VerfuegbarZiel at the position of QuellTBST in VerfuegbarQuelle; 0 when the
    // code is not in the source list or the target list is shorter.
    static std::int32_t ReferenzTeilbestand(std::int32_t QuellTBST, const QString& VerfuegbarQuelle,
                                            const QString& VerfuegbarZiel);
    // The codes of a comma list up to its end (an empty part, a non-number or the code 0).
    static QList<std::int32_t> CodeList(const QString& List);

protected:
    void CreateSelectSort(QStringList& SQL) override;

private:
    // The columns an insert or update writes besides the key and the change date.
    std::vector<TCatalogueColumn> WrittenColumns() const;
};

#endif
