#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace mb {

// The 32 layers objects stand on, by number and by name. Cameras and ray casts pick layers with
// masks of these bits.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static const std::string& LayerToName(int layer);
    // Names a layer; the game names its own (stage ground, works, cats) at start-up.
    static void SetName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace mb
