#include "msg_table.h"

#include "conversions.h"
#include "error_log.h"
#include "exceptions.h"
#include "msg_format.h"
#include "str_tools.h"

#include <QMutex>
#include <QMutexLocker>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

bool AddressLess(const TMsgLine& A, const TMsgLine& B)
{
    if (A.ml_MainID != B.ml_MainID)
        return A.ml_MainID < B.ml_MainID;
    if (A.ml_CabID != B.ml_CabID)
        return A.ml_CabID < B.ml_CabID;
    return A.ml_SubId < B.ml_SubId;
}

std::uint64_t AddressKey(std::uint16_t MainID, std::uint16_t CabID, std::uint8_t SubID)
{
    return (static_cast<std::uint64_t>(MainID) << 24) | (static_cast<std::uint64_t>(CabID) << 8) | SubID;
}

QString ZeroPadded(int Value, int Width)
{
    return QString::number(Value).rightJustified(Width, u'0');
}

QString MsgIdText(int FormId, int CapId)
{
    return u'"' + QString::number(FormId) + u' ' + QString::number(CapId) + u'"';
}


struct TClassRegister {
    QMutex Lock;
    QList<TMsgClass> Classes;
};

TClassRegister& ClassRegister()
{
    static TClassRegister reg;
    return reg;
}

}  // namespace

// --- TMsgLine -------------------------------------------------------------------------

QString TMsgLine::MsgLineToStr(int SubWidth) const
{
    QString kind(ml_Kind);
    if (ml_New)
        kind += u'*';
    return ZeroPadded(ml_MainID, 3) + u'\t' + ZeroPadded(ml_CabID, 4) + ZeroPadded(ml_SubId, SubWidth) + u'\t' + kind + u'\t' + ml_Msg;
}

bool TMsgLine::StrToMsgLine(const QString& Line, int SubWidth, TMsgLine& Result)
{
    const QStringList parts = Line.split(u'\t');
    if (parts.size() < 4)
        return false;
    const QString& field2 = parts[1];
    const QString sub = field2.mid(4);
    if (sub.size() != SubWidth && sub != u"00")
        return false;
    TMsgLine line;
    line.ml_MainID = static_cast<std::uint16_t>(atol(parts[0]));
    line.ml_CabID = static_cast<std::uint16_t>(atol(field2.left(4)));
    line.ml_SubId = static_cast<std::uint8_t>(atol(sub));
    const QString& field3 = parts[2];
    line.ml_Kind = field3.isEmpty() ? QChar(u' ') : field3[0];
    line.ml_New = field3.size() > 1 && field3[1] == u'*';
    line.ml_Msg = parts.mid(3).join(u'\t');
    Result = line;
    return true;
}

// --- TArrayMsgLine --------------------------------------------------------------------

void TArrayMsgLine::Add(std::uint16_t MainID, std::uint16_t CabID, std::uint8_t SubID, QChar Kind, const QString& Msg,
                        const QString& OriginalMsg, bool New)
{
    TMsgLine line;
    line.ml_MainID = MainID;
    line.ml_CabID = CabID;
    line.ml_SubId = SubID;
    line.ml_Kind = Kind;
    line.ml_Msg = Msg;
    line.ml_MsgOriginal = OriginalMsg;
    line.ml_New = New;
    FItems.append(line);
}

void TArrayMsgLine::Sort()
{
    if (FItems.size() > 1)
        std::stable_sort(FItems.begin(), FItems.end(), AddressLess);
}

const TMsgLine* TArrayMsgLine::Find(int MainID, int ID, int SubID, int& Idx) const
{
    TMsgLine key;
    key.ml_MainID = static_cast<std::uint16_t>(MainID);
    key.ml_CabID = static_cast<std::uint16_t>(ID);
    key.ml_SubId = static_cast<std::uint8_t>(SubID);
    const auto it = std::lower_bound(FItems.cbegin(), FItems.cend(), key, AddressLess);
    if (it == FItems.cend() || AddressLess(key, *it)) {
        Idx = -1;
        return nullptr;
    }
    Idx = static_cast<int>(it - FItems.cbegin());
    return &*it;
}

TMsgLine* TArrayMsgLine::Find(int MainID, int ID, int SubID, int& Idx)
{
    const TMsgLine* found = std::as_const(*this).Find(MainID, ID, SubID, Idx);
    return found ? &FItems[Idx] : nullptr;
}

int TArrayMsgLine::GetMainIDStart(int MainID) const
{
    const auto main = static_cast<std::uint16_t>(MainID);
    const auto it = std::lower_bound(FItems.cbegin(), FItems.cend(), main,
                                     [](const TMsgLine& L, std::uint16_t M) { return L.ml_MainID < M; });
    return it != FItems.cend() && it->ml_MainID == main ? static_cast<int>(it - FItems.cbegin()) : -1;
}

bool TArrayMsgLine::Save(const QString& FileName, int SubWidth, TMsgFileEncoding Encoding, QString& Error) const
{
    QStringList lines;
    lines.reserve(FItems.size());
    for (const TMsgLine& line : FItems)
        lines.append(line.MsgLineToStr(SubWidth));
    return WriteMessageFile(FileName, lines, Encoding, Error);
}

