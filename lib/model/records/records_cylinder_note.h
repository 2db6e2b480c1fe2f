#ifndef MODEL_RECORDS_RECORDS_CYLINDER_NOTE_H
#define MODEL_RECORDS_RECORDS_CYLINDER_NOTE_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_cylinder.h"
#include "records_event.h"

// The note entered for a change of a cylinder's technical status code
#define TCylinderNote_FIELDS(C) \
    C(cn_EventID, Int32, 0, "", cfKey) \
    C(cn_Target, String, 40, "", 0) \
    C(cn_TSC, Int32, 0, "", 0) \
    C(cn_Note, String, 2048, "", 0)

struct TCylinderNote {
    VREK_RECORD(TCylinderNote, TCylinderNote_FIELDS)
    VREK_COMMON_OPS(TCylinderNote)
};

// A cylinder event with its note; held in memory only
#define TCylinderNoteEvent_FIELDS(C) \
    C(cne_Event, Record, TFlaEvent, "", 0) \
    C(cne_Note, Record, TCylinderNote, "", 0)

struct TCylinderNoteEvent {
    VREK_RECORD(TCylinderNoteEvent, TCylinderNoteEvent_FIELDS)
    VREK_COMMON_OPS(TCylinderNoteEvent)
};

// The cylinder taking part in a bundle change event, with the data it had
#define TBundleChangeDetail_FIELDS(C) \
    C(bce_EventID, Int32, 0, "", cfKey) \
    C(bce_LinkType, Int32, 0, "", 0) \
    C(bce_FlaID, Int32, 0, "", 0) \
    C(bce_Full, Int32, 0, "", 0) \
    C(bce_BatchNo, String, 14, "", 0) \
    C(bce_GasPra, String, 9, "", 0) \
    C(bce_BehClass, String, 4, "", 0) \
    C(bce_BehTyp, String, 9, "", 0) \
    C(bce_TSC, Int32, 0, "", 0) \
    C(bce_ValveCode, Int32, 0, "", 0) \
    C(bce_LastFillDate, DateTimeEx, 0, "", 0) \
    C(bce_GUID, String, 40, "", 0)

struct TBundleChangeDetail {
    VREK_RECORD(TBundleChangeDetail, TBundleChangeDetail_FIELDS)
    VREK_COMMON_OPS(TBundleChangeDetail)
};

// One revision of a bundle's passport document
#define TBundlePassport_FIELDS(C) \
    C(bp_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bp_FlaID, Int32, 0, "", 0) \
    C(bp_RevNo, Int32, 0, "", 0) \
    C(bp_Created, DateTimeEx, 0, "", 0) \
    C(bp_Plant, Int32, 0, "", 0) \
    C(bp_User, String, 10, "", 0) \
    C(bp_Data, Text, 0, "", cfNoCompare) \
    C(bp_Closed, DateTimeEx, 0, "", 0)

struct TBundlePassport {
    VREK_RECORD(TBundlePassport, TBundlePassport_FIELDS)
    VREK_COMMON_OPS(TBundlePassport)
};

// An accessory by its manufacturing data; held in memory only
#define TAccManuKey_FIELDS(C) \
    C(AccType, String, 30, "", 0) \
    C(ManuDate, String, 8, "", 0) \
    C(Manufacturer, String, 5, "", 0) \
    C(ManuNo, String, 15, "", 0)

struct TAccManuKey {
    VREK_RECORD(TAccManuKey, TAccManuKey_FIELDS)
    VREK_DECLARE_INIT
    VREK_DECLARE_CLEARSTRING
    VREK_DECLARE_COMPARE(TAccManuKey)
    // Manufacturer and number given, and at least one of date and type.
    bool CompletelyDefined() const;
    // Date "-" manufacturer "-" number; the type is not part of it.
    QString ToString() const;
};

// The manufacturer number of an accessory within a country; held in memory only
#define TAccHerstNr_FIELDS(C) \
    C(CCode, String, 2, "", 0) \
    C(BauJahr, String, 8, "", 0) \
    C(HerstNum, String, 15, "", 0) \
    C(HerstKey, String, 10, "", 0)

struct TAccHerstNr {
    VREK_RECORD(TAccHerstNr, TAccHerstNr_FIELDS)
    VREK_COMMON_OPS(TAccHerstNr)
};

// An article that is shipped automatically with another article
#define TNIArtikelAutoShipment_FIELDS(C) \
    C(nas_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(nas_ArticleNo, String, 18, "", 0) \
    C(nas_AutoShipArticle, String, 18, "", 0) \
    C(nas_Quantiy, Int32, 0, "", 0)

struct TNIArtikelAutoShipment {
    VREK_RECORD(TNIArtikelAutoShipment, TNIArtikelAutoShipment_FIELDS)
    VREK_COMMON_OPS(TNIArtikelAutoShipment)
};

using TNIArtikelAutoShipmentFilterFunc = TRecordArray<TNIArtikelAutoShipment>::TFilterFunc;
int CmpNIArtikelAutoShip(const TNIArtikelAutoShipment& _a, const TNIArtikelAutoShipment& _b);

class TArrayNIArtikelAutoShipment : public TRecordArray<TNIArtikelAutoShipment> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByArticleNo();
    // The first entry of the article (array in SortByArticleNo order) and its index in _Idx
    // (-1 when there is none); further entries of the article follow it.
    TNIArtikelAutoShipment FindFirstForArticle(const QString& _ArticleNo, int& _Idx) const;
};

// A cylinder with its status; held in memory only
#define TBehaelterANDStatus_FIELDS(C) \
    C(Beh, Record, TBEHAELTER, "", 0) \
    C(Status, Record, TBEHSTATUS, "", 0)

struct TBehaelterANDStatus {
    VREK_RECORD(TBehaelterANDStatus, TBehaelterANDStatus_FIELDS)
    VREK_COMMON_OPS(TBehaelterANDStatus)
};

using TBehaelterANDStatusFilterFunc = TRecordArray<TBehaelterANDStatus>::TFilterFunc;

class TArrayBeh_Status : public TRecordArray<TBehaelterANDStatus> {
public:
    using TRecordArray::Assign;
};

#endif
