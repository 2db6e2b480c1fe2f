#ifndef DB_TEST_SUPPORT_TEST_DATABASE_H
#define DB_TEST_SUPPORT_TEST_DATABASE_H

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;
class TDDBBase;

// The ways a test reaches a database: an SQLite file, MariaDB through its own driver,
// and MariaDB through ODBC (the MariaDB ODBC driver under unixODBC).
enum class TTestDBKind { SQLite, MariaDB, ODBC };

QString TestDBKindName(TTestDBKind Kind);

// A fresh, empty database for one test, connected through db.ini text, and removed
// again at the end. When the kind cannot be had here (no server binaries, no ODBC
// driver), SkipReason says why; any other failure is Error.
class TTestDatabase {
public:
    explicit TTestDatabase(TTestDBKind Kind);
    ~TTestDatabase();
    TTestDatabase(const TTestDatabase&) = delete;
    TTestDatabase& operator=(const TTestDatabase&) = delete;

    TTestDBKind Kind() const { return FKind; }
    bool Ready() const { return FDB != nullptr; }
    const QString& SkipReason() const { return FSkipReason; }
    const QString& Error() const { return FError; }

    TDDBBase& DBBase() const { return *FDB; }
    // The db.ini text that reaches this database.
    const QStringList& DbIniLines() const { return FDbIni; }
    // A further database module on the same database (another user of it).
    std::unique_ptr<TDDBBase> Connect() const;

    // The tables of a small booking: a cylinder (BEHAELTER), its events (FLAEVENT) and
    // their detail rows (FLAEVENTDETAIL), in the column types of the kind.
    void CreateBookingTables() const;
    // The change-history tables histkopf and histzeile, hk_Where with the width given.
    void CreateHistoryTables(int WhereWidth = 200) const;

private:
    TTestDBKind FKind;
    QString FSkipReason;
    QString FError;
    QString FSchema;
    std::unique_ptr<QTemporaryDir> FDir;
    QStringList FDbIni;
    std::unique_ptr<TDDBBase> FDB;
};

// The ODBC driver of MariaDB, empty when it is not installed.
QString MariaDBODBCDriverPath();

#endif
