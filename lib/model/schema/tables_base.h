#ifndef MODEL_SCHEMA_TABLES_BASE_H
#define MODEL_SCHEMA_TABLES_BASE_H

#include "records/record_base.h"
#include "records/records_gas.h"
#include "records/records_plant.h"

#include <span>

// Base tables of the shared database that the data modules read and write with rows of
// their own (rights, menu rights, stored files, retest sequences, restamping, notes, ERP
// requests, shipment checks ...), as far as no record type of the model mirrors them.

// Every table described here.
std::span<const TTableDefFunc> BaseSchemaTables();

// Right of one user group to one function of one module
#define TSchemaUserModule_FIELDS(C) \
    C(Login, String, 10, "", cfKey) \
    C(ModulName, String, 40, "", cfKey) \
    C(Funktion, String, 40, "", cfKey) \
    C(Berechtigt, Int32, 0, "", 0)

struct TSchemaUserModule {
    VREK_RECORD(TSchemaUserModule, TSchemaUserModule_FIELDS)
};

// Menu right of one user group in one program
#define TSchemaMnuGrpRechte_FIELDS(C) \
    C(mr_Applikation, String, 20, "", 0) \
    C(mr_Gruppe, String, 10, "", cfNotNull) \
    C(mr_MenuPunkt, String, 40, "", cfNotNull) \
    C(mr_Sichtbar, Bool, 0, "", 0) \
    C(mr_Aktiv, Bool, 0, "", 0)

struct TSchemaMnuGrpRechte {
    VREK_RECORD(TSchemaMnuGrpRechte, TSchemaMnuGrpRechte_FIELDS)
};

// Menu right of one user (older form)
#define TSchemaMenuRecht_FIELDS(C) \
    C(mr_User, String, 10, "", cfKey) \
    C(mr_MenuPunkt, String, 40, "", cfKey) \
    C(mr_Sichtbar, Bool, 0, "", 0) \
    C(mr_Aktiv, Bool, 0, "", 0)

struct TSchemaMenuRecht {
    VREK_RECORD(TSchemaMenuRecht, TSchemaMenuRecht_FIELDS)
};

// Menu item switched on or off for the whole installation
#define TSchemaSysRights_FIELDS(C) \
    C(menuitem, String, 40, "", cfKey) \
    C(enabled, Bool, 0, "", 0)

struct TSchemaSysRights {
    VREK_RECORD(TSchemaSysRights, TSchemaSysRights_FIELDS)
};

