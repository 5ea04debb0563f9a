#pragma once
#include "engine/core/MethodGroup.h"

#include <optional>
#include <string>
#include <vector>

namespace mb {

// Turns a reward pair (type, value) into the matching change of the player state, through the
// group that owns it, or into a mail when the server asks for one.
class Rewards : public MethodGroup<Rewards> {
public:
    // True only for the currency and ticket grants that succeeded and the fish that was caught.
    bool GetReward(int rewardType, int rewardValue, bool useMail, const std::string& subIndex, bool isGacha,
                   bool forceMail);

    // A whole decimal number, spaces around it allowed; none for anything else.
    static std::optional<int> ParseInt(const std::string& text);
    // The decimal numbers of a comma-separated text, skipping the parts that are none.
    static std::vector<int> SplitInts(const std::string& text);

    // The resource name of the running season event, which names its currency's icon.
    std::string seasonEventName;

private:
    // The reward goes to the mailbox when forced and the type may be mailed.
    bool Mailed(int rewardType, int rewardValue, bool forceMail);
};

} // namespace mb
