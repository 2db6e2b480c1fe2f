#include "bid_klassifikation.h"

#include "conversions.h"
#include "error_log.h"
#include "records/firmenstamm.h"

#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

#include <atomic>
#include <chrono>

namespace {

// The unit's settings and installed checks, guarded by one multi-reader, single-writer
// lock: readers are the classifications of every terminal, writers the start-up.
struct TKlassifikationUnit {
    QReadWriteLock Lock;
    TBIDCheckFunc BehaelterPalettenCheck;
    TBIDCheckFunc PalettenCheck;
    QChar CCodeSeparator = u'.';
    QString CheckDigitSeparators = QStringLiteral("*-");
    QString DefaultCCode;
    bool ForceCCode = false;
    bool AllowTypeInfo = true;
};

TKlassifikationUnit& Unit()
{
    static TKlassifikationUnit unit;
    return unit;
}

// The settings one classification works with, taken once under the read lock.
struct TSettings {
    QChar CCodeSeparator;
    QString CheckDigitSeparators;
    QString DefaultCCode;
    bool ForceCCode;
    bool AllowTypeInfo;
};

TSettings CurrentSettings()
{
    TKlassifikationUnit& u = Unit();
    QReadLocker l(&u.Lock);
    return {u.CCodeSeparator, u.CheckDigitSeparators, u.DefaultCCode, u.ForceCCode, u.AllowTypeInfo};
}

bool CallCheck(TBIDCheckFunc TKlassifikationUnit::*Check, const QString& Bid)
{
    TKlassifikationUnit& u = Unit();
    QReadLocker l(&u.Lock);
    const TBIDCheckFunc& f = u.*Check;
    return f ? f(Bid) : false;
}

// The text before the last check-digit separator, when it holds one.
QString StripCheckDigit(const QString& Text, const TSettings& s)
{
    for (qsizetype i = Text.size() - 1; i >= 0; --i)
        if (s.CheckDigitSeparators.contains(Text.at(i)))
            return Text.left(i);
    return Text;
}

// With forcing on, the default country code and the separator before a text without one.
QString AddCountryCode(const QString& Text, const TSettings& s)
{
    if (s.ForceCCode && !Text.contains(s.CCodeSeparator))
        return s.DefaultCCode + s.CCodeSeparator + Text;
    return Text;
}

// The text without its leading run of C.
QString StripLeadingChar(QChar C, const QString& Text)
{
    qsizetype i = 0;
    while (i < Text.size() && Text.at(i) == C)
        ++i;
    return Text.mid(i);
}

// The text read as an integer and written back without leading zeros.
QString IntegerText(const QString& Text)
{
    return QString::number(atoi(Text));
}

bool TypePrefixLetter(QChar C)
{
    return C == u'H' || C == u'I' || C == u'K' || C == u'M' || C == u'W';
}

}  // namespace

QString BCFunktionToStr(TBCFunktion Value)
{
    static const char* const texts[BCFunktionCount] = {
        "Unknown",       "Cylinder",      "Gascode",        "Cylinder Kind",   "Cylinder Type",  "Jobticket",
        "Fillingplace",  "Retest pressure", "Valve Range",  "Cylinder Mass",   "Varnishing",     "Volumen",
        "Solvent",       "Abnahmecode",   "BehMaterial",    "Bodenform",       "Neckring",       "Manufacturer",
        "Owner",         "Tauchrohr",     "Seitenstutzen",  "Teilbestand",     "BenDefBid",      "UserIDCards",
        "Processordernumber", "Druckstufenkleber", "FunktionsTaste", "Pallet", "Analysis Place", "LieferscheinNr",
        "ArtikelNummer", "CustomerNo",    "OfflineCard",    "FlaID",           "ConnectionPoint", "VentilGewinde",
        "Custom",        "FillingPoolNo", "BundlePosition", "Label printer",
    };
    const int i = static_cast<int>(Value);
    if (i < 0 || i >= BCFunktionCount)
        return QString();
    return QString::fromLatin1(texts[i]);
}

