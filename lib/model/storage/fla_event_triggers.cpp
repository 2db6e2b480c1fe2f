#include "storage/fla_event_triggers.h"

#include "query_x.h"
#include "sql_dialect.h"

namespace {

// The parts of the statements that differ between SQLite and MariaDB.
struct TTriggerForms {
    QString Head;                // text after "CREATE TRIGGER name " up to the body
    QString RowBody;             // "FOR EACH ROW " on MariaDB
    QString LocalNow;            // the server's local time with milliseconds
    QString OneMinuteBefore;     // %1: a date-time expression
    bool SameTableUpdates;       // a trigger may change the table it fires on
};

const QString kApprovalWithMovement = QStringLiteral(
    "COALESCE((SELECT MAX(Wert) FROM Parameter WHERE Klasse = 'MANDANT' AND Abschnitt = 'STAMM' "
    "AND Schluessel = 'APPROVALWITHMOVEMENT'), '') <> '1'");

QString FlaEventInsertBody(const TTriggerForms& f)
{
    QStringList body;
    body << QStringLiteral(
                "INSERT INTO BlockByAnalyse (FlaID, EventID, PoolNo, Time_Stamp, Time_Stamp_TZO) "
                "SELECT NEW.FLAID, NEW.EVENTID, NEW.AnaPoolNr, NEW.BuchDatum, NEW.BuchDatum_TZO FROM (SELECT 1 AS one) x "
                "WHERE NEW.EVENTART = 'F' AND NEW.Sperre = 'P' AND NEW.AnaPoolNr > 0 AND ") +
                kApprovalWithMovement + u';';
    body << QStringLiteral("UPDATE BlockByAnalyse SET Time_Stamp = ") + f.OneMinuteBefore.arg(QStringLiteral("NEW.BuchDatum")) +
                QStringLiteral(", Time_Stamp_TZO = NEW.BuchDatum_TZO, Approved = 1 "
                               "WHERE FlaID = NEW.FLAID AND NEW.EVENTART = 'F' AND NEW.EVENTNUM = 1;");
    if (f.SameTableUpdates)
        body << QStringLiteral("UPDATE FLAEVENT SET AnaPoolNr = NULL, Sperre = NULL "
                               "WHERE FLAID = NEW.FLAID AND EVENTID < NEW.EVENTID AND AnaPoolNr > 0 AND Sperre = 'P' "
                               "AND NEW.EVENTART = 'F' AND NEW.EVENTNUM = 1;");
    body << QStringLiteral("UPDATE SAP_BehTrigger SET Gueltig = 1, EventID = NEW.EVENTID "
                           "WHERE FlaID = NEW.FLAID AND EventID IS NULL;");
    body << QStringLiteral("UPDATE BehStatus SET LztEvent = NEW.BuchDatum, LztEvent_TZO = NEW.BuchDatum_TZO, "
                           "BlockStatus = CASE "
                           "WHEN NEW.EVENTART = 'Q' AND NEW.EVENTNUM = 1 THEN (COALESCE(BlockStatus, 0) | 2) "
                           "WHEN NEW.EVENTART = 'Q' AND NEW.EVENTNUM IN (2, 3) THEN (COALESCE(BlockStatus, 0) & ~2) "
                           "ELSE BlockStatus END "
                           "WHERE FLAID = NEW.FLAID;");
    body << QStringLiteral("INSERT INTO CheckBehStatus (cbs_CheckType, cbs_FlaID, cbs_TimeStamp) VALUES (0, NEW.FLAID, ") +
                f.LocalNow + QStringLiteral(");");
    return body.join(u'\n');
}

const QString kInvalidFuellung = QStringLiteral(
    "UPDATE FLAEVENT SET Ungueltig = 1 WHERE FLAID = NEW.FLAID AND EVENTART IN ('F', '7') "
    "AND EVENTID < NEW.EVENTID AND Ungueltig IS NULL");

QString FillingCancel(const QString& Row)
{
    return QStringLiteral("UPDATE FLAEVENT SET Ungueltig = 1 WHERE EVENTART = 'P' AND EVENTNUM = ") + Row +
           QStringLiteral(".fws_ID;");
}

QStringList TriggersSQL(const TTriggerForms& f)
{
    QStringList sql;
    sql << QStringLiteral("CREATE TRIGGER FlaEvent_Insert AFTER INSERT ON FLAEVENT ") + f.RowBody +
               QStringLiteral("BEGIN\n") + FlaEventInsertBody(f) + QStringLiteral("\nEND");
    if (f.SameTableUpdates)
        sql << QStringLiteral("CREATE TRIGGER InvalidFuellung AFTER INSERT ON FLAEVENT ") + f.RowBody +
                   QStringLiteral("WHEN NEW.EVENTART IN ('F', '7') BEGIN\n") + kInvalidFuellung + QStringLiteral(";\nEND");
    sql << QStringLiteral("CREATE TRIGGER FillingCancel_Update AFTER UPDATE ON FuellWarteSchlange ") + f.RowBody +
               QStringLiteral("BEGIN\n") +
               QStringLiteral("UPDATE FLAEVENT SET Ungueltig = 1 WHERE EVENTART = 'P' AND EVENTNUM = NEW.fws_ID "
                              "AND NEW.fws_Status = -1 AND COALESCE(OLD.fws_Status, 0) <> -1;") +
               QStringLiteral("\nEND");
    sql << QStringLiteral("CREATE TRIGGER FillingCancel_Delete AFTER DELETE ON FuellWarteSchlange ") + f.RowBody +
               QStringLiteral("BEGIN\n") + FillingCancel(QStringLiteral("OLD")) + QStringLiteral("\nEND");
    // The booking identity of a filling.
    sql << QStringLiteral("CREATE UNIQUE INDEX Fuellung_Booking ON FUELLUNG (FLAID, ModusKZ, Datum)");
    return sql;
}

}  // namespace

