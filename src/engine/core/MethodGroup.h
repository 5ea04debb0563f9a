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
        return *static_cast<T*>(current_);
    }
    static bool Exists() { return current_ != nullptr; }
    // Forgets a lone group; the whole object's groups go with it.
    static void ResetLone() {
        if (lone_ && current_ == static_cast<MethodGroup*>(lone_.get())) current_ = nullptr;
        lone_.reset();
    }

protected:
    // The group is kept as its base: while the whole object is still being built (or taken down),
    // it is not yet a T, and a group with virtual functions must not be cast to one.
    MethodGroup() { current_ = this; }
    ~MethodGroup() {
        if (current_ == this) current_ = nullptr;
    }
    MethodGroup(const MethodGroup&) = delete;
    MethodGroup& operator=(const MethodGroup&) = delete;

private:
    static inline MethodGroup* current_ = nullptr;
    static inline std::unique_ptr<T> lone_;
};

} // namespace mb
