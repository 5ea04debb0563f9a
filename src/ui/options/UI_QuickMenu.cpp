/*
 * Builds the quick menu's grid by cloning one template button, then keeps each item's look in step
 * with the stage. Awake makes the items once. ShowUI redraws them from the HUD, the player's data
 * and the language, so it has to run again whenever those change. A tap either opens another
 * screen through UI_Control, acts on the stage through the HUD, or runs one of the menu's own
 * methods. The saving flag ties OnCloudSave to ShowUI: the first sets it and the second clears it.
 */
#include "ui/options/UI_QuickMenu.h"

#include "economy/Work.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/device/Links.h"
#include "engine/device/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/Control.h"
#include "flow/GameLanguage.h"
#include "flow/GameManager.h"
#include "flow/SceneFlow.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "state/PlayerState.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ScreenExtensions.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

const RegisterComponent<UI_QuickMenu> registration("UI_QuickMenu",
                                                   {{"OnStartUI", &UI_QuickMenu::OnStartUI},
                                                    {"OnCloseUI", &UI_QuickMenu::OnCloseUI},
                                                    {"ShowUI", &UI_QuickMenu::ShowUI},
                                                    {"OnClose", &UI_QuickMenu::OnClose},
                                                    {"UIOn_MoreGame", &UI_QuickMenu::UIOn_MoreGame},
                                                    {"LinkToInstagram", &UI_QuickMenu::LinkToInstagram},
                                                    {"LinkToTikTok", &UI_QuickMenu::LinkToTikTok},
                                                    {"LinkToYoutube", &UI_QuickMenu::LinkToYoutube},
                                                    {"LinkToLineSticker", &UI_QuickMenu::LinkToLineSticker}});

// Work indices handed to StageWork by ShowWorkItem and GoToWork. Several captions in Awake carry
// the same number in their key, such as title_build110 for Observatory, so an index changed here
// needs its key changed there.
constexpr int Treasure = 3, Sloth = 107, Observatory = 110, Fishing = 10, Crane = 14, FurnitureShop = 111,
              Herb = 104, Library = 109, UnitStorage = 112;
constexpr Vec3 OpenPosition{0, -50, 0};
constexpr float BgWidth = 640, BgHeight = 980;
constexpr int MoreGameDotX = 230, MoreGameDotY = 30;
// Values of GameLanguage's languageIndex. StickerLanguage switches on the same numbers, where 1
// gives ko and 2 gives ja.
constexpr int Korean = 1, Japanese = 2;
// Positions in a cloned item: child 0 of the item is its button, and that button holds the icon,
// the caption and the progress mark in this order. The lookups go by position, so reordering the
// template's children would send sprites and texts to the wrong parts.
constexpr int ButtonChild = 0, IconChild = 0, CaptionChild = 1, ProgressChild = 2;
// The locked form: its lock, then the caption of what it will open.
constexpr int LockedChild = 1, LockedCaptionChild = 1;
// The link addresses come from the settings file; an unset one opens nothing.
constexpr const char* InstagramKey = "link_instagram";
constexpr const char* InstagramKoreanKey = "link_instagram_ko";
constexpr const char* TikTokKey = "link_tiktok";
constexpr const char* TwitterKey = "link_twitter";
constexpr const char* YoutubeKey = "link_youtube";
constexpr const char* LineStickerKey = "link_lineSticker";

UI_Control& Screens() {
    return UI_Control::Instance();
}

// Null when the item was never made or has no button child, so callers test the result before
// using it.
GameObject* ButtonOf(const Ref<GameObject>& item) {
    GameObject* root = item.TryGet();
    return root ? root->TryGetChild(ButtonChild) : nullptr;
}

using ScreenParts::PartOf;

void OpenSetting(const char* key) {
    const std::string url = Settings::Text(key);
    if (!url.empty()) Links::Open(url);
}

// The sticker shop's language for the game's language index; English for the rest.
const char* StickerLanguage(int language) {
    switch (language) {
    case 1:
        return "ko";
    case 2:
        return "ja";
    case 4:
        return "zh-Hant";
    case 8:
        return "pt-BR";
    case 10:
        return "id";
    case 12:
        return "th";
    default:
        return "en";
    }
}

} // namespace

void UI_Control::UIOn_QuickMenu() {
    Open(eGUISetID::QuickMenu, nullptr);
}

