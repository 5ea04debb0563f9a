#include "ui/games/UI_Crane.h"

#include "collections/Achievements.h"
#include "collections/Missions.h"
#include "collections/SeasonMissions.h"
#include "economy/FlowPort.h"
#include "economy/RewardTitles.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Hinge2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "foundation/sheets/ShopKinds.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewColors.h"
#include "ui/framework/ViewStrings.h"
#include "ui/games/GameScenes.h"
#include "ui/hud/PlayPointPrice.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Crane> registration("UI_Crane", {{"OnStartUI", &UI_Crane::OnStartUI},
                                                            {"OnCloseUI", &UI_Crane::OnCloseUI},
                                                            {"OnCloseButton", &UI_Crane::OnCloseButton},
                                                            {"CraneMoveDown", &UI_Crane::CraneMoveDown},
                                                            {"AddExtraCrane", &UI_Crane::AddExtraCrane}});

constexpr int CraneWorkIndex = 14;
constexpr int HalloweenEvents[] = {14, 995};
constexpr int XmasEvent = 17;
constexpr const char* Template = "UI/FunctionWork/set_crane";
constexpr const char* HalloweenTemplate = "UI/FunctionWork/set_crane_halloween";
constexpr const char* XmasTemplate = "UI/FunctionWork/set_crane_xmas";
constexpr int ExtraPlayEvent = 8;

// The extra camera looks at the machine from in front, seeing ten units of its height.
constexpr Vec3 CameraOffset{0, 0, -10};
constexpr float CameraSize = 5;

// The glint waits one of these many seconds between two sweeps.
constexpr float GlassWaits[] = {1, 2, 3, 6};
constexpr const char* GlassClip = "crane_shine";

constexpr float MarkerSpan = 50;
const Color MarkerEmpty{0, 0, 0, 0.1f};

// A won prize: a wait, then its icon leaves the ball and flies to a row above the window.
constexpr float PrizeDelay = 0.5f, PrizeFlight = 0.6f, PrizeRest = 1;
constexpr Vec3 PrizeLaunch{0, -2000, 0};
constexpr float PrizeRowY = 200, PrizeSpan = 140;
constexpr int PrizeParticles = 12;

constexpr const char* SoundMove = "crane_move";
constexpr const char* SoundGrab = "crane_grab";
constexpr const char* SoundWin = "crane_win";

DateTime Now() {
    return UnbiasedTime::Instance().Now();
}

bool ServerTime() {
    return UnbiasedTime::Instance().IsServerTime();
}

bool Held() {
    return Input::anyKey() || Input::GetMouseButton(Input::LeftButton) || Input::touchCount() > 0;
}

void Play(const char* sound) {
    SoundManager::Instance().AudioPlay(sound, 0);
}

UI_Crane* CraneOf(GameObject& screen) {
    return screen.GetComponent<UI_Crane>();
}

} // namespace

void UI_Control::UIOn_Crane() {
    Open(
        eGUISetID::Crane,
        [](GameObject& screen) {
            if (UI_Crane* crane = CraneOf(screen)) crane->SetEventMode(false);
        },
        true);
}

void UI_Control::UIOn_EventCrane(int eventIndex) {
    DataManager& dm = DataManager::Instance();
    const EventData& season = dm.GetSeasonEvent();
    if (!dm.IsSeasonEventActive()) return;
    if (eventIndex < 0) eventIndex = season._index;
    const auto& rows = AssetManager::Instance().asset_ball.list;
    const int seasonIndex = season._index;
    if (std::none_of(rows.begin(), rows.end(),
                     [&](const auto* row) { return row->eventType == seasonIndex; }))
        return;
    const char* path = Template;
    if (std::find(std::begin(HalloweenEvents), std::end(HalloweenEvents), eventIndex) !=
        std::end(HalloweenEvents))
        path = HalloweenTemplate;
    else if (eventIndex == XmasEvent)
        path = XmasTemplate;
    Open(
        eGUISetID::Event_Crane,
        [](GameObject& screen) {
            if (UI_Crane* crane = CraneOf(screen)) crane->SetEventMode(true);
        },
        true, path);
}

