#include "firmenstamm.h"

#include "caches/cache_bid_range.h"
#include "caches/tab_change_ctrl.h"
#include "conversions.h"
#include "date_formats.h"
#include "db_base.h"
#include "db_connection.h"
#include "error_log.h"
#include "exceptions.h"
#include "storage/bid_klassifikation.h"
#include "tools.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Reads of constants that miss on a thread other than the parameter module's own run one
// at a time, each on a connection of that thread.
QMutex g_foreignReadMutex;

bool LessConst(const TFConstElement& a, const TFConstElement& b)
{
    return CmpConstElement(a, b) < 0;
}

int CmpOrdinal(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

void TFConstElement::ClearString()
{
    Klasse.clear();
    Abschnitt.clear();
    Schluessel.clear();
    ValString.clear();
}

void TFConstElement::Init()
{
    *this = TFConstElement();
}

int CmpConstElement(const TFConstElement& a, const TFConstElement& b)
{
    if (const int c = CmpOrdinal(a.Klasse, b.Klasse))
        return c;
    if (const int c = CmpOrdinal(a.Abschnitt, b.Abschnitt))
        return c;
    return CmpOrdinal(a.Schluessel, b.Schluessel);
}

TFirmenstamm::~TFirmenstamm()
{
    if (RecordCompany() == this)
        SetRecordCompany(nullptr);
}

void TFirmenstamm::Init(TDDBBase& DB, TGetWerkTZID _GetWerkTZID)
{
    FDB = &DB;
    InitMemory(false);
    LengthBehHersNr = 10;
    GetWerkTZID = std::move(_GetWerkTZID);
}

void TFirmenstamm::InitMemory(bool _Finalize)
{
    std::unique_ptr<TDMPara> old;
    {
        const QWriteLocker lock(&FLock);
        old = std::move(FPara);
        FParaThread = nullptr;
        FCache.clear();
    }
    old.reset();
    FBehaelterDefaultCylinder.Init();
    FBehZubehoerDefault.Init();
    VTmpBehSortEvents = false;
    VTmpBehSortEventsSet = false;
    FWerkTZID = 0;
    FWerkNummer = 0;
    OldFlaNumInDB = false;
    LengthBehHersNr = 0;
    GetWerkTZID = nullptr;
    if (_Finalize || !FDB)
        return;
    auto para = std::make_unique<TDMPara>(*FDB);
    const QWriteLocker lock(&FLock);
    FPara = std::move(para);
    FParaThread = QThread::currentThread();
}

void TFirmenstamm::ClearCache(const QString& _OnlySection)
{
    const QWriteLocker lock(&FLock);
    if (_OnlySection.isEmpty()) {
        FCache.clear();
        return;
    }
    std::erase_if(FCache, [&](const TFConstElement& e) { return e.Abschnitt == _OnlySection; });
}

void TFirmenstamm::SetTmpBehSortEvents(bool Value)
{
    VTmpBehSortEvents = Value;
    VTmpBehSortEventsSet = true;
}

std::int32_t TFirmenstamm::WerkTZID()
{
    if (FWerkTZID == 0) {
        if (!GetWerkTZID)
            throw Exception(QStringLiteral("Callback GetWerkTZID = nil"));
        FWerkTZID = GetWerkTZID(FWerkNummer);
    }
    return FWerkTZID;
}

void TFirmenstamm::SetWerkNummer(std::int32_t Value)
{
    FWerkNummer = Value;
    FWerkTZID = 0;
}

QString TFirmenstamm::DefaultCCode()
{
    const QReadLocker lock(&FCCodeLock);
    return FDefaultCCode;
}

void TFirmenstamm::SetDefaultCCode(const QString& Value)
{
    const QWriteLocker lock(&FCCodeLock);
    FDefaultCCode = Value;
}

void TFirmenstamm::ReadConstant(TDMPara& Para, TFConstElement& Out, const TFConstElement& Search,
                                const QString& Comment, const QString& Unit, TFConstKind Kind, TAdminPermission Level)
{
    Out.Klasse = Search.Klasse;
    Out.Abschnitt = Search.Abschnitt;
    Out.Schluessel = Search.Schluessel;
    const QString &k = Search.Klasse, &a = Search.Abschnitt, &s = Search.Schluessel;
    switch (Kind) {
    case fckInteger:
        Out.ValInt = Para.GetInteger(k, a, s, Search.ValInt, Level);
        Out.ValString = itoa(Out.ValInt);
        break;
    case fckBoolean:
        Out.ValBool = Para.GetBoolean(k, a, s, Search.ValBool, Level);
        Out.ValString = Out.ValBool ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case fckDouble:
        Out.ValDouble = Para.GetDouble(k, a, s, Search.ValDouble, Level);
        Out.ValString = QString::number(Out.ValDouble, 'g', 15);
        break;
    case fckDateTime:
    case fckDateTime2:
        Out.ValDate = Para.GetDateTimeFixFormat(k, a, s, Search.ValDate, Level);
        Out.ValString = XDateTimeToStr(Out.ValDate);
        break;
    default:
        Out.ValString = Para.GetString(k, a, s, Search.ValString, Level);
        break;
    }
    Para.SetComment(k, a, s, Comment, Unit);
}

TFConstElement TFirmenstamm::GetConstElement(const TFConstElement& Search, const QString& Comment,
                                             const QString& Unit, TFConstKind Kind, TAdminPermission Level)
{
    TFConstElement out;
    TDMPara* para = nullptr;
    {
        const QReadLocker lock(&FLock);
        if (!FPara)
            return out;
        const auto it = std::lower_bound(FCache.cbegin(), FCache.cend(), Search, LessConst);
        if (it != FCache.cend() && CmpConstElement(*it, Search) == 0)
            return *it;
        if (FParaThread == QThread::currentThread())
            para = FPara.get();
    }
    // A miss: the database is read without the lock, so that other readers go on and a
    // reader that misses as well never waits for a lock it holds itself.
    if (para) {
        ReadConstant(*para, out, Search, Comment, Unit, Kind, Level);
    } else {
        const QMutexLocker serial(&g_foreignReadMutex);
        TDDBBase* db = FDB;
        if (!db)
            return out;
        std::unique_ptr<TDBConnection> connection = db->CreateNewCustomConnection();
        if (!connection)
            throw Exception(QStringLiteral("TFirmenstamm: no database connection for this thread"));
        const bool autoCreate = ParaAutoCreate();  // the module's creation resets the process setting
        TDMPara threadPara(*db, connection.get());
        SetParaAutoCreate(autoCreate);
        ReadConstant(threadPara, out, Search, Comment, Unit, Kind, Level);
    }
    const QWriteLocker lock(&FLock);
    if (!FPara)
        return out;
    const auto it = std::lower_bound(FCache.begin(), FCache.end(), out, LessConst);
    if (it != FCache.end() && CmpConstElement(*it, out) == 0)
        return *it;  // another reader was first: every caller sees one value
    FCache.insert(it, out);
    return out;
}

std::int32_t TFirmenstamm::GetConstInt(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                       std::int32_t Default, const QString& Comment, const QString& Unit,
                                       TAdminPermission Level)
{
    TFConstElement search;
    search.Klasse = Klasse;
    search.Abschnitt = Abschnitt;
    search.Schluessel = Schluessel;
    search.ValInt = Default;
    const TFConstElement e = GetConstElement(search, Comment, Unit, fckInteger, Level);
    return e.Klasse.isEmpty() ? Default : e.ValInt;
}

QString TFirmenstamm::GetConstString(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                     const QString& Default, const QString& Comment, const QString& Unit,
                                     TAdminPermission Level)
{
    TFConstElement search;
    search.Klasse = Klasse;
    search.Abschnitt = Abschnitt;
    search.Schluessel = Schluessel;
    search.ValString = Default;
    const TFConstElement e = GetConstElement(search, Comment, Unit, fckString, Level);
    return e.Klasse.isEmpty() ? Default : e.ValString;
}

double TFirmenstamm::GetConstDouble(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                    double Default, const QString& Comment, const QString& Unit,
                                    TAdminPermission Level)
{
    TFConstElement search;
    search.Klasse = Klasse;
    search.Abschnitt = Abschnitt;
    search.Schluessel = Schluessel;
    search.ValDouble = Default;
    const TFConstElement e = GetConstElement(search, Comment, Unit, fckDouble, Level);
    return e.Klasse.isEmpty() ? Default : e.ValDouble;
}

bool TFirmenstamm::GetConstBool(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel,
                                bool Default, const QString& Comment, const QString& Unit, TAdminPermission Level)
{
    TFConstElement search;
    search.Klasse = Klasse;
    search.Abschnitt = Abschnitt;
    search.Schluessel = Schluessel;
    search.ValBool = Default;
    search.ValString = Default ? QStringLiteral("1") : QStringLiteral("0");
    const TFConstElement e = GetConstElement(search, Comment, Unit, fckBoolean, Level);
    return e.Klasse.isEmpty() ? Default : e.ValBool;
}

bool TFirmenstamm::CCodeIn(std::initializer_list<const char16_t*> Codes)
{
    const QString code = DefaultCCode();
    return std::any_of(Codes.begin(), Codes.end(), [&](const char16_t* c) { return code == QString::fromUtf16(c); });
}

bool TFirmenstamm::ERPIn(std::initializer_list<std::int32_t> Systems)
{
    const std::int32_t erp = GetERPSystem();
    return std::find(Systems.begin(), Systems.end(), erp) != Systems.end();
}

std::int32_t TFirmenstamm::DefaultERPSystem()
{
    if (CCodeIn({u"AT", u"RS"}))
        return ERP_WURTEL;
    if (CCodeIn({u"AU", u"NZ", u"BR", u"UY", u"AR", u"CO", u"CL", u"PE", u"EC", u"VE"}))
        return ERP_KT;
    if (CCodeIn({u"UK", u"CA", u"US"}))
        return ERP_RUXEL;
    return ERP_PEMVAR;
}

QChar TFirmenstamm::FirstChar(const QString& s)
{
    return s.isEmpty() ? QChar(u' ') : s.at(0);
}

QString TFirmenstamm::ImageDir(const QString& s)
{
    QString dir = s;
    dir.replace(QStringLiteral("%EXEDIR%"), ExeDir(), Qt::CaseInsensitive);
    return TDMPara::MakePath(dir);
}

// The getters: each reads its constant with its default, comment, unit and level.
#define VREK_FC_READ_Bool GetConstBool
#define VREK_FC_READ_Int GetConstInt
#define VREK_FC_READ_Double GetConstDouble
#define VREK_FC_READ_String GetConstString
#define VREK_FC_POST_Value(x) (x)
#define VREK_FC_POST_FirstChar(x) FirstChar(x)
#define VREK_FC_POST_ImageDir(x) ImageDir(x)
#define VREK_FC_DEFINE(Getter, Kind, Post, K, A, S, Def, Unit, Level, Comment)                                  \
    VREK_FC_TYPE_##Kind TFirmenstamm::Default_##Getter()                                                         \
    {                                                                                                            \
        return Def;                                                                                              \
    }                                                                                                            \
    VREK_FC_RET_##Post(Kind) TFirmenstamm::Getter()                                                              \
    {                                                                                                            \
        return VREK_FC_POST_##Post(VREK_FC_READ_##Kind(QStringLiteral(K), QStringLiteral(A), QStringLiteral(S),  \
                                                       Default_##Getter(), QString::fromUtf8(Comment),           \
                                                       QStringLiteral(Unit), Level));                            \
    }
