// The driver's `given NAME` line: starts from a prepared town, tests/play/towns/NAME.town, built
// through the real rules. The game boots to the forest as always; then the player state starts
// afresh, the town is built into it and the forest is loaded again. A town is lines of `work INDEX X Y
// [LEVEL]` (a work of that sheet row on that cell), `cat INDEX [TYPE [PIECE...]]` (a cat at the first
// work of that row that has none, of that cat type, wearing those pieces), `name NAME` (the cat of the
// last `cat` line takes that name, as its player would give it on its screen), `gold N [E]` (N x 10^E
// gold to spend), `forest N` (the forest size, from 0), `points N` (play points to spend), `gems N`,
// `fish ID [N]` (fish of that sheet row to feed), `aquarium ID [N]` (fish of that row moved into the
// aquarium), `furniture INDEX [N]` (pieces of that row in the
// stock), `bought INDEX` (a shop row already owned) and `guest INDEX` (a special guest owned and
// switched on); `#` starts a comment.
#include "PlayDriver.h"
#include "cats/UnitFactory.h"
#include "collections/Equipment.h"
#include "collections/Fish.h"
#include "collections/GuestsAndItems.h"
#include "collections/Units.h"
#include "economy/Currencies.h"
#include "economy/Purchases.h"
#include "economy/Rewards.h"
#include "economy/WorkTypes.h"
#include "engine/core/Content.h"
#include "engine/core/Scene.h"
#include "foundation/AssetManager.h"
#include "foundation/defRewardType.h"

