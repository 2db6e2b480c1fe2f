#include "query_x.h"
#include "sql_dialect.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const TDateTime kMoment = EncodeDateTime(2024, 3, 5, 7, 8, 9, 45);
const TSQLType kKinds[] = {SQL_MSSQL, SQL_ACCESS, SQL_MYSQL, SQL_SQLITE};
const char* KindName(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return "MSSQL";
    case SQL_ACCESS: return "ACCESS";
    case SQL_MYSQL: return "MYSQL";
    case SQL_SQLITE: return "SQLITE";
    }
    return "";
}

TDateTimeEx MomentEx()
{
    TDateTimeEx v;
    v.SetLocal(kMoment);
    return v;
}

// A statement built by TQueryX and the text expected per kind ("*": not compared).
struct TStatementCase {
    const char* Name;
    std::function<void(TQueryX&)> Build;
    const char* Expected[4];  // MSSQL, ACCESS, MYSQL, SQLITE
};

const TStatementCase kStatements[] = {
    {"insert_values",
     [](TQueryX& q) {
         q.SetTableName(QStringLiteral("BEHAELTER"));
         q.AddLong(QStringLiteral("LEFT_OUT"), 0);
         q.AddNum(QStringLiteral("LEFT_OUT_TOO"), 0);
         q.AddStr(QStringLiteral("BLANKS"), QStringLiteral("  "));
         q.AddLongZ(QStringLiteral("ANZAHL_Z"), 0);
         q.AddLong0(QStringLiteral("ANZAHL_0"), 0);
         q.AddStr(QStringLiteral("NAME"), QStringLiteral("O'Neil  "));
         q.AddStr0(QStringLiteral("LEER"), QString());
         q.AddNum(QStringLiteral("GEWICHT"), 1.5);
         q.AddNum0(QStringLiteral("TARA"), 0);
         q.AddBool(QStringLiteral("AKTIV"), true);
         q.AddInt64(QStringLiteral("GROSS"), 9000000000LL);
         q.AddDate(QStringLiteral("PRUEFDATUM"), kMoment);
         q.AddDateTime(QStringLiteral("T1"), kMoment);
         q.AddDateTime(QStringLiteral("T2"), kMoment, msWithMilliSeconds);
         q.AddDate0(QStringLiteral("T3"), 0);
         q.CreateSQLINSERT();
     },
     {"INSERT INTO BEHAELTER\n ( \nANZAHL_Z\n,ANZAHL_0\n,NAME\n,LEER\n,GEWICHT\n,TARA\n,AKTIV\n,GROSS\n,PRUEFDATUM\n,T1\n,T2\n,T3\n"
      ") VALUES (\n0\n,null\n,'O''Neil'\n,''\n,1.5\n,null\n,1\n,9000000000\n,'2024.03.05'\n,'2024.03.05 07:08:09'\n"
      ",'2024.03.05 07:08:09.045'\n,null\n)",
      "INSERT INTO BEHAELTER\n ( \nANZAHL_Z\n,ANZAHL_0\n,NAME\n,LEER\n,GEWICHT\n,TARA\n,AKTIV\n,GROSS\n,PRUEFDATUM\n,T1\n,T2\n,T3\n"
      ") VALUES (\n0\n,null\n,'O''Neil'\n,''\n,1.5\n,null\n,1\n,9000000000\n,#03/05/2024#\n,#07.08 03/05/2024#\n"
      ",#07.08 03/05/2024#\n,null\n)",
      "INSERT INTO BEHAELTER\n ( \nANZAHL_Z\n,ANZAHL_0\n,NAME\n,LEER\n,GEWICHT\n,TARA\n,AKTIV\n,GROSS\n,PRUEFDATUM\n,T1\n,T2\n,T3\n"
      ") VALUES (\n0\n,null\n,'O''Neil'\n,''\n,1.5\n,null\n,1\n,9000000000\n,'2024.03.05'\n,'2024.03.05 07:08:09'\n"
      ",'2024.03.05 07:08:09.045'\n,null\n)",
      "INSERT INTO BEHAELTER\n ( \nANZAHL_Z\n,ANZAHL_0\n,NAME\n,LEER\n,GEWICHT\n,TARA\n,AKTIV\n,GROSS\n,PRUEFDATUM\n,T1\n,T2\n,T3\n"
      ") VALUES (\n0\n,null\n,'O''Neil'\n,''\n,1.5\n,null\n,1\n,9000000000\n,'2024-03-05'\n,'2024-03-05 07:08:09.045'\n"
      ",'2024-03-05 07:08:09.045'\n,null\n)"}},
    {"update_by_key_wins_over_where",
     [](TQueryX& q) {
         q.SetTableName(QStringLiteral("BEHAELTER"));
         q.SetWhereClause(QStringLiteral("WHERE BARCODE = 'A1'"));
         q.SetIndexName(QStringLiteral("ID"));
         q.SetIndexVal(7);
         q.AddStr0(QStringLiteral("NOTIZ"), QString());
         q.AddLong0(QStringLiteral("ANZAHL"), 0);
         q.AddInfo(QStringLiteral("GEWICHT"), QStringLiteral("1,50"), QString(), XNum);
         q.AddStr(QStringLiteral("NAME"), QStringLiteral("x"));
         q.CreateSQLUPDATE();
     },
     {"UPDATE BEHAELTER\nSET \nNOTIZ = null\n,ANZAHL = null\n,GEWICHT = 1.5\n,NAME = 'x'\nwhere ID = 7",
      "UPDATE BEHAELTER\nSET \nNOTIZ = null\n,ANZAHL = null\n,GEWICHT = 1.5\n,NAME = 'x'\nwhere ID = 7",
      "UPDATE BEHAELTER\nSET \nNOTIZ = null\n,ANZAHL = null\n,GEWICHT = 1.5\n,NAME = 'x'\nwhere ID = 7",
      "UPDATE BEHAELTER\nSET \nNOTIZ = null\n,ANZAHL = null\n,GEWICHT = 1.5\n,NAME = 'x'\nwhere ID = 7"}},
    {"update_by_where",
     [](TQueryX& q) {
         q.SetTableName(QStringLiteral("BEHAELTER"));
         q.SetWhereClause(QStringLiteral("WHERE BARCODE = 'A1'"));
         q.AddFunction(QStringLiteral("SCHLUESSEL"), QStringLiteral("NeuerSchluessel(1)"));
         q.AddDateTime0(QStringLiteral("GESPERRT"), 0);
         q.CreateSQLUPDATE();
     },
     {"UPDATE BEHAELTER\nSET \nSCHLUESSEL = dbo.NeuerSchluessel(1)\n,GESPERRT = null\nWHERE BARCODE = 'A1'",
      "UPDATE BEHAELTER\nSET \nSCHLUESSEL = NeuerSchluessel(1)\n,GESPERRT = null\nWHERE BARCODE = 'A1'",
      "UPDATE BEHAELTER\nSET \nSCHLUESSEL = NeuerSchluessel(1)\n,GESPERRT = null\nWHERE BARCODE = 'A1'",
      "UPDATE BEHAELTER\nSET \nSCHLUESSEL = NeuerSchluessel(1)\n,GESPERRT = null\nWHERE BARCODE = 'A1'"}},
    {"text_is_never_altered",
     [](TQueryX& q) {
         q.SetTableName(QStringLiteral("NOTIZEN"));
         q.AddStr(QStringLiteral("TXT"), QStringLiteral("a\\b`c"));
         q.AddXML(QStringLiteral("XMLTXT"), QStringLiteral("<a x='1'>\\</a>"));
         q.CreateSQLINSERT();
     },
     {"INSERT INTO NOTIZEN\n ( \nTXT\n,XMLTXT\n) VALUES (\n'a\\b`c'\n,'<a x=''1''>\\</a>'\n)",
      "INSERT INTO NOTIZEN\n ( \nTXT\n,XMLTXT\n) VALUES (\n'a\\b`c'\n,'<a x=''1''>\\</a>'\n)",
      "INSERT INTO NOTIZEN\n ( \nTXT\n,XMLTXT\n) VALUES (\n'a\\\\b`c'\n,'<a x=''1''>\\\\</a>'\n)",
      "INSERT INTO NOTIZEN\n ( \nTXT\n,XMLTXT\n) VALUES (\n'a\\b`c'\n,'<a x=''1''>\\</a>'\n)"}},
    {"date_time_ex_twins",
     [](TQueryX& q) {
         q.SetTableName(QStringLiteral("FLAEVENT"));
         TDateTimeEx withOffset = MomentEx();
         withOffset.SetTZO(60);
         TDateTimeEx ignored = MomentEx();
         ignored.SetIgnoreTZO(true);
         q.AddDateTimeEx(QStringLiteral("A"), withOffset, 5);
         q.AddDateTimeEx(QStringLiteral("B"), ignored, 5);
         q.AddDateTimeEx(QStringLiteral("C"), MomentEx(), 5);
         q.AddDateTimeEx(QStringLiteral("D"), MomentEx(), 0);
         q.AddDateTimeEx(QStringLiteral("E"), TDateTimeEx(), 5);
         q.AddDateTimeEx0(QStringLiteral("F"), TDateTimeEx(), 5);
         q.CreateSQLINSERT();
     },
     {"INSERT INTO FLAEVENT\n ( \nA\n,A_TZO\n,B\n,B_TZO\n,C\n,C_TZO\n,D\n,F\n,F_TZO\n) VALUES (\n"
      "'2024.03.05 07:08:09.045'\n,60\n,'2024.03.05 07:08:09.045'\n,null\n,'2024.03.05 07:08:09.045'\n"
      ",dbo.GetTimeZoneOffsetTZ(5, '2024.03.05 07:08:09.045')\n,'2024.03.05 07:08:09.045'\n,null\n,null\n)",
      "INSERT INTO FLAEVENT\n ( \nA\n,A_TZO\n,B\n,B_TZO\n,C\n,C_TZO\n,D\n,F\n,F_TZO\n) VALUES (\n"
      "#07.08 03/05/2024#\n,60\n,#07.08 03/05/2024#\n,null\n,#07.08 03/05/2024#\n,null\n,#07.08 03/05/2024#\n,null\n,null\n)",
      "INSERT INTO FLAEVENT\n ( \nA\n,A_TZO\n,B\n,B_TZO\n,C\n,C_TZO\n,D\n,F\n,F_TZO\n) VALUES (\n"
      "'2024.03.05 07:08:09.045'\n,60\n,'2024.03.05 07:08:09.045'\n,null\n,'2024.03.05 07:08:09.045'\n,null\n"
      ",'2024.03.05 07:08:09.045'\n,null\n,null\n)",
      "INSERT INTO FLAEVENT\n ( \nA\n,A_TZO\n,B\n,B_TZO\n,C\n,C_TZO\n,D\n,F\n,F_TZO\n) VALUES (\n"
      "'2024-03-05 07:08:09.045'\n,60\n,'2024-03-05 07:08:09.045'\n,null\n,'2024-03-05 07:08:09.045'\n,null\n"
      ",'2024-03-05 07:08:09.045'\n,null\n,null\n)"}},
    {"server_time",
     [](TQueryX& q) {
         q.SetTableName(QStringLiteral("FLAEVENT"));
         q.AddServerDateTime(QStringLiteral("U"), -2, afWithTZOField);
         q.AddServerDateTime(QStringLiteral("L"), 0, afWithTZOField);
         q.CreateSQLINSERT();
     },
     {"INSERT INTO FLAEVENT\n ( \nU\n,U_TZO\n,L\n) VALUES (\n@ServerTimeUTC\n,0\n,@ServerTime\n)", "*",
      "INSERT INTO FLAEVENT\n ( \nU\n,U_TZO\n,L\n) VALUES (\nUTC_TIMESTAMP(3)\n,0\n,NOW(3)\n)",
      "INSERT INTO FLAEVENT\n ( \nU\n,U_TZO\n,L\n) VALUES (\nstrftime('%Y-%m-%d %H:%M:%f', 'now')\n,0\n"
      ",strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')\n)"}},
    {"identity_in_batch",
     [](TQueryX& q) {
         q.SetCollectSQL(true);
         q.SetTableName(QStringLiteral("FLAEVENT"));
         q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_id"));
         q.AddIdentity(QStringLiteral("ALT_ID"), 12, QStringLiteral("@ALT_id"));
         q.CreateSQLINSERT();
     },
     {"INSERT INTO FLAEVENT\n ( \nBEHAELTER_ID\n,ALT_ID\n) VALUES (\n@BEHAELTER_id\n,12\n)",
      "INSERT INTO FLAEVENT\n ( \nBEHAELTER_ID\n,ALT_ID\n) VALUES (\n@BEHAELTER_id\n,12\n)",
      "INSERT INTO FLAEVENT\n ( \nBEHAELTER_ID\n,ALT_ID\n) VALUES (\n@BEHAELTER_id\n,12\n)",
      "INSERT INTO FLAEVENT\n ( \nBEHAELTER_ID\n,ALT_ID\n) VALUES (\n@BEHAELTER_id\n,12\n)"}},
    {"long_column_name_cut_to_40",
     [](TQueryX& q) {
         q.SetTableName(QStringLiteral("T"));
         q.AddLong(QStringLiteral("A123456789B123456789C123456789D123456789E123"), 1);
         q.CreateSQLINSERT();
     },
     {"INSERT INTO T\n ( \nA123456789B123456789C123456789D123456789\n) VALUES (\n1\n)",
      "INSERT INTO T\n ( \nA123456789B123456789C123456789D123456789\n) VALUES (\n1\n)",
      "INSERT INTO T\n ( \nA123456789B123456789C123456789D123456789\n) VALUES (\n1\n)",
      "INSERT INTO T\n ( \nA123456789B123456789C123456789D123456789\n) VALUES (\n1\n)"}},
};

}  // namespace

