#include "engine/core/EngineFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

using namespace mb;

class LineTest : public test::EngineTest {};

TEST_F(LineTest, LinesAreBandsOfTheirWidthAndTrailsForgetOldPoints) {
    GameObject* rope = GameObject::Create("rope");
    auto* line = rope->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.2f;
    line->SetPositions({Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0)});
    Frames(1);
    const Mesh& band = *rope->Find("band")->GetComponent<MeshRenderer>()->mesh();
    ASSERT_EQ(band.Vertices().size(), 6u);
    // Seen along +z the band spreads in y, half the width either side.
    EXPECT_NEAR(band.boundsMax().y - band.boundsMin().y, 0.2f, 1e-4f);

    GameObject* comet = GameObject::Create("comet");
    auto* trail = comet->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    for (int k = 0; k < 12; ++k) {
        comet->SetPosition(Vec3(float(k) * 0.1f, 0, 0));
        Frames(1);
    }
    // A fifth of a second at thirty frames a second keeps about six points.
    EXPECT_GE(trail->positionCount(), 6);
    EXPECT_LE(trail->positionCount(), 7);
}
