#include "dm_behaelter.h"

#include "db_base.h"
#include "start_db.h"
#include "error_log.h"
#include "settings.h"

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A column with its built-in English name and the select of its allowed values.
struct TMapUkFeldName {
    const char16_t* DE;
    const char16_t* UK;
    const char16_t* Lookup;
};

constexpr const char16_t* MeLookup = u"select MeKey,Bezeichnung from MEEinheit";

const TMapUkFeldName BehaelterMap[] = {
    {u"FLAID", u"Database ID", nullptr},
    {u"BIDNR", u"Barcode", nullptr},
    {u"BIDALT", u"Old barcode", nullptr},
    {u"CCODE", u"Countrycode", nullptr},
    {u"BEHART", u"Owner code", u"select Kennung,Name from BehMarken"},
    {u"NUMMER", u"Owner serial number", nullptr},
    {u"BEHGR", u"Nominal size", u"select distinct BehGroesse, Beschreibung from BehTest"},
    {u"MEBEHG", u"Unit nominal size", MeLookup},
    {u"GASPRA", u"Gascode", u"select GasNum,Bezeichnung from GasPra"},
    {u"BEHKLA", u"Kind code", u"select Klasse,Beschreibung from BehKlasse"},
    {u"BEHTYP", u"Cylinder type",
     u"select distinct BehTyp, Gaspra + ' ' + BehKla + ' ' + Beschreibung + Gaspra from BehTest"},
    {u"ANZBEH", u"Number of cylinders", nullptr},
    {u"BEHPRU", u"Last retest date", nullptr},
    {u"KDNR", u"Customer code", nullptr},
    {u"PRDRU", u"Test pressure", nullptr},
    {u"MEPRDR", u"Unit test pressure", MeLookup},
    {u"HERSJH", u"Manufacturer date", nullptr},
    {u"HERSKZ", u"Manufacturer code", u"select ISOKennung,Hersteller from HERSTELLER"},
    {u"HERSNR", u"Manufacturer serial number", nullptr},
    {u"SVOLUMEN", u"Volume", nullptr},
    {u"MEVOL", u"Unit volume", MeLookup},
    {u"LEER", u"Empty weight (actual)", nullptr},
    {u"MELEER", u"Unit empty weight", MeLookup},
    {u"SERZGEW", u"Empty weight (initial)", nullptr},
    {u"MEERZG", u"Unit empty weight", MeLookup},
    {u"TARA", u"Tare weight", nullptr},
    {u"METARA", u"Unit tare weight", MeLookup},
    {u"VENTILT", u"Valve code", u"select VentNr,Beschreibung from VentilTypen"},
    {u"VTID", u"Valve ID", nullptr},
    {u"VTMANCO", u"Valve manufacturer code", u"select vh_Kennung,vh_Hersteller from VentHersteller"},
    {u"VTMANDT", u"Valve manufacturer date", nullptr},
    {u"MASSE", u"Mass acetylene", u"select MasseNr, Beschreibung  from BEHMASSE"},
    {u"SOLVCO", u"Solvent code", u"select Mittel,Beschreibung from LOESUNGSMITTEL"},
    {u"FDRUCK", u"Working pressure", nullptr},
    {u"MEFDRU", u"Unit working pressure", MeLookup},
    {u"CPRUEF", u"Approval code", u"select AbnahmeKey,Beschreibung from BehAbnahme"},
    {u"CFAM", u"Gascode family", nullptr},
    {u"CMATER", u"Material code", u"select MatKey,Beschreibung from MATERIALCODE"},
    {u"TEILBST", u"Technical status code", u"select KeyWert,Bezeichnung from STAMMSUB where TabID = 1"},
    {u"CSHAPE", u"Shape code", u"select BodenKey,Beschreibung from Bodenform"},
    {u"CNECK", u"Neck code", u"select HalsKey,Beschreibung from Halsring"},
    {u"BEHLEN", u"Length", nullptr},
    {u"MEBLEN", u"Unit length", MeLookup},
    {u"BEHDUR", u"Diameter", nullptr},
    {u"MEBDUR", u"Unit diameter", MeLookup},
    {u"BEHDIC", u"Thickness", nullptr},
    {u"MEBDIC", u"Unit thickness", MeLookup},
    {u"STATKZ", u"Lock mark", nullptr},
    {u"AENDD", u"Change date", nullptr},
    {u"ERFAM", u"Insert date", nullptr},
    {u"SCANID", u"Scanner ID", nullptr},
    {u"SBUENDEL", u"Bundle index", nullptr},
    {u"SENDE", u"Flag for scrapped", nullptr},
    {u"BEHLACK", u"Varnishing", u"select LackNr,Beschreibung from LACKIERUNG"},
    {u"SUMSTANZ", u"Flag number changed", nullptr},
    {u"LAGNR", u"Sales partner stamped", nullptr},
    {u"VGEWIN", u"Valve inlet thread", u"select vg_Key,vg_Beschreibung from VentilGewinde"},
    {u"ANSCHLUSS", u"Valve outlet thread", u"select AnschNr,Beschreibung from Seitenstutzen"},
    {u"TAUCHROHR", u"Dip tube", u"select KeyWert,Bezeichnung from STAMMSUB where TabID = 25"},
    {u"NEXTPRDAT", u"Next retest date", nullptr},
    {u"BATCHKZ", u"Batchmark", nullptr},
    {u"INTINSPECTION", u"Internal inspection", u"select KeyWert,Bezeichnung from STAMMSUB where TabID = 49"},
    {u"VALVEPART", u"Valvepart number", u"select vp_Number,vp_Description from ValvePart"},
    {u"MAPFLAID", u"Mapped Source-FlaID", nullptr},
};

