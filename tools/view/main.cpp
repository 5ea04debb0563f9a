// mossbrook-view: renders a model, a folder of models or of templates as a labelled contact sheet, or
// a clip as a strip of frames, from the game camera, to PNG. It reads content/ at run time, so art
// needs no rebuild.
#include "ViewStage.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/device/Window.h"

#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace mb;

namespace {

constexpr float SheetCell = 300;
constexpr float LabelRoom = 36;
// World units between neighbours along x. All cameras look into the same world, and 40 units along
// x is about 28 across the view, far outside a cell that sees about one unit either way.
constexpr float SheetSpacing = 40;
const Color Paper = Color::FromBytes(0xb9, 0xdc, 0x82);

constexpr float StripCell = 270;
// Longer than the 1.8 lifetime that AddEffects gives steam, so the plume is full when the picture
// is taken.
constexpr double WarmUpSeconds = 3;

// Empty text and zero stand for an option not given: each layout then takes its own zoom and size,
// and no window is opened.
struct Options {
    std::string target, out = "view.png", size, clip;
    float quality = 2.5f, zoom = 0;
    int frames = 6;
    bool night = false;
    bool forest = false;
    double windowSeconds = 0;
};

// True when both numbers are read and above zero: "640x480" passes, while "640" and "0x480" do
// not.
bool ParseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

// A template, placed as the stage places things, seen close.
void Template(const Options& o) {
    int w = 540, h = 540;
    if (!o.size.empty()) ParseSize(o.size, w, h);
    Graphics::SetScreenSize(w, h);
    // The template brings its own models, so the quality option plays no part here.
    if (GameObject* object = Templates::Instantiate(o.target)) object->SetLocalEulerAngles(Vec3(0, -45, 0));
    Camera* camera =
        ViewStage::AddCamera(Vec3(0, 0.4f, 0), o.zoom > 0 ? o.zoom : 0.8f, Vec4(0, 0, 1, 1), 0.007f);
    camera->background = Paper;
}

void One(const Options& o) {
    // The counts cover the fixed list of qualities, whatever quality the picture below is drawn
    // at; one that yields no model is passed over.
    for (float q : Models::Qualities)
        if (auto model = Models::Get(o.target, {}, q))
            std::printf("%s at quality %.1f: %d triangles, outline hull included\n", o.target.c_str(), q,
                        model->mesh->TriangleCount());
    int w = 540, h = 540;
    if (!o.size.empty()) ParseSize(o.size, w, h);
    Graphics::SetScreenSize(w, h);
    ViewStage::AddModel(o.target, Vec3(0), o.quality);
    Camera* camera =
        ViewStage::AddCamera(Vec3(0, 0.4f, 0), o.zoom > 0 ? o.zoom : 0.8f, Vec4(0, 0, 1, 1), 0.007f);
    camera->background = Paper;
}

// A strip of frames of a clip played on the model, evenly spaced through its length.
void Strip(const Options& o) {
    // The number of frames sets the size, not the size option: six frames make 1620 by 324 pixels.
    int w = int(StripCell) * o.frames, h = int(StripCell * 1.2f);
    Graphics::SetScreenSize(w, h);
    auto clip = AnimationClip::Get(o.clip);
    if (!clip) return;
    for (int k = 0; k < o.frames; ++k) {
        Vec3 at(float(k) * SheetSpacing, 0, 0);
        GameObject* model = ViewStage::AddModel(o.target, at, o.quality);
        auto* player = model->AddComponent<ClipPlayer>();
        player->clips = {o.clip};
        player->Play(o.clip);
        // Set after Play, so that this time is the one that stands. Dividing by the count and not
        // by count - 1 leaves out the clip's end, which in a loop would repeat the first pose: a
        // clip of 1.2 seconds in six frames is shown at 0, 0.2, 0.4, 0.6, 0.8 and 1.0.
        player->State(o.clip)->time = double(clip->length) * k / o.frames;
        // Viewports are fractions of the screen: frame 2 of 6 starts at a third of the width and
        // is a sixth wide.
        Vec4 viewport(float(k) / float(o.frames), 0, 1.0f / float(o.frames), 1);
        Camera* camera =
            ViewStage::AddCamera(at + Vec3(0, 0.4f, 0), o.zoom > 0 ? o.zoom : 0.55f, viewport, 0.007f);
        camera->background = Paper;
    }
}

// The template paths of a folder under content/templates, in number order (place2 before place10).
std::vector<std::string> TemplateNames(const std::string& folder) {
    std::vector<std::string> names;
    std::filesystem::path dir = std::filesystem::path(Content::Root()) / "templates" / folder;
    std::error_code error;
    // With an error code, a folder that isn't there gives an empty list instead of an exception;
    // main relies on this, as it asks for any target, model names included.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.path().extension() == ".xml") names.push_back(folder + "/" + entry.path().stem().string());
    // Splits a name at its first digit: "rooms/place10" gives ("rooms/place", 10). A name without
    // digits gets -1 and so comes before its numbered fellows.
    auto key = [](const std::string& name) {
        size_t digits = name.find_first_of("0123456789");
        int number = digits == std::string::npos ? -1 : std::atoi(name.c_str() + digits);
        return std::make_pair(name.substr(0, digits), number);
    };
    // Equal keys, as with "place2a" and "place2b", fall back to the whole name so that the order
    // is fixed.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return key(a) < key(b) || (key(a) == key(b) && a < b);
    });
    return names;
}

