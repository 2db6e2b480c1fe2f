#ifndef FOUNDATION_TESTSUPPORT_GUI_TEST_H
#define FOUNDATION_TESTSUPPORT_GUI_TEST_H

#include "prompt.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

// Names of all named objects below Root (for failure messages).
QStringList ControlNames(const QObject* Root);

// The control named Name below Root; a test failure naming what is there when it is missing
// or of another type.
template <class T = QWidget>
T* FindControl(const QObject* Root, const QString& Name)
{
    T* control = Root ? Root->findChild<T*>(Name) : nullptr;
    if (!control)
        ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << Name.toStdString() << "; there are: "
                      << ControlNames(Root).join(u' ').toStdString();
    return control;
}

// Shows a window and makes it the active one, so that focus and key events reach it.
void ShowActive(QWidget* Window);
// Gives the control the keyboard focus as a Tab into it would (so no mouse-click rules apply).
void FocusControl(QWidget* Control);
// Types Text into the focused control key by key.
void TypeText(QWidget* Control, const QString& Text);
// Moves the focus on to the next control (the control's leave handling runs).
void LeaveControl(QWidget* Control);
// Clicks the button named Name below Root.
void ClickButton(const QObject* Root, const QString& Name);
// Writes a picture of the window to $VREK_SCREENSHOT_DIR/<Name>.png when that variable is set:
// for a person looking at the windows (run under Xvfb); tests never compare pictures.
void SaveScreenshot(QWidget* Window, const QString& Name);

// One question that reached a scripted prompt.
struct TPromptQuestion {
    enum TKind { pqMessage, pqFile, pqDialog } Kind = pqMessage;
    TPromptMessage Msg;     // pqMessage
    TPromptFile File;       // pqFile
    QString DialogName;     // pqDialog: objectName and title of the window
    QString DialogTitle;
};

// The prompt of tests: answers the questions in the order scripted and records every question.
// A question without a scripted answer, or an answer of the wrong kind, fails the test and gets
// the safe answer; answers left over at destruction fail the test too.
class TScriptedPrompt : public IPrompt {
public:
    using TDialogAction = std::function<int(QDialog&)>;

    ~TScriptedPrompt() override;

    TScriptedPrompt& Answer(int Result);                // next message box: result code
    TScriptedPrompt& AnswerFile(const QString& Name);   // next file dialog: chosen name ("" cancels)
    TScriptedPrompt& AnswerDialog(TDialogAction Act);   // next modal window: acts on it, returns the result
    TScriptedPrompt& AnswerDialog(int Result);          // next modal window: result without touching it

    const std::vector<TPromptQuestion>& Questions() const { return FQuestions; }
    QStringList MessageTexts() const;  // the texts of the message boxes asked so far
    int Pending() const { return int(FAnswers.size()); }
    void Clear();

    int MessageDlg(const TPromptMessage& Msg) override;
    QString FileName(const TPromptFile& Ask) override;
    int ExecDialog(QDialog& Dialog) override;

private:
    struct TAnswer {
        TPromptQuestion::TKind Kind;
        int Result = 0;
        QString Name;
        TDialogAction Act;
    };
    bool Next(TPromptQuestion::TKind Kind, TAnswer& A, const QString& What);

    std::deque<TAnswer> FAnswers;
    std::vector<TPromptQuestion> FQuestions;
};

// Installs a prompt as the prompt of the process for the life of the object.
class TScopedPrompt {
public:
    explicit TScopedPrompt(IPrompt& Value) : FPrevious(SetPrompt(&Value)) {}
    ~TScopedPrompt() { SetPrompt(FPrevious); }
    TScopedPrompt(const TScopedPrompt&) = delete;
    TScopedPrompt& operator=(const TScopedPrompt&) = delete;

private:
    IPrompt* FPrevious;
};

#endif
