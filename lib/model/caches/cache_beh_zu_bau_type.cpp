#include "cache_beh_zu_bau_type.h"

#include "catalogue_references.h"
#include "records/record_keys.h"

namespace {

constexpr int TranslationID = 32;

int CmpKategorieType(const TBehZuBauType& a, const TBehZuBauType& b)
{
    if (const int c = CmpKeyNumber(a.zb_Kategorie, b.zb_Kategorie))
        return c;
    return CmpKeyExact(a.zb_ZuBehType.Content(), b.zb_ZuBehType.Content());
}

TBehZuBauType Probe(std::int32_t Kat, const QString& Key)
{
    TBehZuBauType r;
    r.Init();
    r.zb_Kategorie = Kat;
    r.zb_ZuBehType = Key.left(30);
    return r;
}

}  // namespace

TDCacheBehZuBauType::TDCacheBehZuBauType(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TBehZuBauType> TDCacheBehZuBauType::Description()
{
    TCatalogueDesc<TBehZuBauType> d;
    d.Table = QStringLiteral("BEHZUBAUTYPE");
    d.Columns = {{"zb_Kategorie", "zb_Kategorie"}, {"zb_ZuBehType", "zb_ZuBehType"}, {"zb_CCode", "zb_CCode"},
                 {"zb_Beschreibung", "zb_Beschreibung"}, {"zb_Inactive", "zb_Inactive"}};
    d.CountryField = "zb_CCode";
    d.KeyFields = {"zb_Kategorie", "zb_ZuBehType"};
    d.OrderBy = QStringLiteral("zb_Kategorie, zb_ZuBehType");
    // The translations belong to the type text alone (shared by equal types of every
    // category): they are read under it and a delete removes them.
    d.TranslationID = TranslationID;
    d.Texts = {{"zb_Beschreibung", 1}};
    d.TranslationKey = [](const TBehZuBauType& r) { return r.zb_ZuBehType.Content(); };
    d.Compare = CmpKategorieType;
    return d;
}

TBehZuBauType TDCacheBehZuBauType::SelecTBehZuBauTypeCache(std::int32_t _Kat, const QString& _Key)
{
    return SelectCache(Probe(_Kat, _Key));
}

TBehZuBauType TDCacheBehZuBauType::SelecTBehZuBauType(std::int32_t _Kat, const QString& _Key)
{
    return SelectLang(Probe(_Kat, _Key));
}

void TDCacheBehZuBauType::DeleteBehZuBauType(const TBehZuBauType& Satz)
{
    Delete(Satz);
}

int TDCacheBehZuBauType::SelectCountReferences(const QString& _Key, std::int32_t _Cat)
{
    QMutexLocker l(&QueryLock());
    return CountAccessoryReferences(Query(), QStringLiteral("bz_ZuBehType"), Quoted(Query(), _Key),
                                    TCategoryFlagRule::FlagZero, QStringLiteral("KZ_1"), _Cat);
}

void TDCacheBehZuBauType::SDLZuBehTypen(std::int32_t _Kategorie, QStringList& _Ls, int _Mode)
{
    ReadLocked([&] {
        _Ls.clear();
        for (const TBehZuBauType& r : FData.Items) {
            if (_Kategorie != 0 && r.zb_Kategorie != _Kategorie)
                continue;
            const QString type = r.zb_ZuBehType.Content();
            const QString text = r.zb_Beschreibung.Content();
            if (_Mode == 0)
                _Ls << text;
            else if (_Mode == 1)
                _Ls << type + u' ' + text;
            else if (_Mode == 2)
                _Ls << type + u'\t' + text + u"\t0\t"_qs + (r.zb_Inactive ? u'1' : u'0') + u'\t';
        }
    });
}
