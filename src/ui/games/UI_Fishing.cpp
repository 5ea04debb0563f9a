/*
 * Runs the fishing screen as a cycle of casting, raising and showing the catch. Awake builds the
 * pond, and each opening runs FishingStart, which waits for server time and then starts TimeFlow,
 * the one-second bait clock, and Reload. Reload ends in QuillStart, which casts again or explains
 * why it can't; OnClickRaise settles the result and hands it back to Reload to be shown. They
 * share impact, targetFish, caughtFish and landing, which OnCloseUI resets because it may stop a
 * routine at any wait. The routines hold a Ref to the screen and test it after waiting, since the
 * screen may be gone by then.
 */
#include "ui/games/UI_Fishing.h"

#include "collections/Achievements.h"
#include "collections/Fish.h"
#include "collections/Missions.h"
#include "collections/SeasonMissions.h"
#include "economy/FlowPort.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Vibration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/GameExtensions.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/TimeTexts.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/sheets/ShopKinds.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewStrings.h"
#include "ui/games/FishingRules.h"
#include "ui/games/GameScenes.h"
#include "ui/hud/PlayPointPrice.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<UI_Fishing> registration("UI_Fishing",
                                                 {{"OnStartUI", &UI_Fishing::OnStartUI},
                                                  {"OnCloseUI", &UI_Fishing::OnCloseUI},
                                                  {"OnCloseButton", &UI_Fishing::OnCloseButton},
                                                  {"OnClickRaise", &UI_Fishing::OnClickRaise},
                                                  {"AddExtraBait", &UI_Fishing::AddExtraBait},
                                                  {"OnClickVibration", &UI_Fishing::OnClickVibration},
                                                  {"OnClickFishInven", &UI_Fishing::OnClickFishInven},
                                                  {"UIOn_Aqua", &UI_Fishing::UIOn_Aqua},
                                                  {"UIOn_RewardGuide", &UI_Fishing::UIOn_RewardGuide}});

constexpr int FishingWorkIndex = 10;
constexpr int AquariumWorkIndex = 33;
constexpr const char* PondTemplate = "Games/Pond";
constexpr const char* VibrationKey = "vibration";
constexpr int ExtraBaitEvent = 7;

// The extra camera looks down on the pond from the near bank, as the town's camera looks at the town.
constexpr Vec3 CameraOffset{-6, 4.8f, 6};
constexpr Vec3 CameraTurn{30, 135, 0};
constexpr float CameraSize = 1.6f;
// The pond is seen a little from below its middle, so the float stands above the guide's bubble.
constexpr float CameraDrop = 0.5f;

constexpr float CastSeconds = 1.5f, LandingSeconds = 1.5f, ShowCatchSeconds = 1;
constexpr float GuideHideSeconds = 2;
constexpr Vec3 GuideUp{0, 100, 0}, GuideDown{0, -400, 0};
// These numbers end the text keys, so GuideLanding reads guide_fishing3.
constexpr int GuideCast = 0, GuideLanding = 3, GuideShown = 4, GuideBoxed = 5;

// The caught fish's display: its size from the fish's row, its clip by kind.
constexpr Vec3 FishSize{1, 1.2f, 1};
constexpr float DisplaySpeed = 0.2f, ItemSpeed = 0.1f;

// The flight into the box: up and round in 0.6 s, shrinking.
constexpr float FlightSeconds = 0.6f;
// The lift is multiplied by the seconds left, so it starts at 5000 * 0.6 = 3000 units a second and
// fades out towards the end of the flight.
constexpr Vec3 FlightLift{0, 5000, 0};
constexpr float FlightShrink = 2, FlightEndScale = 0.2f;

constexpr float MarkerSpan = 50;
// A used bait stays visible as a faint black mark, so the row still shows how many the pier can
// hold.
const Color MarkerEmpty{0, 0, 0, 0.1f};

constexpr float QuillFade = 0.1f;
constexpr float FishIdleSpeed = 0.5f, FishTurnSpeed = 0.3f, FishCatchSpeed = 0.5f;

constexpr const char* SoundCast = "fish_cast";
constexpr const char* SoundCatch = "fish_catch";
constexpr const char* SoundSplash = "fish_splash";

DateTime Now() {
    return UnbiasedTime::Instance().Now();
}

