#include "caches/dm_cache.h"
#include "caches/dm_cache_basis.h"
#include "caches/dm_cache_list_basis.h"
#include "caches/tab_change_ctrl.h"

#include "cache_fixture.h"

#include <QList>
#include <QPair>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A small catalogue of keys and descriptions, enough to watch the base at work.
class TDCacheSample : public TDCache {
public:
    TDCacheSample(TDDBBase& DB, TTabChangeRegistry& Registry) : TDCache(DB, Registry, QStringLiteral("SampleCat")) {}

    int Loads = 0;
    int FailAfterRows = -1;  // a load that breaks after this many rows

    // The description of a key, empty when there is none.
    QString Lookup(const QString& Key)
    {
        return ReadLocked([&] {
            for (const auto& row : FRows)
                if (row.first == Key)
                    return row.second;
            return QString();
        });
    }
    int Count() { return ReadLocked([&] { return int(FRows.size()); }); }
    // The rows as they stand, without a check (what another thread sees).
    int RowsHeld() const
    {
        QReadLocker l(&Lock());
        return int(FRows.size());
    }
    QString GetLoopRecord() const { return FRows.at(VLoopIdx).first; }

    bool Insert(const QString& Key, const QString& Text)
    {
        {
            QMutexLocker l(&QueryLock());
            Query().ClearAdd();
            Query().SetTableName(QStringLiteral("SAMPLECAT"));
            Query().AddStr(QStringLiteral("KurzBez"), Key);
            Query().AddStr(QStringLiteral("Bezeichnung"), Text);
            Query().ExecInsert(NO_ID);
        }
        return AfterInsert();
    }

protected:
    void CreateSelectType(QStringList& SQL) override
    {
        SQL.clear();
        SQL << QStringLiteral("select KurzBez,Bezeichnung") << QStringLiteral("from SAMPLECAT");
    }
    void CreateSelectSort(QStringList& SQL) override { SQL << QStringLiteral("order by KurzBez"); }
    void PrepareCache() override {}
    void LoadFromQuery(TQueryX& q) override
    {
        ++Loads;
        FRows.clear();
        q.Open();
        while (!q.Eof()) {
            if (FailAfterRows >= 0 && FRows.size() >= FailAfterRows) {
                q.Close();
                throw Exception(QStringLiteral("load broken"));
            }
            FRows.append({q.Fields()[0].AsString(), q.Fields()[1].AsString()});
            q.Next();
        }
        q.Close();
        q.UnPrepare();
    }
    void ClearCache() override { FRows.clear(); }
    int GetCacheCount() const override { return int(FRows.size()); }

private:
    QList<QPair<QString, QString>> FRows;
};

// One "program": its database module, its change list and its clock.
struct TProgram {
    TTestClock Clock;
    std::unique_ptr<TDDBBase> OwnDB;
    TDDBBase* DB = nullptr;
    std::unique_ptr<TTabChangeRegistry> Registry;
    std::unique_ptr<TDCacheSample> Cache;

    void Start(TDDBBase& Database)
    {
        DB = &Database;
        Registry = std::make_unique<TTabChangeRegistry>(Clock.Clock());
        Registry->SetGlobalLoadKey(QStringLiteral("DE"));
        Cache = std::make_unique<TDCacheSample>(*DB, *Registry);
    }
};

class CacheTest : public CacheDBTest {
protected:
    void SetUp() override
    {
        CacheDBTest::SetUp();
        if (Stopped())
            return;
        Exec(QStringLiteral("CREATE TABLE SAMPLECAT (KurzBez VARCHAR(10) NOT NULL PRIMARY KEY, Bezeichnung VARCHAR(40))"));
        Exec(QStringLiteral("INSERT INTO SAMPLECAT (KurzBez, Bezeichnung) VALUES ('AR', 'Argon')"));
        A.Start(FDatabase->DBBase());
        B.OwnDB = FDatabase->Connect();
        ASSERT_TRUE(B.OwnDB && B.OwnDB->ValidDB());
        B.Start(*B.OwnDB);
    }

    // Writes the change row of the sample table by hand: a UTC time with offset 0.
    void WriteRow(std::int64_t UTCMSecs) const
    {
        TQueryX q(FDatabase->DBBase());
        const QString time = q.QDateTimeStr(LinearMSecsToDateTime(UTCMSecs), msWithMilliSeconds);
        Exec(QStringLiteral("DELETE FROM TABCHANGE WHERE tab_name = 'SAMPLECAT'"));
        Exec(QStringLiteral("INSERT INTO TABCHANGE (tab_name, lzt_time, pc_name, lzt_time_tzo) VALUES ('SAMPLECAT', ")
             + time + QStringLiteral(", 'other', 0)"));
    }

