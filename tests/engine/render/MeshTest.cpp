#include "engine/render/Mesh.h"
#include "engine/core/EngineFixture.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"

using namespace mb;

namespace {

class MeshTest : public test::EngineTest {};

bool Near(Vec4 a, Vec4 b, float tolerance) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec4(tolerance)));
}

// Corners with every field in use: a fat body's long normal, a hull normal, a blended colour, a
// part line share, flat and glow shares, a night part on bone 5.
std::vector<Vertex> Corners() {
    std::vector<Vertex> corners;
    for (int k = 0; k < 4; ++k) {
        float t = float(k) / 3;
        corners.push_back(
            {.position = Vec3(k * 0.37f, 1 - t, 0.125f * float(k)),
             .normal = Vec3(0, 1.4f, 0),
             .hull = k % 2 ? glm::normalize(Vec3(1, t, 0)) : Vec3(0),
             .color = glm::mix(Vec4(1, 194 / 255.0f, 71 / 255.0f, 1), Vec4(0.2f, 0.4f, 0.6f, 1), t),
             .ink = Vec4(90 / 255.0f, 58 / 255.0f, 48 / 255.0f, 0.6f),
             .params = Vec4(0.2f, 1, float(int(ShowAt::Night)), 5),
             .uv = Vec2(0.25f + t / 8, 0.5f)});
    }
    return corners;
}

void ExpectNear(const std::vector<Vertex>& got, const std::vector<Vertex>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].position, want[k].position);
        EXPECT_EQ(got[k].uv, want[k].uv);
        // Half floats for directions and parameters, bytes for colours.
        EXPECT_TRUE(Near(Vec4(got[k].normal, 0), Vec4(want[k].normal, 0), 1e-3f)) << k;
        EXPECT_TRUE(Near(Vec4(got[k].hull, 0), Vec4(want[k].hull, 0), 1e-3f)) << k;
        EXPECT_TRUE(Near(got[k].params, want[k].params, 1e-3f)) << k;
        EXPECT_TRUE(Near(got[k].color, want[k].color, 0.5f / 255)) << k;
        EXPECT_TRUE(Near(got[k].ink, want[k].ink, 0.5f / 255)) << k;
    }
}

std::shared_ptr<Mesh> SettledQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices() = Corners();
    mesh->Indices() = {0, 1, 2, 0, 2, 3};
    mesh->Changed();
    mesh->Settle();
    return mesh;
}

} // namespace

TEST_F(MeshTest, ASettledMeshKeepsItsCornersThroughTheCardAndANewContext) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    // Never drawn: widened from its narrow copy.
    auto kept = SettledQuad();
    EXPECT_EQ(kept->TriangleCount(), 2);
    ExpectNear(kept->Vertices(), Corners());
    EXPECT_EQ(kept->Indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));

    // Drawn: the card holds the only copy and gives it back when asked.
    auto drawn = SettledQuad();
    drawn->Draw();
    EXPECT_EQ(drawn->TriangleCount(), 2);
    EXPECT_TRUE(math::Approximately(drawn->boundsMax(), Vec3(1.11f, 1, 0.375f)));
    ExpectNear(drawn->Vertices(), Corners());

    // The context ends while the card holds the corners: they are read back first, drawn again in
    // the next context and still given back whole. (Told as the window tells it; the driver itself
    // stays, so that its own caches are not unloaded with it in the middle of the tests.)
    auto closed = SettledQuad();
    closed->Draw();
    const unsigned before = Graphics::ContextGeneration();
    Window::ContextClosing().Invoke();
    ASSERT_NE(Graphics::ContextGeneration(), before);
    closed->Draw();
    EXPECT_EQ(closed->TriangleCount(), 2);
    ExpectNear(closed->Vertices(), Corners());
    EXPECT_EQ(closed->Indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(Faults::Count(), 0u);
}
