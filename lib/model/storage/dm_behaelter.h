#ifndef MODEL_STORAGE_DM_BEHAELTER_H
#define MODEL_STORAGE_DM_BEHAELTER_H

#include "fields.h"
#include "msg_base_intfs.h"
#include "query_x.h"
#include "records/record_enums.h"
#include "records/records_catalogue.h"
#include "records/records_cylinder.h"
#include "records/records_identity.h"
#include "records/records_pallet.h"
#include "records/records_test_spec.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TDCacheBehTest;
class TDCacheGaspra;
class TDDBBase;
class TDMDienste;
class TDMPara;
class TDStartDB;
class TTabChangeCtrl;
class TTabChangeRegistry;

using TKeyCheckResult = QSet<TKeyCheckError>;
using TChangedKeys = QSet<TChangedKey>;

// One cylinder row with its status row, as the joined selects give them.
struct TBehaelterANDStatus {
    TBEHAELTER Beh;
    TBEHSTATUS Status;
};
using TArrayBeh_Status = QList<TBehaelterANDStatus>;

// A column of a table with the type the database reports for it.
struct TFeldInfo {
    QString feldname;
    TFieldType feldtype = ftUnknown;
};
using TArrayFeldInfo = QList<TFeldInfo>;

// The lock marks of column STATKZ, in pick-list order, and their labels.
inline constexpr char16_t StatKZMarks[] = u" XUYRSC";
QStringList StatKZLabels();

// The one module that reads and writes the cylinder table BEHAELTER and its side tables
// BEHSTATUS, CheckBehStatus and BlockVal, with the cylinder column list and row reader
// that other modules use in joins. Reads run on the module's own query; inserts and
// updates take the query to use, so that a booking collects all its rows in one batch.
// It also holds the user-facing names and the types of the columns of the cylinder,
// accessory and status tables, which the message catalogue reloads in the user's language.
class TDBehaelter : public IMsgTrans {
public:
    TDBehaelter(TDDBBase& DBBase, TTabChangeRegistry& Registry);
    ~TDBehaelter() override;
    TDBehaelter(const TDBehaelter&) = delete;
    TDBehaelter& operator=(const TDBehaelter&) = delete;

    TQueryX& qSQL() { return *FqSQL; }

    // The modules the display key and the derived values need, set once after creation.
    // An operation that needs a module not set raises "TDBehaelter.<operation>: <module> is nil".
    void SetDienste(TDMDienste* Dienste) { FDienste = Dienste; }
    void SetCacheBehTest(TDCacheBehTest* CacheBehTest) { FCacheBehTest = CacheBehTest; }
    void SetCacheGaspra(TDCacheGaspra* CacheGaspra) { FCacheGaspra = CacheGaspra; }
    void SetPara(TDMPara* Para) { FPara = Para; }
    void SetStartDB(TDStartDB* StartDB) { FStartDB = StartDB; }
    // The check of the program's start-up once the modules are set: raises for the first
    // one missing, in the order DMPara, DMDienste, DCacheBehTest, DCacheGaspra, DStartDB
    // ("TDBehaelter.Create: DMDienste is nil"). Skipped while all texts are collected.
    void CheckModules() const;

    // Column lists and row readers ----------------------------------------------------
    static constexpr int BehaelterColumnCount = 67;
    static constexpr int BehStatusColumnCount = 76;
    // The full select of the 67 cylinder columns "from BEHAELTER" (SQL is cleared first).
    static void CreateBehaelterSelect(QStringList& SQL);
    // Appends the 67 columns behind _FieldPrefix and ".", the first line beginning with PreStr.
    static void CreateBehaelterFieldsOnly(const QString& PreStr, QStringList& SQL, const QString& _FieldPrefix);
    // One cylinder from columns _px .. _px + 66 of the current row; moves _px on by 67.
    static TBEHAELTER GetSQLBehaelter(const TQueryX& _qsql, int& _px);
    static TBEHAELTER GetSQLBehaelter(const TQueryX& _qsql);
    static int NextBehaelterSQLIndex() { return 61; }
    // Reads the structure of the cylinder table once (at the load of the company constants).
    void GetBehaelterStruktur();
    static bool IsBuendelSatz(const TBEHAELTER& BehS) { return BehS.b_ANZBEH > 1; }