// A model, or a template placed as the stage places its copies (their models face the camera).
void AddThing(const std::string& name, Vec3 at, float quality, bool isTemplate) {
    if (!isTemplate) {
        ViewStage::AddModel(name, at, quality);
        return;
    }
    // A template that can't be made leaves its cell empty, but Sheet still gives it a camera and a
    // label.
    if (GameObject* object = Templates::Instantiate(name)) object->SetPosition(at);
}

void Sheet(const Options& o, const std::vector<std::string>& names, bool templates) {
    // The grid is as near square as it can be, with rows rounded up: five names make three columns
    // and two rows, 900 by 672 pixels. The list must not be empty, or the next line would divide
    // by zero; main checks that first.
    int columns = int(std::ceil(std::sqrt(double(names.size()))));
    int rows = int((names.size() + size_t(columns) - 1) / size_t(columns));
    float cellH = SheetCell + LabelRoom;
    int w = int(SheetCell) * columns, h = int(cellH) * rows;
    Graphics::SetScreenSize(w, h);
    // A sheet of paper behind the pictures and their labels.
    Camera* paper = ViewStage::AddCamera(Vec3(-SheetSpacing, 0, 0), 1, Vec4(0, 0, 1, 1), 0);
    // Depth -1 puts this camera behind the cells' cameras, and the empty mask leaves it nothing
    // but its background to draw.
    paper->depth = -1;
    paper->cullingMask = 0;
    paper->background = Color::FromBytes(0xff, 0xf4, 0xdc);
    for (size_t k = 0; k < names.size(); ++k) {
        // Rows count from the bottom, as viewports and labels do, so the first name goes in the
        // highest row: with two rows of three, k = 0 is in row 1 and k = 3 in row 0.
        int column = int(k) % columns, row = rows - 1 - int(k) / columns;
        Vec3 at(float(k) * SheetSpacing, 0, 0);
        AddThing(names[k], at, o.quality, templates);
        // The picture sits above its label strip: for k = 0 in that grid it starts at (336 + 36) /
        // 672 of the height and ends exactly at the top.
        Vec4 viewport(float(column) * SheetCell / float(w), (float(row) * cellH + LabelRoom) / float(h),
                      SheetCell / float(w), SheetCell / float(h));
        Camera* camera =
            ViewStage::AddCamera(at + Vec3(0, 0.4f, 0), o.zoom > 0 ? o.zoom : 0.85f, viewport, 0.007f);
        camera->background = Paper;
        // Without a slash, find_last_of gives npos, and adding 1 wraps it to 0, which keeps the
        // whole name.
        std::string label = names[k].substr(names[k].find_last_of('/') + 1);
        // Text hangs down from this point, 8 pixels under the picture: (150, 364) for the first of
        // those five.
        ViewStage::AddLabel(
            {label, Vec2((float(column) + 0.5f) * SheetCell, float(row) * cellH + LabelRoom - 8)});
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders models from the game camera to PNG."};
    Options o;
    std::string content = Content::ShippedRoot();
    app.add_option("target", o.target,
                   "A model, a folder under content/models/ or content/templates/, or a template path")
        ->required();
    app.add_option("-o,--out", o.out, "PNG to write");
    app.add_option("--size", o.size, "Picture size WIDTHxHEIGHT (one model)");
    app.add_option("--quality", o.quality, "Segments scale: 1 on the stage, 2-3 for close-ups");
    app.add_option("--zoom", o.zoom, "Orthographic size: half the height seen, in world units");
    app.add_option("--content", content, "The content folder");
    app.add_flag("--night", o.night, "Draw by night");
    app.add_option("--clip", o.clip, "Play this clip on the model and draw a strip of frames");
    // Strip divides by this number, so zero has to be turned away here.
    app.add_option("--frames", o.frames, "Frames in a strip")->check(CLI::Range(1, 24));
    app.add_flag("--forest", o.forest, "Ring the picture with flat pictures of tree clumps");
    app.add_option("--window", o.windowSeconds, "Also show the picture in a window for that many seconds");
    CLI11_PARSE(app, argc, argv);
    // Models and templates are looked up under this root, so it is set before either is asked for.
    Content::SetRoot(content);
    Faults::SetEcho(true);
    Lighting::SetNight(o.night ? 1.0f : 0.0f);
    std::string error;
    // The window is opened before a context is ensured, so that the frames can be drawn into it.
    if (o.windowSeconds > 0) {
        int w = 540, h = 960;
        if (!o.size.empty()) ParseSize(o.size, w, h);
        if (!Window::Open(w, h, "Mossbrook view", error)) {
            std::fprintf(stderr, "mossbrook-view: %s\n", error.c_str());
            return 1;
        }
    }
    if (!Graphics::EnsureContext(error)) {
        std::fprintf(stderr, "mossbrook-view: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> folder = Models::Names(o.target);
    std::vector<std::string> templateFolder = TemplateNames(o.target);
    // The order settles names that fit more than one kind: a model wins over a folder, and a
    // folder of models over one of templates. A clip matters for a single model alone.
    if (Models::Exists(o.target) && !o.clip.empty())
        Strip(o);
    else if (Models::Exists(o.target))
        One(o);
    else if (!folder.empty())
        Sheet(o, folder, false);
    else if (!templateFolder.empty())
        Sheet(o, templateFolder, true);
    else if (Templates::Exists(o.target))
        Template(o);
    else {
        std::fprintf(stderr, "mossbrook-view: no model or folder named '%s'\n", o.target.c_str());
        return 1;
    }
    // Has to follow the layout, since steam is added just to models already standing.
    ViewStage::AddEffects(o.night);
    if (o.forest) ViewStage::AddForest();
    // A strip is not warmed up: running time on would move each player off the moment set for its
    // frame.
    if (o.clip.empty()) ViewStage::WarmUp(WarmUpSeconds);
    if (!ViewStage::Save(o.out, error)) {
        std::fprintf(stderr, "mossbrook-view: %s\n", error.c_str());
        return 1;
    }
    // Comes after saving, because showing moves the scene on.
    if (o.windowSeconds > 0) ViewStage::Show(o.windowSeconds);
    // Faults counted at any point in the run make the exit code 1, even though the PNG has been
    // written.
    return Faults::Count() > 0 ? 1 : 0;
}
