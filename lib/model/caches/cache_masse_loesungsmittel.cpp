#include "cache_masse_loesungsmittel.h"

namespace {

QString HistoryKey(std::int32_t Masse, std::int32_t Mittel)
{
    return QString::number(Masse) + u'-' + QString::number(Mittel);
}

}  // namespace

TDCacheMasseLoesungsmittel::TDCacheMasseLoesungsmittel(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TMASSELOESUNGSMITTEL> TDCacheMasseLoesungsmittel::Description()
{
    TCatalogueDesc<TMASSELOESUNGSMITTEL> d;
    d.Table = QStringLiteral("MASSELOESUNGSMITTEL");
    d.Columns = {{"ml_Massenr", "Massenr"},
                 {"ml_Mittel", "Mittel"},
                 {"ml_Fuellfaktor", "Fuellfaktor"},
                 {"ml_MittelProLiter", "MittelProLiter"},
                 {"ml_MenstruumBundleMin", "MenstruumBundleMin"},
                 {"ml_MenstruumBundleMax", "MenstruumBundleMax"}};
    d.KeyFields = {"ml_Massenr", "ml_Mittel"};
    d.OrderBy = QStringLiteral("Mittel");  // kept as read: the lookup takes the last row of a key
    d.HistoryKey = [](const TMASSELOESUNGSMITTEL& r) { return HistoryKey(r.ml_Massenr, r.ml_Mittel); };
    d.UpdateHistoryOfBackup = true;
    return d;
}

TMASSELOESUNGSMITTEL TDCacheMasseLoesungsmittel::Probe(std::int32_t KeyMasse, std::int32_t KeyMittel)
{
    TMASSELOESUNGSMITTEL probe = Empty();
    probe.ml_Massenr = KeyMasse;
    probe.ml_Mittel = KeyMittel;
    return probe;
}

TMASSELOESUNGSMITTEL TDCacheMasseLoesungsmittel::SelectMasseLoesungsmittel(std::int32_t KeyMasse,
                                                                           std::int32_t KeyMittel)
{
    return SelectLang(Probe(KeyMasse, KeyMittel));
}

TMASSELOESUNGSMITTEL TDCacheMasseLoesungsmittel::SelectMasseLoesungsmittelCache(std::int32_t KeyMasse,
                                                                                std::int32_t KeyMittel)
{
    return SelectCache(Probe(KeyMasse, KeyMittel));
}

void TDCacheMasseLoesungsmittel::DeleteMasseLoesungsmittel(std::int32_t KeyMasse, std::int32_t KeyMittel)
{
    QString where = u"where Massenr = "_qs + QString::number(KeyMasse);
    if (KeyMittel != 0)
        where += u" and Mittel = "_qs + QString::number(KeyMittel);
    DeleteWhere(where, HistoryKey(KeyMasse, KeyMittel), QString());
}
