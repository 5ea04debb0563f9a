#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace mb {

// A generation-checked id: the slot an object lives in and how many objects lived there before.
// A destroyed object's id never answers again, so a stale id is harmless.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
    friend auto operator<=>(ObjectId, ObjectId) = default;
};

// Raised when a destroyed object is used through a handle; the routine or handler that did it ends.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Root of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return id_; }
    // False from the moment the object is destroyed (at once or at the frame's end).
    bool IsAlive() const;
    const std::string& GetName() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Looks an id up; null once that object is gone.
    static Object* Find(ObjectId id);

protected:
    // Takes the object out of the table: every handle to it turns false from here on.
    void Retire();

private:
    ObjectId id_;
    std::string name_;
};

} // namespace mb

template <>
struct std::hash<mb::ObjectId> {
    size_t operator()(mb::ObjectId id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(id.generation) << 32) | id.index);
    }
};
