/*
 * Fills a popup that compares what a cat's hearts add to its workplace now with what one more
 * heart would add. UIOn_HeartInfo hands the cat over in the callback given to Open, and OnStartUI
 * does nothing without it. The heart level is looked up in the heart table, turned into a line of
 * text by Effect and drawn by Fill, once for the present level and once for the next.
 */
#include "ui/cats/UI_HeartInfo.h"

#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_HeartInfo> registration("UI_HeartInfo",
                                                   {{"OnStartUI", &UI_HeartInfo::OnStartUI},
                                                    {"OnCloseButton", &UI_HeartInfo::OnCloseButton}});

constexpr float HeartWidth = 50, HeartHeight = 48;

// Null for a level with no row; OnStartUI takes a missing row for level + 1 to mean that the
// hearts are full.
const Entity_UnitHeart::Param* HeartRow(int level) {
    for (const Entity_UnitHeart::Param* row : AssetManager::Instance().asset_unitHeart.list)
        if (row->level == level) return row;
    return nullptr;
}

// A level's group: its bar of hearts and what the level adds.
void Fill(GameObject* group, int hearts, const std::string& effect) {
    if (!group) return;
    // The bar widens by 50 for each heart: level 3 gives 150 by 48, and the next group 200 by 48.
    if (GameObject* bar = group->Find("bar"))
        if (Sprite* sprite = bar->GetComponent<Sprite>())
            sprite->SetSize(float(hearts) * HeartWidth, HeartHeight);
    if (GameObject* txt = group->Find("txt"))
        if (Label* label = txt->GetComponent<Label>()) label->SetText(effect);
}

// What a heart level adds to the cat's place; only kitchens and fields grow with hearts.
std::string Effect(bool grows, const std::string& place, const Entity_UnitHeart::Param* row) {
    // A missing row shares the no-effect text, so OnStartUI can fill the next group even at the
    // top level.
    if (!grows || !row || row->materialUp == 0) return Localization::Get("noEffect");
    return Localization::Format("info_moreGrade", place, row->materialUp);
}

} // namespace

void UI_Control::UIOn_HeartInfo(std::shared_ptr<Unit> _unit) {
    Open(
        eGUISetID::HeartInfo,
        [_unit](GameObject& screen) {
            if (auto* popup = screen.GetComponent<UI_HeartInfo>()) popup->SetUnit(_unit);
        },
        true);
}

void UI_HeartInfo::OnStartUI() {
    if (!myUnit || !myUnit->_data) return;
    const int level = DataManager::Instance().GetUnitHeartLevel(*myUnit->_data).level;
    const Entity_UnitHeart::Param* current = HeartRow(level);
    const Entity_UnitHeart::Param* next = HeartRow(level + 1);
    if (GameObject* full = set_maxLv.TryGet()) full->SetActive(!next);
    if (GameObject* coming = set_next.TryGet()) coming->SetActive(next != nullptr);
    // The work is held weakly; if it is gone, grows stays false and both groups say there is no
    // effect.
    std::shared_ptr<Work> work = myUnit->_work.lock();
    const bool grows =
        work && work->_asset &&
        (work->_asset->type == defWorkType::Cook || work->_asset->type == defWorkType::Material);
    const std::string place =
        grows ? Localization::Get("title_build" + std::to_string(work->_asset->index)) : "";
    Fill(set_current.TryGet(), level, Effect(grows, place, current));
    Fill(set_next.TryGet(), level + 1, Effect(grows, place, next));
}

void UI_HeartInfo::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::HeartInfo);
}

} // namespace mb
