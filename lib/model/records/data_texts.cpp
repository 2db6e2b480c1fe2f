#include "data_texts.h"

#include "conversions.h"
#include "db_base.h"
#include "dm_msg.h"
#include "dm_para.h"
#include "error_log.h"
#include "exceptions.h"
#include "ini_file.h"
#include "query_x.h"
#include "tools.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<bool> g_multiLanguage{false};

constexpr double TenSeconds = 10.0 / 86400;
const QString LangSection = QStringLiteral("LANGUAGE");

bool Found(const TLang& Row)
{
    return !QString(Row.KY).isEmpty();
}

}  // namespace

bool MultiLanguage()
{
    return g_multiLanguage.load();
}

void SetMultiLanguage(bool Value)
{
    g_multiLanguage.store(Value);
}

TDLang::TDLang(TDDBBase& DB, TDMPara* Para, TTabChangeRegistry* Registry) : FDB(DB), FPara(Para), FClock(&Now)
{
    if (MsgCreateRunning())
        return;
    if (!FPara)
        throw Exception(QStringLiteral("TDLang.Create: DMPara nil-assigned "));
    qSQL = std::make_unique<TQueryX>(FDB);
    if (!Registry) {
        FOwnRegistry = std::make_unique<TTabChangeRegistry>();
        Registry = FOwnRegistry.get();
    }
    VTabChange = std::make_unique<TTabChangeCtrl>(*qSQL, *Registry, QStringLiteral("Lang"));
}

TDLang::~TDLang()
{
    VLangCache.Init();
}

void TDLang::DefineLanguage()
{
    {
        const TIniFile ini(IniFileName(), false);
        FAutoLangInsert = ini.ReadBool(LangSection, QStringLiteral("AUTOLANGINSERT"), false);
        FCCode = ini.ReadString(LangSection, QStringLiteral("LANG"), QString());
        if (QString(FCCode).isEmpty()) {
            const QString msgFile = QFileInfo(ini.ReadString(LangSection, QStringLiteral("MSGFILE"), QString())).fileName();
            const int dot = msgFile.indexOf(u'.');
            if (dot >= 2)
                FCCode = msgFile.mid(dot - 2, 2);
        }
        if (QString(FCCode).isEmpty())
            FCCode = GetLandAlfaCode();
        FShowAlwaysTranslated = ini.ReadBool(LangSection, QStringLiteral("ALWAYSSHOWTRANSLATEDVALUES"), false);
    }
    const QString m = QStringLiteral("MANDANT");
    const QString d = QStringLiteral("DATENBANK");
    SetMultiLanguage(FPara->GetBoolean(m, d, QStringLiteral("MULTILANGUAGE"), MultiLanguage()));
    const QString mainLang = FPara->GetString(
        m, d, QStringLiteral("MAINLANG"),
        FPara->GetString(QStringLiteral("DEFAULTS"), QStringLiteral("BEHAELTER"), QStringLiteral("CCODE")));
    if (mainLang.compare(FCCode, Qt::CaseInsensitive) == 0)
        SetMultiLanguage(false);
}

void TDLang::ClearLangCache()
{
    VLangCache.Init();
    VLangCacheControl.clear();
}

QString TDLang::TransTxt(std::int32_t _TabID, const QString& _Key, std::int32_t _FID, const QString& _DefStr)
{
    QString result = _DefStr;
    if (!MultiLanguage())
        return result;
    if (VTabChange->CacheVeraltet())
        ClearLangCache();
    const QString key = KillSp(_Key);
    int idx = 0;
    TLang row = VLangCache.BinSearchByTidKyFid(_TabID, key, _FID, idx);
    if (Found(row)) {
        result = row.Txt;
    } else {
        LadeTabID(_TabID);
        row = VLangCache.BinSearchByTidKyFid(_TabID, key, _FID, idx);
        if (Found(row)) {
            result = row.Txt;
        } else if (FAutoLangInsert && !key.isEmpty()) {
            TLang n;
            n.TID = _TabID;
            n.KY = key;
            n.CC = FCCode;
            n.FID = _FID;
            n.Txt = _DefStr;
            VLangCache.Add(n);
            InsertLang(n);
            VLangCache.SortByTidKyFid();
        }
    }
    return result.isEmpty() ? _DefStr : result;
}

