#include "cache_valve_part.h"

#include "catalogue_references.h"
#include "catalogue_rows.h"

#include <QMutexLocker>
#include <QReadLocker>

namespace {

#define VALVEPART_COLUMNS                                                                                    \
    {"vp_ID", "vp_Number", "vp_Description", "vp_ValveCode", "vp_ValveManu", "vp_OutletThread", "vp_InletThread", \
     "vp_Active", "vp_Register"}
// Every column but the identity, which the database assigns.
#define VALVEPART_WRITTEN                                                                                    \
    {"vp_Number", "vp_Description", "vp_ValveCode", "vp_ValveManu", "vp_OutletThread", "vp_InletThread",      \
     "vp_Active", "vp_Register"}

const QString Table = QStringLiteral("VALVEPART");

}  // namespace

TDCacheValvepart::TDCacheValvepart(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCache(DBBase, Registry, Table)
{
}

TValvePart TDCacheValvepart::GetValvepartSQL(const TQueryX& xSQL)
{
    return CatalogueRows::Read<TValvePart>(xSQL, VALVEPART_COLUMNS);
}

void TDCacheValvepart::CreateSelectType(QStringList& SQL)
{
    SQL.clear();
    SQL << u"select "_qs + CatalogueRows::SelectList(VALVEPART_COLUMNS) << QStringLiteral("from ValvePart");
}

void TDCacheValvepart::CreateSelectSort(QStringList& SQL)
{
    SQL << QStringLiteral("order by vp_Number");
}

void TDCacheValvepart::LoadFromQuery(TQueryX& q)
{
    VDaten = CatalogueRows::ReadAll<TArrayValvePart>(q, GetValvepartSQL);
}

TValvePart TDCacheValvepart::SelectValvepartCache(const QString& Key)
{
    return ReadLocked([&] { return VDaten.BinSearchByNumber(Key); });
}

TValvePart TDCacheValvepart::SelectValvepart(const QString& Key)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    q.SQL() << u"where vp_Number = "_qs + Quoted(q, Key);
    return CatalogueRows::ReadFirst<TValvePart>(q, GetValvepartSQL);
}

void TDCacheValvepart::InsertValvepart(const TValvePart& Satz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Table);
        CatalogueRows::AddColumns(q, Satz, VALVEPART_WRITTEN);
        q.SetHistoryKey(Satz.vp_Number.Content());
        q.SetHistoryWhere(u"vp_Number="_qs + Quoted(q, Satz.vp_Number.Content()));
    }
    ExecInsertHistory();
}

bool TDCacheValvepart::UpdateValvepart(const TValvePart& Backup, const TValvePart& EdSatz)
{
    bool written = false;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Table);
        CatalogueRows::AddHistColumns(q, EdSatz, Backup, VALVEPART_WRITTEN);
        written = CatalogueRows::ExecUpdateHistory(q, u"vp_Number="_qs + Quoted(q, Backup.vp_Number.Content()),
                                                   EdSatz.vp_Number.Content());
    }
    if (written)
        AfterUpdate();
    return written;
}

void TDCacheValvepart::DeleteValvepart(const TValvePart& Satz)
{
    const QString number = Satz.vp_Number.Content();
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        CatalogueRows::ExecDeleteHistory(q, Table, u"where vp_Number = "_qs + Quoted(q, number), number);
    }
    AfterDelete(37, number);
}

int TDCacheValvepart::SelectCountReferences(const QString& _Valvepart)
{
    QMutexLocker l(&QueryLock());
    const QString key = Quoted(Query(), _Valvepart);
    return CountCylinderReferences(Query(), QStringLiteral("ValvePart"), key)
         + CountAccessoryReferences(Query(), QStringLiteral("bz_ManuPartNumber"), key, TCategoryFlagRule::FlagNotZero,
                                    QStringLiteral("KZ_2"));
}

TValvePart TDCacheValvepart::GetLoopRecord() const
{
    QReadLocker l(&Lock());
    return VDaten.Items.at(static_cast<std::size_t>(VLoopIdx));
}
