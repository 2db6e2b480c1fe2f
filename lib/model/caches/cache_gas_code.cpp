#include "cache_gas_code.h"

#include "dm_stamm_sub.h"

#include "records/records_test_spec.h"

#include "conversions.h"
#include "records/data_texts.h"
#include "query_x.h"
#include "tools.h"

#include <QMutexLocker>
#include <QReadLocker>

#include <algorithm>

namespace {

constexpr int TranslationTabID = 4;

bool LessNoCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// The parts of a comma list with blanks and tabs removed, up to the first empty part.
QStringList Parts(const QString& List)
{
    QStringList parts;
    int pos = 1;
    for (;;) {
        QString part;
        ParseStr(List, pos, QStringLiteral(","), part);
        part = DelSpace(part);
        if (part.isEmpty())
            return parts;
        parts << part;
    }
}

}  // namespace

TDCacheGaspra::TDCacheGaspra(TDDBBase& DBBase, TTabChangeRegistry& Registry, TDStammSub& StammSub, const QString& KatSPG)
    : TDCatalogueCache(DBBase, Registry, Description()), FStammSub(StammSub), FKatSPG(KatSPG)
{
    FRelations = std::make_unique<TGascodeRelationCache>(Query(), Registry, [this](const QString& Code) {
        return SelectGasPraCache(Code).GascodeType;
    });
}

TDCacheGaspra::~TDCacheGaspra() = default;

TCatalogueDesc<TGasart> TDCacheGaspra::Description()
{
    TCatalogueDesc<TGasart> d;
    d.Table = QStringLiteral("GASPRA");
    d.Columns = {{"GasNum", "GasNum"},
                 {"SubNr", "SubNr"},
                 {"Bezeichnung", "Bezeichnung"},
                 {"SichBlattNr", "SichBlattNr"},
                 {"UnfallBlattNr", "UnfallBlattNr"},
                 {"GewichtFaktor", "GewichtFaktor"},
                 {"Kompress200", "Kompress200"},
                 {"KostenStelle", "KostenStelle"},
                 {"BerichtGruppe", "BerichtGruppe"},
                 {"ChargeNr", "ChargeNr"},
                 {"MengenMode", "MengenMode"},
                 {"MengeKlassen", "MengeKlassen"},
                 {"Rureduvgruppe", "Rureduvgruppe"},
                 {"VivureveRegister", "VivureveRegister"},
                 {"CCODE", "CCODE"},
                 {"GasNumIndex", "GasNumIndex"},
                 {"DirektModus", "DirektModus"},
                 {"Kategorie", "Kategorie"},
                 {"FuellArt", "FuellArt"},
                 {"GasGruppe", "GasGruppe"},
                 {"ENGruppe", "ENGruppe"},
                 {"SPMatGrp", "SPMatGrp"},
                 {"SPVentAnsch", "SPVentAnsch"},
                 {"SPVentMat", "SPVentMat"},
                 {"SPPrDruck", "SPPrDruck"},
                 {"Kompress150", "Kompress150"},
                 {"Kompress300", "Kompress300"},
                 {"FuellGrp", "FuellGrp"},
                 {"BerichtGrp", "BerichtGrp"},
                 {"Mandant", "Mandant"},
                 {"AnaPruefHaufigkeit", "AnaPruefHaufigkeit"},
                 {"ExpirationMode", "ExpirationMode"},
                 {"ExpirationPeriod", "ExpirationPeriod"},
                 {"AutoLogLeafLet", "AutoLogLeafLet"},
                 {"AnaWerke", "AnaWerke"},
                 {"NonCylinderAsset", "NonCylinderAsset"},
                 {"ExpUnit", "ExpUnit"},
                 {"ExpRoundMode", "ExpRoundMode"},
                 {"FirstDayOfWeek", "FirstDayOfWeek"},
                 {"ForbidBCChange", "ForbidBCChange"},
                 {"GascodeType", "GascodeType"},
                 {"BatchLabelPrint", "BatchLabelPrint"}};
    d.CountryField = "CCODE";
    d.KeyFields = {"GasNum"};
    d.OrderBy = QStringLiteral("GasNum,SubNr");
    d.TranslationID = TranslationTabID;
    d.Compare = CmpGasart;
    return d;
}

