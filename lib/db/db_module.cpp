#include "db_module.h"

#include "db_base.h"
#include "db_ini.h"
#include "error_log.h"
#include "query_qt.h"
#include "sql_dialect.h"
#include "tools.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The value of a key of the section (case ignored), empty when missing.
QString Value(const TDbIni::TKeyValues& Values, const QString& Key)
{
    for (const auto& kv : Values)
        if (kv.first.compare(Key, Qt::CaseInsensitive) == 0)
            return kv.second;
    return QString();
}

bool IsQtOptionKey(const QString& Key)
{
    static const QStringList prefixes{QStringLiteral("QSQLITE_"), QStringLiteral("MYSQL_"), QStringLiteral("CLIENT_"),
                                      QStringLiteral("SQL_ATTR_"), QStringLiteral("UNIX_SOCKET")};
    for (const QString& p : prefixes)
        if (Key.startsWith(p, Qt::CaseInsensitive))
            return true;
    return false;
}

QString DefaultODBCDriver(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return QStringLiteral("FreeTDS");
    case SQL_ACCESS: return QStringLiteral("Microsoft Access Driver (*.mdb, *.accdb)");
    case SQL_MYSQL: return QStringLiteral("MariaDB Unicode");
    case SQL_SQLITE: return QStringLiteral("SQLite3");
    }
    return QString();
}

}  // namespace

TIsolationLevel IsolationLevelFromText(const QString& Text)
{
    if (Text == QLatin1String("DirtyRead"))
        return TIsolationLevel::DirtyRead;
    if (Text == QLatin1String("RepeatableRead"))
        return TIsolationLevel::RepeatableRead;
    if (Text == QLatin1String("Serializible"))
        return TIsolationLevel::Serializable;
    if (Text == QLatin1String("Snapshot"))
        return TIsolationLevel::Snapshot;
    if (Text == QLatin1String("Unspecified"))
        return TIsolationLevel::Unspecified;
    return TIsolationLevel::ReadCommitted;
}

QString ODBCAttribute(const QString& Name, const QString& Value)
{
    QString v = Value;
    v.replace(u'}', QStringLiteral("}}"));
    return Name + QStringLiteral("={") + v + u'}';
}

void TDDBModBase::SetDBSubType(TSQLSubType Value)
{
    FDBSubType = Value;
    if (FOwner)
        FOwner->SetDBSubType(Value);
}

void TDDBModBase::ConnectionOK()
{
    SetDBSubType(SQLST_UNKNOWN);
    TDBConnection* c = GetConnection();
    if (!c)
        return;
    const QString select = c->Dialect().VersionSelect();
    if (select.isEmpty())
        return;
    try {
        const QList<QVariant> row = c->OpenFirstRow(select);
        if (!row.isEmpty() && !row.first().toString().isEmpty())
            SetDBSubType(c->Dialect().SubTypeFromVersion(row.first().toString()));
    } catch (const EDatabaseError& e) {
        ToErrorLog(QStringLiteral("Server version not readable: ") + e.Message());
    }
}

bool TDQtDB::Connect(QString& Error)
{
    if (!FConnection) {
        Error = QStringLiteral("Exception: EDatabaseError, no connection set up");
        return false;
    }
    QString reason;
    if (FConnection->Open(reason))
        return true;
    Error = QStringLiteral("Exception: EDatabaseError, ") + reason;
    return false;
}

QString TDQtDB::GetDBText() const
{
    return FServer + u'/' + FDatabase;
}

void TDQtDB::GetTableNames(QStringList& _list)
{
    _list.clear();
    if (!FConnection)
        return;
    const QString select = FConnection->Dialect().TableNamesSelect();
    if (select.isEmpty()) {
        _list = FConnection->DriverTables();
        return;
    }
    TResultSet result;
    FConnection->Execute(select, {}, &result);
    for (result.First(); !result.Eof(); result.Next())
        _list.append(result.Value(0).toString());
}

std::unique_ptr<IDBQueryX> TDQtDB::CreateQuery()
{
    return std::make_unique<TQtQueryX>(FConnection.get());
}

std::unique_ptr<TDBConnection> TDQtDB::CloneConnection() const
{
    return FConnection ? FConnection->Clone() : nullptr;
}

