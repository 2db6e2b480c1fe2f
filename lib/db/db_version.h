#ifndef DB_DB_VERSION_H
#define DB_DB_VERSION_H

#include "date_time.h"
#include "fields.h"
#include "schema_catalog.h"
#include "sql_batch.h"
#include "sql_log.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IUpdateInfo;
class TDDBBase;
class TDMPara;
class TQueryX;
class TDDBVersion;

// One column of an index as read from the catalogue.
struct TDBIndexField {
    QString FieldName;
    bool IsDesc = false;
};

// One index of a table, with its columns in key order.
struct TDBIndexBuffer {
    QString TableName;
    QString IndexName;
    std::int32_t Typ = 0;
    bool IsUnique = false;
    bool IsPrimaryKey = false;
    std::int32_t FillFactor = 0;
    QList<TDBIndexField> Fields;
};
using TArrayDBIndexBuffer = QList<TDBIndexBuffer>;

// Version of the connected database server; 0.0.0 where the kind has none to tell.
struct TServerVersionData {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Build = 0;
    TSQLType DBMS = SQL_SQLITE;
};

// One schema step: its name ("Update" + product word + number, e.g. "UpdatePlavrikTo_452";
// the step's number is read from the name) and what it does with the engine. Steps are
// data: the full list of every program is one list, handed to the engine.
struct TSchemaStep {
    QString Name;
    std::function<void(TDDBVersion& Engine)> Run;
};

// A step made of statements per database kind, each sent through RunSQLScript; a kind
// that is not listed gets nothing (the step still counts as done).
TSchemaStep SchemaStepSQL(const QString& Name, const QHash<TSQLType, QStringList>& Statements);
// The number of a step name: its digits (and "-" signs) read as one integer; 0 when they
// make no number.
std::int32_t SchemaStepNumber(const QString& Name);

// How a statement's failure counts for its step.
enum TStatementFailure {
    sfStopStep,  // the step fails: the upgrade stops and the step's number is not stored
    sfLogAndGoOn,  // logged and passed over (a change made without testing first, which
                   // fails when it is there already)
};

// The outcome of a schema check.
enum class TSchemaCheckResult {
    scCurrent,  // the database was at the program's version
    scUpgraded,  // every missing step ran
    scLocked,  // another program is upgrading the database
    scScriptWritten,  // the login may not change the schema: dbupdates.txt was written
    scStepFailed,  // a step failed; the version stays at the last step that succeeded
    scTooOld,  // the database is older than the oldest version the steps start from
    scError,  // the check itself failed (lock, script file, version read)
};

// The schema version engine: reads the stored schema version (Parameter MANDANT/VERSION/
// CURRENTDB) and runs every missing step in ascending order, storing the version after
// each one, under the update lock (MANDANT/VERSION/UPDATERUNNING). Without the right to
// change the schema it collects the statements into dbupdates.txt for an administrator.
// It also offers the type names and catalogue tests the steps are written with.
//
// The lock is taken with one conditional update that sets the flag and a time stamp
// (the row's ChangeDate, UTC) when the flag is clear or its stamp is older than the lock
// timeout; the stamp is renewed after every step, and the engine clears only a lock that
// still carries its own stamp. A program whose lock was taken over stops its run.
class TDDBVersionBase {
public:
    virtual ~TDDBVersionBase();
    TDDBVersionBase(const TDDBVersionBase&) = delete;
    TDDBVersionBase& operator=(const TDDBVersionBase&) = delete;

    // True when the database is (now) at the program's version. False when another program
    // holds the lock, the script was written, a step failed or the check failed: LastResult
    // and LastMessage say which (the message is also logged).
    bool CheckDatabaseVersion(IUpdateInfo* UpdateInfo = nullptr);
    TSchemaCheckResult LastResult() const { return FLastResult; }
    const QString& LastMessage() const { return FLastMessage; }

    // The one road by which steps send schema statements. Without the right to change the
    // schema the statement is collected. A failure is logged with the version and the
    // statement; with sfStopStep it also fails the running step (never raises).
    void RunSQLScript(
        const QString& Script, TSQLLogSettings LogSettings = slsForceSQLLog, TStatementFailure OnFailure = sfStopStep);
    // The same for a batch (statements with identity captures), all or nothing; collected as
    // the SQL Server batch text without the right.
    void RunSQLBatch(const TSQLBatch& Batch, TStatementFailure OnFailure = sfStopStep);

