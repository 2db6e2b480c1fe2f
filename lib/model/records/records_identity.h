#ifndef MODEL_RECORDS_RECORDS_IDENTITY_H
#define MODEL_RECORDS_RECORDS_IDENTITY_H

#include "plavrik_consts.h"
#include "record_array.h"
#include "record_enums.h"
#include "records_cylinder.h"

// The manufacturer key of a cylinder as one value (country code, year of manufacture, manufacturer number,
// manufacturer key)
#define THerstNr_FIELDS(C) \
    C(CCode, String, 2, "", 0) \
    C(BauJahr, String, 6, "", 0) \
    C(HerstNum, String, 18, "", 0) \
    C(HerstKey, String, 10, "HerstISO", 0)

struct THerstNr {
    VREK_RECORD(THerstNr, THerstNr_FIELDS)
    VREK_COMMON_OPS(THerstNr)
    // All four texts are given.
    bool IsComplete() const;
};

// The owner key of a cylinder as one value (country code, owner code, owner number, cylinder size)
#define TFlascheNum_FIELDS(C) \
    C(CCode, String, 2, "", 0) \
    C(Art, String, 2, "", 0) \
    C(Nummer, String, 14, "", 0) \
    C(Groesse, Double, 0, "", 0)

struct TFlascheNum {
    VREK_RECORD(TFlascheNum, TFlascheNum_FIELDS)
    VREK_COMMON_OPS(TFlascheNum)
};

// One restamping of the owner key (old and new TFlascheNum) booked as an event
#define TUmstanzSatz_FIELDS(C) \
    C(us_BUCHID, Int32, 0, "", 0) \
    C(us_EVENTID, Int32, 0, "", 0) \
    C(us_FLAID, Int32, 0, "", 0) \
    C(us_Datum, DateTimeEx, 0, "", 0) \
    C(us_FUELLER, String, 10, "", 0) \
    C(us_VorNummer, Record, TFlascheNum, "", 0) \
    C(us_NeuNummer, Record, TFlascheNum, "", 0)

struct TUmstanzSatz {
    VREK_RECORD(TUmstanzSatz, TUmstanzSatz_FIELDS)
    VREK_COMMON_OPS(TUmstanzSatz)
};

// One change of the manufacturer key (old and new THerstNr)
#define TUmstanzHNr_FIELDS(C) \
    C(uh_BUCHID, Int32, 0, "BUCHID", cfIdentity | cfKey) \
    C(uh_EVENTID, Int32, 0, "EVENTID", 0) \
    C(uh_FLAID, Int32, 0, "FLAID", 0) \
    C(uh_Datum, DateTimeEx, 0, "Datum", 0) \
    C(uh_FUELLER, String, 10, "FUELLER", 0) \
    C(uh_AltNummer, Record, THerstNr, "Alt", cfEmbedded) \
    C(uh_NeuNummer, Record, THerstNr, "Neu", cfEmbedded)

struct TUmstanzHNr {
    VREK_RECORD(TUmstanzHNr, TUmstanzHNr_FIELDS)
    VREK_COMMON_OPS(TUmstanzHNr)
};

// One reassignment of a cylinder's barcode identifier from ALTBID to NEUBID, booked as an event
#define TBCZUORDNUNG_FIELDS(C) \
    C(BARID, Int32, 0, "", cfIdentity | cfKey) \
    C(EVENTID, Int32, 0, "", 0) \
    C(DATUM, DateTimeEx, 0, "", 0) \
    C(FUELLER, String, 10, "", 0) \
    C(ALTBID, String, 18, "", 0) \
    C(NEUBID, String, 18, "", 0) \
    C(WAAGENNUMMER, Int32, 0, "", 0) \
    C(GRUNDNR, Int32, 0, "", 0) \
    C(Unchecked, Bool, 0, "", 0)

struct TBCZUORDNUNG {
    VREK_RECORD(TBCZUORDNUNG, TBCZUORDNUNG_FIELDS)
    VREK_COMMON_OPS(TBCZUORDNUNG)
};

