#include "engine/core/Stats.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

using namespace mb;

namespace {

// A thing this tall stands in the eye's view; below this many pixels tall it takes its coarse mesh.
constexpr float Height = 0.1f;
constexpr float CoarsePixels = 60;

// `quads` upright squares of the thing's height facing the eye, two triangles each.
std::shared_ptr<Mesh> Squares(int quads) {
    auto mesh = std::make_shared<Mesh>();
    for (int q = 0; q < quads; ++q) {
        const float x = 0.01f * float(q);
        const auto first = uint32_t(mesh->Vertices().size());
        const Vec2 corners[] = {{0, 0}, {Height, 0}, {Height, Height}, {0, Height}};
        for (Vec2 c : corners)
            mesh->Vertices().push_back(
                {.position = Vec3(c.x + x, c.y, 0), .color = Vec4(0.5f, 0.5f, 0.5f, 1)});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh->Indices().push_back(first + k);
    }
    mesh->Changed();
    return mesh;
}

class MeshDetailTest : public test::DrawingTest {};

} // namespace

// The town's detail is chosen for a screen 960 pixels tall: a taller screen shows the same view in
// finer pixels, and a thing there takes the mesh it takes on that screen, not a finer one.
TEST_F(MeshDetailTest, ATallScreenPicksTheMeshOfTheScreenTheDetailIsChosenFor) {
    constexpr int Fine = 4, Coarse = 2;
    struct Case {
        int side;
        float orthographicSize;
        int triangles;
    };
    const Case cases[] = {
        {960, 1.0f, Coarse},  // 48 pixels tall
        {1920, 1.0f, Coarse}, // 96 pixels, 48 as the smaller screen shows it
        {1920, 0.5f, Fine},   // 192 pixels, 96 as the smaller screen shows it
        {480, 0.25f, Fine},   // a smaller screen judges by its own pixels: 96
        {480, 0.5f, Coarse},  // 48
    };
    for (const Case& c : cases) {
        Camera* camera = StartDrawing(c.side, Vec3(0, 0, -10), c.orthographicSize);
        ASSERT_NE(camera, nullptr);
        // What the frame draws besides the scene's things.
        Frames(1);
        ASSERT_TRUE(Graphics::DrawFrame());
        const int besides = Stats::LastDraw().triangles;
        auto* thing = GameObject::Create("thing")->AddComponent<MeshRenderer>();
        thing->SetMesh(Squares(Fine / 2));
        thing->SetCoarseMesh([] { return Squares(Coarse / 2); }, CoarsePixels);
        Frames(1);
        ASSERT_TRUE(Graphics::DrawFrame());
        EXPECT_EQ(Stats::LastDraw().triangles - besides, c.triangles)
            << c.side << " pixels, size " << c.orthographicSize;
        GameObject::Destroy(&camera->gameObject());
        GameObject::Destroy(&thing->gameObject());
        Frames(1);
    }
}
