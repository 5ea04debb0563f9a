/*
 * Gives a HUD test a reset engine and player data, a flow that reports the stage scene and a stage
 * whose works the test adds itself. SetUp resets before it attaches the two ports; a test then
 * opens the HUD and moves time on by frames. TearDown turns recorded faults into test failures
 * before clearing them.
 */
#pragma once
#include "economy/Currencies.h"
#include "economy/FlowPort.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/device/DataFolder.h"
#include "state/DataManager.h"
#include "support/TempFolder.h"
#include "ui/hud/UI_Stage.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mb::test {

struct InStage : FlowPort {
    bool IsStageScene() const override { return true; }
};

// A stage that holds works of given sheet rows, each with a saved record, and no places.
struct StageOfWorks : StagePort {
    std::vector<std::shared_ptr<Work>> works;
    std::vector<std::shared_ptr<Work>> Works() const override { return works; }
    // The record's third argument is the number of works already held: 0 for the first, 1 for the
    // second. A missing row fails the test without stopping it, and its work stays off the stage.
    std::shared_ptr<Work> Add(int index) {
        DataManager& dm = DataManager::Instance();
        auto work = std::make_shared<Work>();
        work->_asset = dm.GetWorkAsset(index);
        EXPECT_NE(work->_asset, nullptr) << "work row " << index;
        if (!work->_asset) return work;
        work->_data = dm.AddWorkData(*work->_asset, 1, int(works.size()), 0);
        works.push_back(work);
        return work;
    }
};

inline BigNumber Amount(int value) {
    return BigNumber::Normalize(BigNumber(float(value), 0), true);
}

// The stage's HUD over a fresh player state, with a stage of placeless works.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set(RunFolder("hud"));
        Engine::Reset();
        Faults::Clear();
        FlowPort::Attach(&flow);
        StagePort::Attach(&stage);
        DataManager::Instance().ResetAllData();
    }
    void TearDown() override {
        for (const Faults::Entry& entry : Faults::Entries())
            ADD_FAILURE() << "fault: " << entry.kind << " " << entry.path << " " << entry.message;
        // Both ports were given members of this fixture, so they are detached before it is
        // destroyed.
        StagePort::Detach(&stage);
        FlowPort::Detach(&flow);
        Engine::Reset();
        Faults::Clear();
    }
    UI_Stage& OpenHud() {
        GameObject* root = Templates::Instantiate("UI/Stage/UI_Stage");
        EXPECT_NE(root, nullptr);
        Seconds(0);
        return *root->GetComponent<UI_Stage>();
    }
    // Runs one frame more than the time asks for: Seconds(0) runs 1 and Seconds(0.1) runs 4, so a
    // wait ends just past its mark.
    static void Seconds(double seconds) {
        for (int i = 0; i <= int(seconds * 30 + 0.5); ++i)
            Engine::Frame(1.0 / 30.0, false);
    }
    static BigNumber Gold() { return BigNumber::Normalize(Currencies::Instance().GetGold(), true); }

    InStage flow;
    StageOfWorks stage;
};

} // namespace mb::test
