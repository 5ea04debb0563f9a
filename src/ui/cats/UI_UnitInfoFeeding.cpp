// The feeding tab of the cat detail screen: the fish owned, grouped by kind, fed one at a time.
// Plain fish raise the cat's hearts; the two rare kinds raise its skill's grade after a question.
#include "ui/cats/UI_UnitInfo.h"

#include "cats/SampleBodies.h"
#include "cats/SampleMotion.h"
#include "collections/SeasonMissions.h"
#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/sheets/ShopKinds.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/ListRows.h"
#include "ui/framework/UIWrapContent.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int FishRows = 6;
// Rare kinds: a treat of any grade, and jams that each fit one grade (102 for grade 1 to 105 for 4).
constexpr int AnyGradeFish = 2, GradeFish = 3;
constexpr int FirstJam = 102, LastJam = 105, JamBase = 101;
constexpr int TopGrade = 5;
constexpr int FlatFish = 0;
constexpr float FlatFishAngle = -45;
// How long a fish takes from the tap to the last bite: the flight, the pause and the bites.
constexpr float FlightSeconds = 0.6f, RestSeconds = 0.5f, BiteSeconds = 0.2f, LastBiteSeconds = 0.1f;
constexpr int Bites = 7;
constexpr float NibbleSeconds = 0.6f;
constexpr float LevelUpSeconds = 2.5f, AfterLevelUpSeconds = 1;
constexpr const char* FishAtlas = "atlas_fish";

const Entity_Fish::Param* FishRow(int index) {
    return AssetManager::Instance().asset_fish.list.Find(index);
}

Label* LabelOf(GameObject& row, const char* path) {
    GameObject* at = row.Find(path);
    return at ? at->GetComponent<Label>() : nullptr;
}

} // namespace

void UI_UnitInfo::PrepareFeedList() {
    GameObject* model = item_fish.TryGet();
    UIWrapContent* list = wrapContent_fish.TryGet();
    if (!model || !list) return;
    model->SetActive(false);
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
    if (UI_Stage* hud = SceneFlow::IsTowerScene() ? nullptr : UI_Stage::Instance();
        hud && !fishes.empty() && !fishRows.empty() && hud->CheckTutorial(TUTORIAL::Feed))
        hud->ShowGuideOn(fishRows.front().TryGet(), 0, false);
}

bool UI_UnitInfo::MakeFishList() {
    fishes.clear();
    for (int id : DataManager::Instance().mGameData.ltFish) {
        auto same = std::find_if(fishes.begin(), fishes.end(), [id](const MyFish& f) { return f.id == id; });
        if (same != fishes.end()) {
            ++same->count;
            continue;
        }
        const Entity_Fish::Param* row = FishRow(id);
        if (!row) continue;
        fishes.push_back({id, row->type, row->heartValue, 1, row->type});
    }
    // Rare kinds first, then by the hearts they give, then as they came.
    std::stable_sort(fishes.begin(), fishes.end(),
                     [](const MyFish& a, const MyFish& b) { return a.heartValue < b.heartValue; });
    std::stable_sort(fishes.begin(), fishes.end(),
                     [](const MyFish& a, const MyFish& b) { return a.feedType > b.feedType; });
    return std::none_of(fishes.begin(), fishes.end(), [this](const MyFish& f) { return f.id == nowFishId; });
}

