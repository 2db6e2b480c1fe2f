#ifndef DB_QUERY_X_H
#define DB_QUERY_X_H

#include "date_time.h"
#include "date_time_ex.h"
#include "db_query_intf.h"
#include "db_types.h"
#include "sql_batch.h"
#include "sql_log.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TDBConnection;
class TDDBBase;
class TDHistory;
class TSQLDialect;

// Old and new value of one collected column: the new one as SQL text, the old one for
// the change history.
struct THistWert {
    QString hw_backup;
    QString hw_new;
};

// One line of the change history of the statement last built.
struct THistLine {
    QString Column;
    QString OldValue;
    QString NewValue;
    bool NewWithoutQuotes = false;  // the new value is an SQL expression, not a text
};

// The one SQL access object. It collects the columns of a row (the Add family), builds
// INSERT and UPDATE statements in the dialect of the connected kind with every value as
// a quoted literal, runs statements and batches, and reads results.
class TQueryX {
public:
    // A query of the database module.
    explicit TQueryX(TDDBBase& DBBase);
    // A query that only builds statements of a kind (no database behind it).
    explicit TQueryX(TSQLType Kind, bool IsUnicodeDB = false);
    // A query that builds statements with a dialect object of its own.
    explicit TQueryX(std::shared_ptr<TSQLDialect> Dialect, bool IsUnicodeDB = false);
    ~TQueryX();
    TQueryX(const TQueryX&) = delete;
    TQueryX& operator=(const TQueryX&) = delete;

    // Empties the collected columns, their values and the history lines.
    void ClearAdd();

    // Properties ------------------------------------------------------------------------
    const QString& TableName() const { return FTableName; }
    void SetTableName(const QString& Value) { FTableName = Value; }
    const QString& WhereClause() const { return FWhereClause; }
    // Also sets HistoryWhere to the condition behind the leading "WHERE ".
    void SetWhereClause(const QString& Value);
    const QString& IndexName() const { return FIndexName; }
    void SetIndexName(const QString& Value) { FIndexName = Value; }
    std::int32_t IndexVal() const { return FIndexVal; }
    void SetIndexVal(std::int32_t Value) { FIndexVal = Value; }
    bool StoreHistory() const { return FStoreHistory; }
    // Switching history on creates the history module (which checks the history tables).
    void SetStoreHistory(bool Value);
    const QString& HistoryKey() const { return FHistoryKey; }
    void SetHistoryKey(const QString& Value) { FHistoryKey = Value; }
    const QString& HistoryKeyVariable() const { return FHistoryKeyVariable; }
    void SetHistoryKeyVariable(const QString& Value) { FHistoryKeyVariable = Value; }
    const QString& HistoryWhere() const { return FHistoryWhere; }
    void SetHistoryWhere(const QString& Value) { FHistoryWhere = Value; }
    const QString& HistoryWhereVariable() const { return FHistoryWhereVariable; }
    void SetHistoryWhereVariable(const QString& Value) { FHistoryWhereVariable = Value; }
    const QString& HistoryUser() const { return FHistoryUser; }
    void SetHistoryUser(const QString& Value) { FHistoryUser = Value; }
    bool LogInsertFields() const { return FLogInsertFields; }
    void SetLogInsertFields(bool Value) { FLogInsertFields = Value; }
    bool CollectSQL() const { return FCollectSQL; }
    // Switching batch mode off also switches CollectUpdateSQL off.
    void SetCollectSQL(bool Value);
    bool CollectUpdateSQL() const { return FCollectUpdateSQL; }
    void SetCollectUpdateSQL(bool Value) { FCollectUpdateSQL = Value; }
    // Quiet mode: a failed statement is tried again without asking the user.
    bool QuietMode() const { return FQuietMode; }
    void SetQuietMode(bool Value) { FQuietMode = Value; }
    // The quiet mode of objects created from now on (programs without a user set it).
    static void SetDefaultQuietMode(bool Value);
    // Retry limit of the connection this object uses (0 without one). Setting it keeps
    // the value before, which ResetRetryCount restores.
    int RETRYMAX() const;
    void SetRETRYMAX(int Value);
    void ResetRetryCount();
    TSQLLogSettings SQLLogSettings() const { return FSQLLogSettings; }
    void SetSQLLogSettings(TSQLLogSettings Value) { FSQLLogSettings = Value; }
    // A connection to use instead of the module's (a worker thread's own, for example).
    TDBConnection* OuterConnection() const { return FOuterConnection; }
    void SetOuterConnection(TDBConnection* Value) { FOuterConnection = Value; }
    bool ProtokollSQL() const { return FPEin; }
    void SetProtokollSQL(bool Value) { FPEin = Value; }
    const QString& ProtokollName() const { return FPName; }
    void SetProtokollName(const QString& Value) { FPName = Value; }
    TSQLType dbType() const;
    TSQLSubType DBSubType() const { return FDBSubType; }
    TSQLDialect& Dialect() const { return *FDialect; }

