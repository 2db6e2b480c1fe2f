#ifndef FOUNDATION_MSG_BASE_INTFS_H
#define FOUNDATION_MSG_BASE_INTFS_H

#include <QString>
#include <QStringList>

#include <memory>

// The message interface through which code reaches the message catalogue without
// depending on it. Without an installed catalogue the stand-by implementation gives the
// English default texts unchanged.
class IMsgBase {
public:
    virtual ~IMsgBase() = default;
    virtual QString XMsgStr(int FormNr, int TextNr, const QString& Default) = 0;
    virtual void XMsgComment(int FormNr, int TextNr, const QString& Default) = 0;
    virtual void SendIDToTranslate(int FormNr) = 0;
    virtual QString FormatMsg(int FormNr, int TextNr, const QStringList& Args) = 0;
};

// Objects that set their texts from the catalogue again on request.
class IMsgTrans {
public:
    virtual ~IMsgTrans() = default;
    virtual void LoadMessages() = 0;
};

class TMsgBaseNoTranslate : public IMsgBase {
public:
    QString XMsgStr(int, int, const QString& Default) override { return Default; }
    void XMsgComment(int, int, const QString&) override {}
    void SendIDToTranslate(int) override {}
    QString FormatMsg(int, int, const QStringList&) override { return QString(); }
};

// The process-wide message interface: the catalogue installs itself at creation and
// clears the slot at destruction. MsgBase() never returns null: with nothing installed it
// gives a shared TMsgBaseNoTranslate.
IMsgBase* MsgBase();
void SetMsgBase(IMsgBase* Msg);  // nullptr clears; the caller keeps ownership

#endif
