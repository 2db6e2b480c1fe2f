#ifndef FOUNDATION_WINDOW_STATE_H
#define FOUNDATION_WINDOW_STATE_H

#include <QString>

#include <memory>

class QWidget;
class TIniFile;

// Windows reopen where the user left them. The state lies in an INI file: with
// InUserFolder the file "FormSize/<program>.INI" in the user's data folder (a file left in
// the older place, "FormSize" in the home folder, is moved there first), else the program
// INI file. Section "WINSIZE" holds one key per window title: "left,top,width,height,N"
// (normal) or "...,X" (maximised). Section "SPLITTERSIZE" holds one key per splitter handle:
// "<prefix>.<splitter objectName>" (further handles of the same splitter "..._2", "..._3"
// ...) with the handle's position "left,top" inside its splitter.
//
// A form that lives in an MDI area (inside a QMdiSubWindow) is placed through its sub-window.

// The INI file object for the flag; saves its changes when it is destroyed.
std::unique_ptr<TIniFile> OpenInifile(bool InUserFolder);

// Writes the form's WINSIZE entry; nothing for a form without title, a minimised form or a
// maximised MDI child.
void SaveFormStatus(QWidget* Form, bool InUserFolder);
// Places the form as saved: a maximised entry maximises (an MDI child ignores it); otherwise
// position (capped to the desktop less 100 pixels, for an MDI child only inside the area)
// and size.
void RestoreFormStatus(QWidget* Form, bool InUserFolder);
// Writes the handle positions of every QSplitter of the form; KeyPrefix defaults to the title.
void SaveSplitterPos(QWidget* Form, bool InUserFolder, const QString& KeyPrefix = QString());
// Moves the handles back; a move that would leave a neighbour 29 pixels or less is skipped.
void LoadSplitterPos(QWidget* Form, bool InUserFolder, const QString& KeyPrefix = QString());

#endif
