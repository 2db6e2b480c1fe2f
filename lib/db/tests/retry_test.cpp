#include "db_fixture.h"
#include "log_fixture.h"

#include "db_connection.h"
#include "mariadb_test_server.h"
#include "sql_dialect.h"

#include <QHostAddress>
#include <QScopeGuard>
#include <QTcpServer>

#include <functional>
#include <optional>

namespace {

// What a failure must come out as.
enum class TExpect { Statement, NotRun, MayHaveRun, Lost };

const char* ExpectName(TExpect E)
{
    switch (E) {
    case TExpect::Statement: return "statement error";
    case TExpect::NotRun: return "connection lost, statement not run";
    case TExpect::MayHaveRun: return "connection lost, statement may have run";
    case TExpect::Lost: return "connection lost";
    }
    return "";
}

bool Matches(TExpect Outcome, TExpect Expected)
{
    if (Expected == TExpect::Lost)
        return Outcome == TExpect::NotRun || Outcome == TExpect::MayHaveRun;
    return Outcome == Expected;
}

// How a failure came out: nothing, a statement error, or a lost connection.
std::optional<TExpect> Outcome(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const EDBConnectionLost& e) {
        return e.MayHaveRun() ? TExpect::MayHaveRun : TExpect::NotRun;
    } catch (const EDatabaseError&) {
        return TExpect::Statement;
    }
    return std::nullopt;
}

// A loopback port on which nothing listens.
int DeadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A connection to a MariaDB server that is not there.
std::unique_ptr<TDBConnection> DeadConnection()
{
    TDBConnection::TParams p;
    p.QtDriver = QStringLiteral("QMARIADB");
    p.HostName = QStringLiteral("127.0.0.1");
    p.Port = DeadPort();
    p.DatabaseName = QStringLiteral("none");
    p.UserName = QStringLiteral("nobody");
    return std::make_unique<TDBConnection>(p, CreateSQLDialect(SQL_MYSQL), TIsolationLevel::ReadCommitted);
}

// Ends the server side of a connection, as a restart of the server or a network fault does.
void KillConnection(TDBConnection& Connection)
{
    const QString id = Connection.OpenFirstRow(QStringLiteral("SELECT CONNECTION_ID()")).value(0).toString();
    QString error;
    TMariaDBTestServer* server = SharedMariaDBServer(error);
    ASSERT_NE(server, nullptr) << error.toStdString();
    server->Admin(QStringLiteral("KILL CONNECTION ") + id);
}

int Occurrences(const QString& Text, const QString& What)
{
    return static_cast<int>(Text.count(What));
}

}  // namespace

