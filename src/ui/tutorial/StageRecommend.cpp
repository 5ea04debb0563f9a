/*
 * Drives three HUD pieces from game state that is read anew at each call. The special order runs
 * in a coroutine that draws the order and, once it is full, pays it, waits and starts over with
 * the next; refreshSpecialOrder on the HUD is its lock. CheckRecommendUpgrade leaves its pick in
 * recommendWork, and UpgradeNow buys levels for that work, so a tap does nothing useful before a
 * check has found one. UpgradeNow also feeds the tap count that decides when the long-press hint
 * appears. CheckRecipeUpgrade works apart from these and sets the recipe button and its dot.
 * InitRecommend must run first to find the panel and the icon.
 */
#include "ui/tutorial/StageRecommend.h"

#include "economy/Costs.h"
#include "economy/Currencies.h"
#include "economy/Production.h"
#include "economy/Recipes.h"
#include "economy/RewardTitles.h"
#include "economy/SpecialOrder.h"
#include "economy/StagePort.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/defMoneyType.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"
#include "ui/tutorial/StageGuides.h"
#include "ui/tutorial/StageTutorial.h"

namespace mb {
namespace {

constexpr int BuildReward = 12, GoldUnit = 1, OrderBurst = 12;
// The quick upgrade's message: the place's name, and a rise of three levels or more marked.
constexpr int MarkedRise = 3, QuickUpgradeMsgY = 600;
constexpr const char* NameMarkup = "[c][00ffff]{0}[-][/c]";
// {0} is the new level and {1} the rise, so going from 10 to 20 reads "20 (+10)", with the two
// parts in different colours.
constexpr const char* RiseMarkup = "[c][00ffff]{0}[-][/c] [c][ffcc44](+{1})[-][/c]";
constexpr int TapsBeforeHint = 5;
constexpr float LongPressHintSeconds = 3;
// Places of the three numbers in the order list. Count is the last, so a size above Count proves
// that all three are there.
constexpr size_t Food = 0, Target = 1, Count = 2;

// Searches the child and what lies below it. A missing parent, child or component all give null,
// so callers need to test only the result.
template <class T>
T* PartAt(GameObject* parent, int child) {
    GameObject* at = parent ? parent->TryGetChild(child) : nullptr;
    return at ? at->GetComponentInChildren<T>(true) : nullptr;
}

GameObject* ChildAt(GameObject* parent, int child) {
    return parent ? parent->TryGetChild(child) : nullptr;
}

} // namespace

void StageRecommend::InitRecommend() {
    GameObject* main = HudOf(*this).set_mainUI.TryGet();
    if (!main) return;
    set_specialOrder = main->Find("recommend/orders/set_specialOrder");
    set_recommend = main->Find("recommend/upgrades/set_recommend");
    // Held down, the icon upgrades again and again.
    if (Button* button = set_recommend ? set_recommend->GetComponent<Button>() : nullptr)
        TimedActions::Instance().SetContinuousButton(*button);
}

// CheckSpecialOrder comes before the routine, which reads the order list when it runs.
void StageRecommend::ShowSpecialOrder() {
    if (!StagePort::Current().HasWork(OrderBoard)) {
        ViewSpecialOrder(false);
        return;
    }
    ViewSpecialOrder(true);
    SpecialOrder::Instance().CheckSpecialOrder();
    HudOf(*this).StartCoroutine(ShowSpecialOrderRoutine(false));
}

void StageRecommend::ViewSpecialOrder(bool view) {
    if (GameObject* panel = set_specialOrder.TryGet()) panel->SetActive(view);
    HudOf(*this).CheckLeftSieRoot();
}

void StageRecommend::UpdateSpecialOrder() {
    HudOf(*this).StartCoroutine(ShowSpecialOrderRoutine(true));
}

// Static, and the HUD is fetched again after every wait, since it may be destroyed while the
// routine sleeps; the routine then simply ends. With update set, a step forward also plays the
// progress effect and bounces the icon.
Routine StageRecommend::ShowSpecialOrderRoutine(bool update) {
    // One run at a time: an update during a payout shows once the payout is over.
    while (UI_Stage::Instance() && UI_Stage::Instance()->refreshSpecialOrder)
        co_await WaitFrame{};
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud) co_return;
    const std::vector<int> order = SpecialOrder::Instance().GetSpecialOrders();
    // A food or target of zero means that there is no order, which is also how PayOrder leaves a
    // list it has cleared. The test keeps FillOrder from dividing by a zero target as well.
    if (order.size() <= Count || order[Food] * order[Target] == 0) co_return;
    // Taken only after the early exits, so those need not release it.
    hud->refreshSpecialOrder = true;
    hud->FillOrder(order[Food], order[Target], order[Count]);
    GameObject* icon = ChildAt(hud->set_specialOrder.TryGet(), OrderIcon);
    // With a target of 10, a count of 9 ends here after the redraw, while 10 goes on to the payout
    // below.
    if (order[Count] < order[Target]) {
        if (update) {
            hud->PlayOrderEffect(ProgressEffect);
            if (icon) MotionHelpers::Instance().ScaleTweenButton(*icon);
        }
        if (GameObject* full = ChildAt(icon, OrderFull)) full->SetActive(false);
        hud->refreshSpecialOrder = false;
        co_return;
    }
    if (icon) MotionHelpers::Instance().ScaleTweenButton(*icon);
    if (GameObject* full = ChildAt(icon, OrderFull)) full->SetActive(true);
    hud->PlayOrderEffect(ProgressEffect);
    co_await WaitSeconds{OrderPayWait};
    if (!(hud = UI_Stage::Instance())) co_return;
    hud->PayOrder();
    co_await WaitSeconds{OrderNextWait};
    if (!(hud = UI_Stage::Instance())) co_return;
    // PayOrder hid the icon; it comes back here, just before the next order is drawn into it.
    if (GameObject* shown = ChildAt(hud->set_specialOrder.TryGet(), OrderIcon)) shown->SetActive(true);
    // Must be released before the nested run, which waits for this same flag at its start and
    // would otherwise wait forever on the run that is waiting for it.
    hud->refreshSpecialOrder = false;
    co_await ShowSpecialOrderRoutine(false);
    if ((hud = UI_Stage::Instance())) hud->refreshSpecialOrder = false;
}