// --- The screen object

void UI_Crane::Awake() {
    machine = GameScenes::Make(machineTemplate, GameScenes::CraneOrigin);
    if (GameObject* m = machine.TryGet()) {
        line = m->Find("line");
        crane = m->Find("line/crane");
        set_ball = m->Find("set_ball");
        ball_og = m->Find("ball_og");
        pt_close = m->Find("pt_close");
        if (GameObject* glint = m->Find("ef")) ef_glass = glint->GetComponent<ClipPlayer>();
        for (int i = 0; i < 2; ++i)
            if (GameObject* finger = crane ? crane->TryGetChild(i) : nullptr)
                fingers[i] = finger->GetComponent<Hinge2D>();
    }
    Ref<UI_Crane> self = this;
    if (Button* right = bt_right.TryGet())
        right->onPress.Add([self](bool pressed) {
            if (UI_Crane* c = self.TryGet(); c && pressed) c->CraneMoveRight();
        });
    if (Button* left = bt_left.TryGet())
        left->onPress.Add([self](bool pressed) {
            if (UI_Crane* c = self.TryGet(); c && pressed) c->CraneMoveLeft();
        });
}

void UI_Crane::Start() {
    ForceSpawnBall();
}

void UI_Crane::OnDestroy() {
    if (holdsLock) Lock(false);
    if (GameObject* m = machine.TryGet()) GameObject::Destroy(m);
}

std::shared_ptr<Work> UI_Crane::CraneWork() {
    std::shared_ptr<Work> work = WorkRegistry::Instance().GetWork(CraneWorkIndex, myWork);
    return work && work->_data && work->_asset ? work : nullptr;
}

int UI_Crane::PlaysLeft() {
    if (_eventMode) return DataManager::Instance().mGameData.eventCraneCount;
    std::shared_ptr<Work> work = CraneWork();
    return work ? work->_data->_currentValue : 0;
}

bool UI_Crane::CanPlay() {
    return coinCount >= 1 && !moveDown && ServerTime();
}

void UI_Crane::Lock(bool on) {
    holdsLock = on;
    InputLock::DisableInput(on);
}

void UI_Crane::ShowMachine(bool on) {
    if (GameObject* m = machine.TryGet()) m->SetActive(on);
}

void UI_Crane::ParkLine(float height) {
    if (GameObject* l = line.TryGet()) l->SetLocalPosition({0, height, 0});
    if (GameObject* head = crane.TryGet()) head->SetLocalPosition(Vec3(0));
}

void UI_Crane::PlaceClaw(float x) {
    GameObject* l = line.TryGet();
    if (!l || moveDown) return;
    Vec3 p = l->localPosition();
    l->SetLocalPosition({std::clamp(x, -SideLimit, SideLimit), p.y, p.z});
    speed = 0;
}

// --- The balls

bool UI_Crane::CheckRespawnBall(int& maxBall) {
    const bool refilled = DataManager::Instance().CheckAndRefreshBall(maxBall, _eventMode);
    std::erase_if(balls, [](const Ref<GameObject>& ball) { return !ball; });
    return refilled || maxBall != int(balls.size());
}

void UI_Crane::ForceSpawnBall() {
    int maxBall = 0;
    CheckRespawnBall(maxBall);
    RemoveBalls();
    StopCoroutine(coSpawn);
    coSpawn = StartCoroutine(SpawnBall(this, maxBall), "UI_Crane.SpawnBall");
}

void UI_Crane::RemoveBalls() {
    for (Ref<GameObject>& ball : balls)
        if (GameObject* b = ball.TryGet()) GameObject::Destroy(b);
    balls.clear();
}

