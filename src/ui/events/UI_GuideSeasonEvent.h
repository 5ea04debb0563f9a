#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mb {

// The free season's guide: three lines on where the season's candy comes from and what it buys,
// each naming the candy in its colour. Closing it goes back to the season's shop.
class UI_GuideSeasonEvent : public Component {
public:
    Ref<GameObject> myTransform;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();

protected:
    void Awake() override;
};

} // namespace mb