void TDCacheGaspra::PrepareCache()
{
    TDCatalogueCache::PrepareCache();
    VIndex.clear();
    QStringList lines;
    for (int i = 0; i < FData.Count(); ++i) {
        const TGasart& g = FData.Items[static_cast<std::size_t>(i)];
        VIndex.insert(g.GasNum.Content(), i);
        lines << itoa(g.Rureduvgruppe, 5) + u'\t' + dslen(g.GasNum.Content(), 9) + u'\t' + QString::number(i);
    }
    std::sort(lines.begin(), lines.end(), LessNoCase);
    int running = 0;
    QString group;
    for (QString& line : lines) {
        running = line.left(5) == group ? running + 1 : 1;
        group = line.left(5);
        line = group + itoa(running, 4) + line.mid(5);
    }
    VListGrp = lines;
}

void TDCacheGaspra::ClearCache()
{
    TDCatalogueCache::ClearCache();
    VIndex.clear();
    VListGrp.clear();
}

TGasart TDCacheGaspra::Find(const QString& Code) const
{
    const auto it = VIndex.constFind(Code.left(9));
    return it == VIndex.constEnd() ? Empty() : FData.Items[static_cast<std::size_t>(*it)];
}

TGasart TDCacheGaspra::SelectNurGasPraCache(const QString& XGasPra)
{
    if (!RedirectCache())
        return ReadLocked([&] { return Find(XGasPra); });
    {
        QReadLocker l(&Lock());
        const TGasart found = Find(XGasPra);
        if (!found.GasNum.Content().isEmpty())
            return found;
    }
    const TGasart read = SelectGASPRA(XGasPra.left(9));
    if (!read.GasNum.Content().isEmpty()) {
        QWriteLocker l(&Lock());
        if (Find(XGasPra).GasNum.Content().isEmpty()) {
            FData.Add(read);
            PrepareCache();
        }
    }
    return read;
}

TGasart TDCacheGaspra::SelectGasPraCache(const QString& XGasPra)
{
    TGasart g = SelectNurGasPraCache(XGasPra);
    if (!g.GasNum.Content().isEmpty() && g.GewichtFaktor == 0)
        g.GewichtFaktor = 1;
    return g;
}

TGasart TDCacheGaspra::GetGaspraSQLLang(const TQueryX& xSQL, bool MitTranslation) const
{
    TGasart g = ReadRow(xSQL);
    if (MitTranslation && FLang)
        g.Bezeichnung = FLang->TransTxt(TranslationTabID, g.GasNum.Content(), 1, g.Bezeichnung.Content()).left(40);
    return g;
}

TGasart TDCacheGaspra::SelectGASPRALang(const QString& SKey, bool MitTranslation)
{
    TGasart probe = Empty();
    probe.GasNum = SKey.left(9);
    TGasart g = SelectLang(probe);
    if (MitTranslation && FLang && !g.GasNum.Content().isEmpty())
        g.Bezeichnung = FLang->TransTxt(TranslationTabID, g.GasNum.Content(), 1, g.Bezeichnung.Content()).left(40);
    return g;
}

void TDCacheGaspra::AfterLoad()
{
    if (!FLang)
        return;
    FLang->LadeTabID(TranslationTabID);
    for (TGasart& g : FData.Items)
        g.Bezeichnung = FLang->TransTxt(TranslationTabID, g.GasNum.Content(), 1, g.Bezeichnung.Content()).left(40);
}

QString TDCacheGaspra::FindMappedGasart(const QString& FromBehGasart)
{
    const QString mapped = SelectNurGasPraCache(FromBehGasart).GasNumIndex.Content();
    return mapped.isEmpty() ? FromBehGasart : mapped;
}

QString TDCacheGaspra::ListMapped(const QString& FromBehTest)
{
    return ReadLocked([&] {
        QStringList codes;
        for (const TGasart& g : FData.Items)
            if (g.GasNumIndex.Content() == FromBehTest)
                codes << g.GasNum.Content();
        return codes.join(u' ');
    });
}

