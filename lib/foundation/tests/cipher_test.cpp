#include "cipher.h"
#include "settings.h"

#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

namespace {

QString Codes(std::initializer_list<char16_t> codes)
{
    QString s;
    for (const char16_t c : codes)
        s += QChar(c);
    return s;
}

// Points the system settings at a private INI file for the test.
class StoredPasswordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = qgetenv("VREK_SETTINGS_FILE");
        qputenv("VREK_SETTINGS_FILE", dir.filePath(u"settings.ini"_qs).toLocal8Bit());
    }
    void TearDown() override
    {
        if (saved.isNull())
            qunsetenv("VREK_SETTINGS_FILE");
        else
            qputenv("VREK_SETTINGS_FILE", saved);
    }
    QTemporaryDir dir;
    QByteArray saved;
};

}  // namespace

TEST(Cipher, RotateBitsTurnsTheLowByte)
{
    const struct {
        std::uint16_t value;
        std::int32_t amount;
        std::uint16_t result;
    } cases[] = {
        {0x01, 1, 0x80},    // positive: right
        {0x01, -1, 0x02},   // negative: left
        {0x0181, 0, 0x81},  // the high byte is dropped
        {0x81, 8, 0x81},
        {0x81, -9, 0x03},
        {0x41, 3, 0x28},
        {0x80, std::numeric_limits<std::int32_t>::max(), 0x01},
        {0x81, std::numeric_limits<std::int32_t>::min(), 0x81},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotateBits(c.value, c.amount), c.result) << c.value << " " << c.amount;
}

TEST(Cipher, KnownEncipheredTexts)
{
    EXPECT_EQ(StrToHex(EncryptionWithPassword(u"AB"_qs, QString(), true)), u"5012"_qs);
    // Key "abcd": the fifth position uses the first letter again.
    EXPECT_EQ(StrToHex(EncryptionWithPassword(u"AAAAA"_qs, u"abcd"_qs, true)), u"28140A5028"_qs);
    QString result = u"old"_qs;
    EncryptionWithPassword(QString(), u"abcd"_qs, true, result);
    EXPECT_EQ(result, QString());
}

TEST(Cipher, WritingThenReadingGivesTheTextBack)
{
    QString all;
    for (char16_t c = 0; c < 256; ++c)
        all += QChar(c);
    for (const QString& key : {QString(), u"abcd"_qs, u"y"_qs, u"\u20AC\u00FF"_qs}) {
        const QString stored = EncryptionWithPassword(all, key, true);
        EXPECT_EQ(stored.size(), all.size());
        EXPECT_NE(stored, all);
        EXPECT_EQ(EncryptionWithPassword(stored, key, false), all) << key.toStdString();
        EXPECT_EQ(EncryptionWithPassword(HexToStr(StrToHex(stored)), key, false), all);
    }
    // Only the low byte of a character above 255 survives.
    const QString euro = EncryptionWithPassword(EncryptionWithPassword(u"\u20AC"_qs, u"abcd"_qs, true), u"abcd"_qs, false);
    EXPECT_EQ(euro, Codes({0xAC}));
}

TEST(HexText, PairsDigitsAndInvalidInput)
{
    EXPECT_EQ(HexB(0), u"00"_qs);
    EXPECT_EQ(HexB(0x5A), u"5A"_qs);
    EXPECT_EQ(HexB(255), u"FF"_qs);
    EXPECT_EQ(StrToHex(u"A\u20AC"_qs), u"41AC"_qs);
    EXPECT_EQ(StrToHex(QString()), QString());

    const struct {
        const char16_t* hex;
        QString toStr;
        QString strictly;
    } cases[] = {
        {u"4a4B", Codes({74, 75}), Codes({74, 75})},
        {u"414", u"A"_qs, u"A"_qs},  // a final odd digit is ignored
        {u"41zz42", u"AAB"_qs, u"A"_qs},
        {u"zz41", Codes({0, 0x41}), QString()},
        {u"4 42", Codes({0, 0x42}), QString()},
        {u"FF", Codes({255}), Codes({255})},
        {u"", QString(), QString()},
        {u"\u20AC\u20AC", Codes({0}), QString()},
    };
    for (const auto& c : cases) {
        const QString hex = QString::fromUtf16(c.hex);
        EXPECT_EQ(HexToStr(hex), c.toStr) << hex.toStdString();
        EXPECT_EQ(HexStrToString(hex), c.strictly) << hex.toStdString();
    }
}

TEST(HexText, SingleDigitsKnowOnlyUpperCase)
{
    const struct {
        char16_t ch;
        std::uint8_t value;
    } digits[] = {{u'0', 0}, {u'1', 1}, {u'9', 9}, {u'A', 10}, {u'F', 15}, {u'a', 0}, {u'f', 0}, {u'G', 0}, {u' ', 0}, {0x20AC, 0}};
    for (const auto& d : digits)
        EXPECT_EQ(HexCToW(QChar(d.ch)), d.value) << static_cast<int>(d.ch);

    const struct {
        const char16_t* text;
        std::int32_t value;
    } pairs[] = {{u"0F", 15}, {u"F0", 240}, {u"ff", 0}, {u"FF", 255}, {u"A", 10}, {u"", 0}, {u"1A9", 26}};
    for (const auto& p : pairs)
        EXPECT_EQ(Hex2toi(QString::fromUtf16(p.text)), p.value) << QString::fromUtf16(p.text).toStdString();
}

TEST_F(StoredPasswordTest, WithoutSettingTheKeyIsEmpty)
{
    EXPECT_EQ(InstallationCipherKey(), QString());
    EXPECT_EQ(EncryptStoredPassword(u"AB"_qs), u"5012"_qs);
    EXPECT_EQ(DecryptStoredPassword(u"5012"_qs), u"AB"_qs);
}

TEST_F(StoredPasswordTest, TheInstallationKeyComesFromTheSettings)
{
    TSystemSettings::SetValue(u"Security/CipherKey"_qs, u"abcd"_qs);
    EXPECT_EQ(InstallationCipherKey(), u"abcd"_qs);
    EXPECT_EQ(EncryptStoredPassword(u"AAAAA"_qs), u"28140A5028"_qs);
    EXPECT_EQ(DecryptStoredPassword(u"28140a5028"_qs), u"AAAAA"_qs);  // lower-case hex reads as well
    const QString password = u"S3cret!\u00E4"_qs;
    EXPECT_EQ(DecryptStoredPassword(EncryptStoredPassword(password)), password);
    // Damaged stored values give a defined text, never a crash.
    EXPECT_EQ(DecryptStoredPassword(u"5"_qs), QString());
    EXPECT_EQ(DecryptStoredPassword(u"zz"_qs).size(), 1);
    EXPECT_EQ(DecryptStoredPassword(QString()), QString());
}
