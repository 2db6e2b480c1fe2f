#include "dm_para.h"

#include "conversions.h"
#include "date_formats.h"
#include "db_base.h"
#include "error_log.h"
#include "exceptions.h"
#include "query_x.h"
#include "server_time.h"
#include "sql_dialect.h"
#include "text_file.h"
#include "time_zones.h"
#include "tools.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <atomic>

namespace {

const QString TableParameter = QStringLiteral("Parameter");
const QString TableBeschreibung = QStringLiteral("ParamBeschreibung");
const QString FixDateTime = QStringLiteral("(YYYY.MM.DD HH:NN:SS)");
const QString FixDate = QStringLiteral("(YYYY.MM.DD)");
const QString FixTime = QStringLiteral("(HH:NN:SS)");
const QString FixDateTimeUTC = QStringLiteral("(YYYY.MM.DD HH:NN:SSU");

// Process-wide state of the unit.
std::atomic<bool> g_autoCreate{false};
enum TUnicodeState { usUndecided, usUnicode, usNotUnicode };
std::atomic<int> g_unicodeState{usUndecided};
std::mutex g_confirmLock;
TConfirmCriticalParamChange g_confirm;

std::mutex g_paramLogLock;
std::unique_ptr<TParamLog> g_paramLog;

// Whether critical changes may be written: the hook decides; without one they may not.
bool ConfirmCritical(const TAParameter& Rows)
{
    TConfirmCriticalParamChange hook;
    {
        const std::lock_guard<std::mutex> lock(g_confirmLock);
        hook = g_confirm;
    }
    if (!hook) {
        ToErrorLog(QStringLiteral("TDMPara: change of a critical parameter refused (no confirmation)"));
        return false;
    }
    return hook(Rows);
}

// Values of settings that name a secret (download password, tokens ...) never reach a log,
// the parameter display or a cache dump.
QString Shown(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, const QString& Value)
{
    static const QRegularExpression secret(QStringLiteral("password|passwort|passwd|pwd|kennwort|token|secret"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (Value.isEmpty())
        return Value;
    if (Klasse.contains(secret) || Abschnitt.contains(secret) || Schluessel.contains(secret))
        return QStringLiteral("***");
    return Value;
}

int LevelNumber(TAdminPermission Level)
{
    return int(Level);
}

TAdminPermission LevelFromNumber(int Number)
{
    return Number == 2 ? AP_WITHADMINPERMISSION : Number == 1 ? AP_NOADMINPERMISSION : AP_UNDEFINED;
}

// The column AdminPermission: null = not set, else stored value + 1.
TAdminPermission LevelFromField(const TField& Field)
{
    if (Field.IsNull())
        return AP_UNDEFINED;
    return Field.AsInteger() != 0 ? AP_WITHADMINPERMISSION : AP_NOADMINPERMISSION;
}

QString Norm(const QString& s)
{
    return StrUpLowCase(s);
}

QStringList CommaList(const QString& s)
{
    QStringList result;
    for (const QString& part : s.split(u','))
        if (!part.trimmed().isEmpty())
            result << part.trimmed();
    return result;
}

// The widths of the key and value columns from the catalogue, one class per kind.
class TParamCatalogSQL {
public:
    virtual ~TParamCatalogSQL() = default;
    // Two columns: column name and its width in characters; empty: the widths stay.
    virtual QString ColumnWidthsSelect() const = 0;
};

class TParamCatalogMSSQL : public TParamCatalogSQL {
public:
    QString ColumnWidthsSelect() const override
    {
        return QStringLiteral("select COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH from INFORMATION_SCHEMA.COLUMNS "
                              "where TABLE_NAME = 'Parameter'");
    }
};

class TParamCatalogMySQL : public TParamCatalogSQL {
public:
    QString ColumnWidthsSelect() const override
    {
        return QStringLiteral("select COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH from information_schema.COLUMNS "
                              "where TABLE_SCHEMA = database() and lower(TABLE_NAME) = 'parameter'");
    }
};

class TParamCatalogSQLite : public TParamCatalogSQL {
public:
    QString ColumnWidthsSelect() const override
    {
        // The width of a declared type "varchar(30)".
        return QStringLiteral("select name, cast(substr(type, instr(type, '(') + 1) as integer) "
                              "from pragma_table_info('Parameter') where instr(type, '(') > 0");
    }
};

class TParamCatalogAccess : public TParamCatalogSQL {
public:
    QString ColumnWidthsSelect() const override { return QString(); }
};

std::unique_ptr<TParamCatalogSQL> CreateParamCatalogSQL(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return std::make_unique<TParamCatalogMSSQL>();
    case SQL_MYSQL: return std::make_unique<TParamCatalogMySQL>();
    case SQL_SQLITE: return std::make_unique<TParamCatalogSQLite>();
    case SQL_ACCESS: return std::make_unique<TParamCatalogAccess>();
    }
    return std::make_unique<TParamCatalogAccess>();
}

QString OffsetAsTime(double Days)
{
    const QString sign = Days < 0 ? QStringLiteral("-") : QString();
    return sign + FormatDateTime(QStringLiteral("hh:nn:ss"), std::abs(Days));
}

// This computer's offset at a local time, in minutes.
std::int16_t LocalOffsetAt(TDateTime Local)
{
    const QDateTime at = DateTimeToQDateTime(Local);
    return at.isValid() ? std::int16_t(at.offsetFromUtc() / 60) : GetTimeZoneOffset(TZID_LOCAL);
}

}  // namespace

// ---- process-wide state ----------------------------------------------------------------------

void SetConfirmCriticalParamChange(TConfirmCriticalParamChange Hook)
{
    const std::lock_guard<std::mutex> lock(g_confirmLock);
    g_confirm = std::move(Hook);
}

bool ParaAutoCreate()
{
    return g_autoCreate;
}

void SetParaAutoCreate(bool Value)
{
    g_autoCreate = Value;
}

void ResetDbUniCodeState()
{
    g_unicodeState = usUndecided;
}

// ---- TMelvornMETER ---------------------------------------------------------------------------

void TMelvornMETER::ClearString()
{
    Klasse.clear();
    Abschnitt.clear();
    Schluessel.clear();
    Wert.clear();
    Einheit.clear();
    OberGrenze.clear();
    Untergrenze.clear();
    Information.clear();
    DocuKey.clear();
    DescriptionList.clear();
    SeeAlsoList.clear();
}

void TMelvornMETER::Init()
{
    *this = TMelvornMETER();
}

bool TMelvornMETER::MatchParam(const QString& _Klasse, const QString& _Abschnitt, const QString& _Schluessel) const
{
    return Klasse.compare(_Klasse, Qt::CaseInsensitive) == 0 && Abschnitt.compare(_Abschnitt, Qt::CaseInsensitive) == 0
        && Schluessel.compare(_Schluessel, Qt::CaseInsensitive) == 0;
}

bool TMelvornMETER::MatchParam(const TMelvornMETER& Other) const
{
    return MatchParam(Other.Klasse, Other.Abschnitt, Other.Schluessel);
}

// ---- TParamLog -------------------------------------------------------------------------------

TParamLog* TParamLog::AccessInstance(int Request)
{
    const std::lock_guard<std::mutex> lock(g_paramLogLock);
    switch (Request) {
    case 0: return g_paramLog.get();
    case 1:
        if (!g_paramLog)
            g_paramLog.reset(new TParamLog());
        return g_paramLog.get();
    case 2: g_paramLog.reset(); return nullptr;
    default: throw Exception(QStringLiteral("Illegal request %1 in AccessInstance").arg(Request));
    }
}

TParamLog& TParamLog::Instance()
{
    return *AccessInstance(1);
}

void TParamLog::ReleaseInstance()
{
    AccessInstance(2);
}

void TParamLog::AddLog(const QString& _text, ISynchronizeAble* _sender)
{
    const std::lock_guard<std::recursive_mutex> lock(VLogCritSect);
    VNextLogText = _text;
    if (_sender)
        _sender->Synchronize([this] { Deliver(); });
    else
        Deliver();
}

void TParamLog::SetLogFkt(TLogParam _fkt)
{
    const std::lock_guard<std::recursive_mutex> lock(VLogCritSect);
    VLogEvent = std::move(_fkt);
}

void TParamLog::Deliver()
{
    if (VLogEvent)
        VLogEvent(VNextLogText);
    VNextLogText.clear();
}

// ---- TDMPara: creation -----------------------------------------------------------------------

TDMPara::TDMPara(TDDBBase& DB, TDBConnection* Connection)
    : FDB(DB), VConnection(Connection), FClockSQL(CreateServerClockSQL(DB.DBType())), FClientClock(&NowUTC),
      FClockSetter(&SetSystemClockUTC)
{
    ResetQuery();
    bool autoCreate = DB.ParaAutoCreate();
    const QStringList args = ProgramArguments();
    if (args.size() > 2 && StrUpCase(args.at(2)) == QLatin1String("/AUTOCREATE"))
        autoCreate = true;
    g_autoCreate = autoCreate;
    if (DB.ValidDB())
        DB.SetIsUnicode(IsDbUniCode());
}

std::unique_ptr<TDMPara> TDMPara::CreateWithConnection(TDDBBase& DB, TDBConnection* Connection)
{
    return std::make_unique<TDMPara>(DB, Connection);
}

TDMPara::~TDMPara() = default;

void TDMPara::ResetQuery()
{
    qSQL = std::make_unique<TQueryX>(FDB);
    qSQL->SetOuterConnection(VConnection);
}

void TDMPara::SetClientClock(std::function<TDateTime()> UTCNow)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    FClientClock = UTCNow ? std::move(UTCNow) : std::function<TDateTime()>(&NowUTC);
}

