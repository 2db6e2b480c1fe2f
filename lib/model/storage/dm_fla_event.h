#ifndef MODEL_STORAGE_DM_FLA_EVENT_H
#define MODEL_STORAGE_DM_FLA_EVENT_H

#include "date_time.h"
#include "date_time_ex.h"
#include "int_list.h"
#include "records/records_event.h"
#include "records/records_gas.h"
#include "records/records_identity.h"
#include "records/records_retest.h"
#include "records/records_accessory.h"
#include "records/records_cylinder_note.h"
#include "records/records_filling_control.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TDDBBase;
class TDCacheEinheiten;
class TQueryX;

// One filling of the invalid-fillings list: the identifier of the cylinder's article at the
// filling date (empty when there was none) and the filling row.
struct TFillingBID {
    QString BIDNr;
    TFUELLUNG Filling;
    void Init() { *this = TFillingBID(); }
};
using TFillingBIDArray = QList<TFillingBID>;

// One row of the service information of an accessory event: the service booking, one of its
// lines, the value booked for the line's service step and the step's result definition.
struct TLeistungService {
    TLeistungsbuchung ls_Leistung;
    TLeistungsZeile ls_Zeile;
    TServiceStepValue ls_StepValue;
    TServiceStepResult ls_Step;
    void Init()
    {
        ls_Leistung.Init();
        ls_Zeile.Init();
        ls_StepValue.Init();
    }
};
using TArrayLeistungService = QList<TLeistungService>;

// The cylinders of one material and expiry date in a filling batch.
struct TBatchLabelMaterialCount {
    QString Gasart;   // 9
    QString BehKla;   // 4
    QString BehTyp;   // 9
    std::int32_t Count = 0;
    TDateTimeEx ExpDate;
    TDateTimeEx FillDate;
    TDateTimeEx ProdDate;
    void Init() { *this = TBatchLabelMaterialCount(); }
};
using TBatchLabelMaterialCountList = QList<TBatchLabelMaterialCount>;

// The one module that reads and writes the event head table FLAEVENT and the filling
// detail tables. Every operation that takes no query object runs on qSQL; database errors
// reach the caller. Calls on one instance must not overlap.
class TDFlaEvent {
public:
    // Einheiten: the units-of-measure cache (needed to turn CO2 fillings into filling rows).
    TDFlaEvent(TDDBBase& DBBase, TDCacheEinheiten* Einheiten);
    ~TDFlaEvent();
    TDFlaEvent(const TDFlaEvent&) = delete;
    TDFlaEvent& operator=(const TDFlaEvent&) = delete;

    TQueryX& qSQL() const { return *FSQL; }
    // The clock of the filling permission (UTC); the system clock by default.
    void SetClock(std::function<TDateTime()> Clock) { FClock = std::move(Clock); }

    // Head rows ----------------------------------------------------------------------------
    // The FLAEVENT field list (23 columns with the twins) with alias _Praefix and the column
    // _AnSapField ("AnSAP" when empty) in place of AnSAP; appended to _SQL.
    static void CreateFLAEVENT_FO_SF(const QString& _PreStr, QStringList& _SQL, const QString& _AnSapField,
                                     const QString& _Praefix);
    static void CreateFLAEVENTFieldsOnly(const QString& PreStr, QStringList& SQL, const QString& _Praefix);
    // Reads a head row from column Pos and advances Pos past the 23 columns.
    static TFlaEvent GetFlaEvent(const TQueryX& xSQL, int& Pos, bool _TruncMilliSeconds);
    static TFlaEvent GetFlaEvent(const TQueryX& xSQL, bool _TruncMilliSeconds);
    TFlaEvent SelectFLAEVENT(std::int32_t _EVID);
    TFlaEvent SelectFlaEventPoolNummer(std::int32_t _FlaID, std::int32_t _PoolNummer);
    // Writes the changed columns with change history; see the source for the booking date.
    bool UpdateFLAEVENT(const TFlaEvent& Backup, const TFlaEvent& EdSatz, bool AutoDatum, bool IsNeu,
                        std::int32_t _TZID);
    static bool UpdateFLAEVENTQuery(TQueryX& xSQL, const TFlaEvent& Backup, const TFlaEvent& EdSatz, bool AutoDatum,
                                    bool IsNeu, std::int32_t _TZID);