const TMapUkFeldName ZubehoerMap[] = {
    {u"BZ_ID", u"Database ID", nullptr},
    {u"BZ_FLAID", u"Cyl. database ID", nullptr},
    {u"BZ_CCODE", u"Country code", nullptr},
    {u"BZ_KATEGORIE", u"Categorie", u"select KeyWert,Bezeichnung from STAMMSUB where TabID = 36"},
    {u"BZ_LAUFIDX", u"Index of accessory", nullptr},
    {u"BZ_ZUBEHTYPE", u"Accessory type", u"select zb_ZuBehType, zb_Beschreibung from BehZuBauType"},
    {u"BZ_EINBAUDATUM", u"Build in date", nullptr},
    {u"BZ_AUSBAUDATUM", u"Remove date", nullptr},
    {u"BZ_PRUEFDATUM", u"Retest date", nullptr},
    {u"BZ_PRUEFFRIST", u"Retest period", nullptr},
    {u"BZ_ABLAUFDATUM", u"Expiration date", nullptr},
    {u"BZ_PRUEFDRUCK", u"Test pressure", nullptr},
    {u"BZ_MEPRUEFDRUCK", u"Unit test pressure", MeLookup},
    {u"BZ_FUELLDRUCK", u"Working pressure", nullptr},
    {u"BZ_MEFUELLDRUCK", u"Unit working pressure", MeLookup},
    {u"BZ_HERSTDATUM", u"Manufacturer date", nullptr},
    {u"BZ_HERSTKZ", u"Manufacturer code", nullptr},
    {u"BZ_HERSTNR", u"Manufacturer serial number", nullptr},
    {u"BZ_GEWICHT", u"Weight", nullptr},
    {u"BZ_MEGEWICHT", u"Unit weight", MeLookup},
    {u"BZ_ABNAHME", u"Approval code", u"select AbnahmeKey,Beschreibung from BehAbnahme"},
    {u"BZ_MATERIAL", u"Material code", u"select MatKey,Beschreibung from MATERIALCODE"},
    {u"BZ_AENDD", u"Change date", nullptr},
    {u"BZ_ERFAM", u"Insert date", nullptr},
    {u"BZ_SCANID", u"Scanner ID", nullptr},
    {u"BZ_VENTGEW", u"Valve inlet thread", nullptr},
    {u"BZ_VENTANSCHLUSS", u"Valve outlet thread", nullptr},
    {u"BZ_BATCHKZ", u"Batchmark", nullptr},
    {u"BZ_ANSAP", u"Transfered to SAP", nullptr},
    {u"BZ_STATKZ", u"Lock status", nullptr},
    {u"BZ_TSC", u"Technical status code", u"select KeyWert,Bezeichnung from STAMMSUB where TabID = 1"},
    {u"BZ_MANUBATCHNUMBER", u"Manufacturer batch number", nullptr},
    {u"BZ_MANUPARTNUMBER", u"Manufacturer part number", nullptr},
    {u"BZ_MANUREVNUMBER", u"Manufacturer revision number", nullptr},
    {u"BZ_REGELNR", u"Registration rule", nullptr},
    {u"BZ_BIDNR", u"Barcode accessory", nullptr},
    {u"BZ_OLDBIDNR", u"Prev. barcode accessory", nullptr},
    {u"BZ_LASTBEHBID", u"Last assigned cylinder barcode", nullptr},
    {u"BZ_MEMO", u"Memo", nullptr},
};

