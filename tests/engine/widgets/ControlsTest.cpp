/*
 * Drives each control the way a user would, or calls it directly, then compares its value, label,
 * knob position or triangles with numbers worked out by hand. The helpers raise a window event and
 * run a frame after it, so the next expectation sees the event handled. Callbacks write into
 * locals captured by reference, which lets a test check both what a control holds and what it told
 * its listeners.
 */
#include "WidgetFixture.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScratchCard.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiMesh.h"
#include "engine/widgets/UiTexture.h"

#include <cmath>

using namespace mb;
using namespace mb::test;

namespace {

// The press and the release get a frame each, so the key is down for one whole frame before it
// goes up.
void Key(int key) {
    WindowEvent e;
    e.kind = WindowEvent::Kind::KeyDown;
    e.key = key;
    Window::Events().Invoke(e);
    Engine::Frame(1.0 / 30.0, false);
    e.kind = WindowEvent::Kind::KeyUp;
    Window::Events().Invoke(e);
    Engine::Frame(1.0 / 30.0, false);
}

// Text still being composed: the field shows it in its label but leaves its value alone until a
// TextInput event commits it.
void Composing(const std::string& text) {
    WindowEvent e;
    e.kind = WindowEvent::Kind::TextEditing;
    e.text = text;
    Window::Events().Invoke(e);
    Engine::Frame(1.0 / 30.0, false);
}

void Typed(const std::string& text) {
    WindowEvent e;
    e.kind = WindowEvent::Kind::TextInput;
    e.text = text;
    Window::Events().Invoke(e);
    Engine::Frame(1.0 / 30.0, false);
}

} // namespace

TEST_F(WidgetTest, InputFieldTakesTypingWhileSelected) {
    GameObject* o = Object("input_name");
    AddSprite(o, "box", {500, 100});
    Label* label = AddLabel(Object("txt", o), "", {460, 80});
    // With markup on, a typed "[b]" could be read as a tag instead of shown as text.
    label->markup = false;
    auto* field = o->AddComponent<InputField>();
    field->label = label;
    field->placeholder = "Name";
    // The limit counts characters, not bytes: "Mochi[b]cat" is cut to the six of "Mochi[", and
    // "Mochié" still fits though it takes seven bytes in UTF-8.
    field->maxLength = 6;
    std::vector<std::string> submitted;
    field->onSubmit.Add([&](const std::string& v) { submitted.push_back(v); });
    Frames();
    EXPECT_EQ(label->text, "Name");
    // Nothing is selected before the tap, so this text must be dropped.
    Typed("ignored");
    EXPECT_EQ(field->value, "");
    Tap({0, 0});
    EXPECT_EQ(InputField::current(), field);
    Typed("Mochi[b]cat");
    EXPECT_EQ(field->value, "Mochi[");
    Key(Input::BackspaceKey);
    // An input method composes in place and commits at once.
    Composing("e\u0301");
    EXPECT_EQ(field->value, "Mochi");
    // Searching backwards from position 0 can only match at the start, so this tests a prefix and
    // leaves open what the label shows after it.
    EXPECT_EQ(label->text.rfind("Mochie\u0301", 0), 0u) << label->text;
    Typed("é");
    EXPECT_EQ(field->value, "Mochié");
    EXPECT_EQ(label->text.find("e\u0301"), std::string::npos) << "the composition went with the commit";
    Key(Input::EnterKey);
    EXPECT_EQ(submitted, std::vector<std::string>{"Mochié"});
    EXPECT_FALSE(field->IsSelected());
    EXPECT_EQ(label->text, "Mochié");
}

