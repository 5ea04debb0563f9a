/*
 * Floats a pet beside its cat. Awake sorts the pet by what it is drawn with, and SetTarget then
 * chooses what it follows and either makes a line or starts a routine that redraws the hover
 * offset every two seconds. Update adds that offset to the target's position and eases the pet
 * there, swinging when a line exists and drifting freely when none does. SetScale must come before
 * SetTarget, which reads the kitten's scale for the pet's size, its offset and the choice of tail
 * bone.
 */
#include "stage/pets/Pet.h"

#include "cats/CatBones.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/RandomHelpers.h"
#include "foundation/ResourceManager.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Pet> registration("Pet");

constexpr int UiLayer = 5;
// Sprites of a screen pet draw over the screen's other sprites.
constexpr int OverSprite = 1;
const Vec3 RoomSpriteScale(0.4f, 0.33f, 0.4f), RoomScale(0.4f);
constexpr float RoomLineWidth = 0.003f, FieldLineWidth = 0.01f;
const Vec3 RoomHang(0, 0.2f, 0), FieldHang(0, 0.4f, 0);
// Field hover spots: this far out round the cat, between these heights.
constexpr float HoverRadius = 0.3f, HoverLow = 0.4f, HoverHigh = 0.6f, HoverYaw = 135;
constexpr float RoomDepth = -0.2f;
const WaitSeconds RepickWait{2};
// A pet on a line leans this much per squared unit it lags, less a dead zone, up to a limit.
constexpr float LeanPerLag = 300, LeanDeadZone = 100, LeanLimit = 170;
constexpr float FastFollow = 7, RideRoomThreshold = 0.05f, Threshold = 0.5f;
// The floating pet's pauses between special motions: a draw of 0..4.
constexpr float RandWaits[] = {1, 2, 3, 6, 2};