void SetCheckBehaelterPalettenBID(TBIDCheckFunc Check)
{
    QWriteLocker l(&Unit().Lock);
    Unit().BehaelterPalettenCheck = std::move(Check);
}

bool CheckBehaelterPalettenBID(const QString& Bid)
{
    return CallCheck(&TKlassifikationUnit::BehaelterPalettenCheck, Bid);
}

void SetIsPalettenBarcodeFkt(TBIDCheckFunc Check)
{
    QWriteLocker l(&Unit().Lock);
    Unit().PalettenCheck = std::move(Check);
}

bool CheckIsPalettenBarcode(const QString& Bid)
{
    return CallCheck(&TKlassifikationUnit::PalettenCheck, Bid);
}

void SetBIDCCodeSeparator(QChar Value)
{
    QWriteLocker l(&Unit().Lock);
    Unit().CCodeSeparator = Value;
}

void SetBIDCheckDigitSeparators(const QString& Value)
{
    QWriteLocker l(&Unit().Lock);
    Unit().CheckDigitSeparators = Value;
}

void SetBIDDefaultCCode(const QString& Value)
{
    QWriteLocker l(&Unit().Lock);
    Unit().DefaultCCode = Value;
}

void SetForceBIDCCode(bool Value)
{
    QWriteLocker l(&Unit().Lock);
    Unit().ForceCCode = Value;
}

void SetAllowBCTypeInfo(bool Value)
{
    QWriteLocker l(&Unit().Lock);
    Unit().AllowTypeInfo = Value;
}

TBIDKlassifikation::TBIDKlassifikation()
    : VAllowAlfaInArticleProc([] { return FirmenStamm().GetAllowAlfaInArticle(); })
{
}

void TBIDKlassifikation::SetReadedBid(const QString& Value)
{
    // The expected functions hold for one scan only, whichever way it ends.
    struct TClearExpected {
        TBCFunctionSet& Set;
        ~TClearExpected() { Set = TBCFunctionSet(); }
    } clear{FExpectedBCFunctions};
    Classify(Value);
}