TEST(StatementBuilding, TableOfStatementsPerKind)
{
    for (const TStatementCase& c : kStatements) {
        for (int k = 0; k < 4; ++k) {
            if (QLatin1String(c.Expected[k]) == QLatin1String("*"))
                continue;
            TQueryX q(kKinds[k]);
            c.Build(q);
            EXPECT_EQ(q.SQL().join(u'\n'), QString::fromUtf8(c.Expected[k])) << c.Name << " on " << KindName(kKinds[k]);
        }
    }
}

TEST(StatementBuilding, UnicodePrefixOnlyOnUnicodeSqlServer)
{
    for (const TSQLType kind : kKinds) {
        for (const bool unicode : {false, true}) {
            TQueryX q(kind, unicode);
            q.SetTableName(QStringLiteral("T"));
            q.AddStr(QStringLiteral("S"), QStringLiteral("Ä"));
            q.CreateSQLINSERT();
            const QString expected = kind == SQL_MSSQL && unicode ? QStringLiteral("N'Ä'") : QStringLiteral("'Ä'");
            EXPECT_EQ(q.SQL().at(4), expected) << KindName(kind) << " unicode " << unicode;
        }
    }
}

TEST(StatementBuilding, UpdateRefusals)
{
    TQueryX q(SQL_SQLITE);
    q.SetTableName(QStringLiteral("T"));
    q.AddLong(QStringLiteral("A"), 1);
    EXPECT_THROW(q.CreateSQLUPDATE(), EDatabaseError);
    EXPECT_TRUE(q.SQL().isEmpty());

    // Only blobs: nothing to execute.
    TQueryX b(SQL_SQLITE);
    b.SetTableName(QStringLiteral("T"));
    b.SetIndexName(QStringLiteral("ID"));
    b.AddBlob(QStringLiteral("BILD"), QByteArray("x"));
    b.CreateSQLUPDATE();
    EXPECT_TRUE(b.SQL().isEmpty());
}

