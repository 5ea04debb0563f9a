#pragma once
#include <algorithm>
#include <vector>

namespace mb {

// Whether a list of saved values holds one.
template <class T>
bool ListContains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace mb
