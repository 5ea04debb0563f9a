/*
 * Draws the sloth's hut from the player's pointLevel and sells the next level. OnStartUI and
 * RefreshUI both lead to ShowUI, which redraws everything and restarts the countdown, so it can be
 * called at any time. A purchase runs from Upgrade through the price popup to BuyLevel, which
 * pays, raises the level, mails the difference and ends in ShowUI again.
 * DailyCounters::AddPointLevel serves two ends here: with false it only asks whether a higher
 * level exists, with true it raises the level.
 */
#include "ui/book/UI_PointManage.h"

#include "collections/DailyCounters.h"
#include "economy/Currencies.h"
#include "economy/Mailbox.h"
#include "economy/Production.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "state/PlayerState.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"
#include "ui/passes/UI_TicketAds.h"

namespace mb {
namespace {

const RegisterComponent<UI_PointManage> registration("UI_PointManage",
                                                     {{"OnStartUI", &UI_PointManage::OnStartUI},
                                                      {"RefreshUI", &UI_PointManage::RefreshUI},
                                                      {"Upgrade", &UI_PointManage::Upgrade},
                                                      {"OnClose", &UI_PointManage::OnClose}});

constexpr const char* UpgradeCaption = "{0}\n{1}";
constexpr const char* NextLevel = "[sub]LV.{0}[/sub]";

// Null when the table has no row for the level, so callers check before reading a price or reward.
const Entity_PlayPoint::Param* LevelRow(int level) {
    return AssetManager::Instance().asset_playPoint.list.Find(level);
}

int PointLevel() {
    return PlayerState::Instance().mGameData.pointLevel;
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.TryGet()) shown->SetText(text);
}

} // namespace

void UI_Control::UIOn_TicketAds() {
    Open(eGUISetID::TicketAds);
}

void UI_PointManage::Awake() {
    SetText(lb_title, Localization::Get("sloth"));
    if (Label* sub = lb_subTitle.TryGet()) sub->gameObject().SetActive(false);
}

void UI_PointManage::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::TicketAds);
}

void UI_PointManage::ShowUI() {
    // Without work data for the sloth there is nothing to manage, so the screen closes itself
    // before any label is filled.
    if (!Production::Instance().GetWorkData(defWorkIndex::Sloth)) {
        UI_Control::Instance().CloseUI(eGUISetID::TicketAds);
        return;
    }
    const int level = PointLevel();
    if (const Entity_PlayPoint::Param* row = LevelRow(level)) {
        SetText(lb_info2, Format(ViewStrings::CountFormat, row->rewardValue));
        if (Sprite* icon = icon_reward.TryGet()) {
            RewardTitles::Icon shown =
                RewardTitles::Instance().GetRewardIcon(row->rewardType, row->rewardValue, false);
            icon->SetAtlas(shown.atlas);
            icon->SetSprite(shown.sprite);
        }
        SetText(lb_price, NumberTexts::Instance().GetMoneyCost(row->costType, row->cost));
    }
    SetText(lb_curValue, ViewStrings::LevelText(level));
    // ShowUI runs again after each purchase or refresh; stopping the old countdown first keeps a
    // single loop writing to the label.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_PointManage.TimeFlow");
    const bool next = DailyCounters::Instance().AddPointLevel(false);
    if (next)
        SetText(lb_upgrade,
                Format(UpgradeCaption, Localization::Get("additionalUpgrade"), Format(NextLevel, level + 1)));
    if (Sprite* back = bg.TryGet()) {
        back->width = Width;
        back->height = next ? FullHeight : ShortHeight;
    }
    // The tickets hang below whichever height was chosen above: y is -690 under the full window
    // (660 + 30) and -355 under the short one (325 + 30).
    if (GameObject* tickets = set_tickets.TryGet())
        tickets->SetLocalPosition({0, -(next ? FullHeight : ShortHeight) - TicketsGap, 0});
    ScreenParts::Show(set_upgrade, next);
    UI_TicketAds::PlaceHut(gameObject());
}

// Asks the same question as ShowUI, so the drop and the window height agree.
float UI_PointManage::Drop() {
    return DailyCounters::Instance().AddPointLevel(false) ? 0 : ShortDrop;
}

// The countdown to the next daily reset, when the sloth's next gift arrives.
Routine UI_PointManage::TimeFlow(Ref<UI_PointManage> screen) {
    // The screen is looked up again on each pass, so the loop ends by itself once the screen is
    // gone.
    while (UI_PointManage* self = screen.TryGet()) {
        const double left =
            (GameExtensions::GetTomorrowTime() - UnbiasedTime::Instance().Now()).TotalSeconds();
        // The cast drops the fraction: 59.8 seconds left are shown as 59.
        SetText(self->lb_resetTime, TimeTexts::Instance().GetTimeString2(int(left)));
        co_await WaitSeconds{1};
    }
}

void UI_PointManage::Upgrade() {
    const int from = PointLevel();
    const Entity_PlayPoint::Param* row = LevelRow(from);
    if (!row) return;
    CommonPopupManager::Request ask;
    ask.type = ePopupType::YESNO_PRICE;
    ask.infoTxt = Localization::Get("additionalUpgrade_info0");
    ask.txt1 = NumberTexts::Instance().GetMoneyCost(row->costType, row->cost);
    // The answer comes later, so the callback holds a Ref in case the screen has gone by then, and
    // the level whose price was shown.
    ask.yesCallback = [self = Ref<UI_PointManage>(this), from] {
        if (UI_PointManage* screen = self.TryGet()) screen->BuyLevel(from);
    };
    CommonPopupManager::Instance().StartPopup(std::move(ask));
}

// Today's gift was mailed at the old level: the new level's extra comes at once.
void UI_PointManage::BuyLevel(int from) {
    const Entity_PlayPoint::Param* row = LevelRow(from);
    // Checked before any money is taken: if the level has changed since the popup opened, the
    // price agreed to no longer applies and nothing happens.
    if (!row || PointLevel() != from) return;
    // The cost is passed negated, as a change to the balance; when it can't be paid, level and
    // mail stay as they were.
    if (!Currencies::Instance().ConsumeMoney(row->costType, -row->cost, true)) return;
    // The level rises first, yet row still describes the old one. If the old level gives 10 and
    // the new one 15, the mail carries 5, in the new level's reward type.
    if (DailyCounters::Instance().AddPointLevel(true))
        if (const Entity_PlayPoint::Param* next = LevelRow(from + 1))
            Mailbox::Instance().AddMail(defMailType::SlothReward, next->rewardType,
                                        next->rewardValue - row->rewardValue, Mailbox::SlothContext, true);
    // Comes after AddMail so that the HUD's check can take the new mail into account.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckMail();
    ShowUI();
}

} // namespace mb
