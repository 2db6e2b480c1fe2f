#ifndef MODEL_RECORDS_RECORD_ARRAY_H
#define MODEL_RECORDS_RECORD_ARRAY_H

#include "record_base.h"

#include <algorithm>
#include <functional>
#include <vector>

// The base of every record array: an ordered, growable sequence of records held by
// value. The family operations are protected here; each array type makes public those
// it offers and adds its sorts and searches, each key with one comparator.
template <RecordType T>
class TRecordArray {
public:
    using ItemType = T;
    using TFilterFunc = std::function<bool(const T&)>;

    std::vector<T> Items;

    void Init() { Items.clear(); }
    int Count() const { return static_cast<int>(Items.size()); }

    // Sorts ascending by the comparator; elements of equal key keep their order. Arrays
    // that are searched by a key they have no sort of their own for are put in that key's
    // order with this after loading: a database's ORDER BY may collate otherwise.
    template <class Cmp>
    void SortWith(Cmp _Cmp)
    {
        if (Items.size() < 2)
            return;
        std::stable_sort(Items.begin(), Items.end(), [&](const T& a, const T& b) { return _Cmp(a, b) < 0; });
    }

protected:
    void Add(const T& _Reco) { Items.push_back(_Reco); }

    // Removes element _idx; an index outside the array is ignored.
    void Delete(int _idx)
    {
        if (_idx < 0 || _idx >= Count())
            return;
        Items.erase(Items.begin() + _idx);
    }

    // Replaces the content by copies of the source's elements, with a filter only of
    // those the filter accepts, in their order.
    void Assign(const TRecordArray& _Source, const TFilterFunc& _FilterFunc = nullptr)
    {
        std::vector<T> copy;
        copy.reserve(_Source.Items.size());
        for (const T& item : _Source.Items)
            if (!_FilterFunc || _FilterFunc(item))
                copy.push_back(item);
        Items = std::move(copy);
    }

    // Same count and, index by index, equal elements.
    bool Compare(const TRecordArray& _Array) const
    {
        if (Items.size() != _Array.Items.size())
            return false;
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (!Items[i].Compare(_Array.Items[i]))
                return false;
        return true;
    }

    // The first index whose element does not sort before the probe (Count when none).
    template <class Cmp>
    int LowerBound(const T& _Probe, Cmp _Cmp) const
    {
        const auto it = std::lower_bound(Items.begin(), Items.end(), _Probe,
                                         [&](const T& element, const T& probe) { return _Cmp(element, probe) < 0; });
        return static_cast<int>(it - Items.begin());
    }

    // Binary search on an array in the comparator's order: the lowest index whose element
    // equals the probe's key, or -1.
    template <class Cmp>
    int IndexOf(const T& _Probe, Cmp _Cmp) const
    {
        const int i = LowerBound(_Probe, _Cmp);
        return (i < Count() && _Cmp(Items[static_cast<std::size_t>(i)], _Probe) == 0) ? i : -1;
    }

    // The element found by IndexOf, or an empty element.
    template <class Cmp>
    T Search(const T& _Probe, Cmp _Cmp) const
    {
        const int i = IndexOf(_Probe, _Cmp);
        return i < 0 ? EmptyItem() : Items[static_cast<std::size_t>(i)];
    }

    // The element at _Found and then its neighbours for which _Same holds: first walking
    // down from _Found, then up from the index after it. Empty when _Found is -1.
    template <class Pred>
    std::vector<T> Neighbours(int _Found, Pred _Same) const
    {
        std::vector<T> result;
        if (_Found < 0)
            return result;
        result.push_back(Items[static_cast<std::size_t>(_Found)]);
        for (int i = _Found - 1; i >= 0 && _Same(Items[static_cast<std::size_t>(i)]); --i)
            result.push_back(Items[static_cast<std::size_t>(i)]);
        for (int i = _Found + 1; i < Count() && _Same(Items[static_cast<std::size_t>(i)]); ++i)
            result.push_back(Items[static_cast<std::size_t>(i)]);
        return result;
    }

    // The element at _idx, or an empty element when _idx is -1.
    T ItemOrEmpty(int _idx) const { return _idx < 0 ? EmptyItem() : Items[static_cast<std::size_t>(_idx)]; }

    static T EmptyItem()
    {
        T item;
        item.Init();
        return item;
    }
    // An empty element to carry the keys of a search.
    static T Probe() { return EmptyItem(); }
};

#endif