TEST(StatementBuilding, NamesThatAreNoIdentifiersAreRefused)
{
    const QString bad[] = {QStringLiteral("A;DROP TABLE X"), QStringLiteral("1A"), QStringLiteral("A B"), QString(),
                           QStringLiteral("A-B"), QStringLiteral("Ä")};
    for (const QString& name : bad) {
        TQueryX column(SQL_MYSQL);
        column.SetTableName(QStringLiteral("T"));
        column.AddLong(name, 1);
        EXPECT_THROW(column.CreateSQLINSERT(), EDatabaseError) << name.toStdString();

        TQueryX table(SQL_MYSQL);
        table.SetTableName(name);
        table.AddLong(QStringLiteral("A"), 1);
        EXPECT_THROW(table.CreateSQLINSERT(), EDatabaseError) << name.toStdString();

        TQueryX key(SQL_MYSQL);
        key.SetTableName(QStringLiteral("T"));
        key.SetIndexName(name);
        key.AddLong(QStringLiteral("A"), 1);
        if (!name.isEmpty()) {
            EXPECT_THROW(key.CreateSQLUPDATE(), EDatabaseError) << name.toStdString();
        }
    }
    EXPECT_TRUE(IsSQLIdentifier(QStringLiteral("_BEHAELTER_ID2")));
}

