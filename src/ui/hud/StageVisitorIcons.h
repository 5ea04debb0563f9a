#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// The side icons of the HUD's visitors: the butterfly waiting on the field and the rain visitor.
class StageVisitorIcons : public MethodGroup<StageVisitorIcons> {
public:
    // False in a HUD without a butterfly icon; no butterfly comes then.
    bool CheckButterflyIcon();
    void ShowButterflyIcon();
    void HideButterflyIcon();
    void ShowFrogIcon(int npcType);
    void HideFrogIcon();

    Ref<GameObject> icon_butterfly, icon_frog;

protected:
    // Finds the icons under the HUD's root, once.
    void FindVisitorIcons(GameObject& root);
};

} // namespace mb
