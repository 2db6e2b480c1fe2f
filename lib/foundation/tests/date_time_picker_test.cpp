#include "date_time_picker.h"

#include "date_settings_fixture.h"
#include "gui_test.h"
#include "msg_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Berlin = QStringLiteral("W. Europe Standard Time");

class PickerTest : public PinnedDateSettings {
protected:
    void SetUp() override
    {
        PinnedDateSettings::SetUp();
        dlg = std::make_unique<TfrmSelectDateTimeEx>();
    }
    void Prepare(const TDateTimeEx& Value, bool Date = true, bool Time = true, bool Zone = true, bool ReadOnly = false)
    {
        dlg->Prepare(Value, Date, Time, Zone, ReadOnly, QString(), QStringLiteral("hh:nn"));
    }
    QLineEdit* Edit(const char* Name) { return FindControl<QLineEdit>(dlg.get(), QString::fromLatin1(Name)); }
    QComboBox* Zones() { return FindControl<QComboBox>(dlg.get(), QStringLiteral("cbTimeZone")); }
    // Types into an edit and leaves it, as the user does.
    void TypeInto(const char* Name, const QString& Text, void (TfrmSelectDateTimeEx::*Exit)())
    {
        Edit(Name)->setText(Text);
        (dlg.get()->*Exit)();
    }

    TScriptedPrompt prompt;
    TScopedPrompt usePrompt{prompt};
    std::unique_ptr<TfrmSelectDateTimeEx> dlg;
};

const TDateTime June10_0830 = EncodeDateTime(2024, 6, 10, 8, 30, 0, 0);

}  // namespace

TEST_F(PickerTest, TextsAndControlNames)
{
    Prepare(TDateTimeEx::Empty());
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Select Date/Time/Timezone"));
    EXPECT_EQ(FindControl<QPushButton>(dlg.get(), QStringLiteral("btnNow"))->text(), QStringLiteral("&Now"));
    EXPECT_EQ(FindControl<QPushButton>(dlg.get(), QStringLiteral("btClear"))->text(), QStringLiteral("Clear"));
    ASSERT_GT(Zones()->count(), 2);
    EXPECT_EQ(Zones()->itemText(0), QStringLiteral("Undefined"));
    EXPECT_EQ(Zones()->itemText(1), QStringLiteral("Custom"));
    for (const char* name : {"lbDate", "edtDate", "udDate", "mcDate", "lbTime", "edtTime", "udTime", "lbTimeZoneOffset",
                             "edtTZO", "udTZO", "btnOk", "btCancel"})
        EXPECT_NE(FindControl<QWidget>(dlg.get(), QString::fromLatin1(name)), nullptr);
    dlg->show();
    SaveScreenshot(dlg.get(), QStringLiteral("date_time_picker"));
}

TEST_F(PickerTest, ValueWithoutOffsetKeepsNoSelectionAndReturnsNoOffset)
{
    TDateTimeEx v;
    v.SetLocal(June10_0830);
    Prepare(v);
    EXPECT_EQ(Zones()->currentIndex(), -1);
    EXPECT_EQ(Edit("edtDate")->text(), QStringLiteral("10.06.2024"));
    EXPECT_EQ(Edit("edtTime")->text(), QStringLiteral("08:30"));
    EXPECT_EQ(Edit("edtTZO")->text(), QString());
    const TDateTimeEx r = dlg->ResultValue(mrOk, v);
    EXPECT_DOUBLE_EQ(r.GetLocal(), June10_0830);
    EXPECT_FALSE(r.TZODefined());
}

TEST_F(PickerTest, ValueWithOffsetSelectsCustomAndReturnsTheTypedOffset)
{
    Prepare(MakeEx(June10_0830, 60));
    EXPECT_EQ(Zones()->currentIndex(), 1);
    EXPECT_EQ(Edit("edtTZO")->text(), QStringLiteral("+01:00"));
    EXPECT_TRUE(Edit("edtTZO")->isEnabled());
    TypeInto("edtTZO", QStringLiteral("-05:30"), &TfrmSelectDateTimeEx::edtTZOExit);
    EXPECT_EQ(dlg->TZOPart(), -330);
    const TDateTimeEx r = dlg->ResultValue(mrOk, MakeEx(June10_0830, 60));
    EXPECT_EQ(r.GetTZO(), -330);
    EXPECT_DOUBLE_EQ(r.GetLocal(), June10_0830);
}

TEST_F(PickerTest, ChosenZoneGivesTheOffsetOfTheChosenDate)
{
    Prepare(MakeEx(EncodeDateTime(2024, 1, 15, 12, 0, 0, 0), 0));
    ASSERT_TRUE(dlg->SelectZone(Berlin));
    EXPECT_EQ(Edit("edtTZO")->text(), QStringLiteral("+01:00"));
    EXPECT_FALSE(Edit("edtTZO")->isEnabled());  // only a custom offset is typed
    TypeInto("edtDate", QStringLiteral("15.07.2024"), &TfrmSelectDateTimeEx::edtDateExit);
    EXPECT_EQ(Edit("edtTZO")->text(), QStringLiteral("+02:00"));
    dlg->udDateChangingEx(1);
    EXPECT_DOUBLE_EQ(dlg->DatePart(), EncodeDate(2024, 7, 16));
    const TDateTimeEx r = dlg->ResultValue(mrOk, TDateTimeEx::Empty());
    EXPECT_EQ(r.GetTZO(), 120);
    EXPECT_DOUBLE_EQ(r.GetLocal(), EncodeDateTime(2024, 7, 16, 12, 0, 0, 0));
}