// The rules run in a fixed order, and several of them depend on what an earlier rule did
// to the working text; stored ranges and the terminals rely on this order.
void TBIDKlassifikation::Classify(const QString& Text)
{
    const TBCFunctionSet E = FExpectedBCFunctions;
    QString T = Text.trimmed();
    FBCFunktion = bct_Unknown;
    FBCWert.clear();
    FBidPrefix.clear();
    if (LogLevelEnabled(LOG_BARCODE))
        ToErrorLog(u"Readed BID: <"_qs + T + u'>', LOG_BARCODE);
    FReadedBid = T;
    if (T.isEmpty())
        return;

    const TSettings s = CurrentSettings();

    // A type prefix: a letter naming the symbology and two digits giving the length.
    if (s.AllowTypeInfo && TypePrefixLetter(T.at(0))) {
        if (T.size() >= 3 && T.at(2) == s.CCodeSeparator) {
            FCodeType = bcCode128A;
        } else {
            const int n = atoi(T.mid(1, 2));
            if (T.size() == n + 3) {
                FCodeType = T.at(0) == u'K' ? bcCode128A : bcCode_2_5_interleaved;
                FBidPrefix = T.left(3);
                T = T.mid(3);
            }
        }
    }

    FBCWert = T;
    FBCLen = static_cast<int>(T.size());
    QString P = T.left(2);

    if (E.Contains(bct_Custom) && FCustomCheckFkt && FCustomCheckFkt(FBCWert)) {
        FBCFunktion = bct_Custom;
        return;
    }

    const auto setResultToBeh = [&] {
        FBCFunktion = CheckIsPalettenBarcode(T) ? bct_Palette : bct_Behaelter;
        FBCWert = T;
    };

    bool R = false;
    if (E.Contains(bct_Behaelter) || E.Contains(bct_Palette)) {
        const QString N = AddCountryCode(StripCheckDigit(T, s), s);
        R = CheckBehaelterPalettenBID(N);
        if (R) {
            T = N;
            setResultToBeh();
        }
    }

    // Expected gas codes, cylinder classes and types: a two-digit prefix and 3 to 11
    // characters; a text that does not fit goes to the length rules.
    const auto prefixed = [&](const char16_t* Prefix, TBCFunktion Result) {
        P = T.left(2);
        if (P == QStringView(Prefix) && FBCLen >= 3 && FBCLen <= 11) {
            FBCFunktion = Result;
            const QString rest = T.mid(2);
            FBCWert = VAllowAlfaInArticleProc && VAllowAlfaInArticleProc() ? rest : IntegerText(rest);
            return true;
        }
        return false;
    };
    bool lengthRules = true;
    if (E.Contains(bct_Gasart)) {
        if (prefixed(u"55", bct_Gasart))
            return;
    } else if (E.Contains(bct_BehKlasse)) {
        if (prefixed(u"58", bct_BehKlasse))
            return;
    } else if (E.Contains(bct_BehType)) {
        if (prefixed(u"57", bct_BehType))
            return;
    } else if ((E.Contains(bct_Behaelter) || E.Contains(bct_Palette)) && R) {
        FBCWert = T;
        lengthRules = false;
    } else if (E.Contains(bct_ArtikelNummer)) {
        P = T.left(2);
        if ((P == u"00" && FBCLen >= 3 && FBCLen <= 20) || FBCLen <= 18) {
            FBCFunktion = bct_ArtikelNummer;
            FBCWert = T;
            return;
        }
    }
    if (!lengthRules)
        return;

    const QString D = T.mid(2);
    switch (FBCLen) {
    case 4:
        if (!R) {
            FBCFunktion = bct_JobTicket;
            FBCWert = T;
        }
        break;
    case 6:
        FBCWert = T;
        if (E.Contains(bct_ArtikelNummer))
            FBCFunktion = bct_ArtikelNummer;
        else if (E.Contains(bct_LieferscheinNr))
            FBCFunktion = bct_LieferscheinNr;
        else if (E.Contains(bct_FunktionsTaste))
            FBCFunktion = bct_FunktionsTaste;
        else if (P == u"88") {
            FBCFunktion = bct_ConnectionPoint;
            FBCWert = IntegerText(D);
        } else if (!R)
            FBCFunktion = bct_FunktionsTaste;
        break;
    case 7:
        P = T.left(2);
        if (E.Contains(bct_ArtikelNummer)) {
            FBCFunktion = bct_ArtikelNummer;
            break;
        }
        ClassifySeven(P, D);
        break;
    case 8:
        if (E.Contains(bct_ArtikelNummer) && P == u"00")
            FBCFunktion = bct_ArtikelNummer;
        else if (P == u"74")
            FBCFunktion = bct_BundlePosition;
        else if (E.Contains(bct_Fuellstelle) || !R)
            FBCFunktion = bct_Fuellstelle;
        FBCWert = T;
        break;
    case 9:
        if (E.Contains(bct_ArtikelNummer) && P == u"00")
            FBCFunktion = bct_ArtikelNummer;
        else if (P == u"93")
            FBCFunktion = bct_JobTicket;
        break;
    case 10:
        FBCWert = T;
        if (E.Contains(bct_LabelPrinter) && P == u"99") {
            FBCFunktion = bct_LabelPrinter;
            FBCWert = T.mid(2, 8);
        } else if (E.Contains(bct_LieferscheinNr))
            FBCFunktion = bct_LieferscheinNr;
        else if (E.Contains(bct_Palette) && !R)
            FBCFunktion = bct_Palette;
        else if (E.Contains(bct_Processordernumber))
            FBCFunktion = bct_Processordernumber;
        else if (P == u"10")
            FBCFunktion = bct_Palette;
        else if (P == u"96") {
            FBCFunktion = bct_OfflineCard;
            FBCWert = D;
        } else if (!R)
            FBCFunktion = bct_Processordernumber;
        break;
    case 12:
        if (E.Contains(bct_UserIDCards)) {
            FBCFunktion = bct_UserIDCards;
            FBCWert = T;
        } else if (E.Contains(bct_LieferscheinNr)) {
            FBCFunktion = bct_LieferscheinNr;
            FBCWert = T;
        } else if (E.Contains(bct_Processordernumber)) {
            FBCFunktion = bct_Processordernumber;
            FBCWert = T;
        } else if (E.Contains(bct_FlaID) && P == u"97") {
            FBCFunktion = bct_FlaID;
            FBCWert = FBCWert.mid(2, 10);
        } else if (P == u"92")
            FBCFunktion = bct_UserIDCards;
        else if (P == u"91")
            FBCFunktion = bct_Analysenstelle;
        else if (!R)
            FBCFunktion = bct_Processordernumber;
        break;
    case 14:
        setResultToBeh();
        break;
    case 15:
        if (E.Contains(bct_LieferscheinNr)) {
            FBCFunktion = bct_LieferscheinNr;
            FBCWert = T;
        } else if (E.Contains(bct_FillingPoolNo) && P == u"52") {
            FBCFunktion = bct_FillingPoolNo;
            FBCWert = T;
        } else if (!R) {
            FBCFunktion = bct_Behaelter;
            FBCWert = T.left(14);
        }
        break;
    case 16:
        if (P == u"95") {
            FBCFunktion = bct_CustomerNo;
            FBCWert = T.mid(4);
        } else if (P == u"10") {
            FBCFunktion = bct_Druckstufenkleber;
            FBCWert = T;
        }
        break;
    default:
        break;
    }

    if (FBCFunktion == bct_Unknown && R)
        setResultToBeh();
}

