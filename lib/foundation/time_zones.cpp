#include "time_zones.h"

#include "date_formats.h"
#include "error_log.h"
#include "exceptions.h"

#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

constexpr std::int64_t MSecsPerMinute = 60000;

std::int64_t TimeOfDayMSecs(TDateTime Value)
{
    return std::llround(Value * MSecsPerDay);
}

// The UTC instant of a change in Year: the change day (DSTChangeDate) plus the UTC time of
// day of which only the fraction counts, sign kept (a negative time falls on the day before).
// 0 for an impossible rule.
std::int64_t ChangeInstantMSecs(int Year, int Month, int DOW, int Occurrence, std::int64_t UTCTimeOfDayMSecs)
{
    const QDate day = DSTChangeDate(Year, Month, DOW, Occurrence);
    if (!day.isValid())
        return 0;
    return DateTimeToLinearMSecs(QDateToDateTime(day)) + UTCTimeOfDayMSecs % MSecsPerDayInt;
}

QString OffsetToStr(int Minutes)
{
    const int a = std::abs(Minutes);
    return (Minutes < 0 ? u'-' : u'+') + QString::number(a / 60).rightJustified(2, u'0') + u':'
        + QString::number(a % 60).rightJustified(2, u'0');
}

// Month, weekday, occurrence and clock time of a change whose local wall time (on the
// clock before the change) is Local.
void SetRule(const QDateTime& Local, std::int16_t& Month, std::int16_t& DOW, std::int16_t& Day, TDateTime& Time)
{
    const QDate d = Local.date();
    Month = std::int16_t(d.month());
    DOW = std::int16_t(d.dayOfWeek() % 7);
    Day = std::int16_t(d.day() + 7 > d.daysInMonth() ? 5 : (d.day() - 1) / 7 + 1);
    Time = Local.time().msecsSinceStartOfDay() / MSecsPerDay;
}

QString WindowsNameOf(const QString& Name)
{
    const QByteArray id = Name.toUtf8();
    if (QTimeZone::isTimeZoneIdAvailable(id)) {
        const QByteArray windows = QTimeZone::ianaIdToWindowsId(id);
        return windows.isEmpty() ? Name : QString::fromUtf8(windows);
    }
    return Name;
}

QByteArray IanaIdOf(const QString& Name)
{
    const QByteArray id = Name.toUtf8();
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return id;
    return QTimeZone::windowsIdToDefaultIanaId(id);
}

// This computer's offset at a UTC moment.
std::int16_t SystemOffsetAt(TDateTime UTC)
{
    constexpr std::int64_t UnixEpochMSecs = 25569 * MSecsPerDayInt;  // 1970-01-01 as a day number
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(DateTimeToLinearMSecs(UTC) - UnixEpochMSecs, Qt::UTC);
    return std::int16_t(QTimeZone::systemTimeZone().offsetFromUtc(at) / 60);
}

}  // namespace

QDate DSTChangeDate(int Year, int Month, int DOW, int Occurrence)
{
    if (Month < 1 || Month > 12 || DOW < 0 || DOW > 6)
        return QDate();
    QDate day;
    if (Occurrence == 5) {
        day = QDate(Year, Month, QDate(Year, Month, 1).daysInMonth());
        while (day.dayOfWeek() % 7 != DOW)
            day = day.addDays(-1);
    } else {
        day = QDate(Year, Month, 1);
        while (day.dayOfWeek() % 7 != DOW)
            day = day.addDays(1);
        day = day.addDays((Occurrence - 1) * 7);
    }
    return day;
}

// ---- TTimeZoneInformation ------------------------------------------------------------

void TTimeZoneInformation::Init()
{
    *this = TTimeZoneInformation();
}

void TTimeZoneInformation::ClearString()
{
    tz_Name = QString();
    tz_NameReg = QString();
    tz_StandardName = QString();
    tz_DaylightName = QString();
}

