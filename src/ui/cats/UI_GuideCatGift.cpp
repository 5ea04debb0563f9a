/*
 * Shows which gifts a cat can bring, as two scrolling lists, with a guide page in front of them on
 * the first visit. Awake sorts the gift table into commonRewards and limitedRewards and builds the
 * list cells once; after that ShowUI only switches between the two panels, called by OnStartUI,
 * ConfirmGuide and ShowGuide. A cell carries its index into one of the two vectors as its button
 * id, and a press leads from that id back to the table row and on to the small popup. The shared
 * screen cat stands over the lists and is parked for the guide page and on closing.
 */
#include "ui/cats/UI_GuideCatGift.h"

#include "cats/SampleBodies.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

using G = UI_GuideCatGift;
const RegisterComponent<UI_GuideCatGift> registration("UI_GuideCatGift",
                                                      {{"OnStartUI", &G::OnStartUI},
                                                       {"OnCloseUI", &G::OnCloseUI},
                                                       {"OnCloseButton", &G::OnCloseButton},
                                                       {"ConfirmGuide", &G::ConfirmGuide},
                                                       {"ShowGuide", &G::ShowGuide}});

// Whether the guide page was confirmed once, on this device.
constexpr const char* GuideSeen = "ViewCatGiftInfo";
// Set whenever a page shows; the day's reset clears it, and with it goes the HUD button's dot.
constexpr const char* SeenToday = "_CheckCatGiftInfo";
constexpr float MoneyIcon = 64, ItemIcon = 114, OwnedFrameSize = 128;
constexpr const char* FrameSprite = "box_round1";
constexpr const char* LimitedTag = "icon_limited";
constexpr const char* EventTag = "icon_eventtag";
// The confirm button's own area when the page is seen again; on the first view, any tap confirms.
constexpr Vec2 ConfirmArea{280, 140};
// Where the screen cat stands over the list, turned to face the player and tipped a little.
constexpr float CatHeight = 120, CatDepth = -150, CatTilt = 5, CatTurn = 180;
// The currency row of the guide page: gold, energy, coin and gem, then gold again.
constexpr int CurrencyRow[] = {defRewardType::GOLD, defRewardType::ENERGY, defRewardType::COIN,
                               defRewardType::GEM};

Sprite* SpriteOf(GameObject* at) {
    return at ? at->GetComponent<Sprite>() : nullptr;
}

Sprite* FirstChildSprite(GameObject& at) {
    return SpriteOf(at.TryGetChild(0));
}

// Money icons are drawn smaller than items; the lists' cells both take their size from here, so a
// kind of reward looks the same in either.
float IconSize(int rewardType) {
    return GameExtensions::IsMoneyType(rewardType) ? MoneyIcon : ItemIcon;
}

void SetIcon(GameObject& at, const Entity_CatGift::Param& row) {
    Sprite* icon = FirstChildSprite(at);
    DataManager::Instance().SetRewardIcon(row.rewardType, row.rewardValue, icon, nullptr, "", false);
    if (icon) icon->SetSize(IconSize(row.rewardType), IconSize(row.rewardType));
}

// A made copy keeps its number for the press, which reaches the screen while it lives.
void Wire(GameObject& copy, UI_GuideCatGift& screen, void (UI_GuideCatGift::*handler)()) {
    // The helper holds the cell's id. It is added only where the model brings none, so that each
    // cell has a place for the fill methods to write to.
    if (!copy.GetComponent<ButtonHelper>()) copy.AddComponent<ButtonHelper>();
    ListRows::OnClick(&copy, screen, handler);
}

// Works only inside a press handler, where the button being pressed is known. There may be none,
// so the callers check the range of the id before they use it.
int PressedId() {
    Button* pressed = Button::current();
    return ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
}

} // namespace

void UI_Control::UIOn_Guide_CatGift() {
    Open(eGUISetID::EventGuide_CatGift);
}

