#include "db_fixture.h"

#include "date_formats.h"
#include "db_connection.h"
#include "sql_dialect.h"

#include <QBuffer>
#include <QtGlobal>
#include <QRandomGenerator>

#include <ctime>

namespace {

TDateTime Moment()
{
    return EncodeDateTime(2024, 3, 5, 7, 8, 9, 45);
}

}  // namespace

class QueryTest : public DbTest {
public:
    std::int64_t Rows(const QString& Table) const { return Scalar(QStringLiteral("select count(*) from ") + Table).toLongLong(); }

protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            FDatabase->CreateBookingTables();
    }

    // Collects one linked booking: a cylinder, an event on it and two detail rows.
    void CollectBooking(TQueryX& q, const QString& Barcode, bool FailLast) const
    {
        q.SetCollectSQL(true);
        q.SetCollectUpdateSQL(true);
        q.ClearAdd();
        q.SetTableName(QStringLiteral("BEHAELTER"));
        q.AddStr(QStringLiteral("BARCODE"), Barcode);
        q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
        q.ClearAdd();
        q.SetTableName(QStringLiteral("FLAEVENT"));
        q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_ID"));
        q.AddStr(QStringLiteral("ART"), QStringLiteral("FUELL"));
        q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
        for (int i = 0; i < 2; ++i) {
            q.ClearAdd();
            q.SetTableName(QStringLiteral("FLAEVENTDETAIL"));
            q.AddIdentity(QStringLiteral("FLAEVENT_ID"), 0, QStringLiteral("@FLAEVENT_ID"));
            q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_ID"));
            if (FailLast && i == 1)
                q.AddLong0(QStringLiteral("WERT"), 0);  // null into a NOT NULL column
            else
                q.AddStr(QStringLiteral("WERT"), QStringLiteral("D%1").arg(i));
            q.ExecInsert();
        }
    }
};

TEST_P(QueryTest, TextsNumbersAndDatesComeBackAsWritten)
{
    const QString text = QStringLiteral("O'Neil \\ `x` Ä€😀\tend\r\n  ");
    TQueryX q(DB());
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("back\\slash'"));
    q.AddStr0(QStringLiteral("NOTIZ"), text);
    q.AddNum(QStringLiteral("GEWICHT"), 12.375);
    q.AddDateTime(QStringLiteral("PRUEFDATUM"), Moment(), msWithMilliSeconds);
    const int id = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    ASSERT_GT(id, 0);

    q.SQL() = QStringList{QStringLiteral("select ID, BARCODE, NOTIZ, GEWICHT, PRUEFDATUM, PRUEFDATUM_TZO from BEHAELTER")};
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).AsInteger(), id);
    EXPECT_EQ(FieldAsRawString(q.FieldByName(QStringLiteral("BARCODE"))), QStringLiteral("back\\slash'"));
    EXPECT_EQ(FieldAsRawString(q.FieldByName(QStringLiteral("NOTIZ"))), text);
    // Read as text for lines, tabs and line breaks become blanks and trailing blanks go.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTIZ")).AsString(), QStringLiteral("O'Neil \\ `x` Ä€😀 end"));
    EXPECT_EQ(q.LoadField(q.FieldByName(QStringLiteral("GEWICHT"))), QStringLiteral("12.375"));
    EXPECT_EQ(DateTimeToMSecs(q.FieldByName(QStringLiteral("PRUEFDATUM")).AsDateTime()), DateTimeToMSecs(Moment()));
    EXPECT_EQ(q.LoadField(q.FieldByName(QStringLiteral("PRUEFDATUM"))), XDateTimeToStr(Moment()));
    EXPECT_EQ(q.LoadField(q.FieldByName(QStringLiteral("PRUEFDATUM")), QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz")),
              QStringLiteral("2024-03-05 07:08:09.045"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("PRUEFDATUM_TZO")).IsNull());
    EXPECT_EQ(q.LoadLine(2, u';'), QString::number(id) + QStringLiteral(";back\\slash'"));
    EXPECT_THROW(q.FieldByName(QStringLiteral("NOSUCHFIELD")), EDatabaseError);
}

