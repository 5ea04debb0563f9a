/*
 * Shows one placed work with its picture, cat and panels, and lets the player raise its level,
 * switch its sound or step to another work. SetWork stores the work and raises _changeInfo; ShowUI
 * then redraws header, tabs and picture, and without that flag mainly the panel of the chosen
 * menu. _menuChanged asks in the same way for the panels to be switched. levelChange remembers
 * that an upgrade happened, so that the work is flagged for rendering when the screen closes or
 * moves on to another work.
 */
#include "ui/facility/UI_Facility.h"

#include "cats/Portraits.h"
#include "cats/UnitFactory.h"
#include "economy/Costs.h"
#include "economy/Currencies.h"
#include "economy/FoodMarket.h"
#include "economy/RewardTitles.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "flow/Control.h"
#include "flow/ExtraCam.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/ResourceManager.h"
#include "stage/Spawn.h"
#include "stage/WorkRegistry.h"
#include "stage/WorkWorker.h"
#include "state/DataManager.h"
#include "ui/cats/CatNames.h"
#include "ui/cats/CatRows.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UI_Stage.h"
#include "ui/options/UI_Upgrade.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Facility> registration("UI_Facility",
                                                  {{"OnStartUI", &UI_Facility::OnStartUI},
                                                   {"OnCloseUI", &UI_Facility::OnCloseUI},
                                                   {"OnTab", &UI_Facility::OnTab},
                                                   {"MovePrevWork", &UI_Facility::MovePrevWork},
                                                   {"MoveNextWork", &UI_Facility::MoveNextWork},
                                                   {"UpgradeWork", &UI_Facility::UpgradeWork},
                                                   {"OnCloseButton", &UI_Facility::OnCloseButton},
                                                   {"UIOn_SkillInfo", &UI_Facility::UIOn_SkillInfo},
                                                   {"UIOn_Units", &UI_Facility::UIOn_Units},
                                                   {"OnTabSub", &UI_Facility::OnTabSub},
                                                   {"SelectDeco", &UI_Facility::SelectDeco},
                                                   {"ChangeSound", &UI_Facility::ChangeSound}});

constexpr int PotType = 1, BoardType = 2, RestType = 3;
// With BuildReward the titles and icons are looked up by a work row's index.
constexpr int BuildReward = 12, GoldUnit = 1;
constexpr int TitleY = 650, SkillSpan = 106;
// The current values stand left of the arrow below the cap, centred under it at the cap.
constexpr Vec3 CurrentAtLeft{-186, 0, 0}, CurrentAtCap{0, -20, 0};
// A gain of more than two levels is spelled out beside the new level.
constexpr int PlainGain = 2;
constexpr const char* TitleColour = "[c][00ffff]{0}[-][/c]";
// Takes the new level and then the gain: from 10 to 15 it reads 15 (+5).
constexpr const char* GainFormat = "[c][00ffff]{0}[-][/c] [c][ffcc44](+{1})[-][/c]";
constexpr const char* FoodColour = "[c][00aaff]{0}[-][/c]";
// The picture looks at the place as the stage camera does, from close by; near enough that in a
// crowded town the neighbours stay at its edges.
constexpr Vec3 PictureTurn{30, 135, 0}, PictureAim{0, 0.42f, 0};
// The size goes into orthographicSize and sets how much is seen; the distance only sets how far
// back the camera stands.
constexpr float PictureSize = 0.85f, PictureDistance = 6;
constexpr const char* MainTexture = "_MainTex";
// The insets keep label and touch area narrower than the tab's face, so neighbouring tabs do not
// overlap there.
constexpr float TabLabelInset = 20, TabHitInset = 30, TabLabelHeight = 60, TabFaceHeight = 100;

bool IsProducer(int type) {
    return type == PotType || type == BoardType;
}

// Works of these types have a level tab. ChangeWork uses the same test to keep the arrows within
// one kind of work.
bool IsFamilyOfLevels(int type) {
    return type == PotType || type == BoardType || type == RestType;
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.TryGet()) l->SetText(text);
}