    // Last-event queries (the initialised record when nothing matches) ---------------------
    TFlaEvent LadeLastEvent(std::int32_t FLAID);
    TFlaEvent LadeLastEventFromEventArt(std::int32_t _FlaID, const QString& _EventArt, std::int32_t _MaxEvID,
                                        bool _TruncMiliseconds);
    // _EvSub -1 ignores the event number; _Plant 0 any plant; _MaxEvID 0 no key limit.
    TFlaEvent LadeLastEventFromEventArtAndPlant(std::int32_t _FlaID, const QString& _EventArt, std::int32_t _Plant,
                                                std::int32_t _MaxEvID, std::int32_t _EvSub);
    TFlaEvent LadeLastEventFromEventArten(std::int32_t _FlaID, const QStringList& _EventArt);
    TFlaEvent LadeLastBCAssignmentEvent(std::int32_t _FlaID);
    TFlaEvent LadeLetzteVivureve(std::int32_t _FlaID);
    // Per cylinder its last event (of the kind when one is given), sorted by cylinder key.
    TArrayFlaEvent LadeLastEventByFlaIDs(const TIntList& _FlaIDs, const QString& _EventArt);

    // History questions ----------------------------------------------------------------------
    QString LadeEndeGrund(std::int32_t FLAID);
    bool RetestEventExists(std::int32_t _FlaID, std::int32_t _Location, const TDateTimeEx& _Date);
    // Full at RefDat: the newest filling, exit or return up to RefDat is a filling, or a
    // return with the full mark.
    bool BehIstGefuellt(std::int32_t FlaID, TDateTime RefDat);
    bool BehIstImWerk(std::int32_t FlaID, TDateTime RefDat);
    bool BehHatEineFuellung(std::int32_t FlaID);
    std::int32_t SelectMaxFlaEventID(TDateTime _MaxDatum);

    // FUELLUNG ---------------------------------------------------------------------------------
    static void CreateFuellungFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateSelectFuellung(QStringList& SQL);
    static TFUELLUNG GetFuellungSQL(const TQueryX& _qSQL, int& Pos);
    static TFUELLUNG GetFuellungSQL(const TQueryX& _qSQL);
    TFUELLUNG SelectFUELLUNG(std::int32_t SKey);
    // Adds the insert of a filling to _SQL (usually the batch of its event): EVID and FLAID
    // take "@FLAEVENT_ID" and "@BEHAELTER_ID" when they are 0.
    static void InsertFUELLUNGQuery(TQueryX& _SQL, const TFUELLUNG& Satz, std::int32_t _TZID);
    bool UpdateFUELLUNG(const TFUELLUNG& Backup, const TFUELLUNG& EdSatz, bool _WithHistory, std::int32_t _TZID);
    static bool UpdateFUELLUNGQuery(TQueryX& _qSQL, const TFUELLUNG& Backup, const TFUELLUNG& EdSatz,
                                    bool _WithHistory, std::int32_t _TZID);
    // The filling of the cylinder with gas, class, type and mode within one second of the date.
    TFUELLUNG SeekFuellung(std::int32_t _FlaID, const QString& _GasArt, const QString& _BehKla,
                           const QString& _BehTyp, const TDateTimeEx& _FuellDatum, const QString& _ModusKZ);
    // The unreleased fillings of a batch as tab-separated lines (kinds "7" and "F"; any
    // other kind gives an empty list and runs nothing).
    void SucheFuellungenZuChargennr(const QString& x_eventart, const QString& charge, const QString& ablauf,
                                    QStringList& Liste);
    void LoadInvalidFillings(std::int32_t _Location, TDateTime _From, TDateTime _Until, TFillingBIDArray& _List);
    static TFUELLUNG FuellWarteschlangeToFuellReco(const TFuellWarteSchlange& _fws, const TFlaEvent& _Event,
                                                   const TBEHAELTER& _Beh);

