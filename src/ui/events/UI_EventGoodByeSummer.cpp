/*
 * Shows which rewards of a cat-gift season have been received, with a guide page in front of them
 * until it is first confirmed. Opening picks the season's template, and OnStartUI sets the list's
 * length, readies the screen cat and calls ShowUI, which switches between the two pages. The list
 * reuses a few rows, so each cell is filled again from its index in seasonEventAsset. The screen
 * cat is shared through SampleBodies, so OnCloseUI has to put it back.
 */
#include "ui/events/UI_EventGoodByeSummer.h"

#include "cats/SampleBodies.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/GameExtensions.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventGoodByeSummer>
    registration("UI_EventGoodByeSummer",
                 UI_EventCommon::Handlers<UI_EventGoodByeSummer>(
                     {{"UIOn_MiniPopup_CommonReward", &UI_EventGoodByeSummer::UIOn_MiniPopup_CommonReward},
                      {"ConfirmGuide", &UI_EventGoodByeSummer::ConfirmGuide},
                      {"ShowGuide", &UI_EventGoodByeSummer::ShowGuide}}));

// The season's templates: one per cat-gift season; no other season opens this screen.
constexpr struct {
    // The index passed to UIOn_SeasonEvent_CatGiftReward is matched against this, so 13 opens the
    // second template and 12 opens nothing.
    int season;
    const char* path;
} Templates[] = {{11, "UI/Guide/set_guideEvent_sunset"},
                 {13, "UI/Guide/set_guideEvent_catTower"},
                 {16, "UI/Guide/set_guideEvent_winter"}};

constexpr int SunsetSeason = 11;
constexpr Vec2 ConfirmArea{280, 140};
constexpr float CatTilt = 5, CatTurn = 180, MoneyIcon = 64, ItemIcon = 114;
constexpr Vec3 GuideSpot{0, -246, -150}, EventSpot{0, -13, 100};
// Positions of a cell's children, which must match the template's order: 0 is the icon, 2 the
// cover, 3 the received mark and 4 the paid mark. Child 1 is not touched here.
enum CellPart { Icon, Cover = 2, Received, Paid };

// The completed list holds the rows' own index values, not their positions in seasonEventAsset, so
// callers pass row.index.
bool IsReceived(const EventData& season, int index) {
    const auto& done = season._rewardComplete_normal;
    return std::find(done.begin(), done.end(), index) != done.end();
}

} // namespace

// An index of -1 stands for the running season, whatever its kind: the first template serves then.
void UI_Control::UIOn_SeasonEvent_CatGiftReward(int eventIndex) {
    for (const auto& entry : Templates)
        if (entry.season == eventIndex || eventIndex < 0) {
            Open(eGUISetID::SeasonEvent_CatGiftReward, {}, false, entry.path);
            return;
        }
}

void UI_EventGoodByeSummer::Awake() {
    // The two guide buttons are wired before the list is checked, so they work even on a template
    // without a reward list.
    ListRows::OnClick(guide_confirmBtn ? &guide_confirmBtn->gameObject() : nullptr, *this,
                      &UI_EventGoodByeSummer::ConfirmGuide);
    ListRows::OnClick(guide_eventBtn ? &guide_eventBtn->gameObject() : nullptr, *this,
                      &UI_EventGoodByeSummer::ShowGuide);
    GameObject* model = item_Rewards_og.TryGet();
    UIWrapContent* list = _wrapContent_Rewards.TryGet();
    if (!model || !list) return;
    for (GameObject* row : ListRows::CopyModel(*model, *list, Scroll_CommonItem_Count))
        for (int k = 0; k < Cells && k < row->childCount(); ++k) {
            GameObject* cell = row->GetChild(k);
            // Each cell needs its ButtonHelper before the list is filled: SetCommonRewardItemData
            // writes the cell's position into it, and a press reads it back.
            cell->AddComponent<ButtonHelper>();
            ListRows::OnClick(cell, *this, &UI_EventGoodByeSummer::UIOn_MiniPopup_CommonReward);
        }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventGoodByeSummer::SetCommonRewardScroll);
}

// Tests that the bodies exist first, so a true result also lets the caller use
// SampleBodies::Instance() without its own check.
bool UI_EventGoodByeSummer::HidesAccessory() {
    return SampleBodies::Exists() &&
           SampleBodies::Instance().sampleBody_Cat._hideAcce == SampleBodies::RideAside;
}

void UI_EventGoodByeSummer::OnStartUI() {
    // The guide counts as unseen until ConfirmGuide stores the flag; closing the screen without
    // confirming shows it again at the next opening.
    _isFirstView = !GameExtensions::GetSeasonEventGuideView();
    Initialize();
    if (!IsActiveSeason()) {
        UI_Control::Instance().CloseAllUI();
        return;
    }
    // The list's length is set at every opening: a later season may hold more rewards.
    const int rows = (int(seasonEventAsset.size()) + Cells - 1) / Cells;
    // The row count is rounded up: 30 rewards give (30 + 3) / 4 = 8 rows, the last with two cells
    // in use.
    if (UIWrapContent* list = _wrapContent_Rewards.TryGet()) list->SetMaxIndex(rows);
    if (SampleBodies::Exists()) {
        SampleBodies::Instance().ReadySampleCat();
        SampleBodies::Instance().SetSampleBody_Active(false);
    }
    ShowUI(_isFirstView);
    // OnCloseUI makes the same call with true as its second argument, so the two must stay paired.
    if (HidesAccessory()) SampleBodies::Instance().ViewSampleBody_Acce_Pet(true, false);
}

