/*
 * Dresses the place of one work in the looks its saved record names, and switches them when the
 * player equips others. Reset binds the work and draws everything once; the other steps fetch that
 * work again through Bound() and leave quietly when there is none. An equip call that passes its
 * checks writes the record first and draws afterwards, because the drawing reads the record back.
 * For work and timer skins, the saved kind becomes a position in the work's own list of skins, and
 * SkinDisplay gets that position.
 */
#include "stage/WorkWorker.h"

#include "cats/UnitFactory.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "flow/StageNight.h"
#include "foundation/AssetManager.h"
#include "stage/StageField.h"
#include "stage/WorkRegistry.h"
#include "stage/effects/ChangeSprite.h"
#include "stage/living/BirdKeeper.h"
#include "stage/skins/SkinDisplay.h"
#include "state/DataManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"

#include <algorithm>
#include <vector>

namespace mb {
namespace {

constexpr int BasicSkin = 0;
constexpr int NotListed = -1;
// The same number as NotListed with another meaning: as the argument of Check_ChangeSprite it asks
// for the theme DataManager holds now.
constexpr int CurrentTheme = -1;
// The comfy chair, whose looks each carry the resting loop.
constexpr int LoopRestWork = 15;
constexpr int BasicLamp = 0;
constexpr const char* BirdPerch = "d_bird";

// A skin's kind is its id, while the looks are picked by place in the list. In {0, 4, 9} kind 4
// gives 1 and kind 5 gives NotListed, as does anything in an empty list.
int PositionIn(const std::vector<int>& list, int kind) {
    auto it = std::find(list.begin(), list.end(), kind);
    return it == list.end() ? NotListed : int(it - list.begin());
}

bool Owns(const std::vector<int>& owned, int kind) {
    return std::find(owned.begin(), owned.end(), kind) != owned.end();
}

GameData& Game() {
    return DataManager::Instance().mGameData;
}

} // namespace

// LoadWorkByData calls this last, once the place, its torch and its info are set; run before that,
// the display steps would find nothing to dress. The work is stored ahead of the checks because
// those steps reach it only through Bound().
void WorkWorker::Reset(const std::shared_ptr<Work>& work) {
    work_ = work;
    if (!work || !work->_data || !work->_asset) return;
    // A kind the work does not list falls back to the basic skin. EquipWorkSkin draws the look
    // itself when it returns true; when it refuses, because the basic skin is not owned or is
    // already equipped, the look is still drawn from the record. Festival works go straight to the
    // drawing, since EquipWorkSkin turns them away.
    if (work->IsEventWork() ||
        PositionIn(work->_asset->existWorkSkins, work->_data->EquipedWorkSkin) != NotListed)
        DisplayEquipedWorkSkin();
    else if (!EquipWorkSkin(BasicSkin))
        DisplayEquipedWorkSkin();
    DisplayEquipedSignSkin();
    DisplayEquipedTimerSkin();
    DisplayEquipedLampSkin({});
    Check_D_Bird_Pos();
    Check_ChangeSprite(-1);
}

int WorkWorker::WorkSkinIndex(const GameObject* shownOn) {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_asset || !work->_data) return NotListed;
    if (work->IsEventWork()) {
        // A festival place shows its stages in turn; the highest stage is its last look. A stored
        // work has no place of its own, so the copy it is shown on counts its looks.
        const GameObject* place = shownOn ? shownOn : work->_place.TryGet();
        const GameObject* looks = place ? place->FindDeep(SkinGroup) : nullptr;
        const int last = looks ? looks->childCount() - 1 : work->_asset->maxValue;
        // Stages count from 1 and looks from 0. With four looks last is 3: stage 2 shows look 1,
        // stage 6 is held at 3 and stage 0 at 0. An empty group makes last -1, so the inner max
        // keeps the upper bound from falling below the lower one, which std::clamp requires.
        return std::clamp(work->EquipedEventSkin() - 1, 0, std::max(last, 0));
    }
    return PositionIn(work->_asset->existWorkSkins, work->EquipedWorkSkin());
}

int WorkWorker::SignSkinIndex() const {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_asset || !work->_data) return NotListed;
    return PositionIn(work->_asset->existSignSkins, work->_data->EquipedSignSkin);
}

int WorkWorker::TimerSkinIndex() {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_asset || !work->_data) return NotListed;
    return PositionIn(work->_asset->existTimerSkins, work->EquipedTimerSkin());
}

bool WorkWorker::EquipWorkSkin(int kind) {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_data || work->IsEventWork()) return false;
    // Read before the record changes, as the old floor could not be told from the new one
    // afterwards. The field is laid again only when the two differ.
    const int tileBefore = work->BaseTile();
    if (!Owns(Game().ownWorkSkins, kind) || kind == work->_data->EquipedWorkSkin) return false;
    work->_data->EquipedWorkSkin = kind;
    DataManager::Instance().SaveWorkData();
    DisplayEquipedWorkSkin();
    Check_ChangeSprite(-1);
    // Some skins lay their own floor under the place.
    if (work->BaseTile() != tileBefore) StageField::Instance().SetFieldAll(false);
    return true;
}

