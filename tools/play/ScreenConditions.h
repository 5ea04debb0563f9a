#pragma once
#include "ui/framework/eGUISetID.h"

#include <string>

namespace mb {

// Why a screen rightly stays shut in the town being played: a screen that needs a place, an item,
// a season or a scene the town lacks. Empty when the town should open it, so that `every-screen`
// fails on a screen that did not open without such a reason.
std::string WhyShutHere(eGUISetID id);

} // namespace mb
