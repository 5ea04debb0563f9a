/*
 * Runs a panel of shortcut commands that change the game directly: balances, collections, work
 * places, cat types and the stored state. Quick commands edit a manager or the shared GameData
 * and, where they write fields themselves, save afterwards. Long ones are coroutines that raise
 * the working flag, do a little per step with waits between, and lower the flag at the end if the
 * panel still exists. ValidCheck reads that flag together with the user type, and OnDisable lowers
 * it when the panel is hidden. Two commands leave through a scene change, after which
 * AfterSceneReset drops the state held in memory.
 */
#include "ui/options/UI_Master.h"

#include "cats/UnitFactory.h"
#include "collections/Achievements.h"
#include "collections/ChangeTickets.h"
#include "collections/Decorations.h"
#include "collections/Equipment.h"
#include "collections/Fish.h"
#include "collections/Furniture.h"
#include "collections/GuestsAndItems.h"
#include "collections/SeasonEvents.h"
#include "collections/Skins.h"
#include "economy/Abilities.h"
#include "economy/Currencies.h"
#include "economy/FoodMarket.h"
#include "economy/ForestSize.h"
#include "economy/Mailbox.h"
#include "economy/Recipes.h"
#include "economy/Rewards.h"
#include "economy/SideIncomes.h"
#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "flow/GameManager.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/NumberTexts.h"
#include "foundation/Process.h"
#include "foundation/Singleton.h"
#include "foundation/TimedActions.h"
#include "foundation/defRewardType.h"
#include "net/ServerManager.h"
#include "stage/Spawn.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

using M = UI_Master;
// Methods are bound to text names here, so renaming a method leaves its string as it was, and a
// changed string no longer matches whatever refers to it. The last five names share NoEffect,
// which keeps them resolvable without a handler of their own.
const RegisterComponent<UI_Master> registration("UI_Master",
                                                {{"GetExtraGold", &M::GetExtraGold},
                                                 {"GetExtraEnergy", &M::GetExtraEnergy},
                                                 {"ResetGold", &M::ResetGold},
                                                 {"InputGold", &M::InputGold},
                                                 {"ResetEnergy", &M::ResetEnergy},
                                                 {"InputEnergy", &M::InputEnergy},
                                                 {"GetInputAmount", &M::GetInputAmount},
                                                 {"CloseInput", &M::CloseInput},
                                                 {"SetFullGold", &M::SetFullGold},
                                                 {"SetFullEnergy", &M::SetFullEnergy},
                                                 {"SetFullGem", &M::SetFullGem},
                                                 {"SetFullCoin", &M::SetFullCoin},
                                                 {"SetFullPlayPoint", &M::SetFullPlayPoint},
                                                 {"Butterfly", &M::Butterfly},
                                                 {"AddChangeTicket", &M::AddChangeTicket},
                                                 {"EquipUpgradeAll", &M::EquipUpgradeAll},
                                                 {"EquipInit", &M::EquipInit},
                                                 {"AllEquip", &M::AllEquip},
                                                 {"GetExtraFish", &M::GetExtraFish},
                                                 {"GetPudding", &M::GetPudding},
                                                 {"ResetAllFurniture", &M::ResetAllFurniture},
                                                 {"AllEventPlace", &M::AllEventPlace},
                                                 {"AllLamp", &M::AllLamp},
                                                 {"AllTheme", &M::AllTheme},
                                                 {"AllSpecialGuest", &M::AllSpecialGuest},
                                                 {"AllSkin", &M::AllSkin},
                                                 {"AddEventItem", &M::AddEventItem},
                                                 {"AddEventItemCatPresent", &M::AddEventItemCatPresent},
                                                 {"UpgradeBuild", &M::UpgradeBuild},
                                                 {"UpgradeRecipe", &M::UpgradeRecipe},
                                                 {"BuildAll", &M::BuildAll},
                                                 {"AllWorkKeep", &M::AllWorkKeep},
                                                 {"AllData", &M::AllData},
                                                 {"SetNight", &M::SetNight},
                                                 {"SetRain", &M::SetRain},
                                                 {"ShowBalloon", &M::ShowBalloon},
                                                 {"ShowButterfly", &M::ShowButterfly},
                                                 {"ForceUnitGift", &M::ForceUnitGift},
                                                 {"HideCat", &M::HideCat},
                                                 {"ShowCatType", &M::ShowCatType},
                                                 {"NextCatType", &M::NextCatType},
                                                 {"PrevCatType", &M::PrevCatType},
                                                 {"SetCatType", &M::SetCatType},
                                                 {"DeleteData", &M::DeleteData},
                                                 {"BackUpSave", &M::BackUpSave},
                                                 {"RollBackSave", &M::RollBackSave},
                                                 {"Quit", &M::Quit},
                                                 {"OnTab", &M::OnTab},
                                                 {"SetTabImage", &M::SetTabImage},
                                                 {"PlusMainCamSize", &M::PlusMainCamSize},
                                                 {"MinusMainCamSize", &M::MinusMainCamSize},
                                                 {"PlusExtraCamSize", &M::PlusExtraCamSize},
                                                 {"MinusExtraCamSize", &M::MinusExtraCamSize},
                                                 {"ShowMainCamSize", &M::ShowMainCamSize},
                                                 {"ShowExtraCamSize", &M::ShowExtraCamSize},
                                                 {"ShowAdsViewCount", &M::ShowAdsViewCount},
                                                 {"SetFakeAdsView", &M::SetFakeAdsView},
                                                 {"SetAdsButton", &M::SetAdsButton},
                                                 {"SetUserDataUI", &M::SetUserDataUI},
                                                 {"GetUserData", &M::NoEffect},
                                                 {"Test1", &M::NoEffect},
                                                 {"UI_OnlyOn", &M::NoEffect},
                                                 {"UI_OnlyOff", &M::NoEffect},
                                                 {"BuyBeforeMonthly", &M::NoEffect}});