void TDMPara::SetClockSetter(std::function<bool(TDateTime, QString&)> Setter)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    FClockSetter = Setter ? std::move(Setter) : std::function<bool(TDateTime, QString&)>(&SetSystemClockUTC);
}

TDateTime TDMPara::ClientUTC() const
{
    return FClientClock();
}

// ---- SQL pieces ------------------------------------------------------------------------------

QString TDMPara::Literal(const QString& s) const
{
    return qSQL->Dialect().TextLiteral(s, FDB.IsUnicode());
}

QString TDMPara::LiteralList(const QString& CommaText) const
{
    QStringList items;
    for (const QString& item : CommaList(CommaText))
        items << Literal(Norm(item));
    return items.join(u',');
}

QString TDMPara::MandantCondition() const
{
    return FMitMandant ? u" and Mandant = "_qs + QString::number(FMandant) : QString();
}

QString TDMPara::RowCondition(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel) const
{
    return u"Klasse = "_qs + Literal(Norm(Klasse)) + u" and Abschnitt = "_qs + Literal(Norm(Abschnitt))
        + u" and Schluessel = "_qs + Literal(Norm(Schluessel)) + MandantCondition();
}

QList<QVariant> TDMPara::SelectRow(const QString& SQL)
{
    qSQL->SQL() = QStringList{SQL};
    qSQL->Open();
    QList<QVariant> row;
    if (!qSQL->Eof())
        for (int i = 0; i < qSQL->FieldCount(); ++i)
            row << qSQL->Fields()[i].Value();
    qSQL->Close();
    return row;
}

std::int32_t TDMPara::FieldTypeToWertType(TFieldType FieldType)
{
    switch (FieldType) {
    case ftInteger: return 1;
    case ftBoolean: return 3;
    case ftFloat: return 2;
    case ftDate: return 4;
    case ftTime: return 6;
    case ftDateTime: return 5;
    default: return 0;
    }
}

// ---- cache -----------------------------------------------------------------------------------

QString TDMPara::CacheKey(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel) const
{
    return StrUpCase(dslen(Klasse, VLenKlasse) + dslen(Abschnitt, VLenAbschnitt) + Schluessel);
}

QString TDMPara::CacheSectionKey(const QString& Klasse, const QString& Abschnitt) const
{
    return dslen(Klasse, VLenKlasse) + dslen(Abschnitt, VLenAbschnitt);
}

void TDMPara::SetMarker(const QString& Klasse, const QString& Abschnitt, QChar Flag)
{
    LoadCachePara[CacheSectionKey(Klasse, Abschnitt)] = Flag;
}

QChar TDMPara::Marker(const QString& Klasse, const QString& Abschnitt) const
{
    return LoadCachePara.value(CacheSectionKey(Klasse, Abschnitt), QChar());
}

QString TDMPara::CacheLookup(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                             const QString* NewValue, TAdminPermission& AccessLevel, bool& Found)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    Found = false;
    if (ClientUTC() > FAblaufZeit) {
        if (!Cache.isEmpty() || !LoadCachePara.isEmpty())
            ClearCache();
        return QString();
    }
    const auto it = Cache.find(CacheKey(Klasse, Abschnitt, Schluessel));
    if (it == Cache.end())
        return QString();
    Found = true;
    const QString value = it->Value;
    if (it->Level != 0)
        AccessLevel = LevelFromNumber(it->Level);
    if (NewValue && *NewValue != value) {
        it->Value = *NewValue;
        DumpCache();
    }
    return value;
}

void TDMPara::CacheStore(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                         const QString& Value, TAdminPermission AccessLevel)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    if (ClientUTC() > FAblaufZeit)
        return;
    TCacheEntry& entry = Cache[CacheKey(Klasse, Abschnitt, Schluessel)];
    entry.Value = Value;
    if (AccessLevel != AP_UNDEFINED || entry.Level == 0)
        entry.Level = LevelNumber(AccessLevel);
}

void TDMPara::ClearCache()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    ToErrorLog(QStringLiteral("Parameter cache clear"), LOG_CACHE);
    Cache.clear();
    LoadCachePara.clear();
}

double TDMPara::CacheGueltigZeit()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    return FCacheGueltigZeit;
}

void TDMPara::SetCacheGueltigZeit(double Days)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    FCacheGueltigZeit = Days;
}

void TDMPara::GetCurrentCache(QStringList& _list)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    _list.clear();
    for (auto it = Cache.cbegin(); it != Cache.cend(); ++it)
        _list << it.key() + u'\t' + it->Value + u'\t' + QString::number(it->Level);
}

