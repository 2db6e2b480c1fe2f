#include "para_tables.h"

#include "date_formats.h"
#include "dm_para.h"
#include "tools.h"

#include <QDir>

#include <memory>

class DMParaTest : public ParaDbTest {
protected:
    // A row written behind the module's back.
    void PutRow(const QString& Klasse, const QString& Abschnitt, const QString& Schluessel, const QString& Wert,
                const QString& AdminPermission = QStringLiteral("null")) const
    {
        Exec(QStringLiteral("insert into Parameter (Klasse, Abschnitt, Schluessel, Wert, AdminPermission) "
                            "values ('%1', '%2', '%3', '%4', %5)")
                 .arg(Klasse, Abschnitt, Schluessel, Wert, AdminPermission));
    }

    QString Stored(const QString& Schluessel, const QString& Column = QStringLiteral("Wert")) const
    {
        return Scalar(u"select "_qs + Column + u" from Parameter where Schluessel = '"_qs + Schluessel + u'\'');
    }

    int Rows(const QString& Schluessel) const
    {
        return Scalar(u"select count(*) from Parameter where Schluessel = '"_qs + Schluessel + u'\'').toInt();
    }

    // Every update (or insert) of the table fails from now on.
    void RefuseWrites(const QString& Table, const QString& Event) const
    {
        const QString name = u"Refuse"_qs + Table + Event;
        if (IsMySQL())
            Exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW SIGNAL SQLSTATE '45000' "
                                "SET MESSAGE_TEXT = 'refused'")
                     .arg(name, Event, Table));
        else
            Exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(name, Event, Table));
    }

    std::unique_ptr<TDMPara> Module() const { return std::make_unique<TDMPara>(DB()); }
};

