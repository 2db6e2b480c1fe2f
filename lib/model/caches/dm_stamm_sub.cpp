#include "dm_stamm_sub.h"

#include "catalogue_cache.h"

#include "db_base.h"
#include "db_connection.h"
#include "error_log.h"
#include "exceptions.h"
#include "fields.h"
#include "query_x.h"
#include "records/data_texts.h"
#include "sql_dialect.h"
#include "conversions.h"
#include "tools.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double ThirtyMinutes = 30.0 / 1440.0;
constexpr std::int64_t TenSeconds = 10 * 1000;

// The parts of a text separated by ",", up to the first empty part.
QStringList CommaParts(const QString& Text)
{
    QStringList parts;
    int pos = 1;
    for (;;) {
        QString part;
        IniParseString(Text, pos, u',', part);
        if (part.isEmpty())
            break;
        parts << part;
    }
    return parts;
}

// The kinds whose Kurz is a code, never translated.
bool KurzIsCode(int TabID)
{
    switch (TabID) {
    case 5: case 6: case 23: case 29: case 30: case 31: case 38: case 40: case 67: return true;
    default: return false;
    }
}

// A parameter value as handed in: a quoted literal loses its quotes and doubled quotes.
QString ParamValue(const QString& Value)
{
    if (Value.size() >= 2 && Value.startsWith(u'\'') && Value.endsWith(u'\''))
        return Value.mid(1, Value.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return Value;
}

}  // namespace

