#ifndef DB_HISTORY_H
#define DB_HISTORY_H

#include "date_time.h"
#include "date_time_ex.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TDBConnection;
class TDDBBase;
class THistorySender;
class TQueryX;
class TSQLBatch;

// The head of one recorded change: which row of which table, what kind of change, when,
// by whom and where. The texts are cut to their widths when they are set.
class THistKopf {
public:
    void Init();

    const QString& hk_tabname() const { return Fhk_tabname; }
    void Sethk_tabname(const QString& Value) { Fhk_tabname = Value.left(40); }
    const QString& hk_key() const { return Fhk_key; }
    void Sethk_key(const QString& Value) { Fhk_key = Value.left(60); }
    const QString& hk_user() const { return Fhk_user; }
    void Sethk_user(const QString& Value) { Fhk_user = Value.left(30); }
    const QString& hk_pcname() const { return Fhk_pcname; }
    void Sethk_pcname(const QString& Value) { Fhk_pcname = Value.left(30); }
    const QString& hk_Where() const { return Fhk_Where; }
    void Sethk_Where(const QString& Value) { Fhk_Where = Value.left(200); }

    std::int32_t hk_ID = 0;
    std::int32_t hk_funcID = 0;  // 1 insert, 2 update, 3 delete
    TDateTimeEx hk_datum;
    // SQL variables of the same batch whose values become key and condition.
    QString hk_KeyVariable;
    QString hk_WhereVariable;

private:
    QString Fhk_tabname;
    QString Fhk_key;
    QString Fhk_user;
    QString Fhk_pcname;
    QString Fhk_Where;
};

// One changed column of a recorded change.
class THistzeile {
public:
    void Init();

    const QString& hz_feld() const { return Fhz_feld; }
    void Sethz_feld(const QString& Value) { Fhz_feld = Value.left(30); }
    const QString& hz_altwert() const { return Fhz_altwert; }
    void Sethz_altwert(const QString& Value) { Fhz_altwert = Value.left(100); }
    const QString& hz_neuwert() const { return Fhz_neuwert; }
    // An SQL expression (FNewValueNoQuotes) is kept whole: cut, it would be no SQL.
    void Sethz_neuwert(const QString& Value) { Fhz_neuwert = FNewValueNoQuotes ? Value : Value.left(100); }

    bool FNewValueNoQuotes = false;  // the new value is an SQL expression, written without quotes
    std::int32_t hz_ID = 0;
    std::int32_t hz_kopfID = 0;

private:
    QString Fhz_feld;
    QString Fhz_altwert;
    QString Fhz_neuwert;
};

// The history window's filter. FktArt: inserts, updates, deletes, all kinds.
struct THistFilter {
    QString Tabelle;
    QString User;
    QString PCName;
    QString Key;
    TDateTime DatVon = 0;  // 0: no limit
    TDateTime DatBis = 0;
    std::array<bool, 4> FktArt{};
    bool AutoExpand = false;

    void Init() { *this = THistFilter(); }
    bool Compare(const THistFilter& _CmpRec) const;
};

class TArrayHistKopf {
public:
    QList<THistKopf> Items;

    void Init() { Items.clear(); }
    int Count() const { return static_cast<int>(Items.size()); }
    void Add(const THistKopf& _Reco) { Items.append(_Reco); }
    void Delete(int _Idx);
    // Copies all items, or those for which the filter says true.
    void Assign(const TArrayHistKopf& _Source, const std::function<bool(const THistKopf&)>& _FilterFunc = {});
};

// Text forms, one line each, fields separated by tabs (tabs and line breaks inside a
// value become blanks, so that a line stays a line). The head ends with a tab.
QString THISTKOPFToStr(const THistKopf& Satz);
// hz_ID, hz_kopfID, column, old value, new value, "1"/"0" for FNewValueNoQuotes.
QString THISTZEILEToStr(const THistzeile& Satz);
THistzeile StrToTHISTZEILE(const QString& Line);

// What the history module reads and writes of the Parameter table; the program sets it
// after creating its parameter module. Without it the history table is checked by every
// process once per database, and the receiver is looked for on this computer.
struct THistoryParams {
    std::function<int()> ReadVersion;          // SYSTEM/HISTORY/VERSION, default 1
    std::function<void(int)> WriteVersion;     // written without history
    std::function<QString()> ReceiverHost;     // MANDANT/WSOCKET/HOST
};
void SetHistoryParams(THistoryParams Params);