TEST_P(QueryTest, ResultIsMaterialisedAndMovesBothWays)
{
    for (const char* code : {"A", "B", "C"})
        Exec(QStringLiteral("insert into BEHAELTER (BARCODE) values ('%1')").arg(QLatin1String(code)));
    TQueryX q(DB());
    q.SQL() = QStringList{QStringLiteral("select BARCODE from BEHAELTER order by BARCODE")};
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    QString seen;
    for (; !q.Eof(); q.Next())
        seen += q.Fields()[0].AsString();
    EXPECT_EQ(seen, QStringLiteral("ABC"));
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("C"));  // stays on the last row
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("B"));
    q.Prior();
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("A"));
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("C"));
    q.First();
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("A"));

    q.SQL() = QStringList{QStringLiteral("select BARCODE from BEHAELTER where 1 = 0")};
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(q.Bof());
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Fields()[0].IsNull());
}

TEST_P(QueryTest, InsertGivesItsOwnIdentityAndUpdateChangesByKey)
{
    TQueryX q(DB());
    int ids[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        q.ClearAdd();
        q.SetTableName(QStringLiteral("BEHAELTER"));
        q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("C%1").arg(i));
        ids[i] = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    }
    EXPECT_GT(ids[1], ids[0]);
    EXPECT_EQ(q.GetIdentity(QStringLiteral("BEHAELTER"), QStringLiteral("ID")), ids[1]);
    EXPECT_EQ(q.SelectMax(QStringLiteral("BEHAELTER"), QStringLiteral("ID"), QString()), ids[1]);

    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.SetIndexName(QStringLiteral("ID"));
    q.SetIndexVal(ids[0]);
    q.AddHistStr(QStringLiteral("NOTIZ"), QStringLiteral("geprüft"), QString());
    q.AddHistNum(QStringLiteral("GEWICHT"), 1.25, 0);
    EXPECT_TRUE(q.ExecUpdate());
    EXPECT_EQ(Scalar(QStringLiteral("select NOTIZ from BEHAELTER where ID = %1").arg(ids[0])), QStringLiteral("geprüft"));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BEHAELTER where NOTIZ is null")), QStringLiteral("1"));

    q.ClearAdd();
    EXPECT_FALSE(q.ExecUpdate());  // nothing to change
    q.SetIndexName(QString());
    q.SetWhereClause(QString());
    q.AddStr(QStringLiteral("NOTIZ"), QStringLiteral("x"));
    EXPECT_THROW(q.ExecUpdate(), EDatabaseError);
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER where NOTIZ = 'x'")), 0);
}

TEST_P(QueryTest, LinkedBookingIsWrittenAsOneBatch)
{
    TQueryX q(DB());
    CollectBooking(q, QStringLiteral("B-1"), false);
    EXPECT_TRUE(q.IsSQLVarDefined(QStringLiteral("@behaelter_id")));
    const int cylinder = q.FlushBuffer(QStringLiteral("@BEHAELTER_ID"));
    EXPECT_FALSE(q.CollectSQL());
    EXPECT_FALSE(q.CollectUpdateSQL());
    EXPECT_TRUE(q.SQLBuffer().IsEmpty());
    ASSERT_GT(cylinder, 0);
    EXPECT_EQ(Scalar(QStringLiteral("select BARCODE from BEHAELTER where ID = %1").arg(cylinder)), QStringLiteral("B-1"));
    const QString event = Scalar(QStringLiteral("select ID from FLAEVENT where BEHAELTER_ID = %1").arg(cylinder));
    ASSERT_FALSE(event.isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("FLAEVENTDETAIL where FLAEVENT_ID = %1 and BEHAELTER_ID = %2").arg(event).arg(cylinder)), 2);

    // A second booking gets its own keys; several values at once.
    CollectBooking(q, QStringLiteral("B-2"), false);
    q.AddSQLVarToBuffer(QStringLiteral("@ZAEHLER"), 7);
    q.SQL() = QStringList{QStringLiteral("update BEHAELTER set GEWICHT = @ZAEHLER where ID = @BEHAELTER_ID")};
    q.AddCurrentSQLToBuffer();
    const QList<std::int32_t> keys = q.FlushBuffer(QStringList{QStringLiteral("@BEHAELTER_ID"), QStringLiteral("@FLAEVENT_ID")});
    ASSERT_EQ(keys.size(), 2);
    EXPECT_GT(keys[0], cylinder);
    EXPECT_EQ(Scalar(QStringLiteral("select BEHAELTER_ID from FLAEVENT where ID = %1").arg(keys[1])).toInt(), keys[0]);
    EXPECT_EQ(Scalar(QStringLiteral("select GEWICHT from BEHAELTER where ID = %1").arg(keys[0])).toDouble(), 7.0);
}