TEST_F(PickerTest, MidnightTypedAsTimeIsRejectedAndTheOldTimeKept)
{
    Prepare(MakeEx(June10_0830, 60));
    prompt.Answer(mrOk);
    TypeInto("edtTime", QStringLiteral("00:00"), &TfrmSelectDateTimeEx::edtTimeExit);
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Time couldn't be decoded!")});
    EXPECT_DOUBLE_EQ(dlg->TimePart(), EncodeTime(8, 30, 0, 0));
    EXPECT_EQ(Edit("edtTime")->text(), QStringLiteral("08:30"));
    TypeInto("edtTime", QStringLiteral("1745"), &TfrmSelectDateTimeEx::edtTimeExit);
    EXPECT_DOUBLE_EQ(dlg->TimePart(), EncodeTime(17, 45, 0, 0));
    // A date that cannot be placed is reported and the date stays.
    prompt.Answer(mrOk);
    TypeInto("edtDate", QStringLiteral("xyz"), &TfrmSelectDateTimeEx::edtDateExit);
    EXPECT_EQ(prompt.MessageTexts().size(), 2);
    EXPECT_DOUBLE_EQ(dlg->DatePart(), EncodeDate(2024, 6, 10));
    EXPECT_EQ(Edit("edtDate")->text(), QStringLiteral("10.06.2024"));
}

TEST_F(PickerTest, ClearGivesAnEmptyValueAndCancelTheGivenOne)
{
    const TDateTimeEx given = MakeEx(June10_0830, 60);
    prompt.AnswerDialog([](QDialog& d) {
        ClickButton(&d, QStringLiteral("btClear"));
        return d.result();
    });
    EXPECT_FALSE(TfrmSelectDateTimeEx::Execute(given, true, true, true, false, QString(), QString()).Assigned());
    prompt.AnswerDialog([](QDialog& d) {
        static_cast<TfrmSelectDateTimeEx&>(d).udDateChangingEx(1);
        ClickButton(&d, QStringLiteral("btCancel"));
        return d.result();
    });
    EXPECT_EQ(TfrmSelectDateTimeEx::Execute(given, true, true, true, false, QString(), QString()), given);
    prompt.AnswerDialog([](QDialog& d) {
        static_cast<TfrmSelectDateTimeEx&>(d).udDateChangingEx(1);
        ClickButton(&d, QStringLiteral("btnOk"));
        return d.result();
    });
    EXPECT_EQ(TfrmSelectDateTimeEx::Execute(given, true, true, true, false, QString(), QString()), given.IncDay(1));
}

TEST_F(PickerTest, StepsOfOffsetAndTimeWrapAround)
{
    Prepare(MakeEx(EncodeDateTime(2024, 6, 10, 0, 30, 0, 0), -840));
    dlg->udTZOChangingEx(-1);
    EXPECT_EQ(dlg->TZOPart(), 840);
    EXPECT_EQ(Edit("edtTZO")->text(), QStringLiteral("+14:00"));
    dlg->udTZOChangingEx(1);
    EXPECT_EQ(dlg->TZOPart(), -840);
    dlg->udTZOChangingEx(1);
    EXPECT_EQ(dlg->TZOPart(), -810);
    dlg->udTimeChangingEx(-1);
    EXPECT_EQ(Edit("edtTime")->text(), QStringLiteral("23:30"));
    dlg->udTimeChangingEx(1);
    EXPECT_EQ(Edit("edtTime")->text(), QStringLiteral("00:30"));
}

TEST_F(PickerTest, ShownPartsDecideTheResult)
{
    const TDateTimeEx given = MakeEx(June10_0830, 60);
    Prepare(given, true, false, false);  // date only, no zone
    EXPECT_FALSE(Edit("edtTime")->isEnabled());
    TDateTimeEx r = dlg->ResultValue(mrOk, given);
    EXPECT_DOUBLE_EQ(r.GetLocal(), EncodeDate(2024, 6, 10));
    EXPECT_EQ(r.GetTZO(), 60);  // the given offset is kept

    dlg = std::make_unique<TfrmSelectDateTimeEx>();
    Prepare(given, false, true, true);  // time only
    r = dlg->ResultValue(mrOk, given);
    EXPECT_DOUBLE_EQ(r.GetLocal(), EncodeTime(8, 30, 0, 0));

    dlg = std::make_unique<TfrmSelectDateTimeEx>();
    Prepare(given, true, true, true, true);  // read-only: only Cancel works
    for (QWidget* w : dlg->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_EQ(w->isEnabled(), w->objectName() == u"btCancel") << w->objectName().toStdString();
}

TEST_F(PickerTest, NowTakesTheClockInTheOffsetShown)
{
    Prepare(MakeEx(June10_0830, 60));
    dlg->SetNowSource([](std::int32_t) { return MakeEx(EncodeDateTime(2024, 3, 5, 12, 0, 0, 0), 0); });
    dlg->btnNowClick();
    EXPECT_DOUBLE_EQ(dlg->DatePart(), EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(dlg->TimePart(), EncodeTime(13, 0, 0, 0));  // 12:00 UTC at +01:00
    EXPECT_EQ(dlg->TZOPart(), 60);
}
