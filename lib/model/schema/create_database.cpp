#include "create_database.h"

#include "db_base.h"
#include "dm_para.h"
#include "error_log.h"
#include "exceptions.h"
#include "password_hash.h"
#include "program_functions.h"
#include "query_x.h"
#include "records/records_cost.h"
#include "schema_ddl.h"
#include "schema_tables.h"
#include "sql_dialect.h"
#include "storage/fla_event_triggers.h"
#include "time_zone_table.h"

#include <QRegularExpression>
#include <QVariant>
#include <QTimeZone>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

// The view of the cylinder account: the event columns, the six columns taken from the
// event's detail row by kind, then the login plant and the offsets. The column order is
// part of the contract: readers on every kind but SQL Server select "*".
QString FlaKontoSelect()
{
    return QStringList{
        u"SELECT E.EVENTID AS EventID, E.FLAID AS FlaID, E.EVENTART AS EventArt, E.EVENTNUM AS EventNum,"_s,
        u"\tE.DATUM AS Datum, E.INFO AS Info, E.BuchDatum AS BuchDatum, E.UserLogin AS UserLogin, E.Werk AS Werk,"_s,
        u"\tE.AnSAP AS AnSAP, E.Ungueltig AS UnGueltig, E.BestVL AS BestVL, E.VirtBU AS VirtBu, E.SFKZ AS SFKZ,"_s,
        u"\tE.BATCHKZ AS BatchKZ, E.Sperre AS Sperre, E.AnaPoolNr AS AnaPoolNr, E.AnaEVID AS AnaEVID,"_s,
        u"\tCASE E.EVENTART WHEN 'Z' THEN R.KundeNr WHEN 'L' THEN A.KundeNr WHEN 'K' THEN K.KundeVon ELSE NULL END AS KundeVon,"_s,
        u"\tCASE E.EVENTART WHEN 'Z' THEN R.KundeNr WHEN 'L' THEN A.KundeNr WHEN 'K' THEN K.KundeAn ELSE NULL END AS KundeAn,"_s,
        u"\tCASE E.EVENTART WHEN 'Z' THEN R.RSNummer WHEN 'L' THEN A.LFNummer WHEN 'K' THEN K.KSNummer ELSE NULL END AS RefNum,"_s,
        u"\tCASE E.EVENTART WHEN 'Z' THEN '0' WHEN 'L' THEN '0' WHEN 'K' THEN K.KSNummer ELSE NULL END AS KSNummer,"_s,
        u"\tCASE WHEN E.EVENTART = 'Z' AND R.VollRet IN (1, 3) THEN 1 ELSE 0 END AS VollRet,"_s,
        u"\tCASE E.EVENTART WHEN 'Z' THEN R.KZ_Miete WHEN 'L' THEN A.MZKenn WHEN 'K' THEN K.MZKenn"_s,
        u"\t\tWHEN 'O' THEN (SELECT S.se_Value FROM StartFillCount S WHERE S.se_EVID = E.EVENTID) ELSE NULL END AS KZMiete,"_s,
        u"\tCASE WHEN E.EVENTART = '1' AND COALESCE(E.EVENTNUM, 0) = 0 THEN COALESCE((SELECT MIN(PA.ERGEBNIS)"_s,
        u"\t\tFROM Pruefung P JOIN PrAblauf PA ON PA.PRUEFID = P.PRUEFID WHERE P.EVENTID = E.EVENTID"_s,
        u"\t\tAND P.PRUEFID = (SELECT MIN(P2.PRUEFID) FROM Pruefung P2 WHERE P2.EVENTID = E.EVENTID)), '') ELSE '' END AS RetestResult,"_s,
        u"\tE.LoginWerk AS LoginWerk, E.DATUM_TZO AS Datum_TZO, E.BuchDatum_TZO AS BuchDatum_TZO, E.AnSAP_TZO AS AnSap_TZO"_s,
        u"FROM FLAEVENT E"_s,
        u"LEFT JOIN Werkruecklauf R ON E.EVENTART = 'Z' AND R.EVID = E.EVENTID"_s,
        u"LEFT JOIN WERKABGANG A ON E.EVENTART = 'L' AND A.EVID = E.EVENTID"_s,
        u"LEFT JOIN KONTROLLBUCHUNG K ON E.EVENTART = 'K' AND K.EVID = E.EVENTID"_s,
    }
        .join(u'\n');
}

