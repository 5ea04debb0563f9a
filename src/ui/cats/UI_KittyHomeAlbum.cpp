// The kitten home's album tab: the destinations of one kind, each page its backdrop with the kitten's
// photo drawn into it, the consent to replace a photo, and sharing a page.
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/device/Share.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiTexture.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "stage/living/KittyTravel.h"
#include "state/DataManager.h"
#include "state/records/TravelPhotoData.h"
#include "ui/cats/UI_KittyHome.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

// The album, by child: the frame that is shared, the backdrop, the photo, the name, the lock.
enum AlbumPiece { Frame = 0, Background = 1, Photo = 2, NameLabel = 3, LockMark = 4 };
// ShowAlbum compares the guide number given to the screen with this one and, on a match, points
// the guide at the trip tab's button.
constexpr int KittyTravelGuide = 17;
constexpr const char* ShareName = "Mossbrook";

const Entity_TravelDestination::Param* DestinationRow(int index) {
    return AssetManager::Instance().asset_TravelDestination.list.Find(index);
}

// A null result means the kitten has no photo of that destination. Both the sort order and the
// lock on an album page rest on that test.
std::shared_ptr<TravelPhotoData> PhotoOf(int kittyIndex, int destination) {
    return DataManager::Instance().GetTravelPhotoData(kittyIndex, destination);
}

} // namespace

// Gives -1 as soon as one link from the work to the unit's data is missing, so callers can pass
// the result on without checking the chain themselves.
int UI_KittyHome::KittyIndex() const {
    return targetWork && targetWork->_unit && targetWork->_unit->_data ? targetWork->_unit->_data->_index
                                                                       : -1;
}

TextureWidget* UI_KittyHome::AlbumPart(int child) const {
    GameObject* page = album.TryGet();
    GameObject* part = page ? page->TryGetChild(child) : nullptr;
    return part ? part->GetComponent<TextureWidget>() : nullptr;
}

void UI_KittyHome::ShowAlbum() {
    if (_guideId == KittyTravelGuide)
        if (UI_Stage* hud = UI_Stage::Instance(); hud && tabs)
            hud->ShowGuideOn(tabs->gameObject().TryGetChild(TripTab), 0, false);
    // GetDestData moves to the first destination of its list, so it is called here only when no
    // page is chosen yet. A page picked earlier stays open.
    if (_destIndex == -1) GetDestData();
    SetTabImage();
    SetAlbumImage();
}

void UI_KittyHome::OnRadio() {
    // The consent question and the album page both draw through KittyTravel's one picture.
    // Changing the kind now would start GetAlbumTexture while Overwrite_AlbumPopup is still
    // waiting for its own.
    if (Routines::IsRunning(popupCoroutine)) return;
    Button* pressed = Button::current();
    const int id = ButtonHelper::IdOf(pressed ? &pressed->gameObject() : nullptr);
    // Only 0 to 4 may be cast to a destination kind; other ids, such as that of a button that is
    // not a radio, leave the page as it is.
    if (id < 0 || id >= DestKinds) return;
    destKind = Travel_DestType(id);
    SetTabImage();
    // The order matters: GetDestData reads destKind and sets curDestList and _destIndex, and
    // SetAlbumImage draws from those two.
    GetDestData();
    SetAlbumImage();
}

// The radios' children must stand in the order of the destination kinds, with the selected mark as
// child 1 of each, because the child's position is compared with destKind.
void UI_KittyHome::SetTabImage() {
    GameObject* kinds = radios.TryGet();
    if (!kinds) return;
    for (int i = 0; i < kinds->childCount(); ++i)
        if (GameObject* selected = kinds->GetChild(i)->TryGetChild(1))
            selected->SetActive(i == int(destKind));
}

// Photo first, then index: destinations 1, 2, 3, 4 with photos of 2 and 4 come out as 2, 4, 1, 3.
// The photos are looked up again on each sort, so a new one moves its page forward the next time
// the list is built.
void UI_KittyHome::SortForKitten(std::vector<const Entity_TravelDestination::Param*>& list, int kittyIndex) {
    std::stable_sort(list.begin(), list.end(), [kittyIndex](const auto* a, const auto* b) {
        const bool aPhoto = PhotoOf(kittyIndex, a->index) != nullptr,
                   bPhoto = PhotoOf(kittyIndex, b->index) != nullptr;
        if (aPhoto != bPhoto) return aPhoto;
        return a->index < b->index;
    });
}

