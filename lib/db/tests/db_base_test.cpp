#include "cipher.h"
#include "db_base.h"
#include "db_connection.h"
#include "db_fixture.h"
#include "mariadb_test_server.h"
#include "tools.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Connection sections that reach SQLite files in a folder of the test.
class DbIniTest : public ::testing::Test {
protected:
    void TearDown() override { SetProgramArguments({}); }

    QString Section(const QString& Name, const QString& Extra = QString()) const
    {
        return QStringLiteral("[%1]\nTYPE=SQLITE\nDatabase=%2\nOpenMode=CreateUTF8\n%3\n")
            .arg(Name, FDir.filePath(Name + QStringLiteral(".db")), Extra);
    }

    static QStringList Lines(const QString& Text) { return Text.split(u'\n'); }

    // Writes db.ini into the folder of the test; the module reads it from there.
    QString WriteDbIni(const QString& Text, QFile::Permissions Permissions = QFile::ReadOwner | QFile::WriteOwner) const
    {
        const QString path = FDir.filePath(QStringLiteral("db.ini"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Text.toUtf8());
        f.close();
        f.setPermissions(Permissions);
        return path;
    }

    QTemporaryDir FDir;
};

struct TChoiceCase {
    const char* Name;
    const char* Datenbank;   // keys of [DATENBANK]
    QStringList Arguments;   // command line after the program
    bool BothShift;
    const char* Selected;    // what the selection hook picks; nullptr: the hook must not run
    const char* Expected;    // chosen section, or "!" + error when none
};

}  // namespace

TEST_F(DbIniTest, ChoiceOfTheConnectionSection)
{
    const TChoiceCase cases[] = {
        {"default", "DEFAULT=A", {}, false, nullptr, "A"},
        {"switch wins over default and file selection", "DEFAULT=A\nUSERSELECT=1", {QStringLiteral("/DB:TEST")}, false, nullptr,
         "TEST"},
        {"switch with minus and equals", "DEFAULT=A", {QStringLiteral("-db=TEST")}, false, nullptr, "TEST"},
        {"both shift keys still select", "DEFAULT=A", {QStringLiteral("/DB:TEST")}, true, "B", "B"},
        {"file asks for the selection", "DEFAULT=A\nUSERSELECT=1", {}, false, "B", "B"},
        {"switch USERSELECT 0 suppresses it", "DEFAULT=A\nUSERSELECT=1", {QStringLiteral("/USERSELECT:0")}, false, nullptr, "A"},
        {"switch USERSELECT 1 asks", "DEFAULT=A", {QStringLiteral("USERSELECT=1")}, false, "TEST", "TEST"},
        {"no default: selection", "", {}, false, "A", "A"},
        {"selection cancelled", "", {}, false, "", "!User abort"},
        {"unknown section", "DEFAULT=NONE", {}, false, nullptr, "!The connection file has no section NONE"},
    };
    for (const TChoiceCase& c : cases) {
        SetProgramArguments(QStringList{QStringLiteral("prog")} + c.Arguments);
        bool asked = false;
        TDBHooks hooks;
        hooks.BothShiftPressed = [&] { return c.BothShift; };
        hooks.DbSelectionHook = [&](const TDbIni& ini, QString& section, QString& error, bool& autoCreate) {
            asked = true;
            EXPECT_TRUE(ini.SectionExists(QStringLiteral("B"))) << c.Name;
            if (c.Selected && *c.Selected) {
                section = QString::fromLatin1(c.Selected);
                autoCreate = true;
            } else {
                error = QStringLiteral("User abort");
            }
        };
        const QString content = QStringLiteral("[DATENBANK]\n") + QString::fromLatin1(c.Datenbank) + u'\n' + Section(QStringLiteral("A"))
                                + Section(QStringLiteral("B")) + Section(QStringLiteral("TEST"));
        TDDBBase db(hooks);
        db.InitConnection(QString(), Lines(content));
        EXPECT_EQ(asked, c.Selected != nullptr) << c.Name;
        const QString expected = QString::fromLatin1(c.Expected);
        if (expected.startsWith(u'!')) {
            EXPECT_FALSE(db.ValidDB()) << c.Name;
            EXPECT_TRUE(db.LastError().endsWith(expected.mid(1))) << c.Name << ": " << db.LastError().toStdString();
        } else {
            EXPECT_TRUE(db.ValidDB()) << c.Name << ": " << db.LastError().toStdString();
            EXPECT_EQ(db.GetDBIniSection(), expected) << c.Name;
            EXPECT_EQ(db.ParaAutoCreate(), c.Selected != nullptr) << c.Name;
            EXPECT_EQ(db.DBType(), SQL_SQLITE) << c.Name;
        }
    }
}

