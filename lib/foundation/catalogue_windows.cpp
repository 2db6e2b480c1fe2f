#include "catalogue_windows.h"

#include "date_time_picker.h"
#include "form_msg_generator.h"
#include "language_choice.h"
#include "msg_dlg.h"
#include "msg_table.h"

TDMMsgSetup CatalogueSetup(TDMMsgSetup Setup)
{
    Setup.ChooseLanguage = ChooseAppLangAtStart;
    return Setup;
}

void ConnectCatalogueWindows(TDMMsg& Msg)
{
    Msg.OnTranslateStdDialogs = TranslateStdDialogs;
    Msg.OnDevelop = [](QWidget* Form) {
        if (Form && !qobject_cast<TFrmCompoToMsg*>(Form))
            ShowCompoToMsg(Form);
    };
}

void RegisterFoundationMsgClasses()
{
    RegisterMsgClass<TfrmSelectDateTimeEx>(QStringLiteral("TfrmSelectDateTimeEx"));
}