void UI_KittyHome::GetDestData() {
    auto& all = dicDestList[destKind];
    if (all.empty()) {
        const Travel_DestType kind = destKind;
        all = AssetManager::Instance().asset_TravelDestination.list.Where(
            [kind](const Entity_TravelDestination::Param& row) { return row.K_type() == kind; });
        std::sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
    }
    // A copy, because the order below belongs to one kitten while dicDestList keeps the plain
    // index order for reuse with the next.
    curDestList = all;
    if (curDestList.size() > 1) SortForKitten(curDestList, KittyIndex());
    _destIndex = curDestList.empty() ? -1 : curDestList.front()->index;
}

// Returns a reference into the cache. It survives later insertions, since a map does not move its
// elements, but not a call to ReleaseTextures.
const UI_KittyHome::Backdrop& UI_KittyHome::GetBgTexture(int destIndex,
                                                         const Entity_TravelDestination::Param* d_Asset) {
    if (auto cached = _bgTexture.find(destIndex); cached != _bgTexture.end()) return cached->second;
    const Entity_TravelDestination::Param* row = d_Asset ? d_Asset : DestinationRow(destIndex);
    Backdrop backdrop;
    // A destination whose backdrop is missing keeps an empty one, cached like the others.
    backdrop.pixels = row ? KittyTravel::LoadBackdrop(row->resName) : nullptr;
    // Two forms are kept: the pixels for MergedPhoto to lay the kitten over, and the picture a
    // widget can show.
    if (backdrop.pixels) backdrop.shown = UiTexture::FromPicture(*backdrop.pixels);
    return _bgTexture[destIndex] = std::move(backdrop);
}

// Takes whatever kitten KittyTravel holds at the moment; the photo passed in only chooses the
// backdrop. Set_SrcDest_Texture must therefore have finished for this same photo just before.
// Without a kitten picture the result is null, which callers must test.
std::shared_ptr<UiTexture> UI_KittyHome::MergedPhoto(const TravelPhotoData& photo) {
    std::shared_ptr<Texture> kitten = KittyTravel::Instance().Get_SrcDest_Texture();
    if (!kitten) return nullptr;
    const Backdrop& backdrop = GetBgTexture(photo._travelDestination, nullptr);
    std::shared_ptr<Texture> merged = KittyTravel::MergeTexture(*kitten, backdrop.pixels.get());
    return UiTexture::FromPicture(*merged);
}

void UI_KittyHome::ReleaseTextures() {
    _bgTexture.clear();
    _albumTexture.clear();
}

void UI_KittyHome::SetAlbumImage() {
    // A picture still being made for the previous page is dropped first; otherwise it would arrive
    // late and be shown on this one.
    StopCoroutine(destTexCoroutine);
    destTexCoroutine = {};
    std::shared_ptr<TravelPhotoData> photo = PhotoOf(KittyIndex(), _destIndex);
    auto found = std::find_if(curDestList.begin(), curDestList.end(),
                              [this](const auto* row) { return row->index == _destIndex; });
    // Stays null when _destIndex is not in the current list, for example -1 with an empty list;
    // the name is then left blank.
    const Entity_TravelDestination::Param* row = found == curDestList.end() ? nullptr : *found;
    const bool locked = !photo;
    TextureWidget* background = AlbumPart(Background);
    TextureWidget* picture = AlbumPart(Photo);
    if (background) {
        background->SetTexture(GetBgTexture(_destIndex, row).shown);
        background->GrayScale(locked);
    }
    if (picture) {
        // No photo and a photo not yet cached both end at end(), so both hide the picture and keep
        // the last page's kitten off the new backdrop. Only the second also starts
        // GetAlbumTexture, which shows the picture again when it is ready.
        auto cached = photo ? _albumTexture.find(photo->_index) : _albumTexture.end();
        if (cached != _albumTexture.end()) {
            picture->SetTexture(cached->second);
            picture->gameObject().SetActive(true);
        } else {
            picture->gameObject().SetActive(false);
            if (photo)
                destTexCoroutine =
                    StartCoroutine(GetAlbumTexture(this, photo), "UI_KittyHome.GetAlbumTexture");
        }
    }
    if (GameObject* page = album.TryGet()) {
        if (GameObject* name = page->TryGetChild(NameLabel))
            if (Label* label = name->GetComponentInChildren<Label>(true))
                label->SetText(row ? row->displayName : "");
        if (GameObject* lock = page->TryGetChild(LockMark)) lock->SetActive(locked);
    }
    if (GameObject* share = bt_share.TryGet()) share->SetActive(!locked);
}