// The dialects class failures by the numbers of their servers and client libraries.
TEST(RetryClassification, ErrorNumbersOfEachKind)
{
    const struct {
        TSQLType Kind;
        const char* Driver;
        const char* Code;
        const char* Text;
        TDBErrorKind Expected;
    } cases[] = {
        {SQL_MYSQL, "QMARIADB", "1062", "Duplicate entry '1' for key 'PRIMARY'", TDBErrorKind::dekStatement},
        {SQL_MYSQL, "QMARIADB", "1064", "You have an error in your SQL syntax", TDBErrorKind::dekStatement},
        {SQL_MYSQL, "QMARIADB", "1213", "Deadlock found when trying to get lock", TDBErrorKind::dekStatement},
        {SQL_MYSQL, "QMARIADB", "2002", "Can't connect to server", TDBErrorKind::dekNotConnected},
        {SQL_MYSQL, "QMARIADB", "2006", "Server has gone away", TDBErrorKind::dekNotConnected},
        {SQL_MYSQL, "QMARIADB", "2013", "Lost connection to server during query", TDBErrorKind::dekConnectionLost},
        {SQL_MYSQL, "QMARIADB", "1927", "Connection was killed", TDBErrorKind::dekConnectionLost},
        {SQL_MYSQL, "QODBC", "2006", "[ma-3.1.15]Server has gone away", TDBErrorKind::dekNotConnected},
        {SQL_MYSQL, "QODBC", "", "", TDBErrorKind::dekNotConnected},  // Qt's ODBC driver on a closed connection
        {SQL_MSSQL, "QODBC", "2627", "Violation of PRIMARY KEY constraint", TDBErrorKind::dekStatement},
        {SQL_MSSQL, "QODBC", "1205", "Transaction was deadlocked", TDBErrorKind::dekStatement},
        {SQL_MSSQL, "QODBC", "20006", "Write to the server failed", TDBErrorKind::dekNotConnected},
        {SQL_MSSQL, "QODBC", "20009", "Unable to connect: Adaptive Server is unavailable", TDBErrorKind::dekNotConnected},
        {SQL_MSSQL, "QODBC", "20004", "Read from the server failed", TDBErrorKind::dekConnectionLost},
        {SQL_MSSQL, "QODBC", "10054", "An existing connection was forcibly closed", TDBErrorKind::dekConnectionLost},
        {SQL_MSSQL, "QODBC", "0", "[FreeTDS][SQL Server]Communication link failure", TDBErrorKind::dekConnectionLost},
        {SQL_SQLITE, "QSQLITE", "1555", "UNIQUE constraint failed: t.id", TDBErrorKind::dekStatement},
        {SQL_SQLITE, "QSQLITE", "5", "database is locked", TDBErrorKind::dekStatement},
        {SQL_SQLITE, "QSQLITE", "14", "unable to open database file", TDBErrorKind::dekNotConnected},
        {SQL_SQLITE, "QSQLITE", "522", "disk I/O error", TDBErrorKind::dekConnectionLost},
    };
    for (const auto& c : cases) {
        const TDBErrorReport report{QString::fromLatin1(c.Driver), QString::fromLatin1(c.Code), QString::fromLatin1(c.Text),
                                    QString()};
        EXPECT_EQ(CreateSQLDialect(c.Kind)->ClassifyError(report), c.Expected) << c.Driver << " " << c.Code << " " << c.Text;
    }
}

class RetryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FDatabase->CreateBookingTables();
        Exec(QStringLiteral("CREATE TABLE CODES (CODE VARCHAR(10) NOT NULL PRIMARY KEY)"));
    }
    bool Server() const { return GetParam() != TTestDBKind::SQLite; }
    std::int64_t Rows(const QString& Table) const { return Scalar(QStringLiteral("select count(*) from ") + Table).toLongLong(); }

    TLogFolder FLogs;
};

// Real failures of each driver, and what they come out as.
TEST_P(RetryTest, RealErrorsAreClassedPerDriver)
{
    TDBConnection& c = *DB().Connection();
    c.Exec(QStringLiteral("insert into CODES (CODE) values ('A')"));
    struct TCase {
        const char* Name;
        std::function<void()> Action;
        TExpect Expected;
    };
    std::vector<TCase> cases{
        {"duplicate key", [&] { c.Exec(QStringLiteral("insert into CODES (CODE) values ('A')")); }, TExpect::Statement},
        {"syntax", [&] { c.Exec(QStringLiteral("selec 1")); }, TExpect::Statement},
        {"unknown table", [&] { c.Exec(QStringLiteral("select * from NOSUCHTABLE")); }, TExpect::Statement},
    };
    if (Server()) {
        cases.push_back({"server unreachable", [] { DeadConnection()->EnsureOpen(); }, TExpect::NotRun});
        // After the server has ended the session the driver learns it either before it
        // sends (not run) or when the answer fails to come (may have run).
        cases.push_back({"session ended by the server",
                         [&] {
                             KillConnection(c);
                             c.Exec(QStringLiteral("insert into CODES (CODE) values ('K')"));
                         },
                         TExpect::Lost});
        cases.push_back({"inside a transaction",
                         [&] {
                             c.StartTransaction();
                             KillConnection(c);
                             c.Exec(QStringLiteral("insert into CODES (CODE) values ('T')"));
                         },
                         TExpect::NotRun});
    } else {
        cases.push_back({"file cannot be opened",
                         [] {
                             TDBConnection::TParams p;
                             p.QtDriver = QStringLiteral("QSQLITE");
                             p.DatabaseName = QStringLiteral("/nonexistent/folder/x.db");
                             TDBConnection(p, CreateSQLDialect(SQL_SQLITE), TIsolationLevel::ReadCommitted).EnsureOpen();
                         },
                         TExpect::NotRun});
        cases.push_back({"database locked",
                         [&] {
                             TDBConnection::TParams p = c.Params();
                             p.ConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=1");
                             TDBConnection other(p, CreateSQLDialect(SQL_SQLITE), TIsolationLevel::ReadCommitted);
                             c.StartTransaction();
                             c.Exec(QStringLiteral("insert into CODES (CODE) values ('L')"));
                             const auto rollback = qScopeGuard([&] { c.Rollback(); });
                             other.Exec(QStringLiteral("insert into CODES (CODE) values ('M')"));
                         },
                         TExpect::Statement});
    }
    for (const TCase& tc : cases) {
        const std::optional<TExpect> outcome = Outcome(tc.Action);
        ASSERT_TRUE(outcome.has_value()) << tc.Name << " did not fail";
        EXPECT_TRUE(Matches(*outcome, tc.Expected)) << tc.Name << ": " << ExpectName(*outcome);
        c.Rollback();
    }
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from CODES")), QStringLiteral("1"));
}

