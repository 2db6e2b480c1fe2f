#include "splash.h"

#include "error_log.h"
#include "gui_test.h"
#include "x_label.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

void FreePendingWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString LabelText(QWidget* Root, const char* Name)
{
    QLabel* l = FindControl<QLabel>(Root, QString::fromLatin1(Name));
    return l ? l->text() : QString();
}

}  // namespace

TEST(Splash, InitShowsTitleMemoAndStartStatus)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vodivur"));
    TfrmSplash* s = InitSplash(2, QStringLiteral("Gas cylinder records"));
    ASSERT_EQ(Splash(), s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Vodivur"));
    EXPECT_EQ(LabelText(s, "lblName"), QStringLiteral("Vodivur"));
    EXPECT_EQ(LabelText(s, "lbMemo"), QStringLiteral("Gas cylinder records"));
    EXPECT_EQ(LabelText(s, "lbStatus"), QStringLiteral("Starte..."));
    EXPECT_EQ(LabelText(s, "lblVersion"), GetVersionStr());
    EXPECT_EQ(LabelText(s, "labUnicode"), QStringLiteral("unicode supported - 투영 من قبل 技術"));
    EXPECT_TRUE(FindControl<QLabel>(s, QStringLiteral("labLeading"))->isVisible());
    EXPECT_EQ(s->Progress()->maximum(), 2);
    EXPECT_EQ(s->Progress()->value(), 0);
    SaveScreenshot(s, QStringLiteral("splash"));
    s->close();
    FreePendingWindows();
    EXPECT_EQ(Splash(), nullptr);
    QGuiApplication::setApplicationDisplayName(QString());
}

TEST(Splash, StepsStopAtTheMaximumAndUpdateTextDoesNotAdvance)
{
    TfrmSplash* s = InitSplash(2, QString());
    IUpdateInfo* info = s;
    info->Step(QStringLiteral("Loading datamodules"));
    EXPECT_EQ(s->Progress()->value(), 1);
    info->UpdateText(QStringLiteral("Checking schema"));
    EXPECT_EQ(s->Progress()->value(), 1);
    EXPECT_EQ(s->StatusText(), QStringLiteral("Checking schema"));
    info->Step(QStringLiteral("Creating main window"));
    info->Step(QStringLiteral("one too many"));
    EXPECT_EQ(s->Progress()->value(), s->Progress()->maximum());
    EXPECT_EQ(s->StatusText(), QStringLiteral("one too many"));
    info->AddSteps(3);
    EXPECT_EQ(s->Progress()->maximum(), 5);
    info->Step(QStringLiteral("schema step"));
    EXPECT_EQ(s->Progress()->value(), 3);
    // A second InitSplash replaces the first window.
    QPointer<TfrmSplash> first = s;
    TfrmSplash* second = InitSplash(1, QString());
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Splash(), second);
    delete second;
    EXPECT_EQ(Splash(), nullptr);
}

TEST(Splash, StatusTextsGoToTheErrorLogWhenAsked)
{
    QTemporaryDir dir;
    const QString previous = ErrorFileName(QStringLiteral(".err"), false);
    const QString log = dir.filePath(QStringLiteral("splash.err"));
    SetLogName(log);
    TfrmSplash* s = InitSplash(3, QString());
    s->Step(QStringLiteral("not logged"));
    s->SetPushToErrorLog(true);
    s->Step(QStringLiteral("Loading datamodules"));
    s->UpdateText(QStringLiteral("Checking schema 431"));
    delete s;
    SetLogName(previous);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(u"Loading datamodules"));
    EXPECT_TRUE(text.contains(u"Checking schema 431"));
    EXPECT_FALSE(text.contains(u"not logged"));
}

TEST(XLabel, CaptionPassesOfEachStyle)
{
    QPalette pal;
    pal.setColor(QPalette::Dark, Qt::darkGray);
    pal.setColor(QPalette::Light, Qt::white);
    const QColor shadow(Qt::red);
    EXPECT_TRUE(CaptionPasses(csNormal, pal, shadow, 2).isEmpty());
    EXPECT_EQ(CaptionPasses(csRaised, pal, shadow, 2),
              (QList<TCaptionPass>{{QPoint(1, 1), QColor(Qt::darkGray)}, {QPoint(-1, -1), QColor(Qt::white)}}));
    EXPECT_EQ(CaptionPasses(csRecessed, pal, shadow, 2),
              (QList<TCaptionPass>{{QPoint(1, 1), QColor(Qt::white)}, {QPoint(-1, -1), QColor(Qt::darkGray)}}));
    EXPECT_EQ(CaptionPasses(csShadow, pal, shadow, 4), (QList<TCaptionPass>{{QPoint(4, 4), shadow}}));
}

