#include "msg_dlg.h"

#include "dm_msg.h"
#include "msg_base_intfs.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <mutex>

namespace {

const char* const ButtonNames[MsgDlgButtonCount] = {"Yes", "No",       "OK",       "Cancel", "Abort", "Retry",
                                                      "Ignore", "All", "NoToAll", "YesToAll", "Help", "Close"};

const char* const EnglishCaptions[5] = {"Warning", "Error", "Information", "Confirmation", "Message"};
// Close is not among the captions the catalogue translates; it keeps this one.
const char* const EnglishButtonCaptions[MsgDlgButtonCount] = {
    "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "No to all", "Yes to all", "Help", "Close"};

struct TCaptions {
    std::mutex Lock;
    QString Dialog[5];
    QString Buttons[MsgDlgButtonCount];
    bool Translated = false;

    TCaptions() { SetEnglish(); }
    void SetEnglish()
    {
        for (int i = 0; i < 5; ++i)
            Dialog[i] = QString::fromLatin1(EnglishCaptions[i]);
        for (int i = 0; i < MsgDlgButtonCount; ++i)
            Buttons[i] = QString::fromLatin1(EnglishButtonCaptions[i]);
        Translated = false;
    }
};

TCaptions& Captions()
{
    static TCaptions captions;
    return captions;
}

QString ApplicationTitle()
{
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// Horizontal and vertical dialog units.
int HorzUnits(int Units, int AvgWidth) { return Units * AvgWidth / 4; }
int VertUnits(int Units, int AvgHeight) { return Units * AvgHeight / 8; }

QStyle::StandardPixmap IconOf(TMsgDlgType DlgType)
{
    switch (DlgType) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_CustomBase;
    }
}

const QString Dashes = QString(27, u'-');

}  // namespace

// ---- captions

QString MsgDlgCaption(TMsgDlgType DlgType)
{
    const int i = std::clamp(int(DlgType), 0, 4);
    TCaptions& c = Captions();
    const std::lock_guard<std::mutex> lock(c.Lock);
    return c.Dialog[i];
}

QString MsgDlgButtonCaption(TMsgDlgBtn Button)
{
    const int i = std::clamp(int(Button), 0, MsgDlgButtonCount - 1);
    TCaptions& c = Captions();
    const std::lock_guard<std::mutex> lock(c.Lock);
    return c.Buttons[i];
}

bool StdDialogsTranslated()
{
    TCaptions& c = Captions();
    const std::lock_guard<std::mutex> lock(c.Lock);
    return c.Translated;
}

void SetBaseMsg()
{
    TCaptions& c = Captions();
    const std::lock_guard<std::mutex> lock(c.Lock);
    c.SetEnglish();
}

void TranslateStdDialogs()
{
    TCaptions& c = Captions();
    QString dialog[5];
    QString buttons[mbHelp + 1];
    {
        const std::lock_guard<std::mutex> lock(c.Lock);
        c.Translated = true;
        std::copy(std::begin(c.Dialog), std::end(c.Dialog), std::begin(dialog));
        std::copy(c.Buttons, c.Buttons + mbHelp + 1, std::begin(buttons));
    }
    // The catalogue is asked without the lock held: it may take its own locks.
    IMsgBase* msg = MsgBase();
    msg->XMsgComment(MSG_FORM_MSGDLG, 1, QStringLiteral("standard messagedialog"));
    for (int i = 0; i < 5; ++i)
        dialog[i] = msg->XMsgStr(MSG_FORM_MSGDLG, 2 + i, dialog[i]);
    for (int i = 0; i <= mbHelp; ++i)
        buttons[i] = msg->XMsgStr(MSG_FORM_MSGDLG, 10 + i, buttons[i]);
    const std::lock_guard<std::mutex> lock(c.Lock);
    std::copy(std::begin(dialog), std::end(dialog), c.Dialog);
    std::copy(std::begin(buttons), std::end(buttons), c.Buttons);
}

// ---- the routine

TPromptMessage MessageDlgRequest(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                                 const QPoint* MousePos)
{
    TPromptMessage m;
    m.Text = Msg;
    m.Text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    m.DlgType = DlgType;
    m.Buttons = Buttons;
    m.HelpCtx = HelpCtx;
    m.Caption = DlgType == mtCustom ? ApplicationTitle() : MsgDlgCaption(DlgType);
    for (int i = 0; i < MsgDlgButtonCount; ++i)
        m.ButtonCaptions[i] = MsgDlgButtonCaption(TMsgDlgBtn(i));
    if (MousePos) {
        m.X = MousePos->x();
        m.Y = MousePos->y();
    }
    return m;
}

int MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx, bool AtMouse)
{
    if (DMMsgReady() && !StdDialogsTranslated())
        TranslateStdDialogs();
    QPoint mouse;
    if (AtMouse)
        mouse = QCursor::pos();
    return Prompt()->MessageDlg(MessageDlgRequest(Msg, DlgType, Buttons, HelpCtx, AtMouse ? &mouse : nullptr));
}

