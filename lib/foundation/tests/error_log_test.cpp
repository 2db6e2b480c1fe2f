#include "error_log.h"
#include "exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

QString TestProgram()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString ReadAll(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

QStringList ReadLines(const QString& FileName)
{
    QStringList lines = ReadAll(FileName).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void SetModified(const QString& FileName, const QDateTime& Time)
{
    QFile f(FileName);
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_TRUE(f.setFileTime(Time, QFileDevice::FileModificationTime));
}

void WriteFile(const QString& FileName, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    QFile f(FileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
}

// Each test gets its own log root (through the settings file that stands in for the
// registry), its own program INI file and a clock it moves by hand.
class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("VREK_SETTINGS_FILE", Path(u"settings.ini"_qs).toLocal8Bit());
        {
            QSettings s(Path(u"settings.ini"_qs), QSettings::IniFormat);
            s.setValue(u"LOGGING/ROOT"_qs, Path(u"logs"_qs));
            s.setValue(u"LOGGING/DATEPART"_qs, u"YYYYMMDD"_qs);  // a pattern, once read, stays in the process
        }
        SetErrorLogClock([this] { return now; });
        SetErrorLogIniFileName(Path(u"prog.INI"_qs));
        TAppLogController::CheckLogPath(u"PLANT1"_qs);
    }
    void TearDown() override
    {
        SetErrorLogClock(nullptr);
        SetErrorLogIniFileName(QString());
        qunsetenv("VREK_SETTINGS_FILE");
        TAppLogController::CheckLogPath();
    }

    QString Path(const QString& Name) const { return dir.filePath(Name); }
    // The log file of the day of the clock, below root/environment/subfolder.
    QString LogFile(const QString& Day = u"20240305"_qs) const
    {
        return Path(u"logs/PLANT1/"_qs) + QFileInfo(TestProgram()).absoluteDir().dirName() + u'/'
            + QFileInfo(TestProgram()).fileName() + u'-' + Day + u".err"_qs;
    }
    // Writes the program INI file with a new modification time and makes the log look again.
    void SetDebug(const QByteArray& Level, const QByteArray& Keys)
    {
        WriteFile(Path(u"prog.INI"_qs), "[DEBUG]\r\nLEVEL=" + Level + "\r\nKEYS=" + Keys + "\r\n");
        SetModified(Path(u"prog.INI"_qs), QDateTime::currentDateTime().addSecs(++touches));
        now = now.addSecs(60);
    }

    QTemporaryDir dir;
    QDateTime now{QDate(2024, 3, 5), QTime(9, 7, 3, 45)};
    int touches = 0;
};

}  // namespace

TEST_F(ErrorLogTest, LineFormatAndLevelFiltering)
{
    struct Case {
        const char* Level;
        const char* Keys;
        int EntryLevel;
        const char* Field;  // the level field of the line; nullptr: not written
    } cases[] = {
        {"0", "", 0, ""},
        {"0", "", LOG_CACHE, nullptr},
        {"0", "Cache, Time", LOG_CACHE | LOG_TIME, ""},  // 6 is written, without a name
        {"0", "Cache, Time", LOG_CACHE, "|CACHE       |"},
        {"0", "Cache, Time", LOG_CACHE | LOG_LOGIN, nullptr},  // 10 is not
        {"0", "verbose", LOG_VERBOSE, ""},
        {"32", "", 32, ""},
        {"512", "", LOG_DBCONNECT, "|DBCONNECT   |"},
        {"0", "DEBUGALL", LOG_IPCOMM, "|IPCOMM      |"},
        {"0", "DEBUGALL", LOG_DEBUGALL, ""},
        {"0", "exceptions", LOG_INFO, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Level) + " / " + c.Keys + " / " + std::to_string(c.EntryLevel));
        SetDebug(c.Level, c.Keys);
        QFile::remove(LogFile());
        ToErrorLog(u"entry"_qs, c.EntryLevel);
        const QStringList lines = ReadLines(LogFile());
        if (c.Field == nullptr) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_EQ(lines.at(0), QSysInfo::machineHostName() + QString::fromLatin1(c.Field) + u':'
                                       + now.toString(u"yyyy.MM.dd/hh:mm:ss-zzz"_qs) + u":entry"_qs);
        }
    }
}

