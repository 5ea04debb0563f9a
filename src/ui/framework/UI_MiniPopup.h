#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace mb {

class Button;
class Label;
class Sprite;

// What a reward icon is: its picture, name, count and a line about it, with a shortcut to where
// the thing is used when there is one. Opened from reward and shop lists.
class UI_MiniPopup : public Component {
public:
    Ref<Sprite> spr_icon;
    Ref<Label> txt_info;
    Ref<Label> txt_title;
    Ref<Label> txt_num;
    Ref<Sprite> spr_bg;
    Ref<Button> bt_shortcut;
    Ref<Label> txt_shortcut;
    Ref<Sprite> spr_shortcut;
    Ref<GameObject> tag_limited;
    MB_FIELDS(UI_MiniPopup, MB_FIELD(spr_icon), MB_FIELD(txt_info), MB_FIELD(txt_title), MB_FIELD(txt_num),
              MB_FIELD(spr_bg), MB_FIELD(bt_shortcut), MB_FIELD(txt_shortcut), MB_FIELD(spr_shortcut),
              MB_FIELD(tag_limited))

    void SetInfo(const std::string& atlas, const std::string& sprName, const std::string& title,
                 const std::string& infoTxt, const std::string& num, int rewardType, bool isLimitedTag);
    void OnStartUI() {}

    // What the popup settled on for a reward: its text, its shortcut and its size.
    struct Layout {
        std::string info;
        bool shortcut = false;
        bool shortcutActive = false;
        std::function<void()> action;
        float width = 0, height = 0;
    };
    static Layout Choose(int rewardType, const std::string& infoTxt);

private:
    void PlaceIcon(const std::string& num, int rewardType);
    void ShowShortcut(const Layout& layout);
};

} // namespace mb
