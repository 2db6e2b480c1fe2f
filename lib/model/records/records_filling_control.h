#ifndef MODEL_RECORDS_RECORDS_FILLING_CONTROL_H
#define MODEL_RECORDS_RECORDS_FILLING_CONTROL_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"

// One step of the filling control for a gas code, cylinder kind and cylinder type
#define TFillingControl_Steps_FIELDS(C) \
    C(fcs_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fcs_GasNum, String, 9, "", 0) \
    C(fcs_BehKla, String, 4, "", 0) \
    C(fcs_BehTyp, String, 9, "", 0) \
    C(fcs_OrderNo, Int32, 0, "", 0) \
    C(fcs_Step, String, 50, "", 0) \
    C(fcs_Process, Int32, 0, "", 0) \
    C(fcs_CCode, String, 2, "", 0)

struct TFillingControl_Steps {
    VREK_RECORD(TFillingControl_Steps, TFillingControl_Steps_FIELDS)
    VREK_COMMON_OPS(TFillingControl_Steps)
};

class TArrayFillingControl_Steps : public TRecordArray<TFillingControl_Steps> {
public:
};

// One value recorded at a filling control step
#define TFillingControl_Values_FIELDS(C) \
    C(fcv_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fcv_FillingControlID, Int32, 0, "", 0) \
    C(fcv_Name, String, 50, "", 0) \
    C(fcv_Value, Double, 0, "", 0) \
    C(fcv_ValueText, String, 255, "", 0) \
    C(fcv_Unit, String, 2, "", 0)

struct TFillingControl_Values {
    VREK_RECORD(TFillingControl_Values, TFillingControl_Values_FIELDS)
    VREK_COMMON_OPS(TFillingControl_Values)
};

class TArrayFillingControl_Values : public TRecordArray<TFillingControl_Values> {
public:
    using TRecordArray::Add;
};

// One confirmed step of the filling control of one filling event, with its values
#define TFillingControl_FIELDS(C) \
    C(fc_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(fc_EVID, Int32, 0, "", 0) \
    C(fc_TimeStamp, DateTimeEx, 0, "", 0) \
    C(fc_Step, String, 50, "", 0) \
    C(Values, Array, TArrayFillingControl_Values, nullptr, 0)

struct TFillingControl {
    VREK_RECORD(TFillingControl, TFillingControl_FIELDS)
    VREK_DECLARE_INIT
    VREK_DECLARE_COMPARE(TFillingControl)
    VREK_DECLARE_LINE
    // Empties fc_Step only.
    void ClearString();
};

class TArrayFillingControl : public TRecordArray<TFillingControl> {
public:
};

// The counts booked with one fill count control event of a cylinder (an initial count, a correction or a
// reset)
#define TStartFillCount_FIELDS(C) \
    C(se_EVID, Int32, 0, "", cfKey) \
    C(se_Value, Int32, 0, "", 0) \
    C(se_CurrFillCount, Int32, 0, "", 0) \
    C(se_CTSFillings, Int32, 0, "", 0) \
    C(se_CurrAddFillings, Int32, 0, "", 0)

struct TStartFillCount {
    VREK_RECORD(TStartFillCount, TStartFillCount_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TStartFillCount)
};

#endif
