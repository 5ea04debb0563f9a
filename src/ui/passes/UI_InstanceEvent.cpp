/*
 * Runs the popup of an instant event: it lays out the event's rewards, counts down to its end and
 * hands the rewards over. UIOn_InstanceEvent opens it and passes the event in through
 * SetEventIndex; until then myEvent is null, and drawing and claiming return at once. EventItems
 * flattens the event into pairs of type and value, which serve both the icons and the mails, so
 * the two agree. An event with a shop index is claimed by a purchase, while one without is sent by
 * mail and marked complete here.
 */
#include "ui/passes/UI_InstanceEvent.h"

#include "collections/InstanceEvents.h"
#include "economy/Mailbox.h"
#include "economy/Packages.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/device/Links.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_InstanceEvent> registration("UI_InstanceEvent",
                                                       {{"OnStartUI", &UI_InstanceEvent::OnStartUI},
                                                        {"OnCloseUI", &UI_InstanceEvent::OnCloseUI},
                                                        {"RefreshUI", &UI_InstanceEvent::RefreshUI},
                                                        {"GetReward", &UI_InstanceEvent::GetReward},
                                                        {"LinkYoutube", &UI_InstanceEvent::LinkYoutube},
                                                        {"OnCloseButton", &UI_InstanceEvent::OnCloseButton}});

using ScreenParts::PartOf;

constexpr const char* PopupPath = "UI/set_{0}";
// The setting that holds the developer's video channel page, as the quick menu's link reads it.
constexpr const char* YoutubeSetting = "link_youtube";
constexpr int PackageOfPackages = 20;
constexpr float MoneyIcon = 54, ItemIcon = 110, MoneyRaise = 14;

} // namespace

void UI_Control::UIOn_InstanceEvent(int _eventIndex, int _uiIndex, std::string _resName) {
    // A _resName of abc gives UI/set_abc, so events can have layouts of their own and still share
    // this component.
    const std::string path = Format(PopupPath, _resName);
    // The same _uiIndex serves as the set's id and is handed to the popup, which needs it later to
    // close the right set.
    UIOn_ByID(
        eGUISetID(_uiIndex), eTwinUI_Type::Active, eGUILayer::Main1, path, true,
        [_eventIndex, _uiIndex](GameObject& screen) {
            if (auto* popup = screen.GetComponent<UI_InstanceEvent>())
                popup->SetEventIndex(_eventIndex, _uiIndex);
        },
        true);
}

// An event number that the sheet does not hold leaves myEvent null, and ShowUI then changes
// nothing.
void UI_InstanceEvent::SetEventIndex(int eventIndex, int _uiIndex) {
    myEvent = AssetManager::Instance().asset_instantEvent.list.Find(eventIndex);
    uiIndex = _uiIndex;
    ShowUI();
}

void UI_InstanceEvent::OnStartUI() {
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_InstanceEvent.TimeFlow");
}

// shopMissing may be null, as in GetReward. It lets the caller tell an absent shop row from an
// event that simply has no items, since both return an empty list.
std::vector<std::pair<int, int>> UI_InstanceEvent::EventItems(bool* shopMissing) const {
    std::vector<std::pair<int, int>> items;
    if (shopMissing) *shopMissing = false;
    if (!myEvent) return items;
    AssetManager& assets = AssetManager::Instance();
    std::vector<const Entity_Package::Param*> packages;
    // Below 1 there is no shop, and the package numbers come from otherValue; numbers without a
    // package row are passed over.
    if (myEvent->shopIndex < 1) {
        for (int number : Rewards::SplitInts(myEvent->otherValue))
            if (const auto* package = assets.asset_package.list.Find(number)) packages.push_back(package);
    } else {
        const Entity_Shop::Param* shop = assets.asset_shop.list.Find(myEvent->shopIndex);
        if (!shop) {
            if (shopMissing) *shopMissing = true;
            return items;
        }
        // A shop row with another reward type adds no packages, so the list stays empty without
        // counting as missing.
        if (shop->rewardType == PackageOfPackages) packages = Packages::Instance().UnpackPackage(*shop);
    }
    for (const auto* package : packages) {
        // A result of -1 means the package is itself one reward. Otherwise its subIndex lists the
        // values: with a sub type of 7 and a subIndex holding 3 and 5, the pairs are (7, 3) and
        // (7, 5), and the package's own value is not used.
        const int sub = GameExtensions::GetSubRewardType(package->rewardType);
        if (sub == -1) {
            items.emplace_back(package->rewardType, package->rewardValue);
        } else {
            for (int value : Rewards::SplitInts(package->subIndex))
                items.emplace_back(sub, value);
        }
    }
    return items;
}

