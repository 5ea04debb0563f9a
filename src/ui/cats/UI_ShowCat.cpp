/*
 * Plays the reveal of a cat as a chain of coroutines. UIOn_ShowCat opens the screen and hands the
 * unit to SetUnit, which restarts Show; Show resets the scene, starts ShowStory alongside, awaits
 * Flight and then ShowSkill, and sets done last. The trees are built once in Awake and afterwards
 * only moved, by a phase that runs from 0 at the window's edge to 1 at the horizon. The cat is the
 * shared SampleBodies figure, borrowed for this screen and parked again on closing. The scene's
 * position constants are in window heights and pass through ScenePos before they reach an object.
 */
#include "ui/cats/UI_ShowCat.h"

#include "cats/SampleBodies.h"
#include "economy/Unit.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/TimedActions.h"
#include "state/DataManager.h"
#include "ui/cats/CatSkillIcons.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UI_ShowCat> registration("UI_ShowCat", {{"OnStartUI", &UI_ShowCat::OnStartUI},
                                                                {"OnCloseUI", &UI_ShowCat::OnCloseUI},
                                                                {"Skip", &UI_ShowCat::Skip}});

// The night scene is laid out in scene units: its window is one unit high, 1040 canvas units.
constexpr float SceneUnit = 1040;
// Ten trees a tenth apart start at phases 0, 0.1 and so on to 0.9, which fills the way evenly.
// Count and gap belong together: with twelve trees the last would start at 1.1, wrap to 0.1 and
// stand on the second one.
constexpr int TreeCount = 10;
constexpr float TreeGap = 0.1f, TreeTilt = 4;
const Vec3 TreeEdge{0.6f, -0.425f, 0}, TreeHorizon{0.005f, -0.1f, 0};
// Trees are drawn at this share of their sprite's size: large at the edge, small at the horizon.
const Vec3 StartScale{0.2f, 0.2f, 0.2f}, TargetScale{0.02f, 0.02f, 0.02f};
// A tree near the horizon is drawn behind one near the edge.
constexpr int TreeDepthNear = 50, TreeDepthSpan = -10;
// Times 1040, the sky climbs from -624 to 0 while the dash comes down from 1456 to 104.
const Vec3 StartBgPos{0, -0.6f, 0}, TargetBgPos{0, 0, 0};
const Vec3 StartDashPos{0, 1.4f, 0}, TargetDashPos{0, 0.1f, 0};
const Vec3 BallTargetPos{0, -0.3f, 0};
// The star waits two seconds while its speed climbs from -1 past 0, and then takes about three to
// strike; it hangs back and then rushes in.
constexpr float SpeedGain = 0.5f, FlightGain = 0.34f, BallRush = 6;
// At the end of the flight the trail is 0.08 * 1040 = 83.2 units in size; the least size of 6
// holds for about the first 7% of the way.
constexpr float TrailWidth = 0.08f, TrailLeast = 6;
constexpr float MeteoDelay = 1.2f;
const Vec3 ShakeAlong{0, 0.1f, 0};
constexpr int ShakeSpeed = 12, ShakeCount = 8;
constexpr float ShakeReduce = -0.5f;
// In seconds: counted from the strike, the grass appears at 1, the cat at 1.1 and the first skill
// at about 1.6, with another roughly every half second after it.
constexpr float AfterStrike = 1, AfterGrass = 0.1f, BeforeSkills = 0.5f, BetweenSkills = 0.5f;
constexpr float SkillSpan = 100, SkillPopScale = 3, SkillPopSpeed = 40;
constexpr int HappyEyes = 2, PlainEyes = 0;
constexpr float EyesBack = 0.5f;
constexpr float StoryFadeSpeed = 2, StoryHold = 1;
// Where the skip button stood, clear under the frame (its bottom edge is at -544).
constexpr int MessageY = -610;
// With one or two cats the player has never seen this greeting; it cannot be skipped.
constexpr int SkippableFrom = 3;

// How far the sky has risen over the flight: it starts slowly and settles as the star lands.
const Curve& SkyCurve() {
    static const Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    return curve;
}