// The article number that a cylinder has from ah_GueltigAB on, with the gas code, class and type it was
// derived from
#define TArtikelhist_FIELDS(C) \
    C(ah_flaid, Int32, 0, "", 0) \
    C(ah_BidNr, String, 18, "", 0) \
    C(ah_Gasart, String, 9, "", 0) \
    C(ah_Klasse, String, 4, "", 0) \
    C(ah_Type, String, 9, "", 0) \
    C(ah_GueltigAB, DateTimeEx, 0, "", 0) \
    C(ah_ArticleNo, String, 18, "", 0)

struct TArtikelhist {
    VREK_RECORD(TArtikelhist, TArtikelhist_FIELDS)
    VREK_COMMON_OPS(TArtikelhist)
    // The article number ends with one of the company's article-number suffixes.
    bool ContainsArticleSuffix(const QString& _ArticleNo) const;
};

using TArtikelhistFilterFunc = TRecordArray<TArtikelhist>::TFilterFunc;
int CmpArtikelHistBidNr(const TArtikelhist& _a, const TArtikelhist& _b);
int CmpArtikelHistBidFlaID(const TArtikelhist& _a, const TArtikelhist& _b);

class TArrayArtikelHist : public TRecordArray<TArtikelhist> {
public:
    using TRecordArray::Add;
    using TRecordArray::Delete;
    using TRecordArray::Assign;
    void SortByBidNr();
    TArtikelhist BinSearchByBidNr(const QString& _BidNr) const;
    void SortByFlaID();
    TArtikelhist BinSearchByFlaID(std::int32_t _FlaID) const;
};

// A cylinder row imported from outside data, waiting to be taken over
#define TExterndaten_FIELDS(C) \
    C(ed_ImportID, String, 20, "", 0) \
    C(ed_ImportDatum, DateTime, 0, "", 0) \
    C(ed_UsedPerID, Int32, 0, "", 0) \
    C(ed_UseDate, DateTime, 0, "", 0) \
    C(ed_Behaelter, Record, TBEHAELTER, "ed_:LAGNR", cfEmbedded)

struct TExterndaten {
    VREK_RECORD(TExterndaten, TExterndaten_FIELDS)
    VREK_COMMON_OPS(TExterndaten)
};

// A barcode identifier with a base-data definition (a term that sets base data when the identifier is
// scanned)
#define TBasedataDefBID_FIELDS(C) \
    C(bd_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bd_Bid, String, 18, "", 0) \
    C(bd_Description, String, 50, "", 0) \
    C(bd_Term, String, 255, "", 0)

struct TBasedataDefBID {
    VREK_RECORD(TBasedataDefBID, TBasedataDefBID_FIELDS)
    VREK_COMMON_OPS(TBasedataDefBID)
};

using TBasedataDefBIDFilterFunc = TRecordArray<TBasedataDefBID>::TFilterFunc;
int CmpBaseDataBID(const TBasedataDefBID& _a, const TBasedataDefBID& _b);

class TArrayBaseDataDefBID : public TRecordArray<TBasedataDefBID> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
    void SortByBID();
    TBasedataDefBID BinSearchByBID(const QString& _BID) const;
};

// A range of barcodes that belong to one barcode type
#define TBarcodeClassification_FIELDS(C) \
    C(bcc_ID, Int32, 0, "", cfIdentity | cfKey) \
    C(bcc_Type, String, 10, "", 0) \
    C(bcc_RangeFrom, String, 40, "", 0) \
    C(bcc_RangeTo, String, 40, "", 0) \
    C(bcc_CCODE, String, 2, "", 0)

struct TBarcodeClassification {
    VREK_RECORD(TBarcodeClassification, TBarcodeClassification_FIELDS)
    VREK_COMMON_OPS(TBarcodeClassification)
    // The barcode has the length of bcc_RangeFrom and lies between the bounds (both
    // included) by character codes.
    bool MatchRange(const QString& _bc) const;
};

