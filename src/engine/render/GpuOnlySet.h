#pragma once
#include "engine/device/Window.h"

#include <unordered_set>
#include <vector>

namespace mb {

// The things of one kind (pictures, meshes) whose contents the GPU alone holds. The GPU's copy goes
// with the context, so each is read back before it ends: T::ReadBack() brings one back and lets it
// go from the set.
template <typename T>
class GpuOnlySet {
public:
    static void Hold(const T& thing) { Things().insert(&thing); }
    static void Release(const T& thing) { Things().erase(&thing); }

private:
    static void ReadBackAll() {
        // Reading back takes the thing out of the set.
        std::vector<const T*> things(Things().begin(), Things().end());
        for (const T* thing : things)
            thing->ReadBack();
    }
    static std::unordered_set<const T*>& Things() {
        static std::unordered_set<const T*> things;
        [[maybe_unused]] static const bool readBackBeforeTheContextEnds =
            (Window::ContextClosing().Add(ReadBackAll), true);
        return things;
    }
};

} // namespace mb
