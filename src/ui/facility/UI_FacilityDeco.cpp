// The facility screen's decoration menu: the looks the shown work place may wear (its skin, lamp,
// sign and timer), or for an event place its stages, each owned one put on with one press and each
// locked one leading to what unlocks it.
#include "collections/Decorations.h"
#include "collections/MonthlyEvents.h"
#include "collections/SeasonEvents.h"
#include "collections/SkinOffers.h"
#include "collections/Skins.h"
#include "economy/Costs.h"
#include "economy/Currencies.h"
#include "economy/Work.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "stage/WorkWorker.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/facility/UI_Facility.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// The first two types matter to SetSubTabs, which asks more than one look of a place before a tab
// shows; the third lets CheckSkinData list stages the place has not reached yet.
constexpr int KittenHouseType = 13, PotType = 1, SeasonEventType = 12;
// The basic look is every place's own: its row of the look sheet is shared by all places, so its
// card shows this place's own picture rather than the row's.
constexpr int BasicLook = 0;
constexpr const char* PlacePictures = "atlas_build";
constexpr const char* PlacePicture = "build{0}";
// Season-time rows of these types run the season's exchange shop; the others its event screen.
constexpr int ShopSeasonType = 5, ShopSeasonType2 = 2;
// Shop rows from this type on belong to the curios shop.
constexpr int CuriosShopType = 100;
// The row's parts: its icon, the lock panel (with its label), the button (caption and price) and
// the mark shown when nothing is locked, and the line of the look in use.
enum RowPart { Icon = 1, Lock = 2, RowButton = 3, Mark = 4, InUse = 5 };
// These are child positions inside the lock panel and inside the button, not inside the row, so
// they are looked up from those parts. Reordering the children breaks the lookup.
constexpr int LockLabel = 1, Caption = 0, Price = 1;
// The list shows about five rows; near its ends it starts at the end rather than past it.
constexpr int PlainStart = 4, WindowRows = 5, PushFrom = 6;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives the row's place in the list, or -1 when the kind is not listed. EquippedDecoRow passes
// that -1 on, and DecoScrollStart turns it into a start at the top.
template <class Rows>
int PositionOf(const Rows& rows, int kind) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->index == kind) return int(i);
    return -1;
}

template <class Row>
const Row* RowOf(const std::vector<const Row*>& rows, int kind) {
    int at = PositionOf(rows, kind);
    // The -1 has to be caught before the cast, because as a size_t it would become a huge index.
    return at < 0 ? nullptr : rows[size_t(at)];
}

template <class Row>
void Offer(const SheetList<Row>& sheet, const std::vector<int>& kinds, const std::vector<int>& owned,
           std::vector<const Row*>& out) {
    // A kind without a sheet row is skipped, and ownership is handed to IsSkinOffered along with
    // the row. Rows are appended to whatever the list holds, so CheckSkinData clears the lists
    // first.
    for (int kind : kinds)
        if (const auto* row = sheet.Find(kind))
            if (IsSkinOffered(*row, Contains(owned, kind))) out.push_back(row);
    // Sorting comes last, so positions taken from the finished list, such as the guide's, are the
    // positions the rows are drawn at.
    SortSkinOffers(out);
}

GameObject* Part(GameObject& row, int index) {
    return row.TryGetChild(index);
}

using ScreenParts::PartOf;

// What one row shows, worked out before it is drawn.
struct RowLook {
    std::string icon;
    std::string atlas = "atlas_item";
    // Either a price or a needed level, depending on kind; -1 when the row has neither.
    int value = -1;
    int money = defMoneyType::GEM;
    bool button = true;
    bool locked = false;
    // Read as a HowAquireKind by the caption switch in SetItemData. It stays 0 for a look that is
    // already the player's, even if its sheet row names another way to gain it.
    int kind = 0;
};

