#include "db_version.h"

#include "db_base.h"
#include "db_connection.h"
#include "dm_para.h"
#include "error_log.h"
#include "exceptions.h"
#include "query_x.h"
#include "settings.h"
#include "sql_dialect.h"
#include "text_file.h"
#include "tools.h"
#include "update_info.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString KMandant = u"MANDANT"_s;
const QString KVersion = u"VERSION"_s;
const QString KUpdateRunning = u"UPDATERUNNING"_s;
const QString KLockMessage = u"Lock mark is set in database ( MANDANT, VERSION, UPDATERUNNING)"_s;

// Resets a member to a value at the end of a scope.
template <typename T> class TRestore {
public:
    TRestore(T& Ref, T Value)
        : FRef(Ref)
        , FValue(Value)
    {
    }
    ~TRestore() { FRef = FValue; }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T& FRef;
    T FValue;
};

}  // namespace

TSchemaStep SchemaStepSQL(const QString& Name, const QHash<TSQLType, QStringList>& Statements)
{
    return TSchemaStep {Name, [Statements](TDDBVersion& Engine) {
                            for (const QString& sql : Statements.value(Engine.DbType()))
                                Engine.RunSQLScript(sql);
                        }};
}

std::int32_t SchemaStepNumber(const QString& Name)
{
    QString digits;
    for (const QChar c : Name)
        if (c.isDigit() || c == u'-')
            digits += c;
    bool ok = false;
    const std::int32_t n = digits.toInt(&ok);
    return ok ? n : 0;
}

// ---- construction -----------------------------------------------------------------------------

TDDBVersionBase::TDDBVersionBase(TDDBBase& DB, TDMPara& Para, QList<TSchemaStep> Steps, std::int32_t BaseVersion)
    : FDB(DB)
    , FPara(Para)
    , qSQL(std::make_unique<TQueryX>(DB))
    , FCatalog(CreateSchemaCatalogSQL(DB.DBType()))
    , FSteps(std::move(Steps))
{
    for (const TSchemaStep& step : FSteps) {
        if (!step.Name.startsWith(u"Update"_s))
            continue;
        const std::int32_t n = SchemaStepNumber(step.Name);
        const auto same
            = std::find_if(FEntries.cbegin(), FEntries.cend(), [n](const TStepEntry& e) { return e.Number == n; });
        if (same != FEntries.cend()) {
            ToErrorLog(u"Schema step %1 is listed twice (%2, %3); the second is left out"_s.arg(n).arg(
                same->Step->Name, step.Name));
            continue;
        }
        FEntries.append(TStepEntry {n, &step});
        FCurrentDBVersion = std::max(FCurrentDBVersion, n);
    }
    std::sort(
        FEntries.begin(), FEntries.end(), [](const TStepEntry& a, const TStepEntry& b) { return a.Number < b.Number; });
    for (const TStepEntry& e : FEntries)
        VListProc << QString::number(e.Number).rightJustified(4, u' ') + u'\t' + e.Step->Name;
    FBaseVersion = BaseVersion >= 0 ? BaseVersion : (FEntries.isEmpty() ? 0 : FEntries.first().Number - 1);
}

TDDBVersionBase::~TDDBVersionBase() = default;

TSQLType TDDBVersionBase::DbType() const
{
    return FCatalog->Kind();
}

QString TDDBVersionBase::Quoted(const QString& Text) const
{
    return qSQL->Dialect().TextLiteral(Text, false);
}

QString TDDBVersionBase::SchemaLiteral() const
{
    return Quoted(FDB.GetDBName());
}

QString TDDBVersionBase::ScriptFileName() const
{
    const QString folder = FScriptFolder.isEmpty() ? ProgramDataDir() : FScriptFolder;
    return QDir(folder).filePath(u"dbupdates.txt"_s);
}

// ---- the schema check ---------------------------------------------------------------------------

bool TDDBVersionBase::Finish(TSchemaCheckResult Result, const QString& Message)
{
    FLastResult = Result;
    FLastMessage = Message;
    if (!Message.isEmpty())
        ToErrorLog(Message);
    return Result == TSchemaCheckResult::scCurrent || Result == TSchemaCheckResult::scUpgraded;
}

