#include "exceptions.h"
#include "format_settings.h"
#include "msg_format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    const char16_t* Format;
    QStringList Args;
    const char16_t* Expected;
};

class MsgFormatTest : public ::testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override { SetFormatSettings(TFormatSettings::US()); }
    void TearDown() override { SetFormatSettings(TFormatSettings()); }
};

TEST_P(MsgFormatTest, FormatsDirectives)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatMsgText(QString::fromUtf16(c.Format), c.Args), QString::fromUtf16(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Directives, MsgFormatTest,
    ::testing::Values(FormatCase{u"Query OK [%s record(s)]", {u"12"_qs}, u"Query OK [12 record(s)]"},
                      FormatCase{u"Analysing Query %0d of %1d...", {u"3"_qs, u"10"_qs}, u"Analysing Query 3 of 10..."},
                      FormatCase{u"Palletizing of pallet %0s at %1s", {u"P1"_qs, u"W2"_qs}, u"Palletizing of pallet P1 at W2"},
                      FormatCase{u"%1:s-%0:s-%s", {u"a"_qs, u"b"_qs}, u"b-a-b"},
                      FormatCase{u"[%5d][%-5s][%.3d][%.2s]", {u"-42"_qs, u"ab"_qs, u"7"_qs, u"xyz"_qs}, u"[  -42][ab   ][007][xy]"},
                      FormatCase{u"%x %u %%", {u"255"_qs, u"-1"_qs}, u"FF 4294967295 %"},
                      FormatCase{u"%*d|%.*f", {u"4"_qs, u"7"_qs, u"1"_qs, u"2.26"_qs}, u"   7|2.3"},
                      FormatCase{u"%f %.0f %n", {u"3.14159"_qs, u"2.6"_qs, u"1234567.891"_qs}, u"3.14 3 1,234,567.89"},
                      FormatCase{u"%e|%.3e", {u"12345.678"_qs, u"-0.00012"_qs}, u"1.23456780000000E+004|-1.20E-004"},
                      FormatCase{u"%g|%g|%g", {u"0.5"_qs, u"1e20"_qs, u"-2.5e-7"_qs}, u"0.5|1E20|-2.5E-7"},
                      FormatCase{u"Не найдено: %s", {u"Ωμέγα"_qs}, u"Не найдено: Ωμέγα"}));

TEST(MsgFormat, UsesTheProgramsDecimalSeparator)
{
    SetFormatSettings(TFormatSettings::German());
    EXPECT_EQ(FormatMsgText(u"%.1f|%.2n"_qs, {u"2,26"_qs, u"1234.5"_qs}), u"2,3|1.234,50"_qs);
    SetFormatSettings(TFormatSettings());
}

TEST(MsgFormat, DirectivesThatDoNotFitThrow)
{
    const std::pair<QString, QStringList> faulty[] = {
        {u"%d"_qs, {u"abc"_qs}},        // not a number
        {u"%s and %s"_qs, {u"a"_qs}},   // an argument missing
        {u"%3:s"_qs, {u"a"_qs}},        // index beyond the arguments
        {u"%q"_qs, {u"a"_qs}},          // unknown type
        {u"100 %"_qs, {}},              // directive cut off
        {u"%f"_qs, {u"inf"_qs}},
    };
    for (const auto& [format, args] : faulty)
        EXPECT_THROW(FormatMsgText(format, args), EConvertError) << format.toStdString();
}

}  // namespace