// The four pallet columns are keyed in mixed case, as they always were.
const TMapUkFeldName StatusMap[] = {
    {u"FLAID", u"Cyl. database ID", nullptr},
    {u"BEHIMWERK", u"Cyl. at Plant", nullptr},
    {u"ORTKUNDE", u"Last plant no.", u"select WerkNr,Bezeichnung from Werke"},
    {u"ADATUM", u"Last date of delivery from plant", nullptr},
    {u"AKUNDE", u"Last customer", nullptr},
    {u"AREFNUM", u"Last delivery no.", nullptr},
    {u"VORDATUM", u"Date of last delivery", nullptr},
    {u"VORKUNDE", u"Customer of last delivery", nullptr},
    {u"VORREFNUM", u"Doc. No of last delivery", nullptr},
    {u"KSDATUM", u"Last control note", nullptr},
    {u"KSKUNDE", u"Customer of last control note", nullptr},
    {u"KSNR", u"Control note no.", nullptr},
    {u"RDATUM", u"Last return", nullptr},
    {u"RKUNDE", u"Source-Customer of return", nullptr},
    {u"RREFNUM", u"Doc no. of return", nullptr},
    {u"MULTIBID", u"No. of BID-Changes", nullptr},
    {u"BEHISTVOLL", u"Cyl. full", nullptr},
    {u"LZTEVENT", u"Last cyl. event", nullptr},
    {u"LZTVIVUREVE", u"Last BID-Change", nullptr},
    {u"LZTHAENDLER", u"Last delivering plant or depot", nullptr},
    {u"ANSAP", u"Date of last transfer to SAP", nullptr},
    {u"ASNEXTPRDAT", u"Next Retest Date to SAP", nullptr},
    {u"ASGASARTGRUPPE", u"Gascode family to SAP", nullptr},
    {u"ASGASART", u"Gascode to SAP", nullptr},
    {u"ASBEHKLA", u"Cyl. kind to SAP", nullptr},
    {u"ASBEHTYP", u"Cyl. type to SAP", nullptr},
    {u"ASVENTILTYP", u"Valve type to SAP", nullptr},
    {u"ASTEILBESTAND", u"TSC to SAP", nullptr},
    {u"ARTICLENO", u"Article No.", nullptr},
    {u"CHARGENO", u"Batch No. of last filling", nullptr},
    {u"LZTFUELLUNG", u"Date of last filling", nullptr},
    {u"TAFUELLUNG", u"Turn around filling", nullptr},
    {u"LZTRETEST", u"Last retest date", nullptr},
    {u"TARETEST", u"Turn around retest", nullptr},
    {u"TABID", u"Turn around BID-Change", nullptr},
    {u"BLOCKANALYSE", u"Cylinder in Quarantine", nullptr},
    {u"SAPLOCATION", u"SAP Location from location check", nullptr},
    {u"LOCFROMSAP", u"Date of last location check", nullptr},
    {u"LASTRETESTH", u"Date of last hydraulic retest", nullptr},
    {u"LASTRETESTU", u"Date of last ultrasonic retest", nullptr},
    {u"LASTRETESTV", u"Date of last visual retest", nullptr},
    {u"RETESTPERIODV", u"Visual retest period", nullptr},
    {u"LASTCALCDATE", u"Last status calculation", nullptr},
    {u"SCRAPREASON", u"Scrapping reason (when prepared for scrapping)", nullptr},
    {u"BLOCKSTATUS", u"Block status", nullptr},
    {u"EXPIRATIONDATE", u"Expiration of content", nullptr},
    {u"NEXTRETEST", u"Next retest date", nullptr},
    {u"CHANGEDATE", u"Last status change", nullptr},
    {u"LASTFILLMODE", u"Filling mode of last filling", nullptr},
    {u"LastFillingGascode", u"Last filling gas-code", nullptr},
    {u"LastPalletisation", u"Last palletisation date", nullptr},
    {u"LastPalID", u"Last pallet id", nullptr},
    {u"IsAssignedToPal", u"Is assigned to pallet", nullptr},
};

template <std::size_t N>
const TMapUkFeldName* FindEntry(const TMapUkFeldName (&Map)[N], const QString& DE)
{
    for (const TMapUkFeldName& e : Map)
        if (QString::fromUtf16(e.DE) == DE)
            return &e;
    return nullptr;
}

