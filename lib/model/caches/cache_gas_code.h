#ifndef MODEL_CACHES_CACHE_GAS_CODE_H
#define MODEL_CACHES_CACHE_GAS_CODE_H

#include "cache_gascode_relation.h"
#include "catalogue_cache.h"

#include "records/records_gas.h"
#include "records/records_identity.h"
#include "records/records_plant.h"
#include "records/records_status_code.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

class TDCacheEinheiten;
class TDCacheGasKomponente;
class TDLang;
class TDStammSub;
struct TBEHTEST;

// The gas codes of the installation's country code (table GASPRA) in memory, looked up by
// code through a hash; the gas lists of filling stations and product groups; the relations
// between gas codes (Relations()).
class TDCacheGaspra : public TDCatalogueCache<TArrayGasart> {
public:
    // StammSub: the store whose kind 66 names the gas-code levels; KatSPG: the category of
    // special gases.
    TDCacheGaspra(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDStammSub& StammSub,
                  const QString& KatSPG = QStringLiteral("SPG"));
    ~TDCacheGaspra() override;

    static TCatalogueDesc<TGasart> Description();

    // The cached row of the code (cut to 9 characters), or an empty record.
    TGasart SelectNurGasPraCache(const QString& XGasPra);
    // The same with a weight factor of 0 read as 1.
    TGasart SelectGasPraCache(const QString& XGasPra);
    TGasart GetGaspraSQL(const TQueryX& xSQL) const { return GetGaspraSQLLang(xSQL, true); }
    // With MitTranslation and a translation module, the description in the user's language.
    TGasart GetGaspraSQLLang(const TQueryX& xSQL, bool MitTranslation) const;
    // One row from the database.
    TGasart SelectGASPRA(const QString& SKey) { return SelectGASPRALang(SKey, true); }
    TGasart SelectGASPRALang(const QString& SKey, bool MitTranslation);
    // The translation module of the descriptions (none: the stored texts).
    void SetLang(TDLang* Lang)
    {
        FLang = Lang;
        TDCache::SetLang(Lang);
    }
    // The code under which the code's test specifications are kept (the code itself when none).
    QString FindMappedGasart(const QString& FromBehGasart);
    // The codes mapped to FromBehTest, separated by one blank.
    QString ListMapped(const QString& FromBehTest);
    bool GasArtIsSPG(const QString& _Kategorie) const { return _Kategorie == FKatSPG; }
    void GetSPGListe(TArrayGasart& _Liste);
    // Whether every type bit of the gas code lies in the status code's required types.
    bool IsGasPraAllowedForTSC(const TTechnicalStatusCode& _TSC, const QString& _Gascode);
    // The gas codes of a product group, in code order.
    void GetGasartFromSR1(std::int32_t Sr1Num, QStringList& xList);
    void GetGasartListZuStelle(const TFUELLSTELLE& Satz, QStringList& xlist)
    {
        GetGasartListZuStelleWithTypeList(Satz, xlist, nullptr);
    }
    // The codes a filling station may fill (its filter, less its blocked codes), sorted;
    // GasTypeList gets the filter entries that carry a type ("A1:T").
    void GetGasartListZuStelleWithTypeList(const TFUELLSTELLE& Satz, QStringList& xlist, QStringList* GasTypeList);
    bool PasstGasartZuStelle(const TFUELLSTELLE& Satz, const QString& testgasart, QStringList& _ListGasartType);
    void SDLGasart(QStringList& Ls);
    void SDLGasartFull(QStringList& Ls, bool MitSubNr);
    void SelectSDLFromFilter(const QString& _CCode, const QString& _Gasart, const QString& _RevRegister,
                             const QString& _Kat, const QString& _Grp, QStringList& _Liste);
    // The gas-code export: a line of field names and at most 10 000 rows, all country codes.
    void LoadForXML(QStringList& _Liste, const QString& _Category, const QString& _SingleGascode);
    void GetMandantFromGascode(QStringList& _Liste);
    // Whether any gas code or test specification is analysed per local batch.
    bool LocalBatchDefined();

    // An empty country code becomes the cache's (also in Satz).
    void InsertGASPRA(TGasart& Satz, std::int32_t _TZID);
    // Writes the changed columns; then the gas group of the code's test specifications.
    void UpdateGASPRA(const TGasart& Backup, const TGasart& EdSatz, std::int32_t _TZID);
    // Deletes the code of the cache's country code.
    void DeleteGASPRA(const TGasart& Satz);

    // Filling amounts --------------------------------------------------------------------
    // The modules the calculations read: the units, the components and the weight per cubic
    // metre of a chemical gas (0 for an unknown one).
    void SetCalculationSources(TDCacheEinheiten* Einheiten, TDCacheGasKomponente* Komponenten,
                               std::function<double(const QString&)> GasChemWeight)
    {
        FEinheiten = Einheiten;
        FKomponenten = Komponenten;
        FGasChemWeight = std::move(GasChemWeight);
    }
    // The gas volume (SumM3) and the weights of the components (written into the list, summed
    // in GesGew); the result is the sum of the shares in percent.
    double CalcGasart(TArrayGasKomponente& KoListe, double _FillPressure, double Kompress, double VolM3,
                      double& GesGew, double& SumM3);
    // The amount of gas in _NumCylinders cylinders of the test specification, in its report
    // unit. Raises Exception for missing or unusable units.
    TWertUnit CalcFillingAmount(std::int32_t _NumCylinders, double _FillingAmount, const TBEHTEST& _BehTest);

    // Relations ------------------------------------------------------------------------
    TGascodeRelationCache& Relations() { return *FRelations; }
    // The codes below the gas code whose level is fillable (sub-master data kind 66, KZ_1
    // "1"), sorted.
    void SelectFillableGascodesCache(const TGasart& _Gascode, QStringList& _list);

protected:
    void AfterLoad() override;
    void PrepareCache() override;
    void ClearCache() override;

private:
    TGasart Find(const QString& Code) const;

    TDStammSub& FStammSub;
    TDLang* FLang = nullptr;
    QString FKatSPG;
    QHash<QString, int> VIndex;  // gas code -> index
    QStringList VListGrp;         // product-group index
    std::unique_ptr<TGascodeRelationCache> FRelations;
    TDCacheEinheiten* FEinheiten = nullptr;
    TDCacheGasKomponente* FKomponenten = nullptr;
    std::function<double(const QString&)> FGasChemWeight;
};

#endif
