#ifndef DB_DB_BASE_H
#define DB_DB_BASE_H

#include "db_ini.h"
#include "db_module.h"
#include "db_types.h"
#include "msg_base_intfs.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IDBQueryX;
class TDBConnection;
class TSQLDialect;

enum TAccessType { ANYDAC };

// The selection of a connection section: gets the connection file, may change the
// section and the auto-create choice; an error text means the user cancelled.
using TDbSelectionHook = std::function<void(const TDbIni& Ini, QString& Section, QString& Error, bool& AutoCreate)>;
// A message to the user: kind 0 information, 1 error, 2 Retry/Cancel (true: Retry),
// 3 Yes/No (true: Yes).
using TDBMessageHook = std::function<bool(const QString& Text, int Kind)>;
// A stored procedure done in C++ on kinds without stored procedures: inputs as name/value
// pairs, outputs to be filled by name. Raises on failure.
using TStoredProcedureRoutine =
    std::function<void(TDBConnection& Connection, const QList<QPair<QString, QString>>& Inputs, QHash<QString, QString>& Outputs)>;

// What programs hand the database module. Every hook may stay empty: without a
// selection hook no selection is shown, without a message hook messages go to the error
// log and questions are answered No/Cancel.
struct TDBHooks {
    TDbSelectionHook DbSelectionHook;
    TDBMessageHook DBMessageHook;
    std::function<bool()> BothShiftPressed;
};

// The program's database module: reads db.ini (or connection text given in memory),
// chooses the section (switch DB, the file's DEFAULT, or the selection), connects, and
// hands out queries and connections.
class TDDBBase : public IMsgTrans {
public:
    explicit TDDBBase(TDBHooks Hooks = {});
    ~TDDBBase() override;
    TDDBBase(const TDDBBase&) = delete;
    TDDBBase& operator=(const TDDBBase&) = delete;

    // An instance connected to a section of db.ini (empty: chosen as at start-up).
    static std::unique_ptr<TDDBBase> CreateDbIni(const QString& _DBSection, TDBHooks Hooks = {});
    // An instance connected through connection text held in memory.
    static std::unique_ptr<TDDBBase> CreateDbIniContent(const QStringList& _DbIniContent, TDBHooks Hooks = {});

    // Chooses, sets up and opens the connection; ValidDB tells the outcome.
    void InitConnection(const QString& _DBSection = QString(), const QStringList& _DbIniContent = QStringList());
    void LoadMessages() override;

    // A new query of the module; null when there is no module.
    std::unique_ptr<IDBQueryX> CreateQuery();
    TDBConnection* Connection();
    // A new, unconnected connection with the module's settings; the caller owns it.
    std::unique_ptr<TDBConnection> CreateNewCustomConnection();
    void GetTableNames(QStringList& _list, bool _WithSchema);
    QString GetDBName() const;
    QString GetDBText() const;
    // The dialect of the kind (of the connection, once there is one).
    std::shared_ptr<TSQLDialect> Dialect() const;

    // db.ini beside the program (its folder, or the user's data folder when that is not
    // writable), or the file set by SetDbIniFileName.
    QString GetDbIniFileName() const;
    void SetDbIniFileName(const QString& Value) { FDbIniFileName = Value; }
    QString GetDBIniSection() const { return VSection; }

    bool ValidDB() const { return FValidDB; }
    TSQLType DBType() const { return FDBType; }
    TSQLSubType DBSubType() const { return FDBSubType; }
    void SetDBSubType(TSQLSubType Value) { FDBSubType = Value; }
    const QString& DBTypeText() const { return VDBType; }
    bool IsUnicode() const { return FIsUnicode; }
    void SetIsUnicode(bool Value) { FIsUnicode = Value; }
    bool ParaAutoCreate() const { return FAutoCreate; }
    const QString& LastError() const { return FLastError; }
    TDDBModBase* DBMod() const { return VDBMod.get(); }
    TAccessType AccessType() const { return VAccessType; }
    const QString& User() const { return VUser; }

    // A missing section is an error instead of a reason to show the selection.
    void SetNoSelection(bool Value) { FNoSelection = Value; }
    const TDBHooks& Hooks() const { return FHooks; }
    void SetDbSelectionHook(TDbSelectionHook Hook) { FHooks.DbSelectionHook = std::move(Hook); }
    void SetDBMessageHook(TDBMessageHook Hook) { FHooks.DBMessageHook = std::move(Hook); }

    // Shows a message through the hook; without one it is logged (kind 1 also kept as
    // LastError) and the answer is false.
    bool ShowDBMessage(const QString& Text, int Kind);

    void RegisterStoredProcedure(const QString& Name, TStoredProcedureRoutine Routine);
    const TStoredProcedureRoutine* FindStoredProcedure(const QString& Name) const;

    const QString& StrNoDatabaseconnect() const { return VStrNoDatabaseconnect; }
    const QString& StrKeineDBVerbindung() const { return VStrKeineDBVerbindung; }
    const QString& StrClientFehler() const { return VStrClientFehler; }
    const QString& StrNetzFehler() const { return VStrNetzFehler; }
    const QString& StrKeineIPVerbindung() const { return VStrKeineIPVerbindung; }
    const QString& StrServerFehler() const { return VStrServerFEhler; }
    const QString& StrKeinSQLServer() const { return VStrKeinSQLServer; }
    const QString& StrKeineDBVerbHerstellen() const { return VStrKeineDBVerbHerstellen; }
    const QString& StrKonfigdateiUngueltig() const { return VStrKonfigdateiUngueltig; }

private:
    QString ReadDbIni(const TDbIni& Ini);
    QString RunDbSelection(const TDbIni& Ini);
    QString TryToConnect(const TDbIni& Ini);

    TDBHooks FHooks;
    TAccessType VAccessType = ANYDAC;
    QString VStrDatenbankAuswahl, VStrUserAbort, VStrNoDatabaseconnect, VStrKeineDBVerbindung, VStrClientFehler,
        VStrMDacFehlt, VStrBDEFehlt, VStrNetzFehler, VStrKeineIPVerbindung, VStrServerFEhler, VStrKeinSQLServer,
        VStrKeineDBVerbHerstellen, VStrKonfigdateiUngueltig, VStrEnterDbSelection;
    std::unique_ptr<TDDBModBase> VDBMod;
    bool FValidDB = false;
    QString VDBType;
    QString VSection;
    QString VUser;
    QString VPassword;
    bool FAutoCreate = false;
    TSQLType FDBType = SQL_MSSQL;
    TSQLSubType FDBSubType = SQLST_UNKNOWN;
    bool FIsUnicode = false;
    QString FLastError;
    bool FNoSelection = false;
    QString FDbIniFileName;
    QHash<QString, TStoredProcedureRoutine> FStoredProcedures;  // keys in lower case
};

// Whether the connection file holds a password (PASSWORD or SPASSWORD) and every user of
// the computer may read it.
bool DbIniExposesPassword(const TDbIni& Ini);

// The kind named by a TYPE value of db.ini ("MSSQL", "MYSQL" or "SQLPURE", "ACCESS",
// "SQLITE", exact upper case); false for any other text.
bool SQLTypeFromText(const QString& Text, TSQLType& Kind);

#endif