// A statement error is never tried again, and the connection with its session stays.
TEST_P(RetryTest, StatementErrorsAreNotRetriedAndKeepTheConnection)
{
    TDBConnection& c = *DB().Connection();
    c.Exec(QStringLiteral("CREATE TEMPORARY TABLE SESSIONMARK (X INT)"));
    TQueryX q(DB());
    q.SetTableName(QStringLiteral("CODES"));
    q.AddStr(QStringLiteral("CODE"), QStringLiteral("DUP"));
    q.ExecInsert();
    EXPECT_THROW(q.ExecInsert(), EDatabaseError);
    q.SQL() = QStringList{QStringLiteral("select NOCOLUMN from CODES")};
    EXPECT_THROW(q.Open(), EDatabaseError);
    const QString log = FLogs.ErrorLog();
    EXPECT_EQ(Occurrences(log, QStringLiteral("SQL-Exec-Error:")), 1) << log.toStdString();
    EXPECT_EQ(Occurrences(log, QStringLiteral("SQL-Open-Error:")), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("Reconnect (")));
    EXPECT_NO_THROW(c.Exec(QStringLiteral("select count(*) from SESSIONMARK")));  // the same session
    EXPECT_EQ(Rows(QStringLiteral("CODES")), 1);
}

// A read after the server has ended the session runs again after a reconnect, without a
// question; a write runs again only where it certainly did not run.
TEST_P(RetryTest, LostSessionIsReconnectedWhereThatIsSafe)
{
    if (!Server())
        GTEST_SKIP() << "an embedded database has no session to lose";
    int questions = 0;
    DB().SetDBMessageHook([&](const QString&, int) { return ++questions > 0; });
    TDBConnection& c = *DB().Connection();
    Exec(QStringLiteral("insert into CODES (CODE) values ('A')"));

    KillConnection(c);
    TQueryX q(DB());
    q.SQL() = QStringList{QStringLiteral("select count(*) from CODES")};
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsInteger(), 1);
    EXPECT_EQ(questions, 0);
    QString log = FLogs.ErrorLog();
    EXPECT_TRUE(log.contains(QStringLiteral("SQL-Open-Error:"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Reconnect (select count(*) from CODES)")));

    // A single insert: written once at most, and never reported as done when it was not.
    KillConnection(c);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("CODES"));
    q.AddStr(QStringLiteral("CODE"), QStringLiteral("W"));
    const std::optional<TExpect> insert = Outcome([&] { q.ExecInsert(); });
    EXPECT_EQ(Rows(QStringLiteral("CODES where CODE = 'W'")), insert ? 0 : 1);

    // A batch in a transaction of its own begins anew: the whole booking, once.
    KillConnection(c);
    q.SetCollectSQL(true);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("B-1"));
    q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_id"));
    q.AddStr(QStringLiteral("ART"), QStringLiteral("FUELL"));
    q.ExecInsert();
    const int key = q.FlushBuffer(QStringLiteral("@BEHAELTER_id"));
    EXPECT_GT(key, 0);
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 1);
    EXPECT_EQ(Rows(QStringLiteral("FLAEVENT where BEHAELTER_ID = ") + QString::number(key)), 1);
    EXPECT_EQ(questions, 0);
}

