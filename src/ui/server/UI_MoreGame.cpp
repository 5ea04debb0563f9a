/*
 * Lays out the service's banners, their dots and the app entries, and opens the link of the one
 * tapped. OnStartUI starts ShowUI, which waits for the list to load and then lays dots, banners
 * and apps in that order. Each picture has a routine of its own that waits for the image, so the
 * layout does not wait for them. Banners and apps carry their list position as id, which the tap
 * handlers use to find the link and OnCenter uses to light the dot.
 */
#include "ui/server/UI_MoreGame.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "flow/GameManager.h"
#include "net/ZelpProc.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/server/ServerScreenEntries.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_MoreGame> registration("UI_MoreGame",
                                                  {{"OnStartUI", &UI_MoreGame::OnStartUI},
                                                   {"OnCloseUI", &UI_MoreGame::OnCloseUI},
                                                   {"GotoURL_Banner", &UI_MoreGame::GotoURL_Banner},
                                                   {"GotoURL_App", &UI_MoreGame::GotoURL_App},
                                                   {"OnCloseButton", &UI_MoreGame::OnCloseButton}});

const Color DotOn = Color::FromBytes(255, 100, 0, 255);
const Color DotOff = Color::FromBytes(192, 176, 133, 255);

// Gives null until there is a service with a result. The pointer leads into the service's own
// result, so it is asked for anew after a wait rather than kept across it.
const ZelpProc::ZelpData* Data() {
    if (!ZelpProc::HasInstance()) return nullptr;
    const auto& result = ZelpProc::Instance().GetZelpResult();
    return result ? &result->value : nullptr;
}

} // namespace

void UI_Control::UIOn_MoreGame() {
    Open(eGUISetID::MoreGame);
}

void UI_MoreGame::Start() {
    Ref<UI_MoreGame> self = this;
    // The handler is added in Start, not at each opening, so it is not added again when the screen
    // reopens. It holds a Ref and does nothing once the screen is gone.
    if (CenterOnChild* center = centerOnChild.TryGet())
        center->onCenter.Add([self](GameObject& centered) {
            if (UI_MoreGame* screen = self.TryGet()) screen->OnCenter(centered);
        });
}

void UI_MoreGame::OnStartUI() {
    const ZelpProc::ZelpData* data = Data();
    // This judges by what is known at opening; ShowUI sets the note again once loading is
    // complete.
    if (GameObject* empty = msg_noContext.TryGet())
        empty->SetActive(!data || (data->banners.empty() && data->apps.empty()));
    StartCoroutine(ShowUI(this), "UI_MoreGame.ShowUI");
    StartCoroutine(ZelpProc::GetImgOtherGame(&ZelpProc::Instance()), "UI_MoreGame.GetImgOtherGame");
}

// Static with a Ref to the screen, because the screen may be gone by the time the wait ends.
Routine UI_MoreGame::ShowUI(Ref<UI_MoreGame> screen) {
    co_await WaitUntil{[] { return ZelpProc::Instance().IsLoadComplete(); }};
    const ZelpProc::ZelpData* data = Data();
    // Both are checked only after the wait: loading can be complete without a result, and the
    // screen may have been destroyed meanwhile.
    if (!screen || !data) co_return;
    int count = std::min<int>(MaxBanners, int(data->banners.size()));
    screen->LayDots(count);
    screen->LayBanners(count);
    // The first banner is treated as centered, which lights its dot. This has to follow both
    // layouts, as it needs the banner's id and the dots to color.
    if (GameObject* strip = screen->set_banners.TryGet())
        if (GameObject* first = strip->TryGetChild(0)) screen->OnCenter(*first);
    screen->LayApps();
    if (GameObject* empty = screen->msg_noContext.TryGet())
        empty->SetActive(count == 0 && data->apps.empty());
}

void UI_MoreGame::LayDots(int count) {
    GameObject* dots = set_dot.TryGet();
    // The first dot is also the template for the others, so with no child there is nothing to
    // copy.
    if (!dots || dots->childCount() == 0) return;
    for (int i = 0; i < count; ++i) {
        GameObject* dot = ServerScreenEntries::ChildOrCopy(*dots, i, *dots->TryGetChild(0));
        dot->SetActive(true);
        // The row of dots is centered on 0: three dots stand at -40, 0 and 40, two at -20 and 20.
        dot->SetLocalPosition({(float(i) - float(count - 1) / 2) * DotSpan, 0, 0});
    }
    ServerScreenEntries::HideFrom(*dots, count);
}

