/*
 * Draws the season's gifts as a grid, with those not yet received hidden behind a question mark,
 * next to the portrait of one chosen cat. Each opening shows the money bar, checks the season,
 * redraws the board and starts the countdown; closing hides the bar again. Child i of set_items
 * stands for row i of the season, and its ButtonHelper carries the same number. That number is
 * looked up in the season's completed list both for drawing and for presses, so positions, ids and
 * row indexes have to agree.
 */
#include "ui/events/UI_EventValentine.h"

#include "cats/Portraits.h"
#include "economy/RewardTitles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "state/records/UnitData.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventValentine> registration(
    "UI_EventValentine",
    UI_EventCommon::Handlers<UI_EventValentine>({{"UIOn_MiniPopUP", &UI_EventValentine::UIOn_MiniPopUP},
                                                 {"UIOn_Guide", &UI_EventValentine::UIOn_Guide}}));

constexpr int Columns = 4;
constexpr float Span = 140;
// The frame's sprite and the side lengths of the square frame and icon. ShowUI starts from Unknown
// and switches to another look only for a gift already received.
struct Look {
    const char* frame;
    float frameSize, iconSize;
};
constexpr Look Unknown{"button_circle1", 128, 80};
constexpr Look FurnitureLook{"box_round1", 90, 100};
constexpr Look PlaceLook{"box_round1", 140, 128};
constexpr Look OtherLook{"button_circle1", 128, 100};

Look LookOf(int rewardType) {
    switch (rewardType) {
    case defRewardType::FURNITURE:
        return FurnitureLook;
    case defRewardType::EVENTPLACE:
    case defRewardType::BUILD:
        return PlaceLook;
    default:
        return OtherLook;
    }
}

void ShowMoneyBar(bool on) {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowFullMoneyUI(on);
}

} // namespace

void UI_Control::UIOn_SeasonEvent_Valentine() {
    Open(eGUISetID::SeasonEvent_Valentine);
}

// Only a strictly higher count replaces the best so far, so hearts of 3, 7 and 7 give the second
// cat. Null entries are skipped, and a cat with 0 hearts can't win because the search starts at 0.
int UI_EventValentine::BestFriendOf(const std::vector<std::shared_ptr<UnitData>>& cats) {
    int best = 0, hearts = 0;
    for (const auto& cat : cats)
        if (cat && cat->_heart > hearts) {
            hearts = cat->_heart;
            best = cat->_index;
        }
    return best;
}

// The best friend is fixed the first time the screen shows, in any season.
void UI_EventValentine::Start() {
    int index = 0;
    if (LocalSave::HasKey(SaveKey::Event_BestFriendCat)) {
        index = LocalSave::GetInt(SaveKey::Event_BestFriendCat, 0);
    } else {
        index = BestFriendOf(DataManager::Instance().mGameData.ltUnitData);
        // Saved whatever the result, even 0 when no cat has hearts; from then on the key exists
        // and the choice is not made again.
        LocalSave::SetInt(SaveKey::Event_BestFriendCat, index);
    }
    Portraits::Instance().GetPortrait(index, tex_bestCat.TryGet());
    // The index may match no cat, and a cat may have no name; both cases show the noName text.
    std::shared_ptr<UnitData> cat = DataManager::Instance().GetUnitData(index);
    if (Label* name = lb_bestCatName.TryGet())
        name->SetText(cat && !cat->_name.empty() ? cat->_name : Localization::Get("noName"));
}

void UI_EventValentine::OnStartUI() {
    // Switched on before the season check; OnCloseUI is what switches it off again.
    ShowMoneyBar(true);
    Initialize();
    if (!IsActiveSeason()) {
        UI_Control::Instance().CloseAllUI();
        return;
    }
    // The pointer to the guide shows until the guide has been opened once; UIOn_Guide sets that
    // flag.
    ScreenParts::Show(pt_guide, !GameExtensions::GetSeasonEventGuideView());
    ShowUI();
    StartRemainCountdown();
}

