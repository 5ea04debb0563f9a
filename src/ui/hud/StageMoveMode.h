#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// Rearranging the forest: the move-mode bar over the stage (tap a place, then a free cell), the
// keep button that follows the chosen place and puts it into the facility storage, and the list
// of stored places to take out again. The moving itself is the touch controller's and the stage's.
class StageMoveMode : public MethodGroup<StageMoveMode> {
public:
    static constexpr const char* BarTemplate = "UI/set_moveMode";
    static constexpr const char* KeepBuildTemplate = "UI/set_keepPlace";
    // Storage opens once the town has its third cooking work.
    static constexpr int StorageWork = 17;
    static constexpr int TitleY = 650;
    // The bar's children, each holding its button as first child.
    enum BarChild { KeepButton = 0, CloseButton = 1, StorageButton = 2, ForestSizeButton = 3 };

    void MoveModeOn();
    void MoveModeOff();
    // The testers' forest-size tool, from the bar's fourth button.
    void UIOn_ChangeForestSize();
    // The close and storage buttons, hidden while a stored place is being put back.
    void ShowMoveModeOffButton(bool on);
    void ShowKeepButton(Ref<GameObject> trans);
    void HideKeepButton();
    void UIOn_KeepBuild();
    void UIOff_KeepBuild();
    void OnClickKeep();
    bool IsMoveModeShown() const;
    bool IsKeepBuildShown() const;

    Ref<GameObject> set_moveMode, set_keepBuild;

private:
    GameObject* BarButton(int child) const;
    void WireBar();
    void KeepOffTitle();
    static bool HasStorage();
};

} // namespace mb
