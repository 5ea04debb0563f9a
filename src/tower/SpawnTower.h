#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "stage/SpawnRoot.h"

#include <memory>

namespace mb {

class Unit;
class UnitFactory;

// The world owner of the "cattower" scene: it loads the town, keeps the cat factory and the display
// bodies the screens use, a hidden stand-in cat that portraits and the cat screens dress as any cat,
// and renders every cat's portrait once when the tower opens. What the cat screens put on or take
// off the stand-in, the same cat walking on the shown floor wears too. The tower runs no world clock
// of its own: it never sleeps, and its day and night are those of the hour it was entered.
class SpawnTower : public SpawnRoot {
public:
    static SpawnTower* Instance() { return instance_; }

    Ref<UnitFactory> unitFactory;
    std::shared_ptr<Unit> DummyUnit() const { return dummyUnit; }
    int LastUnitIndex() const { return lastUnitIndex; }
    // Whether every cat's portrait has been rendered.
    bool PortraitsDone() const { return portraitsDone_; }
    // The cat of that record walking on the shown floor, or none.
    static std::shared_ptr<Unit> TowerCat(int index);

    // The first placing of the screen body in the scene also dresses it as one of the shown floor's
    // cats, chosen at random (the stand-in when the floor has none); later ones keep that cat.
    GameObject* SetSampleBodyTransform(Vec3 pos, Quat rot, bool animOn, int childRot, bool worldPos) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void EquipChanged(Unit& unit, const Entity_Equip::Param& row) override;
    void BodyUnEquipped(Unit& unit) override;
    // No forest cats live here: a portrait is dressed from a cat built from the saved record.
    std::shared_ptr<Unit> PortraitSubject(int index) const override;
    // The cat screens show the stand-in.
    std::shared_ptr<Unit> ScreenUnit(const Unit& unit) const override;

private:
    static Routine CapturePortraits(Ref<SpawnTower> owner);
    void ApplyDaylight();
    void ChooseSampleCat();

    std::shared_ptr<Unit> dummyUnit;
    int lastUnitIndex = -1;
    bool portraitsDone_ = false;
    RoutineHandle capture_;
    static inline SpawnTower* instance_ = nullptr;
};

} // namespace mb