bool TDDBVersionBase::CheckDatabaseVersion(IUpdateInfo* UpdateInfo)
{
    VUpdateInfo = UpdateInfo;
    const TRestore<IUpdateInfo*> restore(VUpdateInfo, nullptr);
    FLastMessage.clear();
    try {
        if (ParamStrFind(u"CREATEDB"_s) > 0)
            CreateDatabase();
        FDataBaseVersion = GetDatabaseVersion();
        if (FDataBaseVersion >= FCurrentDBVersion)
            return Finish(TSchemaCheckResult::scCurrent, QString());
        if (FDataBaseVersion < FBaseVersion)
            return Finish(TSchemaCheckResult::scTooOld,
                u"The database has schema version %1; this program can only upgrade databases from version %2 on"_s
                    .arg(FDataBaseVersion)
                    .arg(FBaseVersion));
        VModifyDBReaded = false;
        const bool canModify = CanModifyDB();
        VUpdateList.clear();
        if (canModify) {
            if (!TakeUpdateLock())
                return Finish(TSchemaCheckResult::scLocked, KLockMessage);
            // Another program may have finished an upgrade between the first read and the lock.
            FPara.ClearCache();
            FDataBaseVersion = GetDatabaseVersion();
            if (FDataBaseVersion >= FCurrentDBVersion) {
                ReleaseUpdateLock();
                return Finish(TSchemaCheckResult::scCurrent, QString());
            }
        }

        const std::int32_t stored = FDataBaseVersion;
        bool ok = false;
        try {
            if (canModify)
                CheckHistoryTZO();
            if (VUpdateInfo)
                VUpdateInfo->AddSteps(FCurrentDBVersion - FDataBaseVersion);
            ok = RunUpdates();
        } catch (const std::exception& e) {
            FLastMessage = u"Database update to version %1 failed: %2"_s.arg(FDataBaseVersion).arg(ExceptionMessage(e));
        }
        ReleaseUpdateLock();
        if (!ok)
            return Finish(TSchemaCheckResult::scStepFailed, FLastMessage);
        if (!canModify) {
            FDataBaseVersion = stored;
            if (!VUpdateList.isEmpty()) {
                if (!WriteScript())
                    return Finish(TSchemaCheckResult::scError, FLastMessage);
                const QString text
                    = u"No database permission for updating database to version %1!"_s.arg(FCurrentDBVersion);
                if (VUpdateInfo)
                    VUpdateInfo->Step(text);
                return Finish(TSchemaCheckResult::scScriptWritten, text);
            }
            // Steps that sent nothing changed nothing: the version may go up.
            if (!StoreDatabaseVersion(FCurrentDBVersion))
                return Finish(TSchemaCheckResult::scError, u"The schema version could not be stored"_s);
            FDataBaseVersion = FCurrentDBVersion;
        }
        return Finish(TSchemaCheckResult::scUpgraded, QString());
    } catch (const std::exception& e) {
        ReleaseUpdateLock();
        return Finish(TSchemaCheckResult::scError, u"Database version check failed: "_s + ExceptionMessage(e));
    }
}

bool TDDBVersionBase::RunUpdates()
{
    for (const TStepEntry& entry : std::as_const(FEntries)) {
        if (entry.Number <= FDataBaseVersion)
            continue;
        ToErrorLog(u"Run database version update, New Version: "_s + QString::number(entry.Number));
        FUpdateStr = u"Update to DB-Version "_s + QString::number(entry.Number);
        if (VUpdateInfo)
            VUpdateInfo->Step(FUpdateStr);
        if (!RunStep(entry))
            return false;
    }
    return true;
}

