#include "stage/living/KittyTravel.h"

#include "cats/CatPets.h"
#include "cats/KittyRoutines.h"
#include "cats/SampleBodies.h"
#include "cats/SampleMotion.h"
#include "cats/UnitFactory.h"
#include "collections/KittenTrips.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Model.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Texture.h"
#include "flow/PushAlarms.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "stage/WorkRegistry.h"
#include "stage/living/ButterflyVisit.h"
#include "state/records/TravelPhotoData.h"
#include "ui/framework/CommonPopupManager.h"

namespace mb {
namespace {

// The photo is taken far above the forest, where no other camera looks.
const Vec3 PhotoStudio(0, 1000, 0);
// The frame is centred a little above the kitten's feet, on its middle.
const Vec3 FrameCentre(0, 0.12f, 0);
// The snapshot camera looks along yaw 135: the kitten turns to face it, and the backdrop, whose sky
// lies along its +z, turns its sky away behind the kitten.
constexpr float KittenYaw = -45, BackdropYaw = 135;
// The portrait body is kept small for the cat list's pictures; in the photo the kitten stands at its
// own size and fills about half the picture's height.
const Vec3 PhotoScale(1);
// The close-up outline of the look, for a kitten at its own size.
constexpr float PhotoPitch = 6, PhotoOutline = 0.007f, PosUnit = 0.001f;
constexpr int CalledToButterfly = 3;
// The photo catches its row's pose at the moment that tells it: halfway through the pose's clip (a
// jump in the air, a sleeper's eyes shut, a sitter settled), but a wave as the paw comes up beside
// the head, before a kitten's large head hides it.
struct PoseMoment {
    const char* pose;
    float share;
};
constexpr PoseMoment PoseMoments[] = {{"wave", 0.17f}};
constexpr float UsualPoseMoment = 0.5f;
// A photo's pet stands this far behind the kitten, its offset along given in hundredths.
constexpr float PetPosUnit = 0.01f, PetDepth = -0.25f;
enum PhotoMode { ShowAndClose = 0, ShowOnly = 1, CloseOnly = 2, Slow = 3 };
constexpr const char* LoadingText = "사진 정보를 불러옵니다";
const WaitSeconds SlowSetting{0.2f};

const Entity_TravelDestination::Param* Destination(int index) {
    return AssetManager::Instance().asset_TravelDestination.list.Find(index);
}

const Entity_TravelPictureInfo::Param* PictureInfo(int index) {
    return AssetManager::Instance().asset_TravelPictureInfo.list.Find(index);
}

float MomentOf(const std::string& pose) {
    for (const PoseMoment& moment : PoseMoments)
        if (pose == moment.pose) return moment.share;
    return UsualPoseMoment;
}

std::shared_ptr<Unit> KittyOf(int kittyId) {
    UnitFactory* factory = UnitFactory::Current();
    if (!factory) return nullptr;
    for (const std::shared_ptr<Unit>& kitty : factory->kitties)
        if (kitty->_data && kitty->_data->_index == kittyId) return kitty;
    return nullptr;
}

Snapshot::Framing PhotoFraming(float zoom, Vec3 origin) {
    Snapshot::Framing framing;
    framing.lookAt = origin + FrameCentre;
    framing.orthographicSize = KittyTravel::Travel_orthographicSize / (zoom > 0 ? zoom : 1);
    framing.pitch = PhotoPitch;
    framing.outline = PhotoOutline;
    // Drawn without smoothing, so that the key colour comes back exact.
    framing.smooth = false;
    return framing;
}

} // namespace

bool KittyTravel::GotoKittyTravel(const std::shared_ptr<Work>& work, const std::vector<int>& itemList) {
    if (!work || !work->_data || !KittenTrips::Instance().GotoKittyTravel(*work->_data, itemList))
        return false;
    std::shared_ptr<Unit> kitty = work->_unit;
    if (kitty && kitty->_motionIndex == CalledToButterfly) ButterflyVisit::Instance().SpawnButterflyOff(true);
    PushTravelInfo(*work);
    if (kitty) KittyRoutines::KittyStopAndHide(*kitty);
    return true;
}

void KittyTravel::PushTravelInfo(const Work& work) {
    if (work.Type() != WorkType::KittyHouse || !work._data || work._data->_currentValue == 0) return;
    PushAlarms::PushTravelInfo(work._data->_lastTargetTime);
}

void KittyTravel::ReturnKittyFromTravel(const std::shared_ptr<Work>& work) {
    if (!work || !work->_unit || !work->_unit->_data) return;
    if (UnitFactory* factory = UnitFactory::Current()) factory->SetKitty(work->_unit->_data, work);
}

bool KittyTravel::MatchCompleteWork(const Work& work) {
    return work.Type() == WorkType::KittyHouse && work._data && work._data->_currentValue != 0 &&
           work._data->_lastTargetTime == DateTime{};
}

std::shared_ptr<Work> KittyTravel::GetCompleteTripWork() const {
    for (const std::shared_ptr<Work>& work : WorkRegistry::Instance().works)
        if (MatchCompleteWork(*work)) return work;
    return nullptr;
}

std::vector<std::shared_ptr<Work>> KittyTravel::GetCompleteTripWorks() const {
    std::vector<std::shared_ptr<Work>> found;
    for (const std::shared_ptr<Work>& work : WorkRegistry::Instance().works)
        if (MatchCompleteWork(*work)) found.push_back(work);
    return found;
}

Routine KittyTravel::Set_SrcDest_Texture(std::shared_ptr<TravelPhotoData> data, bool usePopup, int mode) {
    KittyTravel& self = Instance();
    std::shared_ptr<Unit> kitty = data ? KittyOf(data->_kittyId) : nullptr;
    if (!kitty) {
        self.sample = nullptr;
        co_await WaitFrame{};
        co_return;
    }
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.ReadySampleCat();
    bodies.RefreshSampleCat(*kitty, false, false);
    CommonPopupManager& popups = CommonPopupManager::Instance();
    if (usePopup && (mode == ShowAndClose || mode == ShowOnly))
        popups.StartPopup(ePopupType::TOAST_MANUAL, LoadingText);
    self.Set_TravelPictureSetting(*data);
    if (mode == Slow)
        co_await SlowSetting;
    else
        co_await WaitFrame{};
    Instance().Set_TravelPictureRender(*data);
    co_await WaitFrame{};
    if (usePopup && (mode == ShowAndClose || mode == CloseOnly)) popups.ClosePopup();
    if (Animator* anim = bodies.portraitBody_Kitty._anim.TryGet()) anim->Play("idle0");
    // A sleeper's eyes open again for whoever shows the kitten next.
    if (SampleMotion* motion = bodies.portraitBody_Kitty._motionScript.TryGet()) motion->EyeControl(0);
}

void KittyTravel::Set_TravelPictureSetting(const TravelPhotoData& data) {
    const Entity_TravelPictureInfo::Param* info = PictureInfo(data._posIndex);
    if (!Destination(data._travelDestination) || !info) return;
    SampleBody& body = SampleBodies::Instance().portraitBody_Kitty;
    GameObject* root = body._body.TryGet();
    if (!root) return;
    root->SetPosition(PhotoStudio + info->PicturePos() * PosUnit);
    root->SetEulerAngles(Vec3(0, KittenYaw, 0));
    root->SetLocalScale(PhotoScale);
    if (Animator* anim = body._anim.TryGet()) anim->PoseAt(info->pose, MomentOf(info->pose));
    if (data._petIndex < 1) return;
    const Entity_Equip::Param* pet = AssetManager::Instance().asset_equip.list.Find(data._petIndex);
    if (!pet || pet->K_type() != EquipTypeKind::friends) return;
    // The pet that came along takes the place of the one the kitten wears.
    if (body._petTrans) GameObject::DestroyImmediate(body._petTrans.TryGet());
    GameObject* made = CatPets::MakeRoomFriend(*pet, *root);
    body._petTrans = Ref<GameObject>(made);
    if (!made) return;
    made->SetLocalPosition(Vec3(float(data._petPos) * PetPosUnit, 0, PetDepth));
    made->SetLocalScale(DEFINE::TRAVEL_PICTURE_PET_SCALE);
}

void KittyTravel::Set_TravelPictureRender(const TravelPhotoData& data) {
    const Entity_TravelDestination::Param* destination = Destination(data._travelDestination);
    const Entity_TravelPictureInfo::Param* info = PictureInfo(data._posIndex);
    if (!destination || !info) return;
    // The kitten stands in the destination's light; snapshots are drawn as by day, so the forest's
    // night tints neither it nor the key colour round it.
    Snapshot::Framing kittenFraming = PhotoFraming(info->zoom, PhotoStudio);
    kittenFraming.ambient = Color::ParseHtml("#" + destination->colorHash).value_or(Color::White());
    std::shared_ptr<Texture> kitten =
        Snapshot::Layer(SampleBodies::PortraitLayer, PictureWidth, PictureHeight, kittenFraming,
                        RenderTextureBgColor_Picture);
    sample = kitten;
    SampleBody& body = SampleBodies::Instance().portraitBody_Kitty;
    if (body._petTrans) GameObject::Destroy(body._petTrans.TryGet());
    body._petTrans = {};
    if (GameObject* parked = body._body.TryGet()) parked->SetPosition(DEFINE::SAMPLEBODY_UNVISIBLE);
}

std::shared_ptr<Texture> KittyTravel::MergeTexture(const Texture& a, const Texture* b) {
    const std::vector<uint8_t>& front = a.Pixels();
    std::vector<uint8_t> merged(front);
    if (!b || b->Pixels().empty()) return Texture::FromPixels(a.width(), a.height(), std::move(merged));
    const std::vector<uint8_t>& back = b->Pixels();
    const uint8_t key[] = {uint8_t(RenderTextureBgColor_Picture.r * 255 + 0.5f),
                           uint8_t(RenderTextureBgColor_Picture.g * 255 + 0.5f),
                           uint8_t(RenderTextureBgColor_Picture.b * 255 + 0.5f)};
    const int width = std::min(a.width(), b->width()), height = std::min(a.height(), b->height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = (size_t(y) * size_t(a.width()) + size_t(x)) * 4;
            if (front[at] != key[0] || front[at + 1] != key[1] || front[at + 2] != key[2]) continue;
            const size_t from = (size_t(y) * size_t(b->width()) + size_t(x)) * 4;
            std::copy_n(back.begin() + long(from), 4, merged.begin() + long(at));
        }
    return Texture::FromPixels(a.width(), a.height(), std::move(merged));
}

std::shared_ptr<Texture> KittyTravel::LoadBackdrop(const std::string& resName) {
    if (resName.empty() || !Models::Exists(resName)) return nullptr;
    // The backdrop is framed as the kitten is, its ground where the kitten's feet are.
    Snapshot::Framing framing = PhotoFraming(1, Vec3(0));
    framing.smooth = true;
    framing.yaw = BackdropYaw;
    return Snapshot::Model(resName, {}, PictureWidth, PictureHeight, framing);
}

std::shared_ptr<Texture> KittyTravel::Compose(const Texture& kitten, int destination) {
    const Entity_TravelDestination::Param* row = Destination(destination);
    std::shared_ptr<Texture> backdrop = row ? LoadBackdrop(row->resName) : nullptr;
    return MergeTexture(kitten, backdrop.get());
}

} // namespace mb
