#include "ui/games/UI_Aquarium.h"

#include "cats/SampleBodies.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LookShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "state/DataManager.h"
#include "state/records/AquaFishData.h"
#include "ui/framework/UI_Control.h"
#include "ui/games/FishTexts.h"
#include "ui/games/GameScenes.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Aquarium> registration("UI_Aquarium",
                                                  {{"OnStartUI", &UI_Aquarium::OnStartUI},
                                                   {"OnCloseUI", &UI_Aquarium::OnCloseUI},
                                                   {"OnCloseButton", &UI_Aquarium::OnCloseButton},
                                                   {"UIOn_AquaInven", &UI_Aquarium::UIOn_AquaInven},
                                                   {"UIOn_FishInven", &UI_Aquarium::UIOn_FishInven}});

constexpr const char* TankTemplate = "Games/Tank";
constexpr Vec3 CameraOffset{0, 0, -3};
constexpr float CameraSize = 1.3f;

// The screen cat sits under the tank's window, looking up at the fish.
constexpr Vec3 CatAt{0, -680, -200};
constexpr float CatTilt = -20;

// A school's fish stay this close round their leader.
constexpr float Spread = 0.2f;
constexpr float RowLow = -0.5f, RowHigh = 1;
constexpr float SpeedLow = 0.2f, SpeedHigh = 0.6f;
constexpr float LegLow = 1, LegHigh = 4.5f, OutLow = 1, OutHigh = 3.5f;
constexpr float StepLow = 0.5f, StepHigh = 1.2f, RiseLow = -0.5f, RiseHigh = 0.8f;
constexpr float Top = 1, Bottom = -0.6f;
constexpr float TiltGain = 20, TiltMost = 60, TurnRate = 10;
// The bubbles rise before a fish's mouth, which lies along its body's -x, this far per unit of its length.
constexpr float BubbleAhead = 0.06f;
constexpr float TurnedRound = 180;
constexpr const char* FishLook = "look/fish";
// The fish material's properties: where its swimming beat starts, as a share of a round, and the
// size its plane is drawn at.
constexpr const char* ShaderOffset = "_Offset";
constexpr const char* ShaderScale = "_Scale";
constexpr const char* FishIdle = "fish_idle";
constexpr float FishTurnIdle = 1;

float Plus(float spread) {
    return Random::Range(-spread, spread);
}

} // namespace

float UI_Aquarium::SizeOf(const Entity_Fish::Param& row) {
    return row.size * row.size * SizeFactor;
}

Vec3 UI_Aquarium::ScaleOf(const Entity_Fish::Param& row) {
    const float k = SizeOf(row);
    return {LengthStretch * k, k, k};
}

namespace {

// A body faces left unturned and right turned round, tilted as it rises or sinks.
Quat Facing(int dir, float tilt) {
    return dir < 0 ? math::Euler(0, 0, tilt) : math::Euler(0, 0, -tilt) * math::Euler(0, TurnedRound, 0);
}

// The fish's own look: its model, clips and material.
GameObject* LookOf(GameObject& body) {
    return body.Find(FishLook);
}

// Every kind is drawn this long at k = 1, whatever its model's own length, so that its size in the
// tank is its size alone: a fish plane of the size k.
constexpr float PlaneLength = 0.15f;

// Sizes the model, which faces +z, to the plane's length.
void FitToPlane(GameObject& look) {
    GameObject* turn = look.parent();
    auto* surface = look.GetComponent<MeshRenderer>();
    if (!turn || !surface || !surface->mesh()) return;
    const float length = surface->mesh()->boundsMax().z - surface->mesh()->boundsMin().z;
    if (length > 0) turn->SetLocalScale(Vec3(PlaneLength / length));
}

} // namespace

void UI_Control::UIOn_Aquarium() {
    Open(eGUISetID::Aquarium);
}

void UI_Aquarium::Awake() {
    set_aqua = GameScenes::Make(TankTemplate, GameScenes::TankOrigin);
    GameObject* tank = set_aqua.TryGet();
    if (!tank) return;
    parent_fish = tank->TryGetChild(0);
    fish_og = tank->Find("fish_og");
    if (GameObject* og = fish_og.TryGet()) pool_plane.emplace(*og, parent_fish.TryGet());
    pt_bubbleTrans = tank->FindDeep("pt_bubble");
    if (GameObject* bubbles = pt_bubbleTrans.TryGet()) pt_bubble = bubbles->GetComponent<ParticleSystem>();
}

void UI_Aquarium::OnDestroy() {
    if (GameObject* tank = set_aqua.TryGet()) GameObject::Destroy(tank);
}

void UI_Aquarium::OnStartUI() {
    if (GameObject* tank = set_aqua.TryGet()) tank->SetActive(true);
    ShowFish();
    GameScenes::ShowView(view.TryGet(), GameScenes::TankOrigin + CameraOffset, Vec3(0), CameraSize);
    if (SampleBodies::Exists()) {
        SampleBodies& bodies = SampleBodies::Instance();
        bodies.ReadySampleCat();
        bodies.SetSampleBodyParent(&gameObject());
        bodies.SetSampleCatTransform(CatAt, math::Euler(CatTilt, 0, 0), false, 0, false);
    }
    if (GameObject* empty = set_msg.TryGet())
        empty->SetActive(DataManager::Instance().mGameData.ltAquaFish.empty());
}