void UI_QuickMenu::Awake() {
    GameObject& root = gameObject();
    // The root's children are found by position. The container has to be known before the first
    // MakeItem, which returns an empty Ref without it.
    icons = root.TryGetChild(0);
    if (GameObject* back = root.TryGetChild(1)) bg = back->GetComponent<Sprite>();
    set_sns = root.TryGetChild(3);
    // Items that run a method of this menu wrap it with Own; the plain lambdas capture nothing and
    // look up their screen or HUD at the moment of the tap.
    set_catEquip = MakeItem("icon_cat", "title_cats", Own(&UI_QuickMenu::OnCatEquip));
    set_switch = MakeItem("icon_move1", "title_switch", Own(&UI_QuickMenu::OnSwitch));
    set_cloudSave = MakeItem("icon_cloudSave_google", "cloudSave", Own(&UI_QuickMenu::OnCloudSave));
    set_mail = MakeItem("bt_mail", "title_mail", [] { Screens().UIOn_Mail(); });
    set_treasure = MakeItem("icon_treasure", "title_gacha", [] { Screens().UIOn_Gacha(); });
    set_ads = MakeItem("icon_point", "title_build107", [] { Screens().UIOn_TicketAds(); });
    if (GameObject* ads = set_ads.TryGet())
        ScreenExtensions::SetEventIcon(PartOf<Sprite>(ads->TryGetChild(ButtonChild), IconChild));
    set_observatory = MakeItem("icon_observatory", "title_build110", [] { Screens().UIOn_Observatory(); });
    set_fishing = MakeItem("fishingNow", "title_build10", [] { Screens().UIOn_Fishing(); });
    set_crane = MakeItem("icon_crane", "title_build14", [] { Screens().UIOn_Crane(); });
    set_bgm = MakeItem("icon_radio", "bgm", [] {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->UIOn_Bgm();
    });
    set_theme = MakeItem("icon_brush", "theme", [] {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->UIOn_Theme();
    });
    set_furnitureShop =
        MakeItem("icon_furnitureshop", "title_build111", [] { Screens().UIOn_FurnitureShop(); });
    set_herb = MakeItem("icon_blessSoup", "herb", Own(&UI_QuickMenu::OnHerb));
    set_library = MakeItem("icon_recipeUp", "title_build109", Own(&UI_QuickMenu::OnLibrary));
    set_unitStorage = MakeItem("bt_unitStorage", "title_build112", [] { Screens().UIOn_UnitStorage(); });
    if (GameObject* lineSticker = set_lineSticker.TryGet()) lineSticker->SetActive(false);
    if (GameObject* moreGame = set_moreGame.TryGet()) moreGame->SetActive(false);
    if (GameObject* sns = set_sns.TryGet()) sns->SetActive(false);
    if (Sprite* back = bg.TryGet()) {
        back->pivot = {0.5f, 1};
        back->width = BgWidth;
        back->height = BgHeight;
    }
    // Every child of the container takes its place on the grid, hidden ones too.
    if (GameObject* container = icons.TryGet()) {
        // This runs after the MakeItem calls so that the new items are placed too. The child index
        // alone picks the cell: a hidden child leaves a gap, and a child inserted earlier shifts
        // those after it.
        const auto& children = container->Children();
        for (size_t i = 0; i < children.size(); ++i)
            children[i]->SetLocalPosition(
                GuiHelpers::SetIconArrayPosXY2(Columns, int(i), IconDiff, IconDiff));
    }
    // MakeItem switches each copy on itself, so the copies do not depend on whether the template
    // is active.
    if (GameObject* template_ = bt_og.TryGet()) template_->SetActive(false);
}

// The callback holds a Ref instead of a bare this pointer, so a tap that arrives when the Ref no
// longer yields the menu does nothing.
std::function<void()> UI_QuickMenu::Own(void (UI_QuickMenu::*tap)()) {
    return [self = Ref<UI_QuickMenu>(this), tap] {
        if (UI_QuickMenu* menu = self.TryGet()) (menu->*tap)();
    };
}