// The caller must make sure that target is not zero. An unknown food leaves the pictures as they
// were, but the bar and the text still change.
void StageRecommend::FillOrder(int food, int target, int count) {
    GameObject* panel = set_specialOrder.TryGet();
    GameObject* icon = ChildAt(panel, OrderIcon);
    if (const Entity_Food::Param* row = AssetManager::Instance().asset_food.list.Find(food)) {
        if (auto* sprite = PartAt<Sprite>(icon, OrderFood)) sprite->SetSprite(row->resName);
        if (auto* dish = PartAt<Sprite>(icon, OrderDish)) dish->SetSprite(Format("dish{0}", row->type));
    }
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0 until
    // the order is full.
    if (auto* bar = PartAt<ProgressBar>(panel, OrderBar)) bar->SetValue(float(count) / float(target));
    if (auto* label = PartAt<Label>(panel, OrderCount)) label->SetText(Format("{0} / {1}", count, target));
}

void StageRecommend::PlayOrderEffect(int child) {
    if (auto* effect = PartAt<ParticleSystem>(set_specialOrder.TryGet(), child)) effect->Play();
}

void StageRecommend::PayOrder() {
    SpecialOrder& orders = SpecialOrder::Instance();
    // The reward has to come before RefreshSpecialOrder below, which moves on from the finished
    // order.
    orders.RewardSpecialOrder();
    GameObject* panel = set_specialOrder.TryGet();
    UI_Stage& hud = HudOf(*this);
    if (panel) hud.ShowMoneyParticle(panel->position(), defMoneyType::GOLD, false, OrderBurst);
    hud.RefreshGoldUI();
    orders.RefreshSpecialOrder();
    // With no dish left to ask for, the paid order is cleared rather than paid again and again.
    std::vector<int>& order = orders.GetSpecialOrders();
    // A count still at or over the target after the refresh means that the finished order is still
    // there. A list of 4, 10, 10 becomes 0, 0, 0, written through the reference into
    // SpecialOrder's own list, and the next run of the routine stops at its zero test.
    if (order.size() > Count && order[Target] > 0 && order[Count] >= order[Target]) {
        order.assign(order.size(), 0);
        DataManager::Instance().SaveSpecialOrder();
    }
    PlayOrderEffect(PayEffect);
    if (GameObject* icon = ChildAt(panel, OrderIcon)) icon->SetActive(false);
}

