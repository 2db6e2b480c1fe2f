#include "mariadb_test_server.h"

#include "db_connection.h"
#include "db_types.h"
#include "sql_dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QStringList kSearchPaths{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/sbin"),
                               QStringLiteral("/usr/local/bin")};

QString FindBinary(const QString& Name)
{
    QString path = QStandardPaths::findExecutable(Name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(Name, kSearchPaths);
    return path;
}

QString WorkDir()
{
    return QStringLiteral(VREK_TEST_WORK_DIR) + QStringLiteral("/mariadb");
}

bool CopyFolder(const QString& From, const QString& To)
{
    if (!QDir().mkpath(To))
        return false;
    QDirIterator it(From, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = To + u'/' + QDir(From).relativeFilePath(source);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

int FreeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

QString ReadLog(const QString& File)
{
    QFile f(File);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).right(2000);
}

// Options shared by the template and the running server.
QStringList ServerOptions()
{
    QStringList options{QStringLiteral("--no-defaults"),
                        QStringLiteral("--lower-case-table-names=1"),
                        QStringLiteral("--character-set-server=utf8mb4"),
                        QStringLiteral("--collation-server=utf8mb4_unicode_ci"),
                        QStringLiteral("--innodb-log-file-size=8M"),
                        QStringLiteral("--innodb-buffer-pool-size=16M")};
    if (::geteuid() == 0)
        options.append(QStringLiteral("--user=root"));
    return options;
}

// Removes the data folders of test processes that ended without cleaning up (killed by a
// time-out, for example); their servers went with them.
void RemoveStaleRunFolders()
{
    const QDir work(WorkDir());
    for (const QString& name : work.entryList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 pid = name.section(u'-', 1, 1).toLongLong();
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            QDir(work.filePath(name)).removeRecursively();
    }
}

}  // namespace

TMariaDBTestServer::TMariaDBTestServer() = default;

TMariaDBTestServer::~TMariaDBTestServer()
{
    Stop();
}

bool TMariaDBTestServer::BinariesAvailable()
{
    return !FindBinary(QStringLiteral("mariadbd")).isEmpty() && !FindBinary(QStringLiteral("mariadb-install-db")).isEmpty();
}

bool TMariaDBTestServer::Running() const
{
    return FProcess && FProcess->state() == QProcess::Running;
}

bool TMariaDBTestServer::PrepareTemplate(const QString& Template, QString& Error)
{
    // One template per build folder, made by the first process that needs it.
    QDir().mkpath(WorkDir());
    QLockFile lock(WorkDir() + QStringLiteral("/template.lock"));
    lock.setStaleLockTime(120000);
    if (!lock.tryLock(300000)) {
        Error = QStringLiteral("the MariaDB template folder stays locked: ") + WorkDir();
        return false;
    }
    if (QFile::exists(Template + QStringLiteral("/.complete")))
        return true;
    QDir(Template).removeRecursively();
    const QString building = Template + QStringLiteral(".new");
    QDir(building).removeRecursively();
    QProcess install;
    install.setProgram(FindBinary(QStringLiteral("mariadb-install-db")));
    QStringList args = ServerOptions();
    args << QStringLiteral("--datadir=") + building << QStringLiteral("--auth-root-authentication-method=normal")
         << QStringLiteral("--skip-test-db");
    install.setArguments(args);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start();
    if (!install.waitForFinished(180000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0) {
        Error = QStringLiteral("mariadb-install-db failed: ") + QString::fromLocal8Bit(install.readAll()).right(2000);
        install.kill();
        install.waitForFinished();
        return false;
    }
    if (!QDir().rename(building, Template)) {
        Error = QStringLiteral("cannot rename the MariaDB template folder");
        return false;
    }
    QFile done(Template + QStringLiteral("/.complete"));
    done.open(QIODevice::WriteOnly);
    return true;
}

bool TMariaDBTestServer::Launch(QString& Error)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        FPort = FreeLoopbackPort();
        const QString log = FRunDir + QStringLiteral("/error.log");
        QFile::remove(log);
        QFile::remove(FSocket);
        FProcess = std::make_unique<QProcess>();
        FProcess->setProgram(FindBinary(QStringLiteral("mariadbd")));
        QStringList args = ServerOptions();
        args << QStringLiteral("--datadir=") + FRunDir + QStringLiteral("/data") << QStringLiteral("--socket=") + FSocket
             << QStringLiteral("--port=") + QString::number(FPort) << QStringLiteral("--bind-address=127.0.0.1")
             << QStringLiteral("--pid-file=") + FRunDir + QStringLiteral("/mariadbd.pid") << QStringLiteral("--log-error=") + log
             << QStringLiteral("--skip-log-bin") << QStringLiteral("--performance-schema=OFF")
             << QStringLiteral("--skip-name-resolve") << QStringLiteral("--innodb-flush-log-at-trx-commit=2")
             << QStringLiteral("--sql-mode=STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ZERO_DATE,NO_ZERO_IN_DATE,"
                               "NO_ENGINE_SUBSTITUTION,NO_BACKSLASH_ESCAPES");
        FProcess->setArguments(args);
        FProcess->setStandardOutputFile(QProcess::nullDevice());
        FProcess->setStandardErrorFile(QProcess::nullDevice());
        // The server goes when this process goes, however it ends.
        FProcess->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        FProcess->start();
        if (!FProcess->waitForStarted(10000)) {
            Error = QStringLiteral("mariadbd does not start: ") + FProcess->errorString();
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        bool ready = false;
        while (timer.elapsed() < 60000 && FProcess->state() == QProcess::Running) {
            if (QFile::exists(FSocket)) {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(FPort));
                if (probe.waitForConnected(200)) {
                    ready = true;
                    break;
                }
            }
            FProcess->waitForFinished(50);
        }
        if (ready)
            return true;
        const QString text = ReadLog(log);
        FProcess->kill();
        FProcess->waitForFinished(10000);
        FProcess.reset();
        if (!text.contains(QStringLiteral("Bind on TCP/IP port")) && !text.contains(QStringLiteral("Address already in use"))) {
            Error = QStringLiteral("mariadbd did not become ready: ") + text;
            return false;
        }
    }
    Error = QStringLiteral("mariadbd found no free loopback port");
    return false;
}

