#include "dm_msg.h"
#include "form_msg.h"
#include "ini_file.h"
#include "msg_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

// Fontconfig keeps a few blocks for the life of the process once a widget has drawn text;
// LeakSanitizer would fail the run for them. Weak, so a suppression list of the test main wins.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

using DMMsgTest = CatalogueTest;

TEST_F(DMMsgTest, FreshInstallationStartsInDefaultsAndWritesItsFileAtTheEnd)
{
    const QString msgFile = MsgPath(GetLandAlfaCode());
    {
        auto m = Create();
        EXPECT_EQ(DMMsg(), m.get());
        EXPECT_EQ(MsgBase(), m.get());
        EXPECT_TRUE(DMMsgReady());
        EXPECT_EQ(m->MessageFileName(), msgFile);
        EXPECT_TRUE(m->AutoCreate());  // no file yet
        EXPECT_EQ(m->XMsgStr(500, 3, u"Filling"_qs), u"Filling"_qs);
        EXPECT_EQ(MsgBase()->XMsgStr(500, 4, u"Retest"_qs), u"Retest"_qs);
        EXPECT_EQ(m->LinkPort(), 0);  // the translation link is off unless switched on
    }
    EXPECT_EQ(DMMsg(), nullptr);
    EXPECT_FALSE(DMMsgReady());
    EXPECT_NE(dynamic_cast<TMsgBaseNoTranslate*>(MsgBase()), nullptr);
    const QByteArray written = ReadFile(msgFile);
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(written.contains("500\t000300\tT*\tFilling\r\n500\t000400\tT*\tRetest\r\n"));

    // The next start reads the file with auto-create off.
    WriteMsg(GetLandAlfaCode(), {u"500\t000300\tT\tAbfüllung"_qs, u"521\t000100\tT\tJa"_qs});
    auto m = Create();
    EXPECT_FALSE(m->AutoCreate());
    EXPECT_EQ(m->XMsgStr(500, 3, u"Filling"_qs), u"Abfüllung"_qs);
    EXPECT_EQ(StdStrings(1), u"Ja"_qs);
    EXPECT_EQ(StdStrings(2), u"No"_qs);
    EXPECT_EQ(StdStrings(20), QString());
    m.reset();
    EXPECT_EQ(ReadFile(msgFile), QByteArray("\xEF\xBB\xBF") + u"500\t000300\tT\tAbfüllung\r\n521\t000100\tT\tJa\r\n"_qs.toUtf8());
}

TEST_F(DMMsgTest, FixedLanguageChoosesItsFileAndRewritesTheIni)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nFIXLANG=DE\r\nMSGFILE=vodivur-FR.MSG\r\n");
    WriteMsg(u"DE"_qs, {u"515\t000300\tB\t&Übernehmen"_qs});
    auto m = Create();
    EXPECT_EQ(m->MessageFileName(), MsgPath(u"DE"_qs));
    EXPECT_EQ(m->LangCode(), u"DE"_qs);
    EXPECT_EQ(m->XMsgStr(515, 3, u"&OK"_qs), u"&Übernehmen"_qs);
    const TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString(u"LANGUAGE"_qs, u"MSGFILE"_qs, QString()), u"vodivur-DE.MSG"_qs);
    EXPECT_EQ(ini.ReadString(u"LANGUAGE"_qs, u"LANG"_qs, QString()), u"DE"_qs);
}

TEST_F(DMMsgTest, UserSelectionOffersTheLanguagesAndMayFixTheChoice)
{
    struct Case {
        bool Ok;
        bool Fix;
        const char16_t* MsgFile;
        const char16_t* FixLang;
    };
    const Case cases[] = {{true, true, u"vodivur-FR.MSG", u"FR"}, {true, false, u"vodivur-FR.MSG", u""}, {false, false, u"", u""}};
    for (const Case& c : cases) {
        WriteFile(IniPath(), "[LANGUAGE]\r\nUSERSELECT=1\r\nLANGS=DE,FR\r\n");
        QStringList offered;
        TDMMsgSetup setup;
        setup.ChooseLanguage = [&](const QStringList& Langs, QString& Code, bool& Fix) {
            offered = Langs;
            Code = u"FR"_qs;
            Fix = c.Fix;
            return c.Ok;
        };
        Create(setup);
        EXPECT_EQ(offered, (QStringList{u"DE"_qs, u"FR"_qs}));
        const TIniFile ini(IniPath());
        EXPECT_EQ(ini.ReadString(u"LANGUAGE"_qs, u"MSGFILE"_qs, QString()), QString::fromUtf16(c.MsgFile));
        EXPECT_EQ(ini.ReadString(u"LANGUAGE"_qs, u"FIXLANG"_qs, QString()), QString::fromUtf16(c.FixLang));
    }
}

