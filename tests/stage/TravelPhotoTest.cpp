// A kitten's travel photo: the backdrop shows exactly where the render left its key colour, and the
// finished trips are the kitten houses back from theirs.
#include "cats/CatsFixture.h"
#include "cats/SampleBodies.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "stage/WorkRegistry.h"
#include "stage/living/KittyTravel.h"
#include "state/DataManager.h"
#include "state/records/TravelPhotoData.h"

namespace mb {
namespace {

class TravelPhotoTest : public CatsFixture {
protected:
    void TearDown() override {
        WorkRegistry::Instance().works.clear();
        CatsFixture::TearDown();
    }
};

// Pixels of exactly the key colour take the backdrop's; one a step off the key, or blended into it
// at an edge, keeps its own.
TEST_F(TravelPhotoTest, TheBackdropShowsExactlyWhereTheKeyColourWas) {
    const std::vector<uint8_t> render = {0,  255, 255, 255,  // the key
                                         1,  255, 255, 255,  // a step off it
                                         90, 160, 170, 255,  // an edge blended with the key
                                         0,  255, 255, 255}; // the key again
    const std::vector<uint8_t> backdrop = {10, 20, 30, 255, 40,  50,  60,  255,
                                           70, 80, 90, 255, 100, 110, 120, 255};
    std::shared_ptr<Texture> merged = KittyTravel::MergeTexture(*Texture::FromPixels(2, 2, render),
                                                                Texture::FromPixels(2, 2, backdrop).get());
    const std::vector<uint8_t> expected = {10, 20,  30,  255, 1,   255, 255, 255,
                                           90, 160, 170, 255, 100, 110, 120, 255};
    EXPECT_EQ(merged->Pixels(), expected);
    EXPECT_EQ(merged->width(), 2);
}

// A destination without its backdrop keeps the render as it is, and a backdrop narrower and lower than
// the render fills the key colour only where it reaches, pixel for pixel (its rows are shorter).
TEST_F(TravelPhotoTest, AMissingOrSmallBackdropLeavesTheRenderWhereItDoesNotReach) {
    const std::vector<uint8_t> key = {0, 255, 255, 255};
    std::vector<uint8_t> render;
    for (int i = 0; i < 4; ++i)
        render.insert(render.end(), key.begin(), key.end());
    std::shared_ptr<Texture> kitten = Texture::FromPixels(2, 2, render);
    EXPECT_EQ(KittyTravel::MergeTexture(*kitten, nullptr)->Pixels(), render);
    const std::vector<uint8_t> oneDot = {7, 8, 9, 255};
    std::vector<uint8_t> expected = render;
    std::copy(oneDot.begin(), oneDot.end(), expected.begin());
    EXPECT_EQ(KittyTravel::MergeTexture(*kitten, Texture::FromPixels(1, 1, oneDot).get())->Pixels(),
              expected);
}

// Only a kitten house with a trip on its counter whose return time has been cleared is back; a trip
// still running, a house at home and any other place are not.
TEST_F(TravelPhotoTest, OnlyKittenHousesBackFromATripAreFinished) {
    DataManager& dm = DataManager::Instance();
    auto add = [&](int index, int trip, DateTime back) {
        auto work = std::make_shared<Work>();
        work->_asset = dm.GetWorkAsset(index);
        work->_data = dm.AddWorkData(*work->_asset, 1, int(WorkRegistry::Instance().works.size()), 0);
        work->_data->_currentValue = trip;
        work->_data->_lastTargetTime = back;
        WorkRegistry::Instance().works.push_back(work);
        return work;
    };
    constexpr int House = 402, Pot = 0, Trip = 1;
    add(House, Trip, DateTime::FromParts(2027, 2, 1, 12));
    add(House, 0, DateTime{});
    add(Pot, Trip, DateTime{});
    std::shared_ptr<Work> back = add(House, Trip, DateTime{});
    std::shared_ptr<Work> alsoBack = add(House, Trip, DateTime{});
    KittyTravel& travel = KittyTravel::Instance();
    EXPECT_EQ(travel.GetCompleteTripWork(), back);
    EXPECT_EQ(travel.GetCompleteTripWorks(), (std::vector<std::shared_ptr<Work>>{back, alsoBack}));
}

// Each photo row's pose shows in the photo: the kitten in the photo studio, which no camera but the
// snapshot's sees, takes its row's pose at once (the sleeper low with its head to one side, the
// sitter low, the jumper up in the air), not the standing pose it had.
TEST_F(TravelPhotoTest, ThePhotoKittenTakesItsRowsPose) {
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.ReadySampleCat();
    SampleBody& kitten = bodies.portraitBody_Kitty;
    ASSERT_TRUE(kitten._body && kitten._anim);
    GameObject* pelvis = kitten._body->FindDeep("Bip001 Pelvis");
    ASSERT_NE(pelvis, nullptr);
    struct Case {
        int row;
        const char* pose;
        float pelvisHeight; // as the pose's clip sets it at the photo's moment
    };
    // Rows 3 and 4 belong to the second destination, 2 to the first.
    const Case cases[] = {{3, "sleep", -0.07f}, {4, "sit", -0.055f}, {2, "jump", 0.14f}};
    for (const Case& c : cases) {
        TravelPhotoData photo;
        photo._travelDestination = c.row == 2 ? 0 : 1;
        photo._posIndex = c.row;
        KittyTravel::Instance().Set_TravelPictureSetting(photo);
        EXPECT_EQ(kitten._anim->currentState(), c.pose);
        EXPECT_NEAR(pelvis->localPosition().y, c.pelvisHeight, 0.015f) << c.pose;
    }
}

} // namespace
} // namespace mb