bool WorkWorker::EquipSignSkin(int kind) {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_data) return false;
    if (!Owns(Game().ownSignSkins, kind) || kind == work->_data->EquipedSignSkin) return false;
    work->_data->EquipedSignSkin = kind;
    DataManager::Instance().SaveWorkData();
    DisplayEquipedSignSkin();
    return true;
}

bool WorkWorker::EquipTimerSkin(int kind) {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_data) return false;
    if (!Owns(Game().ownTimerSkins, kind) || kind == work->_data->EquipedTimerSkin) return false;
    work->_data->EquipedTimerSkin = kind;
    DataManager::Instance().SaveWorkData();
    DisplayEquipedTimerSkin();
    // The perch's offset comes from the timer skin, so it has to follow each change of timer.
    Check_D_Bird_Pos();
    return true;
}

// The chosen stage is kept in _targetWorkIndex, the field in which material works hold the cook
// work they carry to. A stage above the work's level is refused: at level 3, asking for 4 returns
// false.
bool WorkWorker::EquipEventWorkSkin(int level) {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_data || !work->IsEventWork() || level > work->_data->_level) return false;
    // Shown again even when it is the stage already shown.
    work->_data->_targetWorkIndex = level;
    DataManager::Instance().SaveWorkData();
    DisplayEquipedWorkSkin();
    Check_ChangeSprite(-1);
    return true;
}

// EquipSkinLamp passes save as false while it goes through all the works and writes the save once
// at the end. A false answer means that neither the record nor the place has changed.
bool WorkWorker::EquipLampSkin(int lamp, bool save, const std::string& lampTemplate) {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_data || !IsOwnLamp(lamp) || lamp == work->_data->EquipedLamp) return false;
    work->_data->EquipedLamp = lamp;
    if (save) DataManager::Instance().SaveWorkData();
    DisplayEquipedLampSkin(lampTemplate);
    return true;
}

// The skin objects are looked up on the copy when there is one, so a screen's copy changes its
// look and the standing place only goes along as a reference.
void WorkWorker::ShowSkin(GameObject& place, bool timer, int position, GameObject* copy) {
    GameObject& shownOn = copy ? *copy : place;
    SkinDisplay::DisplayEquipedSkin(SkinObjects::Of(shownOn, timer), position, place, copy, true);
}

void WorkWorker::DisplayEquipedWorkSkin() {
    std::shared_ptr<Work> work = Bound();
    GameObject* place = work ? work->_place.TryGet() : nullptr;
    if (!place) return;
    ShowSkin(*place, false, WorkSkinIndex());
    // The newly shown look carries its own sign, which takes the work's level.
    WorkRegistry::Instance().SetFlagRender(*work);
    RestartRestLoop(*work);
}

// A chair dressed while a cat curls up on it: the newly shown look takes up the resting loop.
void WorkWorker::RestartRestLoop(Work& work) {
    WorkPlaceInfo* info = work._info.TryGet();
    GameObject* place = work._place.TryGet();
    GameObject* looks = place ? place->FindDeep(SkinGroup) : nullptr;
    if (!info || !info->action_ing || work.Index() != LoopRestWork || !looks || looks->childCount() == 0)
        return;
    // Cats are matched by the very work they rest at, so a cat on another chair of the same kind
    // does not start this one.
    UnitFactory* factory = UnitFactory::Current();
    if (!factory ||
        std::none_of(factory->units.begin(), factory->units.end(), [&](const std::shared_ptr<Unit>& unit) {
            return unit && unit->_restWork.lock().get() == &work;
        }))
        return;
    // Loop 0 is faded in from another clip or started if it has stopped; when it is already
    // playing it is left alone, so that it does not jump back to its start.
    if (info->LoopAnim_LastIndex() != 0)
        info->LoopAni_CrossFade(0);
    else if (!info->LoopAnim_IsPlaying())
        info->LoopAnim_Play(0);
}

void WorkWorker::DisplayEquipedSignSkin() {
    // The stage's sign keeps its look; the sign skin shows on the place's screen copy.
}

void WorkWorker::DisplayEquipedTimerSkin() {
    std::shared_ptr<Work> work = Bound();
    if (GameObject* place = work ? work->_place.TryGet() : nullptr) ShowSkin(*place, true, TimerSkinIndex());
}

void WorkWorker::DisplayEquipedLampSkin(const std::string& lampTemplate) {
    std::shared_ptr<Work> work = Bound();
    GameObject* torch = work ? work->_torch.TryGet() : nullptr;
    GameObject* holder = torch ? torch->TryGetChild(0) : nullptr;
    if (!holder) return;
    // A caller dressing many places looks the template up once and hands it in; with none given,
    // the lamp in the record decides.
    const std::string path = lampTemplate.empty()
                                 ? StageNight::Instance().GetLampOg(true, work->_data->EquipedLamp)
                                 : lampTemplate;
    LayLamp(*holder, path, StageNight::Instance().isNight);
}

