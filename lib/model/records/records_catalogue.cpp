#include "records_catalogue.h"

#include "record_keys.h"

VREK_DEFINE_DEF_HISTORY(THERSTELLER, THERSTELLER_FIELDS, "HERSTELLER",
    VREK_HK(hs_CCODE, Plain), VREK_HK(hs_ISOKennung, Plain))
VREK_DEFINE_HISTORY(THERSTELLER)
VREK_DEFINE_COMMON_OPS(THERSTELLER)

VREK_DEFINE_DEF_HISTORY(TVENTHERSTELLER, TVENTHERSTELLER_FIELDS, "VENTHERSTELLER",
    VREK_HK(vh_CCODE, Plain), VREK_HK(vh_Kennung, Plain))
VREK_DEFINE_HISTORY(TVENTHERSTELLER)
VREK_DEFINE_COMMON_OPS(TVENTHERSTELLER)

VREK_DEFINE_DEF_HISTORY(TVENTILTYPEN, TVENTILTYPEN_FIELDS, "VentilTypen",
    VREK_HK(vt_CCODE, Plain), VREK_HK(vt_VentNr, Plain))
VREK_DEFINE_HISTORY(TVENTILTYPEN)
VREK_DEFINE_COMMON_OPS(TVENTILTYPEN)

VREK_DEFINE_DEF_HISTORY(TVentilGewinde, TVentilGewinde_FIELDS, "VentilGewinde",
    VREK_HK(vg_CCODE, Plain), VREK_HK_TEXT("-"), VREK_HK(vg_Key, Plain))
VREK_DEFINE_HISTORY(TVentilGewinde)
VREK_DEFINE_COMMON_OPS(TVentilGewinde)

VREK_DEFINE_DEF_HISTORY(TSeitenstutzen, TSeitenstutzen_FIELDS, "Seitenstutzen",
    VREK_HK(vs_CCODE, Plain), VREK_HK(vs_AnschNr, Plain))
VREK_DEFINE_HISTORY(TSeitenstutzen)
VREK_DEFINE_COMMON_OPS(TSeitenstutzen)

VREK_DEFINE_DEF_HISTORY(TLACKIERUNG, TLACKIERUNG_FIELDS, "LACKIERUNG",
    VREK_HK(lk_CCODE, Plain), VREK_HK(lk_LackNr, Plain))
VREK_DEFINE_HISTORY(TLACKIERUNG)
VREK_DEFINE_COMMON_OPS(TLACKIERUNG)

VREK_DEFINE_DEF_HISTORY(TMATERIALCODE, TMATERIALCODE_FIELDS, "Materialcode",
    VREK_HK(mc_CCODE, Plain), VREK_HK(mc_MatKey, Plain))
VREK_DEFINE_HISTORY(TMATERIALCODE)
VREK_DEFINE_COMMON_OPS(TMATERIALCODE)

VREK_DEFINE_DEF_HISTORY(TBODENFORM, TBODENFORM_FIELDS, "Bodenform",
    VREK_HK(bf_CCODE, Plain), VREK_HK(bf_BodenKey, Plain))
VREK_DEFINE_HISTORY(TBODENFORM)
VREK_DEFINE_COMMON_OPS(TBODENFORM)

VREK_DEFINE_DEF_HISTORY(THALSRING, THALSRING_FIELDS, "Halsring",
    VREK_HK(hr_CCode, Plain), VREK_HK(hr_HalsKey, Plain))
VREK_DEFINE_HISTORY(THALSRING)
VREK_DEFINE_COMMON_OPS(THALSRING)

VREK_DEFINE_DEF_HISTORY(TBEHABNAHME, TBEHABNAHME_FIELDS, "BehAbnahme",
    VREK_HK(ba_CCODE, Plain), VREK_HK(ba_AbnahmeKey, Plain))
VREK_DEFINE_HISTORY(TBEHABNAHME)
VREK_DEFINE_COMMON_OPS(TBEHABNAHME)

VREK_DEFINE_DEF_HISTORY(TBEHKLASSE, TBEHKLASSE_FIELDS, "BEHKLASSE",
    VREK_HK(bk_CCODE, Plain), VREK_HK(bk_Klasse, Plain))
VREK_DEFINE_HISTORY(TBEHKLASSE)
VREK_DEFINE_COMMON_OPS(TBEHKLASSE)

VREK_DEFINE_DEF_HISTORY(TLOESUNGSMITTEL, TLOESUNGSMITTEL_FIELDS, "LOESUNGSMITTEL",
    VREK_HK(lm_CCODE, Plain), VREK_HK(lm_Mittel, Plain))
VREK_DEFINE_HISTORY(TLOESUNGSMITTEL)
VREK_DEFINE_COMMON_OPS(TLOESUNGSMITTEL)

