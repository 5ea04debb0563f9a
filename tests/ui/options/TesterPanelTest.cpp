#include "ui/options/UI_Master.h"

#include "collections/TowerProps.h"
#include "collections/Units.h"
#include "economy/ForestSize.h"
#include "economy/Production.h"
#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/widgets/Button.h"
#include "foundation/AssetManager.h"
#include "foundation/defRewardType.h"
#include "net/ServerManager.h"
#include "stage/FieldMap.h"
#include "state/CloudData.h"
#include "state/DataManager.h"
#include "support/FreshTownTest.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace mb;

namespace {

// The forest grows to every field the game ships, as on the stage.
struct FieldsOnly : StagePort {
    int ColorMapCount() const override { return FieldMap::Count(); }
};

class TesterPanelTest : public FreshTownTest {
protected:
    void SetUp() override {
        FreshTownTest::SetUp();
        panel_ = GameObject::Create("set_master")->AddComponent<UI_Master>();
        StagePort::Attach(&fields_);
    }
    void TearDown() override {
        StagePort::Detach(&fields_);
        FreshTownTest::TearDown();
    }
    static EventData& Season() { return DataManager::Instance().mGameData.seasonEvent; }
    UI_Master* panel_ = nullptr;
    FieldsOnly fields_;
};

} // namespace

// The cat gifts of the season are granted once: the claimed rows are stored with the season's
// record, so a restart finds them claimed.
TEST_F(TesterPanelTest, CatGiftsAreStoredAsClaimed) {
    constexpr int GiftSeason = 4;
    Season()._index = GiftSeason;
    panel_->AddEventItemCatPresent();
    const std::vector<int> claimed = Season()._rewardComplete_normal;
    ASSERT_FALSE(claimed.empty());
    EventData stored = CloudData::SlotData().Load("seasonEvent", EventData{});
    EXPECT_EQ(stored._rewardComplete_normal, claimed);
    // A second press grants nothing more.
    panel_->AddEventItemCatPresent();
    EXPECT_EQ(Season()._rewardComplete_normal, claimed);
}

TEST_F(TesterPanelTest, CameraFiguresDropTheFraction) {
    EXPECT_EQ(UI_Master::CamSizeFigure(1), 95);
    EXPECT_EQ(UI_Master::CamSizeFigure(0.4f), 98);
    EXPECT_EQ(UI_Master::CamSizeFigure(1.2f), 94);
}

// Without the tester user type, a guarded command does nothing.
TEST_F(TesterPanelTest, GuardedCommandsNeedATester) {
    const int gems = DataManager::Instance().mGameData.gem;
    panel_->SetFullGem();
    EXPECT_EQ(DataManager::Instance().mGameData.gem, gems);
}

namespace {

GameData& State() {
    return DataManager::Instance().mGameData;
}

int CountOf(const std::vector<std::shared_ptr<WorkData>>& works, int index) {
    return int(std::count_if(works.begin(), works.end(),
                             [index](const auto& w) { return w->_assetIndex == index; }));
}

} // namespace

// Without a stage, every place of the sheet gets one record (the forest growing as it fills), each
// place that needs one its cat or kitten; then the material places are copied once per kitchen.
TEST_F(TesterPanelTest, EveryPlaceIsRecordedWithItsWorkerThenMaterialsPerKitchen) {
    ForestSize& forest = ForestSize::Instance();
    forest.SetFieldData(FieldMap::Load(forest.GetMapSize()), false);
    forest.CheckEmptyField();
    panel_->AllWorkData(false);
    const auto& works = State().ltWorkData;
    int cooks = 0;
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list) {
        if (row->eventType < 0) continue;
        EXPECT_EQ(CountOf(works, row->index), 1) << "place " << row->index;
        if (row->type == WorkType::Cook) ++cooks;
    }
    for (const auto& work : works) {
        const Entity_Work::Param* row = Production::Instance().GetWorkAsset(work->_assetIndex);
        if (!row->is_needUnit()) continue;
        const auto& workers = row->type == WorkType::KittyHouse ? State().ltKittyData : State().ltUnitData;
        EXPECT_EQ(std::count_if(workers.begin(), workers.end(),
                                [&](const auto& u) { return u->_workId == work->_id; }),
                  1)
            << "place " << row->index;
    }
    panel_->AllWorkData(true);
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list)
        if (row->eventType >= 0 && row->type == WorkType::Material)
            EXPECT_EQ(CountOf(works, row->index), cooks) << "material " << row->index;
    // Nothing else was copied, and no two records share a cell.
    std::set<std::pair<int, int>> cells;
    for (const auto& work : works)
        EXPECT_TRUE(cells.insert({work->_pos.x, work->_pos.y}).second);
}

