#include "db_fixture.h"
#include "log_fixture.h"

#include "sql_secrets.h"

#include <QFileInfo>
#include <QRegularExpression>

TEST(SQLSecrets, SecretNames)
{
    for (const char* name : {"SPasswort", "DOWNLOADPASSWORDCRYPT", "Downloadpasswordcrypt", "TOKEN", "ac_Token",
                             "ded_SecurityToken", "WEPCRYPT", "WEP", "SOAPPasswd", "client_secret", "Pwd"})
        EXPECT_TRUE(IsSecretName(QString::fromLatin1(name))) << name;
    for (const char* name : {"BARCODE", "Wert", "Schluessel", "Weppler", "NACHNAME", "Login", ""})
        EXPECT_FALSE(IsSecretName(QString::fromLatin1(name))) << name;
}

TEST(SQLSecrets, StatementsKeepNothingSecret)
{
    const struct {
        const char16_t* In;
        const char16_t* Out;
        bool BackslashEscapes;
    } cases[] = {
        // a secret column, assigned, compared, inserted
        {u"UPDATE MASTAMM SET SPasswort = '1F2E', NACHNAME = 'Huber' where LAUFNUMMER = 5",
         u"UPDATE MASTAMM SET SPasswort = '***', NACHNAME = 'Huber' where LAUFNUMMER = 5", false},
        {u"INSERT INTO MASTAMM ( LOGIN,SPasswort,NACHNAME) VALUES ('hu','1F2E','Huber')",
         u"INSERT INTO MASTAMM ( LOGIN,SPasswort,NACHNAME) VALUES ('hu','***','Huber')", false},
        {u"select * from MASTAMM where m.SPasswort = N'AB''CD' and LOGIN = 'x'",
         u"select * from MASTAMM where m.SPasswort = N'***' and LOGIN = 'x'", false},
        {u"update MASTAMM set SPasswort = N'ab' + char(13) + char(10) + N'cd' where LAUFNUMMER = 1",
         u"update MASTAMM set SPasswort = N'***' + char(13) + char(10) + N'***' where LAUFNUMMER = 1", false},
        {u"update MASTAMM set SPasswort = 'a\\\\''b\\'c' where LAUFNUMMER = 1",
         u"update MASTAMM set SPasswort = '***' where LAUFNUMMER = 1", true},
        // settings whose class, section or key names a secret
        {u"UPDATE Parameter SET Wert = 'A1B2' WHERE Klasse = 'Mandant' and Abschnitt = 'Version' and Schluessel = "
         u"'Downloadpasswordcrypt'",
         u"UPDATE Parameter SET Wert = '***' WHERE Klasse = 'Mandant' and Abschnitt = 'Version' and Schluessel = "
         u"'Downloadpasswordcrypt'",
         false},
        {u"UPDATE Parameter SET Wert = 'zq' WHERE Klasse = '$user' and Abschnitt = 'Passwort' and Schluessel = 'Sysadmin'",
         u"UPDATE Parameter SET Wert = '***' WHERE Klasse = '$user' and Abschnitt = 'Passwort' and Schluessel = 'Sysadmin'",
         false},
        {u"INSERT INTO Parameter (Klasse,Abschnitt,Schluessel,Wert) VALUES ('System','Intercompany','Token','abc'), "
         u"('System','Intercompany','Url','http://x')",
         u"INSERT INTO Parameter (Klasse,Abschnitt,Schluessel,Wert) VALUES ('System','Intercompany','Token','***'), "
         u"('System','Intercompany','Url','http://x')",
         false},
        {u"UPDATE Parameter SET Wert = '42' WHERE Klasse = 'Mandant' and Abschnitt = 'Stamm' and Schluessel = 'Maxlen'",
         u"UPDATE Parameter SET Wert = '42' WHERE Klasse = 'Mandant' and Abschnitt = 'Stamm' and Schluessel = 'Maxlen'", false},
        // history lines of a secret column, several statements in one text
        {u"UPDATE X SET A = 1; insert into histzeile (hz_kopfID,hz_feld,hz_altwert,hz_neuwert) values (@HISTKOPF_ID,"
         u"'SPasswort','old','new'); insert into histzeile (hz_kopfID,hz_feld,hz_altwert) values (@HISTKOPF_ID,'NOTIZ','a')",
         u"UPDATE X SET A = 1; insert into histzeile (hz_kopfID,hz_feld,hz_altwert,hz_neuwert) values (@HISTKOPF_ID,"
         u"'SPasswort','***','***'); insert into histzeile (hz_kopfID,hz_feld,hz_altwert) values (@HISTKOPF_ID,'NOTIZ','a')",
         false},
        // nothing secret: unchanged, also a secret word inside an ordinary value
        {u"update BEHAELTER set NOTIZ = 'token ring', BARCODE = 'x' where ID = 1",
         u"update BEHAELTER set NOTIZ = 'token ring', BARCODE = 'x' where ID = 1", false},
        // what the error log hides anyway
        {u"exec sp_connect 'DRIVER=x;UID=sa;PWD=geheim' /* pwd=alt */", u"exec sp_connect 'DRIVER=x;UID=sa;PWD=***' /* pwd=*** */",
         false},
        {u"CREATE USER 'loader'@'%' IDENTIFIED BY 'S3cret'", u"CREATE USER 'loader'@'%' IDENTIFIED BY '***'", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskSQLSecrets(QString::fromUtf16(c.In), c.BackslashEscapes), QString::fromUtf16(c.Out));
}

TEST(SQLSecrets, ResultRowsKeepNothingSecret)
{
    const QStringList parameter{QStringLiteral("Klasse"), QStringLiteral("Abschnitt"), QStringLiteral("Schluessel"),
                                QStringLiteral("Wert")};
    QStringList values{QStringLiteral("Mandant"), QStringLiteral("Version"), QStringLiteral("Downloadpasswordcrypt"),
                       QStringLiteral("A1B2")};
    MaskSecretFields(parameter, values);
    EXPECT_EQ(values.last(), QStringLiteral("***"));
    values = QStringList{QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Maxlen"), QStringLiteral("42")};
    MaskSecretFields(parameter, values);
    EXPECT_EQ(values.last(), QStringLiteral("42"));
    values = QStringList{QStringLiteral("hu"), QStringLiteral("1F2E"), QString()};
    MaskSecretFields({QStringLiteral("LOGIN"), QStringLiteral("SPasswort"), QStringLiteral("ac_Token")}, values);
    EXPECT_EQ(values, (QStringList{QStringLiteral("hu"), QStringLiteral("***"), QString()}));
}

// The SQL log of one SQLite database, with a clock that moves by Step at each entry.
class SQLLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDatabase.Ready()) << FDatabase.Error().toStdString();
        Run(QStringLiteral("CREATE TABLE MASTAMM (LAUFNUMMER INTEGER PRIMARY KEY, LOGIN VARCHAR(10), SPasswort VARCHAR(60), "
                           "NACHNAME VARCHAR(20))"));
        SetSQLLogClock([this] {
            const QDateTime t = FNow;
            FNow = FNow.addMSecs(FStep);
            return t;
        });
    }

    void Run(const QString& SQL, TSQLLogSettings Settings = {})
    {
        TQueryX q(FDatabase.DBBase());
        q.SetSQLLogSettings(Settings);
        q.SQL() = QStringList{SQL};
        q.ExecSQL();
    }

    TLogFolder FLogs;
    TTestDatabase FDatabase{TTestDBKind::SQLite};
    QDateTime FNow{QDate(2024, 3, 5), QTime(7, 8, 9, 45)};
    int FStep = 10;
};

