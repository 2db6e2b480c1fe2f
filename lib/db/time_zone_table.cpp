#include "time_zone_table.h"

#include "db_base.h"
#include "error_log.h"
#include "exceptions.h"
#include "fields.h"
#include "history.h"
#include "query_x.h"
#include "schema_ddl.h"
#include "sql_dialect.h"

#include <QDate>

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <mutex>

namespace {

constexpr std::int64_t MSecsPerMinute = 60000;

// Stored change times are date-times on this day: their distance from it is the time of day
// (SQL Server's day 0, so that T-SQL adds them to a date as they are).
const TDateTime TimeOfDayBase = 2.0;  // 1900-01-01

std::int64_t BaseMSecs()
{
    return DateTimeToLinearMSecs(TimeOfDayBase);
}

// The zone table. Rules as the system gives them: months, weekdays and days of the change
// rules, offsets in minutes; the change times are date-times on TimeOfDayBase.
constexpr TColumnDef ZoneColumns[] = {
    {"tz_ID", "", TColumnKind::Int32, 0, cfIdentity | cfKey, nullptr},
    {"tz_Name", "", TColumnKind::String, 100, cfNotNull, nullptr},
    {"tz_NameReg", "", TColumnKind::String, 100, 0, nullptr},
    {"tz_StandardName", "", TColumnKind::String, 100, 0, nullptr},
    {"tz_DaylightName", "", TColumnKind::String, 100, 0, nullptr},
    {"tz_Bias", "", TColumnKind::Int32, 0, cfNotNull, nullptr},
    {"tz_StandardDateMonth", "", TColumnKind::Int32, 0, 0, nullptr},
    {"tz_StandardDateDOW", "", TColumnKind::Int32, 0, 0, nullptr},
    {"tz_StandardDateDay", "", TColumnKind::Int32, 0, 0, nullptr},
    {"tz_StandardDateTime", "", TColumnKind::DateTime, 0, 0, nullptr},
    {"tz_StandardBias", "", TColumnKind::Int32, 0, 0, nullptr},
    {"tz_DaylightDateMonth", "", TColumnKind::Int32, 0, 0, nullptr},
    {"tz_DaylightDateDOW", "", TColumnKind::Int32, 0, 0, nullptr},
    {"tz_DaylightDateDay", "", TColumnKind::Int32, 0, 0, nullptr},
    {"tz_DaylightDateTime", "", TColumnKind::DateTime, 0, 0, nullptr},
    {"tz_DaylightBias", "", TColumnKind::Int32, 0, 0, nullptr},
};
constexpr TTableDef ZoneTable{"TTimeZoneInformation", "TimeZoneInformation", false, ZoneColumns, {}};
constexpr TColumnDefault ZoneDefaults[] = {
    {"TimeZoneInformation", "tz_Bias", "0"},
    {"TimeZoneInformation", "tz_StandardDateMonth", "0"},
    {"TimeZoneInformation", "tz_StandardDateDOW", "0"},
    {"TimeZoneInformation", "tz_StandardDateDay", "0"},
    {"TimeZoneInformation", "tz_StandardBias", "0"},
    {"TimeZoneInformation", "tz_DaylightDateMonth", "0"},
    {"TimeZoneInformation", "tz_DaylightDateDOW", "0"},
    {"TimeZoneInformation", "tz_DaylightDateDay", "0"},
    {"TimeZoneInformation", "tz_DaylightBias", "0"},
};

QString Lines(const QStringList& L)
{
    return L.join(u'\n');
}

// SQL Server ----------------------------------------------------------------------------------
// Weekdays are counted from day 0 (1900-01-01, a Monday), never with datepart(dw), which
// follows the login's DATEFIRST; month starts are computed, never parsed from text, which
// follows the login's language.

class TTimeZoneTableMSSQL : public TTimeZoneTableSQL {
public:
    TSQLType Kind() const override { return SQL_MSSQL; }

    QString ExistingFunctionsSelect() const override
    {
        return QStringLiteral("select name from sys.objects where type in ('FN', 'IF', 'TF') and name in "
                              "('GetDefaultTimeZoneOffset', 'GetDSTTimePoint', 'GetTimeZoneOffsetTZ', 'xgetdatetz')");
    }

