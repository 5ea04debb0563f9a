#pragma once
#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/FreshTownTest.h"

#include <memory>

namespace mb {

// A fresh town whose scene object holds the unit factory.
class CatsFixture : public FreshTownTest {
protected:
    void SetUp() override {
        FreshTownTest::SetUp();
        factory = GameObject::Create("UnitFactory")->AddComponent<UnitFactory>();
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
};

} // namespace mb
