#include "cache_ventil_typen.h"

#include "catalogue_references.h"

TDCacheVentilTypen::TDCacheVentilTypen(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TVENTILTYPEN> TDCacheVentilTypen::Description()
{
    TCatalogueDesc<TVENTILTYPEN> d;
    d.Table = QStringLiteral("VENTILTYPEN");
    d.Columns = {{"vt_VentNr", "vt_VentNr"},       {"vt_Kennung", "vt_Kennung"},
                 {"vt_Beschreibung", "vt_Beschreibung"}, {"vt_CCODE", "vt_CCODE"},
                 {"vt_ReviRegister", "vt_ReviRegister"}, {"vt_MatVentilTyp", "vt_MatVentilTyp"},
                 {"vt_Restdruck", "vt_Restdruck"}, {"vt_Material", "vt_Material"},
                 {"vt_Fuelldruck", "vt_Fuelldruck"}, {"vt_Inactive", "vt_Inactive"}};
    d.CountryField = "vt_CCODE";
    d.KeyFields = {"vt_VentNr"};
    d.OrderBy = QStringLiteral("vt_VentNr");
    d.TranslationID = 14;
    d.Texts = {{"vt_Kennung", 2}, {"vt_Beschreibung", 1}};
    d.Compare = CmpVentilTypenNr;
    return d;
}

void TDCacheVentilTypen::PrepareCache()
{
    TDCatalogueCache::PrepareCache();
    FRange.Forget();
}

TVENTILTYPEN TDCacheVentilTypen::SelectVENTILTYPENCache(std::int32_t Key)
{
    return ReadLocked([&] { return FData.BinSearchByVentNr(Key); });
}

TVENTILTYPEN TDCacheVentilTypen::SelectVENTILTYPEN(std::int32_t Key)
{
    TVENTILTYPEN probe = Empty();
    probe.vt_VentNr = Key;
    return SelectLang(probe);
}

int TDCacheVentilTypen::SelectCountReferences(std::int32_t _Key)
{
    QMutexLocker l(&QueryLock());
    const QString number = QString::number(_Key);
    return CountCylinderReferences(Query(), QStringLiteral("VENTILT"), number)
         + CountAccessoryReferences(Query(), QStringLiteral("bz_ZuBehType"), Quoted(Query(), number),
                                    TCategoryFlagRule::FlagNotZero, QStringLiteral("KZ_1"));
}

void TDCacheVentilTypen::SDLVentilTypen(QStringList& _Ls, int _Mode)
{
    ReadLocked([&] {
        _Ls.clear();
        for (const TVENTILTYPEN& r : FData.Items) {
            const QString number = QString::number(r.vt_VentNr);
            const QString text = r.vt_Beschreibung.Content();
            switch (_Mode) {
            case 0:
                _Ls << text;
                break;
            case 1:
                _Ls << r.vt_Kennung.Content() + u' ' + text;
                break;
            case 2:
                _Ls << number + u'\t' + text + u'\t' + QString::number(r.vt_ReviRegister) + u'\t';
                break;
            case 4:
                _Ls << number + u' ' + text;
                break;
            case 5:
                _Ls << u"0\t"_qs + number + u'\t' + r.vt_Kennung.Content() + u'\t' + text;
                break;
            default:
                break;
            }
        }
    });
}

QString TDCacheVentilTypen::GetRangePerMaterial(std::int32_t MatGruppe)
{
    if (MatGruppe == 0)
        return QString();
    return ReadLocked([&] {
        return FRange.Get(
            MatGruppe, FData.Items, [](const TVENTILTYPEN& r) { return r.vt_Material; }, [](const TVENTILTYPEN& r) { return QString::number(r.vt_VentNr); });
    });
}

void TDCacheVentilTypen::LoadForXML(QStringList& _Liste)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.SQL() = QStringList{
        QStringLiteral("select vt_VentNr as \"ValveNo\", vt_Kennung as \"ValveID\", vt_Beschreibung as \"Description\","),
        QStringLiteral("vt_Restdruck as \"ResidualPressureValve\", vt_Fuelldruck as \"FillingPressure\", vt_Inactive "
                       "as \"Inactive\" from ventiltypen"),
        QStringLiteral("order by ValveNo")};
    bool limit = false;
    q.Open();
    q.LoadToStringListMaxLine(_Liste, 10000, true, false, limit);
    q.Close();
    q.UnPrepare();
}
