#ifndef DB_SQL_DIALECT_H
#define DB_SQL_DIALECT_H

#include "date_time.h"
#include "db_types.h"
#include "sql_batch.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class ISQLRunner;

// The server's current time as a column value, and what goes into its "_TZO" twin.
struct TServerTimeSQL {
    QString Value;
    QString Twin;                // empty: the twin column is not written
    bool NeedsTimeVariables = false;  // the statement must declare the server-time variables
};

// The offset twin of a date-time literal whose zone is known by id only.
struct TZoneOffsetSQL {
    QString Text;
    XTyp Kind = XNum;
};

// What a failure that a driver reported means for the connection.
enum class TDBErrorKind {
    dekStatement,       // the statement failed (constraint, syntax, data, rights, locks ...); the connection is fine
    dekNotConnected,    // there was no usable connection: the statement never reached the server
    dekConnectionLost,  // the connection broke while the statement was under way: it may have run
};

// The parts of a driver's error report that tell what failed.
struct TDBErrorReport {
    QString QtDriver;    // "QSQLITE", "QMARIADB", "QODBC"
    QString NativeCode;  // the error number of the server or client library, as text
    QString DatabaseText;
    QString DriverText;
};

// SQL text that differs between the database kinds. One subclass per kind; the query
// object, the database module and the batches ask it and never test the kind.
class TSQLDialect {
public:
    virtual ~TSQLDialect() = default;

    virtual TSQLType Kind() const = 0;

    // Literals ------------------------------------------------------------------------

    // The body of a text literal: apostrophes doubled (MySQL: backslashes too).
    virtual QString StrToSQLStr(const QString& s) const;
    // "N" on a Unicode SQL Server database, else empty.
    virtual QString UnicodePrefix(bool IsUnicodeDB) const;
    // A complete text literal.
    QString TextLiteral(const QString& s, bool IsUnicodeDB) const;

    virtual QString DatePattern() const = 0;
    virtual QString DateTimePattern(TMilliSecMode MilliSeconds) const = 0;
    virtual QChar DateQuote() const { return u'\''; }
    virtual QString QDateStr(TDateTime D, bool WithSeparator) const;
    virtual QString QDateTimeStr(TDateTime D, TMilliSecMode MilliSeconds, bool WithSeparator) const;
    virtual QString QBoolStr(bool B) const;

    virtual QString WithNoLock() const { return QString(); }
    // A table hint that names the index to use, written after the table name: SQL Server
    // only (" with(index(Name))"); the other kinds choose their index themselves.
    virtual QString TableHint(const QString& Index) const;
    virtual QString NullToX(const QString& Field, const QString& Value) const;
    QString NullTo0(const QString& Field) const { return NullToX(Field, QStringLiteral("0")); }
    // UTC of a date-time column from its "_TZO" twin (null read as 0).
    virtual QString DBDateToUTC(const QString& Field) const = 0;
    // A call of a database function as written into a statement.
    virtual QString FunctionCall(const QString& Call) const { return Call; }
    // "top n " after SELECT, or " limit n" at the end of the statement.
    virtual QString TopClause(int N) const;
    virtual QString LimitClause(int N) const;

    // Time ----------------------------------------------------------------------------

    // The server's current time for a zone (0: the server's own zone, -2: UTC).
    // ZoneOffset is the zone's current offset when this side knows it.
    virtual TServerTimeSQL ServerDateTime(int TZID, std::optional<int> ZoneOffset) const = 0;
    // The offset twin of a literal in a zone that is known by id only. ZoneOffset is the
    // zone's offset at that time when this side knows it.
    virtual TZoneOffsetSQL ZoneOffsetTwin(int TZID, const QString& Literal, std::optional<int> ZoneOffset) const;
    // Server-time variables of a statement or batch (SQL Server only; empty elsewhere).
    virtual QStringList ServerTimeDeclarationBlock() const { return {}; }
    virtual QStringList ServerTimeZoneBlock(int TZID) const;
    virtual QStringList ServerTimeLocalBlock() const { return {}; }
    virtual QStringList TimeSliceBlock() const { return {}; }
    virtual QString TimeSliceStep() const { return QString(); }
    // Whether AddRawStr text is written with its line breaks spelt out in batch mode.
    virtual bool RawTextSpelledInBatch() const { return false; }
    // A server-time expression as the text of a history value.
    virtual QString ServerTimeAsText(const QString& Expression) const { return Expression; }

    // Identity and batches ----------------------------------------------------------------