// Trees darken and fade into the night toward the horizon.
const Gradient& TreeGradient() {
    // Alpha stays full up to phase 0.8 and reaches 0 at phase 1, so a tree has vanished at the
    // horizon before Wrap sends it back to the edge.
    static const Gradient gradient(
        {{Color{1, 1, 1, 1}, 0}, {Color{0.62f, 0.66f, 0.86f, 1}, 0.6f}, {Color{0.42f, 0.45f, 0.70f, 1}, 1}},
        {{1, 0}, {1, 0.8f}, {0, 1}});
    return gradient;
}

Vec3 ScenePos(Vec3 setPosition) {
    return setPosition * SceneUnit;
}

void Play(const Ref<ParticleSystem>& effect) {
    if (ParticleSystem* p = effect.TryGet()) p->Play();
}

// Keeps a growing phase within 0 to 1: 1.25 becomes 0.25, while exactly 1 stays 1 and so still
// means the horizon.
float Wrap(float phase) {
    return phase > 1 ? std::fmod(phase, 1.0f) : phase;
}

} // namespace

void UI_Control::UIOn_ShowCat(std::shared_ptr<Unit> _unit) {
    // The unit is captured by value, so the shared pointer keeps the cat alive until the callback
    // runs.
    Open(eGUISetID::Summon, [_unit](GameObject& screen) {
        if (auto* reveal = screen.GetComponent<UI_ShowCat>()) reveal->SetUnit(_unit);
    });
}

// The star's place is read here, before a flight has moved it; Show puts the star back there at
// every start.
void UI_ShowCat::Awake() {
    if (GameObject* star = ball.TryGet()) originBallPos = star->localPosition();
    BuildTrees();
}

// Clones the model tree into the first child of the sky, so the row rises with it. Without the
// model or that child the list stays empty and ScrollTrees has nothing to move.
void UI_ShowCat::BuildTrees() {
    GameObject* original = tree_og.TryGet();
    GameObject* row = set_sky ? set_sky->TryGetChild(0) : nullptr;
    if (!original || !row) return;
    bool flipped = false;
    for (int i = 0; i < TreeCount; ++i) {
        const bool even = i % 2 == 0;
        // Flipping on even numbers only gives both trees of a left and right pair the same flip
        // and the next pair the other: trees 0 and 1 are flipped, 2 and 3 are not.
        if (even) flipped = !flipped;
        GameObject* copy = GameObject::Instantiate(*original, row);
        copy->SetName("tree" + std::to_string(i));
        copy->SetActive(true);
        // Even trees stand on the right and tilt by 0 to 4 degrees, odd ones on the left by -4 to
        // 0, so the two sides lean opposite ways.
        const float tilt = even ? Random::Range(0.0f, TreeTilt) : Random::Range(-TreeTilt, 0.0f);
        copy->SetLocalRotation(math::Euler(0, 0, tilt));
        TreeObj tree;
        tree._trans = Ref<GameObject>(copy);
        tree._spr = Ref<Sprite>(copy->GetComponent<Sprite>());
        if (Sprite* sprite = tree._spr.TryGet())
            sprite->flip = flipped ? SpriteFlip::Horizontally : SpriteFlip::Nothing;
        const float side = even ? 1.0f : -1.0f;
        tree._startPos = Vec3(TreeEdge.x * side, TreeEdge.y, 0);
        tree._targetPos = Vec3(TreeHorizon.x * side, TreeHorizon.y, 0);
        tree._gap = float(i) * TreeGap;
        PlaceTree(tree, tree._gap, math::Clamp01(tree._gap));
        trees.push_back(tree);
    }
}

// Phase drives size, colour and depth, while along drives only the position; keeping them apart
// lets ScrollTrees bend the movement without changing how a tree fades.
void UI_ShowCat::PlaceTree(TreeObj& tree, float phase, float along) const {
    GameObject* object = tree._trans.TryGet();
    if (!object) return;
    object->SetLocalPosition(ScenePos(math::Lerp(tree._startPos, tree._targetPos, along)));
    object->SetLocalScale(math::Lerp(StartScale, TargetScale, math::Clamp01(phase)));
    if (Sprite* sprite = tree._spr.TryGet()) {
        sprite->SetColor(TreeGradient().Evaluate(phase));
        // The cast cuts toward zero: phase 0 gives depth 50, phase 0.55 gives 45 and phase 1 gives
        // 40.
        sprite->SetDepth(int(phase * float(TreeDepthSpan)) + TreeDepthNear);
    }
}