constexpr const char* FullAmountText = "1fff";
constexpr const char* RandomType = "랜덤";
constexpr const char* CatGiftAction = "catGift";
// The placeholder takes a number counted from 1, so the first name tried is Places/eventPlace1.
constexpr const char* EventPlaceTemplate = "Places/eventPlace{0}";
constexpr const char* WarningKey = "Off Warning";
constexpr const char* ReadyScene = "ready";
constexpr float WorkingAlpha = 0.5f, WarningSeconds = 1.5f;
// AllSkin leaves out the skin rows whose exposePeriod equals this value.
constexpr int NeverExposed = 1;
constexpr int Percent = 100, CamFigureFactor = 5;
// The game manager's flag the ads button shows; nothing else reads it.
bool viewFakeAds = false;

// Ask for the manager on each use instead of keeping the reference: AfterSceneReset deletes the
// instance, and a reference held across that point would dangle. The same goes for Game(), which
// returns a part of it.
DataManager& Dm() {
    return DataManager::Instance();
}

GameData& Game() {
    return Dm().mGameData;
}

// The label is found by child position (second child, then its third child), so reordering the
// input box's children in the layout breaks the lookup. A missing step gives null, which ShowInput
// tolerates.
Label* InputModeLabel(GameObject* input) {
    GameObject* row = input ? input->TryGetChild(1) : nullptr;
    GameObject* mode = row ? row->TryGetChild(2) : nullptr;
    return mode ? mode->GetComponent<Label>() : nullptr;
}

// Also goes by position: the text field must sit somewhere under the box's first child. Callers
// have to handle null.
InputField* InputOf(GameObject* input) {
    GameObject* field = input ? input->TryGetChild(0) : nullptr;
    return field ? field->GetComponentInChildren<InputField>(true) : nullptr;
}

} // namespace

// True only while no long command is running and the server reports the one user type allowed to
// use the guarded commands. Both halves are needed: the first keeps two long routines from
// overlapping, the second limits who can start them.
bool UI_Master::ValidCheck() const {
    return !working && ServerManager::Instance().GetUtype() == defRewardType::UTYPE;
}

// The flag is set even when the object has no Panel; only the dimming to half opacity is then
// skipped. Pair each call with true with a later one with false, or ValidCheck keeps failing.
void UI_Master::Working(bool on) {
    working = on;
    if (Panel* panel = gameObject().GetComponent<Panel>()) panel->alpha = on ? WorkingAlpha : 1;
}

void UI_Master::Awake() {
    if (GameObject* point = gameObject().Find("menu/bt_point"))
        if (Button* button = point->GetComponent<Button>())
            button->onClick.Add([self = Ref<UI_Master>(this)] {
                // The click handler holds a Ref instead of a bare pointer, so a click arriving
                // after the panel is destroyed does nothing.
                if (UI_Master* panel = self.TryGet()) panel->SetFullPlayPoint();
            });
    SetUserDataUI();
    if (GameObject* ads = bt_AdsView.TryGet()) ads->SetActive(false);
}

void UI_Master::OnEnable() {
    ShowMainCamSize();
    ShowExtraCamSize();
    ShowAdsViewCount();
}

// A long command's routine dies with the hidden panel; left working, the panel would refuse every
// guarded command until the scene ends.
void UI_Master::OnDisable() {
    if (working) Working(false);
}

