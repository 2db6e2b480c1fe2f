#ifndef MODEL_RECORDS_RECORDS_PLANT_H
#define MODEL_RECORDS_RECORDS_PLANT_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

// A plant
#define TWerke_FIELDS(C) \
    C(wk_UID, Int32, 0, "UID", cfIdentity) \
    C(wk_WerkNr, Int32, 0, "WerkNr", cfKey) \
    C(wk_Bezeichnung, String, 40, "Bezeichnung", 0) \
    C(wk_RepLocation, Int32, 0, "LocationNo", 0) \
    C(wk_Gruppe, Int32, 0, "Gruppe", 0) \
    C(wk_SapWerk, String, 4, "SapWerk", 0) \
    C(wk_FuellKZ, String, 1, "FuellKZ", 0) \
    C(wk_Region, String, 40, "Region", 0) \
    C(wk_Department, String, 40, "Department", 0) \
    C(wk_Name1, String, 35, "Name1", 0) \
    C(wk_Name2, String, 35, "Name2", 0) \
    C(wk_Name3, String, 35, "Name3", 0) \
    C(wk_Strasse, String, 35, "Strasse", 0) \
    C(wk_PLZ, String, 10, "PLZ", 0) \
    C(wk_Ort, String, 35, "Ort", 0) \
    C(wk_CCODE, String, 3, "CCODE", 0) \
    C(wk_ResponsibleVisit, String, 40, "ResponsibleVisit", 0) \
    C(wk_SupervisorRetest, String, 40, "SupervisorRetest", 0) \
    C(wk_Inspector, String, 40, "Inspector", 0) \
    C(wk_NotificationNoPi, String, 40, "NotificationNoPi", 0) \
    C(wk_NotificationNoNonPi, String, 40, "NotificationNoNonPi", 0) \
    C(wk_ShortLocCode, String, 5, "ShortLocCode", 0) \
    C(wk_MusterPI, String, 20, "MusterPI", 0) \
    C(wk_MusterNonPi, String, 20, "MusterNonPi", 0) \
    C(wk_QualityDoc, String, 30, "QualityDoc", 0) \
    C(wk_Requestor, String, 50, "Requestor", 0) \
    C(wk_RequestorInfo, String, 100, "RequestorInfo", 0) \
    C(wk_DepartmentNo, String, 10, "DepartmentNo", 0) \
    C(wk_Schicht1Start, String, 8, "Schicht1Start", 0) \
    C(wk_Schicht2Start, String, 8, "Schicht2Start", 0) \
    C(wk_Schicht3Start, String, 8, "Schicht3Start", 0) \
    C(wk_ZeitOffset, String, 8, "ZeitOffset", 0) \
    C(wk_SchichtMuster, String, 15, "SchichtMuster", 0) \
    C(wk_LoginAll, Bool, 0, "LoginAll", 0) \
    C(wk_LabelPrinterKey, String, 20, "LabelPrinterKey", 0) \
    C(wk_TimeZoneID, Int32, 0, "TimeZoneID", 0) \
    C(wk_TargetSystem, Int32, 0, "TargetSystem", 0) \
    C(wk_BIDCompany, String, 50, "BIDCompany", 0) \
    C(wk_RetestMethods, Int32, 0, "RetestMethods", 0) \
    C(wk_CustomerCylResponsible, Bool, 0, "CustomerCylResponsible", 0) \
    C(wk_BatchPrinterKey, String, 20, "BatchPrinterKey", 0) \
    C(wk_CylErpTrans, Int32, 0, "CylErpTrans", 0) \
    C(wk_FillErpTrans, Int32, 0, "FillErpTrans", 0) \
    C(wk_Aendd, DateTimeEx, 0, "Aendd", cfNoCompare | cfNoLine)

struct TWerke {
    VREK_RECORD(TWerke, TWerke_FIELDS)
    VREK_COMMON_OPS(TWerke)
};

using TArrayWerkeFilterFunc = TRecordArray<TWerke>::TFilterFunc;
int CmpWerke(const TWerke& _a, const TWerke& _b);