// --- TMessageTranslate ----------------------------------------------------------------

void TMessageTranslate::LoadMessages(const QStringList& Lines)
{
    QWriteLocker lock(&VSync);
    VLoadedClasses.clear();
    VAutoCreateList.Clear();
    VPendingKeys.clear();
    VMsgLst.Clear();
    for (const QString& text : Lines) {
        int cursor = 0;
        const QString field1 = TStrTools::Parse(text, cursor, u'\t');
        const QString field2 = TStrTools::Parse(text, cursor, u'\t');
        const QString field3 = TStrTools::Parse(text, cursor, u'\t');
        const QString field4 = TStrTools::Parse(text, cursor, u'\t');
        FLongSubID = !(field2.size() == 6 || field2.isEmpty());
        const int n = atol(field2);
        const auto mainId = static_cast<std::uint16_t>(atol(field1));
        const auto cabId = static_cast<std::uint16_t>(n / DivValue());
        const auto subId = static_cast<std::uint8_t>(n % DivValue());
        if (mainId == 0 || cabId == 0 || field4.isEmpty())
            continue;
        VMsgLst.Add(mainId, cabId, subId, field3.isEmpty() ? QChar(u' ') : field3[0], field4, QString(), false);
    }
    VMsgLst.Sort();
}

QString TMessageTranslate::XMsg(int FormId, int CapId, int SubID, QChar Kind, const QString& DefStr)
{
    QString result;
    int idx = -1;
    bool noteDefault = false;
    {
        QReadLocker lock(&VSync);
        if (const TMsgLine* line = VMsgLst.Find(FormId, CapId, SubID, idx)) {
            result = line->ml_Msg;
            noteDefault = line->ml_MsgOriginal.isEmpty() && !DefStr.isEmpty();
        }
    }
    if (noteDefault) {
        QWriteLocker lock(&VSync);
        int i = -1;
        if (TMsgLine* line = VMsgLst.Find(FormId, CapId, SubID, i); line && line->ml_MsgOriginal.isEmpty())
            line->ml_MsgOriginal = DefStr;
    }
    if (result.isEmpty()) {
        if (!DefStr.isEmpty()) {
            QWriteLocker lock(&VSync);
            FAnyAdd = true;
            TMsgLine line;
            line.ml_MainID = static_cast<std::uint16_t>(FormId);
            line.ml_CabID = static_cast<std::uint16_t>(CapId);
            line.ml_SubId = static_cast<std::uint8_t>(SubID);
            line.ml_Kind = Kind;
            line.ml_Msg = DefStr;
            line.ml_MsgOriginal = DefStr;
            line.ml_New = true;
            const std::uint64_t key = AddressKey(line.ml_MainID, line.ml_CabID, line.ml_SubId);
            int i = -1;
            // Another thread may have merged it since the lookup above.
            if (!VPendingKeys.contains(key) && !VMsgLst.Find(FormId, CapId, SubID, i)) {
                VPendingKeys.insert(key);
                VAutoCreateList.Add(line);
                if (FProtocol)
                    ToErrorLog(u"NEWMESSAGE: "_qs + line.MsgLineToStr(StellenSub()));
            }
        }
        return DefStr;
    }
    if (FLines)
        return QString::number(idx) + u' ' + result;
    return result;
}

void TMessageTranslate::TranslateList(QStringList& List, const std::function<QString(int, const QString&)>& Ask)
{
    for (qsizetype i = 0; i < List.size(); ++i)
        List[i] = Ask(static_cast<int>(i), List[i]);
    for (qsizetype sub = List.size(); sub <= 255; ++sub) {
        const QString extra = Ask(static_cast<int>(sub), QString());
        if (extra.isEmpty())
            break;
        List.append(extra);
    }
}

void TMessageTranslate::XMsgStrList(int FormId, int CapId, QStringList& List)
{
    TranslateList(List, [&](int Sub, const QString& Def) { return XMsg(FormId, CapId, Sub, u'T', Def); });
}

QString TMessageTranslate::CommentDefault(const QString& DefStr)
{
    return Rechtsb(DefStr, 60, u'=');
}

void TMessageTranslate::XMsgComment(int FormId, int CapId, const QString& DefStr)
{
    XMsg(FormId, CapId, 0, u'_', CommentDefault(DefStr));
}

QString TMessageTranslate::FormatMsg(int FormId, int CapId, const QStringList& Args)
{
    if (PendingCount() > 0)
        ApplyAutocreate();
    QString text;
    QString original;
    {
        QReadLocker lock(&VSync);
        int idx = -1;
        const TMsgLine* line = VMsgLst.Find(FormId, CapId, 0, idx);
        if (!line) {
            ToErrorLog(u"DMMsg.Format: Message not found "_qs + MsgIdText(FormId, CapId));
            return QString();
        }
        text = line->ml_Msg;
        original = line->ml_MsgOriginal;
    }
    try {
        return FormatMsgText(text, Args);
    } catch (const EConvertError&) {
        ToErrorLog(u"DMMsg.Format: Wrong string in translated file Msg-ID: "_qs + MsgIdText(FormId, CapId) + u"; Message: \""_qs + text + u'"');
    }
    try {
        return FormatMsgText(original, Args);
    } catch (const EConvertError&) {
        ToErrorLog(u"DMMsg.Format: Wrong string in Source-Code Msg-ID: "_qs + MsgIdText(FormId, CapId) + u"; Message: \""_qs + original + u'"');
        throw;
    }
}

