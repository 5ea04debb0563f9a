#include "stage/PlaceCopies.h"

#include "cats/CatBody.h"
#include "cats/CatLooks.h"
#include "cats/CatPets.h"
#include "cats/CatWork.h"
#include "cats/SampleBodies.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/NumberPlate.h"
#include "engine/render/Renderer.h"
#include "flow/StageNight.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "stage/StageField.h"
#include "stage/WorkRegistry.h"
#include "stage/WorkWorker.h"
#include "stage/effects/ChangeSprite.h"
#include "state/DataManager.h"
#include "state/records/WorkData.h"
#include "ui/hud/UI_Stage.h"

#include <array>

namespace mb {
namespace {

constexpr int PlaceGroup = 0, GroundGroup = 1, OutGroup = 2, EdgeGroup = 3;
constexpr const char* GroupNames[] = {"d_Work", "d_Ground", "d_Out", "d_Edge"};
constexpr float GroundHeight = -0.03f;
constexpr int LastFirstFloorTile = StageField::LastFirstGroupTile;
constexpr const char* MainTexture = "_MainTex";

// The words that rise over the stage's places say what the cat does there; the still copy of a
// screen shows none.
void HideRisingWords(GameObject& copy) {
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud || !hud->mat_ptTxt) return;
    const std::shared_ptr<Texture> words = hud->mat_ptTxt->GetTexture(MainTexture);
    for (ParticleSystem* particles : copy.GetComponentsInChildren<ParticleSystem>(true))
        if (std::shared_ptr<Material> picture = particles->material();
            picture && words && picture->GetTexture(MainTexture) == words)
            particles->gameObject().SetActive(false);
}

// The floor round the place's own tile, toward the camera, and the edge behind it: pieces 1, 2 and 6
// as the field would lay them round a single corner cell.
constexpr float Cell = StageField::CellSize;
const std::array<Vec3, 3> OutTiles = {Vec3(-Cell, 0, 0), Vec3(0, 0, Cell), Vec3(-Cell, 0, Cell)};
struct EdgeAt {
    int piece;
    Vec3 position;
    float yaw;
};
const std::array<EdgeAt, 3> EdgePieces = {
    {{1, Vec3(Cell, 0, 0), 90}, {2, Vec3(0, 0, -Cell), 180}, {6, Vec3(Cell, 0, -Cell), 90}}};
constexpr const char* PlainTile = "tile0";
constexpr const char* LampHolder = "handLight";
// The copy's sign has a plate of its own in the picture atlas, apart from every sign in the town.
constexpr int CopyPlate = -1;
// The screen shows the copy as made for it: no ambient light of the world.
constexpr const char* AmbientFactor = "_AmbientFactor";
constexpr int BasicLook = 0;
constexpr const char* CatPoint = "unitPos";
constexpr const char* CopyCatName = "d_Cat";
constexpr size_t OpenEyes = 0;

// The works whose own cat stays at the place: cooks and the works that make what they need.
bool KeepsItsCat(const Work& work) {
    return work.Type() == WorkType::Cook || work.Type() == WorkType::Material;
}

std::shared_ptr<Material> ScreenMaterial(const std::shared_ptr<Material>& world) {
    if (!world) return nullptr;
    std::shared_ptr<Material> copy = world->Clone();
    copy->SetFloat(AmbientFactor, 0);
    return copy;
}

void UseMaterial(GameObject& object, const std::shared_ptr<Material>& material) {
    if (!material) return;
    if (auto* renderer = object.GetComponentInChildren<MeshRenderer>(true))
        renderer->SetSharedMaterial(material);
}

void Show(GameObject* object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

// With its basic look the copy shows the theme's pictures; a skin brings its own.
void ThemeSprites(Work& work, GameObject& place) {
    if (work.EquipedWorkSkin() == BasicLook)
        ChangeSprite::SetAll(place, DataManager::Instance().GetThemeType());
}

} // namespace

void PlaceCopies::ShowUIWorkPlace(int workId, bool view) {
    if (!_d_Place) _d_Place = Ref<GameObject>(GameObject::Create("d_Place"));
    if (view) {
        SetD_Place(workId);
    } else {
        _lastSignIndex = _lastTorchIndex = -1;
        WorkRegistry::Instance().ShowPlate(CopyPlate, std::nullopt);
    }
    Show(_d_Place.TryGet(), view);
}

GameObject& PlaceCopies::Group(int index, const char* name) {
    GameObject& root = *_d_Place;
    if (GameObject* group = root.TryGetChild(index); group && group->GetName() == name) return *group;
    GameObject* group = GameObject::Create(name, &root);
    if (index != PlaceGroup) group->SetLocalPosition(Vec3(0, GroundHeight, 0));
    return *group;
}

void PlaceCopies::LayTiles() {
    const int theme = DataManager::Instance().GetThemeType();
    ResourceManager& resources = ResourceManager::Instance();
    if (!_ui_Ground_Base_Material) {
        _ui_Ground_Base_Material = ScreenMaterial(resources.GetMat_GroundBase(theme, 0));
        _ui_Ground_Base2_Material = ScreenMaterial(resources.GetMat_GroundBase(theme, 1));
        _ui_Ground_Out_Material = ScreenMaterial(resources.GetMat_GroundBack(theme));
    }
    Group(GroundGroup, GroupNames[GroundGroup]);
    GameObject& out = Group(OutGroup, GroupNames[OutGroup]);
    if (out.childCount() == 0)
        for (Vec3 at : OutTiles)
            if (GameObject* tile = Models::Instantiate(PlainTile, {}, &out)) {
                tile->SetLocalPosition(at);
                UseMaterial(*tile, _ui_Ground_Base_Material);
            }
    GameObject& edge = Group(EdgeGroup, GroupNames[EdgeGroup]);
    if (const Entity_Theme::Param* row = AssetManager::Instance().asset_theme.list.Find(theme))
        edge.SetLocalScale(Vec3(1, row->height, 1));
    if (edge.childCount() == 0)
        for (const EdgeAt& piece : EdgePieces)
            if (GameObject* part =
                    Models::Instantiate(resources.GetEdgeTrans(theme, piece.piece), {}, &edge)) {
                part->SetLocalPosition(piece.position);
                part->SetLocalEulerAngles(Vec3(0, piece.yaw, 0));
                UseMaterial(*part, _ui_Ground_Out_Material);
            }
}

void PlaceCopies::SetD_Place(int workId) {
    std::shared_ptr<Work> work = WorkRegistry::Instance().FindWorkById(workId);
    if (!work || !work->_data || !work->_asset) return;
    if (!_d_Place) _d_Place = Ref<GameObject>(GameObject::Create("d_Place"));
    _d_PlaceWork = work;
    GameObject& root = *_d_Place;
    root.SetPosition(Vec3(0));
    root.SetRotation(Quat(1, 0, 0, 0));
    GameObject& places = Group(PlaceGroup, GroupNames[PlaceGroup]);
    LayTiles();
    GameObject& tiles = *root.GetChild(GroundGroup);

    const int index = work->Index();
    Ref<GameObject>& place = _dic_UIPlace[index];
    if (!place)
        if (GameObject* copy = Templates::Instantiate(WorkRegistry::PlacePath(index), &places)) {
            // The copy stands still and silent: it shows the place, it does not work.
            for (AudioSource* sound : copy->GetComponentsInChildren<AudioSource>(true))
                sound->SetEnabled(false);
            HideRisingWords(*copy);
            copy->SetLocalPosition(Vec3(0));
            copy->SetName(Format("place{0}", index));
            SettingMaterial(*copy);
            place = Ref<GameObject>(copy);
        }
    const int tile = work->BaseTile();
    Ref<GameObject>& floor = _dic_Ground[tile];
    if (!floor)
        if (GameObject* copy = Models::Instantiate(Format("tile{0}", tile), {}, &tiles)) {
            UseMaterial(*copy,
                        tile <= LastFirstFloorTile ? _ui_Ground_Base_Material : _ui_Ground_Base2_Material);
            copy->SetLocalPosition(Vec3(0));
            floor = Ref<GameObject>(copy);
        }
    if (_lastTexWorkId != work->_data->_id) {
        _lastSignIndex = _lastTorchIndex = -1;
        _lastTexWorkId = work->_data->_id;
    }
    // Without its place or its tile the copy keeps what it showed.
    if (!place || !floor) return;
    for (const auto& child : places.Children())
        Show(child.get(), child.get() == place.Get());
    for (const auto& child : tiles.Children())
        Show(child.get(), child.get() == floor.Get());
    if (work->Worker) {
        work->Worker->Display_UI_EquipedWorkSkin(*place);
        work->Worker->Display_UI_EquipedTimerSkin(*place);
    }
    ThemeSprites(*work, *place);
    CopyLamp(*work, *place);
    CopySign(*work, *place);
    CopyCat(*work, *place);
    root.SetLayerRecursively(CopyLayer);
}

void PlaceCopies::CopyLamp(const Work& work, GameObject& place) {
    const int lamp = work._data->EquipedLamp;
    if (_lastTorchIndex == lamp) return;
    _lastTorchIndex = lamp;
    GameObject* hand = place.FindDeep(LampHolder);
    GameObject* holder = hand ? hand->TryGetChild(0) : nullptr;
    GameObject* torch = work._torch.TryGet();
    GameObject* shown = torch && torch->TryGetChild(0) ? torch->GetChild(0)->TryGetChild(0) : nullptr;
    if (!holder || !shown) return;
    // The screen's lamp is unlit: its night light stays off.
    GameObject* copy = WorkWorker::LayLamp(*holder, StageNight::Instance().GetLampOg(true, lamp), false);
    if (!copy) return;
    copy->SetLocalScale(shown->localScale());
    SettingMaterial(*copy);
}

void PlaceCopies::CopySign(const Work& work, GameObject& place) {
    // The shown look carries the sign; its plate shows the work's level as it is now.
    auto* model = place.GetComponentInChildren<ModelRenderer>(false);
    if (!model) return;
    _lastSignIndex = work._data->EquipedSignSkin;
    WorkRegistry::Instance().ShowPlate(CopyPlate, work._data->_level);
    const std::string before = model->variables;
    model->SetVariable(SignLevelVariable, std::to_string(work._data->_level));
    if (model->variables == before) return;
    model->Show();
    SettingMaterial(model->gameObject());
}

// The copy shows the place's cat while the town's stands at its point: not while it is on its way,
// carrying its product off or resting elsewhere. A kitten's house and the places cats only visit show
// none.
bool PlaceCopies::ShowsCat(const Work& work, GameObject& place) const {
    const Unit* unit = work._unit.get();
    return unit && unit->_body && !unit->IsKitty() && KeepsItsCat(work) && CatWork::IsAtWork(*unit) &&
           place.FindDeep(CatPoint) && SampleBodies::Exists() && SampleBodies::Instance().IsReady();
}

void PlaceCopies::FollowCat() {
    GameObject* root = _d_Place.TryGet();
    std::shared_ptr<Work> work = _d_PlaceWork.lock();
    if (!root || !root->activeSelf() || !work) return;
    auto shown = _dic_UIPlace.find(work->Index());
    GameObject* place = shown != _dic_UIPlace.end() ? shown->second.TryGet() : nullptr;
    if (!place || ShowsCat(*work, *place) == _catShown) return;
    CopyCat(*work, *place);
    if (GameObject* body = _d_Cat._body.TryGet()) body->SetLayerRecursively(CopyLayer);
}

// The cat that works the place sits or stands at its point in the copy, dressed as it is and at its
// work, as the town shows it.
void PlaceCopies::CopyCat(const Work& work, GameObject& place) {
    ReturnTool();
    _catShown = ShowsCat(work, place);
    if (!_catShown) {
        if (GameObject* body = _d_Cat._body.TryGet()) body->SetActive(false);
        return;
    }
    Unit* unit = work._unit.get();
    GameObject* point = place.FindDeep(CatPoint);
    if (!_d_Cat._body) _d_Cat = SampleBodies::MakeStillBody(false, CopyCatName);
    GameObject& body = *_d_Cat._body;
    body.SetActive(true);
    body.SetParent(point, false);
    body.SetLocalPosition(Vec3(0));
    body.SetLocalRotation(Quat(1, 0, 0, 0));
    body.SetLocalScale(unit->_body->localScale());
    SampleBodies::Instance().RefreshSampleCat(*unit, _d_Cat, true);
    // Friends and rides do not walk beside the town's cats yet: the picture leaves them out too.
    if (GameObject* pet = _d_Cat._petTrans.TryGet()) pet->SetActive(false);
    if (GameObject* ride = _d_Cat._acceTrans.TryGet(); CatPets::IsOwnObject(ride)) ride->SetActive(false);
    // Copied from the cat as it is this moment, the eyes may be mid-blink: the picture's are open.
    if (_d_Cat._eyeMat && !_d_Cat._eyeTex[OpenEyes].empty())
        CatBody::ShowEyeTile(*_d_Cat._eyeMat, CatLooks::OpenEyes(0), _d_Cat._eyeTex[OpenEyes]);
    if (_d_Cat._anim && work._asset) _d_Cat._anim->Play(work._asset->workAnim);
    HoldTool(work, place);
}

// While the town's cat holds the place's tool, the copy's cat holds the copy's.
void PlaceCopies::HoldTool(const Work& work, GameObject& place) {
    auto* info = place.GetComponentInChildren<WorkPlaceInfo>(true);
    GameObject* tool = info ? info->tool.TryGet() : nullptr;
    GameObject* own = work._info ? work._info->tool.TryGet() : nullptr;
    GameObject* hand = work._unit ? work._unit->_rightHand.TryGet() : nullptr;
    GameObject* paw = _d_Cat._handR.TryGet();
    if (!tool || !own || !hand || !paw || own->parent() != hand) return;
    tool->SetParent(paw, false);
    tool->SetLocalPosition(Vec3(0));
    tool->SetLocalRotation(Quat(1, 0, 0, 0));
    _toolOf = Ref<WorkPlaceInfo>(info);
}

// The tool the copy's cat held goes back to its own copy before the cat moves on.
void PlaceCopies::ReturnTool() {
    WorkPlaceInfo* info = _toolOf.TryGet();
    _toolOf = {};
    GameObject* tool = info ? info->tool.TryGet() : nullptr;
    if (!tool) return;
    tool->SetParent(info->toolParent.TryGet(), false);
    tool->SetLocalPosition(info->toolPos);
    tool->SetLocalRotation(info->toolRot);
}

void PlaceCopies::SettingMaterial(GameObject& trans) {
    for (MeshRenderer* renderer : trans.GetComponentsInChildren<MeshRenderer>(true)) {
        const std::shared_ptr<Material>& material = renderer->sharedMaterial();
        if (material && material->GetFloat(AmbientFactor) > 0)
            renderer->SetSharedMaterial(ScreenMaterial(material));
    }
}

void PlaceCopies::Check_dPlace_ChangeSprite(int curThemeType) {
    std::shared_ptr<Work> shown = _d_PlaceWork.lock();
    if (!_d_Place || !shown || shown->EquipedWorkSkin() != BasicLook) return;
    auto copy = _dic_UIPlace.find(shown->Index());
    GameObject* place = copy != _dic_UIPlace.end() ? copy->second.TryGet() : nullptr;
    if (!place) return;
    ChangeSprite::SetAll(*place, curThemeType == CurrentTheme ? DataManager::Instance().GetThemeType()
                                                              : curThemeType);
}

void PlaceCopies::FollowTheme(bool changeMesh) {
    GameObject* root = _d_Place.TryGet();
    if (!root || root->childCount() <= EdgeGroup) {
        _ui_Ground_Base_Material = _ui_Ground_Base2_Material = _ui_Ground_Out_Material = nullptr;
        return;
    }
    const int theme = DataManager::Instance().GetThemeType();
    ResourceManager& resources = ResourceManager::Instance();
    _ui_Ground_Base_Material = ScreenMaterial(resources.GetMat_GroundBase(theme, 0));
    _ui_Ground_Base2_Material = ScreenMaterial(resources.GetMat_GroundBase(theme, 1));
    _ui_Ground_Out_Material = ScreenMaterial(resources.GetMat_GroundBack(theme));
    for (const auto& [tile, floor] : _dic_Ground)
        if (GameObject* copy = floor.TryGet())
            UseMaterial(*copy,
                        tile <= LastFirstFloorTile ? _ui_Ground_Base_Material : _ui_Ground_Base2_Material);
    for (const auto& tile : root->GetChild(OutGroup)->Children())
        UseMaterial(*tile, _ui_Ground_Base_Material);
    GameObject& edge = *root->GetChild(EdgeGroup);
    if (const Entity_Theme::Param* row = AssetManager::Instance().asset_theme.list.Find(theme))
        edge.SetLocalScale(Vec3(1, row->height, 1));
    std::vector<GameObject*> pieces;
    for (const auto& piece : edge.Children())
        pieces.push_back(piece.get());
    Check_dPlace_ChangeSprite(CurrentTheme);
    for (GameObject* piece : pieces) {
        if (!changeMesh) {
            UseMaterial(*piece, _ui_Ground_Out_Material);
            continue;
        }
        // The field's edges were laid anew: the copy's follow when it is next shown.
        piece->SetParent(nullptr);
        GameObject::Destroy(piece);
    }
}

} // namespace mb