void TDMPara::DumpCache()
{
    if ((DebugLevel() & LOG_CACHE) != LOG_CACHE)
        return;
    QStringList lines;
    for (auto it = Cache.cbegin(); it != Cache.cend(); ++it)
        lines << it.key() + u'\t' + Shown(it.key(), QString(), QString(), it->Value) + u'\t' + QString::number(it->Level);
    QStringList markers;
    for (auto it = LoadCachePara.cbegin(); it != LoadCachePara.cend(); ++it)
        markers << it.key() + u'\t' + *it;
    const QDir dir(ProgramDataDir());
    WriteTextFile(dir.filePath(QStringLiteral("Cache.txt")), lines.join(u'\n'));
    WriteTextFile(dir.filePath(QStringLiteral("LoadCachePara.txt")), markers.join(u'\n'));
}

void TDMPara::LoadCacheRows(const QString& Where)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    FAblaufZeit = ClientUTC() + FCacheGueltigZeit;
    ToErrorLog(u"Parameter cache valid until: "_qs + XDateTimeToStr(FAblaufZeit), LOG_CACHE);
    try {
        qSQL->SQL() = QStringList{u"select Klasse, Abschnitt, Schluessel, Wert, AdminPermission from parameter "_qs + Where};
        qSQL->Open();
        for (; !qSQL->Eof(); qSQL->Next()) {
            const TFields& f = qSQL->Fields();
            TCacheEntry& entry = Cache[CacheKey(f[0].AsString(), f[1].AsString(), f[2].AsString())];
            entry.Value = FieldAsRawString(f[3]);
            entry.Level = LevelNumber(LevelFromField(f[4]));
        }
        qSQL->Close();
    } catch (...) {
        // A load that did not finish must not leave markers that call missing rows absent.
        FAblaufZeit = 0;
        ClearCache();
        throw;
    }
    DumpCache();
}

void TDMPara::LoadCacheSection(const QString& _Klasse, const QString& _Section, const QString& _KeyPart)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    const QStringList sections = CommaList(_Section);
    QString where = u"where Klasse = "_qs + Literal(Norm(_Klasse));
    if (sections.size() == 1 && sections.first().contains(u'%')) {
        where += u" and Abschnitt like "_qs + Literal(sections.first());
    } else if (!sections.isEmpty()) {
        where += sections.size() == 1 ? u" and Abschnitt = "_qs + Literal(Norm(sections.first()))
                                      : u" and Abschnitt in ("_qs + LiteralList(_Section) + u')';
        if (_KeyPart.isEmpty())
            for (const QString& section : sections)
                SetMarker(_Klasse, section, u'+');
    }
    if (!_KeyPart.isEmpty())
        where += u" and Schluessel like "_qs + Literal(_KeyPart);
    LoadCacheRows(where + MandantCondition());
}

void TDMPara::LoadCache(const QString& Klassen, const QString& _ExcludedAbschnitte, const QString& _ExcludedKlasse)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    QStringList parts;
    const QStringList classes = CommaList(Klassen);
    if (!classes.isEmpty()) {
        parts << u"Klasse in ("_qs + LiteralList(Klassen) + u')';
        for (const QString& k : classes)
            SetMarker(k, QStringLiteral("%"), u'+');
    }
    const QStringList excluded = CommaList(_ExcludedAbschnitte);
    if (!excluded.isEmpty()) {
        parts << u"Abschnitt not in ("_qs + LiteralList(_ExcludedAbschnitte) + u')';
        if (!classes.isEmpty())
            for (const QString& a : excluded)
                SetMarker(classes.first(), a, u'-');
    }
    if (!CommaList(_ExcludedKlasse).isEmpty())
        parts << u"Klasse not in ("_qs + LiteralList(_ExcludedKlasse) + u')';
    if (FMitMandant)
        parts << u"Mandant = "_qs + QString::number(FMandant);
    LoadCacheWhere(parts.isEmpty() ? QString() : u"where "_qs + parts.join(u" and "_qs));
}

void TDMPara::LoadCacheWhere(const QString& _WhereClause)
{
    LoadCacheRows(_WhereClause);
}

// ---- reading ---------------------------------------------------------------------------------

QString TDMPara::GetStringIntern(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                 const QString& DefWert, TFieldType FieldType, TAdminPermission& AccessLevel,
                                 bool& Found)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    const auto line = [&](const QString& Source, const QString& Value) {
        ToErrorLog(u"TDMPara.GetStringIntern ("_qs + Source + u"):"_qs + Klasse + u"___"_qs + Abschnitt + u"___"_qs
                       + Schluessel + u"---->:"_qs + Shown(Klasse, Abschnitt, Schluessel, Value),
                   LOG_CACHE);
    };
    QString result = CacheLookup(Klasse, Abschnitt, Schluessel, nullptr, AccessLevel, Found);
    if (Found) {
        line(QStringLiteral("from cache"), result);
        return result;
    }
    // A class or section held completely in the cache: a miss means the row is absent.
    const QChar whole = Marker(Klasse, QStringLiteral("%"));
    const QChar section = Marker(Klasse, Abschnitt);
    const QChar first = whole.isNull() ? section : whole;
    const bool absent = first == u'+' && section != u'-';
    bool insert = false;
    if (!absent) {
        qSQL->SQL() = QStringList{u"select Klasse, Wert, AdminPermission from parameter where "_qs
                                  + RowCondition(Klasse, Abschnitt, Schluessel)};
        qSQL->Open();
        const bool hit = !qSQL->Eof() && !qSQL->Fields()[0].AsString().isEmpty();
        if (hit) {
            Found = true;
            result = FieldAsRawString(qSQL->Fields()[1]);
            if (!qSQL->Fields()[2].IsNull())
                AccessLevel = LevelFromField(qSQL->Fields()[2]);
            line(QStringLiteral("FROM DB   "), result);
        } else {
            result = DefWert;
            line(QStringLiteral("defwert 2 "), result);
            insert = g_autoCreate;
        }
        qSQL->Close();
    } else {
        result = DefWert;
        line(QStringLiteral("defwert 1 "), result);
        insert = g_autoCreate;
    }
    if (insert && !DefWert.isEmpty()) {
        TMelvornMETER row;
        row.Klasse = Klasse;
        row.Abschnitt = Abschnitt;
        row.Schluessel = Schluessel;
        row.Wert = DefWert;
        row.WertType = FieldTypeToWertType(FieldType);
        row.NewFlag = true;
        row.AdminPermission = AccessLevel;
        try {
            InsertPARAMETER(row, true);
        } catch (const std::exception& e) {
            ToErrorLog(u"TDMPara.GetStringIntern: "_qs + ExceptionMessage(e));
        }
    }
    TParamLog::Instance().AddLog(u"Parameter: "_qs + Klasse + u'.' + Abschnitt + u'.' + Schluessel + u" -> "_qs
                                 + Shown(Klasse, Abschnitt, Schluessel, result) + u'('
                                 + Shown(Klasse, Abschnitt, Schluessel, DefWert) + u')');
    return result;
}

