/*
 * Shows the running season's guest with a ring of six pieces, and hands the guest over once each
 * piece has reached the guest's target level. ShowUI is the centre: it closes the screen when no
 * season is active, has DrawGuest look up the data when the season index changes, and then colours
 * the pieces from the player's equipment. It runs on opening and again after a piece's popup, so
 * levels gained there show at once. GetGuest grants the guest and plays a short white transition
 * that ends in FinishClaim, while TimeFlow counts down the season beside all this.
 */
#include "ui/book/UI_CollectGuest.h"

#include "collections/Equipment.h"
#include "collections/GuestsAndItems.h"
#include "collections/SeasonEvents.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/CachedWaits.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/RandomHelpers.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

using M = UI_CollectGuest;
const RegisterComponent<UI_CollectGuest> registration("UI_CollectGuest", {{"OnStartUI", &M::OnStartUI},
                                                                          {"OnCloseUI", &M::OnCloseUI},
                                                                          {"GetGuest", &M::GetGuest},
                                                                          {"OnClose", &M::OnClose}});

constexpr int TitleY = 486;
// The ring of pieces, clockwise from the upper right.
constexpr Vec3 RingPositions[UI_CollectGuest::MAXITEM] = {{150, 220, 0},   {270, 0, 0},  {150, -220, 0},
                                                          {-150, -220, 0}, {-270, 0, 0}, {-150, 220, 0}};
// Filled with the guest's resName: "fox" would give the sprite "guest_fox".
constexpr const char* GuestSprite = "guest_{0}";

} // namespace

void UI_Control::UIOn_CollectGuest() {
    Open(eGUISetID::CollectGuest);
}

// Builds the ring from one model. The model is switched off first and each copy switched on by
// itself, so the model never shows as a seventh piece.
void UI_CollectGuest::Awake() {
    GameObject* model = bt_item_og.TryGet();
    GameObject* holder = ring.TryGet();
    if (!model || !holder) return;
    model->SetActive(false);
    for (int i = 0; i < MAXITEM; ++i) {
        GameObject* copy = GameObject::Instantiate(*model, holder);
        copy->SetName("item" + std::to_string(i));
        copy->SetLocalPosition(RingPositions[i]);
        copy->SetActive(true);
        // The id is the piece's index in items_ and itemIndex; UIOn_PopupItem reads it back from
        // the pressed button.
        copy->AddComponent<ButtonHelper>()->id = i;
        ListRows::OnClick(copy, *this, &M::UIOn_PopupItem);
        items_[size_t(i)] = {copy, ScreenParts::PartOf<Sprite>(*copy, "icon"),
                             ScreenParts::PartOf<Sprite>(*copy, "back"),
                             ScreenParts::PartOf<Label>(*copy, "txt")};
    }
}

void UI_CollectGuest::OnStartUI() {
    ShowUI();
    // ShowUI may just have closed the screen for want of an active season; then neither the
    // countdown nor the title may start.
    if (!UI_Control::Instance().IsOpenUI(eGUISetID::CollectGuest)) return;
    // Stops the countdown of an earlier opening, so that two loops never write to the same label.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_CollectGuest.TimeFlow");
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("SPECIAL GUEST", Localization::Get("extracat"), TitleY, false);
}

void UI_CollectGuest::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
}

void UI_CollectGuest::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::CollectGuest);
}

// Gives the level of an owned piece, or 0 when no record has that index, so a missing piece counts
// as below any positive target level.
int UI_CollectGuest::EquipLevel(int assetIndex) {
    for (const auto& record : Equipment::Instance().GetEquipDataAll())
        if (record && record->_assetIndex == assetIndex) return record->_level;
    return 0;
}