TEST_F(ErrorLogTest, ExceptionLogLinesHaveNoLevelFieldAndMultiLineTextsStayAsTheyAre)
{
    SetDebug("0", "CACHE");
    ToExceptionLog(u"voucher"_qs, LOG_CACHE);
    ToErrorLog(u"first\nsecond"_qs, LOG_CACHE);
    const QString host = QSysInfo::machineHostName();
    EXPECT_EQ(ReadLines(LogFile()), (QStringList{host + u":2024.03.05/09:08:03-045:voucher"_qs,
                                                 host + u"|CACHE       |:2024.03.05/09:08:03-045:first"_qs, u"second"_qs}));
}

TEST(ErrorLogTexts, LevelNamesTimeStampsAndHResults)
{
    EXPECT_EQ(DebugLevelToStr(LOG_SAPCALL), u"|SAPCALL     |"_qs);
    for (int level : {0, 1, 32, int(LOG_VERBOSE), LOG_CACHE | LOG_TIME, int(LOG_DEBUGALL)})
        EXPECT_EQ(DebugLevelToStr(level), QString()) << level;
    EXPECT_EQ(SystemTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3, 45))), u"2024.03.05/09:07:03-045"_qs);
    EXPECT_EQ(SystemTimeToStr(QDateTime(QDate(987, 12, 31), QTime(23, 59, 59, 999))), u"0987.12.31/23:59:59-999"_qs);

    EXPECT_EQ(HResultToStr(0x80070005u), u"Facility: Win32 Code: 5"_qs);
    EXPECT_EQ(HResultToStr(0x80040154u), u"Facility: ITF Code: 340"_qs);
    EXPECT_EQ(HResultToStr(0x09000001u), u"Facility: MDSI Code: 1"_qs);
    EXPECT_EQ(HResultToStr(0x80AB0010u), u"Facility: 00AB Code: 16"_qs);
}

TEST_F(ErrorLogTest, LevelsAreReadAgainOnlyAfterSixtySecondsAndOnlyWhenTheFileChanged)
{
    SetDebug("2", "");
    EXPECT_EQ(DebugLevel(), 2);
    WriteFile(Path(u"prog.INI"_qs), "[DEBUG]\r\nLEVEL=4\r\n");
    SetModified(Path(u"prog.INI"_qs), QDateTime::currentDateTime().addSecs(100));
    now = now.addSecs(59);
    EXPECT_EQ(DebugLevel(), 2);  // looked 59 s ago
    now = now.addSecs(1);
    EXPECT_EQ(DebugLevel(), 4);

    // An unchanged time stamp means no reading, even when the content differs.
    const QDateTime stamp = QFileInfo(Path(u"prog.INI"_qs)).lastModified();
    WriteFile(Path(u"prog.INI"_qs), "[DEBUG]\r\nLEVEL=8\r\n");
    SetModified(Path(u"prog.INI"_qs), stamp);
    now = now.addSecs(120);
    EXPECT_EQ(DebugLevel(), 4);

    // A file put back with an older time stamp is read too.
    SetModified(Path(u"prog.INI"_qs), stamp.addDays(-3));
    now = now.addSecs(60);
    EXPECT_EQ(DebugLevel(), 8);

    // A removed INI file keeps the levels as they are.
    QFile::remove(Path(u"prog.INI"_qs));
    now = now.addSecs(60);
    EXPECT_EQ(DebugLevel(), 8);
}

// The cheap check answers from the last look and looks again once the settings file is
// named anew (as a program does after changing it), without asking the clock per call.
TEST_F(ErrorLogTest, TheCheapLevelCheckFollowsTheSettings)
{
    SetDebug("0", "BARCODE,CACHE");
    SetErrorLogIniFileName(Path(u"prog.INI"_qs));
    EXPECT_TRUE(LogLevelEnabled(LOG_BARCODE));
    EXPECT_TRUE(LogLevelEnabled(LOG_BARCODE | LOG_CACHE));
    EXPECT_FALSE(LogLevelEnabled(LOG_BARCODE | LOG_TIME));
    EXPECT_TRUE(LogLevelEnabled(0));

    SetDebug("0", "CACHE");
    SetErrorLogIniFileName(Path(u"prog.INI"_qs));
    EXPECT_FALSE(LogLevelEnabled(LOG_BARCODE));
    EXPECT_TRUE(LogLevelEnabled(LOG_CACHE));
}

