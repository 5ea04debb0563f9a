/*
 * Flies one balloon pass at a time and turns taps into income. ShowBalloon resets the pass and
 * puts the balloon near the camera; from then on LateUpdate moves it, with the visibility of the
 * current skin's renderer choosing between approach, cruise and departure. Taps arrive through the
 * EventObject callbacks set in Awake and end in BalloonEvent, whose count decides between a hit
 * and the end of the pass. Both sides share speed, moveDir, finish and duration: the last tap only
 * sets the departure up, and Fly then carries the balloon off and deactivates it.
 */
#include "stage/living/Balloon_Root.h"

#include "collections/Achievements.h"
#include "collections/Missions.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/MotionHelpers.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "stage/living/Balloon.h"
#include "stage/living/EventObject.h"
#include "stage/living/Neighbours.h"
#include "stage/living/RainVisitor.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Balloon_Root> registration("Balloon_Root");

// Seconds: out of sight this long, a pass nobody taps is over; the monkey's taps wait for this much.
constexpr float DisappearTime = 12, StartAutoTime = 4;
// LeaveStart is negative, so the balloon first recoils against LeaveWay: at an acceleration of 5
// the speed climbs from -1 to 0 in 0.2 seconds and only then carries it off.
constexpr float ApproachSpeed = 5, SeenSpeed = 1, CruiseSpeed = 0.5f, LeaveStart = -1, LeaveAcceleration = 5;
constexpr float SkinIdleSpeed = 0.15f, SkinHitSpeed = 0.5f, HitFade = 0.2f, MouseFade = 0.1f;
constexpr float MouseProvokeSpeed = 0.3f, MouseHangSpeed = 0.3f, MouseRunSpeed = 1;
constexpr int HangFromTaps = 2, TiltRange = 10;
constexpr float PileStep = 0.015f;
// A pass starts below and beside the camera: from its right it flies away from the camera, from
// further right and ahead it flies across the view.
const Vec3 SideWay(0, 0, -1), FrontWay(-1, 0, 0), LeaveWay(1, 0, -1);
const Vec3 SideStart(5, -3.5f, 0), FrontStart(9, -3.5f, -5);
const Vec3 PileStart(-0.24f, 0, 0), GoldPlie_Pos(-0.2f, 0, 0), GoldPlie_Rot(0, 0, -90);
const Vec3 Pt_Fire_Pos(0.134f, -0.007f, 0), Pt_Fire_Rot(0, 0, -90);
// The basket's anchor is turned a quarter about z: the mouse hangs upright below the basket's side.
const Vec3 MouseHangPos(-0.42f, 0.14f, 0), MouseHangRot(0, 0, -90);
constexpr BalloonSkinKind ChristmasSkin = BalloonSkinKind::크리스마스_열기구;

// The number of taps that leave the balloon flying, not the total: BalloonEvent ends the pass when
// count goes above it. With a value of 5, taps one to five are hits and the sixth, paid too,
// empties the balloon.
int Touches() {
    return Singleton<BALANCE>::Instance().BALLOONTOUCH;
}

bool AnyScreenOpen() {
    return UI_Control::Instance().GetOpenUICount() > 0;
}

void SetSpeed(ClipPlayer& player, const char* clip, float speed) {
    if (PlayingClip* state = player.State(clip)) state->speed = speed;
}

} // namespace

// The children are looked up by index once, here, because SetBalloonObject later moves the pile
// and the fire under the skin's anchors, where these indices no longer find them.
void Balloon_Root::Awake() {
    goldPile = Ref<GameObject>(gameObject().GetChild(0));
    if (GameObject* pile = goldPile.TryGet())
        if (GameObject* coins = pile->TryGetChild(1))
            pt_gold = Ref<ParticleSystem>(coins->GetComponent<ParticleSystem>());
    if (GameObject* fire = gameObject().TryGetChild(1))
        pt_fire = Ref<ParticleSystem>(fire->GetComponent<ParticleSystem>());
    // The coins bounce on the ground, wherever the balloon is.
    if (ParticleSystem* coins = pt_gold.TryGet()) {
        coins->collide = true;
        coins->planeHeight = 0;
    }
    EventObject* event = gameObject().AddComponent<EventObject>();
    Ref<Balloon_Root> self(this);
    event->SetClickEvent([self] {
        if (self) self->BalloonEvent();
    });
    event->SetAutoEvent([self] {
        if (self) self->Auto_BalloonEvent();
    });
}

