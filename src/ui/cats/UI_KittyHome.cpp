/*
 * Runs the kitten's kennel screen: packing items for a trip, following the trip, ending it, and
 * switching to the photo album. The work's saved data decides the state: _currentValue is zero at
 * home and holds the packed items during a trip, and an empty _lastTargetTime beside a nonzero
 * value means the kitten is back. Taps change menuIndex, selectMode or selectItems and then call
 * ShowUI, which redraws from them. The item grid is built once in Awake and refilled from
 * curItemList, while a routine moves the progress bar. SetWork must come before OnStartUI, which
 * reads the work.
 */
#include "ui/cats/UI_KittyHome.h"

#include "cats/SampleBodies.h"
#include "collections/KittenTrips.h"
#include "economy/RewardTitles.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "stage/living/KittyTravel.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <limits>

namespace mb {
namespace {

// Handlers reached by name. SelectItem and ShowItemInfo are not in the list because Awake wires
// them directly to the slots it copies.
const RegisterComponent<UI_KittyHome> registration("UI_KittyHome",
                                                   {{"OnStartUI", &UI_KittyHome::OnStartUI},
                                                    {"OnCloseUI", &UI_KittyHome::OnCloseUI},
                                                    {"OnCloseButton", &UI_KittyHome::OnCloseButton},
                                                    {"OnTab", &UI_KittyHome::OnTab},
                                                    {"SelectMode", &UI_KittyHome::SelectMode},
                                                    {"TravelBtnAction", &UI_KittyHome::TravelBtnAction},
                                                    {"Open_TravelShop", &UI_KittyHome::Open_TravelShop},
                                                    {"Open_Guide", &UI_KittyHome::Open_Guide},
                                                    {"OnRadio", &UI_KittyHome::OnRadio},
                                                    {"PrevAlbum", &UI_KittyHome::PrevAlbum},
                                                    {"NextAlbum", &UI_KittyHome::NextAlbum},
                                                    {"ShowDestList", &UI_KittyHome::ShowDestList},
                                                    {"OnShareButton", &UI_KittyHome::OnShareButton}});

// A kind slot of the ready panel, by child: the item's icon, the spot the guide points at, the empty
// mark, the selection circle.
enum KindPiece { KindIcon = 0, KindGuide = 1, KindEmpty = 2, KindCircle = 3 };
// A slot of the item grid, by child: the info button, the count, the title, the "none" mark, the
// icon, the chosen mark, the pick mark.
enum SlotPiece {
    // The values are child positions, so they must follow the order of the children in the slot
    // template that Awake copies.
    InfoButton = 0,
    Count = 1,
    Title = 2,
    NoneMark = 3,
    SlotIcon = 4,
    ChosenMark = 5,
    PickMark = 6
};
// The ready panel's info line, the progress panel's time label and bar.
constexpr int ReadyInfo = 3, ProgressTime = 0, ProgressBarChild = 1;
constexpr float SlotSpan = 230, ItemIconSize = 80, SnackViewCut = 80;
constexpr int TitleY = 700;
const Vec3 SampleSpot{280, 498, 100};
constexpr int KittyTravelGuide = 17;
// Each item index takes three decimal digits of a trip's saved value, so an index must stay below
// 1000 or it would spill into the next kind's digits.
constexpr int TripDigits = 1000;
const WaitSeconds GuideLater{0.52f};
const WaitSeconds EverySecond{1};

// A missing parent, child or widget gives null, so callers test the result instead of each step on
// the way to it.
template <class T>
T* PieceOf(GameObject* parent, int child) {
    GameObject* at = parent ? parent->TryGetChild(child) : nullptr;
    return at ? at->GetComponentInChildren<T>(true) : nullptr;
}

void ShowChild(GameObject* parent, int child, bool on) {
    if (GameObject* at = parent ? parent->TryGetChild(child) : nullptr) at->SetActive(on);
}

// Zero and negative indexes both give null: a decoded trip holds 0 for a kind left empty, while
// selectItems holds -1.
const Entity_TravelItem::Param* ItemRow(int index) {
    return index > 0 ? AssetManager::Instance().asset_TravelItem.list.Find(index) : nullptr;
}

void SetLabel(GameObject* object, const std::string& text) {
    if (Label* label = object ? object->GetComponentInChildren<Label>(true) : nullptr) label->SetText(text);
}

int PressedId() {
    Button* pressed = Button::current();
    return ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
}

UI_Stage* Hud() {
    return UI_Stage::Instance();
}

} // namespace

void UI_Control::UIOn_KittyHouse(std::shared_ptr<Work> _targetWork, int guideId) {
    Open(
        eGUISetID::Kitty_Home,
        [_targetWork, guideId](GameObject& screen) {
            if (auto* home = screen.GetComponent<UI_KittyHome>()) home->SetWork(_targetWork, guideId);
        },
        true);
}

// The lowest three digits are kind 0, the next three kind 1 and the rest kind 2: 7012003 gives {3,
// 12, 7}. TimeFlow reads the ticket from the same top part, so the two must change together.
std::array<int, UI_KittyHome::Kinds> UI_KittyHome::DecodeTrip(int value) {
    return {value % TripDigits, value / TripDigits % TripDigits, value / (TripDigits * TripDigits)};
}

// Whole seconds, with the fraction dropped: 90.7 seconds ahead gives 90, and a time already past
// gives a negative number. The clamp comes before the cast because the distance to an empty
// DateTime does not fit an int.
int UI_KittyHome::SecondsUntil(DateTime now, DateTime then) {
    const int64_t seconds = (then - now).ticks / TimeSpan::TicksPerSecond;
    return int(
        std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void UI_KittyHome::Awake() {
    // The grid's first place and size are kept because SetScrollSize works from them each time;
    // working from the current values would add up the snack shift with every visit.
    if (GameObject* parent = gridParent.TryGet()) m_ScrollDefaultPos = parent->localPosition();
    if (Panel* panel = gridPanel.TryGet()) m_ScrollDefaultSize = panel->clipSize;
    GameObject* slot = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (slot && list) {
        // The template itself stays hidden; each copy is turned on after it is made.
        slot->SetActive(false);
        for (int r = 0; r < GridRows; ++r) {
            GameObject* row = GameObject::Create("row", &list->gameObject());
            row->SetLayer(slot->layer());
            for (int i = 0; i < SlotsPerRow; ++i) {
                GameObject* copy = GameObject::Instantiate(*slot, row);
                copy->SetName("slot" + std::to_string(i));
                copy->SetActive(true);
                copy->SetLocalPosition(GuiHelpers::SetIconArrayPosX(SlotsPerRow, i, SlotSpan));
                // The helper carries the item's index for the slot. SetSlotData rewrites it
                // whenever the slot is reused, and the click handlers read it back.
                copy->AddComponent<ButtonHelper>();
                ListRows::OnClick(copy, *this, &UI_KittyHome::SelectItem);
                ListRows::OnClick(copy->TryGetChild(InfoButton), *this, &UI_KittyHome::ShowItemInfo);
            }
        }
        // The scroll is prepared and given its fill method here, but the list is started only by
        // ShowTripTab, once the owned items have been counted.
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_KittyHome::SetItemData);
    }
    itemKind = Travel_ItemType::Snack;
    destKind = Travel_DestType::Asia;
}

void UI_KittyHome::SetWork(std::shared_ptr<Work> _targetWork, int guideId) {
    targetWork = std::move(_targetWork);
    // The guide id is taken only along with a work; a null work leaves the earlier id in place.
    if (targetWork) _guideId = guideId;
}

// True from departure until the trip is closed, so it also holds while a returned kitten waits to
// be let in. Code that treats the two cases differently must ask IsBack as well.
bool UI_KittyHome::IsTraveling() const {
    return targetWork && targetWork->_data && targetWork->_data->_currentValue != 0;
}

bool UI_KittyHome::IsBack() const {
    return IsTraveling() && targetWork->_data->_lastTargetTime == DateTime{};
}

void UI_KittyHome::OnStartUI() {
    // The screen opens on the trip tab whatever was shown before. Only the bar's index is moved
    // here, since ShowUI draws the content at the end.
    if (menuIndex != TripTab) {
        menuIndex = TripTab;
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(TripTab);
    }
    selectMode = false;
    if (GameObject* kinds = radios.TryGet())
        for (int i = 0; i < kinds->childCount() && i < DestKinds; ++i)
            SetLabel(kinds->GetChild(i)->TryGetChild(0),
                     Localization::Get("title_destType" + std::to_string(i)));
    InitSelectItems();
    if (UI_Stage* hud = Hud()) {
        const int row = targetWork && targetWork->_asset ? targetWork->_asset->index : 0;
        hud->ShowTitleOn("KITTEN'S KENNEL",
                         RewardTitles::Instance().GetRewardTitle(defRewardType::BUILD, row, false).first,
                         TitleY, false);
    }
    // The kitten waits by the window while it is home; away, only its things show.
    if (SampleBodies::Exists() && targetWork && targetWork->_unit && !(IsTraveling() && !IsBack())) {
        SampleBodies& bodies = SampleBodies::Instance();
        bodies.RefreshSampleCat(*targetWork->_unit, true, true);
        bodies.SetSampleBodyParent(&gameObject());
        bodies.SetSampleBodyTransform(SampleSpot, DEFINE::SAMPLEBODY_ROT, true, 0, false);
    }
    ShowUI();
}

void UI_KittyHome::OnCloseUI() {
    if (UI_Stage* hud = Hud()) {
        hud->ShowTitleOff();
        if (_guideId == KittyTravelGuide) hud->ShowGuideOff();
    }
    // The handles are cleared as well as stopped, so that the checks on popupCoroutine do not
    // block taps after the screen is opened again.
    for (RoutineHandle* routine :
         {&timeFlowCoroutine, &destTexCoroutine, &screenShotCoroutine, &popupCoroutine}) {
        StopCoroutine(*routine);
        *routine = {};
    }
    if (SampleBodies::Exists()) SampleBodies::Instance().Park();
    _newPhoto = nullptr;
    ReleaseTextures();
}

void UI_KittyHome::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Kitty_Home);
}