// A look of the skin sheets: equipped, owned, or locked by how it is gained.
template <class SkinRow>
void LookOfSkin(RowLook& look, const SkinRow& row, int equipped, bool owned, int workLevel,
                void (Skins::*grant)(int)) {
    look.icon = row.resName;
    // The look in use is tested before ownership. With the button off and nothing locked,
    // SetItemData shows the in-use line for it.
    if (row.index == equipped) {
        look.button = false;
        return;
    }
    // An owned look keeps the defaults: button on, no lock, kind 0.
    if (owned) return;
    const HowAquireKind how = HowAquireKind(row.howAquire);
    look.kind = row.howAquire;
    switch (how) {
    case HowAquireKind::Lv:
        look.value = row.howAquire_Value;
        // With a needed level of 50, a place at level 49 shows the lock and no button, while at
        // level 50 the look is granted during this very draw. SelectSkin depends on that grant,
        // since it does nothing for a level look that is not in the owned list.
        if (workLevel < look.value) {
            look.locked = true;
            look.button = false;
        } else {
            // A level look comes with the level: it is the player's as soon as its row shows.
            (Skins::Instance().*grant)(row.index);
            look.kind = 0;
        }
        break;
    case HowAquireKind::Gem:
        // The button stays on although the look is locked, because the button carries the price
        // and starts the purchase.
        look.value = row.howAquire_Value;
        look.money = defMoneyType::GEM;
        look.locked = true;
        break;
    // The other ways of gaining a look also keep the button, which here leads to a screen rather
    // than to a purchase; kind selects its caption.
    default:
        look.locked = true;
        break;
    }
}

// Looks bought with gems, won in a season, recommended or sold in a package: the ones with an offer.
bool IsOffered(HowAquireKind kind) {
    // The monthly pass is left out because its callers test an open time window for it instead of
    // a limit from OfferLimit. Level looks are left out too, so pressing one leads nowhere.
    return kind == HowAquireKind::Gem || kind == HowAquireKind::Event || kind == HowAquireKind::Recommend ||
           kind == HowAquireKind::Package;
}

// What the decoration action is handed for a look bought with gems (its price), won in a season
// or through recommended goods (the season it shows in) or sold in a package (the shop's period).
template <class SkinRow>
int OfferLimit(const SkinRow& row) {
    // The meaning of the result depends on the kind, and DecoAction has to be given the same kind
    // to read it correctly: 300 is a price for a gem look but a season's row for an event look.
    // Callers test IsOffered first, so they do not reach the -1.
    switch (HowAquireKind(row.howAquire)) {
    case HowAquireKind::Gem:
        return row.howAquire_Value;
    case HowAquireKind::Event:
    case HowAquireKind::Recommend:
        return row.exposePeriod_Season;
    case HowAquireKind::Package:
        return row.exposePeriod_Shop;
    default:
        return -1;
    }
}

} // namespace

// Builds the reusable rows of the decoration list once. Each copy's button needs a ButtonHelper,
// since SetItemData stores the look's id there and SelectDeco reads it back on a press.
void UI_Facility::Awake() {
    GameObject* model = item_deco_og.TryGet();
    UIWrapContent* list = _wrapContent_deco.TryGet();
    if (model && list) {
        for (GameObject* copy : ListRows::CopyModel(*model, *list, Scroll_DecoItem_Count))
            if (GameObject* button = Part(*copy, RowButton))
                if (!button->GetComponent<ButtonHelper>()) button->AddComponent<ButtonHelper>();
        // The rows are copied before the list is set up, and SetItemData is then registered as the
        // method that fills them.
        list->InitScroll();
        ListRows::FillWith(*list, *this, &UI_Facility::SetItemData);
    }
    // Every player owns the plain lamp.
    if (!Contains(DataManager::Instance().mGameData.ltLampList, 0)) Decorations::Instance().AddLamp(0);
}

// Sets the type and, on request, moves the tab bar to match without running the tab's action. With
// both equal, OnTabSub sees no change.
void UI_Facility::SetDecoType(DecoType type, bool isNoExcute) {
    _decoType = type;
    if (isNoExcute)
        if (UI_Tabs* tabs = _subTabs.TryGet()) tabs->SetIndex_NoExecute(int(type));
}

void UI_Facility::OnTabSub() {
    UI_Tabs* tabs = _subTabs.TryGet();
    // Pressing the open tab again leaves the list where it is.
    if (!tabs || tabs->tabIndex == int(_decoType)) return;
    _decoType = DecoType(tabs->tabIndex);
    ShowUI(false);
}