// Makes one page's picture over several frames. The screen can go away during each wait, so self
// is tested after every one before it is used.
Routine UI_KittyHome::GetAlbumTexture(Ref<UI_KittyHome> self, std::shared_ptr<TravelPhotoData> photo) {
    co_await KittyTravel::Set_SrcDest_Texture(photo, false, 0);
    if (!self) co_return;
    // Follows the wait for KittyTravel with no other wait between, so the kitten picture read here
    // is the one just made for this photo.
    std::shared_ptr<UiTexture> merged = MergedPhoto(*photo);
    co_await WaitFrame{};
    if (!self || !merged) co_return;
    // Stored by photo index, where SetAlbumImage looks first, so coming back to this page needs no
    // second drawing.
    _albumTexture[photo->_index] = merged;
    if (TextureWidget* picture = self->AlbumPart(Photo)) {
        picture->SetTexture(merged);
        picture->gameObject().SetActive(true);
    }
    self->destTexCoroutine = {};
}

void UI_KittyHome::ChangeAlbum(bool right) {
    auto at = std::find_if(curDestList.begin(), curDestList.end(),
                           [this](const auto* row) { return row->index == _destIndex; });
    if (at == curDestList.end() || curDestList.empty()) return;
    const int count = int(curDestList.size());
    const int p = int(at - curDestList.begin());
    // Stepping left adds count - 1 instead of subtracting 1, which keeps the value from going
    // negative. With four pages, left from 0 gives (0 + 3) % 4 = 3 and right from 3 gives 4 % 4 =
    // 0. A single page leads back to itself and the next line returns.
    const int next = (p + (right ? 1 : count - 1)) % count;
    if (curDestList[size_t(next)]->index == _destIndex) return;
    _destIndex = curDestList[size_t(next)]->index;
    SetAlbumImage();
}

void UI_KittyHome::ShowDestList() {
    // The list may answer after this screen is gone, so the callback holds a Ref and looks the
    // screen up again when it runs.
    Ref<UI_KittyHome> self = this;
    UI_Control::Instance().UIOn_SelectTravelDestType(
        [self](int index) {
            if (UI_KittyHome* screen = self.TryGet()) screen->SetDestIndex(index);
        },
        curDestList, _destIndex, KittyIndex());
}

void UI_KittyHome::SetDestIndex(int index) {
    if (index == _destIndex) return;
    _destIndex = index;
    SetAlbumImage();
}

void UI_KittyHome::SetDestMenu(int destinationValue) {
    if (const Entity_TravelDestination::Param* row = DestinationRow(destinationValue)) {
        menuIndex = AlbumTab;
        if (UI_Tabs* bar = tabs.TryGet()) bar->SetIndex_NoExecute(AlbumTab);
        destKind = row->K_type();
        // GetDestData reads the destKind set just above and picks the first page of that kind, so
        // the wanted destination has to be written after it.
        GetDestData();
        _destIndex = row->index;
    }
    ShowUI();
}

