#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// The stage's door to the cat tower: its button, locked until the furniture shop (work 111) stands
// and marked new until the first floor is paid for; then it opens the tower's entrance.
class StageCatTower : public MethodGroup<StageCatTower> {
public:
    static constexpr int TowerShopWork = 111;
    // The button's children: its face, the lock, and the holder of the new mark.
    enum TowerButtonChild { Face = 0, Lock = 1, Marks = 2 };
    // The white cover holds this long once the first floor stands.
    static constexpr float ActivatedHold = 0.5f;

    Ref<GameObject> bt_catTower;

    void InitCatTower();
    void CheckCatTowerEnter();
    void UIOn_CatTower();
    // Into the tower: the white cover fades in and the tower's scene loads.
    static void GoInside();

private:
    // The first floor is bought and added at once; behind the white cover the button's marks change.
    void ActivateTower(int costType, int costValue);
};

} // namespace mb
