#include "cache_sap_material.h"

#include "cache_beh_test.h"
#include "cache_technical_status_code.h"
#include "tab_change_ctrl.h"

#include "conversions.h"
#include "error_log.h"
#include "query_x.h"

namespace {

QString KeyOf(const QString& g, const QString& k, const QString& t)
{
    return (dslen(g, 9) + dslen(k, 4) + dslen(t, 9)).toUpper();
}

}  // namespace

// Article numbers ------------------------------------------------------------------------

TUnMapSatz::TUnMapSatz(TQueryX& _qSQL, TDCacheBehTest& _DMCacheBehTest)
    : FqSQL(_qSQL), FDCacheBehTest(_DMCacheBehTest), FClock([] { return Now(); })
{
}

void TUnMapSatz::SetArtNr(const QString& Value)
{
    if (Value != FArtNr) {
        FArtNr = Value;
        FTimeStamp = 0;
    }
}

void TUnMapSatz::SetBehGr(double Value)
{
    if (Value != FBehGr) {
        FBehGr = Value;
        FTimeStamp = 0;
    }
}

void TUnMapSatz::SetEinheit(const QString& Value)
{
    if (Value != FEinheit) {
        FEinheit = Value;
        FTimeStamp = 0;
    }
}

bool TUnMapSatz::IsExpired() const
{
    return FTimeStamp == 0 || FClock() > FTimeStamp + 1.0;
}

void TUnMapSatz::CheckLoad()
{
    if (!IsExpired() && !FGasPra.isEmpty() && !FBehTyp.isEmpty())
        return;
    // The number itself, and without a suffix the number with either suffix or none. Only
    // exact values: the number comes from outside documents and never becomes a pattern.
    const TBehTestSettings& s = FDCacheBehTest.Settings();
    QString base = FArtNr;
    if (!base.isEmpty() && (base.endsWith(s.ArticleSuffixFilling) || base.endsWith(s.ArticleSuffixQOB))
        && base.back() != u' ')
        base.chop(1);
    QStringList values{FArtNr, base + s.ArticleSuffixQOB, base + s.ArticleSuffixFilling, base};
    values.removeDuplicates();
    QStringList literals;
    for (const QString& v : values)
        literals << Quoted(FqSQL, v);
    FDCacheBehTest.CreateSelect(FqSQL.SQL());
    FqSQL.SQL() << u"where (b_ArtikelNr in ("_qs + literals.join(u", "_qs) + u"))"_qs;
    if (FBehGr > 0 && !FEinheit.isEmpty())
        FqSQL.SQL() << u"and BehGroesse = "_qs + rtoa(FBehGr, 0, 2) + u" and MeEinheit = "_qs + Quoted(FqSQL, FEinheit);
    FqSQL.Open();
    TBEHTEST rec;
    rec.Init();
    if (!FqSQL.Eof())
        rec = FDCacheBehTest.GetBEHTestSQL(FqSQL);
    FqSQL.Close();
    FBehKla = rec.BEHKLA.Content();
    FBehTyp = rec.BEHTYP.Content();
    FGasPra = rec.GasPra.Content();
    FTimeStamp = FClock();
}

QString TUnMapSatz::GasPra()
{
    CheckLoad();
    return FGasPra;
}

QString TUnMapSatz::BehKla()
{
    CheckLoad();
    return FBehKla;
}

QString TUnMapSatz::BehTyp()
{
    CheckLoad();
    return FBehTyp;
}

TUnMapCache::TUnMapCache(TQueryX& _qSQL, TDCacheBehTest& _DMCacheBehTest)
    : FSQL(_qSQL), FDCacheBehTest(_DMCacheBehTest)
{
}

TUnMapCache::~TUnMapCache() = default;

TUnMapSatz* TUnMapCache::GetItem(const QString& _ArtNr, double _BehGr, const QString& _Einheit)
{
    if (_ArtNr.isEmpty())
        return nullptr;
    for (auto it = FItems.begin(); it != FItems.end(); ++it) {
        TUnMapSatz& e = **it;
        if (e.ArtNr() == _ArtNr && (_BehGr == 0 || _Einheit.isEmpty() || (e.BehGr() == _BehGr && e.Einheit() == _Einheit))) {
            if (e.GasPra().isEmpty()) {
                FItems.erase(it);
                return nullptr;
            }
            return &e;
        }
    }
    auto entry = std::make_unique<TUnMapSatz>(FSQL, FDCacheBehTest);
    entry->SetArtNr(_ArtNr);
    entry->SetBehGr(_BehGr);
    entry->SetEinheit(_Einheit);
    // A number that no specification carries is not kept: it would answer an empty key.
    if (entry->GasPra().isEmpty())
        return nullptr;
    FItems.push_back(std::move(entry));
    return FItems.back().get();
}

// ERP mapping ---------------------------------------------------------------------------