TEST(XLabel, ShadowIsDrawnDepthPixelsRightAndDown)
{
    TXLabel label;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    label.setFont(f);
    label.SetCaption(QStringLiteral("I"));
    label.SetStyle(csShadow);
    label.SetShadowDepth(4);
    label.SetShadowColor(Qt::red);
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    label.setPalette(pal);
    label.resize(label.sizeHint() + QSize(8, 8));
    QImage img(label.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    label.render(&img);
    // Rightmost and lowest pixel of each colour: the shadow's are 4 further right and down.
    QPoint maxRed(-1, -1), maxBlue(-1, -1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (c == qRgb(255, 0, 0))
                maxRed = QPoint(std::max(maxRed.x(), x), std::max(maxRed.y(), y));
            if (c == qRgb(0, 0, 255))
                maxBlue = QPoint(std::max(maxBlue.x(), x), std::max(maxBlue.y(), y));
        }
    ASSERT_GE(maxBlue.x(), 0);
    EXPECT_EQ(maxRed - maxBlue, QPoint(4, 4));
}

TEST(XLabel, RotationSizesAndStartPoints)
{
    struct Case {
        int Angle;
        QSize Size;
        QPoint Origin;
    };
    const int w = 100, h = 20;
    const Case cases[] = {
        {0, {100, 20}, {0, 0}},
        {90, {20, 100}, {0, 100}},
        {180, {100, 20}, {100, 20}},
        {270, {20, 100}, {20, 0}},
        {45, {85, 85}, {0, 71}},
        {360, {100, 20}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angle);
        EXPECT_EQ(RotatedCaptionSize(c.Angle, w, h), c.Size);
        EXPECT_EQ(RotatedCaptionOrigin(c.Angle, w, h), c.Origin);
    }
}

TEST(XLabel, Angle90SwapsWidthAndHeightOfTheLabel)
{
    TXLabel label;
    label.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    label.SetCaption(QStringLiteral("Cylinder"));
    const QSize flat = label.size();
    ASSERT_GT(flat.width(), flat.height());
    label.SetAngle(90);
    EXPECT_EQ(label.size(), flat.transposed());
    label.SetAngle(0);
    EXPECT_EQ(label.size(), flat);
}

TEST(XLabel, ButtonModeLooksAndMouse)
{
    TXLabel label;
    label.SetCaption(QStringLiteral("Press"));
    label.SetBorder(true);
    label.SetStyle(csRecessed);
    label.resize(80, 24);
    label.SetButton(true);
    EXPECT_FALSE(label.Border());
    EXPECT_EQ(label.ButtonWidth(), 80);
    EXPECT_EQ(label.ButtonHeight(), 24);
    EXPECT_EQ(label.EffectiveStyle(), csRaised);  // the up-style of a recessed caption

    int clicks = 0;
    QObject::connect(&label, &TXLabel::Click, [&] { ++clicks; });
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(label.ButtonState(), btPressed);
    EXPECT_EQ(label.EffectiveStyle(), csRecessed);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(label.ButtonState(), btRaised);
    EXPECT_EQ(clicks, 1);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&label, &enter);
    EXPECT_EQ(label.ButtonState(), btMouseOver);
    EXPECT_EQ(label.CaptionColor(), label.MoveCaptionColor());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.MouseState(), mtNone);
    EXPECT_NE(label.CaptionColor(), label.MoveCaptionColor());

    label.setEnabled(false);
    EXPECT_EQ(label.ButtonState(), btDisabled);
    EXPECT_EQ(label.EffectiveStyle(), csRecessed);
    EXPECT_EQ(label.CaptionColor(), label.palette().color(QPalette::Disabled, QPalette::WindowText));

    label.SetButton(false);
    EXPECT_TRUE(label.AutoSize());
    label.SetButtonWidth(120);
    EXPECT_FALSE(label.AutoSize());
    EXPECT_EQ(label.width(), 120);
}
