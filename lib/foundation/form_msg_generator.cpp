#include "form_msg_generator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int OperationWidth = 15;
constexpr int FlashMs = 200;
const char* const StrListOp = "XMsgStrList";

bool IsInternal(const QObject* O)
{
    return O->objectName().startsWith(u"qt_");
}

bool IsMenuAction(const QAction* A)
{
    for (const QObject* o : A->associatedObjects())
        if (qobject_cast<const QMenu*>(o))
            return true;
    return qobject_cast<const QMenu*>(A->parent()) != nullptr;
}

bool IsTabPage(const QObject* O)
{
    const auto* stack = qobject_cast<const QStackedWidget*>(O->parent());
    return O->isWidgetType() && stack && qobject_cast<const QTabWidget*>(stack->parent());
}

// Text numbers are written right-aligned in four places. Leading zeros would make them octal
// numbers in C++ (0010 is 8), so the places are filled with blanks.
QString Number(int N)
{
    return QString::number(N).rightJustified(4, u' ');
}

QString Call(const QString& Operation, const QString& FormId, int N, const QString& Argument)
{
    return QStringLiteral("  DMMsg()->") + Operation.leftJustified(OperationWidth, u' ') + u'(' + FormId +
           QStringLiteral(", ") + Number(N) + QStringLiteral(", ") + Argument + QStringLiteral(");");
}

QString StringLiteral(const QString& Text)
{
    QString t = Text;
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return QStringLiteral("u\"") + t + QStringLiteral("\"_qs");
}

struct TTextVar {
    QString Name;
    QString Value;
};

// The variable lines: a line with "=" names a variable; its value is the quoted text from the
// first "'" on that line or a later one to the next "'", later lines joined with a blank. A
// line whose value has no closing quote is skipped.
QList<TTextVar> TextVars(const QString& Vars)
{
    const QStringList lines = Vars.split(u'\n');
    QList<TTextVar> vars;
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq < 0)
            continue;
        QString joined = lines[i];
        for (int k = i + 1; k < lines.size(); ++k)
            joined += u' ' + lines[k];
        const qsizetype open = joined.indexOf(u'\'');
        const qsizetype close = open < 0 ? -1 : joined.indexOf(u'\'', open + 1);
        if (close < 0)
            continue;
        QString name = lines[i].left(eq).trimmed();
        name.remove(u'\r');
        vars.append({name, joined.mid(open + 1, close - open - 1).remove(u'\r')});
    }
    return vars;
}

}  // namespace

QString MsgOperationOf(const QObject* Control)
{
    if (const auto* push = qobject_cast<const QPushButton*>(Control))
        return push->icon().isNull() ? QStringLiteral("XMsgButton") : QStringLiteral("XMsgBitBtn");
    if (qobject_cast<const QToolButton*>(Control))
        return QStringLiteral("XMsgSpeedButton");
    if (qobject_cast<const QComboBox*>(Control))
        return QStringLiteral("XMsgComboBox");
    if (qobject_cast<const QMenu*>(Control))
        return QStringLiteral("XMsgMenuItem");
    if (const auto* action = qobject_cast<const QAction*>(Control))
        return IsMenuAction(action) ? QStringLiteral("XMsgMenuItem") : QStringLiteral("XMsgAction");
    if (qobject_cast<const QLabel*>(Control))
        return QStringLiteral("XMsgLabel");
    if (qobject_cast<const QCheckBox*>(Control))
        return QStringLiteral("XMsgCheckBox");
    if (qobject_cast<const QTabBar*>(Control))
        return QStringLiteral("XMsgTabbedNotebook");
    if (const auto* group = qobject_cast<const QGroupBox*>(Control))
        return group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly).isEmpty()
                   ? QStringLiteral("XMsgGroupBox")
                   : QStringLiteral("XMsgRadioGroup");
    if (qobject_cast<const QTableWidget*>(Control))
        return QStringLiteral("XMsgAdvStringGrid");
    if (Control && Control->metaObject() == &QFrame::staticMetaObject)
        return QStringLiteral("XMsgPanel");
    if (qobject_cast<const QStatusBar*>(Control))
        return QStringLiteral("XMsgStatusBar");
    if (qobject_cast<const QTabWidget*>(Control))
        return QStringLiteral("XMsgPageControl");
    if (Control && IsTabPage(Control))
        return QStringLiteral("XMsgTabSheet");
    if (qobject_cast<const QPlainTextEdit*>(Control) || qobject_cast<const QTextEdit*>(Control))
        return QStringLiteral("XMsgMemo");
    return QString::fromLatin1(StrListOp);
}

