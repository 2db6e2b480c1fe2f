#ifndef FOUNDATION_MSG_TABLE_H
#define FOUNDATION_MSG_TABLE_H

#include "msg_base_intfs.h"
#include "msg_file.h"

#include <QChar>
#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TMessageTranslate;

// One text of the message table. The address is form number, text number and sub-number;
// the kind tells what sort of control the text belongs to.
struct TMsgLine {
    std::uint16_t ml_MainID = 0;
    std::uint16_t ml_CabID = 0;
    std::uint8_t ml_SubId = 0;
    QChar ml_Kind = u' ';
    bool ml_New = false;         // auto-created in this run
    QString ml_Msg;              // the text in the table's language
    QString ml_MsgOriginal;      // the source code's default, once asked for in this run

    // The line as the message file holds it: "007<TAB>001203<TAB>T*<TAB>text" (SubWidth 2 or 3).
    QString MsgLineToStr(int SubWidth) const;
    // Reads a line sent over the translation link: four TAB-separated fields (the text may
    // hold further TABs); the sub-number after the 4-digit text number must have SubWidth
    // characters or be "00". The new-mark is taken from "*" after the kind. False when the
    // line does not fit.
    static bool StrToMsgLine(const QString& Line, int SubWidth, TMsgLine& Result);
};

// Lines kept in address order (form number, text number, sub-number).
class TArrayMsgLine {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    void Add(std::uint16_t MainID, std::uint16_t CabID, std::uint8_t SubID, QChar Kind, const QString& Msg,
             const QString& OriginalMsg, bool New);
    void Add(const TMsgLine& Line) { FItems.append(Line); }
    const TMsgLine& Items(int Index) const { return FItems.at(Index); }
    TMsgLine& Items(int Index) { return FItems[Index]; }
    void SetItems(int Index, const TMsgLine& Line) { FItems[Index] = Line; }
    void Assign(const TArrayMsgLine& Source) { FItems = Source.FItems; }
    void Delete(int Index) { FItems.removeAt(Index); }
    void Clear() { FItems.clear(); }
    // Sorts by address; lines with the same address keep their order.
    void Sort();
    // Binary search of a sorted array; the first line with that address (Idx its index) or
    // nullptr with Idx -1. Numbers compare as the table stores them (16 and 8 bits).
    const TMsgLine* Find(int MainID, int ID, int SubID, int& Idx) const;
    TMsgLine* Find(int MainID, int ID, int SubID, int& Idx);
    // Index of the first line of a form, -1 when the form has none.
    int GetMainIDStart(int MainID) const;
    // Writes all lines as a message file (see WriteMessageFile).
    bool Save(const QString& FileName, int SubWidth, TMsgFileEncoding Encoding, QString& Error) const;

private:
    QList<TMsgLine> FItems;
};

// Objects that add their texts to a table when all texts of a program are collected.
class IMsgCreate {
public:
    virtual ~IMsgCreate() = default;
    virtual void MsgCreate(TMessageTranslate& Table) = 0;
};

// One instance made from a registered class, with the interfaces it offers.
struct TMsgObject {
    std::shared_ptr<void> Holder;  // keeps the instance alive; frees it when the last copy goes
    IMsgTrans* Trans = nullptr;
    IMsgCreate* Create = nullptr;
    QObject* Object = nullptr;     // a data module or other QObject
    QWidget* Form = nullptr;       // a window
};

// A class whose texts are collected: its name and how to make an instance.
struct TMsgClass {
    QString ClassName;
    std::function<TMsgObject()> Create;
};

// The texts of one language: lookups, pending (auto-created) texts, reading and writing
// the message file. Lookups may come from any thread.
class TMessageTranslate {
public:
    TMessageTranslate() = default;
    TMessageTranslate(const TMessageTranslate&) = delete;
    TMessageTranslate& operator=(const TMessageTranslate&) = delete;

    // Replaces the table by the lines of a message file. Lines with form or text number 0
    // or an empty text are skipped; the sub-number width is taken from each line's second
    // field (6 characters or empty: 2 digits, else 3), so LongSubID follows the last line.
    void LoadMessages(const QStringList& Lines);