    TProgram A;
    TProgram B;
};

// A write in one program reaches the other program's cache after its check interval, also
// when it falls in the same second as that cache's load.
TEST_P(CacheTest, WriteInOneProgramIsSeenByTheOtherAfterItsInterval)
{
    ASSERT_TRUE(A.Cache->SetTabChange());
    EXPECT_EQ(A.Cache->Count(), 1);
    EXPECT_EQ(A.Cache->Count(), 1);
    EXPECT_EQ(A.Cache->Loads, 1);

    ASSERT_TRUE(B.Cache->Insert(QStringLiteral("N2"), QStringLiteral("Nitrogen")));
    EXPECT_EQ(A.Cache->Lookup(QStringLiteral("N2")), QString());  // within the interval
    A.Clock.Shift += Minute + 1;
    EXPECT_EQ(A.Cache->Lookup(QStringLiteral("N2")), QStringLiteral("Nitrogen"));
    EXPECT_EQ(A.Cache->Loads, 2);

    // A load, then at once a write by the other program (the same second, as a rule).
    A.Cache->SetReloadRequired();
    EXPECT_EQ(A.Cache->Count(), 2);
    ASSERT_TRUE(B.Cache->Insert(QStringLiteral("O2"), QStringLiteral("Oxygen")));
    A.Clock.Shift += Minute + 1;
    EXPECT_EQ(A.Cache->Lookup(QStringLiteral("O2")), QStringLiteral("Oxygen"));
    EXPECT_EQ(A.Cache->Loads, 4);

    // The writer's own cache reloads once for its own write, not again for the row.
    EXPECT_EQ(B.Cache->Count(), 3);
    const int ownLoads = B.Cache->Loads;
    B.Clock.Shift += Minute + 1;
    EXPECT_EQ(B.Cache->Count(), 3);
    EXPECT_EQ(B.Cache->Loads, ownLoads);
}

// Change times are compared to the millisecond: one millisecond after the load is newer,
// the load's own time is not.
TEST_P(CacheTest, ChangeOneMillisecondAfterTheLoadIsNewer)
{
    WriteRow(DateTimeToLinearMSecs(NowUTCDateTime()) - 10 * Minute);
    EXPECT_EQ(A.Cache->Count(), 1);
    ASSERT_FALSE(A.Cache->CacheVeraltet());  // takes in the row
    A.Cache->Reload();
    const std::int64_t loaded = A.Cache->TabChange().LeseZeitPunkt();

    WriteRow(loaded);
    A.Clock.Shift += Minute + 1;
    EXPECT_FALSE(A.Cache->CacheVeraltet());
    WriteRow(loaded + 1);
    A.Clock.Shift += Minute + 1;
    EXPECT_TRUE(A.Cache->CacheVeraltet());
}

// A failed load leaves the cache empty and marked; the next read loads again.
TEST_P(CacheTest, FailedLoadIsRepeatedAtTheNextRead)
{
    Exec(QStringLiteral("INSERT INTO SAMPLECAT (KurzBez, Bezeichnung) VALUES ('HE', 'Helium')"));
    A.Cache->FailAfterRows = 1;
    EXPECT_THROW(A.Cache->Count(), Exception);
    EXPECT_TRUE(A.Cache->ReloadRequired());
    EXPECT_EQ(A.Cache->RowsHeld(), 0);

    A.Cache->FailAfterRows = -1;
    EXPECT_EQ(A.Cache->Lookup(QStringLiteral("HE")), QStringLiteral("Helium"));
    EXPECT_FALSE(A.Cache->ReloadRequired());

    // A missing table is an error of the load as well, and is tried again.
    Exec(QStringLiteral("DROP TABLE SAMPLECAT"));
    A.Cache->SetReloadRequired();
    EXPECT_THROW(A.Cache->Count(), Exception);
    Exec(QStringLiteral("CREATE TABLE SAMPLECAT (KurzBez VARCHAR(10) NOT NULL PRIMARY KEY, Bezeichnung VARCHAR(40))"));
    EXPECT_EQ(A.Cache->Count(), 0);
    EXPECT_FALSE(A.Cache->ReloadRequired());
}

