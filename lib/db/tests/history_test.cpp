#include "db_fixture.h"
#include "log_fixture.h"

#include "history.h"
#include "history_sender.h"
#include "sql_dialect.h"
#include "time_zones.h"
#include "tools.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// The rows of a select as tab-separated lines.
QStringList Lines(TDDBBase& DB, const QString& SQL)
{
    TQueryX q(DB);
    q.SQL() = QStringList{SQL};
    QStringList lines;
    q.LoadToStringList(lines);
    return lines;
}

}  // namespace

class HistoryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FDatabase->CreateBookingTables();
        Exec(QStringLiteral("CREATE TABLE MASTAMM (LAUFNUMMER INT NOT NULL PRIMARY KEY, LOGIN VARCHAR(10), SPasswort VARCHAR(60))"));
        Exec(QStringLiteral("CREATE TABLE Parameter (Klasse VARCHAR(30) NOT NULL, Abschnitt VARCHAR(30) NOT NULL, "
                            "Schluessel VARCHAR(50) NOT NULL, Wert VARCHAR(100))"));
    }
    std::int64_t Rows(const QString& Table) const { return Scalar(QStringLiteral("select count(*) from ") + Table).toLongLong(); }
    // The lines of a head: column, old value, new value.
    QStringList HeadLines(const QString& HeadID) const
    {
        return Lines(DB(), QStringLiteral("select hz_feld, hz_altwert, hz_neuwert from histzeile where hz_kopfID = ") + HeadID
                               + QStringLiteral(" order by hz_ID"));
    }
    QString LastHead() const { return Scalar(QStringLiteral("select max(hk_ID) from histkopf")); }
    int Cylinder(const QString& Barcode, const QString& Note = QString()) const
    {
        TQueryX q(DB());
        q.SetTableName(QStringLiteral("BEHAELTER"));
        q.AddStr(QStringLiteral("BARCODE"), Barcode);
        q.AddStr(QStringLiteral("NOTIZ"), Note);
        return q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    }
    // An update of a cylinder's note with history.
    void ChangeNote(TQueryX& q, int ID, const QString& New, const QString& Old) const
    {
        q.ClearAdd();
        q.SetTableName(QStringLiteral("BEHAELTER"));
        q.SetWhereClause(QStringLiteral("WHERE ID = ") + QString::number(ID));
        q.SetHistoryKey(QString::number(ID));
        q.AddHistStr(QStringLiteral("NOTIZ"), New, Old);
        q.ExecUpdate();
    }
};

