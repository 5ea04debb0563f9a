#pragma once

namespace mb {

// The base of a method group: a small part of a large class (the game manager's number texts,
// time texts, timed helpers ...) with its own fields. Instance() answers the one whole object
// that contains the group, once it exists, and a stand-alone group before that, so that the
// earlier tiers and their tests can call the group without the whole.
template <class Group>
class MethodGroup {
public:
    static Group& Instance() {
        if (Group* whole = Whole()) return *whole;
        static Standalone standalone;
        return standalone;
    }

protected:
    MethodGroup() { Whole() = static_cast<Group*>(this); }
    ~MethodGroup() {
        if (Whole() == static_cast<Group*>(this)) Whole() = nullptr;
    }
    MethodGroup(const MethodGroup&) = delete;
    MethodGroup& operator=(const MethodGroup&) = delete;

private:
    struct Standalone : Group {};
    static Group*& Whole() {
        static Group* whole = nullptr;
        return whole;
    }
};

} // namespace mb