// Head of a text file stored in the database (print layouts, forms)
#define TSchemaTextFileHeader_FIELDS(C) \
    C(th_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(th_RelPfad, String, 255, "", 0) \
    C(th_FileName, String, 60, "", 0) \
    C(th_AenderDat, DateTimeEx, 0, "", 0) \
    C(th_Bereich, String, 40, "", 0) \
    C(th_SubBereich, String, 40, "", 0) \
    C(th_Beschreibung, String, 100, "", 0) \
    C(th_DBRefKey, Int32, 0, "", 0)

struct TSchemaTextFileHeader {
    VREK_RECORD(TSchemaTextFileHeader, TSchemaTextFileHeader_FIELDS)
};

// One line of a stored text file
#define TSchemaTextFileLine_FIELDS(C) \
    C(tl_KopfID, Int32, 0, "", cfKey) \
    C(tl_ZNum, Int32, 0, "", cfKey) \
    C(tl_Inhalt, String, 1024, "", 0)

struct TSchemaTextFileLine {
    VREK_RECORD(TSchemaTextFileLine, TSchemaTextFileLine_FIELDS)
};

// A binary file stored in the database (pictures, icons, language and form files)
#define TSchemaBinFiles_FIELDS(C) \
    C(bf_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bf_CCODE, String, 2, "", 0) \
    C(bf_filename, String, 60, "", 0) \
    C(bf_Bereich, String, 40, "", 0) \
    C(bf_Subbereich, String, 40, "", 0) \
    C(bf_AenderDat, DateTimeEx, 0, "", 0) \
    C(bf_Beschreibung, String, 255, "", 0) \
    C(bf_Blob, Text, 0, "", 0)

struct TSchemaBinFiles {
    VREK_RECORD(TSchemaBinFiles, TSchemaBinFiles_FIELDS)
};

// A rule of deviating test periods
#define TSchemaTestPeriodRules_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(Nr, Int32, 0, "", cfNotNull) \
    C(Kurzbez, String, 30, "", 0) \
    C(Ausdruck, String, 4000, "", 0) \
    C(Monate, Int32, 0, "", 0) \
    C(Method, Int32, 0, "", 0) \
    C(VisInspectionPeriod, Int32, 0, "", 0)

struct TSchemaTestPeriodRules {
    VREK_RECORD(TSchemaTestPeriodRules, TSchemaTestPeriodRules_FIELDS)
};

// Mark of a deleted row for the offline stations
#define TSchemaSysdelete_FIELDS(C) \
    C(sd_Tabelle, String, 30, "", 0) \
    C(sd_Key, Int32, 0, "", 0) \
    C(sd_Loeschdat, String, 21, "", 0) \
    C(sd_KeyFeldName, String, 30, "", 0)

struct TSchemaSysdelete {
    VREK_RECORD(TSchemaSysdelete, TSchemaSysdelete_FIELDS)
};

// Head of a shipment check
#define TSchemaLadungsPrKopf_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(PrNummer, String, 18, "", 0) \
    C(WerkPlan, Int32, 0, "", 0) \
    C(Anlagedatum, DateTimeEx, 0, "", 0) \
    C(StartScann, DateTimeEx, 0, "", 0) \
    C(Login, String, 10, "", 0)

struct TSchemaLadungsPrKopf {
    VREK_RECORD(TSchemaLadungsPrKopf, TSchemaLadungsPrKopf_FIELDS)
};

// One scanned line of a shipment check
#define TSchemaLadungsPrZeile_FIELDS(C) \
    C(ID, Int32, 0, "", cfIdentity | cfKey) \
    C(KopfID, Int32, 0, "", 0) \
    C(KZTemp, Bool, 0, "", 0) \
    C(Transaktion, String, 5, "", 0) \
    C(Werk, Int32, 0, "", 0) \
    C(ScannFolge, Int32, 0, "", 0) \
    C(ScannDatum, DateTimeEx, 0, "", 0) \
    C(ScannID, String, 6, "", 0) \
    C(Login, String, 10, "", 0) \
    C(Bidnr, String, 18, "", 0) \
    C(ArtNr, String, 18, "", 0) \
    C(Charge, String, 14, "", 0) \
    C(Menge, Double, 0, "", 0) \
    C(FZuStand, Int32, 0, "", 0) \
    C(IsPallet, Bool, 0, "", 0) \
    C(AnSapDatum, DateTimeEx, 0, "", 0)

struct TSchemaLadungsPrZeile {
    VREK_RECORD(TSchemaLadungsPrZeile, TSchemaLadungsPrZeile_FIELDS)
};

// Request of a scanner for global batch numbers
#define TSchemaChargenQuery_FIELDS(C) \
    C(Werksnummer, Int32, 0, "", 0) \
    C(Gasart, String, 9, "", 0) \
    C(FillingArea, String, 20, "", 0) \
    C(ScannerID, String, 6, "", 0) \
    C(Anfragedatum, DateTimeEx, 0, "", 0) \
    C(LetztSapAntwort, DateTimeEx, 0, "", 0)

struct TSchemaChargenQuery {
    VREK_RECORD(TSchemaChargenQuery, TSchemaChargenQuery_FIELDS)
};

// Restamping of a cylinder's owner number
#define TSchemaUmstanz_FIELDS(C) \
    C(BUCHID, Int32, 0, "", cfIdentity | cfKey) \
    C(EVENTID, Int32, 0, "", 0) \
    C(FLAID, Int32, 0, "", 0) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(FUELLER, String, 10, "", 0) \
    C(AltCCODE, String, 2, "", 0) \
    C(AltArt, String, 2, "", 0) \
    C(AltGroesse, Double, 0, "", 0) \
    C(AltNummer, String, 14, "", 0) \
    C(NeuCCODE, String, 2, "", 0) \
    C(NeuArt, String, 2, "", 0) \
    C(NeuGroesse, Double, 0, "", 0) \
    C(NeuNummer, String, 14, "", 0) \
    C(AltNum, String, 14, "", 0) \
    C(NeuNum, String, 14, "", 0)

struct TSchemaUmstanz {
    VREK_RECORD(TSchemaUmstanz, TSchemaUmstanz_FIELDS)
};

// Sequence of one pressure test
#define TSchemaPrAblauf_FIELDS(C) \
    C(PRUEFID, Int32, 0, "", cfIdentity | cfKey) \
    C(DATUM, DateTimeEx, 0, "", 0) \
    C(NENNDRUCKANSTIEG, Double, 0, "", 0) \
    C(PRUEFDRUCK, Double, 0, "", 0) \
    C(ISTDRUCK, Double, 0, "", 0) \
    C(HALTEDAUER, Double, 0, "", 0) \
    C(PRUEFBEGINN, DateTimeEx, 0, "", 0) \
    C(PRUEFENDE, DateTimeEx, 0, "", 0) \
    C(GRAFIKDATEI, String, 40, "", 0) \
    C(PRUEFER, Int32, 0, "", 0) \
    C(ERGEBNIS, String, 1, "", 0) \
    C(CHARGENNR, String, 14, "", 0) \
    C(STELLE, Int32, 0, "", 0)

struct TSchemaPrAblauf {
    VREK_RECORD(TSchemaPrAblauf, TSchemaPrAblauf_FIELDS)
};

// One line of a note kept for a booking
#define TSchemaVermerke_FIELDS(C) \
    C(TabID, Int32, 0, "", cfKey) \
    C(BuID, Int32, 0, "", cfKey) \
    C(ZNum, Int32, 0, "", cfKey) \
    C(Inhalt, String, 255, "", 0)

struct TSchemaVermerke {
    VREK_RECORD(TSchemaVermerke, TSchemaVermerke_FIELDS)
};

// Copy of the inventory rows of a closed stock-taking: the same columns as the inventory
struct TSchemaInventurBAK {
    VREK_RECORD(TSchemaInventurBAK, TINVENTUR_FIELDS)
};

// Analysis values waiting to be taken over: the same columns as the analysis values
struct TSchemaAnalysenWerteTemp {
    VREK_RECORD(TSchemaAnalysenWerteTemp, TANALYSENWERTE_FIELDS)
};

// Filling totals per day, gas and cylinder kind (read by the total filling report)
#define TSchemaFuellstatistik_FIELDS(C) \
    C(Datum, DateTimeEx, 0, "", 0) \
    C(Gasart, String, 9, "", 0) \
    C(BehKla, String, 4, "", 0) \
    C(BehTyp, String, 9, "", 0) \
    C(Anzahl, Int32, 0, "", 0) \
    C(FuellWert, Double, 0, "", 0) \
    C(FEinheit, String, 2, "", 0)

struct TSchemaFuellstatistik {
    VREK_RECORD(TSchemaFuellstatistik, TSchemaFuellstatistik_FIELDS)
};

// Change mark of a cylinder for the SAP interface
#define TSchemaSAPBehTrigger_FIELDS(C) \
    C(FlaID, Int32, 0, "", cfNotNull) \
    C(AENDD, DateTimeEx, 0, "", 0) \
    C(BatchKZ, String, 1, "", 0) \
    C(Gueltig, Int32, 0, "", 0) \
    C(WerksNr, Int32, 0, "", 0) \
    C(UID, String, 38, "", 0) \
    C(EventID, Int32, 0, "", 0) \
    C(TRANTOKEN, Int64, 0, "", 0)

struct TSchemaSAPBehTrigger {
    VREK_RECORD(TSchemaSAPBehTrigger, TSchemaSAPBehTrigger_FIELDS)
};

// Reservation of a unique key per identifier (drawn by the database)
#define TSchemaUniqueKey_FIELDS(C) \
    C(uk_Identifier, String, 10, "", cfKey) \
    C(uk_Key, Int32, 0, "", cfKey) \
    C(uk_User, String, 10, "", 0) \
    C(uk_Plant, Int32, 0, "", 0) \
    C(uk_ReservationDate, DateTime, 0, "", 0) \
    C(uk_Computer, String, 128, "", 0)

struct TSchemaUniqueKey {
    VREK_RECORD(TSchemaUniqueKey, TSchemaUniqueKey_FIELDS)
};

// Validation script of one dialog
#define TSchemaSysValScripts_FIELDS(C) \
    C(FormName, String, 255, "", cfKey) \
    C(JSValCode, Text, 0, "", cfNotNull)

struct TSchemaSysValScripts {
    VREK_RECORD(TSchemaSysValScripts, TSchemaSysValScripts_FIELDS)
};

// Time taken by a piece of terminal work
#define TSchemaZeitReg_FIELDS(C) \
    C(zr_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(zr_TabID, String, 10, "", 0) \
    C(zr_Login, String, 10, "", 0) \
    C(zr_Werk, Int32, 0, "", 0) \
    C(zr_BeginnGesamt, DateTimeEx, 0, "", 0) \
    C(zr_BeginnBeh, DateTimeEx, 0, "", 0) \
    C(zr_EndeBeh, DateTimeEx, 0, "", 0) \
    C(zr_EndeGesamt, DateTimeEx, 0, "", 0) \
    C(zr_Barcode, String, 18, "", 0) \
    C(zr_ScannerID, String, 6, "", 0) \
    C(zr_Info, String, 50, "", 0) \
    C(zr_Type, String, 10, "", 0) \
    C(zr_Wert, String, 50, "", 0)

struct TSchemaZeitReg {
    VREK_RECORD(TSchemaZeitReg, TSchemaZeitReg_FIELDS)
};

// Barcode identifier scanned at a terminal and not known to the system
#define TSchemaUnknownBIDs_FIELDS(C) \
    C(ukb_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ukb_Location, Int32, 0, "", 0) \
    C(ukb_Login, String, 10, "", 0) \
    C(ukb_ScannerID, String, 6, "", 0) \
    C(ukb_BID, String, 18, "", 0) \
    C(ukb_TimeStamp, DateTimeEx, 0, "", 0)

struct TSchemaUnknownBIDs {
    VREK_RECORD(TSchemaUnknownBIDs, TSchemaUnknownBIDs_FIELDS)
};

// Use of a program per month, server, database, client, computer and user
#define TSchemaSysRunInfo_FIELDS(C) \
    C(yi_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(yi_Year, Int32, 0, "", 0) \
    C(yi_Month, Int32, 0, "", 0) \
    C(yi_LogonCount, Int32, 0, "", 0) \
    C(yi_LastLogonUTC, DateTime, 0, "", 0) \
    C(yi_DBServer, String, 128, "", 0) \
    C(yi_DBName, String, 128, "", 0) \
    C(yi_ClientName, String, 64, "", 0) \
    C(yi_PCName, String, 64, "", 0) \
    C(yi_SessionName, String, 64, "", 0) \
    C(yi_Application, String, 255, "", 0) \
    C(yi_AppVerNo, Int32, 0, "", 0) \
    C(yi_AppVerStr, String, 50, "", 0) \
    C(yi_Windows, String, 100, "", 0) \
    C(yi_UserName, String, 64, "", 0) \
    C(yi_TimeZone, Int32, 0, "", 0)

struct TSchemaSysRunInfo {
    VREK_RECORD(TSchemaSysRunInfo, TSchemaSysRunInfo_FIELDS)
};

// Session of a terminal scanner: when it last did something
#define TSchemaTerminalSession_FIELDS(C) \
    C(ts_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ts_ScannerID, String, 6, "", 0) \
    C(ts_Changed, DateTimeEx, 0, "", 0)

struct TSchemaTerminalSession {
    VREK_RECORD(TSchemaTerminalSession, TSchemaTerminalSession_FIELDS)
};

// Bundle numbers given out, with the barcode and class of the bundle
#define TSchemaBuendelNummer_FIELDS(C) \
    C(bn_SBUENDEL, Int32, 0, "", 0) \
    C(bn_BidNr, String, 18, "", 0) \
    C(bn_BehKla, String, 4, "", 0)

struct TSchemaBuendelNummer {
    VREK_RECORD(TSchemaBuendelNummer, TSchemaBuendelNummer_FIELDS)
};

// Filling of an analysis (only the barcode column is known to the programs)
#define TSchemaAnaFuellungen_FIELDS(C) \
    C(af_BID, String, 18, "", 0)

struct TSchemaAnaFuellungen {
    VREK_RECORD(TSchemaAnaFuellungen, TSchemaAnaFuellungen_FIELDS)
};

// Deletion note of a barcode (only the barcode column is known to the programs)
#define TSchemaLoeschInfo_FIELDS(C) \
    C(KeyBID, String, 18, "", 0)

struct TSchemaLoeschInfo {
    VREK_RECORD(TSchemaLoeschInfo, TSchemaLoeschInfo_FIELDS)
};

#endif
