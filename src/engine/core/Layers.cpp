/*
 * Keeps one table of layer names, built on first use, and searches it to turn names into numbers
 * and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

namespace mb {
namespace {

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> built;
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[2] = "Ignore Raycast";
        built[4] = "Water";
        built[5] = "UI";
        return built;
    }();
    return names;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them, 3 in the initial table.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (Names()[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < Count ? Names()[size_t(layer)] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) Names()[size_t(layer)] = std::move(name);
}

// With the initial names, "Default" and "UI" give 1 | 32 = 33.
uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace mb