Routine UI_Crane::SpawnBall(Ref<UI_Crane> self, int maxBall) {
    if (maxBall < 1) co_return;
    self->Lock(true);
    for (int i = 0; i < maxBall && self; ++i) {
        const int id = DataManager::Instance().GetBallData(i, self->_eventMode);
        GameObject* protos = self->ball_og.TryGet();
        GameObject* holder = self->set_ball.TryGet();
        GameObject* proto = protos ? protos->TryGetChild(std::max(id, 0)) : nullptr;
        if (!proto && protos) proto = protos->TryGetChild(0);
        if (proto && holder) {
            GameObject* ball = GameObject::Instantiate(*proto, holder);
            ball->SetLocalPosition(
                {Random::Range(-SpawnHalfWidth, SpawnHalfWidth), SpawnStep * float(i) + SpawnBase, 0});
            ball->SetLayerRecursively(GameScenes::BallLayer);
            self->balls.push_back(ball);
        }
        co_await WaitFrame{};
    }
    if (!self) co_return;
    self->ready = true;
    if (GameObject* head = self->crane.TryGet()) head->SetLocalPosition(Vec3(0));
    self->Lock(false);
}

// Every opening after the first spawn: the balls that closing hid fall into the case again.
Routine UI_Crane::TestPos(Ref<UI_Crane> self) {
    self->Lock(true);
    const std::vector<Ref<GameObject>> list = self->balls;
    for (size_t i = 0; i < list.size() && self; ++i) {
        if (GameObject* ball = list[i].TryGet()) {
            ball->SetLocalPosition(
                {Random::Range(-SpawnHalfWidth, SpawnHalfWidth), RestackStep * float(i) + SpawnBase, 0});
            ball->SetActive(true);
        }
        co_await WaitFrame{};
    }
    if (self) self->Lock(false);
}

Routine UI_Crane::RespawnBalls(Ref<UI_Crane> self, int maxBall) {
    self->RemoveBalls();
    co_await SpawnBall(self, maxBall);
    if (self) co_await StartCrane(self);
}

// --- Opening and closing

void UI_Crane::OnStartUI() {
    StopCoroutine(coStart);
    if (_start) {
        _start = false;
        coStart = StartCoroutine(StartCrane(this), "UI_Crane.StartCrane");
        return;
    }
    int maxBall = 0;
    if (CheckRespawnBall(maxBall))
        coStart = StartCoroutine(RespawnBalls(this, maxBall), "UI_Crane.RespawnBalls");
    else
        coStart = StartCoroutine(StartCrane(this), "UI_Crane.StartCrane");
}

Routine UI_Crane::StartCrane(Ref<UI_Crane> self) {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowFullMoneyUI(true);
    self->ShowMachine(true);
    GameScenes::ShowView(self->view.TryGet(), GameScenes::CraneOrigin + CameraOffset, Vec3(0), CameraSize);
    self->StopCoroutine(self->coGlass);
    self->coGlass = self->StartCoroutine(GlassOn(self), "UI_Crane.GlassOn");
    Show(self->set_wifi, true);
    Show(self->set_wait, false);
    Show(self->set_bait, false);
    self->ParkLine(ParkHeight);
    if (self->ready) {
        self->StopCoroutine(self->coSpawn);
        self->coSpawn = self->StartCoroutine(TestPos(self), "UI_Crane.TestPos");
    }
    while (self && !ServerTime())
        co_await WaitSeconds{1};
    if (!self) co_return;
    Show(self->set_wifi, false);
    self->StartCoroutine(ReadyCrane(self), "UI_Crane.ReadyCrane");
    self->ShowUI();
}

// The claw drops in from above the case and the controls come free.
Routine UI_Crane::ReadyCrane(Ref<UI_Crane> self) {
    self->SetAdsButton();
    self->moveDown = true;
    self->ParkLine(DropInFrom);
    Ref<GameObject> l = self->line;
    const Vec3 rest{0, RestHeight, 0};
    while (self && l && l->localPosition() != rest) {
        co_await WaitFrame{};
        if (!self || !l) co_return;
        l->SetLocalPosition(math::MoveTowards(l->localPosition(), rest, DropInSpeed * Time::deltaTime()));
    }
    if (self) self->moveDown = false;
}

