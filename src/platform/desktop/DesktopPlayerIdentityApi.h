#pragma once
#include "platform/SdkApi.h"
#include "platform/WorkerThread.h"

namespace mb::dravell {

// The desktop's one player, known from the profile from the first call on. Of the ids asked for,
// only that player's is found.
class DesktopPlayerIdentityApi : public SdkApi::IPlayerIdentity {
public:
    DesktopPlayerIdentityApi(PlayerIdentity player, WorkerThread& worker);

    std::optional<PlayerIdentity> GetCurrentPlayer() override;
    Task<GetPlayerIdentitiesResult> GetPlayerIdentities(const std::vector<std::string>& playerIds) override;

private:
    PlayerIdentity player_;
    WorkerThread& worker_;
};

} // namespace mb::dravell