QString TDMPara::GetString(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                           const QString& DefWert, TAdminPermission _AdminPermission)
{
    bool found = false;
    return GetStringIntern(Klasse, Abschnitt, Schluessel, DefWert, ftString, _AdminPermission, found);
}

std::int32_t TDMPara::GetInteger(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                 std::int32_t DefWert, TAdminPermission _AdminPermission)
{
    bool found = false;
    return atol(GetStringIntern(Klasse, Abschnitt, Schluessel, itoa(DefWert), ftString, _AdminPermission, found));
}

double TDMPara::GetDouble(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, double DefWert,
                          TAdminPermission _AdminPermission)
{
    bool found = false;
    return atork(GetStringIntern(Klasse, Abschnitt, Schluessel, rtoa(DefWert, 0, -1), ftFloat, _AdminPermission, found));
}

bool TDMPara::GetBoolean(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, bool DefWert,
                         TAdminPermission _AdminPermission)
{
    bool found = false;
    return GetStringIntern(Klasse, Abschnitt, Schluessel, DefWert ? QStringLiteral("1") : QStringLiteral("0"),
                           ftBoolean, _AdminPermission, found)
        == QLatin1String("1");
}

QString TDMPara::SubEnvVar(const QString& s, const QString& Name)
{
    const QString placeholder = u'%' + Name + u'%';
    const qsizetype at = StrUpCase(s).indexOf(placeholder);
    if (at < 0)
        return s;
    return s.left(at) + XGetEnv(Name) + s.mid(at + placeholder.size());
}

QString TDMPara::MakePath(const QString& s)
{
    if (s.isEmpty() || s.endsWith(u'/') || s.endsWith(u'\\'))
        return s;
    return s + u'/';
}

QString TDMPara::GetPath(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                         const QString& DefWert, TAdminPermission _AdminPermission)
{
    QString s = GetString(Klasse, Abschnitt, Schluessel, DefWert, _AdminPermission);
    const QString exeDir = QStringLiteral("%EXEDIR%");
    const qsizetype at = StrUpCase(s).indexOf(exeDir);
    if (at >= 0) {
        QString dir = ExeDir();
        // The placeholder is followed by its own separator in stored paths ("%EXEDIR%\logs").
        if (dir.endsWith(u'/') && at + exeDir.size() < s.size()
            && (s.at(at + exeDir.size()) == u'/' || s.at(at + exeDir.size()) == u'\\'))
            dir.chop(1);
        s = s.left(at) + dir + s.mid(at + exeDir.size());
    }
    for (const char* name : {"USERDOMAIN", "SYSTEMDRIVE", "LOGONSERVER", "TEMP", "USERPROFILE", "WINDIR", "HOMEDRIVE", "HOMEPATH"})
        s = SubEnvVar(s, QString::fromLatin1(name));
    return MakePath(s);
}

TDateTime TDMPara::GetDateTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                        TDateTime DefWert, TAdminPermission _AdminPermission)
{
    const QString s = GetString(Klasse, Abschnitt, Schluessel,
                                DefWert != 0 ? SQLFormatDateTime(FixDateTime, DefWert) : QString(), _AdminPermission);
    if (s.isEmpty())
        return 0;
    if (s.size() == FixDateTime.size())
        return UnFormatDate(FixDateTime, s);
    TDateTime value = 0;
    if (TryStrToDateTime(s, value, FormatSettings()))
        return value;
    ToErrorLog(u"TDMPara: "_qs + Klasse + u'.' + Abschnitt + u'.' + Schluessel + u" is no date-time: "_qs + s);
    return DefWert;
}

TDateTime TDMPara::GetDateFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                    TDateTime DefWert, TAdminPermission _AdminPermission)
{
    const QString s = GetString(Klasse, Abschnitt, Schluessel,
                                DefWert != 0 ? SQLFormatDateTime(FixDate, DefWert) : QString(), _AdminPermission);
    if (s.isEmpty())
        return 0;
    if (s.size() == FixDate.size())
        return UnFormatDate(FixDate, s);
    TDateTime value = 0;
    if (TryStrToDate(s, value, FormatSettings()))
        return value;
    ToErrorLog(u"TDMPara: "_qs + Klasse + u'.' + Abschnitt + u'.' + Schluessel + u" is no date: "_qs + s);
    return DefWert;
}

TDateTime TDMPara::GetTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                    TDateTime DefWert, TAdminPermission _AdminPermission)
{
    const QString s = GetString(Klasse, Abschnitt, Schluessel,
                                DefWert != 0 ? SQLFormatDateTime(FixTime, DefWert) : QString(), _AdminPermission);
    if (s.isEmpty())
        return 0;
    if (s.size() == FixTime.size())
        return TimeOf(UnFormatDate(FixTime, s));
    TDateTime value = 0;
    if (TryStrToTime(s, value, FormatSettings()))
        return value;
    ToErrorLog(u"TDMPara: "_qs + Klasse + u'.' + Abschnitt + u'.' + Schluessel + u" is no time: "_qs + s);
    return DefWert;
}

TDateTimeEx TDMPara::GetDateTimeExFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                            const TDateTimeEx& DefWert, TAdminPermission _AdminPermission)
{
    const QString s = GetString(Klasse, Abschnitt, Schluessel,
                                DefWert.Assigned() ? SQLFormatDateTime(FixDateTimeUTC, DefWert.GetUTC()) : QString(),
                                _AdminPermission);
    TDateTimeEx result;
    if (s.isEmpty())
        return result;
    if (s.size() == FixDateTimeUTC.size() && s.endsWith(u'U')) {
        result.SetLocal(UnFormatDate(FixDateTimeUTC, s));
        if (result.GetLocal() != 0)
            result.SetTZO(0);
        return result;
    }
    TDateTime local = 0;
    if (s.size() == FixDateTime.size()) {
        local = UnFormatDate(FixDateTime, s);
    } else if (!TryStrToDateTime(s, local, FormatSettings())) {
        ToErrorLog(u"TDMPara: "_qs + Klasse + u'.' + Abschnitt + u'.' + Schluessel + u" is no date-time: "_qs + s);
        return DefWert;
    }
    result.SetLocal(local);
    result.SetTZO(LocalOffsetAt(local));
    return result;
}

bool TDMPara::ParameterExists(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel)
{
    TAdminPermission level = AP_UNDEFINED;
    bool found = false;
    GetStringIntern(Klasse, Abschnitt, Schluessel, QString(), ftString, level, found);
    return found;
}

QString TDMPara::GetComment(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    const QList<QVariant> row =
        SelectRow(u"select Information from parameter where "_qs + RowCondition(Klasse, Abschnitt, Schluessel));
    return row.isEmpty() ? QString() : row.first().toString();
}

void TDMPara::LoadSection(const QString& _Klasse, const QString& _Section, const QString& _Trennzeichen,
                          QStringList& _strings)
{
    LoadSectionKeyPart(_Klasse, _Section, QString(), _Trennzeichen, _strings, false);
}