// Inside a transaction nothing is tried again: its earlier statements are gone with the
// connection, and every further statement and the commit fail until it ends.
TEST_P(RetryTest, NoRetryInsideATransactionAndTheTransactionStaysLost)
{
    if (!Server())
        GTEST_SKIP() << "an embedded database has no session to lose";
    TDBConnection& c = *DB().Connection();
    TQueryX q(DB());
    q.StartTransaction();
    q.SQL() = QStringList{QStringLiteral("insert into CODES (CODE) values ('T1')")};
    q.ExecSQL();
    KillConnection(c);
    q.SQL() = QStringList{QStringLiteral("insert into CODES (CODE) values ('T2')")};
    EXPECT_THROW(q.ExecSQL(), EDBConnectionLost);
    EXPECT_FALSE(FLogs.ErrorLog().contains(QStringLiteral("Reconnect (")));
    q.SQL() = QStringList{QStringLiteral("insert into CODES (CODE) values ('T3')")};
    EXPECT_THROW(q.ExecSQL(), EDatabaseError);  // would otherwise be written on its own
    EXPECT_THROW(q.CommitTransaction(), EDatabaseError);
    EXPECT_FALSE(q.InTransaction());
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(Rows(QStringLiteral("CODES")), 0);
    EXPECT_TRUE(FLogs.SQLErrorLog().contains(QStringLiteral("insert into CODES (CODE) values ('T2')")));
}

INSTANTIATE_DB_TEST_SUITE(RetryTest);

// The retry loop against a server that does not answer at all: every attempt fails
// before anything is sent.
class RetryLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDatabase.Ready()) << FDatabase.Error().toStdString();
        FDead = DeadConnection();
    }

    int Attempts(TQueryX& q)
    {
        q.SetOuterConnection(FDead.get());
        q.SQL() = QStringList{QStringLiteral("select 1")};
        const QString before = FLogs.ErrorLog();
        EXPECT_THROW(q.Open(), EDBConnectionLost);
        const QString added = FLogs.ErrorLog().mid(before.size());
        return Occurrences(added, QStringLiteral("SQL-Open-Error:"));
    }

    TLogFolder FLogs;
    TTestDatabase FDatabase{TTestDBKind::SQLite};
    std::unique_ptr<TDBConnection> FDead;
};

TEST_F(RetryLoopTest, QuietModeTriesFourTimesWithoutAsking)
{
    int questions = 0;
    FDatabase.DBBase().SetDBMessageHook([&](const QString&, int) { return ++questions > 0; });
    TQueryX q(FDatabase.DBBase());
    q.SetQuietMode(true);
    EXPECT_EQ(Attempts(q), 4);
    EXPECT_EQ(questions, 0);
    const QString log = FLogs.ErrorLog();
    EXPECT_EQ(Occurrences(log, QStringLiteral("Autoretry:")), 2);
    EXPECT_EQ(Occurrences(log, QStringLiteral("Reconnect (select 1)")), 3);
}

TEST_F(RetryLoopTest, FromTheSecondFailureTheUserIsAsked)
{
    QList<int> kinds;
    bool answer = true;
    FDatabase.DBBase().SetDBMessageHook([&](const QString&, int Kind) {
        kinds.append(Kind);
        return answer;
    });
    TQueryX q(FDatabase.DBBase());
    EXPECT_EQ(Attempts(q), 4);
    EXPECT_EQ(kinds, (QList<int>{2, 2}));  // Retry/Cancel, before the third and the fourth attempt

    kinds.clear();
    answer = false;  // Cancel
    EXPECT_EQ(Attempts(q), 2);
    EXPECT_EQ(kinds.size(), 1);
}

TEST_F(RetryLoopTest, SecondFailureWhileAQuestionIsOpenFailsAtOnce)
{
    int questions = 0;
    int innerAttempts = -1;
    std::unique_ptr<TDBConnection> other = DeadConnection();
    FDatabase.DBBase().SetDBMessageHook([&](const QString&, int) {
        if (++questions == 1) {
            TQueryX inner(FDatabase.DBBase());
            innerAttempts = Attempts(inner);
        }
        return false;
    });
    TQueryX q(FDatabase.DBBase());
    Attempts(q);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(innerAttempts, 2);  // its own question was not asked
}