void UI_KittyHome::InitSelectItems() {
    // Picks do not outlive a change of state: -1 marks a kind with nothing chosen, and travelItems
    // is filled only while there is a trip to decode.
    selectItems.fill(-1);
    travelItems.fill(-1);
    if (IsTraveling()) travelItems = DecodeTrip(targetWork->_data->_currentValue);
}

void UI_KittyHome::ShowUI() {
    // ShowTripTab overwrites these keys through references; info keeps this default in the album,
    // in the item grid and while the kitten is at home.
    std::string info = "info_sendTravel", sub;
    if (menuIndex == AlbumTab) {
        ShowAlbum();
        sub = "travelAlbum";
    } else {
        ShowTripTab(info, sub);
    }
    if (GameObject* ready = readyPanel.TryGet())
        SetLabel(ready->TryGetChild(ReadyInfo), Localization::Get(info));
    if (GameObject* trip = root_sub1.TryGet()) trip->SetActive(menuIndex != AlbumTab);
    if (GameObject* photos = root_sub2.TryGet()) photos->SetActive(menuIndex == AlbumTab);
    if (Label* label = subtitle.TryGet()) label->SetText(Localization::Get(sub));
}

// Three views share this tab: the item grid in select mode, the progress of a trip, and the
// packing view at home. The grid returns early, so neither the travel button nor the progress
// routine is touched while the player is choosing.
void UI_KittyHome::ShowTripTab(std::string& info, std::string& sub) {
    if (GameObject* ready = readyPanel.TryGet()) ready->SetActive(!selectMode);
    if (GameObject* select = selectPanel.TryGet()) select->SetActive(selectMode);
    SetItemList(selectMode);
    if (selectMode) {
        sub = "choose_travelItemType" + std::to_string(int(itemKind));
        // The order matters: GetItemData sets maxItemCount, JudgeMaxCount turns it into a number
        // of rows, and only then may the list start and ask SetItemData for its content.
        GetItemData();
        SetScrollSize();
        JudgeMaxCount();
        if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
        return;
    }
    if (IsTraveling()) {
        const bool back = IsBack();
        info = back ? "info_endTravel" : "info_traveling";
        sub = back ? "completeTravel" : "traveling";
        SetProgress(back);
        if (GameObject* effect = effectPanel.TryGet()) effect->SetActive(false);
        if (GameObject* progress = progressPanel.TryGet()) progress->SetActive(true);
    } else {
        const bool chosen =
            std::any_of(selectItems.begin(), selectItems.end(), [](int i) { return i != -1; });
        // The lines are written before the panel is shown; with nothing chosen the panel is hidden
        // and its old lines do not matter.
        if (chosen) SetItemEffect();
        sub = "readyToTravel";
        if (GameObject* effect = effectPanel.TryGet()) effect->SetActive(chosen);
        if (GameObject* progress = progressPanel.TryGet()) progress->SetActive(false);
    }
    SetTravelButton();
}

