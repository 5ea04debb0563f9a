#pragma once
#include "collections/MainEvents.h"

#include <array>

namespace mb {

// What this edition offers: the languages of the options screen in their order, the furniture
// sale, and the last main-event index that still shows the beginner track.
struct OpenContents {
    static constexpr std::array<int, 17> OpenLanguage = {0, 1, 2,  3,  4,  5,  6,  7, 15,
                                                         8, 9, 10, 11, 12, 13, 14, 16};
    static constexpr bool OpenFurnitureSales = true;
    static constexpr int MainEventOpen = MainEvents::MainEventOpen;
};

} // namespace mb
