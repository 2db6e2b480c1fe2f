#include "para_tables.h"

#include "date_time.h"
#include "dm_para.h"
#include "log_fixture.h"
#include "prompt.h"
#include "start_db.h"
#include "start_environment.h"
#include "text_file.h"
#include "tools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers Yes/No questions as told and records every message.
class TRecordingPrompt : public IPrompt {
public:
    bool AnswerYes = true;
    QStringList Texts;
    int MessageDlg(const TPromptMessage& Msg) override
    {
        Texts << Msg.Text;
        return HasMsgDlgBtn(Msg.Buttons, mbYes) ? (AnswerYes ? mrYes : mrNo) : mrOk;
    }
    QString FileName(const TPromptFile&) override { return QString(); }
    int ExecDialog(QDialog&) override { return mrCancel; }
};

TDateTimeEx At(int Y, int M, int D, int H)
{
    TDateTimeEx t;
    t.SetLocal(EncodeDateTime(Y, M, D, H, 0, 0, 0));
    t.SetTZO(60);
    return t;
}

}  // namespace

class StartDBTest : public ParaDbTest {
protected:
    void SetUp() override
    {
        ParaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FDir.isValid());
        SetProgramArguments({u"vodivur"_s, u"/DB:Test"_s, u"/W:3"_s});
    }

    void TearDown() override
    {
        SetProgramArguments({});
        ParaDbTest::TearDown();
    }

    TStartEnvironment Env()
    {
        TStartEnvironment env = TestStartEnvironment(FDir.path());
        env.StartProcess = [this](const QString& Program, const QStringList& Arguments, const QString& Folder) {
            FStarted << Program + u" "_s + Arguments.join(u' ') + u" in "_s + Folder;
            return true;
        };
        env.Prompt = &FPrompt;
        return env;
    }

    std::unique_ptr<TDStartDB> Start(TStartEnvironment E, QList<TSchemaStep> Steps = {})
    {
        FPara = std::make_unique<TDMPara>(DB());
        return std::make_unique<TDStartDB>(DB(), *FPara, std::move(Steps), std::move(E));
    }

    void Set(const QString& Abschnitt, const QString& Schluessel, const QString& Wert)
    {
        TDMPara para(DB());
        ASSERT_TRUE(para.XSetString(u"MANDANT"_s, Abschnitt, Schluessel, Wert, false));
    }
    void SetTime(const QString& Abschnitt, const QString& Schluessel, const TDateTimeEx& T)
    {
        TDMPara para(DB());
        ASSERT_TRUE(para.XSetDateTimeExFixFormat(u"MANDANT"_s, Abschnitt, Schluessel, T, false));
    }
    QString Get(const QString& Abschnitt, const QString& Schluessel) const
    {
        return Scalar(u"select Wert from Parameter where Abschnitt = '"_s + Abschnitt + u"' and Schluessel = '"_s
            + Schluessel + u"'"_s);
    }

    QTemporaryDir FDir;
    TLogFolder FLogs;
    TRecordingPrompt FPrompt;
    QStringList FStarted;
    std::unique_ptr<TDMPara> FPara;
};

