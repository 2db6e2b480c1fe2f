#include "msg_dlg.h"

#include "gui_test.h"
#include "msg_base_intfs.h"
#include "msg_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

constexpr TMsgDlgButtons YesNo = MsgDlgBtn(mbYes) | MsgDlgBtn(mbNo);

// A catalogue that "translates" by putting the numbers in front of the default.
class TFakeCatalogue : public IMsgBase {
public:
    QString XMsgStr(int FormNr, int TextNr, const QString& Default) override
    {
        Asked.push_back({FormNr, TextNr});
        return QStringLiteral("%1.%2 %3").arg(FormNr).arg(TextNr).arg(Default);
    }
    void XMsgComment(int FormNr, int TextNr, const QString& Default) override { Comments[{FormNr, TextNr}] = Default; }
    void SendIDToTranslate(int) override {}
    QString FormatMsg(int, int, const QStringList&) override { return QString(); }

    std::vector<std::pair<int, int>> Asked;
    std::map<std::pair<int, int>, QString> Comments;
};

class MsgDlgTest : public testing::Test {
protected:
    void SetUp() override { SetBaseMsg(); }
    void TearDown() override
    {
        SetMsgBase(nullptr);
        SetBaseMsg();
    }

    TScriptedPrompt prompt;
    TScopedPrompt usePrompt{prompt};
};

}  // namespace

TEST(MsgDlgButtons, DefaultEscapeAndSafeAnswers)
{
    struct Case {
        TMsgDlgButtons Set;
        int Default;
        int Escape;
        int Safe;
    };
    const Case cases[] = {
        {MsgDlgBtn(mbOK), mbOK, mbOK, mrOk},
        {YesNo, mbYes, mbNo, mrNo},
        {MsgDlgBtn(mbCancel) | MsgDlgBtn(mbRetry), mbRetry, mbCancel, mrCancel},
        {MsgDlgBtn(mbOK) | MsgDlgBtn(mbCancel) | MsgDlgBtn(mbYes), mbOK, mbCancel, mrCancel},
        {MsgDlgBtn(mbAbort) | MsgDlgBtn(mbRetry) | MsgDlgBtn(mbIgnore), mbRetry, -1, mrCancel},
        {MsgDlgBtn(mbYesToAll) | MsgDlgBtn(mbAll), -1, -1, mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Set);
        EXPECT_EQ(MsgDlgDefaultButton(c.Set), c.Default);
        EXPECT_EQ(MsgDlgEscapeButton(c.Set), c.Escape);
        EXPECT_EQ(MsgDlgSafeResult(c.Set), c.Safe);
    }
    const int results[] = {6, 7, 1, 2, 3, 4, 5, 12, 13, 14, 0, 8};
    for (int b = 0; b < MsgDlgButtonCount; ++b)
        EXPECT_EQ(MsgDlgButtonResult(TMsgDlgBtn(b)), results[b]) << "button " << b;
}

TEST_F(MsgDlgTest, BackslashNBreaksTheLineAndCaptionsStayEnglishWithoutCatalogue)
{
    prompt.Answer(mrYes);
    EXPECT_EQ(MessageDlg(QStringLiteral("First sentence.\\nSecond sentence."), mtConfirmation, YesNo), mrYes);
    ASSERT_EQ(prompt.Questions().size(), 1u);
    const TPromptMessage& m = prompt.Questions()[0].Msg;
    EXPECT_EQ(m.Text, QStringLiteral("First sentence.\nSecond sentence."));
    EXPECT_EQ(m.Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(m.Buttons, YesNo);
    EXPECT_EQ(m.ButtonCaptions[mbYes], QStringLiteral("Yes"));
    EXPECT_EQ(m.ButtonCaptions[mbNoToAll], QStringLiteral("No to all"));
    EXPECT_EQ(m.X, -1);
    EXPECT_FALSE(StdDialogsTranslated());
}

TEST_F(MsgDlgTest, CustomDialogShowsTheApplicationTitleAndNoIcon)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vodivur"));
    prompt.Answer(mrOk);
    MessageDlg(QStringLiteral("Hello"), mtCustom, MsgDlgBtn(mbOK));
    const TPromptMessage m = prompt.Questions().at(0).Msg;
    EXPECT_EQ(m.Caption, QStringLiteral("Vodivur"));
    TMessageForm form(m);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Image")), nullptr);
    TMessageForm warning(MessageDlgRequest(QStringLiteral("x"), mtWarning, MsgDlgBtn(mbOK), 0, nullptr));
    EXPECT_NE(warning.findChild<QLabel*>(QStringLiteral("Image")), nullptr);
    EXPECT_EQ(warning.windowTitle(), QStringLiteral("Warning"));
    QGuiApplication::setApplicationDisplayName(QString());
}

