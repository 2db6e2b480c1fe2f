#include "cache_beh_masse.h"

#include "cache_masse_loesungsmittel.h"
#include "catalogue_references.h"
#include "exceptions.h"

namespace {

TDCacheMasseLoesungsmittel& Required(TDCacheMasseLoesungsmittel* Cache)
{
    if (!Cache)
        throw Exception(QStringLiteral("TDCacheBehMasse.Create: DCacheMasseLoesungsmittel is nil"));
    return *Cache;
}

}  // namespace

TDCacheBehMasse::TDCacheBehMasse(TDDBBase& DBBase, TTabChangeRegistry& Registry,
                                 TDCacheMasseLoesungsmittel* MasseLoesungsmittel)
    : TDCatalogueCache(DBBase, Registry, Description()), FMasseLoesungsmittel(Required(MasseLoesungsmittel))
{
}

TCatalogueDesc<TBEHMASSE> TDCacheBehMasse::Description()
{
    TCatalogueDesc<TBEHMASSE> d;
    d.Table = QStringLiteral("BEHMASSE");
    // The identity ID is read but never written.
    d.Columns = {{"MasseNr", "MasseNr"},   {"Kennung", "Kennung"},           {"Beschreibung", "Beschreibung"},
                 {"FuellFaktor", "FuellFaktor"}, {"AzetonProLiter", "AzetonProLiter"}, {"CCODE", "CCODE"},
                 {"ReviRegister", "ReviRegister"}, {"Inactive", "Inactive"}};
    d.CountryField = "CCODE";
    d.KeyFields = {"MasseNr"};
    d.OrderBy = QStringLiteral("MasseNr");
    d.TranslationID = 9;
    d.Texts = {{"Kennung", 2}, {"Beschreibung", 1}};
    d.Compare = CmpBehMasse;
    return d;
}

TBEHMASSE TDCacheBehMasse::SelectBEHMASSECache(std::int32_t _Key)
{
    return ReadLocked([&] { return FData.Find(_Key); });
}

TBEHMASSE TDCacheBehMasse::SelectBEHMASSE(std::int32_t Key)
{
    TBEHMASSE probe = Empty();
    probe.MasseNr = Key;
    return SelectLang(probe);
}

void TDCacheBehMasse::DeleteBEHMASSE(const TBEHMASSE& Satz)
{
    Delete(Satz);
    FMasseLoesungsmittel.DeleteMasseLoesungsmittel(Satz.MasseNr, 0);
}

int TDCacheBehMasse::SelectCountReferences(std::int32_t _Key)
{
    QMutexLocker l(&QueryLock());
    return CountCylinderReferences(Query(), QStringLiteral("MASSE"), QString::number(_Key));
}

void TDCacheBehMasse::SDLBehMasse(QStringList& Ls)
{
    ReadLocked([&] {
        Ls.clear();
        for (const TBEHMASSE& r : FData.Items)
            Ls << QString::number(r.MasseNr) + u' ' + r.Kennung.Content() + u' ' + r.Beschreibung.Content();
    });
}
