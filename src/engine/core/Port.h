#pragma once

namespace mb {

// How an early tier calls into the game: the caller's tier declares a small interface whose
// operations do nothing and answer false, none or empty by default, and the later tier that
// implements it attaches itself while it lives:
//
//     class HudPort : public Port<HudPort> {
//     public:
//         virtual void RefreshGold() {}
//         virtual bool IsShopOpen() const { return false; }
//     };
//     HudPort::Current().RefreshGold();          // goes nowhere while no HUD is attached
//
//     class UI_Stage : public Component, public HudPort {
//         void OnEnable() override { HudPort::Attach(this); }
//         void OnDisable() override { HudPort::Detach(this); }
//     };
template <class T>
class Port {
public:
    virtual ~Port() = default;

    static T& Current() { return attached_ ? *attached_ : Fallback(); }
    static bool IsAttached() { return attached_ != nullptr; }
    static void Attach(T* implementer) { attached_ = implementer; }
    // Detaches only the one that is attached, so a late detach of an old one changes nothing.
    static void Detach(T* implementer) {
        if (attached_ == implementer) attached_ = nullptr;
    }

private:
    static T& Fallback() {
        static T silent;
        return silent;
    }
    static inline T* attached_ = nullptr;
};

} // namespace mb