// A change row that cannot be written is reported, and written at the next check.
TEST_P(CacheTest, FailedChangeWriteIsReportedAndRepeated)
{
    EXPECT_EQ(A.Cache->Count(), 1);
    Exec(QStringLiteral("DROP TABLE TABCHANGE"));
    EXPECT_FALSE(A.Cache->SetTabChange());
    EXPECT_TRUE(A.Cache->TabChange().ChangePending());
    EXPECT_TRUE(A.Cache->TabChange().LastError().startsWith(QStringLiteral("TabChangeCtrl.IntSetChange:")));

    CreateTabChange();
    A.Cache->CacheVeraltet();
    EXPECT_FALSE(A.Cache->TabChange().ChangePending());
    TQueryX q(FDatabase->DBBase());
    q.SQL() = QStringList{QStringLiteral("select count(*) from TABCHANGE where tab_name = 'SAMPLECAT'")};
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsInteger(), 1);
}

// An empty TABCHANGE: checks insert nothing and report nothing; the first signal inserts
// the row, and a second program's signal updates it.
TEST_P(CacheTest, EmptyTableGetsItsRowFromTheFirstSignal)
{
    EXPECT_EQ(A.Cache->Count(), 1);
    EXPECT_FALSE(A.Cache->CacheVeraltet());
    EXPECT_TRUE(A.Cache->TabChange().TabChangeState().tab_name.isEmpty());
    ASSERT_TRUE(A.Cache->SetTabChange());
    EXPECT_EQ(A.Cache->TabChange().TabChangeState().tab_name, QStringLiteral("SAMPLECAT"));
    ASSERT_TRUE(B.Cache->SetTabChange());
    EXPECT_GE(B.Cache->TabChange().TabChangeState().lzt_time, A.Cache->TabChange().TabChangeState().lzt_time);
}

// The load key (the default country code) makes every cache reload at its next read.
TEST_P(CacheTest, ChangedLoadKeyReloads)
{
    EXPECT_EQ(A.Cache->Count(), 1);
    const int loads = A.Cache->Loads;
    A.Registry->SetGlobalLoadKey(QStringLiteral("AT"));
    EXPECT_EQ(A.Cache->Count(), 1);
    EXPECT_EQ(A.Cache->Loads, loads + 1);
}

// Readers on other threads see the old or the new rows while the owner reloads, never a part.
TEST_P(CacheTest, ConcurrentReadersDuringReloads)
{
    for (int i = 0; i < 50; ++i)
        Exec(QStringLiteral("INSERT INTO SAMPLECAT (KurzBez, Bezeichnung) VALUES ('K%1', 'row')").arg(i));
    EXPECT_EQ(A.Cache->Count(), 51);
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            while (!stop) {
                const int n = A.Cache->Count();
                if (n != 51)
                    ++torn;
                if (A.Cache->Lookup(QStringLiteral("K7")) != QStringLiteral("row"))
                    ++torn;
                ++reads;
            }
        });
    for (int i = 0; i < 30; ++i) {
        A.Cache->SetReloadRequired();
        A.Cache->CheckReload();
    }
    while (reads < 100)
        QThread::msleep(1);
    stop = true;
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(torn, 0);
    EXPECT_GE(A.Cache->Loads, 31);
}

// Iteration visits each row once; CacheCount neither loads nor checks.
TEST_P(CacheTest, IterationAndCountWithoutLoad)
{
    EXPECT_EQ(A.Cache->CacheCount(), 0);
    EXPECT_EQ(A.Cache->Loads, 0);
    Exec(QStringLiteral("INSERT INTO SAMPLECAT (KurzBez, Bezeichnung) VALUES ('HE', 'Helium')"));
    QStringList keys;
    A.Cache->ResetIterator();
    while (A.Cache->Next())
        keys << A.Cache->GetLoopRecord();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("AR"), QStringLiteral("HE")}));
}

// The sample catalogue on one of the storage bases, with the columns given.
template <class Base>
class TSampleOn : public Base {
public:
    TSampleOn(TDDBBase& DB, TTabChangeRegistry& Registry, const QString& Columns)
        : Base(DB, Registry, QStringLiteral("SampleCat")), FColumns(Columns)
    {
    }
    // The rows as they stand, without a check.
    int RowsHeld() const
    {
        QReadLocker l(&this->Lock());
        return this->GetCacheCount();
    }

protected:
    void CreateSelectType(QStringList& SQL) override
    {
        SQL.clear();
        SQL << QStringLiteral("select ") + FColumns << QStringLiteral("from SAMPLECAT");
    }
    void CreateSelectSort(QStringList& SQL) override { SQL << QStringLiteral("order by KurzBez"); }
    void PrepareCache() override {}

private:
    QString FColumns;
};

// Rows as tab-separated text lines.
class TDCacheSampleLines : public TSampleOn<TDCacheBasis> {
public:
    TDCacheSampleLines(TDDBBase& DB, TTabChangeRegistry& Registry)
        : TSampleOn(DB, Registry, QStringLiteral("KurzBez,Bezeichnung,Gewicht"))
    {
    }
    QStringList Lines() { return ReadLocked([&] { return Liste; }); }
};

