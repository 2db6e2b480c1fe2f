#include "edit_controls.h"

#include "date_formats.h"
#include "date_settings_fixture.h"
#include "date_time_picker.h"
#include "time_zones.h"
#include "format_settings.h"
#include "gui_test.h"
#include "msg_dlg.h"

#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A window with the edit under test and a plain edit behind it to move the focus to.
template <class TEdit>
class EditFixture : public testing::Test {
protected:
    void SetUp() override
    {
        saved = FormatSettings();
        SetFormatSettings(TFormatSettings::German());
        auto* layout = new QVBoxLayout(&window);
        edit = new TEdit(&window);
        edit->setObjectName(QStringLiteral("edit"));
        next = new QLineEdit(&window);
        next->setObjectName(QStringLiteral("next"));
        layout->addWidget(edit);
        layout->addWidget(next);
        ShowActive(&window);
        FocusControl(next);  // the edit starts without focus
    }
    void TearDown() override { SetFormatSettings(saved); }

    // Enters the field, replaces its text by typing, and leaves it.
    void TypeAndLeave(const QString& Text)
    {
        FocusControl(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, Text);
        LeaveControl(edit);
    }

    TFormatSettings saved;
    QWidget window;
    TEdit* edit = nullptr;
    QLineEdit* next = nullptr;
};

using AlignEditTest = EditFixture<TAlignEdit>;
using EditLongTest = EditFixture<TEditLong>;
using EditDoubleTest = EditFixture<TEditDouble>;

const TDateTime June10 = EncodeDate(2024, 6, 10);
const TDateTime Now0715 = EncodeDateTime(2024, 7, 15, 13, 45, 20, 0);

class EditDateTimeTest : public EditFixture<TEditDateTime> {
protected:
    void SetUp() override
    {
        EditFixture<TEditDateTime>::SetUp();
        edit->SetNowSource([] { return Now0715; });
    }
    TScriptedPrompt prompt;
    TScopedPrompt usePrompt{prompt};
};

}  // namespace

TEST_F(AlignEditTest, FocusColoursAndAutoSelect)
{
    edit->SetColorOnFocus(Qt::yellow);
    edit->SetColorOnNoFocus(Qt::white);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    edit->setText(QStringLiteral("abc"));
    int entered = 0, left = 0;
    QObject::connect(edit, &TAlignEdit::Enter, [&] { ++entered; });
    QObject::connect(edit, &TAlignEdit::Exit, [&] { ++left; });
    FocusControl(edit);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abc"));
    LeaveControl(edit);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    // A click into the field does not select all.
    next->setFocus(Qt::TabFocusReason);
    edit->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(edit->selectedText().isEmpty());
}

