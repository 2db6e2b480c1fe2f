#include "cache_val_scripts.h"

#include "db_base.h"
#include "error_log.h"
#include "fields.h"
#include "query_x.h"
#include "schema/tables_base.h"
#include "schema_ddl.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QRegularExpression>

VREK_DEFINE_DEF(TValScript, TValScript_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TValScript)

namespace {

const QString TableName = QStringLiteral("SysValScripts");

// The lines of a script text; a line break at the very end opens no further line.
QStringList ScriptLines(const QString& Text)
{
    if (Text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = Text.split(lineBreak);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The text of script lines: each line followed by a line break, as ScriptLines reads it.
QString ScriptText(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += line + u'\n';
    return text;
}

}  // namespace

int CmpValScriptFormName(const TValScript& _a, const TValScript& _b)
{
    return _a.FormName.compare(_b.FormName, Qt::CaseInsensitive);
}

TValScript TArrayValScript::Find(const QString& _Formname) const
{
    TValScript probe = Probe();
    probe.FormName = _Formname;
    return Search(probe, CmpValScriptFormName);
}

TDCacheValScripts::TDCacheValScripts(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCache(DBBase, Registry, TableName), qSQLSave(std::make_unique<TQueryX>(DBBase))
{
}

TDCacheValScripts::~TDCacheValScripts() = default;

void TDCacheValScripts::CreateSelectType(QStringList& SQL)
{
    SQL.clear();
    SQL << QStringLiteral("select FormName,JSValCode") << QStringLiteral("from ") + TabName();
}

void TDCacheValScripts::CreateSelectSort(QStringList&)
{
}

void TDCacheValScripts::LoadFromQuery(TQueryX& Query)
{
    Query.Open();
    TArrayValScript rows;
    while (!Query.Eof()) {
        TValScript s;
        s.FormName = FieldAsRawString(Query.Fields()[0]);
        s.JSValCode = FieldAsRawString(Query.Fields()[1]);
        rows.Add(s);
        Query.Next();
    }
    Query.Close();
    Query.UnPrepare();
    VDaten = std::move(rows);
}

void TDCacheValScripts::PrepareCache()
{
    VDaten.Sort();
}

void TDCacheValScripts::ClearCache()
{
    VDaten.Init();
}

int TDCacheValScripts::GetCacheCount() const
{
    return VDaten.Count();
}

TValScript TDCacheValScripts::GetLoopRecord() const
{
    QReadLocker l(&Lock());
    return VDaten.Items.at(static_cast<std::size_t>(VLoopIdx));
}

bool TDCacheValScripts::LoadValScript(const QString& FormName, QStringList& ToList)
{
    const QString script = ReadLocked([&] { return VDaten.Find(FormName).JSValCode; });
    ToList = ScriptLines(script);
    return !script.trimmed().isEmpty();
}

bool TDCacheValScripts::SaveValScript(const QString& FormName, const QStringList& ValScript)
{
    if (!FWriteRight || !FWriteRight()) {
        FLastError = QStringLiteral("Validation script of \"") + FormName
            + QStringLiteral("\" not saved: changing validation scripts needs the administrator right");
        ToErrorLog(QStringLiteral("TDCacheValScripts.SaveValScript: ") + FLastError, LOG_EXCEPTIONS);
        return false;
    }
    FLastError.clear();
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = *qSQLSave;
        const QString name = Quoted(q, FormName);
        q.SetCollectSQL(true);
        q.SQL() = QStringList{QStringLiteral("delete from ") + TableName + QStringLiteral(" where FormName = ") + name};
        q.AddCurrentSQLToBuffer();
        q.SQL() = QStringList{QStringLiteral("insert into ") + TableName + QStringLiteral(" (FormName,JSValCode) values (")
                              + name + u',' + Quoted(q, ScriptText(ValScript)) + u')'};
        q.AddCurrentSQLToBuffer();
        q.FlushBuffer();
        q.UnPrepare();
    }
    AfterUpdate();
    return true;
}

void TDCacheValScripts::CreateValScriptsDDL(TDDBBase& dbv)
{
    QStringList tables;
    dbv.GetTableNames(tables, false);
    for (const QString& t : tables)
        if (t.section(u'.', -1).compare(TableName, Qt::CaseInsensitive) == 0)  // with or without its schema
            return;
    TQueryX q(dbv);
    q.SQL() = QStringList{CreateSchemaDDL(dbv.DBType())->CreateTableSQL(TSchemaSysValScripts::Def())};
    q.ExecSQLDirect();
    q.UnPrepare();
}
