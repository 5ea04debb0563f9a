#pragma once
#include "foundation/SheetCalendar.h"
#include "foundation/SheetReader.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// The rows of one sheet, content/sheets/<name>.csv, in the order they are written. The file is
// read on first use; rows never move, so a `const Param*` stays valid for the whole run.
// A sheet that cannot be read is refused whole (no rows) and goes to the fault log.
template <class Row>
class SheetList {
public:
    explicit SheetList(std::string_view name) : name_(name) {}
    ~SheetList() { SheetCalendar::Forget(this); }
    SheetList(const SheetList&) = delete;
    SheetList& operator=(const SheetList&) = delete;

    auto begin() const { return Rows().begin(); }
    auto end() const { return Rows().end(); }
    size_t size() const { return Rows().size(); }
    bool empty() const { return Rows().empty(); }
    const Row* operator[](size_t i) const { return Rows()[i]; }
    const std::vector<const Row*>& Rows() const {
        if (!loaded_) Load();
        return order_;
    }
    const std::string& Name() const { return name_; }

    // The first row whose index is that value, or null.
    const Row* Find(int index) const {
        for (const Row* row : Rows())
            if (row->index == index) return row;
        return nullptr;
    }
    // The rows that pass a test, in sheet order.
    template <class Test>
    std::vector<const Row*> Where(Test test) const {
        std::vector<const Row*> found;
        for (const Row* row : Rows())
            if (test(*row)) found.push_back(row);
        return found;
    }
    // Reorders the list itself; the rows stay where they are.
    template <class Less>
    void Sort(Less less) {
        Rows();
        std::sort(order_.begin(), order_.end(), [&](const Row* a, const Row* b) { return less(*a, *b); });
    }

private:
    void Load() const {
        loaded_ = true;
        if (!ReadSheet<Row>(name_, rows_, this)) rows_.clear();
        for (const Row& row : rows_)
            order_.push_back(&row);
    }

    std::string name_;
    mutable bool loaded_ = false;
    mutable std::deque<Row> rows_;
    mutable std::vector<const Row*> order_;
};

// A list column read as members of a kind, which may hold values no member names.
template <class Kind>
std::vector<Kind> AsKinds(const std::vector<int>& values) {
    std::vector<Kind> kinds;
    kinds.reserve(values.size());
    for (int value : values)
        kinds.push_back(Kind(value));
    return kinds;
}

} // namespace mb
