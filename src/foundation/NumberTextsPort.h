#pragma once
#include "foundation/BigNumber.h"

#include <string>

namespace mb {

// What the number texts ask of the player's state: the running season's name, which is the
// symbol of its currency, and the average incomes that time-priced costs are quoted in. The data
// manager attaches itself while it lives; with none attached the answers are empty and zero.
class NumberTextsPort {
public:
    virtual ~NumberTextsPort() = default;
    virtual std::string SeasonEventName() const = 0;
    virtual BigNumber GetAverageGoldIncome() const = 0;
    virtual BigNumber GetAverageEnergyIncome() const = 0;

    static void Attach(NumberTextsPort* port);
    static void Detach(NumberTextsPort* port);
    static std::string AttachedSeasonEventName();
    static BigNumber AttachedAverageGoldIncome();
    static BigNumber AttachedAverageEnergyIncome();
};

} // namespace mb