// A barcode-identifier range and what a cylinder registered in it receives (owner, next running number,
// manufacturer, whether it is a temporary tag)
#define TBIDBEREICH_FIELDS(C) \
    C(BereichNr, Int32, 0, "", 0) \
    C(Beschreibung, String, 25, "", 0) \
    C(AenderDatum, DateTimeEx, 0, "", 0) \
    C(CCODE, String, 2, "", 0) \
    C(NewOwner, String, 2, "", 0) \
    C(NewLaufNr, Double, 0, "", 0) \
    C(NewManufact, String, 5, "", 0) \
    C(NoOwnerKey, Bool, 0, "", 0) \
    C(NoManuKey, Bool, 0, "", 0) \
    C(TempTag, Bool, 0, "", 0) \
    C(RechtKey, String, 20, "", cfNoCompare | cfNoLine)

struct TBIDBEREICH {
    VREK_RECORD(TBIDBEREICH, TBIDBEREICH_FIELDS)
    VREK_COMMON_OPS(TBIDBEREICH)
};

using TBIDBEREICHFilterFunc = TRecordArray<TBIDBEREICH>::TFilterFunc;

class TArrayBidBereich : public TRecordArray<TBIDBEREICH> {
public:
    using TRecordArray::Assign;
};

// One pattern of barcode identifiers that belongs to a range
#define TBIDBEREICHMUSTER_FIELDS(C) \
    C(BereichNr, Int32, 0, "", 0) \
    C(BidMuster, String, 40, "", 0)

struct TBIDBEREICHMUSTER {
    VREK_RECORD(TBIDBEREICHMUSTER, TBIDBEREICHMUSTER_FIELDS)
    VREK_DECLARE_HISTORY
    VREK_COMMON_OPS(TBIDBEREICHMUSTER)
};

using TBIDBEREICHMUSTERFilterFunc = TRecordArray<TBIDBEREICHMUSTER>::TFilterFunc;

class TArrayBidBereichMuster : public TRecordArray<TBIDBEREICHMUSTER> {
public:
    using TRecordArray::Assign;
};

// Which country code a range of barcode identifiers belongs to, and how base data are taken from the
// identifier
#define TBidRangeCCODE_FIELDS(C) \
    C(bcc_Range, String, 12, "", 0) \
    C(bcc_CCODE, String, 2, "", 0) \
    C(bcc_AktivInDB, Bool, 0, "", 0) \
    C(bcc_SAPCode, String, 3, "", 0) \
    C(bcc_BaseDataDef, Bool, 0, "", 0) \
    C(bcc_BaseDataKeyStart, Int32, 0, "", 0) \
    C(bcc_BaseDataKeyLen, Int32, 0, "", 0) \
    C(bcc_Length, Int32, 0, "", 0)

struct TBidRangeCCODE {
    VREK_RECORD(TBidRangeCCODE, TBidRangeCCODE_FIELDS)
    VREK_COMMON_OPS(TBidRangeCCODE)
};

using TBidRangeCCODEFilterFunc = TRecordArray<TBidRangeCCODE>::TFilterFunc;
int CmpBidRangeCCodeRange(const TBidRangeCCODE& _a, const TBidRangeCCODE& _b);

class TArrayBidRangeCCode : public TRecordArray<TBidRangeCCODE> {
public:
    using TRecordArray::Assign;
    TBidRangeCCODE BinSearchByRange(const QString& _Key) const;
    void SortByRange();
};

// A reserved box (sticker) number with the cylinder data it was reserved for
#define TKISTENNUMMER_FIELDS(C) \
    C(kn_Art, String, 2, "", 0) \
    C(kn_Nummer, Int32, 0, "", 0) \
    C(kn_Groesse, Double, 0, "", 0) \
    C(kn_BidNr, String, 18, "", 0) \
    C(kn_Reserviert, DateTimeEx, 0, "", 0) \
    C(kn_Werk, Int32, 0, "", 0) \
    C(kn_BehKla, String, 4, "", 0) \
    C(kn_GasPra, String, 9, "", 0) \
    C(kn_BehTyp, String, 9, "", 0) \
    C(kn_Login, String, 10, "", 0) \
    C(kn_Zugeordnet, Int32, 0, "", 0) \
    C(kn_HERSNR, String, 12, "", 0)

