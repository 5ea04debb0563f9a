/*
 * Draws the collection screen as a scrolling list of set cards, one tab for each kind of item.
 * Awake sorts the sheet's sets by kind and builds a fixed pool of cards; from then on, opening the
 * screen or pressing a tab goes through ShowUI, which gives the list its new length and starts it,
 * and the list has SetItemData fill its cards. slotIndex ties this together: the sets listed, the
 * pictures drawn and the popup opened by an icon all follow from it. What is collected comes from
 * the player's saved data, what is new from Collections, and the new marks are cleared when the
 * screen closes.
 */
#include "ui/book/UI_Collection.h"

#include "cats/SampleBodies.h"
#include "collections/Collections.h"
#include "economy/Abilities.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "state/PlayerState.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/OpenContents.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <cstdlib>
#include <string>

namespace mb {
namespace {

using M = UI_Collection;
// UIOnMiniPopup is not in this table because IconAt attaches it in code to each icon it makes.
const RegisterComponent<UI_Collection> registration("UI_Collection", {{"OnStartUI", &M::OnStartUI},
                                                                      {"OnCloseUI", &M::OnCloseUI},
                                                                      {"OnTab", &M::OnTab},
                                                                      {"OnClose", &M::OnClose}});

constexpr int TitleY = 700;
constexpr float CatTabZ = 100;
constexpr const char* FoodAtlas = "atlas_food";
constexpr const char* FishAtlas = "atlas_fish";
constexpr const char* Unknown = "icon_question";
constexpr const char* UnknownAtlas = "atlas_ui1";
constexpr const char* ItemAtlas = "atlas_item";
constexpr const char* FishSprite = "fish{0}";
constexpr const char* AbilityGap = "   ";
constexpr float SmallIcon = 86, FishIcon = 100, FishTurn = -45;

// The defaults suit every kind but fish, so the other cases of ItemLook name only an atlas and a
// sprite.
struct Look {
    std::string atlas, sprite;
    float size = SmallIcon, turn = 0;
};

// The picture of one item of a set of that kind.
Look ItemLook(int kind, int id) {
    AssetManager& assets = AssetManager::Instance();
    switch (kind) {
    case Collections::CatTypeKind:
        return {FoodAtlas, ViewStrings::CatIconSpriteName(id)};
    case Collections::FishKind:
        return {FishAtlas, Format(FishSprite, id), FishIcon, FishTurn};
    case Collections::FurnitureKind:
        // While furniture sales are closed, every piece shows the question mark, the same picture
        // as an id with no row in the furniture sheet.
        if (!OpenContents::OpenFurnitureSales) return {UnknownAtlas, Unknown};
        if (const auto* row = assets.asset_furniture.list.Find(id))
            return {GameExtensions::Atlas(*row), row->resName};
        return {UnknownAtlas, Unknown};
    default:
        if (const auto* row = assets.asset_equip.list.Find(id))
            return {GameExtensions::Atlas(*row), row->resName};
        return {ItemAtlas, ""};
    }
}

// The set's item texts in order, empty ones kept so that every item keeps its position.
std::vector<std::string> ItemTexts(const std::string& value) {
    // "3,,7" gives "3", "" and "7". An empty value still gives one empty text, so the result holds
    // at least one element.
    std::vector<std::string> texts;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        texts.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return texts;
        start = comma + 1;
    }
}

void Tint(const Ref<Sprite>& sprite, const Color& color) {
    if (Sprite* shown = sprite.TryGet()) shown->color = color;
}

} // namespace

void UI_Control::UIOn_Collection() {
    Open(eGUISetID::Collection);
}