TEST_P(QueryTest, SecondInsertIntoATableTakesOverItsCapture)
{
    TQueryX q(DB());
    q.SetCollectSQL(true);
    for (const char* code : {"FIRST", "SECOND"}) {
        q.ClearAdd();
        q.SetTableName(QStringLiteral("BEHAELTER"));
        q.AddStr(QStringLiteral("BARCODE"), QString::fromLatin1(code));
        q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    }
    EXPECT_EQ(q.Dialect().BatchText(q.SQLBuffer(), true, {}).filter(QStringLiteral("declare @BEHAELTER_id")).size(),
              q.dbType() == SQL_MSSQL ? 1 : 0);
    const int key = q.FlushBuffer(QStringLiteral("@BEHAELTER_id"));
    EXPECT_EQ(Scalar(QStringLiteral("select BARCODE from BEHAELTER where ID = %1").arg(key)), QStringLiteral("SECOND"));
}

TEST_P(QueryTest, FailureInTheLastStatementLeavesNothingOfTheBatch)
{
    Exec(QStringLiteral("insert into BEHAELTER (BARCODE) values ('EARLIER')"));
    TQueryX q(DB());
    CollectBooking(q, QStringLiteral("B-FAIL"), true);
    EXPECT_THROW(q.FlushBuffer(QStringLiteral("@BEHAELTER_ID")), EDatabaseError);
    EXPECT_FALSE(q.CollectSQL());
    EXPECT_TRUE(q.SQLBuffer().IsEmpty());
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 1);
    EXPECT_EQ(Rows(QStringLiteral("FLAEVENT")), 0);
    EXPECT_EQ(Rows(QStringLiteral("FLAEVENTDETAIL")), 0);

    // The connection is usable again and no transaction is left open.
    EXPECT_FALSE(DB().Connection()->InTransaction());
    CollectBooking(q, QStringLiteral("B-OK"), false);
    EXPECT_GT(q.FlushBuffer(QStringLiteral("@BEHAELTER_ID")), 0);
    EXPECT_EQ(Rows(QStringLiteral("FLAEVENTDETAIL")), 2);

    // Another user of the database sees the whole booking or nothing.
    auto other = FDatabase->Connect();
    ASSERT_TRUE(other->ValidDB());
    TQueryX o(*other);
    o.SQL() = QStringList{QStringLiteral("select count(*) from FLAEVENT")};
    o.Open();
    EXPECT_EQ(o.Fields()[0].AsInteger(), 1);
}

