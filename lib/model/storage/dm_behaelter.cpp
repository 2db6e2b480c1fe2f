#include "dm_behaelter.h"

#include "caches/cache_beh_test.h"
#include "caches/cache_gas_code.h"
#include "caches/dm_dienste.h"
#include "dm_para.h"
#include "exceptions.h"
#include "caches/tab_change_ctrl.h"
#include "conversions.h"
#include "db_base.h"
#include "dm_msg.h"
#include "error_log.h"
#include "history.h"
#include "program_functions.h"
#include "sql_dialect.h"
#include "records/firmenstamm.h"
#include "records/record_base.h"
#include "msg_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Num(double v)
{
    return rtoa(v, 0, -1);
}

QString Id(std::int64_t v)
{
    return QString::number(v);
}

QString DefaultCCode()
{
    return FirmenStamm().DefaultCCode();
}

// Reads the fields of Rec, in declaration order up to Count, from the columns at _px.
template <class TRec>
void ReadColumns(const TQueryX& q, TRec& Rec, int First, int Count)
{
    const TFields& fields = q.Fields();
    int index = 0;
    TRec::ForEachField([&](const char*, auto member, std::uint32_t) {
        if (index >= Count) {
            ++index;
            return;
        }
        const TField& f = fields[First + index++];
        auto& v = Rec.*member;
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int32_t>)
            v = f.AsInteger();
        else if constexpr (std::is_same_v<V, std::int64_t>)
            v = f.AsLargeInt();
        else if constexpr (std::is_same_v<V, double>)
            v = f.IsNull() ? 0.0 : (TRec::Def().Columns[index - 1].Kind == TColumnKind::DateTime ? f.AsDateTime()
                                                                                                   : f.AsFloat());
        else if constexpr (std::is_same_v<V, bool>)
            v = f.AsInteger() == 1;
        else if constexpr (std::is_same_v<V, TDateTimeEx>)
            FieldToDateTimeEx(f, v);
        else if constexpr (requires { v.Content(); })
            v = f.AsString();
    });
}

// Calls F(field name, member value of New, member value of Old) for each field of the record.
template <class TRec, class F>
void ForEachPair(const TRec& New, const TRec& Old, F&& f)
{
    TRec::ForEachField([&](const char* name, auto member, std::uint32_t) { f(name, New.*member, Old.*member); });
}

const QStringList BehaelterSelectLines = {
    u"select FLAID,BIDNR,BIDALT,CCODE,BEHART,0,NUMMER,"_s,
    u" BEHGR,MEBEHG,GASPRA,BEHKLA,BEHTYP,ANZBEH,BEHPRU,KDNR,PRDRU,MEPRDR,HERSJH,HERSKZ,"_s,
    u" HERSNR,SVOLUMEN,MEVOL,LEER,MELEER,SERZGEW,MEERZG,TARA,METARA,VENTILT,VTID,VTMANCO,"_s,
    u" VTMANDT,MASSE,SOLVCO,FDRUCK,MEFDRU,CPRUEF,CFAM,CMATER,TEILBST,CSHAPE,CNECK,BEHLEN,"_s,
    u" MEBLEN,BEHDUR,MEBDUR,BEHDIC,MEBDIC,STATKZ,AENDD,ERFAM,SCANID,SBUENDEL,SENDE,BEHLACK,"_s,
    u" SUMSTANZ,LAGNR,VGEWIN,ANSCHLUSS,TAUCHROHR,NEXTPRDAT,BATCHKZ,INTINSPECTION,VALVEPART,MapFlaID,"_s,
    u" AENDD_TZO,ERFAM_TZO"_s,
};

// The cylinder columns in select order (BEHNUM is selected as the literal 0).
QStringList BehaelterColumns()
{
    QStringList columns;
    for (QString line : BehaelterSelectLines) {
        if (line.startsWith(u"select "_s))
            line = line.mid(7);
        for (const QString& c : line.split(u',', Qt::SkipEmptyParts))
            columns << c.trimmed();
    }
    return columns;
}

const QStringList StatusColumns = {
    u"FLAID"_s, u"BehImWerk"_s, u"OrtKunde"_s, u"ADatum"_s, u"AKunde"_s, u"ARefNum"_s, u"VorDatum"_s,
    u"VorKunde"_s, u"VorRefnum"_s, u"KSDatum"_s, u"KSKunde"_s, u"KSNr"_s, u"RDatum"_s, u"RKunde"_s,
    u"RRefNum"_s, u"KSOhneR"_s, u"MultiBID"_s, u"BehIstVoll"_s, u"LztEvent"_s, u"LztVivureve"_s,
    u"LztHaendler"_s, u"AnSAP"_s, u"ASNextPrDat"_s, u"ASGasartgruppe"_s, u"ASGasart"_s, u"ASBehKla"_s,
    u"ASBehTyp"_s, u"AsVentilTyp"_s, u"ASTeilBestand"_s, u"ArticleNo"_s, u"ChargeNo"_s, u"LztFuellung"_s,
    u"TAFuellung"_s, u"LztRetest"_s, u"TARetest"_s, u"TABID"_s, u"BlockAnalyse"_s, u"SAPLocation"_s,
    u"LocFromSAP"_s, u"LastRetestH"_s, u"LastRetestU"_s, u"LastRetestV"_s, u"RetestPeriodV"_s,
    u"LastCalcDate"_s, u"ScrapReason"_s, u"BlockStatus"_s, u"ExpirationDate"_s, u"NextRetest"_s,
    u"ChangeDate"_s, u"LastFillMode"_s, u"LastFillingGascode"_s, u"LastPalletisation"_s, u"LastPalID"_s,
    u"IsAssignedToPal"_s, u"LastVisInspection"_s, u"LastBundleNo"_s, u"FillCounter"_s,
    u"LastFillCountDate"_s, u"AdditionalFillings"_s, u"LastVivureve"_s,
};
constexpr int StatusValueColumns = 60;

// The status column of a record field (OrtKunde for LastWerk, the SAP column for AnSAP).
QString StatusColumn(const char* Field, const QString& AnSapField)
{
    if (std::strcmp(Field, "LastWerk") == 0)
        return u"OrtKunde"_s;
    if (std::strcmp(Field, "AnSAP") == 0)
        return AnSapField;
    return QString::fromLatin1(Field);
}

QString SapField(const QString& AnSapField)
{
    return AnSapField.isEmpty() ? u"AnSAP"_s : AnSapField;
}

}  // namespace

QStringList StatKZLabels()
{
    return {u"Checked"_s,     u"Locked"_s,      u"Unchecked"_s,           u"Locked(hard)"_s,
            u"Reclamation"_s, u"SAP-Locked"_s,  u"Locked (SAP Plavrik)"_s};
}

QStringList IntInListChunks(QList<std::int32_t> Values, int ChunkSize)
{
    std::sort(Values.begin(), Values.end());
    QStringList chunks;
    QStringList current;
    for (const std::int32_t v : std::as_const(Values)) {
        current << Id(v);
        if (current.size() == ChunkSize) {
            chunks << current.join(u',');
            current.clear();
        }
    }
    if (!current.isEmpty())
        chunks << current.join(u',');
    return chunks;
}

