/*
 * Plays a burst of stars beside the sample cat, using one effect object that is built from its
 * template when first needed and kept for later bursts. Each play puts it back under the current
 * body's parent, so it follows when the body gets another holder. Clearing drops the particles and
 * keeps the object.
 */
#include "ui/hud/StageSkillUpgrade.h"

#include "cats/SampleBodies.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {
namespace {

constexpr int BlueGrade = 4, PinkGrade = 5;
constexpr Color Blue{0.5f, 0.8f, 1, 1}, Pink{1, 0.6f, 1, 1}, Gold{1, 0.8f, 0.4f, 1};

} // namespace

Color StageSkillUpgrade::GradeColor(int grade) {
    return grade == BlueGrade ? Blue : grade == PinkGrade ? Pink : Gold;
}

void StageSkillUpgrade::EfOn_SkillUpgrade(int grade) {
    if (!SampleBodies::Exists()) return;
    GameObject* inner = SampleBodies::Instance().d_sampleBody.TryGet();
    GameObject* holder = inner ? inner->parent() : nullptr;
    if (!holder) return;
    // While the template is missing nothing is stored, so the next call tries again.
    if (!skillUpgrade && Templates::Exists(skillUpgrade_og))
        skillUpgrade = Ref<GameObject>(Templates::Instantiate(skillUpgrade_og, holder));
    GameObject* effect = skillUpgrade.TryGet();
    if (!effect) return;
    // The holder goes wherever the screen cat stands; the sparkle stands with it.
    if (effect->parent() != holder) effect->SetParent(holder, false);
    effect->SetLocalPosition(CatMiddle);
    effect->SetLayerRecursively(holder->layer());
    // The colour has to be set before Play, or the burst's first sparks would start in the last
    // grade's colour.
    if (GameObject* coloured = effect->TryGetChild(ColouredChild))
        if (auto* sparks = coloured->GetComponent<ParticleSystem>()) sparks->startColor = GradeColor(grade);
    if (auto* burst = effect->GetComponent<ParticleSystem>()) burst->Play();
}

void StageSkillUpgrade::ClearSkillUpgrade() {
    if (GameObject* effect = skillUpgrade.TryGet())
        if (auto* burst = effect->GetComponent<ParticleSystem>()) burst->Clear();
}

} // namespace mb
