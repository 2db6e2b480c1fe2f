#include "cache_beh_test_zu_beh.h"

#include "record_columns.h"

#include "conversions.h"
#include "error_log.h"
#include "query_x.h"

#include <QMutexLocker>

template <class TArray>
TDCacheBehTestZuBehBasis<TArray>::TDCacheBehTestZuBehBasis(TDDBBase& DBBase, TTabChangeRegistry& Registry,
                                                           const QString& Table, const QString& Prefix,
                                                           const QString& OrderBy)
    : qSQL(std::make_unique<TQueryX>(DBBase)),
      FTabChange(std::make_unique<TTabChangeCtrl>(*qSQL, Registry, Table)),
      FTable(Table),
      FPrefix(Prefix),
      FOrderBy(OrderBy)
{
}

template <class TArray>
TDCacheBehTestZuBehBasis<TArray>::~TDCacheBehTestZuBehBasis() = default;

template <class TArray>
QString TDCacheBehTestZuBehBasis<TArray>::CacheKey(const QString& _Gasart, const QString& _Klasse,
                                                   const QString& _Type)
{
    return (dslen(_Gasart, 9) + dslen(_Klasse, 4) + dslen(_Type, 9)).toUpper();
}

template <class TArray>
QString TDCacheBehTestZuBehBasis<TArray>::KeyCondition(const QString& _Gasart, const QString& _Klasse,
                                                       const QString& _Type) const
{
    return FPrefix + u"Gasart = "_qs + Quoted(*qSQL, _Gasart) + u" and "_qs + FPrefix + u"Klasse = "_qs
           + Quoted(*qSQL, _Klasse) + u" and "_qs + FPrefix + u"Type = "_qs + Quoted(*qSQL, _Type);
}

template <class TArray>
void TDCacheBehTestZuBehBasis<TArray>::ClearCache()
{
    QMutexLocker l(&FLock);
    FCache.clear();
}

template <class TArray>
bool TDCacheBehTestZuBehBasis<TArray>::SearchNoZubehoerDefined(const QString& _Gasart, const QString& _Klasse,
                                                               const QString& _Type, QString& _NotDefinedKey)
{
    QMutexLocker l(&FLock);
    _NotDefinedKey = CacheKey(_Gasart, _Klasse, _Type);
    const auto it = FCache.constFind(_NotDefinedKey);
    return it != FCache.constEnd() && it->Items.empty();
}

template <class TArray>
void TDCacheBehTestZuBehBasis<TArray>::SelectZuGKT(const QString& _Gasart, const QString& _Klasse,
                                                   const QString& _Type, TArray& _Liste)
{
    _Liste.Init();
    if (_Gasart.isEmpty() || _Klasse.isEmpty() || _Type.isEmpty())
        return;
    QMutexLocker l(&FLock);
    if (FTabChange->CacheVeraltet())
        FCache.clear();
    const QString key = CacheKey(_Gasart, _Klasse, _Type);
    const auto it = FCache.constFind(key);
    if (it != FCache.constEnd()) {
        _Liste = *it;
        return;
    }
    TArray rows;
    qSQL->SQL() = QStringList{u"select "_qs + RecordColumns::SelectList(Columns()), u"from "_qs + FTable,
                              u"where "_qs + KeyCondition(_Gasart, _Klasse, _Type), u"order by "_qs + FOrderBy};
    qSQL->Open();
    ++FReads;
    while (!qSQL->Eof()) {
        TRec rec;
        rec.Init();
        RecordColumns::Read(*qSQL, Columns(), rec);
        rows.Items.push_back(rec);
        qSQL->Next();
    }
    qSQL->Close();
    rows.Sort();
    FCache.insert(key, rows);
    FTabChange->DatenGelesen(0);
    ToErrorLog(QStringLiteral("DCacheBehTestZuBeh.AddToCache"), LOG_CACHE);
    _Liste = rows;
}

template <class TArray>
void TDCacheBehTestZuBehBasis<TArray>::Changed()
{
    ClearCache();
    QMutexLocker l(&FLock);
    FTabChange->SetChange();
}

