#ifndef FOUNDATION_MSG_DLG_H
#define FOUNDATION_MSG_DLG_H

#include "prompt.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;
class QLabel;
class QPushButton;

// Form number of the dialog captions and button captions in the message catalogue.
constexpr int MSG_FORM_MSGDLG = 503;

// The captions of the dialog types and of the buttons. They start in English and are
// translated once, at the first message after the catalogue is ready (TranslateStdDialogs).
QString MsgDlgCaption(TMsgDlgType DlgType);  // mtCustom gives the fifth caption, "Message"
QString MsgDlgButtonCaption(TMsgDlgBtn Button);
bool StdDialogsTranslated();

// Sets the English captions and marks them untranslated (Close keeps its own caption).
void SetBaseMsg();
// Takes the captions from the catalogue (form 503) and marks them translated.
void TranslateStdDialogs();

// The one message dialog of all programs. "\n" written as backslash and n in Msg breaks the
// line. With AtMouse the dialog is centred on the mouse. Returns the pressed button's result,
// mrCancel when the dialog was closed. Goes through Prompt().
int MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0, bool AtMouse = false);
// Short forms: 0 information/OK, 1 error/OK, 2 confirmation Cancel+Retry (true on Retry),
// 3 confirmation Yes+No (true on Yes), others custom/OK. True on the affirmative button.
bool MessageDlgType(const QString& Msg, int TypeCode);

// The request MessageDlg hands to the prompt: texts, captions and position filled in.
TPromptMessage MessageDlgRequest(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                                 const QPoint* MousePos);

// Where the classic message form goes. Without both X and Y it is centred on the screen;
// otherwise centred on (X, Y), pulled back inside when X or Y lies beyond the screen, and a
// coordinate that would come out negative keeps its centred value.
QPoint MessageDlgPosition(int X, int Y, QSize DialogSize, QSize ScreenSize);

// The dialog as text for the clipboard (Ctrl+C): dashed lines, caption, message, buttons.
QString MessageDlgClipboardText(const QString& Caption, const QString& Text, const QStringList& ButtonCaptions);

// Geometry of the classic message form, from the font and the screen width: margins and
// spacings in dialog units (a horizontal unit is a quarter of the average character width,
// a vertical one an eighth of the character height).
struct TMessageFormLayout {
    QSize ClientSize;
    QRect IconRect;  // empty without icon
    QRect TextRect;
    QList<QRect> ButtonRects;  // in button code order of the set
};
TMessageFormLayout MessageFormLayout(const QFontMetrics& Metrics, const TPromptMessage& Msg, int ScreenWidth);

// The classic message form. Its buttons carry the button names (Yes, No, OK, Cancel, Abort,
// Retry, Ignore, All, NoToAll, YesToAll, Help, Close) as objectName; the text is "Message",
// the icon "Image".
class TMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit TMessageForm(const TPromptMessage& Msg, QWidget* Parent = nullptr);

    QPushButton* Button(TMsgDlgBtn B) const;
    QPushButton* DefaultButton() const { return FDefault; }
    QPushButton* EscapeButton() const { return FEscape; }
    QString ClipboardText() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void reject() override;

private:
    TPromptMessage FMsg;
    QPushButton* FButtons[MsgDlgButtonCount] = {};
    QPushButton* FDefault = nullptr;
    QPushButton* FEscape = nullptr;
};

#endif