void UI_EventValentine::OnCloseUI() {
    ShowMoneyBar(false);
    UI_EventCommon::OnCloseUI();
}

// Returns the existing child when there is one, so a redraw reuses entries and only the first one
// creates them. The children must therefore stay in row order. Gives null when the parent is
// missing, or when a new entry is needed and there is no model.
GameObject* UI_EventValentine::EntryAt(int i, int count) {
    GameObject* parent = set_items.TryGet();
    GameObject* model = bt_item.TryGet();
    if (!parent) return nullptr;
    if (GameObject* entry = parent->TryGetChild(i)) return entry;
    if (!model) return nullptr;
    GameObject* entry = GameObject::Instantiate(*model, parent);
    entry->SetActive(true);
    // The id and the click handler are set only at creation, since the entry keeps the same place
    // on the board.
    entry->AddComponent<ButtonHelper>()->id = i;
    entry->SetLocalPosition(GuiHelpers::SetIconArrayPosXY(count, Columns, i, Span, Span));
    ListRows::OnClick(entry, *this, &UI_EventValentine::UIOn_MiniPopUP);
    return entry;
}

void UI_EventValentine::ShowUI() {
    const int count = int(seasonEventAsset.size());
    const auto& done = Season()._rewardComplete_normal;
    for (int i = 0; i < count; ++i) {
        GameObject* entry = EntryAt(i, count);
        // A missing parent or model would fail the later entries as well, so the whole redraw
        // stops.
        if (!entry) return;
        const Entity_SeasonEvent::Param& row = *seasonEventAsset[size_t(i)];
        const bool taken = std::find(done.begin(), done.end(), i) != done.end();
        // Parts are taken by child order: 0 is the icon, 1 the frame and 2 the cover. Reordering
        // the model's children would dress the wrong ones.
        auto* icon = ScreenParts::PartOf<Sprite>(entry, 0);
        auto* frame = ScreenParts::PartOf<Sprite>(entry, 1);
        Look look = Unknown;
        if (taken) {
            RewardTitles::Instance().SetRewardIcon(row.rewardType, row.rewardValue, icon, nullptr, "", false);
            look = LookOf(row.rewardType);
        } else if (icon) {
            // Atlas and sprite are both named here, because an icon that showed a reward may have
            // been using another atlas.
            icon->SetAtlas("atlas_ui1");
            icon->SetSprite("icon_unknown");
        }
        if (icon) icon->SetSize(look.iconSize, look.iconSize);
        if (frame) {
            frame->SetSprite(look.frame);
            frame->SetSize(look.frameSize, look.frameSize);
        }
        // The ring is the same child that was just dressed as the frame, so the frame of a gift
        // not yet received is set but not seen.
        if (GameObject* ring = entry->TryGetChild(1)) ring->SetActive(taken);
        if (GameObject* cover = entry->TryGetChild(2)) cover->SetActive(!taken);
    }
}

void UI_EventValentine::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    const auto& done = Season()._rewardComplete_normal;
    // Checked before the row is looked up, so a gift not yet received, or an id that matches
    // nothing, shows only question marks and reveals no reward.
    if (std::find(done.begin(), done.end(), id) == done.end()) {
        UI_Control::Instance().UIOn_MiniPopUP("atlas_ui1", "icon_unknown", "???", "", "", 0, false);
        return;
    }
    auto row = std::find_if(seasonEventAsset.begin(), seasonEventAsset.end(),
                            [id](const Entity_SeasonEvent::Param* r) { return r->index == id; });
    if (row != seasonEventAsset.end()) SeasonScreens::ShowRewardInfo((*row)->rewardType, (*row)->rewardValue);
}

void UI_EventValentine::UIOn_Guide() {
    GameExtensions::SetSeasonEventGuideView(true);
    // Hidden at once, since the seen flag is otherwise read only when the screen opens.
    ScreenParts::Show(pt_guide, false);
    UI_Control::Instance().UIOn_SeasonEventGuide_Valentine();
}

} // namespace mb
