#include "dm_dienste.h"

#include "conversions.h"
#include "dm_para.h"
#include "error_log.h"
#include "exceptions.h"
#include "records/firmenstamm.h"
#include "text_file.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The fewest decimals that give the value back.
QString Fewest(double Value)
{
    return rtoa(Value, 0, -1);
}

QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString FlaNumCompareText(const TFlascheNum& n)
{
    return n.Art.Content() + u' ' + Fewest(n.Groesse) + u' ' + n.Nummer.Content();
}

bool AllDigits(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QDate FirstOfNextMonth(const QDate& d)
{
    return QDate(d.year(), d.month(), 1).addMonths(1);
}

}  // namespace

TDMDienste::TDMDienste(IHerstellerLookup* Hersteller, TDMPara* Para) : FHersteller(Hersteller), FPara(Para)
{
    if (!FHersteller)
        throw Exception(QStringLiteral("TDMDienste.Create: DCacheHersteller is nil"));
    if (!FPara)
        throw Exception(QStringLiteral("TDMDienste.Create: DMPara is nil"));
}

TFlascheNum TDMDienste::KopfToNum(const TBEHAELTER& Kopf)
{
    TFlascheNum n;
    n.Init();
    n.CCode = Kopf.b_CCODE.Content();
    n.Art = Kopf.b_BEHART.Content();
    n.Nummer = Kopf.b_NUMMER.Content();
    n.Groesse = Kopf.b_BEHGR;
    return n;
}

void TDMDienste::AssignEigenNum(const TFlascheNum& Num, TBEHAELTER& Kopf)
{
    if (Num.CCode.Content().isEmpty())
        return;
    Kopf.b_CCODE = Num.CCode.Content();
    Kopf.b_BEHART = Num.Art.Content();
    Kopf.b_NUMMER = Num.Nummer.Content();
    Kopf.b_BEHGR = Num.Groesse;
}

QString TDMDienste::EigenKeyToStr(const TFlascheNum& Num, bool _ForPallet)
{
    QString text = Num.CCode.Content() + u'-' + Num.Art.Content() + u'-' + Num.Nummer.Content();
    if (FirmenStamm().GetKeyMitGroesse() && !_ForPallet)
        text += u'-' + Fewest(Num.Groesse);
    return text == u"---0" ? QString() : text;
}

bool TDMDienste::CompFlaNum(const TFlascheNum& A, const TFlascheNum& B)
{
    return FlaNumCompareText(A) == FlaNumCompareText(B);
}

QString TDMDienste::StrFlaNumBB(const TFlascheNum& Num)
{
    return Num.Art.Content() + Num.Nummer.Content() + u'.' + rtoak0(Num.Groesse, 0, -1);
}

QString TDMDienste::StrFlaNum6(const TFlascheNum& Num)
{
    return Num.Art.Content() + u' ' + rtoak0(Num.Groesse, 0, -1) + u' ' + Num.Nummer.Content();
}

TFlascheNum TDMDienste::StrToFlaNum6(const QString& Text) const
{
    TFlascheNum n;
    n.Init();
    n.CCode = FDefaultCCode;
    const qsizetype first = Text.indexOf(u' ');
    n.Art = first < 0 ? Text : Text.left(first);
    if (first < 0)
        return n;
    const qsizetype second = Text.indexOf(u' ', first + 1);
    n.Groesse = atork(second < 0 ? Text.mid(first + 1) : Text.mid(first + 1, second - first - 1));
    if (second >= 0)
        n.Nummer = TrimRight(Text.mid(second + 1, 12));
    return n;
}

bool TDMDienste::ExpandFlNummer(const QString& Userin, TFlascheNum& TfSatz, double DefSize) const
{
    QString input = Userin.trimmed();
    if (input.isEmpty())
        return false;
    TfSatz.Init();
    const auto separator = [&] {
        const qsizetype comma = input.indexOf(u',');
        const qsizetype point = input.indexOf(u'.');
        if (comma < 0)
            return point;
        return point < 0 ? comma : std::min(comma, point);
    };
    qsizetype sep = separator();
    if (sep < 0) {
        input += DefSize != 0 ? u'.' + Fewest(DefSize) : u".0"_qs;
        sep = separator();
    }
    const QString number = input.left(sep);
    const QChar first = number.isEmpty() ? QChar() : number.at(0);
    if (first == u'#' || (first >= u'A' && first <= u'Z')) {
        TfSatz.Art = QString(first);
        TfSatz.Nummer = TrimRight(number.mid(1, 20)).left(14);
    } else {
        TfSatz.Art = FDefaultKennung;
        TfSatz.Nummer = TrimRight(number).left(14);
    }
    TfSatz.Groesse = atork(input.mid(sep + 1, 10));
    return TfSatz.Groesse != 0;
}

