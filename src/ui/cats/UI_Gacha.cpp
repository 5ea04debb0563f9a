/*
 * Runs the treasure box: takes the price, plays the cards out one by one and sums them up in a
 * row. OpenBox_Ads and OpenBox_Gem have DataManager draw the pieces and hand the result to
 * StartReveal, so the cards only show what has already been added. ShowNewItem then plays each
 * card through MoveItem and ends in ShowItemAll; revealing and the input lock stay on from its
 * start until EndReveal. Beside this TimeFlow ticks once a second, counts down to nextTime and
 * turns readyAdsOn on, the flag that OpenBox_Ads asks for and that CalculateNextTime and RewardAds
 * turn off.
 */
#include "ui/cats/UI_Gacha.h"

#include "cats/SampleBodies.h"
#include "economy/Abilities.h"
#include "economy/Currencies.h"
#include "economy/FlowPort.h"
#include "economy/HudPort.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/cats/EquipIcons.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Gacha> registration("UI_Gacha", {{"OnStartUI", &UI_Gacha::OnStartUI},
                                                            {"OnCloseUI", &UI_Gacha::OnCloseUI},
                                                            {"OpenBox_Ads", &UI_Gacha::OpenBox_Ads},
                                                            {"OpenBox_Gem", &UI_Gacha::OpenBox_Gem},
                                                            {"OnCloseButton", &UI_Gacha::OnCloseButton}});

// Finds the box's work record, which holds the charges left and the time of the last box;
// RewardAds passes the same index to CheckWork.
constexpr int TreasureWorkIndex = 3;
constexpr int GachaShopRow = 0;
constexpr const char* IdleClip = "idleBox";
constexpr const char* OpenClip = "openBox";
constexpr const char* ReopenClip = "reopenBox";
constexpr const char* CloseClip = "closeBox";
// The first box always holds the same starting piece.
constexpr int FirstBoxPiece = 106;
constexpr int TitleY = 570, MessageY = -560;
constexpr int RevealWaitSeconds = 1;
// A card rises from the box and flies to the upper left in 0.6 s.
constexpr float FlightSeconds = 0.6f, CardRise = 60;
constexpr Vec3 CardTarget{-160, 340, 0}, CardLaunch{0, 2000, 0};
// The gauge and the shown experience run at this many points a second.
constexpr float ExpPerSecond = 12;
// Used for the MAX label and to clamp the ability level. The gauge doesn't use it: ShowGauge knows
// a top-level piece by a maximum of 0.
constexpr int TopLevel = 10;
constexpr float SummarySpan = 160;
// Seconds between two cards of the summary, so a row of five takes one second to fill.
constexpr float SummaryStep = 0.2f;
constexpr int PlayPointBoxEvent = 9;
// The screen cat stands beside the box, turned a little towards it.
constexpr Vec3 CatAt{250, -280, 100};
constexpr float CatTurn = 150, CatFade = 0.2f;

template <class T>
T* Get(const Ref<T>& ref) {
    return ref.TryGet();
}

int PlayPointPrice() {
    return Singleton<BALANCE>::Instance().UseAds_PlayPoint;
}

const Entity_Shop::Param* GemBoxRow() {
    return AssetManager::Instance().asset_shop.list.Find(GachaShopRow);
}

// The label, the button's colour and the payment all take the price from here, so they can't
// disagree. Without the shop row it is 0.
int GemPrice() {
    const Entity_Shop::Param* row = GemBoxRow();
    return row ? row->cost : 0;
}

const Entity_Equip::Param* EquipRow(int index) {
    return AssetManager::Instance().asset_equip.list.Find(index);
}

void DressIcon(Sprite* icon, const Entity_Equip::Param* row) {
    EquipIcons::Dress(icon, row);
}

DateTime Now() {
    return UnbiasedTime::Instance().Now();
}

// A touch or a key went down this frame.
bool Touched() {
    return Input::anyKeyDown();
}

