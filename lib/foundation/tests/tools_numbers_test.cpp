#include "exceptions.h"
#include "tools.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QString Digits = u"0123456789"_qs;
const QString Letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs;
// A 32-character alphabet as batch numbers use (MOD 33,32).
const QString BatchAlphabet = u"0123456789ABCDEFGHJKLMNPRSTUVWXY"_qs;

QString ExceptionText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

TEST(ToolsNumbersTest, YearBoundsAndParts)
{
    const TDateTime d = EncodeDateTime(2024, 7, 15, 13, 45, 0, 0);
    EXPECT_EQ(Date0101(d), EncodeDate(2024, 1, 1));
    EXPECT_EQ(Date3112(d), EncodeDate(2024, 12, 31));
    EXPECT_EQ(YearofDate(d), 2024);
    EXPECT_EQ(MonthofDate(d), 7);
    EXPECT_EQ(Date0101(EncodeDate(1999, 12, 31)), EncodeDate(1999, 1, 1));
}

TEST(ToolsNumbersTest, SameAndBetweenAreStrict)
{
    const TDateTime a = EncodeDate(2024, 1, 1);
    const double ms = 1.0 / MSecsPerDay;
    EXPECT_TRUE(SameDateTime(a, a + 0.5 * ms, ms));
    EXPECT_FALSE(SameDateTime(a, a + 2 * ms, ms));
    EXPECT_FALSE(SameDateTime(a, a, 0));
    EXPECT_TRUE(BetweenDT(a + 1, a, a + 2));
    EXPECT_FALSE(BetweenDT(a, a, a + 2));
    EXPECT_FALSE(BetweenDT(a + 2, a, a + 2));
}

TEST(ToolsNumbersTest, MroundRoundsHalvesUpForPositiveValues)
{
    struct Case {
        int digits;
        double value;
        double expected;
    };
    const std::vector<Case> cases{
        {2, 2.345, 2.35}, {0, 2.5, 2.0},  {0, 3.5, 4.0},   {2, 1.005, 1.01},  {1, 0.25, 0.3},
        {2, 2.344, 2.34}, {2, 2.346, 2.35}, {0, 2.4, 2.0}, {3, 1.0, 1.0},     {0, -2.5, -2.0},
        {2, 0.125, 0.13}, {2, -0.125, -0.12},  // negative values keep the even rounding
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(mround(c.digits, c.value), c.expected) << c.digits << " " << c.value;
}

TEST(ToolsNumbersTest, MyModGivesTheRemainderWithTheSignOfTheDivisor)
{
    struct Case {
        std::int32_t a;
        std::int32_t b;
        std::int32_t expected;
    };
    const std::vector<Case> cases{
        {7, 3, 1}, {-7, 3, 2}, {7, -3, -2}, {-7, -3, -1}, {6, 3, 0}, {0, 5, 0},
        {5, 0, 5},  // no division by zero
        {std::numeric_limits<std::int32_t>::min(), -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyMod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

TEST(ToolsNumbersTest, Iso7064HybridCheckCharacter)
{
    EXPECT_EQ(GetCheckCharISO7064Hybrid(u"0794"_qs, Digits), u"5"_qs);
    EXPECT_EQ(GetCheckCharISO7064Hybrid(u"0"_qs, Digits), u"2"_qs);
    EXPECT_EQ(GetCheckCharISO7064Hybrid(QString(), Digits), QString());
    EXPECT_EQ(ExceptionText([] { GetCheckCharISO7064Hybrid(u"07a4"_qs, Digits); }),
              u"GetCheckCharISO7064Hybrid: Character a not found (07a4)"_qs);
    EXPECT_EQ(ExceptionText([] { GetCheckCharISO7064Hybrid(u"1"_qs, QString()); }),
              u"GetCheckCharISO7064Hybrid: Character 1 not found (1)"_qs);
}

TEST(ToolsNumbersTest, Iso7064HybridDetectsEverySingleSubstitution)
{
    const QString text = u"24K7M0XY"_qs;
    const QString check = GetCheckCharISO7064Hybrid(text, BatchAlphabet);
    ASSERT_EQ(check.size(), 1);
    for (int i = 0; i < text.size(); ++i) {
        for (const QChar other : BatchAlphabet) {
            if (other == text.at(i))
                continue;
            QString changed = text;
            changed[i] = other;
            EXPECT_NE(GetCheckCharISO7064Hybrid(changed, BatchAlphabet), check) << changed.toStdString();
        }
    }
}

TEST(ToolsNumbersTest, IncCharCountsLikeAnOdometer)
{
    struct Case {
        QString text;
        int keep;
        QString alphabet;
        QString expected;
    };
    const std::vector<Case> cases{
        {u"ABZZ"_qs, 2, Letters, u"ABAAA"_qs}, {u"ABZZ"_qs, 4, Letters, u"ABZZA"_qs},
        {u"AZ"_qs, 0, Letters, u"BA"_qs},      {u"AZ"_qs, 1, Letters, u"AAA"_qs},
        {u"9"_qs, 0, Digits, u"00"_qs},        {u"99"_qs, 0, Digits, u"000"_qs},
        {u"19"_qs, 0, Digits, u"20"_qs},       {u"AB"_qs, 3, Letters, u"AB"_qs},
        {QString(), 0, Digits, u"0"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncChar(c.text, c.keep, c.alphabet), c.expected) << c.text.toStdString() << " keep " << c.keep;

    EXPECT_THROW(IncChar(u"A7"_qs, 0, Letters), Exception);
    EXPECT_THROW(IncChar(u"7Z"_qs, 0, Letters), Exception);
    EXPECT_THROW(IncChar(u"AB"_qs, 1, QString()), Exception);
    EXPECT_EQ(IncChar(u"7A"_qs, 1, Letters), u"7B"_qs);  // the kept prefix is not checked
}
