#include "cache_lackierung.h"

#include "catalogue_references.h"

TDCacheLackierung::TDCacheLackierung(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TLACKIERUNG> TDCacheLackierung::Description()
{
    TCatalogueDesc<TLACKIERUNG> d;
    d.Table = QStringLiteral("LACKIERUNG");
    d.Columns = {{"lk_LackNr", "lk_LackNr"}, {"lk_Kennung", "lk_Kennung"}, {"lk_Beschreibung", "lk_Beschreibung"},
                 {"lk_CCODE", "lk_CCODE"},   {"lk_ReviRegister", "lk_ReviRegister"}, {"lk_Inactive", "lk_Inactive"}};
    d.CountryField = "lk_CCODE";
    d.KeyFields = {"lk_LackNr"};
    d.OrderBy = QStringLiteral("lk_LackNr");
    d.TranslationID = 15;
    d.Texts = {{"lk_Kennung", 2}, {"lk_Beschreibung", 1}};
    d.Compare = CmpLackierungLackNr;
    return d;
}

TLACKIERUNG TDCacheLackierung::SelectLACKIERUNGCache(std::int32_t Key)
{
    return ReadLocked([&] { return FData.BinSearchByLackNr(Key); });
}

TLACKIERUNG TDCacheLackierung::SelectLACKIERUNG(std::int32_t Key)
{
    TLACKIERUNG probe = Empty();
    probe.lk_LackNr = Key;
    return SelectLang(probe);
}

int TDCacheLackierung::SelectCountReferences(std::int32_t _Key)
{
    QMutexLocker l(&QueryLock());
    return CountCylinderReferences(Query(), QStringLiteral("BEHLACK"), QString::number(_Key));
}
