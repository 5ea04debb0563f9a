/*
 * Shows the picture book: a tab for each book, a list of its entries, and a reward button on each
 * entry not claimed yet. Cat entries use a list with one picture per row; the other books use a
 * second list whose rows each hold a strip of icons, so filling a row starts a list inside the
 * list. ButtonHelper ids carry the data from drawing to pressing: a row holds its entry's index, a
 * strip its entry's position in the book, and an icon its item's value. OnTab sets slotIndex and
 * _bookType together, and these choose the list and its entries. Awake has to build the rows
 * before ShowUI can fill them, while PictureBook keeps what is claimed and what is new.
 */
#include "ui/book/UI_PictureBook.h"

#include "cats/SampleBodies.h"
#include "collections/PictureBook.h"
#include "economy/RewardTitles.h"
#include "economy/Rewards.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/defRewardType.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

using M = UI_PictureBook;
// RewardAsset and UIOnMiniPopup are not in this table because MakeRow and AddIcons attach them to
// the copied buttons in code.
const RegisterComponent<UI_PictureBook> registration("UI_PictureBook",
                                                     {{"OnStartUI", &M::OnStartUI},
                                                      {"OnCloseUI", &M::OnCloseUI},
                                                      {"OnTab", &M::OnTab},
                                                      {"OnClose", &M::OnClose},
                                                      {"OpenCollection", &M::OpenCollection}});

constexpr int Books = int(PictureBookType::End);
constexpr int TitleY = 700;
// The cat stands on the chosen tab a little in front of the window.
constexpr float CatTabZ = 100;
// A tab's caption and face are a little narrower than the tab, its press box narrower still.
constexpr int CaptionInset = 20, PressInset = 30, CaptionHeight = 60, TabHeight = 100;

// Each book's title icon and the keys of its entries' names and descriptions, numbered by the
// entry's text index. Cat entries take the cat type's own name.
struct BookLook {
    const char* icon;
    const char* menuKey;
};
// Indexed by the book type's number, so the order here has to follow PictureBookType. A book added
// to the enum without a line here would be left with null pointers for its icon and key.
constexpr BookLook Looks[Books] = {
    {"pictureBook_cate_cat", "tab_bookCat"},    {"pictureBook_cate_equip", "equipment"},
    {"pictureBook_cate_funiture", "furniture"}, {"pictureBook_cate_prop", "FurnitureCattower"},
    {"pictureBook_cate_skin", "skin"},          {"pictureBook_cate_timer", "timer"},
};
constexpr const char* EntryTitle = "book{0}";
constexpr const char* EntryInfo = "info_book{0}";
constexpr const char* CatTitle = "catType{0}";
constexpr const char* CatAtlas = "atlas_food";
constexpr const char* CountText = "x {0}";
constexpr const char* UnknownAtlas = "atlas_ui1";
constexpr const char* UnknownSprite = "icon_question";

// Guards every use of a book type as an index into Looks; End itself is already out of range.
bool ValidBook(PictureBookType type) {
    return int(type) >= 0 && int(type) < Books;
}

template <class T>
T* Part(GameObject& root, const char* path) {
    return ScreenParts::PartOf<T>(root, path);
}

// Adds the helper when the object has none, so it can be called on tabs and buttons again and
// again without piling up components.
void SetId(GameObject& object, int id) {
    auto* helper = object.GetComponent<ButtonHelper>();
    (helper ? helper : object.AddComponent<ButtonHelper>())->id = id;
}

void Lit(Sprite* frame, const Ref<GameObject>& mark, Sprite* picture, bool lit) {
    if (frame) frame->SetSprite(lit ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    ScreenParts::Show(mark, lit);
    // What is not owned yet shows as a grey shape.
    if (picture) picture->GrayScale(!lit);
}

} // namespace

void UI_Control::UIOn_PictureBook() {
    Open(eGUISetID::PictureBook);
}

std::string UI_PictureBook::MenuText(PictureBookType type) {
    return ValidBook(type) ? Localization::Get(Looks[int(type)].menuKey) : std::string();
}

