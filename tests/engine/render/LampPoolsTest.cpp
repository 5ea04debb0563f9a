#include "engine/render/DrawingFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

using namespace mb;

namespace {

constexpr int Side = 64;

// A flat grey floor seen from straight above, at night; lamps stand on it.
class LampPoolsTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        camera = StartDrawing(Side, Vec3(0, 10, 0), 2);
        ASSERT_NE(camera, nullptr);
        camera->gameObject().SetLocalEulerAngles(Vec3(90, 0, 0));
        mesh = std::make_shared<Mesh>();
        const Vec2 corners[] = {{-3, -3}, {-3, 3}, {3, 3}, {3, -3}};
        for (Vec2 c : corners)
            mesh->Vertices().push_back({.position = Vec3(c.x, 0, c.y), .color = Vec4(0.5f, 0.5f, 0.5f, 1)});
        mesh->Indices() = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
        mesh->Changed();
        floor = GameObject::Create("floor")->AddComponent<MeshRenderer>();
        floor->SetMesh(mesh);
        Lighting::SetNight(1);
    }
    // The floor's colour at the middle of the view.
    Vec3 Middle() {
        Frames(1);
        EXPECT_TRUE(Graphics::DrawFrame());
        std::vector<uint8_t> frame = Graphics::ReadFrame();
        const size_t at = (size_t(Side / 2) * Side + Side / 2) * 4;
        return Vec3(frame[at], frame[at + 1], frame[at + 2]);
    }
    void Lamp(Vec3 at) { floor->lights().push_back({.position = at, .radius = 1.25f}); }
    void Paint(Vec3 colour) {
        for (auto& vertex : mesh->Vertices())
            vertex.color = Vec4(colour, 1);
        mesh->Changed();
    }
    std::shared_ptr<Mesh> mesh;
    Camera* camera = nullptr;
    MeshRenderer* floor = nullptr;
};

} // namespace

// Where pools overlap the light is the brightest pool's, not their sum: five lamps further off,
// whose pools reach the spot, add nothing to the near lamp's light, and the night stays night there.
TEST_F(LampPoolsTest, OverlappingPoolsLightNoMoreThanTheBrightestOne) {
    const Vec3 dark = Middle();
    Lamp(Vec3(0.5f, 0, 0));
    const Vec3 one = Middle();
    EXPECT_GT(one.x, dark.x + 20) << "one lamp's pool warms the floor";
    for (int k = 1; k < 6; ++k) {
        const float turn = float(k) * 2.0f * 3.14159265f / 6.0f;
        Lamp(Vec3(0.9f * std::cos(turn), 0, 0.9f * std::sin(turn)));
    }
    const Vec3 six = Middle();
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(six[c], one[c], 2.0f) << "channel " << c;
    // A lamp right over the spot is brighter still: the pool keeps its own peak.
    Lamp(Vec3(0));
    EXPECT_GT(Middle().x, six.x + 10);
    EXPECT_EQ(Faults::Count(), 0u);
}

// Lamplight reads warm on the town's grass and sand, from a pool's middle well out towards its rim:
// red leads green and blue, where tinting the green grass alone turned it lime.
TEST_F(LampPoolsTest, LamplightReadsWarmOnGrassAndSand) {
    struct Case {
        const char* ground;
        Vec3 colour;
    };
    const Case grounds[] = {{"grass", Vec3(0.725f, 0.863f, 0.51f)}, {"sand", Vec3(0.945f, 0.863f, 0.659f)}};
    const float lampOff[] = {0, 0.4f, 0.6f};
    for (const Case& ground : grounds) {
        Paint(ground.colour);
        for (float off : lampOff) {
            floor->lights().clear();
            Lamp(Vec3(off, 0, 0));
            const Vec3 lit = Middle();
            SCOPED_TRACE(std::string(ground.ground) + " with the lamp " + std::to_string(off) + " away");
            EXPECT_GT(lit.x, lit.y + 3);
            EXPECT_GT(lit.x, lit.z + 3);
        }
    }
    EXPECT_EQ(Faults::Count(), 0u);
}

// A place's own glimmer (a soft pool, two fifths of a lamp's) keeps the warm colours of what stands
// in it: wood and a pink prop read warm, red ahead of blue, where the night alone turns them slate
// blue; a lamp's pool of the same strength, which fades fast past its middle, hardly lights them.
TEST_F(LampPoolsTest, APlacesGlimmerKeepsItsWarmColoursInTheNight) {
    constexpr float Glimmer = 0.4f;
    struct Case {
        const char* prop;
        Vec3 colour;
    };
    const Case props[] = {{"wood", Vec3(0.875f, 0.659f, 0.424f)}, {"rose", Vec3(1.0f, 0.69f, 0.706f)}};
    for (const Case& prop : props) {
        SCOPED_TRACE(prop.prop);
        Paint(prop.colour);
        floor->lights().clear();
        const Vec3 dark = Middle();
        EXPECT_GT(dark.z, dark.x) << "the night alone turns it blue";
        floor->lights().push_back({.position = Vec3(0), .radius = 1.25f, .alpha = Glimmer});
        const Vec3 lamp = Middle();
        floor->lights().clear();
        floor->lights().push_back({.position = Vec3(0), .radius = 1.25f, .alpha = Glimmer, .soft = true});
        const Vec3 soft = Middle();
        EXPECT_GT(soft.x, soft.z) << "the glimmer keeps it warm";
        EXPECT_GT(soft.x, lamp.x + 20) << "and lights it more than a lamp's pool of its strength";
    }
    EXPECT_EQ(Faults::Count(), 0u);
}
