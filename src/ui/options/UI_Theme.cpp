/*
 * Runs the theme screen in two states: until theme 0 is owned it shows a scratch card, afterwards
 * the panels for themes, lamps and guests. In both the theme and the lamp part, the cur value is
 * the one being looked at and the select value the one in use; paging moves the first, and
 * applying copies it to the second. Most actions end in ShowUI, which rebuilds the page list and
 * redraws from the saved game data. OnEraseProgress makes the single change from the first state
 * to the second.
 */
#include "ui/options/UI_Theme.h"

#include "collections/Decorations.h"
#include "collections/GuestsAndItems.h"
#include "economy/Currencies.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/CachedWaits.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "stage/Spawn.h"
#include "state/DataManager.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Theme> registration("UI_Theme", {{"OnStartUI", &UI_Theme::OnStartUI},
                                                            {"OnCloseUI", &UI_Theme::OnCloseUI},
                                                            {"NextTheme", &UI_Theme::NextTheme},
                                                            {"PrevTheme", &UI_Theme::PrevTheme},
                                                            {"NextLamp", &UI_Theme::NextLamp},
                                                            {"PrevLamp", &UI_Theme::PrevLamp},
                                                            {"SelectTheme", &UI_Theme::SelectTheme},
                                                            {"SelectLamp", &UI_Theme::SelectLamp},
                                                            {"Buy", &UI_Theme::Buy},
                                                            {"GuestOnOff", &UI_Theme::GuestOnOff},
                                                            {"OnClose", &UI_Theme::OnClose}});

constexpr int TitleY = 600;
constexpr Color Cover{1, 1, 1, 1};
constexpr Color White{1, 1, 1, 1};
// Child positions under set_active. The layout of the screen has to keep this order.
constexpr int ThemePanel = 0, LampPanel = 1, GuestPanel = 2;
// Child positions inside a panel. The theme panel uses all four, the lamp panel only the picture
// and the apply button.
constexpr int PictureChild = 0, NameChild = 1, ApplyChild = 2, BuyChild = 4;

GameData& Game() {
    return PlayerState::Instance().mGameData;
}

bool Owns(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Looks the row up by its index field, as the sheet's order need not match it. Callers must expect
// null for an index without a row.
const Entity_Theme::Param* ThemeRow(int index) {
    for (const Entity_Theme::Param* row : AssetManager::Instance().asset_theme.list)
        if (row->index == index) return row;
    return nullptr;
}

// The same key names both the picture and the translated caption: theme 3 gives "theme3".
std::string ThemeKey(int index) {
    return "theme" + std::to_string(index);
}

// Accepts a null panel, so that calls can be nested without a check at each level, as
// ShowGuestPanel does.
GameObject* Part(GameObject* panel, int child) {
    return panel ? panel->TryGetChild(child) : nullptr;
}

using ScreenParts::PartOf;

void Show(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

void UI_Control::UIOn_Theme() {
    Open(eGUISetID::Theme);
}

void UI_Theme::Awake() {
    set_active = gameObject().Find("set_active");
    set_ready = gameObject().Find("set_ready");
    // Owning theme 0 is the whole record of the scratch card having been done; there is no
    // separate flag in the save.
    isReady = Owns(Game().ltThemeList, 0);
    // The card is listened to only while the basic theme is still to be won.
    if (ScratchCard* card = eraseProgress.TryGet(); card && !isReady)
        card->onErased.Add([self = Ref<UI_Theme>(this)](float share) {
            if (UI_Theme* screen = self.TryGet()) screen->OnEraseProgress(share);
        });
    // Lamp 0 is granted before OnStartUI copies the owned lamps, so the pages have it from the
    // first opening.
    if (!Owns(Game().ltLampList, 0)) DataManager::Instance().AddLamp(0);
    // Paging starts at what is in use now, so at first neither apply button has anything to offer.
    curLamp = selectLamp = Game().lampType;
    curTheme = selectTheme = Game().themeType;
}

// Wraps at both ends: in a list of 3, right from 2 gives 0 and left from 0 gives 2. From -1, right
// gives 0 and left gives the last place. The size must be at least 1, since paging right divides
// by it; ChangeTheme ensures this by leaving on an empty list, ChangeLamp through maxLamp.
int UI_Theme::PageIndex(int at, int size, bool dirRight) {
    if (dirRight) return (at + 1) % size;
    return at - 1 < 0 ? size - 1 : at - 1;
}

void UI_Theme::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("MAGIC BRUSH", Localization::Get("theme"), TitleY, false);
    // Sorting a copy leaves the order in the save untouched. The copy is taken on opening and not
    // refreshed by ShowUI.
    _lamp = Game().ltLampList;
    std::sort(_lamp.begin(), _lamp.end());
    // Never below 1, because PageIndex takes a remainder by it.
    maxLamp = _lamp.size() < 2 ? 1 : int(_lamp.size());
    ShowUI();
}

void UI_Theme::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        // Closing the screen counts as having seen it, so the dot goes out.
        hud->SetThemeDotMark(false);
    }
}

