#include "cache_service_step.h"

#include "cache_einheiten.h"

#include "conversions.h"
#include "history.h"
#include "query_x.h"
#include "records/data_texts.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

constexpr int TranslationTabID = 42;

bool KeyLess(const TServiceStep& a, const TServiceStep& b)
{
    return a.ss_Key.Content() < b.ss_Key.Content();  // by character code
}

}  // namespace

TDCacheServiceStep::TDCacheServiceStep(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheEinheiten* Einheiten)
    : TDCache(DBBase, Registry, QStringLiteral("ServiceStep")), FEinheiten(Einheiten)
{
    SetCacheZeitPruefIntervall(0.9993055555555556);
}

TServiceStep TDCacheServiceStep::Empty()
{
    TServiceStep s;
    s.Init();
    return s;
}

void TDCacheServiceStep::CreateSelectType(QStringList& SQL)
{
    const bool top = FRecordLimit != 0 && Query().dbType() == SQL_MSSQL;
    SQL = QStringList{u"select "_qs + (top ? u"top "_qs + QString::number(FRecordLimit) + u' ' : QString())
                          + u"ss_ID,ss_Key,ss_Description,ss_Register,ss_ReqiredTSC,ss_TargetKind"_qs,
                      u"from ServiceStep"_qs};
}

void TDCacheServiceStep::CreateSelectSort(QStringList& SQL)
{
    // The kinds that limit behind the statement get the limit after the order.
    const TSQLType kind = Query().dbType();
    const bool limit = FRecordLimit != 0 && (kind == SQL_MYSQL || kind == SQL_SQLITE);
    SQL << u"order by ss_Key"_qs + (limit ? u" limit "_qs + QString::number(FRecordLimit) : QString());
}

TServiceStep TDCacheServiceStep::GetSQLLang(const TQueryX& q, bool MitTranslation) const
{
    TServiceStep s = Empty();
    const TFields& f = q.Fields();
    s.ss_ID = f[0].AsInteger();
    s.ss_Key = f[1].AsString();
    s.ss_Description = f[2].AsString();
    s.ss_Register = f[3].AsString();
    s.ss_ReqiredTSC = f[4].AsInteger();
    s.ss_TargetKind = f[5].AsString();
    if (MitTranslation && FLang)
        s.ss_Description = FLang->TransTxt(TranslationTabID, s.ss_Key.Content(), 1, s.ss_Description.Content());
    return s;
}

void TDCacheServiceStep::LoadFromQuery(TQueryX& q)
{
    q.Open();
    TArrayServiceStep rows;
    while (!q.Eof()) {
        rows.Items.push_back(GetSQLLang(q, false));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    VSteps = std::move(rows);
}

void TDCacheServiceStep::AfterLoad()
{
    if (!FLang)
        return;
    FLang->LadeTabID(TranslationTabID);
    for (TServiceStep& s : VSteps.Items)
        s.ss_Description = FLang->TransTxt(TranslationTabID, s.ss_Key.Content(), 1, s.ss_Description.Content());
}

void TDCacheServiceStep::PrepareCache()
{
    std::stable_sort(VSteps.Items.begin(), VSteps.Items.end(), KeyLess);
}

void TDCacheServiceStep::ClearCache()
{
    VSteps.Init();
}

void TDCacheServiceStep::ResetIterator()
{
    CheckReload();
    VCurrentIdx = -1;
}

bool TDCacheServiceStep::Next()
{
    QReadLocker l(&Lock());
    if (VCurrentIdx + 1 >= VSteps.Count())
        return false;
    ++VCurrentIdx;
    return true;
}

TServiceStep TDCacheServiceStep::CurrentItem() const
{
    QReadLocker l(&Lock());
    if (VCurrentIdx < 0 || VCurrentIdx >= VSteps.Count())
        return Empty();
    return VSteps.Items[static_cast<std::size_t>(VCurrentIdx)];
}

TServiceStep TDCacheServiceStep::SelectCacheKey(const QString& SKey)
{
    TServiceStep probe = Empty();
    probe.ss_Key = SKey.left(20);
    const auto find = [&]() -> std::optional<TServiceStep> {
        const auto it = std::lower_bound(VSteps.Items.begin(), VSteps.Items.end(), probe, KeyLess);
        if (it != VSteps.Items.end() && it->ss_Key.Content() == probe.ss_Key.Content())
            return *it;
        return std::nullopt;
    };
    const std::optional<TServiceStep> found = ReadLocked(find);
    if (found)
        return *found;
    const TServiceStep read = SelectKey(probe.ss_Key.Content(), false);
    if (read.ss_ID == 0)
        return Empty();
    QWriteLocker w(&Lock());
    if (!find()) {
        VSteps.Items.push_back(read);
        PrepareCache();
    }
    return read;
}

TServiceStep TDCacheServiceStep::SelectKeyLang(const QString& Key, bool MitTranslation, bool _WithResults)
{
    TServiceStep s = Empty();
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        CreateSelectType(q.SQL());
        q.SQL() << u"where ss_Key = "_qs + Quoted(q, Key);
        q.Open();
        if (!q.Eof())
            s = GetSQLLang(q, MitTranslation);
        q.Close();
    }
    if (_WithResults)
        ReadStepResults(s);
    return s;
}