    // Catalogue tests -----------------------------------------------------------------------
    bool ExistDBObject(const QString& Name, TDBObjectTypes Type);
    bool ExistDBTable(const QString& Name) { return ExistDBObject(Name, otTable); }
    bool ExistIndex(const QString& Name) { return ExistDBObject(Name, otIndex); }
    bool ExistDBTrigger(const QString& Name, const QString& Table = QString());
    bool ExistField(const QString& Table, const QString& Field);
    bool IsTriggerEnabled(const QString& Trigger, const QString& Table);
    // True with the column's type when "select field from table where 1 = 0" runs.
    bool GetFieldInfo(const QString& Table, const QString& Field, std::int32_t& Size, TFieldType& DataType);
    void ReadTableIndexes(TArrayDBIndexBuffer& Buffer, const QString& Table, const QString& Field);
    // TAB-separated columns and values; with SelectExpr its value in the first matching
    // row, else 1 when a row matches, 0 otherwise.
    std::int32_t SelectCountByKeys(
        const QString& Table, const QString& Fields, const QString& SelectExpr, const QString& Values);
    // First column of the first row as integer; 0 on any failure or without a row.
    std::int32_t SelectInteger(const QString& SQL);
    void GetServerVersion(TServerVersionData& Data);

    // Statement builders (through RunSQLScript) ------------------------------------------------
    void CreateOrAlterProcedure(const QString& Name, const QString& Body);
    void CreateOrAlterTrigger(const QString& Trigger, const QString& Table, const QString& Body);
    void CreateOrAlterView(const QString& Name, const QString& Select);
    void AlterColumnType(const QString& Table, const QString& Field, const QString& NewType);
    void DropIndexesFromBuffer(const TArrayDBIndexBuffer& Buffer);
    void CreateIndexesFromBuffer(const TArrayDBIndexBuffer& Buffer);
    void CreateUpdateDefaultFieldConstraint(const QString& Table, const QString& Field, const QString& NewConstraint);

    // Type names --------------------------------------------------------------------------------
    const TSchemaCatalogSQL& Catalog() const { return *FCatalog; }
    TSQLType DbType() const;
    QString DbPreFix() const { return FCatalog->DbPreFix(); }
    QString VarChar(int Length) const { return FCatalog->VarChar(Length, FUniCodeDB); }
    QString TextSqlType() const { return FCatalog->TextSqlType(FUniCodeDB); }
    QString XML() const { return FCatalog->XML(); }
    QString NumericSqlType(int Precision, int Scale) const { return FCatalog->NumericSqlType(Precision, Scale); }
    QString AlterColumnKeyword() const { return FCatalog->AlterColumnClause(); }
    QString CreateAutoIncrement(const QString& Field, int Start = 1, int Inc = 1) const
    {
        return FCatalog->CreateAutoIncrement(Field, Start, Inc);
    }
    QString GetDropIndexSQL(const QString& Table, const QString& Index) const
    {
        return FCatalog->GetDropIndexSQL(Table, Index);
    }
    // A text literal of the connected kind.
    QString Quoted(const QString& Text) const;

    // State -----------------------------------------------------------------------------------
    bool CanModifyDB();
    bool UniCodeDB() const { return FUniCodeDB; }
    void SetUniCodeDB(bool Value) { FUniCodeDB = Value; }
    std::int32_t DataBaseVersion() const { return FDataBaseVersion; }
    std::int32_t CurrentDBVersion() const { return FCurrentDBVersion; }
    std::int32_t BaseVersion() const { return FBaseVersion; }
    // One entry per step: the number right-aligned to four places, a TAB, the name; sorted.
    const QStringList& StepList() const { return VListProc; }
    // The statements collected while the schema may not be changed.
    const QStringList& UpdateList() const { return VUpdateList; }
    TQueryX& Query() const { return *qSQL; }
    TDMPara& Para() const { return FPara; }

    // Settings and seams ----------------------------------------------------------------------
    // Folder of dbupdates.txt (default: beside the program, ProgramDataDir()).
    void SetScriptFolder(const QString& Folder) { FScriptFolder = Folder; }
    QString ScriptFileName() const;
    // Minutes after which a lock whose stamp was not renewed counts as left behind by a
    // program that ended during an upgrade (default: setting "SchemaUpdate/LockTimeoutMinutes",
    // 120).
    void SetLockTimeoutMinutes(int Minutes) { FLockTimeoutMinutes = Minutes; }
    // The UTC clock of the lock stamps (default: the database server's UTC time).
    void SetClock(std::function<TDateTime()> UTCNow) { FClock = std::move(UTCNow); }
    // Answers the right to change the schema instead of the catalogue (tests, tools).
    void SetCanModifyOverride(std::optional<bool> Value) { FCanModifyOverride = Value; }

