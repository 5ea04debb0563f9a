/*
 * Answers identity requests from the single player given at construction; lookups by id run on the
 * worker and complete a task.
 */
#include "platform/desktop/DesktopPlayerIdentityApi.h"

#include "platform/DvLog.h"

namespace mb::dravell {

DesktopPlayerIdentityApi::DesktopPlayerIdentityApi(PlayerIdentity player, WorkerThread& worker)
    : player_(std::move(player)), worker_(worker) {}

std::optional<PlayerIdentity> DesktopPlayerIdentityApi::GetCurrentPlayer() {
    DvLog::Log("GetCurrentPlayer");
    return player_;
}

Task<GetPlayerIdentitiesResult>
DesktopPlayerIdentityApi::GetPlayerIdentities(const std::vector<std::string>& playerIds) {
    DvLog::Log("GetPlayerIdentities");
    TaskCompletionSource<GetPlayerIdentitiesResult> source;
    // The ids and the player are copied into the job, so it does not touch this object when it
    // runs later.
    worker_.Post([source, playerIds, player = player_] {
        std::map<std::string, PlayerIdentityResult> identities;
        // Keyed by id, so repeats collapse: with player P1, asking for P1, P2, P1 gives P1 as Ok
        // and P2 as NotFound. The request as a whole is Ok even when no id matches.
        for (const std::string& id : playerIds)
            identities[id] = id == player.playerId
                                 ? PlayerIdentityResult(PlayerIdentityStatus::Ok, player)
                                 : PlayerIdentityResult(PlayerIdentityStatus::NotFound, std::nullopt);
        source.TrySetResult(GetPlayerIdentitiesResult(RequestStatus::Ok, "", std::move(identities)));
    });
    return source.GetTask();
}

} // namespace mb::dravell