TDStammSub::TDStammSub(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : FDBBase(DBBase), FRegistry(Registry), qSQL(std::make_unique<TQueryX>(DBBase)), FOwnerThread(QThread::currentThread())
{
    for (int i = 0; i < KindCount; ++i) {
        auto& ctrl = FTabChange[static_cast<std::size_t>(i)];
        ctrl = std::make_unique<TTabChangeCtrl>(*qSQL, Registry, QStringLiteral("STAMMSUB-") + QString::number(i));
        ctrl->SetCacheZeitPruefIntervall(ThirtyMinutes);
    }
}

TDStammSub::~TDStammSub() = default;

QString TDStammSub::Country() const
{
    return FRegistry.GlobalLoadKey();
}

QString TDStammSub::Literal(const QString& Text) const
{
    return Quoted(*qSQL, Text);
}

bool TDStammSub::CheckStammSubReload(int TabID)
{
    if (!ValidKind(TabID) || QThread::currentThread() != thread())
        return false;
    QMutexLocker l(&FQueryLock);
    const auto i = static_cast<std::size_t>(TabID);
    const std::int64_t now = FRegistry.NowMSecs();
    bool empty;
    {
        QReadLocker r(&FLock);
        empty = VStammSubCache[i].Count() == 0;
    }
    if ((empty && LastLoad[i] < now - TenSeconds) || FTabChange[i]->CacheVeraltet()) {
        LoadStammSubTab(TabID);
        LastLoad[i] = now;
        return true;
    }
    return false;
}

QThread* TDStammSub::thread() const
{
    return FOwnerThread;
}

void TDStammSub::LoadStammSubTab(int TabID)
{
    if (!ValidKind(TabID))
        return;
    QMutexLocker l(&FQueryLock);
    const auto i = static_cast<std::size_t>(TabID);
    FTabChange[i]->BeginLoad();
    CreateSelectStammsub(qSQL->SQL());
    qSQL->SQL() << QStringLiteral("where TabID = ") + QString::number(TabID) + QStringLiteral(" and CCODE = ")
                       + Literal(Country())
                << QStringLiteral("order by KeyWert");
    qSQL->Open();
    TArrayStammSub rows;
    while (!qSQL->Eof()) {
        rows.Add(GetSQLStammSub(*qSQL));
        qSQL->Next();
    }
    qSQL->Close();
    qSQL->UnPrepare();
    if (Translating()) {
        FLang->LadeTabID(TabID + 100);  // one read for all rows
        for (TSTAMMSUB& row : rows.Items)
            Translate(row, TabID);
    }
    rows.SortByKeyWert();
    {
        QWriteLocker w(&FLock);
        VStammSubCache[i] = std::move(rows);
    }
    FTabChange[i]->DatenGelesen(0);
}

TSTAMMSUB TDStammSub::SelectStammSubCache(int TabID, int SKey)
{
    TSTAMMSUB result;
    result.Init();
    if (!ValidKind(TabID))
        return result;
    CheckStammSubReload(TabID);
    QReadLocker r(&FLock);
    return VStammSubCache[static_cast<std::size_t>(TabID)].BinSearchByKeyWert(SKey);
}

TSTAMMSUB TDStammSub::SelectStammSubCacheLang(int TabID, int SKey, bool)
{
    return SelectStammSubCache(TabID, SKey);
}

bool TDStammSub::Translating() const
{
    return FLang && MultiLanguage();
}

void TDStammSub::Translate(TSTAMMSUB& Row, int TabID) const
{
    const QString key = TDLang::IntID(Row.KeyWert);
    Row.Bezeichnung = FLang->TransTxt(TabID + 100, key, 1, Row.Bezeichnung.Content());
    if (!KurzIsCode(TabID))
        Row.Kurz = FLang->TransTxt(TabID + 100, key, 2, Row.Kurz.Content());
}

void TDStammSub::LoadWhenEmpty(int TabID)
{
    if (!ValidKind(TabID) || QThread::currentThread() != thread())
        return;
    QMutexLocker l(&FQueryLock);
    bool empty;
    {
        QReadLocker r(&FLock);
        empty = VStammSubCache[static_cast<std::size_t>(TabID)].Count() == 0;
    }
    if (empty)
        LoadStammSubTab(TabID);
}

TSTAMMSUB TDStammSub::SelectStammSubCachePerKey(int TabID, const QString& SKey)
{
    TSTAMMSUB result;
    result.Init();
    if (!ValidKind(TabID))
        return result;
    CheckStammSubReload(TabID);
    const QString key = TString20(SKey).Content();
    QReadLocker r(&FLock);
    for (const TSTAMMSUB& row : VStammSubCache[static_cast<std::size_t>(TabID)].Items)
        if (row.Kurz.Content().compare(key, Qt::CaseInsensitive) == 0)
            return row;
    return result;
}

TSTAMMSUB TDStammSub::SelectRureduvGruppeCachePerKurz(const QString& SKey)
{
    TSTAMMSUB result;
    result.Init();
    CheckStammSubReload(5);
    const QString key = SKey.toUpper();
    QReadLocker r(&FLock);
    for (const TSTAMMSUB& row : VStammSubCache[5].Items)
        if (row.Kurz.Content().toUpper() == key)
            return row;
    return result;
}

void TDStammSub::ResetIterator(int TabID)
{
    if (!ValidKind(TabID))
        return;
    CheckStammSubReload(TabID);
    VLoopIndex[static_cast<std::size_t>(TabID)] = -1;
}

bool TDStammSub::Next(int TabID)
{
    if (!ValidKind(TabID))
        return false;
    const auto i = static_cast<std::size_t>(TabID);
    QReadLocker r(&FLock);
    return ++VLoopIndex[i] < VStammSubCache[i].Count();
}

TSTAMMSUB TDStammSub::GetLoopRecord(int TabID) const
{
    const auto i = static_cast<std::size_t>(TabID);
    QReadLocker r(&FLock);
    return VStammSubCache.at(i).Items.at(static_cast<std::size_t>(VLoopIndex.at(i)));
}

int TDStammSub::GetStammSubCount(int TabID)
{
    if (!ValidKind(TabID))
        return 0;
    CheckStammSubReload(TabID);
    QReadLocker r(&FLock);
    return VStammSubCache[static_cast<std::size_t>(TabID)].Count();
}

TArrayStammSub TDStammSub::GetStammSubArr(int TabID)
{
    if (!ValidKind(TabID))
        return {};
    CheckStammSubReload(TabID);
    QReadLocker r(&FLock);
    return VStammSubCache[static_cast<std::size_t>(TabID)];
}

QString TDStammSub::GetKeyStr(int HTabID)
{
    QStringList keys;
    for (const TSTAMMSUB& row : GetStammSubArr(HTabID).Items)
        keys << QString::number(row.KeyWert);
    return keys.join(u',');
}

void TDStammSub::PushStammSubToStringlist(int TabID, QStringList& StrLst)
{
    StrLst.clear();
    for (const TSTAMMSUB& row : GetStammSubArr(TabID).Items)
        StrLst << row.ToString();
}

void TDStammSub::AssignReviRegister(TArrayStammSub& LS, int TabID)
{
    LS.Init();
    if (!ValidKind(TabID))
        return;
    LoadWhenEmpty(TabID);
    QReadLocker r(&FLock);
    LS = VStammSubCache[static_cast<std::size_t>(TabID)];
}

void TDStammSub::GetListGasKatShort(TArrayStammSub& Liste)
{
    QStringList names;  // sorted, each name once without regard to case
    for (const TSTAMMSUB& row : Liste.Items) {
        const QString name = row.Kurz.Content().section(u'/', 0, 0);
        const auto at = std::lower_bound(names.begin(), names.end(), name, [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        if (at == names.end() || at->compare(name, Qt::CaseInsensitive) != 0)
            names.insert(at, name);
    }
    TArrayStammSub result;
    for (const QString& name : names)
        result.Add(SelectStammSubCachePerKey(23, name));
    result.SortByKeyWert();
    Liste = std::move(result);
}

QString TDStammSub::GetDefaultMandant()
{
    for (const TSTAMMSUB& row : GetStammSubArr(38).Items)
        if (row.KZ_1.Content() == QStringLiteral("1"))
            return row.Kurz.Content();
    return QStringLiteral("IG");
}

bool TDStammSub::TestKompatibelGasart(const QString& RefGasart, const QString& TstGasart)
{
    if (RefGasart == TstGasart)
        return true;
    LoadWhenEmpty(3);
    QReadLocker r(&FLock);
    for (const TSTAMMSUB& row : VStammSubCache[3].Items) {
        bool refSeen = false;
        for (const QString& part : CommaParts(row.Bezeichnung.Content())) {
            const QString code = part.trimmed().left(9);
            if (refSeen && code == TstGasart)
                return true;
            if (code == RefGasart)
                refSeen = true;
        }
    }
    return false;
}

void TDStammSub::LadeDatenPruefenTexte(const QString& InfoTxt, QStringList& Res, int& LockingPeriod)
{
    Res.clear();
    LockingPeriod = 0;
    for (const QString& part : CommaParts(InfoTxt)) {
        const int key = std::abs(atoi(part));
        if (key == 0)
            continue;
        const TSTAMMSUB row = SelectDatenpruefenTextCache(key);
        if (row.TabID != 0) {
            Res << QString::number(row.KeyWert) + u' ' + row.Bezeichnung.Content();
            LockingPeriod = std::max(LockingPeriod, atoi(row.KZ_1.Content()));
        } else {
            Res << QString::number(key) + QStringLiteral(" ???");
        }
    }
    if (Res.isEmpty())
        Res << InfoTxt;
}

void TDStammSub::SDLStammSubRange(QStringList& LS, int HTabID, bool AddKZ2,
                                  const std::function<bool(const TSTAMMSUB&)>& PermissionFilter, QString& RangeStr,
                                  const std::function<bool(const TSTAMMSUB&)>& SatzFilter, int AddMode)
{
    if (!ValidKind(HTabID))
        return;
    const auto i = static_cast<std::size_t>(HTabID);
    const bool loaded = CheckStammSubReload(HTabID);
    const TArrayStammSub rows = GetStammSubArr(HTabID);
    if (!loaded && LS.size() == rows.Count() && AddMode == FLastSDLMode[i])
        return;
    FLastSDLMode[i] = AddMode;
    LS.clear();
    RangeStr.clear();
    const QChar tab(u'\t');
    for (const TSTAMMSUB& r : rows.Items) {
        if (SatzFilter && !SatzFilter(r))
            continue;
        const bool permitted = (AddMode == 7 && PermissionFilter) ? PermissionFilter(r) : true;
        if (permitted)
            RangeStr += QString::number(r.KeyWert) + u';';
        const QString key = QString::number(r.KeyWert);
        const QString bez = r.Bezeichnung.Content();
        const QString kurz = r.Kurz.Content();
        switch (AddMode) {
        case 0:
            LS << key + u' ' + bez + ((AddKZ2 && !r.KZ_2.Content().isEmpty()) ? tab + r.KZ_2.Content() : QString());
            break;
        case 1: LS << bez; break;
        case 2: LS << kurz + u' ' + bez; break;
        case 3: LS << kurz; break;
        case 4: LS << r.SapMapping.Content() + tab + kurz; break;
        case 5: LS << key + tab + bez; break;
        case 6: LS << key + u' ' + bez + tab + r.KZ_1.Content(); break;
        case 7: LS << key + tab + bez + tab + tab + (permitted ? u'1' : u'0'); break;
        case 8: LS << key + u' ' + kurz; break;
        case 9: LS << kurz + tab + bez; break;
        case 10: LS << key + tab + bez + tab + tab + tab + r.KZ_1.Content(); break;
        default: break;
        }
    }
}

void TDStammSub::SDLStammSub(QStringList& LS, int HTabID, bool AddKZ2, const std::function<bool(const TSTAMMSUB&)>& SatzFilter,
                             int AddMode)
{
    QString range;
    SDLStammSubRange(LS, HTabID, AddKZ2, nullptr, range, SatzFilter, AddMode);
}

void TDStammSub::CreateSelectStammsub(QStringList& SQL)
{
    SQL.clear();
    SQL << QStringLiteral("select TabID,KeyWert,Kurz,Bezeichnung,Aendd,Login,CCODE,SAPMapping,KZ_1,KZ_2,KZ_3,SKZ1,SKZ2,")
        << QStringLiteral("KZ_4,Aendd_TZO") << QStringLiteral("from STAMMSUB");
}

TSTAMMSUB TDStammSub::GetSQLStammSub(const TQueryX& q)
{
    TSTAMMSUB r;
    r.Init();
    const TFields& f = q.Fields();
    r.TabID = f[0].AsInteger();
    r.KeyWert = f[1].AsInteger();
    r.Kurz = f[2].AsString();
    r.Bezeichnung = f[3].AsString();
    FieldToDateTimeEx(f[4], r.Aendd);
    r.Login = f[5].AsString();
    r.CCODE = f[6].AsString();
    r.SapMapping = f[7].AsString();
    r.KZ_1 = f[8].AsString();
    r.KZ_2 = f[9].AsString();
    r.KZ_3 = f[10].AsString();
    r.SKZ1 = f[11].AsString();
    r.SKZ2 = f[12].AsString();
    r.KZ_4 = f[13].AsString();
    return r;
}

TSTAMMSUB TDStammSub::SelectSTAMMSUB(int TabKey, int SKey)
{
    return SelectSTAMMSUBLang(TabKey, SKey, true);
}

TSTAMMSUB TDStammSub::SelectSTAMMSUBLang(int TabKey, int SKey, bool MitTranslate)
{
    QMutexLocker l(&FQueryLock);
    CreateSelectStammsub(qSQL->SQL());
    qSQL->SQL() << QStringLiteral("where TabID = ") + QString::number(TabKey)
                << QStringLiteral("and CCODE = ") + Literal(Country())
                << QStringLiteral("and KeyWert = ") + QString::number(SKey);
    qSQL->Open();
    TSTAMMSUB result;
    result.Init();
    const bool found = !qSQL->Eof();
    if (found)
        result = GetSQLStammSub(*qSQL);
    qSQL->Close();
    qSQL->UnPrepare();
    if (found && MitTranslate && Translating())
        Translate(result, TabKey);
    return result;
}

void TDStammSub::InsertSTAMMSUB(const TSTAMMSUB& Satz, bool AutoDatum, int TZID)
{
    TSTAMMSUB s = Satz;
    if (s.CCODE.Content().trimmed().isEmpty())
        s.CCODE = Country();
    {
        QMutexLocker l(&FQueryLock);
        TQueryX& q = *qSQL;
        q.ClearAdd();
        q.SetTableName(QStringLiteral("STAMMSUB"));
        q.AddLongZ(QStringLiteral("TabID"), s.TabID);
        q.AddLongZ(QStringLiteral("KeyWert"), s.KeyWert);
        q.AddStr(QStringLiteral("Kurz"), s.Kurz.Content());
        q.AddStr(QStringLiteral("Bezeichnung"), s.Bezeichnung.Content());
        if (AutoDatum)
            q.AddServerDateTime(QStringLiteral("Aendd"), TZID, afWithTZOField);
        else
            q.AddDateTimeEx(QStringLiteral("Aendd"), s.Aendd, TZID, msWithMilliSeconds);
        q.AddStr(QStringLiteral("Login"), s.Login.Content());
        q.AddStr(QStringLiteral("CCODE"), s.CCODE.Content());
        q.AddStr(QStringLiteral("SAPMapping"), s.SapMapping.Content());
        q.AddStr(QStringLiteral("KZ_1"), s.KZ_1.Content());
        q.AddStr(QStringLiteral("KZ_2"), s.KZ_2.Content());
        q.AddStr(QStringLiteral("KZ_3"), s.KZ_3.Content());
        q.AddStr(QStringLiteral("SKZ1"), s.SKZ1.Content());
        q.AddStr(QStringLiteral("SKZ2"), s.SKZ2.Content());
        q.AddStr(QStringLiteral("KZ_4"), s.KZ_4.Content());
        q.SetHistoryKey(s.GetHistoryKey());
        q.SetHistoryWhere(QStringLiteral("CCODE=") + Literal(s.CCODE.Content()) + QStringLiteral(" and TabId=")
                          + QString::number(s.TabID) + QStringLiteral(" and KeyWert=") + QString::number(s.KeyWert));
        q.SetStoreHistory(true);
        try {
            q.ExecInsert(NO_ID);
            q.InsertHistory();
        } catch (...) {
            q.SetStoreHistory(false);
            throw;
        }
        q.SetStoreHistory(false);
    }
    ClearSubCache(s.TabID);
}

void TDStammSub::UpdateSTAMMSUB(const TSTAMMSUB& Backup, const TSTAMMSUB& EdSatz, int TZID)
{
    {
        QMutexLocker l(&FQueryLock);
        TQueryX& q = *qSQL;
        q.ClearAdd();
        q.SetTableName(QStringLiteral("STAMMSUB"));
        q.AddHistLong(QStringLiteral("TabID"), EdSatz.TabID, Backup.TabID);
        q.AddHistLong(QStringLiteral("KeyWert"), EdSatz.KeyWert, Backup.KeyWert);
        q.AddHistStr0(QStringLiteral("Kurz"), EdSatz.Kurz.Content(), Backup.Kurz.Content());
        q.AddHistStr0(QStringLiteral("Bezeichnung"), EdSatz.Bezeichnung.Content(), Backup.Bezeichnung.Content());
        q.AddHistStr0(QStringLiteral("CCODE"), EdSatz.CCODE.Content(), Backup.CCODE.Content());
        q.AddHistStr0(QStringLiteral("SAPMapping"), EdSatz.SapMapping.Content(), Backup.SapMapping.Content());
        q.AddHistStr0(QStringLiteral("KZ_1"), EdSatz.KZ_1.Content(), Backup.KZ_1.Content());
        q.AddHistStr0(QStringLiteral("KZ_2"), EdSatz.KZ_2.Content(), Backup.KZ_2.Content());
        q.AddHistStr0(QStringLiteral("KZ_3"), EdSatz.KZ_3.Content(), Backup.KZ_3.Content());
        q.AddHistStr0(QStringLiteral("SKZ1"), EdSatz.SKZ1.Content(), Backup.SKZ1.Content());
        q.AddHistStr0(QStringLiteral("SKZ2"), EdSatz.SKZ2.Content(), Backup.SKZ2.Content());
        q.AddHistStr0(QStringLiteral("KZ_4"), EdSatz.KZ_4.Content(), Backup.KZ_4.Content());
        if (q.FieldUpdateCount() > 0) {
            q.AddHistStr0(QStringLiteral("Login"), EdSatz.Login.Content(), Backup.Login.Content());
            q.AddHistDateTimeEx0(QStringLiteral("Aendd"), EdSatz.Aendd, Backup.Aendd, TZID, msNoMilliSeconds);
        }
        // The row is named by its own country code (a kind can hold rows of several); a
        // record without one names the row of the default country code.
        const QString rowCountry = Backup.CCODE.Content().trimmed();
        const QString condition = QStringLiteral("CCODE=") + Literal(rowCountry.isEmpty() ? Country() : rowCountry)
            + QStringLiteral(" and TabID=")
            + QString::number(Backup.TabID) + QStringLiteral(" and KeyWert=") + QString::number(Backup.KeyWert);
        CatalogueRows::ExecUpdateHistory(q, condition, Backup.GetHistoryKey());
    }
    ClearSubCache(Backup.TabID);
}

void TDStammSub::DeleteSTAMMSUB(const QString& CCode, int Tabid, int SKey)
{
    {
        QMutexLocker l(&FQueryLock);
        const QString where = QStringLiteral("where TabID = ") + QString::number(Tabid) + QStringLiteral(" and CCODE = ")
            + Literal(CCode) + QStringLiteral(" and KeyWert = ") + QString::number(SKey);
        CatalogueRows::ExecDeleteHistory(*qSQL, QStringLiteral("STAMMSUB"), where,
                                         CCode + u'-' + QString::number(Tabid) + u'-' + QString::number(SKey));
    }
    ClearSubCache(Tabid);
    if (FLang)
        FLang->DeleteLang(Tabid + 100, TDLang::IntID(SKey));
}

bool TDStammSub::ClearSubCache(int TabID)
{
    if (!ValidKind(TabID))
        return false;
    const auto i = static_cast<std::size_t>(TabID);
    {
        QWriteLocker w(&FLock);
        VStammSubCache[i].Init();
    }
    QMutexLocker l(&FQueryLock);
    if (FTabChange[i]->SetChange())
        return true;
    ToErrorLog(QStringLiteral("ClearSubCache: ") + FTabChange[i]->LastError(), 0);
    return false;
}

bool TDStammSub::SucheDoppelKey(int XTabID, int Key)
{
    QMutexLocker l(&FQueryLock);
    qSQL->SQL().clear();
    qSQL->SQL() << QStringLiteral("select KeyWert from Stammsub") << QStringLiteral("where TabID = ") + QString::number(XTabID)
                << QStringLiteral("and KeyWert = ") + QString::number(Key);
    qSQL->Open();
    const bool found = !qSQL->Eof() && qSQL->Fields()[0].AsInteger() != 0;
    qSQL->Close();
    qSQL->UnPrepare();
    return found;
}

bool TDStammSub::CanDelete(const TSTAMMSUB& _Satz, int& _refs)
{
    _refs = 0;
    QMutexLocker l(&FQueryLock);
    TQueryX& q = *qSQL;
    q.SQL().clear();
    if (_Satz.TabID == 25) {
        q.SQL() << QStringLiteral("select count(FLAID) from Behaelter where TAUCHROHR = ") + QString::number(_Satz.KeyWert)
                + QStringLiteral(" and ") + q.NullTo0(QStringLiteral("SENDE")) + QStringLiteral(" = 0");
    } else if (_Satz.TabID == 26) {
        // Accessories of the material whose category (kind 36) has its material checked
        // (KZ_1 set and not "0").
        q.SQL() << QStringLiteral("select count(bz_ID) from BehZubehoer where bz_Material = ")
                + Literal(QString::number(_Satz.KeyWert))
                + QStringLiteral(" and bz_Kategorie in (select KeyWert from STAMMSUB where TabID = 36 and ")
                + q.NullToX(QStringLiteral("KZ_1"), QStringLiteral("''")) + QStringLiteral(" not in ('', '0'))");
    } else {
        return true;
    }
    q.Open();
    _refs = q.Eof() ? 0 : q.Fields()[0].AsInteger();
    q.Close();
    q.UnPrepare();
    return _refs == 0;
}

int TDStammSub::GetNewUniqueKey(const QString& Identifier, const TMASTAMM& User)
{
    QMutexLocker l(&FQueryLock);
    QStringList outputs{QStringLiteral("_Key")};
    const QStringList inputs{QStringLiteral("_Identifier=") + Literal(Identifier.left(10)),
                             QStringLiteral("_User=") + Literal(User.Login.Content()),
                             QStringLiteral("_Location=") + QString::number(User.WerksNummer)};
    if (!qSQL->CallStoredProcedure(QStringLiteral("GetNewUniqueKey"), inputs, outputs) || outputs.isEmpty())
        return 0;
    const QString& line = outputs.first();
    const int eq = line.indexOf(u'=');
    return eq < 0 ? 0 : line.mid(eq + 1).section(u'\t', 0, 0).toInt();
}

int TDStammSub::GetNewUniqueKey(int TabID, const TMASTAMM& User)
{
    return GetNewUniqueKey(QStringLiteral("SSub-") + QString::number(TabID), User);
}

void RegisterGetNewUniqueKey(TDDBBase& DBBase)
{
    DBBase.RegisterStoredProcedure(
        QStringLiteral("GetNewUniqueKey"),
        [](TDBConnection& c, const QList<QPair<QString, QString>>& Inputs, QHash<QString, QString>& Outputs) {
            QString identifier, user;
            int location = 0;
            for (const auto& [name, value] : Inputs) {
                if (name.compare(QStringLiteral("_Identifier"), Qt::CaseInsensitive) == 0)
                    identifier = ParamValue(value).left(10);
                else if (name.compare(QStringLiteral("_User"), Qt::CaseInsensitive) == 0)
                    user = ParamValue(value);
                else if (name.compare(QStringLiteral("_Location"), Qt::CaseInsensitive) == 0)
                    location = ParamValue(value).toInt();
            }
            const TSQLDialect& d = c.Dialect();
            const QString now = d.ServerDateTime(-2, std::nullopt).Value;
            const QString select = QStringLiteral("select max(uk_Key) from UniqueKey where uk_Identifier = '")
                + d.StrToSQLStr(identifier) + u'\'';
            // A key drawn by another program at the same moment breaks the unique index for
            // one of the two; that one draws the next key.
            for (int attempt = 0;; ++attempt) {
                const QList<QVariant> row = c.OpenFirstRow(select);
                const int key = (row.isEmpty() || row.first().isNull() ? 0 : row.first().toInt()) + 1;
                try {
                    c.Execute(QStringLiteral("insert into UniqueKey (uk_Identifier, uk_Key, uk_User, uk_Plant, "
                                             "uk_ReservationDate, uk_Computer) values (?, ?, ?, ?, ")
                                  + now + QStringLiteral(", ?)"),
                              {identifier, key, user, location, XGetComputerName()}, nullptr);
                    Outputs.insert(QStringLiteral("_Key"), QString::number(key));
                    return;
                } catch (const EDatabaseError&) {
                    if (attempt >= 20)
                        throw;
                }
            }
        });
}
