#include "form_msg_generator.h"

#include "gui_test.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class T>
T* Named(QWidget* Parent, const char* Name)
{
    auto* w = new T(Parent);
    w->setObjectName(QString::fromLatin1(Name));
    return w;
}

QPushButton* BitmapButton(QWidget* Parent, const char* Name)
{
    auto* b = Named<QPushButton>(Parent, Name);
    QPixmap pm(8, 8);
    pm.fill(Qt::green);
    b->setIcon(QIcon(pm));
    return b;
}

QStringList Lines(const QString& Code)
{
    return Code.split(u'\n');
}

}  // namespace

TEST(FormMsgGenerator, OperationPerControlClass)
{
    QWidget form;
    auto* tabs = Named<QTabWidget>(&form, "pcPages");
    auto* page = Named<QWidget>(nullptr, "tsFirst");
    tabs->addTab(page, QStringLiteral("First"));
    auto* radios = Named<QGroupBox>(&form, "rgKind");
    Named<QRadioButton>(radios, "rbA");
    QMenu menu;
    QAction* menuItem = menu.addAction(QStringLiteral("Open"));
    QAction action(QStringLiteral("Run"));
    QStringListModel list;
    auto* plainFrame = Named<QFrame>(&form, "panTop");
    struct Case {
        QObject* Control;
        const char* Operation;
    };
    const Case cases[] = {
        {BitmapButton(&form, "btOk"), "XMsgBitBtn"},
        {Named<QToolButton>(&form, "sbFind"), "XMsgSpeedButton"},
        {Named<QPushButton>(&form, "btPlain"), "XMsgButton"},
        {Named<QComboBox>(&form, "cbGas"), "XMsgComboBox"},
        {&menu, "XMsgMenuItem"},
        {menuItem, "XMsgMenuItem"},
        {Named<QLabel>(&form, "lbName"), "XMsgLabel"},
        {Named<QCheckBox>(&form, "cbActive"), "XMsgCheckBox"},
        {&action, "XMsgAction"},
        {Named<QTabBar>(&form, "tbNotebook"), "XMsgTabbedNotebook"},
        {radios, "XMsgRadioGroup"},
        {Named<QGroupBox>(&form, "gbData"), "XMsgGroupBox"},
        {Named<QTableWidget>(&form, "sgList"), "XMsgAdvStringGrid"},
        {plainFrame, "XMsgPanel"},
        {Named<QStatusBar>(&form, "sbStatus"), "XMsgStatusBar"},
        {tabs, "XMsgPageControl"},
        {page, "XMsgTabSheet"},
        {Named<QPlainTextEdit>(&form, "mNote"), "XMsgMemo"},
        {&list, "XMsgStrList"},
        {Named<QRadioButton>(&form, "rbAlone"), "XMsgStrList"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MsgOperationOf(c.Control), QString::fromLatin1(c.Operation)) << c.Operation;
    list.setObjectName(QStringLiteral("slItems"));
    EXPECT_TRUE(IsTranslatableControl(&list));
    EXPECT_FALSE(IsTranslatableControl(form.findChild<QRadioButton*>(QStringLiteral("rbAlone"))));
    EXPECT_FALSE(IsTranslatableControl(Named<QLabel>(&form, "")));
}

TEST(FormMsgGenerator, SampleFormGivesCommentFormAndNumberedControlCalls)
{
    QWidget form;
    form.setWindowTitle(QStringLiteral("Sample"));
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(Named<QLabel>(&form, "lbName"));
    layout->addWidget(BitmapButton(&form, "btOk"));
    TFrmCompoToMsg gen;
    gen.SetTranslateForm(&form);
    EXPECT_EQ(gen.windowTitle(), QStringLiteral("Translate Sample"));
    gen.LoadForm(&form);
    ASSERT_EQ(gen.ListedControls().size(), 2);
    EXPECT_EQ(FindControl<QPlainTextEdit>(&gen, QStringLiteral("MCode"))->toPlainText(),
              QStringLiteral("lbName - QLabel\nbtOk - QPushButton"));

    FindControl<QLineEdit>(&gen, QStringLiteral("edFormID"))->setText(QStringLiteral("MSG_FORM_SAMPLE"));
    ClickButton(&gen, QStringLiteral("btCode"));
    const QStringList lines = Lines(FindControl<QPlainTextEdit>(&gen, QStringLiteral("MCode"))->toPlainText());
    const QString rule(64, u'=');
    EXPECT_EQ(lines, (QStringList{
                         QString(), rule, QString(), QString(), rule, QString(),
                         QStringLiteral("  DMMsg()->XMsgComment    (MSG_FORM_SAMPLE,    0, u\"Sample\"_qs);"),
                         QStringLiteral("  DMMsg()->XMsgForm       (MSG_FORM_SAMPLE,    1, this);"),
                         QStringLiteral("  DMMsg()->XMsgLabel      (MSG_FORM_SAMPLE,    2, lbName);"),
                         QStringLiteral("  DMMsg()->XMsgBitBtn     (MSG_FORM_SAMPLE,    3, btOk);"),
                     }));
}

TEST(FormMsgGenerator, StringListsAndTextVariablesWithProperties)
{
    QStringListModel list;
    list.setObjectName(QStringLiteral("slItems"));
    QLabel label;
    label.setObjectName(QStringLiteral("lbX"));
    TMsgCodeInput in;
    in.FormId = QStringLiteral("F");
    in.Controls = {&label, &list};
    in.Vars = QStringLiteral("FUndefined = 'Undefined'\nFLong =\n  'two \"parts\"\n  joined' ;\nno variable here\nFBroken = no quote");
    in.Properties = true;
    const QStringList lines = Lines(GenerateMsgCode(in));
    const QString rule(64, u'=');
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("// Property zum externen Zugriff auf FUndefined"),
                         QStringLiteral("QString Undefined() const { return FUndefined; }  void SetUndefined(const QString& Value) { FUndefined = Value; }"),
                         QStringLiteral("// Property zum externen Zugriff auf FLong"),
                         QStringLiteral("QString Long() const { return FLong; }  void SetLong(const QString& Value) { FLong = Value; }"),
                         QString(), rule, QString(),
                         QStringLiteral("// Undefined"), QStringLiteral("QString FUndefined;"),
                         QStringLiteral("// two \"parts\"   joined"), QStringLiteral("QString FLong;"),
                         QString(), rule, QString(),
                         QStringLiteral("  DMMsg()->XMsgComment    (F,    0, Kommentar);"),
                         QStringLiteral("  DMMsg()->XMsgLabel      (F,    1, lbX);"),
                         QStringLiteral("  DMMsg()->XMsgStrList    (F,    2, slItems.);"),
                         QStringLiteral("  FUndefined = DMMsg()->XMsgStr        (F,    3, u\"Undefined\"_qs);"),
                         QStringLiteral("  FLong = DMMsg()->XMsgStr        (F,    4, u\"two \\\"parts\\\"   joined\"_qs);"),
                     }));
}

