#include "dm_msg.h"

#include "error_log.h"
#include "ini_file.h"
#include "tools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QReadWriteLock>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QToolButton>

#include <array>

namespace {

std::atomic<TDMMsg*> g_dmMsg{nullptr};
std::atomic<bool> g_dmMsgReady{false};
std::atomic<bool> g_msgCreateRunning{false};

constexpr int kStdStringsForm = 521;
const std::array<const char16_t*, 19> kStdStringDefaults = {
    u"Yes", u"No", u"Refresh", u"Insert", u"Edit", u"Delete", u"New", u"Print", u"Data input not complete!", u"Save data?",
    u"Formprintprogram is alread open. Please close it.", u"Close", u"New message", u"&OK", u"&Cancel",
    u"&Autosize column width", u"&Copy", u"Save as &HTML", u"Password changed",
};

struct TStdStrings {
    QReadWriteLock Lock;
    std::array<QString, 19> Texts;
    TStdStrings()
    {
        for (size_t i = 0; i < Texts.size(); ++i)
            Texts[i] = QString::fromUtf16(kStdStringDefaults[i]);
    }
};

TStdStrings& StdStringTable()
{
    static TStdStrings table;
    return table;
}

// CHARSET names of the program INI file and their font character-set codes.
int CharSetCode(const QString& Name)
{
    static const QHash<QString, int> codes = {
        {u"EASTEUROPE"_qs, 238}, {u"ANSI"_qs, 0},          {u"DEFAULT"_qs, 1},   {u"SYMBOL"_qs, 2},    {u"MAC"_qs, 77},
        {u"SHIFTJIS"_qs, 128},   {u"HANGEUL"_qs, 129},     {u"JOHAB"_qs, 130},   {u"GB2312"_qs, 134},  {u"CHINESEBIG5"_qs, 136},
        {u"GREEK"_qs, 161},      {u"TURKISH"_qs, 162},     {u"VIETNAMESE"_qs, 163}, {u"HEBREW"_qs, 177}, {u"ARABIC"_qs, 178},
        {u"BALTIC"_qs, 186},     {u"RUSSIAN"_qs, 204},     {u"THAI"_qs, 222},    {u"OEM"_qs, 255},
    };
    return codes.value(Name.toUpper(), 1);
}

// The primary language id (as the user locale numbers languages) of a Qt language.
int PrimaryLanguageId(QLocale::Language Language)
{
    switch (Language) {
    case QLocale::AnyLanguage:
    case QLocale::C:
    case QLocale::English: return 9;
    case QLocale::Czech: return 5;
    case QLocale::Danish: return 6;
    case QLocale::German: return 7;
    case QLocale::Greek: return 8;
    case QLocale::Spanish: return 10;
    case QLocale::Finnish: return 11;
    case QLocale::French: return 12;
    case QLocale::Hebrew: return 13;
    case QLocale::Hungarian: return 14;
    case QLocale::Icelandic: return 15;
    case QLocale::Italian: return 16;
    case QLocale::Japanese: return 17;
    case QLocale::Korean: return 18;
    case QLocale::Dutch: return 19;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return 20;
    case QLocale::Polish: return 21;
    case QLocale::Portuguese: return 22;
    case QLocale::Romanian: return 24;
    case QLocale::Russian: return 25;
    case QLocale::Croatian:
    case QLocale::Serbian:
    case QLocale::Bosnian: return 26;
    case QLocale::Slovak: return 27;
    case QLocale::Swedish: return 29;
    case QLocale::Thai: return 30;
    case QLocale::Turkish: return 31;
    case QLocale::Indonesian: return 33;
    case QLocale::Ukrainian: return 34;
    case QLocale::Slovenian: return 36;
    case QLocale::Estonian: return 37;
    case QLocale::Latvian: return 38;
    case QLocale::Lithuanian: return 39;
    case QLocale::Vietnamese: return 42;
    case QLocale::Faroese: return 56;
    default: return 0;
    }
}

void ReloadTexts(QObject* Object, QList<IMsgTrans*>& Done)
{
    auto* trans = dynamic_cast<IMsgTrans*>(Object);
    if (!trans || Done.contains(trans))
        return;
    Done.append(trans);
    trans->LoadMessages();
}

// A file name of the INI file: a bare or relative name lies in the program's folder.
QString InFolder(const QString& Folder, const QString& FileName)
{
    return FileName.isEmpty() || !QDir::isRelativePath(FileName) ? FileName : QDir(Folder).filePath(FileName);
}

}  // namespace

