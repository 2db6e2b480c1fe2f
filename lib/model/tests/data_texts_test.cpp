#include "records/data_texts.h"

#include "para_tables.h"

#include "dm_msg.h"

#include <memory>
#include <thread>

class DataTextsTest : public ParaDbTest {
protected:
    void CreateTables() override
    {
        ParaDbTest::CreateTables();
        const QString key = IsMySQL() ? QString() : QStringLiteral(" COLLATE NOCASE");
        const QString dateTime = IsMySQL() ? QStringLiteral("DATETIME(3)") : QStringLiteral("DATETIME");
        Exec(QStringLiteral("CREATE TABLE Lang (TID INT NOT NULL, KY VARCHAR(25) NOT NULL%1, CC VARCHAR(2) NOT NULL%1, "
                            "FID INT NOT NULL, Txt TEXT NULL, PRIMARY KEY (TID, KY, CC, FID))")
                 .arg(key));
        Exec(QStringLiteral("CREATE TABLE TABCHANGE (tab_name VARCHAR(40) NOT NULL%1 PRIMARY KEY, lzt_time %2 NULL, "
                            "pc_name VARCHAR(30) NULL, lzt_time_tzo INT NULL)")
                 .arg(key, dateTime));
        Exec(QStringLiteral("CREATE TABLE vermerke (tabid INT NOT NULL, buid INT NOT NULL, znum INT NOT NULL, "
                            "inhalt VARCHAR(80) NULL)"));
        SetMultiLanguage(true);
    }

    void TearDown() override
    {
        FLangs.clear();
        FParas.clear();
        FOtherDB.reset();
        SetMultiLanguage(false);
        ParaDbTest::TearDown();
    }

    // A translation module of language CCode on Base (default: the test's database).
    TDLang& Lang(const QString& CCode, TDDBBase* Base = nullptr)
    {
        TDDBBase& db = Base ? *Base : DB();
        FParas.push_back(std::make_unique<TDMPara>(db));
        FLangs.push_back(std::make_unique<TDLang>(db, FParas.back().get()));
        TDLang& l = *FLangs.back();
        l.SetCCode(CCode);
        l.TabChange().SetCacheZeitPruefIntervall(0);
        l.SetClock([this] { return FNow; });
        return l;
    }

    // A second workstation on the same database.
    TDDBBase& Other()
    {
        if (!FOtherDB)
            FOtherDB = FDatabase->Connect();
        return *FOtherDB;
    }

    int Rows(const QString& Where) const { return Scalar(u"select count(*) from Lang where "_qs + Where).toInt(); }

    TDateTime FNow = 45000;
    std::unique_ptr<TDDBBase> FOtherDB;
    std::vector<std::unique_ptr<TDMPara>> FParas;
    std::vector<std::unique_ptr<TDLang>> FLangs;
};

