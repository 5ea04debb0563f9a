#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mb {

// A season's guide page: pictures and words laid out on its template, and a close button that
// hands back to the season's screen waiting behind it.
class UI_GuideSeasonEvent2 : public Component {
public:
    Ref<GameObject> myTransform;

    void OnStartUI() {}
    void OnCloseUI() {}
    void OnCloseButton();

    // The lucky wheel guide's template for a season (-1 the running one); none for a season without a
    // wheel, which opens no wheel guide.
    static const char* WheelGuide(int eventIndex);

protected:
    void Awake() override;
};

} // namespace mb
