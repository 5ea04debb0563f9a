// The pond's life, frame by frame: the fish swim their legs, one takes the bait, nibbles, backs
// off and comes again until it bites; the line runs from the rod to the float or the fish.
#include "collections/Achievements.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "flow/SoundManager.h"
#include "foundation/Constants.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "state/DataManager.h"
#include "ui/cats/ScreenBits.h"
#include "ui/games/FishingRules.h"
#include "ui/games/UI_Fishing.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

constexpr float TurnRate = 10;
constexpr float QuillFade = 0.1f, ImpactFade = 0.05f, TurnFade = 0.2f;
constexpr Vec3 GuideUp{0, 100, 0};
constexpr int GuideNibble = 1, GuideBite = 2;

bool AtPoint(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-8f;
}

// Covers the share dt of the way still left, so the motion slows near the target: with dt 0.1 a
// way of 10 shrinks to 9, then 8.1. Legs and back-offs therefore end when their time runs out, not
// on arrival.
Vec3 MoveToward(Vec3 from, Vec3 to, float dt) {
    return from + (to - from) * std::clamp(dt, 0.0f, 1.0f);
}

// A zero direction has no heading, so the body keeps its rotation. Otherwise it turns a share of
// the angle left: 0.2 of it in a 0.02 s frame, all of it from 0.1 s up.
void TurnToward(GameObject& body, Vec3 direction, float dt) {
    if (glm::dot(direction, direction) == 0) return;
    body.SetRotation(
        math::Slerp(body.rotation(), math::LookRotation(direction), std::clamp(dt * TurnRate, 0.0f, 1.0f)));
}

void Queue(const Ref<ClipPlayer>& player, const char* first, const char* next, float fade) {
    if (ClipPlayer* p = player.TryGet()) MotionHelpers::Instance().CrossFadeQueued(*p, first, next, fade);
}

void Fade(const Ref<ClipPlayer>& player, const char* clip, float fade) {
    if (ClipPlayer* p = player.TryGet()) p->CrossFade(clip, fade);
}

} // namespace

void UI_Fishing::LateUpdate() {
    const float dt = Time::deltaTime();
    for (int i = 0; i < MAXFISH; ++i)
        StepFish(fishes[size_t(i)], i, dt);
    UpdateLine();
}