void Play(const char* sound) {
    SoundManager::Instance().AudioPlay(sound, 0);
}

void PlayParticles(const Ref<ParticleSystem>& system) {
    if (ParticleSystem* ps = system.TryGet()) ps->Play();
}

void CrossFadeQueued(const Ref<ClipPlayer>& player, const char* first, const char* next, float fade) {
    if (ClipPlayer* p = player.TryGet()) MotionHelpers::Instance().CrossFadeQueued(*p, first, next, fade);
}

void PlayClip(const Ref<ClipPlayer>& player, const char* clip) {
    if (ClipPlayer* p = player.TryGet()) p->Play(clip);
}

void SetClipSpeed(ClipPlayer& player, const char* clip, float speed) {
    // A clip the player doesn't have is passed over.
    if (PlayingClip* state = player.State(clip)) state->speed = speed;
}

bool TouchedThisFrame() {
    return Input::anyKeyDown();
}

} // namespace

void UI_Control::UIOn_Fishing() {
    Open(eGUISetID::Fishing);
}

void UI_Control::UIOn_Test() {
    Open(eGUISetID::Fishing);
}

// --- The screen object

void UI_Fishing::Awake() {
    // The pond is an object of its own, kept in a Ref, so OnCloseUI has to switch it off and
    // OnDestroy has to destroy it.
    pond = GameScenes::Make(PondTemplate, GameScenes::PondOrigin);
    GameObject* p = pond.TryGet();
    if (!p) return;
    set_quill = p->Find("set_quill");
    quill = p->Find("set_quill/quill");
    if (GameObject* q = quill.TryGet()) anim_quill = q->GetComponent<ClipPlayer>();
    rodTip = p->Find("set_quill/rod_tip");
    set_fishPlane = p->Find("set_quill/set_fishPlane");
    fishModel = p->Find("set_quill/set_fishPlane/model");
    if (GameObject* model = fishModel.TryGet())
        if (ClipPlayer* clips = model->GetComponent<ClipPlayer>()) {
            anim_display = clips;
            SetClipSpeed(*clips, "fish", DisplaySpeed);
            SetClipSpeed(*clips, "item", ItemSpeed);
        }
    auto particles = [p](const char* path) -> Ref<ParticleSystem> {
        GameObject* at = p->Find(path);
        return at ? at->GetComponent<ParticleSystem>() : nullptr;
    };
    pt_cast = particles("set_quill/pt_cast");
    pt_ripple = particles("set_quill/pt_ripple");
    pt_catch = particles("set_quill/pt_catch");
    pt_waterSplash = particles("set_quill/pt_splash");
    if (GameObject* l = p->Find("set_quill/line")) line = l->GetComponent<LineRenderer>();
    GameObject* og = p->Find("fish_og");
    for (Fish& fish : fishes) {
        // If the template lacks the fish or its parent, the bodies stay empty; the code that moves
        // or plays them checks for that.
        if (!og || !set_quill) break;
        // The fish hang under set_quill, so hiding that one object on closing hides them along
        // with the float and the line.
        GameObject* body = GameObject::Instantiate(*og, set_quill.TryGet());
        body->SetActive(true);
        body->SetLayerRecursively(GameScenes::SceneLayer);
        fish._body = body;
        // The animated model is the second child of the fish object.
        if (GameObject* model = body->TryGetChild(1))
            if (ClipPlayer* clips = model->GetComponent<ClipPlayer>()) {
                fish._anim = clips;
                SetClipSpeed(*clips, "fish_idle", FishIdleSpeed);
                SetClipSpeed(*clips, "fish_L", FishTurnSpeed);
                SetClipSpeed(*clips, "fish_R", FishTurnSpeed);
                SetClipSpeed(*clips, "fish_catch", FishCatchSpeed);
                clips->Play("fish_idle");
            }
    }
}

void UI_Fishing::OnDestroy() {
    // A screen destroyed in the middle of a landing would otherwise leave input switched off for
    // the whole game.
    if (holdsLock) Lock(false);
    if (GameObject* p = pond.TryGet()) GameObject::Destroy(p);
}

