#ifndef DB_START_DB_H
#define DB_START_DB_H

#include "date_time.h"
#include "date_time_ex.h"
#include "db_version.h"
#include "msg_base_intfs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IPrompt;
class IUpdateInfo;
class TDDBBase;
class TDMPara;

// What the start-up checks need of the running program and this computer. FromProcess
// fills it from the process; tests give their own.
struct TStartEnvironment {
    QString ExeFileName;  // the program file's name ("vodivur"), the key of its version rows
    QString ProgramFolder;  // with a trailing separator; kivorellan.ini is written there
    TDateTime ExeFileDate = 0;  // 0: unknown
    QString ComputerName;  // the computer the user sits at (the client in a remote session)
    QString UserName;  // the account the program runs as
    QString IPs;  // this computer's addresses, comma-separated
    int VersionNr = 0;  // major, minor (2 digits), release (2 digits): 5.3.12 is 50312; 0: unknown
    // The updater, started with "/b" (empty: setting "Updater/Path", default the program
    // folder + "kivorellan").
    QString UpdaterPath;
    // Current local time with this computer's offset.
    std::function<TDateTimeEx()> Now;
    // Starts a program with an argument list (never through a shell); false when it did not start.
    std::function<bool(const QString& Program, const QStringList& Arguments, const QString& WorkingFolder)>
        StartProcess;
    // The confirmation that a user with the right SYSTEM / ALLOW-USE-NEWVERSION lets a
    // version run that is not approved for the database (the confirmation window of the
    // program's user interface); none: not confirmed.
    std::function<bool(int VersionsNr)> ConfirmNewVersion;
    // The prompt of the messages (null: the process's).
    IPrompt* Prompt = nullptr;

    static TStartEnvironment FromProcess();
};

// The texts of the start-up checks (message group 8).
class TStartDBTexts : public IMsgTrans {
public:
    TStartDBTexts() { LoadMessages(); }
    void LoadMessages() override;

    QString StrUpdateBereit1, StrUpdateBereit2, StrUpDateBereit3, StrUpdateDa1, StrUpdateDa2, StrVersionToOld,
        StrVersionToNew, StrAskApproved, StrDBUpdateRunning, StrNotRegistered;
};

// Registers the texts of the start-up checks for the collection of all texts (from the
// program's start-up list); the collection needs no database for them.
void RegisterStartDBMessages();

// The start-up checks of every database program: the program version approved for the
// database, the hand-over to the updater, the confirmation of a version not approved yet,
// the schema check, and the minimum version; on the way it records which computer, user
// and version ran against the database. It also answers the version questions of remote
// clients (CheckProgVersion) and owns the schema engine.
class TDStartDB {
public:
    // Steps: the full list of schema steps of the programs.
    TDStartDB(TDDBBase& DB, TDMPara& Para, QList<TSchemaStep> Steps, TStartEnvironment Env);
    ~TDStartDB();
    TDStartDB(const TDStartDB&) = delete;
    TDStartDB& operator=(const TDStartDB&) = delete;

    void LoadMessages() { FTexts.LoadMessages(); }

    // The start-up decision. UserPrompt: messages as dialogs, else as log lines. Afterwards
    // the caller reads ProgrammEnde and, when it is set, ends the program at once.
    void CheckVersion(int VersionsNr, bool UserPrompt, bool RequireRegisteredVersion, IUpdateInfo* Splash = nullptr);

    // The version check on behalf of a remote client: empty when no update is due, else
    // where to update from. With ReturnFTP "server;user;" (the download password is never
    // sent: the client takes it from its own configuration), else HTTPSERVER + "/" + ExeName.
    QString CheckProgVersion(int VersionsNr, const QString& ExeName, const QString& Client);
    QString CheckProgVersion(int VersionsNr, const QString& ExeName, const QString& Client, const TDateTimeEx& Time,
        const QString& OwnIps, bool ReturnFTP);

    // True when this computer runs ExeName for the first time in a new major/minor version
    // (and records that version).
    bool ErsterEinstiegNeueVersion(const QString& ExeName, int VersionNr);

    // Writes the usage row of this month (table SysRunInfo, when the database has it).
    void StoreRunInfo(int VersionsNr);

    bool ProgrammEnde() const { return FProgrammEnde; }
    void SetProgrammEnde(bool Value) { FProgrammEnde = Value; }
    // The schema version the engine last read or reached.
    std::int32_t DbVersion() const { return VDBVersion->DataBaseVersion(); }
    TDDBVersion& DBVersion() const { return *VDBVersion; }
    const QString& OwnIPs() const { return FOwnIPs; }
    // The text of kivorellan.ini for this start.
    QStringList KivorellanIni() const;

private:
    void Announce(const QString& Text, bool UserPrompt, int DlgType);
    void Stop(const QString& Text, bool UserPrompt, int DlgType);
    bool WriteKivorellanIni(QString& Error) const;
    QString UpdaterPath() const;
    QString ClientKey() const;
    TDateTimeEx NowEx() const;
    void PreloadCache();

    TDDBBase& FDB;
    TDMPara& FPara;
    TStartEnvironment FEnv;
    std::unique_ptr<TDDBVersion> VDBVersion;
    bool FProgrammEnde = false;
    QString FOwnIPs;
    TStartDBTexts FTexts;
};

#endif
