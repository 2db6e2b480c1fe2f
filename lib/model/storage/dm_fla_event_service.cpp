// The detail rows of service step values, bundle changes, start fill counts and the filling
// control with its values.

#include "caches/cache_service_step.h"
#include "query_x.h"
#include "storage/dm_fla_event.h"
#include "storage/dm_fla_event_sql.h"

using namespace fla_event_detail;

// ServiceStepValue -------------------------------------------------------------------------------

void TDFlaEvent::CreateSelectServiceStepValue(QStringList& SQL, const QString& _PreString)
{
    SQL << _PreString +
               QStringLiteral("ssv_ID,ssv_BuchID,ssv_LaufNr,ssv_ServiceStep,ssv_ResID,ssv_Lowerlimit,ssv_Upperlimit,ssv_Unit,"
                              "ssv_Classification");
}

TServiceStepValue TDFlaEvent::SelectServiceStepValue(std::int32_t Key)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateSelectServiceStepValue(q.SQL(), QStringLiteral("select "));
    q.SQL() << QStringLiteral("from ServiceStepValue") << QStringLiteral("where ssv_ID = ") + Num(Key);
    return SelectOne<TServiceStepValue>(q, [](const TQueryX& x) {
        int pos = 0;
        return GetServiceStepValueSQL(x, pos);
    });
}

TServiceStepValue TDFlaEvent::GetServiceStepValueSQL(const TQueryX& xSQL, int& _field)
{
    const TFields& f = xSQL.Fields();
    const int p = _field;
    TServiceStepValue r;
    r.Init();
    r.ssv_ID = f[p].AsInteger();
    r.ssv_BuchID = f[p + 1].AsInteger();
    r.ssv_LaufNr = f[p + 2].AsInteger();
    r.ssv_ServiceStep = f[p + 3].AsInteger();
    r.ssv_ResID = f[p + 4].AsFloat();
    r.ssv_Lowerlimit = f[p + 5].AsFloat();
    r.ssv_Upperlimit = f[p + 6].AsFloat();
    r.ssv_Unit = f[p + 7].AsString();
    r.ssv_Classification = f[p + 8].AsInteger();
    _field += 9;
    return r;
}

std::int32_t TDFlaEvent::InsertServiceStepValueSQL(TQueryX& _xSQL, const TServiceStepValue& Satz)
{
    TQueryX& q = _xSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("ServiceStepValue"));
    q.AddIdentity(QStringLiteral("ssv_BuchID"), Satz.ssv_BuchID, QStringLiteral("@LeistungsBuchung_ID"));
    q.AddLong(QStringLiteral("ssv_LaufNr"), Satz.ssv_LaufNr);
    q.AddLong(QStringLiteral("ssv_ServiceStep"), Satz.ssv_ServiceStep);
    q.AddNum(QStringLiteral("ssv_ResID"), Satz.ssv_ResID);
    q.AddNum(QStringLiteral("ssv_Lowerlimit"), Satz.ssv_Lowerlimit);
    q.AddNum(QStringLiteral("ssv_Upperlimit"), Satz.ssv_Upperlimit);
    q.AddStr(QStringLiteral("ssv_Unit"), Satz.ssv_Unit);
    q.AddLong0(QStringLiteral("ssv_Classification"), Satz.ssv_Classification);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("ssv_ID"));
}

std::int32_t TDFlaEvent::InsertServiceStepValue(const TServiceStepValue& Satz)
{
    return InsertServiceStepValueSQL(*FSQL, Satz);
}

