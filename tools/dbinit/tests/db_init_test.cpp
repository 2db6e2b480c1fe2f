#include "db_init.h"

#include "db_base.h"
#include "query_x.h"
#include "schema/create_database.h"
#include "schema/password_hash.h"
#include "schema/schema_tables.h"
#include "schema_ddl.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tool's output and the password it is given on standard input.
struct TRun {
    QString Out;
    QString Err;
    QString Password;

    int operator()(const QStringList& Arguments)
    {
        TDbInitIO io;
        io.Out = [this](const QString& Text) { Out += Text + u'\n'; };
        io.Err = [this](const QString& Text) { Err += Text + u'\n'; };
        io.ReadPasswordLine = [this]() { return Password; };
        return RunDbInit(Arguments, io);
    }
};

#define SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS()                                                                    \
    if (!MissingViewColumns().isEmpty())                                                                             \
    GTEST_SKIP() << "The schema does not describe yet: " << MissingViewColumns().join(u", "_s).toStdString()

bool PasswordColumnTooNarrow()
{
    for (const TTableDefFunc def : AllSchemaTables())
        if (QString::fromLatin1(def().TableName).compare(u"MaStamm"_s, Qt::CaseInsensitive) == 0) {
            const TColumnDef* c = FindColumn(def(), u"SPasswort"_s);
            return !c || c->Length < PasswordHashMaxLength;
        }
    return true;
}

TEST(DbInit, WrongArgumentsAreRefusedWithTheUsage)
{
    const QStringList cases[] = {{}, {u"only-one.db"_s}, {u"--password=x"_s, u"a.db"_s, u"DE"_s},
                                 {u"--script=x.sql"_s, u"DE"_s, u"more"_s}};
    for (const QStringList& args : cases) {
        TRun run;
        EXPECT_EQ(run(args), 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.Err.contains(u"usage:"_s));
    }
}

TEST(DbInit, ABadCountryCodeLeavesNoFileBehind)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"new.db"_s);
    TRun run;
    EXPECT_EQ(run({file, u"Deutschland"_s}), 1);
    EXPECT_TRUE(run.Err.contains(u"country"_s)) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST(DbInit, AFileThatHoldsDataIsNeverTouched)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"old.db"_s);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not empty");
    }
    TRun run;
    EXPECT_EQ(run({file, u"DE"_s}), 1);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not empty"));
}

TEST(DbInit, CreatesANewSQLiteFileOnce)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vrek.db"_s);
    TRun run;
    QStringList args{file, u"at"_s};
    if (!PasswordColumnTooNarrow()) {
        run.Password = u"Start 123"_s;
        args.prepend(u"--admin-password-stdin"_s);
    }
    ASSERT_EQ(run(args), 0) << run.Err.toStdString();
    EXPECT_FALSE(run.Out.contains(u"Start 123"_s));
    TRun again;
    EXPECT_EQ(again({file, u"AT"_s}), 1);
}

TEST(DbInit, WritesTheSQLServerScript)
{
    SKIP_WHILE_THE_SCHEMA_LACKS_VIEW_COLUMNS();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"schema.sql"_s);
    TRun run;
    ASSERT_EQ(run({u"--script="_s + file, u"DE"_s}), 0) << run.Err.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(u"CREATE TABLE [BEHAELTER]"_s));
    EXPECT_TRUE(text.contains(u"\r\nGO\r\n"_s));
    EXPECT_TRUE(text.contains(u"N'CURRENTDB', N'%1'"_s.arg(NewestSchemaVersion)));
    TRun withPassword;
    withPassword.Password = u"x"_s;
    EXPECT_EQ(withPassword({u"--script="_s + file, u"--admin-password-stdin"_s, u"DE"_s}), 2);
}

class DbInitSectionTest : public ::testing::TestWithParam<TTestDBKind> {};

TEST_P(DbInitSectionTest, RefusesADatabaseThatHoldsTables)
{
    TTestDatabase database(GetParam());
    if (!database.SkipReason().isEmpty())
        GTEST_SKIP() << database.SkipReason().toStdString();
    ASSERT_TRUE(database.Ready()) << database.Error().toStdString();
    TQueryX q(database.DBBase());
    q.SQL() = QStringList{u"CREATE TABLE Fremd (x int)"_s};
    q.ExecSQL();
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"db.ini"_s);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(database.DbIniLines().join(u'\n').toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TRun run;
    EXPECT_EQ(run({u"--dbini="_s + ini, u"TEST"_s, u"DE"_s}), 1);
    EXPECT_TRUE(run.Err.contains(u"already holds"_s)) << run.Err.toStdString();
    QStringList names;
    database.DBBase().GetTableNames(names, false);
    EXPECT_EQ(names.size(), 1);
}

std::string KindName(const ::testing::TestParamInfo<TTestDBKind>& Info)
{
    return TestDBKindName(Info.param).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, DbInitSectionTest, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB),
                         KindName);

}  // namespace
