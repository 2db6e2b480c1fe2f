#ifndef FOUNDATION_FORM_MSG_GENERATOR_H
#define FOUNDATION_FORM_MSG_GENERATOR_H

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// A developer's aid for making a window translatable: the developer picks and orders the
// window's controls, names the form-number constant and lists text variables, and the window
// writes the source lines of the window's LoadMessages. It changes nothing in the program.

// The catalogue operation that translates a control, by class in this order: push button with
// icon XMsgBitBtn, tool button XMsgSpeedButton, other push button XMsgButton, combo box
// XMsgComboBox, menu or menu action XMsgMenuItem, label XMsgLabel, check box XMsgCheckBox,
// other action XMsgAction, tab bar XMsgTabbedNotebook, group box of radio buttons
// XMsgRadioGroup, group box XMsgGroupBox, table XMsgAdvStringGrid, panel (plain frame)
// XMsgPanel, status bar XMsgStatusBar, tab widget XMsgPageControl, page of a tab widget
// XMsgTabSheet, text edit XMsgMemo; anything else XMsgStrList.
QString MsgOperationOf(const QObject* Control);
// Whether the generator offers the control: a named object of one of the classes above or a
// string list model.
bool IsTranslatableControl(const QObject* Control);
// The controls of a window in the generator's walk: depth first, the children of an object
// before the object itself; Qt's own inner objects left out.
QList<QObject*> WalkControls(QObject* Form);

// What the generated code is made of.
struct TMsgCodeInput {
    QString FormId = QStringLiteral("MSG_FORM_");  // the form-number constant
    QString FormCaption;
    QList<QObject*> Controls;  // in list order
    QString Vars;              // lines "Name = 'text'"
    bool Properties = false;   // also write access properties for the text variables
};
// The source lines of LoadMessages: the comment and (without properties) the form call, one
// call per control with consecutive numbers, the text variables; headed by the property and
// declaration blocks.
QString GenerateMsgCode(const TMsgCodeInput& Input);

// The generator window ("Komponenten To Message").
class TFrmCompoToMsg : public QWidget {
    Q_OBJECT
public:
    explicit TFrmCompoToMsg(QWidget* Parent = nullptr);

    QWidget* TranslateForm() const { return FTranslateForm; }
    void SetTranslateForm(QWidget* Form);  // nullptr is ignored
    // Fills the list with the form's translatable controls and MCode with every control.
    void LoadForm(QWidget* _form);
    // Writes the code for the list into MCode.
    void GenerateCode();
    // Shows which control an entry stands for: a label turns red, any other control hides,
    // for 200 ms.
    void ShowEntry(int Row);
    void MoveEntry(int Delta);  // up (-1) or down (+1)
    void DeleteEntry();
    QList<QObject*> ListedControls() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void UpdateButtons();

    QFrame* panLeft;
    QToolButton* btUp;
    QToolButton* btDown;
    QToolButton* btDel;
    QLabel* lbName;
    QLabel* lbClass;
    QListWidget* lbComponents;
    QFrame* panClient;
    QLabel* lbFormID;
    QLineEdit* edFormID;
    QLabel* lbVars;
    QPlainTextEdit* mVars;
    QCheckBox* cbProperties;
    QPushButton* btLoadForm;
    QPushButton* btCode;
    QPlainTextEdit* MCode;
    QMenu* PopupMenu1;
    QAction* test1;
    QAction* test21;
    QObject* ActionList1;
    QAction* Action1;
    QAction* Action2;
    QPointer<QWidget> FTranslateForm;
};

// Opens the generator for a window (not modal; it frees itself when closed). The catalogue's
// develop hook.
TFrmCompoToMsg* ShowCompoToMsg(QWidget* Form);

#endif
