#include "window_state.h"

#include "ini_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test keeps its per-user files in a folder of its own (home and XDG data home).
class WindowStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", dir.filePath(u"home"_qs).toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath(u"data"_qs).toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        if (savedData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedData);
    }

    QString UserFile() const
    {
        return dir.filePath(u"data/FormSize/"_qs) + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
            + u".INI"_qs;
    }
    QString Entry(const QString& Section, const QString& Key) const
    {
        return TIniFile(UserFile(), false).ReadString(Section, Key, QString());
    }
    void SetEntry(const QString& Section, const QString& Key, const QString& Value) const
    {
        TIniFile ini(UserFile());
        ini.WriteString(Section, Key, Value);
    }
    static std::unique_ptr<QWidget> Form(const QString& Title)
    {
        auto form = std::make_unique<QWidget>();
        form->setWindowTitle(Title);
        form->resize(300, 200);
        return form;
    }

    QTemporaryDir dir;
    QByteArray savedHome;
    QByteArray savedData;
};

}  // namespace

TEST_F(WindowStateTest, NormalAndMaximisedFormsReopenAsTheyWereLeft)
{
    auto form = Form(u"Cylinder"_qs);
    form->move(120, 80);
    form->resize(640, 480);
    form->show();
    SaveFormStatus(form.get(), true);
    EXPECT_EQ(Entry(u"winsize"_qs, u"CYLINDER"_qs), u"120,80,640,480,N"_qs);

    auto again = Form(u"Cylinder"_qs);
    RestoreFormStatus(again.get(), true);
    EXPECT_EQ(again->pos(), QPoint(120, 80));
    EXPECT_EQ(again->size(), QSize(640, 480));

    form->showMaximized();
    SaveFormStatus(form.get(), true);
    EXPECT_TRUE(Entry(u"WINSIZE"_qs, u"Cylinder"_qs).endsWith(u",X"_qs));
    auto third = Form(u"Cylinder"_qs);
    RestoreFormStatus(third.get(), true);
    EXPECT_TRUE(third->windowState() & Qt::WindowMaximized);

    form->showMinimized();  // a minimised form writes nothing
    SetEntry(u"WINSIZE"_qs, u"Cylinder"_qs, u"1,2,300,300,N"_qs);
    SaveFormStatus(form.get(), true);
    EXPECT_EQ(Entry(u"WINSIZE"_qs, u"Cylinder"_qs), u"1,2,300,300,N"_qs);
}

TEST_F(WindowStateTest, EntriesArePlacedOnTheDesktopAndBrokenSizesAreNotApplied)
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    const struct {
        const char16_t* Value;
        QPoint Pos;
        QSize Size;
    } cases[] = {
        {u"5000,4000,640,480,N", QPoint(desktop.width() - 100, desktop.height() - 100), QSize(640, 480)},
        {u"-20,10,640,480,N", QPoint(-20, 10), QSize(640, 480)},
        {u"30,40", QPoint(30, 40), QSize(300, 200)},  // cut entry: the size stays as designed
        {u"a,b,c,d,e", QPoint(0, 0), QSize(300, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Value).toStdString());
        SetEntry(u"WINSIZE"_qs, u"Gas"_qs, QString::fromUtf16(c.Value));
        auto form = Form(u"Gas"_qs);
        RestoreFormStatus(form.get(), true);
        EXPECT_EQ(form->pos(), c.Pos);
        EXPECT_EQ(form->size(), c.Size);
        EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
    }
}

TEST_F(WindowStateTest, FormsWithoutTitleAreNeitherSavedNorRestored)
{
    auto form = Form(QString());
    form->move(10, 10);
    SaveFormStatus(form.get(), true);
    EXPECT_TRUE(TIniFile(UserFile(), false).ReadSection(u"WINSIZE"_qs).isEmpty());
    SetEntry(u"WINSIZE"_qs, QString(), u"50,60,700,500,N"_qs);
    RestoreFormStatus(form.get(), true);
    EXPECT_EQ(form->size(), QSize(300, 200));
}