std::shared_ptr<Work> UI_Fishing::FishingWork() {
    std::shared_ptr<Work> work = WorkRegistry::Instance().GetWork(FishingWorkIndex, myWork);
    // Work without its data or its sheet row counts as no pier, so callers need only one null
    // check before using both.
    return work && work->_data && work->_asset ? work : nullptr;
}

int UI_Fishing::CurrentBait() {
    std::shared_ptr<Work> work = FishingWork();
    return work ? work->_data->_currentValue : 0;
}

Vec3 UI_Fishing::PondPoint(Vec3 local) const {
    return GameScenes::PondOrigin + local;
}

Vec3 UI_Fishing::PondLocal(const GameObject& object) const {
    // This undoes PondPoint. The pond's space is only shifted from the world's, not turned or
    // scaled.
    return object.position() - GameScenes::PondOrigin;
}

void UI_Fishing::PlaceFish(Fish& fish, Vec3 local) {
    if (GameObject* body = fish._body.TryGet()) body->SetPosition(PondPoint(local));
}

void UI_Fishing::Lock(bool on) {
    // Remembering who holds the lock lets closing and destroying release it only if this screen
    // took it.
    holdsLock = on;
    InputLock::DisableInput(on);
}

// --- Opening and closing

void UI_Fishing::OnStartUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowFullMoneyUI(true);
    // Opening again while an earlier start still waits for the server must not leave two starts
    // running.
    StopCoroutine(coStart);
    coStart = StartCoroutine(FishingStart(this), "UI_Fishing.FishingStart");
}

Routine UI_Fishing::FishingStart(Ref<UI_Fishing> self) {
    self->HideGuide();
    Show(self->set_wait, false);
    if (GameObject* p = self->pond.TryGet()) p->SetActive(true);
    // The drop follows the camera's own up direction, not the world's, so the view slides straight
    // down the picture although the camera is tilted.
    const Vec3 up = math::Euler(CameraTurn) * Vec3(0, 1, 0);
    GameScenes::ShowView(self->view.TryGet(), GameScenes::PondOrigin + CameraOffset - up * CameraDrop,
                         CameraTurn, CameraSize);
    Show(self->sprFish, false);
    self->ShowFishPlane(false, nullptr);
    self->SetVibrationIcon();
    self->HideQuill();
    Show(self->bt_catch, false);
    Show(self->set_bait, false);
    Show(self->set_wifi, true);
    Show(self->set_quill, true);
    // This clears impact, so the Reload started below takes the plain path to a first cast and not
    // the landing.
    self->FishMoveStart();
    Show(self->bt_aqua, WorkRegistry::Instance().GetWork(AquariumWorkIndex) != nullptr);
    // Refills are reckoned from the clock, so play waits for server time, asking once a second
    // with the set_wifi object shown.
    while (self && !UnbiasedTime::Instance().IsServerTime())
        co_await WaitSeconds{1};
    if (!self) co_return;
    Show(self->set_wifi, false);
    // The bait has to be read before the routines below start: QuillStart decides by baitCount,
    // and TimeFlow compares against it.
    self->ShowUI();
    self->StopCoroutine(self->coTimeFlow);
    self->coTimeFlow = self->StartCoroutine(TimeFlow(self), "UI_Fishing.TimeFlow");
    self->StopCoroutine(self->coReload);
    // True marks the first start, which skips the splash and the pause that follow a missed raise.
    self->coReload = self->StartCoroutine(Reload(self, true), "UI_Fishing.Reload");
}

void UI_Fishing::OnCloseUI() {
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowFullMoneyUI(false);
        hud->ShowGuideOff();
    }
    // Every routine of the screen is stopped here; a new one needs its handle added to this list,
    // or it runs on after closing.
    for (RoutineHandle* routine : {&coStart, &coTimeFlow, &coQuill, &coReload, &coPut, &coGuide})
        StopCoroutine(*routine);
    // A landing closed in the middle gives its lock back here; its fish was stored at the raise.
    if (holdsLock) Lock(false);
    // A stopped routine can't clear its own flags. If landing stayed true, OnClickRaise would
    // ignore every tap after the next opening.
    landing = showingCatch = false;
    impact = existFeed = false;
    targetFish = -1;
    caughtFish = -1;
    Show(set_quill, false);
    if (GameObject* p = pond.TryGet()) p->SetActive(false);
    GameScenes::HideView(view.TryGet());
}

