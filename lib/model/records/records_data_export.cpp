#include "records_data_export.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TDataExportDefinition, TDataExportDefinition_FIELDS, "DataExportDefinition")
VREK_DEFINE_COMMON_OPS(TDataExportDefinition)

VREK_DEFINE_DEF(TDataExportProcess, TDataExportProcess_FIELDS, "DataExportProcess")
VREK_DEFINE_COMMON_OPS(TDataExportProcess)

TDataExportOutputFormat TDataExportDefinition::ded_TypedOutputFormat() const
{
    return ded_OutputFormat == 0 ? dedof_CSV : dedof_XML;
}