// The table.column pairs the views read.
const char* const ViewColumns[][2] = {
    {"FLAEVENT", "EVENTID"},       {"FLAEVENT", "LoginWerk"},   {"Werkruecklauf", "KundeNr"},
    {"Werkruecklauf", "RSNummer"}, {"Werkruecklauf", "VollRet"}, {"Werkruecklauf", "KZ_Miete"},
    {"WERKABGANG", "KundeNr"},     {"WERKABGANG", "LFNummer"},  {"WERKABGANG", "MZKenn"},
    {"KONTROLLBUCHUNG", "KundeVon"}, {"KONTROLLBUCHUNG", "KundeAn"}, {"KONTROLLBUCHUNG", "KSNummer"},
    {"KONTROLLBUCHUNG", "MZKenn"}, {"StartFillCount", "se_Value"}, {"Pruefung", "PRUEFID"},
    {"PrAblauf", "ERGEBNIS"},      {"SapMaterialQuery", "smi_NewTest"}, {"SapMaterial", "smo_qid"},
    {"SapMaterial", "smo_sapmaterial"}, {"SapMaterial", "smo_Return"},
};

const TTableDef* FindTable(const QString& Name)
{
    for (const TTableDefFunc def : AllSchemaTables())
        if (Name.compare(QLatin1String(def().TableName), Qt::CaseInsensitive) == 0)
            return &def();
    return nullptr;
}

// The view of the answered material queries: the columns of the view's record, each from
// the query (Q) when it is one of the query's columns, else from the answer (M); the offset
// twins after them.
QString SapArtikelSelect()
{
    const TTableDef* query = FindTable(u"SapMaterialQuery"_s);
    if (!query)
        throw EDatabaseError(u"The schema does not describe the table SapMaterialQuery"_s);
    QStringList columns, twins;
    for (const TColumnDef* c : TableColumns(TVSapArtikel::Def())) {
        const QString table = FindColumn(*query, c->Column()) ? u"Q."_s : u"M."_s;
        columns << table + c->Column();
        if (c->HasTZOTwin())
            twins << table + c->TZOColumn();
    }
    return u"SELECT "_s + (columns + twins).join(u", "_s)
        + u"\nFROM SapMaterialQuery Q JOIN SapMaterial M ON Q.smi_ID = M.smo_qid\nWHERE Q.smi_NewTest = 0"_s;
}

// Raises when a column the views read is not described.
void CheckViewColumns()
{
    const QStringList missing = MissingViewColumns();
    if (!missing.isEmpty())
        throw EDatabaseError(u"The view VFlaKonto reads columns that the schema does not describe: "_s
                             + missing.join(u", "_s));
}

void Run(TQueryX& q, const QString& SQL)
{
    try {
        q.SQL() = QStringList{SQL};
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw EDatabaseError(u"Creating the database failed: "_s + ExceptionMessage(e) + u"\n"_s + SQL);
    }
}

// The id of this computer's zone in the zone table (filled from the system's zones first),
// 0 (the server's own zone) when it is not there.
std::int32_t ThisComputersZoneID(TDDBBase& DB)
{
    TDTimeZoneInformationSQL zones(DB);
    zones.UpdateTimeZoneTable();
    const QString windows = QTimeZone::ianaIdToWindowsId(QTimeZone::systemTimeZoneId());
    if (windows.isEmpty())
        return 0;
    TQueryX q(DB);
    q.SQL() = QStringList{u"select tz_ID from TimeZoneInformation where tz_NameReg = '"_s + q.StrToSQLStr(windows)
                          + u"' order by tz_ID"_s};
    q.Open();
    return q.Eof() ? 0 : q.Fields()[0].AsInteger();
}

