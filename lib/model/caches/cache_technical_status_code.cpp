#include "cache_technical_status_code.h"

#include "record_columns.h"
#include "conversions.h"
#include "tools.h"

#include <QMutexLocker>

TDCacheTechnicalStatusCode::TDCacheTechnicalStatusCode(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TTechnicalStatusCode> TDCacheTechnicalStatusCode::Description()
{
    TCatalogueDesc<TTechnicalStatusCode> d;
    d.Table = QStringLiteral("TechnicalStatusCode");
    d.Columns = {{"tsc_Key", "tsc_Key"},
                 {"tsc_Short", "tsc_Short"},
                 {"tsc_Description", "tsc_Description"},
                 {"tsc_ChangeDate", "tsc_ChangeDate"},
                 {"", "tsc_ChangeDate_TZO"},
                 {"tsc_ChangeLogin", "tsc_ChangeLogin"},
                 {"tsc_ChangePlant", "tsc_ChangePlant"},
                 {"tsc_CCODE", "tsc_CCODE"},
                 {"tsc_SAPMapping", "tsc_SAPMapping"},
                 {"tsc_CheckFE", "tsc_CheckFE"},
                 {"tsc_PermissionTo", "tsc_PermissionTo"},
                 {"tsc_PermissionFrom", "tsc_PermissionFrom"},
                 {"tsc_AllowedAccTSC", "tsc_AllowedAccTSC"},
                 {"tsc_ForbidAccTSC", "tsc_ForbidAccTSC"},
                 {"tsc_EnterNote", "tsc_EnterNote"},
                 {"tsc_ReqGasType", "tsc_ReqGasType"},
                 {"tsc_PalTSC", "tsc_PalTSC"},
                 {"tsc_BehavOnPalletisedCyl", "tsc_BehavOnPalletisedCyl"},
                 {"tsc_FillAble", "tsc_FillAble"}};
    d.CountryField = "tsc_CCODE";
    d.KeyFields = {"tsc_Key"};
    d.OrderBy = QStringLiteral("tsc_Key");
    d.CheckInterval = 0.9993055555555556;
    d.Compare = CmpTechnicalStatusCodeKey;
    return d;
}

void TDCacheTechnicalStatusCode::CreateSelectSort(QStringList& SQL)
{
    // Every code of every country code.
    SQL << QStringLiteral("order by tsc_Key");
}

TTechnicalStatusCode TDCacheTechnicalStatusCode::SelectID(std::int32_t ID)
{
    return ReadLocked([&] { return FData.Find(ID); });
}

QString TDCacheTechnicalStatusCode::GetKeyStr()
{
    return ReadLocked([&] {
        QStringList keys;
        for (const TTechnicalStatusCode& t : FData.Items)
            keys << QString::number(t.tsc_Key);
        return keys.join(u',');
    });
}

void TDCacheTechnicalStatusCode::SDLTechnicalStatusCode(QStringList& LS)
{
    LS = ReadLocked([&] {
        QStringList lines;
        for (const TTechnicalStatusCode& t : FData.Items)
            lines << QString::number(t.tsc_Key) + u' ' + t.tsc_Description.Content();
        return lines;
    });
}

void TDCacheTechnicalStatusCode::GetTSCSAPMappingList(QStringList& Liste)
{
    Liste = ReadLocked([&] {
        QStringList lines;
        for (const TTechnicalStatusCode& t : FData.Items) {
            const QString text = t.tsc_Description.Content().isEmpty() ? t.tsc_Short.Content() : t.tsc_Description.Content();
            lines << u"\t"_qs + QString::number(t.tsc_Key) + u"\t\t"_qs + text;
        }
        return lines;
    });
}

std::vector<TCatalogueColumn> TDCacheTechnicalStatusCode::WrittenColumns() const
{
    std::vector<TCatalogueColumn> columns;
    for (const TCatalogueColumn& c : Desc().Columns)
        if (*c.Field && std::strcmp(c.Field, "tsc_Key") != 0 && std::strcmp(c.Field, "tsc_ChangeDate") != 0)
            columns.push_back(c);
    return columns;
}

void TDCacheTechnicalStatusCode::Insert(const TTechnicalStatusCode& Satz, std::int32_t tzid)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Desc().Table);
        q.AddLongZ(QStringLiteral("tsc_Key"), Satz.tsc_Key);
        q.AddServerDateTime(QStringLiteral("tsc_ChangeDate"), tzid);
        RecordColumns::Add(q, WrittenColumns(), Satz);
        q.SetHistoryKey(QString::number(Satz.tsc_Key));
        q.SetHistoryWhere(u"tsc_Key="_qs + QString::number(Satz.tsc_Key));
    }
    ExecInsertHistory();
}

void TDCacheTechnicalStatusCode::Update(const TTechnicalStatusCode& Backup, const TTechnicalStatusCode& EdSatz,
                                        std::int32_t tzid)
{
    bool written = false;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Desc().Table);
        q.AddServerDateTime(QStringLiteral("tsc_ChangeDate"), tzid);
        RecordColumns::AddHist(q, WrittenColumns(), EdSatz, Backup);
        written = CatalogueRows::ExecUpdateHistory(q, u"tsc_Key = "_qs + QString::number(Backup.tsc_Key),
                                                   QString::number(EdSatz.tsc_Key));
    }
    if (written)
        AfterUpdate();
}

void TDCacheTechnicalStatusCode::Delete(TTechnicalStatusCode& Satz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        const QString where = u"where tsc_Key = "_qs + QString::number(Satz.tsc_Key);
        q.SetTableName(Desc().Table);
        q.SetWhereClause(where);
        q.SetHistoryKey(QString::number(Satz.tsc_Key));
        q.SetStoreHistory(true);
        try {
            q.DeleteToHistory(Desc().Table, where);
            q.SQL() = QStringList{u"delete from TechnicalStatusCode"_qs, where};
            q.ExecSQL();
        } catch (...) {
            q.SetStoreHistory(false);
            throw;
        }
        q.SetStoreHistory(false);
    }
    AfterDelete(0, QString());
    Satz.Init();
}

QList<std::int32_t> TDCacheTechnicalStatusCode::CodeList(const QString& List)
{
    QList<std::int32_t> codes;
    int pos = 1;
    for (;;) {
        QString part;
        ParseStr(List, pos, QStringLiteral(","), part);
        const std::int32_t code = atoi(part);
        if (code == 0)
            return codes;
        codes << code;
    }
}

QString TDCacheTechnicalStatusCode::ReduceTeilbestandStr(const QString& Quelle, const QString& Verfuegbar)
{
    const QList<std::int32_t> source = CodeList(Quelle);
    QStringList result;
    for (std::int32_t a : CodeList(Verfuegbar))
        for (std::int32_t b : source)
            if (a == b)
                result << QString::number(b);
    return result.join(u',');
}

bool TDCacheTechnicalStatusCode::TeilbestandErlaubt(const QString& Verfuegbar, std::int32_t PruefTBST)
{
    return CodeList(Verfuegbar).contains(PruefTBST);
}

std::int32_t TDCacheTechnicalStatusCode::ReferenzTeilbestand(std::int32_t QuellTBST, const QString& VerfuegbarQuelle,
                                                             const QString& VerfuegbarZiel)
{
    // A code that is not in the source list has no position: mapping it onto the last
    // target code would move a cylinder into a stock nobody chose.
    const int i = static_cast<int>(CodeList(VerfuegbarQuelle).indexOf(QuellTBST));
    if (i < 0)
        return 0;
    const QList<std::int32_t> target = CodeList(VerfuegbarZiel);
    return i < target.size() ? target.at(i) : 0;
}