// A booking and its history are written in one batch, and rolled back together.
TEST_P(HistoryTest, BatchAndItsHistoryAreOneWrite)
{
    FDatabase->CreateHistoryTables();
    const int old = Cylinder(QStringLiteral("OLD"), QStringLiteral("alt"));
    TQueryX q(DB());
    q.SetStoreHistory(true);
    q.SetHistoryUser(QStringLiteral("tester"));
    q.SetCollectSQL(true);
    q.SetCollectUpdateSQL(true);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("NEW-1"));
    q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.SetLogInsertFields(true);
    q.SetHistoryKeyVariable(QStringLiteral("@BEHAELTER_id"));
    q.InsertHistory(true);
    q.SetLogInsertFields(false);
    ChangeNote(q, old, QStringLiteral("neu"), QStringLiteral("alt"));
    const int key = q.FlushBuffer(QStringLiteral("@BEHAELTER_id"));
    ASSERT_GT(key, 0);

    const QStringList heads = Lines(DB(), QStringLiteral("select hk_ID, hk_tabname, hk_funcID, hk_key, hk_user, hk_pcname, "
                                                         "hk_Where, hk_datum_TZO from histkopf order by hk_ID"));
    ASSERT_EQ(heads.size(), 2);
    const QStringList first = heads[0].split(u'\t');
    EXPECT_EQ(first.mid(1, 4), (QStringList{QStringLiteral("BEHAELTER"), QStringLiteral("1"), QString::number(key),
                                            QStringLiteral("tester")}));
    EXPECT_EQ(first[5], XGetClientName().left(30));
    EXPECT_EQ(first[7], QStringLiteral("0"));
    EXPECT_EQ(HeadLines(first[0]), QStringList{QStringLiteral("BARCODE\t\tNEW-1")});
    const QStringList second = heads[1].split(u'\t');
    EXPECT_EQ(second.mid(1, 3), (QStringList{QStringLiteral("BEHAELTER"), QStringLiteral("2"), QString::number(old)}));
    EXPECT_EQ(second[6], QStringLiteral("ID = ") + QString::number(old));
    EXPECT_EQ(HeadLines(second[0]), QStringList{QStringLiteral("NOTIZ\talt\tneu")});
    // The time of the change: the server's UTC.
    TQueryX t(DB());
    t.SQL() = QStringList{QStringLiteral("select hk_datum from histkopf where hk_ID = ") + first[0]};
    t.Open();
    EXPECT_LT(std::abs(t.Fields()[0].AsDateTime() - NowUTCDateTime()) * MinsPerDay, 5.0);

    // A booking that fails leaves neither rows nor history.
    q.SetCollectSQL(true);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("NEW-2"));
    q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.SetHistoryKeyVariable(QStringLiteral("@BEHAELTER_id"));
    q.InsertHistory(true);
    q.ClearAdd();
    q.SetTableName(QStringLiteral("FLAEVENTDETAIL"));
    q.AddLong(QStringLiteral("FLAEVENT_ID"), 1);
    q.AddIdentity(QStringLiteral("BEHAELTER_ID"), 0, QStringLiteral("@BEHAELTER_id"));
    q.AddLong0(QStringLiteral("WERT"), 0);  // null into a NOT NULL column
    q.ExecInsert();
    EXPECT_THROW(q.FlushBuffer(), EDatabaseError);
    EXPECT_EQ(Rows(QStringLiteral("histkopf")), 2);
    EXPECT_EQ(Rows(QStringLiteral("histzeile")), 2);
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 2);
}

// Outside a batch an update and its history travel together, all or nothing.
TEST_P(HistoryTest, UpdateAndItsHistoryAreOneWrite)
{
    FDatabase->CreateHistoryTables();
    const int id = Cylinder(QStringLiteral("C"), QStringLiteral("eins"));
    TQueryX q(DB());
    q.SetStoreHistory(true);
    ChangeNote(q, id, QStringLiteral("zwei"), QStringLiteral("eins"));
    EXPECT_EQ(Scalar(QStringLiteral("select NOTIZ from BEHAELTER")), QStringLiteral("zwei"));
    EXPECT_EQ(HeadLines(LastHead()), QStringList{QStringLiteral("NOTIZ\teins\tzwei")});

    Exec(QStringLiteral("DROP TABLE histzeile"));
    EXPECT_THROW(ChangeNote(q, id, QStringLiteral("drei"), QStringLiteral("zwei")), EDatabaseError);
    EXPECT_EQ(Scalar(QStringLiteral("select NOTIZ from BEHAELTER")), QStringLiteral("zwei"));
    EXPECT_EQ(Rows(QStringLiteral("histkopf")), 1);

    // The history of a single insert is written after it: its failure costs only itself.
    Exec(QStringLiteral("DROP TABLE histkopf"));
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.AddStr(QStringLiteral("BARCODE"), QStringLiteral("D"));
    const int second = q.ExecInsert(QUERY_ID, QStringLiteral("ID"));
    q.SetHistoryKey(QString::number(second));
    EXPECT_NO_THROW(q.InsertHistory());
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 2);
}

// A long condition is cut to its column, so that it never fails the booking.
TEST_P(HistoryTest, LongConditionFitsItsColumn)
{
    FDatabase->CreateHistoryTables(100);
    const int id = Cylinder(QStringLiteral("C"));
    const QString condition = QStringLiteral("ID = %1 and BARCODE <> '%2'").arg(id).arg(QString(230, u'x'));
    TQueryX q(DB());
    q.SetStoreHistory(true);
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.SetWhereClause(QStringLiteral("WHERE ") + condition);
    q.AddHistStr(QStringLiteral("NOTIZ"), QStringLiteral("lang"), QString());
    EXPECT_TRUE(q.ExecUpdate());
    EXPECT_EQ(Scalar(QStringLiteral("select NOTIZ from BEHAELTER")), QStringLiteral("lang"));
    // SQLite keeps longer texts: there the record's 200 characters hold.
    const int width = GetParam() == TTestDBKind::SQLite ? 200 : 100;
    EXPECT_EQ(Scalar(QStringLiteral("select hk_Where from histkopf")), condition.left(width));
}

