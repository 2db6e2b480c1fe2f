#include "cache_gascode_relation.h"

#include "exceptions.h"
#include "history.h"
#include "query_x.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

QString CodeKey(const QString& Code)
{
    return Code.trimmed().toUpper();
}

}  // namespace

TGascodeRelationCache::TGascodeRelationCache(TQueryX& qSQL, TTabChangeRegistry& Registry,
                                             std::function<std::int32_t(const QString&)> GascodeType)
    : FqSQL(qSQL),
      VGascodeRelationTabChange(std::make_unique<TTabChangeCtrl>(qSQL, Registry, QStringLiteral("GascodeRelation"))),
      FGascodeType(std::move(GascodeType))
{
}

TGascodeRelationCache::~TGascodeRelationCache() = default;

void TGascodeRelationCache::CreateSelectGascodeRelation(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select gr_ID,gr_Gascode,gr_ParentCode"), QStringLiteral("from GascodeRelation")};
}

void TGascodeRelationCache::CreateSelectGascodeRelationSort(QStringList& SQL)
{
    SQL << QStringLiteral("order by gr_Gascode");
}

TGascodeRelation TGascodeRelationCache::GetGascodeRelationSQL(const TQueryX& xSQL)
{
    TGascodeRelation r;
    r.Init();
    r.gr_ID = xSQL.Fields()[0].AsInteger();
    r.gr_Gascode = xSQL.Fields()[1].AsString();
    r.gr_ParentCode = xSQL.Fields()[2].AsString();
    return r;
}

void TGascodeRelationCache::ReadList(TArrayGascodeRelation& List)
{
    List.Init();
    FqSQL.Open();
    while (!FqSQL.Eof()) {
        List.Add(GetGascodeRelationSQL(FqSQL));
        FqSQL.Next();
    }
    FqSQL.Close();
    FqSQL.UnPrepare();
}

TGascodeRelation TGascodeRelationCache::SelectGascodeRelation(std::int32_t SKey)
{
    QMutexLocker l(&FLock);
    CreateSelectGascodeRelation(FqSQL.SQL());
    FqSQL.SQL() << u"where gr_ID = "_qs + QString::number(SKey);
    TArrayGascodeRelation list;
    ReadList(list);
    if (list.Items.empty()) {
        TGascodeRelation r;
        r.Init();
        return r;
    }
    return list.Items.front();
}

void TGascodeRelationCache::SelectGascodeRelationsParents(const QString& _Gascode, TArrayGascodeRelation& _list)
{
    QMutexLocker l(&FLock);
    CreateSelectGascodeRelation(FqSQL.SQL());
    FqSQL.SQL() << u"where gr_Gascode = "_qs + Quoted(FqSQL, _Gascode) << QStringLiteral("order by gr_ParentCode");
    ReadList(_list);
}

void TGascodeRelationCache::SelectGascodeRelationsChildren(const QString& _Gascode, TArrayGascodeRelation& _list)
{
    QMutexLocker l(&FLock);
    CreateSelectGascodeRelation(FqSQL.SQL());
    FqSQL.SQL() << u"where gr_ParentCode = "_qs + Quoted(FqSQL, _Gascode) << QStringLiteral("order by gr_GasCode");
    ReadList(_list);
}

void TGascodeRelationCache::ClearGascodeRelationCache()
{
    VGascodeRelationCache.Init();
    VListGasRelationParent.clear();
}

void TGascodeRelationCache::CheckGascodeRelationCache()
{
    // The first lookup always loads: an empty TABCHANGE table must not leave the relations
    // unread.
    if (FLoaded && !VGascodeRelationTabChange->CacheVeraltet())
        return;
    ClearGascodeRelationCache();
    VGascodeRelationTabChange->BeginLoad();
    CreateSelectGascodeRelation(FqSQL.SQL());
    CreateSelectGascodeRelationSort(FqSQL.SQL());
    TArrayGascodeRelation rows;
    ReadList(rows);
    rows.SortByGascode();
    VGascodeRelationCache = rows;
    VGascodeRelationTabChange->CacheGeladen();
    FLoaded = true;
    ++FLoads;
}

