#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace mb {

class Label;
class ParticleSystem;
class Sprite;
class Unit;

// The greeting of a newly arrived cat: a shooting star crosses the night sky over a row of trees
// streaming to the horizon, strikes the ground, and the new cat stands on the grass while its skills
// pop up one by one above it and a line of its story fades in. Until the screen closes the cat waits
// outside the field; then it runs to its place. With more than two cats the reveal may be skipped.
class UI_ShowCat : public Component {
public:
    // The screen's own parts: skill icons (first child), story line (second child), backdrop, skip.
    Ref<GameObject> set_skill;
    Ref<Label> lb_story;
    Ref<GameObject> bg_black, bt_skip;
    Ref<GameObject> icon_skill_og;
    Ref<ParticleSystem> pt_showSkill;
    // The night scene in its window: the sky (trees, star, sparkles, dash), the impact, the grass.
    Ref<GameObject> set_summon, set_sky, grass, ball, tree_og, cat_spot;
    Ref<ParticleSystem> pt_impact, pt_catStar, pt_ball, pt_dash;
    // The plate that names the new cat's breed once it has landed.
    Ref<GameObject> set_name;
    Ref<Label> lb_breed;
    MB_FIELDS(UI_ShowCat, MB_FIELD(set_skill), MB_FIELD(lb_story), MB_FIELD(bg_black), MB_FIELD(bt_skip),
              MB_FIELD(icon_skill_og), MB_FIELD(pt_showSkill), MB_FIELD(set_summon), MB_FIELD(set_sky),
              MB_FIELD(grass), MB_FIELD(ball), MB_FIELD(tree_og), MB_FIELD(cat_spot), MB_FIELD(pt_impact),
              MB_FIELD(pt_catStar), MB_FIELD(pt_ball), MB_FIELD(pt_dash), MB_FIELD(set_name),
              MB_FIELD(lb_breed))

    // One tree of the row: where it stands at the window's edge and at the horizon, and how far
    // along its way it starts.
    struct TreeObj {
        Ref<GameObject> _trans;
        Ref<Sprite> _spr;
        Vec3 _startPos{0}, _targetPos{0};
        float _gap = 0;
    };

    // Stores the cat and starts the reveal over.
    void SetUnit(std::shared_ptr<Unit> unit);
    void Skip();
    void OnStartUI();
    void OnCloseUI();

    const std::shared_ptr<Unit>& ShownUnit() const { return myUnit; }
    const std::vector<TreeObj>& Trees() const { return trees; }
    // Whether the reveal has reached its end and waits for a touch.
    bool IsDone() const { return done; }

protected:
    void Awake() override;

private:
    void BuildTrees();
    // Places one tree at its phase along the way to the horizon; the edge-to-horizon share is given.
    void PlaceTree(TreeObj& tree, float phase, float along) const;
    void ScrollTrees(float t);
    static Routine Show(Ref<UI_ShowCat> self);
    static Routine Flight(Ref<UI_ShowCat> self);
    static Routine ShowSkill(Ref<UI_ShowCat> self);
    static Routine ShowStory(Ref<UI_ShowCat> self);
    GameObject* SkillIcon(int position);

    std::vector<TreeObj> trees;
    Vec3 originBallPos{0};
    std::shared_ptr<Unit> myUnit;
    RoutineHandle coShow;
    bool done = false;
};

} // namespace mb