// Waits one frame before it looks, so a press still reported in the current frame can't end this
// wait too. Without that, one touch could run through two waits in a row.
Routine WaitForTouch() {
    co_await WaitFrame{};
    while (!Touched())
        co_await WaitFrame{};
}

} // namespace

void UI_Control::UIOn_Gacha() {
    Open(eGUISetID::Gacha);
}

// The screen keeps only a weak pointer to the record and asks the registry each time. The result
// can be null, and callers also test _data and _asset before they use them.
std::shared_ptr<Work> UI_Gacha::TreasureWork() {
    std::shared_ptr<Work> work = WorkRegistry::Instance().GetWork(TreasureWorkIndex, myWork);
    return work;
}

// A record in the list is not yet a piece owned: one with level 0 and experience 0 doesn't count,
// while level 0 with a single point does. The answer decides between the free box and the
// play-point box.
bool UI_Gacha::OwnsAnyEquip() {
    const auto& all = DataManager::Instance().mGameData.ltEquipData;
    return std::any_of(all.begin(), all.end(), [](const auto& e) { return e->_exp > 0 || e->_level > 0; });
}

// Puts the whole screen back to its waiting state, whatever the last visit left showing.
// ShowAdsButton has to run before TimeFlow starts, because it works out the nextTime that the
// clock counts down to.
void UI_Gacha::OnStartUI() {
    Show(set_cardCount, false);
    Show(set_item, false);
    Show(set_ability, false);
    Show(set_buttons, true);
    // The box is a model among the widgets: on their layer, which the screen's loading overwrites.
    if (GameObject* box = obj_box.TryGet()) box->SetLayerRecursively(Canvas::UiLayer);
    PlayBox(IdleClip);
    if (GameObject* row = set_itemAll.TryGet())
        for (int i = 0; i < row->childCount(); ++i)
            row->GetChild(i)->SetActive(false);
    if (Label* price = lb_gemPrice.TryGet()) {
        const Entity_Shop::Param* shop = GemBoxRow();
        price->SetText(NumberTexts::Instance().GetStringNumber(GemPrice(), shop ? shop->costType : 0));
    }
    ShowAdsButton();
    ShowGemButton();
    // The old clock is stopped first, so that opening the screen again never leaves two of them
    // writing to the same label.
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_Gacha.TimeFlow");
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("TREASURE", Localization::Get("title_gacha"), TitleY, false);
    // The screen cat watches the box from beside it; its pet and accessory stay out of the way.
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.ReadySampleCat();
    bodies.SetSampleBodyParent(&gameObject());
    bodies.SetSampleCatTransform(CatAt, math::Euler(0, CatTurn, 0), false, 0, false);
    bodies.SetSampleBodyMotion("box_back", 0, false);
    bodies.SetSampleBodyEyeControl(2);
    bodies.ViewSampleBody_Acce_Pet(false, false);
}

void UI_Gacha::OnCloseUI() {
    StopCoroutine(coTimeFlow);
    // Closed by another screen in the middle of a reveal: the lock it took goes with it.
    if (revealing) EndReveal();
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        hud->ShowMsgOff();
    }
    // Takes back what OnStartUI set on the shared screen cat: motion, eyes, pet and accessory.
    // Park comes last, once the cat is back in its usual state.
    if (SampleBodies::Exists()) {
        SampleBodies& bodies = SampleBodies::Instance();
        bodies.SetSampleBodyMotion("idle0", 0, false);
        bodies.SetSampleBodySpecialMotion(false);
        bodies.SetSampleBodyEyeControl(0);
        bodies.ViewSampleBody_Acce_Pet(true, true);
        bodies.Park();
    }
}

void UI_Gacha::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Gacha);
}