template <std::size_t N>
QString UKName(const TMapUkFeldName (&Map)[N], const QString& DE)
{
    const TMapUkFeldName* e = FindEntry(Map, DE);
    return e ? QString::fromUtf16(e->UK) : QString();
}

// The selects that learn the structure of the three tables (no row).
const QStringList BehaelterStructureSelect = {
    u"select FLAID,BIDNR,BIDALT,CCODE,BEHART,NUMMER,"_s,
    u"       BEHNUM,BEHGR,MEBEHG,GASPRA,BEHKLA,BEHTYP,"_s,
    u"       ANZBEH,BEHPRU,KDNR,PRDRU,MEPRDR,HERSJH,"_s,
    u"       HERSKZ,HERSNR,SVOLUMEN,MEVOL,LEER,MELEER,"_s,
    u"       SERZGEW,MEERZG,TARA,METARA,VENTILT,VTID,"_s,
    u"       VTMANCO,VTMANDT,MASSE,SOLVCO,FDRUCK,MEFDRU,"_s,
    u"       CPRUEF,CFAM,CMATER,TEILBST,CSHAPE,CNECK,"_s,
    u"       BEHLEN,MEBLEN,BEHDUR,MEBDUR,BEHDIC,MEBDIC,"_s,
    u"       STATKZ,AENDD,ERFAM,SCANID,SBUENDEL,SENDE,"_s,
    u"       BEHLACK,SUMSTANZ,LAGNR,VGEWIN,ANSCHLUSS,"_s,
    u"       TAUCHROHR,NextPrDat,BatchKZ,VALVEPART,IntInspection,MapFlaID"_s,
    u"from Behaelter where FLAID = -1"_s,
};

const QStringList ZubehoerStructureSelect = {
    u"select bz_ID,bz_Flaid,bz_CCode,bz_Kategorie,bz_LaufIdx,bz_ZuBehType,"_s,
    u" bz_Einbaudatum,bz_Ausbaudatum,bz_Pruefdatum,bz_Prueffrist,bz_Ablaufdatum,bz_Pruefdruck,"_s,
    u" bz_MePruefdruck,bz_Fuelldruck,bz_MeFuelldruck,bz_Herstdatum,bz_Herstkz,bz_Herstnr,"_s,
    u" bz_Gewicht,bz_MeGewicht,bz_Abnahme,bz_Material,bz_AENDD,bz_ERFAM,"_s,
    u" bz_SCANID,bz_VentGew,bz_VentAnschluss,bz_BatchKZ,bz_AnSAP,bz_StatKZ,"_s,
    u" bz_TSC,bz_ManuBatchNumber,bz_ManuPartNumber,bz_ManuRevNumber,bz_RegelNr,bz_BidNr,"_s,
    u" bz_OldBidNr,bz_LastBehBid,bz_Memo"_s,
    u"from BehZubehoer"_s,
    u"where bz_ID = -1"_s,
};

const QStringList StatusStructureSelect = {
    u"select FLAID,BehImWerk,OrtKunde,ADatum,AKunde,ARefNum,"_s,
    u" VorDatum,VorKunde,VorRefnum,KSDatum,KSKunde,KSNr,"_s,
    u" RDatum,RKunde,RRefNum,MultiBID,BehIstVoll,"_s,
    u" LztEvent,LztVivureve,LztHaendler,AnSAP,ASNextPrDat,ASGasartgruppe,"_s,
    u" ASGasart,ASBehKla,ASBehTyp,AsVentilTyp,ASTeilBestand,ArticleNo,ChargeNo,"_s,
    u" LztFuellung,TAFuellung,LztRetest,TARetest,TABID,BlockAnalyse,"_s,
    u" SAPLocation,LocFromSAP,LastRetestH,LastRetestU,LastRetestV,RetestPeriodV,LastCalcDate,"_s,
    u" ScrapReason,BlockStatus,ExpirationDate,NextRetest,ChangeDate,LastFillMode"_s,
    u"from BehStatus"_s,
    u"where FlaID = -1"_s,
};

constexpr int FieldNameWidth = 30;

// A name cut or blank-padded to the width of the first field of a list line.
QString Fixed(const QString& s)
{
    return s.left(FieldNameWidth).leftJustified(FieldNameWidth, u' ');
}

bool LineKeyLess(const QString& Line, const QString& Key)
{
    return QStringView(Line).left(FieldNameWidth).compare(Key) < 0;
}

