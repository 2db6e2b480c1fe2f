#ifndef MODEL_TESTS_TEST_SPEC_FIXTURE_H
#define MODEL_TESTS_TEST_SPEC_FIXTURE_H

#include "db_base.h"
#include "query_x.h"
#include "schema/create_database.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh database of one kind with the whole current schema and the country code DE, for
// the caches of test specifications and gas codes.
class SpecDatabaseTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        RegisterSQLiteDatabaseFunctions();
        FDatabase = std::make_unique<TTestDatabase>(GetParam());
        if (!FDatabase->SkipReason().isEmpty())
            GTEST_SKIP() << FDatabase->SkipReason().toStdString();
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        TCreateDatabaseOptions options;
        options.CountryCode = QStringLiteral("DE");
        CreateDatabase(DB(), options);
        FRegistry.SetGlobalLoadKey(QStringLiteral("DE"));
    }

    TDDBBase& DB() const { return FDatabase->DBBase(); }
    void Exec(const QString& SQL) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList{SQL};
        q.ExecSQL();
    }
    QString Scalar(const QString& SQL) const
    {
        TQueryX q(DB());
        q.SQL() = QStringList{SQL};
        q.Open();
        return q.Eof() ? QString() : q.Fields()[0].AsString();
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    TTabChangeRegistry FRegistry;
};

#define SPEC_DATABASE_KINDS(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(Kinds, Suite, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),          \
                             [](const ::testing::TestParamInfo<TTestDBKind>& Info) {                             \
                                 return TestDBKindName(Info.param).toStdString();                                \
                             })

#endif
