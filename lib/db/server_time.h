#ifndef DB_SERVER_TIME_H
#define DB_SERVER_TIME_H

#include "date_time.h"
#include "db_types.h"

#include <QString>

#include <cstdint>
#include <memory>

// The statements that read the database server's clock, one class per database kind. An
// empty statement means that the kind shares the client's clock (SQLite, an embedded
// database): the client's clock answers without a statement.
class TServerClockSQL {
public:
    virtual ~TServerClockSQL() = default;

    // One column: the server's local time.
    virtual QString ServerTimeSelect() const = 0;
    // One column: the server's UTC time.
    virtual QString ServerTimeUTCSelect() const = 0;
    // Two columns: the server's local time and its UTC time of the same moment.
    virtual QString ServerTimeAndOffsetSelect() const = 0;
    // Two columns: the current time in zone TZID (-2 UTC, 0 the server's own zone) and that
    // zone's offset in minutes.
    virtual QString ServerTimeExSelect(std::int32_t TZID) const = 0;
};

std::unique_ptr<TServerClockSQL> CreateServerClockSQL(TSQLType Kind);

// The tolerance of the clock check: 0.1 day (144 minutes).
constexpr double ClientClockTolerance = 0.1;

// Whether the client's UTC clock lies within the tolerance of the server's UTC clock
// (bounds included).
bool ClientClockAgrees(TDateTime ServerUTC, TDateTime ClientUTC);

// This computer's local time at a UTC moment (its zone's offset at that moment).
TDateTime ClientLocalTime(TDateTime UTC);

// Whether this process may set the computer's clock (the capability CAP_SYS_TIME).
bool MaySetSystemClock();
// Sets the computer's clock to a UTC moment, only when the process may; false with the
// reason otherwise.
bool SetSystemClockUTC(TDateTime UTC, QString& Error);

#endif