struct TKISTENNUMMER {
    VREK_RECORD(TKISTENNUMMER, TKISTENNUMMER_FIELDS)
    VREK_COMMON_OPS(TKISTENNUMMER)
};

using TKISTENNUMMERFilterFunc = TRecordArray<TKISTENNUMMER>::TFilterFunc;

class TArrayKistenNummer : public TRecordArray<TKISTENNUMMER> {
public:
    using TRecordArray::Add;
    using TRecordArray::Assign;
};

// The default of one unit field: the default unit key, whether the unit is fixed or chosen from a list, and
// the list
#define TUnitsDefault_FIELDS(C) \
    C(bd_DefaultKey, String, 2, "", 0) \
    C(bd_InputMode, Enum, TInputMode, "", 0) \
    C(bd_SelectValues, String, 40, "", 0)

struct TUnitsDefault {
    VREK_RECORD(TUnitsDefault, TUnitsDefault_FIELDS)
    VREK_COMMON_OPS(TUnitsDefault)
};

// A country code; the company's default owner country code DefaultCCode is one such value
#define TBehaelterDefault_FIELDS(C) \
    C(bd_CCode, String, 2, "", 0)

struct TBehaelterDefault {
    VREK_RECORD(TBehaelterDefault, TBehaelterDefault_FIELDS)
    VREK_COMMON_OPS(TBehaelterDefault)
};

// The unit defaults of the unit fields of a new cylinder
#define TBehaelterDefaultCylinder_FIELDS(C) \
    C(bd_MEVOL, Record, TUnitsDefault, "", 0) \
    C(bd_MELEER, Record, TUnitsDefault, "", 0) \
    C(bd_MEERZG, Record, TUnitsDefault, "", 0) \
    C(bd_METARA, Record, TUnitsDefault, "", 0) \
    C(bd_MEFDRU, Record, TUnitsDefault, "", 0) \
    C(bd_MEBLEN, Record, TUnitsDefault, "", 0) \
    C(bd_MEBDUR, Record, TUnitsDefault, "", 0) \
    C(bd_MEBDIC, Record, TUnitsDefault, "", 0) \
    C(bd_MEPRDR, Record, TUnitsDefault, "", 0)

struct TBehaelterDefaultCylinder {
    VREK_RECORD(TBehaelterDefaultCylinder, TBehaelterDefaultCylinder_FIELDS)
    VREK_DECLARE_INIT
    VREK_DECLARE_COMPARE(TBehaelterDefaultCylinder)
    VREK_DECLARE_LINE
    // Resets all nine unit defaults by their Init.
    void ClearString();
};

// The unit defaults of a new accessory for one country code
#define TBehZubehoerDefault_FIELDS(C) \
    C(bzd_CCode, String, 2, "", 0) \
    C(bzd_MePruefdruck, Record, TUnitsDefault, "", 0) \
    C(bzd_MeFuelldruck, Record, TUnitsDefault, "", 0) \
    C(bzd_MeGewicht, Record, TUnitsDefault, "", 0)

struct TBehZubehoerDefault {
    VREK_RECORD(TBehZubehoerDefault, TBehZubehoerDefault_FIELDS)
    VREK_COMMON_OPS(TBehZubehoerDefault)
};

// A value with its unit key
#define TWertUnit_FIELDS(C) \
    C(wu_Value, Double, 0, "", 0) \
    C(wu_Unit, String, 2, "", 0)

struct TWertUnit {
    VREK_RECORD(TWertUnit, TWertUnit_FIELDS)
    VREK_COMMON_OPS(TWertUnit)
};

#endif