    // Lock ----------------------------------------------------------------------------------
    // Takes the lock when it is free or stale; false when another program holds it.
    bool TakeUpdateLock();
    // Clears the lock when it still carries this engine's stamp.
    void ReleaseUpdateLock();
    // Whether the lock flag is set (by anyone).
    bool GetUpdateRunning();

protected:
    // Made only as the schema module TDDBVersion (steps are called with it).
    TDDBVersionBase(TDDBBase& DB, TDMPara& Para, QList<TSchemaStep> Steps, std::int32_t BaseVersion = -1);
    TDDBBase& DBBase() const { return FDB; }
    virtual QString GetVersionKey() const { return QStringLiteral("CURRENTDB"); }
    // Run for the switch CREATEDB: reads the right once more; creates nothing.
    virtual bool CreateDatabase();
    virtual std::int32_t GetDatabaseVersion();
    virtual bool StoreDatabaseVersion(std::int32_t Version);

private:
    struct TStepEntry {
        std::int32_t Number;
        const TSchemaStep* Step;
    };

    bool Finish(TSchemaCheckResult Result, const QString& Message);
    bool ReadCanModifyDB();
    // Runs the missing steps; false when one failed (the message is kept).
    bool RunUpdates();
    bool RunStep(const TStepEntry& Entry);
    bool RenewLock();
    void CheckHistoryTZO();
    bool WriteScript();
    QString LockRowCondition() const;
    QString StampLiteral(TDateTime UTC) const;
    TDateTime NowUTC();
    int ExecCount(const QString& SQL);
    QString SchemaLiteral() const;

    TDDBBase& FDB;
    TDMPara& FPara;
    std::unique_ptr<TQueryX> qSQL;
    std::unique_ptr<TSchemaCatalogSQL> FCatalog;
    QList<TSchemaStep> FSteps;
    QList<TStepEntry> FEntries;
    QStringList VListProc;
    QStringList VUpdateList;
    bool VModifyDBReaded = false;
    bool FCanModifyDB = false;
    std::optional<bool> FCanModifyOverride;
    bool VHistoryCheckTZODone = false;
    std::int32_t FDataBaseVersion = 0;
    std::int32_t FCurrentDBVersion = 0;
    std::int32_t FBaseVersion = 0;
    QString FUpdateStr;
    bool FUniCodeDB = false;
    IUpdateInfo* VUpdateInfo = nullptr;
    QString FStepError;  // the first failure of the running step
    TSchemaCheckResult FLastResult = TSchemaCheckResult::scCurrent;
    QString FLastMessage;
    QString FScriptFolder;
    int FLockTimeoutMinutes = -1;
    std::function<TDateTime()> FClock;
    QString FLockStamp;  // the stamp literal of the lock this engine holds; empty: none
};

// Write mode of the stored templates and mapping rules.
enum TWriteMode { OnlyInsert, AlwaysUpdate };

// The schema module: the engine with the routines that several steps share.
class TDDBVersion : public TDDBVersionBase {
public:
    // Steps: the full list of schema steps. BaseVersion: the oldest schema version the steps
    // start from (-1: the first step's number minus one); a database below it is not touched.
    TDDBVersion(TDDBBase& DB, TDMPara& Para, QList<TSchemaStep> Steps, std::int32_t BaseVersion = -1)
        : TDDBVersionBase(DB, Para, std::move(Steps), BaseVersion)
    {
    }

    // Whether the database serves a Wurtel installation (MANDANT/STAMM/WURTELSYSTEM), read once.
    bool IsWurtelSystem();
    // The batch that stores a text file (a print template) in TextFileHeader and
    // TextFileLine: when it is not stored yet, or in place of the stored one with
    // AlwaysUpdate; empty when nothing is to be stored or anything failed (logged). Steps
    // pass it to RunSQLBatch.
    TSQLBatch StoreTextfile(const QString& Range, const QString& SubRange, const QString& Filename,
        const QString& Description, const QString& Content, std::int32_t DBRefKey, TWriteMode WriteMode);
    // The insert of an XML mapping rule when there is none for the data class and mapping
    // type; with AlwaysUpdate an existing rule is updated at once (and the batch is empty).
    TSQLBatch StoreXMLMapping(
        std::int32_t DataClass, std::int32_t MappingType, const QString& Definition, TWriteMode WriteMode);
    // Drops the second cylinder trigger of a database that holds both.
    void CheckIsMasterDB();

private:
    bool VKvqReaded = false;
    bool FIsWurtelSystem = false;
};

#endif
