#include "string_types.h"

#include <gtest/gtest.h>

TEST(TStringTest, AssignmentCutsToCapacity)
{
    struct Case {
        QString in;
        QString stored;
    };
    const Case cases[] = {
        {u"ABCDEFGHIJ"_qs, u"ABCDEFGH"_qs},
        {u""_qs, u""_qs},
        {u"ABCDEFGH"_qs, u"ABCDEFGH"_qs},
        {u"äöüÄÖÜßé€"_qs, u"äöüÄÖÜßé"_qs},
    };
    for (const Case& c : cases) {
        TString8 s = c.in;
        EXPECT_EQ(QString(s), c.stored) << c.in.toStdString();
    }
}

TEST(TStringTest, CapacityCountsUtf16Units)
{
    // A character outside the basic plane takes two units; a cut may split it, as the
    // database column would.
    TString2 s = QString::fromUtf16(u"a\U0001F600");
    EXPECT_EQ(QString(s).size(), 2);
}

TEST(TStringTest, ConcatenationIsUnbounded)
{
    TString8 a = u"ABCDEFGH"_qs;
    const QString joined = a + u"IJ"_qs;
    EXPECT_EQ(joined, u"ABCDEFGHIJ"_qs);
    TString8 back = joined;
    EXPECT_EQ(QString(back), u"ABCDEFGH"_qs);
    EXPECT_EQ(u"x"_qs + TString4(u"yz"_qs), u"xyz"_qs);
    EXPECT_EQ(TString4(u"ab"_qs) + TString4(u"cd"_qs), u"abcd"_qs);
}

TEST(TStringTest, EqualityIsExactAndCaseSensitive)
{
    EXPECT_NE(TString8(u"abc"_qs), TString8(u"ABC"_qs));
    EXPECT_NE(TString8(u"abc"_qs), TString8(u"abc "_qs));
    EXPECT_EQ(TString8(u"abc"_qs), TString8(u"abc"_qs));
}

TEST(TStringTest, GetCharGivesBlankOutsideTheContent)
{
    EXPECT_EQ(TString1().GetChar(1), QChar(u' '));
    EXPECT_EQ(TString60(u"A"_qs).GetChar(1), QChar(u'A'));
    EXPECT_EQ(TString60(QString(60, u'x')).GetChar(61), QChar(u' '));
}