void UI_Crane::OnCloseUI() {
    StopCoroutine(coCraneMove);
    StopCoroutine(coStart);
    StopCoroutine(coSpawn);
    StopCoroutine(coGlass);
    StopCoroutine(coTimeFlow);
    // A spawn, re-stack or grab closed in the middle gives its lock back here.
    if (holdsLock) Lock(false);
    moveDown = false;
    speed = 0;
    Motors(0, 0, false);
    if (GameObject* holder = set_ball.TryGet())
        for (const auto& child : holder->Children()) {
            const bool inCase = std::any_of(balls.begin(), balls.end(), [&](const Ref<GameObject>& b) {
                return b.TryGet() == child.get();
            });
            // A won ball whose prize was still on its way is already paid and gone from the list.
            if (!inCase) GameObject::Destroy(child.get());
            child->SetActive(false);
        }
    if (GameObject* row = set_item.TryGet())
        for (const auto& child : row->Children())
            child->SetActive(false);
    ShowMachine(false);
    GameScenes::HideView(view.TryGet());
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowFullMoneyUI(false);
        hud->CheckWork(CraneWorkIndex, true);
    }
}

void UI_Crane::OnCloseButton() {
    UI_Control::Instance().CloseUI(_eventMode ? eGUISetID::Event_Crane : eGUISetID::Crane);
}

// --- The play coins and the no-play panel

void UI_Crane::ShowUI() {
    GameObject* row = set_bait.TryGet();
    if (!row || row->childCount() == 0) return;
    row->SetActive(true);
    int slots = MAX::EVENTCRANE;
    if (_eventMode) {
        coinCount = DataManager::Instance().mGameData.eventCraneCount;
    } else {
        std::shared_ptr<Work> work = CraneWork();
        slots = work ? DataManager::Instance().FuctionMaxValue(*work) : 0;
        coinCount = work ? work->_data->_currentValue : 0;
    }
    row->SetLocalPosition({-MarkerSpan * float(std::max(slots - 1, 0)) / 2, row->localPosition().y, 0});
    for (int k = 0; k < slots; ++k) {
        GameObject* marker =
            k < row->childCount() ? row->GetChild(k) : GameObject::Instantiate(*row->GetChild(0), row);
        marker->SetLocalPosition(GuiHelpers::SetIconArrayPosX2(k, MarkerSpan, 0));
        if (Sprite* coin = marker->GetComponent<Sprite>())
            coin->SetColor(k < coinCount ? Color::White() : MarkerEmpty);
        marker->SetActive(true);
    }
    for (int k = slots; k < row->childCount(); ++k)
        row->GetChild(k)->SetActive(false);
}

void UI_Crane::SetAdsButton() {
    if (PlaysLeft() > 0) {
        Show(set_wait, false);
        return;
    }
    Show(set_wait, true);
    const GameData& game = DataManager::Instance().mGameData;
    const bool offered =
        _eventMode ? !game.ltEventBall.empty() : game.extraCapsuleCount < MAX::MAXEXTRACAPSULE;
    if (offered) {
        const bool canPay = PlayPointPrice::Affordable();
        if (Sprite* face = spr_ads.TryGet())
            face->SetSprite(canPay ? ViewStrings::Btn_Green : ViewStrings::Btn_Gray);
        if (Label* title = lb_adsTitle.TryGet())
            title->outlineColor = canPay ? PlayPointPrice::AdsFont : PlayPointPrice::DisableFontEffect;
        if (Label* price = lb_adsPrice.TryGet()) {
            price->SetText(PlayPointPrice::Text());
            price->outlineColor = canPay ? PlayPointPrice::AdsFont : PlayPointPrice::DisableFontEffect;
        }
    }
    Show(bt_ads, offered);
    ParkLine(ParkHeight);
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_Crane.TimeFlow");
}

Routine UI_Crane::TimeFlow(Ref<UI_Crane> self) {
    for (bool first = true; self; first = false) {
        if (!first) {
            const int plays = self->PlaysLeft();
            if (plays != self->coinCount) {
                if (plays > self->coinCount && self->coinCount == 0)
                    self->StartCoroutine(ReadyCrane(self), "UI_Crane.ReadyCrane");
                self->ShowUI();
            }
        }
        if (Label* wait = self->lb_waitMsg.TryGet(); wait && wait->gameObject().activeInHierarchy())
            self->ShowTimeUI();
        co_await WaitSeconds{1};
    }
}

