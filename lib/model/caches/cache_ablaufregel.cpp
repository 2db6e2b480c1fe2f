#include "cache_ablaufregel.h"

#include "catalogue_cache.h"
#include "exceptions.h"
#include "fields.h"
#include "query_x.h"

#include <QMutexLocker>
#include <QReadLocker>

namespace {

const QString TableName = QStringLiteral("TestPeriodRules");

TAblaufRegel EmptyRule()
{
    TAblaufRegel r;
    r.Init();
    return r;
}

}  // namespace

TDCacheAblaufregel::TDCacheAblaufregel(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheGaspra* Gaspra,
                                       TPeriodRuleExprFactory Factory)
    : TDCache(DBBase, Registry, TableName), FFactory(std::move(Factory))
{
    if (!Gaspra)
        throw Exception(QStringLiteral("TDCacheAblaufregel.Create: DCacheGaspra is nil"));
    if (!FFactory)
        FFactory = [] { return std::make_unique<TPeriodRuleExpression>(); };
}

TDCacheAblaufregel::~TDCacheAblaufregel() = default;

void TDCacheAblaufregel::CreateSelectType(QStringList& SQL)
{
    SQL.clear();
    SQL << QStringLiteral("select ID,Nr,Kurzbez,Ausdruck,Monate,Method,VisInspectionPeriod")
        << u"from "_qs + TableName;
}

void TDCacheAblaufregel::CreateSelectSort(QStringList& SQL)
{
    SQL << QStringLiteral("order by Nr, Kurzbez");
}

TAblaufRegel TDCacheAblaufregel::GetAblaufRegelSQL(const TQueryX& Query)
{
    TAblaufRegel r = EmptyRule();
    const TFields& f = Query.Fields();
    r.ID = f[0].AsInteger();
    r.Nr = f[1].AsInteger();
    r.Kurzbez = f[2].AsString();
    r.Ausdruck = f[3].AsString();
    r.Monate = f[4].AsInteger();
    r.Method = f[5].AsInteger();
    r.VisInspectionPeriod = f[6].AsInteger();
    return r;
}

void TDCacheAblaufregel::LoadFromQuery(TQueryX& Query)
{
    Query.Open();
    TArrayAblaufRegel rows;
    const int count = Query.RecordCount();
    if (count > 0)
        rows.Items.reserve(static_cast<std::size_t>(count));
    while (!Query.Eof()) {
        rows.Items.push_back(GetAblaufRegelSQL(Query));
        Query.Next();
    }
    Query.Close();
    Query.UnPrepare();
    VListe = std::move(rows);
}

void TDCacheAblaufregel::PrepareCache()
{
    VListe.SortByNrKurzBez();
    FExprList.clear();
    FExprRow.clear();
    for (int i = 0; i < VListe.Count(); ++i) {
        const TAblaufRegel& row = VListe.Items[static_cast<std::size_t>(i)];
        const QString condition = row.Ausdruck.Content();
        if (condition.isEmpty())
            continue;
        std::unique_ptr<TPeriodRuleExpression> expr = FFactory();
        expr->SetMethods(row.Method == 0 ? 1 : row.Method);
        expr->SetTag(row.Monate);
        expr->ParseString(condition);
        expr->SetTitle(row.Kurzbez.Content() + u" ("_qs + QString::number(row.Nr) + u')');
        expr->SetRetestMonth(row.Monate);
        expr->SetVisInspectionMonth(row.VisInspectionPeriod);
        FExprList.push_back(std::move(expr));
        FExprRow.push_back(i);
    }
}

void TDCacheAblaufregel::ClearCache()
{
    VListe.Init();
    FExprList.clear();
    FExprRow.clear();
}

bool TDCacheAblaufregel::StartCheckAblaufRegel()
{
    CheckReload();
    VCheckIdx = 0;
    QReadLocker l(&Lock());
    return VCheckIdx < static_cast<int>(FExprList.size());
}

TPeriodRuleExpression* TDCacheAblaufregel::GetPruefExpression() const
{
    QReadLocker l(&Lock());
    if (VCheckIdx < 0 || VCheckIdx >= static_cast<int>(FExprList.size()))
        return nullptr;
    return FExprList[static_cast<std::size_t>(VCheckIdx)].get();
}