TEST(FormMsgGenerator, ListCanBeReorderedAndThinnedOut)
{
    TFrmCompoToMsg gen;
    gen.LoadForm(&gen);  // the window handles itself at first
    const QList<QObject*> all = gen.ListedControls();
    ASSERT_GE(all.size(), 5);
    QStringList names;
    for (QObject* o : all)
        names.append(o->objectName());
    EXPECT_TRUE(names.contains(QStringLiteral("test1")));
    EXPECT_TRUE(names.contains(QStringLiteral("Action2")));
    EXPECT_TRUE(names.indexOf(QStringLiteral("btUp")) < names.indexOf(QStringLiteral("panLeft")));  // children first

    auto* list = FindControl<QListWidget>(&gen, QStringLiteral("lbComponents"));
    auto* up = FindControl<QToolButton>(&gen, QStringLiteral("btUp"));
    auto* down = FindControl<QToolButton>(&gen, QStringLiteral("btDown"));
    list->setCurrentRow(0);
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    ClickButton(&gen, QStringLiteral("btDown"));
    EXPECT_EQ(gen.ListedControls().at(1), all.at(0));
    EXPECT_EQ(gen.ListedControls().at(0), all.at(1));
    list->setCurrentRow(list->count() - 1);
    EXPECT_FALSE(down->isEnabled());
    ClickButton(&gen, QStringLiteral("btDel"));
    EXPECT_EQ(gen.ListedControls().size(), all.size() - 1);

    // Clicking an entry shows its control for a moment.
    QLabel* name = FindControl<QLabel>(&gen, QStringLiteral("lbName"));
    gen.show();
    const int row = names.indexOf(QStringLiteral("lbName"));
    gen.LoadForm(&gen);
    gen.ShowEntry(row);
    EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(Qt::red));
    QTest::qWait(300);
    EXPECT_NE(name->palette().color(QPalette::WindowText), QColor(Qt::red));
}