template <class TArray>
void TDCacheBehTestZuBehBasis<TArray>::RunWithHistory(const std::function<bool(TQueryX&)>& Write)
{
    bool written = false;
    {
        QMutexLocker l(&FLock);
        qSQL->SetStoreHistory(true);
        try {
            written = Write(*qSQL);
        } catch (...) {
            qSQL->SetHistoryKey(QString());
            qSQL->SetStoreHistory(false);
            throw;
        }
        qSQL->SetHistoryKey(QString());
        qSQL->SetStoreHistory(false);
    }
    if (written)
        Changed();
}

template <class TArray>
void TDCacheBehTestZuBehBasis<TArray>::AddDeleteGTK(TQueryX& q, const QString& _Gasart, const QString& _Klasse,
                                                    const QString& _Type) const
{
    const QString where = u"where "_qs + KeyCondition(_Gasart, _Klasse, _Type);
    q.SetHistoryKey(_Gasart + u'/' + _Klasse + u'/' + _Type);
    q.SetHistoryWhere(KeyCondition(_Gasart, _Klasse, _Type));
    const bool history = q.StoreHistory();
    q.SetStoreHistory(true);
    try {
        q.DeleteToHistory(FTable, where, true);
        q.SQL() = QStringList{u"delete from "_qs + FTable, where};
        q.AddCurrentSQLToBuffer();
    } catch (...) {
        q.SetStoreHistory(history);
        throw;
    }
    q.SetStoreHistory(history);
}

template <class TArray>
void TDCacheBehTestZuBehBasis<TArray>::DeletedGTK()
{
    Changed();
}

template <class TArray>
void TDCacheBehTestZuBehBasis<TArray>::DeleteGTK(const QString& _Gasart, const QString& _Klasse, const QString& _Type)
{
    {
        QMutexLocker l(&FLock);
        qSQL->SetCollectSQL(true);
        qSQL->SetCollectUpdateSQL(true);
        try {
            AddDeleteGTK(*qSQL, _Gasart, _Klasse, _Type);
        } catch (...) {
            qSQL->SetCollectSQL(false);
            throw;
        }
        qSQL->FlushBuffer();
    }
    DeletedGTK();
}

template class TDCacheBehTestZuBehBasis<TArrayBehTestZuBeh>;
template class TDCacheBehTestZuBehBasis<TArrayBehTestZuBehRange>;

// Accessories -----------------------------------------------------------------------------

namespace {

// bt_RegelNr: the first number of the rule text, for older readers.
TBehTestZuBeh WithRegelNr(const TBehTestZuBeh& Satz)
{
    TBehTestZuBeh rec = Satz;
    const QString rules = rec.bt_RegelStr.Content();
    if (!rules.isEmpty())
        rec.bt_RegelNrUnUsed = atoi(rules.section(u',', 0, 0));
    return rec;
}

std::vector<TCatalogueColumn> WithoutFirst(const std::vector<TCatalogueColumn>& Columns)
{
    return std::vector<TCatalogueColumn>(Columns.begin() + 1, Columns.end());
}

}  // namespace

TDCacheBehTestZuBeh::TDCacheBehTestZuBeh(TDDBBase& DBBase, TTabChangeRegistry& Registry,
                                         TDCacheBehTestZuBehRange& Range)
    : TDCacheBehTestZuBehBasis(DBBase, Registry, QStringLiteral("BehTestZuBeh"), QStringLiteral("bt_"),
                               QStringLiteral("bt_Kategorie, bt_LaufNr")),
      FRange(Range)
{
}

const std::vector<TCatalogueColumn>& TDCacheBehTestZuBeh::ColumnList()
{
    static const std::vector<TCatalogueColumn> columns = {
        {"bt_ID", "bt_ID"},         {"bt_Gasart", "bt_Gasart"}, {"bt_Klasse", "bt_Klasse"},
        {"bt_Type", "bt_Type"},     {"bt_Kategorie", "bt_Kategorie"}, {"bt_LaufNr", "bt_LaufNr"},
        {"bt_RegelNrUnUsed", "bt_RegelNrUnUsed"}, {"bt_RegelStr", "bt_RegelStr"}};
    return columns;
}