// Whether the query objects send history to the history receiver instead of writing the
// tables (off; no program switches it on).
bool HistoryToServer();
void SetHistoryToServer(bool Value);
// The program INI file whose DEBUG/HISTORY switches history writing (read once per
// process; empty: the program INI file). For tests and tools: setting it reads it again.
void SetHistoryIniFileName(const QString& FileName);

// The change-history module: writes heads and lines into histkopf and histzeile (or
// sends them to the history receiver), reads them for the history window. Each query
// object that writes history owns one; its query works on the owner's connection.
class TDHistory {
public:
    // The module of a query object.
    explicit TDHistory(TQueryX& Owner);
    // The module of a reader (the history window).
    explicit TDHistory(TDDBBase& DBBase);
    ~TDHistory();
    TDHistory(const TDHistory&) = delete;
    TDHistory& operator=(const TDHistory&) = delete;

    // Whether history is written: the INI switch is on and the database has histkopf.
    bool HistoryWriting() const;
    // The width that a condition is cut to so that it fits hk_Where.
    int WhereWidth() const;

    // Writing. In a batch the statements go into _AddToSqlBuffer (the head captures
    // "@HISTKOPF_ID", which its lines refer to); otherwise they run at once.
    // InsertHISTKOPF gives the new hk_ID, 0 in a batch, -1 when history is off.
    std::int32_t InsertHISTKOPF(const THistKopf& Satz, TSQLBatch* _AddToSqlBuffer = nullptr);
    void InsertHISTZEILE(const THistzeile& Satz, TSQLBatch* _AddSqlBuffer = nullptr);
    // Updates the columns of head Backup.hk_ID whose values differ between the records.
    void UpdateHISTKOPF(const THistKopf& Backup, const THistKopf& EdSatz);
    // Deletes a head with its lines.
    void DeleteHISTKOPF(std::int32_t ID);
    // Runs collected history statements in one round trip, all or nothing.
    void WriteBatch(const TSQLBatch& Batch);

    // Reading.
    static void CreateSelectHISTKOPF(QStringList& SQL);
    THistKopf SelectHISTKOPF(std::int32_t ID);
    THistKopf SelectHISTKOPFTabIDKey(const QString& TABName, const QString& Key);
    // The heads the filter selects; the table name of each, upper-cased, joins _UniqueTabName.
    void SelectHISTKOPFListe(const THistFilter& xFilter, TArrayHistKopf& _Liste, QStringList& _UniqueTabName);
    void SelectTabName(const THistFilter& xFilter, QStringList& Liste);
    // Appends the filter's where clause to the module query's statement.
    void FilterClausel(const THistFilter& xFilter);
    static void CreateSelectHISTZEILE(QStringList& SQL);
    THistzeile SelectHISTZEILE(std::int32_t ID);
    // The lines of a head, in the line text form without the flag field.
    void SelectHISTZEILEListe(std::int32_t KopfID, QStringList& Liste);
    // "INS", "UPD", "DEL" for 1, 2, 3; empty otherwise.
    static QString IntegerToFuncID(int x);
    // The value a column of a row had at a moment: the old value of its first change
    // after it; empty when it has not changed since (the current value was valid then).
    QString GetValidFieldValue(const QString& _TabName, const QString& _FieldName, const TDateTimeEx& _ValidDate,
                               const QString& _HistKey);

    // Sending to the history receiver.
    bool StoreAsyncron() const { return FStoreAsyncron; }
    // On: the receiver's host is read and the connection opened.
    void SetStoreAsyncron(bool Value);
    // One message with the lines (nothing unless StoreAsyncron is on).
    void SendHistoryToServer(const QStringList& Liste);
    THistorySender& Sender();

    TQueryX& Query() const { return *qSQL; }

private:
    void DataModuleCreate();
    void UseOwnersConnection() const;
    QString Literal(const QString& Text) const;
    int ReadWhereWidth();
    THistKopf ReadHead() const;

    TQueryX* FOwner = nullptr;
    std::unique_ptr<THistorySender> VClientSocket;
    bool FStoreAsyncron = false;
    std::unique_ptr<TQueryX> qSQL;
    QString FDatabaseKey;
};

// Runs the update collected in q with change history switched on as asked (WithHistory) and
// switches it off again, also when the update raises. Answers what ExecUpdate answers.
bool ExecUpdateWithHistory(TQueryX& q, bool WithHistory = true);

#endif
