// The swimming look: a long white card seen from its side swims a wave down its length, the tail
// moving most and the head least, each card from the place in the beat its "_Offset" gives, and as
// large on screen for a small card as for a large one when its "_Scale" says how large it is drawn.
#include "engine/render/DrawingFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/LookShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace mb;

namespace {

constexpr int Side = 160;
constexpr float ViewHalf = 1;
constexpr float PixelsPerUnit = Side / (2 * ViewHalf);
// The card, in its own units: it faces +z, its front at +HalfLength, its back at -HalfLength.
constexpr float HalfLength = 0.8f, HalfHeight = 0.1f;
constexpr int Segments = 32;
// A beat of the swimming look, in frames of 1/30 s, and a little more.
constexpr int BeatFrames = 40;
// Where the head and the tail are looked at, as shares of the way from the front to the back.
constexpr float Head = 0.05f, Tail = 0.95f;
// How far below and above its top edge at rest a card is looked for in a column, in world units.
constexpr float Below = 0.6f, Above = 0.35f;

struct Card {
    MeshRenderer* renderer;
    std::shared_ptr<Material> material;
    Vec3 at;
    float scale;
};

class SwimTest : public test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ASSERT_NE(StartDrawing(Side, Vec3(0, 0, -10), ViewHalf), nullptr);
    }

    // A card lying along its z, cut into strips so that its corners can bend, turned so that its
    // front points along +x and its side faces the eye. On a bone, every corner rides the bone.
    Card MakeCard(Vec3 at, float scale, float offset, float drawnAt, bool boned = false) {
        auto mesh = std::make_shared<Mesh>();
        const float bone = boned ? 1.0f : 0.0f;
        for (int i = 0; i <= Segments; ++i) {
            const float z = HalfLength - 2 * HalfLength * float(i) / Segments;
            for (float y : {-HalfHeight, HalfHeight})
                mesh->Vertices().push_back(
                    {.position = Vec3(0, y, z), .normal = Vec3(1, 0, 0), .params = Vec4(1, 0, 0, bone)});
        }
        for (uint32_t i = 0; i < Segments; ++i) {
            const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
            for (uint32_t index : {a, b, d, a, d, c, a, d, b, a, c, d})
                mesh->Indices().push_back(index);
        }
        mesh->Changed();
        GameObject* object = GameObject::Create("card");
        object->SetPosition(at);
        object->SetLocalRotation(math::Euler(0, 90, 0));
        object->SetLocalScale(Vec3(scale));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        if (boned) {
            GameObject* joint = GameObject::Create("joint");
            joint->SetParent(object, false);
            renderer->SetBones({{.object = joint}});
        }
        auto material = Material::Create("card");
        material->SetShader(look_glsl::SwimShader);
        material->SetFloat("_Offset", offset);
        material->SetFloat("_Scale", drawnAt);
        renderer->SetSharedMaterial(material);
        return {renderer, material, at, scale};
    }

    void DrawFrame() {
        Frames(1);
        ASSERT_TRUE(Graphics::DrawFrame());
        frame_ = Graphics::ReadFrame();
    }

    bool White(int x, int y) const {
        const size_t at = (size_t(y) * Side + size_t(x)) * 4;
        return std::min({frame_[at], frame_[at + 1], frame_[at + 2]}) > 200;
    }

    // The column over the card at that share of its way from the front to the back.
    static int Column(const Card& card, float share) {
        const float x = card.at.x + card.scale * (HalfLength - 2 * HalfLength * share);
        return int((x + ViewHalf) * PixelsPerUnit);
    }

    // How far, in pixels, the card's top edge in that column stands above where it lies at rest;
    // and how many of the column's pixels it covers.
    std::pair<float, int> Lift(const Card& card, float share) const {
        const int x = Column(card, share);
        const float rest = (card.at.y + card.scale * HalfHeight + ViewHalf) * PixelsPerUnit;
        const int low = int(rest - Below * PixelsPerUnit), high = int(rest + Above * PixelsPerUnit);
        int top = -1, covered = 0;
        for (int y = std::max(low, 0); y < std::min(high, Side); ++y)
            if (White(x, y)) {
                top = y;
                ++covered;
            }
        return {top < 0 ? 0 : float(top + 1) - rest, covered};
    }

    // The most a place on the card rises or sinks over a beat.
    float Sway(const Card& card, float share) {
        float most = 0;
        for (int i = 0; i < BeatFrames; ++i) {
            DrawFrame();
            most = std::max(most, std::abs(Lift(card, share).first));
        }
        return most;
    }

    std::vector<uint8_t> frame_;
};

} // namespace

