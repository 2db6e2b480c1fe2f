#include "start_db.h"

#include "db_base.h"
#include "db_connection.h"
#include "dm_para.h"
#include "error_log.h"
#include "exceptions.h"
#include "msg_dlg.h"
#include "msg_table.h"
#include "prompt.h"
#include "query_x.h"
#include "settings.h"
#include "sql_dialect.h"
#include "sys_info.h"
#include "text_file.h"
#include "tools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString KMandant = u"MANDANT"_s;
const QString KVersion = u"VERSION"_s;

QString Stripped(const QString& Name)
{
    return QString(Name).remove(u'-');
}

// Now on this computer, with its offset.
TDateTimeEx LocalNowEx()
{
    TDateTimeEx now;
    now.SetLocal(::Now());
    now.SetTZO(std::int16_t(-TSysInfo::GetTimeZoneOffset()));
    return now;
}

}  // namespace

TStartEnvironment TStartEnvironment::FromProcess()
{
    TStartEnvironment env;
    const QFileInfo exe(ExeFile());
    env.ExeFileName = exe.fileName();
    env.ProgramFolder = ExeDir();
    env.ExeFileDate = exe.exists() ? QDateTimeToDateTime(exe.lastModified()) : 0;
    env.ComputerName = XGetClientName();
    env.UserName = XGetUsername();
    env.IPs = TSysInfo().FComputerIPs;
    env.VersionNr = GetVersionNr();
    env.Now = LocalNowEx;
    env.StartProcess = [](const QString& Program, const QStringList& Arguments, const QString& Folder) {
        return QProcess::startDetached(Program, Arguments, Folder);
    };
    return env;
}

TDStartDB::TDStartDB(TDDBBase& DB, TDMPara& Para, QList<TSchemaStep> Steps, TStartEnvironment Env)
    : FDB(DB)
    , FPara(Para)
    , FEnv(std::move(Env))
{
    for (const QString& ip : FEnv.IPs.split(u',', Qt::SkipEmptyParts))
        FOwnIPs += u"("_s + ip.trimmed() + u")"_s;
    VDBVersion = std::make_unique<TDDBVersion>(DB, Para, std::move(Steps));
    if (FDB.ValidDB()) {
        PreloadCache();
        StoreRunInfo(FEnv.VersionNr);
    }
}

TDStartDB::~TDStartDB() = default;

void TStartDBTexts::LoadMessages()
{
    IMsgBase* m = MsgBase();
    m->XMsgStr(8, 1, u"database connection basemessages"_s);
    StrUpdateBereit1 = m->XMsgStr(8, 2, u"A software update exists on ftp-server!"_s);
    StrUpdateBereit2 = m->XMsgStr(8, 3, u"It is not possible to install, because of following reasons:"_s);
    StrUpDateBereit3 = m->XMsgStr(8, 4, u"Maybe you have not enough rights in your program directory."_s);
    StrUpdateDa1 = m->XMsgStr(8, 5, u"A software update exists on ftp-server!"_s);
    StrUpdateDa2 = m->XMsgStr(8, 6, u"Do you want to update your application?"_s);
    StrVersionToOld = m->XMsgStr(8, 23, u"Version to old, please run kivorellan or install a newer software version"_s);
    StrDBUpdateRunning
        = m->XMsgStr(8, 27, u"Database update running. Please start application in a few minutes again."_s);
    StrVersionToNew = m->XMsgStr(8, 28,
        u"This application version is not approved to run on this database.\\nPlease contact your administrator"_s);
    StrAskApproved = m->XMsgStr(8, 29,
        u"You have the user permission to use this version.\\nBe carefully, when you save date "
        u"with this version.\\nThis can create productive problems"_s);
    StrNotRegistered = m->XMsgStr(8, 30, u"Not registered version is running! (Exe-Name: %s)"_s);
}

void RegisterStartDBMessages()
{
    RegisterMsgClass<TStartDBTexts>(u"TDStartDB"_s);
}

TDateTimeEx TDStartDB::NowEx() const
{
    return FEnv.Now ? FEnv.Now() : LocalNowEx();
}

QString TDStartDB::ClientKey() const
{
    return Stripped(FEnv.ComputerName);
}