bool TTimeZoneInformation::Compare(const TTimeZoneInformation& _CmpRec) const
{
    const TTimeZoneInformation& o = _CmpRec;
    return tz_ID == o.tz_ID && tz_Name == o.tz_Name && tz_NameReg == o.tz_NameReg && tz_StandardName == o.tz_StandardName
        && tz_DaylightName == o.tz_DaylightName && tz_Bias == o.tz_Bias && tz_StandardDateMonth == o.tz_StandardDateMonth
        && tz_StandardDateDOW == o.tz_StandardDateDOW && tz_StandardDateDay == o.tz_StandardDateDay
        && tz_StandardDateTime == o.tz_StandardDateTime && tz_StandardDateTimeIsNull == o.tz_StandardDateTimeIsNull
        && tz_StandardBias == o.tz_StandardBias && tz_DaylightDateMonth == o.tz_DaylightDateMonth
        && tz_DaylightDateDOW == o.tz_DaylightDateDOW && tz_DaylightDateDay == o.tz_DaylightDateDay
        && tz_DaylightDateTime == o.tz_DaylightDateTime && tz_DaylightDateTimeIsNull == o.tz_DaylightDateTimeIsNull
        && tz_DaylightBias == o.tz_DaylightBias && FoundInCurrentUpdateLoop == o.FoundInCurrentUpdateLoop;
}

QString TTimeZoneInformation::ToStr() const
{
    const auto time = [](TDateTime t) { return FormatDateTime(FormatSettings().LongTimeFormat, t); };
    QStringList fields{QString::number(tz_ID),
                       tz_Name,
                       tz_NameReg,
                       tz_StandardName,
                       tz_DaylightName,
                       QString::number(tz_Bias),
                       QString::number(tz_StandardDateMonth),
                       QString::number(tz_StandardDateDOW),
                       QString::number(tz_StandardDateDay),
                       time(tz_StandardDateTime),
                       QString::number(tz_StandardBias),
                       QString::number(tz_DaylightDateMonth),
                       QString::number(tz_DaylightDateDOW),
                       QString::number(tz_DaylightDateDay),
                       time(tz_DaylightDateTime),
                       QString::number(tz_DaylightBias)};
    return fields.join(u'\t') + u'\t';
}

bool TTimeZoneInformation::HasDSTChange() const
{
    return tz_StandardDateMonth != 0 || tz_DaylightDateMonth != 0;
}

TDateTime TTimeZoneInformation::tz_DaylightDateTimeUTC() const
{
    return tz_DaylightDateTime - tz_Bias / MinsPerDay;
}

TDateTime TTimeZoneInformation::tz_StandardDateTimeUTC() const
{
    return tz_StandardDateTime - (tz_Bias + tz_DaylightBias) / MinsPerDay;
}

TDateTime TTimeZoneInformation::GetDSTStart(int Year) const
{
    return LinearMSecsToDateTime(ChangeInstantMSecs(Year, tz_DaylightDateMonth, tz_DaylightDateDOW, tz_DaylightDateDay,
                                              TimeOfDayMSecs(tz_DaylightDateTime) - tz_Bias * MSecsPerMinute));
}

TDateTime TTimeZoneInformation::GetDSTStop(int Year) const
{
    return LinearMSecsToDateTime(ChangeInstantMSecs(Year, tz_StandardDateMonth, tz_StandardDateDOW, tz_StandardDateDay,
                                              TimeOfDayMSecs(tz_StandardDateTime)
                                                  - (tz_Bias + tz_DaylightBias) * MSecsPerMinute));
}

std::int16_t TTimeZoneInformation::GetOffset(TDateTime _DTUTC) const
{
    const TDateTime x = _DTUTC == 0 ? NowUTC() : _DTUTC;
    if (!HasDSTChange())
        return tz_Bias;
    int year, month, day;
    DecodeDate(x, year, month, day);
    TDateTime start, stop;
    if (tz_DaylightDateMonth > tz_StandardDateMonth) {  // southern hemisphere: across the turn of the year
        start = GetDSTStart(month > tz_StandardDateMonth ? year : year - 1);
        stop = GetDSTStop(month < tz_DaylightDateMonth ? year : year + 1);
    } else {
        start = GetDSTStart(year);
        stop = GetDSTStop(year);
    }
    const std::int64_t xm = DateTimeToLinearMSecs(x);
    if (DateTimeToLinearMSecs(start) < xm && xm < DateTimeToLinearMSecs(stop))
        return std::int16_t(tz_Bias + tz_DaylightBias);
    return tz_Bias;
}

std::int16_t TTimeZoneInformation::CurrentOffset() const
{
    return GetOffset(0);
}

