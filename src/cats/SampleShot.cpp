/*
 * Builds a showcase cat from a table row and dresses it in that row's cat type, hat, garment,
 * accessory, background, flag and clip. ReadySampleCat makes a bare body, fills the shared record
 * of its parts and hands that to the motion component before it applies the row. The chosen items
 * are kept as names, and each change of type or item goes through Redress, which rebuilds the fur
 * from all of them. The cat type has to be set before the items, because hat size and ear size are
 * read from it.
 */
#include "cats/SampleShot.h"

#include "cats/CatAccessories.h"
#include "cats/CatBody.h"
#include "cats/CatBones.h"
#include "cats/CatLooks.h"
#include "cats/SampleMotion.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"
#include "flow/Record.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"

namespace mb {
namespace {

const RegisterComponent<SampleShot> registration("SampleShot", {{"StartUI", &SampleShot::StartUI},
                                                                {"CloseUI", &SampleShot::CloseUI}});

enum EquipKind { Head = 0, Cloth = 1, Accessory = 2 };
constexpr const char* Idle = "idle0";
constexpr const char* ClothFolder = "cloth/";
constexpr int LeftEar = 1, RightEar = 2, CheekChild = 3, HatChild = 4;
constexpr float HatBase = 0.5f, HatByHead = 0.5f;
// The flag's picture in pixels, sharp at the flag quad's size.
constexpr int FlagWidth = 300, FlagHeight = 200;

} // namespace

void SampleShot::Start() {
    ReadySampleCat();
}

void SampleShot::Update() {
    if (Input::GetKeyDown(RecordKey)) RecordIdle();
}

// The idle clip is started before the recorder, so the recording opens on idle and not on the
// sample pose. Without a built cat nothing happens.
void SampleShot::RecordIdle() {
    if (!sampleBody._anim) return;
    sampleBody._anim->Play(Idle);
    if (record) record->RecordStart(*sampleBody._anim);
}

void SampleShot::ReadySampleCat() {
    // A second call replaces the cat: the old body goes, and the record and item names are emptied
    // so that nothing from it is carried over to the new one.
    if (sampleBody._body) GameObject::Destroy(sampleBody._body.TryGet());
    sampleBody = SampleBody{};
    hat_.clear();
    cloth_.clear();
    acce_.clear();
    acceAt_.clear();
    CatBody::Look bare;
    bare.coat = CatLooks::DefaultCoat;
    GameObject* root = CatBody::Make(false, bare, CatLooks::OpenEyes(0));
    root->SetName("SampleCat");
    if (body) root->SetParent(body.TryGet(), false);
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(ResourceManager::Instance().controller_cat);
    sampleBody._body = Ref<GameObject>(root);
    sampleBody._anim = Ref<Animator>(anim);
    if (MeshRenderer* fur = CatBody::Fur(*root)) sampleBody._bodyMat = fur->sharedMaterial();
    if (MeshRenderer* eyes = CatBody::EyeLayer(*root)) sampleBody._eyeMat = eyes->sharedMaterial();
    for (const std::shared_ptr<Material>& material : {sampleBody._bodyMat, sampleBody._eyeMat})
        if (material) material->SetFloat("_AmbientFactor", 0);
    // The outline width goes to the fur alone; the eye layer gets no such setting.
    if (sampleBody._bodyMat) sampleBody._bodyMat->SetFloat("_OutlineWidth", outLineSize);
    GameObject* head = CatBones::GetHead(*root);
    sampleBody._headBone = Ref<GameObject>(head);
    if (head) {
        sampleBody._earL = Ref<GameObject>(head->TryGetChild(LeftEar));
        sampleBody._earR = Ref<GameObject>(head->TryGetChild(RightEar));
    }
    sampleBody._handR = Ref<GameObject>(CatBones::GetRightHand(*root, false));
    sampleBody._targetObj = Ref<GameObject>(CatBones::GetObjectParent(*root));
    auto* motion = root->AddComponent<SampleMotion>();
    sampleBody._motionScript = Ref<SampleMotion>(motion);
    // The blink flag and the head bone must be in the record before it is handed over, because
    // SetSampleBody copies it, starts blinking only if the flag is set, and starts the mouth
    // routine that looks for the jaws under that head.
    sampleBody._twinkleOn = true;
    motion->SetSampleBody(sampleBody);

    const Entity_Sample::Param* row = AssetManager::Instance().asset_sample.list.Find(assetIndex);
    // Without a row the cat stays as made: default coat, no items and no sample clip.
    if (!row) return;
    // The type comes before the items: the hat is scaled by its head size, and this call shows the
    // ears again, which would undo a hat that hides them.
    RefreshSampleCat(row->catType);
    SetEquip(row->head);
    SetEquip(row->body);
    SetEquip(row->acce);
    // A negative or too large background number leaves the present colour alone.
    if (renderer_bg && row->bg >= 0 && size_t(row->bg) < bgColor.size())
        renderer_bg->background = bgColor[size_t(row->bg)];
    ShowFlag(row->nation);
    // The row's number completes the clip name, so 3 plays "sample3".
    anim->Play("sample" + std::to_string(row->anim));
}

void SampleShot::RefreshSampleCat(int catType) {
    // An unknown type leaves this null, and the helpers then fall back to no swelling, ears of
    // scale 1 and coat 0.
    asset_cat = AssetManager::Instance().asset_catType.list.Find(catType);
    if (!asset_cat || !sampleBody._body) return;
    // Swollen and sized as the same cat is in the field, so the showcase shows the cat players know.
    const float fat = Swell();
    for (const std::shared_ptr<Material>& material : {sampleBody._bodyMat, sampleBody._eyeMat})
        if (material) material->SetFloat("_Fat", fat);
    if (GameObject* head = sampleBody._headBone.TryGet()) {
        // The head hangs under the neck and inherits its scale, so the neck size is divided out.
        // With head size 1.2 and neck size 0.8 the local factor is 1.5, and 1.5 times 0.8 gives
        // 1.2 again. A neck size of zero or less divides by 1 instead.
        const float neck = asset_cat->neckSize > 0 ? asset_cat->neckSize : 1;
        head->SetLocalScale(CatBones::GetHeadBoneSize(fat) * asset_cat->headSize / neck);
        if (head->parent()) head->parent()->SetLocalScale(Vec3(asset_cat->neckSize));
        if (GameObject* cheek = head->TryGetChild(CheekChild))
            cheek->SetLocalScale(Vec3(asset_cat->cheekSize));
    }
    if (GameObject* tail = CatBones::GetTailRoot(*sampleBody._body))
        tail->SetLocalScale(Vec3(float(asset_cat->tail)));
    Redress();
    HideEar(false);
}

float SampleShot::Swell() const {
    return asset_cat ? asset_cat->fatFactor : 0;
}

void SampleShot::ShowFlag(const std::string& nation) {
    TextureWidget* flag = renderer_flag.TryGet();
    if (!flag) return;
    const std::string file = FlagFolder + nation + ".svg";
    // A nation without a picture file clears the widget, so the flag of an earlier row does not
    // stay up.
    std::shared_ptr<Texture> picture =
        Content::Exists(file) ? Texture::FromSvgFile(file, FlagWidth, FlagHeight) : nullptr;
    flag->SetTexture(picture ? UiTexture::FromPicture(*picture) : nullptr);
}

// Ears are hidden by scaling them to nothing, and shown by giving them back the cat type's own
// size.
void SampleShot::HideEar(bool hideOn) {
    Vec3 ears = asset_cat ? Vec3(asset_cat->earSizeX, asset_cat->earSizeY, asset_cat->earSizeZ) : Vec3(1);
    for (GameObject* ear : {sampleBody._earL.TryGet(), sampleBody._earR.TryGet()})
        if (ear) ear->SetLocalScale(hideOn ? Vec3(0) : ears);
}

// An index that is not in the table changes nothing; taking an item off needs a row whose own
// index is zero or less.
void SampleShot::SetEquip(int equipIndex) {
    if (const Entity_Equip::Param* row = AssetManager::Instance().asset_equip.list.Find(equipIndex))
        SetEquip(*row);
}

void SampleShot::SetEquip(const Entity_Equip::Param& asset) {
    const bool worn = asset.index > 0;
    switch (asset.type) {
    case Head: {
        // An item counts as worn only if its model exists; otherwise the name is emptied, which
        // takes off the earlier hat as well.
        hat_ = worn && Models::Exists(asset.resName) ? asset.resName : std::string();
        GameObject* head = sampleBody._headBone.TryGet();
        GameObject* hat = head ? head->TryGetChild(HatChild) : nullptr;
        sampleBody._headTrans = hat_.empty() ? Ref<GameObject>() : Ref<GameObject>(hat);
        if (hat) {
            const float headSize = asset_cat ? asset_cat->headSize : 1;
            // The hat grows half as fast as the head: head size 1 gives scale 1, and head size 1.4
            // gives 0.5 + 0.5 * 1.4 = 1.2.
            hat->SetLocalScale(hat_.empty() ? Vec3(0) : Vec3(HatBase + HatByHead * headSize));
            hat->SetActive(true);
        }
        // This runs for an empty hat too, so the ears return when a hat that hid them comes off.
        HideEar(!hat_.empty() && asset.is_hideEar());
        break;
    }
    case Cloth: {
        const std::string tile = ClothFolder + asset.resName;
        // The look keeps the short tile name, while the check needs the whole path: a garment "x"
        // is kept as "cloth/x" and looked for at "models/tiles/cloth/x.svg".
        cloth_ = worn && Content::Exists("models/tiles/" + tile + ".svg") ? tile : std::string();
        break;
    }
    case Accessory: {
        // Pets and rides stand beside a cat in the field; here the cat shows none.
        const CatAccessories::Place place = CatAccessories::PlaceOf(asset.hideAcce);
        const char* variable = CatAccessories::VariableOf(place);
        // A place with no variable cannot be drawn on the cat, so its accessory is treated as none
        // and all four accessory values are cleared together.
        const bool shown = worn && variable && Models::Exists(asset.resName);
        acce_ = shown ? asset.resName : std::string();
        acceAt_ = shown ? variable : std::string();
        sampleBody._hideAcce = shown ? asset.hideAcce : 0;
        sampleBody._acceTrans =
            shown ? Ref<GameObject>(sampleBody._body->FindDeep(CatAccessories::BoneOf(place)))
                  : Ref<GameObject>();
        break;
    }
    default:
        // Other kinds of item touch none of the names, so the mesh is not rebuilt for them.
        return;
    }
    Redress();
}

// Coat, garment, hat and worn accessory are one fur mesh, rebuilt for the look now worn.
void SampleShot::Redress() {
    // Items may be chosen before there is a body; their names are kept, and only the rebuild is
    // skipped.
    if (!sampleBody._body) return;
    CatBody::Look look;
    look.coat = CatLooks::CoatOf(asset_cat ? asset_cat->index : 0);
    look.hat = hat_;
    look.cloth = cloth_;
    look.acce = acce_;
    look.acceAt = acceAt_;
    GameObject& root = *sampleBody._body;
    CatBody::Dress(root, false, look);
    // The materials are read again after dressing, so that the record and the settings below apply
    // to the ones the renderers hold now.
    if (MeshRenderer* fur = CatBody::Fur(root)) sampleBody._bodyMat = fur->sharedMaterial();
    if (MeshRenderer* eyes = CatBody::EyeLayer(root)) sampleBody._eyeMat = eyes->sharedMaterial();
    const float fat = Swell();
    for (const std::shared_ptr<Material>& material : {sampleBody._bodyMat, sampleBody._eyeMat})
        if (material) {
            // These repeat what was set when the cat was made, so the lighting, swelling and
            // outline hold after each rebuild.
            material->SetFloat("_AmbientFactor", 0);
            material->SetFloat("_Fat", fat);
        }
    if (sampleBody._bodyMat) sampleBody._bodyMat->SetFloat("_OutlineWidth", outLineSize);
}

} // namespace mb