TBehTestZuBeh TDCacheBehTestZuBeh::SelectDirektDB(const QString& _Gasart, const QString& _Klasse,
                                                  const QString& _Type, std::int32_t _Kategorie,
                                                  std::int32_t _LaufNr)
{
    TBehTestZuBeh rec;
    rec.Init();
    if (_Gasart.isEmpty() || _Klasse.isEmpty() || _Type.isEmpty())
        return rec;
    QMutexLocker l(&FLock);
    qSQL->SQL() = QStringList{u"select "_qs + RecordColumns::SelectList(ColumnList()), u"from BehTestZuBeh"_qs,
                              u"where "_qs + KeyCondition(_Gasart, _Klasse, _Type),
                              u" and bt_Kategorie = "_qs + QString::number(_Kategorie),
                              u" and bt_LaufNr = "_qs + QString::number(_LaufNr)};
    qSQL->Open();
    if (!qSQL->Eof())
        RecordColumns::Read(*qSQL, ColumnList(), rec);
    qSQL->Close();
    return rec;
}

std::int32_t TDCacheBehTestZuBeh::Insert(const TBehTestZuBeh& Satz)
{
    const TBehTestZuBeh rec = WithRegelNr(Satz);
    std::int32_t id = 0;
    RunWithHistory([&](TQueryX& q) {
        q.ClearAdd();
        q.SetTableName(FTable);
        RecordColumns::Add(q, WithoutFirst(ColumnList()), rec);
        q.SetHistoryKey(rec.GetHistoryKey());
        id = q.ExecInsert(QUERY_ID, QStringLiteral("bt_ID"));
        q.SetHistoryWhere(u"bt_ID = "_qs + QString::number(id));
        q.InsertHistory();
        return true;
    });
    return id;
}

void TDCacheBehTestZuBeh::Update(const TBehTestZuBeh& Backup, const TBehTestZuBeh& EdSatz)
{
    const TBehTestZuBeh rec = WithRegelNr(EdSatz);
    RunWithHistory([&](TQueryX& q) {
        q.ClearAdd();
        q.SetTableName(FTable);
        RecordColumns::AddHist(q, WithoutFirst(ColumnList()), rec, Backup);
        q.SetWhereClause(u"where bt_ID = "_qs + QString::number(Backup.bt_ID));
        q.SetHistoryWhere(u"bt_ID = "_qs + QString::number(Backup.bt_ID));
        q.SetHistoryKey(rec.GetHistoryKey());
        return q.ExecUpdate();
    });
}

void TDCacheBehTestZuBeh::Delete(const TBehTestZuBeh& Satz)
{
    RunWithHistory([&](TQueryX& q) {
        const QString where = u"where bt_ID = "_qs + QString::number(Satz.bt_ID);
        q.ClearAdd();
        q.SetHistoryKey(Satz.GetHistoryKey());
        q.DeleteToHistory(FTable, where);
        q.SQL() = QStringList{u"delete from BehTestZuBeh"_qs, where};
        q.ExecSQL();
        return true;
    });
}

void TDCacheBehTestZuBeh::AddDeleteGTK(TQueryX& q, const QString& _Gasart, const QString& _Klasse,
                                       const QString& _Type) const
{
    FRange.AddDeleteGTK(q, _Gasart, _Klasse, _Type);
    TDCacheBehTestZuBehBasis::AddDeleteGTK(q, _Gasart, _Klasse, _Type);
}

void TDCacheBehTestZuBeh::DeletedGTK()
{
    FRange.DeletedGTK();
    TDCacheBehTestZuBehBasis::DeletedGTK();
}

void TDCacheBehTestZuBeh::DeleteGTK(const QString& _Gasart, const QString& _Klasse, const QString& _Type)
{
    {
        QMutexLocker l(&FLock);
        qSQL->SetCollectSQL(true);
        qSQL->SetCollectUpdateSQL(true);
        try {
            AddDeleteGTK(*qSQL, _Gasart, _Klasse, _Type);
        } catch (...) {
            qSQL->SetCollectSQL(false);
            throw;
        }
        qSQL->FlushBuffer();
    }
    DeletedGTK();
}

