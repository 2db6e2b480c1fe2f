#include "cache_halsring.h"

#include "catalogue_references.h"

TDCacheHalsring::TDCacheHalsring(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<THALSRING> TDCacheHalsring::Description()
{
    TCatalogueDesc<THALSRING> d;
    d.Table = QStringLiteral("HALSRING");
    d.Columns = {{"hr_HalsKey", "hr_HalsKey"}, {"hr_Beschreibung", "hr_Beschreibung"}, {"hr_CCode", "hr_CCode"},
                 {"hr_ReviRegister", "hr_ReviRegister"}, {"hr_Inactive", "hr_Inactive"}};
    d.CountryField = "hr_CCode";
    d.KeyFields = {"hr_HalsKey"};
    d.OrderBy = QStringLiteral("hr_HalsKey");
    d.TranslationID = 19;
    d.Texts = {{"hr_Beschreibung", 1}};
    d.Compare = CmpHalsRing;
    return d;
}

THALSRING TDCacheHalsring::SelectHALSRINGCache(const QString& _Key)
{
    return ReadLocked([&] { return FData.Find(_Key); });
}

THALSRING TDCacheHalsring::SelectHALSRING(const QString& Key)
{
    THALSRING probe = Empty();
    probe.hr_HalsKey = Key;
    return SelectLang(probe);
}

int TDCacheHalsring::SelectCountReferences(const QString& _Key)
{
    QMutexLocker l(&QueryLock());
    return CountCylinderReferences(Query(), QStringLiteral("CNECK"), Quoted(Query(), _Key));
}
