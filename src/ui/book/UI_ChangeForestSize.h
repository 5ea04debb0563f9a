#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace mb {

class ScrollView;
class Sprite;
class UIWrapContent;
class WrapContent_ChangeForestSize;

// A tester's tool that sets the forest to any size reached so far, rebuilding the field round the
// places: those left outside the new field move onto its free cells. A size is offered only when
// its field has a cell for every place standing on the stage.
class UI_ChangeForestSize : public Component {
public:
    Ref<GameObject> wrapContentChild;
    Ref<ScrollView> scrollView;
    Ref<UIWrapContent> wrapContent;
    // The window's own plate over the HUD's title.
    Ref<Sprite> titlePlate;
    MB_FIELDS(UI_ChangeForestSize, MB_FIELD(wrapContentChild), MB_FIELD(scrollView), MB_FIELD(wrapContent),
              MB_FIELD(titlePlate))

    static constexpr const char* RowTemplate = "UI/Facility/WrapContent_ChangeForestSize";
    static constexpr int RowCopies = 3;

    int wrapContentChild_ButtonCount = -1;
    int changeMapSize = -1;

    void OnStartUI();
    void OnCloseUI();
    void OnClose();
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void Select_WrapContent(int size, bool canChange);
    void ChangeForest();
    // The places standing on the stage, and how many a field of that size holds.
    static int PlacedWorks();
    static int Capacity(int size);

protected:
    void Awake() override;

private:
    void Rebuild();
    std::vector<Ref<WrapContent_ChangeForestSize>> rows;
};

} // namespace mb