TEST_F(ErrorLogTest, FileNamesFollowRootEnvironmentSubfolderAndDay)
{
    ToErrorLog(u"before midnight"_qs);
    now = QDateTime(QDate(2024, 3, 6), QTime(0, 0, 0, 100));
    ToErrorLog(u"after midnight"_qs);
    EXPECT_TRUE(ReadAll(LogFile()).endsWith(u":before midnight\n"_qs));
    EXPECT_TRUE(ReadAll(LogFile(u"20240306"_qs)).endsWith(u":after midnight\n"_qs));
    EXPECT_EQ(ErrorFileName(u".ERR"_qs, false), LogFile(u"20240306"_qs));

    // INI values win over the settings; the connection name cannot leave the root.
    WriteFile(Path(u"prog.INI"_qs), "[LOGGING]\r\nROOT=" + Path(u"other"_qs).toUtf8()
                                          + "\r\nDATEPART=YYYY_MM\r\nSUBFOLDER=Prod\r\nDEFENVIRONMENT=Test\r\n");
    TAppLogController::CheckLogPath(u"../../up"_qs);
    EXPECT_EQ(ErrorFileName(u".ERR"_qs, false), Path(u"other/.._.._up/Prod/"_qs) + QFileInfo(TestProgram()).fileName() + u"-2024_03.err"_qs);
    TAppLogController::CheckLogPath();
    EXPECT_EQ(TAppLogController::GetLogPath(u"sql"_qs, u"SQLLOG"_qs), Path(u"other/Test/Prod/SQLLOG/"_qs));
    EXPECT_EQ(TAppLogController::GetLogFileName(u"sub/name.txt"_qs, u".log"_qs, NO_REMOTESESSIONDIR, NO_DATEPART,
                                                QString(), u"x"_qs),
              Path(u"other/Test/Prod/x/sub/name.log"_qs));
    EXPECT_TRUE(QFileInfo(Path(u"other/Test/Prod/x/sub"_qs)).isDir());

}

TEST_F(ErrorLogTest, WithoutRootTheProgramFolderAndInRemoteSessionsTheClientFolder)
{
    const char* sessionVariables[] = {"SSH_CONNECTION", "SSH_CLIENT", "XRDP_SESSION", "CLIENTNAME"};
    std::map<const char*, QByteArray> saved;
    for (const char* v : sessionVariables) {
        saved[v] = qgetenv(v);
        qunsetenv(v);
    }
    WriteFile(Path(u"prog.INI"_qs), "[LOGGING]\r\n");
    QSettings(Path(u"settings.ini"_qs), QSettings::IniFormat).remove(u"LOGGING/ROOT"_qs);
    TAppLogController::CheckLogPath(u"PLANT1"_qs);
    const QString programDir = QFileInfo(TestProgram()).absolutePath() + u'/';
    const QString name = QFileInfo(TestProgram()).fileName();
    EXPECT_EQ(ErrorFileName(u".ERR"_qs, false), programDir + name + u".err"_qs);  // no date part
    EXPECT_EQ(TAppLogController::GetLogPath(u"sql"_qs, u"SQLLOG"_qs), programDir + u"sql/"_qs);
    EXPECT_EQ(TAppLogController::GetConfFileName(u"client.ini"_qs, CHECK_USEREMOTESESSIONDIR), programDir + u"client.ini"_qs);

    // A remote session from the client "../CLIENT7": its own folder, which the name cannot leave.
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "../CLIENT7");
    TAppLogController::CheckLogPath(u"PLANT1"_qs);
    const QString clientDir = programDir + u"Logs/.._CLIENT7/"_qs;
    EXPECT_EQ(ErrorFileName(u".ERR"_qs, false), clientDir + name + u".err"_qs);
    EXPECT_EQ(TAppLogController::GetConfFileName(u"client.ini"_qs, CHECK_USEREMOTESESSIONDIR), programDir + u"client.ini"_qs);
    WriteFile(clientDir + u"client.ini"_qs, "[x]\r\n");
    EXPECT_EQ(TAppLogController::GetConfFileName(u"client.ini"_qs, CHECK_USEREMOTESESSIONDIR), clientDir + u"client.ini"_qs);
    EXPECT_EQ(TAppLogController::GetConfFileName(u"client.ini"_qs, NO_REMOTESESSIONDIR), programDir + u"client.ini"_qs);
    QDir(clientDir).removeRecursively();
    QDir(programDir).rmdir(u"Logs"_qs);

    for (const auto& [v, value] : saved) {
        if (value.isEmpty())
            qunsetenv(v);
        else
            qputenv(v, value);
    }
}