// The start-up decision, one case per row.
TEST_P(StartDBTest, StartUpDecisionTable)
{
    enum TDue { Due, NotDue, HandedOverBefore };
    enum TSchema { Current, NeedsStep, Locked, StepFails };
    struct TCase {
        const char* Name;
        int Version = 50312;
        int Approved = 0;
        bool ExeControl = false;
        int MinVersion = 0;
        int MaxVersion = 0;
        bool Excluded = false;
        TDue Update = NotDue;
        bool FtpServer = true;
        bool Updater = true;
        bool AnswerYes = true;
        bool IniWritable = true;
        bool Confirm = false;
        bool RunOld = false;
        bool UserPrompt = true;
        bool NewerFile = false;
        TSchema Schema = Current;
        // expected
        bool Ends = false;
        bool Started = false;
        bool IniWritten = false;
        bool StepRan = false;
        const char16_t* Message = u"";
    };
    std::vector<TCase> cases;
    auto add = [&cases](const char* Name, auto&& Set) {
        TCase c;
        c.Name = Name;
        Set(c);
        cases.push_back(c);
    };
    add("database without version rows: update due, hand-over", [](TCase& c) {
        c.Update = Due;
        c.Ends = c.Started = c.IniWritten = true;
    });
    add("no update time, handed over before: not due again", [](TCase& c) { c.Update = HandedOverBefore; });
    add("update due, no update server: runs on", [](TCase& c) {
        c.Update = Due;
        c.FtpServer = false;
        c.IniWritten = true;
    });
    add("update due, no updater: runs on", [](TCase& c) {
        c.Update = Due;
        c.Updater = false;
        c.IniWritten = true;
    });
    add("update due, the user says No: runs on", [](TCase& c) {
        c.Update = Due;
        c.AnswerYes = false;
        c.IniWritten = true;
        c.Message = u"Do you want to update your application?";
    });
    add("update due, unattended: hand-over without asking", [](TCase& c) {
        c.Update = Due;
        c.UserPrompt = false;
        c.AnswerYes = false;
        c.Ends = c.Started = c.IniWritten = true;
    });
    add("older than approved: hand-over", [](TCase& c) {
        c.Approved = 50400;
        c.Ends = c.Started = c.IniWritten = true;
    });
    add("no approved version with EXECONTROL: ends", [](TCase& c) {
        c.ExeControl = true;
        c.Ends = true;
        c.Message = u"Not registered version is running! (Exe-Name: vodivur)";
    });
    add("approved version with EXECONTROL: runs", [](TCase& c) {
        c.ExeControl = true;
        c.Approved = 50312;
    });
    add("excluded client: no checks at all", [](TCase& c) {
        c.Excluded = true;
        c.Update = Due;
        c.MinVersion = 60000;
        c.Schema = NeedsStep;
    });
    add("newer than MAXVERSION, confirmed: runs", [](TCase& c) {
        c.MaxVersion = 50300;
        c.Confirm = true;
    });
    add("newer than MAXVERSION, not confirmed: ends", [](TCase& c) {
        c.MaxVersion = 50300;
        c.Ends = true;
        c.Message = u"This application version is not approved to run on this database.";
    });
    add("program file newer than MAXDATE, not confirmed: ends", [](TCase& c) {
        c.NewerFile = true;
        c.Ends = true;
    });
    add("below MINVERSION: ends", [](TCase& c) {
        c.MinVersion = 50400;
        c.Ends = true;
        c.Message = u"Version to old, please run kivorellan";
    });
    add("below MINVERSION with RUNOLD: runs", [](TCase& c) {
        c.MinVersion = 50400;
        c.RunOld = true;
    });
    add("schema upgraded", [](TCase& c) {
        c.Schema = NeedsStep;
        c.StepRan = true;
    });
    add("schema locked by another program: ends", [](TCase& c) {
        c.Schema = Locked;
        c.Ends = true;
        c.Message = u"Database update running. Please start application in a few minutes again.";
    });
    add("schema step fails: ends with the failure", [](TCase& c) {
        c.Schema = StepFails;
        c.Ends = c.StepRan = true;
        c.Message = u"UpdateTestTo_5";
    });
    add("hand-over file not writable: error, the schema check still runs", [](TCase& c) {
        c.Update = Due;
        c.IniWritable = false;
        c.Schema = NeedsStep;
        c.StepRan = true;
        c.Message = u"It is not possible to install, because of following reasons:";
    });
    add("hand-over file not writable, below MINVERSION: still ends", [](TCase& c) {
        c.Update = Due;
        c.IniWritable = false;
        c.MinVersion = 50400;
        c.Ends = true;
        c.Message = u"Version to old";
    });

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Exec(u"delete from Parameter"_s);
        Exec(u"drop table if exists S5"_s);
        QFile::remove(FDir.filePath(u"kivorellan.ini"_s));
        QFile::remove(FDir.filePath(u"kivorellan"_s));
        FStarted.clear();
        FPrompt.Texts.clear();
        FPrompt.AnswerYes = c.AnswerYes;
        QStringList args {u"vodivur"_s, u"/DB:Test"_s};
        if (c.RunOld)
            args << u"-runold"_s;
        SetProgramArguments(args);

        if (c.Approved)
            Set(u"VERSION"_s, u"vodivur"_s, QString::number(c.Approved));
        if (c.ExeControl)
            Set(u"VERSION"_s, u"EXECONTROL"_s, u"1"_s);
        if (c.MinVersion)
            Set(u"MINVERSION"_s, u"vodivur"_s, QString::number(c.MinVersion));
        if (c.MaxVersion)
            Set(u"MAXVERSION"_s, u"vodivur"_s, QString::number(c.MaxVersion));
        if (c.Excluded)
            Set(u"VERSION"_s, u"EXCLUDECLIENT"_s, u"pc-99;pc-07"_s);
        if (c.Update == HandedOverBefore)
            SetTime(u"LASTUPDATE"_s, u"PC07-vodivur"_s, At(2026, 4, 2, 8));
        if (c.Update == NotDue) {
            SetTime(u"VERSION"_s, u"UPDATE-vodivur"_s, At(2026, 4, 1, 8));
            SetTime(u"LASTUPDATE"_s, u"PC07-vodivur"_s, At(2026, 4, 2, 8));
        }
        if (c.FtpServer)
            Set(u"VERSION"_s, u"FTPSERVER"_s, u"ftp://updates.example"_s);
        if (c.Updater) {
            ASSERT_TRUE(WriteTextFile(FDir.filePath(u"kivorellan"_s), u"#!/bin/sh\n"_s, TTextEncoding::Utf8));
        }
        Set(u"VERSION"_s, u"CURRENTDB"_s, c.Schema == Current ? u"5"_s : u"4"_s);

        TStartEnvironment env = Env();
        if (!c.IniWritable) {
            ASSERT_TRUE(WriteTextFile(FDir.filePath(u"file"_s), u"x"_s));
            env.ProgramFolder = FDir.filePath(u"file/sub/"_s);
            env.UpdaterPath = FDir.filePath(u"kivorellan"_s);
        }
        if (c.NewerFile) {
            TDMPara para(DB());
            ASSERT_TRUE(para.XSetDateTimeFixFormat(
                u"MANDANT"_s, u"VERSION"_s, u"MAXDATE-vodivur"_s, EncodeDateTime(2026, 2, 1, 0, 0, 0, 0), false));
        }
        const bool confirm = c.Confirm;
        env.ConfirmNewVersion = [confirm](int) { return confirm; };
        bool stepRan = false;
        QList<TSchemaStep> steps {TSchemaStep {u"UpdateTestTo_5"_s, [&stepRan, &c](TDDBVersion& E) {
                                                   stepRan = true;
                                                   E.RunSQLScript(c.Schema == StepFails
                                                           ? u"alter table NoSuch add x int"_s
                                                           : u"create table S5 (a int)"_s);
                                               }}};
        auto start = Start(env, steps);
        const TDateTime clock = EncodeDateTime(2026, 5, 4, 11, 0, 0, 0);
        start->DBVersion().SetClock([clock] { return clock; });
        if (c.Schema == Locked) {
            TQueryX q(DB());
            Exec(u"update Parameter set Wert = '0' where Schluessel = 'Updaterunning'"_s);
            Exec(u"insert into Parameter (Klasse, Abschnitt, Schluessel, Wert, ChangeDate, Mandant) values ('Mandant', "
                 u"'Version', 'Updaterunning', '1', "_s
                + q.QDateTimeStr(clock, msNoMilliSeconds) + u", 0)"_s);
        }

        start->CheckVersion(c.Version, c.UserPrompt, true);

        EXPECT_EQ(start->ProgrammEnde(), c.Ends);
        EXPECT_EQ(!FStarted.isEmpty(), c.Started);
        if (c.Started) {
            EXPECT_EQ(FStarted.first(), FDir.filePath(u"kivorellan"_s) + u" /b in "_s + env.ProgramFolder);
            EXPECT_FALSE(Get(u"Lastupdate"_s, u"PC07-vodivur"_s).isEmpty());
        }
        EXPECT_EQ(QFile::exists(FDir.filePath(u"kivorellan.ini"_s)), c.IniWritten);
        EXPECT_EQ(stepRan, c.StepRan);
        if (c.StepRan && c.Schema == NeedsStep) {
            EXPECT_EQ(Get(u"Version"_s, u"CURRENTDB"_s), u"5"_s);
        }
        const QString seen = FPrompt.Texts.join(u"\n"_s) + FLogs.ErrorLog();
        EXPECT_TRUE(seen.contains(QString::fromUtf16(c.Message))) << seen.toStdString();
        if (c.Excluded || (c.ExeControl && !c.Approved)) {
            EXPECT_EQ(Get(u"Runningversion"_s, u"PC07-vodivur"_s), QString());
        } else {
            EXPECT_EQ(Get(u"Runningversion"_s, u"PC07-vodivur"_s), QString::number(c.Version));
            EXPECT_EQ(Get(u"Xclient-ips"_s, u"PC07"_s), u"(10.1.2.3)(192.168.0.5)"_s);
        }
    }
}