void TMessageTranslate::MergePending()
{
    if (VAutoCreateList.Count() == 0)
        return;
    for (int i = 0; i < VAutoCreateList.Count(); ++i)
        VMsgLst.Add(VAutoCreateList.Items(i));
    VAutoCreateList.Clear();
    VPendingKeys.clear();
    VMsgLst.Sort();
}

void TMessageTranslate::ApplyAutocreate()
{
    QWriteLocker lock(&VSync);
    MergePending();
}

int TMessageTranslate::PendingCount() const
{
    QReadLocker lock(&VSync);
    return VAutoCreateList.Count();
}

QStringList TMessageTranslate::GetFormLines(int FormId) const
{
    QReadLocker lock(&VSync);
    QStringList result;
    const auto main = static_cast<std::uint16_t>(FormId);
    for (int i = VMsgLst.GetMainIDStart(FormId); i >= 0 && i < VMsgLst.Count() && VMsgLst.Items(i).ml_MainID == main; ++i)
        result.append(VMsgLst.Items(i).MsgLineToStr(StellenSub()));
    return result;
}

QStringList TMessageTranslate::GetFormEntries(bool OnlyNew) const
{
    QReadLocker lock(&VSync);
    QStringList result;
    int i = 0;
    while (i < VMsgLst.Count()) {
        const TMsgLine& first = VMsgLst.Items(i);
        QString entry = ZeroPadded(first.ml_MainID, 3);
        if (first.ml_Kind == u'_') {
            qsizetype from = 0;
            while (from < first.ml_Msg.size() && first.ml_Msg[from] == u'=')
                ++from;
            entry += u' ' + (from < first.ml_Msg.size() ? first.ml_Msg.mid(from) : first.ml_Msg);
        }
        bool anyNew = false;
        for (; i < VMsgLst.Count() && VMsgLst.Items(i).ml_MainID == first.ml_MainID; ++i)
            anyNew = anyNew || VMsgLst.Items(i).ml_New;
        if (!OnlyNew || anyNew)
            result.append(entry);
    }
    return result;
}

bool TMessageTranslate::ReplaceLine(const TMsgLine& Line)
{
    QWriteLocker lock(&VSync);
    int idx = -1;
    TMsgLine* existing = VMsgLst.Find(Line.ml_MainID, Line.ml_CabID, Line.ml_SubId, idx);
    if (!existing)
        return false;
    *existing = Line;
    existing->ml_New = false;
    FAnyAdd = true;
    return true;
}

bool TMessageTranslate::Save(const QString& FileName, TMsgFileEncoding Encoding, QString& Error)
{
    TArrayMsgLine snapshot;
    int width = 2;
    {
        QWriteLocker lock(&VSync);
        MergePending();
        FAnyAdd = false;
        snapshot.Assign(VMsgLst);
        width = StellenSub();
    }
    if (snapshot.Save(FileName, width, Encoding, Error))
        return true;
    FAnyAdd = true;
    return false;
}

TArrayMsgLine TMessageTranslate::MsgList() const
{
    QReadLocker lock(&VSync);
    TArrayMsgLine copy;
    copy.Assign(VMsgLst);
    return copy;
}

bool TMessageTranslate::MsgClassLoaded(const QString& ClassName)
{
    QWriteLocker lock(&VSync);
    if (VLoadedClasses.contains(ClassName))
        return true;
    VLoadedClasses.insert(ClassName);
    return false;
}

void TMessageTranslate::RegisterMsgClass(const TMsgClass& Class)
{
    TClassRegister& reg = ClassRegister();
    QMutexLocker lock(&reg.Lock);
    for (const TMsgClass& c : reg.Classes)
        if (c.ClassName == Class.ClassName)
            return;
    reg.Classes.append(Class);
}

QList<TMsgClass> TMessageTranslate::RegisteredMsgClasses()
{
    TClassRegister& reg = ClassRegister();
    QMutexLocker lock(&reg.Lock);
    return reg.Classes;
}

void TMessageTranslate::MsgCreate(QStringList* Log)
{
    for (const TMsgClass& c : RegisteredMsgClasses()) {
        try {
            const TMsgObject o = c.Create();
            if (!o.Holder)
                throw Exception(u"no instance could be made"_qs);
            if (o.Create)
                o.Create->MsgCreate(*this);
        } catch (const std::exception& e) {
            if (Log) {
                const auto* own = dynamic_cast<const Exception*>(&e);
                Log->append(u"ERROR - MsgCreate: "_qs + c.ClassName + u" - "_qs + ExceptionClassName(e) + u" - "_qs
                            + (own ? own->Message() : QString::fromLocal8Bit(e.what())));
            }
        }
    }
}