// Secret columns, and the values of secret settings, are recorded as changed only.
TEST_P(HistoryTest, SecretsAreRecordedWithoutTheirValues)
{
    FDatabase->CreateHistoryTables();
    Exec(QStringLiteral("insert into MASTAMM (LAUFNUMMER, LOGIN, SPasswort) values (7, 'hu', '1F2E')"));
    Exec(QStringLiteral("insert into Parameter (Klasse, Abschnitt, Schluessel, Wert) values "
                        "('Mandant', 'Version', 'Downloadpasswordcrypt', 'C3D4')"));
    Exec(QStringLiteral("insert into Parameter (Klasse, Abschnitt, Schluessel, Wert) values ('Mandant', 'Stamm', 'Maxlen', '2')"));
    TQueryX q(DB());
    q.SetStoreHistory(true);
    q.SetTableName(QStringLiteral("MASTAMM"));
    q.SetWhereClause(QStringLiteral("WHERE LAUFNUMMER = 7 and SPasswort = '1F2E'"));
    q.AddHistStr(QStringLiteral("SPasswort"), QStringLiteral("9A8B"), QStringLiteral("1F2E"));
    q.AddHistStr(QStringLiteral("LOGIN"), QStringLiteral("hub"), QStringLiteral("hu"));
    q.ExecUpdate();
    EXPECT_EQ(Scalar(QStringLiteral("select SPasswort from MASTAMM")), QStringLiteral("9A8B"));
    EXPECT_EQ(Scalar(QStringLiteral("select hk_Where from histkopf")), QStringLiteral("LAUFNUMMER = 7 and SPasswort = '***'"));
    EXPECT_EQ(HeadLines(LastHead()), (QStringList{QStringLiteral("SPasswort\t***\t***"), QStringLiteral("LOGIN\thu\thub")}));

    for (const char* key : {"Downloadpasswordcrypt", "Maxlen"}) {
        q.ClearAdd();
        q.SetTableName(QStringLiteral("Parameter"));
        q.SetWhereClause(QStringLiteral("WHERE Klasse = 'Mandant' and Schluessel = '%1'").arg(QLatin1String(key)));
        q.AddHistStr(QStringLiteral("Wert"), QStringLiteral("E5F6"), Scalar(QStringLiteral("select Wert from Parameter where Schluessel = '%1'").arg(QLatin1String(key))));
        q.ExecUpdate();
    }
    const QStringList heads = Lines(DB(), QStringLiteral("select hk_ID from histkopf where hk_tabname = 'Parameter' order by hk_ID"));
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(HeadLines(heads[0]), QStringList{QStringLiteral("Wert\t***\t***")});
    EXPECT_EQ(HeadLines(heads[1]), QStringList{QStringLiteral("Wert\t2\tE5F6")});

    // A new secret setting, with the lines of an insert.
    q.ClearAdd();
    q.SetTableName(QStringLiteral("Parameter"));
    q.AddStr(QStringLiteral("Klasse"), QStringLiteral("System"));
    q.AddStr(QStringLiteral("Abschnitt"), QStringLiteral("Intercompany"));
    q.AddStr(QStringLiteral("Schluessel"), QStringLiteral("Token"));
    q.AddStr(QStringLiteral("Wert"), QStringLiteral("tok-123"));
    q.ExecInsert();
    q.SetLogInsertFields(true);
    q.SetHistoryKey(QStringLiteral("SYSTEM/INTERCOMPANY/TOKEN"));
    q.InsertHistory();
    EXPECT_EQ(HeadLines(LastHead()), (QStringList{QStringLiteral("Klasse\t\tSystem"), QStringLiteral("Abschnitt\t\tIntercompany"),
                                                  QStringLiteral("Schluessel\t\tToken"), QStringLiteral("Wert\t\t***")}));
}