void TDStartDB::PreloadCache()
{
    // The rows the start and the first windows read, in one round trip.
    const QString exe = FEnv.ExeFileName;
    const QString client = FEnv.ComputerName;
    const QString clientExe = client + u"-"_s + exe;
    const QList<QStringList> rows {
        {u"Mandant"_s, u"Datenbank"_s, u"Mainlang"_s, u"Langs"_s, u"Dbhinweis"_s, u"Langselect"_s, u"Multilanguage"_s},
        {u"Mandant"_s, u"Minversion"_s, exe},
        {u"Mandant"_s, u"Maxversion"_s, exe},
        {u"Mandant"_s, u"Version"_s, exe, u"Maxdate-"_s + exe, u"Update-"_s + exe, u"Excludeclient"_s, u"Currentdb"_s},
        {u"Defaults"_s, u"Behaelter"_s, u"Ccode"_s},
        {u"Analyse"_s, u"Allgemein"_s, u"Valid"_s},
        {u"Mandant"_s, u"Password"_s, u"Norepeatperiod"_s, u"Minpasslen"_s},
        {u"Mandant"_s, u"Lastupdate"_s, clientExe},
        {u"Mandant"_s, u"Lastlogin"_s, clientExe},
        {u"Mandant"_s, u"Use-"_s + exe, client + u"-"_s + FEnv.UserName},
        {u"Mandant"_s, u"Xclient-ips"_s, client},
        {u"Mandant"_s, u"Runningversion"_s, clientExe},
        {u"Mandant"_s, u"Palette"_s, u"Bid-range"_s},
        {u"Mandant"_s, u"Stamm"_s, u"Defaultkennung"_s, u"Editnextprdat"_s, u"Allowbctypeinfo"_s, u"Forcebidccode"_s,
            u"Bidcheckdigitseparators"_s, u"Bidccodeseparator"_s, u"Longhersnr"_s, u"Longcylhersnr"_s},
    };
    const TSQLDialect& d = VDBVersion->Query().Dialect();
    QStringList parts;
    for (const QStringList& r : rows) {
        QStringList keys;
        for (int i = 2; i < r.size(); ++i)
            keys << d.TextLiteral(r[i], FDB.IsUnicode());
        parts << u"(Klasse = "_s + d.TextLiteral(r[0], FDB.IsUnicode()) + u" and Abschnitt = "_s
                + d.TextLiteral(r[1], FDB.IsUnicode()) + u" and Schluessel in ("_s + keys.join(u", "_s) + u"))"_s;
    }
    try {
        FPara.SetCacheGueltigZeit(2.0 / 1440);
        FPara.LoadCacheWhere(u"where ("_s + parts.join(u" or "_s) + u")"_s);
    } catch (const std::exception& e) {
        ToErrorLog(u"TDStartDB: the parameter cache could not be loaded: "_s + ExceptionMessage(e));
    }
}

void TDStartDB::StoreRunInfo(int VersionsNr)
{
    try {
        if (!VDBVersion->ExistDBTable(u"SysRunInfo"_s))
            return;
        TQueryX& q = VDBVersion->Query();
        const TSQLDialect& d = q.Dialect();
        auto text = [&](const QString& s, int Width) { return d.TextLiteral(s.left(Width), FDB.IsUnicode()); };
        const TDateTime today = Date();
        int y = 0, m = 0, dd = 0;
        DecodeDate(today, y, m, dd);
        const QString utc = q.QDateTimeStr(FPara.SelectServerTimeUTC(), msWithMilliSeconds);
        const QString server = FDB.GetDBText().section(u'/', 0, 0);
        const QString keys = u"yi_Year = "_s + QString::number(y) + u" and yi_Month = "_s + QString::number(m)
            + u" and yi_DBServer = "_s + text(server, 128) + u" and yi_DBName = "_s + text(FDB.GetDBName(), 128)
            + u" and yi_ClientName = "_s + text(XGetEnv(u"CLIENTNAME"_s), 64) + u" and yi_PCName = "_s
            + text(XGetComputerName(), 64) + u" and yi_UserName = "_s + text(FEnv.UserName, 64);
        const TSQLLogSettings before = q.SQLLogSettings();
        q.SetSQLLogSettings(slsProhibitSQLLog);
        TDBConnection* c = q.Connection();
        const int n = c->Execute(u"update SysRunInfo set yi_LogonCount = yi_LogonCount + 1, yi_LastLogonUTC = "_s + utc
                + u" where "_s + keys,
            {}, nullptr);
        if (n == 0) {
            const QString verStr = VersionsNr == 0 ? u"Unknown"_s : GetVersionStrWithBuild();
            c->Execute(
                u"insert into SysRunInfo (yi_Year, yi_Month, yi_LogonCount, yi_LastLogonUTC, yi_DBServer, yi_DBName, "
                u"yi_ClientName, yi_PCName, yi_SessionName, yi_Application, yi_AppVerNo, yi_AppVerStr, yi_Windows, "
                u"yi_UserName, yi_TimeZone) values ("_s
                    + QString::number(y) + u", "_s + QString::number(m) + u", 1, "_s + utc + u", "_s + text(server, 128)
                    + u", "_s + text(FDB.GetDBName(), 128) + u", "_s + text(XGetEnv(u"CLIENTNAME"_s), 64) + u", "_s
                    + text(XGetComputerName(), 64) + u", "_s + text(XGetEnv(u"SESSIONNAME"_s), 64) + u", "_s
                    + text(FEnv.ExeFileName, 255) + u", "_s + QString::number(VersionsNr == 0 ? 10000 : VersionsNr)
                    + u", "_s + text(verStr, 50) + u", "_s + text(TSysInfo().FProductName, 100) + u", "_s
                    + text(FEnv.UserName, 64) + u", "_s + QString::number(TSysInfo::GetTimeZoneOffset()) + u")"_s,
                {}, nullptr);
        }
        q.SetSQLLogSettings(before);
    } catch (const std::exception& e) {
        ToErrorLog(u"TDStartDB: the usage row could not be written: "_s + ExceptionMessage(e), LOG_INFO);
    }
}