bool TDFlaEvent::UpdateServiceStepValue(const TServiceStepValue& Backup, const TServiceStepValue& EdSatz)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("ServiceStepValue"));
    q.AddHistLong0(QStringLiteral("ssv_BuchID"), EdSatz.ssv_BuchID, Backup.ssv_BuchID);
    q.AddHistLong0(QStringLiteral("ssv_LaufNr"), EdSatz.ssv_LaufNr, Backup.ssv_LaufNr);
    q.AddHistLong0(QStringLiteral("ssv_ServiceStep"), EdSatz.ssv_ServiceStep, Backup.ssv_ServiceStep);
    q.AddHistNum0(QStringLiteral("ssv_ResID"), EdSatz.ssv_ResID, Backup.ssv_ResID);
    q.AddHistNum0(QStringLiteral("ssv_Lowerlimit"), EdSatz.ssv_Lowerlimit, Backup.ssv_Lowerlimit);
    q.AddHistNum0(QStringLiteral("ssv_Upperlimit"), EdSatz.ssv_Upperlimit, Backup.ssv_Upperlimit);
    q.AddHistStr0(QStringLiteral("ssv_Unit"), EdSatz.ssv_Unit, Backup.ssv_Unit);
    q.AddHistLong0(QStringLiteral("ssv_Classification"), EdSatz.ssv_Classification, Backup.ssv_Classification);
    return ExecHistUpdate(q, QStringLiteral("ssv_ID"), Backup.ssv_ID, EdSatz.ssv_ID);
}

void TDFlaEvent::DeleteServiceStepValue(std::int32_t Key)
{
    DeleteWithHistory(QStringLiteral("ServiceStepValue"), QStringLiteral("where ssv_ID = ") + Num(Key), KeyText(Key));
}

TArrayLeistungService TDFlaEvent::GetServiceInfo(const QString& _Mode, std::int32_t _EvID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateLeistungsBuchungFieldsOnly(QStringLiteral("select "), q.SQL());
    CreateSelectLeistungsZeile(QStringLiteral(","), q.SQL());
    CreateSelectServiceStepValue(q.SQL(), QStringLiteral(","));
    TDCacheServiceStep::CreateSelectServiceStepResult(q.SQL(), QStringLiteral(","));
    q.SQL() << QStringLiteral("from accEvent")
            << QStringLiteral("left join Leistungsbuchung on ac_EventID = lb_EvID and lb_Source = ") + SQLText(q, _Mode)
            << QStringLiteral("left join LeistungsZeile on lz_BuchID = lb_ID")
            << QStringLiteral("left join ServiceStepValue on lz_BuchID = ssv_BuchID AND lz_LaufNr = ssv_LaufNr")
            << QStringLiteral("left join ServiceStepResult on ssr_ID = ssv_ServiceStep")
            << QStringLiteral("where ac_Kind = ") + SQLText(q, QStringLiteral("M")) + QStringLiteral(" and ac_EventID = ") +
                   Num(_EvID);
    TArrayLeistungService result;
    ReadAllRows(q, result, [](const TQueryX& x) {
        TLeistungService s;
        s.Init();
        int pos = 0;
        s.ls_Leistung = GetLeistungsBuchungSQL(x, pos);
        s.ls_Zeile = GetLeistungsZeileSQL(x, pos);
        s.ls_StepValue = GetServiceStepValueSQL(x, pos);
        s.ls_Step = TDCacheServiceStep::GetServiceStepResultSQL(x, pos);
        return s;
    });
    return result;
}

// BundleChangeDetail -----------------------------------------------------------------------------

void TDFlaEvent::CreateSelectBundleChangeDetail(QStringList& SQL, const QString& _PreString)
{
    const bool whole = _PreString == QStringLiteral("select ");
    if (whole)
        SQL.clear();
    SQL << _PreString + QStringLiteral("bce_EventID,bce_LinkType,bce_FlaID,bce_Full,bce_BatchNo,bce_GasPra,")
        << QStringLiteral("       bce_BehClass,bce_BehTyp,bce_TSC,bce_ValveCode,bce_LastFillDate,bce_GUID,")
        << QStringLiteral("       bce_LastFillDate_TZO");
    if (whole)
        SQL << QStringLiteral("from BundleChangeDetail");
}

