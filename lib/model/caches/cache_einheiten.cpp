#include "cache_einheiten.h"

#include "tools.h"

#include <cmath>

namespace {

bool NearZero(double Factor)
{
    return std::fabs(Factor) <= 0.00001;
}

// A name of at most 15 characters, as the name field holds it.
QString NameOf(const TMEEINHEIT& u)
{
    return u.me_Bezeichnung.Content();
}

}  // namespace

TDCacheEinheiten::TDCacheEinheiten(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TMEEINHEIT> TDCacheEinheiten::Description()
{
    TCatalogueDesc<TMEEINHEIT> d;
    d.Table = QStringLiteral("MEEINHEIT");
    d.Columns = {{"me_MeKey", "MeKey"},     {"me_Bezeichnung", "Bezeichnung"}, {"me_KleinGrenze", "KleinGrenze"},
                 {"me_Berichtseinheit", "Berichtseinheit"}, {"me_CCODE", "CCODE"}, {"me_SAPCode", "SAPCode"},
                 {"me_PhysUnit", "PhysUnit"}, {"mw_IsReferenz", "IsReferenz"}, {"mw_Factor", "Factor"}};
    d.CountryField = "me_CCODE";
    d.KeyFields = {"me_MeKey"};
    d.OrderBy = QStringLiteral("MeKey");
    d.TranslationID = 2;
    d.CheckInterval = 0.9993055555555556;
    d.Compare = CmpMEEinheit;
    d.Texts = {{"me_Bezeichnung", 1}};
    return d;
}

TMEEINHEIT TDCacheEinheiten::Find(const QString& Key) const
{
    return FData.BinSearchByKey(TString2(Key));
}

TMEEINHEIT TDCacheEinheiten::SelectMEEINHEITCache(const QString& MeKey)
{
    if (!RedirectCache())
        return ReadLocked([&] { return Find(MeKey); });
    {
        QReadLocker l(&Lock());
        const TMEEINHEIT found = Find(MeKey);
        if (!found.me_MeKey.Content().isEmpty())
            return found;
    }
    const TMEEINHEIT read = SelectMEEINHEIT(MeKey);
    if (!read.me_MeKey.Content().isEmpty()) {
        QWriteLocker l(&Lock());
        if (Find(MeKey).me_MeKey.Content().isEmpty()) {
            FData.Add(read);
            FData.SortByMeEinheit();
        }
    }
    return read;
}

TMEEINHEIT TDCacheEinheiten::SelectMEEINHEIT(const QString& SKey)
{
    return SelectMEEINHEITLang(SKey, true);
}

TMEEINHEIT TDCacheEinheiten::SelectMEEINHEITLang(const QString& SKey, bool MitTranslation)
{
    TMEEINHEIT probe;
    probe.Init();
    probe.me_MeKey = SKey;
    return SelectLang(probe, MitTranslation);
}

TMEEINHEIT TDCacheEinheiten::GetReferenceUnit(TUnitType _PhysUnit)
{
    return ReadLocked([&] {
        for (const TMEEINHEIT& u : FData.Items)
            if (u.me_PhysUnit == _PhysUnit && u.mw_IsReferenz)
                return u;
        return Empty();
    });
}

QString TDCacheEinheiten::MEStr(const QString& nr)
{
    return NameOf(SelectMEEINHEITCache(nr));
}

QString TDCacheEinheiten::MEStrDefault(const QString& nr, const QString& DefWert)
{
    const TMEEINHEIT u = SelectMEEINHEITCache(nr);
    if (!u.me_MeKey.Content().isEmpty())
        return NameOf(u);
    return MEStr(DefWert);
}

QString TDCacheEinheiten::MapSAPUnit(const QString& _Einh)
{
    return SelectMEEINHEITCache(_Einh).me_SAPCode.Content();
}

QString TDCacheEinheiten::StrToEinheit(const QString& Klartext)
{
    return ReadLocked([&] {
        for (const TMEEINHEIT& u : FData.Items)
            if (NameOf(u).compare(Klartext, Qt::CaseInsensitive) == 0)
                return u.me_MeKey.Content();
        return QStringLiteral("??");
    });
}

QString TDCacheEinheiten::MengenKeyAusText(const QString& mkey)
{
    const QString name = mkey.left(15);
    return ReadLocked([&] {
        for (const TMEEINHEIT& u : FData.Items)
            if (NameOf(u) == name)
                return u.me_MeKey.Content();
        return QString();
    });
}

QString TDCacheEinheiten::GenMehrMEBezStr(const QString& _MEKey)
{
    QStringList names;
    int pos = 1;
    for (;;) {
        QString part;
        IniParseString(_MEKey, pos, u',', part);
        if (part.isEmpty())
            break;
        const TMEEINHEIT u = SelectMEEINHEITCache(part);
        if (!u.me_MeKey.Content().isEmpty())
            names << NameOf(u);
    }
    return names.join(QStringLiteral(", "));
}

QString TDCacheEinheiten::GetDefaultUnit(const TUnitsDefault& _Def)
{
    if (static_cast<int>(_Def.bd_InputMode) == 0)
        return _Def.bd_DefaultKey.Content();
    int pos = 1;
    QString first;
    IniParseString(_Def.bd_SelectValues.Content(), pos, u',', first);
    return first.isEmpty() ? _Def.bd_DefaultKey.Content() : TString2(first).Content();
}

bool TDCacheEinheiten::IsWeightUnit(const QString& _Unit)
{
    const TMEEINHEIT u = SelectMEEINHEITCache(_Unit);
    return !u.me_MeKey.Content().isEmpty() && u.me_PhysUnit == umWeight;
}

bool TDCacheEinheiten::IsPressureUnit(const QString& _Unit)
{
    const TMEEINHEIT u = SelectMEEINHEITCache(_Unit);
    return !u.me_MeKey.Content().isEmpty() && u.me_PhysUnit == umPressure;
}

double TDCacheEinheiten::CalcBaseValue(const QString& _MeEinheit, double _2Calc)
{
    const TMEEINHEIT u = SelectMEEINHEITCache(_MeEinheit);
    if (u.me_MeKey.Content().isEmpty() || u.mw_Factor == 0)
        return _2Calc;
    return _2Calc / u.mw_Factor;
}

bool TDCacheEinheiten::ConvertUnitValue(const QString& _Unit, const QString& _TargetUnit, double _Value,
                                        double& _ResultValue)
{
    _ResultValue = _Value;
    if (_Unit == _TargetUnit)
        return true;
    const TMEEINHEIT source = SelectMEEINHEITCache(_Unit);
    const TMEEINHEIT target = SelectMEEINHEITCache(_TargetUnit);
    if (source.me_MeKey.Content().isEmpty() || target.me_MeKey.Content().isEmpty()
        || source.me_PhysUnit != target.me_PhysUnit)
        return false;
    if (source.mw_IsReferenz) {
        if (NearZero(target.mw_Factor))
            return false;
        _ResultValue = _Value * target.mw_Factor;
        return true;
    }
    if (target.mw_IsReferenz) {
        if (NearZero(source.mw_Factor))
            return false;
        _ResultValue = _Value / source.mw_Factor;
        return true;
    }
    if (GetReferenceUnit(source.me_PhysUnit).me_MeKey.Content().isEmpty())
        return false;
    if (NearZero(source.mw_Factor))
        return false;
    _ResultValue = _Value / source.mw_Factor;
    if (NearZero(target.mw_Factor))
        return false;
    _ResultValue *= target.mw_Factor;
    return true;
}

void TDCacheEinheiten::SDLMeEinheit(QStringList& Ls, int Mode, TUnitType _PhysicalUnit)
{
    SDLMeEinheit(Ls, Mode, QSet<TUnitType>{_PhysicalUnit});
}

void TDCacheEinheiten::SDLMeEinheit(QStringList& Ls, int Mode, const QSet<TUnitType>& _PhysicalUnits, QStringList* Keys)
{
    ReadLocked([&] {
        Ls.clear();
        if (Keys)
            Keys->clear();
        const bool all = _PhysicalUnits.contains(umOther);
        for (const TMEEINHEIT& u : FData.Items) {
            if (!all && !_PhysicalUnits.contains(u.me_PhysUnit))
                continue;
            if (Mode == 0)
                Ls << NameOf(u);
            else if (Mode == 1)
                Ls << u.me_MeKey.Content() + u' ' + NameOf(u);
            else
                continue;
            if (Keys)
                *Keys << u.me_MeKey.Content();
        }
        return 0;
    });
}

void TDCacheEinheiten::LoadForXML(QStringList& _Liste)
{
    _Liste.clear();
    _Liste << QStringLiteral("Key\tUnit");
    CheckReload();
    Reload();
    QReadLocker l(&Lock());
    for (const TMEEINHEIT& u : FData.Items)
        _Liste << u.me_MeKey.Content() + u'\t' + NameOf(u);
}
