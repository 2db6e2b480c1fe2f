#ifndef MODEL_TESTS_CACHE_FIXTURE_H
#define MODEL_TESTS_CACHE_FIXTURE_H

#include "caches/tab_change_ctrl.h"

#include "db_base.h"
#include "fields.h"
#include "query_x.h"
#include "records/data_texts.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// A clock that tests move forward.
struct TTestClock {
    std::int64_t Shift = 0;  // milliseconds
    TUTCClock Clock()
    {
        return [this] { return IncLinearMSecs(NowUTCDateTime(), Shift); };
    }
};

constexpr std::int64_t Minute = 60 * 1000;

// A fresh database of one kind with the change table TABCHANGE, for the cache tests; the
// test is skipped where the kind cannot be had here. A subclass's SetUp calls this one
// first and returns when it skipped or failed.
class CacheDBTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        FDatabase = std::make_unique<TTestDatabase>(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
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
    // The translations table of the translation module.
    void CreateLang() const
    {
        Exec(QStringLiteral("CREATE TABLE Lang (TID INT NOT NULL, KY VARCHAR(25) NOT NULL, CC VARCHAR(2) NOT NULL, "
                            "FID INT NOT NULL, Txt TEXT NULL, PRIMARY KEY (TID, KY, CC, FID))"));
    }
    void Exec(const QString& SQL) const
    {
        TQueryX q(FDatabase->DBBase());
        q.SQL() = QStringList{SQL};
        q.ExecSQL();
    }
    // The first column of the first row as text (empty without a row).
    QString Scalar(const QString& SQL) const
    {
        TQueryX q(FDatabase->DBBase());
        q.SQL() = QStringList{SQL};
        q.Open();
        return q.Eof() ? QString() : q.Fields()[0].AsString();
    }

    std::unique_ptr<TTestDatabase> FDatabase;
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

inline std::string CacheKindName(const ::testing::TestParamInfo<TTestDBKind>& Info)
{
    return TestDBKindName(Info.param).toStdString();
}

// The kinds every cache test runs on.
#define CACHE_TEST_KINDS(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Kinds, Suite,                                                                        \
                             ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB, TTestDBKind::ODBC), \
                             CacheKindName)

#endif
