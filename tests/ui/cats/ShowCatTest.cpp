// The new cat's greeting: its skills in a centred row, a star only on skills of several grades, the
// story line of its first skill's grade, the skip button only for a player who has seen it before,
// and a second greeting starting over from the top.
#include "cats/ScreenCatsFixture.h"
#include "engine/core/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/cats/UI_ShowCat.h"

#include <vector>

namespace mb {
namespace {

constexpr int Ginger = 23;
// A work place's know-how of ten grades, another one, and a talent of one grade.
constexpr int KnowHow = 0, OtherKnowHow = 1, Talent = 1100;
// Long enough for the star to land and three skills to show.
constexpr double WholeReveal = 10;

class ShowCatTest : public ScreenCatsFixture {
protected:
    UI_ShowCat* Open(OrderedMap<int, int> skills, int cats) {
        GameObject* screen = Templates::Instantiate("UI/Unit/set_showCat");
        UI_ShowCat* reveal = screen ? screen->GetComponent<UI_ShowCat>() : nullptr;
        if (!reveal) return nullptr;
        std::shared_ptr<Unit> cat = factory->SetUnit(Record(Ginger, 1));
        cat->_data->_skill = std::move(skills);
        auto& saved = DataManager::Instance().mGameData.ltUnitData;
        saved.clear();
        for (int i = 0; i < cats; ++i)
            saved.push_back(Record(Ginger, i + 1));
        reveal->OnStartUI();
        reveal->SetUnit(cat);
        return reveal;
    }
    static std::vector<float> ShownIconsX(UI_ShowCat& reveal) {
        std::vector<float> xs;
        GameObject& row = *reveal.set_skill;
        for (int i = 0; i < row.childCount(); ++i)
            if (row.GetChild(i)->activeSelf()) xs.push_back(row.GetChild(i)->localPosition().x);
        return xs;
    }
};

TEST_F(ShowCatTest, SkillsStandInACentredRowWithStarsOnlyWhereThereAreGrades) {
    struct Case {
        OrderedMap<int, int> skills;
        std::vector<float> xs;
        std::string story;
    };
    const Case cases[] = {
        {{}, {}, "story_summon1"},
        {{{KnowHow, 3}}, {0}, "story_summon3"},
        {{{KnowHow, 2}, {OtherKnowHow, 4}, {Talent, 1}}, {-100, 0, 100}, "story_summon2"},
    };
    for (const Case& c : cases) {
        UI_ShowCat* reveal = Open(c.skills, 3);
        ASSERT_TRUE(reveal);
        Frames(2);
        EXPECT_EQ(reveal->lb_story->text, Localization::Get(c.story));
        Seconds(WholeReveal);
        EXPECT_TRUE(reveal->IsDone());
        EXPECT_EQ(ShownIconsX(*reveal), c.xs);
        GameObject& row = *reveal->set_skill;
        int position = 0;
        for (const auto& [skill, level] : c.skills) {
            GameObject* star = row.GetChild(position++)->GetChild(1);
            EXPECT_EQ(star->activeSelf(), skill != Talent) << "skill " << skill;
        }
        EXPECT_TRUE(reveal->grass->activeSelf()) << "the cat stands on the grass";
        EXPECT_FALSE(reveal->bg_black->activeSelf()) << "a touch anywhere may close it now";
        reveal->OnCloseUI();
        EXPECT_FALSE(reveal->set_summon->activeSelf());
        GameObject::Destroy(&reveal->gameObject());
        Frames(1);
    }
}

TEST_F(ShowCatTest, OnlyAPlayerWithMoreThanTwoCatsMaySkipAndOnlyUntilTheSkillsShow) {
    for (int cats : {1, 2, 3}) {
        UI_ShowCat* reveal = Open({{KnowHow, 1}}, cats);
        ASSERT_TRUE(reveal);
        EXPECT_EQ(reveal->bt_skip->activeSelf(), cats > 2) << cats << " cats";
        Seconds(WholeReveal);
        EXPECT_FALSE(reveal->bt_skip->activeSelf()) << cats << " cats";
        GameObject::Destroy(&reveal->gameObject());
        Frames(1);
    }
}

TEST_F(ShowCatTest, ASecondCatStartsTheGreetingOverAndTheTreesKeepTheirOrder) {
    UI_ShowCat* reveal = Open({{KnowHow, 1}}, 3);
    ASSERT_TRUE(reveal);
    Seconds(4);
    const Vec3 risen = reveal->set_sky->localPosition();
    std::shared_ptr<Unit> second = factory->SetUnit(Record(Ginger, 2));
    reveal->SetUnit(second);
    EXPECT_LT(reveal->set_sky->localPosition().y, risen.y) << "the sky is back at its start";
    EXPECT_EQ(reveal->ShownUnit(), second);
    EXPECT_FALSE(reveal->grass->activeSelf());
    // Trees near the horizon are drawn behind those near the edge.
    for (const UI_ShowCat::TreeObj& tree : reveal->Trees()) {
        const float scale = tree._trans->localScale().x;
        for (const UI_ShowCat::TreeObj& other : reveal->Trees())
            if (other._trans->localScale().x < scale - 0.01f) EXPECT_LE(other._spr->depth, tree._spr->depth);
    }
    Seconds(WholeReveal);
    EXPECT_TRUE(reveal->IsDone());
}

} // namespace
} // namespace mb
