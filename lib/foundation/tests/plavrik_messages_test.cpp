#include "exceptions.h"
#include "msg_test_support.h"
#include "plavrik_messages.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class PlavrikMessagesTest : public CatalogueTest {
protected:
    void TearDown() override
    {
        // Back to the English texts for the other tests.
        PlavrikMessages::LoadMessages();
    }
};

TEST_F(PlavrikMessagesTest, EntriesAreNumberedAsForm393Texts)
{
    const std::pair<int, int> numbers[] = {{0, 1}, {137, 138}, {300, 301}, {301, 362}, {305, 366}};
    for (const auto& [index, text] : numbers)
        EXPECT_EQ(PlavrikMessages::TextNumber(index), text) << index;
    EXPECT_EQ(PlavrikMessages::Text(0), u"It is not allowed to build in a bundle in another bundle!"_qs);
    EXPECT_EQ(PlavrikMessages::Text(69), u"Invalid field \"%s\""_qs);
    EXPECT_EQ(PlavrikMessages::Text(266), u"New: "_qs);
    EXPECT_EQ(PlavrikMessages::Text(305), u"Invalid date: Invalid year!"_qs);
    EXPECT_EQ(PlavrikMessages::Text(306), QString());
    EXPECT_EQ(PlavrikMessages::Text(-1), QString());
}

TEST_F(PlavrikMessagesTest, WithoutACatalogueTheEnglishEntryIsFormatted)
{
    ASSERT_EQ(DMMsg(), nullptr);
    EXPECT_EQ(PlavrikMessages::imFormatMsg(8, {u"8"_qs}), u"The new password must have a minimum length of 8 digits."_qs);
    EXPECT_EQ(PlavrikMessages::imFormatMsg(51, {u"P-17"_qs, u"W01"_qs}), u"Palletizing of pallet P-17 at W01 already booked!"_qs);
    EXPECT_THROW(PlavrikMessages::imFormatMsg(8, {}), EConvertError);
    EXPECT_EQ(PlavrikMessages::imFormatMsg(400, {}), QString());
}

TEST_F(PlavrikMessagesTest, TranslatedThroughTheCatalogue)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=vodivur-DE.MSG\r\nAUTOCREATE=1\r\n");
    WriteMsg(u"DE"_qs, {u"393\t000200\tT\tBarcode fehlt!"_qs, u"393\t013800\tT\tHöchstmenge je Palette: %d"_qs,
                        u"393\t036200\tT\tPalette zur Prüfung fällig!"_qs, u"393\t000900\tT\tMindestens %s Stellen"_qs});
    {
        auto m = Create();
        PlavrikMessages::LoadMessages();
        EXPECT_EQ(PlavrikMessages::Text(1), u"Barcode fehlt!"_qs);
        EXPECT_EQ(PlavrikMessages::Text(301), u"Palette zur Prüfung fällig!"_qs);
        EXPECT_EQ(PlavrikMessages::Text(2), u"Barcode already exists!"_qs);
        EXPECT_EQ(PlavrikMessages::imFormatMsg(137, {u"24"_qs}), u"Höchstmenge je Palette: 24"_qs);
        EXPECT_EQ(PlavrikMessages::imFormatMsg(8, {u"6"_qs}), u"Mindestens 6 Stellen"_qs);
        EXPECT_EQ(PlavrikMessages::imFormatMsg(13, {u"5"_qs}), u"Query OK [5 record(s)]"_qs);
    }
    // Every message became a text of the file.
    const QString file = QString::fromUtf8(ReadFile(MsgPath(u"DE"_qs)).mid(3));
    EXPECT_EQ(file.split(u"\r\n"_qs).filter(QRegularExpression(u"^393\t"_qs)).size(), 306 + 1);  // and the description
    EXPECT_TRUE(file.startsWith(u"393\t000000\t_*\t"_qs + QString(26, u'=') + u"Plavrik common data module messages\r\n"_qs));
    EXPECT_TRUE(file.contains(u"393\t036600\tT*\tInvalid date: Invalid year!\r\n"_qs));
    EXPECT_TRUE(file.contains(u"393\t030100\tT*\tLogout:\r\n"_qs));
}

}  // namespace
