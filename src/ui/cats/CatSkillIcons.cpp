/*
 * Fills a row with one badge per skill of a cat, greyed while the skill has no effect where the
 * cat works. Show reuses the icons the row already has and makes more from the template only when
 * they run out, so the same row can be filled again for another cat. IsLit decides the greying and
 * can be asked separately.
 */
#include "ui/cats/CatSkillIcons.h"

#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/GuiHelpers.h"

namespace mb {
namespace {

Sprite* SpriteOf(GameObject& icon, const char* child) {
    GameObject* at = icon.Find(child);
    return at ? at->GetComponent<Sprite>() : nullptr;
}

} // namespace

// Abilities with a single level, or without a table row, are always lit. A graded one is lit only
// while the cat has a work whose asset index equals the ability's subIndex; a cat without work
// shows it grey.
bool CatSkillIcons::IsLit(int abilityIndex, const Unit& cat) {
    const Entity_Ability::Param* row = AssetManager::Instance().asset_ability.list.Find(abilityIndex);
    if (!row || row->maxLv <= 1) return true;
    std::shared_ptr<Work> work = cat._work.lock();
    return work && work->_asset && work->_asset->index == row->subIndex;
}

void CatSkillIcons::Show(GameObject& row, GameObject* iconTemplate, const Unit& cat,
                         std::function<void()> onClick) {
    // Hiding everything first takes care of leftovers: a row with 3 icons refilled for a cat with
    // 2 skills keeps the third hidden, and a cat without data leaves the row blank.
    for (int i = 0; i < row.childCount(); ++i)
        row.GetChild(i)->SetActive(false);
    if (!cat._data) return;
    int position = 0;
    for (const auto& [skill, grade] : cat._data->_skill) {
        GameObject* icon = row.TryGetChild(position);
        if (!icon && iconTemplate) {
            icon = GameObject::Instantiate(*iconTemplate, &row);
            icon->SetName("skill" + std::to_string(position));
            icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX2(position, Span, 0));
            if (!icon->GetComponent<ButtonHelper>()) icon->AddComponent<ButtonHelper>();
            // Bound only when the icon is made; a reused icon keeps its first handler, so onClick
            // should find the cat from the row, not capture it.
            if (Button* button = icon->GetComponent<Button>()) button->onClick.Add(onClick);
        }
        ++position;
        // With no icon left and no template to copy, the remaining skills are not shown.
        if (!icon) break;
        icon->SetActive(true);
        // Rewritten on each fill, so a handler reads the skill shown now.
        if (ButtonHelper* id = icon->GetComponent<ButtonHelper>()) id->id = skill;
        const Entity_Ability::Param* ability = AssetManager::Instance().asset_ability.list.Find(skill);
        const bool graded = ability && ability->maxLv > 1;
        const bool lit = IsLit(skill, cat);
        if (Sprite* badge = SpriteOf(*icon, "icon")) {
            badge->SetAtlas(SkillAtlas);
            badge->SetSprite("skill" + std::to_string(skill));
            badge->GrayScale(!lit);
        }
        if (Sprite* star = SpriteOf(*icon, "star")) {
            star->gameObject().SetActive(graded);
            star->SetAtlas(StarAtlas);
            star->SetSprite("star_circle_" + std::to_string(grade));
            star->GrayScale(!lit);
        }
    }
}

} // namespace mb
