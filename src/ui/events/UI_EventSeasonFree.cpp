/*
 * Fills a scrolling list with the season's rewards and sells them for the season's currency. A
 * fixed pool of entries is built and wired once; every opening then sizes the list, draws the
 * balance and starts a clock that ticks each second. The list hands SetItemData an entry and a row
 * number, and that number is stored on the entry's buy button. Both press handlers read it back
 * from there to find the row, so the stored id is the only link between a press and a reward. The
 * virtual hooks let a derived screen change texts, sizes, id and guide without touching this flow.
 */
#include "ui/events/UI_EventSeasonFree.h"

#include "collections/SeasonPurchases.h"
#include "economy/RewardTitles.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/GameExtensions.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "ui/events/SeasonCountdown.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_EventSeasonFree> registration(
    "UI_EventSeasonFree",
    UI_EventCommon::Handlers<UI_EventSeasonFree>({{"GetReward", &UI_EventSeasonFree::GetReward},
                                                  {"UIOn_MiniPopUP", &UI_EventSeasonFree::UIOn_MiniPopUP},
                                                  {"UIOn_Guide", &UI_EventSeasonFree::UIOn_Guide}}));

// The free season's counter reads its candy whatever the season.
constexpr const char* PointText = "halloween {0}";
// SetItemData compares the size itself with SmallIcon when it decides on the raise, so an override
// of IconSize that returns 54 also lifts its icon by 12.
constexpr float BigIcon = 110, MidIcon = 90, SmallIcon = 54, SmallRaise = 12;

using ScreenParts::PartOf;
using ScreenParts::Show;

} // namespace

void UI_Control::UIOn_SeasonEvent_Holloween() {
    Open(eGUISetID::SeasonEvent_Holloween);
}

// Looks up each entry's parts by path once, so that scrolling only has to fill them. Without a
// model or a list it leaves entries empty and wires nothing.
void UI_EventSeasonFree::Awake() {
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    for (GameObject* copy : ListRows::CopyModel(*model, *list, slotCount)) {
        Entry entry;
        entry.root = copy;
        entry.iconGroup = copy->Find("icon");
        entry.icon = PartOf<Sprite>(*copy, "icon/picture");
        entry.count = PartOf<Label>(*copy, "icon/count/txt");
        entry.taken = copy->Find("icon/taken");
        entry.buy = copy->Find("bt_buy");
        entry.price = PartOf<Label>(*copy, "bt_buy/button/txt");
        entry.buyFace = PartOf<Sprite>(*copy, "bt_buy/button");
        entry.title = PartOf<Label>(*copy, "title/txt");
        entry.limited = copy->Find("limited");
        entry.shortcut = copy->Find("bt_shortcut");
        ListRows::OnClick(entry.iconGroup.TryGet(), *this, &UI_EventSeasonFree::UIOn_MiniPopUP);
        // The id holder sits on bt_buy itself, one level above the pressed button, because
        // UIOn_MiniPopUP also has to reach it, coming from the icon's side.
        if (GameObject* buy = entry.buy.TryGet()) {
            buy->AddComponent<ButtonHelper>();
            ListRows::OnClick(buy->Find("button"), *this, &UI_EventSeasonFree::GetReward);
        }
        entries.push_back(entry);
    }
    // The entries are recorded before the fill callback is attached: SetItemData finds its entry
    // by root object and hides any copy it does not know.
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_EventSeasonFree::SetItemData);
}

eGUISetID UI_EventSeasonFree::ScreenId() const {
    return eGUISetID::SeasonEvent_Holloween;
}

