#pragma once

namespace mb::Hash {

// Parameters of the cat's state machine, named by its controller: the trigger that ends a work or
// rest clip, and the float that sets how fast the work clip plays.
inline constexpr const char* animKey_finish = "finish";
inline constexpr const char* animKey_workSpeed = "speed_Work";

} // namespace mb::Hash