void UI_Theme::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::Theme);
}

// An event theme is among the pages only once it is owned.
void UI_Theme::ShowUI() {
    // Rebuilt on every redraw, because a theme gained meanwhile may add a page.
    openThemeList.clear();
    for (const Entity_Theme::Param* row : AssetManager::Instance().asset_theme.list)
        if (row->eventType == 0 || Owns(Game().ltThemeList, row->index)) openThemeList.push_back(row->index);
    Show(set_active.TryGet(), isReady);
    Show(set_ready.TryGet(), !isReady);
    if (!isReady) {
        // Each redraw before the reveal covers the card again and leaves the three panels alone.
        if (ScratchCard* card = eraseProgress.TryGet()) card->Cover();
        return;
    }
    ShowThemePanel();
    ShowLampPanel();
    ShowGuestPanel();
}

void UI_Theme::ShowThemePanel() {
    GameObject* panel = Part(set_active.TryGet(), ThemePanel);
    const Entity_Theme::Param* row = ThemeRow(curTheme);
    if (!panel || !row) return;
    if (Sprite* picture = PartOf<Sprite>(panel, PictureChild)) picture->SetSprite(ThemeKey(curTheme));
    if (Label* name = PartOf<Label>(panel, NameChild)) name->SetText(Localization::Get(ThemeKey(curTheme)));
    // Three cases: a theme not owned shows the buy button with its price, an owned one not in use
    // shows the apply button, and the one in use shows neither.
    const bool owned = Owns(Game().ltThemeList, curTheme);
    GameObject* buy = Part(panel, BuyChild);
    Show(buy, !owned);
    if (!owned && buy)
        if (GameObject* button = buy->TryGetChild(0))
            if (GameObject* price = button->TryGetChild(0))
                if (Label* text = price->GetComponent<Label>())
                    text->SetText(NumberTexts::Instance().GetMoneyCost(row->costType, row->cost));
    Show(Part(panel, ApplyChild), owned && curTheme != selectTheme);
}

void UI_Theme::ShowLampPanel() {
    GameObject* panel = Part(set_active.TryGet(), LampPanel);
    if (!panel) return;
    if (Sprite* picture = PartOf<Sprite>(panel, PictureChild)) picture->SetSprite(Format("lamp{0}", curLamp));
    // The lamp pages hold owned lamps only, so there is no buying here, just applying.
    Show(Part(panel, ApplyChild), curLamp != selectLamp);
}

// Slots past the guests the player has show an empty switch.
void UI_Theme::ShowGuestPanel() {
    GameObject* slots = Part(Part(set_active.TryGet(), GuestPanel), 0);
    if (!slots) return;
    const std::vector<int>& guests = Game().ltGuest;
    for (int i = 0; i < slots->childCount(); ++i) {
        GameObject* slot = slots->TryGetChild(i);
        Sprite* picture = PartOf<Sprite>(slot, 0);
        Sprite* toggle = PartOf<Sprite>(slot, 1);
        if (size_t(i) >= guests.size()) {
            if (picture) picture->gameObject().SetActive(false);
            if (toggle) {
                toggle->SetSprite("button_circle1");
                toggle->SetColor(White);
            }
            continue;
        }
        // One number holds two facts: its size is the guest's index and its sign the switch. An
        // entry of -3 is guest 3 switched off, drawn in grey; 3 is the same guest switched on.
        const int entry = guests[size_t(i)];
        if (picture) {
            for (const Entity_Guest::Param* row : AssetManager::Instance().asset_guest.list)
                if (row->index == std::abs(entry)) picture->SetSprite("guest_" + row->resName);
            picture->GrayScale(entry < 0);
            picture->gameObject().SetActive(true);
        }
        if (toggle) {
            toggle->SetSprite("button_circle0");
            toggle->SetColor(entry > 0 ? ViewColors::SelectBg : ViewColors::DisableBg);
        }
    }
}