QString TDQtDB::ConnectionParams(const QString& _Section, const TDbIni& _inif, TDBConnection::TParams& Params,
                                 TIsolationLevel& Isolation) const
{
    const TDbIni::TKeyValues values = _inif.SectionValues(_Section);
    Isolation = IsolationLevelFromText(_inif.ReadString(QStringLiteral("DATENBANK"), QStringLiteral("IsolationLevel")));
    QString server = Value(values, QStringLiteral("Server"));
    if (server.isEmpty())
        server = Value(values, QStringLiteral("Host"));
    const QString port = Value(values, QStringLiteral("Port"));
    const QString database = Value(values, QStringLiteral("Database"));
    const bool odbc = FDBType == SQL_MSSQL || FDBType == SQL_ACCESS
                      || Value(values, QStringLiteral("DriverID")).compare(QStringLiteral("ODBC"), Qt::CaseInsensitive) == 0;
    Params = TDBConnection::TParams();
    QStringList options;
    for (const auto& kv : values)
        if (IsQtOptionKey(kv.first))
            options.append(kv.first + u'=' + kv.second);

    if (odbc) {
        Params.QtDriver = QStringLiteral("QODBC");
        QStringList cs;
        const QString dsn = Value(values, QStringLiteral("DataSource"));
        if (!dsn.isEmpty()) {
            cs.append(ODBCAttribute(QStringLiteral("DSN"), dsn));
        } else {
            QString driver = Value(values, QStringLiteral("ODBCDriver"));
            if (driver.isEmpty())
                driver = DefaultODBCDriver(FDBType);
            cs.append(ODBCAttribute(QStringLiteral("DRIVER"), driver));
        }
        if (FDBType == SQL_ACCESS) {
            cs.append(ODBCAttribute(QStringLiteral("DBQ"), database));
        } else {
            if (!server.isEmpty())
                cs.append(ODBCAttribute(QStringLiteral("SERVER"), server));
            if (!port.isEmpty())
                cs.append(ODBCAttribute(QStringLiteral("PORT"), port));
            if (!database.isEmpty())
                cs.append(ODBCAttribute(QStringLiteral("DATABASE"), database));
        }
        if (!FUser.isEmpty())
            cs.append(ODBCAttribute(QStringLiteral("UID"), FUser));
        if (!FPassword.isEmpty())
            cs.append(ODBCAttribute(QStringLiteral("PWD"), FPassword));
        if (FDBType == SQL_MSSQL) {
            cs.append(QStringLiteral("TDS_Version=7.4"));
            cs.append(QStringLiteral("ClientCharset=UTF-8"));
        } else if (FDBType == SQL_MYSQL) {
            cs.append(QStringLiteral("CHARSET=utf8mb4"));
            cs.append(QStringLiteral("OPTION=2"));  // report matched rows, as the other drivers do
        }
        const QString advanced = Value(values, QStringLiteral("ODBCAdvanced"));
        if (!advanced.isEmpty())
            cs.append(advanced);
        Params.DatabaseName = cs.join(u';');
        Params.ConnectOptions = options.join(u';');
        return QString();
    }

    if (FDBType == SQL_MYSQL) {
        Params.QtDriver = QStringLiteral("QMARIADB");
        Params.HostName = server;
        Params.Port = port.isEmpty() ? -1 : port.toInt();
        Params.DatabaseName = database;
        Params.UserName = FUser;
        Params.Password = FPassword;
        options.prepend(QStringLiteral("CLIENT_FOUND_ROWS"));
        Params.ConnectOptions = options.join(u';');
        return QString();
    }

    // SQLite: a file. It is created only when the section asks for it, so that a wrong
    // path never leaves an empty database behind.
    Params.QtDriver = QStringLiteral("QSQLITE");
    if (database.isEmpty())
        return QStringLiteral("No database file given in section ") + _Section;
    QString path = database;
    if (QFileInfo(path).isRelative()) {
        const QString base = _inif.FileName().isEmpty() ? ProgramDataDir() : QFileInfo(_inif.FileName()).absolutePath();
        path = QDir(base).absoluteFilePath(path);
    }
    const QString mode = Value(values, QStringLiteral("OpenMode"));
    const bool create = mode.startsWith(QStringLiteral("Create"), Qt::CaseInsensitive);
    if (mode.compare(QStringLiteral("ReadOnly"), Qt::CaseInsensitive) == 0)
        options.prepend(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!create && !QFileInfo::exists(path))
        return QStringLiteral("Database file not found: ") + path;
    options.prepend(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    Params.DatabaseName = path;
    Params.ConnectOptions = options.join(u';');
    return QString();
}

QString TDQtDB::ReadIni(const QString& _Section, const TDbIni& _inif)
{
    TDBConnection::TParams params;
    TIsolationLevel isolation = TIsolationLevel::ReadCommitted;
    const QString error = ConnectionParams(_Section, _inif, params, isolation);
    if (!error.isEmpty())
        return error;
    const TDbIni::TKeyValues values = _inif.SectionValues(_Section);
    FServer = params.HostName.isEmpty() ? Value(values, QStringLiteral("Server")) : params.HostName;
    if (FServer.isEmpty())
        FServer = Value(values, QStringLiteral("Host"));
    FDatabase = Value(values, QStringLiteral("Database"));
    FConnection = std::make_unique<TDBConnection>(params, CreateSQLDialect(FDBType), isolation);
    QString connectError;
    if (!Connect(connectError))
        return connectError;
    ConnectionOK();
    return QString();
}