void UI_Fishing::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Fishing);
}

// The pond at rest: four fish round the float, facing anywhere, no bait in the water.
void UI_Fishing::FishMoveStart() {
    impact = false;
    existFeed = false;
    targetFish = -1;
    biteCount = 0;
    biteSpeed = FishingRules::StartBiteSpeed;
    // One random start angle and steps of 90 degrees keep the four fish apart: a start of 30 gives
    // 30, 120, 210 and 300.
    float angle = float(Random::Range(0, 360));
    for (Fish& fish : fishes) {
        Vec3 at = math::Euler(0, angle, 0) * Vec3(0, FishingRules::FishDepth, Random::Range(1.0f, 1.8f));
        PlaceFish(fish, at);
        // The target is the fish's own place, so it has nowhere to swim yet.
        fish._targetPos = at;
        Vec3 r = FishingRules::InsideUnitSphere();
        // A direction of zero length can't be turned into a rotation, so in that case the fish
        // keeps the one it has.
        if (GameObject* body = fish._body.TryGet(); body && (r.x != 0 || r.z != 0))
            body->SetRotation(math::LookRotation(Vec3(r.x, 0, r.z)));
        fish._delay = Random::Range(0.0f, 0.5f);
        PlayClip(fish._anim, "fish_idle");
        angle += 90;
    }
}

// --- The bait row, the clock and the no-bait panel

void UI_Fishing::ShowUI() {
    GameObject* row = set_bait.TryGet();
    // Child 0 is the pattern for further icons, so an empty row can't be drawn.
    if (!row || row->childCount() == 0) return;
    row->SetActive(true);
    const auto& record = DataManager::Instance().GetAchieveData(defAchieveIndex::Fishing);
    // The guides run while entry 1 of the fishing record is 0; a record without that entry counts
    // as no tutorial.
    isTutorial = record.size() > 1 && record[1] == 0;
    if (!isTutorial) HideGuide();
    std::shared_ptr<Work> work = FishingWork();
    // baitCount is the number last drawn. TimeFlow notices a change by comparing it with the live
    // value.
    baitCount = work ? work->_data->_currentValue : 0;
    const int slots = work ? DataManager::Instance().FuctionMaxValue(*work) : 0;
    // Moving the row left by half its length centres it: 5 slots give -50 * 4 / 2 = -100. With one
    // slot or none it stays at 0.
    row->SetLocalPosition({-MarkerSpan * float(std::max(slots - 1, 0)) / 2, row->localPosition().y, 0});
    for (int k = 0; k < slots; ++k) {
        // Icons from earlier calls are used again, and a copy is made only when the row is too
        // short.
        GameObject* icon =
            k < row->childCount() ? row->GetChild(k) : GameObject::Instantiate(*row->GetChild(0), row);
        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX2(k, MarkerSpan, 0));
        if (Sprite* bait = icon->GetComponent<Sprite>())
            bait->SetColor(k < baitCount ? Color::White() : MarkerEmpty);
        icon->SetActive(true);
    }
    // Surplus icons are hidden and kept, ready for a larger store; without a pier, that is all of
    // them.
    for (int k = std::max(slots, 0); k < row->childCount(); ++k)
        row->GetChild(k)->SetActive(false);
}

Routine UI_Fishing::TimeFlow(Ref<UI_Fishing> self) {
    for (bool first = true; self; first = false) {
        // The first pass is skipped because FishingStart has just drawn the row. TakeBait redraws
        // it too, so a used bait isn't seen as a change here, but a refill or a paid bait is.
        if (!first && self->baitCount != self->CurrentBait()) {
            self->ShowUI();
            // A change that leaves one bait means an empty store has been refilled, so the float,
            // which was put away, is cast again. Going from 1 to 2 needs no cast.
            if (self->baitCount == 1) {
                self->StopCoroutine(self->coQuill);
                self->coQuill = self->StartCoroutine(QuillStart(self), "UI_Fishing.QuillStart");
            }
        }
        if (self->baitCount == 0) self->ShowTimeUI();
        co_await WaitSeconds{1};
    }
}