void UI_InstanceEvent::ShowUI() {
    if (!myEvent) return;
    // The video channel's button shows only when there is a page to open.
    ScreenParts::Show(bt_youtube, !Links::ConfiguredAddress(YoutubeSetting).empty());
    // GetReward ends by calling ShowUI, so this line is also what takes the button away after a
    // claim by mail.
    ScreenParts::Show(bt_reward, !InstanceEvents::Instance().IsCompleteInstanceEvent(myEvent->index));
    // Entries are kept and reused, so all are hidden first and SetRewardIcon switches on those it
    // fills. Otherwise three rewards shown after five would leave two old icons standing.
    if (GameObject* parent = set_items.TryGet())
        for (int k = 0; k < parent->childCount(); ++k)
            if (GameObject* child = parent->TryGetChild(k)) child->SetActive(false);
    bool shopMissing = false;
    const std::vector<std::pair<int, int>> items = EventItems(&shopMissing);
    if (shopMissing) {
        UI_Control::Instance().CloseUI(eGUISetID(uiIndex));
        return;
    }
    // Creates any entries still lacking, so it has to run before the placing below, which fetches
    // them by position.
    for (size_t i = 0; i < items.size(); ++i)
        SetRewardIcon(int(i), items[i].first, items[i].second);
    // At most four to a row, each row centred, the rows centred on the parent.
    GameObject* parent = set_items.TryGet();
    if (!parent) return;
    // Rounds up: 6 items give (6 + 3) / 4 = 2 rows.
    const int count = int(items.size()), rows = (count + MaxPerRow - 1) / MaxPerRow;
    for (int i = 0; i < count; ++i) {
        GameObject* child = parent->TryGetChild(i);
        if (!child) continue;
        const int row = i / MaxPerRow, inRow = std::min(MaxPerRow, count - row * MaxPerRow);
        // For the last of 6 items, i is 5, row is 1 and inRow is 2: x is (1 - 0.5) * Span and y is
        // (0.5 - 1) * Span, half a span right of the centre and half a span below it.
        const float x = (float(i % MaxPerRow) - float(inRow - 1) / 2) * Span;
        const float y = (float(rows - 1) / 2 - float(row)) * Span;
        child->SetLocalPosition({x, y, 0});
    }
}

// count is the entry's position under set_items, not an amount. A new entry is made only where
// none stands, and its click handler is added only then, so refilling does not attach a second
// one.
void UI_InstanceEvent::SetRewardIcon(int count, int rewardType, int rewardValue) {
    GameObject* parent = set_items.TryGet();
    GameObject* model = bt_item_og.TryGet();
    if (!parent || !model) return;
    GameObject* entry = parent->TryGetChild(count);
    if (!entry) {
        entry = GameObject::Instantiate(*model, parent);
        if (!entry) return;
        entry->AddComponent<ButtonHelper>();
        ListRows::OnClick(entry, *this, &UI_InstanceEvent::UIOn_MiniPopUP);
    }
    // The name carries the reward type and the helper's id the value. UIOn_MiniPopUP reads both
    // back, so the name has to stay a plain number.
    entry->SetName(std::to_string(rewardType));
    if (auto* helper = entry->GetComponent<ButtonHelper>()) helper->id = rewardValue;
    entry->SetActive(true);
    if (Sprite* back = PartOf<Sprite>(entry, 2)) back->SetSprite(spr_bgName);
    Sprite* icon = PartOf<Sprite>(entry, 0);
    RewardTitles::Instance().SetRewardIcon(rewardType, rewardValue, icon, PartOf<Label>(entry, 1), "", false);
    if (icon) {
        // Set on every fill, because a reused entry may have last shown the other kind, with its
        // different size and height.
        const bool money = GameExtensions::IsMoneyType(rewardType);
        icon->gameObject().SetLocalPosition({0, money ? MoneyRaise : 0, 0});
        const float size = money ? MoneyIcon : ItemIcon;
        icon->SetSize(size, size);
    }
}