VREK_DEFINE_DEF_HISTORY(TMASSELOESUNGSMITTEL, TMASSELOESUNGSMITTEL_FIELDS, "MasseLoesungsmittel",
    VREK_HK(ml_Massenr, Plain), VREK_HK_TEXT("-"), VREK_HK(ml_Mittel, Plain))
VREK_DEFINE_HISTORY(TMASSELOESUNGSMITTEL)
VREK_DEFINE_COMMON_OPS(TMASSELOESUNGSMITTEL)

VREK_DEFINE_DEF_HISTORY(TBEHMASSE, TBEHMASSE_FIELDS, "BEHMASSE",
    VREK_HK(CCODE, Plain), VREK_HK(MasseNr, Plain))
VREK_DEFINE_HISTORY(TBEHMASSE)
VREK_DEFINE_COMMON_OPS(TBEHMASSE)

VREK_DEFINE_DEF_HISTORY(TBEHMARKEN, TBEHMARKEN_FIELDS, "BEHMARKEN",
    VREK_HK(bm_CCODE, Plain), VREK_HK(bm_Kennung, Plain))
VREK_DEFINE_HISTORY(TBEHMARKEN)
VREK_DEFINE_COMMON_OPS(TBEHMARKEN)

VREK_DEFINE_DEF_HISTORY(TBehZuBauType, TBehZuBauType_FIELDS, "BehZuBauType",
    VREK_HK(zb_CCode, Plain), VREK_HK(zb_Kategorie, Plain), VREK_HK(zb_ZuBehType, Plain))
VREK_DEFINE_HISTORY(TBehZuBauType)
VREK_DEFINE_COMMON_OPS(TBehZuBauType)

VREK_DEFINE_DEF(TValvePart, TValvePart_FIELDS, "ValvePart")
VREK_DEFINE_COMMON_OPS(TValvePart)

VREK_DEFINE_DEF_HISTORY(TSTAMMSUB, TSTAMMSUB_FIELDS, "STAMMSUB",
    VREK_HK(CCODE, Plain), VREK_HK_TEXT("-"), VREK_HK(TabID, Plain), VREK_HK_TEXT("-"), VREK_HK(KeyWert, Plain))
VREK_DEFINE_HISTORY(TSTAMMSUB)
VREK_DEFINE_COMMON_OPS(TSTAMMSUB)

VREK_DEFINE_DEF(TLang, TLang_FIELDS, "Lang")
VREK_DEFINE_COMMON_OPS(TLang)

VREK_DEFINE_DEF(TTransaktionsTyp, TTransaktionsTyp_FIELDS, "TransaktionsTyp")
VREK_DEFINE_COMMON_OPS(TTransaktionsTyp)

VREK_DEFINE_DEF(TBlockVal, TBlockVal_FIELDS, "BlockVal")
VREK_DEFINE_COMMON_OPS(TBlockVal)

int CmpBehMarkenKennung(const TBEHMARKEN& _a, const TBEHMARKEN& _b)
{
    return CmpKeyText(_a.bm_Kennung, _b.bm_Kennung);
}

void TArrayBehMarken::SortByKennung()
{
    SortWith(CmpBehMarkenKennung);
}

TBEHMARKEN TArrayBehMarken::BinSearchByKennung(const QString& _Kennung) const
{
    TBEHMARKEN probe = Probe();
    if (!SetKeyText(probe.bm_Kennung, _Kennung))
        return EmptyItem();
    return Search(probe, CmpBehMarkenKennung);
}

int CmpHerstellerISOKennung(const THERSTELLER& _a, const THERSTELLER& _b)
{
    return CmpKeyText(_a.hs_ISOKennung, _b.hs_ISOKennung);
}

void TArrayHersteller::SortByISOKennung()
{
    SortWith(CmpHerstellerISOKennung);
}

THERSTELLER TArrayHersteller::BinSearchByISOKennung(const QString& _Key) const
{
    THERSTELLER probe = Probe();
    if (!SetKeyText(probe.hs_ISOKennung, _Key))
        return EmptyItem();
    return Search(probe, CmpHerstellerISOKennung);
}

int CmpVentHerstellerKennung(const TVENTHERSTELLER& _a, const TVENTHERSTELLER& _b)
{
    return CmpKeyText(_a.vh_Kennung, _b.vh_Kennung);
}

int CmpVentHerstellerKennungCat(const TVENTHERSTELLER& _a, const TVENTHERSTELLER& _b)
{
    if (const int c = CmpKeyText(_a.vh_Kennung, _b.vh_Kennung))
        return c;
    return CmpKeyNumber(_a.vh_Category, _b.vh_Category);
}

TVENTHERSTELLER TArrayVentHersteller::BinSearchByKennung(const QString& _Key) const
{
    TVENTHERSTELLER probe = Probe();
    if (!SetKeyText(probe.vh_Kennung, _Key))
        return EmptyItem();
    return Search(probe, CmpVentHerstellerKennung);
}

