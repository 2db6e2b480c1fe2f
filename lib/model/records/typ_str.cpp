#include "typ_str.h"

#include "conversions.h"
#include "date_formats.h"
#include "msg_base_intfs.h"
#include "plavrik_messages.h"

namespace {

constexpr int TypeTextGroup = 4;

QString TypeText(int _MessageNr, const char* _Default)
{
    return MsgBase()->XMsgStr(TypeTextGroup, _MessageNr, QString::fromLatin1(_Default));
}

struct TNumberedText {
    int MessageNr;
    const char* Default;
};

constexpr TNumberedText UnitTypeTexts[] = {{33, "Other"}, {34, "Weight"}, {35, "Pressure"}, {36, "Length"}, {37, "Volumne"}};
constexpr TNumberedText FillCheckTexts[] = {
    {48, "no fill-check required"}, {49, "fill-check required"}, {50, "enhanced fill-check required"}};
constexpr TNumberedText ProcessTexts[] = {{51, "Filling"}, {52, "Prefill"}, {53, "Postfill"}, {54, "Fillcheck"}};
constexpr TNumberedText LimitKindTexts[] = {
    {25, "Range from - to"}, {26, "Desired value +- value"}, {27, "Desired value + value 1 - value 2"}, {32, "OK/not OK (yes/no)"}};

struct TFrequencyText {
    char16_t Letter;
    int MessageNr;
    const char* Default;
};

constexpr TFrequencyText FrequencyTexts[] = {
    {u'C', 28, "One cylinder per batch"}, {u'R', 29, "One cylinder per filling row"},
    {u'L', 56, "One cylinder per national batch"}, {u'D', 30, "One cylinder per day"}, {u'A', 31, "All cylinders"}};

template <std::size_t N>
QString TextAt(const TNumberedText (&_Table)[N], int _Index)
{
    if (_Index < 0 || _Index >= static_cast<int>(N))
        return QString();
    return TypeText(_Table[_Index].MessageNr, _Table[_Index].Default);
}

const QString& DefaultDatePattern()
{
    static const QString pattern = QStringLiteral("YYYYMMDDhhnnss");
    return pattern;
}

}  // namespace

QString PalStatusToString(TPalStatus _Status, bool _Short)
{
    switch (_Status) {
    case PAL_STRIPPED:
        return _Short ? PlavrikMessages::Text(129) : PlavrikMessages::Text(122);
    case PAL_OPEN:
        return _Short ? PlavrikMessages::Text(130) : PlavrikMessages::Text(123);
    case PAL_CLOSED:
        return _Short ? PlavrikMessages::Text(131) : PlavrikMessages::Text(124);
    }
    return QString();
}

TString6 FormatPruefdatum(TDateTime _Date)
{
    if (_Date == 0)
        return TString6();
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    if (!DecodeDateTime(_Date, y, m, d, h, n, s, z))
        return TString6();
    return QString::asprintf("%04d%02d", y, m);
}

TDateTime UnFormatPruefdatum(const TString6& _Date)
{
    const QString text = _Date.Content();
    if (text.size() < 6)
        return 0;
    TDateTime result = 0;
    if (!TryEncodeDate(atoi(text.mid(0, 4)), atoi(text.mid(4, 2)), 1, result))
        return 0;
    return result;
}

QString DisplayMethodKey(const QString& _Key)
{
    return _Key.isEmpty() ? QStringLiteral("H") : _Key;
}

QString TArtikelTypToStr(TArtikelTyp _Typ)
{
    switch (_Typ) {
    case AT_FULL:
        return QStringLiteral("F");
    case AT_EMPTY:
        return QStringLiteral("E");
    case AT_BOTH:
        return QStringLiteral("B");
    case AT_RENTAL:
        return QStringLiteral("RENT");
    case AT_HARDWARE:
        return QStringLiteral("HW");
    case AT_SERVICE:
        return QStringLiteral("S");
    }
    return QString();
}

