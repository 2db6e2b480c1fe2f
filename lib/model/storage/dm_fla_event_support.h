#ifndef MODEL_STORAGE_DM_FLA_EVENT_SUPPORT_H
#define MODEL_STORAGE_DM_FLA_EVENT_SUPPORT_H

// The small statement and row helpers that the source files of the event module share.
// Only the module's own sources include this header.

#include "date_time.h"
#include "date_time_ex.h"
#include "fields.h"
#include "query_x.h"
#include "sql_dialect.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace FlaEventSupport {

// Lists of keys in one in-list are cut into chunks of this many values.
inline constexpr int kInListChunk = 4001;

inline QString Num(std::int64_t Value)
{
    return QString::number(Value);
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

// A date-time column with its "_TZO" twin when the twin stands in the select list.
inline TDateTimeEx ReadDateTimeEx(const TField& Field)
{
    TDateTimeEx value;
    FieldToDateTimeEx(Field, value);
    return value;
}

// A date-time column read without offset.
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

// A text as an SQL string literal.
inline QString SQLText(const TQueryX& q, const QString& Text)
{
    return u'\'' + q.StrToSQLStr(Text) + u'\'';
}

inline QString KeyText(std::int32_t Key)
{
    return Key != 0 ? Num(Key) : QString();
}

// Runs the collected update with change history as asked, and switches history off again.
inline bool ExecUpdateWithHistory(TQueryX& q, bool WithHistory)
{
    q.SetStoreHistory(WithHistory);
    bool done = false;
    try {
        done = q.ExecUpdate();
    } catch (...) {
        q.SetStoreHistory(false);
        throw;
    }
    q.SetStoreHistory(false);
    return done;
}

// Runs an update with history on; the where clause on the backup's key, the history key
// the new record's key (empty for 0).
inline bool ExecHistUpdate(TQueryX& q, const QString& KeyColumn, std::int32_t BackupKey, std::int32_t NewKey)
{
    q.SetWhereClause(QStringLiteral("where ") + KeyColumn + QStringLiteral(" = ") + Num(BackupKey));
    q.SetHistoryKey(KeyText(NewKey));
    return ExecUpdateWithHistory(q, true);
}

// Runs an update with history on: the where clause "where " Condition (also the history's
// condition) and the history key given.
inline bool ExecUpdateWhere(TQueryX& q, const QString& Condition, const QString& HistoryKey)
{
    q.SetWhereClause(QStringLiteral("where ") + Condition);
    q.SetHistoryKey(HistoryKey);
    return ExecUpdateWithHistory(q, true);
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

// Runs the statement and reads its first row with Get; the initialised record when there
// is no row.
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

// Runs the statement and appends every row, read with Get, to Items.
template <class R, class Items>
void SelectAll(TQueryX& q, Items& Target, R (*Get)(const TQueryX&))
{
    q.Open();
    while (!q.Eof()) {
        Target.push_back(Get(q));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
}

}  // namespace FlaEventSupport

#endif
