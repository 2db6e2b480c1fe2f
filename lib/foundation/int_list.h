#ifndef FOUNDATION_INT_LIST_H
#define FOUNDATION_INT_LIST_H

#include "exceptions.h"

#include <QChar>
#include <QList>
#include <QString>

#include <cstdint>

// An index or capacity outside a list's bounds.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A growable list of 32-bit integers (record identifiers, mostly) with a comma-separated
// text form. Not thread-safe.
class TIntList {
public:
    // Appends the value; returns its index.
    std::int32_t Add(std::int32_t _wert);
    // Makes this list a copy of the other.
    void Assign(const TIntList& _list);
    void Clear();
    // Removes the first entry equal to the value (a value, not an index); none: nothing happens.
    void Delete(std::int32_t _wert);
    // Removes the entry at the 0-based index; an index outside the list does nothing.
    void Remove(std::int32_t _Index);
    // Read and write the value at the 0-based index; outside 0 ... Count - 1 they throw EListError.
    std::int32_t GetItem(std::int32_t Index) const;
    void SetItem(std::int32_t Index, std::int32_t Value);
    std::int32_t operator[](std::int32_t Index) const { return GetItem(Index); }
    // Index of the first entry equal to the value, or -1.
    std::int32_t IndexOf(std::int32_t _wert) const;
    // Ascending.
    void Sort();
    // "3,-1,12"; an empty list gives an empty text.
    QString ToString() const;
    // Clears the list, then adds atoi of every field of the text separated by _Trenn up to
    // the first empty field ("1,,3" gives 1 only).
    void ParseString(const QString& _Str, QChar _Trenn);

    std::int32_t Count() const { return static_cast<std::int32_t>(FListe.size()); }
    // Room reserved for entries, so that many adds do not reallocate. A capacity below
    // Count throws EListError.
    std::int32_t Capacity() const { return static_cast<std::int32_t>(FListe.capacity()); }
    void SetCapacity(std::int32_t Value);

private:
    void CheckIndex(std::int32_t Index) const;

    QList<std::int32_t> FListe;
};

#endif