// --- creation and destruction ---------------------------------------------------------

TDMMsg::TDMMsg(const TDMMsgSetup& Setup, QObject* Parent) : QObject(Parent), VSrvSock(*this)
{
    SetMsgBase(this);
    g_dmMsg = this;
    LoadFormID = DefaultLoadFormID;
    FProgramPath = Setup.ProgramPath.isEmpty() ? ExeFile() : Setup.ProgramPath;
    FDataDir = QDir::cleanPath(Setup.DataDir.isEmpty() ? ProgramDataDir() : Setup.DataDir);
    FIniFileName = Setup.IniFileName.isEmpty() ? ::IniFileName() : Setup.IniFileName;
    ReadSettings(Setup);
    g_dmMsgReady = true;
}

TDMMsg::~TDMMsg()
{
    g_dmMsgReady = false;
    SaveMessageFile();
    VSrvSock.Close();
    if (MsgBase() == this)
        SetMsgBase(nullptr);
    TDMMsg* self = this;
    g_dmMsg.compare_exchange_strong(self, nullptr);
}

void TDMMsg::ReadSettings(const TDMMsgSetup& Setup)
{
    const QString section = u"LANGUAGE"_qs;
    TIniFile ini(FIniFileName, false);
    bool iniChanged = false;
    auto saveLangToIni = [&](const QString& Code) {
        ini.WriteString(section, u"MSGFILE"_qs, QFileInfo(MsgFileNameFor(Code)).fileName());
        ini.WriteString(section, u"LANG"_qs, Code);
        iniChanged = true;
    };
    try {
        const QString fixLang = ini.ReadString(section, u"FIXLANG"_qs, QString()).trimmed();
        if (!fixLang.isEmpty()) {
            saveLangToIni(fixLang);
        } else {
            const QString langs = ini.ReadString(section, u"LANGS"_qs, QString());
            if (ini.ReadBool(section, u"USERSELECT"_qs, false) && !langs.trimmed().isEmpty() && Setup.ChooseLanguage) {
                QString code;
                bool fix = false;
                if (Setup.ChooseLanguage(langs.split(u','), code, fix) && !code.trimmed().isEmpty()) {
                    code = code.trimmed();
                    saveLangToIni(code);
                    if (fix)
                        ini.WriteString(section, u"FIXLANG"_qs, code);
                }
            }
        }
        if (iniChanged && !ini.UpdateFile())
            ToErrorLog(u"DMMsg: cannot write the language choice to "_qs + FIniFileName);
    } catch (const std::exception& e) {
        ExceptionLogging(e);
    }

    QString msgFile = ini.ReadString(section, u"MSGFILE"_qs, QString()).trimmed();
    FMessageFileName = msgFile.isEmpty() ? MsgFileNameFor(GetLandAlfaCode()) : InFolder(FDataDir, msgFile);

    FAutoCreate = ini.ReadBool(section, u"AUTOCREATE"_qs, !QFileInfo::exists(FMessageFileName));
    VMsgTrans.SetProtocol(ini.ReadBool(section, u"PROTOCOL"_qs, false));
    VMsgTrans.SetLines(ini.ReadBool(section, u"LINES"_qs, false));
    FCharSet = CharSetCode(ini.ReadString(section, u"CHARSET"_qs, u"DEFAULT"_qs).trimmed());

    const QString docSection = u"CREATEDOC"_qs;
    VCreateDoc.Active = ini.ReadBool(docSection, u"Active"_qs, false);
    if (VCreateDoc.Active) {
        VCreateDoc.Template = InFolder(FDataDir, ini.ReadString(docSection, u"Template"_qs, QString()).trimmed());
        VCreateDoc.SaveTo = InFolder(FDataDir, ini.ReadString(docSection, u"SaveTo"_qs, QString()).trimmed());
        VCreateDoc.SaveMode = ini.ReadInteger(docSection, u"SaveMode"_qs, 3);
        VCreateDoc.WordVisible = ini.ReadBool(docSection, u"WordVisible"_qs, false);
    }
    if (VMsgTrans.Lines())
        FAutoCreate = false;

    LoadMessageFile();

    // The link lets any peer that reaches it read and change texts: it is served only when
    // the installation switches it on, and on the loopback address unless it names another.
    if (FAutoCreate && ini.ReadBool(section, u"TRANSLATIONLINK"_qs, false)) {
        const QString addressText = ini.ReadString(section, u"TRANSLATIONLINKADDRESS"_qs, u"127.0.0.1"_qs).trimmed();
        const QHostAddress address(addressText);
        if (address.isNull())
            ToErrorLog(u"DMMsg: translation link not started, invalid address \""_qs + addressText + u'"');
        else
            VSrvSock.Listen(address, Setup.LinkPort);
    }
}

