/*
 * Builds the finder address from the settings and the portal's base address, then either shows it
 * in the browser or requests it directly. Start takes the browser way and keeps the address in the
 * component's fields. SendPost and SendGet are routines that send the same three values, wait for
 * the reply and log its status alone.
 */
#include "net/PostTester.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/device/Http.h"
#include "engine/device/Links.h"
#include "engine/device/Settings.h"
#include "foundation/Debug.h"
#include "net/ServerManager.h"

#include <memory>

namespace mb {
namespace {

const RegisterComponent<PostTester> registration("PostTester");

struct Finished {
    bool done = false;
    HttpResponse response;
};

// The outcome alone: the address and the reply may carry the keys.
void Record(const char* what, const HttpResponse& response) {
    Debug::Log("support portal ", what, ": ", response.status);
}

} // namespace

OcupieInfo PostTester::FromSettings() {
    return {{},
            Settings::Text(AccessKeySetting),
            Settings::Text(SecretKeySetting),
            Settings::Text(UserIdSetting)};
}

std::string PostTester::FinderUrl(const std::string& portal, const OcupieInfo& info) {
    // The user id may be empty; only the portal and the two keys are required.
    if (portal.empty() || info.access_key.empty() || info.secret_key.empty()) return {};
    return portal + FinderPath + "?access_key=" + info.access_key + "&secret_key=" + info.secret_key +
           "&userId=" + info.userId;
}

void PostTester::Start() {
    ocupieInfo = FromSettings();
    std::string portal = ServerManager::Instance().OqupieURL();
    url = FinderUrl(portal, ocupieInfo);
    if (url.empty()) return;
    // The address ends with the user id, so cutting that many characters leaves "...&userId=",
    // ready for another user.
    url_endpoint = url.substr(0, url.size() - ocupieInfo.userId.size());
    Links::Open(url);
}

// The info is taken by value because the routine's frame outlives the call that made it.
Routine PostTester::SendPost(OcupieInfo info) {
    std::string portal = ServerManager::Instance().OqupieURL();
    if (portal.empty() || info.access_key.empty() || info.secret_key.empty()) co_return;
    // Shared by the routine and the callback, so a late reply still has somewhere to write if the
    // routine is gone.
    auto finished = std::make_shared<Finished>();
    Http::PostForm(
        portal + FinderPath,
        {{"access_key", info.access_key}, {"secret_key", info.secret_key}, {"userId", info.userId}},
        [finished](const HttpResponse& response) {
            finished->response = response;
            // Raised after the response is stored, since the routine reads the response once this
            // is true.
            finished->done = true;
        });
    co_await WaitUntil{[finished] { return finished->done; }};
    Record("post", finished->response);
}

Routine PostTester::SendGet(OcupieInfo info) {
    std::string address = FinderUrl(ServerManager::Instance().OqupieURL(), info);
    if (address.empty()) co_return;
    auto finished = std::make_shared<Finished>();
    Http::Get(address, [finished](const HttpResponse& response) {
        finished->response = response;
        finished->done = true;
    });
    co_await WaitUntil{[finished] { return finished->done; }};
    Record("get", finished->response);
}

} // namespace mb
