/*
 * Checks a camera's conversions between world, screen and viewport, which renderers it sees, and
 * how renderers share or own materials. The fixture's view has simple numbers: a screen of 400 by
 * 800 and a half height of 5 give a half width of 2.5, and the camera stands 10 in front of the
 * origin. Visibility is worked out as frames run, without drawing, so tests change something, run
 * a frame and then ask isVisible. Boxes are placed just inside or just outside the right edge,
 * where a small change flips the answer.
 */
#include "engine/render/Camera.h"
#include "engine/core/EngineFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <optional>

using namespace mb;

namespace {

class CameraTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Graphics::SetScreenSize(400, 800);
        GameObject* eye = GameObject::Create("eye");
        eye->SetPosition(Vec3(0, 0, -10));
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 5;
    }
    // Two opposite corners and no triangles are enough, as these tests need only the mesh's
    // extent. Changed follows the edit of the vertices so that the new extent is taken up.
    MeshRenderer* Box(Vec3 at, Vec3 size = Vec3(1)) {
        auto mesh = std::make_shared<Mesh>();
        mesh->Vertices() = {{.position = -size / 2.0f}, {.position = size / 2.0f}};
        mesh->Changed();
        GameObject* object = GameObject::Create("box");
        object->SetPosition(at);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        return renderer;
    }
    Camera* camera = nullptr;
};

} // namespace

TEST_F(CameraTest, ConversionsGoBothWaysFromTheBottomLeft) {
    Vec3 centre = camera->WorldToScreenPoint(Vec3(0, 0, 0));
    EXPECT_TRUE(math::Approximately(centre, Vec3(200, 400, 10)));
    // Half the height above the middle is the top edge; the width follows the aspect.
    EXPECT_TRUE(math::Approximately(camera->WorldToViewportPoint(Vec3(2.5f, 5, 0)), Vec3(1, 1, 10)));
    // Pixel (100, 600) is a quarter across and three quarters up, which is (-1.25, 2.5) in the
    // world at depth 10. Turning it back must give the same pixel and depth.
    Vec3 back = camera->ScreenToWorldPoint(Vec3(100, 600, 10));
    EXPECT_TRUE(math::Approximately(camera->WorldToScreenPoint(back), Vec3(100, 600, 10)));
    // The view now fills the right half of the screen, pixels 200 to 400, so its left edge is
    // pixel 200 and pixel 300 is its middle.
    camera->viewport = Vec4(0.5f, 0, 0.5f, 1);
    EXPECT_TRUE(math::Approximately(camera->ViewportToScreenPoint(Vec3(0, 0, 0)), Vec3(200, 0, 0)));
    EXPECT_TRUE(math::Approximately(camera->ScreenToViewportPoint(Vec3(300, 400, 0)), Vec3(0.5f, 0.5f, 0)));
}

