#pragma once
#include <memory>

namespace mb {

// A group of operations of one of the game's large classes (DataManager, GameManager, Spawn, UI_Stage).
// The large class inherits its groups; each group has its own fields and an Instance() that answers
// the group part of the one whole object, so an early tier can call a group without knowing the whole:
//
//     class Currencies : public MethodGroup<Currencies> { public: void AddGold(BigNumber gold); };
//     class DataManager : public Currencies, public Mailbox { ... };
//     Currencies::Instance().AddGold(price);
//
// Before the whole object exists (in a rules test, say) Instance() makes a lone group of its own.
template <class T>
class MethodGroup {
public:
    static T& Instance() {
        if (!current_) {
            lone_ = std::make_unique<T>();
            current_ = lone_.get();
        }
        return *current_;
    }
    static bool Exists() { return current_ != nullptr; }
    // Forgets a lone group; the whole object's groups go with it.
    static void ResetLone() {
        if (current_ == lone_.get()) current_ = nullptr;
        lone_.reset();
    }

protected:
    MethodGroup() { current_ = static_cast<T*>(this); }
    ~MethodGroup() {
        if (current_ == static_cast<T*>(this)) current_ = nullptr;
    }
    MethodGroup(const MethodGroup&) = delete;
    MethodGroup& operator=(const MethodGroup&) = delete;

private:
    static inline T* current_ = nullptr;
    static inline std::unique_ptr<T> lone_;
};

} // namespace mb
