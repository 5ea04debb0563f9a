#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tower/TowerTypes.h"
#include "tower/Tower_Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

class Animator;
class Props_DynamicDirecting;
class TowerAnimationListener;
class Tower_DB;
class Tower_InteractionPoint;
class Tower_Manager;
class Tower_PropsInfo;
class Tower_Stage;
class Tower_UserData;
class UnitFactory;
struct UnitData;

// The cats of the floor on screen. Each stands on a free floor cell and lives on its own: now it
// wanders to a free cell and rests there, now it walks to a spot on a piece of furniture and uses it
// (sits, sleeps, climbs, splashes) until its animation brings it back to standing. A prop serves one
// cat at a time; a cat that finds its prop taken is disappointed and wanders off.
class Tower_Units {
public:
    static constexpr const char* IdleState = "idle0";
    static constexpr const char* WalkState = "home_4walking";
    static constexpr const char* DisappointState = "home_disappoint";
    static constexpr const char* JustRun = "justRun";
    static constexpr const char* TowerController = "cat_tower";
    // Cats hidden for arranging stand on a layer no tower camera draws.
    static constexpr int HiddenLayer = 13, ShownLayer = 0;

    Tower_Manager* Manager = nullptr;
    Tower_UserData* UserData = nullptr;
    Tower_DB* DB = nullptr;
    Tower_Stage* Stage = nullptr;
    Ref<class UnitFactory> UnitFactory;
    // The cats of the shown floor, in the order they were made; none before the first rebuild.
    std::optional<std::vector<std::shared_ptr<Tower_Unit>>> Units;
    std::vector<RoutineHandle> _woringUnitCoroutine;
    // The stage's own list of the floor cells free for cats.
    const std::vector<Vector2Int>* ValidCells = nullptr;
    std::vector<Ref<Tower_InteractionPoint>> InteractionPoints;

    void SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* towerUserData, Tower_Stage* stage);
    // Ends every use, takes every cat away and builds the cats of the shown floor again.
    void Remake();
    void StopAllUnitWorking();
    // The spots of every placed prop, gathered again after the furniture changed; the free cells
    // are read afresh too.
    void SetInteractionPoints();
    void OnUpdate() {}
    void HideCats(bool hideCat);

    // The free cells in a shuffled order, shuffled again whenever they were worked out anew.
    const std::vector<Vector2Int>& ValidCellsRandom();
    static void SuhuffleCells(std::vector<Vector2Int>& cells);

    std::shared_ptr<Unit> CreateUnit(const std::shared_ptr<UnitData>& _unitData, int spawnCellX,
                                     int spawnCellY);
    void Teleport(Unit& unit, int cellX, int cellY) const;
    bool IsValidInterationPoint(const Tower_InteractionPoint& InteractionPoint, float maxPosition,
                                const std::vector<Tower_PropsInfo*>& infos) const;

    // A cat's use of a prop in progress, for tests and the driver: the prop's index, or 0.
    int UsingProp(const Unit& unit) const;

    // One cat's life: what its choices, walks and uses share.
    struct Life {
        std::shared_ptr<Tower_Unit> unit;
        // The spot chosen last, skipped at the next choice; forgotten after every wander.
        Ref<Tower_InteractionPoint> oldDestPoint;
        // Where the next walk first steps back to in a straight line (where the agent had stopped
        // before the cat stepped onto a spot); zero for none.
        Vec3 firstMovePos{0};
        Ref<Tower_InteractionPoint> interactionPoint;
        bool isForceFail = false;
        float maxPosition = 0;
        // The cell the cat stands on; (-1, -1) while it is at furniture.
        Vector2Int currentCellPos{-1, -1};
        bool isMoveInteractionPoint = false;
        Vec3 destPos{0};
        // The use in progress, if any.
        Ref<Tower_PropsInfo> propInfo;
        Vec3 localScaleBackup{1};
        bool isMirrorng = false;
        Ref<Props_DynamicDirecting> dynamicDirecting;
        bool missingPoint = false;
        // The tool gliding between the prop and the cat.
        RoutineHandle toolMove;
    };

private:
    static Routine WorkUnit(Ref<Tower_Manager> manager, std::shared_ptr<Life> life,
                            std::shared_ptr<UnitData> _unitData, int spawnCellX, int spawnCellY);
    static Routine UseProp(Ref<Tower_Manager> manager, std::shared_ptr<Life> life);
    static Routine Disappointed(std::shared_ptr<Life> life);
    static Routine Wander(Ref<Tower_Manager> manager, std::shared_ptr<Life> life);
    static Routine MoveCat(Ref<Tower_Manager> manager, std::shared_ptr<Unit> unit, Vec3 destPos,
                           bool needLook, Quat lookDirection, Vec3 firstMovePos, std::shared_ptr<Life> visit);
    // The spot of the next visit, or none: then the cat wanders.
    Tower_InteractionPoint* ChooseInteractionPoint(Life& life);
    std::vector<Tower_InteractionPoint*> Candidates(const Life& life, float maxPosition,
                                                    const std::vector<Tower_PropsInfo*>& infos,
                                                    bool& stale) const;
    static void StartUse(Life& life, Tower_InteractionPoint& point, const std::string& name);
    // An interrupted use: the cat stands again with its eyes open and its own look.
    static void InterruptUse(Life& life);
    // The use ends: the prop is free and at rest, its tool back on it (at once when `glide` is off:
    // the cat's body is about to go).
    static void EndUse(Life& life, bool glide = true);

    std::vector<Vector2Int> _validCellsRandom;
    bool cellsStale_ = true;
    std::vector<std::shared_ptr<Life>> lives_;
};

} // namespace mb
