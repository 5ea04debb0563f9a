// The common popups as the rules use them, shown by the popup manager.
#include "foundation/Localization.h"
#include "foundation/PopupPort.h"
#include "ui/framework/CommonPopupManager.h"

namespace mb {
namespace {

// Turns each port call into a popup manager request, choosing the popup type and which request
// field carries which argument.
class PopupPortLink final : public PopupPort {
public:
    // Runs during static initialisation, so it only hands over the pointer; the manager is first
    // fetched when a popup is asked for.
    PopupPortLink() { PopupPort::Attach(this); }

    void Toast(const std::string& text) override { Popups().StartPopup(ePopupType::TOAST, text); }
    void PriceToast(const std::string& text, const std::string& cost) override {
        CommonPopupManager::Request request;
        request.type = ePopupType::TOAST_PRICE;
        request.infoTxt = text;
        request.txt1 = cost;
        Popups().StartPopup(std::move(request));
    }
    void YesNo(const std::string& text, std::function<void()> yes) override {
        CommonPopupManager::Request request;
        request.type = ePopupType::YESNO;
        request.infoTxt = text;
        // Only the yes answer has a callback; the caller hears nothing of a refusal through this
        // port.
        request.yesCallback = std::move(yes);
        Popups().StartPopup(std::move(request));
    }
    void Confirm(const std::string& text, const std::string& buttonKey) override {
        CommonPopupManager::Request request;
        request.type = ePopupType::CONFIRM;
        request.infoTxt = text;
        // The button's caption arrives as a localisation key and is looked up here, while the
        // message is passed on as given.
        request.txt1 = Localization::Get(buttonKey);
        Popups().StartPopup(std::move(request));
    }
    void ShowItemMini(const std::string& amount, const std::string& sprite) override {
        CommonPopupManager::Request request;
        request.type = ePopupType::SHOWITEM_MINI;
        // The sprite goes in etc1 and the amount in txt1; infoTxt is left at its default.
        request.etc1 = sprite;
        request.txt1 = amount;
        Popups().StartPopup(std::move(request));
    }

private:
    static CommonPopupManager& Popups() { return CommonPopupManager::Instance(); }
};

// Exists for its constructor's sake; static lifetime keeps the attached pointer valid while the
// program runs.
PopupPortLink link;

} // namespace
} // namespace mb
