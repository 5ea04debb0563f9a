#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "state/SlotCodec.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mb {

class GameObject;
class SpriteRenderer;
class Texture;

// The forest round the field. The edge cells and a second ring behind them carry trees of the theme's
// own models, round crowns mixed with firs, about one in six of the crowns pink or gold; beyond them
// the forest is flat pictures of tree clumps on the cells round the camera's view, recycled as the
// camera moves, so it looks endless while a bounded number of trees exists.
class ForestTrees : public MethodGroup<ForestTrees> {
public:
    // One flat tree, made once and moved from cell to cell.
    struct TreeObj {
        Ref<GameObject> _trans;
        Ref<SpriteRenderer> _spr;
        bool _isEdgeObj = false;
        bool _isActive = false;
        int _curThemeIndex = -1;
        Vector2Int _pos{-10000, -10000};
    };
    // In the spooky and autumn forests a tree stays on its cell until this many are made.
    static constexpr int Max_Trees = 120;

    // Replaces the edge trees for the field's current edge and theme, and the flat trees with them.
    void SetTrees();
    // Drops every tree, the flat ones too (the field is about to change size).
    void DeleteAllTree();
    // Places the flat trees round the ground point the camera looks at.
    void RefreshBgObj(Vec3 _center);
    GameObject* AddNewTree(Vector2Int _pos, bool _isEdge);
    // The picture (and size) of a flat tree for a theme; the cell draws the spooky and autumn mix.
    void SetFarTreeSprite(SpriteRenderer& renderer, int curThemeType, Vector2Int cell);
    GameObject& Tree_Root();

    Ref<GameObject> treeRoot;
    std::vector<TreeObj> trees;

private:
    std::shared_ptr<Texture> ClumpPicture(const std::string& model);
    void PlaceFarTrees(Vec3 center);

    Ref<GameObject> tree_Root;
    std::optional<Vec3> lastCenter_;
    std::map<std::string, std::shared_ptr<Texture>> clumps_;
};

} // namespace mb