TEST_F(SQLLogTest, ForcedObjectIsLoggedWithoutSQLIni)
{
    Run(QStringLiteral("insert into MASTAMM (LOGIN, SPasswort) values ('hu', '1F2E3D')"), slsForceSQLLog);
    Run(QStringLiteral("insert into MASTAMM (LOGIN, SPasswort) values ('mo', '4A5B6C')"));
    const QStringList lines = FLogs.SQLLog().split(u'\n');
    ASSERT_GE(lines.size(), 4) << FLogs.SQLLog().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^/\* START \(1/0\) 2024\.03\.05/07:08:09\(\d{3}ms\) \*/$)"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("insert into MASTAMM (LOGIN, SPasswort) values ('hu', '***')"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("/* STOP  (1/0) 2024.03.05/07:08:09(")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" (00.00.010) */"))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QString());
    EXPECT_FALSE(FLogs.SQLLog().contains(QStringLiteral("'mo'")));
    const QFileInfo file(SQLLogFileName());
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("SQL-")) && file.fileName().endsWith(QStringLiteral(".LOG")))
        << file.fileName().toStdString();
}

TEST_F(SQLLogTest, InputLogsEveryStatementButTheProhibitedOnes)
{
    FLogs.WriteSQLIni("[PROTO]\r\nINPUT=1\r\n");
    Run(QStringLiteral("insert into MASTAMM (LOGIN) values ('one')"));
    Run(QStringLiteral("insert into MASTAMM (LOGIN) values ('two')"), slsProhibitSQLLog);
    EXPECT_THROW(Run(QStringLiteral("insert into NOTABLE (LOGIN) values ('three')"), slsProhibitSQLLog), EDatabaseError);
    const QString log = FLogs.SQLLog();
    EXPECT_TRUE(log.contains(QStringLiteral("'one'")));
    EXPECT_FALSE(log.contains(QStringLiteral("'two'")));
    EXPECT_FALSE(log.contains(QStringLiteral("'three'")));
    EXPECT_TRUE(FLogs.SQLErrorLog().contains(QStringLiteral("insert into NOTABLE (LOGIN) values ('three')")));
}

