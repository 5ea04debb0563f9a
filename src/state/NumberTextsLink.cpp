/*
 * Answers each question by asking the data manager at the time of the call, so the texts follow
 * the current state without a cached copy.
 */
#include "state/NumberTextsLink.h"

#include "state/DataManager.h"

namespace mb {

std::string NumberTextsLink::SeasonEventName() const {
    return DataManager::Instance().seasonEventName;
}

BigNumber NumberTextsLink::GetAverageGoldIncome() const {
    return DataManager::Instance().GetAverageGoldIncome();
}

BigNumber NumberTextsLink::GetAverageEnergyIncome() const {
    return DataManager::Instance().GetAverageEnergyIncome();
}

} // namespace mb
