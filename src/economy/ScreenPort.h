#pragma once
#include "engine/core/Port.h"
#include "foundation/sheets/Entity_Shop.h"

#include <functional>
#include <string>

namespace mb {

// The screens the rules open or refresh. The screen manager attaches itself; with none attached
// nothing opens, so no choice is ever made.
class ScreenPort : public Port<ScreenPort> {
public:
    static constexpr int TicketAds = 25;
    static constexpr int Shop = 100;
    static constexpr int CuriosShop = 103;

    virtual bool IsOpenUI(int screenId) const { return false; }
    virtual int GetOpenUICount() const { return 0; }
    // Redraws an open shop after a purchase, or the ad-ticket screen.
    virtual void ShowUI(int screenId) {}
    // Sends "RefreshUI" to the open screen of the first main layer.
    virtual void RefreshMainScreen() {}
    virtual void UIOn_PurchaseConfirm(const Entity_Shop::Param& row, std::function<void()> confirm,
                                      std::function<void()> cancel) {}
    // The double-or-normal choice of a mail; runs exactly one of the two when the player chooses.
    virtual void UIOn_MailAds(const std::string& title, const std::string& amount,
                              std::function<void()> doubled, std::function<void()> normal, int moneyType) {}
};

} // namespace mb
