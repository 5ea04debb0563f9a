#pragma once
#include "engine/core/Component.h"

namespace mb {

// The furniture store's guide: how the day's pieces, restocks, orders and sales work.
class UI_GuideFurnitureShop : public Component {
public:
    void OnClickClose();
};

} // namespace mb
