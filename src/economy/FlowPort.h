#pragma once
#include "engine/core/Port.h"

#include <string>

namespace mb {

// What the rules ask of the game manager: which scene runs, a cloud save, analytics and sounds.
// With no game manager attached no scene runs, nothing is saved to the cloud and nothing sounds.
class FlowPort : public Port<FlowPort> {
public:
    virtual bool IsStageScene() const { return false; }
    virtual bool IsTowerScene() const { return false; }
    // A cloud save one frame from now.
    virtual void CloudSaveNextFrame() {}
    virtual void SendForestEvent(int mapSize) {}
    virtual void AdsWatchedEvent(int count) {}
    // The player came back on that day of an event ladder.
    virtual void RetentionEvent(int day) {}
    virtual void PlayUpgradeSound() {}
};

} // namespace mb
