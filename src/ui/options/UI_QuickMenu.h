#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace mb {

class Label;
class Sprite;

// The forest's grid of shortcuts: cats, moving places, the cloud save, mail, and the places and
// screens the town has built so far; an item whose place is missing shows locked, a dot tells
// where something waits.
class UI_QuickMenu : public Component {
public:
    static constexpr int IconDiff = 180, Half_IconDiff = 90;
    static constexpr int Columns = 3;

    Ref<GameObject> bt_og;
    MB_FIELDS(UI_QuickMenu, MB_FIELD(bt_og))

    Ref<GameObject> icons, set_sns;
    Ref<Sprite> bg;
    Ref<GameObject> set_catEquip, set_switch, set_cloudSave, set_mail, set_treasure, set_ads, set_observatory,
        set_fishing, set_crane, set_bgm, set_theme, set_furnitureShop, set_herb, set_library, set_unitStorage;
    Ref<GameObject> set_moreGame, set_lineSticker;
    Ref<Sprite> spr_tiktok;
    Ref<Label> lb_tiktok;
    bool saving = false;

    void OnStartUI();
    void OnCloseUI() {}
    void OnClose();
    void ShowUI();
    static void ActivateButton(GameObject& trans, bool on);

    void OnCatEquip();
    void OnSwitch();
    void OnCloudSave();
    void OnHerb();
    void OnLibrary();

    void UIOn_MoreGame();
    void LinkToInstagram();
    void LinkToTikTok();
    void LinkToYoutube();
    void LinkToLineSticker();

protected:
    void Awake() override;

private:
    std::function<void()> Own(void (UI_QuickMenu::*tap)());
    Ref<GameObject> MakeItem(const char* sprite, const char* key, std::function<void()> tap);
    void GoToWork(int workIndex);
    void ShowWorkItem(const Ref<GameObject>& item, int workIndex);
    void SetItemIcon(const Ref<GameObject>& item, const std::string& sprite);
};

} // namespace mb