using ScreenParts::Show;

// Beyond the copy's floor the picture shows the forest's own ground, the colour its back picture
// starts with, rather than a sky no place stands under.
Color GroundBeyond() {
    std::shared_ptr<Material> back =
        ResourceManager::Instance().GetMat_GroundBack(DataManager::Instance().GetThemeType());
    std::shared_ptr<Texture> picture = back ? back->GetTexture(MainTexture) : nullptr;
    // The pixel read below is at x 1 in the last row, so the picture needs at least two columns
    // and one row; anything less gives the extra camera's usual background.
    if (!picture || picture->width() < 2 || picture->height() < 1) return ExtraCam::BackgroundColor;
    Color ground = picture->GetPixel(1, picture->height() - 1);
    // Forces the colour opaque, whatever alpha the picture holds at that pixel.
    ground.a = 1;
    return ground;
}

std::string Grouped(int value) {
    return Localization::Change_ThousandSeparator(value);
}

} // namespace

void UI_Control::UIOn_Facility(std::shared_ptr<Work> _targetWork, int skinGuideId) {
    // The callback holds its own shared pointer, so the work lives on until the screen has taken
    // it over.
    Open(
        eGUISetID::Facility,
        [_targetWork, skinGuideId](GameObject& screen) {
            if (auto* facility = screen.GetComponent<UI_Facility>())
                facility->SetWork(_targetWork, skinGuideId);
        },
        true);
}

// The guide id is set only on this way in; stepping with the arrows goes through SetWorkData and
// leaves it alone.
void UI_Facility::SetWork(std::shared_ptr<Work> targetWork, int skinGuidId) {
    SetWorkData(std::move(targetWork));
    _skinGuideId = skinGuidId;
}

void UI_Facility::SetWorkData(std::shared_ptr<Work> targetWork) {
    // Must come before the new work is stored, since it is the work being left that was upgraded
    // and needs its render flag.
    if (levelChange && _targetWork) WorkRegistry::Instance().SetFlagRender(*_targetWork);
    _changeInfo = true;
    _targetWork = std::move(targetWork);
}

// For changes to the same work: raising the flag makes ShowUI redraw everything, not just the open
// panel.
void UI_Facility::RefreshData() {
    _changeInfo = true;
    ShowUI(false);
}

void UI_Facility::OnStartUI() {
    levelChange = false;
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowTitleOn("FACILITY", Localization::Get("title_facility"), TitleY, false);
    // Only a screen with no menu chosen yet starts on the level tab; otherwise the last menu is
    // kept, and SetMainTabs replaces it if this work has no such tab.
    if (_menuType == MenuType::None) SetMenuType(MenuType::Level, true);
    ShowUI(false);
}

void UI_Facility::ShowPicture() {
    // The window shows the place's own copy, dressed as it stands in the forest, on its tile with a
    // little ground round it, through the extra camera; without one it shows the place's picture.
    Spawn* stage = Spawn::Instance();
    // The copy has to be requested from the stage before it is fetched below.
    if (stage && _targetWork->_data) stage->ShowUIWorkPlace(_targetWork->_data->_id, true);
    GameObject* copy = stage ? stage->PlaceCopies::Copy() : nullptr;
    ExtraCam* extra = ExtraCam::Instance();
    Camera* eye = extra ? extra->GetCamera() : nullptr;
    GameObject* viewObject = _pictureView.TryGet();
    CameraView* view = viewObject ? viewObject->GetComponent<CameraView>() : nullptr;
    // The live view needs an active copy, a camera and a view to show it in. If one is missing the
    // still picture takes over, so one of the two is on and the other off.
    bool live = copy && copy->activeSelf() && eye && view;
    if (viewObject) viewObject->SetActive(live);
    if (Sprite* still = _placeTex.TryGet()) still->gameObject().SetActive(!live);
    if (!live) return;
    GameObject& camera = eye->gameObject();
    // The turn comes before the position, because the position is worked out from the camera's
    // forward direction.
    camera.SetEulerAngles(PictureTurn);
    // Aims at a point 0.42 above the copy's origin and backs off 6 units along the line of sight,
    // which keeps that point in the middle of the picture.
    camera.SetPosition(copy->position() + PictureAim - camera.forward() * PictureDistance);
    eye->orthographicSize = PictureSize;
    eye->clear = int(Camera::Clear::Solid);
    eye->background = GroundBeyond();
    // Only the copy: the town round the place and the screens' own models stay out of the picture.
    eye->cullingMask = 1 << PlaceCopies::CopyLayer;
    view->camera = eye;
}