TEST_P(DMParaTest, TypedReadsGiveStoredValuesOrTheirDefaults)
{
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Name"), QStringLiteral("Plant A"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Count"), QStringLiteral("42"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Factor"), QStringLiteral("1,5"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("FlagTrue"), QStringLiteral("True"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("FlagMinus"), QStringLiteral("-1"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("FlagOne"), QStringLiteral("1"));
    const auto para = Module();
    const QString k = QStringLiteral("MANDANT");
    const QString a = QStringLiteral("STAMM");

    EXPECT_EQ(para->GetString(k, a, QStringLiteral("NAME"), QStringLiteral("x")), QStringLiteral("Plant A"));
    EXPECT_EQ(para->GetString(k, a, QStringLiteral("MISSING"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(para->GetString(k, a, QStringLiteral("O'Brien"), QStringLiteral("q")), QStringLiteral("q"));
    EXPECT_EQ(para->GetInteger(k, a, QStringLiteral("COUNT"), 7), 42);
    EXPECT_EQ(para->GetInteger(k, a, QStringLiteral("MISSING"), 7), 7);
    EXPECT_DOUBLE_EQ(para->GetDouble(k, a, QStringLiteral("FACTOR"), 2.5), 1.5);
    EXPECT_DOUBLE_EQ(para->GetDouble(k, a, QStringLiteral("MISSING"), 2.5), 2.5);
    // Only the text "1" is true.
    EXPECT_FALSE(para->GetBoolean(k, a, QStringLiteral("FLAGTRUE"), true));
    EXPECT_FALSE(para->GetBoolean(k, a, QStringLiteral("FLAGMINUS"), true));
    EXPECT_TRUE(para->GetBoolean(k, a, QStringLiteral("FLAGONE"), false));
    EXPECT_TRUE(para->GetBoolean(k, a, QStringLiteral("MISSING"), true));
    EXPECT_TRUE(para->ParameterExists(k, a, QStringLiteral("NAME")));
    EXPECT_FALSE(para->ParameterExists(k, a, QStringLiteral("MISSING")));
    EXPECT_EQ(Rows(QStringLiteral("MISSING")), 0);  // auto-create is off
}

TEST_P(DMParaTest, AutoCreateInsertsDefaultsWithTheirTypeButNeverAnEmptyOne)
{
    const auto para = Module();
    SetParaAutoCreate(true);
    para->LoadCacheSection(QStringLiteral("DEFAULTS"), QStringLiteral("NEW"));  // misses answered by the cache

    EXPECT_EQ(para->GetInteger(QStringLiteral("DEFAULTS"), QStringLiteral("NEW"), QStringLiteral("Count"), 5), 5);
    EXPECT_DOUBLE_EQ(para->GetDouble(QStringLiteral("DEFAULTS"), QStringLiteral("NEW"), QStringLiteral("Rate"), 0.25), 0.25);
    EXPECT_TRUE(para->GetBoolean(QStringLiteral("DEFAULTS"), QStringLiteral("NEW"), QStringLiteral("On"), true));
    EXPECT_EQ(para->GetString(QStringLiteral("DEFAULTS"), QStringLiteral("NEW"), QStringLiteral("Empty")), QString());
    EXPECT_EQ(para->GetString(QStringLiteral("DEFAULTS"), QStringLiteral("NEW"), QStringLiteral("Crit"), QStringLiteral("c"),
                              AP_WITHADMINPERMISSION),
              QStringLiteral("c"));

    struct Case {
        const char* Key;
        const char* Wert;
        const char* WertType;  // text rows (0) leave the column empty
    };
    for (const Case& c : {Case{"Count", "5", ""}, Case{"Rate", "0.25", "2"}, Case{"On", "1", "3"}, Case{"Crit", "c", ""}}) {
        const QString key = QString::fromLatin1(c.Key);
        EXPECT_EQ(Stored(key), QString::fromLatin1(c.Wert)) << c.Key;
        EXPECT_EQ(Stored(key, QStringLiteral("WertType")), QString::fromLatin1(c.WertType)) << c.Key;
        EXPECT_EQ(Stored(key, QStringLiteral("New")), QStringLiteral("1")) << c.Key;
        EXPECT_EQ(Stored(key, QStringLiteral("Klasse")), QStringLiteral("Defaults")) << c.Key;
    }
    EXPECT_EQ(Stored(QStringLiteral("Crit"), QStringLiteral("AdminPermission")), QStringLiteral("1"));
    EXPECT_EQ(Rows(QStringLiteral("Empty")), 0);
    // The inserted default is read back from the cache; it is not inserted a second time.
    EXPECT_EQ(para->GetInteger(QStringLiteral("DEFAULTS"), QStringLiteral("NEW"), QStringLiteral("Count"), 9), 5);
    EXPECT_EQ(Rows(QStringLiteral("Count")), 1);
}

TEST_P(DMParaTest, WritesTouchTheDatabaseOnlyForChangedValuesAndReportFailures)
{
    const auto para = Module();
    ASSERT_TRUE(para->XSetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"),
                                 QStringLiteral("Plant A"), false));
    EXPECT_EQ(Stored(QStringLiteral("Name")), QStringLiteral("Plant A"));
    EXPECT_EQ(Stored(QStringLiteral("Name"), QStringLiteral("Klasse")), QStringLiteral("Mandant"));
    EXPECT_EQ(Stored(QStringLiteral("Name"), QStringLiteral("Abschnitt")), QStringLiteral("Stamm"));
    // Updates with change history, written in the form of the kind.
    EXPECT_TRUE(para->XSetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"),
                                 QStringLiteral("Plant Z"), true));
    EXPECT_EQ(Stored(QStringLiteral("Name")), QStringLiteral("Plant Z"));
    EXPECT_TRUE(para->XSetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"),
                                 QStringLiteral("Plant A"), true));

    RefuseWrites(QStringLiteral("Parameter"), QStringLiteral("UPDATE"));
    // The same value: nothing to write, so the refusing table is never asked.
    EXPECT_TRUE(para->XSetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"),
                                 QStringLiteral("Plant A"), false));
    // A changed value whose update fails is reported, and the stored value stays.
    EXPECT_FALSE(para->XSetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"),
                                  QStringLiteral("Plant B"), false));
    EXPECT_EQ(Stored(QStringLiteral("Name")), QStringLiteral("Plant A"));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME")),
              QStringLiteral("Plant A"));

    const int headsBefore = Scalar(QStringLiteral("select count(*) from histkopf")).toInt();
    EXPECT_TRUE(para->XSetInteger(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("COUNT"), 3, true));
    EXPECT_EQ(Stored(QStringLiteral("Count")), QStringLiteral("3"));
    // A new row written with history leaves its history head too.
    EXPECT_GT(Scalar(QStringLiteral("select count(*) from histkopf")).toInt(), headsBefore);
    RefuseWrites(QStringLiteral("Parameter"), QStringLiteral("INSERT"));
    EXPECT_FALSE(para->XSetBoolean(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("FLAG"), true, false));
    EXPECT_EQ(Rows(QStringLiteral("Flag")), 0);
}