    // FUELLUNGABLAUF and FUELLUNG202 -----------------------------------------------------------------
    static void CreateSelectFuellungAblauf(QStringList& _SQL);
    static TFUELLUNGABLAUF GetFuellungAblaufSQL(const TQueryX& _xSQL);
    TFUELLUNGABLAUF SelectFUELLUNGABLAUF(const QString& ALTS, std::int32_t Werk, std::int32_t Stelle, std::int32_t Folge);
    TArrayFuellungAblauf SelectAblaufFromFuellung(const QString& _ALTS, std::int32_t _Werk, std::int32_t _Stelle);
    static void InsertFUELLUNGABLAUF(TQueryX& _SQL, const TFUELLUNGABLAUF& Satz, std::int32_t _TZID);
    // Writes the changed columns (0 and empty as null), without change history.
    bool UpdateFUELLUNGABLAUF(const TFUELLUNGABLAUF& Backup, const TFUELLUNGABLAUF& EdSatz, std::int32_t _TZID);
    static void CreateSelectFuellung2O2(QStringList& SQL);
    static TFUELLUNG202 GetFuellung202SQL(const TQueryX& _qSQL);
    TFUELLUNG202 SelectFUELLUNG202(std::int32_t SKey);
    std::int32_t InsertFUELLUNG202(const TFUELLUNG202& Satz, std::int32_t _TZID);
    bool UpdateFUELLUNG202(const TFUELLUNG202& Backup, const TFUELLUNG202& EdSatz, std::int32_t _TZID);
    void DeleteFUELLUNG202(std::int32_t ID);
    TFUELLUNG202 SeekFUELLUNG202(const QString& ABTS, const QString& XBehTyp, std::int32_t Stelle);

    // CO2FUELL ---------------------------------------------------------------------------------
    static void CreateCO2FuellFieldsOnly(const QString& _PreStr, QStringList& _SQL, const QString& _FP);
    static void CreateSelectCO2FUELL(QStringList& SQL);
    static TCO2FUELL GetCO2FuellSQL(const TQueryX& _qSQL, int& _px);
    TCO2FUELL SelectCO2FUELL(std::int32_t EVID);
    bool UpdateCO2FUELL(const TCO2FUELL& Backup, const TCO2FUELL& EdSatz, std::int32_t _TZID);
    TFUELLUNG ConvertCO2FuellToFuellung(const TCO2FUELL& _CO2) const;

    // Filling permission and last fillings ------------------------------------------------------
    // True when the cylinder's last counting filling lies at least the duration back;
    // _EventSatz receives that filling (initialised when there is none).
    bool FillingAllowed(std::int32_t _FlaID, double _FillingDurationHours, bool _AbFrageAufBuchdatum,
                        TFlaEvent& _EventSatz, bool _DoDateRestriction);
    bool DefaultFillingAllowed(std::int32_t _FlaID);
    // _EvNums: event numbers; an empty list admits every number of valid fillings.
    bool GetLastFillingRecord(std::int32_t _flaid, TFUELLUNG& BSatz, TFlaEvent& EvReco, bool _WithPreFill,
                              const TIntList& _EvNums, double _MaxHoursSinceEvent, std::int32_t _MaxEvID);
    std::int32_t GetLetzteFuellungIDEvArt(std::int32_t FlaID, QString& _EvArt, bool AuchFehlFuellung,
                                          bool AuchVollBuendelZusammenbau);
    std::int32_t GetEventIDLetzteFuellung(std::int32_t FlaID);
    QString GetLetzteChargenNummer(std::int32_t FlaID);
    double LadeFuellGewicht(std::int32_t feEVENTID, const QString& feEVENTART);
    TFUELLUNG SelectLastFuellung(std::int32_t _FlaID);

    // Batch labels and filling lookups -----------------------------------------------------------
    void LoadBatchLabelCount(const QString& _BatchNo, std::int32_t _Plant, const QString& _GasCode,
                             const QString& _AblaufTimeStamp, TBatchLabelMaterialCountList& _Liste);
    void LoadBatchLabelCountFromPreFill(std::int32_t _FwsID, TBatchLabelMaterialCountList& _Liste);
    void SucheFuellungenZuProcOrderNo(const QString& _ProcOrderNo, TArrayFuellung& _list);
    QString SelectTempTagReplacedBy(const QString& XBID);

    // Plant exit and return, control and service bookings ---------------------------------------
    // The insert operations add their row to the query passed in (usually the batch of the
    // event): a link column that holds 0 takes the key inserted before it in the batch
    // ("@FLAEVENT_ID", "@BEHAELTER_ID", "@ACCEVENT_ID", "@LeistungsBuchung_ID"). The updates
    // write the changed columns only, with change history.
    TWerkAbgang SelectWERKABGANG(std::int32_t EVID);
    static void InsertWERKABGANGQuery(TQueryX& _SQL, const TWerkAbgang& Satz, std::int32_t _TZID);
    bool UpdateWERKABGANG(const TWerkAbgang& Backup, const TWerkAbgang& EdSatz, std::int32_t _TZID);