// The text behind the tab of the line whose first field is the name, in a sorted list.
std::optional<QString> FindInSortedList(const QStringList& List, const QString& Name)
{
    const QString key = Fixed(Name);
    const auto it = std::lower_bound(List.begin(), List.end(), key, LineKeyLess);
    if (it == List.end() || QStringView(*it).left(FieldNameWidth) != key)
        return std::nullopt;
    const qsizetype tab = it->indexOf(u'\t');
    QString text = tab < 0 ? QString() : it->mid(tab + 1);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

TFieldType FindType(const TArrayFeldInfo& Types, const QString& Name)
{
    for (const TFeldInfo& f : Types)
        if (f.feldname.compare(Name, Qt::CaseInsensitive) == 0)
            return f.feldtype;
    return ftUnknown;
}

bool IsTable(const QString& Table, const char16_t* Name)
{
    return Table.compare(QString::fromUtf16(Name), Qt::CaseInsensitive) == 0;
}

const QString SearchFieldListKey = u"Vodivur/SQLFieldList/"_s;

}  // namespace

namespace {

// Message groups of the user names of the columns, and of the block-value texts.
enum : int {
    BehaelterFieldGroup = 800,
    ZubehoerFieldGroup = 801,
    BlockValTextGroup = 828,
    StatusFieldGroup = 831,
};

}  // namespace

void TDBehaelter::LoadTableFieldNames(const QStringList& StructureSelect, int Group, const QString& Comment,
                                      QString (*DefaultName)(const QString&), TArrayFeldInfo& Types,
                                      QStringList& UserFields, QStringList& DBFields)
{
    Types.clear();
    UserFields.clear();
    DBFields.clear();
    TQueryX& q = *FqSQL;
    q.SQL() = StructureSelect;
    q.Open();
    const TFields& fields = q.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        Types << TFeldInfo{fields[i].FieldName(), fields[i].DataType()};
        DBFields << fields[i].FieldName().toUpper();
    }
    q.Close();
    q.UnPrepare();

    IMsgBase* msg = MsgBase();
    msg->XMsgComment(Group, 1, Comment);
    for (int i = 0; i < DBFields.size(); ++i) {
        const QString dbName = DBFields[i];
        const QString user = msg->XMsgStr(Group, i + 2, DefaultName(dbName));
        UserFields << Fixed(user) + u'\t' + dbName;
        DBFields[i] = Fixed(dbName) + u'\t' + user;
    }
}

void TDBehaelter::LoadMessages()
{
    if (!FDBBase.ValidDB())
        return;
    LoadTableFieldNames(BehaelterStructureSelect, BehaelterFieldGroup, u"user data field names"_s,
                        &GetUKDefFieldname, BehDBTypen, BehUserFields, BehDBFields);
    // Names the import and the search offer beside the columns; their numbers follow the
    // count of names at the time, as they always did (68, 70 and 72 with 65 columns).
    const int offsets[] = {3, 4, 5};
    const char16_t* extra[] = {u"IMPORTID", u"IMPORTDATUM", u"USEDPERID"};
    for (int k = 0; k < 3; ++k) {
        const QString name = QString::fromUtf16(extra[k]);
        const QString user = MsgBase()->XMsgStr(BehaelterFieldGroup, BehDBFields.size() + offsets[k], name);
        BehUserFields << Fixed(user) + u'\t' + name;
        BehDBFields << Fixed(name) + u'\t' + user;
    }
    LoadTableFieldNames(ZubehoerStructureSelect, ZubehoerFieldGroup, u"user data field names accessory"_s,
                        &GetUKDefFieldnameAcc, VBehZubehTypen, BehZubehoerUserFields, BehZubehoerDBFields);
    LoadTableFieldNames(StatusStructureSelect, StatusFieldGroup, u"user data field names cylinder status"_s,
                        &GetUKDefFieldnameStatus, VBehStatDBTypen, VBehStatusUserFields, VBehStatusDBFields);
    for (QStringList* list : {&BehUserFields, &BehDBFields, &BehZubehoerUserFields, &BehZubehoerDBFields,
                              &VBehStatusUserFields, &VBehStatusDBFields})
        std::sort(list->begin(), list->end());
    OfferBlockValTexts();
}

QString TDBehaelter::GetUserFieldName(const QString& s, const QString& _Table)
{
    QStringList* list = &BehDBFields;
    if (IsTable(_Table, u"BEHZUBEHOER"))
        list = &BehZubehoerDBFields;
    else if (IsTable(_Table, u"BEHSTATUS"))
        list = &VBehStatusDBFields;
    if (list->isEmpty())
        LoadMessages();
    return FindInSortedList(*list, s.toUpper()).value_or(s);
}

