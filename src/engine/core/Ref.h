#pragma once
#include "engine/core/Object.h"

#include <string>
#include <type_traits>

namespace mb {

// A checked handle to a scene object. It turns false once the object is destroyed, and using it
// then throws MissingObjectError. It may name an incomplete type; only Get() needs the full class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* object) : id_(object ? static_cast<const Object*>(object)->GetId() : ObjectId{}) {
        static_assert(std::is_base_of_v<T, U> || std::is_same_v<T, U>, "Ref<T> from an unrelated type");
    }
    template <class U>
    Ref(const Ref<U>& other) : id_(other.GetId()) {
        static_assert(std::is_base_of_v<T, U>, "Ref<T> from an unrelated handle");
    }
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id_ = id;
        return ref;
    }

    ObjectId GetId() const { return id_; }
    explicit operator bool() const { return Object::Find(id_) != nullptr; }

    // The object, or null when it is gone: for code where absence is a normal answer.
    T* TryGet() const { return static_cast<T*>(Object::Find(id_)); }
    T* Get() const {
        T* object = TryGet();
        if (!object) throw MissingObjectError("use of a destroyed object");
        return object;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator<(const Ref& a, const Ref& b) { return a.id_ < b.id_; }

private:
    ObjectId id_;
};

} // namespace mb

template <class T>
struct std::hash<mb::Ref<T>> {
    size_t operator()(const mb::Ref<T>& ref) const noexcept { return std::hash<mb::ObjectId>{}(ref.GetId()); }
};