// Rows as records of their own; rows without a description are left out.
struct TSampleItem {
    QString Key;
    QString Text;
};
class TDCacheSampleItems : public TSampleOn<TDCacheListBasis<TSampleItem>> {
public:
    TDCacheSampleItems(TDDBBase& DB, TTabChangeRegistry& Registry)
        : TSampleOn(DB, Registry, QStringLiteral("KurzBez,Bezeichnung"))
    {
    }
    QStringList Lines()
    {
        return ReadLocked([&] {
            QStringList lines;
            for (const auto& item : VData)
                lines << item->Key + u'\t' + item->Text;
            return lines;
        });
    }
    const TSampleItem* First() { return ReadLocked([&] { return VData.empty() ? nullptr : VData.front().get(); }); }

protected:
    std::unique_ptr<TSampleItem> CreateItem(TQueryX& q) override
    {
        if (q.Fields()[1].AsString().isEmpty())
            return nullptr;
        return std::make_unique<TSampleItem>(TSampleItem{q.Fields()[0].AsString(), q.Fields()[1].AsString()});
    }
};

// Both storage bases load the rows in select order, keep them until a reload replaces
// them, and are empty after a load that failed.
TEST_P(CacheTest, StorageBasesLoadReplaceAndEmptyOnFailure)
{
    Exec(QStringLiteral("ALTER TABLE SAMPLECAT ADD Gewicht INT"));
    Exec(QStringLiteral("INSERT INTO SAMPLECAT (KurzBez, Bezeichnung, Gewicht) VALUES ('HE', 'Helium', 4), ('XE', '', 131)"));
    TDCacheSampleLines lines(*A.DB, *A.Registry);
    TDCacheSampleItems items(*A.DB, *A.Registry);
    EXPECT_EQ(lines.Lines(), (QStringList{QStringLiteral("AR\tArgon\t0"), QStringLiteral("HE\tHelium\t4"),
                                          QStringLiteral("XE\t\t131")}));
    EXPECT_EQ(items.Lines(), (QStringList{QStringLiteral("AR\tArgon"), QStringLiteral("HE\tHelium")}));
    const TSampleItem* first = items.First();
    EXPECT_EQ(items.First(), first);  // no reload: the records stay where they are

    Exec(QStringLiteral("DROP TABLE SAMPLECAT"));
    lines.SetReloadRequired();
    items.SetReloadRequired();
    EXPECT_EQ(lines.RowsHeld(), 3);  // until the reload
    EXPECT_THROW(lines.Lines(), Exception);
    EXPECT_THROW(items.Lines(), Exception);
    EXPECT_EQ(lines.RowsHeld(), 0);
    EXPECT_EQ(items.RowsHeld(), 0);

    Exec(QStringLiteral("CREATE TABLE SAMPLECAT (KurzBez VARCHAR(10) NOT NULL PRIMARY KEY, Bezeichnung VARCHAR(40), "
                        "Gewicht INT)"));
    Exec(QStringLiteral("INSERT INTO SAMPLECAT (KurzBez, Bezeichnung, Gewicht) VALUES ('N2', 'Stickstoff', 28)"));
    EXPECT_EQ(lines.Lines(), QStringList{QStringLiteral("N2\tStickstoff\t28")});
    EXPECT_EQ(items.Lines(), QStringList{QStringLiteral("N2\tStickstoff")});
}

INSTANTIATE_DB_TEST_SUITE(CacheTest);

// Times with their offset compare in UTC: in the hour after the autumn clock change a later
// change has the smaller local time and is still the newer one.
TEST(TabChangeTime, ComparedInUTC)
{
    const TDateTime before = EncodeDateTime(2026, 10, 25, 2, 45, 0, 0);  // summer time, +120
    const TDateTime after = EncodeDateTime(2026, 10, 25, 2, 15, 0, 0);   // winter time, +60
    EXPECT_LT(TabChangeTimeToUTC(before, 120), TabChangeTimeToUTC(after, 60));
    EXPECT_EQ(TabChangeTimeToUTC(after, 0) - TabChangeTimeToUTC(after, 60), 60 * Minute);
    const TDateTime ms = EncodeDateTime(2026, 1, 1, 0, 0, 0, 1);
    EXPECT_EQ(TabChangeTimeToUTC(ms, 0) - TabChangeTimeToUTC(EncodeDateTime(2026, 1, 1, 0, 0, 0, 0), 0), 1);
}

}  // namespace