GameObject* UI_KittyHome::KindSlot(int kind) const {
    GameObject* ready = readyPanel.TryGet();
    return ready ? ready->TryGetChild(kind) : nullptr;
}

// Draws the kind slots from the packed items during a trip and from the player's picks otherwise.
// With onlyCircle just the selection circle moves, since opening the grid changes no item.
void UI_KittyHome::SetItemList(bool onlyCircle) {
    const std::array<int, Kinds>& source = IsTraveling() ? travelItems : selectItems;
    for (int k = 0; k < Kinds; ++k) {
        GameObject* slot = KindSlot(k);
        if (!slot) continue;
        ShowChild(slot, KindCircle, selectMode && k == int(itemKind));
        if (onlyCircle) continue;
        // Above zero covers both marks for nothing: the 0 of a decoded trip and the -1 of an empty
        // pick.
        const bool packed = source[size_t(k)] > 0;
        if (Sprite* icon = PieceOf<Sprite>(slot, KindIcon); icon && packed) {
            RewardTitles::Icon look =
                RewardTitles::Instance().GetRewardIcon(FirstTravelId + source[size_t(k)], 0, false);
            icon->SetAtlas(look.atlas);
            icon->SetSprite(look.sprite);
            icon->SetSize(ItemIconSize, ItemIconSize);
        }
        ShowChild(slot, KindIcon, packed);
        ShowChild(slot, KindEmpty, !packed);
    }
}