TEST_F(DMMsgTest, SwitchingTheLanguageSavesPendingTextsAndLoadsTheNewFile)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=vodivur-DE.MSG\r\nAUTOCREATE=1\r\n");
    WriteMsg(u"DE"_qs, {u"515\t000300\tB\t&Übernehmen"_qs});
    auto m = Create();
    EXPECT_EQ(m->XMsgStr(515, 4, u"Cancel"_qs), u"Cancel"_qs);

    m->SetLangCode(u"FR"_qs);  // no French file yet
    EXPECT_EQ(m->LangCode(), u"FR"_qs);
    EXPECT_EQ(m->MessageFileName(), MsgPath(u"FR"_qs));
    EXPECT_EQ(m->XMsgStr(515, 3, u"&OK"_qs), u"&OK"_qs);  // the defaults, not the German texts
    EXPECT_TRUE(ReadFile(MsgPath(u"DE"_qs)).contains("515\t000400\tT*\tCancel\r\n"));
    EXPECT_EQ(TIniFile(IniPath()).ReadString(u"LANGUAGE"_qs, u"MSGFILE"_qs, QString()), MsgPath(u"FR"_qs));

    m->SetLangCode(u"de"_qs);
    EXPECT_EQ(m->XMsgStr(515, 3, u"&OK"_qs), u"&Übernehmen"_qs);
    EXPECT_EQ(m->XMsgStr(515, 4, u"x"_qs), u"Cancel"_qs);
    EXPECT_TRUE(ReadFile(MsgPath(u"FR"_qs)).contains("515\t000300\tT*\t&OK\r\n"));
}

TEST_F(DMMsgTest, LinesOptionShowsIndexesAndWritesNothing)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=vodivur-DE.MSG\r\nAUTOCREATE=1\r\nLINES=1\r\nTRANSLATIONLINK=1\r\n");
    WriteMsg(u"DE"_qs, {u"515\t000300\tB\t&Übernehmen"_qs});
    const QByteArray before = ReadFile(MsgPath(u"DE"_qs));
    {
        auto m = Create();
        EXPECT_FALSE(m->AutoCreate());
        EXPECT_EQ(m->LinkPort(), 0);
        EXPECT_EQ(m->XMsgStr(515, 3, u"&OK"_qs), u"0 &Übernehmen"_qs);
        EXPECT_EQ(m->XMsgStr(515, 9, u"Other"_qs), u"Other"_qs);
    }
    EXPECT_EQ(ReadFile(MsgPath(u"DE"_qs)), before);
}

TEST_F(DMMsgTest, ReadsTheRemainingSettings)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=/elsewhere/x.MSG\r\nCHARSET=russian\r\nPROTOCOL=1\r\n"
                         "[CREATEDOC]\r\nActive=1\r\nTemplate=doc.dotx\r\nSaveTo=/out/doc.docx\r\nSaveMode=2\r\n");
    auto m = Create();
    EXPECT_EQ(m->MessageFileName(), u"/elsewhere/x.MSG"_qs);
    EXPECT_EQ(m->CharSet(), 204);
    EXPECT_TRUE(m->Table().Protocol());
    EXPECT_TRUE(m->CreateDoc().Active);
    EXPECT_EQ(m->CreateDoc().Template, dir.filePath(u"doc.dotx"_qs));
    EXPECT_EQ(m->CreateDoc().SaveTo, u"/out/doc.docx"_qs);
    EXPECT_EQ(m->CreateDoc().SaveMode, 2);
    m.reset();

    WriteFile(IniPath(), "[LANGUAGE]\r\nCHARSET=unknown\r\n");
    EXPECT_EQ(Create()->CharSet(), 1);
}