// Props are topped up to five each, a prop already held five times or more is left alone, and a
// floor's wall pieces alternate between the left and the right wall.
TEST_F(TesterPanelTest, TowerPropsAreToppedUpAndWallPiecesAlternate) {
    const auto& props = AssetManager::Instance().asset_TowerProp.list;
    TowerProps& tower = TowerProps::Instance();
    tower.AddPropData(props[0]->index, 7, false);
    panel_->SetAllProp(false);
    EXPECT_EQ(tower.GetPropData(props[0]->index)->haveCount, 7);
    for (size_t i = 1; i < props.size(); ++i)
        if (props[i]->eventType >= 0) EXPECT_EQ(tower.GetPropData(props[i]->index)->haveCount, 5);
    panel_->ArrangeObjectData(1, PropType::Furniture_wall);
    EXPECT_EQ(State().ltArrageLeftWallData.size(), 3u);
    EXPECT_EQ(State().ltArrageRightWallData.size(), 2u);
    for (const auto& piece : State().ltArrageLeftWallData) {
        EXPECT_EQ(piece->Floor, 1);
        EXPECT_EQ(piece->Rotation, 0);
    }
    // A floor past the eligible props places nothing.
    panel_->ArrangeObjectData(int(props.size()), PropType::Furniture_carpet);
    EXPECT_TRUE(State().ltArrageCarpetData.empty());
}

// "Everything" for a tester: every floor of the tower at its largest, five cats moved in a floor,
// and every place, piece and prop recorded and stored.
TEST_F(TesterPanelTest, EverythingFillsTheTowerFloorByFloor) {
    ServerManager::Instance().uType = defRewardType::UTYPE;
    ForestSize& forest = ForestSize::Instance();
    forest.SetFieldData(FieldMap::Load(forest.GetMapSize()), false);
    forest.CheckEmptyField();
    panel_->AllData();
    constexpr int TopFloor = 5, CatsAFloor = 5, LastLevel = 2;
    for (int floor = 1; floor <= TopFloor; ++floor) {
        std::shared_ptr<LayerData> layer = TowerProps::Instance().GetLayerData(floor);
        ASSERT_TRUE(layer) << "floor " << floor;
        EXPECT_EQ(layer->level_CellArea, LastLevel);
        EXPECT_EQ(layer->level_CatCount, LastLevel);
    }
    const auto& cats = State().ltUnitData;
    ASSERT_GT(cats.size(), size_t(TopFloor * CatsAFloor));
    for (int i = 0; i < TopFloor * CatsAFloor; ++i)
        EXPECT_EQ(Units::Instance().GetUnitData(i)->_catTowerFloor, 1 + i / CatsAFloor) << "cat " << i;
    EXPECT_FALSE(State().ltArrageFloorData.empty());
    const auto stored = CloudData::SlotData().Load("layerData", std::vector<std::shared_ptr<LayerData>>{});
    EXPECT_EQ(stored.size(), State().ltLayerData.size());
    ServerManager::Instance().uType = 0;
}

// The collection buttons, each on a fresh town: what the button says arrives, within the stores'
// caps, and a piece's level is raised only as far as ten.
TEST_F(TesterPanelTest, EachCollectionButtonGrantsWhatItSays) {
    ServerManager::Instance().uType = defRewardType::UTYPE;
    const AssetManager& sheets = AssetManager::Instance();
    auto shown = [](const auto& rows) {
        return size_t(
            std::count_if(rows.begin(), rows.end(), [](const auto* row) { return row->eventType >= 0; }));
    };
    struct Case {
        const char* name;
        void (UI_Master::*command)();
        std::function<bool(const GameData&)> granted;
    } cases[] = {
        {"gems", &UI_Master::SetFullGem, [](const GameData&) { return State().gem == UI_Master::FullGem; }},
        {"coins", &UI_Master::SetFullCoin,
         [](const GameData& before) { return State().coin == before.coin + UI_Master::FullCoin; }},
        {"play points", &UI_Master::SetFullPlayPoint,
         [](const GameData&) { return State().playPoint == UI_Master::FullPlayPoint; }},
        {"butterflies", &UI_Master::Butterfly,
         [](const GameData&) { return State().travelPoint == UI_Master::Butterflies; }},
        {"change tickets", &UI_Master::AddChangeTicket,
         [](const GameData&) {
             const auto& t = State().ticket_change;
             return t.size() >= 2 && t[0] == UI_Master::ChangeTickets && t[1] == UI_Master::ChangeTickets;
         }},
        {"lamps", &UI_Master::AllLamp,
         [&](const GameData&) { return State().ltLampList.size() == sheets.asset_lamp.list.size(); }},
        {"themes", &UI_Master::AllTheme,
         [&](const GameData&) { return State().ltThemeList.size() == sheets.asset_theme.list.size(); }},
        {"guests", &UI_Master::AllSpecialGuest,
         [&](const GameData&) { return State().ltGuest.size() == sheets.asset_guest.list.size(); }},
        {"skins", &UI_Master::AllSkin, [](const GameData&) { return !State().ownWorkSkins.empty(); }},
        {"pudding", &UI_Master::GetPudding, [](const GameData&) { return State().ltMailData.size() == 1; }},
        {"furniture", &UI_Master::ResetAllFurniture,
         [&](const GameData&) {
             const auto& held = State().ltFurniture;
             return held.size() == shown(sheets.asset_furniture.list) &&
                    std::all_of(held.begin(), held.end(),
                                [](const auto& piece) { return piece->_count == 5; });
         }},
        {"equipment", &UI_Master::AllEquip,
         [&](const GameData&) { return State().ltEquipData.size() >= shown(sheets.asset_equip.list); }},
    };
    for (const Case& c : cases) {
        DataManager::Instance().ResetAllData();
        const GameData before = State();
        (panel_->*c.command)();
        EXPECT_TRUE(c.granted(before)) << c.name;
    }
    // Levels: one up to ten at most, then all back to nought.
    auto& pieces = State().ltEquipData;
    ASSERT_GE(pieces.size(), 2u);
    pieces[0]->_level = UI_Master::EquipTop;
    pieces[1]->_level = 3;
    panel_->EquipUpgradeAll();
    EXPECT_EQ(pieces[0]->_level, UI_Master::EquipTop);
    EXPECT_EQ(pieces[1]->_level, 4);
    panel_->EquipInit();
    EXPECT_TRUE(std::all_of(pieces.begin(), pieces.end(),
                            [](const auto& p) { return p->_level == 0 && p->_exp == 0; }));
    ServerManager::Instance().uType = 0;
}