TBundleChangeDetail TDFlaEvent::SelectBundleChangeDetail(std::int32_t _EventID)
{
    TQueryX& q = *FSQL;
    CreateSelectBundleChangeDetail(q.SQL(), QStringLiteral("select "));
    q.SQL() << QStringLiteral("where bce_EventID = ") + Num(_EventID);
    return SelectOne<TBundleChangeDetail>(q, [](const TQueryX& x) {
        int pos = 0;
        return GetBundleChangeDetailSQL(x, pos);
    });
}

TBundleChangeDetail TDFlaEvent::GetBundleChangeDetailSQL(const TQueryX& xSQL, int& Pos)
{
    const TFields& f = xSQL.Fields();
    const int p = Pos;
    TBundleChangeDetail r;
    r.Init();
    r.bce_EventID = f[p].AsInteger();
    r.bce_LinkType = f[p + 1].AsInteger();
    r.bce_FlaID = f[p + 2].AsInteger();
    r.bce_Full = f[p + 3].AsInteger();
    r.bce_BatchNo = f[p + 4].AsString();
    r.bce_GasPra = f[p + 5].AsString();
    r.bce_BehClass = f[p + 6].AsString();
    r.bce_BehTyp = f[p + 7].AsString();
    r.bce_TSC = f[p + 8].AsInteger();
    r.bce_ValveCode = f[p + 9].AsInteger();
    r.bce_LastFillDate = ReadDateTimeEx(f[p + 10]);
    r.bce_GUID = f[p + 11].AsString();
    Pos += 13;
    return r;
}

void TDFlaEvent::InsertBundleChangeDetail(TQueryX& xSQL, const TBundleChangeDetail& Satz, std::int32_t _TZID)
{
    TQueryX& q = xSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BundleChangeDetail"));
    q.AddIdentity(QStringLiteral("bce_EventID"), Satz.bce_EventID, QStringLiteral("@FLAEVENT_ID"));
    q.AddLong(QStringLiteral("bce_LinkType"), Satz.bce_LinkType);
    q.AddLong(QStringLiteral("bce_FlaID"), Satz.bce_FlaID);
    q.AddLong(QStringLiteral("bce_Full"), Satz.bce_Full);
    q.AddStr(QStringLiteral("bce_BatchNo"), Satz.bce_BatchNo);
    q.AddStr(QStringLiteral("bce_GasPra"), Satz.bce_GasPra);
    q.AddStr(QStringLiteral("bce_BehClass"), Satz.bce_BehClass);
    q.AddStr(QStringLiteral("bce_BehTyp"), Satz.bce_BehTyp);
    q.AddLong(QStringLiteral("bce_TSC"), Satz.bce_TSC);
    q.AddLong(QStringLiteral("bce_ValveCode"), Satz.bce_ValveCode);
    q.AddDateTimeEx(QStringLiteral("bce_LastFillDate"), Satz.bce_LastFillDate, _TZID, msWithMilliSeconds);
    q.AddStr(QStringLiteral("bce_GUID"), Satz.bce_GUID);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateBundleChangeDetail(const TBundleChangeDetail& Backup, const TBundleChangeDetail& EdSatz,
                                          std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BundleChangeDetail"));
    q.AddHistLong0(QStringLiteral("bce_EventID"), EdSatz.bce_EventID, Backup.bce_EventID);
    q.AddHistLong0(QStringLiteral("bce_LinkType"), EdSatz.bce_LinkType, Backup.bce_LinkType);
    q.AddHistLong0(QStringLiteral("bce_FlaID"), EdSatz.bce_FlaID, Backup.bce_FlaID);
    q.AddHistLong0(QStringLiteral("bce_Full"), EdSatz.bce_Full, Backup.bce_Full);
    q.AddHistStr0(QStringLiteral("bce_BatchNo"), EdSatz.bce_BatchNo, Backup.bce_BatchNo);
    q.AddHistStr0(QStringLiteral("bce_GasPra"), EdSatz.bce_GasPra, Backup.bce_GasPra);
    q.AddHistStr0(QStringLiteral("bce_BehClass"), EdSatz.bce_BehClass, Backup.bce_BehClass);
    q.AddHistStr0(QStringLiteral("bce_BehTyp"), EdSatz.bce_BehTyp, Backup.bce_BehTyp);
    q.AddHistLong0(QStringLiteral("bce_TSC"), EdSatz.bce_TSC, Backup.bce_TSC);
    q.AddHistLong0(QStringLiteral("bce_ValveCode"), EdSatz.bce_ValveCode, Backup.bce_ValveCode);
    q.AddHistDateTimeEx0(QStringLiteral("bce_LastFillDate"), EdSatz.bce_LastFillDate, Backup.bce_LastFillDate, _TZID,
                         msWithMilliSeconds);
    q.AddHistStr0(QStringLiteral("bce_GUID"), EdSatz.bce_GUID, Backup.bce_GUID);
    return ExecHistUpdate(q, QStringLiteral("bce_EventID"), Backup.bce_EventID, EdSatz.bce_EventID);
}

void TDFlaEvent::DeleteBundleChangeDetail(std::int32_t _EventID)
{
    DeleteWithHistory(QStringLiteral("BundleChangeDetail"), QStringLiteral("where bce_EventID = ") + Num(_EventID),
                      KeyText(_EventID));
}

// StartFillCount ---------------------------------------------------------------------------------

void TDFlaEvent::CreateSelectStartFillCount(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select se_EVID,se_Value,se_CurrFillCount,se_CTSFillings,se_CurrAddFillings"),
                      QStringLiteral("from StartFillCount")};
}

