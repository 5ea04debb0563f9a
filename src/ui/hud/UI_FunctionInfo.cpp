/*
 * Opens and runs the popup for one work, with a skin chooser added when that work is the balloon.
 * The opener passes the work to SetWork, which arranges the panels Awake found; OnStartUI then
 * collects the offered skins and draws the texts. Two indexes drive the chooser: _curBalloon is
 * the skin being looked at and _selectBalloon the one worn, and SetBalloonUI redraws the chooser
 * from them after each change. Buying and pulling down go through a yes/no question whose callback
 * may run after the popup or the work is gone, so it holds weak links to them.
 */
#include "ui/hud/UI_FunctionInfo.h"

#include "cats/SampleBodies.h"
#include "collections/GuestsAndItems.h"
#include "collections/SeasonEvents.h"
#include "collections/SkinOffers.h"
#include "collections/Skins.h"
#include "economy/Currencies.h"
#include "economy/RewardTitles.h"
#include "economy/SideIncomes.h"
#include "economy/StagePort.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/GameExtensions.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "stage/StageBuilding.h"
#include "stage/living/BalloonPass.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_FunctionInfo> registration("UI_FunctionInfo",
                                                      {{"OnStartUI", &UI_FunctionInfo::OnStartUI},
                                                       {"OnCloseUI", &UI_FunctionInfo::OnCloseUI},
                                                       {"DeleteBuild", &UI_FunctionInfo::DeleteBuild},
                                                       {"NextBalloon", &UI_FunctionInfo::NextBalloon},
                                                       {"PrevBalloon", &UI_FunctionInfo::PrevBalloon},
                                                       {"SelectBalloon", &UI_FunctionInfo::SelectBalloon},
                                                       {"Buy", &UI_FunctionInfo::Buy},
                                                       {"SetAutoBalloon", &UI_FunctionInfo::SetAutoBalloon},
                                                       {"CloseUI", &UI_FunctionInfo::CloseUI}});

// The pieces of the popup, in their child order.
enum PopupChild { MainPanel = 0, BalloonPanel = 1 };
// These numbers are positions among the template's children, so reordering the template breaks the
// lookups in Awake. Gaps, such as 4 here, are children this code does not touch.
enum MainChild { Title = 0, Icon = 1, Info = 2, NumValue = 3, Delete = 5 };
enum BalloonChild {
    SubPanel = 0,
    BalloonIcon = 1,
    SelectButton = 3,
    Arrows = 4,
    BuyHolder = 5,
    Equipped = 7
};
// Positions one level deeper: the automatic button is looked up under SubPanel, the next arrow
// under Arrows.
constexpr int AutoBalloonButton = 2, NextArrow = 1;
constexpr int GoldWord = 1;
// The work index for which ShowUI prints the screenshot gold.
constexpr int StudioIndex = 117;
// Shop types from this one on are the curios shop's.
constexpr int CuriosShopTypes = 100;
// Seasons of these kinds sell their skins in the season's shop; the others show the season itself.
constexpr int ShopSeasonTypes[] = {2, 5};

// The season a skin of that season is got in: its shop or the season's own screen.
void OpenSeasonOf(int seasonIndex) {
    // A skin row may name a season that is not in the sheet; then no screen opens.
    const Entity_SeasonTime::Param* season = AssetManager::Instance().asset_seasonTime.list.Find(seasonIndex);
    if (!season) return;
    // For example, a season of type 2 opens the season shop, while one of type 3 opens the
    // season's own screen, and that needs the stage HUD to exist.
    if (std::ranges::find(ShopSeasonTypes, season->type) != std::end(ShopSeasonTypes))
        UI_Control::Instance().UIOn_SeasonEvent_Shop();
    else if (UI_Stage* hud = UI_Stage::Instance())
        hud->UIOn_SeasonEvent();
}

// Finds a component at or below a numbered child. A null parent or an absent child gives null, so
// lookups can be nested without a test at each level.
template <class T>
T* Under(GameObject* parent, int child) {
    GameObject* at = parent ? parent->TryGetChild(child) : nullptr;
    return at ? at->GetComponentInChildren<T>(true) : nullptr;
}

GameObject* ChildOf(GameObject* parent, int child) {
    return parent ? parent->TryGetChild(child) : nullptr;
}

