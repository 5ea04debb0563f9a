#pragma once
#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/device/DataFolder.h"
#include "state/DataManager.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace mb {

// A fresh engine, player state and data folder with the shipped content; a scene object holds the
// unit factory. No fault may be left at the end.
class CatsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("mossbrook-cats");
        DataFolder::Set(folder_);
        Engine::Reset();
        Faults::Clear();
        DataManager::Instance().ResetAllData();
        factory = GameObject::Create("UnitFactory")->AddComponent<UnitFactory>();
    }
    void TearDown() override {
        FailOnFaults();
        Engine::Reset();
        Faults::Clear();
        RemoveTempFolder(folder_);
    }

    static std::shared_ptr<UnitData> Record(int type, int index = 0) {
        auto data = std::make_shared<UnitData>();
        data->_type = type;
        data->_index = index;
        return data;
    }
    // A unit of that type with a built body and nothing else.
    static std::shared_ptr<Unit> Body(int type, bool kitten = false) {
        auto unit = std::make_shared<Unit>();
        unit->_data = Record(type, kitten ? UnitData::KittyId : 0);
        UnitFactory::SpawnBody(*unit, 1, kitten);
        return unit;
    }
    static void Frames(int count, double delta = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(delta, false);
    }
    static void Seconds(double seconds) { Frames(int(seconds * 30 + 0.5)); }

    UnitFactory* factory = nullptr;
    std::string folder_;
};

} // namespace mb
