#include "db_base.h"

#include "cipher.h"
#include "db_connection.h"
#include "db_query_intf.h"
#include "error_log.h"
#include "sql_dialect.h"
#include "tools.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kDatenbank = QStringLiteral("DATENBANK");

}  // namespace

bool SQLTypeFromText(const QString& Text, TSQLType& Kind)
{
    if (Text == QLatin1String("MSSQL"))
        Kind = SQL_MSSQL;
    else if (Text == QLatin1String("MYSQL") || Text == QLatin1String("SQLPURE"))
        Kind = SQL_MYSQL;
    else if (Text == QLatin1String("ACCESS"))
        Kind = SQL_ACCESS;
    else if (Text == QLatin1String("SQLITE"))
        Kind = SQL_SQLITE;
    else
        return false;
    return true;
}

TDDBBase::TDDBBase(TDBHooks Hooks) : FHooks(std::move(Hooks))
{
    LoadMessages();
}

TDDBBase::~TDDBBase() = default;

std::unique_ptr<TDDBBase> TDDBBase::CreateDbIni(const QString& _DBSection, TDBHooks Hooks)
{
    auto db = std::make_unique<TDDBBase>(std::move(Hooks));
    db->InitConnection(_DBSection);
    return db;
}

std::unique_ptr<TDDBBase> TDDBBase::CreateDbIniContent(const QStringList& _DbIniContent, TDBHooks Hooks)
{
    auto db = std::make_unique<TDDBBase>(std::move(Hooks));
    db->InitConnection(QString(), _DbIniContent);
    return db;
}

void TDDBBase::LoadMessages()
{
    IMsgBase* m = MsgBase();
    VStrDatenbankAuswahl = m->XMsgStr(520, 2, QStringLiteral("Select database"));
    VStrUserAbort = m->XMsgStr(520, 3, QStringLiteral("User abort"));
    VStrNoDatabaseconnect = m->XMsgStr(520, 4, QStringLiteral("Error: No database connection possible:"));
    VStrKeineDBVerbindung = m->XMsgStr(520, 7, QStringLiteral("It was not possible to connect to the database!"));
    VStrClientFehler = m->XMsgStr(520, 8, QStringLiteral("->error reasons on client:"));
    VStrMDacFehlt = m->XMsgStr(520, 9, QStringLiteral("Microsoft Data Access Package not installed or wrong version!"));
    VStrBDEFehlt = m->XMsgStr(520, 10, QStringLiteral("OLE-DB Driver not installed"));
    VStrNetzFehler = m->XMsgStr(520, 11, QStringLiteral("->error reasons on network:"));
    VStrKeineIPVerbindung = m->XMsgStr(520, 12, QStringLiteral("IP-Connection to the database-server not established!"));
    VStrServerFEhler = m->XMsgStr(520, 13, QStringLiteral("->error reasons on server:"));
    VStrKeinSQLServer = m->XMsgStr(520, 14, QStringLiteral("SQL-Database not running"));
    VStrKeineDBVerbHerstellen = m->XMsgStr(520, 15, QStringLiteral("It was not possible to connect to the database!"));
    VStrKonfigdateiUngueltig = m->XMsgStr(520, 16, QStringLiteral("configuration file invalid (odbcconf.ini or db.ini)"));
    VStrEnterDbSelection = m->XMsgStr(520, 17, QStringLiteral("Do you want to enter the database selection dialog?"));
    m->XMsgStr(520, 18, QStringLiteral("Current Access-Type %s not allowed - exiting..."));
    m->XMsgStr(520, 19, QStringLiteral("Don't use %s-connection to access the database!"));
}

QString TDDBBase::GetDbIniFileName() const
{
    const QString path = FDbIniFileName.isEmpty() ? ProgramDataDir() + QStringLiteral("db.ini") : FDbIniFileName;
    ToErrorLog(QStringLiteral("GetDbIniPath:") + path, LOG_INFO);
    return path;
}