bool IsTranslatableControl(const QObject* Control)
{
    if (!Control || Control->objectName().isEmpty() || IsInternal(Control))
        return false;
    return MsgOperationOf(Control) != QLatin1String(StrListOp) || qobject_cast<const QStringListModel*>(Control);
}

QList<QObject*> WalkControls(QObject* Form)
{
    QList<QObject*> out;
    if (!Form)
        return out;
    for (QObject* child : Form->children()) {
        out += WalkControls(child);
        if (!child->objectName().isEmpty() && !IsInternal(child))
            out.append(child);
    }
    return out;
}

QString GenerateMsgCode(const TMsgCodeInput& Input)
{
    const QString& f = Input.FormId;
    QStringList calls;
    int n = 0;
    if (Input.Properties) {
        calls.append(Call(QStringLiteral("XMsgComment"), f, n++, QStringLiteral("Kommentar")));
    } else {
        calls.append(Call(QStringLiteral("XMsgComment"), f, n++, StringLiteral(Input.FormCaption)));
        calls.append(Call(QStringLiteral("XMsgForm"), f, n++, QStringLiteral("this")));
    }
    for (const QObject* c : Input.Controls) {
        const QString op = MsgOperationOf(c);
        const QString arg = op == QLatin1String(StrListOp) ? c->objectName() + u'.' : c->objectName();
        calls.append(Call(op, f, n++, arg));
    }
    QStringList declarations, properties;
    for (const TTextVar& v : TextVars(Input.Vars)) {
        calls.append(QStringLiteral("  ") + v.Name + QStringLiteral(" = ") +
                     Call(QStringLiteral("XMsgStr"), f, int(calls.size()), StringLiteral(v.Value)).mid(2));
        declarations.append(QStringLiteral("// ") + v.Value);
        declarations.append(QStringLiteral("QString ") + v.Name + u';');
        if (Input.Properties) {
            const QString prop = v.Name.mid(1);
            properties.append(QStringLiteral("// Property zum externen Zugriff auf ") + v.Name);
            properties.append(QStringLiteral("QString ") + prop + QStringLiteral("() const { return ") + v.Name +
                              QStringLiteral("; }  void Set") + prop + QStringLiteral("(const QString& Value) { ") +
                              v.Name + QStringLiteral(" = Value; }"));
        }
    }
    const QString rule(64, u'=');
    QStringList out = properties;
    out << QString() << rule << QString();
    out += declarations;
    out << QString() << rule << QString();
    out += calls;
    return out.join(u'\n');
}

// ---- the window

