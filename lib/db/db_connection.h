#ifndef DB_DB_CONNECTION_H
#define DB_DB_CONNECTION_H

#include "db_types.h"
#include "fields.h"
#include "sql_runner.h"

#include <QString>
#include <QVariant>

#include <memory>

class QSqlDatabase;
class TSQLDialect;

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
    // Opens when not connected; raises EDatabaseError when that fails.
    void EnsureOpen();
    void Close();
    bool Connected() const;

    // A new, unconnected connection with the same settings.
    std::unique_ptr<TDBConnection> Clone() const;

    TSQLDialect& Dialect() const { return *FDialect; }
    std::shared_ptr<TSQLDialect> SharedDialect() const { return FDialect; }
    const TParams& Params() const { return FParams; }
    const QString& QtDriver() const { return FParams.QtDriver; }
    int Tag = 0;

    // Runs a statement with its bound values. With Result, the first result that has
    // columns is read into it; every further result is walked for errors. Raises
    // EDatabaseError with the server's message on any failure.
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

    TParams FParams;
    std::shared_ptr<TSQLDialect> FDialect;
    TIsolationLevel FIsolation;
    QString FName;
    int FTransactionDepth = 0;
    bool FRolledBack = false;
    std::optional<std::int64_t> FLastInsertId;
};

#endif
