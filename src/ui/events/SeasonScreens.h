#pragma once
#include <string>

namespace mb {

class GameObject;

// The small steps the season screens share: closing themselves from their own close button, the
// reward's detail popup and the toast that names what was just received.
namespace SeasonScreens {

// Closes whichever open screen the object belongs to; nothing when it is not open.
void CloseOwnScreen(const GameObject& screen);
// The reward's picture, title, words and amount in the item popup.
void ShowRewardInfo(int rewardType, int rewardValue);
// The message over the reward's title in blue; the message alone when the title is empty.
void Toast(const std::string& message, const std::string& title);
void RewardToast(const std::string& messageKey, const std::string& title);
// The reward's title as the popups and toasts name it.
std::string RewardTitle(int rewardType, int rewardValue);

} // namespace SeasonScreens
} // namespace mb
