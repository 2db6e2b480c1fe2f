#include "records_cost.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TKOSTENSTELLE, TKOSTENSTELLE_FIELDS, "KOSTENSTELLE")
VREK_DEFINE_COMMON_OPS(TKOSTENSTELLE)

VREK_DEFINE_DEF(TKOSTENHAUPTGRUPPE, TKOSTENHAUPTGRUPPE_FIELDS, "KOSTENHAUPTGRUPPE")
VREK_DEFINE_COMMON_OPS(TKOSTENHAUPTGRUPPE)

VREK_DEFINE_DEF(TZEITERFASSUNG, TZEITERFASSUNG_FIELDS, "ZeitErfassung")
VREK_DEFINE_COMMON_OPS(TZEITERFASSUNG)

VREK_DEFINE_DEF(TRESSOURCENDEF, TRESSOURCENDEF_FIELDS, "RESSOURCENDEF")
VREK_DEFINE_COMMON_OPS(TRESSOURCENDEF)

VREK_DEFINE_DEF(TRESSOURCEN, TRESSOURCEN_FIELDS, "Ressourcen")
VREK_DEFINE_COMMON_OPS(TRESSOURCEN)

VREK_DEFINE_DEF(TResMonatsBuch, TResMonatsBuch_FIELDS, "ResMonatsBuch")
VREK_DEFINE_COMMON_OPS(TResMonatsBuch)

VREK_DEFINE_DEF(TExtendedReport, TExtendedReport_FIELDS, "ExtendedReport")
VREK_DEFINE_COMMON_OPS(TExtendedReport)

VREK_DEFINE_DEF(TExtendedReportQuery, TExtendedReportQuery_FIELDS, "ExtendedReportQuery")
VREK_DEFINE_COMMON_OPS(TExtendedReportQuery)

VREK_DEFINE_DEF(TExtendedReportParam, TExtendedReportParam_FIELDS, "ExtendedReportParam")
VREK_DEFINE_COMMON_OPS(TExtendedReportParam)

VREK_DEFINE_DEF(TABFRAGEANWEISUNG, TABFRAGEANWEISUNG_FIELDS, "AbfrageAnweisung")
VREK_DEFINE_COMMON_OPS(TABFRAGEANWEISUNG)

VREK_DEFINE_DEF(TSapMaterialQuery, TSapMaterialQuery_FIELDS, "SapMaterialQuery")
VREK_DEFINE_COMMON_OPS(TSapMaterialQuery)

VREK_DEFINE_DEF(TSapMaterial, TSapMaterial_FIELDS, "SapMaterial")
VREK_DEFINE_COMMON_OPS(TSapMaterial)

VREK_DEFINE_VIEW_DEF(TVSapArtikel, TVSapArtikel_FIELDS, "VSapArtikel")
VREK_DEFINE_COMMON_OPS(TVSapArtikel)

VREK_DEFINE_DEF(TSAPResult, TSAPResult_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TSAPResult)

VREK_DEFINE_DEF(TNIArtikel, TNIArtikel_FIELDS, "NIArtikel")
VREK_DEFINE_COMMON_OPS(TNIArtikel)

VREK_DEFINE_DEF(TCCH_Behaelter, TCCH_Behaelter_FIELDS, "CCH_Behaelter")
VREK_DEFINE_COMMON_OPS(TCCH_Behaelter)

VREK_DEFINE_DEF(TCCH_BehaelterFilter, TCCH_BehaelterFilter_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TCCH_BehaelterFilter)

VREK_DEFINE_DEF(TCCH_Aktion, TCCH_Aktion_FIELDS, "CCH_Aktion")
VREK_DEFINE_COMMON_OPS(TCCH_Aktion)

int CmpKostenStelleStelle(const TKOSTENSTELLE& _a, const TKOSTENSTELLE& _b)
{
    return CmpKeyNumber(_a.ks_Stelle, _b.ks_Stelle);
}

TKOSTENSTELLE TArrayKostenstelle::BinSearchByStelle(std::int32_t _Key) const
{
    TKOSTENSTELLE probe = Probe();
    probe.ks_Stelle = _Key;
    return Search(probe, CmpKostenStelleStelle);
}

int CmpKostenHauptGruppeGruppe(const TKOSTENHAUPTGRUPPE& _a, const TKOSTENHAUPTGRUPPE& _b)
{
    return CmpKeyNumber(_a.kh_Gruppe, _b.kh_Gruppe);
}

TKOSTENHAUPTGRUPPE TArrayKostenhauptGruppe::BinSearchByGruppe(std::int32_t _Key) const
{
    TKOSTENHAUPTGRUPPE probe = Probe();
    probe.kh_Gruppe = _Key;
    return Search(probe, CmpKostenHauptGruppeGruppe);
}

int CmpRessourcenDefKennzahl(const TRESSOURCENDEF& _a, const TRESSOURCENDEF& _b)
{
    return CmpKeyNumber(_a.rd_Kennzahl, _b.rd_Kennzahl);
}

TRESSOURCENDEF TArrayRessourcenDef::BinSearchByKennzahl(std::int32_t _Key) const
{
    TRESSOURCENDEF probe = Probe();
    probe.rd_Kennzahl = _Key;
    return Search(probe, CmpRessourcenDefKennzahl);
}
