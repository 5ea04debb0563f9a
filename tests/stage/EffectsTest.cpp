// The small effect components places and screens are dressed with: sprite frames and the particles
// they fire, pictures by index, clips by index, particles flying home, pop-ins and a level drink.
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ResourceManager.h"
#include "stage/effects/AnimationSpeed.h"
#include "stage/effects/ChangeSprite.h"
#include "stage/effects/Ef_ani_loop_simple.h"
#include "stage/effects/LiquidMotion.h"
#include "stage/effects/ParticleSystemController.h"
#include "stage/effects/ParticleTracking.h"
#include "stage/effects/ScaleTween_UI.h"
#include "stage/effects/SpriteAnimationController.h"
#include "stage/effects/SwanUIMotion.h"
#include "support/FreshEngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mb {
namespace {

// Each test builds an object, sets its effect component up, steps the engine frame by frame and
// checks what the component leaves behind: a picture, a playing clip, a scale, an angle or a
// hidden object. Most objects are dressed while hidden and then activated, because the components
// take their settings when they wake. Time moves only through Frames, so every expected value
// follows from the number of steps and their length. Pictures serves both as the list given to the
// sprite components and as the key by which Shown turns a texture back into an index.
const std::vector<std::string> Pictures{"ground/ground0.svg", "ground/ground1.svg", "ground/ground2.svg",
                                        "ground/ground3.svg"};

class EffectsTest : public FreshEngineTest {
protected:
    // Steps the engine by a fixed time rather than a clock, a tenth of a second unless told
    // otherwise, so ten frames make one second.
    static void Frames(int count, double step = 0.1) {
        for (int i = 0; i < count; ++i)
            Engine::Frame(step, false);
    }
    // Components are added while their object is hidden, so that they wake with their settings.
    static GameObject* Hidden(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
    // The picture a sprite shows: the index in Pictures, -1 for none, -2 for another.
    static int Shown(GameObject& object) {
        auto* quad = object.GetComponent<MeshRenderer>();
        if (!quad || !quad->enabled() || !quad->sharedMaterial()) return -1;
        // Textures are compared by shared pointer, so a match needs the very object the component
        // set. The resource manager must hand out the same one again for the same path and size,
        // hence ChangeSprite's own pixel size here.
        std::shared_ptr<Texture> texture = quad->material().GetTexture("_MainTex");
        for (size_t i = 0; i < Pictures.size(); ++i)
            if (texture == ResourceManager::Instance().LoadTexture(Pictures[i], ChangeSprite::PicturePixels))
                return int(i);
        return -2;
    }
};

TEST_F(EffectsTest, TwoPassesOfFourFramesShowEachFrameTwiceThenRestOnTheFirst) {
    GameObject* object = Hidden("frames");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* frames = object->AddComponent<SpriteAnimationController>();
    frames->sprites = Pictures;
    frames->target_SpriteRenderer = renderer;
    // Two passes over four pictures take eight steps, the last of which ends the playback.
    frames->maxLoopCount = 2;
    // Shorter than a frame: one step each frame, whatever the leftover.
    frames->frameWaits = {0.05f};
    GameObject* splash = GameObject::Create("splash", object);
    auto* effect = splash->AddComponent<ParticleSystem>();
    // The splash must not start by itself, or IsPlaying would not show when the controller fired
    // it.
    effect->playOnAwake = false;
    effect->loop = false;
    auto* onFrame = splash->AddComponent<ParticleSystemController>();
    onFrame->particleSystem = effect;
    onFrame->playSpriteIndex = 0;
    frames->Subscribe_ParticleSystemController(*onFrame);

    // A frame first, so that the one the playback starts in has a length.
    Frames(1);
    object->SetActive(true);
    // The first reading comes straight after the activation, with no frame between: index 0 is
    // already current and its picture shown.
    std::vector<int> indices{frames->GetCurPlayFrameIndex()}, shown{Shown(*object)};
    std::vector<bool> splashed{effect->IsPlaying()};
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        indices.push_back(frames->GetCurPlayFrameIndex());
        shown.push_back(Shown(*object));
        splashed.push_back(effect->IsPlaying());
    }
    // Nine readings: one at the start and one after each of eight frames. The eighth step ends the
    // second pass, so the index becomes -1 while the picture goes back to the first.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, -1}));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
    // Frame 0 at the start fires nothing; the wrap back to it does.
    EXPECT_EQ(splashed, (std::vector<bool>{false, false, false, false, true, true, true, true, true}));
}

TEST_F(EffectsTest, PlayAloneStartsNothingEnablingDoesAndDisablingRestsOnTheFirstFrame) {
    GameObject* object = Hidden("frames");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* frames = object->AddComponent<SpriteAnimationController>();
    frames->isPlayAwake = false;
    frames->sprites = Pictures;
    frames->target_SpriteRenderer = renderer;
    frames->frameWaits = {0.05f};
    object->SetActive(true);
    // With isPlayAwake off, waking leaves the component disabled. The routine Play returns is
    // dropped at the end of its block, and three frames later the index is still -1.
    EXPECT_FALSE(frames->enabled());
    { Routine built = frames->Play(); }
    Frames(3);
    EXPECT_EQ(frames->GetCurPlayFrameIndex(), -1);

    frames->SetEnabled(true);
    // Enabling starts at picture 0, and two steps bring it to 2.
    Frames(2);
    EXPECT_EQ(frames->GetCurPlayFrameIndex(), 2);
    frames->SetEnabled(false);
    // Disabling takes effect at once: no frame runs before the index reads -1 and the first
    // picture is back.
    EXPECT_EQ(frames->GetCurPlayFrameIndex(), -1);
    EXPECT_EQ(Shown(*object), 0);

    // With no frames, becoming enabled plays nothing.
    frames->sprites.clear();
    frames->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(frames->GetCurPlayFrameIndex(), -1);
}

TEST_F(EffectsTest, ChangeSpriteShowsTheEntryTheFirstOutsideTheListAndNothingForAnEmptyEntry) {
    GameObject* object = Hidden("mat");
    object->AddComponent<SpriteRenderer>();
    auto* change = object->AddComponent<ChangeSprite>();
    EXPECT_EQ(change->spriteType.size(), size_t(ChangeSprite::DefaultEntries));
    change->spriteType = {Pictures[0], "", Pictures[2]};
    object->SetActive(true);
    struct Case {
        int index, shown;
    };
    // The cases run on one object, so their order matters. Index 5 has to replace picture 2 with
    // picture 0, and -1 has to bring a picture back after the empty entry hid it. Index 3 equals
    // the size of the list, the first value past its end.
    for (Case c : {Case{2, 2}, Case{5, 0}, Case{1, -1}, Case{-1, 0}, Case{3, 0}}) {
        change->SetSprite(c.index);
        EXPECT_EQ(Shown(*object), c.shown) << "index " << c.index;
    }

    GameObject* bare = Hidden("bare");
    bare->AddComponent<SpriteRenderer>();
    auto* empty = bare->AddComponent<ChangeSprite>();
    // An empty list has no first entry to fall back on, so even index 0 shows nothing.
    empty->spriteType.clear();
    bare->SetActive(true);
    empty->SetSprite(0);
    EXPECT_EQ(Shown(*bare), -1);
}

TEST_F(EffectsTest, ClipsByIndexPlayAtTheirSpeedsAndAnIndexPastTheSpeedsStops) {
    GameObject* object = Hidden("place");
    for (const char* part : {"sway", "bob", "roll", "spin"})
        GameObject::Create(part, object);
    auto* player = object->AddComponent<ClipPlayer>();
    player->clips = {"place_sway", "place_bob", "place_roll", "place_spin", "place_stir"};
    player->playAutomatically = false;
    auto* loops = object->AddComponent<AnimationSpeed>();
    // Three speeds for five clips: indices 3 and 4 name a clip but have no speed.
    loops->list = {1, 2, 0.5f};
    object->SetActive(true);
    // Waking fills clipName from the player and hands the speeds out by position. The fourth clip
    // has none and keeps speed 1.
    EXPECT_EQ(loops->clipName, player->clips);
    EXPECT_FLOAT_EQ(player->State("place_bob")->speed, 2);
    EXPECT_FLOAT_EQ(player->State("place_spin")->speed, 1);

    for (int index : {0, 1, 2}) {
        loops->AnimPlay(index);
        EXPECT_TRUE(player->IsPlaying(player->clips[size_t(index)])) << index;
        EXPECT_EQ(loops->lastIndex, index);
    }
    for (int index : {3, 4}) {
        // Clip 1 is started first, so that there is something to stop and a last index to keep.
        // Index 3 is the first without a speed, 4 the last clip.
        loops->AnimPlay(1);
        loops->AnimCrossFade(index, 0.1f);
        EXPECT_FALSE(player->IsPlaying()) << index;
        EXPECT_EQ(loops->lastIndex, 1) << "a stop leaves the last index";
    }
    loops->AnimPlay(0);
    // From clip 0 the finish moves on to index 2. The 0.3 s that follow give the first clip time
    // to give way before it is checked as stopped.
    loops->Anim_Finish();
    EXPECT_EQ(loops->lastIndex, 2);
    Frames(3);
    EXPECT_TRUE(player->IsPlaying("place_roll"));
    EXPECT_FALSE(player->IsPlaying("place_sway"));

    // One speed: the finish stops; no speeds at all: every index stops.
    loops->list = {1};
    loops->AnimPlay(0);
    loops->Anim_Finish();
    EXPECT_FALSE(player->IsPlaying());
    GameObject* bare = Hidden("bare");
    auto* barePlayer = bare->AddComponent<ClipPlayer>();
    barePlayer->clips = {"place_stir"};
    // The list of speeds is left as created. Waking then takes no clip names, and AnimPlay leaves
    // lastIndex at its initial -1.
    auto* none = bare->AddComponent<AnimationSpeed>();
    bare->SetActive(true);
    EXPECT_TRUE(none->clipName.empty());
    none->AnimPlay(0);
    EXPECT_FALSE(barePlayer->IsPlaying());
    EXPECT_EQ(none->lastIndex, -1);
}

TEST_F(EffectsTest, TrackedParticlesReachTheTargetThenTheFinishRunsOnceAndTheObjectHides) {
    GameObject* target = GameObject::Create("counter");
    target->SetPosition(Vec3(2, 0, 0));
    GameObject* coins = Hidden("coins");
    auto* effect = coins->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    // No new particles and no gravity: the three coins set by hand are the whole effect, and any
    // movement comes from the tracking.
    effect->rate = 0;
    effect->gravity = Vec3(0);
    auto* tracking = coins->AddComponent<ParticleTracking>();
    coins->SetActive(true);
    Frames(1);
    std::vector<Particle> born(3);
    for (size_t i = 0; i < born.size(); ++i) {
        born[i].lifetime = 1.5f;
        // Ages of 0, 0.1 and 0.2 s leave the coins 1.5, 1.4 and 1.3 s to live, so they do not all
        // end in the same frame.
        born[i].age = 0.1f * float(i);
    }
    effect->SetParticles(born);
    int finished = 0;
    tracking->SetTarget(target, [&] { ++finished; });
    Frames(1);
    for (const Particle& coin : effect->GetParticles())
        EXPECT_GT(coin.position.x, 0) << "each coin moves toward the counter";
    // Forty frames are 4 s, well past the longest life of 1.5 s. A finish that ran again in the
    // remaining frames would raise the count above one.
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(coins->activeSelf());

    // Shown again with no live particle, it finishes at the next step.
    coins->SetActive(true);
    effect->SetParticles({});
    tracking->SetTarget(target, [&] { ++finished; });
    Frames(1);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(coins->activeSelf());
}

TEST_F(EffectsTest, APopInGrowsToFullSizeInRootThreeOverTwentySecondsFromTheNextFrame) {
    GameObject* badge = Hidden("badge");
    badge->AddComponent<ScaleTween_UI>();
    badge->SetActive(true);
    EXPECT_EQ(badge->localScale(), Vec3(0));
    // A finer step than the default, since a single one of 0.1 s would be longer than the whole
    // pop-in.
    const double step = 0.01;
    int frames = 0;
    // The exact comparison needs the scale to land on one without overshooting; the limit of 100
    // ends the loop if it never does. At 20 units a second a step covers 0.2 of the distance of
    // 1.732, so eight steps reach 1.6 and the ninth completes it.
    while (badge->localScale() != Vec3(1) && frames < 100) {
        Frames(1, step);
        ++frames;
    }
    // sqrt(3) / 20 is 0.0866 s: nine steps of 0.01 s, the first a frame after the showing.
    EXPECT_EQ(frames, 9);
}

TEST_F(EffectsTest, AFlipbookWithoutLoopHidesAtItsEndAndStartsAgainAtFrameZero) {
    GameObject* flash = Hidden("flash");
    auto* quad = flash->AddComponent<MeshRenderer>();
    quad->SetSharedMaterial(Material::Create("Flash"));
    auto* book = flash->AddComponent<Ef_ani_loop_simple>();
    book->uvAnimationTileX = 2;
    book->uvAnimationTileY = 2;
    // Ten pictures a second make each default frame one tile, and the 2 by 2 sheet lasts four
    // frames.
    book->framesPerSecond = 10;
    flash->SetActive(true);
    Frames(1);
    EXPECT_EQ(book->shownIndex(), 1);
    // Index 1 is the second column of the first row. Its x offset is 1/2, and a y offset of 0.5
    // rather than 0 shows that rows count down from the high end of y.
    EXPECT_FLOAT_EQ(quad->sharedMaterial()->textureOffset().x, 0.5f);
    EXPECT_FLOAT_EQ(quad->sharedMaterial()->textureOffset().y, 0.5f);
    // Three more frames complete the 0.4 s of the sheet, and the object hides instead of wrapping
    // round.
    Frames(3);
    EXPECT_FALSE(flash->activeSelf());
    flash->SetActive(true);
    // Read before any frame has run: -1 means that no tile has been shown since the object came
    // back.
    EXPECT_EQ(book->shownIndex(), -1);
}

TEST_F(EffectsTest, AnIdlingBirdNeverPlaysOneMotionTwiceInARow) {
    GameObject* bird = Hidden("bird");
    for (const char* part : {"body", "head", "tail", "wing_l", "wing_r"})
        GameObject::Create(part, bird);
    auto* player = bird->AddComponent<ClipPlayer>();
    player->clips = {"bird_idle", "bird_wing", "bird_eat", "bird_look", "bird_jump", "bird_fly", "bird_run"};
    player->playAutomatically = false;
    auto* motion = bird->AddComponent<SwanUIMotion>();
    bird->SetActive(true);
    std::vector<int> motions{motion->motionIndex};
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        // Only changes are recorded, so a motion picked twice in a row adds no entry and its
        // second hold goes missing from the sum below.
        if (motion->motionIndex != motions.back()) motions.push_back(motion->motionIndex);
    }
    EXPECT_FLOAT_EQ(player->State("bird_jump")->speed, 0.4f);
    // Each motion is held a second, a look two: if every pick changed the motion, the holds of the
    // changes seen fill the minute. A motion picked twice in a row would leave a gap.
    constexpr int LookMotion = 4;
    float held = 0;
    // The motion the bird woke with is skipped, neither checked for range nor counted. The limit
    // of 59 out of 60 seconds leaves room for it.
    for (size_t i = 1; i < motions.size(); ++i) {
        EXPECT_GE(motions[i], 1);
        EXPECT_LE(motions[i], SwanUIMotion::Motions);
        held += motions[i] == LookMotion ? 2 : 1;
    }
    EXPECT_GE(held, 59);
}

TEST_F(EffectsTest, ADrinkInAMugTiltedFortyDegreesLeansAtMostTwentyFive) {
    GameObject* mug = GameObject::Create("mug");
    GameObject* surface = GameObject::Create("surface", mug);
    GameObject::Create("liquid", surface);
    surface->AddComponent<LiquidMotion>();
    for (float tilt : {40.0f, -40.0f}) {
        mug->SetLocalEulerAngles(Vec3(tilt, 0, 0));
        // Two seconds let the surface settle before its angle is read.
        Frames(20);
        float lean = surface->localEulerAngles().x;
        // Euler angles may come back in the range 0 to 360, where a lean of -25 reads as 335.
        // Folding it gives 360 - 335 = 25, so both tilts compare with the same limit.
        float from = lean > 180 ? 360 - lean : lean;
        EXPECT_NEAR(from, LiquidMotion::TiltLimit, 0.01f) << tilt;
    }
}

} // namespace
} // namespace mb
