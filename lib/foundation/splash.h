#ifndef FOUNDATION_SPLASH_H
#define FOUNDATION_SPLASH_H

#include "update_info.h"

#include <QWidget>

class QLabel;
class QFrame;
class QProgressBar;
class TXLabel;

// The start-up window: program name, version, icon and a status line with progress while the
// data modules, the main window and the schema check run. Closing it frees it.
class TfrmSplash : public QWidget, public IUpdateInfo {
    Q_OBJECT
public:
    // With Taskbar the window gets its own task-bar entry.
    explicit TfrmSplash(bool Taskbar = false);
    ~TfrmSplash() override;

    void AddSteps(int _value) override;
    void Step(const QString& _Text) override;  // the progress stops at its maximum
    void UpdateText(const QString& _text) override;

    bool PushToErrorLog() const { return FPushToErrorLog; }
    void SetPushToErrorLog(bool Value) { FPushToErrorLog = Value; }

    QProgressBar* Progress() const { return pbProgress; }
    QString StatusText() const;

private:
    void ShowStatus(const QString& Text);

    QLabel* imgBackGround;
    QLabel* imgLogo;
    QFrame* LedLine;
    QLabel* lblName;
    QLabel* lblVersion;
    QLabel* lbMemo;
    QLabel* lbStatus;
    QLabel* ProgramIcon;
    TXLabel* XLabel;
    QLabel* labUnicode;
    QLabel* labLeading;
    QProgressBar* pbProgress;
    bool FPushToErrorLog = false;

    friend TfrmSplash* InitSplash(int, const QString&, bool);
};

// Creates and shows the single splash window (a previous one is freed first): Steps expected
// steps, the application title as name and caption, the program version, the memo text and the
// status "Starte...". It is freed when closed and at the end of the program.
TfrmSplash* InitSplash(int Steps, const QString& Memo, bool Taskbar = false);
// The single splash window, or nullptr when there is none.
TfrmSplash* Splash();

#endif
