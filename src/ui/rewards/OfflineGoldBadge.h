#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace mb {

// The HUD's badge of gold earned away: a tap opens the welcome-back screen that pays it out.
class OfflineGoldBadge : public Component {
public:
    MB_FIELDS(OfflineGoldBadge)
    void Open();
};

} // namespace mb