// --- Currencies

void UI_Master::GetExtraGold() {
    Gated([] {
        // The average is treated as income per second and multiplied by the seconds in a day, so
        // the grant scales with how far the player's forest has come.
        Currencies::Instance().AddGold(FoodMarket::Instance().GetAverageGoldIncome() * float(SecondsADay),
                                       true);
    });
}

void UI_Master::GetExtraEnergy() {
    Gated([] {
        Currencies::Instance().AddEnergy(FoodMarket::Instance().GetAverageEnergyIncome() * float(SecondsADay),
                                         true);
    });
}

// Remembers the mode and the currency for GetInputAmount, which runs later when the player
// confirms. Both are stored before the box is looked up, so they change even if there is no box to
// show.
void UI_Master::ShowInput(int moneyType, bool add) {
    isAdd = add;
    inputType = moneyType;
    GameObject* input = set_input.TryGet();
    if (!input) return;
    input->SetActive(true);
    // Each opening starts from an empty line.
    if (InputField* field = InputOf(input)) field->SetValue("");
    if (Label* mode = InputModeLabel(input)) mode->SetText(add ? "ADD" : "SET");
}

// Text that is empty, has no number first, or makes no amount leaves everything as it was and the
// box open.
void UI_Master::GetInputAmount() {
    InputField* field = InputOf(set_input.TryGet());
    if (!field || field->value.empty()) return;
    std::optional<BigNumber> value = NumberTexts::Instance().StrToBigNumber(field->value);
    if (!value) return;
    Currencies& money = Currencies::Instance();
    UI_Stage* hud = UI_Stage::Instance();
    // Type 1 is energy; any other value is treated as gold.
    if (inputType == 1) {
        if (isAdd) {
            money.AddEnergy(*value, true);
        } else {
            // Setting writes the balance directly, so the old amount is copied first for the save
            // call and the HUD is refreshed by hand. Adding goes through Currencies instead. With
            // 500 held and 200 typed, ADD passes 200 to AddEnergy, while SET leaves exactly 200
            // and hands 500 to the save.
            const BigNumber old = Game().energy;
            Game().energy = *value;
            Dm().SaveEnergyData(old);
            if (hud) hud->RefreshEnergyUI();
        }
    } else if (isAdd) {
        money.AddGold(*value, true);
    } else {
        const BigNumber old = Game().gold;
        Game().gold = *value;
        Dm().SaveGoldData(old);
        if (hud) hud->RefreshGoldUI();
    }
    CloseInput();
}

void UI_Master::CloseInput() {
    if (GameObject* input = set_input.TryGet()) input->SetActive(false);
}

void UI_Master::SetFullGold() {
    Gated([] {
        const BigNumber old = Game().gold;
        // If the text does not parse, value_or falls back to the old amount, so a failed
        // conversion leaves the balance unchanged instead of emptying it.
        Game().gold = NumberTexts::Instance().StrToBigNumber(FullAmountText).value_or(old);
        Dm().SaveGoldData(old);
    });
}

void UI_Master::SetFullEnergy() {
    Gated([] {
        const BigNumber old = Game().energy;
        Game().energy = NumberTexts::Instance().StrToBigNumber(FullAmountText).value_or(old);
        Dm().SaveEnergyData(old);
    });
}

void UI_Master::SetFullGem() {
    Gated([] {
        const int old = Game().gem;
        Game().gem = FullGem;
        Dm().SaveGemData(old);
    });
}

// Unlike gold, energy and gems, which are overwritten with a fixed amount, coins are added on top
// of the current balance through Currencies. Play points work the same way.
void UI_Master::SetFullCoin() {
    Gated([] { Currencies::Instance().AddCoin(FullCoin, true); });
}

void UI_Master::SetFullPlayPoint() {
    Gated([] { Currencies::Instance().AddPlayPoint(FullPlayPoint, true); });
}

// The points are added first, then a small popup reports the same number, so the text and the
// grant both come from one constant.
void UI_Master::Butterfly() {
    Currencies::Instance().AddTravelPoint(Butterflies, true);
    CommonPopupManager::Request request;
    request.type = ePopupType::SHOWITEM_MINI;
    request.etc1 = "icon_butterfly";
    request.txt1 = std::to_string(Butterflies);
    CommonPopupManager::Instance().StartPopup(std::move(request));
}

void UI_Master::AddChangeTicket() {
    Gated([] {
        // Before the double colon the name means the ticket manager class, because that lookup
        // ignores variables; as the last argument it means the panel's number of tickets. Ticket
        // kinds 0 and 1 receive the same number.
        ChangeTickets::Instance().AddChangeTicket(0, ChangeTickets);
        ChangeTickets::Instance().AddChangeTicket(1, ChangeTickets);
    });
}

