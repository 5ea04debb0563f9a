/*
 * Logs each request and answers that nobody is known: at once for the current player, through a
 * pool-thread task for a lookup.
 */
#include "platform/fake/FakePlayerIdentityApi.h"

#include "platform/DvLog.h"
#include "platform/fake/PoolTask.h"

namespace mb::dravell {

std::optional<PlayerIdentity> FakePlayerIdentityApi::GetCurrentPlayer() {
    DvLog::Log("GetCurrentPlayer");
    return std::nullopt;
}

Task<GetPlayerIdentitiesResult> FakePlayerIdentityApi::GetPlayerIdentities(const std::vector<std::string>&) {
    DvLog::Log("GetPlayerIdentities");
    // The status is an error, not an empty success.
    return AnswerOnPool(GetPlayerIdentitiesResult(RequestStatus::ErrorUnknown, "", std::nullopt));
}

} // namespace mb::dravell
