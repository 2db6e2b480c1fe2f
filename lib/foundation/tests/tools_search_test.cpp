#include "tools.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

int CompareInt(const int& a, const int& b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

struct Rec {
    int key = 0;
    int tag = 0;
};

int CompareRec(const Rec& a, const Rec& b)
{
    return CompareInt(a.key, b.key);
}

int CompareRecKey(const Rec& a, const int& key)
{
    return CompareInt(a.key, key);
}

}  // namespace

TEST(ToolsSearchTest, BinSearchStrFindsOnFieldOneAndMissesBetweenLines)
{
    const QStringList list{u"a"_qs, u"b"_qs, u"c"_qs};
    int index = -7;
    QString line = u"stale"_qs;
    EXPECT_TRUE(BinSearchStrGetIdx(list, u"b"_qs, index, line));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(line, u"b"_qs);
    EXPECT_FALSE(BinSearchStr(list, u"bb"_qs, line));
    EXPECT_EQ(line, QString());
    EXPECT_EQ(BinSearchStr(list, u"c"_qs), u"c"_qs);

    index = 42;
    EXPECT_FALSE(BinSearchStrGetIdx(QStringList(), u"a"_qs, index, line));
    EXPECT_EQ(index, 42);  // an empty list leaves the index
    EXPECT_EQ(line, QString());
}

TEST(ToolsSearchTest, BinSearchStrSearchesTheNamedTabField)
{
    const QStringList list{u"9\talpha\tx"_qs, u"3\tbeta\ty"_qs, u"1\tdelta"_qs, u"7\tgamma\tz"_qs};
    int index = -1;
    QString line;
    EXPECT_TRUE(BinSearchStr2GetIdx(list, u"delta"_qs, 2, index, line));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(line, u"1\tdelta"_qs);
    EXPECT_TRUE(BinSearchStr(QStringList{u"k1\tv"_qs, u"k2\tw"_qs}, u"k2"_qs, line));
    EXPECT_EQ(line, u"k2\tw"_qs);
}

TEST(ToolsSearchTest, EveryPresentKeyIsFoundAndNoMissingOne)
{
    for (int n = 0; n < 12; ++n) {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << QStringLiteral("k%1\t%2").arg(2 * i + 10).arg(2 * i + 10);  // k10, k12 ... and the same numbers
        for (int key = 9; key < 2 * n + 12; ++key) {
            const bool present = key >= 10 && key % 2 == 0 && key < 2 * n + 10;
            int index = -1;
            QString line;
            EXPECT_EQ(BinSearchStr2GetIdx(list, QStringLiteral("k%1").arg(key), 1, index, line), present) << n << " " << key;
            EXPECT_EQ(BinSearchLongGetIdx(list, key, 2, index, line), present) << n << " " << key;
            if (present)
                EXPECT_EQ(index, (key - 10) / 2);
            else
                EXPECT_EQ(line, QString());
        }
    }
}

TEST(ToolsSearchTest, BinSearchLongIndexPointsAtTheLastGreaterLineCompared)
{
    const QStringList list{u"10"_qs, u"20"_qs, u"30"_qs};
    struct Case {
        int key;
        int expectedIndex;
    };
    for (const Case c : {Case{25, 2}, Case{5, 0}, Case{15, 1}, Case{35, 77}}) {
        int index = 77;
        QString line;
        EXPECT_FALSE(BinSearchLongGetIdx(list, c.key, 1, index, line));
        EXPECT_EQ(index, c.expectedIndex) << c.key;
    }
    // A field that is not a number reads as 0.
    QString line;
    EXPECT_TRUE(BinSearchLong(QStringList{u"x\tabc"_qs, u"y\t5"_qs}, 0, 2, line));
    EXPECT_EQ(line, u"x\tabc"_qs);
}

TEST(ToolsSearchTest, BinSearchLong2SearchesTheSecondKeyWithinTheFirst)
{
    const QStringList list{u"1\t5"_qs, u"1\t7"_qs, u"2\t1"_qs, u"2\t3"_qs, u"2\t9"_qs, u"3\t4"_qs};
    struct Case {
        int key1;
        int key2;
        bool found;
        int index;
    };
    const std::vector<Case> cases{
        {2, 3, true, 3}, {2, 1, true, 2}, {2, 9, true, 4}, {1, 5, true, 0}, {3, 4, true, 5},
        {2, 4, false, 4},   // the line above the key inside the group
        {2, 10, false, 5},  // behind the group
    };
    for (const auto& c : cases) {
        int index = -1;
        QString line;
        EXPECT_EQ(BinSearchLong2GetIdx(list, c.key1, c.key2, index, line), c.found) << c.key1 << "/" << c.key2;
        EXPECT_EQ(index, c.index) << c.key1 << "/" << c.key2;
        EXPECT_EQ(line, c.found ? list.at(c.index) : QString());
    }
    QString line;
    EXPECT_FALSE(BinSearchLong2(list, 4, 1, line));
    EXPECT_EQ(line, QString());
    EXPECT_TRUE(BinSearchLong2(list, 1, 7, line));
    EXPECT_EQ(line, u"1\t7"_qs);
}

