#pragma once

namespace mb {

// The seasons whose invitation gifts were already mailed, kept in the save under a key of their
// own: the daily reset leaves them alone, and they never mix with the play-time grades claimed
// today. An older save has none.
namespace InviteClaims {

bool IsClaimed(int season);
// Records the season; false when it was recorded already.
bool Claim(int season);

} // namespace InviteClaims
} // namespace mb