bool TDDBVersionBase::RunStep(const TStepEntry& Entry)
{
    const bool execute = CanModifyDB();
    // Where the kind can undo schema statements, a step and its version number are one
    // transaction: a failed step leaves nothing of itself behind.
    const bool inTransaction = execute && FCatalog->TransactionalDDL();
    const std::int32_t before = FDataBaseVersion;
    const QString stampBefore = FLockStamp;
    FDataBaseVersion = Entry.Number;
    FStepError.clear();
    if (inTransaction)
        qSQL->StartTransaction();
    try {
        if (Entry.Step->Run)
            Entry.Step->Run(static_cast<TDDBVersion&>(*this));  // the only class made of the base
        if (FStepError.isEmpty() && execute) {
            if (!RenewLock())
                FStepError = u"the update lock was taken over by another program"_s;
            else if (!StoreDatabaseVersion(Entry.Number))
                FStepError = u"the schema version could not be stored"_s;
        }
        if (inTransaction) {
            if (FStepError.isEmpty())
                qSQL->CommitTransaction();
            else
                qSQL->Rollback();
        }
    } catch (const std::exception& e) {
        if (FStepError.isEmpty())
            FStepError = ExceptionMessage(e);
        if (inTransaction && qSQL->InTransaction()) {
            try {
                qSQL->Rollback();
            } catch (const std::exception& r) {
                ToErrorLog(u"Rollback of the schema step failed: "_s + ExceptionMessage(r));
            }
        }
    }
    if (FStepError.isEmpty())
        return true;
    // A rolled-back step took its renewal of the lock stamp with it.
    if (inTransaction)
        FLockStamp = stampBefore;
    FDataBaseVersion = before;
    FLastMessage
        = u"Database update to version %1 (%2) failed: %3"_s.arg(Entry.Number).arg(Entry.Step->Name, FStepError);
    return false;
}

void TDDBVersionBase::RunSQLScript(const QString& Script, TSQLLogSettings LogSettings, TStatementFailure OnFailure)
{
    if (!CanModifyDB()) {
        VUpdateList << Script << QString();
        return;
    }
    if (Script.isEmpty())
        return;
    if (VUpdateInfo)
        VUpdateInfo->UpdateText(FUpdateStr + u"\r\n<SQL>\r\n"_s + Script + u"\r\n</SQL>"_s);
    try {
        qSQL->SetSQLLogSettings(LogSettings);
        qSQL->SetRETRYMAX(0);
        qSQL->SQL() = QStringList {Script};
        qSQL->ExecSQL();
        qSQL->ResetRetryCount();
    } catch (const std::exception& e) {
        qSQL->ResetRetryCount();
        ToErrorLog(u"Exception: Db-Version ("_s + QString::number(FDataBaseVersion) + u"):"_s + ExceptionMessage(e));
        ToErrorLog(Script);
        if (OnFailure == sfStopStep && FStepError.isEmpty())
            FStepError = ExceptionMessage(e) + u" ["_s + Script + u"]"_s;
    }
}

void TDDBVersionBase::RunSQLBatch(const TSQLBatch& Batch, TStatementFailure OnFailure)
{
    if (Batch.IsEmpty())
        return;
    const TSQLDialect& dialect = qSQL->Dialect();
    if (!CanModifyDB()) {
        VUpdateList << dialect.BatchText(Batch, true, {}).join(u"\r\n"_s) << QString();
        return;
    }
    try {
        dialect.RunBatch(*qSQL->Connection(), Batch, true, {});
    } catch (const std::exception& e) {
        ToErrorLog(u"Exception: Db-Version ("_s + QString::number(FDataBaseVersion) + u"):"_s + ExceptionMessage(e));
        ToErrorLog(dialect.BatchText(Batch, true, {}).join(u"\r\n"_s));
        if (OnFailure == sfStopStep && FStepError.isEmpty())
            FStepError = ExceptionMessage(e);
    }
}

bool TDDBVersionBase::WriteScript()
{
    // Each statement is one batch of sqlcmd: "GO" after it.
    QStringList lines;
    for (const QString& entry : std::as_const(VUpdateList)) {
        if (entry.isEmpty())
            continue;
        lines << QString(entry).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').split(u'\n') << u"GO"_s << QString();
    }
    lines << u"update parameter set Wert = "_s + Quoted(QString::number(FCurrentDBVersion)) + u" where Klasse = "_s
            + Quoted(u"Mandant"_s) + u" and Abschnitt = "_s + Quoted(u"Version"_s) + u" and Schluessel = "_s
            + Quoted(GetVersionKey())
          << u"GO"_s;
    const QString name = ScriptFileName();
    if (!WriteTextFile(name, lines.join(u"\r\n"_s) + u"\r\n"_s)) {
        FLastMessage = u"The update script %1 could not be written"_s.arg(QDir::toNativeSeparators(name));
        return false;
    }
    return true;
}

