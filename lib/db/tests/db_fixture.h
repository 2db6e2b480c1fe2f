#ifndef DB_TESTS_DB_FIXTURE_H
#define DB_TESTS_DB_FIXTURE_H

#include "db_base.h"
#include "query_x.h"
#include "qstring_print.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh database of one kind per test.
class DbTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        FDatabase = std::make_unique<TTestDatabase>(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
    }

    TDDBBase& DB() const { return FDatabase->DBBase(); }

    // Runs statements through a query of the module.
    void Exec(const QString& SQL) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList{SQL};
        q.ExecSQL();
    }

    // The first column of the first row of a select, as stored.
    QString Scalar(const QString& SQL) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList{SQL};
        q.Open();
        return q.Eof() ? QString() : FieldAsRawString(q.Fields()[0]);
    }

    std::unique_ptr<TTestDatabase> FDatabase;
};

inline void PrintTo(TTestDBKind Kind, std::ostream* Out)
{
    *Out << TestDBKindName(Kind).toStdString();
}

inline std::string KindName(const ::testing::TestParamInfo<TTestDBKind>& Info)
{
    return TestDBKindName(Info.param).toStdString();
}

#define INSTANTIATE_DB_TEST_SUITE(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(Kinds, Suite, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB, TTestDBKind::ODBC), \
                             KindName)

#endif
