/*
 * Lays out the season's exchange offers as a grid and trades the season currency for them. Awake
 * builds the recycled rows of cells, GetEventData collects the offers, and SetItemData with
 * FillCell maps list rows onto them. The offer list must be filled before the list is sized, since
 * both the row count and the fill depend on maxItemCount. A cell's ButtonHelper carries the
 * offer's index, which the press handlers turn back into an offer through OfferOf; after an
 * exchange the cells and the currency count are drawn again.
 */
#include "ui/events/UI_EventCherryBlossomMake.h"

#include "collections/SeasonPurchases.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/WorldMusic.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"
#include "ui/events/SeasonCountdown.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventCherryBlossomMake>
    registration("UI_EventCherryBlossomMake",
                 UI_EventCommon::Handlers<UI_EventCherryBlossomMake>(
                     {{"GetReward", &UI_EventCherryBlossomMake::GetReward},
                      {"UIOn_MiniPopup", &UI_EventCherryBlossomMake::UIOn_MiniPopup},
                      {"UIOn_PlayBGM", &UI_EventCherryBlossomMake::UIOn_PlayBGM},
                      {"UIOn_Guide", &UI_EventCherryBlossomMake::UIOn_Guide}}));

constexpr int EventAcquire = 4;
constexpr float IconY = 80;

// size is used for both width and height of the icon; raise is added to IconY when the icon is
// placed.
struct OfferLook {
    float size, raise;
};

// Icon measures by reward kind. Furniture gets a square of 100 at height 80, while a kind not
// listed gets a square of 54 raised by 20, to height 100. A new kind that needs a large picture
// has to be added here.
OfferLook LookOf(int rewardType) {
    switch (rewardType) {
    case defRewardType::EQUIP:
    case defRewardType::PUDDING:
    case defRewardType::MACARON:
    case defRewardType::TOWER_PROP:
    case 7102:
    case 7103:
    case 7104:
    case 7105:
        return {110, 0};
    case defRewardType::FURNITURE:
        return {100, 0};
    case defRewardType::LAMP:
    case defRewardType::EVENTPLACE:
    case defRewardType::THEME:
    case defRewardType::SKIN_WORK:
        return {110, 0};
    case defRewardType::SKIN_TIMER:
        return {90, 0};
    case defRewardType::MUSIC:
        return {54, 0};
    default:
        return {54, 20};
    }
}

// Whether the offer wears the season's tag.
bool Tagged(int rewardType, int rewardValue) {
    // Equipment, furniture and tower props are judged by eventType, the two skin kinds by
    // howAquire. A reward value with no row in its table gives no tag.
    AssetManager& assets = AssetManager::Instance();
    switch (rewardType) {
    case defRewardType::EQUIP: {
        const auto* row = assets.asset_equip.list.Find(rewardValue);
        return row && row->eventType > 0;
    }
    case defRewardType::FURNITURE: {
        const auto* row = assets.asset_furniture.list.Find(rewardValue);
        return row && row->eventType > 0;
    }
    case defRewardType::TOWER_PROP: {
        const auto* row = assets.asset_TowerProp.list.Find(rewardValue);
        return row && row->eventType > 0;
    }
    case defRewardType::SKIN_WORK: {
        const auto* row = assets.asset_WorkSkin.list.Find(rewardValue);
        return row && row->howAquire == EventAcquire;
    }
    case defRewardType::SKIN_TIMER: {
        const auto* row = assets.asset_TimerSkin.list.Find(rewardValue);
        return row && row->howAquire == EventAcquire;
    }
    // These kinds are tagged by kind alone, with no table consulted.
    case defRewardType::LAMP:
    case defRewardType::EVENTPLACE:
    case defRewardType::THEME:
    case defRewardType::MUSIC:
        return true;
    default:
        return false;
    }
}

int PressedId() {
    Button* pressed = Button::current();
    return ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
}

} // namespace

void UI_Control::UIOn_SeasonEvent_Shop() {
    Open(eGUISetID::SeasonEvent_Shop);
}