VREK_FIRMEN_CONSTANTS(VREK_FC_DEFINE)
#undef VREK_FC_DEFINE

bool TFirmenstamm::GetAnzeigeAbsteigend()
{
    return VTmpBehSortEventsSet ? VTmpBehSortEvents : GetAnzeigeAbsteigendStored();
}

QString TFirmenstamm::GetERPSystemName()
{
    switch (GetERPSystem()) {
    case ERP_PEMVAR:
        return QStringLiteral("Pemvar");
    case ERP_WURTEL:
        return QStringLiteral("Wurtel");
    case ERP_KT:
        return QStringLiteral("Korvu Template");
    case ERP_RUXEL:
        return QStringLiteral("Ruxel");
    default:
        return QStringLiteral("Undefined");
    }
}

TUnitsDefault TFirmenstamm::ReadUnitsDefault(const QString& Abschnitt, const QString& Schluessel,
                                             const QString& DefaultKey)
{
    TUnitsDefault result;
    result.Init();
    if (!FPara)
        return result;
    const QString k = QStringLiteral("DEFAULTS");
    result.bd_DefaultKey = FPara->GetString(k, Abschnitt, Schluessel, DefaultKey);
    if (FPara->GetInteger(k, Abschnitt, Schluessel + u"_MODE"_qs, 1) == 2)
        result.bd_InputMode = imSelection;
    result.bd_SelectValues = FPara->GetString(k, Abschnitt, Schluessel + u"_SELECT"_qs);
    return result;
}

