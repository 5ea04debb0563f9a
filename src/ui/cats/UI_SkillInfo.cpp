/*
 * Shows one skill of a cat in a popup, taking what it needs from the badge that was pressed.
 * UIOn_SkillInfo reads the skill's id, grade and grey state from that badge before it opens the
 * popup, and SetSkill turns them into icon, star, text and state mark. Grey stands for a skill not
 * in effect throughout.
 */
#include "ui/cats/UI_SkillInfo.h"

#include "economy/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "state/DataManager.h"
#include "ui/cats/CatSkillIcons.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_SkillInfo> registration("UI_SkillInfo",
                                                   {{"UIOn_Units", &UI_SkillInfo::UIOn_Units},
                                                    {"OnCloseButton", &UI_SkillInfo::OnCloseButton}});

constexpr const char* InEffect = "icon_complete";
constexpr const char* NotInEffect = "icon_cancel";

// The grade a star badge shows: the number its sprite name ends with.
int GradeOf(const Sprite* star) {
    // Only the last character counts: star_circle_3 gives 3, and a missing star, an empty name or
    // a name ending in a letter gives 0. Grades must therefore stay single digits.
    if (!star || star->sprite.empty()) return 0;
    const char last = star->sprite.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

} // namespace

void UI_Control::UIOn_SkillInfo(std::shared_ptr<Unit> _unit) {
    // The skill is read from the badge being pressed: its id, its star's grade, and its grey.
    Button* pressed = Button::current();
    // Without a pressed button there is no badge to read, so nothing opens.
    if (!pressed) return;
    GameObject& badge = pressed->gameObject();
    GameObject* icon = badge.TryGetChild(0);
    GameObject* star = badge.TryGetChild(1);
    const Sprite* iconSprite = icon ? icon->GetComponent<Sprite>() : nullptr;
    const bool gray = iconSprite && iconSprite->IsGrayScale();
    const int level = GradeOf(star ? star->GetComponent<Sprite>() : nullptr);
    const int ability = ButtonHelper::IdOf(&badge);
    Open(eGUISetID::SkillInfo, [_unit, ability, level, gray](GameObject& screen) {
        if (auto* popup = screen.GetComponent<UI_SkillInfo>()) popup->SetSkill(_unit, ability, level, gray);
    });
}

void UI_SkillInfo::SetSkill(std::shared_ptr<Unit> unit, int abilityIndex, int level, bool isGray) {
    myUnit = std::move(unit);
    const Entity_Ability::Param* row = AssetManager::Instance().asset_ability.list.Find(abilityIndex);
    // An unknown id leaves the popup's former contents in place, though the unit has already been
    // replaced.
    if (!row) return;
    if (Sprite* icon = spr_icon.TryGet()) {
        icon->SetAtlas(CatSkillIcons::SkillAtlas);
        icon->SetSprite("skill" + std::to_string(row->index));
        icon->GrayScale(isGray);
    }
    if (Sprite* star = spr_star.TryGet()) {
        star->gameObject().SetActive(row->maxLv > 1);
        // A badge without a readable grade arrives as 0 and is raised to 1 for the sprite name;
        // the text below still gets the grade as it came.
        star->SetSprite("star_circle_" + std::to_string(std::max(level, 1)));
        star->GrayScale(isGray);
    }
    SetText(lb_text, DataManager::Instance().GetAbilityTxt(row->index, level, "\n"));
    // The way to the units screen is offered only for a grey skill, with a unit to pass on, and in
    // a stage scene.
    Show(bt_units, myUnit && isGray && SceneFlow::IsStageScene());
    if (Sprite* state = spr_state.TryGet()) state->SetSprite(isGray ? NotInEffect : InEffect);
}

void UI_SkillInfo::UIOn_Units() {
    UI_Control::Instance().UIOn_Units(myUnit);
}

void UI_SkillInfo::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::SkillInfo);
}

} // namespace mb
