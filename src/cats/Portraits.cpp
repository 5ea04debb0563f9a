#include "cats/Portraits.h"

#include "cats/CatBodies.h"
#include "cats/SampleBodies.h"
#include "cats/SampleMotion.h"
#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"
#include "foundation/OrvetCoroutine.h"

namespace mb {
namespace {

// The portrait body stands in a studio of its own, far below the world, turned a little to the
// left of the camera; the picture frames its head and ears.
const Vec3 Studio{0, -600, 0};
constexpr float PortraitYaw = -45 + 20, PortraitPitch = 12;
constexpr float HeadHeight = 0.47f, FrameHalfHeight = 0.28f;
constexpr float PortraitOutline = 0.004f;

// Groups a lone run of the game (a test) made are forgotten with the engine's state.
const struct ForgetLoneGroups {
    ForgetLoneGroups() {
        Engine::OnReset([] {
            Portraits::ResetLone();
            SampleBodies::ResetLone();
            CatBodies::ResetLone();
        });
    }
} forget;

// The portrait bodies are shared by every request: one cat at a time is dressed and rendered,
// and a request made while another cat is in the studio waits for its turn, so each picture shows
// its own cat. The turn ends with its routine, however that ends.
struct StudioTurn {
    std::shared_ptr<bool> busy;
    ~StudioTurn() { *busy = false; }
};

} // namespace

std::shared_ptr<Unit> Portraits::PortraitSubject(int index) const {
    UnitFactory* factory = UnitFactory::Current();
    if (!factory) return nullptr;
    const auto& list = index >= UnitData::KittyId ? factory->kitties : factory->units;
    for (const std::shared_ptr<Unit>& unit : list)
        if (unit->_data && unit->_data->_index == index) return unit;
    return nullptr;
}

void Portraits::GetPortrait(int index, TextureWidget* widget) {
    if (!widget) return;
    if (std::shared_ptr<UiTexture> cached = Cached(index)) {
        widget->SetTexture(cached);
        return;
    }
    OrvetCoroutine::Start(GetPortrait_Coroutine(index, Ref<TextureWidget>(widget)), "GetPortrait");
}

Routine Portraits::GetPortrait_Coroutine(int index, Ref<TextureWidget> widget) {
    std::shared_ptr<bool> busy = Instance().studioBusy_;
    while (*busy)
        co_await WaitFrame{};
    std::shared_ptr<Unit> unit = Instance().PortraitSubject(index);
    if (!unit) co_return;
    *busy = true;
    StudioTurn turn{busy};
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.ReadySampleCat();
    bodies.RefreshSampleCat(*unit, false, true);
    const bool kitten = unit->IsKitty();
    SampleBody& body = kitten ? bodies.portraitBody_Kitty : bodies.portraitBody_Cat;
    if (body._motionScript) body._motionScript->PortraitMotion();
    // The dressed body takes its idle pose.
    co_await WaitFrame{};
    Portraits& self = Instance();
    self.SetPortraitRender(index, kitten);
    if (TextureWidget* shown = widget.TryGet())
        if (std::shared_ptr<UiTexture> picture = self.Cached(index)) shown->SetTexture(picture);
}

void Portraits::SetPortraitRender(int index, bool isKitty) {
    SampleBodies& bodies = SampleBodies::Instance();
    SampleBody& body = isKitty ? bodies.portraitBody_Kitty : bodies.portraitBody_Cat;
    GameObject* root = body._body.TryGet();
    if (!root) return;
    root->SetPosition(Studio);
    root->SetEulerAngles(Vec3(0, PortraitYaw, 0));
    const float scale = root->lossyScale().y;
    // A kitten's head stands lower and is smaller; the frame follows its body's size.
    const float size = isKitty ? DEFINE::KITTY_SCALE.y : 1;
    Snapshot::Framing framing;
    framing.lookAt = Studio + Vec3(0, HeadHeight * size * scale, 0);
    framing.orthographicSize = FrameHalfHeight * size * scale;
    framing.pitch = PortraitPitch;
    framing.outline = PortraitOutline;
    std::shared_ptr<Texture> picture = Snapshot::Layer(SampleBodies::PortraitLayer, PortraitSize,
                                                       PortraitSize, framing, RenderTextureBgColor_Common);
    // Parked again, out of every other camera's sight.
    root->SetPosition(DEFINE::SAMPLEBODY_UNVISIBLE);
    if (picture) dic_portrait[index] = UiTexture::FromPicture(*picture);
}

void Portraits::RemovePortrait(const Unit& unit) {
    if (unit._data) RemovePortrait(unit._data->_index);
}

void Portraits::RemovePortrait(int index) {
    dic_portrait.erase(index);
}

std::shared_ptr<UiTexture> Portraits::Cached(int index) const {
    auto it = dic_portrait.find(index);
    return it == dic_portrait.end() ? nullptr : it->second;
}

} // namespace mb
