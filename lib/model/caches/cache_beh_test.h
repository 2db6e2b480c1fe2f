#ifndef MODEL_CACHES_CACHE_BEH_TEST_H
#define MODEL_CACHES_CACHE_BEH_TEST_H

#include "dm_cache.h"

#include "records/records_test_spec.h"

#include <QChar>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class TDCacheBehTestZuBeh;
class TDCacheTechnicalStatusCode;
class TDLang;
class TFindSapMaterial;
class TFindSapMaterialCache;
class TFirmenstamm;
class TUnMapCache;
struct TCatalogueColumn;

// The company constants the test specifications depend on.
struct TBehTestSettings {
    int MaxLaengeBehKla = 2;
    int MinLenBehType = 1;
    int MaxLenBehType = 4;
    QChar ArticleSuffixFilling = QChar(u' ');
    QChar ArticleSuffixQOB = QChar(u' ');
    bool ArtikelGGGLTT = false;  // short article numbers: the class without leading zeros

    static TBehTestSettings FromFirmenstamm(TFirmenstamm& F);
};

// The cylinder test specifications (table BEHTEST) by gas code, cylinder class and type. By
// default the cache fills itself key by key: a key is read from the database once, and a key
// without a specification is remembered as missing too, so that the checks of every filling
// answer from a hash without a database read until the table changes. With TabToMemory the
// whole table is loaded at the next reload and nothing is read key by key.
class TDCacheBehTest : public TDCache {
public:
    TDCacheBehTest(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheBehTestZuBeh& ZuBeh,
                   TDCacheTechnicalStatusCode& TSC, const TBehTestSettings& Settings = TBehTestSettings());
    ~TDCacheBehTest() override;

    // The specification of the key, or an empty record (ID 0).
    TBEHTEST SelectBEHTestCache(const QString& _GasArt, const QString& _Klasse, const QString& _Type);
    // One row by ID from the database.
    TBEHTEST SelectBEHTest(std::int32_t Key) { return SelectBEHTestLang(Key, true); }
    TBEHTEST SelectBEHTestLang(std::int32_t Key, bool MitTranslation);
    // The current row of a query with the cache's select list.
    TBEHTEST GetBEHTestSQL(const TQueryX& xSQL) const { return GetBEHTestSQLLang(xSQL, true); }
    TBEHTEST GetBEHTestSQLLang(const TQueryX& xSQL, bool MitTranslation) const;
    // The rows matching each key part given, in key order; only bundles (B_ANZBEH > 1) when asked.
    void SelectBehTestArray(const QString& _GasArt, const QString& _Klasse, const QString& _Type,
                            TArrayBehTest& _Result, bool _OnlyBundleCTS);
    void SelectBehTestBundleArray(const QString& _GasArt, const QString& _Klasse, const QString& _Type,
                                  TArrayBehTest& _Result)
    {
        SelectBehTestArray(_GasArt, _Klasse, _Type, _Result, true);
    }
    // Every row, or (with a change date) the rows changed after it.
    void LoadBehTest(TArrayBehTest& _list, const TDateTimeEx& _ChangeDate);
    TBEHTEST GetLoopRecord() const;
    // The unblocked types of a gas code and class ("type\tdescription"), sorted, no repeats.
    void TypListeFuerVivureve(const QString& Gasart, const QString& Klasse, double groesse, QStringList& xListe);
    // Removes the gas codes that have no unblocked specification with this class and type.
    void ReduceGascodeListToCTS(QStringList& _list, const QString& _Klasse, const QString& _Type);
    // Cylinders (not scrapped) registered with the specification's key: with _ResultBoolean
    // 1 or 0, else their number.
    std::int32_t HasBehTestBehaelter(const TBEHTEST& Satz, bool _ResultBoolean);
    // Lengths of class and type, and optionally that a specification exists; the messages
    // go into _Error, each behind a line break.
    bool CheckGKT(const QString& _Gasart, const QString& _Klasse, const QString& _Type, QString& _Error,
                  bool _CheckForValidGKT);

    // The key of the specification that carries the article number; false (and empty
    // keys) when none does.
    bool UnmapArtikelNr(const QString& _ArtNr, double _BehGr, const QString& _Einheit, QString& _Gasart,
                        QString& _Klasse, QString& _Type);
    // The ERP material of the key for a technical status code; empty when a part is empty.
    QString GetArtikelNr(const QString& _Gasart, const QString& _Klasse, const QString& _Type, std::int32_t _TSC);
    // The mapping entry of the key (owned by the cache), or null when a part is empty.
    TFindSapMaterial* GetArtikelNrMap(const QString& _Gasart, const QString& _Klasse, const QString& _Type);

    // Returns the new ID. AutoDatum: the change date is the server's time.
    std::int32_t InsertBEHTest(const TBEHTEST& Satz, bool AutoDatum, std::int32_t _TZID);
    void UpdateBEHTest(const TBEHTEST& Backup, const TBEHTEST& EdSatz, bool AutoDatum, std::int32_t _TZID);
    // Deletes the specification and its accessory rows in one transaction.
    void DeleteBEHTest(const TBEHTEST& Satz);

    void SetTabToMemory(bool Value) { FTabToMemory = Value; }
    void SetSqlSuffix(const QString& Value) { FSqlSuffix = Value; }
    void SetLang(TDLang* Lang) { FLang = Lang; TDCache::SetLang(Lang); }
    const TBehTestSettings& Settings() const { return FSettings; }
    TDCacheTechnicalStatusCode& TSCCache() const { return FTSC; }

    // The cache key: gas code, the whole class and type, each padded to its capacity, upper case.
    static QString GetCacheKey(const QString& GasPra, const QString& BEHKLA, const QString& BEHTYP);
    // The key of the specification's translations.
    QString TranslationKey(const TBEHTEST& Satz) const;
    static const std::vector<TCatalogueColumn>& Columns();
    // Database reads of single keys since creation (for tests and measurements).
    int KeyReads() const { return FKeyReads; }
    void CreateSelect(QStringList& SQL) { CreateSelectType(SQL); }

protected:
    bool CanLoad() override { return FTabToMemory; }
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void PrepareCache() override;
    void LoadFromQuery(TQueryX& Query) override;
    void ClearCache() override;
    int GetCacheCount() const override { return VDaten.Count(); }

private:
    TBEHTEST SelectBEHTestDB(const QString& _GasArt, const QString& _Klasse, const QString& _Type);
    void AddToCache(const TBEHTEST& Satz);
    void ReadRows(TQueryX& q, TArrayBehTest& Rows, bool MitTranslation) const;
    void CollectColumns(TQueryX& q, const TBEHTEST& Satz) const;
    static TBEHTEST Empty();

    TDCacheBehTestZuBeh& FZuBeh;
    TDCacheTechnicalStatusCode& FTSC;
    TBehTestSettings FSettings;
    TArrayBehTest VDaten;
    QHash<QString, int> VListKey;  // cache key -> index in VDaten
    QSet<QString> VMissing;        // keys without a specification
    std::unique_ptr<TUnMapCache> VUnMapCache;
    std::unique_ptr<TFindSapMaterialCache> VFindSapMaterial;
    QString FSqlSuffix;
    bool FTabToMemory = false;
    TDLang* FLang = nullptr;
    QThread* FOwner;
    int FKeyReads = 0;
};

#endif
