#ifndef DB_TIME_ZONE_TABLE_H
#define DB_TIME_ZONE_TABLE_H

#include "date_time.h"
#include "db_types.h"
#include "schema_def.h"
#include "table_def.h"
#include "time_zones.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class TDDBBase;
class TDBConnection;
class TQueryX;
struct sqlite3;

// The zone table TimeZoneInformation and the four SQL functions over it that let statements
// compute zone offsets and the current time of a zone on the server:
//   GetDefaultTimeZoneOffset()              the server's own offset now (minutes)
//   GetDSTTimePoint(Month, DOW, Day, Time, Year)
//                                           the UTC moment of a change in Year: the Day-th
//                                           (5: last) weekday DOW (0 = Sunday) of Month plus Time,
//                                           a date-time whose distance from 1900-01-01 is the
//                                           UTC time of day (it may fall on 1899-12-31)
//   GetTimeZoneOffsetTZ(TZID, ForTimePoint) the zone's offset at a moment (now when the moment
//                                           is null; a given moment is read as the zone's
//                                           standard time); the server's own for an unknown zone
//   xgetdatetz(TZID)                        the zone's current local time
// SQL Server keeps them as T-SQL functions, MariaDB as stored functions; on SQLite they are
// application functions of this process (RegisterSQLiteTimeZoneFunctions).

// SQL of the zone table that differs between the database kinds.
class TTimeZoneTableSQL {
public:
    virtual ~TTimeZoneTableSQL() = default;

    virtual TSQLType Kind() const = 0;
    // CREATE TABLE TimeZoneInformation (from its description, where the kind has a schema
    // generator).
    virtual QString CreateTableSQL() const;
    // A select of one text column that names the zone functions that exist; empty when
    // creating them does not depend on it.
    virtual QString ExistingFunctionsSelect() const { return QString(); }
    // The statements that create (or replace) the four functions, in order of dependency.
    // Existing: the names that ExistingFunctionsSelect gave. Empty where the kind keeps no
    // functions in the database.
    virtual QStringList CreateFunctionsSQL(const QStringList& Existing) const;
};

std::unique_ptr<TTimeZoneTableSQL> CreateTimeZoneTableSQL(TSQLType Kind);

// The description of the zone table and its column defaults (part of the whole schema).
const TTableDef& TimeZoneInformationTable();
std::span<const TColumnDefault> TimeZoneInformationDefaults();

// Creates the table when it is missing and creates or replaces the functions. A failing
// statement is logged with its text and the next one runs; false when any failed.
bool CreateTimeZoneInformationDDL(TDDBBase& DB, TDBConnection* Connection = nullptr);

// Makes every SQLite connection that this process opens from now on carry the four zone
// functions (call once at start-up, before the database module connects).
void RegisterSQLiteTimeZoneFunctions();
// Registers them on one open SQLite connection; SQLITE_OK or the SQLite error code.
int RegisterSQLiteTimeZoneFunctions(sqlite3* Handle);

// The rules of the SQL functions, on linear milliseconds (DateTimeToLinearMSecs):
// GetDSTTimePoint with Time given as its offset from 1900-01-01 (may be negative); nothing
// for an impossible rule.
std::optional<std::int64_t> DSTTimePointMSecs(int Month, int DOW, int Day, std::int64_t TimeOffsetMSecs, int Year);
// GetTimeZoneOffsetTZ for a zone that exists: at StandardLocal read as the zone's standard
// time, or at NowUTC when StandardLocal is not given. Both bounds of daylight saving count
// as daylight saving.
std::int16_t ZoneOffsetBySQLRule(const TTimeZoneInformation& Zone, std::optional<TDateTime> StandardLocal,
                                 TDateTime NowUTC);

// The zone list read from the table, so that every computer gives a zone the same id.
class TDTimeZoneInformationSQL : public TDTimeZoneInformation {
public:
    explicit TDTimeZoneInformationSQL(TDDBBase& DB);
    ~TDTimeZoneInformationSQL() override;

    // Reads the whole table, ordered by tz_Bias.
    void LoadTimeZones() override;
    // From the list; a zone missing there is read from the table and added.
    TTimeZoneInformation SelectTimeZoneInformation(std::int32_t _TZID) override;
    // Brings the table up to date with the zones of this computer: changed zones are
    // updated (with change history), new ones inserted, zones no longer there are left as
    // they are. Gives the number of zones inserted or changed. Database errors reach the
    // caller.
    std::int32_t UpdateTimeZoneTable();

    // The zones that UpdateTimeZoneTable compares the table with (default: the system's
    // zones with the rules of the current year).
    using TZoneSource = std::function<QList<TTimeZoneInformation>()>;
    void SetZoneSource(TZoneSource Source) { FZoneSource = std::move(Source); }

private:
    TTimeZoneInformation ReadRow() const;
    QStringList SelectStatement() const;
    bool UpdateRow(const TTimeZoneInformation& Old, const TTimeZoneInformation& New);
    std::int32_t InsertRow(const TTimeZoneInformation& Zone);

    std::unique_ptr<TQueryX> qSQL;
    TZoneSource FZoneSource;
};

// Makes TimeZones() create the table version on DB (program start-up, after the database
// module; DB must outlive the zone module).
void UseTimeZoneTable(TDDBBase& DB);

#endif