// Ranges ----------------------------------------------------------------------------------

TDCacheBehTestZuBehRange::TDCacheBehTestZuBehRange(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCacheBehTestZuBehBasis(DBBase, Registry, QStringLiteral("BehTestZuBehRange"), QStringLiteral("btz_"),
                               QStringLiteral("btz_Kategorie"))
{
}

const std::vector<TCatalogueColumn>& TDCacheBehTestZuBehRange::ColumnList()
{
    static const std::vector<TCatalogueColumn> columns = {
        {"btz_ID", "btz_ID"},
        {"btz_Gasart", "btz_Gasart"},
        {"btz_Klasse", "btz_Klasse"},
        {"btz_Type", "btz_Type"},
        {"btz_Kategorie", "btz_Kategorie"},
        {"btz_RType", "btz_RType"},
        {"btz_RPeriod", "btz_RPeriod"},
        {"btz_RPruefDruck", "btz_RPruefDruck"},
        {"btz_RFuellDruck", "btz_RFuellDruck"},
        {"btz_RManuKZ", "btz_RManuKZ"},
        {"btz_RGewicht", "btz_RGewicht"},
        {"btz_RAbnahme", "btz_RAbnahme"},
        {"btz_RVentGew", "btz_RVentGew"},
        {"btz_RVentAnschluss", "btz_RVentAnschluss"},
        {"btz_RMaterial", "btz_RMaterial"},
        {"btz_RValvePart", "btz_RValvePart"}};
    return columns;
}

TBehTestZuBehRange TDCacheBehTestZuBehRange::SelectFeldRange(const QString& _Gasart, const QString& _Klasse,
                                                             const QString& _Type, std::int32_t _Kategorie)
{
    TArrayBehTestZuBehRange rows;
    SelectZuGKT(_Gasart, _Klasse, _Type, rows);
    for (const TBehTestZuBehRange& r : rows.Items)
        if (r.btz_Kategorie == _Kategorie)
            return r;
    TBehTestZuBehRange empty;
    empty.Init();
    return empty;
}

void TDCacheBehTestZuBehRange::Insert(const TBehTestZuBehRange& Satz)
{
    {
        QMutexLocker l(&FLock);
        qSQL->ClearAdd();
        qSQL->SetTableName(FTable);
        RecordColumns::Add(*qSQL, WithoutFirst(ColumnList()), Satz);
        qSQL->ExecInsert();
    }
    Changed();
}

void TDCacheBehTestZuBehRange::Update(const TBehTestZuBehRange& Backup, const TBehTestZuBehRange& EdSatz)
{
    RunWithHistory([&](TQueryX& q) {
        q.ClearAdd();
        q.SetTableName(FTable);
        RecordColumns::AddHist(q, WithoutFirst(ColumnList()), EdSatz, Backup);
        const QString where = KeyCondition(Backup.btz_Gasart.Content(), Backup.btz_Klasse.Content(),
                                           Backup.btz_Type.Content())
                              + u" and btz_Kategorie = "_qs + QString::number(Backup.btz_Kategorie);
        q.SetWhereClause(u"where "_qs + where);
        q.SetHistoryWhere(where);
        q.SetHistoryKey(EdSatz.GetHistoryKey());
        return q.ExecUpdate();
    });
}

void TDCacheBehTestZuBehRange::Delete(const TBehTestZuBehRange& Satz)
{
    RunWithHistory([&](TQueryX& q) {
        const QString where = u"where btz_ID = "_qs + QString::number(Satz.btz_ID);
        q.ClearAdd();
        q.SetHistoryKey(Satz.GetHistoryKey());
        q.DeleteToHistory(FTable, where);
        q.SQL() = QStringList{u"delete from BehTestZuBehRange"_qs, where};
        q.ExecSQL();
        return true;
    });
}