    // The one lookup: the stored text, else the default. A missing, non-empty default
    // becomes a pending text (once per address until it is merged).
    QString XMsg(int FormId, int CapId, int SubID, QChar Kind, const QString& DefStr);
    QString XMsgStr(int FormId, int CapId, const QString& DefStr) { return XMsg(FormId, CapId, 0, u'T', DefStr); }
    QString XMsgStrSub(int FormId, int CapId, int SubID, const QString& DefStr) { return XMsg(FormId, CapId, SubID, u'T', DefStr); }
    // Translates item i as sub-number i, then appends the stored texts found beyond the list.
    void XMsgStrList(int FormId, int CapId, QStringList& List);
    // The description line of a form (kind "_"), right-aligned to 60 with "=".
    void XMsgComment(int FormId, int CapId, const QString& DefStr);
    static QString CommentDefault(const QString& DefStr);
    // The walk of XMsgStrList with any lookup: item i is asked as sub-number i; then the
    // texts stored beyond the list are appended until one is missing (sub-numbers end at 255).
    static void TranslateList(QStringList& List, const std::function<QString(int SubID, const QString& Default)>& Ask);

    // Formats the stored text (sub-number 0) with the arguments; when the translation does
    // not fit them, the default text is used and the fault logged. A text not in the table
    // gives an empty result and a log entry; a faulty default throws EConvertError.
    QString FormatMsg(int FormId, int CapId, const QStringList& Args);

    // Moves the pending texts into the table.
    void ApplyAutocreate();
    int PendingCount() const;

    // The lines of one form in message-file form, in table order.
    QStringList GetFormLines(int FormId) const;
    // One entry per form ("515" or "515 Comment"), all forms or only those with new-marked lines.
    QStringList GetFormEntries(bool OnlyNew) const;
    // Replaces the line with the same address; false (nothing changed) when there is none.
    bool ReplaceLine(const TMsgLine& Line);
    // Merges the pending texts, clears AnyAdd and writes the table; on failure AnyAdd is set
    // again, so nothing is lost.
    bool Save(const QString& FileName, TMsgFileEncoding Encoding, QString& Error);
    TArrayMsgLine MsgList() const;  // a copy of the table

    bool MsgClassLoaded(const QString& ClassName);  // true when handled before; else notes it
    // The process-wide register of classes whose texts are collected.
    static void RegisterMsgClass(const TMsgClass& Class);
    static QList<TMsgClass> RegisteredMsgClasses();
    // Makes an instance of each registered class and hands this table to those that
    // implement IMsgCreate. Errors are added to Log and the loop goes on.
    void MsgCreate(QStringList* Log);

    bool LongSubID() const { return FLongSubID; }
    void SetLongSubID(bool Value) { FLongSubID = Value; }
    int StellenSub() const { return FLongSubID ? 3 : 2; }
    int DivValue() const { return FLongSubID ? 1000 : 100; }
    bool Lines() const { return FLines; }
    void SetLines(bool Value) { FLines = Value; }  // found texts get their table index in front
    bool AnyAdd() const { return FAnyAdd; }
    void SetAnyAdd(bool Value) { FAnyAdd = Value; }
    bool Protocol() const { return FProtocol; }
    void SetProtocol(bool Value) { FProtocol = Value; }  // auto-created texts go to the error log

private:
    void MergePending();  // caller holds the write lock

    mutable QReadWriteLock VSync{QReadWriteLock::Recursive};
    QSet<QString> VLoadedClasses;
    TArrayMsgLine VAutoCreateList;
    QSet<std::uint32_t> VPendingKeys;
    TArrayMsgLine VMsgLst;
    std::atomic<bool> FLongSubID{false};
    std::atomic<bool> FLines{false};
    std::atomic<bool> FAnyAdd{false};
    std::atomic<bool> FProtocol{false};
};

// Registers a class for the collection of all texts. T implements IMsgTrans or IMsgCreate;
// without Make it is default-constructed. Call from the program's start-up list.
template <class T>
    requires std::derived_from<T, IMsgTrans> || std::derived_from<T, IMsgCreate>
void RegisterMsgClass(const QString& ClassName, std::function<std::unique_ptr<T>()> Make = {})
{
    TMessageTranslate::RegisterMsgClass(TMsgClass{ClassName, [Make] {
        std::shared_ptr<T> p;
        if (Make)
            p = Make();
        else if constexpr (std::default_initializable<T>)
            p = std::make_shared<T>();
        TMsgObject o;
        if (!p)
            return o;  // MsgCreate reports an instance that could not be made
        o.Holder = p;
        if constexpr (std::derived_from<T, IMsgTrans>)
            o.Trans = p.get();
        if constexpr (std::derived_from<T, IMsgCreate>)
            o.Create = p.get();
        if constexpr (std::derived_from<T, QObject>)
            o.Object = p.get();
        if constexpr (requires { p->isWindow(); })
            o.Form = p.get();
        return o;
    }});
}

#endif