// --- Collections

void UI_Master::EquipUpgradeAll() {
    Gated([] {
        // Raises each piece by a single level per press and leaves those already at EquipTop
        // alone. The save and the ability update come once after the loop, so abilities are worked
        // out from the final levels.
        for (const auto& piece : Equipment::Instance().GetEquipDataAll())
            if (piece && piece->_level < EquipTop) ++piece->_level;
        Dm().SaveEquipData();
        Abilities::Instance().UpdateAbilityAll();
    });
}

// Pieces stay in the list with level and experience at 0; they are not removed. AllEquip later
// finds them there and lifts them to level 1 instead of granting them again.
void UI_Master::EquipInit() {
    Gated([] {
        for (const auto& piece : Equipment::Instance().GetEquipDataAll())
            if (piece) piece->_level = piece->_exp = 0;
        Dm().SaveEquipData();
    });
}

// A piece held at level 0 is raised to 1; one not held is granted as an equipment reward grants it.
void UI_Master::AllEquip() {
    Gated([] {
        Equipment& equipment = Equipment::Instance();
        const int draws = Singleton<BALANCE>::Instance().TreasureOpen_Ads;
        for (const Entity_Equip::Param* row : AssetManager::Instance().asset_equip.list) {
            // Rows with a negative eventType are left out of the grant; the furniture and cat type
            // commands filter their sheets the same way.
            if (row->eventType < 0) continue;
            auto& held = equipment.GetEquipDataAll();
            // The search is repeated for each row because granting a piece can grow the list,
            // which would invalidate an iterator kept from an earlier pass.
            auto found = std::find_if(held.begin(), held.end(), [row](const auto& piece) {
                return piece && piece->_assetIndex == row->index;
            });
            if (found == held.end())
                equipment.AddNewRndEquip(draws, row->index, false);
            else if ((*found)->_level == 0)
                (*found)->_level = 1;
        }
        Dm().SaveEquipData();
        equipment.ValidOwnEquip(false, false);
        Abilities::Instance().UpdateAbilityAll();
    });
}

void UI_Master::GetExtraFish() {
    Gated([this] { StartCoroutine(FishRoutine(this), "UI_Master.GetExtraFish"); });
}

// One fish a frame, until the store refuses a row.
Routine UI_Master::FishRoutine(Ref<UI_Master> panel) {
    panel->Working(true);
    for (const Entity_Fish::Param* row : AssetManager::Instance().asset_fish.list) {
        if (Fish::Instance().AddNewFish(true, row->index) < 0) break;
        co_await WaitFrame{};
    }
    // The panel may have been destroyed during one of the waits, so it is looked up again before
    // the flag is lowered. The other long routines end the same way.
    if (UI_Master* alive = panel.TryGet()) alive->Working(false);
}

void UI_Master::GetPudding() {
    Gated([] { Fish::Instance().AddOtherFishItem(defRewardType::PUDDING, 1, true); });
}

// Clears everything first, so the result does not depend on what was owned before. Saving waits
// until the list is refilled, which keeps the emptied state from being stored by this method, and
// abilities are updated last from the new set.
void UI_Master::ResetAllFurniture() {
    Furniture& furniture = Furniture::Instance();
    furniture.ClearAllFurniture();
    for (const Entity_Furniture::Param* row : AssetManager::Instance().asset_furniture.list)
        if (row->eventType >= 0) furniture.AddFurniture(row, false, 5);
    Dm().SaveFurniture();
    Abilities::Instance().UpdateAbilityAll();
}

void UI_Master::AllEventPlace() {
    const int rows = int(AssetManager::Instance().asset_eventPlace.list.size());
    // Counts positions from 1 up to the number of rows and does not read the rows' own indexes.
    // With three rows it tries places 1, 2 and 3, and adds only those whose template exists, so a
    // place without a template is not handed out.
    for (int i = 1; i <= rows; ++i)
        if (Templates::Exists(Format(EventPlaceTemplate, i))) GuestsAndItems::Instance().AddEventPlace(i);
}

void UI_Master::AllLamp() {
    for (const Entity_Lamp::Param* row : AssetManager::Instance().asset_lamp.list)
        Decorations::Instance().AddLamp(row->index);
}

void UI_Master::AllTheme() {
    for (const Entity_Theme::Param* row : AssetManager::Instance().asset_theme.list)
        Decorations::Instance().AddTheme(row->index);
}

