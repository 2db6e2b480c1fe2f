#include "edit_controls.h"

#include "date_formats.h"
#include "format_settings.h"
#include "gui_test.h"
#include "msg_dlg.h"

#include <QTest>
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