// The column of a described field; raises when the schema does not describe it.
const TColumnDef& ColumnOfField(const QString& Table, const char* Field)
{
    const TTableDef* table = FindTable(Table);
    const TColumnDef* column = table ? table->FindField(Field) : nullptr;
    if (!column || !column->IsColumn())
        throw EDatabaseError(u"The schema does not describe the field %1 of the table %2"_s.arg(
            QString::fromLatin1(Field), Table));
    return *column;
}

void CheckOptions(const TCreateDatabaseOptions& Options)
{
    static const QRegularExpression country(u"^[A-Za-z]{2}$"_s);
    if (!country.match(Options.CountryCode).hasMatch())
        throw EDatabaseError(u"The default country code must be two letters, not \"%1\""_s.arg(Options.CountryCode));
    const QString login = Options.AdminLogin.trimmed();
    if (login.isEmpty() || login.size() > 10)
        throw EDatabaseError(u"The administrator's login must have 1 to 10 characters"_s);
    if (Options.LegacyToken.trimmed().size() > ColumnOfField(u"AppConnect"_s, "ac_Token").Length)
        throw EDatabaseError(u"The token of the legacy connection is longer than %1 characters"_s.arg(
            ColumnOfField(u"AppConnect"_s, "ac_Token").Length));
    if (!Options.AdminPassword.isEmpty()) {
        const TTableDef* users = FindTable(u"MaStamm"_s);
        const TColumnDef* column = users ? FindColumn(*users, u"SPasswort"_s) : nullptr;
        if (!column || column->Length < PasswordHashMaxLength)
            throw EDatabaseError(
                u"The password column MaStamm.SPasswort is too narrow for a password hash; give no password "
                "and set it at the first login"_s);
    }
}

// One value of a first row: a number or text, or a value the server gives when the row is
// written.
enum class TFirstValueKind {
    Plain,
    UTCNow,   // the server's UTC time, its "_TZO" twin 0
    NewGUID,  // a new GUID in braces
};

struct TFirstValue {
    QString Column;
    QVariant Value;
    TFirstValueKind Kind = TFirstValueKind::Plain;
};

// One row of the first rows: column names from the table's description (by field name).
struct TFirstRow {
    QString Table;
    QList<TFirstValue> Values;
};

void Add(TFirstRow& Row, const char* Field, const QVariant& Value, TFirstValueKind Kind = TFirstValueKind::Plain)
{
    Row.Values.append({ColumnOfField(Row.Table, Field).Column(), Value, Kind});
}

TFirstRow Row(const QString& Table, std::initializer_list<QPair<const char*, QVariant>> Values)
{
    TFirstRow row{Table, {}};
    for (const auto& [field, value] : Values)
        Add(row, field, value);
    return row;
}

// The block reasons the schema steps insert: the bit, the text, and the six flags (base
// data, hand-held filling, invalid filling, status code, key change, pallet); -1 leaves a
// flag null.
struct TBlockReason {
    int Key;
    const char* Text;
    int Flags[6];
};
constexpr TBlockReason BlockReasons[] = {
    {1, "Cylinderdata is inside a quarantine stock", {1, 1, 0, 1, 1, 1}},
    {2, "Cylinder is in quality check process", {-1, 1, -1, -1, -1, 1}},
    {4, "Cylinder in Pre- and Post-Fill process", {1, 1, 1, 1, 1, 1}},
    {8, "Cylinder in pallet", {0, 0, 0, 0, 0, 0}},
    {16, "Filling count limit reached", {0, 1, 0, 0, 0, 0}},
    {32, "Cylinder in automatic filling process", {1, 1, 1, 1, 1, 1}},
    {64, "Foreign cylinder not in intercompany process", {1, 1, 1, 1, 1, 1}},
};

