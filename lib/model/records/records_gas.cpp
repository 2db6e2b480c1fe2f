#include "records_gas.h"

#include "record_keys.h"

#include <cmath>

VREK_DEFINE_DEF_HISTORY(TMEEINHEIT, TMEEINHEIT_FIELDS, "MEEinheit",
    VREK_HK(me_CCODE, Plain), VREK_HK(me_MeKey, Plain))
VREK_DEFINE_HISTORY(TMEEINHEIT)
VREK_DEFINE_COMMON_OPS(TMEEINHEIT)

VREK_DEFINE_DEF_HISTORY(TGASCHEM, TGASCHEM_FIELDS, "GASCHEM",
    VREK_HK(CCODE, Plain), VREK_HK(KurzBez, Plain))
VREK_DEFINE_HISTORY(TGASCHEM)
VREK_DEFINE_COMMON_OPS(TGASCHEM)

VREK_DEFINE_DEF_HISTORY(TGasart, TGasart_FIELDS, "GASPRA",
    VREK_HK(CCODE, Plain), VREK_HK(GasNum, Plain), VREK_HK_TEXT("-"), VREK_HK_TEXT("0"))
VREK_DEFINE_HISTORY(TGasart)
VREK_DEFINE_COMMON_OPS(TGasart)

VREK_DEFINE_DEF_HISTORY(TGASKOMPONENTE, TGASKOMPONENTE_FIELDS, "GasKomponente",
    VREK_HK(GasPra, Plain), VREK_HK_TEXT("-"), VREK_HK(Fuellfolge, Plain))
VREK_DEFINE_HISTORY(TGASKOMPONENTE)
VREK_DEFINE_INIT(TGASKOMPONENTE)
VREK_DEFINE_CLEARSTRING(TGASKOMPONENTE)
VREK_DEFINE_LINE(TGASKOMPONENTE)

bool TGASKOMPONENTE::Compare(const TGASKOMPONENTE& _CmpRec) const
{
    static const char* const Weight[] = {"Gewicht", nullptr};
    return std::fabs(Gewicht - _CmpRec.Gewicht) <= 0.001 && RecordEqual(*this, _CmpRec, Weight);
}

VREK_DEFINE_DEF_HISTORY(TGASARTGRUPPE, TGASARTGRUPPE_FIELDS, "GasartGruppe",
    VREK_HK(gg_CCODE, Plain), VREK_HK(gg_GasKey, Plain))
VREK_DEFINE_HISTORY(TGASARTGRUPPE)
VREK_DEFINE_COMMON_OPS(TGASARTGRUPPE)

VREK_DEFINE_DEF_HISTORY(TGasdowngrade, TGasdowngrade_FIELDS, "GasDowngrade",
    VREK_HK(CCODE, Plain), VREK_HK(GasartFill, Plain), VREK_HK(GasartLower, Plain))
VREK_DEFINE_HISTORY(TGasdowngrade)
VREK_DEFINE_COMMON_OPS(TGasdowngrade)

VREK_DEFINE_DEF_HISTORY(TGAWSchritt, TGAWSchritt_FIELDS, "GAWSchritt",
    VREK_HK(CCODE, Plain), VREK_HK(Schritt, Plain))
VREK_DEFINE_HISTORY(TGAWSchritt)
VREK_DEFINE_COMMON_OPS(TGAWSchritt)

VREK_DEFINE_DEF(TGAWRegel, TGAWRegel_FIELDS, "GAWRegel")
VREK_DEFINE_COMMON_OPS(TGAWRegel)

VREK_DEFINE_DEF_HISTORY(TVOLUMENWERTE, TVOLUMENWERTE_FIELDS, "VOLUMENWERTE",
    VREK_HK(vw_BehGroesse, Decimals2), VREK_HK_TEXT("-"), VREK_HK(vw_MEinheit, Plain))
VREK_DEFINE_HISTORY(TVOLUMENWERTE)
VREK_DEFINE_COMMON_OPS(TVOLUMENWERTE)

VREK_DEFINE_DEF(TGASVERUNREINIGUNG, TGASVERUNREINIGUNG_FIELDS, "GASVERUNREINIGUNG")
VREK_DEFINE_COMMON_OPS(TGASVERUNREINIGUNG)

VREK_DEFINE_DEF(TGASANALYSE, TGASANALYSE_FIELDS, "GASANALYSE")
VREK_DEFINE_COMMON_OPS(TGASANALYSE)

VREK_DEFINE_DEF(TANALYSENBUCHUNG, TANALYSENBUCHUNG_FIELDS, "ANALYSENBUCHUNG")
VREK_DEFINE_COMMON_OPS(TANALYSENBUCHUNG)

