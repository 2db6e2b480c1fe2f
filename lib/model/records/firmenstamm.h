#ifndef MODEL_RECORDS_FIRMENSTAMM_H
#define MODEL_RECORDS_FIRMENSTAMM_H

#include "date_time.h"
#include "dm_para.h"
#include "plavrik_consts.h"
#include "record_company.h"
#include "records_identity.h"
#include "string_types.h"

#include <QChar>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TDDBBase;

// One cached company constant.
struct TFConstElement {
    QString Klasse;
    QString Abschnitt;
    QString Schluessel;
    QString ValString;
    bool ValBool = false;
    std::int32_t ValInt = 0;
    TDateTime ValDate = 0;
    double ValDouble = 0;

    void ClearString();
    void Init();
};

using TFConstArray = std::vector<TFConstElement>;

// Class, then section, then key, each by ordinal character codes (case-sensitive).
int CmpConstElement(const TFConstElement& a, const TFConstElement& b);

// Constant kinds: the field type a reader asks for.
enum TFConstKind : int { fckString = 1, fckInteger = 3, fckBoolean = 5, fckDouble = 6, fckDateTime = 9, fckDateTime2 = 11 };

// The table of company constants, one entry each:
//   C(Getter, Kind, Post, Klasse, Abschnitt, Schluessel, Default, Unit, Level, Comment)
// Kind is Bool, Int, Double or String (the stored type); Post shapes the result (Value: as
// stored, FirstChar: the first character or a blank, ImageDir: the image folder); Default is
// an expression evaluated in the record (it may ask DefaultCCode or other constants); Level
// is AP_UNDEFINED or AP_WITHADMINPERMISSION; an empty Comment writes null.
// The getters, the descriptions the tests walk and the parameter rows all come from here.
#define VREK_FIRMEN_CONSTANTS(C) \
    C(GetCTSMandatoryBundleTest, Bool, Value, "VIVUREVE", "MANDANT", "CTSMANDATORY-BUNDLETEST", false, "", AP_UNDEFINED, "Cylinder test specification mandatory during bundle test") \
    C(GetFuellenImLetztenMonat, Bool, Value, "MANDANT", "STAMM", "FUELLENIMLETZTENMONAT", false, "", AP_UNDEFINED, "Allows filling in last month of retest period") \
    C(GetTempTag, Bool, Value, "MANDANT", "STAMM", "TempTag", false, "", AP_UNDEFINED, "Use temporäre barcodes") \
    C(GetBehAnzeigeRureduvion, Bool, Value, "MANDANT", "STAMM", "BEHANZEIGERUREDUVION", true, "", AP_UNDEFINED, "Hides the customer and delivery note from the cylinder view") \
    C(GetBehavMatChangWAcc, Int, Value, "VIVUREVE", "ACCESSORY", "BEHAVMATCHANGWACC", 0, "", AP_UNDEFINED, "Behaviour on material change when accessory is assembled") \
    C(GetLetztPruefdatum, Bool, Value, "MANDANT", "STAMM", "LETZTPRUEFDATUM", true, "", AP_UNDEFINED, "The database contains the last retest date, the next retest date is calulated") \
    C(GetDontUseNextPrDat, Bool, Value, "MANDANT", "STAMM", "DONTUSENEXTPRDAT", false, "", AP_UNDEFINED, "If in the database the next retest date is existing it is not used for calculation") \
    C(GetSAPAnbindung, Bool, Value, "MANDANT", "SAP", "ANBINDUNG", false, "", AP_UNDEFINED, "Vurivovo REZ Odadaduvav") \
    C(GetSessionLogout, Int, Value, "MANDANT", "STAMM", "SessionLogout", 0, "minutes", AP_UNDEFINED, "PlavrikX session auto-logout timeout") \
    C(GetEditNextPrDat, Bool, Value, "MANDANT", "STAMM", "EDITNEXTPRDAT", false, "", AP_UNDEFINED, "Allows to edit the next retest date in the cylinder dialoge") \
    C(GetLogSortFlaEvent, Bool, Value, "MANDANT", "STAMM", "LOGSORTFLAEVENT", false, "", AP_UNDEFINED, "Sorts the events by locical order if the timepoint is identical") \
    C(GetKeyMitGroesse, Bool, Value, "MANDANT", "DATENBANK", "KEYMITGROESSE", CCodeIn({u"AT"}), "", AP_UNDEFINED, "Cylinder number key is with size") \
    C(GetNoOwnerKeyCheck, Bool, Value, "VIVUREVE", "MANDANT", "NOOWNERKEYCHECK", false, "", AP_UNDEFINED, "") \
    C(GetAnzeigeAbsteigendStored, Bool, Value, "MANDANT", "STAMM", "ANZEIGEABSTEIGEND", true, "", AP_UNDEFINED, "Sorts the events by date descending") \
    C(GetArticleSuffixFilling, String, FirstChar, "MANDANT", "STATUS", "ArticleSuffixFilling", QString(), "", AP_UNDEFINED, "Articlenumber-Suffix for internal filled cylinders") \
    C(GetArticleSuffixQOB, String, FirstChar, "MANDANT", "STATUS", "ArticleSuffixQOB", QString(), "", AP_UNDEFINED, "Articlenumber-Suffix for external filled cylinders") \
    C(GetArtikelGGGLTT, Bool, Value, "MANDANT", "STAMM", "ARTIKEL-GGGLTT", false, "", AP_UNDEFINED, "Short artikel number (e.g 201 01 51 = 201151) ") \
    C(GetAllowOnlyFullHersJh, Bool, Value, "MANDANT", "STAMM", "ALLOWONLYFULLHERSJH", true, "", AP_UNDEFINED, "Allows only full input of manufacturer year (YYYYMM)") \
    C(GetGCCRules, Bool, Value, "MANDANT", "STAMM", "GCCRULES", false, "", AP_UNDEFINED, "Use strict gascode changing rules") \
    C(GetPrintTempLabelsBundle, Bool, Value, "VIVUREVE", "MANDANT", "PRINTTEMPLABELS-BUNDLE", false, "", AP_UNDEFINED, "Button <Print temp labels> visible on touch screen during bundle check") \
    C(GetAddFormerCylAssBundle, Bool, Value, "VIVUREVE", "MANDANT", "ADDFORMERCYLASS-BUNDLE", false, "", AP_UNDEFINED, "Button <Add former cylinder> visible on touch screen during bundle assembling") \
    C(GetKVQArtNoMandatory, Bool, Value, "MANDANT", "STAMM", "KVQARTNOMANDAOTRY", false, "", AP_UNDEFINED, "KVQ SAP Article-No Mapping is mandatory") \
    C(GetMakeCylinderAssignment, Bool, Value, "MANDANT", "PALETTE", "MAKE-CYLINDERASSIGNMENT", true, "", AP_UNDEFINED, "Pallets with cylinder assignments") \
    C(GetNoIntegrityCheckBatchProc, Int, Value, "MANDANT", "STAMM", "NOINTEGRITYCHECKBATCHPROC", 0, "", AP_WITHADMINPERMISSION, "No integrity and unique acc. key checks for unchanged data at batch processes") \
    C(GetNonKVQPalletizing, Bool, Value, "MANDANT", "PALETTE", "NONKVQPALLETIZING", false, "", AP_UNDEFINED, "Non cylinder palletizing active") \
    C(GetManageBasicData, Bool, Value, "MANDANT", "PALETTE", "MANAGE-BASICDATA", ERPIn({ERP_KT}), "", AP_UNDEFINED, "Pallets base data active") \
    C(GetManuYearPartOfKey, Bool, Value, "MANDANT", "PALETTE", "MANUYEARPARTOFKEY", false, "", AP_UNDEFINED, "Pallet manufacturer date is part of the manufacturer key") \
    C(GetMultiStepPal, Bool, Value, "MANDANT", "PALETTE", "MULTISTEPPAL", ERPIn({ERP_KT}), "", AP_UNDEFINED, "Palletizing in more steps") \
    C(GetBaseDataMandatory, Bool, Value, "MANDANT", "PALETTE", "BASEDATA-MANDATORY", true, "", AP_UNDEFINED, "Palletizing must have base data") \
    C(GetEnterManuYear, Bool, Value, "MANDANT", "PALETTE", "ENTER-MANUYEAR", false, "", AP_UNDEFINED, "Pallets basedata include the manufacturer date") \
    C(GetSAPArtNoMandatory, Bool, Value, "MANDANT", "PALETTE", "SAPARTNO-MANDATORY", false, "", AP_UNDEFINED, "Pallets basedata must have SAP material number") \
    C(GetPalDefRetestForerun, Int, Value, "MANDANT", "STAMM", "PAL_DEFRETESTFORERUN", 0, "months", AP_UNDEFINED, "Default pallet retest forerun") \
    C(GetPalDefRetestPeriod, Int, Value, "MANDANT", "STAMM", "PAL_DEFRETESTPERIOD", 10, "years", AP_UNDEFINED, "Default pallet retest period") \
    C(GetAccConfirmOnCreateAssembly, Bool, Value, "MANDANT", "STAMM", "ACCCONFIRMONCREATEASSEMBLY", true, "", AP_UNDEFINED, "Confirm creating new accessory on assembly.") \
    C(GetConfirmRepallet, Bool, Value, "MANDANT", "PALETTE", "ConfirmRepallet", ERPIn({ERP_KT}), "", AP_UNDEFINED, "Confirm repallttising") \
    C(GetAskStripPalOnFill, Bool, Value, "MANDANT", "PALETTE", "ASKSTRIPPALONFILL", ERPIn({ERP_KT}), "", AP_UNDEFINED, "Ask for strip pallets during filling") \
    C(GetAskStripPalOnPal, Bool, Value, "MANDANT", "PALETTE", "ASKSTRIPPALONPAL", ERPIn({ERP_KT}), "", AP_UNDEFINED, "Ask for strip old pallets by new palletizing") \
    C(GetFillPalOpenOnAna, Bool, Value, "MANDANT", "PALETTE", "FILLPALOPENONANA", ERPIn({ERP_KT}), "", AP_UNDEFINED, "Implizit strip a palletizing by analysis") \
    C(GetAllowAlfaInArticle, Bool, Value, "MANDANT", "STAMM", "ALLOWALFAINARTICLE", false, "", AP_UNDEFINED, "Allow alfa chars in article number") \
    C(GetAccessoryUnique, Bool, Value, "MANDANT", "STAMM", "ACCESSORYUNIQUE", false, "", AP_WITHADMINPERMISSION, "Checks the uniqe key on accessory") \
    C(GetRuxelInterface, Bool, Value, "MANDANT", "STAMM", "RUXEL-INTERFACE", false, "", AP_UNDEFINED, "RUXEL Interface active") \
    C(GetDiffRulesForAcc, Bool, Value, "MANDANT", "STAMM", "DIFFRULESFORACC", false, "", AP_UNDEFINED, "Separate registration rules for accessory") \
    C(GetAccUseTSC99RegRuleAssembly, Bool, Value, "MANDANT", "STAMM", "ACCUSETSC99REGRULEASSEMBLY", false, "", AP_UNDEFINED, "Use registration rule of TSC 99 for generating the TSS mask for assembling accessory.") \
    C(GetUseRuleOldEqualNewTSC, Bool, Value, "MANDANT", "STAMM", "USERULEOLDEQUALNEWTSC", !CCodeIn({u"CA", u"UK", u"ZA"}), "", AP_UNDEFINED, "Use technical status code rule settings if source TSC is equal than destination TSC") \
    C(GetPreAndPostFill, Bool, Value, "MANDANT", "STAMM", "PREANDPOSTFILL", false, "", AP_UNDEFINED, "Use pre- and post-fill process instead of normal filling registration") \
    C(GetPalInvCylinderExplode, Int, Value, "MANDANT", "STAMM", "PALINVCYLINDEREXPLODE", ERPIn({ERP_KT}) ? 0 : 1, "", AP_UNDEFINED, "Use cylinder inside palette as single cylinders during inventory") \
    C(GetPalInvAddRecords, Bool, Value, "MANDANT", "STAMM", "PALINVADDRECORDS", ERPIn({ERP_PEMVAR, ERP_KT}), "", AP_UNDEFINED, "Add paletts records to inventory") \
    C(GetReqAddPermCylRetestDate, Bool, Value, "VIVUREVE", "RETEST", "Reqaddpermcylretestdate", false, "", AP_UNDEFINED, "If true, permission is required to edit the last retest date.") \
    C(GetLagNrFromStammsub, Bool, Value, "MANDANT", "STAMM", "LAGNRFromStammsub", false, "", AP_UNDEFINED, "Warehausnummer comes from a separate lookup table") \
    C(GetForceBIDCCODE, Bool, Value, "MANDANT", "STAMM", "ForceBIDCCODE", GetIsRSA(), "", AP_UNDEFINED, "Always put the country code before a barcode identifier") \
    C(GetIsRSA, Bool, Value, "MANDANT", "STAMM", "ISRSA", CCodeIn({u"BR", u"UY", u"AR", u"CO", u"CL", u"PE", u"EC", u"VE"}), "", AP_UNDEFINED, "RSA Modus ( Barcode with variable length and automatic add the country prefix )") \
    C(GetPruefFristVorlauf, Int, Value, "MANDANT", "STAMM", "PRUEFFRISTVORLAUF", 2, "", AP_UNDEFINED, "Retest pre peroid in month") \
    C(GetPruefFristVorlaufKunde, Int, Value, "MANDANT", "STAMM", "PRUEFFRISTVORLAUFKUNDE", 2, "", AP_UNDEFINED, "Retest pre peroid in month for customer cylinders") \
    C(GetTSCAbgelaufen, Int, Value, "DEFAULTS", "TEILBESTAND", "ABGELAUFEN", 3, "", AP_UNDEFINED, "Technical status code for cylinders to be retested") \
    C(GetTSCAnTuev, Int, Value, "DEFAULTS", "TEILBESTAND", "ANTUEV", 4, "", AP_UNDEFINED, "Technical status code for cylinders prepared for retest") \
    C(GetTSCAusgeschieden, Int, Value, "DEFAULTS", "TEILBESTAND", "AUSGESCHIEDEN", 5, "", AP_UNDEFINED, "Technical status code for scrapped cylinders") \
    C(GetTSCManuellePruefung, Int, Value, "DEFAULTS", "TEILBESTAND", "MANUELLEPRUEFUNG", 6, "", AP_UNDEFINED, "Technical status code for manual retest ") \
    C(GetTSCPruefungDurchgefuehrt, Int, Value, "DEFAULTS", "TEILBESTAND", "PRUEFUNGDURCHGEFUEHRT", 7, "", AP_UNDEFINED, "Technical status code for retest done") \
    C(GetTSCFlascheInBuendel, Int, Value, "DEFAULTS", "TEILBESTAND", "FLASCHEINBUENDEL", 10, "", AP_UNDEFINED, "Technical status code for cylinder build in bundles") \
    C(GetTSCFlascheAusBuendel, Int, Value, "DEFAULTS", "TEILBESTAND", "FLASCHEAUSBUENDEL", 12, "", AP_UNDEFINED, "Technical status code for cylinder removed from bundles") \
    C(GetTSCSaleExport, Int, Value, "DEFAULTS", "TEILBESTAND", "SALE/EXPORT", 9, "", AP_UNDEFINED, "Technical status code for cylinder sale/exported") \
    C(GetTSCAccNotExisting, Int, Value, "DEFAULTS", "TEILBESTAND", "ACC-NOT-EXISTING", 99, "", AP_UNDEFINED, "Technical status code for accessory not build in / missing") \
    C(GetTSCPrepareElimination, Int, Value, "DEFAULTS", "TEILBESTAND", "PREPARE-ELIMINATION", 22, "", AP_UNDEFINED, "Technical status code for cylinders prepared for scrapping") \
    C(GetTSCOldDummyCyl, Int, Value, "DEFAULTS", "TEILBESTAND", "OLD-DUMMY-CYL", 5, "", AP_UNDEFINED, "Technical status code for cylinders for scrapping") \
    C(GetTSCAccScrapped, Int, Value, "DEFAULTS", "TEILBESTAND", "ACCSCRAPPED", 500, "", AP_UNDEFINED, "Technical status code for accessory after scrapping a cylinder") \
    C(GetERPSystem, Int, Value, "MANDANT", "STAMM", "WURTELSYSTEM", DefaultERPSystem(), "", AP_UNDEFINED, "Connected ERP-System 0=ERP_PEMVAR, 1=ERP_WURTEL, 2=ERP_KT, 3=ERP_RUXEL") \
    C(GetPalBIDRange, Int, Value, "MANDANT", "PALETTE", "BID-RANGE", 0, "", AP_UNDEFINED, "Pallet bid range") \
    C(GetPalInsertTSC, Int, Value, "MANDANT", "PALETTE", "INSERT-TSC", 1, "", AP_UNDEFINED, "TSC for new pallets") \
    C(GetPalServiceReviRegister, Int, Value, "MANDANT", "PALETTE", "SERVICE-REVIREGISTER", 0, "", AP_UNDEFINED, "Touchscreen register for pallets servcies") \
    C(GetPalRetest, Bool, Value, "MANDANT", "PALETTE", "RETEST", false, "", AP_UNDEFINED, "Main switch for activating pallet retest") \
    C(GetMaxImageSize, Int, Value, "MANDANT", "STAMM", "MAXIMAGESIZE", 500, "", AP_UNDEFINED, "Maximum image size for upload.") \
    C(GetMaxLaengeBehKla, Int, Value, "MANDANT", "STAMM", "MAXLAENGEBEHKLA", 2, "", AP_UNDEFINED, "Max length for delivery kind (BEHKLA) default:2 max:4") \
    C(GetCategoryValveManufacturer, Int, Value, "MANDANT", "ACCESSORY", "CATEGORY-VALVE-MANUFACTURER", 1, "", AP_UNDEFINED, "Fix accessory manufacturer category for valves)") \
    C(GetRegValueInvisible, Int, Value, "MANDANT", "STAMM", "REGVALUEINVISIBLE", 99, "", AP_UNDEFINED, "Value for revision register, which is hidden on the touchscreen") \
    C(GetMinLenBehType, Int, Value, "MANDANT", "STAMM", "MINLENBEHTYPE", 1, "", AP_UNDEFINED, "Minimum allowed length of BehTyp") \
    C(GetMaxLenBehType, Int, Value, "MANDANT", "STAMM", "MAXLENBEHTYPE", 4, "", AP_UNDEFINED, "Maximum allowed length of BehTyp") \
    C(GetPalInvPalletStock, Int, Value, "MANDANT", "STAMM", "PalInvPalletStock", 0, "", AP_UNDEFINED, "Pallets records saved always on this stock") \
    C(GetPastRetestDays, Int, Value, "VIVUREVE", "RETEST", "Pastretestdays", 0, "", AP_UNDEFINED, "Number of days to set the retest date at the retest booking dialog in the past.") \
    C(GetImageDir, String, ImageDir, "MANDANT", "STAMM", "IMAGEDIR", QStringLiteral("%EXEDIR%IMAGE"), "", AP_UNDEFINED, "Folder for image files (depricated)") \
    C(GetIntercompanyActive, Bool, Value, "SYSTEM", "INTERCOMPANY", "ACTIVE", false, "", AP_WITHADMINPERMISSION, "Intercompany main-switch") \
    C(GetIntercompanyToken, String, Value, "SYSTEM", "INTERCOMPANY", "TOKEN", QString(), "", AP_WITHADMINPERMISSION, "Auth Token for Intercompany Interface access") \
    C(GetIntercompanyURL, String, Value, "SYSTEM", "INTERCOMPANY", "URL", QString(), "", AP_WITHADMINPERMISSION, "Intercompany REST-interface URL") \
    C(GetNeueNummerPraefix, String, Value, "MANDANT", "STAMM", "NEUENUMMERPRAEFIX", QStringLiteral("ACEFGHKNPSUVXY"), "", AP_UNDEFINED, "Allowed chars for restamping cylinder numbers") \
    C(GetExcludeTSCSAPQuery, String, Value, "MANDANT", "SAP", "EXCLUDETSCSAPQUERY", QStringLiteral("10"), "", AP_UNDEFINED, "Exclude technical status code from sap location query (separate with comma)") \
    C(GetGasCodeLevelCheck, Int, Value, "MANDANT", "STAMM", "GASCODELEVELCHECK", 0, "", AP_UNDEFINED, "GC Level Check mode.") \
    C(GetKatSPG, String, Value, "MANDANT", "STAMM", "KATSPG", QStringLiteral("SPG"), "", AP_UNDEFINED, "Categorie for Special gases") \
    C(GetPalInsertKindCode, String, Value, "MANDANT", "PALETTE", "INSERT-KINDCODE", QStringLiteral("01"), "", AP_UNDEFINED, "Delifery type for new pallets") \
    C(GetMusterAutoManuNo, String, Value, "MANDANT", "PALETTE", "MUSTER-AUTOMANUNO", QStringLiteral("AB######XY"), "", AP_UNDEFINED, "Pattern for automatic pallets numbering") \
    C(GetCylKindForBundle, String, Value, "MANDANT", "STAMM", "CYLKINDFORBUNDLE", QStringLiteral("05,06"), "", AP_UNDEFINED, "Bundle classes ( depricated )") \
    C(GetBIDCCodeSeparator, String, FirstChar, "MANDANT", "STAMM", "BIDCCODESEPARATOR", QStringLiteral("."), "", AP_UNDEFINED, "Separator between the country code and the barcode identifier") \
    C(GetBIDCheckDigitSeparators, String, Value, "MANDANT", "STAMM", "BIDCHECKDIGITSEPARATORS", QStringLiteral("*-"), "", AP_UNDEFINED, "Characters that separate the check digit of a barcode identifier") \
    C(GetAllowBCTypeINFO, Bool, Value, "MANDANT", "STAMM", "AllowBCTypeINFO", !GetIsRSA(), "", AP_UNDEFINED, "Allow a barcode type prefix before the scanned barcode") \
    C(GetPalletisedBIDChange, Bool, Value, "MANDANT", "PALETTE", "PALLETISEDDBIDCHANGE", ERPIn({ERP_PEMVAR}), "", AP_UNDEFINED, "Allow pallet and cyl. BID change if pallet is palletised") \
    C(GetBlockCylFillCount, Bool, Value, "MANDANT", "STAMM", "BLOCKCYLFILLCOUNT", false, "", AP_UNDEFINED, "Enable blocking of cylinder after a configurable number of fillings.") \
    C(GetKappenGewicht, Double, Value, "DEFAULTS", "GEWICHTE", "KAPPENGEWICHT", 1.1, "kg", AP_UNDEFINED, "Weight of a cylinder cap") \
    C(GetStandardPruefFrist, Double, Value, "MANDANT", "STAMM", "STANDARDPRUEFFRIST", 10.0, "Year", AP_UNDEFINED, "Default retest period") \
    C(GetStandardPruefFristV, Double, Value, "MANDANT", "STAMM", "STANDARDPRUEFFRISTV", 10.0, "Year", AP_UNDEFINED, "Default visual retest period") \
    C(GetUseFullManuDateInManuKey, Bool, Value, "MANDANT", "STAMM", "USEFULLMANUDATEINMANUKEY", false, "", AP_UNDEFINED, "Use full manufacturer date in manufacturer key: Take care of switch MANDANT/STAMM/ALLOWONLYFULLHERSJH")