#include "state/DataManager.h"
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mb {
namespace {

const std::string StageScene = "main";
constexpr double BootSeconds = 30;

std::filesystem::path TownPath(const std::string& name) {
    return std::filesystem::path(Content::Root()).parent_path() / "tests" / "play" / "towns" /
           (name + ".town");
}

bool AddWork(std::istringstream& words, std::string& error) {
    int index = 0, x = 0, y = 0, level = 1;
    if (!(words >> index >> x >> y)) {
        error = "work takes INDEX X Y [LEVEL]";
        return false;
    }
    words >> level;
    DataManager& dm = DataManager::Instance();
    const Entity_Work::Param* row = dm.GetWorkAsset(index);
    if (!row) {
        error = "no work row " + std::to_string(index);
        return false;
    }
    dm.AddWorkData(*row, level, x, y);
    return true;
}

// The player owns the piece (at level 1 when it was not owned yet).
void Own(int piece) {
    Equipment& equipment = Equipment::Instance();
    std::shared_ptr<EquipData> record = equipment.GetEquipData(piece);
    if (!record) {
        record = std::make_shared<EquipData>();
        record->_assetIndex = piece;
        equipment.GetEquipDataAll().push_back(record);
    }
    record->_level = std::max(record->_level, 1);
    DataManager::Instance().SaveEquipData();
}

// A kitten house's cat is its kitten, kept apart from the grown cats.
const Entity_Work::Param* KittenHouse(const WorkData& record) {
    const Entity_Work::Param* row = AssetManager::Instance().asset_work.list.Find(record._assetIndex);
    return row && row->type == WorkType::KittyHouse ? row : nullptr;
}

// A kitten moves in at home, with no trip under way.
std::shared_ptr<UnitData> NewCatAt(WorkData& work) {
    const Entity_Work::Param* house = KittenHouse(work);
    if (!house) return UnitFactory::NewUnitData(work._id);
    work._lastTargetTime = DateTime{};
    work._currentValue = 0;
    DataManager::Instance().SaveWorkData();
    return Units::Instance().AddKittyData(house->needUnit, work._id);
}

// Also keeps the cat (or kitten) brought, which a later `name` line names.
bool AddCat(std::istringstream& words, std::string& error, std::shared_ptr<UnitData>& lastCat) {
    int index = 0;
    if (!(words >> index)) {
        error = "cat takes the INDEX of its work";
        return false;
    }
    DataManager& dm = DataManager::Instance();
    // The first work of that row that has no cat (or kitten) yet.
    std::shared_ptr<WorkData> work;
    for (const std::shared_ptr<WorkData>& record : dm.GetWorkDataAll()) {
        if (record->_assetIndex != index) continue;
        bool staffed = false;
        for (const auto* cats : {&dm.mGameData.ltUnitData, &dm.mGameData.ltKittyData})
            for (const std::shared_ptr<UnitData>& cat : *cats)
                staffed = staffed || cat->_workId == record->_id;
        if (!staffed) {
            work = record;
            break;
        }
    }
    if (!work) {
        error = "no work " + std::to_string(index) + " without a cat";
        return false;
    }
    std::shared_ptr<UnitData> cat = NewCatAt(*work);
    lastCat = cat;
    // Optionally its cat type, then the pieces it wears, each in its own slot.
    int type = 0;
    if (words >> type) cat->_type = type;
    for (int piece = 0; words >> piece;) {
        const Entity_Equip::Param* row = AssetManager::Instance().asset_equip.list.Find(piece);
        if (!row || row->type < 0 || row->type >= int(cat->_equipSlot.size())) {
            error = "no piece " + std::to_string(piece) + " to wear";
            return false;
        }
        cat->_equipSlot[size_t(row->type)] = piece;
        Own(piece);
    }
    dm.SaveUnitData();
    dm.SaveKittyData();
    return true;
}

// The rest of the line, spaces inside it kept, is the name of the last cat brought.
bool AddName(std::istringstream& words, std::string& error, const std::shared_ptr<UnitData>& lastCat) {
    std::string name;
    std::getline(words >> std::ws, name);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.pop_back();
    if (!lastCat || name.empty()) {
        error = "name takes a name for the cat of the last cat line";
        return false;
    }
    lastCat->_name = name;
    DataManager& dm = DataManager::Instance();
    dm.SaveUnitData();
    dm.SaveKittyData();
    return true;
}

bool AddGold(std::istringstream& words, std::string& error) {
    float gold = 0;
    int exponent = 0;
    if (!(words >> gold) || gold < 0) {
        error = "gold takes an amount and an optional power of ten";
        return false;
    }
    words >> exponent;
    DataManager::Instance().AddGold(BigNumber(gold, exponent), true);
    return true;
}

bool SetForest(std::istringstream& words, std::string& error) {
    int size = 0;
    if (!(words >> size) || size < 0) {
        error = "forest takes a forest size";
        return false;
    }
    // The forest grows one size at a time, as the player grows it.
    DataManager& dm = DataManager::Instance();
    while (dm.GetMapSize() < size)
        if (!dm.IncreaseMapSize(false)) {
            error = "the fields end before forest size " + std::to_string(size);
            return false;
        }
    return true;
}

bool AddPoints(std::istringstream& words, std::string& error) {
    int points = 0;
    if (!(words >> points) || points < 0) {
        error = "points takes a count";
        return false;
    }
    Currencies::Instance().AddPlayPoint(points, true);
    return true;
}

bool AddGems(std::istringstream& words, std::string& error) {
    int gems = 0;
    if (!(words >> gems) || gems < 0) {
        error = "gems takes a count";
        return false;
    }
    Currencies::Instance().AddGem(gems, true);
    return true;
}

bool AddCoins(std::istringstream& words, std::string& error) {
    int coins = 0;
    if (!(words >> coins) || coins < 0) {
        error = "coins takes a count";
        return false;
    }
    Currencies::Instance().AddCoin(coins, true);
    return true;
}

// A row and a count of copies, 1 when not given.
bool RowAndCount(std::istringstream& words, const char* verb, int& row, int& count, std::string& error) {
    count = 1;
    if (!(words >> row) || ((words >> std::ws, !words.eof()) && (!(words >> count) || count < 1))) {
        error = std::string(verb) + " takes a row and a count";
        return false;
    }
    return true;
}

// The reward that brings the treat of that fish row (a pudding, a macaron or a jam), or -1 for a fish.
int TreatReward(int id) {
    for (int reward : {defRewardType::PUDDING, defRewardType::MACARON, defRewardType::JAM_2,
                       defRewardType::JAM_3, defRewardType::JAM_4, defRewardType::JAM_5})
        if (Fish::ExtraItemId(reward) == id) return reward;
    return -1;
}

bool AddFish(std::istringstream& words, std::string& error) {
    int id = 0, count = 1;
    if (!RowAndCount(words, "fish", id, count, error)) return false;
    if (const int treat = TreatReward(id); treat >= 0) {
        Fish::Instance().AddOtherFishItem(treat, count, false);
        return true;
    }
    for (int i = 0; i < count; ++i)
        if (DataManager::Instance().AddNewFish(false, id) < 0) {
            error = "fish " + std::to_string(id) + " was not kept";
            return false;
        }
    return true;
}

// Fish of that row caught and moved from the box into the aquarium, as its popup's button moves them.
bool AddAquariumFish(std::istringstream& words, std::string& error) {
    int id = 0, count = 1;
    if (!RowAndCount(words, "aquarium", id, count, error)) return false;
    const Entity_Fish::Param* row = AssetManager::Instance().asset_fish.list.Find(id);
    std::vector<int>& box = DataManager::Instance().mGameData.ltFish;
    for (int i = 0; i < count; ++i) {
        const bool kept = row && DataManager::Instance().AddNewFish(false, id) >= 0;
        const auto at = std::find(box.begin(), box.end(), id);
        if (!kept || at == box.end() || !Fish::Instance().MoveToAqua(int(at - box.begin()), row)) {
            error = "fish " + std::to_string(id) + " did not go into the aquarium";
            return false;
        }
    }
    return true;
}

bool AddFurniture(std::istringstream& words, std::string& error) {
    int index = 0, count = 1;
    if (!RowAndCount(words, "furniture", index, count, error)) return false;
    const Entity_Furniture::Param* row = AssetManager::Instance().asset_furniture.list.Find(index);
    if (!row || !DataManager::Instance().AddFurniture(row, true, count)) {
        error = "no furniture row " + std::to_string(index);
        return false;
    }
    return true;
}

// A prepared town stands for a player who has played: the beginner track its cats qualify for has
// already opened, so its screen does not open by itself at the start.
void OpenBeginnerTrack() {
    DataManager& dm = DataManager::Instance();
    EventData& track = dm.mGameData.mainEvent;
    auto days = AssetManager::Instance().asset_eventBeginner.list.Where(
        [&track](const Entity_EventBeginner::Param& row) { return row.season == track._index; });
    if (days.empty() || int(dm.mGameData.ltUnitData.size()) < days.front()->needUnitCount) return;
    track._isActive = true;
    dm.SaveMainEvent();
}

// A shop row the player owns already, as after its purchase.
bool AddBought(std::istringstream& words, std::string& error) {
    int index = -1;
    const Entity_Shop::Param* row =
        (words >> index) ? AssetManager::Instance().asset_shop.list.Find(index) : nullptr;
    if (!row) {
        error = "bought takes a shop row";
        return false;
    }
    Purchases::Instance().AddPurchase(*row);
    return true;
}

// A reward as the rules grant it, straight into the stock (coins, travel points, time tickets, change
// tickets, travel items, type-change items), N times. The rules answer true only for some kinds, so
// the answer is not a test.
bool AddReward(std::istringstream& words, std::string& error) {
    int type = 0, value = 0, count = 1;
    if (!(words >> type >> value) || ((words >> std::ws, !words.eof()) && (!(words >> count) || count < 1))) {
        error = "reward takes a reward type, a value and a count";
        return false;
    }
    for (int i = 0; i < count; ++i)
        Rewards::Instance().GetReward(type, value, false, "", false, false);
    return true;
}

// A special guest the player owns, switched on.
bool AddGuest(std::istringstream& words, std::string& error) {
    int index = -1;
    if (!(words >> index) || !AssetManager::Instance().asset_guest.list.Find(index)) {
        error = "guest takes a guest row";
        return false;
    }
    GuestsAndItems::Instance().AddGuest(index);
    return true;
}

bool Given(PlayDriver& driver, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = "given takes one town name";
        return false;
    }
    std::ifstream file(TownPath(line.args[0]));
    if (!file) {
        error = "no town " + TownPath(line.args[0]).string();
        return false;
    }
    if (!driver.RunUntil(
            [] { return SceneManager::ActiveName() == StageScene && !SceneManager::IsLoadPending(); },
            BootSeconds)) {
        error = "the game did not reach the forest";
        return false;
    }
    DataManager::Instance().ResetAllData();
    std::shared_ptr<UnitData> lastCat;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        std::istringstream words(text);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        bool ok = verb == "work"        ? AddWork(words, error)
                  : verb == "cat"       ? AddCat(words, error, lastCat)
                  : verb == "name"      ? AddName(words, error, lastCat)
                  : verb == "gold"      ? AddGold(words, error)
                  : verb == "forest"    ? SetForest(words, error)
                  : verb == "points"    ? AddPoints(words, error)
                  : verb == "gems"      ? AddGems(words, error)
                  : verb == "coins"     ? AddCoins(words, error)
                  : verb == "fish"      ? AddFish(words, error)
                  : verb == "aquarium"  ? AddAquariumFish(words, error)
                  : verb == "furniture" ? AddFurniture(words, error)
                  : verb == "bought"    ? AddBought(words, error)
                  : verb == "guest"     ? AddGuest(words, error)
                  : verb == "reward"    ? AddReward(words, error)
                                        : false;
        if (!ok) {
            if (error.empty()) error = "unknown town line " + verb;
            error = line.args[0] + ".town:" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    OpenBeginnerTrack();
    SceneManager::LoadScene(StageScene);
    if (!driver.RunUntil(
            [] { return SceneManager::ActiveName() == StageScene && !SceneManager::IsLoadPending(); },
            BootSeconds)) {
        error = "the prepared forest did not load";
        return false;
    }
    return true;
}

struct Registration {
    Registration() { PlayDriver::Register("given", Given); }
} registration;

} // namespace
} // namespace mb
