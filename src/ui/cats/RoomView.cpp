/*
 * Builds a cat's furnished room from its saved record and frames the screen cat with a separate
 * camera, so that both read as one scene. ShowRoomOn takes pieces from a pool through
 * GetFurniture, sets them with Place and orders them with SortPieces. The editing methods find a
 * piece by the number on its ButtonHelper, which is its place in the saved list. Zoom changes pass
 * through ApplyZoom to FitCatView, which keeps the camera in step with the canvas. SetFocusUnit
 * has to come before ShowRoomOn, or there is no record to show.
 */
#include "ui/cats/RoomView.h"

#include "cats/SampleBodies.h"
#include "cats/SampleMotion.h"
#include "collections/CatRoom.h"
#include "economy/Unit.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiModels.h"
#include "engine/widgets/UiTexture.h"
#include "engine/widgets/WidgetTree.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"
#include "ui/cats/FurnitureArea.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/games/GameScenes.h"
#include "ui/hud/StageSkillUpgrade.h"
#include "ui/hud/UI_MainRoot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace mb {
namespace {

const RegisterComponent<RoomView> registration("RoomView");

constexpr const char* Atlas = "furniture";
constexpr const char* TextureFolder = "furniture/";
constexpr const char* PieceFolder = "ui/furniture/";
// How wide each piece stands in the room, in canvas units (thousandths of the room's world unit).
constexpr const char* PieceSizes = "furniture/pieces.csv";
constexpr float DefaultPieceSize = 200;
// A piece near a side stands wholly inside the room, this far from its edge.
constexpr float SideMargin = 6;
// Floors and walls are tiles of this many canvas units, laid from the surface's top.
constexpr float TileUnits = 180;
constexpr int MinTilePixels = 32;
constexpr int FloorType = 1, WallType = 2, CarpetType = 3, WallPieceType = 4;
// A table-top piece stands this much in front of the piece it stands on.
constexpr float OnTopLift = 0.001f;
// A new piece stands at a random place along the back of the floor, behind the cat.
constexpr float PutSpread = 0.3f, PutDepthBase = 0.01f, PutDepthFactor = 3;
constexpr int TurnMin = -20, TurnMax = 20;

constexpr float FacingViewer = 180;
// The piece chosen for editing stands this much larger.
constexpr float ChosenScale = 1.08f;
// Close up, the room is drawn this much larger; the view glides there at this rate a second.
constexpr float CloseUpZoom = 1.45f, ZoomRate = 8, ZoomSettled = 0.001f;

const Entity_Furniture::Param* Row(int index) {
    return AssetManager::Instance().asset_furniture.list.Find(index);
}

// Read on the first call and kept from then on. Without the file the map stays empty and pieces
// get DefaultPieceSize.
const std::map<std::string, float>& Sizes() {
    static std::map<std::string, float> sizes = [] {
        std::map<std::string, float> read;
        // resName,size under a header line.
        if (auto text = Content::ReadText(PieceSizes)) {
            std::istringstream in(*text);
            std::string line;
            for (bool header = true; std::getline(in, line); header = false) {
                const size_t comma = line.find(',');
                // A line without a comma is skipped. A size that is not a number reads as 0, which
                // SizeOf treats as missing.
                if (!header && comma != std::string::npos)
                    read[line.substr(0, comma)] = std::strtof(line.c_str() + comma + 1, nullptr);
            }
        }
        return read;
    }();
    return sizes;
}

float SizeOf(const std::string& resName) {
    auto it = Sizes().find(resName);
    return it == Sizes().end() || it->second <= 0 ? DefaultPieceSize : it->second;
}

// The surface a floor or wall covers, in canvas units.
Vec2 SurfaceOf(int type) {
    // The floor line lies at -0.13 * 1000 = -130 and the room's top at 450, so the floor is 320
    // units high and the wall 580, together the room's 900.
    const float floorLine = RoomView::FloorTop * RoomView::UnitsPerWorld;
    const float top = RoomView::Height / 2;
    return type == FloorType ? Vec2(RoomView::Width, floorLine + top)
                             : Vec2(RoomView::Width, top - floorLine);
}

// The tile drawn once at the window's scale and repeated over the surface from its top left.
std::shared_ptr<UiTexture> Tiled(const std::string& file, Vec2 surface) {
    // At half a pixel per unit a tile is 90 pixels; at a very small scale it is held at
    // MinTilePixels so that the pattern is not lost.
    const int tile = std::max(MinTilePixels, int(std::lround(TileUnits * Canvas::PixelsPerUnit())));
    std::shared_ptr<Texture> picture = Texture::FromSvgFile(file, tile, tile);
    if (!picture) return nullptr;
    // Measured in tiles, not by the canvas scale, so 720 units are four tiles across even when the
    // tile was rounded or raised to its minimum.
    const int width = std::max(1, int(std::lround(surface.x / TileUnits * float(tile))));
    const int height = std::max(1, int(std::lround(surface.y / TileUnits * float(tile))));
    auto texture = std::make_shared<UiTexture>(width, height, UiTexture::Format::Rgba);
    const std::vector<uint8_t>& from = picture->Pixels();
    std::vector<uint8_t>& to = texture->Pixels();
    for (int y = 0; y < height; ++y) {
        // Rows run from the bottom up in both; the tiles start at the top row.
        const int fromTop = (height - 1 - y) % tile;
        // With tiles of 90 in a floor 160 pixels high, row 159 is the top and takes source row 89,
        // the tile's own top. Row 69 lies 90 below it and takes row 89 again, so a cut tile falls
        // at the bottom.
        const int sourceRow = tile - 1 - fromTop;
        for (int x = 0; x < width; ++x)
            std::copy_n(&from[size_t((sourceRow * tile + x % tile) * 4)], 4,
                        &to[size_t((y * width + x) * 4)]);
    }
    texture->MarkChanged();
    return texture;
}

// Draws the picture at the pixels it covers at zoom 1, at least one each way, so that a tiny piece
// still gives a valid texture.
std::shared_ptr<UiTexture> PieceTexture(const std::string& resName, Vec2 size) {
    const float pixels = Canvas::PixelsPerUnit();
    std::shared_ptr<Texture> picture = Texture::FromSvgFile(std::string(PieceFolder) + resName + ".svg",
                                                            std::max(1, int(std::lround(size.x * pixels))),
                                                            std::max(1, int(std::lround(size.y * pixels))));
    return picture ? UiTexture::FromPicture(*picture) : nullptr;
}

bool LiesAtTheBack(const Entity_Furniture::Param& row) {
    return row.type == CarpetType || row.type == WallPieceType;
}

// Free-standing pieces that do not stand on a table themselves have an area a table-top piece
// may be set down in.
bool HasArea(const Entity_Furniture::Param& row) {
    return CatRoom::StandsFree(row.type) && row.onTable <= 0;
}

} // namespace

