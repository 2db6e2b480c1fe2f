#ifndef DB_TESTS_PARA_TABLES_H
#define DB_TESTS_PARA_TABLES_H

#include "db_base.h"
#include "db_fixture.h"
#include "dm_para.h"
#include "time_zone_table.h"

#include <QStringList>

// The tables of the parameter module, the change history and the zone table in the column
// types of the kind, until the schema is made from the table descriptions.
inline void CreateParaTables(TDDBBase& DB, int WertWidth = 100)
{
    const bool mysql = DB.DBType() == SQL_MYSQL;
    const QString key = mysql ? QString() : QStringLiteral(" COLLATE NOCASE");
    const QString dateTime = mysql ? QStringLiteral("DATETIME(3)") : QStringLiteral("DATETIME");
    const QString id = mysql ? QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QStringList tables{
        QStringLiteral("CREATE TABLE Parameter (Klasse VARCHAR(30) NOT NULL%1, Abschnitt VARCHAR(30) NOT NULL%1, "
                       "Schluessel VARCHAR(50) NOT NULL%1, Wert VARCHAR(%3) NULL, Einheit VARCHAR(20) NULL, WertType INT NULL, "
                       "OberGrenze VARCHAR(30) NULL, Untergrenze VARCHAR(30) NULL, Information VARCHAR(255) NULL, "
                       "EditFolge INT NULL, New TINYINT NULL, DocuKey VARCHAR(30) NULL, InsertDate %2 NULL, "
                       "InsertDate_TZO INT NULL, ChangeDate %2 NULL, ChangeDate_TZO INT NULL, AdminPermission TINYINT NULL, "
                       "Mandant INT NOT NULL DEFAULT 0, PRIMARY KEY (Klasse, Abschnitt, Schluessel, Mandant))")
            .arg(key, dateTime)
            .arg(WertWidth),
        QStringLiteral("CREATE TABLE ParamBeschreibung (InfoKey INT NOT NULL, Klasse VARCHAR(30) NOT NULL%1, "
                       "Abschnitt VARCHAR(30) NOT NULL%1, Schluessel VARCHAR(50) NOT NULL%1, ZNum INT NOT NULL, "
                       "Info VARCHAR(80) NULL, Mandant INT NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (InfoKey, Klasse, Abschnitt, Schluessel, ZNum, Mandant))")
            .arg(key),
        QStringLiteral("CREATE TABLE histkopf (hk_ID %1, hk_tabname VARCHAR(40), hk_funcID INT, hk_key VARCHAR(60), "
                       "hk_datum %2, hk_datum_tzo INT, hk_user VARCHAR(30), hk_pcname VARCHAR(30), hk_Where VARCHAR(200))")
            .arg(id, dateTime),
        QStringLiteral("CREATE TABLE histzeile (hz_ID %1, hz_kopfID INT, hz_feld VARCHAR(30), hz_altwert VARCHAR(100), "
                       "hz_neuwert VARCHAR(100))")
            .arg(id)};
    TQueryX q(DB);
    for (const QString& sql : tables) {
        q.SQL() = QStringList{sql};
        q.ExecSQL();
    }
}

// A fresh database per test with the parameter tables; the SQLite zone functions are
// registered before it connects.
class ParaDbTest : public DbTest {
protected:
    void SetUp() override
    {
        RegisterSQLiteTimeZoneFunctions();
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ResetDbUniCodeState();
        SetParaAutoCreate(false);
        SetConfirmCriticalParamChange({});
        CreateTables();
    }

    void TearDown() override
    {
        SetParaAutoCreate(false);
        SetConfirmCriticalParamChange({});
        ResetDbUniCodeState();
        DbTest::TearDown();
    }

    virtual void CreateTables()
    {
        CreateParaTables(DB());
        ASSERT_TRUE(CreateTimeZoneInformationDDL(DB()));
    }

    bool IsMySQL() const { return DB().DBType() == SQL_MYSQL; }
};

#define INSTANTIATE_PARA_TEST_SUITE(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(Kinds, Suite, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB), KindName)

#endif
