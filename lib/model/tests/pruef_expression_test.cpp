#include "rules/pruef_expression.h"
#include "rules/pruef_expression_sql.h"

#include "date_time.h"
#include "db_base.h"
#include "format_settings.h"
#include "query_x.h"
#include "test_database.h"

#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Five cylinders as a rule sees them, and the same five as rows of a table (the last one
// with null columns, which an object in memory holds as 0 and empty texts).
struct TSampleObjects {
    TPruefPropertyBag Objects[5];
    TPruefPropertyBag Owner;
    TPruefPropertyBag Accessories;
    TPruefPropertyBag Accessory[3];

    TSampleObjects()
    {
        struct Row {
            int ID;
            const char* GASART;
            int STATUS;
            double DRUCK;
            const char* BARCODE;
            const char* NAME;
            const char* BUILDMONTH;
            TDateTime NEXTTEST;
            const char* X;
            const char* Y;
        };
        const Row rows[] = {
            {1, "N2", 1, 200.0, "55ABC", "Abc", "201903", EncodeDate(2030, 1, 15), "AB", "55"},
            {2, "O2", 2, 0.0, "66XYZ", "abx", "201001", EncodeDate(2018, 6, 30), "A B", "77"},
            {3, "AR", 5, 1.0000000000001, "55Q", "Other", "203001", EncodeDate(2026, 12, 1), "A_B", "55X"},
            {4, "CO2", 0, 300.0, "", "", "", 0, "A%B", ""},
            {5, "", 0, 0, "", "", "", 0, "", ""},  // all columns null in the table
        };
        for (int i = 0; i < 5; ++i) {
            const Row& r = rows[i];
            TPruefPropertyBag& o = Objects[i];
            o.SetValue(u"ID"_qs, TExprValue::FromInt(r.ID));
            o.SetValue(u"GasArt"_qs, TExprValue::FromText(QString::fromLatin1(r.GASART)));
            o.SetValue(u"STATUS"_qs, TExprValue::FromInt(r.STATUS));
            o.SetValue(u"DRUCK"_qs, TExprValue::FromFloat(r.DRUCK));
            o.SetValue(u"BARCODE"_qs, TExprValue::FromText(QString::fromLatin1(r.BARCODE)));
            o.SetValue(u"NAME"_qs, TExprValue::FromText(QString::fromLatin1(r.NAME)));
            o.SetValue(u"BUILDMONTH"_qs, TExprValue::FromText(QString::fromLatin1(r.BUILDMONTH)));
            o.SetValue(u"NEXTTEST"_qs, TExprValue::FromDate(r.NEXTTEST));
            o.SetValue(u"X"_qs, TExprValue::FromText(QString::fromLatin1(r.X)));
            o.SetValue(u"Y"_qs, TExprValue::FromText(QString::fromLatin1(r.Y)));
        }
        Owner.SetValue(u"NAME"_qs, TExprValue::FromText(u"Acme"_qs));
        Objects[0].SetChild(u"OWNER"_qs, &Owner);
        Objects[2].SetChild(u"OWNER"_qs, &Owner);
        const char* types[] = {"V1", "", "V2"};
        QList<const IPruefObject*> items;
        for (int i = 0; i < 3; ++i) {
            Accessory[i].SetValue(u"TYPE"_qs, TExprValue::FromText(QString::fromLatin1(types[i])));
            items << &Accessory[i];
        }
        Accessories.SetItems(items);
        Objects[0].SetChild(u"ACCESSORIES"_qs, &Accessories);
    }

    // The IDs of the objects the rule accepts, in order ("1,3").
    QString Matching(const TPruefExpression& e) const
    {
        QStringList ids;
        for (int i = 0; i < 5; ++i)
            if (e.CheckExpression(&Objects[i], true))
                ids << QString::number(i + 1);
        return ids.join(u',');
    }
};

struct TRuleCase {
    const char* Text;
    const char* Expected;  // the IDs of the accepted objects
    bool InSQL;            // the selection in SQL finds the same rows
};

