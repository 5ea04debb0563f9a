// The shipped cat and kitten animators and clips keep the promises the work rules rely on.
#include "CatsFixture.h"
#include "economy/WorkTypes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "foundation/AssetManager.h"

#include <set>

namespace mb {
namespace {

// Checks the cat and kitten animator data against the work table by looking up states,
// transitions, clips and events by name; no test here advances a frame. The helpers search in list
// order and return the first match or null, so the tests assert a result before they read through
// it. Each row of the work table picks its graph and its set of checks by work type. A graph or
// clip edit that renames a state, reorders transitions or moves an event can therefore fail here
// without any code change.
class CatClipsTest : public CatsFixture {
protected:
    // The base set-up comes first because it builds the town. The assertion is fatal, and a fatal
    // failure in SetUp keeps the test body from running, so the tests dereference both graphs
    // without checking again.
    void SetUp() override {
        CatsFixture::SetUp();
        cat = AnimatorController::Get("cat");
        kitten = AnimatorController::Get("kitten");
        ASSERT_TRUE(cat && kitten);
    }
    // Null when the graph has no such state.
    static std::shared_ptr<const AnimationClip> ClipOf(const AnimatorController& graph,
                                                       const std::string& state) {
        const AnimatorController::State* found = graph.Find(state);
        return found ? AnimationClip::Get(found->clip) : nullptr;
    }
    // The default "*" counts the function's events whatever their argument; any other value must
    // match exactly, so "0" skips an event carrying "1".
    static int Events(const AnimationClip& clip, const std::string& function,
                      const std::string& argument = "*") {
        int count = 0;
        for (const AnimationClip::Event& event : clip.events)
            if (event.function == function && (argument == "*" || event.argument == argument)) ++count;
        return count;
    }
    // The first transition out of `from` that the condition list starts with.
    static const AnimatorController::Transition* Out(const AnimatorController& graph, const std::string& from,
                                                     const std::string& firstCondition) {
        // Only the front of the condition list is compared: {"finish", "moveType==3"} is found by
        // "finish" and not by "moveType==3". The pointer leads into the graph's own list, so it is
        // good only while the graph lives.
        for (const AnimatorController::Transition& t : graph.transitions)
            if (t.from == from && !t.conditions.empty() && t.conditions.front() == firstCondition) return &t;
        return nullptr;
    }
    static const AnimatorController::Transition* ByExit(const AnimatorController& graph,
                                                        const std::string& from) {
        // Finds a way out that needs no trigger. A transition that has an exit time and also
        // conditions is passed over.
        for (const AnimatorController::Transition& t : graph.transitions)
            if (t.from == from && t.exitTime && t.conditions.empty()) return &t;
        return nullptr;
    }
    std::shared_ptr<const AnimatorController> cat, kitten;
};

TEST_F(CatClipsTest, EveryStateHasItsClipAndTheFixedStatesAreThere) {
    for (const auto& graph : {cat, kitten})
        for (const AnimatorController::State& state : graph->states)
            EXPECT_TRUE(AnimationClip::Get(state.clip)) << graph->name << " " << state.name;
    for (const char* name :
         {"idle0",        "run",          "cloud_ride",  "jump_start", "jump_finish",     "put",
          "put2",         "gift",         "feed",        "feed2",      "level_up",        "change_hat",
          "change_clo",   "change_acc",   "change_full", "sled",       "valentinecarpet", "airplane",
          "basket_start", "basket_finish"})
        EXPECT_TRUE(cat->Find(name)) << name;
    // The moveType condition has to be the first in its transition, as Out looks no further.
    for (int moveType = 1; moveType <= 4; ++moveType)
        EXPECT_TRUE(Out(*cat, "run", "moveType==" + std::to_string(moveType))) << moveType;
    for (const char* name : {"idle0", "run", "jump_start", "butterfly"})
        EXPECT_TRUE(kitten->Find(name)) << name;
    for (const char* trigger : {"rollOver", "jump_finish"})
        EXPECT_TRUE(kitten->params.count(trigger)) << trigger;
}

// Cooks: the loop fires no work event; "finish" plays a state that fires exactly one and returns.
// Materials: the reload state leads into the loop and back on "finish"; the loop's events count.
// Rests: "finish" gets up and runs, or rides the cloud.
TEST_F(CatClipsTest, EveryWorkRowsStatesDriveItsRules) {
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list) {
        SCOPED_TRACE("work " + std::to_string(row->index));
        // Kitten house rows name states of the kitten graph, so they are checked here and skip the
        // cat checks below.
        if (row->type == WorkType::KittyHouse) {
            for (const std::string& state : {row->workAnim, row->reloadAnim}) {
                auto clip = ClipOf(*kitten, state);
                ASSERT_TRUE(clip) << state;
                // Only a RestMotion event with the argument "0" counts, and both the work and the
                // reload clip need one.
                EXPECT_GE(Events(*clip, "RestMotion", "0"), 1) << state;
            }
            continue;
        }
        auto loop = ClipOf(*cat, row->workAnim);
        // A failed ASSERT ends the whole test, leaving later rows unchecked; the trace above tells
        // which row stopped it.
        ASSERT_TRUE(loop) << row->workAnim;
        ASSERT_TRUE(cat->Find(row->reloadAnim)) << row->reloadAnim;
        // The path is loop, "finish" state, then back to the same loop by exit time. For the
        // timing, an event at 0.5 s needs a completeTime above 4.4 s, because half of it must
        // exceed 0.5 + 1.7.
        if (row->type == WorkType::Cook) {
            EXPECT_EQ(Events(*loop, "SetEvent"), 0);
            const AnimatorController::Transition* finish = Out(*cat, row->workAnim, "finish");
            ASSERT_TRUE(finish);
            auto done = ClipOf(*cat, finish->to);
            ASSERT_TRUE(done);
            EXPECT_EQ(Events(*done, "SetEvent"), 1);
            EXPECT_FALSE(done->loop);
            const AnimatorController::Transition* back = ByExit(*cat, finish->to);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->to, row->workAnim);
            // At double speed a cycle still outlasts the event and the 1.5 s until the food is in.
            EXPECT_GT(row->completeTime / 2.0f, done->events.front().time + 1.7f);
        } else if (row->type == WorkType::Material) {
            const AnimatorController::Transition* into = ByExit(*cat, row->reloadAnim);
            ASSERT_TRUE(into);
            EXPECT_EQ(into->to, row->workAnim);
            const AnimatorController::Transition* finish = Out(*cat, row->workAnim, "finish");
            ASSERT_TRUE(finish);
            EXPECT_EQ(finish->to, row->reloadAnim);
            EXPECT_GE(Events(*loop, "SetEvent"), 1);
        } else if (row->type == WorkType::Rest) {
            // Out returns the first match, so this also fixes the order: the cloud transition with
            // its extra condition must be listed before the plain "finish" one.
            const AnimatorController::Transition* cloud = Out(*cat, row->workAnim, "finish");
            ASSERT_TRUE(cloud);
            EXPECT_EQ(cloud->to, "cloud_ride");
            EXPECT_EQ(cloud->conditions, (std::vector<std::string>{"finish", "moveType==3"}));
            bool runs = false;
            // A full search is needed, since Out would stop at the cloud transition. The condition
            // list must be exactly "finish", with nothing added.
            for (const AnimatorController::Transition& t : cat->transitions)
                runs |= t.from == row->workAnim && t.to == "run" &&
                        t.conditions == std::vector<std::string>{"finish"};
            EXPECT_TRUE(runs);
        }
    }
}