// ListRewards has to come first: the two lists take their length from the vectors it fills.
void UI_GuideCatGift::Awake() {
    ListRewards();
    if (Button* confirm = guide_confirmBtn.TryGet())
        ListRows::OnClick(&confirm->gameObject(), *this, &UI_GuideCatGift::ConfirmGuide);
    if (Button* guide = guide_catGiftBtn.TryGet())
        ListRows::OnClick(&guide->gameObject(), *this, &UI_GuideCatGift::ShowGuide);
    MakeCommonRows();
    MakeLimitedItems();
    DressCurrencyIcons();
}

// The first row of each common reward type stands for all of its kind; every limited row shows.
void UI_GuideCatGift::ListRewards() {
    commonRewards.clear();
    limitedRewards.clear();
    for (const Entity_CatGift::Param* row : AssetManager::Instance().asset_catGift.list) {
        // Limited rows are taken out before IsEnabled is asked, so that test applies to common
        // rows alone. Both vectors point into the asset table and own nothing, so the table must
        // outlive them.
        if (row->IsLimited()) {
            limitedRewards.push_back(row);
            continue;
        }
        if (!row->IsEnabled()) continue;
        // Gifts of gold, gem and gold again give two entries, and the first gold row is the one
        // whose icon and popup are shown.
        const bool listed = std::any_of(commonRewards.begin(), commonRewards.end(), [row](const auto* other) {
            return other->rewardType == row->rewardType;
        });
        if (!listed) commonRewards.push_back(row);
    }
}

void UI_GuideCatGift::MakeCommonRows() {
    GameObject* model = item_commonRewards_og.TryGet();
    UIWrapContent* list = wrapContent_CommonRewards.TryGet();
    if (!model || !list) return;
    // The list scrolls whole rows, while the presses belong to the cells inside them; hence the
    // second loop, which wires each child of a row.
    for (GameObject* row : ListRows::CopyModel(*model, *list, Scroll_CommonItem_Count, "row"))
        for (int k = 0; k < row->childCount() && k < Scroll_CommonItem_Count; ++k)
            Wire(*row->GetChild(k), *this, &UI_GuideCatGift::UIOn_MiniPopup_CommonReward);
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_GuideCatGift::SetCommonRewardScroll);
    // A part row counts as a row.
    const int count = int(commonRewards.size());
    // Rounds up: if a row held four, nine rewards would give (9 + 3) / 4 = 3 rows, the last with a
    // single cell in use.
    list->SetMaxIndex((count + Scroll_CommonItem_Count - 1) / Scroll_CommonItem_Count);
}

void UI_GuideCatGift::MakeLimitedItems() {
    GameObject* model = item_limitedReward_og.TryGet();
    UIWrapContent* list = wrapContent_LimitedRewards.TryGet();
    if (!model || !list) return;
    for (GameObject* item : ListRows::CopyModel(*model, *list, Scroll_LimitedItem_Count))
        Wire(*item, *this, &UI_GuideCatGift::UIOn_MiniPopup_LimitedReward);
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_GuideCatGift::SetLimitedRewardItemData);
    list->SetMaxIndex(int(limitedRewards.size()));
}

void UI_GuideCatGift::DressCurrencyIcons() {
    GameObject* row = currencyIcons.TryGet();
    if (!row) return;
    for (int k = 0; k < row->childCount(); ++k) {
        const int type = k < int(std::size(CurrencyRow)) ? CurrencyRow[k] : defRewardType::GOLD;
        const auto icon = DataManager::Instance().GetRewardIcon(type, 0, false);
        GameObject& child = *row->GetChild(k);
        // The icon may sit on the child itself or on its first child, so whichever of them has a
        // sprite is dressed.
        for (Sprite* sprite : {SpriteOf(&child), FirstChildSprite(child)})
            if (sprite) {
                sprite->SetAtlas(icon.atlas);
                sprite->SetSprite(icon.sprite);
            }
    }
}