void TDStartDB::Announce(const QString& Text, bool UserPrompt, int DlgType)
{
    if (!UserPrompt) {
        ToErrorLog(Text);
        return;
    }
    PromptOr(FEnv.Prompt)->MessageDlg(MessageDlgRequest(Text, TMsgDlgType(DlgType), MsgDlgBtn(mbOK), 0, nullptr));
}

void TDStartDB::Stop(const QString& Text, bool UserPrompt, int DlgType)
{
    Announce(Text, UserPrompt, DlgType);
    FProgrammEnde = true;
}

QString TDStartDB::UpdaterPath() const
{
    if (!FEnv.UpdaterPath.isEmpty())
        return FEnv.UpdaterPath;
    return TSystemSettings::String(u"Updater/Path"_s, QDir(FEnv.ProgramFolder).filePath(u"kivorellan"_s));
}

QStringList TDStartDB::KivorellanIni() const
{
    QString parameters;
    for (const QString& a : ProgramArguments().mid(1))
        parameters += u" "_s + a;
    QString folder = QDir::toNativeSeparators(FEnv.ProgramFolder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return QStringList {
        u"[KIVORELLAN]"_s,
        u"FTPSERVER="_s + FPara.GetString(KMandant, KVersion, u"FTPSERVER"_s),
        u"USER="_s + FPara.GetString(KMandant, KVersion, u"DOWNLOADUSER"_s, u"plavrik"_s),
        u"PASSWORT="_s + FPara.GetString(KMandant, KVersion, u"DOWNLOADPASSWORDCRYPT"_s),
        u"ZIPFILE="_s + (QFileInfo(FEnv.ExeFileName).completeBaseName() + u".zip"_s).toLower(),
        u"EXEFILE="_s + FEnv.ExeFileName,
        u"ZIELVERZEICHNIS="_s + folder,
        u"STARTPARAMETER="_s + parameters,
        ParamStrFind(u"NAR"_s) > 0 ? u"STARTNEWEXE=0"_s : u"STARTNEWEXE=1"_s,
    };
}

bool TDStartDB::WriteKivorellanIni(QString& Error) const
{
    const QString name = QDir(FEnv.ProgramFolder).filePath(u"kivorellan.ini"_s);
    if (WriteTextFile(name, KivorellanIni().join(u"\r\n"_s) + u"\r\n"_s, TTextEncoding::Windows1252))
        return true;
    Error = u" "_s + QDir::toNativeSeparators(name);
    return false;
}

void TDStartDB::CheckVersion(int VersionsNr, bool UserPrompt, bool RequireRegisteredVersion, IUpdateInfo* Splash)
{
    const QString exe = FEnv.ExeFileName;
    const TDateTimeEx now = NowEx();

    // 1-2: the approved version, and whether only approved programs may run.
    const int approved = FPara.GetInteger(KMandant, KVersion, exe, 0);
    if (approved == 0 && RequireRegisteredVersion && !FPara.GetString(KMandant, KVersion, u"EXECONTROL"_s).isEmpty()) {
        Stop(QString(FTexts.StrNotRegistered).replace(u"%s"_s, exe), UserPrompt, mtConfirmation);
        return;
    }
    // 3: the limits.
    const bool olderThanApproved = VersionsNr < approved;
    const int minVersion = FPara.GetInteger(KMandant, u"MINVERSION"_s, exe, 0);
    int maxVersion = FPara.GetInteger(KMandant, u"MAXVERSION"_s, exe, 0);
    TDateTime maxDate = 0;
    try {
        maxDate = FPara.GetDateTimeFixFormat(KMandant, KVersion, u"MAXDATE-"_s + exe, 0);
    } catch (const std::exception&) {
        maxDate = 0;
    }
    const TDateTime fileDate = FEnv.ExeFileDate;

    // 4: computers that skip every check.
    const QString excluded = FPara.GetString(KMandant, KVersion, u"EXCLUDECLIENT"_s, u"NONE"_s);
    if (IsMemberOfStr(excluded, FEnv.ComputerName, u';', true))
        return;

    // 5: whether this client must update.
    const QString lastKey = ClientKey() + u"-"_s + exe;
    bool updateDue = false;
    try {
        // Without an update time only a client that never handed over is due: "now" as the
        // update time would send every later start to the updater again.
        const TDateTimeEx updateTime
            = FPara.GetDateTimeExFixFormat(KMandant, KVersion, u"UPDATE-"_s + exe, TDateTimeEx());
        const TDateTimeEx lastUpdate = FPara.GetDateTimeExFixFormat(KMandant, u"LASTUPDATE"_s, lastKey, TDateTimeEx());
        updateDue = !lastUpdate.Assigned() || (updateTime.Assigned() && lastUpdate < updateTime);
    } catch (const std::exception& e) {
        ToErrorLog(u"TDStartDB: the update time could not be read: "_s + ExceptionMessage(e));
        updateDue = false;
    }

    // 6-7.
    if (maxVersion == 0)
        maxVersion = VersionsNr;
    if (maxDate == 0)
        maxDate = fileDate;
    FPara.XSetDateTimeExFixFormat(KMandant, u"LASTLOGIN"_s, lastKey, now, false);
    FPara.XSetDateTimeExFixFormat(KMandant, u"USE-"_s + exe, ClientKey() + u"-"_s + FEnv.UserName, now, false);
    FPara.XSetInteger(KMandant, u"RUNNINGVERSION"_s, lastKey, VersionsNr, false);
    FPara.XSetString(KMandant, u"XCLIENT-IPS"_s, ClientKey(), FOwnIPs, false);

    // 8: the hand-over to the updater.
    if (updateDue || olderThanApproved) {
        QString error;
        if (!WriteKivorellanIni(error)) {
            // Without the hand-over file the program cannot update itself; it runs on, and the
            // version and schema checks below still decide whether it may.
            Announce(
                FTexts.StrUpdateBereit1 + u"\r"_s + FTexts.StrUpdateBereit2 + error + u"\r"_s + FTexts.StrUpDateBereit3,
                true, mtError);
        } else {
            const QString server = FPara.GetString(KMandant, KVersion, u"FTPSERVER"_s);
            const QString updater = UpdaterPath();
            if (!server.isEmpty() && QFileInfo::exists(updater)) {
                bool yes = true;
                if (UserPrompt)
                    yes = PromptOr(FEnv.Prompt)
                              ->MessageDlg(MessageDlgRequest(FTexts.StrUpdateDa1 + u"\r"_s + u"Ftp-Server:"_s + server
                                      + u"\r"_s + FTexts.StrUpdateDa2,
                                  mtConfirmation, MsgDlgBtn(mbYes) | MsgDlgBtn(mbNo), 0, nullptr))
                        == mrYes;
                if (yes) {
                    if (FEnv.StartProcess && FEnv.StartProcess(updater, {u"/b"_s}, FEnv.ProgramFolder)) {
                        FPara.XSetDateTimeExFixFormat(KMandant, u"LASTUPDATE"_s, lastKey, now, true);
                        FProgrammEnde = true;
                        return;
                    }
                    Announce(FTexts.StrUpdateBereit1 + u"\r"_s + FTexts.StrUpdateBereit2 + u" "_s
                            + QDir::toNativeSeparators(updater),
                        UserPrompt, mtError);
                }
            }
        }
    }

    // 9: a version that is not approved yet runs only when a user with the right confirms.
    if (VersionsNr > maxVersion || fileDate > maxDate) {
        if (!(FEnv.ConfirmNewVersion && FEnv.ConfirmNewVersion(VersionsNr))) {
            ToErrorLog(FTexts.StrVersionToNew);
            FProgrammEnde = true;
            return;
        }
    }

    // 10: the schema.
    TDDBVersion& engine = *VDBVersion;
    if (!engine.CheckDatabaseVersion(Splash)) {
        const TSchemaCheckResult r = engine.LastResult();
        const bool busy = r == TSchemaCheckResult::scLocked || r == TSchemaCheckResult::scScriptWritten;
        Stop(busy ? FTexts.StrDBUpdateRunning : engine.LastMessage(), UserPrompt, busy ? mtInformation : mtError);
        return;
    }

    // 11: the lowest version allowed.
    if (VersionsNr < minVersion && ParamStrFind(u"RUNOLD"_s) < 0)
        Stop(FTexts.StrVersionToOld, UserPrompt, mtConfirmation);
}

QString TDStartDB::CheckProgVersion(int VersionsNr, const QString& ExeName, const QString& Client)
{
    return CheckProgVersion(VersionsNr, ExeName, Client, NowEx(), QString(), false);
}

QString TDStartDB::CheckProgVersion(int VersionsNr, const QString& ExeName, const QString& Client,
    const TDateTimeEx& Time, const QString& OwnIps, bool ReturnFTP)
{
    QString result;
    try {
        const bool older = VersionsNr < FPara.GetInteger(KMandant, KVersion, ExeName, 0);
        if (FPara.GetString(KMandant, KVersion, u"EXCLUDECLIENT"_s, u"NONE"_s) != Client) {
            const QString key = Stripped(Client) + u"-"_s + ExeName;
            bool due = false;
            try {
                const TDateTimeEx updateTime
                    = FPara.GetDateTimeExFixFormat(KMandant, KVersion, u"UPDATE-"_s + ExeName, TDateTimeEx());
                const TDateTimeEx lastUpdate
                    = FPara.GetDateTimeExFixFormat(KMandant, u"LASTUPDATE"_s, key, TDateTimeEx());
                due = updateTime.Assigned() && (!lastUpdate.Assigned() || lastUpdate < updateTime);
            } catch (const std::exception&) {
                due = false;
            }
            FPara.XSetDateTimeExFixFormat(KMandant, u"LASTLOGIN"_s, key, Time, false);
            if (due || older) {
                ToErrorLog(u"Kivorellan:"_s + ExeName + u","_s + QString::number(VersionsNr) + u","_s + Client + u","_s
                        + OwnIps,
                    LOG_INFO);
                if (ReturnFTP) {
                    // The download password stays in the database: a terminal asks over an
                    // unauthenticated connection, so the answer names server and user only.
                    result = FPara.GetString(KMandant, KVersion, u"FTPSERVER"_s) + u";"_s
                        + FPara.GetString(KMandant, KVersion, u"DOWNLOADUSER"_s) + u";"_s;
                } else {
                    const QString http = FPara.GetString(KMandant, KVersion, u"HTTPSERVER"_s);
                    result = http.isEmpty() ? QString() : http + u"/"_s + ExeName;
                }
                FPara.XSetDateTimeExFixFormat(KMandant, u"LASTUPDATE"_s, key, Time, true);
            }
            FPara.XSetInteger(KMandant, u"RUNNINGVERSION"_s, key, VersionsNr, true);
            FPara.XSetString(KMandant, u"XCLIENT-IPS"_s, Client, OwnIps.isEmpty() ? FOwnIPs : OwnIps, false);
        }
    } catch (const std::exception& e) {
        ToErrorLog(u"CheckProgVersion: "_s + ExceptionMessage(e));
    }
    FPara.ClearCache();
    return result;
}

bool TDStartDB::ErsterEinstiegNeueVersion(const QString& ExeName, int VersionNr)
{
    const QString key = FEnv.ComputerName + u"-"_s + ExeName;
    if (FPara.GetInteger(KMandant, u"LASTUSE"_s, key, 0) / 100 >= VersionNr / 100)
        return false;
    FPara.XSetInteger(KMandant, u"LASTUSE"_s, key, VersionNr, false);
    return true;
}
