#ifndef FOUNDATION_FORM_MSG_H
#define FOUNDATION_FORM_MSG_H

#include "msg_base_intfs.h"

#include <QWidget>

// Base of the program's translatable windows. A window fetches all its texts in
// LoadMessages: first XMsgComment (text 1, the window's description), then XMsgForm
// (text 2), then one call per control with consecutive text numbers. It calls
// LoadMessages at the end of its own constructor; the catalogue calls it again when a text
// was changed over the translation link or the language was switched.
class TFormMsg : public QWidget, public IMsgTrans {
    Q_OBJECT

public:
    explicit TFormMsg(QWidget* Parent = nullptr, Qt::WindowFlags Flags = {});
    ~TFormMsg() override;
    void LoadMessages() override = 0;
};

#endif
