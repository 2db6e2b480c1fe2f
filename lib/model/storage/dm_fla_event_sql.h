#ifndef MODEL_STORAGE_DM_FLA_EVENT_SQL_H
#define MODEL_STORAGE_DM_FLA_EVENT_SQL_H

// Statement helpers shared by the source files of the event module (TDFlaEvent): how its
// tables are read, selected, updated with change history and written into statements.
// Not for use outside the module.

#include "date_time.h"
#include "date_time_ex.h"
#include "fields.h"
#include "history.h"
#include "query_x.h"
#include "sql_dialect.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace fla_event_detail {

inline QString Num(std::int64_t Value)
{
    return QString::number(Value);
}

// A key as history key text: empty for 0.
inline QString KeyText(std::int32_t Key)
{
    return Key != 0 ? Num(Key) : QString();
}

inline TDateTime CutMilliSeconds(TDateTime Value)
{
    if (Value == 0)
        return Value;
    const std::int64_t ms = DateTimeToLinearMSecs(Value);
    const std::int64_t rest = ((ms % 1000) + 1000) % 1000;
    return LinearMSecsToDateTime(ms - rest);
}

inline void CutMilliSeconds(TDateTimeEx& Value)
{
    Value.SetLocal(CutMilliSeconds(Value.GetLocal()));
}

// A value written "without milliseconds": cut here, as not every kind's literal drops them.
inline TDateTimeEx WithoutMilliSeconds(TDateTimeEx Value)
{
    CutMilliSeconds(Value);
    return Value;
}

// A date-time column read with its "_TZO" twin (found by name).
inline TDateTimeEx ReadDateTimeEx(const TField& Field)
{
    TDateTimeEx value;
    FieldToDateTimeEx(Field, value);
    return value;
}

// A date-time column whose twin is not selected: the local value without offset.
inline TDateTimeEx ReadDateTimeExPlain(const TField& Field)
{
    TDateTimeEx value;
    if (!Field.IsNull())
        value.SetLocal(Field.AsDateTime());
    return value;
}

// The top-N parts of a one-row select on the connected kind.
inline QString Top1(const TQueryX& q)
{
    return q.Dialect().TopClause(1);
}

inline void AddLimit1(TQueryX& q)
{
    const QString limit = q.Dialect().LimitClause(1).trimmed();
    if (!limit.isEmpty())
        q.SQL() << limit;
}

// The UTC moment of a date-time column with its "_TZO" twin, for ordering.
inline QString UTCExpression(const TQueryX& q, const QString& Field)
{
    const QString utc = q.DBDateToUTC(Field);
    if (!utc.isEmpty())
        return utc;
    // Date-times are ISO texts with milliseconds on SQLite.
    return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', ") + Field + QStringLiteral(", (-") +
           q.NullTo0(Field + QStringLiteral("_TZO")) + QStringLiteral(") || ' minutes')");
}

// The statement of the cylinder's events up to RefDat (key, kind and date), newest first by
// UTC and the higher key first within one moment; Kinds (quoted literals joined by ",")
// limits the kinds when it is not empty.
inline QStringList EventsUpToStatement(const TQueryX& q, std::int32_t FlaID, TDateTime RefDat, const QString& Kinds)
{
    QStringList sql{QStringLiteral("select E.EventID, E.EventArt, E.Datum from FlaEvent E"),
                    QStringLiteral("where E.FLAID = ") + Num(FlaID),
                    QStringLiteral("AND E.Datum <= ") + q.QDateTimeStr(RefDat, msWithMilliSeconds)};
    if (!Kinds.isEmpty())
        sql << QStringLiteral("AND E.EventArt in (") + Kinds + u')';
    sql << QStringLiteral("order by ") + UTCExpression(q, QStringLiteral("Datum")) + QStringLiteral(" desc, E.EventID desc");
    return sql;
}

// A text as a quoted SQL literal, its quotes doubled.
inline QString SQLText(const TQueryX& q, const QString& Text)
{
    return u'\'' + q.StrToSQLStr(Text) + u'\'';
}

// The update of a detail row with history on: the where clause on the backup's key column
// (the history where text follows from it) and the history key (empty for 0).
inline bool ExecHistUpdate(TQueryX& q, const QString& KeyColumn, std::int32_t BackupKey, std::int32_t HistoryKey)
{
    q.SetWhereClause(QStringLiteral("where ") + KeyColumn + QStringLiteral(" = ") + Num(BackupKey));
    q.SetHistoryKey(KeyText(HistoryKey));
    return ExecUpdateWithHistory(q, true);
}

// Writes the insert's change history under the key when the key is known; a row linked to
// its event through the batch (key 0) gets none. Inside a collected batch the history
// travels with the batch, so that it is written only when the row is.
inline void InsertHistoryForKey(TQueryX& q, std::int32_t Key)
{
    q.SetHistoryKey(KeyText(Key));
    if (!q.HistoryKey().isEmpty())
        q.InsertHistory(q.CollectSQL());
    q.SetHistoryKey(QString());
    q.SetStoreHistory(false);
}

// Runs the collected insert with history on and writes its history under Key (see above).
inline void ExecInsertWithKeyHistory(TQueryX& q, std::int32_t Key)
{
    q.SetStoreHistory(true);
    try {
        q.ExecInsert(NO_ID);
    } catch (...) {
        q.SetStoreHistory(false);
        throw;
    }
    InsertHistoryForKey(q, Key);
}

// Runs the statement and gives the first column of the first row through Read; Default
// when there is no row.
template <class T, class F>
T ReadFirst(TQueryX& q, T Default, F&& Read)
{
    q.Open();
    T result = Default;
    if (!q.Eof() && !q.Fields()[0].IsNull())
        result = Read(q.Fields()[0]);
    q.Close();
    q.UnPrepare();
    return result;
}

// Runs the statement and reads the first row with Get; the initialised record when there is
// no row.
template <class R>
R SelectOne(TQueryX& q, R (*Get)(const TQueryX&))
{
    q.Open();
    R r;
    r.Init();
    if (!q.Eof())
        r = Get(q);
    q.Close();
    q.UnPrepare();
    return r;
}

// Runs the statement and appends every row, read with Get, to Items (a container with
// push_back), in the order of the result.
template <class C, class F>
void ReadAllRows(TQueryX& q, C& Items, F&& Get)
{
    q.Open();
    while (!q.Eof()) {
        Items.push_back(Get(q));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

}  // namespace fla_event_detail

#endif