TEST(StatementBuilding, HistoryLinesOfUpdate)
{
    TQueryX q(SQL_MSSQL);
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.SetWhereClause(QStringLiteral("WHERE ID = 3"));
    EXPECT_EQ(q.HistoryWhere(), QStringLiteral("ID = 3"));
    q.AddHistStr(QStringLiteral("NAME"), QStringLiteral("neu"), QStringLiteral("alt"));
    q.AddHistStr(QStringLiteral("GLEICH"), QStringLiteral("x"), QStringLiteral("x"));
    q.AddHistLong(QStringLiteral("ANZAHL"), 5, 5);
    q.AddHistLong0(QStringLiteral("ZAEHLER"), 0, 4);
    q.AddServerDateTime(QStringLiteral("GEAENDERT"), 0, afWithoutTZOField);
    q.CreateSQLUPDATE();
    ASSERT_EQ(q.HistoryList().size(), 3);
    EXPECT_EQ(q.HistoryList()[0].Column, QStringLiteral("NAME"));
    EXPECT_EQ(q.HistoryList()[0].OldValue, QStringLiteral("alt"));
    EXPECT_EQ(q.HistoryList()[0].NewValue, QStringLiteral("neu"));
    EXPECT_EQ(q.HistoryList()[1].NewValue, QStringLiteral("null"));
    EXPECT_EQ(q.HistoryList()[2].NewValue, QStringLiteral("convert(varchar,@ServerTime,21)"));
    EXPECT_TRUE(q.HistoryList()[2].NewWithoutQuotes);
    EXPECT_EQ(q.LastHistoryFunktion(), 2);

    // Date-times with offset: unchanged adds nothing; a change brings its twin with the old offset.
    TQueryX x(SQL_SQLITE);
    TDateTimeEx old = MomentEx();
    old.SetTZO(60);
    x.AddHistDateTimeEx0(QStringLiteral("E"), old, old, 0);
    EXPECT_TRUE(x.Felder().isEmpty());
    TDateTimeEx offsetOnly = old;
    offsetOnly.SetTZO(120);
    x.AddHistDateTimeEx0(QStringLiteral("O"), offsetOnly, old, 0);  // the column stays, its twin changes
    EXPECT_EQ(x.Felder(), QStringList{QStringLiteral("NO_TZO")});
    x.ClearAdd();
    TDateTimeEx changed = offsetOnly;
    changed.SetLocal(kMoment + 1);
    x.AddHistDateTimeEx0(QStringLiteral("E"), changed, old, 0);
    x.AddHistDateTimeEx0(QStringLiteral("L"), TDateTimeEx(), old, 0);
    EXPECT_EQ(x.Felder(), (QStringList{QStringLiteral("DE"), QStringLiteral("NE_TZO"), QStringLiteral("DL"), QStringLiteral("NL_TZO")}));
    EXPECT_EQ(x.Werte()[1].hw_new, QStringLiteral("120"));
    EXPECT_EQ(x.Werte()[1].hw_backup, QStringLiteral("60"));
    EXPECT_EQ(x.Werte()[2].hw_new, QStringLiteral("null"));
    EXPECT_EQ(x.Werte()[2].hw_backup, QStringLiteral("'2024-03-05 07:08:09.045'"));

    // In batch mode the generic members add unchanged values too.
    TQueryX b(SQL_MSSQL);
    b.SetCollectSQL(true);
    b.AddHistStr(QStringLiteral("GLEICH"), QStringLiteral("x"), QStringLiteral("x"));
    b.AddHistLong(QStringLiteral("ANZAHL"), 5, 5);
    EXPECT_EQ(b.Felder(), QStringList{QStringLiteral("SGLEICH")});
}

