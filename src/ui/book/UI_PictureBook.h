#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/Entity_PictureBook.h"

#include <map>
#include <string>
#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;
class UI_Tabs;

// The picture book: six books of entries (cat types, equipment, furniture, tower props, place looks
// and timers), each entry a group of items. An entry shows which of its items the player owns; once
// all are owned its reward can be claimed, once. Cat entries are a list of single cats, the other
// books lists of item strips.
class UI_PictureBook : public Component {
public:
    Ref<GameObject> list_single, list_set, bt_icon, bt_collection;
    Ref<UIWrapContent> wrapContent_single, wrapContent_set;
    Ref<UI_Tabs> tabs;
    MB_FIELDS(UI_PictureBook, MB_FIELD(list_single), MB_FIELD(list_set), MB_FIELD(bt_icon),
              MB_FIELD(bt_collection), MB_FIELD(wrapContent_single), MB_FIELD(wrapContent_set),
              MB_FIELD(tabs))

    // The width of one tab when n tabs show, indexed by n.
    static constexpr int TabSize[8] = {0, 204, 418, 278, 209, 167, 139, 119};
    // Icon objects a set row makes at most, and how many show without scrolling.
    static constexpr int maxIconItem = 7;
    static constexpr int viewIconCount = 5;
    static constexpr int SingleRows = 7, SetRows = 5;

    int slotIndex = 0;
    PictureBookType _bookType = PictureBookType::CatType;
    int _tabCount = 0;
    std::map<PictureBookType, std::vector<const Entity_PictureBook::Param*>> dicAssetPictureBook;

    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool _isContinue);
    void OnTab();
    void OnClose();
    void OpenCollection();
    void RewardAsset();
    void UIOnMiniPopup();
    void CheckNewPictureBook();
    void SetSizeTabs(GameObject& bar, int viewCount);
    void SetTabDot(int index, bool dotOn);
    static std::string MenuText(PictureBookType type);
    // The reward type of a book's items; -1 for the cat book and anything else.
    static int RewardTypeFromBookType(PictureBookType type);

    // The parts of one row of either list, found once.
    struct Row {
        Ref<GameObject> root, bt_cat, catMark, bt_reward, check_img, strip;
        Ref<Sprite> catPicture, catFrame, icon_title, rewardFace;
        Ref<Label> lb_title, lb_info, rewardCaption;
        Ref<UIWrapContent> icons;
    };
    // One icon of a set row.
    struct Icon {
        Ref<GameObject> root, mark;
        Ref<Sprite> picture, frame;
    };

    void SetItemData_Single(GameObject& go, int wrapIndex, int realIndex);
    void SetItemData_Set(GameObject& go, int wrapIndex, int realIndex);
    void SetIconData(GameObject& go, int wrapIndex, int realIndex);
    // Draws an entry's texts and claim state; true when it has been claimed.
    bool SetListItem_ReturnCanReward(const Entity_PictureBook::Param& asset, Row& row);

protected:
    void Awake() override;

private:
    const std::vector<const Entity_PictureBook::Param*>& Entries() const;
    // Shows the row when it stands for an entry of the current book, and answers that entry.
    const Entity_PictureBook::Param* ShowRow(GameObject& go, int realIndex, Row*& row);
    Row MakeRow(GameObject& copy, bool single);
    Row* RowOf(const GameObject& go);
    Icon* IconOf(const GameObject& go);
    void AddIcons(Row& row, int count);
    // The entry of the current book whose set row holds this icon list.
    const Entity_PictureBook::Param* EntryOfStrip(const GameObject& list) const;
    std::vector<Row> rows;
    std::vector<Icon> icons;
};

} // namespace mb
