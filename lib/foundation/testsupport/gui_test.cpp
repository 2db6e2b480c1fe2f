#include "gui_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>

namespace {

QString Describe(const TPromptQuestion& Q)
{
    switch (Q.Kind) {
    case TPromptQuestion::pqMessage: return QStringLiteral("message \"") + Q.Msg.Text + u'"';
    case TPromptQuestion::pqFile: return QStringLiteral("file dialog \"") + Q.File.Caption + u'"';
    default: return QStringLiteral("window ") + Q.DialogName + QStringLiteral(" \"") + Q.DialogTitle + u'"';
    }
}

}  // namespace

QStringList ControlNames(const QObject* Root)
{
    QStringList names;
    if (!Root)
        return names;
    for (const QObject* o : Root->findChildren<QObject*>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(u"qt_"))
            names.append(o->objectName());
    return names;
}

void ShowActive(QWidget* Window)
{
    Window->show();
    QApplication::setActiveWindow(Window);
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window)) << "window did not become active";
}

void FocusControl(QWidget* Control)
{
    Control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void TypeText(QWidget* Control, const QString& Text)
{
    QTest::keyClicks(Control, Text);
}

void LeaveControl(QWidget* Control)
{
    QWidget* next = Control->nextInFocusChain();
    while (next != Control && !((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()))
        next = next->nextInFocusChain();
    if (next != Control)
        next->setFocus(Qt::TabFocusReason);
    else
        Control->clearFocus();
    QCoreApplication::processEvents();
}

void ClickButton(const QObject* Root, const QString& Name)
{
    if (QAbstractButton* b = FindControl<QAbstractButton>(Root, Name))
        b->click();
}

void SaveScreenshot(QWidget* Window, const QString& Name)
{
    const QString dir = qEnvironmentVariable("VREK_SCREENSHOT_DIR");
    if (dir.isEmpty() || !Window)
        return;
    QDir().mkpath(dir);
    Window->grab().save(QDir(dir).filePath(Name + QStringLiteral(".png")));
}

// ---- the scripted prompt

TScriptedPrompt::~TScriptedPrompt()
{
    if (!FAnswers.empty())
        ADD_FAILURE() << FAnswers.size() << " scripted answer(s) were never asked for";
}

TScriptedPrompt& TScriptedPrompt::Answer(int Result)
{
    FAnswers.push_back({TPromptQuestion::pqMessage, Result, QString(), nullptr});
    return *this;
}

TScriptedPrompt& TScriptedPrompt::AnswerFile(const QString& Name)
{
    FAnswers.push_back({TPromptQuestion::pqFile, 0, Name, nullptr});
    return *this;
}

TScriptedPrompt& TScriptedPrompt::AnswerDialog(TDialogAction Act)
{
    FAnswers.push_back({TPromptQuestion::pqDialog, 0, QString(), std::move(Act)});
    return *this;
}

TScriptedPrompt& TScriptedPrompt::AnswerDialog(int Result)
{
    FAnswers.push_back({TPromptQuestion::pqDialog, Result, QString(), nullptr});
    return *this;
}

QStringList TScriptedPrompt::MessageTexts() const
{
    QStringList texts;
    for (const TPromptQuestion& q : FQuestions)
        if (q.Kind == TPromptQuestion::pqMessage)
            texts.append(q.Msg.Text);
    return texts;
}

void TScriptedPrompt::Clear()
{
    FAnswers.clear();
    FQuestions.clear();
}

bool TScriptedPrompt::Next(TPromptQuestion::TKind Kind, TAnswer& A, const QString& What)
{
    if (FAnswers.empty()) {
        ADD_FAILURE() << "unexpected " << What.toStdString() << " (no answer scripted)";
        return false;
    }
    A = std::move(FAnswers.front());
    FAnswers.pop_front();
    if (A.Kind != Kind) {
        ADD_FAILURE() << "the scripted answer does not fit the " << What.toStdString();
        return false;
    }
    return true;
}

int TScriptedPrompt::MessageDlg(const TPromptMessage& Msg)
{
    TPromptQuestion q;
    q.Kind = TPromptQuestion::pqMessage;
    q.Msg = Msg;
    FQuestions.push_back(q);
    TAnswer a;
    return Next(q.Kind, a, Describe(q)) ? a.Result : MsgDlgSafeResult(Msg.Buttons);
}

QString TScriptedPrompt::FileName(const TPromptFile& Ask)
{
    TPromptQuestion q;
    q.Kind = TPromptQuestion::pqFile;
    q.File = Ask;
    FQuestions.push_back(q);
    TAnswer a;
    return Next(q.Kind, a, Describe(q)) ? a.Name : QString();
}

int TScriptedPrompt::ExecDialog(QDialog& Dialog)
{
    TPromptQuestion q;
    q.Kind = TPromptQuestion::pqDialog;
    q.DialogName = Dialog.objectName();
    q.DialogTitle = Dialog.windowTitle();
    FQuestions.push_back(q);
    TAnswer a;
    if (!Next(q.Kind, a, Describe(q)))
        return mrCancel;
    if (!a.Act)
        return a.Result;
    // The window is shown (not modally) so that focus and key events reach its controls.
    Dialog.show();
    const int result = a.Act(Dialog);
    Dialog.hide();
    return result;
}
