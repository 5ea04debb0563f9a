// The screens the rules open or refresh, answered by the screen manager.
#include "economy/ScreenPort.h"
#include "engine/core/GameObject.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

constexpr const char* RefreshName = "RefreshUI";

class ScreenPortLink final : public ScreenPort {
public:
    ScreenPortLink() { ScreenPort::Attach(this); }

    // Screen ids cross the port as plain ints and are cast back here, so the port's interface
    // needs no screen enum.
    bool IsOpenUI(int screenId) const override {
        return UI_Control::Instance().IsOpenUI(eGUISetID(screenId));
    }
    int GetOpenUICount() const override { return UI_Control::Instance().GetOpenUICount(); }
    void ShowUI(int screenId) override {
        // The lookup finds any registered screen, open or closed, and only sends it the refresh
        // message. An id that was never registered yields null and nothing happens.
        if (GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID(screenId)))
            screen->SendMessage(RefreshName);
    }
    void RefreshMainScreen() override {
        // Unlike the lookup by id above, this one reaches a screen only while it is open on the
        // Main1 layer.
        if (GameObject* screen = UI_Control::Instance().GetOpenUI(eGUILayer::Main1))
            screen->SendMessage(RefreshName);
    }
    void UIOn_PurchaseConfirm(const Entity_Shop::Param& row, std::function<void()> confirm,
                              std::function<void()> cancel) override {
        UI_Control::Instance().UIOn_PurchaseConfirm(&row, std::move(confirm), std::move(cancel));
    }
    void UIOn_MailAds(const std::string& title, const std::string& amount, std::function<void()> doubled,
                      std::function<void()> normal, int moneyType) override {
        UI_Control::Instance().UIOn_MailAds(title, amount, std::move(doubled), std::move(normal), moneyType);
    }
};

// Constructing this one static object attaches it to the port, so nothing else has to create or
// name it.
ScreenPortLink link;

} // namespace
} // namespace mb