QList<TFirstRow> BlockReasonRows()
{
    static const char* const flags[] = {"bv_FBaseData", "bv_FHHFilling", "bv_FHHInvalidFill",
                                        "bv_FHH_TSC",   "bv_FHH_Keychange", "bv_FHH_Pallet"};
    QList<TFirstRow> rows;
    for (const TBlockReason& reason : BlockReasons) {
        TFirstRow row = Row(u"BlockVal"_s, {{"bv_Key", reason.Key}, {"bv_UserErrorMsg", QString::fromLatin1(reason.Text)}});
        for (int i = 0; i < 6; ++i)
            if (reason.Flags[i] >= 0)
                Add(row, flags[i], reason.Flags[i]);
        rows << row;
    }
    return rows;
}

// The entries of the generic lookup tables that the schema steps insert in the default
// country code: table, key, short text, description, the flags KZ_1, KZ_2 and KZ_4 (null
// when empty), and whether the row carries the change time (UTC) and the login "batch".
struct TLookupEntry {
    int TabID;
    int Key;
    const char* Kurz;
    const char* Bezeichnung;
    const char* KZ1;
    const char* KZ2;
    const char* KZ4;
    bool Stamped;
};
constexpr TLookupEntry LookupEntries[] = {
    // Barcode permission levels and the barcode change reasons with the level each needs.
    {47, 1, "INITIAL", "Initial and maintenance", "", "", "", true},
    {47, 2, "CHANGE", "Permission to overwrite barcodes", "", "", "", true},
    {47, 3, "BCADMIN", "Admin for barcode change", "", "", "", true},
    {46, 1, "FIRST", "First assignment", "INITIAL", "", "", true},
    {46, 10, "MAINT", "Retest assignment", "INITIAL", "", "", true},
    {46, 20, "NOTREAD", "Barcode not readable", "CHANGE", "", "", true},
    {46, 30, "ONLYONE", "Only one barcode", "CHANGE", "", "", true},
    {46, 40, "DESTROY", "Barcode destroyed", "CHANGE", "", "", true},
    {46, 50, "CHEAT", "Barcode manipulated", "BCADMIN", "", "", true},
    {46, 60, "DUMMY", "Change of Dummy barcode", "BCADMIN", "", "", true},
    // Valve manufacturer categories.
    {54, 1, "VALVE", "Valve manufacturer", "", "", "", true},
    // Origins, kinds and states of a batch.
    {60, 1, "P", "Production", "", "", "", true},
    {60, 2, "V", "Vendor production", "", "", "", true},
    {60, 3, "O", "Others", "", "", "", true},
    {61, 1, "B", "Bulk Tank", "", "", "", true},
    {61, 2, "C", "Filling (Cylinder, Dewar etc.)", "", "", "", true},
    {62, 1, "U", "Unrestricted Use", "1", "", "1", true},
    {62, 2, "Q", "Quarantine", "1", "", "1", true},
    {62, 3, "RC", "Recall", "", "", "", true},
    {62, 4, "RF", "Recall finished", "", "", "", true},
    {62, 5, "RJ", "Rejected", "", "", "", true},
    // Gas-code types.
    {66, 1, "FILL", "Gas-Code", "1", "1", "", false},
    {66, 2, "FAMILY", "Filling Family", "", "2", "", false},
    {66, 4, "MAINT", "Maintenance Family", "", "3", "", false},
    // Shifts.
    {67, 1, "Morning", "Morning Shift", "", "", "", false},
    {67, 2, "Evening", "Evening Shift", "", "", "", false},
    {67, 3, "Night", "Night Shift", "", "", "", false},
    // Retest methods (bit values).
    {68, 1, "H", "Hydraulic", "", "", "", false},
    {68, 2, "U", "Ultrasonic", "", "", "", false},
    {68, 4, "V", "Visual - Acetylen", "", "", "", false},
    {68, 8, "E", "Volumetric extension", "", "", "", false},
    {68, 16, "A", "Acoustic emission", "", "", "", false},
    // Vehicle sizes and unloading equipment.
    {70, 1, "1.5ton", "1.5 ton vehicle", "0", "", "", true},
    {70, 2, "3.5ton", "3.5 ton vehicle", "0", "", "", true},
    {70, 3, "16ton", "16 ton vehicle", "0", "", "", true},
    {70, 4, "24ton", "24 ton vehicle", "1", "", "", true},
    {71, 1, "FORKLIFT", "Customer forklift", "5", "", "", true},
    {71, 2, "CRANE", "Crane required", "10", "", "", true},
    {71, 3, "MANUAL", "Manual unload", "0", "", "", true},
};

