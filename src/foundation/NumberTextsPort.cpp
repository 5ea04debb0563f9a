/*
 * Forwards each static query to the one attached port, and answers with a default value while
 * there is none.
 */
#include "foundation/NumberTextsPort.h"

namespace mb {
namespace {
NumberTextsPort* attached = nullptr;
} // namespace

void NumberTextsPort::Attach(NumberTextsPort* port) {
    attached = port;
}
void NumberTextsPort::Detach(NumberTextsPort* port) {
    // A port that another has already replaced must not clear its successor's attachment.
    if (attached == port) attached = nullptr;
}
std::string NumberTextsPort::AttachedSeasonEventName() {
    return attached ? attached->SeasonEventName() : std::string();
}
BigNumber NumberTextsPort::AttachedAverageGoldIncome() {
    return attached ? attached->GetAverageGoldIncome() : BigNumber();
}
BigNumber NumberTextsPort::AttachedAverageEnergyIncome() {
    return attached ? attached->GetAverageEnergyIncome() : BigNumber();
}

} // namespace mb