Vec3 Times(Vec3 a, Vec3 b) {
    return Vec3(a.x * b.x, a.y * b.y, a.z * b.z);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

// The first match wins, so a pet with both a sprite and particles counts as a sprite. SetTarget
// reads curType for its room scale, so this has to run before it.
void Pet::Awake() {
    GameObject& me = gameObject();
    if (me.GetComponentInChildren<SpriteRenderer>(true)) {
        curType = renderType::Sprite;
        StartCoroutine(SpriteSpecialMotion(Ref<Pet>(this)), "Pet.SpriteSpecialMotion");
    } else if (me.GetComponentInChildren<ModelRenderer>(true)) {
        curType = renderType::Mesh;
    } else if (me.GetComponentInChildren<ParticleSystem>(true)) {
        curType = renderType::Particle;
    }
}

Routine Pet::SpriteSpecialMotion(Ref<Pet> self) {
    GameObject* first = self->gameObject().TryGetChild(0);
    GameObject* inner = first ? first->TryGetChild(0) : nullptr;
    Ref<Animator> anim(inner ? inner->GetComponent<Animator>() : nullptr);
    // Only a sprite pet with an animator on its first grandchild has special motions; for the
    // others the routine ends here.
    if (!anim) co_return;
    while (self && anim) {
        co_await WaitSeconds{GetRandWait()};
        // The animator may have been destroyed during the wait, so it is tested again.
        if (anim) anim->SetTrigger("petSpecial");
    }
}

float Pet::GetRandWait() {
    return RandWaits[RandomHelpers::GetRandom(int(std::size(RandWaits)))];
}

// Gives 1 in the field. On a screen body whose world scale is 100, an offset of 0.2 becomes 20
// world units, so the pet keeps its distance in proportion to the body.
float Pet::BodyScale() const {
    const GameObject* body = isRoom ? targetBody.TryGet() : nullptr;
    return body ? body->lossyScale().x : 1;
}

// Any scale other than exactly 1 on all axes marks a kitten.
void Pet::SetScale(Vec3 scale) {
    _scaleDiff = scale;
    isKitty = !(scale.x == 1 && scale.y == 1 && scale.z == 1);
}

void Pet::SetTarget(GameObject* body, int kind, bool room) {
    isRoom = room;
    type = kind;
    target = Ref<GameObject>(body);
    targetBody = Ref<GameObject>(body);
    GameObject& me = gameObject();
    if (room) {
        Vec3 scale = curType == renderType::Sprite ? RoomSpriteScale
                     : curType == renderType::None ? Vec3(1)
                                                   : RoomScale;
        // The ride's scale replaces the choice above, and the kitten's factor is applied after
        // both so that it holds for every kind.
        if (kind == OnRide) scale = Vec3(1);
        if (isKitty) scale = Times(scale, _scaleDiff);
        // A screen draws what hangs in its canvas: the pet stands beside the body, under the same
        // holder, and follows it there as it would in the field.
        GameObject* holder = body ? body->parent() : nullptr;
        if (holder) me.SetParent(holder, true);
        // Dividing by the holder's scale cancels what the pet inherits from it. With the body at
        // world scale 100, the holder at 50 and a scale of 0.4, the local scale is 0.8 and the
        // world scale 40, which is 0.4 of the body's. targetBody must already be set, as BodyScale
        // reads it.
        me.SetLocalScale(scale * (holder ? BodyScale() / holder->lossyScale().x : BodyScale()));
        for (int child = 0; child < me.childCount(); ++child)
            me.GetChild(child)->SetLayerRecursively(UiLayer);
    } else {
        me.SetLocalScale(isKitty ? _scaleDiff : Vec3(1));
    }
    switch (kind) {
    case OnRide:
        // A ride's second child is the point to hang from; without one the target is empty and
        // Update leaves the pet where it is.
        target = Ref<GameObject>(body && body->childCount() >= 2 ? body->GetChild(1) : nullptr);
        MakeLine(room, false);
        break;
    case OnTail:
    case OnLine:
        // A kitten's tail has a bone fewer.
        target = Ref<GameObject>(body ? CatBones::GetTail(*body, isKitty) : nullptr);
        MakeLine(room, kind == OnTail);
        break;
    default:
        if (room)
            StartCoroutine(SetAroundPosRoom(Ref<Pet>(this)), "Pet.SetAroundPosRoom");
        else
            StartCoroutine(SetAroundPos(Ref<Pet>(this)), "Pet.SetAroundPos");
        break;
    }
    // Puts the pet at its goal at once rather than letting it drift in from where it was. It comes
    // after the switch because the switch settles the target and MakeLine the offset.
    if (GameObject* at = target.TryGet()) me.SetPosition(at->position() + arroundPos * BodyScale());
}

// When no line can be made, this returns before setting the hanging offset and without setting the
// line, so Update treats the pet as a free one.
void Pet::MakeLine(bool room, bool hideLine) {
    const std::string& path =
        ResourceManager::HasInstance() ? ResourceManager::Instance().line_normal : std::string();
    GameObject* made = path.empty() || !Templates::Exists(path) ? nullptr : Templates::Instantiate(path);
    LineRenderer* renderer = made ? made->GetComponent<LineRenderer>() : nullptr;
    if (!renderer) {
        if (made) GameObject::Destroy(made);
        return;
    }
    line = Ref<LineRenderer>(renderer);
    const float width = (room ? RoomLineWidth : FieldLineWidth) * BodyScale();
    renderer->startWidth = width;
    renderer->endWidth = width;
    arroundPos = room ? RoomHang : FieldHang;
    if (room) made->SetLayerRecursively(UiLayer);
    if (isKitty) arroundPos = Times(arroundPos, _scaleDiff);
    // A hidden line still exists, so Update keeps swinging the pet with FollowOnLine while nothing
    // is drawn.
    if (hideLine) renderer->SetEnabled(false);
    // The line is an object of its own, so it has to be switched along with the pet's mesh.
    // watching_ limits this to one handler, and the captured Ref is tested on each call because
    // the line may be gone by then.
    if (MeshRenderer* own = gameObject().GetComponentInChildren<MeshRenderer>(true); own && !watching_) {
        watching_ = true;
        Ref<LineRenderer> drawn = line;
        own->VisibilityChanged().Add([drawn](bool seen) {
            if (LineRenderer* shown = drawn.TryGet()) shown->gameObject().SetActive(seen);
        });
    }
}

Routine Pet::SetAroundPos(Ref<Pet> self) {
    while (self) {
        Vec3 around(Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f));
        const float length = math::Magnitude(around);
        // Scales the draw to the hover radius: (0.3, 0, 0.4) has length 0.5 and becomes (0.18, 0,
        // 0.24), length 0.3. The height is drawn afterwards so that it does not count towards the
        // radius.
        around = length > 0 ? around * (HoverRadius / length) : Vec3(0);
        around.y = Random::Range(HoverLow, HoverHigh);
        if (self->isKitty) around = Times(around, self->_scaleDiff);
        self->arroundPos = around;
        if (self->rndRotation > 0)
            self->targetRot =
                math::Euler(0, HoverYaw + float(Random::Range(-self->rndRotation, self->rndRotation)), 0);
        co_await RepickWait;
    }
}

Routine Pet::SetAroundPosRoom(Ref<Pet> self) {
    if (self->curType == renderType::Sprite) {
        GameObject* first = self->gameObject().TryGetChild(0);
        if (GameObject* inner = first ? first->TryGetChild(0) : nullptr) {
            if (SpriteRenderer* sprite = inner->GetComponent<SpriteRenderer>())
                sprite->sortingLayer = OverSprite;
            inner->SetLocalRotation(math::Euler(0, 180, 0));
        }
    }
    while (self) {
        // With the default ranges the box is 0.4 wide and 0.1 high, shifted by miniRoom_Diff, at a
        // fixed depth.
        Vec3 around(Random::Range(-self->rangeX, self->rangeX) + self->miniRoom_Diff.x,
                    Random::Range(self->minY, self->maxY) + self->miniRoom_Diff.y, RoomDepth);
        if (self->isKitty) around = Times(around, self->_scaleDiff);
        self->arroundPos = around;
        co_await RepickWait;
    }
}

