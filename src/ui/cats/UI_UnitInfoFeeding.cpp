// The feeding tab of the cat detail screen: the fish owned, grouped by kind, fed one at a time.
// Plain fish raise the cat's hearts; the two rare kinds raise its skill's grade after a question.
#include "ui/cats/RoomView.h"
#include "ui/cats/UI_UnitInfo.h"

#include "cats/CatBones.h"
#include "cats/SampleBodies.h"
#include "cats/SampleMotion.h"
#include "collections/SeasonMissions.h"
#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "flow/SceneFlow.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/sheets/ShopKinds.h"
#include "stage/FishTextures.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// Groups the owned fish into rows and turns a press into a feeding. Feed finds the kind pressed
// and its place in ltFish, then FeedHeartFish or FeedSkillFish takes the fish away and applies its
// effect at once; the coroutines after that only show it. FeedCoroutine starts ShowFish, which
// runs FlyFish and then EatFish. A set coFeed makes Feed refuse further presses until ShowFish or
// StopFeeding clears it. MakeFishList has to follow each removal, because the rows and the used-up
// answer come from its result.
constexpr int FishRows = 6;
// Rare kinds: a treat of any grade, and jams that each fit one grade (102 for grade 1 to 105 for 4).
constexpr int AnyGradeFish = 2, GradeFish = 3;
constexpr int FirstJam = 102, LastJam = 105, JamBase = 101;
// At this grade nothing rare can be fed: the any-grade treat is refused, and a jam would need
// index 106, past LastJam.
constexpr int TopGrade = 5;
constexpr int FlatFish = 0;
constexpr float FlatFishAngle = -45;
// The fish's flight: tossed up from its button, it turns its head up and falls into the mouth as its
// time runs out; it is held there a moment, then eaten in bites (the share of it gone after each) or,
// when small, slips in whole.
constexpr float FlightSeconds = 0.6f, RestSeconds = 0.5f, BiteSeconds = 0.2f, LastBiteSeconds = 0.1f;
// The shares are totals, not amounts per bite. Seven bites of 0.2 s and the last 0.1 s make 1.5 s;
// the 8% still left after 0.92 goes when ShowFish hides the fish.
constexpr float BiteSlices[] = {0.11f, 0.22f, 0.33f, 0.55f, 0.66f, 0.78f, 0.92f};
constexpr float NibbleSeconds = 0.6f;
constexpr float AfterLevelUpSeconds = 1;
// FlyFish multiplies this by the time left, so the upward push is strongest at the start and fades
// to nothing at the mouth.
const Vec3 TossVelocity{0, 5000, 0};
// TurnRate is the share of the remaining angle closed per second: a frame of 0.02 s closes 6% of
// it, so -45 becomes -47.7.
constexpr float SetOffAngle = -45, HeldAngle = -90, TurnRate = 3;
// The picture is 50 canvas units long, and 40 more per unit of the fish's size.
constexpr float FishBaseUnits = 50, FishUnitsBySize = 40;
// The head bone's muzzle, and where the fish's bitten end is held: at the lips.
constexpr int MuzzleChild = 3;
// Added both during the flight and at its end, so the fish does not jump when it arrives.
const Vec3 HeldBelowMouth{0, -8, 0};
constexpr const char* EatSound = "eat";
constexpr const char* FishAtlas = "atlas_fish";

// Gives null for an id without a row in the sheet, so callers test the result before use.
const Entity_Fish::Param* FishRow(int index) {
    return AssetManager::Instance().asset_fish.list.Find(index);
}

// A point of the screen cat's body on the canvas plane: as its view shows it when it stands in the
// room's world.
Vec3 OnCanvas(Vec3 world) {
    return {world.x, world.y, 0};
}

// The mouth moves with the cat's motion, so FlyFish asks for this place anew each frame instead of
// keeping one target.
Vec3 MouthOnCanvas(const GameObject& mouth) {
    RoomView* room = RoomView::Current();
    if (room && mouth.layer() == RoomView::CatLayer) return room->CatToCanvas(mouth.position());
    return OnCanvas(mouth.position());
}

Label* LabelOf(GameObject& row, const char* path) {
    GameObject* at = row.Find(path);
    return at ? at->GetComponent<Label>() : nullptr;
}

} // namespace

