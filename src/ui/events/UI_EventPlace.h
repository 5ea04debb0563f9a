#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <memory>

namespace mb {

class UIWrapContent;
class Work;

// Dressing a festival stage: the festival places the player owns, one of which stands on the
// stage (or none). The two festival stages never show the same place; the other's is marked built.
class UI_EventPlace : public Component {
public:
    static constexpr int slotCount = 8;
    static constexpr int FirstStage = 108, SecondStage = 116;

    Ref<GameObject> item, msg_noItem;
    Ref<UIWrapContent> wrapContent;
    // The window's own title plate, which gives way to the HUD's title bar while that names the place.
    Ref<GameObject> windowTitle;
    MB_FIELDS(UI_EventPlace, MB_FIELD(item), MB_FIELD(msg_noItem), MB_FIELD(wrapContent),
              MB_FIELD(windowTitle))

    std::shared_ptr<Work> myWork, otherWork;

    void SetWork(std::shared_ptr<Work> work);
    void OnStartUI() { ShowUI(true); }
    void OnCloseUI();
    void ShowUI(bool start);
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void SelectPlace();
    void OnCloseButton();

protected:
    void Awake() override;
};

} // namespace mb
