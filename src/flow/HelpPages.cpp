/*
 * Finds a help page's address through its setting name and opens it in the browser.
 */
#include "flow/HelpPages.h"

#include "engine/device/Links.h"

namespace mb {
namespace {

const char* SettingOf(HelpPages::Page page) {
    switch (page) {
    case HelpPages::TermsOfUse:
        return HelpPages::TermsOfUseSetting;
    case HelpPages::Privacy:
        return HelpPages::PrivacySetting;
    default:
        return HelpPages::CustomerServiceSetting;
    }
}

} // namespace

std::string HelpPages::PageAddress(Page page) {
    return Links::ConfiguredAddress(SettingOf(page));
}

bool HelpPages::OpenPage(Page page) {
    const std::string address = PageAddress(page);
    // An empty address stops here, so the opener is not called for a page that has none.
    return !address.empty() && Links::Open(address);
}

} // namespace mb
