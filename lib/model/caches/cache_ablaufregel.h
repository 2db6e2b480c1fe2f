#ifndef MODEL_CACHES_CACHE_ABLAUFREGEL_H
#define MODEL_CACHES_CACHE_ABLAUFREGEL_H

#include "dm_cache.h"

#include "cache_gas_code.h"
#include "records/records_retest.h"
#include "rules/pruef_expression.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The rule expression of one test-period rule: the parsed condition with the rule's title
// and periods. The cylinder rule expression of the object model derives from it (it
// follows cylinder properties and accessories) and reaches the cache through the factory,
// so the cache needs nothing of the cylinder objects.
class TPeriodRuleExpression : public TPruefExpression {
public:
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    std::int32_t Methods() const { return FMethods; }
    void SetMethods(std::int32_t Value) { FMethods = Value; }
    std::int32_t RetestMonth() const { return FRetestMonth; }
    void SetRetestMonth(std::int32_t Value) { FRetestMonth = Value; }
    std::int32_t VisInspectionMonth() const { return FVisInspectionMonth; }
    void SetVisInspectionMonth(std::int32_t Value) { FVisInspectionMonth = Value; }

protected:
    std::unique_ptr<TCustomPruefExpression> NewExpression() const override
    {
        return std::make_unique<TPeriodRuleExpression>();
    }

private:
    QString FTitle;
    std::int32_t FMethods = 0;
    std::int32_t FRetestMonth = 0;
    std::int32_t FVisInspectionMonth = 0;
};

// Creates the expression object of one rule (none given: a TPeriodRuleExpression).
using TPeriodRuleExprFactory = std::function<std::unique_ptr<TPeriodRuleExpression>()>;

// The deviating test periods of table TestPeriodRules: the rows sorted by number and
// title, one rule expression per row with a condition, a walk over the expressions for
// the retest-date calculation, and the writes of the rule editor. Every load rebuilds the
// expressions, so an expression handed out is valid until the next load. The walk
// position belongs to the cache: one walk at a time, on the thread that created it.
//
// The rules name gas codes, so the gas code cache must exist before this one: creation
// without it fails with "TDCacheAblaufregel.Create: DCacheGaspra is nil".
class TDCacheAblaufregel : public TDCache {
public:
    TDCacheAblaufregel(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheGaspra* Gaspra,
                       TPeriodRuleExprFactory Factory = {});
    ~TDCacheAblaufregel() override;

    // Sets the walk to the first expression (reloading when outdated); true when there is one.
    bool StartCheckAblaufRegel();
    // The expression at the walk's position; none past the end.
    TPeriodRuleExpression* GetPruefExpression() const;
    // Moves the walk on; true while it stands on an expression.
    bool CheckNext();
    // The row of the expression at the walk's position; an empty row past the end.
    TAblaufRegel GetAblaufRegel() const;

    // The row with that ID, read from the database; an empty row when there is none.
    TAblaufRegel SelectAblaufRegel(std::int32_t _id);
    // The row at the query's position, by the positions of the select's columns.
    static TAblaufRegel GetAblaufRegelSQL(const TQueryX& Query);
    // Inserts the rule with change history; the new row's identity.
    std::int32_t InsertAblaufRegel(const TAblaufRegel& Satz);
    // Writes the columns that differ from Backup; false (nothing run or signalled) when none.
    bool UpdateAblaufRegel(const TAblaufRegel& Backup, const TAblaufRegel& EdSatz);
    void DeleteAblaufRegel(const TAblaufRegel& SAtz);

protected:
    void CreateSelectType(QStringList& SQL) override;
    void CreateSelectSort(QStringList& SQL) override;
    void LoadFromQuery(TQueryX& Query) override;
    void PrepareCache() override;
    void ClearCache() override;
    int GetCacheCount() const override { return VListe.Count(); }

private:
    TPeriodRuleExprFactory FFactory;
    TArrayAblaufRegel VListe;
    std::vector<std::unique_ptr<TPeriodRuleExpression>> FExprList;
    std::vector<int> FExprRow;  // the row of VListe each expression was built from
    int VCheckIdx = 0;
};

#endif