TEST_F(DMMsgTest, AFailedSaveIsLoggedAndTheProgramGoesOn)
{
    WriteFile(dir.filePath(u"blocker"_qs), "x");
    WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=blocker/sub/vodivur-DE.MSG\r\n");
    auto m = Create();
    EXPECT_TRUE(m->AutoCreate());
    m->XMsgStr(1, 1, u"One"_qs);
    m->SaveMessageFile();
    EXPECT_TRUE(m->Table().AnyAdd());  // still pending
    EXPECT_EQ(ReadFile(dir.filePath(u"blocker"_qs)), QByteArray("x"));
}

// --- windows --------------------------------------------------------------------------

TEST_F(DMMsgTest, ControlsAreTranslatedByNameAndMissingTextsCollected)
{
    WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=vodivur-DE.MSG\r\nAUTOCREATE=1\r\n");
    WriteMsg(u"DE"_qs, {
                           u"600\t000200\tF\tTestfenster"_qs,
                           u"600\t000300\tL\tBezeichnung"_qs,
                           u"600\t000401\tC\tAnkreuzen wenn aktiv"_qs,
                           u"600\t000500\tB\t&Übernehmen"_qs,
                           u"600\t000600\tR\tArt"_qs,
                           u"600\t000602\tR\tLeer"_qs,
                           u"600\t000700\tO\tDaten"_qs,
                           u"600\t000802\tC\tpsi (Zoll)"_qs,
                           u"600\t000900\tA\tDatum"_qs,
                           u"600\t001000\tM\t&Datei"_qs,
                           u"600\t001100\tM\t&Schließen"_qs,
                           u"600\t001300\tU\tBereit"_qs,
                           u"600\t001401\tH\tZeile zwei"_qs,
                           u"600\t001500\tT\tStammdaten"_qs,
                       });
    auto m = Create();

    QWidget form;
    form.setObjectName(u"FrmTest"_qs);
    form.setWindowTitle(u"Test window"_qs);
    auto* name = new QLabel(u"Name"_qs, &form);
    name->setObjectName(u"lblName"_qs);
    auto* active = new QCheckBox(u"Active"_qs, &form);
    active->setObjectName(u"chkActive"_qs);
    active->setToolTip(u"Tick when active"_qs);
    auto* ok = new QPushButton(u"&OK"_qs, &form);
    ok->setObjectName(u"btnOk"_qs);
    auto* kind = new QGroupBox(u"Kind"_qs, &form);
    kind->setObjectName(u"rgKind"_qs);
    auto* full = new QRadioButton(u"Full"_qs, kind);
    auto* empty = new QRadioButton(u"Empty"_qs, kind);
    auto* pages = new QTabWidget(&form);
    pages->setObjectName(u"pcPages"_qs);
    auto* data = new QWidget;
    data->setObjectName(u"tsData"_qs);
    pages->addTab(data, u"Data"_qs);
    pages->addTab(new QWidget, u"History"_qs);
    auto* unit = new QComboBox(&form);
    unit->setObjectName(u"cbUnit"_qs);
    unit->addItems({u"bar"_qs, u"psi"_qs});
    auto* grid = new QTableWidget(2, 2, &form);
    grid->setObjectName(u"grdEvents"_qs);
    grid->setHorizontalHeaderLabels({u"Date"_qs, u"Kind"_qs});
    auto* menu = new QMenu(u"&File"_qs, &form);
    menu->setObjectName(u"mnuFile"_qs);
    QAction* close = menu->addAction(u"&Close"_qs);
    close->setObjectName(u"miClose"_qs);
    close->setStatusTip(u"Closes the window"_qs);
    auto* blank = new QLabel(&form);
    blank->setObjectName(u"lblBlank"_qs);
    auto* status = new QStatusBar(&form);
    status->setObjectName(u"sbMain"_qs);
    status->addWidget(new QLabel(u"Ready"_qs));
    status->addWidget(new QLabel(u"Plant"_qs));
    auto* memo = new QPlainTextEdit(u"Line one\nLine two"_qs, &form);
    memo->setObjectName(u"mmNote"_qs);

    m->XMsgForm(600, 2, &form);
    const struct {
        int CapId;
        const char16_t* Name;
    } controls[] = {{3, u"lblName"},  {4, u"chkActive"}, {5, u"btnOk"},   {6, u"rgKind"},  {7, u"pcPages"}, {8, u"cbUnit"},
                    {9, u"grdEvents"}, {10, u"mnuFile"}, {11, u"miClose"}, {12, u"lblBlank"}, {13, u"sbMain"}, {14, u"mmNote"},
                    {15, u"tsData"}};
    for (const auto& c : controls)
        EXPECT_TRUE(m->XMsgControl(600, c.CapId, &form, QString::fromUtf16(c.Name))) << c.CapId;
    m->XMsgRadioGroup(600, 6, kind);  // a group box of radio buttons is translated as a radio group
    EXPECT_FALSE(m->XMsgControl(600, 16, &form, u"noSuchControl"_qs));

    EXPECT_EQ(form.windowTitle(), u"Testfenster"_qs);
    EXPECT_EQ(form.property("Tag").toInt(), 600);
    EXPECT_EQ(name->text(), u"Bezeichnung"_qs);
    EXPECT_EQ(active->text(), u"Active"_qs);
    EXPECT_EQ(active->toolTip(), u"Ankreuzen wenn aktiv"_qs);
    EXPECT_EQ(ok->text(), u"&Übernehmen"_qs);
    EXPECT_EQ(kind->title(), u"Art"_qs);
    EXPECT_EQ(full->text(), u"Full"_qs);
    EXPECT_EQ(empty->text(), u"Leer"_qs);
    EXPECT_EQ(pages->tabText(0), u"Stammdaten"_qs);
    EXPECT_EQ(pages->tabText(1), u"History"_qs);
    EXPECT_EQ(unit->itemText(1), u"psi (Zoll)"_qs);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), u"Datum"_qs);
    EXPECT_EQ(menu->title(), u"&Datei"_qs);
    EXPECT_EQ(close->text(), u"&Schließen"_qs);
    EXPECT_EQ(blank->text(), QString());
    EXPECT_EQ(status->findChildren<QLabel*>().at(0)->text(), u"Bereit"_qs);
    EXPECT_EQ(memo->toPlainText(), u"Line one\nZeile zwei"_qs);

    m->ApplyAutocreate();
    QStringList lines;
    m->GetMsgperID(600, lines);
    EXPECT_EQ(lines, (QStringList{
                         u"600\t000200\tF\tTestfenster"_qs,
                         u"600\t000300\tL\tBezeichnung"_qs,
                         u"600\t000400\tC*\tActive"_qs,
                         u"600\t000401\tC\tAnkreuzen wenn aktiv"_qs,
                         u"600\t000500\tB\t&Übernehmen"_qs,
                         u"600\t000600\tR\tArt"_qs,
                         u"600\t000601\tR*\tFull"_qs,
                         u"600\t000602\tR\tLeer"_qs,
                         u"600\t000700\tO\tDaten"_qs,
                         u"600\t000701\tO*\tHistory"_qs,
                         u"600\t000801\tC*\tbar"_qs,
                         u"600\t000802\tC\tpsi (Zoll)"_qs,
                         u"600\t000900\tA\tDatum"_qs,
                         u"600\t000901\tA*\tKind"_qs,
                         u"600\t001000\tM\t&Datei"_qs,
                         u"600\t001100\tM\t&Schließen"_qs,
                         u"600\t001101\tM*\tCloses the window"_qs,
                         u"600\t001300\tU\tBereit"_qs,
                         u"600\t001301\tU*\tPlant"_qs,
                         u"600\t001400\tH*\tLine one"_qs,
                         u"600\t001401\tH\tZeile zwei"_qs,
                         u"600\t001500\tT\tStammdaten"_qs,
                     }));
}