// Builds the old and the new picture one after the other, then asks which to keep. The old one
// must be merged before the new one is requested, because Get_SrcDest_Texture cannot be told which
// photo is meant.
Routine UI_KittyHome::Overwrite_AlbumPopup(Ref<UI_KittyHome> self, std::shared_ptr<TravelPhotoData> oldData,
                                           std::shared_ptr<TravelPhotoData> newData) {
    const int destination = oldData->_travelDestination;
    std::shared_ptr<UiTexture> old;
    // Stays 0 when the old picture comes from the cache and becomes 2 when it had to be drawn
    // first, so the request for the new photo differs between the two cases.
    int mode = 0;
    if (auto cached = _albumTexture.find(oldData->_index); cached != _albumTexture.end()) {
        old = cached->second;
    } else {
        co_await KittyTravel::Set_SrcDest_Texture(oldData, false, 1);
        if (!self) co_return;
        old = MergedPhoto(*oldData);
        co_await WaitFrame{};
        if (!self) co_return;
        if (old) _albumTexture[oldData->_index] = old;
        mode = 2;
    }
    co_await KittyTravel::Set_SrcDest_Texture(newData, false, mode);
    if (!self) co_return;
    self->_newPhoto = MergedPhoto(*newData);
    co_await WaitFrame{};
    if (!self) co_return;
    // The callbacks hold this copy, so the picture outlives a change of _newPhoto while the
    // question is open.
    std::shared_ptr<UiTexture> shownNew = self->_newPhoto;
    const int oldIndex = oldData->_index;
    CommonPopupManager::Instance().StartPhotoPopup(
        [self, newData, shownNew, oldIndex, destination] {
            // The record and the cache are changed before the page is opened, so SetDestMenu sorts
            // and draws with the new photo. Both changes happen even if the screen has closed
            // meanwhile.
            DataManager::Instance().AddTravelPhotoData_Force(newData);
            if (shownNew) _albumTexture[oldIndex] = shownNew;
            if (UI_KittyHome* screen = self.TryGet()) screen->SetDestMenu(destination);
        },
        [self, destination] {
            if (UI_KittyHome* screen = self.TryGet()) screen->SetDestMenu(destination);
        },
        old, shownNew);
    // OnRadio ignores presses while this routine runs.
    self->popupCoroutine = {};
}

void UI_KittyHome::OnShareButton() {
    // A second press replaces a capture still under way.
    StopCoroutine(screenShotCoroutine);
    screenShotCoroutine = StartCoroutine(ReadWidget_Cor(this), "UI_KittyHome.ReadWidget");
}

// Draws a frame, reads the whole screen back, cuts out the album's frame and shares it as a PNG,
// followed by a text with the title and destination.
Routine UI_KittyHome::ReadWidget_Cor(Ref<UI_KittyHome> self) {
    GameObject* page = self->album.TryGet();
    GameObject* frameObject = page ? page->TryGetChild(Frame) : nullptr;
    Widget* frame = frameObject ? frameObject->GetComponent<Widget>() : nullptr;
    co_await WaitEndOfFrame{};
    if (!self || !frame) co_return;
    std::string error;
    if (!Graphics::EnsureContext(error) || !Graphics::DrawFrame()) co_return;
    const std::vector<uint8_t> screen = Graphics::ReadFrame();
    const int screenWidth = Graphics::ScreenWidth(), screenHeight = Graphics::ScreenHeight();
    Vec2 corners[4];
    frame->WorldCorners(corners);
    const Vec2 low = Canvas::CanvasToScreen(corners[0]), high = Canvas::CanvasToScreen(corners[2]);
    // The rectangle is cut to the screen so that the copy below stays inside the pixels read: on a
    // screen 1080 wide, a frame starting at 1000 and 200 wide keeps 80 columns.
    const int x0 = std::clamp(int(low.x), 0, screenWidth), y0 = std::clamp(int(low.y), 0, screenHeight);
    const int width = std::clamp(int(std::ceil(high.x - low.x)), 0, screenWidth - x0);
    const int height = std::clamp(int(std::ceil(high.y - low.y)), 0, screenHeight - y0);
    if (width == 0 || height == 0 || screen.size() < size_t(screenWidth) * size_t(screenHeight) * 4)
        co_return;
    // Four bytes a pixel, copied row by row because the screen's rows are longer than the
    // cut-out's. On a screen 1080 wide with x0 = 10 and y0 = 5, the first row starts at byte (5 *
    // 1080 + 10) * 4 = 21640.
    std::vector<uint8_t> picked(size_t(width) * size_t(height) * 4);
    for (int row = 0; row < height; ++row)
        std::copy_n(screen.begin() + long((size_t(y0 + row) * size_t(screenWidth) + size_t(x0)) * 4),
                    size_t(width) * 4, picked.begin() + long(size_t(row) * size_t(width) * 4));
    std::string title = Localization::Get(ShareName);
    // The title becomes a hashtag below, and a space would end the tag.
    std::erase(title, ' ');
    std::string name;
    if (GameObject* label = page->TryGetChild(NameLabel))
        if (Label* text = label->GetComponentInChildren<Label>(true)) name = text->text;
    title += "_" + name;
    co_await WaitEndOfFrame{};
    const std::vector<uint8_t> png = Png::Encode(width, height, picked);
    Share::Picture(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), ShareName);
    Share::Text("#" + title + "\n");
    if (self) self->screenShotCoroutine = {};
}

} // namespace mb