void UI_Master::AllSpecialGuest() {
    for (const Entity_Guest::Param* row : AssetManager::Instance().asset_guest.list)
        GuestsAndItems::Instance().AddGuest(row->index);
}

// The work, timer and balloon skin sheets are walked separately because each has its own add call,
// but the same exposePeriod test applies to all three.
void UI_Master::AllSkin() {
    AssetManager& sheets = AssetManager::Instance();
    Skins& skins = Skins::Instance();
    for (const auto* row : sheets.asset_WorkSkin.list)
        if (row->exposePeriod != NeverExposed) skins.AddWorkSkinsData(row->index);
    for (const auto* row : sheets.asset_TimerSkin.list)
        if (row->exposePeriod != NeverExposed) skins.AddTimerSkinsData(row->index);
    for (const auto* row : sheets.asset_BalloonSkin.list)
        if (row->exposePeriod != NeverExposed) skins.AddBalloonSkinsData(row->index);
}

void UI_Master::AddEventItem() {
    Rewards::Instance().GetReward(defRewardType::EVENTITEM, EventItems, true, "", false, false);
}

// The gifts are recorded as claimed and the record is stored, so a restart cannot grant them again.
void UI_Master::AddEventItemCatPresent() {
    SeasonEvents& seasons = SeasonEvents::Instance();
    // Taken by reference on purpose: the claims appended below must land in the record that
    // SaveSeasonEvent stores. With a copy they would be lost.
    EventData& event = seasons.GetSeasonEvent();
    // Index 0 means no season is recorded, so there is nothing to match rows against and nothing
    // to save.
    if (event._index == 0) return;
    for (const Entity_SeasonEvent::Param* row : AssetManager::Instance().asset_seasonEvent.list) {
        if (row->season != event._index || row->actionType != CatGiftAction) continue;
        auto& claimed = event._rewardComplete_normal;
        // Gifts already claimed are skipped, which makes a second press harmless. If the record
        // holds 12 and the season's gift rows are 12 and 13, only 13 is granted and appended.
        if (std::find(claimed.begin(), claimed.end(), row->index) != claimed.end()) continue;
        Rewards::Instance().GetReward(row->rewardType, row->rewardValue, false, row->subIndex, false, false);
        claimed.push_back(row->index);
    }
    Dm().SaveSeasonEvent();
}

// --- Work places and recipes

void UI_Master::UpgradeBuild() {
    Gated([this] { StartCoroutine(UpgradeRoutine(this), "UI_Master.UpgradeBuild"); });
}

// The HUD's quick upgrade a frame apart while it recommends one the gold buys; an upgrade refused
// all the same ends it.
Routine UI_Master::UpgradeRoutine(Ref<UI_Master> panel) {
    panel->Working(true);
    // The HUD is fetched again on every pass because the stage can go away during the wait; a null
    // result ends the loop.
    while (UI_Stage* hud = UI_Stage::Instance()) {
        if (!hud->CheckRecommendUpgrade() || !hud->recommendWork || !hud->recommendWork->_data) break;
        // Holds its own share of the recommended place. UpgradeNow may change the HUD's
        // recommendation, and the level check below must still look at the place that was
        // upgraded.
        const std::shared_ptr<Work> work = hud->recommendWork;
        const int level = work->_data->_level;
        hud->UpgradeNow();
        // An unchanged level is how a refusal shows. At level 4 before and 5 after, the loop goes
        // on; at 4 and still 4 it stops, since otherwise it would repeat the same failed upgrade
        // every frame.
        if (work->_data->_level == level) break;
        co_await WaitFrame{};
    }
    if (UI_Master* alive = panel.TryGet()) alive->Working(false);
}

void UI_Master::UpgradeRecipe() {
    Gated([this] { StartCoroutine(RecipeRoutine(this), "UI_Master.UpgradeRecipe"); });
}

// One recipe level (or ten, or a hundred, as the energy allows) a frame while the HUD finds one
// the energy buys; without the stage HUD there is nothing to ask.
Routine UI_Master::RecipeRoutine(Ref<UI_Master> panel) {
    panel->Working(true);
    while (UI_Stage* hud = UI_Stage::Instance()) {
        const Entity_Food::Param* row = hud->CheckRecipeUpgrade();
        // Stops when no recipe is affordable or when the add reports no gain. The second test
        // matters because the HUD could keep offering the same row, and the loop would then not
        // end.
        if (!row || Recipes::Instance().AddRecipeData(row) <= 0) break;
        co_await WaitFrame{};
    }
    if (UI_Master* alive = panel.TryGet()) alive->Working(false);
}

