#include "caches/dm_stamm_sub.h"

#include "cache_fixture.h"


#include <memory>
#include <set>
#include <thread>

namespace {

TSTAMMSUB Row(int TabID, int Key, const QString& Kurz, const QString& Bez, const QString& KZ1 = QString())
{
    TSTAMMSUB r;
    r.Init();
    r.TabID = TabID;
    r.KeyWert = Key;
    r.Kurz = Kurz;
    r.Bezeichnung = Bez;
    r.KZ_1 = KZ1;
    return r;
}

class StammSubTest : public CacheDBTest {
protected:
    void SetUp() override
    {
        CacheDBTest::SetUp();
        if (Stopped())
            return;
        FDatabase->CreateHistoryTables();
        const QString dt = DateTimeType();
        Exec(QStringLiteral("CREATE TABLE STAMMSUB (TabID INT NOT NULL, KeyWert INT NOT NULL, Kurz VARCHAR(20), "
                            "Bezeichnung VARCHAR(40), Aendd %1, Aendd_TZO INT, Login VARCHAR(10), CCODE VARCHAR(2) NOT NULL, "
                            "SAPMapping VARCHAR(20), KZ_1 VARCHAR(40), KZ_2 VARCHAR(40), KZ_3 VARCHAR(40), "
                            "SKZ1 VARCHAR(100), SKZ2 VARCHAR(100), KZ_4 VARCHAR(40), PRIMARY KEY (CCODE, TabID, KeyWert))")
                 .arg(dt));
        Exec(QStringLiteral("CREATE TABLE UniqueKey (uk_Identifier VARCHAR(10) NOT NULL, uk_Key INT NOT NULL, "
                            "uk_User VARCHAR(10), uk_Plant INT, uk_ReservationDate %1, uk_Computer VARCHAR(30), "
                            "PRIMARY KEY (uk_Identifier, uk_Key))")
                 .arg(dt));
        FRegistry = std::make_unique<TTabChangeRegistry>(FClock.Clock());
        FRegistry->SetGlobalLoadKey(QStringLiteral("DE"));
        FStore = std::make_unique<TDStammSub>(FDatabase->DBBase(), *FRegistry);
    }
    void Put(int TabID, int Key, const QString& Kurz, const QString& Bez, const QString& KZ1 = QString()) const
    {
        Exec(QStringLiteral("INSERT INTO STAMMSUB (TabID, KeyWert, Kurz, Bezeichnung, CCODE, KZ_1) VALUES (%1, %2, '%3', '%4', 'DE', '%5')")
                 .arg(TabID)
                 .arg(Key)
                 .arg(Kurz, Bez, KZ1));
    }

