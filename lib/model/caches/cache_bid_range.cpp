#include "cache_bid_range.h"

#include "error_log.h"
#include "exceptions.h"
#include "query_x.h"
#include "storage/bid_klassifikation.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QRegularExpression>
#include <QWriteLocker>

#include <memory>
#include <vector>

namespace {

// Every scan asks this list: a range saved by another program must reach running terminal
// servers within minutes, not at the next day's check.
constexpr double CheckInterval = 1.0 / (24 * 60);  // one minute

// A backtracking limit for one match of one range: a stored expression can never hold a
// scan for long, whatever it is.
constexpr int MatchLimit = 100000;

// A range with its expression, compiled once when the list is published, and the literal
// text every identifier of the range begins with (empty when that is not known), which
// spares most ranges the expression.
struct TCompiledRange {
    TBidRangeCCODE Range;
    QRegularExpression Expression;  // invalid: the range never matches
    QString Prefix;
};

bool IsQuantifier(QChar C)
{
    return C == u'*' || C == u'+' || C == u'?' || C == u'{';
}

// The plain characters at the start of a range text ("40" of "40[0-9]", "DE." of "DE\.4").
// A character that a quantifier follows is optional and ends the text; an alternation
// anywhere lets a later branch match without the start, so it gives no text at all.
QString LiteralPrefix(const QString& Range)
{
    if (Range.contains(u'|'))
        return QString();
    QString prefix;
    qsizetype i = 0;
    while (i < Range.size()) {
        const QChar c = Range.at(i);
        qsizetype next = i + 1;
        QChar literal;
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            literal = c;
        } else if (c == u'\\' && next < Range.size() && !Range.at(next).isLetterOrNumber()
                   && Range.at(next).unicode() < 128) {
            literal = Range.at(next);
            ++next;
        } else {
            break;
        }
        if (next < Range.size() && IsQuantifier(Range.at(next)))
            break;
        prefix += literal;
        i = next;
    }
    return prefix;
}

struct TGlobalRanges {
    QReadWriteLock Lock;
    std::vector<TCompiledRange> List;
};

TGlobalRanges& GlobalRanges()
{
    static TGlobalRanges ranges;
    return ranges;
}

// "^" and the range text: the range matches at the start of an identifier.
QRegularExpression CompileRange(const QString& Range)
{
    QRegularExpression re(u"(*LIMIT_MATCH="_qs + QString::number(MatchLimit) + u")^"_qs + Range);
    if (re.isValid())
        re.optimize();
    return re;
}

TBidRangeCCODE EmptyRange()
{
    TBidRangeCCODE r;
    r.Init();
    return r;
}

QString RangeText(const TBidRangeCCODE& r)
{
    return r.bcc_Range.Content();
}

// The first published range of the identifier's length that matches it; null when none.
// Runs under the read lock.
const TCompiledRange* FindRange(const std::vector<TCompiledRange>& List, const QString& Bid)
{
    const int length = static_cast<int>(Bid.size());
    for (const TCompiledRange& c : List) {
        const std::int32_t wanted = c.Range.bcc_Length;
        if (wanted != -1 && wanted != length)
            continue;
        if (!c.Prefix.isEmpty() && !Bid.startsWith(c.Prefix))
            continue;
        if (c.Expression.isValid() && c.Expression.match(Bid).hasMatch())
            return &c;
    }
    return nullptr;
}

}  // namespace

QString CheckBidRangePattern(const QString& Range)
{
    if (Range.trimmed().isEmpty())
        return QStringLiteral("The barcode range is empty");
    const QRegularExpression re = CompileRange(Range);
    if (!re.isValid())
        return u"The barcode range <"_qs + Range + u"> is no valid expression: "_qs + re.errorString();
    return QString();
}

void UpdateGlobalBidRangeCCList(const TArrayBidRangeCCode& Ranges)
{
    // Compiled outside the lock: readers wait only for the exchange.
    std::vector<TCompiledRange> list;
    list.reserve(Ranges.Items.size());
    for (const TBidRangeCCODE& r : Ranges.Items) {
        TCompiledRange c{r, CompileRange(RangeText(r)), LiteralPrefix(RangeText(r))};
        if (!c.Expression.isValid())
            ToErrorLog(u"Barcode range <"_qs + RangeText(r) + u"> is no valid expression and never matches: "_qs
                       + c.Expression.errorString());
        list.push_back(std::move(c));
    }
    TGlobalRanges& g = GlobalRanges();
    QWriteLocker l(&g.Lock);
    g.List.swap(list);
}

TArrayBidRangeCCode GlobalBidRangeCCList()
{
    TGlobalRanges& g = GlobalRanges();
    QReadLocker l(&g.Lock);
    TArrayBidRangeCCode result;
    for (const TCompiledRange& c : g.List)
        result.Items.push_back(c.Range);
    return result;
}

TBidRangeCCODE GlobalGetRangeFromBID(const QString& Bid)
{
    const QString bid = Bid.trimmed();
    if (bid.isEmpty())
        return EmptyRange();
    TGlobalRanges& g = GlobalRanges();
    QReadLocker l(&g.Lock);
    const TCompiledRange* found = FindRange(g.List, bid);
    return found ? found->Range : EmptyRange();
}

