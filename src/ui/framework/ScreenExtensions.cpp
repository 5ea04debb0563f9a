/*
 * Fits icons and labels to the player's state: the event currency's large picture, the ticket text
 * with its colours, and the check of a language against those on offer. A missing widget is passed
 * over.
 */
#include "ui/framework/ScreenExtensions.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "ui/framework/OpenContents.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

constexpr const char* BigSuffix = "_b";
constexpr const char* UnlimitedTickets = "t_ads infinity";
constexpr const char* TicketCount = "t_ads x {0}";

} // namespace

void ScreenExtensions::SetEventIcon(Sprite* sprite) {
    if (!sprite) return;
    // The map is asked first, so an icon already resolved skips the reward and atlas lookups.
    if (auto known = bigIconDic.find(sprite->sprite); known != bigIconDic.end()) {
        sprite->SetSprite(known->second);
        return;
    }
    if (DataManager::Instance().GetRewardIcon(defRewardType::EVENTITEM, 0, false).sprite != sprite->sprite)
        return;
    // An icon named "coin" becomes "coin_b" if its atlas has that sprite. A second call then finds
    // "coin_b" neither in the map nor equal to the reward icon, and leaves it alone.
    std::string big = sprite->sprite + BigSuffix;
    if (!sprite->HasSprite(big)) return;
    bigIconDic[sprite->sprite] = big;
    sprite->SetSprite(big);
}

void ScreenExtensions::SetAdsTicketText(Label* label, int count, bool setColor) {
    if (!label) return;
    bool unlimited = DataManager::Instance().IsAdsTicketInfinity();
    label->SetText(unlimited ? std::string(UnlimitedTickets) : Format(TicketCount, count));
    if (!setColor) return;
    label->SetColor(unlimited ? ViewColors::AdsFont : ViewColors::White);
    label->outlineColor = unlimited ? ViewColors::AdsFontEffect : ViewColors::AdsFont;
}

bool ScreenExtensions::IsPossibleLanguage(int languageIndex) {
    const auto& offered = OpenContents::OpenLanguage;
    return std::find(offered.begin(), offered.end(), languageIndex) != offered.end();
}

} // namespace mb
