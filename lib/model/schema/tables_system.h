#ifndef MODEL_SCHEMA_TABLES_SYSTEM_H
#define MODEL_SCHEMA_TABLES_SYSTEM_H

#include "records/record_base.h"

// Rows of the system tables that no record type of the model mirrors: settings, change
// history, change marks of the caches and record locks. Their structs exist only to carry
// the description; the data modules read and write these tables themselves.

// Setting: one row per class, section and key (and company)
#define TSchemaParameter_FIELDS(C) \
    C(Klasse, String, 30, "", cfKey) \
    C(Abschnitt, String, 30, "", cfKey) \
    C(Schluessel, String, 50, "", cfKey) \
    C(Wert, String, 100, "", 0) \
    C(Einheit, String, 20, "", 0) \
    C(WertType, Int32, 0, "", 0) \
    C(OberGrenze, String, 30, "", 0) \
    C(Untergrenze, String, 30, "", 0) \
    C(Information, String, 255, "", 0) \
    C(EditFolge, Int32, 0, "", 0) \
    C(New, Int32, 0, "", 0) \
    C(DocuKey, String, 30, "", 0) \
    C(InsertDate, DateTimeEx, 0, "", 0) \
    C(ChangeDate, DateTimeEx, 0, "", 0) \
    C(AdminPermission, Int32, 0, "", 0) \
    C(Mandant, Int32, 0, "", cfKey)

struct TSchemaParameter {
    VREK_RECORD(TSchemaParameter, TSchemaParameter_FIELDS)
};

// One line of the description of a setting
#define TSchemaParamBeschreibung_FIELDS(C) \
    C(InfoKey, Int32, 0, "", cfKey) \
    C(Klasse, String, 30, "", cfKey) \
    C(Abschnitt, String, 30, "", cfKey) \
    C(Schluessel, String, 50, "", cfKey) \
    C(ZNum, Int32, 0, "", cfKey) \
    C(Info, String, 80, "", 0) \
    C(Mandant, Int32, 0, "", cfKey)

struct TSchemaParamBeschreibung {
    VREK_RECORD(TSchemaParamBeschreibung, TSchemaParamBeschreibung_FIELDS)
};

// Head of one change of one row
#define TSchemaHistKopf_FIELDS(C) \
    C(hk_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(hk_tabname, String, 40, "", 0) \
    C(hk_funcID, Int32, 0, "", 0) \
    C(hk_key, String, 60, "", 0) \
    C(hk_datum, DateTimeEx, 0, "", 0) \
    C(hk_user, String, 30, "", 0) \
    C(hk_pcname, String, 30, "", 0) \
    C(hk_Where, String, 200, "", 0)

struct TSchemaHistKopf {
    VREK_RECORD(TSchemaHistKopf, TSchemaHistKopf_FIELDS)
};

// One changed column of a change
#define TSchemaHistZeile_FIELDS(C) \
    C(hz_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(hz_kopfID, Int32, 0, "", 0) \
    C(hz_feld, String, 30, "", 0) \
    C(hz_altwert, String, 100, "", 0) \
    C(hz_neuwert, String, 100, "", 0)

struct TSchemaHistZeile {
    VREK_RECORD(TSchemaHistZeile, TSchemaHistZeile_FIELDS)
};

// Time of the last change of one cached table
#define TSchemaTabChange_FIELDS(C) \
    C(tab_name, String, 30, "", cfKey) \
    C(lzt_time, DateTimeEx, 0, "", 0) \
    C(pc_name, String, 30, "", 0)

struct TSchemaTabChange {
    VREK_RECORD(TSchemaTabChange, TSchemaTabChange_FIELDS)
};

// Lock of one record being edited
#define TSchemaEditLock_FIELDS(C) \
    C(Tabelle, String, 30, "", cfNotNull) \
    C(SatzID, Int32, 0, "", 0) \
    C(RefNum, String, 255, "", 0) \
    C(Programm, String, 30, "", 0) \
    C(UserLogin, String, 10, "", 0) \
    C(LockTime, DateTime, 0, "", 0)

struct TSchemaEditLock {
    VREK_RECORD(TSchemaEditLock, TSchemaEditLock_FIELDS)
};

#endif
