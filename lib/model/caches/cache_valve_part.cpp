#include "cache_valve_part.h"

#include "catalogue_references.h"

#include <QMutexLocker>

TDCacheValvepart::TDCacheValvepart(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TValvePart> TDCacheValvepart::Description()
{
    TCatalogueDesc<TValvePart> d;
    d.Table = QStringLiteral("VALVEPART");
    d.Columns = {{"vp_ID", "vp_ID"},
                 {"vp_Number", "vp_Number"},
                 {"vp_Description", "vp_Description"},
                 {"vp_ValveCode", "vp_ValveCode"},
                 {"vp_ValveManu", "vp_ValveManu"},
                 {"vp_OutletThread", "vp_OutletThread"},
                 {"vp_InletThread", "vp_InletThread"},
                 {"vp_Active", "vp_Active"},
                 {"vp_Register", "vp_Register"}};
    d.ReadOnlyFields = {"vp_ID"};
    d.KeyFields = {"vp_Number"};
    d.OrderBy = QStringLiteral("vp_Number");
    d.TranslationID = 37;
    d.Compare = CmpValvePartNumber;
    d.Texts = {{"vp_Description", 1}};
    d.HistoryKey = [](const TValvePart& r) { return r.vp_Number.Content(); };
    return d;
}

TValvePart TDCacheValvepart::SelectValvepartCache(const QString& Key)
{
    if (Key.size() > decltype(TValvePart::vp_Number)::Capacity)
        return Empty();
    TValvePart probe = Empty();
    probe.vp_Number = Key;
    return SelectCache(probe);
}

TValvePart TDCacheValvepart::SelectValvepartLang(const QString& Key, bool MitTranslation)
{
    TValvePart probe = Empty();
    probe.vp_Number = Key;
    return SelectLang(probe, MitTranslation);
}

int TDCacheValvepart::SelectCountReferences(const QString& _Valvepart)
{
    QMutexLocker l(&QueryLock());
    const QString key = Quoted(Query(), _Valvepart);
    return CountCylinderReferences(Query(), QStringLiteral("ValvePart"), key)
         + CountAccessoryReferences(Query(), QStringLiteral("bz_ManuPartNumber"), key, TCategoryFlagRule::FlagNotZero,
                                    QStringLiteral("KZ_2"));
}
