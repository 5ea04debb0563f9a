#include "tower/TowerAnimationListener.h"

#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/MotionHelpers.h"
#include "tower/Props_DynamicDirecting.h"
#include "tower/TowerParticleCues.h"
#include "tower/Tower_InteractionPoint.h"
#include "tower/Tower_Manager.h"
#include "tower/Tower_PropsInfo.h"

#include <utility>

namespace mb {
namespace {

using L = TowerAnimationListener;

std::vector<RegisterComponent<L>::MethodEntry> Handlers() {
    std::vector<RegisterComponent<L>::MethodEntry> handlers{
        {"AnimEvent_CloseCatEyes", &L::AnimEvent_CloseCatEyes},
        {"AnimEvent_ReOpenCatEyes", &L::AnimEvent_ReOpenCatEyes},
        {"AnimEvent_StartRotateYAxis", &L::AnimEvent_StartRotateYAxis},
        {"Sample_WaterIn", &L::Sample_WaterIn},
        {"Sample_ChangeSlice", &L::Sample_ChangeSlice},
        {"Sample_WaterOut", &L::Sample_WaterOut},
        {"Sample_TurnOnWaterTap", &L::Sample_TurnOnWaterTap},
        {"Sample_Sleep", &L::Sample_Sleep},
        {"Sample_Idle", &L::Sample_Idle},
        {"Start_PropAnimation", &L::Start_PropAnimation},
        {"Stop_PropAnimation", &L::Stop_PropAnimation},
        {"PropTool_To_Unit", &L::PropTool_To_Unit},
        {"PropTool_To_Prop", &L::PropTool_To_Prop},
        {"BongTestEnd", &L::BongTestEnd},
    };
    // Every particle cue answers to its own name.
    const auto& cues = TowerParticleCues::All();
    for (int i = 0; i < TowerParticleCues::Count; ++i) {
        RegisterComponent<L>::MethodEntry entry(cues[size_t(i)].handler, &L::Stop_PropAnimation);
        entry.call = [i](Component& c, const MessageArg&) { static_cast<L&>(c).PlayParticleCue(i); };
        handlers.push_back(std::move(entry));
    }
    return handlers;
}

const RegisterComponent<L> registration("TowerAnimationListener", Handlers());

constexpr const char* WaterTapChild = "pt_water";
constexpr const char* UseState = "ct_use";
constexpr const char* SleepLoopState = "ct_sleep_idle1";
constexpr const char* SleepEndState = "ct_sleep_end1";
constexpr const char* IdleParameter = "idle";
constexpr float SleepFade = 0.2f, SleepMin = 5, SleepMax = 9;
constexpr int DefaultToolSpeed = 4;
constexpr const char* PinParentName = "parent";
// The glow and rim values a glowing coat carries into its wet look.
constexpr std::array<const char*, 5> GlowFloats{"_Offset", "_isToggled_Emission", "_EmissionMultiplier",
                                                "_isToggled_RimLight", "_RimIntensity"};
constexpr std::array<const char*, 2> GlowColors{"_EmissionColor", "_RimColor"};

// An event's number; an event that is no number is a fault of its clip.
float EventNumber(const GameObject& body, const std::string& text, float fallback) {
    if (text.empty()) return fallback;
    std::vector<float> values = codec::ParseFloats(text);
    if (values.size() != 1) {
        Faults::Report("clip", body.GetName(), "an animation event value that is no number: " + text);
        return fallback;
    }
    return values.front();
}

} // namespace

// --- Eyes

void TowerAnimationListener::SetTwinkle(bool view) {
    std::shared_ptr<class Unit> unit = GetUnit();
    if (!unit || unit->isTwinkle == view) return;
    unit->isTwinkle = view;
    CatEquipment::ShowEyes(*unit, view ? 0 : 1);
}

// --- The wet look

const std::shared_ptr<Material>& TowerAnimationListener::Default_BodyMaterial() {
    std::shared_ptr<class Unit> unit = GetUnit();
    if (unit && !_default_Body_Mat)
        if (MeshRenderer* fur = unit->_renderer.TryGet()) _default_Body_Mat = fur->sharedMaterial();
    return _default_Body_Mat;
}

const std::shared_ptr<Material>& TowerAnimationListener::Water_BodyMaterial() {
    std::shared_ptr<class Unit> unit = GetUnit();
    if (!unit || _insideWater_Mat) return _insideWater_Mat;
    Tower_Manager* manager = Tower_Manager::Instance();
    _insideWater_Mat = manager && manager->InsideWater_Mat
                           ? manager->InsideWater_Mat->Clone()
                           : Material::Create("InsideWater_Mat", CatBones::Shader_Unit_Slice());
    if (unit->_asset && unit->_asset->Enable_GlowRimShader()) {
        _insideWater_Mat->SetShader(CatBones::Shader_Unit_Slice_GlowRimLight());
        if (const std::shared_ptr<Material>& body = Default_BodyMaterial()) {
            for (const char* name : GlowFloats)
                _insideWater_Mat->SetFloat(name, body->GetFloat(name));
            for (const char* name : GlowColors)
                _insideWater_Mat->SetColor(name, body->GetColor(name));
        }
    }
    return _insideWater_Mat;
}

void TowerAnimationListener::Sample_WaterIn(const std::string& slice) {
    std::shared_ptr<class Unit> unit = GetUnit();
    Tower_InteractionPoint* focus = FocusTower_InteractionPoint.TryGet();
    if (!unit || !focus || (unit->_asset && unit->_asset->Active_Alpha())) return;
    MeshRenderer* fur = unit->_renderer.TryGet();
    if (!fur || !fur->sharedMaterial()) return;
    Default_BodyMaterial();
    const std::shared_ptr<Material> water = Water_BodyMaterial();
    const Material& current = *fur->sharedMaterial();
    water->SetTexture(MainTex, current.GetTexture(MainTex));
    water->SetFloat(shader_fat, current.GetFloat(shader_fat));
    water->SetFloat(shader_outlineWidth, current.GetFloat(shader_outlineWidth));
    water->SetFloat(shader_slice, EventNumber(gameObject(), slice, 0));
    water->SetColor(shader_color, focus->ChangeColor);
    fur->SetSharedMaterial(water);
}

void TowerAnimationListener::Sample_ChangeSlice(const std::string& slice) {
    std::shared_ptr<class Unit> unit = GetUnit();
    if (!unit || (unit->_asset && unit->_asset->Active_Alpha())) return;
    if (MeshRenderer* fur = unit->_renderer.TryGet())
        if (fur->sharedMaterial())
            fur->sharedMaterial()->SetFloat(shader_slice, EventNumber(gameObject(), slice, 0));
}

void TowerAnimationListener::Sample_WaterOut() {
    std::shared_ptr<class Unit> unit = GetUnit();
    if (!unit || (unit->_asset && unit->_asset->Active_Alpha())) return;
    MeshRenderer* fur = unit->_renderer.TryGet();
    const std::shared_ptr<Material> body = Default_BodyMaterial();
    if (!fur || !body || !fur->sharedMaterial()) return;
    const Material& current = *fur->sharedMaterial();
    body->SetTexture(MainTex, current.GetTexture(MainTex));
    body->SetFloat(shader_fat, current.GetFloat(shader_fat));
    body->SetFloat(shader_outlineWidth, current.GetFloat(shader_outlineWidth));
    fur->SetSharedMaterial(body);
}

void TowerAnimationListener::Sample_TurnOnWaterTap() {
    StartCoroutine(WaterTapRoutine(Ref<TowerAnimationListener>(this)), "Sample_TurnOnWaterTap");
}

Routine TowerAnimationListener::WaterTapRoutine(Ref<TowerAnimationListener> self) {
    if (self->FocusTower_InteractionPoint && self->InState(UseState)) self->PlayChildParticles(WaterTapChild);
    co_await WaitFrame{};
}

// --- Sleep and idle turns

void TowerAnimationListener::Sample_Sleep() {
    StartCoroutine(SleepRoutine(Ref<TowerAnimationListener>(this)), "Sample_Sleep");
}

Routine TowerAnimationListener::SleepRoutine(Ref<TowerAnimationListener> self) {
    co_await LoopAnimation(self, SleepLoopState, SleepFade, SleepMin, SleepMax);
    if (!self) co_return;
    if (Animator* anim = self->Anim.TryGet()) anim->CrossFade(SleepEndState, SleepFade);
}

Routine TowerAnimationListener::LoopAnimation(Ref<TowerAnimationListener> self, std::string stateName,
                                              float normalizedTransitionDuration, float loopMinTime,
                                              float loopMaxTime) {
    const float seconds = Random(loopMinTime, loopMaxTime);
    if (Animator* anim = self->Anim.TryGet()) anim->CrossFade(stateName, normalizedTransitionDuration);
    co_await WaitSeconds{seconds};
}

float TowerAnimationListener::Random(float min, float max) {
    if (min > max) std::swap(min, max);
    if (min == max) return min;
    return mb::Random::Range(min, max);
}

int TowerAnimationListener::MaxIntegerRandom(int maxValue) {
    return mb::Random::Range(0, maxValue + 1);
}

void TowerAnimationListener::Sample_Idle(const std::string& maxValue) {
    if (Animator* anim = Anim.TryGet())
        anim->SetInteger(IdleParameter,
                         MaxIntegerRandom(math::ToInt(EventNumber(gameObject(), maxValue, 0))));
}

// --- The prop's own animation and tool

GameObject* TowerAnimationListener::FocusProp() const {
    Tower_InteractionPoint* focus = FocusTower_InteractionPoint.TryGet();
    Tower_PropsInfo* prop = focus ? focus->Tower_PropsInfo.TryGet() : nullptr;
    return prop ? &prop->gameObject() : nullptr;
}

Props_DynamicDirecting* TowerAnimationListener::GetDynamicDirecting() const {
    Tower_InteractionPoint* focus = FocusTower_InteractionPoint.TryGet();
    Tower_PropsInfo* prop = focus ? focus->Tower_PropsInfo.TryGet() : nullptr;
    return prop ? prop->DynamicDirecting() : nullptr;
}

void TowerAnimationListener::Start_PropAnimation(const std::string& animName) {
    Props_DynamicDirecting* directing = GetDynamicDirecting();
    if (!directing || directing->Anim_PlayAutomatic) return;
    if (ClipPlayer* clips = directing->Animation.TryGet()) {
        if (clips->IsPlaying() && !clips->IsPlaying(animName)) clips->Stop();
        clips->Play(animName);
    }
    if (class Animator* states = directing->Animator.TryGet())
        if (states->currentState() != animName)
            states->CrossFade(animName, directing->Normalized_TransitionDuration);
}

void TowerAnimationListener::Stop_PropAnimation() {
    Props_DynamicDirecting* directing = GetDynamicDirecting();
    if (!directing || directing->Anim_PlayAutomatic) return;
    if (ClipPlayer* clips = directing->Animation.TryGet())
        if (clips->IsPlaying()) clips->Stop();
    class Animator* states = directing->Animator.TryGet();
    if (states && !directing->Default_State_Name.empty() &&
        states->currentState() != directing->Default_State_Name)
        states->CrossFade(directing->Default_State_Name, 0.01f);
}

void TowerAnimationListener::MoveTool(int speed, bool toUnit) {
    Props_DynamicDirecting* directing = GetDynamicDirecting();
    std::shared_ptr<class Unit> unit = GetUnit();
    if (!directing || directing->Tool_Move_Automatic || !unit || !unit->_body) return;
    GameObject* tool = directing->_tool.TryGet();
    if (!tool) return;
    GameObject* target = toUnit ? CatBones::GetUnit_BodyPartsTrans(*unit->_body, directing->ToolTarget())
                                : directing->tool_Parent.TryGet();
    if (!target || tool->parent() == target) return;
    tool->SetParent(target, true);
    const Vec3 position = toUnit ? Vec3(0) : directing->tool_Pos;
    const Quat rotation = toUnit ? Quat(1, 0, 0, 0) : directing->tool_Rot;
    if (directing->Tool_Move_Teleport) {
        MotionHelpers::TransformTarget_Direct(*tool, position, rotation);
        return;
    }
    if (Tower_Manager* manager = Tower_Manager::Instance())
        manager->StartCoroutine(MotionHelpers::TransformTarget(Ref<GameObject>(tool), position, rotation,
                                                               speed < 1 ? DefaultToolSpeed : speed),
                                "TransformTarget");
}

void TowerAnimationListener::PropTool_To_Unit(const std::string& speed) {
    MoveTool(math::ToInt(EventNumber(gameObject(), speed, 0)), true);
}

void TowerAnimationListener::PropTool_To_Prop(const std::string& speed) {
    MoveTool(math::ToInt(EventNumber(gameObject(), speed, 0)), false);
}

// --- Turning to the prop

void TowerAnimationListener::AnimEvent_StartRotateYAxis(const std::string& time) {
    if (Routines::IsRunning(coroutine_RotateYAxis)) return;
    coroutine_RotateYAxis = StartCoroutine(
        RotateYAxis_Coroutine(Ref<TowerAnimationListener>(this), EventNumber(gameObject(), time, 0)),
        "RotateYAxis_Coroutine");
}

Routine TowerAnimationListener::RotateYAxis_Coroutine(Ref<TowerAnimationListener> self, float time) {
    Tower_InteractionPoint* focus = self->FocusTower_InteractionPoint.TryGet();
    std::shared_ptr<class Unit> unit = self->GetUnit();
    if (!focus || !unit || !unit->_body) {
        self->coroutine_RotateYAxis = {};
        co_return;
    }
    Animator* anim = self->Anim.TryGet();
    const float speed = anim ? anim->speed : 1;
    if (anim) anim->speed = 0;
    Ref<GameObject> body = unit->_body;
    const Quat start = body->rotation();
    const Quat end = focus->gameObject().rotation() * math::Euler(TurnEuler);
    for (float elapsed = 0; elapsed < time;) {
        body->SetRotation(math::Slerp(start, end, elapsed / time));
        elapsed += Time::deltaTime() * Time::timeScale();
        co_await WaitFrame{};
        if (!self || !body) co_return;
    }
    body->SetRotation(end);
    if (Animator* still = self->Anim.TryGet()) still->speed = speed;
    self->coroutine_RotateYAxis = {};
}

// --- Holding the hips

void TowerAnimationListener::BongTestEnd(const std::string& waitTime) {
    if (!FocusTower_InteractionPoint || Routines::IsRunning(pin_)) return;
    pin_ = StartCoroutine(FixPositionOrRotation(Ref<TowerAnimationListener>(this),
                                                EventNumber(gameObject(), waitTime, 0), false),
                          "BongTestEnd");
}

Routine TowerAnimationListener::FixPositionOrRotation(Ref<TowerAnimationListener> self, float waitTime,
                                                      bool) {
    std::shared_ptr<class Unit> unit = self->GetUnit();
    if (!unit || !unit->_body || !unit->_bip) co_return;
    GameObject& body = *unit->_body;
    if (!body.parent()) {
        GameObject* pin = GameObject::Create(PinParentName);
        pin->SetPositionAndRotation(body.position(), Quat(1, 0, 0, 0));
        body.SetParent(pin, true);
        self->pinParent_ = Ref<GameObject>(pin);
    }
    self->_isUpdateFixedPositionOrRotation = true;
    self->_fixedPosition = unit->_bip->position();
    self->_fixedRotation = unit->_bip->rotation();
    co_await WaitSeconds{waitTime};
    if (!self) co_return;
    self->_isUpdateFixedPositionOrRotation = false;
    if (GameObject* pin = self->pinParent_.TryGet()) {
        if (unit->_body) unit->_body->SetParent(nullptr, true);
        GameObject::Destroy(pin);
    }
    self->pinParent_ = {};
}

void TowerAnimationListener::Update() {
    std::shared_ptr<class Unit> unit = GetUnit();
    if (!_isUpdateFixedPositionOrRotation || !unit || !unit->_bip) return;
    _fixedPosition = unit->_bip->position();
    _fixedRotation = unit->_bip->rotation();
}

void TowerAnimationListener::LateUpdate() {
    std::shared_ptr<class Unit> unit = GetUnit();
    GameObject* pin = pinParent_.TryGet();
    if (!_isUpdateFixedPositionOrRotation || !unit || !unit->_bip || !pin) return;
    const Vec3 hip = unit->_bip->position();
    if (!math::Approximately(hip, _fixedPosition)) pin->SetPosition(pin->position() + (_fixedPosition - hip));
    if (!math::Approximately(_fixedRotation, pin->localRotation())) {
        const float e1 = math::ToEuler(_fixedRotation * unit->_bip->rotation()).z;
        const float e2 = math::ToEuler(_fixedRotation * _fixedRotation).z;
        const Quat turn = math::AngleAxis(e2 - e1, Vec3(0, 1, 0));
        pin->SetPositionAndRotation(_fixedPosition + turn * (pin->position() - _fixedPosition),
                                    turn * pin->rotation());
    }
}

// --- Particle effects

bool TowerAnimationListener::InState(const char* state) const {
    const Animator* anim = Anim.TryGet();
    return anim && anim->currentState() == state;
}

void TowerAnimationListener::PlayChildParticles(const char* child) const {
    GameObject* prop = FocusProp();
    if (!prop || !child) return;
    for (const auto& each : prop->Children())
        if (each->GetName() == child)
            if (auto* particles = each->GetComponent<ParticleSystem>()) particles->Play();
}

void TowerAnimationListener::PlayParticleCue(int cue) {
    StartCoroutine(ParticleRoutine(Ref<TowerAnimationListener>(this), cue),
                   TowerParticleCues::All()[size_t(cue)].handler);
}

Routine TowerAnimationListener::ParticleRoutine(Ref<TowerAnimationListener> self, int cue) {
    const TowerParticleCue& effect = TowerParticleCues::All()[size_t(cue)];
    const bool plays =
        self->FocusTower_InteractionPoint && (!effect.onlyInState || self->InState(effect.onlyInState));
    if (plays)
        for (const char* child : effect.now)
            self->PlayChildParticles(child);
    co_await WaitFrame{};
    if (plays && self && effect.nextFrame) self->PlayChildParticles(effect.nextFrame);
}

} // namespace mb