void UI_Fishing::ShowTimeUI() {
    std::shared_ptr<Work> work = FishingWork();
    if (!work) return;
    // The next bait is due completeTime seconds after _lastTargetTime. With 600 seconds and a
    // start 240 seconds ago, 360 remain.
    const DateTime next = work->_data->_lastTargetTime.AddSeconds(work->_asset->completeTime);
    // A refill that is overdue but not yet booked shows as 0, not as a negative time.
    const int seconds = std::max(0, math::ToInt((next - Now()).TotalSeconds()));
    SetText(lb_waitMsg, Localization::Format("msg_noBait", TimeTexts::Instance().GetTimeString(seconds)));
}

void UI_Fishing::ShowWait(const std::string& text, bool button) {
    Show(set_wait, true);
    // An empty text leaves the label as it is; QuillStart uses this and then lets ShowTimeUI write
    // the countdown.
    if (!text.empty()) SetText(lb_waitMsg, text);
    if (button)
        SetAdsButton();
    else
        Show(bt_ads, false);
}

void UI_Fishing::SetAdsButton() {
    // The button is shown even when the price can't be paid, only in grey; AddExtraBait still asks
    // Pay before giving anything.
    const bool canPay = PlayPointPrice::Affordable();
    if (Sprite* face = spr_ads.TryGet())
        face->SetSprite(canPay ? ViewStrings::Btn_Green : ViewStrings::Btn_Gray);
    if (Label* title = lb_adsTitle.TryGet())
        title->outlineColor = canPay ? PlayPointPrice::AdsFont : PlayPointPrice::DisableFontEffect;
    if (Label* price = lb_adsPrice.TryGet()) {
        price->SetText(PlayPointPrice::Text());
        price->outlineColor = canPay ? PlayPointPrice::AdsFont : PlayPointPrice::DisableFontEffect;
    }
    Show(bt_ads, true);
}

void UI_Fishing::AddExtraBait() {
    // Without a pier there is nowhere to put the bait, so nothing is paid.
    if (FishingWork() && PlayPointPrice::Pay()) RewardAds();
}

void UI_Fishing::RewardAds() {
    DataManager& dm = DataManager::Instance();
    // This count is what QuillStart compares with the limit when it decides whether to offer
    // another bait.
    dm.AddExtraFishingCount();
    if (std::shared_ptr<Work> work = FishingWork()) dm.IncreaseWorkValue(*work, 1);
    dm.SaveWorkData();
    // No cast is started here. TimeFlow sees the new bait within about a second and casts if the
    // store was empty.
    Show(set_wait, false);
    FlowPort::Current().AdsWatchedEvent(ExtraBaitEvent);
}

// --- Vibration, guides and buttons

void UI_Fishing::SetVibrationIcon() {
    // With nothing saved yet, vibration is on.
    vibration = LocalSave::GetBool(VibrationKey, true);
    if (Sprite* icon = spr_vibration.TryGet()) icon->SetSprite(vibration ? "vibrationOn" : "vibrationOff");
}

void UI_Fishing::OnClickVibration() {
    // The new value goes to the save first and is read back by SetVibrationIcon, so the save, the
    // field and the icon agree.
    LocalSave::SetBool(VibrationKey, !vibration);
    SetVibrationIcon();
}

void UI_Fishing::Vibrate() {
    if (vibration) Vibration::Vibrate();
}

void UI_Fishing::ShowGuideMessage(Vec3 pos, int msgIndex) {
    // Callers needn't ask whether the tutorial is on; outside it nothing is shown.
    if (!isTutorial) return;
    if (GameObject* guide = set_guide.TryGet()) {
        guide->SetLocalPosition(pos);
        guide->SetActive(true);
    }
    SetText(lb_guide, Localization::Get("guide_fishing" + std::to_string(msgIndex)));
}

void UI_Fishing::HideGuide() {
    Show(set_guide, false);
}

void UI_Fishing::OnClickFishInven() {
    UI_Control::Instance().UIOn_FishInven();
}

void UI_Fishing::UIOn_Aqua() {
    UI_Control::Instance().UIOn_Aquarium();
}

// --- Casting and landing

void UI_Fishing::HideQuill() {
    Show(quill, false);
    if (LineRenderer* l = line.TryGet()) l->gameObject().SetActive(false);
    Show(bt_catch, false);
}

