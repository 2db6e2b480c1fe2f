#ifndef MODEL_CACHES_DM_STAMM_SUB_H
#define MODEL_CACHES_DM_STAMM_SUB_H

#include "tab_change_ctrl.h"

#include "records/records_catalogue.h"
#include "records/records_plant.h"

#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QThread;
class TDDBBase;
class TDLang;
class TQueryX;

// The sub-master data of table STAMMSUB: one in-memory list per kind (TabID 0 to 71) of
// the installation's country code, each with its own change signal "STAMMSUB-<n>" and a
// 30-minute check interval. A kind without rows is asked for again at most every 10
// seconds. Reads may come from several threads; loads, checks and writes run on the
// thread that created the store.
class TDStammSub {
public:
    static constexpr int KindCount = 72;

    TDStammSub(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    ~TDStammSub();
    TDStammSub(const TDStammSub&) = delete;
    TDStammSub& operator=(const TDStammSub&) = delete;

    // Loads the kind when it is empty (at most every 10 seconds) or its change signal is
    // newer than its load; true when it loaded. A kind outside 0..71 loads nothing.
    bool CheckStammSubReload(int TabID);
    void LoadStammSubTab(int TabID);

    // The row of KeyWert SKey from memory, or an empty record (TabID 0). The rows in memory
    // carry their texts translated while translation is on.
    TSTAMMSUB SelectStammSubCache(int TabID, int SKey);
    // The same (the flag changes nothing: the rows in memory are always translated).
    TSTAMMSUB SelectStammSubCacheLang(int TabID, int SKey, bool MitTranslation);
    TSTAMMSUB SelectAusscheidungCache(int SKey) { return SelectStammSubCache(2, SKey); }
    TSTAMMSUB SelectDatenpruefenTextCache(int SKey) { return SelectStammSubCache(4, SKey); }
    TSTAMMSUB SelectRureduvGruppeCache(int SKey) { return SelectStammSubCache(5, SKey); }
    TSTAMMSUB SelectReviRegisterCache(int SKey) { return SelectStammSubCache(6, SKey); }
    TSTAMMSUB SelectMaterialGruppeCache(int SKey) { return SelectStammSubCache(7, SKey); }
    TSTAMMSUB SelectBerichtsgruppenChache(int SKey) { return SelectStammSubCache(8, SKey); }
    TSTAMMSUB SelectRegisterHerstellerCache(int SKey) { return SelectStammSubCache(11, SKey); }
    TSTAMMSUB SelectTauchrohrCache(int SKey) { return SelectStammSubCache(25, SKey); }
    TSTAMMSUB SelectInventurLagerCache(int SKey) { return SelectStammSubCache(32, SKey); }
    TSTAMMSUB SelectRegisterRessourcenCache(int SKey) { return SelectStammSubCache(34, SKey); }
    // The first row of the kind whose Kurz equals SKey ignoring case.
    TSTAMMSUB SelectStammSubCachePerKey(int TabID, const QString& SKey);
    TSTAMMSUB SelectRureduvGruppeCachePerKurz(const QString& SKey);

    void ResetIterator(int TabID);
    bool Next(int TabID);
    TSTAMMSUB GetLoopRecord(int TabID) const;
    int GetStammSubCount(int TabID);
    TArrayStammSub GetStammSubArr(int TabID);
    // The KeyWert values of the kind joined by ",".
    QString GetKeyStr(int HTabID);
    void PushStammSubToStringlist(int TabID, QStringList& StrLst);
    // A copy of the kind's rows (the kind loaded first when it holds none, without the
    // 10-second rule and the change check); TabID -1 empties LS.
    void AssignReviRegister(TArrayStammSub& LS, int TabID);
    // Replaces the list by the gas categories (kind 23) named by the text before the first
    // "/" of each row's Kurz, each category once (an empty record where a name has no
    // category), in KeyWert order.
    void GetListGasKatShort(TArrayStammSub& Liste);
    // The Kurz of the first row of kind 38 whose KZ_1 is "1"; "IG" when there is none.
    QString GetDefaultMandant();
    // Whether a row of kind 3 lists RefGasart and after it TstGasart.
    bool TestKompatibelGasart(const QString& RefGasart, const QString& TstGasart);
    // The texts of the data-check keys in InfoTxt ("3,-5,7") and their longest locking period.
    void LadeDatenPruefenTexte(const QString& InfoTxt, QStringList& Res, int& LockingPeriod);

    // Fills a drop-down list from a kind (the modes of the list lines are in the source).
    // Nothing is done when the kind did not load, the list has as many lines as the kind
    // has rows and the mode is the one of the last fill.
    void SDLStammSubRange(QStringList& LS, int HTabID, bool AddKZ2, const std::function<bool(const TSTAMMSUB&)>& PermissionFilter,
                          QString& RangeStr, const std::function<bool(const TSTAMMSUB&)>& SatzFilter, int AddMode);
    void SDLStammSub(QStringList& LS, int HTabID, bool AddKZ2, const std::function<bool(const TSTAMMSUB&)>& SatzFilter,
                     int AddMode);

    // Database rows ------------------------------------------------------------------------
    static void CreateSelectStammsub(QStringList& SQL);
    static TSTAMMSUB GetSQLStammSub(const TQueryX& q);
    // One row read from the database, its texts translated (MitTranslate false: as stored).
    TSTAMMSUB SelectSTAMMSUB(int TabKey, int SKey);
    TSTAMMSUB SelectSTAMMSUBLang(int TabKey, int SKey, bool MitTranslate);
    void InsertSTAMMSUB(const TSTAMMSUB& Satz, bool AutoDatum, int TZID);
    void UpdateSTAMMSUB(const TSTAMMSUB& Backup, const TSTAMMSUB& EdSatz, int TZID);
    void DeleteSTAMMSUB(const QString& CCode, int Tabid, int SKey);
    // Empties the kind and signals its change to every program; false when the signal
    // could not be written (logged).
    bool ClearSubCache(int TabID);
    // Whether a row of that kind and key exists in any country code.
    bool SucheDoppelKey(int XTabID, int Key);
    // Whether the row may be deleted: refs gets the number of rows that still use it (dip
    // tubes: cylinders in the plant; valve materials: accessories of categories whose
    // material is checked); other kinds have no references.
    bool CanDelete(const TSTAMMSUB& _Satz, int& _refs);
    // A new key for the identifier, drawn atomically; 0 when none could be drawn.
    int GetNewUniqueKey(const QString& Identifier, const TMASTAMM& User);
    int GetNewUniqueKey(int TabID, const TMASTAMM& User);

    // The translation module of the texts (table id TabID + 100, key TDLang::IntID of
    // KeyWert), whose texts of a deleted row DeleteSTAMMSUB also removes.
    void SetLang(TDLang* Lang) { FLang = Lang; }

    TTabChangeCtrl& TabChange(int TabID) const { return *FTabChange[static_cast<std::size_t>(TabID)]; }

private:
    static bool ValidKind(int TabID) { return TabID >= 0 && TabID < KindCount; }
    // The thread that created the store: the one its query's connection belongs to.
    QThread* thread() const;
    QString Country() const;
    QString Literal(const QString& Text) const;
    // Loads the kind when it holds no rows (on the store's thread only).
    void LoadWhenEmpty(int TabID);
    bool Translating() const;
    // The texts of a row of the kind in the user's language.
    void Translate(TSTAMMSUB& Row, int TabID) const;

    TDDBBase& FDBBase;
    TTabChangeRegistry& FRegistry;
    std::unique_ptr<TQueryX> qSQL;
    std::array<std::unique_ptr<TTabChangeCtrl>, KindCount> FTabChange;
    std::array<int, KindCount> FLastSDLMode{};
    std::array<TArrayStammSub, KindCount> VStammSubCache;
    std::array<std::int64_t, KindCount> LastLoad{};
    std::array<int, KindCount> VLoopIndex{};
    QThread* FOwnerThread;
    TDLang* FLang = nullptr;
    mutable QReadWriteLock FLock{QReadWriteLock::Recursive};
    QRecursiveMutex FQueryLock;
};

// The routine behind GetNewUniqueKey on kinds without stored procedures: the next key of
// an identifier in table UniqueKey, reserved in the same transaction; a unique index on
// (uk_Identifier, uk_Key) makes a key that two programs drew at once fail for one of
// them, which then draws the next.
void RegisterGetNewUniqueKey(TDDBBase& DBBase);

#endif
