#ifndef FOUNDATION_LANGUAGE_CHOICE_H
#define FOUNDATION_LANGUAGE_CHOICE_H

#include <QDialog>
#include <QString>
#include <QStringList>

class IPrompt;
class QCheckBox;
class QFrame;

// The small window that lets the user choose the program language at start, before any
// message file is loaded (so it is not translated): one large panel per language code and
// a "Fix selection" tick that makes the choice permanent.
class TDlgSelectAppLang : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSelectAppLang(QWidget* Parent = nullptr);

    QString Langs() const { return FLangs; }
    void SetLangs(const QString& Value) { FLangs = Value; }
    QString MainLang;  // the chosen code (upper case)
    bool FixSelection() const;

    // The codes offered for a LANGS text: comma-separated entries without blanks and tabs, in
    // upper case, up to the first empty entry.
    static QStringList LanguageCodes(const QString& Langs);

    // Builds the language panels (done when the window is shown).
    void FormShow();
    // Chooses a language: MainLang becomes Code and the window closes with mrOk.
    void ChooseLanguage(const QString& Code);

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QFrame* panLanguages;
    QFrame* panFix;
    QCheckBox* cbFixSelection;
    QString FLangs;
    bool FShown = false;
};

// Shows the choice through the prompt (Prompt() when none is given). True when a language was
// chosen; Code is then the chosen code and Fix tells whether "Fix selection" was ticked.
bool SelectAppLang(const QString& Langs, QString& Code, bool& Fix, IPrompt* Prompt = nullptr);

// The catalogue's language choice at start (TDMMsgSetup::ChooseLanguage): the entries of LANGS
// offered through the prompt of the process.
bool ChooseAppLangAtStart(const QStringList& Langs, QString& Code, bool& Fix);

#endif
