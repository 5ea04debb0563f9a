#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The HUD's marks on the player's standing tracks: the quest board's dot while a mission or a
// goal waits to be claimed.
class StageTrackIcons : public MethodGroup<StageTrackIcons> {
public:
    void CheckBoardAll();
    void CheckBoard(bool on);
};

} // namespace mb
