#include "records_identity.h"

#include "record_company.h"
#include "record_keys.h"

VREK_DEFINE_DEF(THerstNr, THerstNr_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(THerstNr)

VREK_DEFINE_DEF(TFlascheNum, TFlascheNum_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TFlascheNum)

VREK_DEFINE_DEF(TUmstanzSatz, TUmstanzSatz_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TUmstanzSatz)

VREK_DEFINE_DEF(TUmstanzHNr, TUmstanzHNr_FIELDS, "UMSTANZHNR")
VREK_DEFINE_COMMON_OPS(TUmstanzHNr)

VREK_DEFINE_DEF(TBCZUORDNUNG, TBCZUORDNUNG_FIELDS, "BCZuordnung")
VREK_DEFINE_COMMON_OPS(TBCZUORDNUNG)

VREK_DEFINE_DEF(TArtikelhist, TArtikelhist_FIELDS, "Artikelhist")
VREK_DEFINE_COMMON_OPS(TArtikelhist)

VREK_DEFINE_DEF(TExterndaten, TExterndaten_FIELDS, "Externdaten")
VREK_DEFINE_COMMON_OPS(TExterndaten)

VREK_DEFINE_DEF(TBasedataDefBID, TBasedataDefBID_FIELDS, "BasedataDefBID")
VREK_DEFINE_COMMON_OPS(TBasedataDefBID)

VREK_DEFINE_DEF(TBarcodeClassification, TBarcodeClassification_FIELDS, "BarcodeClassification")
VREK_DEFINE_COMMON_OPS(TBarcodeClassification)

VREK_DEFINE_DEF(TBIDBEREICH, TBIDBEREICH_FIELDS, "BIDBEREICH")
VREK_DEFINE_COMMON_OPS(TBIDBEREICH)

VREK_DEFINE_DEF_HISTORY(TBIDBEREICHMUSTER, TBIDBEREICHMUSTER_FIELDS, "BidBereichMuster",
    VREK_HK(BereichNr, Plain), VREK_HK_TEXT(" "), VREK_HK(BidMuster, Plain))
VREK_DEFINE_HISTORY(TBIDBEREICHMUSTER)
VREK_DEFINE_COMMON_OPS(TBIDBEREICHMUSTER)

VREK_DEFINE_DEF(TBidRangeCCODE, TBidRangeCCODE_FIELDS, "BidRangeCCODE")
VREK_DEFINE_COMMON_OPS(TBidRangeCCODE)

VREK_DEFINE_DEF(TKISTENNUMMER, TKISTENNUMMER_FIELDS, "KISTENNUMMER")
VREK_DEFINE_COMMON_OPS(TKISTENNUMMER)

VREK_DEFINE_DEF(TUnitsDefault, TUnitsDefault_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TUnitsDefault)

VREK_DEFINE_DEF(TBehaelterDefault, TBehaelterDefault_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehaelterDefault)

VREK_DEFINE_DEF(TBehaelterDefaultCylinder, TBehaelterDefaultCylinder_FIELDS, nullptr)
VREK_DEFINE_INIT(TBehaelterDefaultCylinder)
VREK_DEFINE_COMPARE(TBehaelterDefaultCylinder)
VREK_DEFINE_LINE(TBehaelterDefaultCylinder)

VREK_DEFINE_DEF(TBehZubehoerDefault, TBehZubehoerDefault_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehZubehoerDefault)

VREK_DEFINE_DEF(TWertUnit, TWertUnit_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TWertUnit)

int CmpBidRangeCCodeRange(const TBidRangeCCODE& _a, const TBidRangeCCODE& _b)
{
    return CmpKeyText(_a.bcc_Range, _b.bcc_Range);
}

TBidRangeCCODE TArrayBidRangeCCode::BinSearchByRange(const QString& _Key) const
{
    TBidRangeCCODE probe = Probe();
    if (!SetKeyText(probe.bcc_Range, _Key))
        return EmptyItem();
    return Search(probe, CmpBidRangeCCodeRange);
}

void TArrayBidRangeCCode::SortByRange()
{
    SortWith(CmpBidRangeCCodeRange);
}

int CmpArtikelHistBidNr(const TArtikelhist& _a, const TArtikelhist& _b)
{
    return CmpKeyText(_a.ah_BidNr, _b.ah_BidNr);
}

int CmpArtikelHistBidFlaID(const TArtikelhist& _a, const TArtikelhist& _b)
{
    return CmpKeyNumber(_a.ah_flaid, _b.ah_flaid);
}

void TArrayArtikelHist::SortByBidNr()
{
    SortWith(CmpArtikelHistBidNr);
}

TArtikelhist TArrayArtikelHist::BinSearchByBidNr(const QString& _BidNr) const
{
    TArtikelhist probe = Probe();
    if (!SetKeyText(probe.ah_BidNr, _BidNr))
        return EmptyItem();
    return Search(probe, CmpArtikelHistBidNr);
}

void TArrayArtikelHist::SortByFlaID()
{
    SortWith(CmpArtikelHistBidFlaID);
}

TArtikelhist TArrayArtikelHist::BinSearchByFlaID(std::int32_t _FlaID) const
{
    TArtikelhist probe = Probe();
    probe.ah_flaid = _FlaID;
    return Search(probe, CmpArtikelHistBidFlaID);
}

int CmpBaseDataBID(const TBasedataDefBID& _a, const TBasedataDefBID& _b)
{
    return CmpKeyExact(_a.bd_Bid, _b.bd_Bid);
}

void TArrayBaseDataDefBID::SortByBID()
{
    SortWith(CmpBaseDataBID);
}

TBasedataDefBID TArrayBaseDataDefBID::BinSearchByBID(const QString& _BID) const
{
    TBasedataDefBID probe = Probe();
    if (!SetKeyText(probe.bd_Bid, _BID))
        return EmptyItem();
    return Search(probe, CmpBaseDataBID);
}

bool THerstNr::IsComplete() const
{
    return !CCode.Content().isEmpty() && !BauJahr.Content().isEmpty() && !HerstNum.Content().isEmpty()
        && !HerstKey.Content().isEmpty();
}

bool TArtikelhist::ContainsArticleSuffix(const QString& _ArticleNo) const
{
    if (_ArticleNo.isEmpty())
        return false;
    const QChar filling = RecordCompany()->GetArticleSuffixFilling();
    const QChar qob = RecordCompany()->GetArticleSuffixQOB();
    if (filling.isNull() || qob.isNull())
        return false;
    const QChar last = _ArticleNo.back();
    if (last.unicode() > 255)
        return false;
    return last == filling || last == qob;
}

bool TBarcodeClassification::MatchRange(const QString& _bc) const
{
    return _bc.size() == bcc_RangeFrom.Content().size() && CmpKeyExact(_bc, bcc_RangeFrom) >= 0
        && CmpKeyExact(_bc, bcc_RangeTo) <= 0;
}

void TBehaelterDefaultCylinder::ClearString()
{
    bd_MEVOL.Init();
    bd_MELEER.Init();
    bd_MEERZG.Init();
    bd_METARA.Init();
    bd_MEFDRU.Init();
    bd_MEBLEN.Init();
    bd_MEBDUR.Init();
    bd_MEBDIC.Init();
    bd_MEPRDR.Init();
}