    // The Werkruecklauf field list (alias WR, 18 columns with the twin); the reader advances Pos by 18.
    static void CreateWerkRueckLaufFieldsOnly(const QString& PreStr, QStringList& SQL);
    static TWerkruecklauf GetWerkruecklaufSQL(const TQueryX& xSQL, int& Pos);
    static TWerkruecklauf GetWerkruecklaufSQL(const TQueryX& xSQL);
    TWerkruecklauf SelectWerkruecklauf(std::int32_t SKey);
    static void InsertWERKRUECKLAUFQuery(TQueryX& _sql, const TWerkruecklauf& Satz, std::int32_t _TZID);
    bool UpdateWERKRUECKLAUF(const TWerkruecklauf& Backup, const TWerkruecklauf& EdSatz, std::int32_t _TZID);

    // Reads the row into Satz over the columns of the table (Vermerk1 and Vermerk2 keep their
    // values; without a row those columns come back empty). KundeVon equal to KundeAn reads empty.
    void SelectKONTROLLBUCHUNG(std::int32_t SKey, TKONTROLLBUCHUNG& Satz);
    static void InsertKONTROLLBUCHUNGQuery(TQueryX& _SQL, const TKONTROLLBUCHUNG& Satz, std::int32_t _TZID);
    bool UpdateKONTROLLBUCHUNG(const TKONTROLLBUCHUNG& Backup, const TKONTROLLBUCHUNG& EdSatz, std::int32_t _TZID);

    // Service bookings (10 columns with the twins) and their lines (10 columns).
    static void CreateLeistungsBuchungFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateSelectLeistungsBuchung(QStringList& SQL);
    static TLeistungsbuchung GetLeistungsBuchungSQL(const TQueryX& xSQL, int& _field);
    // The booking of the event (by lb_EvID).
    TLeistungsbuchung SelectLeistungsBuchung(std::int32_t SKey);
    // The new lb_ID; 0 inside a collected batch (the key is then in "@LeistungsBuchung_ID").
    static std::int32_t InsertLeistungsBuchungQuery(TQueryX& _sql, const TLeistungsbuchung& Satz, std::int32_t _TZID);
    bool UpdateLeistungsBuchung(const TLeistungsbuchung& Backup, const TLeistungsbuchung& EdSatz, std::int32_t _TZID);
    static void CreateSelectLeistungsZeile(const QString& PreStr, QStringList& SQL);
    static TLeistungsZeile GetLeistungsZeileSQL(const TQueryX& xSQL, int& _field);
    // Every line of the booking, by line number.
    TArrayLeistungsZeile SelectLeistungsZeilen(std::int32_t _buchungsid);
    static void InsertLeistungsZeileQuery(TQueryX& _sql, const TLeistungsZeile& Satz);
    bool UpdateLeistungsZeile(const TLeistungsZeile& Backup, const TLeistungsZeile& EdSatz);
    // Deletes every line of the booking, each written to the change history first.
    void DeleteLeistungsZeilen(std::int32_t _buchungsid);

    // Barcode assignments ------------------------------------------------------------------------
    static void CreateSelectBCZuordnung(QStringList& SQL);
    static TBCZUORDNUNG GetBCZuordnungSQL(const TQueryX& xSQL);
    TBCZUORDNUNG SelectBCZuordnung(std::int32_t _EVID);
    bool UpdateBCZuordnung(const TBCZUORDNUNG& Backup, const TBCZUORDNUNG& EdSatz, std::int32_t _TZID);
    static bool UpdateBCZuordnungQuery(TQueryX& _qSQL, const TBCZUORDNUNG& Backup, const TBCZUORDNUNG& EdSatz,
                                       std::int32_t _TZID);
    // The identifier that replaced XBID (empty when none).
    QString SucheInBCZuordnung(const QString& XBID);
    // Whether XBID replaced a different identifier in an assignment not marked Unchecked.
    bool HasBCZuordnungChecked(const QString& XBID);