TEST_F(MsgDlgTest, TranslateStdDialogsAsksTheCatalogueForForm503)
{
    TFakeCatalogue catalogue;
    SetMsgBase(&catalogue);
    TranslateStdDialogs();
    EXPECT_TRUE(StdDialogsTranslated());
    EXPECT_EQ(catalogue.Comments[std::make_pair(503, 1)], QStringLiteral("standard messagedialog"));
    // Five captions (2-6) and eleven buttons (10-20).
    EXPECT_EQ(catalogue.Asked.size(), 16u);
    EXPECT_EQ(catalogue.Asked.front(), std::make_pair(503, 2));
    EXPECT_EQ(catalogue.Asked.back(), std::make_pair(503, 20));
    EXPECT_EQ(MsgDlgCaption(mtError), QStringLiteral("503.3 Error"));
    EXPECT_EQ(MsgDlgButtonCaption(mbOK), QStringLiteral("503.12 OK"));
    EXPECT_EQ(MsgDlgButtonCaption(mbHelp), QStringLiteral("503.20 Help"));
    EXPECT_EQ(MsgDlgButtonCaption(mbClose), QStringLiteral("Close"));
    SetBaseMsg();
    EXPECT_FALSE(StdDialogsTranslated());
    EXPECT_EQ(MsgDlgCaption(mtError), QStringLiteral("Error"));
}

class MsgDlgCatalogueTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        SetBaseMsg();
    }
    void TearDown() override { SetBaseMsg(); }
    TScriptedPrompt prompt;
    TScopedPrompt usePrompt{prompt};
};

TEST_F(MsgDlgCatalogueTest, FirstMessageAfterTheCatalogueIsReadyShowsTranslatedCaptions)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=vodivur-DE.MSG\r\n");
    WriteMsg(QStringLiteral("DE"), {QStringLiteral("503\t000300\tT\tFehler"), QStringLiteral("503\t001000\tT\tJa"),
                                     QStringLiteral("503\t001100\tT\tNein")});
    prompt.Answer(mrYes).Answer(mrOk);
    {
        auto m = Create();
        MessageDlg(QStringLiteral("Speichern?"), mtError, YesNo);
    }
    const TPromptMessage& first = prompt.Questions().at(0).Msg;
    EXPECT_EQ(first.Caption, QStringLiteral("Fehler"));
    EXPECT_EQ(first.ButtonCaptions[mbYes], QStringLiteral("Ja"));
    EXPECT_EQ(first.ButtonCaptions[mbNo], QStringLiteral("Nein"));
    EXPECT_EQ(first.ButtonCaptions[mbCancel], QStringLiteral("Cancel"));
    // Translated once: the captions stay after the catalogue is gone.
    MessageDlg(QStringLiteral("x"), mtError, MsgDlgBtn(mbOK));
    EXPECT_EQ(prompt.Questions().at(1).Msg.Caption, QStringLiteral("Fehler"));
}

TEST_F(MsgDlgTest, MessageDlgTypeAsksAndAnswersAsItsCodeSays)
{
    struct Case {
        int Code;
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        int Answer;
        bool Result;
    };
    const Case cases[] = {
        {0, mtInformation, MsgDlgBtn(mbOK), mrOk, true},
        {1, mtError, MsgDlgBtn(mbOK), mrCancel, false},
        {2, mtConfirmation, MsgDlgBtn(mbCancel) | MsgDlgBtn(mbRetry), mrRetry, true},
        {2, mtConfirmation, MsgDlgBtn(mbCancel) | MsgDlgBtn(mbRetry), mrCancel, false},
        {3, mtConfirmation, YesNo, mrYes, true},
        {3, mtConfirmation, YesNo, mrNo, false},
        {9, mtCustom, MsgDlgBtn(mbOK), mrOk, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        prompt.Clear();
        prompt.Answer(c.Answer);
        EXPECT_EQ(MessageDlgType(QStringLiteral("q"), c.Code), c.Result);
        ASSERT_EQ(prompt.Questions().size(), 1u);
        EXPECT_EQ(prompt.Questions()[0].Msg.DlgType, c.Type);
        EXPECT_EQ(prompt.Questions()[0].Msg.Buttons, c.Buttons);
    }
}

TEST_F(MsgDlgTest, FormHasNamedButtonsYesDefaultAndEscapeAnswersNo)
{
    TMessageForm form(MessageDlgRequest(QStringLiteral("Save data?"), mtConfirmation, YesNo, 0, nullptr));
    ShowActive(&form);
    SaveScreenshot(&form, QStringLiteral("message_form_yes_no"));
    QPushButton* yes = FindControl<QPushButton>(&form, QStringLiteral("Yes"));
    QPushButton* no = FindControl<QPushButton>(&form, QStringLiteral("No"));
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("OK")), nullptr);
    EXPECT_EQ(form.DefaultButton(), yes);
    EXPECT_TRUE(yes->isDefault());
    EXPECT_EQ(FindControl<QLabel>(&form, QStringLiteral("Message"))->text(), QStringLiteral("Save data?"));
    // Buttons in code order, one row, centred.
    EXPECT_LT(yes->x(), no->x());
    EXPECT_EQ(yes->y(), no->y());
    EXPECT_NEAR(yes->x(), form.width() - (no->x() + no->width()), 1);

    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), mrNo);
    form.show();
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.result(), mrYes);
    form.show();
    form.close();
    EXPECT_EQ(form.result(), mrCancel);
}

