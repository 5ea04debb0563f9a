/*
 * Decides which one-time lesson the stage should teach now and puts the guide mark on the thing to
 * press. InitTutorial has to run first, as it fills the pending list with a closure for each
 * unfinished step. CheckTutorialAll then turns the mark off, waits a frame and walks that list in
 * order. On the way CheckTutorial finishes a step that IsLearnt accepts and otherwise asks IsDue;
 * the first due step becomes activeTutorialIndex, and Guide places its mark. Player data, saved
 * flags and the works on the stage are read anew at each check.
 */
#include "ui/tutorial/StageTutorial.h"

#include "collections/Achievements.h"
#include "collections/GuestsAndItems.h"
#include "collections/Skins.h"
#include "collections/Units.h"
#include "economy/StagePort.h"
#include "engine/core/GameObject.h"
#include "flow/Control.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"
#include "foundation/TimedActions.h"
#include "foundation/UnbiasedTime.h"
#include "stage/Spawn.h"
#include "state/LocalSave.h"
#include "state/PlayerState.h"
#include "ui/hud/StageSideButtons.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// The order of every check pass; the work-skin step comes after the two balloon-skin steps.
constexpr int StepOrder[] = {TUTORIAL::SellFood,
                             TUTORIAL::Summon,
                             TUTORIAL::Treasure,
                             TUTORIAL::Make,
                             TUTORIAL::Equip,
                             TUTORIAL::Recipe,
                             TUTORIAL::Build,
                             TUTORIAL::Upgrade,
                             TUTORIAL::Jar,
                             TUTORIAL::Feed,
                             TUTORIAL::Balloon,
                             TUTORIAL::Balloon_Skin_Package,
                             TUTORIAL::Balloon_Skin_Equip,
                             TUTORIAL::Work_Skin,
                             TUTORIAL::Butterfly,
                             TUTORIAL::KittyTravel};
// Position of the count inside an achievement record, so a record needs at least two entries to
// have one.
constexpr int Progress = 1;
// The camera has reached the butterfly when its last target lies this close to it.
constexpr float CameraAtButterfly = 0.1f;
constexpr int RecipesToLearn = 2;

GameData& Data() {
    return PlayerState::Instance().mGameData;
}

// A record too short to hold the count reads as 0, so its lesson counts as not learnt and nothing
// is read past the end.
int64_t AchieveProgress(int index) {
    const auto& record = Achievements::Instance().GetAchieveData(index);
    return record.size() > Progress ? record[Progress] : 0;
}

// Null entries are skipped, which lets the tests below take a plain reference. An empty list gives
// false.
bool AnyEquip(bool (*test)(const EquipData&)) {
    const auto& items = Data().ltEquipData;
    return std::any_of(items.begin(), items.end(), [test](const auto& item) { return item && test(*item); });
}

// Either sign is enough: a piece at level 1 with _exp 0 counts, and so does an unmade one with
// _exp 1.
bool HasPieces(const EquipData& item) {
    return item._exp > 0 || item._level > 0;
}
bool IsMade(const EquipData& item) {
    return item._level > 0;
}
// The bound is exclusive: with MadePieces at 9, an _exp of 9 is too little and 10 is enough. A
// piece that has a level is ruled out whatever its _exp, so IsMakeable and IsMade never hold for
// the same piece.
bool IsMakeable(const EquipData& item) {
    return item._level <= 0 && item._exp > StageTutorial::MadePieces;
}

// One filled slot on one cat is enough; a slot value of 0 or below counts as empty.
bool AnyCatDressed() {
    for (const auto& cat : Data().ltUnitData)
        if (cat &&
            std::any_of(cat->_equipSlot.begin(), cat->_equipSlot.end(), [](int slot) { return slot > 0; }))
            return true;
    return false;
}

// Null when the work does not exist, has no data or is put away in storage. IsDue uses the result
// as a yes or no, and Guide uses the same result as its target.
std::shared_ptr<Work> PlacedWork(int index) {
    std::shared_ptr<Work> work = StagePort::Current().GetWork(index);
    return work && work->_data && !work->_data->isStoredAtFacilityStorage() ? work : nullptr;
}