TEST_F(SQLLogTest, SlowStatementsAreLoggedWithTheirText)
{
    FLogs.WriteSQLIni("[PROTO]\r\nSLOW=2000\r\n");
    FStep = 2500;
    Run(QStringLiteral("update MASTAMM set LOGIN = 'slow'"));
    FStep = 10;
    Run(QStringLiteral("update MASTAMM set LOGIN = 'fast'"));
    const QStringList lines = FLogs.SQLLog().split(u'\n');
    ASSERT_GE(lines.size(), 3) << FLogs.SQLLog().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("/* START SLOW  (1/0) 2024.03.05/07:08:")));
    EXPECT_EQ(lines[1], QStringLiteral("update MASTAMM set LOGIN = 'slow'"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("/* STOP SLOW  (1/0) ")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" (00.02.500) */"))) << lines[2].toStdString();
    EXPECT_FALSE(FLogs.SQLLog().contains(QStringLiteral("'fast'")));
}

TEST_F(SQLLogTest, QueryOutputShowsResultsWithoutSecrets)
{
    Run(QStringLiteral("insert into MASTAMM (LOGIN, SPasswort, NACHNAME) values ('hu', '1F2E3D', 'Huber')"));
    Run(QStringLiteral("insert into MASTAMM (LOGIN, SPasswort, NACHNAME) values ('mo', '4A5B6C', 'Moser')"));
    FLogs.WriteSQLIni("[PROTO]\r\nQUERYOUTPUT=1\r\n");
    TQueryX q(FDatabase.DBBase());
    q.SQL() = QStringList{QStringLiteral("select LOGIN, SPasswort, NACHNAME from MASTAMM order by LOGIN")};
    q.Open();
    EXPECT_TRUE(q.Bof());  // back on the first row
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("hu"));
    const QString log = FLogs.SQLLog();
    EXPECT_TRUE(log.contains(QStringLiteral("\t/* ----------------------------- QUERYRESULT\n\tLOGIN\tSPasswort\tNACHNAME\t\n\n"
                                            "\thu\t***\tHuber\n\tmo\t***\tMoser\n\t----------------------------- QUERYRESULT */\n")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("1F2E3D")));
}

TEST_F(SQLLogTest, ErrorEntriesHideSecretsAndFollowTheDatabaseEncoding)
{
    const QString failing = QStringLiteral("update MASTAMM set SPasswort = 'Geheim7', NACHNAME = 'Müller' where NOCOLUMN = 1");
    EXPECT_THROW(Run(failing), EDatabaseError);
    const QStringList lines = FLogs.SQLErrorLog().split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("/* ERROR 2024.03.05/07:08:09(")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("NOCOLUMN")));
    EXPECT_EQ(lines[2], QStringLiteral("/* START ERROR SQL */"));
    EXPECT_EQ(lines[3], QStringLiteral("update MASTAMM set SPasswort = '***', NACHNAME = 'M\uFFFDller' where NOCOLUMN = 1"));
    EXPECT_EQ(lines[4], QStringLiteral("/* STOP  ERROR SQL */"));
    // Not a Unicode database: the ANSI code page, without a byte order mark.
    const QByteArray bytes = TLogFolder::Bytes(SQLErrorLogFileName());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("M\xFCller"));
    EXPECT_FALSE(FLogs.ErrorLog().contains(QStringLiteral("Geheim7")));
    EXPECT_TRUE(FLogs.ErrorLog().contains(QStringLiteral("SQL-Exec-Error:")));

    // A Unicode database logs in UTF-8; an object's own log file takes its entries.
    FDatabase.DBBase().SetIsUnicode(true);
    const QString own = QFileInfo(SQLLogFileName()).absolutePath() + QStringLiteral("/own.log");
    TQueryX q(FDatabase.DBBase());
    q.SetProtokollName(own);
    q.SetSQLLogSettings(slsForceSQLLog);
    q.SQL() = QStringList{QStringLiteral("update MASTAMM set NACHNAME = 'Müller'")};
    q.ExecSQL();
    EXPECT_TRUE(TLogFolder::Text(own).contains(QStringLiteral("'Müller'")));
    EXPECT_TRUE(TLogFolder::Bytes(own).startsWith("\xEF\xBB\xBF"));
}

TEST_F(SQLLogTest, SettingsAreLookedAtOnceAMinute)
{
    FLogs.WriteSQLIni("[PROTO]\r\nINPUT=0\r\n");
    Run(QStringLiteral("update MASTAMM set LOGIN = 'before'"));
    {
        QFile f(FLogs.SQLIni());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[PROTO]\r\nINPUT=1\r\n");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime);
    }
    Run(QStringLiteral("update MASTAMM set LOGIN = 'within'"));
    FNow = FNow.addSecs(61);
    Run(QStringLiteral("update MASTAMM set LOGIN = 'after'"));
    const QString log = FLogs.SQLLog();
    EXPECT_FALSE(log.contains(QStringLiteral("'before'")));
    EXPECT_FALSE(log.contains(QStringLiteral("'within'")));
    EXPECT_TRUE(log.contains(QStringLiteral("'after'"))) << log.toStdString();
}
