/*
 * Drives particle systems through fixed 30-a-second frames and checks how many particles live,
 * where they are and which systems play. The fixture's systems give off nothing by themselves and
 * their particles live long, so the counts come from the bursts, Emit calls and sub-emitters each
 * test sets up. Tests set the fields first, then step time and read the particles back as a list.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/EngineFixture.h"

using namespace mb;

namespace {

class ParticleTest : public test::EngineTest {
protected:
    // With a rate of 0 only bursts, Emit and sub-emitters add particles, and a life of 10 s
    // outlasts the tests here unless one shortens it.
    ParticleSystem* System(const char* name, GameObject* parent = nullptr) {
        auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        system->rate = 0;
        system->lifetime = 10;
        return system;
    }
};

} // namespace

TEST_F(ParticleTest, BurstsEachRoundAndASeedRepeatsItself) {
    auto positions = [&](uint32_t seed) {
        auto* s = System("sparks");
        s->seed = seed;
        s->shape = int(ParticleSystem::Shape::Sphere);
        s->duration = 1;
        // Listed out of time order on purpose of the count: 2 at 0 s and 3 at 0.5 s make 5 in the
        // first round, and 2 more at 1 s make the 7 expected below.
        s->bursts = {{0.5f, 3}, {0.0f, 2}};
        s->Stop();
        s->Play();
        Frames(40); // 1.33 s: both bursts of the first round, the first of the second
        std::vector<float> xs;
        for (const Particle& p : s->GetParticles())
            xs.push_back(p.position.x);
        return xs;
    };
    std::vector<float> a = positions(7), b = positions(7), c = positions(8);
    EXPECT_EQ(a.size(), 7u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, GroundBouncesAndSubEmittersFollowBirthAndDeath) {
    auto* coin = System("coin");
    coin->shape = int(ParticleSystem::Shape::Point);
    coin->speed = 0;
    coin->gravity = Vec3(0, -9.8f, 0);
    coin->collide = true;
    coin->bounce = 0.5f;
    coin->lifetime = 0.5f;
    coin->deathEmitter = "puff";
    // The name has to match deathEmitter, and the puff sits under the coin's object.
    auto* puff = System("puff", &coin->gameObject());
    puff->Stop();
    coin->gameObject().SetPosition(Vec3(0, 1, 0));
    coin->Emit(1);
    Frames(12);
    ASSERT_EQ(coin->particleCount(), 1);
    EXPECT_GE(coin->GetParticles()[0].position.y, 0.0f); // never below the plane
    // Eighteen frames make 0.6 s, past the coin's life of 0.5 s. Free fall from height 1 takes
    // about 0.45 s, so the coin dies close to the ground.
    Frames(6);
    EXPECT_EQ(coin->particleCount(), 0);
    ASSERT_EQ(puff->particleCount(), 1); // one puff where the coin died
    EXPECT_NEAR(puff->GetParticles()[0].position.y, 0.0f, 0.2f);
}

TEST_F(ParticleTest, ChildrenPlayStopAndClearWithTheirParentAndParticlesCanBeEdited) {
    auto* parent = System("parent");
    auto* child = System("child", &parent->gameObject());
    parent->Stop();
    EXPECT_FALSE(parent->IsPlaying());
    parent->Play();
    // Passing false asks about the child alone, so this shows that Play reached it.
    EXPECT_TRUE(child->IsPlaying(false));
    child->Emit(4);
    std::vector<Particle> live = child->GetParticles();
    live[0].color = Color::FromBytes(255, 194, 71);
    live.pop_back();
    child->SetParticles(live);
    EXPECT_EQ(child->particleCount(), 3);
    EXPECT_EQ(child->GetParticles()[0].color.ToHtmlRGB(), "FFC247");
    parent->Stop(false);
    EXPECT_TRUE(parent->IsPlaying()); // the child still plays
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}