QString TDMMsg::ProgramBase() const
{
    const QFileInfo program(FProgramPath);
    const QString suffix = program.suffix();
    const QString name = program.fileName();
    return QDir(FDataDir).filePath(suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1));
}

QString TDMMsg::MsgFileNameFor(const QString& Code) const
{
    // Codes are upper case, as the files are named; file names compare case-sensitively here.
    return ProgramBase() + u'-' + Code.trimmed().toUpper() + u".MSG"_qs;
}

// --- message file ---------------------------------------------------------------------

void TDMMsg::LoadMessageFile()
{
    QMutexLocker lock(&VCritSect);
    if (FMessageFileName.isEmpty() || !QFileInfo::exists(FMessageFileName))
        return;
    QStringList lines;
    TMsgFileEncoding encoding = TMsgFileEncoding::Utf8Bom;
    if (!ReadMessageFile(FMessageFileName, lines, encoding)) {
        ToErrorLog(u"DMMsg: cannot read messagefile "_qs + FMessageFileName);
        return;
    }
    VFileEncoding = encoding;
    VMsgTrans.LoadMessages(lines);
    LoadStdStrings();
}

void TDMMsg::SaveMessageFile()
{
    QMutexLocker lock(&VCritSect);
    if (!FAutoCreate || !VMsgTrans.AnyAdd() || FMessageFileName.isEmpty())
        return;
    QString error;
    if (!VMsgTrans.Save(FMessageFileName, VFileEncoding, error))
        ToErrorLog(u"Unable to store messagefile "_qs + FMessageFileName + u"! Reason: "_qs + error);
}

void TDMMsg::LoadStdStrings()
{
    XMsgComment(kStdStringsForm, 0, u"Standard Strings"_qs);
    std::array<QString, 19> texts;
    for (size_t n = 0; n < texts.size(); ++n)
        texts[n] = XMsgStr(kStdStringsForm, static_cast<int>(n) + 1, QString::fromUtf16(kStdStringDefaults[n]));
    TStdStrings& table = StdStringTable();
    QWriteLocker lock(&table.Lock);
    table.Texts = texts;
}

QString TDMMsg::MessageFileName() const
{
    QMutexLocker lock(&VCritSect);
    return FMessageFileName;
}

void TDMMsg::SetMessageFileName(const QString& FileName)
{
    if (FileName.isEmpty())
        return;
    QMutexLocker lock(&VCritSect);
    SaveMessageFile();
    FMessageFileName = FileName;
    if (!QFileInfo::exists(FileName)) {
        // A language without its file starts from the default texts, not from the texts of
        // the language before; the file is new.
        VMsgTrans.LoadMessages({});
        VFileEncoding = TMsgFileEncoding::Utf8Bom;
    }
    LoadMessageFile();
}

QString TDMMsg::LangCode() const
{
    const QString name = MessageFileName();
    const qsizetype start = ProgramBase().size() + 1;
    const qsizetype dot = name.indexOf(u'.', start);
    return name.mid(start, dot < 0 ? -1 : dot - start).toUpper();
}

