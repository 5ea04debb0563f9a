#pragma once
#include <functional>

namespace mb {

class GameObject;
class Unit;

// The skill badges of a cat in a row, as every cat list shows them: one icon per skill, made from
// the template the first time a row needs it, carrying the skill's index. A skill of several grades
// is lit only while the cat works at the place the skill belongs to, and wears its grade's star.
struct CatSkillIcons {
    static constexpr const char* SkillAtlas = "skills";
    static constexpr const char* StarAtlas = "atlas_ui1";
    static constexpr float Span = 92;

    static void Show(GameObject& row, GameObject* iconTemplate, const Unit& cat,
                     std::function<void()> onClick);
    // Whether the skill of that ability row index shines for the cat now.
    static bool IsLit(int abilityIndex, const Unit& cat);
};

} // namespace mb