Routine UI_Fishing::QuillStart(Ref<UI_Fishing> self) {
    // The full box is checked before the bait, so no bait can be spent on a fish that has no room.
    if (mb::Fish::Instance().FishCount() >= MAX::FISHINVEN) {
        self->HideQuill();
        self->ShowWait(Localization::Get("msg_fullFish"), false);
        co_return;
    }
    if (self->baitCount > 0) {
        Show(self->set_wait, false);
        if (ClipPlayer* float_ = self->anim_quill.TryGet()) {
            // The float's clip may have stopped anywhere, so it is wound back before the cast
            // plays.
            float_->Stop();
            float_->Rewind();
        }
        Show(self->quill, true);
        PlayParticles(self->pt_cast);
        if (LineRenderer* l = self->line.TryGet()) l->gameObject().SetActive(true);
        CrossFadeQueued(self->anim_quill, "quill_start", "quill_idle", QuillFade);
        Play(SoundCast);
        // Only when the float has landed does the bait count as being in the water and the raise
        // button appear.
        co_await WaitSeconds{CastSeconds};
        if (!self) co_return;
        self->ShowGuideMessage(GuideUp, GuideCast);
        self->existFeed = true;
        Show(self->bt_catch, true);
        co_return;
    }
    self->HideQuill();
    // Once the limit of extra baits is reached, the panel shows just the countdown without the
    // button.
    const bool offer = DataManager::Instance().mGameData.extraFishingCount < MAX::MAXEXTRAFISHING;
    self->ShowWait({}, offer);
    self->ShowTimeUI();
}

void UI_Fishing::OnClickRaise() {
    // A second tap while a catch is being shown would draw another fish and restart Reload.
    if (landing) return;
    // The bait leaves the water with any raise, whether or not a fish is on it.
    existFeed = false;
    for (Fish& fish : fishes)
        if (GameObject* body = fish._body.TryGet()) {
            Vec3 at = PondLocal(*body);
            // All four fish are sent off first; a hooked one gets its place and target overwritten
            // below.
            fish._targetPos = FishingRules::ScatterTarget(at);
            fish._delay = Random::Range(2.2f, 2.4f);
        }
    // A raise succeeds only while a fish is chosen and biting; a fish that merely nibbles gets
    // away.
    if (targetFish >= 0 && impact) {
        Fish& fish = fishes[size_t(targetFish)];
        PlaceFish(fish, FishingRules::BaitPoint);
        if (GameObject* body = fish._body.TryGet()) body->SetRotation(Quat(1, 0, 0, 0));
        fish._targetPos = FishingRules::BaitPoint;
        PlayClip(fish._anim, "fish_catch");
        PlayParticles(pt_catch);
        PlayClip(anim_quill, "quill_catch");
        Play(SoundCatch);
        DataManager& dm = DataManager::Instance();
        // The row is redrawn inside TakeBait, before the catch is counted. ShowUI therefore still
        // reads the record as it was before this catch, and the guides of a first catch can go on
        // through the landing.
        if (std::shared_ptr<Work> work = FishingWork(); work && TakeBait()) {
            dm.AddAchieveValue(defAchieveIndex::Fishing, 1);
            dm.AddMissionValue(defMissionIndex::Fishing, 1);
            dm.CountRunningSeasonMission(int(ChapterMissionType::Fishing), int(EventPassMissionType::Fishing),
                                         int(defSeasonMissionIndex::Fishing));
        }
        // The catch is drawn and stored now, with the bait it cost: the landing only shows it.
        caughtFish = mb::Fish::Instance().AddNewFish(true, -1);
    } else {
        // A raise without a bite takes no bait here; it costs the player only the splash, the
        // pause and a new cast.
        PlayClip(anim_quill, "quill_raise");
    }
    StopCoroutine(coReload);
    // Reload learns from impact whether there was a catch, so the flag must still be set here;
    // Reload clears it itself.
    coReload = StartCoroutine(Reload(this, false), "UI_Fishing.Reload");
    biteCount = 0;
    biteSpeed = FishingRules::StartBiteSpeed;
}

