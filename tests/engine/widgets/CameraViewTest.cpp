#include "engine/widgets/CameraView.h"
#include "WidgetFixture.h"
#include "engine/core/Stats.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/widgets/ModelSlot.h"
#include "engine/widgets/UiModels.h"
#include "engine/widgets/WidgetTree.h"

using namespace mb;
using namespace mb::test;

// A work place seen by a second camera, shown inside a window: over the frame, under the
// caption drawn after it.
TEST_F(WidgetTest, SecondCameraShowsInsideAScreenBetweenItsWidgets) {
    GameObject* place = Models::Instantiate("soup");
    ASSERT_TRUE(place);
    place->SetPosition({100, 0, 100});
    GameObject* eye = Object("card_camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 0.7f;
    camera->clear = int(Camera::Clear::Solid);
    camera->background = Color::FromBytes(0xb9, 0xdc, 0x82);
    camera->SetEnabled(false);
    eye->SetPosition({100 + 3.5f, 3.2f, 100 - 3.5f});
    eye->LookAt({100, 0.35f, 100});

    GameObject* screen = Object("screen");
    screen->AddComponent<Panel>();
    AddSprite(Object("frame", screen), "panel", {900, 900});
    GameObject* card = Object("card", screen, {0, 60});
    auto* view = card->AddComponent<CameraView>();
    view->camera = camera;
    view->SetSize(760, 560);
    GameObject* caption = Object("txt", screen, {0, -320});
    Label* label = AddLabel(caption, "[b]Soup Pot[/b]", {700, 80}, 56);
    label->color = Color::FromBytes(0x5a, 0x3a, 0x30);
    Frames(2);
    Picture("camera-view.png");
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
    // The camera's picture splits the widgets into the part under it and the part over it.
    EXPECT_LE(Stats::LastDraw().drawCalls, 30);
}

// A model posed in canvas units stands among the widgets: over the card behind it, under the plate
// drawn after it.
TEST_F(WidgetTest, ModelStandsAmongWidgets) {
    GameObject* screen = Object("screen");
    screen->AddComponent<Panel>();
    AddSprite(Object("card", screen), "box", {700, 700});
    GameObject* stand = Object("stand", screen);
    stand->AddComponent<ModelSlot>()->SetSize(600, 600);
    GameObject* place = Models::Instantiate("soup", {}, stand, 2.5f);
    ASSERT_TRUE(place);
    place->SetLocalPosition({0, -120, 0});
    place->SetLocalScale(Vec3(420));
    place->SetLocalEulerAngles({-30, 45, 0});
    place->SetLayerRecursively(Canvas::UiLayer);
    GameObject* plate = Object("plate", screen, {0, -260});
    AddSprite(plate, "toast", {420, 76});
    Label* label = AddLabel(Object("txt", plate), "lv. 128", {400, 60}, 36, 0);
    label->color = Color::FromBytes(0xff, 0xfa, 0xf0);
    Frames(2);
    Picture("model-view.png");
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
    EXPECT_EQ(place->layer(), Canvas::UiLayer);
}

namespace {

// The colour drawn at a canvas point in the last frame.
uint32_t PixelAt(Vec2 point) {
    std::vector<uint8_t> frame = Graphics::ReadFrame();
    Vec2 px = Canvas::CanvasToScreen(point);
    size_t at = (size_t(px.y) * size_t(Graphics::ScreenWidth()) + size_t(px.x)) * 4;
    return uint32_t(frame[at]) << 16 | uint32_t(frame[at + 1]) << 8 | frame[at + 2];
}

// A screen with a card and, on the interface layer before it, the soup pot turned to the viewer.
// Make gives the pot's holder, or null when the model could not be made.
struct SoupOnACard : WidgetTest {
    static GameObject* Make(GameObject*& screen) {
        screen = Object("screen");
        screen->AddComponent<Panel>();
        AddSprite(Object("card", screen), "box", {700, 700});
        GameObject* holder = Object("obj", screen);
        holder->SetLayer(Canvas::UiLayer);
        GameObject* place = Models::Instantiate("soup", {}, holder, 2.5f);
        if (!place) return nullptr;
        place->SetLocalPosition({0, -150, 0});
        place->SetLocalScale(Vec3(420));
        place->SetLocalEulerAngles({-30, 45, 0});
        place->SetLayerRecursively(Canvas::UiLayer);
        return holder;
    }
};

} // namespace

// A model needs no slot: put on the interface layer under any widget, it is sorted with its
// panel, so a screen of a higher depth covers it and one of a lower depth lies under it.
TEST_F(WidgetTest, ModelsAreSortedWithTheirPanels) {
    GameObject* screen = nullptr;
    GameObject* holder = SoupOnACard::Make(screen);
    ASSERT_TRUE(holder);
    auto* panel = screen->GetComponent<Panel>();
    GameObject* cover = Object("cover");
    cover->AddComponent<Panel>()->depth = 5;
    AddSprite(Object("box", cover), "box", {260, 260});

    const Vec2 centre{0, 0};
    auto drawnAtCentre = [&](bool modelShown) {
        holder->SetActive(modelShown);
        Frames();
        Picture(modelShown ? "model-sorted.png" : "model-hidden.png");
        return PixelAt(centre);
    };
    uint32_t coverOnly = drawnAtCentre(false);
    EXPECT_EQ(drawnAtCentre(true), coverOnly) << "the cover's panel is deeper, so it hides the model";
    panel->depth = 10;
    EXPECT_NE(drawnAtCentre(true), coverOnly) << "now the model's panel is deeper";
    // The model is drawn with no widget of its own; a widget beside it is still found shown.
    EXPECT_TRUE(WidgetTree::IsShown(*screen->GetChild(0)));
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

// A model asked to have smooth edges is drawn through a small multisampled picture of its box: its
// outline blends into the card behind, while its inside and everything beyond its box stay as
// they were drawn before.
TEST_F(WidgetTest, SmoothedModelBlendsOnlyItsEdges) {
    GameObject* screen = nullptr;
    GameObject* holder = SoupOnACard::Make(screen);
    ASSERT_TRUE(holder);
    auto frame = [](const std::string& name) {
        Frames();
        Picture(name);
        return Graphics::ReadFrame();
    };
    holder->SetActive(false);
    const std::vector<uint8_t> bare = frame("model-hidden.png");
    holder->SetActive(true);
    const std::vector<uint8_t> stepped = frame("model-stepped.png");
    UiModels::SmoothEdges(*holder);
    const std::vector<uint8_t> smooth = frame("model-smoothed.png");
    ASSERT_EQ(smooth.size(), stepped.size());
    auto differ = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x, int y) {
        const size_t at = (size_t(y) * Width + size_t(x)) * 4;
        return a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2];
    };
    // Whether the model covers a pixel within one of this one.
    auto nearModel = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < Width && ny < Height && differ(stepped, bare, nx, ny))
                    return true;
            }
        return false;
    };
    size_t covered = 0, changed = 0, astray = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (differ(stepped, bare, x, y)) ++covered;
            if (!differ(smooth, stepped, x, y)) continue;
            ++changed;
            if (!nearModel(x, y)) ++astray;
        }
    EXPECT_GT(covered, 10000u);
    EXPECT_GT(changed, 0u) << "the edges blend";
    EXPECT_LT(changed, covered / 4) << "the inside is drawn as before";
    EXPECT_EQ(astray, 0u) << "nothing away from the model changes";
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}