TFrmCompoToMsg::TFrmCompoToMsg(QWidget* Parent) : QWidget(Parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmCompoToMsg"));
    setWindowTitle(QStringLiteral("Komponenten To Message"));
    resize(760, 520);
    auto* main = new QHBoxLayout(this);

    panLeft = new QFrame(this);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    auto* left = new QVBoxLayout(panLeft);
    auto* buttons = new QHBoxLayout;
    const auto tool = [this](const char* Name, const QString& Text) {
        auto* b = new QToolButton(panLeft);
        b->setObjectName(QString::fromLatin1(Name));
        b->setText(Text);
        return b;
    };
    btUp = tool("btUp", QStringLiteral("Up"));
    btDown = tool("btDown", QStringLiteral("Down"));
    btDel = tool("btDel", QStringLiteral("Del"));
    buttons->addWidget(btUp);
    buttons->addWidget(btDown);
    buttons->addWidget(btDel);
    buttons->addStretch();
    left->addLayout(buttons);
    lbName = new QLabel(panLeft);
    lbName->setObjectName(QStringLiteral("lbName"));
    lbClass = new QLabel(panLeft);
    lbClass->setObjectName(QStringLiteral("lbClass"));
    lbComponents = new QListWidget(panLeft);
    lbComponents->setObjectName(QStringLiteral("lbComponents"));
    left->addWidget(lbName);
    left->addWidget(lbClass);
    left->addWidget(lbComponents, 1);
    main->addWidget(panLeft, 1);

    panClient = new QFrame(this);
    panClient->setObjectName(QStringLiteral("panClient"));
    auto* client = new QVBoxLayout(panClient);
    auto* formRow = new QHBoxLayout;
    lbFormID = new QLabel(QStringLiteral("FormID:"), panClient);
    lbFormID->setObjectName(QStringLiteral("lbFormID"));
    edFormID = new QLineEdit(QStringLiteral("MSG_FORM_"), panClient);
    edFormID->setObjectName(QStringLiteral("edFormID"));
    formRow->addWidget(lbFormID);
    formRow->addWidget(edFormID, 1);
    client->addLayout(formRow);
    lbVars = new QLabel(QStringLiteral("String-Variablen:"), panClient);
    lbVars->setObjectName(QStringLiteral("lbVars"));
    mVars = new QPlainTextEdit(panClient);
    mVars->setObjectName(QStringLiteral("mVars"));
    mVars->setMaximumHeight(110);
    client->addWidget(lbVars);
    client->addWidget(mVars);
    auto* actionRow = new QHBoxLayout;
    cbProperties = new QCheckBox(QStringLiteral("erzeuge Properties"), panClient);
    cbProperties->setObjectName(QStringLiteral("cbProperties"));
    btLoadForm = new QPushButton(QStringLiteral("&Load Form"), panClient);
    btLoadForm->setObjectName(QStringLiteral("btLoadForm"));
    btCode = new QPushButton(QStringLiteral("&Code"), panClient);
    btCode->setObjectName(QStringLiteral("btCode"));
    actionRow->addWidget(cbProperties);
    actionRow->addStretch();
    actionRow->addWidget(btLoadForm);
    actionRow->addWidget(btCode);
    client->addLayout(actionRow);
    MCode = new QPlainTextEdit(panClient);
    MCode->setObjectName(QStringLiteral("MCode"));
    MCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    MCode->setFont(QFont(QStringLiteral("Monospace")));
    client->addWidget(MCode, 1);
    main->addWidget(panClient, 2);

    // Present so that the window can be tried on itself.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    test1 = PopupMenu1->addAction(QStringLiteral("test"));
    test1->setObjectName(QStringLiteral("test1"));
    test21 = PopupMenu1->addAction(QStringLiteral("test2"));
    test21->setObjectName(QStringLiteral("test21"));
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    Action1 = new QAction(QStringLiteral("act1"), ActionList1);
    Action1->setObjectName(QStringLiteral("Action1"));
    Action2 = new QAction(QStringLiteral("Action2"), ActionList1);
    Action2->setObjectName(QStringLiteral("Action2"));

    connect(btUp, &QToolButton::clicked, this, [this] { MoveEntry(-1); });
    connect(btDown, &QToolButton::clicked, this, [this] { MoveEntry(1); });
    connect(btDel, &QToolButton::clicked, this, [this] { DeleteEntry(); });
    connect(btLoadForm, &QPushButton::clicked, this, [this] { LoadForm(FTranslateForm); });
    connect(btCode, &QPushButton::clicked, this, [this] { GenerateCode(); });
    connect(lbComponents, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(lbComponents, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) { ShowEntry(lbComponents->row(Item)); });

    SetTranslateForm(this);
    UpdateButtons();
}