// Clones the hidden model into a fixed set of rows that the list reuses while scrolling. Each call
// adds another six rows to fishRows, so it belongs to the setting up of the screen and not to its
// refreshes.
void UI_UnitInfo::PrepareFeedList() {
    GameObject* model = item_fish.TryGet();
    UIWrapContent* list = wrapContent_fish.TryGet();
    if (!model || !list) return;
    model->SetActive(false);
    // The handlers hold a Ref and look the screen up at the moment of the press, so a press that
    // outlives the screen does nothing.
    Ref<UI_UnitInfo> self = this;
    for (int i = 0; i < FishRows; ++i) {
        GameObject* row = GameObject::Instantiate(*model, &list->gameObject());
        row->SetName("fish" + std::to_string(i));
        row->AddComponent<ButtonHelper>();
        if (Button* button = row->GetComponent<Button>())
            button->onClick.Add([self] {
                if (UI_UnitInfo* screen = self.TryGet()) screen->Feed();
            });
        row->SetActive(true);
        fishRows.push_back(row);
    }
    list->InitScroll();
    ListRows::FillWith(*list, *this, &UI_UnitInfo::SetFishData);
}

// Builds the tab from the fish owned now and answers through both references: whether the empty
// message is needed and whether the fishing shortcut can be offered. MakeFishList has to come
// before SetMaxIndex, which takes its count.
void UI_UnitInfo::ShowFeedTab(bool& message, bool& shortcut) {
    StopCoroutine(coFeed);
    Show(cover_fish, false);
    MakeFishList();
    if (UIWrapContent* list = wrapContent_fish.TryGet()) {
        list->SetMaxIndex(int(fishes.size()));
        list->StartScroll(false, 0, false);
    }
    message = DataManager::Instance().mGameData.ltFish.empty();
    shortcut = WorkRegistry::Instance().GetWork(defWorkIndex::Fishing) != nullptr;
    shortcutTarget = defWorkIndex::Fishing;
    ShowMessage(message, "msg_noFish", "shortCut_fishing", shortcut);
    // The guide points at the first row, so it needs at least one kind to feed and one row made;
    // in the tower scene the stage HUD is not even asked for.
    if (UI_Stage* hud = SceneFlow::IsTowerScene() ? nullptr : UI_Stage::Instance();
        hud && !fishes.empty() && !fishRows.empty() && hud->CheckTutorial(TUTORIAL::Feed))
        hud->ShowGuideOn(fishRows.front().TryGet(), 0, false);
}

// Rebuilds the groups from ltFish and tells whether the kind last fed is gone. With ltFish 7, 3, 7
// there are two entries, 7 counted twice and 3 once; after feeding the 3 the answer is true, after
// feeding one 7 it is false.
bool UI_UnitInfo::MakeFishList() {
    fishes.clear();
    for (int id : DataManager::Instance().mGameData.ltFish) {
        auto same = std::find_if(fishes.begin(), fishes.end(), [id](const MyFish& f) { return f.id == id; });
        if (same != fishes.end()) {
            ++same->count;
            continue;
        }
        const Entity_Fish::Param* row = FishRow(id);
        // An id that the sheet does not know gets no row in the list.
        if (!row) continue;
        fishes.push_back({id, row->type, row->heartValue, 1, row->type});
    }
    // Rare kinds first, then by the hearts they give, then as they came.
    std::stable_sort(fishes.begin(), fishes.end(),
                     [](const MyFish& a, const MyFish& b) { return a.heartValue < b.heartValue; });
    // The lesser key is sorted first and the stable second sort keeps that order among equals.
    // Type and hearts 0/5, 3/1, 0/2 become 0/5 last, 0/2 before it and 3/1 in front.
    std::stable_sort(fishes.begin(), fishes.end(),
                     [](const MyFish& a, const MyFish& b) { return a.feedType > b.feedType; });
    // An empty list also answers true, so feeding the very last fish counts as a kind used up.
    return std::none_of(fishes.begin(), fishes.end(), [this](const MyFish& f) { return f.id == nowFishId; });
}