void UI_Aquarium::OnCloseUI() {
    GameScenes::HideView(view.TryGet());
    if (GameObject* tank = set_aqua.TryGet()) tank->SetActive(false);
    if (SampleBodies::Exists()) SampleBodies::Instance().Park();
}

void UI_Aquarium::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Aquarium);
}

void UI_Aquarium::UIOn_AquaInven() {
    UI_Control::Instance().UIOn_AquaInven();
}

void UI_Aquarium::UIOn_FishInven() {
    UI_Control::Instance().UIOn_FishInven();
}

std::vector<GameObject*> UI_Aquarium::SwimmingFish() const {
    std::vector<GameObject*> bodies;
    for (int i = 0; i < showFishCount && i < int(fishePlanes.size()); ++i)
        for (const FishPlane& plane : fishePlanes[size_t(i)]._fishPlane)
            if (GameObject* body = plane._body.TryGet(); body && body->activeInHierarchy())
                bodies.push_back(body);
    return bodies;
}

// --- Filling the tank

void UI_Aquarium::ShowFish() {
    for (FishPlaneGroup& group : fishePlanes)
        ReturnPlane(group);
    liveFishType.clear();
    offFishType.clear();
    for (const auto& entry : DataManager::Instance().mGameData.ltAquaFish)
        if (entry && entry->_count > 0) offFishType.push_back(entry);
    showFishCount = std::min(MAXSHOWFISH, int(offFishType.size()));
    for (int i = 0; i < showFishCount; ++i)
        GetRndData();
    showFishCount = int(liveFishType.size());
    for (int i = 0; i < showFishCount; ++i) {
        if (i >= int(fishePlanes.size())) fishePlanes.emplace_back();
        FishPlaneGroup& group = fishePlanes[size_t(i)];
        group._time = 0;
        for (FishPlane& plane : group._fishPlane)
            plane._body.Reset();
        GetRndFish(group, liveFishType[size_t(i)], false);
    }
}

std::shared_ptr<AquaFishData> UI_Aquarium::GetRndData() {
    if (offFishType.empty()) return nullptr;
    const int pick = Random::Range(0, int(offFishType.size()));
    std::shared_ptr<AquaFishData> data = offFishType[size_t(pick)];
    liveFishType.push_back(data);
    offFishType.erase(offFishType.begin() + pick);
    return data;
}

GameObject* UI_Aquarium::TakePlane(int fishIndex) {
    GameObject* body = pool_plane ? pool_plane->GetTransFromCache() : nullptr;
    if (!body) return nullptr;
    // Only the extra camera draws the little world's layer.
    body->SetLayerRecursively(GameScenes::SceneLayer);
    // Each kind swims as its own model; a body changes its model only when it changes kind.
    if (GameObject* look = LookOf(*body))
        if (ModelRenderer* model = look->GetComponent<ModelRenderer>()) {
            const std::string name = FishTexts::Sprite(fishIndex);
            if (model->model != name) {
                model->model = name;
                model->Show();
                FitToPlane(*look);
            }
            if (ClipPlayer* clips = look->GetComponent<ClipPlayer>()) {
                clips->Play(FishIdle);
                if (PlayingClip* idle = clips->State(FishIdle)) idle->speed = FishTurnIdle;
            }
        }
    body->SetActive(true);
    return body;
}

// Each fish of a school swims its wave from its own place in the beat, its tail's wag with it, so
// that the school does not wiggle in step; the wave is divided by the plane's size k, so that a
// minnow and a sturgeon swim it alike on screen.
void UI_Aquarium::DressPlane(GameObject& body, float k) {
    GameObject* look = LookOf(body);
    auto* surface = look ? look->GetComponent<MeshRenderer>() : nullptr;
    if (!surface) return;
    const float offset = Random::Range(0.0f, 1.0f);
    Material& material = surface->material();
    material.SetShader(look_glsl::SwimShader);
    material.SetFloat(ShaderOffset, offset);
    material.SetFloat(ShaderScale, k);
    if (ClipPlayer* clips = look->GetComponent<ClipPlayer>())
        if (PlayingClip* idle = clips->State(FishIdle); idle && idle->clip)
            idle->time = offset * idle->clip->length;
}

void UI_Aquarium::ReturnPlane(FishPlaneGroup& group) {
    for (FishPlane& plane : group._fishPlane)
        if (GameObject* body = plane._body.TryGet()) {
            if (pool_plane) pool_plane->ReturnCache(body);
            plane._body.Reset();
        }
}