TEST_P(DMParaTest, ValuesLongerThanTheirColumnAreNotWritten)
{
    const auto para = Module();
    EXPECT_FALSE(para->XSetString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("LONG"), QString(101, u'x'), false));
    EXPECT_EQ(Rows(QStringLiteral("Long")), 0);
    EXPECT_FALSE(para->XSetString(QString(31, u'K'), QStringLiteral("B"), QStringLiteral("LONG"), QStringLiteral("v"), false));
    EXPECT_TRUE(para->XSetString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("LONG"), QString(100, u'x'), false));
    EXPECT_EQ(Stored(QStringLiteral("Long")), QString(100, u'x'));
}

TEST_P(DMParaTest, CriticalRowsChangeOnlyWhenTheConfirmationAgrees)
{
    PutRow(QStringLiteral("System"), QStringLiteral("Db"), QStringLiteral("Version"), QStringLiteral("10"), QStringLiteral("1"));
    PutRow(QStringLiteral("System"), QStringLiteral("Db"), QStringLiteral("Plain"), QStringLiteral("10"), QStringLiteral("0"));
    const auto para = Module();
    const QString k = QStringLiteral("SYSTEM");
    const QString a = QStringLiteral("DB");

    EXPECT_FALSE(para->XSetInteger(k, a, QStringLiteral("VERSION"), 20, false));  // no confirmation: the safe answer
    SetConfirmCriticalParamChange([](const TAParameter&) { return false; });
    EXPECT_FALSE(para->XSetInteger(k, a, QStringLiteral("VERSION"), 20, false));
    EXPECT_EQ(Stored(QStringLiteral("Version")), QStringLiteral("10"));

    TAParameter asked;
    SetConfirmCriticalParamChange([&asked](const TAParameter& Rows) {
        asked = Rows;
        return true;
    });
    EXPECT_TRUE(para->XSetInteger(k, a, QStringLiteral("VERSION"), 20, false));
    EXPECT_EQ(Stored(QStringLiteral("Version")), QStringLiteral("20"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().Klasse, QStringLiteral("System"));
    EXPECT_EQ(asked.first().Wert, QStringLiteral("20"));

    // The stored level wins over the caller's: a row stored as not critical needs no question.
    asked.clear();
    EXPECT_TRUE(para->XSetInteger(k, a, QStringLiteral("PLAIN"), 20, false, AP_WITHADMINPERMISSION));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(Stored(QStringLiteral("Plain")), QStringLiteral("20"));

    // A dialog's change of a critical row that is refused gives the record back unchanged.
    SetConfirmCriticalParamChange({});
    TMelvornMETER backup;
    backup.Klasse = QStringLiteral("System");
    backup.Abschnitt = QStringLiteral("Db");
    backup.Schluessel = QStringLiteral("Version");
    backup.Wert = QStringLiteral("20");
    backup.AdminPermission = AP_WITHADMINPERMISSION;
    TMelvornMETER edited = backup;
    edited.Wert = QStringLiteral("30");
    EXPECT_FALSE(para->UpdatePARAMETER(backup, edited, false));
    EXPECT_EQ(edited.Wert, QStringLiteral("20"));
    EXPECT_EQ(Stored(QStringLiteral("Version")), QStringLiteral("20"));
}

TEST_P(DMParaTest, ALoadedSectionAnswersMissesWithoutTheDatabaseUntilItExpires)
{
    TDateTime now = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
    const auto para = Module();
    para->SetClientClock([&now] { return now; });
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Name"), QStringLiteral("A"));
    para->LoadCacheSection(QStringLiteral("MANDANT"), QStringLiteral("STAMM"));
    // Rows added behind the module's back stay unseen while the section is held whole.
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Late"), QStringLiteral("L"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Other"), QStringLiteral("Late"), QStringLiteral("O"));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("LATE"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_FALSE(para->ParameterExists(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("LATE")));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("OTHER"), QStringLiteral("LATE"), QStringLiteral("d")),
              QStringLiteral("O"));
    QStringList lines;
    para->GetCurrentCache(lines);
    EXPECT_EQ(lines.size(), 1);

    now += 3.0 / MinsPerDay;  // the cache is valid for two minutes
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("LATE"), QStringLiteral("d")),
              QStringLiteral("L"));

    para->LoadCacheSection(QStringLiteral("MANDANT"), QStringLiteral("STAMM"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Later"), QStringLiteral("X"));
    para->DeleteAbschnitt(QStringLiteral("MANDANT"), QStringLiteral("OTHER"));  // ends the validity
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("LATER")), QStringLiteral("X"));
}

