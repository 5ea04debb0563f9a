#pragma once

namespace mb {

// Hands over a reward the player has just paid for or claimed, so that nothing recorded as taken
// is lost: a fish that finds the pond full goes to the mailbox, and so does a treasure ticket the
// full store refuses.
namespace PassGrant {

void Grant(int rewardType, int rewardValue);

} // namespace PassGrant
} // namespace mb
