#ifndef MODEL_TESTS_CACHE_FIXTURE_H
#define MODEL_TESTS_CACHE_FIXTURE_H

#include "caches/tab_change_ctrl.h"

#include "db_fixture.h"
#include "dm_para.h"
#include "records/data_texts.h"

#include <cstdint>
#include <memory>

// A clock that tests move forward.
struct TTestClock {
    std::int64_t Shift = 0;  // milliseconds
    TUTCClock Clock()
    {
        return [this] { return IncLinearMSecs(NowUTCDateTime(), Shift); };
    }
};

constexpr std::int64_t Minute = 60 * 1000;

// A fresh database of one kind with the change table TABCHANGE, for the cache tests. A
// subclass's SetUp calls this one first and returns when it skipped or failed.
class CacheDBTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (!Stopped())
            CreateTabChange();
    }
    bool Stopped() const { return IsSkipped() || HasFatalFailure(); }

    bool MySQL() const { return FDatabase->DBBase().DBType() == SQL_MYSQL; }
    // The column type of stored date-times, with milliseconds.
    QString DateTimeType() const { return MySQL() ? QStringLiteral("DATETIME(3)") : QStringLiteral("DATETIME"); }
    void CreateTabChange() const
    {
        Exec(QStringLiteral("CREATE TABLE TABCHANGE (tab_name VARCHAR(30) NOT NULL PRIMARY KEY, lzt_time %1, "
                            "pc_name VARCHAR(30), lzt_time_tzo INT)")
                 .arg(DateTimeType()));
    }
};

// The translation table Lang with its first rows ("(TID, 'KY', 'CC', FID, 'Txt'), ...")
// and a translation module for the user's language "EN" on it.
class TTestLang {
public:
    TTestLang(TDDBBase& DB, TTabChangeRegistry& Registry, const QString& Rows) : FPara(DB)
    {
        TQueryX q(DB);
        q.SQL() = QStringList{QStringLiteral("CREATE TABLE Lang (TID INT NOT NULL, KY VARCHAR(25) NOT NULL, CC VARCHAR(2) "
                                             "NOT NULL, FID INT NOT NULL, Txt TEXT NULL, PRIMARY KEY (TID, KY, CC, FID))")};
        q.ExecSQL();
        q.SQL() = QStringList{QStringLiteral("INSERT INTO Lang (TID, KY, CC, FID, Txt) VALUES ") + Rows};
        q.ExecSQL();
        FLang = std::make_unique<TDLang>(DB, &FPara, &Registry);
        FLang->SetCCode(QStringLiteral("EN"));
    }
    TDLang* get() const { return FLang.get(); }

private:
    TDMPara FPara;
    std::unique_ptr<TDLang> FLang;
};

// Master-data translation switched on for one test, and off again at its end.
class TMultiLanguageOn {
public:
    TMultiLanguageOn() : FBefore(MultiLanguage()) { SetMultiLanguage(true); }
    ~TMultiLanguageOn() { SetMultiLanguage(FBefore); }
    TMultiLanguageOn(const TMultiLanguageOn&) = delete;
    TMultiLanguageOn& operator=(const TMultiLanguageOn&) = delete;

private:
    bool FBefore;
};

#endif