    // The select that gives the identity of the last insert of this connection.
    virtual QString IdentitySelect() const = 0;
    // Executes an insert and gives the identity of the row it wrote.
    virtual std::int64_t ExecInsertWithIdentity(ISQLRunner& Runner, const QString& InsertSQL) const;
    // Runs a batch, all or nothing when OneTransaction is set; gives one value per name
    // of ResultNames (a captured variable or any expression over them).
    virtual QList<std::int64_t> RunBatch(ISQLRunner& Runner, const TSQLBatch& Batch, bool OneTransaction,
                                         const QStringList& ResultNames) const;
    // The batch as text: the statement sent on SQL Server; elsewhere a listing for logs.
    virtual QStringList BatchText(const TSQLBatch& Batch, bool OneTransaction, const QStringList& ResultNames) const;
    // Whether a backslash escapes the next character inside a text literal.
    virtual bool BackslashEscapes() const { return false; }

    // Connection ------------------------------------------------------------------------

    // The statement that starts a transaction; empty: the driver's own.
    virtual QString BeginTransactionSQL() const { return QString(); }
    // Settings sent once after connecting (text handling, isolation, date order).
    virtual void SetUpSession(ISQLRunner& Runner, TIsolationLevel Level);
    // The version text select and the version class it gives.
    virtual QString VersionSelect() const { return QString(); }
    virtual TSQLSubType SubTypeFromVersion(const QString& Version) const;
    // The tables and views of the login's own schema, as a select of one text column.
    virtual QString TableNamesSelect() const = 0;
    // The select of the declared width of a text column (one row, one number); empty when
    // the kind does not hold texts to their declared width.
    virtual QString ColumnWidthSelect(const QString& Table, const QString& Column) const;
    // What a failure means for the connection: the error numbers of the kind's servers and
    // client libraries, and for ODBC the reports of the driver manager.
    virtual TDBErrorKind ClassifyError(const TDBErrorReport& Error) const;
    // Whether the kind runs stored procedures of its own; elsewhere CallStoredProcedure
    // runs the C++ routine registered under the procedure's name.
    virtual bool HasStoredProcedures() const { return false; }
    // The call of a stored procedure with its inputs bound in order and its outputs as
    // the columns of one result row; empty when the kind has no stored procedures.
    virtual QString StoredProcedureCall(const QString& Name, const QStringList& Inputs,
                                        const QStringList& Outputs) const;

protected:
    // Runs the statements one by one, filling captures from the identity of each insert.
    QList<std::int64_t> RunStatements(ISQLRunner& Runner, const TSQLBatch& Batch, bool OneTransaction,
                                      const QStringList& ResultNames) const;
};

class TSQLDialectMSSQL : public TSQLDialect {
public:
    TSQLType Kind() const override { return SQL_MSSQL; }
    QString UnicodePrefix(bool IsUnicodeDB) const override;
    QString DatePattern() const override { return FDatePattern; }
    QString DateTimePattern(TMilliSecMode MilliSeconds) const override;
    QString WithNoLock() const override { return QStringLiteral(" with(nolock) "); }
    QString TableHint(const QString& Index) const override;
    QString NullToX(const QString& Field, const QString& Value) const override;
    QString DBDateToUTC(const QString& Field) const override;
    QString FunctionCall(const QString& Call) const override { return QStringLiteral("dbo.") + Call; }
    QString TopClause(int N) const override;
    QString LimitClause(int) const override { return QString(); }
    TServerTimeSQL ServerDateTime(int TZID, std::optional<int> ZoneOffset) const override;
    TZoneOffsetSQL ZoneOffsetTwin(int TZID, const QString& Literal, std::optional<int> ZoneOffset) const override;
    QStringList ServerTimeDeclarationBlock() const override;
    QStringList ServerTimeZoneBlock(int TZID) const override;
    QStringList ServerTimeLocalBlock() const override;
    QStringList TimeSliceBlock() const override;
    QString TimeSliceStep() const override;
    bool RawTextSpelledInBatch() const override { return true; }
    QString ServerTimeAsText(const QString& Expression) const override;
    QString IdentitySelect() const override { return QStringLiteral("select SCOPE_IDENTITY()"); }
    std::int64_t ExecInsertWithIdentity(ISQLRunner& Runner, const QString& InsertSQL) const override;
    QList<std::int64_t> RunBatch(ISQLRunner& Runner, const TSQLBatch& Batch, bool OneTransaction,
                                 const QStringList& ResultNames) const override;
    QStringList BatchText(const TSQLBatch& Batch, bool OneTransaction, const QStringList& ResultNames) const override;
    void SetUpSession(ISQLRunner& Runner, TIsolationLevel Level) override;
    QString VersionSelect() const override { return QStringLiteral("SELECT @@version"); }
    TSQLSubType SubTypeFromVersion(const QString& Version) const override;
    QString TableNamesSelect() const override;
    QString ColumnWidthSelect(const QString& Table, const QString& Column) const override;
    TDBErrorKind ClassifyError(const TDBErrorReport& Error) const override;
    bool HasStoredProcedures() const override { return true; }
    QString StoredProcedureCall(const QString& Name, const QStringList& Inputs,
                                const QStringList& Outputs) const override;

