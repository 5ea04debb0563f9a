// The openers of screens that are not built yet. Each names, in its mark, who builds the screen
// and what the opener hands it; whoever builds a screen moves its opener beside it. Every screen
// has its own opener now.
#include "ui/framework/UI_Control.h"

namespace mb {} // namespace mb