// The making, wearing and feeding lessons are not tied to a particular work, so their mark goes to
// the first in the list. With no works this is null, which GuideWork ignores.
std::shared_ptr<Work> FirstWork() {
    auto works = StagePort::Current().Works();
    return works.empty() ? nullptr : works.front();
}

// The time of day is cut off, so sales are judged by calendar day.
DateTime Today() {
    return UnbiasedTime::Instance().Now().Date();
}

// A skin sold in a package by a shop row that sells today.
template <class SkinRow>
bool IsPackageOnSale(const SkinRow& row) {
    if (row.howAquire != int(HowAquireKind::Package)) return false;
    // A package whose exposePeriod_Shop matches no shop row counts as not on sale.
    const Entity_Shop::Param* shop = AssetManager::Instance().asset_shop.list.Find(row.exposePeriod_Shop);
    return shop && GameExtensions::IsActiveDate(*shop, Today());
}

const Entity_BalloonSkin::Param* BalloonSkinRow(int index) {
    return AssetManager::Instance().asset_BalloonSkin.list.Find(index);
}

bool OwnsBalloonSkin(bool (*test)(const Entity_BalloonSkin::Param&)) {
    for (int owned : Data().ownBalloonSkins)
        if (const auto* row = BalloonSkinRow(owned); row && test(*row)) return true;
    return false;
}

bool IsPackage(const Entity_BalloonSkin::Param& row) {
    return row.howAquire == int(HowAquireKind::Package);
}
// Package skins pass this test too, since it shuts out just the Always kind. Owning a package skin
// can therefore make the balloon-skin equip lesson due.
bool IsEarned(const Entity_BalloonSkin::Param& row) {
    return row.howAquire != int(HowAquireKind::Always);
}

bool OwnsPackageWorkSkin() {
    for (int owned : Data().ownWorkSkins)
        if (const auto* row = AssetManager::Instance().asset_WorkSkin.list.Find(owned);
            row && row->howAquire == int(HowAquireKind::Package))
            return true;
    return false;
}

bool BalloonSkinOnSale() {
    for (const auto* row : AssetManager::Instance().asset_BalloonSkin.list)
        if (row && IsPackageOnSale(*row)) return true;
    return false;
}

// A photo counts only if its _kittyId still resolves to a kitty; other photos are passed over.
bool HasTripPhoto() {
    for (const auto& photo : Data().ltPhotoData)
        if (photo && Units::Instance().GetKittyData(photo->_kittyId)) return true;
    return false;
}

} // namespace

void StageTutorial::InitTutorial() {
    for (int step : StepOrder)
        AddTutorial(step, [this, step] { Guide(step); });
}

void StageTutorial::AddTutorial(int index, std::function<void()> action) {
    // Steps finished in an earlier session are never listed, so a pass does not walk them.
    if (GuestsAndItems::Instance().IsTutorialFinish(index)) return;
    tutorialAction.emplace_back(index, [this, index, action = std::move(action)] {
        // Judged when a pass reaches the step, not when it is registered, so the answer fits the
        // state of that moment.
        if (!CheckTutorial(index)) return;
        // Set before the action runs, so the pass stops here even if Guide finds nothing to mark,
        // as in the jar lesson while IsJiniShown holds.
        activeTutorialIndex = index;
        action();
    });
}