// Exactly one of the two pages is on. The guide page stops the countdown and the rewards page
// starts it again, so switching back and forth doesn't leave it running behind the guide.
void UI_EventGoodByeSummer::ShowUI(bool guideView) {
    ScreenParts::Show(InactivePanel, guideView);
    ScreenParts::Show(ActivePanel, !guideView);
    if (guideView) {
        StopCoroutine(timeFlowCoroutine);
        SetSampleBody(true, true);
        SizeConfirmArea();
        return;
    }
    // Only the sunset season keeps the cat beside its rewards.
    SetSampleBody(Season()._index == SunsetSeason, false);
    if (UIWrapContent* list = _wrapContent_Rewards.TryGet()) list->StartScroll(false, 0, false);
    StartRemainCountdown();
}

// On the first visit a tap anywhere must confirm, so the hit area is moved to the origin of the
// button's parent and made twice the canvas size. A button at (0, -300) gets the centre (0, 300).
// When the guide is opened again later, the area goes back to a small one around the button.
void UI_EventGoodByeSummer::SizeConfirmArea() {
    Button* confirm = guide_confirmBtn.TryGet();
    if (!confirm) return;
    if (_isFirstView) {
        const Vec3 at = confirm->gameObject().localPosition();
        confirm->hitCenter = Vec2(-at.x, -at.y);
        confirm->SetHitSize(Canvas::Size() * 2.0f);
    } else {
        confirm->hitCenter = Vec2(0);
        confirm->SetHitSize(ConfirmArea);
    }
}

// Turning the cat off parks it and leaves its parent and position alone. Turning it on moves it
// under the page's spot first and then places it relative to that.
void UI_EventGoodByeSummer::SetSampleBody(bool on, bool guideView) {
    if (!SampleBodies::Exists()) return;
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.SetSampleBodyGiftMode(on, true);
    if (!on) {
        bodies.Park();
        return;
    }
    // A template without a guide spot uses cat_spot on the guide page too, but still with the
    // guide's offset.
    GameObject* spot = guideView && guide_cat_spot ? guide_cat_spot.TryGet() : cat_spot.TryGet();
    bodies.SetSampleBodyParent(spot);
    bodies.SetSampleCatTransform(guideView ? GuideSpot : EventSpot, math::Euler(CatTilt, CatTurn, 0),
                                 !guideView, 0, false);
}

// Also holds when OnStartUI gave up on an inactive season: the helpers check that the bodies exist
// before using them.
void UI_EventGoodByeSummer::OnCloseUI() {
    SetSampleBody(false, false);
    if (HidesAccessory()) SampleBodies::Instance().ViewSampleBody_Acce_Pet(true, true);
    StopCoroutine(timeFlowCoroutine);
}

// Turns a list row into positions in seasonEventAsset: row 2, cell 3 is 2 * 4 + 3 = 11.
void UI_EventGoodByeSummer::SetCommonRewardScroll(GameObject& go, int, int realIndex) {
    for (int k = 0; k < Cells && k < go.childCount(); ++k)
        SetCommonRewardItemData(*go.GetChild(k), realIndex * Cells + k);
}

void UI_EventGoodByeSummer::SetCommonRewardItemData(GameObject& cell, int index) {
    // Cells past the end are hidden, not skipped, because a reused row may still show an earlier
    // reward. With 30 rewards, row 7 shows positions 28 and 29 and hides 30 and 31.
    if (index >= int(seasonEventAsset.size()) || !curEventData) {
        cell.SetActive(false);
        return;
    }
    cell.SetActive(true);
    const Entity_SeasonEvent::Param& row = *seasonEventAsset[size_t(index)];
    const bool received = IsReceived(Season(), row.index);
    if (auto* icon = ScreenParts::PartOf<Sprite>(&cell, Icon)) {
        // The picture is loaded only for a received reward; before that the icon is off and the
        // cover stands in its place, so the reward isn't given away.
        if (received) {
            RewardTitles::Instance().SetRewardIcon(row.rewardType, row.rewardValue, icon, nullptr, "", false);
            const float size = GameExtensions::IsMoneyType(row.rewardType) ? MoneyIcon : ItemIcon;
            icon->SetSize(size, size);
        }
        icon->gameObject().SetActive(received);
    }
    if (GameObject* cover = cell.TryGetChild(Cover)) cover->SetActive(!received);
    if (GameObject* mark = cell.TryGetChild(Received)) mark->SetActive(received);
    if (GameObject* paid = cell.TryGetChild(Paid)) paid->SetActive(row.costValue > 0);
    if (auto* helper = cell.GetComponent<ButtonHelper>()) helper->id = index;
}

// Finds the reward through the pressed cell's id, and drops an id outside the list. A reward not
// yet received opens nothing, which keeps it as hidden as its cover does.
void UI_EventGoodByeSummer::UIOn_MiniPopup_CommonReward() {
    Button* pressed = Button::current();
    const int index = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (index < 0 || index >= int(seasonEventAsset.size())) return;
    const Entity_SeasonEvent::Param& row = *seasonEventAsset[size_t(index)];
    if (IsReceived(Season(), row.index)) SeasonScreens::ShowRewardInfo(row.rewardType, row.rewardValue);
}

void UI_EventGoodByeSummer::ConfirmGuide() {
    GameExtensions::SetSeasonEventGuideView(true);
    // With this cleared, a guide opened later through ShowGuide gets the small confirm area.
    _isFirstView = false;
    ShowUI(false);
}

void UI_EventGoodByeSummer::ShowGuide() {
    ShowUI(true);
}

} // namespace mb