    int FieldUpdateCount() const { return FWerte.size(); }
    const QString& LetztDatumStr() const { return HDatum; }
    bool InTransaction() const { return FInTransaction; }
    const TSQLBatch& SQLBuffer() const { return FSQLBuffer; }
    TSQLBatch& SQLBuffer() { return FSQLBuffer; }
    const QStringList& Felder() const { return FFelder; }
    const QList<THistWert>& Werte() const { return FWerte; }
    const QList<THistLine>& HistoryList() const { return FHistoryList; }
    // 1 insert, 2 update, 3 delete: the kind of the statement last built.
    int LastHistoryFunktion() const { return FLastHistoryFunktion; }
    IDBQueryX& Basequery() const { return *VQuery; }
    QStringList& SQL() const;
    // The connection statements run on: OuterConnection, else the module's.
    TDBConnection* Connection() const;

    // Add family -------------------------------------------------------------------------
    // Each adds one column with its value as SQL text; an empty value text leaves the
    // column out of the statement unless the member says otherwise.
    void AddLong(const QString& fname, std::int32_t fwert);    // 0 left out
    void AddLongZ(const QString& fname, std::int32_t fwert);   // 0 written
    void AddLong0(const QString& fname, std::int32_t fwert);   // 0 as null
    void AddInt64(const QString& fname, std::int64_t fwert);   // 0 as null
    void AddInt640(const QString& fname, std::int64_t fwert);  // 0 as null
    void AddInt64Z(const QString& fname, std::int64_t fwert);  // 0 written
    void AddNum(const QString& fname, double fwert);           // 0 left out
    void AddNumZ(const QString& fname, double fwert);          // 0 written
    void AddNum0(const QString& fname, double fwert);          // 0 as null
    void AddBool(const QString& fname, bool fwert);
    void AddStr(const QString& fname, const QString& fwert);   // trailing blanks cut; empty left out
    void AddStr0(const QString& fname, const QString& fwert);  // as given; '' on insert, null on update
    void AddXML(const QString& fname, const QString& fwert);
    void AddXML0(const QString& fname, const QString& fwert);
    void AddRawStr(const QString& fname, const QString& fwert);
    void AddFunction(const QString& fname, const QString& fwert);
    void AddDate(const QString& fname, TDateTime fwert);
    void AddDate0(const QString& fname, TDateTime fwert);
    void AddDateTime(const QString& fname, TDateTime fwert, TMilliSecMode _WithMilliSeconds = msNoMilliSeconds);
    void AddDateTime0(const QString& fname, TDateTime fwert, TMilliSecMode _WithMilliSeconds = msNoMilliSeconds);
    // The column and its "_TZO" twin with the value's offset (see the source for the rules).
    void AddDateTimeEx(const QString& fname, const TDateTimeEx& fwert, std::int32_t _TZID,
                       TMilliSecMode _WithMilliSeconds = msWithMilliSeconds);
    void AddDateTimeEx0(const QString& fname, const TDateTimeEx& fwert, std::int32_t _TZID,
                        TMilliSecMode _WithMilliSeconds = msWithMilliSeconds);
    // The server's current time in a zone (0: the server's own, -2: UTC).
    void AddServerDateTime(const QString& fname, std::int32_t _TZID, TAddTZOField _TZOF = afWithTZOField);
    // A key column that, in a batch, takes the identity captured under _sqlvarname when
    // fwert is 0.
    void AddIdentity(const QString& fname, std::int32_t fwert, const QString& _sqlvarname);
    // Blob contents; written through bound values after the row (never in a batch).
    void AddBlob(const QString& fname, std::unique_ptr<QIODevice> Stream);
    void AddBlob(const QString& fname, const QByteArray& Data);
    void AddBlob(const QString& fname, const QString& Text);  // stored as UTF-8
    void AddInfo(const QString& fname, const QString& fwert, const QString& fbackup, XTyp fTyp,
                 const QString& _sqlvarname = QString());

