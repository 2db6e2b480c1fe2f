#include "cache_bodenform.h"

#include "catalogue_references.h"

TDCacheBodenform::TDCacheBodenform(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TBODENFORM> TDCacheBodenform::Description()
{
    TCatalogueDesc<TBODENFORM> d;
    d.Table = QStringLiteral("BODENFORM");
    d.Columns = {{"bf_BodenKey", "BodenKey"},         {"bf_Beschreibung", "Beschreibung"}, {"bf_CCODE", "CCODE"},
                 {"bf_ReviRegister", "ReviRegister"}, {"bf_ReportValue", "ReportValue"},   {"bf_Inactive", "Inactive"}};
    d.CountryField = "bf_CCODE";
    d.KeyFields = {"bf_BodenKey"};
    d.OrderBy = QStringLiteral("BodenKey");
    d.TranslationID = 18;
    d.Texts = {{"bf_Beschreibung", 1}};
    d.Compare = CmpBodenformKey;
    return d;
}

TBODENFORM TDCacheBodenform::SelectBODENFORMCache(const QString& Key)
{
    return ReadLocked([&] { return FData.BinSearchByBodenKey(TString3(Key.left(3))); });
}

TBODENFORM TDCacheBodenform::SelectBODENFORM(const QString& Key)
{
    TBODENFORM probe = Empty();
    probe.bf_BodenKey = Key.left(3);
    return SelectLang(probe);
}

int TDCacheBodenform::SelectCountReferences(const QString& _Key)
{
    QMutexLocker l(&QueryLock());
    return CountCylinderReferences(Query(), QStringLiteral("CSHAPE"), Quoted(Query(), _Key));
}
