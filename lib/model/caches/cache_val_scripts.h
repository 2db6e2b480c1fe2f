#ifndef MODEL_CACHES_CACHE_VAL_SCRIPTS_H
#define MODEL_CACHES_CACHE_VAL_SCRIPTS_H

#include "dm_cache.h"

#include "records/record_array.h"
#include "records/record_base.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDDBBase;
class TQueryX;

// The validation script of one dialog, stored under the dialog's form name.
#define TValScript_FIELDS(C) \
    C(FormName, Text, 0, "", 0) \
    C(JSValCode, Text, 0, "", 0)

struct TValScript {
    VREK_RECORD(TValScript, TValScript_FIELDS)
    VREK_COMMON_OPS(TValScript)
};

// Form names compare ordinally and without regard to case.
int CmpValScriptFormName(const TValScript& _a, const TValScript& _b);

class TArrayValScript : public TRecordArray<TValScript> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    using TRecordArray::Delete;
    void Sort() { SortWith(CmpValScriptFormName); }
    // The script of the form (binary search in the order of Sort), or an empty one.
    TValScript Find(const QString& _Formname) const;
};

// Whether the current user may change validation scripts (an administrator right).
using TValScriptWriteRight = std::function<bool()>;

// The validation scripts of the dialogs (table SysValScripts) in memory. The cache only
// stores and returns the script texts; the form validation runs them.
class TDCacheValScripts : public TDCache {
public:
    TDCacheValScripts(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    ~TDCacheValScripts() override;

    // The script of the form split into lines (no lines when there is none); true when the
    // script is not blank.
    bool LoadValScript(const QString& FormName, QStringList& ToList);
    // Replaces the form's script by the lines, in one batch (delete, then insert). Only a
    // user with the right to change scripts may do so: without it nothing is written, the
    // refusal is logged and kept in LastError, and the answer is false. Database errors
    // reach the caller.
    bool SaveValScript(const QString& FormName, const QStringList& ValScript);
    // Creates the table when the database does not have it yet.
    void CreateValScriptsDDL(TDDBBase& dbv);

    // The check of the right to change scripts; none set: every change is refused.
    void SetWriteRight(TValScriptWriteRight Check) { FWriteRight = std::move(Check); }
    const QString& LastError() const { return FLastError; }

    TValScript GetLoopRecord() const;

protected:
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void PrepareCache() override;
    void LoadFromQuery(TQueryX& Query) override;
    void ClearCache() override;
    int GetCacheCount() const override;

private:
    std::unique_ptr<TQueryX> qSQLSave;  // used only for saving
    TArrayValScript VDaten;
    TValScriptWriteRight FWriteRight;
    QString FLastError;
};

#endif