class TArrayWerke : public TRecordArray<TWerke> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void Sort();
    TWerke Find(std::int32_t _Key) const;
};

// The plant of a computer
#define TCLIENTWERK_FIELDS(C) \
    C(cw_ClientName, String, 30, "", 0) \
    C(cw_WerksNr, Int32, 0, "", 0)

struct TCLIENTWERK {
    VREK_RECORD(TCLIENTWERK, TCLIENTWERK_FIELDS)
    VREK_COMMON_OPS(TCLIENTWERK)
};

using TCLIENTWERKFilterFunc = TRecordArray<TCLIENTWERK>::TFilterFunc;

class TArrayClientWerk : public TRecordArray<TCLIENTWERK> {
public:
    using TRecordArray::Assign;
};

// A lookup row (table id and key) assigned to a plant
#define TWerkZuordnung_FIELDS(C) \
    C(wz_TabID, Int32, 0, "", 0) \
    C(wz_Werksnr, Int32, 0, "", 0) \
    C(wz_Key, String, 25, "", 0)

struct TWerkZuordnung {
    VREK_RECORD(TWerkZuordnung, TWerkZuordnung_FIELDS)
    VREK_COMMON_OPS(TWerkZuordnung)
};

using TWerkZuordnungFilterFunc = TRecordArray<TWerkZuordnung>::TFilterFunc;
int CmpWerkZuordnungTabIDWerkKey(const TWerkZuordnung& _a, const TWerkZuordnung& _b);

class TArrayWerkZuordnung : public TRecordArray<TWerkZuordnung> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    TWerkZuordnung BinSearchByTabIDWerkKey(std::int32_t _TabID, std::int32_t _WerksNr, const QString& _Key) const;
    void SortByTabIDWerkKey();
    // Index of the first element equal in table id, plant and key, or -1.
    int GetIndex(const TWerkZuordnung& _WerkZuordnung) const;
};

// A filling station of a plant
#define TFUELLSTELLE_FIELDS(C) \
    C(FuellStellenNr, Int32, 0, "", cfKey) \
    C(WerksNr, Int32, 0, "", cfKey) \
    C(Beschreibung, String, 40, "", 0) \
    C(KurzBezeichnung, String, 12, "", 0) \
    C(FuellArt, String, 1, "", 0) \
    C(BehaelterZahl, Int32, 0, "", 0) \
    C(GasartFilter, String, 255, "", 0) \
    C(GasartSperre, String, 255, "", 0) \
    C(MitRefBeh, Int32, 0, "", 0) \
    C(CCODE, String, 2, "", 0) \
    C(AenderDatum, DateTimeEx, 0, "", 0) \
    C(MenuFunktion, Int32, 0, "", 0) \
    C(SteuerURL, String, 40, "", 0) \
    C(FillingArea, String, 20, "", 0) \
    C(ScanAdditionalBID, Bool, 0, "", 0) \
    C(BatchPrinterKey, String, 20, "", 0) \
    C(PalErfassung, Bool, 0, "", 0) \
    C(PalPflicht, Bool, 0, "", 0) \
    C(UeberStrom, Bool, 0, "", 0) \
    C(UeberMaxBeh, Int32, 0, "", 0) \
    C(UeberSizeLimit, Double, 0, "", 0) \
    C(AnaEinfach, Bool, 0, "", 0) \
    C(PalRecordStep, Bool, 0, "", 0) \
    C(AutoFillProcess, Bool, 0, "", 0) \
    C(ScanEquipment, Bool, 0, "", 0) \
    C(BatchPrintInactive, Bool, 0, "", 0) \
    C(ExternReferenz, String, 30, "", cfNoCompare | cfNoLine)

struct TFUELLSTELLE {
    VREK_RECORD(TFUELLSTELLE, TFUELLSTELLE_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TFUELLSTELLE)
};

class TArrayFuellstelle : public TRecordArray<TFUELLSTELLE> {
public:
    using TRecordArray::Add;
};