TEST(Literals, PerKind)
{
    struct TCase {
        std::function<QString(const TQueryX&)> Make;
        const char* Expected[4];  // MSSQL, ACCESS, MYSQL, SQLITE
    };
    const TCase cases[] = {
        {[](const TQueryX& q) { return q.StrToSQLStr(QStringLiteral("O'Ne\\il`")); },
         {"O''Ne\\il`", "O''Ne\\il`", "O''Ne\\\\il`", "O''Ne\\il`"}},
        {[](const TQueryX& q) { return q.StringToSQLInString(QStringLiteral("a,b'c,,d")); },
         {"'a','b''c'", "'a','b''c'", "'a','b''c'", "'a','b''c'"}},
        {[](const TQueryX& q) { return q.StringToSQLInString(QString()); }, {"''", "''", "''", "''"}},
        {[](const TQueryX& q) { return q.SetToInCondition({u'A', u'B'}); }, {"('A','B')", "('A','B')", "('A','B')", "('A','B')"}},
        {[](const TQueryX& q) { return q.SetToInCondition({}); }, {"()", "()", "()", "()"}},
        {[](const TQueryX& q) { return q.QDateStr(kMoment, false); }, {"2024.03.05", "03/05/2024", "2024.03.05", "2024-03-05"}},
        {[](const TQueryX& q) { return q.QDateTimeStr(kMoment); },
         {"'2024.03.05 07:08:09'", "#07.08 03/05/2024#", "'2024.03.05 07:08:09'", "'2024-03-05 07:08:09.045'"}},
        {[](const TQueryX& q) { return q.QDateTimeStr(EncodeTime(7, 8, 9, 0)); },
         {"'1899.12.30 07:08:09'", "#07.08 12/30/1899#", "'07:08:09'", "'1899-12-30 07:08:09.000'"}},
        {[](const TQueryX& q) { return q.QDateTimeStr(EncodeDate(2024, 3, 5), msWithMilliSeconds); },
         {"'2024.03.05 00:00:00.000'", "#00.00 03/05/2024#", "'2024.03.05'", "'2024-03-05 00:00:00.000'"}},
        {[](const TQueryX& q) { return q.QBoolStr(true) + q.QBoolStr(false); }, {"10", "TRUEFALSE", "10", "10"}},
        {[](const TQueryX& q) { return QStringLiteral("T") + q.WithNoLock(); }, {"T with(nolock) ", "T", "T", "T"}},
        {[](const TQueryX& q) { return QStringLiteral("from B ") + q.Dialect().TableHint(QStringLiteral("B_BID")); },
         {"from B  with(index(B_BID))", "from B ", "from B ", "from B "}},
        {[](const TQueryX& q) { return q.NullToX(QStringLiteral("F"), QStringLiteral("'x'")); },
         {"ISNULL(F, 'x')", "IIF(ISNULL(F),'x',F)", "IFNULL(F, 'x')", "IFNULL(F, 'x')"}},
        {[](const TQueryX& q) { return q.DBDateToUTC(QStringLiteral("E_DATUM")); },
         {"dateadd(mi, -ISNULL(E_DATUM_TZO, 0),E_DATUM)", "DateAdd(\"n\", -IIF(ISNULL(E_DATUM_TZO),0,E_DATUM_TZO), E_DATUM)",
          "DATE_SUB(E_DATUM,INTERVAL IFNULL(E_DATUM_TZO, 0) MINUTE)", ""}},
        {[](const TQueryX& q) { return q.Dialect().TopClause(5) + u'|' + q.Dialect().LimitClause(5); },
         {"top 5 |", "top 5 |", "| limit 5", "| limit 5"}},
        {[](const TQueryX& q) { return q.Dialect().IdentitySelect(); },
         {"select SCOPE_IDENTITY()", "select @@IDENTITY", "select LAST_INSERT_ID()", "SELECT last_insert_rowid() as ID"}},
    };
    for (const TCase& c : cases)
        for (int k = 0; k < 4; ++k) {
            const TQueryX q(kKinds[k]);
            EXPECT_EQ(c.Make(q), QString::fromUtf8(c.Expected[k])) << KindName(kKinds[k]);
        }
}