// Rebuilds the lists that the tabs, the row count and the rows read, so it has to run before
// SetSubTabs and ShowDeco whenever the work changes. An event place fills the stage list alone;
// any other place fills the three skin lists.
void UI_Facility::CheckSkinData() {
    _workSkinDatas.clear();
    _signSkinDatas.clear();
    _timerSkinDatas.clear();
    _eventWorkDatas.clear();
    if (!_targetWork || !_targetWork->_asset) return;
    const Entity_Work::Param& work = *_targetWork->_asset;
    AssetManager& assets = AssetManager::Instance();
    if (_targetWork->IsEventWork()) {
        std::vector<const Entity_EventWork::Param*> stages;
        for (const Entity_EventWork::Param* row : assets.asset_EventWork.list)
            if (row->workIndex == work.index) stages.push_back(row);
        // Reset before the empty test, so a place without stages does not keep the flag of the
        // work shown before it. The test also protects the front() call below.
        _isEventWork_Season = false;
        if (stages.empty()) return;
        SeasonEvents& seasons = SeasonEvents::Instance();
        // The first stage decides for the whole place, which relies on all stages of one place
        // belonging to the same season.
        _isEventWork_Season =
            seasons.IsSeasonEventActive() && stages.front()->season == seasons.GetSeasonEvent()._index;
        int level = _targetWork->_data ? _targetWork->_data->_level : 0;
        // For a place at level 3 with stages 1 to 5, a running season or the season type lists all
        // five, so the next one can be gained here. Otherwise the list ends at stage 3.
        for (const Entity_EventWork::Param* row : stages)
            if (_isEventWork_Season || work.type == SeasonEventType || row->level <= level)
                _eventWorkDatas.push_back(row);
        Sort_EventWorkData();
        return;
    }
    const GameData& game = DataManager::Instance().mGameData;
    Offer(assets.asset_WorkSkin.list, work.existWorkSkins, game.ownWorkSkins, _workSkinDatas);
    // The guide is cleared before it is looked for, so one found for the previous work does not
    // carry over.
    _workSkinGuideIndex = -1;
    _skinGuideView = false;
    // The guide applies when the screen was opened for this very work. It points at the first
    // package look in the sorted list, and without such a look it stays off.
    if (_targetWork->_data && _skinGuideId == _targetWork->_data->_id) {
        for (size_t i = 0; i < _workSkinDatas.size(); ++i)
            if (HowAquireKind(_workSkinDatas[i]->howAquire) == HowAquireKind::Package) {
                _workSkinGuideIndex = int(i);
                break;
            }
        _skinGuideView = _workSkinGuideIndex != -1;
    }
    Offer(assets.asset_SignSkin.list, work.existSignSkins, game.ownSignSkins, _signSkinDatas);
    Offer(assets.asset_TimerSkin.list, work.existTimerSkins, game.ownTimerSkins, _timerSkinDatas);
}

void UI_Facility::Sort_EventWorkData() {
    // Stages are shown in rising level, whatever their order in the sheet; the stable sort keeps
    // sheet order between equal levels.
    std::stable_sort(_eventWorkDatas.begin(), _eventWorkDatas.end(),
                     [](const auto* a, const auto* b) { return a->level < b->level; });
}

// Shows the tabs that have something to choose, moves off a hidden tab and sizes the rest. It
// reads the lists made by CheckSkinData, so those must already be those of the current work.
void UI_Facility::SetSubTabs() {
    // Zeroed before the early return, so a missing bar or work leaves no old count behind.
    _subViewCount = 0;
    UI_Tabs* tabs = _subTabs.TryGet();
    if (!tabs || !_targetWork || !_targetWork->_asset) return;
    GameObject& bar = tabs->gameObject();
    const Entity_Work::Param& work = *_targetWork->_asset;
    auto shownTab = [&](int tab) {
        switch (DecoType(tab)) {
        case DecoType::Skin:
            if (_targetWork->IsEventWork()) return !_eventWorkDatas.empty();
            // The basic look alone is enough for most places to show this tab. A place of
            // KittenHouseType with one look hides it, and with two shows it.
            return _workSkinDatas.size() >= (work.type == KittenHouseType ? 2u : 1u);
        case DecoType::Lamp:
            return work.HaveLamp();
        case DecoType::Flag:
            return false;
        case DecoType::Timer:
            // Two looks are the least that give a choice, which agrees with SelectSkinFamily
            // ignoring shorter lists.
            return _timerSkinDatas.size() >= 2 && work.type == PotType;
        default:
            return true;
        }
    };
    int first = -1;
    std::vector<bool> shown;
    for (int i = 0; i < bar.childCount(); ++i) {
        bool on = shownTab(i);
        shown.push_back(on);
        if (GameObject* tab = bar.TryGetChild(i)) tab->SetActive(on);
        if (on && first < 0) first = i;
        _subViewCount += on ? 1 : 0;
    }
    // If the lamp tab was open and the new place has no lamp, the first shown tab takes over, for
    // example the skin tab. That tab is itself shown, so later rounds of the loop do not move the
    // choice again. When no tab is shown, the type is left alone.
    for (DecoType tab : {DecoType::Skin, DecoType::Lamp, DecoType::Timer}) {
        bool hidden = size_t(tab) >= shown.size() || !shown[size_t(tab)];
        if (hidden && (_decoType == tab || _decoType == DecoType::None) && first >= 0)
            SetDecoType(DecoType(first), true);
    }
    // Widths depend on how many tabs are shown, so this follows the count; two shown tabs
    // correspond to the 368 entry of TabSize.
    SetSizeTabs(bar, _subViewCount);
}