// On a device where the guide was never confirmed the flag reads false, and the guide page opens
// first. The pet and accessory are set after ShowUI, once the cat has been placed or parked.
void UI_GuideCatGift::OnStartUI() {
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.ReadySampleCat();
    bodies.SetSampleBody_Active(false);
    isFirstView = !LocalSave::GetBool(GuideSeen, false);
    ShowUI(isFirstView);
    if (WearsRideAside()) bodies.ViewSampleBody_Acce_Pet(true, false);
}

bool UI_GuideCatGift::WearsRideAside() {
    return SampleBodies::Exists() &&
           SampleBodies::Instance().sampleBody_Cat._hideAcce == SampleBodies::RideAside;
}

// Opens one of the two panels and closes the other. The lists start scrolling only when their own
// panel is shown, and the cat stands only there.
void UI_GuideCatGift::ShowUI(bool guideView) {
    // The page is shown first: the screen cat starts its routines as it is placed on it.
    gameObject().SetLocalPosition(Vec3(0));
    Show(InactivePanel, guideView);
    Show(ActivePanel, !guideView);
    if (guideView) {
        SetSampleBody(false, 0);
        SizeConfirmArea();
    } else {
        Show(banner_Probability, false);
        SetText(lb_title, Localization::Format("title_catGift", Localization::Get("cat")));
        SetSampleBody(true, 0);
        for (const Ref<UIWrapContent>& list : {wrapContent_CommonRewards, wrapContent_LimitedRewards})
            if (UIWrapContent* l = list.TryGet()) l->StartScroll(false, 0, false);
    }
    // The key begins with the user id, so this mark is kept for each player, while the one for the
    // confirmed guide is shared on the device.
    LocalSave::SetInt(PlayerState::Instance().GetUserID() + SeenToday, 1);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->SetDotMarkOffCatGiftInfo();
}

// On the first view a tap anywhere confirms: the area is centred on the page and twice the screen.
void UI_GuideCatGift::SizeConfirmArea() {
    Button* confirm = guide_confirmBtn.TryGet();
    if (!confirm) return;
    if (isFirstView) {
        const Vec3 at = confirm->gameObject().localPosition();
        // The centre counts from the button, so its own position is taken away again: a button at
        // (0, -400) gets its area at (0, 400), the middle of the page.
        confirm->hitCenter = Vec2(-at.x, -at.y);
        confirm->SetHitSize(Canvas::Size() * 2.0f);
    } else {
        // Both values are written back, because the same button may still hold the large area from
        // an earlier view.
        confirm->hitCenter = Vec2(0);
        confirm->SetHitSize(ConfirmArea);
    }
}

void UI_GuideCatGift::ConfirmGuide() {
    LocalSave::SetBool(GuideSeen, true);
    ShowUI(false);
}

void UI_GuideCatGift::ShowGuide() {
    ShowUI(true);
}

// Switching off also parks the cat, so it doesn't stay on a page without it. Switching on sets the
// parent before the position, which is meant relative to that spot. The value in diff is added to
// the height.
void UI_GuideCatGift::SetSampleBody(bool on, float diff) {
    if (!SampleBodies::Exists()) return;
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.SetSampleBodyGiftMode(on, true);
    if (!on) {
        bodies.Park();
        return;
    }
    bodies.SetSampleBodyParent(cat_spot.TryGet());
    bodies.SetSampleCatTransform({0, CatHeight + diff, CatDepth}, math::Euler(CatTilt, CatTurn, 0), false, 0,
                                 false);
}

// Turns a row and a place in it into one index: with four to a row, the second cell of row 2 is 2
// * 4 + 1 = 9.
void UI_GuideCatGift::SetCommonRewardScroll(GameObject& row, int, int realIndex) {
    for (int k = 0; k < Scroll_CommonItem_Count && k < row.childCount(); ++k)
        SetCommonRewardItemData(*row.GetChild(k), realIndex * Scroll_CommonItem_Count + k);
}