void UI_Collection::Awake() {
    // A row whose type is outside 0 to 3 has no tab and is dropped. The map keeps pointers into
    // the sheet, not copies, so the sheet has to stay loaded as long as this screen lives.
    for (const Entity_Collection::Param* row : AssetManager::Instance().asset_collection.list)
        if (row->type >= 0 && row->type < Kinds) dicAssetCollection[row->type].push_back(row);
    if (GameObject* icon = bt_icon.TryGet()) icon->SetActive(false);
    GameObject* model = item.TryGet();
    UIWrapContent* list = wrapContent.TryGet();
    if (!model || !list) return;
    // Each card's parts are looked up once here and kept, so filling a card while scrolling needs
    // no search by path.
    for (GameObject* copy : ListRows::CopyModel(*model, *list, Rows)) {
        Row row;
        row.root = copy;
        row.iconArea = copy->Find("icons");
        row.newMark = copy->Find("new");
        row.lb_title = ScreenParts::PartOf<Label>(*copy, "title/txt");
        row.lb_ability = ScreenParts::PartOf<Label>(*copy, "ability/txt");
        row.titleBg = ScreenParts::PartOf<Sprite>(*copy, "title/bg");
        row.abilityBg = ScreenParts::PartOf<Sprite>(*copy, "ability/bg");
        row.underBg = ScreenParts::PartOf<Sprite>(*copy, "card");
        rows.push_back(row);
    }
    list->InitScroll();
    // rows has to be complete before the list fills anything, because SetItemData switches off a
    // card that RowOf cannot find.
    ListRows::FillWith(*list, *this, &M::SetItemData);
}

// The static empty list lets a kind without sets return a valid reference too, and find, unlike
// the index operator, adds no key for it.
const std::vector<const Entity_Collection::Param*>& UI_Collection::Sets() const {
    static const std::vector<const Entity_Collection::Param*> none;
    auto found = dicAssetCollection.find(slotIndex);
    return found == dicAssetCollection.end() ? none : found->second;
}

// Cards are matched by object address. The returned pointer goes into rows, which does not grow
// after Awake, so it stays valid while a card is filled.
UI_Collection::Row* UI_Collection::RowOf(const GameObject& go) {
    for (Row& row : rows)
        if (row.root.TryGet() == &go) return &row;
    return nullptr;
}

void UI_Collection::OnStartUI() {
    CheckNewCollection();
    ShowUI(true);
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("COLLECTION", Localization::Get("title_collection"), TitleY, false);
}

// The new marks are cleared on closing and not while drawing, so an icon keeps its mark however
// often its card is scrolled away and filled again. The clearing does not depend on the HUD being
// there.
void UI_Collection::OnCloseUI() {
    UI_Stage* hud = UI_Stage::Instance();
    if (hud) hud->ShowTitleOff();
    Collections::Instance().ClearNewCollection();
    if (hud) hud->SetCollectionDotMark(false);
}

void UI_Collection::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::Collection);
}

// newCollection is keyed by set index, so the sheet is asked for each set's kind. One entry is
// enough to light a tab: a new item in a set of type 2 puts the dot on the third tab. The dots are
// set on opening only; changing tabs does not renew them.
void UI_Collection::CheckNewCollection() {
    bool flags[Kinds] = {};
    AssetManager& assets = AssetManager::Instance();
    for (const auto& [index, marks] : Collections::Instance().newCollection)
        if (const auto* set = assets.asset_collection.list.Find(index);
            set && set->type >= 0 && set->type < Kinds)
            flags[set->type] = true;
    UI_Tabs* bar = tabs.TryGet();
    UI_Stage* hud = UI_Stage::Instance();
    if (!bar || !hud) return;
    for (int i = 0; i < Kinds && i < bar->gameObject().childCount(); ++i)
        hud->SetDotMark(*bar->gameObject().TryGetChild(i), flags[i], 0, 0);
}

// _isContinue goes straight to StartScroll: true when the screen opens, false when a tab is
// pressed. The list's length is set before it starts, since each kind has its own number of sets.
void UI_Collection::ShowUI(bool _isContinue) {
    Collections::Instance().CheckCollectionAll(slotIndex, false);
    if (UI_Tabs* bar = tabs.TryGet(); bar && SampleBodies::Exists()) {
        bar->SetIndex_NoExecute(slotIndex);
        Vec3 at = gameObject().InverseTransformPoint(bar->TopOf(slotIndex));
        // The tab's top is turned into this screen's own space, and its depth is then replaced so
        // that the cat stands at the same z on whichever tab is chosen.
        at.z = CatTabZ;
        SampleBodies::Instance().StandOn(gameObject(), at, true);
    }
    if (UIWrapContent* list = wrapContent.TryGet()) {
        list->SetMaxIndex(int(Sets().size()));
        list->StartScroll(_isContinue, 0, false);
    }
}