    // Cylinder notes -------------------------------------------------------------------------------
    static void CreateCylinderNoteFieldsOnly(const QString& _PreStr, QStringList& _SQL);
    static void CreateSelectCylinderNote(QStringList& SQL);
    static TCylinderNote GetCylinderNoteSQL(const TQueryX& _xSQL, int& Pos);
    static TCylinderNote GetCylinderNoteSQL(const TQueryX& xSQL);
    TCylinderNote SelectCylinderNote(std::int32_t SKey);
    // A note with its event id gets its change history line; one linked through the batch
    // (id 0) gets none.
    static void InsertCylinderNote(TQueryX& xSQL, const TCylinderNote& Satz);
    bool UpdateCylinderNote(const TCylinderNote& Backup, const TCylinderNote& EdSatz);
    void DeleteCylinderNote(std::int32_t ID);
    // The cylinder's last note event with its note (empty note fields when it has no row).
    TCylinderNoteEvent LadeLastCylinderNoteEvent(std::int32_t _FlaID);
    // The customer to whom the cylinder last left the plant up to RefDat (empty when none).
    QString SucheAKunde(std::int32_t FlaID, TDateTime RefDat);

    // Service step values ----------------------------------------------------------------------------
    static void CreateSelectServiceStepValue(QStringList& SQL, const QString& _PreString);
    TServiceStepValue SelectServiceStepValue(std::int32_t Key);
    static TServiceStepValue GetServiceStepValueSQL(const TQueryX& xSQL, int& _field);
    // The new ssv_ID (0 inside a collected batch); ssv_BuchID 0 takes "@LeistungsBuchung_ID".
    static std::int32_t InsertServiceStepValueSQL(TQueryX& _xSQL, const TServiceStepValue& Satz);
    std::int32_t InsertServiceStepValue(const TServiceStepValue& Satz);
    bool UpdateServiceStepValue(const TServiceStepValue& Backup, const TServiceStepValue& EdSatz);
    void DeleteServiceStepValue(std::int32_t Key);
    // The service bookings of the accessory event of kind M with their lines, step values and
    // step results; one element with empty records when the event has no booking.
    TArrayLeistungService GetServiceInfo(const QString& _Mode, std::int32_t _EvID);

    // Bundle changes and start fill counts --------------------------------------------------------
    // With _PreString exactly "select " the statement is cleared and gets its from clause.
    static void CreateSelectBundleChangeDetail(QStringList& SQL, const QString& _PreString);
    TBundleChangeDetail SelectBundleChangeDetail(std::int32_t _EventID);
    // The twelve fields; Pos advances by 13 (with the twin).
    static TBundleChangeDetail GetBundleChangeDetailSQL(const TQueryX& xSQL, int& Pos);
    static void InsertBundleChangeDetail(TQueryX& xSQL, const TBundleChangeDetail& Satz, std::int32_t _TZID);
    bool UpdateBundleChangeDetail(const TBundleChangeDetail& Backup, const TBundleChangeDetail& EdSatz,
                                  std::int32_t _TZID);
    void DeleteBundleChangeDetail(std::int32_t _EventID);
    static void CreateSelectStartFillCount(QStringList& SQL);
    TStartFillCount SelectStartFillCount(std::int32_t _EVID);
    static TStartFillCount GetStartFillCountSQL(const TQueryX& xSQL);
    // A row with its event id gets its change history line; one linked through the batch
    // (id 0) gets none.
    static void InsertStartFillCount(TQueryX& xSQL, const TStartFillCount& Satz);
    void DeleteStartFillCount(std::int32_t _EVID);

    // Filling control --------------------------------------------------------------------------------
    static void CreateFillingControlFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateFillingControl_ValuesFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateSelectFillingControl(QStringList& SQL);
    TFillingControl SelectFillingControl(std::int32_t Key);
    // fc_ID to fc_Step (Values stays empty); Pos advances by 5.
    static TFillingControl GetFillingControlSQL(const TQueryX& xSQL, int& Pos);
    static TFillingControl GetFillingControlSQL(const TQueryX& xSQL);
    // The new fc_ID; 0 inside a collected batch (the key is then in "@FillingControl_ID").
    static std::int32_t InsertFillingControl(TQueryX& xSQL, const TFillingControl& Satz, std::int32_t _TZID);
    bool UpdateFillingControl(const TFillingControl& Backup, const TFillingControl& EdSatz, std::int32_t _TZID);
    // Deletes every control row of the event (not their value rows).
    void DeleteFillingControl(std::int32_t _EvID);
    static void CreateSelectFillingControl_Values(QStringList& SQL);
    TFillingControl_Values SelectFillingControl_Values(std::int32_t Key);
    static TFillingControl_Values GetFillingControl_ValuesSQL(const TQueryX& xSQL, int& Pos);
    static TFillingControl_Values GetFillingControl_ValuesSQL(const TQueryX& xSQL);
    static void InsertFillingControl_Values(TQueryX& xSQL, const TFillingControl_Values& Satz);
    bool UpdateFillingControl_Values(const TFillingControl_Values& Backup, const TFillingControl_Values& EdSatz);
    void DeleteFillingControl_Values(std::int32_t Key);
    // Every control of the event (of the step, when one is given), each with its values.
    TArrayFillingControl SelectFillingControlAndValuesByEventID(std::int32_t _EvID, const QString& _Step);