// Picks the cheapest upgrade that the gold covers and shows it on the icon. Returns whether the
// icon has something to offer.
bool StageRecommend::CheckRecommendUpgrade() {
    UI_Stage& hud = HudOf(*this);
    const auto works = StagePort::Current().Works();
    if (hud.IsMainUIOff() || int(works.size()) < RecommendFromWorks) {
        ShowRecommendUpgradeIcon(false);
        return false;
    }
    // Emptied first, so that an earlier pick does not survive a search that finds nothing
    // affordable.
    recommendWork = nullptr;
    BigNumber best;
    const BigNumber gold = Currencies::Instance().GetGold();
    for (const std::shared_ptr<Work>& work : works) {
        if (!work->_asset || !work->_data || work->_asset->type > RecommendMaxType) continue;
        if (work->_data->_level >= LevelCap) continue;
        BigNumber cost = Costs::Instance().GetWorkUpgradeCost(*work->_asset, work->_data->_level);
        // A zero best stands for nothing found yet. With 500 gold and costs of 300, 200, 200 and
        // 900, the first 200 wins: the second is not strictly lower and 900 is out of reach.
        if (gold >= cost && (best.IsZero() || cost < best)) {
            recommendWork = work;
            best = cost;
        }
    }
    if (!recommendWork) {
        ShowRecommendUpgradeIcon(false);
        return false;
    }
    GameObject* icon = set_recommend.TryGet();
    RewardTitles::Instance().SetRewardIcon(BuildReward, recommendWork->_asset->index,
                                           PartAt<Sprite>(icon, RecommendIcon), nullptr, "", false);
    if (auto* level = PartAt<Label>(icon, RecommendLevel))
        level->SetText(ViewStrings::LevelText(recommendWork->_data->_level));
    if (auto* cost = PartAt<Label>(icon, RecommendCost))
        cost->SetText(NumberTexts::Instance().GetStringNumber(best, GoldUnit));
    ShowRecommendUpgradeIcon(true);
    return true;
}

void StageRecommend::ShowRecommendUpgradeIcon(bool on) {
    GameObject* icon = set_recommend.TryGet();
    if (!icon) return;
    // Read before SetActive, as only a real change restarts the guide's idle time. Repeated calls
    // with the same value let the time run on until it passes IdleBeforeGuide and the bubble
    // shows.
    const bool was = icon->activeSelf();
    icon->SetActive(on);
    Spawn* stage = Spawn::Instance();
    if (was != on && stage) stage->ResetUpgradeGuideTime();
    if (on && stage && stage->upgradeGuideTime > IdleBeforeGuide)
        HudOf(*this).ShowUpgradeGuide(eGuideType::Upgrade);
}

void StageRecommend::OnRecommendTap() {
    UpgradeNow();
}

