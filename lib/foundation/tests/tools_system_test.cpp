#include "exceptions.h"
#include "ini_file.h"
#include "tools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <optional>

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
public:
    ~EnvGuard()
    {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    void Set(const char* name, const QString& value)
    {
        Remember(name);
        qputenv(name, value.toLocal8Bit());
    }
    void Unset(const char* name)
    {
        Remember(name);
        qunsetenv(name);
    }

private:
    void Remember(const char* name)
    {
        if (saved.count(name) == 0)
            saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    }
    std::map<QByteArray, std::optional<QByteArray>> saved;
};

class ToolsSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        env.Set("XDG_DATA_HOME", dir.filePath(u"data"_qs));
    }
    void TearDown() override { SetProgramArguments({}); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes = "x") const
    {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadFile(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    EnvGuard env;
};

}  // namespace

TEST_F(ToolsSystemTest, SwitchesAreFoundWithAnyPrefixAndValueSeparator)
{
    SetProgramArguments({u"/opt/vrek/vodivur"_qs, u"-db=Test"_qs, u"/DB:Test"_qs, u"DB"_qs, u"/DBX"_qs, u"/dbx:1"_qs,
                         u"/TZO-PERM"_qs, u"/DB:a=b"_qs, u"/DB=x:y"_qs, u"w"_qs});
    EXPECT_EQ(ParamStrFind(u"db"_qs), 1);
    EXPECT_EQ(ParamStrFind(u"db"_qs, 2), 2);
    EXPECT_EQ(ParamStrFind(u"DB"_qs, 3), 3);
    EXPECT_EQ(ParamStrFind(u"db"_qs, 4), 7);  // /DBX and /dbx:1 name another switch
    EXPECT_EQ(ParamStrFind(u"tzo-perm"_qs), 6);
    EXPECT_EQ(ParamStrFind(u"W"_qs), 9);
    EXPECT_EQ(ParamStrFind(u"db"_qs, 10), -1);
    EXPECT_EQ(ParamStrFind(u"missing"_qs), -1);
    EXPECT_EQ(ParamStrFind(u"db"_qs, 0), 1);  // the program itself is never a switch

    EXPECT_EQ(ParamStrGetValue(1), u"Test"_qs);
    EXPECT_EQ(ParamStrGetValue(2), u"Test"_qs);
    EXPECT_EQ(ParamStrGetValue(7), u"a=b"_qs);
    EXPECT_EQ(ParamStrGetValue(8), u"y"_qs);  // a ":" wins over an earlier "="
    EXPECT_EQ(ParamStrGetValue(3), QString());
    EXPECT_EQ(ParamStrGetValue(0), QString());
    EXPECT_EQ(ParamStrGetValue(10), QString());
}

TEST_F(ToolsSystemTest, WithoutInjectedArgumentsTheProcessCommandLineCounts)
{
    SetProgramArguments({});
    const QStringList args = ProgramArguments();
    ASSERT_FALSE(args.isEmpty());
    EXPECT_EQ(QFileInfo(args.first()).fileName(), u"foundation_tests"_qs);
}

TEST_F(ToolsSystemTest, ProgramFoldersAndIniFile)
{
    const QString exe = ExeFile();
    EXPECT_EQ(QFileInfo(exe).fileName(), u"foundation_tests"_qs);
    EXPECT_TRUE(QFileInfo(exe).isAbsolute());
    EXPECT_EQ(ExeDir(), QFileInfo(exe).absolutePath() + u'/');
    EXPECT_EQ(GetModulFilename(), QFileInfo(exe).canonicalFilePath());

    const QString appData = AppDataDir();
    EXPECT_EQ(appData, dir.filePath(u"data"_qs) + u"/foundation_tests/"_qs);
    EXPECT_TRUE(QFileInfo(appData).isDir());  // created

    // The build folder is writable, so files beside the program stay there.
    EXPECT_EQ(ProgramDataDir(), ExeDir());
    EXPECT_EQ(IniFileName(), ExeDir() + u"foundation_tests.INI"_qs);
    EXPECT_EQ(IniFileName(true), appData + u"foundation_tests.INI"_qs);
}

