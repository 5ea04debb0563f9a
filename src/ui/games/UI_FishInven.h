#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace mb {

class UIWrapContent;

// The fish box: every fish caught, four to a row, each with its value; a tap opens the fish's
// popup to sell it or move it to the aquarium.
class UI_FishInven : public Component {
public:
    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<GameObject> msg;
    int slotCount = 8;
    int colume = 4;
    MB_FIELDS(UI_FishInven, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(msg), MB_FIELD(slotCount),
              MB_FIELD(colume))

    static constexpr float CellSpan = 170;
    static constexpr int TitleY = 560;

    void OnStartUI();
    void OnCloseUI();
    void OnCloseButton();
    void ShowUI();
    void UIOn_FishPopUP();
    const std::vector<int>& Fishes() const { return fishes; }

protected:
    void Awake() override;

private:
    void JudgeMaxCount();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);

    std::vector<int> fishes;
};

} // namespace mb
