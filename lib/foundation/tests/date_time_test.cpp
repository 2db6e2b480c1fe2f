#include "date_time.h"

#include <gtest/gtest.h>

TEST(DateTimeTest, DayNumbersMatchTheStoredRepresentation)
{
    EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(EncodeDate(2024, 3, 5), 45356.0);
    EXPECT_DOUBLE_EQ(EncodeDateTime(2024, 3, 5, 6, 0, 0, 0), 45356.25);
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
}

TEST(DateTimeTest, DecodeRoundTripsToTheMillisecond)
{
    const TDateTime v = EncodeDateTime(2024, 2, 29, 23, 59, 59, 999);
    int y, m, d, h, n, s, z;
    ASSERT_TRUE(DecodeDateTime(v, y, m, d, h, n, s, z));
    EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, z}), (std::vector<int>{2024, 2, 29, 23, 59, 59, 999}));
    ASSERT_TRUE(DecodeDateTime(-1.25, y, m, d, h, n, s, z));
    EXPECT_EQ((std::vector<int>{y, m, d, h, n}), (std::vector<int>{1899, 12, 29, 6, 0}));
}

TEST(DateTimeTest, ImpossibleDatesGiveZero)
{
    TDateTime r = 7;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, r));
    EXPECT_EQ(r, 7);
    EXPECT_EQ(EncodeDate(2024, 13, 1), 0);
    EXPECT_EQ(EncodeDateTime(2024, 1, 1, 24, 0, 0, 0), 0);
    int y, m, d, h, n, s, z;
    EXPECT_FALSE(DecodeDateTime(1e12, y, m, d, h, n, s, z));
    EXPECT_EQ(y, 0);
}

TEST(DateTimeTest, DateAndTimeParts)
{
    const TDateTime v = EncodeDateTime(2024, 3, 5, 12, 0, 0, 0);
    EXPECT_DOUBLE_EQ(DateOf(v), EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(TimeOf(v), 0.5);
    EXPECT_TRUE(HasTimeOfDay(v));
    EXPECT_FALSE(HasTimeOfDay(EncodeDate(2024, 3, 5)));
    EXPECT_EQ(QDateTimeToDateTime(DateTimeToQDateTime(v)), v);
    EXPECT_FALSE(DateTimeToQDateTime(0).isValid());
}

TEST(DateTimeTest, RangeEndsDecodeWithTheirTimeOfDay)
{
    int y, m, d, h, n, s, z;
    ASSERT_TRUE(DecodeDateTime(EncodeDateTime(1, 1, 1, 6, 0, 0, 0), y, m, d, h, n, s, z));
    EXPECT_EQ((std::vector<int>{y, m, d, h}), (std::vector<int>{1, 1, 1, 6}));
    ASSERT_TRUE(DecodeDateTime(EncodeDateTime(9999, 12, 31, 23, 59, 59, 999), y, m, d, h, n, s, z));
    EXPECT_EQ((std::vector<int>{y, m, d, h}), (std::vector<int>{9999, 12, 31, 23}));
    EXPECT_FALSE(DecodeDateTime(-693594.0, y, m, d, h, n, s, z));
}

TEST(DateTimeTest, ShiftsRunForwardAlsoBeforeTheBaseDay)
{
    // 1899-12-29 06:00 plus one hour is 07:00 of that day, not 05:00.
    EXPECT_DOUBLE_EQ(IncLinearMSecs(-1.25, 3600000), EncodeDateTime(1899, 12, 29, 7, 0, 0, 0));
    EXPECT_DOUBLE_EQ(IncLinearMSecs(EncodeDate(1899, 12, 30), -3600000), EncodeDateTime(1899, 12, 29, 23, 0, 0, 0));
}
