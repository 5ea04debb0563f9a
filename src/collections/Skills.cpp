/*
 * Draws, upgrades and applies a cat's skills, and turns heart experience into levels. A draw fills
 * the cat's skill record from the ability sheet; CalculateUnitSkill then turns the record's first
 * entry into the factor on the cat's work. ResetSkill and GetRandomSkill change only a record and
 * leave saving to the caller, while ChangeNewSkill and SkillUpgrade work on a live cat and also
 * save and refresh its factor.
 */
#include "collections/Skills.h"

#include "economy/FlowPort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "foundation/RandomHelpers.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int MainSkillType = 101;
constexpr int SupportSkillType = 102;
constexpr int SupportSkillLevel = 1;
constexpr int Draws = 1000;
// A draw of 0..999 at or below a bound gives that bound's level; above the last, the top level.
constexpr std::pair<int, int> LevelBounds[] = {{400, 1}, {700, 2}, {900, 3}, {980, 4}};
constexpr int SupportAbove = 800;

// Rows with an eventType other than 0 never enter a draw. Passing -1 as `leaveOut` is how callers
// ask for nothing to be left out.
std::vector<const Entity_Ability::Param*> Candidates(int type, int leaveOut) {
    std::vector<const Entity_Ability::Param*> rows;
    for (const Entity_Ability::Param* row : AssetManager::Instance().asset_ability.list)
        if (row->type == type && row->eventType == 0 && row->index != leaveOut) rows.push_back(row);
    return rows;
}

const Entity_Ability::Param* Pick(const std::vector<const Entity_Ability::Param*>& rows) {
    if (rows.empty()) return nullptr;
    return rows[size_t(RandomHelpers::GetRandom(int(rows.size())))];
}

} // namespace

// The bounds are tried in rising order and the first that fits wins. A draw of 400 gives level 1,
// 401 gives level 2, and 981 to 999 give the top level, 19 draws in 1000.
int Skills::SetUnitSkillLevel() const {
    int r = RandomHelpers::GetRandom(Draws);
    for (auto [bound, level] : LevelBounds)
        if (r <= bound) return level;
    return MAX::SKILLLEVEL;
}

bool Skills::GetUnitSpecialSkillRate() const {
    return RandomHelpers::GetRandom(Draws) > SupportAbove;
}

void Skills::DrawSkills(UnitData& record, int leaveOut) {
    auto mains = Candidates(MainSkillType, leaveOut);
    record._skill.Clear();
    // The main skill goes in before the support skill because the other methods read the main one
    // as the first entry.
    if (const Entity_Ability::Param* main = Pick(mains)) record._skill[main->index] = SetUnitSkillLevel();
    if (!GetUnitSpecialSkillRate()) return;
    if (const Entity_Ability::Param* support = Pick(Candidates(SupportSkillType, -1))) {
        record._skill[support->index] = SupportSkillLevel;
        DataManager::Instance().UpdateAbilityAll();
    }
}

void Skills::ResetSkill(UnitData& record) {
    DrawSkills(record, -1);
}

void Skills::GetRandomSkill(UnitData& record) {
    // The present main skill is read before DrawSkills clears the record; an empty record leaves
    // nothing out.
    DrawSkills(record, record._skill.Empty() ? -1 : record._skill.begin()->first);
}

void Skills::ChangeNewSkill(Unit& unit) {
    DataManager& dm = DataManager::Instance();
    GetRandomSkill(*unit._data);
    // A support skill lost in the re-roll leaves the table as well.
    dm.UpdateAbilityAll();
    // The factor is worked out from the record, so this has to follow the re-roll.
    CalculateUnitSkill(unit);
    dm.SaveUnitData();
    FlowPort::Current().CloudSaveNextFrame();
}

void Skills::SkillUpgrade(Unit& unit) {
    DataManager& dm = DataManager::Instance();
    auto& skills = unit._data->_skill;
    // Only the first entry, the main skill, is raised, and it stops at the top level; a support
    // skill keeps its level.
    if (!skills.Empty() && skills.begin()->second < MAX::SKILLLEVEL) ++skills.begin()->second;
    dm.SaveUnitData();
    FlowPort::Current().CloudSaveNextFrame();
    CalculateUnitSkill(unit);
}

void Skills::CalculateUnitSkill(Unit& unit) const {
    // Starting from 1 means every early return below leaves the cat with no bonus instead of an
    // old one.
    unit._skillFactor_normal = 1;
    auto work = unit._work.lock();
    if (!work || !unit._data || unit._data->_skill.Empty()) return;
    auto [index, level] = *unit._data->_skill.begin();
    const Entity_Ability::Param* row = AssetManager::Instance().asset_ability.list.Find(index);
    // The bonus counts only at the work place the skill names; elsewhere the factor stays 1.
    if (!row || row->subIndex != work->Index()) return;
    // The ability value is a percentage: 25 gives a factor of 1.25.
    unit._skillFactor_normal += DataManager::Instance().GetAbilityValue(row, level) * 0.01f;
}

void Skills::AddUnitHeart(UnitData& record, int amount) {
    record._heart += amount;
    DataManager::Instance().SaveUnitData();
}

// Each row's exp is the cost of one level, not a running total. With rows of 10 and 20, a total of
// 25 pays the first and returns level 1 with 15 of 20, while 30 pays both and returns level 2 with
// 0 left and 0 needed.
Skills::HeartLevel Skills::GetUnitHeartLevel(int total) const {
    int level = 0;
    for (const Entity_UnitHeart::Param* row : AssetManager::Instance().asset_unitHeart.list) {
        if (total - row->exp < 0) return {level, total, row->exp};
        total -= row->exp;
        ++level;
    }
    return {level, total, 0};
}

} // namespace mb
