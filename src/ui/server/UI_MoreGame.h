#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class CenterOnChild;
class ScrollView;
class TextureWidget;

// The publisher's other games: a strip of up to three large banners that rests on one at a time,
// with a dot for each, over a grid of small app entries. A tap opens the game's page. Pictures fill
// in as their downloads finish; with no list from the service the screen stays empty.
class UI_MoreGame : public Component {
public:
    static constexpr int MaxBanners = 3, AppColumns = 3;
    static constexpr float DotSpan = 40, BannerSpan = 800, AppSpanX = 240, AppSpanY = 260;

    Ref<GameObject> bt_banner_og, bt_item_og, set_banners, set_dot, set_items;
    // The note that stands in the empty screen while no game has come.
    Ref<GameObject> msg_noContext;
    Ref<CenterOnChild> centerOnChild;
    Ref<ScrollView> itemScroll;
    MB_FIELDS(UI_MoreGame, MB_FIELD(bt_banner_og), MB_FIELD(bt_item_og), MB_FIELD(set_banners),
              MB_FIELD(set_dot), MB_FIELD(set_items), MB_FIELD(centerOnChild), MB_FIELD(itemScroll),
              MB_FIELD(msg_noContext))

    void OnStartUI();
    void OnCloseUI() {}
    void OnCenter(GameObject& centered);
    void GotoURL_Banner();
    void GotoURL_App();
    void OnCloseButton();

    static Routine ShowUI(Ref<UI_MoreGame> screen);
    static Routine GetImgBanner(Ref<TextureWidget> widget, int index);
    static Routine GetImgApp(Ref<TextureWidget> widget, int index);

protected:
    void Start() override;

private:
    void LayDots(int count);
    void LayBanners(int count);
    void LayApps();
};

} // namespace mb