    // Reads of one cylinder (an emptied record when none) --------------------------------
    // Mode 0 owner key with size, 1 barcode, 2 manufacturer key, 3 id, 4 owner key with
    // size only when not 0, 5 owner and manufacturer number, 20 joined manufacturer number.
    TBEHAELTER GetBehaelter(TFlascheNum XNum, const TString18& XBID, THerstNr XHnr, int Mode, bool MitBaujahr,
                            bool MitCCODE);
    TBEHAELTER GetBehaelterNum(const TFlascheNum& XNum, bool MitCCODE);
    TBEHAELTER GetBehaelterBID(const TString18& XBID);
    TBEHAELTER GetBehaelterHNr(const THerstNr& HNr, bool MitBaujahr, bool MitCCODE);
    TBEHAELTER GetBehaelterFLAID(std::int32_t FLAID);
    TBEHAELTER GetBehaelterANR(const TFlascheNum& XNum, bool& Doppel, bool MitCCODE);
    TBEHAELTER GetBehaelterNumHnr(const TFlascheNum& XNum, const THerstNr& HNr, bool MitCCODE);
    TBEHAELTER GetBehaelterNummerHersnr(const TString14& _Nummer, const TString18& _HersNr);
    // _DataList must be sorted by id; not found there: read from the database.
    TBEHAELTER GetBehaelterFromCache(std::int32_t _FlaID, const TArrayBehaelter& _DataList);
    TBEHAELTER GetBehaelterHNrBaujahre(const THerstNr& _HNr, bool _MitCCODE, QStringList& _BauJahrListe, bool _Exact);
    TBEHAELTER GetBehaelterNumGroessen(const TFlascheNum& _XNum, bool _MitCCODE, QStringList& _GroessenListe);

    // Seeks of the id (0 when none) ------------------------------------------------------
    std::int32_t SeekBidNrFLAID(const TString18& XBid);
    std::int32_t SeekBidNrFLAID_TUEV(const TString18& XBid, TString6& TuevDatum);
    std::int32_t SeekBehFLAID(const TFlascheNum& XNum, std::int32_t _ExcludeOwnFLAID);
    std::int32_t SeekHerstNrFLAID(const THerstNr& XNum, std::int32_t _ExludeOwnFLAID, bool _CheckBaujahr);
    TFlascheNum SeekFlaNum_FLAID(std::int32_t ID);

    // Writes -----------------------------------------------------------------------------
    // Inserts Satz; gives the new id (0 when xsql collects a batch: later statements of
    // the batch reach the row as @BEHAELTER_ID).
    std::int32_t InsertBehaelterQuery(TQueryX& xsql, TBEHAELTER& Satz, bool AutoDatum, std::int32_t _TZID);
    std::int32_t InsertBehaelter(TBEHAELTER& Satz, bool AutoDatum, std::int32_t _TZID);
    // Writes the columns in which Satz differs from Backup, with change history; a row
    // inserted earlier in the same batch (Backup without id) is reached as @BEHAELTER_ID.
    void UpdateBehaelter_AENDDQuery(TQueryX& xsql, const TBEHAELTER& Backup, TBEHAELTER& Satz, bool AutoDatum,
                                    std::int32_t _TZID);
    void UpdateBehaelter_AENDD(const TBEHAELTER& Backup, TBEHAELTER& Satz, bool AutoDatum, std::int32_t _TZID);

    // Status table ------------------------------------------------------------------------
    static void CreateBEHSTATUSFieldsOnly(const QString& _PreString, QStringList& _SQL, QString _AnSapField);
    static void CreateSelectOnlyBEHSTATUS(QStringList& _SQL, const QString& _AnSapField);
    static TBEHSTATUS GetBehStatusSQL(const TQueryX& _qSQL, int& _px);
    TBEHSTATUS SelectBEHSTATUS(std::int32_t SKey, const QString& AnSApField = QString());
    // _AdditionalWhere is a condition written by the calling code, never user text.
    void SelectBEHSTATUSFromFlaIDs(QList<std::int32_t> _FlaIDs, const QString& _AdditionalWhere,
                                   const QString& _AnSAPField, TArrayBehStatus& _BehStats);
    // Status writes on xsql: in a batch they belong to the booking and fail with it; run
    // alone, a failure is logged ("Insert BehStatus gescheitert! FLAID:" ...) and false.
    bool InsertBEHSTATUS(TQueryX& xsql, TBEHSTATUS Satz, QString AnSAPField, std::int32_t _TZID,
                         bool _UpdateLastCalcDate);
    bool InsertBEHSTATUS(const TBEHSTATUS& Satz, const QString& AnSAPField, std::int32_t _TZID, bool _UpdateLastCalcDate);
    bool UpdateBEHSTATUS(TQueryX& xsql, const TBEHSTATUS& Backup, TBEHSTATUS EdSatz, QString AnSapField,
                         std::int32_t _TZID, bool _UpdateLastCalcDate);
    bool UpdateBEHSTATUS(const TBEHSTATUS& Backup, const TBEHSTATUS& EdSatz, const QString& AnSapField,
                         std::int32_t _TZID, bool _UpdateLastCalcDate);

