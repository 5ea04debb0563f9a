/*
 * Adds Easter's own parts to the free season's reward shop: the point label, prices, icon sizes,
 * row shortcuts and two shop purchases. ShowUI sets the sold marks and then hands over to the base
 * screen. FillExtra ties a row's shortcut to UIOn_EventPlace or UIOn_Theme, which look up one work
 * on the current stage and either open the matching screen or answer with a popup that says what
 * stands in the way.
 */
#include "ui/events/UI_EventEaster.h"

#include "economy/Production.h"
#include "economy/Purchases.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/defRewardType.h"
#include "foundation/defShopIndex.h"
#include "state/PlayerState.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

const RegisterComponent<UI_EventEaster>
    registration("UI_EventEaster", UI_EventCommon::Handlers<UI_EventEaster>(
                                       {{"GetReward", &UI_EventEaster::GetReward},
                                        {"UIOn_MiniPopUP", &UI_EventEaster::UIOn_MiniPopUP},
                                        {"UIOn_Guide", &UI_EventEaster::UIOn_Guide},
                                        {"UIOn_EventPlace", &UI_EventEaster::UIOn_EventPlace},
                                        {"UIOn_Theme", &UI_EventEaster::UIOn_Theme},
                                        {"PurchaseDaily", &UI_EventEaster::PurchaseDaily},
                                        {"PurchaseFriendChick", &UI_EventEaster::PurchaseFriendChick}}));

// Numbers of the two works the shortcuts lead to. The first is used for the work on the stage and,
// when there is none, for its row in the work sheet.
constexpr int FestivalPlace = 108;
constexpr int Jar = 5;
constexpr float BigIcon = 110, MidIcon = 90, SmallIcon = 54;

// Shows a popup with a translated text. Only CONFIRM gets its button text here, and yes stays
// empty unless the caller has something to run.
void Tell(ePopupType type, const char* key, CommonPopupManager::Callback yes = {}) {
    CommonPopupManager::Request request;
    request.type = type;
    request.infoTxt = Localization::Get(key);
    if (type == ePopupType::CONFIRM) request.txt1 = Localization::Get("okay");
    request.yesCallback = std::move(yes);
    CommonPopupManager::Instance().StartPopup(std::move(request));
}

// A shop row that the sheet doesn't hold makes this do nothing. The purchase gets two empty
// arguments, so nothing on this screen is told of its result from here.
void Buy(int shopRow) {
    if (const Entity_Shop::Param* row = AssetManager::Instance().asset_shop.list.Find(shopRow))
        Purchases::Instance().Purchase(*row, {}, {});
}

// A work without data counts as not stored. The pointer itself must be set, so callers test it
// first.
bool Stored(const std::shared_ptr<Work>& work) {
    return work->_data && work->_data->isStoredAtFacilityStorage();
}

} // namespace

void UI_Control::UIOn_SeasonEvent_Easter() {
    Open(eGUISetID::SeasonEvent_Easter);
}

void UI_EventEaster::ShowUI() {
    ShowPoints();
    const Purchases& shop = Purchases::Instance();
    // The button and its sold mark are each optional: a template that lacks one just shows no
    // mark. SetActive gets both true and false, so a mark left from an earlier opening is cleared.
    if (GameObject* daily = bt_purchase_daily.TryGet())
        if (GameObject* sold = daily->Find("sold"))
            sold->SetActive(bool(shop.IsAlreadyPurchase(defShopIndex::DailyEventItem)));
    if (GameObject* friendChick = bt_purchase_friend.TryGet())
        if (GameObject* sold = friendChick->Find("sold"))
            sold->SetActive(bool(shop.IsAlreadyPurchase(defShopIndex::FriendChick)));
    UI_EventSeasonFree::ShowUI();
}

void UI_EventEaster::ShowPoints() {
    if (Label* label = lb_point.TryGet()) label->SetText(std::to_string(Season()._unlockValue));
}

std::string UI_EventEaster::PriceText(const Entity_SeasonEvent::Param& row) const {
    return std::to_string(row.requireValue);
}