VREK_DEFINE_DEF(TAnalysenbuchungFlaevent, TAnalysenbuchungFlaevent_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TAnalysenbuchungFlaevent)

VREK_DEFINE_DEF(TANALYSENWERTE, TANALYSENWERTE_FIELDS, "ANALYSENWERTE")
VREK_DEFINE_COMMON_OPS(TANALYSENWERTE)

VREK_DEFINE_DEF_HISTORY(TAnaWarteSchlange, TAnaWarteSchlange_FIELDS, "AnaWarteschlange",
    VREK_HK(BIDNR, Plain), VREK_HK_TEXT("-"), VREK_HK(Werk, ZeroPad4))
VREK_DEFINE_HISTORY(TAnaWarteSchlange)
VREK_DEFINE_COMMON_OPS(TAnaWarteSchlange)

VREK_DEFINE_DEF(TRunningAnaPoolNo, TRunningAnaPoolNo_FIELDS, "RunningAnaPoolNo")
VREK_DEFINE_COMMON_OPS(TRunningAnaPoolNo)

VREK_DEFINE_DEF(TPoolDetail, TPoolDetail_FIELDS, "PoolDetail")
VREK_DEFINE_COMMON_OPS(TPoolDetail)

VREK_DEFINE_DEF(TBehEventFuellungPoolNoDetail, TBehEventFuellungPoolNoDetail_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TBehEventFuellungPoolNoDetail)

VREK_DEFINE_DEF(TPoolStatus, TPoolStatus_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TPoolStatus)

int CmpLadeKompoListe(const TGASKOMPONENTE& _a, const TGASKOMPONENTE& _b)
{
    if (const int c = CmpKeyASCII(_a.GasPra, _b.GasPra))
        return c;
    return CmpKeyNumber(_a.Fuellfolge, _b.Fuellfolge);
}

void TArrayGasKomponente::SortKompoList()
{
    SortWith(CmpLadeKompoListe);
}

int CmpGasChemKurzBez(const TGASCHEM& _a, const TGASCHEM& _b)
{
    if (const int c = CmpKeyText(_a.KurzBez, _b.KurzBez))
        return c;
    return CmpKeyText(_a.CCODE, _b.CCODE);
}

void TArrayGasChem::SortByKurzBez()
{
    SortWith(CmpGasChemKurzBez);
}

TGASCHEM TArrayGasChem::BinSearchByKurzBez(const TString2& _CC, const TString10& _Key, int& _idx) const
{
    TGASCHEM probe = Probe();
    probe.CCODE = _CC;
    probe.KurzBez = _Key;
    _idx = IndexOf(probe, CmpGasChemKurzBez);
    return ItemOrEmpty(_idx);
}

int CmpGasart(const TGasart& _a, const TGasart& _b)
{
    return CmpKeyExact(_a.GasNum, _b.GasNum);
}

void TArrayGasart::Sort()
{
    SortWith(CmpGasart);
}

TGasart TArrayGasart::Find(const QString& _Key) const
{
    TGasart probe = Probe();
    if (!SetKeyText(probe.GasNum, _Key))
        return EmptyItem();
    return Search(probe, CmpGasart);
}

int CmpMEEinheit(const TMEEINHEIT& _a, const TMEEINHEIT& _b)
{
    return CmpKeyText(_a.me_MeKey, _b.me_MeKey);
}

void TArrayMEEinheit::SortByMeEinheit()
{
    SortWith(CmpMEEinheit);
}

TMEEINHEIT TArrayMEEinheit::BinSearchByKey(const TString2& _Key) const
{
    TMEEINHEIT probe = Probe();
    probe.me_MeKey = _Key;
    return Search(probe, CmpMEEinheit);
}

int CmpGasartGruppe(const TGASARTGRUPPE& _a, const TGASARTGRUPPE& _b)
{
    return CmpKeyText(_a.gg_GasKey, _b.gg_GasKey);
}

void TArrayGasArtGruppe::Sort()
{
    SortWith(CmpGasartGruppe);
}

TGASARTGRUPPE TArrayGasArtGruppe::Find(const QString& _Key) const
{
    TGASARTGRUPPE probe = Probe();
    if (!SetKeyText(probe.gg_GasKey, _Key))
        return EmptyItem();
    return Search(probe, CmpGasartGruppe);
}

int CmpGAWSchrittSchritt(const TGAWSchritt& _a, const TGAWSchritt& _b)
{
    return CmpKeyNumber(_a.Schritt, _b.Schritt);
}

