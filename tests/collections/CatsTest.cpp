// Cats and kittens numbered, added, repaired and re-rolled; skills, hearts and change tickets.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

class Cats : public CollectionsTest {};

constexpr int SupportJar = 1100, SupportPhoto = 1101;

// True if the cat holds either support skill, at whatever place in its skill list.
bool HasSupport(const UnitData& cat) {
    return cat._skill.Contains(SupportJar) || cat._skill.Contains(SupportPhoto);
}

TEST_F(Cats, NumbersFillTheCountThenGoAboveTheHighest) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dm().AddUnitData(0, -1, false)->_index, i);
    // Removes the middle cat behind the manager's back, leaving 0 and 2. The list is therefore
    // saved by hand, as the slot is compared with memory at the end.
    std::erase_if(game().ltUnitData, [](const auto& cat) { return cat->_index == 1; });
    dm().SaveUnitData();
    // Drops the remembered maximum so that it is worked out anew. The count of two cats would
    // suggest 2, which is taken, so the answer is one above the highest.
    dm()._maxUnitIndex = -1;
    EXPECT_EQ(dm().MaxUnitIndex(), 3) << "two cats, but index 2 is taken";

    // Kittens are numbered from 5000, apart from cats, and each getter finds only its own kind:
    // 5000 is no cat and 2 is no kitten.
    auto first = dm().AddKittyData(1, -1), second = dm().AddKittyData(1, -1);
    EXPECT_EQ(first->_index, 5000);
    EXPECT_EQ(second->_index, 5001);
    EXPECT_TRUE(second->_skill.Empty());
    EXPECT_EQ(dm().GetKittyData(5001), second);
    EXPECT_EQ(dm().GetUnitData(5000), nullptr);
    EXPECT_EQ(dm().GetKittyData(2), nullptr);
    EXPECT_EQ(dm().GetUnitData(2)->_index, 2);
    ExpectSlotMatchesMemory();
}

TEST_F(Cats, TheFirstCatHasTheBoardSkillAndEveryNewSupportSkillCountsAtOnce) {
    // The last argument marks the first cat, which gets a fixed skill, 1000 at level 2, instead of
    // a draw.
    auto first = dm().AddUnitData(0, -1, true);
    EXPECT_EQ(first->_skill, (OrderedMap<int, int>{{1000, 2}}));
    EXPECT_EQ(first->_room_floor, 0);
    EXPECT_EQ(first->_room_wall, 1);

    int supported = 0;
    // Skills are drawn at random, so cats without a support skill are passed over, and the count
    // after the loop makes sure that the support checks ran at all.
    for (int i = 0; i < 40; ++i) {
        auto cat = dm().AddUnitData(1, -1, false);
        ASSERT_GE(cat->_skill.Size(), 1u);
        EXPECT_NE(cat->_skill.begin()->first, 1009) << "event skills are never drawn";
        if (!HasSupport(*cat)) continue;
        ++supported;
        // The map keeps the order of insertion and the support skill is added after the main one,
        // so it is the last entry.
        int support = std::prev(cat->_skill.end())->first;
        EXPECT_EQ(std::prev(cat->_skill.end())->second, 1);
        // The cat's own support skill is in the table the moment it joins.
        EXPECT_GT(dm().dic_abilitiy[support], 0) << "cat " << cat->_index;
    }
    EXPECT_GT(supported, 0) << "no support skill in forty draws";
    ExpectSlotMatchesMemory();
}

TEST_F(Cats, BodyTypesFollowTheRunningSeason) {
    // Sets gather the distinct results; 200 draws make it very unlikely that a possible body is
    // missed. Without a running season there are three bodies, and season 7 adds body 3.
    std::set<int> inactive, seven;
    for (int i = 0; i < 200; ++i)
        inactive.insert(dm().GetRandomBodyType(-1));
    EXPECT_EQ(inactive, (std::set<int>{0, 1, 2}));
    game().seasonEvent._isActive = true;
    game().seasonEvent._index = 7;
    for (int i = 0; i < 200; ++i)
        seven.insert(dm().GetRandomBodyType(-1));
    EXPECT_EQ(seven, (std::set<int>{0, 1, 2, 3}));
    // The last candidate passed over wraps to the first.
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(dm().GetRandomBodyType(3), 3);
}