TEST_P(DMParaTest, AWholeClassLoadSendsExcludedSectionsToTheDatabase)
{
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Kopf"), QStringLiteral("Name"), QStringLiteral("K"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Name"), QStringLiteral("S"));
    const auto para = Module();
    para->LoadCache(QStringLiteral("MANDANT"), QStringLiteral("STAMM"));
    QStringList lines;
    para->GetCurrentCache(lines);
    EXPECT_EQ(lines.size(), 1);

    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Late"), QStringLiteral("S2"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Kopf"), QStringLiteral("Late"), QStringLiteral("K2"));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("LATE")), QStringLiteral("S2"));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("KOPF"), QStringLiteral("LATE"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("KOPF"), QStringLiteral("NAME")), QStringLiteral("K"));
}

TEST_P(DMParaTest, WrittenValuesAreReadBackAtOnceInALoadedSection)
{
    const auto para = Module();
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Name"), QStringLiteral("A"));
    para->LoadCacheSection(QStringLiteral("MANDANT"), QStringLiteral("STAMM"));
    ASSERT_TRUE(para->XSetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"), QStringLiteral("B"), false));
    ASSERT_TRUE(para->XSetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NEWKEY"), QStringLiteral("N"), false));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME")), QStringLiteral("B"));
    EXPECT_EQ(para->GetString(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NEWKEY"), QStringLiteral("d")),
              QStringLiteral("N"));
}

TEST_P(DMParaTest, ABatchOfWritesIsWrittenWholeOrNotAtAll)
{
    PutRow(QStringLiteral("System"), QStringLiteral("Db"), QStringLiteral("Version"), QStringLiteral("10"), QStringLiteral("1"));
    PutRow(QStringLiteral("System"), QStringLiteral("Db"), QStringLiteral("Lock"), QStringLiteral("0"));
    const auto para = Module();
    const QString k = QStringLiteral("SYSTEM");
    const QString a = QStringLiteral("DB");

    // A refused critical change drops the whole batch.
    para->BeginSetParameter();
    EXPECT_TRUE(para->XSetString(k, a, QStringLiteral("FIRST"), QStringLiteral("1"), false));
    EXPECT_TRUE(para->XSetInteger(k, a, QStringLiteral("VERSION"), 11, false));
    EXPECT_FALSE(para->EndSetParameter());
    EXPECT_EQ(Rows(QStringLiteral("First")), 0);
    EXPECT_EQ(Stored(QStringLiteral("Version")), QStringLiteral("10"));
    EXPECT_EQ(para->GetString(k, a, QStringLiteral("FIRST"), QStringLiteral("d")), QStringLiteral("d"));

    // A statement that fails undoes the statements before it.
    RefuseWrites(QStringLiteral("Parameter"), QStringLiteral("UPDATE"));
    para->BeginSetParameter();
    EXPECT_TRUE(para->XSetString(k, a, QStringLiteral("FIRST"), QStringLiteral("1"), false));
    EXPECT_TRUE(para->XSetString(k, a, QStringLiteral("LOCK"), QStringLiteral("1"), false));
    EXPECT_FALSE(para->EndSetParameter());
    EXPECT_EQ(Rows(QStringLiteral("First")), 0);
    EXPECT_EQ(Stored(QStringLiteral("Lock")), QStringLiteral("0"));

    // Confirmed, the batch is written, and the query is free for the next write.
    SetConfirmCriticalParamChange([](const TAParameter& Rows) { return Rows.size() == 1; });
    para->BeginSetParameter();
    EXPECT_TRUE(para->XSetString(k, a, QStringLiteral("FIRST"), QStringLiteral("1"), false));
    EXPECT_TRUE(para->XSetString(k, a, QStringLiteral("SECOND"), QStringLiteral("2"), false));
    EXPECT_TRUE(para->EndSetParameter());
    EXPECT_EQ(Stored(QStringLiteral("First")), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("Second")), QStringLiteral("2"));
    EXPECT_TRUE(para->XSetString(k, a, QStringLiteral("THIRD"), QStringLiteral("3"), false));
    EXPECT_EQ(Stored(QStringLiteral("Third")), QStringLiteral("3"));
}

