#include "ui/games/UI_AquaInven.h"

#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/games/FishTexts.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_AquaInven> registration("UI_AquaInven",
                                                   {{"OnStartUI", &UI_AquaInven::OnStartUI},
                                                    {"OnCloseUI", &UI_AquaInven::OnCloseUI},
                                                    {"OnCloseButton", &UI_AquaInven::OnCloseButton},
                                                    {"UIOn_FishPopUP", &UI_AquaInven::UIOn_FishPopUP}});

constexpr int BuildReward = 12;
constexpr int OrdinaryFish = 0;

using ScreenParts::PartOf;

// The tank's count of a kind; an entry above the kind's most is read as the most, and kept so in
// memory until the tank is next stored.
int CountOf(const Entity_Fish::Param& row) {
    for (const auto& entry : DataManager::Instance().mGameData.ltAquaFish)
        if (entry && entry->_assetIndex == row.index) {
            entry->_count = std::min(entry->_count, row.group);
            return entry->_count;
        }
    return 0;
}

} // namespace

void UI_Control::UIOn_AquaInven() {
    Open(eGUISetID::AquaInven);
}

int UI_AquaInven::KindCount() const {
    const auto& rows = AssetManager::Instance().asset_fish.list;
    return int(
        std::count_if(rows.begin(), rows.end(), [](const auto* row) { return row->type == OrdinaryFish; }));
}

void UI_AquaInven::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        copy->AddComponent<ButtonHelper>();
        ListRows::OnClick(copy, *this, &UI_AquaInven::UIOn_FishPopUP);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_AquaInven::SetItemData);
    list->SetMaxIndex(KindCount());
}

void UI_AquaInven::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("AQUARIUM",
                         RewardTitles::Instance().GetRewardTitle(BuildReward, AquariumWorkIndex, false).first,
                         TitleY, false);
    ShowUI();
}

void UI_AquaInven::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
}

void UI_AquaInven::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::AquaInven);
}

void UI_AquaInven::ShowUI() {
    stars = maxStars = energy = 0;
    const auto& rows = AssetManager::Instance().asset_fish.list;
    const int kinds = KindCount();
    for (int i = 0; i < kinds && i < int(rows.size()); ++i) {
        const Entity_Fish::Param& row = *rows[size_t(i)];
        maxStars += row.heartValue * row.group;
        const int count = CountOf(row);
        energy += row.grade * count;
        stars += row.heartValue * count;
    }
    if (UIWrapContent* list = wrapContent.TryGet()) {
        list->SetMaxIndex(kinds);
        list->StartScroll(false, 0, false);
    }
    if (ProgressBar* bar = bar_total.TryGet())
        bar->SetValue(maxStars > 0 ? float(stars) / float(maxStars) : 0);
    if (Label* label = lb_stars.TryGet()) label->SetText(Format("star {0} / {1}", stars, maxStars));
    if (Label* label = lb_bonus.TryGet())
        label->SetText(Format("{0}\n+{1}%", Localization::Get("info_getEnergy"), energy));
}

void UI_AquaInven::SetItemData(GameObject& row, int, int realIndex) {
    const auto& rows = AssetManager::Instance().asset_fish.list;
    if (realIndex < 0 || realIndex >= KindCount() || realIndex >= int(rows.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const Entity_Fish::Param& fish = *rows[size_t(realIndex)];
    const int count = CountOf(fish);
    if (Sprite* picture = PartOf<Sprite>(row, "icon")) picture->SetSprite(FishTexts::Sprite(fish.index));
    if (Label* name = PartOf<Label>(row, "name")) name->SetText(FishTexts::Title(fish));
    if (Label* heart = PartOf<Label>(row, "heart")) heart->SetText(FishTexts::Heart(fish));
    if (Label* held = PartOf<Label>(row, "count")) held->SetText(Format("{0} / {1}", count, fish.group));
    if (ProgressBar* bar = PartOf<ProgressBar>(row, "gauge"))
        bar->SetValue(fish.group > 0 ? float(count) / float(fish.group) : 0);
    if (Label* star = PartOf<Label>(row, "stars")) star->SetText(Format("star {0}", fish.heartValue * count));
    if (ButtonHelper* helper = row.GetComponent<ButtonHelper>()) helper->id = fish.index;
}

void UI_AquaInven::UIOn_FishPopUP() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const Entity_Fish::Param* row = FishTexts::Row(id);
    if (!row) return;
    UI_Control::Instance().UIOn_FishPopUP(id, FishTexts::Sprite(id), FishTexts::Title(*row),
                                          FishTexts::Info(*row));
}

} // namespace mb