#define VREK_FC_TYPE_Bool bool
#define VREK_FC_TYPE_Int std::int32_t
#define VREK_FC_TYPE_Double double
#define VREK_FC_TYPE_String QString
#define VREK_FC_RET_Value(Kind) VREK_FC_TYPE_##Kind
#define VREK_FC_RET_FirstChar(Kind) QChar
#define VREK_FC_RET_ImageDir(Kind) QString

class TFirmenstamm;

// The description of one company constant, for the parameter editor and the tests.
struct TFConstDef {
    const char* Getter;
    TFConstKind Kind;
    QString Klasse;
    QString Abschnitt;
    QString Schluessel;
    QString Unit;
    TAdminPermission Level;
    QString Comment;
    // The default as the record would use it now, and the getter's result.
    std::function<QVariant(TFirmenstamm&)> Default;
    std::function<QVariant(TFirmenstamm&)> Get;
};

// The company constants: each setting of the table above read once through the record's
// own parameter module (comment and unit written back in auto-create mode) and then
// served from the record's cache until ClearCache or Init runs. Safe for readers on any
// thread: a thread other than the one that ran Init reads a missing constant through a
// short-lived connection of its own.
class TFirmenstamm : public IRecordCompany {
public:
    using TGetWerkTZID = std::function<std::int32_t(std::int32_t _WerkNummer)>;