void TDMMsg::SetLangCode(const QString& Code)
{
    const QString name = MsgFileNameFor(Code);
    if (name.compare(MessageFileName(), Qt::CaseInsensitive) == 0)
        return;
    SetMessageFileName(name);
    TIniFile ini(FIniFileName, false);
    ini.WriteString(u"LANGUAGE"_qs, u"MSGFILE"_qs, name);
    if (!ini.UpdateFile())
        ToErrorLog(u"DMMsg: cannot write the language choice to "_qs + FIniFileName);
}

// --- lookups --------------------------------------------------------------------------

QString TDMMsg::Lookup(int FormId, int CapId, int SubID, QChar Kind, const QString& DefStr)
{
    const QString text = VMsgTrans.XMsg(FormId, CapId, SubID, Kind, DefStr);
    if (OnLookupDone && !text.isEmpty())
        OnLookupDone(FormId, CapId, SubID, Kind, text);
    return text;
}

QString TDMMsg::XMsgStr(int FormId, int CapId, const QString& DefStr)
{
    return Lookup(FormId, CapId, 0, u'T', DefStr);
}

QString TDMMsg::XMsgStrSub(int FormId, int CapId, int SubID, const QString& DefStr)
{
    return Lookup(FormId, CapId, SubID, u'T', DefStr);
}

void TDMMsg::XMsgStrList(int FormId, int CapId, QStringList& List)
{
    TMessageTranslate::TranslateList(List, [&](int Sub, const QString& Def) { return Lookup(FormId, CapId, Sub, u'T', Def); });
}

void TDMMsg::XMsgComment(int FormId, int CapId, const QString& DefStr)
{
    Lookup(FormId, CapId, 0, u'_', TMessageTranslate::CommentDefault(DefStr));
}

QString TDMMsg::FormatMsg(int FormId, int CapId, const QStringList& Args)
{
    return VMsgTrans.FormatMsg(FormId, CapId, Args);
}

void TDMMsg::ApplyAutocreate()
{
    VMsgTrans.ApplyAutocreate();
}

// --- controls -------------------------------------------------------------------------

void TDMMsg::TranslateTip(int FormId, int CapId, int SubID, QChar Kind, QWidget* Control)
{
    Control->setToolTip(Lookup(FormId, CapId, SubID, Kind, Control->toolTip()));
}

void TDMMsg::XMsgForm(int FormId, int CapId, QWidget* Form)
{
    if (!Form)
        return;
    Form->setWindowTitle(Lookup(FormId, CapId, 0, u'F', Form->windowTitle()));
    Form->setProperty("Tag", FormId);
    Form->installEventFilter(this);
}

void TDMMsg::XMsgLabel(int FormId, int CapId, QLabel* Label)
{
    if (Label)
        Label->setText(Lookup(FormId, CapId, 0, u'L', Label->text()));
}

void TDMMsg::ButtonTexts(int FormId, int CapId, QChar Kind, QAbstractButton* Button)
{
    if (!Button)
        return;
    Button->setText(Lookup(FormId, CapId, 0, Kind, Button->text()));
    TranslateTip(FormId, CapId, 1, Kind, Button);
}

void TDMMsg::XMsgCheckBox(int FormId, int CapId, QCheckBox* CheckBox)
{
    ButtonTexts(FormId, CapId, u'C', CheckBox);
}

void TDMMsg::XMsgSpeedButton(int FormId, int CapId, QToolButton* Button)
{
    ButtonTexts(FormId, CapId, u'S', Button);
}

void TDMMsg::XMsgToolButton(int FormId, int CapId, QToolButton* Button)
{
    XMsgSpeedButton(FormId, CapId, Button);
}

void TDMMsg::XMsgButton(int FormId, int CapId, QAbstractButton* Button)
{
    XMsgBitBtn(FormId, CapId, qobject_cast<QPushButton*>(Button));
}

void TDMMsg::XMsgBitBtn(int FormId, int CapId, QPushButton* Button)
{
    ButtonTexts(FormId, CapId, u'B', Button);
}

void TDMMsg::XMsgRadioButton(int FormId, int CapId, QRadioButton* Button)
{
    ButtonTexts(FormId, CapId, u'B', Button);
}