// Head, neck, ears, cheeks and tail take their size from the cat's type; no clip may key it.
TEST_F(CatClipsTest, NoClipKeysTheScaleOfTheShapedBones) {
    const std::set<std::string> shaped = {"Bip001 Head",  "Bip001 Neck",   "Bip001 L Ear",
                                          "Bip001 R Ear", "Bip001 Muzzle", "Bip001 Tail",
                                          "Bip001 Tail1", "Bip001 Tail2",  "Bip001 Tail3"};
    // States may share a clip; the set has each one checked once.
    std::set<std::string> clips;
    for (const auto& graph : {cat, kitten})
        for (const AnimatorController::State& state : graph->states)
            clips.insert(state.clip);
    for (const std::string& name : clips) {
        auto clip = AnimationClip::Get(name);
        ASSERT_TRUE(clip) << name;
        for (const AnimationClip::Track& track : clip->tracks) {
            // Keeps the part after the last slash. Without a slash, rfind gives npos, and adding 1
            // wraps to 0, so the whole path is taken as the bone name.
            const std::string bone = track.path.substr(track.path.rfind('/') + 1);
            // The property only has to begin with "scale", so a single axis such as "scale.x" is
            // caught too. Rotation or position tracks on these bones are allowed.
            EXPECT_FALSE(shaped.count(bone) && track.property.rfind("scale", 0) == 0)
                << name << " keys " << track.path << " " << track.property;
        }
    }
}

} // namespace
} // namespace mb