GameObject* RoomView::Shell() const {
    return room ? room->TryGetChild(0) : nullptr;
}

RoomView* RoomView::Current() {
    return current_;
}

void RoomView::Awake() {
    current_ = this;
}

// A gliding change sets just the target here and leaves the steps to Update; ApplyZoom runs in
// either case, so the cat's view is fitted again.
void RoomView::SetCloseUp(bool on, bool atOnce) {
    zoomTarget_ = on ? CloseUpZoom : 1;
    if (atOnce) zoom_ = zoomTarget_;
    ApplyZoom();
}

void RoomView::Update() {
    if (zoom_ == zoomTarget_) return;
    // Each frame covers a share of the distance left: 0.05 s covers 0.4 of it. The cap at 1 makes
    // a frame of 0.125 s or longer land on the target instead of passing it.
    zoom_ += (zoomTarget_ - zoom_) * std::min(1.0f, ZoomRate * Time::deltaTime());
    // The shares shrink with the distance, so the last bit is closed by hand; equal values then
    // let Update return early.
    if (std::abs(zoomTarget_ - zoom_) < ZoomSettled) zoom_ = zoomTarget_;
    ApplyZoom();
}

// Larger about the middle of the floor's front edge, which stays at the foot of the view.
void RoomView::ApplyZoom() {
    if (!room) return;
    const float foot = -Height / 2;
    room->SetLocalScale(Vec3(zoom_, zoom_, 1));
    // At zoom 1.45 the foot at -450 would fall to -652.5; raising the room by 202.5 brings it back
    // to -450.
    room->SetLocalPosition(Vec3(0, foot - foot * zoom_, room->localPosition().z));
    FitCatView();
}