bool TDDBBase::ShowDBMessage(const QString& Text, int Kind)
{
    if (FHooks.DBMessageHook)
        return FHooks.DBMessageHook(Text, Kind);
    ToErrorLog(Text);
    if (Kind == 1)
        FLastError = Text;
    return false;
}

QString TDDBBase::RunDbSelection(const TDbIni& Ini)
{
    if (!FHooks.DbSelectionHook)
        return VStrUserAbort;
    QString error;
    FHooks.DbSelectionHook(Ini, VSection, error, FAutoCreate);
    return error;
}

bool DbIniExposesPassword(const TDbIni& Ini)
{
    if (Ini.FileName().isEmpty() || !(QFile::permissions(Ini.FileName()) & QFileDevice::ReadOther))
        return false;
    for (const QString& section : Ini.Sections())
        if (Ini.ValueExists(section, QStringLiteral("PASSWORD")) || Ini.ValueExists(section, QStringLiteral("SPASSWORD")))
            return true;
    return false;
}

QString TDDBBase::ReadDbIni(const TDbIni& Ini)
{
    bool selectionWanted = false;
    if (VSection.isEmpty()) {
        VSection = Ini.ReadString(kDatenbank, QStringLiteral("DEFAULT"));
        const int dbSwitch = ParamStrFind(QStringLiteral("DB"));
        if (dbSwitch > 0) {
            VSection = ParamStrGetValue(dbSwitch);
        } else {
            selectionWanted = Ini.ReadBool(kDatenbank, QStringLiteral("USERSELECT"), false);
            const int userSelect = ParamStrFind(QStringLiteral("USERSELECT"));
            if (userSelect > 0)
                selectionWanted = ParamStrGetValue(userSelect) == QLatin1String("1");
        }
        if (FHooks.BothShiftPressed && FHooks.BothShiftPressed())
            selectionWanted = true;
    }
    if (VSection.isEmpty()) {
        if (FNoSelection)
            return QStringLiteral("No DB-Connection");
        selectionWanted = true;
    }
    if (selectionWanted && !FNoSelection && FHooks.DbSelectionHook) {
        const QString error = RunDbSelection(Ini);
        if (!error.isEmpty())
            return error;
    }
    if (VSection.isEmpty())
        return QStringLiteral("No DB-Connection");
    if (!Ini.SectionExists(VSection))
        return QStringLiteral("The connection file has no section ") + VSection;

    VDBType = Ini.ReadString(VSection, QStringLiteral("TYPE"), QStringLiteral("MSSQL"));
    SQLTypeFromText(VDBType, FDBType);  // any other text leaves the kind as it was

    VUser = Ini.ReadString(VSection, QStringLiteral("USER NAME"));
    QString password = Ini.ReadString(VSection, QStringLiteral("PASSWORD"));
    QString stored = Ini.ReadString(VSection, QStringLiteral("SPASSWORD"));
    if (VUser.isEmpty())
        VUser = Ini.ReadString(VDBType, QStringLiteral("USER NAME"));
    if (!Ini.ValueExists(VSection, QStringLiteral("PASSWORD")) && !Ini.ValueExists(VSection, QStringLiteral("SPASSWORD"))) {
        password = Ini.ReadString(VDBType, QStringLiteral("PASSWORD"));
        stored = Ini.ReadString(VDBType, QStringLiteral("SPASSWORD"));
    }
    VPassword = stored.isEmpty() ? password : DecryptStoredPassword(stored);

    VAccessType = ANYDAC;  // every ACCESSTYPE value means the one access type there is
    const QString allowed = Ini.ReadString(kDatenbank, QStringLiteral("AllowedAccessType"));
    if (!allowed.isEmpty() && !allowed.toLower().contains(QStringLiteral("anydac"))) {
        ToErrorLog(QStringLiteral("Unwished Database-Access-Type ANYDAC in use!"));
        ShowDBMessage(QStringLiteral("Don't use ANYDAC-connection to access the database!"), 0);
    }
    return QString();
}