void TFrmCompoToMsg::SetTranslateForm(QWidget* Form)
{
    if (!Form)
        return;
    setWindowTitle(QStringLiteral("Translate ") + Form->windowTitle());
    lbName->setText(Form->objectName());
    lbClass->setText(QString::fromLatin1(Form->metaObject()->className()));
    FTranslateForm = Form;
}

void TFrmCompoToMsg::LoadForm(QWidget* _form)
{
    lbComponents->clear();
    MCode->clear();
    if (!_form)
        return;
    QStringList written;
    for (QObject* o : WalkControls(_form)) {
        written.append(o->objectName() + QStringLiteral(" - ") + QString::fromLatin1(o->metaObject()->className()));
        if (!IsTranslatableControl(o))
            continue;
        auto* item = new QListWidgetItem(written.last(), lbComponents);
        item->setData(Qt::UserRole, QVariant::fromValue(QPointer<QObject>(o)));
    }
    MCode->setPlainText(written.join(u'\n'));
    UpdateButtons();
}

QList<QObject*> TFrmCompoToMsg::ListedControls() const
{
    QList<QObject*> controls;
    for (int i = 0; i < lbComponents->count(); ++i)
        if (QObject* o = lbComponents->item(i)->data(Qt::UserRole).value<QPointer<QObject>>())
            controls.append(o);
    return controls;
}

void TFrmCompoToMsg::GenerateCode()
{
    TMsgCodeInput in;
    in.FormId = edFormID->text();
    in.FormCaption = FTranslateForm ? FTranslateForm->windowTitle() : QString();
    in.Vars = mVars->toPlainText();
    in.Properties = cbProperties->isChecked();
    for (int i = 0; i < lbComponents->count(); ++i) {
        lbComponents->setCurrentRow(i);
        if (QObject* o = lbComponents->item(i)->data(Qt::UserRole).value<QPointer<QObject>>())
            in.Controls.append(o);
    }
    MCode->setPlainText(GenerateMsgCode(in));
}

void TFrmCompoToMsg::ShowEntry(int Row)
{
    QListWidgetItem* item = lbComponents->item(Row);
    QObject* o = item ? item->data(Qt::UserRole).value<QPointer<QObject>>().data() : nullptr;
    if (auto* label = qobject_cast<QLabel*>(o)) {
        const QPalette old = label->palette();
        QPalette red = old;
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
        QTimer::singleShot(FlashMs, label, [label, old] { label->setPalette(old); });
    } else if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) {
        w->hide();
        QTimer::singleShot(FlashMs, w, [w] { w->show(); });
    }
}

void TFrmCompoToMsg::MoveEntry(int Delta)
{
    const int row = lbComponents->currentRow();
    const int to = row + Delta;
    if (row < 0 || to < 0 || to >= lbComponents->count())
        return;
    QListWidgetItem* item = lbComponents->takeItem(row);
    lbComponents->insertItem(to, item);
    lbComponents->setCurrentRow(to);
}

void TFrmCompoToMsg::DeleteEntry()
{
    const int row = lbComponents->currentRow();
    if (row >= 0)
        delete lbComponents->takeItem(row);
    UpdateButtons();
}

void TFrmCompoToMsg::UpdateButtons()
{
    const int row = lbComponents->currentRow();
    btUp->setEnabled(row > 0);
    btDown->setEnabled(row >= 0 && row < lbComponents->count() - 1);
    btDel->setEnabled(row >= 0);
}

void TFrmCompoToMsg::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (Event->key() == Qt::Key_Delete && lbComponents->hasFocus()) {
        DeleteEntry();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TFrmCompoToMsg::showEvent(QShowEvent* Event)
{
    // Fully visible on the last monitor.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        const QRect area = screens.last()->availableGeometry();
        QRect r = frameGeometry();
        r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
        r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height())));
        move(r.topLeft());
    }
    QWidget::showEvent(Event);
}

TFrmCompoToMsg* ShowCompoToMsg(QWidget* Form)
{
    auto* frm = new TFrmCompoToMsg;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->SetTranslateForm(Form);
    frm->show();
    return frm;
}
