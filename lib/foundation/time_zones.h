#ifndef FOUNDATION_TIME_ZONES_H
#define FOUNDATION_TIME_ZONES_H

#include "date_time.h"
#include "date_time_ex.h"
#include "string_types.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <typeinfo>
#include <vector>

// Zone identifiers: the keys of the zone table; 0 is the zone of this computer, -2 is UTC.
constexpr std::int32_t TZID_LOCAL = 0;
constexpr std::int32_t TZID_UTC = -2;

// The end of all validity: 9999-12-31 23:59:59.
constexpr TDateTime TZ_VALID_FOREVER = 2958465.99999;

// One zone with its daylight-saving rule in the relative form of the Windows zone data:
// the n-th (5 = last) weekday of a month at a local clock time. Offsets are minutes,
// local time minus UTC.
struct TTimeZoneInformation {
    std::int32_t tz_ID = 0;
    TString100 tz_Name;
    TString100 tz_NameReg;  // the Windows zone name, e.g. "W. Europe Standard Time"
    TString100 tz_StandardName;
    TString100 tz_DaylightName;
    std::int16_t tz_Bias = 0;
    std::int16_t tz_StandardDateMonth = 0;  // daylight saving ends; 0 = no rule
    std::int16_t tz_StandardDateDOW = 0;    // 0 = Sunday
    std::int16_t tz_StandardDateDay = 0;    // 1-4, 5 = the last one
    TDateTime tz_StandardDateTime = 0;      // local clock time (daylight time)
    bool tz_StandardDateTimeIsNull = false;
    std::int16_t tz_StandardBias = 0;
    std::int16_t tz_DaylightDateMonth = 0;  // daylight saving starts; 0 = no rule
    std::int16_t tz_DaylightDateDOW = 0;
    std::int16_t tz_DaylightDateDay = 0;
    TDateTime tz_DaylightDateTime = 0;      // local clock time (standard time)
    bool tz_DaylightDateTimeIsNull = false;
    std::int16_t tz_DaylightBias = 0;       // added to tz_Bias during daylight saving
    bool FoundInCurrentUpdateLoop = false;

    void Init();
    void ClearString();
    bool Compare(const TTimeZoneInformation& _CmpRec) const;
    // The fields from tz_ID to tz_DaylightBias, each followed by a tab.
    QString ToStr() const;

    bool HasDSTChange() const;
    // The offset at a UTC moment (0: now); the bounds of daylight saving are exclusive.
    std::int16_t GetOffset(TDateTime _DTUTC) const;
    std::int16_t CurrentOffset() const;
    // The UTC moment of the next change of the offset after _DTUTC (0: now).
    TDateTime GetOffsetValidUntil(TDateTime _DTUTC) const;
    TDateTime CurrentOffsetValidUntil() const;
    QString CurrentOffsetToStr() const;  // "+01:00", "-03:30"
    // UTC moments at which daylight saving starts and ends in Year.
    TDateTime GetDSTStart(int Year) const;
    TDateTime GetDSTStop(int Year) const;
    // The two change times as UTC time of day (may fall below 0).
    TDateTime tz_DaylightDateTimeUTC() const;
    TDateTime tz_StandardDateTimeUTC() const;
};

class TArrayTimeZoneInfoList {
public:
    void Init() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    void Assign(const TArrayTimeZoneInfoList& _Source) { FItems = _Source.FItems; }
    void Add(const TTimeZoneInformation& _Reco) { FItems.push_back(_Reco); }
    void Delete(int _Idx);
    void SortByID();
    void SortByBias();
    // Binary search on a list sorted by tz_ID; an Init record when not found.
    TTimeZoneInformation FindByID(std::int32_t _ID) const;

    TTimeZoneInformation& operator[](int Index) { return FItems[std::size_t(Index)]; }
    const TTimeZoneInformation& operator[](int Index) const { return FItems[std::size_t(Index)]; }

private:
    std::vector<TTimeZoneInformation> FItems;
};

// The zone of Windows name (or IANA id) Name as the system's zone data describe it in Year:
// offsets, names and the daylight-saving rule of that year (no rule when the zone has not
// exactly one start and one end of daylight saving in it). tz_NameReg is the Windows name.
// An unknown zone gives an Init record.
TTimeZoneInformation TimeZoneInfoFromSystem(const QString& Name, int Year);