TEST_F(WindowStateTest, MdiChildrenKeepTheirDesignedSizeForMaximisedEntriesAndStayInsideTheArea)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* child = new QWidget;
    child->setWindowTitle(u"Pallet"_qs);
    QMdiSubWindow* sub = area.addSubWindow(child);
    sub->resize(300, 200);
    sub->show();

    sub->showMaximized();
    SaveFormStatus(child, true);
    EXPECT_EQ(Entry(u"WINSIZE"_qs, u"Pallet"_qs), QString());  // a maximised MDI child writes nothing
    sub->showNormal();
    sub->resize(300, 200);

    SetEntry(u"WINSIZE"_qs, u"Pallet"_qs, u"10,20,400,300,X"_qs);
    RestoreFormStatus(child, true);
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->size(), QSize(300, 200));

    sub->move(5, 5);
    SetEntry(u"WINSIZE"_qs, u"Pallet"_qs, u"9000,40,400,300,N"_qs);
    RestoreFormStatus(child, true);
    EXPECT_EQ(sub->pos(), QPoint(5, 40));  // a left beyond the area keeps the current one
    EXPECT_EQ(sub->size(), QSize(400, 300));
}

TEST_F(WindowStateTest, SplitterHandlesReturnUnlessANeighbourWouldGetTooNarrow)
{
    const auto build = [] {
        auto form = Form(u"Retest"_qs);
        form->resize(600, 400);
        auto* layout = new QVBoxLayout(form.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* splitter = new QSplitter(Qt::Horizontal);
        splitter->setObjectName(u"SplitterMain"_qs);
        splitter->setHandleWidth(4);
        for (int i = 0; i < 3; ++i) {
            auto* pane = new QLabel(QString::number(i));
            pane->setMinimumWidth(1);
            splitter->addWidget(pane);
        }
        layout->addWidget(splitter);
        form->show();
        QApplication::processEvents();
        return form;
    };
    auto form = build();
    auto* splitter = form->findChild<QSplitter*>(u"SplitterMain"_qs);
    splitter->setSizes({150, 250, 192});
    SaveSplitterPos(form.get(), true);
    EXPECT_EQ(Entry(u"SPLITTERSIZE"_qs, u"Retest.SplitterMain"_qs), u"150,0"_qs);
    EXPECT_EQ(Entry(u"SPLITTERSIZE"_qs, u"Retest.SplitterMain_2"_qs), u"404,0"_qs);

    auto again = build();
    auto* other = again->findChild<QSplitter*>(u"SplitterMain"_qs);
    other->setSizes({196, 196, 200});
    LoadSplitterPos(again.get(), true);
    EXPECT_EQ(other->sizes(), (QList<int>{150, 250, 192}));

    // A handle that would leave a neighbour of 29 pixels or less stays where it is; so does
    // one whose saved place lies outside the form.
    SetEntry(u"SPLITTERSIZE"_qs, u"Retest.SplitterMain"_qs, u"15,0"_qs);
    SetEntry(u"SPLITTERSIZE"_qs, u"Retest.SplitterMain_2"_qs, u"700,0"_qs);
    LoadSplitterPos(again.get(), true);
    EXPECT_EQ(other->sizes(), (QList<int>{150, 250, 192}));

    // Another key prefix reads other entries.
    SetEntry(u"SPLITTERSIZE"_qs, u"Copy.SplitterMain"_qs, u"100,0"_qs);
    LoadSplitterPos(again.get(), true, u"Copy"_qs);
    EXPECT_EQ(other->sizes(), (QList<int>{100, 300, 192}));
}

TEST_F(WindowStateTest, AFileOfTheOlderPlaceMovesToTheUserDataFolder)
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u".INI"_qs;
    const QString old = dir.filePath(u"home/FormSize/"_qs) + name;
    QDir().mkpath(QFileInfo(old).absolutePath());
    {
        TIniFile ini(old);
        ini.WriteString(u"WINSIZE"_qs, u"Plant"_qs, u"11,12,500,400,N"_qs);
    }
    auto form = Form(u"Plant"_qs);
    RestoreFormStatus(form.get(), true);
    EXPECT_EQ(form->pos(), QPoint(11, 12));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(UserFile()));
    EXPECT_EQ(OpenInifile(true)->FileName(), UserFile());
}