void UI_CollectGuest::ShowUI() {
    ScreenParts::Show(set_active, true);
    ScreenParts::Show(set_complete, false);
    SeasonEvents& seasons = SeasonEvents::Instance();
    if (!seasons.GetSeasonEvent()._isActive) {
        UI_Control::Instance().CloseUI(eGUISetID::CollectGuest, false);
        return;
    }
    // Looking up the guest and its icons is needed once per season index; the levels below are
    // read afresh on each call.
    if (seasons.GetSeasonEvent()._index != eventIndex) {
        eventIndex = seasons.GetSeasonEvent()._index;
        DrawGuest();
    }
    // Without a guest row or a full set of pieces, the message takes the place of the guest, the
    // remaining time and the reward button.
    const bool guest = asset_guest && HasItems();
    ScreenParts::Show(set_active, guest);
    ScreenParts::Show(pn_remain, guest);
    ScreenParts::Show(msg_noGuest, !guest);
    if (!guest) {
        ScreenParts::Show(bt_reward, false);
        return;
    }
    for (int i = 0; i < MAXITEM; ++i) {
        // With a target level of 3, a piece at level 3 shows in colour and one at level 2, or not
        // owned, in grey.
        const bool reached = EquipLevel(itemIndex[size_t(i)]) >= asset_guest->targetLevel;
        Item& item = items_[size_t(i)];
        if (Sprite* icon = item.icon.TryGet()) icon->GrayScale(!reached);
        if (Sprite* back = item.back.TryGet())
            back->color = reached ? ViewColors::SelectBg : ViewColors::DisableBg;
    }
    ShowRewardButton();
}

// The guest, its picture and its six pieces, looked up once per season.
void UI_CollectGuest::DrawGuest() {
    AssetManager& assets = AssetManager::Instance();
    // May find no row for this season; TimeFlow then hides the time label.
    eventTimeAsset = assets.asset_seasonTime.list.Find(eventIndex);
    asset_guest = nullptr;
    hasItems_ = false;
    // The first row whose eventType matches the season wins; later ones are ignored.
    for (const Entity_Guest::Param* row : assets.asset_guest.list)
        if (row->eventType == eventIndex) {
            asset_guest = row;
            break;
        }
    // All pieces are hidden first, so that a season without a guest or with an unusable piece list
    // does not keep the former season's ring.
    for (Item& item : items_)
        ScreenParts::Show(item.root, false);
    if (!asset_guest) return;
    collectType = asset_guest->collectType;
    for (const Ref<Sprite>& shown : {picture, completePicture})
        if (Sprite* guest = shown.TryGet()) guest->SetSprite(Format(GuestSprite, asset_guest->resName));
    if (Label* name = lb_name.TryGet()) name->SetText(Localization::Get(asset_guest->resName));
    std::optional<std::vector<int>> ids = RandomHelpers::UnpackString(asset_guest->collectValue);
    // The list must unpack to exactly MAXITEM ids, since the ring and itemIndex have that many
    // places. Otherwise hasItems_ stays false, which also blocks the claim and the piece popups.
    if (!ids || int(ids->size()) != MAXITEM) return;
    hasItems_ = true;
    for (int i = 0; i < MAXITEM; ++i) {
        itemIndex[size_t(i)] = (*ids)[size_t(i)];
        Item& item = items_[size_t(i)];
        ScreenParts::Show(item.root, true);
        RewardTitles::Instance().SetRewardIcon(collectType, itemIndex[size_t(i)], item.icon.TryGet(),
                                               item.label.TryGet(), "", false);
    }
}

// True when every piece has an equipment record at the target level or above; one missing or lower
// piece is enough for false.
bool UI_CollectGuest::CheckComplete() const {
    if (!asset_guest || !hasItems_) return false;
    const auto& owned = Equipment::Instance().GetEquipDataAll();
    for (int id : itemIndex) {
        auto record = std::find_if(owned.begin(), owned.end(),
                                   [id](const auto& data) { return data && data->_assetIndex == id; });
        if (record == owned.end() || (*record)->_level < asset_guest->targetLevel) return false;
    }
    return true;
}