bool TDCacheAblaufregel::CheckNext()
{
    QReadLocker l(&Lock());
    if (VCheckIdx < static_cast<int>(FExprList.size()))
        ++VCheckIdx;
    return VCheckIdx < static_cast<int>(FExprList.size());
}

TAblaufRegel TDCacheAblaufregel::GetAblaufRegel() const
{
    QReadLocker l(&Lock());
    if (VCheckIdx < 0 || VCheckIdx >= static_cast<int>(FExprRow.size()))
        return EmptyRule();
    return VListe.Items[static_cast<std::size_t>(FExprRow[static_cast<std::size_t>(VCheckIdx)])];
}

TAblaufRegel TDCacheAblaufregel::SelectAblaufRegel(std::int32_t _id)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    q.SQL() << u"where ID = "_qs + QString::number(_id);
    q.Open();
    TAblaufRegel result = q.Eof() ? EmptyRule() : GetAblaufRegelSQL(q);
    q.Close();
    q.UnPrepare();
    return result;
}

std::int32_t TDCacheAblaufregel::InsertAblaufRegel(const TAblaufRegel& Satz)
{
    std::int32_t id = 0;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(TableName);
        q.AddLong(u"ID"_qs, Satz.ID);  // 0 for a new rule: the database draws the identity
        q.AddLongZ(u"Nr"_qs, Satz.Nr);
        q.AddStr(u"Kurzbez"_qs, Satz.Kurzbez.Content());
        q.AddStr(u"Ausdruck"_qs, Satz.Ausdruck.Content());
        q.AddLongZ(u"Monate"_qs, Satz.Monate);
        q.AddLongZ(u"Method"_qs, Satz.Method);
        q.AddLongZ(u"VisInspectionPeriod"_qs, Satz.VisInspectionPeriod);
        q.SetStoreHistory(true);
        try {
            id = q.ExecInsert(QUERY_ID, u"ID"_qs);
            if (Satz.ID != 0 && id == 0)
                id = Satz.ID;
            q.SetHistoryKey(QString::number(id));
            q.SetHistoryWhere(u"ID = "_qs + QString::number(id));
            if (!q.HistoryKey().isEmpty())
                q.InsertHistory();
        } catch (...) {
            q.SetHistoryKey(QString());
            q.SetStoreHistory(false);
            throw;
        }
        q.SetHistoryKey(QString());
        q.SetStoreHistory(false);
    }
    AfterInsert();
    return id;
}

bool TDCacheAblaufregel::UpdateAblaufRegel(const TAblaufRegel& Backup, const TAblaufRegel& EdSatz)
{
    bool written = false;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(TableName);
        q.AddHistLong0(u"ID"_qs, EdSatz.ID, Backup.ID);
        q.AddHistLong0(u"Nr"_qs, EdSatz.Nr, Backup.Nr);
        q.AddHistStr0(u"Kurzbez"_qs, EdSatz.Kurzbez.Content(), Backup.Kurzbez.Content());
        q.AddHistStr0(u"Ausdruck"_qs, EdSatz.Ausdruck.Content(), Backup.Ausdruck.Content());
        q.AddHistLong0(u"Monate"_qs, EdSatz.Monate, Backup.Monate);
        q.AddHistLong0(u"Method"_qs, EdSatz.Method, Backup.Method);
        q.AddHistLong0(u"VisInspectionPeriod"_qs, EdSatz.VisInspectionPeriod, Backup.VisInspectionPeriod);
        written = CatalogueRows::ExecUpdateHistory(q, u"ID = "_qs + QString::number(Backup.ID), QString::number(EdSatz.ID));
    }
    if (written)
        AfterUpdate();
    return written;
}

void TDCacheAblaufregel::DeleteAblaufRegel(const TAblaufRegel& SAtz)
{
    {
        QMutexLocker l(&QueryLock());
        CatalogueRows::ExecDeleteHistory(Query(), TableName, u"where ID = "_qs + QString::number(SAtz.ID),
                                         SAtz.ID == 0 ? QString() : QString::number(SAtz.ID));
    }
    AfterDelete(0, QString());
}
