#include "cache_beh_test.h"

#include "cache_beh_test_zu_beh.h"
#include "cache_sap_material.h"
#include "cache_technical_status_code.h"
#include "catalogue_cache.h"
#include "record_columns.h"

#include "conversions.h"
#include "error_log.h"
#include "query_x.h"
#include "records/data_texts.h"
#include "records/firmenstamm.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

#include <algorithm>

namespace {

constexpr int TranslationTabID = 6;

}  // namespace

TBehTestSettings TBehTestSettings::FromFirmenstamm(TFirmenstamm& F)
{
    TBehTestSettings s;
    s.MaxLaengeBehKla = F.GetMaxLaengeBehKla();
    s.MinLenBehType = F.GetMinLenBehType();
    s.MaxLenBehType = F.GetMaxLenBehType();
    s.ArticleSuffixFilling = F.GetArticleSuffixFilling();
    s.ArticleSuffixQOB = F.GetArticleSuffixQOB();
    s.ArtikelGGGLTT = F.GetArtikelGGGLTT();
    return s;
}

TDCacheBehTest::TDCacheBehTest(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDCacheBehTestZuBeh& ZuBeh,
                               TDCacheTechnicalStatusCode& TSC, const TBehTestSettings& Settings)
    : TDCache(DBBase, Registry, QStringLiteral("BEHTEST")),
      FZuBeh(ZuBeh),
      FTSC(TSC),
      FSettings(Settings),
      FOwner(QThread::currentThread())
{
    VUnMapCache = std::make_unique<TUnMapCache>(Query(), *this);
    VFindSapMaterial = std::make_unique<TFindSapMaterialCache>(Query(), Registry, *this, TSC);
}

TDCacheBehTest::~TDCacheBehTest() = default;

const std::vector<TCatalogueColumn>& TDCacheBehTest::Columns()
{
    // The record's stored fields in its order, under their column names; the offset of the
    // change date closes the list.
    static const std::vector<TCatalogueColumn> columns = [] {
        std::vector<TCatalogueColumn> list;
        for (const TColumnDef& c : TBEHTEST::Def().Columns) {
            if ((c.Flags & cfNoLine) || !c.IsColumn())
                continue;
            list.push_back({c.FieldName, *c.ColumnName ? c.ColumnName : c.FieldName});
        }
        list.push_back({"", "AendD_TZO"});
        return list;
    }();
    return columns;
}

QString TDCacheBehTest::GetCacheKey(const QString& GasPra, const QString& BEHKLA, const QString& BEHTYP)
{
    // The whole class: a class cut to the configured length would let two classes share
    // one specification.
    return (dslen(GasPra, 9) + dslen(BEHKLA, 4) + dslen(BEHTYP, 9)).toUpper();
}

QString TDCacheBehTest::TranslationKey(const TBEHTEST& Satz) const
{
    return dslen(Satz.GasPra.Content(), 9) + dslen(Satz.BEHKLA.Content(), FSettings.MaxLaengeBehKla)
           + dslen(Satz.BEHTYP.Content(), FSettings.MaxLenBehType);
}

TBEHTEST TDCacheBehTest::Empty()
{
    TBEHTEST rec;
    rec.Init();
    return rec;
}

void TDCacheBehTest::CreateSelectType(QStringList& SQL)
{
    SQL.clear();
    SQL << u"select "_qs + RecordColumns::SelectList(Columns(), FSqlSuffix) << u"from BEHTEST "_qs + FSqlSuffix;
}

void TDCacheBehTest::CreateSelectSort(QStringList& SQL)
{
    SQL << QStringLiteral("order by GasPra, BehKla, BehTyp");
}

TBEHTEST TDCacheBehTest::GetBEHTestSQLLang(const TQueryX& xSQL, bool MitTranslation) const
{
    TBEHTEST rec = Empty();
    RecordColumns::Read(xSQL, Columns(), rec);
    if (MitTranslation && FLang)
        rec.Beschreibung = FLang->TransTxt(TranslationTabID, TranslationKey(rec), 1, rec.Beschreibung.Content()).left(80);
    return rec;
}