// Derives every tree from its fixed start gap plus the shared t, so nothing accumulates per tree
// and ScrollTrees(0) restores the opening layout.
void UI_ShowCat::ScrollTrees(float t) {
    for (TreeObj& tree : trees) {
        const float phase = Wrap(tree._gap + t);
        // The square root makes a tree leave the edge fast and slow down toward the horizon: at
        // phase 0.25 it is already halfway.
        PlaceTree(tree, phase, math::Clamp01(std::sqrt(phase)));
    }
}

void UI_ShowCat::SetUnit(std::shared_ptr<Unit> unit) {
    myUnit = std::move(unit);
    // The running reveal is stopped before its handle is overwritten; otherwise two of them would
    // move the same star and sky.
    StopCoroutine(coShow);
    coShow = StartCoroutine(Show(this), "UI_ShowCat.Show");
}

void UI_ShowCat::Skip() {
    UI_Control::Instance().CloseUI(eGUISetID::Summon);
}

void UI_ShowCat::OnStartUI() {
    // Icons from an earlier cat are hidden, not destroyed, because SkillIcon takes them up again
    // by position.
    GameExtensions::DisableAllChild(set_skill.TryGet(), -1);
    if (Label* story = lb_story.TryGet()) story->gameObject().SetActive(false);
    mb::Show(set_name, false);
    mb::Show(set_summon, true);
    mb::Show(grass, false);
    done = false;
    mb::Show(bt_skip, int(DataManager::Instance().mGameData.ltUnitData.size()) >= SkippableFrom);
    // The cat is dressed during the flight and only stands on the grass once it has landed.
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.ReadySampleCat();
    bodies.Park();
}

void UI_ShowCat::OnCloseUI() {
    mb::Show(set_summon, false);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowMsgOff();
    // Closing can happen when the sample bodies no longer exist, so Instance() is asked for only
    // after Exists(). The motion and eyes are reset because ShowSkill may have left the cat
    // shaking with happy eyes.
    if (SampleBodies::Exists()) {
        SampleBodies& bodies = SampleBodies::Instance();
        bodies.SetSampleBodyMotion("idle0", 0, false);
        bodies.SetSampleBodyEyeControl(PlainEyes);
        bodies.Park();
    }
}

// The whole sequence in order. Its first part puts back what an earlier run, finished or cut
// short, has moved, since the same objects serve every cat.
Routine UI_ShowCat::Show(Ref<UI_ShowCat> self) {
    self->done = false;
    mb::Show(self->bg_black, true);
    if (GameObject* sky = self->set_sky.TryGet()) sky->SetLocalPosition(ScenePos(StartBgPos));
    if (GameObject* star = self->ball.TryGet()) {
        star->SetLocalPosition(self->originBallPos);
        star->SetActive(true);
    }
    if (ParticleSystem* dash = self->pt_dash.TryGet()) dash->gameObject().SetActive(false);
    // Particles left from the last flight would otherwise hang in the sky while the star waits.
    if (ParticleSystem* trail = self->pt_ball.TryGet()) trail->Clear();
    self->ScrollTrees(0);
    self->StartCoroutine(ShowStory(self), "UI_ShowCat.ShowStory");
    Play(self->pt_catStar);
    co_await WaitFrame{};
    if (self->myUnit) SampleBodies::Instance().RefreshSampleCat(*self->myUnit, true, true);
    SampleBodies::Instance().Park();
    // Returns only when the star has landed, roughly five seconds later: two of waiting and 1 /
    // 0.34, or about 2.9, of flight.
    co_await Flight(self);

    SoundManager::Instance().AudioPlay("impact", 0);
    if (GameObject* sky = self->set_sky.TryGet())
        MotionHelpers::Instance().ShakeTrans(*sky, ScenePos(ShakeAlong), ShakeSpeed, ShakeCount, nullptr,
                                             ShakeReduce);
    mb::Show(self->ball, false);
    Play(self->pt_impact);
    if (ParticleSystem* dash = self->pt_dash.TryGet()) dash->gameObject().SetActive(false);
    co_await WaitSeconds{AfterStrike};

    mb::Show(self->grass, true);
    co_await WaitSeconds{AfterGrass};
    // Until now the dressed cat was parked; moving it under the spot is what brings it into the
    // scene.
    if (GameObject* spot = self->cat_spot.TryGet()) {
        SampleBodies& bodies = SampleBodies::Instance();
        bodies.SetSampleBodyParent(spot);
        bodies.SetSampleCatTransform(Vec3(0), DEFINE::SAMPLEBODY_ROT, true, 0, false);
    }
    // The plate under the cat says who has come.
    if (self->myUnit && self->myUnit->_data) {
        if (Label* breed = self->lb_breed.TryGet())
            breed->SetText(Localization::Get("catType" + std::to_string(self->myUnit->_data->_type)));
        mb::Show(self->set_name, true);
        if (GameObject* plate = self->set_name.TryGet())
            MotionHelpers::Instance().ScaleTweenTransform(*plate, Vec3(SkillPopScale), Vec3(1), SkillPopSpeed,
                                                          nullptr);
    }
    co_await ShowSkill(self);

    mb::Show(self->bg_black, false);
    mb::Show(self->bt_skip, false);
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowMsg(Localization::Get("msg_anyTouch"), false, MessageY);
    // Set last, after the touch message is up, so IsDone stays false through the skills as well.
    self->done = true;
}

