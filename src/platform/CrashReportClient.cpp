#include "platform/CrashReportClient.h"

#include "engine/core/Engine.h"

namespace mb::dravell {
namespace {

CrashReportClient::Factory& Installed() {
    static CrashReportClient::Factory factory;
    return factory;
}

struct ResetHook {
    ResetHook() {
        Engine::OnReset([] { Installed() = {}; });
    }
} resetHook;

} // namespace

void CrashReportClient::InstallFactory(Factory factory) {
    Installed() = std::move(factory);
}

std::unique_ptr<CrashReportClient> CrashReportClient::Create() {
    return Installed() ? Installed()() : nullptr;
}

} // namespace mb::dravell
