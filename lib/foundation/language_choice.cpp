#include "language_choice.h"

#include "conversions.h"
#include "prompt.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const char* const LanguagePanelProperty = "languageCode";
constexpr int BaseHeight = 75;
constexpr int PanelHeight = 41;

void ColourPanel(QFrame* Panel, bool Ticked)
{
    QPalette pal = Panel->palette();
    pal.setColor(QPalette::Window, Ticked ? QColor(0, 128, 0) : QColor(192, 192, 192));
    Panel->setPalette(pal);
}

}  // namespace

TDlgSelectAppLang::TDlgSelectAppLang(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgSelectAppLang"));
    setWindowTitle(QStringLiteral("Language"));
    setFixedWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panLanguages = new QFrame(this);
    panLanguages->setObjectName(QStringLiteral("panLanguages"));
    auto* langLayout = new QVBoxLayout(panLanguages);
    langLayout->setContentsMargins(0, 0, 0, 0);
    langLayout->setSpacing(0);
    langLayout->setAlignment(Qt::AlignTop);
    layout->addWidget(panLanguages, 1);

    panFix = new QFrame(this);
    panFix->setObjectName(QStringLiteral("panFix"));
    panFix->setAutoFillBackground(true);
    panFix->setFrameShape(QFrame::Panel);
    panFix->installEventFilter(this);
    auto* fixLayout = new QVBoxLayout(panFix);
    cbFixSelection = new QCheckBox(QStringLiteral("Fix selection"), panFix);
    cbFixSelection->setObjectName(QStringLiteral("cbFixSelection"));
    fixLayout->addWidget(cbFixSelection);
    layout->addWidget(panFix, 0, Qt::AlignBottom);
    ColourPanel(panFix, false);
    connect(cbFixSelection, &QCheckBox::toggled, this, [this](bool On) { ColourPanel(panFix, On); });
}

bool TDlgSelectAppLang::FixSelection() const
{
    return cbFixSelection->isChecked();
}

QStringList TDlgSelectAppLang::LanguageCodes(const QString& Langs)
{
    QStringList codes;
    for (const QString& entry : Langs.split(u',')) {
        const QString code = DelSpace(entry);
        if (code.isEmpty())
            break;
        codes.append(code.toUpper());
    }
    return codes;
}

void TDlgSelectAppLang::FormShow()
{
    for (QLabel* old : panLanguages->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    int height = BaseHeight;
    for (const QString& code : LanguageCodes(FLangs)) {
        auto* panel = new QLabel(code, panLanguages);
        panel->setObjectName(QStringLiteral("panLang") + code);
        panel->setProperty(LanguagePanelProperty, code);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFixedHeight(PanelHeight);
        panel->setCursor(Qt::PointingHandCursor);
        QFont f = panel->font();
        f.setPointSize(12);
        f.setBold(true);
        panel->setFont(f);
        panel->installEventFilter(this);
        panLanguages->layout()->addWidget(panel);
        panel->show();  // made while the window is being shown
        height += PanelHeight;
    }
    setFixedHeight(height);
}

void TDlgSelectAppLang::ChooseLanguage(const QString& Code)
{
    MainLang = Code;
    done(mrOk);
}

void TDlgSelectAppLang::showEvent(QShowEvent* Event)
{
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::showEvent(Event);
}

bool TDlgSelectAppLang::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        if (Watched == panFix) {
            cbFixSelection->setChecked(true);
            return true;
        }
        const QVariant code = Watched->property(LanguagePanelProperty);
        if (code.isValid()) {
            ChooseLanguage(code.toString());
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

bool SelectAppLang(const QString& Langs, QString& Code, bool& Fix, IPrompt* Prompt)
{
    TDlgSelectAppLang dlg;
    dlg.SetLangs(Langs);
    if (PromptOr(Prompt)->ExecDialog(dlg) != mrOk || dlg.MainLang.isEmpty())
        return false;
    Code = dlg.MainLang;
    Fix = dlg.FixSelection();
    return true;
}

bool ChooseAppLangAtStart(const QStringList& Langs, QString& Code, bool& Fix)
{
    return SelectAppLang(Langs.join(u','), Code, Fix);
}
