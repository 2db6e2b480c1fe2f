#ifndef DB_DM_PARA_H
#define DB_DM_PARA_H

#include "date_time.h"
#include "date_time_ex.h"
#include "fields.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class TDBConnection;
class TDDBBase;
class TQueryX;
class TServerClockSQL;

// Access level of a parameter row (column AdminPermission: null, 0, 1).
enum TAdminPermission { AP_UNDEFINED, AP_NOADMINPERMISSION, AP_WITHADMINPERMISSION };

// One row of the table Parameter.
struct TMelvornMETER {
    QString Klasse;
    QString Abschnitt;
    QString Schluessel;
    QString Wert;
    QString Einheit;
    std::int32_t WertType = 0;  // 0 text, 1 integer, 2 double, 3 Boolean, 4 date, 5 date-time, 6 time
    QString OberGrenze;
    QString Untergrenze;
    QString Information;
    std::int32_t EditFolge = 0;
    bool NewFlag = false;  // column New
    QString DocuKey;
    TAdminPermission AdminPermission = AP_UNDEFINED;
    std::int32_t Mandant = 0;
    TDateTimeEx InsertDate;
    TDateTimeEx Changedate;
    QString DescriptionList;  // filled by the parameter dialogs only
    QString SeeAlsoList;

    void ClearString();
    void Init();
    // The three key texts compared ignoring case.
    bool MatchParam(const QString& _Klasse, const QString& _Abschnitt, const QString& _Schluessel) const;
    bool MatchParam(const TMelvornMETER& Other) const;
};

using TAParameter = QList<TMelvornMETER>;

// Decides over changes of critical rows (AdminPermission 1): true lets them be written.
using TConfirmCriticalParamChange = std::function<bool(const TAParameter&)>;
// Sets the process-wide confirmation; without one, critical rows are never changed.
void SetConfirmCriticalParamChange(TConfirmCriticalParamChange Hook);

// Auto-create mode of the process: reads of missing settings insert their defaults. Set at
// each module creation from the database module and the command line ("/AUTOCREATE" as the
// second argument); tests and tools may set it after creation.
bool ParaAutoCreate();
void SetParaAutoCreate(bool Value);

// The process-wide answer of IsDbUniCode is decided once; this forgets it (a program that
// turns to another database; tests).
void ResetDbUniCodeState();

// Runs a method synchronised with the thread of its owner.
class ISynchronizeAble {
public:
    virtual ~ISynchronizeAble() = default;
    virtual void Synchronize(const std::function<void()>& Method) = 0;
};

// Hands every parameter read that the cache did not answer to an optional display window.
class TParamLog {
public:
    using TLogParam = std::function<void(const QString&)>;

    // The one object, created on first use.
    static TParamLog& Instance();
    static void ReleaseInstance();
    // Request 0 gives the object (or none), 1 creates it when missing, 2 forgets it; any
    // other request raises Exception "Illegal request %d in AccessInstance".
    static TParamLog* AccessInstance(int Request);

    void AddLog(const QString& _text, ISynchronizeAble* _sender = nullptr);
    void SetLogFkt(TLogParam _fkt);

private:
    TParamLog() = default;
    void Deliver();

    std::recursive_mutex VLogCritSect;
    QString VNextLogText;
    TLogParam VLogEvent;
};

// The data module of the Parameter table: typed reads with defaults and access levels, a
// time-limited cache, writes of changed values only, descriptions, and the server clock.
// Every write reports by its result whether it reached the database (or the batch): false
// when it failed, was refused or was too long; the reason is logged.
class TDMPara {
public:
    // The module on the database module's connection, or on a connection of its own
    // (CreateWithConnection: a worker thread's clone).
    explicit TDMPara(TDDBBase& DB, TDBConnection* Connection = nullptr);
    static std::unique_ptr<TDMPara> CreateWithConnection(TDDBBase& DB, TDBConnection* Connection);
    ~TDMPara();
    TDMPara(const TDMPara&) = delete;
    TDMPara& operator=(const TDMPara&) = delete;