void TDMMsg::XMsgRadioGroup(int FormId, int CapId, QGroupBox* Group)
{
    if (!Group)
        return;
    Group->setTitle(Lookup(FormId, CapId, 0, u'R', Group->title()));
    const QList<QRadioButton*> items = Group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(Lookup(FormId, CapId, static_cast<int>(i) + 1, u'R', items[i]->text()));
}

void TDMMsg::XMsgGroupBox(int FormId, int CapId, QGroupBox* Group)
{
    if (Group)
        Group->setTitle(Lookup(FormId, CapId, 0, u'G', Group->title()));
}

void TDMMsg::XMsgPanel(int FormId, int CapId, QFrame* Panel)
{
    if (!Panel)
        return;
    if (auto* label = qobject_cast<QLabel*>(Panel))
        label->setText(Lookup(FormId, CapId, 0, u'P', label->text()));
    TranslateTip(FormId, CapId, 1, u'P', Panel);
}

void TDMMsg::XMsgTabSheet(int FormId, int CapId, QWidget* Page)
{
    for (QWidget* p = Page ? Page->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            const int index = tabs->indexOf(Page);
            if (index >= 0)
                tabs->setTabText(index, Lookup(FormId, CapId, 0, u'T', tabs->tabText(index)));
            return;
        }
    }
}

void TDMMsg::XMsgPageControl(int FormId, int CapId, QTabWidget* Pages)
{
    for (int i = 0; Pages && i < Pages->count(); ++i)
        Pages->setTabText(i, Lookup(FormId, CapId, i, u'O', Pages->tabText(i)));
}

void TDMMsg::XMsgTabbedNotebook(int FormId, int CapId, QTabBar* Tabs)
{
    for (int i = 0; Tabs && i < Tabs->count(); ++i)
        Tabs->setTabText(i, Lookup(FormId, CapId, i, u'T', Tabs->tabText(i)));
}

void TDMMsg::XMsgStatusBar(int FormId, int CapId, QStatusBar* Bar)
{
    if (!Bar)
        return;
    const QList<QLabel*> panels = Bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < panels.size(); ++i)
        panels[i]->setText(Lookup(FormId, CapId, static_cast<int>(i), u'U', panels[i]->text()));
}

QString TDMMsg::MemoLines(int FormId, int CapId, const QString& Text)
{
    QStringList lines = Text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = Lookup(FormId, CapId, static_cast<int>(i), u'H', lines[i]);
    return lines.join(u'\n');
}

void TDMMsg::XMsgMemo(int FormId, int CapId, QPlainTextEdit* Memo)
{
    if (Memo)
        Memo->setPlainText(MemoLines(FormId, CapId, Memo->toPlainText()));
}

void TDMMsg::XMsgMemo(int FormId, int CapId, QTextEdit* Memo)
{
    if (Memo)
        Memo->setPlainText(MemoLines(FormId, CapId, Memo->toPlainText()));
}

void TDMMsg::XMsgComboBox(int FormId, int CapId, QComboBox* Combo)
{
    for (int i = 0; Combo && i < Combo->count(); ++i)
        Combo->setItemText(i, Lookup(FormId, CapId, i + 1, u'C', Combo->itemText(i)));
}

void TDMMsg::XMsgMenuItem(int FormId, int CapId, QAction* Item)
{
    if (!Item)
        return;
    Item->setText(Lookup(FormId, CapId, 0, u'M', Item->text()));
    Item->setStatusTip(Lookup(FormId, CapId, 1, u'M', Item->statusTip()));
}

void TDMMsg::XMsgMenuItem(int FormId, int CapId, QMenu* Menu)
{
    if (Menu)
        XMsgMenuItem(FormId, CapId, Menu->menuAction());
}

void TDMMsg::XMsgShape(int FormId, int CapId, QWidget* Shape)
{
    if (Shape)
        TranslateTip(FormId, CapId, 0, u'E', Shape);
}

void TDMMsg::XMsgAction(int FormId, int CapId, QAction* Action)
{
    if (!Action)
        return;
    ActionTexts(FormId, CapId, 0, Action);
}

