#ifndef FOUNDATION_TESTS_DATE_SETTINGS_FIXTURE_H
#define FOUNDATION_TESTS_DATE_SETTINGS_FIXTURE_H

#include "date_formats.h"
#include "date_time_ex.h"
#include "format_settings.h"

#include <gtest/gtest.h>

// A value with the given local time and, when Defined, the offset.
inline TDateTimeEx MakeEx(TDateTime Local, std::int16_t TZO, bool Defined = true)
{
    TDateTimeEx v;
    v.SetLocal(Local);
    if (Defined)
        v.SetTZO(TZO);
    return v;
}

// Pins German format settings and the plain display mode for a test and restores the
// process-wide date settings afterwards.
class PinnedDateSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSaved = FormatSettings();
        SetFormatSettings(TFormatSettings::German());
        DateTimeExViewSetting = 0;
        LocalTZID = -2;
        LocalTZO = 0;
        OnGetLocalTZO = nullptr;
    }

    void TearDown() override
    {
        SetFormatSettings(FSaved);
        DateTimeExViewSetting = 0;
        LocalTZID = -2;
        LocalTZO = 0;
        OnGetLocalTZO = nullptr;
    }

private:
    TFormatSettings FSaved;
};

#endif