bool MessageDlgType(const QString& Msg, int TypeCode)
{
    switch (TypeCode) {
    case 0: return MessageDlg(Msg, mtInformation, MsgDlgBtn(mbOK)) == mrOk;
    case 1: return MessageDlg(Msg, mtError, MsgDlgBtn(mbOK)) == mrOk;
    case 2: return MessageDlg(Msg, mtConfirmation, MsgDlgBtn(mbCancel) | MsgDlgBtn(mbRetry)) == mrRetry;
    case 3: return MessageDlg(Msg, mtConfirmation, MsgDlgBtn(mbYes) | MsgDlgBtn(mbNo)) == mrYes;
    default: return MessageDlg(Msg, mtCustom, MsgDlgBtn(mbOK)) == mrOk;
    }
}

// ---- the classic form

QPoint MessageDlgPosition(int X, int Y, QSize DialogSize, QSize ScreenSize)
{
    QPoint p((ScreenSize.width() - DialogSize.width()) / 2, (ScreenSize.height() - DialogSize.height()) / 2);
    if (X < 0 || Y < 0)
        return p;
    const int left = X > ScreenSize.width() ? ScreenSize.width() - DialogSize.width() : X - DialogSize.width() / 2;
    const int top = Y > ScreenSize.height() ? ScreenSize.height() - DialogSize.height() : Y - DialogSize.height() / 2;
    if (left >= 0)
        p.setX(left);
    if (top >= 0)
        p.setY(top);
    return p;
}

QString MessageDlgClipboardText(const QString& Caption, const QString& Text, const QStringList& ButtonCaptions)
{
    QString buttons;
    for (const QString& b : ButtonCaptions)
        buttons += QString(b).remove(u'&') + QStringLiteral("   ");
    QString text = Text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    const QString nl = QStringLiteral("\r\n");
    return Dashes + nl + Caption + nl + Dashes + nl + text + nl + Dashes + nl + buttons + nl + Dashes + nl;
}

