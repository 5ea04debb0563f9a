#pragma once
#include <deque>
#include <vector>

namespace mb {

// A first-in-first-out queue that keeps only its newest maxSize items.
template <class T>
class FixedSizeList {
public:
    explicit FixedSizeList(int maxSize) : _maxSize(maxSize) {}

    void Add(T item) {
        _queue.push_back(std::move(item));
        while (int(_queue.size()) > _maxSize)
            _queue.pop_front();
    }
    // Oldest first.
    std::vector<T> ToList() const { return {_queue.begin(), _queue.end()}; }
    int Count() const { return int(_queue.size()); }

private:
    std::deque<T> _queue;
    int _maxSize;
};

} // namespace mb
