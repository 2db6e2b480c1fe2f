#include "tab_change_ctrl.h"

#include "error_log.h"
#include "exceptions.h"
#include "fields.h"
#include "query_x.h"
#include "server_time.h"
#include "sql_dialect.h"
#include "tools.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QTimeZone>

#include <cmath>

namespace {

constexpr double DayMSecs = 24.0 * 60 * 60 * 1000;

// Switches the quiet mode of a query for one statement and restores it on every path.
class TQuietScope {
public:
    explicit TQuietScope(TQueryX& q) : Fq(q), FOld(q.QuietMode()) { q.SetQuietMode(true); }
    ~TQuietScope() { Fq.SetQuietMode(FOld); }
    TQuietScope(const TQuietScope&) = delete;
    TQuietScope& operator=(const TQuietScope&) = delete;

private:
    TQueryX& Fq;
    bool FOld;
};

}  // namespace

QString Quoted(const TQueryX& Query, const QString& s)
{
    return u'\'' + Query.StrToSQLStr(s) + u'\'';
}

std::int64_t TabChangeTimeToUTC(TDateTime Stored, std::optional<int> OffsetMinutes)
{
    if (OffsetMinutes)
        return DateTimeToLinearMSecs(Stored) - std::int64_t(*OffsetMinutes) * 60 * 1000;
    const QDateTime local = DateTimeToQDateTime(Stored);
    if (!local.isValid())
        return DateTimeToLinearMSecs(Stored);
    return DateTimeToLinearMSecs(Stored) - std::int64_t(local.offsetFromUtc()) * 1000;
}

// Registry ------------------------------------------------------------------------------

TTabChangeRegistry::TTabChangeRegistry(TUTCClock Clock) : FClock(std::move(Clock))
{
    if (!FClock)
        FClock = [] { return NowUTCDateTime(); };
}

std::int64_t TTabChangeRegistry::NowMSecs() const
{
    return DateTimeToLinearMSecs(FClock());
}

QString TTabChangeRegistry::GlobalLoadKey() const
{
    QMutexLocker l(&FKeyLock);
    return FGlobalLoadKey;
}

void TTabChangeRegistry::SetGlobalLoadKey(const QString& Value)
{
    QMutexLocker l(&FKeyLock);
    FGlobalLoadKey = Value;
}

std::optional<TTABCHANGE> TTabChangeRegistry::Find(const QString& TabName) const
{
    const auto it = FRows.constFind(TabName.toUpper());
    if (it == FRows.constEnd())
        return std::nullopt;
    return *it;
}

void TTabChangeRegistry::Replace(QHash<QString, TTABCHANGE> Rows, std::int64_t ReadTime)
{
    FRows = std::move(Rows);
    FReadTime = ReadTime;
}

bool TTabChangeRegistry::ReadRecently(std::int64_t Interval) const
{
    return FReadTime != 0 && FReadTime >= NowMSecs() - Interval;
}

// Control -------------------------------------------------------------------------------

TTabChangeCtrl::TTabChangeCtrl(TQueryX& _qSQL, TTabChangeRegistry& Registry, const QString& _TabName)
    : FTabName(_TabName.toUpper()), FqSQL(_qSQL), FRegistry(Registry)
{
}

void TTabChangeCtrl::SetCacheZeitPruefIntervall(double Days)
{
    FCacheZeitPruefIntervall = std::llround(Days * DayMSecs);
}

double TTabChangeCtrl::CacheZeitPruefIntervall() const
{
    return double(FCacheZeitPruefIntervall) / DayMSecs;
}

bool TTabChangeCtrl::CacheVeraltet()
{
    return CheckOutdated(FLeseZeitPunkt);
}

bool TTabChangeCtrl::CheckOutdated(std::int64_t T)
{
    // A signal that could not be written is tried again before anything else.
    if (FChangePending)
        IntSetChange(true);
    const std::int64_t now = FRegistry.NowMSecs();
    if (FTabChangeState.tab_name.isEmpty() || FCacheZeitPruefIntervall <= 0 || FLztLoad < now - FCacheZeitPruefIntervall) {
        FLztLoad = now;
        ReadTabChange();
    }
    QMutexLocker l(&FRegistry.Lock());
    return !FTabChangeState.tab_name.isEmpty() && !FRegistry.ListEmpty() && T < FTabChangeState.lzt_time;
}

void TTabChangeCtrl::ReadTabChange()
{
    QMutexLocker l(&FRegistry.Lock());
    if (FRegistry.ListEmpty() || !FRegistry.ReadRecently(FCacheZeitPruefIntervall)) {
        FqSQL.SQL().clear();
        FqSQL.SQL() << QStringLiteral("select tab_name,lzt_time,pc_name,lzt_time_tzo") << QStringLiteral("from TABCHANGE")
                    << QStringLiteral("order by tab_name");
        FqSQL.Open();
        QHash<QString, TTABCHANGE> rows;
        while (!FqSQL.Eof()) {
            const TFields& f = FqSQL.Fields();
            TTABCHANGE row;
            row.tab_name = f[0].AsString().trimmed();
            std::optional<int> offset;
            if (!f[3].IsNull())
                offset = f[3].AsInteger();
            row.lzt_time = TabChangeTimeToUTC(f[1].AsDateTime(), offset);
            row.pc_name = f[2].AsString();
            rows.insert(row.tab_name.toUpper(), row);
            FqSQL.Next();
        }
        FqSQL.Close();
        FqSQL.UnPrepare();
        FRegistry.Replace(std::move(rows), FRegistry.NowMSecs());
    }
    if (const auto row = FRegistry.Find(FTabName))
        FTabChangeState = *row;
    else
        FTabChangeState.Init();
    // A table without a row while others have one gets its row now.
    if (FTabChangeState.tab_name.isEmpty() && !FRegistry.ListEmpty())
        IntSetChange(false);
}