TEST_P(StartDBTest, HandOverFileCarriesTheStoredPasswordAndTheSwitches)
{
    Set(u"VERSION"_s, u"FTPSERVER"_s, u"ftp://updates.example"_s);
    Set(u"VERSION"_s, u"DOWNLOADPASSWORDCRYPT"_s, u"0A1B2C"_s);
    SetProgramArguments({u"vodivur"_s, u"/DB:Test"_s, u"/W:3"_s, u"-nar"_s});
    TStartEnvironment env = Env();
    env.ExeFileName = u"Vodivur.exe"_s;
    auto start = Start(env);
    const QString folder = QDir::toNativeSeparators(FDir.path()) + QDir::separator();
    EXPECT_EQ(start->KivorellanIni(),
        (QStringList {u"[KIVORELLAN]"_s, u"FTPSERVER=ftp://updates.example"_s, u"USER=plavrik"_s, u"PASSWORT=0A1B2C"_s,
            u"ZIPFILE=vodivur.zip"_s, u"EXEFILE=Vodivur.exe"_s, u"ZIELVERZEICHNIS="_s + folder,
            u"STARTPARAMETER= /DB:Test /W:3 -nar"_s, u"STARTNEWEXE=0"_s}));
    SetProgramArguments({u"vodivur"_s});
    EXPECT_EQ(start->KivorellanIni().mid(7), (QStringList {u"STARTPARAMETER="_s, u"STARTNEWEXE=1"_s}));
}

