#pragma once
#include "engine/core/Port.h"
#include "foundation/BigNumber.h"

#include <string>

namespace mb {

// What the number texts ask of the player's state: the running season's name, which is the
// symbol of its currency, and the average incomes that time-priced costs are quoted in. The data
// manager attaches itself while it lives; with none attached the answers are empty and zero.
class NumberTextsPort : public Port<NumberTextsPort> {
public:
    virtual std::string SeasonEventName() const { return {}; }
    virtual BigNumber GetAverageGoldIncome() const { return {}; }
    virtual BigNumber GetAverageEnergyIncome() const { return {}; }
};

} // namespace mb