void UI_Theme::ChangeTheme(bool dirRight) {
    if (openThemeList.empty()) return;
    auto at = std::find(openThemeList.begin(), openThemeList.end(), curTheme);
    // The theme in view may be missing from the pages, and -1 then makes PageIndex start from an
    // end of the list.
    const int from = at == openThemeList.end() ? -1 : int(at - openThemeList.begin());
    curTheme = openThemeList[size_t(PageIndex(from, int(openThemeList.size()), dirRight))];
    ShowUI();
}

void UI_Theme::ChangeLamp(bool dirRight) {
    if (_lamp.empty()) return;
    auto at = std::find(_lamp.begin(), _lamp.end(), curLamp);
    const int from = at == _lamp.end() ? -1 : int(at - _lamp.begin());
    const int next = PageIndex(from, maxLamp, dirRight);
    // The clamp keeps the position inside the list even if maxLamp and the list should differ in
    // length.
    curLamp = _lamp[size_t(std::min(next, int(_lamp.size()) - 1))];
    ShowUI();
}

// The whole forest takes the theme; buying one does not apply it.
void UI_Theme::SelectTheme() {
    if (curTheme == selectTheme) return;
    selectTheme = curTheme;
    // With a stage present the change goes through it; without one only the saved theme type is
    // written.
    if (Spawn* stage = Spawn::Instance())
        stage->ChangeThemeType(selectTheme);
    else
        DataManager::Instance().SaveThemeType(selectTheme);
    ShowUI();
}

void UI_Theme::SelectLamp() {
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, Localization::Get("msg_changeLampAll"), [self = Ref<UI_Theme>(this)] {
            UI_Theme* screen = self.TryGet();
            if (!screen) return;
            // The lamp is read when the player says yes, not when the popup opens. The game data
            // is set before the key is written, as the written value is taken from there.
            screen->selectLamp = screen->curLamp;
            Game().lampType = screen->selectLamp;
            DataManager::Instance().WriteKey("lampType", Game().lampType);
            if (Spawn* stage = Spawn::Instance()) stage->EquipSkinLamp(screen->selectLamp);
            screen->ShowUI();
        });
}

void UI_Theme::Buy() {
    const Entity_Theme::Param* row = ThemeRow(curTheme);
    if (!row) return;
    const std::string text =
        Format("{0}\n{1}", Localization::Get("msg_confirmBuy"), Localization::Get(ThemeKey(curTheme)));
    // Theme and price are copied into the callback, so the player pays for and gets what the popup
    // named, even if another page is in view by then.
    const int theme = curTheme, costType = row->costType, cost = row->cost;
    CommonPopupManager::Instance().StartPopup(
        ePopupType::YESNO, text, [self = Ref<UI_Theme>(this), theme, costType, cost] {
            // The cost goes in negated, as a change to the balance. If the payment fails, no theme
            // is added.
            if (!DataManager::Instance().ConsumeMoney(costType, -cost, true)) return;
            DataManager::Instance().AddTheme(theme);
            // Only the redraw needs the screen; the purchase above is completed even when it has
            // been closed and destroyed.
            if (UI_Theme* screen = self.TryGet()) screen->ShowUI();
        });
}

void UI_Theme::GuestOnOff() {
    Button* pressed = Button::current();
    // The pressed button's id is the slot number; a negative one means there is no slot to switch.
    const int slot = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (slot < 0) return;
    DataManager::Instance().GuestOnOff(slot);
    ShowGuestPanel();
}

// The basic theme comes once, however far the erasing goes on.
void UI_Theme::OnEraseProgress(float progress) {
    // RevealShare is 0.6, so a share of exactly 0.6 is not enough yet. The flag is set right after
    // this check, which makes later progress calls leave here.
    if (progress <= RevealShare || isReady) return;
    isReady = true;
    if (GameObject* ready = set_ready.TryGet())
        if (GameObject* revealed = ready->TryGetChild(0)) revealed->SetActive(true);
    if (GameObject* guide = set_guide.TryGet()) guide->SetActive(false);
    // The theme has to be owned before FinishScratch redraws, or its panel would still offer it
    // for sale.
    DataManager::Instance().AddTheme(0);
    GuiHelpers::Instance().ShowRigidBg(true, Cover, true, CachedWaits::Instance().wait5,
                                       [self = Ref<UI_Theme>(this)] {
                                           if (UI_Theme* screen = self.TryGet()) screen->FinishScratch();
                                       });
}

void UI_Theme::FinishScratch() {
    // The panels are swapped while the white cover is still up, and only then is the cover taken
    // away.
    ShowUI();
    GuiHelpers::Instance().ShowRigidBg(false, Cover, true, nullptr, nullptr);
}

} // namespace mb
