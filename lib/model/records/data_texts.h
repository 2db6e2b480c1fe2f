#ifndef MODEL_RECORDS_DATA_TEXTS_H
#define MODEL_RECORDS_DATA_TEXTS_H

#include "date_time.h"
#include "records_catalogue.h"
#include "string_types.h"
#include "caches/tab_change_ctrl.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDDBBase;
class TDMPara;
class TQueryX;

// Translation of data texts is on (parameter MANDANT/DATENBANK/MULTILANGUAGE, off for
// users of the database's main language); read by the master-data modules.
bool MultiLanguage();
void SetMultiLanguage(bool Value);

// When the rows of one table id may be reloaded.
struct TLangCacheControl {
    std::int32_t TabID = 0;
    TDateTime LoadCacheTime = 0;
};

// The translations of master-data texts (table Lang) in the user's language: read per
// table id into a cache, answered from it, and stored when users enter them. Main-thread
// use.
class TDLang {
public:
    // Raises Exception "TDLang.Create: DMPara nil-assigned " without a parameter module.
    // Registry: the program's shared change list; without one the module keeps its own.
    TDLang(TDDBBase& DB, TDMPara* Para, TTabChangeRegistry* Registry = nullptr);
    ~TDLang();
    TDLang(const TDLang&) = delete;
    TDLang& operator=(const TDLang&) = delete;

    // Language and switches from the program INI file (section LANGUAGE) and the
    // parameters MULTILANGUAGE and MAINLANG.
    void DefineLanguage();

    // The translation of one field value, or _DefStr.
    QString TransTxt(std::int32_t _TabID, const QString& _Key, std::int32_t _FID, const QString& _DefStr);
    // Stores a translation (updates the row when it exists, in the cache or the table).
    void SaveTxt(std::int32_t _TabID, const QString& _Key, std::int32_t _FID, const QString& _Wert);
    void InsertLang(const TLang& _Satz);
    void UpdateLang(const TLang& _Backup, TLang& _EdSatz);
    // Removes the record's translations of this language (the others stay).
    void DeleteLang(std::int32_t _TabID, const QString& _Key);
    TLang SelectLang(std::int32_t _TabID, const QString& _Key, std::int32_t _FID);
    static TLang GetLangSQL(const TQueryX& _ParamSQL);
    static void CreateSelectLang(QStringList& _SQL);

    // Reloads the rows of one table when due (at most once in 10 seconds).
    void LadeTabID(std::int32_t _TabID);
    void LadeCache();

    // Memo translations: a memo with key K (a multiple of 10000) owns the keys K+1 .. K+9999,
    // one per line.
    void SelectlangMemo(std::int32_t _TabID, std::int64_t _Key, QStringList& _s);
    // Replaces the memo's translation in one transaction: all lines or, on failure, the
    // old ones.
    void SavelangMemo(std::int32_t _TabID, std::int64_t _Key, const QStringList& _s);
    void DeleteLangMemo(std::int32_t _TabID, std::int64_t _Key);

    // The distinct language codes in Lang, sorted.
    void SelectLanguages(QStringList& _s);
    void OnGetLang(QStringList& _Liste) { SelectLanguages(_Liste); }
    // The number as 10-digit zero-padded text.
    static QString IntID(std::int64_t _dbID);
    // Inserts every missing memo translation with its untranslated text.
    void AutoTranslateMemos();
    // Copies the language-choice parameters into the program INI file.
    void SaveLangSettingsToIni();

    QString CCode() const { return FCCode; }
    void SetCCode(const QString& Value) { FCCode = Value; }
    bool AutoLangInsert() const { return FAutoLangInsert; }
    void SetAutoLangInsert(bool Value) { FAutoLangInsert = Value; }
    std::function<void()> OnClearmemoCache;
    bool ShowAlwaysTranslated() const { return FShowAlwaysTranslated; }
    TTabChangeCtrl& TabChange() { return *VTabChange; }
    // The clock of the reload rule (default: Now); for tests.
    void SetClock(std::function<TDateTime()> Clock) { FClock = std::move(Clock); }

private:
    void NoteTabID(std::int32_t _TabID);
    void ClearLangCache();
    QString RowWhere(std::int32_t _TabID, const QString& _Key, const QString& _CC, std::int32_t _FID) const;
    void MemoRange(std::int64_t _Key, QString& _From, QString& _To) const;

    TDDBBase& FDB;
    TDMPara* FPara;
    std::unique_ptr<TQueryX> qSQL;
    TString<2> FCCode;
    bool FAutoLangInsert = false;
    bool FShowAlwaysTranslated = false;
    std::unique_ptr<TTabChangeRegistry> FOwnRegistry;
    std::unique_ptr<TTabChangeCtrl> VTabChange;
    std::vector<TLangCacheControl> VLangCacheControl;
    TArrayLang VLangCache;
    std::function<TDateTime()> FClock;
};

#endif
