#pragma once
#include "engine/core/MethodGroup.h"
#include "state/records/UnitData.h"

namespace mb {

class Unit;

// A cat's skills and hearts: the main skill (the first entry of its skill record) raises what the
// cat supplies at its own kind of work place; the optional support skill (the second) feeds the
// ability table. Heart experience turns into a heart level through the heart sheet.
class Skills : public MethodGroup<Skills> {
public:
    // The heart level of a total, the experience inside that level and what the level needs (0 at
    // the top).
    struct HeartLevel {
        int level = 0;
        int exp = 0;
        int needed = 0;
        bool operator==(const HeartLevel&) const = default;
    };

    // A random main-skill level from 1 to 5, the low ones far likelier.
    int SetUnitSkillLevel() const;
    // Whether this draw grants a support skill (about one in five).
    bool GetUnitSpecialSkillRate() const;
    // Fresh skills into the record; the caller stores the cat list.
    void ResetSkill(UnitData& record);
    // As ResetSkill, with a main skill other than the one the cat has.
    void GetRandomSkill(UnitData& record);
    void ChangeNewSkill(Unit& unit);
    void SkillUpgrade(Unit& unit);
    void CalculateUnitSkill(Unit& unit) const;

    void AddUnitHeart(UnitData& record, int amount);
    HeartLevel GetUnitHeartLevel(const UnitData& record) const { return GetUnitHeartLevel(record._heart); }
    HeartLevel GetUnitHeartLevel(int total) const;

private:
    void DrawSkills(UnitData& record, int leaveOut);
};

} // namespace mb
