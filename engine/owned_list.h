// An owning list of heap objects with the index-checked access the catalogue and the calculators rely
// on: an index outside 0..Count-1 raises "List index out of bounds (%d)".
#pragma once

#include "engine/errors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ostravo {

[[noreturn]] void RaiseListIndexError(std::int64_t index);

template <typename T> class TOwnedList {
  public:
    TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;
    ~TOwnedList() { Clear(); }

    int Count() const { return static_cast<int>(items_.size()); }

    T& Items(int index) const {
        if (index < 0 || index >= Count())
            RaiseListIndexError(index);
        return *items_[static_cast<std::size_t>(index)];
    }

    // Takes ownership; answers the new element's index.
    int Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    // Inserts before `index`; Count is a valid index (append).
    void Insert(int index, std::unique_ptr<T> item) {
        if (index < 0 || index > Count())
            RaiseListIndexError(index);
        items_.insert(items_.begin() + index, std::move(item));
    }

    // Position of an element by identity, -1 when it is not in the list.
    int IndexOf(const T* item) const {
        for (int i = 0; i < Count(); ++i)
            if (items_[static_cast<std::size_t>(i)].get() == item)
                return i;
        return -1;
    }

    // Takes every element out in index order, leaving the list empty and the elements where they are
    // in memory: for putting them back in another order.
    std::vector<std::unique_ptr<T>> Release() { return std::exchange(items_, {}); }

    // Frees every element in index order, then empties the list.
    void Clear() {
        for (auto& item : items_)
            item.reset();
        items_.clear();
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace ostravo