// Seven characters: two digits naming a master-data kind and its value D.
void TBIDKlassifikation::ClassifySeven(const QString& P, const QString& D)
{
    struct TSevenRule {
        char16_t Prefix[3];
        TBCFunktion Result;
        enum { Integer, Integer2, NoZeros, Volume, Whole } Value;
    };
    static constexpr TSevenRule rules[] = {
        {u"55", bct_Gasart, TSevenRule::Integer},         {u"56", bct_PruefDruck, TSevenRule::Integer},
        {u"57", bct_BehType, TSevenRule::Integer2},       {u"58", bct_BehKlasse, TSevenRule::Integer2},
        {u"59", bct_VentilTyp, TSevenRule::Integer},      {u"60", bct_Behmasse, TSevenRule::Integer},
        {u"61", bct_Lackierung, TSevenRule::Integer},     {u"62", bct_Volumen, TSevenRule::Volume},
        {u"63", bct_Loesungsmittel, TSevenRule::Integer}, {u"64", bct_Abnahmecode, TSevenRule::Integer},
        {u"66", bct_BehMaterial, TSevenRule::Integer},    {u"67", bct_Bodenform, TSevenRule::NoZeros},
        {u"68", bct_Halsring, TSevenRule::NoZeros},       {u"69", bct_Hersteller, TSevenRule::NoZeros},
        {u"70", bct_Eigentuemer, TSevenRule::NoZeros},    {u"71", bct_Teilbestand, TSevenRule::Integer},
        {u"72", bct_Tauchrohr, TSevenRule::NoZeros},      {u"73", bct_Seitenstutzen, TSevenRule::NoZeros},
        {u"74", bct_BundlePosition, TSevenRule::Whole},   {u"87", bct_BenDefBid, TSevenRule::Whole},
        {u"88", bct_ConnectionPoint, TSevenRule::Integer},
    };
    for (const TSevenRule& r : rules) {
        if (P != QStringView(r.Prefix, 2))
            continue;
        FBCFunktion = r.Result;
        switch (r.Value) {
        case TSevenRule::Integer:
            FBCWert = IntegerText(D);
            break;
        case TSevenRule::Integer2:
            FBCWert = IntegerText(D);
            if (FBCWert.size() == 1)
                FBCWert.prepend(u'0');
            break;
        case TSevenRule::NoZeros:
            FBCWert = StripLeadingChar(u'0', D);
            break;
        case TSevenRule::Volume:
            FBCWert = rtoa(ator(D) / 10, 0, 0);
            break;
        case TSevenRule::Whole:
            break;
        }
        return;
    }
}
