/*
 * Runs the stage's HUD as one component. Awake builds the side buttons and icon pools, OnEnable
 * attaches the HUD to four ports, and Start fills the counters and offers for the first time. Much
 * of the work lies in the base groups, and the code here fixes the order in which they are set up
 * and checked again. A screen opening or closing arrives through OnAnyOpenChanged and goes on to
 * MainUIOff, which either hides the icons and guides or runs the chain of checks. Callbacks that
 * may answer late look the HUD up through Instance instead of keeping a pointer.
 */
#include "ui/hud/UI_Stage.h"
#include "engine/render/Camera.h"
#include "ui/cats/RoomView.h"

#include "cats/UnitFactory.h"
#include "economy/Currencies.h"
#include "economy/Mailbox.h"
#include "economy/Purchases.h"
#include "economy/StagePort.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "flow/Control.h"
#include "foundation/NumberTexts.h"
#include "foundation/TimedActions.h"
#include "foundation/defMoneyType.h"
#include "foundation/defShopIndex.h"
#include "net/ServerManager.h"
#include "net/ZelpProc.h"
#include "stage/Spawn.h"
#include "state/PlayerState.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UIFollowTarget.h"

namespace mb {
namespace {

// What the HUD template's buttons name.
const RegisterComponent<UI_Stage>
    registration("UI_Stage", {{"UIOn_Option", &UI_Stage::UIOn_Option},
                              {"UIOn_CatTower", &UI_Stage::UIOn_CatTower},
                              {"UIOn_Shop", &UI_Stage::UIOn_Shop},
                              {"UIOn_Recipe", &UI_Stage::UIOn_Recipe},
                              {"UIOn_Build", &UI_Stage::UIOn_Build},
                              {"UIOn_Quest", &UI_Stage::UIOn_Quest},
                              {"UIOn_QuickMenu", &UI_Stage::UIOn_QuickMenu},
                              {"UIOn_Collection", &UI_Stage::UIOn_Collection},
                              {"UIOn_PictureBook", &UI_Stage::UIOn_PictureBook},
                              {"UIOn_Notice", &UI_Stage::UIOn_Notice},
                              {"UIOn_PlayGround", &UI_Stage::UIOn_PlayGround},
                              {"UIOn_Bgm", &UI_Stage::UIOn_Bgm},
                              {"OnClick_Hidden", &UI_Stage::OnClick_Hidden},
                              {"UIOn_Theme", &UI_Stage::UIOn_Theme},
                              {"OnClickDoubleSpeed", &UI_Stage::OnClickDoubleSpeed},
                              {"ShowJini", &UI_Stage::ShowJini},
                              {"GetJiniIncome", &UI_Stage::GetJiniIncome},
                              {"OnSubMenuButton1", &UI_Stage::OnSubMenuButton1},
                              {"OnSubMenuButton2", &UI_Stage::OnSubMenuButton2},
                              {"OnButton_WorkUniqueAction", &UI_Stage::OnButton_WorkUniqueAction},
                              {"OnButton_WorkLevelUp", &UI_Stage::OnButton_WorkLevelUp},
                              {"OnButton_WorkUniqueActionPlus", &UI_Stage::OnButton_WorkUniqueActionPlus},
                              {"OnRecommendTap", &UI_Stage::OnRecommendTap},
                              {"GotoFrog", &UI_Stage::GotoFrog},
                              {"UIOn_SpecialOrder", &UI_Stage::UIOn_SpecialOrder},
                              {"OpenEventBox", &UI_Stage::OpenEventBox},
                              {"GotoScreenshotMission", &UI_Stage::GotoScreenshotMission},
                              {"GotoGiftMission", &UI_Stage::GotoGiftMission},
                              {"GotoUnitMissionNoTracking", &UI_Stage::GotoUnitMissionNoTracking},
                              {"UIOn_EventBeginner", &UI_Stage::UIOn_EventBeginner},
                              {"UIOn_ActiveReward", &UI_Stage::UIOn_ActiveReward},
                              {"UIOn_AttendanceReward", &UI_Stage::UIOn_AttendanceReward},
                              {"UIOn_CatGiftInfo", &UI_Stage::UIOn_CatGiftInfo},
                              {"UIOn_MonthlyEvent", &UI_Stage::UIOn_MonthlyEvent},
                              {"UIOn_SeasonEvent", &UI_Stage::UIOn_SeasonEvent},
                              {"UIOn_EventDaily_Season", &UI_Stage::UIOn_EventDaily_Season},
                              {"UIOn_EventCrane", &UI_Stage::UIOn_EventCrane},
                              {"UIOn_EventPass_Season", &UI_Stage::UIOn_EventPass_Season}});

// Filled by Instance and kept between calls. When it no longer yields a HUD the scene is searched
// again, so a HUD made later takes its place.
Ref<UI_Stage> cached;

// Mail shows on the HUD only once the town has a few works.
constexpr size_t MailFromWorks = 2;
// Handed to the number formatter for the offline gold, in ShowOfflineGold.
constexpr int NoCurrencyWord = 0;
constexpr int NewbieFromWork = 2;
constexpr const char* FlightsHolder = "pool_foodParticle";

// The optional must hold a value, since it is read without a test; the Refresh methods call this
// only inside their own check.
Vec3 CanvasPoint(std::optional<Vec2> from) {
    return {from->x, from->y, 0};
}

} // namespace

// A search that finds nothing is not remembered, so each call without a HUD walks the scene again.
// Callers have to test the result for null.
UI_Stage* UI_Stage::Instance() {
    if (UI_Stage* alive = cached.TryGet()) return alive;
    UI_Stage* found = GameObject::FindObjectOfType<UI_Stage>();
    if (found) cached = found;
    return found;
}

void UI_Stage::Awake() {
    UI_MainRoot::Awake();
    // The tester button waits for the server's answer; the notice button is not offered.
    for (const Ref<GameObject>* hidden : {&bt_Tester, &bt_notice})
        if (GameObject* button = hidden->TryGet()) button->SetActive(false);
    routineOwner = GetId();
    SetTxtParticle();
    CreatePools();
    // The side buttons are laid out round the event box's button, so that is found first.
    InitEventBox();
    InitSideButtons();
    CheckLeftSieRoot();
    ArrayTopSideIcons();
    // The start camera shows the menus again once the stage's opening is over.
    if (Control::Find() && Control::PlaysOpening()) MainUIOff(true, false);
    InitGuides();
    InitRecommend();
    InitTrackIcons();
    InitCatTower();
    InitPhotoMission();
}

// Dishes' flights go over the whole HUD; the icons over world points stay under its bars.
void UI_Stage::CreatePools() {
    // The flights get a holder of their own under the HUD, on the HUD's layer. MainUIOff later
    // hides them through the pool's parent.
    GameObject* flights = GameObject::Create(FlightsHolder, &gameObject());
    flights->SetLayer(gameObject().layer());
    InitFlightPool(*flights);
    InitWorldIconPools();
    InitFoodIcons();
    InitDotMarks();
    InitMolePool();
}

// From here until OnDisable the four ports and the open-screen signal lead to this object. Each
// Attach and Add has its counterpart there; a new one needs the same, or a disabled HUD would
// still be called.
void UI_Stage::OnEnable() {
    HudPort::Attach(this);
    QuestPort::Attach(this);
    EventHudPort::Attach(this);
    SeasonHudPort::Attach(this);
    UI_Control::Instance().AnyOpenChanged().Add(this, &UI_Stage::OnAnyOpenChanged);
}

// Undoes OnEnable in reverse order. The energy is collected first, while the ports are still
// attached, so whatever the payment reports can still reach this HUD.
void UI_Stage::OnDisable() {
    // Energy left on the stage is the player's: it is paid before the HUD goes.
    CollectPendingEnergy();
    UI_Control::Instance().AnyOpenChanged().Remove(this, &UI_Stage::OnAnyOpenChanged);
    SeasonHudPort::Detach(this);
    EventHudPort::Detach(this);
    QuestPort::Detach(this);
    HudPort::Detach(this);
}

void UI_Stage::Update() {
    UI_MainRoot::Update();
    Check_LTVInfo();
}

void UI_Stage::Start() {
    // The false tells this first fill apart from the recheck after a screen, where
    // RecheckAfterScreens passes true.
    CheckWorks(false);
    CheckBgm(false);
    CheckTheme(false);
    CheckMail();
    CheckShop();
    CheckMoleSell();
    ShowFullMoneyUI(false);
    RefreshEnergyUI();
    UI_MainRoot::Start();
    RefreshGoldUI();
    SetFoodIcon();
    RefreshUI();
    SetDefaultCatPosition(true);
    // A kitten may have come home while the town was away.
    CheckTripBtn();
    // The night may have fallen before the HUD was there to be tinted.
    if (Spawn* stage = Spawn::Instance()) SetByUIColor(stage->GetTargetHudColor());
    ShowSpecialOrder();
    CheckBoardAll();
    CheckTrackIcons();
    CheckCatTowerEnter();
    // The newbie panel keeps a beginner company from the shady tree up to the notice board.
    const StagePort& stage = StagePort::Current();
    // The work with index 2 opens the span and the order board's work ends it: with the first
    // present and the second not, the guide comes up, and once both are there it is no longer
    // started at entry.
    if (stage.HasWork(NewbieFromWork) && !stage.HasWork(StageRecommend::OrderBoard)) NewbieGuideOn();
    InitTutorial();
    // The publisher's other games at every entry; the server's notices, rewards and block check
    // once a run, the tester check beside them.
    ZelpProc::Instance().GetMoreGame();
    ServerManager::Instance().CheckNotice();
    ServerManager::Instance().CheckExistsTester(
        [] {
            // The answer can come after the HUD is gone, so it is looked up at that moment and
            // nothing is captured.
            if (UI_Stage* hud = UI_Stage::Instance()) hud->DisplayTesterBtn();
        },
        "");
}

// The top bar's flag stays false here, so an opening screen asks only the menus to step aside.
void UI_Stage::OnAnyOpenChanged(bool anyOpen) {
    MainUIOff(anyOpen, false);
}

// The base step comes before the checks, since CheckMail, further down the chain, reads
// IsMainUIOff. Awake can already call this during the opening, which is why the pools are created
// before that call.
void UI_Stage::MainUIOff(bool off, bool topBarOff) {
    UI_MainRoot::MainUIOff(off, topBarOff);
    ShowWorldIcons(!off);
    if (pool_foodParticle) pool_foodParticle->ParentActive(!off);
    if (off) {
        ShowGuideOff();
        ShowSubMenuOff(false);
        // The mail icon is only hidden here. On the way back CheckMail decides whether it returns,
        // so an empty mailbox does not bring it up.
        if (GameObject* mail = set_mailPop.TryGet()) mail->SetActive(false);
    } else {
        RecheckAfterScreens();
    }
}

// The chain of checks each time the stage shows again after screens, a mode or the camera.
void UI_Stage::RecheckAfterScreens() {
    ResetFoodIcon();
    SetDefaultCatPosition(true);
    CheckRecommendUpgrade();
    CheckDoubleSpeedUI();
    CheckMail();
    CheckWorks(true);
    CheckShop();
    CheckTrackIcons();
    CheckCatTowerEnter();
    if (workMenuOn && targetWork) ShowWorkMenuOn(targetWork);
    // Dropped even when there was no target work to show, so the request to reopen the work menu
    // holds for one return to the stage and not for later ones.
    workMenuOn = false;
    CheckTutorialAll();
}

// The money text is switched off first, so an amount from an earlier message does not stay beside
// this one. The height goes through ShowMsgPosY; the one-argument form in the header passes -1.
void UI_Stage::ShowMsg(const std::string& txt, bool ef, int posY) {
    ShowMsgMoneyText(false, "");
    UI_MainRoot::ShowMsg(txt, ef, ShowMsgPosY(posY));
}

void UI_Stage::ShowLongMsg(const std::string& txt, bool ef, int posY) {
    ShowMsgMoneyText(false, "");
    UI_MainRoot::ShowLongMsg(txt, ef, ShowMsgPosY(posY));
}

// Kittens and empty entries are left out: five entries with one empty and one kitten give 3.
// Without a stage or its factory the count is 0.
int UI_Stage::StageUnitCount() const {
    Spawn* stage = Spawn::Instance();
    UnitFactory* factory = stage ? stage->unitFactory.TryGet() : nullptr;
    if (!factory) return 0;
    int cats = 0;
    for (const auto& unit : factory->units)
        cats += unit && !unit->IsKitty() ? 1 : 0;
    return cats;
}

std::shared_ptr<Work> UI_Stage::StageWork(int index) const {
    return StagePort::Current().GetWork(index);
}

// The gift check is put off through TimedActions and looks the HUD up when it runs, as the HUD may
// have gone by then.
void UI_Stage::RefreshUnitCountUI() {
    UI_MainRoot::RefreshUnitCountUI();
    TimedActions::Instance().DoDelayAction(
        "RefreshUnitCountUI",
        [] {
            if (UI_Stage* hud = UI_Stage::Instance()) hud->CheckCatGiftInfo();
        },
        nullptr);
}

void UI_Stage::ShowSubMenuOn(Vec3 worldPos, std::function<void()> callBack1,
                             std::function<void()> callBack2) {
    // The actions are replaced before the layout is looked at, so those of an earlier menu never
    // remain. The menu object itself must be set, as it is used without a test.
    subMenuCallBack = {std::move(callBack1), std::move(callBack2)};
    GameObject& menu = *set_subMenu.Get();
    GameObject* panel = menu.TryGetChild(0);
    GameObject* pair = panel ? panel->TryGetChild(BuildPair) : nullptr;
    if (!pair) return;
    pair->SetActive(true);
    // The same panel carries the work menu's buttons, which would otherwise stand beside this
    // pair.
    if (GameObject* work = panel->TryGetChild(WorkButtons)) work->SetActive(false);
    int shown = 0;
    for (int i = 0; i < pair->childCount() && i < 2; ++i) {
        const bool on = bool(subMenuCallBack[size_t(i)]);
        pair->GetChild(i)->SetActive(on);
        shown += on ? 1 : 0;
    }
    // A second pass, because the buttons are centred by how many are shown. Two shown stand at -70
    // and 70; a single one stands at 0, even if it is the second, since k counts only the shown
    // ones.
    int k = 0;
    for (int i = 0; i < pair->childCount() && i < 2; ++i) {
        GameObject& button = *pair->GetChild(i);
        if (!button.activeSelf()) continue;
        button.SetLocalPosition(
            {float(shown - 1) * SubMenuSpacing * -0.5f + float(k++) * SubMenuSpacing, 0, 0});
    }
    if (CheckTutorial(TUTORIAL::Build)) ShowGuideOn(pair->TryGetChild(0), 0, false);
    // Shown before it is placed, as the work menu is, so that it stands clear of the HUD's buttons
    // from its first frame.
    menu.SetActive(true);
    UpdateSubMenuPos(worldPos);
}

void UI_Stage::UpdateSubMenuPos(Vec3 worldPos) {
    if (auto* follow = set_subMenu->GetComponent<UIFollowTarget>()) follow->SetTargetPos(worldPos);
}

// The action is copied out before it runs, because it may call ShowSubMenuOn, which would
// overwrite the stored function in the middle of its own call. The menu is closed afterwards
// whether or not there was an action.
void UI_Stage::OnSubMenuButton1() {
    if (auto action = subMenuCallBack[0]) action();
    ShowSubMenuOff(false);
}

void UI_Stage::OnSubMenuButton2() {
    if (auto action = subMenuCallBack[1]) action();
    ShowSubMenuOff(false);
}

// ShowSubMenuOn can put the build guide on the menu's first button, so the tutorial is checked
// afresh when the menu goes.
void UI_Stage::SubMenuOffAction() {
    CheckTutorialAll();
}

void UI_Stage::CheckMail() {
    // With two works or fewer the icon is left as it is; from the third on it follows the mailbox
    // and the HUD's own visibility.
    if (PlayerState::Instance().mGameData.ltWorkData.size() <= MailFromWorks) return;
    GameObject* mail = set_mailPop.TryGet();
    if (!mail) return;
    mail->SetActive(!PlayerState::Instance().mGameData.ltMailData.empty() && !IsMainUIOff());
}

void UI_Stage::CheckMoleSell() {
    // The lookup gives a pointer, null when there is no such purchase. The answer is kept, so a
    // later purchase counts only after another call.
    moleSell = Purchases::Instance().IsAlreadyPurchase(defShopIndex::Mole) != nullptr;
}

// White, which leaves a multiplied colour unchanged, stands in when the layout has no table.
Color UI_Stage::GetUIColor() const {
    const Widget* table = bg_table.TryGet();
    return table ? table->color : Color::White();
}

void UI_Stage::SetByUIColor(Color color) {
    if (Widget* table = bg_table.TryGet()) table->color = color;
}

bool UI_Stage::IsOfflineGoldShown() const {
    GameObject* badge = set_offlineGold.TryGet();
    return badge && badge->activeSelf();
}

void UI_Stage::ShowOfflineGold(bool on) {
    GameObject* badge = set_offlineGold.TryGet();
    if (!badge) return;
    badge->SetActive(on);
    if (on) {
        // The search includes inactive children, so the amount is filled in even if its label is
        // switched off.
        if (GameObject* amount = badge->TryGetChild(0))
            if (auto* label = amount->GetComponentInChildren<Label>(true))
                label->SetText(NumberTexts::Instance().GetStringNumber(
                    PlayerState::Instance().mGameData.offlineGold, NoCurrencyWord));
        if (!IsMainUIOff()) SetDefaultCatPosition(true);
        return;
    }
    // Hiding the badge is the moment of payoff: 20 gold and 12 energy particles leave from where
    // it stood. This runs on each call with false, whatever the badge showed before, and
    // IsOfflineGoldShown lets a caller ask first.
    ShowMoneyParticle(badge->position(), defMoneyType::GOLD, false, 20);
    ShowMoneyParticle(badge->position(), defMoneyType::ENERGY, false, 12);
}

// Money earned by a press flies from the pressed button.
std::optional<Vec2> UI_Stage::PressedButtonPosition() const {
    // Outside a press there is no current button. The empty result then selects the Refresh
    // methods' plain form, without a starting point.
    Button* pressed = Button::current();
    if (!pressed) return std::nullopt;
    const Vec3 at = pressed->gameObject().position();
    return Vec2{at.x, at.y};
}

void UI_Stage::RefreshGoldUI(std::optional<Vec2> effectFrom) {
    if (effectFrom)
        StageCounters::RefreshGoldUI(CanvasPoint(effectFrom), false);
    else
        StageCounters::RefreshGoldUI();
}

void UI_Stage::RefreshEnergyUI(std::optional<Vec2> effectFrom) {
    if (effectFrom)
        StageCounters::RefreshEnergyUI(CanvasPoint(effectFrom), false);
    else
        StageCounters::RefreshEnergyUI();
}

// Without a starting point gems, coins and points are refreshed by the main root, while gold and
// energy stay with the stage's counters. With one, all five go through the counters.
void UI_Stage::RefreshGemUI(std::optional<Vec2> effectFrom) {
    if (effectFrom)
        StageCounters::RefreshGemUI(CanvasPoint(effectFrom), false);
    else
        UI_MainRoot::RefreshGemUI();
}

void UI_Stage::RefreshCoinUI(std::optional<Vec2> effectFrom) {
    if (effectFrom)
        StageCounters::RefreshCoinUI(CanvasPoint(effectFrom), false);
    else
        UI_MainRoot::RefreshCoinUI();
}

void UI_Stage::RefreshPointUI(std::optional<Vec2> effectFrom) {
    if (effectFrom)
        StageCounters::RefreshPointUI(CanvasPoint(effectFrom), false);
    else
        UI_MainRoot::RefreshPointUI();
}

void UI_Stage::AddFoodIcon(Work& work, FoodData& food) {
    // Locking the weak pointer gives an empty one for a work that no shared pointer owns, where
    // shared_from_this would throw.
    StageFoodIcons::AddFoodIcon(OnShelf(food), work.weak_from_this().lock());
}

void UI_Stage::ShowEnergyIcon(Vec3 position, BigNumber amount, std::function<void()> collect) {
    StageSpeedUp::ShowEnergyIcon(position, amount, std::move(collect));
}

Routine UI_Stage::FocusOnCoroutine(bool on, std::shared_ptr<Unit> unit) {
    return StageFocus(Ref<UI_Stage>(this), on, std::move(unit));
}

// Static, with the HUD passed as a Ref, so that the suspended routine does not lean on a bare this
// pointer. FocusOnCoroutine only starts it.
Routine UI_Stage::StageFocus(Ref<UI_Stage> hud, bool on, std::shared_ptr<Unit> unit) {
    if (!hud || !unit) co_return;
    RoomView::PlaceCat(on, *unit);
    if (!on) {
        // With no screen left open, the stage camera glides back to the cat's body.
        const UI_Control& screens = UI_Control::Instance();
        Control* camera = Control::Find();
        if (camera && unit->_body && screens.GetOpenUICount() == 0 && !screens.ExistLastUI())
            camera->LookAtModeOn(unit->_body, nullptr);
    }
    // The cat is moved away here, so whatever still needs it has to stand above this line.
    co_await FocusOnBase(Ref<UI_MainRoot>(hud.TryGet()), on, std::move(unit));
}

void UI_Stage::FocusOn_ExtraCamOn() {
    ExtraCam* extra = ExtraCam::Instance();
    if (!extra) return;
    extra->ExtraCamOn(RoomView::InWorld(FocusCamPos), Quat(1, 0, 0, 0), FocusCamSize, 0, FocusViewY,
                      FocusViewWidth, FocusViewHeight, true);
    // The colour is read each time the view opens, so a change of bgColor shows from the next
    // focus on.
    if (Camera* eye = extra->GetCamera()) eye->background = bgColor;
}

} // namespace mb