THerstNr TDMDienste::KopfToHNR(const TBEHAELTER& Kopf)
{
    THerstNr n;
    n.Init();
    n.CCode = Kopf.b_CCODE.Content();
    n.BauJahr = Kopf.b_HERSJH.Content().left(6);
    n.HerstNum = Kopf.b_HERSNR.Content();
    n.HerstKey = Kopf.b_HERSKZ.Content();
    return n;
}

void TDMDienste::AssignHstNum(const THerstNr& Num, TBEHAELTER& Kopf)
{
    if (Num.CCode.Content().isEmpty())
        return;
    Kopf.b_CCODE = Num.CCode.Content();
    const QString year = TrimRight(Num.BauJahr.Content());
    if (year.size() == 6)
        Kopf.b_HERSJH = year;
    else
        Kopf.b_HERSJH = year.left(4) + TrimRight(Kopf.b_HERSJH.Content()).mid(4, 2);
    const QString key = Num.HerstKey.Content();
    if (!key.isEmpty() && key.at(0).isDigit())
        Kopf.b_HERSKZ = key.left(5);
    else
        Kopf.b_HERSKZ = FHersteller->ByKennung(key).hs_ISOKennung.Content();
    Kopf.b_HERSNR = Num.HerstNum.Content();
}

QString TDMDienste::HerstKeyToStr(const THerstNr& Num)
{
    const QString year = FirmenStamm().GetUseFullManuDateInManuKey() ? Num.BauJahr.Content() : Num.BauJahr.Content().left(4);
    return Num.CCode.Content() + u'-' + Num.HerstKey.Content() + u'-' + Num.HerstNum.Content() + u'-' + year;
}

bool TDMDienste::CompFlaHNR(const THerstNr& A, const THerstNr& B)
{
    return HerstKeyToStr(A) == HerstKeyToStr(B);
}

QString TDMDienste::HerstKeyToStrUser(const THerstNr& Num, bool _ForPallet)
{
    const QString shortCode = FHersteller->ByISOKennung(Num.HerstKey.Content(), _ForPallet).hs_Kennung.Content();
    QString text = Num.CCode.Content() + u'-' + shortCode + u'-' + Num.HerstNum.Content();
    if (FirmenStamm().GetManuYearPartOfKey() || !_ForPallet)
        text += u'-' + Num.BauJahr.Content();
    return text;
}

bool TDMDienste::ExpandHstNr(const QString& userin, THerstNr& TfSatz) const
{
    qsizetype start = 0;
    while (start < userin.size() && userin.at(start) == u' ')
        ++start;
    const QString text = userin.mid(start);
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u',' || text.at(i) == u'.') {
            end = i;
            break;
        }
    TfSatz.HerstNum = text.left(end).left(18);
    TfSatz.CCode = FDefaultCCode;
    return true;
}

