#pragma once
#include "engine/core/Port.h"

#include <functional>
#include <string>

namespace mb {

// The common popups as the rules use them: short toasts, a price toast, yes/no questions, a
// notice with one button and the small item popup. The popup manager attaches itself while it
// lives; with none attached nothing is shown and no question is answered.
class PopupPort : public Port<PopupPort> {
public:
    virtual void Toast(const std::string& text) {}
    // A toast that also shows a cost in its number label.
    virtual void PriceToast(const std::string& text, const std::string& cost) {}
    // yes runs only when the player says yes.
    virtual void YesNo(const std::string& text, std::function<void()> yes) {}
    // A notice with one button whose label is the text of buttonKey.
    virtual void Confirm(const std::string& text, const std::string& buttonKey) {}
    // The small popup that shows an amount beside an item sprite.
    virtual void ShowItemMini(const std::string& amount, const std::string& sprite) {}
};

} // namespace mb