    // History members: add a column only when the new value differs from the old one.
    void AddHistLong(const QString& fname, std::int32_t fwert, std::int32_t fbackup);
    void AddHistLongZ(const QString& fname, std::int32_t fwert, std::int32_t fbackup);
    void AddHistLong0(const QString& fname, std::int32_t fwert, std::int32_t fbackup);
    void AddHistInt64(const QString& fname, std::int64_t fwert, std::int64_t fbackup);
    void AddHistInt64Z(const QString& fname, std::int64_t fwert, std::int64_t fbackup);
    void AddHistInt640(const QString& fname, std::int64_t fwert, std::int64_t fbackup);
    void AddHistNum(const QString& fname, double fwert, double fbackup);
    void AddHistNum0(const QString& fname, double fwert, double fbackup);
    void AddHistNumZ(const QString& fname, double fwert, double fbackup);
    void AddHistBool(const QString& fname, bool fwert, bool fbackup);
    void AddHistStr(const QString& fname, const QString& fwert, const QString& fbackup);
    void AddHistStr0(const QString& fname, const QString& fwert, const QString& fbackup);
    void AddHistXML(const QString& fname, const QString& fwert, const QString& fbackup);
    void AddHistXML0(const QString& fname, const QString& fwert, const QString& fbackup);
    void AddHistRawStr(const QString& fname, const QString& fwert, const QString& fbackup);
    void AddHistFunction(const QString& fname, const QString& fwert, const QString& fbackup);
    void AddHistDate(const QString& fname, TDateTime fwert, TDateTime fbackup);
    void AddHistDate0(const QString& fname, TDateTime fwert, TDateTime fbackup);
    void AddHistDateTime(const QString& fname, TDateTime fwert, TDateTime fbackup);
    void AddHistDateTime0(const QString& fname, TDateTime fwert, TDateTime fbackup,
                          TMilliSecMode _WithMilliSeconds = msNoMilliSeconds);
    void AddHistDateTimeEx0(const QString& fname, const TDateTimeEx& fwert, const TDateTimeEx& fbackup,
                            std::int32_t _TZID, TMilliSecMode _WithMilliSeconds = msWithMilliSeconds);
    void AddHistIdentity(const QString& fname, std::int32_t fwert, std::int32_t fbackup, const QString& _sqlvarname);
    // Added when the texts differ or in batch mode, and then only when the new text is
    // not empty or (in batch mode) a variable is given.
    void AddHistInfo(const QString& fname, const QString& fwert, const QString& fbackup, XTyp fTyp,
                     const QString& _sqlvarname = QString());
    // Added when the texts differ.
    void AddHistInfo0(const QString& fname, const QString& fwert, const QString& fbackup, XTyp fTyp);

    // Literals ------------------------------------------------------------------------
    QString StrToSQLStr(const QString& s) const;
    // "a,b" gives 'a','b' (bodies quoted by StrToSQLStr); ends at the first empty piece.
    QString StringToSQLInString(const QString& _s) const;
    // ('A','B'); "()" for no characters.
    QString SetToInCondition(const QList<QChar>& _chars) const;
    QString QDateStr(TDateTime D, bool _WithSeperator = true) const;
    QString QDateTimeStr(TDateTime _DateTime, TMilliSecMode _WithMilliSeconds = msNoMilliSeconds,
                         bool _WithSeperator = true) const;
    QString QBoolStr(bool s) const;
    QString WithNoLock() const;
    QString NullToX(const QString& _FieldName, const QString& _Var) const;
    QString NullTo0(const QString& _FieldName) const;
    QString DBDateToUTC(const QString& _DateTimeField) const;

    // Statement builders --------------------------------------------------------------
    void CreateSQLINSERT();
    // Raises EDatabaseError "SQLUPDATE without where not allowed!" without WhereClause and IndexName.
    void CreateSQLUPDATE();
    void SetNeedServerDateVar(std::int32_t _TZID);
    // In a batch: each following row gets a server time 20 milliseconds later.
    void NextServerTimeSlice(std::int32_t _TZID);

