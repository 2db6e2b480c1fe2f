#include "para_tables.h"

#include "dm_para.h"
#include "server_time.h"
#include "time_zones.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace {

constexpr double OneMinute = 1.0 / MinsPerDay;

double Minutes(double Days)
{
    return Days * MinsPerDay;
}

}  // namespace

TEST(ServerClockTest, TheClientClockMayDifferByATenthOfADay)
{
    const TDateTime server = EncodeDateTime(2024, 3, 5, 12, 0, 0, 0);
    struct Case {
        double ClientMinutesAhead;
        bool Agrees;
    };
    for (const Case& c : {Case{0, true}, Case{120, true}, Case{144, true}, Case{150, false}, Case{-144, true},
                          Case{-145, false}}) {
        EXPECT_EQ(ClientClockAgrees(server, server + c.ClientMinutesAhead * OneMinute), c.Agrees) << c.ClientMinutesAhead;
    }
}

TEST(ServerClockTest, EachKindReadsTheClockWithItsOwnStatements)
{
    const auto mssql = CreateServerClockSQL(SQL_MSSQL);
    EXPECT_EQ(mssql->ServerTimeAndOffsetSelect(), QStringLiteral("select getdate(), getutcdate()"));
    EXPECT_EQ(mssql->ServerTimeExSelect(-2), QStringLiteral("select getutcdate(), 0"));
    EXPECT_EQ(mssql->ServerTimeExSelect(7), QStringLiteral("select dbo.xgetdatetz(7), dbo.GetTimeZoneOffsetTZ(7, DEFAULT)"));
    const auto access = CreateServerClockSQL(SQL_ACCESS);
    EXPECT_EQ(access->ServerTimeUTCSelect(), QStringLiteral("select now()"));
    EXPECT_EQ(access->ServerTimeExSelect(7), QStringLiteral("select now(), 0"));
    // No T-SQL on the other kinds; SQLite shares the client's clock.
    const auto mysql = CreateServerClockSQL(SQL_MYSQL);
    EXPECT_EQ(mysql->ServerTimeExSelect(7), QStringLiteral("select xgetdatetz(7), GetTimeZoneOffsetTZ(7, NULL)"));
    const auto sqlite = CreateServerClockSQL(SQL_SQLITE);
    EXPECT_TRUE(sqlite->ServerTimeSelect().isEmpty());
    EXPECT_TRUE(sqlite->ServerTimeExSelect(-2).isEmpty());
    EXPECT_TRUE(sqlite->ServerTimeExSelect(0).isEmpty());
}

class ServerTimeTest : public ParaDbTest {};

TEST_P(ServerTimeTest, ServerTimesAgreeWithTheClockOfThisComputer)
{
    TDMPara para(DB());
    const TDateTime utc = NowUTC();
    const TDateTime serverUTC = para.SelectServerTimeUTC();
    EXPECT_NEAR(Minutes(serverUTC - utc), 0, 1);
    const TDateTime serverLocal = para.SelectServerTimeAndTimeZoneOffset();
    const int localOffset = QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()) / 60;
    EXPECT_NEAR(Minutes(para.TZOffset()), localOffset, 0.01);
    EXPECT_NEAR(Minutes(serverLocal - utc), localOffset, 1);
    EXPECT_NEAR(Minutes(para.SelectServerTime() - serverLocal), 0, 1);

    const TDateTimeEx inUTC = para.SelectServerTimeEx(TZID_UTC);
    EXPECT_EQ(inUTC.GetTZO(), 0);
    EXPECT_NEAR(Minutes(inUTC.GetLocal() - utc), 0, 1);
    const TDateTimeEx own = para.SelectServerTimeEx(TZID_LOCAL);
    EXPECT_EQ(own.GetTZO(), localOffset);
    EXPECT_NEAR(Minutes(own.GetUTC() - utc), 0, 1);
}

TEST_P(ServerTimeTest, TheClientClockIsCheckedAgainstTheServerInUTC)
{
    TDMPara para(DB());
    double ahead = 0;
    para.SetClientClock([&ahead] { return NowUTC() + ahead; });
    EXPECT_TRUE(para.CheckClientTime());
    ahead = 120 * OneMinute;
    EXPECT_TRUE(para.CheckClientTime());
    ahead = 150 * OneMinute;
    // SQLite runs in this process: its clock is the client's, so they always agree.
    EXPECT_EQ(para.CheckClientTime(), !IsMySQL());
}

TEST_P(ServerTimeTest, TheClockIsSetToTheServersMomentOnlyWhenTheProcessMay)
{
    TDMPara para(DB());
    TDateTime target = 0;
    para.SetClockSetter([&target](TDateTime UTC, QString&) {
        target = UTC;
        return true;
    });
    EXPECT_TRUE(para.SetClientTimeToServer());
    EXPECT_NEAR(Minutes(target - NowUTC()), 0, 1);

    para.SetClockSetter([](TDateTime, QString& Error) {
        Error = QStringLiteral("not permitted");
        return false;
    });
    EXPECT_FALSE(para.SetClientTimeToServer());
}

INSTANTIATE_PARA_TEST_SUITE(ServerTimeTest);