// The check comes first so that a refused press starts nothing. Gold is filled before the routine
// starts, because the routine marks the panel as working and SetFullGold is itself a guarded
// command.
void UI_Master::BuildAll() {
    if (!ValidCheck()) return;
    SetFullGold();
    StartCoroutine(BuildRoutine(this), "UI_Master.BuildAll");
}

// Every place of the sheet not yet standing, one at a time on a random free cell, each staffed; a
// full field grows while it can. A build refused for its price or ownership ends the routine.
Routine UI_Master::BuildRoutine(Ref<UI_Master> panel) {
    panel->Working(true);
    co_await WaitFrame{};
    const auto& rows = AssetManager::Instance().asset_work.list;
    // The loop header does not advance k; that happens further down, once a free cell is known to
    // exist. If the field is full at k = 7, the forest grows, the routine waits, and row 7 is
    // tried again instead of being skipped.
    for (size_t k = 0; k < rows.size();) {
        // Fetched anew on each pass, since the waits below can outlast the stage.
        Spawn* stage = Spawn::Instance();
        if (!stage) break;
        ForestSize& forest = ForestSize::Instance();
        // Rebuilt on each pass because the previous one may have filled a cell or enlarged the
        // field.
        std::vector<Vector2Int> free;
        for (Vector2Int cell : forest.GetFieldData(false))
            if (!stage->FindWork(cell)) free.push_back(cell);
        if (free.empty()) {
            // When the forest cannot grow any further there is no room for the remaining rows, so
            // the routine ends.
            if (!forest.IncreaseMapSize(false)) break;
            stage->LoadColorMap();
            stage->DeleteAllTree();
            stage->SetFieldAll(false);
            stage->SetTrees();
            stage->RefreshNavMesh();
            Achievements::Instance().AddAchieveValue(defAchieveIndex::Expand, 1);
            // The size is read after the growth, so the mail goes out only for the expansion that
            // brings it to 1. The HUD is then told to look for mail, if there is one.
            if (forest.GetMapSize() == 1) {
                Mailbox::Instance().AddMail(1, defRewardType::GOLD, BigNumber(1, 6), "event_expand");
                if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckMail();
            }
            UI_Control::Instance().CloseAllUI();
            co_await TimedActions::Instance().wait1;
            continue;
        }
        const Entity_Work::Param* row = rows[k];
        ++k;
        // Skips places that already stand and rows tied to an event (any nonzero eventType). No
        // wait follows, so a run of skipped rows passes within one frame. The qualified call
        // selects the registry's own GetWork.
        if (stage->WorkRegistry::GetWork(row->index) || row->eventType != 0) continue;
        // The list holds at least one cell here, because the empty case was handled above and
        // ended in break or continue.
        Vector2Int cell = free[size_t(Random::Range(0, int(free.size())))];
        std::shared_ptr<Work> built = stage->AddWork(*row, cell);
        co_await WaitFrame{};
        if (!built) break;
        // Staffs only places that need a unit and did not get one while being built. Kitty houses
        // take a kitty, other types an ordinary unit.
        if (row->is_needUnit() && !built->HasUnit()) {
            if (built->Type() == WorkType::KittyHouse) {
                // The stage is asked for again because a frame has passed since the pointer above
                // was taken and may have ended it.
                if (Spawn* now = Spawn::Instance()) now->AddKitty(built);
            } else if (Spawn* now = Spawn::Instance()) {
                now->AddUnit(built);
                // The Summon screen is closed two frames after the unit is requested, not at once,
                // and two more frames pass before the remaining screens are closed. Keep this
                // order when changing the waits.
                co_await WaitFrame{};
                co_await WaitFrame{};
                UI_Control::Instance().CloseUI(eGUISetID::Summon, false);
                co_await WaitFrame{};
                co_await WaitFrame{};
            }
        }
        UI_Control::Instance().CloseAllUI();
        co_await TimedActions::Instance().wait1;
    }
    if (UI_Master* alive = panel.TryGet()) alive->Working(false);
}

void UI_Master::AllWorkKeep() {
    Spawn* stage = Spawn::Instance();
    if (!stage) return;
    // Works on a copy of the list, since putting a place into storage can remove it from the
    // stage's own list and upset the iteration. The copy also keeps the places alive until the
    // loop ends. The field is refreshed once, after the last one.
    const std::vector<std::shared_ptr<Work>> works = stage->works;
    for (const auto& work : works)
        stage->KeepBuild(work, false);
    stage->RefreshField(false);
}

// --- World and HUD

void UI_Master::SetNight() {
    if (Spawn* stage = Spawn::Instance()) stage->ChangeNight();
}

void UI_Master::SetRain() {
    // The rain hook itself is empty: the panel brings the frog's visit.
    if (Spawn* stage = Spawn::Instance()) stage->SpawnFrog(eNpcType::frog);
}