bool TDDBVersionBase::CreateDatabase()
{
    VModifyDBReaded = false;
    return CanModifyDB();
}

std::int32_t TDDBVersionBase::GetDatabaseVersion()
{
    SetUniCodeDB(FPara.IsDbUniCode());
    return FPara.GetInteger(KMandant, KVersion, GetVersionKey(), 0);
}

bool TDDBVersionBase::StoreDatabaseVersion(std::int32_t Version)
{
    return FPara.XSetInteger(KMandant, KVersion, GetVersionKey(), Version, true);
}

bool TDDBVersionBase::CanModifyDB()
{
    if (!VModifyDBReaded) {
        FCanModifyDB = ReadCanModifyDB();
        VModifyDBReaded = true;
    }
    return FCanModifyDB;
}

bool TDDBVersionBase::ReadCanModifyDB()
{
    if (FCanModifyOverride)
        return *FCanModifyOverride;
    const QString sql = FCatalog->CanModifySelect();
    return sql.isEmpty() || SelectInteger(sql) == 1;
}

void TDDBVersionBase::CheckHistoryTZO()
{
    if (VHistoryCheckTZODone || !ExistDBTable(u"HistKopf"_s))
        return;
    if (!ExistField(u"HistKopf"_s, u"hk_datum_TZO"_s))
        RunSQLScript(u"alter table HistKopf add hk_datum_TZO int NULL"_s, slsForceSQLLog, sfLogAndGoOn);
    VHistoryCheckTZODone = true;
}

// ---- the lock ---------------------------------------------------------------------------------

QString TDDBVersionBase::LockRowCondition() const
{
    QString s = u"Klasse = "_s + Quoted(u"Mandant"_s) + u" and Abschnitt = "_s + Quoted(u"Version"_s)
        + u" and Schluessel = "_s + Quoted(u"Updaterunning"_s);
    if (FPara.MitMandant())
        s += u" and Mandant = "_s + QString::number(FPara.Mandant());
    return s;
}

TDateTime TDDBVersionBase::NowUTC()
{
    return FClock ? FClock() : FPara.SelectServerTimeUTC();
}

QString TDDBVersionBase::StampLiteral(TDateTime UTC) const
{
    // Whole seconds: every date-time column type keeps them exactly, so that the stamp
    // written is the stamp compared.
    const std::int64_t ms = DateTimeToLinearMSecs(UTC);
    return qSQL->QDateTimeStr(LinearMSecsToDateTime(ms - ((ms % 1000) + 1000) % 1000), msNoMilliSeconds);
}

int TDDBVersionBase::ExecCount(const QString& SQL)
{
    return qSQL->Connection()->Execute(SQL, {}, nullptr);
}

bool TDDBVersionBase::GetUpdateRunning()
{
    qSQL->SQL() = QStringList {u"select Wert from Parameter where "_s + LockRowCondition()};
    qSQL->Open();
    const bool running = !qSQL->Eof() && qSQL->Fields()[0].AsString().trimmed() == u"1"_s;
    qSQL->Close();
    return running;
}

bool TDDBVersionBase::TakeUpdateLock()
{
    if (!FPara.ParameterExists(KMandant, KVersion, KUpdateRunning))
        FPara.XSetBoolean(KMandant, KVersion, KUpdateRunning, false, false);  // another program may insert it first
    int timeout = FLockTimeoutMinutes;
    if (timeout < 0)
        timeout = TSystemSettings::Value(u"SchemaUpdate/LockTimeoutMinutes"_s, 120).toInt();
    const TDateTime now = NowUTC();
    const QString stamp = StampLiteral(now);
    const QString stale = StampLiteral(IncLinearMSecs(now, -std::int64_t(timeout) * 60000));
    const bool wasSet = GetUpdateRunning();
    const int n
        = ExecCount(u"update Parameter set Wert = '1', ChangeDate = "_s + stamp + u" where "_s + LockRowCondition()
            + u" and (Wert is null or Wert <> '1' or ChangeDate is null or ChangeDate < "_s + stale + u")"_s);
    if (n != 1)
        return false;
    FLockStamp = stamp;
    if (wasSet)
        ToErrorLog(u"The update lock of the database was older than %1 minutes and has been taken over"_s.arg(timeout));
    return true;
}

