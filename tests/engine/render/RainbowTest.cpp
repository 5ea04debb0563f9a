// The rainbow coat: a white card drawn with the rainbow shader shows several hues from its foot to
// its top, brighter as its luminosity rises, and the same card in the plain look stays white.
#include "engine/render/DrawingFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/LookShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <set>

using namespace mb;

namespace {

constexpr int Side = 64;
constexpr int Rows = 8;

class RainbowTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ASSERT_NE(StartDrawing(Side, Vec3(0, 0, -10), 1), nullptr);
        // A flat white card a unit tall each way, facing the camera.
        auto mesh = std::make_shared<Mesh>();
        const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (Vec2 c : corners)
            mesh->Vertices().push_back(
                {.position = Vec3(c.x, c.y, 0), .normal = Vec3(0, 0, -1), .params = Vec4(1, 0, 0, 0)});
        mesh->Indices() = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
        mesh->Changed();
        auto* card = GameObject::Create("card")->AddComponent<MeshRenderer>();
        card->SetMesh(mesh);
        material = Material::Create("card");
        card->SetSharedMaterial(material);
    }
    // The card's colour in bands from its foot to its top, down its middle.
    std::vector<Vec3> Bands() {
        Frames(1);
        EXPECT_TRUE(Graphics::DrawFrame());
        const std::vector<uint8_t> frame = Graphics::ReadFrame();
        std::vector<Vec3> bands;
        for (int k = 0; k < Rows; ++k) {
            const size_t row = size_t((k + 0.5f) * Side / Rows), at = (row * Side + Side / 2) * 4;
            bands.emplace_back(frame[at], frame[at + 1], frame[at + 2]);
        }
        return bands;
    }
    // Which channel leads: a rough hue.
    static int Leading(Vec3 c) {
        if (c.x >= c.y && c.x >= c.z) return 0;
        return c.y >= c.z ? 1 : 2;
    }
    static float Brightness(const std::vector<Vec3>& bands) {
        float sum = 0;
        for (Vec3 c : bands)
            sum += c.x + c.y + c.z;
        return sum;
    }
    std::shared_ptr<Material> material;
};

} // namespace

TEST_F(RainbowTest, TheRainbowSweepsHuesUpTheBodyAndBrightensWithItsLuminosity) {
    for (Vec3 c : Bands())
        EXPECT_GT(std::min({c.x, c.y, c.z}), 240) << "the plain look keeps the card white";
    material->SetShader(look_glsl::RainbowShader);
    material->SetFloat("_Luminosity", 1);
    const std::vector<Vec3> bright = Bands();
    std::set<int> hues;
    for (Vec3 c : bright) {
        hues.insert(Leading(c));
        EXPECT_GT(std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z}), 40) << "coloured, not white";
    }
    EXPECT_EQ(hues.size(), 3u) << "red, green and blue each lead somewhere up the card";
    material->SetFloat("_Luminosity", 0.5f);
    EXPECT_LT(Brightness(Bands()), 0.7f * Brightness(bright));
    EXPECT_EQ(Faults::Count(), 0u);
}