    QStringList CreateFunctionsSQL(const QStringList& Existing) const override
    {
        const auto head = [&Existing](const QString& Name) {
            return (Existing.contains(Name, Qt::CaseInsensitive) ? u"ALTER"_qs : u"CREATE"_qs) + u" FUNCTION dbo."_qs + Name;
        };
        const QString defaultOffset = Lines({head(u"GetDefaultTimeZoneOffset"_qs) + u"()"_qs, u"RETURNS int"_qs,
                                             u"AS BEGIN"_qs, u"RETURN datediff(minute, getutcdate(), getdate())"_qs,
                                             u"end"_qs});
        const QString timePoint = Lines({head(u"GetDSTTimePoint"_qs),
                                         u"("_qs,
                                         u"@Month smallint,"_qs,
                                         u"@DOW smallint,"_qs,
                                         u"@Day smallint,"_qs,
                                         u"@Time datetime,"_qs,
                                         u"@Year smallint"_qs,
                                         u")"_qs,
                                         u"RETURNS datetime"_qs,
                                         u"AS"_qs,
                                         u"BEGIN"_qs,
                                         u"\tdeclare @res datetime"_qs,
                                         u"\tif (@Time is null) begin"_qs,
                                         u"\t\tset @res = NULL"_qs,
                                         u"\tend else begin"_qs,
                                         u"\tdeclare @firstday datetime;"_qs,
                                         u"\tset @firstday = dateadd(mm, (@Year-1900)*12 + @Month-1, 0);"_qs,
                                         u"\tdeclare @lastday datetime;"_qs,
                                         u"\tset @lastday = dateadd(dd, -1, dateadd(mm, 1, @firstday))"_qs,
                                         u"\tif @Day = 5 begin"_qs,
                                         u"\t\twhile (datediff(dd, 0, @lastday)+1) % 7 <> @DOW begin"_qs,
                                         u"\t\t\tset @lastday = dateadd(dd, -1, @lastday);"_qs,
                                         u"\t\tend"_qs,
                                         u"\t\tset @res = @lastday;"_qs,
                                         u"\tend else begin"_qs,
                                         u"\t\twhile (datediff(dd, 0, @firstday)+1) % 7 <> @DOW begin"_qs,
                                         u"\t\t\tset @firstday = dateadd(dd, 1, @firstday);"_qs,
                                         u"\t\tend"_qs,
                                         u"\t\tset @res = dateadd(wk, @Day-1, @firstday);"_qs,
                                         u"\tend"_qs,
                                         u"\tset @res = @res+@time;"_qs,
                                         u"\tend"_qs,
                                         u"\treturn @res"_qs,
                                         u"END"_qs});
        const QString point = u"dbo.GetDSTTimePoint("_qs;
        const QString dltArgs = u"@tz_DaylightDateMonth, @tz_DaylightDateDOW, @tz_DaylightDateDay, @tz_DaylightDateTimeUTC, "_qs;
        const QString stdArgs = u"@tz_StandardDateMonth, @tz_StandardDateDOW, @tz_StandardDateDay, @tz_StandardDateTimeUTC, "_qs;
        const QString offsetTZ = Lines({head(u"GetTimeZoneOffsetTZ"_qs),
                                        u"("_qs,
                                        u"@TZID int,"_qs,
                                        u"@ForTimePoint datetime = NULL"_qs,
                                        u")"_qs,
                                        u"RETURNS smallint"_qs,
                                        u"AS"_qs,
                                        u"BEGIN"_qs,
                                        u"\tDECLARE @Result smallint;"_qs,
                                        u"\tDECLARE @tz_Bias smallint;"_qs,
                                        u"\tDECLARE @tz_StandardDateMonth smallint;"_qs,
                                        u"\tDECLARE @tz_StandardDateDOW smallint;"_qs,
                                        u"\tDECLARE @tz_StandardDateDay smallint;"_qs,
                                        u"\tDECLARE @tz_StandardDateTime datetime;"_qs,
                                        u"\tDECLARE @tz_StandardDateTimeUTC datetime;"_qs,
                                        u"\tDECLARE @tz_StandardBias smallint;"_qs,
                                        u"\tDECLARE @tz_DaylightDateMonth smallint;"_qs,
                                        u"\tDECLARE @tz_DaylightDateDOW smallint;"_qs,
                                        u"\tDECLARE @tz_DaylightDateDay smallint;"_qs,
                                        u"\tDECLARE @tz_DaylightDateTime datetime;"_qs,
                                        u"\tDECLARE @tz_DaylightDateTimeUTC datetime;"_qs,
                                        u"\tDECLARE @tz_DaylightBias smallint;"_qs,
                                        u"\tSET\t@Result = dbo.GetDefaultTimeZoneOffset();"_qs,
                                        u"\tSELECT  @tz_Bias = tz_Bias, @tz_StandardDateMonth = tz_StandardDateMonth, @tz_StandardDateDOW = tz_StandardDateDOW,"_qs,
                                        u"\t\t\t@tz_StandardDateDay = tz_StandardDateDay, @tz_StandardDateTime = tz_StandardDateTime, @tz_StandardBias = tz_StandardBias,"_qs,
                                        u"\t\t\t@tz_DaylightDateMonth = tz_DaylightDateMonth, @tz_DaylightDateDOW = tz_DaylightDateDOW, @tz_DaylightDateDay = tz_DaylightDateDay,"_qs,
                                        u"\t\t\t@tz_DaylightDateTime = tz_DaylightDateTime, @tz_DaylightBias = tz_DaylightBias"_qs,
                                        u"\t\tfrom TimeZoneInformation"_qs,
                                        u"\t\twhere tz_id = @tzid"_qs,
                                        u"\tif @tz_bias is null begin"_qs,
                                        u"\t\tset @result = dbo.GetDefaultTimeZoneOffset()"_qs,
                                        u"\tend else begin"_qs,
                                        u"\t\tset @result = @tz_bias;"_qs,
                                        u"\t\tif not (@tz_StandardDateTime is null and @tz_DaylightDateTime is null) begin"_qs,
                                        u"\t\t\tdeclare @dststart datetime;"_qs,
                                        u"\t\t\tdeclare @dstend datetime;"_qs,
                                        u"\t\t\tdeclare @year smallint;"_qs,
                                        u"\t\t\tif @ForTimePoint is NULL begin"_qs,
                                        u"\t\t\t\tset @ForTimePoint = getutcdate()"_qs,
                                        u"\t\t\tend else begin"_qs,
                                        u"\t\t\t\tset @ForTimePoint = dateadd(minute, -@tz_Bias, @ForTimePoint)"_qs,
                                        u"\t\t\tend"_qs,
                                        u"     set @year = datepart(yyyy, @ForTimePoint)"_qs,
                                        u"     set @tz_StandardDateTimeUTC = dateadd(minute, -(@tz_Bias+@tz_DaylightBias), dateadd(dd, -datediff(dd, 0, @tz_StandardDateTime), @tz_StandardDateTime))"_qs,
                                        u"     set @tz_DaylightDateTimeUTC = dateadd(minute, -(@tz_Bias), dateadd(dd, -datediff(dd, 0, @tz_DaylightDateTime), @tz_DaylightDateTime))"_qs,
                                        u"\t\t\tif @tz_DaylightDateMonth > @tz_StandardDateMonth begin"_qs,
                                        u"       if datepart(mm, @fortimepoint) <= @tz_StandardDateMonth begin"_qs,
                                        u"         set @dststart = "_qs + point + dltArgs + u"@year-1)"_qs,
                                        u"       end else begin"_qs,
                                        u"         set @dststart = "_qs + point + dltArgs + u"@year)"_qs,
                                        u"       end;"_qs,
                                        u"       if datepart(mm, @fortimepoint) >= @tz_DaylightDateMonth begin"_qs,
                                        u"         set @dstend = "_qs + point + stdArgs + u"@year+1)"_qs,
                                        u"       end else begin"_qs,
                                        u"         set @dstend = "_qs + point + stdArgs + u"@year)"_qs,
                                        u"       end;"_qs,
                                        u"\t\t\tend else begin"_qs,
                                        u"\t\t\t\tset @dststart = "_qs + point + dltArgs + u"@year)"_qs,
                                        u"\t\t\t\tset @dstend = "_qs + point + stdArgs + u"@year)"_qs,
                                        u"\t\t\tend"_qs,
                                        u"\t\t\tif @ForTimePoint between @dststart and @dstend begin"_qs,
                                        u"\t\t\t\tset @result = @result + @tz_DaylightBias"_qs,
                                        u"\t\t\tend"_qs,
                                        u"\t\tend"_qs,
                                        u"\tend"_qs,
                                        u"\tRETURN @Result"_qs,
                                        u"END"_qs});
        const QString localTime = Lines({head(u"xgetdatetz"_qs), u"("_qs, u"@tzid int"_qs, u") RETURNS datetime"_qs,
                                         u"AS"_qs, u"BEGIN"_qs,
                                         u"\treturn dateadd(minute, dbo.GetTimeZoneOffsetTZ(@tzid, default), getutcdate())"_qs,
                                         u"END"_qs});
        return {defaultOffset, timePoint, offsetTZ, localTime};
    }
};

// MariaDB / MySQL ---------------------------------------------------------------------------
// DAYOFWEEK counts 1 = Sunday whatever the server's settings. Parameters carry a "p" so that
// none is read as a keyword (DAY, TIME, ...).

class TTimeZoneTableMySQL : public TTimeZoneTableSQL {
public:
    TSQLType Kind() const override { return SQL_MYSQL; }

