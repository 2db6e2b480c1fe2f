// The analysis pools of the event module: the pool heads (RunningAnaPoolNo) with the
// status stamps of their updates, and the pool details (PoolDetail), one per filling.

#include "query_x.h"
#include "storage/dm_fla_event.h"
#include "storage/dm_fla_event_sql.h"

using namespace fla_event_detail;

namespace {

// Pool states that the storage layer stamps or sets itself.
constexpr std::int32_t kPoolOpen = 0;
constexpr std::int32_t kPoolClosed = 1;
constexpr std::int32_t kPoolApproved = 5;
constexpr std::int32_t kPoolStorno = 7;

bool IsOne(const TField& Field)
{
    return Field.AsInteger() == 1;
}

TPoolDetail ReadPoolDetail(const TQueryX& q)
{
    int pos = 0;
    return TDFlaEvent::GetPoolDetailSQL(q, pos);
}

// The conditions on the valid fillings of a pool.
QStringList ValidFillingsOf(const TQueryX& q, std::int32_t PoolNo)
{
    return QStringList{QStringLiteral("where pd_PoolNo = ") + Num(PoolNo), QStringLiteral("and pd_Fuellart is null"),
                       QStringLiteral("and pd_Invalid = ") + q.QBoolStr(false)};
}

const QString kApproved = QStringLiteral("and (pd_ApproveBy is not null) and (pd_ApproveBy <> 0)");

}  // namespace

// RunningAnaPoolNo -----------------------------------------------------------------------------

void TDFlaEvent::CreateSelectRunningAnaPoolNoFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" rap_ID,rap_TimeStamp,rap_Status,rap_PrintedBID,rap_ApprovedLogin,rap_ApprovedLocation,")
        << QStringLiteral("rap_ApprovedTimeStamp,rap_ClosedTimeStamp,rap_CheckReportDate,rap_ToSAP,rap_Location,")
        << QStringLiteral("rap_TimeStamp_TZO,rap_ApprovedTimeStamp_TZO,rap_ClosedTimeStamp_TZO,rap_CheckReportDate_TZO,rap_ToSAP_TZO");
}

void TDFlaEvent::CreateSelectRunningAnaPoolNo(QStringList& SQL)
{
    SQL.clear();
    CreateSelectRunningAnaPoolNoFieldsOnly(QStringLiteral("select "), SQL);
    SQL << QStringLiteral("from RunningAnaPoolNo");
}

TRunningAnaPoolNo TDFlaEvent::GetRunningAnaPoolNoSQL(const TQueryX& q, int& Pos)
{
    const TFields& f = q.Fields();
    const int p = Pos;
    TRunningAnaPoolNo r;
    r.Init();
    r.rap_ID = f[p].AsInteger();
    r.rap_TimeStamp = ReadDateTimeEx(f[p + 1]);
    r.rap_Status = f[p + 2].AsInteger();
    r.rap_PrintedBID = f[p + 3].AsString();
    r.rap_ApprovedLogin = f[p + 4].AsString();
    r.rap_ApprovedLocation = f[p + 5].AsInteger();
    r.rap_ApprovedTimeStamp = ReadDateTimeEx(f[p + 6]);
    r.rap_ClosedTimeStamp = ReadDateTimeEx(f[p + 7]);
    r.rap_CheckReportDate = ReadDateTimeEx(f[p + 8]);
    r.rap_ToSAP = ReadDateTimeEx(f[p + 9]);
    r.rap_Location = f[p + 10].AsInteger();
    Pos += 16;
    return r;
}

TRunningAnaPoolNo TDFlaEvent::GetRunningAnaPoolNoSQL(const TQueryX& q)
{
    int pos = 0;
    return GetRunningAnaPoolNoSQL(q, pos);
}

