#include "app/GameServerLink.h"

#include "engine/device/Settings.h"
#include "net/LocalServer.h"
#include "net/ServerManager.h"

namespace mb {

void GameServerLink::Connect(const GameOptions& options) {
    std::string base = options.server.empty() ? Settings::Text(ServerSetting) : options.server;
    if (base.empty()) {
        LocalServer::MountBuiltIn(options.tester);
        ServerManager::SetBuiltInUrl(LocalServer::Address);
        return;
    }
    // Every command's address is the base, a "/" and the command: the base ends with one of its own.
    if (!base.ends_with('/')) base += '/';
    ServerManager::SetBuiltInUrl(base);
}

} // namespace mb
