#pragma once
#include "engine/core/DateTime.h"
#include "foundation/sheets/Entity_Shop.h"
#include "foundation/sheets/Entity_Work.h"

#include <string>

namespace mb {

// Shared functions of the whole game: reward and currency id mappings, the limited-item test,
// the short-of-currency toast, month and language names, and the date windows of sheet rows.
class GameExtensions {
public:
    // The item kind inside a package reward, -1 for a type that is no package.
    static int GetSubRewardType(int rewardType);
    // The currency a reward type pays in, -1 for a reward that is no currency.
    static int MoneyType(int rewardType);
    static bool IsMoneyType(int rewardType) { return MoneyType(rewardType) != -1; }
    static int GetLimitedChangeCatType(int ticketType);
    static int ConvertWorkIndex(int workIndex) { return workIndex == EventPlace2 ? EventPlace : workIndex; }
    // Achievements whose progress is recomputed from the state rather than added to.
    static bool IsAddableType(int achieveIndex);
    static bool IsEventWork(const Entity_Work::Param& row) { return row.type == 11 || row.type == 12; }

    // Shows that a currency is short; a price toast carrying costText when viewCost.
    static void GetShortGoodsPopup(int moneyType, bool viewCost, const std::string& costText);

    static std::string MonthText(int month);
    static std::string LanguageKey(int languageIndex);

    // Both ends of a window are inside it.
    static bool IsActiveDate(DateTime startDate, DateTime endDate, DateTime curDate) {
        return startDate <= curDate && curDate <= endDate;
    }
    static bool IsActiveDate(const Entity_Shop::Param& row, DateTime curDate) {
        return IsActiveDate(row.StartDay(), row.EndDay(), curDate);
    }
    // Both dates of the shop row are set.
    static bool IsEnableAsset(const Entity_Shop::Param& row);
    // The day boundary addDay days after the earlier time; the earlier time's fraction of a
    // second stays on it.
    static DateTime GetNextTime(DateTime startTime, DateTime curTime, int addDay);
    static DateTime GetTomorrowTime();

private:
    static constexpr int EventPlace = 108;
    static constexpr int EventPlace2 = 116;
};

} // namespace mb
