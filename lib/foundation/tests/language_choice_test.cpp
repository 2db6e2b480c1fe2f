#include "language_choice.h"

#include "gui_test.h"
#include "ini_file.h"
#include "msg_test_support.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QTest>

namespace {

QStringList PanelCaptions(const QDialog& Dlg)
{
    QStringList captions;
    if (auto* pan = Dlg.findChild<QFrame*>(QStringLiteral("panLanguages")))
        for (QLabel* l : pan->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->isVisible())
                captions.append(l->text());
    return captions;
}

}  // namespace

TEST(LanguageChoice, CodesOfTheLangsSetting)
{
    struct Case {
        QString Langs;
        QStringList Codes;
    };
    const Case cases[] = {
        {QStringLiteral("de, fr,uk"), {QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("UK")}},
        {QStringLiteral("DE,,FR"), {QStringLiteral("DE")}},
        {QStringLiteral(" d e\t,Fr "), {QStringLiteral("DE"), QStringLiteral("FR")}},
        {QString(), {}},
        {QStringLiteral(",DE"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDlgSelectAppLang::LanguageCodes(c.Langs), c.Codes) << c.Langs.toStdString();
}

TEST(LanguageChoice, OnePanelPerCodeAndTheWindowGrowsWithThem)
{
    TDlgSelectAppLang dlg;
    dlg.SetLangs(QStringLiteral("de, fr,uk"));
    dlg.show();
    SaveScreenshot(&dlg, QStringLiteral("language_choice"));
    EXPECT_EQ(PanelCaptions(dlg), (QStringList{QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("UK")}));
    EXPECT_EQ(dlg.height(), 75 + 3 * 41);
    EXPECT_EQ(FindControl<QCheckBox>(&dlg, QStringLiteral("cbFixSelection"))->text(), QStringLiteral("Fix selection"));
}

TEST(LanguageChoice, ClickingAPanelChoosesAndFixPanelTicks)
{
    TScriptedPrompt prompt;
    prompt.AnswerDialog([](QDialog& d) {
        QFrame* panFix = FindControl<QFrame>(&d, QStringLiteral("panFix"));
        QTest::mouseClick(panFix, Qt::LeftButton, {}, QPoint(panFix->width() - 3, 3));
        EXPECT_EQ(panFix->palette().color(QPalette::Window), QColor(0, 128, 0));
        QTest::mouseClick(FindControl<QLabel>(&d, QStringLiteral("panLangFR")), Qt::LeftButton);
        return d.result();
    });
    QString code;
    bool fix = false;
    ASSERT_TRUE(SelectAppLang(QStringLiteral("de, fr"), code, fix, &prompt));
    EXPECT_EQ(code, QStringLiteral("FR"));
    EXPECT_TRUE(fix);
}

TEST(LanguageChoice, ClosingWithoutChoiceChoosesNothing)
{
    TScriptedPrompt prompt;
    prompt.AnswerDialog([](QDialog& d) {
        d.reject();
        return d.result();
    });
    QString code = QStringLiteral("DE");
    bool fix = false;
    EXPECT_FALSE(SelectAppLang(QStringLiteral("de,fr"), code, fix, &prompt));
    EXPECT_EQ(code, QStringLiteral("DE"));
    // Without a user the choice is never waited for.
    TUnattendedPrompt unattended;
    EXPECT_FALSE(SelectAppLang(QStringLiteral("de,fr"), code, fix, &unattended));
}

using LanguageChoiceAtStart = CatalogueTest;

TEST_F(LanguageChoiceAtStart, ChoiceWithFixWritesTheProgramIniAndIsNotAskedAgain)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nUSERSELECT=1\r\nLANGS=de, fr,uk\r\n");
    TDMMsgSetup setup;
    setup.ChooseLanguage = ChooseAppLangAtStart;
    {
        TScriptedPrompt prompt;
        TScopedPrompt use(prompt);
        prompt.AnswerDialog([](QDialog& d) {
            EXPECT_EQ(PanelCaptions(d), (QStringList{QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("UK")}));
            FindControl<QCheckBox>(&d, QStringLiteral("cbFixSelection"))->setChecked(true);
            QTest::mouseClick(FindControl<QLabel>(&d, QStringLiteral("panLangFR")), Qt::LeftButton);
            return d.result();
        });
        auto m = Create(setup);
        EXPECT_EQ(m->MessageFileName(), MsgPath(QStringLiteral("FR")));
    }
    const TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString(QStringLiteral("LANGUAGE"), QStringLiteral("FIXLANG"), QString()), QStringLiteral("FR"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("LANGUAGE"), QStringLiteral("LANG"), QString()), QStringLiteral("FR"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("LANGUAGE"), QStringLiteral("MSGFILE"), QString()), QStringLiteral("vodivur-FR.MSG"));

    TScriptedPrompt silent;  // any question would fail the test
    TScopedPrompt use(silent);
    auto again = Create(setup);
    EXPECT_EQ(again->MessageFileName(), MsgPath(QStringLiteral("FR")));
    EXPECT_TRUE(silent.Questions().empty());
}