    // Sets the literal patterns from the login's date order ("dmy", "mdy" ...); an order
    // that is not made of the three letters d, m and y leaves them as they are.
    void UnFormatMSSSQLDate(const QString& DateOrder);

private:
    QString FDatePattern = QStringLiteral("YYYY.MM.DD");
    QString FDateTimePattern = QStringLiteral("YYYY.MM.DD hh:nn:ss");
};

class TSQLDialectMySQL : public TSQLDialect {
public:
    TSQLType Kind() const override { return SQL_MYSQL; }
    QString StrToSQLStr(const QString& s) const override;
    QString DatePattern() const override { return QStringLiteral("YYYY.MM.DD"); }
    QString DateTimePattern(TMilliSecMode MilliSeconds) const override;
    QString QDateTimeStr(TDateTime D, TMilliSecMode MilliSeconds, bool WithSeparator) const override;
    QString DBDateToUTC(const QString& Field) const override;
    TServerTimeSQL ServerDateTime(int TZID, std::optional<int> ZoneOffset) const override;
    QString IdentitySelect() const override { return QStringLiteral("select LAST_INSERT_ID()"); }
    bool BackslashEscapes() const override { return true; }
    void SetUpSession(ISQLRunner& Runner, TIsolationLevel Level) override;
    QString VersionSelect() const override { return QStringLiteral("SELECT @@version"); }
    TSQLSubType SubTypeFromVersion(const QString& Version) const override;
    QString TableNamesSelect() const override;
    QString ColumnWidthSelect(const QString& Table, const QString& Column) const override;
    TDBErrorKind ClassifyError(const TDBErrorReport& Error) const override;
};

class TSQLDialectSQLite : public TSQLDialect {
public:
    TSQLType Kind() const override { return SQL_SQLITE; }
    QString DatePattern() const override { return QStringLiteral("YYYY-MM-DD"); }
    QString DateTimePattern(TMilliSecMode MilliSeconds) const override;
    QString DBDateToUTC(const QString&) const override { return QString(); }
    TServerTimeSQL ServerDateTime(int TZID, std::optional<int> ZoneOffset) const override;
    QString IdentitySelect() const override { return QStringLiteral("SELECT last_insert_rowid() as ID"); }
    QString BeginTransactionSQL() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    void SetUpSession(ISQLRunner& Runner, TIsolationLevel Level) override;
    QString TableNamesSelect() const override;
    TDBErrorKind ClassifyError(const TDBErrorReport& Error) const override;
};

// Access: the SQL forms only; no driver on this platform writes Access files.
class TSQLDialectAccess : public TSQLDialect {
public:
    TSQLType Kind() const override { return SQL_ACCESS; }
    QString DatePattern() const override { return QStringLiteral("MM/DD/YYYY"); }
    QString DateTimePattern(TMilliSecMode) const override { return QStringLiteral("hh.nn MM/DD/YYYY"); }
    QChar DateQuote() const override { return u'#'; }
    QString QBoolStr(bool B) const override;
    QString NullToX(const QString& Field, const QString& Value) const override;
    QString DBDateToUTC(const QString& Field) const override;
    QString TopClause(int N) const override;
    QString LimitClause(int) const override { return QString(); }
    TServerTimeSQL ServerDateTime(int TZID, std::optional<int> ZoneOffset) const override;
    QString IdentitySelect() const override { return QStringLiteral("select @@IDENTITY"); }
    QString TableNamesSelect() const override { return QString(); }
};

// A new dialect object for a kind (each connection owns its own: the SQL Server date
// patterns follow the login).
std::shared_ptr<TSQLDialect> CreateSQLDialect(TSQLType Kind);

// Writes a date-time by a pattern: the first "YYYY", "MM", "DD", "HH", "NN", "SS", "ZZZ"
// (case ignored) become year, month, day, hours, minutes, seconds, milliseconds.
QString SQLFormatDateTime(const QString& Format, TDateTime Value);

#endif
