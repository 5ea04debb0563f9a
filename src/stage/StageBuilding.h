#pragma once
#include "economy/Work.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/SlotCodec.h"

#include <memory>
#include <optional>
#include <vector>

namespace mb {

class GameObject;

// Putting work places on the field and taking them off: the build preview that stands on a free
// cell with its two-button menu, the grid of free cells, building (pay, record, place, cat request),
// the facility storage and back, removing a work for good, and what the HUD offers to build next.
class StageBuilding : public MethodGroup<StageBuilding> {
public:
    // The build preview for a sheet row, on the start cell; the caller has checked the price.
    void ReadyAddWork(const Entity_Work::Param& workAsset);
    // The same preview for a stored work, to put it back on the field.
    void ReadyRebuildWork(const std::shared_ptr<Work>& work);
    void RefreshTempWork(Vector2Int pos);
    void CancelReadyBuild();
    void CancelRebuild(const WaitSeconds* wait);
    bool HasPreview() const;

    // Pays for a row and builds it on a cell; none when the gold or the possession is missing.
    std::shared_ptr<Work> AddWork(const Entity_Work::Param& asset, Vector2Int pos);
    // Puts a placed work into the facility storage; cook works and kitten houses stay.
    void KeepBuild(const std::shared_ptr<Work>& work, bool save);
    void RefreshField(bool showGrid);
    // Move mode: a placed work goes to a free cell, its cat with it, and the free cells show again.
    void MoveWork(const std::shared_ptr<Work>& work, Vector2Int cell);
    // After the field changed size: the field is ordered by column, then row; works on a cell of it
    // stay, and those left outside move to its free cells in order, as many as there are cells.
    void Gather_WorkPlace();
    // The steps of gathering: the free cells of the field in its order, the works standing outside it
    // in registry order, and the i-th outside work put on the i-th free cell.
    std::vector<Vector2Int> Find_EmptyWorkPlace_InField(const std::vector<Vector2Int>& fieldData);
    std::vector<std::shared_ptr<Work>> Find_WorkPlace_OutField(const std::vector<Vector2Int>& fieldData);
    void Fill_WorkPlace(const std::vector<Vector2Int>& emptyAreas,
                        const std::vector<std::shared_ptr<Work>>& outWorkPlaces);
    // Removes a work for good: its routine, its place in the rest queue, its cat's body, its record.
    void RemoveWork(const std::shared_ptr<Work>& work);
    void RemoveWork(int assetIndex);

    // The grid markers on the free cells; the free cells in field order. Markers are copies of the
    // resource manager's marker, taken from pool_grid and given back, made when the stage is.
    std::vector<Vector2Int> ShowGridOn();
    void ShowGridOff();
    void InitGridPool();
    std::optional<Pool> pool_grid;
    bool IsEmptyBuildPlace(const std::shared_ptr<Work>& work) const;

    // The preview of build mode and of taking a work out of storage, and the cell it stands on.
    Ref<GameObject> tempTrans;
    Vector2Int tempRoundPos{0, 0};

private:
    // Makes the preview of a row's place at a point, dressed for the work of that record id.
    void GetTempTrans(int assetIndex, Vec3 pos, int workId);
    // The grid, the start cell, the camera and build mode: the steps every preview starts with.
    bool BeginPreview();
    bool Pay(const Entity_Work::Param& asset, BigNumber cost) const;
    // Stands the work and its cat on the cell; false for a work not on the stage.
    bool PlaceWorkAt(const std::shared_ptr<Work>& work, Vector2Int cell);
    void AnnounceBuilt(const Work& work);
    // Saves a gathered work's new cell and stands its place there, its cat with it.
    void GatherTo(Work& work, Vector2Int cell);
    // Puts a cat's body where its work holds it: its ride point or the place for a ride, else its seat.
    static void SeatAtWork(const Work& work, GameObject& body);
    // The new place pops up out of the ground.
    static Routine PopUp(Ref<GameObject> place);

    // The hidden marker the pool copies.
    Ref<GameObject> grid_og;
};

} // namespace mb
