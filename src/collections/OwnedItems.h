#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// Whether the player already owns what a reward would grant, so that it is shown as owned and
// never granted twice.
class OwnedItems : public MethodGroup<OwnedItems> {
public:
    // dataIndex names a limited cat-gift item for money and ticket rewards; -1 when none.
    bool IsOwnItem(int rewardType, int rewardValue, int dataIndex) const;
};

} // namespace mb