TRunningAnaPoolNo TDFlaEvent::SelectRunningAnaPoolNo(std::int32_t _PoolNo)
{
    CreateSelectRunningAnaPoolNo(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where rap_ID = ") + Num(_PoolNo);
    return SelectOne<TRunningAnaPoolNo>(*FSQL, &GetRunningAnaPoolNoSQL);
}

bool TDFlaEvent::UpdateRunningAnaPoolNo(const TRunningAnaPoolNo& Backup, TRunningAnaPoolNo& EdSatz, const QString& _Login,
                                        std::int32_t _Location, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("RunningAnaPoolNo"));
    const bool stampClosed = Backup.rap_Status == kPoolOpen && EdSatz.rap_Status == kPoolClosed &&
                             EdSatz.rap_ClosedTimeStamp.GetLocal() == 0;
    bool stampApproved = false;
    if (!stampClosed && Backup.rap_Status != kPoolApproved && EdSatz.rap_Status == kPoolApproved &&
        QString(EdSatz.rap_ApprovedLogin).isEmpty()) {
        EdSatz.rap_ApprovedLogin = _Login;
        EdSatz.rap_ApprovedLocation = _Location;
        EdSatz.rap_ApprovedTimeStamp = TDateTimeEx();
        stampApproved = true;
    }
    q.AddHistDateTimeEx0(QStringLiteral("rap_TimeStamp"), EdSatz.rap_TimeStamp, Backup.rap_TimeStamp, _TZID,
                         msWithMilliSeconds);
    // The state "open" is 0 and is written as such: a null state would fall out of every
    // comparison of states.
    q.AddHistLongZ(QStringLiteral("rap_Status"), EdSatz.rap_Status, Backup.rap_Status);
    q.AddHistStr0(QStringLiteral("rap_PrintedBID"), EdSatz.rap_PrintedBID, Backup.rap_PrintedBID);
    q.AddHistStr0(QStringLiteral("rap_ApprovedLogin"), EdSatz.rap_ApprovedLogin, Backup.rap_ApprovedLogin);
    q.AddHistLong0(QStringLiteral("rap_ApprovedLocation"), EdSatz.rap_ApprovedLocation, Backup.rap_ApprovedLocation);
    if (stampApproved)
        q.AddServerDateTime(QStringLiteral("rap_ApprovedTimeStamp"), _TZID);
    else
        q.AddHistDateTimeEx0(QStringLiteral("rap_ApprovedTimeStamp"), EdSatz.rap_ApprovedTimeStamp,
                             Backup.rap_ApprovedTimeStamp, _TZID, msWithMilliSeconds);
    if (stampClosed)
        q.AddServerDateTime(QStringLiteral("rap_ClosedTimeStamp"), _TZID);
    else
        q.AddHistDateTimeEx0(QStringLiteral("rap_ClosedTimeStamp"), EdSatz.rap_ClosedTimeStamp, Backup.rap_ClosedTimeStamp,
                             _TZID, msWithMilliSeconds);
    q.AddHistDateTimeEx0(QStringLiteral("rap_CheckReportDate"), EdSatz.rap_CheckReportDate, Backup.rap_CheckReportDate,
                         _TZID, msWithMilliSeconds);
    q.AddHistDateTimeEx0(QStringLiteral("rap_ToSAP"), EdSatz.rap_ToSAP, Backup.rap_ToSAP, _TZID, msWithMilliSeconds);
    q.AddHistLong0(QStringLiteral("rap_Location"), EdSatz.rap_Location, Backup.rap_Location);
    const int collected = q.FieldUpdateCount();
    ExecHistUpdate(q, QStringLiteral("rap_ID"), Backup.rap_ID, EdSatz.rap_ID);
    return collected > 0;
}

void TDFlaEvent::StornoPool(const TRunningAnaPoolNo& _PoolHeader, const QString& _Login, std::int32_t _Location,
                            std::int32_t _TZID)
{
    const TRunningAnaPoolNo backup = _PoolHeader;
    TRunningAnaPoolNo changed = _PoolHeader;
    if (SelectCountPoolDetailRemaining(backup.rap_ID, false) != 0)
        return;
    changed.rap_Status = kPoolStorno;
    UpdateRunningAnaPoolNo(backup, changed, _Login, _Location, _TZID);
}

// PoolDetail --------------------------------------------------------------------------------------

void TDFlaEvent::CreateSelectPoolDetailFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" pd_ID,pd_PoolNo,pd_FlaID,pd_FillEventID,pd_FuellArt,pd_AfterLotClose,")
        << QStringLiteral("          pd_ApproveBy,pd_ApproveScanID,pd_ApproveEventID,pd_AnSAP,pd_Invalid,pd_Timestamp,")
        << QStringLiteral("          pd_ReasonManual,pd_AnSAP_TZO,pd_Timestamp_TZO");
}

void TDFlaEvent::CreateSelectPoolDetail(QStringList& SQL)
{
    SQL.clear();
    CreateSelectPoolDetailFieldsOnly(QStringLiteral("select "), SQL);
    SQL << QStringLiteral("from PoolDetail");
}