TGAWSchritt TArrayGAWSchritt::BinSearchBySchritt(std::int32_t _Schritt) const
{
    TGAWSchritt probe = Probe();
    probe.Schritt = _Schritt;
    return Search(probe, CmpGAWSchrittSchritt);
}

int CmpGAWRegelFromKatToKatFromGrpToGrp(const TGAWRegel& _a, const TGAWRegel& _b)
{
    if (const int c = CmpKeyNumber(_a.FromKat, _b.FromKat))
        return c;
    if (const int c = CmpKeyNumber(_a.ToKat, _b.ToKat))
        return c;
    if (const int c = CmpKeyText(_a.FromGruppe, _b.FromGruppe))
        return c;
    return CmpKeyText(_a.ToGruppe, _b.ToGruppe);
}

TGAWRegel TArrayGAWRegel::BinSearchFromKatToKatFromGrpToGrp(std::int32_t _FromKat, std::int32_t _ToKat, const QString& _FromGrp, const QString& _ToGrp) const
{
    TGAWRegel probe = Probe();
    probe.FromKat = _FromKat;
    probe.ToKat = _ToKat;
    if (!SetKeyText(probe.FromGruppe, _FromGrp))
        return EmptyItem();
    if (!SetKeyText(probe.ToGruppe, _ToGrp))
        return EmptyItem();
    return Search(probe, CmpGAWRegelFromKatToKatFromGrpToGrp);
}

void TArrayGAWRegel::SortByFromKatToKatFromGrpToGrp()
{
    SortWith(CmpGAWRegelFromKatToKatFromGrpToGrp);
}

int CmpGasDownGradeFillLower(const TGasdowngrade& _a, const TGasdowngrade& _b)
{
    if (const int c = CmpKeyText(_a.GasartFill, _b.GasartFill))
        return c;
    return CmpKeyText(_a.GasartLower, _b.GasartLower);
}

TGasdowngrade TArrayGasDowngrade::BinSearchByFillLower(const QString& _Fill, const QString& _Lower) const
{
    TGasdowngrade probe = Probe();
    if (!SetKeyText(probe.GasartFill, _Fill))
        return EmptyItem();
    if (!SetKeyText(probe.GasartLower, _Lower))
        return EmptyItem();
    return Search(probe, CmpGasDownGradeFillLower);
}

void TArrayGasDowngrade::SortByFillLower()
{
    SortWith(CmpGasDownGradeFillLower);
}

int CmpGasAnalyse(const TGASANALYSE& _a, const TGASANALYSE& _b)
{
    if (const int c = CmpKeyText(_a.GasPra, _b.GasPra))
        return c;
    return CmpKeyText(_a.CFormel, _b.CFormel);
}

void TArrayGasanalyse::SortByGasartCFormel()
{
    SortWith(CmpGasAnalyse);
}

TGASANALYSE TArrayGasanalyse::BinSearchByGasartCFormel(const TString9& _Gasart, const TString9& _CFormel) const
{
    TGASANALYSE probe = Probe();
    probe.GasPra = _Gasart;
    probe.CFormel = _CFormel;
    return Search(probe, CmpGasAnalyse);
}

const std::vector<TPoolStatus>& PoolStatusTable()
{
    struct TRow {
        const char* Text;
        const char* Next;
        const char* Prev;
    };
    static constexpr TRow Rows[PoolStatusCount] = {
        {"open", "CLOSED", ""},     {"closed", "CHECKED", ""}, {"checked", "SCAN", ""}, {"scan", "PARKED", ""},
        {"parked", "APPROVED", "RESCAN"}, {"approved", "", ""}, {"transferred", "", ""}, {"Storno", "", ""},
    };
    static const std::vector<TPoolStatus> table = [] {
        std::vector<TPoolStatus> t;
        for (int i = 0; i < PoolStatusCount; ++i) {
            TPoolStatus s;
            s.Init();
            s.pvalue = i;
            s.pString = QString::fromLatin1(Rows[i].Text);
            s.RechtKeyNext = QString::fromLatin1(Rows[i].Next);
            s.RechtKeyPrev = QString::fromLatin1(Rows[i].Prev);
            t.push_back(s);
        }
        return t;
    }();
    return table;
}

void TArrayAnalysenBuchungFlaEvent::Add(const TFlaEvent& _Event, const TANALYSENBUCHUNG& _Ana)
{
    TAnalysenbuchungFlaevent item;
    item.afFlaevent = _Event;
    item.afAnalysenbuchung = _Ana;
    TRecordArray::Add(item);
}
