// Fish pictures: each fish's picture is drawn once and kept; a fish without a picture, or no fish at
// all, has none, and nothing is kept for it.
#include "stage/FishTextures.h"
#include "cats/CatsFixture.h"
#include "engine/widgets/UiTexture.h"

namespace mb {
namespace {

constexpr int Mackerel = 0, BigFish = 6, Treat = 101, NoSuchFish = 77;

class FishTexturesTest : public CatsFixture {
protected:
    void TearDown() override {
        FishTextures::ResetLone();
        CatsFixture::TearDown();
    }
};

} // namespace

TEST_F(FishTexturesTest, EachFishsPictureIsDrawnOnceAndNoneIsKeptForAFishWithout) {
    FishTextures& pictures = FishTextures::Instance();
    for (int id : {Mackerel, BigFish, Treat}) {
        std::shared_ptr<UiTexture> first = pictures.GetFishTex(id);
        ASSERT_TRUE(first) << id;
        EXPECT_EQ(first->width(), FishTextures::PicturePixels);
        EXPECT_EQ(pictures.GetFishTex(id), first) << "kept, not drawn again: " << id;
    }
    EXPECT_EQ(FishTextures::PictureOf(BigFish), "ui/fish/fish6.svg");
    EXPECT_TRUE(FishTextures::PictureOf(NoSuchFish).empty());
    EXPECT_FALSE(pictures.GetFishTex(NoSuchFish));
}

} // namespace mb