void UI_CollectGuest::ShowRewardButton() {
    GameObject* button = bt_reward.TryGet();
    if (!button || !asset_guest) return;
    // A guest already owned cannot be claimed again from here, so the button goes away altogether.
    if (GuestsAndItems::Instance().IsPossessGuest(asset_guest->index) != 0) {
        button->SetActive(false);
        return;
    }
    button->SetActive(true);
    // An incomplete set only greys the button. It can still be pressed, and GetGuest then answers
    // with a toast.
    const bool complete = CheckComplete();
    if (Sprite* face = rewardFace.TryGet())
        face->SetSprite(complete ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    if (Label* caption = rewardCaption.TryGet())
        caption->outlineColor = complete ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
}

void UI_CollectGuest::GetGuest() {
    // The check is made again at the press, whatever the button looked like. Passing it also means
    // asset_guest is set, which the lines below rely on.
    if (!CheckComplete()) {
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST,
                                                  Localization::Get("msg_shortGuestCondition"));
        return;
    }
    // The guest is granted before the transition starts, so the reward does not depend on the
    // screen living until FinishClaim.
    GuestsAndItems::Instance().AddGuest(asset_guest->index);
    ScreenParts::Show(set_complete, true);
    ScreenParts::Show(set_active, false);
    // The guest shows for half a second, then the screen turns white and back.
    GuiHelpers::Instance().ShowRigidBg(true, Color::White(), true, CachedWaits::Instance().wait5,
                                       [self = Ref<UI_CollectGuest>(this)] {
                                           if (UI_CollectGuest* screen = self.TryGet()) screen->FinishClaim();
                                       });
}

// Runs behind the white cover: swaps the views back and asks for the button again, now that the
// guest has been added, before the cover fades.
void UI_CollectGuest::FinishClaim() {
    ScreenParts::Show(set_complete, false);
    ScreenParts::Show(set_active, true);
    ShowRewardButton();
    GuiHelpers::Instance().ShowRigidBg(false, Color::White(), true, CachedWaits::Instance().wait5, nullptr);
}

void UI_CollectGuest::UIOn_PopupItem() {
    Button* pressed = Button::current();
    const int i = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // Drops a press without a valid piece id, and any press while itemIndex holds no full set for
    // this season.
    if (i < 0 || i >= MAXITEM || !hasItems_) return;
    UI_Control::Instance().UIOn_PopupItem(itemIndex[size_t(i)], [self = Ref<UI_CollectGuest>(this)] {
        if (UI_CollectGuest* screen = self.TryGet()) screen->ShowUI();
    });
}

// Until the end of the season's last day, or the next midnight once that day has passed.
Routine UI_CollectGuest::TimeFlow(Ref<UI_CollectGuest> screen) {
    // The coroutine reaches the screen only through its Ref and looks it up again after each wait,
    // because the screen may be destroyed in between.
    co_await WaitFrame{};
    UI_CollectGuest* self = screen.TryGet();
    if (!self) co_return;
    Label* label = self->lb_remainTime.TryGet();
    if (!label || !self->eventTimeAsset) {
        if (label) label->gameObject().SetActive(false);
        co_return;
    }
    label->gameObject().SetActive(true);
    const DateTime today = UnbiasedTime::Instance().Now().Date();
    const int days = int((self->eventTimeAsset->EndDay().Date() - today).TotalDays());
    // With the last day on the 10th and today the 7th, days is 3 and the target is the midnight
    // starting the 8th plus 3 days, the end of the 10th. On the 12th days is -2, raised to 0,
    // which leaves the coming midnight. The target is worked out once, before the loop.
    const DateTime target = GameExtensions::GetTomorrowTime().AddDays(std::max(0, days));
    while (UI_CollectGuest* live = screen.TryGet()) {
        // The cast drops the part minute: 90 seconds left is passed on as 1.
        const int minutes = int((target - UnbiasedTime::Instance().Now()).TotalMinutes());
        if (Label* shown = live->lb_remainTime.TryGet())
            shown->SetText(TimeTexts::Instance().GetTimeStringMinute2(minutes));
        co_await CachedWaits::Instance().waitSec1;
    }
}

} // namespace mb