void Balloon_Root::ShowBalloon(bool super) {
    // A full balloon place's pass pays as any other and carries its mouse as well.
    (void)super;
    isSuper = false;
    // Comes before the pile is placed below, since it hangs the pile on the skin's anchor and sets
    // it to GoldPlie_Pos; PileStart must have the last word.
    SetBalloonObject();
    gameObject().SetActive(true);
    const bool side = RandomHelpers::GetRandom(2) != 0;
    moveDir = side ? SideWay : FrontWay;
    const Camera* camera = Camera::main();
    const Vec3 from = camera ? camera->transform().position() : Vec3(0, 0, 0);
    gameObject().SetPosition(from + (side ? SideStart : FrontStart));
    _auto = false;
    speed = ApproachSpeed;
    finish = false;
    count = 0;
    duration = 0;
    if (GameObject* pile = goldPile.TryGet()) {
        pile->SetLocalPosition(PileStart);
        pile->SetActive(true);
    }
    if (isSuper) {
        if (mouse) mouse->SetActive(false);
        return;
    }
    if (!mouse) SpawnMouse();
    HangMouse();
    if (anim_mouse) anim_mouse->Play(ProvokeClip);
}

// Needed again for a new pass because the last tap hands the mouse to RainVisitor. The parent is
// set first, as the local position and angles are relative to it. The mouse becomes the pile's
// sibling, not its child, so it neither shifts nor hides with the pile.
void Balloon_Root::HangMouse() {
    GameObject* hanging = mouse.TryGet();
    GameObject* pile = goldPile.TryGet();
    if (!hanging || !pile) return;
    hanging->SetParent(pile->parent(), false);
    hanging->SetLocalPosition(MouseHangPos);
    hanging->SetLocalEulerAngles(MouseHangRot);
    if (NavMeshAgent* agent = hanging->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    hanging->SetActive(true);
}

// Leaves the flight state alone, so it can change the skin in the middle of a pass; the mouse's
// clip is then picked from the current count. A skin is instantiated once per kind and kept in
// balloon_dic, so changing back only toggles which one is active.
void Balloon_Root::SetBalloonObject() {
    curKind = BalloonSkinKind(DataManager::Instance().GetEquipBalloonSkin());
    if (!balloon_dic[curKind]) {
        const Entity_BalloonSkin::Param* row =
            AssetManager::Instance().asset_BalloonSkin.list.Find(int(curKind));
        const std::string path = row ? "Balloon/" + row->resName : std::string();
        // A kind with no row, or whose template doesn't exist, gets FallbackSkin, stored under the
        // kind that was asked for.
        GameObject* skin =
            Templates::Instantiate(row && Templates::Exists(path) ? path : FallbackSkin, &gameObject());
        skin->SetLocalPosition(Vec3(0));
        skin->SetLocalRotation(Quat(1, 0, 0, 0));
        if (GameObject* body = skin->TryGetChild(0))
            if (ClipPlayer* player = body->GetComponent<ClipPlayer>()) {
                SetSpeed(*player, BalloonClip, SkinIdleSpeed);
                SetSpeed(*player, HitClip, SkinHitSpeed);
            }
        balloon_dic[curKind] = Ref<GameObject>(skin);
    }
    GameObject* skin = balloon_dic[curKind].TryGet();
    if (Balloon* anchors = skin ? skin->GetComponent<Balloon>() : nullptr) {
        if (GameObject* pile = goldPile.TryGet(); pile && anchors->parent_goldPile) {
            pile->SetParent(anchors->parent_goldPile.TryGet(), false);
            pile->SetLocalPosition(GoldPlie_Pos);
            pile->SetLocalEulerAngles(GoldPlie_Rot);
        }
        if (ParticleSystem* fire = pt_fire.TryGet(); fire && anchors->parent_pt_fire) {
            fire->gameObject().SetParent(anchors->parent_pt_fire.TryGet(), false);
            fire->gameObject().SetLocalPosition(Pt_Fire_Pos);
            fire->gameObject().SetLocalEulerAngles(Pt_Fire_Rot);
        }
    }
    if (isSuper) {
        if (mouse) mouse->SetActive(false);
    } else if (mouse) {
        HangMouse();
        if (anim_mouse) anim_mouse->Play(count >= HangFromTaps ? HangClip : ProvokeClip);
    }
    GameObject* body = skin ? skin->TryGetChild(0) : nullptr;
    myAnimation = Ref<ClipPlayer>(body ? body->GetComponent<ClipPlayer>() : nullptr);
    myRenderer = EnvelopeRenderer();
    for (auto& [kind, object] : balloon_dic)
        if (object) object->SetActive(kind == curKind);
}

void Balloon_Root::SpawnMouse() {
    mouse = Ref<GameObject>(Templates::Instantiate(mouse_og));
    if (!mouse) return;
    // Hidden until HangMouse has placed it; the search below passes true so that it still finds a
    // player under an inactive object.
    mouse->SetActive(false);
    anim_mouse = Ref<ClipPlayer>(mouse->GetComponentInChildren<ClipPlayer>(true));
    if (ClipPlayer* player = anim_mouse.TryGet()) {
        SetSpeed(*player, ProvokeClip, MouseProvokeSpeed);
        SetSpeed(*player, HangClip, MouseHangSpeed);
        SetSpeed(*player, RunClip, MouseRunSpeed);
    }
}

// Once count has passed Touches(), further taps return before paying, so the achievement and
// missions are credited once per emptied balloon. An open screen blocks hand taps and automatic
// ones alike.
void Balloon_Root::BalloonEvent() {
    if (count > Touches() || AnyScreenOpen()) return;
    ++count;
    DataManager& dm = DataManager::Instance();
    dm.GetBalloonIncome();
    if (count > Touches()) {
        finish = true;
        if (goldPile) goldPile->SetActive(false);
        speed = LeaveStart;
        moveDir = LeaveWay;
        LocalSave::SetBool("BalloonTouch", true);
        if (!isSuper) RainVisitor::Instance().MouseRun(mouse, anim_mouse);
        Neighbours::Instance().DiscoveredOff();
        dm.AddAchieveValue(defAchieveIndex::Balloon, 1);
        dm.AddMissionValue(defMissionIndex::Balloon, 1);
        dm.CountRunningSeasonMission(int(ChapterMissionType::Balloon), int(EventPassMissionType::Balloon),
                                     SeasonMissions::None);
        return;
    }
    // A hit stops the balloon; while it is in view, Fly brings it back to CruiseSpeed within half
    // a second.
    if (!finish) speed = 0;
    if (ClipPlayer* player = myAnimation.TryGet()) {
        player->Stop();
        MotionHelpers::Instance().CrossFadeQueued(*player, HitClip, BalloonClip, HitFade);
    }
    gameObject().SetEulerAngles(Vec3(0, float(Random::Range(-TiltRange, TiltRange)), 0));
    // Worked out from count, not from the last position, so a skin change between taps doesn't
    // lose the progress: tap 1 gives x = -0.215, tap 4 gives -0.26.
    if (goldPile) goldPile->SetLocalPosition(Vec3(GoldPlie_Pos.x - PileStep * float(count), 0, 0));
    if (pt_gold) pt_gold->Play();
    if (curKind == ChristmasSkin)
        SoundManager::Instance().BellSound(0);
    else
        SoundManager::Instance().GetMoney(0);
    if (!isSuper && anim_mouse) {
        anim_mouse->Stop();
        anim_mouse->CrossFade(HangClip, MouseFade);
    }
}

// Automatic taps are ignored in a pass's first StartAutoTime seconds. The first one accepted sets
// _auto, which also switches off the timeout in Fly, so the balloon isn't taken away while the
// monkey is emptying it.
void Balloon_Root::Auto_BalloonEvent() {
    if (duration < StartAutoTime) return;
    if (!_auto) {
        Neighbours::Instance().Monkey_Exciting();
        _auto = true;
    }
    BalloonEvent();
}

Ref<MeshRenderer> Balloon_Root::EnvelopeRenderer() const {
    auto it = balloon_dic.find(curKind);
    GameObject* skin = it != balloon_dic.end() ? it->second.TryGet() : nullptr;
    GameObject* body = skin ? skin->TryGetChild(0) : nullptr;
    GameObject* envelope = body ? body->TryGetChild(0) : nullptr;
    return Ref<MeshRenderer>(envelope ? envelope->GetComponent<MeshRenderer>() : nullptr);
}

void Balloon_Root::LateUpdate() {
    // A skin made while the balloon was hidden builds its model when it first shows.
    if (!myRenderer) myRenderer = EnvelopeRenderer();
    // Without a renderer there is no visibility to steer by, so the balloon stays put and duration
    // doesn't run.
    if (!myRenderer) return;
    Fly(Time::deltaTime());
}

// duration counts the whole pass rather than one stretch out of sight: it also runs while the
// balloon is seen, except when a screen is open. A balloon watched for 13 seconds is therefore
// deactivated in the first frame it is out of view, unless _auto is set.
void Balloon_Root::Fly(float delta) {
    if (!myRenderer->isVisible()) {
        duration += delta;
        if (finish || (duration > DisappearTime && !_auto)) {
            // Out of sight and gone, it takes the balloon lesson's mark with it.
            if (UI_Stage* hud = UI_Stage::Instance(); hud && hud->ActiveTutorialIndex() == TUTORIAL::Balloon)
                hud->ShowGuideOff();
            gameObject().SetActive(false);
            return;
        }
    } else if (finish) {
        duration += delta;
        speed += LeaveAcceleration * delta;
    } else {
        // Cuts the approach speed of 5 to 1 in the first visible frame; a value already below 1,
        // such as 0 after a hit, is kept and eased from there.
        speed = std::min(SeenSpeed, speed);
        if (AnyScreenOpen()) {
            speed = math::MoveTowards(speed, 0, delta);
        } else {
            speed = math::MoveTowards(speed, CruiseSpeed, delta);
            duration += delta;
        }
    }
    gameObject().SetPosition(gameObject().position() + moveDir * (speed * delta));
}

} // namespace mb
