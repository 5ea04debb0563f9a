#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mb {

// The ears of the scene, on the camera's object: sources fade with their distance from it, and its
// volume scales every source that does not ignore it.
class AudioListener : public Component {
public:
    static float volume() { return volume_; }
    static void SetVolume(float volume);
    // The enabled listener that came alive last, or null.
    static AudioListener* Current();
    // Where sound is heard from: the current listener, or the origin without one.
    static Vec3 Position();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline float volume_ = 1;
};

} // namespace mb