std::int64_t TTabChangeCtrl::GetServerTime()
{
    // Kinds without a clock query of their own (an embedded database) ask the expression
    // that writes the change rows, so that both sides of a comparison share one clock.
    QString select = CreateServerClockSQL(FqSQL.dbType())->ServerTimeUTCSelect();
    if (select.isEmpty())
        select = QStringLiteral("select ") + FqSQL.Dialect().ServerDateTime(-2, std::nullopt).Value;
    FqSQL.SQL().clear();
    FqSQL.SQL() << select;
    FqSQL.Open();
    const std::int64_t result = DateTimeToLinearMSecs(FqSQL.Fields()[0].AsDateTime());
    FqSQL.Close();
    FqSQL.UnPrepare();
    return result;
}

void TTabChangeCtrl::BeginLoad()
{
    FLoadMark = FTabChangeState.tab_name.isEmpty() ? GetServerTime() : FTabChangeState.lzt_time;
}

void TTabChangeCtrl::CacheGeladen()
{
    if (FLoadMark)
        FLeseZeitPunkt = *FLoadMark;
    else
        FLeseZeitPunkt = FTabChangeState.tab_name.isEmpty() ? GetServerTime() : FTabChangeState.lzt_time;
    FLoadMark.reset();
}

void TTabChangeCtrl::DatenGelesen(TDateTime)
{
    CacheGeladen();
}

bool TTabChangeCtrl::SetChange()
{
    FLztLoad = 0;
    return IntSetChange(true);
}

std::optional<std::int64_t> TTabChangeCtrl::ReadOwnRow()
{
    FqSQL.SQL().clear();
    FqSQL.SQL() << QStringLiteral("select lzt_time,lzt_time_tzo from TABCHANGE")
                << QStringLiteral("where tab_name = ") + Quoted(FqSQL, TabName());
    FqSQL.Open();
    std::optional<std::int64_t> result;
    if (!FqSQL.Eof()) {
        const TFields& f = FqSQL.Fields();
        std::optional<int> offset;
        if (!f[1].IsNull())
            offset = f[1].AsInteger();
        result = TabChangeTimeToUTC(f[0].AsDateTime(), offset);
    }
    FqSQL.Close();
    FqSQL.UnPrepare();
    return result;
}

void TTabChangeCtrl::WriteRow(bool Insert)
{
    FqSQL.ClearAdd();
    FqSQL.SetTableName(QStringLiteral("TABCHANGE"));
    if (Insert)
        FqSQL.AddStr(QStringLiteral("tab_name"), TabName());
    // The server's UTC clock with milliseconds, and offset 0 in the twin column: every
    // reader takes the stored time minus its offset as the change's UTC time.
    FqSQL.AddServerDateTime(QStringLiteral("lzt_time"), -2, afWithTZOField);
    FqSQL.AddStr0(QStringLiteral("pc_name"), FTabChangeState.pc_name);
    if (Insert) {
        TQuietScope quiet(FqSQL);
        FqSQL.ExecInsert(NO_ID);
    } else {
        FqSQL.SetWhereClause(QStringLiteral("where tab_name = ") + Quoted(FqSQL, TabName()));
        FqSQL.ExecUpdate();
    }
    FqSQL.ClearAdd();
}

bool TTabChangeCtrl::IntSetChange(bool ReReadWhenEmpty)
{
    if (FTabName.isEmpty())
        return true;
    QMutexLocker l(&FRegistry.Lock());
    try {
        if (ReReadWhenEmpty && FTabChangeState.tab_name.isEmpty())
            ReadTabChange();
        FTabChangeState.pc_name = XGetComputerName().left(30);
        if (FTabChangeState.tab_name.isEmpty()) {
            try {
                WriteRow(true);
            } catch (const Exception&) {
                // Another program may have inserted the row in the meantime.
                if (!ReadOwnRow())
                    throw;
                WriteRow(false);
            }
        } else {
            WriteRow(false);
        }
        // The time as the server wrote it; a row deleted meanwhile is written anew.
        std::optional<std::int64_t> written = ReadOwnRow();
        if (!written) {
            WriteRow(true);
            written = ReadOwnRow();
        }
        if (!written)
            throw Exception(QStringLiteral("the row of ") + TabName() + QStringLiteral(" cannot be read back"));
        FTabChangeState.tab_name = FTabName;
        FTabChangeState.lzt_time = *written;
        FRegistry.ResetReadTime();
        FChangePending = false;
        FLastError.clear();
        return true;
    } catch (const std::exception& e) {
        FLastError = QStringLiteral("TabChangeCtrl.IntSetChange: ") + QString::fromUtf8(e.what());
    }
    ToErrorLog(FLastError, 0);
    FChangePending = true;
    return false;
}
