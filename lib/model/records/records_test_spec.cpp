#include "records_test_spec.h"

#include "record_keys.h"

namespace {

struct TPanelRow {
    std::int32_t CO;
    const char* FCaption;
    const char* FName;
    std::int32_t FModus;
    bool MvW;
    bool Doppel;
    TFieldType FTyp;
    std::int32_t FLaenge;
    std::int32_t Komma;
    bool Intern;
    bool DefAktiv;
    bool ReqInp;
    bool MandatoryTeplate;
    bool Mandatory;
};

constexpr TPanelRow CylinderPanel[] = {
    {0, "Gascode", "GASPRA", 20, false, true, ftString, 9, 0, false, true, true, false, true},
    {0, "Cylinder class", "BEHKLA", 21, false, true, ftString, 4, 0, false, true, true, false, true},
    {0, "Cylinder type", "BEHTYP", 22, false, true, ftString, 9, 0, false, true, true, false, true},
    {0, "Barcode", "BIDNR", 23, false, false, ftString, 18, 0, false, false, true, false, true},
    {0, "Number of Cylinders", "ANZBEH", 24, false, false, ftInteger, 6, 0, false, false, false, false, false},
    {0, "Last retest date", "BEHPRU", 25, false, true, ftString, 6, 0, false, false, true, false, true},
    {0, "Customer", "KDNR", 26, false, true, ftString, 12, 0, false, false, true, false, true},
    {0, "Test pressure", "PRDRU", 27, false, true, ftFloat, 10, -1, false, false, true, false, true},
    {0, "Manufacturer date", "HERSJH", 28, false, true, ftString, 8, 0, false, false, true, false, true},
    {0, "Volume", "SVOLUMEN", 29, false, true, ftFloat, 10, 2, false, false, true, false, true},
    {0, "Empty weight(current)", "LEER", 30, true, false, ftFloat, 10, 2, false, false, true, false, true},
    {0, "Production weight", "SERZGEW", 31, true, false, ftFloat, 10, 2, false, false, true, false, true},
    {0, "Tare weight", "TARA", 32, true, false, ftFloat, 10, 2, false, false, true, false, true},
    {0, "Valve types", "VENTILT", 33, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Valve number", "VTID", 34, false, true, ftString, 15, 0, false, false, true, false, true},
    {0, "Valve manufacturer", "VTMANCO", 35, false, true, ftString, 6, 0, false, false, true, false, true},
    {0, "Valve manufacturer date", "VTMANDT", 36, false, true, ftString, 8, 0, false, false, true, false, true},
    {0, "Mass acetylene", "MASSE", 37, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Solvent code", "SOLVCO", 38, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Working pressure", "FDRUCK", 39, false, true, ftFloat, 10, -1, false, false, true, false, true},
    {0, "Approval code", "CPRUEF", 40, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Family code", "CFAM", 41, false, true, ftString, 0, 0, true, false, true, false, true},
    {0, "Metal code", "CMATER", 42, false, true, ftString, 3, 0, false, false, true, false, true},
    {0, "Shape code", "CSHAPE", 43, false, true, ftString, 3, 0, false, false, true, false, true},
    {0, "Neck code", "CNECK", 44, false, true, ftString, 3, 0, false, false, true, false, true},
    {0, "Cylinder length", "BEHLEN", 45, false, true, ftFloat, 10, 1, false, false, true, false, true},
    {0, "Cylinder diameter", "BEHDUR", 46, false, true, ftFloat, 10, 1, false, false, true, false, true},
    {0, "Cylinder thickness", "BEHDIC", 47, false, true, ftFloat, 10, 1, false, false, true, false, true},
    {0, "Varnishing", "BEHLACK", 48, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Manufacturer", "HERSKZ", 49, false, true, ftString, 5, 0, false, false, true, false, true},
    {0, "Bundle-Key", "SBUENDEL", 50, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Warehouse number", "LAGNR", 51, false, true, ftString, 15, 0, false, false, true, false, true},
    {0, "Cylinder key", "KEY", 52, false, true, ftString, 0, 0, true, true, true, false, true},
    {0, "Manufacturer number", "HKEY", 53, false, true, ftString, 10, 0, false, false, true, false, true},
    {0, "Statuscode", "TEILBST", 54, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Valve inlet thread", "VGEWIN", 55, false, true, ftString, 4, 0, false, false, true, false, true},
    {0, "Valve outlet thread", "ANSCHLUSS", 56, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Dip tube", "TAUCHROHR", 57, false, true, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Cylinder Size", "BEHGR", 58, false, true, ftFloat, 6, 2, true, false, true, false, true},
    {0, "Next retest date", "NEXTPRDAT", 59, false, true, ftString, 6, 0, false, false, true, false, true},
    {0, "Owner number", "NUMMER", 60, false, true, ftString, 14, 0, false, false, true, false, true},
    {0, "Owner", "BEHART", 61, false, true, ftString, 2, 0, false, false, true, false, true},
    {0, "Scan-ID", "SCANID", 62, false, false, ftString, 6, 0, true, false, true, false, true},
    {0, "Internal Inspection", "INTINSPECT", 63, false, false, ftInteger, 6, 0, false, false, true, false, true},
    {0, "Valve part number", "VALVEPART", 64, false, false, ftString, 20, 0, false, false, true, false, true},
};

constexpr TPanelRow AccessoryPanel[] = {
    {4, "Accessory type", "bz_ZuBehType", 20, false, true, ftString, 14, 0, false, false, false, false, true},
    {-1, "Build in date", "bz_Einbaudatum", 21, false, true, ftDateTime, 14, 0, false, false, false, false, false},
    {-1, "Remove date", "bz_Ausbaudatum", 22, false, true, ftDateTime, 14, 0, false, false, false, false, false},
    {11, "Retest date", "bz_Pruefdatum", 23, false, true, ftString, 8, 0, false, false, false, false, true},
    {12, "Retest period", "bz_Prueffrist", 24, false, true, ftInteger, 6, 0, false, false, false, false, true},
    {13, "Expiration date", "bz_Ablaufdatum", 25, false, true, ftString, 8, 0, false, false, false, false, true},
    {14, "Test pressure", "bz_Pruefdruck", 26, false, true, ftFloat, 10, -1, false, false, false, false, true},
    {15, "Working pressure", "bz_Fuelldruck", 27, false, true, ftFloat, 10, -1, false, false, false, false, true},
    {5, "Manufacturer", "bz_Herstkz", 28, false, true, ftString, 5, 0, false, false, false, true, true},
    {7, "Manufacturer date", "bz_Herstdatum", 29, false, true, ftString, 8, 0, false, false, false, false, true},
    {6, "Manufacturer number", "bz_Herstnr", 30, false, true, ftString, 15, 0, false, false, false, false, true},
    {16, "Weight", "bz_Gewicht", 31, false, true, ftFloat, 10, -1, false, false, false, false, true},
    {17, "Approval code", "bz_Abnahme", 32, false, true, ftInteger, 6, 0, false, false, false, false, true},
    {18, "Material code", "bz_Material", 33, false, true, ftInteger, 6, 0, false, false, false, false, true},
    {19, "Valve inlet thread", "bz_VentGew", 34, false, true, ftString, 4, 0, false, false, false, false, true},
    {20, "Valve outlet thread", "bz_VentAnschluss", 35, false, true, ftInteger, 6, 0, false, false, false, false, true},
    {3, "Technical status code", "bz_TSC", 36, false, true, ftInteger, 6, 0, false, true, false, true, true},
    {8, "Manu. batch no", "bz_ManuBatchNumber", 37, false, true, ftString, 20, 0, false, false, false, false, true},
    {9, "Manu. part no", "bz_ManuPartNumber", 38, false, true, ftString, 20, 0, false, false, false, false, true},
    {10, "Manu. revision no", "bz_ManuRevNumber", 39, false, true, ftString, 20, 0, false, false, false, false, true},
    {1, "Category", "bz_Kategorie", 40, false, true, ftInteger, 6, 0, false, false, false, true, true},
    {21, "State", "bz_StatKZ", 41, false, true, ftString, 1, 0, false, false, false, false, true},
    {2, "Rule-No", "bz_RegelNr", 42, false, true, ftInteger, 2, 0, false, false, false, false, true},
    {22, "BIDNr", "bz_BIDNr", 43, false, true, ftString, 14, 0, true, false, false, false, true},
    {23, "LastBehBid", "bz_LastBehBid", 44, false, true, ftString, 14, 0, true, false, false, false, true},
    {24, "Memo", "bz_Memo", 45, false, true, ftMemo, 255, 0, false, false, false, false, true},
};

constexpr TPanelRow PalletPanel[] = {
    {0, "Statuscode", "TEILBST", 20, false, false, ftInteger, 6, 0, false, false, false, false, false},
    {0, "Scanner ID", "SCANNID", 21, false, false, ftString, 6, 0, false, false, false, false, false},
    {0, "Kind", "PALART", 22, false, false, ftString, 4, 0, false, false, false, false, false},
    {0, "Type", "PALTYP", 23, false, false, ftString, 4, 0, false, false, false, false, false},
    {0, "Manufacturer", "HERSKZ", 24, false, false, ftString, 5, 0, false, false, false, false, false},
    {0, "Manufacturer No", "HERSNR", 25, false, false, ftString, 10, 0, false, false, false, false, false},
    {0, "Manufacturer date", "HERSJH", 26, false, false, ftString, 8, 0, false, false, false, false, false},
    {0, "Country code", "CCODE", 27, false, false, ftString, 2, 0, false, false, false, false, false},
    {0, "Bar code", "BIDNR", 28, false, false, ftString, 18, 0, false, false, false, false, false},
    {0, "Bar code old", "BIDALT", 29, false, false, ftString, 18, 0, false, false, false, false, false},
    {0, "Owner", "PALOWNER", 30, false, false, ftString, 2, 0, false, false, false, false, false},
    {0, "Owner No.", "OWNERNUMBER", 31, false, false, ftString, 14, 0, false, false, false, false, false},
    {0, "Weight", "GEWICHT", 32, false, false, ftFloat, 6, 1, false, false, false, false, false},
    {0, "Weight unit", "MEGEWICHT", 33, false, false, ftString, 2, 0, false, false, false, false, false},
    {0, "Retest date", "RETESTDATE", 34, false, false, ftString, 6, 0, false, false, false, false, false},
};

template <std::size_t N>
std::vector<TErfassungsPanel> MakePanel(const TPanelRow (&_Rows)[N])
{
    std::vector<TErfassungsPanel> panel;
    panel.reserve(N);
    for (const TPanelRow& r : _Rows) {
        TErfassungsPanel p;
        p.Init();
        p.CO = r.CO;
        p.FCaption = QString::fromLatin1(r.FCaption);
        p.FName = QString::fromLatin1(r.FName);
        p.FModus = r.FModus;
        p.MvW = r.MvW;
        p.Doppel = r.Doppel;
        p.FTyp = r.FTyp;
        p.FLaenge = r.FLaenge;
        p.Komma = r.Komma;
        p.Intern = r.Intern;
        p.DefAktiv = r.DefAktiv;
        p.ReqInp = r.ReqInp;
        p.MandatoryTeplate = r.MandatoryTeplate;
        p.TemplateMode = Manual;
        p.Mandatory = r.Mandatory;
        panel.push_back(p);
    }
    return panel;
}

}  // namespace

VREK_DEFINE_DEF(TBEHTEST, TBEHTEST_FIELDS, "Behtest")
VREK_DEFINE_COMMON_OPS(TBEHTEST)

VREK_DEFINE_DEF_HISTORY(TBehTestZuBeh, TBehTestZuBeh_FIELDS, "BehTestZuBeh",
    VREK_HK(bt_Gasart, Plain), VREK_HK_TEXT("/"), VREK_HK(bt_Klasse, Plain), VREK_HK_TEXT("/"), VREK_HK(bt_Type, Plain))
VREK_DEFINE_HISTORY(TBehTestZuBeh)
VREK_DEFINE_COMMON_OPS(TBehTestZuBeh)

VREK_DEFINE_DEF_HISTORY(TBehTestZuBehRange, TBehTestZuBehRange_FIELDS, "BehTestZuBehRange",
    VREK_HK(btz_Gasart, Plain), VREK_HK_TEXT("/"), VREK_HK(btz_Klasse, Plain), VREK_HK_TEXT("/"), VREK_HK(btz_Type, Plain))
VREK_DEFINE_HISTORY(TBehTestZuBehRange)
VREK_DEFINE_COMMON_OPS(TBehTestZuBehRange)

VREK_DEFINE_DEF_HISTORY(TTBSCheck, TTBSCheck_FIELDS, "TBSCheck",
    VREK_HK(tr_WerkGruppe, Plain), VREK_HK_TEXT("/"), VREK_HK(tr_Mode, Plain))
VREK_DEFINE_HISTORY(TTBSCheck)
VREK_DEFINE_COMMON_OPS(TTBSCheck)

VREK_DEFINE_DEF_HISTORY(TERFASSUNGSREGEL, TERFASSUNGSREGEL_FIELDS, "ERFASSUNGSREGEL",
    VREK_HK(er_CCODE, Plain), VREK_HK(er_RegelNr, Plain))
VREK_DEFINE_HISTORY(TERFASSUNGSREGEL)
VREK_DEFINE_COMMON_OPS(TERFASSUNGSREGEL)

VREK_DEFINE_DEF_HISTORY(TERFASSUNGSREGELFELD, TERFASSUNGSREGELFELD_FIELDS, "ERFASSUNGSREGELFELD",
    VREK_HK(er_RegelNr, Plain), VREK_HK_TEXT("-"), VREK_HK(er_TeilBst, Plain), VREK_HK_TEXT("-"), VREK_HK(er_Feld, Plain))
VREK_DEFINE_HISTORY(TERFASSUNGSREGELFELD)
VREK_DEFINE_COMMON_OPS(TERFASSUNGSREGELFELD)

VREK_DEFINE_DEF_HISTORY(TErfRegelZubehoer, TErfRegelZubehoer_FIELDS, "ErfRegelZubehoer",
    VREK_HK(rz_CCODE, Plain), VREK_HK(rz_RegelNr, Plain), VREK_HK_TEXT("/"), VREK_HK(rz_Kategorie, Plain))
VREK_DEFINE_HISTORY(TErfRegelZubehoer)
VREK_DEFINE_COMMON_OPS(TErfRegelZubehoer)

VREK_DEFINE_DEF_HISTORY(TErfRegelZubehoerFeld, TErfRegelZubehoerFeld_FIELDS, "ErfRegelZubehoerFeld",
    VREK_HK(zf_RegelNr, Plain), VREK_HK_TEXT("-"), VREK_HK(zf_Kategorie, Plain), VREK_HK_TEXT("-"), VREK_HK(zf_TeilBst, Plain), VREK_HK_TEXT("-"), VREK_HK(zf_Feld, Plain))
VREK_DEFINE_HISTORY(TErfRegelZubehoerFeld)
VREK_DEFINE_COMMON_OPS(TErfRegelZubehoerFeld)

VREK_DEFINE_DEF(TErfassungsPanel, TErfassungsPanel_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TErfassungsPanel)

int CmpErfassungsregel(const TERFASSUNGSREGEL& _a, const TERFASSUNGSREGEL& _b)
{
    return CmpKeyNumber(_a.er_RegelNr, _b.er_RegelNr);
}

TERFASSUNGSREGEL TArrayErfassungsregel::BinSearchByRegelNr(std::int32_t _RegelNr) const
{
    TERFASSUNGSREGEL probe = Probe();
    probe.er_RegelNr = _RegelNr;
    return Search(probe, CmpErfassungsregel);
}

int CmpErfassungsregelFeldEditFolge(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b)
{
    if (const int c = CmpKeyNumber(_a.er_EditFolge, _b.er_EditFolge))
        return c;
    return CmpKeyNumber(_a.er_SubFeldType, _b.er_SubFeldType);
}

int CmpErfassungsregelFeld(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b)
{
    return CmpKeyText(_a.er_Feld, _b.er_Feld);
}

int CmpQCErfRegelFeld(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b)
{
    if (const int c = CmpKeyNumber(_a.er_QCOrder, _b.er_QCOrder))
        return c;
    return CmpKeyNumber(_a.er_SubFeldType, _b.er_SubFeldType);
}

int CmpErfassungsregelFeldRegelTSCFeld(const TERFASSUNGSREGELFELD& _a, const TERFASSUNGSREGELFELD& _b)
{
    if (const int c = CmpKeyNumber(_a.er_RegelNr, _b.er_RegelNr))
        return c;
    if (const int c = CmpKeyNumber(_a.er_TeilBst, _b.er_TeilBst))
        return c;
    return CmpKeyText(_a.er_Feld, _b.er_Feld);
}

void TArrayErfassungsRegelFeld::SortByEditFolge()
{
    SortWith(CmpErfassungsregelFeldEditFolge);
}

void TArrayErfassungsRegelFeld::SortByFeld()
{
    SortWith(CmpErfassungsregelFeld);
}

TERFASSUNGSREGELFELD TArrayErfassungsRegelFeld::BinSearchByFeld(const QString& _Feld) const
{
    TERFASSUNGSREGELFELD probe = Probe();
    if (!SetKeyText(probe.er_Feld, _Feld))
        return EmptyItem();
    return Search(probe, CmpErfassungsregelFeld);
}

void TArrayErfassungsRegelFeld::SortByQCOrderSubType()
{
    SortWith(CmpQCErfRegelFeld);
}

void TArrayErfassungsRegelFeld::SortByRegelTSCFeld()
{
    SortWith(CmpErfassungsregelFeldRegelTSCFeld);
}

TERFASSUNGSREGELFELD TArrayErfassungsRegelFeld::BinSearchByFeldRegelTSCFeld(std::int32_t _RegelNr, std::int32_t _TeilBst, const QString& _Feld) const
{
    TERFASSUNGSREGELFELD probe = Probe();
    probe.er_RegelNr = _RegelNr;
    probe.er_TeilBst = _TeilBst;
    if (!SetKeyText(probe.er_Feld, _Feld))
        return EmptyItem();
    return Search(probe, CmpErfassungsregelFeldRegelTSCFeld);
}

int CmpErfRegelZubehoerFeld(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b)
{
    return CmpKeyText(_a.zf_Feld, _b.zf_Feld);
}

int CmpErfRegelZubehoerFeldEditFolge(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b)
{
    if (const int c = CmpKeyNumber(_a.zf_EditFolge, _b.zf_EditFolge))
        return c;
    return CmpKeyNumber(_a.zf_SubFeldType, _b.zf_SubFeldType);
}

int CmpErfRegelZubehoerFeldRegelKatTSC(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b)
{
    if (const int c = CmpKeyText(_a.zf_Feld, _b.zf_Feld))
        return c;
    if (const int c = CmpKeyNumber(_a.zf_RegelNr, _b.zf_RegelNr))
        return c;
    if (const int c = CmpKeyNumber(_a.zf_Kategorie, _b.zf_Kategorie))
        return c;
    return CmpKeyNumber(_a.zf_TeilBst, _b.zf_TeilBst);
}

int CmpQCErfRegelZubehFeld(const TErfRegelZubehoerFeld& _a, const TErfRegelZubehoerFeld& _b)
{
    if (const int c = CmpKeyNumber(_a.zf_QCOrder, _b.zf_QCOrder))
        return c;
    return CmpKeyNumber(_a.zf_SubFeldType, _b.zf_SubFeldType);
}

void TArrayErfRegelZubehoerFeld::SortByFeld()
{
    SortWith(CmpErfRegelZubehoerFeld);
}

TErfRegelZubehoerFeld TArrayErfRegelZubehoerFeld::BinSearchByFeld(const QString& _Feld) const
{
    TErfRegelZubehoerFeld probe = Probe();
    if (!SetKeyText(probe.zf_Feld, _Feld))
        return EmptyItem();
    return Search(probe, CmpErfRegelZubehoerFeld);
}

void TArrayErfRegelZubehoerFeld::SortByEditFolge()
{
    SortWith(CmpErfRegelZubehoerFeldEditFolge);
}

void TArrayErfRegelZubehoerFeld::SortByFeldRegelKatTeilBst()
{
    SortWith(CmpErfRegelZubehoerFeldRegelKatTSC);
}

TErfRegelZubehoerFeld TArrayErfRegelZubehoerFeld::BinSearchByFeldRegelKatTeilBst(const QString& _Feld, std::int32_t _RegelNr, std::int32_t _Kategorie, std::int32_t _TeilBst) const
{
    TErfRegelZubehoerFeld probe = Probe();
    if (!SetKeyText(probe.zf_Feld, _Feld))
        return EmptyItem();
    probe.zf_RegelNr = _RegelNr;
    probe.zf_Kategorie = _Kategorie;
    probe.zf_TeilBst = _TeilBst;
    return Search(probe, CmpErfRegelZubehoerFeldRegelKatTSC);
}

void TArrayErfRegelZubehoerFeld::SortByQCOrderSubType()
{
    SortWith(CmpQCErfRegelZubehFeld);
}

int CmpBehTestZuBeh(const TBehTestZuBeh& _a, const TBehTestZuBeh& _b)
{
    if (const int c = CmpKeyText(_a.bt_Gasart, _b.bt_Gasart))
        return c;
    if (const int c = CmpKeyText(_a.bt_Klasse, _b.bt_Klasse))
        return c;
    if (const int c = CmpKeyText(_a.bt_Type, _b.bt_Type))
        return c;
    if (const int c = CmpKeyNumber(_a.bt_Kategorie, _b.bt_Kategorie))
        return c;
    return CmpKeyNumber(_a.bt_LaufNr, _b.bt_LaufNr);
}

void TArrayBehTestZuBeh::Sort()
{
    SortWith(CmpBehTestZuBeh);
}

int CmpBehTestZuBehRange(const TBehTestZuBehRange& _a, const TBehTestZuBehRange& _b)
{
    if (const int c = CmpKeyText(_a.btz_Gasart, _b.btz_Gasart))
        return c;
    if (const int c = CmpKeyText(_a.btz_Klasse, _b.btz_Klasse))
        return c;
    if (const int c = CmpKeyText(_a.btz_Type, _b.btz_Type))
        return c;
    return CmpKeyNumber(_a.btz_Kategorie, _b.btz_Kategorie);
}

void TArrayBehTestZuBehRange::Sort()
{
    SortWith(CmpBehTestZuBehRange);
}

int CmpErfRegelZubehoer(const TErfRegelZubehoer& _a, const TErfRegelZubehoer& _b)
{
    if (const int c = CmpKeyNumber(_a.rz_RegelNr, _b.rz_RegelNr))
        return c;
    return CmpKeyNumber(_a.rz_Kategorie, _b.rz_Kategorie);
}

TErfRegelZubehoer TArrayErfRegelZubehoer::BinSearchErfRegelZubehoer(std::int32_t _Regel, std::int32_t _Kategorie) const
{
    TErfRegelZubehoer probe = Probe();
    probe.rz_RegelNr = _Regel;
    probe.rz_Kategorie = _Kategorie;
    return Search(probe, CmpErfRegelZubehoer);
}

bool TBEHTEST::DefForeRunPeriodInBehTest() const
{
    return ID != 0 && ForeRunPeriodDef == 1;
}

bool TBehTestZuBeh::CompareOnlyKategorieRegel(const TBehTestZuBeh& _CmpRec) const
{
    return bt_RegelStr == _CmpRec.bt_RegelStr && bt_Kategorie == _CmpRec.bt_Kategorie;
}

TBehTestZuBeh TArrayBehTestZuBeh::Find(std::int32_t _Categorie, std::int32_t _LaufIdx, int& _idx) const
{
    _idx = -1;
    for (int i = 0; i < Count(); ++i) {
        const TBehTestZuBeh& item = Items[static_cast<std::size_t>(i)];
        if (item.bt_Kategorie == _Categorie && item.bt_LaufNr == _LaufIdx)
            _idx = i;
    }
    return ItemOrEmpty(_idx);
}

bool TArrayBehTestZuBeh::IsIdentical(const TArrayBehTestZuBeh& _Array) const
{
    if (Count() != _Array.Count())
        return false;
    for (const TBehTestZuBeh& item : Items) {
        const bool found = std::any_of(_Array.Items.begin(), _Array.Items.end(),
                                       [&](const TBehTestZuBeh& other) { return item.CompareOnlyKategorieRegel(other); });
        if (!found)
            return false;
    }
    return true;
}

int TArrayErfassungsRegelFeld::GetIndex(const TERFASSUNGSREGELFELD& _ErfRegFeld, std::int16_t _SortedBy) const
{
    switch (_SortedBy) {
    case 0:
        return IndexOf(_ErfRegFeld, CmpErfassungsregelFeldRegelTSCFeld);
    case 1:
        return IndexOf(_ErfRegFeld, CmpErfassungsregelFeld);
    case 2:
        return IndexOf(_ErfRegFeld, CmpErfassungsregelFeldEditFolge);
    case 3:
        return IndexOf(_ErfRegFeld, CmpQCErfRegelFeld);
    default:
        return -1;
    }
}

void TArrayErfassungsRegelFeld::RemoveInactiveErfassungsRegeln()
{
    std::erase_if(Items, [](const TERFASSUNGSREGELFELD& f) { return !f.er_Aktiv; });
}

void TArrayErfassungsRegelFeld::RemoveInactiveFillCheckRegeln()
{
    std::erase_if(Items, [](const TERFASSUNGSREGELFELD& f) { return !f.er_FillCheck; });
}

void TArrayErfRegelZubehoerFeld::Assign(const TArrayErfRegelZubehoerFeld& _Source,
                                        const TErfRegelZubehoerFeldFilterFunc& _FilterFunc, bool _Add)
{
    if (_FilterFunc || !_Add) {
        TRecordArray::Assign(_Source, _FilterFunc);
        return;
    }
    const std::vector<TErfRegelZubehoerFeld> source = _Source.Items;  // _Source may be this array
    Items.insert(Items.end(), source.begin(), source.end());
}

bool TArrayErfRegelZubehoerFeld::Compare(const TArrayErfRegelZubehoerFeld& _Array) const
{
    for (const TErfRegelZubehoerFeld& other : _Array.Items) {
        TErfRegelZubehoerFeld probe = Probe();
        probe.zf_Feld = other.zf_Feld;
        const int i = IndexOf(probe, CmpErfRegelZubehoerFeld);
        if (i < 0) {
            if (other.zf_Aktiv)
                return false;
            continue;
        }
        if (!Items[static_cast<std::size_t>(i)].Compare(other))
            return false;
    }
    return true;
}

const std::vector<TErfassungsPanel>& ErfassungsPanelBehaelter()
{
    static const std::vector<TErfassungsPanel> panel = MakePanel(CylinderPanel);
    return panel;
}

const std::vector<TErfassungsPanel>& ErfassungsPanelZubehoer()
{
    static const std::vector<TErfassungsPanel> panel = MakePanel(AccessoryPanel);
    return panel;
}

const std::vector<TErfassungsPanel>& ErfassungsPanelPalette()
{
    static const std::vector<TErfassungsPanel> panel = MakePanel(PalletPanel);
    return panel;
}
