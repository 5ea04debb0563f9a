#include "engine/render/FacingList.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Stats.h"
#include "engine/render/BoneFacing.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

using namespace mb;

namespace {

// A knob on a foot under the stage's camera, 30 degrees down, with an arm on a bone; and the same
// shapes all still, as a block.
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
        WriteContent("models/block.xml", R"(<model name="block">
            <box size=".5 .2 .5" round=".05" col="moss"/>
            <ball r=".3" pos="0 .45 0" col="honey"/>
            <g pos=".3 .45 0"><cyl r=".06" h=".4" rot="0 0 -90" col="moss"/></g>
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
        block = Models::Instantiate("block", {}, nullptr, 1);
        block->SetActive(false);
    }
    // The picture and the triangles sent for it.
    std::pair<std::vector<uint8_t>, int> Draw() {
        Frames(1);
        EXPECT_TRUE(Graphics::DrawFrame());
        return {Graphics::ReadFrame(), Stats::LastDraw().triangles};
    }
    // What the frame itself sends (the picture laid onto the screen), with no thing in it.
    int Frame() {
        knob->SetActive(false);
        const int frame = Draw().second;
        knob->SetActive(true);
        return frame;
    }
    Camera* camera = nullptr;
    GameObject* knob = nullptr;
    GameObject* arm = nullptr;
    GameObject* block = nullptr;
    std::shared_ptr<Mesh> mesh;
};

} // namespace

// The half turned away is not sent, and the picture is the one the whole mesh gives; a thing that
// keeps turning is drawn whole once it has had its last list.
TEST_F(FacingListTest, WhatIsTurnedAwayIsNotSentAndThePictureStaysTheSame) {
    const int frame = Frame();
    knob->SetActive(false);
    block->SetActive(true);
    const int whole = frame + block->GetComponent<MeshRenderer>()->mesh()->TriangleCount();
    auto [atRest, sentAtRest] = Draw();
    EXPECT_LT(sentAtRest, whole * 3 / 4);
    EXPECT_GT(sentAtRest, whole / 4);
    for (int k = 1; k <= FacingList::MostLists + 1; ++k) {
        block->SetLocalEulerAngles(Vec3(0, 40.0f * float(k), 0));
        Draw();
    }
    block->SetLocalEulerAngles(Vec3(0));
    auto [atRestWhole, allAtRest] = Draw();
    EXPECT_EQ(allAtRest, whole);
    EXPECT_TRUE(atRestWhole == atRest);
    EXPECT_EQ(Faults::Count(), 0u);
}

// A body on bones leaves out what its pose turns away, bone by bone, and its picture is the one
// the whole mesh gives: with the arm at rest, swung round and swung back, and with the body turned.
TEST_F(FacingListTest, ABodyOnBonesLeavesOutWhatItsPoseTurnsAway) {
    ASSERT_TRUE(arm && mesh);
    const int whole = Frame() + mesh->TriangleCount();
    struct Pose {
        Vec3 arm, body;
    };
    const Pose poses[] = {{Vec3(0), Vec3(0)},
                          {Vec3(0, 180, 0), Vec3(0)},
                          {Vec3(0, 0, 70), Vec3(0)},
                          {Vec3(0), Vec3(0)},
                          {Vec3(0, 90, 0), Vec3(0, 120, 0)}};
    for (const Pose& pose : poses) {
        arm->SetLocalEulerAngles(pose.arm);
        knob->SetLocalEulerAngles(pose.body);
        auto [picture, sent] = Draw();
        EXPECT_LT(sent, whole * 3 / 4);
        EXPECT_GT(sent, whole / 4);
        BoneFacing::SendWhole(true);
        auto [wholePicture, all] = Draw();
        BoneFacing::SendWhole(false);
        EXPECT_EQ(all, whole);
        EXPECT_TRUE(picture == wholePicture)
            << "arm " << pose.arm.y << " " << pose.arm.z << ", body " << pose.body.y;
    }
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