    // Retest detail tables -------------------------------------------------------------------------
    static void CreateSelectUltrasonicRetest(QStringList& SQL);
    static TUltrasonicRetest GetUltrasonicRetestSQL(const TQueryX& q);
    TUltrasonicRetest SelectUltrasonicRetest(std::int32_t ID);
    // The new key; 0 inside a collected batch (the key is then in the batch's variable).
    static std::int32_t InsertUltrasonicRetest(TQueryX& q, const TUltrasonicRetest& Satz, std::int32_t _TZID);
    bool UpdateUltrasonicRetest(const TUltrasonicRetest& Backup, const TUltrasonicRetest& EdSatz, std::int32_t _TZID);
    void DeleteUltrasonicRetest(std::int32_t ID);
    static void CreateSelectVisualRetest(QStringList& SQL);
    static TVisualRetest GetVisualRetestSQL(const TQueryX& q);
    TVisualRetest SelectVisualRetest(std::int32_t ID);
    static std::int32_t InsertVisualRetest(TQueryX& q, const TVisualRetest& Satz, std::int32_t _TZID);
    bool UpdateVisualRetest(const TVisualRetest& Backup, const TVisualRetest& EdSatz, std::int32_t _TZID);
    void DeleteVisualRetest(std::int32_t ID);
    static void CreateSelectGenericRetest(QStringList& SQL);
    static TGenericRetest GetGenericRetestSQL(const TQueryX& q);
    TGenericRetest SelectGenericRetest(std::int32_t ID);
    static std::int32_t InsertGenericRetest(TQueryX& q, const TGenericRetest& Satz, std::int32_t _TZID);
    bool UpdateGenericRetest(const TGenericRetest& Backup, const TGenericRetest& EdSatz, std::int32_t _TZID);
    void DeleteGenericRetest(std::int32_t ID);

    static void CreatePruefungFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateSelectPruefung(QStringList& SQL);
    static TPRUEFUNG GetPruefungSQL(const TQueryX& q, int& Pos);
    TPRUEFUNG SelectPRUEFUNG(std::int32_t EVENTID);
    TPruefAblaufSatz SelectPruefAblaufSatz(std::int32_t EVENTID);
    static void CreateSelectPruefAblaufSatz(const QString& PreStr, QStringList& SQL);
    // The 21 columns of CreateSelectPruefAblaufSatz; Pos advances by 24 (with the twins).
    static TPruefAblaufSatz GetPruefAblaufSatzSQL(const TQueryX& q, int& Pos);
    static void CreateSelectUMSTANZ(QStringList& SQL);
    static TUmstanzSatz GetUMSTANZSQL(const TQueryX& q);
    TUmstanzSatz SelectUMSTANZ(std::int32_t BUCHID);