TEST_F(ErrorLogTest, AppendingKeepsWhatIsInTheFile)
{
    WriteFile(LogFile(), "\xEF\xBB\xBFold line\n");
    ToErrorLog(u"new line"_qs);
    const QByteArray bytes = [&] {
        QFile f(LogFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFold line\n"));
    EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1);
    EXPECT_TRUE(bytes.endsWith(":new line\n"));
}

TEST_F(ErrorLogTest, ThreadsAndTwoProcessesAppendingAtOnceLoseNoLine)
{
    // Two other programs and four threads of this one write the same file at once.
    const QString file = LogFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    SetLogName(file);
    std::vector<QProcess*> children;
    for (const char* tag : {"alpha", "beta"}) {
        auto* p = new QProcess;
        p->start(TestProgram(), {u"--error-log-writer"_qs, file, u"150"_qs, QString::fromLatin1(tag)});
        children.push_back(p);
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            const QString padding(1500, u'y');
            for (int i = 0; i < 100; ++i)
                ToErrorLog(u"thread"_qs + QString::number(t) + u' ' + QString::number(i) + u' ' + padding);
        });
    }
    for (auto& t : threads)
        t.join();
    for (QProcess* p : children) {
        EXPECT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }

    const QRegularExpression shape(QStringLiteral(R"(^[^:]+:\d{4}\.\d\d\.\d\d/\d\d:\d\d:\d\d-\d{3}:(\w+) (\d+) (x{2000}|y{1500})$)"));
    std::map<QString, std::vector<int>> seen;
    const QStringList lines = ReadLines(file);
    for (const QString& line : lines) {
        const auto m = shape.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.left(120).toStdString();
        seen[m.captured(1)].push_back(m.captured(2).toInt());
    }
    EXPECT_EQ(lines.size(), 2 * 150 + 4 * 100);
    for (const auto& [tag, numbers] : seen) {
        std::vector<int> expected(tag.startsWith(u"thread") ? 100 : 150);
        for (int i = 0; i < int(expected.size()); ++i)
            expected[i] = i;
        EXPECT_EQ(numbers, expected) << tag.toStdString();  // in order, none lost
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ErrorLogTest, AnUnwritableLogFallsBackToTheUserFolderWithoutThrowing)
{
    // In a child process: the switch to the fallback file lasts for the rest of a process.
    const QString blocked = Path(u"blocked"_qs);
    WriteFile(blocked, "a file where the log folder should be");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_DATA_HOME"_qs, Path(u"xdg"_qs));
    p.setProcessEnvironment(env);
    p.start(TestProgram(), {u"--error-log-writer"_qs, blocked + u"/x.err"_qs, u"2"_qs, u"fallback"_qs});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString fallback = Path(u"xdg/"_qs) + QFileInfo(TestProgram()).completeBaseName() + u'/'
        + QFileInfo(TestProgram()).completeBaseName() + u".ERR"_qs;
    const QStringList lines = ReadLines(fallback);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(1).contains(u":fallback 1 xx"_qs));
}