TArtikelTyp StrToTArtikelTyp(const QString& _Str)
{
    if (_Str == QStringLiteral("F"))
        return AT_FULL;
    if (_Str == QStringLiteral("E"))
        return AT_EMPTY;
    if (_Str == QStringLiteral("B"))
        return AT_BOTH;
    if (_Str == QStringLiteral("RENT"))
        return AT_RENTAL;
    if (_Str == QStringLiteral("S"))
        return AT_SERVICE;
    return AT_HARDWARE;
}

QString DefaultDateToStr(TDateTime _Date)
{
    if (DateTimeToMSecs(_Date) == 0)
        return QString();
    return FormatDateTime(DefaultDatePattern(), _Date);
}

TDateTime StrToDefaultDate(const QString& _Str)
{
    return UnFormatDate(DefaultDatePattern(), _Str, false);
}

QString GenBIDAusFlaID(std::int32_t _FlaID)
{
    return QStringLiteral("97") + itoasub(_FlaID, 10, u'0');
}

QString MEGroupToStr(TUnitType _Type)
{
    return TextAt(UnitTypeTexts, static_cast<int>(_Type));
}

QString QCheckStatusToStr(std::int32_t _Status)
{
    switch (_Status) {
    case 1:
        return PlavrikMessages::Text(65);
    case 2:
        return PlavrikMessages::Text(63);
    case 3:
        return PlavrikMessages::Text(64);
    default:
        return QString();
    }
}

QString KindFillingApproveToStr(std::int32_t _Kind)
{
    switch (_Kind) {
    case 1:
        return PlavrikMessages::Text(59);
    case 2:
        return PlavrikMessages::Text(60);
    case 3:
        return PlavrikMessages::Text(62);
    default:
        return QString();
    }
}

QString TypeOfBatchCreation2Str(std::int32_t _Type)
{
    switch (_Type) {
    case 1:
        return PlavrikMessages::Text(104);
    case 2:
        return PlavrikMessages::Text(105);
    default:
        return QString();
    }
}

QString FillCheckToStr(TFillCheck _FillCheck)
{
    return TextAt(FillCheckTexts, static_cast<int>(_FillCheck));
}

QString FCSProcessToStr(std::int32_t _Process)
{
    return TextAt(ProcessTexts, _Process);
}

QString LimitKindDescription(std::int32_t _Kind)
{
    return TextAt(LimitKindTexts, _Kind - 5);
}

QString AnaTestFrequencyText(const QString& _Letter)
{
    if (_Letter.size() != 1)
        return QString();
    for (const TFrequencyText& t : FrequencyTexts)
        if (_Letter.at(0) == QChar(t.Letter))
            return TypeText(t.MessageNr, t.Default);
    return QString();
}

QString TypeTextNA()
{
    return TypeText(19, "NA");
}

QString TypeTextFullConfirmed()
{
    return TypeText(20, "Full confirmed");
}

QString TypeTextEmptyConfirmed()
{
    return TypeText(21, "Empty confirmed");
}

QString TypeTextNoValidBatchNo()
{
    return TypeText(38, "No valid Batch No available!");
}

void TranslateTypeTexts()
{
    MsgBase()->XMsgComment(TypeTextGroup, 1, QStringLiteral("typedefinition"));
    for (const QChar letter : StatKZLetters())
        StatKZToStr(QString(letter));
    TypeTextNA();
    TypeTextFullConfirmed();
    TypeTextEmptyConfirmed();
    for (int kind = 5; kind <= 8; ++kind)
        LimitKindDescription(kind);
    for (const TFrequencyText& t : FrequencyTexts)
        AnaTestFrequencyText(QString(QChar(t.Letter)));
    for (int i = 0; i <= static_cast<int>(umVolume); ++i)
        MEGroupToStr(static_cast<TUnitType>(i));
    TypeTextNoValidBatchNo();
    for (int i = 0; i <= static_cast<int>(FC_ENHANCED); ++i)
        FillCheckToStr(static_cast<TFillCheck>(i));
    for (int i = 0; i < 4; ++i)
        FCSProcessToStr(i);
}
