#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb::dravell {

// Holds the link the app was opened through, for the life of the run: the first holder stays
// across scene loads, and any later one removes itself.
class DravellDeepLinkHandler : public Component {
public:
    static constexpr const char* NoLink = "[none]";

    std::string deeplinkURL;

    static DravellDeepLinkHandler* Instance();
    void onDeepLinkActivated(std::string url);

    // The link the app was opened with (empty when none: the desktop is never opened by a link),
    // and the notice of a link that opens the running app.
    static std::string& AbsoluteURL();
    static Callbacks<const std::string&>& DeepLinkActivated();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Callbacks<const std::string&>::Id subscription_ = 0;
};

} // namespace mb::dravell
