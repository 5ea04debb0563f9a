// The loop animators of a work place, driven together: loopAnim first, then the additional ones.
#include "cats/WorkPlaceInfo.h"

#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/RandomHelpers.h"
#include "stage/effects/AnimationSpeed.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr int CraneWork = 14;
constexpr int KettleDrums = 66;
constexpr float SheetQuarter = 0.5f;
// The picture sheet's mesh hangs under each animated object as its second child.
constexpr int SheetMeshChild = 1;

} // namespace

// The list is built afresh on each call, and a reference that resolves to null is left out, so
// callers may use every pointer in it without a check. With nothing live the list is empty and
// their loops do nothing.
std::vector<AnimationSpeed*> WorkPlaceInfo::Loops() const {
    std::vector<AnimationSpeed*> loops;
    if (AnimationSpeed* main = loopAnim.TryGet()) loops.push_back(main);
    for (const Ref<AnimationSpeed>& extra : additional_loopAnim)
        if (AnimationSpeed* live = extra.TryGet()) loops.push_back(live);
    return loops;
}

void WorkPlaceInfo::LoopAni_CrossFade(int index) {
    for (AnimationSpeed* loop : Loops())
        loop->AnimCrossFade(index, LoopFade);
}

void WorkPlaceInfo::LoopAni_Finish() {
    for (AnimationSpeed* loop : Loops())
        loop->Anim_Finish();
}

void WorkPlaceInfo::LoopAnim_Play(int index) {
    for (AnimationSpeed* loop : Loops())
        loop->AnimPlay(index);
}

void WorkPlaceInfo::LoopAnim_GameObjectActive(bool active) {
    for (AnimationSpeed* loop : Loops())
        loop->gameObject().SetActive(active);
}

// The offset is drawn once, before the loop, so that every sheet shows the same quarter. Each
// coordinate is 0 or 0.5: draws of 1 and 0 give the offset (0.5, 0).
void WorkPlaceInfo::LoopAnim_Material_TextureOffset() {
    const Vec2 quarter(float(RandomHelpers::GetRandom(2)) * SheetQuarter,
                       float(RandomHelpers::GetRandom(2)) * SheetQuarter);
    for (AnimationSpeed* loop : Loops()) {
        GameObject* sheet = loop->gameObject().TryGetChild(SheetMeshChild);
        MeshRenderer* mesh = sheet ? sheet->GetComponent<MeshRenderer>() : nullptr;
        if (mesh && mesh->sharedMaterial()) mesh->material().SetTextureOffset(quarter);
    }
}

// An inactive object or one without a player has no say. One active loop that has stopped makes
// the answer false, and with no loop left to judge it is true.
bool WorkPlaceInfo::LoopAnim_IsPlaying() const {
    for (AnimationSpeed* loop : Loops()) {
        if (!loop->gameObject().activeInHierarchy()) continue;
        ClipPlayer* player = loop->anim.TryGet();
        if (player && !player->IsPlaying()) return false;
    }
    return true;
}

// The first index other than -1 wins, in the order of Loops(). With -1 on the main loop and -1 and
// 2 on the extras, the result is 2.
int WorkPlaceInfo::LoopAnim_LastIndex() const {
    if (AnimationSpeed* main = loopAnim.TryGet(); main && main->lastIndex != -1) return main->lastIndex;
    for (const Ref<AnimationSpeed>& extra : additional_loopAnim)
        if (AnimationSpeed* live = extra.TryGet(); live && live->lastIndex != -1) return live->lastIndex;
    return -1;
}

void WorkPlaceInfo::LoopAniStart(const std::shared_ptr<Unit>&) {
    LoopAni_CrossFade(0);
}

// The loops are finished and action_ing is cleared for any work, even with a null unit. What
// follows needs the unit, because the drum particles hang on its rest work, which may be gone by
// now.
void WorkPlaceInfo::LoopAniFinish(const std::shared_ptr<Unit>& unit) {
    LoopAni_Finish();
    action_ing = false;
    if (workIndex != KettleDrums || !unit) return;
    if (std::shared_ptr<Work> rest = unit->_restWork.lock())
        if (ParticleSystem* drums = rest->_particle.TryGet(); drums && drums->IsPlaying()) drums->Stop();
}

void WorkPlaceInfo::End_AnimEvent() {
    if (workIndex != CraneWork) return;
    // The HUD may be absent; the loops return to clip 0 either way.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->End_CraneAnim();
    LoopAnim_Play(0);
}

} // namespace mb
