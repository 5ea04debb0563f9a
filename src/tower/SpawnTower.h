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
// and renders every cat's portrait once when the tower opens. The tower runs no world clock of its
// own: it never sleeps, and its day and night are those of the hour it was entered.
class SpawnTower : public SpawnRoot {
public:
    static SpawnTower* Instance() { return instance_; }

    Ref<UnitFactory> unitFactory;
    std::shared_ptr<Unit> DummyUnit() const { return dummyUnit; }
    int LastUnitIndex() const { return lastUnitIndex; }
    // Whether every cat's portrait has been rendered.
    bool PortraitsDone() const { return portraitsDone_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Routine CapturePortraits(Ref<SpawnTower> owner);
    void ApplyDaylight();

    std::shared_ptr<Unit> dummyUnit;
    int lastUnitIndex = -1;
    bool portraitsDone_ = false;
    RoutineHandle capture_;
    static inline SpawnTower* instance_ = nullptr;
};

} // namespace mb
