#include "gui_test.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest-spi.h>

TEST(GuiTestMain, RunsOnTheOffscreenPlatform)
{
    ASSERT_NE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

TEST(ScriptedPrompt, AnswersInOrderAndRecordsEveryQuestion)
{
    TScriptedPrompt prompt;
    prompt.Answer(mrNo).AnswerFile(QStringLiteral("/tmp/a.txt")).AnswerDialog([](QDialog& d) {
        EXPECT_TRUE(d.isVisible());
        FindControl<QLineEdit>(&d, QStringLiteral("edName"))->setText(QStringLiteral("typed"));
        return int(mrOk);
    });
    TPromptMessage m;
    m.Text = QStringLiteral("Save?");
    m.Buttons = MsgDlgBtn(mbYes) | MsgDlgBtn(mbNo);
    EXPECT_EQ(prompt.MessageDlg(m), mrNo);
    EXPECT_EQ(prompt.FileName({faOpen, QStringLiteral("Open"), QString(), QString()}), QStringLiteral("/tmp/a.txt"));
    QDialog dlg;
    dlg.setObjectName(QStringLiteral("dlgName"));
    auto* edit = new QLineEdit(&dlg);
    edit->setObjectName(QStringLiteral("edName"));
    EXPECT_EQ(prompt.ExecDialog(dlg), mrOk);
    EXPECT_EQ(edit->text(), QStringLiteral("typed"));
    EXPECT_FALSE(dlg.isVisible());

    ASSERT_EQ(prompt.Questions().size(), 3u);
    EXPECT_EQ(prompt.Questions()[0].Kind, TPromptQuestion::pqMessage);
    EXPECT_EQ(prompt.Questions()[1].File.Caption, QStringLiteral("Open"));
    EXPECT_EQ(prompt.Questions()[2].DialogName, QStringLiteral("dlgName"));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Save?")});
    EXPECT_EQ(prompt.Pending(), 0);
}

TEST(ScriptedPrompt, UnexpectedQuestionsAndUnusedAnswersFailTheTest)
{
    TPromptMessage m;
    m.Text = QStringLiteral("Delete?");
    m.Buttons = MsgDlgBtn(mbYes) | MsgDlgBtn(mbNo);
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedPrompt prompt;
            EXPECT_EQ(prompt.MessageDlg(m), mrNo);  // the safe answer
        },
        "unexpected message \"Delete?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedPrompt prompt;
            prompt.AnswerFile(QStringLiteral("x"));
            EXPECT_EQ(prompt.MessageDlg(m), mrNo);
        },
        "does not fit");
    EXPECT_NONFATAL_FAILURE({ TScriptedPrompt().Answer(mrOk); }, "never asked for");
}

TEST(ScriptedPrompt, ScopedPromptIsTheProcessPromptForItsLife)
{
    IPrompt* before = Prompt();
    {
        TScriptedPrompt prompt;
        TScopedPrompt use(prompt);
        EXPECT_EQ(Prompt(), &prompt);
    }
    EXPECT_EQ(Prompt(), before);
}

TEST(FindControl, NamesWhatIsThereWhenAControlIsMissing)
{
    QWidget w;
    auto* ok = new QPushButton(&w);
    ok->setObjectName(QStringLiteral("btnOk"));
    EXPECT_EQ(FindControl<QPushButton>(&w, QStringLiteral("btnOk")), ok);
    EXPECT_NONFATAL_FAILURE(FindControl<QPushButton>(&w, QStringLiteral("btnCancel")), "there are: btnOk");
    EXPECT_NONFATAL_FAILURE(FindControl<QLineEdit>(&w, QStringLiteral("btnOk")), "no QLineEdit named btnOk");
}