void TFirmenstamm::GetBehaelterDefaultCylinder(TBehaelterDefaultCylinder& Result)
{
    if (!FPara) {
        ToErrorLog(QStringLiteral("Application error: TFirmenKonstante.GetBehaelterDefaultCylinder FPara is null"), 0);
        return;
    }
    TBehaelterDefaultCylinder& d = FBehaelterDefaultCylinder;
    if (QString(d.bd_MEVOL.bd_DefaultKey).isEmpty()) {
        FPara->LoadCacheWhere(QStringLiteral(
            "where Klasse ='Defaults' and Abschnitt = 'Behaelter' and Schluessel like 'Me%'"));
        const QString a = QStringLiteral("BEHAELTER");
        d.bd_MEVOL = ReadUnitsDefault(a, QStringLiteral("MEVOL"), QStringLiteral("02"));
        d.bd_MELEER = ReadUnitsDefault(a, QStringLiteral("MELEER"), QStringLiteral("03"));
        d.bd_MEERZG = ReadUnitsDefault(a, QStringLiteral("MEERZG"), QStringLiteral("03"));
        d.bd_METARA = ReadUnitsDefault(a, QStringLiteral("METARA"), QStringLiteral("03"));
        d.bd_MEFDRU = ReadUnitsDefault(a, QStringLiteral("MEFDRU"), QStringLiteral("10"));
        d.bd_MEBLEN = ReadUnitsDefault(a, QStringLiteral("MEBLEN"), QStringLiteral("11"));
        d.bd_MEBDUR = ReadUnitsDefault(a, QStringLiteral("MEBDUR"), QStringLiteral("11"));
        d.bd_MEBDIC = ReadUnitsDefault(a, QStringLiteral("MEBDIC"), QStringLiteral("11"));
        d.bd_MEPRDR = ReadUnitsDefault(a, QStringLiteral("MEPRDR"), d.bd_MEFDRU.bd_DefaultKey);
    }
    Result = d;
}

