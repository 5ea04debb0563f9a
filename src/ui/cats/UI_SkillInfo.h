#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace mb {

class Label;
class Sprite;
class Unit;

// One skill of a cat: its badge and grade, what it does at that grade, and whether it works now.
class UI_SkillInfo : public Component {
public:
    Ref<Sprite> spr_icon, spr_star, spr_state;
    Ref<Label> lb_text;
    Ref<GameObject> bt_units;
    MB_FIELDS(UI_SkillInfo, MB_FIELD(spr_icon), MB_FIELD(spr_star), MB_FIELD(spr_state), MB_FIELD(lb_text),
              MB_FIELD(bt_units))

    std::shared_ptr<Unit> myUnit;

    void SetSkill(std::shared_ptr<Unit> unit, int abilityIndex, int level, bool isGray);
    void UIOn_Units();
    void OnCloseButton();
};

} // namespace mb