void UI_MoreGame::LayBanners(int count) {
    GameObject* strip = set_banners.TryGet();
    GameObject* original = bt_banner_og.TryGet();
    const ZelpProc::ZelpData* data = Data();
    if (!strip || !original || !data) return;
    Ref<UI_MoreGame> self = this;
    for (int i = 0; i < count; ++i) {
        // This must be settled before ChildOrCopy, which adds the missing child and so changes the
        // count. Only a new copy gets its id, place and tap; a reused banner already has them, and
        // a second tap action would open the link twice.
        bool made = i >= strip->childCount();
        GameObject* banner = ServerScreenEntries::ChildOrCopy(*strip, i, *original);
        if (made) {
            ServerScreenEntries::SetId(*banner, i);
            banner->SetLocalPosition({float(i) * BannerSpan, 0, 0});
            ServerScreenEntries::OnTap(*banner, [self] {
                if (UI_MoreGame* screen = self.TryGet()) screen->GotoURL_Banner();
            });
        }
        banner->SetActive(true);
        ServerScreenEntries::SetTitle(*banner, 1, data->banners[size_t(i)]->title);
        // The picture may not be there yet, so a routine for this banner sets it later while the
        // title shows at once.
        StartCoroutine(GetImgBanner(ServerScreenEntries::PictureOf(*banner, 0), i));
    }
    ServerScreenEntries::HideFrom(*strip, count);
}

void UI_MoreGame::LayApps() {
    GameObject* grid = set_items.TryGet();
    GameObject* original = bt_item_og.TryGet();
    const ZelpProc::ZelpData* data = Data();
    if (!grid || !original || !data) return;
    Ref<UI_MoreGame> self = this;
    for (int i = 0; i < int(data->apps.size()); ++i) {
        // As with the banners, this is decided before the copy is added, so id, place and tap are
        // set just once for each entry.
        bool made = i >= grid->childCount();
        GameObject* entry = ServerScreenEntries::ChildOrCopy(*grid, i, *original);
        if (made) {
            ServerScreenEntries::SetId(*entry, i);
            // Columns are counted from the middle one and rows run downward. Entry 0 stands at
            // (-240, 0); entry 4 is in column 1 of row 1 and stands at (0, -260).
            entry->SetLocalPosition(
                {float(i % AppColumns - 1) * AppSpanX, -float(i / AppColumns) * AppSpanY, 0});
            ServerScreenEntries::OnTap(*entry, [self] {
                if (UI_MoreGame* screen = self.TryGet()) screen->GotoURL_App();
            });
        }
        entry->SetActive(true);
        ServerScreenEntries::SetTitle(*entry, 1, data->apps[size_t(i)]->title);
        StartCoroutine(GetImgApp(ServerScreenEntries::PictureOf(*entry, 0), i));
        if (ScrollView* scroll = itemScroll.TryGet()) scroll->ResetPosition();
    }
    // Entries left from a longer list are hidden, not destroyed, and serve again when the list
    // grows.
    ServerScreenEntries::HideFrom(*grid, int(data->apps.size()));
}

Routine UI_MoreGame::GetImgBanner(Ref<TextureWidget> widget, int index) {
    const ZelpProc::ZelpData* data = Data();
    if (!data || index >= int(data->banners.size())) co_return;
    // The shared pointer keeps this banner alive during the wait, even if the service's list is
    // replaced meanwhile.
    std::shared_ptr<ZelpProc::ZelpBanner> entry = data->banners[size_t(index)];
    co_await WaitUntil{[entry] { return entry->img != nullptr; }};
    // The widget is looked up only now, since it may have been destroyed while the image was
    // awaited.
    if (TextureWidget* picture = widget.TryGet()) picture->SetTexture(entry->img);
}

Routine UI_MoreGame::GetImgApp(Ref<TextureWidget> widget, int index) {
    const ZelpProc::ZelpData* data = Data();
    if (!data || index >= int(data->apps.size())) co_return;
    // Held for the same reason as in GetImgBanner: the wait reads the entry itself, not the list.
    std::shared_ptr<ZelpProc::ZelpApp> entry = data->apps[size_t(index)];
    co_await WaitUntil{[entry] { return entry->img != nullptr; }};
    if (TextureWidget* picture = widget.TryGet()) picture->SetTexture(entry->img);
}

void UI_MoreGame::OnCenter(GameObject& centered) {
    int id = ButtonHelper::IdOf(&centered);
    GameObject* dots = set_dot.TryGet();
    if (!dots) return;
    // A dot's place in the row equals its banner's id, so exactly that one is lit and the others
    // are set back.
    for (int i = 0; i < dots->childCount(); ++i)
        if (Sprite* dot = dots->TryGetChild(i)->GetComponent<Sprite>()) dot->color = i == id ? DotOn : DotOff;
}

void UI_MoreGame::GotoURL_Banner() {
    const ZelpProc::ZelpData* data = Data();
    int id = ServerScreenEntries::PressedId();
    // The id is -1 when no button is being pressed, and a list that has since become shorter may
    // no longer reach it; either way nothing opens.
    if (data && id >= 0 && id < int(data->banners.size()))
        GameManager::Instance().OpenLinkURL(data->banners[size_t(id)]->target_link);
}

void UI_MoreGame::GotoURL_App() {
    const ZelpProc::ZelpData* data = Data();
    int id = ServerScreenEntries::PressedId();
    if (data && id >= 0 && id < int(data->apps.size()))
        GameManager::Instance().OpenLinkURL(data->apps[size_t(id)]->target_link);
}

void UI_MoreGame::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::MoreGame);
}

} // namespace mb