TFindSapMaterial::TFindSapMaterial(TQueryX& _qSQL, TDCacheBehTest& _DCacheBehTest,
                                   TDCacheTechnicalStatusCode& _DCacheTBS, TTabChangeCtrl& _TabChangeBehTest,
                                   TTabChangeCtrl& _TabChangeBehTestMapping, bool _OnlyForSearch)
    : VOnlyForSearch(_OnlyForSearch),
      FCacheTBS(_DCacheTBS),
      FCacheBehTest(_DCacheBehTest),
      FSQL(_qSQL),
      FTabChangeBehTest(_TabChangeBehTest),
      FTabChangeBehTestMapping(_TabChangeBehTestMapping)
{
    VTeilBst.Init();
}

bool TFindSapMaterial::IsComplete() const
{
    return !FInlBehTyp.isEmpty() && !FInlBehKla.isEmpty() && !FInlGaspra.isEmpty();
}

bool TFindSapMaterial::IsOutdated() const
{
    const bool a = FTabChangeBehTest.CacheVeraltet();
    const bool b = FTabChangeBehTestMapping.CacheVeraltet();
    return a || b;
}

void TFindSapMaterial::SetInlGaspra(const QString& Value)
{
    FInlGaspra = Value.left(9);
    VLastFound = TDBSapMaterial();
    ChooseRow();
}

void TFindSapMaterial::SetInlBehKla(const QString& Value)
{
    FInlBehKla = Value.left(4);
    VLastFound = TDBSapMaterial();
    ChooseRow();
}

void TFindSapMaterial::SetInlBehTyp(const QString& Value)
{
    FInlBehTyp = Value.left(9);
    VLastFound = TDBSapMaterial();
    ChooseRow();
}

void TFindSapMaterial::SetInlTeilBst(std::int32_t Value)
{
    FInlTeilBst = Value;
    VLastFound = TDBSapMaterial();
    ChooseRow();
}

void TFindSapMaterial::ChooseRow()
{
    if (!IsComplete())
        return;
    LoadData();
    VTeilBst = FCacheTBS.SelectID(FInlTeilBst);
    if (FInlTeilBst != 0)
        for (const TDBSapMaterial& d : FDbDaten)
            if (d.ds_bsm_TSC == FInlTeilBst) {
                VLastFound = d;
                return;
            }
    if (!FDbDaten.isEmpty())
        VLastFound = FDbDaten.first();
}

void TFindSapMaterial::LoadData()
{
    if (VOnlyForSearch || (!FDbDaten.isEmpty() && !IsOutdated()))
        return;
    FSQL.SQL() = QStringList{
        u"select gaspra, behkla, behtyp, GasPra.Bezeichnung, BehTest.Beschreibung, b_ArtikelNr, SapGaspra, SapBehKla, SapBehTyp,"_qs,
        u"bsm_TSC, bsm_SAPGasPra, bsm_SAPBehKla, bsm_SAPBEHTYP, bsm_SAPMaterial"_qs,
        u"from Behtest left join BehTestSAPMapping on ID = bsm_BehTestID"_qs, u"left join GasPra on GasPra = Gasnum"_qs,
        u"where BehTest.GasPra = "_qs + Quoted(FSQL, FInlGaspra) + u" and BEHKLA = "_qs + Quoted(FSQL, FInlBehKla)
            + u" and BEHTYP = "_qs + Quoted(FSQL, FInlBehTyp)};
    FSQL.Open();
    FDbDaten.clear();
    const bool shortNumbers = FCacheBehTest.Settings().ArtikelGGGLTT;
    const auto article = [&](const QString& g, const QString& k, const QString& t) {
        return g + (shortNumbers ? QString::number(atoi(k)) : k) + t;
    };
    while (!FSQL.Eof()) {
        const TFields& f = FSQL.Fields();
        TDBSapMaterial d;
        d.ds_gaspra = f[0].AsString();
        d.ds_behkla = f[1].AsString();
        d.ds_behtyp = f[2].AsString();
        d.ds_text = f[3].AsString() + u' ' + f[4].AsString();
        d.ds_artikel = f[5].AsString();
        d.ds_sapgaspra = f[6].AsString();
        d.ds_sapbehkla = f[7].AsString();
        d.ds_sapbehtyp = f[8].AsString();
        d.ds_bsm_TSC = f[9].IsNull() ? 0 : f[9].AsInteger();
        d.ds_bsm_SAPGasPra = f[10].AsString();
        d.ds_bsm_SAPBehKla = f[11].AsString();
        d.ds_bsm_SAPBEHTYP = f[12].AsString();
        d.ds_bsm_SAPArtikel = f[13].AsString();
        if (d.ds_sapgaspra.isEmpty())
            d.ds_sapgaspra = d.ds_gaspra;
        if (d.ds_sapbehkla.isEmpty())
            d.ds_sapbehkla = d.ds_behkla;
        if (d.ds_sapbehtyp.isEmpty())
            d.ds_sapbehtyp = d.ds_behtyp;
        if (d.ds_bsm_SAPGasPra.isEmpty())
            d.ds_bsm_SAPGasPra = d.ds_sapgaspra;
        if (d.ds_bsm_SAPBehKla.isEmpty())
            d.ds_bsm_SAPBehKla = d.ds_sapbehkla;
        if (d.ds_bsm_SAPBEHTYP.isEmpty())
            d.ds_bsm_SAPBEHTYP = d.ds_sapbehtyp;
        if (d.ds_artikel.isEmpty())
            d.ds_artikel = article(d.ds_sapgaspra, d.ds_sapbehkla, d.ds_sapbehtyp);
        if (d.ds_bsm_SAPArtikel.isEmpty())
            d.ds_bsm_SAPArtikel = article(d.ds_bsm_SAPGasPra, d.ds_bsm_SAPBehKla, d.ds_bsm_SAPBEHTYP);
        FDbDaten << d;
        FSQL.Next();
    }
    FSQL.Close();
    FTabChangeBehTest.CacheGeladen();
    FTabChangeBehTestMapping.CacheGeladen();
}

