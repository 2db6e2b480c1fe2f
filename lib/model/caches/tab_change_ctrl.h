#ifndef MODEL_CACHES_TAB_CHANGE_CTRL_H
#define MODEL_CACHES_TAB_CHANGE_CTRL_H

#include "date_time.h"

#include <QHash>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class TQueryX;

// One row of TABCHANGE in memory. The change time is kept in UTC milliseconds
// (DateTimeToLinearMSecs of the UTC time), so that a change in the same second as a load,
// or in the hour after the autumn clock change, still compares as newer.
struct TTABCHANGE {
    QString tab_name;
    std::int64_t lzt_time = 0;  // UTC milliseconds; 0: no row known
    QString pc_name;

    void Init() { *this = TTABCHANGE(); }
};

// The UTC clock of the program (tests hand in their own).
using TUTCClock = std::function<TDateTime()>;

// The shared state of one program: its copy of the whole TABCHANGE table, re-read at most
// once per check interval for all controls, the lock around it, the program's clock and
// the load key (the installation's default country code) every cache compares with its
// own. Each program creates one at start-up and hands it to its caches.
class TTabChangeRegistry {
public:
    explicit TTabChangeRegistry(TUTCClock Clock = TUTCClock());
    TTabChangeRegistry(const TTabChangeRegistry&) = delete;
    TTabChangeRegistry& operator=(const TTabChangeRegistry&) = delete;

    // The program's UTC clock in milliseconds.
    std::int64_t NowMSecs() const;

    // The default country code of the installation; a change makes every cache reload at
    // its next use.
    QString GlobalLoadKey() const;
    void SetGlobalLoadKey(const QString& Value);

    // The lock held through each re-read and each write of a row (re-entrant).
    QRecursiveMutex& Lock() { return FLock; }

    // The following run under Lock().
    bool ListEmpty() const { return FRows.isEmpty(); }
    // The row of a table name (compared in upper case), if the list holds one.
    std::optional<TTABCHANGE> Find(const QString& TabName) const;
    // Replaces the list with a fresh read taken at ReadTime (UTC milliseconds).
    void Replace(QHash<QString, TTABCHANGE> Rows, std::int64_t ReadTime);
    // Whether the list was read no earlier than Interval milliseconds ago.
    bool ReadRecently(std::int64_t Interval) const;
    // After a write of a row: every control re-reads at its next check.
    void ResetReadTime() { FReadTime = 0; }

private:
    TUTCClock FClock;
    QRecursiveMutex FLock;
    QHash<QString, TTABCHANGE> FRows;  // keys in upper case
    std::int64_t FReadTime = 0;        // 0: never read or a row was written since
    mutable QMutex FKeyLock;
    QString FGlobalLoadKey;
};

// The client of the change signal for one table: tells its owner whether another program
// changed the table since the owner's load, and signals the owner's own changes. All
// database work goes through the owner's query, so a control is used where that query is.
class TTabChangeCtrl {
public:
    TTabChangeCtrl(TQueryX& _qSQL, TTabChangeRegistry& Registry, const QString& _TabName);
    TTabChangeCtrl(const TTabChangeCtrl&) = delete;
    TTabChangeCtrl& operator=(const TTabChangeCtrl&) = delete;

    // Interval between two checks of TABCHANGE, in days (default one minute).
    void SetCacheZeitPruefIntervall(double Days);
    double CacheZeitPruefIntervall() const;
    // Stores the name as given; lookups and statements use its upper-case form.
    void SetTabName(const QString& Value) { FTabName = Value; }
    QString TabName() const { return FTabName.toUpper(); }

    // Whether the table's row is newer than the owner's load. Database errors of the
    // re-read reach the caller.
    bool CacheVeraltet();
    // Marks the start of the owner's load: a change written after this moment is newer
    // than the copy that is being loaded.
    void BeginLoad();
    // Records that the owner has loaded its copy (at the mark of BeginLoad when one was
    // set, else at the last known change of the table or the server's current time).
    void CacheGeladen();
    // The same as CacheGeladen; the time passed does not enter the state.
    void DatenGelesen(TDateTime _zeit);
    // Signals a change of the table to all programs. False when the row could not be
    // written: the failure is logged, kept in LastError, and the signal is tried again at
    // the next check.
    bool SetChange();
    const QString& LastError() const { return FLastError; }
    bool ChangePending() const { return FChangePending; }

    // The row last taken from the list or written by this control.
    const TTABCHANGE& TabChangeState() const { return FTabChangeState; }
    // The load time of the owner's copy (UTC milliseconds).
    std::int64_t LeseZeitPunkt() const { return FLeseZeitPunkt; }

private:
    bool CheckOutdated(std::int64_t T);
    void ReadTabChange();
    // The database server's UTC time in milliseconds.
    std::int64_t GetServerTime();
    bool IntSetChange(bool ReReadWhenEmpty);
    void WriteRow(bool Insert);
    // The time of the table's row as stored now, if there is a row.
    std::optional<std::int64_t> ReadOwnRow();

    TTABCHANGE FTabChangeState;
    QString FTabName;
    TQueryX& FqSQL;
    TTabChangeRegistry& FRegistry;
    std::int64_t FCacheZeitPruefIntervall = 60 * 1000;  // milliseconds
    std::int64_t FLztLoad = 0;
    std::int64_t FLeseZeitPunkt = 0;
    std::optional<std::int64_t> FLoadMark;
    bool FChangePending = false;
    QString FLastError;
};

// s as an SQL text literal of the query's kind: in apostrophes, with StrToSQLStr inside.
QString Quoted(const TQueryX& Query, const QString& s);

// A stored change time as UTC milliseconds: the stored time minus its offset in minutes;
// without an offset (rows of older writers) the time is taken as this computer's local time.
std::int64_t TabChangeTimeToUTC(TDateTime Stored, std::optional<int> OffsetMinutes);

#endif
