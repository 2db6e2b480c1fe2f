#ifndef MODEL_CACHES_CACHE_SAP_MATERIAL_H
#define MODEL_CACHES_CACHE_SAP_MATERIAL_H

#include "date_time.h"
#include "records/records_status_code.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDCacheBehTest;
class TDCacheTechnicalStatusCode;
class TQueryX;
class TTabChangeCtrl;
class TTabChangeRegistry;

// One article number with the key of the test specification that carries it.
class TUnMapSatz {
public:
    TUnMapSatz(TQueryX& _qSQL, TDCacheBehTest& _DMCacheBehTest);

    void SetArtNr(const QString& Value);
    void SetBehGr(double Value);
    void SetEinheit(const QString& Value);
    const QString& ArtNr() const { return FArtNr; }
    double BehGr() const { return FBehGr; }
    const QString& Einheit() const { return FEinheit; }
    // Each reads the key first when it is missing or older than a day.
    QString GasPra();
    QString BehKla();
    QString BehTyp();
    // The clock of the expiry (tests).
    void SetClock(std::function<TDateTime()> Clock) { FClock = std::move(Clock); }

private:
    bool IsExpired() const;
    void CheckLoad();

    TQueryX& FqSQL;
    TDCacheBehTest& FDCacheBehTest;
    QString FBehKla, FBehTyp, FGasPra;
    double FBehGr = 0;
    QString FArtNr;
    TDateTime FTimeStamp = 0;
    QString FEinheit;
    std::function<TDateTime()> FClock;
};

// The article numbers looked up so far, in the order of their first look-up.
class TUnMapCache {
public:
    TUnMapCache(TQueryX& _qSQL, TDCacheBehTest& _DMCacheBehTest);
    ~TUnMapCache();
    // The entry of the number (size 0 or an empty unit: any size); null when no test
    // specification carries it.
    TUnMapSatz* GetItem(const QString& _ArtNr, double _BehGr, const QString& _Einheit);
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    TQueryX& FSQL;
    TDCacheBehTest& FDCacheBehTest;
    std::vector<std::unique_ptr<TUnMapSatz>> FItems;
};

// One candidate row of the ERP mapping of a test specification.
struct TDBSapMaterial {
    QString ds_gaspra, ds_behkla, ds_behtyp, ds_text, ds_artikel, ds_sapgaspra, ds_sapbehkla, ds_sapbehtyp;
    std::int32_t ds_bsm_TSC = 0;
    QString ds_bsm_SAPGasPra, ds_bsm_SAPBehKla, ds_bsm_SAPBEHTYP, ds_bsm_SAPArtikel;
};
using TArrayDBSapMaterial = QList<TDBSapMaterial>;

// The ERP key and material of one test specification key, per technical status code.
class TFindSapMaterial {
public:
    TFindSapMaterial(TQueryX& _qSQL, TDCacheBehTest& _DCacheBehTest, TDCacheTechnicalStatusCode& _DCacheTBS,
                     TTabChangeCtrl& _TabChangeBehTest, TTabChangeCtrl& _TabChangeBehTestMapping,
                     bool _OnlyForSearch);

    void SetInlGaspra(const QString& Value);
    void SetInlBehKla(const QString& Value);
    void SetInlBehTyp(const QString& Value);
    void SetInlTeilBst(std::int32_t Value);
    QString SapGaspra() const;
    QString SapBehKla() const;
    QString SapBehTyp() const;
    QString SapMaterial() const;
    std::int32_t SapTeilBst() const;
    bool IsOutdated() const;
    const TArrayDBSapMaterial& Candidates() const { return FDbDaten; }

private:
    bool IsComplete() const;
    void LoadData();
    void ChooseRow();
    bool MappingApplies() const;

    bool VOnlyForSearch;
    TDCacheTechnicalStatusCode& FCacheTBS;
    TDCacheBehTest& FCacheBehTest;
    TQueryX& FSQL;
    TArrayDBSapMaterial FDbDaten;
    QString FInlBehTyp, FInlBehKla, FInlGaspra;
    std::int32_t FInlTeilBst = 0;
    TTechnicalStatusCode VTeilBst;
    TDBSapMaterial VLastFound;
    TTabChangeCtrl& FTabChangeBehTest;
    TTabChangeCtrl& FTabChangeBehTestMapping;
};

// The mapping entries by test specification key; all are dropped when BEHTEST or
// BEHTESTSAPMAPPING changed.
class TFindSapMaterialCache {
public:
    TFindSapMaterialCache(TQueryX& _qSQL, TTabChangeRegistry& Registry, TDCacheBehTest& _DCacheBehTest,
                          TDCacheTechnicalStatusCode& _DCacheTBS);
    ~TFindSapMaterialCache();
    TFindSapMaterial* GetItem(const QString& _gaspra, const QString& _behkla, const QString& _behtyp);

private:
    TQueryX& FSQL;
    TDCacheBehTest& FDCacheBehTest;
    TDCacheTechnicalStatusCode& FDCacheTBS;
    std::unique_ptr<TTabChangeCtrl> FTabChangeBehTest;
    std::unique_ptr<TTabChangeCtrl> FTabChangeBehTestMapping;
    QHash<QString, std::shared_ptr<TFindSapMaterial>> FItems;
};

#endif
