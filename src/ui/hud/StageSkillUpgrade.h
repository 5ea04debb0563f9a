#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// The sparkle over the screen cat when a skill fish raises its skill's grade: a burst of stars with
// a coloured ring of sparks, blue for grade 4, pink for grade 5 and gold below.
class StageSkillUpgrade : public MethodGroup<StageSkillUpgrade> {
public:
    static constexpr const char* skillUpgrade_og = "UI/Stage/SkillUpgrade";
    // The effect's child whose sparks take the grade's colour.
    static constexpr int ColouredChild = 2;
    // Where the sparkle bursts from: the screen cat's middle, in its holder's canvas units.
    static constexpr Vec3 CatMiddle{0, 150, -1};

    // Made on the first level-up, under the screen cat's holder.
    Ref<GameObject> skillUpgrade;

    static Color GradeColor(int grade);
    // Plays the sparkle over the screen cat in the grade's colour.
    void EfOn_SkillUpgrade(int grade);
    // Sparks still in the air vanish (a new room is shown).
    void ClearSkillUpgrade();
};

} // namespace mb