// Cats have no reward type and give -1, which is why UIOnMiniPopup deals with the cat book before
// it asks for one.
int UI_PictureBook::RewardTypeFromBookType(PictureBookType type) {
    switch (type) {
    case PictureBookType::Equip:
        return defRewardType::EQUIP;
    case PictureBookType::Furniture:
        return defRewardType::FURNITURE;
    case PictureBookType::TowerProp:
        return defRewardType::TOWER_PROP;
    case PictureBookType::WorkSkin:
        return defRewardType::SKIN_WORK;
    case PictureBookType::TimerSkin:
        return defRewardType::SKIN_TIMER;
    default:
        return -1;
    }
}

void UI_PictureBook::Awake() {
    // Rows are grouped by book in sheet order, and a row with an unknown type is dropped. Only
    // pointers are kept, so the sheet has to outlive this screen.
    for (const Entity_PictureBook::Param* row : AssetManager::Instance().asset_PictureBook.list)
        if (ValidBook(row->type)) dicAssetPictureBook[row->type].push_back(row);
    if (GameObject* icon = bt_icon.TryGet()) icon->SetActive(false);
    struct List {
        Ref<GameObject>& model;
        Ref<UIWrapContent>& wrap;
        int count;
        bool single;
        void (UI_PictureBook::*fill)(GameObject&, int, int);
    };
    // Both lists are set up the same way and differ only in row count, row kind and fill method.
    // If one lacks its model or its list it is skipped, and the other is still built.
    for (List list : {List{list_single, wrapContent_single, SingleRows, true, &M::SetItemData_Single},
                      List{list_set, wrapContent_set, SetRows, false, &M::SetItemData_Set}}) {
        GameObject* model = list.model.TryGet();
        UIWrapContent* wrap = list.wrap.TryGet();
        if (!model || !wrap) continue;
        for (GameObject* copy : ListRows::CopyModel(*model, *wrap, list.count)) {
            copy->AddComponent<ButtonHelper>();
            // The rows of both lists share one vector. RowOf tells them apart by object address,
            // so no row has to know its list.
            rows.push_back(MakeRow(*copy, list.single));
        }
        wrap->InitScroll();
        ListRows::FillWith(*wrap, *this, list.fill);
    }
}

// One Row type serves both kinds of row. Parts are looked up once here, and the drawing code tests
// those it needs before using them.
UI_PictureBook::Row UI_PictureBook::MakeRow(GameObject& copy, bool single) {
    Row row;
    row.root = &copy;
    row.bt_cat = copy.Find("bt_cat");
    row.catMark = copy.Find("bt_cat/mark");
    row.catPicture = Part<Sprite>(copy, "bt_cat/picture");
    row.catFrame = Part<Sprite>(copy, "bt_cat/frame");
    row.icon_title = Part<Sprite>(copy, "title/icon");
    row.lb_title = Part<Label>(copy, "title/txt");
    row.lb_info = Part<Label>(copy, "info");
    row.bt_reward = copy.Find("bt_reward");
    row.rewardFace = Part<Sprite>(copy, "bt_reward");
    row.rewardCaption = Part<Label>(copy, "bt_reward/txt");
    row.check_img = copy.Find("check");
    row.strip = copy.Find("strip");
    row.icons = Part<UIWrapContent>(copy, "strip/grid");
    // Only a single row has one picture to press. In a set row the icons open the popup instead,
    // and AddIcons attaches the handler to each of them.
    if (single) ListRows::OnClick(row.bt_cat.TryGet(), *this, &M::UIOnMiniPopup);
    ListRows::OnClick(row.bt_reward.TryGet(), *this, &M::RewardAsset);
    // This helper will hold the entry's position, which EntryOfStrip reads to find out whose icons
    // are being drawn.
    if (UIWrapContent* strip = row.icons.TryGet()) strip->gameObject().AddComponent<ButtonHelper>();
    return row;
}

UI_PictureBook::Row* UI_PictureBook::RowOf(const GameObject& go) {
    for (Row& row : rows)
        if (row.root.TryGet() == &go) return &row;
    return nullptr;
}