QList<TFirstRow> LookupRows(const QString& Country)
{
    QList<TFirstRow> rows;
    for (const TLookupEntry& e : LookupEntries) {
        TFirstRow row = Row(u"STAMMSUB"_s, {{"TabID", e.TabID},
                                            {"KeyWert", e.Key},
                                            {"Kurz", QString::fromLatin1(e.Kurz)},
                                            {"Bezeichnung", QString::fromLatin1(e.Bezeichnung)},
                                            {"CCODE", Country}});
        const QPair<const char*, const char*> flags[] = {{"KZ_1", e.KZ1}, {"KZ_2", e.KZ2}, {"KZ_4", e.KZ4}};
        for (const auto& [field, value] : flags)
            if (*value)
                Add(row, field, QString::fromLatin1(value));
        if (e.Stamped) {
            Add(row, "Aendd", QVariant(), TFirstValueKind::UTCNow);
            Add(row, "Login", u"batch"_s);
        }
        rows << row;
    }
    return rows;
}

// Plant 1, the administrators' group and the administrator (the password hash set or not),
// and the fixed rows of the schema.
QList<TFirstRow> FirstRows(const TCreateDatabaseOptions& Options, std::int32_t ZoneID, const QString& PasswordHash)
{
    const QString country = Options.CountryCode.toUpper();
    TFirstRow admin = Row(u"MaStamm"_s, {{"LAUFNUMMER", 1},
                                         {"NACHNAME", u"Administrator"_s},
                                         {"BENUTZERNAME", u"Administrator"_s},
                                         {"Login", Options.AdminLogin.trimmed()},
                                         {"WerksNummer", 1},
                                         {"USERLEVEL", 1},
                                         {"Ausgeschieden", 0},
                                         {"Sperre", 0},
                                         {"FalscheAnmeldung", 0},
                                         {"FixesPasswort", 0},
                                         {"NeuesPasswort", PasswordHash.isEmpty() ? 1 : 0}});
    if (!PasswordHash.isEmpty())
        Add(admin, "SPasswort", PasswordHash);
    TFirstRow legacy = Row(u"AppConnect"_s, {{"ac_Title", u"LEGACY"_s}, {"ac_Active", 1}, {"ac_Default", 1}});
    if (Options.LegacyToken.trimmed().isEmpty())
        Add(legacy, "ac_Token", QVariant(), TFirstValueKind::NewGUID);
    else
        Add(legacy, "ac_Token", Options.LegacyToken.trimmed());
    return QList<TFirstRow>{
        Row(u"WERKE"_s, {{"wk_WerkNr", 1}, {"wk_Bezeichnung", u"Plant 1"_s}, {"wk_CCODE", country}, {"wk_TimeZoneID", ZoneID}}),
        Row(u"BENUTZERGRP"_s, {{"bg_Gruppe", u"ADMIN"_s}, {"bg_Beschreibung", u"Administrators"_s}, {"bg_Level", 1}}),
        Row(u"BENUTZERGRP"_s, {{"bg_Gruppe", u"BCADMIN"_s}, {"bg_Beschreibung", u"Barcode Admin"_s}, {"bg_Level", 20}}),
        admin,
        Row(u"LinkMaGruppe"_s, {{"lm_MAID", 1}, {"lm_Gruppe", u"ADMIN"_s}}),
        legacy,
    } + BlockReasonRows() + LookupRows(country);
}

