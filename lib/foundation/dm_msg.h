#ifndef FOUNDATION_DM_MSG_H
#define FOUNDATION_DM_MSG_H

#include "msg_base_intfs.h"
#include "msg_table.h"
#include "translation_link.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;

// Where the catalogue finds its files and how it listens; tests set every path.
struct TDMMsgSetup {
    QString ProgramPath;   // full path of the program file; default: the running program (ExeFile)
    // Folder of the message files (<program name>-<code>.MSG) and of relative names in the
    // INI file; default: the program's folder when writable, else its user data folder.
    QString DataDir;
    QString IniFileName;   // the program INI file; default: IniFileName()
    quint16 LinkPort = TTranslationLink::DefaultPort;
    // The language choice at start (section LANGUAGE, USERSELECT on and LANGS set): gets the
    // offered codes; false on cancel, else the chosen code and whether it is fixed.
    std::function<bool(const QStringList& Langs, QString& Code, bool& Fix)> ChooseLanguage;
};

// Settings of section CREATEDOC of the program INI file (documentation of the texts).
struct TCreateDocSettings {
    bool Active = false;
    QString Template;
    QString SaveTo;
    int SaveMode = 3;
    bool WordVisible = false;
};

// The message catalogue of a program: every text a user sees is asked for here by form
// number, text number (and sub-number) with its English default, and comes back in the
// user's language. One per program, created before the other data modules; it installs
// itself as the process-wide message interface and as DMMsg().
//
// Program INI file, section LANGUAGE: FIXLANG, USERSELECT, LANGS, MSGFILE, LANG,
// AUTOCREATE, PROTOCOL, LINES, CHARSET; and for the translation link, which is served only
// when auto-create is on AND TRANSLATIONLINK=1: TRANSLATIONLINKADDRESS (default 127.0.0.1).
class TDMMsg : public QObject, public IMsgBase, private ITranslationLinkHost {
public:
    explicit TDMMsg(const TDMMsgSetup& Setup = {}, QObject* Parent = nullptr);
    ~TDMMsg() override;

    // IMsgBase
    QString XMsgStr(int FormId, int CapId, const QString& DefStr) override;
    void XMsgComment(int FormId, int CapId, const QString& DefStr) override;
    void SendIDToTranslate(int FormID) override;  // pushes the form number to the translation tool
    // A translation that does not fit the arguments is replaced by the default text; a faulty
    // default throws EConvertError.
    QString FormatMsg(int FormId, int CapId, const QStringList& Args) override;

    QString XMsgStrSub(int FormId, int CapId, int SubID, const QString& DefStr);
    void XMsgStrList(int FormId, int CapId, QStringList& List);

    // Translation of controls: each asks with the control's current text as default and
    // writes the result back (hints are tool tips; menu items and actions keep theirs as
    // status tips). Sub-numbers as the message file documents them per kind.
    void XMsgForm(int FormId, int CapId, QWidget* Form);  // also tags the form and watches its activation
    void XMsgLabel(int FormId, int CapId, QLabel* Label);
    void XMsgCheckBox(int FormId, int CapId, QCheckBox* CheckBox);
    void XMsgSpeedButton(int FormId, int CapId, QToolButton* Button);
    void XMsgToolButton(int FormId, int CapId, QToolButton* Button);
    void XMsgButton(int FormId, int CapId, QAbstractButton* Button);  // push buttons only; others untouched
    void XMsgBitBtn(int FormId, int CapId, QPushButton* Button);
    void XMsgRadioButton(int FormId, int CapId, QRadioButton* Button);
    void XMsgRadioGroup(int FormId, int CapId, QGroupBox* Group);  // title 0, radio button i at i+1
    void XMsgGroupBox(int FormId, int CapId, QGroupBox* Group);
    void XMsgPanel(int FormId, int CapId, QFrame* Panel);          // text (of a label) 0, hint 1
    void XMsgTabSheet(int FormId, int CapId, QWidget* Page);       // the page's tab title
    void XMsgPageControl(int FormId, int CapId, QTabWidget* Pages);
    void XMsgTabbedNotebook(int FormId, int CapId, QTabBar* Tabs);
    void XMsgStatusBar(int FormId, int CapId, QStatusBar* Bar);    // its labels, in order
    void XMsgMemo(int FormId, int CapId, QPlainTextEdit* Memo);
    void XMsgMemo(int FormId, int CapId, QTextEdit* Memo);
    void XMsgComboBox(int FormId, int CapId, QComboBox* Combo);
    void XMsgMenuItem(int FormId, int CapId, QAction* Item);
    void XMsgMenuItem(int FormId, int CapId, QMenu* Menu);
    void XMsgShape(int FormId, int CapId, QWidget* Shape);
    void XMsgAction(int FormId, int CapId, QAction* Action);
    void XMsgActionList(int FormId, int CapId, const QList<QAction*>& Actions);
    // Grid headers: column header i at i, row header j at (number of rows) + 20 + j.
    void XMsgAdvStringGrid(int FormId, int CapId, QStringList& ColumnHeaders, QStringList& RowHeaders);
    void XMsgAdvStringGrid(int FormId, int CapId, QTableWidget* Grid);
    void XMsgAdvColumnGrid(int FormId, int CapId, QStringList& ColumnHeaders, QStringList& RowHeaders);
    void XMsgAdvColumnGrid(int FormId, int CapId, QTableWidget* Grid);
    // Finds the control (widget or action) named ObjectName in Root (or Root itself) and
    // translates it with the member of its class. False, logged, when there is none.
    bool XMsgControl(int FormId, int CapId, QObject* Root, const QString& ObjectName);

