#include "cache_vent_hersteller.h"

#include "catalogue_references.h"
#include "conversions.h"

#include <algorithm>

namespace {

constexpr int MaskWidth = 30;

bool InCategory(const TVENTHERSTELLER& r, std::int32_t Category)
{
    return Category == 0 || r.vh_Category == Category;
}

struct TDecoded {
    QString Year;
    QString Month;
    QString Serial;
};

// A mask against a scan of the same length: "Y", "M" and "S" take the scanned character
// into year, month and serial number; every other character must be the scanned one.
bool MatchMask(const QString& Mask, const QString& Scan, TDecoded& Out)
{
    if (Mask.size() != Scan.size())
        return false;
    TDecoded d;
    for (qsizetype i = 0; i < Mask.size(); ++i) {
        const QChar m = Mask.at(i);
        if (m == u'Y')
            d.Year += Scan.at(i);
        else if (m == u'M')
            d.Month += Scan.at(i);
        else if (m == u'S')
            d.Serial += Scan.at(i);
        else if (m != Scan.at(i))
            return false;
    }
    if (d.Year.size() == 2)
        d.Year.prepend(u"20");
    Out = d;
    return true;
}

}  // namespace

TDCacheVentHersteller::TDCacheVentHersteller(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TVENTHERSTELLER> TDCacheVentHersteller::Description()
{
    TCatalogueDesc<TVENTHERSTELLER> d;
    d.Table = QStringLiteral("VENTHERSTELLER");
    d.Columns = {{"vh_Kennung", "vh_Kennung"},         {"vh_Hersteller", "vh_Hersteller"},
                 {"vh_CCODE", "vh_CCODE"},             {"vh_ReviRegister", "vh_ReviRegister"},
                 {"vh_InputMaskBJ", "vh_InputMaskBJ"}, {"vh_Category", "vh_Category"},
                 {"vh_BidMuster", "vh_BidMuster"},     {"vh_Inactive", "vh_Inactive"}};
    d.CountryField = "vh_CCODE";
    d.KeyFields = {"vh_Kennung"};
    d.OrderBy = QStringLiteral("vh_Kennung");
    d.TranslationID = 23;
    d.Texts = {{"vh_Hersteller", 1}};
    // Sorted in memory by key and category: the key lookup and the lookup with category
    // both search this order.
    d.Compare = CmpVentHerstellerKennungCat;
    return d;
}

void TDCacheVentHersteller::PrepareCache()
{
    TDCatalogueCache::PrepareCache();
    std::vector<TBidPattern> patterns;
    for (const TVENTHERSTELLER& r : FData.Items) {
        const QString mask = r.vh_BidMuster.Content();
        if (mask.isEmpty())
            continue;
        const QString key = r.vh_Kennung.Content();
        patterns.push_back({dslen(mask, MaskWidth) + u'\t' + key, KillSp(StrUpCase(dslen(mask, MaskWidth))), key});
    }
    // The order in which the masks are tried: of two masks that fit a scan, the first wins.
    std::stable_sort(patterns.begin(), patterns.end(), [](const TBidPattern& a, const TBidPattern& b) {
        return QString::compare(a.Line, b.Line, Qt::CaseInsensitive) < 0;
    });
    VBidPattern = std::move(patterns);
}

TVENTHERSTELLER TDCacheVentHersteller::SelectVENTHERSTELLERCache(const QString& _Key)
{
    return ReadLocked([&] { return FData.BinSearchByKennung(_Key); });
}

TVENTHERSTELLER TDCacheVentHersteller::SelectVENTHERSTELLERCacheWithCategory(const QString& _Key, std::int32_t _Cat)
{
    return ReadLocked([&] { return FData.BinSearchByKennungCat(_Key, _Cat); });
}

TVENTHERSTELLER TDCacheVentHersteller::SelectVENTHERSTELLER(const QString& Key)
{
    TVENTHERSTELLER probe = Empty();
    probe.vh_Kennung = Key;
    return SelectLang(probe);
}

int TDCacheVentHersteller::SelectCountReferences(const QString& _Key)
{
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    const QString key = Quoted(q, _Key);
    return CountCylinderReferences(q, QStringLiteral("VTMANCO"), key)
         + CountAccessoryReferences(q, QStringLiteral("bz_Herstkz"), key, TCategoryFlagRule::FlagNotZero,
                                    QStringLiteral("KZ_3"));
}

void TDCacheVentHersteller::AssignVentHersteller(TArrayVentHersteller& ls, std::int32_t _AccessoryCategory)
{
    ReadLocked([&] {
        ls.Init();
        for (const TVENTHERSTELLER& r : FData.Items)
            if (InCategory(r, _AccessoryCategory))
                ls.Add(r);
    });
}

void TDCacheVentHersteller::SDLVentHersteller(QStringList& Ls, int Mode, std::int32_t _AccessoryCategory)
{
    ReadLocked([&] {
        Ls.clear();
        for (const TVENTHERSTELLER& r : FData.Items) {
            if (!InCategory(r, _AccessoryCategory))
                continue;
            if (const auto line = CatalogueListLine(Mode, r.vh_Kennung.Content(), r.vh_Hersteller.Content(),
                                                    r.vh_ReviRegister, r.vh_Inactive))
                Ls << *line;
        }
    });
}

void TDCacheVentHersteller::FillStammSub(QStringList& _SSubListe, bool _Clear, std::int32_t _AccessoryCategory)
{
    ReadLocked([&] {
        if (_Clear)
            _SSubListe.clear();
        for (const TVENTHERSTELLER& r : FData.Items) {
            if (!InCategory(r, _AccessoryCategory))
                continue;
            TSTAMMSUB s;
            s.Init();
            s.Kurz = r.vh_Kennung.Content();
            s.Bezeichnung = r.vh_Hersteller.Content();
            s.CCODE = r.vh_CCODE.Content();
            _SSubListe << s.ToString();
        }
    });
}

TAccHerstNr TDCacheVentHersteller::DecodeValveManuBid(const QString& _ScannedBID)
{
    return ReadLocked([&] {
        TAccHerstNr result;
        result.Init();
        TDecoded d;
        for (const TBidPattern& p : VBidPattern) {
            if (!MatchMask(p.Mask, _ScannedBID, d))
                continue;
            result.BauJahr = (d.Year + d.Month).left(8);
            result.HerstNum = d.Serial.left(15);
            result.HerstKey = p.Key.left(10);
            break;
        }
        return result;
    });
}

QStringList TDCacheVentHersteller::BidPatterns()
{
    return ReadLocked([&] {
        QStringList lines;
        for (const TBidPattern& p : VBidPattern)
            lines << p.Line;
        return lines;
    });
}