void UI_Facility::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowTitleOff();
    if (Spawn* stage = Spawn::Instance(); stage && _targetWork && _targetWork->_data)
        stage->ShowUIWorkPlace(_targetWork->_data->_id, false);
    if (GameObject* view = _pictureView.TryGet()) view->SetActive(false);
    // The flag is read before it is cleared, and clearing it keeps the next opening from flagging
    // a work that was not upgraded.
    if (levelChange && _targetWork) WorkRegistry::Instance().SetFlagRender(*_targetWork);
    levelChange = false;
}

void UI_Facility::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Facility);
}

// The menu's value is also its tab index. With isNoExcute the bar follows without running OnTab;
// the panels themselves change at the next ShowUI.
void UI_Facility::SetMenuType(MenuType type, bool isNoExcute) {
    _menuType = type;
    if (isNoExcute)
        if (UI_Tabs* tabs = _mainTabs.TryGet()) tabs->SetIndex_NoExecute(int(type));
    _menuChanged = true;
}

// The one place where the parts are drawn in order. Without a work or its sheet row it returns
// early and leaves the flags raised for a later call.
void UI_Facility::ShowUI(bool _isContinue) {
    if (!_targetWork || !_targetWork->_asset) return;
    bool fullRedraw = _changeInfo;
    if (_changeInfo) {
        ShowCatPanel();
        // Each step of this search may fail, in which case the stage camera just stays where it
        // is.
        if (GameObject* controller = GameObject::FindWithTag(Control::Tag))
            if (Control* control = controller->GetComponent<Control>())
                if (GameObject* place = _targetWork->_place.TryGet())
                    control->SetTargetCamPos(place->position());
        ShowHeader();
        CheckSkinData();
        SetSubTabs();
        // Comes after the skin steps, as the deco tab depends on _subViewCount, and before the
        // panels, as it may switch _menuType to a tab this work has.
        SetMainTabs();
        _refreshImage = true;
    }
    // The picture is drawn only while the screen is active in the hierarchy.
    if (_refreshImage && gameObject().activeInHierarchy()) ShowPicture();
    // A full redraw shows only the panel of the chosen menu, and only while its tab is shown, so a
    // work with no level tab never keeps the level view of the work before it.
    if (_menuChanged || fullRedraw) ShowPanels();
    // The tab test is repeated here because a work may have no tab at all, and then the menu keeps
    // its old value.
    if (_menuType == MenuType::Level && IsTabShown(int(MenuType::Level))) ShowLevel();
    if (_menuType == MenuType::Deco && IsTabShown(int(MenuType::Deco))) ShowDeco(_isContinue);
    if (_menuType == MenuType::Sound && IsTabShown(int(MenuType::Sound))) SetSoundButton();
    _changeInfo = false;
}

void UI_Facility::ShowPanels() {
    // The order has to follow the MenuType values, since the index is compared with the menu and
    // passed to IsTabShown.
    const Ref<GameObject>* panels[] = {&_levelPanel, &_decoPanel, &_soundPanel};
    for (int i = 0; i < 3; ++i)
        Show(*panels[i], i == int(_menuType) && IsTabShown(i));
    // The deco menu opens on the first visible sub tab when none has been chosen yet.
    if (_menuType == MenuType::Deco && _decoType == DecoType::None)
        if (UI_Tabs* tabs = _subTabs.TryGet()) {
            GameObject& bar = tabs->gameObject();
            for (int i = 0; i < bar.childCount(); ++i)
                if (bar.TryGetChild(i)->activeSelf()) {
                    SetDecoType(DecoType(i), true);
                    break;
                }
        }
    _menuChanged = false;
}