void TGascodeRelationCache::SelectGascodeRelationsParentsCache(const QString& _Gascode, TArrayGascodeRelation& _list)
{
    QMutexLocker l(&FLock);
    CheckGascodeRelationCache();
    _list = VGascodeRelationCache.FindParents(_Gascode);
}

void TGascodeRelationCache::SelectGascodeRelationsChildrenCache(const QString& _Gascode, TArrayGascodeRelation& _list)
{
    QMutexLocker l(&FLock);
    CheckGascodeRelationCache();
    if (VListGasRelationParent.isEmpty())
        for (int i = 0; i < VGascodeRelationCache.Count(); ++i)
            VListGasRelationParent.insert(CodeKey(VGascodeRelationCache.Items[static_cast<std::size_t>(i)].gr_ParentCode.Content()), i);
    _list.Init();
    if (_Gascode.size() > 9)
        return;
    QList<int> indexes = VListGasRelationParent.values(CodeKey(_Gascode));
    std::sort(indexes.begin(), indexes.end());
    for (int i : indexes)
        _list.Add(VGascodeRelationCache.Items[static_cast<std::size_t>(i)]);
}

void TGascodeRelationCache::Walk(const QString& Code, QStringList& List, std::int32_t Levels,
                                 TGascodeRelationDirection Direction, QSet<QString>& Path)
{
    // Path holds the codes of the current path: a relation that leads back into it (a cycle
    // written by an older program) is not followed.
    Path.insert(CodeKey(Code));
    const auto visit = [&](const QString& Next, TGascodeRelationDirection Dir) {
        if (Path.contains(CodeKey(Next)))
            return;
        const std::int32_t type = FGascodeType ? FGascodeType(Next) : 0;
        if (Levels == 0 || (type & Levels) == type)
            List << Next;
        Walk(Next, List, Levels, Dir, Path);
    };
    if (Direction == DIR_UP || Direction == DIR_BOTH) {
        TArrayGascodeRelation parents;
        SelectGascodeRelationsParentsCache(Code, parents);
        for (const TGascodeRelation& r : parents.Items)
            visit(r.gr_ParentCode.Content(), DIR_UP);
    }
    if (Direction == DIR_DOWN || Direction == DIR_BOTH) {
        TArrayGascodeRelation children;
        SelectGascodeRelationsChildrenCache(Code, children);
        for (const TGascodeRelation& r : children.Items)
            visit(r.gr_Gascode.Content(), DIR_DOWN);
    }
    Path.remove(CodeKey(Code));
}

void TGascodeRelationCache::SelectGascodeRelationsCache(const QString& _Gascode, QStringList& _list,
                                                        std::int32_t _levels, TGascodeRelationDirection _SearchDirection,
                                                        bool _ClearList)
{
    QMutexLocker l(&FLock);
    CheckGascodeRelationCache();
    if (_ClearList)
        _list.clear();
    QSet<QString> path;
    Walk(_Gascode, _list, _levels, _SearchDirection, path);
}

bool TGascodeRelationCache::WouldFormCycle(const QString& Child, const QString& Parent, std::int32_t IgnoreID)
{
    QMutexLocker l(&FLock);
    CheckGascodeRelationCache();
    // A cycle arises when the new parent is the child itself or lies below it.
    const QString child = CodeKey(Child);
    QList<QString> todo{CodeKey(Parent)};
    QSet<QString> seen;
    while (!todo.isEmpty()) {
        const QString code = todo.takeLast();
        if (code == child)
            return true;
        if (seen.contains(code))
            continue;
        seen.insert(code);
        for (const TGascodeRelation& r : VGascodeRelationCache.Items)
            if (r.gr_ID != IgnoreID && CodeKey(r.gr_Gascode.Content()) == code)
                todo << CodeKey(r.gr_ParentCode.Content());
    }
    return false;
}