void TDLang::SaveTxt(std::int32_t _TabID, const QString& _Key, std::int32_t _FID, const QString& _Wert)
{
    if (!MultiLanguage())
        return;
    const QString key = KillSp(_Key);
    if (key.isEmpty())
        return;
    int idx = 0;
    const TLang cached = VLangCache.BinSearchByTidKyFid(_TabID, key, _FID, idx);
    if (Found(cached)) {
        TLang row = cached;
        row.Txt = _Wert;
        UpdateLang(cached, row);
        VLangCache.Items[static_cast<std::size_t>(idx)] = row;
        return;
    }
    const TLang stored = SelectLang(_TabID, key, _FID);
    if (Found(stored)) {
        TLang row = stored;
        row.Txt = _Wert;
        UpdateLang(stored, row);
        VLangCache.Add(row);
    } else {
        TLang row;
        row.TID = _TabID;
        row.KY = key;
        row.CC = FCCode;
        row.FID = _FID;
        row.Txt = _Wert;
        InsertLang(row);
        VLangCache.Add(row);
    }
    VLangCache.SortByTidKyFid();
}

QString TDLang::RowWhere(std::int32_t _TabID, const QString& _Key, const QString& _CC, std::int32_t _FID) const
{
    return u"TID = "_qs + QString::number(_TabID) + u" and KY = "_qs + Quoted(*qSQL, _Key) + u" and CC = "_qs +
           Quoted(*qSQL, _CC) + u" and FID = "_qs + QString::number(_FID);
}

void TDLang::InsertLang(const TLang& _Satz)
{
    if (!MultiLanguage())
        return;
    qSQL->ClearAdd();
    qSQL->SetStoreHistory(false);
    qSQL->SetTableName(QStringLiteral("Lang"));
    qSQL->AddLongZ(QStringLiteral("TID"), _Satz.TID);
    qSQL->AddStr(QStringLiteral("KY"), _Satz.KY);
    qSQL->AddStr(QStringLiteral("CC"), _Satz.CC);
    qSQL->AddLongZ(QStringLiteral("FID"), _Satz.FID);
    qSQL->AddStr0(QStringLiteral("Txt"), _Satz.Txt);
    qSQL->ExecInsert();
    VTabChange->SetChange();
}

void TDLang::UpdateLang(const TLang& _Backup, TLang& _EdSatz)
{
    if (!MultiLanguage())
        return;
    qSQL->ClearAdd();
    qSQL->SetStoreHistory(false);
    qSQL->SetTableName(QStringLiteral("Lang"));
    qSQL->AddHistLongZ(QStringLiteral("TID"), _EdSatz.TID, _Backup.TID);
    qSQL->AddHistStr(QStringLiteral("KY"), _EdSatz.KY, _Backup.KY);
    qSQL->AddHistStr(QStringLiteral("CC"), _EdSatz.CC, _Backup.CC);
    qSQL->AddHistLongZ(QStringLiteral("FID"), _EdSatz.FID, _Backup.FID);
    qSQL->AddHistStr0(QStringLiteral("Txt"), _EdSatz.Txt, _Backup.Txt);
    qSQL->SetWhereClause(u"where "_qs + RowWhere(_Backup.TID, _Backup.KY, _Backup.CC, _Backup.FID));
    if (qSQL->ExecUpdate())
        VTabChange->SetChange();
}

void TDLang::DeleteLang(std::int32_t _TabID, const QString& _Key)
{
    const QString key = KillSp(_Key);
    for (std::int32_t fid = 1; fid <= 3; ++fid) {
        int idx = 0;
        if (Found(VLangCache.BinSearchByTidKyFid(_TabID, key, fid, idx)))
            VLangCache.Delete(idx);
    }
    qSQL->SQL() = QStringList{u"delete from Lang where TID = "_qs + QString::number(_TabID) + u" and KY = "_qs +
                              Quoted(*qSQL, key) + u" and CC = "_qs + Quoted(*qSQL, FCCode)};
    qSQL->ExecSQL();
    VTabChange->SetChange();
}