// A working and test pressure stage of a filling station
#define TLinkFuellStDruckSt_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(FuellStNr, Int32, 0, "", 0) \
    C(WerksNr, Int32, 0, "", 0) \
    C(FuellDruck, Double, 0, "", 0) \
    C(PruefDruck, Double, 0, "", 0)

struct TLinkFuellStDruckSt {
    VREK_RECORD(TLinkFuellStDruckSt, TLinkFuellStDruckSt_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TLinkFuellStDruckSt)
};

using TLinkFuellStDruckStFilterFunc = TRecordArray<TLinkFuellStDruckSt>::TFilterFunc;
int CmpLinkFuellStDruckStWerkFStelleFDruck(const TLinkFuellStDruckSt& _a, const TLinkFuellStDruckSt& _b);

class TArrayLinkFuellStDruckSt : public TRecordArray<TLinkFuellStDruckSt> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByWerkFStelleFDruck();
};

// A filling area of a location
#define TFillingArea_FIELDS(C) \
    C(fa_LocationNo, Int32, 0, "", 0) \
    C(fa_Key, String, 20, "", 0) \
    C(fa_Desc, String, 50, "", 0) \
    C(fa_CCODE, String, 2, "", 0)

struct TFillingArea {
    VREK_RECORD(TFillingArea, TFillingArea_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TFillingArea)
    // Location number "/" filling area key.
    QString GenKey() const;
};

using TFillingAreaFilterFunc = TRecordArray<TFillingArea>::TFilterFunc;
int CmpFillingAreaLocationKey(const TFillingArea& _a, const TFillingArea& _b);

class TArrayFillingArea : public TRecordArray<TFillingArea> {
public:
    using TRecordArray::Assign;
    void SortByLocationKey();
    TFillingArea BinSearchByLocationKey(std::int32_t _Location, const QString& _Key) const;
};

// A customer
#define TKunde_FIELDS(C) \
    C(KUNID, Int32, 0, "", cfKey) \
    C(KundenNr, String, 12, "", 0) \
    C(MatchCode, String, 20, "", 0) \
    C(Anrede, String, 30, "", 0) \
    C(Vorname, String, 35, "", 0) \
    C(Name1, String, 100, "", 0) \
    C(Name2, String, 100, "", 0) \
    C(Name3, String, 100, "", 0) \
    C(Strasse, String, 100, "", 0) \
    C(PLZ, String, 10, "", 0) \
    C(Ort, String, 100, "", 0) \
    C(CCODE, String, 2, "", 0) \
    C(KuGruppe, Int32, 0, "", 0) \
    C(AnlageDatum, DateTimeEx, 0, "", 0) \
    C(AnlageLogin, String, 10, "", 0) \
    C(AenderDatum, DateTimeEx, 0, "", 0) \
    C(AenderLogin, String, 10, "", 0) \
    C(SteuerNummer, String, 16, "", 0) \
    C(Gesperrt, Bool, 0, "", 0) \
    C(SperrLevel, Int32, 0, "", 0) \
    C(SperrVermerk, String, 255, "", 0) \
    C(ErpSperrLevel, Int32, 0, "", 0) \
    C(ErpSperrVermerk, String, 255, "", 0) \
    C(EMail, String, 80, "", 0) \
    C(IsPlant, Bool, 0, "", 0) \
    C(IDCardNo, String, 30, "", 0) \
    C(PhoneNo, String, 80, "", 0) \
    C(Latitude, Double, 0, "", 0) \
    C(Longitude, Double, 0, "", 0) \
    C(UnloadTime, Int32, 0, "", 0) \
    C(MaxVehicleSize, Int32, 0, "", 0) \
    C(UnloadEquipmentReq, Text, 0, "", 0) \
    C(ContactName, String, 255, "", 0) \
    C(ContactEMail, String, 255, "", 0) \
    C(ContactPhone, String, 50, "", 0) \
    C(ContactMethod, Int32, 0, "", 0)

struct TKunde {
    VREK_RECORD(TKunde, TKunde_FIELDS)
    VREK_COMMON_OPS(TKunde)
    // Street, postal code and town separated by single blanks.
    QString ToRoutableAddress() const;
    // False when latitude or longitude is 0.
    bool HasCoordinates() const;
};