void TDMPara::LoadSectionKeyPart(const QString& _Klasse, const QString& _Section, const QString& _KeyPart,
                                 const QString& _Trennzeichen, QStringList& _strings, bool _GetValueAndInfo)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    _strings.clear();
    QString sql = u"select Schluessel, Wert"_qs + (_GetValueAndInfo ? u", Information"_qs : QString())
        + u" from parameter where Klasse = "_qs + Literal(Norm(_Klasse)) + u" and Abschnitt = "_qs
        + Literal(Norm(_Section));
    if (!_KeyPart.isEmpty())
        sql += u" and Schluessel like "_qs + Literal(_KeyPart);
    qSQL->SQL() = QStringList{sql + MandantCondition() + u" order by Schluessel"_qs};
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next()) {
        QStringList fields;
        for (int i = 0; i < qSQL->FieldCount(); ++i)
            fields << FieldAsRawString(qSQL->Fields()[i]);
        _strings << fields.join(u'\t');
    }
    qSQL->Close();
    if (!_Trennzeichen.isEmpty())
        for (QString& s : _strings)
            s.replace(u'\t', _Trennzeichen);
}

void TDMPara::LoadAbschnittListe(const QString& Klassen, QStringList& AbschnittListe, const QString& _WhereStr)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    AbschnittListe.clear();
    qSQL->SQL() = QStringList{u"select distinct Abschnitt from parameter where Klasse = "_qs + Literal(Norm(Klassen))
                              + MandantCondition() + u' ' + _WhereStr + u" order by Abschnitt"_qs};
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next())
        AbschnittListe << FieldAsRawString(qSQL->Fields()[0]);
    qSQL->Close();
}

void TDMPara::GetAllComboKeys(QStringList& _res, const QString& _Feld, const TMelvornMETER& _BasisFilter)
{
    CheckSQLIdentifier(_Feld, QStringLiteral("Column"));
    QString sql = u"select distinct "_qs + _Feld + u" from parameter where Klasse <> "_qs + Literal(QStringLiteral("$user"));
    if (!_BasisFilter.Klasse.isEmpty())
        sql += u" and Klasse = "_qs + Literal(Norm(_BasisFilter.Klasse));
    if (!_BasisFilter.Abschnitt.isEmpty())
        sql += u" and Abschnitt = "_qs + Literal(Norm(_BasisFilter.Abschnitt));
    if (!_BasisFilter.DocuKey.isEmpty())
        sql += u" and DocuKey = "_qs + Literal(_BasisFilter.DocuKey);
    TQueryX q(FDB);
    q.SetOuterConnection(VConnection);
    q.SQL() = QStringList{sql + MandantCondition() + u" order by "_qs + _Feld};
    q.Open();
    _res.clear();
    _res << QString();
    for (; !q.Eof(); q.Next())
        _res << FieldAsRawString(q.Fields()[0]);
    q.Close();
}

void TDMPara::LoadMemo(std::int32_t _Art, const QString& _Klasse, const QString& _Abschnitt, const QString& _Schluessel,
                       QStringList& _MemoListe)
{
    TQueryX q(FDB);
    q.SetOuterConnection(VConnection);
    q.SQL() = QStringList{u"select Info from ParamBeschreibung where InfoKey = "_qs + QString::number(_Art) + u" and "_qs
                          + RowCondition(_Klasse, _Abschnitt, _Schluessel) + u" order by ZNum"_qs};
    q.Open();
    _MemoListe.clear();
    for (; !q.Eof(); q.Next())
        _MemoListe << FieldAsRawString(q.Fields()[0]);
    q.Close();
}

QStringList TDMPara::CreateSelectPARAMETER(bool _WithBeschreibung) const
{
    QString columns = QStringLiteral(
        "p.Klasse, p.Abschnitt, p.Schluessel, p.Wert, p.Einheit, p.WertType, p.OberGrenze, p.Untergrenze, "
        "p.Information, p.EditFolge, p.New, p.DocuKey, p.AdminPermission");
    if (FMitMandant)
        columns += QStringLiteral(", p.Mandant");
    columns += QStringLiteral(", p.InsertDate, p.InsertDate_TZO, p.ChangeDate, p.ChangeDate_TZO");
    QStringList sql;
    if (!_WithBeschreibung) {
        sql << u"select "_qs + columns << u"from Parameter p"_qs;
        return sql;
    }
    sql << u"select "_qs + columns + u", b.InfoKey, b.ZNum, b.Info"_qs << u"from Parameter p"_qs
        << u"left join ParamBeschreibung b on b.Klasse = p.Klasse and b.Abschnitt = p.Abschnitt and b.Schluessel = p.Schluessel"_qs
               + (FMitMandant ? u" and b.Mandant = p.Mandant"_qs : QString());
    return sql;
}

TMelvornMETER TDMPara::GetSQL(const TQueryX& _qSQL)
{
    const TFields& f = _qSQL.Fields();
    const auto text = [&f](const char* Name) {
        const TField* field = f.FindField(QString::fromLatin1(Name));
        return field ? FieldAsRawString(*field) : QString();
    };
    const auto number = [&f](const char* Name) {
        const TField* field = f.FindField(QString::fromLatin1(Name));
        return field ? field->AsInteger() : 0;
    };
    TMelvornMETER r;
    r.Klasse = text("Klasse");
    r.Abschnitt = text("Abschnitt");
    r.Schluessel = text("Schluessel");
    r.Wert = text("Wert");
    r.Einheit = text("Einheit");
    r.WertType = number("WertType");
    r.OberGrenze = text("OberGrenze");
    r.Untergrenze = text("Untergrenze");
    r.Information = text("Information");
    r.EditFolge = number("EditFolge");
    r.NewFlag = number("New") != 0;
    r.DocuKey = text("DocuKey");
    if (const TField* level = f.FindField(QStringLiteral("AdminPermission")))
        r.AdminPermission = LevelFromField(*level);
    r.Mandant = number("Mandant");
    if (const TField* d = f.FindField(QStringLiteral("InsertDate")))
        FieldToDateTimeEx(*d, r.InsertDate);
    if (const TField* d = f.FindField(QStringLiteral("ChangeDate")))
        FieldToDateTimeEx(*d, r.Changedate);
    return r;
}