bool TDDBVersionBase::RenewLock()
{
    if (FLockStamp.isEmpty())
        return false;
    const QString stamp = StampLiteral(NowUTC());
    if (stamp == FLockStamp)
        return GetUpdateRunning();
    const int n = ExecCount(u"update Parameter set ChangeDate = "_s + stamp + u" where "_s + LockRowCondition()
        + u" and Wert = '1' and ChangeDate = "_s + FLockStamp);
    if (n != 1)
        return false;
    FLockStamp = stamp;
    return true;
}

void TDDBVersionBase::ReleaseUpdateLock()
{
    if (FLockStamp.isEmpty())
        return;
    const QString stamp = FLockStamp;
    FLockStamp.clear();
    try {
        if (ExecCount(u"update Parameter set Wert = '0' where "_s + LockRowCondition()
                + u" and Wert = '1' and ChangeDate = "_s + stamp)
            != 1)
            ToErrorLog(u"The update lock of the database was not this program's any more; it is left as it is"_s);
    } catch (const std::exception& e) {
        ToErrorLog(u"The update lock of the database could not be cleared: "_s + ExceptionMessage(e));
    }
}

// ---- catalogue ----------------------------------------------------------------------------------

std::int32_t TDDBVersionBase::SelectInteger(const QString& SQL)
{
    try {
        qSQL->SQL() = QStringList {SQL};
        qSQL->Open();
        const std::int32_t v = (!qSQL->Eof() && qSQL->FieldCount() > 0) ? qSQL->Fields()[0].AsInteger() : 0;
        qSQL->Close();
        return v;
    } catch (const std::exception&) {
        qSQL->Close();
        return 0;
    }
}

bool TDDBVersionBase::ExistDBObject(const QString& Name, TDBObjectTypes Type)
{
    const QString sql = FCatalog->ExistObjectSelect(Quoted(Name), Type, SchemaLiteral());
    if (sql.isEmpty()) {
        // Kinds without a catalogue: a table exists when it can be read.
        if (Type != otTable || !IsSQLIdentifier(Name))
            return false;
        try {
            qSQL->SQL() = QStringList {u"select count(*) cnt from "_s + Name + u" where 1 = 0"_s};
            qSQL->Open();
            qSQL->Close();
            return true;
        } catch (const std::exception&) {
            qSQL->Close();
            return false;
        }
    }
    return FCatalog->CountMeansExists(SelectInteger(sql));
}

bool TDDBVersionBase::ExistDBTrigger(const QString& Name, const QString& Table)
{
    const QString sql = Table.isEmpty() ? QString() : FCatalog->TriggerOnTableSelect(Quoted(Name), Quoted(Table));
    if (sql.isEmpty())
        return ExistDBObject(Name, otTrigger);
    qSQL->SQL() = QStringList {sql};
    qSQL->Open();
    const bool found = !qSQL->Eof() && qSQL->Fields()[0].AsInteger() > 0;
    qSQL->Close();
    return found;
}

bool TDDBVersionBase::ExistField(const QString& Table, const QString& Field)
{
    const QString sql = FCatalog->FieldCountSelect(Quoted(Table), Quoted(Field));
    if (!sql.isEmpty()) {
        try {
            qSQL->SQL() = QStringList {sql};
            qSQL->Open();
            const bool found = !qSQL->Eof() && qSQL->Fields()[0].AsInteger() == 1;
            qSQL->Close();
            return found;
        } catch (const std::exception&) {
            qSQL->Close();
        }
    }
    std::int32_t size = 0;
    TFieldType type {};
    return GetFieldInfo(Table, Field, size, type);
}

bool TDDBVersionBase::IsTriggerEnabled(const QString& Trigger, const QString& Table)
{
    const QString sql = FCatalog->TriggerDisabledSelect(Quoted(Trigger), Quoted(Table));
    if (sql.isEmpty())
        return true;
    qSQL->SQL() = QStringList {sql};
    qSQL->Open();
    const bool enabled = qSQL->Eof() || !qSQL->Fields()[0].AsBoolean();
    qSQL->Close();
    return enabled;
}

