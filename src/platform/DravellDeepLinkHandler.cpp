#include "platform/DravellDeepLinkHandler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Http.h"
#include "platform/DvLog.h"

namespace mb::dravell {
namespace {

Ref<DravellDeepLinkHandler> instance;

struct Registration {
    Registration() {
        Engine::OnReset([] {
            instance = nullptr;
            DravellDeepLinkHandler::AbsoluteURL().clear();
            DravellDeepLinkHandler::DeepLinkActivated().Clear();
        });
    }
} registration;

const RegisterComponent<DravellDeepLinkHandler> component("DravellDeepLinkHandler");

} // namespace

DravellDeepLinkHandler* DravellDeepLinkHandler::Instance() {
    return instance.TryGet();
}

std::string& DravellDeepLinkHandler::AbsoluteURL() {
    static std::string url;
    return url;
}

Callbacks<const std::string&>& DravellDeepLinkHandler::DeepLinkActivated() {
    static Callbacks<const std::string&> activated;
    return activated;
}

void DravellDeepLinkHandler::Awake() {
    DvLog::Log("DravellDeepLinkHandler created");
    if (instance) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    Ref<DravellDeepLinkHandler> self = this;
    subscription_ = DeepLinkActivated().Add([self](const std::string& url) {
        if (DravellDeepLinkHandler* handler = self.TryGet()) handler->onDeepLinkActivated(url);
    });
    if (AbsoluteURL().empty())
        deeplinkURL = NoLink;
    else
        onDeepLinkActivated(AbsoluteURL());
    GameObject::DontDestroyOnLoad(&gameObject().root());
}

void DravellDeepLinkHandler::OnDestroy() {
    if (subscription_) DeepLinkActivated().Remove(subscription_);
}

void DravellDeepLinkHandler::onDeepLinkActivated(std::string url) {
    deeplinkURL = std::move(url);
    // A link may carry a token in its query: the log has its scheme, host and path alone.
    DvLog::Log("deeplinkURL = " + Http::ForLog(deeplinkURL));
}

} // namespace mb::dravell
