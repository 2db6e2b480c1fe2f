#include "records_retest.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TPRUEFUNG, TPRUEFUNG_FIELDS, "Pruefung")
VREK_DEFINE_COMMON_OPS(TPRUEFUNG)

VREK_DEFINE_DEF(TPruefAblaufSatz, TPruefAblaufSatz_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TPruefAblaufSatz)

VREK_DEFINE_DEF(TDruckAblaufSatz, TDruckAblaufSatz_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TDruckAblaufSatz)

VREK_DEFINE_DEF(TAblaufRegel, TAblaufRegel_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TAblaufRegel)

VREK_DEFINE_DEF(TVIVUREVE, TVIVUREVE_FIELDS, "VIVUREVE")
VREK_DEFINE_COMMON_OPS(TVIVUREVE)

VREK_DEFINE_DEF(TVIVUREVEKOPF, TVIVUREVEKOPF_FIELDS, "VIVUREVEKOPF")
VREK_DEFINE_COMMON_OPS(TVIVUREVEKOPF)

VREK_DEFINE_DEF(TVIVUREVEZEILE, TVIVUREVEZEILE_FIELDS, "VIVUREVEZEILE")
VREK_DEFINE_COMMON_OPS(TVIVUREVEZEILE)

VREK_DEFINE_DEF(TUltrasonicRetest, TUltrasonicRetest_FIELDS, "UltrasonicRetest")
VREK_DEFINE_COMMON_OPS(TUltrasonicRetest)

VREK_DEFINE_DEF(TVisualRetest, TVisualRetest_FIELDS, "VisualRetest")
VREK_DEFINE_COMMON_OPS(TVisualRetest)

VREK_DEFINE_DEF(TGenericRetest, TGenericRetest_FIELDS, "GenericRetest")
VREK_DEFINE_COMMON_OPS(TGenericRetest)

VREK_DEFINE_DEF(TPrueflos, TPrueflos_FIELDS, "Prueflos")
VREK_DEFINE_COMMON_OPS(TPrueflos)

VREK_DEFINE_DEF(TPruefLosBeh, TPruefLosBeh_FIELDS, "PruefLosBeh")
VREK_DEFINE_COMMON_OPS(TPruefLosBeh)

int CmpAblaufRegelNrKurzBez(const TAblaufRegel& _a, const TAblaufRegel& _b)
{
    if (const int c = CmpKeyNumber(_a.Nr, _b.Nr))
        return c;
    return CmpKeyText(_a.Kurzbez, _b.Kurzbez);
}

void TArrayAblaufRegel::SortByNrKurzBez()
{
    SortWith(CmpAblaufRegelNrKurzBez);
}

int CmpPruefLosBeh(const TPruefLosBeh& _a, const TPruefLosBeh& _b)
{
    return CmpKeyNumber(_a.pb_ID, _b.pb_ID);
}

void TArrayPruefLosBeh::SortByID()
{
    SortWith(CmpPruefLosBeh);
}