TEST_P(QueryTest, BlobsTravelAsBoundValues)
{
    QByteArray picture(20000, '\0');
    for (char& c : picture)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    picture[5] = '\'';
    picture[6] = '\\';

    TQueryX q(DB());
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("PIC"));
    q.AddBlob(QStringLiteral("BILD"), picture);
    const int id = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    ASSERT_GT(id, 0);

    q.SQL() = QStringList{QStringLiteral("select BILD from BEHAELTER where ID = %1").arg(id)};
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsBytes(), picture);
    QBuffer copy;
    EXPECT_TRUE(q.LoadFromBlob(&q.Fields()[0], &copy));
    EXPECT_EQ(copy.data(), picture);
    q.Close();

    // Update of the blob alone, by key.
    const QByteArray second(9000, 'x');
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.SetIndexName(QStringLiteral("ID"));
    q.SetIndexVal(id);
    q.AddBlob(QStringLiteral("BILD"), second);
    EXPECT_TRUE(q.ExecUpdate());
    q.SQL() = QStringList{QStringLiteral("select BILD from BEHAELTER where ID = %1").arg(id)};
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsBytes(), second);

    // A blob write that finds no row is an error, and the row's other columns stay.
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.SetIndexName(QStringLiteral("ID"));
    q.SetIndexVal(id + 1000);
    q.AddBlob(QStringLiteral("BILD"), second);
    EXPECT_THROW(q.ExecUpdate(), EDatabaseError);
    EXPECT_FALSE(q.InTransaction());
}

TEST_P(QueryTest, TextFieldAsUtf16Stream)
{
    Exec(QStringLiteral("insert into BEHAELTER (BARCODE) values ('abc')"));
    TQueryX q(DB());
    q.SQL() = QStringList{QStringLiteral("select BARCODE from BEHAELTER")};
    q.Open();
    QBuffer stream;
    ASSERT_TRUE(q.LoadFromBlob(&q.Fields()[0], &stream));
    EXPECT_EQ(stream.size(), 6);
    stream.buffer().replace(2, 2, QByteArray("x\0", 2));
    ASSERT_TRUE(q.SaveToBlob(&stream, &q.Fields()[0]));
    EXPECT_EQ(q.Fields()[0].AsString(), QStringLiteral("axc"));
    EXPECT_FALSE(q.LoadFromBlob(nullptr, &stream));
}

TEST_P(QueryTest, TransactionsCommitOrLeaveNothing)
{
    TQueryX q(DB());
    q.StartTransaction();
    EXPECT_TRUE(q.InTransaction());
    q.SQL() = QStringList{QStringLiteral("insert into BEHAELTER (BARCODE) values ('R')")};
    q.ExecSQL();
    q.Rollback();
    EXPECT_FALSE(q.InTransaction());
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 0);

    q.StartTransaction();
    q.ExecSQL();
    // A batch inside an open transaction joins it.
    CollectBooking(q, QStringLiteral("IN-TX"), false);
    q.FlushBuffer(QStringLiteral("@BEHAELTER_ID"));
    q.CommitTransaction();
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 2);
    EXPECT_EQ(Rows(QStringLiteral("FLAEVENTDETAIL")), 2);
}

TEST_P(QueryTest, DateTimesWithOffsetTwins)
{
    TQueryX q(DB());
    TDateTimeEx withOffset;
    withOffset.SetLocal(Moment());
    withOffset.SetTZO(-300);
    TDateTimeEx ignored;
    ignored.SetLocal(Moment());
    ignored.SetIgnoreTZO(true);
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddLong(QStringLiteral("BEHAELTER_ID"), 1);
    q.AddStr(QStringLiteral("ART"), QStringLiteral("A"));
    q.AddDateTimeEx(QStringLiteral("E_DATUM"), withOffset, 0);
    const int first = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddLong(QStringLiteral("BEHAELTER_ID"), 1);
    q.AddStr(QStringLiteral("ART"), QStringLiteral("B"));
    q.AddDateTimeEx(QStringLiteral("E_DATUM"), ignored, 0);
    const int second = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));

    // The same columns twice: the second selection is read with its own twin.
    q.SQL() = QStringList{QStringLiteral("select a.E_DATUM, a.E_DATUM_TZO, b.E_DATUM, b.E_DATUM_TZO from FLAEVENT a, FLAEVENT b "
                                         "where a.ID = %1 and b.ID = %2")
                              .arg(first)
                              .arg(second)};
    q.Open();
    ASSERT_EQ(q.FieldCount(), 4);
    EXPECT_EQ(q.Fields()[2].FieldName(), QStringLiteral("E_DATUM_1"));
    TDateTimeEx a, b;
    FieldToDateTimeEx(q.Fields()[0], a);
    FieldToDateTimeEx(q.Fields()[2], b);
    EXPECT_EQ(a, withOffset);
    EXPECT_EQ(DateTimeToMSecs(b.GetLocal()), DateTimeToMSecs(Moment()));
    EXPECT_TRUE(b.GetIgnoreTZO());

    // Without a twin in the result the value has no offset.
    q.SQL() = QStringList{QStringLiteral("select E_DATUM from FLAEVENT where ID = %1").arg(first)};
    q.Open();
    TDateTimeEx alone;
    FieldToDateTimeEx(q.Fields()[0], alone);
    EXPECT_FALSE(alone.TZODefined());
}