TEST_F(DMMsgTest, GridHeaderListsNumberRowsBehindTheColumns)
{
    auto m = Create();
    QStringList columns{u"Date"_qs, u"Kind"_qs};
    QStringList rows{u"Sum"_qs};
    m->XMsgAdvColumnGrid(610, 1, columns, rows);
    QAction save(u"Save"_qs);
    save.setStatusTip(u"Saves"_qs);
    QAction print(u"Print"_qs);
    m->XMsgActionList(610, 2, {&save, &print});
    m->ApplyAutocreate();
    QStringList lines;
    m->GetMsgperID(610, lines);
    EXPECT_EQ(lines, (QStringList{u"610\t000100\tD*\tDate"_qs, u"610\t000101\tD*\tKind"_qs, u"610\t000121\tD*\tSum"_qs,
                                  u"610\t000200\tA*\tSave"_qs, u"610\t000201\tA*\tSaves"_qs, u"610\t000202\tA*\tPrint"_qs}));
}

TEST_F(DMMsgTest, ActivatingATranslatedFormCallsTheHookWithItsNumber)
{
    auto m = Create();
    QList<int> activated;
    m->LoadFormID = [&](int FormID) { activated.append(FormID); };
    QWidget form;
    QWidget other;
    m->XMsgForm(620, 2, &form);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    QCoreApplication::sendEvent(&other, &activate);  // not translated: not watched
    EXPECT_EQ(activated, QList<int>{620});
    EXPECT_EQ(m->LastForm(), &form);
}

