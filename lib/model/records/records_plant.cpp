#include "records_plant.h"

#include "record_keys.h"

namespace {

// Coordinates count as missing when they are 0 (within the tolerance of a same-value test).
bool IsZeroValue(double _Value)
{
    return qFuzzyIsNull(_Value);
}

}  // namespace

VREK_DEFINE_DEF(TWerke, TWerke_FIELDS, "WERKE")
VREK_DEFINE_COMMON_OPS(TWerke)

VREK_DEFINE_DEF(TCLIENTWERK, TCLIENTWERK_FIELDS, "CLIENTWERK")
VREK_DEFINE_COMMON_OPS(TCLIENTWERK)

VREK_DEFINE_DEF(TWerkZuordnung, TWerkZuordnung_FIELDS, "WerkZuordnung")
VREK_DEFINE_COMMON_OPS(TWerkZuordnung)

VREK_DEFINE_DEF_HISTORY(TFUELLSTELLE, TFUELLSTELLE_FIELDS, "FUELLSTELLE",
    VREK_HK(WerksNr, EmptyZero), VREK_HK_TEXT("-"), VREK_HK(FuellStellenNr, EmptyZero))
VREK_DEFINE_HISTORY(TFUELLSTELLE)
VREK_DEFINE_COMMON_OPS(TFUELLSTELLE)

VREK_DEFINE_DEF_HISTORY(TLinkFuellStDruckSt, TLinkFuellStDruckSt_FIELDS, "LinkFuellStDruckSt",
    VREK_HK(FuellStNr, Plain), VREK_HK(WerksNr, Plain), VREK_HK(FuellDruck, Shortest))
VREK_DEFINE_HISTORY(TLinkFuellStDruckSt)
VREK_DEFINE_COMMON_OPS(TLinkFuellStDruckSt)

VREK_DEFINE_DEF_HISTORY(TFillingArea, TFillingArea_FIELDS, "FillingArea",
    VREK_HK(fa_CCODE, Plain), VREK_HK_TEXT("-"), VREK_HK(fa_LocationNo, Plain), VREK_HK_TEXT("/"), VREK_HK(fa_Key, Plain))
VREK_DEFINE_HISTORY(TFillingArea)
VREK_DEFINE_COMMON_OPS(TFillingArea)

VREK_DEFINE_DEF(TKunde, TKunde_FIELDS, "Kunde")
VREK_DEFINE_COMMON_OPS(TKunde)

VREK_DEFINE_DEF(TKundenAdressBlock, TKundenAdressBlock_FIELDS, "KundenAdressBlock")
VREK_DEFINE_INIT(TKundenAdressBlock)
VREK_DEFINE_CLEARSTRING(TKundenAdressBlock)
VREK_DEFINE_LINE(TKundenAdressBlock)

VREK_DEFINE_DEF(TKundeQuery, TKundeQuery_FIELDS, "KundeQuery")
VREK_DEFINE_COMMON_OPS(TKundeQuery)

VREK_DEFINE_DEF_HISTORY(TMASTAMM, TMASTAMM_FIELDS, "MaStamm",
    VREK_HK(LAUFNUMMER, Plain))
VREK_DEFINE_HISTORY(TMASTAMM)
VREK_DEFINE_COMMON_OPS(TMASTAMM)

VREK_DEFINE_DEF(TPasswortHist, TPasswortHist_FIELDS, "PasswortHist")
VREK_DEFINE_COMMON_OPS(TPasswortHist)

VREK_DEFINE_DEF(TBENUTZERGRP, TBENUTZERGRP_FIELDS, "BENUTZERGRP")
VREK_DEFINE_COMMON_OPS(TBENUTZERGRP)

VREK_DEFINE_DEF(TLinkMAGruppe, TLinkMAGruppe_FIELDS, "LinkMaGruppe")
VREK_DEFINE_COMMON_OPS(TLinkMAGruppe)

VREK_DEFINE_DEF(TUSERINFO, TUSERINFO_FIELDS, "USERINFO")
VREK_DEFINE_COMMON_OPS(TUSERINFO)

VREK_DEFINE_DEF(TUSERINFOLINE, TUSERINFOLINE_FIELDS, "USERINFOLINE")
VREK_DEFINE_COMMON_OPS(TUSERINFOLINE)

