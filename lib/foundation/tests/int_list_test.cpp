#include "int_list.h"

#include <gtest/gtest.h>

namespace {

TIntList ListOf(std::initializer_list<std::int32_t> values)
{
    TIntList list;
    for (const std::int32_t v : values)
        list.Add(v);
    return list;
}

}  // namespace

TEST(IntList, AddIndexOfDeleteAndRemove)
{
    TIntList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Add(7), 0);
    EXPECT_EQ(list.Add(8), 1);
    EXPECT_EQ(list.Add(7), 2);
    EXPECT_EQ(list.IndexOf(7), 0);
    EXPECT_EQ(list.IndexOf(9), -1);

    list.Delete(7);  // a value: the first 7 goes
    EXPECT_EQ(list.ToString(), u"8,7"_qs);
    list.Delete(42);
    EXPECT_EQ(list.ToString(), u"8,7"_qs);

    list.Remove(list.Count());  // outside: nothing happens
    list.Remove(-1);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(0);  // an index
    EXPECT_EQ(list.ToString(), u"7"_qs);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ToString(), QString());
}

TEST(IntList, ItemsOutsideTheListThrow)
{
    TIntList list = ListOf({3, -1, 12});
    EXPECT_EQ(list.GetItem(1), -1);
    list.SetItem(1, 5);
    EXPECT_EQ(list[1], 5);
    EXPECT_THROW(list.GetItem(3), EListError);
    EXPECT_THROW(list.GetItem(-1), EListError);
    EXPECT_THROW(list.SetItem(3, 0), EListError);
    try {
        list.GetItem(7);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), u"List index out of bounds (7)"_qs);
    }
    EXPECT_EQ(list.ToString(), u"3,5,12"_qs);
}

TEST(IntList, TextFormAndParsing)
{
    EXPECT_EQ(ListOf({3, -1, 12}).ToString(), u"3,-1,12"_qs);

    const struct {
        const char16_t* text;
        QChar separator;
        const char16_t* parsed;
    } cases[] = {
        {u"1,2,3", u',', u"1,2,3"},
        {u"1,,3", u',', u"1"},  // the first empty field ends reading
        {u"", u',', u""},
        {u"4;x;5", u';', u"4,0,5"},
        {u"5, 7", u',', u"5,7"},
        {u"1,2,", u',', u"1,2"},
        {u",1", u',', u""},
        {u"-3|99999999999", u'|', u"-3,999999999"},
    };
    for (const auto& c : cases) {
        TIntList list = ListOf({42});
        list.ParseString(QString::fromUtf16(c.text), c.separator);
        EXPECT_EQ(list.ToString(), QString::fromUtf16(c.parsed)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(IntList, SortAssignAndCapacity)
{
    TIntList list = ListOf({3, 1, 2, -5, 2});
    list.Sort();
    EXPECT_EQ(list.ToString(), u"-5,1,2,2,3"_qs);

    TIntList copy = ListOf({9});
    copy.Assign(list);
    EXPECT_EQ(copy.ToString(), u"-5,1,2,2,3"_qs);
    copy.Assign(copy);
    EXPECT_EQ(copy.Count(), 5);
    list.Clear();
    EXPECT_EQ(copy.Count(), 5);  // a copy, not shared

    copy.SetCapacity(100);
    EXPECT_GE(copy.Capacity(), 100);
    EXPECT_EQ(copy.Count(), 5);
    EXPECT_THROW(copy.SetCapacity(4), EListError);
    EXPECT_THROW(copy.SetCapacity(-1), EListError);
}