TEST_F(Cats, TheRepairKeepsCatsOfKitchensTablesAndTheStorageOnly) {
    // CatAt stands the cat at the work of that number. The cats at works 0 and 112 survive the
    // repair; the one at 3 and the one whose work is 999 are removed.
    auto kitchen = CatAt(0, dm().AddUnitData(0, -1, false));
    auto storage = CatAt(112, dm().AddUnitData(0, -1, false));
    auto rest = CatAt(3, dm().AddUnitData(0, -1, false));
    auto lost = dm().AddUnitData(0, 999, false);
    auto kitten = dm().AddKittyData(0, 999);
    dm().CheckUnitData();
    std::vector<int> left;
    for (const auto& cat : game().ltUnitData)
        left.push_back(cat->_index);
    EXPECT_EQ(left, (std::vector<int>{kitchen->_data->_index, storage->_data->_index}));
    // The kitten points at the same 999 as the lost cat but is kept, as the repair does not judge
    // kittens by their work.
    EXPECT_EQ(dm().GetKittyData(kitten->_index), kitten);
    ExpectSlotMatchesMemory();
}

TEST_F(Cats, ANewCatIsAnotherBodyWithNewSkillsAndBareSlots) {
    auto unit = CatAt(1, dm().AddUnitData(1, -1, false));
    // Filled slots let the loop show that a change of cat empties them. They are written directly,
    // so the save has to follow by hand.
    unit->_data->_equipSlot = {101, 201, 0, 401};
    dm().SaveUnitData();
    for (int i = 0; i < 10; ++i) {
        int before = unit->_data->_type;
        dm().ChangeNewUnit(*unit);
        EXPECT_NE(unit->_data->_type, before);
        EXPECT_EQ(unit->_data->_equipSlot, (std::vector<int>(4, 0)));
        // The table always holds exactly the support skills the cats have now.
        int supports = 0;
        // Counts the cats holding a support skill after the change. The ability table must be
        // above zero exactly when there is one, so neither an old skill's share may linger nor a
        // new one be left out.
        for (const auto& cat : game().ltUnitData)
            supports += HasSupport(*cat);
        float table = dm().dic_abilitiy[SupportJar] + dm().dic_abilitiy[SupportPhoto];
        EXPECT_EQ(table > 0, supports > 0);
    }
    // Ten changes give ten cloud saves and ten body notices, one of each per change.
    EXPECT_EQ(Count("cloud save"), 10);
    EXPECT_EQ(Count("body " + std::to_string(unit->_data->_index)), 10);
    ExpectSlotMatchesMemory();

    // A fixed look of a type no row has changes nothing at all.
    int type = unit->_data->_type;
    dm().ChangeNewLook(*unit, 42);
    EXPECT_EQ(unit->_data->_type, type);
    EXPECT_EQ(Count("cloud save"), 10);
    auto skills = unit->_data->_skill;
    // A look with a row changes the body alone: the skills stay, and one more cloud save makes
    // eleven.
    dm().ChangeNewLook(*unit, 3);
    EXPECT_EQ(unit->_data->_type, 3);
    EXPECT_EQ(unit->_data->_skill, skills);
    EXPECT_EQ(Count("cloud save"), 11);
    ExpectSlotMatchesMemory();
}

TEST_F(Cats, TheMainSkillCountsOnlyAtItsOwnKindOfWork) {
    auto cat = std::make_shared<UnitData>();
    cat->_skill = {{1000, 3}};
    auto unit = CatAt(1, cat);
    dm().CalculateUnitSkill(*unit);
    // 20 x the third level factor (3) percent.
    EXPECT_FLOAT_EQ(unit->_skillFactor_normal, 1.6f);
    // The second cat is there just to supply work 0. Skill 1000 does not belong to that work, so
    // the factor falls back to 1.
    unit->_work = CatAt(0, std::make_shared<UnitData>())->_work;
    dm().CalculateUnitSkill(*unit);
    EXPECT_FLOAT_EQ(unit->_skillFactor_normal, 1.0f);

    // Level 5 is the top, so the upgrade leaves the level as it is.
    unit->_data->_skill = {{1001, 5}};
    dm().SkillUpgrade(*unit);
    EXPECT_EQ(*unit->_data->_skill.Find(1001), 5);
    EXPECT_EQ(Count("cloud save"), 1) << "saved and sent at the top level too";

    for (int i = 0; i < 50; ++i) {
        dm().GetRandomSkill(*unit->_data);
        EXPECT_NE(unit->_data->_skill.begin()->first, 1001);
        // Puts the old skill back, so that each draw has the same main skill to avoid.
        unit->_data->_skill = {{1001, 1}};
    }
}

