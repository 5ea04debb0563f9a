/*
 * Keeps the enabled listeners in the order they were enabled and treats the last as the current
 * one. Disabling it hands hearing back to the one enabled before it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace mb {
namespace {

const RegisterComponent<AudioListener> registration("AudioListener");

std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

const bool resetHook = (Engine::OnReset([] {
                            Listeners().clear();
                            AudioListener::SetVolume(1);
                        }),
                        true);

} // namespace

void AudioListener::SetVolume(float volume) {
    // Values outside 0..1 are pulled to the nearer end, so a listener can only lower a source's
    // volume.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioListener* AudioListener::Current() {
    return Listeners().empty() ? nullptr : Listeners().back();
}

Vec3 AudioListener::Position() {
    AudioListener* listener = Current();
    return listener ? listener->transform().position() : Vec3(0);
}

void AudioListener::OnEnable() {
    (void)resetHook;
    Listeners().push_back(this);
}

void AudioListener::OnDisable() {
    // Removes by pointer wherever it stands, so disabling an older listener leaves the current one
    // in place.
    std::erase(Listeners(), this);
}

} // namespace mb