TDateTime TTimeZoneInformation::GetOffsetValidUntil(TDateTime _DTUTC) const
{
    const TDateTime x = _DTUTC == 0 ? NowUTC() : _DTUTC;
    if (!HasDSTChange())
        return TZ_VALID_FOREVER;
    int year, month, day;
    DecodeDate(x, year, month, day);
    const std::int64_t xm = DateTimeToLinearMSecs(x);
    const auto inside = [xm](TDateTime start, TDateTime stop) {
        return DateTimeToLinearMSecs(start) < xm && xm < DateTimeToLinearMSecs(stop);
    };
    if (tz_DaylightDateMonth > tz_StandardDateMonth) {
        const TDateTime start = GetDSTStart(month > tz_StandardDateMonth ? year : year - 1);
        const TDateTime stop = GetDSTStop(month < tz_DaylightDateMonth ? year : year + 1);
        return inside(start, stop) ? stop : GetDSTStart(year);
    }
    if (inside(GetDSTStart(year), GetDSTStop(year)))
        return GetDSTStop(year);
    return GetDSTStart(month > tz_DaylightDateMonth ? year + 1 : year);
}

TDateTime TTimeZoneInformation::CurrentOffsetValidUntil() const
{
    return GetOffsetValidUntil(0);
}

QString TTimeZoneInformation::CurrentOffsetToStr() const
{
    return OffsetToStr(CurrentOffset());
}

// ---- TArrayTimeZoneInfoList ----------------------------------------------------------

void TArrayTimeZoneInfoList::Delete(int _Idx)
{
    if (_Idx >= 0 && _Idx < Count())
        FItems.erase(FItems.begin() + _Idx);
}

void TArrayTimeZoneInfoList::SortByID()
{
    std::sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a.tz_ID < b.tz_ID; });
}

void TArrayTimeZoneInfoList::SortByBias()
{
    std::sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a.tz_Bias < b.tz_Bias; });
}

TTimeZoneInformation TArrayTimeZoneInfoList::FindByID(std::int32_t _ID) const
{
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), _ID,
                                     [](const TTimeZoneInformation& z, std::int32_t id) { return z.tz_ID < id; });
    if (it != FItems.end() && it->tz_ID == _ID)
        return *it;
    return TTimeZoneInformation();
}

// ---- zones from the system -----------------------------------------------------------

