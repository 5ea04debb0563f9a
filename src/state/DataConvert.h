#pragma once
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Singleton.h"
#include "state/CloudData.h"
#include "state/records/RoomData.h"

#include <string>
#include <vector>

namespace mb {

// Rewrites a slot of the earlier layout into the current one, one key per step. The earlier records
// had fewer fields, and amounts had no whole-unit count; each step reads its key in the earlier
// shape and stores it back under the same key in the current shape.
class DataConvert {
public:
    static constexpr int MAX_CONVERT_NUMBER = 32;
    static constexpr int MAX_EDIT_NUMBER = 1;

    // An earlier amount: stored as the current one is, a mantissa and an exponent.
    struct BigNumberV1 {
        float _f = 0;
        int _e = 0;
    };
    struct PurchaseDataV1 {
        int _assetIndex = 0;
        int _count = 0;
        std::string _productID;
        DateTime _buyTime = Clock::Current().UtcNow();
        MB_FIELDS(PurchaseDataV1, MB_FIELD(_assetIndex), MB_FIELD(_count), MB_FIELD(_productID),
                  MB_FIELD(_buyTime))
    };
    struct WorkDataV1 {
        int _id = 0;
        int _assetIndex = 0;
        int _targetWorkIndex = -1;
        int _level = 1;
        Vector2Int _pos = Vector2Int(0, 0);
        BigNumberV1 _totalCost;
        int _currentValue = 0;
        DateTime _lastTargetTime = Clock::Current().UtcNow();
        MB_FIELDS(WorkDataV1, MB_FIELD(_id), MB_FIELD(_assetIndex), MB_FIELD(_targetWorkIndex),
                  MB_FIELD(_level), MB_FIELD(_pos), MB_FIELD(_totalCost), MB_FIELD(_currentValue),
                  MB_FIELD(_lastTargetTime))
    };
    struct UnitDataV1 {
        int _index = 0;
        int _type = 0;
        int _grade = 0;
        int _workId = -1;
        int _bgId = 0;
        std::vector<int> _equipSlot = std::vector<int>(3, 0);
        std::string _name;
        std::vector<RoomData> _furniture;
        int _room_wall = 1;
        int _room_floor = 0;
        int _heart = 0;
        OrderedMap<int, int> _skill;
        MB_FIELDS(UnitDataV1, MB_FIELD(_index), MB_FIELD(_type), MB_FIELD(_grade), MB_FIELD(_workId),
                  MB_FIELD(_bgId), MB_FIELD(_equipSlot), MB_FIELD(_name), MB_FIELD(_furniture),
                  MB_FIELD(_room_wall), MB_FIELD(_room_floor), MB_FIELD(_heart), MB_FIELD(_skill))
    };
    struct FoodDataV1 {
        int _assetIndex = 0;
        BigNumberV1 _price;
        int64_t _creatTimeTick = 0;
        bool _critical = false;
        MB_FIELDS(FoodDataV1, MB_FIELD(_assetIndex), MB_FIELD(_price), MB_FIELD(_creatTimeTick),
                  MB_FIELD(_critical))
    };
    struct MailDataV1 {
        int _mailType = 0;
        DateTime _time = Clock::Current().UtcNow();
        int _rewardType = 0;
        int _rewardValue = 0;
        std::string _context;
        BigNumberV1 _bigNumber;
        MB_FIELDS(MailDataV1, MB_FIELD(_mailType), MB_FIELD(_time), MB_FIELD(_rewardType),
                  MB_FIELD(_rewardValue), MB_FIELD(_context), MB_FIELD(_bigNumber))
    };
    struct EventDataV1 {
        int _type = 0;
        int _index = 0;
        int _unlockValue = 0;
        std::vector<int> _rewardComplete_normal;
        std::vector<int> _rewardComplete_pass;
        bool _isActive = false;
        MB_FIELDS(EventDataV1, MB_FIELD(_type), MB_FIELD(_index), MB_FIELD(_unlockValue),
                  MB_FIELD(_rewardComplete_normal), MB_FIELD(_rewardComplete_pass), MB_FIELD(_isActive))
    };
    struct RecipeDataV1 {
        int _assetIndex = 0;
        int _level = 0;
        MB_FIELDS(RecipeDataV1, MB_FIELD(_assetIndex), MB_FIELD(_level))
    };
    struct EquipDataV1 {
        int _assetIndex = -1;
        int _exp = 0;
        int _level = 0;
        MB_FIELDS(EquipDataV1, MB_FIELD(_assetIndex), MB_FIELD(_exp), MB_FIELD(_level))
    };

    static DataConvert& Instance() { return Singleton<DataConvert>::Instance(); }

    // Runs one step: true when it finished, or for an index outside the steps; false when it failed,
    // leaving its key as it was (the steps before keep what they wrote).
    bool Proc(const ES3Settings& settings, int _index);
};

template <>
struct SlotCodec<DataConvert::BigNumberV1> {
    static void Write(SlotWriter& w, const DataConvert::BigNumberV1& v) {
        w.Raw<float>(v._f);
        w.Raw<int32_t>(v._e);
    }
    static void Read(SlotReader& r, DataConvert::BigNumberV1& v) {
        v._f = r.Raw<float>();
        v._e = r.Raw<int32_t>();
    }
};

} // namespace mb
