#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

// The support-desk portal's keys and its test user, all settings.
struct OcupieInfo {
    std::string endpoint;
    std::string access_key;
    std::string secret_key;
    std::string userId;
};

// A developer's check of the support-desk portal: when it starts it opens the portal's finder page
// for the test user in the browser. It is in no scene the game ships, it does nothing while the
// portal's keys are unset, and the address, which carries the secret key, is never logged.
class PostTester : public Component {
public:
    static constexpr const char* AccessKeySetting = "supportPortalAccessKey";
    static constexpr const char* SecretKeySetting = "supportPortalSecretKey";
    static constexpr const char* UserIdSetting = "supportPortalTestUser";
    static constexpr const char* FinderPath = "/portals/finder";

    OcupieInfo ocupieInfo;
    std::string url_endpoint, url;

    // The finder page's address for these keys; empty while the portal or a key is unset.
    static std::string FinderUrl(const std::string& portal, const OcupieInfo& info);
    static OcupieInfo FromSettings();

    static Routine SendPost(OcupieInfo info);
    static Routine SendGet(OcupieInfo info);

protected:
    void Start() override;
};

} // namespace mb