QString TDMDienste::FormatDateJJJJMM(const QString& bj)
{
    if (bj.size() != 5 && bj.size() != 6)
        return QString();
    const int year = atoi(bj.left(4));
    const int month = atoi(bj.mid(4));
    if (year < 1901 || year > 2099 || month < 1 || month > 12)
        return QString();
    return QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

QString TDMDienste::FormatDateJJJJ(const QString& bj)
{
    if (bj.size() != 4)
        return QString();
    const int year = atoi(bj);
    if (year < 1901 || year > 2099)
        return QString();
    return QString::number(year);
}

int TDMDienste::PivotYear(int TwoDigitYear) const
{
    const int limit = Today().year() + 20;
    const int year = limit / 100 * 100 + TwoDigitYear;
    return year > limit ? year - 100 : year;
}

QString TDMDienste::FormatDateTT_MM_JJJJ(const QString& bj) const
{
    int day = 0;
    int month = 0;
    int year = 0;
    bool twoDigitYear = false;
    if (bj.contains(u'.')) {
        const QStringList parts = bj.split(u'.');
        day = atoi(parts.value(0));
        month = atoi(parts.value(1));
        year = atoi(parts.value(2));
        twoDigitYear = year < 100;
    } else if (bj.size() == 4) {
        day = atoi(bj.mid(0, 1));
        month = atoi(bj.mid(1, 1));
        year = atoi(bj.mid(2, 2));
        twoDigitYear = true;
    } else if (bj.size() == 6) {
        day = atoi(bj.mid(0, 2));
        month = atoi(bj.mid(2, 2));
        year = atoi(bj.mid(4, 2));
        twoDigitYear = true;
    } else if (bj.size() == 8) {
        day = atoi(bj.mid(0, 2));
        month = atoi(bj.mid(2, 2));
        year = atoi(bj.mid(4, 4));
    } else {
        return QString();
    }
    if (twoDigitYear)
        year = PivotYear(year);
    if (year < 1901 || year > 2099 || month < 1 || month > 12 || day < 1 || day > 31)
        return QString();
    return QStringLiteral("%1.%2.%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

TDateTime TDMDienste::TuevStr2Date(const QString& Value)
{
    const QString text = Value.trimmed();
    TDateTime result = 0;
    if (text.size() == 4) {
        if (!TryEncodeDate(atoi(text), 1, 1, result))
            return 0;
        return result;
    }
    if (text.isEmpty())
        return 0;
    const QDate first(atoi(text.left(4)), atoi(text.mid(4, 2)), 1);
    if (!first.isValid() || text.size() != 6)
        return 0;
    return QDateToDateTime(first.addMonths(1));
}

D_TUVDatumCheckResult TDMDienste::DatumEingabeOK(const QString& _Datum, bool _DoCheckAllowOnlyFullFullHERSJH)
{
    const QString text = _Datum.trimmed();
    bool number = false;
    text.toInt(&number);
    if (!number)
        return dtuv_OnlyNumbersAllowed;
    if (_DoCheckAllowOnlyFullFullHERSJH && FirmenStamm().GetAllowOnlyFullHersJh()) {
        if (text.size() != 6)
            return dtuv_InvalidLength;
    } else if (text.size() != 4 && text.size() != 6) {
        return dtuv_InvalidLength;
    }
    if (atoi(text.left(4)) < 1900)
        return dtuv_InvalidYear;
    if (text.size() == 6) {
        const int month = atoi(text.mid(4, 2));
        if (month < 1 || month > 12)
            return dtuv_InvalidMonth;
    }
    return dtuv_DateOk;
}

D_TUVDatumCheckResult TDMDienste::BaujahrInZukunft(const QString& _BauJahr, bool _DoCheckAllowOnlyFullFullHERSJH) const
{
    if (_BauJahr.trimmed().isEmpty())
        return dtuv_DateOk;
    const D_TUVDatumCheckResult checked = DatumEingabeOK(_BauJahr, _DoCheckAllowOnlyFullFullHERSJH);
    if (checked != dtuv_DateOk)
        return checked;
    const TDateTime date = TuevStr2Date(_BauJahr);
    if (date != 0 && date > QDateToDateTime(FirstOfNextMonth(Today())))
        return dtuv_DateInFuture;
    return dtuv_DateOk;
}

bool TDMDienste::TuefDatumZuKlein(const QString& _TuevStr) const
{
    QString text = _TuevStr;
    if (text.size() == 4)
        text += u"01"_qs;
    if (text.size() != 6)
        return true;
    const TDateTime date = TuevStr2Date(text);
    return date != 0 && date < QDateToDateTime(FirstOfNextMonth(Today()).addYears(-100));
}

void TDMDienste::AddDateErrorToStrings(D_TUVDatumCheckResult _Res, QStringList& _str, const QString& _FieldCaption,
                                       const QString& _DateInFutureErr)
{
    QString message;
    switch (_Res) {
    case dtuv_DateOk:
        return;
    case dtuv_OnlyNumbersAllowed:
        message = QStringLiteral("Invalid date: Only numbers allowed!");
        break;
    case dtuv_InvalidLength:
        message = QStringLiteral("Invalid date: Invalid Length!");
        break;
    case dtuv_InvalidMonth:
        message = QStringLiteral("Invalid date: Invalid month!");
        break;
    case dtuv_InvalidYear:
        message = QStringLiteral("Invalid date: Invalid year!");
        break;
    case dtuv_DateInFuture:
        message = _DateInFutureErr.isEmpty() ? QStringLiteral("Manufacturer date not OK (YYYYMM)") : _DateInFutureErr;
        break;
    }
    _str << _FieldCaption;
    if (!message.isEmpty())
        _str << message;
}

bool TDMDienste::IsDateMatchingToInputMask(const QString& _InputMask, const QString& _InDate) const
{
    if (_InDate.size() > _InputMask.size())
        return false;
    QString year, month, week, day;
    for (qsizetype i = 0; i < _InputMask.size(); ++i) {
        const QChar m = _InputMask.at(i);
        QString* part = nullptr;
        if (m == u'Y')
            part = &year;
        else if (m == u'M' || m == u'm')
            part = &month;
        else if (m == u'W' || m == u'w')
            part = &week;
        else if (m == u'D' || m == u'd')
            part = &day;
        if (!part)
            continue;
        if (i >= _InDate.size()) {
            if (m.isUpper())
                return false;  // a run in capitals must be there in full
            continue;
        }
        *part += _InDate.at(i);
    }
    if (year.size() != 2 && year.size() != 4)
        return false;
    int y = atoi(year);
    if (year.size() == 2)
        y = PivotYear(y);
    const auto twoDigits = [](const QString& s, int Low, int High, int& Value) {
        if (s.isEmpty())
            return true;
        if (s.size() != 2 || !AllDigits(s))
            return false;
        Value = atoi(s);
        return Value >= Low && Value <= High;
    };
    const bool haveMonth = !month.isEmpty(), haveWeek = !week.isEmpty(), haveDay = !day.isEmpty();
    int m = 0, w = 0, d = 0;
    if (!twoDigits(month, 1, 12, m) || !twoDigits(week, 1, 53, w))
        return false;
    if (haveWeek && !haveMonth && day.size() == 1) {
        // The day of a week is one digit.
        if (!AllDigits(day))
            return false;
        d = atoi(day);
    } else if (!twoDigits(day, 1, 31, d)) {
        return false;
    }
    if (haveMonth && haveWeek && w > 5)
        return false;
    if (haveMonth && haveDay && !QDate::isValid(y, m, d))
        return false;
    if (haveWeek && !haveMonth) {
        // ISO 8601: a year has week 53 when its 28 December falls in week 53.
        int weekYear = 0;
        const int weeksInYear = QDate(y, 12, 28).weekNumber(&weekYear);
        if (w > weeksInYear)
            return false;
        if (haveDay && (d < 1 || d > 7))
            return false;
    }
    return true;
}

QString TDMDienste::CreateSQLRangeInteger(const QString& Feldname, const QString& RangeStr)
{
    if (RangeStr.isEmpty())
        return QString();
    QString result;
    bool first = true;
    const auto number = [](const QString& s) { return QString::number(static_cast<long long>(std::nearbyint(atork(s)))); };
    for (const QString& part : RangeStr.split(u';')) {
        if (part.isEmpty())
            break;
        result += first ? u"(("_qs : u" OR ("_qs;
        const qsizetype dash = part.indexOf(u'-');
        if (dash >= 0)
            result += Feldname + u" >="_qs + number(part.left(dash)) + u" AND "_qs + Feldname + u" <= "_qs
                    + number(part.mid(dash + 1)) + u')';
        else
            result += Feldname + u" = "_qs + number(part) + u") "_qs;
        first = false;
    }
    return result + u')';
}

std::int32_t TDMDienste::FindNewTeilBstAfterRetest(std::int32_t OldTBS, bool _Automatic)
{
    const QString section = QStringLiteral("RETESTBOOKING");
    const QStringList before =
        FPara->GetString(QStringLiteral("DEFAULTS"), section, _Automatic ? u"AUTOMATIC-BEFORE"_qs : u"BEFORE"_qs,
                         _Automatic ? u"4,41,44"_qs : u"6"_qs)
            .split(u',');
    const QStringList after =
        FPara->GetString(QStringLiteral("DEFAULTS"), section, _Automatic ? u"AUTOMATIC-AFTER"_qs : u"AFTER"_qs,
                         _Automatic ? u"7,71,64"_qs : u"1"_qs)
            .split(u',');
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i].isEmpty() || after[i].isEmpty())
            break;
        if (atoi(before[i]) == OldTBS)
            return atoi(after[i]);
    }
    return FirmenStamm().GetTSCPruefungDurchgefuehrt();
}

