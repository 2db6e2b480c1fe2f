#include "records_filling_control.h"

#include "record_keys.h"

VREK_DEFINE_DEF(TFillingControl_Steps, TFillingControl_Steps_FIELDS, "FillingControl_Steps")
VREK_DEFINE_COMMON_OPS(TFillingControl_Steps)

VREK_DEFINE_DEF(TFillingControl, TFillingControl_FIELDS, "FillingControl")
VREK_DEFINE_INIT(TFillingControl)
VREK_DEFINE_COMPARE(TFillingControl)
VREK_DEFINE_LINE(TFillingControl)

void TFillingControl::ClearString()
{
    fc_Step = QString();
}

VREK_DEFINE_DEF(TFillingControl_Values, TFillingControl_Values_FIELDS, "FillingControl_Values")
VREK_DEFINE_COMMON_OPS(TFillingControl_Values)

VREK_DEFINE_DEF_HISTORY(TStartFillCount, TStartFillCount_FIELDS, "StartFillCount",
    VREK_HK(se_EVID, Plain))
VREK_DEFINE_HISTORY(TStartFillCount)
VREK_DEFINE_COMMON_OPS(TStartFillCount)
