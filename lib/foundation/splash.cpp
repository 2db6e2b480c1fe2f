#include "splash.h"

#include "error_log.h"
#include "x_label.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace {

QPointer<TfrmSplash> g_splash;

QLabel* NewLabel(QWidget* Parent, const char* Name, const QRect& Geometry)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setGeometry(Geometry);
    return label;
}

QString ApplicationTitle()
{
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

}  // namespace

TfrmSplash::TfrmSplash(bool Taskbar)
    : QWidget(nullptr, (Taskbar ? Qt::Window : Qt::SplashScreen) | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(480, 280);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    imgBackGround = NewLabel(this, "imgBackGround", rect());
    imgLogo = NewLabel(this, "imgLogo", QRect(16, 16, 64, 64));
    ProgramIcon = NewLabel(this, "ProgramIcon", QRect(400, 16, 64, 64));
    ProgramIcon->setScaledContents(true);

    XLabel = new TXLabel(this);
    XLabel->setObjectName(QStringLiteral("XLabel"));
    XLabel->move(96, 16);
    QFont heading = font();
    heading.setPointSize(10);
    XLabel->setFont(heading);
    XLabel->SetStyle(csShadow);
    XLabel->SetShadowDepth(1);
    XLabel->SetCaption(QCoreApplication::organizationName());

    lblName = NewLabel(this, "lblName", QRect(96, 36, 296, 36));
    QFont big = font();
    big.setPointSize(18);
    big.setBold(true);
    lblName->setFont(big);
    lblVersion = NewLabel(this, "lblVersion", QRect(96, 76, 296, 20));

    LedLine = new QFrame(this);
    LedLine->setObjectName(QStringLiteral("LedLine"));
    LedLine->setGeometry(16, 104, 448, 3);
    LedLine->setAutoFillBackground(true);
    QPalette led = LedLine->palette();
    led.setColor(QPalette::Window, QColor(0, 128, 0));
    LedLine->setPalette(led);

    lbMemo = NewLabel(this, "lbMemo", QRect(16, 116, 448, 60));
    lbMemo->setWordWrap(true);
    lbMemo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    labUnicode = NewLabel(this, "labUnicode", QRect(16, 180, 300, 20));
    labUnicode->setText(QStringLiteral("unicode supported - 투영 من قبل 技術"));
    labLeading = NewLabel(this, "labLeading", QRect(330, 180, 134, 20));
    labLeading->setText(QStringLiteral("主要な"));
    for (QLabel* l : {labUnicode, labLeading}) {
        l->setAutoFillBackground(false);
        l->setVisible(true);
    }

    lbStatus = NewLabel(this, "lbStatus", QRect(16, 216, 448, 20));
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setGeometry(16, 244, 448, 18);
    pbProgress->setRange(0, 0);
    pbProgress->setValue(0);
    pbProgress->setTextVisible(false);
}

TfrmSplash::~TfrmSplash() = default;

QString TfrmSplash::StatusText() const
{
    return lbStatus->text();
}

void TfrmSplash::ShowStatus(const QString& Text)
{
    lbStatus->setText(Text);
    if (FPushToErrorLog)
        ToErrorLog(Text);
    if (isVisible()) {
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TfrmSplash::AddSteps(int _value)
{
    pbProgress->setMaximum(pbProgress->maximum() + _value);
}

void TfrmSplash::Step(const QString& _Text)
{
    pbProgress->setValue(std::min(std::max(pbProgress->value(), 0) + 1, pbProgress->maximum()));
    ShowStatus(_Text);
}

void TfrmSplash::UpdateText(const QString& _text)
{
    ShowStatus(_text);
}

TfrmSplash* InitSplash(int Steps, const QString& Memo, bool Taskbar)
{
    delete g_splash.data();
    auto* s = new TfrmSplash(Taskbar);
    g_splash = s;
    static bool freedAtEnd = false;
    if (!freedAtEnd && QCoreApplication::instance()) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                         [] { delete g_splash.data(); });
        freedAtEnd = true;
    }
    s->pbProgress->setRange(0, std::max(0, Steps));
    s->pbProgress->setValue(0);
    const QString title = ApplicationTitle();
    s->lblName->setText(title);
    s->setWindowTitle(title);
    s->lblVersion->setText(GetVersionStr());
    s->lbMemo->setText(Memo);
    s->lbStatus->setText(QStringLiteral("Starte..."));
    const QIcon icon = QApplication::windowIcon();
    s->setWindowIcon(icon);
    if (!icon.isNull())
        s->ProgramIcon->setPixmap(icon.pixmap(64, 64));
    s->show();
    return s;
}

TfrmSplash* Splash()
{
    return g_splash.data();
}
