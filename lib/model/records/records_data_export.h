#ifndef MODEL_RECORDS_RECORDS_DATA_EXPORT_H
#define MODEL_RECORDS_RECORDS_DATA_EXPORT_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

// A stored query that outside systems may have run, with its output form
#define TDataExportDefinition_FIELDS(C) \
    C(ded_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(ded_Key, String, 50, "", 0) \
    C(ded_IsActive, Bool, 0, "", 0) \
    C(ded_DataQuery, Text, 0, "", 0) \
    C(ded_OutputFormat, Int32, 0, "", 0) \
    C(ded_CSVSeparator, String, 10, "", 0) \
    C(ded_IncludeColHeader, Bool, 0, "ded_IncludeColHeaders", 0) \
    C(ded_LastChange, DateTimeEx, 0, "", 0) \
    C(ded_ChangeUser, String, 10, "", 0) \
    C(ded_ChangePlant, Int32, 0, "", 0) \
    C(ded_CreateUser, String, 10, "", 0) \
    C(ded_CreatePlant, Int32, 0, "", 0) \
    C(ded_SecurityToken, String, 40, "", 0) \
    C(ded_Description, String, 255, "", cfNoCompare) \
    C(ded_LiveTime, Double, 0, "", 0)

struct TDataExportDefinition {
    VREK_RECORD(TDataExportDefinition, TDataExportDefinition_FIELDS)
    VREK_COMMON_OPS(TDataExportDefinition)
    // dedof_CSV for output format 0, dedof_XML for any other value.
    TDataExportOutputFormat ded_TypedOutputFormat() const;
};

using TDataExportDefinitionFilterFunc = TRecordArray<TDataExportDefinition>::TFilterFunc;

class TArrayDataExportDefinition : public TRecordArray<TDataExportDefinition> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

// The log entry of one run of an export
#define TDataExportProcess_FIELDS(C) \
    C(dep_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(dep_DefKey, String, 50, "", 0) \
    C(dep_Time, DateTimeEx, 0, "", 0) \
    C(dep_ClientName, String, 255, "", 0) \
    C(dep_ErrorCode, Int32, 0, "", 0) \
    C(dep_ErrorMsg, String, 255, "", 0) \
    C(dep_CallCount, Int32, 0, "", 0) \
    C(dep_Finished, Bool, 0, "", 0) \
    C(dep_EndofLive, DateTimeEx, 0, "", 0)

struct TDataExportProcess {
    VREK_RECORD(TDataExportProcess, TDataExportProcess_FIELDS)
    VREK_COMMON_OPS(TDataExportProcess)
};

using TDataExportProcessFilterFunc = TRecordArray<TDataExportProcess>::TFilterFunc;

class TArrayDataExportProcess : public TRecordArray<TDataExportProcess> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
};

#endif