void UI_KittyHome::SelectMode() {
    // While the question about replacing a photo is open, taps on the kinds are ignored, so the
    // view does not change beneath it.
    if (Routines::IsRunning(popupCoroutine)) return;
    const int k = PressedId();
    if (k < 0 || k >= Kinds) return;
    if (!IsTraveling()) {
        selectMode = true;
        itemKind = Travel_ItemType(k);
        ShowUI();
        return;
    }
    // During a trip the items can't be changed, so a tap only tells about the packed one, and an
    // empty kind does nothing.
    if (travelItems[size_t(k)] > 0) OpenItemInfo(travelItems[size_t(k)]);
}

void UI_KittyHome::GetItemData() {
    // The table rows of a kind are gathered and sorted once, then kept. What the player owns can
    // change between visits, so curItemList is filtered from them again on each call.
    auto& all = dicItemList[itemKind];
    if (all.empty()) {
        const Travel_ItemType kind = itemKind;
        all = AssetManager::Instance().asset_TravelItem.list.Where(
            [kind](const Entity_TravelItem::Param& row) { return row.K_Type() == kind; });
        std::sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
    }
    curItemList.clear();
    for (const Entity_TravelItem::Param* row : all)
        if (DataManager::Instance().GetTravelItem(FirstTravelId + row->index) > 0) curItemList.push_back(row);
    // One more than the owned items, for the "none" cell in front: six owned items make seven
    // cells, and owning nothing still leaves one.
    maxItemCount = int(curItemList.size()) + 1;
}

void UI_KittyHome::JudgeMaxCount() {
    // Rounds up so that a part-filled last row counts. With four slots to a row, seven cells give
    // (7 + 3) / 4 = 2 rows.
    if (UIWrapContent* list = wrapContent.TryGet())
        list->SetMaxIndex((maxItemCount + SlotsPerRow - 1) / SlotsPerRow);
}

