/*
 * Builds one string from each call's arguments and passes it through Record to Analytics::Event,
 * with the client version attached. No state is kept between calls, so the events may come in any
 * order.
 */
#include "flow/AnalyticsEvents.h"

#include "engine/device/Analytics.h"

#include <fmt/format.h>

namespace mb {
namespace {

void Record(const char* name, const char* parameter, std::string value) {
    Analytics::Event(name,
                     {{parameter, std::move(value)}, {"clientVersion", AnalyticsEvents::ClientVersion()}});
}

} // namespace

std::string AnalyticsEvents::ClientVersion() {
    return MB_VERSION;
}

// The index is padded to at least three digits and the count is not: 7 and 2 give
// "af_space_007_2", while index 1234 stays whole.
void AnalyticsEvents::AppsFlyerBuildEvent(int buildIndex, int count) {
    Record("buildEvent", "buildData", fmt::format("af_space_{:03}_{}", buildIndex, count));
}
void AnalyticsEvents::AppsFlyerPackageEvent(const std::string& productID) {
    Record("packageEvent", "productID", "af_purchase_" + productID);
}
void AnalyticsEvents::AppsFlyerFrog() {
    Record("frog", "rewardName", "af_frog_ads_10");
}
void AnalyticsEvents::AppsFlyerForest(int index) {
    Record("forest", "forestData", fmt::format("af_add_space_{}", index));
}
void AnalyticsEvents::AppsFlyerRetentionEvent(int day) {
    Record("retentionEvent", "retentionEventName", fmt::format("af_retention_{:03}", day));
}
void AnalyticsEvents::AppsFlyerStartEvent() {
    Record("startEvent", "startEventName", "af_gameload_clear");
}
// Shares the parameter name "adsEventName" with AppsFlyerAdsWatchedEvent; the event name and the
// unpadded number, as in "af_adwatched_3times", tell them apart.
void AnalyticsEvents::AppsFlyerAdsWatchedNTimeEvent(int time) {
    Record("adsWatchedNTimeEvent", "adsEventName", fmt::format("af_adwatched_{}times", time));
}
void AnalyticsEvents::AppsFlyerAdsWatchedEvent(int index) {
    Record("adsWatchedEvent", "adsEventName", fmt::format("af_ads_{:03}", index));
}

} // namespace mb