TServiceStep TDCacheServiceStep::SelectIDLang(std::int32_t SID, bool MitTranslation)
{
    TServiceStep s = Empty();
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        CreateSelectType(q.SQL());
        q.SQL() << u"where ss_ID = "_qs + QString::number(SID);
        q.Open();
        if (!q.Eof())
            s = GetSQLLang(q, MitTranslation);
        q.Close();
    }
    ReadStepResults(s);
    return s;
}

TArrayServiceStep TDCacheServiceStep::SelectAll()
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    CreateSelectSort(q.SQL());
    TArrayServiceStep all;
    q.Open();
    while (!q.Eof()) {
        all.Items.push_back(GetSQL(q));
        q.Next();
    }
    q.Close();
    return all;
}

void TDCacheServiceStep::CreateSelectServiceStepResult(QStringList& SQL, const QString& _PreString)
{
    SQL << _PreString
               + u" ssr_ID,ssr_StepID,ssr_Description,ssr_Classifcation,ssr_Order,ssr_Value,ssr_Lowerlimit,ssr_Upperlimit,ssr_Unit,ssr_DefResult"_qs;
}

TServiceStepResult TDCacheServiceStep::GetServiceStepResultSQL(const TQueryX& q, int& Pos)
{
    TServiceStepResult r;
    r.Init();
    const TFields& f = q.Fields();
    r.ssr_ID = f[Pos].AsInteger();
    r.ssr_StepID = f[Pos + 1].AsInteger();
    r.ssr_Description = f[Pos + 2].AsString();
    r.ssr_Classifcation = f[Pos + 3].AsInteger();
    r.ssr_Order = f[Pos + 4].AsInteger();
    r.ssr_Value = f[Pos + 5].AsFloat();
    r.ssr_Lowerlimit = f[Pos + 6].AsFloat();
    r.ssr_Upperlimit = f[Pos + 7].AsFloat();
    r.ssr_Unit = f[Pos + 8].AsString();
    Pos += 9;
    return r;
}

void TDCacheServiceStep::ReadStepResults(TServiceStep& Step)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.SQL().clear();
    CreateSelectServiceStepResult(q.SQL(), QStringLiteral("select"));
    q.SQL() << u"from ServiceStepResult"_qs << u"where ssr_StepID = "_qs + QString::number(Step.ss_ID)
            << u"order by ssr_Order, ssr_ID"_qs;
    q.Open();
    Step.ss_Results.Init();
    while (!q.Eof()) {
        int pos = 0;
        Step.ss_Results.Items.push_back(GetServiceStepResultSQL(q, pos));
        q.Next();
    }
    q.Close();
}

void TDCacheServiceStep::Noted()
{
    if (FBatchUpdate)
        VHasChanged = true;
    else
        AfterUpdate();
}

void TDCacheServiceStep::SetBatchUpdate(bool Value)
{
    if (Value == FBatchUpdate)
        return;
    FBatchUpdate = Value;
    if (Value) {
        VHasChanged = false;
        return;
    }
    if (VHasChanged)
        AfterUpdate();
    VHasChanged = false;
}