void UI_KittyHome::SetScrollSize() {
    const bool snack = itemKind == Travel_ItemType::Snack;
    // Only snacks shift the grid, shorten its view by 80 and show the bottom line; the other kinds
    // go back to the stored defaults.
    if (GameObject* parent = gridParent.TryGet())
        parent->SetLocalPosition(m_ScrollDefaultPos + (snack ? posDiff : Vec3{}));
    if (Panel* panel = gridPanel.TryGet())
        panel->clipSize = {m_ScrollDefaultSize.x, m_ScrollDefaultSize.y - (snack ? SnackViewCut : 0)};
    if (GameObject* line = m_BottomLine.TryGet()) line->SetActive(snack);
}

void UI_KittyHome::SetItemData(GameObject& row, int, int realIndex) {
    const int rows = (maxItemCount + SlotsPerRow - 1) / SlotsPerRow;
    // The list may ask for rows outside the content, including negative ones; they are hidden, not
    // filled.
    if (realIndex < 0 || realIndex >= rows) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    // Cells are numbered across the whole list: with four slots to a row, row 2 holds cells 8 to
    // 11.
    for (int j = 0; j < SlotsPerRow && j < row.childCount(); ++j)
        SetSlotData(*row.GetChild(j), realIndex * SlotsPerRow + j);
}

void UI_KittyHome::SetSlotData(GameObject& slot, int n) {
    if (n >= maxItemCount) {
        slot.SetActive(false);
        return;
    }
    slot.SetActive(true);
    auto* id = slot.GetComponent<ButtonHelper>();
    Sprite* icon = PieceOf<Sprite>(&slot, SlotIcon);
    // Cell 0 is the choice of taking nothing. Its id of -1 is what SelectItem_ByIndex takes as
    // clearing the pick, and the marks are reset because the slot may have shown an item before.
    if (n == 0) {
        if (icon) {
            icon->SetAtlas("atlas_ui1");
            icon->SetSprite("icon_cancel_b");
        }
        SetLabel(slot.TryGetChild(Count), "");
        SetLabel(slot.TryGetChild(Title), "");
        if (id) id->id = -1;
        ShowChild(&slot, NoneMark, true);
        ShowChild(&slot, ChosenMark, false);
        ShowChild(&slot, PickMark, false);
        return;
    }
    // Cell n shows item n - 1, because the "none" cell stands first. The check against
    // maxItemCount above keeps this inside curItemList.
    const Entity_TravelItem::Param& row = *curItemList[size_t(n - 1)];
    // Titles, icons and owned counts go by reward id, the table index plus FirstTravelId, while
    // the button and selectItems keep the plain index. Mixing the two would look up the wrong
    // item.
    const int reward = FirstTravelId + row.index;
    RewardTitles& titles = RewardTitles::Instance();
    if (icon) {
        RewardTitles::Icon look = titles.GetRewardIcon(reward, 0, false);
        icon->SetAtlas(look.atlas);
        icon->SetSprite(look.sprite);
    }
    SetLabel(slot.TryGetChild(Title), titles.GetRewardTitle(reward, 0, false).first);
    SetLabel(slot.TryGetChild(Count), "x" + std::to_string(DataManager::Instance().GetTravelItem(reward)));
    if (id) id->id = row.index;
    const bool chosen = row.index == selectItems[size_t(itemKind)];
    ShowChild(&slot, NoneMark, false);
    ShowChild(&slot, ChosenMark, chosen);
    ShowChild(&slot, PickMark, !chosen);
    if (_guideId == KittyTravelGuide)
        if (UI_Stage* hud = Hud()) hud->ShowGuideOn(slot.TryGetChild(PickMark), 0, false);
}

void UI_KittyHome::SelectItem() {
    SelectItem_ByIndex(PressedId());
}

// Sets or clears the pick of the current kind, then returns to the packing view. Picks of the
// other kinds are kept, so a trip can be packed one kind after another.
void UI_KittyHome::SelectItem_ByIndex(int assetIndex) {
    if (assetIndex == -1) {
        selectItems[size_t(itemKind)] = -1;
    } else {
        auto found = std::find_if(curItemList.begin(), curItemList.end(),
                                  [assetIndex](const auto* row) { return row->index == assetIndex; });
        // An item that is not in the list or no longer owned is refused, and the grid stays open
        // with the earlier pick unchanged.
        if (found == curItemList.end() ||
            DataManager::Instance().GetTravelItem(FirstTravelId + assetIndex) < 1)
            return;
        selectItems[size_t(itemKind)] = assetIndex;
    }
    selectMode = false;
    ShowUI();
}