TEST_P(DMParaTest, FixedDateFormsRoundTrip)
{
    const auto para = Module();
    const TDateTime moment = EncodeDateTime(2024, 3, 5, 7, 8, 9, 0);
    ASSERT_TRUE(para->XSetDateTimeFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("DT"), moment, false));
    ASSERT_TRUE(para->XSetDateFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), moment, false));
    ASSERT_TRUE(para->XSetTimeFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("T"), moment, false));
    EXPECT_EQ(Stored(QStringLiteral("Dt")), QStringLiteral("(2024.03.05 07:08:09)"));
    EXPECT_EQ(Stored(QStringLiteral("D")), QStringLiteral("(2024.03.05)"));
    EXPECT_EQ(Stored(QStringLiteral("T")), QStringLiteral("(07:08:09)"));
    EXPECT_DOUBLE_EQ(para->GetDateTimeFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("DT")), moment);
    EXPECT_DOUBLE_EQ(para->GetDateFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")), DateOf(moment));
    EXPECT_NEAR(para->GetTimeFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("T")), TimeOf(moment), 1e-9);

    TDateTimeEx ex;
    ex.SetLocal(EncodeDateTime(2024, 3, 5, 10, 0, 0, 0));
    ex.SetTZO(60);
    ASSERT_TRUE(para->XSetDateTimeExFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("EX"), ex, false));
    EXPECT_EQ(Stored(QStringLiteral("Ex")), QStringLiteral("(2024.03.05 09:00:00U"));
    const TDateTimeEx back = para->GetDateTimeExFixFormat(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("EX"));
    EXPECT_DOUBLE_EQ(back.GetLocal(), EncodeDateTime(2024, 3, 5, 9, 0, 0, 0));
    EXPECT_EQ(back.GetTZO(), 0);
    EXPECT_TRUE(back.TZODefined());
}

