/*
 * Runs the cat missions on the HUD: it picks a working cat at random, dresses the photo or gift
 * button and the bubble for it, and later finds the same cat again when the button is used. What
 * links the two moments is the cat's index, kept as the ButtonHelper id on the button, so no
 * pointer to the unit is held in between. Which mission is on is read from SideIncomes at each
 * step. InitPhotoMission has to run first, as it finds the gift button and the bubble.
 * UnitGiftFinish and ScreenShotFinish take the mission's marks off the HUD again.
 */
#include "ui/tutorial/StagePhotoMission.h"

#include "cats/CatBones.h"
#include "cats/UnitFactory.h"
#include "economy/SideIncomes.h"
#include "economy/StagePort.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "flow/Control.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/RandomHelpers.h"
#include "foundation/TimedActions.h"
#include "foundation/defMoneyType.h"
#include "stage/Spawn.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/ViewStrings.h"
#include "ui/hud/UIFollowTarget.h"
#include "ui/hud/UI_Stage.h"

#include <vector>

namespace mb {
namespace {

constexpr const char* PhotoSprite = "skill1100";
constexpr const char* PlainPhotoSprite = "icon_camera_normal";
constexpr const char* GiftSprite = "icon_catGift";
constexpr const char* PlainCatSprite = "icon_cat";
constexpr int GoldText = 1;
// The delayed actions take this by address, so it lives at namespace scope, where it outlasts the
// calls that pass it.
const WaitSeconds HalfSecond{StagePhotoMission::GiftDelay};

// Returns a copy of the list, so the units stay alive and the loop stays valid whatever happens to
// the factory's own list. Without a stage or a factory the result is empty.
std::vector<std::shared_ptr<Unit>> StageUnits() {
    Spawn* stage = Spawn::Instance();
    UnitFactory* factory = stage ? stage->unitFactory.TryGet() : nullptr;
    return factory ? factory->units : std::vector<std::shared_ptr<Unit>>{};
}

int MissionOn() {
    return SideIncomes::Instance().screenShotMissionOn;
}

Sprite* PictureOf(GameObject* button) {
    GameObject* picture = button ? button->TryGetChild(0) : nullptr;
    return picture ? picture->GetComponent<Sprite>() : nullptr;
}

} // namespace

void StagePhotoMission::InitPhotoMission() {
    UI_Stage& hud = HudOf(*this);
    if (GameObject* main = hud.set_mainUI.TryGet()) bt_unitGift = main->Find("missions/bt_unitGift");
    if (GameObject* speech = hud.set_speech.TryGet()) set_missionBubble = speech->TryGetChild(0);
    // The photo button keeps the chosen cat's number.
    if (GameObject* photo = hud.bt_screenShot.TryGet())
        if (!photo->GetComponent<ButtonHelper>()) photo->AddComponent<ButtonHelper>()->id = -1;
}

void StagePhotoMission::SetSprite(const Ref<GameObject>& button, const char* sprite) {
    if (Sprite* picture = PictureOf(button.TryGet())) picture->SetSprite(sprite);
}

void StagePhotoMission::ShowScreenShotMission() {
    const auto units = StageUnits();
    // MinCats is held against the whole list, not the candidates: two working cats call the
    // mission off, while three cats of which one works go on with that one.
    std::vector<std::shared_ptr<Unit>> candidates;
    for (const auto& unit : units)
        if (unit && unit->_body && !unit->_work.expired() && unit->_data) candidates.push_back(unit);
    // Without a cat to ask, the mission is called off, so the clock may pick one again later.
    if (int(units.size()) < MinCats || candidates.empty()) {
        SideIncomes::Instance().SetScreenShotMissionOn(None);
        return;
    }
    // The list is known not to be empty here. The reference points into candidates, so that vector
    // must stay unchanged until the method ends.
    const std::shared_ptr<Unit>& chosen =
        candidates[size_t(RandomHelpers::GetRandom(int(candidates.size())))];
    UI_Stage& hud = HudOf(*this);
    GameObject* photo = hud.bt_screenShot.TryGet();
    GameObject* gift = bt_unitGift.TryGet();
    GameObject* bubble = set_missionBubble.TryGet();
    GameObject* bubbleIcon =
        bubble && bubble->TryGetChild(0) ? bubble->TryGetChild(0)->TryGetChild(0) : nullptr;
    Sprite* bubbleSprite = bubbleIcon ? bubbleIcon->GetComponent<Sprite>() : nullptr;
    GameObject* button = nullptr;
    // The mission must be set in SideIncomes before this runs: any value other than CatGift is
    // handled as a photo.
    if (MissionOn() == CatGift) {
        if (bubbleSprite) bubbleSprite->SetSprite(GiftSprite);
        // A gift mission puts the photo button back to its plain look, so nothing of an earlier
        // photo mission stays on it.
        SetSprite(hud.bt_screenShot, PlainPhotoSprite);
        if (photo) hud.SetDotMark(*photo, false, 0, 0);
        if (gift) {
            gift->SetActive(true);
            // A breed without a face of its own shows the plain cat.
            if (Sprite* face = PictureOf(gift)) {
                const std::string& own = ViewStrings::CatIconSpriteName(chosen->_data->_type);
                face->SetSprite(face->HasSprite(own) ? own : PlainCatSprite);
            }
            // The gift button has to bring its own ButtonHelper, since InitPhotoMission adds one
            // to the photo button only. Without it no cat is remembered for the tap.
            if (auto* id = gift->GetComponent<ButtonHelper>()) id->id = chosen->_data->_index;
        }
        button = gift;
    } else {
        if (bubbleSprite) bubbleSprite->SetSprite(PhotoSprite);
        SetSprite(hud.bt_screenShot, PhotoSprite);
        if (photo) hud.SetDotMark(*photo, true, 0, 0);
        if (gift) gift->SetActive(false);
        if (photo)
            if (auto* id = photo->GetComponent<ButtonHelper>()) id->id = chosen->_data->_index;
        button = photo;
        // With this work built the photo pays by itself. The return skips the bubble and the trip
        // button, and ScreenShotFinish clears the dot and the sprite half a second later.
        if (StagePort::Current().HasWork(QuickPhotoWork)) {
            Auto_ScreenShotReward();
            return;
        }
    }
    hud.PlaceTripButton(button);
    if (bubble) {
        // The target is set before the bubble is switched on, so it does not come up over the cat
        // of an earlier mission.
        if (GameObject* body = chosen->_body.TryGet())
            if (auto* follow = bubble->GetComponent<UIFollowTarget>())
                follow->SetTarget(CatBones::GetHead(*body));
        bubble->SetActive(true);
    }
}

// Gives null when no unit on the stage carries the button's number any more, so callers have to
// test the result.
std::shared_ptr<Unit> StagePhotoMission::MissionUnit(const Ref<GameObject>& button) const {
    const int index = ButtonHelper::IdOf(button.TryGet());
    for (const auto& unit : StageUnits())
        if (unit && unit->_data && unit->_data->_index == index) return unit;
    return nullptr;
}

// A button that does not match the running mission, such as the gift button during a photo
// mission, just opens the tracking screen. A matching photo goes there too, after turning the
// camera if follow is set. A matching gift returns earlier and never reaches that last line.
void StagePhotoMission::UnitMission(bool follow, bool isGift) {
    const Ref<GameObject>& button = isGift ? bt_unitGift : HudOf(*this).bt_screenShot;
    const bool matching = (isGift && MissionOn() == CatGift) || (!isGift && MissionOn() == Photo);
    if (matching) {
        std::shared_ptr<Unit> unit = MissionUnit(button);
        Control* control = Control::Find();
        if (unit && follow && control) control->LookAtModeOn(unit->_body, nullptr);
        if (isGift) {
            if (!unit) return;
            if (!follow) {
                UI_Control::Instance().UIOn_UnitGift(unit);
                return;
            }
            // The camera turns at once and the gift opens half a second later. The lambda holds
            // its own share of the unit, so the cat outlives the wait, and it looks first whether
            // the player has opened the gift in the meantime.
            TimedActions::Instance().DoDelayAction(
                "UnitMission",
                [unit] {
                    if (UI_Control::Instance().IsOpenUI(eGUISetID::UnitGift)) return;
                    UI_Control::Instance().UIOn_UnitGift(unit);
                    if (Control* camera = Control::Find()) camera->LookAtModeOff();
                },
                &HalfSecond);
            return;
        }
    }
    UI_Control::Instance().UIOn_Tracking();
}

void StagePhotoMission::GotoScreenshotMission() {
    UnitMission(true, false);
}

void StagePhotoMission::GotoGiftMission() {
    UnitMission(true, true);
}

// Takes isGift from the running mission, so a gift opens at once without the camera move. With a
// photo mission, or none, the call ends in UIOn_Tracking.
void StagePhotoMission::GotoUnitMissionNoTracking() {
    UnitMission(false, MissionOn() == CatGift);
}

void StagePhotoMission::Check_ScreenShotReward() {
    if (MissionOn() == Photo) Auto_ScreenShotReward();
}

void StagePhotoMission::Auto_ScreenShotReward() {
    SideIncomes& incomes = SideIncomes::Instance();
    const BigNumber reward = incomes.GetScreenShotGold();
    UI_Stage& hud = HudOf(*this);
    hud.ShowMsg(Localization::Get("smg_quickPhoto"), false, MsgHeight);
    hud.ShowMsgMoneyText(true, "+ " + NumberTexts::Instance().GetStringNumber(reward, GoldText));
    hud.RefreshGoldUI();
    if (GameObject* photo = hud.bt_screenShot.TryGet())
        hud.ShowMoneyParticle(photo->position(), defMoneyType::GOLD, false, PhotoBurst);
    incomes.FundScreeshotGold();
    TimedActions::Instance().DoDelayAction(
        "Auto_PictureReward",
        [] {
            // The HUD is looked up again instead of capturing this, because it may be gone when
            // the half second is over.
            if (UI_Stage* stage = UI_Stage::Instance()) stage->ScreenShotFinish();
        },
        &HalfSecond);
}

// Clears HUD pieces only; the mission value in SideIncomes is not touched here.
void StagePhotoMission::UnitGiftFinish() {
    if (GameObject* gift = bt_unitGift.TryGet()) gift->SetActive(false);
    if (GameObject* bubble = set_missionBubble.TryGet()) bubble->SetActive(false);
    HudOf(*this).PlaceTripButton(nullptr);
}

// Unlike the gift button, the photo button stays visible and only loses its dot and its mission
// picture.
void StagePhotoMission::ScreenShotFinish() {
    UI_Stage& hud = HudOf(*this);
    if (GameObject* photo = hud.bt_screenShot.TryGet()) hud.SetDotMark(*photo, false, 0, 0);
    SetSprite(hud.bt_screenShot, PlainPhotoSprite);
    if (GameObject* bubble = set_missionBubble.TryGet()) bubble->SetActive(false);
    hud.PlaceTripButton(nullptr);
}

} // namespace mb
