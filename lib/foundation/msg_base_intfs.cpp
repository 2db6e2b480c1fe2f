#include "msg_base_intfs.h"

#include <atomic>

namespace {

std::atomic<IMsgBase*> g_msgBase{nullptr};

}  // namespace

IMsgBase* MsgBase()
{
    static TMsgBaseNoTranslate standBy;
    IMsgBase* m = g_msgBase.load();
    return m ? m : &standBy;
}

void SetMsgBase(IMsgBase* Msg)
{
    g_msgBase.store(Msg);
}