bool TDDBVersionBase::GetFieldInfo(const QString& Table, const QString& Field, std::int32_t& Size, TFieldType& DataType)
{
    Size = 0;
    DataType = TFieldType {};
    if (!IsSQLIdentifier(Table) || !IsSQLIdentifier(Field))
        return false;
    try {
        qSQL->SQL() = QStringList {u"select "_s + Field + u" from "_s + Table + u" where 1 = 0"_s};
        qSQL->Open();
        if (qSQL->FieldCount() > 0)
            DataType = qSQL->Fields()[0].DataType();
        qSQL->Close();
        return true;
    } catch (const std::exception&) {
        qSQL->Close();
        return false;
    }
}

void TDDBVersionBase::ReadTableIndexes(TArrayDBIndexBuffer& Buffer, const QString& Table, const QString& Field)
{
    Buffer.clear();
    const QString sql = FCatalog->TableIndexesSelect(Quoted(Table), Quoted(Field), SchemaLiteral());
    if (sql.isEmpty())
        return;
    qSQL->SQL() = QStringList {sql};
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next()) {
        const TFields& f = qSQL->Fields();
        const QString name = f[0].AsString();
        if (Buffer.isEmpty() || Buffer.last().IndexName != name) {
            TDBIndexBuffer entry;
            entry.TableName = Table;
            entry.IndexName = name;
            entry.Typ = f[1].AsInteger();
            entry.IsUnique = f[2].AsBoolean();
            entry.IsPrimaryKey = f[3].AsBoolean();
            entry.FillFactor = f[4].AsInteger();
            Buffer.append(entry);
        }
        Buffer.last().Fields.append(TDBIndexField {f[5].AsString(), f[6].AsBoolean()});
    }
    qSQL->Close();
}

std::int32_t TDDBVersionBase::SelectCountByKeys(
    const QString& Table, const QString& Fields, const QString& SelectExpr, const QString& Values)
{
    const QStringList fields = Fields.split(u'\t');
    const QStringList values = Values.split(u'\t');
    QString where;
    for (int i = 0; i < fields.size() && !fields[i].isEmpty(); ++i)
        where += (where.isEmpty() ? u" where"_s : u" and"_s) + u" "_s + fields[i] + u" = "_s + Quoted(values.value(i));
    if (!SelectExpr.isEmpty())
        return SelectInteger(u"select "_s + SelectExpr + u" cnt from "_s + DbPreFix() + Table + where);
    return SelectInteger(u"select count(*) cnt from "_s + DbPreFix() + Table + where) > 0 ? 1 : 0;
}

void TDDBVersionBase::GetServerVersion(TServerVersionData& Data)
{
    Data = TServerVersionData {};
    Data.DBMS = DbType();
    QString text = u"0.0.0.0"_s;
    const QString sql = FCatalog->ServerVersionSelect();
    if (!sql.isEmpty()) {
        qSQL->SQL() = QStringList {sql};
        qSQL->Open();
        if (!qSQL->Eof() && qSQL->FieldCount() > 0)
            text = qSQL->Fields()[0].AsString();
        qSQL->Close();
    }
    // Each field counts up to its first character that is no digit ("10.11.6-MariaDB").
    const QStringList parts = text.split(u'.');
    auto number = [&parts](int i) -> std::uint16_t {
        const QString p = parts.value(i);
        int n = 0;
        while (n < p.size() && p[n].isDigit())
            ++n;
        return std::uint16_t(p.left(n).toUInt());
    };
    Data.Major = number(0);
    Data.Minor = number(1);
    Data.Build = number(2);
}

// ---- statement builders -------------------------------------------------------------------------

void TDDBVersionBase::CreateOrAlterProcedure(const QString& Name, const QString& Body)
{
    if (!FCatalog->HasSchemaRoutines())
        return;
    const QString verb = ExistDBObject(Name, otStoredProcedure) ? u"ALTER"_s : u"CREATE"_s;
    RunSQLScript(verb + u" PROCEDURE "_s + DbPreFix() + Name + u"\r"_s + Body);
}

void TDDBVersionBase::CreateOrAlterTrigger(const QString& Trigger, const QString& Table, const QString& Body)
{
    if (!FCatalog->HasSchemaRoutines())
        return;
    const bool exists = ExistDBTrigger(Trigger, Table);
    const bool enabled = !exists || IsTriggerEnabled(Trigger, Table);
    RunSQLScript((exists ? u"ALTER"_s : u"CREATE"_s) + u" TRIGGER "_s + DbPreFix() + Trigger + u" ON "_s + Table
        + u"\r"_s + Body);
    if (!enabled)
        RunSQLScript(u"disable trigger "_s + Trigger + u" on "_s + Table);
}

