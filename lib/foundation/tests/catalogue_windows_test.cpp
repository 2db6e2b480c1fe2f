#include "catalogue_windows.h"

#include "form_msg_generator.h"
#include "gui_test.h"
#include "msg_dlg.h"
#include "msg_table.h"
#include "msg_test_support.h"

#include <QApplication>

namespace {

using CatalogueWindowsTest = CatalogueTest;

}  // namespace

TEST_F(CatalogueWindowsTest, ReloadTranslatesTheDialogCaptionsAndDevelopOpensTheGenerator)
{
    SetBaseMsg();
    auto m = Create(CatalogueSetup());
    ConnectCatalogueWindows(*m);
    m->ReloadMessages();
    EXPECT_TRUE(StdDialogsTranslated());
    SetBaseMsg();

    QWidget form;
    form.setWindowTitle(QStringLiteral("Cylinders"));
    m->OnDevelop(&form);
    TFrmCompoToMsg* generator = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<TFrmCompoToMsg*>(w); g && g->TranslateForm() == &form)
            generator = g;
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->windowTitle(), QStringLiteral("Translate Cylinders"));
    EXPECT_TRUE(generator->isVisible());
    // Activating the generator itself opens no second one.
    const int windows = int(QApplication::topLevelWidgets().size());
    m->OnDevelop(generator);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
    generator->close();
}

TEST_F(CatalogueWindowsTest, ThePickerIsRegisteredForTheTextCollection)
{
    RegisterFoundationMsgClasses();
    bool found = false;
    for (const TMsgClass& c : TMessageTranslate::RegisteredMsgClasses())
        if (c.ClassName == u"TfrmSelectDateTimeEx") {
            found = true;
            auto m = Create();
            const TMsgObject o = c.Create();
            EXPECT_NE(o.Form, nullptr);
            EXPECT_NE(o.Trans, nullptr);
        }
    EXPECT_TRUE(found);
}
