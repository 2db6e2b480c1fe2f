#include "cache_loesungsmittel.h"

#include "catalogue_references.h"

#include <QReadLocker>

TDCacheLoesungsmittel::TDCacheLoesungsmittel(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TLOESUNGSMITTEL> TDCacheLoesungsmittel::Description()
{
    TCatalogueDesc<TLOESUNGSMITTEL> d;
    d.Table = QStringLiteral("LOESUNGSMITTEL");
    d.Columns = {{"lm_Mittel", "Mittel"},     {"lm_Beschreibung", "Beschreibung"}, {"lm_CCODE", "CCODE"},
                 {"lm_ReviRegister", "ReviRegister"}, {"lm_Inactive", "Inactive"},
                 {"lm_FormulaPTFactor", "FormulaPTFactor"}};
    d.CountryField = "lm_CCODE";
    d.KeyFields = {"lm_Mittel"};
    d.OrderBy = QStringLiteral("Mittel");
    d.TranslationID = 22;
    d.Texts = {{"lm_Beschreibung", 1}};
    d.Compare = CmpLoesungsMittel;
    return d;
}

TLOESUNGSMITTEL TDCacheLoesungsmittel::SelectLOESUNGSMITTELCache(std::int32_t _Key)
{
    return ReadLocked([&] { return FData.Find(_Key); });
}

TLOESUNGSMITTEL TDCacheLoesungsmittel::SelectLOESUNGSMITTEL(std::int32_t Key)
{
    TLOESUNGSMITTEL probe = Empty();
    probe.lm_Mittel = Key;
    return SelectLang(probe);
}

int TDCacheLoesungsmittel::SelectCountReferences(std::int32_t _Key)
{
    QMutexLocker l(&QueryLock());
    return CountCylinderReferences(Query(), QStringLiteral("SOLVCO"), QString::number(_Key));
}

TArrayLoesungsMittel TDCacheLoesungsmittel::GetCache() const
{
    QReadLocker l(&Lock());
    return FData;
}
