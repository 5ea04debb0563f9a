/*
 * Shows the banners meant for the player's language as a column of pictures of differing heights.
 * ShowUI starts Layout, which waits for the list, picks the fitting banners through Chosen and
 * calls LayOnce every frame until all of them are placed. Entries appear as their pictures arrive,
 * and those below move to make room. Each entry carries its banner's place in the full list, which
 * GotoURL uses to open the link.
 */
#include "ui/server/UI_PlayGround.h"

#include "cats/SampleBodies.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"
#include "flow/GameManager.h"
#include "net/ZelpProc.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"
#include "ui/server/ServerScreenEntries.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UI_PlayGround> registration("UI_PlayGround",
                                                    {{"OnStartUI", &UI_PlayGround::OnStartUI},
                                                     {"OnCloseUI", &UI_PlayGround::OnCloseUI},
                                                     {"GotoURL", &UI_PlayGround::GotoURL},
                                                     {"OnCloseButton", &UI_PlayGround::OnCloseButton}});

const std::vector<std::shared_ptr<ZelpProc::ZelpBanner>>* Banners() {
    if (!ZelpProc::HasInstance()) return nullptr;
    const auto& result = ZelpProc::Instance().GetZelpResult();
    return result ? &result->value.banners : nullptr;
}

} // namespace

void UI_Control::UIOn_PlayGround() {
    Open(eGUISetID::PlayGround);
}

// A banner's order number decides who sees it: Korean and Japanese each have a range of their own
// and share everything from SharedFirst up, while other languages see what starts at OtherFirst.
bool UI_PlayGround::Shown(int languageIndex, int order) {
    if (languageIndex == Korean) return (order >= KoreanFirst && order <= KoreanLast) || order >= SharedFirst;
    if (languageIndex == Japanese)
        return (order >= JapaneseFirst && order <= JapaneseLast) || order >= SharedFirst;
    return order >= OtherFirst;
}

// Gives places in the full banner list, not order numbers, so that the results can index the list
// directly and serve as entry ids.
std::vector<int> UI_PlayGround::Chosen(int languageIndex) {
    std::vector<int> chosen;
    if (const auto* banners = Banners())
        for (int i = 0; i < int(banners->size()); ++i)
            if (Shown(languageIndex, (*banners)[size_t(i)]->order)) chosen.push_back(i);
    return chosen;
}

void UI_PlayGround::OnStartUI() {
    ShowUI();
    StartCoroutine(ZelpProc::GetImgPlayGround(&ZelpProc::Instance()), "UI_PlayGround.GetImgPlayGround");
    if (SampleBodies::Exists()) SampleBodies::Instance().StandOn(gameObject(), SampleCatSpot, true);
}

void UI_PlayGround::ShowUI() {
    // The note stands until banners for this language have come; the layout takes it away then.
    if (GameObject* empty = msg_noContext.TryGet())
        empty->SetActive(Chosen(GameManager::Instance().languageIndex).empty());
    // An earlier layout may still be waiting for pictures; left running, it would place the same
    // entries from its own older choice.
    StopCoroutine(coPlayGround);
    coPlayGround = StartCoroutine(Layout(this), "UI_PlayGround.Layout");
    if (ScrollView* scroll = scrollView.TryGet()) scroll->ResetPosition();
}

Routine UI_PlayGround::Layout(Ref<UI_PlayGround> screen) {
    co_await WaitUntil{[] { return ZelpProc::Instance().IsLoadComplete(); }};
    if (!screen) co_return;
    // Chosen again after the wait, because the list may have been absent or incomplete when ShowUI
    // set the note.
    std::vector<int> chosen = Chosen(GameManager::Instance().languageIndex);
    if (GameObject* empty = screen->msg_noContext.TryGet()) empty->SetActive(chosen.empty());
    // The entries of a longer list from an earlier reply go.
    if (ScrollView* scroll = screen->scrollView.TryGet())
        if (GameObject* list = scroll->gameObject().TryGetChild(0))
            ServerScreenEntries::HideFrom(*list, int(chosen.size()));
    if (chosen.empty()) co_return;
    // One flag for each chosen banner, kept across frames, so that an entry is filled once however
    // many passes are needed.
    std::vector<bool> filled(chosen.size(), false);
    // At least one frame passes before the first attempt, and the screen is checked again after
    // each wait because it may have been destroyed.
    do {
        co_await WaitFrame{};
    } while (screen && !screen->LayOnce(chosen, filled));
}

