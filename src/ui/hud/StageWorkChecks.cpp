/*
 * Turns the stored values of the works into the HUD's enable flags, and starts the automatic
 * fishing and crane plays when their helper is owned. A play waits for server time, fills a gauge
 * on its side icon, shows a result and spends one use if there is one. It ends by checking its
 * work again, which may start the next play. autoFishing and autoCraning keep each kind to one
 * play at a time, and waitCraneAnim makes the crane play wait until End_CraneAnim reports the
 * clip's end.
 */
#include "ui/hud/StageWorkChecks.h"

#include "cats/WorkPlaceInfo.h"
#include "collections/Achievements.h"
#include "collections/Fish.h"
#include "collections/Missions.h"
#include "economy/Purchases.h"
#include "economy/RewardTitles.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/defRewardType.h"
#include "foundation/defShopIndex.h"
#include "stage/living/Neighbours.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

constexpr int Treasure = 3, Observatory = 110;
// The caught fish lies across its icon while its texts stay upright.
constexpr float FishLies = -90;
const WaitSeconds ServerTimeStep{1};
constexpr int CraneMoneyRate = 12;
// The red panda holds up nothing for a ball without a row.
constexpr int NoBall = -1;
constexpr int CranePullClip = 1;

bool AnyScreenOpen() {
    return UI_Control::Instance().GetOpenUICount() > 0;
}

int CurrentValue(const Work& work) {
    return work._data ? work._data->_currentValue : 0;
}

int MaxValue(const Work& work) {
    return work._asset ? work._asset->maxValue : 0;
}

// Ready strictly after the target time plus completeTime: with 600 seconds from 12:00:00, it is
// not ready at 12:10:00 itself but just after. A value below 1 is not ready however long ago that
// was.
bool TreasureReady(const Work& work) {
    if (!work._data || !work._asset || work._data->_currentValue < 1) return false;
    const DateTime ready = work._data->_lastTargetTime.AddSeconds(work._asset->completeTime);
    return ready < UnbiasedTime::Instance().Now();
}

template <class T>
T* PieceOf(GameObject& icon, int child) {
    GameObject* at = icon.TryGetChild(child);
    return at ? at->GetComponentInChildren<T>(true) : nullptr;
}

void ShowPiece(GameObject& icon, int child, bool on) {
    if (GameObject* at = icon.TryGetChild(child)) at->SetActive(on);
}

// The red panda's catch: a ball from the normal machine, counted, taken out for good and granted.
const Entity_Ball::Param* DrawCraneBall() {
    DataManager& dm = DataManager::Instance();
    int slot = dm.GetBallRandIndex();
    // The row is looked up before anything is counted or removed, so a ball without one leaves the
    // counters and the stored balls as they were.
    const Entity_Ball::Param* ball =
        AssetManager::Instance().asset_ball.list.Find(dm.GetBallData(slot, false));
    if (!ball) return nullptr;
    dm.AddAchieveValue(defAchieveIndex::Crane, 1);
    dm.AddMissionValue(defMissionIndex::Crane, 1);
    dm.CountRunningSeasonMission(int(ChapterMissionType::Crane), int(EventPassMissionType::Crane),
                                 SeasonMissions::None);
    // The slot is given up here, but ball points into the asset table and not into the stored
    // balls, so the reward can still be read from it below.
    dm.RemoveBall(slot);
    // Stored at once, so a won ball stays won after a restart.
    dm.SaveBall();
    dm.GetReward(ball->rewardType, ball->rewardValue, true, "", false, false);
    return ball;
}

} // namespace

// Only the last index passes the request on, so the quick menu's mark is refreshed at most once,
// after the flags before it have been updated.
void StageWorkChecks::CheckWorks(bool quickMenuCheck) {
    for (size_t i = 0; i < CheckWorkIndexArray.size(); ++i)
        CheckWork(CheckWorkIndexArray[i], quickMenuCheck && i + 1 == CheckWorkIndexArray.size());
}