void WriteFirstRows(TDDBBase& DB, const TCreateDatabaseOptions& Options)
{
    TDMPara para(DB);
    const auto check = [](bool Ok, const QString& What) {
        if (!Ok)
            throw EDatabaseError(u"Creating the database failed: "_s + What + u" could not be written"_s);
    };
    check(para.XSetInteger(u"MANDANT"_s, u"VERSION"_s, u"CURRENTDB"_s, NewestSchemaVersion, false), u"the schema version"_s);
    check(para.XSetBoolean(u"MANDANT"_s, u"VERSION"_s, u"UPDATERUNNING"_s, false, false), u"the update mark"_s);
    check(para.XSetString(u"DEFAULTS"_s, u"BEHAELTER"_s, u"CCode"_s, Options.CountryCode.toUpper(), false),
          u"the default country code"_s);

    const QString hash = Options.AdminPassword.isEmpty() ? QString() : HashUserPassword(Options.AdminPassword);
    TQueryX q(DB);
    for (const TFirstRow& row : FirstRows(Options, ThisComputersZoneID(DB), hash)) {
        q.ClearAdd();
        q.SetTableName(row.Table);
        for (const TFirstValue& v : row.Values) {
            switch (v.Kind) {
            case TFirstValueKind::UTCNow: q.AddServerDateTime(v.Column, TZID_UTC); break;
            case TFirstValueKind::NewGUID:
                q.AddStr(v.Column, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
                break;
            case TFirstValueKind::Plain:
                if (v.Value.typeId() == QMetaType::QString)
                    q.AddStr(v.Column, v.Value.toString());
                else
                    q.AddLongZ(v.Column, v.Value.toInt());
                break;
            }
        }
        if (!hash.isEmpty() && row.Table == u"MaStamm"_s)
            q.AddServerDateTime(ColumnOfField(row.Table, "LetztesPasswort").Column(), TZID_LOCAL);
        q.ExecInsert();
    }
}

}  // namespace

QStringList MissingViewColumns()
{
    QStringList missing;
    for (const auto& pair : ViewColumns) {
        const TTableDef* table = FindTable(QString::fromLatin1(pair[0]));
        if (!table || !FindColumn(*table, QString::fromLatin1(pair[1])))
            missing << QString::fromLatin1(pair[0]) + u'.' + QString::fromLatin1(pair[1]);
    }
    return missing;
}

QStringList CreateViewsSQL(TSQLType Kind)
{
    const std::unique_ptr<TSchemaDDL> ddl = CreateSchemaDDL(Kind);
    return {u"CREATE VIEW "_s + ddl->Quote(u"VFlaKonto"_s) + u" AS\n"_s + FlaKontoSelect(),
            u"CREATE VIEW "_s + ddl->Quote(u"VSapArtikel"_s) + u" AS\n"_s + SapArtikelSelect()};
}

QStringList CreateDatabaseScript(TSQLType Kind)
{
    CheckViewColumns();
    const std::unique_ptr<TSchemaDDL> ddl = CreateSchemaDDL(Kind);
    QStringList script = ddl->CreateSchemaSQL(AllSchemaTables(), AllSchemaIndexes(), AllColumnDefaults());
    const std::unique_ptr<TTimeZoneTableSQL> zones = CreateTimeZoneTableSQL(Kind);
    if (!FindTable(u"TimeZoneInformation"_s))
        script << zones->CreateTableSQL();
    script << zones->CreateFunctionsSQL({});
    script << CreateProgramFunctionsSQL(Kind)->CreateSQL();
    script << CreateViewsSQL(Kind);
    script << FlaEventTriggersSQL(Kind);
    return script;
}