TEST_F(RetryLoopTest, RetryLimitBelongsToTheConnection)
{
    TQueryX q(FDatabase.DBBase());
    q.SetQuietMode(true);
    q.SetOuterConnection(FDead.get());
    q.SetRETRYMAX(0);
    EXPECT_EQ(Attempts(q), 1);
    EXPECT_EQ(FDatabase.DBBase().Connection()->RetryMax(), 3);  // other connections keep theirs
    q.ResetRetryCount();
    EXPECT_EQ(q.RETRYMAX(), 3);
    EXPECT_EQ(Attempts(q), 4);

    // A transaction does not change any limit, and nested ones leave nothing behind.
    TQueryX t(FDatabase.DBBase());
    t.StartTransaction();
    t.StartTransaction();
    t.CommitTransaction();
    t.CommitTransaction();
    EXPECT_EQ(FDatabase.DBBase().Connection()->RetryMax(), 3);
}

// A dialect that takes the errors of SQLite's class 1 (no such table or column) for a
// lost connection, so that the rules can be seen at work on every statement kind.
class TLosingDialect : public TSQLDialectSQLite {
public:
    TDBErrorKind ClassifyError(const TDBErrorReport& Error) const override
    {
        return Error.NativeCode == QLatin1String("1") ? TDBErrorKind::dekConnectionLost : TSQLDialectSQLite::ClassifyError(Error);
    }
};

TEST_F(RetryLoopTest, OnlyReadsAndWritesThatSurelyDidNotRunAreRepeated)
{
    TQueryX setup(FDatabase.DBBase());
    setup.SQL() = QStringList{QStringLiteral("CREATE TABLE CODES (CODE VARCHAR(10) NOT NULL PRIMARY KEY)")};
    setup.ExecSQL();
    TDBConnection losing(FDatabase.DBBase().Connection()->Params(), std::make_shared<TLosingDialect>(),
                         TIsolationLevel::ReadCommitted);
    TQueryX q(FDatabase.DBBase());
    q.SetQuietMode(true);
    q.SetOuterConnection(&losing);
    const auto attempts = [&](const std::function<void()>& Action) {
        const QString before = FLogs.ErrorLog();
        EXPECT_THROW(Action(), EDBConnectionLost);
        return Occurrences(FLogs.ErrorLog().mid(before.size()), QStringLiteral("-Error:"));
    };
    const auto count = [&] {
        setup.SQL() = QStringList{QStringLiteral("select count(*) from CODES")};
        setup.Open();
        return setup.Fields()[0].AsInteger();
    };

    // A read is repeated.
    EXPECT_EQ(attempts([&] {
                  q.SQL() = QStringList{QStringLiteral("select NOCOLUMN from CODES")};
                  q.Open();
              }),
              4);
    // A statement on its own may have been carried out: never repeated.
    EXPECT_EQ(attempts([&] {
                  q.SQL() = QStringList{QStringLiteral("insert into NOTABLE values (1)")};
                  q.ExecSQL();
              }),
              1);
    // A batch in a transaction of its own is rolled back with the connection: repeated
    // whole, and nothing of it is written twice.
    const auto collect = [&] {
        q.SetCollectSQL(true);
        q.SQL() = QStringList{QStringLiteral("insert into CODES (CODE) values ('X')")};
        q.AddCurrentSQLToBuffer();
        q.SQL() = QStringList{QStringLiteral("insert into NOTABLE values (1)")};
        q.AddCurrentSQLToBuffer();
    };
    EXPECT_EQ(attempts([&] {
                  collect();
                  q.FlushBuffer();
              }),
              4);
    EXPECT_EQ(count(), 0);
    // Without a transaction its first statement has been written: never repeated.
    EXPECT_EQ(attempts([&] {
                  collect();
                  q.FlushBuffer(QString(), false);
              }),
              1);
    EXPECT_EQ(count(), 1);
}
