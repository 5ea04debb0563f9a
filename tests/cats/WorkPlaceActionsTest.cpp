// A rest place's own actions while a cat stays: its loop animators start with the cat and finish
// when it leaves, the busy flag holds the cat's leaving until the finish is done, and the loop
// questions answer over all the place's animators.
#include "cats/WorkPlaceInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "stage/effects/AnimationSpeed.h"
#include "support/FreshEngineTest.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

class WorkPlaceActionsTest : public FreshEngineTest {
protected:
    // A place with a cat point and loop animators holding the hammock's rocking and settling.
    WorkPlaceInfo* Place(int animators) {
        place_ = GameObject::Create("place");
        place_->SetActive(false);
        GameObject::Create("unitPos", place_);
        for (int i = 0; i < animators; ++i) {
            GameObject* look = GameObject::Create("look", place_);
            GameObject::Create("sway", look);
            GameObject::Create("bob", look);
            auto* player = look->AddComponent<ClipPlayer>();
            player->clips = {"hammock_rock", "hammock_settle"};
            player->playAutomatically = false;
            look->AddComponent<AnimationSpeed>()->list = {1, 1};
            loops_.push_back(look->GetComponent<AnimationSpeed>());
        }
        auto* info = place_->AddComponent<WorkPlaceInfo>();
        place_->SetActive(true);
        return info;
    }
    static void Finish(WorkPlaceInfo& info) {
        info.StartCoroutine(WorkPlaceInfo::WorkFinish(Ref<WorkPlaceInfo>(&info), nullptr));
    }

    GameObject* place_ = nullptr;
    std::vector<AnimationSpeed*> loops_;
};

TEST_F(WorkPlaceActionsTest, TheHammockRocksWhileTheCatStaysAndSettlesWhenItLeaves) {
    WorkPlaceInfo* info = Place(2);
    info->loopAnim = loops_[0];
    info->additional_loopAnim = {loops_[1], nullptr};
    info->SetWorkAction(20);
    info->WorkStart(nullptr);
    EXPECT_TRUE(info->action_ing);
    for (AnimationSpeed* loop : loops_)
        EXPECT_EQ(loop->lastIndex, 0);
    Engine::Frame(0.2, false);
    EXPECT_TRUE(loops_[1]->anim->IsPlaying("hammock_rock"));

    Finish(*info);
    EXPECT_FALSE(info->action_ing);
    EXPECT_EQ(info->LoopAnim_LastIndex(), 1);
    Engine::Frame(0.2, false);
    EXPECT_TRUE(loops_[0]->anim->IsPlaying("hammock_settle"));
    EXPECT_FALSE(loops_[0]->anim->IsPlaying("hammock_rock"));
}

TEST_F(WorkPlaceActionsTest, WorksWithoutAStartOrAFinishActionNeverHoldTheCat) {
    struct Case {
        int index;
        bool busyAfterStart;
    };
    // The toy car has only a finish; the photo studio only a start; the soup pot neither.
    for (Case c : {Case{43, true}, Case{117, true}, Case{0, true}}) {
        WorkPlaceInfo* info = Place(1);
        info->loopAnim = loops_[0];
        info->SetWorkAction(c.index);
        info->WorkStart(nullptr);
        EXPECT_EQ(info->action_ing, c.busyAfterStart) << c.index;
        Finish(*info);
        EXPECT_FALSE(info->action_ing) << c.index;
        GameObject::DestroyImmediate(place_);
        loops_.clear();
    }
}

TEST_F(WorkPlaceActionsTest, TheLastIndexIsLoopAnimsUnlessItHasPlayedNothing) {
    WorkPlaceInfo* info = Place(3);
    EXPECT_EQ(info->LoopAnim_LastIndex(), -1);
    info->loopAnim = loops_[0];
    info->additional_loopAnim = {loops_[1]};
    loops_[0]->AnimPlay(0);
    loops_[1]->AnimPlay(1);
    EXPECT_EQ(info->LoopAnim_LastIndex(), 0);
    info->loopAnim = nullptr;
    info->additional_loopAnim = {loops_[2], loops_[1]};
    EXPECT_EQ(info->LoopAnim_LastIndex(), 1);

    // Hidden animators are not asked whether they play; a shown one that stopped answers no.
    info->additional_loopAnim = {loops_[1]};
    loops_[1]->gameObject().SetActive(false);
    EXPECT_TRUE(info->LoopAnim_IsPlaying());
    loops_[1]->gameObject().SetActive(true);
    loops_[1]->anim->Stop();
    EXPECT_FALSE(info->LoopAnim_IsPlaying());
}

} // namespace
} // namespace mb