// One bait is used; a store that was full starts its refill period now. False when the pier's
// row lets no bait change.
bool UI_Fishing::TakeBait() {
    std::shared_ptr<Work> work = FishingWork();
    DataManager& dm = DataManager::Instance();
    if (!work || !dm.IncreaseWorkValue(*work, -1)) return false;
    // The value has already dropped. With room for 5, going from 5 to 4 gives 4 + 1 == 5 and
    // starts the period; going from 4 to 3 doesn't, so a period already running keeps its
    // progress.
    if (work->_data->_currentValue + 1 == dm.FuctionMaxValue(*work)) work->_data->_lastTargetTime = Now();
    ShowUI();
    dm.SaveWorkData();
    return true;
}

Routine UI_Fishing::Reload(Ref<UI_Fishing> self, bool firstStart) {
    Show(self->bt_catch, false);
    self->ShowFishPlane(false, nullptr);
    // The result is kept in a local because impact is cleared before the routine is done with it.
    const bool caught = self->impact;
    if (caught) {
        self->landing = true;
        // Input stays off from here until the catch has been put away, and each way out must give
        // it back: the end of this routine, the branch without a row, OnCloseUI or OnDestroy.
        self->Lock(true);
        self->ShowGuideMessage(GuideUp, GuideLanding);
        self->Vibrate();
        co_await WaitSeconds{LandingSeconds};
        if (!self) co_return;
    } else if (!firstStart) {
        // The fish that was nibbling is let go, so the next cast starts without a target.
        self->targetFish = -1;
        PlayParticles(self->pt_waterSplash);
        Play(SoundSplash);
        co_await WaitSeconds{LandingSeconds};
        if (!self) co_return;
    }
    if (caught) {
        if (self->targetFish >= 0) {
            Fish& fish = self->fishes[size_t(self->targetFish)];
            // The hooked fish goes back to the pond 2.2 to 3 units from the middle, outside the
            // ring of 1 to 1.8 where the fish start.
            Vec3 away = math::Euler(0, float(Random::Range(0, 360)), 0) *
                        Vec3(0, FishingRules::FishDepth, Random::Range(2.2f, 3.0f));
            self->PlaceFish(fish, away);
            fish._targetPos = away;
            PlayClip(fish._anim, "fish_catch");
            self->targetFish = -1;
        }
        self->impact = false;
        const int index = self->caughtFish;
        // The stored index is taken and cleared at once, so a catch can't be shown twice.
        self->caughtFish = -1;
        const Entity_Fish::Param* row =
            index < 0 ? nullptr : AssetManager::Instance().asset_fish.list.Find(index);
        if (!row) {
            // Nothing was caught after all: the line goes out again and the screen is free.
            self->landing = false;
            self->Lock(false);
            self->StopCoroutine(self->coQuill);
            self->coQuill = self->StartCoroutine(QuillStart(self), "UI_Fishing.QuillStart");
            co_return;
        }
        self->ShowFishPlane(true, row);
        self->ShowGuideMessage(GuideUp, GuideShown);
        // The catch stays up for at least a second; a tap during that time doesn't put it away,
        // because taps are only looked for afterwards.
        co_await WaitSeconds{ShowCatchSeconds};
        if (!self) co_return;
        co_await WaitFrame{};
        while (self && !TouchedThisFrame())
            co_await WaitFrame{};
        if (!self) co_return;
        self->ShowFishPlane(false, nullptr);
        if (GameObject* picture = self->sprFish.TryGet(); picture && self->set_fishPlane) {
            // The model stands in the pond's world and the picture on the canvas, so its place is
            // converted through the extra camera and the flight begins where the model was seen.
            const Vec2 at = GameScenes::WorldToCanvas(self->view.TryGet(), self->set_fishPlane->position());
            picture->SetLocalPosition(GameScenes::CanvasToLocal(picture->parent(), at));
            // A reward row has no picture to fly to the box. Its prize is named in a message,
            // except for money, which gets none here.
            if (row->type == FishingRules::RewardRow) {
                if (!GameExtensions::IsMoneyType(row->rewardType))
                    if (UI_Stage* hud = UI_Stage::Instance())
                        hud->ShowMsg(Format("{0}\n[c][00ffff]{1}[-][/c]", Localization::Get("msg_getReward"),
                                            DataManager::Instance()
                                                .GetRewardTitle(row->rewardType, row->rewardValue, false)
                                                .first),
                                     true, -1);
            } else {
                if (Sprite* sprite = picture->GetComponent<Sprite>())
                    sprite->SetSprite("fish" + std::to_string(index));
                picture->SetActive(true);
                // The target must be in the space of the picture's parent, as PutFish moves the
                // picture by its local position.
                const Vec3 box = self->bt_box ? GameScenes::CanvasToLocal(picture->parent(),
                                                                          Vec2(self->bt_box->position()))
                                              : Vec3(0);
                self->StopCoroutine(self->coPut);
                // The flight has its own routine, so the next cast can begin while the picture is
                // still in the air.
                self->coPut = self->StartCoroutine(PutFish(self, box), "UI_Fishing.PutFish");
            }
        }
        self->landing = false;
    }
    self->StopCoroutine(self->coQuill);
    self->coQuill = self->StartCoroutine(QuillStart(self), "UI_Fishing.QuillStart");
    // Input comes back a frame later, so the tap that put the catch away is over while the lock
    // still holds. After a first start or a missed raise there is no lock to give back.
    co_await WaitFrame{};
    if (self && self->holdsLock) self->Lock(false);
}

