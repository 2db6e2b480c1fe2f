#ifndef DB_DB_MODULE_H
#define DB_DB_MODULE_H

#include "db_connection.h"
#include "db_types.h"

#include <QString>
#include <QStringList>

#include <memory>

class IDBQueryX;
class TDbIni;
class TDDBBase;

// What a database-kind module offers: the connection of one db.ini section.
class TDDBModBase {
public:
    explicit TDDBModBase(TDDBBase* Owner) : FOwner(Owner) {}
    virtual ~TDDBModBase() = default;
    TDDBModBase(const TDDBModBase&) = delete;
    TDDBModBase& operator=(const TDDBModBase&) = delete;

    // Connects; false with "Exception: <class>, <message>".
    virtual bool Connect(QString& Error) = 0;
    virtual QString GetDBText() const = 0;
    virtual QString GetDBName() const = 0;
    virtual void GetTableNames(QStringList& _list) = 0;
    virtual std::unique_ptr<IDBQueryX> CreateQuery() = 0;
    virtual TDBConnection* GetConnection() = 0;
    virtual std::unique_ptr<TDBConnection> CloneConnection() const = 0;
    // Reads the server version class.
    virtual void ConnectionOK();
    // Sets up the connection of a section and connects; the error text, empty on success.
    virtual QString ReadIni(const QString& _Section, const TDbIni& _inif) = 0;

    const QString& User() const { return FUser; }
    void SetUser(const QString& Value) { FUser = Value; }
    const QString& Password() const { return FPassword; }
    void SetPassword(const QString& Value) { FPassword = Value; }
    TSQLType DBType() const { return FDBType; }
    void SetDBType(TSQLType Value) { FDBType = Value; }
    TSQLSubType DBSubType() const { return FDBSubType; }
    // Also tells the owning database module.
    void SetDBSubType(TSQLSubType Value);

protected:
    TDDBBase* FOwner;
    QString FUser;
    QString FPassword;
    TSQLType FDBType = SQL_MSSQL;
    TSQLSubType FDBSubType = SQLST_UNKNOWN;
};

// The module over Qt Sql: QSQLITE for SQLite, QMARIADB for MySQL/MariaDB, QODBC for
// SQL Server (FreeTDS), Access and any section with DriverID=ODBC.
class TDQtDB : public TDDBModBase {
public:
    using TDDBModBase::TDDBModBase;

    bool Connect(QString& Error) override;
    QString GetDBText() const override;
    QString GetDBName() const override { return FDatabase; }
    void GetTableNames(QStringList& _list) override;
    std::unique_ptr<IDBQueryX> CreateQuery() override;
    TDBConnection* GetConnection() override { return FConnection.get(); }
    std::unique_ptr<TDBConnection> CloneConnection() const override;
    QString ReadIni(const QString& _Section, const TDbIni& _inif) override;

    // The connection settings of a section (without connecting); the error text, empty
    // when the section can be used.
    QString ConnectionParams(const QString& _Section, const TDbIni& _inif, TDBConnection::TParams& Params,
                             TIsolationLevel& Isolation) const;

private:
    std::unique_ptr<TDBConnection> FConnection;
    QString FServer;
    QString FDatabase;
};

// The isolation level named by "IsolationLevel" of [DATENBANK] (read committed for
// every other text).
TIsolationLevel IsolationLevelFromText(const QString& Text);
// One attribute of an ODBC connection string, its value in braces so that no character
// of it can start another attribute.
QString ODBCAttribute(const QString& Name, const QString& Value);

#endif