QStringList CreateFirstRowsScript(TSQLType Kind, const TCreateDatabaseOptions& Options)
{
    CheckOptions(Options);
    if (!Options.AdminPassword.isEmpty())
        throw EDatabaseError(u"A script takes no password: the administrator sets it at the first login"_s);
    const std::shared_ptr<TSQLDialect> dialect = CreateSQLDialect(Kind);
    const auto text = [&dialect](const QString& Value) { return dialect->TextLiteral(Value, true); };
    const auto parameter = [&text](const QString& Section, const QString& Key, const QString& Value, int Type) {
        return u"INSERT INTO Parameter (Klasse, Abschnitt, Schluessel, Wert, WertType, Mandant) VALUES (%1, %2, %3, %4, %5, 0)"_s
            .arg(text(Section == u"BEHAELTER"_s ? u"DEFAULTS"_s : u"MANDANT"_s), text(Section), text(Key), text(Value))
            .arg(Type);
    };
    QStringList script{
        parameter(u"VERSION"_s, u"CURRENTDB"_s, QString::number(NewestSchemaVersion), 1),
        parameter(u"VERSION"_s, u"UPDATERUNNING"_s, u"0"_s, 3),
        parameter(u"BEHAELTER"_s, u"CCode"_s, Options.CountryCode.toUpper(), 0),
    };
    const std::unique_ptr<TSchemaDDL> ddl = CreateSchemaDDL(Kind);
    for (const TFirstRow& row : FirstRows(Options, 0, QString())) {
        QStringList columns, values;
        for (const TFirstValue& v : row.Values) {
            switch (v.Kind) {
            case TFirstValueKind::UTCNow:
                columns << v.Column << v.Column + u"_TZO"_s;
                values << ddl->UTCNowSQL() << u"0"_s;
                break;
            case TFirstValueKind::NewGUID:
                columns << v.Column;
                values << ddl->NewGUIDSQL();
                break;
            case TFirstValueKind::Plain:
                if (v.Value.typeId() == QMetaType::QString && v.Value.toString().isEmpty())
                    break;  // left out, as the database's rows leave it out
                columns << v.Column;
                values << (v.Value.typeId() == QMetaType::QString ? text(v.Value.toString())
                                                                    : QString::number(v.Value.toInt()));
                break;
            }
        }
        script << u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(row.Table, columns.join(u", "_s), values.join(u", "_s));
    }
    return script;
}

void CreateDatabase(TDDBBase& DB, const TCreateDatabaseOptions& Options)
{
    if (!DB.ValidDB())
        throw EDatabaseError(u"There is no database connection to create the database on"_s);
    CheckOptions(Options);
    QStringList tables;
    DB.GetTableNames(tables, false);
    if (!tables.isEmpty())
        throw EDatabaseError(u"The database already holds %1 tables or views; a new database is only created in an "
                             "empty one"_s.arg(tables.size()));
    CheckViewColumns();
    const std::unique_ptr<TSchemaDDL> ddl = CreateSchemaDDL(DB.DBType());
    TQueryX q(DB);
    for (const QString& sql : ddl->CreateSchemaSQL(AllSchemaTables(), AllSchemaIndexes(), AllColumnDefaults()))
        Run(q, sql);
    if (!CreateTimeZoneInformationDDL(DB))
        throw EDatabaseError(u"Creating the database failed: the zone table or its functions (see the error log)"_s);
    for (const QString& sql : CreateProgramFunctionsSQL(DB.DBType())->CreateSQL())
        Run(q, sql);
    for (const QString& sql : CreateViewsSQL(DB.DBType()))
        Run(q, sql);
    for (const QString& sql : FlaEventTriggersSQL(DB.DBType()))
        Run(q, sql);
    WriteFirstRows(DB, Options);
    ToErrorLog(u"New database created at schema version %1"_s.arg(NewestSchemaVersion), LOG_INFO);
}

void RegisterSQLiteDatabaseFunctions()
{
    RegisterSQLiteTimeZoneFunctions();
    RegisterSQLiteProgramFunctions();
}
