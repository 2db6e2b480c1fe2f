#include "conversions.h"
#include "exceptions.h"

#include <cmath>
#include <random>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Pins the program's format settings for one test and restores them afterwards.
class ConversionsTest : public ::testing::Test {
protected:
    void TearDown() override { SetFormatSettings(saved); }
    static void UseGerman() { SetFormatSettings(TFormatSettings::German()); }
    static void UseUS() { SetFormatSettings(TFormatSettings::US()); }

private:
    TFormatSettings saved = FormatSettings();
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(IntegerToText, WidthsFillsAndZeroForms)
{
    EXPECT_EQ(itoa(5, 3), u"  5"_qs);
    EXPECT_EQ(itoa(12345, 3), u"12345"_qs);  // never cut
    EXPECT_EQ(itoa(0, 3), u"  0"_qs);
    EXPECT_EQ(itoa(-5, 0), u"-5"_qs);
    EXPECT_EQ(itoa(5, -3), u"5"_qs);
    EXPECT_EQ(itoa(std::numeric_limits<std::int32_t>::min()), u"-2147483648"_qs);
    EXPECT_EQ(itoa0(0, 3), u"   "_qs);
    EXPECT_EQ(itoa0(0, -3), QString());
    EXPECT_EQ(itoa0(4, 3), u"  4"_qs);
    EXPECT_EQ(ltoa(-12, 4), u" -12"_qs);
    EXPECT_EQ(ltoa0(0, 2), u"  "_qs);
    EXPECT_EQ(ltoa64(std::numeric_limits<std::int64_t>::min(), 0), u"-9223372036854775808"_qs);
    EXPECT_EQ(ltoa64(10000000000LL, 12), u" 10000000000"_qs);
    EXPECT_EQ(itoasub(7, 3, u'0'), u"007"_qs);
    EXPECT_EQ(itoasub(-7, 3, u'0'), u"0-7"_qs);
    EXPECT_EQ(itoasub(1234, 2, u'0'), u"1234"_qs);
    EXPECT_EQ(itoasub(7, -1, u'0'), u"7"_qs);
    EXPECT_EQ(IntToOct(8), u"10"_qs);
    EXPECT_EQ(IntToOct(0), QString());
    EXPECT_EQ(IntToOct(-8), QString());
    EXPECT_EQ(BoolStr(true, u"J"_qs, u"N"_qs), u"J"_qs);
    EXPECT_EQ(BoolStr(false, u"J"_qs, u"N"_qs), u"N"_qs);
}

TEST(TextToInteger, DropsForeignCharactersAndStopsAtLaterMinusOrOverflow)
{
    const struct {
        const char16_t* text;
        std::int32_t value;
    } cases[] = {
        {u" 1 234 ", 1234},
        {u"abc", 0},
        {u"", 0},
        {u"-", 0},
        {u"12-3", 12},
        {u"2024-03-05", 2024},
        {u"-12-3", 12},  // a later minus drops the sign
        {u"5-", 5},
        {u"-42", -42},
        {u"x-4y2", -42},
        {u"--5", -5},
        {u"2147483647", 2147483647},
        {u"2147483648", 214748364},  // stops at the digit that would overflow
        {u"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {u"-2147483649", -214748364},
        {u"99999999999", 999999999},
        {u"-99999999999-3", -999999999},  // stopped by the overflow, not by the minus
        {u"-2147483648-1", 214748364},    // unsigned, the magnitude does not fit
        {u"\u0661\u0662", 0},              // only the digits 0-9 count
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(atoi(text), c.value) << text.toStdString();
        EXPECT_EQ(atol(text), c.value) << text.toStdString();
    }
    EXPECT_EQ(atol64(u"9223372036854775807"_qs), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(atol64(u"-9223372036854775808"_qs), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(atol64(u"99999999999999999999"_qs), 999999999999999999LL);
    EXPECT_EQ(atol64(u"-12345678901-2"_qs), 12345678901LL);
    EXPECT_EQ(atob(u"300"_qs), 44);
    EXPECT_EQ(atob(u"-1"_qs), 255);
    EXPECT_EQ(atob(u"255"_qs), 255);
}

TEST_F(ConversionsTest, FloatReadersAreForgivingAndNeverThrow)
{
    const struct {
        const char16_t* text;
        double ator;
        double atork;
    } cases[] = {
        {u"1.5kg", 1.5, 1.5},
        {u"1,5", 15, 1.5},  // ator drops the comma
        {u"", 0, 0},
        {u"- 3.5", -3.5, -3.5},
        {u"1E5", 100000, 100000},
        {u"1e5", 15, 15},  // only upper-case E is kept
        {u"1E-3", 0.001, 0.001},
        {u"1.2.3", 1.2, 1.2},
        {u"1.234,5", 1.2345, 1.234},
        {u"E", 0, 0},
        {u"1E", 1, 1},
        {u"-", 0, 0},
        {u"--1", 0, 0},
        {u".", 0, 0},
        {u"1E400", 0, 0},
        {u"-1E99999999999", 0, 0},
        {u"NAN", 0, 0},
        {u"inf", 0, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(ator(text), c.ator) << text.toStdString();
        EXPECT_DOUBLE_EQ(atork(text), c.atork) << text.toStdString();
    }
    const QString huge = QString(100000, u'9') + u".5"_qs;
    EXPECT_EQ(ator(huge), 0);
    EXPECT_EQ(ator(u"0."_qs + QString(500, u'0') + u'1'), 0);
}

TEST_F(ConversionsTest, TryStrToRkAcceptsOnlyWholeNumbers)
{
    const struct {
        const char16_t* text;
        bool ok;
        double value;
    } cases[] = {
        {u"", true, 0},
        {u"1E5", true, 100000},
        {u"1e5", false, 0},
        {u"1,5", true, 1.5},
        {u"-2.5", true, -2.5},
        {u".5", true, 0.5},
        {u"1.5kg", false, 0},
        {u" 1", false, 0},
        {u"1.2.3", false, 0},
        {u"1,2.3", false, 0},
        {u"E", false, 0},
        {u"-", false, 0},
        {u"1E", false, 0},
        {u"1E400", false, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        double value = 99;
        EXPECT_EQ(TryStrToRk(text, value), c.ok) << text.toStdString();
        EXPECT_DOUBLE_EQ(value, c.value) << text.toStdString();
    }
}

TEST_F(ConversionsTest, AtorlTakesTheLastSeparatorAsDecimalSeparator)
{
    UseGerman();
    EXPECT_DOUBLE_EQ(atorl(u"1.234,5"_qs), 1234.5);
    EXPECT_DOUBLE_EQ(atorl(u"1,234.5"_qs), 0);  // the point becomes a comma: two commas
    EXPECT_DOUBLE_EQ(atorl(u"12.5"_qs), 12.5);
    EXPECT_DOUBLE_EQ(atorl(u"1,5 kg"_qs), 1.5);
    EXPECT_DOUBLE_EQ(atorl(u"-1,5E2"_qs), -150);
    EXPECT_DOUBLE_EQ(atorl(u""_qs), 0);
    EXPECT_DOUBLE_EQ(atorl(u"E"_qs), 0);
    EXPECT_DOUBLE_EQ(atorl(u"1E400"_qs), 0);
    EXPECT_EQ(AlternativeCommaSeparator(), u"."_qs);
    UseUS();
    EXPECT_DOUBLE_EQ(atorl(u"1,234.5"_qs), 1234.5);
    EXPECT_DOUBLE_EQ(atorl(u"1.234,5"_qs), 0);
    EXPECT_DOUBLE_EQ(atorl(u"12,5"_qs), 12.5);
    EXPECT_EQ(AlternativeCommaSeparator(), u","_qs);
}

TEST_F(ConversionsTest, FixedPointWriters)
{
    const struct {
        double value;
        int width;
        int decimals;
        const char16_t* text;
    } cases[] = {
        {2, 6, 2, u"  2.00"},
        {0.1, 0, -1, u"0.1"},
        {1.0 / 3, 0, -1, u"0.33333333333"},  // no exact text up to 10 decimals
        {2.5, 0, -1, u"2.5"},
        {1e300, 0, -1, u"1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
        {1.5, 0, -7, u"1.5"},
        {0.125, 0, 2, u"0.13"},  // halves round away from zero
        {-2.5, 0, 0, u"-3"},
        {-0.5, 0, 0, u"-1"},
        {9.5, 0, 0, u"10"},
        {-999.5, 0, 0, u"-1000"},
        {0.9375, 0, 3, u"0.938"},
        {2.675, 0, 2, u"2.67"},  // 2.675 is stored just below
        {-0.001, 6, 2, u"  0.00"},
        {-1.25, 7, 1, u"   -1.3"},
        {12.5, -4, 1, u"12.5"},
        {kNaN, 5, 2, u"  NAN"},
        {kInf, 0, 2, u"INF"},
        {-kInf, 0, -1, u"-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtoa(c.value, c.width, c.decimals), QString::fromUtf16(c.text)) << c.value << " " << c.decimals;
    EXPECT_EQ(rtoa(1.5, 0, 1000).size(), 102);  // decimals are capped, not allocated blindly
    EXPECT_EQ(rtoa0(0, 4, 1), u"    "_qs);
    EXPECT_EQ(rtoa0(0, -2, 1), QString());
    EXPECT_EQ(rtoa0(1, 4, 1), u" 1.0"_qs);
    EXPECT_EQ(rtoak(1.5, 0, 2), u"1,50"_qs);
    EXPECT_EQ(rtoak(-1.5, 6, 2), u" -1,50"_qs);
    EXPECT_EQ(rtoak0(0, 6, 2), QString());
    EXPECT_EQ(rtoak0(2, 6, 2), u"  2,00"_qs);
    EXPECT_EQ(rtoex(0.25, 0, -1), u"0,25"_qs);
    EXPECT_EQ(rtoex0(0, 6, 2), u"      "_qs);
    EXPECT_EQ(rtoex0(3, 0, 1), u"3,0"_qs);
}

TEST(FixedPointWriters, RoundExactlyWithHalvesAwayFromZero)
{
    // Values with short binary fractions (exact halves at some decimals) and arbitrary ones.
    std::mt19937_64 random(20240305);
    std::uniform_int_distribution<int> numerator(-100000, 100000);
    std::uniform_int_distribution<int> shift(0, 12);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        const double value = i % 2 == 0 ? std::ldexp(numerator(random), -shift(random)) : any(random);
        const int decimals = i % 9;
        QString expected = QString::number(value, 'f', decimals);  // rounds halves away from zero
        if (expected.startsWith(u'-') && expected.count(u'0') + expected.count(u'.') == expected.size() - 1)
            expected.remove(0, 1);
        ASSERT_EQ(rtoa(value, 0, decimals), expected) << value << " " << decimals;
    }
}

TEST_F(ConversionsTest, RtoalFollowsFormatSettingsAndPrecision)
{
    const TFormatSettings de = TFormatSettings::German();
    const TFormatSettings us = TFormatSettings::US();
    const struct {
        double value;
        int width;
        int decimals;
        const char16_t* german;
        const char16_t* us;
    } cases[] = {
        {1234.5678, 0, 2, u"1234,57", u"1234.57"},
        {123.456, 3, 2, u"123,46", u"123.46"},     // precision 5
        {123.456, 1, 2, u"123,00", u"123.00"},     // precision 3: digits beyond it become 0
        {12345.6, 1, 2, u"1,23E4", u"1.23E4"},     // more integer digits than precision 3
        {1e20, 0, 2, u"1E20", u"1E20"},
        {-1.5e20, 0, 0, u"-1,5E20", u"-1.5E20"},
        {0.1, 0, 20, u"0,10000000000000000000", u"0.10000000000000000000"},  // no binary noise
        {123456.789, 0, 12, u"123456,789000000000", u"123456.789000000000"},
        {0.00123456789, 1, 8, u"0,00123457", u"0.00123457"},
        {2.5, 0, -1, u"2,5", u"2.5"},
        {1.0 / 3, 0, -1, u"0,33333333333", u"0.33333333333"},
        {0, 0, 2, u"0,00", u"0.00"},
        {-0.001, 0, 2, u"0,00", u"0.00"},
        {7, -5, 1, u"7,0", u"7.0"},
        {kNaN, 0, 2, u"NAN", u"NAN"},
        {-kInf, 3, 2, u"-INF", u"-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtoal(c.value, c.width, c.decimals, de), QString::fromUtf16(c.german)) << c.value;
        EXPECT_EQ(rtoal(c.value, c.width, c.decimals, us), QString::fromUtf16(c.us)) << c.value;
    }
    EXPECT_EQ(rtoal(0, 0, 2, de, true), QString());
    EXPECT_EQ(rtoal(0.5, 0, 2, de, true), u"0,50"_qs);

    UseGerman();
    EXPECT_EQ(rtoal(1.5, 0, 2), u"1,50"_qs);
    EXPECT_EQ(rtoal(0, 0, 2, true), QString());
    EXPECT_EQ(rtoafl(1234567.891, 0, 2), u"1.234.567,89"_qs);
    EXPECT_EQ(rtoafl(-123456, 0, 0), u"-123.456"_qs);
    EXPECT_EQ(rtoafl(999.5, 0, 0), u"1.000"_qs);
    EXPECT_EQ(rtoafl(0, 0, 1, true), QString());
    UseUS();
    EXPECT_EQ(rtoal(1.5, 0, 2), u"1.50"_qs);
    EXPECT_EQ(rtoafl(1234567.891, 0, 2), u"1,234,567.89"_qs);
    EXPECT_EQ(rtoafl(123, 0, 0), u"123"_qs);
}

TEST(Runde, RoundsThroughTheFixedPointText)
{
    EXPECT_DOUBLE_EQ(Runde(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(Runde(2.675, 2), 2.67);
    EXPECT_DOUBLE_EQ(Runde(-1.25, 1), -1.3);
    EXPECT_DOUBLE_EQ(Runde(1234.5, 0), 1235);
    EXPECT_DOUBLE_EQ(Runde(0.1 + 0.2, -1), 0.3);  // no exact short text: 11 decimals
    EXPECT_EQ(Runde(-0.001, 2), 0);
    EXPECT_TRUE(std::isnan(Runde(kNaN, 2)));
    EXPECT_EQ(Runde(kInf, 2), kInf);
    EXPECT_DOUBLE_EQ(Runde(1e300, 2), 1e300);
}

TEST(TextEditing, BlanksCasesAndFilters)
{
    EXPECT_EQ(KillSp(u"  ab  "_qs), u"  ab"_qs);
    EXPECT_EQ(KillSp(u"ab\t"_qs), u"ab\t"_qs);
    EXPECT_EQ(NoSpace(u"  ab  "_qs), u"ab  "_qs);
    EXPECT_EQ(DelSpace(u" a\tb c "_qs), u"abc"_qs);
    EXPECT_EQ(sblank(u"a b "_qs, u'_'), u"a_b_"_qs);
    EXPECT_EQ(SubChar(u"a.b.c"_qs, u'.', u'/'), u"a/b/c"_qs);
    EXPECT_EQ(KtoP(u"1,5,6"_qs), u"1.5.6"_qs);
    EXPECT_EQ(KillInvalidCharDB(u"a\tb\r\n  "_qs), u"a b"_qs);
    EXPECT_EQ(KillInvalidCharDB(u"\tx"_qs), u" x"_qs);
    EXPECT_EQ(KillInvalidCharDBWideString(u"\u20AC\n"_qs), u"\u20AC"_qs);
    EXPECT_EQ(KillInvalidCharFileName(u"a:b/c*?\"<>|\\d  "_qs), u"a_b_c______\\d"_qs);
    EXPECT_EQ(StrUpCase(u"straße äé"_qs), u"STRAßE ÄÉ"_qs);  // same length
    EXPECT_EQ(ChrLowCase(u'Ä'), QChar(u'ä'));
    EXPECT_EQ(ChrLowCase(u'É'), QChar(u'É'));
    EXPECT_EQ(StrLowCase(u"ÄÖÜ ABC É1"_qs), u"äöü abc É1"_qs);
    EXPECT_EQ(StrUpLowCase(u"hELLO"_qs), u"Hello"_qs);
    EXPECT_EQ(StrUpLowCase(u"äBÜ"_qs), u"äbü"_qs);
    EXPECT_EQ(StrUpLowCase(QString()), QString());
    EXPECT_EQ(NurAlfa(u"Äpfel 12"_qs), u"Äpfel"_qs);
    EXPECT_EQ(NurAlfa(u"äß"_qs), QString());
    EXPECT_EQ(StrToChar(QString()), QChar(u' '));
    EXPECT_EQ(StrToChar(u"xy"_qs), QChar(u'x'));

    TCharSet digits;
    for (char c = '0'; c <= '9'; ++c)
        digits.set(static_cast<unsigned char>(c));
    EXPECT_EQ(FilterString(u"a1b2\u20AC"_qs, digits), u"12"_qs);
    EXPECT_EQ(FilterStringNegative(u"a1b2\u20AC"_qs, digits), u"ab\u20AC"_qs);
}

TEST(TextEditing, PaddingCuttingAndAlignment)
{
    EXPECT_EQ(dsfill(u"ab"_qs, u'*', 4), u"ab**"_qs);
    EXPECT_EQ(dsfill(u"abcdef"_qs, u'*', 3), u"abcdef"_qs);
    EXPECT_EQ(dslen(u"abcdef"_qs, 3), u"abc"_qs);
    EXPECT_EQ(dslen(u"ab"_qs, 4), u"ab  "_qs);
    EXPECT_EQ(dslen(u"ab"_qs, -1), QString());
    EXPECT_EQ(dsmax(u"abcdef"_qs, 3), u"abc"_qs);
    EXPECT_EQ(dsmax(u"abc"_qs, 3, true), u"abc"_qs);
    EXPECT_EQ(AlignRight(u"abc"_qs, 3, u'0'), u"abc"_qs);
    EXPECT_EQ(AlignRight(u"7"_qs, 3, u'0'), u"007"_qs);
    EXPECT_EQ(Rechtsb(u"abc"_qs, 3, u'0'), u"0abc"_qs);
    EXPECT_EQ(Rechtsb(u"ab"_qs, 5, u' '), u"    ab"_qs);
    EXPECT_EQ(Rechtsb(u"abcdef"_qs, 3, u'0'), u"abcdef"_qs);
    EXPECT_EQ(Rechtsb(u"ab"_qs, -2, u'0'), u"ab"_qs);
    EXPECT_EQ(StrCenter(u"ab"_qs, 5, u'*'), u"*ab**"_qs);
    EXPECT_EQ(StrCenter(u"ab"_qs, 6, u'*'), u"**ab**"_qs);
    EXPECT_EQ(StrCenter(u"abc"_qs, 3, u'*'), u"abc"_qs);
    EXPECT_EQ(StrCenter(QString(), -3, u'*'), QString());
}

TEST(TextEditing, DsmaxRaisesWithTheCutText)
{
    try {
        dsmax(u"abcdef"_qs, 3, true);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"dsmax: string (abc) to long, length:6, maxlen:3"_qs);
    }
    EXPECT_THROW(dsmax(u"a"_qs, -1, true), Exception);
}

TEST(TextEditing, SubStringScansFromTheLeft)
{
    const struct {
        const char16_t* text;
        const char16_t* old;
        const char16_t* replacement;
        const char16_t* result;
    } cases[] = {
        {u"a,b,c", u",", u", ", u"a, b, c"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},  // continues right after the inserted text
        {u"aabb", u"ab", u"a", u"aa"},      // a longer old re-examines the inserted text
        {u"''''", u"''", u"'", u"'"},
        {u"abcabc", u"abc", u"", u""},
        {u"xabcx", u"abc", u"", u"xx"},
        {u"Abc", u"a", u"x", u"Abc"},  // case-sensitive
        {u"abc", u"", u"x", u"abc"},   // an empty old changes nothing
        {u"", u"a", u"b", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubString(QString::fromUtf16(c.text), QString::fromUtf16(c.old), QString::fromUtf16(c.replacement)), QString::fromUtf16(c.result))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Splitting, ExplodeAndImplode)
{
    const struct {
        const char16_t* separator;
        const char16_t* text;
        int count;
        QStringList parts;
    } cases[] = {
        {u",", u"a,,b", 0, {u"a"_qs, QString(), u"b"_qs}},
        {u",", u",a", 0, {QString(), u"a"_qs}},
        {u",", u"a,", 0, {u"a"_qs}},
        {u",", u",", 0, {QString()}},
        {u",", u"a,b,c", 2, {u"a"_qs, u"b,c"_qs}},
        {u",", u"a,b,c", 1, {u"a,b,c"_qs}},
        {u",", u"a,b,c", 5, {u"a"_qs, u"b"_qs, u"c"_qs}},
        {u"::", u"a::b::", 0, {u"a"_qs, u"b"_qs}},
        {u"", u"abc", 0, {u"abc"_qs}},
        {u",", u"", 0, {}},
        {u",", u"a", -1, {}},
    };
    for (const auto& c : cases) {
        QStringList parts{u"old"_qs};
        Explode(QString::fromUtf16(c.separator), QString::fromUtf16(c.text), c.count, parts);
        EXPECT_EQ(parts, c.parts) << QString::fromUtf16(c.text).toStdString() << " " << c.count;
    }

    QList<std::int32_t> numbers{9};
    ExplodeToInt(u","_qs, u"1,x,-3"_qs, 0, numbers);
    EXPECT_EQ(numbers, (QList<std::int32_t>{1, 0, -3}));
    ExplodeToInt(QString(), u"12a"_qs, 0, numbers);
    EXPECT_EQ(numbers, QList<std::int32_t>{12});

    EXPECT_EQ(Implode(u"-"_qs, {u"a"_qs, u"b"_qs, u"c"_qs}), u"a-b-c"_qs);
    EXPECT_EQ(Implode(u"-"_qs, {}), QString());
}

TEST(Splitting, CharacterCodeTexts)
{
    EXPECT_EQ(NumToString(u"72,105"_qs, u','), u"Hi"_qs);
    EXPECT_EQ(NumToString(u"72,,105"_qs, u','), u"H"_qs);  // the first empty field ends the text
    EXPECT_EQ(NumToString(QString(), u','), QString());
    EXPECT_EQ(NumToString(u"8364;65"_qs, u';'), u"\u20ACA"_qs);
    EXPECT_EQ(NumToString(u"99999999999,-1"_qs, u',').size(), 2);  // out-of-range codes keep their low 16 bits
    EXPECT_EQ(StringToNum(u"Hi"_qs), u"72,105"_qs);
    EXPECT_EQ(StringToNum(QString()), QString());
    const QString text = u"Gas \u20AC 5"_qs;
    EXPECT_EQ(NumToString(StringToNum(text), u','), text);
}