void TDCacheBehTest::ReadRows(TQueryX& q, TArrayBehTest& Rows, bool MitTranslation) const
{
    q.Open();
    Rows.Init();
    if (q.RecordCount() > 0)
        Rows.Items.reserve(static_cast<std::size_t>(q.RecordCount()));
    while (!q.Eof()) {
        Rows.Items.push_back(GetBEHTestSQLLang(q, MitTranslation));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

void TDCacheBehTest::LoadFromQuery(TQueryX& q)
{
    TArrayBehTest rows;
    ReadRows(q, rows, true);
    VDaten = std::move(rows);
}

void TDCacheBehTest::PrepareCache()
{
    VListKey.clear();
    VMissing.clear();
    for (int i = 0; i < VDaten.Count(); ++i) {
        const TBEHTEST& r = VDaten.Items[static_cast<std::size_t>(i)];
        VListKey.insert(GetCacheKey(r.GasPra.Content(), r.BEHKLA.Content(), r.BEHTYP.Content()), i);
    }
}

void TDCacheBehTest::ClearCache()
{
    VDaten.Init();
    VListKey.clear();
    VMissing.clear();
}

TBEHTEST TDCacheBehTest::SelectBEHTestCache(const QString& _GasArt, const QString& _Klasse, const QString& _Type)
{
    const bool owner = QThread::currentThread() == FOwner;
    if (owner) {
        QMutexLocker l(&QueryLock());
        if (CacheVeraltet()) {
            {
                QWriteLocker w(&Lock());
                ClearCache();
            }
            Reload();
        }
    }
    const QString g = _GasArt.left(9);
    const QString k = _Klasse.left(4);
    const QString t = _Type.left(9);
    const QString key = GetCacheKey(g, k, t);
    {
        QReadLocker r(&Lock());
        const auto it = VListKey.constFind(key);
        if (it != VListKey.constEnd())
            return VDaten.Items[static_cast<std::size_t>(*it)];
        if (VMissing.contains(key) || FTabToMemory)
            return Empty();
    }
    if (!owner)
        return Empty();  // the connection belongs to the owner's thread
    QMutexLocker l(&QueryLock());
    const TBEHTEST rec = SelectBEHTestDB(g, k, t);
    QWriteLocker w(&Lock());
    if (rec.ID != 0)
        AddToCache(rec);
    else
        VMissing.insert(key);
    return rec;
}

TBEHTEST TDCacheBehTest::SelectBEHTestDB(const QString& _GasArt, const QString& _Klasse, const QString& _Type)
{
    if (_GasArt.isEmpty() || _Klasse.isEmpty() || _Type.isEmpty())
        return Empty();
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    q.SQL() << u"where GasPra = "_qs + Quoted(q, _GasArt) + u" and BEHKLA = "_qs + Quoted(q, _Klasse)
                   + u" and BEHTYP = "_qs + Quoted(q, _Type);
    q.Open();
    ++FKeyReads;
    TBEHTEST rec = Empty();
    if (!q.Eof())
        rec = GetBEHTestSQL(q);
    q.Close();
    q.UnPrepare();
    CacheLoaded();
    return rec;
}

void TDCacheBehTest::AddToCache(const TBEHTEST& Satz)
{
    VDaten.Add(Satz);
    VListKey.insert(GetCacheKey(Satz.GasPra.Content(), Satz.BEHKLA.Content(), Satz.BEHTYP.Content()), VDaten.Count() - 1);
    ToErrorLog(u"DCacheBehTest.AddToCache "_qs + Satz.GasPra.Content() + u'-' + Satz.BEHKLA.Content() + u'-'
                   + Satz.BEHTYP.Content(),
               LOG_CACHE);
}

TBEHTEST TDCacheBehTest::SelectBEHTestLang(std::int32_t Key, bool MitTranslation)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    q.SQL() << u"where ID = "_qs + QString::number(Key);
    TArrayBehTest rows;
    ReadRows(q, rows, MitTranslation);
    return rows.Items.empty() ? Empty() : rows.Items.front();
}

void TDCacheBehTest::SelectBehTestArray(const QString& _GasArt, const QString& _Klasse, const QString& _Type,
                                        TArrayBehTest& _Result, bool _OnlyBundleCTS)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    QStringList conditions;
    if (_OnlyBundleCTS)
        conditions << QStringLiteral(" B_ANZBEH > 1");
    if (!_GasArt.isEmpty())
        conditions << u"GasPra = "_qs + Quoted(q, _GasArt);
    if (!_Klasse.isEmpty())
        conditions << u"BEHKLA = "_qs + Quoted(q, _Klasse);
    if (!_Type.isEmpty())
        conditions << u"BEHTYP = "_qs + Quoted(q, _Type);
    if (!conditions.isEmpty())
        q.SQL() << u"where "_qs + conditions.join(u" and "_qs);
    q.SQL() << QStringLiteral("order by GasPra, BEHKLA, BEHTYP");
    ReadRows(q, _Result, true);
}

void TDCacheBehTest::LoadBehTest(TArrayBehTest& _list, const TDateTimeEx& _ChangeDate)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    if (_ChangeDate.GetLocal() > 0)
        q.SQL() << u"where AendD > "_qs + q.QDateTimeStr(_ChangeDate.GetLocal());
    ReadRows(q, _list, true);
}

