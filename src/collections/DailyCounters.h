#pragma once
#include "engine/core/MethodGroup.h"

#include <string>

namespace mb {

// The small counters of one day or month: the monthly attendance reward, the play points earned
// by play time and the rewards claimed against them, the links and push gifts already rewarded,
// the extra fishing and capsule turns, and the play-point building's level.
class DailyCounters : public MethodGroup<DailyCounters> {
public:
    static constexpr int MaxLinkOn = 20;
    static constexpr int DoubleStampShopRow = 109;

    // A new month starts the attendance over; with reward the day's attendance is mailed.
    void CheckAttendanceMonth(bool reward);
    void AttendReward();
    void AddAttendanceIndex(int value, bool save);

    void AddAccessPlayPoint();
    // Adds play-time points up to the daily cap; the amount added.
    int AddAccessPoint(int addValue);
    bool IsAccessComplete(int index) const;
    bool AccessComplete(int index);
    void ResetDaily_AccessPoint();
    void Reset_AcessComplete();
    int MaxStamp_PerDay() const;
    // With addValue false only whether a next level exists.
    bool AddPointLevel(bool addValue);

    void AddLinkOn(int index);
    bool IsAlreadyLinkOn(int index) const;
    bool AddPushEvent(int index);
    bool GetPushEvent(int key) const;
    void ResetPushEvent();
    std::string GetDailyPushMsgKey() const;

    void AddExtraFishingCount();
    void AddExtraCapsuleCount();
    void ResetExtraFishingCount();
    void ResetExtraCapsuleCount();
    // The week refresh's hook; every value is kept over a week.
    void ResetWeekValue() {}
};

} // namespace mb