    // Revision tables and protocol numbers ------------------------------------------------------
    // VIVUREVE: one row per revision event with the old and the new values.
    TVIVUREVE SelectVIVUREVE(std::int32_t EVENTID);
    bool UpdateVIVUREVE(const TVIVUREVE& Backup, const TVIVUREVE& EdSatz, std::int32_t _TZID);
    // VIVUREVEKOPF (alias R): the head of a revision booked field by field.
    static void CreateVivureveKopfFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateSelectVivureveKopf(QStringList& SQL);
    // The twelve columns from Pos; Pos advances by 13 (with the twin).
    static TVIVUREVEKOPF GetVIVUREVEKOPFSQL(const TQueryX& q, int& Pos);
    static TVIVUREVEKOPF GetVIVUREVEKOPFSQL(const TQueryX& q);
    TVIVUREVEKOPF SelectVIVUREVEKOPF(std::int32_t REVID);
    TVIVUREVEKOPF SelectVIVUREVEKOPFNachEvID(std::int32_t EVENTID);
    // rk_EVENTID takes "@FLAEVENT_ID" when 0 in a batch; an empty rk_DATUM is written as the
    // server's time. The new key (0 inside a collected batch: then "@VIVUREVEKOPF_ID").
    static std::int32_t InsertVIVUREVEKOPF(TQueryX& q, const TVIVUREVEKOPF& Satz, std::int32_t _TZID);
    bool UpdateVIVUREVEKOPF(const TVIVUREVEKOPF& Backup, const TVIVUREVEKOPF& EdSatz, std::int32_t _TZID);
    // Deletes the head at once, without change history.
    void DeleteVIVUREVEKOPF(const TVIVUREVEKOPF& Satz);
    // VIVUREVEZEILE: one line per changed field of a head.
    static void CreateSelectVivureveZeile(QStringList& SQL);
    static TVIVUREVEZEILE GetVIVUREVEZEILESQL(const TQueryX& q);
    TVIVUREVEZEILE SelectVIVUREVEZEILE(std::int32_t _KopfRevID, std::int32_t _FeldNr);
    // The lines of the head with the field numbers given; every line of it for an empty list.
    TArrayVivureveZeile SelectVIVUREVEZEILEbyModi(std::int32_t _KopfRevID, const TIntList& _KeyFields);
    TArrayVivureveZeile SelectVIVUREVEZEILEListe(std::int32_t _KopfRevID);
    // rz_REVID takes "@VIVUREVEKOPF_ID" when 0 in a batch.
    static void InsertVIVUREVEZEILE(TQueryX& q, const TVIVUREVEZEILE& Satz);
    bool UpdateVIVUREVEZEILE(const TVIVUREVEZEILE& Backup, const TVIVUREVEZEILE& EdSatz);
    // Deletes every line of the head at once, without change history.
    void DeleteVIVUREVEZEILE(std::int32_t _KopfRevID);
    // Sets the daily protocol number on the heads of the retest lot that belong to the
    // cylinders given; an empty list runs nothing.
    void UpdateVivureveKopfProto1(const TIntList& _FlaIDs, const QString& _ProtoNo1, std::int32_t _PruefLosID);
    // Sets the weekly protocol number on the heads whose daily number is one of those given;
    // an empty list runs nothing.
    void UpdateVivureveKopfProto2(const QStringList& _DailyNos, const QString& _ProtoNo2);
    // Per protocol number a line "<number>\t<count of distinct cylinders>", ordered by number;
    // numbers without heads give no line. The list is emptied first.
    void CountBehPerProto1(const QStringList& _ProtoNos1, QStringList& _Liste);
    void CountBehPerProto2(const QStringList& _ProtoNos2, QStringList& _Liste);
    std::int32_t CountBehPerEinzelProto2(const QString& _ProtoNo2);
    // Takes the cylinder out of the retest lot: its heads of the lot lose the lot and both
    // protocol numbers, each with change history.
    void DelPruefLosIDFromVivureveKopf(std::int32_t _FlaID, std::int32_t _PruefLosID, std::int32_t _TZID);
    // The storage number of the cylinder's latest revision that has one (empty when none).
    QString LadeLastLagerNr(std::int32_t FLAID);

    // Output control and acetoning ----------------------------------------------------------------
    TAUSGABEKONTROLLE SelectAUSGABEKONTROLLE(std::int32_t EVENTID);
    // EVENTID takes "@FLAEVENT_ID" when 0 in a batch. The new key (0 inside a batch).
    static std::int32_t InsertAUSGABEKONTROLLEQuery(TQueryX& q, const TAUSGABEKONTROLLE& Satz, std::int32_t _TZID);
    bool UpdateAUSGABEKONTROLLE(const TAUSGABEKONTROLLE& Backup, const TAUSGABEKONTROLLE& EdSatz, std::int32_t _TZID);
    // The ACETONIERUNG field list (alias A) for callers' own joins.
    static void CreateAcetonierungFieldsOnly(const QString& PreStr, QStringList& SQL);
    // The 30 columns from Pos; Pos advances by 31 (with the twin).
    static TACETONIERUNG GetAcetonierungSQL(const TQueryX& q, int& Pos);
    TACETONIERUNG SelectAcetonierung(std::int32_t EVID);
    // EVID and FLAID take "@FLAEVENT_ID" and "@BEHAELTER_ID" when 0 in a batch.
    static void InsertACETONIERUNGQuery(TQueryX& q, const TACETONIERUNG& Satz, std::int32_t _TZID);
    bool UpdateACETONIERUNG(const TACETONIERUNG& Backup, const TACETONIERUNG& EdSatz, std::int32_t _TZID);
    // True when the cylinder's latest acetoning lies more than Duration hours before now
    // (or there is none). Times are compared as UTC moments.
    bool AcetoningAllowed(const TBEHAELTER& BehSatz, std::int32_t Duration);
    // The same for its latest output control with event number 2 or 3.
    bool AcetoningEmptyAllowed(const TBEHAELTER& BehSatz, std::int32_t Duration);

