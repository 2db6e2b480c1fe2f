#ifndef DB_TEST_SUPPORT_MARIADB_TEST_SERVER_H
#define DB_TEST_SUPPORT_MARIADB_TEST_SERVER_H

#include <QString>

#include <memory>

class QProcess;
class TDBConnection;

// A MariaDB server of this process alone: its data folder is a copy of a template made
// once per build folder, it listens on its own socket and on a free loopback port, runs
// with lower_case_table_names=1, utf8mb4 and a strict sql_mode (with
// NO_BACKSLASH_ESCAPES, which connections must cope with), and it dies with the process.
class TMariaDBTestServer {
public:
    TMariaDBTestServer();
    ~TMariaDBTestServer();  // stops the server and removes its data folder
    TMariaDBTestServer(const TMariaDBTestServer&) = delete;
    TMariaDBTestServer& operator=(const TMariaDBTestServer&) = delete;

    // Whether mariadbd and mariadb-install-db are installed.
    static bool BinariesAvailable();

    // Starts the server (once); false with the reason.
    bool Start(QString& Error);
    void Stop();
    bool Running() const;

    int Port() const { return FPort; }
    const QString& SocketPath() const { return FSocket; }
    // The login the tests use (all rights, loopback only).
    static QString User() { return QStringLiteral("vrektest"); }
    static QString Password() { return QStringLiteral("Vr3k;Test}pw"); }

    // Runs an administrative statement as root over the socket.
    void Admin(const QString& SQL);

private:
    bool PrepareTemplate(const QString& Template, QString& Error);
    bool Launch(QString& Error);

    std::unique_ptr<QProcess> FProcess;
    std::unique_ptr<TDBConnection> FAdmin;
    QString FRunDir;
    QString FSocket;
    int FPort = 0;
};

// The server shared by all tests of this process: started at the first call, stopped by
// StopSharedMariaDBServer (a test environment's tear-down) or at process exit.
TMariaDBTestServer* SharedMariaDBServer(QString& Error);
void StopSharedMariaDBServer();

#endif