void UI_KittyHome::ShowItemInfo() {
    Button* pressed = Button::current();
    // The info button is a child of the slot, and the id sits on the slot, so it is read from the
    // button's parent.
    GameObject* slot = pressed ? pressed->gameObject().parent() : nullptr;
    const int id = ButtonHelper::IdOf(slot);
    // On the "none" cell there is nothing to tell about, so its info button acts like the cell
    // itself and clears the pick.
    if (id == -1)
        SelectItem_ByIndex(-1);
    else
        OpenItemInfo(id);
}

void UI_KittyHome::OpenItemInfo(int assetIndex) {
    const int id = assetIndex + FirstTravelId;
    RewardTitles& titles = RewardTitles::Instance();
    RewardTitles::Icon look = titles.GetRewardIcon(id, 0, false);
    auto [title, description] = titles.GetRewardTitle(id, 0, false);
    const Entity_TravelItem::Param* row = ItemRow(assetIndex);
    if (row && row->K_Type() == Travel_ItemType::Snack)
        description += "\n(" + Localization::Get("info_travelItemType0") + ")";
    std::string shown = GameExtensions::GetTitle(id, 0, title);
    // The item's own title from the table stands in when GetTitle has none to give.
    if (shown.empty()) shown = title;
    UI_Control::Instance().UIOn_MiniPopUP(look.atlas, look.sprite, shown, description, look.amount, 0, false);
}

void UI_KittyHome::SetItemEffect() {
    GameObject* panel = effectPanel.TryGet();
    if (!panel) return;
    constexpr float LineStep = 52, FirstLine = 30;
    float y = FirstLine;
    for (int k = 0; k < Kinds; ++k) {
        // Child 0 of the panel is not an item line, so kind k has its line at child k + 1.
        GameObject* line = panel->TryGetChild(k + 1);
        if (!line) continue;
        const Entity_TravelItem::Param* row = ItemRow(selectItems[size_t(k)]);
        line->SetActive(row != nullptr);
        if (!row) continue;
        std::string text =
            row->K_Type() == Travel_ItemType::Transport_Ticket
                ? Localization::Format("decreaseTraveltime", row->DecreaseTime() / 60)
                : RewardTitles::Instance().GetRewardTitle(FirstTravelId + row->index, 0, false).second;
        SetLabel(line, text);
        // The shown lines stand one under another, without gaps.
        Vec3 at = line->localPosition();
        line->SetLocalPosition({at.x, y, at.z});
        // Only a shown line moves the next one down: with kinds 0 and 2 chosen, they stand at 30
        // and -22, and the hidden line leaves no hole.
        y -= LineStep;
    }
}

void UI_KittyHome::SetTravelButton() {
    GameObject* button = bt_travel.TryGet();
    if (!button) return;
    const bool chosen = std::any_of(selectItems.begin(), selectItems.end(), [](int i) { return i != -1; });
    std::string key = "sendTravel", sprite = chosen ? "button_blue" : "button_gray";
    Color rim = chosen ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    // IsBack must be asked first, since IsTraveling is true for a returned kitten too and would
    // offer to cancel a finished trip.
    if (IsBack()) {
        key = "endTravel", sprite = "button_blue", rim = ViewColors::ActiveFontEffect;
    } else if (IsTraveling()) {
        key = "cancelTravel", sprite = "button_pink", rim = ViewColors::RedFontEffect;
    }
    if (auto* face = button->GetComponent<Sprite>()) face->SetSprite(sprite);
    if (Label* label = button->GetComponentInChildren<Label>(true)) {
        label->SetText(Localization::Get(key));
        label->outlineColor = rim;
    }
    // The guide has two steps: with nothing picked it points at a kind to open, and once something
    // is picked it points at this button.
    if (!IsTraveling() && _guideId == KittyTravelGuide) {
        if (chosen) {
            if (UI_Stage* hud = Hud()) hud->ShowGuideOn(button, 0, false);
            return;
        }
        PointTutorial();
    }
}