void UI_Crane::ShowTimeUI() {
    DateTime next = GameExtensions::GetTomorrowTime();
    std::string key = "msg_noCoin";
    if (_eventMode) {
        if (DataManager::Instance().mGameData.ltEventBall.empty()) key = "msg_noClawcoinToday";
    } else if (std::shared_ptr<Work> work = CraneWork()) {
        next = work->_data->_lastTargetTime.AddSeconds(work->_asset->completeTime);
    }
    const int seconds = std::max(0, math::ToInt((next - Now()).TotalSeconds()));
    SetText(lb_waitMsg, Localization::Format(key, TimeTexts::Instance().GetTimeString(seconds)));
}

void UI_Crane::AddExtraCrane() {
    // Without a crane to play there is nothing to pay for.
    if ((_eventMode || CraneWork()) && PlayPointPrice::Pay()) RewardAds();
}

void UI_Crane::RewardAds() {
    DataManager& dm = DataManager::Instance();
    if (_eventMode) {
        dm.AddEventCraneCount(1);
    } else if (std::shared_ptr<Work> work = CraneWork()) {
        dm.AddExtraCapsuleCount();
        dm.IncreaseWorkValue(*work, 1);
        dm.SaveWorkData();
    }
    Show(set_wait, false);
    FlowPort::Current().AdsWatchedEvent(ExtraPlayEvent);
}

// --- Moving the claw

void UI_Crane::Motors(float speed0, float speed1, bool on) {
    const float speeds[] = {speed0, speed1};
    for (int i = 0; i < 2; ++i)
        if (Hinge2D* finger = fingers[i].TryGet()) {
            finger->SetMotorSpeed(speeds[i]);
            finger->EnableMotor(on);
        }
}

void UI_Crane::SwingFingers(float torque) {
    for (const Ref<Hinge2D>& finger : fingers)
        if (Hinge2D* f = finger.TryGet())
            if (Body2D* body = f->GetComponent<Body2D>()) body->AddTorque(torque);
}

void UI_Crane::CraneMoveLeft() {
    if (!CanPlay()) return;
    SwingFingers(SwingTorque);
    StartMove(-SideSpeed);
}

void UI_Crane::CraneMoveRight() {
    if (!CanPlay()) return;
    SwingFingers(-SwingTorque);
    StartMove(SideSpeed);
}

void UI_Crane::StartMove(float target) {
    StopCoroutine(coCraneMove);
    Play(SoundMove);
    coCraneMove = StartCoroutine(MoveCoroutine(this, target), "UI_Crane.MoveCoroutine");
}

// While the press is held the claw speeds up towards its side speed; let go, it brakes to a stop.
// The speed carries over, so turning round brakes through nought.
Routine UI_Crane::MoveCoroutine(Ref<UI_Crane> self, float target) {
    if (GameObject* head = self->crane.TryGet()) head->SetLocalPosition(Vec3(0));
    while (self) {
        GameObject* l = self->line.TryGet();
        if (!l) co_return;
        const float dt = Time::deltaTime();
        const bool held = Held();
        self->speed = math::MoveTowards(self->speed, held ? target : 0, SideAccel * dt);
        Vec3 p = l->localPosition();
        l->SetLocalPosition({std::clamp(p.x + dt * self->speed, -SideLimit, SideLimit), p.y, p.z});
        if (!held && self->speed == 0) co_return;
        co_await WaitFrame{};
    }
}

