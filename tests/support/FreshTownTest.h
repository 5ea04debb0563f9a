#pragma once
#include "engine/device/DataFolder.h"
#include "state/DataManager.h"
#include "support/FreshEngineTest.h"
#include "support/TempFolder.h"

#include <string>

namespace mb {

// A fresh engine with an empty data folder of the test's own and a new player's state.
class FreshTownTest : public FreshEngineTest {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("mossbrook-town");
        DataFolder::Set(folder_);
        FreshEngineTest::SetUp();
        DataManager::Instance().ResetAllData();
    }
    void TearDown() override {
        FreshEngineTest::TearDown();
        RemoveTempFolder(folder_);
    }

    std::string folder_;
};

} // namespace mb
