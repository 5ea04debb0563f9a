#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_Work.h"

#include <map>
#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;
class UI_Tabs;

// The build screen: the work places of the forest in four tabs (kitchens and boards, rest places,
// fun places, special places), each row with its picture, name, description, how many are built
// of how many may be, and its price in gold. Its button starts placing a new one on the field;
// special places the player does not own lead to their event or to the shop that sells them.
class UI_Build : public Component {
public:
    static constexpr int TabCount = 4, SpecialTab = 3, RowCopies = 8;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> tabs;
    MB_FIELDS(UI_Build, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(tabs))

    int slotIndex = 0;
    std::map<int, std::vector<const Entity_Work::Param*>> dicAssetWork;
    int maxMaterialBuild = 1;
    int slotMaxIndex = 0;
    const Entity_Work::Param* nextEnableBuildAsset = nullptr;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool _isContinue);
    void CheckTabDot();
    void OnTab();
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void BuildNow();
    // The window's close button.
    void OnCloseButton();
    static int GetSlot(int _assetType);

    // The parts of one row, found once when the row is made.
    struct Row {
        Ref<GameObject> body, lock;
        Ref<GameObject> button, complete, mark;
        Ref<Sprite> icon, buttonFace, lockIcon;
        Ref<Label> name, info, count, price, text, lockText;
    };

protected:
    void Awake() override;

private:
    void FillSpecialTab();
    bool KeepsSpecialRow(const Entity_Work::Param& row) const;
    const std::vector<const Entity_Work::Param*>& Shown() const;
    int OwnedCopies(const Entity_Work::Param& row) const;
    int MaxCopies(const Entity_Work::Param& row) const;
    void FillLock(Row& parts, int realIndex, const Entity_Work::Param* next);
    void FillOpen(Row& parts, const Entity_Work::Param& row, const Entity_Work::Param* next);
    void ShowFromShop(const Entity_Work::Param& row);
    Row* PartsOf(const GameObject& row);

    std::vector<Row> rows;
};

} // namespace mb
