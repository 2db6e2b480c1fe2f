#include "tab_change_ctrl.h"

#include "dm_para.h"
#include "error_log.h"
#include "exceptions.h"
#include "query_x.h"
#include "tools.h"

#include <QStringList>

QString Quoted(const TQueryX& Query, const QString& s)
{
    return u'\'' + Query.StrToSQLStr(s) + u'\'';
}

TTabChangeCtrl::TTabChangeCtrl(TQueryX& Query, TDMPara& Para, const QString& TableName)
    : FQuery(Query), FPara(Para), FTabName(TableName.toUpper())
{
}

bool TTabChangeCtrl::CacheVeraltet()
{
    const TDateTime now = NowUTCDateTime();
    if (FCheckInterval > 0 && now < FNextCheck)
        return false;
    FNextCheck = now + FCheckInterval;
    FQuery.SQL() = QStringList{QStringLiteral("select count(*) from TABCHANGE"),
                               u"where tab_name = "_qs + Quoted(FQuery, FTabName),
                               u"and lzt_time > "_qs + FQuery.QDateTimeStr(FLoaded, msWithMilliSeconds)};
    FQuery.Open();
    const bool changed = !FQuery.Eof() && FQuery.Fields()[0].AsInteger() > 0;
    FQuery.Close();
    return changed;
}

void TTabChangeCtrl::CacheGeladen(TDateTime _ReadStart)
{
    FLoaded = _ReadStart != 0 ? _ReadStart : ServerNow();
}

TDateTime TTabChangeCtrl::ServerNow()
{
    return FPara.SelectServerTimeUTC();
}

void TTabChangeCtrl::SetChange()
{
    try {
        const QString now = FQuery.QDateTimeStr(FPara.SelectServerTimeUTC(), msWithMilliSeconds);
        const QString name = Quoted(FQuery, FTabName);
        FQuery.SQL() = QStringList{u"select count(*) from TABCHANGE where tab_name = "_qs + name};
        FQuery.Open();
        const bool exists = !FQuery.Eof() && FQuery.Fields()[0].AsInteger() > 0;
        FQuery.Close();
        const QString pc = Quoted(FQuery, XGetClientName());
        if (exists)
            FQuery.SQL() = QStringList{u"update TABCHANGE set lzt_time = "_qs + now + u", lzt_time_tzo = 0, pc_name = "_qs +
                                       pc + u" where tab_name = "_qs + name};
        else
            FQuery.SQL() = QStringList{u"insert into TABCHANGE (tab_name, lzt_time, pc_name, lzt_time_tzo) values ("_qs +
                                       name + u", "_qs + now + u", "_qs + pc + u", 0)"_qs};
        FQuery.ExecSQL();
    } catch (const std::exception& e) {
        ToErrorLog(u"TabChangeCtrl.IntSetChange:"_qs + ExceptionMessage(e));
    }
}
