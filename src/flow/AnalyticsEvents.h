#pragma once
#include "engine/core/MethodGroup.h"

#include <string>

namespace mb {

// The analytics events the game records, each with its one parameter and the client's version.
// Nothing leaves the machine: the device keeps them in its analytics log.
class AnalyticsEvents : public MethodGroup<AnalyticsEvents> {
public:
    void AppsFlyerBuildEvent(int buildIndex, int count);
    void AppsFlyerPackageEvent(const std::string& productID);
    void AppsFlyerFrog();
    void AppsFlyerForest(int index);
    void AppsFlyerRetentionEvent(int day);
    void AppsFlyerStartEvent();
    void AppsFlyerAdsWatchedNTimeEvent(int time);
    void AppsFlyerAdsWatchedEvent(int index);
    // Called with each purchase and each intro page; they record nothing.
    void AppsFlyerPurchaseEvent(const std::string&) {}
    void AppsFlyerIntroWatchedEvent(int) {}

    static std::string ClientVersion();
};

} // namespace mb