namespace {

// What a press could leave behind: the slot as it would be written, the open screens and the back
// stack, and the panel's own amount box and warning.
struct Trace {
    Bytes slot;
    std::vector<eGUISetID> open;
    size_t stacked = 0;
    bool input = false, warning = false;
    bool operator==(const Trace&) const = default;
};

Trace TraceOf(const GameObject& panel) {
    const DateTime written{1};
    return {CloudData::SlotData().MakeSlotDataToByte(written), UI_Control::Instance().OpenIds(),
            UI_Control::Instance().GetLastUIStack().size(), panel.Find("set_input")->activeSelf(),
            panel.Find("lb_warning")->activeSelf()};
}

// Presses a button of the panel as a finger would reach its handler.
void Press(GameObject& panel, const std::string& name) {
    GameObject* object = panel.Find("menu/" + name);
    ASSERT_NE(object, nullptr) << name;
    Button* button = object->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << name;
    Button::SetCurrent(button);
    button->onClick.Invoke();
    Button::ClearCurrent();
}

// The panel's guarded commands, by their buttons.
constexpr const char* GuardedButtons[] = {
    "bt_GetExtraGold", "bt_GetExtraEnergy",  "bt_ResetGold",       "bt_InputGold",     "bt_ResetEnergy",
    "bt_InputEnergy",  "bt_SetFullGold",     "bt_SetFullEnergy",   "bt_SetFullGem",    "bt_SetFullCoin",
    "bt_point",        "bt_AddChangeTicket", "bt_EquipUpgradeAll", "bt_EquipInit",     "bt_AllEquip",
    "bt_GetExtraFish", "bt_GetPudding",      "bt_UpgradeBuild",    "bt_UpgradeRecipe", "bt_BuildAll",
    "bt_AllData"};

} // namespace

// What the panel offers but does nothing in this game changes nothing, for a tester too: not the
// slot, not the screens, not the panel. Neither does a guarded command for a player who is no tester,
// nor one pressed while a long command runs.
TEST_F(TesterPanelTest, ButtonsMeantToDoNothingChangeNothing) {
    GameObject* panel = Templates::Instantiate(UI_Master::TemplatePath);
    ASSERT_NE(panel, nullptr);
    UI_Master& master = *panel->GetComponent<UI_Master>();
    UI_Control::Delete();
    UI_Control::Instance().UIOn_Mail();
    ASSERT_TRUE(UI_Control::Instance().IsOpenUI(eGUISetID::Mail));
    const Trace before = TraceOf(*panel);

    ServerManager::Instance().uType = defRewardType::UTYPE;
    for (const char* button : {"bt_BackUpSave", "bt_RollBackSave"}) {
        Press(*panel, button);
        EXPECT_TRUE(TraceOf(*panel) == before) << button;
    }
    // Handlers a template may name, with no button of ours.
    const ComponentType& type = ComponentType::Of<UI_Master>();
    for (const char* handler : {"GetUserData", "Test1", "UI_OnlyOn", "UI_OnlyOff", "BuyBeforeMonthly"}) {
        const ComponentType::Method* method = type.FindMethod(handler);
        ASSERT_NE(method, nullptr) << handler;
        method->call(master, MessageArg{});
        EXPECT_TRUE(TraceOf(*panel) == before) << handler;
    }

    struct Refusal {
        const char* why;
        int userType;
        bool working;
    } refusals[] = {{"no tester", 0, false}, {"a command running", defRewardType::UTYPE, true}};
    for (const Refusal& refusal : refusals) {
        ServerManager::Instance().uType = refusal.userType;
        master.Working(refusal.working);
        for (const char* button : GuardedButtons) {
            Press(*panel, button);
            Engine::Frame(1.0 / 30.0, false);
            EXPECT_TRUE(TraceOf(*panel) == before) << button << " with " << refusal.why;
        }
    }
    master.Working(false);
    ServerManager::Instance().uType = 0;
    UI_Control::Delete();
}