GameObject* WorkWorker::LayLamp(GameObject& holder, const std::string& path, bool lit) {
    // The old lamp leaves the holder at once, so that the night finds the new one as its first child.
    std::vector<GameObject*> old;
    // Taking a lamp off the holder changes the holder's children, so they are gathered before the
    // first one is moved.
    for (const auto& child : holder.Children())
        old.push_back(child.get());
    for (GameObject* lamp : old) {
        lamp->SetParent(nullptr);
        GameObject::Destroy(lamp);
    }
    GameObject* lamp = path.empty() ? nullptr : Templates::Instantiate(path, &holder);
    if (!lamp) return nullptr;
    lamp->SetLocalPosition(Vec3(0));
    lamp->SetLocalRotation(Quat(1, 0, 0, 0));
    // The lamp's first child is its light. It is set here because a lamp laid in the middle of the
    // night has to match the lamps already burning.
    if (GameObject* light = lamp->TryGetChild(0)) light->SetActive(lit);
    return lamp;
}

// A stored work has no place of its own: its copy stands for it.
void WorkWorker::Display_UI_EquipedWorkSkin(GameObject& copy) {
    std::shared_ptr<Work> work = Bound();
    GameObject* place = work ? work->_place.TryGet() : nullptr;
    ShowSkin(place ? *place : copy, false, WorkSkinIndex(&copy), &copy);
}

void WorkWorker::Display_UI_EquipedTimerSkin(GameObject& copy) {
    std::shared_ptr<Work> work = Bound();
    GameObject* place = work ? work->_place.TryGet() : nullptr;
    ShowSkin(place ? *place : copy, true, TimerSkinIndex(), &copy);
}

void WorkWorker::Check_D_Bird_Pos() {
    std::shared_ptr<Work> work = Bound();
    GameObject* place = work ? work->_place.TryGet() : nullptr;
    if (!place || work->Type() != WorkType::Cook) return;
    GameObject* perch = place->FindDeep(BirdPerch);
    if (!perch) return;
    // The perch's own position is noted once, before the first shift, and each offset is added to
    // that. With a default height of 1.0, offsets of 0.2 and then 0.3 end at 1.3; added to the
    // current position they would pile up to 1.5. A timer skin without a row puts the perch back
    // at its default.
    if (!birdPosSaved_) {
        _default_D_Bird = perch->localPosition();
        birdPosSaved_ = true;
    }
    const Entity_TimerSkin::Param* row =
        AssetManager::Instance().asset_TimerSkin.list.Find(work->EquipedTimerSkin());
    perch->SetLocalPosition(_default_D_Bird + (row ? row->BirdDiffPos() : Vec3(0)));
    BirdKeeper::Instance().Bird_ForceMagnitude();
}

void WorkWorker::Check_ChangeSprite(int curThemeType) {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_data || work->_data->isStoredAtFacilityStorage()) return;
    GameObject* place = work->_place.TryGet();
    if (!place) return;
    // Only the basic skin takes its pictures from the theme number passed in. Any other skin is
    // shown anew as a whole, whatever the number. DisplayEquipedWorkSkin does not call back here,
    // so the two cannot go round in a circle.
    if (work->EquipedWorkSkin() == BasicSkin) {
        ChangeSprite::SetAll(*place, curThemeType == CurrentTheme ? DataManager::Instance().GetThemeType()
                                                                  : curThemeType);
        return;
    }
    // A skin's own pictures follow the current theme as the look is shown.
    GameObject* looks = place->FindDeep(SkinGroup);
    if (work->_info && looks && looks->childCount() > 0) DisplayEquipedWorkSkin();
}

// NotHas depends on the work's row alone. A work whose row has a sound but which has no audio
// source yet, such as one without a built place, answers Off.
WorkSFXOnOffState WorkWorker::SFXOnOffState() const {
    std::shared_ptr<Work> work = Bound();
    if (!work || !work->_asset || !work->_asset->HaveSound()) return WorkSFXOnOffState::NotHas;
    return IsSoundWorkOn(*work) ? WorkSFXOnOffState::On : WorkSFXOnOffState::Off;
}

bool WorkWorker::IsOwnLamp(int index) {
    // The basic lamp belongs to everyone and need not be in the saved list.
    return index == BasicLamp || Owns(Game().ltLampList, index);
}

bool WorkWorker::IsSoundWorkOn(const Work& work) {
    if (!work._audio || !work._data) return false;
    // The switch is kept by record id, so two works of the same kind are turned off separately,
    // and a work whose switch was never saved counts as on.
    return LocalSave::GetBool(SaveKey::Work_SFX(work._data->_id), true);
}

} // namespace mb