TEST_F(AlignEditTest, EnterMovesOnOnlyWithExitOnReturn)
{
    int returns = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++returns; });
    FocusControl(edit);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(returns, 0);  // swallowed

    edit->SetExitOnReturn(true);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(AlignEditTest, UpAndDownActAsLeftAndRight)
{
    edit->setText(QStringLiteral("abcd"));
    FocusControl(edit);
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->cursorPosition(), 1);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(AlignEditTest, ModeSwitchesAndControlCharacters)
{
    edit->SetExitOnReturn(true);
    edit->SetWordWrap(true);
    EXPECT_TRUE(edit->MultiLine());
    EXPECT_FALSE(edit->ExitOnReturn());
    edit->setText(QStringLiteral("one\r\ntwo"));
    edit->SetMultiLine(false);
    EXPECT_FALSE(edit->WordWrap());
    EXPECT_EQ(edit->text(), QStringLiteral("onetwo"));
    edit->SetMultiLine(true);
    edit->SetExitOnReturn(true);
    EXPECT_FALSE(edit->MultiLine());

    struct Case {
        QString In;
        bool Multi;
        QString Out;
    };
    const Case cases[] = {
        {QStringLiteral("a\tb\x01" "c"), false, QStringLiteral("abc")},
        {QStringLiteral("a\r\nb\x0c" "c"), false, QStringLiteral("abc")},
        {QStringLiteral("a\r\nb\x0c" "c\t"), true, QStringLiteral("a\r\nb\x0c" "c")},
        {QStringLiteral("a\x13" "b\x14"), false, QStringLiteral("ab\x14")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAlignEdit::CleanText(c.In, c.Multi), c.Out) << c.In.toStdString();
}

TEST_F(EditLongTest, ZeroShowsBlanksUntilTypedThenTheDigit)
{
    edit->SetLaenge(5);
    edit->SetWert(0);
    EXPECT_EQ(edit->text(), QStringLiteral("     "));
    EXPECT_FALSE(edit->Zugewiesen());
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    TypeAndLeave(QStringLiteral("0"));
    EXPECT_EQ(edit->text(), QStringLiteral("    0"));
    EXPECT_EQ(edit->Wert(), 0);
    EXPECT_TRUE(edit->Zugewiesen());
}

TEST_F(EditLongTest, TypedTextIsReadAndReformatted)
{
    edit->SetLaenge(4);
    struct Case {
        QString Typed;
        std::int32_t Wert;
        QString Shown;
    };
    const Case cases[] = {
        {QStringLiteral("42"), 42, QStringLiteral("  42")},
        {QStringLiteral("-7"), -7, QStringLiteral("  -7")},
        {QStringLiteral("1a2"), 12, QStringLiteral("  12")},
        {QStringLiteral("abc"), 0, QStringLiteral("   0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TypeAndLeave(c.Typed);
        EXPECT_EQ(edit->Wert(), c.Wert);
        EXPECT_EQ(edit->text(), c.Shown);
    }
    edit->SetWert(123);
    edit->SetLaenge(6);
    EXPECT_EQ(edit->text(), QStringLiteral("   123"));
}

TEST_F(EditDoubleTest, ValueTextAndDecimals)
{
    edit->SetKommaStellen(2);
    edit->SetWert(1.5);
    EXPECT_EQ(edit->text(), QStringLiteral("1,50"));
    EXPECT_DOUBLE_EQ(edit->Wert(), 1.5);
    edit->SetWert(0);
    EXPECT_EQ(edit->text(), QString());
    edit->SetShowNull(true);
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));

    TypeAndLeave(QStringLiteral("3,14159"));
    EXPECT_EQ(edit->text(), QStringLiteral("3,14"));
    EXPECT_DOUBLE_EQ(edit->Wert(), 3.14);
    EXPECT_TRUE(edit->Zugewiesen());

    // Typed but not yet left: the text is read.
    FocusControl(edit);
    edit->setText(QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(edit->Wert(), 2.5);
    edit->setText(QStringLiteral("no number"));
    EXPECT_DOUBLE_EQ(edit->Wert(), 0);
}

TEST_F(EditDoubleTest, LeavingUnchangedKeepsTheValueAsSet)
{
    edit->SetKommaStellen(1);
    edit->SetWert(2.25);  // shown rounded
    FocusControl(edit);
    LeaveControl(edit);
    EXPECT_DOUBLE_EQ(edit->Wert(), 2.25);
    edit->SetKommaStellen(3);
    EXPECT_EQ(edit->text(), QStringLiteral("2,250"));
}

TEST(EditDateTimeParse, ShortHandAndTypedTexts)
{
    const TFormatSettings de = TFormatSettings::German();
    struct Case {
        QString Text;
        edFormatDate Format;
        TDateTime Base;
        TDateTime Expected;
    };
    const Case cases[] = {
        {QStringLiteral("+2"), edDateOnly, June10, EncodeDate(2024, 6, 12)},
        {QStringLiteral("-"), edDateOnly, June10, EncodeDate(2024, 6, 9)},
        {QStringLiteral("-3  "), edDateOnly, June10, EncodeDate(2024, 6, 7)},
        {QStringLiteral("+"), edDateOnly, 0, EncodeDate(2024, 7, 16)},  // from today: still a date
        {QStringLiteral("+1"), edDateTime, 0, Now0715 + 1},
        {QStringLiteral("."), edDateOnly, June10, EncodeDate(2024, 7, 15)},
        {QStringLiteral(","), edTimeOnly, 0, EncodeTime(13, 45, 20, 0)},
        {QStringLiteral("."), edDateTime, 0, Now0715},
        {QStringLiteral("j"), edDateOnly, June10, EncodeDate(2024, 1, 1)},
        {QStringLiteral("J"), edDateTime, 0, EncodeDate(2024, 1, 1)},
        {QStringLiteral("01032024"), edDateOnly, 0, EncodeDate(2024, 3, 1)},
        {QStringLiteral("1,3,2024"), edDateOnly, 0, EncodeDate(2024, 3, 1)},
        {QStringLiteral("0800"), edTimeOnly, 0, EncodeTime(8, 0, 0, 0)},
        {QStringLiteral("10.06.2024 08:00"), edDateTime, 0, June10 + EncodeTime(8, 0, 0, 0)},
        {QStringLiteral("10062024 0815"), edDateTime, 0, June10 + EncodeTime(8, 15, 0, 0)},
        {QStringLiteral(""), edDateOnly, June10, 0},
        {QStringLiteral("   "), edTimeOnly, June10, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ParseEditDateTime(c.Text, c.Format, c.Base, Now0715, de), c.Expected)
            << c.Text.toStdString() << " format " << c.Format;

    const Case bad[] = {
        {QStringLiteral("31.02.2024"), edDateOnly, 0, 0},
        {QStringLiteral("j"), edTimeOnly, 0, 0},
        {QStringLiteral("25:00"), edTimeOnly, 0, 0},
        {QStringLiteral("abc"), edDateTime, 0, 0},
        {QStringLiteral("01.01.1800"), edDateOnly, 0, 0},  // before the first day: "Date is invalid"
    };
    for (const Case& c : bad)
        EXPECT_THROW(ParseEditDateTime(c.Text, c.Format, c.Base, Now0715, de), std::exception) << c.Text.toStdString();
}

TEST_F(EditDateTimeTest, ShortHandOnLeavingCountsFromTheValueOnEntering)
{
    edit->SetWert(June10);
    EXPECT_EQ(edit->text(), QStringLiteral("10.06.2024"));
    TypeAndLeave(QStringLiteral("+2"));
    EXPECT_EQ(edit->text(), QStringLiteral("12.06.2024"));
    EXPECT_DOUBLE_EQ(edit->Wert(), EncodeDate(2024, 6, 12));
    TypeAndLeave(QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(edit->Wert(), EncodeDate(2024, 6, 11));
    TypeAndLeave(QStringLiteral("."));
    EXPECT_DOUBLE_EQ(edit->Wert(), EncodeDate(2024, 7, 15));
    TypeAndLeave(QStringLiteral("01032024"));
    EXPECT_EQ(edit->text(), QStringLiteral("01.03.2024"));
    EXPECT_TRUE(prompt.Questions().empty());
}

TEST_F(EditDateTimeTest, BadInputIsReportedAndKeepsTheFocusAndTheValue)
{
    edit->SetWert(June10);
    prompt.Answer(mrOk);
    TypeAndLeave(QStringLiteral("31.02.2024"));
    ASSERT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("31.02.2024 is not a valid date!")});
    EXPECT_EQ(prompt.Questions()[0].Msg.DlgType, mtError);
    EXPECT_EQ(prompt.Questions()[0].Msg.Buttons, MsgDlgBtn(mbOK));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->IstFalsch());
    EXPECT_EQ(edit->text(), QStringLiteral("31.02.2024"));
    EXPECT_DOUBLE_EQ(edit->Wert(), June10);

    // Leaving again without a change asks again; a good date ends it.
    prompt.Answer(mrOk);
    LeaveControl(edit);
    EXPECT_EQ(prompt.MessageTexts().size(), 2);
    TypeAndLeave(QStringLiteral("29.02.2024"));
    EXPECT_FALSE(edit->IstFalsch());
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_DOUBLE_EQ(edit->Wert(), EncodeDate(2024, 2, 29));
}

TEST_F(EditDateTimeTest, FormatsAndTheValueWhileTyping)
{
    edit->SetFormatType(edDateTime);
    edit->SetWert(June10 + EncodeTime(8, 5, 0, 0));
    EXPECT_EQ(edit->text(), QStringLiteral("10.06.2024 08:05"));
    edit->SetFormatType(edTimeOnly);
    EXPECT_EQ(edit->text(), QStringLiteral("08:05"));
    edit->SetWert(0);
    EXPECT_EQ(edit->text(), QString());

    edit->SetFormatType(edDateOnly);
    FocusControl(edit);
    TypeText(edit, QStringLiteral("11.06.20"));
    EXPECT_DOUBLE_EQ(edit->Wert(), 0);  // not complete yet
    TypeText(edit, QStringLiteral("24"));
    EXPECT_DOUBLE_EQ(edit->Wert(), EncodeDate(2024, 6, 11));
    // A text set by the program is read when the value is asked for without focus.
    LeaveControl(edit);
    edit->setText(QStringLiteral("01032024"));
    EXPECT_DOUBLE_EQ(edit->Wert(), EncodeDate(2024, 3, 1));
    EXPECT_EQ(edit->text(), QStringLiteral("01.03.2024"));
}

namespace {

const TDateTime June10_0900 = EncodeDateTime(2024, 6, 10, 9, 0, 0, 0);

// The offset-aware edit with a fixed clock (2024-07-15 13:45:20 at +02:00) and the display
// state of the date formats restored afterwards.
class EditDateTimeExTest : public EditFixture<TEditDateTimeEx> {
protected:
    void SetUp() override
    {
        EditFixture<TEditDateTimeEx>::SetUp();
        DateTimeExViewSetting = 0;
        LocalTZID = -2;
        LocalTZO = 0;
        OnGetLocalTZO = nullptr;
        edit->SetNowSource([this](std::int32_t) { return now; });
        edit->SetFormatType(edDateTime);
        edit->resize(300, 24);
    }
    void TearDown() override
    {
        DateTimeExViewSetting = 0;
        LocalTZO = 0;
        EditFixture<TEditDateTimeEx>::TearDown();
    }
    QString ButtonCaption() { return edit->EditButton()->text(); }

    TDateTimeEx now = MakeEx(Now0715, 120);
    TScriptedPrompt prompt;
    TScopedPrompt usePrompt{prompt};
};

}  // namespace

TEST(EditDateTimeExParse, ShortHandKeepsOrSetsTheOffset)
{
    const TFormatSettings de = TFormatSettings::German();
    const TDateTimeEx now = MakeEx(Now0715, 120);  // 11:45:20 UTC
    const TNowExFunc clock = [&](std::int32_t) { return now; };
    const TDateTimeEx base = MakeEx(June10_0900, 60);
    const TDateTimeEx plain = MakeEx(June10_0900, 0, false);
    struct Case {
        QString Text;
        edFormatDate Format;
        TDateTimeEx Base;
        bool AllowTZO;
        TDateTimeEx Expected;
    };
    const Case cases[] = {
        {QStringLiteral("."), edDateOnly, base, false, MakeEx(EncodeDate(2024, 7, 15), 60)},
        {QStringLiteral("."), edDateTime, base, true, now},
        {QStringLiteral(","), edDateTime, base, false, MakeEx(EncodeDateTime(2024, 7, 15, 12, 45, 20, 0), 60)},
        {QStringLiteral("."), edDateTime, plain, false, MakeEx(Now0715, 0, false)},
        {QStringLiteral("."), edTimeOnly, base, true, MakeEx(EncodeTime(13, 45, 20, 0), 120)},
        {QStringLiteral("."), edTimeOnly, base, false, MakeEx(EncodeTime(12, 45, 20, 0), 60)},
        {QStringLiteral("y"), edDateOnly, base, false, MakeEx(EncodeDate(2024, 1, 1), 60)},
        {QStringLiteral("J"), edDateTime, base, false, MakeEx(EncodeDate(2024, 1, 1), 60)},
        {QStringLiteral("+"), edDateTime, base, false, MakeEx(June10_0900 + 1, 60)},
        {QStringLiteral("-"), edDateOnly, base, false, MakeEx(June10_0900 - 1, 60)},
        {QStringLiteral("+"), edDateTime, TDateTimeEx::Empty(), false, MakeEx(Now0715 + 1, 0, false)},
        {QStringLiteral("10.06.2024 08:00"), edDateTime, base, false, MakeEx(EncodeDateTime(2024, 6, 10, 8, 0, 0, 0), 60)},
        {QStringLiteral("01032024"), edDateOnly, base, false, MakeEx(EncodeDate(2024, 3, 1), 60)},
        {QStringLiteral(""), edDateTime, base, false, TDateTimeEx::Empty()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseEditDateTimeEx(c.Text, c.Format, c.Base, c.AllowTZO, clock, de), c.Expected)
            << c.Text.toStdString() << " format " << c.Format;
    for (const QString& bad : {QStringLiteral("+3"), QStringLiteral("31.02.2024"), QStringLiteral("00:00")})
        EXPECT_THROW(ParseEditDateTimeEx(bad, bad == u"00:00" ? edTimeOnly : edDateOnly, base, false, clock, de),
                     std::exception)
            << bad.toStdString();
}

TEST_F(EditDateTimeExTest, DisplayModesShowTheValueAndTheOffsetOnTheButton)
{
    edit->SetWert(MakeEx(June10_0900, 60));
    EXPECT_EQ(edit->text(), QStringLiteral("10.06.2024 09:00"));
    EXPECT_FALSE(edit->EditButtonWanted());  // mode 0: no button for a date and time
    struct Case {
        int Mode;
        QString Text;
        QString Button;
    };
    LocalTZO = 120;
    const Case cases[] = {
        {1, QStringLiteral("10.06.2024 09:00"), QStringLiteral("+01:00")},
        {2, QStringLiteral("10.06.2024 08:00"), QStringLiteral("(UTC)")},
        {3, QStringLiteral("10.06.2024 10:00"), QStringLiteral("...")},
    };
    for (const Case& c : cases) {
        DateTimeExViewSetting = std::uint8_t(c.Mode);
        edit->SetWert(MakeEx(June10_0900, 60));
        EXPECT_EQ(edit->text(), c.Text) << c.Mode;
        EXPECT_EQ(ButtonCaption(), c.Button) << c.Mode;
        edit->SetFormatType(edDateTime);  // lays the button out for the mode
        EXPECT_TRUE(edit->EditButton()->isVisible()) << c.Mode;
    }
    edit->SetWert(TDateTimeEx::Empty());
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(ButtonCaption(), QStringLiteral("..."));
    EXPECT_FALSE(edit->Zugewiesen());
}

TEST_F(EditDateTimeExTest, TypedTimeIsReadInTheDisplayModeAndStoredInTheValuesOffset)
{
    DateTimeExViewSetting = 2;
    edit->SetWert(MakeEx(EncodeDateTime(2024, 6, 10, 12, 0, 0, 0), 60));
    EXPECT_EQ(edit->text(), QStringLiteral("10.06.2024 11:00"));
    TypeAndLeave(QStringLiteral("10.06.2024 08:00"));
    EXPECT_EQ(edit->Wert(), MakeEx(June10_0900, 60));
    EXPECT_EQ(edit->text(), QStringLiteral("10.06.2024 08:00"));

    DateTimeExViewSetting = 3;
    LocalTZO = 120;
    edit->SetWert(MakeEx(June10_0900, 60));
    EXPECT_EQ(edit->text(), QStringLiteral("10.06.2024 10:00"));
    TypeAndLeave(QStringLiteral("10.06.2024 12:00"));  // 10:00 UTC
    EXPECT_EQ(edit->Wert(), MakeEx(EncodeDateTime(2024, 6, 10, 11, 0, 0, 0), 60));
}

TEST_F(EditDateTimeExTest, ValuePartsOffsetAndDateCut)
{
    edit->SetWert(MakeEx(June10_0900, 60));
    EXPECT_EQ(edit->TZO(), 60);
    edit->SetTZO(-300);
    EXPECT_EQ(edit->Wert(), MakeEx(June10_0900, -300));
    edit->SetOriginalLocalDateTime(June10_0900 + 1);
    EXPECT_EQ(edit->Wert(), MakeEx(June10_0900 + 1, -300));
    edit->SetFormatType(edDateOnly);
    EXPECT_DOUBLE_EQ(edit->Wert().GetLocal(), EncodeDate(2024, 6, 11));
    EXPECT_EQ(edit->text(), QStringLiteral("11.06.2024"));
    edit->SetFormatType(edTimeOnly);
    EXPECT_DOUBLE_EQ(edit->Wert().GetLocal(), EncodeTime(9, 0, 0, 0));
    edit->SetWert(MakeEx(June10_0900, 0, false));
    EXPECT_EQ(edit->TZO(), GetTimeZoneOffset(TZID_LOCAL));
}

TEST_F(EditDateTimeExTest, ForceServerDateShowsNowInItalicsEverySecond)
{
    edit->SetWert(MakeEx(June10_0900, 60));
    edit->SetForceServerDate(true);
    EXPECT_TRUE(edit->ForceServerDate());
    EXPECT_TRUE(edit->font().italic());
    EXPECT_TRUE(edit->NowTimer()->isActive());
    EXPECT_EQ(edit->NowTimer()->interval(), 1000);
    EXPECT_EQ(edit->text(), QStringLiteral("15.07.2024 13:45"));
    now = MakeEx(Now0715 + EncodeTime(0, 1, 0, 0), 120);
    edit->NowTimerTimer();
    EXPECT_EQ(edit->text(), QStringLiteral("15.07.2024 13:46"));
    edit->SetForceServerDate(false);
    EXPECT_FALSE(edit->font().italic());
    EXPECT_FALSE(edit->NowTimer()->isActive());
    EXPECT_EQ(edit->text(), QStringLiteral("10.06.2024 09:00"));
}

TEST_F(EditDateTimeExTest, BadInputIsReportedAndTheValueKept)
{
    edit->SetWert(MakeEx(June10_0900, 60));
    prompt.Answer(mrOk);
    TypeAndLeave(QStringLiteral("32.06.2024 08:00"));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("32.06.2024 08:00 is not a valid date!")});
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->IstFalsch());
    EXPECT_EQ(edit->Wert(), MakeEx(June10_0900, 60));
}

TEST_F(EditDateTimeExTest, ButtonOpensThePickerAndTakesItsResult)
{
    DateTimeExViewSetting = 1;
    edit->SetAllowTZOChange(true);
    edit->SetWert(MakeEx(June10_0900, 60));
    bool zoneShown = false;
    prompt.AnswerDialog([&](QDialog& d) {
        auto& picker = static_cast<TfrmSelectDateTimeEx&>(d);
        zoneShown = FindControl<QWidget>(&d, QStringLiteral("cbTimeZone"))->isEnabled();
        picker.udDateChangingEx(1);
        picker.udTZOChangingEx(1);
        ClickButton(&d, QStringLiteral("btnOk"));
        return d.result();
    });
    edit->EditButton()->click();
    EXPECT_TRUE(zoneShown);
    EXPECT_EQ(edit->Wert(), MakeEx(June10_0900 + 1, 90));
    EXPECT_EQ(ButtonCaption(), QStringLiteral("+01:30"));
}