TEST_F(Cats, SkillsKeepTheOrderTheyWereDrawnIn) {
    // The main skill was drawn first though its row comes after the second entry's.
    constexpr int Juice = 1002, Soup = 1001;
    auto cat = std::make_shared<UnitData>();
    // Juice goes in first although its number is higher. A map sorted by key would put Soup in
    // front and make it the main skill.
    cat->_skill[Juice] = 2;
    cat->_skill[Soup] = 1;
    // Added to the saved cats so that UpdateAbilityAll takes its skills into account.
    game().ltUnitData.push_back(cat);
    auto unit = CatAt(7, cat);

    dm().CalculateUnitSkill(*unit);
    EXPECT_GT(unit->_skillFactor_normal, 1.0f) << "the juice skill counts at the juice stand";
    dm().SkillUpgrade(*unit);
    // An upgrade raises the first entry, from 2 to 3, and leaves the second at 1.
    EXPECT_EQ(*cat->_skill.Find(Juice), 3);
    EXPECT_EQ(*cat->_skill.Find(Soup), 1);
    dm().UpdateAbilityAll();
    EXPECT_GT(dm().dic_abilitiy[Soup], 0) << "the second entry feeds the table";
    // The main skill works through the unit's own factor, so it must not appear in the shared
    // table as well.
    EXPECT_EQ(dm().dic_abilitiy[Juice], 0);
    for (int i = 0; i < 20; ++i) {
        dm().GetRandomSkill(*cat);
        EXPECT_NE(cat->_skill.begin()->first, Juice) << "a new main skill differs from the old one";
        cat->_skill = {{Juice, 2}, {Soup, 1}};
    }

    // The saved form has to keep the order too, or a cat would come back with another main skill;
    // the first key is checked for that reason.
    auto reloaded = DecodeSlotValue<OrderedMap<int, int>>(EncodeSlotValue(cat->_skill));
    EXPECT_EQ(reloaded, cat->_skill);
    EXPECT_EQ(reloaded.begin()->first, Juice);
}

TEST_F(Cats, HeartLevelsWalkTheHeartSheet) {
    // Rows need 0, 10, 20, 40, ... 450: 1410 in all.
    struct Case {
        int total;
        // Holds the level, the hearts gathered within it and the hearts needed for the next. A
        // total of 35 pays 10 and 20, reaching level 3 with 5 of 40. At 1410 level 10 is reached
        // and the need is 0; 1425 just carries 15 over.
        Skills::HeartLevel level;
    } cases[] = {
        {0, {1, 0, 10}}, {10, {2, 0, 20}}, {35, {3, 5, 40}}, {1410, {10, 0, 0}}, {1425, {10, 15, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(dm().GetUnitHeartLevel(c.total), c.level) << c.total;
    auto cat = dm().AddUnitData(0, -1, false);
    // The total is stored in full even beyond the 1410 that the sheet can use.
    dm().AddUnitHeart(*cat, 5000);
    EXPECT_EQ(cat->_heart, 5000);
    ExpectSlotMatchesMemory();
}

TEST_F(Cats, ChangeTicketsStopAtTheCapAndMailTheRest) {
    dm().AddChangeTicket(0, 98);
    // 98 + 5 = 103, so the count stops at 99 and the other 4 go out by mail.
    dm().AddChangeTicket(0, 5);
    EXPECT_EQ(dm().GetChangeTicketNormalCount(), 99);
    ASSERT_EQ(game().ltMailData.size(), 1u);
    EXPECT_EQ(game().ltMailData[0]->_rewardType, 1401);
    EXPECT_EQ(game().ltMailData[0]->_rewardValue, 4);
    dm().AddChangeTicket(2, 5);
    EXPECT_EQ(dm().GetChangeTicketSpecialCount(), 0);

    // Asking for the count of a limited ticket creates its entry at 0, and a refused use leaves
    // that entry in place.
    EXPECT_EQ(dm().GetLimitedChangeTicketCount(1503), 0);
    EXPECT_EQ(game().ticket_limitedChange.count(1503), 1u);
    EXPECT_FALSE(dm().ConsumeChangeTicketLimited(1503));
    EXPECT_EQ(game().ticket_limitedChange.count(1503), 1u);
    // 1401 is not a limited ticket: the count answers -1 rather than 0, and adding is refused.
    EXPECT_EQ(dm().GetLimitedChangeTicketCount(1401), -1);
    EXPECT_FALSE(dm().AddChangeLimitedTicket(1401, 1));

    EXPECT_TRUE(dm().AddChangeLimitedTicket(1507, 1));
    // Using the last ticket removes the entry, unlike the refused use of 1503 above.
    EXPECT_TRUE(dm().ConsumeChangeTicketLimited(1507));
    EXPECT_EQ(game().ticket_limitedChange.count(1507), 0u) << "an emptied entry goes";
    EXPECT_TRUE(dm().ConsumeChangeTicketNormal());
    // No special ticket is held, so the use is refused.
    EXPECT_FALSE(dm().ConsumeChangeTicketSpecial());
    EXPECT_EQ(dm().GetChangeTicketNormalCount(), 98);
    ExpectSlotMatchesMemory();
}

} // namespace