void TDDBVersionBase::CreateOrAlterView(const QString& Name, const QString& Select)
{
    if (!FCatalog->HasSchemaRoutines())
        return;
    const QString verb = ExistDBObject(Name, otView) ? u"ALTER"_s : u"CREATE"_s;
    RunSQLScript(verb + u" VIEW "_s + DbPreFix() + Name + u" as "_s + Select);
}

void TDDBVersionBase::AlterColumnType(const QString& Table, const QString& Field, const QString& NewType)
{
    TArrayDBIndexBuffer buffer;
    ReadTableIndexes(buffer, Table, Field);
    DropIndexesFromBuffer(buffer);
    RunSQLScript(u"alter table "_s + Table + u" "_s + AlterColumnKeyword() + u" "_s + Field + u" "_s + NewType);
    CreateIndexesFromBuffer(buffer);
}

void TDDBVersionBase::DropIndexesFromBuffer(const TArrayDBIndexBuffer& Buffer)
{
    for (const TDBIndexBuffer& e : Buffer)
        RunSQLScript(u"drop index "_s + FCatalog->IndexReference(e.TableName, e.IndexName));
}

void TDDBVersionBase::CreateIndexesFromBuffer(const TArrayDBIndexBuffer& Buffer)
{
    for (const TDBIndexBuffer& e : Buffer) {
        QStringList columns;
        for (const TDBIndexField& f : e.Fields)
            columns << f.FieldName + (f.IsDesc ? u" DESC"_s : u" ASC"_s);
        RunSQLScript(u"create"_s + (e.IsUnique ? u" unique "_s : u" "_s) + u"index "_s + e.IndexName + u" on "_s
            + e.TableName + u" ("_s + columns.join(u',') + u")"_s + FCatalog->IndexFillFactor(e.FillFactor));
    }
}

void TDDBVersionBase::CreateUpdateDefaultFieldConstraint(
    const QString& Table, const QString& Field, const QString& NewConstraint)
{
    const QString select = FCatalog->DefaultConstraintSelect(Quoted(Table), Quoted(Field));
    if (select.isEmpty())
        return;
    auto logFailure = [this](const std::exception& e, const QString& SQL) {
        ToErrorLog(u"Exception: Db-Version ("_s + QString::number(FDataBaseVersion) + u"):"_s + ExceptionMessage(e));
        ToErrorLog(SQL);
    };
    QString current;
    try {
        qSQL->SQL() = QStringList {select};
        qSQL->Open();
        if (!qSQL->Eof() && qSQL->FieldCount() > 1)
            current = qSQL->Fields()[1].AsString();
        qSQL->Close();
    } catch (const std::exception& e) {
        qSQL->Close();
        logFailure(e, select);
    }
    QString batch;
    if (!current.isEmpty())
        batch = u"ALTER TABLE "_s + DbPreFix() + Table + u" DROP CONSTRAINT "_s + current + u"\r\n"_s;
    batch += u"ALTER TABLE "_s + DbPreFix() + Table + u" ADD CONSTRAINT DF_"_s + Table + u"_"_s + Field + u" DEFAULT "_s
        + NewConstraint + u" FOR "_s + Field;
    try {
        qSQL->SetSQLLogSettings(slsForceSQLLog);
        qSQL->SQL() = QStringList {batch};
        qSQL->ExecSQL();
    } catch (const std::exception& e) {
        logFailure(e, batch);
    }
}

// ---- routines of the schema module --------------------------------------------------------------

