#pragma once
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mb {

// A map that remembers the order keys were first inserted in, as saved dictionaries need.
template <class K, class V>
class OrderedMap {
public:
    using Item = std::pair<K, V>;
    using mapped_type = V;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes the later value.
    OrderedMap(std::initializer_list<Item> items) {
        for (const auto& [key, value] : items)
            Set(key, value);
    }

    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    bool Erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + long(at));
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    // Equal when they hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Item> items_;
    std::unordered_map<K, size_t> index_;
};

} // namespace mb