TEST(ToolsSearchTest, BinSearchListGivesThePositionOrMinusOne)
{
    const QList<int> list{2, 4, 6, 8};
    EXPECT_EQ(BinSearchList(list, 6, CompareInt), 2);
    EXPECT_EQ(BinSearchList(list, 5, CompareInt), -1);
    EXPECT_EQ(BinSearchList(QList<int>(), 5, CompareInt), -1);
    int (*missing)(const int&, const int&) = nullptr;
    EXPECT_EQ(BinSearchList(list, 6, missing), -1);
}

TEST(ToolsSearchTest, SortArrayRefusesMisuseAndLeavesTheArray)
{
    std::vector<int> v{3, 1, 2};
    const std::vector<int> before = v;
    int calls = 0;
    auto counting = [&](const int& a, const int& b) {
        ++calls;
        return CompareInt(a, b);
    };
    EXPECT_FALSE(SortArray(v, 0, 2, 1, counting));                             // high below low
    EXPECT_FALSE(SortArray(v, 0, 0, 3, counting));                             // beyond the array
    EXPECT_FALSE(SortArray(v, 1, 0, 2, counting));                             // below the first index
    EXPECT_FALSE(SortArray(v, 0, 0, 2, std::function<int(const int&, const int&)>()));  // no compare routine
    EXPECT_TRUE(SortArray(v, 0, 1, 1, counting));                              // one element
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(v, before);
}

TEST(ToolsSearchTest, SortArraySortsTheRangeCountedFromTheFirstIndex)
{
    // Elements 1..6 are stored in the vector; sort elements 2..5 only.
    std::vector<int> v{9, 5, 4, 3, 2, 0};
    EXPECT_TRUE(SortArray(v, 1, 2, 5, CompareInt));
    EXPECT_EQ(v, (std::vector<int>{9, 2, 3, 4, 5, 0}));
    QList<int> q{3, 1, 2};
    EXPECT_TRUE(SortArray(q, 0, 0, 2, CompareInt));
    EXPECT_EQ(q, (QList<int>{1, 2, 3}));
}

TEST(ToolsSearchTest, SortArraySortsLongArraysOfEveryShapeCompletely)
{
    // Shapes that drive a quicksort with a small work stack deep; every one must end sorted.
    const int n = 50000;
    std::mt19937 random(7);
    std::vector<std::vector<int>> shapes(5, std::vector<int>(n));
    std::iota(shapes[0].begin(), shapes[0].end(), 0);
    std::iota(shapes[1].rbegin(), shapes[1].rend(), 0);
    std::fill(shapes[2].begin(), shapes[2].end(), 4);
    for (int i = 0; i < n; ++i)
        shapes[3][i] = i < n / 2 ? i : n - i;  // organ pipe
    for (auto& x : shapes[4])
        x = static_cast<int>(random() % 1000);
    for (auto& shape : shapes) {
        std::vector<int> expected = shape;
        std::sort(expected.begin(), expected.end());
        ASSERT_TRUE(SortArray(shape, 0, 0, n - 1, CompareInt));
        EXPECT_EQ(shape, expected);
    }
}

TEST(ToolsSearchTest, SortArrayStaysInBoundsWithAComparisonThatIsNoStrictOrder)
{
    // Doubles equal within a tolerance do not form a strict order; the sort must still stay
    // inside the array (the sanitizers watch) and order values that are clearly apart.
    std::vector<double> v;
    std::mt19937 random(11);
    for (int i = 0; i < 5000; ++i)
        v.push_back(static_cast<double>(random() % 50) + static_cast<double>(random() % 3) * 1e-13);
    auto tolerant = [](const double& a, const double& b) { return std::fabs(a - b) <= 1e-12 ? 0 : (a < b ? -1 : 1); };
    ASSERT_TRUE(SortArray(v, 0, 0, static_cast<int>(v.size()) - 1, tolerant));
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_LE(v[i - 1], v[i] + 1e-12);
}

TEST(ToolsSearchTest, FindInArrayFindsTheLeftmostEqualElementOrTheInsertionPoint)
{
    const std::vector<int> keys{1, 3, 3, 5};
    struct Case {
        int key;
        bool found;
        int index;
    };
    for (const Case c : {Case{3, true, 1}, Case{4, false, 3}, Case{6, false, 4}, Case{0, false, 0}, Case{5, true, 3}}) {
        int index = -1;
        EXPECT_EQ(FindInArray(keys, 0, 3, c.key, CompareInt, index), c.found) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    int index = -1;
    EXPECT_TRUE(FindInArray(keys, 1, 3, 3, CompareInt, index));  // indexes counted from 1
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(FindInArray(std::vector<int>(), 0, -1, 3, CompareInt, index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(FindInArray(keys, 0, 100, 5, CompareInt, index));  // an offset beyond the array searches what is there
    EXPECT_EQ(index, 3);
}

TEST(ToolsSearchTest, SortThenFindReturnsTheFirstOfEqualKeys)
{
    std::vector<Rec> recs{{5, 0}, {3, 1}, {5, 2}, {1, 3}, {5, 4}, {3, 5}};
    ASSERT_TRUE(SortArray(recs, 0, 0, 5, CompareRec));
    int index = -1;
    ASSERT_TRUE(FindInArray(recs, 0, 5, 5, CompareRecKey, index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(recs[2].key, 3);
    EXPECT_EQ(recs[3].key, 5);
}