void UI_Fishing::ShowFishPlane(bool on, const Entity_Fish::Param* asset) {
    showingCatch = on;
    // Without a row only the visibility changes, which is how the callers hide the plane.
    if (asset)
        if (GameObject* model = fishModel.TryGet()) {
            // The sheet's size scales all three axes, with the height a fifth larger: size 0.5
            // gives 0.5, 0.6, 0.5.
            model->SetLocalScale(FishSize * asset->size);
            if (ModelRenderer* look = model->GetComponent<ModelRenderer>()) {
                look->model = "fish" + std::to_string(asset->index);
                look->Show();
            }
            PlayClip(anim_display, asset->type != 0 ? "item" : "fish");
        }
    Show(set_fishPlane, on);
}

Routine UI_Fishing::PutFish(Ref<UI_Fishing> self, Vec3 target) {
    Ref<GameObject> picture = self->sprFish;
    if (!picture) co_return;
    // The last flight left the picture shrunk, so it starts again at full size.
    picture->SetLocalScale(Vec3(1));
    picture->SetActive(true);
    float remain = FlightSeconds;
    while (self && picture) {
        co_await WaitFrame{};
        if (!self || !picture) co_return;
        const float dt = Time::deltaTime();
        remain = math::MoveTowards(remain, 0, dt);
        // Stopping here keeps the division below from reaching zero and the pull from overshooting
        // the target.
        if (remain < dt) break;
        Vec3 p = picture->localPosition();
        // The pull covers dt / remain of the way left. With dt 0.02 that is about 3 percent at the
        // start and half when 0.04 seconds remain, so the picture arrives on time at any frame
        // rate while the lift bends its path upwards.
        p += dt * FlightLift * remain + dt * (target - p) / remain;
        picture->SetLocalPosition(p);
        picture->SetLocalScale(
            math::MoveTowards(picture->localScale(), Vec3(FlightEndScale), FlightShrink * dt));
    }
    if (!self) co_return;
    if (self->isTutorial) {
        self->isTutorial = true;
        // The message must go out before isTutorial is cleared, because ShowGuideMessage does
        // nothing without it.
        self->ShowGuideMessage(GuideDown, GuideBoxed);
        self->isTutorial = false;
        self->StopCoroutine(self->coGuide);
        self->coGuide = self->StartCoroutine(HideGuideLater(self), "UI_Fishing.HideGuideLater");
        if (UI_Stage* hud = UI_Stage::Instance(); hud && self->bt_box)
            hud->ShowGuideOn(self->bt_box.TryGet(), 0, false);
    }
    if (GameObject* box = self->bt_box.TryGet()) MotionHelpers::Instance().ScaleTweenButton(*box);
    co_await WaitFrame{};
    // The picture is hidden after the box's button has begun its bounce, and only if it still
    // exists.
    if (self && picture) picture->SetActive(false);
}

Routine UI_Fishing::HideGuideLater(Ref<UI_Fishing> self) {
    co_await WaitSeconds{GuideHideSeconds};
    // If the screen is closed first, OnCloseUI stops this routine, and the next FishingStart hides
    // the guide.
    if (self) self->HideGuide();
}

} // namespace mb