    // Reading -----------------------------------------------------------------------------
    // Reads that miss go to the database; a database error reaches the caller.
    QString GetString(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                      const QString& DefWert = QString(), TAdminPermission _AdminPermission = AP_UNDEFINED);
    std::int32_t GetInteger(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                            std::int32_t DefWert = 0, TAdminPermission _AdminPermission = AP_UNDEFINED);
    double GetDouble(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, double DefWert = 0,
                     TAdminPermission _AdminPermission = AP_UNDEFINED);
    // True exactly when the stored text is "1".
    bool GetBoolean(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, bool DefWert = false,
                    TAdminPermission _AdminPermission = AP_UNDEFINED);
    // The text with "%EXEDIR%" and the environment placeholders resolved, ending in a
    // path separator when it is not empty.
    QString GetPath(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                    const QString& DefWert = QString(), TAdminPermission _AdminPermission = AP_UNDEFINED);
    // s with a trailing "/" when it is not empty and ends in no separator.
    static QString MakePath(const QString& s);
    // Stored as "(YYYY.MM.DD HH:NN:SS)", "(YYYY.MM.DD)" and "(HH:NN:SS)"; other texts are
    // read in the program's regional format (the default when they are none).
    TDateTime GetDateTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                   TDateTime DefWert = 0, TAdminPermission _AdminPermission = AP_UNDEFINED);
    TDateTime GetDateFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                               TDateTime DefWert = 0, TAdminPermission _AdminPermission = AP_UNDEFINED);
    TDateTime GetTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                               TDateTime DefWert = 0, TAdminPermission _AdminPermission = AP_UNDEFINED);
    // "(YYYY.MM.DD HH:NN:SSU" is a UTC time (offset 0); other forms get this computer's offset.
    TDateTimeEx GetDateTimeExFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                       const TDateTimeEx& DefWert = TDateTimeEx(),
                                       TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool ParameterExists(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel);
    // The row's Information, always from the database; empty without a row.
    QString GetComment(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel);
    // Lines "key<tab>value" of a section.
    void LoadSection(const QString& _Klasse, const QString& _Section, const QString& _Trennzeichen, QStringList& _strings);
    // Lines "key<tab>value", or with _GetValueAndInfo "key<tab>value<tab>comment", of the
    // rows of a section (keys like _KeyPart when it is given); every tab replaced by
    // _Trennzeichen when that is given.
    void LoadSectionKeyPart(const QString& _Klasse, const QString& _Section, const QString& _KeyPart,
                            const QString& _Trennzeichen, QStringList& _strings, bool _GetValueAndInfo = false);
    // The distinct sections of a class, ordered; _WhereStr (a program constant) is appended.
    void LoadAbschnittListe(const QString& Klassen, QStringList& AbschnittListe, const QString& _WhereStr = QString());
    // The distinct values of column _Feld over all classes but "$user", narrowed by the
    // filter's class, section and DocuKey where set; the list starts with an empty line.
    void GetAllComboKeys(QStringList& _res, const QString& _Feld, const TMelvornMETER& _BasisFilter);
    // The Info lines of ParamBeschreibung of kind _Art, ordered by ZNum.
    void LoadMemo(std::int32_t _Art, const QString& _Klasse, const QString& _Abschnitt, const QString& _Schluessel,
                  QStringList& _MemoListe);
    // Lines "key<tab>value<tab>level" of the cache.
    void GetCurrentCache(QStringList& _list);
    // The select of all columns in the order of TMelvornMETER (optionally with the
    // description lines joined) and the reading of one result row.
    QStringList CreateSelectPARAMETER(bool _WithBeschreibung) const;
    static TMelvornMETER GetSQL(const TQueryX& _qSQL);
    // Whether the database stores Unicode text; examines the table once per process (and
    // adds columns that older tables lack).
    bool IsDbUniCode();
    std::int32_t FeldLaengeWert() const { return VLenWert; }

    // Writing -----------------------------------------------------------------------------
    // True when the value is in the database (or in the batch) afterwards, also when it was
    // there already.
    bool XSetString(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, const QString& Wert,
                    bool WithHistory = true, TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool XSetInteger(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, std::int32_t Wert,
                     bool WithHistory = true, TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool XSetDouble(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, double Wert,
                    bool WithHistory = true, TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool XSetBoolean(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, bool Wert,
                     bool WithHistory = true, TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool XSetDateTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                               TDateTime Wert, bool WithHistory = true, TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool XSetDateFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, TDateTime Wert,
                           bool WithHistory = true, TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool XSetTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, TDateTime Wert,
                           bool WithHistory = true, TAdminPermission _AdminPermission = AP_UNDEFINED);
    bool XSetDateTimeExFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                 const TDateTimeEx& Wert, bool WithHistory = true,
                                 TAdminPermission _AdminPermission = AP_UNDEFINED);
    // Comment and unit of an existing row, written in auto-create mode only (true without it).
    bool SetComment(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                    const QString& Kommentar, const QString& Einheit);
    // The changed columns of a row (parameter dialogs). False when nothing differed or a
    // critical change was refused (then _EdSatz is restored from _Backup). Database errors
    // reach the caller.
    bool UpdatePARAMETER(const TMelvornMETER& _Backup, TMelvornMETER& _EdSatz, bool _WithHistory = true);
    // Inserts a row; database errors reach the caller.
    void InsertPARAMETER(const TMelvornMETER& Satz, bool _WithHistory = true);
    // XSetString of each "name=value" line; true when every one was written.
    bool SaveSection(const QString& _Klasse, const QString& _Section, const QStringList& _strings,
                     bool _WithHistory = true);
    // Replaces the description lines (all or nothing); nothing when ts equals backup.
    void StoreMemo(std::int32_t Art, const QString& xKlasse, const QString& xAbschnitt, const QString& xSchluessel,
                   const QStringList& backup, const QStringList& ts);
    void DeleteKey(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel);
    // Deletes the rows of a section and ends the cache validity.
    void DeleteAbschnitt(const QString& Klasse, const QString& Abschnitt);
    // A batch of writes: collected, then written in one transaction by EndSetParameter,
    // which returns false (and writes nothing) when a critical change is refused or the
    // batch fails.
    void BeginSetParameter();
    bool EndSetParameter();

    // Cache -------------------------------------------------------------------------------
    // _Section: comma-separated sections (empty: the whole class; one with "%": a pattern).
    void LoadCacheSection(const QString& _Klasse, const QString& _Section = QString(), const QString& _KeyPart = QString());
    // Comma-separated lists: the classes to load, sections and classes to leave out.
    void LoadCache(const QString& Klassen, const QString& _ExcludedAbschnitte = QString(),
                   const QString& _ExcludedKlasse = QString());
    // Loads the rows of a where clause (a program constant, starting with "where").
    void LoadCacheWhere(const QString& _WhereClause);
    void ClearCache();
    double CacheGueltigZeit();
    void SetCacheGueltigZeit(double Days);

    // Server time and client clock --------------------------------------------------------
    TDateTime SelectServerTime();
    TDateTime SelectServerTimeUTC();
    // The server's local time; also stores its offset from UTC (TZOffset).
    TDateTime SelectServerTimeAndTimeZoneOffset();
    // The server's current time in a zone (-2 UTC, 0 the server's own) with that offset.
    TDateTimeEx SelectServerTimeEx(std::int32_t _TZID);
    // The server's local time minus its UTC time (days), read on first use.
    double TZOffset();
    // True when the client's UTC clock agrees with the server's within 0.1 day.
    bool CheckClientTime();
    // Sets this computer's clock to the server's moment; false (logged) when the process may
    // not set the clock or setting fails.
    bool SetClientTimeToServer();

    // The client's UTC clock (default: the system clock) and the routine that sets it
    // (default: SetSystemClockUTC); for tests and tools.
    void SetClientClock(std::function<TDateTime()> UTCNow);
    void SetClockSetter(std::function<bool(TDateTime UTC, QString& Error)> Setter);

    // Properties --------------------------------------------------------------------------
    std::int32_t Mandant() const { return FMandant; }
    void SetMandant(std::int32_t Value) { FMandant = Value; }
    bool MitMandant() const { return FMitMandant; }
    void SetMitMandant(bool Value) { FMitMandant = Value; }
    bool BatchWriteMode() const { return VBatchWriteMode; }

private:
    struct TCacheEntry {
        QString Value;
        int Level = 0;  // position in TAdminPermission
    };

    QString GetStringIntern(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                            const QString& DefWert, TFieldType FieldType, TAdminPermission& AccessLevel, bool& Found);
    bool SetStringIntern(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                         const QString& Wert, TFieldType FieldType, bool WithHistory, TAdminPermission AccessLevel);
    bool UpdateParameterIntern(const TMelvornMETER& _Backup, TMelvornMETER& _EdSatz, bool FromTypedWrite,
                               bool WithHistory);
    QString CacheLookup(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                        const QString* NewValue, TAdminPermission& AccessLevel, bool& Found);
    // Puts a row written by this module into a valid cache.
    void CacheStore(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, const QString& Value,
                    TAdminPermission AccessLevel);
    QString CacheKey(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel) const;
    QString CacheSectionKey(const QString& Klasse, const QString& Abschnitt) const;
    void SetMarker(const QString& Klasse, const QString& Abschnitt, QChar Flag);
    QChar Marker(const QString& Klasse, const QString& Abschnitt) const;
    void LoadCacheRows(const QString& Where);
    void DumpCache();
    bool CheckLen(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, const QString& Wert,
                  const QString& Text, std::int32_t Width, const QString& Column) const;
    static QString SubEnvVar(const QString& s, const QString& Name);
    static std::int32_t FieldTypeToWertType(TFieldType FieldType);

    QString Literal(const QString& s) const;
    QString LiteralList(const QString& CommaList) const;
    QString RowCondition(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel) const;
    QString MandantCondition() const;
    // A new query object (drops a batch that must not be written).
    void ResetQuery();
    TDateTime ClientUTC() const;
    // Runs a one-row select and gives its first row.
    QList<QVariant> SelectRow(const QString& SQL);

    TDDBBase& FDB;
    TDBConnection* VConnection;
    std::int32_t VLenKlasse = 30;
    std::int32_t VLenAbschnitt = 30;
    std::int32_t VLenSchluessel = 50;
    std::int32_t VLenWert = 100;
    QMap<QString, TCacheEntry> Cache;
    QMap<QString, QChar> LoadCachePara;
    TDateTime FAblaufZeit = 0;  // UTC
    double FCacheGueltigZeit = 1.0 / 720;
    std::int32_t FMandant = 0;
    bool FMitMandant = false;
    std::recursive_mutex FCritSect;
    bool VBatchWriteMode = false;
    TAParameter VConfirmParamArray;
    bool VTZOffsetReaded = false;
    double FTZOffset = 0;
    std::unique_ptr<TQueryX> qSQL;
    std::unique_ptr<TServerClockSQL> FClockSQL;
    std::function<TDateTime()> FClientClock;
    std::function<bool(TDateTime, QString&)> FClockSetter;
};

#endif