std::int32_t TDCacheServiceStep::Insert(const TServiceStep& Satz)
{
    std::int32_t id = 0;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(QStringLiteral("ServiceStep"));
        q.AddStr(QStringLiteral("ss_Key"), Satz.ss_Key.Content());
        q.AddStr(QStringLiteral("ss_Description"), Satz.ss_Description.Content());
        q.AddStr(QStringLiteral("ss_Register"), Satz.ss_Register.Content());
        q.AddLong(QStringLiteral("ss_ReqiredTSC"), Satz.ss_ReqiredTSC);
        q.AddStr(QStringLiteral("ss_TargetKind"), Satz.ss_TargetKind.Content());
        q.SetStoreHistory(true);
        try {
            id = q.ExecInsert(QUERY_ID, QStringLiteral("ss_ID"));
            q.SetHistoryKey(id ? QString::number(id) : QString());
            q.SetHistoryWhere(u"ss_ID = "_qs + QString::number(id));
            if (!q.HistoryKey().isEmpty())
                q.InsertHistory();
        } catch (...) {
            q.SetStoreHistory(false);
            throw;
        }
        q.SetHistoryKey(QString());
        q.SetStoreHistory(false);
    }
    Noted();
    return id;
}

void TDCacheServiceStep::Update(const TServiceStep& Backup, const TServiceStep& EdSatz)
{
    bool written = false;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(QStringLiteral("ServiceStep"));
        q.AddHistStr0(QStringLiteral("ss_Key"), KillSp(EdSatz.ss_Key.Content()), KillSp(Backup.ss_Key.Content()));
        q.AddHistStr0(QStringLiteral("ss_Description"), KillSp(EdSatz.ss_Description.Content()),
                      KillSp(Backup.ss_Description.Content()));
        q.AddHistStr0(QStringLiteral("ss_Register"), KillSp(EdSatz.ss_Register.Content()), KillSp(Backup.ss_Register.Content()));
        q.AddHistLong0(QStringLiteral("ss_ReqiredTSC"), EdSatz.ss_ReqiredTSC, Backup.ss_ReqiredTSC);
        q.AddHistStr0(QStringLiteral("ss_TargetKind"), EdSatz.ss_TargetKind.Content(), Backup.ss_TargetKind.Content());
        written = CatalogueRows::ExecUpdateHistory(q, u"ss_ID = "_qs + QString::number(Backup.ss_ID),
                                                   QString::number(EdSatz.ss_ID));
    }
    if (written)
        Noted();
}

void TDCacheServiceStep::Delete(const TServiceStep& Satz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        const QString where = u"where ss_ID = "_qs + QString::number(Satz.ss_ID);
        q.ClearAdd();
        q.SetWhereClause(where);
        q.SetHistoryKey(QString::number(Satz.ss_ID));
        q.SetStoreHistory(true);
        try {
            q.DeleteToHistory(QStringLiteral("ServiceStep"), where);
            q.SQL() = QStringList{u"delete from ServiceStep"_qs, where};
            q.ExecSQL();
        } catch (...) {
            q.SetStoreHistory(false);
            throw;
        }
        q.SetStoreHistory(false);
    }
    AfterDelete(TranslationTabID, Satz.ss_Key.Content());
}

void TDCacheServiceStep::InsertResult(TServiceStepResult& Satz)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.ClearAdd();
    q.SetTableName(QStringLiteral("ServiceStepResult"));
    q.AddLong(QStringLiteral("ssr_StepID"), Satz.ssr_StepID);
    q.AddStr(QStringLiteral("ssr_Description"), Satz.ssr_Description.Content());
    q.AddLong(QStringLiteral("ssr_Classifcation"), Satz.ssr_Classifcation);
    q.AddLong(QStringLiteral("ssr_Order"), Satz.ssr_Order);
    q.AddNum(QStringLiteral("ssr_Value"), Satz.ssr_Value);
    q.AddNum(QStringLiteral("ssr_Lowerlimit"), Satz.ssr_Lowerlimit);
    q.AddNum(QStringLiteral("ssr_Upperlimit"), Satz.ssr_Upperlimit);
    q.AddStr(QStringLiteral("ssr_Unit"), Satz.ssr_Unit.Content());
    // The new id goes back into the list: a second save updates the row instead of
    // inserting it again.
    Satz.ssr_ID = q.ExecInsert(QUERY_ID, QStringLiteral("ssr_ID"));
}