TBEHTEST TDCacheBehTest::GetLoopRecord() const
{
    QReadLocker r(&Lock());
    return VDaten.Items.at(static_cast<std::size_t>(VLoopIdx));
}

void TDCacheBehTest::TypListeFuerVivureve(const QString& Gasart, const QString& Klasse, double groesse,
                                          QStringList& xListe)
{
    TArrayBehTest rows;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        CreateSelectType(q.SQL());
        q.SQL() << u"where GasPra = "_qs + Quoted(q, Gasart) + u" and BehKla = "_qs + Quoted(q, Klasse);
        if (groesse != 0)
            q.SQL() << u"and BehGroesse = "_qs + rtoa(groesse, 0, -1);
        q.SQL() << QStringLiteral("and MarkeSperre is NULL") << QStringLiteral("order by BehTyp");
        ReadRows(q, rows, false);
    }
    if (FLang)
        FLang->LadeTabID(TranslationTabID);
    QStringList lines;
    for (const TBEHTEST& r : rows.Items) {
        const QString text = FLang ? FLang->TransTxt(TranslationTabID, TranslationKey(r), 1, r.Beschreibung.Content())
                                   : r.Beschreibung.Content();
        lines << r.BEHTYP.Content() + u'\t' + text;
    }
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    xListe = lines;
}

void TDCacheBehTest::ReduceGascodeListToCTS(QStringList& _list, const QString& _Klasse, const QString& _Type)
{
    for (int i = _list.size() - 1; i >= 0; --i) {
        const TBEHTEST r = SelectBEHTestCache(_list.at(i), _Klasse, _Type);
        if (r.ID == 0 || r.MarkeSperre.Content() == u"X"_qs)
            _list.removeAt(i);
    }
}

std::int32_t TDCacheBehTest::HasBehTestBehaelter(const TBEHTEST& Satz, bool _ResultBoolean)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.SQL() = QStringList{u"select count(FLAID)"_qs, u"from behaelter"_qs,
                          u"where gaspra = "_qs + Quoted(q, Satz.GasPra.Content()) + u" and behkla = "_qs
                              + Quoted(q, Satz.BEHKLA.Content()) + u" and behtyp = "_qs + Quoted(q, Satz.BEHTYP.Content()),
                          u"and (sende is null or sende = 0)"_qs};
    q.Open();
    const std::int32_t count = q.Eof() ? 0 : q.Fields()[0].AsInteger();
    q.Close();
    if (_ResultBoolean)
        return count > 0 ? 1 : 0;
    return count;
}

bool TDCacheBehTest::CheckGKT(const QString& _Gasart, const QString& _Klasse, const QString& _Type, QString& _Error,
                              bool _CheckForValidGKT)
{
    _Error.clear();
    bool result = true;
    const QString crlf = QStringLiteral("\r\n");
    if (!_Klasse.isEmpty() && _Klasse.size() > FSettings.MaxLaengeBehKla) {
        result = false;
        _Error += crlf + QStringLiteral("Cylinder-Class %1 too long. Only %2 characters allowed!").arg(_Klasse).arg(FSettings.MaxLaengeBehKla);
    }
    if (!_Type.isEmpty() && _Type.size() < FSettings.MinLenBehType) {
        result = false;
        _Error += crlf + QStringLiteral("Cylinder-Type %1 too short. Needs at least %2 characters!").arg(_Type).arg(FSettings.MinLenBehType);
    }
    if (!_Type.isEmpty() && _Type.size() > FSettings.MaxLenBehType) {
        result = false;
        _Error += crlf + QStringLiteral("Cylinder-Type %1 too long. Only %2 characters allowed!").arg(_Type).arg(FSettings.MaxLenBehType);
    }
    if (_CheckForValidGKT && result && SelectBEHTestCache(_Gasart, _Klasse, _Type).ID == 0) {
        result = false;
        _Error += crlf + QStringLiteral("No CTS for %1, %2, %3 found!").arg(_Gasart, _Klasse, _Type);
    }
    return result;
}

bool TDCacheBehTest::UnmapArtikelNr(const QString& _ArtNr, double _BehGr, const QString& _Einheit, QString& _Gasart,
                                    QString& _Klasse, QString& _Type)
{
    QMutexLocker l(&QueryLock());
    TUnMapSatz* e = VUnMapCache->GetItem(_ArtNr, _BehGr, _Einheit.left(2));
    if (e && !e->GasPra().isEmpty()) {
        _Gasart = e->GasPra();
        _Klasse = e->BehKla();
        _Type = e->BehTyp();
        return true;
    }
    _Gasart.clear();
    _Klasse.clear();
    _Type.clear();
    return false;
}