TEST(Literals, SqlServerDatePatternsFollowTheLogin)
{
    struct TCase {
        const char* Order;
        const char* Date;
        const char* DateTime;
    };
    const TCase cases[] = {{"dmy", "'05.03.2024'", "'05.03.2024 07:08:09'"},
                           {"mdy", "'03.05.2024'", "'03.05.2024 07:08:09'"},
                           {"ymd", "'2024.03.05'", "'2024.03.05 07:08:09'"},
                           {"xyz", "'2024.03.05'", "'2024.03.05 07:08:09'"}};  // not an order: patterns kept
    for (const TCase& c : cases) {
        auto dialect = std::make_shared<TSQLDialectMSSQL>();
        dialect->UnFormatMSSSQLDate(QString::fromLatin1(c.Order));
        const TQueryX q(dialect);
        EXPECT_EQ(q.QDateStr(kMoment), QString::fromLatin1(c.Date)) << c.Order;
        EXPECT_EQ(q.QDateTimeStr(kMoment), QString::fromLatin1(c.DateTime)) << c.Order;
    }
    EXPECT_EQ(SQLFormatDateTime(QStringLiteral("YYYY.MM.DD hh:nn:ss"), kMoment), QStringLiteral("2024.03.05 07:08:09"));
    EXPECT_EQ(SQLFormatDateTime(QStringLiteral("zzz"), -1e12), QStringLiteral("000"));
}

TEST(Dialects, ServerVersionClasses)
{
    struct TCase {
        TSQLType Kind;
        const char* Version;
        TSQLSubType Expected;
    };
    const TCase cases[] = {
        {SQL_MSSQL, "Microsoft SQL Server  2000 - 8.00.2039", SQLST_MSSQL2000},
        {SQL_MSSQL, "Microsoft SQL Server 2005 - 9.00.5000.00", SQLST_MSSQL2005},
        {SQL_MSSQL, "Microsoft SQL Server 2008 R2 (SP2)", SQLST_MSSQL2008},
        {SQL_MSSQL, "Microsoft SQL Server 2019 (RTM-CU22) - 15.0.4322.2 (X64)", SQLST_MSSQL2008},
        {SQL_MSSQL, "Microsoft SQL Server 2022 (RTM) - 16.0.1000.6", SQLST_MSSQL2008},
        {SQL_MSSQL, "Microsoft SQL Azure (RTM) - 12.0.2000.8", SQLST_MSSQL2008},
        {SQL_MYSQL, "4.1.22-community", SQLST_MYSQL4},
        {SQL_MYSQL, "5.7.44-log", SQLST_MYSQL5},
        {SQL_MYSQL, "8.0.36", SQLST_MYSQL5},
        {SQL_MYSQL, "10.11.19-MariaDB-0+deb12u1", SQLST_MYSQL5},
        {SQL_MYSQL, "11.4.2-MariaDB", SQLST_MYSQL5},
        {SQL_SQLITE, "3.40.1", SQLST_UNKNOWN},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CreateSQLDialect(c.Kind)->SubTypeFromVersion(QString::fromLatin1(c.Version)), c.Expected) << c.Version;
}