// Moves the star, trail, dash, sky and trees from one pair of clocks. Speed climbs from -1 to 1 in
// four seconds; totalTime starts only once speed is above 0 and then runs evenly from 0 to 1.
Routine UI_ShowCat::Flight(Ref<UI_ShowCat> self) {
    float speed = -1, t = 0, totalTime = 0;
    bool shoot = false;
    // The exact comparison relies on MoveTowards stopping on 1 itself instead of stepping past it.
    while (totalTime != 1) {
        const float dt = Time::deltaTime();
        speed = math::MoveTowards(speed, 1, dt * SpeedGain);
        const float c = SkyCurve().Evaluate(totalTime);
        if (speed > 0) {
            // Sounds and particles start once, on the first frame in which the star moves.
            if (!shoot) {
                Play(self->pt_ball);
                if (ParticleSystem* dash = self->pt_dash.TryGet()) {
                    dash->gameObject().SetActive(true);
                    dash->Play();
                }
                SoundManager::Instance().AudioPlay("shootingStar", 0);
                SoundManager::Instance().AudioPlay("meteo", MeteoDelay);
                shoot = true;
            }
            // The cube lets the trees start gently: at speed 0.5 they scroll at an eighth of full
            // pace. Wrapping keeps t small, and ScrollTrees wraps again after adding each gap.
            t = Wrap(t + dt * speed * speed * speed);
            totalTime = math::MoveTowards(totalTime, 1, dt * FlightGain);
            // The sixth power holds the star back: halfway through the flight it has covered under
            // 2% of its path, and at 0.9 about 53%.
            const float rush = math::Clamp01(std::pow(totalTime, BallRush));
            if (GameObject* star = self->ball.TryGet())
                star->SetLocalPosition(math::Lerp(self->originBallPos, ScenePos(BallTargetPos), rush));
            if (ParticleSystem* trail = self->pt_ball.TryGet())
                trail->startSize = std::max(TrailLeast, totalTime * TrailWidth * SceneUnit);
            if (ParticleSystem* dash = self->pt_dash.TryGet())
                dash->gameObject().SetLocalPosition(
                    ScenePos(math::Lerp(StartDashPos, TargetDashPos, math::Clamp01(totalTime))));
        }
        if (GameObject* sky = self->set_sky.TryGet())
            sky->SetLocalPosition(ScenePos(math::Lerp(StartBgPos, TargetBgPos, math::Clamp01(c))));
        self->ScrollTrees(t);
        co_await WaitFrame{};
    }
}

// Returns the icon at this position, cloning one when the row is too short. Positions must be
// asked for in order from 0, because a clone joins the end of the row and is found there by the
// same index next time.
GameObject* UI_ShowCat::SkillIcon(int position) {
    GameObject* row = set_skill.TryGet();
    if (!row) return nullptr;
    if (GameObject* icon = row->TryGetChild(position)) return icon;
    GameObject* original = icon_skill_og.TryGet();
    if (!original) return nullptr;
    GameObject* icon = GameObject::Instantiate(*original, row);
    icon->SetName("skill" + std::to_string(position));
    return icon;
}

