#include "ini_file.h"
#include "text_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    void WriteRaw(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadRaw(const QString& name) const
    {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(IniFileTest, SectionsAndKeysAreCaseInsensitiveAndKeysMayHoldBlanks)
{
    WriteRaw(u"a.ini"_qs, "; comment\r\n[Language]\r\nCountry Code = 049\r\nPath=C:\\x,y;z\r\n");
    TIniFile ini(Path(u"a.ini"_qs));
    EXPECT_EQ(ini.ReadString(u"LANGUAGE"_qs, u"country code"_qs, u"-"_qs), u"049"_qs);
    EXPECT_EQ(ini.ReadInteger(u"language"_qs, u"COUNTRY CODE"_qs, 0), 49);
    EXPECT_EQ(ini.ReadString(u"Language"_qs, u"Path"_qs, QString()), u"C:\\x,y;z"_qs);  // verbatim
    EXPECT_EQ(ini.ReadString(u"Language"_qs, u"missing"_qs, u"def"_qs), u"def"_qs);
    EXPECT_EQ(ini.ReadInteger(u"Language"_qs, u"Path"_qs, 7), 7);
    EXPECT_TRUE(ini.ValueExists(u"language"_qs, u"PATH"_qs));
    EXPECT_EQ(ini.ReadSection(u"language"_qs), (QStringList{u"Country Code"_qs, u"Path"_qs}));
}

TEST_F(IniFileTest, RewriteKeepsCommentsOrderAndEncoding)
{
    WriteRaw(u"b.ini"_qs, "; keep me\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=\xE4\r\n");  // Windows-1252 "ä"
    {
        TIniFile ini(Path(u"b.ini"_qs));
        EXPECT_EQ(ini.ReadString(u"B"_qs, u"y"_qs, QString()), QString(QChar(0xE4)));
        ini.WriteString(u"a"_qs, u"z"_qs, u"2"_qs);
        ini.WriteString(u"C"_qs, u"new key"_qs, u"\u20AC"_qs);
        ini.WriteBool(u"A"_qs, u"x"_qs, false);
    }
    EXPECT_EQ(ReadRaw(u"b.ini"_qs), QByteArray("; keep me\r\n[A]\r\nx=0\r\nz=2\r\n\r\n[B]\r\ny=\xE4\r\n\r\n[C]\r\nnew key=\x80\r\n"));
}

TEST_F(IniFileTest, NewFilesAreUtf8WithBomAndFoldersAreCreated)
{
    const QString name = u"sub/dir/c.ini"_qs;
    {
        TIniFile ini(Path(name));
        ini.WriteString(u"S"_qs, u"k"_qs, u"Ωmega"_qs);
        EXPECT_TRUE(ini.UpdateFile());
    }
    EXPECT_TRUE(ReadRaw(name).startsWith("\xEF\xBB\xBF[S]\r\nk="));
    TIniFile again(Path(name));
    EXPECT_EQ(again.ReadString(u"s"_qs, u"K"_qs, QString()), u"Ωmega"_qs);
}

TEST_F(IniFileTest, EraseAndDelete)
{
    TIniFile ini(Path(u"d.ini"_qs), false);
    ini.WriteString(u"A"_qs, u"k1"_qs, u"1"_qs);
    ini.WriteString(u"A"_qs, u"k2"_qs, u"2"_qs);
    ini.WriteString(u"B"_qs, u"k"_qs, u"3"_qs);
    ini.DeleteKey(u"a"_qs, u"K1"_qs);
    EXPECT_EQ(ini.ReadSectionValues(u"A"_qs), QStringList{u"k2=2"_qs});
    ini.EraseSection(u"a"_qs);
    EXPECT_EQ(ini.ReadSections(), QStringList{u"B"_qs});
    EXPECT_FALSE(QFile::exists(Path(u"d.ini"_qs)));  // no auto-save, nothing written
}