TEST_P(QueryTest, WallClockTimesInADaylightSavingGapSurvive)
{
    // 02:30 on the last Sunday of March does not exist in Berlin, but a stored UTC time
    // or another plant's local time may well read so.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    const TDateTime gap = EncodeDateTime(2024, 3, 31, 2, 30, 0, 500);
    TQueryX q(DB());
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("GAP"));
    q.AddDateTime(QStringLiteral("PRUEFDATUM"), gap, msWithMilliSeconds);
    q.ExecInsert();
    q.SQL() = QStringList{QStringLiteral("select PRUEFDATUM from BEHAELTER")};
    q.Open();
    const TDateTime read = q.Fields()[0].AsDateTime();
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    ::tzset();
    EXPECT_EQ(DateTimeToMSecs(read), DateTimeToMSecs(gap));
}

TEST_P(QueryTest, ServerTimeIsNow)
{
    TQueryX q(DB());
    q.SetTableName(QStringLiteral("FLAEVENT"));
    q.AddLong(QStringLiteral("BEHAELTER_ID"), 1);
    q.AddStr(QStringLiteral("ART"), QStringLiteral("UTC"));
    q.AddServerDateTime(QStringLiteral("E_DATUM"), -2);
    const int id = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.SQL() = QStringList{QStringLiteral("select E_DATUM, E_DATUM_TZO from FLAEVENT where ID = %1").arg(id)};
    q.Open();
    TDateTimeEx v;
    FieldToDateTimeEx(q.Fields()[0], v);
    EXPECT_TRUE(v.TZODefined());
    EXPECT_EQ(v.GetTZO(), 0);
    EXPECT_LT(std::abs(v.GetLocal() - NowUTCDateTime()) * MinsPerDay, 5.0);
}

TEST_P(QueryTest, RegisteredRoutineStandsInForAStoredProcedure)
{
    DB().RegisterStoredProcedure(QStringLiteral("sp_NeuerBehaelter"), [](TDBConnection& c, const QList<QPair<QString, QString>>& in,
                                                                           QHash<QString, QString>& out) {
        c.Exec(QStringLiteral("insert into BEHAELTER (BARCODE) values ('") + c.Dialect().StrToSQLStr(in.value(0).second) + QStringLiteral("')"));
        out.insert(QStringLiteral("Anzahl"), c.OpenFirstRow(QStringLiteral("select count(*) from BEHAELTER")).value(0).toString());
    });
    TQueryX q(DB());
    QStringList outputs{QStringLiteral(" Anzahl ")};
    ASSERT_TRUE(q.CallStoredProcedure(QStringLiteral("SP_NEUERBEHAELTER"), {QStringLiteral(" Barcode = X1=cut ")}, outputs));
    EXPECT_EQ(outputs, QStringList{QStringLiteral("Anzahl=1")});
    EXPECT_EQ(Scalar(QStringLiteral("select BARCODE from BEHAELTER")), QStringLiteral("X1"));

    // An output the routine does not give fails the call, and its writes are undone.
    QStringList unknown{QStringLiteral("Gibtsnicht")};
    EXPECT_FALSE(q.CallStoredProcedure(QStringLiteral("sp_NeuerBehaelter"), {QStringLiteral("Barcode=X2")}, unknown));
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 1);
    EXPECT_FALSE(q.CallStoredProcedure(QStringLiteral("sp_Unbekannt"), {}, outputs));
}

