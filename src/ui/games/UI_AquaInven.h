#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class Label;
class ProgressBar;
class UIWrapContent;

// The aquarium's list: every kind of fish with how many live in the tank of the most it holds,
// the stars they add up to and the energy bonus the tank gives the resting cats.
class UI_AquaInven : public Component {
public:
    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<ProgressBar> bar_total;
    Ref<Label> lb_stars, lb_bonus;
    int slotCount = 11;
    MB_FIELDS(UI_AquaInven, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(bar_total), MB_FIELD(lb_stars),
              MB_FIELD(lb_bonus), MB_FIELD(slotCount))

    static constexpr int TitleY = 640;
    static constexpr int AquariumWorkIndex = 33;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void ShowUI();
    void UIOn_FishPopUP();
    // The stars held and the most there can be, and the energy bonus in percent, as last shown.
    int Stars() const { return stars; }
    int MaxStars() const { return maxStars; }
    int EnergyBonus() const { return energy; }

protected:
    void Awake() override;

private:
    int KindCount() const;
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);

    int stars = 0, maxStars = 0, energy = 0;
};

} // namespace mb
