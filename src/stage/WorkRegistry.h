#pragma once
#include "economy/Work.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "state/SlotCodec.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

class GameObject;
class UnitFactory;
class ParticleSystem;

// The works standing in the town while the stage lives: one live Work per saved record, in load
// order (the saved works first, then those built later), never re-sorted. Every lookup answers
// the first match in that order, and the routing of material works to cooks depends on it.
class WorkRegistry : public MethodGroup<WorkRegistry> {
public:
    // Building the town from the save, and one work at a time.
    void SetWorkAll();
    std::shared_ptr<Work> LoadWorkByIndex(int index, bool unitAdd);
    std::shared_ptr<Work> LoadWorkByData(const std::shared_ptr<WorkData>& data, bool unitAdd, bool onlyData);
    // A new cat for a work that needs one.
    void AddUnit(const std::shared_ptr<Work>& work);
    // A new cat of a random breed for the cat lodge, greeted by its reveal; nothing without a lodge.
    void AddUnitFromUnitStorage();
    // A new cat is about to join the catsHeld the stage has.
    static void CheckBeforeUnitAdd(size_t catsHeld);
    // The HUD's count and the saving that follow a new cat.
    void CheckAfterUnitAdd(bool firstUnit);
    // Points each material work at the cook work its cat carries to.
    void RefreshTargetWork();

    // The template a work's place is made from: Places/place{index}, with a few rows that borrow
    // another's name.
    static std::string PlacePath(int assetIndex);
    // A new copy of that place, with no parent; none when its template fails.
    static GameObject* LoadPlace(int assetIndex);

    // The sparkle over a place that is built, levelled up or put away; nothing for a stored work.
    void ShowUpgradeWorkEf(const Work& work);

    // Paints the work's level on its sign.
    void SetFlagRender(Work& work);
    // Every place with a lamp takes that lamp skin; stored places only record it.
    void EquipSkinLamp(int lampType);
    // Notes the number a work's sign shows (none once its place is gone), and frees an old number's
    // plate that no sign shows any more.
    void ShowPlate(int workId, std::optional<int> level);

    // Lookups; null when there is none.
    std::shared_ptr<Work> GetWork(int assetIndex) const;
    // The same, kept in cache while the work lives, for a screen that asks every frame.
    std::shared_ptr<Work> GetWork(int assetIndex, std::weak_ptr<Work>& cache) const;
    std::shared_ptr<Work> FindWork(int workIndex) const { return GetWork(workIndex); }
    std::shared_ptr<Work> FindWork(Vector2Int pos) const;
    std::shared_ptr<Work> FindWorkById(int workId) const;
    const std::vector<std::shared_ptr<Work>>& GetWorkAll() const { return works; }
    int GetCookWorkCount() const;
    int GetCookCount() const { return GetCookWorkCount(); }

    // The one-second timer of a work that produces without a cat.
    static Routine EtcWork_Coroutine(std::shared_ptr<Work> work);

    std::vector<std::shared_ptr<Work>> works;
    // Makes and keeps the cats of the stage.
    Ref<UnitFactory> unitFactory;
    Ref<ParticleSystem> pt_upgrade;

    // The festival place chosen for a festival stage stands on it in place of the plain stage.
    void AddEventPlace(Work& work);

protected:
    void ResetWorks() {
        works.clear();
        signPlates.clear();
    }

private:
    // The level each work's sign shows, by record id.
    std::map<int, int> signPlates;

    std::shared_ptr<Work> Register(const std::shared_ptr<WorkData>& data);
    void BuildPlace(Work& work);
    // The cats of the cat lodge get units of their own, with no work and no body.
    void LodgeCats(const Work& work);
    void Staff(const std::shared_ptr<Work>& work, bool unitAdd);
    // A kitten house's kitten: its saved record, or a new one.
    void StaffKitten(const std::shared_ptr<Work>& work, bool unitAdd);
    // The animal bought for this place comes to live on it.
    static void PlaceNeighbour(int workIndex);
    int SameIndexPosition(const Work& work) const;
};

} // namespace mb