void UI_EventSeasonFree::OnStartUI() {
    Initialize();
    // Leaves before the list or the clock is set up. A screen that overrides ClosesWhenInactive to
    // return false goes on and shows its rows, but GetReward still refuses every press while the
    // season is not active.
    if (!IsActiveSeason() && ClosesWhenInactive()) {
        UI_Control::Instance().CloseUI(ScreenId());
        return;
    }
    // The length is set at every opening: a later season of this kind may hold more rows.
    eventCount = int(seasonEventAsset.size());
    // The bound goes in before ShowUI starts the scroll, and SetItemData checks rows against the
    // same eventCount.
    if (UIWrapContent* list = wrapContent.TryGet()) list->SetMaxIndex(eventCount);
    ShowPoints();
    ShowUI();
    StartCountdown();
}

void UI_EventSeasonFree::ShowUI() {
    if (UIWrapContent* list = wrapContent.TryGet()) list->StartScroll(false, 0, false);
}

void UI_EventSeasonFree::OnCloseUI() {
    UI_EventCommon::OnCloseUI();
}

void UI_EventSeasonFree::ShowPoints() {
    if (Label* label = lb_point.TryGet()) label->SetText(Format(PointText, Season()._unlockValue));
}

// The currency's name, then the amount. Without a season time asset the name is empty, so a
// requirement of 30 reads as a space followed by 30.
std::string UI_EventSeasonFree::PriceText(const Entity_SeasonEvent::Param& row) const {
    return Format("{0} {1}", seasonTimeAsset ? seasonTimeAsset->ConvertResName() : std::string(),
                  row.requireValue);
}

float UI_EventSeasonFree::IconSize(int rewardType) const {
    switch (rewardType) {
    case defRewardType::EQUIP:
    case defRewardType::BUILD:
        return BigIcon;
    case defRewardType::FURNITURE:
    case defRewardType::LAMP:
        return MidIcon;
    default:
        return SmallIcon;
    }
}

// Matches the row's own index, not its position. SetItemData stores positions as ids, so each
// row's index must equal its place in seasonEventAsset. Gives null for an unknown id, which the
// callers treat as nothing to do.
const Entity_SeasonEvent::Param* UI_EventSeasonFree::RowOf(int id) const {
    auto found = std::find_if(seasonEventAsset.begin(), seasonEventAsset.end(),
                              [id](const Entity_SeasonEvent::Param* row) { return row->index == id; });
    return found == seasonEventAsset.end() ? nullptr : *found;
}

// Compares object addresses. The pointer returned leads into the entries vector, which grows only
// in Awake, so it stays valid while a row is being filled.
UI_EventSeasonFree::Entry* UI_EventSeasonFree::EntryOf(const GameObject& go) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&go](const Entry& e) { return e.root.TryGet() == &go; });
    return found == entries.end() ? nullptr : &*found;
}

// Entries are reused as the list scrolls, so whatever can differ between rows must be set both
// ways here, or the previous row's look remains. With 12 rows, realIndex 0 to 11 is drawn and 12
// hides the entry.
void UI_EventSeasonFree::SetItemData(GameObject& go, int, int realIndex) {
    Entry* entry = EntryOf(go);
    if (!entry || !curEventData || realIndex < 0 || realIndex >= eventCount) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    const Entity_SeasonEvent::Param& row = *seasonEventAsset[size_t(realIndex)];
    const EventData& season = Season();
    if (Label* title = entry->title.TryGet())
        title->SetText(GameExtensions::GetTitle(row.rewardType, row.rewardValue,
                                                SeasonScreens::RewardTitle(row.rewardType, row.rewardValue)));
    Show(entry->limited, GameExtensions::CheckLimited(row.rewardType, row.rewardValue));
    const auto& done = season._rewardComplete_normal;
    const bool taken = std::find(done.begin(), done.end(), realIndex) != done.end();
    if (GameObject* buy = entry->buy.TryGet()) {
        // The id is written for a taken row too: its buy button is hidden, but a press on the icon
        // still reads the id through it.
        if (auto* helper = buy->GetComponent<ButtonHelper>()) helper->id = realIndex;
        buy->SetActive(!taken);
    }
    if (!taken) {
        // Holding exactly the price is enough: 30 held against 30 required gives the blue face.
        // The grey face does not disable the button; GetReward simply stops when BuyReward returns
        // false.
        const bool affordable = season._unlockValue >= row.requireValue;
        if (Sprite* face = entry->buyFace.TryGet())
            face->SetSprite(affordable ? "button_blue" : "button_gray");
        if (Label* price = entry->price.TryGet()) {
            price->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
            price->SetText(PriceText(row));
        }
    }
    if (Sprite* icon = entry->icon.TryGet()) {
        RewardTitles::Instance().SetRewardIcon(row.rewardType, row.rewardValue, icon, entry->count.TryGet(),
                                               "x ", false);
        // Sized after the icon is set, and the height is written for every row, so an entry that
        // last showed a raised small icon drops back to 0 for a larger one.
        const float size = IconSize(row.rewardType);
        icon->SetSize(size, size);
        const Vec3 at = icon->gameObject().localPosition();
        icon->gameObject().SetLocalPosition({at.x, size == SmallIcon ? SmallRaise : 0, at.z});
    }
    Show(entry->taken, taken);
    FillExtra(*entry, row);
}