TEST_F(ToolsSystemTest, UserFoldersFollowTheEnvironment)
{
    env.Set("HOME", u"/home/filler"_qs);
    EXPECT_EQ(UserProfileDir(), u"/home/filler/"_qs);
    env.Set("HOME", QString());
    EXPECT_EQ(UserProfileDir(), WinDir());
    EXPECT_TRUE(WinDir().endsWith(u'/'));

    env.Set("TMPDIR", dir.path());
    EXPECT_EQ(XTempDir(), dir.path() + u'/');

    env.Set("XDG_DATA_DIRS", u"/srv/share:/usr/share"_qs);
    EXPECT_EQ(GetShellFolder(CSIDL_APPDATA), dir.filePath(u"data"_qs));
    EXPECT_EQ(GetShellFolder(CSIDL_LOCAL_APPDATA), dir.filePath(u"data"_qs));
    EXPECT_EQ(GetShellFolder(CSIDL_COMMON_APPDATA), u"/srv/share"_qs);
    EXPECT_FALSE(GetShellFolder(CSIDL_PERSONAL).isEmpty());
    EXPECT_EQ(GetShellFolder(0x0026), QString());  // not one the system uses
}

TEST_F(ToolsSystemTest, FileQueries)
{
    WriteFile(u"sub/file.txt"_qs, "12345");
    EXPECT_TRUE(ExistFile(Path(u"sub/file.txt"_qs)));
    EXPECT_FALSE(ExistFile(Path(u"sub"_qs)));
    EXPECT_FALSE(ExistFile(Path(u"none.txt"_qs)));
    EXPECT_FALSE(ExistFile(QString()));
    EXPECT_EQ(GetFileSize(Path(u"sub/file.txt"_qs)), 5);
    EXPECT_EQ(GetFileSize(Path(u"none.txt"_qs)), -1);

    EXPECT_EQ(ExtractLastSubFolder(u"/data/plant/batch/file.txt"_qs), u"batch"_qs);
    EXPECT_EQ(ExtractLastSubFolder(u"plant/file.txt"_qs), u"plant"_qs);
    EXPECT_EQ(ExtractLastSubFolder(u"file.txt"_qs), QString());
    EXPECT_EQ(ExtractLastSubFolder(u"/file.txt"_qs), QString());

    DeleteFileWriteErrorLog(Path(u"sub/file.txt"_qs), u"old batch file"_qs);
    EXPECT_FALSE(QFile::exists(Path(u"sub/file.txt"_qs)));
    DeleteFileWriteErrorLog(Path(u"sub/file.txt"_qs), QString());  // a missing file is no error
}