void UI_UnitInfo::SetFishData(GameObject& row, int, int realIndex) {
    if (realIndex < 0 || realIndex >= int(fishes.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    const MyFish& fish = fishes[size_t(realIndex)];
    if (ButtonHelper* id = row.GetComponent<ButtonHelper>()) id->id = realIndex;
    if (GameObject* picture = row.Find("fish")) {
        if (Sprite* sprite = picture->GetComponent<Sprite>()) {
            sprite->SetAtlas(FishAtlas);
            sprite->SetSprite("fish" + std::to_string(fish.id));
        }
        picture->SetLocalEulerAngles({0, 0, fish.feedType == FlatFish ? FlatFishAngle : 0});
    }
    const bool rare = fish.type == AnyGradeFish || fish.type == GradeFish;
    if (Label* value = LabelOf(row, "value"))
        value->SetText((rare ? "star " : "h_half ") + std::to_string(fish.heartValue));
    if (Label* count = LabelOf(row, "count"))
        count->SetText("x " + Localization::Change_ThousandSeparator(fish.count));
}

void UI_UnitInfo::Feed() {
    if (coFeed || !targetUnit || !targetUnit->_data) return;
    Button* pressed = Button::current();
    const int realIndex = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    if (realIndex < 0 || realIndex >= int(fishes.size())) return;
    nowFishId = fishes[size_t(realIndex)].id;
    const auto& owned = DataManager::Instance().mGameData.ltFish;
    const int listIndex = int(std::find(owned.begin(), owned.end(), nowFishId) - owned.begin());
    const Entity_Fish::Param* fish = FishRow(nowFishId);
    if (!fish) return;
    const auto& skills = targetUnit->_data->_skill;
    const int grade = skills.empty() ? 0 : skills.begin()->second;
    Ref<UI_UnitInfo> self = this;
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
        const bool fits = fish->index >= FirstJam && fish->index <= LastJam && fish->index == grade + JamBase;
        fits ? ask() : refuse();
        return;
    }
    FeedHeartFish(*fish, listIndex);
}

void UI_UnitInfo::FeedHeartFish(const Entity_Fish::Param& fish, int listIndex) {
    DataManager& dm = DataManager::Instance();
    if (!targetUnit || !targetUnit->_data || !dm.RemoveFish(listIndex)) return;
    dm.AddUnitHeart(*targetUnit->_data, fish.heartValue);
    targetUnit->_heartLevel = dm.GetUnitHeartLevel(*targetUnit->_data).level;
    AddFeedMissionValue();
    // The random motions wait while the cat eats.
    StopCoroutine(randomAnimPlayCoroutine);
    const bool usedUp = MakeFishList();
    coFeed = StartCoroutine(FeedCoroutine(this, &fish, false, usedUp), "UI_UnitInfo.Feed");
}

void UI_UnitInfo::FeedSkillFish(const Entity_Fish::Param& fish, int listIndex) {
    DataManager& dm = DataManager::Instance();
    if (!targetUnit || !dm.RemoveFish(listIndex)) return;
    AddFeedMissionValue();
    dm.SkillUpgrade(*targetUnit);
    StopCoroutine(randomAnimPlayCoroutine);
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

void UI_UnitInfo::StopFeeding() {
    StopCoroutine(coFeed);
    StopCoroutine(coShowFish);
    Show(cover_fish, false);
}

Routine UI_UnitInfo::FeedCoroutine(Ref<UI_UnitInfo> self, const Entity_Fish::Param* fish, bool skillLevelUp,
                                   bool usedUp) {
    Show(self->cover_fish, true);
    UIWrapContent* list = self->wrapContent_fish.TryGet();
    if (list) {
        // A kind used up closes its gap: the kinds after it move a place to the left.
        if (usedUp) list->SetMaxIndex(int(self->fishes.size()));
        list->UpdateItemAll();
    }
    // The cat eats: a big fish in bites, a small one nibbled; a skill fish ends in its level-up motion.
    // PENDING(Spawn.GetFishTex): the fish model, dressed in its fish's texture, flies from its button to
    // the cat's mouth and goes in slices (its sliced material), with the eat sound and particles, under
    // the input lock.
    SampleMotion* motion = SampleBodies::ScreenMotion(self->isKitty);
    if (motion) motion->Feed(fish->size);
    const bool sliced = fish->size >= 1;
    co_await WaitSeconds{FlightSeconds + RestSeconds};
    co_await WaitSeconds{sliced ? Bites * BiteSeconds + LastBiteSeconds : RestSeconds + NibbleSeconds};
    if (!self) co_return;
    self->ShowHeart();
    Show(self->cover_fish, false);
    if (skillLevelUp) {
        if (motion = SampleBodies::ScreenMotion(self->isKitty); motion && self->targetUnit)
            motion->StartCoroutine(motion->LevelUpCoroutine(self->targetUnit->_heartLevel), "LevelUp");
        co_await WaitSeconds{LevelUpSeconds};
        if (!self) co_return;
        self->ShowSkill();
        co_await WaitSeconds{AfterLevelUpSeconds};
    }
    if (!self) co_return;
    self->coFeed = {};
    self->StartRandomMotions();
    if (DataManager::Instance().mGameData.ltFish.empty()) self->ShowUI();
}

} // namespace mb
