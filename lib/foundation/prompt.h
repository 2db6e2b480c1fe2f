#ifndef FOUNDATION_PROMPT_H
#define FOUNDATION_PROMPT_H

#include <QString>

#include <cstdint>

class QDialog;

// Dialog types of the message dialogs, as callers pass them.
enum TMsgDlgType : int { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Buttons of the message dialogs; a button set has bit i for button i.
enum TMsgDlgBtn : int {
    mbYes = 0,
    mbNo = 1,
    mbOK = 2,
    mbCancel = 3,
    mbAbort = 4,
    mbRetry = 5,
    mbIgnore = 6,
    mbAll = 7,
    mbNoToAll = 8,
    mbYesToAll = 9,
    mbHelp = 10,
    mbClose = 11,
};
constexpr int MsgDlgButtonCount = 12;
using TMsgDlgButtons = std::uint32_t;

constexpr TMsgDlgButtons MsgDlgBtn(TMsgDlgBtn B) { return TMsgDlgButtons(1) << B; }
constexpr bool HasMsgDlgBtn(TMsgDlgButtons Set, TMsgDlgBtn B) { return (Set & MsgDlgBtn(B)) != 0; }

// Results of message dialogs and modal windows.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// The result a button gives when pressed (Help gives 0: it does not close the dialog).
int MsgDlgButtonResult(TMsgDlgBtn B);
// The button that Enter presses: OK, else Yes, else Retry; -1 when the set has none of them.
int MsgDlgDefaultButton(TMsgDlgButtons Buttons);
// The button that Escape presses: Cancel, else No, else OK; -1 when the set has none of them.
int MsgDlgEscapeButton(TMsgDlgButtons Buttons);
// The answer that risks nothing: the Escape button's result, or that of closing the dialog (mrCancel).
int MsgDlgSafeResult(TMsgDlgButtons Buttons);

// One message, warning or question, ready to be shown: caption and texts already translated.
struct TPromptMessage {
    QString Caption;
    QString Text;
    TMsgDlgType DlgType = mtInformation;
    TMsgDlgButtons Buttons = MsgDlgBtn(mbOK);
    QString ButtonCaptions[MsgDlgButtonCount];  // caption per button code
    int HelpCtx = 0;
    int X = -1;  // centre of the dialog in screen coordinates; -1: centred on the screen
    int Y = -1;
};

enum TFileAsk { faOpen, faSave, faDirectory };

// A file or folder question.
struct TPromptFile {
    TFileAsk Kind = faOpen;
    QString Caption;
    QString Directory;  // folder or preset file name to start from
    QString Filter;     // "Texts (*.txt);;All files (*)"
};

// The one road by which the system asks its user anything: message boxes, confirmations,
// file dialogs and modal windows. Windows never call QMessageBox, QFileDialog or exec()
// themselves; tests install a scripted prompt, unattended programs one that never waits.
class IPrompt {
public:
    virtual ~IPrompt() = default;
    // Shows the message and returns the result of the pressed button (mrCancel when closed).
    virtual int MessageDlg(const TPromptMessage& Msg) = 0;
    // The chosen file or folder; empty when the user cancelled.
    virtual QString FileName(const TPromptFile& Ask) = 0;
    // Runs a prepared window modally and returns its result (the value passed to done()).
    virtual int ExecDialog(QDialog& Dialog) = 0;
};

// Shows everything on the screen (QMessageBox-like message form, QFileDialog, QDialog::exec).
// Asked from a thread other than the GUI thread it shows the question on the GUI thread
// and waits for the answer there.
class TQtPrompt : public IPrompt {
public:
    int MessageDlg(const TPromptMessage& Msg) override;
    QString FileName(const TPromptFile& Ask) override;
    int ExecDialog(QDialog& Dialog) override;
};

// For programs without a user at the screen: writes each question to the error log and
// takes the safe answer (the Escape button, an empty file name, a cancelled window).
class TUnattendedPrompt : public IPrompt {
public:
    int MessageDlg(const TPromptMessage& Msg) override;
    QString FileName(const TPromptFile& Ask) override;
    int ExecDialog(QDialog& Dialog) override;
};

// The prompt of the process, set once by the program's start-up (tests replace it for a
// scope). With none set: TQtPrompt in a widget application on a real screen, otherwise
// (offscreen or minimal platform, no QApplication) TUnattendedPrompt, so nothing ever waits
// for a user who is not there.
IPrompt* Prompt();
// Installs Value (nullptr goes back to the default) and returns the prompt installed before
// it, or nullptr; the caller keeps ownership.
IPrompt* SetPrompt(IPrompt* Value);

// Chooses the injected prompt of a window or, without one, the prompt of the process.
inline IPrompt* PromptOr(IPrompt* Injected) { return Injected ? Injected : Prompt(); }

#endif