TDBehaelter::TDBehaelter(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : FDBBase(DBBase), FqSQL(std::make_unique<TQueryX>(DBBase))
{
    VBlockValTabCh = std::make_unique<TTabChangeCtrl>(*FqSQL, Registry, u"BlockVal"_s);
    VBaseDataTabCh = std::make_unique<TTabChangeCtrl>(*FqSQL, Registry, u"BasedataDefBID"_s);
    VBaseDataTabCh->SetCacheZeitPruefIntervall(30.0 / 1440.0);
    if (TDMMsg* msg = DMMsg())
        msg->MsgClassCreated(this);
}

TDBehaelter::~TDBehaelter()
{
    if (TDMMsg* msg = DMMsg())
        msg->MsgClassDestroyed(this);
}

void TDBehaelter::CheckModules() const
{
    if (MsgCreateRunning())
        return;
    const std::pair<bool, const char16_t*> modules[] = {
        {FPara != nullptr, u"DMPara"},
        {FDienste != nullptr, u"DMDienste"},
        {FCacheBehTest != nullptr, u"DCacheBehTest"},
        {FCacheGaspra != nullptr, u"DCacheGaspra"},
        {FStartDB != nullptr, u"DStartDB"},
    };
    for (const auto& [set, name] : modules)
        if (!set)
            throw Exception(u"TDBehaelter.Create: "_s + QString::fromUtf16(name) + u" is nil"_s);
}

void RegisterBehaelterMessages(std::function<std::unique_ptr<TDBehaelter>()> Make)
{
    RegisterMsgClass<TDBehaelter>(u"TDBehaelter"_s, std::move(Make));
}

// Column lists and row readers ---------------------------------------------------------

void TDBehaelter::CreateBehaelterSelect(QStringList& SQL)
{
    SQL.clear();
    SQL << BehaelterSelectLines << u"from BEHAELTER"_s;
}

void TDBehaelter::CreateBehaelterFieldsOnly(const QString& PreStr, QStringList& SQL, const QString& _FieldPrefix)
{
    const QStringList columns = BehaelterColumns();
    const QString p = _FieldPrefix + u'.';
    QStringList line;
    int lines = 0;
    for (int i = 0; i < columns.size(); ++i) {
        line << (columns[i] == u"0"_s ? columns[i] : p + columns[i]);
        const bool last = i == columns.size() - 1;
        if (line.size() == (lines == 0 ? 7 : 5) || last) {
            QString text = line.join(u',') + (last ? QString() : u","_s);
            SQL << (lines == 0 ? PreStr + u' ' + text : u' ' + text);
            line.clear();
            ++lines;
        }
    }
}

TBEHAELTER TDBehaelter::GetSQLBehaelter(const TQueryX& _qsql, int& _px)
{
    TBEHAELTER result;
    result.Init();
    ReadColumns(_qsql, result, _px, 65);
    result.b_STATKZ = result.b_STATKZ.Content().trimmed();
    _px += BehaelterColumnCount;
    return result;
}

TBEHAELTER TDBehaelter::GetSQLBehaelter(const TQueryX& _qsql)
{
    int px = 0;
    return GetSQLBehaelter(_qsql, px);
}

void TDBehaelter::GetBehaelterStruktur()
{
    TQueryX& q = *FqSQL;
    q.SQL() = QStringList{u"select * from Behaelter where FLAID = -1"_s};
    q.Open();
    q.Close();
    q.UnPrepare();
    FirmenStamm().OldFlaNumInDB = false;
}

// Reads of one cylinder -----------------------------------------------------------------

TBEHAELTER TDBehaelter::ReadOneBehaelter(const QStringList& Where)
{
    TQueryX& q = *FqSQL;
    CreateBehaelterSelect(q.SQL());
    q.SQL() << Where;
    q.Open();
    TBEHAELTER result;
    result.Init();
    if (!q.Eof())
        result = GetSQLBehaelter(q);
    q.Close();
    q.UnPrepare();
    return result;
}

QString TDBehaelter::ManuDateCondition(const THerstNr& XHnr) const
{
    const QString date = FirmenStamm().GetUseFullManuDateInManuKey() ? XHnr.BauJahr.Content()
                                                                     : XHnr.BauJahr.Content().left(4);
    return u"AND HERSJH LIKE "_s + Lit(date + u'%');
}

TBEHAELTER TDBehaelter::GetBehaelter(TFlascheNum XNum, const TString18& XBID, THerstNr XHnr, int Mode,
                                     bool MitBaujahr, bool MitCCODE)
{
    if (XNum.CCode.Content().isEmpty())
        XNum.CCode = DefaultCCode();
    if (XHnr.CCode.Content().isEmpty())
        XHnr.CCode = DefaultCCode();
    QStringList w;
    const QString cc = Lit(XNum.CCode.Content());
    const QString ccH = Lit(XHnr.CCode.Content());
    switch (Mode) {
    case 0:
    case 4:
        if (MitCCODE)
            w << u"where CCODE = "_s + cc << u"and BEHART = "_s + Lit(XNum.Art.Content());
        else
            w << u"where BEHART = "_s + Lit(XNum.Art.Content());
        if (Mode == 0) {
            w << u"and NUMMER = "_s + Lit(XNum.Nummer.Content()) << u"and BEHGR = "_s + Num(XNum.Groesse);
        } else {
            if (XNum.Groesse != 0)
                w << u"and BEHGR = "_s + Num(XNum.Groesse);
            w << u"and NUMMER = "_s + Lit(XNum.Nummer.Content());
        }
        break;
    case 1: w << u"where BIDNR = "_s + Lit(XBID.Content()); break;
    case 2: {
        QString line = MitCCODE ? u"and "_s : u"where "_s;
        if (MitCCODE)
            w << u"where CCODE = "_s + ccH;
        line += XHnr.HerstKey.Content().isEmpty() ? u"HERSKZ IS NULL"_s : u"HERSKZ = "_s + Lit(XHnr.HerstKey.Content());
        w << line << u"AND HERSNR = "_s + Lit(XHnr.HerstNum.Content());
        if (MitBaujahr)
            w << ManuDateCondition(XHnr);
        break;
    }
    case 3: w << u"where FLAID = "_s + Id(atoi(XNum.Nummer.Content())); break;
    case 5:
        if (MitCCODE)
            w << u"where CCODE = "_s + cc << u"and Nummer = "_s + Lit(XNum.Nummer.Content());
        else
            w << u"where Nummer = "_s + Lit(XNum.Nummer.Content());
        w << u"and HERSNR = "_s + Lit(XHnr.HerstNum.Content());
        break;
    case 20: {
        const QString joined = Lit(XHnr.HerstKey.Content() + XHnr.HerstNum.Content());
        if (MitCCODE)
            w << u"where CCODE = "_s + ccH << u"AND HERSNR = "_s + joined;
        else
            w << u"where HERSNR = "_s + joined;
        w << u"AND HERSKZ is NULL"_s;
        if (MitBaujahr)
            w << ManuDateCondition(XHnr);
        break;
    }
    default: {
        TBEHAELTER empty;
        empty.Init();
        return empty;
    }
    }
    return ReadOneBehaelter(w);
}

TBEHAELTER TDBehaelter::GetBehaelterNum(const TFlascheNum& XNum, bool MitCCODE)
{
    return GetBehaelter(XNum, TString18(), THerstNr(), 0, false, MitCCODE);
}

TBEHAELTER TDBehaelter::GetBehaelterBID(const TString18& XBID)
{
    return GetBehaelter(TFlascheNum(), XBID, THerstNr(), 1, false, true);
}

TBEHAELTER TDBehaelter::GetBehaelterHNr(const THerstNr& HNr, bool MitBaujahr, bool MitCCODE)
{
    return GetBehaelter(TFlascheNum(), TString18(), HNr, 2, MitBaujahr, MitCCODE);
}

TBEHAELTER TDBehaelter::GetBehaelterFLAID(std::int32_t FLAID)
{
    TFlascheNum num;
    num.Init();
    num.Nummer = Id(FLAID);
    return GetBehaelter(num, TString18(), THerstNr(), 3, false, true);
}

TBEHAELTER TDBehaelter::GetBehaelterANR(const TFlascheNum& XNum, bool& Doppel, bool MitCCODE)
{
    Doppel = false;
    return GetBehaelter(XNum, TString18(), THerstNr(), 4, false, MitCCODE);
}

TBEHAELTER TDBehaelter::GetBehaelterNumHnr(const TFlascheNum& XNum, const THerstNr& HNr, bool MitCCODE)
{
    return GetBehaelter(XNum, TString18(), HNr, 5, false, MitCCODE);
}

TBEHAELTER TDBehaelter::GetBehaelterNummerHersnr(const TString14& _Nummer, const TString18& _HersNr)
{
    return ReadOneBehaelter({u"where NUMMER = "_s + Lit(_Nummer.Content()), u"and HERSNR = "_s + Lit(_HersNr.Content())});
}

TBEHAELTER TDBehaelter::GetBehaelterFromCache(std::int32_t _FlaID, const TArrayBehaelter& _DataList)
{
    const TBEHAELTER found = _DataList.BinSearchByFlaID(_FlaID);
    if (found.b_FLAID != 0)
        return found;
    return GetBehaelterFLAID(_FlaID);
}

TBEHAELTER TDBehaelter::GetBehaelterHNrBaujahre(const THerstNr& _HNr, bool _MitCCODE, QStringList& _BauJahrListe,
                                                bool _Exact)
{
    TQueryX& q = *FqSQL;
    q.SQL().clear();
    CreateBehaelterFieldsOnly(u"select"_s, q.SQL(), u"B"_s);
    q.SQL() << u"from Behaelter B"_s;
    if (_MitCCODE)
        q.SQL() << u"where CCODE = "_s + Lit(_HNr.CCode.Content()) << u"and HERSKZ = "_s + Lit(_HNr.HerstKey.Content());
    else
        q.SQL() << u"where HERSKZ = "_s + Lit(_HNr.HerstKey.Content());
    q.SQL() << u"AND HERSNR = "_s + Lit(_HNr.HerstNum.Content());
    if (_Exact)
        q.SQL() << u"AND HERSJH = "_s + Lit(_HNr.BauJahr.Content());
    _BauJahrListe.clear();
    TBEHAELTER result;
    result.Init();
    q.Open();
    while (!q.Eof()) {
        result = GetSQLBehaelter(q);
        _BauJahrListe << result.b_HERSJH.Content();
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    return result;
}

TBEHAELTER TDBehaelter::GetBehaelterNumGroessen(const TFlascheNum& _XNum, bool _MitCCODE, QStringList& _GroessenListe)
{
    TQueryX& q = *FqSQL;
    q.SQL().clear();
    CreateBehaelterFieldsOnly(u"select"_s, q.SQL(), u"B"_s);
    q.SQL() << u"from Behaelter B"_s;
    if (_MitCCODE)
        q.SQL() << u"where CCODE = "_s + Lit(_XNum.CCode.Content()) << u"and BEHART = "_s + Lit(_XNum.Art.Content());
    else
        q.SQL() << u"where BEHART = "_s + Lit(_XNum.Art.Content());
    q.SQL() << u"AND NUMMER = "_s + Lit(_XNum.Nummer.Content());
    _GroessenListe.clear();
    TBEHAELTER result;
    result.Init();
    q.Open();
    while (!q.Eof()) {
        result = GetSQLBehaelter(q);
        _GroessenListe << Num(result.b_BEHGR);
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    return result;
}

// Seeks ----------------------------------------------------------------------------------

std::int32_t TDBehaelter::SeekFirstID(const QStringList& SQL)
{
    TQueryX& q = *FqSQL;
    q.SQL() = SQL;
    q.Open();
    const std::int32_t id = q.Eof() ? 0 : q.Fields()[0].AsInteger();
    q.Close();
    q.UnPrepare();
    return id;
}

std::int32_t TDBehaelter::SeekBidNrFLAID(const TString18& XBid)
{
    return SeekFirstID({u"select FLAID from Behaelter"_s, u"where BIDNR = "_s + Lit(XBid.Content())});
}

std::int32_t TDBehaelter::SeekBidNrFLAID_TUEV(const TString18& XBid, TString6& TuevDatum)
{
    TQueryX& q = *FqSQL;
    // The barcode index of the schema (SQL Server refuses a hint on an index it does not have).
    q.SQL() = QStringList{u"select FLAID, BEHPRU from Behaelter "_s + q.Dialect().TableHint(u"Behaelter_BID"_s),
                          u"where BIDNR = "_s + Lit(XBid.Content())};
    q.Open();
    std::int32_t id = 0;
    if (!q.Eof()) {
        id = q.Fields()[0].AsInteger();
        TuevDatum = q.Fields()[1].AsString();
    }
    q.Close();
    q.UnPrepare();
    return id;
}

std::int32_t TDBehaelter::SeekBehFLAID(const TFlascheNum& XNum, std::int32_t _ExcludeOwnFLAID)
{
    QStringList sql{u"select FLAID from Behaelter"_s, u"where BEHART = "_s + Lit(XNum.Art.Content()),
                    u"and NUMMER = "_s + Lit(XNum.Nummer.Content()), u"and BEHGR = "_s + Num(XNum.Groesse)};
    if (!XNum.CCode.Content().isEmpty())
        sql << u"and CCODE = "_s + Lit(XNum.CCode.Content());
    if (_ExcludeOwnFLAID != 0)
        sql << u"and FLAID <>  "_s + Id(_ExcludeOwnFLAID);
    return SeekFirstID(sql);
}

std::int32_t TDBehaelter::SeekHerstNrFLAID(const THerstNr& XNum, std::int32_t _ExludeOwnFLAID, bool _CheckBaujahr)
{
    QStringList sql{u"select FLAID from Behaelter"_s, u"where HERSNR = "_s + Lit(XNum.HerstNum.Content())};
    if (!XNum.HerstKey.Content().isEmpty())
        sql << u"and HERSKZ = "_s + Lit(XNum.HerstKey.Content());
    if (_CheckBaujahr)
        sql << ManuDateCondition(XNum);
    if (!XNum.CCode.Content().isEmpty())
        sql << u"and CCODE = "_s + Lit(XNum.CCode.Content());
    if (_ExludeOwnFLAID != 0)
        sql << u"and FLAID <> "_s + Id(_ExludeOwnFLAID);
    return SeekFirstID(sql);
}

TFlascheNum TDBehaelter::SeekFlaNum_FLAID(std::int32_t ID)
{
    TQueryX& q = *FqSQL;
    q.SQL() = QStringList{u"select CCode, BehArt, BehGr, Nummer from Behaelter"_s, u"where FLAID = "_s + Id(ID)};
    q.Open();
    TFlascheNum result;
    result.Init();
    if (!q.Eof()) {
        result.CCode = q.Fields()[0].AsString();
        result.Art = q.Fields()[1].AsString();
        result.Groesse = q.Fields()[2].AsFloat();
        result.Nummer = q.Fields()[3].AsString();
    }
    q.Close();
    q.UnPrepare();
    return result;
}

// Writes -----------------------------------------------------------------------------------

std::int32_t TDBehaelter::InsertBehaelterQuery(TQueryX& xsql, TBEHAELTER& Satz, bool AutoDatum, std::int32_t _TZID)
{
    const bool newBundle = IsBuendelSatz(Satz) && Satz.b_SBUENDEL == 0;
    xsql.SetTableName(u"BEHAELTER"_s);
    xsql.ClearAdd();
    if (Satz.b_ANZBEH == 0)
        Satz.b_ANZBEH = 1;
    if (Satz.b_CCODE.Content().isEmpty())
        Satz.b_CCODE = DefaultCCode();
    TBEHAELTER::ForEachField([&](const char* name, auto member, std::uint32_t) {
        const QString f = QString::fromLatin1(name);
        const auto& v = Satz.*member;
        using V = std::remove_cvref_t<decltype(v)>;
        if (f == u"b_FLAID"_s || f.startsWith(u"fk_"_s))
            return;
        const QString column = u"b_BEHNUM_O"_s == f ? u"BEHNUM"_s : f.mid(2).toUpper();
        if (f == u"b_BEHNUM_O"_s) {
            xsql.AddLong(column, atoi(Satz.b_NUMMER.Content()));
        } else if (f == u"b_SBUENDEL"_s) {
            if (newBundle)
                xsql.AddFunction(column, xsql.Dialect().FunctionCall(u"GenerateNewBundleID()"_s));
            else
                xsql.AddLong(column, Satz.b_SBUENDEL);
        } else if (f == u"b_ERFAM"_s) {
            if (Satz.b_ERFAM.Assigned())
                xsql.AddDateTimeEx(column, Satz.b_ERFAM, _TZID, msWithMilliSeconds);
            else
                xsql.AddServerDateTime(column, _TZID);
        } else if (f == u"b_AENDD"_s) {
            if (AutoDatum)
                xsql.AddServerDateTime(column, _TZID);
            else
                xsql.AddDateTimeEx(column, Satz.b_AENDD, _TZID, msWithMilliSeconds);
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            xsql.AddLong0(column, v);
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            xsql.AddInt640(column, v);
        } else if constexpr (std::is_same_v<V, double>) {
            xsql.AddNum(column, v);
        } else if constexpr (requires { v.Content(); }) {
            xsql.AddStr(column, f == u"b_STATKZ"_s ? v.Content().trimmed() : v.Content());
        }
    });
    xsql.SetRETRYMAX(0);
    std::int32_t id = 0;
    if (xsql.CollectSQL())
        xsql.ExecInsert(QUERY_ID, u"FLAID"_s);
    else
        id = xsql.ExecInsert(QUERY_ID, u"FLAID"_s);
    Satz.b_FLAID = id;
    xsql.ResetRetryCount();
    return id;
}

std::int32_t TDBehaelter::InsertBehaelter(TBEHAELTER& Satz, bool AutoDatum, std::int32_t _TZID)
{
    return InsertBehaelterQuery(*FqSQL, Satz, AutoDatum, _TZID);
}

void TDBehaelter::UpdateBehaelter_AENDDQuery(TQueryX& xsql, const TBEHAELTER& Backup, TBEHAELTER& Satz, bool AutoDatum,
                                             std::int32_t _TZID)
{
    const bool newBundle = IsBuendelSatz(Satz) && Satz.b_SBUENDEL == 0;
    if (!newBundle && IsBuendelSatz(Backup) && !IsBuendelSatz(Satz))
        Satz.b_SBUENDEL = 0;
    const bool inBatch = Backup.b_FLAID == 0 && xsql.IsSQLVarDefined(u"@BEHAELTER_ID"_s);
    if (Backup.b_FLAID == 0 && !inBatch)
        throw EDatabaseError(u"UpdateBehaelter: cylinder without id"_s);
    const QString idExpr = inBatch ? u"@BEHAELTER_ID"_s : Id(Backup.b_FLAID);
    xsql.SetTableName(u"BEHAELTER"_s);
    xsql.SetWhereClause(u"where FLAID="_s + idExpr);
    xsql.ClearAdd();
    if (Satz.b_BIDNR.Content() != Backup.b_BIDNR.Content())
        Satz.b_BIDALT = Backup.b_BIDNR;
    ForEachPair(Satz, Backup, [&](const char* name, const auto& v, const auto& o) {
        const QString f = QString::fromLatin1(name);
        using V = std::remove_cvref_t<decltype(v)>;
        if (f == u"b_FLAID"_s || f.startsWith(u"fk_"_s) || f == u"b_AENDD"_s)
            return;
        const QString column = u"b_BEHNUM_O"_s == f ? u"BEHNUM"_s : f.mid(2).toUpper();
        if (f == u"b_BEHNUM_O"_s) {
            xsql.AddHistLong0(column, atoi(Satz.b_NUMMER.Content()), atoi(Backup.b_NUMMER.Content()));
        } else if (f == u"b_SBUENDEL"_s && newBundle) {
            xsql.AddHistFunction(column, xsql.Dialect().FunctionCall(u"GenerateNewBundleID()"_s), Id(Backup.b_SBUENDEL));
        } else if constexpr (std::is_same_v<V, TDateTimeEx>) {
            xsql.AddHistDateTimeEx0(column, v, o, _TZID, msWithMilliSeconds);
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            xsql.AddHistLong0(column, v, o);
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            xsql.AddHistInt640(column, v, o);
        } else if constexpr (std::is_same_v<V, double>) {
            xsql.AddHistNum0(column, v, o);
        } else if constexpr (requires { v.Content(); }) {
            xsql.AddHistStr0(column, f == u"b_STATKZ"_s ? v.Content().trimmed() : v.Content(), o.Content());
        }
    });
    const int changed = xsql.FieldUpdateCount();
    const bool sapTrigger = changed == (newBundle ? 2 : 1) && Satz.b_BatchKZ != Backup.b_BatchKZ && Satz.b_BatchKZ == 1;
    if (!AutoDatum)
        xsql.AddHistDateTimeEx0(u"AENDD"_s, Satz.b_AENDD, Backup.b_AENDD, _TZID, msWithMilliSeconds);
    else if (changed > 0)
        xsql.AddServerDateTime(u"AENDD"_s, _TZID);
    xsql.SetStoreHistory(true);
    xsql.SetHistoryWhere(u"FLAID="_s + (inBatch ? QString() : Id(Backup.b_FLAID)));
    if (inBatch) {
        xsql.SetHistoryKeyVariable(u"@BEHAELTER_ID"_s);
        xsql.SetHistoryWhereVariable(u"@BEHAELTER_ID"_s);
    } else {
        xsql.SetHistoryKey(Id(Backup.b_FLAID));
    }
    const bool batchUpdates = xsql.CollectSQL() && xsql.CollectUpdateSQL();
    try {
        xsql.ExecUpdate();
    } catch (...) {
        xsql.SetStoreHistory(false);
        throw;
    }
    xsql.SetStoreHistory(false);
    if (sapTrigger) {
        xsql.SQL() = QStringList{u"update Sap_BehTrigger set gueltig = 1 where Flaid = "_s + idExpr};
        if (batchUpdates) {
            xsql.AddCurrentSQLToBuffer();
            xsql.SQL().clear();
        } else {
            xsql.ExecSQL();
        }
    }
}

void TDBehaelter::UpdateBehaelter_AENDD(const TBEHAELTER& Backup, TBEHAELTER& Satz, bool AutoDatum, std::int32_t _TZID)
{
    UpdateBehaelter_AENDDQuery(*FqSQL, Backup, Satz, AutoDatum, _TZID);
}

// Status table -------------------------------------------------------------------------------

void TDBehaelter::CreateBEHSTATUSFieldsOnly(const QString& _PreString, QStringList& _SQL, QString _AnSapField)
{
    _AnSapField = SapField(_AnSapField);
    QStringList all;
    for (const QString& c : StatusColumns)
        all << (c == u"AnSAP"_s ? _AnSapField : c);
    QStringList tzo;
    for (const QString& c : StatusColumns) {
        static const QStringList withTZO = {u"ADatum"_s,      u"VorDatum"_s,     u"KSDatum"_s,         u"RDatum"_s,
                                            u"LztEvent"_s,    u"LztVivureve"_s,  u"AnSAP"_s,           u"LztFuellung"_s,
                                            u"LztRetest"_s,   u"LocFromSAP"_s,   u"LastCalcDate"_s,    u"ExpirationDate"_s,
                                            u"ChangeDate"_s,  u"LastPalletisation"_s, u"LastFillCountDate"_s,
                                            u"LastVivureve"_s};
        if (withTZO.contains(c))
            tzo << (c == u"AnSAP"_s ? _AnSapField : c) + u"_TZO"_s;
    }
    all << tzo;
    QStringList line;
    bool first = true;
    for (int i = 0; i < all.size(); ++i) {
        line << u"S."_s + all[i];
        const bool last = i == all.size() - 1;
        if (line.size() == 6 || last) {
            const QString text = line.join(u',') + (last ? QString() : u","_s);
            _SQL << (first ? _PreString + u' ' + text : u' ' + text);
            first = false;
            line.clear();
        }
    }
}

void TDBehaelter::CreateSelectOnlyBEHSTATUS(QStringList& _SQL, const QString& _AnSapField)
{
    _SQL.clear();
    CreateBEHSTATUSFieldsOnly(u"select"_s, _SQL, _AnSapField);
    _SQL << u"from BEHSTATUS S"_s;
}

TBEHSTATUS TDBehaelter::GetBehStatusSQL(const TQueryX& _qSQL, int& _px)
{
    TBEHSTATUS result;
    result.Init();
    ReadColumns(_qSQL, result, _px, StatusValueColumns);
    // The SAP column may have another name; its offset twin sits at the seventh offset column.
    const TField& sapTwin = _qSQL.Fields()[_px + StatusValueColumns + 6];
    if (result.AnSAP.Assigned()) {
        if (sapTwin.IsNull())
            result.AnSAP.SetIgnoreTZO(true);
        else
            result.AnSAP.SetTZO(static_cast<std::int16_t>(sapTwin.AsInteger()));
    }
    // The expiration date is a plain date; its offset twin is only carried along.
    result.ExpirationDate_TZO = _qSQL.Fields()[_px + StatusValueColumns + 11].AsInteger();
    _px += BehStatusColumnCount;
    return result;
}

TBEHSTATUS TDBehaelter::SelectBEHSTATUS(std::int32_t SKey, const QString& AnSApField)
{
    TQueryX& q = *FqSQL;
    CreateSelectOnlyBEHSTATUS(q.SQL(), AnSApField);
    q.SQL() << u"where FLAID = "_s + Id(SKey);
    q.Open();
    TBEHSTATUS result;
    result.Init();
    if (!q.Eof()) {
        int px = 0;
        result = GetBehStatusSQL(q, px);
    }
    q.Close();
    q.UnPrepare();
    return result;
}

void TDBehaelter::SelectBEHSTATUSFromFlaIDs(QList<std::int32_t> _FlaIDs, const QString& _AdditionalWhere,
                                            const QString& _AnSAPField, TArrayBehStatus& _BehStats)
{
    _BehStats.Init();
    TQueryX& q = *FqSQL;
    for (const QString& ids : IntInListChunks(std::move(_FlaIDs))) {
        CreateSelectOnlyBEHSTATUS(q.SQL(), _AnSAPField);
        q.SQL() << u"where FlaID in ("_s + ids + u')';
        if (!_AdditionalWhere.isEmpty())
            q.SQL() << u"and "_s + _AdditionalWhere;
        q.SQL() << u"order by FlaID"_s;
        q.Open();
        while (!q.Eof()) {
            int px = 0;
            _BehStats.Add(GetBehStatusSQL(q, px));
            q.Next();
        }
        q.Close();
        q.UnPrepare();
    }
}

namespace {

// Logs a failed status write run on its own; in a batch the failure belongs to the booking.
template <class F>
bool RunStatusWrite(TQueryX& xsql, const QString& What, std::int32_t FlaID, F&& Write)
{
    if (xsql.CollectSQL()) {
        Write();
        return true;
    }
    try {
        Write();
        xsql.ResetRetryCount();
        return true;
    } catch (const std::exception& e) {
        xsql.ResetRetryCount();
        ToErrorLog(What + Id(FlaID) + u' ' + QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace

bool TDBehaelter::InsertBEHSTATUS(TQueryX& xsql, TBEHSTATUS Satz, QString AnSAPField, std::int32_t _TZID,
                                  bool _UpdateLastCalcDate)
{
    AnSAPField = SapField(AnSAPField);
    xsql.ClearAdd();
    xsql.SetTableName(u"BEHSTATUS"_s);
    if (_UpdateLastCalcDate && Satz.LztEvent.Assigned())
        Satz.LastCalcDate = Satz.LztEvent;
    int index = 0;
    TBEHSTATUS::ForEachField([&](const char* name, auto member, std::uint32_t) {
        if (index++ >= StatusValueColumns)
            return;
        const QString column = StatusColumn(name, AnSAPField);
        const auto& v = Satz.*member;
        using V = std::remove_cvref_t<decltype(v)>;
        if (column == u"FLAID"_s && xsql.CollectSQL() && Satz.FLAID == 0 && xsql.IsSQLVarDefined(u"@BEHAELTER_ID"_s)) {
            xsql.AddIdentity(column, 0, u"@BEHAELTER_ID"_s);
        } else if (column == u"ChangeDate"_s) {
            xsql.AddServerDateTime(column, -2);
        } else if constexpr (std::is_same_v<V, TDateTimeEx>) {
            xsql.AddDateTimeEx(column, v, _TZID, msWithMilliSeconds);
        } else if constexpr (std::is_same_v<V, double>) {
            xsql.AddDate(column, v);
        } else if constexpr (std::is_same_v<V, bool>) {
            xsql.AddLongZ(column, v ? 1 : 0);
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            xsql.AddLong(column, v);
        } else if constexpr (requires { v.Content(); }) {
            xsql.AddStr(column, v.Content());
        }
    });
    xsql.AddLong(u"ExpirationDate_TZO"_s, Satz.ExpirationDate_TZO);  // 0 left out
    return RunStatusWrite(xsql, u"Insert BehStatus gescheitert! FLAID:"_s, Satz.FLAID, [&] {
        xsql.SetRETRYMAX(0);
        xsql.ExecInsert(NO_ID);
    });
}

bool TDBehaelter::InsertBEHSTATUS(const TBEHSTATUS& Satz, const QString& AnSAPField, std::int32_t _TZID,
                                  bool _UpdateLastCalcDate)
{
    return InsertBEHSTATUS(*FqSQL, Satz, AnSAPField, _TZID, _UpdateLastCalcDate);
}

bool TDBehaelter::UpdateBEHSTATUS(TQueryX& xsql, const TBEHSTATUS& Backup, TBEHSTATUS EdSatz, QString AnSapField,
                                  std::int32_t _TZID, bool _UpdateLastCalcDate)
{
    AnSapField = SapField(AnSapField);
    xsql.ClearAdd();
    xsql.SetTableName(u"BEHSTATUS"_s);
    if (_UpdateLastCalcDate && EdSatz.LztEvent.Assigned())
        EdSatz.LastCalcDate = EdSatz.LztEvent;
    int index = 0;
    ForEachPair(EdSatz, Backup, [&](const char* name, const auto& v, const auto& o) {
        if (index++ >= StatusValueColumns)
            return;
        const QString column = StatusColumn(name, AnSapField);
        using V = std::remove_cvref_t<decltype(v)>;
        if (column == u"FLAID"_s || column == u"LztEvent"_s || column == u"ChangeDate"_s)
            return;
        if constexpr (std::is_same_v<V, TDateTimeEx>)
            xsql.AddHistDateTimeEx0(column, v, o, column == u"LastCalcDate"_s ? 0 : _TZID, msWithMilliSeconds);
        else if constexpr (std::is_same_v<V, double>)
            xsql.AddHistDate0(column, v, o);
        else if constexpr (std::is_same_v<V, bool>)
            xsql.AddHistLongZ(column, v ? 1 : 0, o ? 1 : 0);
        else if constexpr (std::is_same_v<V, std::int32_t>)
            xsql.AddHistLong0(column, v, o);
        else if constexpr (requires { v.Content(); })
            xsql.AddHistStr0(column, v.Content(), o.Content());
    });
    xsql.AddHistLong0(u"ExpirationDate_TZO"_s, EdSatz.ExpirationDate_TZO, Backup.ExpirationDate_TZO);
    if (xsql.FieldUpdateCount() == 0)
        return true;
    xsql.AddServerDateTime(u"ChangeDate"_s, -2);
    xsql.SetWhereClause(u"where FLAID = "_s + Id(Backup.FLAID));
    xsql.SetStoreHistory(false);
    return RunStatusWrite(xsql, u"Update BehStatus gescheitert! FLAID:"_s, Backup.FLAID, [&] {
        const bool collectUpdates = xsql.CollectUpdateSQL();
        if (xsql.CollectSQL())
            xsql.SetCollectUpdateSQL(true);
        xsql.ExecUpdate();
        xsql.SetCollectUpdateSQL(collectUpdates);
    });
}

bool TDBehaelter::UpdateBEHSTATUS(const TBEHSTATUS& Backup, const TBEHSTATUS& EdSatz, const QString& AnSapField,
                                  std::int32_t _TZID, bool _UpdateLastCalcDate)
{
    return UpdateBEHSTATUS(*FqSQL, Backup, EdSatz, AnSapField, _TZID, _UpdateLastCalcDate);
}

void TDBehaelter::SelectBehStatusChunk(const QStringList& Where, TArrayBeh_Status& _Beh_Status)
{
    TQueryX& q = *FqSQL;
    q.SQL().clear();
    CreateBehaelterFieldsOnly(u"select"_s, q.SQL(), u"B"_s);
    CreateBEHSTATUSFieldsOnly(u","_s, q.SQL(), QString());
    q.SQL() << u"from Behaelter B left join BehStatus S on B.Flaid = S.Flaid"_s << Where;
    q.Open();
    while (!q.Eof()) {
        int px = 0;
        TBehaelterANDStatus item;
        item.Beh = GetSQLBehaelter(q, px);
        item.Status = GetBehStatusSQL(q, px);
        _Beh_Status << item;
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

TBEHAELTER TDBehaelter::GetBehaelterWithStatusBID(const TString18& _BID, TBEHSTATUS& _BehStatus)
{
    TArrayBeh_Status rows;
    SelectBehStatusChunk({u"where B.BIDNR = "_s + Lit(_BID.Content())}, rows);
    if (rows.isEmpty()) {
        _BehStatus.Init();
        TBEHAELTER empty;
        empty.Init();
        return empty;
    }
    _BehStatus = rows.first().Status;
    return rows.first().Beh;
}

void TDBehaelter::GetBehaelterWithStatusBIDs(const QStringList& _BIDs, TArrayBeh_Status& _Beh_Status)
{
    _Beh_Status.clear();
    QStringList sorted = _BIDs;
    sorted.sort();
    for (int start = 0; start < sorted.size(); start += 4001) {
        QStringList literals;
        for (const QString& bid : sorted.mid(start, 4001))
            literals << Lit(bid);
        SelectBehStatusChunk({u"where B.BIDNr in ("_s + literals.join(u',') + u')'}, _Beh_Status);
    }
}

void TDBehaelter::GetBehaelterWithStatusFLAIDs(QList<std::int32_t> _FlaIDs, TArrayBeh_Status& _Beh_Status)
{
    _Beh_Status.clear();
    for (const QString& ids : IntInListChunks(std::move(_FlaIDs)))
        SelectBehStatusChunk({u"where B.FlaID in ("_s + ids + u')'}, _Beh_Status);
}

TBEHAELTER TDBehaelter::GetBehaelterWithStatusFLAID(std::int32_t _FlaID, TBEHSTATUS& _BehStatus)
{
    TArrayBeh_Status rows;
    GetBehaelterWithStatusFLAIDs({_FlaID}, rows);
    if (rows.isEmpty()) {
        TBEHAELTER empty;
        empty.Init();
        return empty;
    }
    _BehStatus = rows.first().Status;
    return rows.first().Beh;
}

void TDBehaelter::InsertCheckBehStatus(std::int32_t _Type, std::int32_t _flaid)
{
    TQueryX& q = *FqSQL;
    q.ClearAdd();
    q.SetTableName(u"CheckBehStatus"_s);
    q.AddLongZ(u"cbs_FlaID"_s, _flaid);
    q.AddServerDateTime(u"cbs_TimeStamp"_s, -2, afWithoutTZOField);
    q.AddLongZ(u"cbs_CheckType"_s, _Type);
    q.ExecInsert(NO_ID);
}

bool TDBehaelter::IsCheckBehStatusNeeded(std::int32_t _Type, std::int32_t _FlaID)
{
    return SeekFirstID({u"select count(cbs_FlaID) from CheckBehStatus"_s, u" where cbs_CheckType = "_s + Id(_Type),
                        u" and cbs_FlaID = "_s + Id(_FlaID)}) > 0;
}

void TDBehaelter::DeleteCheckBehStatus(std::int32_t _Type, std::int32_t _ID)
{
    TQueryX& q = *FqSQL;
    q.SQL() = QStringList{u"delete from CheckBehStatus"_s,
                          u"where cbs_FlaID = "_s + Id(_ID) + u" and cbs_CheckType = "_s + Id(_Type)};
    q.ExecSQL();
}

void TDBehaelter::SelectAllDistinctCheckBehStatusFlaIDs(std::int32_t _Type, QList<std::int32_t>& _liste,
                                                        std::int32_t _RecordLimit)
{
    _liste.clear();
    TQueryX& q = *FqSQL;
    const TSQLDialect& d = q.Dialect();
    q.SQL() = QStringList{u"select "_s + (_RecordLimit != 0 ? d.TopClause(_RecordLimit) : QString())
                              + u" cbs_FlaID from CheckBehStatus"_s,
                          u" where cbs_CheckType = "_s + Id(_Type), u" group by cbs_FlaID, cbs_CheckType"_s};
    if (_RecordLimit != 0 && !d.LimitClause(_RecordLimit).isEmpty())
        q.SQL() << d.LimitClause(_RecordLimit);
    q.Open();
    while (!q.Eof()) {
        _liste << q.Fields()[0].AsInteger();
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

TCheckBehStatus TDBehaelter::GetCheckBehStatusSQL(const TQueryX& xSQL)
{
    TCheckBehStatus result;
    result.Init();
    ReadColumns(xSQL, result, 0, 3);
    return result;
}

// Keys, numbering and uniqueness -----------------------------------------------------------------

TKeyCheckResult TDBehaelter::CheckCylKeysUnique(const TBEHAELTER& _Beh, const TChangedKeys& _ChangedKeys)
{
    return CheckCylKeysUnique(_Beh, _ChangedKeys.contains(CHANGED_OWNER) && !FirmenStamm().GetNoOwnerKeyCheck(),
                              _ChangedKeys.contains(CHANGED_MANU), _ChangedKeys.contains(CHANGED_BID));
}

TKeyCheckResult TDBehaelter::CheckCylKeysUnique(const TBEHAELTER& _Beh, bool _DoOwnerKeyCheck, bool _DoManKeyCheck,
                                                bool _DoBIDCheck)
{
    TKeyCheckResult result;
    if (!_DoOwnerKeyCheck && !_DoManKeyCheck && !_DoBIDCheck)
        return result;
    const bool fullDate = FirmenStamm().GetUseFullManuDateInManuKey();
    const bool withSize = FirmenStamm().GetKeyMitGroesse();
    const int dateLen = fullDate ? 6 : 4;
    QStringList where;
    QString connector = u"where"_s;
    const QString notOwn = _Beh.b_FLAID != 0 ? u"and FLAID <>  "_s + Id(_Beh.b_FLAID) : QString();
    bool manu = false;
    bool owner = false;
    bool bid = false;
    if (_DoManKeyCheck && TDMDienste::KopfToHNR(_Beh).IsComplete()) {
        manu = true;
        where << connector + u" (HERSNR = "_s + Lit(_Beh.b_HERSNR.Content())
              << u"and HERSKZ = "_s + Lit(_Beh.b_HERSKZ.Content())
              << u"AND HERSJH LIKE "_s + Lit(_Beh.b_HERSJH.Content().left(dateLen) + u'%');
        if (!notOwn.isEmpty())
            where << notOwn;
        where << u"and CCODE = "_s + Lit(_Beh.b_CCODE.Content()) + u')';
        connector = u"or"_s;
    }
    if (_DoOwnerKeyCheck && !_Beh.b_CCODE.Content().isEmpty() && !_Beh.b_BEHART.Content().isEmpty()
        && !_Beh.b_NUMMER.Content().isEmpty() && _Beh.b_BEHGR != 0 && _Beh.b_BEHART.Content() != u"#"_s) {
        owner = true;
        where << connector + u" (BEHART = "_s + Lit(_Beh.b_BEHART.Content())
              << u"and NUMMER = "_s + Lit(_Beh.b_NUMMER.Content());
        if (!notOwn.isEmpty())
            where << notOwn;
        if (withSize)
            where << u"and BEHGR = "_s + Num(_Beh.b_BEHGR);
        where << u"and CCODE = "_s + Lit(_Beh.b_CCODE.Content()) + u')';
        connector = u"or"_s;
    }
    if (_DoBIDCheck && !_Beh.b_BIDNR.Content().isEmpty()) {
        bid = true;
        where << connector + u" (BIDNR = "_s + Lit(_Beh.b_BIDNR.Content());
        if (!notOwn.isEmpty())
            where << notOwn;
        where << u")"_s;
    }
    if (where.isEmpty())
        return result;
    TQueryX& q = *FqSQL;
    CreateBehaelterSelect(q.SQL());
    q.SQL() << where;
    q.Open();
    while (!q.Eof()) {
        const TBEHAELTER row = GetSQLBehaelter(q);
        if (bid && row.b_BIDNR.Content().compare(_Beh.b_BIDNR.Content(), Qt::CaseInsensitive) == 0)
            result.insert(ERR_BID);
        const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
        if (manu && same(row.b_HERSKZ.Content(), _Beh.b_HERSKZ.Content())
            && same(row.b_HERSNR.Content(), _Beh.b_HERSNR.Content()) && same(row.b_CCODE.Content(), _Beh.b_CCODE.Content())
            && same(row.b_HERSJH.Content().left(dateLen), _Beh.b_HERSJH.Content().left(dateLen)))
            result.insert(ERR_MANKEY);
        if (owner && same(row.b_BEHART.Content(), _Beh.b_BEHART.Content())
            && same(row.b_NUMMER.Content(), _Beh.b_NUMMER.Content()) && same(row.b_CCODE.Content(), _Beh.b_CCODE.Content())
            && (!withSize || row.b_BEHGR == _Beh.b_BEHGR))
            result.insert(ERR_OWNERKEY);
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    return result;
}

bool TDBehaelter::EigentuemerSchonVorhanden(const TBEHAELTER& CheckSatz)
{
    QStringList sql{u"select FLAID from BEHAELTER"_s, u"where CCODE = "_s + Lit(CheckSatz.b_CCODE.Content()),
                    u"and BEHART = "_s + Lit(CheckSatz.b_BEHART.Content()),
                    u"and NUMMER = "_s + Lit(CheckSatz.b_NUMMER.Content()),
                    u"and BEHGR = "_s + rtoa(CheckSatz.b_BEHGR, 0, 2)};
    if (CheckSatz.b_FLAID != 0)
        sql << u"and FLAID <> "_s + Id(CheckSatz.b_FLAID);
    return SeekFirstID(sql) != 0;
}

bool TDBehaelter::SeekDoubleFlaNum(const TBEHAELTER& Beh)
{
    return SeekFirstID({u"select FLAID"_s, u"from BEHAELTER"_s, u"where CCODE = "_s + Lit(Beh.b_CCODE.Content()),
                        u"and BEHART = "_s + Lit(Beh.b_BEHART.Content()), u"and BEHGR = "_s + Num(Beh.b_BEHGR),
                        u"and NUMMER = "_s + Lit(Beh.b_NUMMER.Content()), u"and FLAID <> "_s + Id(Beh.b_FLAID)})
           != 0;
}

bool TDBehaelter::CheckOwnerKeyChange(const TBEHAELTER& AltBeh, const TBEHAELTER& NeuBeh, TUmstanzSatz& UmstanzSatz,
                                      const TString10& _Login)
{
    UmstanzSatz.Init();
    if (AltBeh.b_FLAID == 0 || NeuBeh.b_FLAID == 0)
        return false;
    const TFlascheNum oldKey = TDMDienste::KopfToNum(AltBeh);
    const TFlascheNum newKey = TDMDienste::KopfToNum(NeuBeh);
    if (TDMDienste::CompFlaNum(oldKey, newKey))
        return false;
    UmstanzSatz.us_VorNummer = oldKey;
    UmstanzSatz.us_NeuNummer = newKey;
    UmstanzSatz.us_FLAID = AltBeh.b_FLAID;
    UmstanzSatz.us_Datum = TDateTimeEx();
    UmstanzSatz.us_Datum.SetForceServerDate(true);
    UmstanzSatz.us_FUELLER = _Login;
    return !newKey.Art.Content().isEmpty() && !newKey.Nummer.Content().isEmpty() && newKey.Groesse != 0;
}

bool TDBehaelter::CheckManuKeyChange(const TBEHAELTER& AltBeh, const TBEHAELTER& NeuBeh, TUmstanzHNr& UmstanzHNRSatz,
                                     const TString10& _Login)
{
    UmstanzHNRSatz.Init();
    if (AltBeh.b_FLAID == 0 || NeuBeh.b_FLAID == 0)
        return false;
    const THerstNr oldKey = TDMDienste::KopfToHNR(AltBeh);
    const THerstNr newKey = TDMDienste::KopfToHNR(NeuBeh);
    if (TDMDienste::CompFlaHNR(oldKey, newKey))
        return false;
    UmstanzHNRSatz.uh_AltNummer = oldKey;
    UmstanzHNRSatz.uh_NeuNummer = newKey;
    UmstanzHNRSatz.uh_FLAID = AltBeh.b_FLAID;
    UmstanzHNRSatz.uh_Datum = TDateTimeEx();
    UmstanzHNRSatz.uh_FUELLER = _Login;
    return !newKey.BauJahr.Content().isEmpty() && !newKey.HerstNum.Content().isEmpty()
           && !newKey.HerstKey.Content().isEmpty();
}

namespace {

// The restamp suffixes in trial order: each character, then each pair.
QStringList RestampSuffixes()
{
    const QString chars = FirmenStamm().GetNeueNummerPraefix();
    QStringList suffixes;
    for (const QChar c : chars)
        suffixes << QString(c);
    for (const QChar c1 : chars)
        for (const QChar c2 : chars)
            suffixes << QString(c1) + c2;
    return suffixes;
}

}  // namespace

std::optional<TFlascheNum> TDBehaelter::NaechsteFreieFlaNum(const TFlascheNum& _FlaNum, std::int32_t _OwnID)
{
    for (const QString& suffix : RestampSuffixes()) {
        TFlascheNum candidate = _FlaNum;
        candidate.Nummer = _FlaNum.Nummer.Content() + suffix;
        if (SeekBehFLAID(candidate, _OwnID) == 0)
            return candidate;
    }
    return std::nullopt;
}

THerstNr TDBehaelter::NaechsteFreieHerNum(const THerstNr& _HerNum, std::int32_t _OwnID, bool _WithManDate,
                                          const QStringList* _ExcludeKeys)
{
    for (const QString& suffix : RestampSuffixes()) {
        THerstNr candidate = _HerNum;
        candidate.HerstNum = _HerNum.HerstNum.Content() + suffix;
        if (_ExcludeKeys && _ExcludeKeys->contains(candidate.HerstNum.Content()))
            continue;
        if (SeekHerstNrFLAID(candidate, _OwnID, _WithManDate) == 0)
            return candidate;
    }
    THerstNr empty;
    empty.Init();
    return empty;
}

TString18 TDBehaelter::NaechsteFreieBID(const QString& _bereich)
{
    TQueryX& q = *FqSQL;
    q.SQL() = QStringList{u"select Max(BIDNR) from BEHAELTER"_s, u"where BIDNR like "_s + Lit(_bereich + u'%')};
    q.Open();
    const QString greatest = q.Eof() ? QString() : q.Fields()[0].AsString();
    q.Close();
    q.UnPrepare();
    const std::int64_t next = SQLDigitsToNumber(greatest.mid(_bereich.size())) + 1;
    return TString18(_bereich + Rechtsb(QString::number(next), 17 - static_cast<int>(_bereich.size()), u'0'));
}

// Bundles and cylinder lists -------------------------------------------------------------------

TBEHAELTER TDBehaelter::SelectBUENDELNUMMER(std::int32_t _BuendelNo)
{
    TQueryX& q = *FqSQL;
    q.SQL().clear();
    CreateBehaelterFieldsOnly(u"select"_s, q.SQL(), u"B"_s);
    q.SQL() << u"from Behaelter B"_s << u"where B.SBUENDEL = "_s + Id(_BuendelNo) << u"and B.AnzBeh > 1"_s;
    q.Open();
    TBEHAELTER result;
    result.Init();
    if (!q.Eof())
        result = GetSQLBehaelter(q);
    q.Close();
    q.UnPrepare();
    return result;
}

std::int32_t TDBehaelter::SeekBehFLAIDBuendel(std::int32_t BuendelNr)
{
    return SeekFirstID({u"select FLAID from Behaelter"_s, u"where SBUENDEL = "_s + Id(BuendelNr), u"and ANZBEH > 1"_s});
}

void TDBehaelter::LadeBuendelBehaelter(std::int32_t _BundleFlaID, TArrayBehaelter& behlist)
{
    behlist.Init();
    if (_BundleFlaID == 0)
        return;
    TQueryX& q = *FqSQL;
    CreateBehaelterSelect(q.SQL());
    q.SQL() << u"join BundleCylinder on FLAID = bcy_CylID and bcy_Valid = 1"_s
            << u"where bcy_BundleID = "_s + Id(_BundleFlaID);
    LoadQueryToBehArray(q, behlist);
}

std::int32_t TDBehaelter::BehAnzahlZuBuendelNr(std::int32_t _BuendelNr, std::int32_t _FlaID)
{
    if (_BuendelNr == 0)
        return 0;
    return SeekFirstID({u"select Count(FlaID) from Behaelter"_s, u"where SBUENDEL = "_s + Id(_BuendelNr),
                        u"and FlaID <> "_s + Id(_FlaID)});
}

bool TDBehaelter::BuendelInBuendel(const TBEHAELTER& _BehSatz, const TBEHAELTER& _Backup, QStringList& _Fehler)
{
    if (!IsBuendelSatz(_BehSatz) || _BehSatz.b_SBUENDEL == 0)
        return false;
    const TBEHAELTER found = SelectBUENDELNUMMER(_BehSatz.b_SBUENDEL);
    if (found.b_SBUENDEL == 0)
        return false;
    const auto sameOwner = [](const TBEHAELTER& a, const TBEHAELTER& b) {
        return a.b_BEHART.Content() == b.b_BEHART.Content() && a.b_NUMMER.Content() == b.b_NUMMER.Content()
               && a.b_BEHGR == b.b_BEHGR;
    };
    if (sameOwner(found, _BehSatz) || sameOwner(found, _Backup))
        return false;
    _Fehler << u"It is not allowed to build in a bundle in another bundle!"_s;
    return true;
}

void TDBehaelter::LoadQueryToBehArray(TQueryX& _qSQL, TArrayBehaelter& _Result)
{
    _Result.Init();
    _qSQL.Open();
    while (!_qSQL.Eof()) {
        _Result.Add(GetSQLBehaelter(_qSQL));
        _qSQL.Next();
    }
    _qSQL.Close();
    _qSQL.UnPrepare();
}

void TDBehaelter::SelectBehaelterFromFlaIDs(QList<std::int32_t> _FlaIDList, TArrayBehaelter& _BehList)
{
    _BehList.Init();
    TQueryX& q = *FqSQL;
    for (const QString& ids : IntInListChunks(std::move(_FlaIDList))) {
        CreateBehaelterSelect(q.SQL());
        q.SQL() << u"where FlaID in ("_s + ids + u')' << u"order by FlaID"_s;
        TArrayBehaelter chunk;
        LoadQueryToBehArray(q, chunk);
        for (const TBEHAELTER& b : chunk.Items)
            _BehList.Add(b);
    }
    _BehList.SortByFlaID();
}

void TDBehaelter::SelectBehaelterFromBIDs(const QStringList& _BIDs, TArrayBehaelter& _BehList)
{
    _BehList.Init();
    QStringList sorted = _BIDs;
    sorted.sort(Qt::CaseInsensitive);
    TQueryX& q = *FqSQL;
    for (int start = 0; start < sorted.size(); start += 4001) {
        QStringList literals;
        for (const QString& bid : sorted.mid(start, 4001))
            literals << Lit(bid);
        CreateBehaelterSelect(q.SQL());
        q.SQL() << u"where BIDNR in ("_s + literals.join(u',') + u')' << u"order by BIDNR"_s;
        TArrayBehaelter chunk;
        LoadQueryToBehArray(q, chunk);
        for (const TBEHAELTER& b : chunk.Items)
            _BehList.Add(b);
    }
}

void TDBehaelter::SelectBIDHistFromBID(const QString& _BidNo, QStringList& _HistList)
{
    TQueryX& q = *FqSQL;
    q.SQL() = QStringList{u"select E.FLAID, B.NEUBID, B.ALTBID from BCZuordnung B, FlaEvent E"_s,
                          u"where B.EVENTID = E.EVENTID"_s,
                          u"and (B.ALTBID = "_s + Lit(_BidNo) + u" or B.NEUBID = "_s + Lit(_BidNo) + u')'};
    q.LoadToStringList(_HistList);
    q.UnPrepare();
}

QString TDBehaelter::GetInStrGasart(const QString& useingabe) const
{
    QStringList literals;
    for (const QString& part : useingabe.split(u',')) {
        QString code = part;
        code.remove(u' ');
        if (code.isEmpty())
            break;
        literals << Lit(code);
    }
    return literals.isEmpty() ? QString() : u'(' + literals.join(u',') + u')';
}

void TDBehaelter::AddFilterListeInt(TQueryX& xSQL, const QString& _Filter, const QString& _Feld)
{
    if (_Filter.isEmpty())
        return;
    QStringList values;
    for (const QString& part : _Filter.split(u',')) {
        const std::int64_t v = SQLDigitsToNumber(part);
        if (v == 0)
            break;
        values << Id(v);
    }
    if (!values.isEmpty())
        xSQL.SQL() << u"and "_s + _Feld + u" in ("_s + values.join(u',') + u')';
}

// User-defined barcode default data ------------------------------------------------------------

namespace {

// The cylinder columns a definition term may name.
const QStringList BenDefNames = {
    u"BIDNR"_s,   u"CCODE"_s,   u"BEHART"_s,    u"NUMMER"_s,        u"BEHGR"_s,     u"GASPRA"_s,  u"BEHKLA"_s,
    u"BEHTYP"_s,  u"ANZBEH"_s,  u"BEHPRU"_s,    u"KDNR"_s,          u"PRDRU"_s,     u"HERSJH"_s,  u"HERSKZ"_s,
    u"HERSNR"_s,  u"SVOLUMEN"_s, u"LEER"_s,     u"SERZGEW"_s,       u"TARA"_s,      u"VENTILT"_s, u"VTID"_s,
    u"VTMANCO"_s, u"VTMANDT"_s, u"MASSE"_s,     u"SOLVCO"_s,        u"FDRUCK"_s,    u"CPRUEF"_s,  u"CMATER"_s,
    u"TEILBST"_s, u"CSHAPE"_s,  u"CNECK"_s,     u"BEHLEN"_s,        u"BEHDUR"_s,    u"BEHDIC"_s,  u"STATKZ"_s,
    u"SCANID"_s,  u"SBUENDEL"_s, u"SENDE"_s,    u"BEHLACK"_s,       u"SUMSTANZ"_s,  u"LAGNR"_s,   u"VGEWIN"_s,
    u"ANSCHLUSS"_s, u"TAUCHROHR"_s, u"NEXTPRDAT"_s, u"BATCHKZ"_s, u"INTINSPECTION"_s, u"VALVEPART"_s,
};
// Integer fields compared as numbers (the others as their integer text).
const QStringList BenDefNumericInts = {u"ANZBEH"_s, u"VENTILT"_s, u"MASSE"_s,  u"SOLVCO"_s,
                                       u"CPRUEF"_s, u"TEILBST"_s, u"SBUENDEL"_s};

// Calls F(value) with the cylinder field of a column name (upper case).
template <class TBeh, class F>
void WithBehField(TBeh& Beh, const QString& Name, F&& f)
{
    std::remove_const_t<TBeh>::ForEachField([&](const char* field, auto member, std::uint32_t) {
        if (QString::fromLatin1(field).mid(2).toUpper() == Name)
            f(Beh.*member);
    });
}

// Splits a term into its assignments (name in upper case), up to the first empty part.
QList<QPair<QString, QString>> SplitTerm(const QString& Term)
{
    QList<QPair<QString, QString>> items;
    for (const QString& part : Term.split(u';')) {
        if (part.isEmpty())
            break;
        const QStringList sides = part.split(u'=');
        items << qMakePair(sides.value(0).toUpper(), sides.value(1));
    }
    return items;
}

double RealOfValue(QString Text)
{
    Text.remove(QChar(28));
    Text.replace(u',', u'.');
    return ator(Text.trimmed());
}

// Adds a value to a tab-separated value list unless an equal one is there.
void AddText(QString& List, const QString& Value, bool Marked)
{
    for (QString v : List.split(u'\t', Qt::SkipEmptyParts)) {
        v.remove(QChar(28));
        if (v.trimmed() == Value)
            return;
    }
    if (!List.isEmpty())
        List += u'\t';
    if (Marked)
        List += QChar(28);
    List += Value;
}

void AddNumber(QString& List, double Value, bool Marked)
{
    for (const QString& v : List.split(u'\t', Qt::SkipEmptyParts))
        if (RealOfValue(v) == Value)
            return;
    if (!List.isEmpty())
        List += u'\t';
    if (Marked)
        List += QChar(28);
    List += Num(Value);
}

}  // namespace

void TDBehaelter::CreateSelectBasedataDefBID(QStringList& SQL)
{
    SQL = QStringList{u"select bd_ID,bd_Bid,bd_Description,bd_Term"_s, u"from BasedataDefBID"_s};
}

TBasedataDefBID TDBehaelter::GetBasedataDefBIDSQL(const TQueryX& xSQL)
{
    TBasedataDefBID result;
    result.Init();
    ReadColumns(xSQL, result, 0, 4);
    return result;
}

TBasedataDefBID TDBehaelter::SelectBasedataDefBID(std::int32_t SKey)
{
    TQueryX& q = *FqSQL;
    CreateSelectBasedataDefBID(q.SQL());
    q.SQL() << u"where bd_ID = "_s + Id(SKey);
    q.Open();
    TBasedataDefBID result;
    result.Init();
    if (!q.Eof())
        result = GetBasedataDefBIDSQL(q);
    q.Close();
    q.UnPrepare();
    return result;
}

TBasedataDefBID TDBehaelter::SelectBasedataDefbyBID(const QString& _BID)
{
    TQueryX& q = *FqSQL;
    CreateSelectBasedataDefBID(q.SQL());
    q.SQL() << u"where bd_BID = "_s + Lit(_BID);
    q.Open();
    TBasedataDefBID result;
    result.Init();
    if (!q.Eof())
        result = GetBasedataDefBIDSQL(q);
    q.Close();
    q.UnPrepare();
    return result;
}

TBasedataDefBID TDBehaelter::SelectBasedataDefByBidCache(const QString& _BID)
{
    if (VBaseDataTabCh->CacheVeraltet())
        VBaseDataBIDCache.Init();
    const TBasedataDefBID cached = VBaseDataBIDCache.BinSearchByBID(_BID);
    if (cached.bd_ID != 0)
        return cached;
    VBaseDataTabCh->BeginLoad();
    const TBasedataDefBID read = SelectBasedataDefbyBID(_BID);
    if (read.bd_ID != 0) {
        VBaseDataBIDCache.Add(read);
        VBaseDataBIDCache.SortByBID();
        VBaseDataTabCh->CacheGeladen();
    }
    return read;
}

std::int32_t TDBehaelter::InsertBasedataDefBID(const TBasedataDefBID& Satz)
{
    TQueryX& q = *FqSQL;
    q.ClearAdd();
    q.SetTableName(u"BasedataDefBID"_s);
    q.AddStr(u"bd_Bid"_s, Satz.bd_Bid.Content());
    q.AddStr(u"bd_Description"_s, Satz.bd_Description.Content());
    q.AddStr(u"bd_Term"_s, Satz.bd_Term.Content());
    const std::int32_t id = q.ExecInsert(QUERY_ID, u"bd_ID"_s);
    q.SetHistoryKey(Id(id));
    q.SetHistoryWhere(u"bd_ID="_s + Id(id));
    q.SetStoreHistory(true);
    q.InsertHistory();
    q.SetHistoryKey(QString());
    q.SetStoreHistory(false);
    VBaseDataTabCh->SetChange();
    return id;
}

void TDBehaelter::UpdateBasedataDefBID(const TBasedataDefBID& Backup, const TBasedataDefBID& EdSatz)
{
    TQueryX& q = *FqSQL;
    q.ClearAdd();
    q.SetTableName(u"BasedataDefBID"_s);
    q.AddHistStr0(u"bd_Bid"_s, EdSatz.bd_Bid.Content(), Backup.bd_Bid.Content());
    q.AddHistStr0(u"bd_Description"_s, EdSatz.bd_Description.Content(), Backup.bd_Description.Content());
    q.AddHistStr0(u"bd_Term"_s, EdSatz.bd_Term.Content(), Backup.bd_Term.Content());
    q.SetWhereClause(u"where bd_ID = "_s + Id(Backup.bd_ID));
    q.SetHistoryKey(Id(EdSatz.bd_ID));
    ExecUpdateWithHistory(q);
    VBaseDataTabCh->SetChange();
}

void TDBehaelter::DeleteBasedataDefBID(std::int32_t ID)
{
    TQueryX& q = *FqSQL;
    const QString where = u"where bd_ID = "_s + Id(ID);
    q.SetHistoryKey(Id(ID));
    q.DeleteToHistory(u"BasedataDefBID"_s, where);
    q.SetHistoryKey(QString());
    q.SQL() = QStringList{u"delete from BasedataDefBID"_s, where};
    q.ExecSQL();
    VBaseDataTabCh->SetChange();
}

void TDBehaelter::ApplyBenDefValue(TBEHAELTER& _Beh, const QString& _Name, const QString& _Value)
{
    if (!BenDefNames.contains(_Name)) {
        ToErrorLog(u"User defined Barcodes: NOT found "_s + _Name + u": "_s + _Value);
        return;
    }
    WithBehField(_Beh, _Name, [&](auto& field) {
        using V = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<V, double>)
            field = ator(_Value);
        else if constexpr (std::is_same_v<V, std::int32_t>)
            field = atoi(_Value);
        else if constexpr (requires { field.Content(); })
            field = _Value;
    });
}

void TDBehaelter::ApplyBenDefData(TBEHAELTER& _Beh, const QMap<QString, QString>& _Items)
{
    for (auto it = _Items.cbegin(); it != _Items.cend(); ++it)
        ApplyBenDefValue(_Beh, it.key(), it.value().trimmed());
}

void TDBehaelter::FillBehWithBenDefBid(const QString& _Bid, TBEHAELTER& Beh)
{
    const TBasedataDefBID def = SelectBasedataDefByBidCache(_Bid);
    if (def.bd_ID == 0)
        return;
    for (const auto& [name, value] : SplitTerm(def.bd_Term.Content()))
        ApplyBenDefValue(Beh, name, value.trimmed());
}

bool TDBehaelter::CompareBenDefDataWithCylinder(const TString18& _BaseDataBID, const TBEHAELTER& _Beh,
                                                QMap<QString, QString>& _Items)
{
    _Items.clear();
    const TBasedataDefBID def = SelectBasedataDefByBidCache(_BaseDataBID.Content());
    if (def.bd_ID == 0)
        return false;
    for (const auto& [name, rawValue] : SplitTerm(def.bd_Term.Content())) {
        const QString value = rawValue.trimmed();
        if (!BenDefNames.contains(name)) {
            ToErrorLog(u"User defined Barcodes: NOT found "_s + name + u": "_s + value);
            continue;
        }
        QString& list = _Items[name];
        WithBehField(_Beh, name, [&](const auto& field) {
            using V = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<V, double>) {
                AddNumber(list, ator(value), false);
                if (field != 0)
                    AddNumber(list, field, true);
            } else if constexpr (std::is_same_v<V, std::int32_t>) {
                if (BenDefNumericInts.contains(name)) {
                    AddNumber(list, atoi(value), false);
                    if (field != 0)
                        AddNumber(list, field, true);
                } else {
                    AddText(list, value, false);
                    if (field != 0)
                        AddText(list, Id(field), true);
                }
            } else if constexpr (requires { field.Content(); }) {
                AddText(list, value, false);
                if (!field.Content().isEmpty())
                    AddText(list, field.Content(), true);
            }
        });
    }
    for (const QString& list : std::as_const(_Items))
        if (list.contains(u'\t'))
            return true;
    return false;
}

namespace {

// The pallet line's cylinder data: gas code, article number (gas code, kind and type) and mapped id.
void FillZPalLine(TZPALETTE& Line, const TBEHAELTER& Beh)
{
    Line.beh_Gasart = Beh.b_GASPRA.Content();
    Line.ArticleNo = (Beh.b_GASPRA.Content() + Beh.b_BEHKLA.Content() + Beh.b_BEHTYP.Content()).left(18);
    Line.MapFlaid = Beh.b_MapFlaID;
}

}  // namespace

void TDBehaelter::CompleteZPalette(TArrayZPalette& _ZPal)
{
    QList<std::int32_t> ids;
    QStringList bids;
    for (const TZPALETTE& line : _ZPal.Items) {
        if (line.FLAID != 0)
            ids << line.FLAID;
        else if (!line.BehBID.Content().isEmpty())
            bids << line.BehBID.Content();
    }
    if (!ids.isEmpty()) {
        TArrayBehaelter behs;
        SelectBehaelterFromFlaIDs(ids, behs);
        for (TZPALETTE& line : _ZPal.Items) {
            if (line.FLAID == 0)
                continue;
            const TBEHAELTER beh = behs.BinSearchByFlaID(line.FLAID);
            if (beh.b_FLAID == 0)
                continue;
            line.BehBID = beh.b_BIDNR.Content();
            FillZPalLine(line, beh);
        }
    }
    if (!bids.isEmpty()) {
        TArrayBehaelter behs;
        SelectBehaelterFromBIDs(bids, behs);
        behs.SortByBID();  // searched in memory by the program's own order, not the database's
        for (TZPALETTE& line : _ZPal.Items) {
            if (line.FLAID != 0 || line.BehBID.Content().isEmpty())
                continue;
            const TBEHAELTER beh = behs.BinSearchByBID(line.BehBID);
            if (beh.b_FLAID == 0)
                continue;
            line.FLAID = beh.b_FLAID;
            FillZPalLine(line, beh);
        }
    }
}

// Lock marks and block values ---------------------------------------------------------------

bool TDBehaelter::StatusKZGesetzt(const TBEHAELTER& _Beh)
{
    const QString m = _Beh.b_STATKZ.Content();
    return !m.isEmpty() && m != u" "_s;
}

bool TDBehaelter::IsWeicheSperre(const TBEHAELTER& _Beh)
{
    const QString m = _Beh.b_STATKZ.Content();
    return m == u"X"_s || m == u"S"_s || m == u"C"_s;
}

bool TDBehaelter::IsHarteSperre(const TBEHAELTER& _Beh)
{
    return _Beh.b_STATKZ.Content() == u"Y"_s;
}

bool TDBehaelter::IsReklaSperre(const TBEHAELTER& _Beh)
{
    return _Beh.b_STATKZ.Content() == u"R"_s;
}

void TDBehaelter::SDL_StatKZ(QStringList& _Liste, QString _CurrentWert, int& _itemindex, bool _AddBlank, bool _OKisNull)
{
    _Liste.clear();
    if (_AddBlank)
        _Liste << QString();
    if (_CurrentWert.isEmpty())
        _CurrentWert = u" "_s;
    if (_OKisNull && _CurrentWert == u" "_s)
        _CurrentWert = u"0"_s;
    const QStringList labels = StatKZLabels();
    const QString marks = QString::fromUtf16(StatKZMarks);
    for (int i = 0; i < marks.size(); ++i) {
        const QString shown = (_OKisNull && marks[i] == u' ') ? u"0"_s : QString(marks[i]);
        _Liste << shown + u' ' + labels[i];
        if (shown == _CurrentWert)
            _itemindex = i;
    }
    if (_AddBlank)
        ++_itemindex;
}

void TDBehaelter::CreateSelectBlockVal(QStringList& _SQL)
{
    _SQL = QStringList{u"select bv_Key,bv_UserErrorMsg,bv_FBaseData,bv_FHHFilling,bv_FHHInvalidFill,bv_FHH_TSC,"_s,
                       u"bv_FHH_Keychange,bv_FHH_Pallet"_s, u"from BlockVal"_s};
}

TBlockVal TDBehaelter::GetBlockValSQL(const TQueryX& xSQL)
{
    TBlockVal result;
    result.Init();
    ReadColumns(xSQL, result, 0, 8);
    return result;
}

bool TDBehaelter::ReadBlockVal(TBlockVal& _Satz, int& _idx, std::int32_t _OnlyAKey)
{
    if (!FDBBase.ValidDB()) {
        _Satz.Init();
        return false;
    }
    if (VBlockValLoaded && VBlockValTabCh->CacheVeraltet())
        VABlockVal.clear();
    if (!VBlockValLoaded || VABlockVal.isEmpty()) {
        VBlockValLoaded = true;
        VABlockVal.clear();
        VBlockValTabCh->BeginLoad();
        TQueryX& q = *FqSQL;
        CreateSelectBlockVal(q.SQL());
        q.SQL() << u"order by bv_Key"_s;
        q.Open();
        while (!q.Eof()) {
            VABlockVal << GetBlockValSQL(q);
            q.Next();
        }
        q.Close();
        q.UnPrepare();
        VBlockValTabCh->CacheGeladen();
    }
    if (_OnlyAKey == 0) {
        if (_idx >= 0 && _idx < VABlockVal.size()) {
            _Satz = VABlockVal[_idx++];
            return true;
        }
        _Satz.Init();
        return false;
    }
    for (int i = std::max(_idx, 0); i < VABlockVal.size(); ++i) {
        if (VABlockVal[i].bv_Key == _OnlyAKey) {
            _idx = i;
            _Satz = VABlockVal[i];
            return true;
        }
    }
    _idx = VABlockVal.size();
    _Satz.Init();
    return false;
}

void TDBehaelter::UpdateBlockVal(const TBlockVal& Backup, const TBlockVal& EdSatz)
{
    TQueryX& q = *FqSQL;
    q.ClearAdd();
    q.SetTableName(u"BlockVal"_s);
    q.AddHistLong0(u"bv_Key"_s, EdSatz.bv_Key, Backup.bv_Key);
    q.AddHistStr0(u"bv_UserErrorMsg"_s, EdSatz.bv_UserErrorMsg.Content(), Backup.bv_UserErrorMsg.Content());
    ForEachPair(EdSatz, Backup, [&](const char* name, const auto& v, const auto& o) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, bool>)
            q.AddHistLongZ(QString::fromLatin1(name), v ? 1 : 0, o ? 1 : 0);
    });
    q.SetWhereClause(u"where bv_Key = "_s + Id(Backup.bv_Key));
    q.SetHistoryKey(Id(EdSatz.bv_Key));
    ExecUpdateWithHistory(q);
    VABlockVal.clear();
    VBlockValTabCh->SetChange();
}

template <typename T>
T& TDBehaelter::Needed(T* Module, const char* Operation, const char* Name) const
{
    if (!Module)
        throw Exception(u"TDBehaelter."_s + QLatin1StringView(Operation) + u": "_s + QLatin1StringView(Name)
                        + u" is nil"_s);
    return *Module;
}

QString TDBehaelter::GetCylinderKey(const TBEHAELTER& _Beh, bool _OnlyDBCyls)
{
    if (_OnlyDBCyls && _Beh.b_FLAID == 0)
        return QString();
    TDMDienste& dienste = Needed(FDienste, "GetCylinderKey", "DMDienste");
    const TBEHTEST spec = Needed(FCacheBehTest, "GetCylinderKey", "DCacheBehTest")
                              .SelectBEHTestCache(_Beh.b_GASPRA.Content(), _Beh.b_BEHKLA.Content(),
                                                  _Beh.b_BEHTYP.Content());
    if (spec.Erfassung.Content().startsWith(u'E'))
        return TDMDienste::EigenKeyToStr(TDMDienste::KopfToNum(_Beh), false);
    return dienste.HerstKeyToStrUser(TDMDienste::KopfToHNR(_Beh), false);
}

double TDBehaelter::CalcGewichtBeh(const TBEHAELTER& Beh, bool Voll)
{
    const TGasart gas = Needed(FCacheGaspra, "CalcGewichtBeh", "DCacheGaspra").SelectGasPraCache(Beh.b_GASPRA.Content());
    double w = Beh.b_TARA;
    if (w == 0) {
        const QString unit = Beh.b_MEBEHG.Content().trimmed().isEmpty() ? u"01"_s : Beh.b_MEBEHG.Content();
        const QString key = u"%1-%2"_s.arg(unit.trimmed().toInt(), 2, 10, QChar(u'0'))
                                .arg(static_cast<qint64>(std::trunc(Beh.b_BEHGR)), 2, 10, QChar(u'0'));
        if (key == OldSeekStr) {
            w = LastMittelGew;
        } else {
            w = Needed(FPara, "CalcGewichtBeh", "DMPara").GetDouble(u"MANDANT"_s, u"DEFAULT"_s, key, 0);
            if (w != 0) {
                LastMittelGew = w;
                OldSeekStr = key;
            } else {
                ToErrorLog(u"Mittleres Gewicht für "_s + key + u" nicht gefunden! MANDANT-DEFAULT"_s);
            }
        }
    }
    const double cap = FirmenStamm().GetKappenGewicht();
    if (!Voll)
        return w + cap;
    return cap + w + Beh.b_BEHGR * gas.GewichtFaktor;
}

std::int32_t TDBehaelter::CalcRemainingFillings(const TBEHAELTER& _Beh, const TBEHSTATUS& _Status)
{
    const TBEHTEST spec = Needed(FCacheBehTest, "CalcRemainingFillings", "DCacheBehTest")
                              .SelectBEHTestCache(_Beh.b_GASPRA.Content(), _Beh.b_BEHKLA.Content(),
                                                  _Beh.b_BEHTYP.Content());
    if (spec.AllowedFillCount <= 0)
        return 1;
    return spec.AllowedFillCount + _Status.AdditionalFillings - _Status.FillCounter;
}
