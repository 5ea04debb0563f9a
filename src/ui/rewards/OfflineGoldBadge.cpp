/*
 * Registers the badge's tap under the name "Open" and passes it straight to UI_Control, keeping no
 * state.
 */
#include "ui/rewards/OfflineGoldBadge.h"

#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<OfflineGoldBadge> registration("OfflineGoldBadge",
                                                       {{"Open", &OfflineGoldBadge::Open}});

} // namespace

void OfflineGoldBadge::Open() {
    UI_Control::Instance().UIOn_OfflineGold();
}

} // namespace mb