    QStringList CreateFunctionsSQL(const QStringList&) const override
    {
        const auto drop = [](const QString& Name) { return u"DROP FUNCTION IF EXISTS "_qs + Name; };
        const QString defaultOffset = Lines({u"CREATE FUNCTION GetDefaultTimeZoneOffset()"_qs, u"RETURNS int"_qs,
                                             u"NOT DETERMINISTIC NO SQL"_qs,
                                             u"RETURN TIMESTAMPDIFF(MINUTE, UTC_TIMESTAMP(), NOW())"_qs});
        const QString timePoint = Lines({
            u"CREATE FUNCTION GetDSTTimePoint"_qs,
            u"("_qs,
            u"pMonth smallint,"_qs,
            u"pDOW smallint,"_qs,
            u"pDay smallint,"_qs,
            u"pTime datetime(3),"_qs,
            u"pYear smallint"_qs,
            u")"_qs,
            u"RETURNS datetime(3)"_qs,
            u"DETERMINISTIC NO SQL"_qs,
            u"BEGIN"_qs,
            u"\tDECLARE d date;"_qs,
            u"\tIF pTime IS NULL OR pMonth NOT BETWEEN 1 AND 12 THEN"_qs,
            u"\t\tRETURN NULL;"_qs,
            u"\tEND IF;"_qs,
            u"\tSET d = MAKEDATE(pYear, 1) + INTERVAL (pMonth - 1) MONTH;"_qs,
            u"\tIF pDay = 5 THEN"_qs,
            u"\t\tSET d = LAST_DAY(d);"_qs,
            u"\t\tSET d = d - INTERVAL ((DAYOFWEEK(d) - 1 - pDOW + 7) % 7) DAY;"_qs,
            u"\tELSE"_qs,
            u"\t\tSET d = d + INTERVAL ((pDOW - DAYOFWEEK(d) + 1 + 7) % 7 + (pDay - 1) * 7) DAY;"_qs,
            u"\tEND IF;"_qs,
            u"\tRETURN TIMESTAMP(d) + INTERVAL TIMESTAMPDIFF(MICROSECOND, '1900-01-01', pTime) MICROSECOND;"_qs,
            u"END"_qs});
        const QString offsetTZ = Lines({
            u"CREATE FUNCTION GetTimeZoneOffsetTZ"_qs,
            u"("_qs,
            u"pTZID int,"_qs,
            u"pForTimePoint datetime(3)"_qs,
            u")"_qs,
            u"RETURNS smallint"_qs,
            u"NOT DETERMINISTIC READS SQL DATA"_qs,
            u"BEGIN"_qs,
            u"\tDECLARE vResult, vBias, vStdMonth, vStdDOW, vStdDay, vDltMonth, vDltDOW, vDltDay, vDltBias, vYear smallint;"_qs,
            u"\tDECLARE vStdTime, vDltTime, vStdTimeUTC, vDltTimeUTC, vAt, vStart, vStop datetime(3);"_qs,
            u"\tSELECT max(tz_Bias), max(tz_StandardDateMonth), max(tz_StandardDateDOW), max(tz_StandardDateDay),"_qs,
            u"\t\t\tmax(tz_StandardDateTime), max(tz_DaylightDateMonth), max(tz_DaylightDateDOW), max(tz_DaylightDateDay),"_qs,
            u"\t\t\tmax(tz_DaylightDateTime), max(tz_DaylightBias)"_qs,
            u"\t\tINTO vBias, vStdMonth, vStdDOW, vStdDay, vStdTime, vDltMonth, vDltDOW, vDltDay, vDltTime, vDltBias"_qs,
            u"\t\tFROM TimeZoneInformation"_qs,
            u"\t\tWHERE tz_ID = pTZID;"_qs,
            u"\tIF vBias IS NULL THEN"_qs,
            u"\t\tRETURN GetDefaultTimeZoneOffset();"_qs,
            u"\tEND IF;"_qs,
            u"\tSET vResult = vBias;"_qs,
            u"\tIF NOT (vStdTime IS NULL AND vDltTime IS NULL) THEN"_qs,
            u"\t\tIF pForTimePoint IS NULL THEN"_qs,
            u"\t\t\tSET vAt = UTC_TIMESTAMP(3);"_qs,
            u"\t\tELSE"_qs,
            u"\t\t\tSET vAt = pForTimePoint - INTERVAL vBias MINUTE;"_qs,
            u"\t\tEND IF;"_qs,
            u"\t\tSET vYear = YEAR(vAt);"_qs,
            u"\t\tSET vStdTimeUTC = TIMESTAMP('1900-01-01', TIME(vStdTime)) - INTERVAL (vBias + vDltBias) MINUTE;"_qs,
            u"\t\tSET vDltTimeUTC = TIMESTAMP('1900-01-01', TIME(vDltTime)) - INTERVAL vBias MINUTE;"_qs,
            u"\t\tIF vDltMonth > vStdMonth THEN"_qs,
            u"\t\t\tSET vStart = GetDSTTimePoint(vDltMonth, vDltDOW, vDltDay, vDltTimeUTC, IF(MONTH(vAt) <= vStdMonth, vYear - 1, vYear));"_qs,
            u"\t\t\tSET vStop = GetDSTTimePoint(vStdMonth, vStdDOW, vStdDay, vStdTimeUTC, IF(MONTH(vAt) >= vDltMonth, vYear + 1, vYear));"_qs,
            u"\t\tELSE"_qs,
            u"\t\t\tSET vStart = GetDSTTimePoint(vDltMonth, vDltDOW, vDltDay, vDltTimeUTC, vYear);"_qs,
            u"\t\t\tSET vStop = GetDSTTimePoint(vStdMonth, vStdDOW, vStdDay, vStdTimeUTC, vYear);"_qs,
            u"\t\tEND IF;"_qs,
            u"\t\tIF vAt BETWEEN vStart AND vStop THEN"_qs,
            u"\t\t\tSET vResult = vResult + vDltBias;"_qs,
            u"\t\tEND IF;"_qs,
            u"\tEND IF;"_qs,
            u"\tRETURN vResult;"_qs,
            u"END"_qs});
        const QString localTime = Lines({u"CREATE FUNCTION xgetdatetz"_qs, u"("_qs, u"pTZID int"_qs, u") RETURNS datetime(3)"_qs,
                                         u"NOT DETERMINISTIC READS SQL DATA"_qs,
                                         u"RETURN UTC_TIMESTAMP(3) + INTERVAL GetTimeZoneOffsetTZ(pTZID, NULL) MINUTE"_qs});
        return {drop(u"xgetdatetz"_qs),
                drop(u"GetTimeZoneOffsetTZ"_qs),
                drop(u"GetDSTTimePoint"_qs),
                drop(u"GetDefaultTimeZoneOffset"_qs),
                defaultOffset,
                timePoint,
                offsetTZ,
                localTime};
    }
};

// SQLite: the functions are application functions of the process.
class TTimeZoneTableSQLite : public TTimeZoneTableSQL {
public:
    TSQLType Kind() const override { return SQL_SQLITE; }
};

// Access: the table only (no functions).
class TTimeZoneTableAccess : public TTimeZoneTableSQL {
public:
    TSQLType Kind() const override { return SQL_ACCESS; }
    QString CreateTableSQL() const override
    {
        return Lines({u"CREATE TABLE TimeZoneInformation("_qs, u"\ttz_ID COUNTER NOT NULL,"_qs,
                      u"\ttz_Name varchar(100) NOT NULL,"_qs, u"\ttz_NameReg varchar(100) NULL,"_qs,
                      u"\ttz_StandardName varchar(100) NULL,"_qs, u"\ttz_DaylightName varchar(100) NULL,"_qs,
                      u"\ttz_Bias smallint NOT NULL DEFAULT 0,"_qs, u"\ttz_StandardDateMonth smallint NULL DEFAULT 0,"_qs,
                      u"\ttz_StandardDateDOW smallint NULL DEFAULT 0,"_qs, u"\ttz_StandardDateDay smallint NULL DEFAULT 0,"_qs,
                      u"\ttz_StandardDateTime datetime NULL,"_qs, u"\ttz_StandardBias smallint NULL DEFAULT 0,"_qs,
                      u"\ttz_DaylightDateMonth smallint NULL DEFAULT 0,"_qs, u"\ttz_DaylightDateDOW smallint NULL DEFAULT 0,"_qs,
                      u"\ttz_DaylightDateDay smallint NULL DEFAULT 0,"_qs, u"\ttz_DaylightDateTime datetime NULL,"_qs,
                      u"\ttz_DaylightBias smallint NULL DEFAULT 0,"_qs, u"PRIMARY KEY  (tz_ID))"_qs});
    }
};

// SQLite application functions ------------------------------------------------------------

QString SQLiteText(sqlite3_value* V)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(V));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(V)) : QString();
}