    // Execution -----------------------------------------------------------------------
    // Runs (or, in batch mode, collects) the INSERT; with QUERY_ID outside a batch gives
    // the new key. In a batch the key is captured as "@" + table + "_id" + _IDSQLVARSUFFIX.
    std::int32_t ExecInsert(TInsertIdMode _IDQuery = NO_ID, const QString& _IDField = QString(),
                            const QString& _IDSQLVARSUFFIX = QString());
    // Runs (or collects) the UPDATE; true when there were columns.
    bool ExecUpdate();
    void ExecSQL();
    void ExecSQLUnPrepare(bool _UnPrepare);
    // Runs SQL once, without log.
    void ExecSQLDirect();
    void Open();
    void Prepare();
    void UnPrepare();
    void StartTransaction();
    void CommitTransaction();
    void Rollback();
    // Runs the batch (in one transaction when asked) and leaves batch mode, also when it
    // fails; gives the value of the variable or expression named.
    std::int32_t FlushBuffer(const QString& _IDFieldName = QString(), bool _OneTransaction = true);
    // The same, in one transaction, with one value per name.
    QList<std::int32_t> FlushBuffer(const QStringList& _IDNames);
    // Writes the change history of the statement last built (a head, and for updates or
    // with LogInsertFields a line per column): into this object's batch with
    // _AddSqlBuffer, else at once in one round trip of its own. A failure to write it is
    // logged and never fails the change it belongs to. Secret values are recorded as
    // changed without their values.
    void InsertHistory(bool _AddSqlBuffer = false);
    // The history module of this object (created on first use).
    TDHistory& DHistory();
    // Called before a delete: records the rows that WhereClause ("where ...") selects in
    // TabName as deleted, with their values as old values; into this object's batch with
    // _AddSqlBuffer, else at once. Failures reach the caller.
    void DeleteToHistory(const QString& TabName, const QString& WhereClause, bool _AddSqlBuffer = false);
    void AddCurrentSQLToBuffer(bool _AddCrLF = false);
    void AddSQLVarToBuffer(const QString& _VarName, std::int32_t _Value);
    bool IsSQLVarDefined(const QString& _Varname) const;
    void ClearSqlVarDecl();
    std::int32_t SelectMax(const QString& _TableName, const QString& _FieldName, const QString& _WhereClause);
    // The key of the last insert this object ran.
    std::int32_t GetIdentity(const QString& _TableName, const QString& _FieldName);
    // Runs a stored procedure (on kinds without them: the routine registered with the
    // database module under that name, in one transaction). False on failure.
    bool CallStoredProcedure(const QString& _ProcName, const QStringList& _InputParams, QStringList& _OutputParams);

    // Results -------------------------------------------------------------------------
    const TFields& Fields() const;
    const TFields& FieldDefs() const { return Fields(); }
    int FieldCount() const;
    int RecordCount() const;
    bool Bof() const;
    bool Eof() const;
    void Close();
    void First();
    void Last();
    void Next();
    void Prior();
    TField& FieldByName(const QString& _FieldName) const;

    // A field's value as text by its type; dates in the system's display texts, or with
    // _UseDateFormat for date-times.
    QString LoadField(const TField& _field, const QString& _UseDateFormat = QString()) const;
    // The first fc fields of the current row, separated by _trenn.
    QString LoadLine(int fc, QChar _trenn, const QString& _UseDateFormat = QString()) const;
    QString FieldNamesLine(QChar _trenn = QChar(u'\t')) const;
    // Opens SQL and appends every row as a tab-separated line.
    void LoadToStringList(QStringList& slist, bool _Clear = true);
    // At most maxl rows; RecordLimit is true when maxl rows were read.
    void LoadToStringListMaxLine(QStringList& slist, int maxl, bool WithFieldName, bool WithLineNumber,
                                 bool& RecordLimit);
    // The remaining rows of an open result.
    void LoadToStringListOpen(QStringList& _slist, QChar _trenn = QChar(u'\t'));
    bool LoadFromBlob(const TField* AField, QIODevice* Stream);
    bool SaveToBlob(QIODevice* Stream, TField* AField);

private:
    friend class TDHistory;
    enum class TRunKind { rkExec, rkOpen, rkWrite };

