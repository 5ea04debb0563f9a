/*
 * Carries out a list of orders that give a player something or take it back.
 * Receive_Private_Reward sends each order by the sign of its count to Grant or TakeBack, and there
 * the order's index picks the action. What the count means depends on that code: an amount, a
 * row's id, a season, a level or an exponent. The helpers change the game data held by DataManager
 * and call its save methods, or pass rewards on to its mail and reward methods. Many act only in
 * certain scenes and otherwise return without doing anything.
 */
#include "net/PrivateRewards.h"

#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Faults.h"
#include "flow/DayRefresh.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/defRewardType.h"
#include "net/ServerManager.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace mb {
namespace {

using R = defRewardType;

constexpr int AchievementTreasure = 5;
// An exponent rather than an amount: the gold and energy resets both pass it to PowerOfTen.
constexpr int ResetAmountExponent = 2;
constexpr int AbuseGems = 3000;
constexpr int ChapterMissionEvent = 11;
// Work rows that are bought: 8 with a package, 11 and 12 as event works.
constexpr int PackageWork = 8;
constexpr int EventWorkA = 11;
constexpr int EventWorkB = 12;
constexpr const char* GoldRecover = "Gold Recover";
constexpr const char* EnergyRecover = "RecipePoint Recover";
// Season rewards that a season order never mails: gems and the time tickets.
constexpr int NotMailedBySeason[] = {R::GEM, 1101, 1102, 1103, 1201, 1202, 1203};
// Package contents whose value is an amount, and so may be taken back by a negative one; an id (a
// lamp, theme, skin, place) or a package inside a package never is.
constexpr int AmountTypes[] = {R::GOLD,       R::ENERGY,    R::GEM,         R::COIN, R::TRAVEL_POINT,
                               R::PLAY_POINT, R::GOLD_TIME, R::ENERGY_TIME, 1101,    1102,
                               1103,          1201,         1202,           1203,    1301,
                               1302,          R::TICKET_ADS};

DataManager& Dm() {
    return DataManager::Instance();
}
AssetManager& Assets() {
    return AssetManager::Instance();
}

template <class List>
bool Contains(const List& list, int value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

// Orders that touch placed works ask for this scene; those that mail event or pass rewards ask
// only for InPlayScene. An order that fails its check is dropped without a report, and nothing
// here keeps it for later.
bool InStage() {
    return SceneFlow::IsStageScene();
}
bool InPlayScene() {
    return SceneFlow::IsGamePlayScene();
}

void MailedReward(int rewardType, int rewardValue) {
    Dm().GetReward(rewardType, rewardValue, true, "", false, true);
}

void Mail(const PrivateReward& r, const std::string& text) {
    Dm().AddMail(r.type, r.index, r.count, text, true);
}

// Adds in 64 bits so that the sum cannot overflow before it is clamped. 50 held with a change of
// -80 gives 0, and a sum above the largest int stays at the largest int.
int NotBelowZero(int held, int change) {
    int64_t sum = int64_t(held) + change;
    return int(std::max<int64_t>(0, std::min<int64_t>(sum, std::numeric_limits<int>::max())));
}

// For the recover orders the argument is the order's count, so a count of 6 mails BigNumber(1.0f,
// 6), not six of anything.
BigNumber PowerOfTen(int exponent) {
    return BigNumber(1.0f, exponent);
}

// --- Works.

void OwnEventWork(const PrivateReward& r) {
    // The count is the key of a work row here, not a quantity.
    const Entity_Work::Param* row = Assets().asset_work.list.Find(r.count);
    if (!row) return;
    if (row->type == PackageWork || row->type == EventWorkA || row->type == EventWorkB)
        Dm().AddPremiumBuild(r.count, true);
}

// This order uses its fields differently from the others: the index is the code, the type is the
// work's key and the count is the level to set.
void SetEventWorkLevel(const PrivateReward& r) {
    Spawn* stage = Spawn::Instance();
    if (!InStage() || !stage) return;
    int workIndex = r.type;
    const Entity_Work::Param* row = Assets().asset_work.list.Find(workIndex);
    if (!row || (row->type != EventWorkA && row->type != EventWorkB)) return;
    Dm().AddPremiumBuild(workIndex, true);
    // A work already on the stage only has its level overwritten, which may also lower it.
    // Otherwise new data is made at that level, marked as stored and loaded into the stage. Both
    // ways end in the same save.
    if (std::shared_ptr<Work> work = stage->WorkRegistry::GetWork(workIndex)) {
        work->_data->_level = r.count;
    } else {
        std::shared_ptr<WorkData> data = Dm().AddWorkData(*row, r.count, 0, 0);
        data->_isStored = 1;
        stage->LoadWorkByData(data, false, true);
    }
    Dm().SaveWorkData();
}

// Reached from TakeBack with a negative count whose size is the work's key: -803 means work 803.
void RemoveBoughtWork(const PrivateReward& r) {
    Spawn* stage = Spawn::Instance();
    if (!InStage() || !stage) return;
    int workIndex = -r.count;
    const Entity_Work::Param* row = Assets().asset_work.list.Find(workIndex);
    if (!row) return;
    // The work leaves the stage whatever its type, while the premium list below changes only for
    // the three bought types.
    stage->StageBuilding::RemoveWork(workIndex);
    DataManager& dm = Dm();
    auto& premium = dm.mGameData.ltPremiumBuild;
    if (row->type == PackageWork) {
        std::erase(premium, workIndex);
        // Looks for the shop package that contains this work, so that its purchase is removed
        // along with the work. The search stops at the first match: if two packages hold the work,
        // only the earlier one in the table is affected.
        for (const Entity_Shop::Param* shop : Assets().asset_shop.list) {
            if (shop->rewardType != R::PACKAGE && shop->rewardType != R::PACKAGE2) continue;
            auto contents = dm.UnpackPackage(*shop);
            bool holdsWork = std::ranges::any_of(contents, [&](const Entity_Package::Param* item) {
                return item->rewardType == R::BUILD && item->rewardValue == workIndex;
            });
            if (!holdsWork) continue;
            dm.RemovePurchase(*shop);
            break;
        }
    } else if (row->type == EventWorkA || row->type == EventWorkB) {
        std::erase(premium, workIndex);
    }
    dm.SavePremiumBuild();
}

// --- Events and passes.

// The main event moves on to the season after the one just granted.
void AdvanceMainEvent(int season) {
    // Granting season 3 while the event is at 3 moves it to 4. If it is already at 5 nothing
    // happens, so an order for an old season never sets the event back.
    if (season >= Dm().mGameData.mainEvent._index) Dm().ResetMainEvent(season + 1);
}

// Mails either the normal reward or the two premium ones of every row in the season, never both
// sets; a player due both needs two orders.
void BeginnerRewards(const PrivateReward& r, bool premium) {
    if (!InPlayScene()) return;
    for (const Entity_EventBeginner::Param* row : Assets().asset_eventBeginner.list) {
        if (row->season != r.count) continue;
        if (premium) {
            MailedReward(row->rewardTypeP1, row->rewardValueP1);
            MailedReward(row->rewardTypeP2, row->rewardValueP2);
        } else {
            MailedReward(row->rewardType, row->rewardValue);
        }
    }
    // Runs even if no row matched. When the normal and premium orders for season 3 both arrive,
    // the first moves the event from 3 or below to 4 and the second leaves it there.
    AdvanceMainEvent(r.count);
}

// Unlike BeginnerRewards, one order mails all three rewards of each row, and the main event stays
// where it is.
void DailySeasonRewards(const PrivateReward& r) {
    if (!InPlayScene()) return;
    for (const auto* row : Assets().asset_eventDaily_Season.list) {
        if (row->season != r.count) continue;
        MailedReward(row->rewardType, row->rewardValue);
        MailedReward(row->rewardTypeP1, row->rewardValueP1);
        MailedReward(row->rewardTypeP2, row->rewardValueP2);
    }
}

std::vector<const Entity_SeasonEvent::Param*> SeasonRows(int season) {
    std::vector<const Entity_SeasonEvent::Param*> rows;
    for (const Entity_SeasonEvent::Param* row : Assets().asset_seasonEvent.list)
        if (row->season == season) rows.push_back(row);
    return rows;
}

void SeasonRewardsAll(const PrivateReward& r) {
    if (!InPlayScene()) return;
    // Only rows of cost type 0 count here. SeasonRewardTarget and SeasonRewardsFirst apply neither
    // this test nor the list of rewards that are not mailed.
    for (const Entity_SeasonEvent::Param* row : SeasonRows(r.count))
        if (row->costType == 0 && !Contains(NotMailedBySeason, row->rewardType))
            MailedReward(row->rewardType, row->rewardValue);
}

// The count is a row's index within the current season, whereas SeasonRewardsAll reads it as the
// season itself.
void SeasonRewardTarget(const PrivateReward& r) {
    if (!InPlayScene()) return;
    for (const Entity_SeasonEvent::Param* row : SeasonRows(Dm().mGameData.seasonEvent._index))
        if (row->index == r.count) return MailedReward(row->rewardType, row->rewardValue);
}

void SeasonRewardsFirst(const PrivateReward& r) {
    if (!InPlayScene()) return;
    // A count beyond the season's rows grants the rows there are.
    auto rows = SeasonRows(Dm().mGameData.seasonEvent._index);
    // The cast relies on a count of 0 or more, which holds because negative orders go to TakeBack;
    // a -1 would turn into a huge number and grant every row. The rows are taken in table order,
    // not sorted by index.
    size_t count = std::min(rows.size(), size_t(r.count));
    for (size_t i = 0; i < count; ++i)
        MailedReward(rows[i]->rewardType, rows[i]->rewardValue);
}

void ResetSeason(const PrivateReward& r) {
    if (!InPlayScene()) return;
    // The code is the entry's index; its type is only the mail type, which a reset makes none of.
    if (r.index == R::EVENT_SEASON_ALL_INIT) Dm().InitSeasonEvent_All(true);
    if (r.index == R::EVENT_SEASON_GOODS_INIT) Dm().InitSeasonEvent_Goods(true);
    if (r.index == R::EVENT_SEASON_REWARD_INIT) Dm().InitSeasonEvent_Rewards(true);
}

void UnlockChapter(const PrivateReward& r) {
    if (!InPlayScene()) return;
    EventData& season = Dm().mGameData.seasonEvent;
    if (!Dm().IsSeasonEventActive() || season._type != ChapterMissionEvent) return;
    // A season with no chapter list has nothing to unlock.
    if (season._rewardComplete_normal.empty()) return;
    // The first entry is overwritten with the count, not raised to it, so a smaller count lowers
    // what was there.
    season._rewardComplete_normal[0] = r.count;
    Dm().SaveSeasonEvent();
}

// Both the month and the season must match; rows for the same month in another season are left
// out.
std::vector<const Entity_MontlyPass::Param*> PassRows(const Entity_MonthlyTime::Param& month) {
    std::vector<const Entity_MontlyPass::Param*> rows;
    for (const Entity_MontlyPass::Param* row : Assets().asset_monthlyPass.list)
        if (row->month == month.month && row->season == month.season) rows.push_back(row);
    return rows;
}

void MailPass(const Entity_MontlyPass::Param& row, bool premium) {
    if (premium)
        MailedReward(row.rewardTypeP, row.rewardValueP);
    else
        MailedReward(row.rewardType, row.rewardValue);
}

// The count is the key of a row in the monthly time table, so this can grant a pass other than the
// current one. PassTarget and PassFirst take the current pass instead and use the count to pick
// among its rows.
void PassAll(const PrivateReward& r, bool premium) {
    if (!InPlayScene()) return;
    const Entity_MonthlyTime::Param* month = Assets().asset_monthlyTime.list.Find(r.count);
    if (!month) return;
    for (const Entity_MontlyPass::Param* row : PassRows(*month))
        MailPass(*row, premium);
}

// Mails the first row of the current pass whose index equals the count, then stops. With no such
// row nothing is mailed.
void PassTarget(const PrivateReward& r, bool premium) {
    if (!InPlayScene()) return;
    const Entity_MonthlyTime::Param* month =
        Assets().asset_monthlyTime.list.Find(Dm().mGameData.montlyEvent._index);
    if (!month) return;
    for (const Entity_MontlyPass::Param* row : PassRows(*month))
        if (row->index == r.count) return MailPass(*row, premium);
}

void PassFirst(const PrivateReward& r, bool premium) {
    if (!InPlayScene()) return;
    const Entity_MonthlyTime::Param* month =
        Assets().asset_monthlyTime.list.Find(Dm().mGameData.montlyEvent._index);
    if (!month) return;
    auto rows = PassRows(*month);
    // As with the season rows, a count of 50 against 30 rows gives 30, and 0 gives none.
    size_t count = std::min(rows.size(), size_t(r.count));
    for (size_t i = 0; i < count; ++i)
        MailPass(*rows[i], premium);
}

// --- Amounts set outright.

void SetGold(const BigNumber& gold) {
    DataManager& dm = Dm();
    // The old amount has to be copied before the field is overwritten, because the save call takes
    // it. SetEnergy and SetGems keep the same order.
    BigNumber old = dm.mGameData.gold;
    dm.mGameData.gold = gold;
    dm.SaveGoldData(old);
}

void SetEnergy(const BigNumber& energy) {
    DataManager& dm = Dm();
    BigNumber old = dm.mGameData.energy;
    dm.mGameData.energy = energy;
    dm.SaveEnergyData(old);
}

void SetGems(int gems) {
    DataManager& dm = Dm();
    int old = dm.mGameData.gem;
    dm.mGameData.gem = gems;
    dm.SaveGemData(old);
}

void ClearMail() {
    Dm().mGameData.ltMailData.clear();
    Dm().SaveMailData();
}

void TesterMode() {
    if (!InPlayScene()) return;
    ServerManager::Instance().uType = R::UTYPE;
    // The tower has no tester button; the mode still holds there.
    if (InStage()) {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->SetActiveHid();
    }
}

void DefaultGrant(const PrivateReward& r) {
    DataManager& dm = Dm();
    if (R::IsTravelItem(r.index)) return dm.AddTravelItem(r.index, r.count);
    // A reward that has an icon goes to the mailbox under its title; one without is granted at
    // once. Travel items have already left above, so neither path sees them.
    if (!dm.GetRewardIcon(r.index, r.count, false).sprite.empty())
        Mail(r, dm.GetRewardTitle(r.index, r.count, true).first);
    else
        dm.GetReward(r.index, r.count, false, "", false, false);
}

// --- Taking back.

void TakeBackPurchase(int shopIndex) {
    DataManager& dm = Dm();
    const Entity_Shop::Param* shop = Assets().asset_shop.list.Find(shopIndex);
    // The contents are touched only if RemovePurchase returns true; on false the order ends here
    // and no amount is deducted.
    if (!shop || !dm.RemovePurchase(*shop)) return;
    // Each amount is granted again with its sign turned: a package of 500 gold and a skin gives
    // -500 gold and leaves the skin alone.
    for (const Entity_Package::Param* item : dm.UnpackPackage(*shop))
        if (Contains(AmountTypes, item->rewardType))
            dm.GetReward(item->rewardType, -item->rewardValue, false, "", false, false);
}

// The equipment stays in the player's list; only its level and experience go back to 0. The
// argument is the asset index, and an item the player does not own changes nothing.
void ResetEquipment(int assetIndex) {
    DataManager& dm = Dm();
    auto& owned = dm.mGameData.ltEquipData;
    auto it =
        std::ranges::find_if(owned, [&](const auto& equip) { return equip->_assetIndex == assetIndex; });
    if (it == owned.end()) return;
    (*it)->_level = 0;
    (*it)->_exp = 0;
    dm.SaveEquipData();
}

// The default branch is the balloon skins: TakeBack calls this with the four skin codes only, so a
// new skin kind needs its own case here.
void RemoveSkin(int kind, int skin) {
    DataManager& dm = Dm();
    GameData& game = dm.mGameData;
    switch (kind) {
    case R::SKIN_WORK:
        std::erase(game.ownWorkSkins, skin);
        return dm.SaveOwnWorkSkinsData();
    case R::SKIN_SIGN:
        std::erase(game.ownSignSkins, skin);
        return dm.SaveOwnSignSkinsData();
    case R::SKIN_TIMER:
        std::erase(game.ownTimerSkins, skin);
        return dm.SaveOwnTimerSkinsData();
    default:
        std::erase(game.ownBalloonSkins, skin);
        return dm.SaveOwnBalloonSkinsData();
    }
}

// Stops at the first failed consume. Taking 5 from a player with 3 tickets uses those 3 and ends
// on the fourth try, so a very large count does not keep the loop running.
template <class Consume>
void ConsumeTickets(int count, Consume consume) {
    for (int i = 0; i < count && consume(); ++i) {}
}

// Collects the units that sit in the stage's works, skipping works without a unit or unit data,
// since RenumberUnits reads every pointer it is given.
void RefreshUnits() {
    Spawn* stage = Spawn::Instance();
    if (!InStage() || !stage) return;
    std::vector<std::shared_ptr<UnitData>> units;
    for (const auto& work : stage->GetWorkAll())
        if (work && work->_unit && work->_unit->_data) units.push_back(work->_unit->_data);
    DataManager& dm = Dm();
    PrivateRewards::RenumberUnits(units, dm.MaxUnitIndex());
    dm.SaveUnitData();
    // The stored maximum may no longer fit the new indices, so it is reset after the renumbering
    // has used it.
    dm._maxUnitIndex = -1;
}

} // namespace

// Gives the units the indices from 0 up to one less than their number, moving as few as possible.
// A unit keeps its index if it lies in that range and no earlier unit has claimed it. Indices 0, 0
// and 5 leave the first unit at 0, while the other two are set aside and become 1 and 2.
void PrivateRewards::RenumberUnits(const std::vector<std::shared_ptr<UnitData>>& units, int nextIndex) {
    std::set<int> free;
    for (int i = 0; i < int(units.size()); ++i)
        free.insert(i);
    std::vector<std::shared_ptr<UnitData>> misplaced;
    for (const auto& unit : units)
        if (!free.erase(unit->_index)) misplaced.push_back(unit);
    // Runs only after every unit has had the chance to keep its index; assigning during the first
    // pass could take a number that a later unit already holds rightly. The set is ordered, so its
    // first element is the lowest free index.
    for (const auto& unit : misplaced) {
        if (free.empty()) {
            unit->_index = nextIndex++;
        } else {
            unit->_index = *free.begin();
            free.erase(free.begin());
        }
    }
}

void PrivateRewards::Receive_Private_Reward(const std::vector<PrivateReward>& private_reward) {
    for (const PrivateReward& reward : private_reward) {
        // One order that fails is reported and skipped; the others, and the block check, still run.
        try {
            // Zero counts as a grant, which lets codes that ignore the count, such as CLEARMAIL or
            // RESETGOLD, work with it. UNITSREFRESH is handled only by TakeBack, so it needs a
            // negative count, of any size.
            if (reward.count >= 0)
                Grant(reward);
            else
                TakeBack(reward);
        } catch (const std::exception& error) {
            Faults::Report("private reward", fmt::format("{}:{}", reward.index, reward.count), error.what());
        }
    }
}

// Expects a count of 0 or more. A code without a case of its own ends in DefaultGrant, so an
// unlisted reward type is still mailed or granted.
void PrivateRewards::Grant(const PrivateReward& r) {
    DataManager& dm = Dm();
    switch (r.index) {
    case R::FISH:
        dm.AddNewFish(true, r.count);
        return;
    case R::BUILD:
        return OwnEventWork(r);
    case R::TOWER_PROP:
        dm.AddPropData(r.count, 1, true);
        return;
    case R::TICKET_CHANGE_NORMAL:
    case R::TICKET_CHANGE_SPECIAL:
        return Mail(r, "");
    case R::TICKET_ADS:
        dm.AddSpecialItem(R::TICKET_ADS, r.count);
        return;
    case R::MISSION_POINT:
        return dm.AddEventPass_Point(r.count);
    case R::EVENT_WORK_LEVEL:
        return SetEventWorkLevel(r);
    case R::REFRESHDAY:
        if (!InStage() || !Spawn::Instance()) return;
        // One order must not hang the game or flood the mailbox.
        DayRefresh::ForceRefreshDay(std::min(r.count, PrivateRewards::MaxRefreshDays));
        return;
    case R::PURCHASEITEM:
        dm.PurchaseSuccess(r.count);
        return;
    case R::GOLDTOOL:
        dm.AddMail(r.type, R::GOLD, PowerOfTen(r.count), GoldRecover);
        return;
    case R::ENERGYTOOL:
        dm.AddMail(r.type, R::ENERGY, PowerOfTen(r.count), EnergyRecover);
        return;
    case R::RESETGOLD:
        return SetGold(PowerOfTen(ResetAmountExponent));
    case R::RESETENERGY:
        return SetEnergy(PowerOfTen(ResetAmountExponent));
    case R::EQUIPLEVEL1:
    case R::EQUIPLEVEL2:
    case R::EQUIPLEVEL3:
    case R::EQUIPLEVEL4:
        // Relies on the four codes being consecutive: EQUIPLEVEL1 gives level 1 and EQUIPLEVEL3
        // gives level 3.
        dm.SetEqupLvForce(r.index - R::EQUIPLEVEL1 + 1);
        return;
    case R::ACHIEVEMENT_5:
        dm.SetAchieveLevelForce(AchievementTreasure, 1);
        return;
    case R::CLEARGEM:
        return SetGems(0);
    case R::EVENTITEM:
        dm.mGameData.seasonEvent._unlockValue = NotBelowZero(dm.mGameData.seasonEvent._unlockValue, r.count);
        dm.SaveSeasonEvent();
        return;
    case R::EVENT7_NORMAL:
        return BeginnerRewards(r, false);
    case R::EVENT7_PREMIUM:
        return BeginnerRewards(r, true);
    case R::EVENT7_SEASON:
        return DailySeasonRewards(r);
    case R::ADSEXP:
        dm.AddAdsExp(r.count);
        return;
    case R::EVENT_SEASON:
        return SeasonRewardsAll(r);
    case R::EVENT_SEASON_TARGET:
        return SeasonRewardTarget(r);
    case R::EVENT_SEASON_PARTIAL:
        return SeasonRewardsFirst(r);
    case R::EVENT_SEASON_ALL_INIT:
    case R::EVENT_SEASON_GOODS_INIT:
    case R::EVENT_SEASON_REWARD_INIT:
        return ResetSeason(r);
    case R::EVENT_CHAPTERMISSION_UNLOCKCHAPTER:
        return UnlockChapter(r);
    case R::CLEARMAIL:
        return ClearMail();
    case R::MONTHLY_PASS_NORMAL_ALL:
        return PassAll(r, false);
    case R::MONTHLY_PASS_NORMAL_TARGET:
        return PassTarget(r, false);
    case R::MONTHLY_PASS_NORMAL_PARTIAL:
        return PassFirst(r, false);
    case R::MONTHLY_PASS_PREMIUM_ALL:
        return PassAll(r, true);
    case R::MONTHLY_PASS_PREMIUM_TARGET:
        return PassTarget(r, true);
    case R::MONTHLY_PASS_PREMIUM_PARTIAL:
        return PassFirst(r, true);
    case R::ABUSE_BLOCK:
        ClearMail();
        dm.SetAchieveLevelForce(AchievementTreasure, 1);
        // The gems are set to this amount, not capped at it, so a player holding fewer ends up
        // with more.
        SetGems(AbuseGems);
        dm.SetEqupLvForce(1);
        return;
    case R::UTYPE:
        return TesterMode();
    default:
        // The limited tickets are recognised by range, so every code between these two counts as
        // one. The test must come before DefaultGrant, which would treat them as ordinary rewards.
        // TakeBack uses the same range.
        if (r.index >= R::TICKET_CHANGE_LIMITED_CHERRYBLOSSOM && r.index <= R::TICKET_CHANGE_LIMITED_NIGHTSKY)
            return Mail(r, "");
        return DefaultGrant(r);
    }
}

// Expects a negative count. Where the count is an amount it is passed on with its sign; where it
// names something, or says how many tickets to consume, its size is used: EQUIP with -12 resets
// equipment 12.
void PrivateRewards::TakeBack(const PrivateReward& r) {
    DataManager& dm = Dm();
    GameData& game = dm.mGameData;
    // The count's size, never overflowing for the least int.
    int size = r.count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -r.count;
    switch (r.index) {
    case R::GEM:
        // With 100 gems held, a count of -250 leaves 0, not a debt. Coins, travel points and play
        // points follow the same rule.
        return SetGems(NotBelowZero(game.gem, r.count));
    case R::COIN:
        game.coin = NotBelowZero(game.coin, r.count);
        return dm.SaveCoinData();
    case R::EQUIP:
        return ResetEquipment(size);
    case R::BUILD:
        return RemoveBoughtWork(r);
    case R::SPECIALGUEST:
        return dm.RemoveGuest(size);
    case R::PUDDING:
    case R::MACARON:
    case R::JAM_2:
    case R::JAM_3:
    case R::JAM_4:
    case R::JAM_5:
        return dm.AddOtherFishItem(r.index, r.count, false);
    case R::SKIN_WORK:
    case R::SKIN_SIGN:
    case R::SKIN_TIMER:
    case R::SKIN_BALLOON:
        return RemoveSkin(r.index, size);
    case R::TRAVEL_POINT:
        game.travelPoint = NotBelowZero(game.travelPoint, r.count);
        return dm.SaveTravelPoint();
    case R::PLAY_POINT:
        game.playPoint = NotBelowZero(game.playPoint, r.count);
        return dm.SavePlayPointData();
    case R::TOWER_PROP:
        return dm.RemovePropData(size, 1);
    case R::TICKET_CHANGE_NORMAL:
        return ConsumeTickets(size, [&] { return dm.ConsumeChangeTicketNormal(); });
    case R::TICKET_CHANGE_SPECIAL:
        return ConsumeTickets(size, [&] { return dm.ConsumeChangeTicketSpecial(); });
    case R::TICKET_ADS:
        return dm.AddSpecialItem(R::TICKET_ADS, r.count);
    case R::MISSION_POINT:
        // The points stay at 0 or more.
        return dm.AddEventPass_Point(r.count);
    case R::PURCHASEITEM:
        return TakeBackPurchase(size);
    case R::EVENTITEM:
        game.seasonEvent._unlockValue = NotBelowZero(game.seasonEvent._unlockValue, r.count);
        return dm.SaveSeasonEvent();
    case R::UNITSREFRESH:
        return RefreshUnits();
    default:
        if (r.index >= R::TICKET_CHANGE_LIMITED_CHERRYBLOSSOM && r.index <= R::TICKET_CHANGE_LIMITED_NIGHTSKY)
            return ConsumeTickets(size, [&] { return dm.ConsumeChangeTicketLimited(r.index); });
        // Apart from limited tickets, travel items are the only unlisted codes that can be taken
        // back. Any other is ignored here, unlike in Grant.
        if (R::IsTravelItem(r.index)) dm.AddTravelItem(r.index, r.count);
        return;
    }
}

} // namespace mb