TEST(ErrorLogSecrets, MaskSecretsHidesValuesOfSecretKeys)
{
    const struct {
        const char16_t* In;
        const char16_t* Out;
    } cases[] = {
        {u"DRIVER=x;UID=sa;PWD=geheim;DATABASE=db", u"DRIVER=x;UID=sa;PWD=***;DATABASE=db"},
        {u"Password: my secret phrase, user: bob", u"Password: ***, user: bob"},
        {u"update Users set Passwort = 'a''b c' where id = 1", u"update Users set Passwort = '***' where id = 1"},
        {u"{\"access_token\": \"abc\\\"def\", \"n\": 1}", u"{\"access_token\": \"***\", \"n\": 1}"},
        {u"ftp://loader:s3cr3t@files.example/x", u"ftp://loader:***@files.example/x"},
        {u"client_secret=abc&scope=all", u"client_secret=***&scope=all"},
        {u"DBPASSWORD=1F2E3D\r\nUSER=x", u"DBPASSWORD=***\r\nUSER=x"},
        {u"TWindowsCredential::SetClearTextPassword (Line 12, \"tools.cpp\")", u"TWindowsCredential::SetClearTextPassword (Line 12, \"tools.cpp\")"},
        {u"cylinder 4711 filled, pressure=200", u"cylinder 4711 filled, pressure=200"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskSecrets(QString::fromUtf16(c.In)), QString::fromUtf16(c.Out));
}

TEST_F(ErrorLogTest, SecretsNeverReachTheFile)
{
    ToErrorLog(u"connect failed: Server=db;Uid=sa;Pwd=Tr0ub4dor;"_qs);
    const QString text = ReadAll(LogFile());
    EXPECT_FALSE(text.contains(u"Tr0ub4dor"_qs));
    EXPECT_TRUE(text.contains(u"Pwd=***;"_qs));
}

TEST_F(ErrorLogTest, StackTracesCarryTheCallerWithItsLine)
{
    ToErrorLogStackTrace();  // VERBOSE is off: nothing
    EXPECT_FALSE(QFileInfo::exists(LogFile()));

    ToErrorLogStackTrace(u"Booking %1 failed (%2)"_qs, {u"4711"_qs, u"%1"_qs}, true, 0);
    QStringList lines = ReadLines(LogFile());
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines.at(0).endsWith(u":Booking 4711 failed (%1)"_qs));
    EXPECT_TRUE(lines.at(1).startsWith(u"Version:"_qs + GetVersionStrWithBuild()));
    EXPECT_EQ(lines.at(2), u"---- Start stack trace ----"_qs);
    EXPECT_EQ(lines.last(), u"---- Stop  stack trace ----"_qs);
    const QStringList frames = lines.mid(3, lines.size() - 4);
    ASSERT_FALSE(frames.isEmpty());
    for (const QString& f : frames)
        EXPECT_TRUE(f.contains(u"(Line "_qs)) << f.toStdString();
    EXPECT_TRUE(frames.at(0).contains(u"StackTracesCarryTheCallerWithItsLine"_qs)) << frames.at(0).toStdString();
    EXPECT_TRUE(frames.at(0).contains(u"error_log_test.cpp"_qs));

    QFile::remove(LogFile());
    SetDebug("1024", "");
    ToErrorLogStackTrace();
    lines = ReadLines(LogFile());
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines.at(0).endsWith(u":Stack-Trace"_qs));
    EXPECT_TRUE(lines.at(1).startsWith(u"Procedure: "_qs));
    EXPECT_TRUE(lines.at(2).contains(u"StackTracesCarryTheCallerWithItsLine"_qs));
}

TEST_F(ErrorLogTest, ExceptionsAreLoggedWithClassMessageAndStack)
{
    try {
        throw EConvertError(u"'abc' is not a valid date"_qs);
    } catch (const std::exception& e) {
        ExceptionLogging(e);
    }
    const QStringList lines = ReadLines(LogFile());
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).endsWith(u": "_qs));
    EXPECT_EQ(lines.at(1), u"Exception: EConvertError 'abc' is not a valid date"_qs);
    EXPECT_TRUE(lines.at(2).contains(u"ExceptionsAreLoggedWithClassMessageAndStack"_qs));
}

TEST(ErrorLogVersion, VersionTextsAgreeWithEachOther)
{
    const QRegularExpression plain(QStringLiteral(R"(^(\d+)\.(\d+)/(\d\d) \d\d\.\d\d\.\d{4}$)"));
    const QRegularExpression build(QStringLiteral(R"(^(\d+)\.(\d\d)/(\d\d) (\d\d\.\d\d\.\d{4}) Build: \d+$)"));
    const auto p = plain.match(GetVersionStr());
    const auto b = build.match(GetVersionStrWithBuild());
    ASSERT_TRUE(p.hasMatch()) << GetVersionStr().toStdString();
    ASSERT_TRUE(b.hasMatch()) << GetVersionStrWithBuild().toStdString();
    EXPECT_EQ(GetVersionNr(), p.captured(1).toInt() * 10000 + p.captured(2).toInt() * 100 + p.captured(3).toInt());
    EXPECT_EQ(b.captured(2).toInt(), p.captured(2).toInt());
    EXPECT_EQ(b.captured(4), QFileInfo(TestProgram()).lastModified().toString(u"dd.MM.yyyy"_qs));

    QStringList info;
    EXPECT_TRUE(GetFileInfo(info));
    EXPECT_EQ(info.at(0), u"CompanyName=VREK"_qs);
    EXPECT_TRUE(info.contains(u"OriginalFilename="_qs + QFileInfo(TestProgram()).fileName()));
    for (const QString& line : info)
        EXPECT_FALSE(line.endsWith(u'='));
}
