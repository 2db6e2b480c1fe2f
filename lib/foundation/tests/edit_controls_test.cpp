#include "edit_controls.h"

#include "format_settings.h"
#include "gui_test.h"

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