void UI_KittyHome::PointTutorial() {
    // The kind is searched for once and then kept: it is that of the first item in table order
    // that the player owns. If none is owned it stays -1, no guide is shown, and the next call
    // searches again.
    if (_tutorialItemKind == -1)
        for (const Entity_TravelItem::Param* row : AssetManager::Instance().asset_TravelItem.list)
            if (DataManager::Instance().GetTravelItem(FirstTravelId + row->index) > 0) {
                _tutorialItemKind = row->type;
                break;
            }
    if (_tutorialItemKind < 0) return;
    GameObject* slot = KindSlot(_tutorialItemKind);
    GameObject* target = slot ? slot->TryGetChild(KindGuide) : nullptr;
    if (!target) return;
    // Coming from the album, ShowUI turns the trip root on only after ShowTripTab has run, so the
    // spot can still be inactive here. The guide is then shown a little later instead.
    if (target->activeInHierarchy()) {
        if (UI_Stage* hud = Hud()) hud->ShowGuideOn(target, 0, false);
        return;
    }
    // Weak references, because the screen or the spot may be gone when the delay ends.
    Ref<UI_KittyHome> self = this;
    Ref<GameObject> later = target;
    TimedActions::Instance().DoDelayAction(
        "Tutorial_KittyHouse",
        [self, later] {
            UI_KittyHome* screen = self.TryGet();
            // The player may have changed tab or opened the grid during the delay, where the spot
            // is not in view.
            if (!screen || screen->menuIndex != TripTab || screen->selectMode || !later) return;
            if (UI_Stage* hud = Hud()) hud->ShowGuideOn(later.TryGet(), 0, false);
        },
        &GuideLater);
}

// One button with three uses, chosen by the same state that SetTravelButton draws: let a returned
// kitten in, cancel a trip under way, or send the kitten off.
void UI_KittyHome::TravelBtnAction() {
    if (!targetWork || !targetWork->_data) return;
    DataManager& data = DataManager::Instance();
    KittyTravel& stage = KittyTravel::Instance();
    if (IsBack()) {
        std::shared_ptr<TravelPhotoData> newData = data.ReturnKittyFromTravel(*targetWork->_data);
        if (newData) {
            std::shared_ptr<TravelPhotoData> oldData =
                data.GetTravelPhotoData(newData->_kittyId, newData->_travelDestination);
            // The same photo already in the album just opens the album at its destination. A
            // different one for that kitten and destination starts the routine that asks which to
            // keep.
            if (oldData && oldData->_index == newData->_index) {
                SetDestMenu(newData->_travelDestination);
            } else if (oldData) {
                StopCoroutine(popupCoroutine);
                popupCoroutine =
                    StartCoroutine(Overwrite_AlbumPopup(this, oldData, newData), "UI_KittyHome.Overwrite");
            }
        }
        // The kitten comes back on the stage whether or not the trip brought a photo, and without
        // waiting for an answer about it.
        stage.ReturnKittyFromTravel(targetWork);
        return;
    }
    if (IsTraveling()) {
        // CancelTravel is called twice: with true before the question is put, and with false from
        // the popup's callback. A false result from either ends the attempt.
        if (!data.CancelTravel(*targetWork->_data, true)) return;
        Ref<UI_KittyHome> self = this;
        CommonPopupManager::Instance().StartPopup(
            ePopupType::YESNO, Localization::Get("msg_cancelTravel"), [self] {
                UI_KittyHome* screen = self.TryGet();
                // The popup can outlast the screen or its work, so both are looked up again
                // instead of being relied on from the time of the tap.
                if (!screen || !screen->targetWork || !screen->targetWork->_data) return;
                if (!DataManager::Instance().CancelTravel(*screen->targetWork->_data, false)) return;
                screen->InitSelectItems();
                screen->ShowUI();
                KittyTravel::Instance().ReturnKittyFromTravel(screen->targetWork);
            });
        return;
    }
    itemList.clear();
    for (int picked : selectItems)
        if (picked != -1) itemList.push_back(picked + FirstTravelId);
    // With nothing picked, or if the stage refuses, the picks stay as they are and the player can
    // try again.
    if (itemList.empty() || !stage.GotoKittyTravel(targetWork, itemList)) return;
    // The picks are cleared and the trip is read back before the redraw, so that the kind slots
    // show what was packed.
    InitSelectItems();
    if (SampleBodies::Exists()) SampleBodies::Instance().Park();
    ShowUI();
    if (_guideId == KittyTravelGuide) {
        // The guide counts as done only once a kitten has really been sent; the flag is saved
        // then, and the id is cleared so that later redraws do not point at anything.
        LocalSave::SetBool(GuideFlag, true);
        _guideId = -1;
        if (UI_Stage* hud = Hud()) hud->ShowGuideOff();
    }
}

