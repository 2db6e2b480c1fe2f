#ifndef DB_DB_CONNECTION_H
#define DB_DB_CONNECTION_H

#include "db_types.h"
#include "fields.h"
#include "sql_runner.h"

#include <QString>
#include <QVariant>

#include <memory>

class QSqlDatabase;
class QSqlError;
class TSQLDialect;

// A failure that cost the connection: it could not be opened, or it broke. The connection
// is closed (an open transaction is gone with it). MayHaveRun tells whether the server
// may have executed and committed the statement; when it is false, running the
// statement again cannot write anything twice.
class EDBConnectionLost : public EDatabaseError {
public:
    EDBConnectionLost(const QString& Message, bool MayHaveRun) : EDatabaseError(Message), FMayHaveRun(MayHaveRun) {}
    bool MayHaveRun() const { return FMayHaveRun; }

private:
    bool FMayHaveRun;
};

// One connection to a database: the Qt connection behind it, the dialect of its kind
// and its transaction state. Every statement of the system runs through Execute.
// A connection belongs to the thread that created it.
class TDBConnection : public ISQLRunner {
public:
    struct TParams {
        QString QtDriver;        // "QSQLITE", "QMARIADB", "QODBC"
        QString HostName;
        int Port = -1;
        QString DatabaseName;    // file, schema or ODBC connection string
        QString UserName;
        QString Password;
        QString ConnectOptions;  // Qt connect options, ";"-separated
    };

    TDBConnection(const TParams& Params, std::shared_ptr<TSQLDialect> Dialect, TIsolationLevel Isolation);
    ~TDBConnection() override;
    TDBConnection(const TDBConnection&) = delete;
    TDBConnection& operator=(const TDBConnection&) = delete;

    // Connects and sends the session settings of the dialect; false with the reason.
    bool Open(QString& Error);
    // Opens when not connected; raises EDBConnectionLost (nothing run) when that fails.
    void EnsureOpen();
    // Closes the connection. A transaction that was open is lost with it: every statement
    // fails until the caller ends the transaction, and its commit fails.
    void Close();
    bool Connected() const;
    // Whether the open transaction was lost with the connection.
    bool TransactionLost() const { return FTransactionLost; }

    // How often a statement on this connection is tried again after the connection was
    // lost (the query object's retry rules). Setting it keeps the value before as the
    // one that ResetRetryCount restores.
    int RetryMax() const { return FRetryMax; }
    void SetRetryMax(int Value);
    void ResetRetryCount();

    // A new, unconnected connection with the same settings.
    std::unique_ptr<TDBConnection> Clone() const;

    TSQLDialect& Dialect() const { return *FDialect; }
    std::shared_ptr<TSQLDialect> SharedDialect() const { return FDialect; }
    const TParams& Params() const { return FParams; }
    const QString& QtDriver() const { return FParams.QtDriver; }
    int Tag = 0;

    // Runs a statement with its bound values. With Result, the first result that has
    // columns is read into it; every further result is walked for errors. Raises
    // EDatabaseError with the server's message on any failure, EDBConnectionLost when the
    // dialect classes it as a lost connection.
    // Gives the number of rows the statement changed (-1 when the driver cannot tell).
    int Execute(const QString& SQL, const QVariantList& Bound, TResultSet* Result);
    // The identity that the driver reported for the last insert of Execute.
    std::optional<std::int64_t> LastInsertId() override { return FLastInsertId; }

    // The tables and views the driver lists.
    QStringList DriverTables() const;

    // ISQLRunner
    void Exec(const QString& SQL) override;
    QList<QVariant> OpenFirstRow(const QString& SQL) override;
    bool InTransaction() const override { return FTransactionDepth > 0; }
    // Transactions nest: only the outermost start and commit reach the server; a rollback
    // at any depth undoes the whole transaction, and the outer commit then fails.
    void StartTransaction() override;
    void Commit() override;
    void Rollback() override;

private:
    friend class TPreparedStatement;  // the plain floor that benchmarks compare with
    QSqlDatabase Database() const;
    enum TStage { stStatement, stBegin, stCommit };
    // Raises the error as the dialect classes it; a lost connection is closed first.
    [[noreturn]] void RaiseError(const QSqlError& Error, TStage Stage);
    int ExecuteAt(const QString& SQL, const QVariantList& Bound, TResultSet* Result, TStage Stage);

    TParams FParams;
    std::shared_ptr<TSQLDialect> FDialect;
    TIsolationLevel FIsolation;
    QString FName;
    int FTransactionDepth = 0;
    bool FRolledBack = false;
    bool FTransactionLost = false;
    int FRetryMax = 3;
    int FSavedRetryMax = 3;
    std::optional<std::int64_t> FLastInsertId;
};

#endif