// Every quirk that stored rules rely on, and the cases the SQL form must follow.
const TRuleCase RuleCases[] = {
    {"(GASART = 'N2')", "1", true},
    {"(gasart = n2)", "1", true},                                   // the whole text is upper-cased
    {"(GASART = 'N2') OR NOT (STATUS IN 1,2,3)", "1,3,4,5", true},
    {"(GASART = 'N2') OR (GASART = 'O2') AND (STATUS = 2)", "2", true},  // left to right, no precedence
    {"NOT (STATUS = 1) OR (STATUS = 2)", "2,3,4,5", true},            // NOT belongs to the first node only
    {"((STATUS = 1) OR (STATUS = 2) OR (STATUS = 5))", "1,2,3", true},  // parallel group
    {"NOT ((STATUS = 1) OR (STATUS = 2))", "2,3,4,5", true},          // NOT negates the own comparison only
    {"(STATUS = 1) AND NOT ((STATUS = 2) OR (GASART = 'N2'))", "1", true},
    {"(STATUS = 1)(GASART = 'N2')", "1", true},                     // no word: AND
    {"FOO (STATUS = 1)", "1,2,3,4,5", true},                          // unknown operator: result unchanged
    {"(STATUS = 1) FOO (STATUS = 2)", "1", true},
    {"OR (STATUS = 1)", "1,2,3,4,5", true},                           // true OR ...
    {"XOR (STATUS = 1)", "2,3,4,5", true},
    {"(STATUS = 1) XOR (DRUCK > 250)", "1,4", true},
    {"((STATUS = 1))", "1", true},                                  // a bracketed comparison alone
    {"GASART = N2", "", false},                                     // no brackets: never true
    {"(STATUS = 1.0)", "1", true},
    {"(STATUS >= 2)", "2,3", true},
    {"(DRUCK > 199.5)", "1,4", true},
    {"(DRUCK = 0)", "2,5", true},                                     // null replacement with 0
    {"(DRUCK = 1)", "3", false},                                    // numeric tolerance
    {"(DRUCK <> 1)", "1,2,4,5", false},
    {"(DRUCK > 1)", "1,4", false},                                  // same within tolerance: not greater
    {"(DRUCK <= 1)", "2,3,5", false},
    {"(DRUCK = 'ABC')", "2,5", true},                                // no number: compared with 0
    {"(BUILDMONTH >= NOW)", "3", false},                            // six characters: a month
    {"(BUILDMONTH < INCMONTH(NOW,-1200))", "4,5", false},           // an empty text against a date is 0
    {"(NEXTTEST < 201903)", "2,4,5", false},                          // a date against a month text
    {"(NAME LIKE 'AB*')", "1,2", true},                             // file mask, without case
    {"(NAME LIKE 'A?C')", "1", true},
    {"(NAME LIKE '[AO]*')", "1,2,3", false},
    {"(X LIKE 'A_B')", "3", true},                                  // "_" is no wildcard
    {"(X LIKE 'A%B')", "4", true},
    {"(STATUS IN (1,2,3))", "1,2", true},
    {"(STATUS IN (5))", "4,5", true},                                 // a bracketed single item keeps its brackets: no number, 0
    {"(GASART IN N2, AR)", "1,3", true},
    {"(GASART IN 'N2','AR')", "1,3", true},
    {"(X = 'A B')", "1", true},                                     // blanks leave a literal
    {"(X LIKE 'A B*')", "2", true},                                 // but not with LIKE
    {"(X = 'A<B')", "", true},                                      // "<" is found before "="
    {"(NOSUCH.THING = 'NOSUCH.THING')", "1,2,3,4,5", false},          // a path that cannot be followed is text
    {"(OWNER.NAME LIKE 'AC*')", "1,3", false},
    {"(SUBSTRING(BARCODE,1,2) <> '55')", "2,4,5", true},
    {"(SUBSTRING(BARCODE,1,2) = SUBSTRING(Y,1,2))", "1,3,4,5", true},
    {"(BARCODE = Y)", "4,5", true},                                   // a value that names a property
    {"(INCMONTH(BUILDMONTH,12) = '202003')", "1", false},
    {"(COUNT(ACCESSORIES.TYPE) = 2)", "1", false},
    {"(distinctall(ACCESSORIES.TYPE) = 3)", "1", false},
};