bool TDMPara::IsDbUniCode()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    const int state = g_unicodeState;
    if (state != usUndecided)
        return state == usUnicode;
    try {
        qSQL->SQL() = QStringList{QStringLiteral("select * from parameter where 1=0")};
        qSQL->Open();
        const TFields& f = qSQL->Fields();
        const TField* klasse = f.FindField(QStringLiteral("Klasse"));
        const bool unicode = klasse && klasse->DataType() == ftWideString;
        const bool hasLevel = f.FindField(QStringLiteral("AdminPermission")) != nullptr;
        const bool hasNew = f.FindField(QStringLiteral("New")) != nullptr;
        qSQL->Close();
        g_unicodeState = unicode ? usUnicode : usNotUnicode;
        const QString widths = CreateParamCatalogSQL(FDB.DBType())->ColumnWidthsSelect();
        if (!widths.isEmpty()) {
            qSQL->SQL() = QStringList{widths};
            qSQL->Open();
            for (; !qSQL->Eof(); qSQL->Next()) {
                const QString column = qSQL->Fields()[0].AsString();
                const std::int32_t width = qSQL->Fields()[1].AsInteger();
                if (width <= 0)
                    continue;
                if (column.compare(QLatin1String("Klasse"), Qt::CaseInsensitive) == 0)
                    VLenKlasse = width;
                else if (column.compare(QLatin1String("Abschnitt"), Qt::CaseInsensitive) == 0)
                    VLenAbschnitt = width;
                else if (column.compare(QLatin1String("Schluessel"), Qt::CaseInsensitive) == 0)
                    VLenSchluessel = width;
                else if (column.compare(QLatin1String("Wert"), Qt::CaseInsensitive) == 0)
                    VLenWert = width;
            }
            qSQL->Close();
        }
        QStringList alter;
        if (!hasLevel)
            alter << QStringLiteral("alter table parameter add AdminPermission tinyint");
        if (!hasNew)
            alter << QStringLiteral("alter table parameter add New tinyint null")
                  << (unicode ? QStringLiteral("alter table parameter add DocuKey nvarchar(30) null")
                              : QStringLiteral("alter table parameter add DocuKey varchar(30) null"))
                  << QStringLiteral("alter table parameter add InsertDate datetime null")
                  << QStringLiteral("alter table parameter add ChangeDate datetime null");
        for (const QString& sql : alter) {
            qSQL->SQL() = QStringList{sql};
            qSQL->ExecSQL();
        }
        return unicode;
    } catch (const std::exception& e) {
        ToErrorLog(u"Table Parameter not accessible! "_qs + ExceptionMessage(e));
        return g_unicodeState == usUnicode;
    }
}

// ---- writing ---------------------------------------------------------------------------------

bool TDMPara::CheckLen(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, const QString& Wert,
                       const QString& Text, std::int32_t Width, const QString& Column) const
{
    if (Text.size() <= Width)
        return true;
    ToErrorLog(QStringLiteral("DMPara.SetStringIntern, (\"%1\",\"%2\",\"%3\") := \"%4\",  (%5) max: %6 to long")
                   .arg(Klasse, Abschnitt, Schluessel, Shown(Klasse, Abschnitt, Schluessel, Wert), Column)
                   .arg(Width));
    return false;
}

bool TDMPara::SetStringIntern(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                              const QString& Wert, TFieldType FieldType, bool WithHistory, TAdminPermission AccessLevel)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    bool exists = false;
    QString current;
    try {
        current = GetStringIntern(Klasse, Abschnitt, Schluessel, QString(), FieldType, AccessLevel, exists);
    } catch (const std::exception& e) {
        ToErrorLog(u"DMPara.SetString: Read Failed: "_qs + ExceptionMessage(e));
        return false;
    }
    if (!CheckLen(Klasse, Abschnitt, Schluessel, Wert, Wert, VLenWert, QStringLiteral("WERT"))
        || !CheckLen(Klasse, Abschnitt, Schluessel, Wert, Klasse, VLenKlasse, QStringLiteral("KLASSE"))
        || !CheckLen(Klasse, Abschnitt, Schluessel, Wert, Abschnitt, VLenAbschnitt, QStringLiteral("ABSCHNITT"))
        || !CheckLen(Klasse, Abschnitt, Schluessel, Wert, Schluessel, VLenSchluessel, QStringLiteral("SCHLUESSEL")))
        return false;
    if (Wert == current)
        return true;
    TMelvornMETER row;
    row.Klasse = Norm(Klasse);
    row.Abschnitt = Norm(Abschnitt);
    row.Schluessel = Norm(Schluessel);
    row.Wert = Wert;
    row.WertType = FieldTypeToWertType(FieldType);
    row.AdminPermission = AccessLevel;
    row.Mandant = FMandant;
    if (AccessLevel == AP_WITHADMINPERMISSION) {
        if (VBatchWriteMode)
            VConfirmParamArray << row;
        else if (!ConfirmCritical(TAParameter{row}))
            return false;
    }
    if (exists) {
        TMelvornMETER backup = row;
        backup.Wert = current;
        try {
            UpdateParameterIntern(backup, row, true, WithHistory);
        } catch (const std::exception& e) {
            ToErrorLog(u"DMPara.SetString: ExecUpdate Update Failed: "_qs + ExceptionMessage(e));
            return false;
        }
    } else {
        row.NewFlag = true;
        try {
            InsertPARAMETER(row, WithHistory);
        } catch (const std::exception& e) {
            ToErrorLog(u"DMPara.SetString: Insert Failed: "_qs + ExceptionMessage(e));
            return false;
        }
    }
    return true;
}

bool TDMPara::XSetString(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, const QString& Wert,
                         bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, Wert, ftString, WithHistory, _AdminPermission);
}

bool TDMPara::XSetInteger(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, std::int32_t Wert,
                          bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, itoa(Wert), ftString, WithHistory, _AdminPermission);
}

bool TDMPara::XSetDouble(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, double Wert,
                         bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, rtoa(Wert, 0, -1), ftFloat, WithHistory, _AdminPermission);
}

bool TDMPara::XSetBoolean(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, bool Wert,
                          bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, Wert ? QStringLiteral("1") : QStringLiteral("0"), ftBoolean,
                           WithHistory, _AdminPermission);
}

bool TDMPara::XSetDateTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                    TDateTime Wert, bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, SQLFormatDateTime(FixDateTime, Wert), ftString, WithHistory,
                           _AdminPermission);
}

bool TDMPara::XSetDateFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                TDateTime Wert, bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, SQLFormatDateTime(FixDate, Wert), ftString, WithHistory,
                           _AdminPermission);
}

bool TDMPara::XSetTimeFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                TDateTime Wert, bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, SQLFormatDateTime(FixTime, Wert), ftString, WithHistory,
                           _AdminPermission);
}

bool TDMPara::XSetDateTimeExFixFormat(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                      const TDateTimeEx& Wert, bool WithHistory, TAdminPermission _AdminPermission)
{
    return SetStringIntern(Klasse, Abschnitt, Schluessel, SQLFormatDateTime(FixDateTimeUTC, Wert.GetUTC()), ftString,
                           WithHistory, _AdminPermission);
}