using ScreenParts::Show;

bool Owned(int skin) {
    const auto& owned = PlayerState::Instance().mGameData.ownBalloonSkins;
    return std::find(owned.begin(), owned.end(), skin) != owned.end();
}

// Counts the stage's works of the same index, the given one included while it is still on the
// stage. So 1 means it is the sole copy, and 2 or more means one can be pulled down.
int SameIndexCount(const Work& work) {
    int count = 0;
    for (const std::shared_ptr<Work>& other : StagePort::Current().Works())
        count += other->Index() == work.Index() ? 1 : 0;
    return count;
}

bool IsBalloon(const Work& work) {
    return work.Type() == WorkType::Function && work.Index() == WorkIndex::Balloon;
}

// The sample cat stands beside the picture, right of it and below the title and the close button,
// so that it covers neither.
constexpr Vec3 SampleCatRaise{300, 36, 100};

} // namespace

// The popup's opener: the work is handed over before the popup starts.
void UI_Control::UIOn_FuctionInfo(std::shared_ptr<Work> _targetWork, int guideId) {
    // The setup callback keeps its own shared pointer to the work, so the work stays alive until
    // the screen is set up and SetWork has taken its share.
    Open(
        eGUISetID::FuctionInfo,
        [_targetWork, guideId](GameObject& screen) {
            if (auto* popup = screen.GetComponent<UI_FunctionInfo>()) popup->SetWork(_targetWork, guideId);
        },
        true);
}

// Collects the popup's pieces by child position. A piece the template lacks leaves its reference
// empty, which is why the drawing code tests most of them before use.
void UI_FunctionInfo::Awake() {
    GameObject& root = gameObject();
    mainPanel = root.TryGetChild(MainPanel);
    balloonPanel = root.TryGetChild(BalloonPanel);
    GameObject* main = mainPanel.TryGet();
    lb_tltle = Under<Label>(main, Title);
    spr_icon = Under<Sprite>(main, Icon);
    lb_info = Under<Label>(main, Info);
    lb_numValue = Under<Label>(main, NumValue);
    set_delete = ChildOf(main, Delete);
    GameObject* balloon = balloonPanel.TryGet();
    balloon_subPanel = ChildOf(balloon, SubPanel);
    auto_balloon_btn = Under<Button>(balloon_subPanel.TryGet(), AutoBalloonButton);
    auto_balloon_bg = Under<Sprite>(ChildOf(balloon_subPanel.TryGet(), AutoBalloonButton), 0);
    balloon_icon = Under<Sprite>(balloon, BalloonIcon);
    balloon_SelectBtn = ChildOf(balloon, SelectButton);
    balloon_SelectText = Under<Label>(balloon_SelectBtn.TryGet(), 0);
    balloon_sideBtn = ChildOf(ChildOf(balloon, Arrows), NextArrow);
    balloon_setBuy = ChildOf(balloon, BuyHolder);
    balloon_BuyBtn = ChildOf(balloon_setBuy.TryGet(), 0);
    balloon_BuyPrice = Under<Label>(balloon_BuyBtn.TryGet(), 0);
    balloon_check = ChildOf(balloon, Equipped);
    // SetAutoBalloon does nothing, so the panel with the automatic balloon's button starts hidden,
    // and no method here shows it again.
    Show(balloon_subPanel, false);
    // The chooser opens on the skin now worn, so browsed and worn start out equal.
    _curBalloon = _selectBalloon = Skins::Instance().GetEquipBalloonSkin();
}

// Needs Awake to have run, since it moves the panels found there. With no work it stops before
// touching the layout, and OnStartUI then draws nothing either.
void UI_FunctionInfo::SetWork(std::shared_ptr<Work> work, int guideId) {
    targetWork = std::move(work);
    if (!targetWork) return;
    // A lesson id counts for the balloon alone; for another work it is dropped, so no guide can
    // appear.
    _guideId = -1;
    const bool balloon = IsBalloon(*targetWork);
    if (balloon) {
        balloonPanel->SetLocalPosition(BalloonPanelPos);
        _guideId = guideId;
    }
    Show(balloonPanel, balloon);
    // Offered for premium works while at least one more copy stands on the stage, so the last copy
    // cannot be chosen for removal.
    Show(set_delete, targetWork->Type() == WorkType::Premium && SameIndexCount(*targetWork) > 1);
    // With the chooser shown, the main panel moves up to y 200 to leave room for the balloon panel
    // at y -244; alone, it stands in the middle.
    mainPanel->SetLocalPosition(balloon ? MainPanelPos : DefaultPos);
}