// With a charge left, the next box comes completeTime seconds after the last one: opened at 12:00
// with 600 seconds, it is due at 12:10. With none left the wait runs until tomorrow and readyAdsOn
// is dropped. The flag is never turned on here; TimeFlow does that when the time has passed.
// Without a full work record nothing changes.
void UI_Gacha::CalculateNextTime() {
    std::shared_ptr<Work> work = TreasureWork();
    if (!work || !work->_data || !work->_asset) return;
    if (work->_data->_currentValue < 1) {
        nextTime = GameExtensions::GetTomorrowTime();
        readyAdsOn = false;
    } else {
        nextTime = work->_data->_lastTargetTime.AddSeconds(work->_asset->completeTime);
    }
}

// Draws the button in one of two forms. With no piece owned it is free and ready at once, whatever
// CalculateNextTime has just found. Otherwise it shows the play-point price and is green only if
// the wait is over and the player can pay.
void UI_Gacha::ShowAdsButton() {
    CalculateNextTime();
    GameObject* button = bt_ads.TryGet();
    if (!OwnsAnyEquip()) {
        if (Label* free = lb_free.TryGet()) {
            free->gameObject().SetLocalPosition(Vec3(0));
            free->SetText(Localization::Get("free"));
            free->outlineColor = ViewColors::GreenFontEffect;
            free->gameObject().SetActive(true);
        }
        SetText(lb_num, "");
        if (Sprite* face = spr_ads.TryGet()) face->SetSprite(ViewStrings::Btn_Green);
        readyAdsOn = true;
        if (UI_Stage* hud = UI_Stage::Instance(); hud && button) hud->SetDotMark(*button, true, 0, 0);
        if (UI_Stage* hud = UI_Stage::Instance(); hud && button) hud->ShowGuideOn(button, 0, false);
        if (Label* price = lb_adsPrice.TryGet()) price->gameObject().SetActive(false);
        return;
    }
    const int price = PlayPointPrice();
    // With false this only asks whether the points would suffice; OpenBox_Ads passes true when it
    // really takes them. The button is redrawn often, so true here would charge the player for
    // looking.
    const bool canPay = Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -price, false);
    const bool green = readyAdsOn && canPay;
    const Color effect = green ? ViewColors::GreenFontEffect : ViewColors::DisableFontEffect;
    if (Label* tag = lb_adsPrice.TryGet()) {
        tag->SetText(NumberTexts::Instance().GetMoneyCost(defMoneyType::PLAY_POINT, price));
        tag->SetColor(ViewColors::White);
        tag->outlineColor = effect;
        tag->gameObject().SetActive(true);
    }
    if (Label* num = lb_num.TryGet()) num->outlineColor = effect;
    if (Sprite* face = spr_ads.TryGet())
        face->SetSprite(green ? ViewStrings::Btn_Green : ViewStrings::Btn_Gray);
    std::shared_ptr<Work> work = TreasureWork();
    // The count of charges is written only while a box is ready. During the wait the same label
    // belongs to TimeFlow, which puts the countdown there.
    if (readyAdsOn && work && work->_data && work->_asset)
        SetText(lb_num,
                Format(ViewStrings::SlashFormat, work->_data->_currentValue, work->_asset->dailyCount));
    // The dot calls the player to a box they can open now, not to one waiting for play points.
    if (UI_Stage* hud = UI_Stage::Instance(); hud && button) hud->SetDotMark(*button, green, 0, 0);
    if (Label* free = lb_free.TryGet()) free->gameObject().SetActive(false);
}

Routine UI_Gacha::TimeFlow(Ref<UI_Gacha> self) {
    // The reference turns false when the screen is gone, which ends the loop. While a box is ready
    // the loop keeps ticking without work, so when RewardAds clears readyAdsOn the countdown
    // resumes by itself.
    while (self) {
        if (!self->readyAdsOn) {
            self->remainSecond = math::ToInt((self->nextTime - Now()).TotalSeconds());
            SetText(self->lb_num, TimeTexts::Instance().GetTimeString2(std::max(self->remainSecond, 0)));
            // At exactly 0 the label still shows zero and the box opens on a later tick.
            // ShowAdsButton may drop the flag again if no charge is left; the countdown then goes
            // on towards tomorrow.
            if (self->remainSecond < 0) {
                self->readyAdsOn = true;
                self->ShowAdsButton();
            }
        }
        co_await WaitSeconds{1};
    }
}

