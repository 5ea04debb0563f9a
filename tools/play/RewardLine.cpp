// The driver's `reward TYPE VALUE` line: shows a reward pair as the reveal popup shows what a
// player receives, with its title, description and icon, so that a script can look at any reward.
#include "PlayDriver.h"
#include "state/DataManager.h"
#include "ui/framework/CommonPopupManager.h"

namespace mb {
namespace {

bool ShowReward(PlayDriver& driver, const PlayLine& line, std::string& error) {
    int type = 0, value = 0;
    if (line.args.size() != 2 || !PlayDriver::ReadNumber(line.args[0], type) ||
        !PlayDriver::ReadNumber(line.args[1], value)) {
        error = "reward takes a reward type and a value";
        return false;
    }
    DataManager& dm = DataManager::Instance();
    auto [title, description] = dm.GetRewardTitle(type, value, false);
    RewardTitles::Icon icon = dm.GetRewardIcon(type, value, false);
    CommonPopupManager::Request request;
    request.type = ePopupType::SHOWITEM;
    request.infoTxt = title;
    request.atlas = icon.atlas;
    request.etc1 = icon.sprite;
    request.txt1 = icon.amount.empty() ? title : icon.amount + " " + title;
    request.txt2 = description;
    CommonPopupManager::Instance().StartPopup(std::move(request));
    driver.Advance(PlayDriver::Step);
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("reward", ShowReward); }
} registration;

} // namespace
} // namespace mb