TEST(Batches, SqlServerBatchText)
{
    TQueryX q(SQL_MSSQL);
    q.SetCollectSQL(true);
    q.SetCollectUpdateSQL(true);
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("A1"));
    q.ExecInsert(QUERY_ID);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_id"));
    q.AddServerDateTime(QStringLiteral("E_DATUM"), 0, afWithoutTZOField);
    q.ExecInsert(QUERY_ID, QString(), QStringLiteral("_1"));
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENTDETAIL"));
    q.AddIdentity(QStringLiteral("FLAEVENT_ID"), 0, QStringLiteral("@FLAEVENT_id_1"));
    q.AddStr(QStringLiteral("WERT"), QStringLiteral("x"));
    q.ExecInsert(NO_ID);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.SetIndexName(QStringLiteral("ID"));
    q.AddIdentity(QStringLiteral("LETZTES_EVENT"), 0, QStringLiteral("@FLAEVENT_id_1"));
    q.SetIndexVal(0);
    q.SetWhereClause(QString());
    q.ExecUpdate();
    q.AddSQLVarToBuffer(QStringLiteral("@ZAEHLER"), 4);
    EXPECT_TRUE(q.IsSQLVarDefined(QStringLiteral("@behaelter_ID")));

    const QStringList text = q.Dialect().BatchText(q.SQLBuffer(), true, {QStringLiteral("@BEHAELTER_id")});
    const QStringList expected{
        QStringLiteral("SET NOCOUNT ON;"),
        QStringLiteral("SET XACT_ABORT ON;"),
        QStringLiteral("begin try"),
        QStringLiteral("  begin transaction;"),
        QStringLiteral("    declare @ServerTime datetime;"),
        QStringLiteral("    declare @ServerTimeUTC datetime;"),
        QStringLiteral("    declare @ServerTimeTZO int;"),
        QStringLiteral("    set @ServerTimeUTC=getutcdate();"),
        QStringLiteral("    set @ServerTime=getdate();"),
        QStringLiteral("    set @ServerTimeTZO=0;"),
        QStringLiteral("  INSERT INTO BEHAELTER  (  BARCODE ) VALUES ( 'A1' ); declare @BEHAELTER_id int;"
                       " set @BEHAELTER_id = SCOPE_IDENTITY();"),
        QStringLiteral("  INSERT INTO FLAEVENT  (  BEHAELTER_ID ,E_DATUM ) VALUES ( @BEHAELTER_id ,@ServerTime );"
                       " declare @FLAEVENT_id_1 int; set @FLAEVENT_id_1 = SCOPE_IDENTITY();"),
        QStringLiteral("  INSERT INTO FLAEVENTDETAIL  (  FLAEVENT_ID ,WERT ) VALUES ( @FLAEVENT_id_1 ,'x' );"),
        QStringLiteral("  UPDATE BEHAELTER SET  LETZTES_EVENT = @FLAEVENT_id_1 where ID = 0;"),
        QStringLiteral("  declare @ZAEHLER int;"),
        QStringLiteral("  set @ZAEHLER = 4;"),
        QStringLiteral("select @BEHAELTER_id as ResID"),
        QStringLiteral(" commit transaction;"),
        QStringLiteral("end try"),
        QStringLiteral("begin catch"),
        QStringLiteral(" if @@TRANCOUNT > 0 rollback transaction;"),
        QStringLiteral(" DECLARE @ErrMessage NVARCHAR(4000);"),
        QStringLiteral(" DECLARE @ErrSeverity INT;"),
        QStringLiteral(" DECLARE @ErrState INT;"),
        QStringLiteral(" SELECT @ErrMessage = ERROR_MESSAGE(), @ErrSeverity = ERROR_SEVERITY(), @ErrState = ERROR_STATE();"),
        QStringLiteral(" RAISERROR (@ErrMessage, @ErrSeverity, @ErrState);"),
        QStringLiteral("end catch"),
    };
    EXPECT_EQ(text, expected);
}