bool TMariaDBTestServer::Start(QString& Error)
{
    if (Running())
        return true;
    if (!BinariesAvailable()) {
        Error = QStringLiteral("MariaDB server binaries (mariadbd, mariadb-install-db) are not installed");
        return false;
    }
    const QString templ = WorkDir() + QStringLiteral("/template");
    if (!PrepareTemplate(templ, Error))
        return false;
    RemoveStaleRunFolders();
    FRunDir = WorkDir() + QStringLiteral("/run-") + QString::number(QCoreApplication::applicationPid()) + u'-'
              + QString::number(QRandomGenerator::global()->generate(), 16);
    QDir(FRunDir).removeRecursively();
    if (!CopyFolder(templ, FRunDir + QStringLiteral("/data"))) {
        Error = QStringLiteral("cannot copy the MariaDB template to ") + FRunDir;
        return false;
    }
    FSocket = FRunDir + QStringLiteral("/mariadbd.sock");
    if (FSocket.toLocal8Bit().size() > 100)  // the limit of socket paths
        FSocket = QDir::tempPath() + QStringLiteral("/vrek-mariadb-") + QFileInfo(FRunDir).fileName() + QStringLiteral(".sock");
    if (!Launch(Error)) {
        Stop();
        return false;
    }
    TDBConnection::TParams admin;
    admin.QtDriver = QStringLiteral("QMARIADB");
    admin.UserName = QStringLiteral("root");
    admin.ConnectOptions = QStringLiteral("UNIX_SOCKET=") + FSocket;
    FAdmin = std::make_unique<TDBConnection>(admin, CreateSQLDialect(SQL_MYSQL), TIsolationLevel::ReadCommitted);
    try {
        FAdmin->EnsureOpen();
        const QString password = FAdmin->Dialect().StrToSQLStr(Password());
        Admin(QStringLiteral("CREATE USER '") + User() + QStringLiteral("'@'127.0.0.1' IDENTIFIED BY '") + password + u'\'');
        Admin(QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '") + User() + QStringLiteral("'@'127.0.0.1'"));
    } catch (const EDatabaseError& e) {
        Error = QStringLiteral("MariaDB test server: ") + e.Message();
        Stop();
        return false;
    }
    return true;
}

void TMariaDBTestServer::Admin(const QString& SQL)
{
    if (!FAdmin)
        throw EDatabaseError(QStringLiteral("the MariaDB test server is not running"));
    FAdmin->Exec(SQL);
}

void TMariaDBTestServer::Stop()
{
    FAdmin.reset();
    if (FProcess) {
        if (FProcess->state() != QProcess::NotRunning) {
            FProcess->terminate();
            if (!FProcess->waitForFinished(30000)) {
                FProcess->kill();
                FProcess->waitForFinished(10000);
            }
        }
        FProcess.reset();
    }
    if (!FRunDir.isEmpty()) {
        QDir(FRunDir).removeRecursively();
        FRunDir.clear();
    }
    if (!FSocket.isEmpty()) {
        QFile::remove(FSocket);
        FSocket.clear();
    }
}

namespace {

std::unique_ptr<TMariaDBTestServer>& SharedServerSlot()
{
    static std::unique_ptr<TMariaDBTestServer> server;
    return server;
}

QString& SharedServerError()
{
    static QString error;
    return error;
}

}  // namespace

TMariaDBTestServer* SharedMariaDBServer(QString& Error)
{
    std::unique_ptr<TMariaDBTestServer>& slot = SharedServerSlot();
    if (!slot && SharedServerError().isEmpty()) {
        auto server = std::make_unique<TMariaDBTestServer>();
        QString error;
        if (server->Start(error))
            slot = std::move(server);
        else
            SharedServerError() = error;
    }
    Error = SharedServerError();
    return slot.get();
}

void StopSharedMariaDBServer()
{
    SharedServerSlot().reset();
}
