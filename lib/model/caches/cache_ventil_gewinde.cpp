#include "cache_ventil_gewinde.h"

#include "catalogue_references.h"

TDCacheVentilGewinde::TDCacheVentilGewinde(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TVentilGewinde> TDCacheVentilGewinde::Description()
{
    TCatalogueDesc<TVentilGewinde> d;
    d.Table = QStringLiteral("VENTILGEWINDE");
    d.Columns = {{"vg_Key", "vg_Key"},   {"vg_Beschreibung", "vg_Beschreibung"}, {"vg_CCODE", "vg_CCODE"},
                 {"vg_ReviRegister", "vg_ReviRegister"}, {"vg_Inactive", "vg_Inactive"}};
    d.CountryField = "vg_CCODE";
    d.KeyFields = {"vg_Key"};
    d.OrderBy = QStringLiteral("vg_Key");
    d.TranslationID = 25;
    d.Texts = {{"vg_Beschreibung", 1}};
    d.CheckInterval = 0.9993055555555556;
    d.Compare = CmpVentilGewinde;
    d.UpdateHistoryOfBackup = true;  // a renamed thread keeps its history under the old code
    return d;
}

TVentilGewinde TDCacheVentilGewinde::SelectVentilGewindeCache(const QString& _MeKey)
{
    return ReadLocked([&] { return FData.Find(_MeKey); });
}

TVentilGewinde TDCacheVentilGewinde::SelectVentilGewinde(const QString& SKey)
{
    TVentilGewinde probe = Empty();
    probe.vg_Key = SKey;
    return SelectLang(probe);
}

int TDCacheVentilGewinde::SelectCountReferences(const QString& _Key)
{
    QMutexLocker l(&QueryLock());
    const QString key = Quoted(Query(), _Key);
    return CountCylinderReferences(Query(), QStringLiteral("VGEWIN"), key)
         + CountAccessoryReferences(Query(), QStringLiteral("bz_VentGew"), key);
}

void TDCacheVentilGewinde::SDLVentilGewinde(QStringList& Ls, int Mode)
{
    ReadLocked([&] {
        Ls.clear();
        for (const TVentilGewinde& r : FData.Items)
            if (const auto line = CatalogueListLine(Mode, r.vg_Key.Content(), r.vg_Beschreibung.Content(),
                                                    r.vg_ReviRegister, r.vg_Inactive))
                Ls << *line;
    });
}

void TDCacheVentilGewinde::FillStammSub(QStringList& _SSubListe)
{
    ReadLocked([&] {
        _SSubListe.clear();
        std::int32_t position = 0;
        for (const TVentilGewinde& r : FData.Items) {
            TSTAMMSUB s;
            s.Init();
            s.KeyWert = ++position;
            s.Kurz = r.vg_Key.Content();
            s.Bezeichnung = r.vg_Beschreibung.Content();
            s.CCODE = r.vg_CCODE.Content();
            _SSubListe << s.ToString();
        }
    });
}