// Judges by what the player has done or owns, not by whether the mark was ever shown, so a lesson
// picked up unprompted is passed over. The counts are inclusive: with CatsToLearn at 4, three cats
// leave the summon lesson open and four close it.
bool StageTutorial::IsLearnt(int index) const {
    switch (index) {
    case TUTORIAL::SellFood:
        return AchieveProgress(defAchieveIndex::SellFood) > 0;
    case TUTORIAL::Summon:
        return int(Data().ltUnitData.size()) >= CatsToLearn;
    case TUTORIAL::Treasure:
        // The cast is there because HudOf is given a non-const object; the HUD is just read here.
        return HudOf(const_cast<StageTutorial&>(*this)).enableTreasureOn && AnyEquip(HasPieces);
    case TUTORIAL::Make:
        return AnyEquip(IsMade);
    case TUTORIAL::Equip:
        return AnyEquip(IsMade) && AnyCatDressed();
    case TUTORIAL::Recipe:
        return int(Data().ltRecipeData.size()) >= RecipesToLearn;
    case TUTORIAL::Build:
        return Data().mapSize >= 1;
    case TUTORIAL::Upgrade:
        return AchieveProgress(defAchieveIndex::BuildLvUp) >= Upgrades;
    case TUTORIAL::Jar:
        return AchieveProgress(defAchieveIndex::Jar) > 0;
    case TUTORIAL::Feed:
        return AchieveProgress(defAchieveIndex::Feed) > 0;
    case TUTORIAL::Balloon:
        return LocalSave::GetBool("BalloonTouch", false);
    case TUTORIAL::Balloon_Skin_Package:
        return OwnsBalloonSkin(IsPackage) || LocalSave::GetBool("ViewBalloonSkinPackage", false);
    case TUTORIAL::Balloon_Skin_Equip:
        // Owning such a skin is not enough; the equipped index must also differ from 0.
        return OwnsBalloonSkin(IsEarned) && Skins::Instance().GetEquipBalloonSkin() != 0;
    case TUTORIAL::Work_Skin:
        return OwnsPackageWorkSkin() || LocalSave::GetBool("ViewWorkSkinPackage", false);
    case TUTORIAL::Butterfly:
        return LocalSave::GetBool("butterfly", false);
    case TUTORIAL::KittyTravel:
        return HasTripPhoto() || LocalSave::GetBool("ViewKittyTravel", false);
    default:
        return false;
    }
}

bool StageTutorial::IsDue(int index) {
    UI_Stage& hud = HudOf(*this);
    const GuestsAndItems& done = GuestsAndItems::Instance();
    switch (index) {
    case TUTORIAL::SellFood:
        // Holds without condition, and the step is first in StepOrder, so a pass reaches no later
        // lesson until this one is finished.
        return true;
    case TUTORIAL::Summon:
        return hud.FirstAddUnitIcon() != nullptr;
    case TUTORIAL::Treasure:
        return hud.enableTreasureOn;
    case TUTORIAL::Make:
        return AnyEquip(IsMakeable);
    case TUTORIAL::Equip:
        return AnyEquip(IsMade);
    case TUTORIAL::Recipe:
        return hud.enableRecipeOn;
    case TUTORIAL::Build:
        return hud.enableBuildOn;
    case TUTORIAL::Upgrade:
        return hud.recommendWork != nullptr;
    case TUTORIAL::Jar:
        return hud.IsJarShown();
    case TUTORIAL::Feed:
        return !Data().ltFish.empty();
    case TUTORIAL::Balloon:
        return ShownBalloon() != nullptr;
    case TUTORIAL::Balloon_Skin_Package:
        // The balloon lesson has to be finished first, and the balloon work must be standing
        // because Guide puts the mark on it.
        return done.IsTutorialFinish(TUTORIAL::Balloon) && PlacedWork(BalloonWork) && BalloonSkinOnSale();
    case TUTORIAL::Balloon_Skin_Equip:
        return OwnsBalloonSkin(IsEarned) && done.IsTutorialFinish(TUTORIAL::Balloon) &&
               PlacedWork(BalloonWork);
    case TUTORIAL::Work_Skin:
        // The comparison is strict: with CrowdedStage at 2, a third unit is needed.
        return PackageSkinWork() && hud.StageUnitCount() > CrowdedStage;
    case TUTORIAL::Butterfly:
        return StagePort::Current().HasWork(ButterflyWork);
    case TUTORIAL::KittyTravel:
        return done.IsTutorialFinish(TUTORIAL::Butterfly) && PlacedWork(TripWork);
    default:
        return false;
    }
}

// Learnt is asked before due, so a step that is both gets finished instead of shown: with four
// cats the summon step ends even if an add icon is still there. Because of that the call can
// change saved progress and is more than a query.
bool StageTutorial::CheckTutorial(int index) {
    if (GuestsAndItems::Instance().IsTutorialFinish(index)) return false;
    if (std::find(std::begin(StepOrder), std::end(StepOrder), index) == std::end(StepOrder)) return false;
    // The treasure and equip lessons are only judged while what they teach can be seen.
    const bool judged = (index != TUTORIAL::Treasure || HudOf(*this).enableTreasureOn) &&
                        (index != TUTORIAL::Equip || AnyEquip(IsMade));
    if (judged && IsLearnt(index)) {
        FinishTutorial(index);
        return false;
    }
    return IsDue(index);
}