TBidRangeCCODE GlobalGetCCRangeFromDetail(const QString& BidRangeDetail)
{
    const QString detail = BidRangeDetail.trimmed();
    if (detail.isEmpty())
        return EmptyRange();
    TGlobalRanges& g = GlobalRanges();
    QReadLocker l(&g.Lock);
    for (const TCompiledRange& c : g.List) {
        const QString range = RangeText(c.Range);
        if (detail.startsWith(range))
            return c.Range;
        const qsizetype bracket = range.indexOf(u'[');
        if (bracket >= 0 && detail.startsWith(range.left(bracket)))
            return c.Range;
    }
    return EmptyRange();
}

TDCacheBidRangeCCODE::TDCacheBidRangeCCODE(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TBidRangeCCODE> TDCacheBidRangeCCODE::Description()
{
    TCatalogueDesc<TBidRangeCCODE> d;
    d.Table = QStringLiteral("BidRangeCCODE");
    for (const char* field : {"bcc_Range", "bcc_CCODE", "bcc_AktivInDB", "bcc_SAPCode", "bcc_BaseDataDef",
                              "bcc_BaseDataKeyStart", "bcc_BaseDataKeyLen", "bcc_Length"})
        d.Columns.push_back({field, field});
    // bcc_CCODE is the country a range belongs to: the cache holds the ranges of every country.
    d.KeyFields = {"bcc_Range"};
    d.OrderBy = QStringLiteral("bcc_Range");
    d.CheckInterval = CheckInterval;
    // Sorted with the comparator of the searches, never trusted to the database's order.
    d.Compare = CmpBidRangeCCodeRange;
    d.HistoryKey = RangeText;
    d.UpdateHistoryOfBackup = true;
    return d;
}

TDCacheBidRangeCCODE::~TDCacheBidRangeCCODE()
{
    // The classifier keeps searching the published list, without this cache's reloads.
    if (FCheckInstalled)
        SetCheckBehaelterPalettenBID([](const QString& Bid) { return GlobalGetRangeFromBID(Bid).bcc_AktivInDB; });
}

void TDCacheBidRangeCCODE::PrepareCache()
{
    TDCatalogueCache::PrepareCache();
    UpdateGlobalBidRangeCCList(FData);
}

TBidRangeCCODE TDCacheBidRangeCCODE::GetRangeFromBID(const QString& BidIn)
{
    CheckReload();
    return GlobalGetRangeFromBID(BidIn);
}

QString TDCacheBidRangeCCODE::GetCountryCodeFromBID(const QString& BidIn)
{
    return GetRangeFromBID(BidIn).bcc_CCODE.Content();
}

TBidRangeCCODE TDCacheBidRangeCCODE::GetCCRangeFromDetail(const QString& BidRangeDetail)
{
    return GlobalGetCCRangeFromDetail(BidRangeDetail);
}

TBidRangeCCODE TDCacheBidRangeCCODE::SelectCache(const QString& Range)
{
    TBidRangeCCODE probe = Empty();
    probe.bcc_Range = Range;
    return TDCatalogueCache::SelectCache(probe);
}

TBidRangeCCODE TDCacheBidRangeCCODE::SelectCacheCCODE(const QString& MeKey)
{
    return ReadLocked([&] {
        for (const TBidRangeCCODE& r : FData.Items)
            if (r.bcc_CCODE.Content() == MeKey)
                return r;
        return EmptyRange();
    });
}

QString TDCacheBidRangeCCODE::MapSAPCountry(const QString& CC)
{
    return SelectCacheCCODE(CC).bcc_SAPCode.Content();
}

TBidRangeCCODE TDCacheBidRangeCCODE::Select(const QString& SKey)
{
    TBidRangeCCODE probe = Empty();
    probe.bcc_Range = SKey;
    return SelectLang(probe, false);
}

void TDCacheBidRangeCCODE::SelectCCode(const QString& CCode, TArrayBidRangeCCode& Result)
{
    Result.Init();
    QMutexLocker l(&QueryLock());
    TQueryX& q = Query();
    CreateSelectType(q.SQL());
    q.SQL() << u"where bcc_CCODE = "_qs + Quoted(q, CCode);
    Result = CatalogueRows::ReadAll<TArrayBidRangeCCode>(q, [&](const TQueryX& row) { return ReadRow(row); });
}

void TDCacheBidRangeCCODE::Insert(const TBidRangeCCODE& Satz)
{
    const QString fault = CheckBidRangePattern(RangeText(Satz));
    if (!fault.isEmpty())
        throw Exception(fault);
    TDCatalogueCache::Insert(Satz);
}

bool TDCacheBidRangeCCODE::Update(const TBidRangeCCODE& Backup, const TBidRangeCCODE& EdSatz)
{
    if (RangeText(EdSatz) != RangeText(Backup)) {
        const QString fault = CheckBidRangePattern(RangeText(EdSatz));
        if (!fault.isEmpty())
            throw Exception(fault);
    }
    return TDCatalogueCache::Update(Backup, EdSatz);
}

bool TDCacheBidRangeCCODE::IsActiveRangeBID(const QString& Bid)
{
    try {
        CheckReload();
    } catch (const std::exception& e) {
        // A scan is never lost to a failed check: the ranges of the last load answer, and
        // the cache asks again at its next use.
        ToErrorLog(u"Barcode ranges not reloaded: "_qs + ExceptionMessage(e));
    }
    return GlobalGetRangeFromBID(Bid).bcc_AktivInDB;
}

void TDCacheBidRangeCCODE::InstallClassifierCheck()
{
    SetCheckBehaelterPalettenBID([this](const QString& Bid) { return IsActiveRangeBID(Bid); });
    FCheckInstalled = true;
}