void UI_FunctionInfo::OnStartUI() {
    if (!targetWork) return;
    // The skin list has to be filled before ShowUI, because SetBalloonUI looks its row up there
    // and draws nothing when the list is empty.
    if (IsBalloon(*targetWork)) SetBalloonSkinDatas();
    ShowUI();
    // The sample cat stands on the main panel.
    if (GameObject* main = mainPanel.TryGet(); main && SampleBodies::Exists())
        SampleBodies::Instance().StandOn(*main->parent(), main->localPosition() + SampleCatRaise, true);
}

void UI_FunctionInfo::ShowUI() {
    if (!targetWork) return;
    const int index = targetWork->Index();
    RewardTitles& titles = RewardTitles::Instance();
    const auto [title, info] = titles.GetRewardTitle(defRewardType::BUILD, index, false);
    if (Label* label = lb_tltle.TryGet()) label->SetText(title);
    if (Label* label = lb_info.TryGet()) label->SetText(info);
    titles.SetRewardIcon(defRewardType::BUILD, index, spr_icon.TryGet(), nullptr, "", false);
    // Stays empty for a work that pays nothing of these three kinds, and setting it then clears
    // whatever text the template's number label carries.
    std::string amount;
    NumberTexts& numbers = NumberTexts::Instance();
    SideIncomes& incomes = SideIncomes::Instance();
    if (index == WorkIndex::Jar) {
        amount = numbers.GetStringNumber(incomes.CheckJiniIncome().gold, GoldWord);
    } else if (index == StudioIndex) {
        amount = numbers.GetStringNumber(incomes.GetScreenShotGold(), GoldWord);
    } else if (index == WorkIndex::Balloon) {
        // The figure is the balloon's income times the BALLOONTOUCH balance value: an income of 50
        // with a factor of 3 passes 150 on to be formatted.
        amount = numbers.GetStringNumber(
            incomes.CheckBalloonIncome() * float(Singleton<BALANCE>::Instance().BALLOONTOUCH), GoldWord);
    }
    if (Label* label = lb_numValue.TryGet()) label->SetText(amount);
    if (index == WorkIndex::Balloon) SetBalloonUI();
}

bool UI_FunctionInfo::Offered(const Entity_BalloonSkin::Param& row) const {
    return IsSkinOffered(row, Owned(row.index));
}

// Rebuilds the list from scratch, so a second call does not double it. It stores pointers to the
// sheet's own rows, which must therefore stay in place while the popup lives. The sorted order is
// the order the arrows walk through.
void UI_FunctionInfo::SetBalloonSkinDatas() {
    _balloonSkinDatas.clear();
    for (const Entity_BalloonSkin::Param* row : AssetManager::Instance().asset_BalloonSkin.list)
        if (Offered(*row)) _balloonSkinDatas.push_back(row);
    SortSkinOffers(_balloonSkinDatas);
}

// Gives null when the browsed skin is not among those offered, which can happen at the start if
// the worn skin is no longer offered. Drawing, selecting and buying then do nothing, but the
// arrows still lead back into the list.
const Entity_BalloonSkin::Param* UI_FunctionInfo::CurrentRow() const {
    for (const Entity_BalloonSkin::Param* row : _balloonSkinDatas)
        if (row->index == _curBalloon) return row;
    return nullptr;
}