void UI_Crane::CraneMoveDown() {
    if (!CanPlay()) return;
    StopCoroutine(coCraneMove);
    coCraneMove = StartCoroutine(CraneMoveStartCoroutine(this), "UI_Crane.CraneMoveStartCoroutine");
    DataManager& dm = DataManager::Instance();
    if (_eventMode) {
        dm.AddEventCraneCount(-1);
        ShowUI();
        return;
    }
    std::shared_ptr<Work> work = CraneWork();
    if (!work || !dm.IncreaseWorkValue(*work, -1)) return;
    // A play taken from a full store starts the refill period now.
    if (work->_data->_currentValue + 1 == dm.FuctionMaxValue(*work)) work->_data->_lastTargetTime = Now();
    ShowUI();
    dm.SaveWorkData();
}

// The grab: open, drop onto the ball under the claw, close, lift, and pay what stays up.
Routine UI_Crane::CraneMoveStartCoroutine(Ref<UI_Crane> self) {
    self->moveDown = true;
    self->speed = 0;
    self->Lock(true);
    Ref<GameObject> l = self->line;
    Ref<GameObject> head = self->crane;
    if (!l || !head) co_return;
    head->SetLocalPosition(Vec3(0));
    self->Motors(OpenSpeed, -OpenSpeed, true);
    Play(SoundGrab);
    co_await WaitSeconds{GrabSeconds};
    if (!self || !l || !head) co_return;

    float targetY = NoBallDepth;
    const Vec3 from = head->position();
    GameObject* hit = Physics2DWorld::Raycast({from.x, from.y}, {0, -1}, RayLength,
                                              int(Layers::GetMask({GameScenes::BallLayerName})));
    const auto& list = self->balls;
    if (hit &&
        std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& b) { return b.TryGet() == hit; }))
        targetY = hit->localPosition().y + StopAboveBall;

    while (self && l && head && l->localPosition().y > targetY) {
        Vec3 p = l->localPosition();
        l->SetLocalPosition({p.x, p.y - LineSpeed * Time::deltaTime(), p.z});
        head->SetLocalPosition(Vec3(0));
        co_await WaitFrame{};
    }
    if (!self || !l || !head) co_return;
    self->Motors(-CloseSpeed, CloseSpeed, true);
    if (GameObject* puff = self->pt_close.TryGet()) {
        puff->SetPosition(head->position() + Vec3(0, -1.2f, -0.5f));
        if (ParticleSystem* ps = puff->GetComponent<ParticleSystem>()) ps->Play();
    }
    Play(SoundGrab);
    co_await WaitSeconds{GrabSeconds};
    if (!self || !l || !head) co_return;

    while (self && l && head && l->localPosition().y < RestHeight) {
        Vec3 p = l->localPosition();
        l->SetLocalPosition({p.x, p.y + LineSpeed * Time::deltaTime(), p.z});
        head->SetLocalPosition(Vec3(0));
        co_await WaitFrame{};
    }
    if (!self || !l) co_return;
    self->Motors(0, 0, false);
    Vec3 p = l->localPosition();
    l->SetLocalPosition({p.x, RestHeight, p.z});

    std::vector<int> won;
    for (int i = int(list.size()) - 1; i >= 0; --i)
        if (GameObject* ball = list[size_t(i)].TryGet(); ball && ball->localPosition().y > WinHeight)
            won.push_back(i);
    if (!won.empty()) {
        // Highest index first, so that taking one out leaves the others' places in the list.
        std::vector<Ref<GameObject>> objects;
        std::vector<int> ids;
        for (int index : won) {
            objects.push_back(list[size_t(index)]);
            ids.push_back(DataManager::Instance().GetBallData(index, self->_eventMode));
        }
        self->WinBalls(won);
        Play(SoundWin);
        const int count = int(ids.size());
        for (int k = 0; k < count && self; ++k) {
            Vec3 target = GuiHelpers::SetIconArrayPosX(count, k, PrizeSpan);
            target.y = PrizeRowY;
            GameObject* ball = objects[size_t(k)].TryGet();
            co_await ShowBall(self, ids[size_t(k)], target, ball ? ball->position() : Vec3(0),
                              objects[size_t(k)]);
        }
        if (!self) co_return;
        if (!self->_eventMode && self->balls.empty()) self->ForceSpawnBall();
    }
    self->Lock(false);
    self->moveDown = false;
    self->SetAdsButton();
}