void RoomView::OnDestroy() {
    // A newer view may have become current before this one is destroyed, and it must stay so.
    if (current_ == this) current_ = nullptr;
    // Both bodies' motions may have been given this view's picture, so both let go of it before it
    // is gone.
    for (bool kitten : {false, true})
        if (SampleMotion* motion = SampleBodies::ScreenMotion(kitten)) motion->SeenThrough(nullptr);
}

void RoomView::PlaceCat(bool on, Unit& unit) {
    if (!SampleBodies::Exists()) return;
    SampleBodies& bodies = SampleBodies::Instance();
    // Looked up at each use, because the body's parent can change between the calls below.
    auto holder = [&bodies] { return bodies.d_sampleBody ? bodies.d_sampleBody->parent() : nullptr; };
    if (!on) {
        bodies.Park();
        // Undoes the thousandth scale that standing in the room gave the holder.
        if (GameObject* parked = holder()) parked->SetLocalScale(Vec3(1));
        return;
    }
    // Names the layer just while it has no name, so a name set elsewhere is kept.
    if (Layers::LayerToName(CatLayer).empty()) Layers::SetName(CatLayer, CatLayerName);
    bodies.ReadySampleCat();
    bodies.SetSampleBodyParent(nullptr);
    // On the room's layer before it is dressed, so that a pet made beside it stands there too.
    if (GameObject* standing = holder()) standing->SetLayerRecursively(CatLayer);
    bodies.RefreshSampleCat(unit, true, true);
    const float turn = float(Random::Range(TurnMin, TurnMax));
    Vec3 at = InWorld(CatSpot);
    // The raise comes in canvas units, while the spot is in world units.
    at.y += bodies.KittenRaise() / UnitsPerWorld;
    bodies.SetSampleBodyTransform(at, math::Euler(0, turn - FacingViewer, 0), false, 0, true);
    // Screen bodies are sized in canvas units, a thousand to the room's world unit.
    if (GameObject* standing = holder()) {
        standing->SetLocalScale(Vec3(1 / UnitsPerWorld));
        // Set again after dressing, so that parts added by it are on the layer the room's camera
        // draws.
        standing->SetLayerRecursively(CatLayer);
    }
}

// Switches the cat's view to the given camera, or hides it for none. The camera's culling mask is
// borrowed: saved when a camera is first attached and handed back when another camera or none
// takes its place.
void RoomView::ShowCatView(Camera* camera) {
    GameObject* view = catView.TryGet();
    if (!view) return;
    auto* picture = view->GetComponent<CameraView>();
    // The camera sees the room's world alone while it shows the cat, and what it saw before after.
    if (Camera* before = picture ? picture->camera.TryGet() : nullptr;
        before && before != camera && maskBefore_)
        before->cullingMask = *maskBefore_;
    // Saved only when the camera is new to the view. A second call with the same camera would
    // otherwise save the cat-only mask as the one to restore.
    if (camera && (!picture || picture->camera.TryGet() != camera)) maskBefore_ = camera->cullingMask;
    if (picture) picture->camera = Ref<Camera>(camera);
    view->SetActive(camera != nullptr);
    for (bool kitten : {false, true})
        if (SampleMotion* motion = SampleBodies::ScreenMotion(kitten))
            motion->SeenThrough(camera ? picture : nullptr);
    if (!camera) return;
    camera->cullingMask = 1 << CatLayer;
    // Comes after SetActive, since FitCatView leaves a hidden view alone.
    FitCatView();
}