TEST_P(StartDBTest, RemoteClientCheck)
{
    Set(u"VERSION"_s, u"FTPSERVER"_s, u"ftp://updates.example"_s);
    Set(u"VERSION"_s, u"DOWNLOADUSER"_s, u"loader"_s);
    Set(u"VERSION"_s, u"DOWNLOADPASSWORDCRYPT"_s, u"0A1B2C"_s);
    Set(u"VERSION"_s, u"HTTPSERVER"_s, u"https://updates.example/term"_s);
    SetTime(u"VERSION"_s, u"UPDATE-term.exe"_s, At(2026, 4, 1, 8));
    auto start = Start(Env());
    const TDateTimeEx t = At(2026, 5, 4, 12);

    // Due: server and user, never the password.
    EXPECT_EQ(start->CheckProgVersion(30100, u"term.exe"_s, u"HT-01"_s, t, u"(10.0.0.9)"_s, true),
        u"ftp://updates.example;loader;"_s);
    EXPECT_FALSE(Get(u"Lastupdate"_s, u"HT01-term.exe"_s).isEmpty());
    EXPECT_EQ(Get(u"Runningversion"_s, u"HT01-term.exe"_s), u"30100"_s);
    EXPECT_EQ(Get(u"Xclient-ips"_s, u"HT-01"_s), u"(10.0.0.9)"_s);
    // Updated since: nothing due, the client is still recorded.
    EXPECT_EQ(start->CheckProgVersion(30101, u"term.exe"_s, u"HT-01"_s, t, QString(), true), QString());
    EXPECT_EQ(Get(u"Runningversion"_s, u"HT01-term.exe"_s), u"30101"_s);
    EXPECT_EQ(Get(u"Xclient-ips"_s, u"HT-01"_s), u"(10.1.2.3)(192.168.0.5)"_s);
    // Older than approved, the address form.
    Set(u"VERSION"_s, u"term.exe"_s, u"30200"_s);
    EXPECT_EQ(start->CheckProgVersion(30101, u"term.exe"_s, u"HT-01"_s), u"https://updates.example/term/term.exe"_s);
    // An excluded client gets nothing and leaves nothing.
    Set(u"VERSION"_s, u"EXCLUDECLIENT"_s, u"HT-02"_s);
    EXPECT_EQ(start->CheckProgVersion(30101, u"term.exe"_s, u"HT-02"_s, t, QString(), true), QString());
    EXPECT_EQ(Get(u"Runningversion"_s, u"HT02-term.exe"_s), QString());
}

