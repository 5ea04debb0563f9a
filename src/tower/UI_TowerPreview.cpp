#include "cats/SampleBodies.h"
#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/CameraView.h"
#include "flow/ExtraCam.h"
#include "tower/SpawnTower.h"
#include "tower/TowerExtensions.h"
#include "tower/Tower_Manager.h"
#include "tower/UI_Tower.h"

#include <cmath>
#include <limits>

namespace mb {
namespace {

constexpr int BackgroundChild = 0, PropRootChild = 1;
// A wallpaper is previewed as a strip of 8 cells, a floor as 4 by 4.
constexpr int WallpaperCells = 8, FloorCells = 4;
// Wall props are modelled for the right wall; the preview shows them on the left one.
constexpr float WallMirror = -1;
// The focused cat faces the camera, turned a little to one side or the other.
constexpr float FacingCamera = -180;
constexpr int TurnMin = -20, TurnMax = 20; // whole degrees from -20 to 19
// The focused cat stands a little under its stage height, so that its ears, its head's tilt and a
// hop all stay inside the extra camera's fixed view; its feet keep to the same floor.
constexpr float FocusCatScale = 0.86f;

GameObject* ChildOf(GameObject* parent, int index) {
    return parent ? parent->TryGetChild(index) : nullptr;
}

void ClearChildren(GameObject& root) {
    while (root.childCount() > 0)
        GameObject::DestroyImmediate(root.GetChild(root.childCount() - 1));
}

GameObject* BuildStructure(const Entity_TowerProp::Param& asset, GameObject& extraRoot,
                           GameObject& propRoot) {
    // The structure is laid out round the world's origin, so the set stands there while it is built.
    const Vec3 rest = extraRoot.position();
    extraRoot.SetPosition(Vec3(0));
    const int cells = asset.type == PropType::Wallpaper ? WallpaperCells : FloorCells;
    GameObject* made = TowerExtensions::MakeStruct(&asset, &propRoot, &propRoot, cells, cells).first;
    if (made) {
        made->SetLocalPosition(asset.UI_Pos());
        made->SetLocalScale(Vec3(asset.shopScale));
        made->SetLayerRecursively(UI_Tower::PreviewLayer);
    }
    extraRoot.SetPosition(rest);
    return made;
}

// The box round every mesh of a prop, in the world.
bool PropBounds(GameObject& prop, Vec3& low, Vec3& high) {
    low = Vec3(std::numeric_limits<float>::max());
    high = Vec3(std::numeric_limits<float>::lowest());
    bool any = false;
    for (MeshRenderer* mesh : prop.GetComponentsInChildren<MeshRenderer>()) {
        Vec3 a, b;
        mesh->WorldBounds(a, b);
        low = glm::min(low, a);
        high = glm::max(high, b);
        any = true;
    }
    return any;
}

// A prop with no place of its own in its row stands in the middle of the preview camera's picture,
// at its shop scale: a wall shelf is not cut at its foot.
void CentreInPreview(GameObject& prop) {
    Vec3 low, high;
    if (!PropBounds(prop, low, high)) return;
    const Vec3 forward = math::Euler(UI_Tower::PreviewCamAngles) * Vec3(0, 0, 1);
    const Vec3 centre = (low + high) * 0.5f, eye = UI_Tower::PreviewCamPosition;
    const Vec3 onAxis = eye + forward * glm::dot(centre - eye, forward);
    prop.SetPosition(prop.position() + (onAxis - centre));
}

GameObject* BuildFurniture(const Entity_TowerProp::Param& asset, GameObject& propRoot) {
    Tower_Manager* manager = Tower_Manager::Instance();
    GameObject* made = manager ? manager->LoadProp_Direct(&asset, &propRoot) : nullptr;
    if (!made) return nullptr;
    made->SetLocalPosition(asset.UI_Pos());
    float mirror = asset.type == PropType::Furniture_wall ? WallMirror : 1;
    // A negative scale marks a prop of the other wall: it is shown the other way round.
    if (asset.shopScale < 0 && mirror < 0) mirror = 1;
    const float scale = std::abs(asset.shopScale);
    made->SetLocalScale(Vec3(scale * mirror, scale, scale));
    made->SetLayerRecursively(UI_Tower::PreviewLayer);
    if (asset.UI_Pos() == Vec3(0)) CentreInPreview(*made);
    return made;
}

} // namespace

void UI_Tower::FindPreviewSet() {
    if (!extraRoot) extraRoot = Ref<GameObject>(GameObject::FindInScenes(PreviewSetName));
    GameObject* root = extraRoot.TryGet();
    if (GameObject* background = ChildOf(ChildOf(root, BackgroundChild), 0))
        extra_Bg = Ref<SpriteRenderer>(background->GetComponent<SpriteRenderer>());
    extra_propRoot = Ref<GameObject>(ChildOf(root, PropRootChild));
}

GameObject* UI_Tower::ExtraObject() const {
    GameObject* root = extra_propRoot.TryGet();
    return root && root->childCount() > 0 ? root->GetChild(0) : nullptr;
}

void UI_Tower::SetExtraObject(const Entity_TowerProp::Param* asset) {
    GameObject* root = extraRoot.TryGet();
    GameObject* propRoot = extra_propRoot.TryGet();
    if (!root || !propRoot) return;
    ClearChildren(*propRoot);
    std::shared_ptr<Texture> pattern;
    if (asset) {
        if (asset->type == PropType::Background) {
            if (asset->detail == PropDetailType::Pattern) pattern = TowerExtensions::PatternTexture(asset);
        } else if (asset->type == PropType::Wallpaper || asset->type == PropType::Floor) {
            BuildStructure(*asset, *root, *propRoot);
        } else {
            BuildFurniture(*asset, *propRoot);
        }
    }
    if (!pattern)
        pattern =
            TowerExtensions::PatternTexture(TowerExtensions::CreateDefaultData(PropDetailType::Pattern));
    if (pattern != extraBgTexture) {
        extraBgTexture = pattern;
        if (SpriteRenderer* background = extra_Bg.TryGet()) background->SetTexture(pattern);
    }
}

bool UI_Tower::ShowPreview(GameObject* view, GameObject* still, const Entity_TowerProp::Param* asset, int y,
                           float width, float height) {
    UI_Tower* hud = Instance();
    ExtraCam* extra = ExtraCam::Instance();
    Camera* eye = extra ? extra->GetCamera() : nullptr;
    CameraView* box = view ? view->GetComponent<CameraView>() : nullptr;
    const bool live = hud && eye && box;
    if (live) {
        extra->ExtraCamOn(PreviewCamPosition, PreviewCamAngles, PreviewCamSize, 0, y, width, height, false);
        hud->SetExtraObject(asset);
        box->camera = eye;
    }
    if (view) view->SetActive(live);
    if (still) still->SetActive(!live && asset);
    return live;
}

void UI_Tower::HidePreview(GameObject* view) {
    if (ExtraCam* extra = ExtraCam::Instance()) extra->ExtraCamOff();
    if (view) view->SetActive(false);
}

void UI_Tower::FocusOn_ExtraCamOn() {
    // Beside the preview set rather than at the world's origin, where the room stands.
    const GameObject* root = extraRoot.TryGet();
    const Vec3 origin = root ? root->position() : Vec3(0);
    if (ExtraCam* extra = ExtraCam::Instance())
        extra->ExtraCamOn(origin + FocusCamOffset, Vec3(0), FocusCamSize, 0, FocusViewY, FocusViewWidth,
                          FocusViewHeight, false);
}

void UI_Tower::FocusOn_ExtraCamOff() {
    if (ExtraCam* extra = ExtraCam::Instance()) extra->ExtraCamOff();
}

void UI_Tower::FocusOn(bool on) {
    if (!SampleBodies::Exists()) return;
    SampleBodies& bodies = SampleBodies::Instance();
    GameObject* holder = bodies.d_sampleBody ? bodies.d_sampleBody->parent() : nullptr;
    if (!on) {
        bodies.Park();
        if (holder) holder->SetLocalScale(Vec3(1));
        FocusOn_ExtraCamOff();
        return;
    }
    SpawnTower* owner = SpawnTower::Instance();
    std::shared_ptr<Unit> dummy = owner ? owner->DummyUnit() : nullptr;
    if (!dummy) return;
    // The preview of a prop would stand in the cat's way.
    if (GameObject* propRoot = extra_propRoot.TryGet()) ClearChildren(*propRoot);
    bodies.ReadySampleCat();
    bodies.SetSampleBodyParent(nullptr);
    bodies.RefreshSampleCat(*dummy, true, true);
    const GameObject* root = extraRoot.TryGet();
    const Vec3 origin = root ? root->position() : Vec3(0);
    const float turn = FacingCamera + float(Random::Range(TurnMin, TurnMax));
    bodies.SetSampleBodyTransform(origin + FocusCatSpot, math::Euler(0, turn, 0), false, 0, true);
    // Screen bodies are sized in canvas units; here the cat stands in the world.
    if (holder) holder->SetLocalScale(Vec3(FocusCatScale / SampleBodies::Default_SampleBody_Scale.x));
    FocusOn_ExtraCamOn();
}

} // namespace mb