TStartFillCount TDFlaEvent::SelectStartFillCount(std::int32_t _EVID)
{
    TQueryX& q = *FSQL;
    CreateSelectStartFillCount(q.SQL());
    q.SQL() << QStringLiteral("where se_EVID = ") + Num(_EVID);
    return SelectOne(q, &GetStartFillCountSQL);
}

TStartFillCount TDFlaEvent::GetStartFillCountSQL(const TQueryX& xSQL)
{
    const TFields& f = xSQL.Fields();
    TStartFillCount r;
    r.Init();
    r.se_EVID = f[0].AsInteger();
    r.se_Value = f[1].AsInteger();
    r.se_CurrFillCount = f[2].AsInteger();
    r.se_CTSFillings = f[3].AsInteger();
    r.se_CurrAddFillings = f[4].AsInteger();
    return r;
}

void TDFlaEvent::InsertStartFillCount(TQueryX& xSQL, const TStartFillCount& Satz)
{
    TQueryX& q = xSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("StartFillCount"));
    q.AddIdentity(QStringLiteral("se_EVID"), Satz.se_EVID, QStringLiteral("@FLAEVENT_ID"));
    q.AddLong(QStringLiteral("se_Value"), Satz.se_Value);
    q.AddLong(QStringLiteral("se_CurrFillCount"), Satz.se_CurrFillCount);
    q.AddLong(QStringLiteral("se_CTSFillings"), Satz.se_CTSFillings);
    q.AddLong(QStringLiteral("se_CurrAddFillings"), Satz.se_CurrAddFillings);
    ExecInsertWithKeyHistory(q, Satz.se_EVID);
}

void TDFlaEvent::DeleteStartFillCount(std::int32_t _EVID)
{
    DeleteWithHistory(QStringLiteral("StartFillCount"), QStringLiteral("where se_EVID = ") + Num(_EVID), KeyText(_EVID));
}

// FillingControl and FillingControl_Values -------------------------------------------------------

void TDFlaEvent::CreateFillingControlFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" fc_ID,fc_EVID,fc_TimeStamp,fc_Step,fc_TimeStamp_TZO");
}

void TDFlaEvent::CreateFillingControl_ValuesFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" fcv_ID,fcv_FillingControlID,fcv_Name,fcv_Value,fcv_ValueText,fcv_Unit");
}