    // Analysis pools -------------------------------------------------------------------------------
    static void CreateSelectRunningAnaPoolNoFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateSelectRunningAnaPoolNo(QStringList& SQL);
    // The eleven columns from Pos; Pos advances by 16 (with the twins).
    static TRunningAnaPoolNo GetRunningAnaPoolNoSQL(const TQueryX& q, int& Pos);
    static TRunningAnaPoolNo GetRunningAnaPoolNoSQL(const TQueryX& q);
    TRunningAnaPoolNo SelectRunningAnaPoolNo(std::int32_t _PoolNo);
    // Writes the changed columns; closing (0 to 1) and approval (to 5) stamp their times
    // from the server, an approval without login also _Login and _Location, into EdSatz.
    // True when a column was written.
    bool UpdateRunningAnaPoolNo(const TRunningAnaPoolNo& Backup, TRunningAnaPoolNo& EdSatz, const QString& _Login,
                                std::int32_t _Location, std::int32_t _TZID);
    // Sets the pool to "Storno" (7) when no valid filling remains in it.
    void StornoPool(const TRunningAnaPoolNo& _PoolHeader, const QString& _Login, std::int32_t _Location,
                    std::int32_t _TZID);
    static void CreateSelectPoolDetailFieldsOnly(const QString& PreStr, QStringList& SQL);
    static void CreateSelectPoolDetail(QStringList& SQL);
    // The thirteen columns from Pos; Pos advances by 15 (with the twins).
    static TPoolDetail GetPoolDetailSQL(const TQueryX& q, int& Pos);
    TPoolDetail SelectPoolDetail(std::int32_t _ID);
    // The valid fillings of the pool; _ExcludeApproved leaves the approved ones out.
    std::int32_t SelectCountPoolDetailRemaining(std::int32_t _PoolNo, bool _ExcludeApproved);
    TPoolDetail SelectPoolDetail2Approve(std::int32_t _PoolNo, std::int32_t _FlaID);
    // The approved valid fillings of the pool as tab-separated lines, with exactly this
    // scanner id (an empty id matches an empty text only).
    void SelectPoolDetailAlreadyApproved(std::int32_t _PoolNo, const QString& _ScannerID, QStringList& _Liste);
    // The approved valid fillings of the pool, of this scanner when the id is not empty.
    void SelectPoolDetailAlreadyApproved(std::int32_t _PoolNo, const QString& _ScannerID,
                                         TArrayPoolDetail& _PoolDetailArray);
    void SelectPoolDetailAlreadyApproved(std::int32_t _PoolNo, TArrayPoolDetail& _PoolDetailArray);
    // pd_PoolNo and pd_FillEventID take "@RunningAnaPoolNo_id" and "@FLAEVENT_id" when 0 in
    // a batch; pd_TimeStamp is the server's time.
    static void InsertPoolDetail(TQueryX& q, const TPoolDetail& Satz, std::int32_t _TZID);
    bool UpdatePoolDetail(const TPoolDetail& _Backup, const TPoolDetail& _EdSatz);
    void DeletePoolDetail(std::int32_t _ID);
    // Makes every valid detail of the cylinder in the pool invalid, each with its history.
    void UpdatePoolDetailToInvalid(std::int32_t _PoolNo, std::int32_t _FlaID);

private:
    // Deletes the rows of Table that Where selects, with change history, in one transaction.
    void DeleteWithHistory(const QString& Table, const QString& Where, const QString& Key);
    // Opens qSQL on its statement, reads the first row as a head row and closes.
    TFlaEvent OpenFirstEvent(bool _TruncMilliSeconds);
    TDateTime NowUTC() const;

    std::unique_ptr<TQueryX> FSQL;
    TDCacheEinheiten* FEinheiten = nullptr;
    std::function<TDateTime()> FClock;
};

// Event-number lists of the last-filling lookup from text ("2,4"): every piece must be a
// whole number; anything else raises EConvertError (the text never reaches SQL).
TIntList EventNumberList(const QString& _EvNums);

#endif
