#include "server_time.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

QString Num(std::int32_t Value)
{
    return QString::number(Value);
}

class TServerClockMSSQL : public TServerClockSQL {
public:
    QString ServerTimeSelect() const override { return QStringLiteral("select getdate()"); }
    QString ServerTimeUTCSelect() const override { return QStringLiteral("select getutcdate()"); }
    QString ServerTimeAndOffsetSelect() const override { return QStringLiteral("select getdate(), getutcdate()"); }
    QString ServerTimeExSelect(std::int32_t TZID) const override
    {
        if (TZID == -2)
            return QStringLiteral("select getutcdate(), 0");
        return u"select dbo.xgetdatetz("_qs + Num(TZID) + u"), dbo.GetTimeZoneOffsetTZ("_qs + Num(TZID) + u", DEFAULT)"_qs;
    }
};

// Access has no zone functions: the server's local time with offset 0.
class TServerClockAccess : public TServerClockSQL {
public:
    QString ServerTimeSelect() const override { return QStringLiteral("select now()"); }
    QString ServerTimeUTCSelect() const override { return QStringLiteral("select now()"); }
    QString ServerTimeAndOffsetSelect() const override { return QStringLiteral("select now(), now()"); }
    QString ServerTimeExSelect(std::int32_t) const override { return QStringLiteral("select now(), 0"); }
};

// MariaDB keeps the zone functions as stored functions.
class TServerClockMySQL : public TServerClockSQL {
public:
    QString ServerTimeSelect() const override { return QStringLiteral("select now(3)"); }
    QString ServerTimeUTCSelect() const override { return QStringLiteral("select utc_timestamp(3)"); }
    QString ServerTimeAndOffsetSelect() const override { return QStringLiteral("select now(3), utc_timestamp(3)"); }
    QString ServerTimeExSelect(std::int32_t TZID) const override
    {
        if (TZID == -2)
            return QStringLiteral("select utc_timestamp(3), 0");
        return u"select xgetdatetz("_qs + Num(TZID) + u"), GetTimeZoneOffsetTZ("_qs + Num(TZID) + u", NULL)"_qs;
    }
};

// SQLite runs inside this process: its clock is the client's. A zone other than UTC and the
// computer's own is computed by the zone functions of the connection.
class TServerClockSQLite : public TServerClockSQL {
public:
    QString ServerTimeSelect() const override { return QString(); }
    QString ServerTimeUTCSelect() const override { return QString(); }
    QString ServerTimeAndOffsetSelect() const override { return QString(); }
    QString ServerTimeExSelect(std::int32_t TZID) const override
    {
        if (TZID == -2 || TZID == 0)
            return QString();
        return u"select xgetdatetz("_qs + Num(TZID) + u"), GetTimeZoneOffsetTZ("_qs + Num(TZID) + u")"_qs;
    }
};

constexpr std::int64_t UnixEpochMSecs = 25569 * MSecsPerDayInt;  // 1970-01-01 as a day number

}  // namespace

std::unique_ptr<TServerClockSQL> CreateServerClockSQL(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return std::make_unique<TServerClockMSSQL>();
    case SQL_ACCESS: return std::make_unique<TServerClockAccess>();
    case SQL_MYSQL: return std::make_unique<TServerClockMySQL>();
    case SQL_SQLITE: return std::make_unique<TServerClockSQLite>();
    }
    return std::make_unique<TServerClockSQLite>();
}

bool ClientClockAgrees(TDateTime ServerUTC, TDateTime ClientUTC)
{
    return ServerUTC - ClientClockTolerance <= ClientUTC && ClientUTC <= ServerUTC + ClientClockTolerance;
}

TDateTime ClientLocalTime(TDateTime UTC)
{
    const std::int64_t msecs = DateTimeToLinearMSecs(UTC);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs - UnixEpochMSecs, Qt::UTC);
    return LinearMSecsToDateTime(msecs + std::int64_t(QTimeZone::systemTimeZone().offsetFromUtc(at)) * 1000);
}

bool MaySetSystemClock()
{
    // The effective capabilities of the process, as the kernel reports them.
    constexpr int CapSysTime = 25;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!status.atEnd()) {
        const QByteArray line = status.readLine().trimmed();
        if (!line.startsWith("CapEff:"))
            continue;
        bool ok = false;
        const qulonglong caps = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (caps >> CapSysTime & 1) != 0;
    }
    return false;
}

bool SetSystemClockUTC(TDateTime UTC, QString& Error)
{
    if (!MaySetSystemClock()) {
        Error = QStringLiteral("this process may not set the clock (no CAP_SYS_TIME)");
        return false;
    }
    const std::int64_t msecs = DateTimeToLinearMSecs(UTC) - UnixEpochMSecs;
    if (msecs <= 0) {
        Error = QStringLiteral("no valid time to set");
        return false;
    }
    timespec ts{};
    ts.tv_sec = time_t(msecs / 1000);
    ts.tv_nsec = long(msecs % 1000) * 1000000L;
    if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
        Error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}
