// A pet shown on its own: it runs on the spot and idles, and shows its special look now and then
// for its look's length; a pet with nothing to swap, or told never to, keeps its look.
#include "cats/SamplePet.h"
#include "cats/CatsFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "stage/effects/AnimationSpeed.h"

namespace mb {
namespace {

constexpr const char* PetTemplate = "Equip/SamplePet";
constexpr const char* RunClip = "pet_walk";
constexpr const char* IdleClip = "pet_idle";

class SamplePetTest : public CatsFixture {
protected:
    struct Codes {
        int rate, look, run;
    };
    // A pet made inactive, given its codes, then shown; with a model when `model`.
    static SamplePet& Make(Codes codes, bool model = true) {
        GameObject* root = GameObject::Create("pet");
        root->SetActive(false);
        GameObject* child = GameObject::Create("model", root);
        if (model) {
            auto* renderer = child->AddComponent<ModelRenderer>();
            renderer->model = "sample_pet";
            renderer->variables = "pet=equip301";
        }
        auto* clips = child->AddComponent<ClipPlayer>();
        clips->clips = {RunClip, IdleClip};
        clips->playAutomatically = false;
        child->AddComponent<AnimationSpeed>()->list = {1, 1};
        auto* pet = root->AddComponent<SamplePet>();
        pet->tex_alt = "pet=equip301;look=pet_hearts";
        pet->rndMotionRate = codes.rate;
        pet->rndMotionDuration = codes.look;
        pet->runInRoomDuration = codes.run;
        root->SetActive(true);
        return *pet;
    }
    static std::string Look(SamplePet& pet) {
        auto* renderer = pet.gameObject().GetComponentInChildren<ModelRenderer>();
        return renderer ? renderer->variables : std::string();
    }
};

} // namespace

TEST_F(SamplePetTest, LengthCodesAndPausesAreTheTablesOnes) {
    const std::pair<int, float> codes[] = {{1, .1f}, {2, .2f}, {5, .5f}, {10, 1}, {20, 2}, {30, 3},
                                           {60, 6},  {15, 0},  {25, 0},  {7, 0},  {0, 0},  {-1, 0}};
    for (auto [code, seconds] : codes)
        EXPECT_FLOAT_EQ(SamplePet::GetDuration(code), seconds) << code;
    for (int i = 0; i < 200; ++i) {
        const float wait = SamplePet::GetRandWait();
        EXPECT_TRUE(wait == 1 || wait == 2 || wait == 3 || wait == 6) << wait;
    }
}

// Always taken, the special look lasts its second and the normal look comes back; a code that is not
// in the table gives it back on the next frame.
TEST_F(SamplePetTest, TheSpecialLookLastsItsLengthThenTheNormalLookReturns) {
    SamplePet& pet = Make({100, 10, 0});
    EXPECT_EQ(pet.tex_normal, "pet=equip301");
    Frames(2);
    EXPECT_EQ(Look(pet), pet.tex_alt);
    Seconds(0.9);
    EXPECT_EQ(Look(pet), pet.tex_alt);
    Seconds(0.2);
    EXPECT_EQ(Look(pet), pet.tex_normal);

    SamplePet& quick = Make({100, 7, 0});
    Frames(1);
    EXPECT_EQ(Look(quick), quick.tex_alt);
    Frames(2);
    EXPECT_EQ(Look(quick), quick.tex_normal);
}

// Without a model there is nothing to swap, and the pet still runs; with no run code it idles for
// ever, and with no look code it never shows its special look.
TEST_F(SamplePetTest, APetWithoutAModelStillRunsAndOneWithoutCodesOnlyIdles) {
    SamplePet& bare = Make({100, 10, 20}, false);
    EXPECT_TRUE(bare.tex_alt.empty());
    SamplePet& still = Make({100, 0, 0});
    bool ran = false;
    for (int i = 0; i < 30 * 20; ++i) {
        Frames(1);
        ran = ran || bare.myAnim->anim->IsPlaying(RunClip);
        ASSERT_TRUE(still.myAnim->anim->IsPlaying(IdleClip));
        ASSERT_FALSE(still.myAnim->anim->IsPlaying(RunClip));
        ASSERT_EQ(Look(still), still.tex_normal);
    }
    EXPECT_TRUE(ran);
}

// Switched off, the pet's turns stop; switched on again they start afresh.
TEST_F(SamplePetTest, ThePetOfTheTemplateRunsAgainWhenShownAgain) {
    GameObject* made = Templates::Instantiate(PetTemplate);
    ASSERT_TRUE(made);
    SamplePet* pet = made->GetComponent<SamplePet>();
    ASSERT_TRUE(pet && pet->myAnim && pet->myRenderer);
    made->SetActive(false);
    made->SetActive(true);
    bool ran = false;
    for (int i = 0; i < 30 * 20 && !ran; ++i) {
        Frames(1);
        ran = pet->myAnim->anim->IsPlaying(RunClip);
    }
    EXPECT_TRUE(ran);
}

} // namespace mb