    TTestClock FClock;
    std::unique_ptr<TTabChangeRegistry> FRegistry;
    std::unique_ptr<TDStammSub> FStore;
};

// A kind without rows is asked for at most every 10 seconds; a kind with rows reloads
// through its change signal.
TEST_P(StammSubTest, EmptyKindIsAskedForEveryTenSeconds)
{
    EXPECT_EQ(FStore->GetStammSubCount(2), 0);
    Put(2, 1, QStringLiteral("BR"), QStringLiteral("Bruch"));
    FClock.Shift += 5000;
    EXPECT_EQ(FStore->GetStammSubCount(2), 0);
    FClock.Shift += 6000;
    EXPECT_EQ(FStore->GetStammSubCount(2), 1);
    EXPECT_EQ(FStore->SelectAusscheidungCache(1).Bezeichnung.Content(), QStringLiteral("Bruch"));
    EXPECT_EQ(FStore->SelectAusscheidungCache(9).TabID, 0);
}

// Writes through the store empty the kind and signal it; the next read sees the change,
// and another program sees it after the kind's 30-minute interval.
TEST_P(StammSubTest, WritesSignalTheKind)
{
    auto otherDB = FDatabase->Connect();
    TTestClock otherClock;
    TTabChangeRegistry otherRegistry(otherClock.Clock());
    otherRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
    TDStammSub other(*otherDB, otherRegistry);

    FStore->InsertSTAMMSUB(Row(7, 1, QStringLiteral("M1"), QStringLiteral("Stahl")), true, 0);
    EXPECT_EQ(other.SelectMaterialGruppeCache(1).Bezeichnung.Content(), QStringLiteral("Stahl"));
    EXPECT_EQ(other.SelectMaterialGruppeCache(1).Bezeichnung.Content(), QStringLiteral("Stahl"));  // takes in the signal

    const TSTAMMSUB backup = FStore->SelectMaterialGruppeCache(1);
    TSTAMMSUB edited = backup;
    edited.Bezeichnung = QStringLiteral("Edelstahl");
    FStore->UpdateSTAMMSUB(backup, edited, 0);
    EXPECT_EQ(FStore->SelectMaterialGruppeCache(1).Bezeichnung.Content(), QStringLiteral("Edelstahl"));
    EXPECT_EQ(FStore->SelectSTAMMSUB(7, 1).Bezeichnung.Content(), QStringLiteral("Edelstahl"));

    EXPECT_EQ(other.SelectMaterialGruppeCache(1).Bezeichnung.Content(), QStringLiteral("Stahl"));
    otherClock.Shift += 31 * 60 * 1000;
    EXPECT_EQ(other.SelectMaterialGruppeCache(1).Bezeichnung.Content(), QStringLiteral("Edelstahl"));

    // An update without a change runs no statement but still signals the kind.
    const std::int64_t before = FStore->TabChange(7).TabChangeState().lzt_time;
    const TSTAMMSUB same = FStore->SelectMaterialGruppeCache(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    FStore->UpdateSTAMMSUB(same, same, 0);
    EXPECT_GT(FStore->TabChange(7).TabChangeState().lzt_time, before);

    FStore->DeleteSTAMMSUB(QStringLiteral("DE"), 7, 1);
    FClock.Shift += 11000;
    EXPECT_EQ(FStore->SelectMaterialGruppeCache(1).TabID, 0);
    EXPECT_FALSE(FStore->SucheDoppelKey(7, 1));
}

// An update names the row by the row's own country code: a row of another country is
// written, the default country's row of the same kind and key keeps its text, and a
// record without a country code names the default country's row.
TEST_P(StammSubTest, UpdateWritesTheRowOfItsOwnCountry)
{
    Put(7, 1, QStringLiteral("M1"), QStringLiteral("Stahl"));
    Exec(QStringLiteral("INSERT INTO STAMMSUB (TabID, KeyWert, Kurz, Bezeichnung, CCODE) VALUES (7, 1, 'M1', 'Stahl AT', 'AT')"));
    const auto text = [&](const QString& Country) {
        return Scalar(u"select Bezeichnung from STAMMSUB where TabID = 7 and KeyWert = 1 and CCODE = '"_qs + Country + u"'"_qs);
    };

    TSTAMMSUB backup = Row(7, 1, QStringLiteral("M1"), QStringLiteral("Stahl AT"));
    backup.CCODE = QStringLiteral("AT");
    TSTAMMSUB edited = backup;
    edited.Bezeichnung = QStringLiteral("Edelstahl AT");
    FStore->UpdateSTAMMSUB(backup, edited, 0);
    EXPECT_EQ(text(QStringLiteral("AT")), QStringLiteral("Edelstahl AT"));
    EXPECT_EQ(text(QStringLiteral("DE")), QStringLiteral("Stahl"));

    const TSTAMMSUB noCountry = Row(7, 1, QStringLiteral("M1"), QStringLiteral("Stahl"));
    TSTAMMSUB renamed = noCountry;
    renamed.Bezeichnung = QStringLiteral("Edelstahl");
    FStore->UpdateSTAMMSUB(noCountry, renamed, 0);
    EXPECT_EQ(text(QStringLiteral("DE")), QStringLiteral("Edelstahl"));
    EXPECT_EQ(text(QStringLiteral("AT")), QStringLiteral("Edelstahl AT"));
}

TEST_P(StammSubTest, ListsAndTexts)
{
    Put(4, 3, QStringLiteral("A"), QStringLiteral("Ventil"), QStringLiteral("2"));
    Put(4, 5, QStringLiteral("B"), QStringLiteral("Rost"), QStringLiteral("6"));
    QStringList res;
    int locking = -1;
    FStore->LadeDatenPruefenTexte(QStringLiteral("3,-5,x,7"), res, locking);
    EXPECT_EQ(res, (QStringList{QStringLiteral("3 Ventil"), QStringLiteral("5 Rost"), QStringLiteral("7 ???")}));
    EXPECT_EQ(locking, 6);
    FStore->LadeDatenPruefenTexte(QStringLiteral("x,0"), res, locking);
    EXPECT_EQ(res, QStringList{QStringLiteral("x,0")});

    Put(3, 1, QStringLiteral("K"), QStringLiteral("A, B"));
    EXPECT_TRUE(FStore->TestKompatibelGasart(QStringLiteral("A"), QStringLiteral("B")));
    EXPECT_FALSE(FStore->TestKompatibelGasart(QStringLiteral("B"), QStringLiteral("A")));

    EXPECT_EQ(FStore->GetDefaultMandant(), QStringLiteral("IG"));
    Put(38, 1, QStringLiteral("XY"), QStringLiteral("x"), QStringLiteral("0"));
    Put(38, 2, QStringLiteral("ZZ"), QStringLiteral("z"), QStringLiteral("1"));
    FStore->ClearSubCache(38);
    FClock.Shift += 11000;
    EXPECT_EQ(FStore->GetDefaultMandant(), QStringLiteral("ZZ"));

    Put(6, 2, QStringLiteral("abc"), QStringLiteral("zwei"));
    Put(6, 1, QStringLiteral("ABC"), QStringLiteral("eins"));
    EXPECT_EQ(FStore->SelectStammSubCachePerKey(6, QStringLiteral("Abc")).KeyWert, 1);
    EXPECT_EQ(FStore->GetKeyStr(6), QStringLiteral("1,2"));

    QStringList ls;
    QString range;
    FStore->SDLStammSubRange(ls, 6, false, nullptr, range, nullptr, 0);
    EXPECT_EQ(ls, (QStringList{QStringLiteral("1 eins"), QStringLiteral("2 zwei")}));
    EXPECT_EQ(range, QStringLiteral("1;2;"));
    ls[0] = QStringLiteral("kept");
    FStore->SDLStammSubRange(ls, 6, false, nullptr, range, nullptr, 0);
    EXPECT_EQ(ls.first(), QStringLiteral("kept"));  // same mode, unchanged kind: untouched
    FStore->SDLStammSubRange(ls, 6, false, [](const TSTAMMSUB& r) { return r.KeyWert == 2; }, range, nullptr, 7);
    EXPECT_EQ(ls, (QStringList{QStringLiteral("1\teins\t\t0"), QStringLiteral("2\tzwei\t\t1")}));
    EXPECT_EQ(range, QStringLiteral("2;"));
}

// Keys are drawn one after the other per identifier, and never twice, also when two
// programs draw at the same time.
TEST_P(StammSubTest, NewUniqueKeysAreDrawnAtomically)
{
    RegisterGetNewUniqueKey(FDatabase->DBBase());
    TMASTAMM user;
    user.Init();
    user.Login = QStringLiteral("o'neil");
    user.WerksNummer = 4;
    EXPECT_EQ(FStore->GetNewUniqueKey(5, user), 1);
    EXPECT_EQ(FStore->GetNewUniqueKey(5, user), 2);
    EXPECT_EQ(FStore->GetNewUniqueKey(6, user), 1);

    std::vector<int> keys[2];
    std::vector<std::thread> programs;
    for (int p = 0; p < 2; ++p)
        programs.emplace_back([&, p] {
            auto db = FDatabase->Connect();
            RegisterGetNewUniqueKey(*db);
            TTabChangeRegistry registry;
            TDStammSub store(*db, registry);
            for (int i = 0; i < 15; ++i)
                keys[p].push_back(store.GetNewUniqueKey(QStringLiteral("Race"), user));
        });
    for (auto& t : programs)
        t.join();
    std::set<int> all(keys[0].begin(), keys[0].end());
    all.insert(keys[1].begin(), keys[1].end());
    EXPECT_EQ(all.size(), 30u);
    EXPECT_EQ(all.count(0), 0u);
    EXPECT_EQ(*all.rbegin(), 30);
}

// With translation on, both texts of a kind are in the user's language (table id
// TabID + 100, key IntID of KeyWert), except Kurz in the kinds where it is a code; the
// database read translates the same way unless asked not to.
TEST_P(StammSubTest, TextsAreTranslated)
{
    Put(2, 1, QStringLiteral("BR"), QStringLiteral("Bruch"));
    Put(5, 1, QStringLiteral("GRP"), QStringLiteral("Gruppe"));
    TTestLang lang(FDatabase->DBBase(), *FRegistry,
                   QStringLiteral("(102, '0000000001', 'EN', 1, 'Breakage of the cylinder wall by external force'), "
                                  "(102, '0000000001', 'EN', 2, 'BRK'), (105, '0000000001', 'EN', 1, 'Group'), "
                                  "(105, '0000000001', 'EN', 2, 'GRP-EN')"));
    TMultiLanguageOn on;
    FStore->SetLang(lang.get());

    const struct {
        int TabID;
        const char* Kurz;
        const char* Bezeichnung;
    } cases[] = {
        {2, "BRK", "Breakage of the cylinder wall by externa"},  // cut to 40
        {5, "GRP", "Group"},                                     // Kurz is a code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TabID);
        for (const TSTAMMSUB& row : {FStore->SelectStammSubCacheLang(c.TabID, 1, false), FStore->SelectSTAMMSUB(c.TabID, 1)}) {
            EXPECT_EQ(row.Kurz.Content(), QString::fromUtf8(c.Kurz));
            EXPECT_EQ(row.Bezeichnung.Content(), QString::fromUtf8(c.Bezeichnung));
        }
    }
    EXPECT_EQ(FStore->SelectSTAMMSUBLang(2, 1, false).Bezeichnung.Content(), QStringLiteral("Bruch"));
}

// The references that keep a row from being deleted: cylinders in the plant for a dip
// tube, accessories of checked categories for a valve material; other kinds have none.
TEST_P(StammSubTest, CanDeleteCountsTheReferences)
{
    Exec(QStringLiteral("CREATE TABLE Behaelter (FLAID INT NOT NULL PRIMARY KEY, TAUCHROHR INT, SENDE INT)"));
    Exec(QStringLiteral("INSERT INTO Behaelter (FLAID, TAUCHROHR, SENDE) VALUES (1, 3, NULL), (2, 3, 0), (3, 3, 1), "
                        "(4, 4, 1)"));
    Exec(QStringLiteral("CREATE TABLE BehZubehoer (bz_ID INT NOT NULL PRIMARY KEY, bz_Material VARCHAR(3), "
                        "bz_Kategorie INT)"));
    Exec(QStringLiteral("INSERT INTO BehZubehoer (bz_ID, bz_Material, bz_Kategorie) VALUES (1, '5', 1), (2, '5', 2), "
                        "(3, '5', 3), (4, '6', 1), (5, '6', 1), (6, '7', 9)"));
    Put(36, 1, QStringLiteral("V"), QStringLiteral("checked"), QStringLiteral("1"));
    Put(36, 2, QStringLiteral("W"), QStringLiteral("not checked"), QStringLiteral("0"));
    Put(36, 3, QStringLiteral("X"), QStringLiteral("no mark"));
    const struct {
        int TabID;
        int Key;
        int Refs;
    } cases[] = {
        {25, 3, 2}, {25, 4, 0}, {25, 9, 0},          // dip tubes: cylinders that have not left
        {26, 5, 1}, {26, 6, 2}, {26, 7, 0}, {26, 8, 0},  // valve materials: checked categories only
        {7, 5, 0},                                   // no references kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.TabID).arg(c.Key).toStdString());
        int refs = -1;
        EXPECT_EQ(FStore->CanDelete(Row(c.TabID, c.Key, QString(), QString()), refs), c.Refs == 0);
        EXPECT_EQ(refs, c.Refs);
    }
}

// The gas categories of a list of rows, each once, in key order; a copy of a kind that is
// loaded at once when it holds no rows.
TEST_P(StammSubTest, CategoryListAndCopies)
{
    Put(23, 2, QStringLiteral("TG"), QStringLiteral("Technische Gase"));
    Put(23, 1, QStringLiteral("SPG"), QStringLiteral("Spezialgase"));
    TArrayStammSub list;
    for (const char* kurz : {"TG/abc", "spg/x", "SPG", "TG", "XX/1"})
        list.Add(Row(9, 1, QString::fromLatin1(kurz), QString()));
    FStore->GetListGasKatShort(list);
    QStringList got;
    for (const TSTAMMSUB& r : list.Items)
        got << QStringLiteral("%1:%2").arg(r.KeyWert).arg(r.Kurz.Content());
    EXPECT_EQ(got, (QStringList{QStringLiteral("0:"), QStringLiteral("1:SPG"), QStringLiteral("2:TG")}));

    TArrayStammSub copy;
    EXPECT_EQ(FStore->GetStammSubCount(6), 0);  // asked for just now
    Put(6, 4, QStringLiteral("R"), QStringLiteral("Register"));
    FStore->AssignReviRegister(copy, 6);  // loads at once, without the 10-second rule
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Items[0].Bezeichnung.Content(), QStringLiteral("Register"));
    FStore->AssignReviRegister(copy, -1);
    EXPECT_EQ(copy.Count(), 0);
}

INSTANTIATE_DB_TEST_SUITE(StammSubTest);

}  // namespace