TEST_F(DbIniTest, TypeTexts)
{
    struct TCase {
        const char* Text;
        bool Known;
        TSQLType Kind;
    };
    const TCase cases[] = {{"MSSQL", true, SQL_MSSQL},  {"MYSQL", true, SQL_MYSQL},   {"SQLPURE", true, SQL_MYSQL},
                           {"ACCESS", true, SQL_ACCESS}, {"SQLITE", true, SQL_SQLITE}, {"mssql", false, SQL_SQLITE},
                           {"Sqlite", false, SQL_SQLITE}};
    for (const TCase& c : cases) {
        TSQLType kind = SQL_SQLITE;
        EXPECT_EQ(SQLTypeFromText(QString::fromLatin1(c.Text), kind), c.Known) << c.Text;
        EXPECT_EQ(kind, c.Kind) << c.Text;
    }
    EXPECT_EQ(IsolationLevelFromText(QStringLiteral("Serializible")), TIsolationLevel::Serializable);
    EXPECT_EQ(IsolationLevelFromText(QStringLiteral("Serializable")), TIsolationLevel::ReadCommitted);
    EXPECT_EQ(IsolationLevelFromText(QStringLiteral("DirtyRead")), TIsolationLevel::DirtyRead);
    EXPECT_EQ(IsolationLevelFromText(QStringLiteral("dirtyread")), TIsolationLevel::ReadCommitted);
    EXPECT_EQ(IsolationLevelFromText(QString()), TIsolationLevel::ReadCommitted);
}

TEST_F(DbIniTest, OdbcConnectionTextQuotesEveryValue)
{
    const TDbIni ini = TDbIni::FromLines(Lines(QStringLiteral(
        "[DATENBANK]\nIsolationLevel=Snapshot\n[PROD]\nTYPE=MSSQL\nHost=db1\nDatabase=VREK\nODBCAdvanced=Encrypt=yes\n"
        "FormatDate=x\n[MY]\nTYPE=MYSQL\nDriverID=ODBC\nODBCDriver=/opt/maodbc.so\nServer=h;DRIVER=evil\nPort=3307\n")));
    TDQtDB mssql(nullptr);
    mssql.SetDBType(SQL_MSSQL);
    mssql.SetUser(QStringLiteral("sa"));
    mssql.SetPassword(QStringLiteral("a;b}c{"));
    TDBConnection::TParams p;
    TIsolationLevel level = TIsolationLevel::ReadCommitted;
    EXPECT_TRUE(mssql.ConnectionParams(QStringLiteral("PROD"), ini, p, level).isEmpty());
    EXPECT_EQ(p.QtDriver, QStringLiteral("QODBC"));
    EXPECT_EQ(p.DatabaseName, QStringLiteral("DRIVER={FreeTDS};SERVER={db1};DATABASE={VREK};UID={sa};PWD={a;b}}c{};"
                                             "TDS_Version=7.4;ClientCharset=UTF-8;Encrypt=yes"));
    EXPECT_TRUE(p.UserName.isEmpty());  // the driver would append them unquoted
    EXPECT_TRUE(p.Password.isEmpty());
    EXPECT_EQ(level, TIsolationLevel::Snapshot);

    TDQtDB mysql(nullptr);
    mysql.SetDBType(SQL_MYSQL);
    EXPECT_TRUE(mysql.ConnectionParams(QStringLiteral("MY"), ini, p, level).isEmpty());
    EXPECT_EQ(p.DatabaseName, QStringLiteral("DRIVER={/opt/maodbc.so};SERVER={h;DRIVER=evil};PORT={3307};CHARSET=utf8mb4;OPTION=2"));
}

TEST_F(DbIniTest, MissingSQLiteFileIsNeverCreated)
{
    const QString file = FDir.filePath(QStringLiteral("wrong/path.db"));
    const QString content = QStringLiteral("[DATENBANK]\nDEFAULT=X\n[X]\nTYPE=SQLITE\nDatabase=") + file;
    TDDBBase db;
    db.InitConnection(QString(), Lines(content));
    EXPECT_FALSE(db.ValidDB());
    EXPECT_TRUE(db.LastError().contains(QStringLiteral("Database file not found"))) << db.LastError().toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DbIniTest, FailedConnectionOffersTheSelectionAndReadsTheFile)
{
    WriteDbIni(QStringLiteral("[DATENBANK]\n") + Section(QStringLiteral("GOOD")));
    QList<int> kinds;
    TDBHooks hooks;
    hooks.DBMessageHook = [&](const QString&, int kind) {
        kinds.append(kind);
        return true;
    };
    hooks.DbSelectionHook = [&](const TDbIni& ini, QString& section, QString&, bool&) {
        EXPECT_TRUE(ini.SectionExists(QStringLiteral("BAD")));  // asked with the text it was given
        section = QStringLiteral("GOOD");
    };
    TDDBBase db(hooks);
    db.SetDbIniFileName(FDir.filePath(QStringLiteral("db.ini")));
    db.InitConnection(QString(), Lines(QStringLiteral("[DATENBANK]\nDEFAULT=BAD\n[BAD]\nTYPE=SQLITE\nDatabase=") + FDir.filePath("none.db")));
    EXPECT_TRUE(db.ValidDB()) << db.LastError().toStdString();
    EXPECT_EQ(db.GetDBIniSection(), QStringLiteral("GOOD"));
    EXPECT_EQ(kinds, QList<int>{3});

    // Without a message hook the question is answered No.
    TDDBBase quiet;
    quiet.InitConnection(QString(), Lines(QStringLiteral("[DATENBANK]\nDEFAULT=BAD\n[BAD]\nTYPE=SQLITE\nDatabase=") + FDir.filePath("none.db")));
    EXPECT_FALSE(quiet.ValidDB());
    EXPECT_FALSE(quiet.LastError().isEmpty());
}