// The skin case reads _targetWork without a test, so SetItemData checks the work before asking for
// the count.
int UI_Facility::DecoCount() const {
    switch (_decoType) {
    case DecoType::Skin:
        return int(_targetWork->IsEventWork() ? _eventWorkDatas.size() : _workSkinDatas.size());
    case DecoType::Lamp:
        return int(_lamp.size());
    case DecoType::Flag:
        return int(_signSkinDatas.size());
    case DecoType::Timer:
        return int(_timerSkinDatas.size());
    default:
        return 0;
    }
}

int UI_Facility::EquippedDecoRow() {
    Work& work = *_targetWork;
    switch (_decoType) {
    case DecoType::Skin:
        if (work.IsEventWork()) {
            int shown = work.EquipedEventSkin();
            // A stage is identified by its level, not by an index, so the level is what gets
            // compared.
            for (size_t i = 0; i < _eventWorkDatas.size(); ++i)
                if (_eventWorkDatas[i]->level == shown) return int(i);
            return -1;
        }
        return PositionOf(_workSkinDatas, work.EquipedWorkSkin());
    case DecoType::Lamp: {
        // The lamp list holds plain ids; without saved data the plain lamp 0 counts as the one in
        // use.
        auto at = std::find(_lamp.begin(), _lamp.end(), work._data ? work._data->EquipedLamp : 0);
        return at == _lamp.end() ? -1 : int(at - _lamp.begin());
    }
    case DecoType::Flag:
        return PositionOf(_signSkinDatas, work._data ? work._data->EquipedSignSkin : 0);
    case DecoType::Timer:
        return PositionOf(_timerSkinDatas, work.EquipedTimerSkin());
    default:
        return -1;
    }
}

UI_Facility::ScrollStart UI_Facility::DecoScrollStart(int selected, int count) {
    // Rows 0 to 3 are near enough to the top, and -1 for nothing equipped lands here as well.
    if (selected < PlainStart) return {0, false};
    // With 20 looks and number 8 in use, 12 remain, so the list starts at row 7 and leaves one row
    // visible above the equipped one.
    if (count - selected >= WindowRows) return {selected - 1, true};
    // The last look is its own start row: number 11 of 12 gives row 11.
    if (count == selected + 1) return {selected, true};
    // Here two to four rows remain, counting the selected one. Number 9 of 12 starts at row 7 with
    // a push, while number 8 of 11 starts at row 6 without one. Since selected is at least 4,
    // count is at least 6 and the row cannot be negative.
    int row = count - WindowRows;
    return {row, row > PushFrom};
}