void UI_EventCherryBlossomMake::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    // The model serves only as a pattern and must not show as an offer itself; the copies are
    // switched on one by one below.
    model->SetActive(false);
    for (int r = 0; r < slotCount; ++r) {
        GameObject* row = GameObject::Create(Format("row{0}", r), &list->gameObject());
        // Each row gets the full number of cells, even if the last row of offers is shorter;
        // SetItemData hides the spare ones.
        for (int k = 0; k < colume; ++k) {
            GameObject* cell = GameObject::Instantiate(*model, row);
            cell->SetActive(true);
            cell->SetLocalPosition(GuiHelpers::SetIconArrayPosX(colume, k, CellSpan));
            cell->AddComponent<ButtonHelper>();
            ListRows::OnClick(cell, *this, &UI_EventCherryBlossomMake::UIOn_MiniPopup);
            // The buy button has no ButtonHelper of its own here. GetReward climbs from it through
            // bt_buy to the cell and reads the id there, so this nesting in the template must be
            // kept.
            ListRows::OnClick(cell->Find("bt_buy/button"), *this, &UI_EventCherryBlossomMake::GetReward);
            if (GameObject* music = cell->Find("bt_music")) {
                music->AddComponent<ButtonHelper>();
                ListRows::OnClick(music, *this, &UI_EventCherryBlossomMake::UIOn_PlayBGM);
            }
        }
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventCherryBlossomMake::SetItemData);
}

// Reached from skin links too, in a season that has ended: then it closes every screen and stops.
bool UI_EventCherryBlossomMake::GetEventData() {
    Initialize();
    if (!IsActiveSeason()) {
        UI_Control::Instance().CloseAllUI();
        return false;
    }
    // Opening the shop again in the same season reuses the collected offers; they are gathered
    // anew only when the season index changes.
    if (eventIndex == Season()._index) return true;
    eventIndex = Season()._index;
    seasonEventAssetList.clear();
    for (const auto* row : seasonEventAsset)
        if (row->actionType == Exchange) seasonEventAssetList.push_back(row);
    maxItemCount = int(seasonEventAssetList.size());
    return true;
}

void UI_EventCherryBlossomMake::OnStartUI() {
    // For an ended season GetEventData has already closed the screens, so nothing is drawn and no
    // countdown is started.
    if (!GetEventData()) return;
    ShowUI();
    SizeList();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(true, 0, false);
    StartRemainCountdown();
}

// Lighter than an opening: it redraws and restarts the scroll, but neither collects the offers
// again nor restarts the countdown. Before any event data is loaded it does nothing.
void UI_EventCherryBlossomMake::RefreshUI() {
    if (!curEventData) return;
    ShowUI();
    SizeList();
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(true, 0, false);
}

void UI_EventCherryBlossomMake::SizeList() {
    // The list counts rows, not offers, and the division rounds up so that a partly filled last
    // row is included. With 3 cells to a row, 7 offers give (7 + 2) / 3 = 3 rows, and no offers
    // give 0. SetItemData repeats this formula, so the two must change together.
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex((maxItemCount + colume - 1) / colume);
}

void UI_EventCherryBlossomMake::ShowUI() {
    if (Label* count = cherryblossomCount.TryGet())
        count->SetText(Format("{0} {1}", DataManager::Instance().seasonEventName, Season()._unlockValue));
    ScreenParts::Show(icon_guide, false);
}

int UI_EventCherryBlossomMake::Taken(const Entity_SeasonEvent::Param& offer) const {
    return SeasonPurchases::TimesExchanged(Season(), offer);
}

bool UI_EventCherryBlossomMake::Owned(const Entity_SeasonEvent::Param& offer) {
    return SeasonPurchases::IsOwnedOffer(offer);
}

// Searches by the offer's own index field, not by its position in the list, since that is what the
// cells carry. An id that matches no offer gives null, and the callers then do nothing.
const Entity_SeasonEvent::Param* UI_EventCherryBlossomMake::OfferOf(int index) const {
    auto found = std::find_if(seasonEventAssetList.begin(), seasonEventAssetList.end(),
                              [index](const auto* row) { return row->index == index; });
    return found == seasonEventAssetList.end() ? nullptr : *found;
}

void UI_EventCherryBlossomMake::SetItemData(GameObject& row, int, int r) {
    const int rows = (maxItemCount + colume - 1) / colume;
    if (r < 0 || r >= rows) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    for (int k = 0; k < colume && k < row.childCount(); ++k) {
        GameObject& cell = *row.GetChild(k);
        // Offers run left to right, then down. With 3 cells to a row and 7 offers, row 2 covers
        // positions 6, 7 and 8: the first is filled, the other two are hidden.
        const int i = r * colume + k;
        cell.SetActive(i < maxItemCount);
        if (i < maxItemCount) FillCell(cell, *seasonEventAssetList[size_t(i)]);
    }
}

