#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "foundation/Constants.h"

namespace mb {

class Tower_Manager;
class Tower_UserData;

// The tower's tuning, set in its scene: the grid's colours, the tint of a prop being arranged, the
// cats' pace and where the camera rests. The grid constants ride along.
class Tower_DB : public Component {
public:
    // Cells are this much further apart than their scale.
    static constexpr float Interval_Diff = 1.5f;

    Vec3 Default_CamParentPos{13.7f, 10.8f, 13.7f};
    Color GridValidColor = Color::FromBytes(0x8c, 0xcf, 0x62, 0xb0);
    Color GridInvalidColor = Color::FromBytes(0xf5, 0x82, 0x72, 0xc0);
    Color GridWorkingColor = Color::FromBytes(0xff, 0xc2, 0x47, 0x90);
    Color GridEmptyColor = Color::FromBytes(0xff, 0xfa, 0xf0, 0xa0);
    Color GridSideColor = Color::FromBytes(0xfb, 0xeb, 0xd2, 0x80);
    Color EnableArrange = Color::FromBytes(0xb9, 0xde, 0x74);
    Color DisableArrange = Color::FromBytes(0xf5, 0x82, 0x72);
    float UnitMoveSpeed = 0.8f;
    float UnitFirstActionMinWaitTime = 1;
    float UnitFirstActionMaxWaitTime = 4;
    float UnitInteractionPointMoveRate = 0.6f;
    MB_FIELDS(Tower_DB, MB_FIELD(Default_CamParentPos), MB_FIELD(GridValidColor), MB_FIELD(GridInvalidColor),
              MB_FIELD(GridWorkingColor), MB_FIELD(GridEmptyColor), MB_FIELD(GridSideColor),
              MB_FIELD(EnableArrange), MB_FIELD(DisableArrange), MB_FIELD(UnitMoveSpeed),
              MB_FIELD(UnitFirstActionMinWaitTime), MB_FIELD(UnitFirstActionMaxWaitTime),
              MB_FIELD(UnitInteractionPointMoveRate))

    Constants constants;
    Tower_Manager* Manager = nullptr;
    Tower_UserData* UserData = nullptr;
    Tower_DB* DB = nullptr;

    void SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData);
    // The distance between neighbouring cell centres along x and z.
    Vec2 Cell_GridInterval() const { return CellGridInterval(constants); }
    static Vec2 CellGridInterval(const Constants& constants) {
        return {constants.CellScale.x * Interval_Diff, constants.CellScale.z * Interval_Diff};
    }
    int CellCount(int level) const;
};

} // namespace mb