// Pops the skills up in the map's order, and each makes the cat shake and look happy. It ends
// early without a unit, its data or an icon, and Show then goes on to its closing steps.
Routine UI_ShowCat::ShowSkill(Ref<UI_ShowCat> self) {
    co_await WaitSeconds{BeforeSkills};
    if (!self->myUnit || !self->myUnit->_data) co_return;
    // A copy: the cat's skills may change while the icons pop up.
    const OrderedMap<int, int> skills = self->myUnit->_data->_skill;
    int count = 0;
    for (const auto& [key, level] : skills) {
        GameObject* icon = self->SkillIcon(count);
        if (!icon) co_return;
        // The full number of skills is passed along with the position, so the places are known
        // from the first icon and do not shift as more appear.
        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX(int(skills.Size()), count, SkillSpan));
        icon->SetActive(true);
        MotionHelpers::Instance().ScaleTweenTransform(*icon, Vec3(SkillPopScale), Vec3(1), SkillPopSpeed,
                                                      nullptr);
        co_await WaitFrame{};

        SampleBodies& bodies = SampleBodies::Instance();
        bodies.SetSampleBodyMotion("shake", 0, false);
        bodies.SetSampleBodyEyeControl(HappyEyes);
        // Static because the delayed action receives its address and may still use it after this
        // loop step, or the whole routine, has ended.
        static const WaitSeconds eyesBack{EyesBack};
        TimedActions::Instance().DoDelayAction(
            "ShowSkill",
            [] {
                // The action runs half a second later, when the screen and the bodies may be gone;
                // it therefore captures nothing and checks first.
                if (SampleBodies::Exists()) SampleBodies::Instance().SetSampleBodyEyeControl(PlainEyes);
            },
            &eyesBack);

        const Entity_Ability::Param* row = AssetManager::Instance().asset_ability.list.Find(key);
        if (GameObject* badge = icon->TryGetChild(0))
            if (Sprite* sprite = badge->GetComponent<Sprite>()) {
                sprite->SetAtlas(CatSkillIcons::SkillAtlas);
                sprite->SetSprite("skill" + std::to_string(key));
            }
        if (GameObject* star = icon->TryGetChild(1)) {
            // A skill with one grade wears no star; nor does one whose row is gone.
            const bool graded = row && row->maxLv >= 2;
            star->SetActive(graded);
            if (Sprite* sprite = star->GetComponent<Sprite>(); sprite && graded)
                sprite->SetSprite("star_circle_" + std::to_string(level));
        }
        ++count;
        if (ParticleSystem* burst = self->pt_showSkill.TryGet()) {
            burst->gameObject().SetPosition(icon->position());
            burst->Play();
        }
        SoundManager::Instance().AudioPlay("show", 0);
        co_await WaitSeconds{BetweenSkills};
    }
}

// Fades the line in over half a second, holds it for one and hides it, so it is gone before the
// star sets off at two seconds.
Routine UI_ShowCat::ShowStory(Ref<UI_ShowCat> self) {
    Label* story = self->lb_story.TryGet();
    if (!story) co_return;
    // Mixing a stored map with a temporary makes this expression a copy, and the reference keeps
    // that copy alive to the end of the routine.
    const auto& skills =
        self->myUnit && self->myUnit->_data ? self->myUnit->_data->_skill : OrderedMap<int, int>{};
    // The story follows the level of the first skill, not its id: a first entry of id 7 at level 2
    // picks story_summon2. A cat without skills gets story_summon1.
    const int number = skills.Empty() ? 1 : skills.begin()->second;
    story->SetText(Localization::Get("story_summon" + std::to_string(number)));
    const Color clear{1, 1, 1, 0}, white{1, 1, 1, 1};
    story->SetColor(clear);
    story->gameObject().SetActive(true);
    float progress = 0;
    while (progress < 1) {
        progress = std::min(1.0f, progress + Time::deltaTime() * StoryFadeSpeed);
        self->lb_story->SetColor(Color::Lerp(clear, white, progress));
        co_await WaitFrame{};
    }
    co_await WaitSeconds{StoryHold};
    self->lb_story->gameObject().SetActive(false);
}

} // namespace mb