// Searches the icons of all strips together. The pointer is for use at once: AddIcons appends to
// the same vector, which can move its elements.
UI_PictureBook::Icon* UI_PictureBook::IconOf(const GameObject& go) {
    for (Icon& icon : icons)
        if (icon.root.TryGet() == &go) return &icon;
    return nullptr;
}

// A book without entries gets the static empty list, so callers can take the size or an element
// range without a special case.
const std::vector<const Entity_PictureBook::Param*>& UI_PictureBook::Entries() const {
    static const std::vector<const Entity_PictureBook::Param*> none;
    auto found = dicAssetPictureBook.find(_bookType);
    return found == dicAssetPictureBook.end() ? none : found->second;
}

void UI_PictureBook::OnStartUI() {
    CheckNewPictureBook();
    ShowUI(true);
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("PICTURE BOOK", Localization::Get("title_pictureBook"), TitleY, false);
}

void UI_PictureBook::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    PictureBook::Instance().CheckAllPictureBooks();
}

void UI_PictureBook::OnClose() {
    UI_Control::Instance().CloseUI(eGUISetID::PictureBook);
}

// The collections open over the book, which comes back when they close.
void UI_PictureBook::OpenCollection() {
    UI_Control::Instance().UIOn_Collection();
}

void UI_PictureBook::CheckNewPictureBook() {
    // OnTab takes this count as its upper limit, so it has to be set before a tab press can be
    // accepted.
    _tabCount = Books;
    UI_Tabs* bar = tabs.TryGet();
    if (!bar) return;
    GameObject& strip = bar->gameObject();
    for (int i = 0; i < strip.childCount(); ++i) {
        GameObject* tab = strip.TryGetChild(i);
        tab->SetActive(i < _tabCount);
        if (i >= _tabCount) continue;
        // A tab's position, its id and its book type are the same number; OnTab relies on this
        // when it turns the id back into a book.
        SetId(*tab, i);
        if (Label* caption = Part<Label>(*tab, "txt")) caption->SetText(MenuText(PictureBookType(i)));
        SetTabDot(i, PictureBook::Instance().HaveNewPictureBook(PictureBookType(i)));
    }
    // The widths come last because SetSizeTabs counts only the tabs left switched on by the loop
    // above.
    SetSizeTabs(strip, _tabCount);
}

void UI_PictureBook::SetSizeTabs(GameObject& bar, int viewCount) {
    // The number of tabs is itself the index into TabSize, so a count without a width there leaves
    // the layout as it is.
    if (viewCount < 1 || viewCount >= int(std::size(TabSize))) return;
    const int w = TabSize[viewCount];
    int k = 0;
    for (int i = 0; i < bar.childCount(); ++i) {
        GameObject* tab = bar.TryGetChild(i);
        if (!tab->activeSelf()) continue;
        if (Button* press = tab->GetComponent<Button>())
            press->hitSize = {float(w - PressInset), float(TabHeight)};
        if (Label* caption = Part<Label>(*tab, "txt")) {
            caption->width = float(w - CaptionInset);
            caption->height = CaptionHeight;
        }
        if (Sprite* face = Part<Sprite>(*tab, "bg")) {
            face->width = float(w);
            face->height = TabHeight;
        }
        // The tabs are centred on the bar's origin, with k counting visible tabs only. Six tabs of
        // width 100, for example, would start at -(100 * 5) / 2 = -250 and go in steps of 100 up
        // to 250.
        tab->SetLocalPosition({float(-(w * (viewCount - 1)) / 2 + k * w), 0, 0});
        ++k;
    }
}

void UI_PictureBook::SetTabDot(int index, bool dotOn) {
    UI_Tabs* bar = tabs.TryGet();
    UI_Stage* hud = UI_Stage::Instance();
    if (!bar || !hud || index < 0 || index >= bar->gameObject().childCount()) return;
    hud->SetDotMark(*bar->gameObject().TryGetChild(index), dotOn, 0, 0);
}