void UI_EventSeasonFree::GetReward() {
    if (!IsActiveSeason()) return;
    Button* pressed = Button::current();
    const Entity_SeasonEvent::Param* row =
        RowOf(ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr));
    // An unknown row or a failed purchase ends here with no toast and no redraw.
    if (!row || !SeasonPurchases::BuyReward(*row)) return;
    SeasonScreens::RewardToast("msg_getReward",
                               SeasonScreens::RewardTitle(row->rewardType, row->rewardValue));
    // All visible entries are refreshed, not just the pressed one, since the lower balance can
    // turn other buttons grey.
    if (UIWrapContent* list = wrapContent.TryGet()) list->UpdateItemAll();
    ShowPoints();
}

// The pressed object is the icon group, which holds no id of its own, so the path goes up to the
// entry and down again to bt_buy.
void UI_EventSeasonFree::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    GameObject* group = pressed ? &pressed->gameObject() : nullptr;
    GameObject* entry = group ? group->parent() : nullptr;
    GameObject* buy = entry ? entry->Find("bt_buy") : nullptr;
    if (const Entity_SeasonEvent::Param* row = RowOf(ButtonHelper::IdOf(buy)))
        SeasonScreens::ShowRewardInfo(row->rewardType, row->rewardValue);
}

void UI_EventSeasonFree::UIOn_Guide() {
    GameExtensions::SetSeasonEventGuideView(true);
    OpenGuide();
}

// Kept apart from UIOn_Guide so that a derived screen can open another guide and still have it
// marked as seen.
void UI_EventSeasonFree::OpenGuide() {
    UI_Control::Instance().UIOn_SeasonEventGuide_Holloween();
}

void UI_EventSeasonFree::StartCountdown() {
    // Stops the routine of an earlier opening first; otherwise two clocks would write to the same
    // label.
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(TimeFlow(this), "UI_EventSeasonFree.TimeFlow");
}

// The season's clock, and the currency held, which cooking raises while the screen is open.
Routine UI_EventSeasonFree::TimeFlow(Ref<UI_EventSeasonFree> screen) {
    // The screen can be destroyed during a wait, so the reference is resolved again after this one
    // and at the top of each pass; the loop ends once it yields null.
    co_await WaitFrame{};
    UI_EventSeasonFree* self = screen.TryGet();
    if (!self || !self->seasonTimeAsset) co_return;
    if (Label* label = self->remainTimeLabel.TryGet()) label->gameObject().SetActive(true);
    const DateTime target = SeasonCountdown::SeasonEnd(*self->seasonTimeAsset);
    while ((self = screen.TryGet())) {
        if (Label* label = self->remainTimeLabel.TryGet())
            label->SetText(SeasonCountdown::MinutesLeft(target));
        self->ShowPoints();
        co_await WaitSeconds{1};
    }
}

} // namespace mb