void TDMMsg::ActionTexts(int FormId, int CapId, int SubID, QAction* Action)
{
    Action->setText(Lookup(FormId, CapId, SubID, u'A', Action->text()));
    const QString hint = Lookup(FormId, CapId, SubID + 1, u'A', Action->statusTip());
    Action->setStatusTip(hint);
    if (!hint.isEmpty())
        Action->setToolTip(hint);
}

void TDMMsg::XMsgActionList(int FormId, int CapId, const QList<QAction*>& Actions)
{
    for (qsizetype i = 0; i < Actions.size(); ++i)
        if (Actions[i])
            ActionTexts(FormId, CapId, 2 * static_cast<int>(i), Actions[i]);
}

void TDMMsg::TranslateHeaders(int FormId, int CapId, QChar Kind, QStringList& Columns, QStringList& Rows)
{
    for (qsizetype i = 0; i < Columns.size(); ++i)
        Columns[i] = Lookup(FormId, CapId, static_cast<int>(i), Kind, Columns[i]);
    const int rowBase = static_cast<int>(Rows.size()) + 20;
    for (qsizetype j = 0; j < Rows.size(); ++j)
        Rows[j] = Lookup(FormId, CapId, rowBase + static_cast<int>(j), Kind, Rows[j]);
}

void TDMMsg::TranslateHeaders(int FormId, int CapId, QChar Kind, QTableWidget* Grid)
{
    if (!Grid)
        return;
    // Only headers that carry an item have a text; numbered default headers stay as they are.
    for (int i = 0; i < Grid->columnCount(); ++i)
        if (QTableWidgetItem* item = Grid->horizontalHeaderItem(i))
            item->setText(Lookup(FormId, CapId, i, Kind, item->text()));
    const int rowBase = Grid->rowCount() + 20;
    for (int j = 0; j < Grid->rowCount(); ++j)
        if (QTableWidgetItem* item = Grid->verticalHeaderItem(j))
            item->setText(Lookup(FormId, CapId, rowBase + j, Kind, item->text()));
}

void TDMMsg::XMsgAdvStringGrid(int FormId, int CapId, QStringList& ColumnHeaders, QStringList& RowHeaders)
{
    TranslateHeaders(FormId, CapId, u'A', ColumnHeaders, RowHeaders);
}

void TDMMsg::XMsgAdvStringGrid(int FormId, int CapId, QTableWidget* Grid)
{
    TranslateHeaders(FormId, CapId, u'A', Grid);
}

void TDMMsg::XMsgAdvColumnGrid(int FormId, int CapId, QStringList& ColumnHeaders, QStringList& RowHeaders)
{
    TranslateHeaders(FormId, CapId, u'D', ColumnHeaders, RowHeaders);
}

void TDMMsg::XMsgAdvColumnGrid(int FormId, int CapId, QTableWidget* Grid)
{
    TranslateHeaders(FormId, CapId, u'D', Grid);
}