    TFirmenstamm() = default;
    ~TFirmenstamm() override;
    TFirmenstamm(const TFirmenstamm&) = delete;
    TFirmenstamm& operator=(const TFirmenstamm&) = delete;

    // A fresh parameter module on DB, empty caches, the plant time-zone callback set. Init
    // and InitMemory run on the thread that owns DB's connection, while no other thread reads.
    void Init(TDDBBase& DB, TGetWerkTZID _GetWerkTZID);
    // Frees the parameter module and empties the caches; unless _Finalize, creates a new
    // module on the database of the last Init.
    void InitMemory(bool _Finalize);
    // Empty section: the whole cache; otherwise the constants of exactly that section.
    void ClearCache(const QString& _OnlySection = QString());
    void ResetBehSortEvents() { VTmpBehSortEventsSet = false; }
    // A temporary override of the event sort order (ResetBehSortEvents ends it).
    void SetTmpBehSortEvents(bool Value);

    // The plant's time-zone id, asked of the callback while it is 0; Exception
    // "Callback GetWerkTZID = nil" without a callback.
    std::int32_t WerkTZID();
    std::int32_t WerkNummer() const { return FWerkNummer; }
    void SetWerkNummer(std::int32_t Value);

    // The company's default owner country code.
    QString DefaultCCode() override;
    void SetDefaultCCode(const QString& Value);