// Redraws the whole chooser for the browsed skin. It first settles which buttons show and whether
// a lesson is pointing at something, then applies it all at the end, so each branch only has to
// change what differs from the defaults.
void UI_FunctionInfo::SetBalloonUI() {
    const Entity_BalloonSkin::Param* row = CurrentRow();
    if (!row) return;
    const HowAquireKind how = row->K_howAquire();
    // Skins of the Always kind can be worn without standing in the player's owned list.
    const bool selectable = Owned(row->index) || how == HowAquireKind::Always;
    bool guide = false;
    if (_guideId == TUTORIAL::Balloon_Skin_Package || _guideId == TUTORIAL::Balloon_Skin_Equip) {
        guide = !GuestsAndItems::Instance().IsTutorialFinish(_guideId);
        // A finished lesson is forgotten, so later redraws skip the tutorial check.
        if (!guide) _guideId = -1;
    }
    // By default the select button shows and a running lesson points at the next arrow;
    // GuideOnSelect turns the latter off.
    bool selectShown = true, buyShown = false, equipped = false, arrowGuide = true;
    Label* selectText = balloon_SelectText.TryGet();
    auto setSelectText = [selectText](const char* key) {
        if (selectText) selectText->SetText(Localization::Get(key));
    };
    if (selectable) {
        setSelectText("select");
        // The worn skin shows the check mark in place of the select button.
        equipped = _curBalloon == _selectBalloon;
        selectShown = !equipped;
        // The equip lesson wants a skin that had to be acquired, so on an Always skin the guide
        // stays on the arrow and leads the player further.
        if (guide && _guideId == TUTORIAL::Balloon_Skin_Equip && how != HowAquireKind::Always)
            GuideOnSelect(arrowGuide);
    } else {
        // For a skin not yet had, the select button becomes the way to its source, worded by kind.
        // Gem skins swap it for the price button, and kinds not named here show neither.
        switch (how) {
        case HowAquireKind::Gem:
            if (Label* price = balloon_BuyPrice.TryGet())
                price->SetText(Format("gem {0}", row->howAquire_Value));
            selectShown = false;
            buyShown = true;
            break;
        case HowAquireKind::Event:
            setSelectText("notice_tap1");
            break;
        case HowAquireKind::Package:
            setSelectText("package");
            if (guide && _guideId == TUTORIAL::Balloon_Skin_Package) GuideOnSelect(arrowGuide);
            break;
        case HowAquireKind::Recommend:
            setSelectText("recommend");
            break;
        default:
            selectShown = false;
            break;
        }
    }
    // The holder shows for every skin not yet had, while the price button inside it shows for gem
    // skins alone.
    Show(balloon_setBuy, !selectable);
    Show(balloon_SelectBtn, selectShown);
    Show(balloon_BuyBtn, buyShown);
    Show(balloon_check, equipped);
    if (UI_Stage* hud = UI_Stage::Instance(); hud && guide && arrowGuide)
        hud->ShowGuideOn(balloon_sideBtn.TryGet(), 0, false);
    // The skin's picture is a render of its balloon's model, named as the model.
    if (Sprite* icon = balloon_icon.TryGet()) icon->SetSprite(row->resName);
    if (Sprite* back = auto_balloon_bg.TryGet())
        back->SetSprite(Skins::Instance().GetAutoBalloon() ? "button_blue" : "button_gray");
}

// Moves the guide to the select button and clears the caller's flag; otherwise SetBalloonUI would
// go on to call for it on the arrow in the same redraw.
void UI_FunctionInfo::GuideOnSelect(bool& arrowGuide) {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOn(balloon_SelectBtn.TryGet(), 0, false);
    arrowGuide = false;
}

// Steps one skin along and wraps at both ends: of 5 skins, right from place 4 gives 0 and left
// from 0 gives 4. A browsed skin missing from the list leaves `at` at -1, so right goes to 0 and
// left to 4. The empty list is turned away first, as the remainder by zero would be undefined.
void UI_FunctionInfo::ChangeBalloon(bool dirRight) {
    const int count = int(_balloonSkinDatas.size());
    if (count == 0) return;
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (_balloonSkinDatas[size_t(i)]->index == _curBalloon) at = i;
    const int next = dirRight ? (at + 1) % count : (at - 1 < 0 ? count - 1 : at - 1);
    _curBalloon = _balloonSkinDatas[size_t(next)]->index;
    SetBalloonUI();
}