void RoomView::FitCatView() {
    GameObject* view = catView.TryGet();
    auto* picture = view ? view->GetComponent<CameraView>() : nullptr;
    if (!picture || !room || !view->activeSelf()) return;
    const Vec3 roomAt = room->localPosition();
    // Cancels the room's own shift and scale: at zoom 1.45 the room stands at 202.5, the view at
    // about -139.7 within it, and -139.7 * 1.45 + 202.5 is 0 again. Dividing the size by the zoom
    // does the same for width and height.
    view->SetLocalPosition({-roomAt.x / zoom_, -roomAt.y / zoom_, view->localPosition().z});
    picture->width = Width / zoom_;
    picture->height = Height / zoom_;
    Camera* camera = picture->camera.TryGet();
    if (!camera) return;
    // Larger about the floor's front edge, which stays at the foot of the view.
    const float half = UI_MainRoot::FocusCamSize;
    // The orthographic size is half the height seen, so a larger zoom means a smaller size.
    camera->orthographicSize = half / zoom_;
    // At zoom 1.45 the size is about 0.69 of half and the centre drops by the other 0.31, so the
    // lower edge stays one half below the focus point.
    camera->gameObject().SetPosition(InWorld(UI_MainRoot::FocusCamPos) + Vec3(0, -half + half / zoom_, 0));
    GameScenes::FitViewport(*camera, *picture);
    // The cat's outline is as wide on the canvas as a window's models' are.
    const Rect shown = picture->WorldBounds();
    // The view shows 2 * orthographicSize world units over its canvas height, and that ratio turns
    // a canvas width into a world width. A view without height is skipped, as it would divide by
    // zero.
    if (shown.height > 0)
        camera->outlineWidth = UiModels::DefaultOutline * 2 * camera->orthographicSize / shown.height;
}

bool RoomView::ShowsCat() const {
    const GameObject* view = catView.TryGet();
    // Asks the whole hierarchy, so the cat also counts as not shown while the room around its view
    // is switched off.
    return view && view->activeInHierarchy();
}

Vec3 RoomView::CatToCanvas(Vec3 world) const {
    const Vec2 at = GameScenes::WorldToCanvas(catView.TryGet(), world);
    return {at.x, at.y, 0};
}

bool RoomView::ResolveSurface(int& index, int fallback) {
    const Entity_Furniture::Param* row = Row(index);
    // Replaces just a row that exists, is not the default itself and has a negative eventType. Any
    // other index is left alone and needs no saving.
    if (!row || row->index == fallback || row->eventType >= 0) return false;
    index = fallback;
    return true;
}

void RoomView::ShowRoomOn() {
    // Sparks of an earlier level-up do not carry over into the room shown now.
    if (StageSkillUpgrade::Exists()) StageSkillUpgrade::Instance().ClearSkillUpgrade();
    // Without a room or a unit's record this stops before anything is switched on or cleared.
    if (!room || !focusUnit || !focusUnit->_data) return;
    room->SetActive(true);
    UnitData& data = *focusUnit->_data;
    onTableObj.clear();
    // Hiding a piece hands it back to the pool that GetFurniture draws from. Child 0, the shell,
    // is passed over, and a child without a ButtonHelper keeps its state.
    for (int k = 1; k < room->childCount(); ++k)
        if (GameObject* piece = room->GetChild(k); piece->GetComponent<ButtonHelper>())
            piece->SetActive(false);
    bool surfaceChanged = ResolveSurface(data._room_floor, DefaultFloor);
    SetRoomColor(data._room_floor);
    surfaceChanged |= ResolveSurface(data._room_wall, DefaultWall);
    SetRoomColor(data._room_wall);

    std::vector<RoomData>& entries = data._furniture;
    // Both lists run parallel to the entries, so that no entry is erased while the loop still
    // numbers pieces by index.
    std::vector<bool> dropped(entries.size(), false);
    std::vector<GameObject*> shown(entries.size(), nullptr);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entity_Furniture::Param* row = Row(entries[i]._assetIndex);
        if (!row || row->eventType < 0) {
            dropped[i] = true;
            continue;
        }
        // A piece without a picture is not shown, and keeps its saved entry.
        GameObject* piece = GetFurniture(*row);
        if (!piece) continue;
        shown[i] = piece;
        // The number is the entry's place in the full list; it is changed further down if earlier
        // entries are removed.
        piece->GetComponent<ButtonHelper>()->id = int(i);
        // A copy: bringing the depth into range, or Place holding the piece off the sides, does
        // not alter the saved position.
        Vec3 at = entries[i]._pos;
        if (at.z > FarthestZ || at.z < NearestZ) at.z = 0;
        Place(*piece, *row, at, entries[i]._dir);
        if (row->onTable > 0) onTableObj.emplace_back(piece);
    }
    const bool anyDropped = std::find(dropped.begin(), dropped.end(), true) != dropped.end();
    if (surfaceChanged) {
        // Dropped entries stay in the list this time.
        DataManager::Instance().SaveUnitData();
    } else if (anyDropped) {
        // The pieces shown are numbered by their place in the list that is kept, so that the room's
        // later edits reach the right entry.
        std::vector<RoomData> kept;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (dropped[i]) continue;
            // With entries A, B and C and B dropped, C's piece goes from 2 to 1. An entry without
            // a shown piece still takes up a number.
            if (shown[i]) shown[i]->GetComponent<ButtonHelper>()->id = int(kept.size());
            kept.push_back(entries[i]);
        }
        entries = std::move(kept);
        DataManager::Instance().SaveUnitData();
    }
    SortPieces();
}

