#include "rules/value_functions.h"

#include "date_time.h"

#include <gtest/gtest.h>

namespace {

// An object with a few values and the list ITEMS of elements with a property V.
struct TListSample {
    TPruefPropertyBag Object;
    TPruefPropertyBag List;
    std::vector<std::unique_ptr<TPruefPropertyBag>> Elements;

    explicit TListSample(const QList<TExprValue>& Values)
    {
        QList<const IPruefObject*> items;
        for (const TExprValue& v : Values) {
            Elements.push_back(std::make_unique<TPruefPropertyBag>());
            Elements.back()->SetValue(u"V"_qs, v);
            items << Elements.back().get();
        }
        List.SetItems(items);
        Object.SetChild(u"ITEMS"_qs, &List);
        Object.SetValue(u"BARCODE"_qs, TExprValue::FromText(u"ABCDE"_qs));
        Object.SetValue(u"BUILDMONTH"_qs, TExprValue::FromText(u"201903"_qs));
        Object.SetValue(u"JAN31"_qs, TExprValue::FromDate(EncodeDateTime(2024, 1, 31, 10, 30, 0, 0)));
    }
};

TExprValue Field(const IPruefObject& Object, const QString& Text)
{
    TPruefExpression e;
    TValueRef ref;
    ref.Parse(Text, &e);
    return e.GetFieldValue(&Object, ref);
}

TExprValue Text(const char* t) { return TExprValue::FromText(QString::fromLatin1(t)); }

TEST(ValueFunctions, Results)
{
    struct Case {
        const char* Text;
        TExprValue Expected;
    };
    const TListSample texts({Text("V1"), Text(""), Text("V2"), Text("v1")});
    const TListSample numbers({TExprValue::FromInt(0), TExprValue::FromInt(5), TExprValue::FromInt(3)});
    const TListSample negative({TExprValue::FromInt(0), TExprValue::FromInt(-5)});
    const Case onTexts[] = {
        {"SUBSTRING(BARCODE,3,2)", Text("CD")},
        {"SUBSTRING(BARCODE,4,10)", Text("DE")},
        {"INCMONTH(BUILDMONTH,12)", Text("202003")},
        {"INCMONTH(BUILDMONTH,-3)", Text("201812")},
        {"INCMONTH(1234,1)", Text("190001")},  // no month text: counted from 30 December 1899
        {"INCMONTH(JAN31,1)", TExprValue::FromDate(EncodeDateTime(2024, 2, 29, 10, 30, 0, 0))},
        {"SUBSTRING(INCMONTH(BUILDMONTH,1),5,2)", Text("04")},  // the inner function first
        {"COUNT(ITEMS.V)", TExprValue::FromInt(3)},
        {"DISTINCT(ITEMS.V)", TExprValue::FromInt(2)},  // V1 and v1 are one text
        {"DISTINCTALL(ITEMS.V)", TExprValue::FromInt(3)},
        {"COUNT(SUBSTRING(X,2,1),ITEMS.V)", TExprValue::FromInt(3)},
        {"DISTINCT(SUBSTRING(X,1,1),ITEMS.V)", TExprValue::FromInt(1)},  // applied to each element
        {"COUNT(NOLIST.V)", Text("NOLIST.V")},  // no list: the input unchanged
        {"COUNT(BARCODE.V)", Text("BARCODE.V")},
        {"FOO(BARCODE)", Text("ABCDE")},  // an unknown function passes its input through
    };
    for (const Case& c : onTexts) {
        const TExprValue v = Field(texts.Object, QString::fromLatin1(c.Text));
        EXPECT_EQ(v.Kind, c.Expected.Kind) << c.Text;
        EXPECT_EQ(v.AsText(), c.Expected.AsText()) << c.Text;
    }
    EXPECT_EQ(Field(numbers.Object, u"MIN(ITEMS.V)"_qs).Int, 3);
    EXPECT_EQ(Field(numbers.Object, u"MINALL(ITEMS.V)"_qs).Int, 0);
    EXPECT_EQ(Field(numbers.Object, u"MAX(ITEMS.V)"_qs).Int, 5);
    EXPECT_EQ(Field(negative.Object, u"MAX(ITEMS.V)"_qs).Int, -5);  // a kept 0 counts as no value
    EXPECT_TRUE(Field(TListSample({}).Object, u"MIN(ITEMS.V)"_qs).IsEmpty());
    EXPECT_EQ(Field(texts.Object, u"MIN(ITEMS.V)"_qs).Text, u"V1"_qs);
    EXPECT_EQ(Field(texts.Object, u"MINALL(ITEMS.V)"_qs).Text, QString());
}

TEST(ValueFunctions, CheckAndAggregates)
{
    struct Case {
        const char* Text;
        bool Valid;
        const char* Titles;
        bool Aggregate;
    };
    const Case cases[] = {
        {"SUBSTRING(BARCODE,3,2)", true, "", false},
        {"SUBSTRING(BARCODE,0,2)", false, "SUBSTRING", false},
        {"SUBSTRING(BARCODE,1)", false, "SUBSTRING", false},
        {"INCMONTH(BUILDMONTH,0)", false, "INCMONTH", false},
        {"COUNT(ITEMS.V)", true, "", true},
        {"COUNT(SUBSTRING(X,1,2),LIST.Y)", true, "", true},
        {"SUBSTRING(COUNT(LIST.Y),1,2)", true, "", true},
        {"SUBSTRING(INCMONTH(COUNT(LIST.Y),1),1,2)", true, "", false},  // deeper is not seen
        {"SUBSTRING(INCMONTH(X,0),0,1)", false, "SUBSTRING", false},    // the inner one is not checked
        {"SUBSTRING(INCMONTH(X,0),1,1)", false, "INCMONTH", false},
        {"FOO(X)", false, "FOO", false},
    };
    for (const Case& c : cases) {
        QString inner;
        TPruefExpression e;
        const auto f = ParseValueFunction(&e, QString::fromLatin1(c.Text), inner);
        ASSERT_TRUE(f) << c.Text;
        QString titles;
        EXPECT_EQ(f->Check(titles), c.Valid) << c.Text;
        EXPECT_EQ(titles, QString::fromLatin1(c.Titles)) << c.Text;
        EXPECT_EQ(f->ContainsAggregat(), c.Aggregate) << c.Text;
    }
    QString inner;
    TPruefExpression e;
    EXPECT_FALSE(ParseValueFunction(&e, u"(A)"_qs, inner));
    EXPECT_EQ(inner, u"(A)"_qs);
    EXPECT_FALSE(ParseValueFunction(&e, u"A.B"_qs, inner));
}

}  // namespace
