#include "global_texts.h"

#include "msg_base_intfs.h"

namespace {

constexpr int GlobalTextGroup = 5;

struct TTag {
    char16_t Key;
    const char* Txt;
};

constexpr TTag EventTags[EventTextCount] = {
    {u'1', "DRUCK"},   {u'2', "AUS"},       {u'3', "ALT"},       {u'4', "N2/MIX"},    {u'6', "BID"},
    {u'7', "CO2"},     {u'8', "REVA"},      {u'S', "LEIST"},     {u'U', "UMST"},      {u'B', "BUEND"},
    {u'L', "A"},       {u'Z', "R"},         {u'K', "KS"},        {u'T', "DAT ?"},     {u'F', "FUELL"},
    {u'A', "ACET"},    {u'G', "AGK"},       {u'R', "REVI"},      {u'H', "HERST"},     {u'W', "GASCODE"},
    {u'Y', "ANALYSE"}, {u'H', "KEYMANU"},   {u'S', "SERVICE"},   {u'W', "GASCODE"},   {u'I', "INVENTORY"},
    {u'C', "FILLCHECK"}, {u'D', "RELEASE"}, {u'X', "ACC"},       {u'E', "RELEASE"},   {u'Q', "QCHECK"},
    {u'N', "CYLNOTE"}, {u'P', "PREFILL"},   {u'J', "PAL"},       {u'V', "VISIN"},     {u'O', "CONTROL"},
    {u'0', "FILLCONTROL"},
};

constexpr TTag AccEventTags[AccEventTextCount] = {{u'R', "REVI"}, {u'A', "IN"}, {u'D', "OUT"}, {u'T', "TEST"}};

constexpr const char* LookupTableNames[LookupTableCount] = {
    "Technical status code",
    "Reasons for scrapping",
    "Compatible gase codes",
    "Data-check booking text",
    "Productgroups",
    "Gascode",
    "Materialgroups",
    "Report groups",
    "Cylinder service",
    "Approval code",
    "Manufacturer",
    "Valve types",
    "Valve manufacturer",
    "Materialcode",
    "Mass acetylen",
    "Cylinder Owner",
    "Varnishing",
    "Neckring",
    "Shapeform",
    "Familycode",
    "Solventcode",
    "Circumstances for scrapping",
    "Gascategorie",
    "Plant-Group",
    "Dip tube",
    "Valve material",
    "Inlet inlet thread",
    "Valve outlet thread",
    "Gasgroups EN1795",
    "Permissions gascode-change steps",
    "Valid test pressure's",
    "Inventory stocks",
    "Filling group",
    "Resource definition",
    "Filling status",
    "Cylinder accessory categorie",
    "Special filling plant indicator",
    "Permission group",
    "Permission keys for ressources",
    "Permission keys for handheld online scanner",
    "Complaint reasons",
    "Voucher-completion exclusion reasons",
    "Reasons for reprint",
    "Technical status code for accessory",
    "Accessory data check booking text",
    "Reasons for bar code reassignment ",
    "Permissions barcode change",
    "Reasons for Rental free contract",
    "Internal inspection results",
    "Permission for changing technical status code",
    "Retest Booking-Texts",
    "Valve part register",
    "Permission for changing technical status code accesory",
    "Manfacturer category for accessory",
    "Pallet status code",
    "Reason for manual approval",
    "Spare parts category",
    "Spare parts category",
    "Service step category",
    "Types of origin",
    "Types of batch",
    "Batch statuses",
    "Permission of change batch status",
    "SAP target system",
    "TSC Change Note",
    "Gas-code levels",
    "Production Shift",
    "Retest Methods",
    "Vendor Accounts",
    "Vehicle Sizes",
    "Unload Equipment",
    "",
};

// Tags 1 to 31 are messages 3 to 33, tags 32 to 36 messages 182 to 186.
int EventTagMessage(int _No)
{
    return _No <= 31 ? _No + 2 : _No + 150;
}

QString GlobalText(int _MessageNr, const char* _Default)
{
    return MsgBase()->XMsgStr(GlobalTextGroup, _MessageNr, QString::fromLatin1(_Default));
}

}  // namespace

VREK_DEFINE_DEF(TEventText, TEventText_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TEventText)
VREK_DEFINE_DEF(TAccEventText, TAccEventText_FIELDS, nullptr)
VREK_DEFINE_COMMON_OPS(TAccEventText)

TEventText EventText(int _No)
{
    TEventText t;
    t.Init();
    if (_No < 1 || _No > EventTextCount)
        return t;
    const TTag& tag = EventTags[_No - 1];
    t.Key = QChar(tag.Key);
    t.Txt = GlobalText(EventTagMessage(_No), tag.Txt);
    return t;
}

TAccEventText AccEventText(int _No)
{
    TAccEventText t;
    t.Init();
    if (_No < 1 || _No > AccEventTextCount)
        return t;
    t.Key = QChar(AccEventTags[_No - 1].Key);
    t.Txt = QString::fromLatin1(AccEventTags[_No - 1].Txt);
    return t;
}

QString RetestMethodUltraText()
{
    return GlobalText(200, "ULTRA");
}

QString RetestMethodVisualText()
{
    return GlobalText(201, "VISUAL");
}

QString HTabIDToStr(std::int32_t _TabID)
{
    if (_TabID < 1 || _TabID > LookupTableCount)
        return QString();
    return GlobalText(_TabID + 32, LookupTableNames[_TabID - 1]);
}

void Translate()
{
    MsgBase()->XMsgComment(GlobalTextGroup, 1, QStringLiteral("globals"));
    for (int no = 1; no <= EventTextCount; ++no)
        EventText(no);
    for (int id = 1; id <= LookupTableCount; ++id)
        HTabIDToStr(id);
    RetestMethodUltraText();
    RetestMethodVisualText();
}

std::int32_t GetEvNumFromRetestCode(const QString& _Code)
{
    if (_Code.isEmpty() || _Code == QStringLiteral("H"))
        return 0;
    if (_Code == QStringLiteral("U"))
        return 1;
    if (_Code == QStringLiteral("V"))
        return 2;
    return 3;
}

void DefaultSetProz(std::int32_t)
{
}