void RoomView::ShowRoomOff() {
    if (room) room->SetActive(false);
}

// Pieces are pooled by row: an inactive copy is free for reuse, and a new one is made only when
// all are in use. A returned piece keeps its old place, facing and number until the caller sets
// them.
GameObject* RoomView::GetFurniture(const Entity_Furniture::Param& row) {
    std::vector<Ref<GameObject>>& copies = dic_Furniture[row.index];
    // References to destroyed objects go first, because the loop below uses each copy without
    // checking it.
    std::erase_if(copies, [](const Ref<GameObject>& copy) { return !copy; });
    for (const Ref<GameObject>& copy : copies)
        if (!copy->activeSelf()) {
            copy->SetActive(true);
            return copy.TryGet();
        }
    if (!room) return nullptr;
    SpriteAtlas* atlas = SpriteAtlas::TryGet(Atlas);
    const SpriteInfo* info = atlas ? atlas->Find(row.resName) : nullptr;
    if (!info) return nullptr;
    // Only the first copy is built from parts; later ones are cloned from it, with its size,
    // texture and components.
    GameObject* piece = copies.empty() ? GameObject::Create(row.resName, room.TryGet())
                                       : GameObject::Instantiate(*copies.front(), room.TryGet());
    piece->SetActive(true);
    if (copies.empty()) {
        // Drawn at its size in the room, so that a large piece stays sharp.
        const float width = SizeOf(row.resName);
        // Keeps the picture's proportions: 200 wide from a 100 by 50 sprite gives 100 high. A
        // sprite without width gives a square instead of a division by zero.
        const float height = info->size.x > 0 ? width * info->size.y / info->size.x : width;
        auto* picture = piece->AddComponent<TextureWidget>();
        picture->SetSize(width, height);
        picture->SetTexture(PieceTexture(row.resName, Vec2(width, height)));
        piece->AddComponent<ButtonHelper>();
        // What is set down anywhere on the piece's picture stands on it.
        if (HasArea(row)) {
            auto* area = piece->AddComponent<FurnitureArea>();
            // Half the picture's size in world units: a width of 200 reaches 0.1 to either side of
            // the piece's point.
            area->maxX = width / 2 / UnitsPerWorld;
            area->maxY = height / 2 / UnitsPerWorld;
            area->minX = -area->maxX;
            area->minY = -area->maxY;
        }
    }
    piece->SetLayerRecursively(Canvas::UiLayer);
    copies.emplace_back(piece);
    return piece;
}

// Sets position and facing together, so a caller that changes one has to pass the other's present
// value as well.
void RoomView::Place(GameObject& piece, const Entity_Furniture::Param& row, Vec3 world, int dir) {
    Vec3 view = ToView(world);
    const float half = SizeOf(row.resName) / 2;
    // A piece 200 wide may stand up to 360 - 100 - 6 = 254 from the middle. From a width of 708 on
    // no room is left, and the piece is centred, since the clamp needs its lower bound below the
    // upper.
    const float side = Width / 2 - half - SideMargin;
    view.x = side > 0 ? std::clamp(view.x, -side, side) : 0;
    piece.SetLocalPosition(view);
    // Turned round, a piece shows its other side: the picture mirrored.
    if (auto* picture = piece.GetComponent<TextureWidget>())
        picture->SetUvRect(dir % 2 != 0 ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1});
}

