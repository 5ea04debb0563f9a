#pragma once
#include <memory>

namespace mb {

class Unit;
struct UnitData;

// The cat factory's part in the tower: the hidden stand-in cat that portraits and the cat screens
// dress as any cat, and the tower's cats built from the saved cat list.
class TowerCats {
public:
    static constexpr const char* DummyName = "I'm_DummyCat";
    static constexpr const char* DummyPrefix = "DummyCat's_";
    // Far below the room: built and dressed, never seen.
    static constexpr float DummyDepth = -1000;

    // Makes `unit` a copy of the cat of `data`: its record, its equipment taken off and put on again
    // with a fresh body, parked far below the scene.
    void Set_CatTowerDummyUnit(const std::shared_ptr<UnitData>& data, const std::shared_ptr<Unit>& unit);
    // Every saved cat, built once: nothing when the factory already has cats.
    void Set_CatTowerCats();
};

} // namespace mb