void UI_Master::ShowBalloon() {
    StagePort::Current().ShowBalloon(false);
}

void UI_Master::ShowButterfly() {
    StagePort::Current().SpawnButterfly();
}

void UI_Master::ForceUnitGift() {
    // The mission is switched on before the HUD is asked to show it. Without a HUD the switch
    // still stands.
    SideIncomes::Instance().SetScreenShotMissionOn(StagePhotoMission::CatGift);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowScreenShotMission();
}

// Hidden cats stand on a layer the stage camera does not draw.
void UI_Master::HideCat() {
    // The flag flips even when there is no stage, so the next press then asks for the opposite
    // state. The layer change reaches only the units present at this moment.
    hideCat = !hideCat;
    Spawn* stage = Spawn::Instance();
    UnitFactory* factory = stage ? stage->unitFactory.TryGet() : nullptr;
    if (!factory) return;
    const int layer = hideCat ? HiddenLayer : 0;
    for (const auto& unit : factory->units) {
        if (!unit) continue;
        if (GameObject* body = unit->_body.TryGet()) body->SetLayerRecursively(layer);
        if (GameObject* shadow = unit->_shadow.TryGet()) shadow->SetLayerRecursively(layer);
        // A unit's link to its work place is weak. If the place is gone, or the unit has none,
        // only its body and shadow change layer; otherwise the place's carrier follows too.
        if (std::shared_ptr<Work> work = unit->_work.lock())
            if (GameObject* carrier = work->_carrier.TryGet()) carrier->SetLayerRecursively(layer);
    }
}

// --- Cat types

void UI_Master::ShowCatType() {
    Label* label = lb_catType.TryGet();
    if (!label) return;
    const auto& rows = AssetManager::Instance().asset_catType.list;
    // Position -1 stands for a random type, and any position outside the sheet shows the same
    // text. The negative test comes before the cast to an unsigned size.
    if (catType < 0 || size_t(catType) >= rows.size())
        label->SetText(RandomType);
    else
        label->SetText(rows[size_t(catType)]->type);
}

namespace {
// A type can be picked only if the sheet has a row with this index and a non-negative eventType.
// Stepping in either direction uses this test to pass over the rest.
bool ShownType(int index) {
    for (const Entity_CatType::Param* row : AssetManager::Instance().asset_catType.list)
        if (row->index == index && row->eventType >= 0) return true;
    return false;
}
} // namespace

// Steps forward past types that cannot be picked and wraps to random after the last. With five
// rows where 3 and 4 are not shown, pressing at 2 runs through 3 and 4 to 5, which becomes -1; the
// next press starts at 0.
void UI_Master::NextCatType() {
    const int count = int(AssetManager::Instance().asset_catType.list.size());
    while (++catType < count)
        if (ShownType(catType)) break;
    if (catType >= count) catType = -1;
    ShowCatType();
}

void UI_Master::PrevCatType() {
    const int count = int(AssetManager::Instance().asset_catType.list.size());
    // Starting from random, the position is first moved one past the end so that the decrement
    // lands on the last row: with five rows, -1 becomes 5 and then 4. Stepping back from 0 leaves
    // -1, which is random again.
    if (catType == -1) catType = count;
    while (--catType >= 0)
        if (ShownType(catType)) break;
    if (catType < 0) catType = -1;
    ShowCatType();
}

void UI_Master::SetCatType() {
    std::vector<int> valid;
    for (const Entity_CatType::Param* row : AssetManager::Instance().asset_catType.list)
        if (row->eventType >= 0) valid.push_back(row->index);
    for (const auto& cat : Game().ltUnitData) {
        if (!cat) continue;
        // A chosen type is given to every cat, while random draws separately for each one from the
        // types on offer. If no type is on offer, the cats keep what they have.
        if (catType != -1)
            cat->_type = catType;
        else if (!valid.empty())
            cat->_type = valid[size_t(Random::Range(0, int(valid.size())))];
    }
    Dm().SaveUnitData();
    // The state is dropped as the scene changes: the new types must reach the backup first.
    Dm().SaveBeforeLeaving();
    // The callback captures nothing, so it does not depend on the panel surviving the scene
    // change.
    SceneFlow::Instance().MoveScene(ReadyScene, [] { AfterSceneReset(); });
}

// --- Save

void UI_Master::DeleteData() {
    SceneFlow::Instance().MoveScene(ReadyScene, [] {
        AfterSceneReset();
        // Deleted last, so anything the reset itself might write to that file is removed with it.
        CloudData::DeleteFile();
    });
}