// Looks its targets up again instead of taking them from IsDue, so each may be missing here. The
// last argument of ShowGuideOn is true for things standing on the stage and false for HUD
// elements.
void StageTutorial::Guide(int index) {
    UI_Stage& hud = HudOf(*this);
    switch (index) {
    case TUTORIAL::SellFood:
        hud.ShowGuideOn(hud.set_food.TryGet(), SellFoodDelay, false);
        break;
    case TUTORIAL::Summon:
        hud.ShowGuideOn(hud.FirstAddUnitIcon(), 0, false);
        break;
    case TUTORIAL::Treasure:
        GuideWork(StagePort::Current().GetWork(TreasureWork));
        break;
    case TUTORIAL::Make:
    case TUTORIAL::Equip:
    case TUTORIAL::Feed:
        GuideWork(FirstWork());
        break;
    case TUTORIAL::Recipe:
        hud.ShowGuideOn(hud.bt_recipe.TryGet(), 0, false);
        break;
    case TUTORIAL::Build:
        hud.ShowGuideOn(hud.bt_work.TryGet(), 0, false);
        break;
    case TUTORIAL::Upgrade:
        hud.ShowGuideOn(hud.set_recommend.TryGet(), 0, false);
        break;
    case TUTORIAL::Jar:
        // While IsJiniShown holds no mark is placed, yet the step stays active and holds back the
        // later ones.
        if (!hud.IsJiniShown()) hud.ShowGuideOn(hud.set_jar.TryGet(), 0, false);
        break;
    case TUTORIAL::Balloon:
        if (GameObject* balloon = ShownBalloon()) hud.ShowGuideOn(balloon, 0, true);
        break;
    case TUTORIAL::Balloon_Skin_Package:
    case TUTORIAL::Balloon_Skin_Equip:
        GuideWork(PlacedWork(BalloonWork));
        break;
    case TUTORIAL::Work_Skin:
        if (std::shared_ptr<Work> work = PackageSkinWork()) {
            hud._skinGuideWorkId = work->_data ? work->_data->_id : -1;
            GuideWork(work);
        }
        break;
    case TUTORIAL::Butterfly:
        CheckButterflyTutorial();
        break;
    case TUTORIAL::KittyTravel:
        GuideWork(PlacedWork(TripWork));
        break;
    default:
        break;
    }
}

// A null work, or one without a place object, leaves the mark as it is.
void StageTutorial::GuideWork(const std::shared_ptr<Work>& work) {
    if (GameObject* place = work ? work->_place.TryGet() : nullptr) HudOf(*this).ShowGuideOn(place, 0, true);
}

// The first placed work that can wear two or more skins, one of them a package on sale today.
std::shared_ptr<Work> StageTutorial::PackageSkinWork() const {
    const auto& skins = AssetManager::Instance().asset_WorkSkin.list;
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        if (!work->_asset || work->_asset->existWorkSkins.size() < 2) continue;
        if (!work->_data || work->_data->isStoredAtFacilityStorage()) continue;
        for (int skin : work->_asset->existWorkSkins)
            if (const auto* row = skins.Find(skin); row && IsPackageOnSale(*row)) return work;
    }
    return nullptr;
}

void StageTutorial::FinishTutorial(int index) {
    // When AddTutorialFinish returns false, the active step is kept and no second removal is
    // queued.
    if (!GuestsAndItems::Instance().AddTutorialFinish(index)) return;
    activeTutorialIndex = -1;
    // The pending list loses the step a frame later, so a pass walking it never sees it change.
    TimedActions::Instance().DoDelayAction(
        "FinishTutorial",
        [index] {
            // The HUD is looked up afresh, as the one that queued this action may be gone by the
            // time it runs.
            if (UI_Stage* hud = UI_Stage::Instance())
                std::erase_if(static_cast<StageTutorial&>(*hud).tutorialAction,
                              [index](const auto& step) { return step.first == index; });
        },
        nullptr);
}