bool TFindSapMaterial::MappingApplies() const
{
    return VLastFound.ds_bsm_TSC == VTeilBst.tsc_Key;
}

QString TFindSapMaterial::SapGaspra() const
{
    if (!IsComplete()) {
        ToErrorLog(QStringLiteral("TFindSapMaterial.GetSapGaspra: data missing"));
        return QString();
    }
    if (MappingApplies())
        return VLastFound.ds_bsm_SAPGasPra;
    return VLastFound.ds_sapgaspra.isEmpty() ? FInlGaspra : VLastFound.ds_sapgaspra;
}

QString TFindSapMaterial::SapBehKla() const
{
    if (!IsComplete()) {
        ToErrorLog(QStringLiteral("TFindSapMaterial.GetSapBehKla: data missing"));
        return QString();
    }
    if (MappingApplies())
        return VLastFound.ds_bsm_SAPBehKla;
    return VLastFound.ds_sapbehkla.isEmpty() ? FInlBehKla : VLastFound.ds_sapbehkla;
}

QString TFindSapMaterial::SapBehTyp() const
{
    if (!IsComplete()) {
        ToErrorLog(QStringLiteral("TFindSapMaterial.GetSapBehTyp: data missing"));
        return QString();
    }
    if (MappingApplies())
        return VLastFound.ds_bsm_SAPBEHTYP;
    return VLastFound.ds_sapbehtyp.isEmpty() ? FInlBehTyp : VLastFound.ds_sapbehtyp;
}

QString TFindSapMaterial::SapMaterial() const
{
    if (!IsComplete()) {
        ToErrorLog(QStringLiteral("TFindSapMaterial.GetSapMaterial: data missing"));
        return QString();
    }
    if (MappingApplies())
        return VLastFound.ds_bsm_SAPArtikel;
    return VLastFound.ds_artikel;
}

std::int32_t TFindSapMaterial::SapTeilBst() const
{
    return VTeilBst.tsc_SAPMapping != 0 ? VTeilBst.tsc_SAPMapping : FInlTeilBst;
}

TFindSapMaterialCache::TFindSapMaterialCache(TQueryX& _qSQL, TTabChangeRegistry& Registry,
                                             TDCacheBehTest& _DCacheBehTest, TDCacheTechnicalStatusCode& _DCacheTBS)
    : FSQL(_qSQL),
      FDCacheBehTest(_DCacheBehTest),
      FDCacheTBS(_DCacheTBS),
      FTabChangeBehTest(std::make_unique<TTabChangeCtrl>(_qSQL, Registry, QStringLiteral("BEHTEST"))),
      FTabChangeBehTestMapping(std::make_unique<TTabChangeCtrl>(_qSQL, Registry, QStringLiteral("BEHTESTSAPMAPPING")))
{
}

TFindSapMaterialCache::~TFindSapMaterialCache() = default;

TFindSapMaterial* TFindSapMaterialCache::GetItem(const QString& _gaspra, const QString& _behkla,
                                                 const QString& _behtyp)
{
    const QString key = KeyOf(_gaspra, _behkla, _behtyp);
    const auto it = FItems.constFind(key);
    if (it != FItems.constEnd()) {
        if (!(*it)->IsOutdated())
            return it->get();
        FItems.clear();
    }
    auto entry = std::make_shared<TFindSapMaterial>(FSQL, FDCacheBehTest, FDCacheTBS, *FTabChangeBehTest,
                                                    *FTabChangeBehTestMapping, false);
    entry->SetInlGaspra(_gaspra);
    entry->SetInlBehKla(_behkla);
    entry->SetInlBehTyp(_behtyp);
    FItems.insert(key, entry);
    return entry.get();
}