// Grey doesn't block the press: OpenBox_Gem asks again and pays in one step. Here AddGem gets
// false, so it only tests the balance.
void UI_Gacha::ShowGemButton() {
    Sprite* face = spr_gem.TryGet();
    if (!face) return;
    const bool canPay = Currencies::Instance().AddGem(-GemPrice(), false);
    face->SetSprite(canPay ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    if (Label* price = lb_gemPrice.TryGet())
        price->outlineColor = canPay ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
}

// Whether the box is free is decided afresh at the press, by the same test that drew the button. A
// free box takes neither play points nor a charge.
void UI_Gacha::OpenBox_Ads() {
    if (!readyAdsOn || revealing) return;
    std::shared_ptr<Work> work = TreasureWork();
    if (OwnsAnyEquip()) {
        // The order matters: the charge is looked at before ConsumeMoney is called with true, so
        // no play points are taken when the day's charges are used up.
        if (work && work->_data && work->_data->_currentValue > 0 &&
            Currencies::Instance().ConsumeMoney(defMoneyType::PLAY_POINT, -PlayPointPrice(), true))
            RewardAds();
        return;
    }
    BALANCE& balance = Singleton<BALANCE>::Instance();
    StartReveal(DataManager::Instance().AddNewRndEquip(balance.TreasureOpen_Ads, FirstBoxPiece, true));
    // The first play-point box is ready at once.
    if (work && work->_data && work->_asset) {
        // The stamp is set back by the full cooldown, so that adding it again gives the present:
        // at 12:00 with 600 seconds it becomes 11:50, and nextTime comes out as 12:00.
        work->_data->_lastTargetTime = Now().AddSeconds(-double(work->_asset->completeTime));
        DataManager::Instance().SaveWorkData();
    }
    ShowAdsButton();
}

// Spends one charge and starts the cooldown; the play points were already taken by OpenBox_Ads.
// The record is changed and saved before the cards are drawn.
void UI_Gacha::RewardAds() {
    std::shared_ptr<Work> work = TreasureWork();
    if (work && work->_data && work->_data->_currentValue > 0) {
        --work->_data->_currentValue;
        work->_data->_lastTargetTime = Now();
        DataManager::Instance().SaveWorkData();
        StartReveal(
            DataManager::Instance().AddNewRndEquip(Singleton<BALANCE>::Instance().TreasureOpen_Ads, 0, true));
        HudPort::Current().CheckWork(TreasureWorkIndex, true);
        // Has to be cleared before ShowAdsButton, which then draws the button grey. The countdown
        // itself appears with the next tick of TimeFlow, within about a second.
        readyAdsOn = false;
        ShowAdsButton();
    }
    FlowPort::Current().AdsWatchedEvent(PlayPointBoxEvent);
}

void UI_Gacha::OpenBox_Gem() {
    if (revealing) return;
    if (!Currencies::Instance().AddGem(-GemPrice(), true)) return;
    StartReveal(
        DataManager::Instance().AddNewRndEquip(Singleton<BALANCE>::Instance().TreasureOpen_Gem, 0, true));
    ShowGemButton();
}

// An empty draw leaves here before anything moves, so neither the buttons nor the input lock are
// touched. The draws are moved into the routine, which owns them for as long as it runs.
void UI_Gacha::StartReveal(Equipment::Draws draws) {
    if (draws.drawn.empty()) return;
    PlayBox(OpenClip);
    Show(set_cardCount, true);
    SampleBodies::Instance().SetSampleBodyMotion("box_up", 0, false);
    SampleBodies::Instance().SetSampleBodyEyeControl(0);
    StopCoroutine(coReveal);
    coReveal = StartCoroutine(ShowNewItem(this, std::move(draws)), "UI_Gacha.ShowNewItem");
}

// The box model's clips: it waits, opens, gives each later card and shuts.
void UI_Gacha::PlayBox(const char* clip) {
    GameObject* box = obj_box.TryGet();
    if (ClipPlayer* player = box ? box->GetComponentInChildren<ClipPlayer>() : nullptr) player->Play(clip);
}

// Gives back the one lock that ShowNewItem took. It is reached at the end of ShowItemAll, or from
// OnCloseUI, which tests revealing first so that the lock isn't released twice.
void UI_Gacha::EndReveal() {
    revealing = false;
    InputLock::DisableInput(false);
}

void UI_Gacha::ShowMessage(bool on) {
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud) return;
    if (on)
        hud->ShowMsg(Localization::Get("msg_anyTouch"), false, MessageY);
    else
        hud->ShowMsgOff();
}

