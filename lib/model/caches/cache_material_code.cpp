#include "cache_material_code.h"

#include "catalogue_references.h"

TDCacheMaterialCode::TDCacheMaterialCode(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TMATERIALCODE> TDCacheMaterialCode::Description()
{
    TCatalogueDesc<TMATERIALCODE> d;
    d.Table = QStringLiteral("MATERIALCODE");
    d.Columns = {{"mc_MatKey", "mc_MatKey"},   {"mc_Beschreibung", "mc_Beschreibung"},
                 {"mc_MatGruppe", "mc_MatGruppe"}, {"mc_CCODE", "mc_CCODE"},
                 {"mc_ReviRegister", "mc_ReviRegister"}, {"mc_Inactive", "mc_Inactive"}};
    d.CountryField = "mc_CCODE";
    d.KeyFields = {"mc_MatKey"};
    d.OrderBy = QStringLiteral("mc_MatKey");
    d.TranslationID = 16;
    d.Texts = {{"mc_Beschreibung", 1}};
    d.Compare = CmpMATERIALCODE;
    return d;
}

void TDCacheMaterialCode::PrepareCache()
{
    TDCatalogueCache::PrepareCache();
    FRange.Forget();
}

TMATERIALCODE TDCacheMaterialCode::SelectMATERIALCODECache(const QString& _Key)
{
    return ReadLocked([&] { return FData.Find(_Key); });
}

TMATERIALCODE TDCacheMaterialCode::SelectMATERIALCODE(const QString& Key)
{
    TMATERIALCODE probe = Empty();
    probe.mc_MatKey = Key;
    return SelectLang(probe);
}

int TDCacheMaterialCode::SelectCountReferences(const QString& _Key)
{
    QMutexLocker l(&QueryLock());
    const QString key = Quoted(Query(), _Key);
    return CountCylinderReferences(Query(), QStringLiteral("CMATER"), key)
         + CountAccessoryReferences(Query(), QStringLiteral("bz_Material"), key, TCategoryFlagRule::FlagZero,
                                    QStringLiteral("KZ_1"));
}

void TDCacheMaterialCode::SDLMaterialcode(QStringList& Ls, int _Mode)
{
    ReadLocked([&] {
        Ls.clear();
        for (const TMATERIALCODE& r : FData.Items)
            if (const auto line = CatalogueListLine(_Mode, r.mc_MatKey.Content(), r.mc_Beschreibung.Content(),
                                                    r.mc_ReviRegister, r.mc_Inactive))
                Ls << *line;
    });
}

void TDCacheMaterialCode::FillStammSub(QStringList& _SSubListe)
{
    ReadLocked([&] {
        _SSubListe.clear();
        std::int32_t position = 0;
        for (const TMATERIALCODE& r : FData.Items) {
            TSTAMMSUB s;
            s.Init();
            s.KeyWert = ++position;
            s.Kurz = r.mc_MatKey.Content();
            s.Bezeichnung = r.mc_Beschreibung.Content().left(40);
            s.CCODE = r.mc_CCODE.Content();
            s.KZ_1 = QString::number(r.mc_MatGruppe);
            _SSubListe << s.ToString();
        }
    });
}

QString TDCacheMaterialCode::GetRangePerMaterial(std::int32_t MatGruppe)
{
    if (MatGruppe == 0)
        return QString();
    return ReadLocked([&] {
        return FRange.Get(
            MatGruppe, FData.Items, [](const TMATERIALCODE& r) { return r.mc_MatGruppe; }, [](const TMATERIALCODE& r) { return r.mc_MatKey.Content(); });
    });
}