class PruefExpressionTable : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(PruefExpressionTable, EvaluatesInMemory)
{
    const TSampleObjects sample;
    TPruefExpression e;
    e.ParseString(QString::fromLatin1(GetParam().Text));
    EXPECT_EQ(sample.Matching(e), QString::fromLatin1(GetParam().Expected)) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(Rules, PruefExpressionTable, ::testing::ValuesIn(RuleCases));

// The same table as selections on the database: row by row the same objects.
class PruefExpressionSQLKinds : public ::testing::TestWithParam<TTestDBKind> {};

TEST_P(PruefExpressionSQLKinds, SelectsTheSameRowsAsTheEvaluation)
{
    TTestDatabase db(GetParam());
    if (!db.SkipReason().isEmpty())
        GTEST_SKIP() << db.SkipReason().toStdString();
    ASSERT_TRUE(db.Ready()) << db.Error().toStdString();
    TQueryX q(db.DBBase());
    // Text columns compare without regard to case, as the system's key columns do.
    const QString nocase = GetParam() == TTestDBKind::SQLite ? u" COLLATE NOCASE"_qs : QString();
    q.SQL() = QStringList{QStringLiteral(
        "CREATE TABLE RULEOBJ (ID INTEGER, GASART VARCHAR(10)%1, STATUS INTEGER, DRUCK DOUBLE PRECISION, "
        "BARCODE VARCHAR(20)%1, NAME VARCHAR(20)%1, BUILDMONTH VARCHAR(6), X VARCHAR(10)%1, Y VARCHAR(10)%1)")
                              .arg(nocase)};
    q.ExecSQL();
    q.SQL() = QStringList{QStringLiteral(
        "INSERT INTO RULEOBJ VALUES (1, 'N2', 1, 200.0, '55ABC', 'Abc', '201903', 'AB', '55'), "
        "(2, 'O2', 2, 0, '66XYZ', 'abx', '201001', 'A B', '77'), "
        "(3, 'AR', 5, 1.0000000000001, '55Q', 'Other', '203001', 'A_B', '55X'), "
        "(4, 'CO2', 0, 300.0, '', '', '', 'A%B', ''), "
        "(5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)")};
    q.ExecSQL();

    const TSampleObjects sample;
    for (const TRuleCase& c : RuleCases) {
        if (!c.InSQL)
            continue;
        TPruefExpression e;
        e.ParseString(QString::fromLatin1(c.Text));
        const QString where = e.ToSQLString(q, &sample.Objects[0], true);
        q.SQL() = QStringList{u"select ID from RULEOBJ"_qs + where + u" order by ID"_qs};
        QStringList ids;
        try {
            q.Open();
            while (!q.Eof()) {
                ids << q.Fields()[0].AsString();
                q.Next();
            }
            q.Close();
        } catch (const std::exception& ex) {
            ADD_FAILURE() << c.Text << ": " << where.toStdString() << ": " << ex.what();
            continue;
        }
        EXPECT_EQ(ids.join(u','), sample.Matching(e)) << c.Text << " as" << where.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PruefExpressionSQLKinds, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         [](const auto& Info) { return TestDBKindName(Info.param).toStdString(); });

// The texts of the SQL form on SQL Server (no sample object: every value a literal).
TEST(PruefExpressionSQL, Texts)
{
    struct Case {
        const char* Text;
        bool First;
        const char* SQL;
    };
    const Case cases[] = {
        {"(GASART = N2) OR NOT (DRUCK = 0)", true, " where (GASART = 'N2') OR not (ISNULL(DRUCK, '0') = '0')"},
        {"((A = 1) OR (B = 2))", true, " where (A = '1' OR (B = '2'))"},
        // The negation covers the node's own comparison, as the evaluation has it.
        {"NOT ((A = 1) OR (B = 2))", true, " where (not (A = '1') OR (B = '2'))"},
        {"(A IN 1, 2,3)", false, " AND (A IN ('1','2','3'))"},
        {"(A = )", true, " where (ISNULL(A, '') = '')"},
        {"(SUBSTRING(X,1,2) = SUBSTRING(Y,3,1))", true, " where (SUBSTRING(X,1,2) = SUBSTRING('Y',3,1))"},
        // Left to right: what follows an OR chain is bracketed.
        {"(A = 1) OR (B = 2) AND (C = 3)", true, " where ((A = '1') OR (B = '2')) AND (C = '3')"},
        {"(A = 1) XOR (B = 2)", true, " where ((A = '1') AND not (B = '2') OR not (A = '1') AND (B = '2'))"},
        {"(A = 1) FOO (B = 2)", true, " where (A = '1')"},
        // A field that is no identifier is only ever a literal.
        {"(FOO(X) = 1)", true, " where ('FOO(X)' = '1')"},
        {"(A'B = 1)", true, " where ('A''B' = '1')"},
        {"(A;DROP = 1)", true, " where ('A;DROP' = '1')"},
        {"(A = 1'; DROP TABLE T --)", true, " where (A = '1;DROPTABLET--')"},
        {"(NAME LIKE 'A_B*')", true, " where (NAME LIKE 'A!_B%' ESCAPE '!')"},
    };
    TQueryX q(SQL_MSSQL);
    for (const Case& c : cases) {
        TPruefExpression e;
        e.ParseString(QString::fromLatin1(c.Text));
        EXPECT_EQ(e.ToSQLString(q, nullptr, c.First), QString::fromLatin1(c.SQL)) << c.Text;
    }
}

TEST(PruefExpressionSQL, ValuesNamingPropertiesAreColumns)
{
    TPruefPropertyBag sample;
    sample.SetValue(u"B"_qs, TExprValue::FromText(QString()));
    sample.SetValue(u"Y"_qs, TExprValue::FromText(QString()));
    sample.SetValue(u"N"_qs, TExprValue::FromFloat(0));
    TQueryX q(SQL_MSSQL);
    TPruefExpression e;
    e.ParseString(u"(A = B)"_qs);
    // A null column of a property counts as its value in memory (the empty text).
    EXPECT_EQ(e.ToSQLString(q, &sample, true), u" where (A = ISNULL(B, ''))"_qs);
    EXPECT_EQ(e.ToSQLString(q, nullptr, true), u" where (A = 'B')"_qs);
    e.ParseString(u"(SUBSTRING(X,1,2) = SUBSTRING(Y,3,1))"_qs);
    EXPECT_EQ(e.ToSQLString(q, &sample, true), u" where (SUBSTRING(X,1,2) = SUBSTRING(ISNULL(Y, ''),3,1))"_qs);
    // Against a numeric property a number is written as a number, read without the locale.
    // A null column counts as the object's value in memory (0): the comparison says so.
    e.ParseString(u"(N = 1,5)"_qs);
    EXPECT_EQ(e.ToSQLString(q, &sample, true), u" where ((N = 1.5 AND N IS NOT NULL))"_qs);
    e.ParseString(u"NOT (N < 1)"_qs);
    EXPECT_EQ(e.ToSQLString(q, &sample, true), u" where not ((N < 1 OR N IS NULL))"_qs);
    e.ParseString(u"(B <> Y)"_qs);
    EXPECT_EQ(e.ToSQLString(q, &sample, true),
              u" where ((B <> ISNULL(Y, '') AND B IS NOT NULL OR B IS NULL AND '' <> ISNULL(Y, '')))"_qs);
}

TEST(PruefExpression, NumbersReadWithoutTheLocale)
{
    const TFormatSettings before = FormatSettings();
    SetFormatSettings(TFormatSettings::German());
    TPruefPropertyBag o;
    o.SetValue(u"DRUCK"_qs, TExprValue::FromFloat(1.5));
    for (const char* text : {"(DRUCK = 1.5)", "(DRUCK = 1,5)", "(DRUCK LIKE '1.5')"}) {
        TPruefExpression e;
        e.ParseString(QString::fromLatin1(text));
        EXPECT_TRUE(e.CheckExpression(&o, true)) << text;
    }
    SetFormatSettings(before);
}

TEST(PruefExpression, ParsesIntoParts)
{
    TPruefExpression e;
    e.ParseString(u"NOT (A = 1)"_qs);
    EXPECT_TRUE(e.Negated());
    // Parsing again into the same node starts from no negation.
    e.ParseString(u"(A = 1)"_qs);
    EXPECT_FALSE(e.Negated());

    e.ParseString(u"xor not (substring(bc,3,2) like 'a b')"_qs);
    const TSingleExpression d = e.GetExpressionData();
    EXPECT_TRUE(d.dbFieldSubStr);
    EXPECT_EQ(d.dbSQLField, u"BC"_qs);
    EXPECT_EQ(d.dbFieldSubStrIdx, 3);
    EXPECT_EQ(d.dbFieldSubStrCount, 2);
    EXPECT_EQ(d.dbOperator, u"LIKE"_qs);
    EXPECT_EQ(d.dbValue, u"'A B'"_qs);
    EXPECT_EQ(d.dbBoolOperator, u"XOR"_qs);
    EXPECT_TRUE(d.dbInvert);

    e.ParseString(u"FOO (A = 1)"_qs);
    EXPECT_EQ(e.BoolOperator(), OP_UNKNOWN);
    EXPECT_EQ(e.GetExpressionData().dbBoolOperator, QString());

    e.ParseString(u"GASART = N2"_qs);
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.BoolOperator(), OP_AND);
}

TEST(PruefExpression, VerifyReportsEveryFault)
{
    const QSet<QString> known{u"A"_qs, u"B"_qs, u"X"_qs};
    auto verify = [&](const char* Text) {
        TPruefExpression e;
        e.SetOnCheckField([&](const QString& f) { return known.contains(f); });
        e.ParseString(QString::fromLatin1(Text));
        QStringList faults;
        const bool ok = e.VerifyExpression(faults);
        EXPECT_EQ(ok, faults.isEmpty()) << Text;
        return faults;
    };
    EXPECT_EQ(verify("(A = 1) AND (B <= 'X') OR (X IN 1,Q,3)"), QStringList());
    EXPECT_EQ(verify("(A = 1) FOO (B = 2)"),
              QStringList{u"\"B = 2\": Unknown boolean operator (only AND, OR, XOR allowed)"_qs});
    EXPECT_EQ(verify("(C = D)"),
              (QStringList{u"\"C = D\": Unknown field content \"C\""_qs, u"\"C = D\": Unknown value content \"D\""_qs}));
    EXPECT_EQ(verify("GASART"),
              QStringList{u"\"  \": Invalid comparison operator \"\""_qs});
    EXPECT_EQ(verify("(SUBSTRING(X,0,2) = FOO(Y))"),
              (QStringList{u"\"SUBSTRING(X,0,2) = FOO(Y)\": Erronous call of function \"SUBSTRING\""_qs,
                           u"\"SUBSTRING(X,0,2) = FOO(Y)\": Erronous call of function \"FOO\""_qs,
                           u"\"SUBSTRING(X,0,2) = FOO(Y)\": Unknown field content \"Y\""_qs}));
    // Faults inside a parallel group count too.
    EXPECT_EQ(verify("((A = 1) OR (Q = 2))"), QStringList{u"\"Q = 2\": Unknown field content \"Q\""_qs});
}

TEST(PruefExpression, ListsTheFieldsBehindAPrefix)
{
    TPruefExpression e;
    e.ParseString(u"(B.GASART = C.GASART) AND (SUBSTRING(XB.NR,1,2) = 1) OR ((B.GASART = 1) OR (A = B.TYP))"_qs);
    QStringList fields;
    e.CheckExpressionForFields(u"B"_qs, fields);
    EXPECT_EQ(fields, (QStringList{u"GASART"_qs, u"NR"_qs, u"TYP"_qs}));
    fields.clear();
    e.CheckExpressionForFields(u"C"_qs, fields);
    EXPECT_EQ(fields, QStringList{u"GASART"_qs});
}

TEST(PruefExpression, MatchesMask)
{
    EXPECT_TRUE(MatchesMask(u"abc"_qs, u"A*"_qs));
    EXPECT_TRUE(MatchesMask(u"abc"_qs, u"*C"_qs));
    EXPECT_TRUE(MatchesMask(u"abc"_qs, u"a?c"_qs));
    EXPECT_FALSE(MatchesMask(u"abcd"_qs, u"a?c"_qs));
    EXPECT_TRUE(MatchesMask(u"b1"_qs, u"[a-c][!x]"_qs));
    EXPECT_FALSE(MatchesMask(u"bx"_qs, u"[a-c][!x]"_qs));
    EXPECT_TRUE(MatchesMask(QString(), u"*"_qs));
    EXPECT_FALSE(MatchesMask(QString(), u"?"_qs));
}

}  // namespace