float UI_EventEaster::IconSize(int rewardType) const {
    switch (rewardType) {
    case defRewardType::EQUIP:
    case defRewardType::BUILD:
    case defRewardType::EVENTPLACE:
        return BigIcon;
    case defRewardType::FURNITURE:
    case defRewardType::LAMP:
        return MidIcon;
    default:
        return SmallIcon;
    }
}

// An entry reused for another row offers only that row's shortcut: the handler is set afresh.
void UI_EventEaster::FillExtra(Entry& entry, const Entity_SeasonEvent::Param& row) {
    GameObject* shortcut = entry.shortcut.TryGet();
    if (!shortcut) return;
    // One shortcut object serves both kinds of row. For any other reward type it is hidden and the
    // function ends before touching its handler or icon.
    const bool place = row.rewardType == defRewardType::EVENTPLACE,
               lamp = row.rewardType == defRewardType::LAMP;
    shortcut->SetActive(place || lamp);
    if (!place && !lamp) return;
    if (auto* button = shortcut->GetComponent<Button>()) button->onClick.Clear();
    if (auto* icon = ScreenParts::PartOf<Sprite>(*shortcut, "icon"))
        icon->SetSprite(place ? "icon_build" : "icon_brush");
    ListRows::OnClick(shortcut, *this,
                      place ? &UI_EventEaster::UIOn_EventPlace : &UI_EventEaster::UIOn_Theme);
}

// Four outcomes: the place stands on the stage, and its chooser opens; it is stored, and a notice
// says so; it is absent but owned, and Yes opens the build screen; it is absent and not owned, or
// has no sheet row, and only a notice is shown.
void UI_EventEaster::UIOn_EventPlace() {
    std::shared_ptr<Work> work = StagePort::Current().GetWork(FestivalPlace);
    if (work && !Stored(work)) {
        UI_Control::Instance().UIOn_EventPlace(work);
        return;
    }
    if (work) {
        Tell(ePopupType::CONFIRM, "mas_shortcut_emptyLot3");
        return;
    }
    const Entity_Work::Param* row = Production::Instance().GetWorkAsset(FestivalPlace);
    if (row && Purchases::Instance().IsPossessPremium(*row))
        Tell(ePopupType::YESNO, "mas_shortcut_emptyLot", [] { UI_Control::Instance().UIOn_Build(); });
    else
        Tell(ePopupType::CONFIRM, "mas_shortcut_emptyLot2");
}

// The themes open only when the jar stands on the stage and the theme list isn't empty. A stored
// jar gets its own notice. What remains for the question is a missing jar, or a standing jar with
// an empty theme list.
void UI_EventEaster::UIOn_Theme() {
    std::shared_ptr<Work> jar = StagePort::Current().GetWork(Jar);
    const bool themes = !PlayerState::Instance().mGameData.ltThemeList.empty();
    if (jar && !Stored(jar) && themes) {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->UIOn_Theme();
        return;
    }
    if (jar && Stored(jar)) {
        Tell(ePopupType::CONFIRM, "mas_shortcut_theme3");
        return;
    }
    // Yes shows the jar and its menu; with no jar on the field there is nothing to show.
    Tell(ePopupType::YESNO, "mas_shortcut_theme", [] {
        // The jar is looked up again because the answer comes later than the question. The screens
        // are closed before the HUD turns to the jar, so they don't cover it.
        if (!StagePort::Current().GetWork(Jar)) return;
        UI_Control::Instance().CloseAllUI();
        if (UI_Stage* hud = UI_Stage::Instance()) hud->UIOn_FocusWork(Jar, 0, {});
    });
}

void UI_EventEaster::PurchaseDaily() {
    Buy(defShopIndex::DailyEventItem);
}

void UI_EventEaster::PurchaseFriendChick() {
    Buy(defShopIndex::FriendChick);
}

void UI_EventEaster::OpenGuide() {
    UI_Control::Instance().UIOn_SeasonEventGuide_Easter();
}

} // namespace mb