// Called on opening, on a tab change and after a claim. _isContinue is false only for the tab
// change, where the list turns to another book.
void UI_PictureBook::ShowUI(bool _isContinue) {
    PictureBook::Instance().CheckPictureBook(_bookType, false);
    if (UI_Tabs* bar = tabs.TryGet(); bar && SampleBodies::Exists()) {
        bar->SetIndex_NoExecute(slotIndex);
        Vec3 at = gameObject().InverseTransformPoint(bar->TopOf(slotIndex));
        // Only the place across the window is taken from the tab; the depth is replaced by a fixed
        // one.
        at.z = CatTabZ;
        SampleBodies::Instance().StandOn(gameObject(), at, true);
    }
    const bool single = _bookType == PictureBookType::CatType;
    // Exactly one of the two lists is shown for a book. The other has its scroll view switched off
    // and is not filled, and the chosen one is switched on before it starts.
    for (auto [wrap, shown] :
         {std::pair{wrapContent_single.TryGet(), single}, std::pair{wrapContent_set.TryGet(), !single}}) {
        if (!wrap) continue;
        if (ScrollView* scroll = wrap->GetScrollView()) scroll->gameObject().SetActive(shown);
        if (!shown) continue;
        wrap->SetMaxIndex(int(Entries().size()));
        wrap->StartScroll(_isContinue, 0, false);
    }
}

void UI_PictureBook::OnTab() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (id < 0 || id >= _tabCount) return;
    // Both fields have to change together: slotIndex places the cat and the dot, while _bookType
    // selects the entries. Changing only one would show one book under another's tab.
    slotIndex = id;
    _bookType = PictureBookType(id);
    ShowUI(false);
}

