#include "prompt.h"

#include "error_log.h"
#include "msg_dlg.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>

namespace {

std::atomic<IPrompt*> g_prompt{nullptr};

const int ButtonResults[MsgDlgButtonCount] = {mrYes,   mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                              mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone,  mrClose};

bool OnGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Runs Work on the GUI thread and waits for it; directly when already there.
template <class T, class F>
T OnGui(F Work)
{
    if (OnGuiThread() || !QCoreApplication::instance())
        return Work();
    T result{};
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { result = Work(); }, Qt::BlockingQueuedConnection);
    return result;
}

bool HasScreen()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

QString ButtonCaptionText(const TPromptMessage& Msg, int Result)
{
    for (int i = 0; i < MsgDlgButtonCount; ++i)
        if (ButtonResults[i] == Result && HasMsgDlgBtn(Msg.Buttons, TMsgDlgBtn(i)))
            return Msg.ButtonCaptions[i].isEmpty() ? QString::number(Result) : Msg.ButtonCaptions[i];
    return QString::number(Result);
}

}  // namespace

int MsgDlgButtonResult(TMsgDlgBtn B)
{
    return (B >= 0 && B < MsgDlgButtonCount) ? ButtonResults[B] : mrNone;
}

int MsgDlgDefaultButton(TMsgDlgButtons Buttons)
{
    for (TMsgDlgBtn b : {mbOK, mbYes, mbRetry})
        if (HasMsgDlgBtn(Buttons, b))
            return b;
    return -1;
}

int MsgDlgEscapeButton(TMsgDlgButtons Buttons)
{
    for (TMsgDlgBtn b : {mbCancel, mbNo, mbOK})
        if (HasMsgDlgBtn(Buttons, b))
            return b;
    return -1;
}

int MsgDlgSafeResult(TMsgDlgButtons Buttons)
{
    const int esc = MsgDlgEscapeButton(Buttons);
    return esc >= 0 ? MsgDlgButtonResult(TMsgDlgBtn(esc)) : int(mrCancel);
}

// ---- on the screen

int TQtPrompt::MessageDlg(const TPromptMessage& Msg)
{
    return OnGui<int>([&] {
        TMessageForm form(Msg, QApplication::activeWindow());
        return form.exec();
    });
}

QString TQtPrompt::FileName(const TPromptFile& Ask)
{
    return OnGui<QString>([&] {
        QWidget* parent = QApplication::activeWindow();
        switch (Ask.Kind) {
        case faSave: return QFileDialog::getSaveFileName(parent, Ask.Caption, Ask.Directory, Ask.Filter);
        case faDirectory: return QFileDialog::getExistingDirectory(parent, Ask.Caption, Ask.Directory);
        default: return QFileDialog::getOpenFileName(parent, Ask.Caption, Ask.Directory, Ask.Filter);
        }
    });
}

int TQtPrompt::ExecDialog(QDialog& Dialog)
{
    return OnGui<int>([&] { return Dialog.exec(); });
}

// ---- without a user

int TUnattendedPrompt::MessageDlg(const TPromptMessage& Msg)
{
    const int result = MsgDlgSafeResult(Msg.Buttons);
    ToErrorLog(QStringLiteral("Unattended, message not shown: ") + Msg.Caption + QStringLiteral(": ") + Msg.Text +
               QStringLiteral(" - answered: ") + ButtonCaptionText(Msg, result));
    return result;
}

QString TUnattendedPrompt::FileName(const TPromptFile& Ask)
{
    ToErrorLog(QStringLiteral("Unattended, file dialog not shown: ") + Ask.Caption + QStringLiteral(" - cancelled"));
    return QString();
}

int TUnattendedPrompt::ExecDialog(QDialog& Dialog)
{
    ToErrorLog(QStringLiteral("Unattended, window not shown: ") + Dialog.objectName() + QStringLiteral(" \"") +
               Dialog.windowTitle() + QStringLiteral("\" - cancelled"));
    return mrCancel;
}

// ---- the prompt of the process

IPrompt* Prompt()
{
    if (IPrompt* p = g_prompt.load())
        return p;
    static TQtPrompt screen;
    static TUnattendedPrompt unattended;
    if (HasScreen())
        return &screen;
    return &unattended;
}

IPrompt* SetPrompt(IPrompt* Value)
{
    return g_prompt.exchange(Value);
}