// Works out the start row and hands the list its length. CheckSkinData must have run for the shown
// work, because the stored lists are read here without being rebuilt, except for the lamps.
void UI_Facility::ShowDeco(bool _isContinue) {
    if (_decoType == DecoType::Lamp) {
        // Copied afresh on each showing, so newly gained lamps appear, and sorted by id as a copy
        // so the saved order is untouched. This must precede EquippedDecoRow and DecoCount, which
        // both read _lamp.
        _lamp = DataManager::Instance().mGameData.ltLampList;
        std::sort(_lamp.begin(), _lamp.end());
    }
    bool eventSkin = _decoType == DecoType::Skin && _targetWork->IsEventWork();
    if (eventSkin) _skinGuideView = false;
    // A continued view does not search for the equipped look; it passes row 0 without a push,
    // together with the continue flag.
    int selected = _isContinue ? 0 : EquippedDecoRow();
    if (_skinGuideView && !eventSkin) {
        // From another tab the guide first points at the skin tab, if that is shown. On the skin
        // tab the package row is looked up again, and SetItemData puts the guide on its button.
        if (_decoType != DecoType::Skin) {
            GameObject* tab = _subTabs ? _subTabs->gameObject().TryGetChild(int(DecoType::Skin)) : nullptr;
            if (tab && tab->activeSelf())
                if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOn(tab, 0, false);
        } else {
            for (size_t i = 0; i < _workSkinDatas.size(); ++i)
                if (HowAquireKind(_workSkinDatas[i]->howAquire) == HowAquireKind::Package) {
                    _workSkinGuideIndex = int(i);
                    break;
                }
        }
    }
    UIWrapContent* list = _wrapContent_deco.TryGet();
    if (!list) return;
    int count = DecoCount();
    ScrollStart start = DecoScrollStart(selected, count);
    list->SetMaxIndex(count);
    list->StartScroll(_isContinue, start.row, start.momentum);
}

// Fills one recycled row in two steps: the type's case works out a RowLook, then the shared part
// below draws it. Since a row is reused for other looks, each part must be set or hidden again on
// every call.
void UI_Facility::SetItemData(GameObject& row, int, int realIndex) {
    // The recycler lays rows out past the ends of a list that starts near its end.
    if (!_targetWork || !_targetWork->_asset || realIndex < 0 || realIndex >= DecoCount()) {
        row.SetActive(false);
        return;
    }
    // The same row may have been hidden earlier for a position past the ends.
    row.SetActive(true);
    Work& work = *_targetWork;
    const GameData& game = DataManager::Instance().mGameData;
    int level = work._data ? work._data->_level : 0;
    size_t r = size_t(realIndex);
    RowLook look;
    int id = -1;
    GameObject* button = Part(row, RowButton);
    switch (_decoType) {
    case DecoType::Skin:
        if (work.IsEventWork()) {
            const Entity_EventWork::Param& stage = *_eventWorkDatas[r];
            // The level serves as the id, because SelectEventStage finds the stage by it.
            id = stage.level;
            look.atlas = "atlas_build";
            look.icon = stage.resName;
            if (stage.level == work.EquipedEventSkin()) {
                look.button = false;
            } else if (level < stage.level) {
                look.locked = true;
                // Stages are gained in order: at level 3, stage 4 is locked but has a button,
                // while stage 5 has the lock alone.
                look.button = stage.level == level + 1;
                if (_isEventWork_Season) {
                    look.kind = int(HowAquireKind::Event);
                } else {
                    look.value = stage.costValue;
                    look.money = stage.costType;
                    look.kind = int(HowAquireKind::Gem);
                }
            }
        } else {
            const Entity_WorkSkin::Param& skin = *_workSkinDatas[r];
            id = skin.index;
            LookOfSkin(look, skin, work.EquipedWorkSkin(), Contains(game.ownWorkSkins, skin.index), level,
                       &Skins::AddWorkSkinsData);
            // Runs after LookOfSkin, which has already filled in the sheet's picture; place 7 gets
            // "build7" instead.
            if (skin.index == BasicLook) {
                look.atlas = PlacePictures;
                look.icon = mb::Format(PlacePicture, work._asset->index);
            }
            // LookOfSkin leaves kind at 0 for an owned or equipped look, so the guide no longer
            // appears on this row once the package look is gained.
            if (look.kind == int(HowAquireKind::Package) && _skinGuideView &&
                _workSkinGuideIndex == realIndex && button)
                if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOn(button, 0, false);
        }
        break;
    case DecoType::Lamp:
        // The list comes from the lamps the player owns, so a lamp row has no lock and no price;
        // its button is missing just for the lamp in use.
        id = _lamp[r];
        look.icon = mb::Format("lamp{0}", id);
        look.button = id != (work._data ? work._data->EquipedLamp : 0);
        break;
    case DecoType::Flag: {
        const Entity_SignSkin::Param& skin = *_signSkinDatas[r];
        id = skin.index;
        LookOfSkin(look, skin, work._data ? work._data->EquipedSignSkin : 0,
                   Contains(game.ownSignSkins, skin.index), level, &Skins::AddSignSkinsData);
        break;
    }
    case DecoType::Timer: {
        const Entity_TimerSkin::Param& skin = *_timerSkinDatas[r];
        id = skin.index;
        LookOfSkin(look, skin, work.EquipedTimerSkin(), Contains(game.ownTimerSkins, skin.index), level,
                   &Skins::AddTimerSkinsData);
        break;
    }
    default:
        look.button = false;
        break;
    }
    // Stored on every draw, because the same button stands for another look after scrolling.
    if (button)
        if (ButtonHelper* helper = button->GetComponent<ButtonHelper>()) helper->id = id;
    if (Sprite* icon = PartOf<Sprite>(&row, Icon); icon && !look.icon.empty()) {
        icon->SetAtlas(look.atlas);
        icon->SetSprite(look.icon);
    }
    if (look.button) {
        Label* caption = PartOf<Label>(button, Caption);
        Label* price = PartOf<Label>(button, Price);
        // Both texts start empty and both are written, so a reused row does not keep a price
        // beside a caption from its former look.
        std::string text, cost;
        switch (HowAquireKind(look.kind)) {
        case HowAquireKind::Always:
            text = Localization::Get("select");
            break;
        case HowAquireKind::Gem:
            cost = NumberTexts::Instance().GetStringNumber(look.value, look.money);
            break;
        case HowAquireKind::Event:
        case HowAquireKind::MonthlyPass:
            text = Localization::Get("notice_tap1");
            break;
        case HowAquireKind::Package:
            text = Localization::Get("package");
            break;
        case HowAquireKind::Recommend:
            text = Localization::Get("recommend");
            break;
        default:
            break;
        }
        if (caption) caption->SetText(text);
        if (price) price->SetText(cost);
    }
    GameObject* lock = Part(row, Lock);
    // The label has text for a look waiting on a level and is emptied for any other, so an old
    // level does not remain on a reused row.
    if (Label* lockLabel = PartOf<Label>(lock, LockLabel))
        lockLabel->SetText(look.locked && look.kind == int(HowAquireKind::Lv)
                               ? ViewStrings::LevelText(look.value)
                               : std::string());
    if (lock) lock->SetActive(look.locked);
    if (GameObject* mark = Part(row, Mark)) mark->SetActive(!look.locked);
    if (button) button->SetActive(look.button);
    // Neither button nor lock is the sign of the look in use. A locked look without a button, such
    // as one needing a higher level, must not match, hence the second test.
    if (GameObject* using_ = Part(row, InUse)) using_->SetActive(!look.button && !look.locked);
}