void UI_Master::AfterSceneReset() {
    // Runs after the move to the new scene, so the old scene's objects do not lose the managers
    // while still in use. The data is reset through the live instance before that instance is
    // deleted.
    DataManager::Instance().ResetAllData();
    // Both are made anew on their next use, so the next start reads the stored state afresh.
    Singleton<DataManager>::Delete();
    UI_Control::Delete();
}

// --- Panel housekeeping

void UI_Master::Quit() {
    // Only hides the panel. If a long command is running, OnDisable then lowers the working flag.
    gameObject().SetActive(false);
}

void UI_Master::OnTab() {
    Button* pressed = Button::current();
    // The pressed button's id becomes the selected tab, and SetTabImage compares it with child
    // positions, so ids must follow the order of the tabs: id 2 highlights the third child.
    getUserMode = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    SetTabImage();
}

void UI_Master::SetTabImage() {
    UI_Tabs* strip = tabs.TryGet();
    if (!strip) return;
    const auto& children = strip->gameObject().Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (GameObject* bg = children[i]->TryGetChild(1))
            if (Sprite* sprite = bg->GetComponent<Sprite>())
                sprite->SetColor(int(i) == getUserMode ? ViewColors::SelectBg : ViewColors::DisableBg);
}

int UI_Master::CamSizeFigure(float size) {
    // The figure falls as the camera size grows: size 8 shows 100 - 40 = 60, and size 10 shows 50.
    // Sizes above 20 give a negative figure, as nothing clamps it.
    return Percent - math::ToInt(float(CamFigureFactor) * size);
}

void UI_Master::PlusMainCamSize() {
    camMainSize += CamStep;
    ShowMainCamSize();
}

void UI_Master::MinusMainCamSize() {
    camMainSize -= CamStep;
    ShowMainCamSize();
}

void UI_Master::PlusExtraCamSize() {
    camExtraSize += CamStep;
    ShowExtraCamSize();
}

void UI_Master::MinusExtraCamSize() {
    camExtraSize -= CamStep;
    ShowExtraCamSize();
}

void UI_Master::ShowMainCamSize() {
    if (Label* label = lb_mainCamSize.TryGet()) label->SetText(std::to_string(CamSizeFigure(camMainSize)));
}

void UI_Master::ShowExtraCamSize() {
    if (Label* label = lb_extraCamSize.TryGet()) label->SetText(std::to_string(CamSizeFigure(camExtraSize)));
}

void UI_Master::ShowAdsViewCount() {
    if (Label* label = AdsViewCount.TryGet()) label->SetText("");
}

void UI_Master::SetFakeAdsView() {
    // The flag lives outside the panel object, so its value survives the panel being destroyed and
    // created again.
    viewFakeAds = !viewFakeAds;
    SetAdsButton();
}

void UI_Master::SetAdsButton() {
    GameObject* button = bt_AdsView.TryGet();
    if (!button) return;
    // Background, caption and state text are found by child position and updated independently, so
    // a missing one does not stop the others. With the flag set the button is red and reads OFF;
    // otherwise it is blue and reads ON.
    if (GameObject* bg = button->TryGetChild(1))
        if (Sprite* sprite = bg->GetComponent<Sprite>())
            sprite->SetSprite(viewFakeAds ? "button_red" : "button_blue");
    if (GameObject* caption = button->TryGetChild(2))
        if (Label* label = caption->GetComponent<Label>())
            label->color = viewFakeAds ? ViewColors::Brown : ViewColors::ActiveFontEffect;
    if (GameObject* state = button->TryGetChild(3))
        if (Label* label = state->GetComponent<Label>()) label->SetText(viewFakeAds ? "OFF" : "ON");
}

void UI_Master::ShowWarning(const std::string& message) {
    Label* label = warning_Label.TryGet();
    if (!label) return;
    label->SetText(message);
    label->gameObject().SetActive(true);
    // The wait is obtained once and reused by later warnings.
    static const WaitSeconds* shown = Process::WaitSeconds(WarningSeconds);
    // The label is hidden again after one and a half seconds. It is held through a Ref because it
    // may be destroyed before then, in which case the action does nothing.
    TimedActions::Instance().DoDelayAction(
        WarningKey,
        [warning = Ref<Label>(label)] {
            if (Label* label = warning.TryGet()) label->gameObject().SetActive(false);
        },
        shown);
}

void UI_Master::SetUserDataUI() {
    // The group is hidden only when both it and the quit button are assigned; otherwise its
    // visibility is left as the layout set it.
    if (GameObject* group = set_UserId.TryGet(); group && bt_quit) group->SetActive(false);
}

} // namespace mb