void TDFlaEvent::CreateSelectFillingControl(QStringList& SQL)
{
    SQL.clear();
    CreateFillingControlFieldsOnly(QStringLiteral("select"), SQL);
    SQL << QStringLiteral("from FillingControl");
}

TFillingControl TDFlaEvent::SelectFillingControl(std::int32_t Key)
{
    TQueryX& q = *FSQL;
    CreateSelectFillingControl(q.SQL());
    q.SQL() << QStringLiteral("where fc_ID = ") + Num(Key);
    return SelectOne<TFillingControl>(q, [](const TQueryX& x) { return GetFillingControlSQL(x); });
}

TFillingControl TDFlaEvent::GetFillingControlSQL(const TQueryX& xSQL, int& Pos)
{
    const TFields& f = xSQL.Fields();
    const int p = Pos;
    TFillingControl r;
    r.Init();
    r.fc_ID = f[p].AsInteger();
    r.fc_EVID = f[p + 1].AsInteger();
    r.fc_TimeStamp = ReadDateTimeEx(f[p + 2]);
    r.fc_Step = f[p + 3].AsString();
    Pos += 5;
    return r;
}

TFillingControl TDFlaEvent::GetFillingControlSQL(const TQueryX& xSQL)
{
    int pos = 0;
    return GetFillingControlSQL(xSQL, pos);
}

std::int32_t TDFlaEvent::InsertFillingControl(TQueryX& xSQL, const TFillingControl& Satz, std::int32_t _TZID)
{
    TQueryX& q = xSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FillingControl"));
    q.AddIdentity(QStringLiteral("fc_EVID"), Satz.fc_EVID, QStringLiteral("@FLAEVENT_ID"));
    q.AddDateTimeEx(QStringLiteral("fc_TimeStamp"), Satz.fc_TimeStamp, _TZID, msWithMilliSeconds);
    q.AddStr(QStringLiteral("fc_Step"), Satz.fc_Step);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("fc_ID"));
}

bool TDFlaEvent::UpdateFillingControl(const TFillingControl& Backup, const TFillingControl& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FillingControl"));
    q.AddHistLong0(QStringLiteral("fc_EVID"), EdSatz.fc_EVID, Backup.fc_EVID);
    q.AddHistDateTimeEx0(QStringLiteral("fc_TimeStamp"), EdSatz.fc_TimeStamp, Backup.fc_TimeStamp, _TZID,
                         msWithMilliSeconds);
    q.AddHistStr0(QStringLiteral("fc_Step"), EdSatz.fc_Step, Backup.fc_Step);
    return ExecHistUpdate(q, QStringLiteral("fc_ID"), Backup.fc_ID, EdSatz.fc_EVID);
}

void TDFlaEvent::DeleteFillingControl(std::int32_t _EvID)
{
    DeleteWithHistory(QStringLiteral("FillingControl"), QStringLiteral("where fc_EVID = ") + Num(_EvID), KeyText(_EvID));
}

void TDFlaEvent::CreateSelectFillingControl_Values(QStringList& SQL)
{
    SQL.clear();
    CreateFillingControl_ValuesFieldsOnly(QStringLiteral("select"), SQL);
    SQL << QStringLiteral("from FillingControl_Values");
}

TFillingControl_Values TDFlaEvent::SelectFillingControl_Values(std::int32_t Key)
{
    TQueryX& q = *FSQL;
    CreateSelectFillingControl_Values(q.SQL());
    q.SQL() << QStringLiteral("where fcv_ID = ") + Num(Key);
    return SelectOne<TFillingControl_Values>(q, [](const TQueryX& x) { return GetFillingControl_ValuesSQL(x); });
}