// The target fish counts down its bite, or backs off, or swims to the bait and nibbles. Any other
// fish swims its leg, then takes the bait or picks a new leg. The one timer _delay serves as bite
// window, back-off or leg time, depending on the branch.
void UI_Fishing::StepFish(Fish& fish, int index, float dt) {
    GameObject* body = fish._body.TryGet();
    if (!body) return;
    Vec3 at = PondLocal(*body);
    if (index == targetFish) {
        if (impact) {
            // The bite's window: raise before it runs out, or the fish is off with the bait.
            fish._delay -= dt;
            // Escape clears targetFish while _delay is already below 0, so on the next frame this
            // fish is a free one and starts a new leg.
            if (fish._delay < 0) Escape();
            return;
        }
        if (fish._delay > 0) {
            fish._delay -= dt;
            PlaceFish(fish, MoveToward(at, fish._targetPos, dt));
            ShowGuideMessage(GuideUp, GuideNibble);
            return;
        }
        if (!AtPoint(at, FishingRules::BaitPoint)) {
            TurnToward(*body, FishingRules::BaitPoint - at, dt);
            PlaceFish(fish, math::MoveTowards(at, FishingRules::BaitPoint, dt * biteSpeed));
            biteSpeed = math::MoveTowards(biteSpeed, 1, dt);
            return;
        }
        biteCount += FishingRules::Nibble(isTutorial);
        // The test is strict: a count equal to BiteAt is still a nibble and sends the fish back
        // off.
        if (biteCount > FishingRules::BiteAt)
            Bite(fish);
        else {
            fish._delay = Random::Range(0.8f, 1.2f);
            Queue(anim_quill, "quill_bite", "quill_idle", QuillFade);
            SoundManager::Instance().AudioPlay("fish_nibble", 0);
        }
        if (ParticleSystem* ripple = pt_ripple.TryGet()) ripple->Play();
        return;
    }
    if (fish._delay >= 0) {
        fish._delay -= dt;
        PlaceFish(fish, MoveToward(at, fish._targetPos, dt));
        TurnToward(*body, Vec3(fish._targetPos.x - at.x, 0, fish._targetPos.z - at.z), dt);
        return;
    }
    // Tests the end of the leg just swum, not the fish's own place, and by squared length, so
    // TakeBaitReach is a squared distance from the pond's origin. Once targetFish is set, fish
    // stepped later in the frame cannot take the bait too.
    if (targetFish < 0 && existFeed &&
        glm::dot(fish._targetPos, fish._targetPos) < FishingRules::TakeBaitReach) {
        targetFish = index;
        Vec3 away = at - FishingRules::BaitPoint;
        // The back-off point lies on the side the fish came from. A fish exactly on the bait has
        // no such side, and +z stands in so that a zero vector is not normalised.
        fish._targetPos =
            FishingRules::BaitPoint +
            (glm::dot(away, away) > 0 ? math::Normalized(away) : Vec3(0, 0, 1)) * FishingRules::BackOff;
        // Zero skips the back-off branch, so the first approach starts on the next frame.
        fish._delay = 0;
        return;
    }
    Vec3 t = FishingRules::NewLeg(at);
    fish._targetPos = t;
    fish._delay = Random::Range(0.8f, 2.0f);
    // A target behind the fish makes it flick round to that side first.
    const Vec3 forward = body->forward();
    if (glm::dot(t - at, forward) < 0) {
        // For a fish facing +z with its target at (1, 0, -1) from it, c.y is -1 and fish_R plays.
        const Vec3 c = glm::cross(t - at, forward);
        Queue(fish._anim, c.y > 0 ? "fish_L" : "fish_R", "fish_idle", TurnFade);
    }
}

void UI_Fishing::Bite(Fish& fish) {
    impact = true;
    Vibrate();
    if (isTutorial) {
        fish._delay = FishingRules::TutorialWindow;
        ShowGuideMessage(GuideUp, GuideBite);
        if (UI_Stage* hud = UI_Stage::Instance(); hud && bt_catch)
            hud->ShowGuideOn(bt_catch.TryGet(), 0, false);
    } else {
        fish._delay = Random::Range(1.2f, 1.6f);
    }
    Fade(anim_quill, "quill_impact", ImpactFade);
    SoundManager::Instance().AudioPlay("fish_bite", 0);
}

// The window ran out: the fish swims off, and the bait with it.
void UI_Fishing::Escape() {
    impact = false;
    biteCount = 0;
    biteSpeed = FishingRules::StartBiteSpeed;
    Fade(anim_quill, "quill_idle", QuillFade);
    // Without the bait no free fish can become the target, not even one stepped later in this same
    // frame.
    existFeed = false;
    targetFish = -1;
    if (!TakeBait()) return;
    const bool offer =
        baitCount <= 0 && DataManager::Instance().mGameData.extraFishingCount < MAX::MAXEXTRAFISHING;
    ShowWait(Localization::Get("msg_failBait"), offer);
}

void UI_Fishing::UpdateLine() {
    LineRenderer* l = line.TryGet();
    GameObject* q = quill.TryGet();
    if (!l || !q || !l->gameObject().activeInHierarchy()) return;
    GameObject* floatLook = q->TryGetChild(0);
    const Vec3 floatAt = floatLook ? floatLook->position() : q->position();
    // The end starts at the float, so with neither a catch nor a bite the line's second stretch
    // has no length.
    Vec3 end = floatAt;
    if (showingCatch && fishModel) {
        end = fishModel->position();
    } else if (targetFish >= 0 && impact) {
        if (GameObject* body = fishes[size_t(targetFish)]._body.TryGet())
            if (GameObject* mouth = body->TryGetChild(0)) end = mouth->position();
    }
    const Vec3 start = rodTip ? rodTip->position() : floatAt;
    l->SetPositions({start, floatAt, end});
}

} // namespace mb
