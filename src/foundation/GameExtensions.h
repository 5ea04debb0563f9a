#pragma once
#include "engine/core/DateTime.h"
#include "foundation/sheets/Entity_BalloonSkin.h"
#include "foundation/sheets/Entity_Equip.h"
#include "foundation/sheets/Entity_Furniture.h"
#include "foundation/sheets/Entity_MonthlyTime.h"
#include "foundation/sheets/Entity_SeasonTime.h"
#include "foundation/sheets/Entity_Shop.h"
#include "foundation/sheets/Entity_SignSkin.h"
#include "foundation/sheets/Entity_TimerSkin.h"
#include "foundation/sheets/Entity_TravelPictureInfo.h"
#include "foundation/sheets/Entity_Work.h"
#include "foundation/sheets/Entity_WorkSkin.h"

#include <string>

namespace mb {

class GameObject;
class Label;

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

    // The atlas that holds the icon of an equipment or furniture row.
    static std::string Atlas(const Entity_Equip::Param& row);
    static std::string Atlas(const Entity_Furniture::Param& row);

    // A title with its kind on a small raised line above it.
    static std::string GetTitle(int rewardType, int rewardValue, const std::string& title);
    // Event and period goods carry a limited mark in reward lists.
    static bool CheckLimited(int rewardType, int rewardValue);

    // A goods description the shops fill keeps the look its layout gives it; asking changes nothing.
    static void SetLabelNormal(Label* label) { (void)label; }

    // Shows that a currency is short; a price toast carrying costText when viewCost.
    static void GetShortGoodsPopup(int moneyType, bool viewCost, const std::string& costText);
    // A tower screen's title block of two labels (title, subtitle) shows only the subtitle's text,
    // in the title's style; the subtitle goes empty.
    static void SetCatTowerTitleDravellVersion(GameObject* tr_setTitle);

    static std::string MonthText(int month);
    static std::string LanguageKey(int languageIndex);
    // The language's own name, as the language menu shows it.
    static std::string LanguageText(int languageIndex);

    // Deactivates (or activates) every direct child but the one at exceptIndex, which keeps its
    // state; -1 spares none.
    static void DisableAllChild(GameObject* parent, int exceptIndex);
    static void ActiveAllChild(GameObject* parent, int exceptIndex);
    // The first direct child active in the hierarchy, or none.
    static GameObject* GetActiveChild(GameObject* parent);
    // Which side of a travel photo the pet stands on, and how far from the middle.
    static int RandomPetPos(const Entity_TravelPictureInfo::Param* row);

    // Both ends of a window are inside it.
    static bool IsActiveDate(DateTime startDate, DateTime endDate, DateTime curDate) {
        return startDate <= curDate && curDate <= endDate;
    }
    static bool IsActiveDate(const Entity_Shop::Param& row, DateTime curDate) {
        return IsActiveDate(row.StartDay(), row.EndDay(), curDate);
    }
    static bool IsActiveDate(const Entity_SeasonTime::Param& row, DateTime curDate) {
        return IsActiveDate(row.StartDay(), row.EndDay(), curDate);
    }
    static bool IsActiveDate(const Entity_MonthlyTime::Param& row, DateTime curDate) {
        return IsActiveDate(row.StartDay(), row.EndDay(), curDate);
    }
    template <class SkinRow>
        requires requires(const SkinRow& row) { row.ExposePeriod_Begin(); }
    static bool IsActiveDate(const SkinRow& row, DateTime curDate) {
        return IsActiveDate(row.ExposePeriod_Begin(), row.ExposePeriod_End(), curDate);
    }
    // Both dates of the shop row are set.
    static bool IsEnableAsset(const Entity_Shop::Param& row);
    // The day boundary addDay days after the earlier time; the earlier time's fraction of a
    // second stays on it.
    static DateTime GetNextTime(DateTime startTime, DateTime curTime, int addDay);
    static DateTime GetTomorrowTime();

    // Whether the running season's guide was seen: false until its first visit, and again from
    // the start of each new season.
    static bool GetSeasonEventGuideView();
    static void SetSeasonEventGuideView(bool view);

private:
    static constexpr int EventPlace = 108;
    static constexpr int EventPlace2 = 116;
};

} // namespace mb