TEST_P(QueryTest, ResultsAsTextLines)
{
    for (int i = 0; i < 10; ++i)
        Exec(QStringLiteral("insert into BEHAELTER (BARCODE, GEWICHT) values ('L%1', %1.5)").arg(i));
    TQueryX q(DB());
    q.SQL() = QStringList{QStringLiteral("select BARCODE, GEWICHT from BEHAELTER order by ID")};
    QStringList lines;
    bool limit = false;
    q.LoadToStringListMaxLine(lines, 10, true, true, limit);
    EXPECT_TRUE(limit);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("No\tBARCODE\tGEWICHT"));
    EXPECT_EQ(lines[1], QStringLiteral("0\tL0\t0.5"));
    q.LoadToStringListMaxLine(lines, 11, false, false, limit);
    EXPECT_FALSE(limit);
    EXPECT_EQ(lines.size(), 10);
    q.LoadToStringList(lines);
    EXPECT_EQ(lines.last(), QStringLiteral("L9\t9.5"));
    q.SQL() = QStringList{QStringLiteral("select BARCODE from BEHAELTER where 1 = 0")};
    q.LoadToStringListMaxLine(lines, 10, true, false, limit);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_P(QueryTest, ModuleKnowsTablesAndServer)
{
    QStringList tables;
    DB().GetTableNames(tables, false);
    EXPECT_TRUE(tables.contains(QStringLiteral("BEHAELTER"), Qt::CaseInsensitive)) << tables.join(u',').toStdString();
    EXPECT_EQ(DB().DBSubType(), DB().DBType() == SQL_MYSQL ? SQLST_MYSQL5 : SQLST_UNKNOWN);
    EXPECT_FALSE(DB().GetDBName().isEmpty());
}

TEST_P(QueryTest, ReconnectKeepsTheSessionSettings)
{
    TDBConnection& c = *DB().Connection();
    c.Close();
    TQueryX q(DB());
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("a\\'b"));
    q.ExecInsert();
    EXPECT_EQ(Scalar(QStringLiteral("select BARCODE from BEHAELTER")), QStringLiteral("a\\'b"));

    // A second connection of the module (a worker's) works on its own.
    std::unique_ptr<TDBConnection> own = DB().CreateNewCustomConnection();
    TQueryX w(DB());
    w.SetOuterConnection(own.get());
    w.SQL() = QStringList{QStringLiteral("select count(*) from BEHAELTER")};
    w.Open();
    EXPECT_EQ(w.Fields()[0].AsInteger(), 1);
    w.Close();
    // Its transactions stay on its own connection.
    w.StartTransaction();
    EXPECT_TRUE(own->InTransaction());
    EXPECT_FALSE(DB().Connection()->InTransaction());
    w.Rollback();
    EXPECT_EQ(w.OuterConnection(), own.get());
}

INSTANTIATE_DB_TEST_SUITE(QueryTest);

// SQLite keeps what it is given, also texts in a DECIMAL column.
TEST(FieldReaders, DecimalThatIsNoNumber)
{
    TTestDatabase db(TTestDBKind::SQLite);
    ASSERT_TRUE(db.Ready()) << db.Error().toStdString();
    TQueryX q(db.DBBase());
    for (const char* sql : {"create table P (D DECIMAL(10,2))", "insert into P values (null)", "insert into P values ('abc')",
                            "insert into P values (2.5)"}) {
        q.SQL() = QStringList{QString::fromLatin1(sql)};
        q.ExecSQL();
    }
    q.SQL() = QStringList{QStringLiteral("select D from P order by rowid")};
    QStringList lines;
    q.LoadToStringList(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("0"), QStringLiteral("<null>"), QStringLiteral("2.5")}));
}