namespace {

// The lines of a text as a string list holds them: a final line break ends the last line.
QStringList TextLines(const QString& Content)
{
    if (Content.isEmpty())
        return {};
    static const QRegularExpression breaks(u"\r\n|\n|\r"_s);
    QStringList lines = Content.split(breaks);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The statements a query collected; it leaves batch mode.
TSQLBatch TakeBatch(TQueryX& q)
{
    TSQLBatch batch = q.SQLBuffer();
    q.SQLBuffer().Clear();
    q.SetCollectSQL(false);
    return batch;
}

}  // namespace

bool TDDBVersion::IsWurtelSystem()
{
    if (!VKvqReaded) {
        FIsWurtelSystem = Para().GetBoolean(u"MANDANT"_s, u"STAMM"_s, u"WURTELSYSTEM"_s, false);
        VKvqReaded = true;
    }
    return FIsWurtelSystem;
}

TSQLBatch TDDBVersion::StoreTextfile(const QString& Range, const QString& SubRange, const QString& Filename,
    const QString& Description, const QString& Content, std::int32_t DBRefKey, TWriteMode WriteMode)
{
    try {
        const std::int32_t key = SelectCountByKeys(u"TextFileHeader"_s, u"th_FileName"_s, u"th_ID"_s, Filename);
        if (key != 0 && WriteMode == OnlyInsert)
            return {};
        TQueryX q(DBBase());
        q.SetCollectSQL(true);
        q.SetCollectUpdateSQL(true);
        q.SetTableName(u"TextFileHeader"_s);
        q.AddStr(u"th_RelPfad"_s, Filename);
        q.AddStr(u"th_FileName"_s, Filename);
        q.AddServerDateTime(u"th_AenderDat"_s, 0, afWithoutTZOField);
        q.AddStr(u"th_Bereich"_s, Range);
        q.AddStr(u"th_SubBereich"_s, SubRange);
        q.AddStr(u"th_Beschreibung"_s, Description);
        q.AddLongZ(u"th_DBRefKey"_s, DBRefKey);
        if (key == 0) {
            q.ExecInsert(QUERY_ID);
        } else {
            q.SetWhereClause(u"where th_ID = "_s + QString::number(key));
            q.ExecUpdate();
            q.SQLBuffer().AddStatement(u"delete from TextFileLine where tl_KopfID = "_s + QString::number(key));
        }
        const QStringList lines = TextLines(Content);
        for (int i = 0; i < lines.size(); ++i) {
            q.ClearAdd();
            q.SetTableName(u"TextFileLine"_s);
            q.SetWhereClause(QString());
            if (key == 0)
                q.AddIdentity(u"tl_KopfID"_s, 0, u"@TextFileHeader_id"_s);
            else
                q.AddLongZ(u"tl_KopfID"_s, key);
            q.AddLongZ(u"tl_ZNum"_s, i + 1);
            q.AddStr0(u"tl_Inhalt"_s, lines[i]);
            q.ExecInsert(NO_ID);
        }
        return TakeBatch(q);
    } catch (const std::exception& e) {
        ExceptionLogging(e);
        return {};
    }
}

TSQLBatch TDDBVersion::StoreXMLMapping(
    std::int32_t DataClass, std::int32_t MappingType, const QString& Definition, TWriteMode WriteMode)
{
    try {
        const std::int32_t key = SelectCountByKeys(u"XMLMappingRules"_s, u"xmr_DataClass\txmr_MapType"_s, u"xmr_ID"_s,
            QString::number(DataClass) + u'\t' + QString::number(MappingType));
        if (key != 0 && WriteMode == OnlyInsert)
            return {};
        TQueryX q(DBBase());
        q.SetTableName(u"XMLMappingRules"_s);
        q.AddLongZ(u"xmr_DataClass"_s, DataClass);
        q.AddLongZ(u"xmr_MapType"_s, MappingType);
        q.AddStr0(u"xmr_MapRule"_s, Definition);
        if (key != 0) {
            q.SetWhereClause(u"where xmr_ID = "_s + QString::number(key));
            q.ExecUpdate();
            return {};
        }
        q.SetCollectSQL(true);
        q.ExecInsert(NO_ID);
        return TakeBatch(q);
    } catch (const std::exception& e) {
        ExceptionLogging(e);
        return {};
    }
}

void TDDBVersion::CheckIsMasterDB()
{
    if (ExistDBTrigger(u"tr_Behaelter_Update"_s, u"Behaelter"_s)
        && ExistDBTrigger(u"tr_Behaelter_Update2"_s, u"Behaelter"_s))
        RunSQLScript(u"DROP TRIGGER "_s + DbPreFix() + u"tr_Behaelter_Update2"_s);
}
