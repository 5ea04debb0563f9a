#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/sheets/Entity_Furniture.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace mb {

class Camera;
class GameObject;
class UiTexture;
class Unit;

// A cat's own little room on the cat screen (content/templates/UI/Cats/RoomView.xml): the wall and
// the floor it chose, tiled from their textures, its furniture where it saved each piece, and the
// screen cat standing among them. The cat stands in the room's world, far from the town on a layer
// of its own, and the extra camera shows it in the catView among the pieces. Wall pieces and carpets
// lie at the back; the other pieces and the cat's view are drawn from the back of the room to the
// front, so a piece nearer the front hides the cat. The room shows 0.72 x 0.9 of the room's world, a
// thousand canvas units to the unit, its centre at the room's origin.
class RoomView : public Component {
public:
    static constexpr float Width = 720, Height = 900, UnitsPerWorld = 1000;
    // Where the room's world stands, and the layer only the extra camera draws there.
    static inline const Vec3 WorldOrigin{290, 0, 0};
    static constexpr int CatLayer = 15;
    static constexpr const char* CatLayerName = "focus";
    // The floor begins below this world height.
    static constexpr float FloorTop = -0.13f;
    // Where the screen cat stands.
    static inline const Vec3 CatSpot{0, -0.26f, 0};
    // Saved pieces farther back or nearer than these are brought to depth 0.
    static constexpr float FarthestZ = 8.9f, NearestZ = -9.7f;
    // The room shell's children: the backdrop, the floor and the wall, by furniture type.
    static constexpr int FloorChild = 1, WallChild = 2;
    static constexpr int DefaultFloor = 0, DefaultWall = 1;

    // Child 0 is the shell; every further child is a furniture piece, or the cat's view.
    Ref<GameObject> room;
    Ref<GameObject> catView;
    MB_FIELDS(RoomView, MB_FIELD(room), MB_FIELD(catView))

    // The pieces shown whose row stands on a table, for the cat screen.
    std::vector<Ref<GameObject>> onTableObj;

    // The room view of the cat screen, while one is loaded.
    static RoomView* Current();

    // The cat screen opens (on) or closes: the screen cat is dressed as the cat and stands in the
    // room's world, or is parked again.
    static void PlaceCat(bool on, Unit& unit);
    // The room's world point a room point stands at, and back.
    static Vec3 InWorld(Vec3 roomPoint) { return WorldOrigin + roomPoint; }
    void SetFocusUnit(const std::shared_ptr<Unit>& unit) { focusUnit = unit; }
    const std::shared_ptr<Unit>& FocusUnit() const { return focusUnit; }
    // Shows the screen cat through the camera among the pieces, fitted to the room's zoom; none hides it.
    void ShowCatView(Camera* camera);
    bool ShowsCat() const;
    // Where a point of the room's world is seen on the canvas, through the cat's view.
    Vec3 CatToCanvas(Vec3 world) const;

    // Rebuilds the focus cat's room from its record and shows it. Pieces without a row, or whose
    // row is no longer shown, are dropped from the record, and the pieces shown are numbered by
    // their place in the list that is saved.
    void ShowRoomOn();
    void ShowRoomOff();
    // A free copy of the row's piece in the room, or none when it has no picture.
    GameObject* GetFurniture(const Entity_Furniture::Param& row);
    // The row's floor or wall texture, tiled over its surface; cached, a missing one as none.
    std::shared_ptr<UiTexture> GetRoomTex(const Entity_Furniture::Param& row);
    // Lays the row's texture on the surface of its type (1 floor, 2 wall).
    void SetRoomColor(const Entity_Furniture::Param& row);
    void SetRoomColor(int assetIndex);
    // A new piece for the room's editing, numbered f_Index (-1: after the saved ones), standing at
    // a random place along the back of the floor.
    GameObject* PutFurniture(const Entity_Furniture::Param& row, int f_Index);
    // The shown piece numbered index, or none.
    GameObject* GetFurnitureByNum(int index) const;
    // Orders the pieces and the cat from the back of the room to the front: carpets and wall pieces
    // first, then by depth (the world z; the cat's is 0), the farther first, then the higher first.
    void SortPieces();
    // The world height the screen cat's body stands at in the room, which a free-standing piece's
    // depth is measured from: a kitten stands a little higher than a cat. The cat's spot while no
    // cat stands in the room.
    float ModelY() const;
    // Lays every table-top piece at the depth of its height, and just in front of each other piece
    // whose area it stands in, so that a vase set on a table shows on it.
    void LayTableTops(float modelY);

    // Close up, the room is drawn larger round the cat, its floor's front edge kept at the foot of the
    // view, so that the cat is seen well while it is dressed or fed; far, the whole room shows for its
    // editing. The view glides from one to the other, or goes at once.
    void SetCloseUp(bool on, bool atOnce);
    float Zoom() const { return zoom_; }

    // The room's editing: the piece numbered index moved (to a world point of the room) or turned
    // (an odd facing shows its other side), the piece chosen shown a little larger, and the shown
    // piece under a window point, or none.
    void MovePiece(int index, Vec3 world);
    void TurnPiece(int index, int dir);
    void Select(int index);
    GameObject* PieceAt(Vec2 pixels) const;
    // A window point as a point of the room's world (z 0).
    Vec3 PointerToWorld(Vec2 pixels) const;

    // Where a point of the room's world stands in the view, in canvas units from its centre.
    static Vec3 ToView(Vec3 world) { return {world.x * UnitsPerWorld, world.y * UnitsPerWorld, world.z}; }
    static Vec3 ToWorld(Vec3 view) { return {view.x / UnitsPerWorld, view.y / UnitsPerWorld, view.z}; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The floor or wall row of the record's index; a row no longer shown is replaced by the default
    // (true: the record changed).
    bool ResolveSurface(int& index, int fallback);
    void Place(GameObject& piece, const Entity_Furniture::Param& row, Vec3 world, int dir);
    GameObject* Shell() const;
    const Entity_Furniture::Param* RowOf(const GameObject& piece) const;
    void ApplyZoom();
    // The cat's view keeps its place and size on the canvas whatever the room's zoom, and the camera
    // frames the room's world as the room is drawn: larger about the floor's front edge.
    void FitCatView();

    static inline RoomView* current_ = nullptr;
    std::optional<int> maskBefore_;
    float zoom_ = 1, zoomTarget_ = 1;
    std::shared_ptr<Unit> focusUnit;
    std::map<int, std::vector<Ref<GameObject>>> dic_Furniture;
    std::map<int, std::shared_ptr<UiTexture>> dic_texRoom;
};

} // namespace mb
