#include "engine/render/FacingList.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Stats.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

using namespace mb;

namespace {

// A knob on a foot under the stage's camera, 30 degrees down, with an arm on a bone.
class FacingListTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("models/palette.xml", R"(<palette ink="#5a3a30" honey="#ffc247" moss="#7fa35a"/>)");
        WriteContent("models/knob.xml", R"(<model name="knob">
            <box size=".5 .2 .5" round=".05" col="moss"/>
            <ball r=".3" pos="0 .45 0" col="honey"/>
            <g bone="arm" pos=".3 .45 0"><cyl r=".06" h=".4" rot="0 0 -90" col="moss"/></g>
          </model>)");
        std::string error;
        ASSERT_TRUE(Graphics::EnsureContext(error)) << error;
        Graphics::SetScreenSize(160, 160);
        GameObject* eye = GameObject::Create("eye");
        eye->SetLocalEulerAngles(Vec3(30, -45, 0));
        eye->SetPosition(Vec3(0, 0.4f, 0) - eye->forward() * 10.0f);
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 0.8f;
        knob = Models::Instantiate("knob", {}, nullptr, 1);
        arm = knob->Find("arm");
        mesh = knob->GetComponent<MeshRenderer>()->mesh();
    }
    // The picture and the triangles sent for it.
    std::pair<std::vector<uint8_t>, int> Draw() {
        Frames(1);
        EXPECT_TRUE(Graphics::DrawFrame());
        return {Graphics::ReadFrame(), Stats::LastDraw().triangles};
    }
    // Turns the knob about until it has had its last list: from then on it is drawn whole.
    void TurnUntilWhole() {
        for (int k = 1; k <= FacingList::MostLists + 1; ++k) {
            knob->SetLocalEulerAngles(Vec3(0, 40.0f * float(k), 0));
            Draw();
        }
        knob->SetLocalEulerAngles(Vec3(0));
    }
    Camera* camera = nullptr;
    GameObject* knob = nullptr;
    GameObject* arm = nullptr;
    std::shared_ptr<Mesh> mesh;
};

} // namespace

// The half turned away is not sent, and the picture is the one the whole mesh gives: with the arm
// at rest and with the arm swung round, whose triangles are all sent whichever way they face.
TEST_F(FacingListTest, WhatIsTurnedAwayIsNotSentAndThePictureStaysTheSame) {
    ASSERT_TRUE(arm && mesh);
    // The frame itself sends a few (the picture laid onto the screen).
    knob->SetActive(false);
    const int frame = Draw().second;
    knob->SetActive(true);
    const int whole = frame + mesh->TriangleCount();
    auto [atRest, sentAtRest] = Draw();
    EXPECT_LT(sentAtRest, whole * 3 / 4);
    EXPECT_GT(sentAtRest, whole / 4);
    arm->SetLocalEulerAngles(Vec3(0, 180, 0));
    auto [swung, sentSwung] = Draw();
    EXPECT_EQ(sentSwung, sentAtRest);

    TurnUntilWhole();
    auto [swungWhole, allSwung] = Draw();
    EXPECT_EQ(allSwung, whole);
    EXPECT_TRUE(swungWhole == swung);
    arm->SetLocalEulerAngles(Vec3(0));
    auto [atRestWhole, allAtRest] = Draw();
    EXPECT_EQ(allAtRest, whole);
    EXPECT_TRUE(atRestWhole == atRest);
    EXPECT_EQ(Faults::Count(), 0u);
}

// A list made for a mesh is not used for it once the mesh is edited.
TEST_F(FacingListTest, AnEditedMeshGetsANewList) {
    ASSERT_TRUE(mesh);
    const int before = Draw().second;
    // A tenth of the triangles stay: the old list would still send about half of them all.
    std::vector<uint32_t>& indices = mesh->Indices();
    indices.resize(indices.size() / 30 * 3);
    mesh->Changed();
    knob->SetActive(false);
    const int frame = Draw().second;
    knob->SetActive(true);
    const int after = Draw().second - frame;
    EXPECT_GT(after, 0);
    EXPECT_LE(after, mesh->TriangleCount());
    EXPECT_LT(after, before / 4);
}
