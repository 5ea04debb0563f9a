#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

namespace mb {

// The waits every routine of the game shares, made once with the game manager. The three
// shortest (0.1, 0.2 and 0.3 s) belong to the timed helpers.
class CachedWaits : public MethodGroup<CachedWaits> {
public:
    CachedWaits();

    const WaitSeconds* wait5;
    const WaitSeconds* waitSec1;
    const WaitSeconds* wait15;
    const WaitSeconds* waitSec2;
    const WaitSeconds* wait25;
    const WaitSeconds* waitSec3;
    const WaitSeconds* waitSec4;
    const WaitSeconds* waitSec5;
    const WaitSeconds* waitSec6;
    const WaitSeconds* waitSec24;
    const WaitSeconds* waitMin1;
    static WaitEndOfFrame waitEndFrame() { return {}; }
};

} // namespace mb
