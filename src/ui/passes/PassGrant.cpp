#include "ui/passes/PassGrant.h"

#include "economy/Mailbox.h"
#include "economy/Rewards.h"
#include "foundation/Ids.h"

namespace mb {
namespace {

constexpr int FishReward = 7;
constexpr int FirstTreasureTicket = 1301, LastTreasureTicket = 1302;
constexpr const char* FullStoreContext = "msg_fullItem";

bool IsTreasureTicket(int rewardType) {
    return rewardType >= FirstTreasureTicket && rewardType <= LastTreasureTicket;
}

} // namespace

void PassGrant::Grant(int rewardType, int rewardValue) {
    // Only a fish may take the mail flag: for sweets and jams it turns the grant itself into mail.
    const bool useMail = rewardType == FishReward;
    const bool granted = Rewards::Instance().GetReward(rewardType, rewardValue, useMail, "", false, false);
    if (!granted && IsTreasureTicket(rewardType))
        Mailbox::Instance().AddMail(defMailType::OverFlow, rewardType, rewardValue, FullStoreContext, true);
}

} // namespace mb