TFillingControl_Values TDFlaEvent::GetFillingControl_ValuesSQL(const TQueryX& xSQL, int& Pos)
{
    const TFields& f = xSQL.Fields();
    const int p = Pos;
    TFillingControl_Values r;
    r.Init();
    r.fcv_ID = f[p].AsInteger();
    r.fcv_FillingControlID = f[p + 1].AsInteger();
    r.fcv_Name = f[p + 2].AsString();
    r.fcv_Value = f[p + 3].AsFloat();
    r.fcv_ValueText = f[p + 4].AsString();
    r.fcv_Unit = f[p + 5].AsString();
    Pos += 6;
    return r;
}

TFillingControl_Values TDFlaEvent::GetFillingControl_ValuesSQL(const TQueryX& xSQL)
{
    int pos = 0;
    return GetFillingControl_ValuesSQL(xSQL, pos);
}

void TDFlaEvent::InsertFillingControl_Values(TQueryX& xSQL, const TFillingControl_Values& Satz)
{
    TQueryX& q = xSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FillingControl_Values"));
    q.AddIdentity(QStringLiteral("fcv_FillingControlID"), Satz.fcv_FillingControlID, QStringLiteral("@FillingControl_ID"));
    q.AddStr(QStringLiteral("fcv_Name"), Satz.fcv_Name);
    q.AddNum(QStringLiteral("fcv_Value"), Satz.fcv_Value);
    q.AddStr(QStringLiteral("fcv_ValueText"), Satz.fcv_ValueText);
    q.AddStr(QStringLiteral("fcv_Unit"), Satz.fcv_Unit);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateFillingControl_Values(const TFillingControl_Values& Backup, const TFillingControl_Values& EdSatz)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FillingControl_Values"));
    q.AddHistLong0(QStringLiteral("fcv_FillingControlID"), EdSatz.fcv_FillingControlID, Backup.fcv_FillingControlID);
    q.AddHistStr0(QStringLiteral("fcv_Name"), EdSatz.fcv_Name, Backup.fcv_Name);
    q.AddHistNum0(QStringLiteral("fcv_Value"), EdSatz.fcv_Value, Backup.fcv_Value);
    q.AddHistStr0(QStringLiteral("fcv_ValueText"), EdSatz.fcv_ValueText, Backup.fcv_ValueText);
    q.AddHistStr0(QStringLiteral("fcv_Unit"), EdSatz.fcv_Unit, Backup.fcv_Unit);
    return ExecHistUpdate(q, QStringLiteral("fcv_ID"), Backup.fcv_ID, EdSatz.fcv_ID);
}

void TDFlaEvent::DeleteFillingControl_Values(std::int32_t Key)
{
    DeleteWithHistory(QStringLiteral("FillingControl_Values"), QStringLiteral("where fcv_ID = ") + Num(Key), KeyText(Key));
}

TArrayFillingControl TDFlaEvent::SelectFillingControlAndValuesByEventID(std::int32_t _EvID, const QString& _Step)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFillingControlFieldsOnly(QStringLiteral("select"), q.SQL());
    CreateFillingControl_ValuesFieldsOnly(QStringLiteral(","), q.SQL());
    q.SQL() << QStringLiteral("from FillingControl left join FillingControl_Values on fcv_FillingControlID = fc_ID")
            << QStringLiteral("where fc_EvID = ") + Num(_EvID);
    if (!_Step.isEmpty())
        q.SQL() << QStringLiteral("and fc_Step = ") + SQLText(q, _Step);
    // The rows of one control must follow one another for the grouping below; no kind
    // promises that of a join without an order.
    q.SQL() << QStringLiteral("order by fc_ID, fcv_ID");
    TArrayFillingControl result;
    q.Open();
    while (!q.Eof()) {
        int pos = 0;
        const TFillingControl control = GetFillingControlSQL(q, pos);
        if (result.Items.empty() || result.Items.back().fc_ID != control.fc_ID)
            result.Items.push_back(control);
        const TFillingControl_Values values = GetFillingControl_ValuesSQL(q, pos);
        if (values.fcv_ID != 0)
            result.Items.back().Values.Add(values);
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    return result;
}
