#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "stage/EdgePiece.h"
#include "state/SlotCodec.h"

#include <array>
#include <vector>

namespace mb {

class GameObject;

// The stage's field: which cells the forest size gives, and the ground drawn under them. Every
// change of the cells or of the works standing on them rebuilds the ground whole: one floor tile
// per cell, and the edge pieces that close it off against the forest.
class StageField : public MethodGroup<StageField> {
public:
    // Cell steps of a neighbourhood, in the fixed order every rule reads by index: up, right,
    // down, left, then right-up, right-down, left-down, left-up.
    static constexpr int Neighbours = 8;
    static constexpr int Sides = 4;
    // A cell measures this many world units; cell (0, 0) stands at the origin.
    static constexpr float CellSize = 1.5f;
    // Tiles up to this index make the first floor group, later ones the second.
    static constexpr int LastFirstGroupTile = 16;
    // The layer of the places' tap boxes: taps pick a place's cell through them, nothing else hits them.
    static constexpr int PlaceTapLayer = 10;

    static Vec3 CellCentre(Vector2Int cell) { return Vec3(CellSize * cell.x, 0, CellSize * cell.y); }
    static Vector2Int CellOf(Vec3 world);
    // The floor tile and its quarter turns for a cell, by the work standing on it.
    static std::pair<int, int> TileOf(Vector2Int cell);
    static void GetAroundArea(Vector2Int center, std::array<Vector2Int, Neighbours>& outArea);
    static void GetAroundArea_Perpendicular(Vector2Int center, std::array<Vector2Int, Sides>& outArea);
    static bool IsContinuousNumber(int a, int b) { return b == a + 1 || a == (b + 1) % Sides; }
    // A yaw of 180, 270, 0 or 90 degrees for the indices 0 to 3; any other leaves it alone.
    static void PerpendicularRotation(int index, GameObject& trans);
    // The edge piece that closes the field off at a forest cell beside it, if one serves.
    static std::optional<EdgePiece> EdgePieceAt(Vector2Int outside, const std::vector<Vector2Int>& fieldData);

    // Reads the cells of the current forest size into the player state's field lists.
    void LoadColorMap();
    int ColorMapCount() const;
    // Rebuilds the ground, edgeArea and aroundField. Callers rebake the navigation after it.
    void SetFieldAll(bool changeThemeGround);
    // The theme screen's choice: stored, then the ground takes it; to or from the Halloween forest
    // the whole field is rebuilt.
    void ChangeThemeType(int type);
    static constexpr int HalloweenTheme = 4;
    void SetField(Vector2Int targetPos, const std::vector<Vector2Int>& fieldData, GameObject& parentField,
                  GameObject& parentEdge);
    GameObject* AddBaseTile(int index, GameObject& fieldParent);

    // Children: 0 the floor of tiles 0-16, 1 the floor of later tiles, 2 the edge pieces.
    Ref<GameObject> ground;
    // The land beyond the edges, made with the first ground and kept for the stage's life.
    Ref<GameObject> beyond;
    // The forest cells touching the field, each once.
    std::vector<Vector2Int> edgeArea;
    // The field cells whose right-down neighbour is forest.
    std::vector<Vector2Int> aroundField;

private:
    void AddEdgePiece(Vector2Int outside, const std::vector<Vector2Int>& fieldData, GameObject& parentEdge);
};

} // namespace mb