// One handler serves all rows: the id comes from the pressed button's ButtonHelper, and the open
// tab tells whether it is a skin, a stage level, a lamp, a sign or a timer.
void UI_Facility::SelectDeco() {
    if (!_targetWork || !_targetWork->_asset) return;
    int id = ButtonHelper::IdOf(Button::current() ? &Button::current()->gameObject() : nullptr);
    const GameData& game = DataManager::Instance().mGameData;
    switch (_decoType) {
    case DecoType::Skin:
        if (_targetWork->IsEventWork())
            SelectEventStage(id);
        else
            SelectSkin(id);
        break;
    case DecoType::Lamp:
        if (!_targetWork->_asset->HaveLamp() || !_targetWork->_data || id == _targetWork->_data->EquipedLamp)
            return;
        if (_targetWork->Worker) _targetWork->Worker->EquipLampSkin(id, true, std::string());
        Equipped();
        break;
    case DecoType::Flag:
        SelectSkinFamily(_signSkinDatas, id, _targetWork->_data ? _targetWork->_data->EquipedSignSkin : 0,
                         game.ownSignSkins);
        break;
    case DecoType::Timer:
        SelectSkinFamily(_timerSkinDatas, id, _targetWork->EquipedTimerSkin(), game.ownTimerSkins);
        break;
    default:
        break;
    }
}

void UI_Facility::Equipped() {
    // Set before the redraw so that ShowUI can see it; the continue flag is passed because the
    // player is still in the same list.
    _refreshImage = true;
    ShowUI(true);
}