void Pet::Update() {
    GameObject* at = target.TryGet();
    if (!at) return;
    const float dt = Time::deltaTime();
    // Worked out anew each frame, so the pet keeps up with a target that moves between two draws
    // of the offset.
    const Vec3 to = at->position() + arroundPos * BodyScale();
    const Vec3 me = gameObject().position();
    if (line)
        FollowOnLine(to, me, dt);
    else
        FollowFree(to, me, dt);
}

void Pet::FollowOnLine(Vec3 to, Vec3 me, float dt) {
    GameObject& pet = gameObject();
    // The lag is measured to the target itself, not to the hanging spot, and divided by the scale
    // squared because it is a squared distance. A lag of 0.4 gives 48 - 100, so no lean; 0.6 gives
    // 108 - 100, a lean of 8 degrees; 1 gives 200, capped at 170.
    const float d2 = math::SqrMagnitude(target->position() - me) / (BodyScale() * BodyScale());
    const float tilt = std::clamp(d2 * LeanPerLag - LeanDeadZone, 0.0f, LeanLimit);
    const Vec3 euler = targetBody ? math::ToEuler(targetBody->rotation()) : Vec3(0);
    const float threshold = type == OnRide && isRoom ? RideRoomThreshold : Threshold;
    // The threshold is compared with the squared lag, so 0.5 means about 0.71 units. Beyond it the
    // pet closes 7 times as much of the gap per frame.
    pet.SetPosition(me + (to - me) * Clamp01(d2 > threshold ? FastFollow * dt : dt));
    const Quat leaning = math::Euler(euler.x - tilt, euler.y, euler.z);
    // A pet on a ride takes only the yaw and never leans.
    const Quat goal = type == OnRide ? math::Euler(0, math::ToEuler(leaning).y, 0) : leaning;
    pet.SetRotation(math::Slerp(pet.rotation(), goal, Clamp01(dt)));
    GameObject* start = LineStartTrans();
    GameObject* end = LineEndTrans();
    // Set after the pet has moved, so that the line meets it in the same frame.
    if (start && end) line->SetPositions({start->position(), end->position()});
}

void Pet::FollowFree(Vec3 to, Vec3 me, float dt) {
    GameObject& pet = gameObject();
    if (curType == renderType::Sprite) {
        // A sprite only faces one of two ways, by whether x + z grew since the last frame;
        // standing still counts as not growing. dir starts at 0, which matches neither side, so
        // the first frame always sets the rotation.
        const float sum = me.x + me.z;
        const int facing = sum > oldPosFactor ? 1 : -1;
        if (facing != dir) pet.SetRotation(facing > 0 ? Quat(1, 0, 0, 0) : math::Euler(0, 180, 0));
        dir = facing;
        oldPosFactor = sum;
    } else if (rndRotation != 0) {
        if (!math::Approximately(pet.rotation(), targetRot))
            pet.SetRotation(math::Slerp(pet.rotation(), targetRot, Clamp01(dt * float(rotationSpeed))));
    } else if (math::Magnitude(to - me) > 0) {
        // Reached only with some distance left, as a zero vector gives no direction to look in.
        pet.SetRotation(
            math::Slerp(pet.rotation(), math::LookRotation(to - me), Clamp01(dt * float(rotationSpeed))));
    }
    // Covers a share of the remaining gap: at speed 3 and a frame of 0.02 seconds that is 6
    // percent. The clamp keeps a long frame from overshooting.
    pet.SetPosition(me + (to - me) * Clamp01(dt * float(moveSpeed)));
}

GameObject* Pet::LineStartTrans() const {
    if (GameObject* start = _line_StartTrans.TryGet()) return start;
    return gameObject().TryGetChild(0);
}

GameObject* Pet::LineEndTrans() const {
    if (GameObject* end = _line_EndTrans.TryGet()) return end;
    return target.TryGet();
}

void Pet::Show() {
    gameObject().SetActive(true);
    // MakeLine does not put the line under the pet, so Show, Hide and OnDestroy each have to
    // handle it separately.
    if (line) line->gameObject().SetActive(true);
}

void Pet::Hide() {
    gameObject().SetActive(false);
    if (line) line->gameObject().SetActive(false);
}

void Pet::ResetPosition() {
    if (GameObject* at = target.TryGet()) gameObject().SetPosition(at->position() + arroundPos * BodyScale());
}

void Pet::OnDestroy() {
    if (line) GameObject::Destroy(&line->gameObject());
}

} // namespace mb