void TDLang::CreateSelectLang(QStringList& _SQL)
{
    _SQL.clear();
    _SQL << QStringLiteral("select TID,KY,CC,FID,Txt") << QStringLiteral("from Lang");
}

TLang TDLang::GetLangSQL(const TQueryX& _ParamSQL)
{
    TLang row;
    row.TID = _ParamSQL.FieldByName(QStringLiteral("TID")).AsInteger();
    row.KY = _ParamSQL.FieldByName(QStringLiteral("KY")).AsString();
    row.CC = _ParamSQL.FieldByName(QStringLiteral("CC")).AsString();
    row.FID = _ParamSQL.FieldByName(QStringLiteral("FID")).AsInteger();
    row.Txt = _ParamSQL.FieldByName(QStringLiteral("Txt")).AsString();
    return row;
}

TLang TDLang::SelectLang(std::int32_t _TabID, const QString& _Key, std::int32_t _FID)
{
    TLang row;
    CreateSelectLang(qSQL->SQL());
    qSQL->SQL() << u"where "_qs + RowWhere(_TabID, KillSp(_Key), FCCode, _FID);
    qSQL->Open();
    if (!qSQL->Eof())
        row = GetLangSQL(*qSQL);
    qSQL->Close();
    return row;
}

void TDLang::NoteTabID(std::int32_t _TabID)
{
    const TDateTime next = FClock() + TenSeconds;
    for (TLangCacheControl& c : VLangCacheControl) {
        if (c.TabID == _TabID) {
            c.LoadCacheTime = next;
            ToErrorLog(u"Update language cache: TABID: "_qs + QString::number(_TabID), LOG_INFO);
            return;
        }
    }
    VLangCacheControl.push_back(TLangCacheControl{_TabID, next});
    ToErrorLog(u"Add to language cache: TABID: "_qs + QString::number(_TabID), LOG_INFO);
}

void TDLang::LadeTabID(std::int32_t _TabID)
{
    if (!MultiLanguage())
        return;
    const auto c = std::find_if(VLangCacheControl.cbegin(), VLangCacheControl.cend(),
                                [&](const TLangCacheControl& e) { return e.TabID == _TabID; });
    if (c != VLangCacheControl.cend() && FClock() < c->LoadCacheTime)
        return;
    VTabChange->BeginLoad();
    CreateSelectLang(qSQL->SQL());
    qSQL->SQL() << u"where TID = "_qs + QString::number(_TabID) + u" and CC = "_qs + Quoted(*qSQL, FCCode);
    qSQL->Open();
    std::vector<TLang> rows;
    for (; !qSQL->Eof(); qSQL->Next())
        rows.push_back(GetLangSQL(*qSQL));
    qSQL->Close();
    std::erase_if(VLangCache.Items, [&](const TLang& r) { return r.TID == _TabID; });
    VLangCache.Items.insert(VLangCache.Items.end(), rows.begin(), rows.end());
    VLangCache.SortByTidKyFid();
    NoteTabID(_TabID);
    VTabChange->CacheGeladen();
}

void TDLang::LadeCache()
{
    if (!MultiLanguage())
        return;
    VLangCache.Init();
    VTabChange->BeginLoad();
    CreateSelectLang(qSQL->SQL());
    qSQL->SQL() << u"where CC = "_qs + Quoted(*qSQL, FCCode) << QStringLiteral("order by TID, KY, FID");
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next())
        VLangCache.Add(GetLangSQL(*qSQL));
    qSQL->Close();
    std::vector<std::int32_t> ids;
    for (const TLang& r : VLangCache.Items)
        if (std::find(ids.begin(), ids.end(), r.TID) == ids.end())
            ids.push_back(r.TID);
    for (const std::int32_t id : ids)
        NoteTabID(id);
    VLangCache.SortByTidKyFid();
    VTabChange->CacheGeladen();
}

QString TDLang::IntID(std::int64_t _dbID)
{
    return QStringLiteral("%1").arg(_dbID, 10, 10, QChar(u'0'));
}