void UI_InstanceEvent::UIOn_MiniPopUP() {
    Button* pressed = Button::current();
    GameObject* entry = pressed ? &pressed->gameObject() : nullptr;
    if (!entry) return;
    // A name that does not parse as a number falls back to type 0.
    const int type = Rewards::ParseInt(entry->GetName()).value_or(0);
    const int value = ButtonHelper::IdOf(entry);
    RewardTitles& titles = RewardTitles::Instance();
    const RewardTitles::Icon icon = titles.GetRewardIcon(type, value, false);
    auto [title, info] = titles.GetRewardTitle(type, value, false);
    UI_Control::Instance().UIOn_MiniPopUP(icon.atlas, icon.sprite,
                                          GameExtensions::GetTitle(type, value, title), info,
                                          icon.AmountText("x "), 0, false);
}

void UI_InstanceEvent::GetReward() {
    if (!myEvent) return;
    InstanceEvents& events = InstanceEvents::Instance();
    // Stops a second claim, which would otherwise mail the same rewards again.
    if (events.IsCompleteInstanceEvent(myEvent->index)) return;
    if (myEvent->shopIndex >= 1) {
        const Entity_Shop::Param* shop = AssetManager::Instance().asset_shop.list.Find(myEvent->shopIndex);
        Purchases& purchases = Purchases::Instance();
        // The purchase is left to Purchases, and the event is not marked complete on this path. An
        // absent shop row or an item already bought does nothing.
        if (shop && !purchases.IsAlreadyPurchase(shop->index)) purchases.Purchase(*shop, nullptr, nullptr);
        return;
    }
    if (myEvent->otherValue.empty()) return;
    Mailbox& mail = Mailbox::Instance();
    RewardTitles& titles = RewardTitles::Instance();
    for (auto [type, value] : EventItems(nullptr))
        mail.AddMail(defMailType::Event, type, value, titles.GetRewardTitle(type, value, true).first, false);
    // Saved once after the last mail, and before the event is marked complete, since that mark
    // closes the way to another claim.
    DataManager::Instance().SaveMailData();
    events.CompleteInstanceEvent(myEvent->index);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->EventIconDotMarkOff_Instance(myEvent->index);
    ShowUI();
}

// The address is read again on the press, and an empty one opens nothing.
void UI_InstanceEvent::LinkYoutube() {
    const std::string url = Links::ConfiguredAddress(YoutubeSetting);
    if (!url.empty()) Links::Open(url);
}

void UI_InstanceEvent::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID(uiIndex));
}

Routine UI_InstanceEvent::TimeFlow(Ref<UI_InstanceEvent> screen) {
    // Waits a frame before reading myEvent, which SetEventIndex sets separately from OnStartUI. If
    // it is still null afterwards, the countdown ends without touching the label.
    co_await WaitFrame{};
    UI_InstanceEvent* self = screen.TryGet();
    if (!self || !self->myEvent) co_return;
    if (Label* label = self->lb_remainTime.TryGet()) label->gameObject().SetActive(true);
    const DateTime now = UnbiasedTime::Instance().Now();
    const int days = std::max(0, int((self->myEvent->EndDay().Date() - now.Date()).TotalDays()));
    // For an event ending on the 12th and a present day of the 10th, days is 2; tomorrow is the
    // 11th, and two days more reach the midnight after the 12th.
    const DateTime target = GameExtensions::GetTomorrowTime().AddDays(days);
    // The popup is looked up afresh after each wait, so the loop ends by itself once the object is
    // gone.
    while ((self = screen.TryGet())) {
        const int minutes = std::max(0, int((target - UnbiasedTime::Instance().Now()).TotalMinutes()));
        if (Label* label = self->lb_remainTime.TryGet())
            label->SetText(
                Localization::Format("instance_ends", TimeTexts::Instance().GetTimeStringMinute2(minutes)));
        co_await WaitSeconds{1};
    }
}

} // namespace mb