TVENTHERSTELLER TArrayVentHersteller::BinSearchByKennungCat(const QString& _Key, std::int32_t _Cat) const
{
    TVENTHERSTELLER probe = Probe();
    if (!SetKeyText(probe.vh_Kennung, _Key))
        return EmptyItem();
    probe.vh_Category = _Cat;
    return Search(probe, CmpVentHerstellerKennungCat);
}

int CmpBehMasse(const TBEHMASSE& _a, const TBEHMASSE& _b)
{
    return CmpKeyNumber(_a.MasseNr, _b.MasseNr);
}

void TArrayBehMasse::Sort()
{
    SortWith(CmpBehMasse);
}

TBEHMASSE TArrayBehMasse::Find(std::int32_t _Key) const
{
    TBEHMASSE probe = Probe();
    probe.MasseNr = _Key;
    return Search(probe, CmpBehMasse);
}

int CmpVentilTypenNr(const TVENTILTYPEN& _a, const TVENTILTYPEN& _b)
{
    return CmpKeyNumber(_a.vt_VentNr, _b.vt_VentNr);
}

TVENTILTYPEN TArrayVentilTypen::BinSearchByVentNr(std::int32_t _VentNr) const
{
    TVENTILTYPEN probe = Probe();
    probe.vt_VentNr = _VentNr;
    return Search(probe, CmpVentilTypenNr);
}

void TArrayVentilTypen::SortByVentNr()
{
    SortWith(CmpVentilTypenNr);
}

int CmpLackierungLackNr(const TLACKIERUNG& _a, const TLACKIERUNG& _b)
{
    return CmpKeyNumber(_a.lk_LackNr, _b.lk_LackNr);
}

TLACKIERUNG TArrayLackierung::BinSearchByLackNr(std::int32_t _LackNr) const
{
    TLACKIERUNG probe = Probe();
    probe.lk_LackNr = _LackNr;
    return Search(probe, CmpLackierungLackNr);
}

int CmpMATERIALCODE(const TMATERIALCODE& _a, const TMATERIALCODE& _b)
{
    return CmpKeyText(_a.mc_MatKey, _b.mc_MatKey);
}

void TArrayMaterialCode::Sort()
{
    SortWith(CmpMATERIALCODE);
}

TMATERIALCODE TArrayMaterialCode::Find(const QString& _Key) const
{
    TMATERIALCODE probe = Probe();
    if (!SetKeyText(probe.mc_MatKey, _Key))
        return EmptyItem();
    return Search(probe, CmpMATERIALCODE);
}

int CmpBodenformKey(const TBODENFORM& _a, const TBODENFORM& _b)
{
    return CmpKeyText(_a.bf_BodenKey, _b.bf_BodenKey);
}

void TArrayBodenForm::SortByBodenKey()
{
    SortWith(CmpBodenformKey);
}

TBODENFORM TArrayBodenForm::BinSearchByBodenKey(const TString3& _BodenKey) const
{
    TBODENFORM probe = Probe();
    probe.bf_BodenKey = _BodenKey;
    return Search(probe, CmpBodenformKey);
}

int CmpHalsRing(const THALSRING& _a, const THALSRING& _b)
{
    return CmpKeyText(_a.hr_HalsKey, _b.hr_HalsKey);
}

void TArrayHalsRing::Sort()
{
    SortWith(CmpHalsRing);
}

THALSRING TArrayHalsRing::Find(const QString& _Key) const
{
    THALSRING probe = Probe();
    if (!SetKeyText(probe.hr_HalsKey, _Key))
        return EmptyItem();
    return Search(probe, CmpHalsRing);
}

int CmpBehAbnahmeKey(const TBEHABNAHME& _a, const TBEHABNAHME& _b)
{
    return CmpKeyNumber(_a.ba_AbnahmeKey, _b.ba_AbnahmeKey);
}

TBEHABNAHME TArrayBehAbnahme::BinSearchByAbnahmeKey(std::int32_t _AbnahmeKey) const
{
    TBEHABNAHME probe = Probe();
    probe.ba_AbnahmeKey = _AbnahmeKey;
    return Search(probe, CmpBehAbnahmeKey);
}

int CmpBehKlasse(const TBEHKLASSE& _a, const TBEHKLASSE& _b)
{
    return CmpKeyText(_a.bk_Klasse, _b.bk_Klasse);
}

void TArrayBehKlasse::SortByBehKlasse()
{
    SortWith(CmpBehKlasse);
}

TBEHKLASSE TArrayBehKlasse::BinSearchByBehKlasse(const TString4& _BehKlasse) const
{
    TBEHKLASSE probe = Probe();
    probe.bk_Klasse = _BehKlasse;
    return Search(probe, CmpBehKlasse);
}

