#include "tools.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    QString text;
    QString separator;
    QStringList fields;
};

// Reads fields until the position passes the end, as callers loop.
QStringList ParseAll(const QString& text, const QString& separator)
{
    QStringList result;
    int pos = 1;
    while (pos <= text.size()) {
        QString field;
        ParseStr(text, pos, separator, field);
        result << field;
    }
    return result;
}

}  // namespace

TEST(ToolsTextTest, ParseStrSplitsFieldsAndMovesBehindTheSeparator)
{
    const std::vector<ParseCase> cases{
        {u"a;b;c"_qs, u";"_qs, {u"a"_qs, u"b"_qs, u"c"_qs}},
        {u"a;;b"_qs, u";"_qs, {u"a"_qs, QString(), u"b"_qs}},
        {u";a"_qs, u";"_qs, {QString(), u"a"_qs}},
        {u"a;"_qs, u";"_qs, {u"a"_qs}},
        // A longer separator: the next field starts at its second character.
        {u"x::y"_qs, u"::"_qs, {u"x"_qs, u":y"_qs}},
        {u"abc"_qs, u";"_qs, {u"abc"_qs}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAll(c.text, c.separator), c.fields) << c.text.toStdString();

    int pos = 4;
    QString field = u"old"_qs;
    ParseStr(u"a;b"_qs, pos, u";"_qs, field);
    EXPECT_EQ(field, QString());
    EXPECT_EQ(pos, 4);
}

TEST(ToolsTextTest, IniParseStringStopsAtTheEndAndLeavesThePositionBeyondIt)
{
    const QString text = u"one\ttwo\t"_qs;
    int pos = 1;
    QString field;
    IniParseString(text, pos, u'\t', field);
    EXPECT_EQ(field, u"one"_qs);
    EXPECT_EQ(pos, 5);
    IniParseString(text, pos, u'\t', field);
    EXPECT_EQ(field, u"two"_qs);
    EXPECT_EQ(pos, 9);
    IniParseString(text, pos, u'\t', field);
    EXPECT_EQ(field, QString());
    EXPECT_EQ(pos, 9);

    pos = 5;
    IniParseString(u"abc\tdef"_qs, pos, u'\t', field);
    EXPECT_EQ(field, u"def"_qs);
    EXPECT_EQ(pos, 8);
}

TEST(ToolsTextTest, FromOneStrKeepsEmptyFieldsOnlyWhenAskedAndNeverAtTheEnd)
{
    struct Case {
        QString text;
        bool keepEmpty;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {u"a;;b"_qs, true, {u"a"_qs, QString(), u"b"_qs}},
        {u"a;;b"_qs, false, {u"a"_qs}},
        {u"a;b;"_qs, true, {u"a"_qs, u"b"_qs}},
        {u";a"_qs, true, {QString(), u"a"_qs}},
        {QString(), true, {}},
        {u"a;b;c"_qs, false, {u"a"_qs, u"b"_qs, u"c"_qs}},
    };
    for (const auto& c : cases) {
        QStringList list{u"stale"_qs};
        FromOneStr(c.text, list, u';', true, c.keepEmpty);
        EXPECT_EQ(list, c.expected) << c.text.toStdString() << " keepEmpty=" << c.keepEmpty;
    }
    QStringList list{u"x"_qs};
    FromOneStr(u"y"_qs, list, u';', false, false);
    EXPECT_EQ(list, (QStringList{u"x"_qs, u"y"_qs}));
}

TEST(ToolsTextTest, IsMemberOfStrEndsAtTheFirstEmptyField)
{
    EXPECT_TRUE(IsMemberOfStr(u"AB;CD;EF"_qs, u"CD"_qs, u';'));
    EXPECT_FALSE(IsMemberOfStr(u"AB;CD;EF"_qs, u"cd"_qs, u';'));
    EXPECT_TRUE(IsMemberOfStr(u"AB;CD;EF"_qs, u"cd"_qs, u';', true));
    EXPECT_FALSE(IsMemberOfStr(u"AB;;EF"_qs, u"EF"_qs, u';'));
    EXPECT_FALSE(IsMemberOfStr(u"AB;CD"_qs, QString(), u';'));
    EXPECT_FALSE(IsMemberOfStr(u"ABC"_qs, u"AB"_qs, u';'));
}

TEST(ToolsTextTest, CharacterCounts)
{
    EXPECT_EQ(CountCharFromStr(u"a,b,,c"_qs, u','), 3);
    EXPECT_EQ(CountCharFromStr(QString(), u','), 0);
    EXPECT_EQ(CountCharFromStr(QString(QChar()) + u"a"_qs, QChar()), 0);

    EXPECT_EQ(CountChar(u"a;b\\;c;d"_qs, u';'), 3);
    EXPECT_EQ(CountChar(u"a;b\\;c;d"_qs, u';', u'\\'), 2);
    EXPECT_EQ(CountChar(u";x"_qs, u';', u'\\'), 1);

    int pos = -1, count = -1;
    CountCharInStr(u"ab--c---"_qs, u'-', pos, count);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(count, 2);
    CountCharInStr(u"abc"_qs, u'-', pos, count);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(count, 0);

    pos = 5;
    CountCharInStrEx(u"ab--c---"_qs, u'-', pos, count);
    EXPECT_EQ(pos, 8);  // the run's last character
    EXPECT_EQ(count, 3);
    pos = 1;
    CountCharInStrEx(u"ab--c---"_qs, u'-', pos, count);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(count, 2);
    pos = 9;
    CountCharInStrEx(u"ab--c---"_qs, u'-', pos, count);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(count, 0);
}

TEST(ToolsTextTest, PrintKeyAndClosingBracket)
{
    EXPECT_EQ(GetPrintKey(u"Label <LBL01> A4"_qs), u"LBL01"_qs);
    EXPECT_EQ(GetPrintKey(u"Label LBL01"_qs), u"Label LBL01"_qs);
    EXPECT_EQ(GetPrintKey(u"only <open"_qs), u"only <open"_qs);
    EXPECT_EQ(GetPrintKey(u"a>b<c"_qs), QString());

    EXPECT_EQ(GetClosingBracketIdx(QString()), 0);
    EXPECT_EQ(GetClosingBracketIdx(u"(a(b)c)d"_qs), 7);
    EXPECT_EQ(GetClosingBracketIdx(u"(a(b)c"_qs), 7);
    EXPECT_EQ(GetClosingBracketIdx(u"a)(b)"_qs), 6);  // the early ")" goes below zero, not to it
    EXPECT_EQ(GetClosingBracketIdx(u"x(y)"_qs), 4);
}

TEST(ToolsTextTest, CopyAndPositionCountFromOne)
{
    EXPECT_EQ(StrCopy(u"abcdef"_qs, 2, 3), u"bcd"_qs);
    EXPECT_EQ(StrCopy(u"abcdef"_qs, 3), u"cdef"_qs);
    EXPECT_EQ(StrCopy(u"abcdef"_qs, 5, 10), u"ef"_qs);
    EXPECT_EQ(StrCopy(u"abcdef"_qs, 7, 1), QString());
    EXPECT_EQ(StrCopy(u"abcdef"_qs, 0, 2), u"ab"_qs);

    EXPECT_EQ(PosEx(u"ab"_qs, u"xabyab"_qs), 2);
    EXPECT_EQ(PosEx(u"ab"_qs, u"xabyab"_qs, 3), 5);
    EXPECT_EQ(PosEx(u"ab"_qs, u"xabyab"_qs, 6), 0);
    EXPECT_EQ(PosEx(u"ab"_qs, u"xabyab"_qs, 0), 0);
    EXPECT_EQ(PosEx(QString(), u"xab"_qs), 0);
}

TEST(ToolsTextTest, StringListsCompareLineByLineAndAppend)
{
    const QStringList a{u"x"_qs, u"y"_qs};
    EXPECT_TRUE(CompStrList(a, QStringList{u"x"_qs, u"y"_qs}));
    EXPECT_FALSE(CompStrList(a, QStringList{u"x"_qs, u"Y"_qs}));
    EXPECT_FALSE(CompStrList(a, QStringList{u"x"_qs}));
    QStringList target{u"a"_qs};
    StringListAdd(target, a);
    EXPECT_EQ(target, (QStringList{u"a"_qs, u"x"_qs, u"y"_qs}));

    EXPECT_EQ(GetEncoding(true), TTextEncoding::Utf8Bom);
    EXPECT_EQ(GetEncoding(false), TTextEncoding::Windows1252);
}
