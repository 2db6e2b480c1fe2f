#ifndef MODEL_TESTS_FLA_EVENT_KIND_TEST_H
#define MODEL_TESTS_FLA_EVENT_KIND_TEST_H

#include "fla_event_fixture.h"
#include "schema_database_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// A time on the given day of December 2026, at the offset given (minutes east of UTC).
inline TDateTimeEx AtDay(int Day, int H, int M, int S = 0, int MS = 0, std::int16_t TZO = 60)
{
    return EventTime(EncodeDateTime(2026, 12, Day, H, M, S, MS), TZO);
}

// A time on the test day 2026-12-17, at the offset given (minutes east of UTC).
inline TDateTimeEx At(int H, int M, int S = 0, int MS = 0, std::int16_t TZO = 60)
{
    return AtDay(17, H, M, S, MS, TZO);
}

// The local time as milliseconds, for comparing stored times to the millisecond.
inline std::int64_t MSecs(const TDateTimeEx& T)
{
    return DateTimeToMSecs(T.GetLocal());
}

// A test of the event module on a fresh database of each kind, with a query of its own for
// writing rows the way bookings do.
class FlaEventKindTest : public ::testing::TestWithParam<TTestDBKind> {
protected:
    void SetUp() override
    {
        if (!F.Open(OpenSchemaDatabase(GetParam())) && !F.Database->SkipReason().isEmpty())
            GTEST_SKIP() << F.Database->SkipReason().toStdString();
        ASSERT_TRUE(F.Database->Ready()) << F.Database->Error().toStdString();
        FEvents = F.Events.get();
        FQuery = std::make_unique<TQueryX>(DB());
    }

    TDDBBase& DB() const { return F.Database->DBBase(); }
    QString Value(const QString& SQL) const { return SelectColumn(DB(), SQL).value(0); }
    // The change-history keys written for the table, oldest first.
    QStringList HistoryKeys(const QString& Table) const { return ::HistoryKeys(DB(), Table); }

    TFlaEventDatabase F;
    TDFlaEvent* FEvents = nullptr;
    std::unique_ptr<TQueryX> FQuery;
};

inline std::string FlaEventKindName(const ::testing::TestParamInfo<TTestDBKind>& Info)
{
    return TestDBKindName(Info.param).toStdString();
}

#define FLA_EVENT_KIND_TESTS(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Kinds, Suite, ::testing::Values(TTestDBKind::SQLite, TTestDBKind::MariaDB), \
                             FlaEventKindName)

#endif
