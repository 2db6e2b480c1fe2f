#include "cache_leistung.h"

#include "catalogue_rows.h"

#include <QMutexLocker>
#include <QReadLocker>

namespace {

#define LEISTUNG_COLUMNS                                                                                    \
    {"fl_DNummer", "fl_WaagenText", "fl_ArtikelNummer", "fl_Beschreibung", "fl_Kennung", "fl_CCODE",       \
     "fl_Vivurevesregister", "fl_IsDefault", "fl_SetValveDate", "fl_WebAuswahl"}

const QString Table = QStringLiteral("FlaschenLeistung");

QString NumberKey(std::int32_t Number)
{
    return Number == 0 ? QString() : QString::number(Number);
}

}  // namespace

TDCacheLeistung::TDCacheLeistung(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCache(DBBase, Registry, QStringLiteral("FlaschenLeistung"))
{
}

TFlaschenLeistung TDCacheLeistung::GetFlaschenLeistungSQL(const TQueryX& xSQL)
{
    return CatalogueRows::Read<TFlaschenLeistung>(xSQL, LEISTUNG_COLUMNS);
}

void TDCacheLeistung::CreateSelectType(QStringList& SQL)
{
    SQL.clear();
    SQL << u"select "_qs + CatalogueRows::SelectList(LEISTUNG_COLUMNS) << u"from "_qs + Table;
}

void TDCacheLeistung::CreateSelectSort(QStringList& SQL)
{
    SQL << u"where fl_CCODE = "_qs + Quoted(Query(), CountryCode()) << QStringLiteral("order by fl_DNummer");
}

void TDCacheLeistung::LoadFromQuery(TQueryX& q)
{
    VListe = CatalogueRows::ReadAll<TArrayFlaschenLeistung>(q, GetFlaschenLeistungSQL);
}

void TDCacheLeistung::PrepareCache()
{
    // The binary search runs on this order, never on the database's.
    VListe.SortWith(CmpFlaschenLeistungNummer);
}

TFlaschenLeistung TDCacheLeistung::SelectFlaschenLeistungCache(std::int32_t Key)
{
    return ReadLocked([&] { return VListe.BinSearchByNummer(Key); });
}

TFlaschenLeistung TDCacheLeistung::ReadOne(const QString& Condition)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    q.SQL() << u"where "_qs + Condition;
    return CatalogueRows::ReadFirst<TFlaschenLeistung>(q, GetFlaschenLeistungSQL);
}

TFlaschenLeistung TDCacheLeistung::SelectFlaschenLeistung(std::int32_t Key)
{
    return ReadOne(u"fl_DNummer = "_qs + QString::number(Key));
}

TFlaschenLeistung TDCacheLeistung::FlaLeistungVonArtNr(const QString& _artnr)
{
    return ReadOne(u"fl_ArtikelNummer = "_qs + Quoted(Query(), _artnr));
}

void TDCacheLeistung::InsertFlaschenLeistung(const TFlaschenLeistung& Satz)
{
    TFlaschenLeistung copy = Satz;
    if (copy.fl_CCODE.Content().trimmed().isEmpty())
        copy.fl_CCODE = CountryCode();
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Table);
        CatalogueRows::AddColumns(q, copy, LEISTUNG_COLUMNS);
        q.SetHistoryKey(QString::number(copy.fl_DNummer));
        q.SetHistoryWhere(u"fl_DNummer="_qs + QString::number(copy.fl_DNummer));
    }
    ExecInsertHistory();
}

void TDCacheLeistung::UpdateFlaschenLeistung(const TFlaschenLeistung& Backup, const TFlaschenLeistung& EdSatz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(Table);
        CatalogueRows::AddHistColumns(q, EdSatz, Backup, LEISTUNG_COLUMNS);
        CatalogueRows::ExecUpdateHistory(q,
                                         u"fl_DNummer="_qs + QString::number(Backup.fl_DNummer) + u" and fl_CCODE="_qs
                                             + Quoted(q, Backup.fl_CCODE.Content()),
                                         NumberKey(EdSatz.fl_DNummer));
    }
    AfterUpdate();
}

void TDCacheLeistung::DeleteFlaschenLeistung(const TFlaschenLeistung& Satz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        CatalogueRows::ExecDeleteHistory(q, Table,
                                         u"where fl_DNummer = "_qs + QString::number(Satz.fl_DNummer)
                                             + u" and fl_CCODE = "_qs + Quoted(q, CountryCode()),
                                         NumberKey(Satz.fl_DNummer));
    }
    AfterDelete(0, QString());
}

void TDCacheLeistung::AssignFlaschenLeistung(TArrayFlaschenLeistung& ls)
{
    ls = ReadLocked([&] { return VListe; });
}

void TDCacheLeistung::LoadLeistungPerRegister(std::int32_t _ReviRegister, TArrayFlaschenLeistung& _Liste)
{
    ReadLocked([&] {
        VReviRegisterLoad = _ReviRegister;
        _Liste.Init();
        for (const TFlaschenLeistung& r : VListe.Items)
            if (r.fl_Vivurevesregister == _ReviRegister)
                _Liste.Add(r);
    });
}

void TDCacheLeistung::GetListeSDL(QStringList& _ls)
{
    ReadLocked([&] {
        _ls.clear();
        for (const TFlaschenLeistung& r : VListe.Items) {
            QString line = QString::number(r.fl_DNummer) + u' ' + r.fl_WaagenText.Content();
            if (!r.fl_ArtikelNummer.Content().isEmpty())
                line += u" ("_qs + r.fl_ArtikelNummer.Content() + u')';
            _ls << line;
        }
    });
}

TFlaschenLeistung TDCacheLeistung::GetLoopRecord() const
{
    QReadLocker l(&Lock());
    return VListe.Items.at(static_cast<std::size_t>(VLoopIdx));
}