    TBEHAELTER GetBehaelterWithStatusBID(const TString18& _BID, TBEHSTATUS& _BehStatus);
    void GetBehaelterWithStatusBIDs(const QStringList& _BIDs, TArrayBeh_Status& _Beh_Status);
    // The ids are written as numbers by this module, in chunks of 4001.
    void GetBehaelterWithStatusFLAIDs(QList<std::int32_t> _FlaIDs, TArrayBeh_Status& _Beh_Status);
    TBEHAELTER GetBehaelterWithStatusFLAID(std::int32_t _FlaID, TBEHSTATUS& _BehStatus);

    void InsertCheckBehStatus(std::int32_t _Type, std::int32_t _flaid);
    bool IsCheckBehStatusNeeded(std::int32_t _Type, std::int32_t _FlaID);
    void DeleteCheckBehStatus(std::int32_t _Type, std::int32_t _ID);
    void SelectAllDistinctCheckBehStatusFlaIDs(std::int32_t _Type, QList<std::int32_t>& _liste,
                                               std::int32_t _RecordLimit);
    static TCheckBehStatus GetCheckBehStatusSQL(const TQueryX& xSQL);

    // Keys, numbering and uniqueness ---------------------------------------------------
    TKeyCheckResult CheckCylKeysUnique(const TBEHAELTER& _Beh, const TChangedKeys& _ChangedKeys);
    TKeyCheckResult CheckCylKeysUnique(const TBEHAELTER& _Beh, bool _DoOwnerKeyCheck, bool _DoManKeyCheck,
                                       bool _DoBIDCheck);
    // Another cylinder (not CheckSatz itself) has the owner key.
    bool EigentuemerSchonVorhanden(const TBEHAELTER& CheckSatz);
    bool SeekDoubleFlaNum(const TBEHAELTER& Beh);
    bool CheckOwnerKeyChange(const TBEHAELTER& AltBeh, const TBEHAELTER& NeuBeh, TUmstanzSatz& UmstanzSatz,
                             const TString10& _Login);
    bool CheckManuKeyChange(const TBEHAELTER& AltBeh, const TBEHAELTER& NeuBeh, TUmstanzHNr& UmstanzHNRSatz,
                            const TString10& _Login);
    // The first free owner key made of the number and one or two restamp characters;
    // nothing when every candidate is taken.
    std::optional<TFlascheNum> NaechsteFreieFlaNum(const TFlascheNum& _FlaNum, std::int32_t _OwnID);
    // The same for the manufacturer number; empty when every candidate is taken.
    THerstNr NaechsteFreieHerNum(const THerstNr& _HerNum, std::int32_t _OwnID, bool _WithManDate,
                                 const QStringList* _ExcludeKeys);
    // A proposal: one above the greatest identifier of the range. The unique index on
    // BIDNR refuses a second row with the same identifier.
    TString18 NaechsteFreieBID(const QString& _bereich);
    // The key a cylinder is shown by: the owner key when its test specification registers
    // cylinders by owner key ("E"), else the manufacturer key. Empty for a record without
    // id when _OnlyDBCyls is set.
    QString GetCylinderKey(const TBEHAELTER& _Beh, bool _OnlyDBCyls);