void UI_Aquarium::GetRndFish(FishPlaneGroup& group, std::shared_ptr<AquaFishData> data, bool reset) {
    if (!data) return;
    group._data = data;
    const Entity_Fish::Param* row = FishTexts::Row(data->_assetIndex);
    if (!row) return;
    group._dir = Random::Range(0, 2) == 0 ? -1 : 1;
    const float k = SizeOf(*row);
    const float yBase = Random::Range(RowLow, RowHigh);
    const float xBase = Random::Range(-limitX, limitX);
    ReturnPlane(group);
    const int count = std::min(data->_count, row->group);
    if (int(group._fishPlane.size()) < count) group._fishPlane.resize(size_t(count));
    for (int j = 0; j < count; ++j) {
        FishPlane& plane = group._fishPlane[size_t(j)];
        GameObject* body = TakePlane(row->index);
        plane._body = body;
        if (!body) continue;
        const float jx = Plus(Spread), jy = Plus(Spread);
        DressPlane(*body, k);
        body->SetLocalScale(ScaleOf(*row));
        body->SetLocalRotation(Facing(group._dir, 0));
        if (reset) {
            body->SetLocalPosition({jx - limitX * float(group._dir), yBase + jy, 0});
            plane._targetPos = {jx + limitX * float(group._dir), yBase + jy, 0};
        } else {
            body->SetLocalPosition({xBase + jx, yBase + jy, 0});
            plane._targetPos = body->localPosition();
        }
    }
    group._speed = Random::Range(SpeedLow, SpeedHigh);
    group._show = true;
}

void UI_Aquarium::ReturnFish(FishPlaneGroup& group) {
    group._show = false;
    ReturnPlane(group);
    auto live = std::find(liveFishType.begin(), liveFishType.end(), group._data);
    if (live != liveFishType.end()) liveFishType.erase(live);
    if (group._data) offFishType.push_back(group._data);
}

// --- Swimming

// A rise that would take the school above the top, or then below the bottom, is taken off
// twice; it keeps its sign, so the school can still end up outside for a leg.
float UI_Aquarium::LegHeight(float from, float dy) {
    float y = from + dy;
    if (y > Top) y -= 2 * dy;
    if (y < Bottom) y -= 2 * dy;
    return y;
}

void UI_Aquarium::Update() {
    const float dt = Time::deltaTime();
    for (int i = 0; i < showFishCount && i < int(fishePlanes.size()); ++i)
        StepGroup(fishePlanes[size_t(i)], dt);
    if (GameObject* target = bubbleTargetFish.TryGet(); target && target->activeInHierarchy())
        if (GameObject* bubbles = pt_bubbleTrans.TryGet())
            bubbles->SetPosition(target->position() +
                                 -target->right() * BubbleAhead * target->localScale().x);
}

void UI_Aquarium::StepGroup(FishPlaneGroup& group, float dt) {
    if (!group._show) {
        group._time = Random::Range(OutLow, OutHigh);
        GetRndFish(group, GetRndData(), true);
        return;
    }
    if (group._time <= 0) {
        NewLeg(group);
        return;
    }
    group._time -= dt;
    const float pull = std::clamp(Time::smoothDeltaTime() * group._speed, 0.0f, 1.0f);
    for (FishPlane& plane : group._fishPlane) {
        GameObject* body = plane._body.TryGet();
        if (!body) continue;
        Vec3 p = body->localPosition();
        p += (plane._targetPos - p) * pull;
        body->SetLocalPosition(p);
        const Vec3 d = p - plane._targetPos;
        const float tilt =
            std::clamp(glm::dot(d, d) * (p.y - plane._targetPos.y) * TiltGain, -TiltMost, TiltMost);
        const Quat goal = Facing(plane._targetPos.x < p.x ? -1 : 1, tilt);
        body->SetLocalRotation(
            math::Slerp(body->localRotation(), goal, std::clamp(dt * TurnRate, 0.0f, 1.0f)));
    }
    GameObject* lead = group._fishPlane.empty() ? nullptr : group._fishPlane[0]._body.TryGet();
    if (lead && lead->localPosition().x * float(group._dir) > limitX) ReturnFish(group);
}

void UI_Aquarium::NewLeg(FishPlaneGroup& group) {
    GameObject* lead = group._fishPlane.empty() ? nullptr : group._fishPlane[0]._body.TryGet();
    if (!lead) {
        ReturnFish(group);
        return;
    }
    const float step = Random::Range(StepLow, StepHigh);
    const float dy = Random::Range(RiseLow, RiseHigh);
    const Vec3 at = lead->localPosition();
    const float y = LegHeight(at.y, dy);
    for (FishPlane& plane : group._fishPlane)
        plane._targetPos = {at.x + step * float(group._dir) + Plus(Spread), y + Plus(Spread), 0};
    const int follow = Random::Range(0, int(group._fishPlane.size()));
    bubbleTargetFish = group._fishPlane[size_t(follow)]._body;
    if (ParticleSystem* bubbles = pt_bubble.TryGet()) bubbles->Play();
    group._speed = Random::Range(SpeedLow, SpeedHigh);
    group._time = Random::Range(LegLow, LegHigh);
}

} // namespace mb