TEST_F(MsgDlgTest, ButtonsAreWideEnoughForTheirCaptions)
{
    TPromptMessage m = MessageDlgRequest(QStringLiteral("x"), mtWarning, MsgDlgBtn(mbOK) | MsgDlgBtn(mbCancel), 0, nullptr);
    m.ButtonCaptions[mbCancel] = QStringLiteral("A very long translated cancel caption");
    const QFontMetrics fm(QApplication::font("QMessageBox"));
    const TMessageFormLayout l = MessageFormLayout(fm, m, 1920);
    ASSERT_EQ(l.ButtonRects.size(), 2);
    EXPECT_GE(l.ButtonRects[0].width(), fm.horizontalAdvance(m.ButtonCaptions[mbCancel]) + 8);
    EXPECT_EQ(l.ButtonRects[0].width(), l.ButtonRects[1].width());
    EXPECT_GE(l.ClientSize.width(), l.ButtonRects[1].right());
    EXPECT_FALSE(l.IconRect.isEmpty());
    EXPECT_GE(l.TextRect.left(), l.IconRect.right());
    // A long message wraps at half the screen width.
    m.Text = QString(400, u'w').replace(QStringLiteral("wwww"), QStringLiteral("www "));
    EXPECT_LE(MessageFormLayout(fm, m, 800).TextRect.width(), 400);
}

TEST_F(MsgDlgTest, CtrlCCopiesTheDialogAsText)
{
    TMessageForm form(MessageDlgRequest(QStringLiteral("Line 1\\nLine 2"), mtError, MsgDlgBtn(mbOK) | MsgDlgBtn(mbCancel), 0, nullptr));
    ShowActive(&form);
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    const QString d = QString(27, u'-') + QStringLiteral("\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              d + QStringLiteral("Error\r\n") + d + QStringLiteral("Line 1\r\nLine 2\r\n") + d + QStringLiteral("OK   Cancel   \r\n") + d);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(MessageDlgClipboardText(QStringLiteral("C"), QStringLiteral("M"), {QStringLiteral("&Yes")}),
              d + QStringLiteral("C\r\n") + d + QStringLiteral("M\r\n") + d + QStringLiteral("Yes   \r\n") + d);
}

TEST(MsgDlgPosition, AtMouseOrCentred)
{
    const QSize dlg(200, 100);
    const QSize screen(1000, 800);
    struct Case {
        int X, Y;
        QPoint Expected;
    };
    const Case cases[] = {
        {-1, -1, {400, 350}},     // centred
        {500, 400, {400, 350}},   // centred on the mouse
        {300, 200, {200, 150}},
        {1200, 900, {800, 700}},  // beyond the screen: flush with its far edge
        {50, 20, {400, 350}},     // would be negative: keeps the centred value
        {50, 300, {400, 250}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageDlgPosition(c.X, c.Y, dlg, screen), c.Expected) << c.X << "," << c.Y;
}

TEST(UnattendedPrompt, TakesTheSafeAnswerAndNeverWaits)
{
    TUnattendedPrompt p;
    TPromptMessage m = MessageDlgRequest(QStringLiteral("Retry?"), mtConfirmation, MsgDlgBtn(mbCancel) | MsgDlgBtn(mbRetry), 0, nullptr);
    EXPECT_EQ(p.MessageDlg(m), mrCancel);
    m.Buttons = YesNo;
    EXPECT_EQ(p.MessageDlg(m), mrNo);
    EXPECT_EQ(p.FileName({faSave, QStringLiteral("Save"), QString(), QString()}), QString());
    QDialog dlg;
    EXPECT_EQ(p.ExecDialog(dlg), mrCancel);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ProcessPrompt, OffscreenDefaultIsUnattendedAndScopesRestore)
{
    IPrompt* standard = Prompt();
    EXPECT_NE(dynamic_cast<TUnattendedPrompt*>(standard), nullptr);
    {
        TScriptedPrompt scripted;
        TScopedPrompt use(scripted);
        EXPECT_EQ(Prompt(), &scripted);
    }
    EXPECT_EQ(Prompt(), standard);
}
