#pragma once
#include "engine/core/Port.h"

namespace mb {

// What the quest rules tell the game: the stage HUD's quest-board marker, and the analytics event
// of the tenth frog. With nothing attached both go nowhere.
class QuestPort : public Port<QuestPort> {
public:
    virtual void CheckBoard(bool on) {}
    virtual void AppsFlyerFrog() {}
};

} // namespace mb
