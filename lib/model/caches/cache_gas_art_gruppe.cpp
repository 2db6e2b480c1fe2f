#include "cache_gas_art_gruppe.h"

TDCacheGasArtGruppe::TDCacheGasArtGruppe(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TGASARTGRUPPE> TDCacheGasArtGruppe::Description()
{
    TCatalogueDesc<TGASARTGRUPPE> d;
    d.Table = QStringLiteral("GASARTGRUPPE");
    d.Columns = {{"gg_GasKey", "gg_GasKey"}, {"gg_Beschreibung", "gg_Beschreibung"}, {"gg_CCODE", "gg_CCODE"},
                 {"gg_ReviRegister", "gg_ReviRegister"}};
    d.CountryField = "gg_CCODE";
    d.KeyFields = {"gg_GasKey"};
    d.OrderBy = QStringLiteral("gg_GasKey");
    d.TranslationID = 17;
    d.Texts = {{"gg_Beschreibung", 1}};
    d.Compare = CmpGasartGruppe;
    return d;
}

TGASARTGRUPPE TDCacheGasArtGruppe::SelectGASARTGRUPPECache(const QString& _Key)
{
    return ReadLocked([&] { return FData.Find(_Key); });
}

TGASARTGRUPPE TDCacheGasArtGruppe::SelectGASARTGRUPPE(const QString& Key)
{
    TGASARTGRUPPE probe = Empty();
    probe.gg_GasKey = Key;
    return SelectLang(probe);
}

void TDCacheGasArtGruppe::SDLGasartGruppe(QStringList& Ls, bool EmptyLine)
{
    ReadLocked([&] {
        Ls.clear();
        if (EmptyLine)
            Ls << QString();
        for (const TGASARTGRUPPE& r : FData.Items)
            Ls << r.gg_GasKey.Content() + u' ' + r.gg_Beschreibung.Content();
    });
}