void UI_KittyHome::SetProgress(bool complete) {
    // The old routine is stopped first, as two at once would both write to the time label and the
    // bar.
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(TimeFlow(this, complete), "UI_KittyHome.TimeFlow");
}

// Takes a reference instead of using this, because the screen may go away while the routine waits;
// it is tested again after each wait.
Routine UI_KittyHome::TimeFlow(Ref<UI_KittyHome> self, bool complete) {
    if (!self->targetWork || !self->targetWork->_data || !self->targetWork->_asset) co_return;
    GameObject* panel = self->progressPanel.TryGet();
    Label* time = PieceOf<Label>(panel, ProgressTime);
    ProgressBar* bar = PieceOf<ProgressBar>(panel, ProgressBarChild);
    int total = self->targetWork->_asset->completeTime;
    const int ticket = self->targetWork->_data->_currentValue / (TripDigits * TripDigits);
    // The ticket shortens the whole trip, so it comes off the total too. The kind is checked
    // because itemValue counts as time only for a ticket.
    if (const Entity_TravelItem::Param* row = ItemRow(ticket);
        row && row->K_Type() == Travel_ItemType::Transport_Ticket)
        total -= row->itemValue;
    TimeTexts& texts = TimeTexts::Instance();
    const std::string totalText = texts.GetTimeString5(total);
    if (complete) {
        if (time) time->SetText(totalText + " / " + totalText);
        if (bar) bar->SetValue(1);
        co_await WaitFrame{};
        co_return;
    }
    // Read once at the start: a return time changed later is seen only when SetProgress starts the
    // routine again.
    const DateTime back = self->targetWork->_data->_lastTargetTime;
    while (self) {
        const DateTime now = UnbiasedTime::Instance().Now();
        if (back == DateTime{} || back < now) {
            // ShowUI may start this routine again, and until _lastTargetTime is cleared it would
            // come straight back here. The wait leaves a frame between such redraws.
            co_await WaitFrame{};
            if (self && self->menuIndex == TripTab && !self->selectMode) self->ShowUI();
            co_return;
        }
        // Counted back from the time left: with a total of 3000 and 1200 seconds to go, 1800 have
        // passed and the bar stands at 0.6.
        const int elapsed = total - SecondsUntil(now, back);
        if (time) time->SetText(texts.GetTimeString5(elapsed) + " / " + totalText);
        if (bar) bar->SetValue(total > 0 ? float(elapsed) / float(total) : 1);
        co_await EverySecond;
    }
}

void UI_KittyHome::Open_TravelShop() {
    UI_Control::Instance().UIOn_ButterflyShop(true, itemKind);
}

void UI_KittyHome::OnTab() {
    if (Routines::IsRunning(popupCoroutine)) {
        // The bar goes back to the tab shown while the album asks about a photo.
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(menuIndex);
        return;
    }
    // The bar's own index is used when there is a bar; otherwise the pressed button's id names the
    // tab.
    const int id = tabs ? tabs->tabIndex : PressedId();
    if (id < 0 || id == menuIndex) return;
    menuIndex = id;
    // Coming back from the album shows the packing or progress view, even if the item grid was
    // open when the player left.
    if (id == TripTab) selectMode = false;
    ShowUI();
}

} // namespace mb
