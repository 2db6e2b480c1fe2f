#include "test_database.h"

#include "cipher.h"
#include "db_base.h"
#include "db_connection.h"
#include "mariadb_test_server.h"
#include "query_x.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QAtomicInt g_schemaCounter;

// Column types of the kinds the tests create tables on.
QString IdColumn(bool MySQL)
{
    return MySQL ? QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
}

QString DateTimeColumn(bool MySQL)
{
    return MySQL ? QStringLiteral("DATETIME(3)") : QStringLiteral("DATETIME");
}

void ExecAll(TDDBBase& DB, const QStringList& Statements)
{
    TQueryX q(DB);
    for (const QString& sql : Statements) {
        q.SQL() = QStringList{sql};
        q.ExecSQL();
    }
}

}  // namespace

QString TestDBKindName(TTestDBKind Kind)
{
    switch (Kind) {
    case TTestDBKind::SQLite: return QStringLiteral("SQLite");
    case TTestDBKind::MariaDB: return QStringLiteral("MariaDB");
    case TTestDBKind::ODBC: return QStringLiteral("ODBC");
    }
    return QString();
}

QString MariaDBODBCDriverPath()
{
    const QStringList candidates{QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so"),
                                 QStringLiteral("/usr/lib/aarch64-linux-gnu/odbc/libmaodbc.so"),
                                 QStringLiteral("/usr/lib/odbc/libmaodbc.so"), QStringLiteral("/usr/local/lib/libmaodbc.so")};
    for (const QString& c : candidates)
        if (QFileInfo::exists(c))
            return c;
    return QString();
}

TTestDatabase::TTestDatabase(TTestDBKind Kind) : FKind(Kind)
{
    FDbIni << QStringLiteral("[DATENBANK]") << QStringLiteral("DEFAULT=TEST") << QStringLiteral("[TEST]");
    if (Kind == TTestDBKind::SQLite) {
        FDir = std::make_unique<QTemporaryDir>(QStringLiteral(VREK_TEST_WORK_DIR) + QStringLiteral("/sqlite-XXXXXX"));
        QDir().mkpath(QStringLiteral(VREK_TEST_WORK_DIR));
        if (!FDir->isValid()) {
            FDir = std::make_unique<QTemporaryDir>();
        }
        FDbIni << QStringLiteral("TYPE=SQLITE") << QStringLiteral("Database=") + FDir->filePath(QStringLiteral("test.db"))
               << QStringLiteral("OpenMode=CreateUTF8");
    } else {
        if (!TMariaDBTestServer::BinariesAvailable()) {
            FSkipReason = QStringLiteral("MariaDB server binaries (mariadbd, mariadb-install-db) are not installed");
            return;
        }
        const QString driver = MariaDBODBCDriverPath();
        if (Kind == TTestDBKind::ODBC && driver.isEmpty()) {
            FSkipReason = QStringLiteral("the MariaDB ODBC driver (libmaodbc.so, package odbc-mariadb) is not installed");
            return;
        }
        QString error;
        TMariaDBTestServer* server = SharedMariaDBServer(error);
        if (!server) {
            FError = error;
            return;
        }
        FSchema = QStringLiteral("t") + QString::number(QCoreApplication::applicationPid()) + u'_'
                  + QString::number(g_schemaCounter.fetchAndAddRelaxed(1) + 1);
        try {
            server->Admin(QStringLiteral("CREATE DATABASE ") + FSchema
                          + QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"));
        } catch (const EDatabaseError& e) {
            FError = e.Message();
            FSchema.clear();
            return;
        }
        FDbIni << QStringLiteral("TYPE=MYSQL") << QStringLiteral("Server=127.0.0.1")
               << QStringLiteral("Port=") + QString::number(server->Port()) << QStringLiteral("Database=") + FSchema
               << QStringLiteral("USER NAME=") + TMariaDBTestServer::User()
               << QStringLiteral("SPASSWORD=") + EncryptStoredPassword(TMariaDBTestServer::Password());
        if (Kind == TTestDBKind::ODBC)
            FDbIni << QStringLiteral("DriverID=ODBC") << QStringLiteral("ODBCDriver=") + driver;
    }
    FDB = Connect();
    if (!FDB->ValidDB()) {
        FError = QStringLiteral("cannot connect to the ") + TestDBKindName(Kind) + QStringLiteral(" test database: ")
                 + FDB->LastError();
        FDB.reset();
    }
}

TTestDatabase::~TTestDatabase()
{
    FDB.reset();
    if (!FSchema.isEmpty()) {
        QString error;
        if (TMariaDBTestServer* server = SharedMariaDBServer(error)) {
            try {
                server->Admin(QStringLiteral("DROP DATABASE IF EXISTS ") + FSchema);
            } catch (const EDatabaseError&) {
            }
        }
    }
}

std::unique_ptr<TDDBBase> TTestDatabase::Connect() const
{
    return TDDBBase::CreateDbIniContent(FDbIni);
}

void TTestDatabase::CreateBookingTables() const
{
    const bool mysql = FDB->DBType() == SQL_MYSQL;
    const QString id = IdColumn(mysql);
    const QString dateTime = DateTimeColumn(mysql);
    const QString blob = mysql ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
    const QStringList tables{
        QStringLiteral("CREATE TABLE BEHAELTER (ID %1, BARCODE VARCHAR(20) NOT NULL, NOTIZ VARCHAR(200), "
                       "GEWICHT DOUBLE PRECISION, PRUEFDATUM %2, PRUEFDATUM_TZO INT, BILD %3)")
            .arg(id, dateTime, blob),
        QStringLiteral("CREATE TABLE FLAEVENT (ID %1, BEHAELTER_ID INT NOT NULL, ART VARCHAR(10) NOT NULL, "
                       "E_DATUM %2, E_DATUM_TZO INT)")
            .arg(id, dateTime),
        QStringLiteral("CREATE TABLE FLAEVENTDETAIL (ID %1, FLAEVENT_ID INT NOT NULL, BEHAELTER_ID INT NOT NULL, "
                       "WERT VARCHAR(10) NOT NULL)")
            .arg(id)};
    ExecAll(*FDB, tables);
}

void TTestDatabase::CreateHistoryTables(int WhereWidth) const
{
    const bool mysql = FDB->DBType() == SQL_MYSQL;
    const QString id = IdColumn(mysql);
    const QString dateTime = DateTimeColumn(mysql);
    const QStringList tables{
        QStringLiteral("CREATE TABLE histkopf (hk_ID %1, hk_tabname VARCHAR(40), hk_funcID INT, hk_key VARCHAR(60), "
                       "hk_datum %2, hk_datum_TZO INT, hk_user VARCHAR(30), hk_pcname VARCHAR(30), hk_Where VARCHAR(%3))")
            .arg(id, dateTime)
            .arg(WhereWidth),
        QStringLiteral("CREATE TABLE histzeile (hz_ID %1, hz_kopfID INT NOT NULL, hz_feld VARCHAR(30), "
                       "hz_altwert VARCHAR(100), hz_neuwert VARCHAR(100))")
            .arg(id)};
    ExecAll(*FDB, tables);
}