void UI_Facility::ShowHeader() {
    RewardTitles& titles = RewardTitles::Instance();
    auto [title, info] = titles.GetRewardTitle(BuildReward, _targetWork->_asset->index, false);
    SetText(_workNameText, title);
    SetText(_workInfoText, info);
    // Fills the still picture, which ShowPicture shows whenever the live view cannot run.
    titles.SetRewardIcon(BuildReward, _targetWork->_asset->index, _placeTex.TryGet(), nullptr, "", false);
}

void UI_Facility::ShowCatPanel() {
    // Only pots and boards look for a cat; for other types the panel is hidden, as it is for a
    // producer without one.
    std::shared_ptr<Unit> cat = IsProducer(_targetWork->_asset->type) ? FindWorkUnit() : nullptr;
    Show(_set_catInfo, bool(cat));
    if (!cat) return;
    // The cat's own portrait, dressed as it is; the generic cat shows until it is rendered.
    TextureWidget* portrait = _workCatPortrait.TryGet();
    if (portrait && cat->_data) {
        portrait->gameObject().SetActive(true);
        Portraits::Instance().GetPortrait(cat->_data->_index, portrait);
    }
    // The generic icon gives way only when there is both a portrait widget and cat data to fill
    // it.
    if (Sprite* icon = _workCatIcon.TryGet()) icon->gameObject().SetActive(!portrait || !cat->_data);
    if (Label* name = _workCatName.TryGet())
        name->SetText(CatNames::NameOrNone(cat->_data ? cat->_data->_name : std::string()));
    CatRows::ShowHeart(_workCatHearts.TryGet(), *cat);
    ShowSkill();
}

// Asks the work itself first, then searches the factory's cats for one whose work matches. Returns
// null when nobody works here, which callers have to allow for.
std::shared_ptr<Unit> UI_Facility::FindWorkUnit() const {
    if (!_targetWork) return nullptr;
    if (_targetWork->_unit) return _targetWork->_unit;
    UnitFactory* factory = GameObject::FindObjectOfType<UnitFactory>();
    if (!factory || !_targetWork->_data) return nullptr;
    for (const auto& unit : factory->units) {
        // A cat holds its work weakly, so lock() gives null once that work is gone and the cat is
        // passed over.
        std::shared_ptr<Work> work = unit ? unit->_work.lock() : nullptr;
        // Compares saved id and position rather than pointers, so a different object for the same
        // placed work still matches.
        if (work && work->_data && work->_data->_id == _targetWork->_data->_id &&
            work->_data->_pos == _targetWork->_data->_pos)
            return unit;
    }
    return nullptr;
}

// Shows one icon per skill of the cat, reusing those already in the holder and adding copies only
// when they run out.
void UI_Facility::ShowSkill() {
    GameObject* holder = _set_Skill.TryGet();
    if (!holder) return;
    // Hides all icons first: a cat with two skills after one with four would otherwise keep two
    // icons too many.
    for (const auto& child : holder->Children())
        child->SetActive(false);
    std::shared_ptr<Unit> cat = FindWorkUnit();
    if (!cat || !cat->_data) return;
    int i = 0;
    for (const auto& [ability, grade] : cat->_data->_skill) {
        GameObject* icon = holder->TryGetChild(i);
        if (!icon && icon_skill_og) {
            // The click handler is added only when an icon is made, so an icon that is reused does
            // not open the skill window twice.
            icon = GameObject::Instantiate(*icon_skill_og, holder);
            icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX2(i, SkillSpan, 0));
            Ref<UI_Facility> self = this;
            if (Button* button = icon->GetComponent<Button>())
                button->onClick.Add([self] {
                    if (UI_Facility* screen = self.TryGet()) screen->UIOn_SkillInfo();
                });
        }
        if (!icon) break;
        icon->SetActive(true);
        // Icons that lack the helper get one here, since the ability's number is kept on it.
        ButtonHelper* id = icon->GetComponent<ButtonHelper>();
        if (!id) id = icon->AddComponent<ButtonHelper>();
        id->id = ability;
        const Entity_Ability::Param* row = AssetManager::Instance().asset_ability.list.Find(ability);
        GameObject* faceObject = icon->TryGetChild(0);
        GameObject* starObject = icon->TryGetChild(1);
        Sprite* face = faceObject ? faceObject->GetComponent<Sprite>() : nullptr;
        Sprite* star = starObject ? starObject->GetComponent<Sprite>() : nullptr;
        std::string faceName = "skill" + std::to_string(ability);
        if (face) face->SetSprite(faceName);
        // A star appears only for abilities with at least two levels; an ability without a sheet
        // row counts as having none.
        bool graded = row && row->maxLv >= 2;
        if (starObject) starObject->SetActive(graded);
        // A graded ability tied to another work is shown gray, star and face alike. Abilities
        // without grades are never grayed.
        bool other = graded && row->subIndex != _targetWork->_asset->index;
        if (star && graded) {
            star->SetSprite("star_circle_" + std::to_string(grade));
            star->GrayScale(other);
        }
        if (face) face->GrayScale(other);
        ++i;
    }
}