    void Init(std::shared_ptr<TSQLDialect> Dialect, bool IsUnicodeDB);
    bool IsUnicode() const;
    void AddEntry(QChar Kind, const QString& fname, const QString& fwert, const QString& fbackup = QString());
    QChar KindLetter(XTyp fTyp) const;
    QString TextValue(const QString& v) const;
    QString ValueText(QChar Kind, const QString& Entry, const QString& v, bool Update) const;
    void AddHistoryLine(const QString& Entry, const QString& v, const QString& Backup);
    void AddDateTimeExTwin(const QString& fname, const TDateTimeEx& fwert, std::int32_t _TZID,
                           const QString& Literal, const TDateTimeEx* Old);
    std::optional<int> ZoneOffset(std::int32_t _TZID, TDateTime At) const;
    bool HasBlobs() const;
    void ClearServerTimeVars();
    void LeaveBatch();
    void EndTransaction();
    QList<std::int64_t> RunBuffer(const QStringList& Names, bool OneTransaction);
    // Runs a batch with the SQL log and the retry rules (all or nothing when OneTransaction).
    QList<std::int64_t> RunBatch(const TSQLBatch& Batch, const QStringList& Names, bool OneTransaction);
    // Puts the server-time declarations that a single statement needs in front of SQL.
    void PrependServerTimeDeclarations();
    std::int64_t InsertWithIdentity();
    std::int64_t BlobInsert();
    // The update of a row with blobs in one transaction; Batch holds the statements to run
    // before the blobs (the update and its history), else SQL is run.
    void BlobUpdate(const TSQLBatch* Batch);
    void WriteBlobFields(std::int64_t Key);
    // Runs one execution of SQL with the SQL log entries and the retry rules: a failure
    // that lost the connection is tried again after a reconnect, up to the connection's
    // retry limit, when no transaction of the connection is open and the statement only
    // reads or certainly did not run (Atomic: a write that runs as one unit).
    void RunWithRetry(TRunKind Kind, bool Atomic, const std::function<void(TDBConnection&)>& Attempt);
    // Asks whether to try again (quiet mode: logs and goes on); false to give up.
    bool AskRetry(const QString& Message);
    QStringList MaskedSQL() const;
    void AddSQLProto(bool Start);
    void AddSQLErrorProto(const QString& Message);
    void BindQuery();
    // The history of the statement last built into a batch (nothing when history is off).
    void InsertHistoryTo(TSQLBatch& Target, QStringList* Messages);
    // Requests the server-time variables that the history head needs in this object's batch.
    void NeedHistoryTimeVars();

    TDDBBase* VDBBase = nullptr;
    std::shared_ptr<TSQLDialect> FDialect;
    std::unique_ptr<IDBQueryX> VQuery;
    bool FUnicodeDB = false;
    std::vector<std::unique_ptr<QIODevice>> FBlobStreams;
    TSQLBatch FSQLBuffer;
    TDBConnection* FOuterConnection = nullptr;
    bool FOuterSetByTransaction = false;
    QString FTableName;
    QString FWhereClause;
    QStringList FFelder;
    QList<THistWert> FWerte;
    bool FPEin = false;
    QString FPName;
    QString FIndexName;
    QString HDatum;
    bool FStoreHistory = false;
    QList<THistLine> FHistoryList;
    QString FHistoryKey;
    QString FHistoryUser;
    int FLastHistoryFunktion = 0;
    bool FLogInsertFields = false;
    QString FHistoryWhere;
    bool FCollectSQL = false;
    std::int32_t FIndexVal = 0;
    bool FQuietMode = false;
    bool FInTransaction = false;
    TSQLSubType FDBSubType = SQLST_UNKNOWN;
    bool FCollectUpdateSQL = false;
    int FNeedServerDateVar = 0;
    int FNeedServerTimeSlice = 0;
    std::int32_t VCurrentTZID = 0;
    QStringList VDeclareTimeVars;
    QString FHistoryKeyVariable;
    QString FHistoryWhereVariable;
    std::optional<std::int64_t> FLastIdentity;
    TSQLLogSettings FSQLLogSettings;
    QDateTime StartZeitPunkt;
    bool FPrepared = false;
    std::unique_ptr<TDHistory> FDHistory;
};

// Reads a date-time column and its "_TZO" twin ("b_datum_TZO", or "b_datum_TZO_2" for
// the second selection "b_datum_2") into a value: a null twin marks the offset as
// ignored, no twin leaves the value without offset.
void FieldToDateTimeEx(const TField& field, TDateTimeEx& value);
// The field's text as stored, without the cleaning of AsString.
QString FieldAsRawString(const TField& field);

#endif