using TKundeFilterFunc = TRecordArray<TKunde>::TFilterFunc;
int CmpKundeKundennr(const TKunde& _a, const TKunde& _b);

class TArrayKunde : public TRecordArray<TKunde> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    TKunde BinSearchByKundennr(const TString12& _Kundennr) const;
    void SortByKundennr();
};

// An address block of a customer
#define TKundenAdressBlock_FIELDS(C) \
    C(ka_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ka_KUNID, Int32, 0, "", 0) \
    C(ka_KundenNr, String, 12, "", 0) \
    C(ka_MatchCode, String, 20, "", 0) \
    C(ka_Anrede, String, 30, "", 0) \
    C(ka_Vorname, String, 35, "", 0) \
    C(ka_Name1, String, 100, "", 0) \
    C(ka_Name2, String, 100, "", 0) \
    C(ka_Name3, String, 100, "", 0) \
    C(ka_Strasse, String, 100, "", 0) \
    C(ka_PLZ, String, 10, "", 0) \
    C(ka_Ort, String, 100, "", 0) \
    C(ka_CCODE, String, 2, "", 0) \
    C(ka_KuGruppe, Int32, 0, "", 0) \
    C(ka_AnlageDatum, DateTimeEx, 0, "", 0) \
    C(ka_SteuerNummer, String, 16, "", 0) \
    C(ka_EMail, String, 80, "", 0) \
    C(ka_IsPlant, Bool, 0, "", 0) \
    C(ka_Latitude, Double, 0, "", 0) \
    C(ka_Longitude, Double, 0, "", 0)

struct TKundenAdressBlock {
    VREK_RECORD(TKundenAdressBlock, TKundenAdressBlock_FIELDS)
    VREK_DECLARE_INIT
    VREK_DECLARE_CLEARSTRING
    VREK_DECLARE_LINE
    // The common comparison; with _IgnoreIDChange ka_ID is left out.
    bool Compare(const TKundenAdressBlock& _CmpRec, bool _IgnoreIDChange = false) const;
    bool HasCoordinates() const;
    // Town, street, first name and country code are all given.
    bool HasCompleteAddress() const;
    QString ToRoutableAddress() const;
};

// A request to update a customer from outside data
#define TKundeQuery_FIELDS(C) \
    C(KundenNr, Double, 0, "", 0) \
    C(AnfrageDatum, DateTimeEx, 0, "", 0) \
    C(UpdateDatum, DateTimeEx, 0, "", 0)

struct TKundeQuery {
    VREK_RECORD(TKundeQuery, TKundeQuery_FIELDS)
    VREK_COMMON_OPS(TKundeQuery)
};

// An employee (user)
#define TMASTAMM_FIELDS(C) \
    C(LAUFNUMMER, Int32, 0, "", cfKey) \
    C(NACHNAME, String, 20, "", 0) \
    C(VORNAME, String, 20, "", 0) \
    C(STRASSE, String, 30, "", 0) \
    C(PERSONALNR, Int32, 0, "", 0) \
    C(KOSTENSTELLE, String, 10, "", 0) \
    C(USERLEVEL, Int32, 0, "", 0) \
    C(BENUTZERNAME, String, 20, "", 0) \
    C(Login, String, 10, "", 0) \
    C(GAKey, String, 15, "", 0) \
    C(WerksNummer, Int32, 0, "", 0) \
    C(Ausgeschieden, Bool, 0, "", 0) \
    C(SPasswort, String, 60, "", 0) \
    C(LetztesPasswort, DateTimeEx, 0, "", 0) \
    C(Sperre, Bool, 0, "", 0) \
    C(FalscheAnmeldung, Int32, 0, "", 0) \
    C(NeuesPasswort, Bool, 0, "", 0) \
    C(FixesPasswort, Bool, 0, "", 0) \
    C(IDCardNo, String, 30, "", 0) \
    C(RegNo, String, 30, "", 0) \
    C(Aendd, DateTimeEx, 0, "", cfNoCompare | cfNoLine)