TEST_F(CameraTest, VisibilityIsWorkedOutUndrawnAndChangesAreTold) {
    MeshRenderer* box = Box(Vec3(0));
    std::vector<bool> told;
    box->VisibilityChanged().Add([&](bool visible) { told.push_back(visible); });
    Frames(1);
    EXPECT_TRUE(box->isVisible());
    box->transform().SetPosition(Vec3(50, 0, 0)); // far off to the side
    Frames(1);
    EXPECT_FALSE(box->isVisible());
    box->transform().SetPosition(Vec3(0));
    // Clears bit 3, so the camera draws every layer but that one.
    camera->cullingMask = ~(1 << 3);
    box->gameObject().SetLayer(3); // a layer the camera leaves out
    Frames(1);
    EXPECT_FALSE(box->isVisible());
    // The box came back into view and left the camera's layers before the same frame, so it stayed
    // unseen and no third call was made. Only changes are told.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// The answer is kept while nothing it rests on changes; each of these changes it.
TEST_F(CameraTest, KeptVisibilityFollowsEveryChangeOfTheViewOrTheThing) {
    // One change to a box whose visibility has already been worked out. Apply makes the change,
    // and the loop runs the frame after it.
    struct Case {
        const char* change;
        // Where the unit box stands first: just past the right edge of the view (half the view is
        // 2.5 wide), or inside it.
        Vec3 at;
        std::function<void(MeshRenderer&)> apply;
        // Seen afterwards: by default the other way round from before.
        std::optional<bool> seenAfter = std::nullopt;
    };
    // The box is 1 wide: at 3.2 it begins at 2.7, just past the edge at 2.5, and at 2 it spans 1.5
    // to 2.5. Moving the camera by 1, zooming to a half width of 3 or widening to 3.75 each brings
    // the outer one in, while halving the viewport cuts the half width to 1.25 and loses the inner
    // one.
    const Vec3 out(3.2f, 0, 0), in(2, 0, 0);
    const std::vector<Case> cases = {
        {"the camera moves over it", out,
         [&](MeshRenderer&) { camera->transform().SetPosition(Vec3(1, 0, -10)); }},
        {"the camera zooms out", out, [&](MeshRenderer&) { camera->orthographicSize = 6; }},
        {"the screen widens", out, [](MeshRenderer&) { Graphics::SetScreenSize(600, 800); }},
        {"the viewport narrows to the left", in,
         [&](MeshRenderer&) { camera->viewport = Vec4(0, 0, 0.5f, 1); }},
        {"its mesh grows", out,
         [](MeshRenderer& box) {
             // The renderer keeps the same mesh object, so only the mesh's own change can tell it
             // that the box now begins at 1.2.
             box.mesh()->Vertices() = {{.position = Vec3(-2)}, {.position = Vec3(2)}};
             box.mesh()->Changed();
         }},
        {"it moves in", out, [&](MeshRenderer& box) { box.transform().SetPosition(in); }},
        {"what holds it moves it in", out,
         [&](MeshRenderer& box) {
             GameObject* holder = GameObject::Create("holder");
             box.transform().SetParent(holder);
             // Lets the visibility be worked out under the new parent first. After that only the
             // holder moves, and the box's local position stays as it was.
             Frames(1);
             holder->SetPosition(in - out);
         }},
        {"it is given a larger mesh", out,
         [](MeshRenderer& box) {
             auto mesh = std::make_shared<Mesh>();
             mesh->Vertices() = {{.position = Vec3(-2)}, {.position = Vec3(2)}};
             mesh->Changed();
             // The mesh is already complete here, so it is the swap that has to be noticed, not a
             // later edit.
             box.SetMesh(mesh);
         }},
        {"it and all in it go to a layer the camera leaves out", in,
         [&](MeshRenderer& box) {
             // The mask changes a frame earlier, while the box is still on a drawn layer. What is
             // left to notice is the layer change alone.
             camera->cullingMask = ~(1 << 3);
             Frames(1);
             box.transform().root().SetLayerRecursively(3);
         }},
        {"it goes, standing still, to a layer the camera leaves out", in,
         [&](MeshRenderer& box) {
             camera->cullingMask = ~(1 << 3);
             Frames(1);
             box.gameObject().SetLayer(3);
         }},
        {"it comes back, standing still, to a layer the camera draws", in,
         [&](MeshRenderer& box) {
             camera->cullingMask = ~(1 << 3);
             box.gameObject().SetLayer(3);
             // Lets the box settle as unseen, so that its return to layer 0 has a kept answer to
             // overturn. It ends as it began, hence the explicit true.
             Frames(2);
             box.gameObject().SetLayer(0);
         },
         true},
        {"the camera leaves its layer", in, [&](MeshRenderer&) { camera->cullingMask = ~1; }},
        {"it is switched off", in, [](MeshRenderer& box) { box.SetEnabled(false); }},
        {"it is switched on again", in,
         [&](MeshRenderer& box) {
             box.SetEnabled(false);
             // Without a frame here, switching off and on would cancel out before visibility was
             // worked out again.
             Frames(1);
             box.SetEnabled(true);
         },
         true},
        {"another camera sees it", out,
         [&](MeshRenderer&) {
             GameObject* other = GameObject::Create("other eye");
             // Placed straight in front of the box while the first camera still misses it: being
             // seen by one camera is enough.
             other->SetPosition(out + Vec3(0, 0, -10));
             other->AddComponent<Camera>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The camera and screen are shared by all cases, so whatever the last one changed is put
        // back before the next box is made.
        Graphics::SetScreenSize(400, 800);
        camera->transform().SetPosition(Vec3(0, 0, -10));
        camera->orthographicSize = 5;
        camera->viewport = Vec4(0, 0, 1, 1);
        camera->cullingMask = -1;
        MeshRenderer* box = Box(c.at);
        Frames(1);
        const bool before = box->isVisible();
        // Makes sure the box starts on the intended side of the edge; otherwise the flipped answer
        // below would prove nothing.
        EXPECT_EQ(before, c.at == in);
        c.apply(*box);
        Frames(1);
        EXPECT_EQ(box->isVisible(), c.seenAfter.value_or(!before));
        GameObject::Destroy(&box->gameObject());
        // A camera left over from one case could see the next case's outer box and spoil its
        // starting state.
        for (Camera* other : Camera::AllByDepth())
            if (other != camera) GameObject::Destroy(&other->gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, ATurnedBoxIsSeenByItsOwnCornersNotTheWorldBoxRoundIt) {
    // Camera and box turned alike: the box lies along the view's right edge, deep along the view.
    camera->transform().SetLocalEulerAngles(Vec3(0, 45, 0));
    const Vec3 right = camera->transform().right();
    const Vec3 ahead = camera->transform().position() + camera->transform().forward() * 10.0f;
    // Turned like the camera, the box reaches 2 to each side along the view's right axis, from 3
    // to 7.
    MeshRenderer* box = Box(ahead + right * 5.0f, Vec3(4, 0.2f, 2));
    box->transform().SetLocalEulerAngles(Vec3(0, 45, 0));
    Frames(1);
    // Its near end is half a unit past the edge (half the view is 2.5 wide), though the world box
    // round it reaches into the view.
    Vec3 lo, hi;
    box->WorldBounds(lo, hi);
    // The upright box round the turned one is about 4.24 wide in x and z, which along the view's
    // right axis reaches in to about 2, inside the edge at 2.5. A test on this box alone would
    // wrongly count it as seen.
    EXPECT_TRUE(camera->SeesBox(lo, hi));
    EXPECT_FALSE(box->isVisible());
    // The near end moves to 2.4, a tenth inside the edge.
    box->transform().SetPosition(ahead + right * 4.4f);
    Frames(1);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(CameraTest, OwnMaterialsAreCopiesAndShaderSwapsKeepValues) {
    auto shared = Material::Create("Fur", "Look/Toon");
    shared->SetFloat("_Fat", 0.01f);
    MeshRenderer* a = Box(Vec3(0));
    MeshRenderer* b = Box(Vec3(1, 0, 0));
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() gives this renderer its own copy, so the write does not reach the
    // shared one that b still uses.
    a->material().SetFloat("_Fat", 0.05f);
    EXPECT_EQ(a->material().name(), "Fur (Instance)");
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Fat"), 0.01f);
    // Later calls to material() return the same copy, so the value written above is still there
    // after the shader is swapped.
    a->material().SetShader("Look/Outline");
    EXPECT_FLOAT_EQ(a->material().GetFloat("_Fat"), 0.05f);
    EXPECT_FALSE(a->material().HasProperty("_Glow"));
}
