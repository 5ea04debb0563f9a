/*
 * Opens the exchange shop's guide on the season's template and fills it with goods, currency icons
 * and a host picture. The opener on UI_Control chooses the template by season; once the screen
 * starts, OnStartUI reads the running season, asks Headline for up to two goods from the season
 * sheet and passes them to ShowGood and PlaceGoods. The first good's frame is moved according to
 * whether a second good exists, so its template position is remembered between openings.
 */
#include "ui/events/UI_SeasonEventGuideCherryBlossom.h"

#include "collections/SeasonEvents.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_SeasonEventGuideCherryBlossom>
    registration("UI_SeasonEventGuideCherryBlossom",
                 {{"OnStartUI", &UI_SeasonEventGuideCherryBlossom::OnStartUI},
                  {"OnCloseUI", &UI_SeasonEventGuideCherryBlossom::OnCloseUI},
                  {"OnCloseButton", &UI_SeasonEventGuideCherryBlossom::OnCloseButton}});

// Seasons 10 and 12 share a template. A season without a row here gets DefaultTemplate, so a new
// season needs a row just when it has a page of its own.
constexpr struct {
    int season;
    const char* path;
} Templates[] = {{10, "UI/Guide/set_guideSeasonEvent_1st"},
                 {12, "UI/Guide/set_guideSeasonEvent_1st"},
                 {14, "UI/Guide/set_guideSeasonEvent_holloween"},
                 {17, "UI/Guide/set_guideSeasonEvent_xmas22"},
                 {18, "UI/Guide/set_guideSeasonEvent_newyear23"}};
constexpr const char* DefaultTemplate = "UI/Guide/set_guideSeasonEvent_blossom";

// A good shows in its frame, and a good the season lacks takes its frame away with it.
void ShowGood(Sprite* sprite, const Entity_SeasonEvent::Param* good) {
    if (!sprite) return;
    sprite->gameObject().SetActive(good != nullptr);
    // The frame is the sprite's parent in the template; hiding the sprite alone would leave an
    // empty frame on the card.
    if (GameObject* frame = sprite->gameObject().parent()) frame->SetActive(good != nullptr);
    if (!good) return;
    const RewardTitles::Icon icon =
        RewardTitles::Instance().GetRewardIcon(good->rewardType, good->rewardValue, false);
    sprite->SetAtlas(icon.atlas);
    sprite->SetSprite(icon.sprite);
}

} // namespace

// Two goods stand side by side; one alone stands in the middle of the card.
void UI_SeasonEventGuideCherryBlossom::PlaceGoods(bool both) {
    Sprite* first = spr_theme.TryGet();
    GameObject* frame = first ? first->gameObject().parent() : nullptr;
    if (!frame) return;
    // The template's x is kept before the first move. A lone good sets x to 0, so reading it
    // afresh at a later call would lose the place beside the second good.
    if (!besideX) besideX = frame->localPosition().x;
    const Vec3 at = frame->localPosition();
    frame->SetLocalPosition({both ? *besideX : 0, at.y, at.z});
}

void UI_Control::UIOn_SeasonEventGuide_MissionShop(int eventIndex, bool defaultMissionShop) {
    // The default shop's guide has a screen id of its own and needs neither a season nor a
    // template path.
    if (defaultMissionShop) {
        Open(eGUISetID::EventGuide_MissionShop);
        return;
    }
    const int season = eventIndex < 0 ? SeasonEvents::Instance().GetSeasonEvent()._index : eventIndex;
    const char* path = DefaultTemplate;
    for (const auto& entry : Templates)
        if (entry.season == season) path = entry.path;
    Open(eGUISetID::SeasonEventGuide_MissionShop, {}, false, path);
}

// Takes one exchange row per kind, in the order of RewardTypeIndexes. With rows of kinds 5, 14 and
// 14 the first pass picks a 14 and then the 5, and the other 14 is left out; with 14 and 14 alone
// it picks one, and the second pass adds the other. A kind outside the list is not shown.
std::array<const Entity_SeasonEvent::Param*, 2> UI_SeasonEventGuideCherryBlossom::Headline(int season) {
    std::vector<const Entity_SeasonEvent::Param*> left;
    for (const auto* row : AssetManager::Instance().asset_seasonEvent.list)
        if (row->season == season && row->actionType == "exchange") left.push_back(row);
    std::vector<const Entity_SeasonEvent::Param*> picked;
    auto pass = [&left, &picked] {
        for (int type : RewardTypeIndexes) {
            auto found = std::find_if(left.begin(), left.end(),
                                      [type](const auto* row) { return row->rewardType == type; });
            if (found == left.end()) continue;
            picked.push_back(*found);
            // A picked row leaves the list, so the second pass cannot pick the same good again.
            left.erase(found);
        }
    };
    pass();
    if (picked.size() <= 1) pass();
    // A pass can pick more than two rows; those after the second are dropped. A missing good is
    // null, which ShowGood takes as a sign to hide the frame.
    return {picked.size() > 0 ? picked[0] : nullptr, picked.size() > 1 ? picked[1] : nullptr};
}

void UI_SeasonEventGuideCherryBlossom::OnStartUI() {
    const EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    if (!season._isActive) {
        UI_Control::Instance().CloseUI(eGUISetID::EventGuide_MissionShop);
        return;
    }
    const auto goods = Headline(season._index);
    ShowGood(spr_theme.TryGet(), goods[0]);
    if (Sprite* theme = spr_theme.TryGet()) {
        const bool isTheme = goods[0] && goods[0]->rewardType == defRewardType::THEME;
        // The sprite's children belong to a theme's picture and are hidden for other goods, since
        // any listed kind can land in the first place.
        for (int i = 0; i < theme->gameObject().childCount(); ++i)
            theme->gameObject().GetChild(i)->SetActive(isTheme);
    }
    ShowGood(spr_lamp.TryGet(), goods[1]);
    PlaceGoods(goods[1] != nullptr);
    if (GameObject* materials = set_materialSpr.TryGet())
        for (Sprite* sprite : materials->GetComponentsInChildren<Sprite>(true))
            sprite->SetSprite(Format("icon_{0}", DataManager::Instance().seasonEventName));
    // The guide's host: the visitor the season names, where the game has its picture.
    const auto& pictures = ResourceManager::Instance().spr_npc;
    // A negative index becomes a very large size_t, so the single bound test below rejects it too
    // and the template's picture stays.
    const size_t host = size_t(SeasonEvents::Instance().SnailImageIndex());
    if (Sprite* snail = spr_snail.TryGet(); snail && host < pictures.size()) snail->SetSprite(pictures[host]);
}

void UI_SeasonEventGuideCherryBlossom::OnCloseButton() {
    SeasonScreens::CloseOwnScreen(gameObject());
}

} // namespace mb
