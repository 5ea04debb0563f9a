#pragma once
#include "foundation/NumberTextsPort.h"

namespace mb {

// The number texts' questions answered from the player's state: the running season's name and the
// average incomes. The data manager holds one, attached for as long as it lives.
class NumberTextsLink : public NumberTextsPort {
public:
    NumberTextsLink() { Attach(this); }
    ~NumberTextsLink() override { Detach(this); }
    NumberTextsLink(const NumberTextsLink&) = delete;
    NumberTextsLink& operator=(const NumberTextsLink&) = delete;

    std::string SeasonEventName() const override;
    BigNumber GetAverageGoldIncome() const override;
    BigNumber GetAverageEnergyIncome() const override;
};

} // namespace mb