void UI_EventCherryBlossomMake::FillCell(GameObject& cell, const Entity_SeasonEvent::Param& offer) {
    // Cells are recycled as the list scrolls, so the id must follow the offer at every fill, or a
    // press would act on the offer shown there earlier.
    if (auto* helper = cell.GetComponent<ButtonHelper>()) helper->id = offer.index;
    const RewardTitles::Icon icon =
        RewardTitles::Instance().GetRewardIcon(offer.rewardType, offer.rewardValue, false);
    const OfferLook look = LookOf(offer.rewardType);
    if (auto* picture = ScreenParts::PartOf<Sprite>(cell, "icon")) {
        picture->SetAtlas(icon.atlas);
        picture->SetSprite(icon.sprite);
        picture->SetSize(look.size, look.size);
        picture->gameObject().SetLocalPosition({0, look.raise + IconY, 0});
    }
    if (auto* amount = ScreenParts::PartOf<Label>(cell, "amount")) amount->SetText(icon.amount);
    if (auto* title = ScreenParts::PartOf<Label>(cell, "title"))
        title->SetText(SeasonScreens::RewardTitle(offer.rewardType, offer.rewardValue));
    ScreenParts::Show(cell.Find("tag"), Tagged(offer.rewardType, offer.rewardValue));
    GameObject* music = cell.Find("bt_music");
    ScreenParts::Show(music, offer.rewardType == defRewardType::MUSIC);
    // Unlike the cell, the music button carries the reward value, which UIOn_PlayBGM hands to
    // SwitchBgm. It is written for other kinds too, but their button stays hidden.
    if (music)
        if (auto* helper = music->GetComponent<ButtonHelper>()) helper->id = offer.rewardValue;
    const int taken = Taken(offer);
    // An offer closes when its allowance is used up or when the reward is already owned, so an
    // owned one reads as bought even with exchanges left.
    const bool open = taken < offer.enableCount && !Owned(offer);
    auto* left = ScreenParts::PartOf<Label>(cell, "left");
    GameObject* buy = cell.Find("bt_buy");
    ScreenParts::Show(buy, open);
    if (!open) {
        if (left) left->SetText(Localization::Get("buy_complete"));
        return;
    }
    // Shows what remains, not what was taken: 1 taken of 3 reads "2 / 3".
    if (left) left->SetText(Format("{0} / {1}", offer.enableCount - taken, offer.enableCount));
    // Affects only the look of the button. It can still be pressed when the currency falls short,
    // and the outcome then rests with SeasonPurchases::Exchange.
    const bool affordable = Season()._unlockValue >= offer.requireValue;
    if (auto* face = ScreenParts::PartOf<Sprite>(cell, "bt_buy/button"))
        face->SetSprite(affordable ? "button_blue" : "button_gray");
    if (auto* price = ScreenParts::PartOf<Label>(cell, "bt_buy/button/txt")) {
        price->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
        price->SetText(Format("{0} {1}", DataManager::Instance().seasonEventName, offer.requireValue));
    }
}

void UI_EventCherryBlossomMake::GetReward() {
    if (!IsActiveSeason()) return;
    Button* pressed = Button::current();
    GameObject* button = pressed ? &pressed->gameObject() : nullptr;
    // Two steps up: from the button to bt_buy, then to the cell that holds the id. Each step is
    // checked for null before the next is taken.
    GameObject* cell = button && button->parent() ? button->parent()->parent() : nullptr;
    const Entity_SeasonEvent::Param* offer = OfferOf(ButtonHelper::IdOf(cell));
    if (!offer) return;
    // The toast and the redraw below happen only after a successful exchange; on false the screen
    // stays as it was.
    if (!SeasonPurchases::Exchange(*offer, Owned(*offer))) return;
    SeasonScreens::RewardToast("msg_getReward",
                               SeasonScreens::RewardTitle(offer->rewardType, offer->rewardValue));
    // All cells are refilled, because the lower balance can gray the price of other offers as
    // well. ShowUI then updates the count, which is not part of the list.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    ShowUI();
}

void UI_EventCherryBlossomMake::UIOn_MiniPopup() {
    if (const Entity_SeasonEvent::Param* offer = OfferOf(PressedId()))
        SeasonScreens::ShowRewardInfo(offer->rewardType, offer->rewardValue);
}

void UI_EventCherryBlossomMake::UIOn_PlayBGM() {
    // PressedId gives the music button's reward value here, not an offer index, so it goes
    // straight to the player without OfferOf.
    if (WorldMusic::Exists()) WorldMusic::Instance().SwitchBgm(PressedId());
}

void UI_EventCherryBlossomMake::UIOn_Guide() {
    GameExtensions::SetSeasonEventGuideView(true);
    UI_Control::Instance().UIOn_SeasonEventGuide_MissionShop(-1, true);
}

} // namespace mb