TMessageFormLayout MessageFormLayout(const QFontMetrics& Metrics, const TPromptMessage& Msg, int ScreenWidth)
{
    static const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int avgWidth = std::max(1, Metrics.horizontalAdvance(Letters) / 52);
    const int avgHeight = Metrics.height();
    const int horzMargin = HorzUnits(12, avgWidth);
    const int vertMargin = VertUnits(12, avgHeight);
    const int horzSpacing = HorzUnits(10, avgWidth);
    const int vertSpacing = VertUnits(10, avgHeight);
    const int buttonSpacing = HorzUnits(8, avgWidth);
    const int buttonHeight = VertUnits(16, avgHeight);
    int buttonWidth = HorzUnits(64, avgWidth);
    int buttonCount = 0;
    for (int i = 0; i < MsgDlgButtonCount; ++i) {
        if (!HasMsgDlgBtn(Msg.Buttons, TMsgDlgBtn(i)))
            continue;
        ++buttonCount;
        const QString caption = QString(Msg.ButtonCaptions[i]).remove(u'&');
        buttonWidth = std::max(buttonWidth, Metrics.horizontalAdvance(caption) + 8);
    }
    const bool withIcon = IconOf(Msg.DlgType) != QStyle::SP_CustomBase;
    const QRect textBounds = Metrics.boundingRect(QRect(0, 0, std::max(1, ScreenWidth / 2), 0),
                                                  Qt::TextWordWrap | Qt::AlignLeft, Msg.Text);
    int blockWidth = textBounds.width();
    int blockHeight = textBounds.height();
    if (withIcon) {
        blockWidth += horzSpacing + 32;
        blockHeight = std::max(blockHeight, 32);
    }
    const int rowWidth = buttonCount * buttonWidth + std::max(0, buttonCount - 1) * buttonSpacing;

    TMessageFormLayout l;
    l.ClientSize = QSize(std::max(blockWidth, rowWidth) + 2 * horzMargin,
                         blockHeight + buttonHeight + vertSpacing + 2 * vertMargin);
    int textLeft = horzMargin;
    if (withIcon) {
        l.IconRect = QRect(horzMargin, vertMargin, 32, 32);
        textLeft += 32 + horzSpacing;
    }
    l.TextRect = QRect(textLeft, vertMargin, textBounds.width(), textBounds.height());
    int x = (l.ClientSize.width() - rowWidth) / 2;
    const int y = vertMargin + blockHeight + vertSpacing;
    for (int i = 0; i < buttonCount; ++i) {
        l.ButtonRects.append(QRect(x, y, buttonWidth, buttonHeight));
        x += buttonWidth + buttonSpacing;
    }
    return l;
}

TMessageForm::TMessageForm(const TPromptMessage& Msg, QWidget* Parent) : QDialog(Parent), FMsg(Msg)
{
    setObjectName(QStringLiteral("MessageForm"));
    setWindowTitle(Msg.Caption);
    setFont(QApplication::font("QMessageBox"));
    setLayoutDirection(QGuiApplication::layoutDirection());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    const TMessageFormLayout l = MessageFormLayout(fontMetrics(), Msg, screenSize.width());
    setFixedSize(l.ClientSize);

    const QStyle::StandardPixmap icon = IconOf(Msg.DlgType);
    if (icon != QStyle::SP_CustomBase) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
        image->setGeometry(QStyle::visualRect(layoutDirection(), rect(), l.IconRect));
    }
    auto* message = new QLabel(Msg.Text, this);
    message->setObjectName(QStringLiteral("Message"));
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    message->setGeometry(QStyle::visualRect(layoutDirection(), rect(), l.TextRect));

    int k = 0;
    for (int i = 0; i < MsgDlgButtonCount; ++i) {
        const auto b = TMsgDlgBtn(i);
        if (!HasMsgDlgBtn(Msg.Buttons, b))
            continue;
        auto* button = new QPushButton(Msg.ButtonCaptions[i], this);
        button->setObjectName(QString::fromLatin1(ButtonNames[i]));
        button->setAutoDefault(false);
        button->setGeometry(QStyle::visualRect(layoutDirection(), rect(), l.ButtonRects.value(k++)));
        const int result = MsgDlgButtonResult(b);
        // Help does not close the dialog; there is no help file on this platform to open.
        if (result != mrNone)
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        FButtons[i] = button;
    }
    const int def = MsgDlgDefaultButton(Msg.Buttons);
    if (def >= 0) {
        FDefault = FButtons[def];
        FDefault->setDefault(true);
        FDefault->setFocus();
    }
    const int esc = MsgDlgEscapeButton(Msg.Buttons);
    if (esc >= 0)
        FEscape = FButtons[esc];

    move(MessageDlgPosition(Msg.X, Msg.Y, size(), screenSize));
}

QPushButton* TMessageForm::Button(TMsgDlgBtn B) const
{
    return (B >= 0 && B < MsgDlgButtonCount) ? FButtons[B] : nullptr;
}

QString TMessageForm::ClipboardText() const
{
    QStringList captions;
    for (QPushButton* b : FButtons)
        if (b)
            captions.append(b->text());
    return MessageDlgClipboardText(windowTitle(), FMsg.Text, captions);
}

void TMessageForm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Copy)) {
        QApplication::beep();
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(ClipboardText());
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        if (FEscape)
            FEscape->click();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TMessageForm::reject()
{
    done(mrCancel);
}