// The key serves three times: as the object's name and as the caption key of both the open and the
// locked form. Without a template or container the result is an empty Ref, which the other methods
// pass over through TryGet.
Ref<GameObject> UI_QuickMenu::MakeItem(const char* sprite, const char* key, std::function<void()> tap) {
    GameObject* original = bt_og.TryGet();
    GameObject* container = icons.TryGet();
    if (!original || !container) return {};
    GameObject* item = GameObject::Instantiate(*original, container);
    item->SetName(key);
    item->SetActive(true);
    GameObject* button = item->TryGetChild(ButtonChild);
    if (Sprite* icon = PartOf<Sprite>(button, IconChild)) icon->SetSprite(sprite);
    if (Label* caption = PartOf<Label>(button, CaptionChild)) caption->SetText(Localization::Get(key));
    if (Label* caption = PartOf<Label>(item->TryGetChild(LockedChild), LockedCaptionChild))
        caption->SetText(Localization::Get(key));
    if (Button* press = button ? button->GetComponent<Button>() : nullptr) press->onClick.Add(std::move(tap));
    return item;
}

void UI_QuickMenu::OnStartUI() {
    gameObject().SetLocalPosition(OpenPosition);
    ShowUI();
}

void UI_QuickMenu::OnClose() {
    Screens().CloseUI(eGUISetID::QuickMenu);
}

// Exactly one of the two forms is meant to show, so both are set on each call; a form the item
// lacks is skipped.
void UI_QuickMenu::ActivateButton(GameObject& trans, bool on) {
    if (GameObject* open = trans.TryGetChild(ButtonChild)) open->SetActive(on);
    if (GameObject* locked = trans.TryGetChild(LockedChild)) locked->SetActive(!on);
}

// An item is open only while the stage has a work with this index. With no HUD there is no stage
// to ask, and the item shows its locked form.
void UI_QuickMenu::ShowWorkItem(const Ref<GameObject>& item, int workIndex) {
    UI_Stage* hud = UI_Stage::Instance();
    if (GameObject* shown = item.TryGet()) ActivateButton(*shown, hud && hud->StageWork(workIndex));
}

void UI_QuickMenu::SetItemIcon(const Ref<GameObject>& item, const std::string& sprite) {
    if (Sprite* icon = PartOf<Sprite>(ButtonOf(item), IconChild)) icon->SetSprite(sprite);
}

void UI_QuickMenu::ShowUI() {
    // A redraw is also the end of a cloud save: it clears the flag that blocks further taps and
    // swaps the progress mark back for the icon. A finished save that did not lead here would
    // leave the button stuck on its progress.
    saving = false;
    if (GameObject* button = ButtonOf(set_cloudSave)) {
        if (GameObject* icon = button->TryGetChild(IconChild)) icon->SetActive(true);
        if (GameObject* progress = button->TryGetChild(ProgressChild)) progress->SetActive(false);
    }
    ShowWorkItem(set_treasure, Treasure);
    ShowWorkItem(set_ads, Sloth);
    ShowWorkItem(set_observatory, Observatory);
    ShowWorkItem(set_fishing, Fishing);
    ShowWorkItem(set_crane, Crane);
    ShowWorkItem(set_furnitureShop, FurnitureShop);
    ShowWorkItem(set_herb, Herb);
    ShowWorkItem(set_library, Library);
    ShowWorkItem(set_unitStorage, UnitStorage);
    UI_Stage* hud = UI_Stage::Instance();
    // Without a HUD the count is 0 and is compared with the unlock thresholds like any other
    // count.
    const int cats = hud ? hud->StageUnitCount() : 0;
    if (GameObject* music = set_bgm.TryGet()) ActivateButton(*music, cats >= StageCounters::Unlock_BuyBgm);
    if (cats >= StageCounters::Unlock_Theme) {
        // Once unlocked, the theme item keeps the unknown icon until the player owns at least one
        // theme. Below the threshold the icon is left alone, since the locked form is shown.
        const bool owned = !PlayerState::Instance().mGameData.ltThemeList.empty();
        SetItemIcon(set_theme, owned ? "icon_brush" : "icon_unknown");
    }
    if (GameObject* theme = set_theme.TryGet()) ActivateButton(*theme, cats >= StageCounters::Unlock_Theme);
    if (hud) {
        // The flag is passed on whether true or false, so a redraw can take a mark away as well as
        // add one. Only the more-games item gives an offset; the others use 0, 0.
        const auto dot = [hud](const Ref<GameObject>& item, bool on, int x = 0, int y = 0) {
            if (GameObject* button = ButtonOf(item)) hud->SetDotMark(*button, on, x, y);
        };
        dot(set_theme, hud->enableThemeOn);
        dot(set_fishing, hud->enableFishingOn);
        dot(set_crane, hud->enableCraneOn);
        dot(set_bgm, hud->enableFreeBgmOn);
        dot(set_treasure, hud->enableTreasureOn);
        dot(set_herb, hud->enableHerbOn);
        dot(set_library, hud->enableLibraryOn);
        dot(set_moreGame, hud->enableMoreGameOn, MoreGameDotX, MoreGameDotY);
        dot(set_observatory, hud->enableObservatoryOn);
    }
    // Japanese players get Twitter in the TikTok slot. LinkToTikTok makes the same test, and the
    // two have to agree or the button would open a different service from the one it shows.
    const bool twitter = GameLanguage::Instance().languageIndex == Japanese;
    if (Sprite* icon = spr_tiktok.TryGet()) icon->SetSprite(twitter ? "icon_twitter" : "icon_tiktok");
    if (Label* caption = lb_tiktok.TryGet())
        caption->SetText(Localization::Get(twitter ? "twitter" : "tiktok"));
}