    // Typed readers (the default comes back when there is no parameter module).
    std::int32_t GetConstInt(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                             std::int32_t Default, const QString& Comment, const QString& Unit,
                             TAdminPermission Level = AP_UNDEFINED);
    QString GetConstString(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                           const QString& Default, const QString& Comment, const QString& Unit,
                           TAdminPermission Level = AP_UNDEFINED);
    double GetConstDouble(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, double Default,
                          const QString& Comment, const QString& Unit, TAdminPermission Level = AP_UNDEFINED);
    bool GetConstBool(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, bool Default,
                      const QString& Comment, const QString& Unit, TAdminPermission Level = AP_UNDEFINED);
    // The common lookup: the cached element, or the value read with the search element's
    // default. An empty Klasse in the result means nothing was read.
    TFConstElement GetConstElement(const TFConstElement& Search, const QString& Comment, const QString& Unit,
                                   TFConstKind Kind, TAdminPermission Level);

    // The getters of the table.
#define VREK_FC_DECLARE(Getter, Kind, Post, K, A, S, Def, Unit, Level, Comment) VREK_FC_RET_##Post(Kind) Getter();
    VREK_FIRMEN_CONSTANTS(VREK_FC_DECLARE)
#undef VREK_FC_DECLARE

    // The event sort order: the temporary override when set, else the stored constant.
    bool GetAnzeigeAbsteigend();
    // 0 "Pemvar", 1 "Wurtel", 2 "Korvu Template", 3 "Ruxel", else "Undefined".
    QString GetERPSystemName();
    // Default units of new cylinders and accessories, loaded on first use.
    void GetBehaelterDefaultCylinder(TBehaelterDefaultCylinder& Result);
    void GetBehZubehoerDefault(TBehZubehoerDefault& Result);
    TUnitsDefault ReadUnitsDefault(const QString& Abschnitt, const QString& Schluessel, const QString& DefaultKey);

