#ifndef MODEL_CACHES_CACHE_SERVICE_STEP_H
#define MODEL_CACHES_CACHE_SERVICE_STEP_H

#include "dm_cache.h"

#include "records/records_accessory.h"

#include <QHash>

class TDCacheEinheiten;
class TDLang;

// The service steps (table ServiceStep) in memory by key, with their results (table
// ServiceStepResult) read on demand; writes with change history; the evaluation of a
// recorded result against its limits.
class TDCacheServiceStep : public TDCache {
public:
    // Einheiten: the units whose names the limit texts show (none: the unit key).
    TDCacheServiceStep(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheEinheiten* Einheiten = nullptr);

    void ResetIterator();
    bool Next();
    TServiceStep CurrentItem() const;
    // The step of the key from memory; a key that is not loaded is read from the database
    // and kept. An empty record when there is none.
    TServiceStep SelectCacheKey(const QString& SKey);
    TServiceStep SelectKey(const QString& SKey, bool _WithResult) { return SelectKeyLang(SKey, true, _WithResult); }
    TServiceStep SelectKeyLang(const QString& Key, bool MitTranslation, bool _WithResults);
    TServiceStep SelectID(std::int32_t SID) { return SelectIDLang(SID, true); }
    TServiceStep SelectIDLang(std::int32_t SID, bool MitTranslation);
    TArrayServiceStep SelectAll();
    TServiceStep GetSQL(const TQueryX& q) const { return GetSQLLang(q, true); }
    TServiceStep GetSQLLang(const TQueryX& q, bool MitTranslation) const;
    void ReadStepResults(TServiceStep& Step);
    static void CreateSelectServiceStepResult(QStringList& SQL, const QString& _PreString);
    // Reads ssr_ID to ssr_Unit from column Pos on and moves Pos on by nine.
    static TServiceStepResult GetServiceStepResultSQL(const TQueryX& q, int& Pos);

    std::int32_t Insert(const TServiceStep& Satz);
    void Update(const TServiceStep& Backup, const TServiceStep& EdSatz);
    void Delete(const TServiceStep& Satz);
    // Writes the results of a step: changed ones updated, new ones inserted (their new ids go
    // into _Edit), missing ones deleted; _Backup becomes a copy of _Edit.
    void SaveResults(std::int32_t _SID, TArrayServiceStepResult& _Edit, TArrayServiceStepResult& _Backup);
    // Whether the entered value lies within the limits; _LimitStr gets the limit text.
    bool BewerteResult(const TServiceStepResult& _ss, QString& _LimitStr);

    // While set, inserts and updates only note a change; ending the batch signals one.
    void SetBatchUpdate(bool Value);
    void SetRecordLimit(std::int32_t Value) { FRecordLimit = Value; }
    void SetLang(TDLang* Lang) { FLang = Lang; TDCache::SetLang(Lang); }

protected:
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void PrepareCache() override;
    void AfterLoad() override;
    void LoadFromQuery(TQueryX& Query) override;
    void ClearCache() override;
    int GetCacheCount() const override { return VSteps.Count(); }

private:
    void Noted();
    void InsertResult(TServiceStepResult& Satz);
    void UpdateResult(const TServiceStepResult& Backup, const TServiceStepResult& EdSatz);
    void DeleteResult(std::int32_t ID);
    static TServiceStep Empty();

    TDCacheEinheiten* FEinheiten;
    TDLang* FLang = nullptr;
    TArrayServiceStep VSteps;  // sorted by ss_Key, ordinal
    int VCurrentIdx = -1;
    bool FBatchUpdate = false;
    bool VHasChanged = false;
    std::int32_t FRecordLimit = 0;
};

#endif