void TDCacheGaspra::GetSPGListe(TArrayGasart& _Liste)
{
    _Liste = ReadLocked([&] {
        TArrayGasart list;
        for (const TGasart& g : FData.Items)
            if (GasArtIsSPG(g.Kategorie.Content()))
                list.Add(g);
        return list;
    });
}

bool TDCacheGaspra::IsGasPraAllowedForTSC(const TTechnicalStatusCode& _TSC, const QString& _Gascode)
{
    const TGasart g = SelectGasPraCache(_Gascode.left(9));
    if (g.GasNum.Content().isEmpty())
        return false;
    if (_TSC.tsc_ReqGasType == 0)
        return true;
    return (g.GascodeType & _TSC.tsc_ReqGasType) == g.GascodeType;
}

void TDCacheGaspra::GetGasartFromSR1(std::int32_t Sr1Num, QStringList& xList)
{
    xList = ReadLocked([&] {
        QStringList codes;
        const QString group = itoa(Sr1Num, 5);
        auto it = std::lower_bound(VListGrp.begin(), VListGrp.end(), group, LessNoCase);
        for (; it != VListGrp.end() && it->left(5) == group; ++it)
            codes << DelSpace(it->mid(10, 9));
        return codes;
    });
}

void TDCacheGaspra::GetGasartListZuStelleWithTypeList(const TFUELLSTELLE& Satz, QStringList& xlist,
                                                      QStringList* GasTypeList)
{
    if (GasTypeList)
        GasTypeList->clear();
    QStringList list;
    const QString filter = Satz.GasartFilter.Content();
    if (!filter.isEmpty()) {
        for (const QString& part : Parts(filter)) {
            if (part.startsWith(u'#')) {
                QStringList group;
                GetGasartFromSR1(atoi(part), group);
                list << group;
            } else {
                list << part.section(u':', 0, 0);
                if (GasTypeList && part.contains(u':'))
                    *GasTypeList << part;
            }
        }
    } else {
        ResetIterator();
        while (Next())
            list << GetLoopRecord().GasNum.Content();
    }
    std::sort(list.begin(), list.end(), LessNoCase);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    for (const QString& part : Parts(Satz.GasartSperre.Content())) {
        QStringList remove;
        if (part.startsWith(u'#'))
            GetGasartFromSR1(atoi(part), remove);
        else
            remove << part;
        for (const QString& code : remove)
            list.removeAll(code);
    }
    xlist = list;
}

bool TDCacheGaspra::PasstGasartZuStelle(const TFUELLSTELLE& Satz, const QString& testgasart,
                                        QStringList& _ListGasartType)
{
    QStringList list;
    GetGasartListZuStelleWithTypeList(Satz, list, &_ListGasartType);
    return std::binary_search(list.begin(), list.end(), testgasart, LessNoCase);
}

void TDCacheGaspra::SDLGasart(QStringList& Ls)
{
    Ls << ReadLocked([&] {
        QStringList codes;
        for (const TGasart& g : FData.Items)
            codes << g.GasNum.Content();
        return codes;
    });
}

void TDCacheGaspra::SDLGasartFull(QStringList& Ls, bool MitSubNr)
{
    Ls << ReadLocked([&] {
        QStringList lines;
        for (const TGasart& g : FData.Items)
            lines << g.GasNum.Content() + (MitSubNr ? u"  "_qs : u" "_qs) + g.Bezeichnung.Content();
        return lines;
    });
}

void TDCacheGaspra::SelectSDLFromFilter(const QString& _CCode, const QString& _Gasart, const QString& _RevRegister,
                                        const QString& _Kat, const QString& _Grp, QStringList& _Liste)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    QStringList conditions{u"CCODE = "_qs + Quoted(q, _CCode)};
    if (!_Gasart.isEmpty())
        conditions << u"GasNum like "_qs + Quoted(q, _Gasart + u'%');
    if (!_RevRegister.isEmpty())
        conditions << u"VivureveRegister = "_qs + QString::number(atoi(_RevRegister));
    if (!_Kat.isEmpty())
        conditions << u"Kategorie = "_qs + Quoted(q, _Kat);
    if (!_Grp.isEmpty())
        conditions << u"GasGruppe = "_qs + Quoted(q, _Grp);
    q.SQL() = QStringList{u"select GasNum,Bezeichnung"_qs, u"from GASPRA"_qs, u"where "_qs + conditions.join(u" and "_qs),
                          u"order by GasNum"_qs};
    q.LoadToStringList(_Liste);
}