TPoolDetail TDFlaEvent::GetPoolDetailSQL(const TQueryX& q, int& Pos)
{
    const TFields& f = q.Fields();
    const int p = Pos;
    TPoolDetail r;
    r.Init();
    r.pd_ID = f[p].AsInteger();
    r.pd_PoolNo = f[p + 1].AsInteger();
    r.pd_FlaID = f[p + 2].AsInteger();
    r.pd_FillEventID = f[p + 3].AsInteger();
    r.pd_FuellArt = f[p + 4].AsInteger();
    r.pd_AfterLotClose = IsOne(f[p + 5]);
    r.pd_ApproveBy = f[p + 6].AsInteger();
    r.pd_ApproveScanID = f[p + 7].AsString();
    r.pd_ApproveEventID = f[p + 8].AsInteger();
    r.pd_AnSAP = ReadDateTimeEx(f[p + 9]);
    r.pd_Invalid = IsOne(f[p + 10]);
    r.pd_Timestamp = ReadDateTimeEx(f[p + 11]);
    r.pd_ReasonManual = f[p + 12].AsInteger();
    Pos += 15;
    return r;
}

TPoolDetail TDFlaEvent::SelectPoolDetail(std::int32_t _ID)
{
    CreateSelectPoolDetail(FSQL->SQL());
    FSQL->SQL() << QStringLiteral("where pd_ID = ") + Num(_ID);
    return SelectOne(*FSQL, &ReadPoolDetail);
}

std::int32_t TDFlaEvent::SelectCountPoolDetailRemaining(std::int32_t _PoolNo, bool _ExcludeApproved)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select count(pd_ID) from PoolDetail")};
    q.SQL() << ValidFillingsOf(q, _PoolNo);
    if (_ExcludeApproved)
        q.SQL() << QStringLiteral("and ((pd_ApproveBy is null) or (pd_ApproveBy = 0))");
    return ReadFirst<std::int32_t>(q, 0, [](const TField& f) { return f.AsInteger(); });
}

TPoolDetail TDFlaEvent::SelectPoolDetail2Approve(std::int32_t _PoolNo, std::int32_t _FlaID)
{
    TQueryX& q = *FSQL;
    CreateSelectPoolDetail(q.SQL());
    q.SQL() << QStringLiteral("where pd_PoolNo = ") + Num(_PoolNo) << QStringLiteral("and pd_FlaID = ") + Num(_FlaID)
            << QStringLiteral("and pd_Fuellart is null") << QStringLiteral("and pd_Invalid = ") + q.QBoolStr(false);
    return SelectOne(q, &ReadPoolDetail);
}

void TDFlaEvent::SelectPoolDetailAlreadyApproved(std::int32_t _PoolNo, const QString& _ScannerID, QStringList& _Liste)
{
    TQueryX& q = *FSQL;
    CreateSelectPoolDetail(q.SQL());
    q.SQL() << ValidFillingsOf(q, _PoolNo) << kApproved
            << QStringLiteral("and pd_ApproveScanID = ") + SQLText(q, _ScannerID);
    q.LoadToStringList(_Liste);
}

void TDFlaEvent::SelectPoolDetailAlreadyApproved(std::int32_t _PoolNo, const QString& _ScannerID,
                                                 TArrayPoolDetail& _PoolDetailArray)
{
    TQueryX& q = *FSQL;
    CreateSelectPoolDetail(q.SQL());
    q.SQL() << ValidFillingsOf(q, _PoolNo) << kApproved;
    if (!_ScannerID.isEmpty())
        q.SQL() << QStringLiteral("and pd_ApproveScanID = ") + SQLText(q, _ScannerID);
    _PoolDetailArray.Init();
    ReadAllRows(q, _PoolDetailArray.Items, &ReadPoolDetail);
}

void TDFlaEvent::SelectPoolDetailAlreadyApproved(std::int32_t _PoolNo, TArrayPoolDetail& _PoolDetailArray)
{
    SelectPoolDetailAlreadyApproved(_PoolNo, QString(), _PoolDetailArray);
}