QStringList FlaEventTriggersSQL(TSQLType Kind)
{
    switch (Kind) {
    case SQL_SQLITE:
        return TriggersSQL({QString(), QString(), QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')"),
                            QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', %1, '-1 minutes')"), true});
    case SQL_MYSQL:
        return TriggersSQL({QString(), QStringLiteral("FOR EACH ROW "), QStringLiteral("NOW(3)"),
                            QStringLiteral("(%1 - INTERVAL 1 MINUTE)"), false});
    default:
        return {};
    }
}

void AddFlaEventInsertEffects(TQueryX& q, const TFlaEvent& Event)
{
    if (q.dbType() != SQL_MYSQL || Event.feFLAID == 0)
        return;  // other kinds do it in their triggers; a cylinder new in this batch has no older events
    const QString kind = Event.feEVENTART;
    const QString flaid = QString::number(Event.feFLAID);
    const QString evid = Event.feEVENTID != 0 ? QString::number(Event.feEVENTID) : QStringLiteral("@FLAEVENT_ID");
    QStringList statements;
    if (kind == u"F" && Event.feEVENTNUM == 1)
        statements << QStringLiteral("UPDATE FLAEVENT SET AnaPoolNr = NULL, Sperre = NULL WHERE FLAID = ") + flaid +
                          QStringLiteral(" AND EVENTID < ") + evid + QStringLiteral(" AND AnaPoolNr > 0 AND Sperre = 'P'");
    if (kind == u"F" || kind == u"7")
        statements << QStringLiteral("UPDATE FLAEVENT SET Ungueltig = 1 WHERE FLAID = ") + flaid +
                          QStringLiteral(" AND EVENTART IN ('F', '7') AND EVENTID < ") + evid +
                          QStringLiteral(" AND Ungueltig IS NULL");
    for (const QString& sql : statements) {
        if (q.CollectSQL()) {
            q.SQLBuffer().AddStatement(sql, QString());
        } else {
            q.SQL() = QStringList{sql};
            q.ExecSQL();
        }
    }
}