    // Every constant of the table, in table order.
    static const std::vector<TFConstDef>& ConstDefs();

    bool OldFlaNumInDB = false;
    std::int32_t LengthBehHersNr = 0;
    TGetWerkTZID GetWerkTZID;

private:
    // The default of each constant, as it stands now.
#define VREK_FC_DEFAULT_DECLARE(Getter, Kind, Post, K, A, S, Def, Unit, Level, Comment) \
    VREK_FC_TYPE_##Kind Default_##Getter();
    VREK_FIRMEN_CONSTANTS(VREK_FC_DEFAULT_DECLARE)
#undef VREK_FC_DEFAULT_DECLARE
    // Defaults that depend on the company.
    bool CCodeIn(std::initializer_list<const char16_t*> Codes);
    bool ERPIn(std::initializer_list<std::int32_t> Systems);
    std::int32_t DefaultERPSystem();
    // The value read through a parameter module (FPara on the Init thread, a module on a
    // connection of the calling thread otherwise).
    void ReadConstant(TDMPara& Para, TFConstElement& Out, const TFConstElement& Search, const QString& Comment,
                      const QString& Unit, TFConstKind Kind, TAdminPermission Level);
    static QChar FirstChar(const QString& s);
    static QString ImageDir(const QString& s);

    bool VTmpBehSortEvents = false;
    bool VTmpBehSortEventsSet = false;
    std::unique_ptr<TDMPara> FPara;
    TDDBBase* FDB = nullptr;
    QThread* FParaThread = nullptr;
    std::int32_t FWerkTZID = 0;
    TFConstArray FCache;
    mutable QReadWriteLock FLock;
    std::int32_t FWerkNummer = 0;
    TBehaelterDefaultCylinder FBehaelterDefaultCylinder;
    TBehZubehoerDefault FBehZubehoerDefault;
    TString<2> FDefaultCCode;
    mutable QReadWriteLock FCCodeLock;
};

// The one process-wide record of the program; installed as the record operations'
// company constants when first used.
TFirmenstamm& FirmenStamm();

class TTabChangeRegistry;

// The start-up of the company constants, called once from a program's start-up list after
// Init of Firma and before the first scan or cache read: sets the installation's default
// country code (the system locale's country, overridden by DEFAULTS / BEHAELTER / CCode) in
// Firma and as the caches' load key of Registry, installs the classifier's two identifier
// checks (cylinder-or-pallet: an active barcode range; pallet: one of PalletPatterns at the
// start of the identifier) and hands the classifier its settings from the constants.
void LoadFirmenStamm(TFirmenstamm& Firma, TTabChangeRegistry& Registry, const QStringList& PalletPatterns);

#endif
