#include "cache_masse_loesungsmittel.h"

#include "catalogue_rows.h"

#include <QMutexLocker>
#include <QReadLocker>

namespace {

#define MASSE_LOESUNGSMITTEL_COLUMNS                                                                       \
    {"ml_Massenr", "ml_Mittel", "ml_Fuellfaktor", "ml_MittelProLiter", "ml_MenstruumBundleMin",           \
     "ml_MenstruumBundleMax"}

// The fields under their column names (the record's fields carry a prefix).
const QString SelectList =
    QStringLiteral("Massenr,Mittel,Fuellfaktor,MittelProLiter,MenstruumBundleMin,MenstruumBundleMax");
const QString Table = QStringLiteral("MASSELOESUNGSMITTEL");

QString KeyCondition(std::int32_t Masse, std::int32_t Mittel)
{
    return u"Massenr = "_qs + QString::number(Masse) + u" and Mittel = "_qs + QString::number(Mittel);
}

QString HistoryKey(std::int32_t Masse, std::int32_t Mittel)
{
    return QString::number(Masse) + u'-' + QString::number(Mittel);
}

void AddValues(TQueryX& q, const TMASSELOESUNGSMITTEL& r)
{
    q.AddLongZ(QStringLiteral("Massenr"), r.ml_Massenr);
    q.AddLongZ(QStringLiteral("Mittel"), r.ml_Mittel);
    q.AddNum(QStringLiteral("Fuellfaktor"), r.ml_Fuellfaktor);
    q.AddNum(QStringLiteral("MittelProLiter"), r.ml_MittelProLiter);
    q.AddNum(QStringLiteral("MenstruumBundleMin"), r.ml_MenstruumBundleMin);
    q.AddNum(QStringLiteral("MenstruumBundleMax"), r.ml_MenstruumBundleMax);
}

}  // namespace

TDCacheMasseLoesungsmittel::TDCacheMasseLoesungsmittel(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCache(DBBase, Registry, Table)
{
}

TMASSELOESUNGSMITTEL TDCacheMasseLoesungsmittel::GetMasseLoesungsmittelSQL(const TQueryX& xSQL)
{
    return CatalogueRows::Read<TMASSELOESUNGSMITTEL>(xSQL, MASSE_LOESUNGSMITTEL_COLUMNS);
}

void TDCacheMasseLoesungsmittel::CreateSelectType(QStringList& SQL)
{
    SQL.clear();
    SQL << u"select "_qs + SelectList << u"from "_qs + Table;
}

void TDCacheMasseLoesungsmittel::CreateSelectSort(QStringList& SQL)
{
    SQL << QStringLiteral("order by Mittel");
}

void TDCacheMasseLoesungsmittel::LoadFromQuery(TQueryX& q)
{
    VDaten = CatalogueRows::ReadAll<TArrayMasseLoesungsMittel>(q, GetMasseLoesungsmittelSQL);
}

TMASSELOESUNGSMITTEL TDCacheMasseLoesungsmittel::SelectMasseLoesungsmittel(std::int32_t KeyMasse,
                                                                           std::int32_t KeyMittel)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    q.SQL() << u"where "_qs + KeyCondition(KeyMasse, KeyMittel);
    return CatalogueRows::ReadFirst<TMASSELOESUNGSMITTEL>(q, GetMasseLoesungsmittelSQL);
}

TMASSELOESUNGSMITTEL TDCacheMasseLoesungsmittel::SelectMasseLoesungsmittelCache(std::int32_t KeyMasse,
                                                                                std::int32_t KeyMittel)
{
    return ReadLocked([&] {
        TMASSELOESUNGSMITTEL result;
        result.Init();
        for (const TMASSELOESUNGSMITTEL& r : VDaten.Items)
            if (r.ml_Massenr == KeyMasse && r.ml_Mittel == KeyMittel)
                result = r;
        return result;
    });
}

void TDCacheMasseLoesungsmittel::InsertMasseLoesungsmittel(const TMASSELOESUNGSMITTEL& Satz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Table);
        AddValues(q, Satz);
        q.SetHistoryKey(HistoryKey(Satz.ml_Massenr, Satz.ml_Mittel));
        q.SetHistoryWhere(KeyCondition(Satz.ml_Massenr, Satz.ml_Mittel));
    }
    ExecInsertHistory();
}

bool TDCacheMasseLoesungsmittel::UpdateMasseLoesungsmittel(const TMASSELOESUNGSMITTEL& Backup,
                                                           const TMASSELOESUNGSMITTEL& EdSatz)
{
    bool written = false;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Table);
        q.AddHistLongZ(QStringLiteral("Massenr"), EdSatz.ml_Massenr, Backup.ml_Massenr);
        q.AddHistLongZ(QStringLiteral("Mittel"), EdSatz.ml_Mittel, Backup.ml_Mittel);
        q.AddHistNum0(QStringLiteral("Fuellfaktor"), EdSatz.ml_Fuellfaktor, Backup.ml_Fuellfaktor);
        q.AddHistNum0(QStringLiteral("MittelProLiter"), EdSatz.ml_MittelProLiter, Backup.ml_MittelProLiter);
        q.AddHistNum0(QStringLiteral("MenstruumBundleMin"), EdSatz.ml_MenstruumBundleMin, Backup.ml_MenstruumBundleMin);
        q.AddHistNum0(QStringLiteral("MenstruumBundleMax"), EdSatz.ml_MenstruumBundleMax, Backup.ml_MenstruumBundleMax);
        written = CatalogueRows::ExecUpdateHistory(q, KeyCondition(Backup.ml_Massenr, Backup.ml_Mittel),
                                                   HistoryKey(Backup.ml_Massenr, Backup.ml_Mittel));
    }
    if (written)
        AfterUpdate();
    return written;
}

void TDCacheMasseLoesungsmittel::DeleteMasseLoesungsmittel(std::int32_t KeyMasse, std::int32_t KeyMittel)
{
    {
        QMutexLocker l(&QueryLock());
        QString where = u"where Massenr = "_qs + QString::number(KeyMasse);
        if (KeyMittel != 0)
            where += u" and Mittel = "_qs + QString::number(KeyMittel);
        CatalogueRows::ExecDeleteHistory(Query(), Table, where, HistoryKey(KeyMasse, KeyMittel));
    }
    AfterDelete(0, QString());
}

TMASSELOESUNGSMITTEL TDCacheMasseLoesungsmittel::GetLoopRecord() const
{
    QReadLocker l(&Lock());
    return VDaten.Items.at(static_cast<std::size_t>(VLoopIdx));
}