void UI_Facility::SelectSkin(int id) {
    // A single look leaves nothing to switch to.
    if (_workSkinDatas.size() < 2) return;
    const Entity_WorkSkin::Param* row = RowOf(_workSkinDatas, id);
    if (!row || row->index == _targetWork->EquipedWorkSkin()) return;
    // Ownership is read from the saved data at the moment of the press, so a level look granted
    // while its row was drawn is put on here.
    if (Contains(DataManager::Instance().mGameData.ownWorkSkins, id)) {
        if (_targetWork->Worker) _targetWork->Worker->EquipWorkSkin(id);
        Equipped();
        return;
    }
    const HowAquireKind kind = HowAquireKind(row->howAquire);
    int limit = -1;
    if (IsOffered(kind)) {
        limit = OfferLimit(*row);
    } else if (kind == HowAquireKind::MonthlyPass) {
        // For the pass, limit is a yes or no instead of a price or season: 1 when today's date
        // lies in the look's period and the monthly event is active. DecoAction opens the pass
        // screen for 1 and ignores 0.
        const DateTime today = UnbiasedTime::Instance().Now().Date();
        limit =
            GameExtensions::IsActiveDate(*row, today) && MonthlyEvents::Instance().GetMonthlyEvent()._isActive
                ? 1
                : 0;
    } else {
        return;
    }
    DecoAction(row->howAquire, limit, defMoneyType::GEM,
               Localization::Get(mb::Format("skinwork_name_{0}", row->index)), id);
}

// Shared by signs and timers, whose rows have the same fields. The caller passes the equipped id
// and the owned list, which must belong to the same family as rows.
template <class SkinRow>
void UI_Facility::SelectSkinFamily(const std::vector<const SkinRow*>& rows, int id, int equipped,
                                   const std::vector<int>& owned) {
    if (rows.size() < 2) return;
    const SkinRow* row = RowOf(rows, id);
    if (!row || row->index == equipped) return;
    if (Contains(owned, id)) {
        if (WorkWorker* worker = _targetWork->Worker.get()) {
            // The row type does not tell the worker which part to dress, so the open tab decides.
            if (_decoType == DecoType::Timer)
                worker->EquipTimerSkin(id);
            else
                worker->EquipSignSkin(id);
        }
        Equipped();
        return;
    }
    const HowAquireKind kind = HowAquireKind(row->howAquire);
    if (kind == HowAquireKind::MonthlyPass) {
        // The timer's pass look leads to the pass while its window is open, by the game's clock.
        if (_decoType != DecoType::Timer) return;
        const DateTime now = UnbiasedTime::Instance().Now();
        // Both ends of the period count, and the time of day matters here, unlike in SelectSkin,
        // which compares dates.
        if (row->ExposePeriod_Begin() <= now && now <= row->ExposePeriod_End())
            UI_Control::Instance().UIOn_MonthlyEvent();
        return;
    }
    if (!IsOffered(kind)) return;
    // Signs and timers are bought without their name in the question.
    DecoAction(row->howAquire, OfferLimit(*row), defMoneyType::GEM, std::string(), id);
}

// The level is both the stage's id and its condition: a reached stage is put on, the next one can
// be gained, and a later one is ignored.
void UI_Facility::SelectEventStage(int level) {
    if (_eventWorkDatas.size() < 2) return;
    const Entity_EventWork::Param* stage = nullptr;
    for (const Entity_EventWork::Param* row : _eventWorkDatas)
        if (row->level == level) stage = row;
    if (!stage || stage->level == _targetWork->EquipedEventSkin()) return;
    int workLevel = _targetWork->_data ? _targetWork->_data->_level : 0;
    if (workLevel >= stage->level) {
        if (_targetWork->Worker) _targetWork->Worker->EquipEventWorkSkin(level);
        Equipped();
        return;
    }
    if (stage->level != workLevel + 1) return;
    // The same split as in SetItemData, so the press does what the button showed: the season's
    // screen, or a purchase in the stage's own currency.
    if (_isEventWork_Season)
        DecoAction(int(HowAquireKind::Event), stage->season, defMoneyType::GEM, std::string(), level);
    else
        DecoAction(int(HowAquireKind::Gem), stage->costValue, stage->costType, std::string(), level);
}