// One pass over the chosen banners. True ends the loop in Layout, either because all are placed or
// because there is nothing to lay them on; false asks for another pass.
bool UI_PlayGround::LayOnce(const std::vector<int>& chosen, std::vector<bool>& filled) {
    const auto* banners = Banners();
    ScrollView* scroll = scrollView.TryGet();
    GameObject* list = scroll ? scroll->gameObject().TryGetChild(0) : nullptr;
    GameObject* original = bt_playGround_og.TryGet();
    if (!banners || !list || !original) return true;
    Ref<UI_PlayGround> self = this;
    float y = FirstY;
    size_t placed = 0;
    for (size_t k = 0; k < chosen.size(); ++k) {
        // Read before ChildOrCopy adds the child, so the tap action is added to new copies only.
        bool made = int(k) >= list->childCount();
        GameObject* entry = ServerScreenEntries::ChildOrCopy(*list, int(k), *original);
        if (made)
            ServerScreenEntries::OnTap(*entry, [self] {
                if (UI_PlayGround* screen = self.TryGet()) screen->GotoURL();
            });
        const ZelpProc::ZelpBanner& banner = *(*banners)[size_t(chosen[k])];
        // An entry without a picture is hidden and takes no height, so the ones after it close up
        // until a later pass finds its picture.
        if (!banner.img) {
            entry->SetActive(false);
            continue;
        }
        // The place is set on every pass, also for filled entries, because a picture that arrives
        // late higher up pushes the rest down.
        entry->SetLocalPosition({0, -y, 0});
        // The height keeps the picture's proportions at the fixed width: one twice as wide as it
        // is tall becomes half of EntryWidth high. The rounded-down height sizes the picture and
        // the step to the next entry.
        float h = EntryWidth / float(banner.img->width()) * float(banner.img->height());
        float hi = std::floor(h);
        if (!filled[k]) {
            entry->SetActive(true);
            ServerScreenEntries::SetTitle(*entry, 0, banner.title);
            if (TextureWidget* picture = ServerScreenEntries::PictureOf(*entry, 1).TryGet()) {
                picture->width = EntryWidth;
                picture->height = hi;
                picture->SetTexture(banner.img);
            }
            // The id is set on reused entries too, as the k-th entry may have stood for another
            // banner in an earlier layout.
            ServerScreenEntries::SetId(*entry, chosen[k]);
            if (auto* button = entry->GetComponent<Button>()) {
                button->hitSize = {EntryWidth, h};
                // The center lies half the height below ColliderTop, so the upper edge of the
                // touch area stays there whatever the height. With h at 200 it reaches from
                // ColliderTop down to ColliderTop - 200.
                button->hitCenter = {0, ColliderTop - h / 2};
            }
            filled[k] = true;
        }
        // The count starts from 0 in each pass and skips missing pictures, so it reaches the full
        // size only in a pass that finds them all. The scroll is reset then, when the column has
        // its final length.
        if (++placed == chosen.size()) {
            scroll->ResetPosition();
            return true;
        }
        y += hi + Gap;
    }
    return false;
}

void UI_PlayGround::GotoURL() {
    const auto* banners = Banners();
    int id = ServerScreenEntries::PressedId();
    // Outside a tap the id is -1, and the list may have changed since the entry was laid, so the
    // range is checked before the lookup.
    if (banners && id >= 0 && id < int(banners->size()))
        GameManager::Instance().OpenLinkURL((*banners)[size_t(id)]->target_link);
}

void UI_PlayGround::OnCloseUI() {
    UI_Stage* hud = UI_Stage::Instance();
    GameObject* column = hud ? hud->set_topSideIcons.TryGet() : nullptr;
    // Closing the screen makes the first of the HUD's top side icons visible and clears its dot;
    // without a HUD or that icon nothing happens.
    if (GameObject* first = column ? column->TryGetChild(0) : nullptr) {
        first->SetActive(true);
        hud->SetDotMark(*first, false, 0, 0);
    }
}

void UI_PlayGround::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::PlayGround);
}

} // namespace mb
