#include "db_init.h"

#include "db_base.h"
#include "exceptions.h"
#include "schema/create_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Usage = u"usage: dbinit [--dbini=FILE] [--admin-password-stdin] TARGET COUNTRY\n"
                      "       dbinit --script=FILE [COUNTRY]\n"
                      "TARGET: a section of db.ini, or the path of a new SQLite file; COUNTRY: two letters"_s;

struct TArguments {
    QString DbIni;
    QString Script;
    bool PasswordFromStdin = false;
    QStringList Positional;
};

bool Parse(const QStringList& Arguments, TArguments& Args, QString& Error)
{
    for (const QString& a : Arguments) {
        if (a.startsWith(u"--dbini="_s))
            Args.DbIni = a.mid(8);
        else if (a.startsWith(u"--script="_s))
            Args.Script = a.mid(9);
        else if (a == u"--admin-password-stdin"_s)
            Args.PasswordFromStdin = true;
        else if (a.startsWith(u"--"_s)) {
            Error = u"unknown option "_s + a;
            return false;
        } else
            Args.Positional << a;
    }
    return true;
}

bool IsFileTarget(const QString& Target)
{
    return Target.contains(u'/') || Target.contains(u'.');
}

int WriteScript(const TArguments& Args, const TDbInitIO& IO)
{
    if (Args.Positional.size() > 1 || Args.PasswordFromStdin) {
        IO.Err(Usage);
        return 2;
    }
    QStringList statements = CreateDatabaseScript(SQL_MSSQL);
    if (!Args.Positional.isEmpty()) {
        TCreateDatabaseOptions options;
        options.CountryCode = Args.Positional.first();
        statements << CreateFirstRowsScript(SQL_MSSQL, options);
    }
    QSaveFile file(Args.Script);
    if (!file.open(QIODevice::WriteOnly)) {
        IO.Err(u"dbinit: cannot write "_s + Args.Script + u": "_s + file.errorString());
        return 1;
    }
    QByteArray text("\xEF\xBB\xBF");
    for (const QString& s : statements)
        text += s.toUtf8() + "\r\nGO\r\n\r\n";
    file.write(text);
    if (!file.commit()) {
        IO.Err(u"dbinit: cannot write "_s + Args.Script + u": "_s + file.errorString());
        return 1;
    }
    IO.Out(u"dbinit: SQL Server script written to "_s + Args.Script);
    return 0;
}

int CreateInDatabase(const TArguments& Args, const TDbInitIO& IO)
{
    if (Args.Positional.size() != 2) {
        IO.Err(Usage);
        return 2;
    }
    TCreateDatabaseOptions options;
    const QString target = Args.Positional[0];
    options.CountryCode = Args.Positional[1];
    if (Args.PasswordFromStdin) {
        options.AdminPassword = IO.ReadPasswordLine();
        if (options.AdminPassword.isEmpty()) {
            IO.Err(u"dbinit: no password on standard input"_s);
            return 2;
        }
    }
    RegisterSQLiteDatabaseFunctions();
    auto db = std::make_unique<TDDBBase>();
    db->SetNoSelection(true);
    QString newFile;
    if (IsFileTarget(target)) {
        const QFileInfo info(target);
        if (info.exists() && info.size() > 0) {
            IO.Err(u"dbinit: "_s + target + u" exists already; a new database is only created in a new file"_s);
            return 1;
        }
        if (!info.absoluteDir().exists()) {
            IO.Err(u"dbinit: the folder of "_s + target + u" does not exist"_s);
            return 1;
        }
        if (!info.exists())
            newFile = info.absoluteFilePath();
        db->InitConnection(QString(), {u"[DATENBANK]"_s, u"DEFAULT=NEW"_s, u"[NEW]"_s, u"TYPE=SQLITE"_s,
                                       u"Database="_s + info.absoluteFilePath(), u"OpenMode=CreateUTF8"_s});
    } else {
        if (!Args.DbIni.isEmpty())
            db->SetDbIniFileName(Args.DbIni);
        db->InitConnection(target);
    }
    if (!db->ValidDB()) {
        IO.Err(u"dbinit: no connection to "_s + target + u": "_s + db->LastError());
        return 1;
    }
    try {
        CreateDatabase(*db, options);
    } catch (const std::exception& e) {
        IO.Err(u"dbinit: "_s + ExceptionMessage(e));
        db.reset();
        if (!newFile.isEmpty())
            QFile::remove(newFile);  // no half-made database is left behind
        return 1;
    }
    IO.Out(u"dbinit: database created in "_s + target + u" at schema version "_s + QString::number(NewestSchemaVersion)
           + (options.AdminPassword.isEmpty() ? u"; the administrator "_s + options.AdminLogin
                                                    + u" sets the password at the first login"_s
                                              : QString()));
    return 0;
}

}  // namespace

int RunDbInit(const QStringList& Arguments, const TDbInitIO& IO)
{
    TArguments args;
    QString error;
    if (!Parse(Arguments, args, error)) {
        IO.Err(u"dbinit: "_s + error + u"\n"_s + Usage);
        return 2;
    }
    try {
        if (!args.Script.isEmpty())
            return WriteScript(args, IO);
        return CreateInDatabase(args, IO);
    } catch (const std::exception& e) {
        IO.Err(u"dbinit: "_s + ExceptionMessage(e));
        return 1;
    }
}