TEST_P(HistoryTest, DeletedRowsAreRecordedWithTheirValues)
{
    FDatabase->CreateHistoryTables();
    const int d1 = Cylinder(QStringLiteral("D1"), QStringLiteral("erste"));
    const int d2 = Cylinder(QStringLiteral("D2"));
    Cylinder(QStringLiteral("KEEP"));
    Exec(QStringLiteral("insert into MASTAMM (LAUFNUMMER, LOGIN, SPasswort) values (7, 'hu', '1F2E')"));
    TQueryX q(DB());
    q.SetStoreHistory(true);
    q.SetHistoryKey(QStringLiteral("D"));
    q.SetCollectSQL(true);
    q.DeleteToHistory(QStringLiteral("BEHAELTER"), QStringLiteral("where BARCODE like 'D%'"), true);
    q.SQL() = QStringList{QStringLiteral("delete from BEHAELTER where BARCODE like 'D%'")};
    q.AddCurrentSQLToBuffer();
    q.FlushBuffer();
    EXPECT_EQ(Rows(QStringLiteral("BEHAELTER")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select hk_funcID from histkopf")), QStringLiteral("3"));
    EXPECT_EQ(HeadLines(LastHead()),
              (QStringList{QStringLiteral("ID\t%1\t").arg(d1), QStringLiteral("BARCODE\tD1\t"), QStringLiteral("NOTIZ\terste\t"),
                           QStringLiteral("ID\t%1\t").arg(d2), QStringLiteral("BARCODE\tD2\t")}));

    q.DeleteToHistory(QStringLiteral("MASTAMM"), QStringLiteral("where LAUFNUMMER = 7"));
    EXPECT_EQ(HeadLines(LastHead()), (QStringList{QStringLiteral("LAUFNUMMER\t7\t"), QStringLiteral("LOGIN\thu\t"),
                                                  QStringLiteral("SPasswort\t***\t")}));
    // Without table or condition nothing is recorded.
    q.DeleteToHistory(QStringLiteral("MASTAMM"), QString());
    EXPECT_EQ(Rows(QStringLiteral("histkopf")), 2);
}

TEST_P(HistoryTest, TheHistoryWindowReadsWhatWasWritten)
{
    FDatabase->CreateHistoryTables();
    const int a = Cylinder(QStringLiteral("A"), QStringLiteral("a"));
    const int b = Cylinder(QStringLiteral("B"), QStringLiteral("x"));
    TQueryX q(DB());
    q.SetStoreHistory(true);
    q.SetHistoryUser(QStringLiteral("tester"));
    ChangeNote(q, a, QStringLiteral("b"), QStringLiteral("a"));
    ChangeNote(q, a, QStringLiteral("c"), QStringLiteral("b"));
    ChangeNote(q, b, QStringLiteral("y"), QStringLiteral("x"));
    q.SetHistoryKey(QStringLiteral("%1").arg(b));
    q.DeleteToHistory(QStringLiteral("BEHAELTER"), QStringLiteral("where ID = %1").arg(b));

    TDHistory h(DB());
    THistFilter filter;
    filter.Key = QString::number(a);
    TArrayHistKopf heads;
    QStringList tables;
    h.SelectHISTKOPFListe(filter, heads, tables);
    ASSERT_EQ(heads.Count(), 2);
    EXPECT_GT(heads.Items[0].hk_ID, heads.Items[1].hk_ID);  // newest first
    EXPECT_EQ(heads.Items[0].hk_user(), QStringLiteral("tester"));
    EXPECT_EQ(heads.Items[0].hk_datum.GetTZO(), 0);
    EXPECT_EQ(tables, QStringList{QStringLiteral("BEHAELTER")});
    filter.Init();
    filter.FktArt[2] = true;  // deletes only
    h.SelectHISTKOPFListe(filter, heads, tables);
    ASSERT_EQ(heads.Count(), 1);
    EXPECT_EQ(heads.Items[0].hk_key(), QString::number(b));
    filter.FktArt[3] = true;  // all kinds after all
    h.SelectHISTKOPFListe(filter, heads, tables);
    EXPECT_EQ(heads.Count(), 4);
    QStringList names;
    h.SelectTabName(filter, names);
    EXPECT_EQ(names, QStringList{QStringLiteral("BEHAELTER")});

    const THistKopf last = h.SelectHISTKOPFTabIDKey(QStringLiteral("BEHAELTER"), QString::number(a));
    EXPECT_GT(last.hk_ID, 0);
    QStringList lines;
    h.SelectHISTZEILEListe(last.hk_ID, lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tNOTIZ\ta\tb"))) << lines[0].toStdString();
    EXPECT_EQ(h.SelectHISTZEILE(lines[0].section(u'\t', 0, 0).toInt()).hz_neuwert(), QStringLiteral("b"));

    // The value a column had at a moment.
    const TDateTimeEx before = NowEx(-2).IncMinute(-60);
    const TDateTimeEx after = NowEx(-2).IncMinute(60);
    EXPECT_EQ(h.GetValidFieldValue(QStringLiteral("BEHAELTER"), QStringLiteral("NOTIZ"), before, QString::number(a)),
              QStringLiteral("a"));
    EXPECT_EQ(h.GetValidFieldValue(QStringLiteral("BEHAELTER"), QStringLiteral("NOTIZ"), after, QString::number(a)), QString());

    // A head is changed by its differing columns, and deleted with its lines.
    THistKopf changed = last;
    changed.Sethk_user(QStringLiteral("other"));
    h.UpdateHISTKOPF(last, changed);
    EXPECT_EQ(h.SelectHISTKOPF(last.hk_ID).hk_user(), QStringLiteral("other"));
    EXPECT_EQ(h.SelectHISTKOPF(last.hk_ID).hk_key(), last.hk_key());
    h.DeleteHISTKOPF(last.hk_ID);
    EXPECT_EQ(h.SelectHISTKOPF(last.hk_ID).hk_ID, 0);
    EXPECT_EQ(Rows(QStringLiteral("histzeile where hz_kopfID = ") + QString::number(last.hk_ID)), 0);
}

// Without the history tables history is off, and every write goes on without it.
TEST_P(HistoryTest, MissingTableSwitchesHistoryOff)
{
    const int id = Cylinder(QStringLiteral("C"), QStringLiteral("a"));
    TQueryX q(DB());
    q.SetStoreHistory(true);
    EXPECT_FALSE(q.DHistory().HistoryWriting());
    ChangeNote(q, id, QStringLiteral("b"), QStringLiteral("a"));
    EXPECT_EQ(Scalar(QStringLiteral("select NOTIZ from BEHAELTER")), QStringLiteral("b"));
    THistKopf head;
    head.Sethk_tabname(QStringLiteral("BEHAELTER"));
    EXPECT_EQ(q.DHistory().InsertHISTKOPF(head), -1);
}

INSTANTIATE_DB_TEST_SUITE(HistoryTest);

TEST(History, IniSwitchTurnsHistoryOff)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("prog.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DEBUG]\r\nHISTORY=0\r\n");
    }
    SetHistoryIniFileName(ini);
    TTestDatabase db(TTestDBKind::SQLite);
    ASSERT_TRUE(db.Ready()) << db.Error().toStdString();
    db.CreateHistoryTables();
    TDHistory h(db.DBBase());
    THistKopf head;
    head.Sethk_tabname(QStringLiteral("BEHAELTER"));
    EXPECT_FALSE(h.HistoryWriting());
    EXPECT_EQ(h.InsertHISTKOPF(head), -1);
    SetHistoryIniFileName(QString());
    EXPECT_TRUE(h.HistoryWriting());
}

TEST(HistoryRecords, WidthsTextFormsAndLists)
{
    THistKopf head;
    head.Sethk_tabname(QString(45, u't'));
    head.Sethk_Where(QString(250, u'w'));
    head.Sethk_key(QString(70, u'k'));
    EXPECT_EQ(head.hk_tabname().size(), 40);
    EXPECT_EQ(head.hk_Where().size(), 200);
    EXPECT_EQ(head.hk_key().size(), 60);
    EXPECT_EQ(TDHistory::IntegerToFuncID(2), QStringLiteral("UPD"));
    EXPECT_EQ(TDHistory::IntegerToFuncID(4), QString());

    head.Init();
    head.Sethk_tabname(QStringLiteral("BEHAELTER"));
    head.hk_funcID = 2;
    head.Sethk_key(QStringLiteral("12"));
    head.Sethk_Where(QStringLiteral("ID = 12\tand\r\nx"));
    EXPECT_EQ(THISTKOPFToStr(head), QStringLiteral("0\tBEHAELTER\t2\t12\t\t\t\tID = 12 and  x\t"));

    THistzeile line;
    line.hz_kopfID = 3;
    line.Sethz_feld(QStringLiteral("NOTIZ"));
    line.Sethz_altwert(QString(120, u'a'));
    line.FNewValueNoQuotes = true;
    line.Sethz_neuwert(QStringLiteral("UTC_TIMESTAMP(3)"));
    const QString text = THISTZEILEToStr(line);
    EXPECT_EQ(text, QStringLiteral("0\t3\tNOTIZ\t") + QString(100, u'a') + QStringLiteral("\tUTC_TIMESTAMP(3)\t1"));
    const THistzeile back = StrToTHISTZEILE(text);
    EXPECT_EQ(THISTZEILEToStr(back), text);

    THistFilter f1, f2;
    f1.Key = QStringLiteral("1%");
    EXPECT_FALSE(f1.Compare(f2));
    f2.Key = QStringLiteral("1%");
    EXPECT_TRUE(f1.Compare(f2));

    TArrayHistKopf list, copy;
    for (int kind : {1, 2, 3, 2}) {
        head.hk_funcID = kind;
        list.Add(head);
    }
    list.Delete(0);
    list.Delete(9);
    copy.Assign(list, [](const THistKopf& h) { return h.hk_funcID == 2; });
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(copy.Count(), 2);
}

// Each kind gets the history in its own SQL: T-SQL only on SQL Server.
TEST(HistoryStatements, EachKindWritesItsOwnDialect)
{
    for (TSQLType kind : {SQL_MSSQL, SQL_MYSQL, SQL_SQLITE}) {
        TQueryX q(kind);
        q.SetStoreHistory(true);
        q.SetCollectSQL(true);
        q.SetCollectUpdateSQL(true);
        q.SetTableName(QStringLiteral("BEHAELTER"));
        q.SetWhereClause(QStringLiteral("WHERE ID = 5"));
        q.SetHistoryKey(QStringLiteral("5"));
        q.AddHistStr(QStringLiteral("NOTIZ"), QStringLiteral("neu"), QStringLiteral("alt"));
        q.ExecUpdate();
        const QString text = q.Dialect().BatchText(q.SQLBuffer(), true, {}).join(u'\n');
        EXPECT_TRUE(text.contains(QStringLiteral("INSERT INTO histkopf"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("INSERT INTO histzeile"))) << text.toStdString();
        if (kind == SQL_MSSQL) {
            EXPECT_TRUE(text.contains(QStringLiteral("set @ServerTimeUTC=getutcdate();"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("declare @HISTKOPF_ID int; set @HISTKOPF_ID = SCOPE_IDENTITY();")));
            EXPECT_TRUE(text.contains(QStringLiteral("VALUES ( @HISTKOPF_ID ,'NOTIZ' ,'alt' ,'neu' )"))) << text.toStdString();
            continue;
        }
        for (const char* tsql : {"declare", "SCOPE_IDENTITY", "getdate", "getutcdate", "convert(", "dbo.", "@ServerTime"})
            EXPECT_FALSE(text.contains(QLatin1String(tsql), Qt::CaseInsensitive)) << tsql << " in " << text.toStdString();
        EXPECT_TRUE(text.contains(kind == SQL_MYSQL ? QStringLiteral("UTC_TIMESTAMP(3)") : QStringLiteral("strftime(")));
    }

    TQueryX q(SQL_MYSQL);
    TDHistory h(q);
    THistFilter filter;
    filter.Tabelle = QStringLiteral("BEHAELTER");
    filter.Key = QStringLiteral("O'1%");
    filter.FktArt = {true, false, true, false};
    h.FilterClausel(filter);
    EXPECT_EQ(h.Query().SQL().join(u' '),
              QStringLiteral("where hk_Tabname = 'BEHAELTER' and hk_Key LIKE 'O''1%' and ((hk_funcID = 1) or (hk_funcID = 3))"));
    filter.Key = QStringLiteral("12");
    filter.FktArt = {true, true, true, true};
    h.Query().SQL().clear();
    h.FilterClausel(filter);
    EXPECT_EQ(h.Query().SQL().join(u' '), QStringLiteral("where hk_Tabname = 'BEHAELTER' and hk_Key = '12'"));
}

// The history messages on a receiver on this computer: STX, the lines separated by
// carriage returns, ETX.
class HistoryReceiverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FServer.listen(QHostAddress::LocalHost, 0)); }
    void TearDown() override
    {
        SetHistoryToServer(false);
        SetHistoryParams({});
    }
    // What the receiver got on its next connection, up to ETX.
    QByteArray Received()
    {
        if (!FServer.waitForNewConnection(5000))
            return QByteArray();
        std::unique_ptr<QTcpSocket> s(FServer.nextPendingConnection());
        QByteArray data;
        while (!data.endsWith('\x03') && s->waitForReadyRead(5000))
            data += s->readAll();
        return data;
    }

    QTcpServer FServer;
};

