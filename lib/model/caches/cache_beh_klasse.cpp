#include "cache_beh_klasse.h"

TDCacheBehKlasse::TDCacheBehKlasse(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCatalogueCache(DBBase, Registry, Description())
{
}

TCatalogueDesc<TBEHKLASSE> TDCacheBehKlasse::Description()
{
    TCatalogueDesc<TBEHKLASSE> d;
    d.Table = QStringLiteral("BEHKLASSE");
    d.Columns = {{"bk_Klasse", "Klasse"},           {"bk_Beschreibung", "Beschreibung"},
                 {"bk_Kundenflasche", "Kundenflasche"}, {"bk_CCODE", "CCODE"},
                 {"bk_AnERP", "AnERP"},             {"bk_EnableBIDGen", "EnableBIDGen"},
                 {"bk_BIDGenMask", "BIDGenMask"},   {"bk_NoBIDReprint", "NoBIDReprint"},
                 {"bk_ExchangeCyl", "ExchangeCyl"}, {"bk_PalMode", "PalMode"},
                 {"bk_NoCylinderReg", "NoCylinderReg"}};
    d.CountryField = "bk_CCODE";
    d.KeyFields = {"bk_Klasse"};
    d.OrderBy = QStringLiteral("Klasse");
    d.TranslationID = 21;
    d.Texts = {{"bk_Beschreibung", 1}};
    d.Compare = CmpBehKlasse;
    return d;
}

TBEHKLASSE TDCacheBehKlasse::SelectBEHKLASSECache(const QString& Key)
{
    return ReadLocked([&] { return FData.BinSearchByBehKlasse(TString4(Key.left(4))); });
}

TBEHKLASSE TDCacheBehKlasse::SelectBEHKLASSE(const QString& Key)
{
    TBEHKLASSE probe = Empty();
    probe.bk_Klasse = Key.left(4);
    return SelectLang(probe);
}

void TDCacheBehKlasse::SDLBehKlassen(QStringList& _List)
{
    ReadLocked([&] {
        _List.clear();
        for (const TBEHKLASSE& r : FData.Items)
            _List << r.bk_Klasse.Content();
    });
}

bool TDCacheBehKlasse::UseManSerNoForBIDGenByMask(const QString& _Mask)
{
    const QString mask = _Mask.toUpper();
    for (qsizetype i = 0; i < mask.size(); ++i)
        if (mask.at(i) == u'S' && (i == 0 || mask.at(i - 1) != u'/'))
            return true;
    return false;
}

bool TDCacheBehKlasse::UseManSerNoForBIDGen(const QString& _CylKind)
{
    const TBEHKLASSE kind = SelectBEHKLASSECache(_CylKind);
    return kind.bk_EnableBIDGen && UseManSerNoForBIDGenByMask(kind.bk_BIDGenMask.Content());
}

bool TDCacheBehKlasse::KindChangeRequiresBIDGen(const QString& _OldKind, const QString& _NewKind)
{
    if (_OldKind == _NewKind)
        return false;
    const TBEHKLASSE oldKind = SelectBEHKLASSECache(_OldKind);
    const TBEHKLASSE newKind = SelectBEHKLASSECache(_NewKind);
    if (!newKind.bk_EnableBIDGen)
        return false;
    if (!oldKind.bk_EnableBIDGen)
        return true;
    return oldKind.bk_BIDGenMask.Content() != newKind.bk_BIDGenMask.Content();
}