TEST_F(ToolsSystemTest, FindFilesMatchesMasksLikeTheSystemAlwaysDid)
{
    for (const char* name : {"a.txt", "B.TXT", ".h.txt", "notes.log", "sub/c.txt", "x.txt/d.txt"})
        WriteFile(u"root/"_qs + QString::fromLatin1(name));
    const QString root = Path(u"root"_qs);
    const QString r = root + u'/';

    QStringList list;
    EXPECT_TRUE(FindFiles(root, u"*.txt"_qs, list, true));
    EXPECT_EQ(list, (QStringList{r + u"a.txt"_qs, r + u"B.TXT"_qs, r + u"x.txt"_qs}));

    list.clear();
    EXPECT_TRUE(FindFiles(r, u"*.txt"_qs, list, true, true));  // only matching folders are searched
    EXPECT_EQ(list, (QStringList{r + u"a.txt"_qs, r + u"B.TXT"_qs, r + u"x.txt"_qs, r + u"x.txt/d.txt"_qs}));

    list.clear();
    EXPECT_TRUE(FindFiles(root, u"*.*"_qs, list, true));
    EXPECT_EQ(list, (QStringList{r + u"a.txt"_qs, r + u"B.TXT"_qs, r + u"notes.log"_qs, r + u"sub"_qs, r + u"x.txt"_qs}));

    list = QStringList{u"kept"_qs};
    EXPECT_TRUE(FindFiles(root, u"*"_qs, list));  // every entry, "." and ".." too
    EXPECT_EQ(list, (QStringList{u"kept"_qs, r + u"."_qs, r + u".."_qs, r + u".h.txt"_qs, r + u"a.txt"_qs, r + u"B.TXT"_qs,
                                 r + u"notes.log"_qs, r + u"sub"_qs, r + u"x.txt"_qs}));

    list.clear();
    EXPECT_FALSE(FindFiles(root, u"*.xyz"_qs, list, true));
    EXPECT_FALSE(FindFiles(Path(u"missing"_qs), u"*"_qs, list, true));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(ToolsSystemTest, FindFilesFiltersByTimeStampAndNeverFollowsLinksDown)
{
    WriteFile(u"root/old.txt"_qs);
    WriteFile(u"root/new.txt"_qs);
    const QString r = Path(u"root/"_qs);
    const QDateTime oldStamp(QDate(2020, 1, 1), QTime(12, 0));
    const QDateTime newStamp(QDate(2024, 6, 1), QTime(12, 0));
    for (const auto& [name, stamp] : {std::pair{u"old.txt"_qs, oldStamp}, std::pair{u"new.txt"_qs, newStamp}}) {
        QFile f(r + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const TDateTime ref = EncodeDate(2022, 1, 1);
    QStringList list;
    FindFiles(r, u"*.txt"_qs, list, true, false, ref, 1);  // reference later: older entries
    EXPECT_EQ(list, QStringList{r + u"old.txt"_qs});
    list.clear();
    FindFiles(r, u"*.txt"_qs, list, true, false, ref, -1);
    EXPECT_EQ(list, QStringList{r + u"new.txt"_qs});
    list.clear();
    FindFiles(r, u"*.txt"_qs, list, true, false, QDateTimeToDateTime(oldStamp), 0);
    EXPECT_EQ(list, QStringList{r + u"old.txt"_qs});

    ASSERT_TRUE(QFile::link(r, r + u"loop"_qs));  // a link back to its own folder
    list.clear();
    EXPECT_TRUE(FindFiles(r, u"*"_qs, list, true, true));
    EXPECT_EQ(list, (QStringList{r + u"loop"_qs, r + u"new.txt"_qs, r + u"old.txt"_qs}));
}

TEST_F(ToolsSystemTest, SessionAndClientName)
{
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "XRDP_SESSION"})
        env.Unset(name);
    env.Set("CLIENTNAME", u"TERMINAL7"_qs);
    EXPECT_FALSE(XIsRemoteSession());
    EXPECT_EQ(XGetClientName(), XGetComputerName());
    EXPECT_FALSE(XGetComputerName().isEmpty());

    env.Set("SSH_CONNECTION", u"10.0.0.5 50000 10.0.0.1 22"_qs);
    EXPECT_TRUE(XIsRemoteSession());
    env.Unset("SSH_CONNECTION");
    env.Set("XRDP_SESSION", u"1"_qs);
    EXPECT_TRUE(XIsRemoteSession());

    // The program INI file lies beside the test program; this is the one test that writes it.
    const QString ini = IniFileName();
    QFile::remove(ini);
    const std::unique_ptr<const QString, void (*)(const QString*)> removeIni(&ini, [](const QString* f) { QFile::remove(*f); });
    EXPECT_TRUE(UseClientNameInRemoteSession());
    EXPECT_EQ(XGetClientName(), u"TERMINAL7"_qs);
    env.Set("CLIENTNAME", QString());
    EXPECT_EQ(XGetClientName(), XGetComputerName());

    env.Set("CLIENTNAME", u"TERMINAL7"_qs);
    {
        TIniFile file(ini);
        file.WriteInteger(u"Session"_qs, u"UseClientName"_qs, 0);
    }
    EXPECT_FALSE(UseClientNameInRemoteSession());
    EXPECT_EQ(XGetClientName(), XGetComputerName());
}

TEST_F(ToolsSystemTest, EnvironmentUserBootTimeAndErrorTexts)
{
    env.Set("VREK_TOOLS_TEST", u"Wert \u00e4"_qs);
    EXPECT_EQ(XGetEnv(u"VREK_TOOLS_TEST"_qs), u"Wert \u00e4"_qs);
    env.Unset("VREK_TOOLS_TEST");
    EXPECT_EQ(XGetEnv(u"VREK_TOOLS_TEST"_qs), QString());
    EXPECT_EQ(XGetEnv(QString()), QString());

    EXPECT_FALSE(XGetUsername().isEmpty());

    const TDateTime boot = GetBootTime();
    EXPECT_GT(boot, 0);
    EXPECT_LE(boot, Now());

    EXPECT_EQ(GetLastErrorText(ENOENT), u"No such file or directory"_qs);
    EXPECT_EQ(GetLastErrorText(99999), u"Unknown error code: 99999"_qs);
}

TEST(ToolsCredentialTest, DomainAndValidity)
{
    struct Case {
        QString user;
        QString password;
        QString domain;
        QString correctDomain;
        bool valid;
    };
    const std::vector<Case> cases{
        {u"filler"_qs, u"AB"_qs, u"PLANT"_qs, u"PLANT"_qs, true},
        {u"filler"_qs, u"AB"_qs, QString(), u"."_qs, true},
        {u"filler@plant.example"_qs, u"AB"_qs, u"PLANT"_qs, QString(), true},
        {u"filler@plant.example"_qs, QString(), QString(), QString(), false},
        {u"filler"_qs, QString(), u"PLANT"_qs, u"PLANT"_qs, false},
        {QString(), u"AB"_qs, u"PLANT"_qs, u"PLANT"_qs, false},
    };
    for (const auto& c : cases) {
        TWindowsCredential cred = TWindowsCredential::Empty();
        cred.FUsername = c.user;
        cred.SetEncryptedPassword(c.password);
        cred.FDomain = c.domain;
        EXPECT_EQ(cred.FPassword, c.password);
        EXPECT_EQ(cred.GetCorrectDomain(), c.correctDomain) << c.user.toStdString();
        EXPECT_EQ(cred.IsValid(), c.valid) << c.user.toStdString();
    }
    const TWindowsCredential empty = TWindowsCredential::Empty();
    EXPECT_TRUE(empty.FUsername.isEmpty() && empty.FPassword.isEmpty() && empty.FDomain.isEmpty() && empty.FAlias.isEmpty());
}

TEST(ToolsCredentialTest, PasswordIsKeptEnciphered)
{
    TWindowsCredential cred;
    cred.SetClearTextPassword(u"Geheim-42"_qs);
    EXPECT_FALSE(cred.FPassword.isEmpty());
    EXPECT_FALSE(cred.FPassword.contains(u"Geheim"_qs));
    EXPECT_EQ(cred.GetClearTextPassword(), u"Geheim-42"_qs);
}

TEST_F(ToolsSystemTest, OdbcDataSourceGoesIntoTheUserOrSystemFile)
{
    const QString userFile = Path(u"user/odbc.ini"_qs);
    WriteFile(u"user/odbc.ini"_qs, "[Other]\r\nDriver=MariaDB Unicode\r\n");
    env.Set("ODBCINI", userFile);
    env.Set("ODBCSYSINI", Path(u"sys"_qs));

    ASSERT_TRUE(Create_MSSQL_ODBC(1, u"Plant DB"_qs, u"vrek"_qs, u"Filling plant"_qs, u"sql01"_qs));
    {
        TIniFile ini(userFile, false);
        EXPECT_EQ(ini.ReadString(u"Other"_qs, u"Driver"_qs, QString()), u"MariaDB Unicode"_qs);  // kept
        EXPECT_EQ(ini.ReadString(u"Plant DB"_qs, u"Driver"_qs, QString()), u"FreeTDS"_qs);
        EXPECT_EQ(ini.ReadString(u"Plant DB"_qs, u"Server"_qs, QString()), u"sql01"_qs);
        EXPECT_EQ(ini.ReadString(u"Plant DB"_qs, u"Port"_qs, QString()), u"1433"_qs);
        EXPECT_EQ(ini.ReadString(u"Plant DB"_qs, u"Database"_qs, QString()), u"vrek"_qs);
        EXPECT_EQ(ini.ReadString(u"Plant DB"_qs, u"Description"_qs, QString()), u"Filling plant"_qs);
    }
    // Written again with a named instance: the port is found by the instance, not fixed.
    ASSERT_TRUE(Create_MSSQL_ODBC(1, u"Plant DB"_qs, u"vrek"_qs, u"Filling plant"_qs, u"sql01\\PROD"_qs));
    {
        TIniFile ini(userFile, false);
        EXPECT_EQ(ini.ReadString(u"Plant DB"_qs, u"Server"_qs, QString()), u"sql01\\PROD"_qs);
        EXPECT_FALSE(ini.ValueExists(u"Plant DB"_qs, u"Port"_qs));
        EXPECT_EQ(ini.ReadSections(), (QStringList{u"Other"_qs, u"Plant DB"_qs}));
    }

    ASSERT_TRUE(Create_MSSQL_ODBC(0, u"Central"_qs, u"vrek"_qs, QString(), u"10.1.2.3,1500"_qs));
    TIniFile sys(Path(u"sys/odbc.ini"_qs), false);
    EXPECT_EQ(sys.ReadString(u"Central"_qs, u"Server"_qs, QString()), u"10.1.2.3"_qs);
    EXPECT_EQ(sys.ReadString(u"Central"_qs, u"Port"_qs, QString()), u"1500"_qs);
}

TEST_F(ToolsSystemTest, OdbcDataSourceRefusesNamesAndValuesThatBreakTheFile)
{
    const QString userFile = Path(u"odbc.ini"_qs);
    WriteFile(u"odbc.ini"_qs, "[Other]\r\nDriver=x\r\n");
    const QByteArray before = ReadFile(userFile);
    env.Set("ODBCINI", userFile);
    struct Case {
        QString dsn;
        QString database;
        QString server;
    };
    const std::vector<Case> cases{
        {QString(), u"db"_qs, u"srv"_qs},         {u"a]b"_qs, u"db"_qs, u"srv"_qs},
        {u"[x"_qs, u"db"_qs, u"srv"_qs},          {u"a=b"_qs, u"db"_qs, u"srv"_qs},
        {u"a\nb"_qs, u"db"_qs, u"srv"_qs},        {u" padded"_qs, u"db"_qs, u"srv"_qs},
        {u"ok"_qs, u"db\r\n[Evil]"_qs, u"srv"_qs}, {u"ok"_qs, u"db"_qs, QString()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Create_MSSQL_ODBC(1, c.dsn, c.database, u"d"_qs, c.server)) << c.dsn.toStdString();
    EXPECT_EQ(ReadFile(userFile), before);

    // A file that cannot be written is reported, not taken as success.
    WriteFile(u"blocker"_qs);
    env.Set("ODBCSYSINI", Path(u"blocker/sub"_qs));
    EXPECT_FALSE(Create_MSSQL_ODBC(0, u"ok"_qs, u"db"_qs, u"d"_qs, u"srv"_qs));
}

TEST_F(ToolsSystemTest, OdbcDataSourceIsReadByUnixOdbc)
{
    const QString odbcinst = QStandardPaths::findExecutable(u"odbcinst"_qs);
    if (odbcinst.isEmpty())
        GTEST_SKIP() << "odbcinst is not installed";
    const QString userFile = Path(u"odbc.ini"_qs);
    env.Set("ODBCINI", userFile);
    ASSERT_TRUE(Create_MSSQL_ODBC(1, u"Plant DB"_qs, u"vrek"_qs, u"Filling plant"_qs, u"sql01"_qs));
    QProcess p;
    p.start(odbcinst, {u"-q"_qs, u"-s"_qs, u"-n"_qs, u"Plant DB"_qs});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(u"[Plant DB]"_qs)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Database=vrek"_qs)) << out.toStdString();
}

TEST(ToolsExceptionTest, StandardExceptionDivBuildsTheMessageAndNeverThrows)
{
    QObject form;
    form.setObjectName(u"FrmMain"_qs);
    QObject button(&form);
    button.setObjectName(u"btnSave"_qs);

    QString text;
    bool flag = false;
    auto collect = [&](const QString& t, bool f) {
        text = t;
        flag = f;
    };
    StandardExceptionDiv(&button, Exception(u"boom"_qs), collect);
    EXPECT_EQ(text, u"Exception Sender: btnSave QObject Owner: FrmMain Exception\rboom"_qs);
    EXPECT_TRUE(flag);

    StandardExceptionDiv(nullptr, std::runtime_error("plain"), collect, true);
    EXPECT_EQ(text, u"std::runtime_error plain"_qs);

    StandardExceptionDiv(&form, EConvertError(u"bad"_qs), collect);
    EXPECT_EQ(text, u"EConvertError Sender: FrmMain QObject Owner:  EConvertError\rbad"_qs);

    EXPECT_NO_THROW(StandardExceptionDiv(nullptr, Exception(u"x"_qs), [](const QString&, bool) { throw Exception(u"again"_qs); }));
    EXPECT_NO_THROW(StandardExceptionDiv(nullptr, Exception(u"x"_qs)));
}
