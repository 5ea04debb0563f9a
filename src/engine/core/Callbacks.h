#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace mb {

// An ordered list of callbacks. Entries are removed by identity: the id Add returned, or the
// object and member function they were added with. The list is copied before it is called, so
// a handler may add, remove or clear entries, or destroy whatever owns the list.
template <class... Args>
class Callbacks {
public:
    using Fn = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Fn fn) { return Insert(std::move(fn), {}); }

    template <class T>
    Id Add(T* object, void (T::*method)(Args...)) {
        return Insert([object, method](Args... args) { (object->*method)(args...); },
                      IdentityOf(object, method));
    }

    // Puts an entry before the others, so that it runs first.
    template <class T>
    Id Prepend(T* object, void (T::*method)(Args...)) {
        Id id = Insert([object, method](Args... args) { (object->*method)(args...); },
                       IdentityOf(object, method));
        std::rotate(entries_.begin(), entries_.end() - 1, entries_.end());
        return id;
    }

    void Remove(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        Identity identity = IdentityOf(object, method);
        // Like a delegate, removal takes the last matching entry only.
        for (size_t i = entries_.size(); i-- > 0;)
            if (entries_[i].identity == identity) {
                entries_.erase(entries_.begin() + long(i));
                return;
            }
    }
    template <class T>
    bool Contains(T* object, void (T::*method)(Args...)) const {
        Identity identity = IdentityOf(object, method);
        for (const auto& e : entries_)
            if (e.identity == identity) return true;
        return false;
    }

    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = entries_;
        for (const auto& entry : snapshot)
            entry.fn(args...);
    }
    // Calls one entry by position, as "repeat the last handler" does.
    void InvokeAt(size_t index, Args... args) const {
        if (index < entries_.size()) {
            Fn fn = entries_[index].fn;
            fn(args...);
        }
    }

private:
    struct Identity {
        const void* object = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool operator==(const Identity& o) const {
            return object != nullptr && object == o.object &&
                   std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };
    struct Entry {
        Id id;
        Identity identity;
        Fn fn;
    };

    template <class T, class M>
    static Identity IdentityOf(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Identity::method));
        Identity identity;
        identity.object = object;
        std::memcpy(identity.method, &method, sizeof(M));
        return identity;
    }

    Id Insert(Fn fn, Identity identity) {
        Id id = ++lastId_;
        entries_.push_back({id, identity, std::move(fn)});
        return id;
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

} // namespace mb
