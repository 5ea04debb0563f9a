#pragma once
#include "engine/core/MethodGroup.h"

#include <string>

namespace mb {

// The game's help pages on the web, opened in the browser: the customer-service page and the two
// legal pages. Each address is a setting; a page without one is not offered, so its button is hidden.
class HelpPages : public MethodGroup<HelpPages> {
public:
    enum Page { CustomerService, TermsOfUse, Privacy };
    static constexpr const char* CustomerServiceSetting = "helpPageUrl";
    static constexpr const char* TermsOfUseSetting = "termsPageUrl";
    static constexpr const char* PrivacySetting = "privacyPageUrl";

    // The page's address, empty when none is set or it is one the game never opens.
    static std::string PageAddress(Page page);
    static bool HasPage(Page page) { return !PageAddress(page).empty(); }
    // False when the page has no address or the browser could not be started.
    bool OpenPage(Page page);
    // The support item of the options.
    bool OpenCustomerService() { return OpenPage(CustomerService); }
};

} // namespace mb