struct TMASTAMM {
    VREK_RECORD(TMASTAMM, TMASTAMM_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TMASTAMM)
    void Clearstring() { ClearString(); }
};

using TMASTAMMFilterFunc = TRecordArray<TMASTAMM>::TFilterFunc;
int CmpMaStamm(const TMASTAMM& _a, const TMASTAMM& _b);

class TArrayMaStamm : public TRecordArray<TMASTAMM> {
public:
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByWerksNrLogin();
    TMASTAMM BinSearchByWerksNrLogin(std::int32_t _WerksNr, const TString10& _Login) const;
};

// A former password of an employee, stored as SPasswort is
#define TPasswortHist_FIELDS(C) \
    C(pwh_id, Int32, 0, "", 0) \
    C(pwh_passwort, String, 60, "pwh_pass", 0) \
    C(pwh_aenddatum, DateTimeEx, 0, "pwh_aendd", 0)

struct TPasswortHist {
    VREK_RECORD(TPasswortHist, TPasswortHist_FIELDS)
    VREK_COMMON_OPS(TPasswortHist)
};

// A user group
#define TBENUTZERGRP_FIELDS(C) \
    C(bg_Gruppe, String, 10, "", 0) \
    C(bg_Beschreibung, String, 40, "", 0) \
    C(bg_Level, Int32, 0, "", 0)

struct TBENUTZERGRP {
    VREK_RECORD(TBENUTZERGRP, TBENUTZERGRP_FIELDS)
    VREK_COMMON_OPS(TBENUTZERGRP)
};

using TBENUTZERGRPFilterFunc = TRecordArray<TBENUTZERGRP>::TFilterFunc;
int CmpBenutzerGrpGruppe(const TBENUTZERGRP& _a, const TBENUTZERGRP& _b);

class TArrayBenutzerGrp : public TRecordArray<TBENUTZERGRP> {
public:
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    TBENUTZERGRP BinSearchByGruppe(const QString& _Key) const;
    void SortByGruppe();
};

// An employee in a user group
#define TLinkMAGruppe_FIELDS(C) \
    C(lm_MAID, Int32, 0, "", 0) \
    C(lm_Gruppe, String, 10, "", 0) \
    C(lm_CCode, String, 2, "", 0)

struct TLinkMAGruppe {
    VREK_RECORD(TLinkMAGruppe, TLinkMAGruppe_FIELDS)
    VREK_COMMON_OPS(TLinkMAGruppe)
};

using TLinkMAGruppeFilterFunc = TRecordArray<TLinkMAGruppe>::TFilterFunc;
int CmpLinkMAGruppeMAID(const TLinkMAGruppe& _a, const TLinkMAGruppe& _b);
int CmpLinkMAGruppeMAIDGruppe(const TLinkMAGruppe& _a, const TLinkMAGruppe& _b);

class TArrayLinkMAGruppe : public TRecordArray<TLinkMAGruppe> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    using TRecordArray::Compare;
    void SortByMaIDGruppe();
    TLinkMAGruppe BinSearchByMaIDGruppe(std::int32_t _MaID, const TString10& _gruppe) const;
    // All group links of one employee; the array must be in lm_MAID order.
    TArrayLinkMAGruppe GetMitarbeiterGruppen(std::int32_t _MitarbeiterLaufNummer) const;
};