void UI_QuickMenu::OnCatEquip() {
    Screens().UIOn_UnitsEquip(0);
}

void UI_QuickMenu::OnSwitch() {
    Screens().CloseUI(eGUISetID::QuickMenu);
    // Without a HUD the tap still closes the menu, and no move mode starts.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->MoveModeOn();
}

// One tap, one save: the button shows its progress until the save ends and the menu is redrawn.
void UI_QuickMenu::OnCloudSave() {
    // Taps are dropped from the moment the flag is set until ShowUI clears it.
    if (saving) return;
    saving = true;
    if (SceneFlow::GetSocialID().empty()) {
        Screens().UIOn_Option(1);
        return;
    }
    // The progress shows before the save starts, since one that fails at once redraws the menu.
    if (GameObject* button = ButtonOf(set_cloudSave)) {
        if (GameObject* icon = button->TryGetChild(IconChild)) icon->SetActive(false);
        if (GameObject* progress = button->TryGetChild(ProgressChild)) progress->SetActive(true);
    }
    GameManager::Instance().CloudSave(true);
}

void UI_QuickMenu::OnHerb() {
    GoToWork(Herb);
}

void UI_QuickMenu::OnLibrary() {
    GoToWork(Library);
}

// The camera glides to the place and its menu opens; a place kept in storage runs its own action.
void UI_QuickMenu::GoToWork(int workIndex) {
    UI_Stage* hud = UI_Stage::Instance();
    // Null both without a HUD and when the stage has no such work; the method then returns with
    // the quick menu still open. Past this check hud is known to be set, which the calls below
    // rely on.
    std::shared_ptr<Work> work = hud ? hud->StageWork(workIndex) : nullptr;
    if (!work) return;
    if (GameObject* place = work->_place.TryGet()) {
        // The glide is optional: without a Control the camera stays where it is and the work's
        // menu still opens.
        if (Control* control = Control::Find()) control->SetTargetCamPos(place->position());
        hud->ShowWorkMenuOn(work);
    } else {
        hud->WorkUniqueActionPlus(work);
    }
    // Shared by both branches, so the quick menu closes whether the work stands on the stage or
    // not.
    Screens().CloseUI(eGUISetID::QuickMenu);
}

void UI_QuickMenu::UIOn_MoreGame() {
    // Clearing the HUD's flag is what keeps the mark from coming back at the next ShowUI; the mark
    // already drawn is not touched here.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->enableMoreGameOn = false;
    Screens().UIOn_MoreGame();
}

void UI_QuickMenu::LinkToInstagram() {
    // Only Korean has an Instagram address of its own; every other language uses the general one.
    OpenSetting(GameLanguage::Instance().languageIndex == Korean ? InstagramKoreanKey : InstagramKey);
}

void UI_QuickMenu::LinkToTikTok() {
    OpenSetting(GameLanguage::Instance().languageIndex == Japanese ? TwitterKey : TikTokKey);
}

void UI_QuickMenu::LinkToYoutube() {
    OpenSetting(YoutubeKey);
}

void UI_QuickMenu::LinkToLineSticker() {
    const std::string url = Settings::Text(LineStickerKey);
    // The address is tested before the language is added, because the suffix would make even an
    // unset one non-empty. The setting must hold no query of its own, as the suffix starts one:
    // language index 4 appends ?lang=zh-Hant, and an index without a case, such as 3, appends
    // ?lang=en.
    if (!url.empty()) Links::Open(url + "?lang=" + StickerLanguage(GameLanguage::Instance().languageIndex));
}

} // namespace mb