void StageTutorial::CheckTutorialAll() {
    UI_Stage& hud = HudOf(*this);
    if (hud.IsMainUIOff() || hud.IsShowSubMenu(false)) return;
    hud.StartCoroutine(CheckTutorialAllRoutine(), "UI_Stage.CheckTutorialAll");
}

// Static, so that no HUD pointer is carried across the wait; the HUD is looked up again after the
// frame.
Routine StageTutorial::CheckTutorialAllRoutine() {
    // The mark goes off first because RunCheckPass never hides one: if no step is due, it has to
    // be off already.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOff();
    co_await WaitFrame{};
    if (UI_Stage* hud = UI_Stage::Instance()) hud->RunCheckPass();
}

void StageTutorial::RunCheckPass() {
    UI_Stage& hud = HudOf(*this);
    // Asked a second time because a menu may have opened during the frame of waiting.
    if (hud.IsMainUIOff() || hud.IsShowSubMenu(false)) return;
    // The loop below stops as soon as OnTutorial holds. An index left over from the last pass
    // would end it after the first step, due or not.
    activeTutorialIndex = -1;
    // A copy: a step finished on the way leaves the list only a frame later anyway.
    const auto steps = tutorialAction;
    for (const auto& step : steps) {
        step.second();
        if (OnTutorial()) break;
    }
}

// The checks can finish steps on the way. With one piece at level 1 and no cat dressed, the first
// check finishes the making step and returns false, the second finds the wearing step due, and the
// made piece is returned.
std::shared_ptr<EquipData> StageTutorial::GuidedPiece() {
    bool (*wanted)(const EquipData&) = nullptr;
    if (CheckTutorial(TUTORIAL::Make))
        wanted = IsMakeable;
    else if (CheckTutorial(TUTORIAL::Equip))
        wanted = IsMade;
    if (!wanted) return nullptr;
    for (const auto& item : Data().ltEquipData)
        if (item && wanted(*item)) return item;
    return nullptr;
}

// With the butterfly's side icon shown and the butterfly on the stage, the mark sits on the icon until
// the camera has gone to the butterfly, and then follows the butterfly itself.
void StageTutorial::CheckButterflyTutorial() {
    UI_Stage& hud = HudOf(*this);
    GameObject* column = hud.set_topSideIcons.TryGet();
    GameObject* icon = column ? column->Find(StageSideButtons::Btn_Butterfly_Name) : nullptr;
    Spawn* stage = Spawn::Instance();
    GameObject* butterfly = stage ? stage->GetButterflyTrans() : nullptr;
    if (!icon || !icon->activeInHierarchy() || !butterfly) return;
    // The mark may sit on the icon's first child or on the icon itself, so both count as being on
    // the icon below.
    GameObject* onIcon = icon->childCount() > 0 ? icon->GetChild(0) : icon;
    // A mark already in a right place is left alone. The change from icon to butterfly therefore
    // happens in a call that finds no mark shown.
    if (hud.IsGuideShown()) {
        GameObject* target = hud.GuideTarget();
        const bool settled = hud.IsGuideFollowing()
                                 ? target && (target == butterfly || target->IsChildOf(*butterfly))
                                 : target == onIcon || target == icon;
        if (!settled) hud.ShowGuideOn(icon, 0, false);
        return;
    }
    Control* control = Control::Find();
    // May be null when the butterfly has no child; the mark then goes to the icon even if the
    // camera has arrived.
    GameObject* wings = butterfly->TryGetChild(0);
    const bool cameraThere =
        control && glm::distance(control->LastTargetCamPos(), butterfly->position()) <= CameraAtButterfly;
    if (cameraThere && wings)
        hud.ShowGuideOn(wings, 0, true);
    else
        hud.ShowGuideOn(icon, 0, false);
}

GameObject* StageTutorial::ShownBalloon() const {
    Spawn* stage = Spawn::Instance();
    GameObject* balloon = stage ? stage->GetBalloonTransform() : nullptr;
    // A balloon object that exists but is inactive gives null, so the lesson does not come due
    // while it is hidden.
    return balloon && balloon->activeInHierarchy() ? balloon : nullptr;
}

} // namespace mb