void TFirmenstamm::GetBehZubehoerDefault(TBehZubehoerDefault& Result)
{
    TBehZubehoerDefault& d = FBehZubehoerDefault;
    if (QString(d.bzd_CCode).isEmpty()) {
        if (FPara)
            FPara->LoadCacheWhere(QStringLiteral(
                "where Klasse ='Defaults' and Abschnitt = 'BEHZUBEHOER' and Schluessel like 'Me%'"));
        d.bzd_CCode = DefaultCCode();
        const QString a = QStringLiteral("BEHZUBEHOER");
        d.bzd_MePruefdruck = ReadUnitsDefault(a, QStringLiteral("MEPRFDRUCK"), QStringLiteral("10"));
        d.bzd_MeFuelldruck = ReadUnitsDefault(a, QStringLiteral("MEFUELLDRUCK"), QStringLiteral("10"));
        d.bzd_MeGewicht = ReadUnitsDefault(a, QStringLiteral("MEGEWICHT"), QStringLiteral("03"));
    }
    Result = d;
}

const std::vector<TFConstDef>& TFirmenstamm::ConstDefs()
{
#define VREK_FC_KIND_Bool fckBoolean
#define VREK_FC_KIND_Int fckInteger
#define VREK_FC_KIND_Double fckDouble
#define VREK_FC_KIND_String fckString
#define VREK_FC_DESCRIBE(Getter, Kind, Post, K, A, S, Def, Unit, Level, Comment)                               \
    TFConstDef{#Getter,                                                                                         \
               VREK_FC_KIND_##Kind,                                                                             \
               QStringLiteral(K),                                                                               \
               QStringLiteral(A),                                                                               \
               QStringLiteral(S),                                                                               \
               QStringLiteral(Unit),                                                                            \
               Level,                                                                                           \
               QString::fromUtf8(Comment),                                                                      \
               [](TFirmenstamm& f) { return QVariant::fromValue(f.Default_##Getter()); },                       \
               [](TFirmenstamm& f) { return QVariant::fromValue(f.Getter()); }},
    static const std::vector<TFConstDef> defs{VREK_FIRMEN_CONSTANTS(VREK_FC_DESCRIBE)};
#undef VREK_FC_DESCRIBE
    return defs;
}

TFirmenstamm& FirmenStamm()
{
    static TFirmenstamm instance;
    static const bool installed = [] {
        SetRecordCompany(&instance);
        return true;
    }();
    (void)installed;
    return instance;
}

void LoadFirmenStamm(TFirmenstamm& Firma, TTabChangeRegistry& Registry, const QStringList& PalletPatterns)
{
    const QString localeCountry = QLocale::system().name().section(u'_', 1, 1).left(2).toUpper();
    QString country = Firma.GetConstString(QStringLiteral("DEFAULTS"), QStringLiteral("BEHAELTER"), QStringLiteral("CCode"),
                                           QString(), QStringLiteral("Default country code of the installation"), QString())
                          .trimmed()
                          .toUpper();
    if (country.isEmpty())
        country = localeCountry;
    Firma.SetDefaultCCode(country);
    Firma.ClearCache();  // defaults that depend on the country code are taken anew
    Registry.SetGlobalLoadKey(country);

    // Each pattern compiled once, anchored at the start, with a backtracking limit; a
    // pattern that is no valid expression never matches and is logged once.
    std::vector<QRegularExpression> pallet;
    for (const QString& pattern : PalletPatterns) {
        QRegularExpression re(u"(*LIMIT_MATCH=100000)^"_qs + pattern);
        if (!re.isValid()) {
            ToErrorLog(u"Pallet identifier pattern <"_qs + pattern + u"> is no valid expression: "_qs + re.errorString());
            continue;
        }
        re.optimize();
        pallet.push_back(std::move(re));
    }
    SetIsPalettenBarcodeFkt([pallet = std::move(pallet)](const QString& Bid) {
        return std::any_of(pallet.begin(), pallet.end(), [&](const QRegularExpression& re) { return re.match(Bid).hasMatch(); });
    });
    SetCheckBehaelterPalettenBID([](const QString& Bid) { return GlobalGetRangeFromBID(Bid).bcc_AktivInDB; });

    SetBIDCCodeSeparator(Firma.GetBIDCCodeSeparator());
    SetBIDCheckDigitSeparators(Firma.GetBIDCheckDigitSeparators());
    SetForceBIDCCode(Firma.GetForceBIDCCODE());
    SetAllowBCTypeInfo(Firma.GetAllowBCTypeINFO());
    SetBIDDefaultCCode(country);
}