QString TDMDienste::RechTypToStr(std::int32_t, double VerMnge, const QString& Eh)
{
    if (VerMnge == 1)
        return u"per "_qs + Eh;
    return u"per "_qs + Fewest(VerMnge) + u' ' + Eh;
}

TDateTime TDMDienste::StrToSortDateTime(const QString& sts)
{
    TDateTime result = 0;
    if (!TryEncodeDate(atoi(sts.mid(0, 4)), atoi(sts.mid(5, 2)), atoi(sts.mid(8, 2)), result))
        return 0;
    return result;
}

bool TDMDienste::Aendd0500(TDateTime ad)
{
    if (!std::isfinite(ad))
        return false;
    const double fraction = std::fabs(ad - std::trunc(ad));
    const long long seconds = static_cast<long long>(std::floor(fraction * 86400.0 + 1e-6));
    return seconds >= 5 * 3600 && seconds <= 5 * 3600 + 5 * 60;
}

void TDMDienste::SortPerSpalte(QStringList& Srl, int SpaNr)
{
    if (Srl.isEmpty() || SpaNr < 1)
        return;
    const int columns = static_cast<int>(Srl.first().count(u'\t'));
    if (SpaNr > columns)
        return;
    // Column SpaNr first (Shift columns to the end), or back again.
    const auto rotate = [columns](const QString& Line, int Shift) {
        QStringList fields = Line.split(u'\t');
        while (fields.size() < columns)
            fields << QString();
        QStringList head = fields.mid(0, columns);
        std::rotate(head.begin(), head.begin() + Shift, head.end());
        return head.join(u'\t') + u'\t';
    };
    for (QString& line : Srl)
        line = rotate(line, SpaNr - 1);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(Srl.begin(), Srl.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    for (QString& line : Srl)
        line = rotate(line, columns - (SpaNr - 1));
}

int TDMDienste::GetExeDirID()
{
    const QString dir = QCoreApplication::applicationDirPath() + u'/';
    int sum = 0;
    for (QChar c : dir)
        sum += c.unicode();
    return sum % 256;
}

namespace {

// A record line: a character, a blank-separated integer and a second integer.
QString RecordLine(const QString& Line)
{
    const QStringList parts = Line.simplified().split(u' ', Qt::SkipEmptyParts);
    return parts.value(0).left(1) + u' ' + QString::number(atoi(parts.value(1))) + u' '
         + QString::number(atoi(parts.value(2)));
}

}  // namespace

bool TDMDienste::MergeOutOldIn(const QString& FirstFile, const QString& SecondFile, const QString& OutFile)
{
    QString first, second;
    TTextEncoding firstEncoding{}, secondEncoding{};
    if (!ReadTextFile(FirstFile, first, firstEncoding) || !ReadTextFile(SecondFile, second, secondEncoding)) {
        ToErrorLog(u"MergeOutOldIn: cannot read "_qs + FirstFile + u" or "_qs + SecondFile);
        return false;
    }
    QStringList out;
    int firstRecords = 0;
    for (const QString& line : first.split(u'\n')) {
        const QString l = line.trimmed();
        if (l.isEmpty())
            continue;
        if (l.startsWith(u'#')) {
            out << l;
            continue;
        }
        out << RecordLine(l);
        ++firstRecords;
    }
    int secondRecords = 0;
    for (const QString& line : second.split(u'\n')) {
        const QString l = line.trimmed();
        if (l.isEmpty() || l.startsWith(u'#'))
            continue;
        if (++secondRecords > firstRecords)
            out << RecordLine(l);
    }
    if (!WriteTextFile(OutFile, out.join(u'\n') + u'\n', firstEncoding)) {
        ToErrorLog(u"MergeOutOldIn: cannot write "_qs + OutFile);
        return false;
    }
    return true;
}
