// The driver's `sound:NAME` target: an object whose sound source is playing a clip whose name begins
// with NAME, so a script can hear a cat meow ("sound:meow_" for any of its voices).
#include "PlayDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace mb {
namespace {

GameObject* FindSounding(const std::string& prefix) {
    for (GameObject* root : AllSceneRoots()) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            if (!at->activeInHierarchy()) continue;
            if (auto* source = at->GetComponent<AudioSource>(); source && source->IsPlayingClip(prefix))
                return at;
            for (const auto& child : at->Children())
                stack.push_back(child.get());
        }
    }
    return nullptr;
}

struct Registration {
    Registration() { PlayTargets::Register("sound:", FindSounding); }
} registration;

} // namespace
} // namespace mb