void UI_Facility::UIOn_SkillInfo() {
    UI_Control::Instance().UIOn_SkillInfo(FindWorkUnit());
}

void UI_Facility::UIOn_Units() {
    UI_Control::Instance().UIOn_Units(FindWorkUnit());
}

// Decides from the work alone whether a tab exists: deco needs at least one sub view, sound needs
// a worker that has a sound, level needs one of the three levelled types.
bool UI_Facility::IsTabShown(int tab) const {
    if (!_targetWork || !_targetWork->_asset) return false;
    switch (MenuType(tab)) {
    case MenuType::Deco:
        return _subViewCount >= 1;
    case MenuType::Sound:
        return _targetWork->Worker && _targetWork->Worker->SFXOnOffState() != WorkSFXOnOffState::NotHas;
    default:
        return IsFamilyOfLevels(_targetWork->_asset->type);
    }
}

void UI_Facility::SetMainTabs() {
    UI_Tabs* tabs = _mainTabs.TryGet();
    if (!tabs) return;
    GameObject& bar = tabs->gameObject();
    int shown = 0, first = -1;
    for (int i = 0; i < bar.childCount(); ++i) {
        bool on = IsTabShown(i);
        if (GameObject* tab = bar.TryGetChild(i)) tab->SetActive(on);
        if (on && first < 0) first = i;
        shown += on ? 1 : 0;
    }
    // Falls back to the first visible tab when the chosen menu has none here. The bar is moved
    // silently because this already runs inside ShowUI. With no tab visible the menu stays as it
    // was.
    if (!IsTabShown(int(_menuType)) && first >= 0) SetMenuType(MenuType(first), true);
    SetSizeTabs(bar, shown);
}

// Spreads the visible tabs evenly around the bar's centre, with a width picked by how many there
// are.
void UI_Facility::SetSizeTabs(GameObject& tabs, int viewCount) {
    // Keeps the count inside the width table, so more tabs than it has entries for use the last
    // width.
    int count = std::clamp(viewCount, 0, int(std::size(TabSize)) - 1);
    float w = float(TabSize[count]);
    // The first tab sits half the total step to the left: at a width of 200 three tabs stand at
    // -200, 0 and 200, two at -100 and 100.
    float x = float(TabSize[count] * (count - 1) / -2);
    for (const auto& child : tabs.Children()) {
        // Hidden tabs are skipped and x does not advance, so they leave no gap.
        if (!child->activeSelf()) continue;
        Vec3 at = child->localPosition();
        child->SetLocalPosition({x, at.y, at.z});
        if (Button* button = child->GetComponent<Button>())
            button->hitSize = {w - TabHitInset, button->hitSize.y};
        if (GameObject* label = child->Find("txt"))
            if (Label* l = label->GetComponent<Label>()) l->SetSize(w - TabLabelInset, TabLabelHeight);
        if (GameObject* face = child->Find("bg"))
            if (Sprite* s = face->GetComponent<Sprite>()) s->SetSize(w, TabFaceHeight);
        x += w;
    }
}