QString TDCacheBehTest::GetArtikelNr(const QString& _Gasart, const QString& _Klasse, const QString& _Type,
                                     std::int32_t _TSC)
{
    TFindSapMaterial* e = GetArtikelNrMap(_Gasart, _Klasse, _Type);
    if (!e)
        return QString();
    QMutexLocker l(&QueryLock());
    e->SetInlTeilBst(_TSC);
    return e->SapMaterial().left(18);
}

TFindSapMaterial* TDCacheBehTest::GetArtikelNrMap(const QString& _Gasart, const QString& _Klasse, const QString& _Type)
{
    if (_Gasart.isEmpty() || _Klasse.isEmpty() || _Type.isEmpty())
        return nullptr;
    QMutexLocker l(&QueryLock());
    return VFindSapMaterial->GetItem(_Gasart, _Klasse, _Type);
}

void TDCacheBehTest::CollectColumns(TQueryX& q, const TBEHTEST& Satz) const
{
    std::vector<TCatalogueColumn> columns;
    for (const TCatalogueColumn& c : Columns())
        if (*c.Field && std::strcmp(c.Field, "ID") != 0 && std::strcmp(c.Field, "AendD") != 0
            && std::strcmp(c.Field, "MengeErfassen") != 0 && std::strcmp(c.Field, "Fillcheck") != 0)
            columns.push_back(c);
    RecordColumns::Add(q, columns, Satz);
    q.AddLong(QStringLiteral("MengeErfassen"), Satz.MengeErfassen ? 1 : 0);
    q.AddLong0(QStringLiteral("Fillcheck"), static_cast<std::int32_t>(Satz.Fillcheck));
}

std::int32_t TDCacheBehTest::InsertBEHTest(const TBEHTEST& Satz, bool AutoDatum, std::int32_t _TZID)
{
    std::int32_t id = 0;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(QStringLiteral("BEHTEST"));
        CollectColumns(q, Satz);
        if (AutoDatum)
            q.AddServerDateTime(QStringLiteral("AendD"), _TZID);
        else
            q.AddDateTimeEx(QStringLiteral("AendD"), Satz.AendD, _TZID);
        q.SetStoreHistory(true);
        try {
            id = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
            q.SetHistoryKey(QString::number(id));
            q.SetHistoryWhere(u"ID="_qs + QString::number(id));
            q.InsertHistory();
        } catch (...) {
            q.SetStoreHistory(false);
            throw;
        }
        q.SetHistoryKey(QString());
        q.SetStoreHistory(false);
    }
    AfterInsert();
    return id;
}

void TDCacheBehTest::UpdateBEHTest(const TBEHTEST& Backup, const TBEHTEST& EdSatz, bool AutoDatum, std::int32_t _TZID)
{
    bool written = false;
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(QStringLiteral("BEHTEST"));
        std::vector<TCatalogueColumn> columns;
        for (const TCatalogueColumn& c : Columns())
            if (*c.Field && std::strcmp(c.Field, "ID") != 0 && std::strcmp(c.Field, "AendD") != 0)
                columns.push_back(c);
        RecordColumns::AddHist(q, columns, EdSatz, Backup);
        if (!AutoDatum)
            q.AddHistDateTimeEx0(QStringLiteral("AendD"), EdSatz.AendD, Backup.AendD, _TZID);
        else if (q.FieldUpdateCount() > 0)
            q.AddServerDateTime(QStringLiteral("AendD"), _TZID);
        written = CatalogueRows::ExecUpdateHistory(q, u"ID = "_qs + QString::number(Backup.ID),
                                                   QString::number(EdSatz.ID));
    }
    if (written)
        AfterUpdate();
}

void TDCacheBehTest::DeleteBEHTest(const TBEHTEST& Satz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        // The accessory rows and the specification go together or not at all.
        q.SetCollectSQL(true);
        q.SetCollectUpdateSQL(true);
        try {
            FZuBeh.AddDeleteGTK(q, Satz.GasPra.Content(), Satz.BEHKLA.Content(), Satz.BEHTYP.Content());
            const QString where = u"where ID = "_qs + QString::number(Satz.ID);
            q.SetHistoryKey(QString::number(Satz.ID));
            q.SetHistoryWhere(u"ID = "_qs + QString::number(Satz.ID));
            q.SetStoreHistory(true);
            q.DeleteToHistory(QStringLiteral("BEHTEST"), where, true);
            q.SetStoreHistory(false);
            q.SQL() = QStringList{u"delete from BEHTEST"_qs, where};
            q.AddCurrentSQLToBuffer();
        } catch (...) {
            q.SetStoreHistory(false);
            q.SetCollectSQL(false);
            throw;
        }
        q.SetHistoryKey(QString());
        q.FlushBuffer();
    }
    FZuBeh.DeletedGTK();
    AfterDelete(TranslationTabID, TranslationKey(Satz));
}