// The first card comes by itself after a second; every later one, and the summary, waits for a
// touch. The counter shows the cards still in the box: with three drawn it reads 3, then 2, 1 and
// 0 as each one starts to fly.
Routine UI_Gacha::ShowNewItem(Ref<UI_Gacha> self, Equipment::Draws draws) {
    const int count = int(draws.drawn.size());
    Show(self->set_buttons, false);
    self->revealing = true;
    InputLock::DisableInput(true);
    SetText(self->lb_cardCount, std::to_string(count));
    co_await WaitSeconds{float(RevealWaitSeconds)};
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            co_await WaitForTouch();
            self->PlayBox(ReopenClip);
        }
        self->ShowMessage(false);
        SetText(self->lb_cardCount, std::to_string(count - k - 1));
        co_await MoveItem(self, draws.before[size_t(k)], draws.drawn[size_t(k)]);
        self->ShowMessage(true);
    }
    co_await WaitForTouch();
    co_await ShowItemAll(self, std::move(draws));
}

// A maximum of 0 marks the top level and also keeps the division from being by zero. Otherwise 3
// of 4 points fill the bar to 0.75, and 6 of 4 leave it at 1 with the level-up mark on, while the
// label still reads the full 6.
void UI_Gacha::ShowGauge(float shownExp, int maxExp) {
    // A piece at its top level needs nothing more: its gauge stays full and shows no level-up.
    const bool top = maxExp == 0;
    const float value = top ? 1.0f : shownExp / float(maxExp);
    if (ProgressBar* bar = gauge_item.TryGet()) bar->SetValue(std::min(value, 1.0f));
    Show(obj_levelUp, !top && value >= 1);
    SetText(lb_itemExp,
            Format(ViewStrings::SlashFormat, Localization::Change_ThousandSeparator(int64_t(shownExp)),
                   Localization::Change_ThousandSeparator(maxExp)));
}