TEST_F(WidgetTest, SliderFollowsThePressAndSnapsToSteps) {
    GameObject* o = Object("slider_volume");
    AddSprite(o, "gauge_back", {400, 44});
    GameObject* fill = Object("fg", o, {-194, 0});
    Sprite* fg = AddSprite(fill, "gauge_fill", {388, 32});
    // The pivot on the left edge keeps the fill's start at -194 while its width grows to the
    // right.
    fg->pivot = {0, 0.5f};
    // The knob is 40 wide, so its centre travels 388 - 40 = 348, from -174 to 174; at 0.75 it
    // stands at -174 + 261 = 87.
    Sprite* knob = AddSprite(Object("knob", o), "gauge_fill", {40, 40});
    auto* bar = o->AddComponent<ProgressBar>();
    bar->foreground = fg;
    bar->knob = knob;
    auto* slider = o->AddComponent<Slider>();
    slider->SetHitSize({400, 80});
    float told = -1;
    slider->onChange.Add([&](float v) { told = v; });
    Frames();
    // The hit area is 400 wide and starts at -200, so x = 100 gives (100 + 200) / 400 = 0.75.
    Tap({100, 0});
    EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
    EXPECT_NEAR(told, 0.75f, 0.01f);
    EXPECT_NEAR(fg->width, 388 * 0.75f, 1);
    // The knob rides the fill's end, and stays whole inside the gauge at either end.
    EXPECT_NEAR(knob->gameObject().localPosition().x, -194 + 20 + 348 * 0.75f, 1);
    // The second argument is a distance, not an end point: the drag ends at x = -50, which gives
    // 150 / 400 = 0.375.
    Drag({100, 0}, {-150, 0});
    EXPECT_NEAR(slider->Value(), 0.375f, 0.02f);
    slider->SetValue(0);
    EXPECT_NEAR(knob->gameObject().localPosition().x, -194 + 20, 0.01f);
    slider->SetValue(1);
    EXPECT_NEAR(knob->gameObject().localPosition().x, 194 - 20, 0.01f);
    // Steps counts the stops, both ends included: five stops lie 0.25 apart, and 0.4 is nearer to
    // 0.5 than to 0.25.
    slider->steps = 5;
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

TEST_F(WidgetTest, ScratchCardErasesWhereItIsRubbed) {
    GameObject* o = Object("scratch");
    auto* cover = o->AddComponent<TextureWidget>();
    cover->SetSize(400, 200);
    auto* card = o->AddComponent<ScratchCard>();
    float share = 0;
    card->onErased.Add([&](float s) { share = s; });
    Frames();
    EXPECT_EQ(card->ErasedShare(), 0);
    // The stroke runs from x = -150 to 150, three quarters of the width, but covers only a band of
    // the height, hence the loose bounds on the share.
    Drag({-150, 0}, {300, 0});
    EXPECT_GT(share, 0.25f);
    EXPECT_LT(share, 0.6f);
    float once = card->ErasedShare();
    Drag({-150, 0}, {300, 0});
    EXPECT_FLOAT_EQ(card->ErasedShare(), once) << "rubbing the same stroke again erases nothing more";
    card->Cover();
    EXPECT_EQ(card->ErasedShare(), 0);
    // A striped foil shows both colours, about half each, and rubs away as the plain cover does.
    card->coverColor = Color(1, 0, 0, 1);
    card->stripeColor = Color(0, 0, 1, 1);
    card->Cover();
    const std::vector<uint8_t>& pixels = cover->texture()->Pixels();
    size_t blue = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        blue += pixels[i + 2] == 255 && pixels[i] == 0;
    EXPECT_NEAR(float(blue) / float(pixels.size() / 4), 0.5f, 0.1f);
    Drag({-150, 0}, {300, 0});
    EXPECT_FLOAT_EQ(card->ErasedShare(), once);
}

TEST_F(WidgetTest, GridLaysOutActiveChildrenInLines) {
    GameObject* o = Object("grid");
    for (int i = 0; i < 5; ++i)
        Object("cell" + std::to_string(i), o);
    // The hidden cell takes no slot, so cells 0, 2, 3 and 4 fill slots 0 to 3. With three to a
    // line, cell4 opens the second line, which is a row below at first and a column to the right
    // once the grid is vertical.
    o->Find("cell1")->SetActive(false);
    auto* grid = o->AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 3;
    Frames();
    EXPECT_EQ(o->Find("cell2")->localPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(o->Find("cell3")->localPosition(), Vec3(200, 0, 0));
    EXPECT_EQ(o->Find("cell4")->localPosition(), Vec3(0, -50, 0));
    grid->vertical = true;
    grid->Reposition();
    EXPECT_EQ(o->Find("cell4")->localPosition(), Vec3(100, 0, 0));
}

// A round picture keeps to the ellipse inside its rectangle and cuts the texture there, neither
// squeezing it nor leaving the square's corners; a plain one is the whole rectangle.
TEST_F(WidgetTest, ARoundPictureShowsOnlyTheEllipseOfItsRectangle) {
    GameObject* o = Object("portrait", nullptr, {50, 20});
    auto* picture = o->AddComponent<TextureWidget>();
    picture->SetSize(200, 100);
    picture->SetTexture(std::make_shared<UiTexture>(4, 4, UiTexture::Format::Rgba));
    picture->uvRect = {0.25f, 0.5f, 0.5f, 0.25f};
    UiMesh square;
    picture->Fill(square, NoClip, 1);
    EXPECT_EQ(square.Vertices().size(), 6u);

    picture->round = true;
    UiMesh round;
    picture->Fill(round, NoClip, 1);
    const auto& vertices = round.Vertices();
    // The loops below read vertices in threes, so a wrong count has to stop the test here.
    ASSERT_EQ(vertices.size(), size_t(3 * TextureWidget::RoundSlices));
    float area = 0;
    for (size_t i = 0; i < vertices.size(); i += 3) {
        const Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        // Half the cross product of two sides is the triangle's area; the absolute value makes the
        // winding order irrelevant.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    for (const UiVertex& v : vertices) {
        // Turns a position into its share of the rectangle, centred on (50, 20): x = -50 gives 0
        // and x = 150 gives 1. The same share must pick the point inside uvRect, or the picture
        // would be squeezed.
        const Vec2 share{(v.position.x - 50) / 200 + 0.5f, (v.position.y - 20) / 100 + 0.5f};
        const float dx = (share.x - 0.5f) * 2, dy = (share.y - 0.5f) * 2;
        EXPECT_LE(dx * dx + dy * dy, 1.0001f)
            << "outside the ellipse at " << v.position.x << ", " << v.position.y;
        EXPECT_NEAR(v.uv.x, 0.25f + share.x * 0.5f, 1e-4f);
        EXPECT_NEAR(v.uv.y, 0.5f + share.y * 0.25f, 1e-4f);
    }
    // The ellipse covers about 15708 of the rectangle's 20000; straight slices fall slightly short
    // of the curve, which the one percent allows for.
    EXPECT_NEAR(area, math::Pi * 100 * 50, math::Pi * 100 * 50 * 0.01f) << "the ellipse, not its rectangle";
}