std::int32_t TGascodeRelationCache::InsertGascodeRelation(const TGascodeRelation& Satz)
{
    QMutexLocker l(&FLock);
    if (WouldFormCycle(Satz.gr_Gascode.Content(), Satz.gr_ParentCode.Content()))
        throw Exception(u"The gas code "_qs + Satz.gr_ParentCode.Content() + u" lies below "_qs + Satz.gr_Gascode.Content()
                        + u" and cannot be its parent."_qs);
    FqSQL.ClearAdd();
    FqSQL.SetTableName(QStringLiteral("GascodeRelation"));
    FqSQL.AddStr(QStringLiteral("gr_Gascode"), Satz.gr_Gascode.Content());
    FqSQL.AddStr(QStringLiteral("gr_ParentCode"), Satz.gr_ParentCode.Content());
    FqSQL.SetStoreHistory(true);
    std::int32_t id = 0;
    try {
        id = FqSQL.ExecInsert(QUERY_ID, QStringLiteral("gr_ID"));
        FqSQL.SetHistoryKey(id ? QString::number(id) : QString());
        FqSQL.SetHistoryWhere(u"gr_ID = "_qs + QString::number(id));
        if (!FqSQL.HistoryKey().isEmpty())
            FqSQL.InsertHistory();
    } catch (...) {
        FqSQL.SetStoreHistory(false);
        throw;
    }
    FqSQL.SetHistoryKey(QString());
    FqSQL.SetHistoryWhere(QString());
    FqSQL.SetStoreHistory(false);
    VGascodeRelationTabChange->SetChange();
    FLoaded = false;
    return id;
}

void TGascodeRelationCache::UpdateGascodeRelation(const TGascodeRelation& Backup, const TGascodeRelation& EdSatz)
{
    QMutexLocker l(&FLock);
    if (WouldFormCycle(EdSatz.gr_Gascode.Content(), EdSatz.gr_ParentCode.Content(), Backup.gr_ID))
        throw Exception(u"The gas code "_qs + EdSatz.gr_ParentCode.Content() + u" lies below "_qs
                        + EdSatz.gr_Gascode.Content() + u" and cannot be its parent."_qs);
    FqSQL.ClearAdd();
    FqSQL.SetTableName(QStringLiteral("GascodeRelation"));
    FqSQL.AddHistStr0(QStringLiteral("gr_Gascode"), EdSatz.gr_Gascode.Content(), Backup.gr_Gascode.Content());
    FqSQL.AddHistStr0(QStringLiteral("gr_ParentCode"), EdSatz.gr_ParentCode.Content(), Backup.gr_ParentCode.Content());
    FqSQL.SetWhereClause(u"where gr_ID = "_qs + QString::number(Backup.gr_ID));
    FqSQL.SetHistoryKey(EdSatz.gr_ID ? QString::number(EdSatz.gr_ID) : QString());
    ExecUpdateWithHistory(FqSQL);
    VGascodeRelationTabChange->SetChange();
    FLoaded = false;
}

void TGascodeRelationCache::DeleteGascodeRelation(std::int32_t ID)
{
    QMutexLocker l(&FLock);
    const QString where = u"where gr_ID = "_qs + QString::number(ID);
    FqSQL.ClearAdd();
    FqSQL.SetWhereClause(where);
    FqSQL.SetHistoryKey(QString::number(ID));
    FqSQL.SetStoreHistory(true);
    try {
        FqSQL.DeleteToHistory(QStringLiteral("GascodeRelation"), where);
        FqSQL.SQL() = QStringList{u"delete from GascodeRelation"_qs, where};
        FqSQL.ExecSQL();
    } catch (...) {
        FqSQL.SetStoreHistory(false);
        throw;
    }
    FqSQL.SetStoreHistory(false);
    VGascodeRelationTabChange->SetChange();
    FLoaded = false;
}

void TGascodeRelationCache::DeleteGascodeRelations(const QString& _Gascode)
{
    QMutexLocker l(&FLock);
    FqSQL.SQL() = QStringList{u"delete from GascodeRelation"_qs, u"where gr_Gascode = "_qs + Quoted(FqSQL, _Gascode)};
    FqSQL.ExecSQL();
    VGascodeRelationTabChange->SetChange();
    FLoaded = false;
}