void UI_Collection::OnTab() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (id < 0 || id >= Kinds) return;
    // slotIndex has to change before ShowUI, because Sets and ItemLook read it while the cards are
    // filled. An id outside 0 to 3 leaves the current tab as it is.
    slotIndex = id;
    ShowUI(false);
}

// Icons are made on demand and stay with their card for later sets. Asking for position 4 when the
// area has two children makes icon2, icon3 and icon4 and returns the last, so that child number
// and item position stay equal.
GameObject* UI_Collection::IconAt(Row& row, int i) {
    GameObject* area = row.iconArea.TryGet();
    if (!area) return nullptr;
    if (i < area->childCount()) return area->TryGetChild(i);
    GameObject* model = bt_icon.TryGet();
    if (!model) return nullptr;
    GameObject* copy = nullptr;
    while (area->childCount() <= i) {
        copy = GameObject::Instantiate(*model, area);
        copy->SetName("icon" + std::to_string(area->childCount() - 1));
        copy->AddComponent<ButtonHelper>();
        ListRows::OnClick(copy, *this, &M::UIOnMiniPopup);
    }
    return copy;
}

// A kind with fewer sets than there are cards leaves some cards without a set, and those are
// hidden. A hidden card comes back on as soon as it is given a valid index.
void UI_Collection::SetItemData(GameObject& go, int, int realIndex) {
    Row* row = RowOf(go);
    const auto& sets = Sets();
    if (!row || realIndex < 0 || realIndex >= int(sets.size())) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    const Entity_Collection::Param& set = *sets[size_t(realIndex)];
    const std::vector<std::string> items = ItemTexts(set.value);
    const int n = int(items.size());
    const auto& saved = PlayerState::Instance().mGameData.collections;
    auto found = saved.find(set.index);
    std::vector<bool> flags = found != saved.end() ? found->second : std::vector<bool>(size_t(n), false);
    // The saved flags are fitted to the sheet's item count: two saved flags for a set that now has
    // three items leave the third as not collected. A set never saved starts with all flags false.
    flags.resize(size_t(n), false);
    bool complete = true;
    for (bool flag : flags)
        complete = complete && flag;
    if (GameObject* area = row->iconArea.TryGet()) {
        // The card may have shown a longer set before, so all its icons go off first and only the
        // positions in use are switched on again below.
        for (int i = 0; i < area->childCount(); ++i)
            area->TryGetChild(i)->SetActive(false);
        // The icons stand from the area's right end; the area stands so that they are centred on the row.
        const Vec3 at = area->localPosition();
        // With four items the area moves to x = 104 * 3 / 2 = 156. Its height and depth are kept.
        area->SetLocalPosition({-IconSpan * float(n - 1) / 2, at.y, at.z});
    }
    Collections& collections = Collections::Instance();
    for (int i = 0; i < n; ++i) {
        // An empty text draws nothing but still uses up its position, so the icons after it do not
        // close the gap and the flags stay matched to their items.
        if (items[size_t(i)].empty()) continue;
        GameObject* icon = IconAt(*row, i);
        if (!icon) continue;
        const int id = std::atoi(items[size_t(i)].c_str());
        // This id is all the icon remembers of its item; UIOnMiniPopup reads it back when the icon
        // is pressed.
        if (auto* helper = icon->GetComponent<ButtonHelper>()) helper->id = id;
        // The count runs backwards so that items read from left to right: of four items, the first
        // gets place 3 and the last gets place 0, the right end.
        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX2(n - 1 - i, IconSpan, 0));
        icon->SetActive(true);
        DrawIcon(*icon, id, flags[size_t(i)], collections.IsNewCollection(set.index, i));
    }
    DrawAbility(*row, set, complete);
}