    // Bundles and cylinder lists --------------------------------------------------------
    TBEHAELTER SelectBUENDELNUMMER(std::int32_t _BuendelNo);
    std::int32_t SeekBehFLAIDBuendel(std::int32_t BuendelNr);
    // The cylinders validly assigned to the bundle (none for id 0).
    void LadeBuendelBehaelter(std::int32_t _BundleFlaID, TArrayBehaelter& behlist);
    // The number of other rows that carry the bundle number (0 for number 0, without select).
    std::int32_t BehAnzahlZuBuendelNr(std::int32_t _BuendelNr, std::int32_t _FlaID);
    // True (and a message in _Fehler) when the bundle number belongs to another bundle.
    bool BuendelInBuendel(const TBEHAELTER& _BehSatz, const TBEHAELTER& _Backup, QStringList& _Fehler);
    // Opens _qSQL (the cylinder columns first) and reads every row.
    static void LoadQueryToBehArray(TQueryX& _qSQL, TArrayBehaelter& _Result);
    // The cylinders of the ids, sorted by id.
    void SelectBehaelterFromFlaIDs(QList<std::int32_t> _FlaIDList, TArrayBehaelter& _BehList);
    // The cylinders of the barcode identifiers, in identifier order per chunk.
    void SelectBehaelterFromBIDs(const QStringList& _BIDs, TArrayBehaelter& _BehList);
    // Every barcode change with the identifier as old or new one: "FLAID\tNEUBID\tALTBID".
    void SelectBIDHistFromBID(const QString& _BidNo, QStringList& _HistList);
    // "OX, N2" gives ('OX','N2'); empty when no part is left.
    QString GetInStrGasart(const QString& useingabe) const;
    // Appends "and <_Feld> in (n,...)" with the integers of _Filter; _Feld is a column
    // name of the calling code.
    static void AddFilterListeInt(TQueryX& xSQL, const QString& _Filter, const QString& _Feld);
    // The expected gross weight, empty or full: the tare (or the average empty weight of
    // the size from the parameters) plus the cap weight, full also the gas of the size.
    double CalcGewichtBeh(const TBEHAELTER& Beh, bool Voll);
    // How many fillings the cylinder may still get (1 without a fill limit; may be 0 or less).
    std::int32_t CalcRemainingFillings(const TBEHAELTER& _Beh, const TBEHSTATUS& _Status);

    // User-defined barcode default data ---------------------------------------------------
    static void CreateSelectBasedataDefBID(QStringList& SQL);
    static TBasedataDefBID GetBasedataDefBIDSQL(const TQueryX& xSQL);
    TBasedataDefBID SelectBasedataDefBID(std::int32_t SKey);
    TBasedataDefBID SelectBasedataDefbyBID(const QString& _BID);
    // From the cache, which is dropped when any program changed the table.
    TBasedataDefBID SelectBasedataDefByBidCache(const QString& _BID);
    std::int32_t InsertBasedataDefBID(const TBasedataDefBID& Satz);
    void UpdateBasedataDefBID(const TBasedataDefBID& Backup, const TBasedataDefBID& EdSatz);
    void DeleteBasedataDefBID(std::int32_t ID);
    // Applies the definition term of the identifier ("GASPRA=OX;BEHGR=10") to Beh.
    void FillBehWithBenDefBid(const QString& _Bid, TBEHAELTER& Beh);
    // Applies every item (an upper-case column name and its value, trimmed) to _Beh.
    static void ApplyBenDefData(TBEHAELTER& _Beh, const QMap<QString, QString>& _Items);
    // Applies one assignment; a name that is no cylinder column is logged and skipped.
    static void ApplyBenDefValue(TBEHAELTER& _Beh, const QString& _Name, const QString& _Value);
    // _Items: per name the definition's value, and behind a tab and the character 28 the
    // cylinder's differing value. True when some field differs.
    bool CompareBenDefDataWithCylinder(const TString18& _BaseDataBID, const TBEHAELTER& _Beh,
                                       QMap<QString, QString>& _Items);
    // Completes the lines of a palletising list from the cylinders: lines with an id get
    // barcode, gas code, article number and mapped id; lines with a barcode only get the id too.
    void CompleteZPalette(TArrayZPalette& _ZPal);

    // Field names, field types and search field lists ----------------------------------
    // Builds the user-facing names and the types of the columns of the three tables from
    // their structure and the message catalogue (groups 800, 801 and 831), then offers the
    // block-value texts to the catalogue (message 828). Nothing without a database.
    void LoadMessages() override;
    // The user name of a column of "BEHZUBEHOER", "BEHSTATUS" or (any other text) the
    // cylinder table; the name unchanged when it is no column. Loads the names on first use.
    QString GetUserFieldName(const QString& s, const QString& _Table);
    // The database type of a column; ftUnknown before LoadMessages or for no column.
    TFieldType GetFieldType(const QString& _Tab, const QString& _Field) const;
    TFieldType GetFieldTypeBehaelter(const QString& Feldname) const;
    TFieldType GetFieldTypeZubehoer(const QString& Feldname) const;
    TFieldType GetFieldTypeBehStatus(const QString& Feldname) const;
    // The English default name of a column (exact name as the maps key it); empty when none.
    static QString GetUKDefFieldname(const QString& s);
    static QString GetUKDefFieldnameAcc(const QString& s);
    static QString GetUKDefFieldnameStatus(const QString& s);
    // The select of the allowed values of a column ("BEHSTATUS", "BEHZUBEHOER", else the
    // cylinder table); empty for a column without lookup.
    static QString GetLookupFromDefFieldNames(const QString& _Table, const QString& _Field);
    // The capture-panel entry of a database column; an emptied record when none.
    static TErfassungsPanel GetErfassungsPanelFromDBField(const QString& _dbField);
    // The default column list of the search section "BehaelterSuche" or "Externdaten".
    static QString GetDefSQLFieldList(const QString& _Section, const QString& _Praefix);
    // The stored column list of a search section (user settings), else its default.
    static QString LoadFieldListeAusReg(const QString& _Section);
    static void SaveFieldListeBehSuche(const QString& _Section, const QString& _SQLString);