// A date-time argument or column: ISO text as the SQLite dialect stores it, or a day number.
std::optional<TDateTime> SQLiteDateTime(int Type, const QString& Text, double Number)
{
    if (Type == SQLITE_NULL)
        return std::nullopt;
    if (Type == SQLITE_TEXT) {
        const TDateTime d = VariantToDateTime(Text);
        if (d == 0)
            return std::nullopt;
        return d;
    }
    return Number;
}

std::optional<TDateTime> ArgDateTime(sqlite3_value* V)
{
    return SQLiteDateTime(sqlite3_value_type(V), SQLiteText(V), sqlite3_value_double(V));
}

void ResultDateTime(sqlite3_context* Ctx, TDateTime Value)
{
    static const QString pattern = CreateSQLDialect(SQL_SQLITE)->DateTimePattern(msWithMilliSeconds);
    const QByteArray text = SQLFormatDateTime(pattern, Value).toUtf8();
    sqlite3_result_text(Ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// The zone row of TZID through the connection the function runs on. False when there is
// none; Error is set when the table cannot be read.
bool ReadZoneRow(sqlite3* Db, std::int32_t TZID, TTimeZoneInformation& Zone, QString& Error)
{
    static const char* const sql =
        "select tz_Bias, tz_StandardDateMonth, tz_StandardDateDOW, tz_StandardDateDay, tz_StandardDateTime, "
        "tz_DaylightDateMonth, tz_DaylightDateDOW, tz_DaylightDateDay, tz_DaylightDateTime, tz_DaylightBias "
        "from TimeZoneInformation where tz_ID = ?";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(Db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        Error = QString::fromUtf8(sqlite3_errmsg(Db));
        sqlite3_finalize(stmt);
        return false;
    }
    sqlite3_bind_int(stmt, 1, TZID);
    const int step = sqlite3_step(stmt);
    bool found = false;
    if (step == SQLITE_ROW) {
        const auto small = [stmt](int Col) { return std::int16_t(sqlite3_column_int(stmt, Col)); };
        const auto time = [stmt](int Col, bool& IsNull) {
            const int type = sqlite3_column_type(stmt, Col);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, Col));
            const std::optional<TDateTime> d = SQLiteDateTime(type, text ? QString::fromUtf8(text) : QString(),
                                                              sqlite3_column_double(stmt, Col));
            IsNull = !d.has_value();
            return d ? TimeOf(*d) : 0.0;
        };
        Zone.Init();
        Zone.tz_ID = TZID;
        Zone.tz_Bias = small(0);
        Zone.tz_StandardDateMonth = small(1);
        Zone.tz_StandardDateDOW = small(2);
        Zone.tz_StandardDateDay = small(3);
        Zone.tz_StandardDateTime = time(4, Zone.tz_StandardDateTimeIsNull);
        Zone.tz_DaylightDateMonth = small(5);
        Zone.tz_DaylightDateDOW = small(6);
        Zone.tz_DaylightDateDay = small(7);
        Zone.tz_DaylightDateTime = time(8, Zone.tz_DaylightDateTimeIsNull);
        Zone.tz_DaylightBias = small(9);
        found = true;
    } else if (step != SQLITE_DONE) {
        Error = QString::fromUtf8(sqlite3_errmsg(Db));
    }
    sqlite3_finalize(stmt);
    return found;
}