void UI_Collection::DrawIcon(GameObject& icon, int id, bool collected, bool isNew) {
    const Look look = ItemLook(slotIndex, id);
    if (Sprite* picture = ScreenParts::PartOf<Sprite>(icon, "picture")) {
        picture->SetAtlas(look.atlas);
        picture->SetSprite(look.sprite);
        picture->width = picture->height = look.size;
        // Icons are reused across tabs, so size and turn are set for every kind; otherwise a cat
        // drawn where a fish had been would keep the fish's slant.
        picture->gameObject().SetLocalEulerAngles({0, 0, look.turn});
        // An item not collected yet shows as a grey shape.
        picture->GrayScale(!collected);
    }
    if (Sprite* frame = ScreenParts::PartOf<Sprite>(icon, "frame")) {
        frame->SetSprite(collected ? ViewStrings::Btn_Green : ViewStrings::Btn_Gray);
        frame->color = collected ? ViewColors::White : ViewColors::FaintWhite;
    }
    if (GameObject* check = icon.Find("check")) check->SetActive(collected);
    if (GameObject* mark = icon.Find("new")) mark->SetActive(collected && isNew);
}

void UI_Collection::DrawAbility(Row& row, const Entity_Collection::Param& set, bool complete) {
    const Entity_Ability::Param* ability = AssetManager::Instance().asset_ability.list.Find(set.ability);
    if (!ability) return;
    if (Label* title = row.lb_title.TryGet())
        title->SetText(Localization::Get("collection" + std::to_string(set.index)));
    if (Label* line = row.lb_ability.TryGet()) {
        // The ability is spelled out for an unfinished set too; only the colours tell whether it
        // is complete.
        line->SetText(Abilities::Instance().GetAbilityTxt(ability->index, set.abilityLv, AbilityGap));
        line->color = complete ? ViewColors::ActiveFont : ViewColors::DisableFontForCollection;
    }
    Tint(row.titleBg, complete ? ViewColors::White : ViewColors::FaintBlack);
    Tint(row.abilityBg, complete ? ViewColors::White : ViewColors::FaintBlackForStar);
    Tint(row.underBg, complete ? ViewColors::DisableGauge : ViewColors::FaintBlack);
    ScreenParts::Show(row.newMark, complete && Collections::Instance().IsNewAllCollection(set.index));
}

// One handler serves the icons of every tab. The id means nothing by itself: slotIndex decides
// whether it is looked up as a cat type, a fish, a piece of furniture or equipment.
void UI_Collection::UIOnMiniPopup() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    AssetManager& assets = AssetManager::Instance();
    UI_Control& screens = UI_Control::Instance();
    switch (slotIndex) {
    case Collections::CatTypeKind:
        screens.UIOn_MiniPopUP(FoodAtlas, ViewStrings::CatIconSpriteName(id),
                               Localization::Get("catType" + std::to_string(id)), "", "", 0, false);
        return;
    case Collections::FishKind: {
        // A fish is named by its row of the fish sheet.
        const auto* row = assets.asset_fish.list.Find(id);
        screens.UIOn_MiniPopUP(FishAtlas, Format(FishSprite, id), row ? Localization::Get(row->name) : "", "",
                               "", 0, false);
        return;
    }
    case Collections::FurnitureKind:
        // A press on a question mark opens nothing while furniture sales are closed.
        if (!OpenContents::OpenFurnitureSales) return;
        if (const auto* row = assets.asset_furniture.list.Find(id))
            screens.UIOn_MiniPopUP(GameExtensions::Atlas(*row), row->resName,
                                   Localization::Get("furnitureType" + std::to_string(row->subType)), "", "",
                                   0, false);
        else
            screens.UIOn_MiniPopUP(ItemAtlas, "", "", "", "", 0, false);
        return;
    default:
        if (const auto* row = assets.asset_equip.list.Find(id))
            screens.UIOn_MiniPopUP(GameExtensions::Atlas(*row), row->resName,
                                   Localization::Get("title_" + row->resName), "", "", 0, false);
        else
            screens.UIOn_MiniPopUP(ItemAtlas, "", "", "", "", 0, false);
        return;
    }
}

} // namespace mb