    const QStringList& GetBehUserFields() const { return BehUserFields; }
    const QStringList& GetBehDBFields() const { return BehDBFields; }
    const QStringList& GetBehZubehoerUserFields() const { return BehZubehoerUserFields; }
    const QStringList& GetBehZubehoerDBFields() const { return BehZubehoerDBFields; }
    const QStringList& GetBehStatusUserFields() const { return VBehStatusUserFields; }
    const QStringList& GetBehStatusDBFields() const { return VBehStatusDBFields; }

    // Lock marks and block values --------------------------------------------------------
    static bool StatusKZGesetzt(const TBEHAELTER& _Beh);
    static bool IsWeicheSperre(const TBEHAELTER& _Beh);
    static bool IsHarteSperre(const TBEHAELTER& _Beh);
    static bool IsReklaSperre(const TBEHAELTER& _Beh);
    static void SDL_StatKZ(QStringList& _Liste, QString _CurrentWert, int& _itemindex, bool _AddBlank, bool _OKisNull);

    static void CreateSelectBlockVal(QStringList& _SQL);
    static TBlockVal GetBlockValSQL(const TQueryX& xSQL);
    // Walks (_OnlyAKey 0) or searches the block values; the table is read again when
    // this or another program changed it.
    bool ReadBlockVal(TBlockVal& _Satz, int& _idx, std::int32_t _OnlyAKey);
    void UpdateBlockVal(const TBlockVal& Backup, const TBlockVal& EdSatz);

private:
    TBEHAELTER ReadOneBehaelter(const QStringList& Where);
    std::int32_t SeekFirstID(const QStringList& SQL);
    // A text as a complete SQL literal.
    QString Lit(const QString& s) const { return u'\'' + FqSQL->StrToSQLStr(s) + u'\''; }
    QString ManuDateCondition(const THerstNr& XHnr) const;
    void SelectBehStatusChunk(const QStringList& Where, TArrayBeh_Status& _Beh_Status);
    void LoadTableFieldNames(const QStringList& StructureSelect, int Group, const QString& Comment,
                             QString (*DefaultName)(const QString&), TArrayFeldInfo& Types,
                             QStringList& UserFields, QStringList& DBFields);
    void OfferBlockValTexts();

    template <typename T>
    T& Needed(T* Module, const char* Operation, const char* Name) const;

    TDDBBase& FDBBase;
    TDMDienste* FDienste = nullptr;
    TDCacheBehTest* FCacheBehTest = nullptr;
    TDCacheGaspra* FCacheGaspra = nullptr;
    TDMPara* FPara = nullptr;
    TDStartDB* FStartDB = nullptr;
    QStringList BehUserFields, BehZubehoerUserFields, VBehStatusUserFields;
    QStringList BehDBFields, BehZubehoerDBFields, VBehStatusDBFields;
    TArrayFeldInfo BehDBTypen, VBehZubehTypen, VBehStatDBTypen;
    QString OldSeekStr;
    double LastMittelGew = 0;
    std::unique_ptr<TQueryX> FqSQL;
    std::unique_ptr<TTabChangeCtrl> VBlockValTabCh;
    std::unique_ptr<TTabChangeCtrl> VBaseDataTabCh;
    TArrayBaseDataDefBID VBaseDataBIDCache;
    QList<TBlockVal> VABlockVal;
    bool VBlockValLoaded = false;
};

// Registers the module for the collection of all texts (from the program's start-up list);
// Make builds an instance on the program's database module.
void RegisterBehaelterMessages(std::function<std::unique_ptr<TDBehaelter>()> Make);

// The values as decimal in-lists of at most ChunkSize values each ("1,2,3").
QStringList IntInListChunks(QList<std::int32_t> Values, int ChunkSize = 4001);

#endif
