#include "engine/render/Model.h"
#include "engine/core/EngineFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstring>

using namespace mb;

namespace {

class ModelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("models/palette.xml",
                     R"(<palette ink="#5a3a30" honey="#ffc247" calico.fur="#fffaf0"/>)");
        WriteContent("models/bead.xml",
                     R"(<model name="bead" c="honey"><ball r=".05" col="$c" line="0"/></model>)");
    }
    static int Corners(const Model& model) { return int(model.mesh->Vertices().size()); }
};

} // namespace

TEST_F(ModelTest, RepeatsMirrorsAndIncludesMultiplyTheParts) {
    WriteContent("models/one.xml", R"(<model name="one"><use model="bead"/></model>)");
    WriteContent("models/ring.xml",
                 R"(<model name="ring"><use model="bead" pos=".2 0 0" repeat="5"/></model>)");
    WriteContent("models/pair.xml",
                 R"(<model name="pair"><g mirror="1"><use model="bead" pos=".2 0 0"/></g></model>)");
    auto one = Models::Get("one"), ring = Models::Get("ring"), pair = Models::Get("pair");
    ASSERT_TRUE(one && ring && pair);
    EXPECT_EQ(Corners(*ring), 5 * Corners(*one));
    EXPECT_EQ(Corners(*pair), 2 * Corners(*one));
    // The mirrored twin lies across x.
    EXPECT_NEAR(pair->mesh->boundsMin().x, -0.25f, 1e-3f);
    EXPECT_NEAR(pair->mesh->boundsMax().x, 0.25f, 1e-3f);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(ModelTest, VariablesReachPaletteColoursAndBonesBecomeObjects) {
    WriteContent("models/pet.xml", R"(<model name="pet" breed="ginger">
  <shadow r=".2 0 .1"/>
  <g bone="tail" pos="0 .1 0"><ball r=".04" col="$breed.fur"/></g>
</model>)");
    auto pet = Models::Get("pet", {{"breed", "calico"}});
    ASSERT_TRUE(pet);
    ASSERT_EQ(pet->bones.size(), 1u);
    EXPECT_EQ(pet->shadows.size(), 1u);
    Vec4 colour = pet->mesh->Vertices().front().color;
    EXPECT_NEAR(colour.x, 1.0f, 1e-3f);
    EXPECT_NEAR(colour.z, 240 / 255.0f, 1e-3f);
    GameObject* object = Models::Instantiate("pet", {{"breed", "calico"}});
    ASSERT_NE(object->Find("tail"), nullptr);
    EXPECT_NEAR(object->Find("tail")->localPosition().y, 0.1f, 1e-5f);
    // At rest every bone matrix is the identity; a bone scaled to zero by code stays so.
    auto* renderer = object->GetComponent<MeshRenderer>();
    EXPECT_TRUE(math::Approximately(Vec3(renderer->BoneMatrices()[1][3]), Vec3(0)));
    object->Find("tail")->SetLocalScale(Vec3(0));
    EXPECT_EQ(renderer->BoneMatrices()[1][0][0], 0.0f);
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(ModelTest, ModelsNothingDrawsAreForgottenBeyondTheLastFew) {
    auto variant = [](const std::string& n) { return Models::Variables{{"n", n}}; };
    auto held = Models::Get("bead", variant("held"));
    GameObject* drawn = Models::Instantiate("bead", variant("drawn"));
    std::weak_ptr<const Model> first = Models::Get("bead", variant("0"));
    std::weak_ptr<const Model> last;
    for (int k = 1; k <= 40; ++k)
        last = Models::Get("bead", variant(std::to_string(k)));
    // Forty outfits later the first one nobody kept is gone, the latest is still at hand.
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(last.expired());
    // What a caller holds or a renderer draws is the very model asked for again.
    EXPECT_EQ(Models::Get("bead", variant("held")), held);
    EXPECT_EQ(Models::Get("bead", variant("drawn"))->mesh, drawn->GetComponent<MeshRenderer>()->mesh());
    // A forgotten model is built afresh, whole.
    auto again = Models::Get("bead", variant("0"));
    ASSERT_TRUE(again);
    EXPECT_EQ(Corners(*again), Corners(*held));
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(ModelTest, AnUnloadForgetsEveryModelNothingDrawsOrHolds) {
    auto held = Models::Get("bead", {{"n", "held"}});
    GameObject* drawn = Models::Instantiate("bead", {{"n", "drawn"}});
    std::weak_ptr<const Model> dropped = Models::Get("bead", {{"n", "dropped"}});
    std::weak_ptr<const Model> wasDrawn = Models::Get("bead", {{"n", "drawn"}});
    ASSERT_FALSE(dropped.expired()) << "a few recent models are kept for a quick return";
    Models::UnloadUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(wasDrawn.expired());
    EXPECT_EQ(Models::Get("bead", {{"n", "held"}}), held);
    GameObject::DestroyImmediate(drawn);
    Frames(1);
    Models::UnloadUnused();
    EXPECT_TRUE(wasDrawn.expired());
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(ModelTest, MistakesAreFaultsWithFileAndLine) {
    WriteContent("models/broken.xml",
                 "<model name=\"broken\">\n  <ball col=\"nosuch\"/>\n  <use model=\"gone\"/>\n"
                 "  <blob/>\n  <ball col=\"$nobody\"/>\n</model>");
    Models::Get("broken");
    std::vector<std::string> where;
    for (const auto& e : Faults::Entries())
        where.push_back(e.path + " " + e.message);
    ASSERT_EQ(where.size(), 4u);
    EXPECT_EQ(where[0], "models/broken.xml:2 unknown colour 'nosuch'");
    EXPECT_EQ(where[1], "models/broken.xml:3 missing model 'gone'");
    EXPECT_EQ(where[2], "models/broken.xml:4 unknown shape 'blob'");
    EXPECT_EQ(where[3], "models/broken.xml:5 unknown variable $nobody");
    Faults::Clear();
    Models::Get("nothing-here");
    EXPECT_EQ(Faults::Count(), 1u);
    Faults::Clear();
}

TEST_F(ModelTest, AMalformedFileIsLeftOutAndLinesCountInTheirOwnFile) {
    // An element left open would swallow the files after it if they were read as one.
    WriteContent("models/a_open.xml", "<model name=\"open\">\n  <g>\n  <ball r=\".1\"/>\n</model>\n");
    WriteContent("models/b_fine.xml",
                 "<!-- fine -->\n<model name=\"fine\">\n  <use model=\"bead\"/>\n</model>\n");
    WriteContent("models/c_late.xml", "\n\n<model name=\"late\">\n  <ball col=\"nosuch\"/>\n</model>");
    EXPECT_TRUE(Models::Get("fine"));
    EXPECT_TRUE(Models::Get("late"));
    EXPECT_FALSE(Models::Exists("open"));
    std::vector<std::string> where;
    for (const auto& e : Faults::Entries())
        where.push_back(e.path + " " + e.message);
    ASSERT_EQ(where.size(), 2u);
    EXPECT_EQ(where[0].rfind("models/a_open.xml:4 ", 0), 0u) << where[0];
    EXPECT_EQ(where[1], "models/c_late.xml:4 unknown colour 'nosuch'");
    Faults::Clear();
}

// A model placed by size on screen draws its far copy only once it is small, and builds it then:
// things never seen small hold no far copy.
TEST_F(ModelTest, TheFarCopyIsBuiltWhenFirstSmallOnScreen) {
    GameObject* bead = Models::Instantiate("bead");
    const MeshRenderer* renderer = bead->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    constexpr float Close = 10000, Far = 1;
    EXPECT_EQ(&renderer->MeshAt(Close), renderer->mesh().get());
    Mesh& far = renderer->MeshAt(Far);
    EXPECT_EQ(&far, Models::Get("bead", {}, Models::Qualities[0])->mesh.get());
    EXPECT_LT(far.TriangleCount(), renderer->mesh()->TriangleCount());
    EXPECT_EQ(&renderer->MeshAt(Far), &far);
    EXPECT_EQ(&renderer->MeshAt(Close), renderer->mesh().get());
    EXPECT_EQ(Faults::Count(), 0u);
}

// A model's mesh not drawn for a while lets its corners go, here and on the card, and is built
// again when next drawn or read: the same corners, the same box and count of triangles meanwhile.
TEST_F(ModelTest, AnUndrawnModelLetsItsCornersGoAndIsBuiltAgainTheSame) {
    std::string error;
    ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
    WriteContent("models/pet.xml", R"(<model name="pet" breed="ginger">
  <ball r=".1" col="honey"/>
  <g bone="tail" pos="0 .1 0"><ball r=".04" col="$breed.fur"/></g>
</model>)");
    WriteContent("models/plate.xml", R"(<model name="plate"><ball r=".05" tex="lv1" line="0"/></model>)");
    auto pet = Models::Get("pet", {{"breed", "calico"}});
    auto bead = Models::Get("bead");
    auto plate = Models::Get("plate");
    ASSERT_TRUE(pet && bead && plate);
    auto cornersOf = [](const Mesh& mesh) {
        std::pair<std::vector<Vertex>, std::vector<uint32_t>> copy;
        mesh.CopyCorners(copy.first, copy.second);
        return copy;
    };
    auto same = [](const auto& a, const auto& b) {
        return a.second == b.second && a.first.size() == b.first.size() &&
               std::memcmp(a.first.data(), b.first.data(), a.first.size() * sizeof(Vertex)) == 0;
    };
    const auto petCorners = cornersOf(*pet->mesh), beadCorners = cornersOf(*bead->mesh);
    const int triangles = pet->mesh->TriangleCount();
    const Vec3 low = pet->mesh->boundsMin(), high = pet->mesh->boundsMax();
    pet->mesh->Draw();
    // Built or drawn a moment ago: kept.
    Mesh::LetGoUndrawn(1000);
    EXPECT_FALSE(pet->mesh->IsSpare());
    EXPECT_FALSE(bead->mesh->IsSpare());
    Mesh::LetGoUndrawn(0);
    ASSERT_TRUE(pet->mesh->IsSpare());
    ASSERT_TRUE(bead->mesh->IsSpare());
    // Let go before it was ever sent, it still tells the draw it carries a tile.
    ASSERT_TRUE(plate->mesh->IsSpare());
    EXPECT_TRUE(plate->mesh->Carried().textured);
    EXPECT_FALSE(bead->mesh->Carried().textured);
    EXPECT_EQ(pet->mesh->TriangleCount(), triangles);
    EXPECT_EQ(pet->mesh->boundsMin(), low);
    EXPECT_EQ(pet->mesh->boundsMax(), high);
    // Drawn again (on the card), and read while let go.
    pet->mesh->Draw();
    EXPECT_FALSE(pet->mesh->IsSpare());
    EXPECT_TRUE(same(cornersOf(*pet->mesh), petCorners));
    EXPECT_TRUE(same(cornersOf(*bead->mesh), beadCorners));
    EXPECT_FALSE(bead->mesh->IsSpare());
    EXPECT_EQ(Faults::Count(), 0u);
}