// Draws what both kinds of row have in common and returns true when the entry's reward has already
// been claimed. An entry that can be claimed now, or not yet, returns false.
bool UI_PictureBook::SetListItem_ReturnCanReward(const Entity_PictureBook::Param& asset, Row& row) {
    // The entry's index goes on the row's root, where RewardAsset finds it through the parent of
    // the pressed button.
    if (GameObject* root = row.root.TryGet())
        if (auto* helper = root->GetComponent<ButtonHelper>()) helper->id = asset.index;
    PictureBook& book = PictureBook::Instance();
    const bool claimed = book.OwnPictureBookData(asset.index);
    ScreenParts::Show(row.bt_reward, !claimed);
    ScreenParts::Show(row.check_img, claimed);
    if (ValidBook(_bookType)) {
        if (Sprite* icon = row.icon_title.TryGet()) icon->SetSprite(Looks[int(_bookType)].icon);
        // A cat entry whose first value is 3 takes its title from "catType3". Any other entry, and
        // a cat entry without values, goes by its text index: 12 gives "book12".
        std::string title = _bookType == PictureBookType::CatType && !asset.limitValue.empty()
                                ? Localization::Get(Format(CatTitle, asset.limitValue.front()))
                                : Localization::Get(Format(EntryTitle, asset.textIndex));
        if (Label* label = row.lb_title.TryGet()) label->SetText(title);
        if (Label* label = row.lb_info.TryGet())
            label->SetText(Localization::Get(Format(EntryInfo, asset.textIndex)));
    }
    // The reward button is hidden on a claimed entry, so its face and caption need no update.
    if (claimed) return true;
    // The button is shown even before the entry can be claimed, only in grey, so the player sees
    // the reward beforehand.
    const bool claimable = book.IsNewAllPictureBook(asset.index);
    if (Sprite* face = row.rewardFace.TryGet())
        face->SetSprite(claimable ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    if (Label* caption = row.rewardCaption.TryGet()) {
        caption->SetText(NumberTexts::Instance().GetMoneyCost(GameExtensions::MoneyType(asset.rewardType),
                                                              asset.rewardValue));
        caption->outlineColor = claimable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
    return false;
}

// Finds the row and the entry in one step and hides the object when either is missing. A non-null
// result means that row is set too; after a null result row may be null and must not be used.
const Entity_PictureBook::Param* UI_PictureBook::ShowRow(GameObject& go, int realIndex, Row*& row) {
    row = RowOf(go);
    const auto& entries = Entries();
    const bool shown = row && realIndex >= 0 && realIndex < int(entries.size());
    go.SetActive(shown);
    return shown ? entries[size_t(realIndex)] : nullptr;
}

void UI_PictureBook::SetItemData_Single(GameObject& go, int, int realIndex) {
    // The two lists share _bookType, so a fill call for this list while another book is open is
    // ignored.
    if (_bookType != PictureBookType::CatType) return;
    Row* row = nullptr;
    const Entity_PictureBook::Param* shown = ShowRow(go, realIndex, row);
    if (!shown) return;
    const Entity_PictureBook::Param& entry = *shown;
    const int catType = entry.limitValue.empty() ? 0 : entry.limitValue.front();
    if (GameObject* button = row->bt_cat.TryGet()) SetId(*button, catType);
    const bool claimed = SetListItem_ReturnCanReward(entry, *row);
    // A cat entry stands for one cat, so position 0 is the only one asked about. A claimed entry
    // is lit whatever its new mark says.
    const bool lit = claimed || PictureBook::Instance().IsNewPictureBook(entry.index, 0);
    Sprite* picture = row->catPicture.TryGet();
    if (picture) picture->SetSprite(ViewStrings::CatIconSpriteName(catType));
    Lit(row->catFrame.TryGet(), row->catMark, picture, lit);
}

// Strips only grow: a row with three icons that now needs five gets icon3 and icon4, and one that
// needs fewer keeps the rest, which SetIconData hides when their index is out of range.
void UI_PictureBook::AddIcons(Row& row, int count) {
    UIWrapContent* strip = row.icons.TryGet();
    GameObject* model = bt_icon.TryGet();
    if (!strip || !model) return;
    const int have = strip->gameObject().childCount();
    if (have >= count) return;
    for (int i = have; i < count; ++i) {
        GameObject* copy = GameObject::Instantiate(*model, &strip->gameObject());
        copy->SetName("icon" + std::to_string(i));
        // The model was switched off in Awake, so the copy is switched on explicitly.
        copy->SetActive(true);
        copy->AddComponent<ButtonHelper>();
        ListRows::OnClick(copy, *this, &M::UIOnMiniPopup);
        icons.push_back(
            {copy, copy->Find("mark"), Part<Sprite>(*copy, "picture"), Part<Sprite>(*copy, "frame")});
    }
    ListRows::FillWith(*strip, *this, &M::SetIconData);
    strip->InitScroll();
    strip->SetCalculate_Old(false);
}

void UI_PictureBook::SetItemData_Set(GameObject& go, int, int realIndex) {
    if (_bookType == PictureBookType::CatType || !ValidBook(_bookType)) return;
    Row* row = nullptr;
    const Entity_PictureBook::Param* shown = ShowRow(go, realIndex, row);
    if (!shown) return;
    const Entity_PictureBook::Param& entry = *shown;
    const int n = int(entry.limitValue.size());
    UIWrapContent* strip = row->icons.TryGet();
    if (!strip) return;
    // The strip holds the position within the book, not the entry's index. It has to be written
    // before the strip starts, or SetIconData would draw the icons of the entry this row showed
    // before.
    if (auto* helper = strip->gameObject().GetComponent<ButtonHelper>()) helper->id = realIndex;
    // The number of icon objects is capped at maxIconItem, while SetMaxIndex below still gets the
    // full count; a longer entry shares its icons out as the strip scrolls.
    AddIcons(*row, std::min(maxIconItem, n));
    // The strip is filled before the entry's claim state is drawn, which the icons read.
    SetListItem_ReturnCanReward(entry, *row);
    strip->SetMaxIndex(n);
    // The strip does not continue from where it was, since the row may have shown a different
    // entry until now.
    strip->StartScroll(false, 0, false);
    if (ScrollView* scroll = strip->GetScrollView()) {
        scroll->RestrictWithinBounds(true);
        // Dragging is allowed only when the entry has more values than fit in view.
        scroll->SetEnabled(n > viewIconCount);
    }
}

// The id is checked against the open book's entries, since a strip may still hold a position from
// a longer book.
const Entity_PictureBook::Param* UI_PictureBook::EntryOfStrip(const GameObject& list) const {
    const int at = ButtonHelper::IdOf(&list);
    const auto& entries = Entries();
    return at >= 0 && at < int(entries.size()) ? entries[size_t(at)] : nullptr;
}

void UI_PictureBook::SetIconData(GameObject& go, int, int realIndex) {
    Icon* icon = IconOf(go);
    // Each icon was made as a child of its strip, so the parent leads to the entry.
    const GameObject* list = go.parent();
    const Entity_PictureBook::Param* entry = list ? EntryOfStrip(*list) : nullptr;
    if (!icon || !entry || realIndex < 0 || realIndex >= int(entry->limitValue.size())) {
        go.SetActive(false);
        return;
    }
    go.SetActive(true);
    const int value = entry->limitValue[size_t(realIndex)];
    PictureBook& book = PictureBook::Instance();
    // A claimed entry lights all its icons. Before that each icon is asked about by its position
    // in limitValue, not by its value.
    const bool lit = book.OwnPictureBookData(entry->index) || book.IsNewPictureBook(entry->index, realIndex);
    if (auto* helper = go.GetComponent<ButtonHelper>()) helper->id = value;
    Sprite* picture = icon->picture.TryGet();
    // The picture has to be set before the check below, which asks whether the sprite just chosen
    // exists.
    RewardTitles::Instance().SetRewardIcon(RewardTypeFromBookType(_bookType), value, picture, nullptr, "",
                                           false);
    // The tower's props are drawn with the tower; until a prop has its picture it shows as unknown.
    if (picture && _bookType == PictureBookType::TowerProp && !picture->HasSprite(picture->sprite)) {
        picture->SetAtlas(UnknownAtlas);
        picture->SetSprite(UnknownSprite);
    }
    Lit(icon->frame.TryGet(), icon->mark, picture, lit);
}

void UI_PictureBook::RewardAsset() {
    Button* pressed = Button::current();
    const GameObject* button = pressed ? &pressed->gameObject() : nullptr;
    // The button has no entry id of its own; the row it sits in carries it.
    const int id = ButtonHelper::IdOf(button ? button->parent() : nullptr);
    PictureBook& book = PictureBook::Instance();
    // Asked again on the press because the grey button takes presses too; an entry that cannot be
    // claimed ends here.
    if (!book.IsNewAllPictureBook(id)) return;
    const auto& entries = Entries();
    // Only the open book is searched, so an id that belongs to another book grants nothing.
    auto entry =
        std::find_if(entries.begin(), entries.end(), [id](const auto* row) { return row->index == id; });
    if (entry == entries.end()) return;
    // The claim is recorded before the list is drawn again, so that the row comes back with its
    // check mark in place of the button.
    book.AddPictureBookData(id);
    Rewards::Instance().GetReward((*entry)->rewardType, (*entry)->rewardValue, false, "", false, false);
    ShowUI(true);
    // The claim may have been the last one waiting in this book, so its dot is worked out afresh.
    // The other tabs are not affected.
    SetTabDot(slotIndex, book.HaveNewPictureBook(_bookType));
}

// Serves the cat button of a single row and the icons of a strip. The id is a cat type in the cat
// book and the reward's value in the others.
void UI_PictureBook::UIOnMiniPopup() {
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (!ValidBook(_bookType)) return;
    UI_Control& screens = UI_Control::Instance();
    if (_bookType == PictureBookType::CatType) {
        screens.UIOn_MiniPopUP(CatAtlas, ViewStrings::CatIconSpriteName(id),
                               Localization::Get(Format(CatTitle, id)), "", "", 0, false);
        return;
    }
    const int reward = RewardTypeFromBookType(_bookType);
    RewardTitles& titles = RewardTitles::Instance();
    RewardTitles::Icon icon = titles.GetRewardIcon(reward, id, false);
    auto [title, info] = titles.GetRewardTitle(reward, id, false);
    // An amount of "5" is shown as "x 5"; without an amount the line stays empty.
    screens.UIOn_MiniPopUP(icon.atlas, icon.sprite, title, info,
                           icon.amount.empty() ? "" : Format(CountText, icon.amount), 0, false);
}

} // namespace mb
