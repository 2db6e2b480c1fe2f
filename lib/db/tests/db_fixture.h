#ifndef DB_TESTS_DB_FIXTURE_H
#define DB_TESTS_DB_FIXTURE_H

#include "db_base.h"
#include "query_x.h"
#include "qstring_print.h"
#include "test_database.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh database of one kind per test, with the tables of a small booking: a cylinder
// (BEHAELTER), its events (FLAEVENT) and their detail rows (FLAEVENTDETAIL).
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

    // Column types of the kind under test.
    QString IdColumn() const
    {
        switch (DB().DBType()) {
        case SQL_SQLITE: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        case SQL_MYSQL: return QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY");
        default: return QStringLiteral("int IDENTITY(1,1) PRIMARY KEY");
        }
    }
    QString DateTimeType() const { return DB().DBType() == SQL_MYSQL ? QStringLiteral("DATETIME(3)") : QStringLiteral("DATETIME"); }
    QString TextType(int N) const { return QStringLiteral("VARCHAR(%1)").arg(N); }
    QString BlobType() const { return DB().DBType() == SQL_MYSQL ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB"); }

    void CreateBookingTables() const
    {
        Exec(QStringLiteral("CREATE TABLE BEHAELTER (ID %1, BARCODE %2 NOT NULL, NOTIZ %3, GEWICHT DOUBLE PRECISION, "
                            "PRUEFDATUM %4, PRUEFDATUM_TZO INT, BILD %5)")
                 .arg(IdColumn(), TextType(20), TextType(200), DateTimeType(), BlobType()));
        Exec(QStringLiteral("CREATE TABLE FLAEVENT (ID %1, BEHAELTER_ID INT NOT NULL, ART %2 NOT NULL, "
                            "E_DATUM %3, E_DATUM_TZO INT)")
                 .arg(IdColumn(), TextType(10), DateTimeType()));
        Exec(QStringLiteral("CREATE TABLE FLAEVENTDETAIL (ID %1, FLAEVENT_ID INT NOT NULL, BEHAELTER_ID INT NOT NULL, "
                            "WERT %2 NOT NULL)")
                 .arg(IdColumn(), TextType(10)));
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