// A message from one user to another, with its lines in USERINFOLINE
#define TUSERINFO_FIELDS(C) \
    C(UI_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(UI_Datum, DateTimeEx, 0, "", 0) \
    C(UI_VonLogin, String, 10, "", 0) \
    C(UI_VonWerk, Int32, 0, "", 0) \
    C(UI_AnLogin, String, 10, "", 0) \
    C(UI_AnWerk, Int32, 0, "", 0) \
    C(UI_Status, Int32, 0, "", 0) \
    C(UI_Betreff, String, 30, "", 0)

struct TUSERINFO {
    VREK_RECORD(TUSERINFO, TUSERINFO_FIELDS)
    VREK_COMMON_OPS(TUSERINFO)
};

using TUSERINFOFilterFunc = TRecordArray<TUSERINFO>::TFilterFunc;

class TArrayUserInfo : public TRecordArray<TUSERINFO> {
public:
    using TRecordArray::Assign;
};

// One line of a user message
#define TUSERINFOLINE_FIELDS(C) \
    C(UL_ID, Int32, 0, "", 0) \
    C(UL_LNum, Int32, 0, "", 0) \
    C(UL_Text, String, 255, "", 0)

struct TUSERINFOLINE {
    VREK_RECORD(TUSERINFOLINE, TUSERINFOLINE_FIELDS)
    VREK_COMMON_OPS(TUSERINFOLINE)
};

// One entry of the client log (logins and client events)
#define TClientLog_FIELDS(C) \
    C(cl_Datum, DateTimeEx, 0, "", 0) \
    C(cl_Login, String, 10, "", 0) \
    C(cl_ClientName, String, 255, "", 0) \
    C(cl_RDPClientName, String, 255, "", 0) \
    C(cl_Werk, Int32, 0, "", 0) \
    C(cl_EventID, Int32, 0, "", 0) \
    C(cl_BIDNR, String, 18, "", 0) \
    C(cl_VarNum, Double, 0, "", 0) \
    C(cl_VarInt, Int32, 0, "", 0) \
    C(cl_VarText, String, 255, "", 0) \
    C(cl_OnLine, String, 40, "", 0)

struct TClientLog {
    VREK_RECORD(TClientLog, TClientLog_FIELDS)
    VREK_COMMON_OPS(TClientLog)
};

using TClientLogFilterFunc = TRecordArray<TClientLog>::TFilterFunc;

class TArrayClientLog : public TRecordArray<TClientLog> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
};

// A stock-taking of a plant
#define TInventurKopf_FIELDS(C) \
    C(ik_IKey, String, 8, "", 0) \
    C(ik_Werk, Int32, 0, "", 0) \
    C(ik_ErOeffnung, DateTimeEx, 0, "", 0) \
    C(ik_Abschluss, DateTimeEx, 0, "", 0) \
    C(ik_AnSAP, DateTimeEx, 0, "", 0)

struct TInventurKopf {
    VREK_RECORD(TInventurKopf, TInventurKopf_FIELDS)
    VREK_COMMON_OPS(TInventurKopf)
};

class TArrayInventurKopf : public TRecordArray<TInventurKopf> {
public:
};

// One item counted in a stock-taking
#define TINVENTUR_FIELDS(C) \
    C(iv_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(iv_InventurKey, String, 8, "", 0) \
    C(iv_BID, String, 18, "", 0) \
    C(iv_ScanDatum, DateTimeEx, 0, "", 0) \
    C(iv_Werk, Int32, 0, "", 0) \
    C(iv_Voll, String, 2, "", 0) \
    C(iv_Close, Int32, 0, "", 0) \
    C(iv_Gasart, String, 9, "", 0) \
    C(iv_Klasse, String, 4, "", 0) \
    C(iv_Type, String, 9, "", 0) \
    C(iv_Lagerort, Int32, 0, "", 0) \
    C(iv_BehStatus, Int32, 0, "", 0) \
    C(iv_ScanID, String, 6, "", 0) \
    C(iv_EventID, Int32, 0, "", 0) \
    C(iv_Login, String, 10, "", 0) \
    C(iv_Charge, String, 14, "", 0) \
    C(iv_FlaID, Int32, 0, "", 0) \
    C(iv_KundeNr, String, 12, "", 0) \
    C(iv_PalID, Int32, 0, "", 0) \
    C(iv_PalRefID, Int32, 0, "", 0) \
    C(iv_ArticleNo, String, 18, "", 0) \
    C(iv_Amount, Int32, 0, "", 0) \
    C(iv_PlvTeilBst, Int32, 0, "", 0)

struct TINVENTUR {
    VREK_RECORD(TINVENTUR, TINVENTUR_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TINVENTUR)
};

class TArrayInventur : public TRecordArray<TINVENTUR> {
public:
};

#endif
