#pragma once
#include "cats/CatEquipment.h"
#include "cats/CatWork.h"
#include "cats/KittyRoutines.h"
#include "cats/TowerCats.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mb {

class Animator;
class GameObject;

// Makes the scene's cats and kittens and keeps them: finds the unit of a saved record (by the
// record itself) or makes one, builds its body from the cat or kitten model by its type's shape,
// coat, eyes, translucency and glow, gives it a shadow, blinking and its equipment, and sends it
// to its work or house. Its work routines, equipment and kitten routines are its groups.
class UnitFactory : public Component,
                    public CatWork,
                    public CatEquipment,
                    public KittyRoutines,
                    public TowerCats {
public:
    static constexpr const char* CatNameFormat = "Cat_{0:D2}";
    static constexpr const char* KittyNameFormat = "Kitty_{0:D2}";
    static constexpr const char* CatShadowFormat = "Cat_{0:D2}_Shadow";
    static constexpr const char* KittyShadowFormat = "Kitty_{0:D2}_Shadow";

    std::vector<std::shared_ptr<Unit>> units;
    std::vector<std::shared_ptr<Unit>> kitties;
    // The outline width of the first body of the run; later bodies scale that one.
    static inline float _outlineWidth = -1;

    static UnitFactory* Current() { return current_; }

    // The cat of the record, linked to the work (a cat that has a work keeps it), built and sent
    // there: walking in from the field's edge when `unitAdd`, standing there at once when loaded.
    std::shared_ptr<Unit> SetUnit(const std::shared_ptr<UnitData>& data, const std::shared_ptr<Work>& work,
                                  bool unitAdd);
    // The cat of the record, built without a work.
    std::shared_ptr<Unit> SetUnit(const std::shared_ptr<UnitData>& data);
    // The kitten of the record in its house: playing there, or hidden while it is away.
    std::shared_ptr<Unit> SetKitty(const std::shared_ptr<UnitData>& data, const std::shared_ptr<Work>& work);

    // Builds a cat: its body, then (unless `bodyOnly`) its shadow, listeners, place and blinking,
    // and its equipment in every case.
    void SpawnCat(const std::shared_ptr<Unit>& unit, bool isAdd, bool bodyOnly, float outlineFactor);
    void SpawnKitty(const std::shared_ptr<Unit>& unit, bool bodyOnly, float outlineFactor);
    // Makes the body once, then refreshes its shape and materials from the cat's type.
    static void SpawnBody(Unit& unit, float outlineFactor, bool isKitty);
    // A new body in the look and its state machine: a kitten's graph in every scene; a cat's in the
    // forest and on the screens' display bodies, the tower's own graph for the tower's living cats.
    static std::pair<GameObject*, Animator*> GetInstanceCatBody(bool isKitty, bool isSampleBody,
                                                                const CatBody::Look& look);
    static void SpawnShadow(Unit& unit, bool isKitty);
    // Removes a cat and everything it brought into the scene.
    void Delete_Unit(int unitIndex);

    // A new cat record for the work of that id.
    static std::shared_ptr<UnitData> NewUnitData(int workId);

    // Called with every cat and kitten whose body is made, so that the stage binds its handlers.
    std::function<void(const std::shared_ptr<Unit>&)> onUnitSpawned;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<Unit> FindOrAdd(std::vector<std::shared_ptr<Unit>>& list,
                                           const std::shared_ptr<UnitData>& data);
    void StartTwinkle(const std::shared_ptr<Unit>& unit);
    static inline UnitFactory* current_ = nullptr;
};

} // namespace mb