void TDFlaEvent::InsertPoolDetail(TQueryX& q, const TPoolDetail& Satz, std::int32_t _TZID)
{
    q.ClearAdd();
    q.SetTableName(QStringLiteral("PoolDetail"));
    q.AddIdentity(QStringLiteral("pd_PoolNo"), Satz.pd_PoolNo, QStringLiteral("@RunningAnaPoolNo_id"));
    q.AddLong(QStringLiteral("pd_FlaID"), Satz.pd_FlaID);
    q.AddIdentity(QStringLiteral("pd_FillEventID"), Satz.pd_FillEventID, QStringLiteral("@FLAEVENT_id"));
    q.AddLong(QStringLiteral("pd_FuellArt"), Satz.pd_FuellArt);
    q.AddBool(QStringLiteral("pd_AfterLotClose"), Satz.pd_AfterLotClose);
    q.AddLong(QStringLiteral("pd_ApproveBy"), Satz.pd_ApproveBy);
    q.AddStr(QStringLiteral("pd_ApproveScanID"), Satz.pd_ApproveScanID);
    q.AddLong(QStringLiteral("pd_ApproveEventID"), Satz.pd_ApproveEventID);
    q.AddDateTimeEx(QStringLiteral("pd_AnSAP"), Satz.pd_AnSAP, _TZID, msWithMilliSeconds);
    q.AddBool(QStringLiteral("pd_Invalid"), Satz.pd_Invalid);
    q.AddLong(QStringLiteral("pd_ReasonManual"), Satz.pd_ReasonManual);
    q.AddServerDateTime(QStringLiteral("pd_TimeStamp"), _TZID);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdatePoolDetail(const TPoolDetail& _Backup, const TPoolDetail& _EdSatz)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("PoolDetail"));
    q.AddHistLong0(QStringLiteral("pd_PoolNo"), _EdSatz.pd_PoolNo, _Backup.pd_PoolNo);
    q.AddHistLong0(QStringLiteral("pd_FlaID"), _EdSatz.pd_FlaID, _Backup.pd_FlaID);
    q.AddHistLong0(QStringLiteral("pd_FillEventID"), _EdSatz.pd_FillEventID, _Backup.pd_FillEventID);
    q.AddHistLong0(QStringLiteral("pd_FuellArt"), _EdSatz.pd_FuellArt, _Backup.pd_FuellArt);
    q.AddHistBool(QStringLiteral("pd_AfterLotClose"), _EdSatz.pd_AfterLotClose, _Backup.pd_AfterLotClose);
    q.AddHistLong0(QStringLiteral("pd_ApproveBy"), _EdSatz.pd_ApproveBy, _Backup.pd_ApproveBy);
    q.AddHistStr0(QStringLiteral("pd_ApproveScanID"), _EdSatz.pd_ApproveScanID, _Backup.pd_ApproveScanID);
    q.AddHistLong0(QStringLiteral("pd_ApproveEventID"), _EdSatz.pd_ApproveEventID, _Backup.pd_ApproveEventID);
    q.AddHistDateTimeEx0(QStringLiteral("pd_AnSAP"), WithoutMilliSeconds(_EdSatz.pd_AnSAP),
                         WithoutMilliSeconds(_Backup.pd_AnSAP), 0, msNoMilliSeconds);
    q.AddHistBool(QStringLiteral("pd_Invalid"), _EdSatz.pd_Invalid, _Backup.pd_Invalid);
    q.AddHistLong0(QStringLiteral("pd_ReasonManual"), _EdSatz.pd_ReasonManual, _Backup.pd_ReasonManual);
    return ExecHistUpdate(q, QStringLiteral("pd_ID"), _Backup.pd_ID, _EdSatz.pd_ID);
}

void TDFlaEvent::DeletePoolDetail(std::int32_t _ID)
{
    DeleteWithHistory(QStringLiteral("PoolDetail"), QStringLiteral("where pd_ID = ") + Num(_ID), Num(_ID));
}

void TDFlaEvent::UpdatePoolDetailToInvalid(std::int32_t _PoolNo, std::int32_t _FlaID)
{
    TQueryX& q = *FSQL;
    CreateSelectPoolDetail(q.SQL());
    q.SQL() << QStringLiteral("where pd_PoolNo = ") + Num(_PoolNo) << QStringLiteral("and pd_FlaID = ") + Num(_FlaID)
            << QStringLiteral("and pd_Invalid = ") + q.QBoolStr(false);
    std::vector<TPoolDetail> details;
    ReadAllRows(q, details, &ReadPoolDetail);
    for (const TPoolDetail& backup : details) {
        TPoolDetail invalid = backup;
        invalid.pd_Invalid = true;
        UpdatePoolDetail(backup, invalid);
    }
}
