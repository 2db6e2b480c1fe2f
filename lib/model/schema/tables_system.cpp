#include "tables_system.h"

VREK_DEFINE_DEF(TSchemaParameter, TSchemaParameter_FIELDS, "Parameter")
VREK_DEFINE_DEF(TSchemaParamBeschreibung, TSchemaParamBeschreibung_FIELDS, "ParamBeschreibung")
VREK_DEFINE_DEF(TSchemaHistKopf, TSchemaHistKopf_FIELDS, "HistKopf")
VREK_DEFINE_DEF(TSchemaHistZeile, TSchemaHistZeile_FIELDS, "HistZeile")
VREK_DEFINE_DEF(TSchemaTabChange, TSchemaTabChange_FIELDS, "TABCHANGE")
VREK_DEFINE_DEF(TSchemaEditLock, TSchemaEditLock_FIELDS, "editlock")