// A window whose texts come from the catalogue; counts its LoadMessages calls.
class TFrmCounted : public TFormMsg {
public:
    explicit TFrmCounted(QList<QString>* Order = nullptr, QString Name = QString()) : FOrder(Order), FName(std::move(Name))
    {
        label = new QLabel(u"Name"_qs, this);
        LoadMessages();
    }
    void LoadMessages() override
    {
        ++loads;
        if (FOrder)
            FOrder->append(FName);
        if (TDMMsg* m = DMMsg()) {
            m->XMsgComment(630, 1, u"Counted window"_qs);
            m->XMsgForm(630, 2, this);
            m->XMsgLabel(630, 3, label);
        }
    }
    int loads = 0;
    QLabel* label = nullptr;

private:
    QList<QString>* FOrder;
    QString FName;
};

class TCountedObject : public IMsgTrans {
public:
    TCountedObject(QList<QString>& Order, QString Name) : FOrder(Order), FName(std::move(Name)) {}
    void LoadMessages() override { FOrder.append(FName); }

private:
    QList<QString>& FOrder;
    QString FName;
};

TEST_F(DMMsgTest, ReloadMessagesReachesWindowsRegisteredObjectsAndStandardDialogs)
{
    auto m = Create();
    QList<QString> order;
    TFrmCounted window(&order, u"window"_qs);
    TCountedObject first(order, u"first"_qs);
    TCountedObject second(order, u"second"_qs);
    TCountedObject gone(order, u"gone"_qs);
    m->MsgClassCreated(&first);
    m->MsgClassCreated(&second);
    m->MsgClassCreated(&gone);
    m->MsgClassDestroyed(&gone);
    m->OnTranslateStdDialogs = [&] { order.append(u"dialogs"_qs); };
    order.clear();
    m->ReloadMessages();
    EXPECT_EQ(order, (QList<QString>{u"window"_qs, u"second"_qs, u"first"_qs, u"dialogs"_qs}));
}

TEST(GetLandAlfaCode, MapsLanguageIds)
{
    const std::pair<int, const char16_t*> cases[] = {{7, u"DE"}, {9, u"UK"}, {18, u"KO"}, {26, u"KR"}, {39, u"LT"},
                                                     {56, u"FO"}, {23, u"--"}, {0, u"--"}, {1000, u"--"}};
    for (const auto& [id, code] : cases)
        EXPECT_EQ(GetLandAlfaCode(id), QString::fromUtf16(code)) << id;
    EXPECT_EQ(GetLandAlfaCode().size(), 2);
}

}  // namespace
