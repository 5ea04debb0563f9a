#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/framework/UITextureFlow.h"
#include "ui/framework/UITextureSplitAnim.h"

#include <cmath>

using namespace mb;
using namespace mb::test;

// A sheet of four by two frames plays eight frames of a quarter second from the top left, the
// fifth at the bottom left, and comes round to the first again.
TEST_F(EngineTest, AFrameSheetPlaysItsCellsFromTheTopLeftAndComesRound) {
    GameObject* object = GameObject::Create("sheet");
    auto* widget = object->AddComponent<TextureWidget>();
    auto* anim = object->AddComponent<UITextureSplitAnim>();
    anim->CellCount = {4, 2};
    anim->playTime = 2;
    Frames(1);
    ASSERT_EQ(anim->Frames().size(), 8u);
    EXPECT_EQ(widget->uvRect, Vec4(0, 0.5f, 0.25f, 0.5f));
    Rect fifth = anim->Frames()[4];
    EXPECT_EQ(Vec4(fifth.x, fifth.y, fifth.width, fifth.height), Vec4(0, 0, 0.25f, 0.5f));
    int highest = 0;
    bool cameRound = false;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        highest = std::max(highest, anim->FrameIndex());
        if (highest == 7 && anim->FrameIndex() == 0) cameRound = true;
    }
    EXPECT_EQ(highest, 7);
    EXPECT_TRUE(cameRound);
}

// A picture drifting half its width a second has moved one and a half widths after three seconds
// and shows the half of it.
TEST_F(EngineTest, ADriftingPictureKeepsOnlyTheFractionOfItsOffset) {
    GameObject* object = GameObject::Create("water");
    auto* widget = object->AddComponent<TextureWidget>();
    auto* flow = object->AddComponent<UITextureFlow>();
    flow->animRate = {0.5f, 0};
    flow->Advance(3);
    EXPECT_NEAR(widget->uvRect.x, 0.5f, 1e-5f);
    EXPECT_EQ(widget->uvRect.y, 0);
    EXPECT_EQ(widget->uvRect.z, 1);
}