TEST(Batches, SqlServerServerTimeVariablesDeclaredOnce)
{
    // A single statement gets the declarations in front when it runs (here it cannot run).
    TQueryX q(SQL_MSSQL);
    q.SetTableName(QStringLiteral("T"));
    q.AddServerDateTime(QStringLiteral("A"), 4);
    q.AddServerDateTime(QStringLiteral("B"), 4);
    q.AddServerDateTime(QStringLiteral("C"), -2);
    EXPECT_THROW(q.ExecInsert(QUERY_ID), EDatabaseError);
    const QStringList sql = q.SQL();
    EXPECT_EQ(sql.filter(QStringLiteral("declare @ServerTime datetime;")).size(), 1);
    EXPECT_EQ(sql.filter(QStringLiteral("xgetdatetz(4)")).size(), 1);
    EXPECT_TRUE(sql.indexOf(QStringLiteral("INSERT INTO T")) > sql.indexOf(QStringLiteral("  set @ServerTimeTZO=dbo.GetTimeZoneOffsetTZ( 4, default);")));

    // In a batch they head it.
    TQueryX b(SQL_MSSQL);
    b.SetCollectSQL(true);
    b.SetTableName(QStringLiteral("T"));
    b.AddServerDateTime(QStringLiteral("A"), 4);
    b.ExecInsert();
    b.ClearAdd();
    b.AddServerDateTime(QStringLiteral("A"), 4);
    b.NextServerTimeSlice(4);
    b.ExecInsert();
    const QStringList text = b.Dialect().BatchText(b.SQLBuffer(), false, {});
    EXPECT_EQ(text.filter(QStringLiteral("declare @ServerTime datetime;")).size(), 1);
    EXPECT_EQ(text.filter(QStringLiteral("xgetdatetz(4)")).size(), 1);
    EXPECT_EQ(text.filter(QStringLiteral("declare @TimeSlice")).size(), 1);
    EXPECT_EQ(text.filter(QStringLiteral("set @ServerTime=@ServerTime+@TimeSlice;")).size(), 1);
}

TEST(Batches, VariablesAreReplacedOutsideLiteralsOnly)
{
    const TSQLVariables vars{{QStringLiteral("@behaelter_id"), 42}, {QStringLiteral("@x"), -1}};
    EXPECT_EQ(SubstituteSQLVariables(QStringLiteral("insert into T values (@BEHAELTER_ID, '@X', @x, \"@x\", `@x`) -- @x"),
                                     vars, false),
              QStringLiteral("insert into T values (42, '@X', -1, \"@x\", `@x`) -- @x"));
    EXPECT_EQ(SubstituteSQLVariables(QStringLiteral("select 'it''s @x', /* @x */ @x"), vars, false),
              QStringLiteral("select 'it''s @x', /* @x */ -1"));
    // With backslash escapes a quote after a backslash does not end the literal.
    EXPECT_EQ(SubstituteSQLVariables(QStringLiteral("select 'a\\' @x', @x"), vars, true), QStringLiteral("select 'a\\' @x', -1"));
    EXPECT_EQ(SubstituteSQLVariables(QStringLiteral("select a@x"), vars, false), QStringLiteral("select a@x"));
    EXPECT_THROW(SubstituteSQLVariables(QStringLiteral("select @unknown"), vars, false), EDatabaseError);
}

TEST(Batches, EmptyBufferRunsNothingAndEndsTheBatch)
{
    TQueryX q(SQL_MYSQL);  // no database: anything run would fail
    q.SetCollectSQL(true);
    q.SetCollectUpdateSQL(true);
    EXPECT_EQ(q.FlushBuffer(QStringLiteral("@BEHAELTER_id")), 0);
    EXPECT_FALSE(q.CollectSQL());
    EXPECT_FALSE(q.CollectUpdateSQL());
    q.SetCollectSQL(true);
    EXPECT_TRUE(q.FlushBuffer(QStringList{QStringLiteral("@A"), QStringLiteral("@B")}).isEmpty());
    EXPECT_FALSE(q.CollectSQL());
}

TEST(Batches, BlobsAreRefusedInABatch)
{
    TQueryX q(SQL_SQLITE);
    q.SetCollectSQL(true);
    q.SetCollectUpdateSQL(true);
    q.SetTableName(QStringLiteral("T"));
    q.AddBlob(QStringLiteral("B"), QByteArray("x"));
    q.AddLong(QStringLiteral("A"), 1);
    EXPECT_THROW(q.ExecInsert(), EDatabaseError);
    q.AddBlob(QStringLiteral("B"), QByteArray("x"));
    q.SetIndexName(QStringLiteral("ID"));
    EXPECT_THROW(q.ExecUpdate(), EDatabaseError);
    TQueryX t(SQL_SQLITE);
    EXPECT_THROW(t.ExecInsert(), EDatabaseError);
    EXPECT_THROW(t.ExecUpdate(), EPasswordSQL);
}

TEST(StoredProcedures, SqlServerCallText)
{
    TSQLDialectMSSQL d;
    EXPECT_EQ(d.StoredProcedureCall(QStringLiteral("dbo.sp_Lock"), {QStringLiteral("_JobGUID"), QStringLiteral("_Location")},
                                    {QStringLiteral("Result")}),
              QStringLiteral("SET NOCOUNT ON;\ndeclare @__Out0 nvarchar(4000);\n"
                             "exec dbo.sp_Lock @_JobGUID = ?, @_Location = ?, @Result = @__Out0 output;\n"
                             "select @__Out0 as Result;"));
    EXPECT_THROW(d.StoredProcedureCall(QStringLiteral("x; drop table y"), {}, {}), EDatabaseError);
}
