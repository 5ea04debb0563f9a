#include "engine/particles/ParticlePictures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <set>

using namespace mb;

namespace {

constexpr int Side = 64, Tile = 8;

// A sheet of plain tiles side by side, one colour each.
std::shared_ptr<Texture> Sheet(std::initializer_list<Color> tiles) {
    const int width = Tile * int(tiles.size());
    auto sheet = std::make_shared<Texture>(width, Tile);
    int tile = 0;
    for (Color c : tiles) {
        for (int y = 0; y < Tile; ++y)
            for (int x = 0; x < Tile; ++x)
                sheet->SetPixel(tile * Tile + x, y, c);
        ++tile;
    }
    sheet->SetSmooth(false);
    return sheet;
}

// One particle standing still in the middle of a camera's view, half the view high.
class ParticlePicturesTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Camera* camera = StartDrawing(Side, Vec3(0, 0, -10), 2);
        ASSERT_NE(camera, nullptr);
        camera->background = Color::Black();
    }
    ParticleSystem* Words(const char* picture, int columns, int frame) {
        auto* system = GameObject::Create("words")->AddComponent<ParticleSystem>();
        system->rate = 0;
        system->speed = 0;
        system->lifetime = system->duration = 10;
        system->startSize = system->endSize = 2;
        system->picture = picture;
        system->sheetColumns = columns;
        system->firstFrame = frame;
        system->Play();
        system->Emit(1);
        return system;
    }
    // The picture at a pixel, from the bottom left.
    static Vec3 Pixel(int x, int y) {
        Frames(1);
        EXPECT_TRUE(Graphics::DrawFrame());
        std::vector<uint8_t> frame = Graphics::ReadFrame();
        const size_t at = (size_t(y) * Side + size_t(x)) * 4;
        return Vec3(frame[at], frame[at + 1], frame[at + 2]);
    }
};

} // namespace

// The particle shows its own tile whole, corners too, where a plain particle is a round disc; and
// every system naming the picture follows when its texture is swapped.
TEST_F(ParticlePicturesTest, AParticleShowsItsTileOfThePictureAndFollowsASwappedTexture) {
    ParticlePictures::Get("sheet")->SetTexture("_MainTex", Sheet({Color(1, 0, 0, 1), Color(0, 0, 1, 1)}));
    Words("sheet", 2, 1);
    // Inside the square, outside the disc that a plain particle of this size would be.
    const Vec3 corner = Pixel(Side / 2 - 12, Side / 2 - 12), middle = Pixel(Side / 2, Side / 2);
    for (Vec3 seen : {corner, middle}) {
        EXPECT_GT(seen.z, 200) << "the second tile, blue";
        EXPECT_LT(seen.x, 40) << "not the first tile's red";
    }
    EXPECT_LT(Pixel(4, 4).z, corner.z - 100) << "nothing drawn beyond the tile";

    ParticlePictures::Get("sheet")->SetTexture("_MainTex", Sheet({Color(0, 1, 0, 1), Color(0, 1, 0, 1)}));
    EXPECT_GT(Pixel(Side / 2, Side / 2).y, 200) << "the new texture shows at once";
}

TEST_F(ParticlePicturesTest, TilesRunAlongTheRowsFromTheTopLeftAndEachParticleDrawsOneOfItsFrames) {
    auto* system = GameObject::Create("tiles")->AddComponent<ParticleSystem>();
    system->sheetColumns = 4;
    system->sheetRows = 2;
    struct Case {
        int frame;
        Vec2 low, high;
    };
    const Case cases[] = {{0, {0, 0.5f}, {0.25f, 1}},
                          {3, {0.75f, 0.5f}, {1, 1}},
                          {5, {0.25f, 0}, {0.5f, 0.5f}},
                          {99, {0.75f, 0}, {1, 0.5f}},
                          {-1, {0, 0.5f}, {0.25f, 1}}};
    for (const Case& c : cases) {
        auto [low, high] = system->FrameUv(c.frame);
        EXPECT_EQ(low, c.low) << "frame " << c.frame;
        EXPECT_EQ(high, c.high) << "frame " << c.frame;
    }

    system->rate = 0;
    system->lifetime = 10;
    system->seed = 7;
    system->firstFrame = 2;
    system->frameCount = 3;
    system->Emit(60);
    std::set<int> drawn;
    for (const Particle& p : system->GetParticles())
        drawn.insert(p.frame);
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(system->material(), nullptr) << "a system without a picture draws discs";
}