// Sends a locked look to what unlocks it. The meaning of limit follows kind: a price, a season, a
// shop row or the pass flag.
void UI_Facility::DecoAction(int kind, int limit, int moneyType, const std::string& name, int id) {
    AssetManager& assets = AssetManager::Instance();
    UI_Control& screens = UI_Control::Instance();
    switch (HowAquireKind(kind)) {
    case HowAquireKind::Gem: {
        // The price is passed as a negative change, so 300 becomes -300. This call with false
        // comes before the question; the call with true is made in BuyDeco after the player
        // agrees.
        if (!Currencies::Instance().ConsumeMoney(moneyType, -limit, false)) {
            GameExtensions::GetShortGoodsPopup(moneyType, false, std::string());
            return;
        }
        // The answer arrives later, when the screen may be gone, so the popup keeps a Ref and
        // tests it instead of holding a bare pointer.
        Ref<UI_Facility> self = this;
        CommonPopupManager::Instance().StartPopup(
            ePopupType::YESNO, mb::Format("{0}\n{1}", Localization::Get("msg_confirmBuy"), name),
            [self, id, moneyType, limit] {
                if (UI_Facility* screen = self.TryGet()) screen->BuyDeco(id, moneyType, limit);
            });
        break;
    }
    case HowAquireKind::Event: {
        const Entity_SeasonTime::Param* season = assets.asset_seasonTime.list.Find(limit);
        if (!season) return;
        if (season->type == ShopSeasonType || season->type == ShopSeasonType2)
            screens.UIOn_SeasonEvent_Shop();
        else if (UI_Stage* hud = UI_Stage::Instance())
            hud->UIOn_SeasonEvent();
        break;
    }
    case HowAquireKind::Package: {
        const Entity_Shop::Param* shop = assets.asset_shop.list.Find(limit);
        if (!shop) return;
        // Following the package guide to the shop finishes its tutorial step.
        if (_skinGuideView && _decoType == DecoType::Skin) LocalSave::SetBool("ViewWorkSkinPackage", true);
        // Shop type 99 opens the ordinary shop and 100 the curios shop.
        if (shop->shopType < CuriosShopType)
            screens.UIOn_Shop(shop->shopType, shop->index, false);
        else
            screens.UIOn_CuriosShop(shop->shopType, shop->index, false);
        break;
    }
    case HowAquireKind::MonthlyPass:
        if (limit == 1) screens.UIOn_MonthlyEvent();
        break;
    case HowAquireKind::Recommend:
        // One matching row is enough to open the popup; the break stops further rows of the same
        // season from opening it again.
        for (const Entity_Recommend::Param* row : assets.asset_Recommend.list)
            if (row->season == limit) {
                screens.UIOn_RecommendRewardPopup();
                break;
            }
        break;
    default:
        break;
    }
}

// Completes a confirmed purchase. Payment comes first, and a refused payment returns before
// anything is added, so a look is not given without being paid for.
void UI_Facility::BuyDeco(int id, int moneyType, int price) {
    if (!_targetWork) return;
    Currencies& money = Currencies::Instance();
    Skins& skins = Skins::Instance();
    switch (_decoType) {
    case DecoType::Timer:
        if (!money.ConsumeMoney(moneyType, -price, true)) return;
        skins.AddTimerSkinsData(id);
        break;
    case DecoType::Flag:
        if (!money.ConsumeMoney(moneyType, -price, true)) return;
        skins.AddSignSkinsData(id);
        break;
    case DecoType::Skin:
        if (_targetWork->IsEventWork()) {
            // The stage is found again by its level, and its row goes to Costs for payment and
            // upgrade; the moneyType and price parameters play no part in this branch.
            const Entity_EventWork::Param* stage = nullptr;
            for (const Entity_EventWork::Param* row : _eventWorkDatas)
                if (row->level == id) stage = row;
            if (_eventWorkDatas.size() < 2 || !stage) return;
            if (!Costs::Instance().UpgradeEventWork(*_targetWork, *stage, true)) return;
        } else {
            if (!money.ConsumeMoney(moneyType, -price, true)) return;
            skins.AddWorkSkinsData(id);
        }
        break;
    default:
        return;
    }
    // Redraws the list in place so the new look loses its lock. Unlike Equipped, this does not ask
    // for a new picture.
    ShowUI(true);
}

} // namespace mb