std::shared_ptr<UiTexture> RoomView::GetRoomTex(const Entity_Furniture::Param& row) {
    if (auto it = dic_texRoom.find(row.index); it != dic_texRoom.end()) return it->second;
    const std::string file = TextureFolder + row.resName + ".svg";
    std::shared_ptr<UiTexture> texture = Content::Exists(file) ? Tiled(file, SurfaceOf(row.type)) : nullptr;
    // A missing texture is stored as well, so the file is not looked for again on later calls.
    dic_texRoom[row.index] = texture;
    return texture;
}

void RoomView::SetRoomColor(const Entity_Furniture::Param& row) {
    // Other types have no surface in the shell, so furniture rows passed here change nothing.
    if (row.type != FloorType && row.type != WallType) return;
    GameObject* shell = Shell();
    GameObject* surface =
        shell ? shell->TryGetChild(row.type == FloorType ? FloorChild : WallChild) : nullptr;
    if (auto* widget = surface ? surface->GetComponent<TextureWidget>() : nullptr)
        widget->SetTexture(GetRoomTex(row));
}

void RoomView::SetRoomColor(int assetIndex) {
    if (const Entity_Furniture::Param* row = Row(assetIndex)) SetRoomColor(*row);
}

GameObject* RoomView::PutFurniture(const Entity_Furniture::Param& row, int f_Index) {
    GameObject* piece = GetFurniture(row);
    if (!piece) return nullptr;
    // With three saved entries the new piece gets 3, the place an entry appended next would take.
    // The record is not changed here.
    if (f_Index == -1) f_Index = focusUnit && focusUnit->_data ? int(focusUnit->_data->_furniture.size()) : 0;
    piece->GetComponent<ButtonHelper>()->id = f_Index;
    const float x = Random::Range(-PutSpread, PutSpread);
    // With the body at -0.26 the depth is (0.01 + 0.26) * 3 = 0.81, and a larger z is farther back
    // than the cat's 0.
    Place(*piece, row, Vec3(x, 0, (PutDepthBase - ModelY()) * PutDepthFactor), 0);
    if (row.onTable > 0) onTableObj.emplace_back(piece);
    SortPieces();
    return piece;
}

GameObject* RoomView::GetFurnitureByNum(int index) const {
    if (!room) return nullptr;
    for (int k = 1; k < room->childCount(); ++k) {
        GameObject* piece = room->GetChild(k);
        const ButtonHelper* helper = piece->GetComponent<ButtonHelper>();
        // Hidden copies in the pool keep the number they last had, so only an active piece may
        // match.
        if (piece->activeSelf() && helper && helper->id == index) return piece;
    }
    return nullptr;
}

// Siblings are drawn in order, so the child order decides what covers what. Call this after a
// change of depth or height.
void RoomView::SortPieces() {
    if (!room) return;
    struct Standing {
        GameObject* node;
        bool back;
        float depth, height;
    };
    const GameObject* cat = catView.TryGet();
    std::vector<Standing> order;
    for (int k = 1; k < room->childCount(); ++k) {
        GameObject* node = room->GetChild(k);
        if (node == cat) {
            // Sorted by the spot where the cat stands, because FitCatView moves the view node
            // itself with the zoom.
            order.push_back({node, false, CatSpot.z, ToView(CatSpot).y});
            continue;
        }
        const Entity_Furniture::Param* row = RowOf(*node);
        const Vec3 at = node->localPosition();
        order.push_back({node, row && LiesAtTheBack(*row), at.z, at.y});
    }
    // Stable, so pieces with equal keys keep their present order and do not swap from one call to
    // the next. A piece at depth 0.81 comes before the cat at 0 and is drawn behind it.
    std::stable_sort(order.begin(), order.end(), [](const Standing& a, const Standing& b) {
        if (a.back != b.back) return a.back;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.height > b.height;
    });
    // The nodes were collected beforehand because each move shifts the children's indices.
    // Counting from 1 keeps the shell first, where Shell and the loops over pieces expect it.
    for (size_t k = 0; k < order.size(); ++k)
        order[k].node->SetSiblingIndex(int(k) + 1);
}

float RoomView::ModelY() const {
    const GameObject* body =
        SampleBodies::Exists() ? SampleBodies::Instance().d_sampleBody.TryGet() : nullptr;
    // A body on another layer is not standing in this room, so its height says nothing about it.
    if (!body || body->layer() != CatLayer) return CatSpot.y;
    return body->position().y - WorldOrigin.y;
}

