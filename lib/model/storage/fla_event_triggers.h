#ifndef MODEL_STORAGE_FLA_EVENT_TRIGGERS_H
#define MODEL_STORAGE_FLA_EVENT_TRIGGERS_H

#include "db_types.h"
#include "records/records_event.h"

#include <QStringList>

class TQueryX;

// What the database does by itself when events and filling jobs are written:
// - a new event stamps the cylinder's status row with its booking time (LztEvent), releases
//   the cylinder's pending SAP change rows to it, asks for a status check (CheckBehStatus),
//   and a quality event "Q" sets (number 1) or clears (numbers 2, 3) block bit 2;
// - a filling "F" with block mark "P" and an analysis pool writes its analysis block
//   (BlockByAnalyse) unless approval goes with the movement (parameter
//   MANDANT/STAMM/APPROVALWITHMOVEMENT = "1"); a filling "F" with number 1 approves the
//   cylinder's analysis blocks and takes pool and block mark from its older events;
// - a new filling ("F", "7") marks the cylinder's earlier valid fillings invalid;
// - a filling job that is deleted or cancelled (status -1) marks its pre-fill events invalid;
// - one filling row per cylinder, mode and filling time (the booking identity of a filling):
//   a booking sent twice fails as a whole instead of writing the filling twice.

// The triggers and indexes of these effects on a kind, for a new database (empty on SQL
// Server, whose schema brings its own).
QStringList FlaEventTriggersSQL(TSQLType Kind);

// Adds to the booking of a new event (Event as inserted; key 0 when the batch captured it
// as "@FLAEVENT_ID") the statements of the effects that the kind's triggers cannot make:
// MariaDB triggers may not change FLAEVENT itself. Collected into the batch when the query
// collects one, else run at once (the caller holds the transaction). Nothing on other kinds.
void AddFlaEventInsertEffects(TQueryX& q, const TFlaEvent& Event);

#endif
