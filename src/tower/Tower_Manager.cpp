/*
 * Runs the tower scene apart from furniture arranging: it wires up the modules, advances them each
 * frame, switches floors, sells expansions, moves cats in and out, and loads props. Start hands
 * the modules their shared pointers before the first rebuild, then builds furniture, room, cats
 * and camera control, and bakes the walking ground last. The buying methods share one shape: check
 * the append state, find the price row, pay, and only then record the purchase. Enlarging a room
 * or moving a cat always changes the saved data, but rebuilds the scene only when the floor
 * concerned is CurrentLayer.
 */
#include "tower/Tower_Manager.h"

#include "cats/CatBones.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Input.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/WorldMusic.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "state/DataManager.h"
#include "tower/TowerExtensions.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_MapCombine.h"
#include "tower/UI_Tower.h"

namespace mb {
namespace {

const RegisterComponent<Tower_Manager> registration("Tower_Manager");
// Clips are numbered from 0, so the names asked for run from meow_0 to meow_4.
constexpr int MeowCount = 5;
constexpr const char* MeowPrefix = "meow_";
constexpr Color SelectTint = Color(1, 1, 1, 1);
// A background tile spans twice its picture's pixels on the reference screen.
constexpr float PatternScreenShare = 0.5f;
// How brightly the rim of a piece being arranged glows in its tint.
constexpr float SelectRim = 0.9f;

} // namespace

// Looks the manager up on first use, so a caller that runs before Awake still reaches it. The
// result is kept until OnDestroy clears it.
Tower_Manager* Tower_Manager::Instance() {
    if (!s_instance) s_instance = GameObject::FindObjectOfType<Tower_Manager>(true);
    return s_instance;
}

// A second manager destroys its own object and leaves before making anything. The comparison with
// this matters because Instance() may already have stored this very object before its Awake ran.
void Tower_Manager::Awake() {
    if (s_instance && s_instance != this) {
        GameObject::DestroyImmediate(&gameObject());
        return;
    }
    s_instance = this;
    // One record serves every new prop in turn, which is why ArrangementTemp saves a clone of it
    // and not the record itself.
    tempInfo = std::make_shared<ObjectInfo>();
    if (Camera* camera = Camera::main())
        if (GameObject* back = camera->gameObject().Find(BackgroundName))
            MainCam_Bg = Ref<SpriteRenderer>(back->GetComponent<SpriteRenderer>());
    Select_Prop_Mat = Material::Create("Select_Prop_Mat");
    Select_Prop_Mat->SetColor("_Color", SelectTint);
    Select_Prop_Mat->SetFloat("_Rim", SelectRim);
    InsideWater_Mat = Material::Create("InsideWater_Mat", CatBones::Shader_Unit_Slice());
}

// Only the registered manager clears the pointer, so the end of a duplicate does not unregister
// the real one.
void Tower_Manager::OnDestroy() {
    navigation_.Remove();
    if (s_instance == this) s_instance = nullptr;
}

void Tower_Manager::Start() {
    // Coming in through the door, the white cover the entrance faded in fades out over the room.
    GameManager& manager = GameManager::Instance();
    if (manager.EnterCatTower()) {
        manager.ShowRigidBg(true, Color::White(), false, nullptr, nullptr);
        manager.SetCameraBlur(false);
        manager.ShowRigidBg(false, Color::White(), true, nullptr, nullptr);
    }
    CurrentLayer = 1;
    // A source set in the scene wins, then one already on this object, and a new one is added only
    // as the last resort.
    if (!MyAudio) {
        AudioSource* voice = gameObject().GetComponent<AudioSource>();
        if (!voice) voice = gameObject().AddComponent<AudioSource>();
        MyAudio = Ref<AudioSource>(voice);
    }
    // Meows sound only when Play_CatMeow asks for them, and the listener's volume does not scale
    // them.
    MyAudio->playOnAwake = false;
    MyAudio->ignoreListenerVolume = true;

    // The same fallback as for the voice: the scene's reference, then a component here, then a new
    // one.
    Tower_DB* db = DB.TryGet();
    if (!db) db = gameObject().GetComponent<Tower_DB>();
    if (!db) db = gameObject().AddComponent<Tower_DB>();
    DB = Ref<Tower_DB>(db);
    // Every module gets its pointers before any Remake below, since the rebuilds work across
    // modules. The pointers lead to members of this manager, so they hold as long as it lives.
    UserData.SetModule(this, db);
    db->SetModule(this, db, &UserData);
    Stage.SetModule(this, db, &UserData);
    Props.SetModule(this, db, &UserData, &Stage);
    T_Units.SetModule(this, db, &UserData, &Stage);
    Control.SetModule(this, db, &UserData, &Stage);

    Props.Remake(GridCoord::Invalid);
    Stage.Remake();
    RefreshCats();
    Control.Remake();
    SetTitleZoomLimit();
    // Baked after the furniture and the room stand, so the walking ground reflects both.
    RefreshNavMesh();

    if (AudioSource* music = bgm.TryGet()) {
        music->SetClip(WorldMusic::TrackClip(SoundManager::CurPlayBGMIndex));
        music->loop = true;
        music->Play();
    }
}

// The limit comes from floor 1 whatever floor is shown, and a missing record counts as room level
// 0.
void Tower_Manager::SetTitleZoomLimit() {
    std::shared_ptr<LayerData> first = UserData.GetLayerData(1);
    Control.limitSize = Tower_Control::TitleLimit(first ? first->level_CellArea : 0);
}

void Tower_Manager::Update() {
    Stage.OnUpdate();
    T_Units.OnUpdate();
    Control.OnUpdate();
}

// Runs after Update, so a zoom changed there is covered by the background within the same frame.
void Tower_Manager::LateUpdate() {
    FitBackground();
    DataManager::Instance().SaveActionFrame(false);
}

void Tower_Manager::RefreshNavMesh() {
    navigation_.UpdateNavMesh();
}

void Tower_Manager::RefreshCats() {
    T_Units.Remake();
}

// The result is never null, so ChangeLayer reads it without a check. The fallback record is not
// added to the user data, so anything written to it is lost.
std::shared_ptr<LayerData> Tower_Manager::CurrentLayerUserData() const {
    if (std::shared_ptr<LayerData> layer = UserData.GetLayerData(CurrentLayer)) return layer;
    auto fresh = std::make_shared<LayerData>();
    fresh->layer = 1;
    return fresh;
}

// Only a floor whose state is Complete and that is not already shown can be switched to; otherwise
// nothing changes and the result is false.
bool Tower_Manager::ChangeLayer(int floor) {
    if (UserData.AppendState_Layer(floor) != AppendState::Complete || floor == CurrentLayer) return false;
    // Set before the rebuilds, because CurrentLayerUserData below picks its record by it.
    CurrentLayer = floor;
    Props.Remake(GridCoord::Invalid);
    Stage.Remake();
    Control.CheckTargetCamPos();
    RefreshCats();
    if (UI_Tower* hud = UI_Tower::Instance()) hud->UpdateElevatorBox(0);
    RefreshNavMesh();
    Control.Remake();
    Control.SetLimitCamSize(CurrentLayerUserData()->level_CellArea, true);
    return true;
}

// The first matching row wins. Callers treat null as a refusal, so an expansion without a row
// cannot be bought.
const Entity_TowerInfo::Param* Tower_Manager::ExpansionRow(int type, int layer) const {
    for (const Entity_TowerInfo::Param* row : AssetManager::Instance().asset_TowerInfo.list)
        if (row->type == type && row->targetlayer == layer) return row;
    return nullptr;
}

// Sheets hold the price as a positive number while ConsumeMoney is given the change, so a price of
// 500 goes in as -500.
bool Tower_Manager::Pay(int costType, int costValue) const {
    return DataManager::Instance().ConsumeMoney(costType, -costValue, true);
}

bool Tower_Manager::Append_Layer(int layer) {
    if (UserData.AppendState_Layer(layer) != AppendState::Enable) return false;
    const Entity_TowerInfo::Param* row = ExpansionRow(Tower_UserData::FloorRow, layer);
    // Payment is the last condition, so no money is taken when the row or its price is missing. A
    // floor is bought once and uses the first price alone.
    if (!row || row->CostTypes().empty() || !Pay(row->CostTypes()[0], row->CostValues()[0])) return false;
    UserData.Append_Layer(layer);
    if (UI_Tower* hud = UI_Tower::Instance()) hud->UpdateElevatorBox(0);
    return true;
}

bool Tower_Manager::Append_Cell(int layer) {
    if (UserData.AppendState_Cell(layer) != AppendState::Enable) return false;
    const Entity_TowerInfo::Param* row = ExpansionRow(Tower_UserData::CellAreaRow, layer);
    std::shared_ptr<LayerData> data = UserData.GetLayerData(layer);
    if (!row || !data) return false;
    const auto level = size_t(data->level_CellArea);
    // The present level picks the price of the next one: level 0 pays entry 0, and with three
    // prices a room at level 3 is refused before any payment.
    if (level >= row->CostTypes().size() || !Pay(row->CostTypes()[level], row->CostValues()[level]))
        return false;
    UserData.Append_Cell(layer);
    if (layer == CurrentLayer) {
        Stage.Remake();
        Control.Remake();
        Control.CheckTargetCamPos();
        Control.SetLimitCamSize(data->level_CellArea, true);
    }
    return true;
}

// Priced by level like Append_Cell. Nothing is rebuilt, as In_CatTower works out the capacity from
// the level each time.
bool Tower_Manager::Append_CatCount(int layer) {
    if (UserData.AppendState_CatCount(layer) != AppendState::Enable) return false;
    const Entity_TowerInfo::Param* row = ExpansionRow(Tower_UserData::CatCountRow, layer);
    std::shared_ptr<LayerData> data = UserData.GetLayerData(layer);
    if (!row || !data) return false;
    const auto level = size_t(data->level_CatCount);
    if (level >= row->CostTypes().size() || !Pay(row->CostTypes()[level], row->CostValues()[level]))
        return false;
    UserData.Append_CatCount(layer);
    return true;
}

int Tower_Manager::CatCapacity(int levelCatCount) {
    return AssetManager::Instance().asset_TowerInfo.GetLevelValue(Tower_UserData::CatCountRow, levelCatCount);
}

// Counted afresh from the cats' own records, so there is no separate total to keep in step when a
// cat moves.
int Tower_Manager::In_CatCount(int layer) const {
    const auto& cats = DataManager::Instance().mGameData.ltUnitData;
    return int(std::count_if(cats.begin(), cats.end(),
                             [&](const auto& cat) { return cat->_catTowerFloor == layer; }));
}

bool Tower_Manager::In_CatTower(int layer, int unitIndex) {
    std::shared_ptr<LayerData> data = UserData.GetLayerData(layer);
    // A floor is full when the count reaches its capacity: with room for 3 and 3 cats inside, the
    // next is refused.
    if (!data || In_CatCount(layer) >= CatCapacity(data->level_CatCount)) return false;
    DataManager& dm = DataManager::Instance();
    std::shared_ptr<UnitData> cat = dm.GetUnitData(unitIndex);
    // A cat the player does not have moves nowhere: nothing was done.
    if (!cat) return false;
    cat->_catTowerFloor = layer;
    dm.SaveUnitData();
    if (layer == CurrentLayer) RefreshCats();
    return true;
}

bool Tower_Manager::Out_CatTower(int unitIndex) {
    DataManager& dm = DataManager::Instance();
    std::shared_ptr<UnitData> cat = dm.GetUnitData(unitIndex);
    if (!cat) return false;
    // Remembered before the reset, since the old floor decides whether the shown cats need a
    // rebuild. Floor 0 means the cat is in no tower floor.
    const int was = cat->_catTowerFloor;
    cat->_catTowerFloor = 0;
    dm.SaveUnitData();
    if (was == CurrentLayer) RefreshCats();
    return true;
}

// A negative index picks a meow at random, and larger ones wrap round, so 7 plays meow_2. A meow
// still sounding is cut off by the new one.
void Tower_Manager::Play_CatMeow(int index) {
    AudioSource* voice = MyAudio.TryGet();
    if (!voice) return;
    if (index < 0) index = GameManager::Instance().GetRandom(MeowCount);
    voice->Stop();
    voice->SetClip(AudioClip::Load(MeowPrefix + std::to_string(index % MeowCount)));
    voice->Play();
}

GameObject* Tower_Manager::GetPropRoot(GridCoord gridCoord) const {
    switch (gridCoord) {
    case GridCoord::RightWall:
        return RW_FurnitureRoot.TryGet();
    case GridCoord::LeftWall:
        return LW_FurnitureRoot.TryGet();
    case GridCoord::Carpet:
        return CP_FurnitureRoot.TryGet();
    default:
        // The floor plane and any coordinate without a root of its own end up here.
        return BG_FurnitureRoot.TryGet();
    }
}

GameObject* Tower_Manager::LoadProp(const Entity_TowerProp::Param* asset, GridCoord gridCoord) {
    if (!asset) return nullptr;
    if (gridCoord == GridCoord::Invalid) gridCoord = TowerExtensions::ToDefaultGridCoord(asset);
    return LoadProp_Direct(asset, GetPropRoot(gridCoord));
}

GameObject* Tower_Manager::LoadProp_Direct(const Entity_TowerProp::Param* asset, GameObject* parent) {
    if (!asset) return nullptr;
    // Only paths whose template exists are remembered, so a failed lookup is tried again on the
    // next call.
    auto known = dicProps.find(asset->index);
    if (known == dicProps.end()) {
        const std::string path = TowerExtensions::PropFolder + asset->resName;
        if (!Templates::Exists(path)) return nullptr;
        known = dicProps.emplace(asset->index, path).first;
    }
    GameObject* made = Templates::Instantiate(known->second, parent);
    // Furniture is lit by the room's lamps as the room is.
    if (made)
        for (MeshRenderer* renderer : made->GetComponentsInChildren<MeshRenderer>(true))
            renderer->tintShare = Tower_MapCombine::RoomTintShare;
    return made;
}

void Tower_Manager::SetBackground(const Entity_TowerProp::Param* asset) {
    if (!asset || asset->detail != PropDetailType::Pattern) return;
    SpriteRenderer* back = MainCam_Bg.TryGet();
    if (!back) return;
    std::shared_ptr<Texture> pattern = TowerExtensions::PatternTexture(asset);
    back->SetTexture(pattern);
    // FitBackground scales the texture to several tiles, which needs repeating to be on.
    if (pattern) pattern->SetRepeat(true);
    // Forgetting the last view forces a new fit. With an unchanged camera FitBackground would
    // return early and the new picture would keep the old one's scale.
    backgroundFit_ = {};
    FitBackground();
}

// The background fills the camera's view whatever its zoom, and its pattern repeats at one size on
// the screen: across the reference screen's width a tile is twice the picture's own pixels.
void Tower_Manager::FitBackground() {
    SpriteRenderer* back = MainCam_Bg.TryGet();
    Camera* camera = Camera::main();
    MeshRenderer* quad = back ? back->GetComponent<MeshRenderer>() : nullptr;
    if (!camera || !quad || !quad->sharedMaterial()) return;
    // The orthographic size is half the view's height: size 5 at aspect 0.5 gives a view 5 wide
    // and 10 high.
    const Vec2 view(2 * camera->orthographicSize * camera->aspect(), 2 * camera->orthographicSize);
    // This runs every frame, so an unchanged view costs only the comparison.
    if (view == backgroundFit_ || view.x <= 0) return;
    backgroundFit_ = view;
    back->width = view.x;
    back->height = view.y;
    back->Refresh();
    GameObject& object = back->gameObject();
    object.SetLocalPosition({object.localPosition().x, -view.y / 2, object.localPosition().z});
    Material& look = quad->material();
    if (std::shared_ptr<Texture> pattern = look.GetTexture("_MainTex"); pattern && pattern->width() > 0) {
        // On a screen 1000 wide, a picture 250 wide gives 1000 / 250 * 0.5 = 2 tiles across, each
        // 500 wide. The height is first turned into the same pixels through the view's
        // proportions, so tiles are not stretched: a view 5 by 10 with a picture 250 high gives 4
        // tiles down.
        const float screen = float(SCREEN::WIDTH);
        look.SetTextureScale({screen / float(pattern->width()) * PatternScreenShare,
                              view.y / view.x * screen / float(pattern->height()) * PatternScreenShare});
    }
}

} // namespace mb
