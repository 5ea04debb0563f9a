/*
 * Writes the stage HUD's gold and energy amounts, sends money flying to its counter, places
 * banners, runs the bubble over a world point and puts red dots on buttons. A gold refresh writes
 * the number at once and puts off the checks that decide the build button's dot and the guide
 * panel. The dot checks end in SetDotMark, which can take copies only after InitDotMarks has made
 * the pool. Money bursts are made on first use and kept by currency, and a turn number settles
 * which call's routine may touch the single bubble.
 */
#include "ui/hud/StageCounters.h"

#include "economy/Currencies.h"
#include "economy/ForestSize.h"
#include "economy/Purchases.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/defMoneyType.h"
#include "foundation/defShopIndex.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "state/PlayerState.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/CounterRow.h"
#include "ui/hud/MoneyBurst.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <cstdint>

namespace mb {
namespace {

constexpr int NoCurrencyWord = 0;
constexpr const char* ptMoney_og = "UI/Stage/MoneyBurst";
constexpr float MsgHudBaseSeconds = 1, MsgHudSecondsPerChar = 0.1f;
constexpr int GemRate = 12, CoinRate = 12, PointRate = 12;
constexpr int TicketSlotsShown = 3;

// The bubble belongs to the world: it stays out of sight while a screen or popup covers the stage.
bool StageCovered() {
    return UI_Control::Instance().GetOpenUICount() > 0 || CommonPopupManager::Instance().IsOpenPopup();
}

void ShowAmount(const Ref<Label>& counter, const BigNumber& amount) {
    if (Label* label = counter.TryGet())
        label->SetText(NumberTexts::Instance().GetStringNumber(amount, NoCurrencyWord));
}

// The counter's own icon: the first child of the counter that holds the amount.
GameObject* CounterIcon(const Ref<Label>& counter) {
    // No label, a label without a parent and a holder without children all give null, which the
    // caller passes on as the burst's target.
    Label* label = counter.TryGet();
    GameObject* holder = label ? label->gameObject().parent() : nullptr;
    return holder ? holder->TryGetChild(0) : nullptr;
}

// Timed gold and timed energy fold into their plain currencies, so GOLD_TIME and GOLD share one
// burst, one sprite and one target counter.
int BurstKey(int type) {
    if (type == defMoneyType::GOLD_TIME) return defMoneyType::GOLD;
    if (type == defMoneyType::ENERGY_TIME) return defMoneyType::ENERGY;
    return type;
}

const char* BurstSprite(int key) {
    switch (key) {
    case defMoneyType::GOLD:
        return "icon_gold";
    case defMoneyType::ENERGY:
        return "icon_energy";
    case defMoneyType::GEM:
        return "icon_gem";
    case defMoneyType::COIN:
        return "icon_coin";
    case defMoneyType::PLAY_POINT:
        return "icon_point";
    default:
        return "icon_unknown";
    }
}

// Measured from the button's middle: a sprite 100 wide and 80 high puts the dot at (30, 24).
Vec3 DotSpot(const Sprite& sprite) {
    return {StageCounters::DotSpotShare * sprite.width, StageCounters::DotSpotShare * sprite.height, 0};
}

Sprite* FirstSprite(GameObject& parent) {
    if (auto* own = parent.GetComponent<Sprite>()) return own;
    return parent.GetComponentInChildren<Sprite>(true);
}

// The shown dot under a button, found whether or not the button itself is showing: a screen that
// hides its buttons for a while still takes their dots off.
GameObject* FindDot(GameObject& parent) {
    // Searches depth first by each child's own switch: a hidden child is passed over with
    // everything under it, so a dot waiting hidden in a button is not found here. The parent's own
    // state is not asked.
    for (const auto& child : parent.Children()) {
        if (!child->activeSelf()) continue;
        if (child->GetName() == StageCounters::DotName) return child.get();
        if (GameObject* deeper = FindDot(*child)) return deeper;
    }
    return nullptr;
}

} // namespace

// The amount changes at once, the follow-up later. Its callback captures nothing and looks the HUD
// up when it runs, so a stage left in the meantime is not called through a stale pointer.
void StageCounters::RefreshGoldUI() {
    ShowAmount(num_gold, Currencies::Instance().GetGold());
    TimedActions::Instance().DoDelayAction(
        "RefreshGoldUI",
        [] {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->GoldFollowUp();
        },
        nullptr);
}

void StageCounters::RefreshEnergyUI() {
    ShowAmount(num_energy, Currencies::Instance().GetEnergy());
    TimedActions::Instance().DoDelayAction(
        "RefreshEnergyUI",
        [] {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckRecipeUpgrade();
        },
        nullptr);
}

void StageCounters::GoldFollowUp() {
    UI_Stage& hud = HudOf(*this);
    hud.CheckRecommendUpgrade();
    // With a free cell the build button's dot says whether a work can be built now; on a full field
    // the dot keeps what it showed.
    const ForestSize::BuildOffer offer = DataManager::Instance().CheckBuildWork();
    // The flag is written only while a cell is free, but the dot is set from it either way. On a
    // full field this puts back the last answer, even if another call has changed the dot since.
    if (ForestSize::Instance().existEmptyField) enableBuildOn = offer.buildNow != nullptr;
    if (GameObject* button = bt_work.TryGet()) SetDotMark(*button, enableBuildOn, 0, 0);
    hud.CheckTutorialAll();
    // On a full field the panel says to grow the forest.
    if (ForestSize::Instance().existEmptyField)
        hud.ShowNewbieGuide(offer.nextCost, offer.nextAsset);
    else
        hud.ShowNewbieGuide(BigNumber(1, 0), nullptr);
}

void StageCounters::RefreshGoldUI(Vec3 pos, bool worldPos) {
    RefreshGoldUI();
    ShowMoneyParticle(pos, defMoneyType::GOLD, worldPos, GoldRate);
}

void StageCounters::RefreshEnergyUI(Vec3 pos, bool worldPos) {
    RefreshEnergyUI();
    ShowMoneyParticle(pos, defMoneyType::ENERGY, worldPos, EnergyRate);
}

void StageCounters::RefreshGemUI(Vec3 pos, bool worldPos) {
    HudOf(*this).RefreshGemUI();
    ShowMoneyParticle(pos, defMoneyType::GEM, worldPos, GemRate);
}

void StageCounters::RefreshCoinUI(Vec3 pos, bool worldPos) {
    HudOf(*this).RefreshCoinUI();
    ShowMoneyParticle(pos, defMoneyType::COIN, worldPos, CoinRate);
}

void StageCounters::RefreshPointUI(Vec3 pos, bool worldPos) {
    HudOf(*this).RefreshPointUI();
    ShowMoneyParticle(pos, defMoneyType::PLAY_POINT, worldPos, PointRate);
}

MoneyBurst* StageCounters::BurstOf(int key) const {
    auto found = dicPtTrans.find(key);
    GameObject* burst = found == dicPtTrans.end() ? nullptr : found->second.TryGet();
    return burst ? burst->GetComponent<MoneyBurst>() : nullptr;
}

// One burst is kept for each folded key and played again. A burst that was never made or has since
// gone is made here; if the template gives nothing, the call ends without the sound.
void StageCounters::ShowMoneyParticle(Vec3 pos, int type, bool worldPos, int rate) {
    const int key = BurstKey(type);
    UI_Stage& hud = HudOf(*this);
    if (!BurstOf(key)) {
        GameObject* created = Templates::Instantiate(ptMoney_og, &hud.gameObject());
        if (!created) return;
        auto* burst = created->GetComponent<MoneyBurst>();
        // Read at key less one, so the order must follow the numbers in defMoneyType: key 2 reads
        // slot 1, the energy counter. The null slot is for a key without a counter, whose burst
        // gets no target.
        const Ref<Label>* counters[] = {&num_gold,     &num_energy, &hud.num_gem,
                                        &hud.num_coin, nullptr,     &hud.num_point};
        if (key >= defMoneyType::GOLD && key <= defMoneyType::PLAY_POINT && counters[key - 1])
            burst->SetTarget(CounterIcon(*counters[key - 1]));
        burst->SetSprite("icons", BurstSprite(key));
        dicPtTrans[key] = created;
    }
    Vec2 from{pos.x, pos.y};
    if (worldPos) from = UIFollowTarget::WorldToCanvas(pos).value_or(Vec2{0, 0});
    BurstOf(key)->Play(from, rate);
    SoundManager::Instance().GetMoney(0);
}

void StageCounters::ShowFullMoneyUI(bool on) {
    UI_Stage& hud = HudOf(*this);
    GameObject* top = hud.set_mainUI ? hud.set_mainUI->TryGetChild(0) : nullptr;
    auto* row = top ? top->GetComponent<CounterRow>() : nullptr;
    if (!row) return;
    // Coin comes before gem here, the other way round from the table in ShowMoneyParticle, so the
    // two lists cannot stand in for each other. A missing counter goes in as null.
    Label* const counters[5] = {num_gold.TryGet(), num_energy.TryGet(), hud.num_coin.TryGet(),
                                hud.num_gem.TryGet(), hud.num_point.TryGet()};
    row->Lay(on, hud.IsMainUIOff(), counters);
}

// The label is the first child of the banner's first child. It is looked up once and remembered,
// which is why lb_msgMoney is mutable; a lookup that fails is tried again on the next call.
Label* StageCounters::MoneyLine() const {
    if (!lb_msgMoney) {
        GameObject* banner = HudOf(const_cast<StageCounters&>(*this)).set_msg.TryGet();
        GameObject* text = banner ? banner->TryGetChild(0) : nullptr;
        GameObject* line = text ? text->TryGetChild(0) : nullptr;
        if (line) lb_msgMoney = line->GetComponent<Label>();
    }
    return lb_msgMoney.TryGet();
}

void StageCounters::ShowMsgMoneyText(bool view, const std::string& txt) {
    Label* line = MoneyLine();
    if (!line) return;
    const bool shown = view && !txt.empty();
    line->gameObject().SetActive(shown);
    if (shown) line->SetText(txt);
}

// Naming UI_MainRoot calls the base's version directly, so an override in the HUD would not be
// entered from here.
void StageCounters::ShowMessageText(const std::string& txt, bool ef, int posY) {
    HudOf(*this).UI_MainRoot::ShowMsg(txt, ef, ShowMsgPosY(posY));
}

int StageCounters::ShowMsgPosY(int posY) {
    if (posY != -1) return posY;
    if (UI_Control::Instance().GetOpenUICount() == 0) return DefaultMsgY;
    // The foot is the canvas's; the banner's heights are above its holder.
    GameObject* banner = HudOf(*this).set_msg.TryGet();
    const float origin = banner && banner->parent() ? banner->parent()->localPosition().y : 0.0f;
    // Half the canvas below its middle is the foot, and taking off the holder's height turns that
    // into the banner's own measure. With a canvas 1200 high and the holder at 100, -600 - 100
    // gives -700, and adding 90 gives -610.
    return int(-Canvas::Size().y * 0.5f - origin) + CoveredMsgAboveBottom;
}

void StageCounters::ShowLongMessageText(const std::string& txt, bool ef, int posY) {
    HudOf(*this).UI_MainRoot::ShowLongMsg(txt, ef, ShowMsgPosY(posY));
}

// The money line is set before the banner is asked for; an empty moneyText hides the line and
// leaves a plain message.
void StageCounters::ShowMsgWithMoney(const std::string& msg, const std::string& moneyText, int posY) {
    ShowMsgMoneyText(true, moneyText);
    ShowMessageText(msg, false, posY);
}

void StageCounters::ShowLongMsgWithMoney(const std::string& msg, const std::string& moneyText, int posY) {
    ShowMsgMoneyText(true, moneyText);
    ShowLongMessageText(msg, false, posY);
}

void StageCounters::ShowMsgHud(const std::string& txt, Vec3 pos, std::function<void()> action,
                               std::function<bool()> stillDue) {
    GameObject* bubble = set_msgHud.TryGet();
    if (!bubble) return;
    if (GameObject* inner = bubble->TryGetChild(0))
        if (auto* label = inner->GetComponentInChildren<Label>(true)) label->SetText(txt);
    if (auto* follow = bubble->GetComponent<UIFollowTarget>()) follow->SetTargetPos(pos);
    // The length is counted in UTF-16 units, not bytes, so a script that takes more bytes per
    // letter is not held longer: 20 units stay for 1 + 0.1 * 20 = 3 seconds.
    const float seconds = MsgHudBaseSeconds + MsgHudSecondsPerChar * float(Utf16Length(txt));
    coMsgHud = HudOf(*this).StartCoroutine(
        MsgHudRoutine(bubble, ++msgHudTurn, seconds, std::move(action), std::move(stillDue)),
        "UI_Stage.ShowMsgHud");
}

// Ends when the time is up, when the bubble object is gone or, while it still owns the bubble,
// when stillDue turns false. The action runs after each of these, so a caller's next step is not
// lost to a newer hint.
Routine StageCounters::MsgHudRoutine(Ref<GameObject> bubble, int turn, float seconds,
                                     std::function<void()> action, std::function<bool()> stillDue) {
    auto owns = [turn] {
        UI_Stage* hud = UI_Stage::Instance();
        return hud && hud->msgHudTurn == turn;
    };
    float left = seconds;
    while (left > 0) {
        GameObject* shown = bubble.TryGet();
        if (!shown) break;
        // A routine that has lost the bubble counts as uncovered, so its time runs on even behind
        // a screen and its action still comes.
        const bool covered = owns() && StageCovered();
        if (owns()) {
            if (stillDue && !stillDue()) break;
            shown->SetActive(!covered);
        }
        // A hint with a lesson waits behind screens while the lesson is due; any other hint's
        // moment passes on the clock, so it does not come back over a stage that has moved on.
        if (!covered || !stillDue) left -= Time::deltaTime();
        co_await WaitFrame{};
    }
    if (GameObject* shown = bubble.TryGet(); shown && owns()) shown->SetActive(false);
    if (action) action();
}

GameObject* StageCounters::DotOf(GameObject& parent) {
    return FindDot(parent);
}

void StageCounters::InitDotMarks() {
    if (GameObject* og = dotMark_og.TryGet()) pool_dotMark.emplace(*og, &HudOf(*this).gameObject());
}

// Repeating a call adds no second dot: a dot already showing is kept where it is, and x and y
// count only for one being switched on.
void StageCounters::SetDotMark(GameObject& parent, bool on, int x, int y) {
    if (GameObject* dot = FindDot(parent)) {
        if (on) {
            dot->SetLocalScale({1, 1, 1});
            dot->SetActive(true);
        } else {
            dot->SetActive(false);
            if (pool_dotMark) pool_dotMark->ReturnCache(dot);
        }
        return;
    }
    if (!on) return;
    // A dot the button's own template carries, hidden, is used before one from the pool; a pool
    // copy given back under this button waits in the pool for whichever button asks next.
    GameObject* dot = nullptr;
    for (const auto& child : parent.Children())
        if (child->GetName() == DotName && !InPool(*child)) dot = child.get();
    if (!dot && pool_dotMark) {
        dot = pool_dotMark->GetTransFromCache();
        if (dot) dot->SetParent(&parent, false);
    }
    if (!dot) return;
    // FindDot and the search above go by this name, so a pool copy under another name could not be
    // found and switched off again.
    dot->SetName(DotName);
    Vec3 at{0, 0, 0};
    // Both must be non-zero to count as a place. The checks below pass 0, 0 and get the spot
    // worked out from the button's sprite; with no sprite the dot stays at the parent's origin.
    if (x != 0 && y != 0) {
        at = {float(x), float(y), 0};
    } else if (Sprite* sprite = FirstSprite(parent)) {
        at = DotSpot(*sprite);
    }
    dot->SetLocalPosition(at);
    dot->SetLocalScale({1, 1, 1});
    dot->SetActive(true);
}

bool StageCounters::InPool(const GameObject& dot) const {
    if (!pool_dotMark) return false;
    const auto& cached = pool_dotMark->trans_cache;
    return std::find(cached.begin(), cached.end(), Ref<GameObject>(const_cast<GameObject*>(&dot))) !=
           cached.end();
}

// Until Gem_Ads is bought the dot is on. After that it needs a gold or energy ticket above zero in
// one of the first three slots; a shorter list counts as having none in the rest.
void StageCounters::CheckShop() {
    bool on = true;
    if (Purchases::Instance().IsAlreadyPurchase(defShopIndex::Gem_Ads)) {
        const GameData& data = PlayerState::Instance().mGameData;
        on = false;
        for (int k = 0; k < TicketSlotsShown; ++k) {
            if (size_t(k) < data.ticket_gold.size() && data.ticket_gold[size_t(k)] > 0) on = true;
            if (size_t(k) < data.ticket_energy.size() && data.ticket_energy[size_t(k)] > 0) on = true;
        }
    }
    if (GameObject* button = bt_shop.TryGet()) SetDotMark(*button, on, 0, 0);
}

void StageCounters::CheckQuickMenuDotMark() {
    const bool on = enableTreasureOn || enableFishingOn || enableCraneOn || enableHerbOn || enableLibraryOn ||
                    enableMoreGameOn || enableThemeOn || enableFreeBgmOn || enableObservatoryOn;
    if (GameObject* button = bt_quickMenu.TryGet()) SetDotMark(*button, on, 0, 0);
}

void StageCounters::SetCollectionDotMark(bool on) {
    if (GameObject* button = bt_collection.TryGet()) SetDotMark(*button, on, 0, 0);
}

// Leaves enableBuildOn alone, so the next gold follow-up sets the dot back to what that flag says.
void StageCounters::ShowBuildDotMark() {
    if (GameObject* button = bt_work.TryGet()) SetDotMark(*button, true, 0, 0);
}

void StageCounters::SetWarningSocialLogin(bool on) {
    if (GameObject* button = bt_option.TryGet()) SetDotMark(*button, on, 0, 0);
}

// Below the unlock count the flag keeps its value and the menu's dot is not touched, whatever
// quickMenuCheck says. From 5 units on, an empty play list raises the flag. With quickMenuCheck
// false the caller has to refresh the menu's dot itself.
void StageCounters::CheckBgm(bool quickMenuCheck) {
    if (HudOf(*this).StageUnitCount() < Unlock_BuyBgm) return;
    enableFreeBgmOn = PlayerState::Instance().mGameData.ltPlayList.empty();
    if (quickMenuCheck) CheckQuickMenuDotMark();
}

// One unit later than CheckBgm: at 5 units the music flag is worked out while this one still
// returns early, at 6 both are.
void StageCounters::CheckTheme(bool quickMenuCheck) {
    if (HudOf(*this).StageUnitCount() < Unlock_Theme) return;
    enableThemeOn = PlayerState::Instance().mGameData.ltThemeList.empty();
    if (quickMenuCheck) CheckQuickMenuDotMark();
}

} // namespace mb