// Wears the browsed skin if the player may, and otherwise opens the place it comes from. Gem skins
// fall to the default case, since Buy handles them.
void UI_FunctionInfo::SelectBalloon() {
    const Entity_BalloonSkin::Param* row = CurrentRow();
    if (!row) return;
    if (Owned(row->index) || row->K_howAquire() == HowAquireKind::Always) {
        if (_curBalloon == _selectBalloon) return;
        // Set before the redraw, which compares the two indexes to swap the select button for the
        // check mark.
        _selectBalloon = _curBalloon;
        // The balloon flying now takes the new skin at once.
        BalloonPass::Instance().EquipBalloonSkin(_selectBalloon);
        SetBalloonUI();
        return;
    }
    switch (row->K_howAquire()) {
    case HowAquireKind::Event:
        OpenSeasonOf(row->exposePeriod_Season);
        break;
    case HowAquireKind::Recommend: {
        // The season's recommended goods say how this skin is won.
        const auto& rows = AssetManager::Instance().asset_Recommend.list;
        if (std::any_of(rows.begin(), rows.end(), [row](const auto* recommend) {
                return recommend->season == row->exposePeriod_Season;
            }))
            UI_Control::Instance().UIOn_RecommendRewardPopup();
        break;
    }
    case HowAquireKind::Package:
        if (const Entity_Shop::Param* shop =
                AssetManager::Instance().asset_shop.list.Find(row->exposePeriod_Shop)) {
            // Notes that the player was led to the package, and does so once the shop row is
            // found, so a missing row leaves no mark.
            if (_guideId == TUTORIAL::Balloon_Skin_Package)
                LocalSave::SetBool("ViewBalloonSkinPackage", true);
            // Type 99 still opens the ordinary shop; 100 and up open the curios shop.
            if (shop->shopType < CuriosShopTypes)
                UI_Control::Instance().UIOn_Shop(shop->shopType, shop->index, false);
            else
                UI_Control::Instance().UIOn_CuriosShop(shop->shopType, shop->index, false);
        }
        break;
    default:
        break;
    }
}

void UI_FunctionInfo::Buy() {
    const Entity_BalloonSkin::Param* row = CurrentRow();
    if (!row) return;
    // Skin and price are copied before the question opens, so the answer applies to what was asked
    // about, whatever is browsed by then.
    const int skin = row->index;
    const int price = row->howAquire_Value;
    CommonPopupManager::Request ask;
    ask.type = ePopupType::YESNO;
    ask.infoTxt = Format("{0}\n{1}", Localization::Get("msg_confirmBuy"),
                         Localization::Get(Format("skinballoon_name_{0}", skin)));
    Ref<UI_FunctionInfo> popup = this;
    ask.yesCallback = [popup, skin, price] {
        // The price goes in as a negative change, 30 gems as -30. If the payment is refused, the
        // callback ends before the skin is given.
        if (!Currencies::Instance().ConsumeMoney(defMoneyType::GEM, -price, true)) return;
        Skins::Instance().AddBalloonSkinsData(skin);
        // The purchase holds even if the popup has closed meanwhile; just the redraw is skipped.
        // The new skin is not put on, as _selectBalloon is left alone.
        if (UI_FunctionInfo* shown = popup.TryGet()) shown->SetBalloonUI();
    };
    CommonPopupManager::Instance().StartPopup(std::move(ask));
}

// A place owned more than once can lose this copy; the popup stays for the one left.
void UI_FunctionInfo::DeleteBuild() {
    // Checks the count again at the tap, since copies may have gone since SetWork decided to show
    // the button.
    if (!targetWork || SameIndexCount(*targetWork) < 2) return;
    // The open question must not keep the work alive; if it is gone by the time of the yes,
    // nothing is removed.
    std::weak_ptr<Work> doomed = targetWork;
    CommonPopupManager::Request ask;
    ask.type = ePopupType::YESNO;
    ask.infoTxt = Localization::Get("confirmDeleteBuild");
    ask.yesCallback = [doomed] {
        std::shared_ptr<Work> work = doomed.lock();
        if (!work) return;
        // The work menu must not come back for a work that is gone.
        if (UI_Stage* hud = UI_Stage::Instance()) hud->ForgetWork(*work);
        StageBuilding::Instance().RemoveWork(work);
    };
    CommonPopupManager::Instance().StartPopup(std::move(ask));
}

void UI_FunctionInfo::CloseUI() {
    UI_Control::Instance().CloseUI(eGUISetID::FuctionInfo);
}

} // namespace mb