// Cells are reused as the list scrolls, so the id is written anew with each fill; otherwise a
// press would open the gift shown there before. Cells past the end of the last row are hidden, and
// a later fill shows them again.
void UI_GuideCatGift::SetCommonRewardItemData(GameObject& cell, int index) {
    const bool shown = index >= 0 && index < int(commonRewards.size());
    if (shown) {
        SetIcon(cell, *commonRewards[size_t(index)]);
        if (auto* id = cell.GetComponent<ButtonHelper>()) id->id = index;
    }
    cell.SetActive(shown);
}

void UI_GuideCatGift::SetLimitedRewardItemData(GameObject& item, int, int realIndex) {
    // An item without a child at Tag doesn't have the expected parts and is left as it is, as is
    // an index outside the list.
    if (realIndex < 0 || realIndex >= int(limitedRewards.size()) || item.childCount() <= Tag) return;
    const Entity_CatGift::Param& row = *limitedRewards[size_t(realIndex)];
    if (auto* id = item.GetComponent<ButtonHelper>()) id->id = realIndex;
    for (int frame : {Frame, OwnedFrame})
        if (Sprite* sprite = SpriteOf(item.GetChild(frame))) sprite->SetSprite(FrameSprite);
    if (Sprite* icon = SpriteOf(item.GetChild(Icon))) {
        DataManager::Instance().SetRewardIcon(row.rewardType, row.rewardValue, icon, nullptr, "", false);
        icon->SetSize(IconSize(row.rewardType), IconSize(row.rewardType));
    }
    if (Sprite* frame = SpriteOf(item.GetChild(OwnedFrame))) frame->SetSize(OwnedFrameSize, OwnedFrameSize);
    if (Sprite* tag = SpriteOf(item.GetChild(Tag)))
        tag->SetSprite(row.isLimited == 1 ? LimitedTag : EventTag);
    const bool owned = DataManager::Instance().IsOwnItem(row.rewardType, row.rewardValue, row.dataIndex);
    // All three marks are set each time, on or off, since the item may have shown a gift with the
    // other answer before.
    item.GetChild(OwnedFrame)->SetActive(owned);
    item.GetChild(OwnedMark)->SetActive(owned);
    item.GetChild(NotOwned)->SetActive(!owned);
}

void UI_GuideCatGift::UIOn_MiniPopup_CommonReward() {
    const int index = PressedId();
    if (index >= 0 && index < int(commonRewards.size())) UIOn_MiniPopUP(*commonRewards[size_t(index)]);
}

void UI_GuideCatGift::UIOn_MiniPopup_LimitedReward() {
    const int index = PressedId();
    if (index >= 0 && index < int(limitedRewards.size())) UIOn_MiniPopUP(*limitedRewards[size_t(index)]);
}

void UI_GuideCatGift::UIOn_MiniPopUP(const Entity_CatGift::Param& row) {
    DataManager& dm = DataManager::Instance();
    const auto icon = dm.GetRewardIcon(row.rewardType, row.rewardValue, false);
    // A gift of income time is titled by what it pays.
    const int titleType = row.rewardType == defRewardType::ENERGY_TIME ? defRewardType::ENERGY
                          : row.rewardType == defRewardType::GOLD_TIME ? defRewardType::GOLD
                                                                       : row.rewardType;
    const auto [title, info] = dm.GetRewardTitle(titleType, row.rewardValue, false);
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite,
                                          GameExtensions::GetTitle(row.rewardType, row.rewardValue, title),
                                          info, "", row.rewardType, row.IsLimited());
}

// Parks the cat on every way out, then shows the pet and accessory again under the same condition
// by which OnStartUI changed them.
void UI_GuideCatGift::OnCloseUI() {
    SetSampleBody(false, 0);
    if (WearsRideAside()) SampleBodies::Instance().ViewSampleBody_Acce_Pet(true, true);
}

void UI_GuideCatGift::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::EventGuide_CatGift);
}

} // namespace mb