void StageRecommend::UpgradeNow() {
    UI_Stage& hud = HudOf(*this);
    // The local copy keeps the same work to the end, even if a new check replaces recommendWork in
    // the meantime.
    std::shared_ptr<Work> work = recommendWork;
    if (!work || !work->_data || !work->_asset) {
        ShowRecommendUpgradeIcon(false);
        return;
    }
    // Counted before the purchase is tried, so a tap that buys nothing still counts and still
    // plays the effect.
    CountQuickTap();
    if (auto* effect = PartAt<ParticleSystem>(set_recommend.TryGet(), RecommendEffect)) effect->Play();
    // Has to be read before UpgradeWork, which raises the level in this same data.
    const int oldLevel = work->_data->_level;
    if (!Costs::Instance().UpgradeWork(*work, true)) return;
    Spawn* stage = Spawn::Instance();
    if (stage) stage->SetFlagRender(*work);
    const int newLevel = work->_data->_level;
    std::string shown = Localization::Change_ThousandSeparator(newLevel);
    // From 10 to 20 the rise is marked; from 10 to 11 or 12 only the plain new level is shown.
    if (newLevel - oldLevel >= MarkedRise) shown = Format(RiseMarkup, shown, newLevel - oldLevel);
    const std::string name = Localization::Get("title_build" + std::to_string(work->_asset->index));
    hud.ShowMsg(Localization::Format("smg_quickUpgrade", Format(NameMarkup, name),
                                     Localization::Change_ThousandSeparator(oldLevel), shown),
                true, QuickUpgradeMsgY);
    if (stage) stage->ShowUpgradeWorkEf(*work);
    // Names the Upgrade bubble; the LongPress one is ended by the timer in CountQuickTap.
    hud.ShowGuideLongPressOff(eGuideType::Upgrade);
}

// Single taps are counted until the player holds the icon down; the sixth tap of one who never has
// shows how, for three seconds.
void StageRecommend::CountQuickTap() {
    // Once set, whether by a held press or by the hint itself, this flag ends the counting for
    // good.
    if (guide_longButton) return;
    // Only the player's own tap on the icon counts; a held press repeating, or a tool calling in, shows
    // that the hint is not needed.
    GameObject* icon = set_recommend.TryGet();
    Button* own = icon ? icon->GetComponent<Button>() : nullptr;
    if (!own || Button::current() != own || TimedActions::Instance().repeatingPress) {
        guide_longButton = true;
        return;
    }
    UI_Stage& hud = HudOf(*this);
    // The count is tested before it is raised: the first five taps see 0 to 4, and the sixth sees
    // 5 and brings the hint.
    if (upgradeClickCount >= TapsBeforeHint) {
        guide_longButton = true;
        hud.ShowUpgradeGuide(eGuideType::LongPress);
        // Static because the delayed action takes its address and the wait outlasts this call.
        static const WaitSeconds hintFor{LongPressHintSeconds};
        TimedActions::Instance().DoDelayAction(
            "UpgradeNow",
            [] {
                if (UI_Stage* stage = UI_Stage::Instance())
                    stage->ShowGuideLongPressOff(eGuideType::LongPress);
            },
            &hintFor);
    }
    hud.CloseJini();
    ++upgradeClickCount;
}

void StageRecommend::UIOn_SpecialOrder() {
    UI_Control::Instance().UIOn_SpecialOrder();
}

// Returns the first row in table order whose next level the energy covers, not the cheapest one,
// or null when there is none or too few works are built.
const Entity_Food::Param* StageRecommend::CheckRecipeUpgrade() {
    UI_Stage& hud = HudOf(*this);
    GameObject* button = hud.bt_recipe.TryGet();
    if (int(Production::Instance().GetWorkDataAll().size()) < RecipeFromWorks) {
        if (button) button->SetActive(false);
        return nullptr;
    }
    if (button) button->SetActive(true);
    const int kitchens = StagePort::Current().GetCookWorkCount();
    const BigNumber energy = Currencies::Instance().GetEnergy();
    const Recipes& recipes = Recipes::Instance();
    // Reset before the search, so the dot goes out when nothing is found.
    hud.enableRecipeOn = false;
    const Entity_Food::Param* found = nullptr;
    for (const Entity_Food::Param* row : AssetManager::Instance().asset_food.list) {
        // Food types count from 0, so two kitchens open types 0 and 1.
        if (row->type >= kitchens) continue;
        auto recipe = recipes.GetRecipe(row->index);
        if (!recipe || recipe->_level >= RecipeMaxLevel) continue;
        if (energy < recipes.GetRecipeNeedEnergy(*row, recipe->_level)) continue;
        hud.enableRecipeOn = true;
        if (hud.CheckTutorial(TUTORIAL::Recipe)) hud.ShowGuideOn(button, 0, false);
        found = row;
        break;
    }
    if (button) hud.SetDotMark(*button, hud.enableRecipeOn, 0, 0);
    hud.CheckQuickMenuDotMark();
    return found;
}

} // namespace mb