// Each won ball leaves the case, its prize is granted and the machine's list is stored, all at
// once: what follows is only the show, so closing the screen during it loses nothing.
void UI_Crane::WinBalls(std::vector<int> won) {
    DataManager& dm = DataManager::Instance();
    for (int index : won) {
        const int id = dm.GetBallData(index, _eventMode);
        balls.erase(balls.begin() + index);
        if (_eventMode)
            dm.RemoveEventBall(index);
        else
            dm.RemoveBall(index);
        dm.AddAchieveValue(defAchieveIndex::Crane, 1);
        dm.AddMissionValue(defMissionIndex::Crane, 1);
        dm.CountRunningSeasonMission(int(ChapterMissionType::Crane), int(EventPassMissionType::Crane),
                                     SeasonMissions::None);
        if (const Entity_Ball::Param* row = AssetManager::Instance().asset_ball.list.Find(id))
            dm.GetReward(row->rewardType, row->rewardValue, true, "", false, false);
    }
    if (_eventMode)
        dm.SaveEventBall();
    else
        dm.SaveBall();
}

Routine UI_Crane::ShowBall(Ref<UI_Crane> self, int id, Vec3 target, Vec3 from, Ref<GameObject> ball) {
    co_await WaitSeconds{PrizeDelay};
    if (!self) co_return;
    if (GameObject* b = ball.TryGet()) from = b->position();
    const Vec2 at = GameScenes::WorldToCanvas(self->view.TryGet(), from);
    if (GameObject* sparkle = self->ef_show.TryGet()) {
        sparkle->SetLocalPosition(GameScenes::CanvasToLocal(sparkle->parent(), at));
        if (ParticleSystem* ps = sparkle->GetComponent<ParticleSystem>()) ps->Play();
    }
    if (GameObject* b = ball.TryGet()) GameObject::Destroy(b);
    GameObject* row = self->set_item.TryGet();
    if (!row || row->childCount() == 0) co_return;
    GameObject* icon = nullptr;
    for (const auto& child : row->Children())
        if (!child->activeSelf()) {
            icon = child.get();
            break;
        }
    if (!icon) icon = GameObject::Instantiate(*row->GetChild(0), row);
    icon->SetLocalPosition(GameScenes::CanvasToLocal(row, at));
    icon->SetActive(true);
    const Entity_Ball::Param* prize = AssetManager::Instance().asset_ball.list.Find(id);
    if (prize) {
        GameObject* sprite = icon->TryGetChild(0);
        GameObject* amount = icon->TryGetChild(1);
        RewardTitles::Instance().SetRewardIcon(
            prize->rewardType, prize->rewardValue, sprite ? sprite->GetComponent<Sprite>() : nullptr,
            amount ? amount->GetComponentInChildren<Label>() : nullptr, "", false);
    }
    Ref<GameObject> flying = icon;
    float remaining = PrizeFlight;
    while (self && flying) {
        co_await WaitFrame{};
        if (!self || !flying) co_return;
        const float dt = Time::deltaTime();
        Vec3 p = flying->localPosition();
        if (dt >= remaining) {
            flying->SetLocalPosition(target);
            break;
        }
        p += dt * (PrizeLaunch * remaining + (target - p) / remaining);
        remaining -= dt;
        flying->SetLocalPosition(p);
    }
    co_await WaitSeconds{PrizeRest};
    if (!self || !flying) co_return;
    if (prize && prize->rewardType != defRewardType::EVENTITEM)
        if (UI_Stage* hud = UI_Stage::Instance())
            hud->ShowMoneyParticle(flying->position(), prize->rewardType, false, PrizeParticles);
    flying->SetActive(false);
}

Routine UI_Crane::GlassOn(Ref<UI_Crane> self) {
    while (self) {
        co_await WaitSeconds{GlassWaits[Random::Range(0, int(std::size(GlassWaits)))]};
        if (!self) co_return;
        if (ClipPlayer* glint = self->ef_glass.TryGet()) glint->Play(GlassClip);
    }
}

} // namespace mb