VREK_DEFINE_DEF(TClientLog, TClientLog_FIELDS, "ClientLog")
VREK_DEFINE_COMMON_OPS(TClientLog)

VREK_DEFINE_DEF(TInventurKopf, TInventurKopf_FIELDS, "InventurKopf")
VREK_DEFINE_COMMON_OPS(TInventurKopf)

VREK_DEFINE_DEF_HISTORY(TINVENTUR, TINVENTUR_FIELDS, "Inventur",
    VREK_HK(iv_InventurKey, Plain), VREK_HK_TEXT("-"), VREK_HK(iv_Werk, Plain))
VREK_DEFINE_HISTORY(TINVENTUR)
VREK_DEFINE_COMMON_OPS(TINVENTUR)

int CmpMaStamm(const TMASTAMM& _a, const TMASTAMM& _b)
{
    if (const int c = CmpKeyNumber(_a.WerksNummer, _b.WerksNummer))
        return c;
    return CmpKeyText(_a.Login, _b.Login);
}

void TArrayMaStamm::SortByWerksNrLogin()
{
    SortWith(CmpMaStamm);
}

TMASTAMM TArrayMaStamm::BinSearchByWerksNrLogin(std::int32_t _WerksNr, const TString10& _Login) const
{
    TMASTAMM probe = Probe();
    probe.WerksNummer = _WerksNr;
    probe.Login = _Login;
    return Search(probe, CmpMaStamm);
}

int CmpKundeKundennr(const TKunde& _a, const TKunde& _b)
{
    return CmpKeyText(_a.KundenNr, _b.KundenNr);
}

TKunde TArrayKunde::BinSearchByKundennr(const TString12& _Kundennr) const
{
    TKunde probe = Probe();
    probe.KundenNr = _Kundennr;
    return Search(probe, CmpKundeKundennr);
}

void TArrayKunde::SortByKundennr()
{
    SortWith(CmpKundeKundennr);
}

int CmpWerke(const TWerke& _a, const TWerke& _b)
{
    return CmpKeyNumber(_a.wk_WerkNr, _b.wk_WerkNr);
}

void TArrayWerke::Sort()
{
    SortWith(CmpWerke);
}

TWerke TArrayWerke::Find(std::int32_t _Key) const
{
    TWerke probe = Probe();
    probe.wk_WerkNr = _Key;
    return Search(probe, CmpWerke);
}

int CmpBenutzerGrpGruppe(const TBENUTZERGRP& _a, const TBENUTZERGRP& _b)
{
    return CmpKeyText(_a.bg_Gruppe, _b.bg_Gruppe);
}

TBENUTZERGRP TArrayBenutzerGrp::BinSearchByGruppe(const QString& _Key) const
{
    TBENUTZERGRP probe = Probe();
    if (!SetKeyText(probe.bg_Gruppe, _Key))
        return EmptyItem();
    return Search(probe, CmpBenutzerGrpGruppe);
}

void TArrayBenutzerGrp::SortByGruppe()
{
    SortWith(CmpBenutzerGrpGruppe);
}

int CmpLinkFuellStDruckStWerkFStelleFDruck(const TLinkFuellStDruckSt& _a, const TLinkFuellStDruckSt& _b)
{
    if (const int c = CmpKeyNumber(_a.FuellStNr, _b.FuellStNr))
        return c;
    if (const int c = CmpKeyNumber(_a.WerksNr, _b.WerksNr))
        return c;
    return CmpKeyDouble(_a.FuellDruck, _b.FuellDruck);
}

void TArrayLinkFuellStDruckSt::SortByWerkFStelleFDruck()
{
    SortWith(CmpLinkFuellStDruckStWerkFStelleFDruck);
}

int CmpLinkMAGruppeMAID(const TLinkMAGruppe& _a, const TLinkMAGruppe& _b)
{
    return CmpKeyNumber(_a.lm_MAID, _b.lm_MAID);
}

int CmpLinkMAGruppeMAIDGruppe(const TLinkMAGruppe& _a, const TLinkMAGruppe& _b)
{
    if (const int c = CmpKeyNumber(_a.lm_MAID, _b.lm_MAID))
        return c;
    return CmpKeyText(_a.lm_Gruppe, _b.lm_Gruppe);
}

void TArrayLinkMAGruppe::SortByMaIDGruppe()
{
    SortWith(CmpLinkMAGruppeMAIDGruppe);
}

