#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_EventWork.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/records/WorkData.h"

#include <memory>
#include <optional>
#include <vector>

namespace mb {

class Work;

// Every price and yield of a work place grows from one level curve, the grade value: the build
// price of a work and of its further copies, the upgrade price and how many levels one tap buys.
class Costs : public MethodGroup<Costs> {
public:
    static constexpr int LevelCap = 22000;

    struct BuildCost {
        BigNumber price;
        int startLevel = 1;
        int copies = 0;
    };
    struct UpgradeStep {
        BigNumber price;
        int levels = 0;
    };

    BigNumber GetWorkGradeValue(const Entity_Work::Param& row, int level, bool abilityCheck) const;
    BigNumber GetWorkBuildBaseCost(const Entity_Work::Param& row) const;
    BuildCost GetWorkBuildCost(const Entity_Work::Param& row,
                               std::optional<std::vector<std::shared_ptr<WorkData>>> copies = std::nullopt);
    BigNumber GetWorkUpgradeCost(const Entity_Work::Param& row, int level) const;
    UpgradeStep CanUpgradeLevel(const Work& work) const;
    bool UpgradeWork(Work& work, bool save);
    bool UpgradeEventWork(Work& work, const Entity_EventWork::Param& row, bool save);
    BigNumber GetEnergyWork(const Work& work) const;
};

} // namespace mb
