#ifndef MODEL_CACHES_CACHE_GASCODE_RELATION_H
#define MODEL_CACHES_CACHE_GASCODE_RELATION_H

#include "tab_change_ctrl.h"

#include "records/records_status_code.h"

#include <QHash>
#include <QRecursiveMutex>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class TDDBBase;
class TQueryX;

enum TGascodeRelationDirection { DIR_UP = 0, DIR_DOWN = 1, DIR_BOTH = 2 };

// The hierarchy of gas codes (table GascodeRelation: one row per parent and child) in memory
// with its own change signal. The copy is loaded at the first lookup and again after every
// change of the table; a relation that would make a code its own ancestor is refused.
class TGascodeRelationCache {
public:
    // GascodeType: the type bits of a gas code (0 for an unknown code).
    TGascodeRelationCache(TQueryX& qSQL, TTabChangeRegistry& Registry,
                          std::function<std::int32_t(const QString&)> GascodeType);
    ~TGascodeRelationCache();

    static void CreateSelectGascodeRelation(QStringList& SQL);
    static void CreateSelectGascodeRelationSort(QStringList& SQL);
    static TGascodeRelation GetGascodeRelationSQL(const TQueryX& xSQL);
    TGascodeRelation SelectGascodeRelation(std::int32_t SKey);
    // From the database: the rows in which the code is the child (by parent), or the parent
    // (by child).
    void SelectGascodeRelationsParents(const QString& _Gascode, TArrayGascodeRelation& _list);
    void SelectGascodeRelationsChildren(const QString& _Gascode, TArrayGascodeRelation& _list);
    // The same rows from memory.
    void SelectGascodeRelationsParentsCache(const QString& _Gascode, TArrayGascodeRelation& _list);
    void SelectGascodeRelationsChildrenCache(const QString& _Gascode, TArrayGascodeRelation& _list);
    // The codes above and/or below the code whose type bits all lie in _levels (0: every
    // code), one line per path that reaches a code.
    void SelectGascodeRelationsCache(const QString& _Gascode, QStringList& _list, std::int32_t _levels,
                                     TGascodeRelationDirection _SearchDirection, bool _ClearList);

    // Each write refuses a relation that would form a cycle (Exception) and signals the change.
    std::int32_t InsertGascodeRelation(const TGascodeRelation& Satz);
    void UpdateGascodeRelation(const TGascodeRelation& Backup, const TGascodeRelation& EdSatz);
    void DeleteGascodeRelation(std::int32_t ID);
    // Deletes the links of the code to its parents; the links to its children stay.
    void DeleteGascodeRelations(const QString& _Gascode);

    // Whether Child may get Parent as a parent without forming a cycle (the relation of
    // IgnoreID left out).
    bool WouldFormCycle(const QString& Child, const QString& Parent, std::int32_t IgnoreID = 0);
    int Loads() const { return FLoads; }

private:
    void CheckGascodeRelationCache();
    void ClearGascodeRelationCache();
    void Walk(const QString& Code, QStringList& List, std::int32_t Levels, TGascodeRelationDirection Direction,
              QSet<QString>& Path);
    void ReadList(TArrayGascodeRelation& List);

    TQueryX& FqSQL;
    std::unique_ptr<TTabChangeCtrl> VGascodeRelationTabChange;
    std::function<std::int32_t(const QString&)> FGascodeType;
    TArrayGascodeRelation VGascodeRelationCache;     // sorted by child
    QMultiHash<QString, int> VListGasRelationParent; // parent (upper case) -> index
    bool FLoaded = false;
    int FLoads = 0;
    QRecursiveMutex FLock;
};

#endif