// An enabled camera whose picture a screen shows is drawn in the screen's box alone: on the very
// frame the box comes up, the scene does not draw it a second time where its viewport stood, and
// once the box goes the camera draws on its own again, where the box left its viewport.
TEST_F(WidgetTest, EnabledCameraInAViewIsNotDrawnTwice) {
    const Color sky = Color::FromBytes(0xee, 0x6f, 0x62);
    auto* camera = Object("card_camera")->AddComponent<Camera>();
    camera->clear = int(Camera::Clear::Solid);
    camera->background = sky;
    // The bottom left corner of the screen, where the box is not.
    camera->viewport = {0, 0, 0.2f, 0.2f};
    const Vec2 corner{-440, -810};
    GameObject* screen = Object("screen");
    screen->AddComponent<Panel>();
    GameObject* card = Object("card", screen, {0, 200});
    auto* view = card->AddComponent<CameraView>();
    view->SetSize(400, 400);
    card->SetActive(false);
    auto near = [](uint32_t drawn, Color colour) {
        const int want[] = {int(colour.r * 255 + 0.5f), int(colour.g * 255 + 0.5f),
                            int(colour.b * 255 + 0.5f)};
        const int got[] = {int(drawn >> 16 & 0xff), int(drawn >> 8 & 0xff), int(drawn & 0xff)};
        for (int i = 0; i < 3; ++i)
            if (std::abs(want[i] - got[i]) > 3) return false;
        return true;
    };
    Picture("camera-alone.png");
    ASSERT_TRUE(near(PixelAt(corner), sky)) << "with no box the camera draws at its viewport";

    view->camera = camera;
    card->SetActive(true);
    Picture("camera-view-first-frame.png");
    EXPECT_FALSE(near(PixelAt(corner), sky)) << "the first frame draws the camera in the box alone";
    EXPECT_TRUE(near(PixelAt({0, 200}), sky)) << "the box shows the camera's picture";

    card->SetActive(false);
    Picture("camera-alone-again.png");
    EXPECT_TRUE(near(PixelAt({0, 200}), sky)) << "without the box the camera draws on its own again";
    EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
}