TLinkMAGruppe TArrayLinkMAGruppe::BinSearchByMaIDGruppe(std::int32_t _MaID, const TString10& _gruppe) const
{
    TLinkMAGruppe probe = Probe();
    probe.lm_MAID = _MaID;
    probe.lm_Gruppe = _gruppe;
    return Search(probe, CmpLinkMAGruppeMAIDGruppe);
}

int CmpWerkZuordnungTabIDWerkKey(const TWerkZuordnung& _a, const TWerkZuordnung& _b)
{
    if (const int c = CmpKeyNumber(_a.wz_TabID, _b.wz_TabID))
        return c;
    if (const int c = CmpKeyNumber(_a.wz_Werksnr, _b.wz_Werksnr))
        return c;
    return CmpKeyText(_a.wz_Key, _b.wz_Key);
}

TWerkZuordnung TArrayWerkZuordnung::BinSearchByTabIDWerkKey(std::int32_t _TabID, std::int32_t _WerksNr, const QString& _Key) const
{
    TWerkZuordnung probe = Probe();
    probe.wz_TabID = _TabID;
    probe.wz_Werksnr = _WerksNr;
    if (!SetKeyText(probe.wz_Key, _Key))
        return EmptyItem();
    return Search(probe, CmpWerkZuordnungTabIDWerkKey);
}

void TArrayWerkZuordnung::SortByTabIDWerkKey()
{
    SortWith(CmpWerkZuordnungTabIDWerkKey);
}

int CmpFillingAreaLocationKey(const TFillingArea& _a, const TFillingArea& _b)
{
    if (const int c = CmpKeyNumber(_a.fa_LocationNo, _b.fa_LocationNo))
        return c;
    return CmpKeyText(_a.fa_Key, _b.fa_Key);
}

void TArrayFillingArea::SortByLocationKey()
{
    SortWith(CmpFillingAreaLocationKey);
}

TFillingArea TArrayFillingArea::BinSearchByLocationKey(std::int32_t _Location, const QString& _Key) const
{
    TFillingArea probe = Probe();
    probe.fa_LocationNo = _Location;
    if (!SetKeyText(probe.fa_Key, _Key))
        return EmptyItem();
    return Search(probe, CmpFillingAreaLocationKey);
}

QString TKunde::ToRoutableAddress() const
{
    return Strasse + QStringLiteral(" ") + PLZ + QStringLiteral(" ") + Ort;
}

bool TKunde::HasCoordinates() const
{
    return !IsZeroValue(Latitude) && !IsZeroValue(Longitude);
}

bool TKundenAdressBlock::Compare(const TKundenAdressBlock& _CmpRec, bool _IgnoreIDChange) const
{
    static const char* const IdField[] = {"ka_ID", nullptr};
    return RecordEqual(*this, _CmpRec, _IgnoreIDChange ? IdField : nullptr);
}

bool TKundenAdressBlock::HasCoordinates() const
{
    return !IsZeroValue(ka_Latitude) && !IsZeroValue(ka_Longitude);
}

bool TKundenAdressBlock::HasCompleteAddress() const
{
    return !ka_Ort.Content().isEmpty() && !ka_Strasse.Content().isEmpty() && !ka_Vorname.Content().isEmpty()
        && !ka_CCODE.Content().isEmpty();
}

QString TKundenAdressBlock::ToRoutableAddress() const
{
    return ka_Strasse + QStringLiteral(" ") + ka_PLZ + QStringLiteral(" ") + ka_Ort;
}

QString TFillingArea::GenKey() const
{
    return QString::number(fa_LocationNo) + QStringLiteral("/") + fa_Key;
}

TArrayLinkMAGruppe TArrayLinkMAGruppe::GetMitarbeiterGruppen(std::int32_t _MitarbeiterLaufNummer) const
{
    TArrayLinkMAGruppe result;
    TLinkMAGruppe probe = Probe();
    probe.lm_MAID = _MitarbeiterLaufNummer;
    result.Items = Neighbours(IndexOf(probe, CmpLinkMAGruppeMAID),
                              [&](const TLinkMAGruppe& l) { return l.lm_MAID == _MitarbeiterLaufNummer; });
    return result;
}

int TArrayWerkZuordnung::GetIndex(const TWerkZuordnung& _WerkZuordnung) const
{
    return IndexOf(_WerkZuordnung, CmpWerkZuordnungTabIDWerkKey);
}