void TDCacheServiceStep::UpdateResult(const TServiceStepResult& Backup, const TServiceStepResult& EdSatz)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.ClearAdd();
    q.SetTableName(QStringLiteral("ServiceStepResult"));
    q.AddHistLong0(QStringLiteral("ssr_StepID"), EdSatz.ssr_StepID, Backup.ssr_StepID);
    q.AddHistStr0(QStringLiteral("ssr_Description"), KillSp(EdSatz.ssr_Description.Content()),
                  KillSp(Backup.ssr_Description.Content()));
    q.AddHistLong0(QStringLiteral("ssr_Classifcation"), EdSatz.ssr_Classifcation, Backup.ssr_Classifcation);
    q.AddHistLong0(QStringLiteral("ssr_Order"), EdSatz.ssr_Order, Backup.ssr_Order);
    q.AddHistNum0(QStringLiteral("ssr_Value"), EdSatz.ssr_Value, Backup.ssr_Value);
    q.AddHistNum0(QStringLiteral("ssr_Lowerlimit"), EdSatz.ssr_Lowerlimit, Backup.ssr_Lowerlimit);
    q.AddHistNum0(QStringLiteral("ssr_Upperlimit"), EdSatz.ssr_Upperlimit, Backup.ssr_Upperlimit);
    q.AddHistStr0(QStringLiteral("ssr_Unit"), EdSatz.ssr_Unit.Content(), Backup.ssr_Unit.Content());
    q.SetWhereClause(u"where ssr_ID = "_qs + QString::number(Backup.ssr_ID));
    q.SetHistoryKey(QString::number(Backup.ssr_ID));
    ExecUpdateWithHistory(q);
}

void TDCacheServiceStep::DeleteResult(std::int32_t ID)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    const QString where = u"where ssr_ID = "_qs + QString::number(ID);
    q.ClearAdd();
    q.SetHistoryKey(QString::number(ID));
    q.SetStoreHistory(true);
    try {
        q.DeleteToHistory(QStringLiteral("ServiceStepResult"), where);
        q.SQL() = QStringList{u"delete from ServiceStepResult"_qs, where};
        q.ExecSQL();
    } catch (...) {
        q.SetStoreHistory(false);
        throw;
    }
    q.SetStoreHistory(false);
}

void TDCacheServiceStep::SaveResults(std::int32_t _SID, TArrayServiceStepResult& _Edit, TArrayServiceStepResult& _Backup)
{
    for (TServiceStepResult& r : _Edit.Items) {
        if (r.ssr_ID != 0) {
            const auto it = std::find_if(_Backup.Items.begin(), _Backup.Items.end(),
                                         [&](const TServiceStepResult& b) { return b.ssr_ID == r.ssr_ID; });
            if (it != _Backup.Items.end()) {
                if (!r.Compare(*it))
                    UpdateResult(*it, r);
                _Backup.Items.erase(it);
            }
        } else {
            r.ssr_StepID = _SID;
            InsertResult(r);
        }
    }
    for (const TServiceStepResult& b : _Backup.Items)
        DeleteResult(b.ssr_ID);
    _Backup = _Edit;
}

bool TDCacheServiceStep::BewerteResult(const TServiceStepResult& _ss, QString& _LimitStr)
{
    const double e = _ss.ssr_UserIn;
    const double v = _ss.ssr_Value;
    const double lo = _ss.ssr_Lowerlimit;
    const double hi = _ss.ssr_Upperlimit;
    const QString unit = FEinheiten ? FEinheiten->MEStr(_ss.ssr_Unit.Content()) : _ss.ssr_Unit.Content();
    const auto n = [](double x) { return rtoa(x, 0, -1); };
    switch (_ss.ssr_Classifcation) {
    case 1:
        _LimitStr = n(lo) + u" - "_qs + n(hi) + u' ' + unit;
        return lo <= e && e <= hi;
    case 2:
        _LimitStr = n(v) + u" ("_qs + n(lo) + u" to "_qs + n(hi) + u") "_qs + unit;
        return v + lo <= e && e <= v + hi;
    case 3:
        _LimitStr.clear();
        return e == 1;
    default:
        return true;
    }
}
