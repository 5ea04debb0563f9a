/*
 * Makes each wait once and keeps its pointer for routines to share; wait5, wait15 and wait25 count
 * tenths, so wait15 lasts 1.5 seconds.
 */
#include "flow/CachedWaits.h"

#include "foundation/Process.h"

namespace mb {

CachedWaits::CachedWaits()
    : wait5(Process::WaitSeconds(0.5f)), waitSec1(Process::WaitSeconds(1)),
      wait15(Process::WaitSeconds(1.5f)), waitSec2(Process::WaitSeconds(2)),
      wait25(Process::WaitSeconds(2.5f)), waitSec3(Process::WaitSeconds(3)),
      waitSec4(Process::WaitSeconds(4)), waitSec5(Process::WaitSeconds(5)), waitSec6(Process::WaitSeconds(6)),
      waitSec24(Process::WaitSeconds(24)), waitMin1(Process::WaitSeconds(60)) {}

} // namespace mb