void RoomView::LayTableTops(float modelY) {
    if (!room) return;
    for (const Ref<GameObject>& held : onTableObj) {
        GameObject* top = held.TryGet();
        // A piece may have been destroyed or returned to the pool since it was listed.
        if (!top || !top->activeSelf()) continue;
        Vec3 at = top->localPosition();
        const Vec3 point = ToWorld(at);
        at.z = CatRoom::FreeDepth(point.y, modelY);
        // A smaller z is nearer the front, so the least depth wins: inside areas at 0.2 and 0.1
        // the piece comes to 0.099, unless its own depth is already nearer.
        for (int k = 1; k < room->childCount(); ++k) {
            const GameObject* other = room->GetChild(k);
            const FurnitureArea* area = other->GetComponent<FurnitureArea>();
            if (other != top && other->activeSelf() && area && area->IsInside(point))
                at.z = std::min(at.z, other->localPosition().z - OnTopLift);
        }
        top->SetLocalPosition(at);
    }
    // Sorted once after the loop, so that reordering does not disturb the walk over the children.
    SortPieces();
}

// A piece does not hold its row, so the pool is searched for the object and the key it is filed
// under names the row.
const Entity_Furniture::Param* RoomView::RowOf(const GameObject& piece) const {
    for (const auto& [index, copies] : dic_Furniture)
        for (const Ref<GameObject>& copy : copies)
            if (copy.TryGet() == &piece) return Row(index);
    return nullptr;
}

// Moves the shown piece only; the saved entry is not written here.
void RoomView::MovePiece(int index, Vec3 world) {
    GameObject* piece = GetFurnitureByNum(index);
    const Entity_Furniture::Param* row = piece ? RowOf(*piece) : nullptr;
    if (!row) return;
    const TextureWidget* picture = piece->GetComponent<TextureWidget>();
    // Place sets the facing anew, so it is read back from the picture first: a negative width
    // means mirrored.
    const bool turned = picture && picture->uvRect.z < 0;
    Place(*piece, *row, world, turned ? 1 : 0);
    SortPieces();
}

void RoomView::TurnPiece(int index, int dir) {
    GameObject* piece = GetFurnitureByNum(index);
    const Entity_Furniture::Param* row = piece ? RowOf(*piece) : nullptr;
    // The position goes through world units and back unchanged, so depth and order stay and no
    // sorting is needed.
    if (row) Place(*piece, *row, ToWorld(piece->localPosition()), dir);
}

void RoomView::Select(int index) {
    if (!room) return;
    for (int k = 1; k < room->childCount(); ++k) {
        GameObject* piece = room->GetChild(k);
        const ButtonHelper* helper = piece->GetComponent<ButtonHelper>();
        // Sets every numbered piece, so the one chosen before shrinks back; an index that no shown
        // piece has clears the choice.
        if (helper) piece->SetLocalScale(Vec3(helper->id == index && piece->activeSelf() ? ChosenScale : 1));
    }
}

GameObject* RoomView::PieceAt(Vec2 pixels) const {
    if (!room) return nullptr;
    const Vec2 point = Canvas::ScreenToCanvas(pixels);
    // The frontmost first: the last drawn.
    for (int k = room->childCount() - 1; k >= 1; --k) {
        GameObject* piece = room->GetChild(k);
        const TextureWidget* picture = piece->GetComponent<TextureWidget>();
        if (!picture || !piece->activeInHierarchy()) continue;
        Vec2 corners[4];
        picture->WorldCorners(corners);
        // The picture's whole rectangle counts, its transparent parts included.
        if (PointInQuad(corners, point)) return piece;
    }
    return nullptr;
}

Vec3 RoomView::PointerToWorld(Vec2 pixels) const {
    if (!room) return Vec3(0);
    const Vec2 point = Canvas::ScreenToCanvas(pixels);
    // Undoes the room's shift and zoom, so a point on the floor gives the same world point close
    // up or far.
    const Vec3 local = room->InverseTransformPoint(Vec3(point.x, point.y, 0));
    return ToWorld(Vec3(local.x, local.y, 0));
}

} // namespace mb