bool TDMMsg::XMsgControl(int FormId, int CapId, QObject* Root, const QString& ObjectName)
{
    QObject* o = !Root ? nullptr : Root->objectName() == ObjectName ? Root : Root->findChild<QObject*>(ObjectName);
    if (!o) {
        ToErrorLog(u"DMMsg.XMsgControl: no control \""_qs + ObjectName + u"\" in \""_qs + (Root ? Root->objectName() : QString())
                   + u"\" (form "_qs + QString::number(FormId) + u", text "_qs + QString::number(CapId) + u')');
        return false;
    }
    if (auto* action = qobject_cast<QAction*>(o)) {
        if (qobject_cast<QMenu*>(action->parent()))
            XMsgMenuItem(FormId, CapId, action);
        else
            XMsgAction(FormId, CapId, action);
        return true;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) {
        ToErrorLog(u"DMMsg.XMsgControl: \""_qs + ObjectName + u"\" has no texts"_qs);
        return false;
    }
    if (auto* c = qobject_cast<QLabel*>(w))
        XMsgLabel(FormId, CapId, c);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        XMsgCheckBox(FormId, CapId, c);
    else if (auto* c = qobject_cast<QRadioButton*>(w))
        XMsgRadioButton(FormId, CapId, c);
    else if (auto* c = qobject_cast<QToolButton*>(w))
        XMsgToolButton(FormId, CapId, c);
    else if (auto* c = qobject_cast<QPushButton*>(w))
        XMsgButton(FormId, CapId, c);
    else if (auto* c = qobject_cast<QGroupBox*>(w))
        XMsgGroupBox(FormId, CapId, c);
    else if (auto* c = qobject_cast<QTabWidget*>(w))
        XMsgPageControl(FormId, CapId, c);
    else if (auto* c = qobject_cast<QTabBar*>(w))
        XMsgTabbedNotebook(FormId, CapId, c);
    else if (auto* c = qobject_cast<QStatusBar*>(w))
        XMsgStatusBar(FormId, CapId, c);
    else if (auto* c = qobject_cast<QPlainTextEdit*>(w))
        XMsgMemo(FormId, CapId, c);
    else if (auto* c = qobject_cast<QTextEdit*>(w))
        XMsgMemo(FormId, CapId, c);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        XMsgComboBox(FormId, CapId, c);
    else if (auto* c = qobject_cast<QMenu*>(w))
        XMsgMenuItem(FormId, CapId, c);
    else if (auto* c = qobject_cast<QTableWidget*>(w))
        XMsgAdvStringGrid(FormId, CapId, c);
    else if (w->isWindow())
        XMsgForm(FormId, CapId, w);
    else if (w->parentWidget() && qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
        XMsgTabSheet(FormId, CapId, w);
    else if (auto* c = qobject_cast<QFrame*>(w))
        XMsgPanel(FormId, CapId, c);
    else
        XMsgShape(FormId, CapId, w);
    return true;
}

// --- forms and registered objects -----------------------------------------------------

bool TDMMsg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate)
        if (auto* form = qobject_cast<QWidget*>(Watched); form && form->property("Tag").isValid())
            AnyFormActivate(form);
    return QObject::eventFilter(Watched, Event);
}

void TDMMsg::AnyFormActivate(QWidget* Form)
{
    FLastForm = Form;
    if (LoadFormID && Form)
        LoadFormID(Form->property("Tag").toInt());
}

void TDMMsg::MsgClassCreated(IMsgTrans* MsgClass)
{
    QMutexLocker lock(&VCritSect);
    if (MsgClass && !VMsgObjects.contains(MsgClass))
        VMsgObjects.append(MsgClass);
}

void TDMMsg::MsgClassDestroyed(IMsgTrans* MsgClass)
{
    QMutexLocker lock(&VCritSect);
    VMsgObjects.removeAll(MsgClass);
}

void TDMMsg::ReloadMessages()
{
    QList<IMsgTrans*> done;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        for (QObject* child : app->children())
            ReloadTexts(child, done);
        if (qobject_cast<QApplication*>(app))
            for (QWidget* w : QApplication::topLevelWidgets())
                ReloadTexts(w, done);
    }
    QList<IMsgTrans*> objects;
    {
        QMutexLocker lock(&VCritSect);
        objects = VMsgObjects;
    }
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        QMutexLocker lock(&VCritSect);
        if (VMsgObjects.contains(objects[i]))  // may have gone while an earlier one reloaded
            objects[i]->LoadMessages();
    }
    if (OnTranslateStdDialogs)
        OnTranslateStdDialogs();
}

void TDMMsg::RedrawActiveForms()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QList<IMsgTrans*> done;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(w))
            continue;
        if (auto* area = w->findChild<QMdiArea*>())
            if (QMdiSubWindow* sub = area->activeSubWindow())
                ReloadTexts(sub->widget(), done);
    }
    if (QWidget* active = QApplication::activeWindow())
        ReloadTexts(active, done);
}

// --- translation link -----------------------------------------------------------------

void TDMMsg::SendIDToTranslate(int FormID)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, FormID] { SendIDToTranslate(FormID); }, Qt::QueuedConnection);
        return;
    }
    if (FormID == LastSend)
        return;
    if (FDevelop && OnDevelop)
        OnDevelop(FLastForm);
    VSrvSock.SendToAll(TTranslationLink::PushMessage(FormID));
    LastSend = FormID;
}