void SQLiteDefaultOffset(sqlite3_context* Ctx, int, sqlite3_value**)
{
    sqlite3_result_int(Ctx, GetTimeZoneOffset(TZID_LOCAL));
}

void SQLiteDSTTimePoint(sqlite3_context* Ctx, int, sqlite3_value** Argv)
{
    const std::optional<TDateTime> time = ArgDateTime(Argv[3]);
    for (int i = 0; i < 5; ++i)
        if (sqlite3_value_type(Argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(Ctx);
    if (!time)
        return sqlite3_result_null(Ctx);
    const std::optional<std::int64_t> at =
        DSTTimePointMSecs(sqlite3_value_int(Argv[0]), sqlite3_value_int(Argv[1]), sqlite3_value_int(Argv[2]),
                          DateTimeToLinearMSecs(*time) - BaseMSecs(), sqlite3_value_int(Argv[4]));
    if (!at)
        return sqlite3_result_null(Ctx);
    ResultDateTime(Ctx, LinearMSecsToDateTime(*at));
}

// The offset of zone TZID at the moment (null: now); false with the error set on Ctx.
bool SQLiteZoneOffset(sqlite3_context* Ctx, sqlite3_value* TZID, std::optional<TDateTime> At, std::int16_t& Offset)
{
    TTimeZoneInformation zone;
    QString error;
    if (ReadZoneRow(sqlite3_context_db_handle(Ctx), sqlite3_value_int(TZID), zone, error)) {
        Offset = ZoneOffsetBySQLRule(zone, At, NowUTC());
        return true;
    }
    if (!error.isEmpty()) {
        const QByteArray text = error.toUtf8();
        sqlite3_result_error(Ctx, text.constData(), int(text.size()));
        return false;
    }
    Offset = GetTimeZoneOffset(TZID_LOCAL);
    return true;
}

void SQLiteOffsetTZ(sqlite3_context* Ctx, int Argc, sqlite3_value** Argv)
{
    if (Argc < 1 || Argc > 2) {
        sqlite3_result_error(Ctx, "GetTimeZoneOffsetTZ takes one or two arguments", -1);
        return;
    }
    if (sqlite3_value_type(Argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(Ctx);
    std::int16_t offset = 0;
    if (SQLiteZoneOffset(Ctx, Argv[0], Argc == 2 ? ArgDateTime(Argv[1]) : std::nullopt, offset))
        sqlite3_result_int(Ctx, offset);
}

void SQLiteZoneNow(sqlite3_context* Ctx, int, sqlite3_value** Argv)
{
    if (sqlite3_value_type(Argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(Ctx);
    const TDateTime now = NowUTC();
    std::int16_t offset = 0;
    if (SQLiteZoneOffset(Ctx, Argv[0], std::nullopt, offset))
        ResultDateTime(Ctx, IncLinearMSecs(now, offset * MSecsPerMinute));
}

int SQLiteAutoExtension(sqlite3* Db, const char**, const sqlite3_api_routines*)
{
    return RegisterSQLiteTimeZoneFunctions(Db);
}

// Zones of the update: texts trimmed; a zone without a rule has no change times and no
// extra offsets.
TTimeZoneInformation Normalised(TTimeZoneInformation z)
{
    z.tz_Name = z.tz_Name.Content().trimmed();
    z.tz_StandardName = z.tz_StandardName.Content().trimmed();
    z.tz_DaylightName = z.tz_DaylightName.Content().trimmed();
    if (!z.HasDSTChange()) {
        z.tz_StandardBias = 0;
        z.tz_DaylightBias = 0;
    }
    if (z.tz_StandardDateMonth <= 0) {
        z.tz_StandardDateTime = 0;
        z.tz_StandardDateTimeIsNull = true;
    }
    if (z.tz_DaylightDateMonth <= 0) {
        z.tz_DaylightDateTime = 0;
        z.tz_DaylightDateTimeIsNull = true;
    }
    return z;
}

// A stored change time: the time of day on the base day, 0 (null) when there is none.
TDateTime StoredTime(TDateTime TimeOfDay, bool IsNull)
{
    return IsNull ? 0 : TimeOfDayBase + TimeOfDay;
}

std::atomic<TDDBBase*> g_zoneDB{nullptr};

}  // namespace

// ---- SQL per kind ------------------------------------------------------------------------

QStringList TTimeZoneTableSQL::CreateFunctionsSQL(const QStringList&) const
{
    return {};
}

const TTableDef& TimeZoneInformationTable()
{
    return ZoneTable;
}

std::span<const TColumnDefault> TimeZoneInformationDefaults()
{
    return ZoneDefaults;
}

QString TTimeZoneTableSQL::CreateTableSQL() const
{
    return CreateSchemaDDL(Kind())->CreateTableSQL(ZoneTable, ZoneDefaults);
}

std::unique_ptr<TTimeZoneTableSQL> CreateTimeZoneTableSQL(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return std::make_unique<TTimeZoneTableMSSQL>();
    case SQL_MYSQL: return std::make_unique<TTimeZoneTableMySQL>();
    case SQL_SQLITE: return std::make_unique<TTimeZoneTableSQLite>();
    case SQL_ACCESS: return std::make_unique<TTimeZoneTableAccess>();
    }
    return std::make_unique<TTimeZoneTableSQLite>();
}

bool CreateTimeZoneInformationDDL(TDDBBase& DB, TDBConnection* Connection)
{
    const std::unique_ptr<TTimeZoneTableSQL> kind = CreateTimeZoneTableSQL(DB.DBType());
    TQueryX q(DB);
    q.SetOuterConnection(Connection);
    bool ok = true;
    const auto run = [&q, &ok](const QString& SQL) {
        try {
            q.SQL() = QStringList{SQL};
            q.ExecSQL();
        } catch (const std::exception& e) {
            ToErrorLog(u"CreateTimeZoneInformationDDL: "_qs + ExceptionMessage(e) + u"\n"_qs + SQL);
            ok = false;
        }
    };
    QStringList tables;
    DB.GetTableNames(tables, false);
    if (!tables.contains(QStringLiteral("TimeZoneInformation"), Qt::CaseInsensitive))
        run(kind->CreateTableSQL());
    QStringList existing;
    if (!kind->ExistingFunctionsSelect().isEmpty()) {
        try {
            q.SQL() = QStringList{kind->ExistingFunctionsSelect()};
            q.Open();
            for (; !q.Eof(); q.Next())
                existing << q.Fields()[0].AsString();
            q.Close();
        } catch (const std::exception& e) {
            ToErrorLog(u"CreateTimeZoneInformationDDL: "_qs + ExceptionMessage(e));
            ok = false;
        }
    }
    for (const QString& sql : kind->CreateFunctionsSQL(existing))
        run(sql);
    return ok;
}

// ---- SQLite functions ----------------------------------------------------------------------

int RegisterSQLiteTimeZoneFunctions(sqlite3* Handle)
{
    struct TFunction {
        const char* Name;
        int Args;
        void (*Call)(sqlite3_context*, int, sqlite3_value**);
        int Flags;
    };
    static const TFunction functions[] = {
        {"GetDefaultTimeZoneOffset", 0, &SQLiteDefaultOffset, 0},
        {"GetDSTTimePoint", 5, &SQLiteDSTTimePoint, SQLITE_DETERMINISTIC},
        {"GetTimeZoneOffsetTZ", -1, &SQLiteOffsetTZ, 0},
        {"xgetdatetz", 1, &SQLiteZoneNow, 0},
    };
    for (const TFunction& f : functions) {
        const int rc = sqlite3_create_function_v2(Handle, f.Name, f.Args, SQLITE_UTF8 | f.Flags, nullptr, f.Call,
                                                  nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

void RegisterSQLiteTimeZoneFunctions()
{
    // The entry point is called with the connection that opens; void (*)(void) is SQLite's
    // generic type for it.
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(&SQLiteAutoExtension));
}

// ---- the rules of the functions --------------------------------------------------------------

std::optional<std::int64_t> DSTTimePointMSecs(int Month, int DOW, int Day, std::int64_t TimeOffsetMSecs, int Year)
{
    const QDate day = DSTChangeDate(Year, Month, DOW, Day);
    if (!day.isValid())
        return std::nullopt;
    return DateTimeToLinearMSecs(QDateToDateTime(day)) + TimeOffsetMSecs;
}

std::int16_t ZoneOffsetBySQLRule(const TTimeZoneInformation& Zone, std::optional<TDateTime> StandardLocal,
                                 TDateTime NowUTC)
{
    std::int16_t result = Zone.tz_Bias;
    if (Zone.tz_StandardDateTimeIsNull && Zone.tz_DaylightDateTimeIsNull)
        return result;
    const std::int64_t at = StandardLocal ? DateTimeToLinearMSecs(*StandardLocal) - Zone.tz_Bias * MSecsPerMinute
                                          : DateTimeToLinearMSecs(NowUTC);
    int year, month, day;
    DecodeDate(LinearMSecsToDateTime(at), year, month, day);
    const auto timeOfDay = [](TDateTime t) { return std::int64_t(std::llround(TimeOf(t) * MSecsPerDay)); };
    const auto start = [&](int Year) -> std::optional<std::int64_t> {
        if (Zone.tz_DaylightDateTimeIsNull)
            return std::nullopt;
        return DSTTimePointMSecs(Zone.tz_DaylightDateMonth, Zone.tz_DaylightDateDOW, Zone.tz_DaylightDateDay,
                                 timeOfDay(Zone.tz_DaylightDateTime) - Zone.tz_Bias * MSecsPerMinute, Year);
    };
    const auto stop = [&](int Year) -> std::optional<std::int64_t> {
        if (Zone.tz_StandardDateTimeIsNull)
            return std::nullopt;
        return DSTTimePointMSecs(Zone.tz_StandardDateMonth, Zone.tz_StandardDateDOW, Zone.tz_StandardDateDay,
                                 timeOfDay(Zone.tz_StandardDateTime)
                                     - (Zone.tz_Bias + Zone.tz_DaylightBias) * MSecsPerMinute,
                                 Year);
    };
    std::optional<std::int64_t> from, to;
    if (Zone.tz_DaylightDateMonth > Zone.tz_StandardDateMonth) {  // across the turn of the year
        from = start(month <= Zone.tz_StandardDateMonth ? year - 1 : year);
        to = stop(month >= Zone.tz_DaylightDateMonth ? year + 1 : year);
    } else {
        from = start(year);
        to = stop(year);
    }
    if (from && to && *from <= at && at <= *to)
        result = std::int16_t(result + Zone.tz_DaylightBias);
    return result;
}

// ---- TDTimeZoneInformationSQL ----------------------------------------------------------------

TDTimeZoneInformationSQL::TDTimeZoneInformationSQL(TDDBBase& DB) : qSQL(std::make_unique<TQueryX>(DB))
{
    qSQL->SetStoreHistory(false);
}

TDTimeZoneInformationSQL::~TDTimeZoneInformationSQL() = default;

QStringList TDTimeZoneInformationSQL::SelectStatement() const
{
    return {u"select tz_ID,tz_Name,tz_NameReg,tz_StandardName,tz_DaylightName,tz_Bias,"_qs,
            u"       tz_StandardDateMonth,tz_StandardDateDOW,tz_StandardDateDay,tz_StandardDateTime,tz_StandardBias,tz_DaylightDateMonth,"_qs,
            u"       tz_DaylightDateDOW,tz_DaylightDateDay,tz_DaylightDateTime,tz_DaylightBias"_qs,
            u"from TimeZoneInformation"_qs};
}

TTimeZoneInformation TDTimeZoneInformationSQL::ReadRow() const
{
    const TFields& f = qSQL->Fields();
    const auto small = [&f](int i) { return std::int16_t(f[i].AsInteger()); };
    TTimeZoneInformation z;
    z.tz_ID = f[0].AsInteger();
    z.tz_Name = f[1].AsString();
    z.tz_NameReg = f[2].AsString();
    z.tz_StandardName = f[3].AsString();
    z.tz_DaylightName = f[4].AsString();
    z.tz_Bias = small(5);
    z.tz_StandardDateMonth = small(6);
    z.tz_StandardDateDOW = small(7);
    z.tz_StandardDateDay = small(8);
    z.tz_StandardDateTimeIsNull = f[9].IsNull();
    z.tz_StandardDateTime = z.tz_StandardDateTimeIsNull ? 0 : TimeOf(f[9].AsDateTime());
    z.tz_StandardBias = small(10);
    z.tz_DaylightDateMonth = small(11);
    z.tz_DaylightDateDOW = small(12);
    z.tz_DaylightDateDay = small(13);
    z.tz_DaylightDateTimeIsNull = f[14].IsNull();
    z.tz_DaylightDateTime = z.tz_DaylightDateTimeIsNull ? 0 : TimeOf(f[14].AsDateTime());
    z.tz_DaylightBias = small(15);
    return z;
}

void TDTimeZoneInformationSQL::LoadTimeZones()
{
    const std::unique_lock<std::shared_mutex> lock(VSync);
    qSQL->SQL() = SelectStatement() << u"order by tz_Bias"_qs;
    qSQL->Open();
    VTZList.Init();
    for (; !qSQL->Eof(); qSQL->Next())
        VTZList.Add(ReadRow());
    qSQL->Close();
    ListLoaded();
}

TTimeZoneInformation TDTimeZoneInformationSQL::SelectTimeZoneInformation(std::int32_t _TZID)
{
    TTimeZoneInformation z = TDTimeZoneInformation::SelectTimeZoneInformation(_TZID);
    if (z.tz_ID != 0 || _TZID == TZID_LOCAL)
        return z;
    const std::unique_lock<std::shared_mutex> lock(VSync);
    z = VTZListOrderID.FindByID(_TZID);  // another thread may have added it meanwhile
    if (z.tz_ID != 0)
        return z;
    qSQL->SQL() = SelectStatement() << u"where tz_ID = "_qs + QString::number(_TZID);
    qSQL->Open();
    if (!qSQL->Eof()) {
        z = ReadRow();
        VTZList.Add(z);
        VTZList.SortByBias();
        ListLoaded();
    }
    qSQL->Close();
    return z;
}

bool TDTimeZoneInformationSQL::UpdateRow(const TTimeZoneInformation& Old, const TTimeZoneInformation& New)
{
    TQueryX& q = *qSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("TimeZoneInformation"));
    q.AddHistStr0(QStringLiteral("tz_Name"), New.tz_Name, Old.tz_Name);
    q.AddHistStr0(QStringLiteral("tz_NameReg"), New.tz_NameReg, Old.tz_NameReg);
    q.AddHistStr0(QStringLiteral("tz_StandardName"), New.tz_StandardName, Old.tz_StandardName);
    q.AddHistStr0(QStringLiteral("tz_DaylightName"), New.tz_DaylightName, Old.tz_DaylightName);
    q.AddHistLongZ(QStringLiteral("tz_Bias"), New.tz_Bias, Old.tz_Bias);
    q.AddHistLongZ(QStringLiteral("tz_StandardBias"), New.tz_StandardBias, Old.tz_StandardBias);
    // A rule that is gone leaves NULL in its columns.
    const auto rule = [&q](const QString& Prefix, std::int16_t Month, std::int16_t DOW, std::int16_t Day, TDateTime Time,
                           bool TimeIsNull, std::int16_t OldMonth, std::int16_t OldDOW, std::int16_t OldDay,
                           TDateTime OldTime, bool OldTimeIsNull) {
        const TDateTime oldStored = StoredTime(OldTime, OldTimeIsNull);
        if (Month <= 0) {
            q.AddHistLong0(Prefix + u"Month"_qs, 0, OldMonth);
            q.AddHistLong0(Prefix + u"DOW"_qs, 0, OldDOW);
            q.AddHistLong0(Prefix + u"Day"_qs, 0, OldDay);
            q.AddHistDateTime0(Prefix + u"Time"_qs, 0, oldStored, msWithMilliSeconds);
        } else {
            q.AddHistLongZ(Prefix + u"Month"_qs, Month, OldMonth);
            q.AddHistLongZ(Prefix + u"DOW"_qs, DOW, OldDOW);
            q.AddHistLongZ(Prefix + u"Day"_qs, Day, OldDay);
            q.AddHistDateTime0(Prefix + u"Time"_qs, StoredTime(Time, TimeIsNull), oldStored, msWithMilliSeconds);
        }
    };
    rule(u"tz_StandardDate"_qs, New.tz_StandardDateMonth, New.tz_StandardDateDOW, New.tz_StandardDateDay,
         New.tz_StandardDateTime, New.tz_StandardDateTimeIsNull, Old.tz_StandardDateMonth, Old.tz_StandardDateDOW,
         Old.tz_StandardDateDay, Old.tz_StandardDateTime, Old.tz_StandardDateTimeIsNull);
    q.AddHistLongZ(QStringLiteral("tz_DaylightBias"), New.tz_DaylightBias, Old.tz_DaylightBias);
    rule(u"tz_DaylightDate"_qs, New.tz_DaylightDateMonth, New.tz_DaylightDateDOW, New.tz_DaylightDateDay,
         New.tz_DaylightDateTime, New.tz_DaylightDateTimeIsNull, Old.tz_DaylightDateMonth, Old.tz_DaylightDateDOW,
         Old.tz_DaylightDateDay, Old.tz_DaylightDateTime, Old.tz_DaylightDateTimeIsNull);
    q.SetWhereClause(u"where tz_ID = "_qs + QString::number(Old.tz_ID));
    return ExecUpdateWithHistory(q);
}

std::int32_t TDTimeZoneInformationSQL::InsertRow(const TTimeZoneInformation& Zone)
{
    TQueryX& q = *qSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("TimeZoneInformation"));
    q.AddStr(QStringLiteral("tz_Name"), Zone.tz_Name);
    q.AddStr(QStringLiteral("tz_NameReg"), Zone.tz_NameReg);
    q.AddStr(QStringLiteral("tz_StandardName"), Zone.tz_StandardName);
    q.AddStr(QStringLiteral("tz_DaylightName"), Zone.tz_DaylightName);
    q.AddLong(QStringLiteral("tz_Bias"), Zone.tz_Bias);
    if (Zone.tz_StandardDateMonth > 0) {
        q.AddLongZ(QStringLiteral("tz_StandardDateMonth"), Zone.tz_StandardDateMonth);
        q.AddLongZ(QStringLiteral("tz_StandardDateDOW"), Zone.tz_StandardDateDOW);
        q.AddLongZ(QStringLiteral("tz_StandardDateDay"), Zone.tz_StandardDateDay);
        q.AddDateTime0(QStringLiteral("tz_StandardDateTime"), StoredTime(Zone.tz_StandardDateTime, false), msWithMilliSeconds);
        q.AddLongZ(QStringLiteral("tz_StandardBias"), Zone.tz_StandardBias);
    }
    q.AddLongZ(QStringLiteral("tz_DaylightBias"), Zone.tz_DaylightBias);
    if (Zone.tz_DaylightDateMonth > 0) {
        q.AddLongZ(QStringLiteral("tz_DaylightDateMonth"), Zone.tz_DaylightDateMonth);
        q.AddLongZ(QStringLiteral("tz_DaylightDateDOW"), Zone.tz_DaylightDateDOW);
        q.AddLongZ(QStringLiteral("tz_DaylightDateDay"), Zone.tz_DaylightDateDay);
        q.AddDateTime0(QStringLiteral("tz_DaylightDateTime"), StoredTime(Zone.tz_DaylightDateTime, false), msWithMilliSeconds);
    }
    return q.ExecInsert(QUERY_ID, QStringLiteral("tz_ID"));
}

std::int32_t TDTimeZoneInformationSQL::UpdateTimeZoneTable()
{
    const QList<TTimeZoneInformation> zones =
        FZoneSource ? FZoneSource() : SystemTimeZones(QDate::currentDate().year());
    LoadTimeZones();
    std::int32_t count = 0;
    for (const TTimeZoneInformation& source : zones) {
        if (source.tz_NameReg.Content().isEmpty())
            continue;
        TTimeZoneInformation zone = Normalised(source);
        const std::unique_lock<std::shared_mutex> lock(VSync);
        bool matched = false;
        for (int i = 0; i < VTZList.Count(); ++i) {
            TTimeZoneInformation& entry = VTZList[i];
            if (entry.tz_NameReg != zone.tz_NameReg)
                continue;
            matched = true;
            zone.tz_ID = entry.tz_ID;
            if (UpdateRow(entry, zone)) {
                ToErrorLog(u"TimeZone-Update O: "_qs + entry.ToStr());
                ToErrorLog(u"TimeZone-Update N: "_qs + zone.ToStr());
                ++count;
            }
            entry = zone;
            entry.FoundInCurrentUpdateLoop = true;
        }
        if (!matched) {
            zone.tz_ID = InsertRow(zone);
            zone.FoundInCurrentUpdateLoop = true;
            VTZList.Add(zone);
            ToErrorLog(u"TimeZone-Update I: "_qs + zone.ToStr());
            ++count;
        }
    }
    const std::unique_lock<std::shared_mutex> lock(VSync);
    VTZList.SortByBias();
    ListLoaded();
    return count;
}

void UseTimeZoneTable(TDDBBase& DB)
{
    g_zoneDB = &DB;
    SetUseThisTDTimeZoneInformationClass(
        {&typeid(TDTimeZoneInformationSQL),
         []() -> std::unique_ptr<TDTimeZoneInformation> { return std::make_unique<TDTimeZoneInformationSQL>(*g_zoneDB.load()); }});
}