TEST_P(StartDBTest, FirstStartInANewMajorOrMinorVersion)
{
    auto start = Start(Env());
    EXPECT_TRUE(start->ErsterEinstiegNeueVersion(u"Vodivur"_s, 50312));
    EXPECT_EQ(Get(u"Lastuse"_s, u"PC-07-Vodivur"_s), u"50312"_s);
    EXPECT_FALSE(start->ErsterEinstiegNeueVersion(u"Vodivur"_s, 50399));
    EXPECT_TRUE(start->ErsterEinstiegNeueVersion(u"Vodivur"_s, 50400));
    EXPECT_EQ(Get(u"Lastuse"_s, u"PC-07-Vodivur"_s), u"50400"_s);
}

INSTANTIATE_PARA_TEST_SUITE(StartDBTest);

TEST_P(StartDBTest, UsageRowCountsTheStartsOfAMonth)
{
    const QString id = IsMySQL() ? u"INT AUTO_INCREMENT PRIMARY KEY"_s : u"INTEGER PRIMARY KEY AUTOINCREMENT"_s;
    Exec(u"create table SysRunInfo (yi_ID "_s + id
        + u", yi_Year int, yi_Month int, yi_LogonCount int, yi_LastLogonUTC datetime, yi_DBServer varchar(128), "
          u"yi_DBName varchar(128), yi_ClientName varchar(64), yi_PCName varchar(64), yi_SessionName varchar(64), "
          u"yi_Application varchar(255), yi_AppVerNo int, yi_AppVerStr varchar(50), yi_Windows varchar(100), "
          u"yi_UserName varchar(64), yi_TimeZone int)"_s);
    TStartEnvironment env = Env();
    env.UserName = u"o'brien"_s;
    Start(env);
    Start(env);
    EXPECT_EQ(Scalar(u"select count(*) from SysRunInfo"_s), u"1"_s);
    EXPECT_EQ(Scalar(u"select yi_LogonCount from SysRunInfo"_s), u"2"_s);
    EXPECT_EQ(Scalar(u"select yi_UserName from SysRunInfo"_s), u"o'brien"_s);
    EXPECT_EQ(Scalar(u"select yi_AppVerNo from SysRunInfo"_s), u"50312"_s);
}