TEST_P(DMParaTest, PathsResolveTheProgramFolderAndEndInASeparator)
{
    PutRow(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Logs"), QStringLiteral("%exedir%/logs"));
    PutRow(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Home"), QStringLiteral("%HOMEPATH%"));
    const auto para = Module();
    EXPECT_EQ(para->GetPath(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("LOGS")), ExeDir() + u"logs/"_qs);
    qputenv("HOMEPATH", "/home/plant");
    EXPECT_EQ(para->GetPath(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("HOME")), QStringLiteral("/home/plant/"));
    qunsetenv("HOMEPATH");
    EXPECT_EQ(para->GetPath(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("NONE")), QString());
    EXPECT_EQ(TDMPara::MakePath(QStringLiteral("c:\\x\\")), QStringLiteral("c:\\x\\"));
}

TEST_P(DMParaTest, DescriptionLinesAreReplacedWholeOrNotAtAll)
{
    const auto para = Module();
    const QStringList first{QStringLiteral("line one"), QStringLiteral("it's two")};
    para->StoreMemo(1, QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Name"), {}, first);
    QStringList lines;
    para->LoadMemo(1, QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"), lines);
    EXPECT_EQ(lines, first);

    const QStringList second{QStringLiteral("only line")};
    para->StoreMemo(1, QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Name"), first, second);
    para->LoadMemo(1, QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"), lines);
    EXPECT_EQ(lines, second);

    RefuseWrites(QStringLiteral("ParamBeschreibung"), QStringLiteral("INSERT"));
    EXPECT_ANY_THROW(para->StoreMemo(1, QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("Name"), second, first));
    para->LoadMemo(1, QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NAME"), lines);
    EXPECT_EQ(lines, second);
}

TEST_P(DMParaTest, SectionListsAndComments)
{
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("B"), QStringLiteral("2"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Stamm"), QStringLiteral("A"), QStringLiteral("1"));
    PutRow(QStringLiteral("Mandant"), QStringLiteral("Kopf"), QStringLiteral("A"), QStringLiteral("3"));
    Exec(QStringLiteral("update Parameter set Information = 'first key' where Schluessel = 'A' and Abschnitt = 'Stamm'"));
    const auto para = Module();
    QStringList lines;
    para->LoadSection(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QString(), lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("A\t1"), QStringLiteral("B\t2")}));
    para->LoadSectionKeyPart(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("A%"), QStringLiteral("="),
                             lines, true);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("A=1=first key")}));
    para->LoadAbschnittListe(QStringLiteral("MANDANT"), lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Kopf"), QStringLiteral("Stamm")}));
    EXPECT_EQ(para->GetComment(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("A")), QStringLiteral("first key"));
    EXPECT_EQ(para->GetComment(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("NONE")), QString());
    TMelvornMETER filter;
    filter.Klasse = QStringLiteral("MANDANT");
    para->GetAllComboKeys(lines, QStringLiteral("Abschnitt"), filter);
    EXPECT_EQ(lines, (QStringList{QString(), QStringLiteral("Kopf"), QStringLiteral("Stamm")}));

    // The parameter dialogs read whole rows.
    TQueryX q(DB());
    q.SQL() = para->CreateSelectPARAMETER(false) << QStringLiteral("where p.Information = 'first key'");
    q.Open();
    ASSERT_FALSE(q.Eof());
    const TMelvornMETER row = TDMPara::GetSQL(q);
    EXPECT_EQ(row.Klasse, QStringLiteral("Mandant"));
    EXPECT_EQ(row.Schluessel, QStringLiteral("A"));
    EXPECT_EQ(row.Wert, QStringLiteral("1"));
    EXPECT_EQ(row.AdminPermission, AP_UNDEFINED);

    // Comments are written in auto-create mode only.
    EXPECT_TRUE(para->SetComment(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("B"), QStringLiteral("c"), QStringLiteral("kg")));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Parameter where Information = 'c'")), QStringLiteral("0"));
    SetParaAutoCreate(true);
    EXPECT_TRUE(para->SetComment(QStringLiteral("MANDANT"), QStringLiteral("STAMM"), QStringLiteral("B"), QStringLiteral("c"), QStringLiteral("kg")));
    EXPECT_EQ(Scalar(QStringLiteral("select Einheit from Parameter where Information = 'c'")), QStringLiteral("kg"));
}

INSTANTIATE_PARA_TEST_SUITE(DMParaTest);

// A table of an older schema: narrower values, without the columns added later.
class DMParaOldTableTest : public DMParaTest {
protected:
    void CreateTables() override
    {
        Exec(QStringLiteral("CREATE TABLE Parameter (Klasse VARCHAR(30) NOT NULL, Abschnitt VARCHAR(30) NOT NULL, "
                            "Schluessel VARCHAR(50) NOT NULL, Wert VARCHAR(60) NULL, Einheit VARCHAR(20) NULL, "
                            "WertType INT NULL, OberGrenze VARCHAR(30) NULL, Untergrenze VARCHAR(30) NULL, "
                            "Information VARCHAR(255) NULL, EditFolge INT NULL)"));
    }
};

TEST_P(DMParaOldTableTest, TheFirstModuleReadsTheWidthsAndAddsTheMissingColumns)
{
    const auto para = Module();
    EXPECT_EQ(para->FeldLaengeWert(), 60);
    EXPECT_NO_THROW(Scalar(QStringLiteral("select count(AdminPermission) + count(New) + count(DocuKey) + count(InsertDate) "
                                          "+ count(ChangeDate) from Parameter")));
    EXPECT_FALSE(para->XSetString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString(61, u'x'), false));
    EXPECT_TRUE(para->XSetString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString(60, u'x'), false));
    // The examination runs once per process: a later module keeps the widths it starts with.
    const auto later = Module();
    EXPECT_EQ(later->FeldLaengeWert(), 100);
}

INSTANTIATE_PARA_TEST_SUITE(DMParaOldTableTest);

TEST(ParamLogTest, DeliversToTheReceiverAndRefusesUnknownRequests)
{
    QStringList seen;
    TParamLog::Instance().SetLogFkt([&seen](const QString& Text) { seen << Text; });
    TParamLog::Instance().AddLog(QStringLiteral("one"));
    TParamLog::Instance().SetLogFkt({});
    TParamLog::Instance().AddLog(QStringLiteral("two"));
    EXPECT_EQ(seen, QStringList{QStringLiteral("one")});
    EXPECT_NE(TParamLog::AccessInstance(0), nullptr);
    TParamLog::ReleaseInstance();
    EXPECT_EQ(TParamLog::AccessInstance(0), nullptr);
    EXPECT_THROW(TParamLog::AccessInstance(3), Exception);
}