TEST_F(HistoryReceiverTest, MessageOfAHeadWithTwoLines)
{
    const QStringList lines{QStringLiteral("K\t0\tBEHAELTER\t2\t12\t\tu\tpc\tID = 12\t"), QStringLiteral("Z\t0\t0\tNOTIZ\talt\tneu\t0"),
                            QStringLiteral("Z\t0\t0\tORT\tLinz\tGraz\t0")};
    THistorySender sender;
    sender.SetHost(QStringLiteral("127.0.0.1"));
    sender.SetPort(FServer.serverPort());
    ASSERT_TRUE(sender.Send(lines));
    EXPECT_EQ(Received(), QByteArray("\x02") + lines.join(u'\r').toLatin1() + QByteArray("\x03"));
}

TEST_F(HistoryReceiverTest, QueryObjectSendsInsteadOfWriting)
{
    TTestDatabase db(TTestDBKind::SQLite);
    ASSERT_TRUE(db.Ready()) << db.Error().toStdString();
    db.CreateBookingTables();
    db.CreateHistoryTables();
    TQueryX setup(db.DBBase());
    setup.SQL() = QStringList{QStringLiteral("insert into BEHAELTER (BARCODE, NOTIZ) values ('C', 'alt')")};
    setup.ExecSQL();

    SetHistoryToServer(true);
    SetHistoryParams({{}, {}, [] { return QStringLiteral("127.0.0.1"); }});
    TQueryX q(db.DBBase());
    q.SetStoreHistory(true);
    EXPECT_TRUE(q.DHistory().StoreAsyncron());
    q.DHistory().Sender().Close();
    q.DHistory().Sender().SetPort(FServer.serverPort());
    q.SetHistoryUser(QStringLiteral("tester"));
    q.SetTableName(QStringLiteral("BEHAELTER"));
    q.SetWhereClause(QStringLiteral("WHERE BARCODE = 'C'"));
    q.SetHistoryKey(QStringLiteral("1"));
    q.AddHistStr(QStringLiteral("NOTIZ"), QStringLiteral("neu"), QStringLiteral("alt"));
    q.ExecUpdate();

    const QByteArray message = Received();
    ASSERT_TRUE(message.startsWith('\x02') && message.endsWith('\x03')) << message.toStdString();
    const QStringList lines = QString::fromLatin1(message.mid(1, message.size() - 2)).split(u'\r');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("K\t0\tBEHAELTER\t2\t1\t"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\ttester\t") + XGetClientName().left(30) + QStringLiteral("\tBARCODE = 'C'\t")));
    EXPECT_EQ(lines[1], QStringLiteral("Z\t0\t0\tNOTIZ\talt\tneu\t0"));
    setup.SQL() = QStringList{QStringLiteral("select count(*) from histkopf")};
    setup.Open();
    EXPECT_EQ(setup.Fields()[0].AsInteger(), 0);
    setup.Close();
    setup.SQL() = QStringList{QStringLiteral("select NOTIZ from BEHAELTER")};
    setup.Open();
    EXPECT_EQ(setup.Fields()[0].AsString(), QStringLiteral("neu"));
}