TEST_F(DbIniTest, ReadableFileWithPasswordIsReported)
{
    const QString path = WriteDbIni(QStringLiteral("[X]\nTYPE=MSSQL\nSPASSWORD=4142\n"));
    EXPECT_FALSE(DbIniExposesPassword(TDbIni::FromFile(path)));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_TRUE(DbIniExposesPassword(TDbIni::FromFile(path)));
    WriteDbIni(QStringLiteral("[X]\nTYPE=MSSQL\n"), QFile::ReadOwner | QFile::ReadOther);
    EXPECT_FALSE(DbIniExposesPassword(TDbIni::FromFile(path)));
}

TEST_F(DbIniTest, FileAndTextReadAlike)
{
    const QString text = QStringLiteral("[datenbank]\nDefault = A \n; comment\n[A]\nUSER NAME=u\nkey=a=b\n[a]\nUSER NAME=second\n");
    const TDbIni fromText = TDbIni::FromLines(Lines(text));
    const TDbIni fromFile = TDbIni::FromFile(WriteDbIni(text));
    for (const TDbIni* ini : {&fromText, &fromFile}) {
        EXPECT_EQ(ini->ReadString(QStringLiteral("DATENBANK"), QStringLiteral("DEFAULT")), QStringLiteral("A"));
        EXPECT_EQ(ini->ReadString(QStringLiteral("a"), QStringLiteral("user name")), QStringLiteral("u"));
        EXPECT_EQ(ini->ReadString(QStringLiteral("A"), QStringLiteral("KEY")), QStringLiteral("a=b"));
        EXPECT_EQ(ini->Sections().size(), 2);
    }
}

// Logins of a real server: which user and password a section ends up with.
class LoginTest : public DbTest {
protected:
    // The test database's section with its login lines replaced.
    QStringList WithLogin(const QStringList& Login, const QStringList& Extra = {}) const
    {
        QStringList lines;
        for (const QString& l : FDatabase->DbIniLines())
            if (!l.startsWith(QStringLiteral("USER NAME")) && !l.startsWith(QStringLiteral("SPASSWORD"))
                && !(l.startsWith(QStringLiteral("Server=")) && Extra.join(u'\n').contains(QStringLiteral("Host="))))
                lines.append(l);
        return lines + Login + Extra;
    }
    bool Connects(const QStringList& Lines) const
    {
        auto db = TDDBBase::CreateDbIniContent(Lines);
        return db->ValidDB();
    }
};

TEST_P(LoginTest, PasswordsAndTypeSection)
{
    const QString user = QStringLiteral("USER NAME=") + TMariaDBTestServer::User();
    const QString right = TMariaDBTestServer::Password();
    EXPECT_TRUE(Connects(WithLogin({user, QStringLiteral("PASSWORD=") + right})));
    EXPECT_FALSE(Connects(WithLogin({user, QStringLiteral("PASSWORD=wrong")})));
    // The enciphered password wins over the clear one.
    EXPECT_TRUE(Connects(WithLogin({user, QStringLiteral("PASSWORD=wrong"), QStringLiteral("SPASSWORD=") + EncryptStoredPassword(right)})));
    // User and password from the section named like the type.
    EXPECT_TRUE(Connects(WithLogin({}, {QStringLiteral("[MYSQL]"), user, QStringLiteral("SPASSWORD=") + EncryptStoredPassword(right)})));
    // A section's own password keeps the type section's out.
    EXPECT_FALSE(Connects(WithLogin({QStringLiteral("PASSWORD=wrong")}, {QStringLiteral("[MYSQL]"), user,
                                                                         QStringLiteral("PASSWORD=") + right})));
    // Host stands in for Server.
    EXPECT_TRUE(Connects(WithLogin({user, QStringLiteral("PASSWORD=") + right}, {QStringLiteral("Host=127.0.0.1")})));
}

INSTANTIATE_TEST_SUITE_P(Servers, LoginTest, ::testing::Values(TTestDBKind::MariaDB, TTestDBKind::ODBC), KindName);
