#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// The dummy knows no player, and cannot look any up.
class FakePlayerIdentityApi : public SdkApi::IPlayerIdentity {
public:
    std::optional<PlayerIdentity> GetCurrentPlayer() override;
    Task<GetPlayerIdentitiesResult> GetPlayerIdentities(const std::vector<std::string>& playerIds) override;
};

} // namespace mb::dravell