void StageWorkChecks::CheckWork(int workIndex, bool quickMenuCheck) {
    UI_Stage& hud = HudOf(*this);
    std::shared_ptr<Work> work = hud.StageWork(workIndex);
    if (!work) return;
    const int value = CurrentValue(*work);
    const Purchases& shop = Purchases::Instance();
    // The flags differ in sense. Fishing and the crane are on when the value has reached its
    // maximum, so with a maximum of 5 they are on at 5 and off at 4. Herb and the magic library
    // are on when nothing is left, the observatory when there is something. An index without a
    // case changes no flag.
    switch (workIndex) {
    case Treasure:
        hud.enableTreasureOn = TreasureReady(*work);
        break;
    case WorkIndex::Fishing:
        hud.enableFishingOn = value >= MaxValue(*work);
        // A play needs one use, no open screen, the purchase and no play under way. A fish count
        // equal to FishRoom still passes, the same limit that AutoFishing applies after its gauge.
        if (value > 0 && !AnyScreenOpen() && shop.IsAlreadyPurchase(defShopIndex::Penguin) &&
            Fish::Instance().FishCount() <= FishRoom && !autoFishing)
            StartAutoFishing(work);
        break;
    case WorkIndex::Crane:
        hud.enableCraneOn = value >= MaxValue(*work);
        if (value > 0 && !AnyScreenOpen() && shop.IsAlreadyPurchase(defShopIndex::RedPanda)) {
            int balls = 0;
            // Called before a play can start, since DrawCraneBall later picks from the stored
            // balls. The count it fills in is not read here.
            DataManager::Instance().CheckAndRefreshBall(balls, false);
            if (!autoCraning) StartAutoCraning(work);
        }
        break;
    case WorkIndex::Herb:
        hud.enableHerbOn = value < 1;
        break;
    case WorkIndex::MagicLibrary:
        hud.enableLibraryOn = value < 1;
        break;
    case Observatory:
        hud.enableObservatoryOn = value > 0;
        break;
    default:
        break;
    }
    if (quickMenuCheck) hud.CheckQuickMenuDotMark();
}

GameObject* StageWorkChecks::PlayIcon(const char* name) const {
    // The cast is there because HudOf takes a non-const object; the method itself only looks the
    // icon up.
    GameObject* column = HudOf(const_cast<StageWorkChecks&>(*this)).set_topSideIcons.TryGet();
    return column ? column->Find(name) : nullptr;
}

// The row is arranged again after either change. Switching on also undoes what ShowPlayResult left
// from the last play: result and amount go, picture and gauge come back, and the bar starts at 0.
void StageWorkChecks::ShowPlayIcon(const char* name, bool on) {
    GameObject* icon = PlayIcon(name);
    if (!icon) return;
    icon->SetActive(on);
    HudOf(*this).ArrayTopSideIcons();
    if (!on) return;
    ShowPiece(*icon, PlayResult, false);
    ShowPiece(*icon, PlayAmount, false);
    ShowPiece(*icon, PlayPicture, true);
    ShowPiece(*icon, PlayProgress, true);
    if (auto* bar = PieceOf<ProgressBar>(*icon, PlayProgress)) bar->SetValue(0);
}

void StageWorkChecks::ShowPlayResult(GameObject& icon) {
    ShowPiece(icon, PlayResult, true);
    ShowPiece(icon, PlayPicture, false);
    ShowPiece(icon, PlayProgress, false);
    // Emptied first, because a play without a reward sets no amount and would otherwise show the
    // text of an earlier one.
    if (auto* amount = PieceOf<Label>(icon, PlayAmount)) amount->SetText("");
    ShowPiece(icon, PlayAmount, true);
}

void StageWorkChecks::StartAutoFishing(const std::shared_ptr<Work>& work) {
    // Set before the routine starts, so that a CheckWork made while it waits for server time or
    // fills the gauge does not start a second play.
    autoFishing = true;
    HudOf(*this).StartCoroutine(AutoFishing(work), "UI_Stage.AutoFishing");
}

void StageWorkChecks::StartAutoCraning(const std::shared_ptr<Work>& work) {
    autoCraning = true;
    HudOf(*this).StartCoroutine(AutoCraning(work), "UI_Stage.AutoCraning");
}

