#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Tabs.h"

namespace mb {

// A developer's screen for nested recycled lists: a row per season, each a sideways list of the
// reward icons of that season's event rows; an icon opens its reward's mini popup.
class UI_ScrollTest : public Component {
public:
    static constexpr int Rows = 8, MaxIcons = 7, ScrollsAbove = 5;
    // An icon's id: its season times this, plus the row's index.
    static constexpr int SeasonFactor = 10000;

    Ref<GameObject> item, bt_icon;
    Ref<UIWrapContent> wrapContent;
    Ref<UI_Tabs> tabs;
    MB_FIELDS(UI_ScrollTest, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(tabs), MB_FIELD(bt_icon))

    void OnStartUI();
    void OnCloseUI();
    void ShowUI(bool _continue);
    void OnTab() { ShowUI(false); }
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void SetIconData(GameObject& icon, int wrapIndex, int realIndex);
    void UIOnMiniPopup();
    void OnClose();

    // The highest season of the season-time sheet, -1 without rows.
    static int MaxSeason();

protected:
    void Awake() override;
};

} // namespace mb