    // Translation link services.
    void GetMsgperID(int FormID, QStringList& Res);
    void MakeFormIDsList(QStringList& ComboList, bool OnlyAutoCreate);
    int ActiveConnections() const;
    quint16 LinkPort() const;       // the port the link listens on, 0 when it does not
    QHostAddress LinkAddress() const { return VSrvSock.ServerAddress(); }

    // Every open window and registered object sets its texts again.
    void ReloadMessages();
    void MsgClassCreated(IMsgTrans* MsgClass);
    void MsgClassDestroyed(IMsgTrans* MsgClass);
    void AnyFormActivate(QWidget* Form);
    void ApplyAutocreate();

    void LoadMessageFile();
    // Writes pending texts when auto-create is on and anything changed; failures are logged.
    void SaveMessageFile();
    void LoadStdStrings();

    bool AutoCreate() const { return FAutoCreate; }
    void SetAutoCreate(bool Value) { FAutoCreate = Value; }
    bool Develop() const { return FDevelop; }
    void SetDevelop(bool Value) { FDevelop = Value; }
    QString LangCode() const;
    void SetLangCode(const QString& Code);
    QString MessageFileName() const;
    // Saves pending texts and loads the named file; a language without a file starts from
    // the default texts.
    void SetMessageFileName(const QString& FileName);
    bool LongSubID() const { return VMsgTrans.LongSubID(); }
    void SetLongSubID(bool Value) { VMsgTrans.SetLongSubID(Value); }
    int StellenSub() const { return VMsgTrans.StellenSub(); }
    int CharSet() const { return FCharSet; }
    const TCreateDocSettings& CreateDoc() const { return VCreateDoc; }
    TMessageTranslate& Table() { return VMsgTrans; }
    QWidget* LastForm() const { return FLastForm; }
    QString ProgramPath() const { return FProgramPath; }
    QString IniFileName() const { return FIniFileName; }

    // Hooks of the windows built on the catalogue.
    std::function<void(int FormID)> LoadFormID;            // called on form activation; default DefaultLoadFormID
    std::function<void(QWidget* Form)> OnDevelop;          // form-to-message generator (Develop on)
    std::function<void()> OnTranslateStdDialogs;           // standard dialog texts, end of ReloadMessages
    // Every answered lookup (kind "_" is a form's comment), while all texts of the program
    // are collected with their documentation (MsgCreate).
    std::function<void(int FormId, int CapId, int SubID, QChar Kind, const QString& Text)> OnLookupDone;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // ITranslationLinkHost
    QString LinkProgramPath() override { return FProgramPath; }
    QStringList GetMsgperID(int FormID) override;
    QStringList MakeFormIDsList(bool OnlyAutoCreate) override;
    void LinkSaveMessageFile() override;
    void LinkReplaceLine(const QString& Line) override;

    QString Lookup(int FormId, int CapId, int SubID, QChar Kind, const QString& DefStr);
    void TranslateTip(int FormId, int CapId, int SubID, QChar Kind, QWidget* Control);
    void ButtonTexts(int FormId, int CapId, QChar Kind, QAbstractButton* Button);  // caption 0, hint 1
    void ActionTexts(int FormId, int CapId, int SubID, QAction* Action);           // caption, hint behind it
    QString MemoLines(int FormId, int CapId, const QString& Text);
    void TranslateHeaders(int FormId, int CapId, QChar Kind, QStringList& Columns, QStringList& Rows);
    void TranslateHeaders(int FormId, int CapId, QChar Kind, QTableWidget* Grid);
    void ReadSettings(const TDMMsgSetup& Setup);
    QString ProgramBase() const;  // the program's name without extension, in the data folder
    QString MsgFileNameFor(const QString& Code) const;
    void RedrawActiveForms();

    QString FProgramPath;
    QString FDataDir;
    QString FIniFileName;
    std::atomic<bool> FAutoCreate{false};
    std::atomic<bool> FDevelop{false};
    int FCharSet = 1;
    int LastSend = 0;
    QPointer<QWidget> FLastForm;
    mutable QRecursiveMutex VCritSect;
    QString FMessageFileName;
    TMsgFileEncoding VFileEncoding = TMsgFileEncoding::Utf8Bom;
    TCreateDocSettings VCreateDoc;
    TMessageTranslate VMsgTrans;
    QList<IMsgTrans*> VMsgObjects;
    TTranslationLink VSrvSock;
};

// The program's catalogue, or nullptr before it is made and after it is gone.
TDMMsg* DMMsg();
// True from the end of the catalogue's creation to the start of its destruction.
bool DMMsgReady();
// True while all texts of the program are being collected: data modules skip database work.
bool MsgCreateRunning();
void SetMsgCreateRunning(bool Running);
// Standard texts of group 521 used by many windows; N from 1 to 19 ("Yes", "No", ...).
QString StdStrings(int N);
// The default activation hook: pushes the form number over the translation link.
void DefaultLoadFormID(int FormID);
// Two-letter code of a language by its primary language id ("DE" for 7; "--" when unknown).
QString GetLandAlfaCode(int PrimaryLanguageId);
// The code of the user's language (from the system locale; English when it names none).
QString GetLandAlfaCode();

#endif