TFieldType TDBehaelter::GetFieldType(const QString& _Tab, const QString& _Field) const
{
    if (IsTable(_Tab, u"BEHSTATUS"))
        return GetFieldTypeBehStatus(_Field);
    if (IsTable(_Tab, u"BEHZUBEHOER"))
        return GetFieldTypeZubehoer(_Field);
    return GetFieldTypeBehaelter(_Field);
}

TFieldType TDBehaelter::GetFieldTypeBehaelter(const QString& Feldname) const
{
    return FindType(BehDBTypen, Feldname);
}

TFieldType TDBehaelter::GetFieldTypeZubehoer(const QString& Feldname) const
{
    return FindType(VBehZubehTypen, Feldname);
}

TFieldType TDBehaelter::GetFieldTypeBehStatus(const QString& Feldname) const
{
    return FindType(VBehStatDBTypen, Feldname);
}

QString TDBehaelter::GetUKDefFieldname(const QString& s)
{
    return UKName(BehaelterMap, s);
}

QString TDBehaelter::GetUKDefFieldnameAcc(const QString& s)
{
    return UKName(ZubehoerMap, s);
}

QString TDBehaelter::GetUKDefFieldnameStatus(const QString& s)
{
    return UKName(StatusMap, s);
}

QString TDBehaelter::GetLookupFromDefFieldNames(const QString& _Table, const QString& _Field)
{
    const QString field = _Field.toUpper();
    const TMapUkFeldName* e = nullptr;
    if (IsTable(_Table, u"BEHSTATUS"))
        e = FindEntry(StatusMap, field);
    else if (IsTable(_Table, u"BEHZUBEHOER"))
        e = FindEntry(ZubehoerMap, field);
    else
        e = FindEntry(BehaelterMap, field);
    return e && e->Lookup ? QString::fromUtf16(e->Lookup) : QString();
}

TErfassungsPanel TDBehaelter::GetErfassungsPanelFromDBField(const QString& _dbField)
{
    for (const TErfassungsPanel& p : ErfassungsPanelBehaelter())
        if (p.FName.compare(_dbField, Qt::CaseInsensitive) == 0)
            return p;
    TErfassungsPanel none;
    none.Init();
    return none;
}

void TDBehaelter::OfferBlockValTexts()
{
    // The texts exist from schema version 198 on; without the start-up module the version is unknown.
    if (!FStartDB || FStartDB->DbVersion() <= 197)
        return;
    TBlockVal satz;
    int idx = 0;
    while (ReadBlockVal(satz, idx, 0))
        MsgBase()->XMsgStr(BlockValTextGroup, idx, satz.bv_UserErrorMsg.Content());
}

QString TDBehaelter::GetDefSQLFieldList(const QString& _Section, const QString& _Praefix)
{
    if (_Section == u"BehaelterSuche"_s) {
        QStringList columns{u"BIDNR"_s,  u"GASPRA"_s, u"BEHKLA"_s, u"BEHTYP"_s, u"BEHART"_s, u"Nummer"_s,
                            u"BEHGR"_s,  u"HERSKZ"_s, u"HERSNR"_s, u"HERSJH"_s, u"BEHPRU"_s, u"TEILBST"_s};
        if (!_Praefix.isEmpty())
            for (QString& c : columns)
                c = _Praefix + u'.' + c;
        return columns.join(u',');
    }
    if (_Section == u"Externdaten"_s)
        return u"ed_BIDNR,ed_GASPRA,ed_BEHKLA,ed_BEHTYP,ed_BEHART,ed_NUMMER,ed_BEHGR,ed_HERSKZ,ed_HERSNR,ed_HERSJH,"
               "ed_BEHPRU,ed_TEILBST"_s;
    return QString();
}

QString TDBehaelter::LoadFieldListeAusReg(const QString& _Section)
{
    if (_Section.isEmpty())
        return QString();
    const QString stored = TSystemSettings::String(SearchFieldListKey + _Section);
    return stored.isEmpty() ? GetDefSQLFieldList(_Section, QString()) : stored;
}

void TDBehaelter::SaveFieldListeBehSuche(const QString& _Section, const QString& _SQLString)
{
    if (!_Section.isEmpty())
        TSystemSettings::SetValue(SearchFieldListKey + _Section, _SQLString);
}