// The claw's pull clip; the play then waits for its end (End_CraneAnim). A stored crane, or one
// whose place has no loop animator, pulls at once.
void StageWorkChecks::PullCrane(Work& crane) {
    if (!crane._data || crane._data->isStoredAtFacilityStorage()) return;
    WorkPlaceInfo* place = crane._info.TryGet();
    if (!place || !place->loopAnim) return;
    // Raised only when a clip is about to play. Set any earlier, it would leave AutoCraning
    // waiting for the end of a clip that never started.
    UI_Stage::Instance()->waitCraneAnim = true;
    place->LoopAni_CrossFade(CranePullClip);
}

// Ten seconds of gauge; the animal pulls hard over the last three.
Routine StageWorkChecks::PlayGauge(Ref<GameObject> icon, std::shared_ptr<Work> crane) {
    // The time stays past HardPullAfter for several steps, and pulled lets the hard pull happen on
    // the first of them alone. A null crane means that the penguin is playing.
    bool pulled = false;
    for (float t = 0; t < PlaySeconds;) {
        t += PlayStep;
        // The icon is looked up on each step; if it goes away, the gauge's time still runs to its
        // end and the play goes on.
        if (GameObject* shown = icon.TryGet())
            if (auto* bar = PieceOf<ProgressBar>(*shown, PlayProgress)) bar->SetValue(t / PlaySeconds);
        if (t > HardPullAfter && !pulled) {
            pulled = true;
            if (crane) {
                Neighbours::Instance().RedpandaCraningHard();
                PullCrane(*crane);
            } else {
                Neighbours::Instance().PenguinFishingHard();
            }
        }
        co_await WaitSeconds{PlayStep};
    }
}

Routine StageWorkChecks::AutoFishing(std::shared_ptr<Work> fishWork) {
    while (!UnbiasedTime::Instance().IsServerTime())
        co_await ServerTimeStep;
    Neighbours::Instance().PenguinFishingStart();
    UI_Stage::Instance()->ShowPlayIcon(Btn_Penguin_Name, true);
    co_await PlayGauge(UI_Stage::Instance()->PlayIcon(Btn_Penguin_Name), nullptr);
    // The inventory filled meanwhile: the penguin stops, and may start again once there is room.
    if (Fish::Instance().FishCount() > FishRoom) {
        UI_Stage::Instance()->EndFishing();
        co_return;
    }
    // Nothing is spent or granted until the main UI is back. The bait is read after this wait, so
    // bait used up in the meantime leads to the "nobait" result.
    co_await WaitUntil{[] { return !UI_Stage::Instance()->IsMainUIOff(); }};
    UI_Stage& hud = *UI_Stage::Instance();
    GameObject* icon = hud.PlayIcon(Btn_Penguin_Name);
    if (icon) hud.ShowPlayResult(*icon);
    auto* result = icon ? PieceOf<Sprite>(*icon, PlayResult) : nullptr;
    if (CurrentValue(*fishWork) < 1) {
        if (result) result->SetSprite("nobait");
    } else {
        // The bait is spent and the catch counted only for a fish that reached the inventory.
        const int fish = Fish::Instance().AddNewFish(false, -1);
        if (fish < 0) {
            hud.EndFishing();
            co_return;
        }
        DataManager& dm = DataManager::Instance();
        // CurrentValue gave at least 1 above, and nothing has waited since, so _data is present
        // and the value cannot fall below 0.
        fishWork->_data->_currentValue -= 1;
        dm.AddAchieveValue(defAchieveIndex::Fishing, 1);
        dm.AddMissionValue(defMissionIndex::Fishing, 1);
        dm.SaveWorkData();
        dm.CountRunningSeasonMission(int(ChapterMissionType::Fishing), int(EventPassMissionType::Fishing),
                                     int(defSeasonMissionIndex::Fishing));
        if (icon) {
            RewardTitles::Instance().SetRewardIcon(defRewardType::FISH, fish, result,
                                                   PieceOf<Label>(*icon, PlayAmount), "", false);
            if (GameObject* lying = icon->TryGetChild(PlayResult)) {
                lying->SetLocalEulerAngles({0, 0, FishLies});
                // The children turn by 90 against the parent's -90, and the two add up to 0, which
                // keeps them level.
                for (const auto& child : lying->Children())
                    child->SetLocalEulerAngles({0, 0, -FishLies});
            }
        }
        Neighbours::Instance().PenguinFishingImpact(fish);
    }
    co_await WaitSeconds{FishResultSeconds};
    UI_Stage::Instance()->EndFishing();
}

