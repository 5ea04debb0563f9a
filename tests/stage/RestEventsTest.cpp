// The rest clips' events at the place a cat rests at: the place's effect plays, the drums beat the
// drum the event names, and a cat resting nowhere is left alone.
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/AssetManager.h"
#include "stage/Delivery.h"
#include "support/FreshEngineTest.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

class RestEventsTest : public FreshEngineTest {
protected:
    static ParticleSystem* Effect(const char* name, GameObject* parent) {
        auto* effect = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        effect->playOnAwake = false;
        effect->loop = false;
        return effect;
    }
    // A cat resting at a work of that sheet row, whose place effect has three drums below it.
    std::shared_ptr<Unit> RestingAt(int index) {
        rest_ = std::make_shared<Work>();
        rest_->_asset = AssetManager::Instance().asset_work.list.Find(index);
        // Hidden while the effects are set up, so that they wake not playing.
        GameObject* place = GameObject::Create("place");
        place->SetActive(false);
        rest_->_place = place;
        effect_ = Effect("pt", place);
        for (const char* drum : {"drum0", "drum1", "drum2"})
            drums_.push_back(Effect(drum, &effect_->gameObject()));
        rest_->_particle = effect_;
        place->SetActive(true);
        auto unit = std::make_shared<Unit>();
        unit->_restWork = rest_;
        return unit;
    }

    std::shared_ptr<Work> rest_;
    ParticleSystem* effect_ = nullptr;
    std::vector<ParticleSystem*> drums_;
};

TEST_F(RestEventsTest, TheHammocksEffectPlaysAndTheDrumsBeatTheNamedDrum) {
    std::shared_ptr<Unit> hammock = RestingAt(20);
    Delivery::Impact_Rest(hammock, 0);
    EXPECT_TRUE(effect_->IsPlaying(false));

    drums_.clear();
    std::shared_ptr<Unit> drummer = RestingAt(66);
    Delivery::Impact_Rest(drummer, 2);
    EXPECT_FALSE(drums_[0]->IsPlaying());
    EXPECT_TRUE(drums_[1]->IsPlaying());
    EXPECT_FALSE(effect_->IsPlaying(false)) << "a drum beat plays only its drum";
    // A value past the three drums is only the sound.
    Delivery::Impact_Rest(drummer, 4);
    EXPECT_FALSE(drums_[2]->IsPlaying());

    auto wanderer = std::make_shared<Unit>();
    Delivery::Impact_Rest(wanderer, 0);
}

} // namespace
} // namespace mb
