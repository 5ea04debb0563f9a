/*
 * Keeps the registered package icons in step with purchases and time. Check_LTVInfo walks dic_LTV,
 * picks out the entries that are over, and refreshes the sprite, countdown, visibility and button
 * id of the rest. Ended entries are gathered in list_RemoveLTVKey and dropped after the walk, and
 * the HUD's column is arranged once at the end if an icon came or went.
 */
#include "ui/hud/StageLTV.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defShopIndex.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int NoShopIndex = -1;
constexpr double SecondsPerHour = 3600;
// A countdown of more than an hour shows hours and minutes, written once a minute; a shorter one
// minutes and seconds, written every second.
constexpr double LongRefreshSeconds = 60, ShortRefreshSeconds = 1;

const Entity_Shop::Param* LtvRow(int shopIndex) {
    for (const Entity_Shop::Param* row : AssetManager::Instance().LTV_Packages())
        if (row->index == shopIndex) return row;
    return nullptr;
}

} // namespace

// One purchase is enough when there is no row or its limit is 1 or less. With a limit of 3, a
// count of 2 still leaves the package on offer and a count of 3 ends it.
bool StageLTV::BoughtUp(int shopIndex, const Entity_Shop::Param* row) {
    std::shared_ptr<PurchaseData> bought = DataManager::Instance().IsAlreadyPurchase(shopIndex);
    if (!bought) return false;
    return !row || row->limitCount <= 1 || bought->_count >= row->limitCount;
}

// With 3630 seconds left the next writing is due in 60 seconds, at 3570 left; from then on it is
// due every second. Exactly 3600 already counts as short.
void StageLTV::WriteCountdown(LTV_Info& entry, DateTime now) {
    const double left = (entry.limitTime - now).TotalSeconds();
    if (Label* label = entry.timeLabel.TryGet())
        label->SetText(TimeTexts::Instance().GetTimeString4(int(left)));
    entry.checkTime =
        now + TimeSpan::FromSeconds(left > SecondsPerHour ? LongRefreshSeconds : ShortRefreshSeconds);
}

void StageLTV::Check_LTVInfo() {
    if (dic_LTV.empty()) return;
    const DateTime now = UnbiasedTime::Instance().Now();
    list_RemoveLTVKey.clear();
    list_RemoveLTVKey.reserve(dic_LTV.size());
    bool changed = false;
    for (auto& [key, entry] : dic_LTV) {
        // A later step waits until the step before it has gone.
        const int previous = defShopIndex::PrevStepIndex(key);
        if (previous != NoShopIndex && dic_LTV.count(previous)) continue;
        const bool rivalBought =
            entry.conflictKey != NoShopIndex &&
            BoughtUp(entry.conflictKey, AssetManager::Instance().asset_shop.list.Find(entry.conflictKey));
        if (rivalBought || BoughtUp(key, LtvRow(key)) || now >= entry.limitTime) {
            // Erasing here would invalidate the loop's iterator, so the key is only noted. The
            // entry stays in the map for the rest of this pass, and a following step therefore
            // appears on the next call at the earliest.
            list_RemoveLTVKey.push_back(key);
            continue;
        }
        if (Sprite* icon = entry.iconSprite.TryGet();
            icon && !entry.iconName.empty() && icon->sprite != entry.iconName)
            icon->SetSprite(entry.iconName);
        if (now > entry.checkTime) WriteCountdown(entry, now);
        // Only a button that was still hidden marks a change, so the column is not arranged again
        // on every call.
        if (GameObject* button = entry.btnTrans.TryGet(); button && !button->activeSelf()) {
            button->SetActive(true);
            changed = true;
        }
        if (ButtonHelper* helper = entry.helper.TryGet(); helper && helper->id != key) helper->id = key;
    }
    for (int key : list_RemoveLTVKey) {
        // The button is hidden while its entry still exists, since erasing the entry drops the
        // reference to it.
        if (GameObject* button = dic_LTV[key].btnTrans.TryGet()) button->SetActive(false);
        dic_LTV.erase(key);
        changed = true;
    }
    if (changed) HudOf(*this).ArrayTopSideIcons();
}

void StageLTV::Add_LTVPackage(int shopIndex) {
    HudOf(*this).StartCoroutine(Add_LTVPackage_Coroutine(shopIndex), "Add_LTVPackage_Coroutine");
}

Routine StageLTV::Add_LTVPackage_Coroutine(int shopIndex) {
    (void)shopIndex;
    co_await WaitFrame{};
}

} // namespace mb
