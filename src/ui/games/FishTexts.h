#pragma once
#include "foundation/sheets/Entity_Fish.h"

#include <string>

namespace mb {

// The words both fish lists hand the fish popup: the fish's picture, its name, and its value
// with the price it sells for.
struct FishTexts {
    static std::string Sprite(int id) { return "fish" + std::to_string(id); }
    static std::string Title(const Entity_Fish::Param& row);
    static std::string Info(const Entity_Fish::Param& row);
    static std::string Heart(const Entity_Fish::Param& row);
    // The fish row of an id, or none.
    static const Entity_Fish::Param* Row(int id);
};

} // namespace mb