// Plays one card: the flight, then the gauge from the old experience to the new, then the ability
// text. The state before the draw is a copy, which gives the gauge its start. With no table row,
// card or piece it returns at once, and ShowNewItem goes on to its next touch.
Routine UI_Gacha::MoveItem(Ref<UI_Gacha> self, EquipData before, std::shared_ptr<EquipData> after) {
    const Entity_Equip::Param* row = EquipRow(before._assetIndex);
    GameObject* card = self->set_item.TryGet();
    if (!row || !card || !after) co_return;
    DressIcon(self->spr_itemIcon.TryGet(), row);
    SetText(self->lb_itemName, Localization::Get("title_" + row->resName));
    Vec3 from = self->obj_box ? self->obj_box->localPosition() : Vec3(0);
    card->SetLocalPosition(from + Vec3(0, CardRise, 0));
    // Only the first child flies; the rest of the card stays hidden until it has landed.
    for (int i = 1; i < card->childCount(); ++i)
        card->GetChild(i)->SetActive(false);
    card->SetActive(true);
    Show(self->set_ability, false);

    float remaining = FlightSeconds;
    while (remaining > 0) {
        co_await WaitFrame{};
        // The screen may have gone during the wait. The card is a plain pointer taken from it, so
        // neither may be used before this test.
        if (!self) co_return;
        const float dt = Time::deltaTime();
        Vec3 p = card->localPosition();
        if (dt >= remaining) {
            p = CardTarget;
            remaining = 0;
        } else {
            // Two speeds add up: the distance left over the time left, which brings the card home
            // on time, and an upward push that fades. With 0.6 s left the push is 1200 units a
            // second, with 0.1 s left only 200, and this bends the path into an arc. The branch
            // above takes the last step, so the division never meets a time of 0.
            p += dt * (CardLaunch * remaining + (CardTarget - p) / remaining);
            remaining -= dt;
        }
        card->SetLocalPosition(p);
    }

    for (int i = 0; i < card->childCount(); ++i)
        card->GetChild(i)->SetActive(true);
    DressIcon(self->spr_itemIcon.TryGet(), row);
    const int maxExp =
        DataManager::Instance().GetEquipMaxExp(after->_level, DataManager::Instance().EquipTopLevel(*row));
    SetText(self->lb_itemLevel, before._level >= TopLevel ? "MAX" : ViewStrings::LevelText(before._level));
    float shown = float(before._exp);
    const float target = float(after->_exp);
    self->ShowGauge(shown, maxExp);
    while (shown < target) {
        co_await WaitFrame{};
        if (!self) co_return;
        // Six points gained take half a second at 12 a second. The min stops the gauge exactly on
        // the target, which also ends the loop.
        shown = std::min(target, shown + Time::deltaTime() * ExpPerSecond);
        self->ShowGauge(shown, maxExp);
    }

    // A piece drawn for the first time can still be at level 0; its ability is then shown as that
    // of level 1.
    const int level = std::clamp(before._level, 1, TopLevel);
    SetText(self->lb_abilityText, DataManager::Instance().GetAbilityTxt(row->ability, level, "\n"));
    SetText(self->lb_abilityLevel,
            Format("{0} {1}", ViewStrings::LevelText(level), Localization::Get("haveEffect")));
    Show(self->set_ability, true);
}

Routine UI_Gacha::ShowItemAll(Ref<UI_Gacha> self, Equipment::Draws draws) {
    self->ShowMessage(false);
    Show(self->set_ability, false);
    Show(self->set_cardCount, false);
    Show(self->set_item, false);
    GameObject* row = self->set_itemAll.TryGet();
    const int count = int(draws.drawn.size());
    for (int i = 0; row && i < count; ++i) {
        // Cards already in the row are used first, and the first child is copied only when they
        // run out. The copies stay in the row, hidden, for the next reveal.
        GameObject* card =
            i < row->childCount() ? row->GetChild(i) : GameObject::Instantiate(*row->GetChild(0), row);
        card->SetLocalPosition(GuiHelpers::SetIconArrayPosX(count, i, SummarySpan));
        DressIcon(card->TryGetChild(0) ? card->GetChild(0)->GetComponent<Sprite>() : nullptr,
                  EquipRow(draws.drawn[size_t(i)]->_assetIndex));
        if (GameObject* label = card->TryGetChild(1))
            if (Label* amount = label->GetComponent<Label>())
                amount->SetText(Format(ViewStrings::CountFormat, draws.gains[size_t(i)]));
        card->SetActive(true);
        co_await WaitSeconds{SummaryStep};
    }
    self->ShowMessage(true);
    co_await WaitForTouch();
    self->ShowMessage(false);
    if (row)
        for (int i = 0; i < row->childCount(); ++i)
            row->GetChild(i)->SetActive(false);
    // The lock goes before the buttons return, so they can be pressed as soon as they show.
    self->EndReveal();
    Show(self->set_buttons, true);
    self->PlayBox(CloseClip);
    SampleBodies::Instance().SetSampleBodyMotion("box_back", CatFade, false);
    SampleBodies::Instance().SetSampleBodyEyeControl(2);
}

} // namespace mb
