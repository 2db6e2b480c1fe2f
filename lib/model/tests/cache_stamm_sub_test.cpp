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

CACHE_TEST_KINDS(StammSubTest);

}  // namespace