QString TDDBBase::TryToConnect(const TDbIni& Ini)
{
    auto mod = std::make_unique<TDQtDB>(this);
    mod->SetUser(VUser);
    mod->SetPassword(VPassword);
    mod->SetDBType(FDBType);
    VDBMod = std::move(mod);
    return VDBMod->ReadIni(VSection, Ini);
}

void TDDBBase::InitConnection(const QString& _DBSection, const QStringList& _DbIniContent)
{
    FValidDB = false;
    VSection = _DBSection;
    const TDbIni ini = _DbIniContent.isEmpty() ? TDbIni::FromFile(GetDbIniFileName()) : TDbIni::FromLines(_DbIniContent);
    if (DbIniExposesPassword(ini))
        ToErrorLog(QStringLiteral("Warning: the connection file ") + ini.FileName()
                   + QStringLiteral(" holds a password and every user of this computer can read it; "
                                    "allow only the program's account to read it (chmod 600)"));
    QString error = ReadDbIni(ini);
    if (!error.isEmpty()) {
        FLastError = error;
        ShowDBMessage(VStrNoDatabaseconnect + u'\r' + error, 1);
        return;
    }
    error = TryToConnect(ini);
    if (!error.isEmpty()) {
        if (!ShowDBMessage(VStrNoDatabaseconnect + u'\r' + error + u'\r' + VStrEnterDbSelection, 3)) {
            FLastError = error;
            return;
        }
        error = RunDbSelection(ini);
        if (!error.isEmpty()) {
            FLastError = error;
            return;
        }
        // The choice is made in the file, also when this instance was given text.
        const TDbIni file = TDbIni::FromFile(GetDbIniFileName());
        error = ReadDbIni(file);
        if (error.isEmpty())
            error = TryToConnect(file);
        if (!error.isEmpty()) {
            FLastError = error;
            ShowDBMessage(VStrNoDatabaseconnect + u'\r' + error, 1);
            return;
        }
    }
    FValidDB = true;
    TAppLogController::CheckLogPath(VSection);
}

std::unique_ptr<IDBQueryX> TDDBBase::CreateQuery()
{
    if (!VDBMod)
        return nullptr;
    std::unique_ptr<IDBQueryX> q = VDBMod->CreateQuery();
    q->SetUnicodeDB(FIsUnicode);
    return q;
}

TDBConnection* TDDBBase::Connection()
{
    return VDBMod ? VDBMod->GetConnection() : nullptr;
}

std::unique_ptr<TDBConnection> TDDBBase::CreateNewCustomConnection()
{
    return VDBMod ? VDBMod->CloneConnection() : nullptr;
}

void TDDBBase::GetTableNames(QStringList& _list, bool _WithSchema)
{
    _list.clear();
    if (!VDBMod)
        return;
    VDBMod->GetTableNames(_list);
    if (_WithSchema || VDBType != QLatin1String("MYSQL"))
        return;
    for (QString& name : _list) {
        const int p = name.indexOf(u'.');
        if (p >= 0)
            name = name.mid(p + 1);
    }
}

QString TDDBBase::GetDBName() const
{
    return VDBMod ? VDBMod->GetDBName() : QString();
}

QString TDDBBase::GetDBText() const
{
    return VDBMod ? VDBMod->GetDBText() : QString();
}

std::shared_ptr<TSQLDialect> TDDBBase::Dialect() const
{
    if (VDBMod && VDBMod->GetConnection())
        return VDBMod->GetConnection()->SharedDialect();
    return CreateSQLDialect(FDBType);
}

void TDDBBase::RegisterStoredProcedure(const QString& Name, TStoredProcedureRoutine Routine)
{
    FStoredProcedures.insert(Name.toLower(), std::move(Routine));
}

const TStoredProcedureRoutine* TDDBBase::FindStoredProcedure(const QString& Name) const
{
    const auto it = FStoredProcedures.constFind(Name.toLower());
    return it == FStoredProcedures.constEnd() ? nullptr : &it.value();
}