TEST_P(DataTextsTest, SavedTranslationsRoundTripAndUpdateTheirOneRow)
{
    TDLang& fr = Lang(QStringLiteral("FR"));
    fr.SaveTxt(3, QStringLiteral("O'GAS   "), 1, QStringLiteral("Oxygène"));
    fr.SaveTxt(3, QStringLiteral("O'GAS"), 2, QStringLiteral("Gaz d'oxygène"));
    EXPECT_EQ(Rows(QStringLiteral("TID = 3 and KY = 'O''GAS' and CC = 'FR'")), 2);

    // Another module of the language reads them; trailing blanks address the same text.
    TDLang& reader = Lang(QStringLiteral("FR"));
    EXPECT_EQ(reader.TransTxt(3, QStringLiteral("O'GAS  "), 1, QStringLiteral("Oxygen")), QStringLiteral("Oxygène"));
    EXPECT_EQ(reader.TransTxt(3, QStringLiteral("O'GAS"), 2, QStringLiteral("x")), QStringLiteral("Gaz d'oxygène"));
    EXPECT_EQ(reader.TransTxt(3, QStringLiteral("N2"), 1, QStringLiteral("Nitrogen")), QStringLiteral("Nitrogen"));
    EXPECT_EQ(Lang(QStringLiteral("DE")).TransTxt(3, QStringLiteral("O'GAS"), 1, QStringLiteral("Oxygen")),
              QStringLiteral("Oxygen"));

    // A translation in the table but not in this module's cache is updated, not doubled.
    fr.SaveTxt(3, QStringLiteral("N2"), 1, QStringLiteral("Azote"));
    TDLang& fresh = Lang(QStringLiteral("FR"));
    fresh.SaveTxt(3, QStringLiteral("N2"), 1, QStringLiteral("Azote pur"));
    EXPECT_EQ(Rows(QStringLiteral("TID = 3 and KY = 'N2'")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select Txt from Lang where TID = 3 and KY = 'N2'")), QStringLiteral("Azote pur"));
    fresh.SaveTxt(3, QStringLiteral("N2"), 1, QStringLiteral("Azote"));  // now from its cache
    EXPECT_EQ(Scalar(QStringLiteral("select Txt from Lang where TID = 3 and KY = 'N2'")), QStringLiteral("Azote"));

    QStringList languages;
    fr.SelectLanguages(languages);
    EXPECT_EQ(languages, QStringList{QStringLiteral("FR")});

    TDLang& loaded = Lang(QStringLiteral("FR"));
    loaded.LadeCache();
    Exec(QStringLiteral("delete from Lang"));  // answered from the cache now (no change mark)
    EXPECT_EQ(loaded.TransTxt(3, QStringLiteral("N2"), 1, QString()), QStringLiteral("Azote"));
}

TEST_P(DataTextsTest, WithoutMultiLanguageNothingIsTranslatedOrStored)
{
    TDLang& fr = Lang(QStringLiteral("FR"));
    fr.SaveTxt(3, QStringLiteral("N2"), 1, QStringLiteral("Azote"));
    SetMultiLanguage(false);
    EXPECT_EQ(fr.TransTxt(3, QStringLiteral("N2"), 1, QStringLiteral("Nitrogen")), QStringLiteral("Nitrogen"));
    fr.SaveTxt(3, QStringLiteral("AR"), 1, QStringLiteral("Argon"));
    EXPECT_EQ(Rows(QStringLiteral("KY = 'AR'")), 0);
}

TEST_P(DataTextsTest, TheMainLanguageSwitchesTranslationOff)
{
    TDMPara para(DB());
    ASSERT_TRUE(para.XSetBoolean(QStringLiteral("MANDANT"), QStringLiteral("DATENBANK"), QStringLiteral("MULTILANGUAGE"), true, false));
    ASSERT_TRUE(para.XSetString(QStringLiteral("MANDANT"), QStringLiteral("DATENBANK"), QStringLiteral("MAINLANG"), QStringLiteral("XX"), false));
    SetMultiLanguage(false);
    EXPECT_THROW(TDLang(DB(), nullptr), Exception);
    TDLang& l = Lang(QString());
    l.DefineLanguage();
    EXPECT_TRUE(MultiLanguage());
    EXPECT_EQ(l.CCode().size(), 2);
    ASSERT_TRUE(para.XSetString(QStringLiteral("MANDANT"), QStringLiteral("DATENBANK"), QStringLiteral("MAINLANG"), l.CCode(), false));
    Lang(QString()).DefineLanguage();
    EXPECT_FALSE(MultiLanguage());
}

TEST_P(DataTextsTest, ChangesOfAnotherWorkstationAreReadAgain)
{
    TDLang& here = Lang(QStringLiteral("FR"));
    here.SaveTxt(5, QStringLiteral("K1"), 1, QStringLiteral("ancien"));
    EXPECT_EQ(here.TransTxt(5, QStringLiteral("K1"), 1, QString()), QStringLiteral("ancien"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Lang(QStringLiteral("FR"), &Other()).SaveTxt(5, QStringLiteral("K1"), 1, QStringLiteral("nouveau"));
    EXPECT_EQ(here.TransTxt(5, QStringLiteral("K1"), 1, QString()), QStringLiteral("nouveau"));
}

TEST_P(DataTextsTest, MissingTextsReloadAtMostEveryTenSecondsAndAreInsertedWhenAsked)
{
    TDLang& fr = Lang(QStringLiteral("FR"));
    EXPECT_EQ(fr.TransTxt(7, QStringLiteral("A"), 1, QStringLiteral("a")), QStringLiteral("a"));
    // A row written behind the module's back (no change mark) waits for the reload time.
    Exec(QStringLiteral("insert into Lang (TID, KY, CC, FID, Txt) values (7, 'A', 'FR', 1, 'à')"));
    EXPECT_EQ(fr.TransTxt(7, QStringLiteral("A"), 1, QStringLiteral("a")), QStringLiteral("a"));
    FNow += 11.0 / 86400;
    EXPECT_EQ(fr.TransTxt(7, QStringLiteral("A"), 1, QStringLiteral("a")), QStringLiteral("à"));

    fr.SetAutoLangInsert(true);
    EXPECT_EQ(fr.TransTxt(7, QStringLiteral("B  "), 2, QStringLiteral("bee")), QStringLiteral("bee"));
    EXPECT_EQ(Scalar(QStringLiteral("select Txt from Lang where TID = 7 and KY = 'B' and FID = 2")), QStringLiteral("bee"));
    EXPECT_EQ(fr.TransTxt(7, QString(), 1, QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(Rows(QStringLiteral("KY = ''")), 0);

    Exec(QStringLiteral("insert into vermerke (tabid, buid, znum, inhalt) values (6, 2, 1, 'Line one')"));
    fr.AutoTranslateMemos();
    EXPECT_EQ(Scalar(QStringLiteral("select Txt from Lang where TID = 506 and KY = '0000020001'")), QStringLiteral("Line one"));
}

TEST_P(DataTextsTest, DeletingARecordsTranslationsKeepsOtherLanguages)
{
    Lang(QStringLiteral("DE")).SaveTxt(4, QStringLiteral("K"), 1, QStringLiteral("Deutsch"));
    TDLang& fr = Lang(QStringLiteral("FR"));
    fr.SaveTxt(4, QStringLiteral("K"), 1, QStringLiteral("un"));
    fr.SaveTxt(4, QStringLiteral("K"), 3, QStringLiteral("trois"));
    fr.DeleteLang(4, QStringLiteral("K"));
    EXPECT_EQ(Rows(QStringLiteral("TID = 4 and CC = 'FR'")), 0);
    EXPECT_EQ(Rows(QStringLiteral("TID = 4 and CC = 'DE'")), 1);
    EXPECT_EQ(fr.TransTxt(4, QStringLiteral("K"), 1, QStringLiteral("one")), QStringLiteral("one"));
}

TEST_P(DataTextsTest, MemoTranslationsAreReplacedWholeOrNotAtAll)
{
    TDLang& fr = Lang(QStringLiteral("FR"));
    int cleared = 0;
    fr.OnClearmemoCache = [&] { ++cleared; };
    fr.SavelangMemo(505, 30000, QStringList{QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    fr.SavelangMemo(505, 40000, QStringList{QStringLiteral("autre")});
    QStringList lines;
    fr.SelectlangMemo(505, 30000, lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")}));
    EXPECT_EQ(Rows(QStringLiteral("KY = '0000030001'")), 1);

    fr.SavelangMemo(505, 30000, QStringList{QStringLiteral("seul")});
    fr.SelectlangMemo(505, 30000, lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("seul")});

    // An insert that fails halfway leaves the memo as it was.
    if (IsMySQL())
        Exec(QStringLiteral("CREATE TRIGGER RefuseBoom BEFORE INSERT ON Lang FOR EACH ROW BEGIN IF NEW.Txt = 'boom' THEN "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"));
    else
        Exec(QStringLiteral("CREATE TRIGGER RefuseBoom BEFORE INSERT ON Lang WHEN NEW.Txt = 'boom' BEGIN "
                            "SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_ANY_THROW(fr.SavelangMemo(505, 30000, QStringList{QStringLiteral("neu"), QStringLiteral("boom")}));
    fr.SelectlangMemo(505, 30000, lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("seul")});
    fr.SelectlangMemo(505, 40000, lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("autre")});
    EXPECT_EQ(cleared, 4);  // once per save
}

TEST(DataTextsStatements, MemoKeysAndTheSelect)
{
    EXPECT_EQ(TDLang::IntID(20001), QStringLiteral("0000020001"));
    QStringList sql;
    TDLang::CreateSelectLang(sql);
    EXPECT_EQ(sql, (QStringList{QStringLiteral("select TID,KY,CC,FID,Txt"), QStringLiteral("from Lang")}));
}

INSTANTIATE_PARA_TEST_SUITE(DataTextsTest);
