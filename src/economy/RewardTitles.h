#pragma once
#include "engine/core/MethodGroup.h"

#include <string>
#include <utility>

namespace mb {

class Label;
class Sprite;

// How a reward pair reads on screen: its title and description, and its icon with the atlas that
// holds it and an amount text. They read the sheets and the average income and change nothing.
class RewardTitles : public MethodGroup<RewardTitles> {
public:
    struct Icon {
        std::string atlas;
        std::string sprite;
        std::string amount;
        // The amount is a length of income ("3 h"), not a count: it reads without a count mark.
        bool time = false;
        // The amount with the prefix before it; empty for no amount, bare for a length of time.
        std::string AmountText(const std::string& prefix) const;
    };
    // With localizationKey false, each string that is a text key is replaced by its text.
    std::pair<std::string, std::string> GetRewardTitle(int rewardType, int rewardValue, bool localizationKey);
    Icon GetRewardIcon(int rewardType, int rewardValue, bool forceNum);
    // Dresses a sprite and a label with the icon; the prefix goes before a non-empty amount.
    void SetRewardIcon(int rewardType, int rewardValue, Sprite* sprite, Label* label,
                       const std::string& prefix, bool forceNum);

private:
    std::pair<std::string, std::string> BuildTitle(int rewardType, int rewardValue);
};

} // namespace mb