// Fills one reused row for the entry at realIndex. Whatever an earlier entry may have left must be
// set again, and rows past the end are hidden.
void UI_UnitInfo::SetFishData(GameObject& row, int, int realIndex) {
    if (realIndex < 0 || realIndex >= int(fishes.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const MyFish& fish = fishes[size_t(realIndex)];
    // Feed reads this id back from the pressed button; it is a place in fishes, not a fish id and
    // not a place in ltFish.
    if (ButtonHelper* id = row.GetComponent<ButtonHelper>()) id->id = realIndex;
    if (GameObject* picture = row.Find("fish")) {
        if (Sprite* sprite = picture->GetComponent<Sprite>()) {
            sprite->SetAtlas(FishAtlas);
            sprite->SetSprite("fish" + std::to_string(fish.id));
        }
        // The zero angle is written too, because the row may have held a tilted flat fish before.
        picture->SetLocalEulerAngles({0, 0, fish.feedType == FlatFish ? FlatFishAngle : 0});
    }
    // FeedSkillFish adds no hearts, so the number of a rare kind is shown with the star prefix
    // instead of the heart one.
    const bool rare = fish.type == AnyGradeFish || fish.type == GradeFish;
    if (Label* value = LabelOf(row, "value"))
        value->SetText((rare ? "star " : "h_half ") + std::to_string(fish.heartValue));
    if (Label* count = LabelOf(row, "count"))
        count->SetText("x " + Localization::Change_ThousandSeparator(fish.count));
}

// Goes from the pressed row to a fish in the owned list and chooses by its type: plain fish are
// eaten directly, rare ones must suit the skill's grade and then be confirmed.
void UI_UnitInfo::Feed() {
    if (coFeed || !targetUnit || !targetUnit->_data) return;
    Button* pressed = Button::current();
    const int realIndex = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (realIndex < 0 || realIndex >= int(fishes.size())) return;
    GameObject* picture = pressed->gameObject().Find("fish");
    // The start of the flight is noted now, since the rows may be filled anew or move up before
    // ShowFish uses it.
    feedFrom_ = OnCanvas((picture ? picture : &pressed->gameObject())->position());
    nowFishId = fishes[size_t(realIndex)].id;
    const auto& owned = DataManager::Instance().mGameData.ltFish;
    // RemoveFish takes a place in the ungrouped list, so the group is turned back into the first
    // fish of its id: with ltFish 3, 7, 7 a press on kind 7 gives 1.
    const int listIndex = int(std::find(owned.begin(), owned.end(), nowFishId) - owned.begin());
    const Entity_Fish::Param* fish = FishRow(nowFishId);
    if (!fish) return;
    const int grade = FirstSkillGrade();
    Ref<UI_UnitInfo> self = this;
    // The outer lambda runs inside Feed and can borrow its locals. The answer to the popup comes
    // after Feed has returned, so the inner one holds copies.
    auto ask = [&] {
        CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("msg_valuableItem"),
                                                  [self, fish, listIndex] {
                                                      if (UI_UnitInfo* screen = self.TryGet())
                                                          screen->FeedSkillFish(*fish, listIndex);
                                                  });
    };
    auto refuse = [] {
        CommonPopupManager::Instance().StartPopup(ePopupType::TOAST, Localization::Get("msg_notAvailable"));
    };
    if (fish->type == AnyGradeFish) {
        grade >= TopGrade ? refuse() : ask();
        return;
    }
    if (fish->type == GradeFish) {
        // Grade 2 takes jam 103, for 2 + 101 = 103. A cat without a skill has grade 0 and would
        // need 101, below FirstJam, so the jams are refused there.
        const bool fits = fish->index >= FirstJam && fish->index <= LastJam && fish->index == grade + JamBase;
        fits ? ask() : refuse();
        return;
    }
    FeedHeartFish(*fish, listIndex);
}

// Zero stands for no cat or no skill; otherwise the grade stored with the first skill entry is
// returned.
int UI_UnitInfo::FirstSkillGrade() const {
    if (!targetUnit || !targetUnit->_data || targetUnit->_data->_skill.Empty()) return 0;
    return targetUnit->_data->_skill.begin()->second;
}

// The removal is the last test in the condition, so hearts and missions are not touched when it
// fails. The data is complete before the show starts, and stopping the show loses none of it.
void UI_UnitInfo::FeedHeartFish(const Entity_Fish::Param& fish, int listIndex) {
    DataManager& dm = DataManager::Instance();
    if (!targetUnit || !targetUnit->_data || !dm.RemoveFish(listIndex)) return;
    dm.AddUnitHeart(*targetUnit->_data, fish.heartValue);
    // The unit keeps its own copy of the level, which has to be taken again once the hearts have
    // changed.
    targetUnit->_heartLevel = dm.GetUnitHeartLevel(*targetUnit->_data).level;
    AddFeedMissionValue();
    // The random motions wait while the cat eats.
    StopCoroutine(randomAnimPlayCoroutine);
    const bool usedUp = MakeFishList();
    // ShowFish waits at least RestSeconds before it clears coFeed, so that clearing cannot come
    // ahead of this assignment.
    coFeed = StartCoroutine(FeedCoroutine(this, &fish, false, usedUp), "UI_UnitInfo.Feed");
}

// Runs from the answer to the question, so the cat is tested again. The grade is raised here at
// once, while ShowSkill waits until the level-up has been shown.
void UI_UnitInfo::FeedSkillFish(const Entity_Fish::Param& fish, int listIndex) {
    DataManager& dm = DataManager::Instance();
    if (!targetUnit || !dm.RemoveFish(listIndex)) return;
    AddFeedMissionValue();
    dm.SkillUpgrade(*targetUnit);
    StopCoroutine(randomAnimPlayCoroutine);
    // coFeed is not set while the question is open, so a show begun in the meantime is ended
    // before this one takes its place.
    StopCoroutine(coFeed);
    const bool usedUp = MakeFishList();
    coFeed = StartCoroutine(FeedCoroutine(this, &fish, true, usedUp), "UI_UnitInfo.Feed");
}

void UI_UnitInfo::AddFeedMissionValue() {
    DataManager& dm = DataManager::Instance();
    dm.AddAchieveValue(defAchieveIndex::Feed, 1);
    dm.AddMissionValue(defMissionIndex::Feed, 1);
    dm.CountRunningSeasonMission(int(ChapterMissionType::Feed), int(EventPassMissionType::Feed),
                                 SeasonMissions::None);
}

// Ends both coroutines and puts the screen back. Without the reset of coFeed, Feed would go on
// refusing presses. The random motions are not started again here.
void UI_UnitInfo::StopFeeding() {
    StopCoroutine(coFeed);
    coFeed = {};
    StopShowFish();
    Show(cover_fish, false);
}

// Used when the screen stops feeding and also before each new show. feedLocked_ records that
// ShowFish took the input lock, so a lock taken elsewhere is not released here.
void UI_UnitInfo::StopShowFish() {
    StopCoroutine(coShowFish);
    HideFish();
    // A skill fish cut short must not leave the whole game locked.
    if (feedLocked_) GuiHelpers::DisableInput(false);
    feedLocked_ = false;
}

// Starts the show as a coroutine of its own and does not wait for it, so the list is refreshed
// while the fish is still flying. It has no waits, which is why self is not tested again.
Routine UI_UnitInfo::FeedCoroutine(Ref<UI_UnitInfo> self, const Entity_Fish::Param* fish, bool skillLevelUp,
                                   bool usedUp) {
    self->StopShowFish();
    self->coShowFish = self->StartCoroutine(ShowFish(self, fish, skillLevelUp), "UI_UnitInfo.ShowFish");
    Show(self->cover_fish, true);
    UIWrapContent* list = self->wrapContent_fish.TryGet();
    if (!list) co_return;
    // A kind used up closes its gap: the kinds after it move a place to the left.
    if (usedUp) list->SetMaxIndex(int(self->fishes.size()));
    list->UpdateItemAll();
}

// Plays one feeding from toss to hearts, and the level-up for a skill fish. The screen can go away
// during a wait, so self is tested after each one before it is used.
Routine UI_UnitInfo::ShowFish(Ref<UI_UnitInfo> self, const Entity_Fish::Param* fish, bool skillLevelUp) {
    if (skillLevelUp) {
        GuiHelpers::DisableInput(true);
        self->feedLocked_ = true;
    }
    SampleMotion* motion = SampleBodies::ScreenMotion(self->isKitty);
    if (motion) motion->Feed(fish->size);
    GameObject* body = SampleBodies::Exists()
                           ? SampleBodies::Instance().GetSampleBody(self->isKitty)._body.TryGet()
                           : nullptr;
    GameObject* head = body ? CatBones::GetHead(*body) : nullptr;
    Ref<GameObject> mouth(head ? head->TryGetChild(MuzzleChild) : nullptr);
    GameObject* flying = self->fishObj.TryGet();
    TextureWidget* picture = self->fishMesh.TryGet();
    if (flying && picture && mouth) {
        picture->SetTexture(FishTextures::Instance().GetFishTex(fish->index));
        // A fish of size 1 is drawn 90 units wide, one of size 2 is 130.
        picture->width = FishBaseUnits + FishUnitsBySize * fish->size;
        picture->height = picture->width;
        // CutFish works out the width from the height, so the size is set first. The call also
        // undoes the cut left by the fish before.
        self->CutFish(0);
        flying->SetPosition(self->feedFrom_);
        flying->SetRotation(math::Euler(0, 0, SetOffAngle));
        flying->SetActive(true);
        co_await FlyFish(self, mouth);
        if (!self) co_return;
    } else {
        // With no body, mouth or picture to show, the same time passes, so the hearts, the
        // unlocking and the rest still follow.
        co_await WaitSeconds{FlightSeconds};
    }
    co_await WaitSeconds{RestSeconds};
    if (!self) co_return;
    co_await EatFish(self, fish->size);
    if (!self) co_return;
    self->HideFish();
    self->ShowHeart();
    // From here Feed accepts a press again; for a skill fish the input lock still holds until the
    // level-up is over.
    self->coFeed = {};
    Show(self->cover_fish, false);
    if (skillLevelUp) {
        const int grade = self->FirstSkillGrade();
        // The motion is fetched again, since the pointer from before the waits may be out of date.
        // The grade is already the raised one.
        if (motion = SampleBodies::ScreenMotion(self->isKitty); motion)
            co_await motion->LevelUpCoroutine(grade);
        if (!self) co_return;
        GuiHelpers::DisableInput(false);
        self->feedLocked_ = false;
        self->ShowSkill();
        co_await WaitSeconds{AfterLevelUpSeconds};
        if (!self) co_return;
    }
    self->StartRandomMotions();
    if (DataManager::Instance().mGameData.ltFish.empty()) self->ShowUI();
}

// The fish is tossed up and falls into the mouth as its time runs out, turning its head up on the way.
Routine UI_UnitInfo::FlyFish(Ref<UI_UnitInfo> self, Ref<GameObject> mouth) {
    float left = FlightSeconds;
    float angle = SetOffAngle;
    while (true) {
        co_await WaitFrame{};
        // Both are looked up after each frame's wait; if either is gone the flight ends, and
        // ShowFish then tests the screen itself.
        GameObject* flying = self ? self->fishObj.TryGet() : nullptr;
        GameObject* target = mouth.TryGet();
        if (!flying || !target) co_return;
        const float dt = Time::deltaTime();
        // A frame that stands still (a picture taken) moves nothing.
        if (dt <= 0) continue;
        left = std::max(0.0f, left - dt);
        // The last step lands exactly on the mouth. It also keeps the divisions below in range:
        // past this point left is at least dt, so dt / left is at most 1.
        if (left < dt) {
            flying->SetPosition(MouthOnCanvas(*target) + HeldBelowMouth);
            flying->SetRotation(math::Euler(0, 0, HeldAngle));
            co_return;
        }
        const Vec3 to = MouthOnCanvas(*target) + HeldBelowMouth;
        Vec3 at = flying->position();
        // Closes dt / left of the gap and adds the fading toss. In a first frame of 0.1 s, left is
        // 0.5, so a fifth of the gap is closed and the fish rises by 0.1 * 5000 * 0.5 = 250.
        at.x += dt * TossVelocity.x * left + dt * (to.x - at.x) / left;
        at.y += dt * TossVelocity.y * left + dt * (to.y - at.y) / left;
        flying->SetPosition(at);
        // The cap keeps a long frame from turning the head past HeldAngle.
        angle += (HeldAngle - angle) * std::min(1.0f, dt * TurnRate);
        flying->SetRotation(math::Euler(0, 0, angle));
    }
}

// A big fish goes in bites from the head down; a small one slips into the mouth whole.
Routine UI_UnitInfo::EatFish(Ref<UI_UnitInfo> self, float size) {
    if (ParticleSystem* hearts = self->pt_txt_feed.TryGet()) {
        if (GameObject* flying = self->fishObj.TryGet()) hearts->gameObject().SetPosition(flying->position());
        hearts->Play();
    }
    SoundManager::Instance().AudioPlay(EatSound, 0);
    // A fish of size 1 or more takes 1.5 s to eat; a smaller one rests 0.5 s and then slips in
    // over 0.6 s.
    if (size >= 1) {
        for (float slice : BiteSlices) {
            if (!self) co_return;
            self->CutFish(slice);
            if (ParticleSystem* crumbs = self->pt_fishBite.TryGet()) crumbs->Play();
            co_await WaitSeconds{BiteSeconds};
        }
        co_await WaitSeconds{LastBiteSeconds};
        co_return;
    }
    co_await WaitSeconds{RestSeconds};
    // The share stays below 1, so the width does not reach zero here; at 0.15 s a quarter is gone.
    // HideFish removes what is left.
    for (float t = 0; t < NibbleSeconds; t += Time::deltaTime()) {
        if (!self) co_return;
        self->CutFish(t / NibbleSeconds);
        co_await WaitFrame{};
    }
}

void UI_UnitInfo::CutFish(float bitten) {
    TextureWidget* picture = fishMesh.TryGet();
    if (!picture) return;
    const float full = picture->height;
    // The picture's head is its left end; the left-hand pivot keeps the bitten edge at the mouth.
    picture->pivot = {0, 0.5f};
    picture->width = full * (1 - bitten);
    picture->SetUvRect({bitten, 0, 1 - bitten, 1});
}

void UI_UnitInfo::HideFish() {
    if (GameObject* flying = fishObj.TryGet()) flying->SetActive(false);
}

} // namespace mb