void TDCacheGaspra::LoadForXML(QStringList& _Liste, const QString& _Category, const QString& _SingleGascode)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.SQL() = QStringList{
        u"select GasNum as \"Gascode\", Bezeichnung as \"Description\", ChargeNr as \"Batchmode\", "
        u"Rureduvgruppe as \"Productgroup\", Kategorie as \"Category\", GasGruppe as \"Gasgroup\", "
        u"ENGruppe as \"ENGroup\", FuellGrp as \"Fillinggroup\", AnaPruefHaufigkeit as \"Analisisfrequence\", "
        u"Mandant as \"Permissiongroup\", Kompress150 as \"Compress150\", Kompress200 as \"Compress200\", "
        u"Kompress300 as \"Compress300\""_qs,
        u"from GASPRA"_qs};
    QStringList conditions;
    if (!_Category.isEmpty())
        conditions << u"Kategorie = "_qs + Quoted(q, _Category);
    if (!_SingleGascode.isEmpty())
        conditions << u"GasNum = "_qs + Quoted(q, _SingleGascode);
    if (!conditions.isEmpty())
        q.SQL() << u"where "_qs + conditions.join(u" and "_qs);
    q.SQL() << u"order by GasNum"_qs;
    bool limited = false;
    q.LoadToStringListMaxLine(_Liste, 10000, true, false, limited);
}

void TDCacheGaspra::GetMandantFromGascode(QStringList& _Liste)
{
    QMutexLocker l(&QueryLock());
    Query().SQL() = QStringList{u"select distinct Mandant from Gaspra order by Mandant"_qs};
    Query().LoadToStringList(_Liste);
}

bool TDCacheGaspra::LocalBatchDefined()
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.SQL() = QStringList{u"select (select count(AnaPruefHaufigkeit) from Gaspra where AnaPruefHaufigkeit = 'L') + "
                          u"(select count(AnaTestFrequency) from BehTest where AnaTestFrequency = 'L') as X"_qs};
    q.Open();
    const bool result = !q.Eof() && q.Fields()[0].AsInteger() > 0;
    q.Close();
    return result;
}

void TDCacheGaspra::InsertGASPRA(TGasart& Satz, std::int32_t)
{
    if (Satz.CCODE.Content().isEmpty())
        Satz.CCODE = CountryCode();
    TGasart row = Satz;
    row.SubNr = 0;  // read, never written
    Insert(row);
}

void TDCacheGaspra::UpdateGASPRA(const TGasart& Backup, const TGasart& EdSatz, std::int32_t)
{
    Update(Backup, EdSatz);
    // The test specifications keep the gas group of their gas code, where the schema gives
    // them the column.
    static const bool hasGroup = [] {
        for (const TColumnDef& c : TBEHTEST::Def().Columns)
            if (c.IsColumn() && c.Column().compare(u"GasartGruppe"_qs, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }();
    if (!hasGroup)
        return;
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    q.SQL() = QStringList{u"update BehTest set GasartGruppe = "_qs + Quoted(q, EdSatz.GasGruppe.Content()),
                          u"where GasPra = "_qs + Quoted(q, EdSatz.GasNum.Content())};
    q.ExecSQL();
}

void TDCacheGaspra::DeleteGASPRA(const TGasart& Satz)
{
    Delete(Satz);
}

void TDCacheGaspra::SelectFillableGascodesCache(const TGasart& _Gascode, QStringList& _list)
{
    std::int32_t levels = 0;
    FStammSub.ResetIterator(66);
    while (FStammSub.Next(66)) {
        const TSTAMMSUB s = FStammSub.GetLoopRecord(66);
        if (s.KZ_1.Content() == u"1"_qs)
            levels |= s.KeyWert;
    }
    FRelations->SelectGascodeRelationsCache(_Gascode.GasNum.Content(), _list, levels, DIR_DOWN, true);
    std::sort(_list.begin(), _list.end(), LessNoCase);
}