// Two cards alike but for their place in the beat swim against each other (half a round apart, the
// one riding a bone as the other does not); the tail sways, the head hardly, and the card keeps its
// height in every column: it bends, never tears or stretches.
TEST_F(SwimTest, CardsApartInTheBeatSwimApartTheTailMostAndInOnePiece) {
    const Card front = MakeCard(Vec3(0, 0.45f, 0), 1, 0, 1);
    const Card behind = MakeCard(Vec3(0, -0.45f, 0), 1, 0.5f, 1, true);
    const int height = int(2 * HalfHeight * PixelsPerUnit);
    float apart = 0, headMost = 0;
    for (int i = 0; i < BeatFrames; ++i) {
        DrawFrame();
        const auto [lift, covered] = Lift(front, Tail);
        const float against = Lift(behind, Tail).first;
        EXPECT_NEAR(lift, -against, 1.5f)
            << "frame " << i << ": half a beat apart, they swim against each other";
        apart = std::max(apart, std::abs(lift - against));
        headMost =
            std::max({headMost, std::abs(Lift(front, Head).first), std::abs(Lift(behind, Head).first)});
        for (float share : {Head, 0.5f, Tail})
            EXPECT_NEAR(Lift(front, share).second, height, 2) << "frame " << i << " at " << share;
    }
    EXPECT_GE(apart, 10) << "the tails sway apart";
    EXPECT_LE(headMost, 1) << "the heads hardly move";

    // The plain look keeps the card still.
    front.material->SetShader("Look/Toon");
    EXPECT_LE(Sway(front, Tail), 1);
    EXPECT_EQ(Faults::Count(), 0u);
}

// A card drawn at half the size sways as far on screen as the whole one when its "_Scale" halves
// too; told the whole card's scale, it sways half as far.
TEST_F(SwimTest, TheWaveKeepsItsSizeOnScreenAtTheScaleItIsDrawn) {
    constexpr float Small = 0.5f;
    const Card whole = MakeCard(Vec3(0, 0.65f, 0), 1, 0, 1);
    const Card half = MakeCard(Vec3(0, 0, 0), Small, 0, Small);
    const Card misTold = MakeCard(Vec3(0, -0.65f, 0), Small, 0, 1);
    float wholeSway = 0, halfSway = 0, misToldSway = 0;
    for (int i = 0; i < BeatFrames; ++i) {
        DrawFrame();
        wholeSway = std::max(wholeSway, std::abs(Lift(whole, Tail).first));
        halfSway = std::max(halfSway, std::abs(Lift(half, Tail).first));
        misToldSway = std::max(misToldSway, std::abs(Lift(misTold, Tail).first));
    }
    EXPECT_GE(wholeSway, 7);
    EXPECT_NEAR(halfSway, wholeSway, 1.5f);
    EXPECT_NEAR(misToldSway, wholeSway * Small, 1.5f);
    EXPECT_EQ(Faults::Count(), 0u);
}

// A card told a scale far below the one it is drawn at would swim a wave larger than itself: it
// sways no more than a fifth of its length, and keeps its height.
TEST_F(SwimTest, ABodyTooSmallForTheWaveKeepsItsShape) {
    const Card tiny = MakeCard(Vec3(0, 0, 0), 1, 0, 0.01f);
    constexpr float Most = 0.2f * 2 * HalfLength * PixelsPerUnit;
    const int height = int(2 * HalfHeight * PixelsPerUnit);
    float sway = 0;
    for (int i = 0; i < BeatFrames; ++i) {
        DrawFrame();
        const auto [lift, covered] = Lift(tiny, Tail);
        sway = std::max(sway, std::abs(lift));
        EXPECT_NEAR(covered, height, 2) << "frame " << i;
    }
    EXPECT_LE(sway, Most + 1);
    EXPECT_GE(sway, 0.7f * Most) << "it still swims";
    EXPECT_EQ(Faults::Count(), 0u);
}