void TDMMsg::GetMsgperID(int FormID, QStringList& Res)
{
    QMutexLocker lock(&VCritSect);
    Res = VMsgTrans.GetFormLines(FormID);
}

void TDMMsg::MakeFormIDsList(QStringList& ComboList, bool OnlyAutoCreate)
{
    QMutexLocker lock(&VCritSect);
    ComboList = VMsgTrans.GetFormEntries(OnlyAutoCreate);
}

QStringList TDMMsg::GetMsgperID(int FormID)
{
    QStringList res;
    GetMsgperID(FormID, res);
    return res;
}

QStringList TDMMsg::MakeFormIDsList(bool OnlyAutoCreate)
{
    QStringList res;
    MakeFormIDsList(res, OnlyAutoCreate);
    return res;
}

void TDMMsg::LinkSaveMessageFile()
{
    SaveMessageFile();
}

void TDMMsg::LinkReplaceLine(const QString& Line)
{
    TMsgLine line;
    if (!TMsgLine::StrToMsgLine(Line, VMsgTrans.StellenSub(), line))
        return;
    line.ml_New = false;
    bool replaced = false;
    {
        QMutexLocker lock(&VCritSect);
        replaced = VMsgTrans.ReplaceLine(line);
    }
    if (replaced)
        RedrawActiveForms();
}

int TDMMsg::ActiveConnections() const
{
    return VSrvSock.ActiveConnections();
}

quint16 TDMMsg::LinkPort() const
{
    return VSrvSock.IsListening() ? VSrvSock.ServerPort() : 0;
}

// --- unit routines --------------------------------------------------------------------

TDMMsg* DMMsg()
{
    return g_dmMsg.load();
}

bool DMMsgReady()
{
    return g_dmMsgReady.load();
}

bool MsgCreateRunning()
{
    return g_msgCreateRunning.load();
}

void SetMsgCreateRunning(bool Running)
{
    g_msgCreateRunning = Running;
}

QString StdStrings(int N)
{
    if (N < 1 || N > 19)
        return QString();
    TStdStrings& table = StdStringTable();
    QReadLocker lock(&table.Lock);
    return table.Texts[static_cast<size_t>(N - 1)];
}

void DefaultLoadFormID(int FormID)
{
    if (TDMMsg* m = DMMsg())
        m->SendIDToTranslate(FormID);
}

QString GetLandAlfaCode(int PrimaryLanguageId)
{
    switch (PrimaryLanguageId) {
    case 5: return u"CZ"_qs;
    case 6: return u"DK"_qs;
    case 7: return u"DE"_qs;
    case 8: return u"GR"_qs;
    case 9: return u"UK"_qs;
    case 10: return u"ES"_qs;
    case 11: return u"FI"_qs;
    case 12: return u"FR"_qs;
    case 13: return u"IL"_qs;
    case 14: return u"HU"_qs;
    case 15: return u"IS"_qs;
    case 16: return u"IT"_qs;
    case 17: return u"JP"_qs;
    case 18: return u"KO"_qs;
    case 19: return u"NL"_qs;
    case 20: return u"NO"_qs;
    case 21: return u"PL"_qs;
    case 22: return u"PT"_qs;
    case 24: return u"RO"_qs;
    case 25: return u"RU"_qs;
    case 26: return u"KR"_qs;
    case 27: return u"SK"_qs;
    case 29: return u"SE"_qs;
    case 30: return u"TH"_qs;
    case 31: return u"TR"_qs;
    case 33: return u"ID"_qs;
    case 34: return u"UA"_qs;
    case 36: return u"SI"_qs;
    case 37: return u"EE"_qs;
    case 38: return u"LV"_qs;
    case 39: return u"LT"_qs;
    case 42: return u"VN"_qs;
    case 56: return u"FO"_qs;
    default: return u"--"_qs;
    }
}

QString GetLandAlfaCode()
{
    return GetLandAlfaCode(PrimaryLanguageId(QLocale::system().language()));
}
