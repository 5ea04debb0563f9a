#pragma once
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace mb {

// Makes the stage's cats and keeps them: a body for each cat record with a work, placed at the
// work's cat point (or walking in from the field's edge when the cat is new), playing its work.
class UnitFactory : public Component {
public:
    std::vector<std::shared_ptr<Unit>> units;
    std::vector<std::shared_ptr<Unit>> kitties;

    std::shared_ptr<Unit> SetUnit(const std::shared_ptr<UnitData>& data, const std::shared_ptr<Work>& work,
                                  bool walkIn);
    // A new cat record for the work of that id.
    static std::shared_ptr<UnitData> NewUnitData(int workId);
    // Sets the body to its work: at the cat point, facing as the point faces, in its work state.
    static void PlaceAtWork(Unit& unit, Work& work);
    // Sends the cat back to its work; with `instant` it is put there at once.
    static void ReturnWorkCoroutine(const std::shared_ptr<Unit>& unit, bool instant);

    // Called with every new cat once its body is made, so the stage can bind its work handlers.
    std::function<void(const std::shared_ptr<Unit>&)> onUnitSpawned;

private:
    static Routine ReturnWork(std::shared_ptr<Unit> unit);
    // A cook's cycles: the rules say when one finished, and the cat plays its finish.
    static Routine CookCycles(std::shared_ptr<Unit> unit);
};

} // namespace mb