int CmpLoesungsMittel(const TLOESUNGSMITTEL& _a, const TLOESUNGSMITTEL& _b)
{
    return CmpKeyNumber(_a.lm_Mittel, _b.lm_Mittel);
}

void TArrayLoesungsMittel::Sort()
{
    SortWith(CmpLoesungsMittel);
}

TLOESUNGSMITTEL TArrayLoesungsMittel::Find(std::int32_t _Key) const
{
    TLOESUNGSMITTEL probe = Probe();
    probe.lm_Mittel = _Key;
    return Search(probe, CmpLoesungsMittel);
}

int CmpVentilGewinde(const TVentilGewinde& _a, const TVentilGewinde& _b)
{
    return CmpKeyText(_a.vg_Key, _b.vg_Key);
}

void TArrayVentilGewinde::Sort()
{
    SortWith(CmpVentilGewinde);
}

TVentilGewinde TArrayVentilGewinde::Find(const QString& _Key) const
{
    TVentilGewinde probe = Probe();
    if (!SetKeyText(probe.vg_Key, _Key))
        return EmptyItem();
    return Search(probe, CmpVentilGewinde);
}

int CmpSeitenstutzenAnschNr(const TSeitenstutzen& _a, const TSeitenstutzen& _b)
{
    return CmpKeyNumber(_a.vs_AnschNr, _b.vs_AnschNr);
}

TSeitenstutzen TArraySeitenStutzen::BinSearchByAnschNr(std::int32_t _Ansch) const
{
    TSeitenstutzen probe = Probe();
    probe.vs_AnschNr = _Ansch;
    return Search(probe, CmpSeitenstutzenAnschNr);
}

int CmpLangTidKyFid(const TLang& _a, const TLang& _b)
{
    if (const int c = CmpKeyNumber(_a.TID, _b.TID))
        return c;
    if (const int c = CmpKeyText(_a.KY, _b.KY))
        return c;
    return CmpKeyNumber(_a.FID, _b.FID);
}

void TArrayLang::SortByTidKyFid()
{
    SortWith(CmpLangTidKyFid);
}

int CmpTransaktionsTypKennung(const TTransaktionsTyp& _a, const TTransaktionsTyp& _b)
{
    return CmpKeyText(_a.Kennung, _b.Kennung);
}

int CmpTransaktionsTypReihenfolge(const TTransaktionsTyp& _a, const TTransaktionsTyp& _b)
{
    return CmpKeyNumber(_a.Reihenfolge, _b.Reihenfolge);
}

TTransaktionsTyp TArrayTransaktionsTyp::BinSearchByKennung(const QString& _Kennung) const
{
    TTransaktionsTyp probe = Probe();
    if (!SetKeyText(probe.Kennung, _Kennung))
        return EmptyItem();
    return Search(probe, CmpTransaktionsTypKennung);
}

void TArrayTransaktionsTyp::SortByReihenFolge()
{
    SortWith(CmpTransaktionsTypReihenfolge);
}

int CmpStammSubKey(const TSTAMMSUB& _a, const TSTAMMSUB& _b)
{
    return CmpKeyNumber(_a.KeyWert, _b.KeyWert);
}

void TArrayStammSub::SortByKeyWert()
{
    SortWith(CmpStammSubKey);
}

TSTAMMSUB TArrayStammSub::BinSearchByKeyWert(std::int32_t _Key) const
{
    TSTAMMSUB probe = Probe();
    probe.KeyWert = _Key;
    return Search(probe, CmpStammSubKey);
}

int CmpValvePartNumber(const TValvePart& _a, const TValvePart& _b)
{
    return CmpKeyText(_a.vp_Number, _b.vp_Number);
}

void TArrayValvePart::SortByNumber()
{
    SortWith(CmpValvePartNumber);
}

TValvePart TArrayValvePart::BinSearchByNumber(const QString& _Number) const
{
    TValvePart probe = Probe();
    if (!SetKeyText(probe.vp_Number, _Number))
        return EmptyItem();
    return Search(probe, CmpValvePartNumber);
}

TLang TArrayLang::BinSearchByTidKyFid(std::int32_t _TabID, const QString& _Key, std::int32_t _FID, int& _idx) const
{
    TLang probe = Probe();
    probe.TID = _TabID;
    probe.FID = _FID;
    if (Items.empty() || !SetKeyText(probe.KY, _Key))
        return EmptyItem();
    _idx = LowerBound(probe, CmpLangTidKyFid);
    return (_idx < Count() && CmpLangTidKyFid(Items[static_cast<std::size_t>(_idx)], probe) == 0) ? Items[static_cast<std::size_t>(_idx)]
                                                                                                : EmptyItem();
}