bool TDMPara::UpdateParameterIntern(const TMelvornMETER& _Backup, TMelvornMETER& _EdSatz, bool FromTypedWrite,
                                    bool WithHistory)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    TQueryX& q = *qSQL;
    q.ClearAdd();
    q.SetTableName(TableParameter);
    _EdSatz.Klasse = Norm(_EdSatz.Klasse);
    _EdSatz.Abschnitt = Norm(_EdSatz.Abschnitt);
    _EdSatz.Schluessel = Norm(_EdSatz.Schluessel);
    q.AddHistStr0(QStringLiteral("Klasse"), _EdSatz.Klasse, _Backup.Klasse);
    q.AddHistStr0(QStringLiteral("Abschnitt"), _EdSatz.Abschnitt, _Backup.Abschnitt);
    q.AddHistStr0(QStringLiteral("Schluessel"), _EdSatz.Schluessel, _Backup.Schluessel);
    q.AddHistStr0(QStringLiteral("Wert"), _EdSatz.Wert, _Backup.Wert);
    q.AddHistStr(QStringLiteral("Einheit"), _EdSatz.Einheit, _Backup.Einheit);
    q.AddHistLong0(QStringLiteral("WertType"), _EdSatz.WertType, _Backup.WertType);
    q.AddHistStr(QStringLiteral("OberGrenze"), _EdSatz.OberGrenze, _Backup.OberGrenze);
    q.AddHistStr(QStringLiteral("Untergrenze"), _EdSatz.Untergrenze, _Backup.Untergrenze);
    q.AddHistStr(QStringLiteral("Information"), _EdSatz.Information, _Backup.Information);
    q.AddHistLong(QStringLiteral("EditFolge"), _EdSatz.EditFolge, _Backup.EditFolge);
    q.AddHistStr(QStringLiteral("DocuKey"), _EdSatz.DocuKey, _Backup.DocuKey);
    q.AddHistBool(QStringLiteral("New"), _EdSatz.NewFlag, _Backup.NewFlag);
    if (q.FieldUpdateCount() == 0)
        return false;
    if (_EdSatz.AdminPermission != AP_UNDEFINED)
        q.AddBool(QStringLiteral("AdminPermission"), _EdSatz.AdminPermission == AP_WITHADMINPERMISSION);
    if (_Backup.AdminPermission == AP_WITHADMINPERMISSION && !FromTypedWrite) {
        if (VBatchWriteMode) {
            VConfirmParamArray << _EdSatz;
        } else if (!ConfirmCritical(TAParameter{_EdSatz})) {
            _EdSatz = _Backup;
            q.ClearAdd();
            return false;
        }
    }
    const bool flush = !q.CollectSQL();
    try {
        if (flush) {
            q.SetCollectSQL(true);
            q.SetCollectUpdateSQL(true);
        }
        // The history of the change goes into the same batch, in the form of the kind.
        q.SetStoreHistory(WithHistory);
        q.SetHistoryKey(QString());
        q.SetWhereClause(u"where "_qs + RowCondition(_Backup.Klasse, _Backup.Abschnitt, _Backup.Schluessel));
        q.ExecUpdate();
        q.SetStoreHistory(false);
        if (flush)
            q.FlushBuffer();
    } catch (...) {
        if (flush)
            ResetQuery();  // nothing of this write stays collected
        else
            q.SetStoreHistory(false);
        throw;
    }
    TAdminPermission level = _EdSatz.AdminPermission;
    bool found = false;
    CacheLookup(_EdSatz.Klasse, _EdSatz.Abschnitt, _EdSatz.Schluessel, &_EdSatz.Wert, level, found);
    return true;
}

bool TDMPara::UpdatePARAMETER(const TMelvornMETER& _Backup, TMelvornMETER& _EdSatz, bool _WithHistory)
{
    return UpdateParameterIntern(_Backup, _EdSatz, false, _WithHistory);
}

void TDMPara::InsertPARAMETER(const TMelvornMETER& Satz, bool _WithHistory)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    TQueryX& q = *qSQL;
    const bool flush = !q.CollectSQL();
    try {
        if (flush) {
            q.SetCollectSQL(true);
            q.SetCollectUpdateSQL(true);
        }
        q.ClearAdd();
        q.SetTableName(TableParameter);
        if (_WithHistory)
            q.SetNeedServerDateVar(TZID_UTC);  // the time of the history head
        q.SetStoreHistory(_WithHistory);
        q.AddStr(QStringLiteral("Klasse"), Norm(Satz.Klasse));
        q.AddStr(QStringLiteral("Abschnitt"), Norm(Satz.Abschnitt));
        q.AddStr(QStringLiteral("Schluessel"), Norm(Satz.Schluessel));
        q.AddStr(QStringLiteral("Wert"), Satz.Wert);
        q.AddStr(QStringLiteral("Einheit"), Satz.Einheit);
        q.AddLong(QStringLiteral("WertType"), Satz.WertType);
        q.AddStr(QStringLiteral("OberGrenze"), Satz.OberGrenze);
        q.AddStr(QStringLiteral("Untergrenze"), Satz.Untergrenze);
        q.AddStr(QStringLiteral("Information"), Satz.Information);
        q.AddLong(QStringLiteral("EditFolge"), Satz.EditFolge);
        q.AddBool(QStringLiteral("New"), Satz.NewFlag);
        q.AddStr(QStringLiteral("Docukey"), Satz.DocuKey);
        if (Satz.AdminPermission != AP_UNDEFINED)
            q.AddBool(QStringLiteral("AdminPermission"), Satz.AdminPermission == AP_WITHADMINPERMISSION);
        if (FMitMandant)
            q.AddLongZ(QStringLiteral("Mandant"), FMandant);
        q.SetHistoryKey(QString());
        q.SetHistoryWhere(u"Klasse="_qs + Literal(Norm(Satz.Klasse)) + u" and Abschnitt="_qs + Literal(Norm(Satz.Abschnitt))
                          + u" and Schluessel="_qs + Literal(Norm(Satz.Schluessel)));
        q.ExecInsert();
        if (_WithHistory)
            q.InsertHistory(true);  // an insert's history joins the same batch
        q.SetStoreHistory(false);
        if (flush)
            q.FlushBuffer();
    } catch (...) {
        if (flush)
            ResetQuery();
        else
            q.SetStoreHistory(false);
        throw;
    }
    // The new row is seen by the next read, also in a section that the cache holds whole.
    CacheStore(Satz.Klasse, Satz.Abschnitt, Satz.Schluessel, KillSp(Satz.Wert), Satz.AdminPermission);
}

bool TDMPara::SetComment(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                         const QString& Kommentar, const QString& Einheit)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    if (VBatchWriteMode) {
        for (TMelvornMETER& row : VConfirmParamArray) {
            if (row.MatchParam(Klasse, Abschnitt, Schluessel)) {
                row.Information = Kommentar;
                row.Einheit = Einheit;
                break;
            }
        }
    }
    if (!g_autoCreate)
        return true;
    try {
        qSQL->ClearAdd();
        qSQL->SetTableName(TableParameter);
        qSQL->AddStr0(QStringLiteral("Information"), Kommentar);
        qSQL->AddStr0(QStringLiteral("Einheit"), Einheit);
        qSQL->SetWhereClause(u"where "_qs + RowCondition(Klasse, Abschnitt, Schluessel));
        qSQL->ExecUpdate();
    } catch (const std::exception& e) {
        ToErrorLog(u"DMPara.SetComment: ExecUpdate Update Failed: "_qs + ExceptionMessage(e));
        return false;
    }
    return true;
}

bool TDMPara::SaveSection(const QString& _Klasse, const QString& _Section, const QStringList& _strings, bool _WithHistory)
{
    bool ok = true;
    for (const QString& line : _strings) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        ok = XSetString(_Klasse, _Section, line.left(eq), line.mid(eq + 1), _WithHistory, AP_UNDEFINED) && ok;
    }
    return ok;
}

