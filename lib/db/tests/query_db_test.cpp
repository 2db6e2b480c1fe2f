#include "db_fixture.h"

#include "db_connection.h"

using BookingTest = DbTest;

TEST_P(BookingTest, SmokeInsertSelect)
{
    CreateBookingTables();
    TQueryX q(DB());
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("A'1\\x"));
    const int id = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    EXPECT_GT(id, 0);
    EXPECT_EQ(Scalar(QStringLiteral("select BARCODE from BEHAELTER")), QStringLiteral("A'1\\x"));
}

INSTANTIATE_DB_TEST_SUITE(BookingTest);