void StageWorkChecks::ShowPenguinIconOff() {
    ShowPlayIcon(Btn_Penguin_Name, false);
}

// The exits of AutoFishing that follow its start come through here. autoFishing has to be cleared
// before CheckWork, which refuses a new play while it is set. With 3 bait left, up to three plays
// can follow one another this way, as long as no screen opens and there is room.
void StageWorkChecks::EndFishing() {
    Neighbours::Instance().PenguinFishingFinish();
    ShowPenguinIconOff();
    autoFishing = false;
    CheckWork(WorkIndex::Fishing, true);
}

Routine StageWorkChecks::AutoCraning(std::shared_ptr<Work> craneWork) {
    while (!UnbiasedTime::Instance().IsServerTime())
        co_await ServerTimeStep;
    Neighbours::Instance().RedpandaCraningStart();
    UI_Stage::Instance()->ShowPlayIcon(Btn_Panda_Name, true);
    // Cleared before the gauge, because PullCrane raises it during the gauge; a flag left over
    // from an earlier play would hold this one up when no clip plays.
    UI_Stage::Instance()->waitCraneAnim = false;
    co_await PlayGauge(UI_Stage::Instance()->PlayIcon(Btn_Panda_Name), craneWork);
    // A crane that is stored or loses its data during the clip also ends the wait, so the play
    // does not depend on an end that may not be reported.
    co_await WaitUntil{[craneWork] {
        UI_Stage& hud = *UI_Stage::Instance();
        return !hud.waitCraneAnim || !craneWork->_data || craneWork->_data->isStoredAtFacilityStorage();
    }};
    co_await WaitUntil{[] { return !UI_Stage::Instance()->IsMainUIOff(); }};
    UI_Stage& hud = *UI_Stage::Instance();
    GameObject* icon = hud.PlayIcon(Btn_Panda_Name);
    if (icon) hud.ShowPlayResult(*icon);
    if (CurrentValue(*craneWork) < 1) {
        if (auto* result = icon ? PieceOf<Sprite>(*icon, PlayResult) : nullptr) result->SetSprite("nocrane");
        Neighbours::Instance().RedpandaCraningFinish();
        co_await WaitSeconds{FishResultSeconds};
    } else {
        // The use is taken before the draw, and there is no wait between the check above and this
        // line, so the value stays at 0 or more.
        craneWork->_data->_currentValue -= 1;
        // A ball without a row grants nothing; the play is still used.
        const Entity_Ball::Param* ball = DrawCraneBall();
        if (ball) {
            if (ball->rewardType != defRewardType::EVENTITEM && icon)
                hud.ShowMoneyParticle(icon->position(), ball->rewardType, false, CraneMoneyRate);
            if (icon)
                RewardTitles::Instance().SetRewardIcon(ball->rewardType, ball->rewardValue,
                                                       PieceOf<Sprite>(*icon, PlayResult),
                                                       PieceOf<Label>(*icon, PlayAmount), "", false);
        }
        // Saved with or without a ball, because the use is spent in both cases.
        DataManager::Instance().SaveWorkData();
        Neighbours::Instance().RedpandaCraningImpact(ball ? ball->index : NoBall);
        co_await WaitSeconds{CraneResultSeconds};
        Neighbours::Instance().RedpandaCraningFinish();
    }
    // The HUD is taken again after the result's wait. The icon goes off and autoCraning is cleared
    // before CheckWork, since that may start the next play, which needs the flag down and turns
    // the icon on again.
    UI_Stage& after = *UI_Stage::Instance();
    after.ShowPlayIcon(Btn_Panda_Name, false);
    after.autoCraning = false;
    after.CheckWork(WorkIndex::Crane, true);
}

// An end reported while no automatic play is running changes nothing.
void StageWorkChecks::End_CraneAnim() {
    if (autoCraning) waitCraneAnim = false;
}

} // namespace mb