// Every zone of the system's zone data, one per Windows zone name (sorted by that name),
// with the rules of Year.
QList<TTimeZoneInformation> SystemTimeZones(int Year);

// The day of a daylight-saving change: the weekday DOW (0 = Sunday) of Month in Year, its
// Occurrence-th one (5: the last one of the month). Invalid for an impossible rule.
QDate DSTChangeDate(int Year, int Month, int DOW, int Occurrence);

// The list of all zones of the system's zone data: one per Windows zone name.
class TDTimeZoneInformation {
public:
    TDTimeZoneInformation() = default;
    virtual ~TDTimeZoneInformation() = default;
    TDTimeZoneInformation(const TDTimeZoneInformation&) = delete;
    TDTimeZoneInformation& operator=(const TDTimeZoneInformation&) = delete;

    // Fills the list (this version: every Windows zone, with the rules of the current year).
    virtual void LoadTimeZones();
    int Count();
    // A copy of the zone at Position of the list (an Init record outside the list).
    TTimeZoneInformation Item(int Position);
    // The zone with that tz_ID, or an Init record; identifier 0 is never a list entry.
    virtual TTimeZoneInformation SelectTimeZoneInformation(std::int32_t _TZID);
    // One name per zone in list order, with its position for Item; with Filter and a
    // non-empty filter only the zones in use.
    void TimezonesToTStrings(QStringList& Names, QList<int>& Positions, bool Filter);
    // The zone's offset now; this computer's when the zone is not in the list.
    std::int16_t GetCurrentOffset(std::int32_t _TZID);
    // The zone's offset at the moment of Value (a value without offset is read as standard
    // time of the zone); 0 (UTC) for an unknown zone, this computer's for identifier 0.
    std::int16_t GetOffset(std::int32_t _TZID, const TDateTimeEx& Value);
    void AddFilterTZID(std::int32_t _TZID);
    int HowManyTimeZones();
    // The same moment expressed with another offset.
    TDateTimeEx MoveTimezone(const TDateTimeEx& Value, std::int16_t _NewTZO);
    // The same moment expressed in the zone _TZID (its offset at that moment).
    TDateTimeEx MoveTimezoneToZone(const TDateTimeEx& Value, std::int32_t _TZID);

protected:
    // Marks the list loaded and rebuilds VTZListOrderID; the caller holds the write lock.
    void ListLoaded();
    // Loads the list when it is not loaded yet (takes the locks itself).
    void EnsureLoaded();

    bool VTZRead = false;
    std::shared_mutex VSync;
    TArrayTimeZoneInfoList VTZList;
    TArrayTimeZoneInfoList VTZListOrderID;
    QList<std::int32_t> VFilterTZ;
};

// The class that TimeZones creates.
struct TDTimeZoneInformationClass {
    const std::type_info* Type;
    std::unique_ptr<TDTimeZoneInformation> (*Create)();
};

template <class T>
TDTimeZoneInformationClass TimeZoneInformationClassOf()
{
    return {&typeid(T), []() -> std::unique_ptr<TDTimeZoneInformation> { return std::make_unique<T>(); }};
}

void SetUseThisTDTimeZoneInformationClass(const TDTimeZoneInformationClass& Class);

// The one zone module of the program, created (and loaded) on first use; binds the offset
// hooks. Throws when the module exists with another class than the one set now.
TDTimeZoneInformation& TimeZones();
// Frees the module and clears the hooks (program end; tests).
void FreeTimeZones();

// Offset of a zone now, bound to the zone module by TimeZones.
using TTimeZoneGetCurOffsetFunc = std::int16_t (*)(std::int32_t);
extern std::atomic<TTimeZoneGetCurOffsetFunc> TimeZoneGetCurOffsetFunc;

// The current UTC time.
TDateTime NowUTC();
// The offset of a zone now: 0 this computer, -2 UTC, others through the zone module
// (throws "TimeZoneGetCurOffsetFunc = nil" before TimeZones has run).
std::int16_t GetTimeZoneOffset(std::int32_t _TZID);
// The current moment in that zone, with its offset.
TDateTimeEx NowEx(std::int32_t _TZID);

#endif