void UI_Facility::ShowLevel() {
    Work& work = *_targetWork;
    const Entity_Work::Param& row = *work._asset;
    // A work without saved data is shown as level 1.
    int level = work._data ? work._data->_level : 1;
    // The step gives how many levels one press buys and their total price; at level 10 with a step
    // of 5 the right side shows level 15.
    Costs::UpgradeStep step = Costs::Instance().CanUpgradeLevel(work);
    SetText(_currentLevel, ViewStrings::LevelText(level));
    SetText(_nextLevel, ViewStrings::LevelText(level + step.levels));
    FoodMarket& market = FoodMarket::Instance();
    const NumberTexts& numbers = NumberTexts::Instance();
    std::string effect, prefix;
    BigNumber now, next;
    if (IsProducer(row.type)) {
        // The working cat goes into both amounts, so the two sides differ only by level. It may be
        // null.
        const Unit* cat = work._unit.get();
        now = market.GetMaterialAmount(row, level, cat);
        next = market.GetMaterialAmount(row, level + step.levels, cat);
        // Saved data names the target work, through which a board finds the dish it helps with;
        // without data the work's own row is used.
        int food = FoodMarket::WorkToFood(work._data ? work._data->_targetWorkIndex : row.index);
        // A board that feeds no pot yet raises no dish.
        if (food >= 0)
            effect = Localization::Format(
                "info_getGrade",
                mb::Format(FoodColour, Localization::Get("foodType" + std::to_string(food))));
        prefix = "+ gold ";
    } else if (row.type == RestType) {
        now = market.GetEnergyAmount(row, level, false);
        next = market.GetEnergyAmount(row, level + step.levels, false);
        effect = Localization::Get("info_getEnergy");
        prefix = "+ energy ";
    }
    SetText(_workEffectText, effect);
    SetText(_currentValue, prefix + numbers.GetStringNumber(now, 0));
    SetText(_nextValue, prefix + numbers.GetStringNumber(next, 0));
    bool capped = level >= MaxLevel;
    // The whole group around the value is moved, not just the label, and only if the label is
    // there.
    GameObject* currentGroup = _currentValue ? _currentValue->gameObject().parent() : nullptr;
    if (currentGroup) currentGroup->SetLocalPosition(capped ? CurrentAtCap : CurrentAtLeft);
    // At the cap the price and count keep their old texts, which does not show because the button
    // is hidden below.
    if (!capped) {
        SetText(_upgradePriceText, numbers.GetStringNumber(step.price, GoldUnit));
        SetText(_upgradeCountText, Localization::Format("upgradeTimes", step.levels));
        // Too little gold only grays the button and the price's outline; the button stays visible.
        bool affordable = Currencies::Instance().GetGold() >= step.price;
        if (Sprite* face = _upgradeBtnBg.TryGet())
            face->SetSprite(affordable ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
        if (Label* price = _upgradePriceText.TryGet())
            price->outlineColor = affordable ? ViewColors::ActiveFontEffect : ViewColors::DisableFontEffect;
    }
    // Set both ways each time, as stepping between works can go from a capped one to one that can
    // still rise.
    Show(_nextLevelTrans, !capped);
    Show(_nextArrow, !capped);
    Show(_upgradeButton, !capped);
    Show(_maxLevelTrans, capped);
}

void UI_Facility::UpgradeWork() {
    if (!_targetWork || !_targetWork->_data || !_targetWork->_asset) return;
    // Read before the upgrade, which changes the same data in place.
    int before = _targetWork->_data->_level;
    // When the upgrade is refused there is no message, no redraw and no render flag.
    if (!Costs::Instance().UpgradeWork(*_targetWork, true)) return;
    levelChange = true;
    int after = _targetWork->_data->_level;
    std::string title =
        RewardTitles::Instance().GetRewardTitle(BuildReward, _targetWork->_asset->index, false).first;
    // Gains of one or two levels show the new level alone: 10 to 12 reads 12.
    std::string shown = after - before > PlainGain
                            ? mb::Format(GainFormat, Grouped(after), Grouped(after - before))
                            : Grouped(after);
    if (UI_Stage* hud = UI_Stage::Instance())
        hud->ShowMsg(
            Localization::Format("smg_quickUpgrade", mb::Format(TitleColour, title), Grouped(before), shown),
            true, -1);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideLongPressOff(eGuideType::Upgrade);
    // _changeInfo is not raised, so the header, tabs and cat panel stay and only the open panel is
    // drawn with the new level.
    ShowUI(true);
}

// Builds the list afresh at each press from the works now standing, then moves one step from the
// current one.
void UI_Facility::ChangeWork(bool dirRight) {
    if (!_targetWork || !_targetWork->_asset || !_targetWork->_data) return;
    std::vector<std::shared_ptr<Work>> list;
    bool levels = IsFamilyOfLevels(_targetWork->_asset->type);
    for (const auto& work : WorkRegistry::Instance().GetWorkAll()) {
        // Works put away in storage are left out, as are entries without sheet row or data.
        if (!work || !work->_asset || !work->_data || work->_data->isStoredAtFacilityStorage()) continue;
        bool family = IsFamilyOfLevels(work->_asset->type);
        // A levelled work steps only to levelled ones, and other works only among themselves.
        if (levels != family) continue;
        // Works without levels are worth a stop only if they have at least two skins to choose
        // from.
        if (!levels && work->_asset->existWorkSkins.size() < 2) continue;
        list.push_back(work);
    }
    auto at = std::find_if(list.begin(), list.end(),
                           [this](const auto& work) { return work->_data->_id == _targetWork->_data->_id; });
    // The current work may have failed the tests above; then the arrows do nothing.
    if (at == list.end()) return;
    size_t index = size_t(at - list.begin());
    // Wraps at both ends: with four works, right from 3 gives 0 and left from 0 gives (0 + 4 - 1)
    // % 4 = 3. Adding the size first keeps the unsigned index from running below zero.
    size_t next = dirRight ? (index + 1) % list.size() : (index + list.size() - 1) % list.size();
    SetWorkData(list[next]);
    ShowUI(false);
}

// Reads the state from the worker at each call, so it has to run after a change, as ChangeSound
// does.
void UI_Facility::SetSoundButton() {
    bool on =
        _targetWork && _targetWork->Worker && _targetWork->Worker->SFXOnOffState() == WorkSFXOnOffState::On;
    if (Sprite* face = _soundButtonBg.TryGet())
        face->SetSprite(on ? ViewStrings::Btn_Blue : ViewStrings::Btn_Gray);
    if (Sprite* icon = _soundButtonIcon.TryGet()) icon->SetSprite(on ? "icon_notice" : "icon_noticeOff");
}

void UI_Facility::ChangeSound() {
    AudioSource* sound = _targetWork ? _targetWork->_audio.TryGet() : nullptr;
    if (!sound) return;
    // This is the state wanted after the press, the opposite of the present one.
    bool on = !UI_Upgrade::IsSoundWorkOn(*_targetWork);
    if (on)
        UI_Upgrade::SoundWorkOn(*_targetWork);
    else
        UI_Upgrade::SoundWorkOff(*_targetWork);
    // The audio source follows the setting at once, so the player hears the change while the
    // screen is open.
    sound->SetEnabled(on);
    SetSoundButton();
}

void UI_Facility::OnTab() {
    UI_Tabs* tabs = _mainTabs.TryGet();
    // A press on the tab already open changes nothing, so the panel is not redrawn.
    if (!tabs || tabs->tabIndex == int(_menuType)) return;
    _menuChanged = true;
    // Stored before ShowUI, which picks the panel by it; the raised _menuChanged makes it switch
    // the panels without a full redraw.
    _menuType = MenuType(tabs->tabIndex);
    ShowUI(false);
}

} // namespace mb