void TDMPara::StoreMemo(std::int32_t Art, const QString& xKlasse, const QString& xAbschnitt, const QString& xSchluessel,
                        const QStringList& backup, const QStringList& ts)
{
    if (backup == ts)
        return;
    TQueryX q(FDB);
    q.SetOuterConnection(VConnection);
    q.SetCollectSQL(true);
    q.SetCollectUpdateSQL(true);
    if (!backup.isEmpty()) {
        q.SQL() = QStringList{u"delete from ParamBeschreibung where InfoKey = "_qs + QString::number(Art) + u" and "_qs
                              + RowCondition(xKlasse, xAbschnitt, xSchluessel)};
        q.AddCurrentSQLToBuffer();
    }
    for (int i = 0; i < ts.size(); ++i) {
        q.ClearAdd();
        q.SetTableName(TableBeschreibung);
        q.AddLongZ(QStringLiteral("InfoKey"), Art);
        q.AddStr0(QStringLiteral("Klasse"), xKlasse);
        q.AddStr0(QStringLiteral("Abschnitt"), xAbschnitt);
        q.AddStr0(QStringLiteral("Schluessel"), xSchluessel);
        q.AddLongZ(QStringLiteral("ZNum"), i + 1);
        q.AddStr0(QStringLiteral("Info"), ts.at(i));
        if (FMitMandant)
            q.AddLongZ(QStringLiteral("Mandant"), FMandant);
        q.ExecInsert();
    }
    q.FlushBuffer();  // one transaction: the old lines stay when the new ones fail
}

void TDMPara::DeleteKey(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    qSQL->SQL() = QStringList{u"delete from parameter where "_qs + RowCondition(Klasse, Abschnitt, Schluessel)};
    qSQL->ExecSQL();
}

void TDMPara::DeleteAbschnitt(const QString& Klasse, const QString& Abschnitt)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    qSQL->SQL() = QStringList{u"delete from parameter where Klasse = "_qs + Literal(Norm(Klasse)) + u" and Abschnitt = "_qs
                              + Literal(Norm(Abschnitt)) + MandantCondition()};
    qSQL->ExecSQL();
    FAblaufZeit = ClientUTC() - 1;
    ToErrorLog(u"Parameter Cache Valid until: "_qs + XDateTimeToStr(FAblaufZeit), LOG_CACHE);
}

void TDMPara::BeginSetParameter()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    VConfirmParamArray.clear();
    VBatchWriteMode = true;
    qSQL->SetCollectSQL(true);
    qSQL->SetCollectUpdateSQL(true);
}

bool TDMPara::EndSetParameter()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    VBatchWriteMode = false;
    const TAParameter critical = VConfirmParamArray;
    VConfirmParamArray.clear();
    if (!critical.isEmpty() && !ConfirmCritical(critical)) {
        ResetQuery();
        ClearCache();  // it may show values that were not written
        return false;
    }
    try {
        qSQL->FlushBuffer();
    } catch (const std::exception& e) {
        ToErrorLog(u"DMPara.EndSetParameter: the batch was not written: "_qs + ExceptionMessage(e));
        ResetQuery();
        ClearCache();
        return false;
    }
    return true;
}

// ---- server time and client clock ------------------------------------------------------------

TDateTime TDMPara::SelectServerTime()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    const QString sql = FClockSQL->ServerTimeSelect();
    if (sql.isEmpty())
        return ClientLocalTime(ClientUTC());
    const QList<QVariant> row = SelectRow(sql);
    return row.isEmpty() ? 0 : VariantToDateTime(row.first());
}

TDateTime TDMPara::SelectServerTimeUTC()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    const QString sql = FClockSQL->ServerTimeUTCSelect();
    if (sql.isEmpty())
        return ClientUTC();
    const QList<QVariant> row = SelectRow(sql);
    return row.isEmpty() ? 0 : VariantToDateTime(row.first());
}

TDateTime TDMPara::SelectServerTimeAndTimeZoneOffset()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    FTZOffset = 0;
    TDateTime local, utc;
    const QString sql = FClockSQL->ServerTimeAndOffsetSelect();
    if (sql.isEmpty()) {
        utc = ClientUTC();
        local = ClientLocalTime(utc);
    } else {
        const QList<QVariant> row = SelectRow(sql);
        if (row.size() < 2)
            throw EDatabaseError(QStringLiteral("The server time could not be read"));
        local = VariantToDateTime(row.at(0));
        utc = VariantToDateTime(row.at(1));
    }
    FTZOffset = double(DateTimeToLinearMSecs(local) - DateTimeToLinearMSecs(utc)) / MSecsPerDay;
    VTZOffsetReaded = true;
    return local;
}

TDateTimeEx TDMPara::SelectServerTimeEx(std::int32_t _TZID)
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    TDateTimeEx result;
    const QString sql = FClockSQL->ServerTimeExSelect(_TZID);
    if (sql.isEmpty()) {
        const TDateTime utc = ClientUTC();
        const TDateTime local = _TZID == TZID_UTC ? utc : ClientLocalTime(utc);
        result.SetTZO(std::int16_t(std::llround(double(DateTimeToLinearMSecs(local) - DateTimeToLinearMSecs(utc)) / 60000.0)));
        result.SetLocal(local);
        return result;
    }
    const QList<QVariant> row = SelectRow(sql);
    if (row.size() < 2)
        throw EDatabaseError(QStringLiteral("The server time could not be read"));
    result.SetTZO(std::int16_t(row.at(1).toInt()));
    result.SetLocal(VariantToDateTime(row.at(0)));
    return result;
}

double TDMPara::TZOffset()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    if (!VTZOffsetReaded)
        SelectServerTimeAndTimeZoneOffset();
    return FTZOffset;
}

bool TDMPara::CheckClientTime()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    const TDateTime serverLocal = SelectServerTimeAndTimeZoneOffset();
    const TDateTime serverUTC =
        LinearMSecsToDateTime(DateTimeToLinearMSecs(serverLocal) - std::llround(FTZOffset * MSecsPerDay));
    const TDateTime clientUTC = ClientUTC();
    ToErrorLog(u"UTC from DB:"_qs + XDateTimeToStr(serverUTC) + u" UTC from Client:"_qs + XDateTimeToStr(clientUTC)
                   + u"  Offset Local/UTC DBServer:"_qs + OffsetAsTime(FTZOffset),
               LOG_INFO);
    return ClientClockAgrees(serverUTC, clientUTC);
}

bool TDMPara::SetClientTimeToServer()
{
    const std::lock_guard<std::recursive_mutex> lock(FCritSect);
    // Local time and offset of one reading, so that a change of the server's offset since
    // an earlier reading cannot shift the clock.
    const TDateTime serverLocal = SelectServerTimeAndTimeZoneOffset();
    const TDateTime serverUTC =
        LinearMSecsToDateTime(DateTimeToLinearMSecs(serverLocal) - std::llround(FTZOffset * MSecsPerDay));
    QString error;
    if (!FClockSetter(serverUTC, error)) {
        ToErrorLog(u"Error setting systemtime:"_qs + error);
        return false;
    }
    return true;
}