void TDLang::MemoRange(std::int64_t _Key, QString& _From, QString& _To) const
{
    // The memo keys are 10-digit zero-padded numbers, so text order is number order.
    _From = Quoted(*qSQL, IntID(_Key));
    _To = Quoted(*qSQL, IntID(_Key / 10000 * 10000 + 9999));
}

void TDLang::SelectlangMemo(std::int32_t _TabID, std::int64_t _Key, QStringList& _s)
{
    _s.clear();
    QString from, to;
    MemoRange(_Key, from, to);
    qSQL->SQL() = QStringList{u"select Txt from Lang where TID = "_qs + QString::number(_TabID) + u" and CC = "_qs +
                                  Quoted(*qSQL, FCCode),
                              u"and KY >= "_qs + from + u" and KY <= "_qs + to, QStringLiteral("order by KY")};
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next())
        _s << qSQL->Fields()[0].AsString();
    qSQL->Close();
}

void TDLang::DeleteLangMemo(std::int32_t _TabID, std::int64_t _Key)
{
    if (OnClearmemoCache)
        OnClearmemoCache();
    QString from, to;
    MemoRange(_Key, from, to);
    qSQL->SQL() = QStringList{u"delete from Lang where TID = "_qs + QString::number(_TabID) + u" and CC = "_qs +
                                  Quoted(*qSQL, FCCode),
                              u"and KY >= "_qs + from + u" and KY <= "_qs + to};
    qSQL->ExecSQL();
}

void TDLang::SavelangMemo(std::int32_t _TabID, std::int64_t _Key, const QStringList& _s)
{
    if (!MultiLanguage())
        return;
    // The old lines go and the new ones come in one transaction, so that a failure leaves
    // the memo's translation as it was.
    qSQL->StartTransaction();
    try {
        DeleteLangMemo(_TabID, _Key);
        for (int i = 0; i < _s.size(); ++i) {
            TLang row;
            row.TID = _TabID;
            row.KY = IntID(_Key + i + 1);
            row.CC = FCCode;
            row.FID = 1;
            row.Txt = _s.at(i);
            InsertLang(row);
        }
        qSQL->CommitTransaction();
    } catch (...) {
        qSQL->Rollback();
        throw;
    }
}

void TDLang::SelectLanguages(QStringList& _s)
{
    _s.clear();
    qSQL->SQL() = QStringList{QStringLiteral("select distinct CC from Lang"), QStringLiteral("order by CC")};
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next())
        _s << qSQL->Fields()[0].AsString();
    qSQL->Close();
}

void TDLang::AutoTranslateMemos()
{
    if (!MultiLanguage() || !FAutoLangInsert)
        return;
    struct TMemoLine {
        std::int32_t TabID;
        std::int64_t Key;
        QString Text;
    };
    // Read first: the translations below reuse the module's query.
    std::vector<TMemoLine> lines;
    qSQL->SQL() = QStringList{QStringLiteral("select tabid, buid, znum, inhalt from vermerke"),
                              QStringLiteral("where tabid in (5,6,7,8)")};
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next())
        lines.push_back(TMemoLine{qSQL->Fields()[0].AsInteger(),
                                  qSQL->Fields()[1].AsLargeInt() * 10000 + qSQL->Fields()[2].AsInteger(),
                                  qSQL->Fields()[3].AsString()});
    qSQL->Close();
    for (const TMemoLine& l : lines)
        TransTxt(l.TabID + 500, IntID(l.Key), 1, l.Text);
}

void TDLang::SaveLangSettingsToIni()
{
    try {
        const QString m = QStringLiteral("MANDANT");
        const QString d = QStringLiteral("DATENBANK");
        const bool userSelect = FPara->GetBoolean(m, d, QStringLiteral("LANGSELECT"), false);
        const QString langs = FPara->GetString(m, d, QStringLiteral("LANGS"));
        TIniFile ini(IniFileName());
        ini.WriteBool(LangSection, QStringLiteral("USERSELECT"), userSelect);
        ini.WriteString(LangSection, QStringLiteral("LANGS"), langs);
    } catch (const std::exception& e) {
        ToErrorLog(u"TDLang.SaveLangSettingsToIni: "_qs + ExceptionMessage(e));
    }
}