TTimeZoneInformation TimeZoneInfoFromSystem(const QString& Name, int Year)
{
    TTimeZoneInformation z;
    const QByteArray iana = IanaIdOf(Name);
    const QTimeZone tz(iana);
    if (iana.isEmpty() || !tz.isValid())
        return z;
    const QDateTime from(QDate(Year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(Year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime middle(QDate(Year, 7, 1), QTime(0, 0), Qt::UTC);
    const int standard = tz.standardTimeOffset(middle);
    z.tz_NameReg = WindowsNameOf(Name);
    z.tz_Name = u"(UTC"_qs + OffsetToStr(standard / 60) + u") "_qs + QString::fromUtf8(tz.id());
    z.tz_StandardName = tz.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
    z.tz_DaylightName = tz.displayName(QTimeZone::DaylightTime, QTimeZone::LongName);
    z.tz_Bias = std::int16_t(standard / 60);

    const QTimeZone::OffsetDataList changes = tz.transitions(from, to.addMSecs(-1));
    const QTimeZone::OffsetData* start = nullptr;
    const QTimeZone::OffsetData* stop = nullptr;
    for (const QTimeZone::OffsetData& c : changes) {
        if (c.standardTimeOffset != standard)
            return z;  // the standard offset itself changes: no yearly rule
        if (c.daylightTimeOffset != 0 && start == nullptr)
            start = &c;
        else if (c.daylightTimeOffset == 0 && stop == nullptr)
            stop = &c;
        else
            return z;
    }
    if (start == nullptr || stop == nullptr)
        return z;
    z.tz_DaylightBias = std::int16_t(start->daylightTimeOffset / 60);
    SetRule(start->atUtc.addSecs(standard), z.tz_DaylightDateMonth, z.tz_DaylightDateDOW, z.tz_DaylightDateDay,
            z.tz_DaylightDateTime);
    SetRule(stop->atUtc.addSecs(standard + start->daylightTimeOffset), z.tz_StandardDateMonth, z.tz_StandardDateDOW,
            z.tz_StandardDateDay, z.tz_StandardDateTime);
    return z;
}

QList<TTimeZoneInformation> SystemTimeZones(int Year)
{
    QSet<QString> seen;
    QStringList names;
    for (const QByteArray& iana : QTimeZone::availableTimeZoneIds()) {
        const QString windows = QString::fromUtf8(QTimeZone::ianaIdToWindowsId(iana));
        if (!windows.isEmpty() && !seen.contains(windows)) {
            seen.insert(windows);
            names << windows;
        }
    }
    names.sort(Qt::CaseInsensitive);
    QList<TTimeZoneInformation> zones;
    for (const QString& name : names)
        zones << TimeZoneInfoFromSystem(name, Year);
    return zones;
}

// ---- TDTimeZoneInformation -----------------------------------------------------------

void TDTimeZoneInformation::LoadTimeZones()
{
    const QList<TTimeZoneInformation> zones = SystemTimeZones(QDate::currentDate().year());
    const std::unique_lock<std::shared_mutex> lock(VSync);
    VTZList.Init();
    for (const TTimeZoneInformation& z : zones) {
        if (z.tz_NameReg.Content().isEmpty())
            ToErrorLog(QStringLiteral("War NIX"));
        VTZList.Add(z);
    }
    ListLoaded();
}

void TDTimeZoneInformation::ListLoaded()
{
    VTZRead = true;
    VTZListOrderID.Assign(VTZList);
    VTZListOrderID.SortByID();
}

void TDTimeZoneInformation::EnsureLoaded()
{
    {
        const std::shared_lock<std::shared_mutex> lock(VSync);
        if (VTZRead)
            return;
    }
    LoadTimeZones();
}

int TDTimeZoneInformation::Count()
{
    const std::shared_lock<std::shared_mutex> lock(VSync);
    return VTZList.Count();
}

TTimeZoneInformation TDTimeZoneInformation::Item(int Position)
{
    const std::shared_lock<std::shared_mutex> lock(VSync);
    if (Position < 0 || Position >= VTZList.Count())
        return TTimeZoneInformation();
    return VTZList[Position];
}

TTimeZoneInformation TDTimeZoneInformation::SelectTimeZoneInformation(std::int32_t _TZID)
{
    if (_TZID == TZID_LOCAL)
        return TTimeZoneInformation();
    EnsureLoaded();
    const std::shared_lock<std::shared_mutex> lock(VSync);
    return VTZListOrderID.FindByID(_TZID);
}

void TDTimeZoneInformation::TimezonesToTStrings(QStringList& Names, QList<int>& Positions, bool Filter)
{
    EnsureLoaded();
    Names.clear();
    Positions.clear();
    const std::shared_lock<std::shared_mutex> lock(VSync);
    for (int i = 0; i < VTZList.Count(); ++i) {
        if (Filter && !VFilterTZ.isEmpty() && !VFilterTZ.contains(VTZList[i].tz_ID))
            continue;
        Names << VTZList[i].tz_Name;
        Positions << i;
    }
}

std::int16_t TDTimeZoneInformation::GetCurrentOffset(std::int32_t _TZID)
{
    if (_TZID == TZID_UTC)
        return 0;
    const TTimeZoneInformation z = SelectTimeZoneInformation(_TZID);
    if (z.tz_ID == 0)
        return GetTimeZoneOffset(TZID_LOCAL);
    return z.CurrentOffset();
}

std::int16_t TDTimeZoneInformation::GetOffset(std::int32_t _TZID, const TDateTimeEx& Value)
{
    if (_TZID == TZID_UTC)
        return 0;
    if (_TZID == TZID_LOCAL) {
        const TDateTime utc = Value.GetUTC(GetTimeZoneOffset(TZID_LOCAL));
        return SystemOffsetAt(utc == 0 ? NowUTC() : utc);
    }
    const TTimeZoneInformation z = SelectTimeZoneInformation(_TZID);
    if (z.tz_ID == 0)
        return 0;
    return z.GetOffset(Value.GetUTC(z.tz_Bias));
}

void TDTimeZoneInformation::AddFilterTZID(std::int32_t _TZID)
{
    const std::unique_lock<std::shared_mutex> lock(VSync);
    if (!VFilterTZ.contains(_TZID))
        VFilterTZ << _TZID;
}

int TDTimeZoneInformation::HowManyTimeZones()
{
    const std::shared_lock<std::shared_mutex> lock(VSync);
    return int(VFilterTZ.size());
}

TDateTimeEx TDTimeZoneInformation::MoveTimezone(const TDateTimeEx& Value, std::int16_t _NewTZO)
{
    TDateTimeEx result;
    result.SetTZO(_NewTZO);
    result.SetLocal(IncLinearMSecs(Value.GetUTC(0), std::int64_t(_NewTZO) * MSecsPerMinute));
    return result;
}

TDateTimeEx TDTimeZoneInformation::MoveTimezoneToZone(const TDateTimeEx& Value, std::int32_t _TZID)
{
    return MoveTimezone(Value, GetOffset(_TZID, Value));
}

// ---- the process-wide module ---------------------------------------------------------

std::atomic<TTimeZoneGetCurOffsetFunc> TimeZoneGetCurOffsetFunc{nullptr};

namespace {

struct TTimeZonesState {
    std::mutex Lock;
    TDTimeZoneInformationClass Class = TimeZoneInformationClassOf<TDTimeZoneInformation>();
    std::unique_ptr<TDTimeZoneInformation> Instance;
    std::atomic<TDTimeZoneInformation*> Current{nullptr};
};

TTimeZonesState& State()
{
    static TTimeZonesState state;
    return state;
}

std::int16_t CurrentOffsetOfModule(std::int32_t ZoneID)
{
    TDTimeZoneInformation* module = State().Current;
    return module != nullptr ? module->GetCurrentOffset(ZoneID) : GetTimeZoneOffset(TZID_LOCAL);
}

std::int16_t OffsetOfModuleAt(std::int32_t ZoneID, const TDateTimeEx& Value)
{
    TDTimeZoneInformation* module = State().Current;
    return module != nullptr ? module->GetOffset(ZoneID, Value) : LocalTZO.load();
}

}  // namespace

void SetUseThisTDTimeZoneInformationClass(const TDTimeZoneInformationClass& Class)
{
    const std::lock_guard<std::mutex> lock(State().Lock);
    State().Class = Class;
}

TDTimeZoneInformation& TimeZones()
{
    TTimeZonesState& s = State();
    const std::lock_guard<std::mutex> lock(s.Lock);
    if (!s.Instance) {
        s.Instance = s.Class.Create();
        s.Current = s.Instance.get();
        TimeZoneGetCurOffsetFunc = &CurrentOffsetOfModule;
        OnGetLocalTZO = &OffsetOfModuleAt;
        s.Instance->LoadTimeZones();
    } else if (typeid(*s.Instance) != *s.Class.Type) {
        throw Exception(QStringLiteral("DTimeZoneInformation.ClassType <> UseThisTDTimeZoneInformationClass"));
    }
    return *s.Instance;
}

void FreeTimeZones()
{
    TTimeZonesState& s = State();
    const std::lock_guard<std::mutex> lock(s.Lock);
    TimeZoneGetCurOffsetFunc = nullptr;
    OnGetLocalTZO = nullptr;
    s.Current = nullptr;
    s.Instance.reset();
}

// ---- free routines -------------------------------------------------------------------

TDateTime NowUTC()
{
    return NowUTCDateTime();
}

std::int16_t GetTimeZoneOffset(std::int32_t _TZID)
{
    if (_TZID == TZID_LOCAL)
        return std::int16_t(QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()) / 60);
    if (_TZID == TZID_UTC)
        return 0;
    const TTimeZoneGetCurOffsetFunc hook = TimeZoneGetCurOffsetFunc;
    if (hook == nullptr)
        throw Exception(QStringLiteral("TimeZoneGetCurOffsetFunc = nil"));
    return hook(_TZID);
}

TDateTimeEx NowEx(std::int32_t _TZID)
{
    TDateTimeEx result;
    const std::int16_t tzo = GetTimeZoneOffset(_TZID);
    result.SetTZO(tzo);
    result.SetLocal(IncLinearMSecs(NowUTC(), std::int64_t(tzo) * MSecsPerMinute));
    return result;
}
