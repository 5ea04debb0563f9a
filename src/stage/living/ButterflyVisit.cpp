/*
 * Puts one reusable butterfly on a randomly drawn field cell and takes it away again, keeping the
 * HUD icon in step. SpawnButterfly draws from the cells Candidates gathers and creates the object
 * only when none is held. SpawnButterflyOff either switches it off at once or starts a coroutine
 * on the stage that waits for the burst to end. The object is switched off, not destroyed, so the
 * shared reference serves the next visit.
 */
#include "stage/living/ButterflyVisit.h"

#include "economy/ForestSize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/Process.h"
#include "foundation/RandomHelpers.h"
#include "stage/Spawn.h"
#include "stage/living/Butterfly.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// Seconds between looks at the burst: one that ends after 1.2 s is noticed at 1.5 s.
constexpr float FlyOffCheck = 0.5f;

Butterfly* ComponentOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<Butterfly>() : nullptr;
}

// The cells a butterfly may sit on: inside the field's rim, free or under a place that allows it.
std::vector<Vector2Int> Candidates() {
    // Dereferenced unchecked, so a caller must first make sure the stage exists, as SpawnButterfly
    // does.
    Spawn& stage = *Spawn::Instance();
    std::vector<Vector2Int> cells;
    for (Vector2Int cell : ForestSize::Instance().GetFieldData(false)) {
        if (std::find(stage.aroundField.begin(), stage.aroundField.end(), cell) != stage.aroundField.end())
            continue;
        std::shared_ptr<Work> work = stage.FindWork(cell);
        if (!work || (work->_asset && work->_asset->ShowButterfly())) cells.push_back(cell);
    }
    return cells;
}

} // namespace

bool ButterflyVisit::SpawnButterfly() {
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud || !hud->CheckButterflyIcon() || !Spawn::Instance()) return false;
    const std::vector<Vector2Int> cells = Candidates();
    if (cells.empty()) return false;
    const Vector2Int cell = cells[size_t(RandomHelpers::GetRandom(int(cells.size())))];
    if (!butterfly) butterfly = Ref<GameObject>(Templates::Instantiate(Template));
    Butterfly* script = ComponentOf(butterfly);
    if (!script) return false;
    script->Init();
    butterfly->SetPosition(StageField::CellCentre(cell) + Vec3(SpawnButterfly_Diff, 0, -SpawnButterfly_Diff));
    butterfly->SetActive(true);
    hud->ShowButterflyIcon();
    return true;
}

void ButterflyVisit::SpawnButterflyOff(bool direction) {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->HideButterflyIcon();
    if (!butterfly) return;
    if (direction) {
        if (Spawn* stage = Spawn::Instance())
            stage->StartCoroutine(SpawnButterflyOff_Cor(), "SpawnButterflyOff_Cor");
    } else {
        butterfly->SetActive(false);
    }
}

Routine ButterflyVisit::SpawnButterflyOff_Cor() {
    // The coroutine keeps its own reference, so it follows this object through all its waits.
    Ref<GameObject> object = Instance().butterfly;
    Butterfly* script = ComponentOf(object);
    if (!script) co_return;
    script->ShowParticle(true);
    // The component is looked up anew on each pass, because the object may be destroyed during a
    // wait.
    while (ComponentOf(object) && ComponentOf(object)->IsEnd())
        co_await Process::WaitSeconds(FlyOffCheck);
    // A butterfly placed anew meanwhile sparkles again and stays.
    if (Butterfly* after = ComponentOf(object); after && !after->IsLoop()) object->SetActive(false);
}

bool ButterflyVisit::IsActiveButterfly() const {
    return butterfly && butterfly->activeSelf();
}

} // namespace mb
