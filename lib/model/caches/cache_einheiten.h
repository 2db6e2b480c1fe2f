#ifndef MODEL_CACHES_CACHE_EINHEITEN_H
#define MODEL_CACHES_CACHE_EINHEITEN_H

#include "catalogue_cache.h"

#include "records/records_gas.h"
#include "records/records_identity.h"

#include <QSet>
#include <QStringList>

// The units of measure of the installation's country code (table MEEINHEIT): lookups,
// display texts, conversions between units of one kind and drop-down lists. The names in
// memory are in the user's language while translation is on (translation table 2).
class TDCacheEinheiten : public TDCatalogueCache<TArrayMEEinheit> {
public:
    TDCacheEinheiten(TDDBBase& DBBase, TTabChangeRegistry& Registry);

    static TCatalogueDesc<TMEEINHEIT> Description();

    // The unit from memory (with RedirectCache: without a reload check, and a key missing
    // in memory is read from the database and kept); an empty record when there is none.
    TMEEINHEIT SelectMEEINHEITCache(const QString& MeKey);
    // The unit read from the database, its name translated.
    TMEEINHEIT SelectMEEINHEIT(const QString& SKey);
    // The same; MitTranslation false keeps the name as stored.
    TMEEINHEIT SelectMEEINHEITLang(const QString& SKey, bool MitTranslation);
    // The first unit in key order of the kind that is its reference; else an empty record.
    TMEEINHEIT GetReferenceUnit(TUnitType _PhysUnit);
    TMEEINHEIT SearchReference(const TMEEINHEIT& _Satz) { return GetReferenceUnit(_Satz.me_PhysUnit); }

    QString MEStr(const QString& nr);
    // The name of unit nr, or of unit DefWert when nr is not found.
    QString MEStrDefault(const QString& nr, const QString& DefWert);
    QString MapSAPUnit(const QString& _Einh);
    // The key of the first unit whose name equals the text ignoring case; "??" when none.
    QString StrToEinheit(const QString& Klartext);
    // The key of the first unit whose name equals the text (cut to 15) exactly; else empty.
    QString MengenKeyAusText(const QString& mkey);
    // The names of the units of a list of keys separated by ",", joined by ", ".
    QString GenMehrMEBezStr(const QString& _MEKey);
    static QString GetDefaultUnit(const TUnitsDefault& _Def);
    bool IsWeightUnit(const QString& _Unit);
    bool IsPressureUnit(const QString& _Unit);

    // The value divided by the unit's factor (unchanged for factor 0 or an unknown unit).
    double CalcBaseValue(const QString& _MeEinheit, double _2Calc);
    // Converts between two units of one kind through the kind's reference unit; false
    // when a unit is unknown, the kinds differ or a factor needed is 0.
    bool ConvertUnitValue(const QString& _Unit, const QString& _TargetUnit, double _Value, double& _ResultValue);

    // The units of one kind (all for umOther): mode 0 the name, mode 1 key, blank, name.
    void SDLMeEinheit(QStringList& Ls, int Mode, TUnitType _PhysicalUnit);
    // The units whose kind is in the set (all when it holds umOther); Keys gets the key of
    // each line.
    void SDLMeEinheit(QStringList& Ls, int Mode, const QSet<TUnitType>& _PhysicalUnits, QStringList* Keys = nullptr);
    // A header line "Key\tUnit" and one line per unit, read from the database anew.
    void LoadForXML(QStringList& _Liste);

private:
    // Under the read lock.
    TMEEINHEIT Find(const QString& Key) const;
};

#endif
